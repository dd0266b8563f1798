// The library's MDI frame: detached frames. Documents torn off into frames of
// their own, documents moved between frames, the main frame's commands and
// menu serving the detached frame that was active last, and the detached
// frames saved and restored with the tab layout (see the header). The frame's
// window procedure also answers the resume from suspend and the backstage
// view's highlight change.
#include <afxres.h>

#include <vector>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

static_assert(sizeof(ACCEL) == 6, "an accelerator table entry is six bytes");

HWND CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
HWND CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;

namespace {
// The style of a detached frame: WS_OVERLAPPEDWINDOW, WS_CLIPCHILDREN,
// WS_CLIPSIBLINGS and FWS_ADDTOTITLE.
const DWORD kDetachedFrameStyle = 0x06CF8000;

CQelPMDIFrameWnd* LibraryMDIFrame(HWND hwnd) {
    if (hwnd == NULL || !::IsWindow(hwnd)) return NULL;
    return DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, CWnd::FromHandlePermanent(hwnd));
}

CQelPMDIFrameWnd* DetachedFrame(HWND hwnd) {
    CQelPMDIFrameWnd* pFrame = LibraryMDIFrame(hwnd);
    return pFrame != NULL && pFrame->IsDetached() ? pFrame : NULL;
}

// A tab window of the client still holds a tab.
BOOL HoldsTabs(CQelPMainClientAreaWnd& client) {
    if (client.DefaultTabWnd.GetSafeHwnd() != NULL && client.DefaultTabWnd.GetTabsNum() > 0) return TRUE;
    for (POSITION pos = client.Groups.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(client.Groups.GetNext(pos));
        if (pGroup->GetSafeHwnd() != NULL && pGroup->GetTabsNum() > 0) return TRUE;
    }
    return FALSE;
}

// Moves a child from one library MDI frame's client into another's: it
// leaves the old client's tabs (it is not destroyed), its taskbar tab goes
// and comes back under the new frame.
void MoveChild(CQelPMDIFrameWnd* pFrom, CQelPMDIFrameWnd* pTo, CQelPMDIChildWnd* pChild) {
    if (pFrom->m_wndClientArea.GetSafeHwnd() != NULL) pFrom->m_wndClientArea.RemoveChild(pChild->GetSafeHwnd(), FALSE);
    pChild->UnregisterTaskbarTab();
    pChild->SetToBeDestroyed(FALSE);
    pChild->SetOwnerFrame(pTo);
    pChild->SetParent(CWnd::FromHandle(pTo->m_hWndMDIClient));
    // The new client lists the child among its MDI children.
    ::SendMessageW(pTo->m_hWndMDIClient, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, pChild->GetDlgCtrlID()),
                   (LPARAM)pChild->GetSafeHwnd());
    pTo->MDIActivate(pChild);
    pChild->RegisterTaskbarTab();
}
}  // namespace

// The main frame the detached frames belong to: the application's main
// window when it is a library MDI frame, else the first library MDI frame
// that is not detached.
CQelPMDIFrameWnd* CQelPMDIFrameWnd::GetMainMDIFrame() {
    CQelPMDIFrameWnd* pMain = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, AfxGetMainWnd());
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && !pMain->IsDetached()) return pMain;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && !pFrame->IsDetached()) return pFrame;
    }
    return NULL;
}

// ---- Creating and filling detached frames ------------------------------------------------------

CQelPMDIFrameWnd* CQelPMDIFrameWnd::CreateDetachedFrame(CQelPMDIChildWnd* pChild, const CRect& rectFrame) {
    if (!m_wndClientArea.IsMDITabbedGroup()) return NULL;
    CRect rect = rectFrame;
    if (rect.IsRectEmpty()) {
        if (pChild != NULL && pChild->GetSafeHwnd() != NULL)
            pChild->GetWindowRect(&rect);
        else
            rect = CFrameWnd::rectDefault;
    }
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    pFrame->m_bIsDetached = TRUE;
    pFrame->m_Impl.m_bSecondaryFrame = TRUE;
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPDetachedMDIFrame"));
    // The document leaves this frame only once its new frame exists; a frame
    // that cannot be made deletes its object on the way out.
    if (!pFrame->Create(strClass, GetTitle(), kDetachedFrameStyle, rect, NULL, NULL)) return NULL;

    HICON hIcon = (HICON)SendMessage(WM_GETICON, ICON_SMALL, 0);
    if (hIcon == NULL) hIcon = (HICON)::GetClassLongPtrW(m_hWnd, GCLP_HICONSM);
    pFrame->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);

    if (m_hAccelTable != NULL) {
        const int nEntries = ::CopyAcceleratorTableW(m_hAccelTable, NULL, 0);
        if (nEntries > 0) {
            std::vector<ACCEL> entries((size_t)nEntries);
            ::CopyAcceleratorTableW(m_hAccelTable, entries.data(), nEntries);
            pFrame->m_hAccelTable = ::CreateAcceleratorTableW(entries.data(), nEntries);
        }
    }

    if (pChild != NULL && pChild->GetSafeHwnd() != NULL) MoveChild(this, pFrame, pChild);

    pFrame->SendMessage(QelM_SYNC_FRAME_OPTIONS, 0, (LPARAM)m_hWnd);
    pFrame->ShowWindow(SW_SHOW);
    ::SetMenu(pFrame->m_hWnd, NULL);
    // Only a shown child gets its tab.
    pFrame->m_wndClientArea.UpdateMDITabbedGroups(TRUE);

    if (pChild != NULL) ResetIfEmpty();
    return pFrame;
}

