// The flat looks' ribbon rows: backstage text colours in the VS2012 line and
// the 2016 styles, the image strip the 2016 colourful style adapts, and the
// fallbacks at 8 bits per pixel and in high contrast.
#include <cstdlib>

#include "CQelPDrawManager.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "QelPWinUITilesColors.h"

using namespace flatlook;

namespace {

const COLORREF kRibbonText25 = RGB(70, 70, 70);
const COLORREF kRibbonAccent25 = RGB(43, 87, 154);

// A strip of one 8 x 8 image: white on the left half, red on the right.
void FillHalfWhiteStrip(CQelPToolBarImages& strip) {
    strip.SetImageSize(CSize(8, 8));
    HBITMAP hbmp = OpaqueBitmap(8, 8, [](int x, int) { return x < 4 ? RGB(255, 255, 255) : RGB(200, 0, 0); });
    strip.AddImage(hbmp, TRUE);
    ::DeleteObject(hbmp);
}

// A ribbon button whose states the test sets.
class FlatRibbonButton : public CQelPRibbonButton {
public:
    explicit FlatRibbonButton(UINT nID = 1) : CQelPRibbonButton(nID, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsChecked;
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

// The number of pixels of the colour inside the rectangle.
int CountFlatRibbonColor(const DibCanvas& canvas, COLORREF clr, RECT rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) n += canvas.Pixel(x, y) == clr ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST_F(Theme25Test, BackstageTextAndLargeLabels) {
    EXPECT_RGB(kRibbonText25, m_pLook->GetBackstageTextColor());
    EXPECT_RGB(kRibbonAccent25, m_pLook->GetBackstageLargeLabelTextColor());
}

// The dark-grey style writes both in near white.
TEST_F(FlatLookTest, The2016DarkGrayBackstageTexts) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    EXPECT_RGB(RGB(240, 240, 240), pLook->GetBackstageTextColor());
    EXPECT_RGB(RGB(240, 240, 240), pLook->GetBackstageLargeLabelTextColor());
    // The white style keeps the VS2012 answers.
    CQelPVisualManager2016* pWhite = SelectTheme2016(2);
    ASSERT_TRUE(pWhite != NULL);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, pWhite->GetBackstageTextColor());
    EXPECT_RGB(pWhite->m_clrAccent, pWhite->GetBackstageLargeLabelTextColor());
}

TEST_F(FlatLookTest, TheVS2012BackstageTextsAndTheirFallback) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    ASSERT_TRUE(pLook != NULL);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, pLook->GetBackstageTextColor());
    EXPECT_RGB(RGB(0, 122, 204), pLook->GetBackstageLargeLabelTextColor());
    {
        ScopedDisplay display(8, FALSE);
        pLook->OnUpdateSystemColors();
        EXPECT_RGB(RGB(0, 0, 0), pLook->GetBackstageTextColor());
        EXPECT_RGB(RGB(0, 0, 0), pLook->GetBackstageLargeLabelTextColor());
    }
    {
        ScopedDisplay display(32, TRUE);
        pLook->OnUpdateSystemColors();
        EXPECT_RGB(g_QelGlobalData.clrThemeText, pLook->GetBackstageTextColor());
        EXPECT_RGB(g_QelGlobalData.clrThemeText, pLook->GetBackstageLargeLabelTextColor());
        // The tiles' caption colour follows.
        QelPWinUITilesColors colors;
        pLook->GetWinUITilesColors(colors);
        EXPECT_RGB(g_QelGlobalData.clrThemeText, (COLORREF)colors.clrCaptionText);
    }
}

