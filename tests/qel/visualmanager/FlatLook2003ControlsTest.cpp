// The 2003 look's controls with its colour source pinned to no Windows visual
// style: header controls, combo boxes, item borders and the control border,
// status-bar panes, progress and size box through made-up themes, the show-all
// menu item; the check boxes and radio buttons that reach the flat looks'
// themed slots through it (the console's theme 25); and the highlighted area
// without a toolbar button, which every later look leaves to it.
#include <string>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2013.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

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

// The size-box calls the scroll-bar theme receives: part and state.
std::vector<std::pair<int, int>> g_sizeBoxCalls;

HRESULT WINAPI SpySizeBox(HTHEME, HDC, int nPart, int nState, const RECT*, const RECT*) {
    g_sizeBoxCalls.push_back({nPart, nState});
    return S_OK;
}

// The theme parts drawn through the made-up handles of SpyThemesLook.
struct ThemeCall {
    HTHEME hTheme;
    int nPart, nState;
    CRect rect;
};
std::vector<ThemeCall> g_themeCalls;

HRESULT WINAPI SpyThemePart(HTHEME hTheme, HDC, int nPart, int nState, const RECT* pRect, const RECT*) {
    g_themeCalls.push_back({hTheme, nPart, nState, CRect(pRect)});
    return S_OK;
}

// The 2003 look with every theme closed; a test opens the status-bar,
// combo-box, window or progress theme with a made-up handle that the spy
// draws (it records the part and paints nothing).
class SpyThemesLook : public CQelPVisualManager2003 {
public:
    SpyThemesLook() {
        CloseThemes();
        m_pfDrawThemeBackground = SpyThemePart;
        g_themeCalls.clear();
    }
    ~SpyThemesLook() override {
        m_hThemeStatusBar = m_hThemeComboBox = m_hThemeWindow = m_hThemeProgress = m_hThemeButton = NULL;
    }
    HTHEME OpenStatus(BOOL bOpen = TRUE) { return m_hThemeStatusBar = bOpen ? (HTHEME)(UINT_PTR)0x7301 : NULL; }
    HTHEME OpenComboBox() { return m_hThemeComboBox = (HTHEME)(UINT_PTR)0x7302; }
    HTHEME OpenWindow() { return m_hThemeWindow = (HTHEME)(UINT_PTR)0x7303; }
    HTHEME OpenProgress() { return m_hThemeProgress = (HTHEME)(UINT_PTR)0x7304; }
    HTHEME OpenButton() { return m_hThemeButton = (HTHEME)(UINT_PTR)0x7305; }
};

