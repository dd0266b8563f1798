// A grid row: construction, items, the row tree and its extra-line share,
// expansion, and the placement of the row and its items.
#include <algorithm>
#include <vector>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

IMPLEMENT_SERIAL(CQelPGridRow, CQelPBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Text of a row that shows no item.
const TCHAR GridRowNoItemsText[] = _T("There is no items in this row.");
// Name of a group row.
const TCHAR GridRowGroupName[] = _T("Group");
}  // namespace

// ---- Construction ----------------------------------------------------------------

CQelPGridRow::CQelPGridRow(int, DWORD_PTR dwData, int nBlockSize)
    : m_dwData(dwData), m_bGroup(FALSE), m_bExpanded(TRUE), m_lstSubItems(nBlockSize), m_nIdRow(-1) {
    Init();
    ClearFlags();
}

CQelPGridRow::CQelPGridRow(const CString&, DWORD_PTR dwData, int nBlockSize)
    : m_dwData(dwData), m_bGroup(TRUE), m_bExpanded(TRUE), m_lstSubItems(nBlockSize), m_nIdRow(-1) {
    Init();
    ClearFlags();
}

void CQelPGridRow::Init() {
    m_pWndList = NULL;
    m_nLines = 1;
    m_bSelected = FALSE;
    m_nCheck = 0;
    m_bEnabled = TRUE;
    m_nUpdateState = 0;
    m_bInPlaceEdit = FALSE;
    m_bAllowEdit = TRUE;
    m_bNameIsTruncated = FALSE;
    m_pParent = NULL;
    m_bOwnsChildren = FALSE;
    m_nMultiLineChildren = 0;
    m_Rect.SetRectEmpty();
    m_bExtraLinesCounted = FALSE;
}

CQelPGridRow::~CQelPGridRow() {
    if (m_bExtraLinesCounted && m_pWndList != NULL) m_pWndList->m_nExtraLinesTotal -= ExtraLines();
    m_bExtraLinesCounted = FALSE;

    // The row leaves its parent, and its children stay without one: nothing
    // is left pointing at the deleted row, in whichever order rows go.
    if (m_pParent != NULL) {
        if (m_nLines > 1) m_pParent->m_nMultiLineChildren--;
        POSITION pos = m_pParent->m_lstSubItems.Find(this);
        if (pos != NULL) m_pParent->m_lstSubItems.RemoveAt(pos);
        m_pParent = NULL;
    }
    while (!m_lstSubItems.IsEmpty()) {
        CQelPGridRow* pChild = m_lstSubItems.RemoveHead();
        pChild->m_pParent = NULL;
        if (m_bOwnsChildren)
            delete pChild;
        else
            pChild->UpdateExtraLinesShareTree();
    }
    for (INT_PTR i = m_arrRowItems.GetSize() - 1; i >= 0; i--) delete m_arrRowItems[i];
    m_arrRowItems.RemoveAll();
}

// ---- Items -------------------------------------------------------------------------

void CQelPGridRow::AddItem(CQelPGridItem* pItem) {
    if (pItem == NULL) return;
    pItem->SetOwnerRow(this);
    pItem->m_nIdColumn = (int)m_arrRowItems.Add(pItem);
}

CQelPGridItem* CQelPGridRow::GetItem(int nColumn) const {
    if (nColumn < 0 || nColumn >= m_arrRowItems.GetSize()) return NULL;
    return m_arrRowItems[nColumn];
}

CQelPGridItem* CQelPGridRow::CreateItem(int nRow, int nColumn) {
    return m_pWndList != NULL ? m_pWndList->CreateItem(nRow, nColumn) : NULL;
}

BOOL CQelPGridRow::CanReplaceItem(int nColumn, CQelPGridItem* pNewItem) {
    if (pNewItem == NULL || m_pWndList == NULL) return FALSE;
    const CQelPGridItem* pOld = GetItem(nColumn);
    if (pOld != NULL && pOld->IsReadOnly()) return FALSE;
    return m_pWndList->CanReplaceItem(m_nIdRow, nColumn, pNewItem->GetRuntimeClass());
}

