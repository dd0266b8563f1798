// CQelPVisualManagerXP, tab windows: the strip behind the tabs, the tabs'
// fill, the buttons on tabs and the strip's navigation buttons with their
// borders, and the pointer line's colour. A flat tab window keeps the base
// erase; a 3-D one lies on the button face, the scrolled 3-D style with its
// navigation buttons on the theme face (either on the dialog background in
// the dialog look); the shaped and shapeless ones on the light face. The tabs of the
// default style are the look's own. Also the caption buttons of an outlook
// window.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// A 3-D tab window (styles 0 and 3).
BOOL IsXPPlainTabStrip(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    if (pTab == NULL) return FALSE;
    const int nStyle = pTab->GetTabStyle();
    return nStyle == CQelPTabWnd::STYLE_3D || nStyle == CQelPTabWnd::STYLE_3D_SCROLLED;
}

// A tab window of the default style: none of its style queries holds.
BOOL IsXPDefaultStyleStrip(CQelPBaseTabWnd* pTabWnd) {
    return !pTabWnd->IsFlatTab() && !pTabWnd->IsSlantedTab() && !pTabWnd->IsCompactSlantedTab() &&
           !pTabWnd->IsRoundedTab() && !pTabWnd->IsPointerTab() && !pTabWnd->IsCenteredTab();
}

// Whether the window asks for a frame line along the top of its strip.
BOOL HasXPTopEdge(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL && pTab->m_bTopEdge;
}

}  // namespace

// Default-style tabs: an idle tab is set off from the next by a separator
// at its right (the last one only with the tab highlight border); the active
// tab is filled by the tab fill and outlined towards its neighbours, open
// towards its page.
void CQelPVisualManagerXP::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || !IsXPDefaultStyleStrip(pTabWnd)) {
        CQelPVisualManager::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    COLORREF clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight;
    CBrush* pbrFace = NULL;
    CBrush* pbrBlack = NULL;
    GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight, pbrFace, pbrBlack);
    CPen penDark(PS_SOLID, 1, clrDark);
    CPen penBlack(PS_SOLID, 1, clrBlack);
    CPen penHighlight(PS_SOLID, 1, clrHighlight);
    CPen* pOldPen = pDC->SelectObject(&penDark);

    const BOOL bAbove = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP;
    const int left = rectTab.left, top = rectTab.top, right = rectTab.right, bottom = rectTab.bottom;
    if (!bIsActive) {
        OnFillTabArea(pDC, rectTab, pbrFace, iTab, FALSE, pTabWnd);
        const BOOL bLast = iTab == pTabWnd->GetTabsNum() - 1;
        if (!bLast || bTabHighlightBorder) {
            pDC->MoveTo(right - 1, top + 3);
            pDC->LineTo(right - 1, bottom - 3);
        }
    } else {
        CRect rectFill = rectTab;
        if (bAbove) {
            rectFill.DeflateRect(1, 1, 1, 0);
        } else {
            rectFill.DeflateRect(1, 0, 1, 1);
        }
        OnFillTabArea(pDC, rectFill, pbrFace, iTab, TRUE, pTabWnd);
        // The edge away from the page, then the sides.
        const int yFar = bAbove ? top : bottom - 1;
        const int yNear = bAbove ? bottom : top - 1;
        if (bAbove && HasXPTopEdge(pTabWnd)) {
            CPen penTop(PS_SOLID, 1, clrMenuLight);
            pDC->SelectObject(&penTop);
            pDC->MoveTo(left, yFar);
            pDC->LineTo(right, yFar);
            pDC->SelectObject(&penDark);
        } else {
            pDC->SelectObject(bAbove ? &penHighlight : &penBlack);
            pDC->MoveTo(left, yFar);
            pDC->LineTo(right, yFar);
        }
        pDC->SelectObject(&penHighlight);
        pDC->MoveTo(left, yFar);
        pDC->LineTo(left, yNear);
        pDC->SelectObject(&penBlack);
        pDC->MoveTo(right - 1, yFar);
        pDC->LineTo(right - 1, yNear);
    }
    pDC->SelectObject(pOldPen);

    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) clrText = bIsActive ? g_QelGlobalData.clrThemeText : clrIdleTabText;
    if (clrText == QelNoColor) clrText = clrFaceDark;
    OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}

