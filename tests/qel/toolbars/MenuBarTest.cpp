// The menu bar: a menu's items as text buttons, one layout per menu kept
// across menu switches, the maximized MDI child's buttons and their
// placement, the keys, the popup direction of a floating multi-row bar, the
// menu texts, the system-menu button's popup states and the menu layouts in
// the registry.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "AppRegistryScope.h"
#include "ArchiveBytes.h"
#include "CCmdUsageCount.h"
#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPHelpComboBoxButton.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"
#include "ToolbarTestInput.h"
#include "ToolbarTestState.h"

namespace {

const UINT ID_FILE_NEW_CMD = 0xE100;
const UINT ID_HELP_CMD = 0xE146;

// A menu with a popup ("&File" with two commands), a separator and a command.
HMENU MakeMenu(LPCTSTR lpszPopup = _T("&File")) {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, ID_FILE_NEW_CMD, _T("&New"));
    ::AppendMenu(hPopup, MF_STRING, 0xE101, _T("&Open..."));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, lpszPopup);
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hMenu, MF_STRING, ID_HELP_CMD, _T("&Help"));
    return hMenu;
}

// A menu bar whose protected state the tests reach.
class TestMenuBar : public CQelPMenuBar {
public:
    using CQelPMenuBar::FindDropIndex;
    using CQelPMenuBar::m_bFloating;
    using CQelPMenuBar::m_hSysMenu;
    using CQelPMenuBar::m_iHighlighted;
    using CQelPMenuBar::m_szSystemButton;
    ~TestMenuBar() override {
        // The menus belong to the tests.
        QelMenuHash.RemoveMenu(m_hMenu);
        m_hMenu = NULL;
    }
};

// A bar on a hidden host window.
struct BarOnHost {
    ToolbarTestState state;
    TestWindow host;
    TestMenuBar bar;
    BarOnHost() { EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806)); }
};

// A hidden top-level window standing in for an MDI child.
class ChildStandIn : public CWnd {
public:
    explicit ChildStandIn(DWORD dwStyle) {
        CreateEx(0, AfxRegisterWndClass(0), _T("child"), dwStyle & ~WS_VISIBLE, CRect(0, 0, 200, 150), NULL, 0);
    }
    ~ChildStandIn() override { DestroyWindow(); }
};

// A 400 x 30 bar showing MakeMenu's menu for a maximized child, laid out.
struct MaximizedBar {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    ChildStandIn child{WS_OVERLAPPEDWINDOW};
    MaximizedBar() {
        b.bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
        b.bar.CreateFromMenu(hMenu, TRUE);
        b.bar.SetMaximizeMode(TRUE, &child);
        b.bar.AdjustLocations();
    }
    ~MaximizedBar() { ::DestroyMenu(hMenu); }
};

}  // namespace

TEST(MenuBar, AMenuBecomesTextOnlyButtonsAndTheBarIsNamed) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    ASSERT_EQ("MSB", ToolbarButtonKinds(b.bar));
    for (int i = 0; i < b.bar.GetCount(); i++) {
        CQelPToolbarButton* p = b.bar.GetButton(i);
        if (p->IsSeparator()) continue;
        EXPECT_TRUE(p->m_bText) << i;
        EXPECT_FALSE(p->m_bImage) << i;
    }
    EXPECT_EQ(CString(_T("&File")), b.bar.GetButton(0)->m_strText);
    EXPECT_EQ(0u, b.bar.GetButton(0)->m_nID);
    EXPECT_EQ(2, (int)((CQelPToolbarMenuButton*)b.bar.GetButton(0))->GetCommands().GetCount());
    EXPECT_EQ(ID_HELP_CMD, b.bar.GetButton(2)->m_nID);
    EXPECT_EQ(hMenu, b.bar.GetDefaultMenu());

    CString strName;
    b.bar.GetWindowText(strName);
    EXPECT_EQ(CString(L"\u83DC\u5355\u680F"), strName);
    EXPECT_NE(0u, b.bar.GetBarStyle() & CBRS_HIDE_INPLACE);
    EXPECT_FALSE(b.bar.CanBeClosed());
    EXPECT_FALSE(b.bar.AllowsTextLabels());

    // The same menu again changes nothing.
    CQelPToolbarButton* pFirst = b.bar.GetButton(0);
    b.bar.CreateFromMenu(hMenu);
    EXPECT_EQ(pFirst, b.bar.GetButton(0));
    // A NULL menu keeps the buttons.
    b.bar.CreateFromMenu(NULL);
    EXPECT_EQ("MSB", ToolbarButtonKinds(b.bar));
    b.bar.CreateFromMenu(hMenu);
    ::DestroyMenu(hMenu);
}

TEST(MenuBar, ACustomizationOfOneMenuNeverShowsInAnother) {
    BarOnHost b;
    HMENU hFrame = MakeMenu(_T("&File"));
    HMENU hDoc = MakeMenu(_T("&Document"));
    b.bar.CreateFromMenu(hFrame, TRUE);
    b.bar.RemoveButton(1);  // the frame menu loses its separator
    ASSERT_EQ("MB", ToolbarButtonKinds(b.bar));

    b.bar.CreateFromMenu(hDoc);
    EXPECT_EQ("MSB", ToolbarButtonKinds(b.bar));
    EXPECT_EQ(CString(_T("&Document")), b.bar.GetButton(0)->m_strText);

    b.bar.CreateFromMenu(hFrame);
    EXPECT_EQ("MB", ToolbarButtonKinds(b.bar));
    EXPECT_EQ(CString(_T("&File")), b.bar.GetButton(0)->m_strText);

    // A forced update rebuilds from the menu.
    b.bar.CreateFromMenu(hFrame, FALSE, TRUE);
    EXPECT_EQ("MSB", ToolbarButtonKinds(b.bar));

    QelMenuHash.RemoveMenu(hDoc);
    ::DestroyMenu(hDoc);
    ::DestroyMenu(hFrame);
}

TEST(MenuBar, InCustomizeModeTheShownMenuIsSavedAndLoadedAgain) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.RemoveButton(1);
    ASSERT_EQ("MB", ToolbarButtonKinds(b.bar));
    // The shown button carries a mark that neither the layout nor the saved
    // state keeps (a new button may take the old one's address).
    auto* pFirst = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(0));
    ASSERT_NE(nullptr, pFirst);
    pFirst->m_bDelayedPopup = TRUE;
    QelCustomizeMode = b.host.Wnd();
    b.bar.CreateFromMenu(hMenu);
    QelCustomizeMode = NULL;
    EXPECT_EQ("MB", ToolbarButtonKinds(b.bar)) << "the customized layout, saved before it was loaded";
    auto* pNewFirst = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(0));
    ASSERT_NE(nullptr, pNewFirst);
    EXPECT_FALSE(pNewFirst->m_bDelayedPopup) << "the buttons were made again";
    EXPECT_EQ(CString(_T("&File")), b.bar.GetButton(0)->m_strText);
    ::DestroyMenu(hMenu);
}