BOOL CQelPGridRow::ReplaceItem(int nColumn, CQelPGridItem* pNewItem, BOOL bRedraw, BOOL bRepos) {
    CQelPGridItem* pOld = GetItem(nColumn);
    if (pOld == NULL || pNewItem == NULL) return FALSE;
    pNewItem->SetOwnerRow(this);
    pNewItem->m_nIdColumn = nColumn;
    pNewItem->m_Rect = pOld->m_Rect;
    pNewItem->m_bSelected = pOld->m_bSelected;
    m_arrRowItems[nColumn] = pNewItem;

    // The grid's pointers to the old item follow it to the new one.
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid != NULL) {
        for (CQelPGridItem** ppItem : {&pGrid->m_pSelItem, &pGrid->m_pLastSelItem, &pGrid->m_pSetSelItem,
                                       &pGrid->m_pAccItem, &pGrid->m_ItemInfo.pItem})
            if (*ppItem == pOld) *ppItem = pNewItem;
        pGrid->m_nRowCounter = m_nIdRow;
    }
    delete pOld;

    if (bRepos && pGrid != NULL) {
        int y = m_Rect.top;
        Reposition(y);
    }
    if (bRedraw) pNewItem->Redraw();
    return TRUE;
}

void CQelPGridRow::OnItemChanged(CQelPGridItem* pItem, int nRow, int nColumn) {
    if (m_pWndList != NULL) m_pWndList->OnItemChanged(pItem, nRow, nColumn);
}

CString CQelPGridRow::GetRowText() {
    if (m_arrRowItems.GetSize() == 0 || !HasValueField()) return GridRowNoItemsText;
    const WCHAR cSeparator = m_pWndList != NULL ? m_pWndList->GetListDelimiter() : L',';
    CString strText;
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        if (i > 0) {
            strText += cSeparator;
            strText += L' ';
        }
        strText += m_arrRowItems[i]->FormatItem();
    }
    return strText;
}

CString CQelPGridRow::GetName() {
    CString strCaption;
    if (IsAutoGroup() && m_pWndList != NULL && m_pWndList->GetGroupRowValueText(this, strCaption)) return strCaption;
    return m_bGroup ? CString(GridRowGroupName) : CString();
}

// ---- State ---------------------------------------------------------------------------------

BOOL CQelPGridRow::IsFilteredOut() { return m_pWndList != NULL && m_pWndList->IsRowFilteredOut(this); }

BOOL CQelPGridRow::IsShownAfterFilter() { return AreParentsExpanded() && !IsFilteredOut(); }

BOOL CQelPGridRow::HasCheckBox() const { return m_pWndList != NULL && m_pWndList->HasRowCheckBoxes(); }

BOOL CQelPGridRow::HasExpandButton() const {
    return m_pWndList != NULL && m_bGroup && m_pWndList->IsExpandBoxShown() && !m_lstSubItems.IsEmpty();
}

BOOL CQelPGridRow::IsSelected() const { return m_bSelected || (m_pWndList != NULL && m_pWndList->GetCurSel() == this); }

void CQelPGridRow::SetCheck(int nCheck) {
    if (HasCheckBox()) m_nCheck = nCheck;
}

void CQelPGridRow::ToggleCheck() {
    if (HasCheckBox()) m_nCheck = !m_nCheck;
}

void CQelPGridRow::SetLinesNumber(int nLines) {
    nLines = std::max(1, nLines);
    if (nLines == m_nLines) return;
    if (m_bExtraLinesCounted) {
        m_pWndList->m_nExtraLinesTotal -= ExtraLines();
        m_bExtraLinesCounted = FALSE;
    }
    if (m_pParent != NULL && (m_nLines > 1) != (nLines > 1)) m_pParent->m_nMultiLineChildren += nLines > 1 ? 1 : -1;
    m_nLines = nLines;
    UpdateExtraLinesShare();
}

// ---- Tree ----------------------------------------------------------------------------------

int CQelPGridRow::GetHierarchyLevel() const {
    int nLevel = 0;
    for (const CQelPGridRow* p = m_pParent; p != NULL; p = p->m_pParent) nLevel++;
    return nLevel;
}

