// The Windows-theme look's drawing through the played visual style: which
// class, part and state each element draws (read back from the pixels the
// fake theme fills), the version and option branches, the fall-back to the
// XP look with no class open, the bodies it shares with the 2003 look, and
// the device context it gives back.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPStatusBar.h"
#include "CQelPTabWnd.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"
#include "ThemeSweep.h"
#include "WinXPThemeFixture.h"

namespace {

const COLORREF kPaper = RGB(255, 255, 255);

}  // namespace

// The Windows-theme look made while the fake theme is installed, as the
// theme switch makes it; the display record's colours and the themed-tabs
// switch are put back afterwards.
class WinXPThemeDrawing : public WinXPThemeFixture {};

namespace {

// A status bar standing on glass.
class GlassStatusBar : public CQelPStatusBar {
public:
    GlassStatusBar() { m_bOnGlass = TRUE; }
};

}  // namespace

// ---------------------------------------------------------------------------
// The seam

TEST_F(WinXPThemeDrawing, ManagersBindFromTheInstalledTableAndCloseWhatTheyOpened) {
    {
        FakeThemeData fake({L"WINDOW", L"MENU"});
        {
            auto pLook = MakeLook();
            EXPECT_TRUE(pLook->IsWindowsThemeUsed());
            EXPECT_TRUE(pLook->UsesMenuGutter());
            EXPECT_EQ(2, fake.OpenHandles());
        }
        EXPECT_EQ(0, fake.OpenHandles()) << "every handle the look opened is closed with it";
    }
    // With the fake gone the table is UxTheme's own again.
    EXPECT_EQ(nullptr, CQelPWinXPThemeManager::GetThemeEntryPoints());
}

TEST_F(WinXPThemeDrawing, TheThemeSwitchsLookDrawsThroughTheInstalledTable) {
    FakeThemeData fake({L"TOOLBAR"});
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPWinXPVisualManager));
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    ASSERT_TRUE(pLook->IsKindOf(RUNTIME_CLASS(CQelPWinXPVisualManager)));
    CQelPToolbarButton button(1, -1, _T("B"));
    DibCanvas canvas(30, 30, kPaper);
    pLook->OnDrawButtonBorder(&canvas.cdc(), &button, CRect(2, 2, 28, 28), CQelPVisualManager::ButtonsIsHighlighted);
    EXPECT_EQ("TOOLBAR 1 2", FakeThemePartAt(canvas, 15, 15));
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
}

// ---------------------------------------------------------------------------
// Window chrome

TEST_F(WinXPThemeDrawing, ToolbarButtonStates) {
    FakeThemeData fake({L"TOOLBAR"});
    auto pLook = MakeLook();
    const struct {
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        const char* expected;
    } rows[] = {
        {0x40000, CQelPVisualManager::ButtonsIsHighlighted, "TOOLBAR 1 4"},  // disabled
        {0x20000, CQelPVisualManager::ButtonsIsHighlighted, "TOOLBAR 1 3"},  // pressed and hot
        {0x10000, CQelPVisualManager::ButtonsIsRegular, "TOOLBAR 1 5"},      // checked
        {0x10000, CQelPVisualManager::ButtonsIsHighlighted, "TOOLBAR 1 6"},  // checked and hot
        {0, CQelPVisualManager::ButtonsIsHighlighted, "TOOLBAR 1 2"},        // hot
        {0, CQelPVisualManager::ButtonsIsRegular, "TOOLBAR 1 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        CQelPToolbarButton button(1, -1, _T("B"));
        button.m_nStyle = row.nStyle;
        DibCanvas canvas(30, 30, kPaper);
        pLook->OnDrawButtonBorder(&canvas.cdc(), &button, CRect(2, 2, 28, 28), row.state);
        EXPECT_EQ(row.expected, FakeThemePartAt(canvas, 15, 15));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 1, 1));
    }
    // A hot menu button with its menu open draws pressed, one pixel shorter.
    CQelPToolbarMenuButton menuButton;
    CQelPPopupMenu menu;
    menuButton.m_pPopupMenu = &menu;
    DibCanvas canvas(30, 30, kPaper);
    pLook->OnDrawButtonBorder(&canvas.cdc(), &menuButton, CRect(2, 2, 28, 28),
                              CQelPVisualManager::ButtonsIsHighlighted);
    menuButton.m_pPopupMenu = NULL;
    EXPECT_EQ("TOOLBAR 1 3", FakeThemePartAt(canvas, 15, 26));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 15, 27));
    // The themed border is the whole button: the interior is not filled.
    DibCanvas interior(30, 30, kPaper);
    CQelPToolbarButton button(1, -1, _T("B"));
    pLook->OnFillButtonInterior(&interior.cdc(), &button, CRect(2, 2, 28, 28),
                                CQelPVisualManager::ButtonsIsHighlighted);
    EXPECT_EQ(0, interior.CountOther(kPaper));
}

