// CQelPMDIChildWnd: the child as a tab of its own on the taskbar (the proxy
// window, its registration and order, thumbnails, live previews, the
// taskbar's activation and close), and the MDI frame's count of such tabs.
#include <afxext.h>
#include <afxwin.h>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// The proxy: a hidden tool window far off the screen that never activates.
const DWORD kProxyStyle = 0x80CF0000;    // WS_POPUP with the WS_OVERLAPPEDWINDOW bits
const DWORD kProxyExStyle = 0x08000080;  // WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW
const CRect kProxyRect(-32000, -32000, -31990, -31990);

// The tab shows the application's thumbnail and peek while it is active.
const DWORD kTabProperties = STPF_USEAPPTHUMBNAILWHENACTIVE | STPF_USEAPPPEEKWHENACTIVE;

// Separator of the child's and the frame's titles on the proxy.
const TCHAR kTitleSeparator[] = _T(" - ");

BOOL HasTaskbarTab(CQelPMDIChildWnd* pChild) {
    return pChild != NULL && pChild->GetSafeHwnd() != NULL && pChild->IsRegisteredWithTaskbarTabs();
}

}  // namespace

// ---- The frame's count ----------------------------------------------------------------------

int CQelPMDIFrameWnd::CountTaskbarTabs() const {
    int nCount = 0;
    if (m_hWndMDIClient == NULL) return 0;
    for (HWND hwnd = ::GetWindow(m_hWndMDIClient, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
        if (HasTaskbarTab(pChild)) nCount++;
    }
    return nCount;
}

// ---- Registration -------------------------------------------------------------------------------

BOOL CQelPMDIChildWnd::CanUseTaskbarTabs() {
    if (!IsTaskbarTabsSupportEnabled() || !g_QelGlobalData.bIsWin7Plus) return FALSE;
    if (GetSafeHwnd() == NULL || (GetStyle() & WS_SYSMENU)) return FALSE;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    return pWorkspace == NULL || pWorkspace->m_bTaskbarInteraction;
}

BOOL CQelPMDIChildWnd::RegisterTaskbarTab(CQelPMDIChildWnd* pWndBefore) {
    if (!CanUseTaskbarTabs()) return FALSE;
    if (m_tabProxyWnd.GetSafeHwnd() != NULL) return TRUE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return FALSE;

    m_tabProxyWnd.SetRelatedMDIChildFrame(this);
    CString strTitle;
    GetWindowText(strTitle);
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelP_TASKBAR_TAB"));
    if (!m_tabProxyWnd.CreateEx(kProxyExStyle, strClass, strTitle, kProxyStyle, kProxyRect, NULL, 0)) return FALSE;

    if (pWndBefore == NULL && m_pMDIFrame != NULL && m_pMDIFrame->m_wndClientArea.GetSafeHwnd() != NULL)
        pWndBefore = m_pMDIFrame->m_wndClientArea.GetNextTaskbarChild(this);
    const HWND hwndProxy = m_tabProxyWnd.GetSafeHwnd();
    const HWND hwndBefore = HasTaskbarTab(pWndBefore) ? pWndBefore->m_tabProxyWnd.GetSafeHwnd() : NULL;
    if (g_QelGlobalData.TaskbarRegisterTab(hwndProxy, pFrame->GetSafeHwnd()) &&
        g_QelGlobalData.TaskbarSetTabOrder(hwndProxy, hwndBefore)) {
        const BOOL bTrue = TRUE;
        g_QelGlobalData.DwmSetWindowAttribute(hwndProxy, DWMWA_HAS_ICONIC_BITMAP, &bTrue, sizeof(bTrue));
        g_QelGlobalData.DwmSetWindowAttribute(hwndProxy, DWMWA_FORCE_ICONIC_REPRESENTATION, &bTrue, sizeof(bTrue));
        g_QelGlobalData.TaskbarSetTabProperties(hwndProxy, (STPFLAG)kTabProperties);
        m_bTabRegistered = TRUE;
    }
    return TRUE;
}

void CQelPMDIChildWnd::UnregisterTaskbarTab(BOOL bCheckFrame) {
    if (m_tabProxyWnd.GetSafeHwnd() != NULL) {
        g_QelGlobalData.TaskbarUnregisterTab(m_tabProxyWnd.GetSafeHwnd());
        m_tabProxyWnd.DestroyWindow();
    }
    m_bTabRegistered = FALSE;
    if (!bCheckFrame) return;
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetMDIFrame());
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && pFrame->CountTaskbarTabs() == 0)
        g_QelGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), NULL);
}

void CQelPMDIChildWnd::SetTaskbarTabOrder(CQelPMDIChildWnd* pWndBefore) {
    if (!m_bTabRegistered || m_tabProxyWnd.GetSafeHwnd() == NULL) return;
    if (pWndBefore == NULL && m_pMDIFrame != NULL && m_pMDIFrame->m_wndClientArea.GetSafeHwnd() != NULL)
        pWndBefore = m_pMDIFrame->m_wndClientArea.GetNextTaskbarChild(this);
    const HWND hwndBefore = HasTaskbarTab(pWndBefore) ? pWndBefore->m_tabProxyWnd.GetSafeHwnd() : NULL;
    g_QelGlobalData.TaskbarSetTabOrder(m_tabProxyWnd.GetSafeHwnd(), hwndBefore);
}

void CQelPMDIChildWnd::SetTaskbarTabProperties(DWORD dwFlags, BOOL bInvalidate) {
    if (!m_bTabRegistered || m_tabProxyWnd.GetSafeHwnd() == NULL) return;
    g_QelGlobalData.TaskbarSetTabProperties(m_tabProxyWnd.GetSafeHwnd(), (STPFLAG)dwFlags);
    if (bInvalidate) InvalidateIconicBitmaps();
}

