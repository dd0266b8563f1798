// The resizable docking pane: creation, showing, messages and its layout
// archive part (see the header). Its caption is in
// CQelPDockingControlBarCaption.cpp, its docking in
// CQelPDockingControlBarDocking.cpp.
#include "CQelPAutoHideToolBar.h"
#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPSlider.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPDockingControlBar, CQelPControlBar, VERSIONABLE_SCHEMA | 2)

BOOL CQelPDockingControlBar::m_bHideDisabledButtons = TRUE;
int CQelPDockingControlBar::m_nCaptionVertMargin = 2;
int CQelPDockingControlBar::m_nCaptionHorzMargin = 2;
int CQelPDockingControlBar::m_nScrollTimerPeriod = 50;
int CQelPDockingControlBar::m_nDockSensitivity = 15;
BOOL CQelPDockingControlBar::m_bShowPaneMenuButton = FALSE;
BOOL CQelPDockingControlBar::m_bUseStoredRectForFit = FALSE;

namespace {
// The private message that redraws the frame (posted after a size change).
const UINT kRedrawFrameMessage = WM_USER + 1001;
}  // namespace

BEGIN_MESSAGE_MAP(CQelPDockingControlBar, CQelPControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CQelPDockingControlBar::OnPrint)
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCMOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_SETTEXT, &CQelPDockingControlBar::OnSetText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPDockingControlBar::OnNeedTipText)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPDockingControlBar::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPDockingControlBar::OnChangeVisualManager)
    ON_MESSAGE(kRedrawFrameMessage, &CQelPDockingControlBar::OnRedrawFrame)
END_MESSAGE_MAP()

CQelPDockingControlBar::CQelPDockingControlBar()
    : m_nContainerPercent(100),
      m_bSliderResizing(FALSE),
      m_rectSavedDockedRect(0, 0, 0, 0),
      m_bPrepareToFloat(FALSE),
      m_bReadyToFloat(FALSE),
      m_nCaptionHeight(0),
      m_bHasGripper(FALSE),
      m_nBorderSize(0),
      m_bActive(FALSE),
      m_rectRedraw(0, 0, 0, 0),
      m_bEnableAutoHideAll(TRUE),
      m_bAutoHideMode(FALSE),
      m_pTabbedControlBarRTC(RUNTIME_CLASS(CQelPTabbedControlBar)),
      m_hDefaultSlider(NULL),
      m_nHot(0),
      m_nHit(0),
      m_bCaptionButtonsCaptured(FALSE),
      m_pToolTip(NULL),
      m_bFitToStoredRect(FALSE),
      m_bRestoring(FALSE),
      m_nAutoHideCheckTimer(0),
      m_nSlideTimer(0),
      m_nSlideStepCount(0),
      m_nSlideStep(0),
      m_rectAutoHide(0, 0, 0, 0),
      m_bIsSliding(FALSE),
      m_bDisableSlideIn(FALSE),
      m_bIsHiding(FALSE),
      m_nSlideMode(m_nDefaultSlideMode),
      m_pAutoHideButton(NULL),
      m_pAutoHideBar(NULL) {
    m_bShowingTab = FALSE;
    static const UINT kScrollHits[] = {QelHTSCROLLUP, QelHTSCROLLDOWN, QelHTSCROLLLEFT, QelHTSCROLLRIGHT};
    for (int i = 0; i < 4; i++) {
        m_arScrollButtons[i].m_nHit = kScrollHits[i];
        m_arScrollButtons[i].m_bHidden = TRUE;
    }
}

CQelPDockingControlBar::~CQelPDockingControlBar() { DeleteCaptionButtons(); }

// ---- Creation -------------------------------------------------------------------------------------

BOOL CQelPDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const CSize& size, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle) {
    return CreateEx(0, lpszCaption, pParentWnd, CRect(0, 0, size.cx, size.cy), bHasGripper, nID, dwStyle, dwTabbedStyle,
                    dwControlBarStyle, NULL);
}

BOOL CQelPDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                                    DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle,
                                    CCreateContext* pContext) {
    return CreateEx(0, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle, dwTabbedStyle, dwControlBarStyle,
                    pContext);
}

