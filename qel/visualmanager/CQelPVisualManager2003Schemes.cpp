// CQelPVisualManager2003, colour sets (slots 189, 193): the calendar's
// caption in the dark bar colour, its selection in the menu-bar highlight (a
// warm yellow under a themed Windows scheme), and the tiles' surface in the
// dialog background with the highlight gradient for hot tiles. In the XP
// fallback the XP look's sets apply.
#include "CQelPCalendar.h"
#include "CQelPVisualManager2003.h"
#include "QelCalendarColors.h"
#include "QelColorSchemeParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"

using namespace QelColorScheme;

namespace {
const COLORREF kCalendarThemedSelection2003 = RGB(251, 230, 148);
const COLORREF kCalendarTodayFrame2003 = RGB(187, 85, 3);
const int kTilesHotGradient2003 = 1;  // gradient type of the hot tile fill
}  // namespace

void CQelPVisualManager2003::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    if (IsXPFallback()) {
        CQelPVisualManagerXP::GetCalendarColors(pCalendar, colors);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    colors.clrCaption = clrBarGradientDark;
    colors.clrCaptionText = gd.clrThemeText;
    if (bThemedColorScheme)
        colors.clrSelected = kCalendarThemedSelection2003;
    else
        colors.clrSelected = clrMenuBarHighlight != QelNoColor ? clrMenuBarHighlight : clrHighlight;
    colors.clrSelectedText = gd.clrThemeText;
    colors.clrTodayBorder = kCalendarTodayFrame2003;
    if (pCalendar != NULL && pCalendar->m_bVisualManagerStyle) {
        colors.clrBackground = gd.clrThemeFace;
        colors.clrText = gd.clrThemeText;
        colors.clrLine = clrSeparator;
    }
    if (pCalendar != NULL && pCalendar->GetSafeHwnd() != NULL && !pCalendar->IsWindowEnabled()) {
        colors.clrCaptionText = gd.clrGrayedText;
        colors.clrSelectedText = gd.clrGrayedText;
        colors.clrText = gd.clrGrayedText;
        colors.clrLine = gd.clrBtnLight;
    }
}

void CQelPVisualManager2003::GetWinUITilesColors(QelPWinUITilesColors& colors) {
    CQelPVisualManagerXP::GetWinUITilesColors(colors);
    if (IsXPFallback()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CBrush* pDlgBack = GetDlgBackBrush(NULL);
    if (pDlgBack != NULL) SetSolid(colors.brBackground, SolidBrushColor(*pDlgBack, gd.clrThemeFace));
    SetSolid(colors.brOutline, gd.clrThemeShadow);
    SetSolid(colors.brTileFill, gd.clrThemeFace);
    colors.clrTileText = CQelPColor(gd.clrThemeText);
    colors.clrTileBorder = CQelPColor(gd.clrThemeShadow);
    colors.clrTileBorderHot = CQelPColor(clrHighlightBorder);
    colors.clrTileBorderFocused = CQelPColor(clrHighlightBorder);
    SetGradient(colors.brTileHotFill, clrHighlightGradientDark, clrHighlightGradientLight, kTilesHotGradient2003);
    // A look without a backstage label colour leaves the surface its own.
    const COLORREF clrCaptionText = GetBackstageLargeLabelTextColor();
    if (clrCaptionText != QelNoColor) colors.clrCaptionText = CQelPColor(clrCaptionText);
}
