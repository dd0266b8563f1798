// The ribbon bar's layout, painting and mouse: the quick access toolbar's
// row (above the tabs when it is on top, else below the page), the tab row
// with the application button on its left and the tab elements on its
// right, and the active category's page under it (none while minimized).
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// Space left and right of a tab's text.
const int kTabTextMargin = 12;
// The page's height when the active category asks for none.
const int kDefaultPageHeight = 92;
}  // namespace

int CQelPRibbonBar::GetTabRowHeight() const {
    return g_QelGlobalData.nTextHeightHorz + g_QelGlobalUtils.ScaleByDPI(10) +
           CQelPVisualManager::GetInstance()->GetRibbonCategoryTabExtraHeight();
}

void CQelPRibbonBar::RecalcLayout() {
    ++m_nLayoutCountForTest;
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetFont() != NULL ? GetFont() : &g_QelGlobalData.fontRegular);
    LayoutIn(&dc, rectClient);
    dc.SelectObject(pOldFont);
    Invalidate();
}

void CQelPRibbonBar::LayoutIn(CDC* pDC, const CRect& rectClient) {
    int y = rectClient.top;
    m_QAToolbar.SetParentRibbonBar(this);
    CSize sizeQAT = m_QAToolbar.GetRegularSize(pDC);
    // The frame's caption (CQelPRibbonBarCaption.cpp) holds the toolbar on
    // top; without it the toolbar stands below the ribbon.
    const BOOL bQATOnTop = IsQuickAccessToolbarOnTop();
    const int nCaption = LayoutCaption(pDC, rectClient, sizeQAT);
    if (m_bReplaceFrameCaption) y += nCaption;
    m_nCaptionHeight = y - rectClient.top;

    // The tab row.
    m_nTabRowHeight = GetTabRowHeight();
    const CRect rectTabRow(rectClient.left, y, rectClient.right, y + m_nTabRowHeight);
    int x = rectTabRow.left;
    if (m_pMainButton != NULL) {
        m_pMainButton->OnCalcTextSize(pDC);
        const int cx = std::max<int>(m_pMainButton->GetSize(pDC).cx, m_nTabRowHeight);
        m_pMainButton->SetRect(CRect(x, rectTabRow.top, x + cx, rectTabRow.bottom));
        m_pMainButton->OnAfterChangeRect(pDC);
        x += cx;
    }
    int xRight = rectTabRow.right;
    if (m_TabElements.GetCount() > 0) {
        const CSize size = m_TabElements.GetRegularSize(pDC);
        m_TabElements.SetRect(CRect(xRight - size.cx, rectTabRow.top, xRight, rectTabRow.bottom));
        m_TabElements.OnAfterChangeRect(pDC);
        xRight -= size.cx;
    }
    xRight = LayoutMDIChildButtons(pDC, rectTabRow, xRight);
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        CQelPRibbonCategory* pCategory = m_arCategories[i];
        CQelPRibbonTab& tab = pCategory->GetTab();
        if (!IsCategoryShown(pCategory)) {
            tab.SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        const int cxText = pDC->GetTextExtent(CQelPBaseRibbonElement::RemoveMnemonics(pCategory->GetName())).cx;
        const int cxTab = cxText + 2 * kTabTextMargin;
        const int cx = std::max<int>(0, std::min<int>(cxTab, xRight - x));
        tab.SetShowToolTip(cx < cxTab);
        tab.SetRect(cx > 0 ? CRect(x, rectTabRow.top, x + cx, rectTabRow.bottom) : CRect(0, 0, 0, 0));
        x += cx;
    }
    LayoutContextCaptions();
    y = rectTabRow.bottom;

    // The page, then the toolbar's own row below it.
    const int nQATBelow = bQATOnTop ? 0 : sizeQAT.cy;
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i)
        if (m_arCategories[i] != m_pActiveCategory) m_arCategories[i]->SetRect(CRect(0, 0, 0, 0));
    if (m_pActiveCategory != NULL && !IsMinimized()) {
        const int nBottom = std::max<int>(y, rectClient.bottom - nQATBelow);
        m_pActiveCategory->SetRect(CRect(rectClient.left, y, rectClient.right, nBottom));
        m_pActiveCategory->RecalcLayout(pDC);
        y = nBottom;
    } else if (m_pActiveCategory != NULL) {
        m_pActiveCategory->SetRect(CRect(0, 0, 0, 0));
    }
    if (!bQATOnTop) m_QAToolbar.SetRect(CRect(rectClient.left, y, rectClient.left + sizeQAT.cx, y + sizeQAT.cy));
    m_QAToolbar.OnAfterChangeRect(pDC);
}

int CQelPRibbonBar::GetPanelHeight() const {
    return m_pActiveCategory != NULL && !IsMinimized() ? m_pActiveCategory->GetPanelHeight() : 0;
}

