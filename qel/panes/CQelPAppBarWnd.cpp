// The application desktop bar: shell registration, docking, auto-hide and
// sliding, dragging, its frame and caption, and its registry state (see the
// header).
#include <afxpriv.h>

#include "CQelPAppBarWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRegistry.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPAppBarWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CQelPAppBarWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_TIMER()
    ON_WM_NCHITTEST()
    ON_WM_WININICHANGE()
    ON_REGISTERED_MESSAGE(QelM_APPBAR_CALLBACK, &CQelPAppBarWnd::OnAppBarCallback)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPAppBarWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_ENTERSIZEMOVE, &CQelPAppBarWnd::OnEnterSizeMove)
    ON_MESSAGE(WM_EXITSIZEMOVE, &CQelPAppBarWnd::OnExitSizeMove)
    ON_MESSAGE(WM_THEMECHANGED, &CQelPAppBarWnd::OnThemeChanged)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPAppBarWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

const TCHAR CQelPAppBarWnd::SectionName[] = _T("QelPAppBars");
HWND CQelPAppBarWnd::s_hwndBeforeFullScreen = NULL;

namespace {

// The states a new bar allows: every one.
const DWORD kAppBarAllStates =
    QelAppBarDockSides | QelAppBarDockTopBottom | QelAppBarFloat | QelAppBarAutoHide | QelAppBarAlwaysOnTop;
static_assert(kAppBarAllStates == 0x37, "a new bar's allowed states");
// The docked thickness per side (left, top, right, bottom) of a new bar.
const int kAppBarDefaultSizes[4] = {80, 60, 80, 60};
// The strip an auto-hide bar keeps at its edge, pixels.
const int kAppBarHiddenThickness = 2;
// The auto-hide check period and the slide's duration, milliseconds.
const UINT kAppBarAutoHidePeriod = 500;
const DWORD kAppBarSlideDuration = 200;
// The caption's unit of spacing before DPI scaling.
const int kAppBarCaptionPadding = 4;
// The name of a bar without a title window.
const TCHAR kAppBarDefaultName[] = _T("SideBar");
// The registry key of a bar below its section's path.
const TCHAR kAppBarKeyFormat[] = _T("%sQelPAppBar-%d");

// The shell's record has the layout of the platform; its size is what the
// shell checks, 36 bytes for a 32-bit program and 48 for a 64-bit one.
static_assert(sizeof(APPBARDATA) == (sizeof(void*) == 4 ? 36 : 48), "the shell's APPBARDATA record");

// SHAppBarMessage, or the stand-in shell of the display record's seam.
UINT_PTR AppBarShellMessage(DWORD dwMessage, APPBARDATA* pData) {
    return QelGlobalData::s_queries.pfnAppBarMessage ? QelGlobalData::s_queries.pfnAppBarMessage(dwMessage, pData)
                                                     : ::SHAppBarMessage(dwMessage, pData);
}

BOOL IsAppBarTopOrBottom(int nSide) { return nSide == ABE_TOP || nSide == ABE_BOTTOM; }

// The registry key of a bar.
CString AppBarKey(LPCTSTR lpszProfileName, int nIndex) {
    CString strKey;
    strKey.Format(kAppBarKeyFormat, (LPCTSTR)BuildRegistryPath(CQelPAppBarWnd::SectionName, lpszProfileName), nIndex);
    return strKey;
}

// "DimsDock<side>".
CString AppBarDockSizeValueName(int nSide) {
    CString strName;
    strName.Format(_T("DimsDock%d"), nSide);
    return strName;
}

}  // namespace

CQelPAppBarWnd::CQelPAppBarWnd()
    : m_bAutoHide(FALSE),
      m_bAlwaysOnTop(FALSE),
      m_nSide(ABE_TOP),
      m_rectFloat(0, 0, 0, 0),
      m_bNoSlideAnimation(FALSE),
      m_nCaptionHeight(g_QelGlobalData.nTextHeightHorz + g_QelGlobalUtils.ScaleByDPI(kAppBarCaptionPadding)),
      m_hwndTitle(NULL),
      m_dwAllowedStates(kAppBarAllStates),
      m_bRegistered(FALSE),
      m_bAutoHideRegistered(FALSE),
      m_bHidden(FALSE),
      m_bDocked(FALSE),
      m_bDragging(FALSE),
      m_rectDrag(0, 0, 0, 0),
      m_ptDrag(0, 0),
      m_nDragStartSide(ABE_TOP),
      m_bSizing(FALSE),
      m_rectDocked(0, 0, 0, 0),
      m_bApplyingSize(FALSE),
      m_bSettingPos(FALSE) {
    for (int i = 0; i < 4; i++) m_anDockedSizes[i] = kAppBarDefaultSizes[i];
}

