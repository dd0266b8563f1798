// The Windows-theme look's window chrome beyond the rows of the drawing
// tests: the backgrounds of calculators, drop-down palettes and popup menus,
// a caption bar whose theme parts fail to draw, the menu border without the
// WINDOW class, the menu resize bar, caption buttons by state and owner, the
// title a docking pane's gripper carries and the hot-text glyph tint the look
// sets and takes back.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPCalculator.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPDockingControlBar.h"
#include "CQelPDropDownToolbarButton.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"
#include "WinXPThemeFixture.h"

namespace {

const COLORREF kXPChromeWhite = RGB(255, 255, 255);

}  // namespace

class WinXPThemeChrome : public WinXPThemeFixture {};

// A calculator keeps the XP look's background, a drop-down palette is a
// rebar of its own size, and a popup menu is the system menu colour with the
// MENU gutter over its image column (one pixel shorter at top and bottom, two
// wider).
TEST_F(WinXPThemeChrome, CalculatorPaletteAndPopupMenuBackgrounds) {
    // Classes whose colours the look does not read into the display record,
    // so that the XP look works from the same colours.
    FakeThemeData fake({L"REBAR", L"MENU"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    const CRect rect(4, 4, 56, 26);

    CQelPCalculator calculator;
    DibCanvas mine(60, 30, kXPChromeWhite), theirs(60, 30, kXPChromeWhite);
    pLook->OnFillBarBackground(&mine.cdc(), &calculator, rect, rect, FALSE);
    xp.OnFillBarBackground(&theirs.cdc(), &calculator, rect, rect, FALSE);
    EXPECT_TRUE(mine.SameColors(theirs)) << "calculator";
    EXPECT_TRUE(fake.Draws().empty());

    CQelPDropDownToolBar palette;
    DibCanvas paletteCanvas(60, 30, kXPChromeWhite);
    pLook->OnFillBarBackground(&paletteCanvas.cdc(), &palette, rect, rect, FALSE);
    EXPECT_EQ("REBAR 0 0 top", FakeThemePartAt(paletteCanvas, 10, 4));
    EXPECT_EQ("REBAR 0 0", FakeThemePartAt(paletteCanvas, 55, 25));
    EXPECT_EQ("-", FakeThemePartAt(paletteCanvas, 3, 15));
    EXPECT_EQ("-", FakeThemePartAt(paletteCanvas, 56, 15));

    CQelPPopupMenuBar menuBar;
    ASSERT_TRUE(menuBar.HasImageColumn());
    const int nGutterRight = rect.left + menuBar.GetImageColumnWidth() + 2;
    DibCanvas menu(60, 30, kXPChromeWhite);
    pLook->OnFillBarBackground(&menu.cdc(), &menuBar, rect, rect, FALSE);
    EXPECT_EQ("MENU 13 0 top", FakeThemePartAt(menu, rect.left, rect.top + 1));
    EXPECT_EQ("MENU 13 0", FakeThemePartAt(menu, nGutterRight - 1, rect.bottom - 2));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), menu.Pixel(rect.left, rect.top)) << "one pixel shorter at the top";
    EXPECT_EQ(::GetSysColor(COLOR_MENU), menu.Pixel(rect.left, rect.bottom - 1)) << "and at the bottom";
    EXPECT_EQ(::GetSysColor(COLOR_MENU), menu.Pixel(nGutterRight, 15));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), menu.Pixel(rect.right - 1, 15));
    EXPECT_EQ(kXPChromeWhite, menu.Pixel(rect.right, 15));

    // A bar with a background of its own: the XP look's menu brush; a column
    // drawn the full height: the gutter over the column itself, no more.
    CQelPPopupMenuBar ownBar;
    ownBar.m_bWindowBackground = TRUE;
    ownBar.SetFullHeightImageColumn(TRUE);
    const int nColumnRight = rect.left + ownBar.GetImageColumnWidth();
    DibCanvas own(60, 30, kXPChromeWhite);
    pLook->OnFillBarBackground(&own.cdc(), &ownBar, rect, rect, FALSE);
    EXPECT_EQ("MENU 13 0 top", FakeThemePartAt(own, rect.left, rect.top));
    EXPECT_EQ("MENU 13 0", FakeThemePartAt(own, nColumnRight - 1, rect.bottom - 1));
    EXPECT_EQ(pLook->clrMenuLight, own.Pixel(nColumnRight, 15));
    EXPECT_EQ(pLook->clrMenuLight, own.Pixel(rect.right - 1, 15));
    ASSERT_NE(pLook->clrMenuLight, ::GetSysColor(COLOR_MENU));
}

