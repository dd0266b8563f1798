// The 2003 look's controls with its colour source pinned to no Windows visual
// style: header controls, combo boxes, item borders and the control border;
// and the check boxes and radio buttons that reach the flat looks' themed
// slots through it (the console's theme 25).
#include <string>

#include "CQelPDrawManager.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager2003.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

std::string Rgb(COLORREF c) {
    return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

#define EXPECT_RGB(expected, actual) EXPECT_EQ(Rgb(expected), Rgb(actual))

const COLORREF kUntouched = RGB(1, 2, 3);

// No visual style at all: every theme class is closed.
class NoVisualStyle : public QelThemeColorSource {
public:
    int nAsked = 0;
    int GetColorScheme() override { return -1; }
    BOOL IsThemeOpen(ThemeClass) override {
        nAsked++;
        return FALSE;
    }
    BOOL GetThemeColor(ThemeClass, int, int, int, COLORREF&) override { return FALSE; }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }
};

}  // namespace

class FlatLook2003Controls : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        CQelPVisualManager2003::m_pThemeColorSource = &m_source;
        m_pLook = static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
        ASSERT_TRUE(m_pLook != NULL);
        DibCanvas canvas(16, 16);
        CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
    }
    void TearDown() override {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
        FlatLookTest::TearDown();
    }

    NoVisualStyle m_source;
    CQelPVisualManager2003* m_pLook = NULL;
};

TEST_F(FlatLook2003Controls, TheSourcePinsTheSchemeToNone) {
    EXPECT_EQ(-1, m_pLook->nWindowsColorScheme);
    EXPECT_FALSE(m_pLook->bThemedColorScheme);
}

// With the header theme closed: hot and pressed items take the highlight
// fills framed in the item border colour, idle ones the bar colour framed
// in the shadow colour.
TEST_F(FlatLook2003Controls, HeaderItemsWithoutAVisualStyle) {
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        BOOL bPressed, bHighlighted;
        COLORREF clrFill, clrFrame;
        const char* pszName;
    };
    const Case cases[] = {
        {FALSE, FALSE, BrushColor(m_pLook->brBarBkgnd), gd.clrThemeShadow, "idle"},
        {FALSE, TRUE, m_pLook->clrHighlight, m_pLook->clrMenuItemBorder, "hot"},
        {TRUE, TRUE, m_pLook->clrHighlightPressed, m_pLook->clrMenuItemBorder, "pressed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const int nAskedBefore = m_source.nAsked;
        DibCanvas canvas(40, 20, kUntouched);
        CRect rect(0, 0, 40, 20);
        m_pLook->OnDrawHeaderCtrlBorder(NULL, &canvas.cdc(), rect, c.bPressed, c.bHighlighted);
        EXPECT_GT(m_source.nAsked, nAskedBefore) << "the header theme is asked through the source";
        EXPECT_RGB(c.clrFill, canvas.Pixel(20, 10));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(39, 19));
    }

    // A header that does not draw through the look keeps the body below.
    CQelPHeaderCtrl header;
    header.m_bVisualManagerStyle = FALSE;
    DibCanvas flat(40, 20, kUntouched), below(40, 20, kUntouched);
    CRect rect(0, 0, 40, 20);
    m_pLook->OnDrawHeaderCtrlBorder(&header, &flat.cdc(), rect, FALSE, FALSE);
    m_pLook->CQelPVisualManagerXP::OnDrawHeaderCtrlBorder(&header, &below.cdc(), rect, FALSE, FALSE);
    EXPECT_TRUE(flat.SameColors(below));

    // The sort arrow is the body below without a header theme.
    DibCanvas arrow(20, 20, kUntouched), arrowBelow(20, 20, kUntouched);
    m_pLook->OnDrawHeaderCtrlSortArrow(NULL, &arrow.cdc(), CRect(0, 0, 20, 20), TRUE);
    m_pLook->CQelPVisualManagerXP::OnDrawHeaderCtrlSortArrow(NULL, &arrowBelow.cdc(), CRect(0, 0, 20, 20), TRUE);
    EXPECT_TRUE(arrow.SameColors(arrowBelow));
}

TEST_F(FlatLook2003Controls, ComboBorderItemBorderAndControlBorder) {
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas idle(20, 20, kUntouched);
    m_pLook->OnDrawComboBorder(&idle.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, NULL);
    EXPECT_TRUE(idle.SameColors(DibCanvas(20, 20, kUntouched)));
    struct Case {
        BOOL bDisabled, bHighlighted;
        COLORREF clrFrame;
    };
    const Case cases[] = {{TRUE, FALSE, gd.clrBtnShadow}, {FALSE, TRUE, m_pLook->clrMenuItemBorder}};
    for (const Case& c : cases) {
        DibCanvas canvas(20, 20, kUntouched);
        m_pLook->OnDrawComboBorder(&canvas.cdc(), CRect(0, 0, 20, 20), c.bDisabled, FALSE, c.bHighlighted, NULL);
        EXPECT_RGB(kUntouched, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(1, 1));
    }

    QelHotPressedItem hot;
    hot.bHot = TRUE;
    DibCanvas border(10, 10, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawPressedHotBorder(&border.cdc(), CRect(0, 0, 10, 10), &hot, 0));
    EXPECT_RGB(m_pLook->clrMenuItemBorder, border.Pixel(0, 0));
    QelHotPressedItem idleItem;
    DibCanvas none(10, 10, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawPressedHotBorder(&none.cdc(), CRect(0, 0, 10, 10), &idleItem, 0));
    EXPECT_RGB(kUntouched, none.Pixel(0, 0));
    EXPECT_FALSE(m_pLook->ShiftsPressedButtonContent());

    // No combo-box border colour from a visual style: the body below.
    DibCanvas control(20, 20, kUntouched), controlBelow(20, 20, kUntouched);
    m_pLook->OnDrawControlBorder(&control.cdc(), CRect(0, 0, 20, 20), NULL, FALSE);
    m_pLook->CQelPVisualManagerXP::OnDrawControlBorder(&controlBelow.cdc(), CRect(0, 0, 20, 20), NULL, FALSE);
    EXPECT_TRUE(control.SameColors(controlBelow));
}