BOOL CQelPDockingControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                                      BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                      DWORD dwControlBarStyle, CCreateContext* pContext) {
    if (dwTabbedStyle & 0x40) {
        CRuntimeClass* pOutlook = g_QelGlobalUtils.RuntimeClassFromName(_T("CQelPOutlookBar"));
        if (pOutlook != NULL) m_pTabbedControlBarRTC = pOutlook;
    } else if (dwTabbedStyle & 0x20) {
        m_pTabbedControlBarRTC = RUNTIME_CLASS(CQelPTabbedControlBar);
    }
    if ((dwStyle & WS_CAPTION) || bHasGripper) {
        m_bHasGripper = TRUE;
        dwStyle &= ~WS_CAPTION;
        bHasGripper = TRUE;
    }
    if (!CQelPControlBar::CreateEx(dwStyleEx, NULL, lpszCaption, dwStyle, rect, pParentWnd, nID, dwControlBarStyle,
                                   pContext))
        return FALSE;
    m_rectSavedDockedRect = rect;
    SetBarAlignment(dwStyle & CBRS_ALIGN_ANY);
    EnableGripper(bHasGripper);
    // A pane made from a dialog template is as large as the template, with
    // its caption above it.
    const CSize sizeDialog = GetDialogSize();
    if (sizeDialog != CSize(0, 0))
        m_rectSavedDockedRect.SetRect(0, 0, sizeDialog.cx, sizeDialog.cy + GetCaptionHeight());
    if (lpszCaption != NULL) SetWindowText(lpszCaption);
    return TRUE;
}

int CQelPDockingControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    SetCaptionButtons();
    CreateTooltips();  // a pane without its tooltip control still works
    return 0;
}

void CQelPDockingControlBar::OnDestroy() {
    KillTimer(ScrollTimerId);
    DeleteCaptionButtons();
    // A tab leaves its tabbed pane (CQelPDockingControlBarTabs.cpp).
    LeaveTabbedBarOnDestroy();
    LeaveAutoHideOnDestroy();
    // A tabbed document leaves the dock manager and its document (CQelPDockingControlBarTabs.cpp).
    LeaveTabbedDocumentOnDestroy();
    if (GetParentMiniFrame(TRUE) == NULL)
        UndockControlBar(TRUE);
    else
        LeaveMiniFrameOnDestroy();  // (CQelPDockingControlBarDocking.cpp)
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CQelPControlBar::OnDestroy();
}

void CQelPDockingControlBar::OnClose() { DestroyWindow(); }

// ---- Queries -----------------------------------------------------------------------------------------

BOOL CQelPDockingControlBar::IsVisible() const {
    if (m_bAutoHideMode) return HidesAutoHideButtons() && m_pAutoHideBar != NULL && m_pAutoHideBar->IsVisible();
    return CQelPControlBar::IsVisible();
}

BOOL CQelPDockingControlBar::CanAutoHide() const {
    if (!(m_dwControlBarStyle & QelCBRS_AUTOHIDE)) return FALSE;
    CQelPSlider* pSlider = GetDefaultSlider();
    if (pSlider == NULL) return FALSE;
    CQelPDockManager* pManager =
        g_QelGlobalUtils.GetDockManager(const_cast<CQelPDockingControlBar*>(this)->GetParent());
    return pManager != NULL && (pManager->AutoHideAlignment & pSlider->GetCurrentAlignment()) != 0;
}

BOOL CQelPDockingControlBar::CanAcceptBar(const CQelPBaseControlBar* pBar) const {
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar))) return FALSE;
    // A pane of a multi-pane floating frame takes others beside it or as tabs.
    return IsDocked() || IsInMultiMiniFrame();
}

BOOL CQelPDockingControlBar::IsInMultiMiniFrame() const {
    return DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, GetParentMiniFrame(TRUE)) != NULL;
}

BOOL CQelPDockingControlBar::CanAcceptMiniFrame(const CQelPMiniFrameWnd* pMiniFrame) const {
    return pMiniFrame != NULL && pMiniFrame->CanBeDockedToBar(this);
}

CSize CQelPDockingControlBar::CalcFixedLayout(BOOL, BOOL) {
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetWindowRect(&rect);
    return rect.Size();
}

void CQelPDockingControlBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
}

// ---- Default slider ---------------------------------------------------------------------------------

CQelPSlider* CQelPDockingControlBar::GetDefaultSlider() const {
    if (m_hDefaultSlider == NULL || !::IsWindow(m_hDefaultSlider)) return NULL;
    return DYNAMIC_DOWNCAST(CQelPSlider, CWnd::FromHandlePermanent(m_hDefaultSlider));
}

