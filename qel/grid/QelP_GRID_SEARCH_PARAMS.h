// The records of a search in the grid: one search request, built by
// CQelPGridCtrl::Search and passed by pointer to the search operations, and
// the record whose address is lParam of QelM_GRID_FIND_RESULT (row and
// column -1 when nothing matched). Both are laid out as the platform lays
// out their fields: the offsets below hold on either architecture.
#pragma once
#include <windows.h>

#include <cstddef>

struct QelP_GRID_SEARCH_PARAMS {
    LPCTSTR lpszText;  // the text to find
    int nReserved1;    // read by no search operation
    BOOL bForward;     // towards later rows and columns
    BOOL bMatchCase;
    BOOL bWholeWord;   // an occurrence between delimiters
    BOOL bStartsWith;  // the label begins with the text (dialog-less callers only)
    BOOL bWholeCell;   // the whole label equals the text
    BOOL bByColumns;   // column after column
    DWORD dwTargets;   // 0x10 items, 0x20 the rows' preview texts
    int nReserved2;    // read by no search operation
};

struct QelP_GRID_FIND_RESULT_INFO {
    int nReserved;     // always 0
    int nRow;          // row id of the match; -1: none
    int nColumn;       // column of the match; -1: none or a preview text
    LPCTSTR lpszText;  // the search text
};

static_assert(offsetof(QelP_GRID_SEARCH_PARAMS, nReserved1) == sizeof(void*), "text pointer first");
static_assert(offsetof(QelP_GRID_SEARCH_PARAMS, dwTargets) == sizeof(void*) + 7 * 4, "seven 32-bit fields");
static_assert(sizeof(QelP_GRID_SEARCH_PARAMS) == (sizeof(void*) == 8 ? 48 : 40), "padded to the pointer");
static_assert(offsetof(QelP_GRID_FIND_RESULT_INFO, lpszText) == (sizeof(void*) == 8 ? 16 : 12),
              "text after three ints");
static_assert(sizeof(QelP_GRID_FIND_RESULT_INFO) == (sizeof(void*) == 8 ? 24 : 16), "four fields");
