// The grid's notifications of clicks, of the column chooser and of a range
// drag to its owner window (else its parent; nothing without either), and
// what the grid does with the reply.
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridRow.h"
#include "QelRegisteredMessages.h"

void CQelPGridCtrl::OnRowCheckBoxClick(CQelPGridRow* pRow) {
    if (pRow == NULL) return;
    if (NotifyOwner(QelM_GRID_ROW_CHECKBOX_CLICK, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)pRow) != 0) return;
    pRow->ToggleCheck();
    if (GetSafeHwnd() != NULL) pRow->Redraw();
}

void CQelPGridCtrl::OnHeaderCheckBoxClick(int nColumn) {
    if (NotifyOwner(QelM_GRID_HEADERCHECKBOX_CLICK, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)nColumn) != 0) return;
    m_Columns.SetHeaderCheckState(!m_Columns.GetHeaderCheckState());
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPGridCtrl::OnColumnClick(int nColumn) {
    NotifyOwner(QelM_GRID_COLUMN_CLICK, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)nColumn);
}

void CQelPGridCtrl::OnHeaderMenuButtonClick(int nColumn, CRect) {
    NotifyOwner(QelM_GRID_COLUMN_BTN_CLICK, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)nColumn);
    OpenFilterMenu(nColumn);
}

void CQelPGridCtrl::OnHideColumnChooser() { NotifyOwner(QelM_GRID_ON_HIDE_COLUMNCHOOSER, 0, 0); }

BOOL CQelPGridCtrl::OnBeginDrag(CPoint point) {
    return NotifyOwner(QelM_GRID_BEGINDRAG, (WPARAM)GetDlgCtrlIdOrZero(), MAKELPARAM(point.x, point.y)) != 0;
}

int CQelPGridCtrl::GetDlgCtrlIdOrZero() const { return GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0; }
