// The Windows-theme look's grippers, separators, menu extras, floating
// borders and docking captions, its list items, date-time and browse
// buttons, colour records, tab buttons, popup windows and ribbon colours:
// which class, part and state each draws (read back from the pixels the fake
// theme fills), the colours it reads from the theme, and the fall-back to the
// XP look with no class open.
#include <afxwin.h>
#include <afxwinstate.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPCalendar.h"
#include "CQelPCaptionButton.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "CQelPRibbonButton.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelCalendarColors.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"
#include "WinXPThemeFixture.h"

namespace {

const COLORREF kBlank = RGB(255, 255, 255);

// The width of the menu's image column as the menus lay it out: the image,
// a margin each side and 2 pixels.
int MenuImageColumn(CQelPVisualManager* pLook) {
    SIZE size = {0, 0};
    CQelPToolBar::GetMenuImageSize(size);
    return size.cx + 2 * pLook->GetMenuImageMargin();
}

// A button of a popup window, hot or pushed as a test sets it.
class PopupButton : public CQelPPopupWndButton {
public:
    void Set(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

}  // namespace

class WinXPThemeBarsPanes : public WinXPThemeFixture {};

// ---------------------------------------------------------------------------
// Grippers and separators

TEST_F(WinXPThemeBarsPanes, GrippersAreSixPixelRebarStripsAndGiveTheColoursBack) {
    FakeThemeData fake({L"REBAR"});
    auto pLook = MakeLook();
    CQelPToolBar toolbar;
    CQelPDockingControlBar pane;
    const struct {
        CQelPBaseControlBar* pBar;
        BOOL bHorizontal;
        CPoint inside, beyond, edge;  // in the strip, past its 6 pixels, in the 2-pixel margin
        const char* expected;
    } rows[] = {
        // Horizontal: 2 pixels in from the left, 6 wide, 2 off top and bottom.
        {&toolbar, TRUE, CPoint(7, 15), CPoint(8, 15), CPoint(5, 1), "REBAR 1 0"},
        {&toolbar, FALSE, CPoint(15, 7), CPoint(15, 8), CPoint(1, 5), "REBAR 2 0"},
        // A docking pane's gripper runs the other way.
        {&pane, TRUE, CPoint(15, 7), CPoint(15, 8), CPoint(1, 5), "REBAR 2 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        DibCanvas canvas(30, 30, kBlank);
        CDC& dc = canvas.cdc();
        dc.SetTextColor(RGB(1, 2, 3));
        dc.SetBkColor(RGB(4, 5, 6));
        pLook->OnDrawBarGripper(&dc, CRect(0, 0, 30, 30), row.bHorizontal, row.pBar);
        EXPECT_EQ(row.expected, FakeThemePartAt(canvas, row.inside.x, row.inside.y));
        EXPECT_EQ("-", FakeThemePartAt(canvas, row.beyond.x, row.beyond.y));
        EXPECT_EQ("-", FakeThemePartAt(canvas, row.edge.x, row.edge.y));
        EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
        EXPECT_EQ(RGB(4, 5, 6), dc.GetBkColor());
    }
    // The strip's first pixel: 2 in from the rectangle's left edge.
    DibCanvas canvas(30, 30, kBlank);
    pLook->OnDrawBarGripper(&canvas.cdc(), CRect(0, 0, 30, 30), TRUE, &toolbar);
    EXPECT_EQ("-", FakeThemePartAt(canvas, 1, 15));
    EXPECT_EQ("REBAR 1 0", FakeThemePartAt(canvas, 2, 15));
}

TEST_F(WinXPThemeBarsPanes, ToolbarSeparatorsAndThePopupMenuBand) {
    FakeThemeData fake({L"TOOLBAR", L"MENU"});
    auto pLook = MakeLook();
    CQelPToolBar toolbar;
    DibCanvas canvas(40, 30, kBlank);
    pLook->OnDrawSeparator(&canvas.cdc(), &toolbar, CRect(2, 2, 8, 28), TRUE);
    EXPECT_EQ("TOOLBAR 5 0", FakeThemePartAt(canvas, 5, 15));
    pLook->OnDrawSeparator(&canvas.cdc(), &toolbar, CRect(10, 2, 38, 8), FALSE);
    EXPECT_EQ("TOOLBAR 6 0", FakeThemePartAt(canvas, 20, 5));
    // A horizontal separator one pixel wide is widened by one.
    DibCanvas narrow(40, 30, kBlank);
    pLook->OnDrawSeparator(&narrow.cdc(), &toolbar, CRect(20, 2, 21, 28), TRUE);
    EXPECT_EQ("TOOLBAR 5 0", FakeThemePartAt(narrow, 21, 15));
    EXPECT_EQ("-", FakeThemePartAt(narrow, 22, 15));

    // A popup menu's separator: a band from 3 above the middle to 3 below
    // the midpoint of that top and the bottom, right of the image column.
    CQelPPopupMenuBar menuBar;
    const CRect rect(0, 10, 120, 20);  // middle 15: band rows 12 to 18
    DibCanvas menu(120, 30, kBlank);
    pLook->OnDrawSeparator(&menu.cdc(), &menuBar, rect, FALSE);
    const int nColumn = MenuImageColumn(CQelPVisualManager::GetInstance()) + 2;
    EXPECT_EQ("-", FakeThemePartAt(menu, nColumn + 5, 11));
    EXPECT_EQ("MENU 15 0 top", FakeThemePartAt(menu, nColumn + 5, 12));
    EXPECT_EQ("MENU 15 0", FakeThemePartAt(menu, nColumn + 5, 18));
    EXPECT_EQ("-", FakeThemePartAt(menu, nColumn + 5, 19));
    EXPECT_EQ("-", FakeThemePartAt(menu, nColumn - 1, 15)) << "the image column keeps its gutter";
    EXPECT_EQ("MENU 15 0", FakeThemePartAt(menu, nColumn, 15));
    EXPECT_EQ("MENU 15 0", FakeThemePartAt(menu, 119, 15));
}

TEST_F(WinXPThemeBarsPanes, PopupMenuSeparatorWithoutMenuClassIsTheXPLooks) {
    // Classes whose colours the look does not read into the display record,
    // so that both looks work from the same colours.
    FakeThemeData fake({L"REBAR", L"STATUS"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPPopupMenuBar menuBar;
    DibCanvas mine(120, 30, kBlank), theirs(120, 30, kBlank);
    pLook->OnDrawSeparator(&mine.cdc(), &menuBar, CRect(0, 10, 120, 20), FALSE);
    xp.OnDrawSeparator(&theirs.cdc(), &menuBar, CRect(0, 10, 120, 20), FALSE);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_NE(0, mine.CountOther(kBlank));
}

// ---------------------------------------------------------------------------
// Menu extras

TEST_F(WinXPThemeBarsPanes, RarelyUsedItemsAreLightenedAcrossTheImageColumn) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    const COLORREF kGrey = RGB(100, 100, 100);
    DibCanvas canvas(120, 20, kGrey);
    pLook->OnHighlightRarelyUsedMenuItems(&canvas.cdc(), CRect(10, 0, 120, 20));
    // From one pixel left of the area, 2 margins + the image width + 1 wide.
    const int nRight = 9 + MenuImageColumn(pLook.get()) + 1;
    EXPECT_EQ(kGrey, canvas.Pixel(8, 10));
    EXPECT_NE(kGrey, canvas.Pixel(9, 10));
    EXPECT_NE(kGrey, canvas.Pixel(nRight - 1, 10));
    EXPECT_EQ(kGrey, canvas.Pixel(nRight, 10));
    // Each channel at 94 per cent.
    const COLORREF clr = canvas.Pixel(9, 10);
    EXPECT_NEAR(94, GetRValue(clr), 1);
    EXPECT_NEAR(94, GetBValue(clr), 1);
    EXPECT_EQ(clr, canvas.Pixel(nRight - 1, 19));
}

TEST_F(WinXPThemeBarsPanes, ButtonsListItemsInTheSystemMenuColours) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas plain(60, 20, kBlank);
    EXPECT_EQ(gd.clrMenuText, pLook->OnDrawButtonsListItem(&plain.cdc(), CRect(0, 0, 60, 20), FALSE));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), plain.Pixel(0, 0));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), plain.Pixel(30, 10));

    DibCanvas selected(60, 20, kBlank);
    EXPECT_EQ(gd.clrTextHilite, pLook->OnDrawButtonsListItem(&selected.cdc(), CRect(0, 0, 60, 20), TRUE));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), selected.Pixel(30, 10));
    EXPECT_EQ(gd.clrMenuText, selected.Pixel(0, 10));
    EXPECT_EQ(gd.clrMenuText, selected.Pixel(59, 19));
}

