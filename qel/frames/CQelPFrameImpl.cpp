// CQelPFrameImpl: the frame list, the menu bar and popup menus, user-defined
// and torn-off toolbars, placement, keyboard and mouse routing (see the
// header). The non-client half is in CQelPFrameImplCaption.cpp.
#include <afxext.h>
#include <afxole.h>
#include <afxpriv.h>
#include <afxres.h>

#include <memory>
#include <shellapi.h>

#include "CCustomizeButton.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPDockManager.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMouseManager.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPPrintPreviewToolBar.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPShadowManager.h"
#include "CQelPSlider.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelLastActiveFrame.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

CList<CWnd*, CWnd*> QelFrameList;

void QelAddToFrameList(CWnd* pFrame) {
    if (pFrame == NULL) return;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CWnd* pListed = QelFrameList.GetNext(pos);
        if (pListed == pFrame || (pListed->GetSafeHwnd() != NULL && pListed->GetSafeHwnd() == pFrame->GetSafeHwnd()))
            return;
    }
    QelFrameList.AddTail(pFrame);
}

void QelRemoveFromFrameList(CWnd* pFrame) {
    POSITION pos = QelFrameList.Find(pFrame);
    if (pos != NULL) QelFrameList.RemoveAt(pos);
}

void QelDestroyFrameChildren(CWnd* pFrame, HWND hwndKeep) {
    CList<HWND, HWND> lstSliders;
    CList<HWND, HWND> lstOthers;
    for (HWND hwnd = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hwnd != NULL;
         hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        if (hwnd == hwndKeep) continue;
        if (DYNAMIC_DOWNCAST(CQelPSlider, CWnd::FromHandlePermanent(hwnd)) != NULL)
            lstSliders.AddTail(hwnd);
        else
            lstOthers.AddTail(hwnd);
    }
    lstOthers.AddTail(&lstSliders);
    for (POSITION pos = lstOthers.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstOthers.GetNext(pos);
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
}

SHORT(WINAPI* CQelPFrameImpl::s_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;
HMONITOR(WINAPI* CQelPFrameImpl::s_pfnMonitorFromPoint)(POINT, DWORD) = ::MonitorFromPoint;
BOOL(WINAPI* CQelPFrameImpl::s_pfnGetMonitorInfo)(HMONITOR, LPMONITORINFO) = ::GetMonitorInfoW;
BOOL(WINAPI* CQelPFrameImpl::s_pfnTrackPopupMenu)(HMENU, UINT, int, int, int, HWND, const RECT*) = ::TrackPopupMenu;

namespace {
// Children of the frame: WS_CHILD, WS_VISIBLE, CBRS_TOP, CBRS_GRIPPER, CBRS_HIDE_INPLACE.
const DWORD kUserBarStyle = 0x50402808;
// CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC.
const DWORD kUserBarStyleAdd = 0x34;
const int kNoCommand = -20;  // menu entry id of a button with command 0 or -1
const UINT kResetToolbarCmd = 17016;
const UINT kAddRemoveButtonsText = 17018;
const UINT kResetToolbarText = 16300;

// The toolbar's top-level frame is this frame.
BOOL IsToolBarInFrame(CQelPToolBar* pBar, CWnd* pFrame) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pFrame == NULL) return FALSE;
    return pBar->GetTopLevelFrame() == pFrame || pBar->GetParentFrame() == pFrame || pBar->GetParent() == pFrame;
}
}  // namespace

CQelPFrameImpl::CQelPFrameImpl(CWnd* pFrame)
    : m_pFrame(pFrame),
      m_pRibbonBar(NULL),
      m_bNoRegion(FALSE),
      m_pDockManager(NULL),
      m_bMenuClosedByEscape(FALSE),
      m_nInputMode(0),
      m_bSecondaryFrame(FALSE),
      m_bStorePlacement(TRUE),
      m_bLoadDockState(TRUE),
      m_bLoadingFrame(FALSE),
      m_uiUserToolbarFirst((UINT)-1),
      m_uiUserToolbarLast((UINT)-1),
      m_pUserToolbarClass(RUNTIME_CLASS(CQelPToolBar)),
      m_uiControlbarsMenuEntryID(0),
      m_uiToolbarsListLabel(0),
      m_bCaptionTrackingOff(FALSE),
      m_nHotCaptionButton(0),
      m_nPressedCaptionButton(0),
      m_rectInvalidCaption(0, 0, 0, 0),
      m_bWindowRegionSet(FALSE),
      m_bHasBorder(FALSE),
      m_bHasCaption(TRUE),
      m_bIsMDIChild(pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))),
      m_bInPlaceActive(FALSE),
      m_bInPlaceCaption(TRUE),
      m_bChangingStyle(FALSE),
      m_bHasSysMenuBar(FALSE),
      m_pShadowManager(NULL) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    m_bIsOwnerDrawnFrame = pVM != NULL && pVM->IsOwnerDrawnFrame();
    m_bIsOwnerDrawnCaption = pVM != NULL && pVM->IsOwnerDrawnCaption();
}

CQelPFrameImpl::~CQelPFrameImpl() {
    // The windows of the listed bars belong to the frame.
    m_listUserToolbars.RemoveAll();
    m_listTearOffToolbars.RemoveAll();
    while (!m_lstCaptionButtons.IsEmpty()) delete m_lstCaptionButtons.RemoveHead();
    delete m_pShadowManager;
    m_pShadowManager = NULL;
    if (m_hwndNavigator != NULL && ::IsWindow(m_hwndNavigator)) ::DestroyWindow(m_hwndNavigator);
    m_hwndNavigator = NULL;
}

CQelPFrameImpl* CQelPFrameImpl::FromFrame(CWnd* pFrame) {
    if (pFrame == NULL) return NULL;
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return &pSdi->m_Impl;
    if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return &pMdi->m_Impl;
    if (CQelPOleIPFrameWnd* pIP = DYNAMIC_DOWNCAST(CQelPOleIPFrameWnd, pFrame)) return &pIP->m_Impl;
    if (CQelPOleDocIPFrameWnd* pDocIP = DYNAMIC_DOWNCAST(CQelPOleDocIPFrameWnd, pFrame)) return &pDocIP->m_Impl;
    return NULL;
}

CFrameWnd* CQelPFrameImpl::Frame() const { return DYNAMIC_DOWNCAST(CFrameWnd, m_pFrame); }

// ---- Popup menus ----

BOOL CQelPFrameImpl::OnShowPopupMenu(CQelPPopupMenu* pMenuPopup) {
    // No menu opens while a bar is dragged over the smart-docking markers.
    if (m_pDockManager != NULL && m_pDockManager->IsSmartDockingShown()) return FALSE;
    if (pMenuPopup == NULL) {
        OnMenuShown(pMenuPopup);
        return TRUE;
    }
    // A menu that carries the toolbar-list command shows the bars menu instead.
    if (m_uiControlbarsMenuEntryID != 0 && m_pDockManager != NULL &&
        pMenuPopup->GetMenuBar()->FindCommandIndex(m_uiControlbarsMenuEntryID) >= 0) {
        if (QelCustomizeMode != NULL) return FALSE;
        CMenu menu;
        if (menu.CreatePopupMenu()) {
            // The label stored with the command says whether only toolbars are listed.
            m_pDockManager->BuildBarsMenu(menu, (BOOL)m_uiToolbarsListLabel);
            CQelPPopupMenuBar* pBar = pMenuPopup->GetMenuBar();
            pBar->RemoveAllButtons();
            const int nCount = menu.GetMenuItemCount();
            for (int i = 0; i < nCount; i++) {
                const UINT uiCmd = menu.GetMenuItemID(i);
                if (uiCmd == 0) {
                    pBar->InsertSeparator();
                    continue;
                }
                CString strText;
                menu.GetMenuString(i, strText, MF_BYPOSITION);
                CQelPToolbarMenuButton item(uiCmd, NULL, -1, strText);
                if (menu.GetMenuState(i, MF_BYPOSITION) & MF_CHECKED) item.m_nStyle |= TBBS_CHECKED;
                pBar->InsertButton(item);
            }
            m_pDockManager->MenuShown = TRUE;
        }
    }
    QelActivePopupMenu = pMenuPopup;
    // A chevron's per-toolbar list, else a toolbar's Add or Remove Buttons menu.
    if (!OnShowCustomizeList(pMenuPopup)) FillAddRemoveButtonsMenu(pMenuPopup);
    OnMenuShown(pMenuPopup);
    return TRUE;
}