TEST(MenuBar, MaximizingAChildAddsItsIconFirstAndItsButtonsLast) {
    const struct {
        DWORD style;
        bool closeGreyed;
        const char* kinds;
        bool closeDisabled;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, false, "IMSBNRC", false},
        {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, false, "IMSBNC", false},
        {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, true, "IMSBC", true},
        {WS_OVERLAPPED | WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false, "MSB", false},
    };
    for (const auto& c : cases) {
        BarOnHost b;
        HMENU hMenu = MakeMenu();
        b.bar.CreateFromMenu(hMenu, TRUE);
        ChildStandIn child(c.style);
        ASSERT_NE(nullptr, child.GetSafeHwnd());
        if (c.closeGreyed) ::EnableMenuItem(::GetSystemMenu(child.GetSafeHwnd(), FALSE), SC_CLOSE, MF_GRAYED);
        b.bar.SetMaximizeMode(TRUE, &child);
        EXPECT_EQ(c.kinds, ToolbarButtonKinds(b.bar)) << std::hex << c.style;
        if (b.bar.GetCount() > 3) {
            EXPECT_TRUE(b.bar.IsMaximizeMode());
            EXPECT_EQ(c.closeDisabled, b.bar.GetButton(b.bar.GetCount() - 1)->IsDisabled() != 0);
        }
        // Leaving maximize mode takes them all away.
        b.bar.SetMaximizeMode(FALSE);
        EXPECT_EQ("MSB", ToolbarButtonKinds(b.bar));
        EXPECT_FALSE(b.bar.IsMaximizeMode());
        ::DestroyMenu(hMenu);
    }
}

TEST(MenuBar, TheSameMenuInMaximizeModeLeavesTheModeOffForTheNextChild) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    ChildStandIn child(WS_OVERLAPPEDWINDOW);
    b.bar.SetMaximizeMode(TRUE, &child);
    ASSERT_EQ("IMSBNRC", ToolbarButtonKinds(b.bar));
    b.bar.CreateFromMenu(hMenu);
    EXPECT_EQ("MSB", ToolbarButtonKinds(b.bar));
    EXPECT_FALSE(b.bar.IsMaximizeMode());
    // A NULL child keeps the mode off.
    b.bar.SetMaximizeMode(TRUE, NULL);
    EXPECT_FALSE(b.bar.IsMaximizeMode());
    ::DestroyMenu(hMenu);
}

TEST(MenuBar, TheMDIButtonsAreRightAlignedOnePixelApartCloseRightmost) {
    MaximizedBar m;
    BarOnHost& b = m.b;
    CRect rectClient;
    b.bar.GetClientRect(rectClient);
    const int n = b.bar.GetCount();
    const CRect rClose = b.bar.GetButton(n - 1)->Rect();
    const CRect rRestore = b.bar.GetButton(n - 2)->Rect();
    const CRect rMin = b.bar.GetButton(n - 3)->Rect();
    EXPECT_EQ(rectClient.right, rClose.right);
    EXPECT_EQ(rectClient.bottom, rClose.bottom);
    EXPECT_EQ(b.bar.m_szSystemButton, rClose.Size());
    EXPECT_EQ(rClose.left - 1, rRestore.right);
    EXPECT_EQ(rRestore.left - 1, rMin.right);
}

// In maximize mode a drop is refused before the child's icon, and one over
// the MDI buttons goes just before them, its marker after the last menu
// button; between menu buttons the toolbar's place stands.
TEST(MenuBar, NothingIsDroppedBeforeTheChildsIconOrAmongItsButtons) {
    MaximizedBar m;
    BarOnHost& b = m.b;
    ASSERT_EQ("IMSBNRC", ToolbarButtonKinds(b.bar));

    CRect rectDrag;
    const CRect rIcon = b.bar.GetButton(0)->Rect();
    EXPECT_EQ(-1, b.bar.FindDropIndex(CPoint(rIcon.left + 1, rIcon.CenterPoint().y), rectDrag));
    EXPECT_TRUE(rectDrag.IsRectEmpty()) << "no marker where nothing can go";

    const CRect rLastMenu = b.bar.GetButton(3)->Rect();
    for (int iMDI : {4, 5, 6}) {
        SCOPED_TRACE(iMDI);
        const CRect rButton = b.bar.GetButton(iMDI)->Rect();
        EXPECT_EQ(4, b.bar.FindDropIndex(rButton.CenterPoint(), rectDrag));
        EXPECT_TRUE(rectDrag.left <= rLastMenu.right && rLastMenu.right <= rectDrag.right)
            << "the marker stands at the right edge of the last menu button " << rectDrag.left << "," << rectDrag.right
            << " " << rLastMenu.left << "," << rLastMenu.right;
    }

    const CRect rMenu = b.bar.GetButton(1)->Rect();
    EXPECT_EQ(2, b.bar.FindDropIndex(CPoint(rMenu.right - 1, rMenu.CenterPoint().y), rectDrag));
}

// Nothing is dropped after the help combo.
TEST(MenuBar, NothingIsDroppedAfterTheHelpCombo) {
    BarOnHost b;
    b.bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
    b.bar.EnableHelpCombobox(900, _T("Type a question"), 120);
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.AdjustLocations();
    ASSERT_EQ("MSBH", ToolbarButtonKinds(b.bar));
    CRect rectDrag;
    const CRect rCombo = b.bar.GetButton(3)->Rect();
    EXPECT_EQ(3, b.bar.FindDropIndex(CPoint(rCombo.right - 2, rCombo.CenterPoint().y), rectDrag));
    EXPECT_EQ(3, b.bar.FindDropIndex(CPoint(399, 15), rectDrag));
    ::DestroyMenu(hMenu);
}

