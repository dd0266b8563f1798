// The outlook window in navigation-pane mode: caption, splitter, large page
// buttons, the page toolbar, the options dialog and the collapsed state (see
// the header).
#include <algorithm>

#include "CQelPBarContainer.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookCustomizeButton.h"
#include "CQelPOutlookOptionsDlg.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookPopupWnd.h"
#include "CQelPOutlookWnd.h"
#include "CQelPSlider.h"
#include "CQelPTabInfo.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The page toolbar's window: a child bar without borders, and its id.
const DWORD kPageToolbarStyle = 0x50402808;
const UINT kPageToolbarId = 0xE800;
// Bar-style bits the page toolbar keeps (its borders go).
const DWORD kPageToolbarBarStyleMask = 0xFFBFF0FF;
// The page toolbar's buttons: page n has command 61955 + n.
const UINT kFirstPageIconCommand = 61955;
// The page toolbar is the image height and this much (DPI-scaled) high.
const int kPageToolbarExtraHeight = 12;
// Page icons: their image and this much more for the button.
const int kPageIconButtonExtraWidth = 6;
const int kPageIconButtonExtraHeight = 14;
// A collapsed window is at least this wide; one this much wider counts as expanded.
const int kMinCollapsedWidth = 25;
// The vertical caption starts this far below the collapse button and
// stops this far above the splitter.
const int kVerticalCaptionGap = 10;
const int kVerticalCaptionSplitterGap = 5;
const int kVerticalCaptionExtra = 20;
// The band above the caption painted with the face colour.
const int kCaptionTopBand = 5;

CSize NavigationImageSize(CSize size) { return (size.cx <= 0 || size.cy <= 0) ? CSize(16, 16) : size; }

}  // namespace

BOOL CQelPOutlookWnd::IsNavigationPaneMode() const {
    CQelPOutlookBar* pBar = GetOutlookBar();
    return pBar != NULL && pBar->IsNavigationPaneMode();
}

void CQelPOutlookWnd::CreatePageToolbar() {
    m_wndPageToolbar.m_pOwner = this;
    m_wndPageToolbar.EnableScaledSizes(FALSE);
    if (!m_wndPageToolbar.CreateEx(this, TBSTYLE_FLAT, kPageToolbarStyle, CRect(0, 0, 0, 0), kPageToolbarId)) return;
    m_wndPageToolbar.SetOwner(this);
    m_wndPageToolbar.SetBarStyle(m_wndPageToolbar.GetBarStyle() & kPageToolbarBarStyleMask);
    m_wndPageToolbar.ShowWindow(SW_HIDE);
}

int CQelPOutlookWnd::GetPageToolbarHeight() const {
    int cy = m_imagesPages.GetSafeHandle() != NULL ? m_sizePageImage.cy : GetImageSize().cy;
    if (cy <= 0) cy = 16;
    return cy + g_QelGlobalUtils.ScaleByDPI(kPageToolbarExtraHeight);
}

int CQelPOutlookWnd::GetCollapsedWidth() const {
    return std::max(g_QelGlobalUtils.ScaleByDPI(kMinCollapsedWidth),
                    g_QelGlobalUtils.ScaleByDPI(GetImageSize().cx + 2 * TabImageMargin));
}

void CQelPOutlookWnd::SetCollapsible(BOOL bCollapsible) {
    m_bCollapsible = bCollapsible;
    if (!bCollapsible) m_bCollapsed = FALSE;
    RecalcLayout();
}

CString CQelPOutlookWnd::GetCaptionText() const {
    CString strText;
    CQelPOutlookBar* pBar = GetOutlookBar();
    if (pBar != NULL && pBar->IsCaptionFromPage()) {
        if (m_iActiveTab >= 0) GetTabLabel(m_iActiveTab, strText);
    } else if (pBar != NULL) {
        pBar->GetBarName(strText);
    }
    return strText;
}

// ---- Layout -----------------------------------------------------------------------------------