void CQelPFrameImpl::OnClosePopupMenu(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup == NULL) return;
    m_bMenuClosedByEscape = pMenuPopup->m_bClosedByEscape;
    // A sub-menu that closes alone leaves its parent the shown menu (the
    // keys go to it again); so does a drop-down list opened for a control
    // inside a menu (the menu owns the list's window).
    if (QelActivePopupMenu == pMenuPopup) {
        CQelPPopupMenu* pParent = pMenuPopup->GetParentPopupMenu();
        if (pParent == NULL && pMenuPopup->GetSafeHwnd() != NULL && pMenuPopup->IsListMode())
            pParent = DYNAMIC_DOWNCAST(CQelPPopupMenu,
                                       CWnd::FromHandlePermanent(::GetWindow(pMenuPopup->GetSafeHwnd(), GW_OWNER)));
        QelActivePopupMenu =
            pParent != NULL && pParent != pMenuPopup && pParent->GetSafeHwnd() != NULL ? pParent : NULL;
    }
    if (m_pDockManager != NULL) m_pDockManager->ClearDockFlag();
    OnMenuClosed(pMenuPopup);
}

void CQelPFrameImpl::AnnounceMenuPopup(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup != NULL && pMenuPopup->GetSafeHwnd() != NULL && g_QelGlobalData.bAccessibilitySupport)
        g_QelGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, pMenuPopup->GetSafeHwnd(), OBJID_CLIENT,
                                       CHILDID_SELF);
}

BOOL CQelPFrameImpl::IsDialogMenu(const CQelPPopupMenu* pMenuPopup) {
    return pMenuPopup != NULL && pMenuPopup->IsKindOf(RUNTIME_CLASS(CQelPDlgPopupMenu));
}

BOOL CQelPFrameImpl::OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL) return FALSE;
    return m_pRibbonBar->DrawMenuImage(pDC, pMenuButton, rectImage);
}

// ---- The caption a ribbon draws ----

void CQelPFrameImpl::OnSetText() {
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL || !m_pRibbonBar->IsReplaceFrameCaption()) return;
    m_pRibbonBar->RedrawWindow(m_pRibbonBar->GetCaptionRect(), NULL, RDW_INVALIDATE | RDW_ERASE);
}

BOOL CQelPFrameImpl::IsCaptionOnRibbon() const {
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL || !m_pRibbonBar->IsReplaceFrameCaption())
        return FALSE;
    return m_pRibbonBar->IsWindowVisible() || m_pFrame == NULL || !m_pFrame->IsWindowVisible();
}

void CQelPFrameImpl::OnRibbonCaptionActivate(BOOL bActive) {
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL) return;
    if (!bActive && m_pRibbonBar->IsWindowVisible()) {
        // A deactivated frame's ribbon shows neither key tips nor an element
        // under the mouse: the bar drops its hover state as when the mouse
        // leaves it.
        m_pRibbonBar->HideKeyTips();
        m_pRibbonBar->SendMessage(WM_MOUSELEAVE);
    }
    // A frame flagged to stay active keeps its caption drawn active.
    const BOOL bStayActive = m_pFrame != NULL && (m_pFrame->m_nFlags & WF_STAYACTIVE) != 0;
    if (m_pRibbonBar->IsReplaceFrameCaption()) m_pRibbonBar->SetFrameActive(bActive || bStayActive);
}

// ---- Menu bar ----

void CQelPFrameImpl::SetMenuBar(CQelPMenuBar* pMenuBar) {
    m_pMenuBar = pMenuBar;
    CFrameWnd* pFrame = Frame();
    if (pMenuBar == NULL || pFrame == NULL) return;
    HMENU hMenu = pFrame->GetSafeHwnd() != NULL ? ::GetMenu(pFrame->GetSafeHwnd()) : NULL;
    if (hMenu == NULL) hMenu = pFrame->m_hMenuDefault;
    m_hDefaultMenu = hMenu;
    if (m_nIDDefaultResource == 0) m_nIDDefaultResource = pFrame->m_nIDHelp;
    pMenuBar->OnDefaultMenuLoaded(hMenu);
    pMenuBar->CreateFromMenu(hMenu, TRUE, FALSE);
    if (pFrame->GetSafeHwnd() != NULL) ::SetMenu(pFrame->GetSafeHwnd(), NULL);
    pMenuBar->SetDefaultMenuResId(m_nIDDefaultResource);
}

BOOL CQelPFrameImpl::OnUpdateFrameMenu(HMENU hMenuAlt) {
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pFrame);
    if (m_pMenuBar == NULL || pFrame == NULL) return FALSE;
    if (pFrame->GetSafeHwnd() != NULL && ::GetMenu(pFrame->GetSafeHwnd()) != NULL)
        ::SetMenu(pFrame->GetSafeHwnd(), NULL);
    HMENU hMenu = NULL;
    if (CMDIChildWnd* pChild = pFrame->MDIGetActive()) hMenu = pChild->m_hMenuShared;
    if (hMenu == NULL) hMenu = hMenuAlt;
    if (hMenu == NULL) hMenu = m_hDefaultMenu;
    m_pMenuBar->CreateFromMenu(hMenu, FALSE, FALSE);
    return TRUE;
}

void CQelPFrameImpl::OnChangeMDIMaximize() {
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pFrame);
    if (pFrame == NULL || pFrame->m_hWndMDIClient == NULL) return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = pFrame->MDIGetActive(&bMaximized);
    if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL)
        m_pMenuBar->SetMaximizeMode(bMaximized, bMaximized ? pChild : NULL, TRUE);
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL) {
        m_pRibbonBar->SetMaximizeMode(bMaximized, pChild);
        m_pRibbonBar->SetActiveMDIChild(pChild);
    }
}

CQelPMenuBar* CQelPFrameImpl::CreateAutoMenuBar() {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL || ::GetMenu(m_pFrame->GetSafeHwnd()) == NULL ||
        m_pDockManager == NULL || m_pMenuBar != NULL)
        return NULL;
    std::unique_ptr<CQelPMenuBar> pBar(new CQelPMenuBar);
    if (!pBar->Create(m_pFrame, kUserBarStyle, AFX_IDW_MENUBAR)) return NULL;
    pBar->SetBarStyle(pBar->GetBarStyle() | kUserBarStyleAdd);
    m_pAutoMenuBar = std::move(pBar);
    return m_pAutoMenuBar.get();
}

BOOL CQelPFrameImpl::CreateMenuBarFromMenu() {
    CQelPMenuBar* pBar = CreateAutoMenuBar();
    if (pBar == NULL) return FALSE;
    m_pDockManager->AddControlBar(pBar);
    return TRUE;
}

// ---- Frame loading, placement and closing ----

void CQelPFrameImpl::LoadLargeIconsOption() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace != NULL) CQelPToolBar::LoadLargeIconsOption(pWorkspace->GetRegSectionPath());
}

void CQelPFrameImpl::BeginLoadFrame(UINT nIDResource) {
    m_bLoadingFrame = TRUE;
    m_nIDDefaultResource = nIDResource;
    LoadLargeIconsOption();
}

BOOL CQelPFrameImpl::EndLoadFrame(BOOL bLoaded) {
    if (bLoaded) OnLoadFrame();
    m_bLoadingFrame = FALSE;
    return bLoaded;
}

void CQelPFrameImpl::OnFrameCreate(const CREATESTRUCT* lpcs) {
    m_bHasBorder = (lpcs->style & WS_BORDER) != 0;
    m_bHasCaption = (lpcs->style & WS_CAPTION) != 0;
    QelAddToFrameList(m_pFrame);
}

