// The root of the library's bars (see the header).
#include <afxres.h>

#include "CQelPAppBarWnd.h"
#include "CQelPBaseControlBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPRegistry.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPBaseControlBar, CQelPWnd)

BEGIN_MESSAGE_MAP(CQelPBaseControlBar, CQelPWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPBaseControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_HELPHITTEST, &CQelPBaseControlBar::OnHelpHitTest)
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPBaseControlBar::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CQelPBaseControlBar::OnPrint)
    ON_MESSAGE(WM_SETICON, &CQelPBaseControlBar::OnSetIcon)
    ON_MESSAGE(WM_INITDIALOG, &CQelPBaseControlBar::OnInitDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CQelPBaseControlBar::m_bBarsInDialog = FALSE;

namespace {
const TCHAR kBaseSection[] = _T("QelPBaseControlBars");
const TCHAR kIsVisible[] = _T("IsVisible");
// The extra style bit that creation keeps.
const DWORD kKeptExtraStyle = 0x10000000;
}  // namespace

CQelPBaseControlBar::CQelPBaseControlBar()
    : m_bDialogPaint(FALSE),
      m_dwStyleEx(0),
      m_dwEnabledAlignment(0),
      m_dwStyle(0),
      m_dwControlBarStyle(0),
      m_bRecentVisibleState(FALSE),
      m_bIsRestoredFromRegistry(FALSE),
      m_pParentDockBar(NULL),
      m_pDockBarRow(NULL),
      m_pDockSite(NULL),
      m_bRegisterWithDockManager(TRUE),
      m_rectVirtual(0, 0, 0, 0),
      m_bInDialog(FALSE),
      m_bTabbedDocument(FALSE),
      m_nDockingMode(0),
      m_hGrayIconSmall(NULL),
      m_hGrayIconBig(NULL),
      m_lpszBarTemplateName(NULL),
      m_sizeDialog(0, 0) {}

CQelPBaseControlBar::~CQelPBaseControlBar() { DestroyGrayIcons(); }

BOOL CQelPBaseControlBar::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                   const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle,
                                   CCreateContext* pContext) {
    m_bInDialog = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog));
    m_dwStyleEx &= kKeptExtraStyle;
    m_dwStyle |= dwStyle;
    m_dwControlBarStyle = dwControlBarStyle;
    if (m_lpszBarTemplateName != NULL) {
        CREATESTRUCT cs = {};
        cs.dwExStyle = dwExStyle;
        cs.lpszClass = lpszClassName;
        cs.lpszName = lpszWindowName;
        cs.style = dwStyle | WS_CHILD;
        cs.x = rect.left;
        cs.y = rect.top;
        cs.cx = rect.right - rect.left;
        cs.cy = rect.bottom - rect.top;
        cs.hwndParent = pParentWnd->GetSafeHwnd();
        cs.hMenu = (HMENU)(UINT_PTR)nID;
        cs.hInstance = AfxGetInstanceHandle();
        if (!PreCreateWindow(cs)) return FALSE;
        if (!CreateDlg(m_lpszBarTemplateName, pParentWnd)) return FALSE;
        ::SetClassLongPtrW(m_hWnd, GCLP_HBRBACKGROUND, (LONG_PTR)::GetSysColorBrush(COLOR_BTNFACE));
        SetDlgCtrlID((int)nID);
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        m_sizeDialog = rectWindow.Size();
    } else if (!CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) {
        return FALSE;
    }
    if (pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        m_pDockSite = pParentWnd;
    else
        m_pDockSite = FindParentFrame(pParentWnd != NULL ? pParentWnd : this);
    m_bInDialog = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog));
    return TRUE;
}

// ---- Queries ---------------------------------------------------------------------------

BOOL CQelPBaseControlBar::IsDocked() const {
    // Floating is being the one bar of a mini frame.
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    return pMiniFrame == NULL || pMiniFrame->HasBar() != 1;
}

