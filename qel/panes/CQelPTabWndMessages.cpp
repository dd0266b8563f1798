// CQelPTabWnd: the window messages outside painting. The mouse on the
// splitter of style 2 and on the resize bar of an MDI tab group; dragging
// tabs between MDI tab groups (the MDI client area moves the tab on the
// registered messages it receives); the cursor; Ctrl+Page Up/Down between
// tabs; tooltip upkeep; size, setting and focus changes.
//
// An MDI tab group is a tab window whose parent is the MDI client area
// (CQelPMainClientAreaWnd). It asks its parent, with QelM_GETDRAGBOUNDS,
// where the resize bar may go and reports the new rectangle with
// QelM_ON_DRAGCOMPLETE; a tab dragged beyond the drag threshold is reported
// with QelM_ON_TABGROUPMOUSEMOVE, and its release with
// QelM_ON_MOVETABCOMPLETE (outside the own strip) or QelM_ON_CANCELTABMOVE.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPTabWnd.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"

namespace {

// The system drag width, read once at start-up: a later change of the
// setting is not seen.
const CSize g_sizeTabWndDrag QEL_STARTUP(QelStartupTabWindow)(::GetSystemMetrics(SM_CXDRAG),
                                                              ::GetSystemMetrics(SM_CYDRAG));

// Both distances stay within the drag width.
BOOL WithinDragThreshold(CPoint ptStart, CPoint ptNow) {
    return abs(ptNow.x - ptStart.x) <= g_sizeTabWndDrag.cx && abs(ptNow.y - ptStart.y) <= g_sizeTabWndDrag.cx;
}

}  // namespace

// ---- MDI tab groups -------------------------------------------------------------------------------

void CQelPTabWnd::ActivateMDITab(int nTab) {
    if (nTab == -1) nTab = m_iActiveTab;
    if (nTab < 0 || nTab >= m_iTabsNum) return;
    CWnd* pWnd = m_arTabs[nTab]->m_pWnd;
    if (pWnd->GetSafeHwnd() == NULL) return;
    if (nTab == m_iActiveTab || SetActiveTab(nTab)) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) pParent->SendMessage(WM_MDIACTIVATE, (WPARAM)pWnd->GetSafeHwnd());
        pWnd->SetFocus();
    }
}

void CQelPTabWnd::EndResizeDrag(BOOL bCancel) {
    if (!m_bResize) return;
    DrawResizeDragRect(CRect(0, 0, 0, 0), m_rectResizeDrag);
    m_bResize = FALSE;
    if (GetCapture() == this) ReleaseCapture();
    if (!bCancel) {
        CRect rect;
        GetWindowRect(rect);
        if (m_ResizeMode == RESIZE_VERT) rect.right = m_rectResizeDrag.right;
        if (m_ResizeMode == RESIZE_HORIZ) rect.bottom = m_rectResizeDrag.bottom;
        CWnd* pParent = GetParent();
        if (pParent != NULL) pParent->SendMessage(QelM_ON_DRAGCOMPLETE, (WPARAM)this, (LPARAM)&rect);
    }
    m_rectResizeDrag.SetRectEmpty();
    m_rectResizeBounds.SetRectEmpty();
}

