// Resource ids of the info-tip images of library dialogs (drawn by
// tools/glyphs/make_infotips.py; magenta is transparent).
#pragma once
#define IDB_QELP_INFOTIP_16  17312  // 16 px
#define IDB_QELP_INFOTIP_20  17313  // 20 px (DPI scale above 1.1)
#define IDB_QELP_INFOTIP_24  17314  // 24 px (DPI scale above 1.26)
#define IDB_QELP_INFOTIP_32  17315  // 32 px (DPI scale above 1.51)
#define IDB_QELP_INFOTIP_LOW 17317  // 16 px, flat colours (low colour, high contrast)