void CQelPFrameImpl::OnLoadFrame() {
    CFrameWnd* pFrame = Frame();
    // A secondary frame, or one that keeps no placement, takes nothing from the workspace.
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !IsStoringPlacement()) return;
    if (CQelPWorkspace* pWorkspace = GetWorkspace()) pWorkspace->LoadState(NULL, this);
    const BOOL bRibbon = m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL;
    if (m_pRibbonStatusBar != NULL && m_pRibbonStatusBar->GetSafeHwnd() != NULL)
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    else if (bRibbon)
        m_pRibbonBar->RecalcLayout();
    if (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) g_QelGlobalData.bIsRTL = TRUE;
    m_bHasSysMenuBar = ::GetMenu(pFrame->GetSafeHwnd()) != NULL;
    // A ribbon that draws the caption needs the frame shown to lay it out.
    if (bRibbon && m_pRibbonBar->IsReplaceFrameCaption() && !pFrame->IsWindowVisible()) {
        pFrame->ShowWindow(SW_SHOW);
        pFrame->UpdateWindow();
        m_pRibbonBar->RecalcLayout();
    }
}

CRect CQelPFrameImpl::WorkAreaAt(CPoint pt) {
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = s_pfnMonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && s_pfnGetMonitorInfo(hMonitor, &mi)) return CRect(mi.rcWork);
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

void CQelPFrameImpl::RestorePosition(CREATESTRUCT& cs) {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (!IsStoringPlacement() || pWorkspace == NULL || cs.hInstance == NULL) return;
    CRect rectNormal;
    int nFlags = 0, nShowCmd = SW_SHOWNORMAL;
    if (!pWorkspace->ReadWindowPlacement(rectNormal, nFlags, nShowCmd)) return;
    nShowCmd = nShowCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (CWinApp* pApp = AfxGetApp()) {
        const int nAppCmd = pApp->m_nCmdShow;
        if (nAppCmd != SW_SHOWMINIMIZED && nAppCmd != SW_SHOWMAXIMIZED && nAppCmd != SW_MINIMIZE &&
            nAppCmd != SW_SHOWMINNOACTIVE)
            pApp->m_nCmdShow = nShowCmd;
    }
    const CRect rectWork = WorkAreaAt(rectNormal.TopLeft());
    if (nShowCmd == SW_SHOWMAXIMIZED) {
        cs.x = rectWork.left;
        cs.y = rectWork.top;
        cs.cx = rectWork.Width();
        cs.cy = rectWork.Height();
        return;
    }
    CRect rectMeet;
    if (!rectMeet.IntersectRect(&rectWork, &rectNormal)) return;
    cs.x = rectMeet.left;
    cs.y = rectMeet.top;
    cs.cx = rectNormal.Width();
    cs.cy = rectNormal.Height();
}

BOOL CQelPFrameImpl::SaveWindowPlacement() {
    CFrameWnd* pFrame = Frame();
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || pWorkspace == NULL) return FALSE;
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    if (!pFrame->GetWindowPlacement(&wp)) return FALSE;
    const BOOL bMaximized = pFrame->IsZoomed();
    const int nShowCmd = bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    CRect rect(wp.rcNormalPosition);
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    rect.OffsetRect(rectWork.TopLeft());
    if (!bMaximized && !pFrame->IsIconic() && pWorkspace->m_bPlacementFromWindowRect) pFrame->GetWindowRect(&rect);
    return pWorkspace->StoreWindowPlacement(rect, (int)wp.flags, nShowCmd);
}

void CQelPFrameImpl::OnCloseFrame() {
    if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL) m_pBackstageView->SendMessage(WM_CLOSE);
    if (!IsStoringPlacement()) return;
    if (CQelPWorkspace* pWorkspace = GetWorkspace()) {
        pWorkspace->OnClosingMainFrame(this);
        pWorkspace->SaveState(NULL, this);
    }
    SaveWindowPlacement();
}

// ---- Docking layout ----

// LoadDockingLayout, SaveDockingLayout and SetDockingLayout: CQelPFrameImplDockingLayout.cpp.

// ---- Activation ----

void CQelPFrameImpl::OnActivate(BOOL bActive) {
    if (bActive && m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL) m_pBackstageView->SetFocus();
}

void CQelPFrameImpl::OnDeactivate() {
    if (QelCustomizeMode != NULL) return;
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL &&
        pMenu->GetOwnerToolBar() == m_pMenuBar)
        pMenu->SendMessage(WM_CLOSE);
    // The element under the mouse loses its highlight as when the mouse leaves.
    if (IsRibbonVisible()) m_pRibbonBar->SendMessage(WM_MOUSELEAVE);
}

void CQelPFrameImpl::OnFrameActivate(UINT nState, BOOL bMinimized) {
    if (nState == WA_INACTIVE) {
        if (QelCustomizeMode == NULL) OnDeactivate();
    } else if (nState == WA_CLICKACTIVE && m_pFrame->GetSafeHwnd() != NULL) {
        m_pFrame->UpdateWindow();
    }
    UpdateShadow(nState != WA_INACTIVE && !bMinimized);
    if (nState != WA_INACTIVE) {
        // The process-wide record of the frame the user works in.
        QelSetLastActiveFrame(m_pFrame);
        OnActivate(TRUE);
    }
}

BOOL CQelPFrameImpl::IsAttentivePopupWindow(CWnd* pWnd) {
    CQelPPopupWindow* pPopup = DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()));
    return pPopup != NULL && pPopup->m_bMouseOver;
}

// ---- The frames' size and position ----

void CQelPFrameImpl::OnFrameSize() {
    if (m_pFrame->GetSafeHwnd() == NULL || (!IsOwnerDrawCaption() && m_pRibbonBar == NULL)) return;
    CRect rectWindow;
    m_pFrame->GetWindowRect(&rectWindow);
    WINDOWPOS wndpos = {};
    wndpos.hwnd = m_pFrame->GetSafeHwnd();
    wndpos.cx = rectWindow.Width();
    wndpos.cy = rectWindow.Height();
    wndpos.flags = SWP_FRAMECHANGED;
    OnWindowPosChanged(&wndpos);
}

void CQelPFrameImpl::BeforeFrameWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (lpwndpos->flags & SWP_FRAMECHANGED) OnWindowPosChanged(lpwndpos);
}

void CQelPFrameImpl::AfterFrameWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (m_pShadowManager != NULL) m_pShadowManager->Reposition();
    if (!(lpwndpos->flags & SWP_NOSIZE)) OnBackstageLayout();
}

void CQelPFrameImpl::OnSystemThemeChanged(UINT nMsg) {
    if (nMsg != WM_THEMECHANGED) return;
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnUpdateSystemColors();
}

// ---- The bar commands of the View menu ----

BOOL CQelPFrameImpl::ToggleBar(UINT nID) {
    CQelPBaseControlBar* pBar = m_pDockManager != NULL ? m_pDockManager->FindBarById(nID, TRUE) : NULL;
    if (pBar == NULL) return FALSE;
    pBar->ShowControlBar(!pBar->IsVisible(), FALSE, TRUE);
    return TRUE;
}

BOOL CQelPFrameImpl::UpdateBarCommand(CCmdUI* pCmdUI) {
    CQelPBaseControlBar* pBar = m_pDockManager != NULL ? m_pDockManager->FindBarById(pCmdUI->m_nID, TRUE) : NULL;
    if (pBar == NULL) return FALSE;
    pCmdUI->SetCheck(pBar->IsVisible());
    return TRUE;
}

// ---- Window menu and ribbon ----

BOOL CQelPFrameImpl::IsRibbonVisible() const {
    return m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->IsWindowVisible();
}

void CQelPFrameImpl::KeepWindowMenuOff(HMENU hMenuAlt) {
    const HWND hwnd = m_pFrame->GetSafeHwnd();
    if (hwnd == NULL) return;
    const BOOL bMenuBar =
        m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL && (m_pMenuBar->GetStyle() & WS_VISIBLE);
    if (!bMenuBar && !IsRibbonVisible()) return;
    // An item active in place shows its own (the container's) menu.
    if (GetActiveInPlaceItemOf(Frame()) != NULL) {
        if (hMenuAlt != NULL && ::GetMenu(hwnd) != hMenuAlt) ::SetMenu(hwnd, hMenuAlt);
        return;
    }
    if (::GetMenu(hwnd) != NULL) ::SetMenu(hwnd, NULL);
}

void CQelPFrameImpl::RedrawRibbonIfShown(BOOL bWasVisible) {
    if (!bWasVisible && IsRibbonVisible())
        m_pRibbonBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQelPFrameImpl::SetRibbonScale(int nScale) {
    if (nScale == m_nRibbonScale) return;
    m_nRibbonScale = nScale;
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL) m_pRibbonBar->SetScale(nScale);
    if (m_pRibbonStatusBar != NULL && m_pRibbonStatusBar->GetSafeHwnd() != NULL) m_pRibbonStatusBar->SetScale(nScale);
}

