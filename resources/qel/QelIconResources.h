// Resource ids of the library's icons (drawn by tools/glyphs/make_icons.py).
#pragma once
#define IDI_QELP_USERTOOL_DEFAULT 0x4223  // a user tool that runs a program
#define IDI_QELP_USERTOOL_LINK    0x42CC  // a user tool that opens an address