void CQelPDockingControlBar::SetDefaultSlider(HWND hSliderWnd) {
    if (m_hDefaultSlider != NULL && m_hDefaultSlider != hSliderWnd) {
        CQelPSlider* pOld = GetDefaultSlider();
        m_hDefaultSlider = NULL;
        if (pOld != NULL) pOld->RemoveControlBar(this);
    }
    m_hDefaultSlider = hSliderWnd;
}

BOOL CQelPDockingControlBar::ReplaceWith(CQelPDockingControlBar* pNewBar, BOOL bReplaceInDockManager) {
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        pMiniFrame->ReplaceControlBar(this, pNewBar);
    } else {
        CQelPSlider* pSlider = GetDefaultSlider();
        if (pSlider == NULL || !pSlider->ReplaceControlBar(this, pNewBar)) return FALSE;
    }
    if (CQelPDockManager* pManager = GetDockSiteManager())
        pManager->RemoveBarFromDockList(this, FALSE, FALSE, FALSE, bReplaceInDockManager ? pNewBar : NULL);
    return TRUE;
}

// ---- Showing and closing ---------------------------------------------------------------------------

void CQelPDockingControlBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (GetSafeHwnd() == NULL) return;
    if (m_bAutoHideMode) {
        ShowAutoHidden(bShow, bActivate);
        return;
    }
    // A tab shows and hides through its tabbed pane (CQelPDockingControlBarTabs.cpp).
    if (!m_bShowingTab) {
        if (CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar()) {
            if (bShow && ShowTabOfHiddenTabbedPane(pTabbed, bDelay, bActivate)) return;
            const HWND hwndTabbed = pTabbed->GetSafeHwnd();
            pTabbed->ShowPane(this, bShow, bDelay, bActivate);
            // A delayed show leaves the tab strip as it was: the tabbed pane
            // lays it out, so no tab stands where a hidden one was.
            if (bDelay && ::IsWindow(hwndTabbed) && CWnd::FromHandlePermanent(hwndTabbed) == pTabbed)
                pTabbed->RecalcLayout();
            return;
        }
    }
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        CQelPControlBar::ShowControlBar(bShow, bDelay, bActivate);
        // A frame of several panes gives a hidden pane's room to the others
        // (its sliders follow) and makes room again for a shown one.
        CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pMiniFrame);
        if (pMulti != NULL && pMulti->GetSafeHwnd() != NULL && GetParent() == pMulti)
            pMulti->ShowControlBar(this, bShow);
        return;
    }
    // A tabbed document shows and hides through its document (CQelPDockingControlBarTabs.cpp).
    if (ShowTabbedDocument(bShow)) return;
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    CQelPSlider* pSlider = GetDefaultSlider();
    if (bShow && pSlider != NULL) {
        m_bFitToStoredRect = m_bUseStoredRectForFit && !m_bRestoring;
        FitToContainer(pSlider);
        m_bFitToStoredRect = FALSE;
    }
    if (pSlider != NULL) {
        if (bShow) m_nContainerPercent = std::min(m_nContainerPercent + 1, 50);
        pSlider->ShowControlBar(this, bShow);
    }
    if (!bDelay) AdjustLayout();
    if (bShow && bActivate) SetFocus();
}

BOOL CQelPDockingControlBar::ShowTabOfHiddenTabbedPane(CQelPBaseTabbedBar* pTabbed, BOOL bDelay, BOOL bActivate) {
    // A tabbed pane hidden as a whole (it still has visible tabs) stays
    // hidden: only the tab comes back. One hidden because none of its tabs
    // is visible shows itself with the tab (through ShowPane): it is not on
    // the bars menu itself, so it would never come back otherwise.
    CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
    if (pTabWnd == NULL || (pTabbed->GetStyle() & WS_VISIBLE) != 0 || pTabWnd->GetVisibleTabsNum() == 0) return FALSE;
    HWND hwndTab = NULL;
    if (CQelPBaseControlBar::GetParentTabWnd(hwndTab) != pTabWnd) return FALSE;
    const int iTab = pTabWnd->GetTabFromHwnd(hwndTab);
    if (iTab < 0) return FALSE;
    pTabWnd->ShowTab(iTab, TRUE, !bDelay, bActivate);
    return TRUE;
}