// ---- Print preview ----

BOOL CQelPFrameImpl::PlacePreviewView() {
    CFrameWnd* pFrame = Frame();
    CView* pView = pFrame != NULL ? pFrame->GetActiveView() : NULL;
    if (pView == NULL || pView->GetSafeHwnd() == NULL || !pView->IsKindOf(RUNTIME_CLASS(CPreviewView))) return FALSE;
    if (m_pDockManager != NULL) m_pDockManager->RecalcDockLayout();
    CRect rect;
    if (m_pDockManager != NULL)
        rect = m_pDockManager->GetClientAreaBounds();
    else
        pFrame->GetClientRect(&rect);
    pView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    return TRUE;
}

void CQelPFrameImpl::SetPreviewingFrame(CWnd* pOwner, CFrameWnd* pPreviewing, BOOL bPreview) {
    CWnd** ppPreviewing = NULL;
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pOwner))
        ppPreviewing = &pSdi->m_pPrintPreviewView;
    else if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pOwner))
        ppPreviewing = &pMdi->m_pPrintPreviewView;
    if (ppPreviewing == NULL) return;
    if (bPreview)
        *ppPreviewing = pPreviewing;
    else if (*ppPreviewing == pPreviewing)
        *ppPreviewing = NULL;
}

// ---- OLE items ----

COleClientItem* CQelPFrameImpl::GetActiveInPlaceItemOf(CFrameWnd* pFrame) {
    CFrameWnd* pActive = pFrame != NULL && pFrame->GetSafeHwnd() != NULL ? pFrame->GetActiveFrame() : NULL;
    CView* pView = pActive != NULL ? pActive->GetActiveView() : NULL;
    if (pView == NULL || pView->IsKindOf(RUNTIME_CLASS(CPreviewView))) return NULL;
    COleDocument* pDoc = DYNAMIC_DOWNCAST(COleDocument, pView->GetDocument());
    return pDoc != NULL ? pDoc->GetInPlaceActiveItem(pView) : NULL;
}

void CQelPFrameImpl::UpdateInPlaceActivation() {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return;
    COleClientItem* pItem = GetActiveInPlaceItemOf(Frame());
    const BOOL bInPlace = pItem != NULL && pItem->GetItemState() == COleClientItem::activeUIState;
    if (bInPlace == m_bInPlaceActive) return;
    if (bInPlace) m_bInPlaceCaption = (m_pFrame->GetStyle() & WS_CAPTION) == WS_CAPTION;
    m_bInPlaceActive = bInPlace;
    // A frame that had its caption when the session began keeps it after.
    if (m_bHasCaption && (bInPlace || !m_bInPlaceCaption))
        m_pFrame->ModifyStyle(bInPlace ? 0 : WS_CAPTION, bInPlace ? WS_CAPTION : 0, SWP_FRAMECHANGED);
    m_pFrame->PostMessage(QelM_CHANGEVISUALMANAGER);
}

// ---- Commands and help ----

namespace {
// Collects the thread's top-level library popup windows that are open.
BOOL CALLBACK CollectPopupWindow(HWND hwnd, LPARAM lParam) {
    if (DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(hwnd)) != NULL)
        ((CArray<HWND, HWND>*)lParam)->Add(hwnd);
    return TRUE;
}
}  // namespace

void CQelPFrameImpl::ClosePopupWindows() {
    CArray<HWND, HWND> popups;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectPopupWindow, (LPARAM)&popups);
    for (INT_PTR i = 0; i < popups.GetSize(); i++) {
        if (::IsWindow(popups[i])) ::SendMessage(popups[i], WM_CLOSE, 0, 0);
    }
}

BOOL CQelPFrameImpl::ProcessAcceleratorCommand(UINT uiCmd) {
    CQelPToolBar::CountCommandUse(uiCmd);
    // A command from the keyboard ends an open popup window (an alert, the
    // pane navigator) before it runs.
    ClosePopupWindows();
    if (ProcessKeyboard(VK_ESCAPE)) return TRUE;
    return g_pUserToolsManager != NULL && g_pUserToolsManager->InvokeTool(uiCmd);
}

BOOL CQelPFrameImpl::OnHelpKey() {
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL) return FALSE;
    const UINT uiCmd = m_pRibbonBar->GetLastCommandID();
    if (uiCmd == 0) return FALSE;
    m_pRibbonBar->SetLastCommandFromElement(NULL);
    m_pFrame->PostMessage(WM_COMMANDHELP, 0, (LPARAM)(uiCmd + HID_BASE_COMMAND));
    return TRUE;
}

// ---- Keyboard ----

BYTE CQelPFrameImpl::GetModifierFlags() {
    BYTE fVirt = 0;
    const BOOL bCtrl = (s_pfnGetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    const BOOL bAlt = (s_pfnGetAsyncKeyState(VK_MENU) & 0x8000) != 0;
    const BOOL bShift = (s_pfnGetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    if (bCtrl && bAlt)
        fVirt = FCONTROL | FALT;  // 24
    else if (bCtrl)
        fVirt = FCONTROL;  // 8
    else if (bAlt)
        fVirt = FALT;             // 16
    if (bShift) fVirt |= FSHIFT;  // +4
    return fVirt;
}

BOOL CQelPFrameImpl::IsHelpKey(LPMSG lpMsg) {
    return lpMsg != NULL && lpMsg->message == WM_KEYDOWN && lpMsg->wParam == VK_F1 &&
           !(HIWORD(lpMsg->lParam) & 0x4000) && (s_pfnGetAsyncKeyState(VK_SHIFT) & 0x8000) == 0 &&
           (s_pfnGetAsyncKeyState(VK_CONTROL) & 0x8000) == 0 && (s_pfnGetAsyncKeyState(VK_MENU) & 0x8000) == 0;
}

BOOL CQelPFrameImpl::ProcessKeyboard(int nKey, BOOL* pbProcessAccel) {
    if (nKey == 0 || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return FALSE;
    if (PassKeyToNavigator(nKey)) return TRUE;  // pane navigator
    if (!m_pFrame->IsWindowEnabled()) return FALSE;

    if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) {
        if (pMenu->GetSafeHwnd() == NULL) return FALSE;
        HWND hFocus = ::GetFocus();
        const BOOL bFocusInMenu =
            hFocus != NULL && (hFocus == pMenu->GetSafeHwnd() || ::IsChild(pMenu->GetSafeHwnd(), hFocus));
        // A menu that shows a dialog leaves the keys to the dialog; one the
        // user left (the focus went elsewhere) closes and the key goes on.
        if (IsDialogMenu(pMenu)) {
            if (!bFocusInMenu) pMenu->SendMessage(WM_CLOSE);
            return FALSE;
        }
        // A control inside the menu (an edit of a drop-down list) keeps its keys.
        if (hFocus != NULL && ::IsChild(pMenu->GetSafeHwnd(), hFocus)) return FALSE;
        return SendKeyToMenu(pMenu, (WPARAM)nKey, 0);
    }

    // An iconic frame takes the keys, unless they are for the detached frame
    // the frame serves (remembered or active).
    if (m_pFrame->IsIconic() && GetDetachedOrMDIFrame() == NULL) return TRUE;
    if (QelCustomizeMode != NULL) return FALSE;

    const BYTE fVirt = GetModifierFlags();

    // A toolbar control (an edit or combo box) with the focus wants the keys.
    BOOL bButtonWantsKeys = FALSE;
    HWND hFocus = ::GetFocus();
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL && hFocus != NULL && !bButtonWantsKeys;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        for (int i = 0; i < pBar->GetCount(); i++) {
            CQelPToolbarButton* pButton = pBar->GetButton(i);
            if (pButton != NULL && pButton->IsOwnerOf(hFocus)) {
                bButtonWantsKeys = TRUE;
                break;
            }
        }
    }
    if (!bButtonWantsKeys) {
        CFrameWnd* pActive = Frame() != NULL ? Frame()->GetActiveFrame() : NULL;
        if (CQelPKeyboardManager::IsKeyDefined((WORD)nKey, (BYTE)(fVirt | FVIRTKEY), m_pFrame, TRUE) ||
            (pActive != NULL && pActive != m_pFrame &&
             CQelPKeyboardManager::IsKeyDefined((WORD)nKey, (BYTE)(fVirt | FVIRTKEY), pActive, FALSE)))
            return FALSE;
    }

    // An open backstage view takes the keys; Esc closes it.
    if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL) {
        if (nKey == VK_ESCAPE)
            m_pBackstageView->SendMessage(WM_CLOSE);
        else
            m_pBackstageView->SendMessage(WM_KEYDOWN, (WPARAM)nKey);
        return TRUE;
    }

    if (fVirt == FALT && OnMenuChar((UINT)nKey)) return TRUE;
    if (OpenNavigatorByKeys(nKey, fVirt)) return TRUE;  // pane navigator

    if (bButtonWantsKeys && pbProcessAccel != NULL) *pbProcessAccel = FALSE;
    return FALSE;
}

