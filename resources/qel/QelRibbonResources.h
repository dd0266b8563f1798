// Ids of the ribbon's own resources (ribbon.rc).
#pragma once
#define IDS_QELP_RIBBON_SEPARATOR            17095  // label of a separator row in the customization lists
#define IDB_QELP_RIBBON_EDIT_DROPDOWN        17319  // glyph of a ribbon edit's drop-down part (black on magenta)
// The galleries: the undo button's label texts, the gallery's navigation
// tooltips and accessible names.
#define IDS_QELP_RIBBON_UNDO_CANCEL          17101  // the undo label with no action highlighted
#define IDS_QELP_RIBBON_UNDO_ACTIONS         17102  // ... for several actions (%d: their number)
#define IDS_QELP_RIBBON_UNDO_ONE             17103  // ... for one action
#define IDS_QELP_RIBBON_GALLERY_MORE         17107  // tooltip of a gallery's menu button
#define IDS_QELP_RIBBON_GALLERY_ROW          17108  // tooltip of its scroll buttons with one row shown (%d of %d)
#define IDS_QELP_RIBBON_GALLERY_ROWS         17109  // ... with several rows shown (%d-%d of %d)
#define IDS_QELP_RIBBON_GALLERY_ROW_UP       17123  // accessible name of its scroll-up button
#define IDS_QELP_RIBBON_GALLERY_ROW_DOWN     17124  // ... of its scroll-down button
#define IDI_QELP_RIBBON_MORE_COLORS          17105  // icon of a colour button's other-colours entry
// The ribbon bar: the quick access toolbar's customize button tooltip while
// commands have no room (libstrings.rc: its block holds other library strings).
#define IDS_QELP_RIBBON_MORE_BUTTONS         16026
// The backstage print page: a server's printer, a paper's size, the
// entries of its lists, and the printers' states (17187 to 17211: one per
// PRINTER_STATUS bit, in the order the page lists them).
#define IDS_QELP_BACKSTAGE_PRINTER_ON_SERVER 17175  // %s: the printer, %s: the server
#define IDS_QELP_BACKSTAGE_PAPER_SIZE        17176  // %.2f x %.2f: width and height in centimetres
#define IDS_QELP_BACKSTAGE_COLLATED          17177
#define IDS_QELP_BACKSTAGE_UNCOLLATED        17178
#define IDS_QELP_BACKSTAGE_PRINT_TO_FILE     17179
#define IDS_QELP_BACKSTAGE_LANDSCAPE         17180
#define IDS_QELP_BACKSTAGE_PORTRAIT          17181
#define IDS_QELP_BACKSTAGE_ALL_PAGES         17182
#define IDS_QELP_BACKSTAGE_CURRENT_PAGE      17183
#define IDS_QELP_BACKSTAGE_CUSTOM_RANGE      17184
#define IDS_QELP_BACKSTAGE_SELECTION         17185
#define IDS_QELP_BACKSTAGE_READY             17186
#define IDS_QELP_BACKSTAGE_STATUS_FIRST      17187  // busy; the last, 17211, power save
#define IDS_QELP_BACKSTAGE_OFFLINE           17195
#define IDS_QELP_BACKSTAGE_STATUS_UNKNOWN    17212
// The application menu's recent files: the pin's tooltip of an unpinned file
// and of a pinned one (libstrings.rc, in the block of the chart tooltips).
#define IDS_QELP_RIBBON_PIN_FILE             17238
#define IDS_QELP_RIBBON_UNPIN_FILE           17239
// The backstage view's pages: the print page's template (its preview
// stands at the placeholder 17171) and images (the Print button; the
// collation, orientation, page range and paper lists, 32 pixels wide each),
// the recent page's template (its two lists and their captions).
#define IDD_QELP_BACKSTAGE_PRINT             17174
#define IDC_QELP_BACKSTAGE_PREVIEW_PLACE     17171
#define IDB_QELP_BACKSTAGE_PRINT             17149
#define IDB_QELP_BACKSTAGE_COLLATE           17150
#define IDB_QELP_BACKSTAGE_ORIENTATION       17152
#define IDB_QELP_BACKSTAGE_PAGE_RANGE        17153
#define IDB_QELP_BACKSTAGE_PAPER             17154
#define IDD_QELP_BACKSTAGE_RECENT            17230
#define IDC_QELP_BACKSTAGE_RECENT_CAPTION    17231
#define IDC_QELP_BACKSTAGE_FOLDERS_CAPTION   17232
#define IDC_QELP_BACKSTAGE_RECENT_LINE       17233
#define IDC_QELP_BACKSTAGE_FOLDERS_LINE      17234
#define IDC_QELP_BACKSTAGE_LISTS_SEPARATOR   17235
#define IDC_QELP_BACKSTAGE_RECENT_LIST       17236
#define IDC_QELP_BACKSTAGE_FOLDERS_LIST      17237