BOOL CQelPBaseControlBar::IsVisible() const {
    if (IsTabbed()) {
        HWND hwndTab = NULL;
        CQelPBaseTabWnd* pTabWnd = GetParentTabWnd(hwndTab);
        if (pTabWnd == NULL || (pTabWnd->GetStyle() & WS_VISIBLE) == 0) return FALSE;
        const int iTab = pTabWnd->GetTabFromHwnd(hwndTab);
        if (iTab < 0 || iTab >= pTabWnd->GetTabsNum()) return FALSE;
        return pTabWnd->IsTabVisible(iTab);
    }
    // While a loaded layout is applied the remembered state counts.
    if (CQelPDockManager::RestoringLayout) return m_bRecentVisibleState;
    return GetSafeHwnd() != NULL && (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CQelPBaseControlBar::CanFloat() const {
    if (IsTabbed()) {
        HWND hwndTab = NULL;
        CQelPBaseTabWnd* pTabWnd = GetParentTabWnd(hwndTab);
        const int iTab = pTabWnd != NULL ? pTabWnd->GetTabFromHwnd(hwndTab) : -1;
        if (iTab >= 0) return pTabWnd->IsTabDetachable(iTab);
    }
    return (m_dwControlBarStyle & QelCBRS_FLOAT) != 0;
}

CQelPBaseTabWnd* CQelPBaseControlBar::GetParentTabWnd(HWND& hwndTab) const {
    hwndTab = NULL;
    if (GetSafeHwnd() == NULL) return NULL;
    hwndTab = m_hWnd;
    CWnd* pParent = GetParent();
    // A bar wrapped into a docking pane is a tab through its wrapper.
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPDockingCBWrapper))) {
        hwndTab = pParent->GetSafeHwnd();
        pParent = pParent->GetParent();
    }
    if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pParent)) return pTabbed->GetTabWindow();
    return DYNAMIC_DOWNCAST(CQelPBaseTabWnd, pParent);
}

CQelPBaseTabbedBar* CQelPBaseControlBar::GetParentTabbedBar() const {
    HWND hwndTab = NULL;
    CQelPBaseTabWnd* pTabWnd = GetParentTabWnd(hwndTab);
    return pTabWnd != NULL ? DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabWnd->GetParent()) : NULL;
}

HICON CQelPBaseControlBar::GetIcon(BOOL bBig) {
    if (GetSafeHwnd() == NULL) return NULL;
    const HICON hIcon = (HICON)::SendMessageW(m_hWnd, WM_GETICON, bBig ? ICON_BIG : ICON_SMALL, 0);
    if (hIcon == NULL || !CQelPVisualManager::GetInstance()->UsesRecoloredImages()) return hIcon;
    HICON& hGray = bBig ? m_hGrayIconBig : m_hGrayIconSmall;
    if (hGray == NULL) hGray = g_QelGlobalUtils.GrayIcon(hIcon);
    return hGray != NULL ? hGray : hIcon;
}

void CQelPBaseControlBar::DestroyGrayIcons() {
    if (m_hGrayIconSmall != NULL) ::DestroyIcon(m_hGrayIconSmall);
    if (m_hGrayIconBig != NULL) ::DestroyIcon(m_hGrayIconBig);
    m_hGrayIconSmall = m_hGrayIconBig = NULL;
}

void CQelPBaseControlBar::CopyState(CQelPBaseControlBar* pOrgBar) {
    if (pOrgBar == NULL) return;
    m_dwEnabledAlignment = pOrgBar->m_dwEnabledAlignment;
    m_bRecentVisibleState = pOrgBar->m_bRecentVisibleState;
    m_bIsRestoredFromRegistry = pOrgBar->m_bIsRestoredFromRegistry;
    m_pDockSite = pOrgBar->m_pDockSite;
    m_rectVirtual = pOrgBar->m_rectVirtual;
    m_dwStyle = pOrgBar->m_dwStyle;
    m_dwControlBarStyle = pOrgBar->m_dwControlBarStyle;
    m_bInDialog = pOrgBar->m_bInDialog && !pOrgBar->IsVisualManagerStyle();
}

