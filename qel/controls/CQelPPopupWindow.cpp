// Desktop-alert window: colours, tail and caption metrics (see the header).
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupWindow.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPPopupWindow, CWnd)

BEGIN_MESSAGE_MAP(CQelPPopupWindow, CWnd)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {
clock_t SystemClock() { return clock(); }
}  // namespace

clock_t (*CQelPPopupWindow::ClockFunction)() = SystemClock;

CQelPPopupWindow::CQelPPopupWindow()
    : SmallCaption(TRUE),
      CaptionGripper(TRUE),
      LargeCaption(FALSE),
      Transparency(255),
      CornerRadius(0),
      m_nCustomColors(0),
      m_nTail(QelPopupTail_None),
      m_nTailSize(g_QelGlobalUtils.ScaleByDPI(15)),
      m_nTailOffset(0),
      m_nFullWidth(0),
      m_nFullHeight(0),
      AutoCloseTime(3000),
      AnimationType(AnimationNone),
      AnimationSpeed(30),
      IsPinned(FALSE),
      m_pWndOwner(NULL),
      m_bMouseOver(FALSE),
      m_bDragging(FALSE),
      m_bShown(FALSE),
      m_bHiding(FALSE),
      m_nCurrWidth(0),
      m_nCurrHeight(0),
      m_bAnchorLeft(FALSE),
      m_bAnchorTop(FALSE),
      m_nFadePercent(0),
      m_nFadeStep(0),
      m_nStepX(0),
      m_nStepY(0),
      m_LastStepTime(0),
      m_ptLastPos(-1, -1),
      m_ptLastCursor(-1, -1),
      m_bAutoDelete(FALSE),
      m_nGlyphColor(0) {}

CQelPPopupWindow::~CQelPPopupWindow() {}

// ---- Life of the window -----------------------------------------------------

void CQelPPopupWindow::PostNcDestroy() {
    CWnd::PostNcDestroy();
    if (m_bAutoDelete) delete this;
}

BOOL CQelPPopupWindow::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPPopupWindow::OnClose() {
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL)
        m_pWndOwner->SendMessage(QelM_ON_CLOSEPOPUPWINDOW, 0, (LPARAM)this);
    CWnd::OnClose();
}

void CQelPPopupWindow::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
    case TimerAutoClose: OnAutoCloseTick(); break;
    case TimerAnimation: OnAnimationTick(); break;
    case TimerMouseWatch: OnMouseWatchTick(); break;
    default: CWnd::OnTimer(nIDEvent); break;
    }
}

BOOL CQelPPopupWindow::CanBeTranslucent() const {
    return g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL && g_QelGlobalData.nBitsPerPixel > 8 &&
           Transparency < 255;
}

void CQelPPopupWindow::SetAlpha(BYTE bAlpha) {
    if (!(GetExStyle() & WS_EX_LAYERED)) ModifyStyleEx(0, WS_EX_LAYERED);
    g_QelGlobalData.pfnSetLayeredWindowAttributes(m_hWnd, 0, bAlpha, LWA_ALPHA);
}

// ---- Caption buttons --------------------------------------------------------

BOOL CQelPPopupWindow::ProcessButtonCommand(CWnd* pWndCtrl) {
    if (pWndCtrl == NULL) return FALSE;
    HWND hCtrl = pWndCtrl->GetSafeHwnd();
    if (hCtrl != NULL && hCtrl == m_btnClose.GetSafeHwnd()) {
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (hCtrl != NULL && hCtrl == m_btnPin.GetSafeHwnd()) {
        IsPinned = !IsPinned;
        m_btnPin.SetMenuGlyph(IsPinned ? GlyphPinned : GlyphPin, m_nGlyphColor, -1, -1);
        return TRUE;
    }
    return FALSE;
}

BOOL CQelPPopupWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0 && ProcessButtonCommand(CWnd::FromHandle((HWND)lParam))) return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

// ---- Dragging ---------------------------------------------------------------

void CQelPPopupWindow::StartDragging() {
    m_bDragging = TRUE;
    ::GetCursorPos(&m_ptLastCursor);
    SetCapture();
    KillTimer(TimerAutoClose);
}

void CQelPPopupWindow::StopDragging() {
    if (!m_bDragging) return;
    ReleaseCapture();
    m_bDragging = FALSE;
    if (AutoCloseTime > 0) SetTimer(TimerAutoClose, AutoCloseTime, NULL);
    CRect rect;
    GetWindowRect(rect);
    m_ptLastPos = rect.TopLeft();
}