// A bar in hidden mode is shown while the bars are customized and hidden
// again afterwards; a bar without hidden mode stays as it is.
TEST(MenuBar, HiddenModeIsSuspendedWhileCustomizing) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    auto shown = [&] { return (b.bar.GetStyle() & WS_VISIBLE) != 0; };

    ASSERT_TRUE(CQelPToolBar::SetCustomizeMode(TRUE));
    EXPECT_TRUE(shown());
    EXPECT_FALSE(b.bar.CanRemainHidden());
    CQelPToolBar::SetCustomizeMode(FALSE);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(b.bar.CanRemainHidden()) << "customizing turns no hidden mode on";

    b.bar.SetHiddenMode(TRUE);
    ASSERT_FALSE(shown());
    ASSERT_TRUE(CQelPToolBar::SetCustomizeMode(TRUE));
    EXPECT_TRUE(shown()) << "the bar is shown to be customized";
    EXPECT_FALSE(b.bar.CanRemainHidden());
    CQelPToolBar::SetCustomizeMode(FALSE);
    EXPECT_FALSE(shown()) << "the bar is hidden again";
    EXPECT_TRUE(b.bar.CanRemainHidden());

    // A second round behaves the same.
    CQelPToolBar::SetCustomizeMode(TRUE);
    EXPECT_TRUE(shown());
    CQelPToolBar::SetCustomizeMode(FALSE);
    EXPECT_FALSE(shown());
    ::DestroyMenu(hMenu);
}

TEST(MenuBar, MDIButtonsWithoutAnMDIFrameAreHandledWithABeep) {
    BarOnHost b;
    CQelPToolbarMenuButtonsButton close(SC_CLOSE);
    EXPECT_TRUE(b.bar.OnSendCommand(&close));
    CQelPToolbarButton plain(5, -1, _T("x"));
    EXPECT_FALSE(b.bar.OnSendCommand(&plain));
}

TEST(MenuBar, KeysCycleBeforeTheMDIButtonsAndSwapOnRightToLeft) {
    for (const bool rtl : {false, true}) {
        BarOnHost b;
        if (rtl) b.bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        HMENU hMenu = MakeMenu();
        b.bar.CreateFromMenu(hMenu, TRUE);
        ChildStandIn child(WS_OVERLAPPEDWINDOW);
        b.bar.SetMaximizeMode(TRUE, &child);
        ASSERT_EQ("IMSBNRC", ToolbarButtonKinds(b.bar));
        const UINT next = rtl ? VK_LEFT : VK_RIGHT;
        const UINT prev = rtl ? VK_RIGHT : VK_LEFT;
        auto key = [&](UINT vk) {
            MSG msg = {b.bar.GetSafeHwnd(), WM_KEYDOWN, vk, 0};
            return b.bar.PreTranslateMessage(&msg);
        };
        b.bar.m_iHighlighted = 3;  // the last menu button
        EXPECT_TRUE(key(next));
        EXPECT_EQ(0, b.bar.m_iHighlighted) << "to the system-menu button, never to the MDI buttons";
        EXPECT_TRUE(key(prev));
        EXPECT_EQ(3, b.bar.m_iHighlighted);
        // Tab is the next button.
        EXPECT_TRUE(key(VK_TAB));
        EXPECT_EQ(rtl ? 2 : 0, b.bar.m_iHighlighted);
        ::DestroyMenu(hMenu);
    }
}

// With a chevron the keys still cycle from the first to the last button
// before the MDI buttons: never onto the chevron, which stands after them,
// nor onto the minimize button. The bar takes each key itself: dispatched on
// to its window the key would move the highlight a second button further
// (the toolbar's own arrow keys).
TEST(MenuBar, WithAChevronTheKeysCycleBeforeTheMDIButtonsOnly) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."), FALSE);
    ChildStandIn child(WS_OVERLAPPEDWINDOW);
    b.bar.SetMaximizeMode(TRUE, &child);
    ASSERT_EQ("IMSBNRCM", ToolbarButtonKinds(b.bar));
    ASSERT_EQ(b.bar.GetCount() - 1, b.bar.ButtonToIndex(b.bar.GetCustomizeButton()));
    auto key = [&](UINT vk) {
        MSG msg = {b.bar.GetSafeHwnd(), WM_KEYDOWN, vk, 0};
        return b.bar.PreTranslateMessage(&msg);
    };
    b.bar.m_iHighlighted = 3;  // the last menu title
    const struct {
        UINT key;
        int highlighted;
    } steps[] = {{VK_RIGHT, 0}, {VK_RIGHT, 1}, {VK_LEFT, 0}, {VK_LEFT, 3}, {VK_TAB, 0}};
    for (const auto& s : steps) {
        EXPECT_TRUE(key(s.key));
        EXPECT_EQ(s.highlighted, b.bar.m_iHighlighted) << "key " << s.key;
    }
    ::DestroyMenu(hMenu);
}

// A menu bar whose new menu buttons take their appearance without a dialog.
class NewMenuBar : public TestMenuBar {
public:
    BOOL RunButtonAppearanceDlg(CQelPToolbarButton* pButton) override {
        pButton->m_strText = _T("&New");
        return TRUE;
    }
};

// In customization a new menu title (the button menu's command 16918) opens
// its menu, which stays open while the bar knows it as the open title.
TEST(MenuBar, ANewTitleMadeInCustomizationOpensItsMenuAndKeepsItOpen) {
    ToolbarTestState state;
    TestWindow host;
    NewMenuBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
    bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
    HMENU hMenu = MakeMenu();
    bar.CreateFromMenu(hMenu, TRUE);
    QelCustomizeMode = host.Wnd();
    const int nBefore = bar.GetCount();
    bar.SendMessage(WM_COMMAND, 16918, 0);  // nothing selected: the new title goes last
    ASSERT_EQ(nBefore + 1, bar.GetCount());
    auto* pNew = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(nBefore));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(CString(_T("&New")), pNew->m_strText);
    EXPECT_TRUE(pNew->IsMenuOpen());
    EXPECT_EQ(nBefore, bar.GetHotIndex());
    if (pNew->IsMenuOpen()) pNew->OnCancelMode();
    QelCustomizeMode = NULL;
    bar.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// A docked menu bar (a row of its own) in a frame too narrow for its titles
