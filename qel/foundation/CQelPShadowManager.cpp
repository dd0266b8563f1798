// Drop shadows of top-level windows: geometry, image and the four side windows.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPShadowManager.h"
#include "CQelPShadowSideWnd.h"
#include "QelFoundationNeighbours.h"
#include "QelImageLook.h"
#include "QelNoColor.h"

CQelPShadowManager::CQelPShadowManager(CWnd* pOwner, BOOL bResizable)
    : m_pOwner(pOwner),
      m_nOpacity(255),
      m_bResizable(bResizable),
      m_bShown(FALSE),
      m_sizeFixed(0, 0),
      m_nMinTransparency(0),
      m_nMaxTransparency(100),
      m_dblSharpness(2.0),
      m_dblColorFactor(0.25),
      m_pSideWnd{NULL, NULL, NULL, NULL} {}

CQelPShadowManager::~CQelPShadowManager() {
    for (CQelPShadowSideWnd*& w : m_pSideWnd) {
        if (w) {
            if (::IsWindow(w->GetSafeHwnd())) w->DestroyWindow();
            delete w;
        }
        w = NULL;
    }
}

BOOL CQelPShadowManager::Create(const SIZE* pSize, int nMinTransparency, int nMaxTransparency, double dblSharpness,
                                double dblColorFactor) {
    m_sizeFixed = (pSize && pSize->cx > 0 && pSize->cy > 0) ? CSize(*pSize) : CSize(0, 0);
    m_nMinTransparency = std::min(std::max(nMinTransparency, 0), 100);
    m_nMaxTransparency = (nMaxTransparency > 100 || nMaxTransparency < 0) ? 100 : nMaxTransparency;
    m_dblSharpness = dblSharpness == 0 ? 2.0 : dblSharpness;
    m_dblColorFactor = dblColorFactor == 0 ? 0.65 : dblColorFactor;
    UpdateShadow(QelNoColor);
    BOOL ok = TRUE;
    for (int i = 0; i < 4 && ok; ++i) {
        if (m_pSideWnd[i]) continue;
        CQelPShadowSideWnd* w = new CQelPShadowSideWnd(this, i);
        if (!w->Create()) {
            delete w;
            ok = FALSE;
            break;
        }
        m_pSideWnd[i] = w;
    }
    m_bShown = TRUE;
    m_nOpacity = 255;
    return ok;
}

CSize CQelPShadowManager::GetShadowSize() const {
    if (m_sizeFixed.cx > 0 && m_sizeFixed.cy > 0) return m_sizeFixed;
    HWND owner = m_pOwner->GetSafeHwnd();
    if (!::IsWindow(owner)) return CSize(0, 0);
    DWORD dwStyle = (DWORD)::GetWindowLongW(owner, GWL_STYLE);
    // A frame whose caption a bar replaces, or that draws its own caption,
    // casts the shadow of a captioned window.
    if (QelFoundationNeighbours::FrameCaptionReplacedByBar(m_pOwner) ||
        QelFoundationNeighbours::FrameDrawsOwnCaption(m_pOwner))
        dwStyle |= WS_CAPTION;
    return g_QelGlobalUtils.GetSystemBorders(dwStyle);
}

void CQelPShadowManager::UpdateShadow(COLORREF clrShadow) {
    if (clrShadow == QelNoColor) clrShadow = QelImageLook::FrameShadowColor();
    CSize size = GetShadowSize();
    m_Renderer.CreateShadow(2 * std::max(size.cx, size.cy), clrShadow, m_nMinTransparency, m_nMaxTransparency, FALSE,
                            m_dblSharpness, m_dblColorFactor);
    for (CQelPShadowSideWnd* w : m_pSideWnd) {
        if (!w || !::IsWindow(w->GetSafeHwnd())) continue;
        w->Render();
        if (::IsWindowVisible(w->GetSafeHwnd())) w->UpdateTransparency(TRUE);
    }
}