void CQelPVisualManagerXP::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || pTabWnd->IsFlatTab()) {
        CQelPVisualManager::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (!IsXPPlainTabStrip(pTabWnd)) {
        pDC->FillRect(rect, &brFaceLight);
        return;
    }
    if (pTabWnd->IsDialogControl() && OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect)) return;
    // The second 3-D style (scrolled) with its own navigation buttons takes
    // the theme face; the 3-D style the button face.
    CQelPTabWnd* pTab = static_cast<CQelPTabWnd*>(pTabWnd);
    const BOOL bThemeFace = pTab->GetTabStyle() == CQelPTabWnd::STYLE_3D_SCROLLED && pTab->HasNavButtons();
    pDC->FillRect(rect, bThemeFace ? &g_QelGlobalData.brThemeFace : &g_QelGlobalData.brBtnFace);
}

void CQelPVisualManagerXP::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pButton == NULL || pTabWnd == NULL || !pTabWnd->IsFlatTab()) {
        OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (pButton->IsHighlighted()) {
        OnFillHighlightedArea(pDC, rect, pButton->IsPushed() ? &brHighlightPressed : &brHighlight, NULL);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

// An idle tab of its own colour is filled with it; an active tab of a 3-D
// strip with the brush given; other idle tabs stay unfilled. The shaped and
// shapeless strips keep the base fill.
void CQelPVisualManagerXP::OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                         CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL) return;
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (!bIsActive && clrTab != QelNoColor) {
        pDC->FillSolidRect(rectFill, clrTab);
        return;
    }
    if (!IsXPPlainTabStrip(pTabWnd)) {
        CQelPVisualManager::OnFillTabArea(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
        return;
    }
    if (bIsActive) QelBaseLook::FillWithBrush(pDC, rectFill, pbrFill);
}

void CQelPVisualManagerXP::OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* /*pTabWnd*/, int nImageId,
                                                BOOL bHighlighted, BOOL bPressed, BOOL /*bDisabled*/) {
    if (pDC == NULL) return;
    if (bHighlighted) {
        OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightPressed : &brHighlight, NULL);
        FrameHighlight(pDC, rect);
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect, CQelPMenuImages::ImageBlack);
}

void CQelPVisualManagerXP::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                                  CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bPressed = pButton->IsPressed() || (uiState & ODS_SELECTED) != 0;
    if (pTabWnd != NULL && pTabWnd->IsFlatTab()) {
        if (bPressed) {
            pDC->Draw3dRect(rect, clrGripper, gd.clrThemeDkShadow);
        } else {
            pDC->Draw3dRect(rect, gd.clrThemeDkShadow, clrGripper);
        }
        return;
    }
    if (bPressed || pButton->IsHighlighted()) pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeDkShadow);
}

COLORREF CQelPVisualManagerXP::GetTabPointerColor(CQelPBaseTabWnd* /*pTabWnd*/) { return clrSeparator; }

// ---- Outlook window caption buttons ---------------------------------------------------------------

// Only an enabled button shows its hot or pressed fill; the text colour is
// the one a toolbar button in the same state would get.
COLORREF CQelPVisualManagerXP::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                          BOOL bEnabled) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManager::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    QelButtonState state = ButtonsIsRegular;
    if (bEnabled && (bHighlighted || bPressed)) {
        state = bPressed ? ButtonsIsPressed : ButtonsIsHighlighted;
        if (pDC != NULL) OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightPressed : &brHighlight, NULL);
    }
    CQelPToolbarButton button;
    return GetToolbarButtonTextColor(&button, state);
}