// The colourful style copies the strip into the target and recolours its
// white to the accent lightened by 0.05.
TEST_F(Theme25Test, ImageStripsTakeALightAccentForWhite) {
    CQelPToolBarImages source, target;
    FillHalfWhiteStrip(source);
    m_pLook->AdaptRibbonImageStrip(&source, &target);
    ASSERT_EQ(1, target.GetCount());
    DibCanvas canvas(8, 8, RGB(1, 2, 3));
    target.DrawEx(&canvas.cdc(), CRect(0, 0, 8, 8), 0);
    // White takes the accent lightened by 0.05, (42,90,164), within the
    // strip recolouring's rounding.
    const COLORREF clr = canvas.Pixel(1, 4);
    EXPECT_LE(abs(GetRValue(clr) - 42), 1) << std::hex << clr;
    EXPECT_LE(abs(GetGValue(clr) - 90), 1) << std::hex << clr;
    EXPECT_LE(abs(GetBValue(clr) - 164), 1) << std::hex << clr;
    EXPECT_RGB(RGB(42, 90, 164), CQelPDrawManager::LightenColor(kRibbonAccent25, 0.05));
    // The source strip is left as it was.
    DibCanvas source0(8, 8, RGB(1, 2, 3));
    source.DrawEx(&source0.cdc(), CRect(0, 0, 8, 8), 0);
    EXPECT_RGB(RGB(255, 255, 255), source0.Pixel(1, 4));
}

// Other styles, and the colourful one at 8 bits, leave the target alone.
TEST_F(FlatLookTest, ImageStripsStayOutsideTheColourfulStyle) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    CQelPToolBarImages source, target;
    FillHalfWhiteStrip(source);
    pLook->AdaptRibbonImageStrip(&source, &target);
    EXPECT_EQ(0, target.GetCount());
    pLook = SelectTheme2016(0);
    ScopedDisplay display(8, FALSE);
    pLook->OnUpdateSystemColors();
    pLook->AdaptRibbonImageStrip(&source, &target);
    EXPECT_EQ(0, target.GetCount());
}

// Theme 25's ribbon background, captions, margins, galleries and labels.
TEST_F(Theme25Test, RibbonBackgroundCaptionsAndLabels) {
    DibCanvas canvas(40, 20, RGB(1, 2, 3));
    EXPECT_RGB(RGB(255, 255, 255), m_pLook->OnFillRibbonBackground(&canvas.cdc(), NULL, CRect(0, 0, 10, 10)));
    EXPECT_RGB(kRibbonAccent25, canvas.Pixel(5, 5));
    CQelPRibbonPanel panel(_T("Font"));
    EXPECT_RGB(RGB(102, 102, 102), m_pLook->OnFillRibbonPanelCaption(&canvas.cdc(), &panel, CRect(10, 0, 20, 10)));
    EXPECT_RGB(RGB(1, 2, 3), canvas.Pixel(15, 5)) << "no fill";
    EXPECT_RGB(RGB(255, 255, 255), m_pLook->GetRibbonCaptionTextColor(NULL, TRUE));
    EXPECT_RGB(RGB(230, 230, 230), m_pLook->GetRibbonCaptionTextColor(NULL, FALSE));
    EXPECT_EQ(CSize(2, 4), m_pLook->GetRibbonButtonsGroupMargin());
    EXPECT_RGB(kRibbonText25, m_pLook->GetRibbonLabelTextColor(NULL));
    m_pLook->OnDrawRibbonPaletteBorder(&canvas.cdc(), NULL, CRect(20, 0, 30, 10));
    EXPECT_RGB(RGB(205, 205, 205), canvas.Pixel(20, 5));
    EXPECT_RGB(RGB(253, 253, 253), canvas.Pixel(25, 5));
    m_pLook->OnFillRibbonPanelMenuBarBackground(&canvas.cdc(), NULL, CRect(30, 0, 40, 10));
    EXPECT_RGB(RGB(253, 253, 253), canvas.Pixel(35, 5));
}

// Separators and panel separators: one line in (213,213,213) at the centre.
TEST_F(Theme25Test, RibbonSeparatorLines) {
    DibCanvas canvas(20, 20, RGB(1, 2, 3));
    m_pLook->OnDrawRibbonSeparator(&canvas.cdc(), NULL, CRect(0, 0, 10, 20), FALSE);
    m_pLook->OnDrawRibbonPanelSeparator(&canvas.cdc(), NULL, CRect(10, 0, 20, 20), FALSE, FALSE);
    EXPECT_RGB(RGB(213, 213, 213), canvas.Pixel(5, 10));
    EXPECT_RGB(RGB(213, 213, 213), canvas.Pixel(15, 10));
    EXPECT_EQ(2 * 20 - 1, CountFlatRibbonColor(canvas, RGB(213, 213, 213), RECT{0, 0, 20, 20})) << "one pixel wide";
}

