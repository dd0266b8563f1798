// Header presses of the grid: a header item (or a group-by box item) pressed,
// dragged and dropped: clicked (the owner told, the sort toggled or the column
// selected), moved to another place in the header, dropped on the group-by
// box (grouped) or back from it (ungrouped), or dragged away (hidden); and
// the two lines of a column resize.
//
// What a drag shows: the pressed item is drawn pressed until it moves; then
// its floating image (CQelPHeaderItemDragWnd) follows the mouse, the drop
// marker arrows (CQelPHeaderItemDropWnd) show where a drop lands and the
// cursor tells what it does. The visible column chooser is a drop target too:
// a column dropped there is hidden.
#include <afxwin.h>

#include <algorithm>
#include <cstdlib>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPHeaderItemDragWnd.h"
#include "CQelPHeaderItemDropWnd.h"

namespace {

// Where the group-by box items start inside the box (scaled).
const int GroupByBoxItemsLeft = 9;
const int GroupByBoxItemsTop = 7;

int HeaderScaled(int nValue) { return g_QelGlobalUtils.ScaleByDPI(nValue); }

// A window's rectangle in its parent's client coordinates.
CRect PlaceInParent(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(rect);
    pWnd->GetParent()->ScreenToClient(rect);
    return rect;
}

void MoveChild(CWnd* pWnd, const CRect& rect) {
    pWnd->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The editors of a row that edits go to their cells' new places, as they
// were placed when the edit began: the edit, the spin buddied to it (which
// narrows the edit beside it again), and the hidden list as far left and
// right of the edit as before.
void PlaceRowEditors(CQelPGridRow* pRow) {
    if (pRow == NULL || !pRow->IsInPlaceEditing()) return;
    for (int i = 0; i < pRow->GetItemCount(); i++) {
        CQelPGridItem* pItem = pRow->GetItem(i);
        CWnd* pEdit = pItem != NULL && pItem->IsInPlaceEditing() ? pItem->GetInPlaceWnd() : NULL;
        if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL) continue;
        const CRect rectEditBefore = PlaceInParent(pEdit);
        CRect rectEdit;
        CRect rectSpin;
        pItem->AdjustInPlaceEditRect(rectEdit, rectSpin);
        MoveChild(pEdit, rectEdit);
        CWnd* pSpin = pItem->GetSpinWnd();
        if (pSpin != NULL && pSpin->GetSafeHwnd() != NULL) {
            pSpin->SendMessage(UDM_SETBUDDY, (WPARAM)pEdit->GetSafeHwnd());
            MoveChild(pSpin, rectSpin);
        }
        CWnd* pCombo = pItem->GetComboWnd();
        if (pCombo != NULL && pCombo->GetSafeHwnd() != NULL) {
            const CRect rectEditAfter = PlaceInParent(pEdit);
            CRect rectCombo = PlaceInParent(pCombo);
            rectCombo.left += rectEditAfter.left - rectEditBefore.left;
            rectCombo.right += rectEditAfter.right - rectEditBefore.right;
            rectCombo.OffsetRect(0, rectEditAfter.top - rectEditBefore.top);
            MoveChild(pCombo, rectCombo);
        }
    }
}

}  // namespace

// ---- The group-by box ------------------------------------------------------------------------------

BOOL CQelPGridCtrl::MeasureGroupByBoxItems(CRect& rectBox, CArray<CRect, CRect&>& arrRects,
                                           CArray<int, int>& arrColumns) {
    if (!m_bGroupByBox || m_nGroupByBoxHeight <= 0 || GetSafeHwnd() == NULL) return FALSE;
    GetClientRect(rectBox);
    rectBox.bottom = rectBox.top + m_nGroupByBoxHeight;
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    GetGroupByBoxItemRects(&dc, rectBox, arrRects, arrColumns);
    dc.SelectObject(pOldFont);
    return TRUE;
}

int CQelPGridCtrl::HitTestGroupByBox(CPoint point, CRect* pRectItem) {
    CRect rectBox;
    CArray<CRect, CRect&> arrRects;
    CArray<int, int> arrColumns;
    if (!MeasureGroupByBoxItems(rectBox, arrRects, arrColumns) || !rectBox.PtInRect(point)) return -1;
    for (INT_PTR i = 0; i < arrRects.GetSize(); i++) {
        if (!arrRects[i].PtInRect(point)) continue;
        if (pRectItem != NULL) *pRectItem = arrRects[i];
        return arrColumns[i];
    }
    return -1;
}

