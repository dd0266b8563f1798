// The flat looks' remaining ribbon rows: the VS2012 scroll buttons, zoom
// signs, progress bars, links, menu arrows and small answers; the 2013
// gallery buttons and dark status-bar checks; the 2016 check colours, slider
// channel, popup categories, status-bar links and menu arrows; the VS2010
// categories, status-bar edit texts and check boxes; the 2003 category tabs
// (which give the caller's clip region back), context tabs and progress bar.
#include <cstdlib>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPRibbonSlider.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"

using namespace flatlook;

namespace {

const COLORREF kRowBack = RGB(1, 2, 3);
const COLORREF kRowWhite = RGB(255, 255, 255);

// An element whose interaction states the test sets.
class RowButton : public CQelPRibbonButton {
public:
    explicit RowButton(UINT nID = 1) : CQelPRibbonButton(nID, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsChecked;
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsDroppedDown;
    using CQelPBaseRibbonElement::m_bIsFocused;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

class RowScroll : public CQelPRibbonCategoryScroll {
public:
    using CQelPBaseRibbonElement::m_bIsHighlighted;
};

class RowSlider : public CQelPRibbonSlider {
public:
    explicit RowSlider(DWORD dwStyle = 0) : CQelPRibbonSlider(1, 100, dwStyle) {}
};

class RowEdit : public CQelPRibbonEdit {
public:
    RowEdit() : CQelPRibbonEdit(7, 80) {}
    using CQelPBaseRibbonElement::m_bIsPressed;
};

int CountRowColor(const DibCanvas& canvas, COLORREF clr, RECT rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) n += canvas.Pixel(x, y) == clr ? 1 : 0;
    }
    return n;
}

bool SameRowPixels(const DibCanvas& a, const DibCanvas& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        }
    }
    return true;
}

CQelPVisualManagerVS2012* InstallRowsVS2012() {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    return static_cast<CQelPVisualManagerVS2012*>(CQelPVisualManager::GetInstance());
}

// The sum of the channel differences of two colours.
int RowColorDistance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

}  // namespace

// ---- Theme 25: check colours and the zoom signs drawn in them ----

// Check colours off the quick access toolbar: idle the dark shadow frame,
// hot the highlight fill with the theme text frame.
TEST_F(Theme25Test, CheckColoursByState) {
    struct Case {
        BOOL bHighlighted, bPressed;
        COLORREF clrFrame, clrFill;
    } cases[] = {
        {TRUE, FALSE, RGB(70, 70, 70), RGB(224, 224, 224)},
        {FALSE, TRUE, RGB(70, 70, 70), RGB(224, 224, 224)},
        {FALSE, FALSE, RGB(171, 171, 171), QelNoColor},
    };
    for (const Case& c : cases) {
        COLORREF clrFrame = kRowBack, clrFill = kRowBack;
        m_pLook->GetRibbonCheckColors(NULL, c.bHighlighted, c.bPressed, FALSE, clrFrame, clrFill);
        EXPECT_RGB(c.clrFrame, clrFrame) << c.bHighlighted << c.bPressed;
        if (c.clrFill != QelNoColor) EXPECT_RGB(c.clrFill, clrFill) << c.bHighlighted << c.bPressed;
    }
}

// A zoom button is a sign 7 pixels long in two-pixel strokes, no circle:
// minus for zoom out and plus for zoom in, idle in the dark shadow, hot in
// the theme text. The sliders pass TRUE for their zoom-out button: a plus
// there would show the wrong sign on each button.
TEST_F(Theme25Test, ZoomSignsInTheCheckTextColour) {
    struct Case {
        BOOL bZoomOut, bHighlighted;
        COLORREF clr;
    } cases[] = {
        {TRUE, FALSE, RGB(171, 171, 171)},
        {FALSE, FALSE, RGB(171, 171, 171)},
        {FALSE, TRUE, RGB(70, 70, 70)},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(20, 20, kRowBack);
        m_pLook->OnDrawRibbonSliderZoomButton(&canvas.cdc(), NULL, CRect(0, 0, 20, 20), c.bZoomOut, c.bHighlighted,
                                              FALSE, FALSE);
        EXPECT_RGB(c.clr, canvas.Pixel(7, 10)) << "left end of the stroke";
        EXPECT_RGB(c.clr, canvas.Pixel(13, 9)) << "right end, upper row";
        EXPECT_RGB(kRowBack, canvas.Pixel(6, 10));
        EXPECT_RGB(kRowBack, canvas.Pixel(14, 10));
        EXPECT_EQ(c.bZoomOut ? 7 * 2 : 7 * 2 * 2 - 4, CountRowColor(canvas, c.clr, RECT{0, 0, 20, 20}));
        EXPECT_RGB(c.bZoomOut ? kRowBack : c.clr, canvas.Pixel(10, 7)) << "vertical stroke only for zoom in";
    }
}

// ---- VS2012 ----