int CQelPBaseControlBar::GetDockingMode() const {
    return m_nDockingMode != 0 ? m_nDockingMode : CQelPDockManager::GetDockingMode();
}

CWnd* CQelPBaseControlBar::GetDockSiteFrameWnd() {
    if (m_pDockSite != NULL) return m_pDockSite;
    CWnd* pParent = GetParent();
    CWnd* pMain = AfxGetMainWnd();
    if (pParent != NULL && pMain != NULL && pParent->GetSafeHwnd() == pMain->GetSafeHwnd() &&
        (pParent->IsKindOf(RUNTIME_CLASS(CDialog)) || pParent->IsKindOf(RUNTIME_CLASS(CQelPAppBarWnd))))
        m_bBarsInDialog = TRUE;
    return NULL;
}

CQelPMiniFrameWnd* CQelPBaseControlBar::GetParentMiniFrame(BOOL) const {
    if (GetSafeHwnd() == NULL) return NULL;
    for (HWND hwnd = ::GetParent(m_hWnd); hwnd != NULL; hwnd = ::GetParent(hwnd)) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, CWnd::FromHandlePermanent(hwnd));
        if (pFrame != NULL) return pFrame;
    }
    return NULL;
}

// ---- Changes -----------------------------------------------------------------------------

void CQelPBaseControlBar::SetBarAlignment(DWORD dwAlignment) {
    m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_ANY) | (dwAlignment & CBRS_ALIGN_ANY);
}

void CQelPBaseControlBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) {
    if (GetSafeHwnd() == NULL) return;
    const int nCmd = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
    if (IsFloating() && !IsTabbed()) {
        ShowWindow(nCmd);
        if (CWnd* pParent = GetParent()) {
            pParent->ShowWindow(nCmd);
            // An emptied floating frame may go.
            pParent->PostMessage(QelPMSG_CHECKEMPTYMINIFRAME);
        }
    } else if (m_pParentDockBar != NULL) {
        m_pParentDockBar->ShowControlBar(this, bShow, bDelay, bActivate);
    } else if (IsTabbed()) {
        HWND hwndTab = NULL;
        CQelPBaseTabWnd* pTabWnd = GetParentTabWnd(hwndTab);
        const int iTab = pTabWnd != NULL ? pTabWnd->GetTabFromHwnd(hwndTab) : -1;
        if (iTab < 0) return;
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabWnd->GetParent());
        if (pTabbed == NULL) {
            pTabWnd->ShowTab(iTab, bShow, !bDelay, bActivate);
        } else if (bShow && (pTabbed->GetStyle() & WS_VISIBLE) == 0 && pTabWnd->GetTabsNum() > 1) {
            // A hidden tabbed bar of several tabs stays hidden: only the tab comes back.
            pTabWnd->ShowTab(iTab, TRUE, !bDelay, bActivate);
            return;
        } else {
            pTabWnd->ShowTab(iTab, bShow, !bDelay, bActivate);
            // The tabbed bar follows its tabs: shown with the first, hidden with the last.
            if (pTabWnd->GetVisibleTabsNum() == 0 || (bShow && (pTabbed->GetStyle() & WS_VISIBLE) == 0))
                pTabbed->ShowControlBar(bShow, bDelay, bActivate);
        }
    } else {
        ShowWindow(nCmd);
        if (!bDelay) AdjustLayout();
    }
    if (m_pDockBarRow != NULL) m_pDockBarRow->FitBars(NULL);
}

// ---- The dock site ---------------------------------------------------------------------------

CQelPDockManager* CQelPBaseControlBar::GetDockSiteManager() {
    CWnd* pSite = GetDockSiteFrameWnd();
    if (pSite == NULL || m_bBarsInDialog) return NULL;
    return g_QelGlobalUtils.GetDockManager(pSite);
}

