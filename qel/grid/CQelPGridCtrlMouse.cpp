// The grid's answer to the mouse: hit testing of rows, row headers and the
// selection frame; presses on cells, row headers, header items, the
// select-all corner and column borders; the 200 ms click window (timer 1)
// that turns a short click on the active item into an edit; selection by
// dragging, scrolling a line every 100 ms (timer 2) while the pointer is
// beyond the rows; right and double clicks; header hot tracking and
// mouse-leave; the cursor shapes.
//
// With its options on, a press on a selected item or on the selection frame
// arms a drag of the selected ranges (CQelPGridCtrlDrag.cpp): the drag starts
// once the pointer moves more than 5 pixels, and a release before that is a
// click on the item under the pointer.
#include <afxwin.h>

#include <algorithm>
#include <cstdlib>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCaptionRow.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

namespace {

// Timers of the grid window.
const UINT_PTR GridClickTimerId = 1;
const UINT GridClickTimerMs = 200;
const UINT_PTR GridDragScrollTimerId = 2;
const UINT GridDragScrollTimerMs = 100;

// A press turns into a drag selection past this distance (pixels, either axis).
const int GridDragSelectDistance = 5;

// The rim of the selection frame that counts as the frame (pixels).
const int GridSelectionFrameRim = 2;

// Pixels on either side of a column border that hit the border (scaled).
const int GridColumnBorderTolerance = 4;

// Begin-edit reasons of the mouse.
const DWORD GridEditByClick = 0x8000;
const DWORD GridEditByDblClick = 0x18000;
// End-edit reason of WM_CANCELMODE.
const DWORD GridEndEditByCancelMode = 2;

// Row hit areas.
const int GridHitExpandBox = 0;
const int GridHitRow = 1;
const int GridHitItem = 2;
const int GridHitCheckBox = 4;

// Selection modes of the mouse (see GRID_SEL_...).
const DWORD GridSelDragExtend = GRID_SEL_BY_DRAG | GRID_SEL_EXTEND;

const CPoint GridNoPoint(-1, -1);

BOOL IsCaptionRow(const CQelPGridRow* pRow) {
    return pRow != NULL && const_cast<CQelPGridRow*>(pRow)->IsKindOf(RUNTIME_CLASS(CQelPGridCaptionRow));
}

}  // namespace

SHORT(WINAPI* CQelPGridCtrl::s_pfnGetAsyncKeyState)(int nVirtKey) = ::GetAsyncKeyState;

// ---- Keys and buttons as the handlers read them --------------------------------------------------

BOOL CQelPGridCtrl::IsKeyDownNow(int nVirtKey) { return (s_pfnGetAsyncKeyState(nVirtKey) & 0x8000) != 0; }

BOOL CQelPGridCtrl::IsPrimaryButtonDown() {
    const int nButton = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    // A quick click may be released before its press is handled: the thread's
    // key state still holds the button as the press message left it.
    return IsKeyDownNow(nButton) || (::GetKeyState(nButton) & 0x8000) != 0;
}

BOOL CQelPGridCtrl::IsShiftPressed() const { return IsKeyDownNow(VK_SHIFT) && !m_bIgnoreShiftBtn; }

BOOL CQelPGridCtrl::IsCtrlPressed() const { return IsKeyDownNow(VK_CONTROL) && !m_bIgnoreCtrlBtn; }

DWORD CQelPGridCtrl::ClickSelectMode(const CQelPGridCellId& id) const {
    if (!id.IsValid()) return 0;
    const BOOL bCtrl = IsCtrlPressed();
    DWORD dwMode = GRID_SEL_NEW;
    if (!m_bSingleSel) {
        if (bCtrl)
            dwMode = GRID_SEL_ADD;
        else if (IsShiftPressed())
            dwMode = GRID_SEL_EXTEND;
    }
    dwMode |= GRID_SEL_BY_CLICK;
    if (bCtrl && m_bInvertSelOnCtrl) dwMode |= GRID_SEL_TOGGLE;
    return dwMode;
}

BOOL CQelPGridCtrl::SelectByPointer(const CQelPGridCellId& id, DWORD dwMode, CQelPGridItem* pHint) {
    m_pSetSelItem = m_bVirtualMode ? NULL : pHint;
    m_bNoUpdateWindow = TRUE;
    const BOOL bResult = SetCurSel(id, dwMode, TRUE);
    m_bNoUpdateWindow = FALSE;
    m_pSetSelItem = NULL;
    return bResult;
}