void CQelPOutlookWnd::RecalcNavigationLayout(const CRect& rectLayout) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    QelGlobalData& gd = g_QelGlobalData;
    const int H = GetTabsHeight();
    const int T = GetPageToolbarHeight();
    const int m = g_QelGlobalUtils.ScaleByDPI(TabTextMargin);
    const int f = pLook->HasOutlookWndBorder() ? 4 : 1;
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) m_arCaptionButtons[i]->m_rect.SetRectEmpty();
    for (CQelPOutlookSrcrollButton* pButton : {&m_btnUp, &m_btnDown})
        if (pButton->GetSafeHwnd() != NULL) pButton->ShowWindow(SW_HIDE);

    // How many large buttons: as asked, at most the visible pages and what
    // leaves the page at least two buttons high.
    const int nVisible = GetVisibleTabsNum();
    if (m_nVisiblePageButtons == -1 || m_nVisiblePageButtons > nVisible) m_nVisiblePageButtons = nVisible;
    m_nMaxPageButtons = std::max(0, std::min(nVisible, (rectLayout.Height() - H - T) / (2 * H)));
    const int n = std::min(m_nMaxPageButtons, m_nVisiblePageButtons);

    m_rectCaption.SetRectEmpty();
    if (m_bCaptionShown) {
        const int nText = pLook->UsesOwnCaptionHeight() ? gd.nTextHeightLarge : gd.nTextHeightHorz;
        m_rectCaption = rectLayout;
        m_rectCaption.top += f - 1;
        m_rectCaption.bottom = m_rectCaption.top + nText + 2 * m;
        if (m_bCollapsible) PlaceCaptionButtons();
    }

    m_rectSplitter = rectLayout;
    m_rectSplitter.bottom = rectLayout.bottom - (H * n + T);
    m_rectSplitter.top = m_rectSplitter.bottom - pLook->GetCaptionBarTextMargin();

    m_rectPageArea = rectLayout;
    m_rectPageArea.top = m_bCaptionShown ? m_rectCaption.bottom : rectLayout.top + f - 1;
    m_rectPageArea.bottom = m_rectSplitter.top;

    // Large buttons under the splitter; the pages below them are icons on
    // the page toolbar.
    int y = m_rectSplitter.bottom;
    for (int i = 0; i < m_iTabsNum; i++) {
        CQelPTabInfo* pTab = m_arTabs[i];
        if (!pTab->m_bVisible || y >= rectLayout.bottom - T) {
            pTab->m_rect.SetRectEmpty();
            UpdateTabToolRect(i, FALSE);
            continue;
        }
        pTab->m_rect = CRect(rectLayout.left, y, rectLayout.right + 1, y + H);
        y += H;
    }

    if (m_bCollapsed) {
        for (int i = 0; i < m_iTabsNum; i++)
            if (m_arTabs[i]->m_pWnd->GetSafeHwnd() != NULL) m_arTabs[i]->m_pWnd->ShowWindow(SW_HIDE);
        m_pCollapsedPage = GetActiveWnd();
        UpdateCollapsedCaption();
    } else {
        PlacePageWindows();
        for (int i = 0; i < m_iTabsNum; i++)
            if (m_arTabs[i]->m_rect.IsRectEmpty()) UpdateTabToolRect(i, FALSE);
    }

    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    if (m_wndPageToolbar.GetSafeHwnd() != NULL) {
        m_wndPageToolbar.SetWindowPos(NULL, rectLayout.left, rectLayout.bottom - T, rectLayout.Width(), T,
                                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        RebuildPageToolbar();
    }
}

