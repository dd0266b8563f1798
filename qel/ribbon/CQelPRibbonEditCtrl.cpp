// The ribbon edit's rich edit window: its keys, mouse, focus, painting and
// accessibility.
#include <richedit.h>

#include "CQelPClearButton.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDrawManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPRibbonEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CQelPRibbonEditCtrl, CRichEditCtrl)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CQelPRibbonEditCtrl::OnChange)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_WM_MOUSELEAVE()
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// A key of this thread's key state is down.
bool EditKeyDown(int nVirtKey) { return (::GetKeyState(nVirtKey) & 0x8000) != 0; }

// Ctrl is held without Alt: AltGr (Ctrl and Alt together) types characters.
bool IsPlainCtrl() { return EditKeyDown(VK_CONTROL) && !EditKeyDown(VK_MENU); }

// The root of a chain of popup menus.
CQelPPopupMenu* RootPopupMenu(CQelPPopupMenu* pMenu) {
    while (pMenu != NULL && pMenu->GetParentPopupMenu() != NULL) pMenu = pMenu->GetParentPopupMenu();
    return pMenu;
}

// The popup menu window is still there.
bool IsLiveMenu(CQelPPopupMenu* pMenu) { return pMenu != NULL && ::IsWindow(pMenu->GetSafeHwnd()); }

}  // namespace

CQelPRibbonEditCtrl::CQelPRibbonEditCtrl(CQelPRibbonEdit& edit)
    : m_bTracked(FALSE), m_bIsHighlighted(FALSE), m_bIsContextMenu(FALSE), m_edit(edit) {
    EnableActiveAccessibility();
}

CQelPRibbonEditCtrl::~CQelPRibbonEditCtrl() {}

BOOL CQelPRibbonEditCtrl::IsHot() const {
    return m_edit.IsHighlighted() || m_edit.IsDroppedDown() || m_edit.IsFocused() || m_bIsHighlighted;
}

BOOL CQelPRibbonEditCtrl::IsRibbonPanelMenu(CQelPPopupMenu* pMenu) {
    return pMenu != NULL && DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pMenu->GetMenuBar()) != NULL;
}

BOOL CQelPRibbonEditCtrl::IsOwnerMenuOpen() const { return IsLiveMenu(m_edit.GetPopupMenu()); }

BOOL CQelPRibbonEditCtrl::IsInOwnersMenu(CWnd* pWnd) const {
    CQelPRibbonPanelMenuBar* pBar = m_edit.GetParentMenuBar();
    if (pWnd == NULL || pBar == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;
    CWnd* pMenu = pBar->GetParent();
    if (pMenu == NULL) pMenu = pBar;
    return pWnd->GetSafeHwnd() == pMenu->GetSafeHwnd() || ::IsChild(pMenu->GetSafeHwnd(), pWnd->GetSafeHwnd());
}

void CQelPRibbonEditCtrl::LeaveToFrame() {
    // The edit was confirmed or abandoned by its key; losing the focus now
    // must not send the leaving command as well.
    m_edit.m_bNotifyCommand = FALSE;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL) pFrame->SetFocus();
}

// --- change and focus -----------------------------------------------------

BOOL CQelPRibbonEditCtrl::OnChange() {
    GetWindowText(m_edit.m_strEdit);
    if (m_edit.IsSearchMode() && IsWindowVisible()) m_edit.UpdateClearButton(TRUE);
    return m_edit.OnEditChange();
}

void CQelPRibbonEditCtrl::OnSetFocus(CWnd* pOldWnd) {
    CRichEditCtrl::OnSetFocus(pOldWnd);
    m_edit.m_bIsEditing = TRUE;
    m_edit.m_bNotifyCommand = TRUE;
    m_edit.Redraw();
    GetWindowText(m_strOldText);
}

void CQelPRibbonEditCtrl::OnKillFocus(CWnd* pNewWnd) {
    CRichEditCtrl::OnKillFocus(pNewWnd);
    if (m_edit.HasDropDownPart()) {
        SetWindowText(L"");
        CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
        if (IsRibbonPanelMenu(pMenu) && !pMenu->IsClosing()) pMenu->CloseMenu();
    }
    m_edit.m_bIsEditing = FALSE;
    m_edit.Redraw();
    SetSel(0, 0);
    RedrawWindow();

    CString strText;
    GetWindowText(strText);
    m_edit.m_strEdit = strText;
    if (m_edit.m_bAutoComplete || IsInOwnersMenu(pNewWnd)) m_edit.SetEditText(strText);

    // The clear button takes the focus only to give it back: no leaving
    // command. A spin press commits the typing this way too (the edit itself
    // as the new focus), so the leaving command precedes the spin's.
    const BOOL bToClearButton = pNewWnd != NULL && m_edit.GetClearButton() != NULL &&
                                pNewWnd->GetSafeHwnd() == m_edit.GetClearButton()->GetSafeHwnd();
    if (m_edit.m_bNotifyCommand && !bToClearButton) {
        m_edit.m_nNotifyReason = CQelPRibbonEdit::ReasonLeaving;
        m_edit.NotifyCommand(TRUE);
        m_edit.m_bNotifyCommand = TRUE;
    }
}

