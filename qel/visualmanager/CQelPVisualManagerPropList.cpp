// CQelPVisualManager, property sheet, property list and colour scheme area
// (slots 165-167, 169-193): focus rectangles, property sheet backgrounds,
// the expanding (plus/minus) box, the parts of a property list, the
// date-time drop button, the calendar's colour set, and the colours and
// colour schemes handed to visual objects, gauges and tiles. Slot 168 (the
// docking slider) belongs to the docking subsystem's bars and is built with
// them.
//
// A property list drawn with either of its look flags uses the theme colours
// (clrThemeFace, brThemeFace, ...), otherwise the system button colours; a
// missing list counts as one with a look flag.
#include "CQelPCalendar.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelCalendarColors.h"
#include "QelColorSchemeParts.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"
#include "QelThemeParts.h"
#include "QelVisualObjectColors.h"

using namespace QelBaseLook;
using namespace QelColorScheme;

namespace {

// The colours every gauge scheme is built from.
struct GaugeColors {
    COLORREF t;  // text: the theme text lightened by half
    COLORREF s;  // outlines: the theme shadow darkened by a fifth
    COLORREF f;  // light face: the theme face at lightness 0.97
    COLORREF d;  // dark face: the theme face darkened by a tenth
};

GaugeColors MakeGaugeColors() {
    const QelGlobalData& gd = g_QelGlobalData;
    GaugeColors c;
    c.t = CQelPDrawManager::LightenColor(gd.clrThemeText, 0.5);
    c.s = CQelPDrawManager::DarkenColor(gd.clrThemeShadow, 0.2);
    c.f = CQelPDrawManager::SetColorLightness(gd.clrThemeFace, 0.97);
    c.d = CQelPDrawManager::DarkenColor(gd.clrThemeFace, 0.1);
    return c;
}

}  // namespace

void CQelPVisualManager::OnDrawFocusRect(CDC* pDC, const RECT* pRect) {
    if (pDC != NULL && pRect != NULL) pDC->DrawFocusRect(pRect);
}

// The sheet draws the separator kind it gets back under its header band:
// 1 a shadow and a light line, 2 one shadow line, 0 none. The base look
// keeps the kind it is given.
void CQelPVisualManager::OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* /*pSheet*/, CRect rect,
                                                        int& /*nSeparatorKind*/) {
    if (pDC != NULL) pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

BOOL CQelPVisualManager::UsesPropertySheetCustomFont(CQelPPropertySheet* /*pSheet*/) { return FALSE; }

void CQelPVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rect, clrBox, clrBox);
    rect.DeflateRect(2, 2);
    const int yMiddle = (rect.top + rect.bottom) / 2;
    DrawPenLine(pDC, rect.left, yMiddle, rect.right, yMiddle, gd.clrThemeText);
    if (!bIsOpened) {
        const int xMiddle = (rect.left + rect.right) / 2;
        DrawPenLine(pDC, xMiddle, rect.top, xMiddle, rect.bottom, gd.clrThemeText);
    }
}

BOOL CQelPVisualManager::IsLookFlagSet() { return m_bLookFlag; }

// ---------------------------------------------------------------------------
// Property list

COLORREF CQelPVisualManager::OnFillPropListBackground(CDC* pDC, QelPropertyList* /*pPropList*/, CRect rect,
                                                      COLORREF* pclrBackground) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) pDC->FillRect(rect, &gd.brWindow);
    if (pclrBackground != NULL) *pclrBackground = gd.clrWindow;
    return gd.clrWindowText;
}

void CQelPVisualManager::OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) pDC->FillRect(rect, QelPropListFollowsLook(pPropList) ? &gd.brThemeFace : &gd.brBtnFace);
}

COLORREF CQelPVisualManager::OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* /*pPropList*/,
                                                const RECT* pRect, BOOL bSelected) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL && pRect != NULL) pDC->FillRect(pRect, bSelected ? &gd.brHilite : &gd.brThemeFace);
    const COLORREF clrText = bSelected ? gd.clrTextHilite : gd.clrThemeText;
    return pProp == NULL || pProp->bEnabled ? clrText : gd.clrGrayedText;
}

COLORREF CQelPVisualManager::GetPropListGroupColor(QelPropertyList* pPropList) {
    return QelPropListFollowsLook(pPropList) ? g_QelGlobalData.clrThemeFace : g_QelGlobalData.clrBtnFace;
}

COLORREF CQelPVisualManager::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    return QelPropListFollowsLook(pPropList) ? g_QelGlobalData.clrThemeDkShadow : g_QelGlobalData.clrBtnDkShadow;
}

COLORREF CQelPVisualManager::GetPropListDisabledTextColor(QelPropertyList* /*pPropList*/) {
    return g_QelGlobalData.clrGrayedText;
}