// The scroll button grows a pixel at the bottom: face and menu-border frame
// at rest, the highlight framed in the lit accent under the mouse.
TEST_F(FlatLookTest, TheVS2012CategoryScrollButton) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    RowScroll scroll;
    scroll.SetRect(CRect(2, 2, 18, 20));
    DibCanvas idle(24, 24, kRowBack);
    pLook->OnDrawRibbonCategoryScroll(&idle.cdc(), &scroll);
    EXPECT_RGB(pLook->clrMenuBorder, idle.Pixel(2, 10));
    EXPECT_RGB(pLook->clrMenuBorder, idle.Pixel(10, 20)) << "the bottom edge a pixel lower";
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, idle.Pixel(4, 4));
    scroll.m_bIsHighlighted = TRUE;
    DibCanvas hot(24, 24, kRowBack);
    pLook->OnDrawRibbonCategoryScroll(&hot.cdc(), &scroll);
    EXPECT_RGB(pLook->m_clrAccentHilite, hot.Pixel(2, 10));
    EXPECT_RGB(pLook->clrHighlight, hot.Pixel(4, 4));
}

// The progress bar: the accent chunk a pixel in, framed in the dark shadow;
// on the status bar the bar in the light accent, framed in the hilite.
TEST_F(FlatLookTest, TheVS2012ProgressBar) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    const CRect rectBar(0, 0, 40, 10), rectChunk(0, 0, 20, 10);
    CQelPRibbonProgressBar bar(1);
    DibCanvas plain(40, 10, kRowBack);
    pLook->OnDrawRibbonProgressBar(&plain.cdc(), &bar, rectBar, rectChunk, FALSE);
    EXPECT_RGB(RGB(0, 122, 204), plain.Pixel(10, 5));
    EXPECT_RGB(kRowBack, plain.Pixel(30, 5));
    EXPECT_RGB(g_QelGlobalData.clrBtnDkShadow, plain.Pixel(0, 5));

    CQelPRibbonStatusBar statusBar;
    bar.SetParentRibbonBar(&statusBar);
    DibCanvas status(40, 10, kRowBack);
    pLook->OnDrawRibbonProgressBar(&status.cdc(), &bar, rectBar, rectChunk, FALSE);
    EXPECT_RGB(RGB(0, 122, 204), status.Pixel(10, 5));
    EXPECT_RGB(pLook->m_clrAccentLight, status.Pixel(30, 5));
    EXPECT_RGB(g_QelGlobalData.clrThemeHilite, status.Pixel(39, 5));
}

// Small answers under the flat colours, and their fallbacks at 8 bits.
TEST_F(FlatLookTest, TheVS2012RibbonQueries) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    EXPECT_EQ(CSize(0, 0), pLook->GetRibbonButtonsGroupMargin());
    EXPECT_EQ(3, pLook->GetRibbonCategoryTabExtraHeight());
    DibCanvas canvas(10, 10, kRowBack);
    EXPECT_EQ(QelNoColor, pLook->OnDrawRibbonButtonsGroup(&canvas.cdc(), NULL, CRect(0, 0, 10, 10)));
    EXPECT_TRUE(pLook->UseIconImageInBackstage()) << "white ribbon text is light";

    ScopedDisplay display(8, FALSE);
    pLook->OnUpdateSystemColors();
    EXPECT_FALSE(pLook->UseIconImageInBackstage());
}

// Links: off the status bar the lit accent at rest, the accent text while
// lit; on a status bar without a colour the highlight, the light accent
// while lit; with a status colour its near-white shade.
TEST_F(FlatLookTest, TheVS2012LinkColours) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    ASSERT_TRUE(pLook->IsStatusBarDark());
    RowButton link;
    EXPECT_RGB(pLook->m_clrAccentHilite, pLook->GetRibbonLinkTextColor(&link, FALSE, FALSE));
    EXPECT_RGB(pLook->m_clrAccentText, pLook->GetRibbonLinkTextColor(&link, TRUE, FALSE));
    CQelPRibbonStatusBar statusBar;
    link.SetParentRibbonBar(&statusBar);
    EXPECT_RGB(pLook->clrHighlight, pLook->GetRibbonLinkTextColor(&link, FALSE, FALSE));
    EXPECT_RGB(pLook->m_clrAccentLight, pLook->GetRibbonLinkTextColor(&link, TRUE, FALSE));
    CQelPVisualManagerVS2012::m_clrStatusBar = RGB(200, 0, 0);
    EXPECT_RGB(CQelPDrawManager::SetColorLightness(RGB(200, 0, 0), 0.97),
               pLook->GetRibbonLinkTextColor(&link, FALSE, FALSE));
}

