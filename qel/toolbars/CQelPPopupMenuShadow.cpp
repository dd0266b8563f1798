// The popup menu's frame painting and its shadow. A drawn shadow: the window
// is larger than the menu by the shadow depth, and the menu paints the shadow
// into that margin over a copy of what lies behind it (saved once, refreshed
// by UpdateShadow when the windows beneath change). The menus of ribbon
// elements and the mini toolbar instead keep a layered shadow window beside
// them, which follows the menu window.
#include "CQelPDrawManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPShadowWnd.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

BOOL CQelPPopupMenu::m_bShadowBeyondTopWindow = TRUE;

namespace {
// The top-level window a menu belongs to: the root of its owner chain, past
// the parent menus of a sub-menu. NULL for a menu without an owner.
CWnd* MenuTopWindow(HWND hMenu) {
    HWND h = ::GetWindow(hMenu, GW_OWNER);
    for (int i = 0; h != NULL && i < 64; i++) {
        h = ::GetAncestor(h, GA_ROOT);
        if (DYNAMIC_DOWNCAST(CQelPPopupMenu, CWnd::FromHandlePermanent(h)) == NULL) return CWnd::FromHandle(h);
        h = ::GetWindow(h, GW_OWNER);
    }
    return NULL;
}
}  // namespace

void CQelPPopupMenu::ResetShadow() {
    // Windows 95/98 and NT 4 cannot show menu shadows: the option goes off.
    if (g_QelGlobalData.bIsWin9x || g_QelGlobalData.bIsNT4) QelMenuShadows = FALSE;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    m_iShadowSize = QelMenuShadows && QelCustomizeMode == NULL && g_QelGlobalData.nBitsPerPixel > 8 && pVM != NULL
                        ? std::max(0, pVM->m_nMenuShadowDepth)
                        : 0;
}

void CQelPPopupMenu::CreateShadowWindow() {
    if (m_iShadowSize <= 0 || m_pWndShadow != NULL) return;
    if (m_pParentRibbonElement == NULL && !IsMiniToolbar()) return;
    if (g_QelGlobalData.pfnUpdateLayeredWindow == NULL) return;
    m_pWndShadow = new CQelPShadowWnd(this, m_iShadowSize);
    m_iShadowSize = 0;
    if (!m_pWndShadow->Create()) {
        delete m_pWndShadow;  // no window: it cannot free itself
        m_pWndShadow = NULL;
        return;
    }
    // An unfolding or sliding menu shows its shadow when it has its full size.
    const int nAnimation = GetMenuAnimationType();
    m_bShadowDeferred = nAnimation == 1 || nAnimation == 2;
}

void CQelPPopupMenu::DestroyShadowWindow() {
    CQelPShadowWnd* pShadow = m_pWndShadow;
    m_pWndShadow = NULL;
    m_bShadowDeferred = FALSE;
    if (pShadow == NULL || pShadow->GetSafeHwnd() == NULL) return;
    pShadow->ShowWindow(SW_HIDE);
    pShadow->DestroyWindow();  // frees itself
}

void CQelPPopupMenu::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    Default();
    if (m_pWndShadow == NULL || m_pWndShadow->GetSafeHwnd() == NULL || m_bResizing) return;
    if (lpwndpos->flags & SWP_HIDEWINDOW) {
        m_pWndShadow->ShowWindow(SW_HIDE);
        return;
    }
    const BOOL bChanged =
        !(lpwndpos->flags & SWP_NOMOVE) || !(lpwndpos->flags & SWP_NOSIZE) || (lpwndpos->flags & SWP_SHOWWINDOW) != 0;
    if (bChanged && !m_bShadowDeferred && IsWindowVisible()) m_pWndShadow->Reposition();
}

void CQelPPopupMenu::SetShadowTransparency(BYTE bAlpha) {
    if (m_pWndShadow == NULL || m_pWndShadow->GetSafeHwnd() == NULL || m_bShadowDeferred) return;
    m_pWndShadow->SetTransparency(bAlpha);
}

