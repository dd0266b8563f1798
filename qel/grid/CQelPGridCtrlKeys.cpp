// The grid's keys: moving and extending the selection with the arrow, page,
// Home and End keys and Tab; expanding and collapsing group rows; starting
// an edit with F2, F4, Alt+Down, Alt+Right or a typed character; a row's
// check box by Space; and, while an item is edited, the keys that end or
// cancel the edit and the clipboard keys of its edit control. The
// pre-translation routes mouse and key messages to the tooltips and to the
// in-place editor before the grid's own handlers see them.
#include <afxwin.h>

#include <algorithm>

#include "CQelPEdit.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

namespace {

// Selection modes of the keys.
const DWORD KeyMoveMode = GRID_SEL_BY_KEY | GRID_SEL_NEW;
const DWORD KeyExtendMode = GRID_SEL_BY_KEY | GRID_SEL_EXTEND;

// Begin-edit reasons of the keys.
const DWORD KeyEditByF2 = 0x400;
const DWORD KeyEditByF4 = 0x800;
const DWORD KeyEditByAltDown = 0x40200;
const DWORD KeyEditByAltRight = 0x40080;
const DWORD KeyEditByChar = 0x20000;
// The selection flags of an F4 edit are those of this reason.
const DWORD KeyEditF4Selection = 0x40800;
// The edit text selected as after a closed list.
const DWORD KeyEditListClosed = 0x80000;

// End-edit reasons of the keys.
const DWORD KeyEndByEnter = 0x11;
const DWORD KeyEndByTab = 0x21;
const DWORD KeyEndByEscape = 0x402;
const DWORD KeyEndByLeft = 0x41;
const DWORD KeyEndByRight = 0x81;
const DWORD KeyEndByUp = 0x101;
const DWORD KeyEndByDown = 0x201;
const DWORD KeyEndByHome = 0x4001;
const DWORD KeyEndByEnd = 0x8001;
// A click outside the editor ends the edit.
const DWORD KeyEndByOutsideClick = 0x20004;

// GoToNextItem flags.
const DWORD NextItemUp = 0x001;
const DWORD NextItemDown = 0x002;
const DWORD NextItemLeft = 0x004;
const DWORD NextItemRight = 0x008;
const DWORD NextItemLeftWrap = 0x010;
const DWORD NextItemRightWrap = 0x020;
const DWORD NextItemFirstColumn = 0x040;
const DWORD NextItemLastColumn = 0x080;
const DWORD NextItemRowUp = 0x100;
const DWORD NextItemRowDown = 0x200;
const DWORD NextItemHome = 0x400;
const DWORD NextItemEnd = 0x800;
const DWORD NextItemWithoutItem = 0xF03;

// The edit browse mode whose popup keeps the edit open on an outside click.
const int KeyEditPopupBrowseMode = 6;

// The item has a drop-down list that is open now.
BOOL IsItemListDropped(const CQelPGridItem* pItem) {
    CWnd* pCombo = pItem != NULL ? pItem->GetComboWnd() : NULL;
    return pCombo != NULL && pCombo->GetSafeHwnd() != NULL && pCombo->SendMessage(CB_GETDROPPEDSTATE) != 0;
}

// Presses the item's button from the keyboard (no point).
void PressItemButton(CQelPGridItem* pItem) {
    if (pItem != NULL && pItem->HasButton()) pItem->DoClickButton(CPoint(-1, -1));
}

BOOL IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSEHWHEEL; }

BOOL IsButtonMessage(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return TRUE;
    default: return FALSE;
    }
}

