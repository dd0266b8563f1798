// Resource ids of the grid's own images, cursors and strings (drawn by
// tools/glyphs/make_gridcheckboxes.py and tools/glyphs/make_cursors.py). The
// grid also loads the class library's cursors AFX_IDC_HSPLITBAR,
// AFX_IDC_VSPLITBAR and AFX_IDC_NODROPCRSR (afxres.h).
#pragma once
#define IDC_QELP_GRID_REMOVE_COLUMN   17063  // a column dragged out of the header (removed when let go)
#define IDS_QELP_GRID_GROUPBY_PROMPT  17064  // prompt of the empty group-by box
#define IDS_QELP_GRID_CHOOSER_TITLE   17065  // title of the column chooser
#define IDS_QELP_GRID_CHOOSER_EMPTY   17106  // text of a column chooser without hidden columns
#define IDS_QELP_GRID_CHOOSER_HIDE    61457  // the column chooser's system-menu item that hides it
#define IDB_QELP_GRID_CHECKBOXES      17303  // unchecked, checked, indeterminate; 14 x 14 each, 32 bits with alpha
// The questions before the grid empties items or pastes over values.
#define IDS_QELP_GRID_CONFIRM_CLEAR   17147  // clearing selected items that hold values
#define IDS_QELP_GRID_CONFIRM_REPLACE 17148  // pasting over items that hold values