CQelPAppBarWnd::~CQelPAppBarWnd() {
    if (m_bRegistered) Unregister();
}

BOOL CQelPAppBarWnd::CreateBar(LPCTSTR lpszName, const RECT& rectFloat, CWnd* pOwner, DWORD dwExStyle) {
    m_rectFloat = rectFloat;
    const CString strClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    return CreateEx(dwExStyle, strClass, lpszName != NULL ? lpszName : _T(""),
                    WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, m_rectFloat, pOwner, 0);
}

// ---- Shell calls ----------------------------------------------------------------------------------

APPBARDATA CQelPAppBarWnd::MakeAppBarData() const {
    APPBARDATA abd = {};
    abd.cbSize = sizeof(abd);
    abd.hWnd = m_hWnd;
    abd.uEdge = IsEdge(m_nSide) ? (UINT)m_nSide : ABE_TOP;
    return abd;
}

BOOL CQelPAppBarWnd::Register() {
    APPBARDATA abd = MakeAppBarData();
    abd.uCallbackMessage = QelM_APPBAR_CALLBACK;
    m_bRegistered = AppBarShellMessage(ABM_NEW, &abd) != 0;
    return m_bRegistered;
}

BOOL CQelPAppBarWnd::Unregister() {
    APPBARDATA abd = MakeAppBarData();
    const BOOL bRemoved = AppBarShellMessage(ABM_REMOVE, &abd) != 0;
    m_bRegistered = !bRemoved;
    return bRemoved;
}

void CQelPAppBarWnd::QueryPos(RECT& rect) {
    APPBARDATA abd = MakeAppBarData();
    abd.rc = rect;
    AppBarShellMessage(ABM_QUERYPOS, &abd);
    rect = abd.rc;
}

void CQelPAppBarWnd::SetPos(RECT& rect) {
    APPBARDATA abd = MakeAppBarData();
    abd.rc = rect;
    m_bSettingPos = TRUE;
    AppBarShellMessage(ABM_SETPOS, &abd);
    m_bSettingPos = FALSE;
    rect = abd.rc;
}

HWND CQelPAppBarWnd::GetAutoHideBar(int nEdge) {
    APPBARDATA abd = MakeAppBarData();
    abd.uEdge = (UINT)nEdge;
    return (HWND)AppBarShellMessage(ABM_GETAUTOHIDEBAR, &abd);
}

BOOL CQelPAppBarWnd::SetAutoHideBar(int nEdge, BOOL bSet) {
    APPBARDATA abd = MakeAppBarData();
    abd.uEdge = (UINT)nEdge;
    abd.lParam = bSet;
    return AppBarShellMessage(ABM_SETAUTOHIDEBAR, &abd) != 0;
}

UINT CQelPAppBarWnd::GetTaskbarState() {
    APPBARDATA abd = MakeAppBarData();
    return (UINT)AppBarShellMessage(ABM_GETSTATE, &abd);
}

// ---- Docking ------------------------------------------------------------------------------------------

CRect CQelPAppBarWnd::CutToSide(const CRect& rect, int nSide, int nThickness) {
    CRect rectCut = rect;
    switch (nSide) {
    case ABE_LEFT: rectCut.right = rectCut.left + nThickness; break;
    case ABE_TOP: rectCut.bottom = rectCut.top + nThickness; break;
    case ABE_RIGHT: rectCut.left = rectCut.right - nThickness; break;
    case ABE_BOTTOM: rectCut.top = rectCut.bottom - nThickness; break;
    default: break;
    }
    return rectCut;
}

