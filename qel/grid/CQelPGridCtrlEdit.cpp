// The grid's side of in-place editing: starting an edit of the active row,
// ending it with or without its value, the begin and end reasons that travel
// with it, and the owner's two notifications.
//
// The end notification is posted: the owner handles it after the editor is
// gone, when the grid may already edit again or be destroyed. Each one
// therefore points at a record of its own in a small process-wide ring,
// which keeps describing its edit until the ring comes round (far more edits
// than a message queue holds).
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelRegisteredMessages.h"

namespace {

// Begin and end reason bits for Shift and Ctrl.
const DWORD EditReasonShift = 0x1000;
const DWORD EditReasonCtrl = 0x2000;

// Records of posted end notifications, used in turn (UI thread only).
const int EndEditRecordCount = 64;
QelP_GRID_ITEM_INFO g_EndEditRecords[EndEditRecordCount];
int g_nNextEndEditRecord = 0;

QelP_GRID_ITEM_INFO* NextEndEditRecord() {
    QelP_GRID_ITEM_INFO* pRecord = &g_EndEditRecords[g_nNextEndEditRecord];
    g_nNextEndEditRecord = (g_nNextEndEditRecord + 1) % EndEditRecordCount;
    return pRecord;
}

DWORD WithModifierBits(DWORD dwReason, BOOL bShift, BOOL bCtrl) {
    return dwReason | (bShift ? EditReasonShift : 0) | (bCtrl ? EditReasonCtrl : 0);
}

// The record of an item's edit notification.
QelP_GRID_ITEM_INFO EditRecordOf(CQelPGridItem* pItem, DWORD dwReason) {
    CQelPGridRow* pRow = pItem->GetOwnerRow();
    return QelP_GRID_ITEM_INFO{pItem, pRow != NULL ? pRow->GetRowId() : -1, pItem->GetColumnId(), dwReason};
}

}  // namespace

BOOL CQelPGridCtrl::SetBeginEditReason(DWORD dwReason, BOOL bShift, BOOL bCtrl) {
    m_dwBeginEditReason = WithModifierBits(dwReason, bShift, bCtrl);
    return TRUE;
}

BOOL CQelPGridCtrl::SetEndEditReason(DWORD dwReason, BOOL bShift, BOOL bCtrl) {
    CQelPGridRow* pRow = GetCurSel();
    if (pRow == NULL || !pRow->IsInPlaceEditing() || m_dwEndEditReason != 0) return FALSE;
    m_dwEndEditReason = WithModifierBits(dwReason, bShift, bCtrl);
    return TRUE;
}

BOOL CQelPGridCtrl::EditItem(CQelPGridRow* pRow, LPPOINT lptClick) {
    m_dwEndEditReason = 0;
    if (!EndEditItem(TRUE)) return FALSE;
    if (pRow == NULL || (pRow->IsGroup() && pRow->GetItemCount() == 0) || !IsEditable()) return FALSE;
    if (!pRow->OnEdit(lptClick)) return FALSE;
    pRow->Redraw();
    if (GetSafeHwnd() != NULL) SetCapture();
    return TRUE;
}

BOOL CQelPGridCtrl::EndEditItem(BOOL bUpdateData) {
    CQelPGridRow* pRow = GetCurSel();
    if (pRow == NULL || !pRow->IsInPlaceEditing()) return TRUE;

    if (!bUpdateData) {
        m_bUpdateItemData = FALSE;
    } else if (!ValidateItemData(pRow) || !pRow->OnUpdateValue()) {
        pRow->CancelUpdate();
        m_dwEndEditReason = 0;
        return FALSE;
    }
    if (!pRow->OnEndEdit()) {
        m_bUpdateItemData = TRUE;
        m_dwEndEditReason = 0;
        return FALSE;
    }
    m_bUpdateItemData = TRUE;
    if (GetSafeHwnd() != NULL && ::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    pRow->Redraw();
    return TRUE;
}

void CQelPGridCtrl::OnBeginInplaceEdit(CQelPGridItem* pItem) {
    if (pItem == NULL) return;
    m_ItemInfo = EditRecordOf(pItem, m_dwBeginEditReason);
    NotifyOwner(QelM_GRID_ITEM_BEGININPLACEEDIT, (WPARAM)GetDlgCtrlIdOrZero(), (LPARAM)&m_ItemInfo);
}

void CQelPGridCtrl::OnEndInplaceEdit(CQelPGridItem* pItem) {
    if (pItem == NULL) return;
    m_ItemInfo = EditRecordOf(pItem, m_dwEndEditReason);
    m_dwBeginEditReason = 0;
    m_dwEndEditReason = 0;
    CWnd* pOwner = GetSafeHwnd() != NULL ? GetOwner() : NULL;
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    QelP_GRID_ITEM_INFO* pRecord = NextEndEditRecord();
    *pRecord = m_ItemInfo;
    pOwner->PostMessage(QelM_GRID_ITEM_ENDINPLACEEDIT, (WPARAM)GetDlgCtrlID(), (LPARAM)pRecord);
}
