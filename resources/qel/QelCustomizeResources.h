// Ids of the customization pages of the library (customize.rc): the keyboard,
// user tools and mouse pages and their controls.
#pragma once

// Templates.
#define IDD_QELP_MOUSE_PAGE        16135  // "鼠标"
#define IDD_QELP_KEYBOARD_PAGE     16136  // "键盘"
#define IDD_QELP_TOOLS_PAGE        16928  // "工具"

// Strings of these pages are in QelLibraryStrings.h (IDS_QELP_...).

// Controls shared by several templates.
#define IDC_QELP_DESCRIPTION 16514  // the description text of a command

// Keyboard page.
#define IDC_QELP_KEY_CATEGORIES  16601
#define IDC_QELP_KEY_COMMANDS    16641
#define IDC_QELP_KEY_TABLES      16642
#define IDC_QELP_KEY_CURRENT     16643
#define IDC_QELP_KEY_NEW         16644
#define IDC_QELP_KEY_ASSIGN      16645
#define IDC_QELP_KEY_REMOVE      16646
#define IDC_QELP_KEY_RESET_ALL   16647
#define IDC_QELP_KEY_TABLE_ICON  16526
#define IDC_QELP_KEY_ASSIGNED_TO 16527
#define IDC_QELP_KEY_ASSIGNED_LABEL 16528

// User tools page.
#define IDC_QELP_TOOLS_LIST         16921
#define IDC_QELP_TOOLS_COMMAND      16922
#define IDC_QELP_TOOLS_BROWSE       16923
#define IDC_QELP_TOOLS_ARGUMENTS    16924
#define IDC_QELP_TOOLS_INITIAL_DIR  16925
#define IDC_QELP_TOOLS_ARGS_MENU    16989
#define IDC_QELP_TOOLS_DIR_MENU     16997

// Mouse page.
#define IDC_QELP_MOUSE_VIEWS       16631
#define IDC_QELP_MOUSE_NO_DBLCLICK 16632
#define IDC_QELP_MOUSE_USE_DBLCLICK 16633
#define IDC_QELP_MOUSE_COMMANDS    16634