BOOL CQelPFrameImpl::OnMenuChar(UINT nChar) {
    // A shown ribbon has the key first (a letter disarms its Alt timer, so
    // no key tips come up). The character goes to it as the key it is typed with, upper
    // case: a lower-case 'y' has the code of F10, which would move the focus.
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL && (m_pRibbonBar->GetStyle() & WS_VISIBLE)) {
        WCHAR chKey = (WCHAR)nChar;
        ::CharUpperBuffW(&chKey, 1);
        if (m_pRibbonBar->ProcessMenuKey(Frame(), (UINT)chKey, 0)) return TRUE;
    }
    BOOL bInPreview = IsPrintPreview();
    if (!bInPreview && m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL &&
        (m_pMenuBar->GetStyle() & WS_VISIBLE) && m_pMenuBar->TranslateChar(nChar))
        return TRUE;
    // A menu bar in hidden mode that takes the mnemonic stays shown for the keys.
    if (CQelPMenuBar* pHidden = GetHiddenMenuBar()) {
        ShowHiddenMenuBar(pHidden);
        if (pHidden->TranslateChar(nChar)) return TRUE;
        // The focus goes back; the bar hides again as it loses it.
        m_pFrame->SetFocus();
        pHidden->HideIfShownTemporarily();
    }
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || pBar == m_pMenuBar || pBar->GetSafeHwnd() == NULL) continue;
        if (DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar) != NULL || DYNAMIC_DOWNCAST(CQelPMenuBar, pBar) != NULL) continue;
        if (!(pBar->GetStyle() & WS_VISIBLE) || !IsToolBarInFrame(pBar, m_pFrame)) continue;
        if (bInPreview && !pBar->IsKindOf(RUNTIME_CLASS(CQelPPrintPreviewToolBar))) continue;
        if (pBar->TranslateChar(nChar)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPFrameImpl::ProcessSysKeyUp(WPARAM wParam, LPARAM lParam) {
    const BOOL bF10 = wParam == VK_F10 && (s_pfnGetAsyncKeyState(VK_CONTROL) & 0x8000) == 0 &&
                      (s_pfnGetAsyncKeyState(VK_SHIFT) & 0x8000) == 0;
    if (wParam != VK_MENU && !bF10) return FALSE;
    const BOOL bPopup = CQelPPopupMenu::GetActiveMenu() != NULL;
    const BOOL bAltCombination = (lParam & (1 << 29)) != 0 && !bPopup;
    if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL && (m_pMenuBar->GetStyle() & WS_VISIBLE)) {
        if (::GetFocus() == m_pMenuBar->GetSafeHwnd()) {
            m_pFrame->SetFocus();
        } else if (!bAltCombination) {
            m_pMenuBar->SetFocus();
        }
        return TRUE;
    }
    if (CQelPMenuBar* pHidden = GetHiddenMenuBar()) {
        ShowHiddenMenuBar(pHidden);
        return TRUE;
    }
    return bPopup;
}

BOOL CQelPFrameImpl::IsMenuBarFocused() const {
    if (CQelPPopupMenu::GetActiveMenu() != NULL) return TRUE;
    if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL && (m_pMenuBar->GetStyle() & WS_VISIBLE))
        return ::GetFocus() == m_pMenuBar->GetSafeHwnd();
    return IsRibbonVisible() && ::GetFocus() == m_pRibbonBar->GetSafeHwnd();
}

BOOL CQelPFrameImpl::IsPrintPreview() const { return m_pDockManager != NULL && m_pDockManager->BarsHidden; }

void CQelPFrameImpl::CancelToolbarButtons() {
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL || !IsToolBarInFrame(pBar, m_pFrame)) continue;
        for (int i = 0; i < pBar->GetCount(); i++) {
            if (CQelPToolbarButton* pButton = pBar->GetButton(i)) pButton->OnCancelMode();
        }
    }
}

void CQelPFrameImpl::SendMessageToViews(UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    CFrameWnd* pFrame = Frame();
    if (pFrame == NULL) return;
    CView* pActiveView = pFrame->GetActiveView();
    CDocument* pDoc = pActiveView != NULL ? pActiveView->GetDocument() : NULL;
    if (pDoc != NULL) {
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos != NULL;) {
            CView* pView = pDoc->GetNextView(pos);
            if (pView != pActiveView && pView->GetSafeHwnd() != NULL) pView->SendMessage(uiMsg, wParam, lParam);
        }
    }
    if (pActiveView != NULL && pActiveView->GetSafeHwnd() != NULL) pActiveView->SendMessage(uiMsg, wParam, lParam);
}

// ---- Mouse ----

