// The scroll buttons of a popup menu whose items do not fit: hovering a
// button scrolls one row every 80 ms (timer 2) until the cursor leaves it or
// the end is reached.
#include "CQelPPopupMenu.h"
#include "CQelPToolbarMenuButton.h"

namespace {
const UINT_PTR kScrollTimer = 2;
const UINT kScrollPeriod = 80;
}  // namespace

void CQelPPopupMenu::OnMouseMove(UINT, CPoint point) {
    if (m_bTearOffTracking) {
        // Leaving the pressed caption tears the menu off.
        if (!m_rectTearOffCaption.PtInRect(point)) {
            m_bTearOffTracking = FALSE;
            ReleaseCapture();
            StartTearOff(point);
        }
        return;
    }
    Default();
    HoverScrollButtons(point);
}

void CQelPPopupMenu::HoverScrollButtons(CPoint point) {
    if (!m_bScrollable || m_iScrollMode != 0) return;
    if (m_rectScrollUp.PtInRect(point) && CanScrollUp()) {
        m_iScrollMode = -1;
        InvalidateRect(&m_rectScrollUp);
    } else if (m_rectScrollDn.PtInRect(point) && CanScrollDown()) {
        m_iScrollMode = 1;
        InvalidateRect(&m_rectScrollDn);
    }
    if (m_iScrollMode != 0) SetTimer(kScrollTimer, kScrollPeriod, NULL);
}

void CQelPPopupMenu::OnScrollTimer() {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (pBar->GetSafeHwnd() == NULL) return;
    if (CQelPToolbarMenuButton* pHot = GetHotMenuItem()) pHot->OnCancelMode();
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    int nOffset = pBar->m_iOffset;
    BOOL bOnButton = TRUE;
    if (m_rectScrollUp.PtInRect(pt) && m_iScrollMode < 0)
        nOffset--;
    else if (m_rectScrollDn.PtInRect(pt) && m_iScrollMode > 0)
        nOffset++;
    else
        bOnButton = FALSE;
    if (!bOnButton) {
        KillTimer(kScrollTimer);
        m_iScrollMode = 0;
        InvalidateRect(&m_rectScrollUp);
        InvalidateRect(&m_rectScrollDn);
        return;
    }
    if (nOffset != pBar->m_iOffset && nOffset >= 0) {
        pBar->m_iOffset = nOffset;
        pBar->AdjustLocations();
    }
    // Drops a button that can no longer scroll: scrolling stops at the ends.
    PlaceItemBar(FALSE);
}

BOOL CQelPPopupMenu::PreTranslateMessage(MSG* pMsg) {
    if (m_wndTearOffTip.GetSafeHwnd() != NULL) m_wndTearOffTip.RelayEvent(pMsg);
    if (pMsg->message == WM_MOUSEMOVE && (!m_rectScrollUp.IsRectEmpty() || !m_rectScrollDn.IsRectEmpty())) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        // Over a scroll button the menu takes the move, even where the item
        // bar would receive it.
        if (m_rectScrollUp.PtInRect(pt) || m_rectScrollDn.PtInRect(pt)) {
            HoverScrollButtons(pt);
            return TRUE;
        }
    }
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}
