// The VS2012 look's colour model as the look itself keeps it: the brushes and
// pens the colour update makes from its colours, the dotted gripper, the
// class-wide accents taking effect, the frame and glyph queries of its own
// slots and the tasks-pane metrics it sets.
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

COLORREF PenColor(CPen& pen) {
    LOGPEN lp = {};
    if (pen.GetSafeHandle() == NULL || ::GetObject(pen.GetSafeHandle(), sizeof(lp), &lp) == 0) return CLR_INVALID;
    return lp.lopnColor;
}

class FlatLookVS2012Model : public FlatLookTest {
protected:
    void TearDown() override {
        CQelPVisualManagerVS2012::m_clrCaptionTextOverride = QelNoColor;
        CQelPVisualManagerVS2012::m_clrCaptionTextInactiveOverride = QelNoColor;
        CQelPVisualManagerVS2012::m_bMonochromeImages = FALSE;
        FlatLookTest::TearDown();
    }

    static CQelPVisualManagerVS2012* InstallVS2012(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

}  // namespace

// Every brush and pen of the update is made from the colour the look names for
// it: the workspace brush is a fixed navy in the blue style, and the blue style
// fills menus and alternate bar backgrounds with its light face instead of the
// menu colour.
TEST_F(FlatLookVS2012Model, BrushesAndPensAreMadeFromTheirColours) {
    for (int nStyle : {0, 1, 2}) {
        Reset();
        CQelPVisualManagerVS2012* p = InstallVS2012(nStyle);
        ASSERT_TRUE(p != NULL);
        CQelPVisualManagerVS2012& v = *p;
        const QelGlobalData& gd = g_QelGlobalData;
        const BOOL bBlue = nStyle == 2;
        const struct {
            const char* name;
            COLORREF actual;
            COLORREF expected;
        } rows[] = {
            {"accent", BrushColor(v.m_brAccent), CQelPVisualManagerVS2012::m_clrAccent},
            {"accent light", BrushColor(v.m_brAccentLight), v.m_clrAccentLight},
            {"accent hilite", BrushColor(v.m_brAccentHilite), v.m_clrAccentHilite},
            {"bar background", BrushColor(v.brBarBackground), v.m_clrComboBack},
            {"workspace", BrushColor(v.m_brWorkspace), bBlue ? RGB(41, 58, 86) : v.m_clrWorkspace},
            {"highlight", BrushColor(v.brHighlight), v.clrHighlight},
            {"highlight pressed", BrushColor(v.brHighlightPressed), v.clrHighlightPressed},
            {"highlight checked", BrushColor(v.brHighlightChecked), v.clrHighlightChecked},
            {"bar background alt", BrushColor(v.brBarBackgroundAlt), bBlue ? v.m_clrLightFace : v.clrMenuLight},
            {"highlight border pen", PenColor(v.penHighlightBorder), v.clrHighlightBorder},
            {"menu light", BrushColor(v.brMenuLight), bBlue ? v.m_clrLightFace : v.clrMenuLight},
            {"face light", BrushColor(v.brFaceLight), v.m_clrBarFace},
            {"tab back", BrushColor(v.m_brTabBack), v.m_clrTabBack},
            {"bar line pen", PenColor(v.m_penBarLine), v.m_clrBarLine},
            {"highlight fill", BrushColor(v.m_brHighlightFill), v.clrBarBackground},
            {"highlight fill 2", BrushColor(v.m_brHighlightFill2), gd.clrThemeLight},
            {"separator pen", PenColor(v.penSeparator), v.clrSeparator},
            {"light face", BrushColor(v.m_brLightFace), v.m_clrLightFace},
            {"dialog back", BrushColor(v.m_brDlgBack), v.m_clrDlgBack},
            {"selection", BrushColor(v.m_brSelection), v.m_clrSelection},
            {"selection light", BrushColor(v.m_brSelectionLight), v.m_clrSelectionLight},
            {"face", BrushColor(v.m_brFace), gd.clrThemeFace},
            {"dialog buttons area", BrushColor(v.m_brThemeShadow), v.m_clrDlgButtonsArea},
            {"planner today pen", PenColor(v.m_penPlannerTodayLine), v.m_clrPlannerTodayLine},
            {"status bar", BrushColor(v.m_brStatusBar), CQelPVisualManagerVS2012::m_clrAccent},
            {"ribbon category", BrushColor(v.m_brRibbonCategoryBack), v.m_clrRibbonCategoryBack},
            {"control back", BrushColor(v.m_brControlBack), v.m_clrControlBack},
            {"caption button hot", BrushColor(v.m_brCaptionButtonHot), v.m_clrCaptionButtonHot},
            {"caption button pressed", BrushColor(v.m_brCaptionButtonPressed), v.m_clrCaptionButtonPressed},
            {"active frame glow", v.m_clrFrameShadowActive, CQelPVisualManagerVS2012::m_clrAccent},
            {"scroll button face", v.clrScrollButtonFace, gd.clrThemeLight},
            {"hot task text", v.clrTaskHotText, v.m_clrAccentText},
        };
        for (const auto& row : rows) EXPECT_RGB(row.expected, row.actual) << row.name << ", style " << nStyle;
        EXPECT_TRUE(v.m_brFrame.GetSafeHandle() == NULL) << "no frame override, style " << nStyle;
        // The pairs that differ by style must not agree by chance.
        if (bBlue) EXPECT_NE(v.m_clrLightFace, v.clrMenuLight);
    }
}

// The gripper brushes are one 4 x 4 pattern with two clear bits per cell, at
// (0,0) and (2,2): drawn in the text colour, the rest in the background colour.
TEST_F(FlatLookVS2012Model, GripperBrushesDrawTwoDotsPerCell) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrDot = RGB(200, 0, 0), clrBack = RGB(0, 0, 200);
    for (CBrush* pBrush : {&pLook->brGripperHorz, &pLook->brGripperVert}) {
        ASSERT_TRUE(pBrush->GetSafeHandle() != NULL);
        DibCanvas canvas(8, 8, kUntouched);
        canvas.cdc().SetTextColor(clrDot);
        canvas.cdc().SetBkColor(clrBack);
        canvas.cdc().FillRect(CRect(0, 0, 8, 8), pBrush);
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 8; x++) {
                const BOOL bDot = (x % 4 == 0 && y % 4 == 0) || (x % 4 == 2 && y % 4 == 2);
                EXPECT_RGB(bDot ? clrDot : clrBack, canvas.Pixel(x, y)) << "at " << x << "," << y;
            }
        }
    }
}