void CQelPOutlookWnd::PlaceCaptionButtons() {
    if (m_arCaptionButtons.GetSize() == 0) {
        m_arCaptionButtons.Add(new CQelPOutlookPopupButton(this, CQelPOutlookPopupButton::KindCollapse));
        m_arCaptionButtons.Add(new CQelPOutlookPopupButton(this, CQelPOutlookPopupButton::KindCaption));
    }
    CQelPOutlookPopupButton* pCollapse = m_arCaptionButtons[0];
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const int cx = 2 * sizeGlyph.cx, cy = 2 * sizeGlyph.cy;
    pCollapse->m_rect =
        CRect(m_rectCaption.right - cx, m_rectCaption.top + 2, m_rectCaption.right, m_rectCaption.top + 2 + cy);
    pCollapse->m_nGlyph = m_bCollapsed ? CQelPMenuImages::IdArrowRightLarge : CQelPMenuImages::IdArrowLeftLarge;
    pCollapse->m_bEnabled = !m_bCollapsed;
    if (m_pToolTip->GetSafeHwnd() != NULL) {
        m_pToolTip->SetToolRect(this, CollapseToolId, pCollapse->m_rect);
        m_pToolTip->UpdateTipText(m_bCollapsed ? m_strExpandText : m_strCollapseText, this, CollapseToolId);
    }
}

void CQelPOutlookWnd::UpdateCollapsedCaption() {
    if (m_arCaptionButtons.GetSize() < 2) return;
    CQelPOutlookPopupButton* pCollapse = m_arCaptionButtons[0];
    CQelPOutlookPopupButton* pCaption = m_arCaptionButtons[1];
    const CString strText = GetCaptionText();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_fontVertical);
    const int nTextLength = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pOldFont);
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rect(rectClient.left, pCollapse->m_rect.bottom + g_QelGlobalUtils.ScaleByDPI(kVerticalCaptionGap),
               rectClient.right, 0);
    rect.bottom = rect.top + nTextLength + g_QelGlobalUtils.ScaleByDPI(kVerticalCaptionExtra);
    if (!m_rectSplitter.IsRectEmpty())
        rect.bottom =
            std::min(rect.bottom, m_rectSplitter.top - g_QelGlobalUtils.ScaleByDPI(kVerticalCaptionSplitterGap));
    if (rect.bottom <= rect.top) rect.SetRectEmpty();
    pCaption->m_rect = rect;
    pCaption->m_strText = strText;
    pCaption->m_bEnabled = TRUE;
}

void CQelPOutlookWnd::DeleteCaptionButtons() {
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) delete m_arCaptionButtons[i];
    m_arCaptionButtons.RemoveAll();
}

// ---- Page toolbar ------------------------------------------------------------------------------

void CQelPOutlookWnd::RebuildPageToolbar() {
    if (!IsNavigationPaneMode() || m_wndPageToolbar.GetSafeHwnd() == NULL) return;
    CQelPOutlookBarToolBar& bar = m_wndPageToolbar;
    bar.RemoveAllButtons();
    bar.m_PageMap.RemoveAll();
    bar.EnableCustomizeButton(m_bCustomizeButton, 0, CString(), FALSE);

    const BOOL bPageImages = m_imagesPages.GetSafeHandle() != NULL;
    const CSize sizeImage = NavigationImageSize(bPageImages ? m_sizePageImage : GetImageSize());
    bar.SetLockedSizes(CSize(sizeImage.cx + kPageIconButtonExtraWidth, sizeImage.cy + kPageIconButtonExtraHeight),
                       sizeImage, FALSE);
    CQelPToolBarImages* pImages = bar.GetImages();
    if (pImages != NULL) {
        pImages->Clear();
        pImages->SetImageSize(sizeImage);
    }

    bar.UseOutlookCustomizeButton();

    int n = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
        CQelPTabInfo* pTab = m_arTabs[i];
        if (!pTab->m_bVisible || !pTab->m_rect.IsRectEmpty()) continue;
        CQelPToolbarButton button(kFirstPageIconCommand + n, n, pTab->m_strText);
        const int iButton = bar.InsertButton(button, -1);
        if (iButton < 0) continue;
        bar.m_PageMap.SetAt(iButton, i);
        HICON hIcon = NULL;
        BOOL bMadeHere = FALSE;
        if (bPageImages) {
            hIcon = m_imagesPages.ExtractIcon(pTab->m_uiIcon);
            bMadeHere = TRUE;
        } else if (pTab->m_hIcon != NULL) {
            hIcon = pTab->m_hIcon;
        } else if (CImageList* pTabImages = GetImageList()) {
            hIcon = pTabImages->ExtractIcon(pTab->m_uiIcon);
            bMadeHere = TRUE;
        }
        if (pImages != NULL) {
            if (hIcon != NULL)
                pImages->AddIcon(hIcon, m_bAlphaImages);
            else
                pImages->AddIcon(g_QelGlobalData.hiconApp, FALSE);
        }
        if (bMadeHere && hIcon != NULL) ::DestroyIcon(hIcon);
        n++;
    }
    bar.AdjustLocations();
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Large buttons and options ----------------------------------------------------------------