void CQelPPopupMenu::OnPaint() {
    CPaintDC dc(this);
    if (!m_bAnimationComplete && QelCustomizeMode == NULL)
        PaintAnimationFrame(&dc);
    else
        PaintFrame(&dc);
}

void CQelPPopupMenu::PaintFrame(CDC* pDC) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL) return;
    CRect rect;
    GetClientRect(&rect);
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (m_iShadowSize > 0 && QelCustomizeMode == NULL) {
        const int d = m_iShadowSize;
        if (bRTL)
            rect.left += d;
        else
            rect.right -= d;
        rect.bottom -= d;

        // The first menu of a bar casts no shadow on its own button.
        CRect rectExclude(0, 0, 0, 0);
        CWnd* pBar = m_pParentBtn != NULL ? m_pParentBtn->GetParentWnd() : NULL;
        CQelPPopupMenu* pParentMenu = GetParentPopupMenu();
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL && pParentMenu == NULL) {
            rectExclude = m_pParentBtn->Rect();
            rectExclude.right--;
            rectExclude.bottom--;
            pBar->MapWindowPoints(this, &rectExclude);
        } else if (pBar != NULL && pBar->GetSafeHwnd() != NULL && ConnectsToParentItem() &&
                   pParentMenu->IsQuickCustomize() && !IsQuickCustomize() && m_iDropDirection == 4) {
            // A sub-menu joined to its item on the item's left leaves the item unshaded.
            rectExclude = m_pParentBtn->Rect();
            rectExclude.bottom += 2;
            pBar->MapWindowPoints(this, &rectExclude);
        }

        if (g_QelGlobalData.bIsVistaPlus) {
            // What the screen shows under the window, as the ground of the shadow.
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            HDC hdcScreen = ::GetDC(NULL);
            if (hdcScreen != NULL) {
                ::BitBlt(pDC->GetSafeHdc(), 0, 0, rectWindow.Width(), rectWindow.Height(), hdcScreen, rectWindow.left,
                         rectWindow.top, SRCCOPY);
                ::ReleaseDC(NULL, hdcScreen);
                if (bRTL) {
                    CQelPDrawManager dm(*pDC);
                    dm.MirrorRect(CRect(0, 0, rectWindow.Width(), rectWindow.Height()), TRUE);
                }
            }
        }
        pVM->OnDrawMenuShadow(pDC, rect, rectExclude, d, 100, 65, &m_bmpShadowBottom, &m_bmpShadowRight, bRTL);
        if (bRTL) rect.OffsetRect(-d, 0);
    }

    pVM->OnDrawMenuBorder(pDC, this, rect);
    if (m_iLogoSize > 0) {
        CRect rectInside = rect;
        rectInside.DeflateRect(GetFrameBorderSize(), GetFrameBorderSize());
        PaintLogoBand(pDC, rectInside);
    }
    if (!m_rectTearOffCaption.IsRectEmpty()) pVM->OnDrawTearOffCaption(pDC, m_rectTearOffCaption, m_bTearOffCaptionHot);
    if (m_bScrollable) {
        if (CanScrollUp()) pVM->OnDrawMenuScrollButton(pDC, m_rectScrollUp, FALSE, m_iScrollMode < 0, FALSE, FALSE);
        if (CanScrollDown()) {
            // The gap between the last row shown and the down button takes
            // the bar's background.
            const int b = GetFrameBorderSize();
            CRect rectGap(rect.left, m_rectScrollDn.top - b - 1, rect.right, m_rectScrollDn.top);
            CQelPPopupMenuBar* pBar = GetMenuBar();
            if (pBar->GetSafeHwnd() != NULL) pVM->OnFillBarBackground(pDC, pBar, rectGap, rectGap, FALSE);
            pVM->OnDrawMenuScrollButton(pDC, m_rectScrollDn, TRUE, m_iScrollMode > 0, FALSE, FALSE);
        }
    }
    // Kind: 1 the width changes too, 2 the bar stands on top.
    if (!m_rectResize.IsRectEmpty())
        pVM->OnDrawMenuResizeBar(pDC, m_rectResize, (m_iMinResizeWidth > 0 ? 1 : 0) | (m_bIsResizeBarOnTop ? 2 : 0));
    m_bShown = TRUE;
}