void CQelPTabWnd::DrawResizeDragRect(const RECT* pRectNew, const RECT* pRectOld) {
    const CRect rectDrag = m_rectResizeDrag;
    const int nThickness = (m_ResizeMode == RESIZE_VERT ? rectDrag.Width() : rectDrag.Height()) / 2 + 1;
    const CSize size(nThickness, nThickness);
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    CDC* pDC = pDesktop->GetDCEx(NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (pDC == NULL) return;
    pDC->DrawDragRect(pRectNew, size, pRectOld, size);
    pDesktop->ReleaseDC(pDC);
}

// ---- Mouse --------------------------------------------------------------------------------------------

void CQelPTabWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!m_rectTabSplitter.IsRectEmpty() && m_rectTabSplitter.PtInRect(point)) {
        m_bTrackSplitter = TRUE;
        SetCapture();
        return;
    }
    if (m_ResizeMode != RESIZE_NO && m_rectResize.PtInRect(point)) {
        CRect rectBounds(0, 0, 0, 0);
        CWnd* pParent = GetParent();
        const LRESULT lAllowed =
            pParent != NULL ? pParent->SendMessage(QelM_GETDRAGBOUNDS, (WPARAM)this, (LPARAM)(LPRECT)&rectBounds) : 0;
        m_rectResizeBounds = rectBounds;
        if (lAllowed != 0 && !rectBounds.IsRectEmpty()) {
            m_bResize = TRUE;
            SetCapture();
            m_rectResizeDrag = m_rectResize;
            ClientToScreen(m_rectResizeDrag);
            DrawResizeDragRect(m_rectResizeDrag, CRect(0, 0, 0, 0));
            return;
        }
        // Refused: the press goes on like one beside the tabs.
    }
    if (IsMDITabGroup() && m_iActiveTab >= 0 && GetTabFromPoint(point) == m_iActiveTab) ActivateMDITab(m_iActiveTab);

    CQelPBaseTabWnd::OnLButtonDown(nFlags, point);
    if (!m_bDragging) {
        CWnd* pTarget = FindTargetWnd(point);
        if (pTarget->GetSafeHwnd() != NULL) {
            CPoint ptTarget = point;
            MapWindowPoints(pTarget, &ptTarget, 1);
            pTarget->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(ptTarget.x, ptTarget.y));
        }
    }
}

void CQelPTabWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bResize) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CRect rectNew = m_rectResizeDrag;
        if (m_ResizeMode == RESIZE_VERT) {
            const int w = rectNew.Width();
            rectNew.left = ptScreen.x - w / 2;
            rectNew.right = rectNew.left + w;
            if (rectNew.left < m_rectResizeBounds.left) rectNew.OffsetRect(m_rectResizeBounds.left - rectNew.left, 0);
            if (rectNew.right > m_rectResizeBounds.right)
                rectNew.OffsetRect(m_rectResizeBounds.right - rectNew.right, 0);
        } else {
            const int h = rectNew.Height();
            rectNew.top = ptScreen.y - h / 2;
            rectNew.bottom = rectNew.top + h;
            if (rectNew.top < m_rectResizeBounds.top) rectNew.OffsetRect(0, m_rectResizeBounds.top - rectNew.top);
            if (rectNew.bottom > m_rectResizeBounds.bottom)
                rectNew.OffsetRect(0, m_rectResizeBounds.bottom - rectNew.bottom);
        }
        DrawResizeDragRect(rectNew, m_rectResizeDrag);
        m_rectResizeDrag = rectNew;
        return;
    }

    if (m_bTrackSplitter) {
        const int nBorder = GetTabBorderSize();
        const int nMin = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        // The splitter (5 scaled pixels) and 5 scaled pixels of tabs stay left
        // of the scroll bar; the scroll bar keeps its two arrows even where
        // the tabs would keep less.
        const int nMax = (int)(m_nScrollBarRight - m_rectTabsArea.left) - 2 * g_QelGlobalUtils.ScaleByDPI(5);
        const int nWidth = std::max(nMin, std::min((int)(m_nScrollBarRight - point.x), nMax));
        const CRect rectOld = m_rectTabSplitter;
        m_nHorzScrollWidth = nWidth;
        RecalcScrollBarPos();
        if (m_rectTabSplitter.left > rectOld.left) {
            CRect rectBand(rectOld.left - 20, rectOld.top - nBorder - 1, m_rectTabSplitter.left,
                           rectOld.bottom + nBorder + 1);
            InvalidateRect(rectBand);
        }
        CRect rectSplitter = m_rectTabSplitter;
        rectSplitter.InflateRect(0, nBorder);
        InvalidateRect(rectSplitter);
        UpdateWindow();
        AdjustTabsScroll();
        return;
    }

    if (IsMDITabGroup() && GetCapture() == this && m_bDragging) {
        CPoint ptScreen;
        ::GetCursorPos(&ptScreen);
        if (WithinDragThreshold(m_ptDragStart, ptScreen)) return;
        CWnd* pParent = GetParent();
        if (pParent != NULL &&
            pParent->SendMessage(QelM_ON_TABGROUPMOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y)) != 0)
            return;
    }

    if (!m_bFlat && m_bTrackHover) {
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        if (pLook->IsTabHoverTracked() || m_bCentered) {
            m_bHighLightTabs = TRUE;
        } else if (m_bIsSlanted) {
            m_bHighLightTabs = pLook->QueryHoverTracking();
        }
    }

    CQelPBaseTabWnd::OnMouseMove(nFlags, point);
}

void CQelPTabWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    // A resize or splitter drag ends here; the release then goes on like any
    // other (the MDI child is re-activated, the base ends its own state).
    if (m_bResize || m_bTrackSplitter) {
        EndResizeDrag(FALSE);
        m_bResize = m_bTrackSplitter = FALSE;
        if (GetCapture() == this) ReleaseCapture();
    }
    if (IsMDITabGroup()) {
        CPoint ptScreen;
        ::GetCursorPos(&ptScreen);
        CWnd* pParent = GetParent();
        if (GetCapture() == this && m_bDragging && !WithinDragThreshold(m_ptDragStart, ptScreen)) {
            ReleaseCapture();
            if (pParent != NULL) {
                if (IsPtInTabArea(point)) {
                    pParent->SendMessage(QelM_ON_CANCELTABMOVE, 0, 0);
                } else {
                    pParent->SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)this, MAKELPARAM(point.x, point.y));
                }
            }
        } else {
            ActivateMDITab(-1);
        }
    }
    CQelPBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CQelPTabWnd::OnCancelMode() {
    if (IsMDITabGroup() && GetCapture() == this) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) pParent->SendMessage(QelM_ON_CANCELTABMOVE, 0, 0);
    }
    CQelPBaseTabWnd::OnCancelMode();
    EndResizeDrag(TRUE);
    if (m_bTrackSplitter) {
        m_bTrackSplitter = m_bResize = FALSE;
        if (GetCapture() == this) ReleaseCapture();
    }
}

void CQelPTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL;) {
        HWND hButton = m_lstButtons.GetNext(pos);
        CRect rectButton;
        ::GetClientRect(hButton, rectButton);
        ::MapWindowPoints(hButton, GetSafeHwnd(), (LPPOINT)(LPRECT)rectButton, 2);
        if (rectButton.PtInRect(point)) return;
    }
    CWnd* pTarget = FindTargetWnd(point);
    if (pTarget->GetSafeHwnd() != NULL) {
        CPoint ptTarget = point;
        MapWindowPoints(pTarget, &ptTarget, 1);
        pTarget->SendMessage(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(ptTarget.x, ptTarget.y));
        return;
    }
    CQelPBaseTabWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CQelPTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bIsInPlaceEdit) return CQelPBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    HCURSOR hCursor = NULL;
    if (m_bFlat && !m_rectTabSplitter.IsRectEmpty() && m_rectTabSplitter.PtInRect(point)) {
        hCursor = g_QelGlobalData.hcurToolbar1;
    } else if (!m_rectResize.IsRectEmpty() && m_rectResize.PtInRect(point)) {
        hCursor = m_ResizeMode == RESIZE_VERT ? g_QelGlobalData.hcurToolbar1 : g_QelGlobalData.hcurToolbar2;
    } else if (m_bHandCursor && GetTabFromPoint(point) >= 0) {
        hCursor = g_QelGlobalData.GetHandCursor();
    }
    if (hCursor == NULL) return CQelPBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hCursor);
    return TRUE;
}

// ---- Keyboard and tooltips ---------------------------------------------------------------------------

BOOL CQelPTabWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && m_iActiveTab >= 0 && s_pfnGetAsyncKeyState(VK_CONTROL) < 0 &&
        (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT)) {
        const int nStep = pMsg->wParam == VK_PRIOR ? -1 : 1;
        int iTab = m_iActiveTab;
        for (int n = 1; n < m_iTabsNum; n++) {
            const int i = (m_iActiveTab + nStep * n + m_iTabsNum * n) % m_iTabsNum;
            if (m_arTabs[i]->m_bVisible) {
                iTab = i;
                break;
            }
        }
        if (iTab != m_iActiveTab) {
            const BOOL bSaved = m_bSetActiveTabByUser;
            m_bSetActiveTabByUser = TRUE;
            SetActiveTab(iTab);
            m_bSetActiveTabByUser = bSaved;
            CWnd* pActive = GetActiveWnd();
            if (pActive->GetSafeHwnd() != NULL) pActive->SetFocus();
            FireChangeActiveTab(m_iActiveTab);
        }
        return TRUE;
    }

    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        if (m_pToolTipClose->GetSafeHwnd() != NULL) m_pToolTipClose->RelayEvent(pMsg);
        if (m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->RelayEvent(pMsg);
        break;
    case WM_LBUTTONDBLCLK:
        if (pMsg->hwnd == m_btnClose.GetSafeHwnd()) return TRUE;
        break;
    default: break;
    }
    return CQelPBaseTabWnd::PreTranslateMessage(pMsg);
}