// A caption bar without its own colour is the rebar with the tooltip over
// it only when the theme draws both; when either fails the XP look fills it.
TEST_F(WinXPThemeChrome, CaptionBarFallsToTheXPLookWhenAThemePartFails) {
    CQelPVisualManagerXP xp(TRUE);
    CQelPCaptionBar bar;
    const CRect rect(4, 4, 56, 26);
    DibCanvas theirs(60, 30, kXPChromeWhite);
    xp.OnFillBarBackground(&theirs.cdc(), &bar, rect, rect, FALSE);
    for (const wchar_t* pszFailing : {L"REBAR", L"TOOLTIP"}) {
        SCOPED_TRACE(std::string(pszFailing, pszFailing + wcslen(pszFailing)));
        FakeThemeData fake({L"REBAR", L"TOOLTIP"});
        fake.FailDrawing(pszFailing);
        auto pLook = MakeLook();
        DibCanvas mine(60, 30, kXPChromeWhite);
        pLook->OnFillBarBackground(&mine.cdc(), &bar, rect, rect, FALSE);
        for (const CPoint& pt : {CPoint(5, 5), CPoint(30, 15), CPoint(55, 25)})
            EXPECT_EQ(theirs.Pixel(pt.x, pt.y), mine.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
        EXPECT_EQ("-", FakeThemePartAt(mine, 30, 15));
    }
}

// With WINDOW closed a popup menu's border is the XP look's, opened towards
// the menu button it dropped from even when the XP option is off; the option
// is given back afterwards.
TEST_F(WinXPThemeChrome, MenuBorderWithoutWindowClassOpensTowardsItsButton) {
    FakeThemeData fake({L"MENU"});
    auto pLook = MakeLook();
    ASSERT_FALSE(pLook->IsWindowsThemeUsed());
    CQelPVisualManagerXP xp(TRUE);

    // The bar holding the button, and the menu right below the button.
    TestWindow barWindow, menuWindow;
    ::SetWindowPos(barWindow.Hwnd(), NULL, 100, 100, 200, 80, SWP_NOZORDER | SWP_NOACTIVATE);
    CQelPToolbarMenuButton button;
    button.m_pWndParent = barWindow.Wnd();
    button.SetRect(CRect(10, 0, 50, 20));
    CRect rectButton = button.Rect();
    barWindow.Wnd()->ClientToScreen(rectButton);
    ::SetWindowPos(menuWindow.Hwnd(), NULL, rectButton.left - 5, rectButton.bottom, 100, 60,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    CQelPPopupMenu menu;
    ASSERT_TRUE(menu.Attach(menuWindow.Hwnd()));
    menu.m_pParentBtn = &button;
    menu.m_iDropDirection = 1;
    button.m_pPopupMenu = &menu;

    const CRect rect(0, 0, 100, 60);
    DibCanvas open(100, 60, kXPChromeWhite), closed(100, 60, kXPChromeWhite), mine(100, 60, kXPChromeWhite);
    xp.bConnectMenuToParent = TRUE;
    xp.OnDrawMenuBorder(&open.cdc(), &menu, rect);
    xp.bConnectMenuToParent = FALSE;
    xp.OnDrawMenuBorder(&closed.cdc(), &menu, rect);
    pLook->bConnectMenuToParent = FALSE;
    pLook->OnDrawMenuBorder(&mine.cdc(), &menu, rect);

    button.m_pPopupMenu = NULL;
    menu.m_pParentBtn = NULL;
    menu.Detach();
    EXPECT_FALSE(open.SameColors(closed)) << "the border opens towards the button";
    EXPECT_TRUE(mine.SameColors(open));
    EXPECT_FALSE(pLook->bConnectMenuToParent);
}

// The menu resize bar: the XP look's image-column fill, the gripper in the
// theme's dark shadow and a frame in the XP look's inner menu-frame colour.
TEST_F(WinXPThemeChrome, MenuResizeBarInTheXPLooksColours) {
    FakeThemeData fake({L"WINDOW", L"MENU"});
    auto pLook = MakeLook();
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_NE(pLook->clrMenuLight, pLook->clrBarBackground);
    ASSERT_NE(gd.clrThemeDkShadow, pLook->clrBarBackground);
    DibCanvas canvas(80, 14, kXPChromeWhite);
    const CRect rect(0, 0, 80, 14);
    pLook->OnDrawMenuResizeBar(&canvas.cdc(), rect, 2);
    for (const CPoint& pt : {CPoint(0, 0), CPoint(79, 0), CPoint(0, 13), CPoint(79, 13), CPoint(40, 0)})
        EXPECT_EQ(pLook->clrMenuLight, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_EQ(pLook->clrBarBackground, canvas.Pixel(5, 7));
    EXPECT_GT(canvas.Count(gd.clrThemeDkShadow, CRect(1, 1, 79, 13)), 0) << "the gripper";
    EXPECT_EQ(0, canvas.Count(kXPChromeWhite));
    EXPECT_TRUE(fake.Draws().empty());
}

// Caption buttons other than the pin and close buttons: TOOLBAR part 1, 4
// disabled, pushed 3 when hot else 1, otherwise 2 hot else 1. Before Vista a
// button without an owner window is shrunk 1 each side and 2 at top and
// bottom; a button of a frame's own caption is 3 pixels shorter and 2
// narrower in every version.
TEST_F(WinXPThemeChrome, CaptionButtonsByStateVersionAndOwner) {
    FakeThemeData fake({L"TOOLBAR", L"WINDOW"});
    DisplayRecordScope display;
    auto pLook = MakeLook();

    const struct {
        BOOL bDisabled, bPushed, bHot;
        int nState;
    } states[] = {
        {TRUE, TRUE, TRUE, 4},   {FALSE, TRUE, TRUE, 3},   {FALSE, TRUE, FALSE, 1},
        {FALSE, FALSE, TRUE, 2}, {FALSE, FALSE, FALSE, 1},
    };
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    CQelPCaptionButton button(26);
    button.Move(CPoint(0, 0));
    button.m_clrForeground = RGB(1, 2, 3);  // a glyph colour of its own: no glyph over the probes
    const CRect r = button.GetRect();
    ASSERT_GT(r.Width(), 8);
    for (const auto& s : states) {
        SCOPED_TRACE(s.nState);
        button.m_bPushed = s.bPushed;
        button.m_bFocused = s.bHot;
        DibCanvas canvas(40, 40, kXPChromeWhite);
        pLook->OnDrawCaptionButton(&canvas.cdc(), &button, TRUE, TRUE, FALSE, s.bDisabled, -1);
        EXPECT_EQ("TOOLBAR 1 " + std::to_string(s.nState) + " top", FakeThemePartAt(canvas, r.left, r.top));
        EXPECT_EQ("TOOLBAR 1 " + std::to_string(s.nState), FakeThemePartAt(canvas, r.right - 1, r.bottom - 1));
    }
    button.m_bPushed = FALSE;
    button.m_bFocused = FALSE;

    // Before Vista: shrunk 1 and 2.
    display.SetWindows(DisplayRecordScope::Windows::XP);
    DibCanvas old(40, 40, kXPChromeWhite);
    pLook->OnDrawCaptionButton(&old.cdc(), &button, TRUE, TRUE, FALSE, FALSE, -1);
    EXPECT_EQ("-", FakeThemePartAt(old, r.left, r.top + 5));
    EXPECT_EQ("-", FakeThemePartAt(old, r.left + 3, r.top + 1));
    EXPECT_EQ("TOOLBAR 1 1 top", FakeThemePartAt(old, r.left + 1, r.top + 2));
    EXPECT_EQ("TOOLBAR 1 1", FakeThemePartAt(old, r.right - 2, r.bottom - 3));
    EXPECT_EQ("-", FakeThemePartAt(old, r.right - 1, r.bottom - 3));
    EXPECT_EQ("-", FakeThemePartAt(old, r.right - 2, r.bottom - 2));

    // A frame's own caption button, in both versions.
    for (auto version : {DisplayRecordScope::Windows::XP, DisplayRecordScope::Windows::Win7}) {
        display.SetWindows(version);
        CQelPFrameCaptionButton frameButton(26);
        frameButton.SetRect(CRect(2, 2, 24, 22));
        DibCanvas canvas(40, 40, kXPChromeWhite);
        pLook->OnDrawCaptionButton(&canvas.cdc(), &frameButton, TRUE, TRUE, FALSE, FALSE, -1);
        EXPECT_EQ("TOOLBAR 1 1 top", FakeThemePartAt(canvas, 2, 2));
        EXPECT_EQ("TOOLBAR 1 1", FakeThemePartAt(canvas, 21, 18));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 22, 10));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 10, 19));
    }
}

