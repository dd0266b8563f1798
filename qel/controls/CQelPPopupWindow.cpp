// Desktop-alert window: colours, tail and caption metrics (see the header).
#include <algorithm>

#include "CQelPContextMenuManager.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPShadowWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelScopedPen.h"

IMPLEMENT_DYNAMIC(CQelPPopupWindow, CWnd)

BEGIN_MESSAGE_MAP(CQelPPopupWindow, CWnd)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_PRINTCLIENT()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETFOCUS()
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
      m_nGlyphColor(0),
      HasCloseButton(TRUE),
      HasPinButton(FALSE),
      HasShadow(FALSE),
      m_hMenu(NULL),
      m_bCreating(FALSE),
      m_uiDlgResID(0),
      m_pWndDialog(NULL),
      m_nBtnMarginVert(g_QelGlobalUtils.ScaleByDPI(2)),
      m_nBtnMarginHorz(g_QelGlobalUtils.ScaleByDPI(2)),
      m_pWndShadow(NULL),
      m_bShadowIsShown(FALSE),
      m_cScreenSrc(NULL),
      m_cScreenDst(NULL),
      m_cScreenTmp(NULL) {}

CQelPPopupWindow::~CQelPPopupWindow() {
    // A dialog whose window never came (a failed build) is still owned here.
    if (m_pWndDialog != NULL) {
        if (m_pWndDialog->GetSafeHwnd() != NULL) m_pWndDialog->DestroyWindow();
        delete m_pWndDialog;
        m_pWndDialog = NULL;
    }
}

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

void CQelPPopupWindow::OnDestroy() {
    if (m_pWndShadow != NULL) {
        if (m_pWndShadow->GetSafeHwnd() != NULL) {
            m_pWndShadow->ShowWindow(SW_HIDE);
            m_pWndShadow->DestroyWindow();  // frees itself
        } else {
            delete m_pWndShadow;
        }
        m_pWndShadow = NULL;
    }
    if (m_pWndDialog != NULL) {
        if (m_pWndDialog->GetSafeHwnd() != NULL) m_pWndDialog->DestroyWindow();
        delete m_pWndDialog;
        m_pWndDialog = NULL;
    }
    CWnd::OnDestroy();
}

void CQelPPopupWindow::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CWnd::OnWindowPosChanged(lpwndpos);
    if (m_pWndShadow == NULL || m_pWndShadow->GetSafeHwnd() == NULL) return;
    if (lpwndpos->flags & SWP_HIDEWINDOW) {
        m_pWndShadow->ShowWindow(SW_HIDE);
        return;
    }
    if (m_nTail != QelPopupTail_None) {
        CRect rectInset;
        POINT points[3];
        GetTailGeometry(rectInset, points, FALSE);
        m_pWndShadow->SetShadowRegion(points, 3);
    }
    m_pWndShadow->Reposition();
    m_bShadowIsShown = TRUE;
}

void CQelPPopupWindow::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    if (m_pWndDialog != NULL && m_pWndDialog->GetSafeHwnd() != NULL) m_pWndDialog->SetFocus();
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
    if (hCtrl != NULL && hCtrl == m_btnOptions.GetSafeHwnd() && m_hMenu != NULL) {
        CRect rect;
        m_btnOptions.GetWindowRect(rect);
        if (m_pWndDialog != NULL) m_pWndDialog->m_bMenuIsActive = TRUE;
        UINT nCmd = 0;
        if (g_pContextMenuManager != NULL) {
            BOOL bSaved = QelMenuShadows;
            QelMenuShadows = FALSE;
            nCmd = g_pContextMenuManager->TrackPopupMenu(m_hMenu, rect.left, rect.bottom, this, FALSE);
            QelMenuShadows = bSaved;
        } else {
            nCmd =
                (UINT)::TrackPopupMenu(m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY, rect.left, rect.bottom, 0, m_hWnd, NULL);
        }
        if (m_pWndDialog != NULL) m_pWndDialog->m_bMenuIsActive = FALSE;
        if (nCmd != 0) {
            CWnd* pTarget = m_pWndOwner != NULL ? m_pWndOwner : m_pWndDialog;
            if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL) pTarget->PostMessage(WM_COMMAND, nCmd, 0);
        }
        StopDragging();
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
        const CRect rectWork = CQelPGlobalUtils::GetWorkAreaAt(ptCursor);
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
        ShowButtons();
        RepositionShadow();
        m_bShown = TRUE;
        if (CanBeTranslucent()) ModifyStyleEx(0, WS_EX_LAYERED);
        if (AutoCloseTime > 0) SetTimer(TimerAutoClose, AutoCloseTime, NULL);
        ShowDialog();
        if (CanBeTranslucent()) {
            SetAlpha(Transparency);
            if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL)
                m_pWndShadow->SetTransparency(Transparency);
        }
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
    if (m_pWndDialog != NULL && m_pWndDialog->GetSafeHwnd() != NULL && m_pWndDialog->IsWindowVisible())
        m_pWndDialog->ShowWindow(SW_HIDE);
    SetTimer(TimerAnimation, AnimationSpeed, NULL);
    // Each window keeps its own step time, so popups animating at once do
    // not change each other's step counts.
    m_LastStepTime = ClockFunction();
}