void CQelPPopupWindow::OnLButtonDown(UINT, CPoint) { StartDragging(); }

void CQelPPopupWindow::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bDragging) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectWork;
        MONITORINFO mi = {sizeof(mi)};
        HMONITOR hMonitor = ::MonitorFromPoint(ptCursor, MONITOR_DEFAULTTONEAREST);
        if (hMonitor != NULL && ::GetMonitorInfoW(hMonitor, &mi))
            rectWork = mi.rcWork;
        else
            ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
        CSize delta = ptCursor - m_ptLastCursor;
        m_ptLastCursor = ptCursor;
        CRect rect;
        GetWindowRect(rect);
        rect.OffsetRect(delta);
        // The window stays on the work area: left edge first, then right;
        // top edge first, then bottom.
        if (rect.left < rectWork.left)
            rect.OffsetRect(rectWork.left - rect.left, 0);
        else if (rect.right > rectWork.right)
            rect.OffsetRect(rectWork.right - rect.right, 0);
        if (rect.top < rectWork.top)
            rect.OffsetRect(0, rectWork.top - rect.top);
        else if (rect.bottom > rectWork.bottom)
            rect.OffsetRect(0, rectWork.bottom - rect.bottom);
        SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CQelPPopupWindow::OnLButtonUp(UINT nFlags, CPoint point) {
    StopDragging();
    CWnd::OnLButtonUp(nFlags, point);
}

void CQelPPopupWindow::OnCancelMode() {
    StopDragging();
    CWnd::OnCancelMode();
}

// ---- Animation --------------------------------------------------------------

int CQelPPopupWindow::GetEffectiveAnimationType() const {
    if (AnimationType != AnimationSystem) return AnimationType;
    if (!g_QelGlobalData.bMenuAnimation) return AnimationNone;
    return g_QelGlobalData.bMenuFadeEffect ? AnimationFade : AnimationSlide;
}

void CQelPPopupWindow::Animate(BOOL bShow) {
    int nType = GetEffectiveAnimationType();
    if (nType == AnimationNone || g_QelGlobalData.bIsRemoteSession ||
        (nType == AnimationFade && g_QelGlobalData.nBitsPerPixel <= 8)) {
        if (!bShow) {
            SendMessage(WM_CLOSE);
            return;
        }
        m_bShown = TRUE;
        if (AutoCloseTime > 0) SetTimer(TimerAutoClose, AutoCloseTime, NULL);
        if (CanBeTranslucent()) SetAlpha(Transparency);
        return;
    }
    m_bShown = FALSE;
    m_bHiding = !bShow;
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    m_bAnchorLeft = rectWindow.left < (rectWork.left + rectWork.right) / 2;
    m_bAnchorTop = rectWindow.top < (rectWork.top + rectWork.bottom) / 2;
    m_nFadePercent = m_bHiding ? 100 : 0;
    m_nFadeStep = m_bHiding ? -5 : 5;
    if (m_nFullWidth > m_nFullHeight) {
        m_nStepY = 10;
        m_nStepX = std::max(1, m_nFullHeight > 0 ? m_nFullWidth * 10 / m_nFullHeight : 1);
    } else {
        m_nStepX = 10;
        m_nStepY = std::max(1, m_nFullWidth > 0 ? m_nFullHeight * 10 / m_nFullWidth : 1);
    }
    m_nCurrWidth = m_nFullWidth;
    m_nCurrHeight = m_nFullHeight;
    if (bShow) {
        if (nType == AnimationUnfold) {
            m_nCurrWidth = m_nStepX;
            m_nCurrHeight = m_nStepY;
        } else if (nType == AnimationSlide) {
            m_nCurrHeight = m_nStepY;
        }
    }
    SetTimer(TimerAnimation, AnimationSpeed, NULL);
    // Each window keeps its own step time, so popups animating at once do
    // not change each other's step counts.
    m_LastStepTime = ClockFunction();
}

