// CQelPVisualManager2007: the body of the ribbon drawn from the style's
// "CATEGORY" and "PANEL" images: the active category's background, the
// category tabs and their separator, the context captions' bands, the tab row's scroll buttons, panels
// with their caption bands, captions and launch buttons, and the plain bar
// fill. Outside the bitmap look each operation is the inherited one.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonLaunchButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The context colour set a focused tab takes (red, orange, ...).
const int kRibbonOrangeSet = 1;

// The context colour set of a category (0 red ... 6 violet), -1 for none.
int ContextColorSetOf(const CQelPRibbonCategory* pCategory) {
    const int nColor = pCategory != NULL ? pCategory->GetContextColor() : 0;
    return nColor >= 1 && nColor <= 7 ? nColor - 1 : -1;
}

// The bar draws its context categories without their colours.
BOOL ContextColorSuppressed(const CQelPRibbonBar* pBar) { return pBar != NULL && pBar->IsContextColorSuppressed(); }

}  // namespace

// A context caption's band: the caption image of its colour set over the
// caption (none, and the band stays blank, when the set has no caption
// image) and, while the caption knows where its run of tabs ends, the
// context separator's frame from the caption's left edge to there over the
// tab row below; the answer the set's caption text colour as the style gives
// it (QelNoColor: the caller keeps its colour).
COLORREF CQelPVisualManager2007::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                                int nColorIndex) {
    const int nSet = nColorIndex >= 1 && nColorIndex <= RibbonContextColors ? nColorIndex - 1 : -1;
    if (!IsBitmapLookActive() || pDC == NULL || nSet < 0)
        return CQelPVisualManager2003::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
    CContextColorSet& set = m_ContextColors[nSet];
    if (set.m_ctrlCaption.IsValid()) set.m_ctrlCaption.Draw(pDC, rect, 0);

    CRect rectSeparator;
    if (m_ctrlRibbonContextSeparator.IsValid() && GetContextSeparatorRect(pTab, rect, rectSeparator))
        m_ctrlRibbonContextSeparator.DrawFrame(pDC, rectSeparator, 0);
    return set.m_clrCaptionText;
}

BOOL CQelPVisualManager2007::GetContextSeparatorRect(CQelPRibbonTab* pTab, const CRect& rectCaption,
                                                     CRect& rectSeparator) {
    CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    CQelPRibbonContextCaption* pCaption =
        pBar != NULL && pCategory->GetContextID() != 0 ? pBar->FindContextCaption(pCategory->GetContextID()) : NULL;
    const int xSeparator = pCaption != NULL ? pCaption->GetRightTabSeparatorPos() : 0;
    const int cyTabRow = pBar != NULL ? pBar->GetTabRowHeight() : 0;
    if (xSeparator <= rectCaption.left || cyTabRow <= 0) return FALSE;
    rectSeparator.SetRect(rectCaption.left, rectCaption.bottom, xSeparator, rectCaption.bottom + cyTabRow);
    return TRUE;
}

int CQelPVisualManager2007::GetRibbonTabImage(BOOL bActive, BOOL bHot, BOOL bPressed) {
    if (bActive) return bHot && !bPressed ? 4 : 3;
    if (!bHot) return 0;
    return bPressed ? 2 : 1;
}

BYTE CQelPVisualManager2007::GetRibbonTabSeparatorAlpha(int nOpacity) {
    if (nOpacity <= 0) return 0;
    if (nOpacity >= 100) return 255;
    return (BYTE)(nOpacity * 255 / 100);
}

void CQelPVisualManager2007::OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (!IsBitmapLookActive() || pDC == NULL || pCategory == NULL) {
        CQelPVisualManager2003::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
        return;
    }
    if (pCategory->IsPlainBackground()) {
        CQelPDrawManager(*pDC).FillGradient(rectCategory, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
        return;
    }
    // A category shown in a popup of a bar that suppresses context colours
    // takes the plain background.
    CQelPRibbonPanelMenuBar* pMenuBar = pCategory->GetParentMenuBar();
    int nContext = ContextColorSetOf(pCategory);
    if (pMenuBar != NULL && ContextColorSuppressed(pCategory->GetParentRibbonBar())) nContext = -1;
    CQelPControlRenderer& renderer = nContext >= 0 ? m_ContextColors[nContext].m_ctrlBack : m_ctrlRibbonCategoryBack;
    CQelPBitmapCache& cache = nContext >= 0 ? m_ContextColors[nContext].m_cacheBack : m_cacheRibbonCategoryBack;
    CRect rect = rectCategory;

    // A minimized ribbon shows the category (or one of its panels) in a popup.
    if (pMenuBar != NULL) {
        if (pMenuBar->GetCategory() != NULL) {
            if (rect.left < 0 || rect.top < 0) {
                CQelPDrawManager(*pDC).FillGradient(rect, clrBarGradientDark, clrBarGradientLight, TRUE);
                return;
            }
        } else if (pMenuBar->GetPanel() != NULL) {
            if (GetStyleType() < 20) {
                renderer.FillInterior(pDC, rect, 0);
                return;
            }
            if (m_ctrlRibbonBorderPanel.IsValid()) {
                const CRect& rectSides = m_ctrlRibbonBorderPanel.GetParams().m_rectSides;
                rect.left -= rectSides.left;
                rect.right += rectSides.right;
            }
        }
    }
    DrawCachedRendererThreePart(pDC, renderer, cache, rect, 0);
}

