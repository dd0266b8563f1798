// The check list box: check states, the check box click and the space bar.
#include <algorithm>

#include "CQelPCheckListBox.h"

IMPLEMENT_DYNAMIC(CQelPCheckListBox, CQelPListBox)

BEGIN_MESSAGE_MAP(CQelPCheckListBox, CQelPListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CQelPCheckListBox::CQelPCheckListBox() : m_nCheckStyle(BS_AUTOCHECKBOX) { m_bHasCheckBoxes = TRUE; }

CQelPCheckListBox::~CQelPCheckListBox() {}

int CQelPCheckListBox::GetCheck(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL ? 0 : pItem->nCheck;
}

BOOL CQelPCheckListBox::IsCheckEnabled(int nIndex) const {
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    return pItem == NULL || pItem->bCheckEnabled;
}

void CQelPCheckListBox::SetCheck(int nIndex, int nCheck, BOOL bRedraw) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem == NULL) return;
    pItem->nCheck = nCheck;
    if (bRedraw) RedrawItem(nIndex);
}

void CQelPCheckListBox::EnableCheck(int nIndex, BOOL bEnable, BOOL bRedraw) {
    CQelPListBoxItem* pItem = EnsureItemRecord(nIndex);
    if (pItem == NULL) return;
    pItem->bCheckEnabled = bEnable;
    if (bRedraw) RedrawItem(nIndex);
}

int CQelPCheckListBox::GetCheckCount() const {
    if (GetSafeHwnd() == NULL) return 0;
    int nChecked = 0;
    for (int i = 0; i < GetCount(); i++)
        if (GetCheck(i) != 0) nChecked++;
    return nChecked;
}

int CQelPCheckListBox::NextCheck(int nCheck) const {
    const int nStates = m_nCheckStyle == BS_AUTO3STATE ? 3 : 2;
    return (nCheck + 1) % nStates;
}

void CQelPCheckListBox::NotifyCheckChange() {
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)GetSafeHwnd());
}

void CQelPCheckListBox::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!IsOwnerDrawn()) {
        CQelPListBox::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    BOOL bOnCheck = FALSE;
    int nIndex = HitTest(point, NULL, &bOnCheck);
    if (nIndex >= 0 && !IsItemEnabled(nIndex)) return;
    if (!IsAutoCheck() || nIndex < 0 || !IsCheckEnabled(nIndex) || !bOnCheck) {
        CQelPListBox::OnLButtonDown(nFlags, point);
        return;
    }
    const int nCheck = NextCheck(GetCheck(nIndex));
    SetCheck(nIndex, nCheck, TRUE);
    if ((GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) && GetSel(nIndex) > 0)
        SetSelectedItemsCheck(nCheck);
    else
        CQelPListBox::OnLButtonDown(nFlags, point);
    NotifyCheckChange();
}

void CQelPCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const int nCaret = GetSafeHwnd() != NULL ? GetCaretIndex() : -1;
    if (nChar != VK_SPACE || nCaret < 0 || !IsAutoCheck() || !IsOwnerDrawn()) {
        CQelPListBox::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (!IsItemEnabled(nCaret) || !IsCheckEnabled(nCaret)) return;
    const DWORD dwStyle = GetStyle();
    if (dwStyle & LBS_MULTIPLESEL) {
        // Space on a selected item toggles its check; either way it toggles the selection.
        const BOOL bSelected = GetSel(nCaret) > 0;
        if (bSelected) {
            SetCheck(nCaret, NextCheck(GetCheck(nCaret)), TRUE);
            NotifyCheckChange();
        }
        SetSel(nCaret, !bSelected);
        return;
    }
    const int nCheck = NextCheck(GetCheck(nCaret));
    SetCheck(nCaret, nCheck, TRUE);
    if (dwStyle & LBS_EXTENDEDSEL)
        SetSelectedItemsCheck(nCheck);
    else if (GetCurSel() < 0)
        SetCurSel(nCaret);
    NotifyCheckChange();
}