BOOL CQelPFrameImpl::ProcessMouseClick(UINT uiMsg, CPoint pt, HWND hwnd) {
    if (ProcessRibbonClick(uiMsg, pt)) return TRUE;
    if (ProcessToolbarControlClick(uiMsg, pt, hwnd)) return TRUE;

    // A menu bar that holds the focus without an open menu gives it back when
    // the click goes elsewhere, and on any press on a non-client area.
    if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL && CQelPPopupMenu::GetActiveMenu() == NULL &&
        ::GetFocus() == m_pMenuBar->GetSafeHwnd() &&
        (uiMsg == WM_NCLBUTTONDOWN ||
         (hwnd != m_pMenuBar->GetSafeHwnd() &&
          (uiMsg == WM_LBUTTONDOWN || uiMsg == WM_RBUTTONDOWN || uiMsg == WM_MBUTTONDOWN))))
        m_pFrame->SetFocus();

    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL && QelCustomizeMode == NULL) {
        // The menu classifies the click: on its shadow the chain closes and
        // the click is taken; outside it a menu of the chain under the point
        // classifies it again; the body, logo and tear-off caption keep it.
        int nHit = pMenu->HitTest(pt);
        for (CQelPPopupMenu* p = pMenu->GetParentPopupMenu(); nHit == CQelPPopupMenu::MENU_HIT_OUTSIDE && p != NULL;
             p = p->GetParentPopupMenu()) {
            if (p->GetSafeHwnd() != NULL) nHit = p->HitTest(pt);
        }
        CQelPPopupMenu* pTop = pMenu;
        while (pTop->GetParentPopupMenu() != NULL) pTop = pTop->GetParentPopupMenu();
        switch (nHit) {
        case CQelPPopupMenu::MENU_HIT_SHADOW_RIGHT:
        case CQelPPopupMenu::MENU_HIT_SHADOW_BOTTOM:
            pTop->SendMessage(WM_CLOSE);
            m_pFrame->SetFocus();
            return TRUE;
        case CQelPPopupMenu::MENU_HIT_OUTSIDE: {
            // A click on the toolbar button that opened the menu is that
            // button's toggle: the menu closes and the click goes no further
            // (passed on, it would open the menu again). A right click there
            // is swallowed when the menu keeps its closing clicks. A menu
            // item that opened a sub-menu manages it itself.
            CWnd* pOpener = NULL;
            if (IsOnMenuOpener(pMenu, pt, pOpener) && !pOpener->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
                if (uiMsg == WM_RBUTTONDOWN || uiMsg == WM_NCRBUTTONDOWN || uiMsg == WM_RBUTTONUP ||
                    uiMsg == WM_NCRBUTTONUP) {
                    if (!pMenu->PassesClosingClick()) return TRUE;
                } else if (!IsDialogMenu(pMenu)) {
                    pTop->SendMessage(WM_CLOSE);
                    return TRUE;
                }
            }
            // Any other click outside the menu chain closes the chain; it is
            // taken unless a button opened the menu (the button sees it).
            const BOOL bNoParentButton = !pMenu->HasOwnerButton();
            pTop->SendMessage(WM_CLOSE);
            TakeFocusFromToolbar();
            return bNoParentButton && uiMsg != WM_NCLBUTTONDOWN && uiMsg != WM_NCRBUTTONDOWN;
        }
        default: break;
        }
    }

    // The owner-drawn caption's system menu on a right click.
    if (uiMsg == WM_NCRBUTTONUP && hwnd == m_pFrame->GetSafeHwnd() && IsOwnerDrawCaption() &&
        (m_pFrame->GetStyle() & WS_SYSMENU)) {
        const UINT nHit = OnNcHitTest(pt);
        if (nHit == HTCAPTION || nHit == HTSYSMENU || nHit == HTMINBUTTON || nHit == HTMAXBUTTON || nHit == HTCLOSE) {
            ShowSystemMenu(pt);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPFrameImpl::ProcessRibbonClick(UINT uiMsg, CPoint pt) {
    if (!IsRibbonVisible()) return FALSE;
    const BOOL bPress = uiMsg == WM_LBUTTONDOWN || uiMsg == WM_RBUTTONDOWN || uiMsg == WM_MBUTTONDOWN ||
                        uiMsg == WM_NCLBUTTONDOWN || uiMsg == WM_NCRBUTTONDOWN || uiMsg == WM_NCMBUTTONDOWN;
    CRect rectRibbon;
    m_pRibbonBar->GetWindowRect(&rectRibbon);
    const BOOL bInside = rectRibbon.PtInRect(pt);
    // A press elsewhere takes the ribbon out of its keyboard mode.
    if (bPress && !bInside && m_pRibbonBar->GetKeyTipLevel() >= 0) m_pRibbonBar->DeactivateKeyboardFocus(FALSE);
    if (!bPress || !bInside || m_pBackstageView == NULL || m_pBackstageView->GetSafeHwnd() == NULL) return FALSE;
    // With the backstage view open a press on the ribbon closes the view,
    // except on the application button (which toggles the view itself); a
    // press on a tab or a quick-access element does nothing more.
    CPoint ptRibbon = pt;
    m_pRibbonBar->ScreenToClient(&ptRibbon);
    CQelPBaseRibbonElement* pHit = m_pRibbonBar->HitTest(ptRibbon);
    if (pHit != NULL && pHit == m_pRibbonBar->GetApplicationButton()) return FALSE;
    m_pBackstageView->SendMessage(WM_CLOSE);
    return pHit != NULL && (pHit->IsKindOf(RUNTIME_CLASS(CQelPRibbonTab)) || pHit->IsQATMode());
}

BOOL CQelPFrameImpl::ProcessToolbarControlClick(UINT uiMsg, CPoint pt, HWND hwnd) {
    if (uiMsg != WM_LBUTTONDOWN || hwnd == NULL) return FALSE;
    if (QelCustomizeMode == NULL && (s_pfnGetAsyncKeyState(VK_MENU) & 0x8000) == 0) return FALSE;
    // Alt+press (or a press in customization mode) on the control window of
    // a toolbar button is the toolbar's: it drags the button.
    CQelPToolBar* pBar = NULL;
    for (HWND h = ::GetParent(hwnd); h != NULL && pBar == NULL; h = ::GetParent(h)) {
        pBar = DYNAMIC_DOWNCAST(CQelPToolBar, CWnd::FromHandlePermanent(h));
        if (h == m_pFrame->GetSafeHwnd()) break;
    }
    if (pBar == NULL) return FALSE;
    CPoint ptBar = pt;
    pBar->ScreenToClient(&ptBar);
    const int iButton = pBar->HitTest(ptBar);
    CQelPToolbarButton* pButton = iButton >= 0 ? pBar->GetButton(iButton) : NULL;
    if (pButton == NULL || pButton->GetControlWindow() == NULL || !pButton->IsOwnerOf(hwnd)) return FALSE;
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptBar.x, ptBar.y));
    return TRUE;
}

void CQelPFrameImpl::ShowSystemMenu(CPoint ptScreen) {
    HMENU hSysMenu = ::GetSystemMenu(m_pFrame->GetSafeHwnd(), FALSE);
    if (hSysMenu == NULL) return;
    ::EnableMenuItem(hSysMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED);
    ::EnableMenuItem(hSysMenu, SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
    if (m_pFrame->IsZoomed())
        ::EnableMenuItem(hSysMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    else if (!m_pFrame->IsIconic())
        ::EnableMenuItem(hSysMenu, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
    const UINT uiCmd = (UINT)s_pfnTrackPopupMenu(hSysMenu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x,
                                                 ptScreen.y, 0, m_pFrame->GetSafeHwnd(), NULL);
    if (uiCmd != 0) m_pFrame->SendMessage(WM_SYSCOMMAND, uiCmd);
}

BOOL CQelPFrameImpl::ProcessMouseMove(CPoint pt) {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu == NULL || pMenu->GetSafeHwnd() == NULL || ::GetCapture() == pMenu->GetSafeHwnd()) return FALSE;
    for (CQelPPopupMenu* p = pMenu; p != NULL; p = p->GetParentPopupMenu()) {
        CRect rect;
        p->GetWindowRect(&rect);
        if (rect.PtInRect(pt)) return FALSE;
    }
    return TRUE;
}

BOOL CQelPFrameImpl::ProcessMouseWheel(WPARAM wParam, LPARAM lParam) {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) {
        if (pMenu->IsScrollable()) pMenu->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
        if (!IsDialogMenu(pMenu)) return TRUE;
        // A dialog's menu the user left (the focus went elsewhere) closes;
        // the wheel goes on where it was aimed.
        const HWND hwndFocus = ::GetFocus();
        if (hwndFocus != pMenu->GetSafeHwnd() && !::IsChild(pMenu->GetSafeHwnd(), hwndFocus))
            pMenu->SendMessage(WM_CLOSE);
        return FALSE;
    }
    // The library window under the cursor takes the wheel when the
    // application routes it.
    if (m_pFrame->IsWindowEnabled()) {
        CQelPWorkspace* pWorkspace = GetWorkspace();
        if (pWorkspace != NULL && pWorkspace->m_bRouteMouseWheel && g_QelGlobalUtils.ProcessMouseWheel(wParam, lParam))
            return TRUE;
    }
    // Otherwise the wheel scrolls an open backstage view, else a visible ribbon.
    if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL) {
        m_pBackstageView->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
        return TRUE;
    }
    if (IsRibbonVisible()) {
        m_pRibbonBar->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// ---- User-defined toolbars ----

void CQelPFrameImpl::InitUserToolbars(LPCTSTR lpszRegEntry, UINT uiUserToolbarFirst, UINT uiUserToolbarLast) {
    if (uiUserToolbarFirst != (UINT)-1 && uiUserToolbarLast != (UINT)-1) {
        m_uiUserToolbarFirst = uiUserToolbarFirst;
        m_uiUserToolbarLast = uiUserToolbarLast;
    }
    if (lpszRegEntry != NULL)
        m_strUserToolbarEntry = lpszRegEntry;
    else if (CQelPWorkspace* pWorkspace = GetWorkspace())
        m_strUserToolbarEntry = pWorkspace->GetRegSectionPath();
}

UINT CQelPFrameImpl::GetFreeUserToolbarId() const {
    if (m_uiUserToolbarFirst == (UINT)-1 || m_uiUserToolbarLast == (UINT)-1 ||
        m_uiUserToolbarLast < m_uiUserToolbarFirst)
        return (UINT)-1;
    if ((UINT)m_listUserToolbars.GetCount() >= m_uiUserToolbarLast - m_uiUserToolbarFirst + 1) return (UINT)-1;
    for (UINT uiID = m_uiUserToolbarFirst; uiID <= m_uiUserToolbarLast; uiID++) {
        BOOL bUsed = FALSE;
        for (POSITION pos = m_listUserToolbars.GetHeadPosition(); pos != NULL && !bUsed;) {
            CWnd* pBar = (CWnd*)m_listUserToolbars.GetNext(pos);
            bUsed = pBar->GetSafeHwnd() != NULL && (UINT)pBar->GetDlgCtrlID() == uiID;
        }
        if (!bUsed) return uiID;
    }
    return (UINT)-1;
}

BOOL CQelPFrameImpl::IsUserToolbar(const CWnd* pBar) const {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || m_uiUserToolbarFirst == (UINT)-1 ||
        m_uiUserToolbarLast == (UINT)-1)
        return FALSE;
    const UINT uiID = (UINT)pBar->GetDlgCtrlID();
    return uiID >= m_uiUserToolbarFirst && uiID <= m_uiUserToolbarLast;
}

CQelPToolBar* CQelPFrameImpl::CreateNewToolBar(LPCTSTR lpszName) {
    if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return NULL;
    const UINT uiID = GetFreeUserToolbarId();
    if (uiID == (UINT)-1) {
        if (m_uiUserToolbarFirst != (UINT)-1 && m_uiUserToolbarLast != (UINT)-1) {
            CString strFormat, strMessage;
            strFormat.LoadString(IDS_QELP_TOO_MANY_USER_TOOLBARS);
            strMessage.Format(strFormat, (int)(m_uiUserToolbarLast - m_uiUserToolbarFirst + 1));
            AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
        }
        return NULL;
    }
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pUserToolbarClass->CreateObject());
    if (pBar == NULL) return NULL;
    if (!pBar->Create(m_pFrame, kUserBarStyle, uiID)) {
        delete pBar;
        return NULL;
    }
    pBar->SetWindowText(lpszName != NULL ? lpszName : _T(""));
    // The application's customize button, with quick customization.
    if (CQelPWinApp* pApp = DYNAMIC_DOWNCAST(CQelPWinApp, AfxGetApp())) {
        const QelToolbarOptions& options = pApp->m_toolbarOptions;
        if (options.nCustomizeCommand != 0 && options.bToolbarsCustomizeButton)
            pBar->EnableCustomizeButton(TRUE, (int)options.nCustomizeCommand, options.strCustomizeLabel, TRUE);
    }
    pBar->SetBarStyle(pBar->GetBarStyle() | kUserBarStyleAdd);
    pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const CPoint ptFloat(::GetSystemMetrics(SM_CXFULLSCREEN) / 2, ::GetSystemMetrics(SM_CYFULLSCREEN) / 2);
    // Bars that cannot float (no floating frames in the frame) are docked.
    if (!pBar->FloatControlBar(CRect(ptFloat, rectBar.Size()), 0, true) && m_pDockManager != NULL)
        m_pDockManager->AttachBarToDockSite(pBar);
    pBar->SetMRUWidth(0x7FFF);
    if (CFrameWnd* pFrame = Frame()) pFrame->RecalcLayout();
    m_listUserToolbars.AddTail(pBar);
    return pBar;
}

