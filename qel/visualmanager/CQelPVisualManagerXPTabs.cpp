// CQelPVisualManagerXP, tab windows: the strip behind the tabs, the tabs'
// fill, the buttons on tabs and the strip's navigation buttons with their
// borders, and the pointer line's colour. A flat tab window keeps the base
// erase; a 3-D one lies on the face (the dialog background in the dialog
// look); the shaped and shapeless ones on the light face.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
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

}  // namespace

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
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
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