// The 2003 look with every theme closed; a test may open the scroll-bar theme
// with a made-up handle drawn by the spy.
class SizeBoxLook : public CQelPVisualManager2003 {
public:
    SizeBoxLook() { CloseThemes(); }
    ~SizeBoxLook() override { m_hThemeScrollBar = NULL; }
    void SpyScrollBarTheme() {
        m_hThemeScrollBar = (HTHEME)(UINT_PTR)0x7201;
        m_pfDrawThemeBackground = SpySizeBox;
    }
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

// With the header theme closed: hot items take the highlight fills (the
// pressed one when pressed) framed in the item border colour, every other
// item the bar colour framed in the shadow colour.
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
        {TRUE, FALSE, BrushColor(m_pLook->brBarBkgnd), gd.clrThemeShadow, "pressed, the mouse gone"},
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

// The status-bar size box is the scroll-bar theme's size box, mirrored under a
// right-to-left layout; without that theme it is the plain look's grip.
TEST_F(FlatLook2003Controls, SizeBoxComesFromTheScrollBarTheme) {
    SizeBoxLook look;
    DibCanvas closed(16, 16, kUntouched), plain(16, 16, kUntouched);
    look.OnDrawStatusBarSizeBox(&closed.cdc(), NULL, CRect(0, 0, 16, 16));
    look.CQelPVisualManager::OnDrawStatusBarSizeBox(&plain.cdc(), NULL, CRect(0, 0, 16, 16));
    EXPECT_TRUE(closed.SameColors(plain));
    EXPECT_FALSE(closed.SameColors(DibCanvas(16, 16, kUntouched))) << "the plain grip draws something";

    look.SpyScrollBarTheme();
    const BOOL bSavedRTL = g_QelGlobalData.bIsRTL;
    for (BOOL bRTL : {FALSE, TRUE}) {
        g_sizeBoxCalls.clear();
        g_QelGlobalData.bIsRTL = bRTL;
        DibCanvas themed(16, 16, kUntouched);
        look.OnDrawStatusBarSizeBox(&themed.cdc(), NULL, CRect(0, 0, 16, 16));
        ASSERT_EQ(1u, g_sizeBoxCalls.size());
        EXPECT_EQ(10, g_sizeBoxCalls[0].first);
        EXPECT_EQ(bRTL ? 2 : 1, g_sizeBoxCalls[0].second);
        EXPECT_RGB(kUntouched, themed.Pixel(12, 12)) << "the theme alone draws";
    }
    g_QelGlobalData.bIsRTL = bSavedRTL;
}

// A hot item takes the hot fill, a pressed one the checked fill, an idle one
// (checked or not) nothing; every call answers TRUE.
TEST_F(FlatLook2003Controls, CheckedItemFillsFollowHotAndPressed) {
    struct Case {
        BOOL bHot, bPressed, bChecked;
        CBrush* pBrush;
    };
    const Case cases[] = {
        {TRUE, FALSE, FALSE, &m_pLook->brHighlight},
        {FALSE, TRUE, FALSE, &m_pLook->brHighlightChecked},
        {TRUE, TRUE, TRUE, &m_pLook->brHighlightChecked},
        {FALSE, FALSE, TRUE, NULL},
        {FALSE, FALSE, FALSE, NULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bHot * 100 + c.bPressed * 10 + c.bChecked);
        QelHotPressedItem item;
        item.bHot = c.bHot;
        item.bPressed = c.bPressed;
        item.bChecked = c.bChecked;
        DibCanvas canvas(20, 20, kUntouched);
        EXPECT_TRUE(m_pLook->OnFillCheckedItem(&canvas.cdc(), CRect(2, 2, 18, 18), &item));
        const COLORREF clr = c.pBrush != NULL ? BrushColor(c.pBrush) : kUntouched;
        EXPECT_RGB(clr, canvas.Pixel(2, 2));
        EXPECT_RGB(clr, canvas.Pixel(17, 17));
        EXPECT_RGB(kUntouched, canvas.Pixel(1, 1));
    }
    EXPECT_NE(Rgb(BrushColor(m_pLook->brHighlight)), Rgb(BrushColor(m_pLook->brHighlightChecked)));
    EXPECT_TRUE(m_pLook->OnFillCheckedItem(NULL, CRect(0, 0, 4, 4), NULL));
}

// The combo drop button: hot or dropped, a flat combo's button is framed
// whole and any other's has a line on its left edge; idle, only a combo that
// is not flat gets the window-coloured frame.
TEST_F(FlatLook2003Controls, FlatComboDropButtons) {
    CQelPToolbarComboBoxButton flat;
    flat.m_bFlat = TRUE;
    CQelPToolbarComboBoxButton raised;
    EXPECT_FALSE(raised.m_bFlat);
    struct Case {
        CQelPToolbarComboBoxButton* pButton;
        BOOL bHot;
        COLORREF clrLeft, clrRight;  // middle of the left and right edges
    };
    const COLORREF clrBorder = m_pLook->clrMenuItemBorder;
    const COLORREF clrWindow = g_QelGlobalData.clrWindow;
    const Case cases[] = {
        {&flat, TRUE, clrBorder, clrBorder},
        {&raised, TRUE, clrBorder, BrushColor(m_pLook->brHighlight)},
        {NULL, TRUE, clrBorder, BrushColor(m_pLook->brHighlight)},
        {&raised, FALSE, clrWindow, clrWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pButton == &flat) + std::to_string(c.bHot));
        DibCanvas canvas(18, 20, kUntouched);
        m_pLook->OnDrawComboDropButton(&canvas.cdc(), CRect(0, 0, 18, 20), FALSE, FALSE, c.bHot, c.pButton);
        EXPECT_RGB(c.clrLeft, canvas.Pixel(0, 3));
        EXPECT_RGB(c.clrRight, canvas.Pixel(17, 3));
    }
    DibCanvas idleFlat(18, 20, kUntouched);
    m_pLook->OnDrawComboDropButton(&idleFlat.cdc(), CRect(0, 0, 18, 20), FALSE, FALSE, FALSE, &flat);
    EXPECT_NE(Rgb(clrWindow), Rgb(idleFlat.Pixel(0, 3))) << "an idle flat button has no frame";
    EXPECT_NE(Rgb(kUntouched), Rgb(idleFlat.Pixel(0, 3)));
}

