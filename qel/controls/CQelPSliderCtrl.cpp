// The library's slider (see the header).
#include <algorithm>

#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPRibbonSlider.h"
#include "CQelPSliderCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPSliderCtrl, CSliderCtrl)

namespace {
// Posted to itself: recompute the frame once the window stands.
const UINT kSliderRecalcFrameMessage = 0x7E9;
const UINT_PTR kSliderAutoRepeatTimer = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CQelPSliderCtrl, CSliderCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPSliderCtrl::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CQelPSliderCtrl::OnPrint)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_WM_TIMER()
    ON_MESSAGE(TBM_SETTICFREQ, &CQelPSliderCtrl::OnSetTicFreq)
    ON_MESSAGE(kSliderRecalcFrameMessage, &CQelPSliderCtrl::OnRecalcFrame)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPSliderCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPSliderCtrl::OnSetControlAero)
END_MESSAGE_MAP()

CQelPSliderCtrl::CQelPSliderCtrl()
    : m_bOnGlass(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_bDrawFocus(TRUE),
      m_bIsThumbHighligted(FALSE),
      m_bIsThumPressed(FALSE),
      m_bTracked(FALSE),
      m_nTicFreq(1),
      m_bZoomButtons(FALSE),
      m_rectZoomPlus(0, 0, 0, 0),
      m_rectZoomMinus(0, 0, 0, 0),
      m_nZoomStep(0),
      m_nZoomButtonSize(g_QelGlobalUtils.ScaleByDPI(20)),
      m_nAutoRepeat(200),
      m_bAutoRepeated(FALSE),
      m_nZoomButtonPressed(-1),
      m_nZoomButtonHighlighted(-1),
      m_nZoomButtonClicked(-1),
      m_bFrameChangePending(FALSE),
      m_clrSelection(QelNoColor) {}

CQelPSliderCtrl::~CQelPSliderCtrl() {}

// ---- Geometry --------------------------------------------------------------------------

CRect CQelPSliderCtrl::GetChannel() const {
    CRect rect;
    GetChannelRect(rect);
    if (GetStyle() & TBS_VERT) rect = CRect(rect.top, rect.left, rect.bottom, rect.right);
    return rect;
}

CRect CQelPSliderCtrl::GetSelectionRect() const {
    CRect rectSel(0, 0, 0, 0);
    if (GetSafeHwnd() == NULL || (GetStyle() & TBS_ENABLESELRANGE) == 0) return rectSel;
    int nMin = 0, nMax = 0;
    GetRange(nMin, nMax);
    if (nMin >= nMax) return rectSel;
    int nSelStart = 0, nSelEnd = 0;
    GetSelection(nSelStart, nSelEnd);
    nSelStart = std::min(std::max(nSelStart, nMin), nMax);
    nSelEnd = std::min(std::max(nSelEnd, nMin), nMax);
    if (nSelStart >= nSelEnd) return rectSel;

    const BOOL bVert = (GetStyle() & TBS_VERT) != 0;
    const CRect rectChannel = GetChannel();
    CRect rectThumb(0, 0, 0, 0);
    if ((GetStyle() & TBS_NOTHUMB) == 0) GetThumbRect(rectThumb);
    const int t = bVert ? rectThumb.Height() : rectThumb.Width();
    const int nChannelStart = bVert ? rectChannel.top : rectChannel.left;
    const int nChannelEnd = bVert ? rectChannel.bottom : rectChannel.right;
    const double dblScale = (double)(nChannelEnd - t / 2 - nChannelStart) / (nMax - nMin);

    // The channel less one pixel across the slider, cut to the selection.
    rectSel = rectChannel;
    if (bVert)
        rectSel.DeflateRect(1, 0);
    else
        rectSel.DeflateRect(0, 1);
    LONG& nStartEdge = bVert ? rectSel.top : rectSel.left;
    LONG& nEndEdge = bVert ? rectSel.bottom : rectSel.right;
    nStartEdge += (int)((nSelStart - nMin) * dblScale + 0.5 + t / 2);
    nEndEdge = (int)((nSelEnd - nMin) * dblScale + 0.5) + nChannelStart;

    // The edges snap to the ticks around them.
    const int n = GetNumTics();
    BOOL bStartSettled = FALSE;
    int nPrevTick = -1;
    for (int i = 0; i < n; i++) {
        const int p = (int)::SendMessage(m_hWnd, TBM_GETTICPOS, i, 0);
        if (p < 0) continue;
        if (!bStartSettled) {
            if (p == nStartEdge) {
                bStartSettled = TRUE;
            } else if (p > nStartEdge) {
                if (nPrevTick >= 0) nStartEdge = nPrevTick + 1;
                bStartSettled = TRUE;
            }
        }
        if (p > nEndEdge) {
            nEndEdge = p;
            break;
        }
        nPrevTick = p;
    }
    return rectSel;
}

int CQelPSliderCtrl::HitTestZoomButton(CPoint point) const {
    if (m_rectZoomMinus.PtInRect(point)) return 0;
    if (m_rectZoomPlus.PtInRect(point)) return 1;
    return -1;
}

// ---- Client painting ---------------------------------------------------------------------

void CQelPSliderCtrl::OnDraw(CDC* pDCPaint) {
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    if (!CQelPVisualManager::GetInstance()->OnFillReBarChildBackground(this, pDC, NULL))
        g_QelGlobalData.PaintParentBackground(this, pDC);

    const DWORD dwStyle = GetStyle();
    const BOOL bVert = (dwStyle & TBS_VERT) != 0;
    const BOOL bLeftTop = (dwStyle & 0xC) != 0;
    const BOOL bRightBottom = (dwStyle & 0xC) != TBS_TOP;
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    const CRect rectChannel = GetChannel();

    CQelPDrawOnGlass glass(m_bOnGlass);
    OnDrawChannel(pDC, bVert, rectChannel, m_bOnGlass);

    CRect rectThumb;
    GetThumbRect(rectThumb);
    const int e = bVert ? rectThumb.Height() : rectThumb.Width();
    const int d = TickLength(e);

    // Ticks.
    const int n = GetNumTics();
    // TBM_GETTICPOS takes the index of an inner tick, also for automatic
    // ticks (a value along the range would miss every tick but the first
    // once the frequency is above 1).
    for (int i = 0; i < n; i++) {
        int p = (int)SendMessage(TBM_GETTICPOS, i);
        if (p < 0) {
            // The two end ticks have no position of their own.
            if (i == n - 2)
                p = (bVert ? rectChannel.top : rectChannel.left) + e / 2;
            else if (i == n - 1)
                p = (bVert ? rectChannel.bottom : rectChannel.right) - e / 2 - 1;
            if (p < 0) continue;
        }
        CRect rectFirst, rectSecond;
        if (bVert) {
            rectFirst = CRect(rectThumb.left - 1 - d, p, rectThumb.left - 1, p + 1);
            rectSecond = CRect(rectThumb.right + 1, p, rectThumb.right + 1 + d, p + 1);
        } else {
            rectFirst = CRect(p, rectThumb.top - 1 - d, p + 1, rectThumb.top - 1);
            rectSecond = CRect(p, rectThumb.bottom + 1, p + 1, rectThumb.bottom + 1 + d);
        }
        if (bLeftTop && !rectFirst.IsRectEmpty())
            CQelPVisualManager::GetInstance()->OnDrawSliderTic(pDC, this, rectFirst, bVert, TRUE, m_bOnGlass);
        if (bRightBottom && !rectSecond.IsRectEmpty())
            CQelPVisualManager::GetInstance()->OnDrawSliderTic(pDC, this, rectSecond, bVert, FALSE, m_bOnGlass);
    }

    // Selection marks.
    CRect rectSel = GetSelectionRect();
    if (!rectSel.IsRectEmpty() && n >= 2) {
        for (int j = 0; j < 2; j++) {
            int g = bVert ? (j == 0 ? rectSel.top : rectSel.bottom) : (j == 0 ? rectSel.left : rectSel.right);
            CRect rectFirst, rectSecond;
            if (bVert) {
                rectFirst = CRect(rectThumb.left - 1 - d, g, rectThumb.left - 1, g + 1);
                rectSecond = CRect(rectThumb.right + 1, g, rectThumb.right + 1 + d, g + 1);
            } else {
                rectFirst = CRect(g - d / 2 - 2, rectThumb.top - 1 - d, g + d / 2 - 1, rectThumb.top - 1);
                rectSecond = CRect(g - d / 2 - 2, rectThumb.bottom + 1, g + d / 2 - 1, rectThumb.bottom + 1 + d);
            }
            if (j == 1) {
                rectFirst.OffsetRect(bVert ? 0 : d, bVert ? d : 0);
                rectSecond.OffsetRect(bVert ? 0 : d, bVert ? d : 0);
            }
            if (!rectFirst.IsRectEmpty())
                CQelPVisualManager::GetInstance()->OnDrawSliderSelectionMark(pDC, this, rectFirst, j == 0, bVert, TRUE,
                                                                             m_bOnGlass);
            if (!rectSecond.IsRectEmpty())
                CQelPVisualManager::GetInstance()->OnDrawSliderSelectionMark(pDC, this, rectSecond, j == 0, bVert,
                                                                             FALSE, m_bOnGlass);
        }
    }

    if ((dwStyle & TBS_NOTHUMB) == 0)
        OnDrawThumb(pDC, rectThumb, m_bIsThumbHighligted || bFocused, m_bIsThumPressed, !IsWindowEnabled(), bVert,
                    bLeftTop, bRightBottom, m_bOnGlass);

    if (bFocused && m_bDrawFocus) {
        CRect rectClient;
        GetClientRect(rectClient);
        if (m_bOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawFocusRect(rectClient, RGB(127, 127, 127));
        } else {
            pDC->DrawFocusRect(rectClient);
        }
    }
}

void CQelPSliderCtrl::OnDrawChannel(CDC* pDC, BOOL bVert, CRect rect, BOOL bOnGlass) {
    CQelPVisualManager::GetInstance()->OnDrawSliderChannel(pDC, this, bVert, rect, bOnGlass);
}

void CQelPSliderCtrl::OnDrawThumb(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled,
                                  BOOL bVert, BOOL bLeftTop, BOOL bRightBottom, BOOL bOnGlass) {
    CQelPVisualManager::GetInstance()->OnDrawSliderThumb(pDC, this, rect, bIsHighlighted, bIsPressed, bIsDisabled,
                                                         bVert, bLeftTop, bRightBottom, bOnGlass);
}

void CQelPSliderCtrl::OnDrawZoomButton(CDC* pDC, CRect rect, BOOL bZoomOut, BOOL bIsPressed, BOOL bIsHighlighted) {
    CQelPRibbonSlider slider(0, 100, (GetStyle() & TBS_VERT) ? TBS_VERT : 0);
    CQelPVisualManager::GetInstance()->OnDrawRibbonSliderZoomButton(pDC, &slider, rect, bZoomOut, bIsHighlighted,
                                                                    bIsPressed, !IsWindowEnabled());
}

void CQelPSliderCtrl::OnPaint() {
    if (!m_bVisualManagerStyle) {
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CQelPSliderCtrl::OnEraseBkgnd(CDC* pDC) {
    if (m_bVisualManagerStyle) return TRUE;
    return (BOOL)Default();
}

LRESULT CQelPSliderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) == 0) return 0;
    if (m_bVisualManagerStyle) {
        OnDraw(CDC::FromHandle((HDC)wParam));
        return 0;
    }
    return Default();
}

