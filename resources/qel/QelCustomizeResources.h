// Ids of the customization sheet and pages of the library (customize.rc,
// customizesheet.rc): the pages, the toolbar name dialog, the sheet's help
// button images and the controls.
#pragma once

// Templates.
#define IDD_QELP_BUTTON_APPEARANCE 16132  // "按钮外观"
#define IDD_QELP_IMAGE_EDITOR      16133  // "编辑按钮图像"
#define IDD_QELP_MOUSE_PAGE        16135  // "鼠标"
#define IDD_QELP_KEYBOARD_PAGE     16136  // "键盘"
#define IDD_QELP_TOOLS_PAGE        16928  // "工具"

// The image editor's palette (toolbar 16138 in toolbars.rc, its images 16138
// and 16139), its commands (strings "prompt\ntip" in libstrings.rc) and its
// controls; the tool cursors 16140-16145 are in cursors.rc.
#define IDR_QELP_IMAGE_EDITOR_TOOLS   16138
#define IDB_QELP_IMAGE_EDITOR_TOOLS24 16139
#define ID_QELP_EDITOR_FILL           16901
#define ID_QELP_EDITOR_PENCIL         16902
#define ID_QELP_EDITOR_PICK           16903
#define ID_QELP_EDITOR_LINE           16904
#define ID_QELP_EDITOR_RECTANGLE      16905
#define ID_QELP_EDITOR_ELLIPSE        16906
#define ID_QELP_EDITOR_COPY           16907
#define ID_QELP_EDITOR_PASTE          16908
#define ID_QELP_EDITOR_CLEAR          16909
#define IDC_QELP_EDITOR_PAINT_AREA    16513
#define IDC_QELP_EDITOR_COLORS        16516
#define IDC_QELP_EDITOR_PREVIEW       16519
#define IDC_QELP_EDITOR_TOOLS         16533

// Strings of these pages are in QelLibraryStrings.h (IDS_QELP_...).

// Controls shared by several templates.
#define IDC_QELP_DESCRIPTION 16514  // the description text of a command

// Keyboard page.
#define IDC_QELP_KEY_CATEGORIES     16601
#define IDC_QELP_KEY_COMMANDS       16641
#define IDC_QELP_KEY_TABLES         16642
#define IDC_QELP_KEY_CURRENT        16643
#define IDC_QELP_KEY_NEW            16644
#define IDC_QELP_KEY_ASSIGN         16645
#define IDC_QELP_KEY_REMOVE         16646
#define IDC_QELP_KEY_RESET_ALL      16647
#define IDC_QELP_KEY_TABLE_ICON     16526
#define IDC_QELP_KEY_ASSIGNED_TO    16527
#define IDC_QELP_KEY_ASSIGNED_LABEL 16528

// User tools page.
#define IDC_QELP_TOOLS_LIST        16921
#define IDC_QELP_TOOLS_COMMAND     16922
#define IDC_QELP_TOOLS_BROWSE      16923
#define IDC_QELP_TOOLS_ARGUMENTS   16924
#define IDC_QELP_TOOLS_INITIAL_DIR 16925
#define IDC_QELP_TOOLS_ARGS_MENU   16989
#define IDC_QELP_TOOLS_DIR_MENU    16997

// Mouse page.
#define IDC_QELP_MOUSE_VIEWS        16631
#define IDC_QELP_MOUSE_NO_DBLCLICK  16632
#define IDC_QELP_MOUSE_USE_DBLCLICK 16633
#define IDC_QELP_MOUSE_COMMANDS     16634

// Button appearance dialog.
#define IDC_QELP_APPEARANCE_TEXT          16500
#define IDC_QELP_APPEARANCE_IMAGE_ONLY    16505
#define IDC_QELP_APPEARANCE_TEXT_ONLY     16506
#define IDC_QELP_APPEARANCE_IMAGE_TEXT    16507
#define IDC_QELP_APPEARANCE_IMAGES        16508
#define IDC_QELP_APPEARANCE_NEW_IMAGE     16509
#define IDC_QELP_APPEARANCE_EDIT_IMAGE    16510
#define IDC_QELP_APPEARANCE_USER_IMAGE    16529
#define IDC_QELP_APPEARANCE_DEFAULT_IMAGE 16530
#define IDC_QELP_APPEARANCE_PREVIEW       16531
#define IDC_QELP_APPEARANCE_DESCRIPTION   16603

