// CQelPVisualManagerCarbon: controls, the grid and the ribbon. Most of these
// answer a colour or paint a flat area: the skin replaces the 2007 pictures
// and colours by the display record's theme colours (which its "GLOBALS"
// sets), its dialog background, its toolbar and menu colours and a few
// fixed colours of its grid.
#include "CQelPBrush.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGridCtrl.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPSliderCtrl.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManagerCarbon.h"
#include "CQelPWnd.h"
#include "QelColorSchemeParts.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"

namespace {

// The grid's selection gradient and frame, and its colour scale.
const COLORREF kCarbonGridSelectionDark = RGB(44, 116, 69);
const COLORREF kCarbonGridSelectionLight = RGB(60, 160, 95);
const COLORREF kCarbonGridScaleLow = RGB(50, 0, 0);
const COLORREF kCarbonGridScaleMiddle = RGB(174, 112, 0);
const COLORREF kCarbonGridScaleHigh = RGB(0, 100, 0);
// The text a grid without rows shows.
const COLORREF kCarbonGridEmptyText = RGB(197, 197, 197);
// The gauges' background: the dialog colour lightened by half.
const double kCarbonGaugeLighten = 0.5;
// The ribbon's background: the flat part of its gutter gradient.
const int kCarbonRibbonFlatPercent = 35;

// A one-colour frame.
void FrameControlCarbon(CDC* pDC, const CRect& rect, COLORREF clr) { pDC->Draw3dRect(rect, clr, clr); }

// A link colour, or the display record's hot link colour while it is unset.
COLORREF LinkColorCarbon(COLORREF clr) {
    return (clr == QelStyleColorUnset || clr == QelNoColor) ? g_QelGlobalData.clrHotLinkText : clr;
}

BOOL IsDisabledWindowCarbon(const CWnd* pWnd) {
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && !::IsWindowEnabled(pWnd->GetSafeHwnd());
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls

COLORREF CQelPVisualManagerCarbon::GetListControlMarkedColor(CQelPListCtrl* pListCtrl) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetListControlMarkedColor(pListCtrl);
    return m_clrToolBarSeparatorLight;
}

void CQelPVisualManagerCarbon::OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* pSheet, CRect rect,
                                                              int& nSeparatorKind) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnErasePropertySheetBackground(pDC, pSheet, rect, nSeparatorKind);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPDrawManager(*pDC).FillSplitGradient(rect, gd.clrThemeLight, gd.clrThemeFace, gd.clrThemeFace, gd.clrThemeLight,
                                             TRUE, 50);
    nSeparatorKind = 0;
}

void CQelPVisualManagerCarbon::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawControlBorder(pDC, rect, pWnd, bOnGlass);
        return;
    }
    if (bOnGlass) {
        CQelPDrawManager(*pDC).DrawRect(rect, QelNoColor, m_clrToolBarSeparatorLight);
        return;
    }
    FrameControlCarbon(pDC, rect, m_clrToolBarSeparatorLight);
    rect.DeflateRect(1, 1);
    FrameControlCarbon(pDC, rect, g_QelGlobalData.clrWindow);
}

BOOL CQelPVisualManagerCarbon::OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState,
                                                  COLORREF& clrText) {
    if (!IsBitmapLookActive() || (pEdit != NULL && !pEdit->m_bVisualManagerStyle))
        return CQelPVisualManager2003::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    CQelPVisualManager2007::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL && pEdit->IsWindowEnabled())
        clrText = g_QelGlobalData.clrThemeDkShadow;
    return TRUE;
}

COLORREF CQelPVisualManagerCarbon::GetItemTextColor(int nValue) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetItemTextColor(nValue);
    return nValue != 0 ? m_clrToolBarBtnTextHighlighted : m_clrToolBarBtnText;
}

COLORREF CQelPVisualManagerCarbon::GetPopupWindowLinkTextColor(CQelPPopupWindow* pPopupWnd, BOOL bIsHover) {
    // The links answer without a style too: only the display counts.
    if (!CQelPVisualManagerXP::IsFlatColorDisplay())
        return CQelPVisualManager::GetPopupWindowLinkTextColor(pPopupWnd, bIsHover);
    return LinkColorCarbon(bIsHover ? m_clrLinkHotText : m_clrLinkText);
}