LRESULT CQelPSliderCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if ((lParam & PRF_NONCLIENT) && m_bZoomButtons) OnDrawNonClient(pDC);
    Default();
    if ((lParam & PRF_NONCLIENT) && ((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE))) {
        CRect rect;
        GetWindowRect(rect);
        rect.OffsetRect(-rect.TopLeft());
        CQelPVisualManager::GetInstance()->OnDrawControlBorder(pDC, rect, this, FALSE);
    }
    return 0;
}

// ---- Zoom buttons ------------------------------------------------------------------------

void CQelPSliderCtrl::EnableZoomButtons(BOOL bEnable, int nAutoRepeat, int nStep) {
    m_bZoomButtons = bEnable;
    m_nAutoRepeat = nAutoRepeat;
    m_nZoomStep = nStep;
    m_rectZoomMinus.SetRectEmpty();
    m_rectZoomPlus.SetRectEmpty();
    if (GetSafeHwnd() != NULL) {
        SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
        RedrawFrame();
    } else {
        m_bFrameChangePending = TRUE;
    }
}

int CQelPSliderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CSliderCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_bFrameChangePending) PostMessage(kSliderRecalcFrameMessage);
    return 0;
}

void CQelPSliderCtrl::PreSubclassWindow() {
    CSliderCtrl::PreSubclassWindow();
    if (m_bFrameChangePending) PostMessage(kSliderRecalcFrameMessage);
}