TEST_F(WinXPThemeBarsPanes, ToolbarTextIsThePlainRuleWhileToolbarIsOpen) {
    FakeThemeData fake({L"TOOLBAR"});
    auto pLook = MakeLook();
    CQelPVisualManager plain(TRUE);
    CQelPVisualManagerXP xp(TRUE);
    CQelPToolbarButton button(1, -1, _T("B"));
    button.m_nStyle = 0x10000;  // checked: the XP look answers the highlight text colour
    EXPECT_EQ(plain.GetToolbarButtonTextColor(&button, CQelPVisualManager::ButtonsIsHighlighted),
              pLook->GetToolbarButtonTextColor(&button, CQelPVisualManager::ButtonsIsHighlighted));
    FakeThemeData none({});
    auto pUnthemed = MakeLook();
    EXPECT_EQ(xp.GetToolbarButtonTextColor(&button, CQelPVisualManager::ButtonsIsHighlighted),
              pUnthemed->GetToolbarButtonTextColor(&button, CQelPVisualManager::ButtonsIsHighlighted));
}

// ---------------------------------------------------------------------------
// Floating borders, docking captions, caption glyphs

TEST_F(WinXPThemeBarsPanes, FloatingBordersAreTheSmallCaptionInTwoFrames) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    const QelGlobalData& gd = g_QelGlobalData;
    for (int nKind = 0; nKind < 2; nKind++) {
        SCOPED_TRACE(nKind == 0 ? "floating toolbar" : "mini frame");
        DibCanvas canvas(40, 30, kBlank);
        if (nKind == 0)
            pLook->OnDrawFloatingToolbarBorder(&canvas.cdc(), NULL, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
        else
            pLook->OnDrawMiniFrameBorder(&canvas.cdc(), NULL, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
        EXPECT_EQ("WINDOW 2 0", FakeThemePartAt(canvas, 20, 15));
        EXPECT_EQ(gd.clrThemeFace, canvas.Pixel(0, 15));
        EXPECT_EQ(gd.clrThemeDkShadow, canvas.Pixel(39, 15));
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(1, 15));
        EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(38, 15));
    }
}

