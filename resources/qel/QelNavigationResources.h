// Ids of the window navigator's and the navigation pane's templates and
// strings (navigation.rc).
#pragma once

// The window navigator's content dialog.
#define IDD_QELP_WINDOWS_NAVIGATOR     17307
#define IDC_QELP_NAVIGATOR_DESCRIPTION 17281  // the selected entry's description line
#define IDC_QELP_NAVIGATOR_DOCUMENTS   16631  // placeholder of the first document column
#define IDC_QELP_NAVIGATOR_PANES       16923  // placeholder of the pane column; its width is every column's
#define IDC_QELP_NAVIGATOR_PANES_LABEL 17231  // heading over the panes
#define IDC_QELP_NAVIGATOR_FILES_LABEL 17232  // heading over the documents

// The navigation pane's options dialog.
#define IDD_QELP_OUTLOOK_OPTIONS   17004
#define IDC_QELP_OUTLOOK_PAGE_LIST 16923  // the pages, checked when shown
#define IDC_QELP_OUTLOOK_MOVE_UP   17025
#define IDC_QELP_OUTLOOK_MOVE_DOWN 17026
#define IDC_QELP_OUTLOOK_RESET     16613

// Items of the navigation pane's customize menu.
#define IDS_QELP_OUTLOOK_MORE_BUTTONS  17029
#define IDS_QELP_OUTLOOK_FEWER_BUTTONS 17030
#define IDS_QELP_OUTLOOK_OPTIONS       17031
