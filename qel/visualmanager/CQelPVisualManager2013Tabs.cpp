// CQelPVisualManager2013, tab windows: flat tabs with an outlined active tab,
// their labels, the buttons on tabs, the frame colours and erase, the base
// border under document tabs, the active
// tab's back colour and the strip buttons' glyph variant. The 2016 look
// inherits these. Without the flat-colour condition each row leaves the
// drawing to the VS2012 look; the tabs themselves and the frame erase are
// the look's own only on plain 3-D strips (the frame erase also on compact
// slanted ones).
#include "CQelPBaseTabWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelDialogLikeTabWnd.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelBaseLook;

namespace {

BOOL TabsAboveContent(CQelPBaseTabWnd* pTabWnd) { return pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP; }

}  // namespace

void CQelPVisualManager2013::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    // Only the plain 3-D strips take the flat tabs; strips of another tab
    // style keep the VS2012 drawing of that style.
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || !pTabWnd->Is3DTab()) {
        CQelPVisualManagerVS2012::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bAbove = TabsAboveContent(pTabWnd);
    const BOOL bHot = !bIsActive && iTab == pTabWnd->GetHighlightedTab();

    // The active tab reaches one pixel into the content so that it joins it.
    CRect rect = rectTab;
    if (bIsActive) {
        rect = TabJoinedToContent(rectTab, bAbove);
        pDC->FillSolidRect(rect, gd.clrThemeHilite);
    } else if (bHot) {
        rect.DeflateRect(0, 1);
        pDC->FillRect(rect, &brHighlight);
    }

    // A tab's own colour shows as a band along the edge away from the content.
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (clrTab != QelNoColor) FillTabColorBand(pDC, rect, bAbove, bIsActive ? 1 : 2, clrTab);

    if (bIsActive)
        DrawTabOutlineOpenTowardsContent(pDC, TabJoinedToContent(rectTab, bAbove), bAbove, gd.clrThemeDkShadow);

    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) {
        const BOOL bGroupActive = bIsActive && IsGroupHighlighted(pTabWnd);
        clrText = (bHot || bGroupActive) ? m_clrAccentText : gd.clrThemeText;
    }
    OnDrawTabContent(pDC, rect, iTab, bIsActive, pTabWnd, clrText);
}

void CQelPVisualManager2013::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                              CQelPBaseTabWnd* pTabWnd, COLORREF clrText) {
    if (pDC != NULL && pTabWnd != NULL) {
        // The pointer strip marks its hot and active tabs in the accent.
        const BOOL bPointer = pTabWnd->IsPointerTab();
        const BOOL bHot = iTab == pTabWnd->GetHighlightedTab();
        const BOOL bGroupActive = bIsActive && IsGroupHighlighted(pTabWnd);
        const QelGlobalData& gd = g_QelGlobalData;
        if (IsFlatColorDisplay() && !IsDialogLikeTabWnd(pTabWnd) && pTabWnd->GetTabTextColor(iTab) == QelNoColor &&
            (pTabWnd->GetTabBkColor(iTab) == QelNoColor || pTabWnd->Is3DTab())) {
            clrText = bGroupActive || (bPointer && (bHot || bIsActive)) ? m_clrAccentText : gd.clrThemeText;
        } else if (bPointer && (bHot || bGroupActive)) {
            clrText = gd.IsHighContrastScheme() ? gd.clrThemeText : m_clrAccentText;
        }
    }
    CQelPVisualManager::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}

void CQelPVisualManager2013::OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    // A property sheet's strip outside visual-manager mode (even one whose
    // sheet asks for visual-manager tabs), and every tab outside the flat
    // colours, keep the XP buttons.
    if (pDC == NULL || !IsFlatColorDisplay() || (pTabWnd != NULL && pTabWnd->IsDialogControl())) {
        CQelPVisualManagerXP::OnDrawTabButtonImage(pDC, rect, pTabWnd, nImageId, bHighlighted, bPressed, bDisabled);
        return;
    }
    rect.DeflateRect(1, 1);
    // On a property sheet's strip of a dark look the glyph stays light; on
    // the pointer strip of a dark look, unless its tabs take automatic
    // colours, it is light grey.
    const BOOL bDark = IsDarkTheme();
    int nVariant = pTabWnd != NULL && pTabWnd->m_bPropSheetTabs && bDark ? CQelPMenuImages::ImageBlack2
                                                                         : CQelPMenuImages::ImageBlack;
    if (bDark && pTabWnd != NULL && pTabWnd->IsPointerTab() && !pTabWnd->IsAutoColor())
        nVariant = CQelPMenuImages::ImageLtGray;
    if (bHighlighted) {
        // On a hot tab that is not the active one the button stands out one step further.
        const BOOL bOnHotTab =
            pTabWnd != NULL && m_nDrawnTab == pTabWnd->GetHighlightedTab() && m_nDrawnTab != pTabWnd->GetActiveTab();
        CBrush* pBrush = bOnHotTab ? (bPressed ? &brHighlightChecked : &brHighlightPressed)
                                   : (bPressed ? &brHighlightPressed : &brHighlight);
        pDC->FillRect(rect, pBrush);
        nVariant = CQelPMenuImages::ImageBlack2;
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect, nVariant);
}

void CQelPVisualManager2013::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManagerVS2012::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pbrFace, pbrBlack);
    if (!IsFlatColorDisplay() || (pTabWnd != NULL && IsDialogLikeTabWnd(pTabWnd))) return;
    const COLORREF clrFrame = IsDarkTheme() ? clrHighlightPressed : g_QelGlobalData.clrThemeDkShadow;
    clrDark = clrBlack = clrHighlight = clrDarkShadow = clrLight = clrFrame;
}

BOOL CQelPVisualManager2013::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() ||
        !(pTabWnd->Is3DTab() || pTabWnd->IsCompactSlantedTab()))
        return CQelPVisualManagerVS2012::OnEraseTabsFrame(pDC, rect, pTabWnd);
    const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    CBrush brush(clrActive != QelNoColor ? clrActive : g_QelGlobalData.clrThemeHilite);
    pDC->FillRect(rect, &brush);
    return TRUE;
}

void CQelPVisualManager2013::OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                             CPen* pPen) {
    CQelPVisualManager::OnDrawTabBorder(pDC, pTabWnd, rectBorder, clrBorder, pPen);
}

COLORREF CQelPVisualManager2013::GetActiveTabBackColor(CQelPBaseTabWnd* pTabWnd) {
    if (!IsFlatColorDisplay() || pTabWnd == NULL || IsDialogLikeTabWnd(pTabWnd))
        return CQelPVisualManagerVS2012::GetActiveTabBackColor(pTabWnd);
    if (pTabWnd->IsFlatTab()) return g_QelGlobalData.clrThemeHilite;
    return IsDarkTheme() ? clrHighlightPressed : g_QelGlobalData.clrThemeFace;
}

int CQelPVisualManager2013::GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) {
    CWnd* pTab = pTabWnd;
    if (!IsFlatColorDisplay() || pTab == NULL || pTab->GetSafeHwnd() == NULL || pTab->GetParentFrame() == NULL)
        return CQelPVisualManagerVS2012::GetMDITabsBorderSize(pTabWnd, pButton);
    return ShowsFramedMDITabs(pTabWnd) ? 5 : 0;
}
