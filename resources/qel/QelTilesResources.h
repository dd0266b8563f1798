// Resource ids of the tiles surface's pictures. The badge glyphs are drawn by
// tools/glyphs/make_badges.py; the back button reuses the 32 x 32 strip of
// the wizard header's back button (QelPropSheetResources.h), whose second
// cell is the back arrow.
#pragma once
#define IDB_QELP_TILES_BADGE_GLYPHS 17278  // ten 15 x 15 white glyphs, 32 bits with alpha
#define IDB_QELP_TILES_BACK_BUTTON  17286  // the wizard header's 32 x 32 back-button strip