void CQelPPopupMenu::OnShowWindow(BOOL bShow, UINT nStatus) {
    CMiniFrameWnd::OnShowWindow(bShow, nStatus);
    if (!bShow) m_bShown = FALSE;
}

void CQelPPopupMenu::UpdateShadow(LPRECT lprectScreen) {
    const int d = m_iShadowSize;
    if (d <= 0 || GetSafeHwnd() == NULL) return;
    CWnd* pTop = MenuTopWindow(m_hWnd);
    if (pTop == NULL || pTop->GetSafeHwnd() == NULL) return;
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;

    CRect c;
    GetClientRect(&c);
    CRect rectRight = c, rectBottom = c;
    if (lprectScreen != NULL) {
        CRect s(lprectScreen);
        ScreenToClient(&s);
        CRect stripRight = c, stripBottom = c;
        if (bRTL)
            stripRight.right = c.left + 1 + d;
        else
            stripRight.left = c.right - d - 1;
        stripBottom.top = c.bottom - d - 1;
        rectRight.IntersectRect(&s, &stripRight);
        rectBottom.IntersectRect(&s, &stripBottom);
        if (rectRight.IsRectEmpty() && rectBottom.IsRectEmpty()) return;
    }

    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!m_bShadowBeyondTopWindow) {
        CRect rectTop, rectUnion;
        pTop->GetWindowRect(&rectTop);
        rectUnion.UnionRect(&rectTop, &rectWindow);
        if (rectUnion != rectTop) return;
    }

    m_iShadowSize = 0;
    m_bmpShadowRight.DeleteObject();
    m_bmpShadowBottom.DeleteObject();
    m_bLayoutSuspended = TRUE;

    // The windows beneath become visible under the strips and paint there.
    const UINT uiShrink = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS | (bRTL ? 0 : SWP_NOMOVE);
    SetWindowPos(NULL, rectWindow.left + (bRTL ? d : 0), rectWindow.top, rectWindow.Width() - d,
                 rectWindow.Height() - d, uiShrink);
    for (int i = 0; i < 2; i++) {
        CRect rect = i == 0 ? rectRight : rectBottom;
        if (rect.IsRectEmpty() || (i == 1 && rectBottom == rectRight)) continue;
        MapWindowPoints(pTop, &rect);
        pTop->RedrawWindow(&rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    pTop->UpdateWindow();

    m_iShadowSize = d;
    SetWindowPos(NULL, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(), uiShrink);
    if (!rectRight.IsRectEmpty()) InvalidateRect(&rectRight);
    if (!rectBottom.IsRectEmpty()) InvalidateRect(&rectBottom);
    UpdateWindow();
    m_bLayoutSuspended = FALSE;
}

void CQelPPopupMenu::UpdateAllShadows(LPRECT lprectScreen) {
    for (CQelPPopupMenu* pMenu = GetActiveMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu()) {
        if (pMenu->GetSafeHwnd() == NULL || CWnd::FromHandlePermanent(pMenu->GetSafeHwnd()) != pMenu) break;
        pMenu->UpdateShadow(lprectScreen);
    }
}

void CQelPPopupMenu::FitShadowToTopWindow(BOOL bKeepSize) {
    CWnd* pTop = GetSafeHwnd() != NULL ? MenuTopWindow(m_hWnd) : NULL;
    if (pTop == NULL || pTop->GetSafeHwnd() == NULL) return;
    const int d = m_iShadowSize;
    if (d > 0 && !m_bShadowBeyondTopWindow) {
        // Where the placement put the menu (its window's left and top).
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        CRect rect(rectWindow.left, rectWindow.top, rectWindow.left + m_FinalSize.cx + d,
                   rectWindow.top + m_FinalSize.cy + d);
        CRect rectTop, rectUnion;
        pTop->GetWindowRect(&rectTop);
        rectUnion.UnionRect(&rectTop, &rect);
        if (rectUnion != rectTop) {
            m_iShadowSize = 0;
            if (!bKeepSize)
                SetWindowPos(NULL, 0, 0, m_FinalSize.cx, m_FinalSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
    }
    pTop->UpdateWindow();
}
