// CQelPVisualManager2016: the class-wide style, construction, the colour
// update (slots 14, 498 and 514), the frame and status-bar slots and the small
// queries. Dialogs and standard controls are drawn in
// CQelPVisualManager2016Controls.cpp; what the look does not draw yet the
// header says.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager2016.h"
#include "QelColorRecipe.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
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
    {RGB(171, 171, 171), RGB(38, 38, 38), RGB(68, 68, 68), RGB(212, 212, 212), RGB(48, 48, 48), RGB(153, 153, 153)},
    {RGB(54, 54, 54), RGB(233, 233, 233), RGB(64, 64, 64), RGB(67, 67, 67), RGB(98, 98, 98), RGB(72, 72, 72)},
};

const COLORREF kCloseHot = RGB(232, 17, 35);
const COLORREF kClosePressed = RGB(241, 112, 122);

// The member colours of slot 514: one row per member, one recipe per style
// column (colourful, dark gray, black; the white style keeps the 2013 look's
// colours).
using namespace QelColorRecipes;
#define M(name) QEL_LOOK_MEMBER(CQelPVisualManager2016, name)

// clang-format off
constexpr MemberRow<3> k2016StyleColors[] = {
    // Each row: the member, then its recipe for colourful, dark gray and black.
    {M(m_clrAccentLight),
     {kKeep,                               WithLightness(Use(Accent), 0.75),    kKeep}},
    {M(clrMenuLight),
     {Use(Hilite),                         Rgb(240, 240, 240),                  Use(Face)}},
    {M(m_clrRibbonText),
     {Rgb(255, 255, 255),                  Rgb(255, 255, 255),                  Rgb(255, 255, 255)}},
    {M(m_clrTextDisabled),
     {kKeep,                               Lighter(Use(Shadow), 1.1),           Lighter(Use(Shadow), 1.1)}},
    {M(m_clrRibbonCategoryBack),
     {kKeep,                               Rgb(178, 178, 178),                  Use(Face)}},
    {M(clrSeparatorOverride),
     {kKeep,                               Rgb(227, 227, 227),                  Use(Light)}},
    {M(clrMenuBorder),
     {kKeep,                               Use(Face),                           Use(DkShadow)}},
    {M(m_clrControlBack),
     {kKeep,                               kKeep,                               Darker(Use(Face), 0.1)}},
    {M(clrSeparator),
     {Rgb(213, 213, 213),                  Use(Light),                          Use(Light)}},
    {M(clrHighlight),
     {Darker(Use(Face), 0.025),            Darker(Use(Face), 0.12),             Rgb(87, 87, 87)}},
    {M(m_clrHotGradient1),
     {Use(M(clrHighlight)),                Lighter(Use(Face), 0.2),             Rgb(87, 87, 87)}},
    {M(clrHighlightPressed),
     {Darker(Use(M(clrHighlight)), 0.12),  Darker(Use(M(clrHighlight)), 0.07),  Use(Light)}},
    {M(clrHighlightChecked),
     {Darker(Use(M(clrHighlight)), 0.008), Darker(Use(M(clrHighlight)), 0.008), Rgb(24, 24, 24)}},
    {M(m_clrHotGradient2),
     {Use(M(clrHighlight)),                Use(M(clrHighlight)),                Rgb(87, 87, 87)}},
    {M(m_clrHotGradient3),
     {Use(M(clrHighlight)),                Use(M(clrHighlight)),                Rgb(87, 87, 87)}},
    {M(m_clrHotGradient4),
     {Use(M(clrHighlightPressed)),         kKeep,                               kKeep}},
    {M(m_clrHotGradient5),
     {Use(M(clrHighlightPressed)),         kKeep,                               kKeep}},
    {M(m_clrCaptionButtonHot),
     {Use(M(m_clrAccentHilite)),           Rgb(100, 100, 100),                  Rgb(100, 100, 100)}},
    {M(m_clrCaptionButtonPressed),
     {Darker(Use(Accent), 0.1),            Use(DkShadow),                       Rgb(70, 70, 70)}},
    {M(m_clrCaptionTextActive),
     {Use(Hilite),                         Use(Hilite),                         Use(Text)}},
    {M(m_clrCaptionTextInactive),
     {Use(Shadow),                         Use(Light),                          Darker(Use(Text), 0.3)}},
    {M(m_clrBarGradient3),
     {Lighter(Use(Face), 0.04),            Lighter(Use(Face), 0.08),            Use(M(m_clrControlBack))}},
    {M(m_clrBarGradient4),
     {Lighter(Use(Face), 0.04),            Lighter(Use(Face), 0.08),            Use(M(m_clrControlBack))}},
    {M(m_clrControlBorder),
     {Rgb(197, 197, 197),                  Rgb(106, 106, 106),                  Rgb(106, 106, 106)}},
    {M(m_clrControlBorderDisabled),
     {kKeep,                               Rgb(144, 144, 144),                  Rgb(97, 97, 97)}},
    {M(m_clrFocusBorder),
     {Rgb(150, 150, 150),                  Use(Shadow),                         Rgb(140, 140, 140)}},
    {M(m_clrDlgBack),
     {kKeep,                               Rgb(106, 106, 106),                  Rgb(37, 37, 37)}},
    {M(clrPressedButtonBorder),
     {Use(DkShadow),                       Use(DkShadow),                       Use(DkShadow)}},
    {M(m_clrScrollBorderHot),
     {Darker(Use(DkShadow), 0.1),          Use(DkShadow),                       Use(M(m_clrControlBack))}},
    {M(m_clrScrollBorder),
     {Use(M(clrMenuBorder)),               Rgb(87, 87, 87),                     Use(Hilite)}},
    {M(m_clrPaletteBorder),
     {kKeep,                               Use(Light),                          Use(Light)}},
    {M(m_clrPaletteBorderHot),
     {kKeep,                               Use(Shadow),                         Use(Shadow)}},
    {M(m_clrPlannerCaptionText),
     {kKeep,                               kKeep,                               Use(Text)}},
    {M(m_clrPlannerCaptionTextSel),
     {kKeep,                               kKeep,                               Use(Text)}},
    {M(m_clrPlannerCaptionBarText),
     {kKeep,                               kKeep,                               Use(Face)}},
    {M(m_clrPlannerCaptionBarTextToday),
     {kKeep,                               Use(Text),                           Use(Face)}},
    {M(m_clrPlannerAppointmentText),
     {kKeep,                               kKeep,                               Use(Face)}},
    {M(m_clrCaptionBack),
     {Use(Accent),                         Use(Shadow),                         Rgb(10, 10, 10)}},
};
// clang-format on