COLORREF CQelPVisualManager2007::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
    if (!IsBitmapLookActive() || pDC == NULL || pCategory == NULL)
        return CQelPVisualManager2003::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);

    CQelPRibbonBar* pBar = pCategory->GetParentRibbonBar();
    const BOOL bMinimized = pBar != NULL && pBar->IsMinimized();
    const BOOL bDroppedDown = pTab->IsDroppedDown();
    const BOOL bActive = bIsActive && (!bMinimized || bDroppedDown);
    const BOOL bHot = (pTab->IsHighlighted() || (pTab->IsFocused() && bMinimized)) && !bDroppedDown;
    const int nImage = GetRibbonTabImage(bActive, bHot, pTab->IsPressed());

    const int nOpacity = pBar != NULL ? pBar->GetTabSeparatorOpacity() : 0;
    CRect rectTab = pTab->GetRect();
    rectTab.bottom++;
    if (GetStyleType() >= 20 && m_ctrlRibbonCategoryTabSep.IsValid() && nOpacity > 0) rectTab.left++;

    CQelPControlRenderer* pRenderer = &m_ctrlRibbonCategoryTab;
    COLORREF clrNormal = m_RibbonCategoryTabText.clrNormal;
    COLORREF clrHighlighted = m_RibbonCategoryTabText.clrHighlighted;
    COLORREF clrActive = m_clrRibbonCategoryTabTextActive;
    const int nContext = ContextColorSetOf(pCategory);
    if (pTab->IsFocused() || nContext >= 0) {
        const int nSet = pTab->IsFocused() || nImage == 4 || nContext < 0 ? kRibbonOrangeSet : nContext;
        CContextColorSet& set = m_ContextColors[nSet];
        pRenderer = &set.m_ctrlTab;
        clrNormal = set.m_clrText;
        clrHighlighted = set.m_clrTextHighlighted;
        clrActive = set.m_clrTextActive;
    }
    pRenderer->Draw(pDC, rectTab, nImage);

    if (nOpacity > 0 && m_ctrlRibbonCategoryTabSep.IsValid()) {
        const CRect rectSep(rectTab.right, rectTab.top, rectTab.right + 1, rectTab.bottom);
        m_ctrlRibbonCategoryTabSep.Draw(pDC, rectSep, 0, GetRibbonTabSeparatorAlpha(nOpacity));
    }

    if (clrActive == QelNoColor) return bActive ? clrHighlighted : clrNormal;
    return bActive ? clrActive : bHot ? clrHighlighted : clrNormal;
}

void CQelPVisualManager2007::OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) {
    CQelPRibbonCategoryScroll* pButton = DYNAMIC_DOWNCAST(CQelPRibbonCategoryScroll, pScroll);
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager2003::OnDrawRibbonCategoryScroll(pDC, pScroll);
        return;
    }
    const BOOL bLeft = pButton->IsLeftScroll();
    const BOOL bPressed = pButton->IsPressed();
    const BOOL bHighlighted = pButton->IsHighlighted();
    const int nImage = bPressed && bHighlighted ? 2 : bPressed || bHighlighted ? 1 : 0;
    const CRect rect = pButton->GetRect();
    m_ctrlRibbonCategoryBtnPage[bLeft ? 0 : 1].Draw(pDC, rect, nImage);

    // The arrow points to the side it scrolls to: left and right, mirrored
    // in a right-to-left layout, or up and down for a category scrolling
    // vertically (never mirrored: the lower button always scrolls down).
    const BOOL bVert = pButton->IsVertical();
    const BOOL bRTL = (pDC->GetLayout() & LAYOUT_RTL) != 0;
    const BOOL bFirst = bVert ? bLeft : bLeft != bRTL;
    int nGlyph = bFirst ? CQelPMenuImages::IdArrowLeftLarge : CQelPMenuImages::IdArrowRightLarge;
    if (bVert) nGlyph = bFirst ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge;
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, CQelPMenuImages::ImageBlack);
}

