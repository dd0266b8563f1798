// CQelPGridCache: the rows of a virtual grid. A virtual grid holds no rows of
// its own: it makes a row the first time the row is needed and stores it
// here, in pages of at most 150 consecutive row indexes, at most 5 pages at a
// time, so that a grid of a million rows keeps at most 750 rows alive.
//
// The list holds the pages most recently made (or kept by a trim) first. A
// page never overlaps another: a new page fills the gap up to the next page
// after its index and, with the room left, reaches back towards the previous
// page, never further back than one page size. When a new page makes the
// list too long, the trim takes pages from the end: a page used since the
// last trim is kept (moved to the front, its used mark cleared), an unused
// one is freed with its rows.
//
// One kind of page survives every trim and does not count against the
// limit: a page with a row whose item is being edited in place, whose
// editor windows would otherwise be destroyed with the row in the middle of
// the edit. The active row needs no such care: a virtual grid keeps no
// pointer to it and looks it up by index each time.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include "CQelPGridCachePageInfo.h"

class CQelPGridCache : public CObject {
    DECLARE_DYNAMIC(CQelPGridCache)
public:
    CQelPGridCache();
    ~CQelPGridCache() override;
    CQelPGridCache(const CQelPGridCache&) = delete;
    CQelPGridCache& operator=(const CQelPGridCache&) = delete;

    // The row stored for the index (NULL while its slot is empty); marks the
    // page used. NULL when no page holds the index.
    CQelPGridRow* GetRow(int nIndex);
    // Stores the row (the cache owns it from now on), making a page for it
    // when none holds the index, then trims. FALSE for a negative index.
    BOOL SetRow(int nIndex, CQelPGridRow* pRow);
    // Puts a page of the array (owned from now on) at the front, not used.
    void AddPage(CQelPGridCacheRows* pRows, int nFirstIndex);
    // Frees pages from the end while there are more than the limit (see above).
    void Trim();
    // Frees every page.
    void Clear();
    // Frees the rows from the index on: pages that start there or later go,
    // a page that holds it is cut short.
    void FreeRowsFrom(int nIndex);
    // Deletes the page's rows from the last slot to the first and its array.
    void FreePage(CQelPGridCachePageInfo& page);

    // The pages, front first (the grid walks them to place and move rows).
    const CList<CQelPGridCachePageInfo, CQelPGridCachePageInfo&>& GetPages() const { return m_lstPages; }
    // How many rows the pages hold.
    int GetRowCount() const;

    int m_nPageSize;  // rows a new page can hold at most (150)
    int m_nMaxPages;  // pages kept by a trim, not counting pages of an edit (5)

protected:
    // The page holds a row that is being edited in place.
    BOOL IsPageKept(const CQelPGridCachePageInfo& page) const;

    CList<CQelPGridCachePageInfo, CQelPGridCachePageInfo&> m_lstPages;
};