void CQelPPopupWindow::OnAnimationTick() {
    if (m_bShown) return;
    clock_t now = ClockFunction();
    int n = (int)((float)(now - m_LastStepTime) / (float)std::max(1, AnimationSpeed) + 0.5f);
    // Without a whole step due nothing changes; the time keeps adding up.
    if (n == 0) return;
    if (m_bHiding) n = -n;
    int nType = GetEffectiveAnimationType();
    switch (nType) {
    case AnimationUnfold:
        m_nCurrWidth += n * m_nStepX;
        m_nCurrHeight += n * m_nStepY;
        break;
    case AnimationSlide: m_nCurrHeight += n * m_nStepY; break;
    case AnimationFade: m_nFadePercent += m_nFadeStep; break;
    default: break;
    }
    m_nCurrWidth = std::min(std::max(m_nCurrWidth, 0), m_nFullWidth);
    m_nCurrHeight = std::min(std::max(m_nCurrHeight, 0), m_nFullHeight);
    if (m_bHiding && !m_bMouseOver) {
        BOOL bGone = nType == AnimationFade ? m_nFadePercent <= 50 : (m_nCurrWidth == 0 || m_nCurrHeight == 0);
        if (bGone) {
            SendMessage(WM_CLOSE);
            return;
        }
    }
    // A hide ends only by closing or by the mouse coming over the window.
    BOOL bFinished = m_bMouseOver;
    if (!m_bHiding) {
        if (nType == AnimationUnfold) bFinished = bFinished || m_nCurrWidth >= m_nFullWidth;
        if (nType == AnimationSlide)
            bFinished = bFinished || (m_nCurrWidth >= m_nFullWidth && m_nCurrHeight >= m_nFullHeight);
        if (nType == AnimationFade) bFinished = bFinished || m_nFadePercent > 100;
    }
    if (bFinished) FinishAnimation();
    if (!m_bHiding || nType == AnimationFade) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    } else {
        CRect rect;
        GetWindowRect(rect);
        int x = m_bAnchorLeft ? rect.left : rect.right - m_nCurrWidth;
        int y = m_bAnchorTop ? rect.top : rect.bottom - m_nCurrHeight;
        SetWindowPos(NULL, x, y, m_nCurrWidth, m_nCurrHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_LastStepTime = now;
}

void CQelPPopupWindow::FinishAnimation() {
    m_nCurrWidth = m_nFullWidth;
    m_nCurrHeight = m_nFullHeight;
    KillTimer(TimerAnimation);
    if (CanBeTranslucent()) SetAlpha(m_bMouseOver ? 255 : Transparency);
    m_bShown = TRUE;
    if (AutoCloseTime > 0) SetTimer(TimerAutoClose, AutoCloseTime, NULL);
}

void CQelPPopupWindow::OnAutoCloseTick() {
    if (m_bMouseOver || m_bDragging || IsPinned) return;
    KillTimer(TimerAutoClose);
    Animate(FALSE);
}

void CQelPPopupWindow::OnMouseWatchTick() {
    if (m_bDragging) return;
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rect;
    GetWindowRect(rect);
    BOOL bOver = rect.PtInRect(pt);
    if (bOver == m_bMouseOver) return;
    m_bMouseOver = bOver;
    if (CanBeTranslucent()) SetAlpha(bOver ? 255 : Transparency);
}

void CQelPPopupWindow::SetCustomColors(const QelPopupWindowColors& colors) {
    if (g_QelGlobalData.IsHighContrastScheme() || colors.clrFill == QelNoColor || colors.clrText == QelNoColor) {
        m_Colors = QelPopupWindowColors();
        m_nCustomColors = 0;
        return;
    }
    m_nCustomColors = 999;
    m_Colors = colors;
    if (m_Colors.clrPressedButton == QelNoColor) {
        m_Colors.clrPressedButton = CQelPDrawManager::IsDarkColor(colors.clrFill)
                                        ? CQelPDrawManager::LightenColor(colors.clrFill, 3.0, FALSE)
                                        : CQelPDrawManager::DarkenColor(colors.clrFill, 0.1, FALSE);
    }
}

void CQelPPopupWindow::SetTail(int nKind, int nSize, int nOffset) {
    m_nTail = nKind;
    m_nTailOffset = nOffset;
    if (nSize > 0) m_nTailSize = nSize;
}

void CQelPPopupWindow::ClampTailSize() {
    if (m_nTailSize < 7) m_nTailSize = 7;
    int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    if (m_nTailSize > nCaption) m_nTailSize = nCaption;
}

void CQelPPopupWindow::AdjustPositionForTail(CPoint& point, int nOffset) const {
    const int t = m_nTailSize, W = m_nFullWidth, H = m_nFullHeight, a = nOffset;
    switch (m_nTail) {
    case QelPopupTail_Left: point.Offset(a, -H / 2); break;
    case QelPopupTail_Right: point.Offset(-a - W, -H / 2); break;
    case QelPopupTail_TopLeft: point.Offset(-t, a); break;
    case QelPopupTail_TopCenter: point.Offset(-W / 2, a); break;
    case QelPopupTail_TopRight: point.Offset(t - W, a); break;
    case QelPopupTail_BottomLeft: point.Offset(-t, -a - H); break;
    case QelPopupTail_BottomCenter: point.Offset(-W / 2, -a - H); break;
    case QelPopupTail_BottomRight: point.Offset(t - W, -a - H); break;
    default: break;
    }
}

void CQelPPopupWindow::GetTailGeometry(CRect& rectInset, POINT points[3], BOOL bOutline) const {
    const int t = m_nTailSize, W = m_nFullWidth, H = m_nFullHeight;
    const int d = bOutline ? 1 : 0;
    const int e = CornerRadius == 0 ? 1 : 0;
    rectInset.SetRectEmpty();
    auto set = [points](int x0, int y0, int x1, int y1, int x2, int y2) {
        points[0] = {x0, y0};
        points[1] = {x1, y1};
        points[2] = {x2, y2};
    };
    switch (m_nTail) {
    case QelPopupTail_Left:
        set(t, H / 2 - t, 0, H / 2, t, H / 2 + t);
        rectInset.left = t;
        break;
    case QelPopupTail_Right:
        set(W - t - 1, H / 2 - t, W - d, H / 2, W - t - 1, H / 2 + t);
        rectInset.right = t + e;
        break;
    case QelPopupTail_TopLeft:
        set(t, t, t, d - 1, 2 * t, t);
        rectInset.top = t;
        break;
    case QelPopupTail_TopCenter:
        set(W / 2 - t, t, W / 2, d - 1, W / 2 + t, t);
        rectInset.top = t;
        break;
    case QelPopupTail_TopRight:
        set(W - t - d, t, W - t - d, d - 1, W - 2 * t - 1, t);
        rectInset.top = t;
        break;
    case QelPopupTail_BottomLeft:
        set(t, H - t - 1, t, H - d, 2 * t, H - t - 1);
        rectInset.bottom = t + e;
        break;
    case QelPopupTail_BottomCenter:
        set(W / 2 - t, H - t - 1, W / 2, H - d, W / 2 + t, H - t - 1);
        rectInset.bottom = t + e;
        break;
    case QelPopupTail_BottomRight:
        set(W - t - d, H - t - 1, W - t - d, H - d, W - 2 * t - 1, H - t - 1);
        rectInset.bottom = t + e;
        break;
    default: set(0, 0, 0, 0, 0, 0); break;
    }
}

int CQelPPopupWindow::ApplyWindowRegion() {
    const int W = m_nFullWidth, H = m_nFullHeight, r = CornerRadius;
    if (m_nTail != QelPopupTail_None) {
        CRect rectInset;
        POINT points[3];
        GetTailGeometry(rectInset, points, FALSE);
        CRect rectBody(rectInset.left, rectInset.top, W - rectInset.right + 1, H - rectInset.bottom + 1);
        HRGN hBody = r == 0 ? ::CreateRectRgnIndirect(rectBody)
                            : ::CreateRoundRectRgn(rectBody.left, rectBody.top, rectBody.right, rectBody.bottom, r, r);
        HRGN hTail = ::CreatePolygonRgn(points, 3, WINDING);
        ::CombineRgn(hBody, hBody, hTail, RGN_OR);
        ::DeleteObject(hTail);
        // The window owns the region from here on.
        if (!::SetWindowRgn(m_hWnd, hBody, FALSE)) ::DeleteObject(hBody);
        return rectInset.left;
    }
    if (r > 0) {
        HRGN hRgn = ::CreateRoundRectRgn(0, 0, W + 1, H + 1, r, r);
        if (!::SetWindowRgn(m_hWnd, hRgn, FALSE)) ::DeleteObject(hRgn);
    }
    return 0;
}

int CQelPPopupWindow::GetCaptionHeight() {
    if (SmallCaption) return g_QelGlobalUtils.ScaleByDPI(7);
    int nText = LargeCaption ? g_QelGlobalData.nTextHeightLarge : g_QelGlobalData.nTextHeightHorz;
    return g_QelGlobalUtils.ScaleByDPI(8) + std::max<int>(CQelPMenuImages::Size().cy, nText);
}

void CQelPPopupWindow::GetCaptionRect(CRect& rect) {
    GetClientRect(rect);
    rect.DeflateRect(1, 1);
    if (m_nTail == QelPopupTail_Left) rect.left += m_nTailSize;
    if (IsTopTail()) rect.top += m_nTailSize;
    rect.bottom = rect.top + GetCaptionHeight();
}