void CQelPBaseControlBar::AdjustLayout() {
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        pMiniFrame->AdjustLayout();
        return;
    }
    CWnd* pSite = GetDockSiteFrameWnd();
    if (pSite == NULL || m_bBarsInDialog) return;
    AdjustFrameDockingLayout(pSite);
}

BOOL CQelPBaseControlBar::AdjustFrameDockingLayout(CWnd* pSite) {
    if (pSite == NULL) return FALSE;
    // Each library frame class lays its docking area out itself.
    if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pSite))
        pFrame->AdjustDockingLayout(NULL);
    else if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pSite))
        pMDIFrame->AdjustDockingLayout(NULL);
    else if (CQelPOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CQelPOleIPFrameWnd, pSite))
        pIPFrame->AdjustDockingLayout(NULL);
    else if (CQelPOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CQelPOleDocIPFrameWnd, pSite))
        pDocIPFrame->AdjustDockingLayout(NULL);
    else if (CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pSite))
        pChild->AdjustDockingLayout(NULL);
    else if (CQelPOleCntrFrameWnd* pCntrFrame = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, pSite))
        pCntrFrame->AdjustDockingLayout(NULL);
    else
        return FALSE;
    return TRUE;
}

void CQelPBaseControlBar::AddControlBarToDockSite(CQelPBaseControlBar* pBar) {
    if (CQelPDockManager* pManager = GetDockSiteManager()) pManager->AddControlBar(pBar, TRUE);
}

CQelPBaseControlBar* CQelPBaseControlBar::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                              CRuntimeClass* pRTCBarType) {
    CQelPDockManager* pManager = GetDockSiteManager();
    return pManager != NULL ? pManager->ControlBarAtPoint(point, nSensitivity, bExactBar, pRTCBarType) : NULL;
}

void CQelPBaseControlBar::DockToFrame(BOOL bUseStoredDockSite) {
    // Like every forwarder, nothing for a bar without a dock site.
    CWnd* pSite = GetDockSiteFrameWnd();
    if (pSite == NULL || m_bBarsInDialog) return;
    if (!bUseStoredDockSite) pSite = FindParentFrame(this);
    if (pSite == NULL) return;
    CQelPDockManager* pManager = g_QelGlobalUtils.GetDockManager(pSite);
    CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, this);
    if (pManager != NULL && pBar != NULL) pManager->AttachBarToDockSite(pBar, 0, NULL);
}

BOOL CQelPBaseControlBar::InsertControlBar(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pTarget, BOOL bAfter) {
    if (GetDockSiteFrameWnd() == NULL || m_bBarsInDialog) return TRUE;
    // A pane of a multi-pane floating frame is only entered in the floating
    // bars' id map.
    CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, GetParentMiniFrame(TRUE));
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
    if (pMulti != NULL && pPane != NULL) return pMulti->RegisterBar(pPane);
    CQelPDockManager* pManager = GetDockSiteManager();
    return pManager != NULL ? pManager->InsertBarRelativeTo(pBar, pTarget, bAfter) : TRUE;
}

BOOL CQelPBaseControlBar::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) {
    if (GetDockSiteFrameWnd() == NULL || m_bBarsInDialog) return TRUE;
    CQelPDockManager* pManager = GetDockSiteManager();
    return pManager != NULL ? pManager->IsPointNearDockSite(point, dwBarAlignment, bOuterEdge) : TRUE;
}

