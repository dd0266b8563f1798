// The Windows-theme look's tab, tasks-pane, popup-window and ribbon rows not
// walked by the other Windows-theme tests: the tab area by style and
// location, a hot tab and the tab label's colour, the states of the tab
// window's buttons, the group caption's text colours and the tool box that
// keeps the XP look, the popup caption by tail, mode and display, and the
// collapsed panel button while its menu is open.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPButton.h"
#include "CQelPPopupWindow.h"
#include "CQelPRibbonButton.h"
#include "CQelPTabWnd.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPToolBoxEx.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"
#include "WinXPThemeFixture.h"

namespace {

const COLORREF kXPPaneWhite = RGB(255, 255, 255);

// A tab window's button in the states a test sets.
class XPStateTabButton : public CQelPButton {
public:
    void Set(BOOL bPushed, BOOL bHot, BOOL bChecked) {
        m_bPushed = bPushed;
        m_bHighlighted = bHot;
        m_bChecked = bChecked;
    }
};

// A tab window whose hot tab a test sets.
class XPHotTabWnd : public CQelPTabWnd {
public:
    void SetHot(int iTab) { m_iHighlighted = iTab; }
};

// A ribbon button whose menu a test opens.
class XPDroppedRibbonButton : public CQelPRibbonButton {
public:
    void SetDropped(BOOL bDropped) { m_bIsDroppedDown = bDropped; }
};

}  // namespace

class WinXPThemePaneRows : public WinXPThemeFixture {};

// ---------------------------------------------------------------------------
// Tab windows

// The tab area: 10 pixels wider at the right; above the tabs 2 pixels taller
// at the bottom, below them 3 pixels taller at the top and upside down; the
// plain 3-D and rounded styles take TAB part 9, the others the XP look.
TEST_F(WinXPThemePaneRows, TabAreaByStyleAndLocation) {
    FakeThemeData fake({L"TAB"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    PopupHost host;
    const CRect rect(10, 10, 60, 30);
    const struct {
        int nStyle;
        int location;
        bool bThemed;
    } rows[] = {
        {CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP, true},
        {CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_BOTTOM, true},
        {CQelPTabWnd::STYLE_3D_ROUNDED, CQelPBaseTabWnd::LOCATION_TOP, true},
        {CQelPTabWnd::STYLE_3D_ROUNDED_SCROLL, CQelPBaseTabWnd::LOCATION_BOTTOM, true},
        {CQelPTabWnd::STYLE_3D_ONENOTE, CQelPBaseTabWnd::LOCATION_TOP, false},
        {CQelPTabWnd::STYLE_3D_VS2005, CQelPBaseTabWnd::LOCATION_TOP, false},
        {CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_BOTTOM, false},
    };
    UINT nId = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "style " << row.nStyle << " location " << row.location);
        CQelPTabWnd tabs;
        ASSERT_TRUE(tabs.Create(row.nStyle, CRect(0, 0, 200, 80), &host, nId++, row.location));
        DibCanvas mine(80, 40, kXPPaneWhite);
        pLook->OnEraseTabsArea(&mine.cdc(), rect, &tabs);
        if (!row.bThemed) {
            DibCanvas theirs(80, 40, kXPPaneWhite);
            xp.OnEraseTabsArea(&theirs.cdc(), rect, &tabs);
            EXPECT_TRUE(mine.SameColors(theirs));
            EXPECT_EQ("-", FakeThemePartAt(mine, 30, 20));
            continue;
        }
        EXPECT_EQ("TAB 9 0", FakeThemePartAt(mine, 69, 20)) << "10 pixels wider at the right";
        EXPECT_EQ("-", FakeThemePartAt(mine, 70, 20));
        EXPECT_EQ("-", FakeThemePartAt(mine, 9, 20));
        if (row.location == CQelPBaseTabWnd::LOCATION_TOP) {
            EXPECT_EQ("TAB 9 0 top", FakeThemePartAt(mine, 30, 10));
            EXPECT_EQ("TAB 9 0", FakeThemePartAt(mine, 30, 31)) << "2 pixels taller at the bottom";
            EXPECT_EQ("-", FakeThemePartAt(mine, 30, 32));
            EXPECT_EQ("-", FakeThemePartAt(mine, 30, 9));
        } else {
            EXPECT_EQ("TAB 9 0", FakeThemePartAt(mine, 30, 7)) << "3 pixels taller at the top";
            EXPECT_EQ("-", FakeThemePartAt(mine, 30, 6));
            EXPECT_EQ("TAB 9 0 top", FakeThemePartAt(mine, 30, 29)) << "upside down";
            EXPECT_EQ("-", FakeThemePartAt(mine, 30, 30));
        }
    }
}