void CQelPAppBarWnd::GetScreenRect(RECT& rect) {
    ::SetRect(&rect, 0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

BOOL CQelPAppBarWnd::SetSide(int nSide) {
    if (nSide == SideFloat) return (m_dwAllowedStates & QelAppBarFloat) != 0 && Float();
    if (!IsEdge(nSide)) return FALSE;
    const DWORD dwNeeded = IsAppBarTopOrBottom(nSide) ? QelAppBarDockTopBottom : QelAppBarDockSides;
    if ((m_dwAllowedStates & dwNeeded) == 0) return FALSE;
    if (!m_bRegistered && !Register()) return FALSE;

    const BOOL bWasAutoHide = m_bAutoHideRegistered;
    const BOOL bMakeAutoHide = !bWasAutoHide && m_bAutoHide;
    if (bWasAutoHide) RegisterAutoHide(FALSE, FALSE, TRUE);
    // An auto-hide bar does not reserve its full strip.
    DockToSide(nSide, TRUE, bWasAutoHide || bMakeAutoHide);
    if ((bWasAutoHide || bMakeAutoHide) && !RegisterAutoHide(TRUE, FALSE, FALSE)) DockToSide(nSide, FALSE, FALSE);
    return TRUE;
}

BOOL CQelPAppBarWnd::DockToSide(int nSide, BOOL bMove, BOOL bNoSetPos) {
    if (!m_bRegistered || !IsEdge(nSide)) return FALSE;
    CRect rectScreen;
    GetScreenRect(rectScreen);
    ApplyDockRect(nSide, CutToSide(rectScreen, nSide, m_anDockedSizes[nSide]), bMove, bNoSetPos);
    m_bDocked = TRUE;
    return TRUE;
}

void CQelPAppBarWnd::ApplyDockRect(int nSide, CRect rect, BOOL bMove, BOOL bNoSetPos) {
    if (!m_bRegistered) return;
    m_nSide = nSide;
    QueryDockRect(rect);
    if (!bNoSetPos && !m_bSettingPos) SetPos(rect);
    if (bMove) SetWindowPosTo(rect);
    if (m_bAutoHideRegistered && !m_bApplyingSize) return;
    m_rectDocked = rect;
    if (IsEdge(nSide)) m_anDockedSizes[nSide] = IsAppBarTopOrBottom(nSide) ? rect.Height() : rect.Width();
}

void CQelPAppBarWnd::QueryDockRect(CRect& rect) {
    if (!m_bRegistered) return;
    CRect rectScreen;
    GetScreenRect(rectScreen);
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    if (IsAppBarTopOrBottom(m_nSide)) {
        rect.left = rectScreen.left;
        rect.right = rectScreen.right;
    } else {
        rect.top = rectScreen.top;
        rect.bottom = rectScreen.bottom;
    }
    QueryPos(rect);
    // The shell's answer keeps the bar's own thickness from its edge.
    rect = CutToSide(rect, m_nSide, IsAppBarTopOrBottom(m_nSide) ? nHeight : nWidth);
}

void CQelPAppBarWnd::SetWindowPosTo(const CRect& rect) {
    if (GetSafeHwnd() == NULL) return;
    SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL CQelPAppBarWnd::Float() {
    if ((m_dwAllowedStates & QelAppBarFloat) == 0) return FALSE;
    if (m_bRegistered) {
        if (m_bAutoHideRegistered) RegisterAutoHide(FALSE, FALSE, TRUE);
        Unregister();
        m_bDocked = FALSE;
        m_bHidden = FALSE;
    }
    m_nSide = SideFloat;
    SetWindowPosTo(m_rectFloat);
    return TRUE;
}

void CQelPAppBarWnd::UpdatePosition() {
    if (!m_bRegistered || !IsEdge(m_nSide) || GetSafeHwnd() == NULL) return;
    if (m_bAutoHideRegistered && m_bHidden) return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectScreen;
    GetScreenRect(rectScreen);
    const int nThickness = IsAppBarTopOrBottom(m_nSide) ? rectWindow.Height() : rectWindow.Width();
    const CRect rect = CutToSide(rectScreen, m_nSide, nThickness);
    if (rect == m_rectDocked) return;
    m_bApplyingSize = TRUE;
    ApplyDockRect(m_nSide, rect, TRUE, m_bAutoHideRegistered);
    m_bApplyingSize = FALSE;
}

// ---- Auto-hide, always on top and sliding ----------------------------------------------------------------

BOOL CQelPAppBarWnd::SetAutoHide(BOOL bAutoHide) {
    if ((m_dwAllowedStates & QelAppBarAutoHide) == 0) return FALSE;
    m_bAutoHide = bAutoHide;
    return m_bRegistered ? RegisterAutoHide(bAutoHide, !bAutoHide, FALSE) : TRUE;
}

void CQelPAppBarWnd::SetAlwaysOnTop(BOOL bAlwaysOnTop) {
    if ((m_dwAllowedStates & QelAppBarAlwaysOnTop) == 0) return;
    m_bAlwaysOnTop = bAlwaysOnTop;
    if (GetSafeHwnd() != NULL)
        ::SetWindowPos(m_hWnd, bAlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

BOOL CQelPAppBarWnd::RegisterAutoHide(BOOL bOn, BOOL bMove, BOOL bNoSetPos) {
    if (!m_bRegistered || !IsEdge(m_nSide)) return FALSE;
    if (bOn) {
        if (m_bAutoHide && (m_dwAllowedStates & QelAppBarAutoHide) == 0) return FALSE;
        const HWND hBar = GetAutoHideBar(m_nSide);
        if (hBar != NULL && hBar != m_hWnd) return FALSE;
        if (!SetAutoHideBar(m_nSide, TRUE)) return FALSE;
        m_bAutoHideRegistered = TRUE;
        CRect rectScreen;
        GetScreenRect(rectScreen);
        ApplyDockRect(m_nSide, CutToSide(rectScreen, m_nSide, kAppBarHiddenThickness), bMove, bNoSetPos);
        if (GetSafeHwnd() != NULL) SetTimer(AutoHideTimerId, kAppBarAutoHidePeriod, NULL);
        return TRUE;
    }
    if (GetAutoHideBar(m_nSide) != m_hWnd || !m_bAutoHideRegistered || !SetAutoHideBar(m_nSide, FALSE)) return FALSE;
    m_bAutoHideRegistered = FALSE;
    m_bHidden = FALSE;
    DockToSide(m_nSide, bMove, bNoSetPos);
    return TRUE;
}

void CQelPAppBarWnd::SlideOut() {
    if (!m_bRegistered || !m_bAutoHideRegistered) return;
    const CRect rectTarget = CutToSide(m_rectDocked, m_nSide, kAppBarHiddenThickness);
    m_bHidden = TRUE;
    SlideWindow(rectTarget);
}

void CQelPAppBarWnd::SlideIn() {
    if (!m_bRegistered || !m_bAutoHideRegistered) return;
    SlideWindow(m_rectDocked);
    m_bHidden = FALSE;
    if (GetSafeHwnd() != NULL) SetTimer(AutoHideTimerId, kAppBarAutoHidePeriod, NULL);
}

// The window's centre moves by half the sums' difference; moving its corner
// by the whole difference brings the edge that travels onto the target's.
void CQelPAppBarWnd::SlideWindow(const CRect& rectTarget) {
    if (!m_bRegistered || GetSafeHwnd() == NULL) return;
    BOOL bFullDrag = FALSE;
    ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    if (!m_bNoSlideAnimation && bFullDrag) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        const int dx = (rectTarget.left + rectTarget.right) - (rectWindow.left + rectWindow.right);
        const int dy = (rectTarget.top + rectTarget.bottom) - (rectWindow.top + rectWindow.bottom);
        const BOOL bResized = rectTarget.Height() > rectWindow.Height() || rectTarget.Width() > rectWindow.Width();
        if (bResized) {
            rectWindow = rectTarget;
            rectWindow.OffsetRect(-dx, -dy);
            SetWindowPosTo(rectWindow);
        }
        const DWORD dwStart = ::GetTickCount();
        for (DWORD dwElapsed = 0; dwElapsed < kAppBarSlideDuration; dwElapsed = ::GetTickCount() - dwStart) {
            SetWindowPos(NULL, rectWindow.left + (int)dwElapsed * dx / (int)kAppBarSlideDuration,
                         rectWindow.top + (int)dwElapsed * dy / (int)kAppBarSlideDuration, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (bResized)
                UpdateWindow();
            else
                ::UpdateWindow(::GetDesktopWindow());
        }
    }
    SetWindowPosTo(rectTarget);
}

void CQelPAppBarWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == AutoHideTimerId && !m_bDragging) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectWindow;
        GetWindowRect(rectWindow);
        if (!rectWindow.PtInRect(ptCursor)) {
            SlideOut();
            KillTimer(AutoHideTimerId);
        }
    } else if (nIDEvent == SlideInTimerId) {
        SlideIn();
        KillTimer(SlideInTimerId);
    }
    CWnd::OnTimer(nIDEvent);
}

// ---- Shell notifications -----------------------------------------------------------------------------------

LRESULT CQelPAppBarWnd::OnAppBarCallback(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case ABN_STATECHANGE: {
        const UINT uState = GetTaskbarState();
        OnStateChange(uState & ABS_AUTOHIDE, uState & ABS_ALWAYSONTOP);
        break;
    }
    case ABN_POSCHANGED: OnPosChanged(); break;
    case ABN_FULLSCREENAPP: OnFullScreenApp((BOOL)lParam); break;
    case ABN_WINDOWARRANGE: OnWindowArrange((BOOL)lParam); break;
    default: break;
    }
    return 0;
}

void CQelPAppBarWnd::OnPosChanged() {
    if (!m_bSizing && !m_bDragging) UpdatePosition();
}

void CQelPAppBarWnd::OnFullScreenApp(BOOL bOpen) {
    if (GetSafeHwnd() == NULL) return;
    const UINT nFlags = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE;
    if (bOpen) {
        s_hwndBeforeFullScreen = ::GetWindow(m_hWnd, GW_HWNDPREV);
        ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, nFlags);
    } else {
        ::SetWindowPos(m_hWnd, m_bAlwaysOnTop ? HWND_TOPMOST : s_hwndBeforeFullScreen, 0, 0, 0, 0, nFlags);
        s_hwndBeforeFullScreen = NULL;
    }
}

