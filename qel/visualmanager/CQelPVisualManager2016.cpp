// CQelPVisualManager2016: the class-wide style, construction, the colour
// update (slots 14, 498 and 514), the frame and status-bar slots and the small
// queries. The rest of the look's drawing is not written yet (see the header).
#include "CQelPVisualManager2016.h"

#include "CQelPDrawManager.h"
#include "QelLookColors.h"
#include "CQelPMenuImages.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPVisualManager2016, CQelPVisualManager2013)

int CQelPVisualManager2016::m_Style2016 = 0;

using namespace QelLookColors;

namespace {

typedef CQelPDrawManager DM;

// The six theme colours of styles 0, 1 and 3: face, text, shadow, hilite,
// dark shadow, light.
const COLORREF kThemeColors2016[3][6] = {
    {RGB(230, 230, 230), RGB(70, 70, 70), RGB(205, 205, 205), RGB(253, 253, 253), RGB(171, 171, 171),
     RGB(241, 241, 241)},
    {RGB(171, 171, 171), RGB(38, 38, 38), RGB(68, 68, 68), RGB(212, 212, 212), RGB(48, 48, 48),
     RGB(153, 153, 153)},
    {RGB(54, 54, 54), RGB(233, 233, 233), RGB(64, 64, 64), RGB(67, 67, 67), RGB(98, 98, 98),
     RGB(72, 72, 72)},
};

const COLORREF kCloseHot = RGB(232, 17, 35);
const COLORREF kClosePressed = RGB(241, 112, 122);

}  // namespace

CQelPVisualManager2016::CQelPVisualManager2016()
{
    m_clrScrollBorderHot = m_clrScrollBorder = m_clrCaptionBack = QelNoColor;
    m_Style2013 = m_Style2016 == Qel2016Black ? Qel2013DarkGray : Qel2013White;
    m_Style = m_Style2016 == Qel2016Black ? QelVS2012Dark : QelVS2012Light;
}

CQelPVisualManager2016::~CQelPVisualManager2016()
{
    m_brClosePressed.DeleteObject();
    m_brCloseHot.DeleteObject();
    m_brCaptionBack.DeleteObject();
}

void CQelPVisualManager2016::SetStyle(int nStyle)
{
    m_Style2016 = nStyle;
    m_Style = nStyle == Qel2016Black ? QelVS2012Dark : QelVS2012Light;
    m_Style2013 = nStyle == Qel2016Black ? Qel2013DarkGray : Qel2013White;
    if (nStyle == Qel2016Colorful || nStyle == Qel2016White)
        CQelPVisualManager2013::SetStyle(Qel2013White);
    else if (nStyle == Qel2016DarkGray || nStyle == Qel2016Black)
        CQelPVisualManager2013::SetStyle(Qel2013DarkGray);
}

// ---------------------------------------------------------------------------
// Slots 14, 498 and 514

void CQelPVisualManager2016::OnUpdateSystemColors()
{
    CQelPVisualManager2013::OnUpdateSystemColors();

    if (!IsFlatColorDisplay())
    {
        // The member colours are not computed without the flat-colour
        // condition; the look's own brushes go with them, so that nothing
        // drawn later picks up the colours of the previous display.
        m_brCaptionBack.DeleteObject();
        m_brCloseHot.DeleteObject();
        m_brClosePressed.DeleteObject();
        return;
    }
    if (m_Style2016 == Qel2016White)
        return;

    COLORREF clrStatus;
    if (m_clrStatusBar != QelNoColor)
        clrStatus = m_clrStatusBar;
    else if (m_Style2016 == Qel2016Colorful)
        clrStatus = g_QelGlobalData.clrThemeLight;
    else
        clrStatus = Darken(m_clrCaptionButtonHot, 0.15);
    MakeSolidBrush(m_brStatusBar, clrStatus);

    if (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black)
        m_clrFrameShadowActive = g_QelGlobalData.clrThemeShadow;
}

