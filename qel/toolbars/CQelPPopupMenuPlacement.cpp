// Where a popup menu opens and how large it is, and where its item bar and
// scroll buttons stand inside it (the computation is QelPlaceMenu).
#include "CQelPBaseRibbonElement.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPShadowWnd.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelMenuPlacement.h"
#include "qel/QelLibraryStrings.h"

CRect (*CQelPPopupMenu::s_pfnWorkArea)(CPoint pt) = NULL;

CRect CQelPPopupMenu::GetWorkArea(CPoint pt) {
    if (s_pfnWorkArea != NULL) return s_pfnWorkArea(pt);
    MONITORINFO mi = {sizeof(mi)};
    if (::GetMonitorInfo(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &mi)) return CRect(mi.rcWork);
    CRect rect(0, 0, 0, 0);
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

BOOL CQelPPopupMenu::IsTearOffMenu() const {
    return m_pParentBtn != NULL && m_pParentBtn->IsTearOffMenu() && QelCustomizeMode == NULL;
}

void CQelPPopupMenu::EnableResize(int nMinWidth, int nMinHeight) {
    m_bResizable = nMinWidth != 0 || nMinHeight != 0;
    if (m_bResizable) nMinHeight += g_QelGlobalUtils.ScaleByDPI(nMinWidth > 0 ? 12 : 9);
    m_iMinResizeWidth = nMinWidth;
    m_iMinResizeHeight = nMinHeight;
}

void CQelPPopupMenu::FillPlacementRelatives(QelMenuPlacementInput& in) {
    in.bHasParentButton = m_pParentBtn != NULL;
    CQelPPopupMenu* pParentMenu = GetParentPopupMenu();
    in.bHasParentMenu = pParentMenu != NULL;
    if (pParentMenu != NULL) pParentMenu->GetWindowRect(&in.rectParentMenu);
    CWnd* pBar = m_pParentBtn != NULL ? m_pParentBtn->GetParentWnd() : NULL;
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
        CRect rect = m_pParentBtn->Rect();
        pBar->ClientToScreen(&rect);
        in.rectButton = rect;
        if (QelIsMenuBarWindow(pBar))
            in.nParentBar = QelParentBarMenuBar;
        else if (DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar) == NULL && DYNAMIC_DOWNCAST(CQelPToolBar, pBar) != NULL)
            in.nParentBar = QelParentBarToolbar;
        else
            in.nParentBar = QelParentBarOther;
        if (CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar))
            in.bParentBarHorizontal = pControlBar->IsHorizontal();
        // A floating menu bar opens its menus where its rows leave room.
        if (CQelPMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, pBar); pMenuBar != NULL && pMenuBar->IsFloating())
            in.nFloatDirection = pMenuBar->GetFloatPopupDirection(m_pParentBtn);
        // A sub-menu of a quick customize list joins the item that opened it.
        in.bConnectedToItem = ConnectsToParentItem() && pParentMenu->IsQuickCustomize() && !IsQuickCustomize();
    }
    // The ribbon element that opened the menu, outside a panel menu.
    if (m_pParentRibbonElement != NULL) {
        in.bRibbonElement = TRUE;
        in.bRibbonOutsidePanel = m_pParentRibbonElement->GetMenuPanelMode() == 0;
        CRect rectElement = m_pParentRibbonElement->GetRect();
        if (pParentMenu != NULL && pParentMenu->GetSafeHwnd() != NULL) pParentMenu->ClientToScreen(&rectElement);
        in.rectRibbonElement = rectElement;
    }
    CRect rectOwner;
    CWnd* pOwner = GetParentArea(rectOwner);
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) {
        pOwner->ClientToScreen(&rectOwner);
        in.bHasOwnerWindow = TRUE;
        in.rectOwner = rectOwner;
    }
}

BOOL CQelPPopupMenu::ConnectsToParentItem() const {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    return pVM != NULL && pVM->UsesConnectedSubMenus() && GetParentPopupMenu() != NULL && m_pParentBtn != NULL &&
           m_pParentBtn->m_bDownGlyph;
}