void CQelPDockingControlBar::OnPressCloseButton() {
    CWnd* pFrame = FindParentFrame(this);
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
        pFrame->SendMessage(QelM_ON_PRESS_CLOSE_BUTTON, 0, (LPARAM)this) != 0)
        return;
    ClosePane();
}

void CQelPDockingControlBar::ClosePane() {
    if (m_bAutoHideMode) SetAutoHideMode(FALSE, GetCurrentAlignment());
    ShowControlBar(FALSE, FALSE, FALSE);
    AdjustLayout();
}

void CQelPDockingControlBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) {
    UpdateDialogControls(pTarget, bDisableIfNoHandler);
    CWnd* pFocus = GetFocus();
    const BOOL bActive = pFocus != NULL && (pFocus->GetSafeHwnd() == m_hWnd || IsChild(pFocus));
    if (bActive != m_bActive) {
        m_bActive = bActive;
        OnChangeActiveState();
        SendMessage(WM_NCPAINT);
    }
}

// ---- Messages ---------------------------------------------------------------------------------------

void CQelPDockingControlBar::OnSize(UINT nType, int cx, int cy) {
    CQelPControlBar::OnSize(nType, cx, cy);
    RecalcScrollSizes();
    const DWORD dwBefore = ScrollState();
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    // The buttons stand around the client area as it was before they took room.
    for (int i = 0; i < 4; i++) {
        const CRect& r = m_arScrollButtons[i].m_rect;
        if (m_arScrollButtons[i].m_bHidden) continue;
        switch (m_arScrollButtons[i].m_nHit) {
        case QelHTSCROLLUP: rectClient.top -= r.Height(); break;
        case QelHTSCROLLDOWN: rectClient.bottom += r.Height(); break;
        case QelHTSCROLLLEFT: rectClient.left -= r.Width(); break;
        default: rectClient.right += r.Width(); break;
        }
    }
    LayoutScrollButtons(rectClient, rectWindow.Size());
    if (ScrollState() != dwBefore) {
        RecalcFrame();
        return;
    }
    for (int i = 0; i < 4; i++)
        if (!m_arScrollButtons[i].GetRect().IsRectEmpty()) {
            PostMessage(kRedrawFrameMessage);
            break;
        }
}

LRESULT CQelPDockingControlBar::OnRedrawFrame(WPARAM, LPARAM) {
    RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_INVALIDATE);
    return 0;
}

LRESULT CQelPDockingControlBar::OnSetText(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    if (!lResult) return lResult;
    HWND hwndTab = NULL;
    if (CQelPBaseTabWnd* pTabWnd = CQelPBaseControlBar::GetParentTabWnd(hwndTab)) {
        // A tab without its own label shows the new text.
        const int nTab = pTabWnd->GetTabFromHwnd(hwndTab);
        CString strText, strLabel;
        GetWindowText(strText);
        if (m_strTabLabel.IsEmpty() && nTab >= 0 && pTabWnd->GetTabLabel(nTab, strLabel) && strLabel != strText)
            pTabWnd->SetTabLabel(nTab, strText);
    } else if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        // The floating frame's caption shows the text.
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else if (m_bAutoHideMode) {
        // The auto-hide button shows the text.
        if (m_pAutoHideBar != NULL && m_pAutoHideBar->GetSafeHwnd() != NULL)
            m_pAutoHideBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        RecalcFrame();
        AdjustLayout();
    } else {
        RecalcFrame();
    }
    return lResult;
}

void CQelPDockingControlBar::SetTabLabel(BOOL bFromWindowText) {
    m_strTabLabel.Empty();
    if (bFromWindowText && GetSafeHwnd() != NULL) GetWindowText(m_strTabLabel);
}

void CQelPDockingControlBar::CopyDockingState(CQelPDockingControlBar* pOrgBar) {
    if (pOrgBar == NULL) return;
    CopyBarState(pOrgBar);
    m_rectSavedDockedRect = pOrgBar->m_rectSavedDockedRect;
    m_nSlideMode = pOrgBar->m_nSlideMode;
    m_nContainerPercent = pOrgBar->m_nContainerPercent;
    m_bEnableAutoHideAll = pOrgBar->m_bEnableAutoHideAll;
}

CQelPMDIChildWnd* CQelPDockingControlBar::CreateTabbedDocumentChild() { return new CQelPMDIChildWnd; }

