// Library-drawn scroll bars of standard controls (see the header).
#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

const DWORD ScrollStyleBits = WS_HSCROLL | WS_VSCROLL;                  // 0x300000
const DWORD ScrollExStyleBits = WS_EX_LEFTSCROLLBAR | WS_EX_LAYOUTRTL;  // 0x404000

// Mouse button messages of the client area and their non-client twins lie
// 0x160 apart (WM_LBUTTONDOWN 0x201 .. WM_NCLBUTTONDOWN 0xA1).
const UINT ClientToNonClientOffset = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;

}  // namespace

CQelPInternalScrollBarWrapper::CQelPInternalScrollBarWrapper(CWnd* pOwner)
    : m_bVisualManagerStyle(FALSE),
      m_pOwner(pOwner),
      m_dwScrollStyles(0),
      m_dwScrollExStyles(0),
      m_bBusy(FALSE),
      m_VertBar(TRUE, FALSE),
      m_HorzBar(TRUE, TRUE),
      m_rectSizeBox(0, 0, 0, 0) {
    ZeroMemory(m_ScrollInfo, sizeof(m_ScrollInfo));
}

BOOL CQelPInternalScrollBarWrapper::IsWindowAlive() const {
    return m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL && ::IsWindow(m_pOwner->GetSafeHwnd());
}

DWORD CQelPInternalScrollBarWrapper::GetClassExtraStyle(HWND hWnd) {
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    // The list view's and tree view's no-scroll styles, the edit's automatic
    // scrolling: each keeps the control scrolling while its bars are hidden.
    if (wcscmp(szClass, L"SysTreeView32") == 0 || wcscmp(szClass, L"SysListView32") == 0) return 0x2000;
    if (wcscmp(szClass, L"Edit") == 0) return ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    return 0;
}

void CQelPInternalScrollBarWrapper::RecordScrollStyles(BOOL bLeftOnly) {
    if (!IsWindowAlive()) return;
    HWND hWnd = m_pOwner->GetSafeHwnd();
    m_dwScrollStyles = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE) & ScrollStyleBits;
    m_dwScrollExStyles =
        (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE) & (bLeftOnly ? (DWORD)WS_EX_LEFTSCROLLBAR : ScrollExStyleBits);
}

CPoint CQelPInternalScrollBarWrapper::ToWindowPoint(CPoint ptScreen) const {
    CRect rectWindow;
    ::GetWindowRect(m_pOwner->GetSafeHwnd(), &rectWindow);
    const BOOL bRTL = (::GetWindowLongW(m_pOwner->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    return CPoint(bRTL ? rectWindow.right - ptScreen.x : ptScreen.x - rectWindow.left, ptScreen.y - rectWindow.top);
}

CPoint CQelPInternalScrollBarWrapper::ClientToWindowPoint(LPARAM lParam) const {
    CPoint point((short)LOWORD(lParam), (short)HIWORD(lParam));
    ::ClientToScreen(m_pOwner->GetSafeHwnd(), &point);
    return ToWindowPoint(point);
}

CQelPScrollBarImpl* CQelPInternalScrollBarWrapper::BarOfHitCode(WPARAM nHitTest) {
    if (nHitTest == HTVSCROLL) return &m_VertBar;
    if (nHitTest == HTHSCROLL) return &m_HorzBar;
    return NULL;
}

// ---- Non-client area ----------------------------------------------------------

LRESULT CQelPInternalScrollBarWrapper::ForwardWithoutScrollStyles(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    const LONG lStyle = ::GetWindowLongW(hWnd, GWL_STYLE);
    m_bBusy = TRUE;
    ::SetWindowLongW(hWnd, GWL_STYLE, (LONG)(((DWORD)lStyle & ~ScrollStyleBits) | GetClassExtraStyle(hWnd)));
    LRESULT lResult = DefaultWindowProc(message, wParam, lParam);
    if (::IsWindow(hWnd)) {
        ::SetWindowLongW(hWnd, GWL_STYLE, lStyle);
        m_bBusy = FALSE;
    }
    return lResult;
}

LRESULT CQelPInternalScrollBarWrapper::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    if (!m_bBusy) {
        m_dwScrollStyles = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE) & ScrollStyleBits;
        m_dwScrollExStyles = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE) & ScrollExStyleBits;
    }
    LRESULT lResult = ForwardWithoutScrollStyles(WM_NCCALCSIZE, wParam, lParam);
    if (!::IsWindow(hWnd)) return lResult;

    RECT* pRect = (RECT*)lParam;
    if (pRect == NULL) return lResult;
    if (m_dwScrollStyles & WS_VSCROLL) {
        const BOOL bLeft =
            ((m_dwScrollExStyles & WS_EX_LEFTSCROLLBAR) != 0) != ((m_dwScrollExStyles & WS_EX_LAYOUTRTL) != 0);
        if (bLeft)
            pRect->left += ::GetSystemMetrics(SM_CXVSCROLL);
        else
            pRect->right -= ::GetSystemMetrics(SM_CXVSCROLL);
    }
    if (m_dwScrollStyles & WS_HSCROLL) pRect->bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    return lResult;
}