TEST_F(WinXPThemeDrawing, MenuItemHighlightAndItsTextColour) {
    FakeThemeData fake({L"WINDOW", L"MENU"});
    auto pLook = MakeLook();
    for (BOOL bDisabled : {FALSE, TRUE}) {
        const int nState = bDisabled ? 4 : 2;
        SCOPED_TRACE(nState);
        CQelPToolbarMenuButton item;
        item.m_nStyle = bDisabled ? 0x40000 : 0;
        DibCanvas canvas(60, 20, kPaper);
        COLORREF clrText = QelNoColor;
        pLook->OnHighlightMenuItem(&canvas.cdc(), &item, CRect(0, 0, 60, 20), clrText);
        EXPECT_EQ("MENU 14 " + std::to_string(nState), FakeThemePartAt(canvas, 30, 10));
        EXPECT_EQ(fake.ColorOf(L"MENU", 14, nState, 3803), clrText);
        EXPECT_EQ(fake.ColorOf(L"MENU", 14, nState, 3803), pLook->GetHighlightedMenuItemTextColor(&item));
    }
}

TEST_F(WinXPThemeDrawing, MdiSystemButtonsDrawTheirWindowParts) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    const struct {
        UINT nCommand;
        UINT nStyle;
        BOOL bHot;
        const char* expected;
    } rows[] = {
        {SC_MINIMIZE, 0, FALSE, "WINDOW 16 1"},     {SC_CLOSE, 0, TRUE, "WINDOW 20 2"},
        {SC_RESTORE, 0x20000, TRUE, "WINDOW 22 3"}, {SC_RESTORE, 0x20000, FALSE, "WINDOW 22 1"},
        {SC_CLOSE, 0x40000, TRUE, "WINDOW 20 4"},   {SC_MAXIMIZE, 0, TRUE, "-"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        DibCanvas canvas(20, 20, kPaper);
        pLook->OnDrawMenuSystemButton(&canvas.cdc(), CRect(0, 0, 20, 20), row.nCommand, row.nStyle, row.bHot);
        EXPECT_EQ(row.expected, FakeThemePartAt(canvas, 10, 10));
    }
}