// With a visual style the control border is the combo-box style's border
// colour with a window-coloured frame inside it.
TEST_F(FlatLook2003Controls, ControlBorderFromTheComboBoxStyle) {
    CQelPVisualManager::DestroyInstance();
    BlueScheme blue;
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrStyle = RGB(110, 90, 200);  // the source's colour of part 5, state 0
    DibCanvas canvas(20, 20, kUntouched);
    pLook->OnDrawControlBorder(&canvas.cdc(), CRect(0, 0, 20, 20), NULL, FALSE);
    EXPECT_RGB(clrStyle, canvas.Pixel(0, 0));
    EXPECT_RGB(clrStyle, canvas.Pixel(19, 19));
    EXPECT_RGB(g_QelGlobalData.clrWindow, canvas.Pixel(1, 1));
    EXPECT_RGB(kUntouched, canvas.Pixel(2, 2));
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager2003::m_pThemeColorSource = &m_source;
}

// Status-bar panes: with the status look and the status-bar theme, the
// theme's pane part alone; with the look off or the theme closed, the XP
// frame first (and the pane part over it while the theme is open). A pane
// without borders gets no pane part and no frame.
TEST_F(FlatLook2003Controls, StatusBarPanesThroughTheStatusTheme) {
    const BOOL bSavedLook = CQelPVisualManager2003::bStatusBarLook;
    SpyThemesLook look;
    const CRect rect(0, 0, 30, 14);
    DibCanvas xp(30, 14, kUntouched);
    look.CQelPVisualManagerXP::OnDrawStatusBarPaneBorder(&xp.cdc(), NULL, rect, 0, 0);
    const DibCanvas blank(30, 14, kUntouched);
    ASSERT_FALSE(xp.SameColors(blank));

    struct Case {
        BOOL bLook, bTheme;
        UINT nStyle;
        BOOL bXPFrame;
        size_t nThemeCalls;
        const char* pszName;
    };
    const Case cases[] = {
        {TRUE, TRUE, 0, FALSE, 1, "look on, theme open"},
        {FALSE, TRUE, 0, TRUE, 1, "look off, theme open"},
        {TRUE, FALSE, 0, TRUE, 0, "look on, theme closed"},
        {TRUE, TRUE, QelPaneNoBorders, FALSE, 0, "no borders, theme open"},
        {FALSE, FALSE, QelPaneNoBorders, FALSE, 0, "no borders, theme closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQelPVisualManager2003::bStatusBarLook = c.bLook;
        const HTHEME hStatus = look.OpenStatus(c.bTheme);
        g_themeCalls.clear();
        DibCanvas canvas(30, 14, kUntouched);
        look.OnDrawStatusBarPaneBorder(&canvas.cdc(), NULL, rect, 0, c.nStyle);
        EXPECT_TRUE(canvas.SameColors(c.bXPFrame ? xp : blank));
        ASSERT_EQ(c.nThemeCalls, g_themeCalls.size());
        if (c.nThemeCalls == 1) {
            EXPECT_EQ(hStatus, g_themeCalls[0].hTheme);
            EXPECT_EQ(1, g_themeCalls[0].nPart);  // SP_PANE
            EXPECT_EQ(0, g_themeCalls[0].nState);
            EXPECT_EQ(rect, g_themeCalls[0].rect);
        }
    }
    CQelPVisualManager2003::bStatusBarLook = bSavedLook;
}

// The status-bar progress is the progress theme's when it is open, else the
// plain look's bar; the themed combo parts are the theme access slots 6 and 7.
TEST_F(FlatLook2003Controls, StatusBarProgressAndThemedComboParts) {
    SpyThemesLook look;
    const CRect rect(0, 0, 40, 12);
    DibCanvas closed(40, 12, kUntouched), plain(40, 12, kUntouched);
    look.OnDrawStatusBarProgress(&closed.cdc(), NULL, rect, 10, 5, RGB(0, 0, 255), QelNoColor, QelNoColor, FALSE);
    look.CQelPVisualManager::OnDrawStatusBarProgress(&plain.cdc(), NULL, rect, 10, 5, RGB(0, 0, 255), QelNoColor,
                                                     QelNoColor, FALSE);
    EXPECT_TRUE(closed.SameColors(plain));
    EXPECT_RGB(RGB(0, 0, 255), closed.Pixel(5, 6));
    EXPECT_TRUE(g_themeCalls.empty());

    const HTHEME hProgress = look.OpenProgress();
    DibCanvas themed(40, 12, kUntouched);
    look.OnDrawStatusBarProgress(&themed.cdc(), NULL, rect, 10, 5, RGB(0, 0, 255), QelNoColor, QelNoColor, FALSE);
    EXPECT_RGB(kUntouched, themed.Pixel(5, 6)) << "the theme alone draws";
    ASSERT_FALSE(g_themeCalls.empty());
    EXPECT_EQ(hProgress, g_themeCalls[0].hTheme);

    // Slots 224 and 225 answer and draw as slots 6 and 7.
    EXPECT_FALSE(look.OnDrawThemedComboDropButton(&themed.cdc(), rect, FALSE, TRUE, FALSE));
    EXPECT_FALSE(look.OnDrawThemedComboBorder(&themed.cdc(), rect, FALSE, TRUE, FALSE));
    look.OpenComboBox();
    look.OpenWindow();
    for (BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed ? "pressed" : "idle");
        g_themeCalls.clear();
        DibCanvas via(40, 12, kUntouched), direct(40, 12, kUntouched);
        EXPECT_TRUE(look.OnDrawThemedComboDropButton(&via.cdc(), rect, FALSE, bPressed, FALSE));
        EXPECT_TRUE(look.DrawThemedComboDropButton(&direct.cdc(), rect, FALSE, bPressed, FALSE));
        ASSERT_EQ(2u, g_themeCalls.size());
        EXPECT_EQ(g_themeCalls[1].nPart, g_themeCalls[0].nPart);
        EXPECT_EQ(g_themeCalls[1].nState, g_themeCalls[0].nState);
        EXPECT_TRUE(look.OnDrawThemedComboBorder(&via.cdc(), rect, FALSE, bPressed, FALSE));
        EXPECT_TRUE(look.DrawThemedComboBorder(&direct.cdc(), rect, FALSE, bPressed, FALSE));
        EXPECT_TRUE(via.SameColors(direct));
    }
}