void CQelPMDIChildWnd::SetTaskbarTabActive() {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!CanUseTaskbarTabs() || m_tabProxyWnd.GetSafeHwnd() == NULL || pFrame == NULL) return;
    g_QelGlobalData.TaskbarSetTabActive(m_tabProxyWnd.GetSafeHwnd(), pFrame->GetSafeHwnd(), 0);
}

void CQelPMDIChildWnd::SetTaskbarTabIcon(HICON hIcon) {
    if (m_tabProxyWnd.GetSafeHwnd() != NULL) m_tabProxyWnd.SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
}

// ---- Thumbnail clip and iconic bitmaps --------------------------------------------------------

CRect CQelPMDIChildWnd::GetTaskbarThumbnailClipRect() const {
    CRect rect;
    GetWindowRect(&rect);
    return rect;
}

void CQelPMDIChildWnd::SetTaskbarThumbnailClipRect(CRect rect) {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!g_QelGlobalData.bIsWin7Plus || pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    if (pFrame->MDIGetActive() != this) return;
    if (rect.IsRectEmpty()) {
        g_QelGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), NULL);
        return;
    }
    pFrame->ScreenToClient(&rect);
    g_QelGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), &rect);
}

void CQelPMDIChildWnd::InvalidateIconicBitmaps() {
    if (m_tabProxyWnd.GetSafeHwnd() == NULL || !CanUseTaskbarTabs()) return;
    SetTaskbarThumbnailClipRect(m_bClipThumbnailToChild ? GetTaskbarThumbnailClipRect() : CRect(0, 0, 0, 0));
    g_QelGlobalData.DwmInvalidateIconicBitmaps(m_tabProxyWnd.GetSafeHwnd());
}

// ---- The taskbar's activation and close ---------------------------------------------------------

void CQelPMDIChildWnd::ActivateTopLevelFrame() {
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetTopLevelFrame());
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    ActivateFrame(-1);
    pFrame->SetForegroundWindow();
    const BOOL bIconic = pFrame->IsIconic();
    pFrame->ShowWindow(bIconic ? SW_RESTORE : SW_SHOW);
    pFrame->PostMessage(QelM_ON_AFTER_TASKBAR_ACTIVATE, (WPARAM)bIconic);
    SetFocus();
}

void CQelPMDIChildWnd::OnTaskbarTabActivate(UINT nState, CWnd*, BOOL) {
    if (nState != WA_ACTIVE) return;
    // The main frame's backstage view would hide the document.
    if (CQelPMDIFrameWnd* pMain = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, AfxGetMainWnd())) pMain->CloseBackstageView();
    ActivateTopLevelFrame();
}

int CQelPMDIChildWnd::OnTaskbarTabMouseActivate(CWnd*, UINT, UINT message) {
    if (message == WM_LBUTTONUP) ActivateTopLevelFrame();
    return MA_ACTIVATE;
}

void CQelPMDIChildWnd::OnTaskbarTabClose() {
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == NULL || !pFrame->IsWindowEnabled()) return;
    // The user sees the document whose save question comes.
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != NULL && pDoc->IsModified()) ActivateTopLevelFrame();
    PostMessage(WM_CLOSE);
}

CWnd* CQelPMDIChildWnd::GetTaskbarPreviewWnd() {
    CWnd* pPane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    if (pPane != NULL) {
        CWnd* pParent = pPane->GetParent();
        if (pParent != NULL && pParent != this && pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd))) return pParent;
        return pPane;
    }
    return GetWindow(GW_CHILD);
}

// ---- Where the child's handlers join --------------------------------------------------------------

void CQelPMDIChildWnd::OnCreateTaskbarTab() {
    RegisterTaskbarTab();
    if (m_bTabRegistered) InvalidateIconicBitmaps();
}

void CQelPMDIChildWnd::OnDestroyTaskbarTab() { UnregisterTaskbarTab(TRUE); }

void CQelPMDIChildWnd::OnMDIActivateTaskbarTab(BOOL bActivate, CWnd* pDeactivateWnd) {
    const BOOL bProxy = m_tabProxyWnd.GetSafeHwnd() != NULL;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (bActivate) {
        if (CanUseTaskbarTabs() && bProxy) {
            InvalidateIconicBitmaps();
            CQelPMDIChildWnd* pOther = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pDeactivateWnd);
            if (pOther != NULL && pOther != this && pOther->GetSafeHwnd() != NULL) pOther->InvalidateIconicBitmaps();
            SetTaskbarTabActive();
        } else if (pFrame != NULL && g_QelGlobalData.bIsWin7Plus) {
            g_QelGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), NULL);
        }
    } else if (!bProxy && pFrame != NULL && g_QelGlobalData.bIsWin7Plus) {
        g_QelGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), NULL);
    }
}

void CQelPMDIChildWnd::OnSetTextTaskbarTab() {
    if (m_tabProxyWnd.GetSafeHwnd() == NULL || !CanUseTaskbarTabs()) return;
    CString strChild;
    GetWindowText(strChild);
    CString strTitle = strChild;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != NULL && (pFrame->GetStyle() & FWS_ADDTOTITLE)) {
        const CString strFrame = pFrame->GetTitle();
        if (pFrame->GetStyle() & FWS_PREFIXTITLE)
            strTitle = strChild + kTitleSeparator + strFrame;
        else
            strTitle = strFrame + kTitleSeparator + strChild;
    }
    m_tabProxyWnd.SetWindowText(strTitle);
}

void CQelPMDIChildWnd::OnStyleChangedTaskbarTab() {
    if (CanUseTaskbarTabs())
        RegisterTaskbarTab();
    else
        UnregisterTaskbarTab(TRUE);
}