// The accent indices take effect after the constructor's own colour update:
// the constructed look still derives its colours from the old accent, and the
// next update uses the new one. -1 leaves the accent as it is.
TEST_F(FlatLookVS2012Model, AccentIndicesTakeEffectFromTheNextUpdate) {
    CQelPVisualManagerVS2012::m_AccentIndex = 4;
    CQelPVisualManagerVS2012::m_StatusBarAccentIndex = 2;
    {
        CQelPVisualManagerVS2012 look;
        EXPECT_RGB(RGB(216, 0, 115), CQelPVisualManagerVS2012::m_clrAccent);
        EXPECT_RGB(RGB(51, 153, 51), CQelPVisualManagerVS2012::m_clrStatusBar);
        EXPECT_RGB(RGB(0, 170, 255), look.m_clrAccentLight) << "from the old accent";
        EXPECT_RGB(RGB(0, 122, 204), BrushColor(look.m_brStatusBar)) << "from the old accent";
        look.OnUpdateSystemColors();
        EXPECT_RGB(RGB(216, 0, 115), BrushColor(look.m_brAccent));
        EXPECT_RGB(RGB(51, 153, 51), BrushColor(look.m_brStatusBar));
        EXPECT_RGB(RGB(216, 0, 115), look.m_clrFrameShadowActive);
    }
    CQelPVisualManagerVS2012::m_AccentIndex = -1;
    CQelPVisualManagerVS2012::m_StatusBarAccentIndex = -1;
    CQelPVisualManagerVS2012::m_clrAccent = RGB(10, 20, 30);
    CQelPVisualManagerVS2012::m_clrStatusBar = QelNoColor;
    {
        CQelPVisualManagerVS2012 look;
        EXPECT_RGB(RGB(10, 20, 30), CQelPVisualManagerVS2012::m_clrAccent);
        EXPECT_EQ(QelNoColor, CQelPVisualManagerVS2012::m_clrStatusBar);
        EXPECT_RGB(RGB(10, 20, 30), BrushColor(look.m_brStatusBar)) << "no status colour: the accent";
    }
}