void CQelPVisualManager2016::UpdateThemeFaceColors()
{
    CQelPVisualManager2013::UpdateThemeFaceColors();

    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White)
        return;

    if (m_Style2016 <= Qel2016Black)
        SetThemeColors(kThemeColors2016[m_Style2016 == Qel2016Colorful ? 0 : m_Style2016 == Qel2016DarkGray ? 1 : 2]);
    MakeSolidBrush(g_QelGlobalData.brThemeFace, g_QelGlobalData.clrThemeFace);
}

void CQelPVisualManager2016::ComputeThemeColors()
{
    m_bKeepAccent = m_Style2016 == Qel2016Black;

    CQelPVisualManager2013::ComputeThemeColors();

    m_brCaptionBack.DeleteObject();
    m_brCloseHot.DeleteObject();
    m_brClosePressed.DeleteObject();
    if (!IsFlatColorDisplay())
        return;

    m_brCloseHot.CreateSolidBrush(kCloseHot);
    m_brClosePressed.CreateSolidBrush(kClosePressed);

    if (m_Style2016 == Qel2016White)
        return;

    // The member colours of the style, one procedure per style; a style
    // outside the list takes the dark gray colours.
    static void (CQelPVisualManager2016::*const kStyleColors[])() = {
        &CQelPVisualManager2016::ComputeColorfulColors,  // Qel2016Colorful
        &CQelPVisualManager2016::ComputeDarkGrayColors,  // Qel2016DarkGray
        NULL,                                            // Qel2016White: keeps the 2013 colours
        &CQelPVisualManager2016::ComputeBlackColors,     // Qel2016Black
    };
    const BOOL bListed = m_Style2016 >= Qel2016Colorful && m_Style2016 <= Qel2016Black;
    (this->*(bListed ? kStyleColors[m_Style2016] : &CQelPVisualManager2016::ComputeDarkGrayColors))();

    clrHighlightBorder = clrHighlight;
    m_clrPlannerGrey = clrSeparator;
    m_clrPlannerTodayLine = m_clrPlannerTodayBack;
    m_brCaptionBack.CreateSolidBrush(m_clrCaptionBack);
}

// Style 0: light greys with captions and caption buttons in the accent colour.
void CQelPVisualManager2016::ComputeColorfulColors()
{
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF face = gd.clrThemeFace;
    const COLORREF shadow = gd.clrThemeShadow;
    const COLORREF hilite = gd.clrThemeHilite;
    const COLORREF dkshadow = gd.clrThemeDkShadow;

    clrMenuLight = hilite;
    m_clrRibbonText = RGB(255, 255, 255);
    clrSeparator = RGB(213, 213, 213);
    clrHighlight = Darken(face, 0.025);
    m_clrHotGradient1 = clrHighlight;
    clrHighlightPressed = Darken(clrHighlight, 0.12);
    clrHighlightChecked = Darken(clrHighlight, 0.008);
    m_clrHotGradient2 = m_clrHotGradient3 = clrHighlight;
    m_clrHotGradient4 = m_clrHotGradient5 = clrHighlightPressed;
    m_clrCaptionButtonHot = m_clrAccentHilite;
    m_clrCaptionButtonPressed = Darken(m_clrAccent, 0.1);
    m_clrCaptionTextActive = hilite;
    m_clrCaptionTextInactive = shadow;
    m_clrBarGradient3 = m_clrBarGradient4 = Lighten(face, 0.04);
    m_clrControlBorder = RGB(197, 197, 197);
    m_clrFocusBorder = RGB(150, 150, 150);
    clrPressedButtonBorder = dkshadow;
    m_clrScrollBorderHot = Darken(dkshadow, 0.1);
    m_clrScrollBorder = clrMenuBorder;
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, RGB(119, 119, 119));
    m_clrCaptionBack = m_clrAccent;
}

