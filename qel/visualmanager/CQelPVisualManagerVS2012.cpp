// CQelPVisualManagerVS2012: the class-wide style and accent, construction,
// the colour update (slots 14, 498 and 514) and the small queries of the
// look's own slots. Controls, lists and frames are drawn in the
// CQelPVisualManagerVS2012*.cpp sources of their areas; what the look does
// not draw yet the header says.
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelColorRecipe.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerVS2012, CQelPVisualManagerVS2010)

int CQelPVisualManagerVS2012::m_Style = 0;
int CQelPVisualManagerVS2012::m_AccentIndex = 0;
COLORREF CQelPVisualManagerVS2012::m_clrAccent = RGB(0, 122, 204);
int CQelPVisualManagerVS2012::m_StatusBarAccentIndex = -1;
COLORREF CQelPVisualManagerVS2012::m_clrStatusBar = QelNoColor;
COLORREF CQelPVisualManagerVS2012::m_clrFrameOverride = QelNoColor;
COLORREF CQelPVisualManagerVS2012::m_clrCaptionTextOverride = QelNoColor;
COLORREF CQelPVisualManagerVS2012::m_clrCaptionTextInactiveOverride = QelNoColor;
BOOL CQelPVisualManagerVS2012::m_bMonochromeImages = FALSE;

using namespace QelLookColors;

namespace {

typedef CQelPDrawManager DM;

// The six theme colours of styles 0, 1 and 2: face, text, shadow, hilite,
// dark shadow, light.
const COLORREF kThemeColors[3][6] = {
    {RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219), RGB(255, 255, 255), RGB(162, 164, 165),
     RGB(254, 254, 254)},
    {RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104), RGB(190, 190, 190), RGB(90, 90, 90)},
    {RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(255, 255, 255), RGB(133, 145, 162),
     RGB(241, 243, 248)},
};

// What a VS2012 style fixes besides its member colours: its six theme colours
// (slot 498), its column of the member tables and the few choices the slot 514
// code makes itself.
struct VS2012Style {
    const COLORREF* pThemeColors;  // a row of kThemeColors
    int nColumn;                   // column of kVS2012StyleColors
    BOOL bDark;                    // text on accent-filled buttons stays the theme text
    BOOL bBlue;                    // tab backs take the dialog buttons area
    double dblDlgButtonsDarken;    // dialog buttons area: the face darkened by this (light themes)
};

// Indexed by QelLookStyleVS2012.
const VS2012Style kVS2012Styles[] = {
    {kThemeColors[0], 0, FALSE, FALSE, 0.05},  // light
    {kThemeColors[1], 1, TRUE, FALSE, 0.05},   // dark
    {kThemeColors[2], 2, FALSE, TRUE, 0.1},    // blue
};

// A style outside the list: the blue theme colours under the light formulas.
const VS2012Style kVS2012OtherStyle = {kThemeColors[2], 3, FALSE, FALSE, 0.05};

const VS2012Style& VS2012StyleOf(int nStyle) {
    return nStyle >= QelVS2012Light && nStyle <= QelVS2012Blue ? kVS2012Styles[nStyle] : kVS2012OtherStyle;
}

// The member colours of slot 514 that differ by style: one row per member,
// one recipe per column (light, dark, blue, a style outside the list).
using namespace QelColorRecipes;
#define M(name) QEL_LOOK_MEMBER(CQelPVisualManagerVS2012, name)