COLORREF CQelPVisualManagerCarbon::GetLinkTextColor(BOOL bHot) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetLinkTextColor(bHot);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManagerCarbon::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    const BOOL bResult = CQelPVisualManager2007::OnDrawPushButton(pDC, rect, pButton, clrText);
    if (!IsBitmapLookActive()) return bResult;
    clrText = m_RibbonBtnText.clrNormal;
    if (pButton != NULL && pButton->GetSafeHwnd() != NULL) {
        if (!pButton->IsWindowEnabled())
            clrText = m_RibbonBtnText.clrDisabled;
        else if (::GetFocus() == pButton->GetSafeHwnd() || pButton->IsHighlighted())
            clrText = m_RibbonBtnText.clrHighlighted;
    }
    return bResult;
}

COLORREF CQelPVisualManagerCarbon::GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) {
    if (!IsBitmapLookActive() || pButton == NULL || !pButton->m_bVisualManagerStyle || pButton->m_bOnGlass)
        return CQelPVisualManager::GetURLLinkColor(pButton, bHover);
    if (IsDisabledWindowCarbon(pButton)) return m_clrToolBarBtnTextDisabled;
    return LinkColorCarbon(bHover ? m_clrLinkHotText : m_clrLinkText);
}

BOOL CQelPVisualManagerCarbon::UsesEmbossedDisabledText() { return FALSE; }

BOOL CQelPVisualManagerCarbon::DrawsButtonFocus(CQelPButton* /*pButton*/) { return TRUE; }

BOOL CQelPVisualManagerCarbon::OnDrawSliderTic(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bVert,
                                               BOOL bFirstSide, BOOL bOnGlass) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager::OnDrawSliderTic(pDC, pSlider, rect, bVert, bFirstSide, bOnGlass);
    const CWnd* pWnd = pSlider;
    const COLORREF clr = IsDisabledWindowCarbon(pWnd) ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeHilite;
    CQelPDrawManager(*pDC).DrawRect(rect, QelNoColor, clr);
    return TRUE;
}

void CQelPVisualManagerCarbon::OnFillSpinButton(CDC* pDC, CWnd* pOwner, CRect rect, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL || g_bDrawOnGlass) {
        CQelPVisualManagerXP::OnFillSpinButton(pDC, pOwner, rect, bDisabled);
        return;
    }
    pDC->FillSolidRect(rect, bDisabled ? g_QelGlobalData.clrBtnFace : m_ComboBtn.clrStartNormal);
    FrameControlCarbon(pDC, rect, g_QelGlobalData.clrThemeHilite);
}

// A docking slider: the theme face.
void CQelPVisualManagerCarbon::OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager::OnDrawSlider(pDC, pSlider, rect, bAutoHideMode);
        return;
    }
    pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brThemeFace));
}

// A disabled edit window shows the light brush.
CBrush* CQelPVisualManagerCarbon::GetEditBackgroundBrush(CWnd* pWnd) {
    if (IsBitmapLookActive() && IsDisabledWindowCarbon(pWnd)) return const_cast<CBrush*>(&g_QelGlobalData.brLight);
    return CQelPVisualManager::GetEditBackgroundBrush(pWnd);
}

// A light area: the button face, whatever the display.
void CQelPVisualManagerCarbon::OnFillControlArea(CDC* pDC, CWnd* /*pWnd*/, CRect rect) {
    if (pDC == NULL) return;
    pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brBtnFace));
}