// The tints of the menu glyph variants, by the same columns.
constexpr GlyphRow<3> kStyleGlyphs[] = {
    {CQelPMenuImages::ImageDkGray, {kKeep, kKeep, Rgb(128, 128, 128)}},
    {CQelPMenuImages::ImageBlack, {Rgb(119, 119, 119), Rgb(48, 48, 48), Rgb(192, 192, 192)}},
    {CQelPMenuImages::ImageLtGray, {kKeep, kKeep, Use(M(m_clrTextDisabled))}},
};

#undef M

}  // namespace

CQelPVisualManager2016::CQelPVisualManager2016() {
    m_bAllowsFrameRibbonImage = TRUE;
    m_clrScrollBorderHot = m_clrScrollBorder = m_clrCaptionBack = QelNoColor;
    m_Style2013 = m_Style2016 == Qel2016Black ? Qel2013DarkGray : Qel2013White;
    m_Style = m_Style2016 == Qel2016Black ? QelVS2012Dark : QelVS2012Light;
}

CQelPVisualManager2016::~CQelPVisualManager2016() {
    m_brClosePressed.DeleteObject();
    m_brCloseHot.DeleteObject();
    m_brCaptionBack.DeleteObject();
}

void CQelPVisualManager2016::SetStyle(int nStyle) {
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

void CQelPVisualManager2016::OnUpdateSystemColors() {
    CQelPVisualManager2013::OnUpdateSystemColors();

    if (!IsFlatColorDisplay()) {
        // The member colours are not computed without the flat-colour
        // condition; the look's own brushes go with them, so that nothing
        // drawn later picks up the colours of the previous display.
        m_brCaptionBack.DeleteObject();
        m_brCloseHot.DeleteObject();
        m_brClosePressed.DeleteObject();
        return;
    }
    if (m_Style2016 == Qel2016White) return;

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

void CQelPVisualManager2016::UpdateThemeFaceColors() {
    CQelPVisualManager2013::UpdateThemeFaceColors();

    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White) return;

    if (m_Style2016 <= Qel2016Black)
        SetThemeColors(kThemeColors2016[m_Style2016 == Qel2016Colorful ? 0 : m_Style2016 == Qel2016DarkGray ? 1 : 2]);
    MakeSolidBrush(g_QelGlobalData.brThemeFace, g_QelGlobalData.clrThemeFace);
}

void CQelPVisualManager2016::ComputeThemeColors() {
    m_bKeepAccent = m_Style2016 == Qel2016Black;

    CQelPVisualManager2013::ComputeThemeColors();

    m_brCaptionBack.DeleteObject();
    m_brCloseHot.DeleteObject();
    m_brClosePressed.DeleteObject();
    if (!IsFlatColorDisplay()) return;

    m_brCloseHot.CreateSolidBrush(kCloseHot);
    m_brClosePressed.CreateSolidBrush(kClosePressed);

    if (m_Style2016 == Qel2016White) return;

    // The style's column of the tables; a style outside the list takes the
    // dark gray column.
    const int nColumn = m_Style2016 == Qel2016Colorful ? 0 : m_Style2016 == Qel2016Black ? 2 : 1;
    ApplyColumn(k2016StyleColors, nColumn, *this);
    ApplyColumn(kStyleGlyphs, nColumn, *this);

    clrHighlightBorder = clrHighlight;
    m_clrPlannerGrey = clrSeparator;
    m_clrPlannerTodayLine = m_clrPlannerTodayBack;
    m_brCaptionBack.CreateSolidBrush(m_clrCaptionBack);
}

// ---------------------------------------------------------------------------
// Frame, status-bar and ribbon caption slots

COLORREF CQelPVisualManager2016::GetFrameBorderColor(BOOL bActive) {
    if (IsFlatColorDisplay() && (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black)) {
        if (bActive) return g_QelGlobalData.clrThemeShadow;
        return m_clrFrameOverride != QelNoColor ? m_clrFrameOverride : m_clrFrameInactive;
    }
    return CQelPVisualManager2013::GetFrameBorderColor(bActive);
}

CBrush* CQelPVisualManager2016::GetFrameCaptionBrush(BOOL bActive, BOOL bDialogCaption) {
    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White || bDialogCaption)
        return CQelPVisualManager2013::GetFrameCaptionBrush(bActive, bDialogCaption);
    return &m_brCaptionBack;
}