// clang-format off
constexpr MemberRow<4> kVS2012StyleColors[] = {
    // Each row: the member, then its recipe for light and dark, blue and another style.
    {M(m_clrAccentLight),
     {Percent(Use(Accent), 140),                 Percent(Use(Accent), 75),
      Percent(Use(Accent), 140),                 Percent(Use(Accent), 140)}},
    {M(m_clrAccentHilite),
     {Percent(Use(Accent), 115),                 Percent(Use(Accent), 85),
      Percent(Use(Accent), 115),                 Percent(Use(Accent), 115)}},
    {M(m_clrAccentText),
     {Percent(Use(Accent), 75),                  Percent(Use(Accent), 140),
      Percent(Use(Accent), 75),                  Percent(Use(Accent), 75)}},
    {M(m_clrGripperDots),
     {Rgb(70, 70, 74),                           Rgb(90, 91, 93),
      Rgb(70, 70, 74),                           Rgb(70, 70, 74)}},
    {M(m_clrTextDisabled),
     {Use(DkShadow),                             Use(Shadow),
      Use(DkShadow),                             Use(DkShadow)}},
    {M(m_clrTextDimmed),
     {Lighter(Use(WindowText), 0.45),            Darker(Use(Text), 0.35),
      Lighter(Use(WindowText), 0.45),            Lighter(Use(WindowText), 0.45)}},
    {M(clrSeparatorOverride),
     {Use(Shadow),                               Use(Face),
      Use(Shadow),                               Use(Shadow)}},
    {M(clrMenuLight),
     {Rgb(231, 232, 236),                        Rgb(27, 27, 27),
      Rgb(208, 215, 236),                        Rgb(233, 236, 238)}},
    {M(m_clrHotGradient1),
     {Rgb(248, 249, 250),                        Rgb(51, 51, 52),
      Rgb(255, 240, 208),                        Rgb(248, 249, 250)}},
    {M(clrHighlight),
     {Use(Light),                                Darker(Use(Light), 0.1),
      Rgb(255, 240, 208),                        Use(Light)}},
    {M(clrHighlightPressed),
     {Use(Accent),                               Use(Accent),
      Rgb(255, 232, 166),                        Use(Accent)}},
    {M(clrHighlightChecked),
     {Use(Face),                                 Use(Face),
      Rgb(255, 232, 166),                        Use(Face)}},
    {M(m_clrHotGradient2),
     {Use(Hilite),                               Use(Hilite),
      Rgb(255, 240, 208),                        Use(Hilite)}},
    {M(m_clrHotGradient3),
     {Use(Hilite),                               Use(Hilite),
      Rgb(255, 240, 208),                        Use(Hilite)}},
    {M(m_clrHotGradient4),
     {Use(Accent),                               Use(Accent),
      Rgb(255, 232, 166),                        Use(Accent)}},
    {M(m_clrHotGradient5),
     {Use(Accent),                               Use(Accent),
      Rgb(255, 232, 166),                        Use(Accent)}},
    {M(m_clrLightFace),
     {Use(Light),                                Use(Light),
      Rgb(233, 236, 238),                        Use(Light)}},
    {M(m_clrLightFace2),
     {Use(Light),                                Use(Light),
      Rgb(233, 236, 238),                        Use(Light)}},
    {M(clrPressedButtonBorder),
     {Use(Accent),                               Use(Accent),
      Rgb(229, 195, 101),                        Use(Accent)}},
    {M(m_clrDockCaptionActive),
     {Use(Accent),                               Use(Accent),
      Rgb(255, 240, 208),                        Use(Accent)}},
    {M(clrHighlightBorder),
     {Use(M(clrHighlight)),                      Use(M(clrHighlight)),
      Rgb(229, 195, 101),                        Use(M(clrHighlight))}},
    {M(m_clrDockCaptionGradient1),
     {kKeep,                                     kKeep,
      Rgb(255, 240, 208),                        kKeep}},
    {M(m_clrDockCaptionGradient2),
     {kKeep,                                     kKeep,
      Rgb(255, 240, 208),                        kKeep}},
    {M(m_clrControlBorder),
     {Darker(Use(Face), 0.09),                   Lighter(Use(Face), 0.5),
      Use(DkShadow),                             Darker(Use(Face), 0.09)}},
    {M(clrMenuBorder),
     {Use(M(clrSeparatorOverride)),              Lighter(Use(M(clrSeparatorOverride)), 0.2),
      Rgb(155, 167, 183),                        Use(M(clrSeparatorOverride))}},
    {M(m_clrControlBack),
     {Lighter(Use(Face), 0.028),                 Darker(Use(Face), 0.1),
      Rgb(255, 255, 255),                        Lighter(Use(Face), 0.028)}},
    {M(m_clrDlgBack),
     {Use(Face),                                 Lighter(Use(Face), 0.2),
      Lighter(Use(Face), 0.06),                  Use(Face)}},
    {M(m_clrWorkspace),
     {Use(Shadow),                               Use(Light),
      Use(M(m_clrMiniFrameBorder)),              Use(Shadow)}},
    {M(m_clrPaneBack),
     {Use(M(clrHighlight)),                      Use(M(clrHighlight)),
      Use(M(m_clrMiniFrameBorder)),              Use(M(clrHighlight))}},
    {M(m_clrTabAreaBorder),
     {Use(M(clrHighlight)),                      Use(M(clrHighlight)),
      Use(M(m_clrMiniFrameCaption)),             Use(M(clrHighlight))}},
    {M(m_clrComboBack),
     {Use(Light),                                Lighter(Use(Face), 0.15),
      Use(Light),                                Use(Light)}},
    {M(m_clrGlyphGray),
     {Rgb(113, 113, 113),                        Rgb(153, 153, 153),
      Rgb(113, 113, 113),                        Rgb(113, 113, 113)}},
    {M(m_clrCaptionButtonHot),
     {Use(M(clrHighlight)),                      Use(M(clrHighlight)),
      WithLightness(Use(M(clrHighlight)), 0.97), Use(M(clrHighlight))}},
};
// clang-format on

