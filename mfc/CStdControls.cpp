// CStdControls.cpp: the standard controls' owner-draw calls, which arrive
// at the control's object as reflected notifications of its parent.
#include "afxwinstate.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != NULL) *pResult = TRUE;
    return TRUE;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != NULL) *pResult = TRUE;
    return TRUE;
}

namespace {
// Owner-draw list and combo boxes share these four calls.
template <class T>
BOOL OwnerDrawNotify(T* pCtrl, UINT message, LPARAM lParam, LRESULT* pResult, BOOL& bHandled) {
    bHandled = TRUE;
    LRESULT lResult = TRUE;
    switch (message) {
    case WM_DRAWITEM: pCtrl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_MEASUREITEM: pCtrl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); break;
    case WM_COMPAREITEM: lResult = pCtrl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)); break;
    case WM_DELETEITEM: pCtrl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); break;
    default: bHandled = FALSE; return FALSE;
    }
    if (pResult != NULL) *pResult = lResult;
    return TRUE;
}
}  // namespace

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    BOOL bHandled = FALSE;
    OwnerDrawNotify(this, message, lParam, pResult, bHandled);
    if (bHandled) return TRUE;
    if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM) {
        // Only list boxes with LBS_WANTKEYBOARDINPUT ask; -1 means default handling.
        int r = message == WM_VKEYTOITEM ? VKeyToItem(LOWORD(wParam), HIWORD(wParam))
                                         : CharToItem(LOWORD(wParam), HIWORD(wParam));
        if (pResult != NULL) *pResult = r;
        if (r != -1) return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    BOOL bHandled = FALSE;
    OwnerDrawNotify(this, message, lParam, pResult, bHandled);
    if (bHandled) return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

void CListBox::GetText(int nIndex, CString& rString) const {
    rString.Empty();
    int nLen = GetTextLen(nIndex);
    if (nLen == LB_ERR || nLen <= 0) return;
    GetText(nIndex, rString.GetBufferSetLength(nLen));
    rString.ReleaseBuffer();
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
    rString.Empty();
    int nLen = GetLBTextLen(nIndex);
    if (nLen == CB_ERR || nLen <= 0) return;
    GetLBText(nIndex, rString.GetBufferSetLength(nLen));
    rString.ReleaseBuffer();
}