TEST_F(WinXPThemeBarsPanes, DockingCaptionsBeforeVistaAndFromVistaOn) {
    DisplayRecordScope display;
    FakeThemeData fake({L"EXPLORERBAR"});
    auto pLook = MakeLook();
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrActiveCaptionGradient = RGB(200, 0, 0);
    gd.clrActiveCaption = RGB(0, 0, 200);
    gd.clrInactiveCaptionText = RGB(10, 20, 30);

    // From Vista on: the caption colours' gradient.
    display.SetWindows(DisplayRecordScope::Windows::Vista);
    DibCanvas vista(60, 20, kBlank);
    EXPECT_EQ(gd.clrCaptionText,
              pLook->OnFillDockingBarCaption(&vista.cdc(), NULL, TRUE, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0)));
    const COLORREF clrA = vista.Pixel(0, 0), clrB = vista.Pixel(59, 19);
    EXPECT_EQ(0, GetGValue(clrA));
    EXPECT_EQ(0, GetGValue(clrB));
    EXPECT_NE(clrA, clrB);
    EXPECT_TRUE(GetRValue(clrA) > 150 || GetRValue(clrB) > 150) << "one end is the gradient colour";
    EXPECT_TRUE(GetBValue(clrA) > 150 || GetBValue(clrB) > 150) << "the other the caption colour";
    EXPECT_EQ(gd.clrInactiveCaptionText,
              pLook->OnFillDockingBarCaption(&vista.cdc(), NULL, FALSE, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0)));

    // Before Vista: the explorer bar's header, its text colour.
    display.SetWindows(DisplayRecordScope::Windows::XP);
    DibCanvas xp(60, 20, kBlank);
    EXPECT_EQ(fake.ColorOf(L"EXPLORERBAR", 1, 0, 3803),
              pLook->OnFillDockingBarCaption(&xp.cdc(), NULL, FALSE, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0)));
    EXPECT_EQ("EXPLORERBAR 1 0", FakeThemePartAt(xp, 30, 10));
    // An active caption is lightened over the header.
    DibCanvas active(60, 20, kBlank);
    pLook->OnFillDockingBarCaption(&active.cdc(), NULL, TRUE, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0));
    // At 110 per cent under a dark text colour (a channel of 100 or less), else at 80.
    const COLORREF clrText = fake.ColorOf(L"EXPLORERBAR", 1, 0, 3803);
    const bool bDark = GetRValue(clrText) <= 100 || GetGValue(clrText) <= 100 || GetBValue(clrText) <= 100;
    const COLORREF clrHeader = xp.Pixel(30, 10), clrLit = active.Pixel(30, 10);
    for (int nShift : {0, 8, 16}) {
        const int nHeader = (clrHeader >> nShift) & 0xFF;
        const int nExpected = std::min(255, nHeader * (bDark ? 110 : 80) / 100);
        EXPECT_NEAR(nExpected, (int)((clrLit >> nShift) & 0xFF), 1) << nShift;
    }
    fake.FailProperty(3803);
    EXPECT_EQ(gd.clrInactiveCaptionText,
              pLook->OnFillDockingBarCaption(&xp.cdc(), NULL, FALSE, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0)));
}