// ---- Hit testing ---------------------------------------------------------------------------------------

CQelPGridRow* CQelPGridCtrl::HitTest(CPoint point, CQelPGridCellId& id, CQelPGridItem*& pItem, int* pnArea,
                                     BOOL bOutside) {
    id.SetNull();
    pItem = NULL;
    if (!bOutside && !m_rectList.PtInRect(point)) return NULL;

    if (m_bVirtualMode) {
        int nArea = GridHitRow;
        const CQelPGridCellId idHit = HitTestVirtual(point, &nArea);
        if (idHit.m_nRow < 0) return NULL;
        CQelPGridRow* pRow = GetVirtualRow(idHit.m_nRow);
        if (pRow == NULL) return NULL;
        id = idHit;
        pItem = idHit.m_nColumn >= 0 ? pRow->GetItem(idHit.m_nColumn) : NULL;
        if (pnArea != NULL) *pnArea = nArea;
        return pRow;
    }

    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    POSITION pos = m_nFirstVisibleItem >= 0 ? lst.FindIndex(m_nFirstVisibleItem) : lst.GetHeadPosition();
    BOOL bPastBottom = FALSE;
    while (pos != NULL) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        int nColumn = -1;
        int nArea = GridHitRow;
        CQelPGridItem* pHitItem = NULL;
        if (pRow->HitTest(point, nColumn, pHitItem, nArea) != NULL) {
            id = CQelPGridCellId(pRow->GetRowId(), nColumn);
            pItem = pHitItem;
            if (pnArea != NULL) *pnArea = nArea;
            return pRow;
        }
        // The walk stops one row after the first row that starts below the rows.
        if (bPastBottom) break;
        if (!pRow->GetRect().IsRectEmpty() && pRow->GetRect().top > m_rectList.bottom) bPastBottom = TRUE;
    }
    return NULL;
}

CQelPGridRow* CQelPGridCtrl::HitTestRowHeader(CPoint point, CRect* pRectCell) {
    if (!m_bRowHeader || !m_rectRowHeader.PtInRect(point)) return NULL;
    CQelPGridCellId id;
    CQelPGridItem* pItem = NULL;
    CQelPGridRow* pRow = HitTest(CPoint(m_rectList.left + 1, point.y), id, pItem);
    if (pRow != NULL && pRectCell != NULL) {
        CRect rect = m_bVirtualMode && id.m_nRow >= 0 ? GetVirtualRowRect(id.m_nRow) : pRow->GetRect();
        rect.left = m_rectRowHeader.left;
        rect.right = m_rectRowHeader.right;
        *pRectCell = rect;
    }
    return pRow;
}

BOOL CQelPGridCtrl::HitTestSelectionFrame(CPoint point) {
    if (m_rectSelFrame.IsRectEmpty() || !m_rectSelFrame.PtInRect(point)) return FALSE;
    CRect rectInner = m_rectSelFrame;
    rectInner.DeflateRect(GridSelectionFrameRim, GridSelectionFrameRim);
    return !rectInner.PtInRect(point);
}

int CQelPGridCtrl::HitTestColumnBorder(CPoint point, BOOL bFromDataArea) {
    const int y = bFromDataArea && m_rectList.PtInRect(point) ? m_rectHeader.top : point.y;
    int nArea = -1;
    const int nColumn = GetColumnsInfo().HitTestColumn(point.x, y, FALSE,
                                                       g_QelGlobalUtils.ScaleByDPI(GridColumnBorderTolerance), &nArea);
    return nArea == QelGridColumnAreaBorder ? nColumn : -1;
}

// ---- Drag selection ----------------------------------------------------------------------------------

BOOL CQelPGridCtrl::StartMouseSelect() {
    if (!IsPrimaryButtonDown()) return FALSE;
    SetCapture();
    m_bMouseSelecting = TRUE;
    m_bSelectingStarted = FALSE;
    return TRUE;
}