void CQelPBaseControlBar::RemoveControlBarFromDockManager(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                          BOOL bAutoHide, CQelPBaseControlBar* pBarReplacement) {
    if (CQelPDockManager* pManager = GetDockSiteManager())
        pManager->RemoveBarFromDockList(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CQelPBaseControlBar::OnBarContextMenu(CWnd* pParentFrame, CPoint point) {
    if (pParentFrame == NULL || pParentFrame->GetSafeHwnd() == NULL) return;
    if (!pParentFrame->SendMessage(QelTOOLBAR_POPUPMENU, (WPARAM)GetSafeHwnd(), MAKELPARAM(point.x, point.y))) return;
    CQelPDockManager* pManager = g_QelGlobalUtils.GetDockManager(FindParentFrame(this));
    if (pManager != NULL) pManager->ShowBarsPopupMenu(point);
}

// ---- Layout ------------------------------------------------------------------------------

CSize CQelPBaseControlBar::CalcSize(int, DWORD) { return CSize(0, 0); }

CSize CQelPBaseControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    return CSize(bStretch && bHorz ? 0x7FFF : 0, bStretch && !bHorz ? 0x7FFF : 0);
}

HDWP CQelPBaseControlBar::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                       HDWP hdwp) {
    if (hdwp == NULL) {
        CWnd::SetWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags);
        return NULL;
    }
    HDWP hdwpNew = ::DeferWindowPos(hdwp, m_hWnd, pWndInsertAfter != NULL ? pWndInsertAfter->GetSafeHwnd() : NULL, x, y,
                                    cx, cy, nFlags);
    if (hdwpNew == NULL) {
        // The deferral failed: move at once and keep the caller's handle.
        CWnd::SetWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags);
        return hdwp;
    }
    return hdwpNew;
}

HDWP CQelPBaseControlBar::MoveWindow(CRect& rect, BOOL bRepaint, HDWP hdwp) {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rectWindow);
    if (rectWindow == rect) return hdwp;
    if (hdwp != NULL)
        return ::DeferWindowPos(hdwp, m_hWnd, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
    CWnd::MoveWindow(&rect, bRepaint);
    return NULL;
}

// ---- Painting --------------------------------------------------------------------------------

void CQelPBaseControlBar::DoPaint(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
}

CFont* CQelPBaseControlBar::SelectDefaultFont(CDC* pDC) {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) == OBJ_FONT) return pDC->SelectObject(CFont::FromHandle(m_hFont));
    return pDC->SelectObject(&g_QelGlobalData.fontRegular);
}

BOOL CQelPBaseControlBar::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPBaseControlBar::OnPaint() {
    CPaintDC dc(this);
    if (!IsWindowVisible()) return;
    QelImagesLock lock;
    DoPaint(&dc);
}

LRESULT CQelPBaseControlBar::OnPrint(WPARAM wParam, LPARAM lParam) {
    if (lParam & PRF_NONCLIENT) {
        QelImagesLock lock;
        DrawNonClient(CDC::FromHandle((HDC)wParam));
    }
    return Default();
}

LRESULT CQelPBaseControlBar::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (lParam & PRF_ERASEBKGND) SendMessage(WM_ERASEBKGND, wParam);
    if (lParam & PRF_CLIENT) {
        QelImagesLock lock;
        DoPaint(pDC);
    }
    return Default();
}

void CQelPBaseControlBar::OnSize(UINT nType, int cx, int cy) {
    Default();
    if (m_pDockBarRow != NULL) {
        if (CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, this)) m_pDockBarRow->OnBarResized(pBar);
    }
}

LRESULT CQelPBaseControlBar::OnSetIcon(WPARAM wParam, LPARAM lParam) {
    const LRESULT lResult = Default();
    DestroyGrayIcons();
    // A tab shows the bar's new small icon.
    if (IsTabbed()) {
        HWND hwndTab = NULL;
        CQelPBaseTabWnd* pTabWnd = GetParentTabWnd(hwndTab);
        const int iTab = pTabWnd != NULL ? pTabWnd->GetTabFromHwnd(hwndTab) : -1;
        if (iTab >= 0 && iTab < pTabWnd->GetTabsNum())
            pTabWnd->SetTabHicon(iTab, (HICON)::SendMessageW(m_hWnd, WM_GETICON, ICON_SMALL, 0));
    }
    return lResult;
}

