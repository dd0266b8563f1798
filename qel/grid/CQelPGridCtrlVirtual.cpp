// The grid's virtual mode: switching it on, the row count, the data requests
// to the callback or the owner, and the rows and items made from the answers.
#include <afxwin.h>

#include <algorithm>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

namespace {
// The VARIANT types whose values a virtual item takes from an answer; any
// other type (objects, arrays, VT_DECIMAL, VT_I1) leaves the item empty.
BOOL IsVirtualItemValueType(VARTYPE vt) {
    return (vt >= VT_I2 && vt <= VT_BSTR) || vt == VT_BOOL || (vt >= VT_UI1 && vt <= VT_UINT);
}

// One data request: a record of its own, its VARIANT cleared when the request ends.
class VirtualDataRequest {
public:
    VirtualDataRequest() {
        ::ZeroMemory(&m_data, sizeof(m_data));
        ::VariantInit(&m_data.varValue);
    }
    ~VirtualDataRequest() { ::VariantClear(&m_data.varValue); }
    VirtualDataRequest(const VirtualDataRequest&) = delete;
    VirtualDataRequest& operator=(const VirtualDataRequest&) = delete;
    QelP_GRID_VIRTUAL_DATA* Ask(int nRow, int nColumn) {
        m_data.nRow = nRow;
        m_data.nColumn = nColumn;
        return &m_data;
    }

private:
    QelP_GRID_VIRTUAL_DATA m_data;
};
}  // namespace

void CQelPGridCtrl::EnableVirtualMode(BOOL bEnable, QELP_GRID_CALLBACK pCallback, LPARAM lParam) {
    // The rows of one mode mean nothing in the other, and the cached rows
    // answer for the callback that made them.
    m_bVirtualMode = bEnable;
    m_pfnCallback = bEnable ? pCallback : NULL;
    m_lParamCallback = bEnable ? lParam : 0;
    if (!bEnable) m_nVirtualRows = 0;
    RemoveAll();
}

void CQelPGridCtrl::SetVirtualRowCount(int nCount) {
    nCount = std::max(0, nCount);
    if (nCount < m_nVirtualRows) {
        BOOL bSelectionPastEnd = m_idActive.m_nRow >= nCount || m_idLastSel.m_nRow >= nCount;
        for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
            const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
            if (std::max(pRange->m_nTop, pRange->m_nBottom) >= nCount) bSelectionPastEnd = TRUE;
        }
        if (bSelectionPastEnd) SetCurSel(CQelPGridCellId(), 0, FALSE);
        EndEditItem(FALSE);
        m_CachedItems.FreeRowsFrom(nCount);
    }
    m_nVirtualRows = nCount;
    AdjustLayout();
}

CQelPGridRow* CQelPGridCtrl::GetVirtualRow(int nRowIndex) {
    if (!m_bVirtualMode || nRowIndex < 0 || nRowIndex >= m_nVirtualRows) return NULL;
    CQelPGridRow* pRow = m_CachedItems.GetRow(nRowIndex);
    if (pRow != NULL) return pRow;
    for (INT_PTR i = 0; i < m_arrVirtualRowsInProgress.GetSize(); i++)
        if (m_arrVirtualRowsInProgress[i] == nRowIndex) return NULL;

    m_arrVirtualRowsInProgress.Add(nRowIndex);
    pRow = CreateVirtualRow(nRowIndex);
    m_arrVirtualRowsInProgress.RemoveAt(m_arrVirtualRowsInProgress.GetSize() - 1);
    if (pRow == NULL) return NULL;

    if (!m_CachedItems.SetRow(nRowIndex, pRow)) {
        delete pRow;
        return NULL;
    }
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRange* pRange = m_lstSel.GetNext(pos);
        if (pRange->HoldsRow(nRowIndex)) SelectRowItems(pRow, *pRange, TRUE);
    }
    return pRow;
}

BOOL CQelPGridCtrl::OnGetVirtualData(QelP_GRID_VIRTUAL_DATA* pData) {
    ::VariantClear(&pData->varValue);
    pData->dwData = 0;
    pData->nImage = -1;
    pData->clrBack = QelNoColor;
    pData->clrText = QelNoColor;
    ::ZeroMemory(&pData->lfFont, sizeof(pData->lfFont));
    if (m_pfnCallback != NULL) return m_pfnCallback(pData, m_lParamCallback);

    pData->hdr.hwndFrom = GetSafeHwnd();
    pData->hdr.idFrom = GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0;
    pData->hdr.code = QelGridVirtualDataCode;
    return NotifyOwner(WM_NOTIFY, pData->hdr.idFrom, (LPARAM)pData) != 0;
}