// The planner's colour set: the 2007 set, then the skin's flat colours for a
// chart drawn in the look's colours (no window yet, or a library window in
// visual-manager mode); the mark colours (entries 3 to 5) stay the 2007 ones.
void CQelPVisualManagerCarbon::GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) {
    CQelPVisualManager2007::GetRowChartColors(pChart, colors, clrBase);
    if (!IsBitmapLookActive()) return;
    if (pChart != NULL && pChart->GetSafeHwnd() != NULL) {
        CQelPWnd* pWnd = DYNAMIC_DOWNCAST(CQelPWnd, pChart);
        if (pWnd == NULL || !pWnd->IsVisualManagerStyle()) return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF* f = colors.clrField;
    f[0] = f[1] = gd.clrThemeFace;
    f[2] = CQelPDrawManager::DarkenColor(gd.clrThemeFace, 0.1, FALSE);
    f[6] = f[7] = gd.clrThemeShadow;
    f[8] = gd.clrThemeLight;
    f[9] = m_clrMenuShadowBase;
    f[10] = f[11] = gd.clrHilite;
}

// A header cell of the grid-like controls: the theme face in a shadow frame.
void CQelPVisualManagerCarbon::OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawRowChartHeaderCell(pChart, pDC, rect, bFlag);
        return;
    }
    pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brThemeFace));
    FrameControlCarbon(pDC, rect, g_QelGlobalData.clrThemeShadow);
}

// ---------------------------------------------------------------------------
// Property list: the skin's answers hold for a list drawn in the look's
// colours (either of its look flags).

BOOL CQelPVisualManagerCarbon::IsPropListSkinned(const QelPropertyList* pPropList) {
    return IsBitmapLookActive() && QelPropListFollowsLook(pPropList);
}

COLORREF CQelPVisualManagerCarbon::OnFillPropListBackground(CDC* pDC, QelPropertyList* pPropList, CRect rect,
                                                            COLORREF* pclrBackground) {
    if (!IsPropListSkinned(pPropList) || pDC == NULL)
        return CQelPVisualManager::OnFillPropListBackground(pDC, pPropList, rect, pclrBackground);
    if (CBrush* pBrush = GetDlgBackBrush(NULL)) {
        if (pBrush->GetSafeHandle() != NULL) pDC->FillRect(rect, pBrush);
    }
    if (pclrBackground != NULL) *pclrBackground = m_clrDlgBackground;
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerCarbon::GetPropListGroupColor(QelPropertyList* pPropList) {
    if (!IsPropListSkinned(pPropList)) return CQelPVisualManager2003::GetPropListGroupColor(pPropList);
    return m_clrToolBarSeparatorLight;
}

COLORREF CQelPVisualManagerCarbon::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    if (!IsPropListSkinned(pPropList)) return CQelPVisualManager2003::GetPropListGroupTextColor(pPropList);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerCarbon::GetPropListDisabledTextColor(QelPropertyList* pPropList) {
    if (!IsPropListSkinned(pPropList)) return CQelPVisualManager::GetPropListDisabledTextColor(pPropList);
    return m_clrMenuTextDisabled;
}

COLORREF CQelPVisualManagerCarbon::GetPropListItemTextColor(QelPropertyList* pPropList) {
    if (!IsPropListSkinned(pPropList)) return QelNoColor;
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerCarbon::GetPropListLinkColor(QelPropertyList* pPropList) {
    if (!IsPropListSkinned(pPropList)) return CQelPVisualManager::GetPropListLinkColor(pPropList);
    return (m_clrActionText == QelStyleColorUnset || m_clrActionText == QelNoColor) ? g_QelGlobalData.clrHotText
                                                                                    : m_clrActionText;
}

COLORREF CQelPVisualManagerCarbon::OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsPropListSkinned(pPropList) || pDC == NULL)
        return CQelPVisualManager::OnFillPropListCaption(pDC, pPropList, rect);
    if (CBrush* pBrush = GetDlgBackBrush(NULL)) {
        if (pBrush->GetSafeHandle() != NULL) pDC->FillRect(rect, pBrush);
    }
    return m_clrToolBarSeparatorLight;
}

COLORREF CQelPVisualManagerCarbon::OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (!IsPropListSkinned(pPropList) || pDC == NULL)
        return CQelPVisualManager::OnFillPropListCommandsArea(pDC, pPropList, rect);
    return OnFillPropListCaption(pDC, pPropList, rect);
}

// ---------------------------------------------------------------------------
// Gauges: the 2007 sets with a background from the dialog colour to half
// way to white.