LRESULT CQelPInternalScrollBarWrapper::OnNcHitTest(WPARAM wParam, LPARAM lParam) {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    LRESULT lResult = DefaultWindowProc(WM_NCHITTEST, wParam, lParam);
    if (!::IsWindow(hWnd) || lResult != HTNOWHERE) return lResult;

    const CPoint point((short)LOWORD(lParam), (short)HIWORD(lParam));
    CRect rectWindow, rectClient;
    ::GetWindowRect(hWnd, &rectWindow);
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
    rectClient.NormalizeRect();

    if (m_dwScrollStyles & WS_HSCROLL) {
        if (point.y >= rectClient.bottom && point.y <= rectWindow.bottom) return HTHSCROLL;
    }
    if (m_dwScrollStyles & WS_VSCROLL) {
        if (m_dwScrollExStyles != 0 && point.x >= rectWindow.left && point.x < rectClient.left) return HTVSCROLL;
        if (point.x >= rectClient.right && point.x <= rectWindow.right) return HTVSCROLL;
    }
    return lResult;
}

LRESULT CQelPInternalScrollBarWrapper::OnNcPaint(WPARAM wParam, LPARAM lParam) {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    LRESULT lResult = ForwardWithoutScrollStyles(WM_NCPAINT, wParam, lParam);
    if (!::IsWindow(hWnd)) return lResult;
    // wParam 1 means the whole window.
    RedrawScrollBars(wParam > 1 ? CRgn::FromHandle((HRGN)wParam) : NULL, -1);
    return lResult;
}

void CQelPInternalScrollBarWrapper::PaintBar(CDC* pDC, CQelPScrollBarImpl& bar, CPoint ptOffset) {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(hWnd, bar.GetBarType(), &si);
    bar.DoPaint(pDC, ::IsWindowEnabled(hWnd), si, ptOffset);
}