// wraps them to further rows: it grows taller and every title stays within
// the width, where it can be clicked.
TEST(MenuBar, ADockedBarInANarrowFrameWrapsItsTitlesToMoreRows) {
    BarOnHost b;
    HMENU hMenu = ::CreateMenu();
    for (int i = 0; i < 8; i++) {
        HMENU hPopup = ::CreatePopupMenu();
        ::AppendMenu(hPopup, MF_STRING, 0xE120 + i, _T("Item"));
        CString strTitle;
        strTitle.Format(_T("&Title%d"), i);
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, strTitle);
    }
    b.bar.CreateFromMenu(hMenu, TRUE);
    auto sizeIn = [&](int cxFrame) {
        b.host.Wnd()->SetWindowPos(NULL, 0, 0, cxFrame, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return b.bar.CalcFixedLayout(TRUE, TRUE);
    };
    const CSize sizeWide = sizeIn(2000);
    const CSize sizeNarrow = sizeIn(160);
    EXPECT_GE(sizeNarrow.cy, 2 * b.bar.GetRowHeight()) << "two rows at least";
    EXPECT_GT(sizeNarrow.cy, sizeWide.cy);
    b.bar.SetWindowPos(NULL, 0, 0, sizeNarrow.cx, sizeNarrow.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    b.bar.AdjustLocations();
    CRect rectClient;
    b.bar.GetClientRect(&rectClient);
    for (int i = 0; i < b.bar.GetCount(); i++) {
        const CRect rect = b.bar.GetButton(i)->Rect();
        EXPECT_LE(rect.right, rectClient.right) << "title " << i;
        EXPECT_LE(rect.bottom, rectClient.bottom) << "title " << i;
    }
    EXPECT_GT(b.bar.GetButton(7)->Rect().top, b.bar.GetButton(0)->Rect().top) << "the last title on a later row";
    ::DestroyMenu(hMenu);
}

// SaveState, and a reset of all menus, bring the bar's window to the bar's
// size again.
TEST(MenuBarState, SavingAndResettingUpdateTheBarsSize) {
    ToolbarTestState state;
    AppRegistryScope registry(L"menubarsize");
    BarOnHost b;
    b.host.Wnd()->SetWindowPos(NULL, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    const CSize sizeBar = b.bar.CalcFixedLayout(FALSE, TRUE);
    auto windowSize = [&] {
        CRect rect;
        b.bar.GetWindowRect(&rect);
        return rect.Size();
    };
    b.bar.SetWindowPos(NULL, 0, 0, 50, 7, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_NE(sizeBar, windowSize());
    b.bar.SaveState();
    EXPECT_EQ(sizeBar, windowSize()) << "after SaveState";
    b.bar.SetWindowPos(NULL, 0, 0, 50, 7, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    b.bar.RestoreOriginalState();
    EXPECT_EQ(b.bar.CalcFixedLayout(FALSE, TRUE), windowSize()) << "after a reset";
    ::DestroyMenu(hMenu);
}

// A title whose menu a click opened is the bar's hot button, and none once a
// second click closed it.
TEST(MenuBar, AClickTellsTheBarWhichTitleHasItsMenuOpen) {
    BarOnHost b;
    b.bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.AdjustLocations();
    auto* pFile = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(0));
    ASSERT_NE(nullptr, pFile);
    ASSERT_EQ(-1, b.bar.GetHotIndex());
    ASSERT_TRUE(pFile->OnClick(&b.bar, FALSE));
    ASSERT_TRUE(pFile->IsMenuOpen());
    EXPECT_EQ(0, b.bar.GetHotIndex());
    EXPECT_TRUE(pFile->OnClick(&b.bar, FALSE));
    EXPECT_FALSE(pFile->IsMenuOpen());
    EXPECT_EQ(-1, b.bar.GetHotIndex());
    ::DestroyMenu(hMenu);
}

// A plain title (command 0) draws no arrow until the bar gives every title
// one; a title that is a command with a menu of its own always has one.
TEST(MenuBar, EveryTitleTakesAnArrowWhenTheBarGivesThemOne) {
    BarOnHost b;
    b.bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    HMENU hSplit = ::CreatePopupMenu();
    ::AppendMenu(hSplit, MF_STRING, 0xE102, _T("&Close"));
    b.bar.InsertButton(new CQelPToolbarMenuButton(0xE103, hSplit, -1, _T("&Split")));
    ::DestroyMenu(hSplit);
    auto* pFile = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(0));
    auto* pSplit = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(3));
    ASSERT_NE(nullptr, pFile);
    ASSERT_NE(nullptr, pSplit);
    EXPECT_FALSE(b.bar.HasMenuTitleArrows());
    EXPECT_FALSE(pFile->m_bDrawDownArrow);
    EXPECT_TRUE(pSplit->m_bDrawDownArrow);
    CClientDC dc(&b.bar);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int cxPlain = pFile->OnCalculateSize(&dc, CSize(23, 22), TRUE).cx;
    b.bar.SetMenuTitleArrows(TRUE);
    EXPECT_TRUE(pFile->m_bDrawDownArrow);
    EXPECT_TRUE(pSplit->m_bDrawDownArrow);
    EXPECT_GT(pFile->OnCalculateSize(&dc, CSize(23, 22), TRUE).cx, cxPlain) << "the arrow takes room";
    // Titles placed on the bar later take the setting as well.
    b.bar.InsertButton(new CQelPToolbarMenuButton(0, NULL, -1, _T("&View")));
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(b.bar.GetCount() - 1))->m_bDrawDownArrow);
    b.bar.SetMenuTitleArrows(FALSE);
    EXPECT_FALSE(pFile->m_bDrawDownArrow);
    EXPECT_TRUE(pSplit->m_bDrawDownArrow);
    dc.SelectObject(pOld);
    ::DestroyMenu(hMenu);
}