// Panel menu arrows in the element's rectangle: black at rest, white while
// pressed and lit, the lit black while lit, light grey when disabled. Menu
// arrows drawn once (no shadow copy): white while lit, on the pressed colour
// while pressed with a menu or dropped down, light grey when disabled.
TEST_F(FlatLookTest, TheVS2012ArrowVariants) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    const int nOnPressed = CQelPMenuImages::GetStateByColor(pLook->clrHighlightPressed, TRUE);
    struct Case {
        BOOL bDisabled, bHighlighted, bPressed, bDropped, bMenu;
        int nPanelVariant, nMenuVariant;
    } cases[] = {
        {FALSE, FALSE, FALSE, FALSE, FALSE, CQelPMenuImages::ImageBlack, CQelPMenuImages::ImageBlack},
        {FALSE, TRUE, FALSE, FALSE, FALSE, CQelPMenuImages::ImageBlack2, CQelPMenuImages::ImageWhite},
        {FALSE, TRUE, TRUE, FALSE, TRUE, CQelPMenuImages::ImageWhite, CQelPMenuImages::ImageWhite},
        {FALSE, FALSE, TRUE, FALSE, TRUE, CQelPMenuImages::ImageBlack, nOnPressed},
        {FALSE, FALSE, TRUE, FALSE, FALSE, CQelPMenuImages::ImageBlack, CQelPMenuImages::ImageBlack},
        {FALSE, FALSE, FALSE, TRUE, FALSE, CQelPMenuImages::ImageBlack, nOnPressed},
        {TRUE, TRUE, TRUE, FALSE, TRUE, CQelPMenuImages::ImageLtGray, CQelPMenuImages::ImageLtGray},
    };
    const CRect rectElement(2, 2, 18, 18), rectArrow(20, 0, 36, 16);
    for (const Case& c : cases) {
        RowButton button;
        button.SetRect(rectElement);
        button.m_bIsDisabled = c.bDisabled;
        button.m_bIsHighlighted = c.bHighlighted;
        button.m_bIsPressed = c.bPressed;
        button.m_bIsDroppedDown = c.bDropped;
        if (c.bMenu) button.AddSubItem(new CQelPRibbonButton(2, _T("Item")));
        DibCanvas drawn(40, 20, kRowBack), expected(40, 20, kRowBack);
        pLook->OnDrawRibbonPanelMenuArrow(&drawn.cdc(), &button, TRUE);
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdChevronDown, rectElement, c.nPanelVariant);
        pLook->OnDrawRibbonMenuArrow(&drawn.cdc(), &button, CQelPMenuImages::IdArrowDown, rectArrow);
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowDown, rectArrow, c.nMenuVariant);
        EXPECT_TRUE(SameRowPixels(expected, drawn))
            << c.bDisabled << c.bHighlighted << c.bPressed << c.bDropped << c.bMenu;
    }
}

// A borderless panel menu has no border in the flat look; others the
// popup menus' border.
TEST_F(FlatLookTest, TheVS2012BorderlessPanelMenu) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonButton button(1, _T("Menu"));
    CQelPRibbonPanelMenu menu(&button);
    EXPECT_EQ(pLook->m_nPopupMenuBorderSize, pLook->GetRibbonPanelMenuBorderSize(&menu));
    EXPECT_GT(pLook->m_nPopupMenuBorderSize, 0);
    menu.SetBorderless(TRUE);
    EXPECT_EQ(0, pLook->GetRibbonPanelMenuBorderSize(&menu));
    EXPECT_EQ(pLook->m_nPopupMenuBorderSize, pLook->GetRibbonPanelMenuBorderSize(NULL));
}

// The ribbon status bar takes the status-bar brush and draws no separator.
TEST_F(FlatLookTest, TheVS2012RibbonStatusBar) {
    CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonStatusBar statusBar;
    DibCanvas canvas(20, 10, kRowBack);
    pLook->OnFillBarBackground(&canvas.cdc(), &statusBar, CRect(0, 0, 20, 10), CRect(0, 0, 0, 0), FALSE);
    EXPECT_RGB(BrushColor(pLook->m_brStatusBar), canvas.Pixel(5, 5));
    DibCanvas separator(20, 10, kRowBack);
    pLook->OnDrawSeparator(&separator.cdc(), &statusBar, CRect(0, 0, 20, 10), FALSE);
    EXPECT_EQ(20 * 10, CountRowColor(separator, kRowBack, RECT{0, 0, 20, 10}));
}

// ---- 2013 ----

// Gallery buttons framed in the palette border (the shadow), in the hot
// palette border (the accent) while lit.
TEST_F(FlatLookTest, The2013GalleryButtonFrames) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2013));
    ASSERT_TRUE(pLook != NULL);
    RowButton icon;
    icon.SetRect(CRect(0, 0, 20, 20));
    DibCanvas idle(20, 20, kRowBack);
    pLook->OnDrawRibbonPaletteIcon(&idle.cdc(), &icon);
    EXPECT_RGB(RGB(238, 238, 238), idle.Pixel(0, 10));
    icon.m_bIsHighlighted = TRUE;
    DibCanvas hot(20, 20, kRowBack);
    pLook->OnDrawRibbonPaletteIcon(&hot.cdc(), &icon);
    EXPECT_RGB(RGB(43, 87, 154), hot.Pixel(0, 10));
    icon.m_bIsDisabled = TRUE;
    DibCanvas disabled(20, 20, kRowBack);
    pLook->OnDrawRibbonPaletteIcon(&disabled.cdc(), &icon);
    EXPECT_RGB(RGB(238, 238, 238), disabled.Pixel(0, 10));
}