BOOL IsNonClientButtonMessage(UINT message) {
    switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP: return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL(WINAPI* CQelPGridCtrl::s_pfnMessageBeep)(UINT uType) = ::MessageBeep;

// ---- Key queries ----------------------------------------------------------------------------------

BOOL CQelPGridCtrl::IsToggleKey(UINT nChar) const {
    const BOOL bShift = IsShiftPressed();
    const BOOL bCtrl = IsCtrlPressed();
    return (nChar == VK_SPACE && (bShift || bCtrl)) || (nChar == 0x29 && bCtrl);
}

BOOL CQelPGridCtrl::CanBeginEditByChar(UINT nChar) const {
    return !IsToggleKey(nChar) && nChar != VK_ESCAPE && nChar != VK_TAB;
}

BOOL CQelPGridCtrl::IsEditEndKey(UINT nKey) const {
    if (nKey == VK_RETURN) return !IsKeyDownNow(VK_SHIFT) && !IsKeyDownNow(VK_CONTROL);
    return nKey == VK_ESCAPE || nKey == VK_F4;
}

DWORD CQelPGridCtrl::GetEditSelectionFlags(CQelPGridItem*, DWORD dwReason) const {
    if ((dwReason & 0x10) != 0 || (dwReason & KeyEditListClosed) != 0) return 4;
    return 0;
}

void CQelPGridCtrl::SetEditSelection(DWORD dwFlags) {
    CQelPGridItem* pItem = GetCurSelItem();
    CWnd* pEditor = pItem != NULL ? pItem->GetInPlaceWnd() : NULL;
    if (pEditor == NULL || pEditor->GetSafeHwnd() == NULL || !pEditor->IsKindOf(RUNTIME_CLASS(CEdit))) return;
    if (dwFlags == 4 || dwFlags == 1) {
        pEditor->SendMessage(EM_SETSEL, 0, dwFlags == 4 ? -1 : 0);
    } else if (dwFlags == 2) {
        const int nLength = pEditor->GetWindowTextLength();
        pEditor->SendMessage(EM_SETSEL, nLength, nLength);
    }
}

DWORD CQelPGridCtrl::GetSelectModeFromReason(CQelPGridItem*, DWORD dwReason) const {
    if ((dwReason & 0x20) != 0) return (dwReason & 0x1000) != 0 ? 0x011 : 0x022;
    if ((dwReason & 0x80) != 0) return NextItemRight;
    if ((dwReason & 0x40) != 0) return NextItemLeft;
    if ((dwReason & 0x100) != 0) return NextItemUp;
    if ((dwReason & 0x200) != 0) return NextItemDown;
    if ((dwReason & 0x4000) != 0) return NextItemHome;
    if ((dwReason & 0x8000) != 0) return NextItemEnd;
    return 0;
}

// ---- Moves --------------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::IsExtending() const { return IsShiftPressed() && !m_bSingleSel; }

// Only GoToNextItem sets the two ignore flags, around the keys it sends.
BOOL CQelPGridCtrl::IsWalkingItems() const { return m_bIgnoreShiftBtn && m_bIgnoreCtrlBtn; }

CQelPGridCtrl::MoveBase CQelPGridCtrl::GetMoveBase(BOOL bExtending) {
    MoveBase base;
    base.id = bExtending ? m_idLastSel : m_idActive;
    if (m_bVirtualMode) {
        base.pRow = base.id.m_nRow >= 0 ? GetVirtualRow(base.id.m_nRow) : NULL;
        base.pItem = base.pRow != NULL && base.id.m_nColumn >= 0 ? base.pRow->GetItem(base.id.m_nColumn) : NULL;
    } else {
        base.pRow = bExtending ? m_pLastSelRow : m_pSelRow;
        base.pItem = bExtending ? m_pLastSelItem : m_pSelItem;
    }
    return base;
}

CQelPGridRow* CQelPGridCtrl::ProbeRowAt(CPoint point, CQelPGridCellId& id, CQelPGridItem*& pItem) {
    if (m_bVirtualMode) return HitTest(point, id, pItem, NULL, TRUE);
    id.SetNull();
    pItem = NULL;
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        const CRect& rect = pRow->GetRect();
        if (rect.IsRectEmpty() || point.y < rect.top || point.y >= rect.bottom) continue;
        int nColumn = -1;
        int nArea = 1;
        if (pRow->HitTest(point, nColumn, pItem, nArea) == NULL) continue;
        id = CQelPGridCellId(pRow->GetRowId(), nColumn);
        return pRow;
    }
    return NULL;
}

CRect CQelPGridCtrl::RowRectOf(CQelPGridRow* pRow, int nRowId) const {
    if (m_bVirtualMode && nRowId >= 0) return GetVirtualRowRect(nRowId);
    return pRow != NULL ? pRow->GetRect() : CRect(0, 0, 0, 0);
}

CRect CQelPGridCtrl::MoveEdgesOf(const CQelPGridItem* pItem, const CRect& rectDefault) {
    if (pItem == NULL || pItem->GetMergedRange() == NULL) return rectDefault;
    CRect rectBlock = pItem->GetMergedRect();
    rectBlock.NormalizeRect();
    return rectBlock.IsRectEmpty() ? rectDefault : rectBlock;
}