void CQelPVisualManagerCarbon::GetGaugeColorScheme(QelGaugeColorScheme& scheme) {
    CQelPVisualManager2007::GetGaugeColorScheme(scheme);
    if (!IsBitmapLookActive()) return;
    QelColorScheme::SetGradient(scheme.brFill, m_clrDlgBackground,
                                CQelPDrawManager::LightenColor(m_clrDlgBackground, kCarbonGaugeLighten),
                                CQelPBrush::GradientDiagonalTopLeft);
}

void CQelPVisualManagerCarbon::GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) {
    CQelPVisualManager2007::GetLinearGaugeColorScheme(scheme);
    if (!IsBitmapLookActive()) return;
    QelColorScheme::SetGradient(scheme.brFill, m_clrDlgBackground,
                                CQelPDrawManager::LightenColor(m_clrDlgBackground, kCarbonGaugeLighten),
                                CQelPBrush::GradientDiagonalTopLeft);
}

// ---------------------------------------------------------------------------
// Grid

COLORREF CQelPVisualManagerCarbon::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
    const COLORREF clr = CQelPVisualManager2007::OnFillGridGroupByBoxBackground(pDC, rect);
    return IsBitmapLookActive() ? g_QelGlobalData.clrWindowText : clr;
}

COLORREF CQelPVisualManagerCarbon::OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bWindowColor, BOOL bSortedColumn) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bWindowColor, bSortedColumn);
    const QelGlobalData& gd = g_QelGlobalData;
    if (bSelected && !bWindowColor) {
        if (pGrid != NULL && pGrid->IsFocused()) {
            pDC->FillRect(rect, const_cast<CBrush*>(&gd.brHilite));
            return gd.clrTextHilite;
        }
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
        return gd.clrBtnText;
    }
    if (bWindowColor) {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brWindow));
        return QelNoColor;
    }
    if (bSortedColumn && pGrid != NULL && pGrid->GetSortedColumnColor() != QelNoColor) {
        CBrush brush(pGrid->GetSortedColumnColor());
        pDC->FillRect(rect, &brush);
    }
    return QelNoColor;
}

CBrush* CQelPVisualManagerCarbon::GetGridCaptionBrush(CQelPGridCtrl* /*pGrid*/) { return &brBarBackground; }

void CQelPVisualManagerCarbon::OnFillGridItemSelection(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager::OnFillGridItemSelection(pGrid, pDC, rect);
        return;
    }
    CQelPDrawManager(*pDC).FillGradient(rect, kCarbonGridSelectionDark, kCarbonGridSelectionLight, FALSE);
    FrameControlCarbon(pDC, rect, kCarbonGridSelectionDark);
}

void CQelPVisualManagerCarbon::GetGridColorScaleColors(CQelPGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                                       COLORREF& clrHigh) {
    if (!IsBitmapLookActive()) {
        CQelPVisualManager::GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
        return;
    }
    clrLow = kCarbonGridScaleLow;
    clrMiddle = kCarbonGridScaleMiddle;
    clrHigh = kCarbonGridScaleHigh;
}

COLORREF CQelPVisualManagerCarbon::GetGridNoItemsTextColor(CQelPGridCtrl* pGrid) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2007::GetGridNoItemsTextColor(pGrid);
    return kCarbonGridEmptyText;
}

COLORREF CQelPVisualManagerCarbon::GetGridAuxTextColor(CWnd* pWnd) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetGridAuxTextColor(pWnd);
    return RGB(0, 0, 0);
}