LRESULT CQelPTabWnd::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if ((wParam & QelTooltipTab) == 0) return 0;
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipTab);
    if (m_pToolTip->GetSafeHwnd() == NULL) return 0;
    CQelPTooltipManager::CreateToolTip(m_pToolTipClose, this, QelTooltipTab);
    for (int i = 0; i < m_iTabsNum; i++) AddTabTools(m_arTabs[i]);
    RecalcLayout();
    return 0;
}

BOOL CQelPTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const BOOL bResult = CQelPBaseTabWnd::OnNotify(wParam, lParam, pResult);
    const NMHDR* pNMH = (const NMHDR*)lParam;
    if (pNMH == NULL) return bResult;
    if (pNMH->code == TTN_SHOW) {
        const UINT uiFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
        if (m_pToolTip->GetSafeHwnd() != NULL)
            ::SetWindowPos(m_pToolTip->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, uiFlags);
        if (m_pToolTipClose->GetSafeHwnd() != NULL && pNMH->hwndFrom == m_pToolTipClose->GetSafeHwnd())
            ::SetWindowPos(m_pToolTipClose->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, uiFlags);
    } else if (pNMH->code == HDN_ENDTRACKW) {
        UpdateScrollBar();
    }
    return bResult;
}

// ---- Size, settings, focus, position ------------------------------------------------------------------

void CQelPTabWnd::OnSize(UINT nType, int cx, int cy) {
    CQelPBaseTabWnd::OnSize(nType, cx, cy);

    const int nBorder = GetTabBorderSize();
    const int nTwoArrows = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
    const int w = cx - 2 * (nBorder + 2 * ::GetSystemMetrics(SM_CXVSCROLL));
    if (w <= nTwoArrows) {
        m_nHorzScrollWidth = 0;
    } else {
        m_nHorzScrollWidth = w / 2 > nTwoArrows ? w / 2 : w;
    }

    if (!IsSlantedFamily()) {
        RecalcLayout();
        if (m_iActiveTab >= 0) EnsureVisible(m_iActiveTab);
    } else {
        m_nTabsHorzOffset = 0;
        m_nFirstVisibleTab = 0;
        SetRedraw(FALSE);
        RecalcLayout();
        if (m_iActiveTab >= 0) EnsureVisible(m_iActiveTab);
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    UpdateScrollBar();
}

void CQelPTabWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CQelPBaseTabWnd::OnSettingChange(uFlags, lpszSection);
    if (!m_bFlat) return;
    RecalcTabsHeight();
    RecalcLayout();
    UpdateScrollBar();
}

void CQelPTabWnd::OnSetFocus(CWnd* pOldWnd) {
    CQelPBaseTabWnd::OnSetFocus(pOldWnd);
    CWnd* pActive = GetActiveWnd();
    if (pActive->GetSafeHwnd() != NULL) pActive->SetFocus();
}

LRESULT CQelPTabWnd::OnGesture(WPARAM wParam, LPARAM lParam) {
    CWnd* pActive = CWnd::GetActiveWindow();
    if (pActive->GetSafeHwnd() != NULL) return pActive->SendMessage(WM_GESTURE, wParam, lParam);
    return Default();
}

void CQelPTabWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CQelPBaseTabWnd::OnWindowPosChanging(lpwndpos);
    if (IsMDITabGroup()) lpwndpos->hwndInsertAfter = HWND_BOTTOM;
}

void CQelPTabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) { CQelPBaseTabWnd::OnWindowPosChanged(lpwndpos); }
