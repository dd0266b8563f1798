// CQelPVisualManagerVS2013: the theme colours (slot 498), the member colours
// (slot 514) and the combo-box border (slot 42). The object is constructed
// as a VS2012 look, so the colours computed during construction are the
// VS2012 ones; the instance accessor's colour update right after creation
// brings in these.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManagerVS2013.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerVS2013, CQelPVisualManagerVS2012)

namespace {

// Face, text, shadow, hilite, dark shadow, light for styles 0, 1 and 2.
const COLORREF kThemeColorsVS2013[3][6] = {
    {RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219), RGB(255, 255, 255), RGB(162, 164, 165),
     RGB(254, 254, 254)},
    {RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104), RGB(190, 190, 190), RGB(70, 70, 75)},
    {RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(252, 252, 252), RGB(133, 145, 162),
     RGB(220, 224, 236)},
};

}  // namespace

CQelPVisualManagerVS2013::CQelPVisualManagerVS2013() {}

CQelPVisualManagerVS2013::~CQelPVisualManagerVS2013() {}

void CQelPVisualManagerVS2013::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                 BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || m_Style != QelVS2012Light || !IsFlatColorDisplay() || g_bDrawOnGlass) {
        CQelPVisualManagerVS2012::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    COLORREF clr = m_clrControlBorder;
    if (bDisabled)
        clr = g_QelGlobalData.clrThemeShadow;
    else if (bIsHighlighted)
        clr = m_clrAccentText;
    pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManagerVS2013::UpdateThemeFaceColors() {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::UpdateThemeFaceColors();
        return;
    }
    SetThemeColors(kThemeColorsVS2013[m_Style == QelVS2012Light ? 0 : m_Style == QelVS2012Dark ? 1 : 2]);
    MakeSolidBrush(g_QelGlobalData.brThemeFace, g_QelGlobalData.clrThemeFace);
}