void CQelPMDIFrameWnd::SetBackstageView(CWnd* pView) {
    m_Impl.SetBackstageView(pView);
    if (IsDetached() || !IsDetachingAllowed()) return;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame == NULL || !pFrame->IsDetached() || pFrame->GetSafeHwnd() == NULL) continue;
        pFrame->m_bEnableGuard = TRUE;
        pFrame->EnableWindow(pView == NULL);
        pFrame->m_bEnableGuard = FALSE;
    }
}

BOOL CQelPMDIFrameWnd::AttachMDIChild(CQelPMDIChildWnd* pChild) {
    if (pChild == NULL || pChild->GetSafeHwnd() == NULL || !m_wndClientArea.IsMDITabbedGroup()) return FALSE;
    CQelPMDIFrameWnd* pOld = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pChild->GetMDIFrame());
    if (pOld == NULL || pOld == this) return FALSE;
    MoveChild(pOld, this, pChild);
    m_wndClientArea.UpdateMDITabbedGroups(TRUE);
    if (m_bIsDetached) ::SetMenu(m_hWnd, NULL);
    pOld->ResetIfEmpty();
    return TRUE;
}

void CQelPMDIFrameWnd::ResetIfEmpty() {
    if (GetSafeHwnd() == NULL || m_hWndMDIClient == NULL || m_wndClientArea.GetSafeHwnd() == NULL) return;
    if (HoldsTabs(m_wndClientArea)) return;
    // A child that comes and goes at once makes the client forget the
    // document that left and the frame fall back to its own menu.
    CQelPMDIChildWnd* pDummy = new CQelPMDIChildWnd;
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPMDIDummy"));
    if (pDummy->Create(strClass, _T(""), WS_CHILD | WS_VISIBLE, CFrameWnd::rectDefault, this)) {
        MDIActivate(pDummy);
        pDummy->SendMessage(WM_CLOSE);
    }
    OnSetMenu(NULL);
}

CQelPMDIChildWnd* CQelPMDIFrameWnd::CreateDocumentWindow(LPCTSTR lpszDocumentName, CObject* pObj) {
    if (!m_bIsDetached) return NULL;
    CQelPMDIFrameWnd* pMain = GetMainMDIFrame();
    if (pMain == NULL || pMain == this) return NULL;
    CQelPMDIChildWnd* pChild = pMain->CreateDocumentWindow(lpszDocumentName, pObj);
    if (pChild != NULL) AttachMDIChild(pChild);
    return pChild;
}

void CQelPMDIFrameWnd::CopyFrameOptions(CQelPMDIFrameWnd* pSource) {
    if (pSource == NULL || pSource == this || GetSafeHwnd() == NULL) return;
    m_Impl.CopyNavigatorSettings(pSource->m_Impl);
    m_wndClientArea.TearOffEnabled = pSource->m_wndClientArea.TearOffEnabled;
    EnableMDITabbedGroups(TRUE, pSource->m_wndClientArea.Options);
    RecalcLayout();
}

// ---- The frame the main frame's commands are for ------------------------------------------------

CQelPMDIFrameWnd* CQelPMDIFrameWnd::GetDetachedOrMDIFrame() {
    CQelPMDIFrameWnd* pFrame = DetachedFrame(s_hwndRememberedDetached);
    return pFrame != NULL ? pFrame : DetachedFrame(s_hwndActiveDetached);
}