// A menu bar in a container's frame registers with the library in-place
// frame that owns it.
TEST(MenuBar, ABarOwnedByAnInPlaceFrameRegistersWithIt) {
    ToolbarTestState state;
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CQelPOleIPFrameWnd), RUNTIME_CLASS(CQelPOleDocIPFrameWnd)}) {
        SCOPED_TRACE(pClass->m_lpszClassName);
        CFrameWnd* pInPlace = DYNAMIC_DOWNCAST(CFrameWnd, pClass->CreateObject());  // deletes itself with its window
        ASSERT_NE(nullptr, pInPlace);
        ASSERT_TRUE(pInPlace->Create(NULL, L"InPlace", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        TestWindow container;
        {
            TestMenuBar bar;
            bar.SetOwner(pInPlace);
            ASSERT_TRUE(bar.Create(container.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
            EXPECT_EQ(&bar, CQelPFrameImpl::FromFrame(pInPlace)->m_pMenuBar);
            bar.DestroyWindow();
        }
        CQelPFrameImpl::FromFrame(pInPlace)->m_pMenuBar = NULL;
        pInPlace->DestroyWindow();
    }
}

TEST(MenuBar, EscapeClearsShowAllCommands) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.m_iHighlighted = 0;
    CQelPMenuBar::SetShowAllCommands(TRUE);
    MSG msg = {b.bar.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    b.bar.PreTranslateMessage(&msg);
    EXPECT_FALSE(CQelPMenuBar::IsShowAllCommands());
    ::DestroyMenu(hMenu);
}

TEST(MenuBar, AFloatingTwoRowBarTellsItsPopupsWhereToOpen) {
    BarOnHost b;
    for (int i = 0; i < 6; i++) {
        CQelPToolbarMenuButton button(0, NULL, -1, _T("M"));
        b.bar.InsertButton(button);
    }
    auto p = [&](int i) { return (CQelPToolbarMenuButton*)b.bar.GetButton(i); };
    EXPECT_EQ(-1, b.bar.GetFloatPopupDirection(p(1))) << "docked";
    b.bar.m_bFloating = TRUE;
    EXPECT_EQ(-1, b.bar.GetFloatPopupDirection(p(1))) << "one row";
    p(2)->m_bWrap = TRUE;  // rows: 0 1 2 | 3 4 5
    const int expected[] = {4, 2, 3, 4, 1, 1};
    for (int i = 0; i < 6; i++) EXPECT_EQ(expected[i], b.bar.GetFloatPopupDirection(p(i))) << i;
    CQelPToolbarMenuButton foreign(0, NULL, -1, _T("X"));
    EXPECT_EQ(-1, b.bar.GetFloatPopupDirection(&foreign));
    b.bar.m_bFloating = FALSE;
}

// Rows and columns of a menu bar: two pixels less than the menu button size
// (the button size while it has none), at least a line of text; a title that
// shows an image gives the bar the toolbar's button size.
TEST(MenuBar, RowsAndColumnsAreTheMenuButtonSizeLessTwoUntilATitleShowsAnImage) {
    const int text = g_QelGlobalData.nTextHeightHorz;
    const struct {
        CSize menuButton;
        bool image;
        int column, row;
    } cases[] = {
        {CSize(-1, -1), false, 23 - 2, std::max(22 - 2, text)},
        {CSize(60, 34), false, 60 - 2, std::max(34 - 2, text)},
        {CSize(60, 4), false, 60 - 2, text},
        {CSize(60, 34), true, 23, std::max(22, text)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menuButton.cx << "x" << c.menuButton.cy << (c.image ? " image" : ""));
        BarOnHost b;
        CQelPToolBar::m_sizeMenuButton = c.menuButton;
        HMENU hMenu = MakeMenu();
        b.bar.CreateFromMenu(hMenu, TRUE);
        if (c.image) {
            CQelPToolbarButton* title = b.bar.GetButton(2);
            title->SetImage(0);
            title->m_bImage = TRUE;
        }
        EXPECT_EQ(c.row, b.bar.CalcMaxButtonHeight());
        EXPECT_EQ(c.row, b.bar.GetRowHeight());
        EXPECT_EQ(c.column, b.bar.GetColumnWidth());
        ::DestroyMenu(hMenu);
    }
}

// Focus on the bar highlights its first title, or the first after the
// child's icon, and shows the idle prompt.
TEST(MenuBar, TheFocusHighlightsTheFirstTitleAfterTheChildsIcon) {
    for (bool maximized : {false, true}) {
        SCOPED_TRACE(maximized ? "maximized" : "plain");
        MaximizedBar m;
        if (!maximized) m.b.bar.SetMaximizeMode(FALSE, NULL);
        ASSERT_EQ(maximized ? 'I' : 'M', ToolbarButtonKinds(m.b.bar)[0]);
        m.b.bar.m_iHighlighted = -1;
        m.b.bar.SendMessage(WM_SETFOCUS);
        EXPECT_EQ(maximized ? 1 : 0, m.b.bar.m_iHighlighted);
        // A highlight that exists stays.
        m.b.bar.m_iHighlighted = 2;
        m.b.bar.SendMessage(WM_SETFOCUS);
        EXPECT_EQ(2, m.b.bar.m_iHighlighted);
    }
}

// A double click on a menu title re-opens its menu with all commands while
// menus are personalized and the usage counts know enough; the title is hot.
TEST(MenuBar, ADoubleClickOnATitleOpensItsMenuWithAllCommands) {
    const struct {
        bool recentlyUsed;
        UINT startCount;
        bool onIcon;
        bool showsAll;
    } cases[] = {
        {true, 0, false, true},
        {false, 0, false, false},
        {true, 5, false, false},
        {true, 0, true, false},
    };
    const UINT savedStart = CCmdUsageCount::m_nStartCount;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recentlyUsed << " " << c.startCount << " " << c.onIcon);
        MaximizedBar m;
        CQelPMenuBar::SetRecentlyUsedMenus(c.recentlyUsed);
        CQelPMenuBar::SetShowAllCommands(FALSE);
        CCmdUsageCount::m_nStartCount = c.startCount;
        const int i = c.onIcon ? 0 : 1;  // the icon, or the File title after it
        const CPoint pt = m.b.bar.GetButton(i)->Rect().CenterPoint();
        m.b.bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(c.showsAll, CQelPMenuBar::IsShowAllCommands() != FALSE);
        auto* title = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.b.bar.GetButton(1));
        if (c.showsAll) {
            ASSERT_NE(nullptr, title);
            EXPECT_NE(nullptr, title->m_pPopupMenu);
            EXPECT_EQ(1, m.b.bar.GetHotIndex());
        }
        if (title != nullptr && title->m_pPopupMenu != nullptr) title->OnCancelMode();
        CCmdUsageCount::m_nStartCount = savedStart;
        CQelPMenuBar::SetShowAllCommands(FALSE);
    }
}

