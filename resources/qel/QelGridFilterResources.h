// Resource ids of the grid's value-filter drop-down: the value list dialog
// with its controls, and its texts.
#pragma once
#define IDD_QELP_GRID_FILTER_LIST       17295  // resizable child dialog: search edit, check list, OK, Cancel
#define IDC_QELP_GRID_FILTER_SEARCH     17296  // the search edit
#define IDC_QELP_GRID_FILTER_VALUES     17297  // the check list of the column's values
#define IDS_QELP_GRID_FILTER_SEARCH     17300  // the search edit's prompt
#define IDS_QELP_GRID_FILTER_SELECT_ALL 17301  // the label of the list's first entry