void CQelPOutlookWnd::ShowMoreButtons() {
    m_nVisiblePageButtons++;
    m_bUserLayout = TRUE;
    RecalcLayout();
    m_bUserLayout = FALSE;
}

void CQelPOutlookWnd::ShowFewerButtons() {
    // One fewer asked for; while more are asked for than the height allows,
    // the number shown follows only once the count drops below that.
    m_nVisiblePageButtons--;
    m_bUserLayout = TRUE;
    RecalcLayout();
    m_bUserLayout = FALSE;
}

void CQelPOutlookWnd::ShowOptionsDialog() {
    CQelPOutlookOptionsDlg dlg(*this);
    if (dlg.DoModal() != IDOK) return;
    m_bUserLayout = TRUE;
    RecalcLayout();
    m_bUserLayout = FALSE;
}

void CQelPOutlookWnd::OnNavigationCommand(UINT uiCmd) {
    switch (uiCmd) {
    case CQelPOutlookCustomizeButton::CmdShowMoreButtons:
        if (CanShowMoreButtons()) ShowMoreButtons();
        break;
    case CQelPOutlookCustomizeButton::CmdShowFewerButtons:
        if (CanShowFewerButtons()) ShowFewerButtons();
        break;
    case CQelPOutlookCustomizeButton::CmdOptions: ShowOptionsDialog(); break;
    default: break;
    }
}

void CQelPOutlookWnd::OnUpdateNavigationCommand(CCmdUI* pCmdUI) {
    if (pCmdUI->m_nID == CQelPOutlookCustomizeButton::CmdShowMoreButtons)
        pCmdUI->Enable(CanShowMoreButtons());
    else if (pCmdUI->m_nID == CQelPOutlookCustomizeButton::CmdShowFewerButtons)
        pCmdUI->Enable(CanShowFewerButtons());
}

// ---- Collapsing -------------------------------------------------------------------------------

BOOL CQelPOutlookWnd::ToggleCollapsed(BOOL bCollapsed) {
    if (bCollapsed != m_bCollapsed) return FALSE;
    CQelPOutlookBar* pBar = GetOutlookBar();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;
    const int nTarget = m_bCollapsed ? m_nExpandedWidth : GetCollapsedWidth();
    // The state the call leads to: the slider's move resizes the window at
    // once, and its size handling may already have set it.
    const BOOL bNowCollapsed = !m_bCollapsed;
    if (CQelPSlider* pSlider = pBar->GetDefaultSlider()) {
        // The width now is that of the bar's own container in the slider.
        CRect rectCurrent;
        BOOL bLeftBar = FALSE;
        if (CQelPBarContainer* pContainer = pSlider->FindContainer(pBar, bLeftBar))
            pContainer->GetContainerRect(rectCurrent);
        else
            GetWindowRect(rectCurrent);
        const int nCurrent = rectCurrent.Width();
        const DWORD dwAlign = pSlider->GetCurrentAlignment();
        CSize sizeOffset(0, 0);
        if (dwAlign & CBRS_ALIGN_LEFT)
            sizeOffset.cx = nTarget - nCurrent;
        else if (dwAlign & CBRS_ALIGN_RIGHT)
            sizeOffset.cx = nCurrent - nTarget;
        if (sizeOffset.cx != 0) pSlider->MoveSlider(sizeOffset);
    }
    m_bCollapsed = bNowCollapsed;
    if (m_arCaptionButtons.GetSize() > 0)
        m_arCaptionButtons[0]->m_nGlyph =
            m_bCollapsed ? CQelPMenuImages::IdArrowRightLarge : CQelPMenuImages::IdArrowLeftLarge;
    if (!m_bCollapsed) {
        RecalcLayout();
        if (CWnd* pActive = GetActiveWnd()) {
            pActive->ShowWindow(SW_SHOW);
            pActive->BringWindowToTop();
        }
    }
    return TRUE;
}