void CQelPPopupWindow::OnAnimationTick() {
    if (m_bShown) return;
    clock_t now = ClockFunction();
    int n = (int)((float)(now - m_LastStepTime) / (float)std::max(1, AnimationSpeed) + 0.5f);
    const int nType = GetEffectiveAnimationType();
    if (m_bHiding) n = -n;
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
    // The finish tests hold in both directions: a hide whose step came to
    // nothing at full size ends there, the window fully shown, and the
    // auto-close timer starts the hide again later.
    BOOL bFinished = m_bMouseOver;
    if (nType == AnimationUnfold) bFinished = bFinished || m_nCurrWidth >= m_nFullWidth;
    if (nType == AnimationSlide)
        bFinished = bFinished || (m_nCurrWidth >= m_nFullWidth && m_nCurrHeight >= m_nFullHeight);
    if (nType == AnimationFade) bFinished = bFinished || m_nFadePercent > 100;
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
    ShowButtons();
    if (CanBeTranslucent()) {
        BYTE bAlpha = m_bMouseOver ? 255 : Transparency;
        SetAlpha(bAlpha);
        if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL) m_pWndShadow->SetTransparency(bAlpha);
    }
    RepositionShadow();
    ShowDialog();
    m_bShown = TRUE;
    CQelPPopupWndButton* buttons[] = {&m_btnPin, &m_btnClose, &m_btnOptions};
    for (CQelPPopupWndButton* pButton : buttons)
        if (pButton->GetSafeHwnd() != NULL)
            pButton->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (AutoCloseTime > 0) SetTimer(TimerAutoClose, AutoCloseTime, NULL);
}

void CQelPPopupWindow::ShowButtons() {
    CQelPPopupWndButton* buttons[] = {&m_btnPin, &m_btnClose, &m_btnOptions};
    for (CQelPPopupWndButton* pButton : buttons)
        if (pButton->GetSafeHwnd() != NULL) pButton->ShowWindow(SW_SHOWNOACTIVATE);
}

