// The scroll-bar engine (see the header).
#include <algorithm>
#include <stdlib.h>

#include "CQelPGlobalUtils.h"
#include "CQelPScrollBar.h"
#include "CQelPScrollBarImpl.h"
#include "CQelPVisualManager.h"
#include "QelRegisteredMessages.h"

namespace {

// Length of a rectangle along the bar's axis, and its start and end there.
int AxisLength(const CRect& rect, BOOL bHorz) { return bHorz ? rect.Width() : rect.Height(); }
int AxisStart(const CRect& rect, BOOL bHorz) { return bHorz ? rect.left : rect.top; }
int AxisEnd(const CRect& rect, BOOL bHorz) { return bHorz ? rect.right : rect.bottom; }

// Places a rectangle's span along the axis at nStart, keeping its length.
void MoveAlongAxis(CRect& rect, BOOL bHorz, int nStart) {
    if (bHorz)
        rect.OffsetRect(nStart - rect.left, 0);
    else
        rect.OffsetRect(0, nStart - rect.top);
}

// The drop-down list of a combo box keeps its own capture.
BOOL IsDropDownListBox(CWnd* pWnd) {
    if (pWnd == NULL) return FALSE;
    for (CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass)
        if (strcmp(pClass->m_lpszClassName, "CQelPDropDownListBox") == 0) return TRUE;
    return FALSE;
}

}  // namespace

CQelPScrollBarImpl::CQelPScrollBarImpl(BOOL bInternal, BOOL bHorz)
    : m_bInternal(bInternal),
      m_rectBar(0, 0, 0, 0),
      m_bHorz(bHorz),
      m_nHot(PartNone),
      m_nPressed(PartNone),
      m_rectDragThumb(0, 0, 0, 0),
      m_rectDragThumbStart(0, 0, 0, 0),
      m_ptDragStart(0, 0),
      m_nTrackPos(-1),
      m_bTracking(FALSE),
      m_nDisabledArrows(0),
      m_nDelayTimer(0),
      m_nRepeatTimer(0),
      m_hWndPrevCapture(NULL),
      m_bSetPosOnRelease(TRUE) {}

CQelPScrollBarImpl::~CQelPScrollBarImpl() {}

// ---- Drawing through the visual manager ---------------------------------------

// The look reads the hot part of the bar it is given: a temporary bar carries
// the caller's hot part, or its pressed part while nothing is hot.
#define QELP_WITH_LOOK_BAR(call) \
    do { \
        CQelPScrollBar* pBar = GetScrollBar(); \
        if (pBar != NULL) { \
            call; \
        } else { \
            CQelPScrollBar bar; \
            bar.m_nHot = m_nHot != PartNone ? m_nHot : m_nPressed; \
            pBar = &bar; \
            call; \
        } \
    } while (0)

void CQelPScrollBarImpl::OnDrawThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                     BOOL bDisabled) {
    QELP_WITH_LOOK_BAR(CQelPVisualManager::GetInstance()->OnScrollBarDrawThumb(pDC, pBar, rect, bHorz, bHighlighted,
                                                                               bPressed, bDisabled));
}

void CQelPScrollBarImpl::OnDrawButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                      BOOL bDisabled) {
    QELP_WITH_LOOK_BAR(CQelPVisualManager::GetInstance()->OnScrollBarDrawButton(pDC, pBar, rect, bHorz, bHighlighted,
                                                                                bPressed, bFirst, bDisabled));
}

void CQelPScrollBarImpl::OnFillBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                          BOOL bFirst, BOOL bDisabled) {
    QELP_WITH_LOOK_BAR(CQelPVisualManager::GetInstance()->OnScrollBarFillBackground(
        pDC, pBar, rect, bHorz, bHighlighted, bPressed, bFirst, bDisabled));
}

#undef QELP_WITH_LOOK_BAR

// ---- Layout -------------------------------------------------------------------

int CQelPScrollBarImpl::ButtonMetric() const { return ::GetSystemMetrics(m_bHorz ? SM_CXHSCROLL : SM_CYVSCROLL); }

