// The context-menu manager: registered menus, showing them, and the modal
// tracking loop.
#include "CQelPContextMenuManager.h"
#include "CQelPDialog.h"
#include "CQelPMenuHash.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPropertySheet.h"
#include "CQelPRegistry.h"
#include "CQelPTearOffManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPContextMenuManager, CObject)

CQelPContextMenuManager* g_pContextMenuManager = NULL;

namespace {
// Whether the window is a library dialog or property page: those receive
// commands only as their own messages. Matched by class name so that the
// manager does not depend on the dialog classes.
bool IsLibraryDialog(CWnd* pWnd) {
    if (pWnd == NULL) return false;
    for (CRuntimeClass* p = pWnd->GetRuntimeClass(); p != NULL; p = p->m_pBaseClass) {
        if (strcmp(p->m_lpszClassName, "CQelPDialog") == 0 || strcmp(p->m_lpszClassName, "CQelPPropertyPage") == 0)
            return true;
    }
    return false;
}

// Deletes the buttons of a kept list (the list itself stays).
void DeleteButtons(CObList& lst) {
    while (!lst.IsEmpty()) delete lst.RemoveHead();
}

// Deletes every kept list with its buttons and empties the map.
void DeleteKeptLists(CMap<UINT, UINT, CObList*, CObList*>& lists) {
    for (POSITION pos = lists.GetStartPosition(); pos != NULL;) {
        UINT id = 0;
        CObList* pList = NULL;
        lists.GetNextAssoc(pos, id, pList);
        DeleteButtons(*pList);
        delete pList;
    }
    lists.RemoveAll();
}

// Appends to lstTo a copy of every button of lstFrom: a new object of the
// button's own run-time class, copied from it.
void AppendCopies(const CObList& lstFrom, CObList& lstTo) {
    for (POSITION pos = lstFrom.GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, lstFrom.GetNext(pos));
        if (pButton == NULL) continue;
        CQelPToolbarButton* pCopy = DYNAMIC_DOWNCAST(CQelPToolbarButton, pButton->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL) continue;
        pCopy->CopyFrom(*pButton);
        lstTo.AddTail(pCopy);
    }
}

// Tells a library dialog or property page which popup menu is active (NULL:
// none); FALSE when the window is neither.
BOOL TellDialog(CWnd* pWnd, CQelPPopupMenu* pMenu) {
    if (CQelPDialog* pDialog = DYNAMIC_DOWNCAST(CQelPDialog, pWnd)) {
        pDialog->SetActiveMenu(pMenu);
        return TRUE;
    }
    if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pWnd)) {
        pPage->SetActiveMenu(pMenu);
        return TRUE;
    }
    return FALSE;
}

// Tells the library dialog or property page that holds the owner that the
// menu is active; its window, NULL when the owner's parent is neither.
HWND TellOwnersDialog(CWnd* pWndOwner, CQelPPopupMenu* pMenu) {
    CWnd* pParent = pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL ? pWndOwner->GetParent() : NULL;
    if (pParent == NULL || !TellDialog(pParent, pMenu)) return NULL;
    return pParent->GetSafeHwnd();
}
}  // namespace

CQelPContextMenuManager::CQelPContextMenuManager()
    : m_nLastCommandID(0),
      m_bTrackMode(FALSE),
      m_bTracking(FALSE),
      m_bDontCloseActiveMenu(FALSE),
      m_nMenuOption(0),
      m_bCloseOnRightButton(FALSE) {
    g_pContextMenuManager = this;
}

CQelPContextMenuManager::~CQelPContextMenuManager() {
    for (POSITION pos = m_Menus.GetStartPosition(); pos != NULL;) {
        UINT id = 0;
        HMENU hMenu = NULL;
        m_Menus.GetNextAssoc(pos, id, hMenu);
        if (hMenu) ::DestroyMenu(hMenu);
    }
    m_Menus.RemoveAll();
    m_MenuNames.RemoveAll();
    DeleteKeptLists(m_MenuButtons);
    if (g_pContextMenuManager == this) g_pContextMenuManager = NULL;
}