LRESULT CQelPBaseControlBar::OnInitDialog(WPARAM, LPARAM) {
    if (m_lpszBarTemplateName != NULL && !ExecuteDlgInit(m_lpszBarTemplateName)) return FALSE;
    UpdateData(FALSE);
    return TRUE;
}

BOOL CQelPBaseControlBar::IsTabForTheDialogManager(MSG* pMsg) const {
    if (pMsg->wParam != VK_TAB) return FALSE;
    const UINT nCode = (UINT)::SendMessageW(m_hWnd, WM_GETDLGCODE, pMsg->wParam, (LPARAM)pMsg);
    return (nCode & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) == 0;
}

BOOL CQelPBaseControlBar::PreTranslateMessage(MSG* pMsg) {
    if (CQelPWnd::PreTranslateMessage(pMsg)) return TRUE;
    // A modal window over the frame keeps the bar's keys from it.
    CWnd* pTop = GetTopLevelFrame();
    if (pTop != NULL && pTop->GetSafeHwnd() != NULL && !pTop->IsWindowEnabled()) return FALSE;
    // The owner and its parents (frame accelerators).
    CWnd* pWnd = GetOwner();
    if (pWnd == NULL) pWnd = GetParent();
    while (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && ::IsWindow(pWnd->GetSafeHwnd())) {
        if (pWnd->PreTranslateMessage(pMsg)) return TRUE;
        if (!::IsWindow(pWnd->GetSafeHwnd())) break;
        pWnd = pWnd->GetParent();
    }
    // A key pressed in the bar window itself goes on to the bar. A toolbar asks
    // the dialog manager for its arrows and characters only, yet chooses its
    // highlighted button with Enter: the dialog manager would send the owner
    // IDOK instead (and IDCANCEL for Escape). Only a Tab the bar window does not
    // ask for is the dialog manager's: it moves the focus into the bar's controls.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && !IsTabForTheDialogManager(pMsg)) return FALSE;
    // Then the dialog manager: it moves between the bar's controls, presses
    // its buttons, and hands every other input to its window.
    return PreTranslateInput(pMsg);
}

void CQelPBaseControlBar::OnSettingChange(UINT, LPCTSTR) {
    Default();
    g_QelGlobalData.UpdateSysMetrics();
}

// ---- Commands and messages ------------------------------------------------------------------

// Whether the answer to a tooltip's text request carries a text: a string
// resource id (lpszText below 0x10000, loaded from hinst by the tooltip; never
// a pointer to read), the callback mark, or a string that is not empty.
template <class TDispInfo, class TChar>
static BOOL HasTipText(const TDispInfo* pInfo, TChar* pCallback) {
    if (pInfo->lpszText == NULL) return FALSE;
    if (IS_INTRESOURCE(pInfo->lpszText) || pInfo->lpszText == pCallback) return TRUE;
    return *pInfo->lpszText != 0 || pInfo->szText[0] != 0 || pInfo->hinst != NULL;
}

LRESULT CQelPBaseControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_NOTIFY:
    case WM_COMMAND: {
        // The bar's own handlers first; the owner gets what they leave. The
        // window class's parent-side defaults of the owner-draw and list
        // messages are the owner's business, not the bar's.
        LRESULT lResult = 0;
        const BOOL bOwnFirst = message == WM_NOTIFY || message == WM_COMMAND || HasOwnHandler(message);
        if (bOwnFirst && OnWndMsg(message, wParam, lParam, &lResult)) return lResult;
        CWnd* pOwner = GetOwner();
        if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || pOwner->GetSafeHwnd() == m_hWnd)
            return CQelPWnd::WindowProc(message, wParam, lParam);
        lResult = pOwner->SendMessage(message, wParam, lParam);
        if (message == WM_NOTIFY && lParam != 0) {
            // A tooltip's text request the owner left empty goes on to the
            // bar's default processing.
            NMHDR* pHdr = (NMHDR*)lParam;
            if ((pHdr->code == TTN_GETDISPINFOW && !HasTipText((NMTTDISPINFOW*)lParam, LPSTR_TEXTCALLBACKW)) ||
                (pHdr->code == TTN_GETDISPINFOA && !HasTipText((NMTTDISPINFOA*)lParam, LPSTR_TEXTCALLBACKA)))
                return DefWindowProc(message, wParam, lParam);
        }
        return lResult;
    }
    default: return CQelPWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CQelPBaseControlBar::HasOwnHandler(UINT message) const {
    const AFX_MSGMAP* pWindowMap = CWnd::GetThisMessageMap();
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL && pMap != pWindowMap;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn != NULL; pEntry++)
            if (pEntry->nMessage == message) return TRUE;
    }
    return FALSE;
}

