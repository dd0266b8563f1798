// The grid's value filter records and the test of a row against one of them.
#include "CQelPGridFilter.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

CQelPGridFilter::CQelPGridFilter() : m_mapColumns(10), m_bSingleColumn(FALSE) { m_mapColumns.InitHashTable(17); }

CQelPGridFilter::~CQelPGridFilter() { RemoveAll(); }

QelP_FILTER_COLUMN_INFO* CQelPGridFilter::GetColumnInfo(int nColumn) {
    QelP_FILTER_COLUMN_INFO* pInfo = LookupColumnInfo(nColumn);
    if (pInfo != NULL) return pInfo;
    if (m_bSingleColumn) RemoveAll();
    pInfo = new QelP_FILTER_COLUMN_INFO;
    pInfo->nColumn = nColumn;
    m_mapColumns.SetAt(nColumn, pInfo);
    return pInfo;
}

BOOL CQelPGridFilter::IsRowFilteredOut(CQelPGridRow* pRow, QelP_FILTER_COLUMN_INFO* pInfo) {
    if (pRow == NULL || pInfo == NULL || pRow->IsGroup()) return FALSE;
    if (pInfo->nColumn < 0 || pInfo->nColumn >= pRow->GetItemCount()) return FALSE;
    CQelPGridItem* pItem = pRow->GetItem(pInfo->nColumn);
    if (pItem == NULL || pInfo->bAll) return FALSE;
    const CString strText = pItem->GetLabel();
    for (POSITION pos = pInfo->lstValues.GetHeadPosition(); pos != NULL;)
        if (pInfo->lstValues.GetNext(pos) == strText) return FALSE;
    return TRUE;
}

void CQelPGridFilter::SetColumnInfo(int nColumn, QelP_FILTER_COLUMN_INFO* pInfo) {
    QelP_FILTER_COLUMN_INFO* pOld = LookupColumnInfo(nColumn);
    if (pOld == pInfo) return;
    delete pOld;
    if (pInfo == NULL) {
        m_mapColumns.RemoveKey(nColumn);
    } else {
        pInfo->nColumn = nColumn;
        m_mapColumns.SetAt(nColumn, pInfo);
    }
}

void CQelPGridFilter::RemoveColumnInfo(int nColumn) { SetColumnInfo(nColumn, NULL); }

void CQelPGridFilter::RemoveAll() {
    for (POSITION pos = m_mapColumns.GetStartPosition(); pos != NULL;) {
        int nColumn = 0;
        QelP_FILTER_COLUMN_INFO* pInfo = NULL;
        m_mapColumns.GetNextAssoc(pos, nColumn, pInfo);
        delete pInfo;
    }
    m_mapColumns.RemoveAll();
}

QelP_FILTER_COLUMN_INFO* CQelPGridFilter::LookupColumnInfo(int nColumn) const {
    QelP_FILTER_COLUMN_INFO* pInfo = NULL;
    return m_mapColumns.Lookup(nColumn, pInfo) ? pInfo : NULL;
}
