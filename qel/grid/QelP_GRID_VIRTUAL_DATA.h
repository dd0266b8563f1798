// QelP_GRID_VIRTUAL_DATA: the record of one virtual-mode data request. The
// grid fills the row index and the column (-1 asks for the row itself) and
// resets the answer fields, then hands the record to the row data callback or,
// without one, to its owner as the lParam of WM_NOTIFY with the code
// LVN_GETDISPINFOW (-177). The answerer fills the value and whatever else it
// knows and returns non-zero.
//
// Every request has a record of its own, made on the stack of the call that
// asks: an owner that asks the grid for another row while it answers (GetRow
// inside its WM_NOTIFY) starts a request of its own and leaves the outer one
// as it was.
//
// The layout is fixed per architecture (NMHDR is 12 bytes on 32-bit Windows
// and 24 on 64-bit, VARIANT 16 and 24); the offsets are checked below.
#pragma once
#include <windows.h>

#include <cstddef>
#include <oaidl.h>

struct QelP_GRID_VIRTUAL_DATA {
    NMHDR hdr;         // filled only for the owner: the grid window, its control id, LVN_GETDISPINFOW
    DWORD dwReserved;  // never touched
    int nRow;          // row index asked for
    int nColumn;       // column asked for; -1: the row itself
    VARIANT varValue;  // the item's value (VT_EMPTY when asked)
    int nImage;        // image index; -1: none
    DWORD_PTR dwData;  // row data for a row request, item data for an item request; 0 when asked
    COLORREF clrBack;  // item background; QelNoColor: none
    COLORREF clrText;  // item text colour; QelNoColor: none
    LOGFONTW lfFont;   // all zero when asked
};

// The code of a request sent to the owner (LVN_GETDISPINFOW).
const UINT QelGridVirtualDataCode = static_cast<UINT>(-177);

#ifdef _WIN64
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, dwReserved) == 24, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, nRow) == 28, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, nColumn) == 32, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, varValue) == 40, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, nImage) == 64, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, dwData) == 72, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, clrBack) == 80, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, clrText) == 84, "64-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, lfFont) == 88, "64-bit layout");
static_assert(sizeof(QelP_GRID_VIRTUAL_DATA) == 184, "64-bit layout");
#else
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, dwReserved) == 12, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, nRow) == 16, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, nColumn) == 20, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, varValue) == 24, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, nImage) == 40, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, dwData) == 44, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, clrBack) == 48, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, clrText) == 52, "32-bit layout");
static_assert(offsetof(QelP_GRID_VIRTUAL_DATA, lfFont) == 56, "32-bit layout");
static_assert(sizeof(QelP_GRID_VIRTUAL_DATA) == 152, "32-bit layout");
#endif

// The row data callback of virtual mode: answers one request; non-zero when
// it did.
typedef BOOL(CALLBACK* QELP_GRID_CALLBACK)(QelP_GRID_VIRTUAL_DATA* pData, LPARAM lParam);