// The bar follows the taskbar with the shell's masked state bits as they
// are (ABS_AUTOHIDE 1, ABS_ALWAYSONTOP 2): the always-on-top flag of a bar
// that follows the taskbar holds 2, and so does its registry value.
void CQelPAppBarWnd::OnStateChange(UINT uAutoHide, UINT uAlwaysOnTop) {
    if ((BOOL)uAutoHide != m_bAutoHide) SetAutoHide((BOOL)uAutoHide);
    if ((BOOL)uAlwaysOnTop != m_bAlwaysOnTop) SetAlwaysOnTop((BOOL)uAlwaysOnTop);
}

// ---- Window messages ------------------------------------------------------------------------------------------

void CQelPAppBarWnd::OnDestroy() {
    if (m_bRegistered) Unregister();
    CWnd::OnDestroy();
}

void CQelPAppBarWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (!m_bRegistered) return;
    APPBARDATA abd = MakeAppBarData();
    abd.lParam = 0;
    AppBarShellMessage(ABM_ACTIVATE, &abd);
    if (nState == WA_INACTIVE && m_bAutoHideRegistered) SetTimer(AutoHideTimerId, kAppBarAutoHidePeriod, NULL);
}

void CQelPAppBarWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CWnd::OnWindowPosChanged(lpwndpos);
    if (!m_bRegistered) return;
    APPBARDATA abd = MakeAppBarData();
    AppBarShellMessage(ABM_WINDOWPOSCHANGED, &abd);
}

void CQelPAppBarWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
    if (m_bHidden && m_bAutoHide) SlideIn();
    CWnd::OnNcMouseMove(nHitTest, point);
}

void CQelPAppBarWnd::OnMove(int x, int y) {
    CWnd::OnMove(x, y);
    if (m_bRegistered && !m_bSizing && !m_bDragging) UpdatePosition();
}

void CQelPAppBarWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (m_bRegistered && !m_bSizing && !m_bDragging) UpdatePosition();
}

void CQelPAppBarWnd::OnWinIniChange(LPCTSTR lpszSection) {
    CWnd::OnWinIniChange(lpszSection);
    // A bar that was never placed stays where it is.
    if (m_bRegistered || m_nSide == SideFloat) SetSide(m_nSide);
}

LRESULT CQelPAppBarWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    return 0;
}

LRESULT CQelPAppBarWnd::OnEnterSizeMove(WPARAM, LPARAM) {
    if (m_bRegistered && !m_bDragging) {
        m_bSizing = TRUE;
        GetWindowRect(m_rectDocked);
    }
    return 0;
}

LRESULT CQelPAppBarWnd::OnExitSizeMove(WPARAM, LPARAM) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (m_bRegistered) {
        m_bSizing = FALSE;
        if (rectWindow != m_rectDocked) UpdatePosition();
    } else if (!m_bDocked) {
        m_rectFloat = rectWindow;
    }
    return 0;
}

LRESULT CQelPAppBarWnd::OnThemeChanged(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    CQelPVisualManager::GetInstance()->OnUpdateSystemColors();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return lResult;
}

int CQelPAppBarWnd::CalcCaptionHeight() {
    const int nText = CQelPVisualManager::GetInstance()->UsesOwnCaptionHeight() ? g_QelGlobalData.nTextHeightLarge
                                                                                : g_QelGlobalData.nTextHeightHorz;
    return nText + g_QelGlobalUtils.ScaleByDPI(kAppBarCaptionPadding);
}

LRESULT CQelPAppBarWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    m_nCaptionHeight = CalcCaptionHeight();
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageToDescendants(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    return 0;
}

// ---- Dragging ---------------------------------------------------------------------------------------------------