void CQelPInternalScrollBarWrapper::RedrawScrollBars(CRgn* pUpdateRgn, int nWhich) {
    if (!IsWindowAlive()) return;
    HWND hWnd = m_pOwner->GetSafeHwnd();

    if (nWhich == -1) {
        m_HorzBar.m_rectBar.SetRectEmpty();
        m_VertBar.m_rectBar.SetRectEmpty();
        m_rectSizeBox.SetRectEmpty();
    } else if (nWhich == 0) {
        m_HorzBar.m_rectBar.SetRectEmpty();
    } else if (nWhich == 1) {
        m_VertBar.m_rectBar.SetRectEmpty();
    }

    // The area inside the border, window-relative.
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    rect.OffsetRect(-rect.left, -rect.top);
    const DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    const DWORD dwExStyle = (DWORD)::GetWindowLongW(hWnd, GWL_EXSTYLE);
    const int cxBorder2 = 2 * ::GetSystemMetrics(SM_CXBORDER);
    const int cyBorder2 = 2 * ::GetSystemMetrics(SM_CYBORDER);
    if ((dwStyle & WS_BORDER) || (dwExStyle & WS_EX_CLIENTEDGE)) {
        if (dwExStyle & WS_EX_TOOLWINDOW)
            rect.DeflateRect(1, 1);
        else
            rect.DeflateRect(cxBorder2, cyBorder2);
    }
    if (dwExStyle & WS_EX_DLGMODALFRAME)
        rect.DeflateRect(cxBorder2 + 1, cyBorder2 + 1);
    else if (dwExStyle & WS_EX_STATICEDGE)
        rect.DeflateRect(1, 1);

    const int cxV = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cyH = ::GetSystemMetrics(SM_CYHSCROLL);
    const BOOL bLeft = (m_dwScrollExStyles & WS_EX_LEFTSCROLLBAR) != 0;
    const BOOL bHorz = (m_dwScrollStyles & WS_HSCROLL) != 0;
    const BOOL bVert = (m_dwScrollStyles & WS_VSCROLL) != 0;

    if (bHorz && nWhich != 1) {
        CRect r(rect.left, rect.bottom - cyH, rect.right, rect.bottom);
        if (bVert) {
            if (bLeft)
                r.left += cxV;
            else
                r.right -= cxV;
        }
        m_HorzBar.m_rectBar = r;
    }
    if (bVert && nWhich != 0) {
        CRect r = bLeft ? CRect(rect.left, rect.top, rect.left + cxV, rect.bottom)
                        : CRect(rect.right - cxV, rect.top, rect.right, rect.bottom);
        if (bHorz) r.bottom -= cyH;
        m_VertBar.m_rectBar = r;
    }
    if (bHorz && bVert && nWhich == -1)
        m_rectSizeBox = bLeft ? CRect(rect.left, rect.bottom - cyH, rect.left + cxV, rect.bottom)
                              : CRect(rect.right - cxV, rect.bottom - cyH, rect.right, rect.bottom);

    // One clip region over the bars (and the update region).
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    BOOL bAny = FALSE;
    const CRect* rects[] = {&m_HorzBar.m_rectBar, &m_VertBar.m_rectBar, &m_rectSizeBox};
    for (const CRect* pRect : rects) {
        if (pRect->IsRectEmpty()) continue;
        CRgn part;
        part.CreateRectRgnIndirect(pRect);
        rgn.CombineRgn(&rgn, &part, RGN_OR);
        bAny = TRUE;
    }
    if (!bAny) return;
    if (pUpdateRgn != NULL && pUpdateRgn->GetSafeHandle() != NULL) {
        CRect rectWindow;
        ::GetWindowRect(hWnd, &rectWindow);
        CRgn update;
        update.CreateRectRgn(0, 0, 0, 0);
        update.CopyRgn(pUpdateRgn);
        update.OffsetRgn(-rectWindow.left, -rectWindow.top);
        const int nResult = rgn.CombineRgn(&rgn, &update, RGN_AND);
        if (nResult == ERROR || nResult == NULLREGION) return;
    }

    CWindowDC dc(m_pOwner);
    dc.SelectClipRgn(&rgn, RGN_COPY);

    CQelPScrollBarImpl* bars[] = {&m_HorzBar, &m_VertBar};
    for (CQelPScrollBarImpl* pBar : bars) {
        const CRect rectBar = pBar->m_rectBar;
        if (rectBar.IsRectEmpty()) continue;
        // Each bar goes through a bitmap of its size, so the frame never flickers.
        CDC dcMem;
        dcMem.CreateCompatibleDC(&dc);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(&dc, rectBar.Width(), rectBar.Height());
        CBitmap* pOld = dcMem.SelectObject(&bmp);
        PaintBar(&dcMem, *pBar, CPoint(-rectBar.left, -rectBar.top));
        dc.BitBlt(rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(), &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOld);
    }
    if (!m_rectSizeBox.IsRectEmpty()) {
        CBrush* pBrush = CQelPVisualManager::GetInstance()->GetDlgBackBrush(NULL);
        if (pBrush != NULL) dc.FillRect(m_rectSizeBox, pBrush);
    }
    dc.SelectClipRgn(NULL);
}