int CQelPRibbonBar::GetBarHeight(CDC* pDC) {
    CSize sizeQAT = m_QAToolbar.GetRegularSize(pDC);
    int nHeight = GetTabRowHeight();
    if (m_bReplaceFrameCaption) {
        const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
        nHeight += m_bQuickAccessToolbarOnTop ? std::max<int>(nCaption, sizeQAT.cy) : nCaption + sizeQAT.cy;
    } else {
        nHeight += sizeQAT.cy;
    }
    if (m_pActiveCategory != NULL && !IsMinimized()) {
        const int nPage = m_pActiveCategory->GetMaxHeight(pDC);
        nHeight += nPage > 0 ? nPage : kDefaultPageHeight;
    }
    return nHeight;
}

void CQelPRibbonBar::OnSize(UINT nType, int cx, int cy) {
    CQelPControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CQelPRibbonBar::OnPaint() {
    CPaintDC dc(this);
    DoPaint(&dc);
}

// The bar's whole drawing, for painting and for printing (the control bar's
// WM_PRINTCLIENT handler calls it with the printing DC).
void CQelPRibbonBar::DoPaint(CDC* pDC) {
    CDC& dc = *pDC;
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    // The button face first, then the look's bar background for the ribbon
    // bar (a look's caption band is painted there); the ribbon-background
    // fill belongs to the backstage commands column and the application
    // menu, not to the bar.
    dc.FillSolidRect(rectClient, g_QelGlobalData.clrBtnFace);
    pLook->OnFillBarBackground(&dc, this, rectClient, rectClient, FALSE);
    CFont* pOldFont = dc.SelectObject(GetFont() != NULL ? GetFont() : &g_QelGlobalData.fontRegular);
    const int nOldBkMode = dc.SetBkMode(TRANSPARENT);
    // The frame behind the tab row (a ribbon status bar shows no tabs), then
    // the caption (a context caption's band may reach down behind its tabs).
    const CRect rectTabRow(rectClient.left, rectClient.top + m_nCaptionHeight, rectClient.right,
                           rectClient.top + m_nCaptionHeight + m_nTabRowHeight);
    if (!rectTabRow.IsRectEmpty() && !IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar)))
        pLook->OnDrawRibbonTabsFrame(&dc, this, rectTabRow);
    DrawCaption(&dc);
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        CQelPRibbonTab& tab = m_arCategories[i]->GetTab();
        if (!tab.GetRect().IsRectEmpty()) tab.OnDraw(&dc);
    }
    DrawApplicationButton(&dc);
    if (!m_TabElements.GetRect().IsRectEmpty()) m_TabElements.OnDraw(&dc);
    if (m_pActiveCategory != NULL && !m_pActiveCategory->GetRect().IsRectEmpty()) m_pActiveCategory->OnDraw(&dc);
    if (!m_QAToolbar.GetRect().IsRectEmpty()) m_QAToolbar.OnDraw(&dc);
    dc.SetBkMode(nOldBkMode);
    dc.SelectObject(pOldFont);
}

// The application button: the look's face under it, then the button itself
// (its image or scenic text).
void CQelPRibbonBar::DrawApplicationButton(CDC* pDC) {
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pMainButton);
    if (pButton == NULL || pButton->GetRect().IsRectEmpty()) return;
    CQelPVisualManager::GetInstance()->OnDrawRibbonMainPanelFrame(pDC, pButton);
    pButton->OnDraw(pDC);
}

// --- mouse -------------------------------------------------------------------------------

void CQelPRibbonBar::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPControlBar::OnLButtonDown(nFlags, point);
    DeactivateKeyboardFocus(TRUE);
    // An element pressed again closes (or keeps) its own menu itself.
    CQelPBaseRibbonElement* pDropped = GetDroppedDown();
    if (pDropped != NULL && pDropped != HitTest(point, FALSE, FALSE)) pDropped->ClosePopupMenu();
    HWND hwnd = GetSafeHwnd();
    // The system-icon area of a scenic or hidden ribbon's caption: the system menu.
    // An open backstage view covers it unless the look keeps the caption and
    // the view is only being shown.
    const BOOL bCaptionFree =
        !m_bBackstageShown ||
        (CQelPVisualManager::GetInstance()->IsRibbonCaptionKeptInBackstage() && !m_bBackstageOpen);
    if (((m_dwHideFlags & HideAll) != 0 || IsScenicLook()) && bCaptionFree && GetSysIconRect().PtInRect(point)) {
        CPoint ptMenu(m_rectCaption.left, m_rectCaption.bottom);
        ClientToScreen(&ptMenu);
        ShowSysMenu(ptMenu);
        return;
    }
    OnMouseMove(nFlags, point);
    CQelPBaseRibbonElement* pHit = HitTest(point, FALSE, FALSE);
    if (pHit == NULL && OnCaptionLButtonDown(point)) return;  // the caption drags the frame
    if (pHit != NULL) {
        pHit->OnLButtonDown(point);
        if (!::IsWindow(hwnd)) return;
        pHit->SetPressed(TRUE);
        CRect rect = pHit->GetRect();
        rect.InflateRect(1, 1);
        RedrawWindow(rect);
        m_pPressedElement = pHit;
    } else if (m_pActiveCategory != NULL && !IsMinimized()) {
        m_pPressedElement = m_pActiveCategory->OnLButtonDown(point);
        if (!::IsWindow(hwnd)) return;
    }
    int nDelay = (int)m_nAutoRepeatDelay;
    if (m_pPressedElement != NULL && m_pPressedElement->IsAutoRepeatMode(nDelay))
        SetTimer(AutoRepeatTimer, nDelay, NULL);
}