void CQelPAppBarWnd::OnLButtonDown(UINT, CPoint point) {
    GetWindowRect(m_rectDrag);
    m_ptDrag = point;
    m_bDragging = TRUE;
    // A bar that floats at the start returns to floating when the drag is cancelled.
    m_nDragStartSide = m_bRegistered ? m_nSide : SideFloat;
    if (m_bAutoHideRegistered) KillTimer(AutoHideTimerId);
    SetCapture();
    static HCURSOR hSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
    ::SetCursor(hSizeAll);
    Default();
}

int CQelPAppBarWnd::ChooseDragSide(CPoint ptScreen, BOOL bCtrl, CRect& rectPreview) {
    CRect rectWork = CQelPGlobalUtils::GetWorkAreaAt(ptScreen);
    rectWork.DeflateRect(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    const BOOL bCanDock = (m_dwAllowedStates & (QelAppBarDockSides | QelAppBarDockTopBottom)) != 0;
    if ((m_dwAllowedStates & QelAppBarFloat) != 0 && (rectWork.PtInRect(ptScreen) || !bCanDock || bCtrl))
        return SideFloat;

    CRect rectScreen;
    GetScreenRect(rectScreen);
    const LONGLONG nWidth = rectScreen.Width();
    const LONGLONG nHeight = rectScreen.Height();
    const BOOL bRight = ptScreen.x >= nWidth / 2;
    const BOOL bBottom = ptScreen.y >= nHeight / 2;
    const LONGLONG px = bRight ? nWidth - ptScreen.x : ptScreen.x;
    const LONGLONG py = bBottom ? nHeight - ptScreen.y : ptScreen.y;
    // Nearer to a left or right edge than to the top or bottom, in proportion.
    if (py * nWidth > px * nHeight && (m_dwAllowedStates & QelAppBarDockSides) != 0) {
        const int nSide = bRight ? ABE_RIGHT : ABE_LEFT;
        rectPreview = bRight ? CRect((int)nWidth - m_anDockedSizes[ABE_RIGHT], 0, (int)nWidth, (int)nHeight)
                             : CRect(0, 0, m_anDockedSizes[ABE_LEFT], (int)nHeight);
        return nSide;
    }
    if ((m_dwAllowedStates & QelAppBarDockTopBottom) != 0) {
        const int nSide = bBottom ? ABE_BOTTOM : ABE_TOP;
        rectPreview = bBottom ? CRect(0, (int)nHeight - m_anDockedSizes[ABE_BOTTOM], (int)nWidth, (int)nHeight)
                              : CRect(0, 0, (int)nWidth, m_anDockedSizes[ABE_TOP]);
        return nSide;
    }
    return SideFloat;
}

void CQelPAppBarWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_bDragging) {
        if (!m_bSizing && m_bHidden && m_bAutoHide) SlideIn();
        Default();
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CRect rectPreview;
    const int nSide = ChooseDragSide(ptScreen, (nFlags & MK_CONTROL) != 0, rectPreview);
    if (nSide != SideFloat) {
        if (!m_bRegistered) Register();
        if (!m_bDocked) m_ptDrag = point;
        m_bDocked = TRUE;
        m_nSide = nSide;
        m_rectDrag = rectPreview;
        QueryDockRect(m_rectDrag);
        MoveWindow(m_rectDrag, TRUE);
    } else {
        CRect rectFloat = m_rectFloat;
        rectFloat.OffsetRect(point - m_ptDrag);
        if (!rectFloat.PtInRect(ptScreen))
            rectFloat.OffsetRect(ptScreen.x - m_nCaptionHeight - rectFloat.left,
                                 ptScreen.y - m_nCaptionHeight - rectFloat.top);
        m_rectFloat = rectFloat;
        MoveWindow(rectFloat, TRUE);
        m_bDocked = FALSE;
        m_bHidden = FALSE;
    }
    Default();
}

void CQelPAppBarWnd::FinishDrag() {
    if (!m_bDocked) Float();
    if (!m_bRegistered) return;
    const BOOL bWasAutoHide = m_bAutoHideRegistered;
    const BOOL bMakeAutoHide = !bWasAutoHide && m_bAutoHide;
    if (bWasAutoHide) {
        // The old edge is released.
        const int nSide = m_nSide;
        m_nSide = m_nDragStartSide;
        RegisterAutoHide(FALSE, FALSE, TRUE);
        m_nSide = nSide;
    }
    ApplyDockRect(m_nSide, m_rectDrag, TRUE, bWasAutoHide || bMakeAutoHide);
    m_bDocked = TRUE;
    if ((bWasAutoHide || bMakeAutoHide) && !RegisterAutoHide(TRUE, FALSE, FALSE))
        ApplyDockRect(m_nSide, m_rectDrag, FALSE, FALSE);
}