LRESULT CQelPSliderCtrl::OnRecalcFrame(WPARAM, LPARAM) {
    m_bFrameChangePending = FALSE;
    SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
    RedrawFrame();
    return 0;
}

void CQelPSliderCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    CSliderCtrl::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (!m_bZoomButtons) return;
    RECT& rect = lpncsp->rgrc[0];
    if (GetStyle() & TBS_VERT) {
        rect.top += m_nZoomButtonSize;
        rect.bottom -= m_nZoomButtonSize;
    } else {
        rect.left += m_nZoomButtonSize;
        rect.right -= m_nZoomButtonSize;
    }
}

void CQelPSliderCtrl::OnNcPaint() {
    if (m_bZoomButtons) {
        CWindowDC dc(this);
        OnDrawNonClient(&dc);
    } else if ((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE)) {
        CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
    }
}

void CQelPSliderCtrl::OnDrawNonClient(CDC* pDC) {
    CRect W, C;
    GetWindowRect(W);
    GetClientRect(C);
    ClientToScreen(C);
    CRect R;
    GetChannelRect(R);
    const int s = m_nZoomButtonSize;
    const BOOL bBorder = (GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE);
    const BOOL bVert = (GetStyle() & TBS_VERT) != 0;

    CRect rectFirst, rectSecond;
    int dx, dy;
    if (!bVert) {
        rectFirst = CRect(W.left, W.top, W.left + s, W.top + s);
        rectSecond = CRect(W.right - s, W.top, W.right, W.top + s);
        dx = s - (W.right - C.right);
        dy = std::max(0, (int)((R.top + R.bottom) / 2 - s / 2));
    } else {
        rectFirst = CRect(W.left, W.top, W.left + s, W.top + s);
        rectSecond = CRect(W.left, W.bottom - s, W.left + s, W.bottom);
        dx = std::max(0, (int)((R.top + R.bottom) / 2 - s / 2));
        dy = s - (W.bottom - C.bottom);
    }
    if (bBorder) {
        dx += 2;
        dy += 2;
    }
    rectFirst.OffsetRect(dx, dy);
    rectSecond.OffsetRect(dx, dy);
    if (!bVert) {
        rectFirst.top += C.top - W.top;
        rectFirst.bottom += C.bottom - W.bottom;
        rectSecond.top += C.top - W.top;
        rectSecond.bottom += C.bottom - W.bottom;
    } else {
        rectFirst.left += C.left - W.left;
        rectFirst.right += C.right - W.right;
        rectSecond.left += C.left - W.left;
        rectSecond.right += C.right - W.right;
    }

    CRect rectFirstDraw = rectFirst, rectSecondDraw = rectSecond;
    rectFirstDraw.OffsetRect(-W.left, -W.top);
    rectSecondDraw.OffsetRect(-W.left, -W.top);
    CRect rectClientInWindow = C;
    rectClientInWindow.OffsetRect(-W.left, -W.top);
    pDC->ExcludeClipRect(rectClientInWindow);

    g_QelGlobalData.PaintParentBackground(this, pDC);
    if (!CQelPVisualManager::GetInstance()->OnFillReBarChildBackground(this, pDC, NULL)) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) {
            // The DC is the window's: its origin moves to where the window
            // (not its client area) stands in the parent's client area.
            CRect rectInParent = W;
            pParent->ScreenToClient(&rectInParent);
            CPoint ptOrg = pDC->OffsetWindowOrg(rectInParent.left, rectInParent.top);
            pParent->SendMessage(WM_ERASEBKGND, (WPARAM)pDC->GetSafeHdc());
            pDC->SetWindowOrg(ptOrg);
        }
    }

    {
        CQelPDrawOnGlass glass(m_bOnGlass);
        const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        const int x = bRTL ? 0 : 1, y = bRTL ? 1 : 0;
        OnDrawZoomButton(pDC, rectSecondDraw, FALSE, m_nZoomButtonPressed == x, m_nZoomButtonHighlighted == x);
        OnDrawZoomButton(pDC, rectFirstDraw, TRUE, m_nZoomButtonPressed == y, m_nZoomButtonHighlighted == y);
        if (bBorder) {
            CRect rect = W;
            rect.OffsetRect(-W.left, -W.top);
            CQelPVisualManager::GetInstance()->OnDrawControlBorder(pDC, rect, this, m_bOnGlass);
        }
    }
    ScreenToClient(rectFirst);
    ScreenToClient(rectSecond);
    m_rectZoomMinus = rectFirst;
    m_rectZoomPlus = rectSecond;
    pDC->SelectClipRgn(NULL);
}