#undef M

const COLORREF kAccentTable[10] = {
    RGB(0, 122, 204), RGB(160, 80, 0),    RGB(51, 153, 51), RGB(137, 164, 48), RGB(216, 0, 115),
    RGB(240, 150, 9), RGB(230, 113, 184), RGB(162, 0, 255), RGB(229, 20, 0),   RGB(0, 171, 169),
};

}  // namespace

COLORREF CQelPVisualManagerVS2012::AccentColorFromIndex(int nIndex) {
    if ((unsigned)nIndex > 9u) nIndex = 0;
    return kAccentTable[nIndex];
}

CQelPVisualManagerVS2012::CQelPVisualManagerVS2012() {
    m_clrAccentLight = m_clrAccentHilite = m_clrAccentText = QelNoColor;
    m_clrTextDisabled = m_clrGripperBack = m_clrRibbonText = m_clrBarFace = QelNoColor;
    m_clrTextOnAccent = m_clrRibbonCategoryBack = m_clrControlBack = m_clrDlgBack = QelNoColor;
    m_clrTextDimmed = m_clrFocusBorder = m_clrDlgButtonsArea = QelNoColor;
    m_clrCaptionTextActive = m_clrCaptionTextInactive = m_clrFrameInactive = QelNoColor;
    m_clrTabBack = m_clrComboDropButton = m_clrWorkspace = m_clrWorkspaceActive = QelNoColor;
    m_clrCaptionButtonHot = m_clrCaptionButtonPressed = QelNoColor;
    m_clrGlyphGray = RGB(113, 113, 113);
    m_bFlatRibbonBorders = FALSE;
    m_pNcPaintWnd = NULL;

    CQelPVisualManagerVS2012::OnUpdateSystemColors();

    bConnectMenuToParent = TRUE;
    m_bFlatRibbonBorders = TRUE;
    m_bTabFlag2003 = FALSE;

    // The class-wide accents take effect from the next colour update.
    if (m_AccentIndex != -1) m_clrAccent = AccentColorFromIndex(m_AccentIndex);
    if (m_StatusBarAccentIndex != -1) m_clrStatusBar = AccentColorFromIndex(m_StatusBarAccentIndex);

    m_nVertMargin = g_QelGlobalUtils.ScaleByDPI(1);
    m_nHorzMargin = 0;
    m_nGroupVertOffset = 0;
    m_nGroupCaptionVertOffset = 0;
    m_nTasksHorzOffset = g_QelGlobalUtils.ScaleByDPI(20);
    m_nTasksVertOffset = g_QelGlobalUtils.ScaleByDPI(2);
    m_nTasksIconHorzOffset = g_QelGlobalUtils.ScaleByDPI(3);
    m_nTasksIconVertOffset = g_QelGlobalUtils.ScaleByDPI(9);
    m_nTaskVertOffset = 0;

    m_pNcPaintWnd = NULL;
}

CQelPVisualManagerVS2012::~CQelPVisualManagerVS2012() {
    // Each glyph variant this look tinted gets its own colour back: the
    // untinted strip is black, which suits the two black variants only; the
    // white and grey ones are tinted white and grey again, as the glyph
    // strips build them.
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, RGB(255, 255, 255));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, QelNoColor);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageGray, RGB(128, 128, 128));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack2, QelNoColor);
}