// The dark-grey style without a status colour: a checked element at rest in
// black with white text (the disabled text when disabled); lit ones as
// VS2012.
TEST_F(FlatLookTest, The2013DarkGrayCheckedStatusElements) {
    CQelPVisualManager2013::m_Style2013 = Qel2013DarkGray;
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonStatusBar statusBar;
    RowButton button;
    button.SetParentRibbonBar(&statusBar);
    button.SetRect(CRect(0, 0, 10, 10));
    button.m_bIsChecked = TRUE;
    DibCanvas box(10, 10, kRowBack), fill(10, 10, kRowBack);
    EXPECT_RGB(kRowWhite, pLook->OnDrawRibbonCheckBoxFrame(&box.cdc(), &button, CRect(0, 0, 10, 10), TRUE));
    EXPECT_RGB(kRowWhite, pLook->OnFillRibbonStatusBarButton(&fill.cdc(), &button));
    EXPECT_RGB(RGB(0, 0, 0), box.Pixel(5, 5));
    EXPECT_RGB(RGB(0, 0, 0), fill.Pixel(5, 5));
    button.m_bIsDisabled = TRUE;
    EXPECT_RGB(pLook->m_clrTextDisabled, pLook->OnFillRibbonStatusBarButton(&fill.cdc(), &button));
    button.m_bIsDisabled = FALSE;
    button.m_bIsHighlighted = TRUE;
    DibCanvas lit(10, 10, kRowBack);
    pLook->OnFillRibbonStatusBarButton(&lit.cdc(), &button);
    EXPECT_NE(Rgb(RGB(0, 0, 0)), Rgb(lit.Pixel(5, 5)));
    // The white style keeps the VS2012 fill.
    CQelPVisualManager2013::SetStyle(0);
    button.m_bIsHighlighted = FALSE;
    DibCanvas white(10, 10, kRowBack);
    pLook->OnFillRibbonStatusBarButton(&white.cdc(), &button);
    EXPECT_NE(Rgb(RGB(0, 0, 0)), Rgb(white.Pixel(5, 5)));
}

// ---- 2016 ----

// Status-bar links without a status colour: the accent text at rest and the
// lit accent while lit in theme 25; the light accent in the dark-grey style.
TEST_F(Theme25Test, StatusBarLinks) {
    CQelPRibbonStatusBar statusBar;
    RowButton link;
    link.SetParentRibbonBar(&statusBar);
    EXPECT_RGB(RGB(13, 100, 200), m_pLook->GetRibbonLinkTextColor(&link, FALSE, FALSE));
    EXPECT_RGB(m_pLook->m_clrAccentHilite, m_pLook->GetRibbonLinkTextColor(&link, TRUE, FALSE));
    CQelPVisualManager2016* pDark = SelectTheme2016(1);
    ASSERT_TRUE(pDark != NULL);
    EXPECT_RGB(pDark->m_clrAccentLight, pDark->GetRibbonLinkTextColor(&link, FALSE, FALSE));
    EXPECT_RGB(CQelPDrawManager::DarkenColor(pDark->m_clrAccentLight, 0.1),
               pDark->GetRibbonLinkTextColor(&link, TRUE, FALSE));
}

// The dark-grey style: the slider channel one line through the middle in the
// dark shadow (the face on the status bar), a category in a popup in the
// menu colour.
TEST_F(FlatLookTest, The2016DarkGraySliderAndPopupCategory) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    RowSlider slider;
    DibCanvas canvas(20, 11, kRowBack);
    pLook->OnDrawRibbonSliderChannel(&canvas.cdc(), &slider, CRect(0, 0, 20, 11));
    EXPECT_RGB(g_QelGlobalData.clrThemeDkShadow, canvas.Pixel(10, 5));
    EXPECT_RGB(kRowBack, canvas.Pixel(10, 4));
    EXPECT_EQ(20, CountRowColor(canvas, g_QelGlobalData.clrThemeDkShadow, RECT{0, 0, 20, 11}));

    RowSlider vertical(2);
    DibCanvas upright(11, 20, kRowBack);
    pLook->OnDrawRibbonSliderChannel(&upright.cdc(), &vertical, CRect(0, 0, 11, 20));
    EXPECT_RGB(g_QelGlobalData.clrThemeDkShadow, upright.Pixel(5, 10));
    EXPECT_RGB(kRowBack, upright.Pixel(4, 10));

    CQelPRibbonStatusBar statusBar;
    slider.SetParentRibbonBar(&statusBar);
    DibCanvas status(20, 11, kRowBack);
    pLook->OnDrawRibbonSliderChannel(&status.cdc(), &slider, CRect(0, 0, 20, 11));
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, status.Pixel(10, 5));

    DibCanvas popup(20, 10, kRowBack);
    pLook->OnDrawRibbonCategoryInMenu(&popup.cdc(), NULL, CRect(0, 0, 20, 10));
    EXPECT_RGB(pLook->clrMenuLight, popup.Pixel(10, 5));
}