LRESULT CQelPSliderCtrl::OnNcHitTest(CPoint point) {
    if (m_bZoomButtons) {
        CPoint pt = point;
        ScreenToClient(&pt);
        if (HitTestZoomButton(pt) >= 0) return HTBORDER;
    }
    return CSliderCtrl::OnNcHitTest(point);
}

void CQelPSliderCtrl::OnNcMouseMove(UINT nHitTest, CPoint point) {
    if (m_nZoomButtonClicked < 0 && m_bZoomButtons) {
        CPoint pt = point;
        ScreenToClient(&pt);
        int nHit = HitTestZoomButton(pt);
        if (nHit >= 0) {
            SetCapture();
            m_nZoomButtonHighlighted = nHit;
            RedrawFrame();
        }
    }
    CSliderCtrl::OnNcMouseMove(nHitTest, point);
}

void CQelPSliderCtrl::OnZoom(BOOL bZoomOut) {
    const BOOL bDecrease = (GetExStyle() & WS_EX_LAYOUTRTL) ? !bZoomOut : bZoomOut;
    const int nPos = GetPos();
    int nStep = m_nZoomStep > 0 ? m_nZoomStep : GetPageSize();
    if (nStep < 1) nStep = 1;
    // The key message lets the track bar take the last line itself and send
    // its usual scroll notification; the position set before it leaves one
    // line to go, so that the step is exact whatever the line size.
    const int nLine = std::max(1, (int)SendMessage(TBM_GETLINESIZE));
    if (bDecrease) {
        if (nPos - nStep > GetRangeMin()) {
            SendMessage(TBM_SETPOS, TRUE, nPos - nStep + nLine);
            SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        } else {
            SendMessage(WM_KEYDOWN, VK_HOME, 0);
        }
    } else {
        if (nPos + nStep < GetRangeMax()) {
            SendMessage(TBM_SETPOS, TRUE, nPos + nStep - nLine);
            SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        } else {
            SendMessage(WM_KEYDOWN, VK_END, 0);
        }
    }
}

