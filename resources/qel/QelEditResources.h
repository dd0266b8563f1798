// Resource ids of the library edit's images (drawn by
// tools/glyphs/make_editimages.py; magenta is transparent).
#pragma once
#define IDB_QELP_EDIT_BROWSE_LOW 17032  // browse strip, flat colours (low colour, high contrast)
#define IDB_QELP_EDIT_BROWSE     17049  // browse strip: folder, file, calculator, eye (16 x 15 each)
#define IDB_QELP_EDIT_SEARCH_LOW 17136  // search image, flat colours
#define IDB_QELP_EDIT_SEARCH     17137  // search image (magnifier)
#define IDB_QELP_EDIT_CLEAR_LOW  17138  // clear image, flat colours
#define IDB_QELP_EDIT_CLEAR      17139  // clear image (cross)