// A hot tab is TAB part 1 state 2; the label takes the tab's own colour, else
// the theme's text colour of the tab's state, and the caller's text colour
// comes back.
TEST_F(WinXPThemePaneRows, HotTabAndTheLabelColour) {
    FakeThemeData fake({L"TAB"});
    auto pLook = MakeLook();
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    PopupHost host;
    XPHotTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 300, 80), &host, 1, CQelPBaseTabWnd::LOCATION_TOP));
    tabs.InsertTab(NULL, _T("WWWW"), -1, (UINT)-1, FALSE);
    tabs.InsertTab(NULL, _T("WWWW"), -1, (UINT)-1, FALSE);
    tabs.SetHot(1);
    ASSERT_EQ(1, tabs.GetHighlightedTab());
    const CRect rectTab(0, 0, 80, 24);

    const COLORREF clrTheme = fake.ColorOf(L"TAB", 1, 2, 3803);
    DibCanvas hot(90, 30, kXPPaneWhite);
    hot.cdc().SetTextColor(RGB(9, 9, 9));
    pLook->OnDrawTab(&hot.cdc(), rectTab, 1, FALSE, &tabs);
    EXPECT_EQ("TAB 1 2 top", FakeThemePartAt(hot, 1, 0));
    EXPECT_GT(hot.Count(clrTheme), 0) << "the theme's text colour of the hot state";
    EXPECT_EQ(RGB(9, 9, 9), hot.cdc().GetTextColor());

    const COLORREF kOwn = RGB(200, 0, 0);
    tabs.SetTabTextColor(1, kOwn);
    DibCanvas own(90, 30, kXPPaneWhite);
    pLook->OnDrawTab(&own.cdc(), rectTab, 1, FALSE, &tabs);
    EXPECT_GT(own.Count(kOwn), 0);
    EXPECT_EQ(0, own.Count(clrTheme));
}

// The tab window's buttons: TOOLBAR part 1, 3 when pushed while hot or
// checked, 2 hot, 1 otherwise, 4 disabled.
TEST_F(WinXPThemePaneRows, TabButtonStates) {
    FakeThemeData fake({L"TAB", L"TOOLBAR"});
    auto pLook = MakeLook();
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    PopupHost host;
    CQelPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 200, 80), &host, 1, CQelPBaseTabWnd::LOCATION_TOP));
    const struct {
        BOOL bPushed, bHot, bChecked;
        UINT uiState;
        const char* expected;
    } rows[] = {
        {TRUE, TRUE, FALSE, 0, "TOOLBAR 1 3"},   {FALSE, FALSE, TRUE, 0, "TOOLBAR 1 3"},
        {TRUE, FALSE, FALSE, 0, "TOOLBAR 1 1"},  {FALSE, TRUE, FALSE, 0, "TOOLBAR 1 2"},
        {FALSE, FALSE, FALSE, 0, "TOOLBAR 1 1"}, {TRUE, TRUE, FALSE, ODS_DISABLED, "TOOLBAR 1 4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        XPStateTabButton button;
        button.Set(row.bPushed, row.bHot, row.bChecked);
        CRect rect(0, 0, 20, 20);
        DibCanvas canvas(20, 20, kXPPaneWhite);
        pLook->OnDrawTabsButtonBorder(&canvas.cdc(), rect, &button, row.uiState, &tabs);
        EXPECT_EQ(row.expected, FakeThemePartAt(canvas, 10, 10));
    }
}

// ---------------------------------------------------------------------------
// Tasks pane