// A docking pane's gripper carries the pane's title in the button text
// colour; a pane without a window carries none.
TEST_F(WinXPThemeChrome, DockingPaneGripperCarriesItsTitle) {
    FakeThemeData fake({L"REBAR"});
    auto pLook = MakeLook();
    const COLORREF clrText = g_QelGlobalData.clrBtnText;
    ASSERT_NE(kXPChromeWhite, clrText);
    const CRect rect(0, 0, 120, 24);

    CQelPDockingControlBar untitled;
    DibCanvas bare(120, 24, kXPChromeWhite);
    pLook->OnDrawBarGripper(&bare.cdc(), rect, FALSE, &untitled);
    EXPECT_EQ(0, bare.Count(clrText));

    TestWindow window;
    ::SetWindowText(window.Hwnd(), _T("Pane"));
    CQelPDockingControlBar pane;
    ASSERT_TRUE(pane.Attach(window.Hwnd()));
    DibCanvas canvas(120, 24, kXPChromeWhite);
    pLook->OnDrawBarGripper(&canvas.cdc(), rect, FALSE, &pane);
    pane.Detach();
    EXPECT_GT(canvas.Count(clrText, CRect(8, 0, 120, 24)), 0) << "the title beside the strip";
    EXPECT_EQ(0, canvas.Count(clrText, CRect(0, 0, 120, 2))) << "centred: clear of the top";
    EXPECT_EQ(0, canvas.Count(clrText, CRect(0, 22, 120, 24))) << "and of the bottom";
}

