// CQelPVisualManager2013: the class-wide style, construction, the colour
// update (slots 14, 498 and 514) and the small queries. Dialogs and standard
// controls are drawn in CQelPVisualManager2013Controls.cpp; what the look
// does not draw yet the header says.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager2013.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPVisualManager2013, CQelPVisualManagerVS2012)

int CQelPVisualManager2013::m_Style2013 = 0;

namespace {

typedef CQelPDrawManager DM;

const COLORREF kAccentTable2013[10] = {
    RGB(43, 87, 154), RGB(164, 55, 58), RGB(33, 115, 70),  RGB(137, 164, 48), RGB(216, 0, 115),
    RGB(210, 71, 38), RGB(172, 0, 112), RGB(128, 57, 123), RGB(229, 20, 0),   RGB(7, 117, 104),
};

// The six theme colours of one style: face, text, shadow, hilite, dark shadow, light.
const COLORREF kThemeColors2013[3][6] = {
    {RGB(255, 255, 255), RGB(59, 59, 59), RGB(238, 238, 238), RGB(255, 255, 255), RGB(162, 162, 162),
     RGB(255, 255, 255)},
    {RGB(241, 241, 241), RGB(30, 30, 30), RGB(230, 230, 230), RGB(255, 255, 255), RGB(198, 198, 198),
     RGB(250, 250, 250)},
    {RGB(229, 229, 229), RGB(30, 30, 30), RGB(197, 197, 197), RGB(255, 255, 255), RGB(171, 171, 171),
     RGB(243, 243, 243)},
};

// What a style fixes: its six theme colours (slot 498), and of the member
// colours of slot 514 the separators and the caption text of inactive frames.
struct Style2013Colors {
    const COLORREF* pThemeColors;     // a row of kThemeColors2013
    COLORREF clrSeparator;            // separators and their override; QelNoColor: the VS2012 ones stay
    COLORREF clrCaptionTextInactive;  // caption text of inactive frames
};

// Indexed by QelLookStyle2013.
const Style2013Colors kStyleColors2013[] = {
    {kThemeColors2013[0], RGB(212, 212, 212), RGB(177, 177, 177)},  // white
    {kThemeColors2013[1], RGB(198, 198, 198), RGB(177, 177, 177)},  // light gray
    {kThemeColors2013[2], RGB(171, 171, 171), RGB(128, 128, 128)},  // dark gray
};

// A style outside the list: the dark gray theme colours, the VS2012
// separators and the light inactive caption text.
const Style2013Colors kOtherStyleColors2013 = {kThemeColors2013[2], QelNoColor, RGB(177, 177, 177)};

const Style2013Colors& Style2013ColorsOf(int nStyle) {
    return nStyle >= Qel2013White && nStyle <= Qel2013DarkGray ? kStyleColors2013[nStyle] : kOtherStyleColors2013;
}

}  // namespace

COLORREF CQelPVisualManager2013::AccentColor2013(int nIndex) {
    if ((unsigned)nIndex > 9u) return QelNoColor;
    return kAccentTable2013[nIndex];
}

CQelPVisualManager2013::CQelPVisualManager2013() {
    m_clrPaletteBorder = m_clrPaletteBorderHot = QelNoColor;
    m_clrPlannerCaptionText = m_clrPlannerCaptionTextSel = QelNoColor;
    m_clrPlannerCaptionBarText = m_clrPlannerCaptionBarTextToday = QelNoColor;
    m_clrPlannerAppointmentText = QelNoColor;

    m_Style = QelVS2012Light;
    m_bGripperDots3D = FALSE;
    m_bFlatRibbonBorders = FALSE;
    m_bKeepAccent = FALSE;
}

CQelPVisualManager2013::~CQelPVisualManager2013() {
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, QelNoColor);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack2, QelNoColor);
}

void CQelPVisualManager2013::SetStyle(int nStyle) {
    m_Style2013 = nStyle;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    if (pManager != NULL && pManager->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2013))) pManager->OnUpdateSystemColors();
}

// ---------------------------------------------------------------------------
// Slots 14, 498 and 514

void CQelPVisualManager2013::OnUpdateSystemColors() {
    CQelPVisualManagerVS2012::OnUpdateSystemColors();

    if (IsFlatColorDisplay() && m_Style2013 == Qel2013DarkGray && m_clrStatusBar == QelNoColor) {
        MakeSolidBrush(m_brStatusBar, RGB(51, 51, 51));
        m_clrFrameShadowActive = g_QelGlobalData.clrThemeShadow;
    }
}

void CQelPVisualManager2013::UpdateThemeFaceColors() {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::UpdateThemeFaceColors();
        return;
    }
    SetThemeColors(Style2013ColorsOf(m_Style2013).pThemeColors);
    MakeSolidBrush(g_QelGlobalData.brThemeFace, g_QelGlobalData.clrThemeFace);
}