BOOL CQelPContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId) {
    HMENU hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiMenuResId));
    if (hMenu == NULL) return FALSE;
    if (!AddMenu(lpszName, uiMenuResId, hMenu)) {
        ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId, HMENU hMenu) {
    if (lpszName == NULL || *lpszName == 0 || hMenu == NULL) return FALSE;
    HMENU existing = NULL;
    if (m_Menus.Lookup(uiMenuResId, existing) || m_MenuNames.Lookup(lpszName, existing)) return FALSE;
    m_Menus.SetAt(uiMenuResId, hMenu);
    m_MenuNames.SetAt(lpszName, hMenu);
    return TRUE;
}

HMENU CQelPContextMenuManager::GetMenuById(UINT nMenuResId) const {
    HMENU hMenu = NULL;
    return m_Menus.Lookup(nMenuResId, hMenu) ? hMenu : NULL;
}

HMENU CQelPContextMenuManager::GetMenuByName(LPCTSTR lpszName, UINT* puiOrigResID) const {
    HMENU hMenu = NULL;
    if (lpszName == NULL || !m_MenuNames.Lookup(lpszName, hMenu)) return NULL;
    if (puiOrigResID != NULL) {
        *puiOrigResID = 0;
        for (POSITION pos = m_Menus.GetStartPosition(); pos != NULL;) {
            UINT id = 0;
            HMENU h = NULL;
            m_Menus.GetNextAssoc(pos, id, h);
            if (h == hMenu) {
                *puiOrigResID = id;
                break;
            }
        }
    }
    return hMenu;
}

void CQelPContextMenuManager::GetMenuNames(CStringList& listOfNames) const {
    listOfNames.RemoveAll();
    for (POSITION pos = m_MenuNames.GetStartPosition(); pos != NULL;) {
        CString name;
        HMENU h = NULL;
        m_MenuNames.GetNextAssoc(pos, name, h);
        listOfNames.AddTail(name);
    }
}

CQelPPopupMenu* CQelPContextMenuManager::ShowPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner,
                                                       BOOL bOwnMessage, BOOL bAutoDestroy, BOOL bRightAlign) {
    if (IsLibraryDialog(pWndOwner) && !bOwnMessage) return NULL;
    if (hmenuPopup == NULL) return NULL;
    if (g_pTearOffMenuManager != NULL) g_pTearOffMenuManager->SetupTearOffMenus(hmenuPopup);
    if (!bOwnMessage && !m_bTrackMode) {
        while (pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL && (pWndOwner->GetStyle() & WS_CHILD))
            pWndOwner = pWndOwner->GetParent();
    }
    CQelPPopupMenu* pPopupMenu = new CQelPPopupMenu;
    // The popup leaves the menu handle to its caller when it closes; only on
    // NT4 does a call without bAutoDestroy hand the handle to the popup, which
    // destroys it with itself.
    pPopupMenu->SetAutoDestroy(g_QelGlobalData.bIsNT4 && !bAutoDestroy);
    pPopupMenu->SetMessageWnd(pWndOwner);
    pPopupMenu->m_hwndNotify = pWndOwner != NULL ? pWndOwner->GetSafeHwnd() : NULL;
    pPopupMenu->SetTrackMode(m_bTrackMode);
    pPopupMenu->SetRightAlign(bRightAlign);
    pPopupMenu->SetOption(m_nMenuOption);
    if (!m_bDontCloseActiveMenu) {
        CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL) pActive->SendMessage(WM_CLOSE);
    }
    if (!pPopupMenu->Create(pWndOwner, x, y, hmenuPopup, FALSE, m_bTrackMode)) {
        delete pPopupMenu;
        return NULL;
    }
    return pPopupMenu;
}

BOOL CQelPContextMenuManager::ShowPopupMenuById(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage,
                                                BOOL bRightAlign) {
    HMENU hMenu = GetMenuById(uiMenuResId);
    if (hMenu == NULL) return FALSE;
    if (x == -1 && y == -1 && pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL) {
        CPoint pt(0, 0);
        pWndOwner->ClientToScreen(&pt);
        x = pt.x + 5;
        y = pt.y + 5;
    }
    HMENU hSub = ::GetSubMenu(hMenu, 0);
    if (hSub == NULL) return FALSE;
    return ShowPopupMenu(hSub, x, y, pWndOwner, bOwnMessage, TRUE, bRightAlign) != NULL;
}