BOOL CQelPGridRow::AreParentsExpanded() const {
    for (const CQelPGridRow* p = m_pParent; p != NULL; p = p->m_pParent)
        if (!p->m_bExpanded) return FALSE;
    return TRUE;
}

void CQelPGridRow::UpdateExtraLinesShare() {
    const BOOL bCounted = m_pWndList != NULL && ExtraLines() > 0 && AreParentsExpanded();
    if (bCounted == m_bExtraLinesCounted) return;
    m_pWndList->m_nExtraLinesTotal += bCounted ? ExtraLines() : -ExtraLines();
    m_bExtraLinesCounted = bCounted;
}

void CQelPGridRow::UpdateExtraLinesShareTree() {
    UpdateExtraLinesShare();
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;)
        m_lstSubItems.GetNext(pos)->UpdateExtraLinesShareTree();
}

void CQelPGridRow::SetOwner(CQelPGridCtrl* pWndList) {
    if (m_pWndList != pWndList) {
        if (m_bExtraLinesCounted) {
            m_pWndList->m_nExtraLinesTotal -= ExtraLines();
            m_bExtraLinesCounted = FALSE;
        }
        m_pWndList = pWndList;
        UpdateExtraLinesShare();
    }
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;) m_lstSubItems.GetNext(pos)->SetOwner(pWndList);
}

void CQelPGridRow::SetParent(CQelPGridRow* pParent) {
    if (pParent == m_pParent) return;
    if (m_pParent != NULL) {
        if (m_nLines > 1) m_pParent->m_nMultiLineChildren--;
        POSITION pos = m_pParent->m_lstSubItems.Find(this);
        if (pos != NULL) m_pParent->m_lstSubItems.RemoveAt(pos);
    }
    m_pParent = pParent;
    if (pParent != NULL && m_nLines > 1) pParent->m_nMultiLineChildren++;
    UpdateExtraLinesShareTree();
}

POSITION CQelPGridRow::FindLastDescendantPos() const {
    CList<CQelPGridRow*, CQelPGridRow*>& lst = m_pWndList->m_lstItems;
    POSITION posLast = lst.Find(const_cast<CQelPGridRow*>(this));
    if (posLast == NULL || m_lstSubItems.IsEmpty()) return posLast;
    // Rows inserted between may separate the descendants: the whole rest of
    // the list is searched.
    POSITION pos = posLast;
    lst.GetNext(pos);
    while (pos != NULL) {
        const POSITION posThis = pos;
        const CQelPGridRow* pRow = lst.GetNext(pos);
        for (const CQelPGridRow* p = pRow->m_pParent; p != NULL; p = p->m_pParent) {
            if (p != this) continue;
            posLast = posThis;
            break;
        }
    }
    return posLast;
}

BOOL CQelPGridRow::AddSubItem(CQelPGridRow* pRow, BOOL bRedraw) {
    if (!m_bGroup || pRow == NULL || pRow == this || pRow->IsParentOf(this)) return FALSE;
    CQelPGridCtrl* pGrid = m_pWndList;
    // A row that is already in the grid's list keeps its place there.
    if (pGrid != NULL && pGrid->m_lstItems.Find(pRow) != NULL) return FALSE;

    pRow->SetParent(this);
    if (pGrid != NULL) {
        POSITION posLast = FindLastDescendantPos();
        if (posLast != NULL)
            pGrid->m_lstItems.InsertAfter(posLast, pRow);
        else
            pGrid->m_lstItems.AddTail(pRow);
        pGrid->InsertSubRowsAfter(pRow);
    }
    m_lstSubItems.AddTail(pRow);
    pRow->SetOwner(pGrid);
    if (pGrid != NULL) pGrid->OnRowsChanged(bRedraw);
    return TRUE;
}

CQelPGridRow* CQelPGridRow::GetSubItem(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_lstSubItems.GetCount()) return NULL;
    return m_lstSubItems.GetAt(m_lstSubItems.FindIndex(nIndex));
}

