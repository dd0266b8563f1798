// Resource ids of the font-type images of the font combo box (drawn by
// tools/glyphs/make_fonttypes.py; five 16 x 15 images: device, TrueType,
// PostScript OpenType, TrueType OpenType, Type 1).
#pragma once
#define IDB_QELP_FONT_TYPES     17294  // 32 bits with alpha (high colour)
#define IDB_QELP_FONT_TYPES_LOW 17000  // 24 bits, white transparent (low colour, high contrast)