BOOL CQelPOutlookWnd::OpenCollapsedPopup() {
    if (m_bPopupOpen || m_pCollapsedPage == NULL || m_pCollapsedPage->GetSafeHwnd() == NULL) return FALSE;
    CRect rect;
    GetWindowRect(rect);
    rect.OffsetRect(rect.Width(), 0);
    rect.right = rect.left + m_nExpandedWidth;
    CQelPOutlookPopupWnd* pPopup = new CQelPOutlookPopupWnd;
    if (!pPopup->Create(m_pCollapsedPage, rect)) {
        delete pPopup;
        return FALSE;
    }
    m_bPopupOpen = TRUE;
    return TRUE;
}

// ---- Painting ---------------------------------------------------------------------------------

void CQelPOutlookWnd::PaintNavigationParts(CDC* pDC) {
    if (!IsNavigationPaneMode()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    QelGlobalData& gd = g_QelGlobalData;
    if (!m_rectCaption.IsRectEmpty() && !m_bCollapsed) {
        if (pLook->HasOutlookWndBorder()) {
            CRect rectBand(m_rectCaption.left, m_rectCaption.top - kCaptionTopBand, m_rectCaption.right + 1,
                           m_rectCaption.top);
            pDC->FillRect(rectBand, &gd.brThemeFace);
        }
        COLORREF clrText = gd.clrThemeText;
        pLook->OnFillOutlookCaption(pDC, m_rectCaption, clrText);
        CRect rectText = m_rectCaption;
        rectText.DeflateRect(g_QelGlobalUtils.ScaleByDPI(TabTextMargin), 0);
        CFont* pOldFont = pDC->SelectObject(pLook->UsesOwnCaptionHeight() ? &gd.fontLarge : &gd.fontRegular);
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        pDC->DrawText(GetCaptionText(), rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        pDC->SetTextColor(clrOld);
        pDC->SelectObject(pOldFont);
    }
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) DrawCaptionButton(pDC, m_arCaptionButtons[i]);
}

void CQelPOutlookWnd::DrawCaptionButton(CDC* pDC, CQelPOutlookPopupButton* pButton) {
    const CRect rect = pButton->m_rect;
    if (rect.IsRectEmpty()) return;
    const COLORREF clrText = CQelPVisualManager::GetInstance()->OnDrawOutlookCaptionButton(
        pDC, rect, pButton->m_bHot, pButton->m_bPressed, pButton->m_bEnabled);
    if (pButton->m_nGlyph >= 0) {
        CQelPMenuImages::DrawCentered(pDC, pButton->m_nGlyph, rect, CQelPMenuImages::GetStateByColor(clrText, FALSE));
        return;
    }
    // The text reads upwards from the bottom, centred across the button.
    CRect rectText = rect;
    rectText.DeflateRect(0, g_QelGlobalUtils.ScaleByDPI(2));
    CFont* pOldFont = pDC->SelectObject(&m_fontVertical);
    const CSize sizeText = pDC->GetTextExtent(pButton->m_strText);
    int y = rectText.bottom;
    if (sizeText.cx < rectText.Height()) y -= (rectText.Height() - sizeText.cx) / 2;
    const int x = rectText.left + (rectText.Width() - sizeText.cy) / 2;
    const COLORREF clrOld = pDC->SetTextColor(clrText != QelNoColor ? clrText : g_QelGlobalData.clrThemeText);
    pDC->ExtTextOut(x, y, ETO_CLIPPED, rectText, pButton->m_strText, NULL);
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
}

// ---- Mouse ------------------------------------------------------------------------------------

BOOL CQelPOutlookWnd::OnNavigationButtonDown(CPoint point) {
    if (m_rectSplitter.PtInRect(point)) {
        SetCapture();
        m_bSplitterDragging = TRUE;
        return TRUE;
    }
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++)
        if (m_arCaptionButtons[i]->m_rect.PtInRect(point)) m_arCaptionButtons[i]->m_bPressed = TRUE;
    return FALSE;
}

