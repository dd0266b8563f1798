// The Office 2007 look's frames of menu buttons and of buttons on menu bars,
// popup menus, colour bars and the outlook bar's toolbar, the menu item
// highlight, check marks and labels, and the text colours of menus, menu
// bars and toolbars, drawn from the FIX_BARPARTS fixture (other fixture
// images loaded under the bars' names, one band of colour per frame).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPColorBar.h"
#include "CQelPMenuBar.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The fixture images of FIX_BARPARTS, by their number in the colour rule.
const int kBarsCheckMark = 6;       // rows 0-3 the mark, rows 4-7 the disabled mark
const int kBarsRadioMark = 7;       // the same
const int kBarsMenuHighlight = 37;  // one 4 x 2 frame
const int kBarsMenuHighlightDisabled = 45;
const int kBarsMenuItemBack = 38;   // two frames
const int kBarsMenuBarButton = 42;  // four frames
const int kBarsToolbarButton = 84;  // five frames

const COLORREF kBarsSentinel = RGB(1, 2, 3);

// The platform's toolbar button flags.
const UINT kBarsChecked = 0x10000;
const UINT kBarsPressed = 0x20000;
const UINT kBarsDisabled = 0x40000;

}  // namespace

class BarButtons2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    BarButtons2007() : FixtureStyle2007Test(L"FIX_BARPARTS") {}

    // The fixture frame (or -1) a button frame drawn into a 20 x 20 canvas
    // shows in its middle, with the number of pixels drawn.
    int FrameOf(CQelPToolbarButton& button, CWnd* pBar, UINT nStyle, CQelPVisualManager::QelButtonState state,
                int nImage, int* pnDrawn) {
        button.m_pWndParent = pBar;
        button.m_nStyle = nStyle;
        DibCanvas canvas(20, 20, kBarsSentinel);
        m_look.OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 20, 19), state);
        if (pnDrawn != NULL) *pnDrawn = canvas.CountOther(kBarsSentinel);
        return FixtureRowOf(nImage, canvas.Pixel(10, 10));
    }
};

// A menu button on the menu bar: the menu bar's button image 0 while
// pressed or hot, no frame otherwise.
TEST_F(BarButtons2007, MenuBarButtonOnlyWhilePressedOrHot) {
    CQelPMenuBar menuBar;
    CQelPToolbarMenuButton button;
    int nDrawn = 0;
    EXPECT_EQ(0, FrameOf(button, &menuBar, 0, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuBarButton, &nDrawn));
    EXPECT_EQ(20 * 19, nDrawn);
    EXPECT_EQ(0, FrameOf(button, &menuBar, 0, CQelPVisualManager::ButtonsIsPressed, kBarsMenuBarButton, &nDrawn));
    EXPECT_EQ(-1, FrameOf(button, &menuBar, 0, CQelPVisualManager::ButtonsIsRegular, kBarsMenuBarButton, &nDrawn));
    EXPECT_EQ(0, nDrawn);
    // Not the toolbar's button image, whatever the flags.
    EXPECT_EQ(-1, FrameOf(button, &menuBar, kBarsChecked, CQelPVisualManager::ButtonsIsHighlighted, kBarsToolbarButton,
                          NULL));
}

// A menu item: checked, the item back (1 disabled, else 0) a pixel lower at
// the bottom; unchecked, the highlight (its disabled twin for a disabled
// item) while pressed or hot, else nothing.
TEST_F(BarButtons2007, MenuItemFramesByCheckAndState) {
    CQelPPopupMenuBar itemBar;
    CQelPToolbarMenuButton item;
    struct Case {
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        int nImage, nFrame;  // nFrame -1: nothing drawn
    };
    const Case cases[] = {
        {kBarsChecked, CQelPVisualManager::ButtonsIsRegular, kBarsMenuItemBack, 0},
        {kBarsChecked, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuItemBack, 0},
        {kBarsChecked | kBarsDisabled, CQelPVisualManager::ButtonsIsRegular, kBarsMenuItemBack, 1},
        {0, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuHighlight, 0},
        {0, CQelPVisualManager::ButtonsIsPressed, kBarsMenuHighlight, 0},
        {kBarsDisabled, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuHighlightDisabled, 0},
        {0, CQelPVisualManager::ButtonsIsRegular, kBarsMenuHighlight, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.nStyle << " state " << c.state);
        int nDrawn = 0;
        EXPECT_EQ(c.nFrame, FrameOf(item, &itemBar, c.nStyle, c.state, c.nImage, &nDrawn));
        const BOOL bChecked = (c.nStyle & kBarsChecked) != 0;
        EXPECT_EQ(c.nFrame < 0 ? 0 : bChecked ? 20 * 20 : 20 * 19, nDrawn);
    }
}