BOOL CQelPSliderCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && m_bZoomButtons && ::GetFocus() == m_hWnd &&
        (pMsg->wParam == VK_ADD || pMsg->wParam == VK_SUBTRACT)) {
        OnZoom(pMsg->wParam == VK_SUBTRACT);
        return TRUE;
    }
    return CSliderCtrl::PreTranslateMessage(pMsg);
}

// ---- Mouse ---------------------------------------------------------------------------------

void CQelPSliderCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    int nHit = m_bZoomButtons ? HitTestZoomButton(point) : -1;
    if (nHit >= 0) {
        SetFocus();
        m_nZoomButtonClicked = m_nZoomButtonPressed = nHit;
        SetCapture();
        if (m_nAutoRepeat > 0) {
            m_bAutoRepeated = FALSE;
            SetTimer(kSliderAutoRepeatTimer, (UINT)m_nAutoRepeat, NULL);
        }
        RedrawFrame();
        return;
    }
    if ((GetStyle() & TBS_NOTHUMB) == 0) {
        CRect rectThumb;
        GetThumbRect(rectThumb);
        m_bIsThumPressed = rectThumb.PtInRect(point);
        if (m_bIsThumPressed) RedrawClient();
    }
    CSliderCtrl::OnLButtonDown(nFlags, point);
}

void CQelPSliderCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_nZoomButtonClicked < 0) {
        if (m_bIsThumPressed) {
            m_bIsThumPressed = FALSE;
            RedrawClient();
        }
        CSliderCtrl::OnLButtonUp(nFlags, point);
        return;
    }
    // The button under the cursor steps, when the release happens over it
    // and no repeat stepped already: releasing over the other button steps
    // that one.
    const int nUnder = m_nZoomButtonPressed;
    ReleaseCapture();
    CWnd* pParent = GetParent();
    if (pParent != NULL) {
        NMHDR nmh = {m_hWnd, (UINT_PTR)GetDlgCtrlID(), (UINT)NM_RELEASEDCAPTURE};
        pParent->SendMessage(WM_NOTIFY, nmh.idFrom, (LPARAM)&nmh);
    }
    if (m_nAutoRepeat > 0) KillTimer(kSliderAutoRepeatTimer);
    m_nZoomButtonClicked = m_nZoomButtonPressed = m_nZoomButtonHighlighted = -1;
    RedrawFrame();
    const CRect& rectButton = nUnder == 0 ? m_rectZoomMinus : m_rectZoomPlus;
    if (nUnder >= 0 && rectButton.PtInRect(point) && !m_bAutoRepeated) OnZoom(nUnder == 0);
    m_bAutoRepeated = FALSE;
}

void CQelPSliderCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_nZoomButtonClicked >= 0) {
        int nHit = HitTestZoomButton(point);
        if (nHit != m_nZoomButtonPressed) {
            m_nZoomButtonPressed = nHit;
            RedrawFrame();
        }
        return;
    }
    if (m_nZoomButtonHighlighted >= 0 && HitTestZoomButton(point) != m_nZoomButtonHighlighted) {
        m_nZoomButtonHighlighted = -1;
        ReleaseCapture();
        RedrawFrame();
    }
    if (GetStyle() & TBS_NOTHUMB) {
        m_bIsThumbHighligted = FALSE;
        CSliderCtrl::OnMouseMove(nFlags, point);
        return;
    }
    CRect rectThumb;
    GetThumbRect(rectThumb);
    BOOL bWasHot = m_bIsThumbHighligted;
    m_bIsThumbHighligted = rectThumb.PtInRect(point);
    CSliderCtrl::OnMouseMove(nFlags, point);
    if (bWasHot != m_bIsThumbHighligted) RedrawClient();
    if (!m_bTracked) {
        m_bTracked = TRUE;
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        TrackMouseLeaveTimer(&tme);
    }
}

void CQelPSliderCtrl::OnMouseLeave() {
    m_bTracked = FALSE;
    if (m_bIsThumbHighligted) {
        m_bIsThumbHighligted = FALSE;
        RedrawClient();
    }
}

void CQelPSliderCtrl::OnCancelMode() {
    CSliderCtrl::OnCancelMode();
    m_bIsThumbHighligted = m_bIsThumPressed = FALSE;
    if (m_bZoomButtons && ::GetCapture() == m_hWnd) {
        ReleaseCapture();
        if (m_nAutoRepeat > 0) {
            KillTimer(kSliderAutoRepeatTimer);
            m_bAutoRepeated = FALSE;
        }
    }
    m_nZoomButtonClicked = m_nZoomButtonPressed = m_nZoomButtonHighlighted = -1;
    RedrawFrame();
}

void CQelPSliderCtrl::OnTimer(UINT_PTR nIDEvent) {
    // One step per tick while the cursor stays on the hot button (the one
    // the hover captured the mouse for, and so the one the press began on).
    if (nIDEvent == kSliderAutoRepeatTimer && m_nZoomButtonHighlighted >= 0 &&
        m_nZoomButtonPressed == m_nZoomButtonHighlighted) {
        OnZoom(m_nZoomButtonPressed == 0);
        m_bAutoRepeated = TRUE;
    }
    CSliderCtrl::OnTimer(nIDEvent);
}

LRESULT CQelPSliderCtrl::OnSetTicFreq(WPARAM wParam, LPARAM) {
    m_nTicFreq = (int)wParam;
    return Default();
}

LRESULT CQelPSliderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    RedrawClient();
    return 0;
}

LRESULT CQelPSliderCtrl::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    return 0;
}