// --- painting -------------------------------------------------------------

void CQelPRibbonEditCtrl::OnPaint() {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bDisabled = !IsWindowEnabled();
    const BOOL bHot = IsHot();
    CQelPRibbonPanel* pPanel = m_edit.GetParentPanel();
    const BOOL bInPopup = pPanel != NULL && pPanel->GetParentMenuBar() != NULL;
    const COLORREF clrBack = pLook->GetRibbonButtonBackColor(this, bHot, bInPopup, bDisabled);
    const COLORREF clrText = pLook->GetRibbonButtonTextColor(this, bHot, bDisabled);
    if (clrText != m_edit.m_clrText) {
        CHARFORMAT2W cf = {};
        cf.cbSize = sizeof(cf);
        cf.dwMask = CFM_COLOR;
        cf.crTextColor = clrText == QelNoColor ? ::GetSysColor(COLOR_WINDOWTEXT) : clrText;
        SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
        m_edit.m_clrText = clrText;
    }

    if (!m_edit.GetPrompt().IsEmpty() && m_edit.GetEditText().IsEmpty() && !m_edit.IsEditing() && !bDisabled) {
        CPaintDC dc(this);
        CRect rectClient;
        GetClientRect(rectClient);
        dc.FillSolidRect(rectClient, clrBack);
        CFont* pOldFont = NULL;
        CFont* pFont = m_edit.HostFont();
        if (pFont != NULL) pOldFont = dc.SelectObject(pFont);
        dc.SetBkMode(TRANSPARENT);
        rectClient.DeflateRect(m_edit.GetMargins().cx + 1, 0);
        UINT uiFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
        if (m_edit.GetTextAlign() == CQelPRibbonEdit::AlignCenter) uiFormat |= DT_CENTER;
        if (m_edit.GetTextAlign() == CQelPRibbonEdit::AlignRight) uiFormat |= DT_RIGHT;
        m_edit.DoDrawText(&dc, m_edit.GetPrompt(), rectClient, uiFormat,
                          pLook->GetRibbonEditPromptColor(this, bHot, bDisabled));
        if (pOldFont != NULL) dc.SelectObject(pOldFont);
        MakeOpaqueOnGlass(&dc);
        return;
    }
    SendMessage(EM_SETBKGNDCOLOR, FALSE, clrBack);
    Default();
    if (m_edit.IsOnGlass()) {
        CClientDC dc(this);
        MakeOpaqueOnGlass(&dc);
    }
}

void CQelPRibbonEditCtrl::MakeOpaqueOnGlass(CDC* pDC) {
    if (!m_edit.IsOnGlass()) return;
    // Glass shows through every pixel whose alpha is 0: the box is opaque.
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPDrawManager dm(*pDC);
    dm.FillAlpha(rectClient, 255);
}

void CQelPRibbonEditCtrl::OnEnable(BOOL bEnable) {
    if (bEnable) {
        Default();
        return;
    }
    SendMessage(EM_SETBKGNDCOLOR, FALSE,
                CQelPVisualManager::GetInstance()->GetRibbonButtonBackColor(this, FALSE, FALSE, TRUE));
}

// --- mouse and context menu -----------------------------------------------

void CQelPRibbonEditCtrl::OnMouseLeave() {
    CWnd* pOwner = m_edit.GetAccessibleOwnerWnd();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) pOwner->SendMessage(WM_MOUSELEAVE);
    if (m_bIsHighlighted) {
        m_bIsHighlighted = FALSE;
        RedrawWindow();
    }
    m_bTracked = FALSE;
}

void CQelPRibbonEditCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
    CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
    if (pActive != NULL && !IsInOwnersMenu(pActive)) return;
    if (g_pContextMenuManager != NULL) g_pContextMenuManager->SetDontCloseActiveMenu(TRUE);
    CQelPRibbonBar* pBar = m_edit.GetRibbonBar();
    if (pBar != NULL) {
        m_bIsContextMenu = TRUE;
        pBar->OnShowRibbonContextMenu(this, point.x, point.y, &m_edit);
        m_bIsContextMenu = FALSE;
    }
    if (IsLiveMenu(pActive)) QelActivePopupMenu = pActive;
    if (g_pContextMenuManager != NULL) g_pContextMenuManager->SetDontCloseActiveMenu(FALSE);
}

void CQelPRibbonEditCtrl::OnDestroy() {
    m_edit.RegisterTool(FALSE);
    CRichEditCtrl::OnDestroy();
}

// --- keys and mouse routing -----------------------------------------------

BOOL CQelPRibbonEditCtrl::OnLButtonDownMsg(MSG* pMsg) {
    if (!m_edit.IsEditing()) {
        m_edit.OnSetFocus(TRUE);
        CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
        if (pActive != NULL && !IsInOwnersMenu(pActive)) return FALSE;
        return !m_edit.IsOneRow();
    }
    if (!m_edit.IsFocused() && pMsg->hwnd != GetSafeHwnd()) m_edit.OnSetFocus(FALSE);
    return FALSE;
}

BOOL CQelPRibbonEditCtrl::OnMouseMoveMsg(MSG* pMsg) {
    if ((pMsg->wParam & MK_LBUTTON) != 0 && ::GetFocus() != GetSafeHwnd()) return TRUE;
    if (!m_bTracked) {
        m_bTracked = TRUE;
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        ::TrackMouseEvent(&tme);
        RedrawWindow();
    }
    if (!m_bIsHighlighted) {
        m_bIsHighlighted = TRUE;
        RedrawWindow();
        CWnd* pOwner = m_edit.GetAccessibleOwnerWnd();
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) {
            CPoint point;
            ::GetCursorPos(&point);
            pOwner->ScreenToClient(&point);
            pOwner->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        }
    }
    return FALSE;
}

BOOL CQelPRibbonEditCtrl::OnClipboardKey(UINT nChar) {
    UINT uiCommand = 0;
    if (IsPlainCtrl()) {
        if (nChar == 'C' || nChar == VK_INSERT) uiCommand = WM_COPY;
        if (nChar == 'V') uiCommand = WM_PASTE;
        if (nChar == 'X') uiCommand = WM_CUT;
        if (nChar == 'Z') uiCommand = EM_UNDO;
        if (nChar == 'A') {
            SetSel(0, -1);
            return TRUE;
        }
    }
    if (EditKeyDown(VK_SHIFT) && !EditKeyDown(VK_CONTROL)) {
        if (nChar == VK_INSERT) uiCommand = WM_PASTE;
        if (nChar == VK_DELETE) uiCommand = WM_CUT;
    }
    if (uiCommand == 0) return FALSE;
    SendMessage(uiCommand);
    if ((uiCommand == WM_PASTE || uiCommand == WM_CUT) && m_edit.IsSearchMode()) OnChange();
    return TRUE;
}

BOOL CQelPRibbonEditCtrl::OnEnterKey() {
    CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
    if (m_edit.HasDropDownPart()) return IsRibbonPanelMenu(pActive);
    if (IsOwnerMenuOpen()) {
        CQelPPopupMenuBar* pBar = m_edit.GetPopupMenu()->GetMenuBar();
        if (pBar != NULL && pBar->GetHighlightedButton() != NULL) return FALSE;  // the menu takes it
    }
    m_edit.ClosePopupMenu();
    CString strText;
    GetWindowText(strText);
    m_edit.m_nNotifyReason = CQelPRibbonEdit::ReasonEnter;
    m_edit.SetEditText(strText);
    m_edit.NotifyCommand(TRUE);
    if (IsRibbonPanelMenu(pActive) && IsInOwnersMenu(pActive)) {
        CQelPPopupMenu* pRoot = RootPopupMenu(pActive);
        if (IsLiveMenu(pRoot) && !pRoot->IsClosing()) pRoot->CloseMenu();
    } else {
        LeaveToFrame();
    }
    return TRUE;
}

BOOL CQelPRibbonEditCtrl::OnEscapeKey() {
    CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
    if ((IsOwnerMenuOpen() || m_edit.HasDropDownPart()) && pActive != NULL) {
        if (!pActive->IsClosing()) pActive->CloseMenu();
        return TRUE;
    }
    if (!m_edit.IsDroppedDown()) {
        SetWindowText(m_strOldText);
        m_edit.SetEditText(m_strOldText);
        LeaveToFrame();
    }
    return TRUE;
}