void CQelPAppBarWnd::OnLButtonUp(UINT, CPoint) {
    if (m_bDragging) {
        ::ReleaseCapture();
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        m_bDragging = FALSE;
        FinishDrag();
    }
    Default();
}

void CQelPAppBarWnd::OnCancelMode() {
    CWnd::OnCancelMode();
    if (!m_bDragging) return;
    if (m_bRegistered && m_nDragStartSide == SideFloat) {
        // The docking preview registered a bar that floated: it floats again.
        Unregister();
        m_bDocked = FALSE;
        m_bHidden = FALSE;
    }
    if (m_bRegistered) {
        m_nSide = m_nDragStartSide;
        SetWindowPosTo(m_rectDocked);
        if (m_bAutoHideRegistered) SetTimer(AutoHideTimerId, kAppBarAutoHidePeriod, NULL);
    } else {
        if (m_nDragStartSide == SideFloat) m_nSide = SideFloat;
        SetWindowPosTo(m_rectFloat);
    }
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_bDragging = FALSE;
}

// ---- Frame, caption and hit testing ----------------------------------------------------------------------------

void CQelPAppBarWnd::GetBorderSizes(RECT& rectSizes) {
    ::SetRectEmpty(&rectSizes);
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    if (IsFloating() || !IsEdge(m_nSide)) {
        ::SetRect(&rectSizes, cx, cy, cx, cy);
        return;
    }
    switch (m_nSide) {
    case ABE_LEFT: rectSizes.right = cx; break;
    case ABE_TOP: rectSizes.bottom = cy; break;
    case ABE_RIGHT: rectSizes.left = cx; break;
    case ABE_BOTTOM: rectSizes.top = cy; break;
    default: break;
    }
}

void CQelPAppBarWnd::GetCaptionRect(RECT& rect) {
    CRect rectBorders;
    GetBorderSizes(rectBorders);
    CRect rectWindow(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetWindowRect(rectWindow);
    ::SetRect(&rect, rectBorders.left, rectBorders.top, rectWindow.Width() - rectBorders.right,
              rectBorders.top + m_nCaptionHeight);
}

CString CQelPAppBarWnd::GetBarName() {
    if (m_hwndTitle == NULL) return kAppBarDefaultName;
    CString strName;
    if (CWnd* pTitle = CWnd::FromHandlePermanent(m_hwndTitle)) pTitle->GetWindowText(strName);
    return strName;
}

void CQelPAppBarWnd::OnDrawBorder(CDC* pDC) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    CRect rectBorders;
    GetBorderSizes(rectBorders);
    CQelPVisualManager::GetInstance()->OnDrawAppBarBorder(pDC, this, rectWindow, rectBorders);
}

void CQelPAppBarWnd::OnDrawCaption(CDC* pDC) {
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CQelPVisualManager::GetInstance()->OnDrawAppBarCaption(pDC, this, rectCaption, GetBarName());
}

void CQelPAppBarWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    CRect rectBorders;
    GetBorderSizes(rectBorders);
    RECT& rect = lpncsp->rgrc[0];
    rect.left += rectBorders.left;
    rect.top += rectBorders.top + m_nCaptionHeight;
    rect.right -= rectBorders.right;
    rect.bottom -= rectBorders.bottom;
    Default();
}

void CQelPAppBarWnd::OnNcPaint() {
    CWindowDC dcWindow(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    dcWindow.ExcludeClipRect(rectClient);

    CDC dcMem;
    CBitmap bitmap;
    if (!dcMem.CreateCompatibleDC(&dcWindow) ||
        !bitmap.CreateCompatibleBitmap(&dcWindow, rectWindow.Width(), rectWindow.Height())) {
        OnDrawBorder(&dcWindow);
        OnDrawCaption(&dcWindow);
        return;
    }
    CBitmap* pOldBitmap = dcMem.SelectObject(&bitmap);
    OnDrawBorder(&dcMem);
    OnDrawCaption(&dcMem);
    CRect rectClip;
    switch (dcWindow.GetClipBox(rectClip)) {
    case NULLREGION: break;
    case SIMPLEREGION:
        dcWindow.BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &dcMem, rectClip.left,
                        rectClip.top, SRCCOPY);
        break;
    default: dcWindow.BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), &dcMem, 0, 0, SRCCOPY); break;
    }
    dcMem.SelectObject(pOldBitmap);
}