// The placeholder image: a disc ringed twice.
TEST_F(Theme25Test, PlaceholderDisc) {
    DibCanvas canvas(20, 20, RGB(1, 2, 3));
    m_pLook->OnDrawDropDownArrow(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE);
    EXPECT_RGB(RGB(207, 223, 219), canvas.Pixel(10, 10));
    EXPECT_GT(CountFlatRibbonColor(canvas, RGB(126, 172, 157), RECT{0, 0, 20, 20}), 0);
    EXPECT_GT(CountFlatRibbonColor(canvas, RGB(244, 248, 246), RECT{0, 0, 20, 20}), 0);
}

// The ribbon status bar: the status-bar colour under a shadow line; standing
// in the frame's bottom border it gets a line of the border colour one pixel
// above its bottom edge.
TEST_F(Theme25Test, RibbonStatusBarLines) {
    LOGBRUSH lb = {};
    ASSERT_NE(0, m_pLook->m_brStatusBar.GetLogBrush(&lb));
    const COLORREF clrFill = lb.lbColor;
    const COLORREF clrBorder = m_pLook->GetFrameBorderColor(FALSE);  // a bar without a window: inactive
    ASSERT_NE(clrFill, g_QelGlobalData.clrThemeShadow);
    ASSERT_NE(clrFill, clrBorder);
    CQelPRibbonStatusBar statusBar;
    for (BOOL bBottomFrame : {FALSE, TRUE}) {
        statusBar.SetBottomFrame(bBottomFrame);
        DibCanvas canvas(40, 20, RGB(1, 2, 3));
        m_pLook->OnFillBarBackground(&canvas.cdc(), &statusBar, CRect(0, 0, 40, 20), CRect(0, 0, 40, 20), FALSE);
        EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(20, 0)) << bBottomFrame;
        EXPECT_RGB(clrFill, canvas.Pixel(20, 1)) << bBottomFrame;
        EXPECT_RGB(clrFill, canvas.Pixel(20, 18)) << bBottomFrame;
        EXPECT_RGB(bBottomFrame ? clrBorder : clrFill, canvas.Pixel(20, 19)) << bBottomFrame;
        EXPECT_RGB(bBottomFrame ? clrBorder : clrFill, canvas.Pixel(0, 19)) << bBottomFrame;
    }
}

// Status-bar check boxes and buttons without a status colour: grey shades by
// state, the theme text; a disabled button answers as an enabled one.
TEST_F(Theme25Test, StatusBarElementsInGreyShades) {
    FlatRibbonButton button;
    button.SetRect(CRect(0, 0, 10, 10));
    struct Case {
        BOOL bHighlighted, bPressed, bChecked;
        COLORREF clrFill;
    } cases[] = {
        {TRUE, TRUE, FALSE, RGB(171, 171, 171)},
        {TRUE, FALSE, FALSE, RGB(205, 205, 205)},
        {FALSE, FALSE, TRUE, RGB(205, 205, 205)},
        {FALSE, FALSE, FALSE, RGB(1, 2, 3)},
    };
    for (const Case& c : cases) {
        button.m_bIsHighlighted = c.bHighlighted;
        button.m_bIsPressed = c.bPressed;
        button.m_bIsChecked = c.bChecked;
        DibCanvas frame(10, 10, RGB(1, 2, 3)), fill(10, 10, RGB(1, 2, 3));
        EXPECT_RGB(kRibbonText25,
                   m_pLook->OnDrawRibbonCheckBoxFrame(&frame.cdc(), &button, CRect(0, 0, 10, 10), FALSE));
        EXPECT_RGB(kRibbonText25, m_pLook->OnFillRibbonStatusBarButton(&fill.cdc(), &button));
        EXPECT_RGB(c.clrFill, frame.Pixel(5, 5)) << c.bHighlighted << c.bPressed << c.bChecked;
        EXPECT_RGB(c.clrFill, fill.Pixel(5, 5)) << c.bHighlighted << c.bPressed << c.bChecked;
    }
    button.m_bIsDisabled = TRUE;
    DibCanvas canvas(10, 10);
    EXPECT_RGB(kRibbonText25, m_pLook->OnFillRibbonStatusBarButton(&canvas.cdc(), &button));
}