TEST_F(WinXPThemeBarsPanes, HotCaptionGlyphsTakeTheBaseVariant) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPCaptionButton button(20);
    const CPoint pt(4, 4);
    // Hot: the black glyph whatever the active flag.
    button.m_bFocused = TRUE;
    DibCanvas mine(30, 30, kBlank), black(30, 30, kBlank);
    pLook->OnDrawCaptionButtonIcon(&mine.cdc(), &button, CQelPMenuImages::IdClose, TRUE, FALSE, pt);
    CQelPMenuImages::Draw(&black.cdc(), CQelPMenuImages::IdClose, pt, CQelPMenuImages::ImageBlack);
    EXPECT_TRUE(mine.SameColors(black));
    EXPECT_NE(0, mine.CountOther(kBlank));
    // Not hot: the XP look's variant (white on an active caption).
    button.m_bFocused = FALSE;
    DibCanvas idle(30, 30, kBlank), theirs(30, 30, kBlank);
    pLook->OnDrawCaptionButtonIcon(&idle.cdc(), &button, CQelPMenuImages::IdClose, TRUE, FALSE, pt);
    xp.OnDrawCaptionButtonIcon(&theirs.cdc(), &button, CQelPMenuImages::IdClose, TRUE, FALSE, pt);
    EXPECT_TRUE(idle.SameColors(theirs));
}

// ---------------------------------------------------------------------------
// Controls and items

TEST_F(WinXPThemeBarsPanes, DateTimeAndBrowseButtons) {
    FakeThemeData fake({L"COMBOBOX", L"BUTTON"});
    auto pLook = MakeLook();
    const struct {
        BOOL bDisabled, bPressed, bHot;
        int nState;
    } rows[] = {{TRUE, TRUE, TRUE, 4}, {FALSE, TRUE, TRUE, 3}, {FALSE, FALSE, TRUE, 2}, {FALSE, FALSE, FALSE, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nState);
        DibCanvas canvas(20, 20, kBlank);
        pLook->OnDrawDateTimeDropButton(&canvas.cdc(), CRect(0, 0, 20, 20), row.bDisabled, row.bPressed, row.bHot);
        const std::string part = "COMBOBOX 1 " + std::to_string(row.nState);
        // One pixel in at the left, top and bottom; the right edge kept.
        EXPECT_EQ(part + " top", FakeThemePartAt(canvas, 1, 1));
        EXPECT_EQ(part, FakeThemePartAt(canvas, 19, 18));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 0, 10));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 10, 0));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 10, 19));
    }
    // Browse buttons: state 1 pressed, 2 hot; one pixel taller each way.
    for (int nState : {0, 1, 2}) {
        SCOPED_TRACE(nState);
        DibCanvas canvas(20, 20, kBlank);
        COLORREF clrText = QelNoColor;
        EXPECT_TRUE(pLook->OnDrawBrowseButton(&canvas.cdc(), CRect(2, 2, 18, 18), NULL, nState, clrText));
        const int nPart = nState == 1 ? 3 : nState == 2 ? 2 : 1;
        EXPECT_EQ("BUTTON 1 " + std::to_string(nPart) + " top", FakeThemePartAt(canvas, 10, 1));
        EXPECT_EQ("BUTTON 1 " + std::to_string(nPart), FakeThemePartAt(canvas, 10, 18));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 10, 19));
    }
}

TEST_F(WinXPThemeBarsPanes, ListComboAndPropertyItemsAreMenuItems) {
    FakeThemeData fake({L"MENU"});
    auto pLook = MakeLook();
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect(0, 0, 60, 16);

    DibCanvas idle(60, 16, kBlank);
    EXPECT_EQ(gd.clrThemeText, pLook->OnFillListBoxItem(&idle.cdc(), NULL, 0, rect, FALSE, FALSE));
    EXPECT_EQ(0, idle.CountOther(kBlank)) << "an idle list item is not filled";
    DibCanvas selected(60, 16, kBlank);
    EXPECT_EQ(fake.ColorOf(L"MENU", 14, 2, 3803), pLook->OnFillListBoxItem(&selected.cdc(), NULL, 0, rect, TRUE, TRUE));
    EXPECT_EQ("MENU 14 2", FakeThemePartAt(selected, 30, 8));

    DibCanvas combo(60, 16, kBlank);
    EXPECT_EQ(gd.clrWindowText, pLook->OnFillComboBoxItem(&combo.cdc(), NULL, 0, rect, FALSE, FALSE));
    EXPECT_EQ(gd.clrWindow, combo.Pixel(30, 8));
    EXPECT_EQ(fake.ColorOf(L"MENU", 14, 2, 3803), pLook->OnFillComboBoxItem(&combo.cdc(), NULL, 0, rect, TRUE, FALSE));
    EXPECT_EQ("MENU 14 2", FakeThemePartAt(combo, 30, 8));

    QelPropertyList list;
    QelProperty enabled, disabled;
    disabled.bEnabled = FALSE;
    DibCanvas prop(60, 16, kBlank);
    EXPECT_EQ(fake.ColorOf(L"MENU", 14, 2, 3803), pLook->OnFillPropListItem(&prop.cdc(), &enabled, &list, rect, TRUE));
    EXPECT_EQ("MENU 14 2", FakeThemePartAt(prop, 30, 8));
    EXPECT_EQ(gd.clrGrayedText, pLook->OnFillPropListItem(&prop.cdc(), &disabled, &list, rect, TRUE));
    EXPECT_EQ("MENU 14 4", FakeThemePartAt(prop, 30, 8));

    // A colour the theme does not hold: the theme text colour.
    fake.FailProperty(3803);
    EXPECT_EQ(gd.clrThemeText, pLook->OnFillListBoxItem(&selected.cdc(), NULL, 0, rect, TRUE, TRUE));
    EXPECT_EQ(gd.clrThemeText, pLook->OnFillComboBoxItem(&combo.cdc(), NULL, 0, rect, TRUE, FALSE));
}

