// Ids of the library's own message strings (string table in libstrings.rc).
#pragma once
#define IDS_QELP_IMAGE_REQUIRED         16001  // the button appearance dialog: an image is to be shown and none is chosen
#define IDS_QELP_TEXT_REQUIRED          16002  // ... text is to be shown and the text is empty
#define IDS_QELP_CANT_CREATE_IMAGE      16003  // ... a new user image cannot be made
#define IDS_QELP_CANT_PASTE_BITMAP      16004  // the image editor finds no bitmap to paste
#define IDS_QELP_MENU_BAR_NAME          16006  // the menu bar's window text
#define IDS_QELP_TOOLBAR_INTERNAL_ERROR 16008  // an exception inside a toolbar or image operation
#define IDS_QELP_KEY_UNASSIGNED         16009  // the keyboard page: a combination bound to no command
#define IDS_QELP_CANT_COPY_BITMAP       16010  // an image could not be put on the clipboard
#define IDS_QELP_EDITLIST_NEW           16017  // tooltip of the editable list's New button
#define IDS_QELP_EDITLIST_DELETE        16020  // ... of its Delete button
#define IDS_QELP_EDITLIST_UP            16021  // ... of its Move up button
#define IDS_QELP_EDITLIST_DOWN          16022  // ... of its Move down button
#define IDS_QELP_TOO_MANY_TOOLS         16024  // the tools page: the command range is full (%d: its size)
#define IDS_QELP_SHOW_ALL_ITEMS         16025  // tooltip of a short menu's show-all item (%Ts: its shortcut)
#define IDS_QELP_TEAROFF_CAPTION        16028  // tooltip of a popup menu's tear-off caption
#define IDS_QELP_TAB_CLOSE              16032  // tooltip of a tab window's close buttons
#define IDS_QELP_TAB_SCROLL_LEFT        16034  // ... of its scroll-left button
#define IDS_QELP_TAB_SCROLL_RIGHT       16035  // ... of its scroll-right button
#define IDS_QELP_DEFAULT_TABLE          16114  // the keyboard page: the main frame's table
#define IDS_QELP_RESET_KEYBOARD         16115  // the keyboard page: the reset question
#define IDS_QELP_PROPSHEET_BACK         17020  // tooltip of a wizard header's back button; the tasks pane's Back
// The pane menu of a control bar.
#define IDS_QELP_PANE_FLOAT             17039  // float the bar
#define IDS_QELP_PANE_DOCK              17040  // dock it again
#define IDS_QELP_PANE_AUTOHIDE          17041  // auto-hide it
#define IDS_QELP_PANE_HIDE              17042  // hide it
#define IDS_QELP_PANE_TABBED_DOCUMENT   17088  // show it as a tabbed document
#define IDS_QELP_TAB_LIST               17043  // tooltip of a tab window's tab list button
#define IDS_QELP_CALENDAR_TODAY         17104  // text of a calendar's Today button
#define IDS_QELP_ILLEGAL_FILE_NAME      61696  // title of the report on a file name an edit refuses
// Toolbar customization: the chevron, quick customize and the reset prompt.
#define IDS_QELP_UNTITLED               16104  // the name of a toolbar without a window text
#define IDS_QELP_RESET_TOOLBAR_PROMPT   16111  // the reset question (%Ts: the toolbar's name)
#define IDS_QELP_RESET_TOOLBAR_ITEM     16300  // the reset item of a quick customize list
#define IDS_QELP_TOOLBAR_OPTIONS        17017  // the chevron's default customize text
#define IDS_QELP_ADD_REMOVE_BUTTONS     17018  // the quick customize sub-menu
// The customization sheet and its commands, toolbars, menus and options pages.
#define IDS_QELP_CANT_CUSTOMIZE_MENUS   16007  // the menus page without a menu bar
#define IDS_QELP_NEW_MENU               16014  // the category (and button) of a new empty menu
#define IDS_QELP_CUSTOMIZE              16103  // the sheet's caption
#define IDS_QELP_CLOSE                  16105  // the sheet's Close button
#define IDS_QELP_DEFAULT_MENU           16106  // the menus page: the frame's default menu
#define IDS_QELP_DEFAULT_MENU_TEXT      16107  // ... its description
#define IDS_QELP_NO_CONTEXT_MENU        16108  // ... the line before the context menus (none chosen)
#define IDS_QELP_DELETE_TOOLBAR         16109  // the toolbars page: delete question (%Ts: the toolbar)
#define IDS_QELP_ALL_COMMANDS           16110  // the category of every command
#define IDS_QELP_RESET_ALL_TOOLBARS     16112  // ... reset-all question
#define IDS_QELP_RESET_MENU             16113  // the menus page: reset question (%Ts: the menu)
#define IDS_QELP_RESET_USAGE            16244  // the options page: reset-usage question
#define IDS_QELP_ANIMATION_NONE         17110  // the menus page's animations: none
#define IDS_QELP_ANIMATION_UNFOLD       17111  // ... unfold
#define IDS_QELP_ANIMATION_SLIDE        17112  // ... slide
#define IDS_QELP_ANIMATION_FADE         17113  // ... fade
#define IDS_QELP_ANIMATION_DEFAULT      17114  // ... the system's

// The caption buttons of a docking pane (16032, the tab close tip, is the close button's).
#define IDS_QELP_PANE_AUTOHIDE_TIP     16033  // tooltip of the pin
#define IDS_QELP_PANE_AUTOHIDE_ALL_TIP 16036  // ... with Ctrl held
#define IDS_QELP_PANE_WINDOW_POSITION  17038  // tooltip of the menu button

// The library frames.
#define IDS_QELP_TOO_MANY_USER_TOOLBARS 16243  // no free id for a user-defined toolbar (%d: size of the id range)

// Full-screen mode of the library frames.
#define IDS_QELP_FULLSCREEN_CLOSE 17025  // the restore toolbar's button
#define IDS_QELP_FULLSCREEN_TITLE 17026  // the restore toolbar's title

// The tasks pane (17020, its Back, is the wizard's back string above).
#define IDS_QELP_TASKS_PANE            17019  // the caption of a pane created without one
#define IDS_QELP_TASKS_FORWARD         17021  // Forward
#define IDS_QELP_TASKS_HOME            17022  // Home
#define IDS_QELP_TASKS_CLOSE           17023  // Close
#define IDS_QELP_TASKS_OTHER_PANES     17024  // the pages menu
// Tooltips of chart data points.
#define IDS_QELP_CHART_POINT_TIP       17216  // a point (%Ts: the X text, %Ts: the Y text)
#define IDS_QELP_CHART_RANGE_POINT_TIP 17242  // a range or bubble point (%Ts: X text, then the two value texts)
// The ternary chart's tooltip.
#define IDS_QELP_CHART_TERNARY_TIP     17241  // a ternary point (three pairs of %Ts: axis title, then its number)
// The stock chart's tooltip.
#define IDS_QELP_CHART_STOCK_TIP       17217  // a stock item (%Ts: X text, then the open, high, low and close texts)
// Tooltips of a chart axis.
#define IDS_QELP_CHART_AXIS_TIP        17215  // the title (%Ts: the axis title)
#define IDS_QELP_CHART_AXIS_VALUE_TIP  17240  // the text (%Ts: the label of the value under the pointer)
