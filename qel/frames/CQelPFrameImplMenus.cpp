// CQelPFrameImpl: the frame's side of open popup menus. While a menu of the
// frame is open the thread holds one mouse hook; a press outside the chain
// of open menus closes it, moves outside the chain reach no window, and the
// frame's PreTranslateMessage passes the keys to the deepest open menu. The
// hook finds its frame through the active menu, so no frame pointer outlives
// its frame.
#include "CQelPDropDownList.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "QelGlobalData.h"

namespace {
// The thread's menu mouse hook, NULL while no menu of a frame is open.
HHOOK QelFrameMenuHook = NULL;

// The deepest open menu when its window exists, else NULL.
CQelPPopupMenu* OpenMenu() {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    return pMenu != NULL && pMenu->GetSafeHwnd() != NULL ? pMenu : NULL;
}

// The implementation of the library frame a menu belongs to, or NULL.
CQelPFrameImpl* FrameImplOf(CQelPPopupMenu* pMenu) {
    CWnd* pFrame = GetTopLevelFrameOrOverride(pMenu);
    return CQelPFrameImpl::FromFrame(pFrame);
}

// The menu that opened this one, found through the window's owner (the
// menu's parent button is gone by the time its window is destroyed).
BOOL IsSubMenuWindow(HWND hwnd) {
    HWND hwndOwner = ::GetWindow(hwnd, GW_OWNER);
    return hwndOwner != NULL && DYNAMIC_DOWNCAST(CQelPPopupMenu, CWnd::FromHandlePermanent(hwndOwner)) != NULL;
}

void HoldHook() {
    if (QelFrameMenuHook == NULL)
        QelFrameMenuHook =
            ::SetWindowsHookEx(WH_MOUSE, CQelPFrameImpl::MenuMouseHookProc, NULL, ::GetCurrentThreadId());
}

void ReleaseHook() {
    if (QelFrameMenuHook == NULL) return;
    ::UnhookWindowsHookEx(QelFrameMenuHook);
    QelFrameMenuHook = NULL;
}
}  // namespace

BOOL CQelPFrameImpl::IsMenuMouseHookHeld() { return QelFrameMenuHook != NULL; }

void CQelPFrameImpl::OnMenuShown(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup == NULL) return;
    HoldHook();
    if (!CQelPPopupMenu::m_bFocusOwnerBar || QelCustomizeMode != NULL) return;
    // The docked toolbar that opened the chain takes the keys' focus back
    // (the keys themselves reach the menu through the frame); a menu bar and
    // a floating toolbar keep the focus where it is.
    CQelPToolBar* pBar = pMenuPopup->GetOwnerToolBar();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar)) || !pBar->IsDocked())
        return;
    if (CWnd::GetFocus() != pBar && pBar->IsWindowVisible()) pBar->SetFocus();
}

void CQelPFrameImpl::OnMenuClosed(CQelPPopupMenu* pMenuPopup) {
    const HWND hwnd = pMenuPopup->GetSafeHwnd();
    // A sub-menu, or a menu a button opened, ends as a popup; a menu of its
    // own ends the menu mode.
    if (g_QelGlobalData.bAccessibilitySupport && hwnd != NULL) {
        const BOOL bPopup = IsSubMenuWindow(hwnd) || pMenuPopup->HasOwnerButton();
        g_QelGlobalData.NotifyWinEvent(bPopup ? EVENT_SYSTEM_MENUPOPUPEND : EVENT_SYSTEM_MENUEND, hwnd, OBJID_CLIENT,
                                       CHILDID_SELF);
    }
    if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL && CWnd::GetFocus() == m_pMenuBar)
        m_pMenuBar->AccNotifyFocus();
    if (OpenMenu() == NULL) ReleaseHook();
}