void CQelPDockingControlBar::OnSetFocus(CWnd* pOldWnd) {
    CQelPControlBar::OnSetFocus(pOldWnd);
    // A frame of several panes gives the focus back to this one.
    if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, GetParentMiniFrame(TRUE)))
        pMulti->SetLastFocusedBar(m_hWnd);
}

void CQelPDockingControlBar::OnRButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (QelActivePopupMenu != NULL && QelActivePopupMenu->GetSafeHwnd() != NULL)
        QelActivePopupMenu->SendMessage(WM_CLOSE);
    CQelPControlBar::OnRButtonDown(nFlags, point);
}

void CQelPDockingControlBar::OnContextMenu(CWnd* pWnd, CPoint point) {
    if (m_bPrepareToFloat) return;
    if (m_bCaptionButtonsCaptured) StopCaptionButtonsTracking();
    CQelPControlBar::OnContextMenu(pWnd, point);
}

void CQelPDockingControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CQelPControlBar::OnSettingChange(uFlags, lpszSection);
    if (m_nCaptionHeight > 0) EnableGripper(TRUE);
}

LRESULT CQelPDockingControlBar::OnChangeVisualManager(WPARAM, LPARAM) {
    if (m_nCaptionHeight > 0) EnableGripper(TRUE);
    return 0;
}

void CQelPDockingControlBar::OnCancelMode() {
    StopCaptionButtonsTracking();
    m_bPrepareToFloat = FALSE;
    CQelPControlBar::OnCancelMode();
}

BOOL CQelPDockingControlBar::PreTranslateMessage(MSG* pMsg) {
    if (CQelPTooltipManager::IsRelayedMessage(pMsg->message) && m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        // Esc ends an outline drag started from the caption.
        if (m_bPrepareToFloat && m_bCaptured) {
            PostMessage(WM_CANCELMODE);
            return TRUE;
        }
        // A tab: its tabbed pane being dragged, or the floating frame it moves with.
        CQelPDockingControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPDockingControlBar, GetParentTabbedBar());
        if (pTabbed != NULL && pTabbed->GetSafeHwnd() != NULL) {
            if (pTabbed->m_bPrepareToFloat && pTabbed->m_bCaptured) {
                pTabbed->PostMessage(WM_CANCELMODE);
                return TRUE;
            }
            CQelPMiniFrameWnd* pMiniFrame = pTabbed->GetParentMiniFrame(TRUE);
            if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL &&
                ::GetCapture() == pMiniFrame->GetSafeHwnd()) {
                pMiniFrame->PostMessage(WM_CANCELMODE);
                return TRUE;
            }
        }
        // Smart docking: the floating frame that holds the capture gives up its drag.
        CQelPDockManager* pManager = g_QelGlobalUtils.GetDockManager(GetParent());
        if (pManager != NULL && pManager->IsSmartDockingShown()) {
            CQelPMiniFrameWnd* pCapture =
                DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, CWnd::FromHandlePermanent(::GetCapture()));
            if (pCapture != NULL) {
                pCapture->PostMessage(WM_CANCELMODE);
                return TRUE;
            }
        }
    }
    return CQelPControlBar::PreTranslateMessage(pMsg);
}

// ---- Persistence -------------------------------------------------------------------------------------

void CQelPDockingControlBar::Serialize(CArchive& ar) {
    CQelPControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        if (GetSafeHwnd() != NULL) {
            if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE))
                pMiniFrame->GetWindowRect(&m_recentDockInfo.m_rectRecentFloatingRect);
            else
                GetRecentDockedRect();
        }
        const CRect& rf = m_recentDockInfo.m_rectRecentFloatingRect;
        const CRect& rd = m_recentDockInfo.m_rectRecentDockedRect;
        ar << (int)rf.left << (int)rf.top << (int)rf.right << (int)rf.bottom;
        ar << (int)rd.left << (int)rd.top << (int)rd.right << (int)rd.bottom;
        ar << (DWORD)m_bRecentFloatingState;
        return;
    }
    int v[8];
    for (int& n : v) ar >> n;
    m_recentDockInfo.m_rectRecentFloatingRect.SetRect(v[0], v[1], v[2], v[3]);
    m_rectRecentDocked.SetRect(v[4], v[5], v[6], v[7]);
    m_recentDockInfo.m_rectRecentDockedRect = m_rectRecentDocked;
    DWORD dwFloating = 0;
    ar >> dwFloating;
    m_bRecentFloatingState = (BOOL)dwFloating;
}