// Moving the hot title while a menu is open starts the show-all timer;
// with no menu open it stops it and clears show all commands. When the timer
// fires with the cursor on the title whose menu is open, that menu shows all
// its commands; elsewhere it does not; the timer stops in both cases.
TEST(MenuBar, TheShowAllTimerExpandsTheOpenMenuOnlyUnderTheCursor) {
    for (bool onTitle : {true, false}) {
        SCOPED_TRACE(onTitle ? "cursor on the title" : "cursor away");
        BarOnHost b;
        // A short menu: the rarely used command 30202 is left out of it.
        CQelPToolBar::AddAlwaysShownCommand(ID_FILE_NEW_CMD);
        HMENU hPopup = ::CreatePopupMenu();
        ::AppendMenu(hPopup, MF_STRING, ID_FILE_NEW_CMD, _T("&New"));
        ::AppendMenu(hPopup, MF_STRING, 30202, _T("&Save"));
        HMENU hMenu = ::CreateMenu();
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, _T("&File"));
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
        ::AppendMenu(hMenu, MF_STRING, ID_HELP_CMD, _T("&Help"));
        b.bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
        b.bar.CreateFromMenu(hMenu, TRUE);
        b.bar.AdjustLocations();
        auto* title = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(0));
        ASSERT_NE(nullptr, title);

        CQelPMenuBar::SetShowAllCommands(TRUE);
        b.bar.OnChangeHot(2);
        EXPECT_FALSE(::KillTimer(b.bar.GetSafeHwnd(), 1)) << "no menu open: no timer";
        EXPECT_FALSE(CQelPMenuBar::IsShowAllCommands());

        ASSERT_TRUE(title->OpenPopupMenu(&b.bar));
        ASSERT_FALSE(title->m_pPopupMenu->GetMenuBar()->m_bAllCommandsShown);
        b.bar.OnChangeHot(0);
        CPoint pt = onTitle ? title->Rect().CenterPoint() : b.bar.GetButton(2)->Rect().CenterPoint();
        b.bar.ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
        b.bar.SendMessage(WM_TIMER, 1);
        EXPECT_EQ(onTitle, CQelPMenuBar::IsShowAllCommands() != FALSE);
        ASSERT_NE(nullptr, title->m_pPopupMenu);
        EXPECT_EQ(onTitle, title->m_pPopupMenu->GetMenuBar()->m_bAllCommandsShown != FALSE);
        EXPECT_FALSE(::KillTimer(b.bar.GetSafeHwnd(), 1)) << "the timer ends with its first tick";
        if (title->m_pPopupMenu != nullptr) title->OnCancelMode();
        CQelPMenuBar::SetShowAllCommands(FALSE);
        ::DestroyMenu(hMenu);
    }
}

// Menu titles show no tooltip; other buttons of the bar leave it to the toolbar.
TEST(MenuBar, MenuTitlesShowNoTooltip) {
    BarOnHost b;
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, ID_FILE_NEW_CMD, _T("&New"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, _T("&File"));
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hMenu, MF_STRING, 30201, _T("&Open"));  // a command with a tip in the resources
    b.bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER);
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.AdjustLocations();
    ASSERT_EQ("MSB", ToolbarButtonKinds(b.bar));
    TOOLINFO ti = {sizeof(ti)};
    EXPECT_EQ(-1, b.bar.OnToolHitTest(b.bar.GetButton(0)->Rect().CenterPoint(), &ti));
    TOOLINFO open = {sizeof(open)};
    EXPECT_EQ((INT_PTR)30201, b.bar.OnToolHitTest(b.bar.GetButton(2)->Rect().CenterPoint(), &open));
    ::DestroyMenu(hMenu);
}

// The first item of the first title of the bar.
CQelPToolbarButton* FirstItemOfFirstTitle(CQelPToolBar& bar) {
    auto* title = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    return title != nullptr && !title->GetCommands().IsEmpty() ? (CQelPToolbarButton*)title->GetCommands().GetHead()
                                                               : nullptr;
}

// Resetting the images reaches the items of the default menu's layout, shown
// or kept in the menu hash, down to the menu items.
TEST(MenuBar, ResettingImagesReachesTheItemsOfTheDefaultMenusLayout) {
    BarOnHost b;
    HMENU hDefault = MakeMenu(), hDocument = MakeMenu(_T("&Document"));
    CQelPToolBar::m_DefaultImages.SetAt(ID_FILE_NEW_CMD, 3);
    GetCommandManager()->SetCommandImage(ID_FILE_NEW_CMD, 3, FALSE);  // an image of the command, not a user one
    b.bar.CreateFromMenu(hDefault, TRUE);
    ASSERT_NE(nullptr, FirstItemOfFirstTitle(b.bar));
    FirstItemOfFirstTitle(b.bar)->SetImage(7);
    b.bar.ResetImages();
    ASSERT_NE(nullptr, FirstItemOfFirstTitle(b.bar));
    EXPECT_EQ(3, FirstItemOfFirstTitle(b.bar)->GetImage()) << "shown";

    FirstItemOfFirstTitle(b.bar)->SetImage(7);
    b.bar.CreateFromMenu(hDocument, FALSE);  // the default menu's layout goes into the hash
    b.bar.ResetImages();
    b.bar.CreateFromMenu(hDefault, FALSE);
    ASSERT_NE(nullptr, FirstItemOfFirstTitle(b.bar));
    EXPECT_EQ(3, FirstItemOfFirstTitle(b.bar)->GetImage()) << "kept in the hash";
    QelMenuHash.RemoveMenu(hDocument);
    ::DestroyMenu(hDefault);
    ::DestroyMenu(hDocument);
}

TEST(MenuBar, MenuTextsAreFoundDepthFirst) {
    HMENU hMenu = MakeMenu();
    CString strText;
    EXPECT_TRUE(CQelPMenuBar::FindMenuStringById(hMenu, 0xE101, strText));
    EXPECT_EQ(CString(_T("&Open...")), strText);
    EXPECT_TRUE(CQelPMenuBar::FindMenuStringById(hMenu, ID_HELP_CMD, strText));
    EXPECT_EQ(CString(_T("&Help")), strText);
    EXPECT_FALSE(CQelPMenuBar::FindMenuStringById(hMenu, 0, strText));
    EXPECT_FALSE(CQelPMenuBar::FindMenuStringById(hMenu, (UINT)-1, strText));
    EXPECT_FALSE(CQelPMenuBar::FindMenuStringById(NULL, 0xE101, strText));
    EXPECT_FALSE(CQelPMenuBar::FindMenuStringById(hMenu, 0x1234, strText));
    ::DestroyMenu(hMenu);
}