COLORREF CQelPVisualManager2007::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                   CRect rectCaption) {
    if (!IsBitmapLookActive() || pDC == NULL || pPanel == NULL)
        return CQelPVisualManagerXP::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);

    COLORREF clrText = m_RibbonPanelText.clrNormal;
    CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    const BOOL bScenic = pCategory != NULL && pCategory->IsScenicLook();

    if (pPanel->IsMainPanel()) {
        if (pPanel->IsBackstageViewMode()) return OnFillRibbonBackground(pDC, NULL, rectCaption);
        CRect rect = rectPanel;
        if (bScenic) {
            const CRect& rectSides = m_ctrlRibbonMainPanel.GetParams().m_rectSides;
            rect.InflateRect(rectSides.left, 0, rectSides.right, 0);
        } else {
            const int nBorder = GetPopupMenuBorderSize();
            rect.InflateRect(nBorder, nBorder);
        }
        m_ctrlRibbonMainPanel.Draw(pDC, rect, 0);
        return clrText;
    }

    const BOOL bHighlighted = pPanel->IsPanelHighlighted();
    if (bHighlighted) clrText = m_RibbonPanelText.clrHighlighted;

    if (bScenic) {
        if (!pPanel->IsCollapsed() && !pPanel->IsMenuMode()) {
            const CRect rectSep(rectPanel.right - 2, rectPanel.top + 4, rectPanel.right, rectPanel.bottom - 4);
            DrawSeparatorLines(pDC, rectSep, m_penSeparatorDark, m_penSeparatorLight, FALSE);
        }
        return clrText;
    }
    const BOOL bContext = ContextColorSetOf(pCategory) >= 0 && !ContextColorSuppressed(pPanel->GetParentRibbonBar());
    CQelPControlRenderer& top = bContext ? m_ctrlRibbonContextPanelBackTop : m_ctrlRibbonPanelBackTop;
    CQelPControlRenderer& bottom = bContext ? m_ctrlRibbonContextPanelBackBottom : m_ctrlRibbonPanelBackBottom;
    CQelPBitmapCache* caches = bContext ? m_cacheRibbonContextPanelBack : m_cacheRibbonPanelBack;
    if (bContext) clrText = bHighlighted ? m_RibbonContextPanelText.clrHighlighted : m_RibbonContextPanelText.clrNormal;
    if (pPanel->IsCollapsed()) return clrText;
    if (rectCaption.Height() > 0 && top.IsValid()) {
        const UINT nImage = bHighlighted ? 1 : 0;
        CRect rectBody = rectPanel;
        if (bottom.IsValid()) rectBody.bottom -= rectCaption.Height();
        DrawCachedRendererThreePart(pDC, top, caches[0], rectBody, nImage);
        const CRect rectRest(rectPanel.left, rectBody.bottom, rectPanel.right, rectPanel.bottom);
        if (bottom.IsValid()) DrawCachedRendererThreePart(pDC, bottom, caches[1], rectRest, nImage);
    }
    return clrText;
}

void CQelPVisualManager2007::OnDrawRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (!IsBitmapLookActive() || pDC == NULL || pPanel == NULL) {
        CQelPVisualManager2003::OnDrawRibbonPanelCaption(pDC, pPanel, rectCaption);
        return;
    }
    const CString strName = pPanel->GetDisplayName();
    if (pPanel->IsMainPanel() || strName.IsEmpty()) return;

    CRect rect = rectCaption;
    CQelPRibbonLaunchButton& launch = pPanel->GetLaunchButton();
    if (launch.GetID() != 0) {
        rect.right = launch.GetRect().left;
        rect.DeflateRect(1, 1);
        rect.OffsetRect(-1, -1);
    } else {
        rect.DeflateRect(1, 1);
        if (rect.Width() % 2 == 0) rect.right--;
        rect.OffsetRect(0, -1);
    }

    CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    const BOOL bScenic = pCategory != NULL && pCategory->IsScenicLook();
    const RibbonTexts& texts = bScenic && m_bScenicPanelCaptionText ? m_RibbonPanelText : m_RibbonPanelCaptionText;
    const COLORREF clrText = pPanel->IsPanelHighlighted() ? texts.clrHighlighted : texts.clrNormal;

    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strName, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CQelPVisualManager2007::OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton,
                                                      CQelPRibbonPanel* pPanel) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager2003::OnDrawRibbonLaunchButton(pDC, pButton, pPanel);
        return;
    }
    CRect rect = pButton->GetRect();
    if (GetStyleType() >= 20) {
        rect.right--;
        rect.bottom--;
    }
    int nImage = 0;
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    if (pButton->IsDisabled())
        nImage = m_RibbonBtnLaunchIcon.GetCount() >= 4 ? 3 : 0;
    else if (bHot)
        nImage = pButton->IsPressed() ? 2 : 1;

    if (m_ctrlRibbonBtnLaunch.IsValid()) m_ctrlRibbonBtnLaunch.Draw(pDC, rect, nImage);
    if (m_RibbonBtnLaunchIcon.IsValid()) m_RibbonBtnLaunchIcon.DrawEx(pDC, rect, nImage, 1, 1);
}

COLORREF CQelPVisualManager2007::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManager2003::OnFillRibbonBackground(pDC, pWnd, rect);
    CQelPDrawManager(*pDC).FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
    CPen* pOldPen = pDC->SelectObject(&penBottomLine);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->SelectObject(pOldPen);
    return GetRibbonTextColor();
}

COLORREF CQelPVisualManager2007::GetRibbonTextColor() {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetRibbonTextColor();
    return m_RibbonPanelText.clrNormal;
}

COLORREF CQelPVisualManager2007::OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::OnDrawGridGroupLine(pDC, x1, x2, y);
    return m_RibbonCategoryTabText.clrNormal;
}