LRESULT CQelPInternalScrollBarWrapper::OnPrint(WPARAM wParam, LPARAM lParam) {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    LRESULT lResult = DefaultWindowProc(WM_PRINT, wParam, lParam);
    if (!::IsWindow(hWnd) || !(lParam & PRF_NONCLIENT) || wParam == 0) return lResult;
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (!m_rectSizeBox.IsRectEmpty()) {
        CBrush* pBrush = CQelPVisualManager::GetInstance()->GetDlgBackBrush(NULL);
        if (pBrush != NULL) pDC->FillRect(m_rectSizeBox, pBrush);
    }
    PaintBar(pDC, m_HorzBar, CPoint(0, 0));
    PaintBar(pDC, m_VertBar, CPoint(0, 0));
    return lResult;
}

void CQelPInternalScrollBarWrapper::OnChangeVisualManager() {
    if (!IsWindowAlive()) return;
    HWND hWnd = m_pOwner->GetSafeHwnd();
    const DWORD dwOld = m_dwScrollStyles;
    if (CQelPVisualManager::GetInstance()->IsOwnerDrawScrollBar()) {
        RecordScrollStyles(FALSE);
    } else {
        m_dwScrollStyles = m_dwScrollExStyles = 0;
        m_HorzBar.m_rectBar.SetRectEmpty();
        m_VertBar.m_rectBar.SetRectEmpty();
        m_rectSizeBox.SetRectEmpty();
        ZeroMemory(m_ScrollInfo, sizeof(m_ScrollInfo));
    }
    if (dwOld != m_dwScrollStyles)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

BOOL CQelPInternalScrollBarWrapper::UpdateScrollInfoCache() {
    HWND hWnd = m_pOwner->GetSafeHwnd();
    const int bars[] = {SB_HORZ, SB_VERT};
    for (int i = 0; i < 2; i++) {
        SCROLLINFO si = {sizeof(si), SIF_ALL};
        if (!::GetScrollInfo(hWnd, bars[i], &si)) ZeroMemory(&si, sizeof(si));
        const SCROLLINFO& c = m_ScrollInfo[i];
        if (si.nMin != c.nMin || si.nMax != c.nMax || si.nPage != c.nPage || si.nPos != c.nPos ||
            si.nTrackPos != c.nTrackPos) {
            m_ScrollInfo[i] = si;
            return TRUE;
        }
    }
    return FALSE;
}

// ---- The filter ---------------------------------------------------------------

LRESULT CQelPInternalScrollBarWrapper::ProcessMessage(UINT& message, WPARAM& wParam, LPARAM& lParam, BOOL& bHandled) {
    bHandled = FALSE;
    if (g_QelGlobalData.dwThemedScrollBars == 0 || !IsInternalScrollBarEnabled() || !IsInternalScrollBarThemed() ||
        !IsWindowAlive())
        return 0;
    if (message == QelM_CHANGEVISUALMANAGER) {
        if (!m_bBusy) OnChangeVisualManager();
        return 0;
    }
    if (!CQelPVisualManager::GetInstance()->IsOwnerDrawScrollBar()) return 0;

    HWND hWnd = m_pOwner->GetSafeHwnd();

    // A press outside the client area (the mouse is captured, or the point
    // came from elsewhere) is a press on a bar: it continues as its twin.
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
        CPoint ptScreen((short)LOWORD(lParam), (short)HIWORD(lParam));
        ::ClientToScreen(hWnd, &ptScreen);
        CRect rectWindow, rectClient;
        ::GetWindowRect(hWnd, &rectWindow);
        ::GetClientRect(hWnd, &rectClient);
        ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
        rectClient.NormalizeRect();
        if (!rectWindow.PtInRect(ptScreen) || rectClient.PtInRect(ptScreen)) break;
        const CPoint ptWindow = ToWindowPoint(ptScreen);
        LRESULT nHit;
        if (m_VertBar.HitTest(m_pOwner, ptWindow) != CQelPScrollBarImpl::PartNone)
            nHit = HTVSCROLL;
        else if (m_HorzBar.HitTest(m_pOwner, ptWindow) != CQelPScrollBarImpl::PartNone)
            nHit = HTHSCROLL;
        else
            nHit = ::SendMessage(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
        if (nHit != HTHSCROLL && nHit != HTVSCROLL) break;
        message -= ClientToNonClientOffset;
        wParam = (WPARAM)nHit;
        lParam = MAKELPARAM(ptScreen.x, ptScreen.y);
        break;
    }
    }

    if (message == WM_CREATE) {
        LRESULT lResult = DefaultWindowProc(message, wParam, lParam);
        if (lResult != -1) RecordScrollStyles(FALSE);
        bHandled = TRUE;
        return lResult;
    }

    if (m_dwScrollStyles != 0 && !m_bBusy && IsScrollInfoChangingMessage(message, wParam, lParam)) {
        LRESULT lResult = DefaultWindowProc(message, wParam, lParam);
        bHandled = TRUE;
        if (::IsWindow(hWnd) && UpdateScrollInfoCache()) RedrawScrollBars(NULL, -1);
        return lResult;
    }

    if (message == QelM_REDRAW_SCROLLBAR) {
        RedrawScrollBars(NULL, (int)wParam);
        return 0;
    }

    switch (message) {
    case WM_SIZE: {
        LRESULT lResult = DefaultWindowProc(message, wParam, lParam);
        bHandled = TRUE;
        if (!::IsWindow(hWnd)) return lResult;
        const DWORD dwOld = m_dwScrollStyles;
        m_dwScrollStyles = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE) & ScrollStyleBits;
        if (dwOld != m_dwScrollStyles) ::PostMessage(hWnd, QelM_REDRAW_SCROLLBAR, (WPARAM)-1, 0);
        return lResult;
    }
    case WM_STYLECHANGING:
    case WM_STYLECHANGED: {
        if (m_bBusy || lParam == 0) return 0;
        const STYLESTRUCT* pStyle = (const STYLESTRUCT*)lParam;
        if (wParam == (WPARAM)GWL_STYLE)
            m_dwScrollStyles = pStyle->styleNew & ScrollStyleBits;
        else if (wParam == (WPARAM)GWL_EXSTYLE)
            m_dwScrollExStyles = pStyle->styleNew & ScrollExStyleBits;
        return 0;
    }
    case WM_NCCALCSIZE:
        if (m_bBusy) return 0;
        if (((DWORD)::GetWindowLongW(hWnd, GWL_STYLE) & ScrollStyleBits) == 0) {
            m_dwScrollStyles = 0;
            return 0;
        }
        bHandled = TRUE;
        return OnNcCalcSize(wParam, lParam);
    case WM_NCHITTEST:
        if (m_bBusy) return 0;
        bHandled = TRUE;
        return OnNcHitTest(wParam, lParam);
    case WM_NCPAINT:
        if (m_bBusy || m_dwScrollStyles == 0) return 0;
        bHandled = TRUE;
        return OnNcPaint(wParam, lParam);
    case WM_PRINT:
        if (m_bBusy || m_dwScrollStyles == 0) return 0;
        bHandled = TRUE;
        return OnPrint(wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        CQelPScrollBarImpl* pBar = BarOfHitCode(wParam);
        if (pBar == NULL) return 0;
        const CPoint point = ToWindowPoint(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
        if (message == WM_NCLBUTTONDBLCLK)
            pBar->OnLButtonDblClk(m_pOwner, point);
        else
            pBar->OnLButtonDown(m_pOwner, point);
        bHandled = TRUE;
        return 0;
    }
    case WM_NCMOUSEMOVE: {
        CQelPScrollBarImpl* pBar = BarOfHitCode(wParam);
        if (pBar == NULL) return 0;
        pBar->OnMouseMove(m_pOwner, pBar->IsPressed(),
                          ToWindowPoint(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam))));
        bHandled = TRUE;
        return 0;
    }
    case WM_NCLBUTTONUP: {
        CQelPScrollBarImpl* pBar = BarOfHitCode(wParam);
        if (pBar == NULL) return 0;
        pBar->OnLButtonUp(m_pOwner, ToWindowPoint(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam))));
        bHandled = TRUE;
        return 0;
    }
    case WM_LBUTTONUP: {
        CQelPScrollBarImpl* pBar = m_VertBar.IsPressed() ? &m_VertBar : m_HorzBar.IsPressed() ? &m_HorzBar : NULL;
        if (pBar == NULL) return 0;
        pBar->OnLButtonUp(m_pOwner, ClientToWindowPoint(lParam));
        bHandled = TRUE;
        return 0;
    }
    case WM_MOUSEMOVE: {
        const CPoint point = ClientToWindowPoint(lParam);
        CQelPScrollBarImpl* bars[] = {&m_VertBar, &m_HorzBar};
        for (CQelPScrollBarImpl* pBar : bars) {
            if (pBar->m_rectBar.PtInRect(point) || pBar->IsPressed())
                pBar->OnMouseMove(m_pOwner, pBar->IsPressed(), point);
            else
                pBar->OnMouseLeave(m_pOwner);
        }
        return 0;
    }
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE:
        // The bars arm a non-client leave request (they lie outside the client area).
        m_VertBar.OnMouseLeave(m_pOwner);
        m_HorzBar.OnMouseLeave(m_pOwner);
        return 0;
    case WM_CANCELMODE: {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        const CPoint point = ToWindowPoint(ptCursor);
        m_VertBar.OnCancelMode(m_pOwner, point);
        m_HorzBar.OnCancelMode(m_pOwner, point);
        return 0;
    }
    case WM_TIMER: {
        CQelPScrollBarImpl* pBar = m_HorzBar.HasTimer(wParam)   ? &m_HorzBar
                                   : m_VertBar.HasTimer(wParam) ? &m_VertBar
                                                                : NULL;
        if (pBar == NULL) return 0;
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        const CPoint point = ToWindowPoint(ptCursor);
        BOOL bHotChanged = FALSE;
        if (pBar->m_nRepeatTimer != 0) {
            const int nHot = pBar->HitTest(m_pOwner, point);
            if (nHot != pBar->m_nHot) {
                pBar->m_nHot = nHot;
                bHotChanged = TRUE;
            }
        }
        pBar->OnTimer(m_pOwner, wParam);
        if (bHotChanged) RedrawScrollBars(NULL, pBar == &m_HorzBar ? 0 : 1);
        bHandled = TRUE;
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0 && LOWORD(wParam) == SB_THUMBTRACK) {
            const BOOL bVert = message == WM_VSCROLL;
            bHandled = OnThumbTrack(bVert ? 1 : 0, (bVert ? m_VertBar : m_HorzBar).m_nTrackPos);
        }
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        if (m_VertBar.m_bTracking || m_HorzBar.m_bTracking || m_VertBar.IsPressed() || m_HorzBar.IsPressed())
            bHandled = TRUE;
        return 0;
    }
    return 0;
}
