// The grid's answers to its in-place editors: the editors' own focus-loss
// notifications (an edit ends, taking its value, when the focus leaves for a
// window outside the grid), the drop-down list's close and choice, the value
// an empty item gets before it edits, and a click passed on to the edited
// item's button once its value is taken.
//
// An editor destroyed while it has the focus reports a focus loss too; by
// then its item no longer edits and the report is ignored, so an edit ended
// without its value never takes it on the way out.
#include <afxwin.h>

#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridView.h"

namespace {

// Control ids of the editors and the notifications the grid answers.
const UINT EditorNotifyEditId = 1;
const UINT EditorNotifyComboId = 32766;
const UINT EditorNotifyButtonKillFocus = 7;  // BN_KILLFOCUS of a date-time editor
const UINT EditorNotifyComboClosed = 8;      // the list was closed (CBN_CLOSEUP)
// End-edit reason of an editor's focus loss.
const DWORD EditorFocusEndReason = 0x10004;

// The item of the row whose editor is open; NULL when none is.
CQelPGridItem* EditingItemOf(CQelPGridRow* pRow) {
    if (pRow == NULL) return NULL;
    for (int i = 0; i < pRow->GetItemCount(); i++) {
        CQelPGridItem* pItem = pRow->GetItem(i);
        if (pItem != NULL && pItem->IsInPlaceEditing()) return pItem;
    }
    return NULL;
}

}  // namespace

BOOL CQelPGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nId = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || (nId != EditorNotifyEditId && nId != EditorNotifyComboId))
        return CQelPWnd::OnCommand(wParam, lParam);

    CQelPGridRow* pRow = GetCurSel();
    CQelPGridItem* pItem = EditingItemOf(pRow);
    const HWND hWndFrom = (HWND)lParam;
    if (pRow == NULL || pItem == NULL || !pRow->IsEnabled() || !pRow->IsInPlaceEditing())
        return CQelPWnd::OnCommand(wParam, lParam);
    CWnd* pEditor = pItem->GetInPlaceWnd();
    CWnd* pCombo = pItem->GetComboWnd();

    if (nId == EditorNotifyEditId && (nCode == EN_KILLFOCUS || nCode == EditorNotifyButtonKillFocus)) {
        if (pEditor == NULL || pEditor->GetSafeHwnd() != hWndFrom) return TRUE;
        // With an end already asked for, only a text the row has not taken
        // (nothing taken in this edit, or typed on since) ends the edit
        // here; a refused text or the one just taken leaves it to that end.
        if (nCode == EN_KILLFOCUS && m_dwEndEditReason != 0 && !pRow->IsEditTextChanged()) return TRUE;
        const HWND hFocus = ::GetFocus();
        if (nCode == EditorNotifyButtonKillFocus) {
            // A date-time editor keeps its edit only while the focus stays
            // inside it (its own windows); any other window, the grid's
            // filter edits included, ends it.
            if (hFocus != NULL && (hFocus == hWndFrom || ::IsChild(hWndFrom, hFocus))) return TRUE;
            EndEditOnEditorFocusLoss(pRow, pItem, hFocus, FALSE);
            return TRUE;
        }
        EndEditOnEditorFocusLoss(pRow, pItem, hFocus, TRUE);
        return TRUE;
    }
    if (nId == EditorNotifyComboId && pCombo != NULL && pCombo->GetSafeHwnd() == hWndFrom) {
        switch (nCode) {
        case CBN_KILLFOCUS: EndEditOnEditorFocusLoss(pRow, pItem, ::GetFocus(), TRUE); return TRUE;
        case EditorNotifyComboClosed: pRow->OnCloseCombo(); return TRUE;
        case CBN_SELENDOK: pRow->OnSelectCombo(); return TRUE;
        default: break;
        }
    }
    return CQelPWnd::OnCommand(wParam, lParam);
}

void CQelPGridCtrl::EndEditOnEditorFocusLoss(CQelPGridRow* pRow, CQelPGridItem* pItem, HWND hWndNewFocus,
                                             BOOL bGridKeeps) {
    // The focus stays with the grid: its own windows (the editor's list, the
    // spin) or the grid itself, which takes it while it ends an edit.
    if (bGridKeeps && hWndNewFocus != NULL && (hWndNewFocus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hWndNewFocus)))
        return;
    if (!pRow->CanEndEdit()) return;
    SetEndEditReason(EditorFocusEndReason);
    if (!EndEditItem(TRUE)) {
        CWnd* pEditor = pItem->GetInPlaceWnd();
        if (pEditor != NULL && pEditor->GetSafeHwnd() != NULL) pEditor->SetFocus();
        return;
    }
    // The grid's own focus-loss handling for the window that has the focus
    // now: its column chooser and the grid view that holds it keep the
    // focused look; anywhere else the grid shows the unfocused look.
    CWnd* pNewFocus = hWndNewFocus != NULL ? CWnd::FromHandle(hWndNewFocus) : NULL;
    if (pNewFocus != NULL && m_pColumnChooser != NULL && m_pColumnChooser->GetSafeHwnd() == hWndNewFocus) return;
    if (pNewFocus != NULL && hWndNewFocus == ::GetParent(GetSafeHwnd()) &&
        pNewFocus->IsKindOf(RUNTIME_CLASS(CQelPGridView)))
        return;
    m_bFocused = FALSE;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) InvalidateRange(*m_lstSel.GetNext(pos));
    if (pRow != NULL && GetCurSel() == pRow) pRow->Redraw();
}

BOOL CQelPGridCtrl::CreateEditValue(int, int, CQelPGridItem* pItem) {
    if (pItem == NULL) return FALSE;
    COleVariant varEmpty(_T(""));
    if (!pItem->AssignValue(varEmpty)) return FALSE;
    // An empty item converts to its own type, which is no type at all: it
    // takes the text type itself.
    if (pItem->GetValue().vt == VT_EMPTY) pItem->SetValue(varEmpty, FALSE);
    return pItem->GetValue().vt != VT_EMPTY;
}

void CQelPGridCtrl::ForwardEditInput(int x, int y) {
    CQelPGridRow* pRow = GetCurSel();
    CQelPGridItem* pItem = pRow != NULL ? GetCurSelItem(pRow) : NULL;
    if (pRow == NULL || pItem == NULL || !pRow->OnUpdateValue()) return;
    pItem->DoClickButton(CPoint(x, y));
}