// The show-all menu item: a ring in the menu colour framed in the toolbar's
// dark gradient colour, centred, with the base glyph over it; at 8 bits per
// pixel the base glyph alone.
TEST_F(FlatLook2003Controls, ShowAllMenuItemsRing) {
    const CRect rect(0, 0, 40, 16);
    DibCanvas ring(40, 16, kUntouched), glyph(40, 16, kUntouched);
    m_pLook->OnDrawShowAllMenuItems(&ring.cdc(), rect, 0);
    m_pLook->CQelPVisualManager::OnDrawShowAllMenuItems(&glyph.cdc(), rect, 0);
    // The circle fills the square (13, 1)-(27, 15): a 16-pixel square centred
    // across the item, one pixel in; its outline is smoothed.
    const COLORREF clrOutline = m_pLook->clrToolBarGradientDark;
    EXPECT_TRUE(NearColor(clrOutline, ring.Pixel(20, 1), 4)) << Rgb(ring.Pixel(20, 1));
    EXPECT_TRUE(NearColor(clrOutline, ring.Pixel(13, 8), 4)) << Rgb(ring.Pixel(13, 8));
    int nGlyph = 0, nInside = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 40; x++) {
            const double dx = x - 19.5, dy = y - 7.5;
            if (glyph.Pixel(x, y) != kUntouched) {
                // Where the glyph drew, it drew the same.
                nGlyph++;
                EXPECT_RGB(glyph.Pixel(x, y), ring.Pixel(x, y));
            } else if (x < 13 || x >= 27 || y < 1 || y >= 15) {
                EXPECT_RGB(kUntouched, ring.Pixel(x, y)) << x << "," << y;
            } else if (dx * dx + dy * dy < 5 * 5) {
                nInside++;
                EXPECT_TRUE(NearColor(m_pLook->clrMenuLight, ring.Pixel(x, y), 4)) << x << "," << y;
            }
        }
    EXPECT_GT(nGlyph, 0);
    EXPECT_GT(nInside, 0);

    CQelPVisualManager::DestroyInstance();
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2003* pLow = static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    DibCanvas low(40, 16, kUntouched), base(40, 16, kUntouched);
    pLow->OnDrawShowAllMenuItems(&low.cdc(), rect, 0);
    pLow->CQelPVisualManager::OnDrawShowAllMenuItems(&base.cdc(), rect, 0);
    EXPECT_TRUE(low.SameColors(base));
    CQelPVisualManager::DestroyInstance();
}