TEST(MenuBarButtons, TheSystemMenuButtonDrawsItsIconOrRedAndCopiesTheMenuStates) {
    CQelPToolbarSystemMenuButton noIcon(NULL, NULL);
    EXPECT_EQ(g_QelGlobalData.hiconApp, noIcon.m_hIcon);
    CQelPToolbarSystemMenuButton blank;
    EXPECT_EQ(nullptr, blank.m_hIcon);
    DibCanvas canvas(20, 20);
    blank.OnDraw(&canvas.cdc(), CRect(0, 0, 20, 20), NULL);
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(10, 10));
    EXPECT_FALSE(blank.IsStorable());
    EXPECT_FALSE(blank.CanJoinMenuBorder());

    ChildStandIn child(WS_OVERLAPPEDWINDOW);
    HMENU hSys = ::GetSystemMenu(child.GetSafeHwnd(), FALSE);
    ::EnableMenuItem(hSys, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
    CQelPToolbarSystemMenuButton button(hSys, NULL);
    HMENU hPopup = button.CreateMenu();
    ASSERT_NE(nullptr, hPopup);
    EXPECT_NE(0u, ::GetMenuState(hPopup, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(0u, ::GetMenuState(hPopup, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    ::DestroyMenu(hPopup);

    // Neither kind writes anything into an archive of the bar.
    const std::vector<BYTE> sysBytes = StoreBytes([&](CArchive& ar) { button.Serialize(ar); });
    CQelPToolbarMenuButtonsButton close(SC_CLOSE);
    const std::vector<BYTE> closeBytes = StoreBytes([&](CArchive& ar) { close.Serialize(ar); });
    EXPECT_TRUE(sysBytes.empty());
    EXPECT_TRUE(closeBytes.empty());
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE)),
              close.OnCalculateSize(NULL, CSize(5, 5), TRUE));
    CQelPToolbarMenuButtonsButton copy;
    copy.CopyFrom(close);
    EXPECT_EQ((UINT)SC_CLOSE, copy.m_uiSystemCommand);
}

// A double click on the child's icon closes the active child, unless its
// system menu has the close item greyed.
TEST(MenuBarButtons, ADoubleClickOnTheIconClosesTheActiveChildUnlessCloseIsGreyed) {
    ToolbarTestState state;
    for (bool greyed : {true, false}) {
        SCOPED_TRACE(greyed);
        CMDIFrameWnd* pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        CMDIChildWnd* pChild = new CMDIChildWnd;
        ASSERT_TRUE(pChild->Create(NULL, L"child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                                   pFrame));
        const HWND hChild = pChild->GetSafeHwnd();
        ASSERT_EQ(pChild, pFrame->MDIGetActive());
        HMENU hSys = ::GetSystemMenu(hChild, FALSE);
        if (greyed) ::EnableMenuItem(hSys, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        CWnd bar;  // stands for the menu bar inside the frame
        ASSERT_TRUE(bar.Create(AfxRegisterWndClass(0), L"bar", WS_CHILD, CRect(0, 0, 10, 10), pFrame, 1));
        CQelPToolbarSystemMenuButton button(hSys, NULL);
        button.OnDblClk(&bar);
        EXPECT_EQ(greyed, ::IsWindow(hChild) != FALSE);
        pFrame->DestroyWindow();
    }
}

TEST(MenuBarButtons, TheHelpComboKeepsItsPromptInCopiesAndArchives) {
    CQelPHelpComboBoxButton combo(900, 120, _T("Type a question"));
    EXPECT_EQ(CBS_DROPDOWN, (int)(combo.m_dwStyle & 3));
    CQelPHelpComboBoxButton copy;
    copy.CopyFrom(combo);
    EXPECT_EQ(CString(_T("Type a question")), copy.m_strPrompt);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&combo); });
    CObject* pLoaded = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { pLoaded = ar.ReadObject(NULL); });
    CQelPHelpComboBoxButton* pCombo = DYNAMIC_DOWNCAST(CQelPHelpComboBoxButton, pLoaded);
    ASSERT_NE(nullptr, pCombo);
    EXPECT_EQ(CString(_T("Type a question")), pCombo->m_strPrompt);
    EXPECT_EQ(900u, pCombo->m_nID);
    delete pLoaded;
}

TEST(MenuBarState, TheDefaultMenuLayoutComesBackFromTheRegistry) {
    AppRegistryScope registry(L"menubarstate");
    HMENU hMenu = MakeMenu();
    {
        BarOnHost b;
        b.bar.CreateFromMenu(hMenu, TRUE);
        b.bar.RemoveButton(1);
        EXPECT_TRUE(b.bar.SaveState());
        EXPECT_EQ("MB", ToolbarButtonKinds(b.bar)) << "saving keeps the shown layout";
    }
    // The layout is under the menu bar's section with owner 0.
    HKEY h = NULL;
    const std::wstring key = registry.Below(
        L"QelMenuBar\\QelToolBar-59398"
        L"0");
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h)) << key.c_str();
    RegCloseKey(h);
    {
        BarOnHost b;
        b.bar.CreateFromMenu(hMenu, TRUE, TRUE);
        ASSERT_EQ("MSB", ToolbarButtonKinds(b.bar));
        QelMenuHash.RemoveMenu(hMenu);
        EXPECT_TRUE(b.bar.LoadState());
        EXPECT_EQ("MB", ToolbarButtonKinds(b.bar));
    }
    ::DestroyMenu(hMenu);
}

// Resetting every menu loads the template's shared menu and the frame's
// default menu again from the resources, frees the old menus and their
// layouts, shows the default menu and keeps the bar's chevron last.
TEST(MenuBarState, ResettingAllMenusLoadsThemAgainAndKeepsTheChevron) {
    ToolbarTestState state;
    CWinApp* app = AfxGetApp();
    CDocManager* savedManager = app->m_pDocManager;
    app->m_pDocManager = new CDocManager;
    auto* pTemplate =
        new CMultiDocTemplate(31701, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView));
    app->m_pDocManager->AddDocTemplate(pTemplate);
    if (pTemplate->m_hMenuShared == NULL)
        pTemplate->m_hMenuShared = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31701));
    const HMENU oldShared = pTemplate->m_hMenuShared;
    ASSERT_NE(nullptr, oldShared);

    CFrameWnd* frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    const HMENU oldDefault = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31700));
    frame->m_hMenuDefault = oldDefault;
    {
        TestMenuBar bar;
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
        bar.CreateFromMenu(oldDefault, TRUE);
        bar.SetDefaultMenuResId(31700);
        // Both layouts customized: a command added to each.
        CQelPToolbarButton help(ID_HELP_CMD, -1, _T("&Help"));
        bar.InsertButton(help, 1);
        bar.CreateFromMenu(oldShared, FALSE);
        bar.InsertButton(help, 0);
        bar.CreateFromMenu(oldDefault, FALSE);
        bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."), FALSE);
        ASSERT_EQ(3, bar.GetCount());

        bar.RestoreOriginalState();

        EXPECT_NE(oldDefault, frame->m_hMenuDefault);
        EXPECT_FALSE(::IsMenu(oldDefault)) << "the old default menu is destroyed";
        EXPECT_EQ(frame->m_hMenuDefault, bar.GetDefaultMenu());
        EXPECT_EQ(frame->m_hMenuDefault, bar.GetMenu()) << "no active child: the default menu is shown";
        EXPECT_NE(oldShared, pTemplate->m_hMenuShared);
        EXPECT_FALSE(::IsMenu(oldShared)) << "the old shared menu is destroyed";
        EXPECT_FALSE(QelMenuHash.LoadMenuBar(oldDefault, &bar)) << "the old layouts are gone";
        EXPECT_FALSE(QelMenuHash.LoadMenuBar(oldShared, &bar));

        // Each menu shows its resource's titles, the chevron after them.
        const struct {
            HMENU hMenu;
            LPCTSTR lpszTitle;
        } cases[] = {{frame->m_hMenuDefault, _T("&File")}, {pTemplate->m_hMenuShared, _T("Context")}};
        for (const auto& c : cases) {
            bar.CreateFromMenu(c.hMenu, FALSE);
            ASSERT_EQ(2, bar.GetCount()) << c.lpszTitle;
            EXPECT_EQ(CString(c.lpszTitle), bar.GetButton(0)->m_strText);
            ASSERT_NE(nullptr, bar.GetCustomizeButton()) << c.lpszTitle;
            EXPECT_EQ((CQelPToolbarButton*)bar.GetCustomizeButton(), bar.GetButton(1)) << c.lpszTitle;
        }
        QelMenuHash.RemoveMenu(pTemplate->m_hMenuShared);
        QelMenuHash.RemoveMenu(frame->m_hMenuDefault);
        bar.DestroyWindow();
    }
    frame->DestroyWindow();
    delete app->m_pDocManager;
    app->m_pDocManager = savedManager;
}