BOOL CQelPFrameImpl::DeleteToolBar(CQelPToolBar* pToolBar) {
    POSITION pos = pToolBar != NULL ? m_listUserToolbars.Find(pToolBar) : NULL;
    if (pos == NULL) return FALSE;
    m_listUserToolbars.RemoveAt(pos);
    pToolBar->DeleteStateKey(m_strUserToolbarEntry, -1, -1);
    if (m_pDockManager != NULL) m_pDockManager->RemoveBarFromDockList(pToolBar);
    if (pToolBar->IsFloating())
        pToolBar->UndockControlBar(FALSE);
    else if (pToolBar->GetSafeHwnd() != NULL)
        pToolBar->UndockControlBar(FALSE);
    if (pToolBar->GetSafeHwnd() != NULL) pToolBar->DestroyWindow();
    delete pToolBar;
    if (CFrameWnd* pFrame = Frame()) pFrame->RecalcLayout();
    return TRUE;
}

BOOL CQelPFrameImpl::LoadUserToolbars() {
    if (m_uiUserToolbarFirst == (UINT)-1 || m_uiUserToolbarLast == (UINT)-1 || m_pFrame == NULL ||
        m_pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    for (UINT uiID = m_uiUserToolbarFirst; uiID <= m_uiUserToolbarLast; uiID++) {
        BOOL bListed = FALSE;
        for (POSITION pos = m_listUserToolbars.GetHeadPosition(); pos != NULL && !bListed;)
            bListed = (UINT)((CWnd*)m_listUserToolbars.GetNext(pos))->GetDlgCtrlID() == uiID;
        if (bListed) continue;
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pUserToolbarClass->CreateObject());
        if (pBar == NULL) return FALSE;
        if (!pBar->Create(m_pFrame, kUserBarStyle, uiID)) {
            delete pBar;
            continue;
        }
        if (pBar->LoadState(m_strUserToolbarEntry, -1, -1)) {
            pBar->SetBarStyle(pBar->GetBarStyle() | kUserBarStyleAdd);
            pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
            if (m_pDockManager != NULL) m_pDockManager->AttachBarToDockSite(pBar);
            m_listUserToolbars.AddTail(pBar);
        } else {
            pBar->DestroyWindow();
            delete pBar;
        }
    }
    return TRUE;
}

BOOL CQelPFrameImpl::SaveUserToolbars(BOOL bFrameBarsOnly) {
    for (POSITION pos = m_listUserToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)m_listUserToolbars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        if (bFrameBarsOnly && pBar->GetTopLevelFrame() != m_pFrame) continue;
        pBar->SaveState(m_strUserToolbarEntry, -1, -1);
    }
    return TRUE;
}

// ---- Toolbars torn off menus ----

CString CQelPFrameImpl::GetTearOffPrefix() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return CString();
    return pWorkspace->GetRegSectionPath(_T("")) + _T("ControlBars-TearOff");
}

void CQelPFrameImpl::AddTearOffToolbar(CQelPToolBar* pToolBar) {
    if (pToolBar != NULL && m_listTearOffToolbars.Find(pToolBar) == NULL) m_listTearOffToolbars.AddTail(pToolBar);
}

void CQelPFrameImpl::RemoveTearOffToolbar(CQelPToolBar* pToolBar) {
    POSITION pos = m_listTearOffToolbars.Find(pToolBar);
    if (pos != NULL) m_listTearOffToolbars.RemoveAt(pos);
}

BOOL CQelPFrameImpl::SaveTearOffMenus(BOOL bFrameBarsOnly) {
    const CString strPrefix = GetTearOffPrefix();
    if (strPrefix.IsEmpty()) return FALSE;
    // The new keys are written first and the stale ones past them deleted
    // afterwards, so that a save cut short still leaves a loadable set.
    int nWritten = 0;
    for (POSITION pos = m_listTearOffToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)m_listTearOffToolbars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL || !(pBar->GetStyle() & WS_VISIBLE)) continue;
        if (bFrameBarsOnly && pBar->GetTopLevelFrame() != m_pFrame) continue;
        CString strKey;
        strKey.Format(_T("%s-%d"), (LPCTSTR)strPrefix, nWritten);
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        if (pReg == NULL || !pReg->CreateKey(strKey)) break;
        CString strName;
        pBar->GetWindowText(strName);
        if (!pReg->WriteDWord(_T("ID"), (DWORD)pBar->GetDlgCtrlID()) || !pReg->WriteString(_T("Name"), strName) ||
            !pReg->WriteObject(_T("State"), pBar))
            break;
        pBar->SaveState(strPrefix, nWritten, (UINT)-1);
        nWritten++;
    }
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    for (int n = nWritten; pReg != NULL; n++) {
        CString strKey;
        strKey.Format(_T("%s-%d"), (LPCTSTR)strPrefix, n);
        if (!pReg->DeleteKey(strKey)) break;
    }
    return TRUE;
}

namespace {
// The toolbar archived in "State": only a class derived from CQelPToolBar is
// made; anything else (or a broken value) gives NULL.
CQelPToolBar* ReadTearOffState(CQelPRegistry* pReg) {
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!pReg->ReadBinary(_T("State"), &pData, &nBytes) || pData == NULL) return NULL;
    CObject* pObject = NULL;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load);
        pObject = ar.ReadObject(RUNTIME_CLASS(CQelPToolBar));
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        pObject = NULL;
    }
    delete[] pData;
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pObject);
    if (pBar == NULL) delete pObject;
    return pBar;
}
}  // namespace