void CQelPGridCtrl::StopMouseSelect() {
    m_bMouseSelecting = FALSE;
    m_bSelectingStarted = FALSE;
    if (GetSafeHwnd() != NULL) KillTimer(GridDragScrollTimerId);
    if (GetSafeHwnd() != NULL && ::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
}

BOOL CQelPGridCtrl::OnMouseSelectMove(CPoint point) {
    const int nStep = m_nRowHeight;
    if (m_bMouseSelecting && !m_rectList.PtInRect(point) && m_rectList.Height() > nStep && m_rectList.Width() > nStep) {
        point.x = std::max((int)m_rectList.left + 1, std::min((int)point.x, (int)m_rectList.right - 1));
        point.y = std::max((int)m_rectList.top + 1, std::min((int)point.y, (int)m_rectList.bottom - 1));
    }

    CQelPGridCellId idTarget;
    CQelPGridItem* pItem = NULL;
    CQelPGridRow* pRow = NULL;
    if (m_bRowHeaderDrag) {
        pRow = HitTestRowHeader(CPoint(m_rectRowHeader.left + 1, point.y));
        if (pRow != NULL) idTarget = CQelPGridCellId(pRow->GetRowId(), -1);
    } else if (m_bColumnHeaderDrag) {
        const int nColumn = GetColumnsInfo().HitTestColumn(point.x, m_rectHeader.top);
        if (nColumn >= 0) idTarget = CQelPGridCellId(-1, nColumn);
    }
    if (!idTarget.IsValid()) pRow = HitTest(point, idTarget, pItem);

    m_bSelectingStarted = TRUE;
    if (point.y >= m_rectList.bottom - nStep && !m_bColumnHeaderDrag)
        ScrollVert(SB_LINEDOWN, 0);
    else if (point.y <= m_rectList.top + nStep && !m_bColumnHeaderDrag)
        ScrollVert(SB_LINEUP, 0);
    else if (point.x >= m_rectList.right - nStep && !m_bRowHeaderDrag)
        ScrollHorz(SB_LINERIGHT, 0);
    else if (point.x <= m_rectList.left + nStep && !m_bRowHeaderDrag)
        ScrollHorz(SB_LINELEFT, 0);
    m_bSelectingStarted = FALSE;

    if (!idTarget.IsValid() || idTarget == m_idLastSel) return TRUE;
    m_pSetSelItem = m_bVirtualMode ? NULL : pItem;
    SetCurSel(idTarget, GridSelDragExtend, TRUE);
    m_pSetSelItem = NULL;
    if (pRow != NULL) EnsureVisible(pRow, FALSE);
    return TRUE;
}

void CQelPGridCtrl::CloseClickWindow() {
    if (GetSafeHwnd() != NULL) KillTimer(GridClickTimerId);
    m_bClickPending = FALSE;
    m_ptClickOnce = GridNoPoint;
}

// ---- Column width --------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::SetColumnWidth(int nColumn, int nWidth) {
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    if (!columns.CheckColumnWidth(nColumn, nWidth)) return FALSE;
    const BOOL bResult = columns.SetColumnWidth(nColumn, nWidth);
    OnColumnsLayoutChanged();
    LayoutFilterBar();
    return bResult;
}

// ---- Clicks on items ---------------------------------------------------------------------------------