void CQelPScrollBarImpl::GetLayout(const CRect& rectBar, CRect& rectFirst, CRect& rectSecond, CRect& rectTrack) const {
    const int nLength = AxisLength(rectBar, m_bHorz);
    int nButton = ButtonMetric();
    // A bar shorter than two buttons splits its length between them.
    if (nLength < 2 * nButton) nButton = nLength / 2;
    rectFirst = rectSecond = rectTrack = rectBar;
    if (m_bHorz) {
        rectFirst.right = rectBar.left + nButton;
        rectSecond.left = rectBar.right - nButton;
        rectTrack.left = rectFirst.right;
        rectTrack.right = rectSecond.left;
    } else {
        rectFirst.bottom = rectBar.top + nButton;
        rectSecond.top = rectBar.bottom - nButton;
        rectTrack.top = rectFirst.bottom;
        rectTrack.bottom = rectSecond.top;
    }
}

CRect CQelPScrollBarImpl::GetThumbRect(BOOL bEnabled, const SCROLLINFO& si) const {
    if (m_nPressed == PartThumb) return m_rectDragThumb;
    CRect rectEmpty(0, 0, 0, 0);
    if (!bEnabled || (m_nDisabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return rectEmpty;

    // The thumb space leaves the full button metric at both ends, even on a
    // bar so short that its buttons were halved.
    const int nButton = ButtonMetric();
    const int L = AxisLength(m_rectBar, m_bHorz) - 2 * nButton;
    if (L <= g_QelGlobalUtils.ScaleByDPI(4)) return rectEmpty;

    const int nRange = si.nMax - si.nMin;
    int s = nRange < (int)si.nPage ? 0 : nButton;
    int t = s;
    if (si.nPage != 0) t = std::max(g_QelGlobalUtils.ScaleByDPI(8), ::MulDiv(L, (int)si.nPage, nRange + 1));
    if (t == 0 || t > L) return rectEmpty;

    const int P = si.nMax - (int)si.nPage + 1;
    if (si.nMin < P) s += ::MulDiv(L - t, si.nPos - si.nMin, P - si.nMin);

    CRect rect = m_rectBar;
    if (m_bHorz) {
        rect.left = m_rectBar.left + s;
        rect.right = rect.left + t;
    } else {
        rect.top = m_rectBar.top + s;
        rect.bottom = rect.top + t;
    }
    return rect;
}

int CQelPScrollBarImpl::GetPosFromThumb(int nOffset, int nTravelStart, int nTravelEnd, const SCROLLINFO& si) {
    const int P = si.nMax - (int)si.nPage + 1;
    // A page larger than the range has no position to reach: 0.
    if (P < si.nMin) return 0;
    // No travel (a thumb as long as its track) leaves the bar at its minimum;
    // the division would fail otherwise.
    if (nTravelEnd <= nTravelStart) return si.nMin;
    const double dblPos = si.nMin + (int)((double)(P - si.nMin) * nOffset / (nTravelEnd - nTravelStart) + 0.5);
    if (dblPos < si.nMin) return si.nMin;
    if (dblPos > P) return P;
    return (int)dblPos;
}

// ---- Hit test -----------------------------------------------------------------

BOOL CQelPScrollBarImpl::ReadScrollInfo(CWnd* pWnd, SCROLLINFO& si) const {
    ZeroMemory(&si, sizeof(si));
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    return ::GetScrollInfo(pWnd->GetSafeHwnd(), GetBarType(), &si);
}

int CQelPScrollBarImpl::HitTest(CWnd* pWnd, CPoint point) {
    if (!m_bInternal && pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ScreenToClient(&point);
    return HitTestLocal(pWnd, point);
}

int CQelPScrollBarImpl::HitTestLocal(CWnd* pWnd, CPoint point) {
    if (!m_rectBar.PtInRect(point)) return PartNone;

    SCROLLINFO si;
    ReadScrollInfo(pWnd, si);
    const BOOL bEnabled = pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowEnabled();
    CRect rectThumb = GetThumbRect(bEnabled, si);
    CRect rectFirst, rectSecond, rectTrack;
    GetLayout(m_rectBar, rectFirst, rectSecond, rectTrack);
    if (!rectThumb.IsRectEmpty() && (AxisStart(rectThumb, m_bHorz) < AxisEnd(rectFirst, m_bHorz) ||
                                     AxisEnd(rectThumb, m_bHorz) > AxisStart(rectSecond, m_bHorz)))
        rectThumb.SetRectEmpty();

    if (rectFirst.PtInRect(point)) return PartFirstButton;
    if (rectSecond.PtInRect(point)) return PartSecondButton;
    if (rectThumb.IsRectEmpty()) return PartTrack;
    if (rectThumb.PtInRect(point)) return PartThumb;
    const int nAt = m_bHorz ? point.x : point.y;
    return nAt >= AxisStart(rectThumb, m_bHorz) ? PartPageAfter : PartPageBefore;
}

// ---- Painting -----------------------------------------------------------------

void CQelPScrollBarImpl::DoPaint(CDC* pDC, BOOL bEnabled, const SCROLLINFO& si, CPoint ptOffset) {
    if (pDC == NULL || m_rectBar.IsRectEmpty()) return;
    CRect rectBar = m_rectBar;
    rectBar.OffsetRect(ptOffset);

    const BOOL bNoThumb = !bEnabled || (m_nDisabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH ||
                          si.nMax <= si.nMin || si.nMax - si.nMin < (int)si.nPage;
    CRect rectThumb(0, 0, 0, 0);
    if (!bNoThumb) {
        rectThumb = GetThumbRect(bEnabled, si);
        rectThumb.OffsetRect(ptOffset);
    }

    CRect rectFirst, rectSecond, rectTrack;
    GetLayout(rectBar, rectFirst, rectSecond, rectTrack);
    if (!rectThumb.IsRectEmpty() && (AxisStart(rectThumb, m_bHorz) < AxisEnd(rectFirst, m_bHorz) ||
                                     AxisEnd(rectThumb, m_bHorz) > AxisStart(rectSecond, m_bHorz)))
        rectThumb.SetRectEmpty();

    OnDrawButton(pDC, rectFirst, m_bHorz, m_nHot == PartFirstButton || m_nPressed == PartFirstButton,
                 m_nPressed == PartFirstButton && m_nHot == PartFirstButton, TRUE,
                 bNoThumb || (m_nDisabledArrows & ESB_DISABLE_LTUP) != 0);
    OnDrawButton(pDC, rectSecond, m_bHorz, m_nHot == PartSecondButton || m_nPressed == PartSecondButton,
                 m_nPressed == PartSecondButton && m_nHot == PartSecondButton, FALSE,
                 bNoThumb || (m_nDisabledArrows & ESB_DISABLE_RTDN) != 0);

    if (bNoThumb || rectThumb.IsRectEmpty()) {
        if (!rectTrack.IsRectEmpty()) OnFillBackground(pDC, rectTrack, m_bHorz, FALSE, FALSE, TRUE, bNoThumb);
        return;
    }

    OnDrawThumb(pDC, rectThumb, m_bHorz, m_nHot == PartThumb || m_nPressed == PartThumb, m_nPressed == PartThumb,
                FALSE);

    CRect rectBefore = rectTrack;
    CRect rectAfter = rectTrack;
    if (m_bHorz) {
        rectBefore.right = rectThumb.left;
        rectAfter.left = rectThumb.right;
    } else {
        rectBefore.bottom = rectThumb.top;
        rectAfter.top = rectThumb.bottom;
    }
    if (AxisLength(rectBefore, m_bHorz) > 0)
        OnFillBackground(pDC, rectBefore, m_bHorz, m_nHot == PartPageBefore || m_nPressed == PartPageBefore,
                         m_nPressed == PartPageBefore && m_nHot == PartPageBefore, TRUE, FALSE);
    if (AxisLength(rectAfter, m_bHorz) > 0)
        OnFillBackground(pDC, rectAfter, m_bHorz, m_nHot == PartPageAfter || m_nPressed == PartPageAfter,
                         m_nPressed == PartPageAfter && m_nHot == PartPageAfter, FALSE, FALSE);
}

void CQelPScrollBarImpl::Redraw(CWnd* pWnd) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    if (m_bInternal)
        pWnd->SendMessage(QelM_REDRAW_SCROLLBAR, m_bHorz ? 0 : 1, 0);
    else
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Notifications ------------------------------------------------------------

BOOL CQelPScrollBarImpl::HasTarget(CWnd* pWnd) const {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    if (m_bInternal) return TRUE;
    return ::GetParent(pWnd->GetSafeHwnd()) != NULL;
}

BOOL CQelPScrollBarImpl::SendScroll(CWnd* pWnd, int nCode, int nPos) {
    if (!HasTarget(pWnd)) return FALSE;
    const UINT message = m_bHorz ? WM_HSCROLL : WM_VSCROLL;
    const WPARAM wParam = MAKEWPARAM(nCode, (WORD)nPos);
    if (m_bInternal)
        ::SendMessage(pWnd->GetSafeHwnd(), message, wParam, 0);
    else
        ::SendMessage(::GetParent(pWnd->GetSafeHwnd()), message, wParam, (LPARAM)pWnd->GetSafeHwnd());
    return TRUE;
}

BOOL CQelPScrollBarImpl::DoScroll(CWnd* pWnd) {
    // A held part pauses while the mouse is off it.
    if (m_nPressed != m_nHot) return FALSE;
    switch (m_nPressed) {
    case PartFirstButton: return SendScroll(pWnd, SB_LINEUP);
    case PartSecondButton: return SendScroll(pWnd, SB_LINEDOWN);
    case PartPageBefore: return SendScroll(pWnd, SB_PAGEUP);
    case PartPageAfter: return SendScroll(pWnd, SB_PAGEDOWN);
    default: return FALSE;
    }
}

// ---- Mouse tracking -----------------------------------------------------------

void CQelPScrollBarImpl::KillTimers(CWnd* pWnd) {
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    if (m_nDelayTimer != 0 && hWnd != NULL) ::KillTimer(hWnd, DelayTimerId);
    if (m_nRepeatTimer != 0 && hWnd != NULL) ::KillTimer(hWnd, RepeatTimerId);
    m_nDelayTimer = m_nRepeatTimer = 0;
}

void CQelPScrollBarImpl::OnLButtonDown(CWnd* pWnd, CPoint point) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    if (!IsDropDownListBox(pWnd)) {
        HWND hWndPrev = ::SetCapture(pWnd->GetSafeHwnd());
        if (hWndPrev != pWnd->GetSafeHwnd()) m_hWndPrevCapture = hWndPrev;
    }
    const int nPart = HitTestLocal(pWnd, point);
    if (nPart == PartNone) return;
    // The press happens over the part: it is hot from now on, so that the
    // first notification goes out even without a mouse move before it.
    m_nHot = nPart;

    if (nPart != PartThumb) {
        m_nPressed = nPart;
        Redraw(pWnd);
        DoScroll(pWnd);
        m_nDelayTimer = ::SetTimer(pWnd->GetSafeHwnd(), DelayTimerId, DelayTimerMs, NULL);
        return;
    }

    SCROLLINFO si;
    ReadScrollInfo(pWnd, si);
    m_ptDragStart = point;
    m_rectDragThumb = m_rectDragThumbStart = GetThumbRect(pWnd->IsWindowEnabled(), si);
    m_nTrackPos = si.nPos;
    m_nPressed = PartThumb;
    Redraw(pWnd);
    SendScroll(pWnd, SB_THUMBTRACK, m_nTrackPos);
}

void CQelPScrollBarImpl::EndTracking(CWnd* pWnd, CPoint point) {
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    if (hWnd != NULL && ::GetCapture() == hWnd && !IsDropDownListBox(pWnd)) ::ReleaseCapture();
    if (m_hWndPrevCapture != NULL) {
        if (::IsWindow(m_hWndPrevCapture)) ::SetCapture(m_hWndPrevCapture);
        m_hWndPrevCapture = NULL;
    }
    KillTimers(pWnd);
    m_ptDragStart = CPoint(0, 0);

    const int nPart = HitTestLocal(pWnd, point);
    if (m_nPressed != PartNone || nPart != m_nHot) {
        m_nHot = nPart;
        m_nPressed = PartNone;
        Redraw(pWnd);
    }
}

void CQelPScrollBarImpl::OnCancelMode(CWnd* pWnd, CPoint point) {
    if (!m_bInternal && pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ScreenToClient(&point);
    EndTracking(pWnd, point);
}

void CQelPScrollBarImpl::OnLButtonUp(CWnd* pWnd, CPoint point) {
    const int nPressed = m_nPressed;
    int nTrackPos = m_nTrackPos;
    EndTracking(pWnd, point);
    if (nPressed == PartNone || !HasTarget(pWnd)) return;

    if (nPressed == PartThumb) {
        HWND hWnd = pWnd->GetSafeHwnd();
        const int nBar = GetBarType();
        if (m_bSetPosOnRelease && nTrackPos != ::GetScrollPos(hWnd, nBar)) {
            ::SetScrollPos(hWnd, nBar, nTrackPos, FALSE);
            nTrackPos = ::GetScrollPos(hWnd, nBar);
        }
        SendScroll(pWnd, SB_THUMBPOSITION, nTrackPos);
    }
    SendScroll(pWnd, SB_ENDSCROLL);
}

void CQelPScrollBarImpl::OnMouseMove(CWnd* pWnd, BOOL bLButtonDown, CPoint point) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    if (!bLButtonDown && !m_bTracking) {
        // An internal bar lies in the non-client area: its leave is the
        // non-client one, or the request would fire at once.
        TRACKMOUSEEVENT tme = {sizeof(tme), (DWORD)(TME_LEAVE | (m_bInternal ? TME_NONCLIENT : 0)), pWnd->GetSafeHwnd(),
                               HOVER_DEFAULT};
        m_bTracking = ::TrackMouseEvent(&tme);
    }

    const int nPart = HitTestLocal(pWnd, point);
    if (nPart != m_nHot) {
        m_nHot = nPart;
        Redraw(pWnd);
    }

    if (!bLButtonDown || m_nPressed != PartThumb) return;

    const int nButton = ButtonMetric();
    const int nThumb = AxisLength(m_rectDragThumbStart, m_bHorz);
    const int nTravelStart = AxisStart(m_rectBar, m_bHorz) + nButton;
    const int nTravelEnd = AxisEnd(m_rectBar, m_bHorz) - nButton - nThumb;

    CRect rect = m_rectDragThumbStart;
    const int nAcross = m_bHorz ? abs(point.y - m_ptDragStart.y) : abs(point.x - m_ptDragStart.x);
    if (nAcross < SnapBackDistance) {
        const int nAlong = m_bHorz ? point.x - m_ptDragStart.x : point.y - m_ptDragStart.y;
        int nStart = AxisStart(m_rectDragThumbStart, m_bHorz) + nAlong;
        if (nStart > nTravelEnd) nStart = nTravelEnd;
        if (nStart < nTravelStart) nStart = nTravelStart;
        MoveAlongAxis(rect, m_bHorz, nStart);
    }
    if (rect == m_rectDragThumb) return;
    m_rectDragThumb = rect;

    SCROLLINFO si;
    ReadScrollInfo(pWnd, si);
    const int nPos = GetPosFromThumb(AxisStart(rect, m_bHorz) - nTravelStart, nTravelStart, nTravelEnd, si);
    if (nPos != m_nTrackPos) {
        m_nTrackPos = nPos;
        SendScroll(pWnd, SB_THUMBTRACK, nPos);
    }
    Redraw(pWnd);
}

void CQelPScrollBarImpl::OnMouseLeave(CWnd* pWnd) {
    if (!m_bTracking) return;
    m_bTracking = FALSE;
    m_nHot = PartNone;
    Redraw(pWnd);
}

BOOL CQelPScrollBarImpl::OnTimer(CWnd* pWnd, UINT_PTR nIDEvent) {
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    if (nIDEvent == DelayTimerId && m_nDelayTimer != 0) {
        // The delay sends nothing: it only starts the repeat.
        if (hWnd != NULL) ::KillTimer(hWnd, DelayTimerId);
        m_nDelayTimer = 0;
        if (hWnd != NULL) m_nRepeatTimer = ::SetTimer(hWnd, RepeatTimerId, RepeatTimerMs, NULL);
        return TRUE;
    }
    if (nIDEvent == RepeatTimerId && m_nRepeatTimer != 0) {
        DoScroll(pWnd);
        return TRUE;
    }
    return FALSE;
}