// At 8 bits the rows fall back: the base background, the base margins but
// the buttons-group margin that holds in every case.
TEST_F(Theme25Test, LowColourFallsBack) {
    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    DibCanvas canvas(10, 10, RGB(1, 2, 3));
    EXPECT_RGB(g_QelGlobalData.clrThemeText, m_pLook->OnFillRibbonBackground(&canvas.cdc(), NULL, CRect(0, 0, 10, 10)));
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, canvas.Pixel(5, 5));
    EXPECT_EQ(CSize(2, 4), m_pLook->GetRibbonButtonsGroupMargin());
    EXPECT_FALSE(m_pLook->UseIconImageInQAT());
    EXPECT_FALSE(m_pLook->UseIconImageOnTabRow());
    EXPECT_FALSE(m_pLook->HasTallBackstageItems());
    EXPECT_RGB(RGB(0, 0, 0), m_pLook->GetBackstageTextColor());
}

TEST_F(FlatLookTest, The2016DarkGrayCheckBoxTexts) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    EXPECT_RGB(g_QelGlobalData.clrThemeLight, pLook->GetRibbonCheckBoxTextColor(TRUE));
    EXPECT_RGB(RGB(153, 153, 153), pLook->GetRibbonCheckBoxTextColor(TRUE));
    EXPECT_RGB(g_QelGlobalData.clrBtnHilite, pLook->GetRibbonCheckBoxTextColor(FALSE));
    EXPECT_TRUE(pLook->UseIconImageInQAT());
}

// Key tips: a dark grey box with the key upper-cased in white; in a dark
// look a yellow box with black text.
TEST_F(FlatLookTest, The2013KeyTips) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2013));
    ASSERT_TRUE(pLook != NULL);
    DibCanvas lower(30, 20), upper(30, 20);
    pLook->OnDrawRibbonKeyTip(&lower.cdc(), NULL, CRect(0, 0, 30, 20), _T("h"));
    pLook->OnDrawRibbonKeyTip(&upper.cdc(), NULL, CRect(0, 0, 30, 20), _T("H"));
    EXPECT_RGB(RGB(82, 82, 82), lower.Pixel(1, 1));
    EXPECT_GT(CountFlatRibbonColor(lower, RGB(255, 255, 255), RECT{0, 0, 30, 20}), 0) << "white text";
    int nDiffer = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) nDiffer += lower.Pixel(x, y) != upper.Pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(0, nDiffer) << "the key is upper-cased";

    CQelPVisualManager2016* pDark = SelectTheme2016(1);
    ASSERT_TRUE(pDark != NULL);
    DibCanvas dark(30, 20);
    pDark->OnDrawRibbonKeyTip(&dark.cdc(), NULL, CRect(0, 0, 30, 20), _T("h"));
    EXPECT_RGB(RGB(255, 215, 51), dark.Pixel(1, 1));
    EXPECT_GT(CountFlatRibbonColor(dark, RGB(0, 0, 0), RECT{0, 0, 30, 20}), 0) << "black text";
}