void CQelPRibbonBar::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPControlBar::OnMouseMove(nFlags, point);
    CQelPBaseRibbonElement* pHit = HitTest(point, FALSE, FALSE);
    const BOOL bButtonUp = (nFlags & MK_LBUTTON) == 0;
    if (point == CPoint(-1, -1)) {
        m_bTrackingMouse = FALSE;
    } else if (!m_bTrackingMouse) {
        // The first real move: the bar hears when the mouse leaves it.
        TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        m_bTrackingMouse = TrackMouseLeaveTimer(&tme);
        if (bButtonUp && m_pPressedElement != NULL && m_pPressedElement->IsPressed()) {
            m_pPressedElement->SetPressed(FALSE);
            m_pPressedElement->Redraw();
        }
    }
    if (pHit != m_pHighlightedElement) {
        PopTooltip();
        if (m_pHighlightedElement != NULL) {
            m_pHighlightedElement->OnHighlight(FALSE);
            m_pHighlightedElement->SetHighlighted(FALSE);
            m_pHighlightedElement->Redraw();
        }
        m_pHighlightedElement = NULL;
        if (pHit != NULL && (bButtonUp || pHit == m_pPressedElement)) {
            m_pHighlightedElement = pHit;
            pHit->SetHighlighted(TRUE);
            pHit->OnHighlight(TRUE);
            pHit->Redraw();
            pHit->OnMouseMove(point);
        }
    } else if (pHit != NULL) {
        if (!pHit->IsHighlighted()) {
            pHit->SetHighlighted(TRUE);
            pHit->Redraw();
        }
        pHit->OnMouseMove(point);
    }
    if (m_pActiveCategory != NULL && !IsMinimized()) m_pActiveCategory->OnMouseMove(point);
}

void CQelPRibbonBar::OnLButtonUp(UINT nFlags, CPoint point) {
    CQelPControlBar::OnLButtonUp(nFlags, point);
    KillTimer(AutoRepeatTimer);
    HWND hwnd = GetSafeHwnd();
    CQelPBaseRibbonElement* pHit = HitTest(point, FALSE, FALSE);
    if (pHit != NULL) {
        pHit->OnLButtonUp(point);
        if (!::IsWindow(hwnd)) return;
        pHit->SetPressed(FALSE);
        pHit->Redraw();
    }
    if (m_pActiveCategory != NULL && !IsMinimized()) {
        m_pActiveCategory->OnLButtonUp(point);
        if (!::IsWindow(hwnd)) return;
    }
    if (m_pPressedElement != NULL) {
        m_pPressedElement->SetPressed(FALSE);
        m_pPressedElement->Redraw();
        m_pPressedElement = NULL;
    }
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    OnMouseMove(0, ptCursor);
}

void CQelPRibbonBar::OnMouseLeave() {
    m_bTrackingMouse = FALSE;
    OnMouseMove(0, CPoint(-1, -1));
}

void CQelPRibbonBar::PopTooltip() {
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SendMessage(TTM_POP);
}

void CQelPRibbonBar::OnLButtonDblClk(UINT /*nFlags*/, CPoint point) {
    CQelPBaseRibbonElement* pHit = HitTest(point, FALSE, FALSE);
    if (pHit != NULL) {
        pHit->OnLButtonDblClk(point);
        return;
    }
    if (!m_rectCaption.PtInRect(point) || m_rectReservedCaption.PtInRect(point)) return;
    // The caption's double click: on the system icon it closes the frame,
    // elsewhere it maximizes or restores it.
    CFrameWnd* pFrame = GetParentFrame();
    if (GetSysIconRect().PtInRect(point)) {
        if (pFrame != NULL && (pFrame->GetStyle() & WS_SYSMENU) != 0) pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    OnCaptionDoubleClick();
}