// ---------------------------------------------------------------------------
// Colour records

TEST_F(WinXPThemeBarsPanes, ColourRecordsReadTheTheme) {
    FakeThemeData fake({L"TOOLBAR", L"COMBOBOX", L"MENU", L"EXPLORERBAR"});
    auto pLook = MakeLook();
    const QelGlobalData& gd = g_QelGlobalData;

    // The calendar's caption takes the explorer bar's group colours.
    QelCalendarColors calendar;
    pLook->GetCalendarColors(NULL, calendar);
    EXPECT_EQ(fake.ColorOf(L"EXPLORERBAR", 5, 0, 3802), calendar.clrCaption);
    EXPECT_EQ(fake.ColorOf(L"EXPLORERBAR", 5, 0, 3803), calendar.clrCaptionText);

    QelPropertyList list;
    EXPECT_EQ(fake.ColorOf(L"TOOLBAR", 1, 0, 3802), pLook->GetPropListGroupColor(&list));
    EXPECT_EQ(fake.ColorOf(L"TOOLBAR", 1, 0, 3803), pLook->GetPropListGroupTextColor(&list));

    QelPWinUITilesColors tiles;
    pLook->GetWinUITilesColors(tiles);
    EXPECT_EQ(fake.ColorOf(L"COMBOBOX", 2, 0, 3802), (COLORREF)tiles.brBackground.GetColor());
    EXPECT_EQ(fake.ColorOf(L"COMBOBOX", 4, 0, 3801), (COLORREF)tiles.brOutline.GetColor());
    EXPECT_EQ(fake.ColorOf(L"TOOLBAR", 1, 1, 3821), (COLORREF)tiles.brTileFill.GetColor());
    EXPECT_EQ(fake.ColorOf(L"TOOLBAR", 1, 1, 3803), (COLORREF)tiles.clrTileText);
    EXPECT_EQ(gd.clrThemeShadow, (COLORREF)tiles.clrTileBorder);
    EXPECT_EQ(pLook->clrHighlightBorder, (COLORREF)tiles.clrTileBorderHot);
    EXPECT_EQ(fake.ColorOf(L"TOOLBAR", 1, 5, 3822), (COLORREF)tiles.clrTileBorderFocused);
    EXPECT_EQ(pLook->clrHighlight, (COLORREF)tiles.brTileHotFill.GetColor());
    EXPECT_DOUBLE_EQ(1.0, tiles.clrTileText.a);

    QelP_GRID_COLOR_DATA grid;
    EXPECT_TRUE(pLook->GetGridColorTheme(NULL, grid));
    for (const QelP_GRID_COLOR_DATA::ColorData* pSel : {&grid.m_SelColors, &grid.m_SelInactiveColors}) {
        EXPECT_EQ(pLook->clrHighlight, pSel->m_clrBackground);
        EXPECT_EQ(pLook->clrHighlightPressed, pSel->m_clrGradient);
        EXPECT_EQ(pLook->clrMenuLight, pSel->m_clrBorder);
        EXPECT_EQ(fake.ColorOf(L"MENU", 14, 2, 3803), pSel->m_clrText);
    }

    // Colours the theme does not hold read as 0.
    fake.FailProperty(3802);
    EXPECT_EQ(RGB(0, 0, 0), pLook->GetPropListGroupColor(&list));
}

