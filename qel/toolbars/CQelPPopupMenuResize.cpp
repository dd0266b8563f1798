// Resizing a popup menu with its resize bar: the whole bar for a menu whose
// height alone changes, else the gripper square at the bar's end; a modal
// loop follows the cursor until the button is released.
#include "CQelPPopupMenu.h"
#include "CQelPShadowWnd.h"
#include "CQelPToolbarMenuButton.h"

LRESULT CQelPPopupMenu::OnNcHitTest(CPoint point) {
    if (!m_rectResize.IsRectEmpty()) {
        const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        CRect rect = m_rectResize;
        if (m_iMinResizeWidth > 0) rect.left = rect.right - rect.Height();  // the gripper square
        ClientToScreen(&rect);
        rect.NormalizeRect();
        if (rect.PtInRect(point)) {
            if (m_iMinResizeWidth <= 0) return m_bIsResizeBarOnTop ? HTTOP : HTBOTTOM;
            if (m_bIsResizeBarOnTop) return bRTL ? HTTOPLEFT : HTTOPRIGHT;
            return bRTL ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        }
    }
    return CMiniFrameWnd::OnNcHitTest(point);
}

void CQelPPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    const BOOL bBottom = nHitTest == HTBOTTOM || nHitTest == HTBOTTOMLEFT || nHitTest == HTBOTTOMRIGHT;
    const BOOL bTop = nHitTest == HTTOP || nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT;
    if ((bBottom && !m_bIsResizeBarOnTop) || (bTop && m_bIsResizeBarOnTop)) {
        TrackResize();
        return;
    }
    Default();
}

void CQelPPopupMenu::TrackResize() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessage(&msg);
    if (::GetCapture() != NULL || m_rectResize.IsRectEmpty()) return;

    HWND hWnd = m_hWnd;
    SetCapture();
    CRect W;
    GetWindowRect(&W);
    m_bResizing = TRUE;
    GetMenuBar()->m_bResizing = TRUE;
    const int d = m_iShadowSize;
    m_iShadowSize = 0;
    // The shadow window stays out of the way until the size is chosen.
    if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL) m_pWndShadow->ShowWindow(SW_HIDE);
    const int b = GetFrameBorderSize();
    const int r = m_rectResize.Height();
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    BOOL bMoved = FALSE, bReleased = FALSE;

    while (::IsWindow(hWnd) && ::GetCapture() == hWnd) {
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        if (msg.message == WM_MOUSEMOVE) {
            CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            ::ClientToScreen(msg.hwnd, &pt);
            int cx = m_iMinResizeWidth > 0
                         ? std::max<int>((bRTL ? W.right - pt.x : pt.x - W.left) + 2 * b + d, m_iMinResizeWidth)
                         : W.Width() - d;
            // The layout adds the resize bar to the user's height: the height
            // the cursor gives and the minimum are the whole window's (the
            // minimum of a menu resized both ways holds the bar already, that
            // of a height-only menu does not), and the bar comes off them, so
            // that the bottom edge stays under the cursor and the smallest
            // menu is its minimum.
            const int nMinWindow = m_iMinResizeWidth > 0 ? m_iMinResizeHeight : m_iMinResizeHeight + r;
            const int nWindow = std::max<int>(m_bIsResizeBarOnTop ? W.bottom - pt.y + r : pt.y - W.top, nMinWindow);
            const int cy = nWindow - r;
            if (CSize(cx, cy) != m_sizeUser) {
                m_sizeUser = CSize(cx, cy);
                // The top edge follows the cursor when the bar is on top.
                if (m_bIsResizeBarOnTop && nWindow > nMinWindow) m_ptLocation.y = pt.y - r - b - 1;
                RecalcLayout(TRUE);
                GetMenuBar()->AdjustLocations();
                if (m_wndScrollBarList.GetSafeHwnd() != NULL)
                    OnVScroll(SB_THUMBTRACK, m_wndScrollBarList.GetScrollPos(), &m_wndScrollBarList);
                RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
                FitShadowToTopWindow(FALSE);
                m_bWasResized = TRUE;
                bMoved = TRUE;
            }
        } else if (msg.message == WM_LBUTTONUP) {
            bReleased = TRUE;
            m_iShadowSize = d;
            if (bMoved) {
                m_bmpShadowRight.DeleteObject();
                m_bmpShadowBottom.DeleteObject();
                RecalcLayout(TRUE);
                FitShadowToTopWindow(FALSE);
                if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL) m_pWndShadow->Reposition();
                ShowWindow(SW_SHOWNOACTIVATE);
            }
            break;
        } else {
            ::DispatchMessage(&msg);
        }
    }
    if (::GetCapture() == hWnd) ::ReleaseCapture();
    if (::IsWindow(hWnd)) {
        // A loop ended without a release (the capture went elsewhere) keeps the shadow too.
        if (!bReleased) {
            m_iShadowSize = d;
            if (m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL) m_pWndShadow->Reposition();
        }
        m_bResizing = FALSE;
        GetMenuBar()->m_bResizing = FALSE;
    }
}
