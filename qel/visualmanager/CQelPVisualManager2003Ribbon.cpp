// CQelPVisualManager2003: the ribbon's panel captions in the bar gradient's
// dark colour, the rounded outline of a framed buttons group, the check
// colours of zoom buttons, the double separator line, category tabs with
// rounded tops in gradients, context tabs washed to the face, checked
// status-bar check boxes in the highlight and the themed progress bar. The
// XP fallback keeps the rows of the looks below.
#include "CQelPDrawManager.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2003.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

// A solid caption, 8 % lighter while the panel is highlighted.
COLORREF CQelPVisualManager2003::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (IsXPFallback()) return CQelPVisualManagerXP::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    const BOOL bHighlighted = pPanel != NULL && pPanel->IsPanelHighlighted();
    if (pDC != NULL)
        pDC->FillSolidRect(rectCaption, bHighlighted ? CQelPDrawManager::ScaleColorPercent(clrBarGradientDark, 108)
                                                     : clrBarGradientDark);
    return g_QelGlobalData.clrThemeText;
}

// A group whose first element asks for a frame gets a rounded outline in
// the toolbar gradient's dark colour; the quick access toolbar, a group as
// well, never does.
COLORREF CQelPVisualManager2003::OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) {
    if (IsXPFallback()) return CQelPVisualManagerXP::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    CQelPRibbonButtonsGroup* pButtons = DYNAMIC_DOWNCAST(CQelPRibbonButtonsGroup, pGroup);
    if (pDC == NULL || pButtons == NULL || pButtons->GetCount() == 0) return QelNoColor;
    if (pButtons->IsKindOf(RUNTIME_CLASS(CQelPRibbonQuickAccessToolbar))) return QelNoColor;
    CQelPBaseRibbonElement* pFirst = pButtons->GetButton(0);
    if (pFirst == NULL || !pFirst->IsAlwaysDrawBorder()) return QelNoColor;
    rect.DeflateRect(1, 1);
    CPen pen(PS_SOLID, 1, clrToolBarGradientDark);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(2, 2));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return QelNoColor;
}

void CQelPVisualManager2003::GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                                  BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    if (IsXPFallback()) {
        CQelPVisualManagerXP::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
        return;
    }
    if (!bHighlighted && !bPressed) {
        clrFrame = g_QelGlobalData.clrBtnDkShadow;
        clrFill = g_QelGlobalData.clrThemeFace;
        return;
    }
    clrFrame = g_QelGlobalData.clrThemeDkShadow;
    clrFill = bPressed ? clrHighlightDnGradientLight : clrHighlightDnGradientDark;
}

// Two lines at the centre: the separator colour, then the light one a pixel
// to the right and a pixel lower.
void CQelPVisualManager2003::OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect,
                                                   BOOL bHorz) {
    if (IsXPFallback() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonSeparator(pDC, pSeparator, rect, bHorz);
        return;
    }
    const int x = (rect.left + rect.right) / 2;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(x, rect.top, x, rect.bottom - 1, g_QelGlobalData.clrThemeDkShadow);
        dm.DrawLine(x + 1, rect.top + 1, x + 1, rect.bottom, g_QelGlobalData.clrThemeLight);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
    pDC->SelectObject(&penSeparatorLight);
    pDC->MoveTo(x + 1, rect.top + 1);
    pDC->LineTo(x + 1, rect.bottom);
    pDC->SelectObject(pOldPen);
}

// ---- Category tabs, context tabs, check boxes and the progress bar ----

namespace {

// The clip region of a DC, kept at construction and selected again at
// destruction (none when the DC had none).
class ClipKeeper {
public:
    explicit ClipKeeper(CDC* pDC) : m_hDC(pDC->GetSafeHdc()), m_hRgn(::CreateRectRgn(0, 0, 0, 0)) {
        m_bHad = m_hRgn != NULL && ::GetClipRgn(m_hDC, m_hRgn) == 1;
    }
    ~ClipKeeper() {
        ::SelectClipRgn(m_hDC, m_bHad ? m_hRgn : NULL);
        if (m_hRgn != NULL) ::DeleteObject(m_hRgn);
    }
    ClipKeeper(const ClipKeeper&) = delete;
    ClipKeeper& operator=(const ClipKeeper&) = delete;

private:
    HDC m_hDC;
    HRGN m_hRgn;
    BOOL m_bHad = FALSE;
};

void DrawPolyline(CDC* pDC, const CPoint* pts, int nCount, COLORREF clr) {
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polyline(pts, nCount);
    pDC->SelectObject(pOldPen);
}

}  // namespace