CRect CQelPShadowManager::SidePlacement(int nIndex, const CRect& o, CSize s) {
    switch (nIndex) {
    case 0: return CRect(o.left - s.cx, o.top, o.left, o.bottom);
    case 1: return CRect(o.left - s.cx, o.top - s.cy, o.right + s.cx, o.top);
    case 2: return CRect(o.right, o.top, o.right + s.cx, o.bottom);
    default: return CRect(o.left - s.cx, o.bottom, o.right + s.cx, o.bottom + s.cy);
    }
}

CRect CQelPShadowManager::SideFrameRect(int nIndex, CSize sizeWnd, CSize s) {
    CRect r(0, 0, sizeWnd.cx, sizeWnd.cy);
    switch (nIndex) {
    case 0: r.right += 2 * s.cx + 1, r.top -= s.cy, r.bottom += s.cy; break;
    case 1: r.bottom += 2 * s.cy + 1; break;
    case 2: r.left -= 2 * s.cx + 1, r.top -= s.cy, r.bottom += s.cy; break;
    default: r.top -= 2 * s.cy + 1; break;
    }
    return r;
}

UINT CQelPShadowManager::SideHitTest(int nIndex, const CRect& rw, CPoint pt, CSize s, BOOL bResizable) {
    if (!rw.PtInRect(pt)) return HTNOWHERE;
    if (!bResizable) return HTBORDER;
    switch (nIndex) {
    case 1:
    case 3: {
        bool top = nIndex == 1;
        if (pt.x < rw.left + 5 * s.cx) return top ? HTTOPLEFT : HTBOTTOMLEFT;
        if (pt.x >= rw.right - 5 * s.cx) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
        return top ? HTTOP : HTBOTTOM;
    }
    default: {
        bool left = nIndex == 0;
        if (pt.y < rw.top + 4 * s.cy) return left ? HTTOPLEFT : HTTOPRIGHT;
        if (pt.y >= rw.bottom - 4 * s.cy) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        return left ? HTLEFT : HTRIGHT;
    }
    }
}

void CQelPShadowManager::Reposition() {
    HWND owner = m_pOwner->GetSafeHwnd();
    if (!::IsWindow(owner) || !m_bShown) return;
    if (::IsZoomed(owner) || ::IsIconic(owner) || !::IsWindowVisible(owner)) {
        ShowSideWindows(FALSE);
        return;
    }
    CRect rectOwner;
    ::GetWindowRect(owner, &rectOwner);
    CSize size = GetShadowSize();
    bool wasHidden = false;
    HDWP hdwp = ::BeginDeferWindowPos(4);
    for (int i = 0; i < 4; ++i) {
        CQelPShadowSideWnd* w = m_pSideWnd[i];
        if (!w || !::IsWindow(w->GetSafeHwnd())) continue;
        UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
        if (!::IsWindowVisible(w->GetSafeHwnd())) {
            flags |= SWP_SHOWWINDOW;
            wasHidden = true;
        }
        CRect r = SidePlacement(i, rectOwner, size);
        if (hdwp) hdwp = ::DeferWindowPos(hdwp, w->GetSafeHwnd(), owner, r.left, r.top, r.Width(), r.Height(), flags);
    }
    if (hdwp) ::EndDeferWindowPos(hdwp);
    if (wasHidden && IsDialogWindow(owner)) {
        ::BringWindowToTop(owner);
        ::SetForegroundWindow(owner);
        ::SetActiveWindow(owner);
    }
}

void CQelPShadowManager::Show(BOOL bShow) {
    if (!bShow == !m_bShown) return;
    m_bShown = bShow;
    ShowSideWindows(bShow);
}

void CQelPShadowManager::ShowSideWindows(BOOL bShow) {
    if (bShow) {
        Reposition();
        return;
    }
    for (CQelPShadowSideWnd* w : m_pSideWnd) {
        if (w && ::IsWindowVisible(w->GetSafeHwnd()))
            ::SetWindowPos(
                w->GetSafeHwnd(), NULL, 0, 0, 0, 0,
                SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    }
}