// Style 1 (and any style outside the list): mid greys with dark captions.
void CQelPVisualManager2016::ComputeDarkGrayColors()
{
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF face = gd.clrThemeFace;
    const COLORREF text = gd.clrThemeText;
    const COLORREF shadow = gd.clrThemeShadow;
    const COLORREF hilite = gd.clrThemeHilite;
    const COLORREF dkshadow = gd.clrThemeDkShadow;
    const COLORREF light = gd.clrThemeLight;

    m_clrAccentLight = DM::SetColorLightness(m_clrAccent, 0.75);
    clrMenuLight = RGB(240, 240, 240);
    m_clrRibbonText = RGB(255, 255, 255);
    m_clrTextDisabled = Lighten(shadow, 1.1);
    m_clrRibbonCategoryBack = RGB(178, 178, 178);
    clrSeparatorOverride = RGB(227, 227, 227);
    clrMenuBorder = face;
    clrSeparator = light;
    clrHighlight = Darken(face, 0.12);
    m_clrHotGradient1 = Lighten(face, 0.2);
    clrHighlightPressed = Darken(clrHighlight, 0.07);
    clrHighlightChecked = Darken(clrHighlight, 0.008);
    m_clrHotGradient2 = m_clrHotGradient3 = clrHighlight;
    m_clrCaptionButtonHot = RGB(100, 100, 100);
    m_clrCaptionButtonPressed = dkshadow;
    m_clrCaptionTextActive = hilite;
    m_clrCaptionTextInactive = light;
    m_clrBarGradient3 = m_clrBarGradient4 = Lighten(face, 0.08);
    m_clrControlBorder = RGB(106, 106, 106);
    m_clrControlBorderDisabled = RGB(144, 144, 144);
    m_clrFocusBorder = shadow;
    m_clrDlgBack = RGB(106, 106, 106);
    clrPressedButtonBorder = dkshadow;
    m_clrScrollBorderHot = dkshadow;
    m_clrScrollBorder = RGB(87, 87, 87);
    m_clrPaletteBorder = light;
    m_clrPaletteBorderHot = shadow;
    m_clrPlannerCaptionBarTextToday = text;
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, RGB(48, 48, 48));
    m_clrCaptionBack = shadow;
}

// Style 3: near-black bars and captions with light text.
void CQelPVisualManager2016::ComputeBlackColors()
{
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF face = gd.clrThemeFace;
    const COLORREF text = gd.clrThemeText;
    const COLORREF shadow = gd.clrThemeShadow;
    const COLORREF hilite = gd.clrThemeHilite;
    const COLORREF dkshadow = gd.clrThemeDkShadow;
    const COLORREF light = gd.clrThemeLight;

    clrMenuLight = face;
    m_clrRibbonText = RGB(255, 255, 255);
    m_clrTextDisabled = Lighten(shadow, 1.1);
    m_clrRibbonCategoryBack = face;
    clrSeparatorOverride = light;
    clrMenuBorder = dkshadow;
    m_clrControlBack = Darken(face, 0.1);
    clrSeparator = light;
    clrHighlight = RGB(87, 87, 87);
    m_clrHotGradient1 = RGB(87, 87, 87);
    clrHighlightPressed = light;
    clrHighlightChecked = RGB(24, 24, 24);
    m_clrHotGradient2 = m_clrHotGradient3 = RGB(87, 87, 87);
    m_clrCaptionButtonHot = RGB(100, 100, 100);
    m_clrCaptionButtonPressed = RGB(70, 70, 70);
    m_clrCaptionTextActive = text;
    m_clrCaptionTextInactive = Darken(text, 0.3);
    m_clrBarGradient3 = m_clrBarGradient4 = m_clrControlBack;
    m_clrControlBorder = RGB(106, 106, 106);
    m_clrControlBorderDisabled = RGB(97, 97, 97);
    m_clrFocusBorder = RGB(140, 140, 140);
    m_clrDlgBack = RGB(37, 37, 37);
    clrPressedButtonBorder = dkshadow;
    m_clrScrollBorderHot = m_clrControlBack;
    m_clrScrollBorder = hilite;
    m_clrPaletteBorder = light;
    m_clrPaletteBorderHot = shadow;
    m_clrPlannerCaptionText = m_clrPlannerCaptionTextSel = text;
    m_clrPlannerCaptionBarText = face;
    m_clrPlannerCaptionBarTextToday = face;
    m_clrPlannerAppointmentText = face;
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageDkGray, RGB(128, 128, 128));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, RGB(192, 192, 192));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageLtGray, m_clrTextDisabled);
    m_clrCaptionBack = RGB(10, 10, 10);
}