void CQelPPopupWindow::ShowDialog() {
    if (m_pWndDialog == NULL || m_pWndDialog->GetSafeHwnd() == NULL) return;
    m_pWndDialog->SetWindowPos(NULL, 0, 0, 0, 0,
                               SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    m_pWndDialog->ValidateRect(NULL);
}

void CQelPPopupWindow::RepositionShadow() {
    if (m_pWndShadow == NULL || m_pWndShadow->GetSafeHwnd() == NULL) return;
    m_pWndShadow->Reposition();
    m_bShadowIsShown = TRUE;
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
    BOOL bOver = rect.PtInRect(pt) || (m_pWndDialog != NULL && m_pWndDialog->HasActiveInput());
    if (bOver == m_bMouseOver) return;
    m_bMouseOver = bOver;
    if (!CanBeTranslucent()) return;
    BYTE bAlpha = bOver ? 255 : Transparency;
    SetAlpha(bAlpha);
    if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL) {
        if (bOver && !m_bShadowIsShown) RepositionShadow();
        m_pWndShadow->SetTransparency(bAlpha);
    }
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

// ---- Building and showing ---------------------------------------------------

BOOL CQelPPopupWindow::ShowWithParams(CWnd* pWndOwner, const QelPopupWndParams* pParams, HMENU hMenu, CPoint pt,
                                      DWORD dwAppValue) {
    if (pParams == NULL) return FALSE;
    m_hMenu = hMenu;
    m_pWndOwner = pWndOwner;
    delete m_pWndDialog;
    m_pWndDialog = new CQelPPopupDlg;
    m_pWndDialog->m_bMadeFromParams = TRUE;
    m_pWndDialog->m_dwAppValue = dwAppValue;
    return BuildWindow(pt, pParams);
}

BOOL CQelPPopupWindow::ShowWithDialog(CWnd* pWndOwner, UINT uiDlgResID, HMENU hMenu, CPoint pt,
                                      CRuntimeClass* pRTIDlgBar, DWORD dwAppValue) {
    m_hMenu = hMenu;
    m_pWndOwner = pWndOwner;
    m_uiDlgResID = uiDlgResID;
    if (pRTIDlgBar == NULL) pRTIDlgBar = RUNTIME_CLASS(CQelPPopupDlg);
    // Only a content dialog class can be made here.
    if (!pRTIDlgBar->IsDerivedFrom(RUNTIME_CLASS(CQelPPopupDlg))) return FALSE;
    CObject* pObject = pRTIDlgBar->CreateObject();
    if (pObject == NULL) return FALSE;
    delete m_pWndDialog;
    m_pWndDialog = static_cast<CQelPPopupDlg*>(pObject);
    m_pWndDialog->m_dwAppValue = dwAppValue;
    return BuildWindow(pt, NULL);
}

CSize CQelPPopupWindow::MeasureDialogTemplate() {
    if (m_uiDlgResID == 0) return CSize(0, 0);
    LPCWSTR lpszName = MAKEINTRESOURCEW(m_uiDlgResID);
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResourceW(hInst, lpszName, RT_DIALOG);
    if (hRsrc == NULL) {
        hInst = ::GetModuleHandleW(NULL);
        hRsrc = ::FindResourceW(hInst, lpszName, RT_DIALOG);
    }
    if (hRsrc == NULL) return CSize(0, 0);
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const BYTE* p = hGlobal != NULL ? (const BYTE*)::LockResource(hGlobal) : NULL;
    DWORD dwSize = ::SizeofResource(hInst, hRsrc);
    if (p == NULL || dwSize < 18) return CSize(0, 0);
    // The extended layout starts with version 1 and signature 0xFFFF.
    const WORD* pw = (const WORD*)p;
    BOOL bEx = pw[0] == 1 && pw[1] == 0xFFFF;
    if (bEx && dwSize < 26) return CSize(0, 0);
    const short* pSize = (const short*)(p + (bEx ? 22 : 14));
    CRect rect(0, 0, pSize[0], pSize[1]);
    if (m_pWndDialog != NULL && m_pWndDialog->GetSafeHwnd() != NULL) {
        m_pWndDialog->MapDialogRect(rect);
    } else {
        LONG units = ::GetDialogBaseUnits();
        rect.right = ::MulDiv(rect.right, LOWORD(units), 4);
        rect.bottom = ::MulDiv(rect.bottom, HIWORD(units), 8);
    }
    return rect.Size();
}

BOOL CQelPPopupWindow::BuildWindow(CPoint ptPos, const QelPopupWndParams* pParams) {
    if (m_pWndDialog == NULL) return FALSE;
    m_ptLastPos = ptPos;
    m_bCreating = TRUE;
    ClampTailSize();
    const int h = GetCaptionHeight();
    const int c = h + (IsTopTail() ? m_nTailSize : 0);

    HWND hwndFocus = ::GetFocus();
    HWND hwndForeground = ::GetForegroundWindow();

    CString strClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, strClass, L"", WS_POPUP, CRect(0, 0, 0, 0), NULL, 0)) {
        m_bCreating = FALSE;
        return FALSE;
    }

    // A failure from here on leaves no window: the caller keeps the object.
    auto fail = [this]() {
        m_bCreating = FALSE;
        m_bAutoDelete = FALSE;
        DestroyWindow();
        return FALSE;
    };

    m_pWndDialog->m_pWndParent = this;
    m_pWndDialog->m_bDontSetFocus = TRUE;
    CSize sizeContent;
    if (m_uiDlgResID != 0) {
        if (!m_pWndDialog->Create(m_uiDlgResID, this) || m_pWndDialog->IsEmpty()) return fail();
        sizeContent = MeasureDialogTemplate();
    } else {
        if (!m_pWndDialog->CreateFromParams(pParams, this)) return fail();
        sizeContent = m_pWndDialog->GetOptimalSize();
    }
    CSize sizeExtra = m_pWndDialog->GetExtraSize();
    sizeContent += sizeExtra;
    m_pWndDialog->m_bDontSetFocus = FALSE;
    int w = sizeContent.cx, hgt = sizeContent.cy;

    // Caption buttons.
    const int m = (!SmallCaption && LargeCaption) ? 2 : 1;
    CSize sizeGlyph = CQelPMenuImages::Size();
    CSize sizeButton = g_QelGlobalUtils.ScaleSizeByDPI(6, 6) + CSize(m * sizeGlyph.cx, m * sizeGlyph.cy);
    const int bw = sizeButton.cx, bh = sizeButton.cy;
    const BOOL bClose = HasCloseButton;
    const BOOL bPin = HasPinButton && AutoCloseTime > 0;
    const BOOL bOptions = m_hMenu != NULL;
    const int t = bw * ((bClose ? 1 : 0) + (bPin ? 1 : 0) + (bOptions ? 1 : 0));
    const BOOL bInCaption = bh + 2 <= h;
    if (t > 0) {
        if (bInCaption)
            w = std::max(w, m_nBtnMarginHorz + 3 * t);
        else
            w += m_nBtnMarginHorz + t;
    }

    // Work area.
    CRect rectWork;
    BOOL bWork = FALSE;
    if (ptPos == CPoint(-2, -2) && m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) {
        MONITORINFO mi = {sizeof(mi)};
        HMONITOR hMonitor = ::MonitorFromWindow(m_pWndOwner->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST);
        if (hMonitor != NULL && ::GetMonitorInfoW(hMonitor, &mi)) {
            rectWork = mi.rcWork;
            bWork = TRUE;
        }
    } else if (ptPos == CPoint(-1, -1)) {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
        bWork = TRUE;
    }
    if (!bWork) rectWork = CQelPGlobalUtils::GetWorkAreaAt(ptPos);

    // Sizes.
    const int cw = std::min(w, rectWork.Width() - 2);
    const int ch = std::min(hgt, rectWork.Height() - c - 2);
    m_nFullWidth = cw + 2;
    m_nFullHeight = ch + 2 + c;
    if (m_nTail == QelPopupTail_Left || m_nTail == QelPopupTail_Right) m_nFullWidth += m_nTailSize;
    if (IsBottomTail()) m_nFullHeight += m_nTailSize;
    // A left tail moves the body right; buttons in the caption follow it,
    // buttons on the content dialog stand in the dialog's own coordinates.
    const int nShift = (m_nTail == QelPopupTail_Left && bInCaption) ? m_nTailSize : 0;

    // Buttons: Close, Pin, Options from the right edge leftwards.
    CRect rectButton;
    CWnd* pButtonParent;
    if (bInCaption) {
        int cc = c + (IsTopTail() ? m_nTailSize : 0);
        rectButton.top = (cc - bh) / 2 + 1;
        pButtonParent = this;
    } else {
        rectButton.top = m_nBtnMarginVert;
        pButtonParent = m_pWndDialog;
    }
    rectButton.right = cw + nShift - m_nBtnMarginHorz;
    rectButton.left = rectButton.right - bw;
    rectButton.bottom = rectButton.top + bh;

    COLORREF clrGlyph = GetTextColor(m_pWndDialog, bInCaption, TRUE);
    m_nGlyphColor = clrGlyph == QelNoColor ? 0 : CQelPMenuImages::GetStateByColor(clrGlyph, FALSE);

    struct {
        BOOL bMake;
        CQelPPopupWndButton* pButton;
        LPCWSTR lpszText;
        int nGlyph;
    } buttons[] = {{bClose, &m_btnClose, L"Close", GlyphClose},
                   {bPin, &m_btnPin, L"Pin", GlyphPin},
                   {bOptions, &m_btnOptions, L"Options", GlyphOptions}};
    for (auto& b : buttons) {
        if (!b.bMake) continue;
        b.pButton->m_pWndPopup = this;
        b.pButton->Create(b.lpszText, WS_CHILD | WS_VISIBLE, rectButton, pButtonParent, (UINT)-1);
        b.pButton->SetMenuGlyph(b.nGlyph, m_nGlyphColor, -1, -1);
        b.pButton->m_bDrawFocus = FALSE;
        b.pButton->m_nFlatStyle = 1;
        b.pButton->SetShowText(FALSE, FALSE);
        b.pButton->m_bIsCaptionButton = bInCaption;
        b.pButton->m_bIsCloseButton = b.pButton == &m_btnClose;
        b.pButton->m_bIsPinButton = b.pButton == &m_btnPin;
        rectButton.OffsetRect(-(bw + 1), 0);
    }

    // Position.
    int x, y;
    if (ptPos == CPoint(-1, -1)) {
        x = rectWork.right - m_nFullWidth;
        y = rectWork.bottom - m_nFullHeight;
    } else if (ptPos == CPoint(-2, -2)) {
        CRect r = rectWork;
        if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) m_pWndOwner->GetWindowRect(r);
        x = r.left + std::max(0, (r.Width() - m_nFullWidth) / 2);
        y = r.top + std::max(0, (r.Height() - m_nFullHeight) / 2);
        if (x + m_nFullWidth > rectWork.right) x = rectWork.right - m_nFullWidth;
        if (y + m_nFullHeight > rectWork.bottom) y = rectWork.bottom - m_nFullHeight;
    } else {
        CPoint pt = ptPos;
        AdjustPositionForTail(pt, m_nTailOffset);
        x = pt.x;
        y = pt.y;
        if (x < rectWork.left)
            x = rectWork.left;
        else if (x + m_nFullWidth > rectWork.right)
            x = rectWork.right - m_nFullWidth;
        if (y < rectWork.top)
            y = rectWork.top;
        else if (y + m_nFullHeight > rectWork.bottom)
            y = rectWork.bottom - m_nFullHeight;
    }

    const int nInset = ApplyWindowRegion();

    BOOL bRemovedRTL = FALSE;
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL && (m_pWndOwner->GetExStyle() & WS_EX_LAYOUTRTL)) {
        ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
        bRemovedRTL = TRUE;
    }

    CPoint ptFinal(x, y);
    OnBeforeShow(ptFinal);
    x = ptFinal.x;
    y = ptFinal.y;

    if (CornerRadius > 0 && (!bRemovedRTL || sizeExtra == CSize(0, 0))) SetDialogRegion(cw, ch);

    ::SetWindowPos(m_hWnd, HWND_TOP, x, y, m_nFullWidth, m_nFullHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);

    if (HasShadow && g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL) {
        const int v = CornerRadius > 0 ? CornerRadius : 5;
        CRect rectInset;
        POINT points[3];
        GetTailGeometry(rectInset, points, FALSE);
        m_pWndShadow = new CQelPShadowWnd(this, 5, v, CSize(v, v), &rectInset);
        if (m_nTail != QelPopupTail_None) m_pWndShadow->SetShadowRegion(points, 3);
        if (!m_pWndShadow->Create()) {
            delete m_pWndShadow;
            m_pWndShadow = NULL;
        }
    }

    // The window object deletes itself with its window from now on.
    m_bAutoDelete = TRUE;
    Animate(TRUE);

    m_pWndDialog->SetWindowPos(NULL, nInset + 1, c + 1, cw, ch, SWP_NOZORDER | SWP_NOACTIVATE);
    SetTimer(TimerMouseWatch, 100, NULL);

    if (hwndForeground != NULL && ::IsWindow(hwndForeground)) ::SetForegroundWindow(hwndForeground);
    if (hwndFocus != NULL && ::IsWindow(hwndFocus)) ::SetFocus(hwndFocus);

    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL)
        ::SetWindowPos(pMenu->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);

    if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL && GetEffectiveAnimationType() == AnimationNone)
        RepositionShadow();

    m_bCreating = FALSE;
    return TRUE;
}