// Buttons on a colour bar: hot the menu highlight, checked the item back
// (1 when disabled), the others the 2003 frame; buttons on the outlook
// bar's toolbar always the 2003 frame; a menu button on another toolbar the
// toolbar's button image.
TEST_F(BarButtons2007, ColourBarOutlookAndToolbarButtons) {
    CQelPColorBar colorBar;
    CQelPToolbarButton button;
    struct Case {
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        int nImage, nFrame;  // nImage 0: the 2003 frame
    };
    const Case cases[] = {
        {kBarsChecked | kBarsDisabled, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuItemBack, 1},
        {kBarsDisabled, CQelPVisualManager::ButtonsIsHighlighted, 0, 0},
        {0, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuHighlight, 0},
        {kBarsChecked, CQelPVisualManager::ButtonsIsHighlighted, kBarsMenuHighlight, 0},
        {kBarsChecked, CQelPVisualManager::ButtonsIsRegular, kBarsMenuItemBack, 0},
        {0, CQelPVisualManager::ButtonsIsPressed, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.nStyle << " state " << c.state);
        if (c.nImage != 0) {
            EXPECT_EQ(c.nFrame, FrameOf(button, &colorBar, c.nStyle, c.state, c.nImage, NULL));
            continue;
        }
        button.m_pWndParent = &colorBar;
        button.m_nStyle = c.nStyle;
        DibCanvas own(20, 20, kBarsSentinel), inherited(20, 20, kBarsSentinel);
        m_look.OnDrawButtonBorder(&own.cdc(), &button, CRect(0, 0, 20, 19), c.state);
        m_look.CQelPVisualManager2003::OnDrawButtonBorder(&inherited.cdc(), &button, CRect(0, 0, 20, 19), c.state);
        EXPECT_TRUE(own.SameColors(inherited));
    }

    CQelPOutlookBarToolBar outlookBar;
    button.m_pWndParent = &outlookBar;
    button.m_nStyle = kBarsChecked;
    DibCanvas own(20, 20, kBarsSentinel), inherited(20, 20, kBarsSentinel);
    m_look.OnDrawButtonBorder(&own.cdc(), &button, CRect(0, 0, 20, 19), CQelPVisualManager::ButtonsIsHighlighted);
    m_look.CQelPVisualManager2003::OnDrawButtonBorder(&inherited.cdc(), &button, CRect(0, 0, 20, 19),
                                                      CQelPVisualManager::ButtonsIsHighlighted);
    EXPECT_TRUE(own.SameColors(inherited));
    EXPECT_EQ(-1, FixtureRowOf(kBarsToolbarButton, own.Pixel(10, 10)));

    CQelPToolBar toolBar;
    CQelPToolbarMenuButton menuButton;
    EXPECT_EQ(4, FrameOf(menuButton, &toolBar, kBarsChecked, CQelPVisualManager::ButtonsIsHighlighted,
                         kBarsToolbarButton, NULL));
    EXPECT_EQ(
        2, FrameOf(menuButton, &toolBar, kBarsPressed, CQelPVisualManager::ButtonsIsRegular, kBarsToolbarButton, NULL));
}

// A highlighted menu item: the highlight image over the item, its disabled
// twin for a disabled item.
TEST_F(BarButtons2007, MenuItemHighlight) {
    CQelPToolbarMenuButton item;
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled);
        item.m_nStyle = bDisabled ? kBarsDisabled : 0;
        DibCanvas canvas(20, 10, kBarsSentinel);
        COLORREF clrText = QelNoColor;
        m_look.OnHighlightMenuItem(&canvas.cdc(), &item, CRect(0, 0, 20, 10), clrText);
        EXPECT_EQ(200, canvas.Count(FixtureRow(bDisabled ? kBarsMenuHighlightDisabled : kBarsMenuHighlight, 0)));
    }
}