TEST_F(WinXPThemeBarsPanes, CalendarKeepsTheXPColoursWithoutGroupColours) {
    FakeThemeData fake({L"MENU", L"REBAR"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    QelCalendarColors mine, theirs;
    pLook->GetCalendarColors(NULL, mine);
    xp.GetCalendarColors(NULL, theirs);
    EXPECT_EQ(theirs.clrCaption, mine.clrCaption);
    EXPECT_EQ(theirs.clrCaptionText, mine.clrCaptionText);
    EXPECT_EQ(theirs.clrSelected, mine.clrSelected);
}

// ---------------------------------------------------------------------------
// Tab buttons, popup windows, ribbon colours

TEST_F(WinXPThemeBarsPanes, TabButtonsAndFrame) {
    FakeThemeData fake({L"TAB", L"TOOLBAR"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    PopupHost host;
    CQelPTabWnd tabs, flat;
    ASSERT_TRUE(tabs.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 200, 80), &host, 1, CQelPBaseTabWnd::LOCATION_TOP));
    ASSERT_TRUE(flat.Create(CQelPTabWnd::STYLE_FLAT, CRect(0, 0, 200, 80), &host, 2, CQelPBaseTabWnd::LOCATION_TOP));
    CQelPButton button;
    CRect rect(0, 0, 20, 20);

    CQelPWinXPVisualManager::s_bThemedTabs = FALSE;
    DibCanvas mine(20, 20, kBlank), theirs(20, 20, kBlank);
    pLook->OnDrawTabsButtonBorder(&mine.cdc(), rect, &button, ODS_SELECTED, &tabs);
    xp.OnDrawTabsButtonBorder(&theirs.cdc(), rect, &button, ODS_SELECTED, &tabs);
    EXPECT_TRUE(mine.SameColors(theirs));

    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    DibCanvas canvas(20, 20, kBlank);
    pLook->OnDrawTabsButtonBorder(&canvas.cdc(), rect, &button, 0, &tabs);
    EXPECT_EQ("TOOLBAR 1 1", FakeThemePartAt(canvas, 10, 10));
    pLook->OnDrawTabsButtonBorder(&canvas.cdc(), rect, &button, ODS_DISABLED, &tabs);
    EXPECT_EQ("TOOLBAR 1 4", FakeThemePartAt(canvas, 10, 10));

    // The frame is left to the tab area, but not for the flat styles.
    EXPECT_FALSE(pLook->OnEraseTabsFrame(&canvas.cdc(), rect, &tabs));
    CQelPVisualManager plain(TRUE);
    DibCanvas flatMine(20, 20, kBlank), flatPlain(20, 20, kBlank);
    EXPECT_EQ(plain.OnEraseTabsFrame(&flatPlain.cdc(), rect, &flat),
              pLook->OnEraseTabsFrame(&flatMine.cdc(), rect, &flat));
    EXPECT_TRUE(flatMine.SameColors(flatPlain));
}

TEST_F(WinXPThemeBarsPanes, PopupWindowCaptionAndButtons) {
    FakeThemeData fake({L"WINDOW", L"BUTTON"});
    auto pLook = MakeLook();
    CQelPPopupWindow popup;
    DibCanvas canvas(60, 40, kBlank);
    EXPECT_EQ(g_QelGlobalData.clrCaptionText,
              pLook->OnFillPopupWindowCaption(&canvas.cdc(), CRect(10, 10, 50, 30), &popup));
    // Grown by 5 each way.
    EXPECT_EQ("WINDOW 1 0 top", FakeThemePartAt(canvas, 5, 5));
    EXPECT_EQ("WINDOW 1 0", FakeThemePartAt(canvas, 54, 34));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 4, 20));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 55, 20));
    EXPECT_EQ(g_QelGlobalData.clrThemeText, pLook->GetPopupWindowCaptionTextColor(&popup, TRUE));

    PopupButton close, other;
    close.m_bIsCaptionButton = TRUE;
    close.m_bIsCloseButton = TRUE;
    const struct {
        PopupButton* pButton;
        BOOL bHot, bPushed;
        const char* expected;
    } rows[] = {
        {&close, FALSE, FALSE, "WINDOW 19 1"}, {&close, TRUE, FALSE, "WINDOW 19 2"},
        {&close, TRUE, TRUE, "WINDOW 19 3"},   {&other, FALSE, FALSE, "BUTTON 1 1"},
        {&other, TRUE, FALSE, "BUTTON 1 2"},   {&other, FALSE, TRUE, "BUTTON 1 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        row.pButton->Set(row.bHot, row.bPushed);
        DibCanvas button(20, 20, kBlank);
        pLook->OnDrawPopupWindowButtonBorder(&button.cdc(), CRect(0, 0, 20, 20), row.pButton);
        EXPECT_EQ(row.expected, FakeThemePartAt(button, 10, 10));
    }
}

