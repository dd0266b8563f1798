// Page transitions: snapshots of the pages and the frames painted from them.
#include "CQelPDrawManager.h"
#include "CQelPPageTransitionManager.h"
#include "QelNoColor.h"

void(WINAPI* CQelPPageTransitionManager::m_pfnPause)(DWORD) = ::Sleep;

CQelPPageTransitionManager::CQelPPageTransitionManager()
    : m_nEffect(0),
      m_nDuration(300),
      m_nTransition(0),
      m_nPosition(0),
      m_nSpare(0),
      m_nRange(0),
      m_nFirstImage(0),
      m_nSecondImage(1),
      m_hwndHost(NULL),
      m_clrBackground(QelNoColor) {
    m_Params = {0.3, 0.7, 0.0, 0.0};
}

CQelPPageTransitionManager::~CQelPPageTransitionManager() {
    if (IsInTransition() || IsRunning()) StopPageTransition(TRUE);
}

void CQelPPageTransitionManager::ResetTransition() {
    m_nPosition = m_nSpare = m_nRange = 0;
    m_rectPage.SetRectEmpty();
    m_Snapshots.Clear();
}

void CQelPPageTransitionManager::StopPageTransition(BOOL bNotify) {
    StopAnimation(bNotify);
    ResetTransition();
}

BOOL CQelPPageTransitionManager::StartPageTransition(HWND hwndHost, CWnd* pFrom, CWnd* pTo, BOOL bReverse,
                                                     const CSize& szPageOffset, const CSize& szPageMax) {
    CArray<HWND, HWND> pages;
    pages.Add(bReverse ? pTo->GetSafeHwnd() : pFrom->GetSafeHwnd());
    pages.Add(bReverse ? pFrom->GetSafeHwnd() : pTo->GetSafeHwnd());
    return StartPageTransition(hwndHost, pages, bReverse, szPageOffset, szPageMax);
}