int CQelPGridCtrl::GetGroupByBoxInsertPos(CPoint point, CPoint* pMarker) {
    CRect rectBox;
    CArray<CRect, CRect&> arrRects;
    CArray<int, int> arrColumns;
    if (!MeasureGroupByBoxItems(rectBox, arrRects, arrColumns)) return -1;
    CRect rectStrip = rectBox;
    rectStrip.left += HeaderScaled(GroupByBoxItemsLeft);
    rectStrip.top += HeaderScaled(GroupByBoxItemsTop);
    if (!rectStrip.PtInRect(point)) return -1;

    int nPos = 0;
    CPoint ptMarker(rectStrip.left, rectStrip.top + (m_nBaseHeight + HeaderScaled(3)) / 2);
    for (; nPos < (int)arrRects.GetSize(); nPos++) {
        const CRect& rect = arrRects[nPos];
        if (rect.CenterPoint().x >= point.x) {
            ptMarker = CPoint(rect.left, rect.CenterPoint().y);
            break;
        }
        ptMarker = CPoint(rect.right, rect.CenterPoint().y);
    }
    if (pMarker != NULL) *pMarker = ptMarker;
    return nPos;
}

// ---- Header presses and drags ------------------------------------------------------------------------

BOOL CQelPGridCtrl::StartHeaderDrag(int nColumn, CRect rectItem, BOOL bFromGroupByBox, BOOL bFromChooser) {
    if (!IsPrimaryButtonDown()) return FALSE;
    const BOOL bOnHeader = !bFromGroupByBox && !bFromChooser;
    if ((m_dwHeaderFlags & QelGridHeaderDragMove) == 0 && !(bOnHeader && (m_dwHeaderFlags & QelGridHeaderSort) != 0))
        return FALSE;
    m_nDraggedColumn = nColumn;
    m_bDragFromGroupByBox = bFromGroupByBox;
    m_bDragFromChooser = bFromChooser;
    m_bHeaderDragShown = FALSE;
    RedrawWindow(rectItem, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_rectDragHeader = rectItem;
    ClientToScreen(&m_rectDragHeader);
    SetCapture();
    return TRUE;
}

BOOL CQelPGridCtrl::OnHeaderDragMove(CPoint ptScreen) {
    if (m_nDraggedColumn < 0) return FALSE;
    const BOOL bMoved = std::abs(ptScreen.x - m_ptHeaderDragStart.x) > ::GetSystemMetrics(SM_CXDRAG) ||
                        std::abs(ptScreen.y - m_ptHeaderDragStart.y) > ::GetSystemMetrics(SM_CYDRAG);
    if (!m_bHeaderDragShown && (!bMoved || !m_bDragHeaderItems)) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return FALSE;
    }
    if (!m_bHeaderDragShown) {
        // The pressed look ends: the item is dragged now, its image follows
        // the mouse.
        m_pWndHeaderDrag = new CQelPHeaderItemDragWnd;
        if (!m_pWndHeaderDrag->Create(this, m_nDraggedColumn)) {
            delete m_pWndHeaderDrag;
            m_pWndHeaderDrag = NULL;
            StopHeaderDragAt(-1, -1, FALSE);
            return FALSE;
        }
        m_bHeaderDragShown = TRUE;
        CRect rectItem = m_rectDragHeader;
        ScreenToClient(&rectItem);
        RedrawWindow(rectItem, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    const BOOL bWasOverDropZone = m_pWndHeaderDrag->IsOverDropZone();

    CPoint point = ptScreen;
    ScreenToClient(&point);
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    BOOL bOverDropZone = FALSE;
    BOOL bRefused = FALSE;
    BOOL bOverGroupByBoxWithoutPlace = FALSE;
    BOOL bOverChooser = FALSE;
    const int nUnder = columns.HitTestColumn(point.x, point.y);
    if (IsOverColumnChooser(ptScreen)) {
        bOverDropZone = TRUE;
        bOverChooser = TRUE;
        HideDropMarker();
    } else if (m_rectHeader.PtInRect(point) && (nUnder >= 0 || columns.GetColumnCount(TRUE) == 0)) {
        bOverDropZone = TRUE;
        const int nOwnPos = columns.GetColumnPos(m_nDraggedColumn);
        int nTarget = columns.GetColumnPos(nUnder);
        CRect rectUnder;
        int xMarker = m_rectHeader.left;
        if (nUnder >= 0) {
            columns.GetColumnRect(nUnder, rectUnder);
            const BOOL bAfter = point.x > rectUnder.CenterPoint().x;
            if (bAfter) nTarget++;
            // The marker shows where a drop puts the column: a column of
            // the header takes the place of the one under the point, so it
            // lands after it when it comes from its left and before it
            // otherwise; a column without a place goes by the half.
            if (nOwnPos >= 0)
                xMarker = nOwnPos < columns.GetColumnPos(nUnder) ? rectUnder.right : rectUnder.left;
            else
                xMarker = bAfter ? rectUnder.right : rectUnder.left;
        }
        // Over its own place a drop changes nothing: no marker.
        if ((nTarget == nOwnPos || nUnder == m_nDraggedColumn) && !m_bDragFromGroupByBox) {
            HideDropMarker();
        } else if (CanMoveColumn(nTarget, nOwnPos)) {
            CPoint ptMarker(xMarker, m_rectHeader.CenterPoint().y);
            ClientToScreen(&ptMarker);
            ShowDropMarker(ptMarker.x, ptMarker.y);
        } else {
            HideDropMarker();
            bRefused = TRUE;
        }
    } else {
        CPoint ptMarker;
        const int nPos = GetGroupByBoxInsertPos(point, &ptMarker);
        if (nPos >= 0) {
            bOverDropZone = TRUE;
            const int nOwn = columns.GetGroupColumnPos(m_nDraggedColumn);
            const BOOL bPlace = (m_bDragFromGroupByBox || nOwn < 0) && CanGroupByColumn(m_nDraggedColumn) &&
                                (nOwn < 0 || (nPos != nOwn && nPos != nOwn + 1));
            if (bPlace) {
                ClientToScreen(&ptMarker);
                ShowDropMarker(ptMarker.x, ptMarker.y);
            } else {
                HideDropMarker();
            }
            bOverGroupByBoxWithoutPlace = !bPlace && !m_bDragFromGroupByBox;
        } else {
            HideDropMarker();
        }
    }
    m_pWndHeaderDrag->SetOverDropZone(bOverDropZone);
    MoveHeaderDragWnd(ptScreen, bWasOverDropZone);

    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    if (m_bDragFromChooser && !IsDropMarkerShown())
        hCursor = GetGridCursor(GridCursorNoDrop);
    else if (!bOverDropZone)
        hCursor = GetGridCursor(CanRemoveColumnByDrag(m_nDraggedColumn) ? GridCursorRemoveColumn : GridCursorNoDrop);
    else if (bRefused || bOverGroupByBoxWithoutPlace || (bOverChooser && !CanHideColumn(m_nDraggedColumn)))
        hCursor = GetGridCursor(GridCursorNoDrop);
    ::SetCursor(hCursor);
    return TRUE;
}

BOOL CQelPGridCtrl::StopHeaderDrag(int x, int y, BOOL bDrop) {
    if (m_nDraggedColumn < 0) return FALSE;
    BeginWaitCursor();
    const BOOL bResult = StopHeaderDragAt(x, y, bDrop);
    EndWaitCursor();
    return bResult;
}

BOOL CQelPGridCtrl::StopHeaderDragAt(int x, int y, BOOL bDrop) {
    const int nColumn = m_nDraggedColumn;
    const BOOL bDragShown = m_bHeaderDragShown;
    const BOOL bFromGroupByBox = m_bDragFromGroupByBox;
    const BOOL bFromChooser = m_bDragFromChooser;
    DestroyHeaderDragWindows();
    m_nDraggedColumn = -1;
    m_bHeaderDragShown = FALSE;
    m_bDragFromGroupByBox = FALSE;
    m_bDragFromChooser = FALSE;
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    CRect rectCell;
    columns.GetColumnRect(nColumn, rectCell);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();
    if (!bDrop) return TRUE;

    const BOOL bPlainPress = !bFromGroupByBox && !bFromChooser;
    const BOOL bPlainSortClick =
        bPlainPress && (m_dwHeaderFlags & QelGridHeaderSort) != 0 && (m_dwHeaderFlags & QelGridHeaderDragMove) == 0;
    if (!m_bDragHeaderItems && !bPlainSortClick) {
        OnColumnClick(nColumn);
        ToggleSortColumn(nColumn);
        return TRUE;
    }

    const CPoint point(x, y);
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (m_bDragHeaderItems && IsOverColumnChooser(ptScreen) && CanHideColumn(nColumn)) {
        if (bFromChooser) return TRUE;
        if (bFromGroupByBox) {
            RemoveGroupColumn(nColumn);
        } else {
            columns.SetColumnVisible(nColumn, FALSE);
            m_bRebuildTerminalItems = TRUE;
            AdjustLayout();
            UpdateColumnChooser();
        }
        return TRUE;
    }

    const int nGroupPos = GetGroupByBoxInsertPos(point);
    if (nGroupPos >= 0 && m_bDragHeaderItems) {
        const int nOwn = columns.GetGroupColumnPos(nColumn);
        if ((bFromGroupByBox || nOwn < 0) && CanGroupByColumn(nColumn)) {
            if (nOwn < 0 || (nGroupPos != nOwn && nGroupPos != nOwn + 1)) {
                if (bPlainPress && IsHideGroupedColumn(nColumn)) {
                    columns.SetColumnVisible(nColumn, FALSE);
                    UpdateColumnChooser();
                }
                InsertGroupColumn(nGroupPos, nColumn);
                ReselectActiveItem();
                AdjustLayout();
            } else if (bFromGroupByBox && !bDragShown) {
                OnColumnClick(nColumn);
                ToggleSortColumn(nColumn);
            }
        }
        return TRUE;
    }

    const int nUnder = columns.HitTestColumn(x, y);
    if (!m_rectHeader.PtInRect(point) || (nUnder < 0 && columns.GetColumnCount(TRUE) > 0)) {
        if (!m_bDragHeaderItems || bFromChooser || !CanRemoveColumnByDrag(nColumn)) return FALSE;
        if (bFromGroupByBox) {
            RemoveGroupColumn(nColumn);
        } else {
            columns.SetColumnVisible(nColumn, FALSE);
            ReselectActiveItem();
            m_bRebuildTerminalItems = TRUE;
            AdjustLayout();
            UpdateColumnChooser();
        }
        return TRUE;
    }

    const int nOwnPos = columns.GetColumnPos(nColumn);
    int nTarget = nUnder >= 0 ? columns.GetColumnPos(nUnder) : 0;
    if ((bFromGroupByBox || bFromChooser) && nUnder >= 0 && nOwnPos < 0) {
        CRect rectUnder;
        columns.GetColumnRect(nUnder, rectUnder);
        if (x > rectUnder.CenterPoint().x) nTarget++;
    }
    if (m_bDragHeaderItems && !CanMoveColumn(nTarget, nOwnPos)) return FALSE;
    if (bFromGroupByBox) RemoveGroupColumn(nColumn);
    if (nUnder != nColumn && m_bDragHeaderItems) {
        if (!columns.IsColumnVisible(nColumn)) {
            columns.SetColumnVisible(nColumn, TRUE);
            UpdateColumnChooser();
        }
        ReselectActiveItem();
        if (!columns.MoveColumn(nTarget, nColumn)) return FALSE;
        m_bRebuildTerminalItems = TRUE;
        m_bRowIndexValid = FALSE;
        AdjustLayout();
    } else if (nUnder == nColumn && bPlainPress && !bDragShown) {
        OnColumnClick(nColumn);
        if ((m_dwHeaderFlags & QelGridHeaderSort) != 0)
            ToggleSortColumn(nColumn);
        else if ((m_dwHeaderFlags & QelGridHeaderSelect) != 0)
            SelectColumn(nColumn, TRUE);
    }
    return TRUE;
}

void CQelPGridCtrl::ReselectActiveItem() {
    if (m_idActive.IsValid()) {
        DWORD dwMode = GRID_SEL_NEW | GRID_SEL_BY_CLICK;
        if (m_idActive.IsRow()) dwMode |= GRID_SEL_ROW;
        if (m_idActive.IsColumn()) dwMode |= GRID_SEL_COLUMN;
        SetCurSel(m_idActive, dwMode, FALSE);
    }
    m_pSetSelItem = NULL;
}

// ---- Column resize lines -----------------------------------------------------------------------------

int CQelPGridCtrl::TrackedColumnLeft() const {
    CRect rect;
    GetColumnsInfo().GetColumnRect(m_nTrackColumn, rect);
    return rect.left;
}

int CQelPGridCtrl::ResizeWidthAt(int x) const {
    int nWidth = x - TrackedColumnLeft();
    if (GetColumnsInfo().GetColumnPos(m_nTrackColumn) == 0) nWidth -= GetGroupsIndent() + GetRowIndent();
    return nWidth;
}

void CQelPGridCtrl::DrawResizeFrame(int x) {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    const BOOL bLive = m_bLiveResize && !GetColumnsInfo().IsAutoSize();
    if (!bLive && !m_rectTrackHeader.IsRectEmpty()) dc.InvertRect(m_rectTrackHeader);
    if (x < 0) {
        m_rectTrackHeader.SetRectEmpty();
        if (!m_rectTrackHeaderPrev.IsRectEmpty()) dc.InvertRect(m_rectTrackHeaderPrev);
        m_rectTrackHeaderPrev.SetRectEmpty();
        return;
    }
    m_rectTrackHeader.SetRect(x, m_rectList.top, x + 1, m_rectList.bottom);
    const int xFixed = TrackedColumnLeft();
    const CRect rectFixed(xFixed, m_rectList.top, xFixed + 1, m_rectList.bottom);
    if (bLive) {
        SetColumnWidth(m_nTrackColumn, std::max(ResizeWidthAt(x), m_nBaseHeight));
        AdjustLayout();
        PlaceRowEditors(GetCurSel());
        return;
    }
    if (rectFixed != m_rectTrackHeaderPrev) {
        if (!m_rectTrackHeaderPrev.IsRectEmpty()) dc.InvertRect(m_rectTrackHeaderPrev);
        dc.InvertRect(rectFixed);
        m_rectTrackHeaderPrev = rectFixed;
    }
    dc.InvertRect(m_rectTrackHeader);
}