TEST_F(WinXPThemeBarsPanes, PropertyGroupsContinueTheFramesRebar) {
    FakeThemeData fake({L"REBAR"});
    auto pLook = MakeLook();
    QelPropertyList list;
    list.bControlBarColors = TRUE;
    DibCanvas canvas(60, 40, kBlank);
    pLook->OnFillPropListGroup(&canvas.cdc(), &list, CRect(0, 10, 60, 30));
    EXPECT_EQ("REBAR 0 0", FakeThemePartAt(canvas, 30, 20));
    // Laid out from above the group, so its marked top row is clipped away.
    EXPECT_EQ("REBAR 0 0", FakeThemePartAt(canvas, 30, 10));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 30, 9));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 30, 30));
    // A list in the look's own colours keeps the plain fill.
    QelPropertyList own;
    own.bVisualManagerStyle = TRUE;
    CQelPVisualManager plain(TRUE);
    DibCanvas mine(60, 40, kBlank), theirs(60, 40, kBlank);
    pLook->OnFillPropListGroup(&mine.cdc(), &own, CRect(0, 10, 60, 30));
    plain.OnFillPropListGroup(&theirs.cdc(), &own, CRect(0, 10, 60, 30));
    EXPECT_TRUE(mine.SameColors(theirs));
}

// A list with a window: the rebar reaches to the right and bottom of the
// list's frame and starts at the main window's client top mapped into the
// list (2 pixels above the group without a main window), drawn inside the
// group only.
TEST_F(WinXPThemeBarsPanes, PropertyGroupsOfAListWindowLayTheRebarOutFromItsFrame) {
    FakeThemeData fake({L"REBAR"});
    auto pLook = MakeLook();
    // A main window at (100, 100) without border, holding the list at (5, 20)
    // in its client area, 80 x 50 with a one-pixel border.
    HWND hWndMain = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 100, 100, 200, 200, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hWndMain);
    HWND hWndList =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_BORDER, 5, 20, 80, 50, hWndMain, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hWndList);
    CWnd main;
    main.Attach(hWndMain);
    CWinThread thread;
    AfxWinThreadState* pState = AfxGetWinThreadState();
    CWinThread* pSavedThread = pState->pThread;
    pState->pThread = &thread;

    QelPropertyList list;
    list.bControlBarColors = TRUE;
    list.hWnd = hWndList;
    const CRect rectGroup(0, 10, 60, 30);
    const struct {
        CWnd* pMain;
        CRect expected;
    } cases[] = {{&main, CRect(0, -21, 79, 49)}, {NULL, CRect(0, 8, 79, 49)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pMain != NULL ? "main window" : "no main window");
        thread.m_pMainWnd = c.pMain;
        fake.ClearDraws();
        DibCanvas canvas(100, 60, kBlank);
        pLook->OnFillPropListGroup(&canvas.cdc(), &list, rectGroup);
        ASSERT_EQ(1u, fake.Draws().size());
        EXPECT_EQ(c.expected, CRect(fake.Draws()[0].rect));
        EXPECT_EQ("REBAR 0 0", FakeThemePartAt(canvas, 30, 20));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 70, 20)) << "drawn inside the group only";
        EXPECT_EQ("-", FakeThemePartAt(canvas, 30, 9));
    }
    thread.m_pMainWnd = NULL;
    pState->pThread = pSavedThread;
    main.Detach();
    ::DestroyWindow(hWndMain);
}

TEST_F(WinXPThemeBarsPanes, CollapsedPanelButtonIsAPushButtonWhileHot) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    CQelPRibbonButton button;
    button.SetRect(CRect(2, 2, 38, 30));
    button.SetHighlighted(TRUE);
    DibCanvas hot(40, 32, kBlank);
    pLook->OnDrawRibbonDefaultPanelButton(&hot.cdc(), &button);
    EXPECT_EQ("BUTTON 1 2 top", FakeThemePartAt(hot, 3, 2));
    EXPECT_EQ("BUTTON 1 2", FakeThemePartAt(hot, 3, 29));
    EXPECT_EQ("-", FakeThemePartAt(hot, 1, 15));
    // Pressed: the base look's button, no theme part.
    button.SetPressed(TRUE);
    fake.ClearDraws();
    DibCanvas pressed(40, 32, kBlank);
    pLook->OnDrawRibbonDefaultPanelButton(&pressed.cdc(), &button);
    EXPECT_NE(0, pressed.CountOther(kBlank));
    EXPECT_TRUE(fake.Draws().empty());
}

