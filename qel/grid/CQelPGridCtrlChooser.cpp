// The grid's side of the column chooser and of the header drag windows:
// showing, hiding and refilling the chooser, and making, moving and ending
// the floating image of a dragged header item and its drop marker. Where a
// header drag shows them is CQelPGridCtrlHeader.cpp.
#include <afxwin.h>

#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPHeaderItemDragWnd.h"
#include "CQelPHeaderItemDropWnd.h"

namespace {

// The first chooser of a grid opens this far below the grid's top, at its
// right edge, this wide and high (unscaled) until its list sizes it.
const int ChooserFirstTopOffset = 50;
const int ChooserFirstSize = 100;
// The drag window's bottom lies this far below the mouse.
const int DragWndBelowPoint = 6;

}  // namespace

void CQelPGridCtrl::ShowColumnChooser(BOOL bShow, BOOL bThemed) {
    if (!bShow) {
        if (m_pColumnChooser != NULL && m_pColumnChooser->GetSafeHwnd() != NULL) m_pColumnChooser->ShowWindow(SW_HIDE);
        m_bColumnChooserVisible = FALSE;
        return;
    }
    if (m_pColumnChooser == NULL) {
        if (GetSafeHwnd() == NULL) return;
        m_pColumnChooser = new CQelPGridColumnChooser(GetColumnsInfo());
        if (m_rectColumnChooser.IsRectEmpty()) {
            CRect rectGrid;
            GetWindowRect(rectGrid);
            m_rectColumnChooser.SetRect(rectGrid.right - ChooserFirstSize, rectGrid.top + ChooserFirstTopOffset,
                                        rectGrid.right, rectGrid.top + ChooserFirstTopOffset + ChooserFirstSize);
        }
        m_pColumnChooser->GetListBox().SetThemed(bThemed);
        m_bColumnChooserThemed = bThemed;
        // A chooser whose window could not be made stays attached without one.
        m_pColumnChooser->Create(this, m_rectColumnChooser, this);
    }
    CQelPGridColumnListBox& list = m_pColumnChooser->GetListBox();
    if (bThemed != list.IsThemed()) {
        m_bColumnChooserThemed = bThemed;
        list.SetThemed(bThemed);
        if (m_pColumnChooser->GetSafeHwnd() != NULL && m_pColumnChooser->IsWindowVisible())
            m_pColumnChooser->RedrawWindow(NULL, NULL,
                                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    if (m_pColumnChooser->GetSafeHwnd() == NULL) {
        m_bColumnChooserVisible = FALSE;
        return;
    }
    m_pColumnChooser->ShowWindow(SW_SHOWNOACTIVATE);
    m_bColumnChooserVisible = TRUE;
}

void CQelPGridCtrl::UpdateColumnChooser() {
    if (m_pColumnChooser == NULL || m_pColumnChooser->GetSafeHwnd() == NULL) return;
    CQelPGridColumnListBox& list = m_pColumnChooser->GetListBox();
    if (list.GetSafeHwnd() == NULL) return;
    list.ResetContent();
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int i = 0; i < columns.GetColumnCount(FALSE); i++) {
        if (columns.IsColumnVisible(i)) continue;
        const int nIndex = list.AddString(columns.GetColumnName(i));
        if (nIndex >= 0) list.SetItemData(nIndex, (DWORD_PTR)i);
    }
    if (list.GetCount() == 0) {
        list.ShowWindow(SW_HIDE);
        m_pColumnChooser->SetEmpty(TRUE);
        m_pColumnChooser->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    } else {
        m_pColumnChooser->SetEmpty(FALSE);
        if (!list.IsWindowVisible()) list.ShowWindow(SW_SHOWNOACTIVATE);
    }
}

BOOL CQelPGridCtrl::IsOverColumnChooser(CPoint ptScreen) const {
    if (m_pColumnChooser == NULL || m_pColumnChooser->GetSafeHwnd() == NULL || !m_bColumnChooserVisible ||
        !m_pColumnChooser->IsWindowVisible())
        return FALSE;
    CRect rect;
    m_pColumnChooser->GetWindowRect(rect);
    return rect.PtInRect(ptScreen);
}

void CQelPGridCtrl::ShowDropMarker(int x, int y) {
    if (m_pWndHeaderDrop == NULL) {
        m_pWndHeaderDrop = new CQelPHeaderItemDropWnd;
        if (!m_pWndHeaderDrop->Create(m_rectHeader.Height())) {
            delete m_pWndHeaderDrop;
            m_pWndHeaderDrop = NULL;
            return;
        }
    }
    m_pWndHeaderDrop->ShowAt(x, y);
}

void CQelPGridCtrl::HideDropMarker() {
    if (m_pWndHeaderDrop != NULL && m_pWndHeaderDrop->GetSafeHwnd() != NULL) m_pWndHeaderDrop->ShowWindow(SW_HIDE);
}

BOOL CQelPGridCtrl::IsDropMarkerShown() const {
    return m_pWndHeaderDrop != NULL && m_pWndHeaderDrop->GetSafeHwnd() != NULL && m_pWndHeaderDrop->IsWindowVisible();
}

void CQelPGridCtrl::MoveHeaderDragWnd(CPoint ptScreen, BOOL bWasOverDropZone) {
    if (m_pWndHeaderDrag == NULL || m_pWndHeaderDrag->GetSafeHwnd() == NULL) return;
    CRect rect;
    m_pWndHeaderDrag->GetWindowRect(rect);
    m_pWndHeaderDrag->SetWindowPos(NULL, ptScreen.x - rect.Width() / 2, ptScreen.y + DragWndBelowPoint - rect.Height(),
                                   -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (bWasOverDropZone != m_pWndHeaderDrag->IsOverDropZone()) m_pWndHeaderDrag->RedrawWindow();
}

void CQelPGridCtrl::DestroyHeaderDragWindows() {
    // Each window deletes its object once it is destroyed.
    if (m_pWndHeaderDrag != NULL) {
        if (m_pWndHeaderDrag->GetSafeHwnd() != NULL)
            m_pWndHeaderDrag->DestroyWindow();
        else
            delete m_pWndHeaderDrag;
        m_pWndHeaderDrag = NULL;
    }
    if (m_pWndHeaderDrop != NULL) {
        if (m_pWndHeaderDrop->GetSafeHwnd() != NULL)
            m_pWndHeaderDrop->DestroyWindow();
        else
            delete m_pWndHeaderDrop;
        m_pWndHeaderDrop = NULL;
    }
}

void CQelPGridCtrl::DestroyColumnChooser() {
    DestroyHeaderDragWindows();
    if (m_pColumnChooser == NULL) return;
    CQelPGridColumnChooser* pChooser = m_pColumnChooser;
    m_pColumnChooser = NULL;
    m_bColumnChooserVisible = FALSE;
    if (pChooser->GetSafeHwnd() != NULL)
        pChooser->DestroyWindow();
    else
        delete pChooser;
}