LRESULT CQelPBaseControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!IsVisible()) return 0;
    // A bar on a hidden dock bar is not seen: its items need no update.
    if (m_pParentDockBar != NULL &&
        (m_pParentDockBar->GetSafeHwnd() == NULL || (m_pParentDockBar->GetStyle() & WS_VISIBLE) == 0))
        return 0;
    CWnd* pTarget = GetOwner();
    if (pTarget == NULL || !pTarget->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        CWnd* pFrame = FindParentFrame(this);
        if (pFrame != NULL) pTarget = pFrame;
    }
    if (pTarget != NULL) OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

LRESULT CQelPBaseControlBar::OnHelpHitTest(WPARAM, LPARAM lParam) {
    INT_PTR nHit = OnToolHitTest(CPoint((DWORD)lParam), NULL);
    if (nHit != -1) return HID_BASE_COMMAND + nHit;
    const UINT nID = (UINT)GetDlgCtrlID();
    return nID != 0 ? HID_BASE_CONTROL + nID : 0;
}

// ---- State -------------------------------------------------------------------------------------

// The key is numbered as a toolbar numbers its own: by the first of the two
// arguments (the window id when -1), the second, when given, following in
// hexadecimal; so every part of one bar's state lies under one number.
CString CQelPBaseControlBar::StateKey(LPCTSTR lpszSection, LPCTSTR lpszKeyPrefix, LPCTSTR lpszProfileName, int nBarID,
                                      UINT uiIndex) {
    const int nBarId = nBarID != -1 ? nBarID : (GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
    const CString strSection = BuildRegistryPath(lpszSection, lpszProfileName);
    CString strKey;
    if (uiIndex == (UINT)-1)
        strKey.Format(_T("%s%s-%d"), (LPCTSTR)strSection, lpszKeyPrefix, nBarId);
    else
        strKey.Format(_T("%s%s-%d%x"), (LPCTSTR)strSection, lpszKeyPrefix, nBarId, uiIndex);
    return strKey;
}

BOOL CQelPBaseControlBar::LoadState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (pReg == NULL || !pReg->Open(StateKey(kBaseSection, _T("QelPBaseControlBar"), lpszProfileName, nBarID, uiIndex)))
        return FALSE;
    int nVisible = m_bRecentVisibleState;
    if (pReg->ReadInt(kIsVisible, nVisible)) m_bRecentVisibleState = nVisible;
    m_bIsRestoredFromRegistry = TRUE;
    DestroyGrayIcons();
    return TRUE;
}

BOOL CQelPBaseControlBar::SaveState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    // A key that cannot be created is a failure, not a saved state.
    if (pReg == NULL ||
        !pReg->CreateKey(StateKey(kBaseSection, _T("QelPBaseControlBar"), lpszProfileName, nBarID, uiIndex)))
        return FALSE;
    return pReg->WriteInt(kIsVisible, IsVisible());
}

void CQelPBaseControlBar::Serialize(CArchive& ar) {
    CQelPWnd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)GetCurrentAlignment() << (DWORD)IsVisible();
        return;
    }
    DWORD dwAlignment = 0, dwVisible = 0;
    ar >> dwAlignment >> dwVisible;
    m_dwStyle |= dwAlignment;
    m_bRecentVisibleState = (BOOL)dwVisible;
}