void CQelPVisualManagerVS2012::SetStyle(int nStyle) {
    m_Style = nStyle;
    CQelPVisualManager* pActive = g_pActiveVisualManager;
    if (pActive != NULL && pActive->IsKindOf(RUNTIME_CLASS(CQelPVisualManagerVS2012))) pActive->OnUpdateSystemColors();
}

// ---------------------------------------------------------------------------
// Slot 498: the theme colours

void CQelPVisualManagerVS2012::UpdateThemeFaceColors() {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::UpdateThemeFaceColors();
        return;
    }
    SetThemeColors(VS2012StyleOf(m_Style).pThemeColors);
    MakeSolidBrush(g_QelGlobalData.brThemeFace, g_QelGlobalData.clrThemeFace);
}

void CQelPVisualManagerVS2012::SetThemeColors(const COLORREF colors[6]) {
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrThemeFace = colors[0];
    gd.clrThemeText = colors[1];
    gd.clrThemeShadow = colors[2];
    gd.clrThemeHilite = colors[3];
    gd.clrThemeDkShadow = colors[4];
    gd.clrThemeLight = colors[5];
}

// ---------------------------------------------------------------------------
// Slot 14: the colour update

void CQelPVisualManagerVS2012::OnUpdateSystemColors() {
    CQelPVisualManagerVS2010::OnUpdateSystemColors();

    if (!IsFlatColorDisplay()) {
        m_brDlgBack.DeleteObject();
        return;
    }

    ComputeThemeColors();

    const QelGlobalData& gd = g_QelGlobalData;
    m_dblDisabledImageLuminance = m_Style == QelVS2012Dark ? 1.1 : 0.8;

    m_brFrame.DeleteObject();
    if (m_clrFrameOverride != QelNoColor) m_brFrame.CreateSolidBrush(m_clrFrameOverride);
    MakeSolidBrush(m_brAccent, m_clrAccent);
    MakeSolidBrush(m_brAccentLight, m_clrAccentLight);
    MakeSolidBrush(m_brAccentHilite, m_clrAccentHilite);
    MakeSolidBrush(brBarBackground, m_clrComboBack);
    MakeSolidBrush(m_brWorkspace, m_Style == QelVS2012Blue ? RGB(41, 58, 86) : m_clrWorkspace);
    MakeSolidBrush(brHighlight, clrHighlight);
    MakeSolidBrush(brHighlightPressed, clrHighlightPressed);
    MakeSolidBrush(brHighlightChecked, clrHighlightChecked);
    MakeSolidBrush(brBarBackgroundAlt, m_Style == QelVS2012Blue ? m_clrLightFace : clrMenuLight);
    MakeSolidPen(penHighlightBorder, clrHighlightBorder);
    MakeSolidBrush(brMenuLight, m_Style == QelVS2012Blue ? m_clrLightFace : clrMenuLight);
    MakeSolidBrush(brFaceLight, m_clrBarFace);
    MakeSolidBrush(m_brTabBack, m_clrTabBack);
    MakeSolidPen(m_penBarLine, m_clrBarLine);
    MakeSolidBrush(m_brHighlightFill, clrBarBackground);
    MakeSolidBrush(m_brHighlightFill2, gd.clrThemeLight);
    MakeSolidPen(penSeparator, clrSeparator);
    MakeSolidBrush(m_brLightFace, m_clrLightFace);
    MakeSolidBrush(m_brDlgBack, m_clrDlgBack);
    MakeSolidBrush(m_brSelection, m_clrSelection);
    MakeSolidBrush(m_brSelectionLight, m_clrSelectionLight);
    MakeSolidBrush(m_brFace, gd.clrThemeFace);
    MakeSolidBrush(m_brThemeShadow, m_clrDlgButtonsArea);
    MakeSolidPen(m_penPlannerTodayLine, m_clrPlannerTodayLine);

    // The dotted gripper: a 4 x 4 cell with two clear bits.
    static const WORD gripperCell[4] = {0x70, 0xF0, 0xD0, 0xF0};
    brGripperHorz.DeleteObject();
    brGripperVert.DeleteObject();
    {
        CBitmap bmp;
        if (bmp.CreateBitmap(4, 4, 1, 1, gripperCell)) {
            brGripperHorz.CreatePatternBrush(&bmp);
            brGripperVert.CreatePatternBrush(&bmp);
        }
    }

    MakeSolidBrush(m_brStatusBar, m_clrStatusBar != QelNoColor ? m_clrStatusBar : m_clrAccent);
    MakeSolidBrush(m_brRibbonCategoryBack, m_clrRibbonCategoryBack);
    MakeSolidBrush(m_brControlBack, m_clrControlBack);
    m_clrFrameShadowActive = m_clrAccent;
    MakeSolidBrush(m_brCaptionButtonHot, m_clrCaptionButtonHot);
    MakeSolidBrush(m_brCaptionButtonPressed, m_clrCaptionButtonPressed);
    clrScrollButtonFace = gd.clrThemeLight;
    clrTaskHotText = m_clrAccentText;
}

