// CQelPVisualManagerVS2012, colour sets (slots 189-192): the calendar, the
// visual objects and the circular and linear gauges in the theme colours,
// with the accent for pointers, selections and today. The dark style
// softens the text colour of visual objects and gauges. Without the
// flat-colour condition every set is the VS2010 look's.
#include "CQelPCalendar.h"
#include "CQelPDrawManager.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelCalendarColors.h"
#include "QelColorSchemeParts.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelVisualObjectColors.h"

using namespace QelColorScheme;

namespace {
const int kSchemeFaceGradientVS2012 = 3;         // gradient type of the face-to-hilite fills
const double kDarkTextDarkenVS2012 = 0.4;        // dark style: text darkened by this much
const double kDarkLightDarkenVS2012 = 0.2;       // dark style: the solid background from the light colour
const double kVisualObjectShadeDarkStyle = 0.2;  // shading factor: dark style
const double kVisualObjectShadeDarkLook = 0.04;  // ... other dark looks
const double kVisualObjectShadeLight = 0.08;     // ... light looks
}  // namespace

void CQelPVisualManagerVS2012::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::GetCalendarColors(pCalendar, colors);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    colors.clrCaption = gd.clrThemeFace;
    colors.clrCaptionText = gd.clrThemeText;
    colors.clrSelected = m_clrAccentLight;
    colors.clrSelectedText = QelLookColors::TextOnFill(m_clrAccentLight);
    colors.clrTodayBorder = m_clrAccentText;
    if (pCalendar != NULL && pCalendar->m_bVisualManagerStyle) {
        colors.clrBackground = m_clrControlBack;
        colors.clrText = gd.clrThemeText;
        colors.clrLine = clrSeparator;
    }
    if (pCalendar != NULL && pCalendar->GetSafeHwnd() != NULL && !pCalendar->IsWindowEnabled()) {
        colors.clrCaptionText = gd.clrGrayedText;
        colors.clrSelectedText = gd.clrGrayedText;
        colors.clrText = gd.clrGrayedText;
        colors.clrLine = gd.clrThemeShadow;
    }
}

void CQelPVisualManagerVS2012::GetVisualObjectColors(QelVisualObjectColors& colors) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::GetVisualObjectColors(colors);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDarkStyle = m_Style == QelVS2012Dark;
    const COLORREF clrForeground =
        bDarkStyle ? CQelPDrawManager::DarkenColor(gd.clrThemeText, kDarkTextDarkenVS2012) : gd.clrThemeText;
    colors.clrForeground = CQelPColor(clrForeground);
    colors.clrBackground = CQelPColor(bDarkStyle ? gd.clrThemeFace : gd.clrThemeHilite);
    colors.clrText = CQelPColor(bDarkStyle ? clrForeground : IsDarkTheme() ? gd.clrThemeLight : gd.clrThemeDkShadow);
    colors.clrBackgroundSolid =
        CQelPColor(bDarkStyle ? CQelPDrawManager::DarkenColor(gd.clrThemeLight, kDarkLightDarkenVS2012)
                              : (COLORREF)colors.clrBackground);
    if (bDarkStyle) {
        colors.clrFill2 = CQelPColor(gd.clrThemeLight);
        colors.clrFill3 = CQelPColor(gd.clrThemeHilite);
        colors.dblShade = kVisualObjectShadeDarkStyle;
    } else {
        colors.dblShade = IsDarkTheme() ? kVisualObjectShadeDarkLook : kVisualObjectShadeLight;
    }
}

void CQelPVisualManagerVS2012::GetGaugeColorScheme(QelGaugeColorScheme& scheme) {
    CQelPVisualManagerVS2010::GetGaugeColorScheme(scheme);
    if (!IsFlatColorDisplay()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrText = m_Style == QelVS2012Dark
                                 ? CQelPDrawManager::DarkenColor(gd.clrThemeText, kDarkTextDarkenVS2012)
                                 : gd.clrThemeText;
    const COLORREF clrControlBack = SolidBrushColor(m_brControlBack, m_clrControlBack);
    SetSolid(scheme.brPointer, m_clrAccent);
    SetSolid(scheme.brPointerOutline, m_clrAccentText);
    SetSolid(scheme.brText, clrText);
    SetGradient(scheme.brFrame, gd.clrThemeFace, gd.clrThemeHilite, kSchemeFaceGradientVS2012);
    SetSolid(scheme.brFrameOutline, gd.clrThemeDkShadow);
    SetSolid(scheme.brFill, clrControlBack);
    SetSolid(scheme.brCap, gd.clrThemeLight);
    SetSolid(scheme.brCapOutline, gd.clrThemeDkShadow);
    SetGradient(scheme.brTickMark, gd.clrThemeFace, gd.clrThemeHilite, kSchemeFaceGradientVS2012);
    SetSolid(scheme.brTickMarkOutline, gd.clrThemeDkShadow);
}

void CQelPVisualManagerVS2012::GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) {
    CQelPVisualManagerVS2010::GetLinearGaugeColorScheme(scheme);
    if (!IsFlatColorDisplay()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrText = m_Style == QelVS2012Dark
                                 ? CQelPDrawManager::DarkenColor(gd.clrThemeText, kDarkTextDarkenVS2012)
                                 : gd.clrThemeText;
    SetSolid(scheme.brPointer, m_clrAccent);
    SetSolid(scheme.brPointerOutline, m_clrAccentText);
    SetSolid(scheme.brText, clrText);
    SetGradient(scheme.brFrame, gd.clrThemeFace, gd.clrThemeHilite, kSchemeFaceGradientVS2012);
    SetSolid(scheme.brFrameOutline, gd.clrThemeDkShadow);
    SetSolid(scheme.brFill, SolidBrushColor(m_brControlBack, m_clrControlBack));
    SetGradient(scheme.brTickMark, gd.clrThemeFace, gd.clrThemeHilite, kSchemeFaceGradientVS2012);
    SetSolid(scheme.brTickMarkOutline, gd.clrThemeDkShadow);
}