BOOL CQelPRibbonEditCtrl::OnNavigationKey(UINT nChar) {
    CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
    switch (nChar) {
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
        if (!m_edit.HasDropDownPart() || pActive == NULL) return FALSE;
        pActive->SendMessage(WM_KEYDOWN, nChar);
        return TRUE;
    case VK_DOWN:
        if (m_edit.HasDropDownButton() && !IsOwnerMenuOpen()) {
            m_edit.DropDownList();
            return TRUE;
        }
        [[fallthrough]];  // like Up
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
        if ((IsOwnerMenuOpen() || m_edit.HasDropDownPart()) && pActive != NULL) pActive->SendMessage(WM_KEYDOWN, nChar);
        return TRUE;
    case VK_F4:
        if (m_edit.HasDropDownButton() && !IsOwnerMenuOpen()) {
            m_edit.DropDownList();
        } else if (IsOwnerMenuOpen() && pActive != NULL && !pActive->IsClosing()) {
            pActive->CloseMenu();
        }
        return TRUE;
    default: return FALSE;
    }
}

BOOL CQelPRibbonEditCtrl::OnAutoCompleteKey(UINT nChar) {
    if (!m_edit.m_bAutoComplete) return FALSE;
    BYTE keys[256];
    if (!::GetKeyboardState(keys)) return FALSE;
    WCHAR chars[4] = {};
    if (::ToUnicode(nChar, ::MapVirtualKeyW(nChar, MAPVK_VK_TO_VSC), keys, chars, 4, 0) != 1) return FALSE;
    if (chars[0] < L' ') return FALSE;
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    CString strText;
    GetWindowText(strText);
    const CString strPrefix = strText.Left(nStart) + chars[0];
    CString strResult;
    if (m_edit.FindAutoComplete(strPrefix, strResult) < 0) return FALSE;
    m_edit.SetBeingSynchronized(TRUE);
    SetWindowText(strResult);
    m_edit.SetEditText(strResult);
    m_edit.SetBeingSynchronized(FALSE);
    SetSel(strPrefix.GetLength(), -1);
    return TRUE;
}

BOOL CQelPRibbonEditCtrl::PreTranslateMessage(MSG* pMsg) {
    if (m_bIsContextMenu) return CRichEditCtrl::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
        if (OnLButtonDownMsg(pMsg)) return TRUE;
        break;
    case WM_MOUSEMOVE:
        if (!m_edit.IsDisabled() && OnMouseMoveMsg(pMsg)) return TRUE;
        break;
    case WM_KEYDOWN: {
        if (m_edit.IsDisabled()) break;
        const UINT nChar = (UINT)pMsg->wParam;
        if (m_edit.OnProcessKey(nChar)) return TRUE;
        if (OnClipboardKey(nChar)) return TRUE;
        if (nChar == VK_TAB) {
            if (m_edit.IsFocused()) break;
            return TRUE;
        }
        if (nChar == VK_RETURN) {
            if (OnEnterKey()) return TRUE;
            break;
        }
        if (nChar == VK_ESCAPE) return OnEscapeKey();
        if (OnNavigationKey(nChar)) return TRUE;
        if (OnAutoCompleteKey(nChar)) return TRUE;
        break;
    }
    default: break;
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

// --- accessibility --------------------------------------------------------

HRESULT CQelPRibbonEditCtrl::OwnerAccString(VARIANT varChild, BSTR* pbstr, CString QelAccessibilityData::*pField) {
    if (pbstr == NULL) return E_INVALIDARG;
    *pbstr = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    m_edit.FillAccessibilityData(m_edit.GetAccessibleOwnerWnd(), m_edit.m_AccData);
    const CString& str = m_edit.m_AccData.*pField;
    if (str.IsEmpty()) return S_FALSE;
    *pbstr = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPRibbonEditCtrl::get_accName(VARIANT varChild, BSTR* pszName) {
    return OwnerAccString(varChild, pszName, &QelAccessibilityData::m_strAccName);
}

HRESULT CQelPRibbonEditCtrl::get_accValue(VARIANT varChild, BSTR* pszValue) {
    return OwnerAccString(varChild, pszValue, &QelAccessibilityData::m_strAccValue);
}

HRESULT CQelPRibbonEditCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    return OwnerAccString(varChild, pszDescription, &QelAccessibilityData::m_strDescription);
}

HRESULT CQelPRibbonEditCtrl::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
    return OwnerAccString(varChild, pszKeyboardShortcut, &QelAccessibilityData::m_strAccKeys);
}

HRESULT CQelPRibbonEditCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_TEXT;
    return S_OK;
}