UINT CQelPAppBarWnd::HitTest(CPoint ptScreen, BOOL bAllowCaption) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(ptScreen)) return HTNOWHERE;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(ptScreen)) return HTCLIENT;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(ptScreen)) return bAllowCaption ? HTCAPTION : HTCLIENT;

    CRect b;
    GetBorderSizes(b);
    const BOOL bFloating = IsFloating();
    const int cx = bFloating ? ::GetSystemMetrics(SM_CXCURSOR) / 2 : 0;
    const int cy = bFloating ? ::GetSystemMetrics(SM_CYCURSOR) / 2 : 0;
    const CRect& r = rectWindow;
    const struct {
        CRect rect;
        UINT nCode;
        BOOL bFloatingOnly;
    } zones[] = {
        {CRect(r.left, r.top, r.left + cx, r.top + cy), HTTOPLEFT, TRUE},
        {CRect(r.left + cx, r.top, r.right - cx, r.top + b.top), HTTOP, FALSE},
        {CRect(r.right - cx, r.top, r.right, r.top + cy), HTTOPRIGHT, TRUE},
        {CRect(r.right - b.right, r.top + cy, r.right, r.bottom - cy), HTRIGHT, FALSE},
        {CRect(r.right - cx, r.bottom - cy, r.right, r.bottom), HTBOTTOMRIGHT, TRUE},
        {CRect(r.left + cx, r.bottom - b.bottom, r.right - cx, r.bottom), HTBOTTOM, FALSE},
        {CRect(r.left, r.bottom - cy, r.left + cx, r.bottom), HTBOTTOMLEFT, TRUE},
        {CRect(r.left, r.top + cy, r.left + b.left, r.bottom - cy), HTLEFT, FALSE},
    };
    for (const auto& zone : zones) {
        if (zone.bFloatingOnly && !bFloating) continue;
        if (zone.rect.PtInRect(ptScreen)) return zone.nCode;
    }
    return (UINT)::DefWindowProc(m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
}

LRESULT CQelPAppBarWnd::OnNcHitTest(CPoint point) {
    UINT nCode = HitTest(point, TRUE);
    // A press on the caption starts the bar's own drag.
    const int nPrimary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (nCode == HTCAPTION && ::GetAsyncKeyState(nPrimary) < 0) nCode = HTCLIENT;
    if (!m_bRegistered) return nCode;
    // A docked bar is sized only at its free edge.
    static const UINT kFreeEdge[4] = {HTRIGHT, HTBOTTOM, HTLEFT, HTTOP};
    if (IsEdge(m_nSide) && nCode == kFreeEdge[m_nSide]) return nCode;
    return HTCLIENT;
}

// ---- Registry -----------------------------------------------------------------------------------------------------

BOOL CQelPAppBarWnd::LoadState(LPCTSTR lpszProfileName, int nIndex) {
    CQelPRegistry reg(FALSE, TRUE);
    if (!reg.Open(AppBarKey(lpszProfileName, nIndex))) return FALSE;
    int nValue = 0;
    if (reg.ReadInt(_T("IsAutoHide"), nValue)) m_bAutoHide = nValue;
    if (reg.ReadInt(_T("IsAlwaysOnTop"), nValue)) m_bAlwaysOnTop = nValue;
    if (reg.ReadInt(_T("Side"), nValue)) m_nSide = nValue;
    CRect rectFloat;
    if (reg.ReadRect(_T("RectFloat"), rectFloat)) m_rectFloat = rectFloat;
    for (int nSide = ABE_LEFT; nSide <= ABE_BOTTOM; nSide++)
        if (reg.ReadInt(AppBarDockSizeValueName(nSide), nValue)) m_anDockedSizes[nSide] = nValue;
    if (GetSafeHwnd() != NULL) {
        if (m_nSide == SideFloat)
            Float();
        else
            SetSide(m_nSide);
    }
    return TRUE;
}

BOOL CQelPAppBarWnd::SaveState(LPCTSTR lpszProfileName, int nIndex) {
    CQelPRegistry reg(FALSE, FALSE);
    if (!reg.CreateKey(AppBarKey(lpszProfileName, nIndex))) return FALSE;
    reg.WriteInt(_T("IsAutoHide"), m_bAutoHide);
    reg.WriteInt(_T("IsAlwaysOnTop"), m_bAlwaysOnTop);
    reg.WriteInt(_T("Side"), m_nSide);
    reg.WriteRect(_T("RectFloat"), m_rectFloat);
    for (int nSide = ABE_LEFT; nSide <= ABE_BOTTOM; nSide++)
        reg.WriteInt(AppBarDockSizeValueName(nSide), m_anDockedSizes[nSide]);
    return TRUE;
}