void CQelPPopupWindow::SetDialogRegion(int cw, int ch) {
    if (m_pWndDialog == NULL || m_pWndDialog->GetSafeHwnd() == NULL) return;
    const int r = CornerRadius;
    HRGN hRgn = ::CreateRoundRectRgn(0, 0, cw + 1, ch + 1, r - 1, r - 1);
    HRGN hTop = ::CreateRectRgn(0, 0, cw + 1, ch - r);
    ::CombineRgn(hRgn, hRgn, hTop, RGN_OR);
    ::DeleteObject(hTop);
    if (!::SetWindowRgn(m_pWndDialog->GetSafeHwnd(), hRgn, FALSE)) ::DeleteObject(hRgn);
}

BOOL CQelPPopupWindow::UpdateText(const CString& strText, CPoint pt) {
    if (m_pWndDialog == NULL || m_pWndDialog->GetSafeHwnd() == NULL || !m_pWndDialog->m_bMadeFromParams) return FALSE;
    CSize size = m_pWndDialog->UpdateText(strText);
    if (size.cx == 0 && size.cy == 0) return FALSE;
    const int cw = size.cx, ch = size.cy, h = GetCaptionHeight();
    m_nFullWidth = cw + 2;
    m_nFullHeight = ch + h + 2;
    if (m_nTail == QelPopupTail_Left || m_nTail == QelPopupTail_Right)
        m_nFullWidth += m_nTailSize;
    else if (m_nTail != QelPopupTail_None)
        m_nFullHeight += m_nTailSize;
    AdjustPositionForTail(pt, m_nTailOffset);
    const int nInset = ApplyWindowRegion();
    if (CornerRadius > 0) SetDialogRegion(cw, ch);
    ::SetWindowPos(m_hWnd, HWND_TOP, pt.x, pt.y, m_nFullWidth, m_nFullHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_pWndDialog->SetWindowPos(NULL, nInset + 1, h + 1 + (IsTopTail() ? m_nTailSize : 0), cw, ch,
                               SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL) {
        if (m_nTail != QelPopupTail_None) {
            CRect rectInset;
            POINT points[3];
            GetTailGeometry(rectInset, points, FALSE);
            m_pWndShadow->SetShadowRegion(points, 3);
        }
        RepositionShadow();
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return TRUE;
}

// ---- Painting ---------------------------------------------------------------

namespace {
// Custom colours are in force only without a high-contrast scheme.
BOOL UsesCustomColors(const CQelPPopupWindow* pPopup) {
    return pPopup->HasCustomColors() && !g_QelGlobalData.IsHighContrastScheme();
}
}  // namespace

COLORREF CQelPPopupWindow::GetTextColor(CQelPPopupDlg*, BOOL bCaption, BOOL bActive) {
    if (bCaption) {
        if (m_Colors.clrFill == QelNoColor || g_QelGlobalData.IsHighContrastScheme())
            return CQelPVisualManager::GetInstance()->GetPopupWindowCaptionTextColor(this, bActive);
        return m_Colors.clrText;
    }
    if (m_Colors.clrText != QelNoColor) return m_Colors.clrText;
    return CQelPVisualManager::GetInstance()->GetPopupWindowTextColor(this);
}

COLORREF CQelPPopupWindow::GetLinkColor(CQelPPopupDlg*, BOOL bHover) {
    COLORREF clr = bHover ? m_Colors.clrHoverLink : m_Colors.clrLink;
    if (clr == QelNoColor || g_QelGlobalData.IsHighContrastScheme())
        return CQelPVisualManager::GetInstance()->GetPopupWindowLinkTextColor(this, bHover);
    return clr;
}

BOOL CQelPPopupWindow::OnFillDialog(CDC* pDC, CQelPPopupDlg*, CRect rect) {
    if (!UsesCustomColors(this)) return FALSE;
    pDC->FillSolidRect(rect, m_Colors.clrFill);
    return TRUE;
}

BOOL CQelPPopupWindow::OnFillButton(CDC* pDC, CQelPPopupWndButton* pButton, CRect rect) {
    if (!UsesCustomColors(this)) return FALSE;
    BOOL bPressed = pButton != NULL && pButton->IsPushed() && pButton->IsHighlighted();
    pDC->FillSolidRect(rect, bPressed ? m_Colors.clrPressedButton : m_Colors.clrFill);
    return TRUE;
}

BOOL CQelPPopupWindow::OnDrawButtonBorder(CDC* pDC, CQelPPopupWndButton* pButton, CRect rect, UINT) {
    if (!UsesCustomColors(this)) return FALSE;
    COLORREF clr = pButton != NULL && pButton->IsHighlighted() ? m_Colors.clrBorder : m_Colors.clrFill;
    pDC->Draw3dRect(rect, clr, clr);
    return TRUE;
}

void CQelPPopupWindow::OnPaint() {
    CPaintDC dc(this);
    if (m_bShown)
        OnDraw(&dc);
    else
        DrawAnimationFrame(&dc);
}

LRESULT CQelPPopupWindow::OnPrintClient(CDC* pDC, UINT nFlags) {
    if (nFlags & PRF_CLIENT) OnDraw(pDC);
    return 0;
}

void CQelPPopupWindow::OnDraw(CDC* pDC) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bCustom = UsesCustomColors(this);
    CRect R;
    GetClientRect(R);
    const int t = m_nTailSize;
    const int k = m_bShown ? m_nTail : QelPopupTail_None;
    const int r = CornerRadius;
    const int nCaption = GetCaptionHeight();
    auto fill = [&](const CRect& rect) {
        if (bCustom)
            pDC->FillSolidRect(rect, m_Colors.clrFill);
        else
            pVM->OnFillPopupWindowBackground(pDC, rect);
    };

    // 1. The strip under rounded bottom corners.
    if (r > 0) {
        CRect strip = R;
        strip.top = R.bottom - r - 1;
        fill(strip);
    }

    // 2. The band beside or above a side or bottom tail.
    CRect B = R;
    if (m_nTail == QelPopupTail_Left) {
        B.left = R.left - t;
        B.OffsetRect(0, nCaption);
    } else if (m_nTail == QelPopupTail_Right) {
        B.right = R.right + t;
        B.OffsetRect(0, nCaption);
    } else if (IsBottomTail()) {
        B.top = R.top - nCaption - t;
    }
    if (B != R) fill(B);

    // 3. Caption.
    CRect C;
    GetCaptionRect(C);
    COLORREF T = m_Colors.clrText == QelNoColor ? RGB(0, 0, 0) : m_Colors.clrText;
    if (m_Colors.clrFill == QelNoColor || g_QelGlobalData.IsHighContrastScheme()) {
        T = pVM->OnFillPopupWindowCaption(pDC, C, this);
    } else {
        CRect rectFill = C;
        if (IsTopTail()) rectFill.top -= t;
        pDC->FillSolidRect(rectFill, m_Colors.clrFill);
        if (SmallCaption && CaptionGripper) {
            const int s = C.Height();
            const int m = (C.left + C.right) / 2;
            CQelPDrawManager dm(*pDC);
            for (int x = m - 3 * s; x <= m + 3 * s; x += s) {
                CRect rectDot(x, C.top, x + s, C.bottom);
                rectDot.DeflateRect(2, 2);
                dm.DrawEllipse(rectDot, T, QelNoColor);
            }
        }
    }

    // 4. Border rectangle and the gap where the tail joins it.
    CRect D = R;
    const int mid = (R.top + R.bottom) / 2, cen = (R.left + R.right) / 2;
    CRect gap(0, 0, 0, 0);
    switch (m_nTail) {
    case QelPopupTail_Left:
        D.left = R.left + t;
        gap.SetRect(D.left, mid - t, D.left + 2, mid + t);
        break;
    case QelPopupTail_Right:
        D.right = R.right - t;
        gap.SetRect(D.right - 2, mid - t, D.right, mid + t);
        break;
    case QelPopupTail_TopLeft:
        D.top = R.top + t;
        gap.SetRect(R.left + t, D.top, R.left + 2 * t, D.top + 2);
        break;
    case QelPopupTail_TopCenter:
        D.top = R.top + t;
        gap.SetRect(cen - t, D.top, cen + t, D.top + 2);
        break;
    case QelPopupTail_TopRight:
        D.top = R.top + t;
        gap.SetRect(R.right - 2 * t, D.top, R.right - t, D.top + 2);
        break;
    case QelPopupTail_BottomLeft:
        D.bottom = R.bottom - t;
        gap.SetRect(t, D.bottom - 2, 2 * t, D.bottom);
        break;
    case QelPopupTail_BottomCenter:
        D.bottom = R.bottom - t;
        gap.SetRect(cen - t, D.bottom - 2, cen + t, D.bottom);
        break;
    case QelPopupTail_BottomRight:
        D.bottom = R.bottom - t;
        gap.SetRect(R.right - 2 * t, D.bottom - 2, R.right - t, D.bottom);
        break;
    default: break;
    }
    if (m_nTail != QelPopupTail_None) pDC->ExcludeClipRect(gap);

    // 5. Border.
    if (m_Colors.clrBorder != QelNoColor && !g_QelGlobalData.IsHighContrastScheme()) {
        if (r < 1) {
            pDC->Draw3dRect(D, m_Colors.clrBorder, m_Colors.clrBorder);
        } else {
            CPen pen(PS_SOLID, 1, m_Colors.clrBorder);
            CPen* pOldPen = pDC->SelectObject(&pen);
            CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
            pDC->RoundRect(D, CPoint(r + 1, r + 1));
            pDC->SelectObject(pOldPen);
            pDC->SelectObject(pOldBrush);
        }
    } else if (r < 1) {
        pVM->OnDrawPopupWindowBorder(pDC, D);
    } else {
        pVM->OnDrawPopupWindowCaption(pDC, D, this, r);
    }

    // 6. Tail outline.
    if (k != QelPopupTail_None) {
        pDC->SelectClipRgn(NULL);
        COLORREF clrLine = m_Colors.clrBorder;
        if (clrLine == QelNoColor || g_QelGlobalData.IsHighContrastScheme()) clrLine = pVM->GetPopupWindowBorderColor();
        CRect rectInset;
        POINT points[3];
        GetTailGeometry(rectInset, points, TRUE);
        QelScopedPen pen(pDC, clrLine, 1, PS_SOLID);
        pDC->Polyline(points, 3);
    }

    // 7. A full caption: icon and title.
    if (!SmallCaption) {
        const int g = g_QelGlobalUtils.ScaleByDPI(4);
        CRect X = C;
        X.left = C.left + C.Height() / 4;
        CQelPPopupWndButton* order[] = {&m_btnOptions, &m_btnPin, &m_btnClose};
        for (CQelPPopupWndButton* pButton : order) {
            if (pButton->GetSafeHwnd() == NULL) continue;
            CRect rectButton;
            pButton->GetWindowRect(rectButton);
            ScreenToClient(rectButton);
            X.right = rectButton.left - g;
            break;
        }
        HICON hIcon = (HICON)SendMessage(WM_GETICON, ICON_SMALL);
        if (hIcon != NULL) {
            const int q = g_QelGlobalUtils.ScaleByDPI(LargeCaption ? 2 * g : g);
            const int y = C.top + std::max(0, (int)((nCaption - g_QelGlobalData.cySmIcon) * 0.5 + 0.5));
            const int x = C.left + q;
            ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, g_QelGlobalData.cxSmIcon, g_QelGlobalData.cySmIcon, 0, NULL,
                         DI_NORMAL);
            X.left = x + g_QelGlobalData.cxSmIcon + q;
        }
        CString strTitle;
        GetWindowText(strTitle);
        if (!strTitle.IsEmpty()) {
            COLORREF clrOld = pDC->SetTextColor(T);
            int nOldMode = pDC->SetBkMode(TRANSPARENT);
            CFont* pOldFont =
                pDC->SelectObject(LargeCaption ? &g_QelGlobalData.fontLarge : &g_QelGlobalData.fontRegular);
            pDC->DrawText(strTitle, X, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
            pDC->SelectObject(pOldFont);
            pDC->SetBkMode(nOldMode);
            pDC->SetTextColor(clrOld);
        }
    }
}

void CQelPPopupWindow::DrawAnimationFrame(CDC* pPaintDC) {
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pPaintDC)) return;
    CRect R;
    GetClientRect(R);
    const int W = m_nFullWidth, H = m_nFullHeight;
    if (W <= 0 || H <= 0) return;
    const int nType = GetEffectiveAnimationType();
    const BOOL bFade = nType == AnimationFade;

    if (m_bmpScreenDst.GetSafeHandle() == NULL) {
        // The memory DC's own bitmap, put back once the images are made.
        HGDIOBJ hOriginal = NULL;
        if (bFade || g_QelGlobalData.nBitsPerPixel > 8) {
            BITMAPINFO bi = {};
            bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            bi.bmiHeader.biWidth = W;
            bi.bmiHeader.biHeight = H;
            bi.bmiHeader.biPlanes = 1;
            bi.bmiHeader.biBitCount = 32;
            bi.bmiHeader.biCompression = BI_RGB;
            void* pBits[3] = {NULL, NULL, NULL};
            HBITMAP hBitmaps[3];
            for (int i = 0; i < 3; i++)
                hBitmaps[i] = ::CreateDIBSection(pPaintDC->GetSafeHdc(), &bi, DIB_RGB_COLORS, &pBits[i], NULL, 0);
            if (hBitmaps[0] == NULL || hBitmaps[1] == NULL || hBitmaps[2] == NULL || pBits[0] == NULL ||
                pBits[1] == NULL || pBits[2] == NULL) {
                for (HBITMAP hBitmap : hBitmaps)
                    if (hBitmap != NULL) ::DeleteObject(hBitmap);
                return;
            }
            m_bmpScreenSrc.Attach(hBitmaps[0]);
            m_bmpScreenDst.Attach(hBitmaps[1]);
            m_bmpScreenTmp.Attach(hBitmaps[2]);
            m_cScreenSrc = (COLORREF*)pBits[0];
            m_cScreenDst = (COLORREF*)pBits[1];
            m_cScreenTmp = (COLORREF*)pBits[2];
            // What the screen shows under the not yet painted window.
            hOriginal = ::SelectObject(dcMem.GetSafeHdc(), m_bmpScreenSrc.GetSafeHandle());
            dcMem.BitBlt(0, 0, W, H, pPaintDC, R.left, R.top, SRCCOPY);
            ::GdiFlush();
            memcpy(m_cScreenDst, m_cScreenSrc, (size_t)W * H * 4);
            dcMem.SelectObject(&m_bmpScreenDst);
        } else {
            if (!m_bmpScreenDst.CreateCompatibleBitmap(pPaintDC, W, H)) return;
            hOriginal = ::SelectObject(dcMem.GetSafeHdc(), m_bmpScreenDst.GetSafeHandle());
        }
        if (g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL && g_QelGlobalData.nBitsPerPixel > 8 &&
            Transparency != 255)
            SetAlpha(Transparency);

        // The window's own image, its visible caption buttons with it, then
        // the hidden content dialog at its place.
        SendMessage(WM_PRINT, (WPARAM)dcMem.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        CQelPPopupWndButton* buttons[] = {&m_btnPin, &m_btnClose, &m_btnOptions};
        for (CQelPPopupWndButton* pButton : buttons)
            if (pButton->GetSafeHwnd() != NULL) pButton->ShowWindow(SW_HIDE);
        if (m_pWndDialog != NULL && m_pWndDialog->GetSafeHwnd() != NULL) {
            CRect rectDlg;
            m_pWndDialog->GetWindowRect(rectDlg);
            ScreenToClient(rectDlg);
            CPoint ptOld = dcMem.SetViewportOrg(rectDlg.TopLeft());
            m_pWndDialog->SendMessage(WM_PRINT, (WPARAM)dcMem.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
            dcMem.SetViewportOrg(ptOld);
        }
        ::GdiFlush();
        if (hOriginal != NULL) ::SelectObject(dcMem.GetSafeHdc(), hOriginal);
    }

    CBitmap* pOldBitmap = NULL;
    if (nType == AnimationUnfold || nType == AnimationSlide) {
        pOldBitmap = dcMem.SelectObject(&m_bmpScreenDst);
        const int x = m_bAnchorLeft ? R.left : R.right - m_nCurrWidth;
        const int y = m_bAnchorTop ? R.top : R.bottom - m_nCurrHeight;
        pPaintDC->BitBlt(x, y, m_nCurrWidth, m_nCurrHeight, &dcMem, 0, 0, SRCCOPY);
    } else if (bFade && m_cScreenTmp != NULL) {
        pOldBitmap = dcMem.SelectObject(&m_bmpScreenTmp);
        const int nPercent = 100 - m_nFadePercent;
        const size_t n = (size_t)W * H;
        for (size_t i = 0; i < n; i++)
            m_cScreenTmp[i] = CQelPDrawManager::MixColors(m_cScreenSrc[i], m_cScreenDst[i], nPercent);
        pPaintDC->BitBlt(R.left, R.top, W, H, &dcMem, 0, 0, SRCCOPY);
    }
    if (pOldBitmap != NULL) dcMem.SelectObject(pOldBitmap);
}
