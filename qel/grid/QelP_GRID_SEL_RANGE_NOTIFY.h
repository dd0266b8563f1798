// The record of the grid's range notifications: WM_NOTIFY with code
// QelGridNotifyRangeChanging (-100) before a range is marked or unmarked
// and QelGridNotifyRangeChanged (-101) after. The NMHDR holds pointer-sized
// fields, so the record's offsets differ between the 32-bit and the 64-bit
// build; the asserts below hold both.
#pragma once
#include <windows.h>

#include <commctrl.h>
#include <cstddef>

const int QelGridNotifyRangeChanging = -100;
const int QelGridNotifyRangeChanged = -101;

struct QelP_GRID_SEL_RANGE_NOTIFY {
    NMHDR hdr;    // the grid's window, its control id, the code
    int nTop;     // first row id
    int nLeft;    // one column index
    int nBottom;  // last row id
    int nRight;   // the other column index
    int bSelect;  // 1 marked, 0 unmarked
};

static_assert(offsetof(QelP_GRID_SEL_RANGE_NOTIFY, nTop) == sizeof(NMHDR), "the range follows the header");
static_assert(offsetof(QelP_GRID_SEL_RANGE_NOTIFY, bSelect) == sizeof(NMHDR) + 16, "five 32-bit values");
#ifdef _WIN64
static_assert(sizeof(NMHDR) == 24 && sizeof(QelP_GRID_SEL_RANGE_NOTIFY) == 48, "64-bit layout");
#else
static_assert(sizeof(NMHDR) == 12 && sizeof(QelP_GRID_SEL_RANGE_NOTIFY) == 32, "32-bit layout");
#endif