// ---------------------------------------------------------------------------
// Frame, status-bar and ribbon caption slots

COLORREF CQelPVisualManager2016::GetFrameBorderColor(BOOL bActive)
{
    if (IsFlatColorDisplay() && (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black))
    {
        if (bActive)
            return g_QelGlobalData.clrThemeShadow;
        return m_clrFrameOverride != QelNoColor ? m_clrFrameOverride : m_clrFrameInactive;
    }
    if (IsFlatColorDisplay() && m_Style2013 == Qel2013DarkGray)
    {
        if (bActive)
            return g_QelGlobalData.clrThemeDkShadow;
        return m_clrFrameOverride != QelNoColor ? m_clrFrameOverride : m_clrFrameInactive;
    }
    return CQelPVisualManager2013::GetFrameBorderColor(bActive);
}

CBrush* CQelPVisualManager2016::GetFrameCaptionBrush(BOOL bActive, BOOL bDialogCaption)
{
    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White || bDialogCaption)
        return CQelPVisualManager2013::GetFrameCaptionBrush(bActive, bDialogCaption);
    return &m_brCaptionBack;
}

void CQelPVisualManager2016::OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState,
                                                      BOOL bReserved1, BOOL bActive, BOOL bReserved2,
                                                      BOOL bEnabled)
{
    if (pDC != NULL && IsFlatColorDisplay() && nSysCommand == SC_CLOSE && (nState == 1 || nState == 2))
    {
        pDC->FillRect(rect, nState == 1 ? &m_brClosePressed : &m_brCloseHot);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdClose, rect, CQelPMenuImages::ImageWhite);
        return;
    }
    CQelPVisualManager2013::OnDrawFrameCaptionButton(pDC, rect, nSysCommand, nState, bReserved1, bActive,
                                                     bReserved2, bEnabled);
}

int CQelPVisualManager2016::GetImageStateByStyle(int nState, BOOL bActive, BOOL bEnabled)
{
    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White)
        return CQelPVisualManager2013::GetImageStateByStyle(nState, bActive, bEnabled);
    return (bActive && bEnabled) ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageLtGray;
}

BOOL CQelPVisualManager2016::HasFlatMenuBar()
{
    return m_Style2016 == Qel2016White;
}

BOOL CQelPVisualManager2016::HasFlatMainPanel()
{
    return m_Style2016 == Qel2016White;
}

void CQelPVisualManager2016::OnFillStatusBar(CDC* pDC, CRect rect, BOOL bActive)
{
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style2016 == Qel2016White)
    {
        CQelPVisualManager2013::OnFillStatusBar(pDC, rect, bActive);
        return;
    }
    // A one-pixel frame-coloured line on the left, right and bottom.
    pDC->FillSolidRect(rect, GetFrameBorderColor(bActive));
    rect.left++;
    rect.right--;
    rect.bottom--;
    pDC->FillRect(rect, &m_brStatusBar);
}

COLORREF CQelPVisualManager2016::GetRibbonCaptionColor(CQelPRibbonBar* /*pRibbonBar*/)
{
    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White)
        return QelNoColor;
    return m_Style2016 == Qel2016Colorful ? m_clrAccent : g_QelGlobalData.clrThemeShadow;
}

BOOL CQelPVisualManager2016::IsStatusBarDark()
{
    if (m_clrStatusBar == QelNoColor)
        return m_Style2016 != Qel2016Colorful;
    return CQelPVisualManager2013::IsStatusBarDark();
}

// ---------------------------------------------------------------------------
// Queries

BOOL CQelPVisualManager2016::IsDarkTheme()
{
    return m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black;
}

BOOL CQelPVisualManager2016::QueryElementLook()
{
    return FALSE;
}

BOOL CQelPVisualManager2016::UsesGridGroupLine()
{
    return FALSE;
}

BOOL CQelPVisualManager2016::AllowsRibbonScenicCaption()
{
    return FALSE;
}

BOOL CQelPVisualManager2016::UsesWhiteDialogBackground()
{
    return FALSE;
}