UINT CQelPContextMenuManager::TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign) {
    m_nLastCommandID = 0;
    CWinThread* pThread = AfxGetThread();
    if (pThread == NULL) return 0;
    m_bTrackMode = TRUE;
    m_bTracking = TRUE;
    CQelPPopupMenu* pMenu = ShowPopupMenu(hmenuPopup, x, y, pWndOwner, IsLibraryDialog(pWndOwner), TRUE, bRightAlign);
    if (pMenu != NULL) {
        // The drawn shadow is refreshed for the place the menu came up at.
        CRect rectMenu;
        pMenu->GetWindowRect(&rectMenu);
        pMenu->UpdateShadow(&rectMenu);
    }
    // A control's menu inside a library dialog or page: the dialog keeps the
    // menu as its active one (and closes it on a click outside the control).
    const HWND hToldDialog = pMenu != NULL ? TellOwnersDialog(pWndOwner, pMenu) : NULL;
    m_bTrackMode = FALSE;

    CQelPWorkspace* pWorkspace = GetWorkspace();
    HWND hMenuWnd = pMenu != NULL ? pMenu->GetSafeHwnd() : NULL;
    BOOL bQuit = FALSE;
    if (hMenuWnd != NULL && !(pWorkspace != NULL && pWorkspace->OnShowPopupMenu(pMenu))) {
        // The thread's idle processing runs with a rising count while the
        // queue stays empty and the menu is idle; a message that ends
        // idleness starts it again from 0.
        BOOL bIdle = TRUE;
        LONG lIdleCount = 0;
        while (::IsWindow(hMenuWnd)) {
            MSG msg;
            if (!::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
                while (bIdle && ::IsWindow(hMenuWnd) && pMenu->IsIdle() &&
                       !::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE)) {
                    if (!pThread->OnIdle(lIdleCount++)) bIdle = FALSE;
                }
                if (!::IsWindow(hMenuWnd)) break;
                if (!::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE)) ::WaitMessage();
                continue;
            }
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                bQuit = TRUE;
                break;
            }
            if (msg.message == WM_NCLBUTTONDOWN || (msg.message == WM_RBUTTONDOWN && m_bCloseOnRightButton)) {
                ::SendMessageW(hMenuWnd, WM_CLOSE, 0, 0);
                ::PostMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
                break;
            }
            if (!pThread->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            if (pThread->IsIdleMessage(&msg)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        }
    }
    // The dialog lets go of the menu (and of its mouse hook) once the menu is
    // gone; a menu the quit left open stays its dialog's. The dialog is found
    // again by its window: the loop may have closed it.
    if (hToldDialog != NULL && !::IsWindow(hMenuWnd) && ::IsWindow(hToldDialog))
        TellDialog(CWnd::FromHandlePermanent(hToldDialog), NULL);
    // No tracking state may outlive the loop.
    m_bTracking = FALSE;
    return bQuit ? 0 : m_nLastCommandID;
}

// ---- State ----
// A registered menu's customised content is loaded and saved by a hidden
// popup menu bar filled from the menu's first sub-menu, with the key of the
// menu id below the section "QelContextMenuManager" (or the profile path
// given). A loaded layout goes into the menu hash under that sub-menu, where
// the popup menu finds it when the menu is shown.

namespace {
// A hidden popup menu bar filled from the menu's first sub-menu, NULL when
// the bar cannot be made or the menu has no sub-menu to fill it from; the
// caller deletes it.
CQelPPopupMenuBar* CreateStateBar(HMENU hMenu, CWnd* pParent) {
    HMENU hSub = ::GetSubMenu(hMenu, 0);
    if (hSub == NULL || !::IsMenu(hSub)) return NULL;
    CQelPPopupMenuBar* pBar = new CQelPPopupMenuBar;
    if (!pBar->Create(pParent, WS_CHILD, 0xE800)) {
        delete pBar;
        return NULL;
    }
    pBar->LoadFromMenu(hSub);
    return pBar;
}

void DestroyStateBar(CQelPPopupMenuBar* pBar) {
    pBar->DestroyWindow();
    delete pBar;
}
}  // namespace