// Theme 25: a check box and a radio button asked through slots 196 and 197
// are drawn by the flat looks' slots 9 and 10.
TEST_F(FlatLook2003Controls, CheckBoxesOfTheme25GoThroughTheThemedSlots) {
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);
    struct Case {
        int nCheck;
        BOOL bHighlighted, bPressed, bEnabled;
    };
    const Case cases[] = {
        {0, FALSE, FALSE, TRUE}, {1, TRUE, FALSE, TRUE}, {2, FALSE, TRUE, TRUE}, {1, FALSE, FALSE, FALSE}};
    for (const Case& c : cases) {
        DibCanvas viaSlot(16, 16, kUntouched), themed(16, 16, kUntouched);
        pLook->OnDrawCheckBoxEx(&viaSlot.cdc(), CRect(0, 0, 16, 16), c.nCheck, c.bHighlighted, c.bPressed, c.bEnabled);
        EXPECT_TRUE(pLook->DrawThemedCheckBox(&themed.cdc(), CRect(0, 0, 16, 16), c.bHighlighted, c.nCheck, c.bEnabled,
                                              c.bPressed));
        EXPECT_TRUE(viaSlot.SameColors(themed));
        if (c.nCheck == 0) {
            EXPECT_RGB(RGB(171, 171, 171), viaSlot.Pixel(1, 8)) << "the flat frame, not a 3-D box";
        }

        DibCanvas radio(16, 16, kUntouched), radioThemed(16, 16, kUntouched);
        pLook->OnDrawRadioButton(&radio.cdc(), CRect(0, 0, 16, 16), c.nCheck == 1, c.bHighlighted, c.bPressed,
                                 c.bEnabled);
        EXPECT_TRUE(pLook->DrawThemedRadioButton(&radioThemed.cdc(), CRect(0, 0, 16, 16), c.bHighlighted, c.nCheck == 1,
                                                 c.bEnabled, c.bPressed));
        EXPECT_TRUE(radio.SameColors(radioThemed));
    }
}

namespace {

// A themed Windows scheme (blue) with every class open.
class BlueScheme : public NoVisualStyle {
public:
    int GetColorScheme() override { return 1; }
    BOOL IsThemeOpen(ThemeClass) override { return TRUE; }
    BOOL GetThemeColor(ThemeClass, int nPart, int nState, int, COLORREF& clr) override {
        clr = RGB(60 + nPart * 10, 90 + nState * 10, 200);
        return TRUE;
    }
};

}  // namespace

// Highlighted areas without a toolbar button: a gradient of the scheme's
// highlight colours under a themed scheme, the brush itself without one.
TEST_F(FlatLook2003Controls, HighlightedAreaGradientsOfAThemedScheme) {
    DibCanvas plain(20, 20, kUntouched);
    m_pLook->OnFillHighlightedArea(&plain.cdc(), CRect(0, 0, 20, 20), &m_pLook->brHighlight, NULL);
    EXPECT_RGB(BrushColor(m_pLook->brHighlight), plain.Pixel(0, 0));
    EXPECT_RGB(BrushColor(m_pLook->brHighlight), plain.Pixel(19, 19));

    CQelPVisualManager::DestroyInstance();
    BlueScheme blue;
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook->bThemedColorScheme);
    struct Case {
        CBrush* pBrush;
        COLORREF clrStart, clrFinish;
    };
    const Case cases[] = {
        {&pLook->brHighlight, pLook->clrHighlightGradientDark, pLook->clrHighlightGradientLight},
        {&pLook->brHighlightPressed, pLook->clrHighlightDnGradientDark, pLook->clrHighlightDnGradientLight},
        {&pLook->brHighlightChecked, pLook->clrHighlightCheckedGradientLight, pLook->clrHighlightCheckedGradientDark},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(20, 20, kUntouched), expected(20, 20, kUntouched);
        pLook->OnFillHighlightedArea(&canvas.cdc(), CRect(0, 0, 20, 20), c.pBrush, NULL);
        CQelPDrawManager dm(expected.cdc());
        dm.FillGradient(CRect(0, 0, 20, 20), c.clrStart, c.clrFinish, TRUE);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager2003::m_pThemeColorSource = &m_source;
}
