// The memory device context of the library's paint handlers (see CQelPMemDC.h).
#include "CQelPMemDC.h"
#include "QelGlobalData.h"

BOOL CQelPMemDC::m_bUseMemoryDC = TRUE;

CQelPMemDC::CQelPMemDC(CDC& dc, const CRect& rect, BYTE alpha, double dblScale)
    : m_dc(dc),
      m_bMemDC(FALSE),
      m_hBufferedPaint(NULL),
      m_pOldBmp(NULL),
      m_rect(rect),
      m_alpha(alpha),
      m_dblScale(dblScale) {
    Init();
}

// The scroll position of one bar: the scroll-bar control the window names for
// it, else the window's own bar.
static int ScrollPosOf(CWnd* pWnd, int nBar) {
    CScrollBar* pBar = pWnd->GetScrollBarCtrl(nBar);
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) return pBar->GetScrollPos();
    return pWnd->GetScrollPos(nBar);
}

CQelPMemDC::CQelPMemDC(CDC& dc, CWnd* pWnd, BYTE alpha, double dblScale)
    : m_dc(dc), m_bMemDC(FALSE), m_hBufferedPaint(NULL), m_pOldBmp(NULL), m_alpha(alpha), m_dblScale(dblScale) {
    if (pWnd) {
        pWnd->GetClientRect(m_rect);
        // The client area grows by the scroll positions (through the window's
        // scroll-bar controls when it has them).
        m_rect.right += ScrollPosOf(pWnd, SB_HORZ);
        m_rect.bottom += ScrollPosOf(pWnd, SB_VERT);
    }
    Init();
}

void CQelPMemDC::Init() {
    if (m_dblScale <= 0.0) m_dblScale = 1.0;

    if (m_dblScale == 1.0 && g_QelGlobalData.pfnBeginBufferedPaint && g_QelGlobalData.pfnEndBufferedPaint &&
        !m_dc.IsPrinting()) {
        HDC hdcPaint = NULL;
        m_hBufferedPaint =
            g_QelGlobalData.pfnBeginBufferedPaint(m_dc.GetSafeHdc(), &m_rect, BPBF_TOPDOWNDIB, NULL, &hdcPaint);
        if (m_hBufferedPaint && hdcPaint) {
            m_bMemDC = TRUE;
            m_dcMem.Attach(hdcPaint);
        } else if (m_hBufferedPaint) {
            g_QelGlobalData.pfnEndBufferedPaint(m_hBufferedPaint, FALSE);
            m_hBufferedPaint = NULL;
        }
        return;
    }

    if (m_bUseMemoryDC && m_dcMem.CreateCompatibleDC(&m_dc)) {
        if (m_bmp.CreateCompatibleBitmap(&m_dc, m_rect.Width(), m_rect.Height())) {
            m_bMemDC = TRUE;
            m_pOldBmp = m_dcMem.SelectObject(&m_bmp);
            // The bitmap's origin is the rectangle's top-left corner.
            m_dcMem.SetWindowOrg(m_rect.left, m_rect.top);
        }
    }
}

CQelPMemDC::~CQelPMemDC() {
    if (m_hBufferedPaint) {
        m_dcMem.Detach();
        if (m_alpha != 0 && g_QelGlobalData.pfnBufferedPaintSetAlpha)
            g_QelGlobalData.pfnBufferedPaintSetAlpha(m_hBufferedPaint, NULL, m_alpha);
        g_QelGlobalData.pfnEndBufferedPaint(m_hBufferedPaint, TRUE);
        return;
    }
    if (!m_bMemDC) return;

    CRect rectClip;
    const int nClip = m_dc.GetClipBox(rectClip);
    if (nClip != NULLREGION) {
        if (m_dblScale == 1.0) {
            // Only the clip box when the clip region is one rectangle.
            CRect rectCopy = nClip == SIMPLEREGION ? rectClip : m_rect;
            m_dc.BitBlt(rectCopy.left, rectCopy.top, rectCopy.Width(), rectCopy.Height(), &m_dcMem, rectCopy.left,
                        rectCopy.top, SRCCOPY);
        } else {
            const int cxScaled = static_cast<int>(m_rect.Width() * m_dblScale + 0.5);
            const int cyScaled = static_cast<int>(m_rect.Height() * m_dblScale + 0.5);
            m_dc.SetStretchBltMode(HALFTONE);
            if (m_dblScale < 1.0) {
                CBrush* pBrush = &g_QelGlobalData.brWindow;
                m_dc.FillRect(CRect(m_rect.left + cxScaled, m_rect.top, m_rect.right, m_rect.bottom), pBrush);
                m_dc.FillRect(CRect(m_rect.left, m_rect.top + cyScaled, m_rect.right, m_rect.bottom), pBrush);
            }
            m_dc.StretchBlt(m_rect.left, m_rect.top, cxScaled, cyScaled, &m_dcMem, m_rect.left, m_rect.top,
                            m_rect.Width(), m_rect.Height(), SRCCOPY);
        }
    }
    m_dcMem.SelectObject(m_pOldBmp);
}