// Menu arrows: dark grey (variant 4), light grey when disabled in theme 25,
// grey when disabled in the other styles; white on the coloured band (a
// tab-row element, a quick access button in the dark grey style, one drawing
// its light image set); an element keeping its own colours the VS2012 arrow.
// Panel menu arrows white, light grey when disabled or pressed and lit.
TEST_F(Theme25Test, MenuArrowVariants) {
    const CRect rect(0, 0, 16, 16);
    enum Place { Plain, TabRow, QuickAccess, OwnColours };
    struct Case {
        int nStyle;
        Place place;
        BOOL bDisabled;
        int nVariant;
    } cases[] = {
        {0, Plain, FALSE, CQelPMenuImages::ImageDkGray},      {0, Plain, TRUE, CQelPMenuImages::ImageLtGray},
        {1, Plain, TRUE, CQelPMenuImages::ImageGray},         {0, TabRow, FALSE, CQelPMenuImages::ImageWhite},
        {1, QuickAccess, FALSE, CQelPMenuImages::ImageWhite}, {0, OwnColours, FALSE, CQelPMenuImages::ImageBlack},
        {0, TabRow, TRUE, CQelPMenuImages::ImageLtGray},
    };
    for (const Case& c : cases) {
        CQelPVisualManager2016* pLook = SelectTheme2016(c.nStyle);
        ASSERT_TRUE(pLook != NULL);
        RowButton button;
        button.m_bIsDisabled = c.bDisabled;
        button.SetTabElement(c.place == TabRow);
        button.SetQuickAccessMode(c.place == QuickAccess);
        button.SetOwnColors(c.place == OwnColours);
        DibCanvas drawn(16, 16, kRowBack), expected(16, 16, kRowBack);
        pLook->OnDrawRibbonMenuArrow(&drawn.cdc(), &button, CQelPMenuImages::IdArrowRight, rect);
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowRight, rect, c.nVariant);
        EXPECT_TRUE(SameRowPixels(expected, drawn)) << c.nStyle << c.place << c.bDisabled;
        EXPECT_LT(CountRowColor(drawn, kRowBack, RECT{0, 0, 16, 16}), 16 * 16) << "a glyph is drawn";
    }
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    struct PanelCase {
        BOOL bDisabled, bHighlighted, bPressed;
        int nVariant;
    } panelCases[] = {
        {FALSE, FALSE, FALSE, CQelPMenuImages::ImageWhite},
        {FALSE, TRUE, FALSE, CQelPMenuImages::ImageWhite},
        {FALSE, TRUE, TRUE, CQelPMenuImages::ImageLtGray},
        {TRUE, FALSE, FALSE, CQelPMenuImages::ImageLtGray},
    };
    for (const PanelCase& c : panelCases) {
        RowButton button;
        button.SetRect(CRect(4, 0, 20, 16));
        button.m_bIsDisabled = c.bDisabled;
        button.m_bIsHighlighted = c.bHighlighted;
        button.m_bIsPressed = c.bPressed;
        DibCanvas drawn(24, 16, kRowBack), expected(24, 16, kRowBack);
        pLook->OnDrawRibbonPanelMenuArrow(&drawn.cdc(), &button, FALSE);
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdChevronUp, CRect(4, 0, 20, 16), c.nVariant);
        EXPECT_TRUE(SameRowPixels(expected, drawn)) << c.bDisabled << c.bHighlighted << c.bPressed;
    }
}

// At 8 bits the new rows answer as their fallbacks: the check colours and
// the zoom button equal VS2010's.
TEST_F(Theme25Test, NewRowsAtEightBitsEqualTheVS2010Rows) {
    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    CQelPVisualManagerVS2010 fallback;
    fallback.OnUpdateSystemColors();
    COLORREF f1 = 0, b1 = 0, f2 = 0, b2 = 0;
    m_pLook->GetRibbonCheckColors(NULL, TRUE, FALSE, FALSE, f1, b1);
    fallback.GetRibbonCheckColors(NULL, TRUE, FALSE, FALSE, f2, b2);
    EXPECT_RGB(f2, f1);
    EXPECT_RGB(b2, b1);
    EXPECT_RGB(fallback.GetRibbonLinkTextColor(NULL, TRUE, FALSE), m_pLook->GetRibbonLinkTextColor(NULL, TRUE, FALSE));
    DibCanvas a(20, 20, kRowBack), b(20, 20, kRowBack);
    RowButton tabButton;
    tabButton.SetTabElement(TRUE);
    m_pLook->OnDrawRibbonMenuArrow(&a.cdc(), &tabButton, CQelPMenuImages::IdArrowDown, CRect(0, 0, 20, 20));
    fallback.OnDrawRibbonMenuArrow(&b.cdc(), &tabButton, CQelPMenuImages::IdArrowDown, CRect(0, 0, 20, 20));
    EXPECT_TRUE(SameRowPixels(a, b));
    DibCanvas c(30, 10, kRowBack), d(30, 10, kRowBack);
    m_pLook->OnDrawRibbonProgressBar(&c.cdc(), NULL, CRect(0, 0, 30, 10), CRect(0, 0, 15, 10), FALSE);
    fallback.OnDrawRibbonProgressBar(&d.cdc(), NULL, CRect(0, 0, 30, 10), CRect(0, 0, 15, 10), FALSE);
    EXPECT_TRUE(SameRowPixels(c, d));
}

// ---- VS2010 ----

// A category in the light menu colour, outlined in the shadow with a gap
// under the active tab.
TEST_F(FlatLookTest, TheVS2010Category) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
    ASSERT_TRUE(pCategory != NULL);
    bar.SetActiveCategory(pCategory);
    pCategory->GetTab().SetRect(CRect(20, 0, 50, 10));
    DibCanvas canvas(100, 50, kRowBack);
    pLook->OnDrawRibbonCategory(&canvas.cdc(), pCategory, CRect(0, 10, 100, 50));
    EXPECT_RGB(pLook->clrMenuLight, canvas.Pixel(50, 30));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(10, 10));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(70, 10));
    EXPECT_RGB(pLook->clrMenuLight, canvas.Pixel(35, 10)) << "open under the tab";
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(0, 30));
}