COLORREF CQelPVisualManager::GetPropListItemTextColor(QelPropertyList* /*pPropList*/) { return QelNoColor; }

COLORREF CQelPVisualManager::GetPropListLinkColor(QelPropertyList* /*pPropList*/) { return g_QelGlobalData.clrHotText; }

void CQelPVisualManager::OnDrawPropListComboButton(CDC* pDC, CRect rect, int /*nValue1*/, int /*nValue2*/,
                                                   int /*nValue3*/, BOOL bEnabled, BOOL bPressed, BOOL bHighlighted) {
    if (pDC == NULL || OnDrawThemedComboDropButton(pDC, rect, !bEnabled, bPressed, bHighlighted)) return;
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    CQelPToolbarComboBoxButton buttonDefault;
    OnDrawComboDropButton(pDC, rect, !bEnabled, bPressed, bHighlighted, &buttonDefault);
}

COLORREF CQelPVisualManager::OnDrawPropListPushButton(CDC* pDC, CRect rect, int /*nValue1*/, BOOL bThemeColors,
                                                      int /*nValue2*/, BOOL bEnabled, BOOL bPressed,
                                                      BOOL bHighlighted) {
    QelGlobalData& gd = g_QelGlobalData;
    if (m_hThemeButton != NULL && m_pfDrawThemeBackground != NULL) {
        const int nState = !bEnabled ? PBS_DISABLED : (bPressed ? PBS_PRESSED : (bHighlighted ? PBS_HOT : PBS_NORMAL));
        DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, nState, rect);
        COLORREF clrText = QelNoColor;
        if (m_pfGetThemeColor == NULL ||
            FAILED(m_pfGetThemeColor(m_hThemeButton, BP_PUSHBUTTON, nState, TMT_TEXTCOLOR, &clrText)))
            return QelNoColor;
        return clrText;
    }

    if (pDC != NULL) {
        pDC->FillRect(rect, bThemeColors ? &gd.brThemeFace : &gd.brBtnFace);
        CQelPToolbarComboBoxButton buttonDefault;
        OnDrawButtonBorder(pDC, &buttonDefault, rect, bPressed ? ButtonsIsPressed : ButtonsIsRegular);
    }
    if (!bEnabled) return gd.clrGrayedText;
    return bThemeColors ? gd.clrThemeText : gd.clrBtnText;
}

COLORREF CQelPVisualManager::OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    QelGlobalData& gd = g_QelGlobalData;
    const BOOL bLook = QelPropListFollowsLook(pPropList);
    if (pDC != NULL) pDC->FillRect(rect, bLook ? &gd.brThemeFace : &gd.brBtnFace);
    return bLook ? gd.clrThemeShadow : gd.clrBtnShadow;
}

COLORREF CQelPVisualManager::OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    QelGlobalData& gd = g_QelGlobalData;
    const BOOL bLook = QelPropListFollowsLook(pPropList);
    if (pDC != NULL) pDC->FillRect(rect, bLook ? &gd.brThemeFace : &gd.brBtnFace);
    return bLook ? gd.clrThemeShadow : gd.clrBtnShadow;
}

// A round information mark: a dot, and below it a stem when the circle is
// taller than 10 pixels.
void CQelPVisualManager::OnDrawPropListInfoIcon(CDC* pDC, QelPropertyList* pPropList, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    OnFillPropListCaption(pDC, pPropList, rect);

    rect.DeflateRect(2, 2);
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rect, QelPropListFollowsLook(pPropList) ? gd.clrThemeHilite : gd.clrWindow, gd.clrHilite);

    COLORREF clrMark = GetPropListDisabledTextColor(pPropList);
    if (clrMark == QelNoColor) clrMark = gd.clrGrayedText;
    const int x = (rect.left + rect.right) / 2;
    DrawPenLine(pDC, x, rect.top + 3, x, rect.top + 4, clrMark);
    if (rect.Height() > 10) DrawPenLine(pDC, x, rect.top + 6, x, rect.bottom - 4, clrMark);
}

void CQelPVisualManager::OnDrawPropListFrame(CDC* pDC, QelPropertyList* /*pPropList*/, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeFace, gd.clrThemeFace);
}

void CQelPVisualManager::OnDrawPropListBorder(CDC* pDC, int /*nValue*/, const RECT* pRect) {
    if (pDC != NULL && pRect != NULL)
        pDC->Draw3dRect(pRect, g_QelGlobalData.clrThemeFace, g_QelGlobalData.clrThemeShadow);
}

void CQelPVisualManager::OnFillPropListArea(CDC* pDC, int /*nValue*/, CRect rect) {
    if (pDC != NULL) pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeFace);
}