void CQelPOutlookWnd::OnNavigationButtonUp(CPoint point) {
    if (m_bSplitterDragging) {
        m_bSplitterDragging = FALSE;
        if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    }
    CQelPOutlookPopupButton* pClicked = NULL;
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) {
        CQelPOutlookPopupButton* pButton = m_arCaptionButtons[i];
        if (pButton->m_bPressed && pButton->m_rect.PtInRect(point)) pClicked = pButton;
        const BOOL bWasPressed = pButton->m_bPressed;
        pButton->m_bHot = pButton->m_bPressed = FALSE;
        if (bWasPressed) InvalidateRect(pButton->m_rect);
    }
    if (pClicked == NULL) return;
    if (pClicked->m_nKind == CQelPOutlookPopupButton::KindCollapse)
        ToggleCollapsed(m_bCollapsed);
    else if (m_bCollapsed)
        OpenCollapsedPopup();
}

void CQelPOutlookWnd::OnNavigationMouseMove(UINT nFlags, CPoint point) {
    if (m_bSplitterDragging) {
        const int H = GetTabsHeight();
        if (H <= 0 || m_nVisiblePageButtons == -1) return;
        const int nDelta = (m_rectSplitter.top - point.y) / H;
        if (nDelta == 0) return;
        const int nNew = std::max(0, std::min(GetVisibleTabsNum(), m_nVisiblePageButtons + nDelta));
        if (nNew == m_nVisiblePageButtons) return;
        m_nVisiblePageButtons = nNew;
        m_bUserLayout = TRUE;
        RecalcLayout();
        m_bUserLayout = FALSE;
        CPoint ptCursor(point.x, m_rectSplitter.CenterPoint().y);
        ClientToScreen(&ptCursor);
        ::SetCursorPos(ptCursor.x, ptCursor.y);
        return;
    }
    BOOL bAnyHot = FALSE;
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) {
        CQelPOutlookPopupButton* pButton = m_arCaptionButtons[i];
        const BOOL bHot = pButton->m_rect.PtInRect(point);
        const BOOL bChanged = bHot != pButton->m_bHot;
        pButton->m_bHot = bHot;
        pButton->m_bPressed = bHot && (nFlags & MK_LBUTTON);
        if (bChanged) InvalidateRect(pButton->m_rect);
        bAnyHot = bAnyHot || bHot;
    }
    if (bAnyHot && !m_bTrackingLeave) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), 0};
        m_bTrackingLeave = ::TrackMouseEvent(&tme);
    }
}

void CQelPOutlookWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (OnNavigationButtonDown(point)) return;
    CQelPBaseTabWnd::OnLButtonDown(nFlags, point);
}

void CQelPOutlookWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    OnNavigationButtonUp(point);
    CQelPBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CQelPOutlookWnd::OnMouseMove(UINT nFlags, CPoint point) {
    OnNavigationMouseMove(nFlags, point);
    CQelPBaseTabWnd::OnMouseMove(nFlags, point);
}

void CQelPOutlookWnd::OnCancelMode() {
    if (m_bSplitterDragging) {
        m_bSplitterDragging = FALSE;
        if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    }
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) {
        if (m_arCaptionButtons[i]->m_bPressed) InvalidateRect(m_arCaptionButtons[i]->m_rect);
        m_arCaptionButtons[i]->m_bPressed = FALSE;
    }
    CQelPBaseTabWnd::OnCancelMode();
}

LRESULT CQelPOutlookWnd::OnMouseLeave(WPARAM, LPARAM) {
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++)
        if (m_arCaptionButtons[i]->m_bHot) {
            m_arCaptionButtons[i]->m_bHot = FALSE;
            InvalidateRect(m_arCaptionButtons[i]->m_rect);
            break;
        }
    m_bTrackingLeave = FALSE;
    return 0;
}
