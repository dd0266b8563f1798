// CQelPVisualManagerScenic: the rebar background, the combo drop button, the
// calculator's display, tab windows with coloured tabs and their frame
// colours, the outlook bar's pane caption and page buttons, the property
// list's group text and the light background colour.
#include "CQelPBaseTabWnd.h"
#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManagerScenic.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"

void CQelPVisualManagerScenic::FillThemedBarBackground(CDC* pDC, CWnd* pBar, CRect rect) {
    // The flat style asked for on a system that draws no flat rebar.
    if (GetStyle() == 2 && !g_QelGlobalData.bIsWin8Plus) {
        if (pDC != NULL) pDC->FillSolidRect(rect, RGB(0xF6, 0xF6, 0xF6));
        return;
    }
    CQelPWinXPVisualManager::FillThemedBarBackground(pDC, pBar, rect);
}

void CQelPVisualManagerScenic::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                     BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    // Only the combo boxes the library draws itself take the image: a
    // CQelPComboBox sets the dialog flag on its drop button.
    if (!IsStyleActive() || pDC == NULL || pButton == NULL || !pButton->m_bIsInDialog || !m_ctrlComboBoxBtn.IsValid()) {
        CQelPWinXPVisualManager::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    CRect rectImage = rect;
    rectImage.InflateRect(0, 1, 1, 1);
    m_ctrlComboBoxBtn.Draw(pDC, rectImage, bDisabled ? 3 : bIsDropped ? 2 : bIsHighlighted ? 1 : 0);
    CRect rectArrow = rect;
    rectArrow.bottom -= 2;
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectArrow,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

BOOL CQelPVisualManagerScenic::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) {
    // A calculator of a dialog that does not draw through the look keeps the
    // XP display, like its keys.
    if (!IsStyleActive() || pDC == NULL || (pCalculator != NULL && pCalculator->IsDialogControl()))
        return CQelPVisualManagerXP::OnDrawCalculatorDisplay(pDC, rect, pCalculator);
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrEdit[EditHighlighted], m_clrEdit[EditNormal], TRUE);
    pDC->Draw3dRect(rect, m_clrEdit[EditBorderNormal], m_clrEdit[EditBorderNormal]);
    return TRUE;
}

void CQelPVisualManagerScenic::OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                             CQelPBaseTabWnd* pTabWnd) {
    // A tab of its own colour in a plain 3-D tab window (not flat, not a
    // dialog's tabs, none of the special shapes).
    const COLORREF clr = pTabWnd != NULL ? pTabWnd->GetTabBkColor(iTab) : QelNoColor;
    if (!IsDisplayCapable() || pDC == NULL || clr == QelNoColor || pTabWnd->IsFlatTab() || pTabWnd->IsDialogControl() ||
        pTabWnd->IsSlantedTab() || pTabWnd->IsCompactSlantedTab() || pTabWnd->IsRoundedTab() ||
        pTabWnd->IsPointerTab()) {
        CQelPVisualManagerXP::OnFillTabArea(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
        return;
    }
    if (bIsActive && clr == g_QelGlobalData.clrWindow) {
        pDC->FillRect(rectFill, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
        return;
    }
    const COLORREF clrLight = CQelPDrawManager::ScaleColorPercent(clr, 120);
    // The lighter end away from the tab row's side.
    if (pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP)
        CQelPDrawManager(*pDC).FillGradient(rectFill, clr, clrLight, TRUE);
    else
        CQelPDrawManager(*pDC).FillGradient(rectFill, clrLight, clr, TRUE);
}

void CQelPVisualManagerScenic::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPWinXPVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                               clrLight, pbrFace, pbrBlack);
    if (!IsStyleActive() || pTabWnd == NULL || pTabWnd->IsFlatTab() || m_brFace.GetSafeHandle() == NULL) return;
    clrFace = g_QelGlobalData.clrThemeFace;
    pbrFace = &m_brFace;
}

void CQelPVisualManagerScenic::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPWinXPVisualManager::OnFillOutlookCaption(pDC, rect, clrText);
        return;
    }
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, RGB(255, 255, 255), TRUE);
    clrText = g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerScenic::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                              BOOL bEnabled) {
    const COLORREF clrText =
        CQelPWinXPVisualManager::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    return IsDisplayCapable() ? g_QelGlobalData.clrThemeText : clrText;
}

COLORREF CQelPVisualManagerScenic::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    if (m_hThemeToolBar != NULL && IsDisplayCapable())
        return CQelPWinXPVisualManager::GetPropListGroupTextColor(pPropList);
    return QelPropListFollowsLook(pPropList) ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrBtnShadow;
}

COLORREF CQelPVisualManagerScenic::GetLightBackgroundColor() {
    return IsStyleActive() ? g_QelGlobalData.clrThemeLight : QelNoColor;
}

void CQelPVisualManagerScenic::OnFillControlArea(CDC* pDC, CWnd* /*pWnd*/, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brBtnFace));
}
