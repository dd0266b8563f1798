// Base look: the ribbon's application button, categories, category tabs,
// context tabs, application button text and colour boxes, over real ribbon
// elements on a bar without a window, drawn into a DIB with the display
// pinned to known system colours.
#include "BaseLookFixture.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "QelGlobalData.h"

using namespace baselook;

namespace {

const CRect kTab(10, 20, 60, 44);

class TabsButton : public CQelPRibbonButton {
public:
    explicit TabsButton(LPCTSTR lpszText = _T("")) : CQelPRibbonButton(1, lpszText) {}
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsFocused;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

struct TabsRibbon {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = NULL;
    CQelPRibbonCategory* pTools = NULL;
    TabsRibbon() {
        pHome = bar.AddCategory(_T("Home"));
        pTools = bar.AddCategory(_T("Tools"));
        pHome->GetTab().SetRect(kTab);
        pTools->GetTab().SetRect(CRect(60, 20, 110, 44));
        bar.SetActiveCategory(pHome);
    }
};

int CountTabsColor(const DibCanvas& canvas, COLORREF clr, RECT rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) n += canvas.Pixel(x, y) == clr ? 1 : 0;
    }
    return n;
}

}  // namespace

class BaseLookRibbonTabs : public BaseLookTest {};

// The round application button: the face at rest, the light colour when
// pressed; outlined in the shadow at rest, the dark shadow when lit; at 8
// bits the same colours through a plain brush and pen.
TEST_F(BaseLookRibbonTabs, ApplicationButtonByState) {
    TabsButton button;
    button.SetRect(CRect(0, 0, 40, 40));
    struct Case {
        BOOL bHighlighted, bPressed, bFocused;
        COLORREF clrFill, clrLine;
    } cases[] = {
        {FALSE, FALSE, FALSE, Face, Shadow},
        {TRUE, FALSE, FALSE, Face, DkShadow},
        {TRUE, FALSE, TRUE, Light, DkShadow},
        {FALSE, TRUE, FALSE, Light, DkShadow},
    };
    for (int nBits : {32, 8}) {
        if (nBits == 8) PinDisplay(8, FALSE);
        for (const Case& c : cases) {
            button.m_bIsHighlighted = c.bHighlighted;
            button.m_bIsPressed = c.bPressed;
            button.m_bIsFocused = c.bFocused;
            DibCanvas canvas(40, 40, Back);
            m_pLook->OnDrawRibbonMainPanelFrame(Dc(canvas), &button);
            EXPECT_EQ(flatlook::Rgb(c.clrFill), flatlook::Rgb(canvas.Pixel(20, 20))) << nBits;
            EXPECT_GT(CountTabsColor(canvas, c.clrLine, RECT{0, 0, 40, 40}), 4) << nBits;
            EXPECT_EQ(flatlook::Rgb(Back), flatlook::Rgb(canvas.Pixel(3, 3))) << "a circle, 2 pixels in";
            EXPECT_EQ(flatlook::Rgb(Back), flatlook::Rgb(canvas.Pixel(20, 1))) << "deflated by 2";
        }
    }
}

// The label: a grey shadow one pixel down and right, then white; in high
// contrast once in the window text.
TEST_F(BaseLookRibbonTabs, ApplicationButtonText) {
    TabsButton button(_T("FILE"));
    button.SetRect(CRect(0, 0, 60, 24));
    DibCanvas canvas(60, 24, Back);
    m_pLook->OnDrawRibbonApplicationButtonText(Dc(canvas), &button);
    EXPECT_GT(CountTabsColor(canvas, RGB(255, 255, 255), RECT{0, 0, 60, 24}), 0);
    EXPECT_GT(CountTabsColor(canvas, RGB(100, 100, 100), RECT{0, 0, 60, 24}), 0);
    button.m_bIsDisabled = TRUE;
    DibCanvas disabled(60, 24, Back);
    m_pLook->OnDrawRibbonApplicationButtonText(Dc(disabled), &button);
    EXPECT_GT(CountTabsColor(disabled, RGB(128, 128, 128), RECT{0, 0, 60, 24}), 0);
    EXPECT_EQ(0, CountTabsColor(disabled, RGB(100, 100, 100), RECT{0, 0, 60, 24}));
    button.m_bIsDisabled = FALSE;
    PinDisplay(32, TRUE);
    DibCanvas high(60, 24, Back);
    m_pLook->OnDrawRibbonApplicationButtonText(Dc(high), &button);
    EXPECT_GT(CountTabsColor(high, g_QelGlobalData.clrWindowText, RECT{0, 0, 60, 24}), 0);
    EXPECT_EQ(0, CountTabsColor(high, RGB(100, 100, 100), RECT{0, 0, 60, 24}));
}