int CQelPGridRow::GetSubItemsCount(BOOL bRecursive) const {
    int nCount = (int)m_lstSubItems.GetCount();
    if (bRecursive)
        for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;)
            nCount += m_lstSubItems.GetNext(pos)->GetSubItemsCount(TRUE);
    return nCount;
}

CQelPGridRow* CQelPGridRow::FindSubRow(int nRowId) const {
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pChild = m_lstSubItems.GetNext(pos);
        if (pChild->m_nIdRow == nRowId) return pChild;
        CQelPGridRow* pFound = pChild->FindSubRow(nRowId);
        if (pFound != NULL) return pFound;
    }
    return NULL;
}

BOOL CQelPGridRow::IsParentOf(const CQelPGridRow* pRow) const {
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;) {
        const CQelPGridRow* pChild = m_lstSubItems.GetNext(pos);
        if (pChild == pRow || pChild->IsParentOf(pRow)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPGridRow::HasNextSibling() const {
    if (m_pWndList == NULL) return FALSE;
    const CQelPGridRow* pNext = m_pWndList->GetRow(m_nIdRow + GetSubItemsCount(TRUE) + 1);
    return pNext != NULL && pNext->m_pParent == m_pParent;
}

BOOL CQelPGridRow::Expand(BOOL bExpand) {
    if (m_bExpanded == bExpand || m_lstSubItems.IsEmpty()) return FALSE;
    OnExpand(bExpand);
    m_bExpanded = bExpand;
    // Every descendant that is now shown or hidden brings or takes its extra lines.
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;)
        m_lstSubItems.GetNext(pos)->UpdateExtraLinesShareTree();

    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) {
        // The rows are laid out again in place: the row list has not changed.
        const BOOL bRowsChanged = pGrid->m_bRebuildTerminalItems;
        pGrid->m_bRebuildTerminalItems = FALSE;
        pGrid->AdjustLayout();
        if (!pGrid->m_bVirtualMode && (pGrid->HasVariableRowHeights() || m_nLines > 1)) pGrid->AdjustLayout();
        pGrid->m_bRebuildTerminalItems = bRowsChanged;
        CRect rectRedraw = pGrid->GetListArea();
        rectRedraw.top = std::max(rectRedraw.top, m_Rect.top);
        pGrid->RedrawWindow(rectRedraw, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return TRUE;
}

// ---- Layout ----------------------------------------------------------------------------------

void CQelPGridRow::Reposition(int& y) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    if (pGrid->IsPrinting()) {
        RepositionForPrint(y);
        return;
    }
    m_nIdRow = pGrid->m_nRowCounter++;

    const CRect rectOld = m_Rect;
    std::vector<CRect> arrItemRectsOld((size_t)m_arrRowItems.GetSize());
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        arrItemRectsOld[(size_t)i] = m_arrRowItems[i]->m_Rect;
        m_arrRowItems[i]->m_Rect.SetRectEmpty();
        m_arrRowItems[i]->m_rectButton.SetRectEmpty();
    }
    if (!IsShownAfterFilter()) {
        m_Rect.SetRectEmpty();
        OnPosSizeChanged(rectOld);
        return;
    }

    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const CRect& rectList = pGrid->GetListArea();
    const int nHeight = m_bGroup ? pGrid->GetLargeRowHeight() : m_nLines * pGrid->GetRowHeight();
    const int nIndent = GetHierarchyLevel() * pGrid->GetLevelIndent();
    m_Rect.SetRect(rectList.left - pGrid->GetHorzScrollPos(), y, 0, y + nHeight);
    m_Rect.right = m_Rect.left + columns.GetTotalWidth();

    int nTreeColumn = pGrid->GetTreeColumn();
    if (nTreeColumn == -1) nTreeColumn = columns.GetFirstVisibleColumn();
    // The first frozen columns keep their place whatever the horizontal scroll.
    int xScrolled = m_Rect.left;
    int xFrozen = rectList.left;
    int nPos = 0;
    for (int nCursor = 0; nCursor != columns.GetEndPos();) {
        const int nColumn = columns.GetNextColumn(nCursor);
        if (nColumn < 0) break;
        if (nColumn >= m_arrRowItems.GetSize()) continue;
        int nWidth = columns.GetColumnWidth(nColumn);
        int nOffset = 0;
        if (nColumn == nTreeColumn) {
            nWidth += pGrid->GetGroupsIndent() + pGrid->GetRowIndent();
            nOffset = pGrid->GetRowIndent() + nIndent;
            if (pGrid->HasRowCheckBoxes()) nOffset += pGrid->GetButtonWidth();
        }
        const int xStart = (nPos < columns.GetFrozenColumns() ? xFrozen : xScrolled) + 1;
        CQelPGridItem* pItem = m_arrRowItems[nColumn];
        if (nWidth > 0)
            pItem->m_Rect.SetRect(xStart + nOffset, m_Rect.top, std::min(xStart + nWidth - 1, (int)m_Rect.right),
                                  m_Rect.bottom);
        if (pItem->GetMergedRange() != NULL)
            pItem->OnMergedPosChanged();
        else
            pItem->OnPosSizeChanged(arrItemRectsOld[(size_t)nColumn]);
        xScrolled += nWidth;
        xFrozen += nWidth;
        nPos++;
    }
    y += nHeight;
    OnPosSizeChanged(rectOld);
}

