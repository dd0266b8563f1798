// The virtual-mode row cache: pages of rows, their placement and the trim.
#include <algorithm>

#include "CQelPGridCache.h"
#include "CQelPGridRow.h"

IMPLEMENT_DYNAMIC(CQelPGridCache, CObject)

CQelPGridCache::CQelPGridCache() : m_nPageSize(150), m_nMaxPages(5) {}

CQelPGridCache::~CQelPGridCache() { Clear(); }

CQelPGridRow* CQelPGridCache::GetRow(int nIndex) {
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL;) {
        CQelPGridCachePageInfo& page = m_lstPages.GetNext(pos);
        if (!page.Holds(nIndex)) continue;
        page.bUsed = TRUE;
        return page.pRows->GetAt(nIndex - page.nFirst);
    }
    return NULL;
}

BOOL CQelPGridCache::SetRow(int nIndex, CQelPGridRow* pRow) {
    if (nIndex < 0) return FALSE;

    // The new page may begin no earlier than one page size back and may hold
    // a page size of rows; the pages around the index narrow both.
    int nLow = std::max(0, nIndex - m_nPageSize);
    int nLength = m_nPageSize;
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL;) {
        CQelPGridCachePageInfo& page = m_lstPages.GetNext(pos);
        const int nOffset = nIndex - page.nFirst;
        if (nOffset >= 0 && nOffset < page.nCount) {
            page.bUsed = TRUE;
            page.pRows->SetAt(nOffset, pRow);
            return TRUE;
        }
        if (nOffset >= page.nCount)
            nLow = std::max(nLow, std::min(page.nFirst + page.nCount, nIndex));
        else if (page.nFirst <= nIndex + nLength)
            nLength = page.nFirst - nIndex;
    }

    int nExtra = 0;
    if (nLength < m_nPageSize && nLow < nIndex) nExtra = std::min(m_nPageSize - nLength, nIndex - nLow);

    CQelPGridCacheRows* pRows = new CQelPGridCacheRows;
    pRows->SetSize(nLength + nExtra);
    for (int i = 0; i < pRows->GetSize(); i++) pRows->SetAt(i, NULL);
    AddPage(pRows, nIndex - nExtra);
    CQelPGridCachePageInfo& page = m_lstPages.GetHead();
    page.bUsed = TRUE;
    pRows->SetAt(nExtra, pRow);
    Trim();
    return TRUE;
}

void CQelPGridCache::AddPage(CQelPGridCacheRows* pRows, int nFirstIndex) {
    CQelPGridCachePageInfo page;
    page.nFirst = nFirstIndex;
    page.nCount = (int)pRows->GetSize();
    page.pRows = pRows;
    page.bUsed = FALSE;
    m_lstPages.AddHead(page);
}

BOOL CQelPGridCache::IsPageKept(const CQelPGridCachePageInfo& page) const {
    for (int i = 0; i < page.nCount; i++) {
        const CQelPGridRow* pRow = page.pRows->GetAt(i);
        if (pRow != NULL && pRow->IsInPlaceEditing()) return TRUE;
    }
    return FALSE;
}

void CQelPGridCache::Trim() {
    int nKept = 0;
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL;)
        if (IsPageKept(m_lstPages.GetNext(pos))) nKept++;

    // Every page that is not kept loses its used mark the first time it
    // comes round, so the loop frees a page at the latest on the second.
    while (m_lstPages.GetCount() > m_nMaxPages + nKept) {
        CQelPGridCachePageInfo page = m_lstPages.RemoveTail();
        if (IsPageKept(page)) {
            m_lstPages.AddHead(page);
        } else if (page.bUsed) {
            page.bUsed = FALSE;
            m_lstPages.AddHead(page);
        } else {
            FreePage(page);
        }
    }
}

void CQelPGridCache::Clear() {
    while (!m_lstPages.IsEmpty()) {
        CQelPGridCachePageInfo page = m_lstPages.RemoveHead();
        FreePage(page);
    }
}

void CQelPGridCache::FreeRowsFrom(int nIndex) {
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL;) {
        const POSITION posPage = pos;
        CQelPGridCachePageInfo& page = m_lstPages.GetNext(pos);
        if (page.nFirst >= nIndex) {
            FreePage(page);
            m_lstPages.RemoveAt(posPage);
        } else if (page.Holds(nIndex)) {
            const int nKeep = nIndex - page.nFirst;
            for (int i = page.nCount - 1; i >= nKeep; i--) delete page.pRows->GetAt(i);
            page.pRows->SetSize(nKeep);
            page.nCount = nKeep;
        }
    }
}

void CQelPGridCache::FreePage(CQelPGridCachePageInfo& page) {
    if (page.pRows == NULL) return;
    for (INT_PTR i = page.pRows->GetSize() - 1; i >= 0; i--) {
        delete page.pRows->GetAt(i);
        page.pRows->SetAt(i, NULL);
    }
    page.pRows->RemoveAll();
    delete page.pRows;
    page.pRows = NULL;
}

int CQelPGridCache::GetRowCount() const {
    int nRows = 0;
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL;) {
        const CQelPGridCachePageInfo& page = m_lstPages.GetNext(pos);
        for (int i = 0; i < page.nCount; i++) nRows += page.pRows->GetAt(i) != NULL;
    }
    return nRows;
}
