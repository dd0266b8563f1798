// Resource ids of the library's menu and caption glyph strips (bitmaps on
// magenta, square glyphs side by side, in the order of CQelPMenuImages), and
// of the tasks pane's navigation toolbar strips.
#pragma once
#define IDB_QELP_MENU_IMAGES_LOW       16129  // 9 px, 4 bits per pixel, 41 glyphs (low colour, high contrast)
#define IDB_QELP_MENU_IMAGES           17080  // 9 px, 24 bits per pixel, 36 glyphs
#define IDB_QELP_MENU_IMAGES_125       17304  // 11 px (DPI scale up to 1.26)
#define IDB_QELP_MENU_IMAGES_150       17305  // 13 px (DPI scale up to 1.51)
#define IDB_QELP_MENU_IMAGES_200       17308  // 18 px (DPI scale above 1.51)
// The tasks pane's navigation toolbar: Back, Forward, Home and Close side by
// side (tools/glyphs/make_taskspane.py).
#define IDB_QELP_TASKS_TOOLBAR         17052  // 16 px, 32 bits per pixel with alpha (high colour)
#define IDB_QELP_TASKS_TOOLBAR_LOW     17019  // 12 px, 4 bits per pixel on silver (low colour, high contrast)
// The print preview toolbar (tools/glyphs/make_printpreview.py): buttons
// Print, Next, Previous, One/two pages, Zoom in, Zoom out, Close and the
// placeholder that carries the two-pages image; and the preview's page shadow.
#define IDR_QELP_PRINTPREVIEW_TOOLBAR  16960  // toolbar and its 4-bit images (128 x 16)
#define IDB_QELP_PRINTPREVIEW_HOT      16957  // the same images in 24 bits (hot images)
#define ID_QELP_PREVIEW_TWOPAGES_IMAGE 16959  // placeholder command: only its image is used
#define IDB_QELP_PAGE_SHADOW           17151  // two 42 x 41 shadow frames, 32 bits with alpha