// The toolbar button menu of customize mode (buttonmenu.rc) and its commands;
// ID_QELP_BUTTON_NEW_MENU is not in the menu: whoever offers a new menu
// button sends it to the bar.
#define IDR_QELP_BUTTON_MENU          16102
#define ID_QELP_BUTTON_RESET          16910
#define ID_QELP_BUTTON_COPY_IMAGE     16911
#define ID_QELP_BUTTON_DELETE         16912
#define ID_QELP_BUTTON_APPEARANCE     16913
#define ID_QELP_BUTTON_IMAGE          16914
#define ID_QELP_BUTTON_TEXT           16915
#define ID_QELP_BUTTON_IMAGE_AND_TEXT 16916
#define ID_QELP_BUTTON_START_GROUP    16917
#define ID_QELP_BUTTON_NEW_MENU       16918

// The cursors of a button drag (cursors.rc): the button would be removed,
// moved, copied.
#define IDC_QELP_DRAG_DELETE 16133
#define IDC_QELP_DRAG_MOVE   16146
#define IDC_QELP_DRAG_COPY   16004

// ---- The sheet's own pages, the toolbar name dialog and the help button ----
#define IDD_QELP_COMMANDS_PAGE  16104  // "命令"
#define IDD_QELP_TOOLBARS_PAGE  16105  // "工具栏"
#define IDD_QELP_TOOLBAR_NAME   16130  // "工具栏名称"
#define IDD_QELP_MENU_PAGE      16134  // "菜单"
#define IDD_QELP_OPTIONS_PAGE   16137  // "选项"
#define IDB_QELP_HELP_BUTTON    17067  // the sheet's help button, 16 x 16, high colour
#define IDB_QELP_HELP_BUTTON_16 16131  // the same in 16 colours

// Commands page.
#define IDC_QELP_CMD_CATEGORIES  16601
#define IDC_QELP_CMD_COMMANDS    16602
#define IDC_QELP_CMD_DESCRIPTION 16603

// Toolbars page.
#define IDC_QELP_TB_LIST        16611
#define IDC_QELP_TB_TEXT_LABELS 16612
#define IDC_QELP_TB_RESET       16613
#define IDC_QELP_TB_RESET_ALL   16614
#define IDC_QELP_TB_NEW         16615
#define IDC_QELP_TB_RENAME      16616
#define IDC_QELP_TB_DELETE      16617

// Toolbar name dialog.
#define IDC_QELP_TOOLBAR_NAME 16516

// Menus page.
#define IDC_QELP_MENU_DESCRIPTION     16506
#define IDC_QELP_MENU_ICON            16507
#define IDC_QELP_MENU_CONTEXT_LABEL   16508
#define IDC_QELP_MENU_CONTEXT_HINT    16519
#define IDC_QELP_MENU_CONTEXT_GROUP   16520
#define IDC_QELP_MENU_ANIMATION_LABEL 16543
#define IDC_QELP_MENU_FRAME_MENUS     16621
#define IDC_QELP_MENU_CONTEXT_MENUS   16622
#define IDC_QELP_MENU_CONTEXT_RESET   16623
#define IDC_QELP_MENU_FRAME_RESET     16624
#define IDC_QELP_MENU_ANIMATION       16625
#define IDC_QELP_MENU_SHADOWS         16626

// Options page.
#define IDC_QELP_OPT_GROUP_TITLE   16538
#define IDC_QELP_OPT_GROUP_LINE    16539
#define IDC_QELP_OPT_TOOLTIPS      16651
#define IDC_QELP_OPT_SHORTCUT_KEYS 16652
#define IDC_QELP_OPT_LARGE_ICONS   16653
#define IDC_QELP_OPT_LOOK2000      16654
#define IDC_QELP_OPT_RECENT_FIRST  16655
#define IDC_QELP_OPT_FULL_MENUS    16656
#define IDC_QELP_OPT_RESET_USAGE   16657
#define IDC_QELP_OPT_EXTRA         17001