void CQelPMDIFrameWnd::ReactivateDetachedFrame() {
    CQelPMDIFrameWnd* pFrame = DetachedFrame(s_hwndRememberedDetached);
    s_hwndRememberedDetached = NULL;
    if (pFrame == NULL) return;
    pFrame->SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    pFrame->SetActiveWindow();
}

HMENU CQelPMDIFrameWnd::GetDetachedDocumentMenu() {
    CQelPMDIFrameWnd* pFrame = GetDetachedOrMDIFrame();
    if (pFrame == NULL || pFrame == this) return NULL;
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    if (pChild == NULL) return NULL;
    CView* pView = pChild->GetActiveView();
    CDocument* pDoc = pView != NULL ? pView->GetDocument() : NULL;
    if (pDoc == NULL) return NULL;
    HMENU hMenu = pDoc->GetDefaultMenu();
    return hMenu != NULL ? hMenu : pChild->m_hMenuShared;
}

BOOL CQelPMDIFrameWnd::RouteCommandToDetachedFrame(WPARAM wParam, LPARAM lParam) {
    CQelPMDIFrameWnd* pDetached = m_bIsDetached ? NULL : DetachedFrame(s_hwndRememberedDetached);
    if (pDetached == NULL) return FALSE;
    // The detached frame comes back to the front once the command is done.
    PostMessage(QelM_REACTIVATE_DETACHED_FRAME);
    return pDetached->OnCommand(wParam, lParam);
}

void CQelPMDIFrameWnd::OnActivateDetached(UINT nState, HWND hwndOther) {
    if (m_bIsDetached) return;
    s_hwndRememberedDetached = NULL;
    if (DetachedFrame(hwndOther) == NULL) return;
    if (nState == WA_CLICKACTIVE) {
        // A click on a toolbar or the ribbon of this frame: its command is
        // for the detached frame's document.
        CPoint pt;
        ::GetCursorPos(&pt);
        CWnd* pUnder = CWnd::FromHandlePermanent(::WindowFromPoint(pt));
        if (DYNAMIC_DOWNCAST(CQelPToolBar, pUnder) != NULL || DYNAMIC_DOWNCAST(CQelPRibbonBar, pUnder) != NULL)
            s_hwndRememberedDetached = hwndOther;
    } else if (nState == WA_ACTIVE && m_bInSysKeyUp) {
        // Alt or F10 from the detached frame: so is a command of the menu bar.
        s_hwndRememberedDetached = hwndOther;
    }
}

void CQelPMDIFrameWnd::OnNcActivateDetached(BOOL bActive) {
    if (bActive) {
        const BOOL bNewlyActive = m_bIsDetached && s_hwndActiveDetached != m_hWnd;
        s_hwndActiveDetached = m_bIsDetached ? m_hWnd : NULL;
        if (bNewlyActive) PostMessage(QelM_POST_ACTIVATE_MDI_TEAR_OFF_FRAME, 1);
    } else if (m_bIsDetached && s_hwndActiveDetached == m_hWnd) {
        if (CWnd* pMain = AfxGetMainWnd())
            if (pMain->GetSafeHwnd() != NULL && pMain != this)
                pMain->SendMessage(QelM_ON_ACTIVATE_MDI_TEAR_OFF_FRAME, 0, (LPARAM)this);
    }
}

void CQelPMDIFrameWnd::OnIdleUpdateDetached() {
    if (m_bIsDetached) {
        // The main frame's toolbars show the states of this frame's commands
        // while it holds the focus.
        const HWND hwndFocus = ::GetFocus();
        if (hwndFocus == NULL || (hwndFocus != m_hWnd && !::IsChild(m_hWnd, hwndFocus))) return;
        CQelPMDIFrameWnd* pMain = GetMainMDIFrame();
        if (pMain == NULL) return;
        for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
            CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
            if (pBar == NULL || pBar->GetSafeHwnd() == NULL || !pBar->IsWindowVisible()) continue;
            if (pBar->GetOwner() == pMain || ::IsChild(pMain->m_hWnd, pBar->m_hWnd)) pBar->OnUpdateCmdUI(this, TRUE);
        }
        CQelPRibbonBar* pRibbon = pMain->m_Impl.m_pRibbonBar;
        if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL && pRibbon->IsWindowVisible())
            pRibbon->OnUpdateCmdUI(this, TRUE);
        return;
    }
    // The memory of the detached frame ends at the next idle time.
    const BOOL bBackstage = m_Impl.m_pBackstageView != NULL && m_Impl.m_pBackstageView->GetSafeHwnd() != NULL;
    if (s_hwndRememberedDetached != NULL && !m_Impl.IsMenuBarFocused() && !bBackstage &&
        !(::GetAsyncKeyState(VK_LBUTTON) & 0x8000))
        PostMessage(QelM_RESET_DETACHED_FRAME);
}