BOOL CQelPVisualManagerCarbon::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    const BOOL bResult = CQelPVisualManager2007::GetGridColorTheme(pGrid, colors);
    if (!IsBitmapLookActive()) return bResult;
    const QelGlobalData& gd = g_QelGlobalData;
    colors.m_clrBackground = gd.clrThemeFace;
    colors.m_clrText = gd.clrThemeText;
    auto set = [](QelP_GRID_COLOR_DATA::ColorData& data, COLORREF clrFill, COLORREF clrText, COLORREF clrGradient) {
        data.m_clrBackground = clrFill;
        data.m_clrText = clrText;
        data.m_clrGradient = clrGradient;
    };
    set(colors.m_EvenColors, clrToolBarGradientDark, m_clrToolBarBtnText, QelNoColor);
    set(colors.m_OddColors, gd.clrThemeFace, gd.clrThemeText, QelNoColor);
    set(colors.m_GroupColors, clrToolBarGradientDark, m_clrToolBarBtnText, clrToolBarGradientLight);
    set(colors.m_GroupSelColors, m_ComboBtn.clrFinishNormal, m_ComboBtn.clrBorderNormal, m_ComboBtn.clrStartNormal);
    colors.m_GroupSelColors.m_clrBorder = m_ComboBtn.clrStartPressed;
    set(colors.m_SelColors, m_ComboBtn.clrFinishNormal, m_ComboBtn.clrBorderNormal, m_ComboBtn.clrStartNormal);
    colors.m_SelColors.m_clrBorder = m_ComboBtn.clrStartPressed;
    set(colors.m_HeaderColors, clrToolBarGradientDark, gd.clrThemeText, QelNoColor);
    colors.m_HeaderColors.m_clrBorder = clrToolBarGradientLight;
    set(colors.m_HeaderSelColors, m_ComboBtn.clrFinishNormal, m_ComboBtn.clrBorderNormal, m_ComboBtn.clrStartNormal);
    colors.m_HeaderSelColors.m_clrBorder = m_ComboBtn.clrBorderNormal;
    colors.m_LeftOffsetColors.m_clrBackground = clrToolBarGradientDark;
    colors.m_LeftOffsetColors.m_clrBorder = gd.clrThemeShadow;
    colors.m_clrHorzLine = colors.m_clrVertLine = gd.clrThemeShadow;
    return TRUE;
}

COLORREF CQelPVisualManagerCarbon::OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                           BOOL bHighlighted) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager::OnFillGridRowHeaderItem(pGrid, pDC, rect, bSelected, bHighlighted);
    const QelGlobalData& gd = g_QelGlobalData;
    if (bSelected) {
        if (pGrid != NULL && pGrid->IsFocused()) {
            pDC->FillRect(rect, const_cast<CBrush*>(&gd.brHilite));
            return gd.clrTextHilite;
        }
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
        return m_clrGridHighlight;
    }
    return bHighlighted ? m_clrGridHighlight : QelNoColor;
}

// ---------------------------------------------------------------------------
// Ribbon

COLORREF CQelPVisualManagerCarbon::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManager2007::OnFillRibbonBackground(pDC, pWnd, rect);
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrMenuGutterDark, m_clrMenuGutterLight, TRUE, kCarbonRibbonFlatPercent,
                                        0);
    return m_RibbonBtnText.clrNormal;
}

COLORREF CQelPVisualManagerCarbon::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                     CRect rectCaption) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
    if (pPanel != NULL && pPanel->IsBackstageViewMode()) return QelNoColor;
    const COLORREF clr = CQelPVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
    return (pPanel != NULL && pPanel->IsMainPanel()) ? m_clrToolBarBtnText : clr;
}

COLORREF CQelPVisualManagerCarbon::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    const COLORREF clr = CQelPVisualManager2007::OnFillRibbonButton(pDC, pButton);
    if (!IsBitmapLookActive() || pButton == NULL) return clr;
    if ((pButton->IsHighlighted() && !pButton->IsDisabled()) || pButton->IsFocused())
        return m_clrToolBarBtnTextHighlighted;
    if (pButton->IsOnStatusBar()) return m_clrStatusBarText;
    return clr;
}

COLORREF CQelPVisualManagerCarbon::OnFillRibbonMainPanelButton(CDC* pDC, CQelPRibbonButton* pButton) {
    const COLORREF clr = CQelPVisualManager2007::OnFillRibbonMainPanelButton(pDC, pButton);
    if (!IsBitmapLookActive() || pButton == NULL) return clr;
    if (!pButton->IsHighlighted() && !pButton->IsDisabled()) return g_QelGlobalData.clrBtnText;
    return clr;
}