// The category in the face colour, its outline in the shadow open where the
// active tab meets it (from the tab's left + 1 to its right - 2), its right
// and bottom 2 pixels in; with plain outlines off, the top takes the
// context colour.
TEST_F(BaseLookRibbonTabs, CategoryOutlineOpenUnderTheActiveTab) {
    TabsRibbon ribbon;
    ASSERT_TRUE(ribbon.pHome->IsActive());
    // Flat categories: no shadow over the right and bottom lines.
    m_pLook->m_bRibbonCategoryFlag1 = TRUE;
    const CRect rect(0, 44, 120, 80);
    DibCanvas canvas(124, 84, Back);
    m_pLook->OnDrawRibbonCategory(Dc(canvas), ribbon.pHome, rect);
    EXPECT_EQ(flatlook::Rgb(Face), flatlook::Rgb(canvas.Pixel(60, 60)));
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(5, 44)));
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(10, 44))) << "up to the tab's left + 1";
    EXPECT_EQ(flatlook::Rgb(Face), flatlook::Rgb(canvas.Pixel(11, 44)));
    EXPECT_EQ(flatlook::Rgb(Face), flatlook::Rgb(canvas.Pixel(57, 44)));
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(58, 44))) << "from the tab's right - 2";
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(117, 60))) << "right edge 2 pixels in";
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(60, 77))) << "bottom edge 2 pixels in";
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(0, 60)));

    ribbon.pHome->SetContextColor(1);
    DibCanvas plain(124, 84, Back);
    m_pLook->OnDrawRibbonCategory(Dc(plain), ribbon.pHome, rect);
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(plain.Pixel(5, 44))) << "the base keeps outlines plain";
    m_pLook->m_bRibbonCategoryFlag2 = FALSE;
    DibCanvas context(124, 84, Back);
    m_pLook->OnDrawRibbonCategory(Dc(context), ribbon.pHome, rect);
    EXPECT_EQ(flatlook::Rgb(RGB(255, 160, 160)), flatlook::Rgb(context.Pixel(5, 44)));
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(context.Pixel(0, 60)));
}

// The category's shadow (depth 2) lies in the two pixels the fill leaves at
// its right and bottom, inside the category's rectangle; nothing is drawn
// beyond it.
TEST_F(BaseLookRibbonTabs, CategoryShadowStaysInsideTheCategory) {
    TabsRibbon ribbon;
    ASSERT_FALSE(m_pLook->m_bRibbonCategoryFlag1);
    const CRect rect(0, 44, 120, 80);
    const COLORREF White = RGB(255, 255, 255);
    DibCanvas canvas(130, 90, White);
    m_pLook->OnDrawRibbonCategory(Dc(canvas), ribbon.pHome, rect);
    EXPECT_EQ(0, canvas.CountOther(White, CRect(120, 0, 130, 90))) << "right of the category";
    EXPECT_EQ(0, canvas.CountOther(White, CRect(0, 80, 130, 90))) << "below the category";
    EXPECT_NE(flatlook::Rgb(White), flatlook::Rgb(canvas.Pixel(118, 62))) << "the right margin is shaded";
    EXPECT_NE(flatlook::Rgb(White), flatlook::Rgb(canvas.Pixel(60, 78))) << "the bottom margin is shaded";
}

// On a minimised ribbon the active tab is not selected, even while its
// category drops down: it draws nothing (not focused) and answers the text.
TEST_F(BaseLookRibbonTabs, OnAMinimisedRibbonTheActiveTabIsNotSelected) {
    TabsRibbon ribbon;
    ribbon.bar.SetHideFlags(CQelPRibbonBar::HidePanels);
    ASSERT_TRUE(ribbon.bar.IsMinimized());
    CQelPRibbonTab& tab = ribbon.pHome->GetTab();
    CQelPPopupMenu popup;
    tab.SetDroppedDown(&popup);
    ASSERT_TRUE(tab.IsDroppedDown());
    DibCanvas canvas(120, 60, Back);
    EXPECT_EQ(flatlook::Rgb(Text), flatlook::Rgb(m_pLook->OnDrawRibbonCategoryTab(Dc(canvas), &tab, TRUE)));
    EXPECT_EQ(120 * 60, CountTabsColor(canvas, Back, RECT{0, 0, 120, 60}));
    tab.SetDroppedDown(NULL);
}