void CQelPGridCtrl::MoveHorizontally(BOOL bRight) {
    const BOOL bExtending = IsExtending();
    const MoveBase base = GetMoveBase(bExtending);
    CQelPGridCellId idTarget;
    BOOL bHasTarget = FALSE;
    CQelPGridItem* pHint = NULL;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();

    if (base.pRow != NULL && base.pItem == NULL && bRight) {
        idTarget = CQelPGridCellId(base.id.m_nRow, columns.GetFirstVisibleColumn());
        bHasTarget = TRUE;
    } else if (base.pItem != NULL) {
        if (m_bVirtualMode) {
            // A block is left from its outer column on the side of the move.
            int nPos = columns.GetColumnPos(base.pItem->GetColumnId());
            CQelPGridRange block;
            if (base.pItem->GetMergedRangeBounds(block)) {
                const int nLeftPos = columns.GetColumnPos(block.m_nLeft);
                const int nRightPos = columns.GetColumnPos(block.m_nRight);
                if (nLeftPos >= 0 && nRightPos >= 0)
                    nPos = bRight ? std::max(nLeftPos, nRightPos) : std::min(nLeftPos, nRightPos);
            }
            const int nTargetPos = bRight ? nPos + 1 : nPos - 1;
            if (nPos >= 0 && nTargetPos >= 0 && nTargetPos < columns.GetColumnCount(TRUE)) {
                idTarget = CQelPGridCellId(base.id.m_nRow, columns.GetColumnAtPos(nTargetPos));
                bHasTarget = TRUE;
            }
        } else {
            const CRect rectItem = base.pItem->GetRect();
            const CRect rectEdges = MoveEdgesOf(base.pItem, rectItem);
            const CPoint point(bRight ? rectEdges.right + 2 : rectEdges.left - 2, rectItem.bottom - 1);
            int nColumn = -1;
            int nArea = 1;
            CQelPGridItem* pHit = NULL;
            if (base.pRow->HitTest(point, nColumn, pHit, nArea) != NULL) {
                idTarget = CQelPGridCellId(base.pRow->GetRowId(), nColumn);
                pHint = pHit;
                bHasTarget = TRUE;
            }
        }
    }

    if (!bRight) {
        if (!bHasTarget || base.pRow == NULL) {
            ScrollHorz(SB_LEFT, 0);
            return;
        }
        if (idTarget.m_nColumn < 0) {
            // A walk of GoToNextItem (Tab) stays on the items: it wraps to the
            // row before instead of taking the whole row.
            if (m_nHorzScrollOffset > 0)
                ScrollHorz(SB_LEFT, 0);
            else if (!bExtending && !IsWalkingItems())
                SelectByKey(CQelPGridCellId(idTarget.m_nRow, -1), KeyMoveMode, NULL, FALSE);
            return;
        }
    } else if (!bHasTarget || base.pRow == NULL || idTarget.m_nColumn < 0) {
        ScrollHorz(SB_RIGHT, 0);
        return;
    }
    SelectByKey(idTarget, bExtending ? KeyExtendMode : KeyMoveMode, pHint, FALSE);
    EnsureVisible(base.pRow, FALSE);
}

BOOL CQelPGridCtrl::SelectByKey(const CQelPGridCellId& id, DWORD dwMode, CQelPGridItem* pHint, BOOL bDefer) {
    m_pSetSelItem = m_bVirtualMode ? NULL : pHint;
    if (bDefer) m_bNoUpdateWindow = TRUE;
    const BOOL bResult = SetCurSel(id, dwMode, TRUE);
    if (bDefer) m_bNoUpdateWindow = FALSE;
    m_pSetSelItem = NULL;
    return bResult;
}

void CQelPGridCtrl::MoveVertically(BOOL bDown) {
    const BOOL bExtending = IsExtending();
    MoveBase base = GetMoveBase(bExtending);
    if (base.pRow == NULL) return;
    const int nColumn = base.id.m_nColumn;
    {
        const CRect rectRow = RowRectOf(base.pRow, base.id.m_nRow);
        if (rectRow.top < m_rectList.top - m_nRowHeight || rectRow.top > m_rectList.bottom + m_nRowHeight)
            EnsureVisible(base.pRow, TRUE);
    }
    int nStep = m_nRowHeight;
    BOOL bSkipped = FALSE;
    for (int nGuard = 0; nGuard <= GetLastRowId() + 2; nGuard++) {
        // A block is left from its top or bottom edge.
        CRect rectRow = RowRectOf(base.pRow, base.id.m_nRow);
        CRect rectEdges = MoveEdgesOf(base.pItem, rectRow);
        CPoint point(rectRow.right - 1, bDown ? rectEdges.bottom + 2 : rectEdges.top - 2);
        if (bSkipped) {
            if (!bDown && m_nVertScrollOffset > 0 && point.y < m_rectList.top && point.y >= m_rectList.top - nStep) {
                ScrollVert(SB_LINEUP, 0);
                rectRow = RowRectOf(base.pRow, base.id.m_nRow);
                rectEdges = MoveEdgesOf(base.pItem, rectRow);
                point = CPoint(rectRow.right - 1, rectEdges.top - 2);
            } else if (bDown && m_nVertScrollOffset < m_nVertScrollTotal - m_nVertScrollPage &&
                       point.y > m_rectList.bottom && point.y <= m_rectList.bottom + nStep) {
                ScrollVert(SB_LINEDOWN, 0);
                rectRow = RowRectOf(base.pRow, base.id.m_nRow);
                rectEdges = MoveEdgesOf(base.pItem, rectRow);
                point = CPoint(rectRow.right - 1, rectEdges.bottom + 2);
            }
        }
        CQelPGridCellId idHit;
        CQelPGridItem* pHit = NULL;
        CQelPGridRow* pHitRow = ProbeRowAt(point, idHit, pHit);
        if (pHitRow == NULL) {
            if (!bDown) ScrollVert(SB_TOP, 0);
            return;
        }
        if (!pHitRow->CanSelect()) {
            base.pRow = pHitRow;
            base.id = CQelPGridCellId(idHit.m_nRow, nColumn);
            base.pItem = nColumn >= 0 ? pHitRow->GetItem(nColumn) : NULL;
            nStep += m_nRowHeight;
            bSkipped = TRUE;
            continue;
        }
        const CQelPGridCellId idTarget(idHit.m_nRow, nColumn);
        if (!idTarget.IsValid()) return;
        SelectByKey(idTarget, bExtending ? KeyExtendMode : KeyMoveMode, NULL, TRUE);
        EnsureVisible(pHitRow, FALSE);
        return;
    }
}