// The group caption's text: the hot colour while hot and collapsible, else
// the group's colour; with none, the window colour for a special group and
// the look's task colour for a normal one.
TEST_F(WinXPThemePaneRows, GroupCaptionTextColours) {
    FakeThemeData fake({L"EXPLORERBAR"});
    auto pLook = MakeLook();
    const COLORREF kLookTask = RGB(0, 150, 0), kOwn = RGB(0, 0, 200), kOwnHot = RGB(200, 0, 0);
    pLook->clrTaskHotText = kLookTask;
    const COLORREF clrWindow = g_QelGlobalData.clrWindow;
    const struct {
        const char* name;
        BOOL bSpecial;
        COLORREF clrText, clrTextHot;
        BOOL bHot, bCanCollapse;
        COLORREF expected;
    } rows[] = {
        {"hot, collapsible", FALSE, kOwn, kOwnHot, TRUE, TRUE, kOwnHot},
        {"hot, fixed", FALSE, kOwn, kOwnHot, TRUE, FALSE, kOwn},
        {"idle", FALSE, kOwn, kOwnHot, FALSE, TRUE, kOwn},
        {"normal, no colour", FALSE, QelNoColor, QelNoColor, FALSE, FALSE, kLookTask},
        {"special, no colour", TRUE, QelNoColor, QelNoColor, FALSE, FALSE, clrWindow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CQelPTasksPaneGroup group(_T("Group WWW"), NULL, FALSE, row.bSpecial);
        group.m_rect = CRect(0, 0, 160, 24);
        group.m_clrText = row.clrText;
        group.m_clrTextHot = row.clrTextHot;
        DibCanvas canvas(160, 24, RGB(1, 1, 1));
        pLook->OnDrawTasksGroupCaption(&canvas.cdc(), &group, row.bHot, FALSE, row.bCanCollapse);
        EXPECT_GT(canvas.Count(row.expected, CRect(0, 0, 120, 24)), 0);
        for (COLORREF other : {kOwn, kOwnHot, kLookTask, clrWindow})
            if (other != row.expected) {
                EXPECT_EQ(0, canvas.Count(other));
            }
    }
}

// A tool box's groups and tasks keep the XP look.
TEST_F(WinXPThemePaneRows, ToolBoxGroupsKeepTheXPLook) {
    FakeThemeData fake({L"EXPLORERBAR"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPToolBoxEx toolBox;
    CQelPTasksPanePage page(_T("Page"), &toolBox);
    CQelPTasksPaneGroup group(_T("Group"), &page);
    ASSERT_EQ(&toolBox, group.GetPane());
    group.m_rect = CRect(0, 0, 120, 24);
    DibCanvas mine(120, 24, kXPPaneWhite), theirs(120, 24, kXPPaneWhite);
    pLook->OnDrawTasksGroupCaption(&mine.cdc(), &group, FALSE, FALSE, TRUE);
    xp.OnDrawTasksGroupCaption(&theirs.cdc(), &group, FALSE, FALSE, TRUE);
    EXPECT_TRUE(mine.SameColors(theirs));

    // The group's interior too; a group of another pane takes the theme's.
    const CRect rectInterior(0, 0, 40, 20);
    DibCanvas interior(40, 20, kXPPaneWhite), xpInterior(40, 20, kXPPaneWhite);
    pLook->OnFillTasksGroupInterior(&interior.cdc(), rectInterior, FALSE, FALSE, 0, 0, &group);
    xp.OnFillTasksGroupInterior(&xpInterior.cdc(), rectInterior, FALSE, FALSE, 0, 0, &group);
    EXPECT_TRUE(interior.SameColors(xpInterior));
    EXPECT_TRUE(fake.Draws().empty());

    CQelPTasksPane pane;
    CQelPTasksPanePage panePage(_T("Page"), &pane);
    CQelPTasksPaneGroup paneGroup(_T("Group"), &panePage);
    ASSERT_EQ(&pane, paneGroup.GetPane());
    DibCanvas themed(40, 20, kXPPaneWhite);
    pLook->OnFillTasksGroupInterior(&themed.cdc(), rectInterior, FALSE, FALSE, 0, 0, &paneGroup);
    EXPECT_EQ("EXPLORERBAR 5 0", FakeThemePartAt(themed, 20, 10));
}

// ---------------------------------------------------------------------------
// Popup windows

// The popup caption: WINDOW part 1 over the caption grown by 5, moved out
// over a left or top tail first; a caption filled like the background, a
// display without more than 8 bits per pixel or a high-contrast scheme give
// the XP look.
TEST_F(WinXPThemePaneRows, PopupCaptionByTailModeAndDisplay) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    const CRect rect(10, 10, 50, 30);
    const struct {
        int nTail;
        CPoint painted, clear;
    } tails[] = {
        {QelPopupTail_None, CPoint(5, 20), CPoint(4, 20)},
        {QelPopupTail_Left, CPoint(0, 20), CPoint(30, 36)},
        {QelPopupTail_TopCenter, CPoint(30, 0), CPoint(0, 20)},
        {QelPopupTail_BottomCenter, CPoint(30, 34), CPoint(30, 4)},
    };
    for (const auto& t : tails) {
        SCOPED_TRACE(t.nTail);
        CQelPPopupWindow popup;
        popup.m_nTail = t.nTail;
        popup.m_nTailSize = 6;
        DibCanvas canvas(60, 40, kXPPaneWhite);
        EXPECT_EQ(g_QelGlobalData.clrCaptionText, pLook->OnFillPopupWindowCaption(&canvas.cdc(), rect, &popup));
        EXPECT_EQ("WINDOW 1 0", FakeThemePartAt(canvas, t.painted.x, t.painted.y));
        EXPECT_EQ("-", FakeThemePartAt(canvas, t.clear.x, t.clear.y));
    }

    CQelPVisualManagerXP xp(TRUE);
    auto sameAsXP = [&](CQelPPopupWindow& popup) {
        DibCanvas mine(60, 40, kXPPaneWhite), theirs(60, 40, kXPPaneWhite);
        const COLORREF a = pLook->OnFillPopupWindowCaption(&mine.cdc(), rect, &popup);
        const COLORREF b = xp.OnFillPopupWindowCaption(&theirs.cdc(), rect, &popup);
        EXPECT_EQ(b, a);
        EXPECT_TRUE(mine.SameColors(theirs));
        EXPECT_EQ("-", FakeThemePartAt(mine, 30, 20));
    };
    {
        SCOPED_TRACE("caption filled like the background");
        CQelPPopupWindow popup;
        popup.CaptionGripper = TRUE;
        popup.SmallCaption = FALSE;
        sameAsXP(popup);
    }
    DisplayRecordScope display;
    {
        SCOPED_TRACE("8 bits per pixel");
        g_QelGlobalData.nBitsPerPixel = 8;
        CQelPPopupWindow popup;
        sameAsXP(popup);
    }
    g_QelGlobalData.nBitsPerPixel = 32;
    {
        SCOPED_TRACE("high contrast");
        g_QelGlobalData.bIsHighContrastBlack = TRUE;
        CQelPPopupWindow popup;
        sameAsXP(popup);
    }
}

// The caption text is the theme text while active with BUTTON open, the
// plain look's otherwise.
TEST_F(WinXPThemePaneRows, PopupCaptionTextOnlyWhileActive) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    CQelPVisualManager plain(TRUE);
    CQelPPopupWindow popup;
    EXPECT_EQ(g_QelGlobalData.clrThemeText, pLook->GetPopupWindowCaptionTextColor(&popup, TRUE));
    EXPECT_EQ(plain.GetPopupWindowCaptionTextColor(&popup, FALSE),
              pLook->GetPopupWindowCaptionTextColor(&popup, FALSE));
}

// ---------------------------------------------------------------------------
// Ribbon

// A hot collapsed-panel button whose menu is open is BUTTON part 1 state 3.
TEST_F(WinXPThemePaneRows, CollapsedPanelButtonWithItsMenuOpen) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    XPDroppedRibbonButton button;
    button.SetRect(CRect(2, 2, 38, 30));
    button.SetHighlighted(TRUE);
    button.SetDropped(TRUE);
    DibCanvas canvas(40, 32, kXPPaneWhite);
    pLook->OnDrawRibbonDefaultPanelButton(&canvas.cdc(), &button);
    button.SetDropped(FALSE);
    EXPECT_EQ("BUTTON 1 3 top", FakeThemePartAt(canvas, 3, 2));
    EXPECT_EQ("BUTTON 1 3", FakeThemePartAt(canvas, 37, 29));
}
