// The keyboard page's capture field.
#include "CKeyAssign.h"

BEGIN_MESSAGE_MAP(CKeyAssign, CQelPEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CKeyAssign::CKeyAssign() : m_bIsDefined(FALSE), m_Accel(), m_Helper(&m_Accel), m_bIsFocused(FALSE) { ResetKey(); }

CKeyAssign::~CKeyAssign() {}

void CKeyAssign::ResetKey() {
    m_Accel.fVirt = 0;
    m_Accel.key = 0;
    m_Accel.cmd = 0;
    m_bIsDefined = FALSE;
    if (GetSafeHwnd() != NULL) SetWindowText(L"");
}

void CKeyAssign::SetAccelFlag(BYTE bFlag, BOOL bOn) {
    if (bOn)
        m_Accel.fVirt |= bFlag;
    else
        m_Accel.fVirt &= (BYTE)~bFlag;
}

BOOL CKeyAssign::ProcessKey(UINT uiVirtKey, BOOL bDown) {
    switch (uiVirtKey) {
    case VK_SHIFT: SetAccelFlag(FSHIFT, bDown); return TRUE;
    case VK_CONTROL: SetAccelFlag(FCONTROL, bDown); return TRUE;
    case VK_MENU: SetAccelFlag(FALT, bDown); return TRUE;
    }
    if (!m_bIsFocused) {
        m_bIsFocused = TRUE;
        return FALSE;
    }
    m_Accel.key = (WORD)uiVirtKey;
    if (bDown) {
        m_bIsDefined = TRUE;
        SetAccelFlag(FVIRTKEY, TRUE);
    }
    return TRUE;
}

BOOL CKeyAssign::UpdateText(MSG* pMsg) {
    if ((m_Accel.fVirt & FVIRTKEY) && (m_Accel.fVirt & (FSHIFT | FCONTROL | FALT)) == 0) {
        if (m_Accel.key == VK_TAB) {
            ResetKey();
            return CQelPEdit::PreTranslateMessage(pMsg);
        }
        if (m_Accel.key == VK_ESCAPE) {
            ResetKey();
            return TRUE;
        }
    }
    CString str;
    m_Helper.Format(str);
    SetWindowText(str);
    return TRUE;
}

BOOL CKeyAssign::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A fresh key-down starts over; an auto-repeat keeps the combination.
        if (m_bIsDefined && (pMsg->lParam & 0x40000000) == 0) ResetKey();
        if (!m_bIsDefined && !ProcessKey((UINT)pMsg->wParam, TRUE)) return TRUE;
        return UpdateText(pMsg);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (!m_bIsDefined && !ProcessKey((UINT)pMsg->wParam, FALSE)) return TRUE;
        return UpdateText(pMsg);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        m_bIsFocused = TRUE;
        SetFocus();
        return TRUE;
    }
    return CQelPEdit::PreTranslateMessage(pMsg);
}

void CKeyAssign::OnKillFocus(CWnd* pNewWnd) {
    m_bIsFocused = FALSE;
    CQelPEdit::OnKillFocus(pNewWnd);
}
