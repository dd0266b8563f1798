// CQelPVisualManager2010: the application button, the backstage font and
// edit background, the ribbon's tabs frame, minimize button and tint area,
// the tab row in the caption, and the grid's selection colour and selected
// texts. Outside the bitmap look each is the 2007 look's (the tint area: the
// theme shadow; the minimize button: the menu glyph).
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanel.h"
#include "CQelPVisualManager2010.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The tint area's colour without a main-button colour.
const COLORREF kTintAreaDefault2010 = RGB(0x00, 0x00, 0xC0);

// The minimize button's strip is this much wider than its image.
const int kMinimizeImageExtraWidth2010 = 4;

// Opacity of a disabled minimize button's image.
const BYTE kMinimizeDisabledAlpha2010 = 128;

// The menu glyphs of the minimize button without a strip: the arrow up
// collapses the ribbon, the arrow down brings it back.
const int kMenuGlyphArrowDown2010 = 0;
const int kMenuGlyphArrowUp2010 = 7;

// The grid follows the look's colours (no colour set of its own).
BOOL GridFollowsLook2010(const CQelPGridCtrl* pGrid) { return pGrid != NULL && pGrid->IsVisualManagerStyle(); }

}  // namespace

// ---------------------------------------------------------------------------
// The application button

int CQelPVisualManager2010::GetApplicationButtonImage(BOOL bDisabled, BOOL bPressed, BOOL bDroppedDown, BOOL bHot) {
    int nImage = bDisabled ? 3 : 0;
    if (!bPressed && !bDroppedDown) {
        if (bHot) nImage = 1;
    } else if (bDroppedDown || bHot) {
        nImage = 2;
    }
    return nImage;
}

void CQelPVisualManager2010::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager2007::OnDrawRibbonMainPanelFrame(pDC, pButton);
        return;
    }
    const BOOL bDisabled = pButton->IsDisabled();
    const int nImage = GetApplicationButtonImage(bDisabled, pButton->IsPressed(), pButton->IsDroppedDown(),
                                                 pButton->IsHighlighted() || pButton->IsFocused());
    CQelPControlRenderer& renderer =
        bDisabled ? m_ctrlRibbonBtnMain : GetTintedRenderer(m_ctrlRibbonBtnMain, m_ctrlRibbonBtnMainTinted);
    renderer.Draw(pDC, pButton->GetRect(), nImage);
}

// ---------------------------------------------------------------------------
// The backstage view

CFont* CQelPVisualManager2010::GetBackstageItemFont(CQelPBaseRibbonElement* /*pElement*/) {
    return &g_QelGlobalData.fontMedium;
}

COLORREF CQelPVisualManager2010::GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag,
                                                          BOOL bDisabled) {
    CQelPRibbonEditCtrl* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEditCtrl, pEditWnd);
    if (IsBitmapLookActive() && pEdit != NULL) {
        const CQelPRibbonEdit& element = pEdit->GetOwnerRibbonEdit();
        const CQelPRibbonPanel* pPanel = element.GetParentPanel();
        if (element.IsBackstageViewMode() || (pPanel != NULL && pPanel->IsBackstageViewMode()))
            return bDisabled ? g_QelGlobalData.clrBtnFace : g_QelGlobalData.clrWindow;
    }
    return CQelPVisualManager2007::GetRibbonButtonBackColor(pEditWnd, bHighlighted, bFlag, bDisabled);
}

// ---------------------------------------------------------------------------
// The tab row, the minimize button and the tint area

void CQelPVisualManager2010::OnDrawRibbonTabsFrame(CDC* pDC, CQelPRibbonBar* pBar, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL) return;
    if (pBar->IsTransparentCaption() && pBar->IsTabRowOnGlass()) {
        if (!m_ctrlRibbonCategoryTabFrame.IsValid()) return;
        rect.top = rect.bottom - m_ctrlRibbonCategoryTabFrame.GetParams().m_rectImage.Height();
        m_ctrlRibbonCategoryTabFrame.Draw(pDC, rect, 0);
        return;
    }
    CWnd* pFrame = pBar->GetParentFrame();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || GetNcActiveState(pFrame)) return;
    m_ctrlMainBorderCaption.DrawFrame(pDC, rect, 1);
}

void CQelPVisualManager2010::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CQelPBaseRibbonElement* pButton,
                                                             BOOL bMinimized) {
    if (pDC == NULL || pButton == NULL) return;
    const CRect rect = pButton->GetRect();
    if (IsBitmapLookActive() && m_RibbonBtnMinimizeIcon.GetCount() > 0) {
        const CSize size = m_RibbonBtnMinimizeIcon.GetImageSize();
        const CPoint pt(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
        m_RibbonBtnMinimizeIcon.DrawEx(pDC, CRect(pt, size), bMinimized ? 1 : 0, 0, 0, CRect(0, 0, 0, 0),
                                       pButton->IsDisabled() ? kMinimizeDisabledAlpha2010 : 255);
        return;
    }
    CQelPMenuImages::DrawCentered(pDC, bMinimized ? kMenuGlyphArrowDown2010 : kMenuGlyphArrowUp2010, rect,
                                  pButton->IsDisabled() ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

CSize CQelPVisualManager2010::GetRibbonMinimizeButtonImageSize() {
    if (IsBitmapLookActive() && m_RibbonBtnMinimizeIcon.GetCount() > 0) {
        const CSize size = m_RibbonBtnMinimizeIcon.GetImageSize();
        return CSize(size.cx + kMinimizeImageExtraWidth2010, size.cy);
    }
    return CQelPMenuImages::Size();
}

void CQelPVisualManager2010::OnFillRibbonTintArea(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (!IsBitmapLookActive()) {
        pDC->FillSolidRect(rect, gd.clrThemeShadow);
        return;
    }
    const COLORREF clrStart = m_clrMainButton != QelNoColor ? m_clrMainButton : kTintAreaDefault2010;
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrStart, clrMenuLight, FALSE);
    dm.DrawLine(rect.left, rect.top, rect.right, rect.top, gd.clrThemeDkShadow);
}

// ---------------------------------------------------------------------------
// Grid colours

COLORREF CQelPVisualManager2010::GetSelectionColor(CWnd* pWnd, BOOL bFocused) {
    if (IsBitmapLookActive() && GridFollowsLook2010(DYNAMIC_DOWNCAST(CQelPGridCtrl, pWnd))) {
        if (m_Style2010 == 1) return g_QelGlobalData.clrThemeShadow;
        if (m_Style2010 == 2) return clrToolBarGradientDark;
    }
    return CQelPVisualManager2007::GetSelectionColor(pWnd, bFocused);
}

COLORREF CQelPVisualManager2010::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bWindowColor, BOOL bSortedColumn) {
    const COLORREF clrText =
        CQelPVisualManager2007::OnFillGridItem(pGrid, pDC, rect, bSelected, bWindowColor, bSortedColumn);
    if (!IsBitmapLookActive() || !bSelected || bWindowColor || !GridFollowsLook2010(pGrid)) return clrText;
    return pGrid->IsFocused() ? m_clrMenuBarBtnText : g_QelGlobalData.clrBtnText;
}

COLORREF CQelPVisualManager2010::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                         BOOL bHighlighted) {
    const COLORREF clrText = CQelPVisualManager2007::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
    if (!IsBitmapLookActive() || !bSelected || !GridFollowsLook2010(pGrid)) return clrText;
    return pGrid->IsFocused() ? m_clrMenuBarBtnText : g_QelGlobalData.clrBtnText;
}