// The status bar counts as dark with no colour of its own, with black, or
// with a colour whose lightness is below 0.7.
TEST_F(FlatLookVS2012Model, StatusBarIsDarkBelowSevenTenthsLightness) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    const struct {
        COLORREF clr;
        BOOL bDark;
    } cases[] = {
        {QelNoColor, TRUE},           // the accent
        {RGB(0, 0, 0), TRUE},         // black
        {RGB(51, 153, 51), TRUE},     // lightness 0.4
        {RGB(170, 170, 170), TRUE},   // lightness 0.667
        {RGB(200, 200, 200), FALSE},  // lightness 0.784
        {RGB(255, 255, 255), FALSE},  // white
        {RGB(255, 200, 200), FALSE},  // lightness 0.892
    };
    for (const auto& c : cases) {
        CQelPVisualManagerVS2012::m_clrStatusBar = c.clr;
        EXPECT_EQ(c.bDark, pLook->IsStatusBarDark()) << Rgb(c.clr);
    }
    // A status colour of its own fills the status bar after the next update.
    CQelPVisualManagerVS2012::m_clrStatusBar = RGB(200, 200, 200);
    pLook->OnUpdateSystemColors();
    DibCanvas canvas(10, 6, kUntouched);
    pLook->OnFillStatusBar(&canvas.cdc(), CRect(0, 0, 10, 6), TRUE);
    EXPECT_EQ(60, canvas.Count(RGB(200, 200, 200)));
}

// Frame borders: the accent text colour when active; inactive, the frame
// override when one is set, else the inactive frame colour (the menu border).
// The override also makes the frame brush.
TEST_F(FlatLookVS2012Model, FrameBorderColoursAndTheFrameOverride) {
    for (int nStyle : {0, 1, 2}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        EXPECT_RGB(pLook->m_clrAccentText, pLook->GetFrameBorderColor(TRUE)) << "style " << nStyle;
        EXPECT_RGB(pLook->clrMenuBorder, pLook->GetFrameBorderColor(FALSE)) << "style " << nStyle;

        CQelPVisualManagerVS2012::m_clrFrameOverride = RGB(200, 10, 10);
        pLook->OnUpdateSystemColors();
        EXPECT_RGB(pLook->m_clrAccentText, pLook->GetFrameBorderColor(TRUE)) << "style " << nStyle;
        EXPECT_RGB(RGB(200, 10, 10), pLook->GetFrameBorderColor(FALSE)) << "style " << nStyle;
        EXPECT_RGB(RGB(200, 10, 10), BrushColor(pLook->m_brFrame)) << "style " << nStyle;

        CQelPVisualManagerVS2012::m_clrFrameOverride = QelNoColor;
        pLook->OnUpdateSystemColors();
        EXPECT_TRUE(pLook->m_brFrame.GetSafeHandle() == NULL) << "the old frame brush is deleted";
    }
}

// The caption brush: the theme face for frames, active or not; the dialog
// background for dialog captions.
TEST_F(FlatLookVS2012Model, CaptionBrushOfFramesAndDialogs) {
    for (int nStyle : {0, 1, 2}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        for (BOOL bActive : {FALSE, TRUE}) {
            EXPECT_EQ(&g_QelGlobalData.brThemeFace, pLook->GetFrameCaptionBrush(bActive, FALSE));
            EXPECT_RGB(pLook->m_clrDlgBack, BrushColor(pLook->GetFrameCaptionBrush(bActive, TRUE)))
                << "style " << nStyle;
        }
    }
}