BOOL CQelPGridCtrl::DoItemClick(CQelPGridItem* pItem, UINT uiMsg, CPoint point, BOOL bChanged, BOOL bOnButton) {
    CQelPGridRow* pRow = GetCurSel();
    if (pRow == NULL || pItem == NULL) return FALSE;
    if (IsEditable() && pItem->IsAllowEdit() && (!bChanged || AllowsClickEdit())) {
        SetBeginEditReason(GridEditByClick);
        if (EditItem(pRow, &point)) SetEditSelection(GetEditSelectionFlags(pItem, GridEditByClick));
    }
    if (bOnButton) {
        if (pRow->IsInPlaceEditing() && ::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
        pItem->DoClickButton(point);
        return TRUE;
    }
    return pItem->OnClickValue(uiMsg, point);
}

// ---- Header items and row headers ----------------------------------------------------------------------

void CQelPGridCtrl::OnHeaderClick(int nColumn, CPoint point, int nArea) {
    if (nArea == QelGridColumnAreaCheckBox) {
        OnHeaderCheckBoxClick(nColumn);
        return;
    }
    CRect rectItem;
    GetColumnsInfo().GetColumnRect(nColumn, rectItem);
    if (nArea == QelGridColumnAreaButton) {
        OnHeaderMenuButtonClick(nColumn, GetHeaderButtonRect(rectItem, nColumn));
        return;
    }
    const BOOL bShift = IsShiftPressed();
    const BOOL bCtrl = IsCtrlPressed();
    if ((m_dwHeaderFlags & QelGridHeaderSelect) == 0 ||
        (((!bShift && !bCtrl) || m_bSingleSel) && (m_dwHeaderFlags & QelGridHeaderDragMove) != 0) || m_bWholeRowSel) {
        StartHeaderDrag(nColumn, rectItem, FALSE, FALSE);
        return;
    }
    DWORD dwMode = (bCtrl ? GRID_SEL_ADD : bShift ? GRID_SEL_EXTEND : GRID_SEL_NEW) | GRID_SEL_BY_CLICK;
    if (bCtrl && m_bInvertSelOnCtrl) dwMode |= GRID_SEL_TOGGLE;
    SelectByPointer(CQelPGridCellId(-1, nColumn), dwMode, NULL);
    m_bRowHeaderDrag = FALSE;
    m_bColumnHeaderDrag = TRUE;
    StartMouseSelect();
}

void CQelPGridCtrl::OnRowHeaderClick(CQelPGridRow* pRow, CPoint point, CRect rectCell) {
    if ((m_dwRowHeaderFlags & QelGridRowHeaderSelect) != 0 && IsRowSelected(pRow->GetRowId(), TRUE)) {
        // A press on a selected row's header arms a drag of the selected
        // rows; released without a drag it selects the row alone.
        OnRowHeaderClickHook(pRow, rectCell);
        BeginDragItems(point);
        SetCapture();
    } else if ((m_dwRowHeaderFlags & QelGridRowHeaderDblClick) != 0) {
        OnRowHeaderSelect(pRow, point, rectCell);
    } else {
        OnRowHeaderClickHook(pRow, rectCell);
    }
}

void CQelPGridCtrl::OnRowHeaderSelect(CQelPGridRow* pRow, CPoint point, CRect rectCell) {
    const int nRowId = pRow->GetRowId();
    if (m_bSingleSel) {
        OnRowHeaderClickHook(pRow, rectCell);
        SelectRow(nRowId, TRUE);
    } else if (nRowId >= 0) {
        const BOOL bCtrl = IsCtrlPressed();
        DWORD dwMode = (bCtrl ? GRID_SEL_ADD : IsShiftPressed() ? GRID_SEL_EXTEND : GRID_SEL_NEW) | GRID_SEL_BY_CLICK;
        if (bCtrl && m_bInvertSelOnCtrl) dwMode |= GRID_SEL_TOGGLE;
        m_bNoUpdateWindow = TRUE;
        SetCurSel(CQelPGridCellId(nRowId, -1), dwMode, TRUE);
        m_bNoUpdateWindow = FALSE;
    }
    SetTimer(GridClickTimerId, GridClickTimerMs, NULL);
    m_ptClickOnce = point;
    m_bChangedByClick = m_idLastSel != CQelPGridCellId(nRowId, -1);
    m_bClickPending = TRUE;
    m_bColumnHeaderDrag = FALSE;
    m_bRowHeaderDrag = TRUE;
    StartMouseSelect();
}

void CQelPGridCtrl::OnRowHeaderDblClick(CQelPGridRow* pRow, CPoint point, CRect) {
    if (pRow != NULL) pRow->OnDblClick(point);
}

// ---- Button handlers ---------------------------------------------------------------------------------

void CQelPGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPWnd::OnLButtonDown(nFlags, point);
    // A press on the grid keeps the focus on the grid, away from the filter bar.
    SetFilterBarFocus(-1);
    SetFocus();

    CRect rectItem;
    const int nGroupColumn = HitTestGroupByBox(point, &rectItem);
    if (nGroupColumn >= 0) {
        ClientToScreen(&point);
        m_ptHeaderDragStart = point;
        StartHeaderDrag(nGroupColumn, rectItem, TRUE, FALSE);
        return;
    }

    const int nBorderColumn = HitTestColumnBorder(point, IsClickActivating());
    if (nBorderColumn >= 0) {
        // As the cursor shows it: a column of no width has no border to drag.
        if (IsPrimaryButtonDown() && GetColumnsInfo().GetColumnWidth(nBorderColumn) > 0 &&
            GetColumnsInfo().CanResizeColumn(nBorderColumn)) {
            SetCapture();
            m_nTrackColumn = nBorderColumn;
            CRect rectColumn;
            GetColumnsInfo().GetColumnRect(nBorderColumn, rectColumn);
            m_bTracking = TRUE;
            DrawResizeFrame(rectColumn.right);
        }
        return;
    }

    // The rim of the selection frame grabs the selected ranges.
    if (m_bDragSelectionBorder && HitTestSelectionFrame(point) && BeginDragItems(point)) {
        SetCapture();
        return;
    }

    int nArea = QelGridColumnAreaItem;
    const int nHeaderColumn = GetColumnsInfo().HitTestColumn(point.x, point.y, FALSE, 0, &nArea);
    if (nHeaderColumn >= 0) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        m_ptHeaderDragStart = ptScreen;
        OnHeaderClick(nHeaderColumn, point, nArea);
        return;
    }

    if (m_rectSelectAllArea.PtInRect(point)) {
        OnSelectAllAreaClick();
        return;
    }

    CRect rectCell;
    CQelPGridRow* pHeaderRow = HitTestRowHeader(point, &rectCell);
    if (pHeaderRow != NULL) {
        if (m_bSingleSel && IsCaptionRow(pHeaderRow)) return;
        OnRowHeaderClick(pHeaderRow, point, rectCell);
        return;
    }

    CQelPGridCellId id;
    CQelPGridItem* pItem = NULL;
    int nHitArea = GridHitRow;
    CQelPGridRow* pRow = HitTest(point, id, pItem, &nHitArea);
    if (m_bSingleSel && IsCaptionRow(pRow)) return;
    const BOOL bIgnore =
        (!id.IsValid() && !m_bClearSelOnEmptyClick) || (nHitArea == GridHitCheckBox && !m_bSelectOnCheckBoxClick);
    const BOOL bChanged = id != m_idLastSel;
    const BOOL bOnButton = pItem != NULL && pItem->GetButtonRect().PtInRect(point);

    // A press on a selected item arms a drag of the selected ranges (not a
    // Ctrl press that would toggle the item, nor one on its button, the
    // expand box or the check box); the selection stays until the button is
    // released without a drag.
    if (m_bDragSelection && IsItemSelected(id) && !(IsCtrlPressed() && m_bInvertSelOnCtrl) && !bOnButton &&
        nHitArea != GridHitExpandBox && nHitArea != GridHitCheckBox && BeginDragItems(point)) {
        SetCapture();
        return;
    }

    if (!bIgnore) {
        DWORD dwMode = ClickSelectMode(id);
        if (dwMode != 0) {
            if (pRow != NULL && id.IsRow()) dwMode |= GRID_SEL_ROW;
            if (id.IsColumn()) dwMode |= GRID_SEL_COLUMN;
        }
        SelectByPointer(id, dwMode, pItem);
    }

    if (!id.IsValid() || pRow == NULL) return;
    EnsureVisible(pRow, FALSE);
    if (nHitArea == GridHitCheckBox) {
        OnRowCheckBoxClick(pRow);
        return;
    }
    CQelPGridRow* pActiveRow = GetCurSel();
    if (id != m_idActive || pActiveRow == NULL) return;
    CQelPGridItem* pActiveItem = GetCurSelItem(pActiveRow);
    if (pActiveItem == NULL && nHitArea == GridHitItem) return;

    switch (nHitArea) {
    case GridHitExpandBox: pActiveRow->Expand(!pActiveRow->IsExpanded()); break;
    case GridHitRow:
        pActiveRow->OnClickName(point);
        StartMouseSelect();
        break;
    case GridHitItem:
        if (!pActiveRow->IsEnabled() || !pActiveItem->IsEnabled()) break;
        if (!bOnButton && !m_bSingleSel) {
            SetTimer(GridClickTimerId, GridClickTimerMs, NULL);
            m_ptClickOnce = point;
            m_bChangedByClick = bChanged;
            m_bClickPending = TRUE;
            m_bRowHeaderDrag = FALSE;
            m_bColumnHeaderDrag = FALSE;
            StartMouseSelect();
        } else {
            DoItemClick(pActiveItem, WM_LBUTTONDOWN, point, bChanged, bOnButton);
        }
        break;
    default: break;
    }
}

void CQelPGridCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    CQelPWnd::OnLButtonUp(nFlags, point);

    // Released without a drag: the press was a click on the row header or
    // on the item.
    if (m_bDragPending) {
        if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
        EndDragItems();
        CRect rectCell;
        if (CQelPGridRow* pHeaderRow = HitTestRowHeader(point, &rectCell)) {
            OnRowHeaderClickHook(pHeaderRow, rectCell);
            SelectRow(pHeaderRow->GetRowId(), TRUE);
            return;
        }
        CQelPGridCellId id;
        CQelPGridItem* pItem = NULL;
        HitTest(point, id, pItem);
        SelectByPointer(id, GRID_SEL_NEW | GRID_SEL_BY_CLICK, pItem);
        // The click on the item, as a press and release on the active item.
        pItem = GetCurSelItem();
        if (pItem != NULL && pItem->IsEnabled()) {
            DoItemClick(pItem, WM_LBUTTONDOWN, point, FALSE, FALSE);
            pItem = GetCurSelItem();
            if (pItem != NULL) pItem->OnClickValue(WM_LBUTTONUP, point);
        }
        return;
    }

    if (IsHeaderDragging()) {
        StopHeaderDrag(point.x, point.y, TRUE);
        return;
    }

    if (m_bTracking) {
        const int nColumn = m_nTrackColumn;
        const BOOL bAtLastLine = !m_rectTrackHeader.IsRectEmpty() && point.x == m_rectTrackHeader.left;
        const int nWidth = ResizeWidthAt(point.x);
        DrawResizeFrame(-1);
        m_bTracking = FALSE;
        if (::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
        if (bAtLastLine) {
            SetColumnWidth(nColumn, std::max(nWidth, GetBaseHeight(nColumn)));
            if (!m_bInAdjustLayout) {
                AdjustLayout();
                OnRowsRepositioned();
                m_rectSelFrame = GetSelectionBorderRect();
                RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            }
        }
        return;
    }

    if (m_bMouseSelecting) {
        StopMouseSelect();
        if (m_bClickPending) {
            KillTimer(GridClickTimerId);
            m_bClickPending = FALSE;
            if (m_bRowHeaderDrag) {
                m_bRowHeaderDrag = FALSE;
                CRect rectCell;
                CQelPGridRow* pRow = HitTestRowHeader(point, &rectCell);
                if (pRow != NULL) OnRowHeaderClickHook(pRow, rectCell);
            } else if (m_bColumnHeaderDrag) {
                m_bColumnHeaderDrag = FALSE;
                const int nColumn = GetColumnsInfo().HitTestColumn(point.x, point.y);
                if (nColumn >= 0) OnColumnClick(nColumn);
            } else {
                CQelPGridItem* pItem = GetCurSelItem();
                if (pItem != NULL) {
                    DoItemClick(pItem, WM_LBUTTONDOWN, point, m_bChangedByClick, FALSE);
                    // The click may have ended in another edit: ask for the item again.
                    pItem = GetCurSelItem();
                    if (pItem != NULL) pItem->OnClickValue(WM_LBUTTONUP, point);
                }
            }
        }
        m_ptClickOnce = GridNoPoint;
    }
}

void CQelPGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CQelPWnd::OnLButtonDblClk(nFlags, point);
    if (m_rectHeader.PtInRect(point) && !IsHeaderDragging() && !m_bTracking && !m_bMouseSelecting) {
        const int nColumn = HitTestColumnBorder(point, FALSE);
        if (nColumn >= 0) {
            OnRowHeaderHit(nColumn);
            return;
        }
    }
    CRect rectCell;
    CQelPGridRow* pHeaderRow = HitTestRowHeader(point, &rectCell);
    if (pHeaderRow != NULL) {
        OnRowHeaderDblClick(pHeaderRow, point, rectCell);
        return;
    }
    CQelPGridRow* pRow = GetCurSel();
    if (pRow == NULL || !pRow->GetRect().PtInRect(point)) return;
    if (pRow->IsGroup()) {
        int nColumn = -1;
        int nArea = GridHitRow;
        CQelPGridItem* pItem = NULL;
        pRow->HitTest(point, nColumn, pItem, nArea);
        if (nArea != GridHitExpandBox && nArea != GridHitCheckBox) pRow->Expand(!pRow->IsExpanded());
        return;
    }
    if (!pRow->IsEnabled()) return;
    CQelPGridItem* pItem = GetCurSelItem(pRow);
    CWnd* pEditorBefore = pItem != NULL ? pItem->GetInPlaceWnd() : NULL;
    SetBeginEditReason(GridEditByDblClick);
    if (EditItem(pRow)) {
        pItem = GetCurSelItem(pRow);
        CWnd* pEditor = pItem != NULL ? pItem->GetInPlaceWnd() : NULL;
        if (pEditorBefore != NULL && pEditor != NULL && pEditor->GetSafeHwnd() != NULL) {
            pEditor->SendMessage(WM_LBUTTONDOWN, 0, 0);
            pEditor->SendMessage(WM_LBUTTONUP, 0, 0);
        }
        SetEditSelection(GetEditSelectionFlags(pItem, GridEditByDblClick));
    }
    pRow->OnDblClick(point);
}

void CQelPGridCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    CQelPWnd::OnRButtonDown(nFlags, point);
    if (IsHeaderDragging() || m_bTracking || m_bMouseSelecting) return;
    SetFocus();
    if (HitTestColumnBorder(point, IsClickActivating()) >= 0) return;
    const int nHeaderColumn = GetColumnsInfo().HitTestColumn(point.x, point.y);
    if (nHeaderColumn >= 0) {
        OnColumnHeaderHit(nHeaderColumn);
        return;
    }

    CQelPGridCellId id;
    CQelPGridItem* pItem = NULL;
    int nArea = GridHitRow;
    CQelPGridRow* pRow = HitTest(point, id, pItem, &nArea);
    if (IsCaptionRow(pRow)) return;
    const BOOL bKeep = (pItem != NULL && pItem->IsSelected()) ||
                       (pItem == NULL && pRow != NULL && pRow->IsSelected()) ||
                       (!id.IsValid() && !m_bClearSelOnEmptyClick);
    const BOOL bChanged = id != m_idLastSel;
    if (!bKeep) SelectByPointer(id, ClickSelectMode(id), pItem);
    if (!id.IsValid() || pRow == NULL) return;
    EnsureVisible(pRow, FALSE);
    CQelPGridRow* pActiveRow = GetCurSel();
    CQelPGridItem* pActiveItem = pActiveRow != NULL ? GetCurSelItem(pActiveRow) : NULL;
    if (id != m_idActive || pActiveRow == NULL) return;
    // A press beside the items names the row alone (column -1): the row is
    // active, no item is.
    if (nArea == GridHitRow) {
        pActiveRow->OnRClickName(point);
        return;
    }
    if (nArea != GridHitItem || pActiveItem == NULL) return;
    pActiveRow->OnRClickValue(point, bChanged);
    if (pActiveRow->IsEnabled() && !bChanged && !bKeep) {
        SetBeginEditReason(GridEditByClick, IsShiftPressed(), IsCtrlPressed());
        EditItem(pActiveRow, &point);
        if (pActiveRow->IsInPlaceEditing() && !pActiveItem->GetRect().PtInRect(point))
            pActiveItem->OnClickValue(WM_RBUTTONDOWN, point);
    }
}

void CQelPGridCtrl::OnRButtonUp(UINT nFlags, CPoint point) {
    CQelPWnd::OnRButtonUp(nFlags, point);
    if (IsHeaderDragging()) {
        StopHeaderDrag(-1, -1, FALSE);
    } else if (m_bTracking) {
        CancelColumnResize();
    } else if (m_bMouseSelecting) {
        CloseClickWindow();
        StopMouseSelect();
    }
}