namespace {

// A frame that records the notices the menu bar sends it while loading.
class MenuBarNoticeFrame : public CFrameWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> notices;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelTOOLBAR_RESETMENU || message == 0x0366) notices.push_back({message, wParam});
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// The application holds one multi-document template of menu 31701 for the
// life of the scope.
struct OneTemplateApp {
    CWinApp* app = AfxGetApp();
    CDocManager* savedManager = app->m_pDocManager;
    CMultiDocTemplate* pTemplate =
        new CMultiDocTemplate(31701, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView));
    OneTemplateApp() {
        app->m_pDocManager = new CDocManager;
        app->m_pDocManager->AddDocTemplate(pTemplate);
        if (pTemplate->m_hMenuShared == NULL)
            pTemplate->m_hMenuShared = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31701));
    }
    ~OneTemplateApp() {
        QelMenuHash.RemoveMenu(pTemplate->m_hMenuShared);
        delete app->m_pDocManager;
        app->m_pDocManager = savedManager;
    }
};

}  // namespace

// Every menu's layout goes to the registry under its resource id; loading
// puts each back into the menu hash, and a menu without a stored layout is
// built from the menu with a notice to the owner (the default menu without a
// resource id announced first).
TEST(MenuBarState, EveryMenusLayoutIsStoredAndAMenuWithoutOneIsRebuiltWithANotice) {
    ToolbarTestState state;
    AppRegistryScope registry(L"menubarlayouts");
    OneTemplateApp templates;
    const HMENU hShared = templates.pTemplate->m_hMenuShared;
    ASSERT_NE(nullptr, hShared);
    MenuBarNoticeFrame* frame = new MenuBarNoticeFrame;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    const HMENU hDefault = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(31700));
    frame->m_hMenuDefault = hDefault;
    const UINT M = QelTOOLBAR_RESETMENU;
    CQelPToolbarButton help(ID_HELP_CMD, -1, _T("&Help"));
    {
        TestMenuBar bar;
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
        bar.CreateFromMenu(hDefault, TRUE);
        bar.SetDefaultMenuResId(31700);
        EXPECT_TRUE(bar.LoadState());
        EXPECT_EQ((std::vector<std::pair<UINT, WPARAM>>{{M, 31701}, {M, 31700}}), frame->notices)
            << "nothing stored: each menu rebuilt with a notice";
        EXPECT_EQ(hDefault, bar.GetMenu());
        ASSERT_EQ("M", ToolbarButtonKinds(bar));
        bar.InsertButton(help, 1);
        bar.CreateFromMenu(hShared, FALSE);
        ASSERT_EQ("M", ToolbarButtonKinds(bar));
        bar.InsertButton(help, 0);
        bar.CreateFromMenu(hDefault, FALSE);
        EXPECT_TRUE(bar.SaveState());
        EXPECT_EQ("MB", ToolbarButtonKinds(bar)) << "saving keeps the shown layout";
    }
    for (const wchar_t* owner : {L"7bd5", L"0"}) {
        HKEY h = NULL;
        const std::wstring key = registry.Below(std::wstring(L"QelMenuBar\\QelToolBar-59398") + owner);
        EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h)) << key.c_str();
        if (h != NULL) RegCloseKey(h);
    }
    QelMenuHash.RemoveMenu(hDefault);
    QelMenuHash.RemoveMenu(hShared);
    frame->notices.clear();
    {
        TestMenuBar bar;
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
        bar.CreateFromMenu(hDefault, TRUE, TRUE);
        bar.SetDefaultMenuResId(31700);
        QelMenuHash.RemoveMenu(hDefault);
        EXPECT_TRUE(bar.LoadState());
        EXPECT_TRUE(frame->notices.empty()) << "both layouts were stored";
        EXPECT_EQ("MB", ToolbarButtonKinds(bar));
        bar.CreateFromMenu(hShared, FALSE);
        EXPECT_EQ("BM", ToolbarButtonKinds(bar)) << "the template's layout came into the hash";
        bar.CreateFromMenu(hDefault, FALSE);
    }
    {
        AppRegistryScope empty(L"menubarlayouts2");
        QelMenuHash.RemoveMenu(hDefault);
        QelMenuHash.RemoveMenu(hShared);
        frame->notices.clear();
        TestMenuBar bar;
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
        bar.CreateFromMenu(hDefault, TRUE);
        EXPECT_TRUE(bar.LoadState());
        EXPECT_EQ((std::vector<std::pair<UINT, WPARAM>>{{M, 31701}, {0x0366u, 0}, {M, 0}}), frame->notices)
            << "a default menu without a resource id";
        QelMenuHash.RemoveMenu(hShared);
    }
    QelMenuHash.RemoveMenu(hDefault);
    frame->DestroyWindow();
}

// A reset that has no menu to rebuild (no template menu, no default menu
// resource) leaves the bar as it was, with one chevron.
TEST(MenuBarState, AResetWithNothingToRebuildKeepsOneChevron) {
    BarOnHost b;
    HMENU hMenu = MakeMenu();
    b.bar.CreateFromMenu(hMenu, TRUE);
    b.bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."), FALSE);
    ASSERT_EQ(4, b.bar.GetCount());
    b.bar.RestoreOriginalState();
    ASSERT_EQ(4, b.bar.GetCount());
    EXPECT_EQ("MSB", ToolbarButtonKinds(b.bar).substr(0, 3));
    EXPECT_EQ((CQelPToolbarButton*)b.bar.GetCustomizeButton(), b.bar.GetButton(3));
    ::DestroyMenu(hMenu);
}