CQelPGridRow* CQelPGridCtrl::CreateVirtualRowObject(QelP_GRID_VIRTUAL_DATA* pData) {
    CQelPGridRow* pRow = CreateRowObject();
    if (pRow == NULL) return NULL;
    pRow->SetOwner(this);
    pRow->m_nIdRow = pData->nRow;
    pRow->m_dwData = pData->dwData;
    return pRow;
}

CQelPGridItem* CQelPGridCtrl::CreateVirtualItem(QelP_GRID_VIRTUAL_DATA* pData) {
    CQelPGridItem* pItem = CreateItem(pData->nRow, pData->nColumn);
    if (pItem == NULL) return NULL;
    pItem->OnEndEdit();
    if (IsVirtualItemValueType(pData->varValue.vt))
        AfxCheckError(::VariantCopy(&pItem->m_varValue, &pData->varValue));
    else
        pItem->m_varValue.Clear();
    pItem->Init();
    pItem->SetDefaultFlags();
    pItem->m_nIdColumn = pData->nColumn;
    pItem->m_dwData = pData->dwData;
    pItem->m_clrBackground = pData->clrBack;
    pItem->m_clrText = pData->clrText;
    pItem->m_iImage = pData->nImage;
    return pItem;
}

CQelPGridRow* CQelPGridCtrl::CreateVirtualRow(int nRowIndex) {
    if (!m_bVirtualMode) return NULL;
    VirtualDataRequest request;
    QelP_GRID_VIRTUAL_DATA* pRowData = request.Ask(nRowIndex, -1);
    if (!OnGetVirtualData(pRowData)) return NULL;
    CQelPGridRow* pRow = CreateVirtualRowObject(pRowData);
    if (pRow == NULL) return NULL;

    const int nColumns = GetColumnCount();
    for (int nColumn = 0; nColumn < nColumns; nColumn++) {
        QelP_GRID_VIRTUAL_DATA* pData = request.Ask(nRowIndex, nColumn);
        if (!OnGetVirtualData(pData)) break;
        CQelPGridItem* pItem = CreateVirtualItem(pData);
        if (pItem == NULL) continue;
        pItem->SetOwnerRow(pRow);
        pItem->m_nIdColumn = (int)pRow->m_arrRowItems.Add(pItem);
        pItem->m_strLabel = pItem->FormatItem();
        pItem->m_bLabelStale = FALSE;
    }

    m_nRowCounter = nRowIndex;
    int y = VirtualRowTop(nRowIndex);
    pRow->Reposition(y);
    return pRow;
}

// ---- Row geometry ------------------------------------------------------------------------------

CRect CQelPGridCtrl::GetVirtualRowRect(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nVirtualRows) return CRect(0, 0, 0, 0);
    const int nLeft = m_rectList.left - m_nHorzScrollOffset;
    const int nTop = VirtualRowTop(nIndex);
    return CRect(nLeft, nTop, nLeft + GetColumnsInfo().GetTotalWidth(), nTop + m_nRowHeight);
}

CQelPGridCellId CQelPGridCtrl::HitTestVirtual(CPoint point, int* pnArea) {
    if (pnArea != NULL) *pnArea = 1;
    const CQelPGridCellId idNone;
    if (m_nRowHeight <= 0) return idNone;
    const int nNumerator = point.y - m_rectList.top + m_nVertScrollOffset + 1;
    const int nIndex = nNumerator < 0 ? -1 : nNumerator / m_nRowHeight;
    if (nIndex < 0 || nIndex >= m_nVirtualRows || !GetVirtualRowRect(nIndex).PtInRect(point)) return idNone;

    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nTreeColumn = GetTreeColumnIndex();
    int x = m_rectList.left - m_nHorzScrollOffset;
    for (int nCursor = 0; nCursor != columns.GetEndPos();) {
        const int nColumn = columns.GetNextColumn(nCursor);
        if (nColumn < 0) break;
        int nStart = x;
        int nWidth = columns.GetColumnWidth(nColumn);
        if (nColumn == nTreeColumn) {
            nWidth += GetGroupsIndent() + GetRowIndent();
            nStart += GetRowIndent();
        }
        x += nWidth;
        if (x <= point.x) continue;
        if (point.x < nStart) return CQelPGridCellId(nIndex, -1);
        if (pnArea != NULL) *pnArea = 2;
        return CQelPGridCellId(nIndex, nColumn);
    }
    return idNone;
}