void CQelPVisualManager2016::OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState,
                                                      BOOL bReserved1, BOOL bActive, BOOL bReserved2, BOOL bEnabled) {
    if (pDC != NULL && IsFlatColorDisplay() && nSysCommand == SC_CLOSE && (nState == 1 || nState == 2)) {
        pDC->FillRect(rect, nState == 1 ? &m_brClosePressed : &m_brCloseHot);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdClose, rect, CQelPMenuImages::ImageWhite);
        return;
    }
    CQelPVisualManager2013::OnDrawFrameCaptionButton(pDC, rect, nSysCommand, nState, bReserved1, bActive, bReserved2,
                                                     bEnabled);
}

int CQelPVisualManager2016::GetImageStateByStyle(int nState, BOOL bActive, BOOL bEnabled) {
    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White)
        return CQelPVisualManager2013::GetImageStateByStyle(nState, bActive, bEnabled);
    return (bActive && bEnabled) ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageLtGray;
}

BOOL CQelPVisualManager2016::HasFlatMenuBar() { return m_Style2016 == Qel2016White; }

BOOL CQelPVisualManager2016::HasFlatMainPanel() { return m_Style2016 == Qel2016White; }

void CQelPVisualManager2016::OnFillStatusBar(CDC* pDC, CRect rect, BOOL bActive) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style2016 == Qel2016White) {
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

COLORREF CQelPVisualManager2016::GetRibbonCaptionColor(CQelPRibbonBar* /*pRibbonBar*/) {
    if (!IsFlatColorDisplay() || m_Style2016 == Qel2016White) return QelNoColor;
    return m_Style2016 == Qel2016Colorful ? m_clrAccent : g_QelGlobalData.clrThemeShadow;
}

BOOL CQelPVisualManager2016::IsStatusBarDark() {
    if (m_clrStatusBar == QelNoColor) return m_Style2016 != Qel2016Colorful;
    return CQelPVisualManager2013::IsStatusBarDark();
}

// ---------------------------------------------------------------------------
// Queries

BOOL CQelPVisualManager2016::IsDarkTheme() { return m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black; }

BOOL CQelPVisualManager2016::QueryElementLook() { return FALSE; }

BOOL CQelPVisualManager2016::UsesGridGroupLine() { return FALSE; }

BOOL CQelPVisualManager2016::AllowsRibbonScenicCaption() { return FALSE; }

BOOL CQelPVisualManager2016::UsesWhiteDialogBackground() { return FALSE; }

BOOL CQelPVisualManager2016::UsesPrintPreviewPageShadow() { return FALSE; }
