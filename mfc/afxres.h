// afxres.h: the standard command and control ids of the class library, for
// sources and resource scripts.
#pragma once
#ifndef VARNHOLD_AFXRES_H
#define VARNHOLD_AFXRES_H

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Application commands.
#define ID_APP_ABOUT    0xE140
#define ID_APP_EXIT     0xE141
#define ID_HELP_INDEX   0xE142
#define ID_HELP_FINDER  0xE143
#define ID_HELP_USING   0xE144
#define ID_CONTEXT_HELP 0xE145
#define ID_HELP         0xE146
#define ID_DEFAULT_HELP 0xE147

// Print preview commands.
#define AFX_ID_PREVIEW_CLOSE 0xE300

// Edit commands.
#define ID_EDIT_CLEAR      0xE120
#define ID_EDIT_CLEAR_ALL  0xE121
#define ID_EDIT_COPY       0xE122
#define ID_EDIT_CUT        0xE123
#define ID_EDIT_FIND       0xE124
#define ID_EDIT_PASTE      0xE125
#define ID_EDIT_REPLACE    0xE129
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO       0xE12B
#define ID_EDIT_REDO       0xE12C

// File commands.
#define ID_FILE_NEW           0xE100
#define ID_FILE_OPEN          0xE101
#define ID_FILE_CLOSE         0xE102
#define ID_FILE_SAVE          0xE103
#define ID_FILE_SAVE_AS       0xE104
#define ID_FILE_PAGE_SETUP    0xE105
#define ID_FILE_PRINT_SETUP   0xE106
#define ID_FILE_PRINT         0xE107
#define ID_FILE_PRINT_DIRECT  0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109
#define ID_FILE_SAVE_COPY_AS  0xE10F

// The recent files of the File menu: ID_FILE_MRU_FILE1 + i opens entry i.
#define ID_FILE_MRU_FIRST  0xE110
#define ID_FILE_MRU_FILE1  0xE110
#define ID_FILE_MRU_FILE2  0xE111
#define ID_FILE_MRU_FILE3  0xE112
#define ID_FILE_MRU_FILE4  0xE113
#define ID_FILE_MRU_FILE5  0xE114
#define ID_FILE_MRU_FILE6  0xE115
#define ID_FILE_MRU_FILE7  0xE116
#define ID_FILE_MRU_FILE8  0xE117
#define ID_FILE_MRU_FILE9  0xE118
#define ID_FILE_MRU_FILE10 0xE119
#define ID_FILE_MRU_FILE11 0xE11A
#define ID_FILE_MRU_FILE12 0xE11B
#define ID_FILE_MRU_FILE13 0xE11C
#define ID_FILE_MRU_FILE14 0xE11D
#define ID_FILE_MRU_FILE15 0xE11E
#define ID_FILE_MRU_FILE16 0xE11F
#define ID_FILE_MRU_LAST   0xE11F

// MDI window commands.
#define ID_WINDOW_NEW       0xE130
#define ID_WINDOW_ARRANGE   0xE131
#define ID_WINDOW_CASCADE   0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134
#define ID_WINDOW_SPLIT     0xE135

// Window and view commands.
#define ID_VIEW_TOOLBAR     0xE800
#define ID_VIEW_STATUS_BAR  0xE801
#define ID_VIEW_REBAR       0xE804
#define ID_VIEW_AUTOARRANGE 0xE805
#define ID_NEXT_PANE        0xE150
#define ID_PREV_PANE        0xE151

#define IDR_MAINFRAME 128

// The class library's cursors: dragging a width (horizontal split) and a
// height, and a place where something dragged may not land.
#define AFX_IDC_HSPLITBAR  30980
#define AFX_IDC_VSPLITBAR  30981
#define AFX_IDC_NODROPCRSR 30982

// Resource type of a toolbar: 16-bit words, version (1), image width, image
// height, item count, then one command id per item (0 = separator). Resource
// scripts write it as user type 241 with raw words: windres' TOOLBAR
// statement writes 32-bit fields without the version word.
#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCE(241)
#endif

// The standard controls of a property sheet (ids of the system's sheet).
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW        0x3021
#define ID_WIZBACK          0x3023
#define ID_WIZNEXT          0x3024
#define ID_WIZFINISH        0x3025

#endif