// Edits on the status bar write in sky blue, lighter while pressed; others
// keep the base colour.
TEST_F(FlatLookTest, TheVS2010StatusBarEditText) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    RowEdit edit;
    CQelPRibbonEditCtrl ctrl(edit);
    EXPECT_EQ(QelNoColor, pLook->GetRibbonButtonTextColor(&ctrl, FALSE, FALSE));
    CQelPRibbonStatusBar statusBar;
    edit.SetParentRibbonBar(&statusBar);
    EXPECT_RGB(RGB(135, 206, 235), pLook->GetRibbonButtonTextColor(&ctrl, FALSE, FALSE));
    edit.m_bIsPressed = TRUE;
    EXPECT_RGB(RGB(174, 222, 241), pLook->GetRibbonButtonTextColor(&ctrl, FALSE, FALSE));
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, pLook->GetRibbonButtonTextColor(&ctrl, FALSE, TRUE));
    // The row holds at every colour depth.
    ScopedDisplay display(8, FALSE);
    EXPECT_RGB(RGB(174, 222, 241), pLook->GetRibbonButtonTextColor(&ctrl, FALSE, FALSE));
}

// Lit check boxes in the highlight a pixel in, framed in the menu item
// border, the text colour kept; idle ones answer white.
TEST_F(FlatLookTest, TheVS2010CheckBoxFrame) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    RowButton box;
    DibCanvas idle(12, 12, kRowBack);
    EXPECT_RGB(kRowWhite, pLook->OnDrawRibbonCheckBoxFrame(&idle.cdc(), &box, CRect(0, 0, 12, 12), FALSE));
    EXPECT_EQ(12 * 12, CountRowColor(idle, kRowBack, RECT{0, 0, 12, 12}));
    box.m_bIsHighlighted = TRUE;
    DibCanvas lit(12, 12, kRowBack);
    EXPECT_EQ(QelNoColor, pLook->OnDrawRibbonCheckBoxFrame(&lit.cdc(), &box, CRect(0, 0, 12, 12), FALSE));
    EXPECT_RGB(kRowBack, lit.Pixel(0, 0));
    EXPECT_RGB(pLook->clrMenuItemBorder, lit.Pixel(1, 6));
    EXPECT_NE(Rgb(kRowBack), Rgb(lit.Pixel(6, 6)));
}

// ---- 2003 ----

namespace {

struct RowTabRibbon {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = NULL;
    RowTabRibbon() {
        pHome = bar.AddCategory(_T("Home"));
        pHome->GetTab().SetRect(CRect(10, 0, 50, 24));
    }
};

}  // namespace

// A selected tab clips to its rounded outline for its fill: the corner
// outside the outline stays, the outline is the shadow; afterwards the
// caller's clip region is the one it had.
TEST_F(FlatLookTest, The2003CategoryTabGivesTheClipRegionBack) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    RowTabRibbon ribbon;
    DibCanvas canvas(60, 30, kRowBack);
    HDC hdc = canvas.cdc().GetSafeHdc();
    EXPECT_EQ(g_QelGlobalData.clrThemeText,
              pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &ribbon.pHome->GetTab(), TRUE));
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(hdc, hRgn)) << "no clip region left behind";
    EXPECT_RGB(kRowBack, canvas.Pixel(10, 3)) << "outside the rounded corner";
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(11, 10)) << "left side of the outline";
    EXPECT_NE(Rgb(kRowBack), Rgb(canvas.Pixel(30, 15))) << "filled inside";

    // A caller's own clip region survives the call.
    ::IntersectClipRect(hdc, 0, 0, 40, 30);
    pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &ribbon.pHome->GetTab(), TRUE);
    ASSERT_EQ(1, ::GetClipRgn(hdc, hRgn));
    RECT box;
    ::GetRgnBox(hRgn, &box);
    EXPECT_EQ(0, box.left);
    EXPECT_EQ(40, box.right);
    EXPECT_EQ(30, box.bottom);
    ::DeleteObject(hRgn);

    // An idle tab draws nothing.
    DibCanvas idle(60, 30, kRowBack);
    pLook->OnDrawRibbonCategoryTab(&idle.cdc(), &ribbon.pHome->GetTab(), FALSE);
    EXPECT_EQ(60 * 30, CountRowColor(idle, kRowBack, RECT{0, 0, 60, 30}));
}

// A context tab runs from its colour (at the bottom) up to the face; no
// colour draws nothing.
TEST_F(FlatLookTest, The2003ContextTab) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrRed = pLook->GetRibbonContextCategoryColor(1);
    ASSERT_NE(QelNoColor, clrRed);
    DibCanvas canvas(40, 20, kRowBack);
    EXPECT_RGB(g_QelGlobalData.clrThemeText,
               pLook->OnDrawRibbonContextCategoryTab(&canvas.cdc(), NULL, CRect(0, 0, 40, 20), 1));
    EXPECT_EQ(0, CountRowColor(canvas, kRowBack, RECT{0, 0, 40, 20}));
    const COLORREF top = canvas.Pixel(20, 0), bottom = canvas.Pixel(20, 19);
    EXPECT_LT(RowColorDistance(bottom, clrRed), RowColorDistance(top, clrRed)) << Rgb(top) << " " << Rgb(bottom);
    EXPECT_LT(RowColorDistance(top, g_QelGlobalData.clrThemeFace),
              RowColorDistance(bottom, g_QelGlobalData.clrThemeFace));
    DibCanvas none(40, 20, kRowBack);
    pLook->OnDrawRibbonContextCategoryTab(&none.cdc(), NULL, CRect(0, 0, 40, 20), 0);
    EXPECT_EQ(40 * 20, CountRowColor(none, kRowBack, RECT{0, 0, 40, 20}));
}