// VS2012 defaults: status-bar buttons without a status colour in accent
// shades, white text.
TEST_F(FlatLookTest, TheVS2012StatusBarButtonsInAccentShades) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonStatusBar statusBar;
    FlatRibbonButton button;
    button.SetParentRibbonBar(&statusBar);
    button.SetRect(CRect(0, 0, 10, 10));
    button.m_bIsHighlighted = TRUE;
    DibCanvas hot(10, 10);
    EXPECT_RGB(RGB(255, 255, 255), pLook->OnFillRibbonStatusBarButton(&hot.cdc(), &button));
    EXPECT_RGB(pLook->m_clrAccentHilite, hot.Pixel(5, 5));
    button.m_bIsPressed = TRUE;
    DibCanvas pressed(10, 10);
    EXPECT_RGB(RGB(255, 255, 255), pLook->OnFillRibbonStatusBarButton(&pressed.cdc(), &button));
    EXPECT_RGB(pLook->m_clrAccentText, pressed.Pixel(5, 5));
    // The check box frame of the status bar takes the same shades.
    DibCanvas box(10, 10);
    EXPECT_RGB(RGB(255, 255, 255), pLook->OnDrawRibbonCheckBoxFrame(&box.cdc(), &button, CRect(0, 0, 10, 10), FALSE));
    EXPECT_RGB(pLook->m_clrAccentText, box.Pixel(5, 5));
    // The ribbon background: the accent, white text.
    DibCanvas back(10, 10);
    EXPECT_RGB(RGB(255, 255, 255), pLook->OnFillRibbonBackground(&back.cdc(), NULL, CRect(0, 0, 10, 10)));
    EXPECT_RGB(RGB(0, 122, 204), back.Pixel(5, 5));
}

namespace {

// A panel whose highlight the test sets.
class LitRibbonPanel : public CQelPRibbonPanel {
public:
    LitRibbonPanel() : CQelPRibbonPanel(_T("Font")) {}
    using CQelPRibbonPanel::m_bIsHighlighted;
};

}  // namespace

// The 2003 look fills panel captions in the bar gradient's dark colour, 8 %
// lighter while the panel is highlighted, and answers the theme text.
TEST_F(FlatLookTest, The2003PanelCaptions) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    LitRibbonPanel panel;
    DibCanvas canvas(20, 10, RGB(1, 2, 3));
    EXPECT_RGB(g_QelGlobalData.clrThemeText,
               pLook->OnFillRibbonPanelCaption(&canvas.cdc(), &panel, CRect(0, 0, 10, 10)));
    EXPECT_RGB(pLook->clrBarGradientDark, canvas.Pixel(5, 5));
    panel.m_bIsHighlighted = TRUE;
    pLook->OnFillRibbonPanelCaption(&canvas.cdc(), &panel, CRect(10, 0, 20, 10));
    EXPECT_RGB(CQelPDrawManager::ScaleColorPercent(pLook->clrBarGradientDark, 108), canvas.Pixel(15, 5));
    // Zoom-button colours: at rest the button dark shadow and the face.
    COLORREF clrFrame = QelNoColor, clrFill = QelNoColor;
    pLook->GetRibbonCheckColors(NULL, FALSE, FALSE, FALSE, clrFrame, clrFill);
    EXPECT_RGB(g_QelGlobalData.clrBtnDkShadow, clrFrame);
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, clrFill);
    pLook->GetRibbonCheckColors(NULL, TRUE, TRUE, FALSE, clrFrame, clrFill);
    EXPECT_RGB(pLook->clrHighlightDnGradientLight, clrFill);
}

// A buttons group whose first element asks for a frame is outlined in the
// 2003 look; the quick access toolbar, also a group, is not.
TEST_F(FlatLookTest, The2003GroupOutlineLeavesTheQuickAccessToolbarAlone) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    ASSERT_FALSE(pLook->IsXPFallback());
    CQelPRibbonButtonsGroup group;
    CQelPRibbonQuickAccessToolbar toolbar;
    for (CQelPRibbonButtonsGroup* p : {&group, static_cast<CQelPRibbonButtonsGroup*>(&toolbar)}) {
        p->AddButton(new CQelPRibbonButton(100, _T("Rule")));
        p->GetButton(0)->SetAlwaysDrawBorder(TRUE);  // the toolbar's first is its customize button
    }
    const CRect rect(0, 0, 30, 20);
    DibCanvas outlined(30, 20, RGB(1, 2, 3)), plain(30, 20, RGB(1, 2, 3));
    pLook->OnDrawRibbonButtonsGroup(&outlined.cdc(), &group, rect);
    pLook->OnDrawRibbonButtonsGroup(&plain.cdc(), &toolbar, rect);
    EXPECT_RGB(pLook->clrToolBarGradientDark, outlined.Pixel(15, 1)) << "the group's outline";
    EXPECT_EQ(0, plain.CountOther(RGB(1, 2, 3))) << "the toolbar untouched";
}