// ---------------------------------------------------------------------------
// Slot 514: the member colours

void CQelPVisualManagerVS2012::ComputeThemeColors() {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF face = gd.clrThemeFace, text = gd.clrThemeText, shadow = gd.clrThemeShadow;
    const COLORREF hilite = gd.clrThemeHilite, dkshadow = gd.clrThemeDkShadow, light = gd.clrThemeLight;
    const VS2012Style& style = VS2012StyleOf(m_Style);

    ApplyColumn(kVS2012StyleColors, style.nColumn, *this);

    // The member colours every style derives the same way.
    clrBarBackground = light;
    m_clrGripperBack = face;
    m_clrWorkspaceActive = m_clrAccentText;
    m_clrBarGradient4 = m_clrBarGradient3 = face;
    m_clrBarGradientHilite = hilite;
    clrSeparator = shadow;
    m_clrComboBackDisabled = face;

    if (IsDarkTheme()) {
        m_clrSelection = m_clrAccentLight;
        m_clrSelectionText = RGB(218, 218, 218);
        m_clrSelectionLight = light;
        m_clrSelectionTextLight = text;
    } else {
        m_clrSelection = DM::SetColorLightness(m_clrAccent, 0.87);
        m_clrSelectionLight = DM::SetColorLightness(m_clrAccent, 0.95);
        m_clrSelectionText = DM::IsDarkColor(m_clrSelection) ? hilite : text;
        m_clrSelectionTextLight = DM::IsDarkColor(m_clrSelectionLight) ? hilite : text;
    }

    m_clrGridHighlight = m_clrMiniFrameCaption;
    m_clrBarGradient2 = m_clrBarGradient1 = m_clrPlannerToday = face;
    m_clrPlannerGrey = shadow;
    m_clrPlannerTodayBack = m_clrAccent;
    m_clrPlannerTodayLine = m_clrAccentText;
    m_clrRibbonText = text;
    m_clrBarFace = face;

    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack, RGB(113, 113, 113));
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageGray, m_clrGlyphGray);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageBlack2, m_clrAccent);
    CQelPMenuImages::SetColor(CQelPMenuImages::ImageWhite, RGB(255, 255, 255));

    m_clrTextOnAccent = text;
    if (!style.bDark && (GetRValue(clrHighlightPressed) <= 128 || GetGValue(clrHighlightPressed) <= 128 ||
                         GetBValue(clrHighlightPressed) <= 128)) {
        m_clrTextOnAccent = hilite;
    }

    m_clrRibbonCategoryBack = face;
    m_clrCaptionTextActive = text;
    m_clrCaptionTextInactive = dkshadow;
    m_clrFrameInactive = clrMenuBorder;
    m_clrDlgButtonsArea = light;
    if (!IsDarkTheme()) m_clrDlgButtonsArea = Darken(face, style.dblDlgButtonsDarken);
    m_clrFocusBorder = m_clrAccent;
    m_clrTabBack = style.bBlue ? m_clrDlgButtonsArea : m_clrBarGradient4;
    m_clrComboDropButton = face;
    m_clrCaptionButtonPressed = clrHighlightPressed;
}

// ---------------------------------------------------------------------------
// Queries and own slots

BOOL CQelPVisualManagerVS2012::IsDarkTheme() { return m_Style == QelVS2012Dark; }