// The look tints the hot-text glyph variant (5) with the hot-text colour at
// each colour refresh and leaves it untinted (black) when it goes.
TEST_F(WinXPThemeChrome, HotTextGlyphsAreTintedWhileTheLookLives) {
    FakeThemeData fake({});
    const COLORREF clrHot = g_QelGlobalData.clrHotText;
    ASSERT_NE(RGB(0, 0, 0), clrHot);
    auto glyphPixel = [] {
        DibCanvas canvas(9, 9, RGB(255, 255, 255));
        CQelPMenuImages::Draw(&canvas.cdc(), CQelPMenuImages::IdClose, CPoint(0, 0), CQelPMenuImages::ImageBlack2);
        return canvas.Pixel(1, 1);
    };
    {
        auto pLook = MakeLook();
        EXPECT_EQ(clrHot, glyphPixel());
    }
    EXPECT_EQ(RGB(0, 0, 0), glyphPixel());
}

// A menu item's image border: MENU part 12 state 2 for a checked item,
// nothing for another; without MENU the look's own toolbar button border.
TEST_F(WinXPThemeChrome, MenuImageBorderOfACheckedItem) {
    FakeThemeData fake({L"MENU", L"TOOLBAR"});
    auto pLook = MakeLook();
    CQelPToolbarMenuButton item;
    const CRect rect(2, 2, 22, 22);
    for (UINT nStyle : {0x10000u, 0u}) {
        SCOPED_TRACE(nStyle);
        item.m_nStyle = nStyle;
        DibCanvas canvas(24, 24, kXPChromeWhite);
        pLook->OnDrawMenuImageRectBorder(&canvas.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
        EXPECT_EQ(nStyle != 0 ? "MENU 12 2" : "-", FakeThemePartAt(canvas, 12, 12));
    }
    fake.SetClassOpen(L"MENU", false);
    auto pNoMenu = MakeLook();
    item.m_nStyle = 0x10000;
    DibCanvas mine(24, 24, kXPChromeWhite), theirs(24, 24, kXPChromeWhite);
    pNoMenu->OnDrawMenuImageRectBorder(&mine.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
    pNoMenu->OnDrawButtonBorder(&theirs.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_EQ("TOOLBAR 1 6", FakeThemePartAt(mine, 12, 12));
}

// Mini-frame captions are left unfilled with WINDOW open (the caption text
// colour answered); bar borders are the plain look's.
TEST_F(WinXPThemeChrome, MiniFrameCaptionAndBarBorder) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    CQelPVisualManager plain(TRUE);
    DibCanvas caption(40, 20, kXPChromeWhite);
    EXPECT_EQ(g_QelGlobalData.clrCaptionText,
              pLook->OnFillMiniFrameCaption(&caption.cdc(), CRect(0, 0, 40, 20), NULL, TRUE));
    EXPECT_EQ(0, caption.CountOther(kXPChromeWhite));

    CQelPCaptionBar bar;
    bar.SetBarStyle(CBRS_BORDER_ANY);
    DibCanvas mine(40, 20, kXPChromeWhite), theirs(40, 20, kXPChromeWhite);
    CRect r1(0, 0, 40, 20), r2(0, 0, 40, 20);
    pLook->OnDrawBarBorder(&mine.cdc(), &bar, r1);
    plain.OnDrawBarBorder(&theirs.cdc(), &bar, r2);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_EQ(r2, r1);

    fake.SetClassOpen(L"WINDOW", false);
    auto pClosed = MakeLook();
    DibCanvas closed(40, 20, kXPChromeWhite), closedPlain(40, 20, kXPChromeWhite);
    EXPECT_EQ(plain.OnFillMiniFrameCaption(&closedPlain.cdc(), CRect(0, 0, 40, 20), NULL, TRUE),
              pClosed->OnFillMiniFrameCaption(&closed.cdc(), CRect(0, 0, 40, 20), NULL, TRUE));
    EXPECT_TRUE(closed.SameColors(closedPlain));
}

// The caption bar's border: the REBAR background (or the bar's border
// colour) with a raised frame in the theme's highlight and shadow unless
// flat; its text the TOOLTIP text colour (the theme text when the theme has
// none), the plain look's for a message bar or a bar with its own colour.
TEST_F(WinXPThemeChrome, CaptionBarBorderAndText) {
    FakeThemeData fake({L"REBAR", L"TOOLTIP"});
    auto pLook = MakeLook();
    CQelPVisualManager plain(TRUE);
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPCaptionBar bar;
    const CRect rect(0, 0, 40, 20);

    DibCanvas raised(40, 20, kXPChromeWhite);
    pLook->OnDrawCaptionBarBorder(&raised.cdc(), &bar, rect, QelNoColor, FALSE);
    EXPECT_EQ("REBAR 0 0", FakeThemePartAt(raised, 20, 10));
    EXPECT_EQ(gd.clrThemeHilite, raised.Pixel(0, 10));
    EXPECT_EQ(gd.clrThemeShadow, raised.Pixel(39, 10));
    DibCanvas flat(40, 20, kXPChromeWhite);
    const COLORREF kBorder = RGB(10, 120, 30);
    pLook->OnDrawCaptionBarBorder(&flat.cdc(), &bar, rect, kBorder, TRUE);
    EXPECT_EQ(40 * 20, flat.Count(kBorder));

    EXPECT_EQ(fake.ColorOf(L"TOOLTIP", 1, 0, 3803), pLook->GetCaptionBarTextColor(&bar));
    bar.m_clrBarBackground = kBorder;
    EXPECT_EQ(plain.GetCaptionBarTextColor(&bar), pLook->GetCaptionBarTextColor(&bar));
    bar.m_clrBarBackground = QelNoColor;
    bar.SetMessageBarMode(TRUE);
    EXPECT_EQ(plain.GetCaptionBarTextColor(&bar), pLook->GetCaptionBarTextColor(&bar));
    bar.SetMessageBarMode(FALSE);
    fake.FailProperty(3803);
    EXPECT_EQ(gd.clrThemeText, pLook->GetCaptionBarTextColor(&bar));
}