TEST_F(WinXPThemeDrawing, PinButtonBeforeVistaAndFromVistaOn) {
    FakeThemeData fake({L"TOOLBAR", L"EXPLORERBAR", L"WINDOW"});
    DisplayRecordScope display;
    auto pLook = MakeLook();
    CQelPCaptionButton pin(9);
    pin.Move(CPoint(0, 0));
    // A point inside the button and clear of its glyph.
    auto probe = [](const CRect& rect) { return CPoint(rect.left + 3, rect.bottom - 4); };
    const struct {
        DisplayRecordScope::Windows version;
        BOOL bUnpinned;
        BOOL bHot;
        const char* expected;
    } rows[] = {
        {DisplayRecordScope::Windows::XP, FALSE, FALSE, "EXPLORERBAR 3 1"},
        {DisplayRecordScope::Windows::XP, TRUE, FALSE, "EXPLORERBAR 3 4"},
        {DisplayRecordScope::Windows::XP, TRUE, TRUE, "EXPLORERBAR 3 5"},
        {DisplayRecordScope::Windows::Vista, TRUE, FALSE, "TOOLBAR 1 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        display.SetWindows(row.version);
        pin.m_bFocused = row.bHot;
        DibCanvas canvas(40, 40, kPaper);
        pLook->OnDrawCaptionButton(&canvas.cdc(), &pin, TRUE, TRUE, row.bUnpinned, FALSE, -1);
        const CPoint pt = probe(pin.GetRect());
        EXPECT_EQ(row.expected, FakeThemePartAt(canvas, pt.x, pt.y));
    }
    // Close buttons: the explorer bar's close before Vista, the small close after.
    CQelPCaptionButton close(20);
    close.Move(CPoint(0, 0));
    for (auto version : {DisplayRecordScope::Windows::XP, DisplayRecordScope::Windows::Win7}) {
        display.SetWindows(version);
        DibCanvas canvas(40, 40, kPaper);
        pLook->OnDrawCaptionButton(&canvas.cdc(), &close, TRUE, TRUE, FALSE, FALSE, -1);
        const CPoint pt = probe(close.GetRect());
        EXPECT_EQ(version == DisplayRecordScope::Windows::XP ? "EXPLORERBAR 2 1" : "WINDOW 19 1",
                  FakeThemePartAt(canvas, pt.x, pt.y));
    }
}

TEST_F(WinXPThemeDrawing, StatusBarSizeBoxAndPanes) {
    DisplayRecordScope display;
    {
        FakeThemeData fake({L"SCROLLBAR"});
        auto pLook = MakeLook();
        for (BOOL bRTL : {FALSE, TRUE}) {
            g_QelGlobalData.bIsRTL = bRTL;
            DibCanvas canvas(20, 20, kPaper);
            pLook->OnDrawStatusBarSizeBox(&canvas.cdc(), NULL, CRect(0, 0, 20, 20));
            EXPECT_EQ(bRTL ? "SCROLLBAR 10 2" : "SCROLLBAR 10 1", FakeThemePartAt(canvas, 10, 10));
        }
    }
    FakeThemeData fake({L"STATUS", L"SCROLLBAR"});
    auto pLook = MakeLook();
    DibCanvas canvas(60, 20, kPaper);
    pLook->OnDrawStatusBarSizeBox(&canvas.cdc(), NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ("STATUS 3 0", FakeThemePartAt(canvas, 10, 10));
    pLook->OnDrawStatusBarPaneBorder(&canvas.cdc(), NULL, CRect(20, 0, 40, 20), 1, 0);
    EXPECT_EQ("STATUS 1 0", FakeThemePartAt(canvas, 30, 10));
    pLook->OnDrawStatusBarPaneBorder(&canvas.cdc(), NULL, CRect(40, 0, 60, 20), 2, 0x100);
    EXPECT_EQ(0, canvas.CountOther(kPaper, CRect(40, 0, 60, 20))) << "a pane without borders draws nothing";
}

TEST_F(WinXPThemeDrawing, BarBackgrounds) {
    FakeThemeData fake({L"REBAR", L"TOOLTIP", L"STATUS"});
    auto pLook = MakeLook();
    const CRect rect(4, 4, 56, 26);

    CQelPCaptionBar plain;
    DibCanvas plainCanvas(60, 30, kPaper);
    pLook->OnFillBarBackground(&plainCanvas.cdc(), &plain, rect, rect, FALSE);
    EXPECT_EQ("TOOLTIP 1 0", FakeThemePartAt(plainCanvas, 30, 15));
    EXPECT_EQ("REBAR 0 0", FakeThemePartAt(plainCanvas, 3, 15)) << "the rebar reaches 2 pixels beyond the bar";

    // A caption bar with its own colour never draws the rebar.
    CQelPCaptionBar coloured;
    coloured.m_clrBarBackground = RGB(10, 120, 30);
    fake.ClearDraws();
    DibCanvas colouredCanvas(60, 30, kPaper);
    pLook->OnFillBarBackground(&colouredCanvas.cdc(), &coloured, rect, rect, FALSE);
    for (const auto& draw : fake.Draws()) EXPECT_NE(L"REBAR", draw.part.cls);
    for (int x = 0; x < 60; x += 3) EXPECT_NE(std::string("REBAR 0 0"), FakeThemePartAt(colouredCanvas, x, 15));

    // A bar on glass is black, whatever the theme.
    GlassStatusBar glass;
    DibCanvas glassCanvas(60, 30, kPaper);
    pLook->OnFillBarBackground(&glassCanvas.cdc(), &glass, rect, rect, FALSE);
    EXPECT_EQ(rect.Width() * rect.Height(), glassCanvas.Count(RGB(0, 0, 0), rect));

    CQelPStatusBar status;
    DibCanvas statusCanvas(60, 30, kPaper);
    pLook->OnFillBarBackground(&statusCanvas.cdc(), &status, rect, rect, FALSE);
    EXPECT_EQ("STATUS 0 0", FakeThemePartAt(statusCanvas, 30, 15));
}

// ---------------------------------------------------------------------------
// Controls

TEST_F(WinXPThemeDrawing, SpinButtonsUnder17PixelsDrawAsTheXPLook) {
    FakeThemeData fake({L"SPIN"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    for (BOOL bHorizontal : {FALSE, TRUE}) {
        SCOPED_TRACE(bHorizontal);
        const CRect rectSmall = bHorizontal ? CRect(0, 0, 16, 12) : CRect(0, 0, 12, 16);
        DibCanvas mine(20, 20, kPaper), theirs(20, 20, kPaper);
        pLook->OnDrawSpinButtons(&mine.cdc(), rectSmall, 0x04, bHorizontal, NULL);
        xp.OnDrawSpinButtons(&theirs.cdc(), rectSmall, 0x04, bHorizontal, NULL);
        EXPECT_TRUE(mine.SameColors(theirs));

        const CRect rect = bHorizontal ? CRect(0, 0, 18, 12) : CRect(0, 0, 12, 18);
        DibCanvas canvas(20, 20, kPaper);
        pLook->OnDrawSpinButtons(&canvas.cdc(), rect, 0x01 | 0x08, bHorizontal, NULL);  // up pressed, down hot
        if (bHorizontal) {
            EXPECT_EQ("SPIN 3 3", FakeThemePartAt(canvas, 13, 6));
            EXPECT_EQ("SPIN 4 2", FakeThemePartAt(canvas, 4, 6));
        } else {
            EXPECT_EQ("SPIN 1 3", FakeThemePartAt(canvas, 6, 4));
            EXPECT_EQ("SPIN 2 2", FakeThemePartAt(canvas, 6, 13));
        }
        DibCanvas disabled(20, 20, kPaper);
        pLook->OnDrawSpinButtons(&disabled.cdc(), rect, 0x10 | 0x01, bHorizontal, NULL);
        EXPECT_EQ(bHorizontal ? "SPIN 3 4" : "SPIN 1 4",
                  FakeThemePartAt(disabled, bHorizontal ? 13 : 6, bHorizontal ? 6 : 4));
    }
}

TEST_F(WinXPThemeDrawing, FlatEditNotHighlightedHasNoBorder) {
    FakeThemeData fake({L"COMBOBOX"});
    auto pLook = MakeLook();
    const BOOL bSavedFlat = CQelPToolbarEditBoxButton::m_bFlat;
    CQelPToolbarEditBoxButton::m_bFlat = TRUE;
    DibCanvas canvas(30, 20, kPaper);
    pLook->OnDrawEditBorder(&canvas.cdc(), CRect(0, 0, 30, 20), FALSE, FALSE, NULL);
    EXPECT_EQ(0, canvas.CountOther(kPaper));
    pLook->OnDrawEditBorder(&canvas.cdc(), CRect(0, 0, 30, 20), FALSE, TRUE, NULL);
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, canvas.Pixel(0, 10));

    // Without the flat option the frame is the edit part's border colour.
    CQelPToolbarEditBoxButton::m_bFlat = FALSE;
    DibCanvas framed(30, 20, kPaper);
    pLook->OnDrawEditBorder(&framed.cdc(), CRect(0, 0, 30, 20), FALSE, FALSE, NULL);
    EXPECT_EQ(fake.ColorOf(L"COMBOBOX", 5, 0, 3801), framed.Pixel(0, 10));
    CQelPToolbarEditBoxButton::m_bFlat = bSavedFlat;
}

// ---------------------------------------------------------------------------
// Tab windows

TEST_F(WinXPThemeDrawing, TabsNeedTheThemedTabsSwitchAndBottomTabsAreMirrored) {
    FakeThemeData fake({L"TAB"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    PopupHost host;
    CQelPTabWnd top, bottom;
    ASSERT_TRUE(top.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 200, 80), &host, 1, CQelPBaseTabWnd::LOCATION_TOP));
    ASSERT_TRUE(bottom.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 200, 80), &host, 2, CQelPBaseTabWnd::LOCATION_BOTTOM));
    for (CQelPTabWnd* pTabs : {&top, &bottom})
        for (LPCTSTR lpszLabel : {_T("One"), _T("Two")}) pTabs->InsertTab(NULL, lpszLabel, -1, (UINT)-1, FALSE);
    const CRect rectTab(10, 5, 60, 25);

    CQelPWinXPVisualManager::s_bThemedTabs = FALSE;
    DibCanvas mine(80, 30, kPaper), theirs(80, 30, kPaper);
    pLook->OnDrawTab(&mine.cdc(), rectTab, 0, TRUE, &top);
    xp.OnDrawTab(&theirs.cdc(), rectTab, 0, TRUE, &top);
    EXPECT_TRUE(mine.SameColors(theirs)) << "the TAB class is open but theme 0 was never applied";

    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    DibCanvas topCanvas(80, 30, kPaper);
    pLook->OnDrawTab(&topCanvas.cdc(), rectTab, 0, TRUE, &top);
    EXPECT_EQ("TAB 1 3 top", FakeThemePartAt(topCanvas, 11, 5));
    EXPECT_EQ("TAB 1 3", FakeThemePartAt(topCanvas, 60, 15)) << "one pixel wider at the right";
    DibCanvas inactive(80, 30, kPaper);
    pLook->OnDrawTab(&inactive.cdc(), rectTab, 1, FALSE, &top);
    EXPECT_EQ("TAB 1 1", FakeThemePartAt(inactive, 11, 23));
    EXPECT_EQ("-", FakeThemePartAt(inactive, 11, 24)) << "an inactive top tab is one pixel shorter";

    DibCanvas bottomCanvas(80, 30, kPaper);
    pLook->OnDrawTab(&bottomCanvas.cdc(), rectTab, 0, TRUE, &bottom);
    EXPECT_EQ("TAB 1 3 top", FakeThemePartAt(bottomCanvas, 11, 24)) << "drawn upside down";
    EXPECT_EQ("TAB 1 3", FakeThemePartAt(bottomCanvas, 11, 5));

    // The flat style keeps the XP look.
    CQelPTabWnd flat;
    ASSERT_TRUE(flat.Create(CQelPTabWnd::STYLE_FLAT, CRect(0, 0, 200, 80), &host, 3, CQelPBaseTabWnd::LOCATION_TOP));
    flat.InsertTab(NULL, _T("One"), -1, (UINT)-1, FALSE);
    DibCanvas flatMine(80, 30, kPaper), flatTheirs(80, 30, kPaper);
    pLook->OnDrawTab(&flatMine.cdc(), rectTab, 0, TRUE, &flat);
    xp.OnDrawTab(&flatTheirs.cdc(), rectTab, 0, TRUE, &flat);
    EXPECT_TRUE(flatMine.SameColors(flatTheirs));
}

// ---------------------------------------------------------------------------
// Tasks pane

TEST_F(WinXPThemeDrawing, TasksPaneGroupsAndSeparatorTasks) {
    FakeThemeData fake({L"EXPLORERBAR"});
    auto pLook = MakeLook();
    for (BOOL bSpecial : {TRUE, FALSE}) {
        SCOPED_TRACE(bSpecial ? "special" : "normal");
        DibCanvas interior(40, 20, kPaper);
        pLook->OnFillTasksGroupInterior(&interior.cdc(), CRect(0, 0, 40, 20), bSpecial, FALSE, 0, 0, NULL);
        EXPECT_EQ(bSpecial ? "EXPLORERBAR 9 0" : "EXPLORERBAR 5 0", FakeThemePartAt(interior, 20, 10));

        DibCanvas border(40, 20, kPaper);
        pLook->OnDrawTasksGroupAreaBorder(&border.cdc(), 0, 5, 40, 20, bSpecial, TRUE);
        EXPECT_EQ(bSpecial ? "EXPLORERBAR 12 0 top" : "EXPLORERBAR 8 0 top", FakeThemePartAt(border, 20, 5));
        EXPECT_EQ("-", FakeThemePartAt(border, 20, 6)) << "a one-pixel strip";

        for (BOOL bCollapsed : {FALSE, TRUE}) {
            CQelPTasksPaneGroup group(_T("Group"), NULL, FALSE, bSpecial);
            group.m_rect = CRect(0, 0, 120, 24);
            group.m_bIsCollapsed = bCollapsed;
            DibCanvas caption(120, 24, kPaper);
            pLook->OnDrawTasksGroupCaption(&caption.cdc(), &group, TRUE, FALSE, TRUE);
            const int nButton = bSpecial ? (bCollapsed ? 11 : 10) : (bCollapsed ? 7 : 6);
            EXPECT_EQ("EXPLORERBAR " + std::to_string(nButton) + " 2", FakeThemePartAt(caption, 108, 12));
            EXPECT_EQ(bSpecial ? "EXPLORERBAR 12 0" : "EXPLORERBAR 8 0", FakeThemePartAt(caption, 2, 20));
        }
    }
    // A separator task is one pixel line at its middle, whatever its height.
    CQelPTasksPaneTask separator(NULL, _T(""));
    separator.m_bIsSeparator = TRUE;
    separator.m_rect = CRect(0, 0, 40, 21);
    DibCanvas canvas(40, 21, kPaper);
    pLook->OnDrawTask(&canvas.cdc(), &separator, NULL, FALSE, FALSE);
    EXPECT_EQ("EXPLORERBAR 8 0 top", FakeThemePartAt(canvas, 20, 10));
    EXPECT_EQ(40, canvas.CountOther(kPaper));
}

// ---------------------------------------------------------------------------
// No class open; shared bodies; the device context given back

TEST_F(WinXPThemeDrawing, WithNoClassOpenEveryElementDrawsAsTheXPLook) {
    FakeThemeData fake({});
    auto pLook = MakeLook();
    EXPECT_FALSE(pLook->IsWindowsThemeUsed());
    CQelPVisualManagerXP xp(TRUE);
    CQelPToolbarButton button(1, -1, _T("B"));
    CQelPToolbarMenuButton item;
    CQelPStatusBar status;
    const CRect rect(2, 2, 38, 22);
    const struct {
        const char* name;
        std::function<void(CQelPVisualManagerXP*, CDC*)> draw;
    } rows[] = {
        {"button border",
         [&](CQelPVisualManagerXP* p, CDC* pDC) {
             p->OnDrawButtonBorder(pDC, &button, rect, CQelPVisualManager::ButtonsIsHighlighted);
         }},
        {"button interior",
         [&](CQelPVisualManagerXP* p, CDC* pDC) {
             p->OnFillButtonInterior(pDC, &button, rect, CQelPVisualManager::ButtonsIsHighlighted);
         }},
        {"menu item",
         [&](CQelPVisualManagerXP* p, CDC* pDC) {
             COLORREF clr = 0;
             p->OnHighlightMenuItem(pDC, &item, rect, clr);
         }},
        {"system button",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawMenuSystemButton(pDC, rect, SC_CLOSE, 0, TRUE); }},
        {"status pane",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawStatusBarPaneBorder(pDC, NULL, rect, 1, 0); }},
        {"status bar", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnFillBarBackground(pDC, &status, rect, rect, 0); }},
        {"combo button",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawComboDropButton(pDC, rect, FALSE, FALSE, TRUE, NULL); }},
        {"combo border",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawComboBorder(pDC, rect, FALSE, FALSE, TRUE, NULL); }},
        {"edit border", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawEditBorder(pDC, rect, FALSE, TRUE, NULL); }},
        {"spin", [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawSpinButtons(pDC, rect, 0x04, FALSE, NULL); }},
        {"group interior",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnFillTasksGroupInterior(pDC, rect, TRUE, FALSE, 0, 0, NULL); }},
        {"grid selection",
         [&](CQelPVisualManagerXP* p, CDC* pDC) { p->OnDrawGridSelectionBorder(NULL, pDC, rect, TRUE); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DibCanvas mine(40, 24, kPaper), theirs(40, 24, kPaper);
        row.draw(pLook.get(), &mine.cdc());
        row.draw(&xp, &theirs.cdc());
        EXPECT_TRUE(mine.SameColors(theirs));
    }
    EXPECT_TRUE(fake.Draws().empty());
}