BOOL CQelPMDIFrameWnd::CanCloseDetachedFrame() {
    for (HWND hwnd = ::GetWindow(m_hWndMDIClient, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        CMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
        CDocument* pDoc = pChild != NULL ? pChild->GetActiveDocument() : NULL;
        if (pDoc != NULL && !pDoc->SaveModified()) {
            SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetActiveWindow();
            return FALSE;
        }
    }
    // The main frame's backstage view closes and the main frame comes forward.
    CQelPMDIFrameWnd* pMain = GetMainMDIFrame();
    CWnd* pBackstage = pMain != NULL ? pMain->m_Impl.m_pBackstageView : NULL;
    if (pBackstage != NULL && pBackstage->GetSafeHwnd() != NULL) {
        pBackstage->SendMessage(WM_CLOSE);
        pMain->SetActiveWindow();
    }
    return TRUE;
}

LRESULT CQelPMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QelM_SYNC_FRAME_OPTIONS) {
        CopyFrameOptions(LibraryMDIFrame((HWND)lParam));
        return 0;
    } else if (message == QelM_REACTIVATE_DETACHED_FRAME) {
        ReactivateDetachedFrame();
        return 0;
    } else if (message == QelM_RESET_DETACHED_FRAME) {
        s_hwndRememberedDetached = NULL;
        return 0;
    } else if (message == QelM_POST_ACTIVATE_MDI_TEAR_OFF_FRAME) {
        if (m_bIsDetached) {
            if (CWnd* pMain = AfxGetMainWnd())
                if (pMain->GetSafeHwnd() != NULL && pMain != this)
                    pMain->SendMessage(QelM_ON_ACTIVATE_MDI_TEAR_OFF_FRAME, wParam, (LPARAM)this);
        }
        return 0;
    } else if (message == WM_POWERBROADCAST) {
        // Back from suspend the display record binds its entry points again.
        const LRESULT lResult = CMDIFrameWnd::WindowProc(message, wParam, lParam);
        if (wParam == PBT_APMRESUMESUSPEND) g_QelGlobalData.Resume();
        return lResult;
    } else if (message == QelM_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING) {
        m_Impl.SendToBackstageView(WM_CANCELMODE, 0, 0);
        return 0;
    } else if (message == QelM_ON_GET_TAB_TOOLTIP && m_bIsDetached) {
        CQelPMDIFrameWnd* pMain = GetMainMDIFrame();
        return pMain != NULL ? pMain->SendMessage(message, wParam, lParam) : 0;
    }
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

// ---- Saving and restoring -------------------------------------------------------------------------

BOOL CQelPMDIFrameWnd::SaveDetachedFrames(LPCTSTR lpszProfileName) {
    CQelPRegistry reg(FALSE, FALSE);
    for (int n = 1; reg.DeleteKey(CQelPMainClientAreaWnd::GetStateKey(lpszProfileName, n)); n++) {}
    BOOL bResult = TRUE;
    int nIndex = 0;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame == NULL || pFrame == this || !pFrame->IsDetached() || pFrame->GetSafeHwnd() == NULL) continue;
        pFrame->m_nMDIStateIndex = ++nIndex;
        if (!pFrame->m_wndClientArea.SaveState(lpszProfileName, nIndex, TRUE)) bResult = FALSE;
    }
    return bResult;
}

BOOL CQelPMDIFrameWnd::LoadDetachedFrames(LPCTSTR lpszProfileName) {
    for (int n = 1;; n++) {
        {
            CQelPRegistry reg(FALSE, TRUE);
            if (!reg.Open(CQelPMainClientAreaWnd::GetStateKey(lpszProfileName, n))) break;
        }
        CQelPMDIFrameWnd* pFrame = CreateDetachedFrame(NULL, CRect(0, 0, 0, 0));
        if (pFrame == NULL) return FALSE;
        pFrame->m_nMDIStateIndex = n;
        pFrame->m_wndClientArea.LoadState(lpszProfileName, n, TRUE);
        // A frame none of whose documents came back goes at once.
        if (!HoldsTabs(pFrame->m_wndClientArea)) pFrame->SendMessage(WM_CLOSE);
    }
    return TRUE;
}