BOOL CQelPFrameImpl::OnMenuMouseDown(CPoint ptScreen) {
    if (QelCustomizeMode != NULL) return FALSE;
    CQelPPopupMenu* pMenu = OpenMenu();
    if (pMenu == NULL || pMenu->IsExecutingCommand()) return FALSE;
    switch (pMenu->HitTest(ptScreen)) {
    case CQelPPopupMenu::MENU_HIT_OUTSIDE: break;
    case CQelPPopupMenu::MENU_HIT_SHADOW_RIGHT:
    case CQelPPopupMenu::MENU_HIT_SHADOW_BOTTOM:
        // The drawn shadow is no part of the menu: the press closes it.
        if (pMenu->IsMenuLocked()) return FALSE;
        pMenu->SendMessage(WM_CLOSE);
        return TRUE;
    default: return FALSE;  // the menu's own
    }

    // The item that opened the menu: its bar opens and closes the menu itself;
    // a press on a toolbar's button closes the menu and goes no further.
    CWnd* pOpener = NULL;
    const BOOL bOnOpener = IsOnMenuOpener(pMenu, ptScreen, pOpener);
    CQelPPopupMenuBar* pParentBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pOpener);
    if (bOnOpener) {
        if (pParentBar != NULL) return FALSE;
        if (!pMenu->IsMenuLocked()) pMenu->SendMessage(WM_CLOSE);
        return TRUE;
    }

    // A press in a parent menu is that menu's: it leaves the sub-menu open,
    // unless the parent's item bar closes sub-menus on a click.
    if (CQelPPopupMenuBar* pBar = pMenu->GetMenuBar()) {
        CQelPToolBar* pUnder = pBar->FindMenuBarAtPoint(ptScreen);
        CQelPPopupMenuBar* pUnderBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pUnder);
        if (pUnderBar != NULL && pUnderBar != pBar) {
            if (pParentBar != NULL && pParentBar->ClosesSubMenuOnClick()) pMenu->CloseMenu(FALSE);
            return FALSE;
        }
    }

    if (pMenu->IsMenuLocked()) return FALSE;
    const BOOL bPassOn = pMenu->PassesClosingClick();
    pMenu->SendMessage(WM_CLOSE);
    TakeFocusFromToolbar();
    return !bPassOn;
}

void CQelPFrameImpl::TakeFocusFromToolbar() {
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, CWnd::FromHandlePermanent(::GetFocus()));
    if (pBar == NULL || pBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)) || m_pFrame->GetSafeHwnd() == NULL) return;
    if (pBar->GetTopLevelFrame() == m_pFrame || ::IsChild(m_pFrame->GetSafeHwnd(), pBar->GetSafeHwnd()))
        m_pFrame->SetFocus();
}

BOOL CQelPFrameImpl::IsOnMenuOpener(CQelPPopupMenu* pMenu, CPoint ptScreen, CWnd*& pOpener) {
    CRect rectOpener;
    pOpener = pMenu->GetParentArea(rectOpener);
    if (pOpener == NULL || pOpener->GetSafeHwnd() == NULL) return FALSE;
    pOpener->ScreenToClient(&ptScreen);
    return rectOpener.PtInRect(ptScreen);
}

BOOL CQelPFrameImpl::OnMenuMouseMove(CPoint ptScreen) {
    if (QelCustomizeMode != NULL || ::GetCapture() != NULL) return FALSE;
    CQelPPopupMenu* pMenu = OpenMenu();
    if (pMenu == NULL) return FALSE;
    CRect rectMenu;
    pMenu->GetWindowRect(&rectMenu);
    if (rectMenu.PtInRect(ptScreen)) return FALSE;
    CQelPPopupMenuBar* pBar = pMenu->GetMenuBar();
    return pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->FindMenuBarAtPoint(ptScreen) == NULL;
}

BOOL CQelPFrameImpl::ProcessMenuMessage(MSG* pMsg, BOOL* pbGoesOn) {
    if (pbGoesOn != NULL) *pbGoesOn = FALSE;
    CQelPPopupMenu* pMenu = OpenMenu();
    if (pMsg == NULL || pMenu == NULL || !pMenu->IsWindowVisible()) return FALSE;
    // Keys aimed at a window of the menu itself are the menu's own.
    if (pMsg->hwnd == pMenu->GetSafeHwnd() || ::IsChild(pMenu->GetSafeHwnd(), pMsg->hwnd)) return FALSE;
    switch (pMsg->message) {
    case WM_SYSKEYDOWN:
        // Alt (or F10) closes the open menus.
        if (pMsg->wParam != VK_MENU && pMsg->wParam != VK_F10) return FALSE;
        pMenu->SendMessage(WM_CLOSE);
        return TRUE;
    case WM_KEYDOWN: {
        // A menu that shows a dialog is the keyboard routing's (ProcessKeyboard).
        if (IsDialogMenu(pMenu)) return FALSE;
        if (SendKeyToMenu(pMenu, pMsg->wParam, pMsg->lParam)) return TRUE;
        if (pbGoesOn != NULL) *pbGoesOn = TRUE;
        return FALSE;
    }
    default: return FALSE;
    }
}