BOOL CQelPPageTransitionManager::StartPageTransition(HWND hwndHost, const CArray<HWND, HWND>& arPages, BOOL bReverse,
                                                     const CSize& szPageOffset, const CSize& szPageMax) {
    StopPageTransition(FALSE);
    int nPages = (int)arPages.GetSize();
    if (hwndHost == NULL || nPages < 2 || m_nDuration <= 0 || m_nEffect == EffectNone) return FALSE;
    m_hwndHost = hwndHost;
    BOOL bRTL = (::GetWindowLongW(hwndHost, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;

    CRect rect;
    ::GetWindowRect(arPages[0], &rect);
    if (szPageMax.cx != 0) rect.right = rect.left + szPageMax.cx;
    if (szPageMax.cy != 0) rect.bottom = rect.top + szPageMax.cy;
    m_sizeSnapshot = CSize(rect.Width() - (bRTL ? 0 : szPageOffset.cx), rect.Height() - szPageOffset.cy);
    ::MapWindowPoints(NULL, hwndHost, (LPPOINT)&rect, 2);
    if (bRTL) rect.NormalizeRect();
    // No snapshot can be taken of an empty (or, with too tall an inset,
    // upside-down) size: that ends the transition like a bitmap that cannot
    // be made, with the notification.
    if (m_sizeSnapshot.cx <= 0 || m_sizeSnapshot.cy <= 0) {
        StopPageTransition(TRUE);
        return FALSE;
    }

    ::SendMessageW(hwndHost, WM_SETREDRAW, FALSE, 0);
    m_nFirstImage = bReverse ? 1 : 0;
    m_nSecondImage = bReverse ? 0 : 1;

    HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(m_sizeSnapshot, NULL);
    if (hbmp == NULL) {
        ::SendMessageW(hwndHost, WM_SETREDRAW, TRUE, 0);
        StopPageTransition(TRUE);
        return FALSE;
    }
    m_Snapshots.SetImageSize(m_sizeSnapshot);
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcMem = ::CreateCompatibleDC(hdcScreen);
    ::ReleaseDC(NULL, hdcScreen);
    for (int i = 0; i < nPages; ++i) {
        bool capture;
        switch (m_nEffect) {
        case EffectSlide:
        case EffectSlideVert: capture = true; break;
        case EffectSlideFade: capture = i == (bReverse ? 0 : nPages - 1); break;
        default: capture = i == 0 || i == nPages - 1; break;
        }
        if (!capture) continue;
        HGDIOBJ old = ::SelectObject(hdcMem, hbmp);
        if (m_clrBackground != QelNoColor) {
            HBRUSH br = ::CreateSolidBrush(m_clrBackground);
            RECT rc = {0, 0, m_sizeSnapshot.cx, m_sizeSnapshot.cy};
            ::FillRect(hdcMem, &rc, br);
            ::DeleteObject(br);
        }
        ::SendMessageW(arPages[i], WM_PRINT, (WPARAM)hdcMem,
                       PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        ::SelectObject(hdcMem, old);
        // The page painted through GDI, which leaves the alpha bytes 0: the
        // strip keeps no depth of its own, so that its images are drawn
        // opaque or at the frame's constant opacity, never by those bytes.
        m_Snapshots.AddImage(hbmp, FALSE);
    }
    ::DeleteDC(hdcMem);
    if (bRTL) m_Snapshots.Mirror();
    ::DeleteObject(hbmp);
    ::ShowWindow(arPages[0], SW_HIDE);
    ::SendMessageW(hwndHost, WM_SETREDRAW, TRUE, 0);
    m_rectPage = rect;

    int nSnapshots = m_Snapshots.GetCount();
    double start = 0, end = 0;
    switch (m_nEffect) {
    case EffectZoom:
        m_nRange = std::min(rect.Width(), rect.Height());
        start = 0;
        end = m_nRange;
        break;
    case EffectFade:
        m_nRange = 255;
        start = 0;
        end = 255;
        break;
    case EffectSlideVert:
    case EffectSlideVertEnds:
        m_nRange = (nSnapshots - 1) * m_sizeSnapshot.cy;
        start = bReverse ? m_nRange : 0;
        end = bReverse ? 0 : m_nRange;
        break;
    case EffectSlideFade:
        m_nRange = rect.Width() / 10;
        start = bReverse ? m_nRange : -m_nRange;
        end = 0;
        break;
    default:
        m_nRange = (nSnapshots - 1) * m_sizeSnapshot.cx;
        start = bReverse ? m_nRange : 0;
        end = bReverse ? 0 : m_nRange;
        break;
    }
    if (m_nRange == 0) {
        StopPageTransition(TRUE);
        return FALSE;
    }
    m_nPosition = (int)start;
    if (!StartAnimation(start, end, m_nDuration / 1000.0, m_nTransition, &m_Params, 0.0)) {
        StopPageTransition(TRUE);
        return FALSE;
    }
    ::RedrawWindow(m_hwndHost, &m_rectPage, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    return TRUE;
}

void CQelPPageTransitionManager::OnAnimationValueChanged(double, double dblNewValue) {
    m_nPosition = (int)dblNewValue;
    if (m_hwndHost != NULL && ::IsWindow(m_hwndHost))
        ::RedrawWindow(m_hwndHost, &m_rectPage, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPPageTransitionManager::OnAnimationFinished() {
    OnPageTransitionFinished();
    ResetTransition();
}

void CQelPPageTransitionManager::GetTransitionParts(CArray<QelTransitionPart, const QelTransitionPart&>& parts) const {
    parts.RemoveAll();
    if (m_rectPage.IsRectEmpty()) return;
    int n = m_Snapshots.GetCount();
    CSize size = m_sizeSnapshot;
    auto add = [&](int i, CRect r, int alpha, BOOL stretch) {
        QelTransitionPart part = {i, r, (BYTE)std::max(0, std::min(255, alpha)), stretch};
        parts.Add(part);
    };
    switch (m_nEffect) {
    case EffectZoom: {
        add(m_nFirstImage, CRect(m_rectPage.TopLeft(), size), 255, FALSE);
        int cx = m_nRange ? m_rectPage.Width() * m_nPosition / m_nRange : 0;
        int cy = m_nRange ? m_rectPage.Height() * m_nPosition / m_nRange : 0;
        CPoint c = m_rectPage.CenterPoint();
        add(m_nSecondImage, CRect(c.x - cx / 2, c.y - cy / 2, c.x - cx / 2 + cx, c.y - cy / 2 + cy), 255, TRUE);
        break;
    }
    case EffectFade: {
        int pos = std::max(0, std::min(255, m_nPosition));
        add(m_nFirstImage, CRect(m_rectPage.TopLeft(), size), 255 - pos, FALSE);
        add(m_nSecondImage, CRect(m_rectPage.TopLeft(), size), pos, FALSE);
        break;
    }
    case EffectSlideFade: {
        CRect r(m_rectPage.TopLeft(), size);
        r.OffsetRect(-m_nPosition, 0);
        int alpha = m_nRange ? 255 - std::abs(m_nPosition * 255 / m_nRange) : 255;
        add(0, r, alpha, FALSE);
        break;
    }
    case EffectSlideVert:
    case EffectSlideVertEnds:
        for (int i = 0; i < n; ++i) {
            CRect r(m_rectPage.TopLeft(), size);
            r.OffsetRect(0, i * size.cy - m_nPosition);
            CRect meet;
            if (meet.IntersectRect(r, m_rectPage)) add(i, r, 255, FALSE);
        }
        break;
    default:
        for (int i = 0; i < n; ++i) {
            CRect r(m_rectPage.TopLeft(), size);
            r.OffsetRect(i * size.cx - m_nPosition, 0);
            CRect meet;
            if (meet.IntersectRect(r, m_rectPage)) add(i, r, 255, FALSE);
        }
        break;
    }
}

void CQelPPageTransitionManager::DrawTransition(CDC* pDC, BOOL bOriginAtPage) {
    if (pDC == NULL || m_rectPage.IsRectEmpty()) return;
    CRect clip = bOriginAtPage ? CRect(0, 0, m_rectPage.Width(), m_rectPage.Height()) : m_rectPage;
    HRGN rgn = ::CreateRectRgnIndirect(&clip);
    ::SelectClipRgn(pDC->GetSafeHdc(), rgn);
    CArray<QelTransitionPart, const QelTransitionPart&> parts;
    GetTransitionParts(parts);
    bool sliding = m_nEffect == EffectSlide || m_nEffect == EffectSlideEnds || m_nEffect == EffectSlideVert ||
                   m_nEffect == EffectSlideVertEnds;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        CRect r = parts[i].rect;
        if (bOriginAtPage) r.OffsetRect(-m_rectPage.left, -m_rectPage.top);
        if (sliding && m_pfnPause != NULL) m_pfnPause(1);
        if (parts[i].bStretch) {
            CRect src(CPoint(0, 0), m_sizeSnapshot);
            // Alignment 3 on both axes stretches the snapshot over the rectangle.
            const_cast<CQelPToolBarImages&>(m_Snapshots).DrawEx(pDC, r, parts[i].iImage, 3, 3, src, parts[i].alpha);
        } else {
            r.right = r.left + m_sizeSnapshot.cx;
            r.bottom = r.top + m_sizeSnapshot.cy;
            const_cast<CQelPToolBarImages&>(m_Snapshots)
                .DrawEx(pDC, r, parts[i].iImage, 0, 0, CRect(0, 0, 0, 0), parts[i].alpha);
        }
    }
    ::SelectClipRgn(pDC->GetSafeHdc(), NULL);
    ::DeleteObject(rgn);
}