// A faded strip under every tab when the bar asks for one; a selected or
// highlighted tab takes a rounded outline, clipped to which it is filled
// with a gradient of its state (the focus highlight, its context colour, or
// the face), outlined in the shadow and, selected and lit, once more inside.
COLORREF CQelPVisualManager2003::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    if (IsXPFallback()) return CQelPVisualManager::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pTab == NULL) return gd.clrThemeText;
    CQelPRibbonCategory* pCategory = pTab->GetParentCategory();
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    const BOOL bMinimized = pBar != NULL && pBar->IsMinimized();
    const BOOL bSelected = bIsActive && (!bMinimized || pTab->IsDroppedDown());
    const BOOL bFocused = pTab->IsFocused();
    const BOOL bHighlighted = (pTab->IsHighlighted() && !bMinimized) || pTab->IsPressed() || bFocused;

    CRect rectTab = pTab->GetRect();
    rectTab.top += 3;
    const int nFade = pBar != NULL ? pBar->GetTabSeparatorOpacity() : 0;
    CQelPDrawManager dm(*pDC);
    if (nFade > 0) {
        const COLORREF e =
            CQelPDrawManager::ScaleColorPercent(gd.clrThemeShadow, nFade / 2 > 90 ? 10 : 100 - nFade / 2);
        CRect rectFade = rectTab;
        rectFade.right--;
        dm.FillGradient(rectFade, e, CQelPDrawManager::ScaleColorPercent(e, 120), TRUE);
    }
    if (!bSelected && !bHighlighted) return gd.clrThemeText;

    const int L = rectTab.left, T = rectTab.top, R = rectTab.right - 2, B = rectTab.bottom;
    const CPoint pts[8] = {CPoint(L, B),     CPoint(L + 1, B - 1), CPoint(L + 1, T + 2), CPoint(L + 3, T),
                           CPoint(R - 3, T), CPoint(R - 1, T + 2), CPoint(R - 1, B - 1), CPoint(R, B)};
    const COLORREF m =
        bFocused ? clrHighlightGradientDark
                 : (pCategory != NULL ? GetRibbonContextCategoryColor(pCategory->GetContextColor()) : QelNoColor);
    COLORREF u, t;
    if (bHighlighted && bSelected) {
        u = gd.clrThemeFace;
        t = clrHighlightGradientLight;
    } else if (bHighlighted) {
        u = m == QelNoColor ? clrHighlightGradientDark : m;
        t = m == QelNoColor ? clrHighlightGradientLight : CQelPDrawManager::ScaleColorPercent(m, 120);
    } else {
        u = gd.clrThemeFace;
        t = m != QelNoColor ? m : CQelPDrawManager::ScaleColorPercent(gd.clrThemeFace, 120);
    }
    {
        ClipKeeper keeper(pDC);
        CRgn rgn;
        rgn.CreatePolygonRgn(const_cast<CPoint*>(pts), 8, WINDING);
        pDC->SelectClipRgn(&rgn, RGN_AND);
        dm.FillGradient(rectTab, u, t, TRUE);
    }
    DrawPolyline(pDC, pts, 8, gd.clrThemeShadow);
    if (bSelected && bHighlighted && !bFocused) {
        const CPoint ptCentre = rectTab.CenterPoint();
        CPoint inner[8];
        for (int i = 0; i < 8; ++i) {
            inner[i] = pts[i];
            inner[i].x += pts[i].x < ptCentre.x ? 1 : -1;
            inner[i].y += pts[i].y < ptCentre.y ? 1 : -1;
        }
        DrawPolyline(pDC, inner, 8, clrHighlightGradientDark);
    }
    return gd.clrThemeText;
}

// The tab in a gradient from its context colour to the face (a pixel
// shorter at top and bottom on glass). When the tab's category has a shown
// context caption with a separator position, two one-pixel columns mark the
// run of its context's tabs: at the caption's left edge and just left of the
// separator, each from the caption's top down two thirds of its height, from
// the dark shadow down to the shadow.
COLORREF CQelPVisualManager2003::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                                int nColorIndex) {
    if (IsXPFallback()) return CQelPVisualManagerXP::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clr = GetRibbonContextCategoryColor(nColorIndex);
    if (clr == QelNoColor || pDC == NULL) return gd.clrThemeText;
    CRect rectFill = rect;
    if (g_bDrawOnGlass) rectFill.DeflateRect(0, 1);
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rectFill, clr, gd.clrThemeFace, TRUE);

    CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    CQelPRibbonContextCaption* pCaption =
        pBar != NULL && pCategory->GetContextID() != 0 ? pBar->FindContextCaption(pCategory->GetContextID()) : NULL;
    if (pCaption != NULL && pCaption->GetRightTabSeparatorPos() > 0) {
        const CRect rectCaption = pCaption->GetRect();
        const int cyColumn = rectCaption.Height() * 2 / 3;
        const int xRight = pCaption->GetRightTabSeparatorPos() - 1;
        dm.FillGradient(CRect(rectCaption.left, rectCaption.top, rectCaption.left + 1, rectCaption.top + cyColumn),
                        gd.clrThemeShadow, gd.clrThemeDkShadow, TRUE);
        dm.FillGradient(CRect(xRight, rectCaption.top, xRight + 1, rectCaption.top + cyColumn), gd.clrThemeShadow,
                        gd.clrThemeDkShadow, TRUE);
    }
    return gd.clrThemeText;
}

// With the status-bar theme open a checked box in the highlight (pressed
// while lit), framed in the menu item border.
COLORREF CQelPVisualManager2003::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                           BOOL bChecked) {
    if (IsXPFallback() || m_hThemeStatusBar == NULL)
        return CQelPVisualManagerXP::OnDrawRibbonCheckBoxFrame(pDC, pCheckBox, rect, bChecked);
    if (pDC == NULL || pCheckBox == NULL || !pCheckBox->IsChecked()) return QelNoColor;
    rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, pCheckBox->IsHighlighted() ? &brHighlightDn : &brHighlight, NULL);
    pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
    return QelNoColor;
}

// The progress theme's bar and chunk; without the theme the plain bar.
void CQelPVisualManager2003::OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                                     CRect rectChunk, BOOL bInfiniteMode) {
    if (DrawThemedRibbonProgress(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode)) return;
    CQelPVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
}