BOOL CQelPFrameImpl::SendKeyToMenu(CQelPPopupMenu* pMenu, WPARAM wKey, LPARAM lParam) {
    // Asked before the key: the key may close and delete the menu.
    const BOOL bAsksToGoOn =
        pMenu->IsListMode() && pMenu->IsChildEditFocused() && !CQelPDropDownList::KeepsKeyFromEdit(wKey);
    pMenu->SendMessage(WM_KEYDOWN, wKey, lParam);
    if (!bAsksToGoOn) return TRUE;
    CQelPPopupMenu* pThen = CQelPPopupMenu::GetActiveMenu();
    const BOOL bGoesOn =
        pThen != NULL && pThen->IsWindowVisible() && pThen->IsListMode() && pThen->IsChildEditFocused();
    return !bGoesOn;
}

LRESULT CALLBACK CQelPFrameImpl::MenuMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    const MOUSEHOOKSTRUCT* pHook = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    CQelPPopupMenu* pMenu = nCode == HC_ACTION && pHook != NULL ? OpenMenu() : NULL;
    CQelPFrameImpl* pImpl = pMenu != NULL ? FrameImplOf(pMenu) : NULL;
    if (pImpl != NULL) {
        switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            if (pImpl->OnMenuMouseDown(pHook->pt)) return 1;
            break;
        case WM_MOUSEMOVE:
            if (pImpl->OnMenuMouseMove(pHook->pt)) return 1;
            break;
        default: break;
        }
    }
    return ::CallNextHookEx(QelFrameMenuHook, nCode, wParam, lParam);
}

// ---- A popup menu's questions to its frame ----

namespace {
// Calls visit with the library frame pFrame is (MDI, SDI, OLE in-place, in
// this order); FALSE without calling it when pFrame is none of them.
template <class TVisit>
BOOL VisitLibraryFrame(CWnd* pFrame, TVisit&& visit) {
    if (pFrame == NULL) return FALSE;
    if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) {
        visit(pMdi);
        return TRUE;
    }
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) {
        visit(pSdi);
        return TRUE;
    }
    if (CQelPOleIPFrameWnd* pIP = DYNAMIC_DOWNCAST(CQelPOleIPFrameWnd, pFrame)) {
        visit(pIP);
        return TRUE;
    }
    if (CQelPOleDocIPFrameWnd* pDocIP = DYNAMIC_DOWNCAST(CQelPOleDocIPFrameWnd, pFrame)) {
        visit(pDocIP);
        return TRUE;
    }
    return FALSE;
}
}  // namespace

BOOL CQelPFrameImpl::AskFrameShowPopupMenu(CWnd* pFrame, CQelPPopupMenu* pMenuPopup) {
    BOOL bAccepted = TRUE;
    CQelPPopupMenu* pShownBefore = QelActivePopupMenu;
    VisitLibraryFrame(pFrame, [&](auto* p) { bAccepted = p->ShowPopupMenuHook(pMenuPopup); });
    // The frame records a menu as the shown one before the application
    // decides; a refused menu never opens, so the one shown before stays.
    if (!bAccepted && pMenuPopup != NULL && QelActivePopupMenu == pMenuPopup) QelActivePopupMenu = pShownBefore;
    return bAccepted;
}

BOOL CQelPFrameImpl::AskFrameCloseMiniFrame(CWnd* pFrame, CQelPMiniFrameWnd* pMiniFrame) {
    BOOL bAllowed = TRUE;
    VisitLibraryFrame(pFrame, [&](auto* p) { bAllowed = p->OnCloseMiniFrame(pMiniFrame); });
    return bAllowed;
}

void CQelPFrameImpl::TellFrameClosePopupMenu(CWnd* pFrame, CQelPPopupMenu* pMenuPopup) {
    VisitLibraryFrame(pFrame, [&](auto* p) { p->ClosePopupMenuHook(pMenuPopup); });
}

void CQelPFrameImpl::AskFrameDrawMenuLogo(CWnd* pFrame, CDC* pDC, CQelPPopupMenu* pMenu, const CRect& rectLogo) {
    VisitLibraryFrame(pFrame, [&](auto* p) { p->DrawMenuLogoHook(pDC, pMenu, rectLogo); });
}

BOOL CQelPFrameImpl::AskFrameDrawMenuImage(CWnd* pFrame, CDC* pDC, const CQelPToolbarMenuButton* pMenuButton,
                                           const CRect& rectImage) {
    BOOL bDrawn = FALSE;
    VisitLibraryFrame(pFrame, [&](auto* p) { bDrawn = p->OnDrawMenuImage(pDC, pMenuButton, rectImage); });
    return bDrawn;
}

BOOL CQelPFrameImpl::AskFrameTearOffMenu(CWnd* pFrame, CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) {
    BOOL bAccepted = TRUE;
    VisitLibraryFrame(pFrame, [&](auto* p) { bAccepted = p->TearOffMenuHook(pMenuPopup, pBar); });
    return bAccepted;
}