BOOL CQelPFrameImpl::LoadTearOffMenus() {
    // The bars of the last load (or tear-off) go first.
    while (!m_listTearOffToolbars.IsEmpty()) {
        CQelPToolBar* pBar = (CQelPToolBar*)m_listTearOffToolbars.RemoveHead();
        if (m_pDockManager != NULL) m_pDockManager->RemoveBarFromDockList(pBar);
        if (pBar->GetSafeHwnd() != NULL) {
            if (!pBar->IsFloating()) pBar->UndockControlBar(TRUE);
            pBar->DestroyWindow();
        }
        delete pBar;
    }
    const CString strPrefix = GetTearOffPrefix();
    if (strPrefix.IsEmpty() || m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return FALSE;
    for (int n = 0;; n++) {
        CString strKey;
        strKey.Format(_T("%s-%d"), (LPCTSTR)strPrefix, n);
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
        if (pReg == NULL || !pReg->Open(strKey)) break;
        int nID = 0;
        CString strName;
        if (!pReg->ReadInt(_T("ID"), nID)) break;
        CStringArray names;
        pReg->ReadValueNames(names);
        BOOL bHasName = FALSE;
        for (INT_PTR i = 0; i < names.GetSize(); i++) bHasName |= names[i].CompareNoCase(_T("Name")) == 0;
        if (!bHasName) break;
        pReg->ReadString(_T("Name"), strName);
        CQelPToolBar* pBar = ReadTearOffState(pReg);
        if (pBar == NULL) break;
        if (!pBar->Create(m_pFrame, kUserBarStyle, (UINT)nID)) {
            delete pBar;
            break;
        }
        pBar->SetWindowText(strName);
        pBar->SetBarStyle(pBar->GetBarStyle() | kUserBarStyleAdd);
        pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
        m_listTearOffToolbars.AddTail(pBar);
        pBar->LoadState(strPrefix, n, (UINT)-1);
        if (m_pDockManager != NULL) m_pDockManager->AttachBarToDockSite(pBar);
    }
    return TRUE;
}

// ---- Toolbar customization options ----

void CQelPFrameImpl::EnableToolbarCustomization(BOOL bEnable, UINT uiViewToolbarsMenuEntryID, UINT uiCustomizeCmd,
                                                LPCTSTR lpszCustomizeText, BOOL bAddCustomizeButton, BOOL bToolbarsOnly,
                                                UINT uiToolbarsListLabel) {
    if (m_pDockManager != NULL)
        m_pDockManager->EnableBarsMenu(bEnable, uiCustomizeCmd, lpszCustomizeText, bToolbarsOnly);
    if (uiViewToolbarsMenuEntryID != 0) {
        m_uiControlbarsMenuEntryID = uiViewToolbarsMenuEntryID;
        m_uiToolbarsListLabel = uiToolbarsListLabel;
    }
    if (!bAddCustomizeButton) return;
    const CString strText = lpszCustomizeText != NULL ? lpszCustomizeText : _T("");
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->IsLocked()) continue;
        if (DYNAMIC_DOWNCAST(CQelPMenuBar, pBar) != NULL || DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar) != NULL) continue;
        if (pBar->GetOwner() != m_pFrame && pBar->GetParent() != m_pFrame) continue;
        pBar->EnableCustomizeButton(TRUE, (int)uiCustomizeCmd, strText);
    }
}

// ---- Add or Remove Buttons menu ----

void CQelPFrameImpl::GetAddRemoveButtonsEntries(CQelPToolBar* pToolBar,
                                                CArray<CustomizeEntry, const CustomizeEntry&>& arr, CFrameWnd* pFrame,
                                                CList<UINT, UINT>* pHidden) {
    arr.RemoveAll();
    if (pHidden != NULL) pHidden->RemoveAll();
    if (pToolBar == NULL) return;
    // Names of buttons without text come from a catalogue made for the
    // look-up only (never shown).
    std::unique_ptr<CQelPToolbarCustomize> pCatalogue;
    for (int i = 0; i < pToolBar->GetCount(); i++) {
        CQelPToolbarButton* pButton = pToolBar->GetButton(i);
        if (pButton == NULL || pButton->IsSeparator()) continue;
        if (pButton == (CQelPToolbarButton*)pToolBar->GetCustomizeButton()) continue;
        if (!pButton->IsCustomizable()) {
            if (pHidden != NULL && pHidden->Find(pButton->m_nID) == NULL) pHidden->AddTail(pButton->m_nID);
            continue;
        }
        CustomizeEntry entry;
        entry.iIndex = i;
        entry.nID = (pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) ? kNoCommand : (int)pButton->m_nID;
        entry.strText = pButton->m_strText;
        if (entry.strText.IsEmpty()) {
            if (pCatalogue == nullptr && pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
                pCatalogue.reset(new CQelPToolbarCustomize(pFrame, TRUE));
            LPCTSTR lpszName = pCatalogue != nullptr ? pCatalogue->GetCommandName(pButton->m_nID) : NULL;
            entry.strText = lpszName != NULL && *lpszName != 0 ? CString(lpszName)
                                                               : CQelPToolbarButton::CommandText(pButton->m_nID);
        }
        entry.iImage = pButton->GetImage();
        entry.bChecked = pButton->IsVisible();
        arr.Add(entry);
    }
    CustomizeEntry separator = {0, CString(), -1, FALSE, -1};
    arr.Add(separator);
    CustomizeEntry reset = {(int)kResetToolbarCmd, CString(), -1, FALSE, CQelPCustomizeMenuButton::ResetItemIndex};
    reset.strText.LoadString(kResetToolbarText);
    arr.Add(reset);
}

BOOL CQelPFrameImpl::FillAddRemoveButtonsMenu(CQelPPopupMenu* pMenuPopup) {
    if (pMenuPopup == NULL || pMenuPopup->m_pParentBtn == NULL) return FALSE;
    CString strAddRemove;
    strAddRemove.LoadString(kAddRemoveButtonsText);
    if (strAddRemove.IsEmpty() || pMenuPopup->m_pParentBtn->m_strText.Find(strAddRemove) < 0) return FALSE;
    // Only a menu whose owner toolbar has its state flag set is such a menu.
    CQelPToolBar* pOwner = pMenuPopup->GetOwnerToolBar();
    if (pOwner == NULL || !pOwner->GetStateFlag()) return FALSE;
    // The toolbar the chain belongs to: the owner of the topmost menu; for a
    // chain a customize button opened, a locked toolbar with that id when
    // there is one.
    CQelPPopupMenu* pTop = pMenuPopup;
    while (pTop->GetParentPopupMenu() != NULL) pTop = pTop->GetParentPopupMenu();
    CQelPToolBar* pToolBar = pTop->GetOwnerToolBar();
    if (pToolBar == NULL) return FALSE;
    if (DYNAMIC_DOWNCAST(CCustomizeButton, pTop->m_pParentBtn) != NULL) {
        const int nID = pToolBar->GetDlgCtrlID();
        for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
            CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
            if (pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->IsLocked() && pBar->GetDlgCtrlID() == nID) {
                pToolBar = pBar;
                break;
            }
        }
    }
    CArray<CustomizeEntry, const CustomizeEntry&> arr;
    GetAddRemoveButtonsEntries(pToolBar, arr, Frame(), &m_lstHiddenCommands);
    // The items act on this toolbar, not as its commands.
    CQelPCustomizeMenuButton::SetTargetToolbar(pToolBar);
    CQelPPopupMenuBar* pBar = pMenuPopup->GetMenuBar();
    pBar->RemoveAllButtons();
    for (INT_PTR i = 0; i < arr.GetSize(); i++) {
        if (arr[i].nID == 0) {
            pBar->InsertSeparator();
            continue;
        }
        CQelPCustomizeMenuButton item((UINT)arr[i].nID, NULL, arr[i].iImage, arr[i].strText);
        item.SetItemIndex(arr[i].iIndex, TRUE);
        pBar->InsertButton(item);
    }
    return TRUE;
}

// ---- Icons ----

HICON CQelPFrameImpl::GetFileIcon(LPCTSTR lpszPath) {
    if (lpszPath == NULL || *lpszPath == 0) return NULL;
    SHFILEINFOW sfi = {};
    if (::SHGetFileInfoW(lpszPath, 0, &sfi, sizeof(sfi), SHGFI_ICON | SHGFI_SHELLICONSIZE) == 0) return NULL;
    return sfi.hIcon;
}