void CQelPVisualManager2013::ComputeThemeColors() {
    if (!m_bKeepAccent && (unsigned)m_AccentIndex <= 9u) m_clrAccent = kAccentTable2013[m_AccentIndex];

    CQelPVisualManagerVS2012::ComputeThemeColors();

    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF face = gd.clrThemeFace, text = gd.clrThemeText, shadow = gd.clrThemeShadow;
    const COLORREF hilite = gd.clrThemeHilite, dkshadow = gd.clrThemeDkShadow, light = gd.clrThemeLight;

    if (m_AccentIndex == 0 && !IsDarkTheme()) m_clrAccentText = RGB(13, 100, 200);
    clrMenuLight = RGB(255, 255, 255);
    m_clrAccentLight = clrHighlight = m_clrHotGradient1 = DM::SetColorLightness(m_clrAccent, 0.9);
    clrHighlightPressed = DM::DarkenColor(m_clrAccentLight, 0.14, FALSE);
    clrHighlightChecked = DM::DarkenColor(m_clrAccentLight, 0.05, FALSE);
    m_clrHotGradient2 = m_clrHotGradient3 = m_clrAccentLight;
    m_clrHotGradient5 = m_clrHotGradient4 = clrHighlightPressed;
    m_clrControlBorder = RGB(171, 171, 171);
    m_clrControlBorderDisabled = RGB(210, 210, 210);

    const Style2013Colors& style = Style2013ColorsOf(m_Style2013);
    if (style.clrSeparator != QelNoColor) clrSeparatorOverride = clrSeparator = style.clrSeparator;

    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, RGB(119, 119, 119));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack2, m_clrAccentText);

    m_clrRibbonText = RGB(102, 102, 102);
    clrMenuBorder = DM::LightenColor(dkshadow, 0.1, FALSE);
    m_clrSelection = DM::SetColorLightness(m_clrAccent, 0.85);
    m_clrSelectionLight = DM::SetColorLightness(m_clrAccent, 0.95);

    m_clrBarFace = face;
    m_clrGripperDots = dkshadow;
    m_clrGridHighlight = text;
    m_clrTextOnAccent = text;
    m_clrRibbonCategoryBack = light;
    m_clrComboBack = hilite;
    m_clrControlBack = hilite;
    m_clrDlgBack = light;

    m_clrPlannerGrey = clrSeparator;
    m_clrPlannerToday = RGB(205, 230, 247);
    m_clrPlannerTodayBack = m_clrPlannerTodayLine = RGB(153, 200, 233);

    m_clrPlannerCaptionText = text;
    m_clrPlannerCaptionTextSel = hilite;
    m_clrPlannerCaptionBarText = m_clrPlannerCaptionText;
    m_clrPlannerCaptionBarTextToday = m_clrPlannerCaptionTextSel;
    m_clrPlannerAppointmentText = text;

    m_clrCaptionTextActive = RGB(68, 68, 68);
    m_clrCaptionTextInactive = style.clrCaptionTextInactive;
    m_clrFrameInactive = RGB(131, 131, 131);

    m_clrDlgButtonsArea = m_clrTabBack = DM::DarkenColor(m_clrDlgBack, 0.02, FALSE);
    m_clrCaptionButtonHot = clrHighlight;
    m_clrCaptionButtonPressed = clrHighlightPressed;

    m_clrSliderTic = dkshadow;
    m_clrPaletteBorder = shadow;
    m_clrPaletteBorderHot = m_clrAccent;
}

// ---------------------------------------------------------------------------
// Queries

BOOL CQelPVisualManager2013::IsDarkTheme() { return FALSE; }

BOOL CQelPVisualManager2013::UsesRecoloredImages() { return FALSE; }

BOOL CQelPVisualManager2013::UsesOwnCaptionHeight() { return IsFlatColorDisplay(); }

BOOL CQelPVisualManager2013::IsMessageBarCloseButtonOutside() { return FALSE; }

BOOL CQelPVisualManager2013::UsesPropertySheetCustomFont(CQelPPropertySheet* /*pSheet*/) { return TRUE; }

BOOL CQelPVisualManager2013::IsPlannerFlatCaption() { return IsFlatColorDisplay(); }

int CQelPVisualManager2013::GetPlannerWeekBarType() { return 2; }

BOOL CQelPVisualManager2013::UsesGridGroupLine() { return !IsFlatColorDisplay(); }

BOOL CQelPVisualManager2013::GetGridThemeFlag() { return TRUE; }

BOOL CQelPVisualManager2013::HasTallBackstageItems() { return IsFlatColorDisplay(); }

BOOL CQelPVisualManager2013::UsesWhiteDialogBackground() { return TRUE; }

COLORREF CQelPVisualManager2013::GetFrameBorderColor(BOOL bActive) {
    if (!IsFlatColorDisplay() || m_Style2013 != Qel2013DarkGray)
        return CQelPVisualManagerVS2012::GetFrameBorderColor(bActive);
    if (bActive) return g_QelGlobalData.clrThemeDkShadow;
    return m_clrFrameOverride != QelNoColor ? m_clrFrameOverride : m_clrFrameInactive;
}
