// Resource ids of the editable list box's caption buttons (images drawn by
// tools/glyphs/make_editlist.py, 13 x 12, magenta is transparent; the
// classic set has 16 colours).
#pragma once
#define IDB_QELP_EDITLIST_NEW        17053  // New: a sheet with a star
#define IDB_QELP_EDITLIST_DELETE     17054  // Delete: a cross
#define IDB_QELP_EDITLIST_UP         17055  // Move up: an arrow up
#define IDB_QELP_EDITLIST_DOWN       17057  // Move down: an arrow down
#define IDB_QELP_EDITLIST_NEW_LOW    16929
#define IDB_QELP_EDITLIST_DELETE_LOW 16930
#define IDB_QELP_EDITLIST_UP_LOW     16931
#define IDB_QELP_EDITLIST_DOWN_LOW   16932