BOOL CQelPVisualManagerVS2012::UsesEmbossedDisabledText() {
    return IsFlatColorDisplay() ? FALSE : CQelPVisualManagerVS2010::UsesEmbossedDisabledText();
}

BOOL CQelPVisualManagerVS2012::UsesRecoloredImages() {
    const QelGlobalData& gd = g_QelGlobalData;
    return m_bMonochromeImages && gd.nBitsPerPixel > 8 && !gd.bIsHighContrastBlack;
}

COLORREF CQelPVisualManagerVS2012::GetFrameBorderColor(BOOL bActive) {
    if (bActive) return m_clrAccentText;
    return m_clrFrameOverride != QelNoColor ? m_clrFrameOverride : m_clrFrameInactive;
}

CBrush* CQelPVisualManagerVS2012::GetFrameCaptionBrush(BOOL /*bActive*/, BOOL bDialogCaption) {
    if (bDialogCaption) return GetDlgBackBrush(m_pNcPaintWnd);
    return &g_QelGlobalData.brThemeFace;
}

int CQelPVisualManagerVS2012::GetImageStateByStyle(int nState, BOOL bActive, BOOL bEnabled) {
    if (nState == 2 && m_Style != QelVS2012Dark) return CQelPMenuImages::ImageBlack2;
    if (!bActive || !bEnabled)
        return m_Style == QelVS2012Dark ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
    if (m_Style == QelVS2012Dark || (nState == 1 && m_Style == QelVS2012Light)) return CQelPMenuImages::ImageWhite;
    return CQelPMenuImages::ImageBlack;
}

BOOL CQelPVisualManagerVS2012::HasFlatMenuBar() { return TRUE; }

void CQelPVisualManagerVS2012::OnFillStatusBar(CDC* pDC, CRect rect, BOOL /*bActive*/) {
    if (pDC != NULL) pDC->FillRect(rect, &m_brStatusBar);
}

BOOL CQelPVisualManagerVS2012::HasFlatMainPanel() { return TRUE; }

COLORREF CQelPVisualManagerVS2012::GetRibbonCaptionColor(CQelPRibbonBar* /*pRibbonBar*/) { return QelNoColor; }

BOOL CQelPVisualManagerVS2012::IsStatusBarDark() {
    if (m_clrStatusBar == QelNoColor || m_clrStatusBar == 0) return TRUE;
    double H, S, L;
    DM::RgbToHls(m_clrStatusBar, &H, &S, &L);
    return L < 0.7;
}

// ---------------------------------------------------------------------------
// The placeholder image of an element that has none

void CQelPVisualManagerVS2012::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bOption1, BOOL bOption2, BOOL bOption3) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.nBitsPerPixel <= 8 || gd.IsHighContrastScheme()) {
        CQelPVisualManagerVS2010::OnDrawDefaultImage(pDC, rect, bOption1, bOption2, bOption3);
        return;
    }
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    const CPoint ptCenter = rect.CenterPoint();
    CPen pen(PS_SOLID, 1, gd.clrThemeText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    for (int nRadius : {6, 5}) {
        const int r = g_QelGlobalUtils.ScaleByDPI(nRadius);
        pDC->Ellipse(ptCenter.x - r, ptCenter.y - r, ptCenter.x + r, ptCenter.y + r);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// ---------------------------------------------------------------------------
// Chart theme colours

namespace {
// The interlace lightness steps of the flat chart themes: the light rows and
// the dark rows of the theme table.
const double kFlatChartStripeStepLight = 0.04;
const double kFlatChartStripeStepDark = 0.095;
}  // namespace

BOOL CQelPVisualManagerVS2012::GetFlatChartThemeColors(QelPChartThemeColors& colors) {
    if (!IsFlatColorDisplay()) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    colors.accent = CQelPColor(m_clrAccentText);
    colors.background = CQelPColor(m_clrControlBack);
    colors.foreground = CQelPColor(gd.clrThemeText);
    colors.plotArea = CQelPColor(m_clrControlBack);
    colors.highlight = CQelPColor(m_clrAccentLight);
    colors.gradient1 = CQelPColor(gd.clrThemeShadow);
    colors.gradient2 = CQelPColor(gd.clrThemeDkShadow);
    colors.value = IsDarkTheme() ? kFlatChartStripeStepDark : kFlatChartStripeStepLight;
    return TRUE;
}