void CQelPPopupMenu::RecalcLayout(BOOL) {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL || m_bLayoutSuspended) return;
    const BOOL bCustomize = QelCustomizeMode != NULL;
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;

    QelMenuPlacementInput in;
    in.pt = m_ptLocation;
    in.ptInitial = m_ptLocationInitial;
    in.rectWork = GetWorkArea(m_ptLocation);
    in.rectWork.top += m_iWorkAreaTopInset;
    in.bRTL = bRTL;
    in.bRightAlign = m_bRightAlign;
    in.nBorder = GetFrameBorderSize();
    in.sizeBar = pBar->CalcCurrentSize();
    in.nBarMinWidth = pBar->m_iMinWidth;
    in.nItemHeight = GetItemHeight();
    in.bListMode = m_bListMode;
    in.cxVScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    in.nLogoSize = m_iLogoSize;
    in.nLogoSide = m_nLogoLocation;
    in.bCustomizePage = IsCustomizePane();
    in.cyCustomizePage = ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYBORDER) + 5;
    in.bTearOff = IsTearOffMenu();
    in.cyTearOff = g_QelGlobalUtils.ScaleByDPI(10);
    in.nMaxHeight = m_iMaxHeight;
    in.bResizable = m_bResizable;
    in.cyResizeBar = m_bResizable ? g_QelGlobalUtils.ScaleByDPI(m_iMinResizeWidth > 0 ? 12 : 9) : 0;
    in.bResizeBarOnTop = m_bIsResizeBarOnTop;
    in.bResizing = m_bResizing;
    in.bUserSized = m_bWasResized;
    in.sizeUser = m_sizeUser;
    in.bScrollable = m_bScrollable;
    in.bHeightTruncated = m_bHeightTruncated;
    in.iDropDirection = m_iDropDirection;
    in.nAnimationType = GetResolvedAnimationType();
    in.bNoAnimation = m_bNoAnimation;
    FillPlacementRelatives(in);
    // The parent menu repaints the item this menu joins.
    if (ConnectsToParentItem() && !bRTL)
        GetParentPopupMenu()->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    const QelMenuPlacementResult out = QelPlaceMenu(in);
    m_iDropDirection = out.iDropDirection;
    m_bAnchorLeft = out.bAnchorLeft;
    m_bAnchorTop = out.bAnchorTop;
    m_bScrollable = out.bScrollable;
    m_bHeightTruncated = out.bHeightTruncated;
    m_bIsResizeBarOnTop = out.bResizeBarOnTop;
    m_rectResize = out.rectResize;
    m_rectTearOffCaption = out.rectTearOff;
    m_sizeUser = out.sizeUser;
    m_FinalSize = out.size;

    // The caption's tooltip.
    if (in.bTearOff && !bCustomize && m_wndTearOffTip.GetSafeHwnd() == NULL &&
        m_wndTearOffTip.Create(this, TTS_ALWAYSTIP)) {
        m_wndTearOffTip.Activate(TRUE);
        if (g_QelGlobalData.nMaxToolTipWidth != -1) m_wndTearOffTip.SetMaxTipWidth(g_QelGlobalData.nMaxToolTipWidth);
        CString strTip;
        strTip.LoadString(IDS_QELP_TEAROFF_CAPTION);
        m_wndTearOffTip.AddTool(this, strTip, m_rectTearOffCaption, 1);
    }

    // The window: the menu and its drawn shadow. A menu whose opening without
    // animation has not finished keeps its window as it is.
    int w = out.size.cx, h = out.size.cy;
    BOOL bPlace = TRUE;
    if (!bCustomize) {
        w += m_iShadowSize;
        h += m_iShadowSize;
        bPlace = in.nAnimationType != 0 || m_bAnimationComplete;
    }
    if (!bPlace) {
        // Left unchanged.
    } else if (in.bCustomizePage) {
        SetWindowPos(NULL, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(NULL, out.pt.x - (bRTL ? w : 0), out.pt.y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        // A right-aligned menu's shadow window follows it.
        if (m_bRightAlign && m_pWndShadow != NULL && m_pWndShadow->GetSafeHwnd() != NULL && !m_bShadowDeferred)
            m_pWndShadow->Reposition();
    }
    if (bCustomize) pBar->AdjustLocations();
    PlaceItemBar(TRUE);
    UpdateScrollBar();

    // The owner's button under the shadow is repainted first, so that the
    // shadow captures a clean button.
    CWnd* pButtonBar = m_pParentBtn != NULL ? m_pParentBtn->GetParentWnd() : NULL;
    if (m_iShadowSize > 0 && !bCustomize && pButtonBar != NULL && pButtonBar->GetSafeHwnd() != NULL) {
        const int d = m_iShadowSize;
        CRect W;
        GetWindowRect(&W);
        CRect rectRight(bRTL ? W.left - d - 1 : W.right + 1, W.top, (bRTL ? W.left - d - 1 : W.right + 1) + d,
                        W.bottom + d);
        CRect rectBottom(W.left, W.bottom + 1, W.right + d, W.bottom + d + 1);
        pButtonBar->ScreenToClient(&rectRight);
        pButtonBar->ScreenToClient(&rectBottom);
        CRect rectButton = m_pParentBtn->Rect(), rectTmp;
        if (rectTmp.IntersectRect(&rectRight, &rectButton) || rectTmp.IntersectRect(&rectBottom, &rectButton)) {
            m_bShownTemporarily = TRUE;
            pButtonBar->InvalidateRect(&rectButton);
            pButtonBar->UpdateWindow();
            m_bShownTemporarily = FALSE;
        }
    }
    if (m_bScrollable && m_bListMode && !m_bResizing && !m_bWasResized)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CQelPPopupMenu::PlaceItemBar(BOOL bForce) {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;
    const int b = GetFrameBorderSize();
    CRect r;
    GetClientRect(&r);
    if (QelCustomizeMode == NULL) {
        r.right -= m_iShadowSize;
        r.bottom -= m_iShadowSize;
    }
    r.DeflateRect(b, b);
    if (m_iLogoSize > 0) {
        switch (m_nLogoLocation) {
        case QelLogoLeft: r.left += m_iLogoSize; break;
        case QelLogoRight: r.right -= m_iLogoSize; break;
        case QelLogoTop: r.top += m_iLogoSize; break;
        default: r.bottom -= m_iLogoSize; break;
        }
    }
    r.top += m_rectTearOffCaption.Height();
    if (m_bIsResizeBarOnTop)
        r.top += m_rectResize.Height();
    else
        r.bottom -= m_rectResize.Height();

    const CRect rectUpOld = m_rectScrollUp, rectDnOld = m_rectScrollDn;
    m_rectScrollUp.SetRectEmpty();
    m_rectScrollDn.SetRectEmpty();
    UINT uiFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!m_bScrollable) {
        if (!m_bAnimationComplete) {
            uiFlags |= SWP_NOREDRAW;
            KillTimer(2);
            m_iScrollMode = 0;
        }
    } else if (m_bListMode) {
        r.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    } else {
        // A glyph's height and the look's menu border above and below it.
        if (m_iScrollBtnHeight <= 0) m_iScrollBtnHeight = CQelPMenuImages::Size().cy + 2 * GetBorderSize();
        if (CanScrollUp()) {
            m_rectScrollUp = r;
            m_rectScrollUp.top = r.top + b;
            m_rectScrollUp.bottom = m_rectScrollUp.top + m_iScrollBtnHeight;
            r.top += m_iScrollBtnHeight + b;
        }
        if (CanScrollDown()) {
            m_rectScrollDn = r;
            m_rectScrollDn.top = r.bottom - m_iScrollBtnHeight;
            r.bottom -= b + m_iScrollBtnHeight;
        }
    }

    m_nBarHeight = std::max(0, (int)r.Height());
    if (!bForce && rectUpOld == m_rectScrollUp && rectDnOld == m_rectScrollDn) {
        pBar->AdjustLayout();
    } else {
        if (r.Width() < pBar->m_iMinWidth && pBar->m_arColumns.GetSize() == 1) {
            pBar->m_arColumns.RemoveAll();
            pBar->m_iMinWidth = r.Width() + (m_bScrollable && m_bListMode ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
        }
        pBar->SetWindowPos(NULL, r.left, r.top, std::max(0, (int)r.Width()), std::max(0, (int)r.Height()), uiFlags);
        pBar->AdjustLocations();
    }

    BOOL bInvalidated = FALSE;
    if (rectUpOld != m_rectScrollUp) {
        InvalidateRect(&rectUpOld);
        InvalidateRect(&m_rectScrollUp);
        bInvalidated = TRUE;
    }
    if (rectDnOld != m_rectScrollDn) {
        InvalidateRect(&rectDnOld);
        InvalidateRect(&m_rectScrollDn);
        bInvalidated = TRUE;
    }
    if (bInvalidated) UpdateWindow();
    return bInvalidated;
}

BOOL CQelPPopupMenu::CanScrollUp() { return Bar()->m_iOffset > 0; }

BOOL CQelPPopupMenu::CanScrollDown() {
    CQelPPopupMenuBar* pBar = Bar();
    if (m_wndScrollBarList.GetSafeHwnd() != NULL && m_wndScrollBarList.IsWindowVisible()) {
        SCROLLINFO si = {sizeof(si), SIF_RANGE};
        ::GetScrollInfo(m_wndScrollBarList.GetSafeHwnd(), SB_CTL, &si);
        return pBar->m_iOffset < si.nMax;
    }
    const int n = pBar->GetCount();
    if (n == 0 || pBar->GetSafeHwnd() == NULL) return FALSE;
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    return pBar->GetButton(n - 1)->Rect().bottom > rectBar.Height() + GetItemHeight();
}

void CQelPPopupMenu::OnSize(UINT nType, int cx, int cy) {
    // The frame's handling places the menu again (RecalcLayout) whenever its
    // window is sized; a placement that sizes the window to what it already
    // is ends there.
    CFrameWnd::OnSize(nType, cx, cy);
    if (m_bLayoutSuspended) return;
    CQelPPopupMenuBar* pBar = GetMenuBar();
    // A resize closes the item bar's open sub-menu (its cancel mode).
    if (m_bResizing && pBar->GetSafeHwnd() != NULL) pBar->SendMessage(WM_CANCELMODE);
    if (pBar->GetSafeHwnd() != NULL) {
        PlaceItemBar(TRUE);
        UpdateScrollBar();
    }
    if (m_iLogoSize > 0) {
        CRect rectLogo;
        GetClientRect(&rectLogo);
        const int n = m_iLogoSize + GetFrameBorderSize();
        switch (m_nLogoLocation) {
        case QelLogoLeft: rectLogo.right = rectLogo.left + n; break;
        case QelLogoRight: rectLogo.left = rectLogo.right - n; break;
        case QelLogoTop: rectLogo.bottom = rectLogo.top + n; break;
        default: rectLogo.top = rectLogo.bottom - n; break;
        }
        InvalidateRect(&rectLogo);
        UpdateWindow();
    }
}