TEST_F(WinXPThemeDrawing, SharedBodiesGiveThe2003LooksPixels) {
    FakeThemeData fake({L"BUTTON", L"COMBOBOX", L"PROGRESS", L"TREEVIEW"});
    auto pLook = MakeLook();
    CQelPVisualManager2003 look2003;
    CQelPRibbonProgressBar progress;
    const CRect rect(2, 2, 38, 22);
    const struct {
        const char* name;
        const char* expected;  // the part in the middle
        std::function<void(CQelPVisualManager*, CDC*)> draw;
    } rows[] = {
        {"radio button", "BUTTON 2 6",
         [&](CQelPVisualManager* p, CDC* pDC) { p->OnDrawRadioButton(pDC, rect, TRUE, TRUE, FALSE, TRUE); }},
        {"themed combo button", "COMBOBOX 1 3",
         [&](CQelPVisualManager* p, CDC* pDC) { p->OnDrawThemedComboDropButton(pDC, rect, FALSE, TRUE, FALSE); }},
        {"control border", "-", [&](CQelPVisualManager* p, CDC* pDC) { p->OnDrawControlBorder(pDC, rect, NULL, 0); }},
        {"status progress", nullptr,
         [&](CQelPVisualManager* p, CDC* pDC) { p->OnDrawStatusBarProgress(pDC, NULL, rect, 10, 5, 0, 0, 0, FALSE); }},
        {"expanding box", "TREEVIEW 2 2",
         [&](CQelPVisualManager* p, CDC* pDC) { p->OnDrawExpandingBox(pDC, rect, TRUE, 0); }},
        {"ribbon progress", nullptr,
         [&](CQelPVisualManager* p, CDC* pDC) {
             p->OnDrawRibbonProgressBar(pDC, &progress, rect, CRect(2, 2, 20, 22), FALSE);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DibCanvas mine(40, 24, kPaper), theirs(40, 24, kPaper);
        row.draw(pLook.get(), &mine.cdc());
        row.draw(&look2003, &theirs.cdc());
        EXPECT_TRUE(mine.SameColors(theirs));
        EXPECT_NE(0, mine.CountOther(kPaper));
        if (row.expected != nullptr) {
            EXPECT_EQ(row.expected, FakeThemePartAt(mine, 20, 12));
        }
    }
    // The control border is the edit part's border colour, the window colour inside.
    DibCanvas border(40, 24, kPaper);
    pLook->OnDrawControlBorder(&border.cdc(), rect, NULL, FALSE);
    EXPECT_EQ(fake.ColorOf(L"COMBOBOX", 5, 0, 3801), border.Pixel(2, 12));
    EXPECT_EQ(g_QelGlobalData.clrWindow, border.Pixel(3, 12));
}

TEST_F(WinXPThemeDrawing, ThemedDrawingGivesBackTextColourBackgroundModeAndClip) {
    FakeThemeData fake({L"TAB", L"EXPLORERBAR"});
    auto pLook = MakeLook();
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    PopupHost host;
    CQelPTabWnd bottom;
    ASSERT_TRUE(bottom.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 200, 80), &host, 2, CQelPBaseTabWnd::LOCATION_BOTTOM));
    bottom.InsertTab(NULL, _T("One"), -1, (UINT)-1, FALSE);
    CQelPTasksPaneGroup group(_T("Group"), NULL, FALSE, FALSE);
    group.m_rect = CRect(0, 0, 120, 24);
    const struct {
        const char* name;
        std::function<void(CDC*)> draw;
    } rows[] = {
        {"tab", [&](CDC* pDC) { pLook->OnDrawTab(pDC, CRect(10, 5, 60, 25), 0, TRUE, &bottom); }},
        {"tabs area", [&](CDC* pDC) { pLook->OnEraseTabsArea(pDC, CRect(0, 0, 100, 30), &bottom); }},
        {"group caption", [&](CDC* pDC) { pLook->OnDrawTasksGroupCaption(pDC, &group, TRUE, FALSE, TRUE); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DibCanvas canvas(130, 40, kPaper);
        CDC& dc = canvas.cdc();
        dc.SetTextColor(RGB(1, 2, 3));
        dc.SetBkMode(OPAQUE);
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 125, 35);
        dc.SelectClipRgn(&rgn);
        row.draw(&dc);
        EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
        EXPECT_EQ(OPAQUE, dc.GetBkMode());
        CRect rectClip;
        dc.GetClipBox(rectClip);
        EXPECT_EQ(CRect(0, 0, 125, 35), rectClip);
    }
}

// ---------------------------------------------------------------------------
// The sweep

TEST_F(WinXPThemeDrawing, SweepOfTheWindowsThemeKeepsNoSentinel) {
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    for (bool bFake : {true, false}) {
        SCOPED_TRACE(bFake ? "the played theme" : "Wine's own UxTheme");
        std::unique_ptr<FakeThemeData> pFake;
        if (bFake)
            pFake.reset(new FakeThemeData({L"WINDOW", L"TOOLBAR", L"REBAR", L"BUTTON", L"STATUS", L"COMBOBOX",
                                           L"PROGRESS", L"HEADER", L"SCROLLBAR", L"EXPLORERBAR", L"TREEVIEW", L"SPIN",
                                           L"TAB", L"TOOLTIP", L"MENU"}));
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPWinXPVisualManager));
        ASSERT_TRUE(CQelPVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CQelPWinXPVisualManager)));
        {
            ThemeSweep sweep;
            DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
            const std::vector<std::string> kept = sweep.Paint(canvas);
            std::string names;
            for (const std::string& name : kept) names += name + " ";
            EXPECT_TRUE(kept.empty()) << "kept the sentinel: " << names;
        }
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    }
}