// Without the flat colours (8 bits, or the black high-contrast scheme) the
// VS2012 rows draw and answer as the VS2010 look's.
TEST_F(FlatLookTest, TheVS2012RowsWithoutFlatColoursAreTheVS2010Rows) {
    struct Case {
        int nBits;
        BOOL bHighContrast;
    } cases[] = {{8, FALSE}, {32, TRUE}};
    for (const Case& c : cases) {
        ScopedDisplay display(c.nBits, c.bHighContrast);
        CQelPVisualManagerVS2012* pLook = InstallRowsVS2012();
        ASSERT_TRUE(pLook != NULL);
        pLook->OnUpdateSystemColors();
        CQelPVisualManagerVS2010 fallback;
        fallback.OnUpdateSystemColors();
        const CRect rect(0, 0, 24, 24);

        RowScroll scroll;
        scroll.SetRect(CRect(2, 2, 18, 20));
        scroll.m_bIsHighlighted = TRUE;
        DibCanvas a1(24, 24, kRowBack), b1(24, 24, kRowBack);
        pLook->OnDrawRibbonCategoryScroll(&a1.cdc(), &scroll);
        fallback.OnDrawRibbonCategoryScroll(&b1.cdc(), &scroll);
        EXPECT_TRUE(SameRowPixels(a1, b1)) << "scroll " << c.nBits;

        DibCanvas a2(24, 24, kRowBack), b2(24, 24, kRowBack);
        pLook->OnDrawRibbonSliderZoomButton(&a2.cdc(), NULL, rect, TRUE, TRUE, FALSE, FALSE);
        fallback.OnDrawRibbonSliderZoomButton(&b2.cdc(), NULL, rect, TRUE, TRUE, FALSE, FALSE);
        EXPECT_TRUE(SameRowPixels(a2, b2)) << "zoom " << c.nBits;

        DibCanvas a3(24, 24, kRowBack), b3(24, 24, kRowBack);
        pLook->OnDrawRibbonProgressBar(&a3.cdc(), NULL, rect, CRect(0, 0, 12, 24), FALSE);
        fallback.OnDrawRibbonProgressBar(&b3.cdc(), NULL, rect, CRect(0, 0, 12, 24), FALSE);
        EXPECT_TRUE(SameRowPixels(a3, b3)) << "progress " << c.nBits;

        RowButton lit;
        lit.SetRect(rect);
        lit.m_bIsHighlighted = TRUE;
        DibCanvas a4(24, 24, kRowBack), b4(24, 24, kRowBack);
        pLook->OnDrawRibbonPanelMenuArrow(&a4.cdc(), &lit, FALSE);
        fallback.OnDrawRibbonPanelMenuArrow(&b4.cdc(), &lit, FALSE);
        EXPECT_TRUE(SameRowPixels(a4, b4)) << "panel menu arrow " << c.nBits;

        RowButton disabled;
        disabled.m_bIsDisabled = TRUE;
        DibCanvas a5(24, 24, kRowBack), b5(24, 24, kRowBack);
        pLook->OnDrawRibbonMenuArrow(&a5.cdc(), &disabled, CQelPMenuImages::IdArrowDown, rect);
        fallback.OnDrawRibbonMenuArrow(&b5.cdc(), &disabled, CQelPMenuImages::IdArrowDown, rect);
        EXPECT_TRUE(SameRowPixels(a5, b5)) << "menu arrow " << c.nBits;

        RowButton link;
        EXPECT_RGB(fallback.GetRibbonLinkTextColor(&link, TRUE, FALSE),
                   pLook->GetRibbonLinkTextColor(&link, TRUE, FALSE));
        EXPECT_EQ(fallback.GetRibbonButtonsGroupMargin(), pLook->GetRibbonButtonsGroupMargin());
        EXPECT_EQ(fallback.GetRibbonCategoryTabExtraHeight(), pLook->GetRibbonCategoryTabExtraHeight());
        EXPECT_FALSE(pLook->UseIconImageInBackstage());
        DibCanvas a6(24, 24, kRowBack), b6(24, 24, kRowBack);
        EXPECT_EQ(fallback.OnDrawRibbonButtonsGroup(&b6.cdc(), NULL, rect),
                  pLook->OnDrawRibbonButtonsGroup(&a6.cdc(), NULL, rect));
        CQelPVisualManager::DestroyInstance();
    }
}

// Without the flat colours the 2003 tab is the base look's.
TEST_F(FlatLookTest, The2003CategoryTabAtEightBitsIsTheBaseTab) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    pLook->OnUpdateSystemColors();
    CQelPVisualManager base;
    base.OnUpdateSystemColors();
    RowTabRibbon ribbon;
    DibCanvas a(60, 30, kRowBack), b(60, 30, kRowBack);
    EXPECT_RGB(base.OnDrawRibbonCategoryTab(&b.cdc(), &ribbon.pHome->GetTab(), TRUE),
               pLook->OnDrawRibbonCategoryTab(&a.cdc(), &ribbon.pHome->GetTab(), TRUE));
    EXPECT_TRUE(SameRowPixels(a, b));
}