// A highlighted area without a toolbar button is the 2003 drawing in every
// later look: none of them has a rule of its own for such a call.
TEST_F(FlatLook2003Controls, HighlightedAreaWithoutAButtonIsThe2003OneInEveryLaterLook) {
    CQelPVisualManager::DestroyInstance();
    BlueScheme blue;
    CQelPVisualManager2003::m_pThemeColorSource = &blue;
    struct Case {
        CRuntimeClass* pClass;
        int nStyle2016;  // -1: installed without a style
    };
    const Case cases[] = {{RUNTIME_CLASS(CQelPVisualManager2003), -1},   {RUNTIME_CLASS(CQelPVisualManagerVS2005), -1},
                          {RUNTIME_CLASS(CQelPVisualManagerVS2008), -1}, {RUNTIME_CLASS(CQelPVisualManagerVS2010), -1},
                          {RUNTIME_CLASS(CQelPVisualManagerVS2012), -1}, {RUNTIME_CLASS(CQelPVisualManagerVS2013), -1},
                          {RUNTIME_CLASS(CQelPVisualManager2013), -1},   {RUNTIME_CLASS(CQelPVisualManager2016), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pClass->m_lpszClassName);
        CQelPVisualManager2003* pLook =
            static_cast<CQelPVisualManager2003*>(c.nStyle2016 >= 0 ? SelectTheme2016(c.nStyle2016) : Install(c.pClass));
        ASSERT_TRUE(pLook != NULL);
        for (CBrush* pBrush : {&pLook->brHighlight, &pLook->brHighlightPressed, &pLook->brHighlightChecked}) {
            DibCanvas canvas(20, 20, kUntouched), expected(20, 20, kUntouched);
            pLook->OnFillHighlightedArea(&canvas.cdc(), CRect(0, 0, 20, 20), pBrush, NULL);
            pLook->CQelPVisualManager2003::OnFillHighlightedArea(&expected.cdc(), CRect(0, 0, 20, 20), pBrush, NULL);
            EXPECT_TRUE(canvas.SameColors(expected));
            EXPECT_NE(Rgb(kUntouched), Rgb(canvas.Pixel(10, 10)));
        }
        CQelPVisualManager::DestroyInstance();
    }
    CQelPVisualManager2003::m_pThemeColorSource = &m_source;
}

// An edit that does not draw in the look's colours gets the visual style's
// push button over the window colour, in the state of the browse button (4
// for a disabled edit); an edit in visual-manager mode, or no edit, keeps the
// look's gradient.
TEST_F(FlatLook2003Controls, BrowseButtonOfAnEditOutsideTheLookIsThemed) {
    ScopedDisplay display(32, FALSE);
    SpyThemesLook look;
    // The handles themselves tell which styles are open.
    CQelPVisualManager2003::m_pThemeColorSource = NULL;
    const HTHEME hButton = look.OpenButton();
    PopupHost host;
    CQelPEdit edit;
    HWND hwnd = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 120, 24, host.GetSafeHwnd(), (HMENU)904,
                                  NULL, NULL);
    ASSERT_TRUE(edit.SubclassWindow(hwnd));
    const CRect rect(0, 0, 16, 12);
    DibCanvas gradient(16, 12, kUntouched);
    CQelPDrawManager(gradient.cdc())
        .FillGradient(rect, look.clrToolBarGradientDark, look.clrToolBarGradientLight, TRUE);

    struct Case {
        int nState;
        BOOL bEnabled;
        int nThemeState;
    };
    const Case cases[] = {{0, TRUE, 1}, {1, TRUE, 3}, {2, TRUE, 2}, {2, FALSE, 4}, {0, FALSE, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nState * 10 + c.bEnabled);
        edit.EnableWindow(c.bEnabled);
        g_themeCalls.clear();
        DibCanvas canvas(16, 12, kUntouched);
        COLORREF clrText = RGB(9, 9, 9);
        EXPECT_TRUE(look.OnDrawBrowseButton(&canvas.cdc(), rect, &edit, c.nState, clrText));
        ASSERT_EQ(1u, g_themeCalls.size());
        EXPECT_EQ(hButton, g_themeCalls[0].hTheme);
        EXPECT_EQ(1, g_themeCalls[0].nPart);
        EXPECT_EQ(c.nThemeState, g_themeCalls[0].nState);
        EXPECT_EQ(rect, g_themeCalls[0].rect);
        EXPECT_EQ(16 * 12, canvas.Count(g_QelGlobalData.clrWindow)) << "the window colour under the part";
        EXPECT_RGB(RGB(9, 9, 9), clrText);
    }

    edit.EnableWindow(TRUE);
    edit.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    for (CQelPEdit* pEdit : {&edit, (CQelPEdit*)NULL}) {
        g_themeCalls.clear();
        DibCanvas canvas(16, 12, kUntouched);
        COLORREF clrText = 0;
        EXPECT_TRUE(look.OnDrawBrowseButton(&canvas.cdc(), rect, pEdit, 0, clrText));
        EXPECT_TRUE(g_themeCalls.empty());
        EXPECT_TRUE(canvas.SameColors(gradient));
    }
    edit.DestroyWindow();
}