// The caption button glyph variant by state (0 normal, 1 pressed, 2 hot),
// caption activity and enabled state: 0 base, 2 silver, 3 white, 4 dark and
// 5 the accent-tinted variant.
TEST_F(FlatLookVS2012Model, CaptionButtonGlyphVariants) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    const struct {
        int nStyle, nState;
        BOOL bActive, bEnabled;
        int nVariant;
    } cases[] = {
        {0, 0, TRUE, TRUE, 0},   {0, 1, TRUE, TRUE, 3},  {0, 2, TRUE, TRUE, 5}, {0, 2, FALSE, FALSE, 5},
        {0, 0, FALSE, TRUE, 2},  {0, 1, TRUE, FALSE, 2}, {2, 1, TRUE, TRUE, 0}, {2, 2, TRUE, TRUE, 5},
        {2, 0, FALSE, FALSE, 2}, {1, 0, TRUE, TRUE, 3},  {1, 1, TRUE, TRUE, 3}, {1, 2, TRUE, TRUE, 3},
        {1, 2, FALSE, TRUE, 4},  {1, 0, TRUE, FALSE, 4}, {7, 1, TRUE, TRUE, 0}, {7, 0, FALSE, TRUE, 2},
        {7, 2, TRUE, TRUE, 5},
    };
    static_assert(CQelPMenuImages::ImageLtGray == 2 && CQelPMenuImages::ImageWhite == 3 &&
                      CQelPMenuImages::ImageDkGray == 4 && CQelPMenuImages::ImageBlack2 == 5,
                  "the glyph variants in their order");
    for (const auto& c : cases) {
        CQelPVisualManagerVS2012::m_Style = c.nStyle;
        EXPECT_EQ(c.nVariant, pLook->GetImageStateByStyle(c.nState, c.bActive, c.bEnabled))
            << "style " << c.nStyle << " state " << c.nState << " active " << c.bActive << " enabled " << c.bEnabled;
    }
}

// Recoloured (grey) images only when asked for, above 8 bits per pixel and
// outside the black high-contrast scheme.
TEST_F(FlatLookVS2012Model, GreyImagesOnlyWhenAskedForOnAColourDisplay) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    EXPECT_FALSE(pLook->UsesRecoloredImages());
    CQelPVisualManagerVS2012::m_bMonochromeImages = TRUE;
    EXPECT_TRUE(pLook->UsesRecoloredImages());
    {
        ScopedDisplay display(8, FALSE);
        EXPECT_FALSE(pLook->UsesRecoloredImages());
    }
    {
        ScopedDisplay display(32, TRUE);
        EXPECT_FALSE(pLook->UsesRecoloredImages());
    }
}

// The tasks pane of the look: a thin vertical margin, no horizontal margin or
// group spacing, tasks indented by 20; the group caption's height and
// horizontal offset stay those of the VS2010 look below.
TEST_F(FlatLookVS2012Model, TasksPaneMetrics) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    const CQelPVisualManagerVS2012& v = *pLook;
    // The two group caption metrics keep the values the VS2010 look gives them.
    const int kUnchanged = -1;
    const CQelPVisualManagerVS2010 below;
    const int unchanged[] = {below.m_nGroupCaptionHeight, below.m_nGroupCaptionHorzOffset};
    const struct {
        const char* name;
        int actual, expected;
    } rows[] = {
        {"vertical margin", v.m_nVertMargin, 1},
        {"horizontal margin", v.m_nHorzMargin, 0},
        {"space between groups", v.m_nGroupVertOffset, 0},
        {"group caption height", v.m_nGroupCaptionHeight, kUnchanged},
        {"group caption horizontal offset", v.m_nGroupCaptionHorzOffset, kUnchanged},
        {"group caption vertical offset", v.m_nGroupCaptionVertOffset, 0},
        {"tasks horizontal offset", v.m_nTasksHorzOffset, 20},
        {"tasks vertical offset", v.m_nTasksVertOffset, 2},
        {"task horizontal offset", v.m_nTasksIconHorzOffset, 3},
        {"task icon-to-text gap", v.m_nTasksIconVertOffset, 9},
        {"task vertical offset", v.m_nTaskVertOffset, 0},
    };
    int nUnchanged = 0;
    for (const auto& row : rows) {
        const int expected =
            row.expected == kUnchanged ? unchanged[nUnchanged++] : g_QelGlobalUtils.ScaleByDPI(row.expected);
        EXPECT_EQ(expected, row.actual) << row.name;
    }
    EXPECT_TRUE(v.bConnectMenuToParent);
    EXPECT_TRUE(v.m_bFlatRibbonBorders);
    EXPECT_FALSE(v.m_bTabFlag2003);
    EXPECT_TRUE(v.m_pNcPaintWnd == NULL);
}
