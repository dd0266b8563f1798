// CQelPGridCachePageInfo: one page of the virtual-mode row cache
// (CQelPGridCache): a run of consecutive row indexes with a slot per index.
// Pages are held by value in the cache's list; the page owns its slot array
// and the rows in it, which the cache frees with the page.
#pragma once
#include <afxtempl.h>

class CQelPGridRow;

typedef CArray<CQelPGridRow*, CQelPGridRow*> CQelPGridCacheRows;

struct CQelPGridCachePageInfo {
    int nFirst;                 // row index of slot 0
    int nCount;                 // number of slots
    CQelPGridCacheRows* pRows;  // exactly nCount slots, NULL where no row was made yet (owned)
    BOOL bUsed;                 // a row of the page was looked up or stored since the last trim

    CQelPGridCachePageInfo() : nFirst(0), nCount(0), pRows(NULL), bUsed(FALSE) {}
    BOOL Holds(int nIndex) const { return nIndex >= nFirst && nIndex < nFirst + nCount; }
};