void CQelPGridRow::Shift(int dx, int dy) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const BOOL bFrozen = columns.GetFrozenColumns() > 0;
    const BOOL bWindow = pGrid->GetSafeHwnd() != NULL;

    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        CQelPGridItem* pItem = m_arrRowItems[i];
        if (pItem->m_Rect.IsRectEmpty()) continue;
        if (bFrozen && dy == 0 && columns.IsColumnFrozen(pItem->m_nIdColumn)) {
            CRect rect = pItem->m_Rect;
            rect.right += 2;
            if (bWindow) pGrid->InvalidateRect(rect);
            continue;
        }
        const CRect rectOld = pItem->m_Rect;
        pItem->m_Rect.OffsetRect(dx, dy);
        if (!pItem->m_rectButton.IsRectEmpty()) pItem->m_rectButton.OffsetRect(dx, dy);
        if (pItem->GetMergedRange() != NULL)
            pItem->OnMergedPosChanged();
        else
            pItem->OnPosSizeChanged(rectOld);
    }
    if (m_bGroup && bFrozen && dy == 0 && bWindow && !m_Rect.IsRectEmpty()) {
        const CRect rectFrozen(m_Rect.left, m_Rect.top, pGrid->GetListArea().left + columns.GetFrozenWidth(),
                               m_Rect.bottom);
        pGrid->InvalidateRect(rectFrozen);
    }
    if (!m_Rect.IsRectEmpty()) {
        const CRect rectOld = m_Rect;
        m_Rect.OffsetRect(dx, dy);
        OnPosSizeChanged(rectOld);
    }
}

void CQelPGridRow::Redraw() {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return;
    pGrid->InvalidateRect(m_Rect);
    // A block that starts in another row reaches into this one: its main
    // item draws it over the whole block, so the whole block is redrawn.
    for (int i = 0; i < GetItemCount(); i++) {
        CQelPGridItem* pItem = m_arrRowItems[i];
        CQelPGridRange block;
        if (pItem == NULL || !pItem->GetMergedRangeBounds(block) || block.m_nTop == GetRowId()) continue;
        const CRect rectBlock = pItem->GetMergedRect();
        if (!rectBlock.IsRectEmpty()) pGrid->InvalidateRect(rectBlock);
    }
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != NULL;)
        pGrid->InvalidateRect(m_lstSubItems.GetNext(pos)->m_Rect);
    if (!pGrid->m_bNoUpdateWindow) pGrid->UpdateWindow();
}

void CQelPGridRow::RedrawButtons() {
    CQelPGridCtrl* pGrid = m_pWndList;
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        CQelPGridItem* pItem = m_arrRowItems[i];
        if (pItem->GetRect().IsRectEmpty() || !pItem->HasButton()) continue;
        pItem->AdjustButtonRect();
        if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) pGrid->InvalidateRect(pItem->GetButtonRect());
    }
}