BOOL CQelPContextMenuManager::LoadState(LPCTSTR lpszProfileName) {
    const CString strProfile = BuildRegistryPath(_T("QelContextMenuManager"), lpszProfileName);
    CWnd* pParent = AfxGetMainWnd() != NULL ? AfxGetMainWnd() : CWnd::GetDesktopWindow();
    for (POSITION pos = m_Menus.GetStartPosition(); pos != NULL;) {
        UINT uiId = 0;
        HMENU hMenu = NULL;
        m_Menus.GetNextAssoc(pos, uiId, hMenu);
        CQelPPopupMenuBar* pBar = CreateStateBar(hMenu, pParent);
        if (pBar == NULL) return FALSE;
        // The menu id: the bar's original items come from the menu resource.
        pBar->BuildOriginalItems(uiId);
        // The bar's state key: index 0, then the menu id in hex.
        if (pBar->LoadState(strProfile, 0, uiId) && !pBar->IsResourceChanged())
            QelMenuHash.SaveMenuBar(::GetSubMenu(hMenu, 0), pBar);
        CopyMenuButtons(uiId, *pBar);
        DestroyStateBar(pBar);
    }
    return TRUE;
}

BOOL CQelPContextMenuManager::SaveState(LPCTSTR lpszProfileName) {
    const CString strProfile = BuildRegistryPath(_T("QelContextMenuManager"), lpszProfileName);
    for (POSITION pos = m_Menus.GetStartPosition(); pos != NULL;) {
        UINT uiId = 0;
        HMENU hMenu = NULL;
        m_Menus.GetNextAssoc(pos, uiId, hMenu);
        CQelPPopupMenuBar* pBar = CreateStateBar(hMenu, CWnd::GetDesktopWindow());
        if (pBar == NULL) return FALSE;
        // Only a menu that was customised (its layout is in the hash) is written.
        if (QelMenuHash.LoadMenuBar(::GetSubMenu(hMenu, 0), pBar)) {
            RestoreMenuButtons(uiId, *pBar);
            if (!pBar->SaveState(strProfile, 0, uiId)) {
                DestroyStateBar(pBar);
                return FALSE;
            }
        }
        DestroyStateBar(pBar);
    }
    return TRUE;
}

BOOL CQelPContextMenuManager::ResetState() {
    for (POSITION pos = m_Menus.GetStartPosition(); pos != NULL;) {
        UINT uiId = 0;
        HMENU hMenu = NULL;
        m_Menus.GetNextAssoc(pos, uiId, hMenu);
        QelMenuHash.RemoveMenu(::GetSubMenu(hMenu, 0));
    }
    DeleteKeptLists(m_MenuButtons);
    return TRUE;
}

void CQelPContextMenuManager::CopyMenuButtons(UINT uiMenuResId, const CQelPPopupMenuBar& bar) {
    CObList* pList = NULL;
    if (m_MenuButtons.Lookup(uiMenuResId, pList)) DeleteButtons(*pList);
    const CObList& lstBar = bar.GetOriginalButtons();
    if (lstBar.IsEmpty()) {
        if (pList != NULL) {
            delete pList;
            m_MenuButtons.RemoveKey(uiMenuResId);
        }
        return;
    }
    if (pList == NULL) {
        pList = new CObList;
        m_MenuButtons.SetAt(uiMenuResId, pList);
    }
    AppendCopies(lstBar, *pList);
}

void CQelPContextMenuManager::RestoreMenuButtons(UINT uiMenuResId, CQelPPopupMenuBar& bar) const {
    CObList* pList = NULL;
    if (!m_MenuButtons.Lookup(uiMenuResId, pList) || pList->IsEmpty()) return;
    CObList lstCopies;
    AppendCopies(*pList, lstCopies);
    bar.SetOriginalItems(lstCopies);
}