void CQelPGridCtrl::MoveByPage(BOOL bDown) {
    if (m_nVertScrollPage == 0) return;
    const BOOL bExtending = IsExtending();
    const MoveBase base = GetMoveBase(bExtending);
    if (base.pRow == NULL) return;
    const CRect rectRow = RowRectOf(base.pRow, base.id.m_nRow);
    const int nPage = m_rectList.Height();
    const CPoint point(rectRow.right - 1, bDown ? std::max(rectRow.top - m_nRowHeight + nPage, rectRow.bottom + 1)
                                                : std::min(rectRow.top - 1, rectRow.bottom + m_nRowHeight - nPage));
    CQelPGridCellId idHit;
    CQelPGridItem* pHit = NULL;
    int nTargetRow = -1;
    if (ProbeRowAt(point, idHit, pHit) != NULL) {
        nTargetRow = idHit.m_nRow;
    } else {
        const int nPerPage = std::max(1, RowsWithBottomInList());
        const int nLast = GetLastRowId();
        nTargetRow = bDown ? std::min(nLast, CountShownRowsFrom(base.id.m_nRow, nPerPage, TRUE))
                           : std::max(0, CountShownRowsFrom(base.id.m_nRow, nPerPage, FALSE));
    }
    const CQelPGridCellId idTarget(nTargetRow, base.id.m_nColumn);
    if (!idTarget.IsValid()) return;
    SetCurSel(idTarget, bExtending ? KeyExtendMode : KeyMoveMode, TRUE);

    CQelPGridRow* pNew = bExtending ? GetRowOfId(m_idLastSel.m_nRow) : GetRowOfId(m_idActive.m_nRow);
    if (pNew != NULL) {
        EnsureVisible(pNew, FALSE);
        if (!pNew->CanSelect()) SendMessage(WM_KEYDOWN, bDown ? VK_UP : VK_DOWN);
    } else {
        ScrollVert(bDown ? SB_BOTTOM : SB_TOP, 0);
    }
}

CQelPGridRow* CQelPGridCtrl::GetRowOfId(int nRowId) {
    if (nRowId < 0) return NULL;
    return m_bVirtualMode ? GetVirtualRow(nRowId) : GetRow(nRowId);
}

int CQelPGridCtrl::RowsWithBottomInList() {
    if (m_bVirtualMode) return m_nRowHeight > 0 ? m_rectList.Height() / m_nRowHeight : 0;
    int nCount = 0;
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    POSITION pos = m_nFirstVisibleItem >= 0 ? lst.FindIndex(m_nFirstVisibleItem) : lst.GetHeadPosition();
    while (pos != NULL) {
        const CRect& rect = lst.GetNext(pos)->GetRect();
        if (rect.IsRectEmpty()) continue;
        if (rect.bottom > m_rectList.bottom) break;
        if (rect.bottom >= m_rectList.top) nCount++;
    }
    return nCount;
}

int CQelPGridCtrl::CountShownRowsFrom(int nRowId, int nCount, BOOL bForward) {
    if (m_bVirtualMode) return bForward ? nRowId + nCount - 1 : nRowId - nCount + 1;
    // Row ids are places in the placement list; rows without a place on screen do not count.
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    POSITION pos = nRowId >= 0 ? lst.FindIndex(nRowId) : NULL;
    int nReached = nRowId;
    int nCounted = 0;
    while (pos != NULL && nCounted < nCount) {
        CQelPGridRow* pRow = bForward ? lst.GetNext(pos) : lst.GetPrev(pos);
        if (pRow->GetRect().IsRectEmpty()) continue;
        nReached = pRow->GetRowId();
        nCounted++;
    }
    return nReached;
}