COLORREF CQelPVisualManager::OnFillInactiveCaptionArea(CDC* pDC, CRect rect) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC != NULL) {
        CBrush br(gd.clrInactiveCaption);
        pDC->FillRect(rect, &br);
        pDC->Draw3dRect(rect, gd.clrInactiveBorder, gd.clrInactiveBorder);
    }
    return gd.clrInactiveCaptionText;
}

// ---------------------------------------------------------------------------
// Date-time drop button and calendar

void CQelPVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                  BOOL /*bHighlighted*/, CQelPDateTimeCtrl* /*pCtrl*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, gd.clrThemeFace, gd.clrThemeHilite);
        dm.DrawRect(rect, QelNoColor, bPressed ? gd.clrThemeShadow : gd.clrThemeHilite);
    } else {
        pDC->FillRect(rect, &gd.brThemeFace);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
        if (bPressed)
            pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
        else
            pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHighContrast = gd.IsHighContrastScheme();
    colors.clrCaption = gd.clrBtnFace;
    colors.clrSelected = bHighContrast ? gd.clrBtnText : gd.clrBtnFace;
    colors.clrTodayBorder = RGB(187, 85, 3);

    if (pCalendar != NULL && pCalendar->GetSafeHwnd() != NULL && !pCalendar->IsWindowEnabled()) {
        colors.clrCaptionText = gd.clrGrayedText;
        colors.clrSelectedText = gd.clrGrayedText;
        colors.clrText = gd.clrGrayedText;
        colors.clrLine = gd.clrBtnLight;
    } else {
        colors.clrCaptionText = gd.clrBtnText;
        colors.clrSelectedText = bHighContrast ? gd.clrBtnFace : gd.clrBtnText;
    }
}

// ---------------------------------------------------------------------------
// Colour schemes of visual objects, gauges and tiles

void CQelPVisualManager::GetVisualObjectColors(QelVisualObjectColors& colors) {
    colors.clrBackground = CQelPColor(g_QelGlobalData.clrWindow);
    colors.clrText = CQelPColor(g_QelGlobalData.clrWindowText);
}

void CQelPVisualManager::GetGaugeColorScheme(QelGaugeColorScheme& scheme) {
    const QelGlobalData& gd = g_QelGlobalData;
    const GaugeColors c = MakeGaugeColors();
    SetSolid(scheme.brPointer, gd.clrHilite);
    SetSolid(scheme.brPointerOutline, gd.clrHilite);
    SetSolid(scheme.brText, c.t);
    SetGradient(scheme.brFrame, gd.clrThemeShadow, gd.clrThemeHilite, 3);
    SetSolid(scheme.brFrameOutline, c.s);
    SetGradient(scheme.brFill, c.d, c.f, 3);
    SetGradient(scheme.brCap, c.d, c.f, 7);
    SetSolid(scheme.brCapOutline, c.s);
    SetGradient(scheme.brTickMark, gd.clrThemeFace, gd.clrThemeHilite, 3);
    SetSolid(scheme.brTickMarkOutline, c.s);
}

void CQelPVisualManager::GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) {
    const QelGlobalData& gd = g_QelGlobalData;
    const GaugeColors c = MakeGaugeColors();
    SetSolid(scheme.brPointer, gd.clrHilite);
    SetSolid(scheme.brPointerOutline, gd.clrHilite);
    SetSolid(scheme.brText, c.t);
    SetGradient(scheme.brFrame, gd.clrThemeShadow, gd.clrThemeHilite, 3);
    SetSolid(scheme.brFrameOutline, c.s);
    SetGradient(scheme.brFill, c.d, c.f, 3);
    SetGradient(scheme.brTickMark, gd.clrThemeFace, gd.clrThemeHilite, 3);
    SetSolid(scheme.brTickMarkOutline, c.s);
}

// The hot and focused border colours stay as the surface has them.
void CQelPVisualManager::GetWinUITilesColors(QelPWinUITilesColors& colors) {
    const QelGlobalData& gd = g_QelGlobalData;
    SetSolid(colors.brBackground, gd.clrThemeLight);
    SetSolid(colors.brOutline, gd.clrThemeShadow);
    SetSolid(colors.brTileFill, gd.clrThemeFace);
    colors.clrTileBorder = CQelPColor(gd.clrThemeShadow);
    // A look that gives no colour for these leaves the surface its own.
    const COLORREF clrHotFill = GetActiveCaptionGradientColor(0);
    if (clrHotFill != QelNoColor) SetSolid(colors.brTileHotFill, clrHotFill);
    colors.clrTileText = CQelPColor(gd.clrThemeText);
    const COLORREF clrCaptionText = GetBackstageLargeLabelTextColor();
    if (clrCaptionText != QelNoColor) colors.clrCaptionText = CQelPColor(clrCaptionText);
}