void CQelPGridCtrl::CancelColumnResize() {
    DrawResizeFrame(-1);
    m_bTracking = FALSE;
    if (::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
}

// ---- Moves, timers and the end of mouse operations ----------------------------------------------------

void CQelPGridCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPWnd::OnMouseMove(nFlags, point);

    if (IsHeaderDragging()) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        OnHeaderDragMove(ptScreen);
    } else if (m_bTracking) {
        DrawResizeFrame(point.x);
    } else if (m_bMouseSelecting && !m_bSingleSel) {
        // Every move after the first one past the distance counts as moved.
        if (m_ptClickOnce == GridNoPoint || std::abs(point.x - m_ptClickOnce.x) > GridDragSelectDistance ||
            std::abs(point.y - m_ptClickOnce.y) > GridDragSelectDistance) {
            CloseClickWindow();
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            OnMouseSelectMove(point);
            SetTimer(GridDragScrollTimerId, GridDragScrollTimerMs, NULL);
        }
    } else if (m_bDragPending) {
        // An armed range drag starts once the pointer is more than 5 pixels
        // away; the header under the pointer is tracked meanwhile.
        if (IsDragStartMove(point)) {
            if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
            if (!DoDragItems(point)) EndDragItems();
        }
    }

    if (!IsHeaderDragging() && !m_bTracking && !m_bMouseSelecting) {
        CQelPGridColumnsInfo& columns = GetColumnsInfo();
        int nArea = -1;
        const int nColumn = columns.HitTestColumn(point.x, point.y, FALSE, 0, &nArea);
        const int nHot = nArea == QelGridColumnAreaItem ? nColumn : -1;
        const int nHotButton = nArea == QelGridColumnAreaButton ? nColumn : -1;
        if (nHot != columns.GetHighlightedColumn() || nHotButton != columns.GetHighlightedButtonColumn()) {
            columns.SetHighlightedColumn(nHot);
            columns.SetHighlightedButtonColumn(nHotButton);
            if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SendMessage(TTM_POP);
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        if (!m_bMouseTracked) {
            TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
            m_bMouseTracked = TrackMouseLeaveTimer(&tme);
        }
    }

    // The drag scroll of a drag selection. Its scroll takes effect only
    // inside OnMouseSelectMove's scrolling: the scroll handlers refuse any
    // other while a mouse selection runs, so the selection scrolls a line a
    // move (or a tick), not two.
    if (m_bMouseSelecting) OnDragScroll(nFlags, point);
}

LRESULT CQelPGridCtrl::OnMouseLeave(WPARAM, LPARAM) {
    m_bMouseTracked = FALSE;
    if (ResetHotHeader()) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
}

BOOL CQelPGridCtrl::ResetHotHeader() {
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    if (columns.GetHighlightedColumn() == -1 && columns.GetHighlightedButtonColumn() == -1) return FALSE;
    columns.SetHighlightedColumn(-1);
    columns.SetHighlightedButtonColumn(-1);
    return TRUE;
}

void CQelPGridCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == GridClickTimerId) {
        CloseClickWindow();
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    } else if (nIDEvent == GridDragScrollTimerId) {
        if (!m_bMouseSelecting || m_bSingleSel) {
            KillTimer(GridDragScrollTimerId);
        } else if (!m_bSelectingStarted) {
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            CPoint point;
            ::GetCursorPos(&point);
            ScreenToClient(&point);
            OnMouseSelectMove(point);
        }
    }
    CQelPWnd::OnTimer(nIDEvent);
}

void CQelPGridCtrl::OnCancelMode() {
    if (IsHeaderDragging()) StopHeaderDrag(-1, -1, FALSE);
    if (m_bTracking) CancelColumnResize();
    if (m_bMouseSelecting) {
        CloseClickWindow();
        StopMouseSelect();
    }
    if (ResetHotHeader()) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
    if (m_InPlaceToolTip.GetSafeHwnd() != NULL) m_InPlaceToolTip.HideTip();
    SetEndEditReason(GridEndEditByCancelMode);
    EndEditItem(FALSE);
    CQelPWnd::OnCancelMode();
}

BOOL CQelPGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest == HTCLIENT) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        const BOOL bInHeader = m_rectHeader.PtInRect(point);
        if (m_rectList.PtInRect(point) || bInHeader) {
            if (IsClickActivating() || bInHeader) {
                const int nColumn = HitTestColumnBorder(point, TRUE);
                if (nColumn >= 0 && GetColumnsInfo().GetColumnWidth(nColumn) > 0 &&
                    GetColumnsInfo().CanResizeColumn(nColumn)) {
                    ::SetCursor(GetGridCursor(GridCursorResizeColumn));
                    return TRUE;
                }
            }
            if (m_bDragSelectionBorder && HitTestSelectionFrame(point)) {
                ::SetCursor(GetGridCursor(GridCursorMove));
                return TRUE;
            }
            if (!m_bDraggingItems && !m_bDragOver) {
                CQelPGridCellId id;
                CQelPGridItem* pItem = NULL;
                int nArea = GridHitRow;
                HitTest(point, id, pItem, &nArea);
                // A selected item that a press would drag keeps the arrow.
                const BOOL bDragSource = m_bDragSelection && IsItemSelected(id);
                if (pItem != NULL && nArea == GridHitItem && !bDragSource && !pItem->GetButtonRect().PtInRect(point) &&
                    pItem->OnSetCursor())
                    return TRUE;
            }
        }
    }
    return CQelPWnd::OnSetCursor(pWnd, nHitTest, message);
}