void CQelPVisualManagerVS2013::ComputeThemeColors() {
    CQelPVisualManagerVS2012::ComputeThemeColors();

    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF face = gd.clrThemeFace, text = gd.clrThemeText, shadow = gd.clrThemeShadow;
    const COLORREF hilite = gd.clrThemeHilite, dkshadow = gd.clrThemeDkShadow, light = gd.clrThemeLight;
    const BOOL bDark = IsDarkTheme();

    m_clrAccentLight = CQelPDrawManager::ScaleColorPercent(m_clrAccent, bDark ? 75 : 140);
    m_clrAccentHilite = CQelPDrawManager::ScaleColorPercent(m_clrAccent, bDark ? 85 : 115);
    m_clrAccentText = CQelPDrawManager::ScaleColorPercent(m_clrAccent, bDark ? 140 : 75);
    m_clrTextDimmed = bDark ? QelLookColors::Darken(text, 0.35) : QelLookColors::Lighten(gd.clrWindowText, 0.45);
    clrSeparatorOverride = m_Style == QelVS2012Dark ? face : shadow;
    clrBarBackground = light;
    m_clrGripperBack = face;

    if (m_Style == QelVS2012Blue) {
        m_clrTextDisabled = RGB(128, 128, 128);
        clrHighlight = clrHighlightChecked = RGB(253, 244, 191);
        m_clrHotGradient1 = m_clrHotGradient2 = m_clrHotGradient3 = RGB(253, 244, 191);
        clrHighlightPressed = m_clrHotGradient5 = m_clrHotGradient4 = RGB(255, 242, 157);
        m_clrDockCaptionGradient2 = m_clrDockCaptionGradient1 = m_clrDockCaptionActive = RGB(255, 242, 157);
        clrMenuLight = m_clrLightFace2 = RGB(234, 240, 255);
        m_clrLightFace = RGB(242, 244, 254);
        clrPressedButtonBorder = clrHighlightBorder = RGB(229, 195, 101);
        m_clrControlBorder = dkshadow;
        clrMenuBorder = RGB(155, 167, 183);
        m_clrControlBack = hilite;
        m_clrDlgBack = QelLookColors::Lighten(face, 0.06);
        m_clrMiniFrameBorder = m_clrMiniFrameCaption = m_clrWorkspace = RGB(77, 96, 130);
        m_clrBarGradient4 = m_clrBarGradient3 = RGB(207, 214, 229);
        m_clrWorkspaceActive = m_clrAccent;
    } else {
        m_clrTextDisabled = m_Style == QelVS2012Dark ? shadow : dkshadow;
        if (m_Style == QelVS2012Dark)
            clrHighlight = QelLookColors::Darken(light, 0.1);
        else
            clrHighlight =
                m_AccentIndex == 0 ? RGB(201, 222, 245) : CQelPDrawManager::SetColorLightness(m_clrAccent, 0.9);
        clrHighlightPressed = m_clrAccent;
        clrHighlightChecked = face;
        m_clrHotGradient1 = m_Style == QelVS2012Dark ? RGB(51, 51, 52) : clrHighlight;
        m_clrHotGradient2 = m_clrHotGradient3 = hilite;
        m_clrHotGradient5 = m_clrHotGradient4 = m_clrAccent;
        clrMenuLight = m_Style == QelVS2012Light  ? RGB(246, 246, 246)
                       : m_Style == QelVS2012Dark ? RGB(27, 27, 27)
                                                  : RGB(233, 236, 238);
        m_clrLightFace = m_clrLightFace2 = light;
        clrPressedButtonBorder = m_clrDockCaptionActive = m_clrAccent;
        clrHighlightBorder = clrHighlight;
        m_clrControlBorder =
            m_Style == QelVS2012Dark ? QelLookColors::Lighten(face, 0.5) : QelLookColors::Darken(face, 0.09);
        clrMenuBorder =
            m_Style == QelVS2012Dark ? QelLookColors::Lighten(clrSeparatorOverride, 0.2) : clrSeparatorOverride;
        m_clrControlBack =
            m_Style == QelVS2012Dark ? QelLookColors::Darken(face, 0.1) : QelLookColors::Lighten(face, 0.028);
        m_clrDlgBack = m_Style == QelVS2012Dark ? QelLookColors::Lighten(face, 0.2) : face;
        m_clrBarGradient4 = m_clrBarGradient3 = face;
    }

    m_clrTabAreaBorder = m_clrPaneBack = m_Style == QelVS2012Blue ? RGB(77, 96, 130) : clrHighlight;
    m_clrBarGradientHilite = hilite;
    m_clrComboBack = m_Style == QelVS2012Dark ? QelLookColors::Lighten(face, 0.15) : hilite;
    m_clrComboBackDisabled = face;
    m_clrGridHighlight = m_clrMiniFrameCaption;
    m_clrBarGradient2 = m_clrBarGradient1 = m_clrPlannerToday = face;
    m_clrPlannerGrey = shadow;
    m_clrPlannerTodayBack = m_clrAccent;
    m_clrPlannerTodayLine = m_clrAccentText;
    m_clrRibbonText = text;
    m_clrBarFace = face;

    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, RGB(113, 113, 113));
    m_clrGlyphGray = m_Style == QelVS2012Dark ? RGB(153, 153, 153) : RGB(113, 113, 113);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageGray, m_clrGlyphGray);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack2, m_clrAccent);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, RGB(255, 255, 255));

    m_clrTextOnAccent = text;
    if (m_Style != QelVS2012Dark) {
        if (GetRValue(clrHighlightPressed) <= 128 || GetGValue(clrHighlightPressed) <= 128 ||
            GetBValue(clrHighlightPressed) <= 128)
            m_clrTextOnAccent = hilite;
        m_clrComboDropButton = clrHighlight;
    }

    m_clrRibbonCategoryBack = face;
    m_clrCaptionTextActive = text;
    m_clrCaptionTextInactive = dkshadow;
    m_clrFrameInactive = clrMenuBorder;
    m_clrDlgButtonsArea = light;
    if (!bDark) m_clrDlgButtonsArea = QelLookColors::Darken(face, m_Style == QelVS2012Blue ? 0.1 : 0.05);
    m_clrTabBack = m_Style == QelVS2012Blue ? m_clrDlgButtonsArea : m_clrBarGradient4;
}