// Menu check and radio marks: the check strip, or the radio strip for a
// radio item, centred; the second row of images for a disabled item.
TEST_F(BarButtons2007, MenuCheckMarksByKindAndState) {
    CQelPToolbarMenuButton item;
    struct Case {
        BOOL bRadio, bDisabled;
        int nImage, nFirstRow;
    };
    const Case cases[] = {{FALSE, FALSE, kBarsCheckMark, 0},
                          {FALSE, TRUE, kBarsCheckMark, 4},
                          {TRUE, FALSE, kBarsRadioMark, 0},
                          {TRUE, TRUE, kBarsRadioMark, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "radio " << c.bRadio << " disabled " << c.bDisabled);
        item.m_nStyle = c.bDisabled ? kBarsDisabled : 0;
        DibCanvas canvas(12, 12, kBarsSentinel);
        m_look.OnDrawMenuCheck(&canvas.cdc(), &item, CRect(0, 0, 12, 12), FALSE, c.bRadio);
        EXPECT_EQ(144 - 16, canvas.Count(kBarsSentinel));
        for (int y = 0; y < 4; y++) EXPECT_EQ(c.nFirstRow + y, FixtureRowOf(c.nImage, canvas.Pixel(5, 4 + y)));
    }
}

// A menu label: the group background, the two-line separator along its
// bottom, the group text; a style without a group text answers the menu
// text.
TEST_F(BarButtons2007, MenuLabel) {
    DibCanvas canvas(20, 10, kBarsSentinel);
    EXPECT_EQ(RGB(155, 0, 0), m_look.OnDrawMenuLabel(&canvas.cdc(), CRect(0, 0, 20, 10)));
    EXPECT_EQ(20 * 8, canvas.Count(RGB(154, 0, 0), CRect(0, 0, 20, 8)));
    EXPECT_EQ(20, canvas.Count(RGB(156, 0, 0), CRect(0, 8, 20, 9)));
    EXPECT_EQ(20, canvas.Count(RGB(157, 0, 0), CRect(0, 9, 20, 10)));

    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(L"<STYLE><MENU><TextNormal>158,0,0</TextNormal></MENU></STYLE>"));
    DibCanvas plain(20, 10, kBarsSentinel);
    EXPECT_EQ(RGB(158, 0, 0), look.OnDrawMenuLabel(&plain.cdc(), CRect(0, 0, 20, 10)));
}

// Text colours: menu items the normal or disabled menu text (a highlighted
// item keeps the normal one), a highlighted item's text query the
// highlighted one; buttons of the menu bar its texts, other buttons the
// toolbar's: disabled, highlighted when pressed or hot, else normal; the
// disabled text is the toolbar's.
TEST_F(BarButtons2007, MenuMenuBarAndToolbarTexts) {
    CQelPToolbarMenuButton item;
    EXPECT_EQ(RGB(151, 0, 0), m_look.GetMenuItemTextColor(&item, FALSE, FALSE));
    EXPECT_EQ(RGB(151, 0, 0), m_look.GetMenuItemTextColor(&item, TRUE, FALSE));
    EXPECT_EQ(RGB(153, 0, 0), m_look.GetMenuItemTextColor(&item, TRUE, TRUE));
    EXPECT_EQ(RGB(152, 0, 0), m_look.GetHighlightedMenuItemTextColor(&item));
    EXPECT_EQ(RGB(163, 0, 0), m_look.GetDisabledTextColor());

    CQelPMenuBar menuBar;
    CQelPToolBar toolBar;
    struct Case {
        CWnd* pBar;
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        COLORREF clrText;
    };
    const Case cases[] = {
        {&menuBar, 0, CQelPVisualManager::ButtonsIsRegular, RGB(164, 0, 0)},
        {&menuBar, 0, CQelPVisualManager::ButtonsIsHighlighted, RGB(165, 0, 0)},
        {&menuBar, 0, CQelPVisualManager::ButtonsIsPressed, RGB(165, 0, 0)},
        {&menuBar, kBarsDisabled, CQelPVisualManager::ButtonsIsHighlighted, RGB(166, 0, 0)},
        {&toolBar, 0, CQelPVisualManager::ButtonsIsRegular, RGB(161, 0, 0)},
        {&toolBar, 0, CQelPVisualManager::ButtonsIsPressed, RGB(162, 0, 0)},
        {&toolBar, kBarsDisabled, CQelPVisualManager::ButtonsIsPressed, RGB(163, 0, 0)},
        {NULL, 0, CQelPVisualManager::ButtonsIsHighlighted, RGB(162, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.pBar == &menuBar ? "menu bar " : "toolbar ") << c.nStyle << " " << c.state);
        CQelPToolbarButton button;
        button.m_pWndParent = c.pBar;
        button.m_nStyle = c.nStyle;
        EXPECT_EQ(c.clrText, m_look.GetToolbarButtonTextColor(&button, c.state));
    }
}