void CQelPGridCtrl::JumpToEnd(BOOL bEnd) {
    const BOOL bExtending = IsExtending();
    int nColumn = 0;
    if (bExtending && m_idLastSel.IsValid())
        nColumn = m_idLastSel.m_nColumn;
    else if (m_idActive.IsValid())
        nColumn = m_idActive.m_nColumn;
    int nRow = bEnd ? GetLastRowId() : 0;
    // A row hidden by the filter gives way to the nearest shown one inward.
    if (!m_bVirtualMode) {
        const int nLast = GetLastRowId();
        while (nRow >= 0 && nRow <= nLast) {
            CQelPGridRow* pRow = GetRow(nRow);
            if (pRow == NULL || !IsRowFilteredOut(pRow)) break;
            nRow += bEnd ? -1 : 1;
        }
    }
    SetCurSel(CQelPGridCellId(nRow, nColumn), bExtending ? KeyExtendMode : KeyMoveMode, TRUE);
    ScrollVert(bEnd ? SB_BOTTOM : SB_TOP, 0);
    CQelPGridRow* pActive = GetRowOfId(m_idActive.m_nRow);
    if (pActive != NULL && !pActive->CanSelect()) SendMessage(WM_KEYDOWN, bEnd ? VK_UP : VK_DOWN);
}

BOOL CQelPGridCtrl::GoToNextItem(DWORD dwFlags) {
    const CQelPGridCellId idStart = m_idActive;
    if (GetCurSelItem() == NULL) {
        dwFlags &= NextItemWithoutItem;
        if (dwFlags == 0) return FALSE;
    }
    m_bIgnoreShiftBtn = TRUE;
    m_bIgnoreCtrlBtn = TRUE;
    if ((dwFlags & (NextItemLeft | NextItemLeftWrap)) != 0)
        SendMessage(WM_KEYDOWN, VK_LEFT);
    else if ((dwFlags & (NextItemRight | NextItemRightWrap)) != 0)
        SendMessage(WM_KEYDOWN, VK_RIGHT);
    else if ((dwFlags & (NextItemUp | NextItemRowUp)) != 0)
        SendMessage(WM_KEYDOWN, VK_UP);
    else if ((dwFlags & (NextItemDown | NextItemRowDown)) != 0)
        SendMessage(WM_KEYDOWN, VK_DOWN);

    // A wrap goes to the row the Up or Down bit names; without either bit
    // there is no row to wrap to.
    const UINT nWrapKey = (dwFlags & NextItemUp) != 0 ? VK_UP : (dwFlags & NextItemDown) != 0 ? VK_DOWN : 0;
    if (m_idActive == idStart && nWrapKey != 0) {
        if ((dwFlags & NextItemLeftWrap) != 0) {
            const CQelPGridCellId idBefore = m_idActive;
            SendMessage(WM_KEYDOWN, nWrapKey);
            if (m_idActive != idBefore) dwFlags |= NextItemLastColumn;
        } else if ((dwFlags & NextItemRightWrap) != 0) {
            const CQelPGridCellId idBefore = m_idActive;
            SendMessage(WM_KEYDOWN, nWrapKey);
            if (m_idActive != idBefore) dwFlags |= NextItemFirstColumn;
        }
    }

    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    if ((dwFlags & NextItemFirstColumn) != 0)
        SetCurSel(CQelPGridCellId(m_idActive.m_nRow, columns.GetFirstVisibleColumn()), KeyMoveMode, TRUE);
    else if ((dwFlags & NextItemLastColumn) != 0)
        SetCurSel(CQelPGridCellId(m_idActive.m_nRow, columns.GetLastVisibleColumn()), KeyMoveMode, TRUE);
    else if ((dwFlags & NextItemHome) != 0)
        SendMessage(WM_KEYDOWN, VK_HOME);
    else if ((dwFlags & NextItemEnd) != 0)
        SendMessage(WM_KEYDOWN, VK_END);

    m_bIgnoreShiftBtn = FALSE;
    m_bIgnoreCtrlBtn = FALSE;
    return m_idActive != idStart;
}

// ---- Key handlers -----------------------------------------------------------------------------------

BOOL CQelPGridCtrl::StartEditByKey(CQelPGridRow* pRow, DWORD dwReason) {
    SetBeginEditReason(dwReason);
    return EditItem(pRow);
}

void CQelPGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_ESCAPE) {
        if (IsHeaderDragging()) StopHeaderDrag(-1, -1, FALSE);
        if (m_bTracking) CancelColumnResize();
    }
    if (IsHeaderDragging() || m_bTracking || m_bMouseSelecting || (m_lstItems.IsEmpty() && !m_bVirtualMode)) {
        Default();
        return;
    }

    CQelPGridRow* pRow = GetCurSel();
    if (m_bVirtualMode && pRow == NULL && m_idActive.m_nRow >= 0) pRow = GetVirtualRow(m_idActive.m_nRow);
    const BOOL bShift = IsShiftPressed();
    const BOOL bCtrl = IsCtrlPressed();

    // Without an active row (nothing selected, or a whole column) the
    // vertical keys start at the first item.
    if (pRow == NULL) {
        switch (nChar) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            SetCurSel(CQelPGridCellId(0, 0), KeyMoveMode, TRUE);
            ScrollVert(SB_TOP, 0);
            return;
        default: break;
        }
    }

    switch (nChar) {
    case VK_TAB:
        // Tab from a filter-bar edit goes on to the next (Shift: previous) one.
        if (m_bFilterBar && m_nFocusedFilter >= 0) {
            MoveFilterBarFocus(bShift);
            return;
        }
        if (pRow != NULL && GetCurSelItem(pRow) == NULL)
            GoToNextItem(bShift ? NextItemRowUp : NextItemRowDown);
        else
            GoToNextItem(bShift ? (NextItemUp | NextItemLeftWrap) : (NextItemDown | NextItemRightWrap));
        return;
    case VK_RETURN:
        if (pRow != NULL && pRow->IsGroup() && !pRow->IsInPlaceEditing()) pRow->Expand(!pRow->IsExpanded());
        return;
    case VK_SPACE:
        if (!m_bSingleSel && !m_bWholeRowSel && (bShift || bCtrl)) {
            if (bShift && bCtrl) {
                if (m_idActive.IsValid()) SetCurSel(m_idActive, GRID_SEL_ALL, TRUE);
            } else if (m_idLastSel.IsValid()) {
                SetCurSel(m_idLastSel, bShift ? 0x10A : 0x10C, TRUE);
            }
            return;
        }
        if (m_bRowCheckBoxes && pRow != NULL && pRow->IsEnabled() && pRow->HasCheckBox()) {
            CQelPGridItem* pItem = GetCurSelItem(pRow);
            if (pItem == NULL || !pItem->IsKindOf(RUNTIME_CLASS(CQelPGridCheckItem))) {
                OnRowCheckBoxClick(pRow);
                return;
            }
        }
        Default();
        return;
    case 'A':
        if (IsKeyDownNow(VK_CONTROL) && !m_bSingleSel) {
            SetCurSel(m_idActive, GRID_SEL_ALL, TRUE);
            return;
        }
        Default();
        return;
    case VK_LEFT:
        if (bCtrl) return;
        if (pRow != NULL && pRow->IsGroup() && pRow->IsExpanded() && pRow->GetSubItemsCount() > 0) {
            pRow->Expand(FALSE);
        } else if (m_bWholeRowSel) {
            MoveVertically(FALSE);
        } else {
            MoveHorizontally(FALSE);
        }
        return;
    case VK_RIGHT:
        if (bCtrl) return;
        if (pRow != NULL && pRow->IsGroup() && !pRow->IsExpanded()) {
            pRow->Expand(TRUE);
        } else if (m_bWholeRowSel) {
            MoveVertically(TRUE);
        } else {
            MoveHorizontally(TRUE);
        }
        return;
    case VK_UP: MoveVertically(FALSE); return;
    case VK_DOWN:
        if (IsKeyDownNow(VK_MENU)) {
            CQelPGridItem* pItem = GetCurSelItem(pRow);
            if (pItem != NULL) {
                PressItemButton(pItem);
                return;
            }
        }
        MoveVertically(TRUE);
        return;
    case VK_PRIOR: MoveByPage(FALSE); return;
    case VK_NEXT: MoveByPage(TRUE); return;
    case VK_HOME: JumpToEnd(FALSE); return;
    case VK_END: JumpToEnd(TRUE); return;
    case VK_ADD:
        if (pRow != NULL && pRow->IsGroup() && !pRow->IsExpanded() && !pRow->IsInPlaceEditing()) pRow->Expand(TRUE);
        return;
    case VK_SUBTRACT:
        if (pRow != NULL && pRow->IsGroup() && pRow->IsExpanded() && !pRow->IsInPlaceEditing()) pRow->Expand(FALSE);
        return;
    case VK_F2:
        if (pRow != NULL && pRow->IsEnabled()) {
            EnsureVisible(pRow, FALSE);
            if (StartEditByKey(pRow, KeyEditByF2))
                SetEditSelection(GetEditSelectionFlags(GetCurSelItem(), KeyEditByF2));
        }
        Default();
        return;
    case VK_F4:
        if (pRow != NULL && pRow->IsEnabled()) {
            EnsureVisible(pRow, FALSE);
            if (StartEditByKey(pRow, KeyEditByF4)) PressItemButton(GetCurSelItem(pRow));
            SetEditSelection(GetEditSelectionFlags(GetCurSelItem(pRow), KeyEditF4Selection));
        }
        return;
    default: Default(); return;
    }
}

void CQelPGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    Default();
    if (IsHeaderDragging() || m_bTracking || m_bMouseSelecting || !CanBeginEditByChar(nChar)) return;
    CQelPGridRow* pRow = GetCurSel();
    if (pRow == NULL || !pRow->IsEnabled() || IsKeyDownNow(VK_CONTROL)) return;
    CQelPGridItem* pItem = GetCurSelItem(pRow);
    if (nChar == VK_SPACE && m_bRowCheckBoxes && pRow->HasCheckBox() &&
        (pItem == NULL || !pItem->IsKindOf(RUNTIME_CLASS(CQelPGridCheckItem))))
        return;
    EnsureVisible(pRow, TRUE);
    if (!StartEditByKey(pRow, KeyEditByChar)) return;
    SetEditSelection(GetEditSelectionFlags(GetCurSelItem(pRow), KeyEditByChar));
    // The row hands the character to its active item's editor.
    pRow->PushChar(nChar);
}

// ---- Keys while an item is edited ----------------------------------------------------------------------

BOOL CQelPGridCtrl::EndEditByKey(DWORD dwReason, BOOL bUpdate) {
    SetEndEditReason(dwReason, IsShiftPressed(), IsCtrlPressed());
    const BOOL bEnded = EndEditItem(bUpdate);
    if (!bEnded) s_pfnMessageBeep((UINT)-1);
    if (bEnded && GetSafeHwnd() != NULL) SetFocus();
    return bEnded;
}

BOOL CQelPGridCtrl::HandleEditKey(CQelPGridRow* pRow, MSG* pMsg) {
    const UINT nKey = (UINT)pMsg->wParam;
    const BOOL bEnd = IsEditEndKey(nKey);
    CQelPGridItem* pItem = GetCurSelItem(pRow);
    switch (nKey) {
    case VK_RETURN:
        if (!bEnd) return FALSE;
        if (IsItemListDropped(pItem)) {
            // The row takes the choice and closes the list, as it does for
            // the list's own notifications.
            pRow->OnSelectCombo();
            pItem->GetComboWnd()->SendMessage(CB_SHOWDROPDOWN, FALSE);
            pRow->OnCloseCombo();
            SetEditSelection(GetEditSelectionFlags(pItem, KeyEditListClosed));
            return TRUE;
        }
        EndEditByKey(KeyEndByEnter, TRUE);
        return TRUE;
    case VK_ESCAPE:
        if (bEnd) EndEditByKey(KeyEndByEscape, FALSE);
        return TRUE;
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
        if (bEnd && !((nKey == VK_UP || nKey == VK_DOWN) && IsItemListDropped(pItem))) {
            static const struct {
                UINT nKey;
                DWORD dwReason;
            } reasons[] = {{VK_TAB, KeyEndByTab}, {VK_LEFT, KeyEndByLeft}, {VK_RIGHT, KeyEndByRight},
                           {VK_UP, KeyEndByUp},   {VK_DOWN, KeyEndByDown}, {VK_HOME, KeyEndByHome},
                           {VK_END, KeyEndByEnd}};
            for (const auto& r : reasons)
                if (r.nKey == nKey) EndEditByKey(r.dwReason, TRUE);
            return TRUE;
        }
        break;
    case VK_F4:
        if (bEnd && pRow->IsEnabled()) {
            if (pItem != NULL && pItem->HasButton()) {
                if (IsItemListDropped(pItem)) return FALSE;
                PressItemButton(pItem);
            }
            return TRUE;
        }
        break;
    default: break;
    }
    if (pRow->IsAllowEdit()) return OnInplaceEditKey(nKey);
    // A row whose editor takes no typed text hands the key to its active
    // item (a read-only item picks the option the key starts).
    return pItem != NULL && pItem->PushChar(nKey);
}

BOOL CQelPGridCtrl::OnInplaceEditKey(UINT nKey) {
    CQelPGridItem* pItem = GetCurSelItem();
    CWnd* pEditor = pItem != NULL ? pItem->GetInPlaceWnd() : NULL;
    if (pEditor == NULL || pEditor->GetSafeHwnd() == NULL) return FALSE;
    const BOOL bCtrl = IsKeyDownNow(VK_CONTROL) && !IsKeyDownNow(VK_RMENU);
    const BOOL bShift = IsKeyDownNow(VK_SHIFT);
    if (bCtrl && (nKey == VK_INSERT || nKey == 'C')) {
        pEditor->SendMessage(WM_COPY);
    } else if ((bCtrl && nKey == 'V') || (bShift && nKey == VK_INSERT)) {
        pEditor->SendMessage(WM_PASTE);
    } else if ((bCtrl && nKey == 'X') || (bShift && nKey == VK_DELETE)) {
        pEditor->SendMessage(WM_CUT);
    } else if (bCtrl && nKey == 'Z') {
        pEditor->SendMessage(WM_UNDO);
    } else if (bCtrl && nKey == 'A') {
        pEditor->SendMessage(EM_SETSEL, 0, -1);
    } else if (nKey == VK_DELETE) {
        pEditor->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    } else {
        return FALSE;
    }
    return TRUE;
}