TEST_F(WinXPThemeBarsPanes, RibbonCheckColoursFromTheButtonColours) {
    auto pLook = MakeLook();
    const QelGlobalData& gd = g_QelGlobalData;
    const struct {
        BOOL bHot, bPressed, bDisabled;
        COLORREF clrFrame, clrFill;
    } rows[] = {
        {FALSE, FALSE, FALSE, gd.clrBtnDkShadow, gd.clrBtnFace},
        {TRUE, FALSE, FALSE, gd.clrBtnDkShadow, gd.clrBtnHilite},
        {TRUE, TRUE, FALSE, gd.clrBtnDkShadow, gd.clrBtnShadow},
        {FALSE, FALSE, TRUE, gd.clrBtnShadow, gd.clrBtnFace},
    };
    for (const auto& row : rows) {
        COLORREF clrFrame = QelNoColor, clrFill = QelNoColor;
        pLook->GetRibbonCheckColors(NULL, row.bHot, row.bPressed, row.bDisabled, clrFrame, clrFill);
        EXPECT_EQ(row.clrFrame, clrFrame);
        EXPECT_EQ(row.clrFill, clrFill);
    }
}

// ---------------------------------------------------------------------------
// The colour scheme read through the theme entry points

TEST_F(WinXPThemeBarsPanes, TheColourSchemeIsReadThroughTheInstalledTable) {
    const struct {
        const wchar_t* file;
        const wchar_t* color;
        int nScheme;
    } rows[] = {
        {L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor", 1},
        {L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", L"HomeStead", 2},
        {L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", L"Metallic", 3},
        {L"C:\\WINDOWS\\Resources\\Themes\\Royale\\Luna.msstyles", L"Metallic", 0},
        {L"C:\\WINDOWS\\Resources\\Themes\\Aero\\Aero.msstyles", L"NormalColor", 1},
        {L"C:\\Themes\\Zune.msstyles", L"NormalColor", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nScheme);
        FakeThemeData fake({L"BUTTON"});
        fake.SetThemeName(row.file, row.color);
        auto pLook = MakeLook();
        EXPECT_EQ(row.nScheme, pLook->GetStandardWindowsTheme());
        // The 2003 look without a colour source of its own asks the same table.
        CQelPVisualManager2003 look2003;
        EXPECT_EQ(row.nScheme, look2003.nWindowsColorScheme);
    }
    // No name answered: no visual style.
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    EXPECT_EQ(-1, pLook->GetStandardWindowsTheme());
}

// ---------------------------------------------------------------------------
// No class open

TEST_F(WinXPThemeBarsPanes, WithNoClassOpenTheseRowsDrawAsTheXPLook) {
    FakeThemeData fake({});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    CQelPCaptionButton caption(20);
    caption.m_bFocused = TRUE;
    PopupButton popupButton;
    const CRect rect(2, 2, 38, 22);
    const struct {
        const char* name;
        std::function<void(CQelPVisualManagerXP*, CDC*)> draw;
    } rows[] = {
        {"gripper", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawBarGripper(pDC, rect, TRUE, &toolbar); }},
        {"separator", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawSeparator(pDC, &toolbar, rect, TRUE); }},
        {"menu separator", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawSeparator(pDC, &menuBar, rect, FALSE); }},
        {"rarely used", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnHighlightRarelyUsedMenuItems(pDC, rect); }},
        {"buttons list", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawButtonsListItem(pDC, rect, TRUE); }},
        {"docking caption",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnFillDockingBarCaption(pDC, NULL, TRUE, rect, rect); }},
        {"caption glyph",
         [&](CQelPVisualManagerXP* p, CDC* pDC) {
             p->OnDrawCaptionButtonIcon(pDC, &caption, CQelPMenuImages::IdClose, FALSE, FALSE, CPoint(4, 4));
         }},
        {"date-time button",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawDateTimeDropButton(pDC, rect, FALSE, FALSE, TRUE); }},
        {"browse button",
         [&](CQelPVisualManagerXP* p, CDC* pDC) {
             COLORREF clr = 0;
             p->OnDrawBrowseButton(pDC, rect, NULL, 2, clr);
         }},
        {"list item", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnFillListBoxItem(pDC, NULL, 0, rect, TRUE, TRUE); }},
        {"combo item",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnFillComboBoxItem(pDC, NULL, 0, rect, TRUE, FALSE); }},
        {"sort mark", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawGridSortArrow(NULL, pDC, rect, TRUE, FALSE); }},
        {"popup button",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawPopupWindowButtonBorder(pDC, rect, &popupButton); }},
    };
    popupButton.Set(TRUE, FALSE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DibCanvas mine(40, 24, kBlank), theirs(40, 24, kBlank);
        row.draw(pLook.get(), &mine.cdc());
        row.draw(&xp, &theirs.cdc());
        EXPECT_TRUE(mine.SameColors(theirs));
    }
    // The floating borders fall back to the plain base look.
    CQelPVisualManager plain(TRUE);
    DibCanvas mine(40, 30, kBlank), theirs(40, 30, kBlank);
    pLook->OnDrawFloatingToolbarBorder(&mine.cdc(), NULL, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
    plain.OnDrawFloatingToolbarBorder(&theirs.cdc(), NULL, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_TRUE(fake.Draws().empty());
}