// The rows that make a brush or pen for one call leave the DC's own brush
// and pen selected, so theirs can be deleted: the 2013 dark-grey background
// and key tip, the VS2012 focused tab in a context colour.
TEST_F(FlatLookTest, OneCallBrushesAndPensLeaveTheDCAsItWas) {
    CQelPVisualManager2013::m_Style2013 = Qel2013DarkGray;
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    ASSERT_TRUE(pLook != NULL);
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Table"));
    ASSERT_TRUE(pCategory != NULL);
    pCategory->SetContextColor(1);
    pCategory->GetTab().SetRect(CRect(5, 5, 40, 25));
    pCategory->GetTab().SetFocusedFlag(TRUE);
    struct Row {
        const char* pszName;
        void (*pfnDraw)(CQelPVisualManager2013*, CDC*, CQelPRibbonCategory*);
    } rows[] = {
        {"background", [](CQelPVisualManager2013* p, CDC* pDC,
                          CQelPRibbonCategory*) { p->OnFillRibbonBackground(pDC, NULL, CRect(0, 0, 50, 30)); }},
        {"key tip", [](CQelPVisualManager2013* p, CDC* pDC,
                       CQelPRibbonCategory*) { p->OnDrawRibbonKeyTip(pDC, NULL, CRect(0, 0, 30, 20), _T("k")); }},
        {"context tab", [](CQelPVisualManager2013* p, CDC* pDC,
                           CQelPRibbonCategory* pCat) { p->OnDrawRibbonCategoryTab(pDC, &pCat->GetTab(), TRUE); }},
    };
    for (const Row& row : rows) {
        DibCanvas canvas(50, 30, kRowBack);
        HDC hdc = canvas.cdc().GetSafeHdc();
        const HGDIOBJ hBrush = ::GetCurrentObject(hdc, OBJ_BRUSH), hPen = ::GetCurrentObject(hdc, OBJ_PEN);
        row.pfnDraw(pLook, &canvas.cdc(), pCategory);
        EXPECT_EQ(hBrush, ::GetCurrentObject(hdc, OBJ_BRUSH)) << row.pszName;
        EXPECT_EQ(hPen, ::GetCurrentObject(hdc, OBJ_PEN)) << row.pszName;
        EXPECT_LT(CountRowColor(canvas, kRowBack, RECT{0, 0, 50, 30}), 50 * 30) << row.pszName << " drew";
    }
}

// The backstage view's separators are one-pixel lines across the middle of
// their rectangle: in the accent lightened by 0.2 (VS2012, and the styles of
// the later looks that fall back to it), RGB(91, 91, 91) in the 2013 dark
// grey, the control border colour in the 2016 dark grey and black.
TEST_F(FlatLookTest, BackstageViewSeparatorsAreLinesAcrossTheMiddle) {
    CQelPRibbonBackstageViewPanel panel;
    CQelPRibbonBackstageView view(NULL, &panel);
    const CRect rect(0, 0, 40, 9);
    auto Draw = [&](CQelPVisualManager* pLook, DibCanvas& canvas) {
        pLook->OnDrawSeparator(&canvas.cdc(), &view, rect, TRUE);
    };
    auto ExpectLine = [&](CQelPVisualManager* pLook, COLORREF clr, const char* what) {
        DibCanvas canvas(40, 9, kRowBack);
        Draw(pLook, canvas);
        EXPECT_RGB(clr, canvas.Pixel(0, 4)) << what;
        EXPECT_RGB(clr, canvas.Pixel(20, 4)) << what;
        EXPECT_RGB(kRowBack, canvas.Pixel(20, 3)) << what;
        EXPECT_RGB(kRowBack, canvas.Pixel(20, 5)) << what;
    };

    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    ASSERT_TRUE(pLook != NULL);
    ExpectLine(pLook, CQelPDrawManager::LightenColor(RGB(0, 122, 204), 0.2), "VS2012");

    CQelPVisualManager2013::m_Style2013 = Qel2013DarkGray;
    pLook = Install(RUNTIME_CLASS(CQelPVisualManager2013));
    ASSERT_TRUE(pLook != NULL);
    ExpectLine(pLook, RGB(91, 91, 91), "2013 dark grey");
    CQelPVisualManager2013::m_Style2013 = Qel2013White;
    ExpectLine(pLook, CQelPDrawManager::LightenColor(CQelPVisualManagerVS2012::m_clrAccent, 0.2), "2013 white");

    for (int nStyle : {Qel2016DarkGray, Qel2016Black}) {
        CQelPVisualManager2016* p2016 = SelectTheme2016(nStyle);
        ASSERT_TRUE(p2016 != NULL);
        ExpectLine(p2016, p2016->m_clrControlBorder, nStyle == Qel2016Black ? "2016 black" : "2016 dark grey");
    }
    CQelPVisualManager2013::m_Style2013 = Qel2013White;
    CQelPVisualManager2016* p2016 = SelectTheme2016(Qel2016Colorful);
    ASSERT_TRUE(p2016 != NULL);
    ExpectLine(p2016, CQelPDrawManager::LightenColor(CQelPVisualManagerVS2012::m_clrAccent, 0.2), "2016 colourful");
}