// ---- Pre-translation -------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::PreTranslateMessage(MSG* pMsg) {
    if (IsHeaderDragging() || m_bTracking || m_bMouseSelecting) return CQelPWnd::PreTranslateMessage(pMsg);
    const UINT message = pMsg->message;

    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_MOUSEMOVE || IsButtonMessage(message)) &&
        m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);

    if (IsNonClientButtonMessage(message) || message == WM_KEYDOWN || message == WM_SYSKEYDOWN ||
        IsButtonMessage(message)) {
        if (m_InPlaceToolTip.GetSafeHwnd() != NULL && m_InPlaceToolTip.IsWindowVisible()) {
            m_InPlaceToolTip.HideTip();
            if (::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
            return CQelPWnd::PreTranslateMessage(pMsg);
        }
    } else if (message == WM_MOUSEMOVE && (pMsg->wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        OnUpdateToolTip(point);
    }

    CQelPGridRow* pRow = GetCurSel();
    if (message == WM_SYSKEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT)) {
        if (pRow == NULL) return CQelPWnd::PreTranslateMessage(pMsg);
        if (pRow->IsEnabled()) {
            const DWORD dwReason = pMsg->wParam == VK_DOWN ? KeyEditByAltDown : KeyEditByAltRight;
            CQelPGridItem* pItem = GetCurSelItem(pRow);
            SetBeginEditReason(dwReason);
            if (pItem != NULL && (pItem->GetFlags() & QelGridItemHasList) != 0 && EditItem(pRow)) {
                PressItemButton(pItem);
                SetEditSelection(GetEditSelectionFlags(pItem, dwReason));
            }
        }
        return TRUE;
    }

    if (pRow != NULL && pRow->IsInPlaceEditing() && pRow->IsEnabled()) {
        if (message == WM_KEYDOWN) return HandleEditKey(pRow, pMsg);
        if (IsMouseMessage(message)) return RouteEditMouseMessage(pRow, pMsg);
    }
    return CQelPWnd::PreTranslateMessage(pMsg);
}

BOOL CQelPGridCtrl::RouteEditMouseMessage(CQelPGridRow* pRow, MSG* pMsg) {
    CQelPGridItem* pItem = GetCurSelItem(pRow);
    if (pItem == NULL) return CQelPWnd::PreTranslateMessage(pMsg);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);

    CWnd* pSpin = pItem->GetSpinWnd();
    if (pSpin != NULL && pSpin->GetSafeHwnd() != NULL) {
        CRect rectSpin;
        pSpin->GetWindowRect(rectSpin);
        ScreenToClient(rectSpin);
        if (rectSpin.PtInRect(point)) {
            CPoint ptSpin = point;
            MapWindowPoints(pSpin, &ptSpin, 1);
            pSpin->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(ptSpin.x, ptSpin.y));
            return TRUE;
        }
    }

    CWnd* pEditor = pItem->GetInPlaceWnd();
    if (pEditor == NULL || pEditor->GetSafeHwnd() == NULL) return CQelPWnd::PreTranslateMessage(pMsg);
    if (!pRow->IsAllowEdit()) pEditor->HideCaret();

    CRect rectEditor;
    pEditor->GetWindowRect(rectEditor);
    ScreenToClient(rectEditor);
    if (rectEditor.PtInRect(point)) {
        if (pMsg->message == WM_LBUTTONDBLCLK && pRow->OnDblClick(point)) return TRUE;
        if (pMsg->message == WM_RBUTTONDOWN && !pRow->IsAllowEdit()) return TRUE;
        CPoint ptEditor = point;
        MapWindowPoints(pEditor, &ptEditor, 1);
        pEditor->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(ptEditor.x, ptEditor.y));
        return TRUE;
    }

    if (pMsg->message == WM_LBUTTONDOWN) {
        if (pItem->GetButtonRect().PtInRect(point)) {
            pItem->DoClickButton(point);
            return TRUE;
        }
        CQelPEdit* pEdit = DYNAMIC_DOWNCAST(CQelPEdit, pEditor);
        if (pEdit == NULL || pEdit->GetMode() != KeyEditPopupBrowseMode) {
            SetEndEditReason(KeyEndByOutsideClick);
            if (!EndEditItem(TRUE)) {
                m_bNoUpdateWindow = FALSE;
                return TRUE;
            }
        }
    }
    return CQelPWnd::PreTranslateMessage(pMsg);
}