// A status bar (with the status-bar look on) and a ribbon status bar take the
// status-bar theme's background, part 0, while the theme is open; a ribbon
// status bar's separator is its part 1 over the rectangle grown by (1, 5).
// Otherwise the bars keep the look's gradient and the XP separator.
TEST_F(FlatLook2003Controls, StatusBarsTakeTheStatusThemesBackgroundAndSeparator) {
    const BOOL bSavedLook = CQelPVisualManager2003::bStatusBarLook;
    SpyThemesLook look;
    CQelPStatusBar statusBar;
    CQelPRibbonStatusBar ribbonStatusBar;
    const CRect rect(0, 0, 60, 20);
    struct Case {
        CQelPBaseControlBar* pBar;
        BOOL bLook, bTheme, bThemed;
        const char* pszName;
    };
    const Case cases[] = {
        {&statusBar, TRUE, TRUE, TRUE, "status bar, look on, theme open"},
        {&statusBar, FALSE, TRUE, FALSE, "status bar, look off"},
        {&statusBar, TRUE, FALSE, FALSE, "status bar, theme closed"},
        {&ribbonStatusBar, FALSE, TRUE, TRUE, "ribbon status bar, theme open"},
        {&ribbonStatusBar, TRUE, FALSE, FALSE, "ribbon status bar, theme closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQelPVisualManager2003::bStatusBarLook = c.bLook;
        const HTHEME hStatus = look.OpenStatus(c.bTheme);
        g_themeCalls.clear();
        DibCanvas canvas(60, 20, kUntouched);
        look.OnFillBarBackground(&canvas.cdc(), c.pBar, rect, rect, FALSE);
        if (c.bThemed) {
            ASSERT_EQ(1u, g_themeCalls.size());
            EXPECT_EQ(hStatus, g_themeCalls[0].hTheme);
            EXPECT_EQ(0, g_themeCalls[0].nPart);
            EXPECT_EQ(0, g_themeCalls[0].nState);
            EXPECT_EQ(rect, g_themeCalls[0].rect);
            EXPECT_EQ(60 * 20, canvas.Count(kUntouched)) << "the theme alone draws";
        } else {
            EXPECT_TRUE(g_themeCalls.empty());
            EXPECT_EQ(0, canvas.Count(kUntouched)) << "the bar gradient";
        }
    }

    const CRect rectSeparator(20, 2, 24, 18);
    look.OpenStatus(TRUE);
    g_themeCalls.clear();
    DibCanvas themed(60, 20, kUntouched);
    look.OnDrawSeparator(&themed.cdc(), &ribbonStatusBar, rectSeparator, TRUE);
    ASSERT_EQ(1u, g_themeCalls.size());
    EXPECT_EQ(1, g_themeCalls[0].nPart);
    EXPECT_EQ(0, g_themeCalls[0].nState);
    EXPECT_EQ(CRect(19, -3, 25, 23), g_themeCalls[0].rect);
    look.OpenStatus(FALSE);
    DibCanvas closed(60, 20, kUntouched), xp(60, 20, kUntouched);
    look.OnDrawSeparator(&closed.cdc(), &ribbonStatusBar, rectSeparator, TRUE);
    look.CQelPVisualManagerXP::OnDrawSeparator(&xp.cdc(), &ribbonStatusBar, rectSeparator, TRUE);
    EXPECT_TRUE(closed.SameColors(xp)) << "theme closed: the XP separator";
    CQelPVisualManager2003::bStatusBarLook = bSavedLook;
}

// The two-tone gradient: the upper part (the fraction of the height, clamped
// to 0..1) from 30 % to 15 % of the way to white, the lower part from 20 % of
// the way to black to the colour itself; the base look fills the colour.
TEST_F(FlatLook2003Controls, TwoToneGradientSplitsAtTheFraction) {
    const COLORREF clr = RGB(40, 120, 200);
    const COLORREF clrUpperStart = CQelPDrawManager::InterpolateColor(clr, RGB(255, 255, 255), (double)0.3f);
    const COLORREF clrUpperFinish = CQelPDrawManager::InterpolateColor(clr, RGB(255, 255, 255), (double)0.15f);
    const COLORREF clrLowerStart = CQelPDrawManager::InterpolateColor(clr, RGB(0, 0, 0), (double)0.2f);
    ASSERT_NE(clrUpperStart, clrUpperFinish);
    const struct {
        double dblFraction;
        int nSplit;
    } cases[] = {{0.25, 10}, {1.5, 40}, {-1.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dblFraction);
        DibCanvas canvas(20, 40, kUntouched), expected(20, 40, kUntouched);
        m_pLook->OnFillTwoToneGradient(&canvas.cdc(), CRect(0, 0, 20, 40), clr, c.dblFraction);
        CQelPDrawManager dm(expected.cdc());
        dm.FillGradient(CRect(0, 0, 20, c.nSplit), clrUpperStart, clrUpperFinish, TRUE);
        dm.FillGradient(CRect(0, c.nSplit, 20, 40), clrLowerStart, clr, TRUE);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_EQ(0, canvas.Count(kUntouched));
    }
    DibCanvas base(20, 40, kUntouched);
    m_pLook->CQelPVisualManager::OnFillTwoToneGradient(&base.cdc(), CRect(0, 0, 20, 40), clr, 0.25);
    EXPECT_EQ(20 * 40, base.Count(clr));
}

// A framed bar rectangle: the light toolbar colour framed in the menu border.
TEST_F(FlatLook2003Controls, BarFramedRectIsTheLightToolbarColourInTheMenuBorder) {
    DibCanvas canvas(30, 20, kUntouched);
    m_pLook->OnFillBarFramedRect(&canvas.cdc(), CRect(0, 0, 30, 20));
    EXPECT_RGB(m_pLook->clrToolBarGradientLight, canvas.Pixel(15, 10));
    EXPECT_RGB(m_pLook->clrMenuBorder, canvas.Pixel(0, 0));
    EXPECT_RGB(m_pLook->clrMenuBorder, canvas.Pixel(29, 19));
    EXPECT_RGB(m_pLook->clrMenuBorder, canvas.Pixel(0, 19));
    ASSERT_NE(m_pLook->clrToolBarGradientLight, m_pLook->clrMenuBorder);
}

// Property-list groups keep the base look's colours: the theme face and dark
// shadow for a list drawn in the look's colours, the button face and dark
// shadow for any other list.
TEST_F(FlatLook2003Controls, PropertyListGroupsTakeTheBaseColours) {
    const QelGlobalData& gd = g_QelGlobalData;
    QelPropertyList themed, plain;
    themed.bVisualManagerStyle = TRUE;
    EXPECT_RGB(gd.clrThemeFace, m_pLook->GetPropListGroupColor(&themed));
    EXPECT_RGB(gd.clrThemeDkShadow, m_pLook->GetPropListGroupTextColor(&themed));
    EXPECT_RGB(gd.clrBtnFace, m_pLook->GetPropListGroupColor(&plain));
    EXPECT_RGB(gd.clrBtnDkShadow, m_pLook->GetPropListGroupTextColor(&plain));
    ASSERT_NE(gd.clrThemeDkShadow, gd.clrThemeShadow);
}