// The active tab inside its rounded outline: the face at rest, the window
// when hot, the 3-D highlight with the focus; an inactive tab draws nothing;
// all answer the theme text.
TEST_F(BaseLookRibbonTabs, CategoryTabsByState) {
    TabsRibbon ribbon;
    CQelPRibbonTab& tab = ribbon.pHome->GetTab();
    struct Case {
        BOOL bHighlighted, bFocused;
        COLORREF clrFill;
    } cases[] = {{FALSE, FALSE, Face}, {TRUE, FALSE, Window}, {FALSE, TRUE, Hilite}};
    for (const Case& c : cases) {
        tab.SetHighlighted(c.bHighlighted);
        tab.SetFocusedFlag(c.bFocused);
        DibCanvas canvas(120, 60, Back);
        EXPECT_EQ(flatlook::Rgb(Text), flatlook::Rgb(m_pLook->OnDrawRibbonCategoryTab(Dc(canvas), &tab, TRUE)));
        EXPECT_EQ(flatlook::Rgb(c.clrFill), flatlook::Rgb(canvas.Pixel(30, 35)));
        EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(11, 35))) << "outline at left + 1";
        EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(canvas.Pixel(30, 23))) << "outline at top + 3";
        EXPECT_EQ(flatlook::Rgb(Back), flatlook::Rgb(canvas.Pixel(10, 23))) << "a rounded corner";
    }
    tab.SetHighlighted(FALSE);
    tab.SetFocusedFlag(FALSE);
    DibCanvas inactive(120, 60, Back);
    EXPECT_EQ(flatlook::Rgb(Text),
              flatlook::Rgb(m_pLook->OnDrawRibbonCategoryTab(Dc(inactive), &ribbon.pTools->GetTab(), FALSE)));
    EXPECT_EQ(120 * 60, CountTabsColor(inactive, Back, RECT{0, 0, 120, 60}));

    PinDisplay(32, TRUE);
    DibCanvas high(120, 60, Back);
    EXPECT_EQ(flatlook::Rgb(g_QelGlobalData.clrTextHilite),
              flatlook::Rgb(m_pLook->OnDrawRibbonCategoryTab(Dc(high), &tab, TRUE)));
    EXPECT_EQ(flatlook::Rgb(g_QelGlobalData.clrHilite), flatlook::Rgb(high.Pixel(30, 21)));
}

// A context tab filled in its colour; no colour draws nothing; high contrast
// two frames in the colour; the answer the theme text in every case.
TEST_F(BaseLookRibbonTabs, ContextTabs) {
    TabsRibbon ribbon;
    CQelPRibbonTab& tab = ribbon.pHome->GetTab();
    const CRect rect(10, 0, 60, 20);
    DibCanvas canvas(70, 30, Back);
    EXPECT_EQ(flatlook::Rgb(Text), flatlook::Rgb(m_pLook->OnDrawRibbonContextCategoryTab(Dc(canvas), &tab, rect, 1)));
    EXPECT_EQ(flatlook::Rgb(RGB(255, 160, 160)), flatlook::Rgb(canvas.Pixel(30, 10)));
    EXPECT_EQ(flatlook::Rgb(Back), flatlook::Rgb(canvas.Pixel(30, 20)));
    DibCanvas none(70, 30, Back);
    EXPECT_EQ(flatlook::Rgb(Text), flatlook::Rgb(m_pLook->OnDrawRibbonContextCategoryTab(Dc(none), &tab, rect, 8)));
    EXPECT_EQ(70 * 30, CountTabsColor(none, Back, RECT{0, 0, 70, 30}));
    PinDisplay(32, TRUE);
    DibCanvas high(70, 30, Back);
    m_pLook->OnDrawRibbonContextCategoryTab(Dc(high), &tab, rect, 1);
    EXPECT_EQ(flatlook::Rgb(RGB(255, 0, 0)), flatlook::Rgb(high.Pixel(10, 10)));
    EXPECT_EQ(flatlook::Rgb(RGB(255, 0, 0)), flatlook::Rgb(high.Pixel(11, 10)));
    EXPECT_EQ(flatlook::Rgb(Back), flatlook::Rgb(high.Pixel(30, 10)));
}

// A colour box: the colour framed in the button shadow; lit or checked on
// the dithered fill with the colour 1 pixel in across and 2 down, then the
// raised or sunken border.
TEST_F(BaseLookRibbonTabs, ColourPaletteBoxes) {
    const COLORREF clrRed = RGB(200, 0, 0);
    DibCanvas plain(20, 20, Back);
    m_pLook->OnDrawRibbonColorPaletteBox(Dc(plain), NULL, NULL, clrRed, CRect(0, 0, 20, 20), TRUE, TRUE, FALSE, FALSE,
                                         FALSE);
    EXPECT_EQ(flatlook::Rgb(clrRed), flatlook::Rgb(plain.Pixel(10, 10)));
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(plain.Pixel(0, 10)));
    DibCanvas hot(20, 20, Back);
    m_pLook->OnDrawRibbonColorPaletteBox(Dc(hot), NULL, NULL, clrRed, CRect(0, 0, 20, 20), TRUE, TRUE, TRUE, FALSE,
                                         FALSE);
    EXPECT_EQ(flatlook::Rgb(clrRed), flatlook::Rgb(hot.Pixel(10, 10)));
    EXPECT_EQ(flatlook::Rgb(Hilite), flatlook::Rgb(hot.Pixel(0, 10))) << "raised border";
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(hot.Pixel(1, 10))) << "the colour 1 pixel in";
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(hot.Pixel(10, 2))) << "and 2 down";
    EXPECT_NE(flatlook::Rgb(Back), flatlook::Rgb(hot.Pixel(10, 1))) << "the dithered fill";
    DibCanvas checked(20, 20, Back);
    m_pLook->OnDrawRibbonColorPaletteBox(Dc(checked), NULL, NULL, clrRed, CRect(0, 0, 20, 20), TRUE, TRUE, FALSE, TRUE,
                                         FALSE);
    EXPECT_EQ(flatlook::Rgb(Shadow), flatlook::Rgb(checked.Pixel(0, 10))) << "sunken border";
}
