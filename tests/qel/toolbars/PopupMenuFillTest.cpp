// Filling a popup menu: the owner's WM_INITMENUPOPUP, separators, columns,
// export with tear-off ids, recent files, user tools, the frames' show hook,
// short menus with their show-all item, and the delayed sub-menus.
#include <afxadv.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

#include "CCmdUsageCount.h"
#include "CQelPFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPWinApp.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// An owner window that records the messages it gets.
class FillOwner : public CWnd {
public:
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> log;
    FillOwner() { CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL); }
    ~FillOwner() override { DestroyWindow(); }
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_INITMENUPOPUP || m == WM_MENUSELECT || m == WM_SETMESSAGESTRING) log.push_back({m, {w, l}});
        return CWnd::WindowProc(m, w, l);
    }
    int Count(UINT m) const {
        int n = 0;
        for (const auto& e : log) n += e.first == m;
        return n;
    }
};

HMENU FillMenu(std::initializer_list<std::pair<UINT, const wchar_t*>> items) {
    HMENU h = CreatePopupMenu();
    for (const auto& it : items) {
        if (it.second[0] == L'-')
            AppendMenuW(h, MF_SEPARATOR, 0, NULL);
        else if (it.second[0] == L'|')
            AppendMenuW(h, MF_STRING | MF_MENUBREAK, it.first, it.second + 1);
        else
            AppendMenuW(h, MF_STRING, it.first, it.second);
    }
    return h;
}

struct OpenFilledMenu {
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    BOOL created = FALSE;
    OpenFilledMenu(CWnd* owner, HMENU h) {
        created = menu->Create(owner, 100, 100, h, FALSE, TRUE);
        hwnd = menu->GetSafeHwnd();
    }
    ~OpenFilledMenu() {
        if (IsWindow(hwnd))
            DestroyWindow(hwnd);
        else if (!created)
            delete menu;
    }
    CQelPPopupMenuBar* Bar() { return menu->GetMenuBar(); }
};

TEST(PopupMenuFill, TheOwnerUpdatesTheMenuFirstAndSeparatorsStayInside) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    HMENU h = FillMenu({{0, L"-"}, {1, L"A"}, {0, L"-"}, {0, L"-"}, {2, L"B"}, {0, L"-"}});
    OpenFilledMenu m(&owner, h);
    ASSERT_FALSE(owner.log.empty());
    EXPECT_EQ((UINT)WM_INITMENUPOPUP, owner.log[0].first);
    EXPECT_EQ((WPARAM)h, owner.log[0].second.first);
    EXPECT_EQ(MAKELPARAM(0, FALSE), owner.log[0].second.second);
    ASSERT_EQ(3, m.Bar()->GetCount());
    EXPECT_TRUE(m.Bar()->GetButton(1)->IsSeparator());
}

// An owner that destroys the menu it is asked to update for the opening.
class MenuDestroyingOwner : public FillOwner {
public:
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_INITMENUPOPUP) ::DestroyMenu((HMENU)w);
        return FillOwner::WindowProc(m, w, l);
    }
};

// A menu that cannot be read once its owner has updated it does not open
// (empty) at all: the creation fails and the opener keeps the object.
TEST(PopupMenuFill, AMenuThatCannotBeReadFailsToOpen) {
    ToolbarTestState state;
    RecordingLookScope look;
    MenuDestroyingOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"A"}, {2, L"B"}}));
    EXPECT_EQ(1, owner.Count(WM_INITMENUPOPUP));
    EXPECT_FALSE(m.created);
    EXPECT_EQ(nullptr, m.hwnd);
}

// Enter on an item that runs nothing (a disabled one) gives the owner
// window's status bar its idle text back (0xE001), also when the menu's
// commands go through the menu itself (it has a message window).
TEST(PopupMenuFill, ReturnOnAnItemThatRunsNothingGivesTheOwnerTheIdlePrompt) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    HMENU h = FillMenu({{41, L"Disabled"}, {42, L"Other"}});
    ::EnableMenuItem(h, 41, MF_BYCOMMAND | MF_GRAYED);
    OpenFilledMenu m(&owner, h);
    ASSERT_TRUE(m.created);
    ASSERT_EQ(m.menu, m.Bar()->GetCommandTarget());
    m.menu->SendMessage(WM_KEYDOWN, VK_HOME);
    ASSERT_EQ(0, m.Bar()->GetHighlightedIndex());
    owner.log.clear();
    m.menu->SendMessage(WM_KEYDOWN, VK_RETURN);
    ASSERT_TRUE(::IsWindow(m.hwnd)) << "the disabled item runs nothing";
    int nIdle = 0;
    for (const auto& e : owner.log) nIdle += e.first == WM_SETMESSAGESTRING && e.second.first == 0xE001;
    EXPECT_EQ(1, nIdle);
}

TEST(PopupMenuFill, MenuBreaksStartColumnsOnePixelApartAndShortcutsWiden) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"One"}, {2, L"Two"}, {3, L"|Three"}, {4, L"Four"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    ASSERT_EQ(2, bar->m_arColumns.GetSize());
    const CRect first = bar->GetButton(0)->Rect(), third = bar->GetButton(2)->Rect();
    EXPECT_EQ(first.top, third.top) << "the break starts at the top again";
    EXPECT_EQ((int)bar->m_arColumns[0] + 1, third.left) << "1 pixel between the columns";
    EXPECT_EQ(first.right, (int)bar->m_arColumns[0]);
    // The first column's edge lies one pixel past its widest item (a menu of
    // those items alone is that item and its 2-pixel frame wide).
    OpenFilledMenu firstColumn(&owner, FillMenu({{1, L"One"}, {2, L"Two"}}));
    EXPECT_EQ(firstColumn.Bar()->CalcCurrentSize().cx - 2 + 1, (int)bar->m_arColumns[0]);

    // While the menus are customized the items stand in one column.
    {
        struct Customizing {
            explicit Customizing(CWnd* p) { QelCustomizeMode = p; }
            ~Customizing() { QelCustomizeMode = NULL; }
        } customizing(&owner);
        m.menu->RecalcLayout(TRUE);
        CRect client;
        bar->GetClientRect(&client);
        for (int i = 0; i < bar->GetCount(); i++) {
            const CRect rect = bar->GetButton(i)->Rect();
            EXPECT_EQ(client.left, rect.left) << i;
            EXPECT_LE(rect.right, client.right) << i;
            if (i > 0) {
                EXPECT_EQ(bar->GetButton(i - 1)->Rect().bottom, rect.top) << i;
            }
        }
    }
    m.menu->RecalcLayout(TRUE);

    // A label with a shortcut measures 10 pixels more than its own size.
    OpenFilledMenu plain(&owner, FillMenu({{1, L"Open"}}));
    OpenFilledMenu keyed(&owner, FillMenu({{1, L"Open\t"}}));
    EXPECT_EQ(plain.Bar()->CalcCurrentSize().cx + 10, keyed.Bar()->CalcCurrentSize().cx);
}

// A separator is indented by the items' text indent on the left and by the
// sub-menu arrow's width on the right.
TEST(PopupMenuFill, SeparatorsAreIndentedByTheMenuItemMetrics) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"One"}, {0, L"-"}, {2, L"Two"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    ASSERT_TRUE(bar->GetButton(1)->IsSeparator());
    int nIndent = 0, nArrow = 0;
    CQelPToolbarMenuButton::GetMenuItemMetrics(nIndent, nArrow);
    ASSERT_GT(nIndent, 0);
    CRect client;
    bar->GetClientRect(&client);
    const CRect item = bar->GetButton(0)->Rect(), separator = bar->GetButton(1)->Rect();
    EXPECT_EQ(item.left + nIndent, separator.left);
    EXPECT_EQ(item.right - nArrow, separator.right);
    EXPECT_EQ(8, separator.Height());
    EXPECT_EQ(item.bottom, separator.top);
}

// The item bar is a bar of a menu: the user does not close it, its buttons
// take no extra border of the look, it gives no user tooltips, Alt+drag does
// not customize it and the customization pages do not list it; only the
// ribbon's panel menu bar is a ribbon panel bar.
TEST(PopupMenuFill, TheItemBarAnswersAsAMenusBar) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"One"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    EXPECT_FALSE(bar->CanBeClosed());
    EXPECT_FALSE(bar->AllowsExtraButtonSize());
    EXPECT_FALSE(bar->GetButton(0)->UsesExtraSize()) << "its items take no extra border";
    CString strTip;
    EXPECT_FALSE(bar->OnUserToolTip(bar->GetButton(0), strTip));
    EXPECT_FALSE(bar->AllowsAltCustomization());
    EXPECT_FALSE(bar->IsShownInCustomizeList());
    EXPECT_FALSE(bar->IsRibbonPanelBar());
    CQelPRibbonPanelMenuBar panelBar;
    EXPECT_TRUE(panelBar.IsRibbonPanelBar());
}

// Commands of an item bar whose owner is no frame go to the bar's frame (the
// menu) when the bar must route through a frame.
TEST(PopupMenuFill, ABarThatRoutesThroughAFrameTargetsItsMenuWhenTheOwnerIsNone) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(&owner, 100, 100, FillMenu({{1, L"One"}}), FALSE, FALSE));
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    EXPECT_EQ(&owner, bar->GetCommandTarget()) << "the owner";
    bar->m_bRouteThroughFrame = TRUE;
    EXPECT_EQ(menu, bar->GetCommandTarget()) << "the bar's frame";
    bar->m_bRouteThroughFrame = FALSE;
    menu->DestroyWindow();
}

// Opening a menu leaves no button behind for an item the toolbars refuse.
TEST(PopupMenuFill, ARefusedItemLeavesNoButtonBehind) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    const UINT kRefused = 0x8F01;
    CList<UINT, UINT> refused;
    refused.AddTail(kRefused);
    CQelPToolBar::SetNonPermittedCommands(refused);
    // The heap as it stands after one opening, then after many.
    auto openOnce = [&]() {
        OpenFilledMenu m(&owner, FillMenu({{1, L"One"}, {kRefused, L"Refused"}, {2, L"Two"}}));
        EXPECT_EQ(2, m.Bar()->GetCount());
    };
    auto heapInUse = []() {
        _HEAPINFO info = {};
        size_t used = 0;
        while (_heapwalk(&info) == _HEAPOK)
            if (info._useflag == _USEDENTRY) used += info._size;
        return used;
    };
    openOnce();
    const size_t before = heapInUse();
    for (int i = 0; i < 200; i++) openOnce();
    const size_t after = heapInUse();
    refused.RemoveAll();
    CQelPToolBar::SetNonPermittedCommands(refused);
    // A button is some hundreds of bytes: 200 lost buttons are far above
    // what the heap moves by between two openings.
    EXPECT_LT(after, before + 200 * sizeof(CQelPToolbarMenuButton) / 2);
}

TEST(PopupMenuFill, AnEmptyMenuMeasuresTheEmptySizeAndItsFrameWithinTheWidthBounds) {
    ToolbarTestState state;
    RecordingLookScope look;
    const struct {
        int minWidth, maxWidth;
        CSize size;
    } cases[] = {
        {0, 0, CSize(52, 22)},    // 50 x 20 and the 2-pixel frame
        {80, 0, CSize(80, 22)},   // a minimum width widens it
        {0, 40, CSize(40, 22)},   // a maximum width cuts it
        {80, 60, CSize(80, 22)},  // the minimum wins
    };
    for (const auto& c : cases) {
        CQelPPopupMenuBar bar;
        bar.m_iMinWidth = c.minWidth;
        bar.m_iMaxWidth = c.maxWidth;
        EXPECT_EQ(c.size, bar.CalcCurrentSize()) << c.minWidth << " " << c.maxWidth;
        ASSERT_EQ(1, bar.m_arColumns.GetSize());
        EXPECT_EQ(c.size.cx, (int)bar.m_arColumns[0]) << "the last column edge is the width";
        // The toolbar's size question gives the menu's size.
        CQelPToolBar* pAsToolbar = &bar;
        EXPECT_EQ(c.size, pAsToolbar->CalcCurrentSize(FALSE));
    }
}

TEST(PopupMenuFill, APaletteButtonsMenuShowsItsItemsInRowsWithoutAnImageColumn) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow wnd(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    HMENU h = FillMenu({{1, L"One"}, {2, L"Two"}, {3, L"Three"}, {4, L"Four"}, {5, L"Five"}, {6, L"Six"}});
    auto* pButton = new CQelPToolbarMenuButton((UINT)-1, h, -1, L"Palette");
    DestroyMenu(h);
    pButton->m_bMenuPaletteMode = TRUE;
    pButton->m_nPaletteRows = 2;
    bar.InsertButton(pButton);
    bar.AdjustLayout();
    ASSERT_TRUE(pButton->OnClick(&bar, FALSE));
    ASSERT_TRUE(pButton->IsMenuOpen());
    CQelPPopupMenuBar* pItems = pButton->m_pPopupMenu->GetMenuBar();
    EXPECT_TRUE(pItems->m_bPaletteMode);
    EXPECT_FALSE(pItems->HasImageColumn());
    std::vector<int> tops;
    for (int i = 0; i < pItems->GetCount(); i++) {
        const int top = pItems->GetButton(i)->Rect().top;
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(top);
    }
    EXPECT_EQ(2u, tops.size()) << "six items in two rows, not a list of six";
    pButton->OnClick(&bar, FALSE);
}

TEST(PopupMenuFill, BuildMenuKeepsTearOffIdsAndTheDefaultItem) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPTearOffManager* saved = g_pTearOffMenuManager;
    {
        CQelPTearOffManager manager;
        manager.Initialize(41000, 41010);
        FillOwner owner;
        HMENU sub = FillMenu({{5, L"Inner"}});
        HMENU h = FillMenu({{1, L"A"}, {2, L"B"}});
        AppendMenuW(h, MF_POPUP, (UINT_PTR)sub,
                    L"\x01"
                    L"41002\x01Torn");
        SetMenuDefaultItem(h, 2, FALSE);
        OpenFilledMenu m(&owner, h);
        auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.Bar()->GetButton(2));
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(41002u, item->m_uiTearOffBarID);
        EXPECT_STREQ(L"Torn", item->m_strText);
        HMENU back = m.Bar()->BuildMenu();
        wchar_t text[64] = {};
        GetMenuStringW(back, 2, text, 64, MF_BYPOSITION);
        EXPECT_STREQ(
            L"\x01"
            L"41002\x01Torn",
            text);
        EXPECT_EQ(2u, GetMenuDefaultItem(back, FALSE, 0));
        EXPECT_EQ(5u, GetMenuItemID(GetSubMenu(back, 2), 0));
        DestroyMenu(back);
    }
    g_pTearOffMenuManager = saved;
}

// An application whose recent-file list the tests fill. The library's
// application applies its theme when it is made, so the look goes back too.
struct AppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    ~AppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = look;
    }
};

TEST(PopupMenuFill, TheRecentFilesReplaceTheirPlaceholder) {
    ToolbarTestState state;
    AppScope restore;
    CQelPWinApp app(FALSE);
    RecordingLookScope look;
    FillOwner owner;
    for (int files : {2, 0}) {
        app.m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 4);
        if (files > 0) {
            app.m_pRecentFileList->Add(L"C:\\other\\beta.txt");
            app.m_pRecentFileList->Add(L"C:\\other\\alpha.txt");
        }
        EXPECT_EQ(4, app.GetRecentFileCount());
        OpenFilledMenu m(&owner,
                         FillMenu({{1, L"Open"}, {0, L"-"}, {0xE110, L"Recent File"}, {0, L"-"}, {2, L"Exit"}}));
        CQelPPopupMenuBar* bar = m.Bar();
        if (files > 0) {
            ASSERT_EQ(6, bar->GetCount());
            EXPECT_EQ(0xE110u, bar->GetButton(2)->m_nID);
            EXPECT_EQ(0xE111u, bar->GetButton(3)->m_nID);
            EXPECT_EQ(0, bar->GetButton(2)->m_strText.Find(L"&1 "));
            EXPECT_NE(-1, bar->GetButton(2)->m_strText.Find(L"alpha.txt"));
            EXPECT_EQ(0, bar->GetButton(3)->m_strText.Find(L"&2 "));
        } else {
            // The placeholder goes, and with it the doubled separator.
            ASSERT_EQ(3, bar->GetCount());
            EXPECT_TRUE(bar->GetButton(1)->IsSeparator());
            EXPECT_EQ(2u, bar->GetButton(2)->m_nID);
        }
        delete app.m_pRecentFileList;
        app.m_pRecentFileList = NULL;
    }
}

TEST(PopupMenuFill, UserToolsReplaceTheirEntryBetweenSeparators) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPUserToolsManager* saved = g_pUserToolsManager;
    {
        CQelPUserToolsManager tools(0x8100, 0x8110);
        tools.SetToolsEntryCmd(0x80FF);
        tools.CreateNewTool()->m_strLabel = L"Tool one";
        tools.CreateNewTool()->m_strLabel = L"Tool two";
        FillOwner owner;
        OpenFilledMenu m(&owner, FillMenu({{1, L"Open"}, {0x80FF, L"Tools"}, {2, L"Exit"}}));
        CQelPPopupMenuBar* bar = m.Bar();
        ASSERT_EQ(6, bar->GetCount());
        EXPECT_EQ(1u, bar->GetButton(0)->m_nID);
        EXPECT_TRUE(bar->GetButton(1)->IsSeparator());
        EXPECT_STREQ(L"Tool one", bar->GetButton(2)->m_strText);
        EXPECT_EQ(0x8101u, bar->GetButton(3)->m_nID);
        EXPECT_TRUE(bar->GetButton(4)->IsSeparator());
        EXPECT_EQ(2u, bar->GetButton(5)->m_nID);
    }
    g_pUserToolsManager = saved;
}

TEST(PopupMenuFill, GreyedItemsAreDisabledExceptInTheUserToolsRange) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPUserToolsManager* saved = g_pUserToolsManager;
    {
        CQelPUserToolsManager tools(0x8100, 0x8110);
        g_pUserToolsManager = &tools;
        FillOwner owner;
        OpenFilledMenu m(&owner, FillMenu({{1, L"Open"}}));
        ASSERT_TRUE(m.created);
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_STRING | MF_GRAYED, 5, L"Greyed");
        AppendMenuW(h, MF_STRING | MF_GRAYED, 0x8105, L"Greyed tool");
        AppendMenuW(h, MF_STRING | MF_DISABLED, 6, L"Disabled");
        AppendMenuW(h, MF_STRING, 7, L"Plain");
        m.Bar()->LoadFromMenu(h, TRUE);
        DestroyMenu(h);
        ASSERT_EQ(4, m.Bar()->GetCount());
        EXPECT_NE(0u, m.Bar()->GetButton(0)->m_nStyle & TBBS_DISABLED);
        EXPECT_EQ(0u, m.Bar()->GetButton(1)->m_nStyle & TBBS_DISABLED) << "a user-tool command is never disabled";
        EXPECT_NE(0u, m.Bar()->GetButton(2)->m_nStyle & TBBS_DISABLED);
        EXPECT_EQ(0u, m.Bar()->GetButton(3)->m_nStyle & TBBS_DISABLED);
    }
    g_pUserToolsManager = saved;
}

// A frame that refuses every popup menu.
class RefusingFrame : public CQelPFrameWnd {
public:
    int asked = 0;
    BOOL ShowPopupMenuHook(CQelPPopupMenu*) override {
        ++asked;
        return FALSE;
    }
};

TEST(PopupMenuFill, ARefusingFrameHookFailsCreate) {
    ToolbarTestState state;
    RecordingLookScope look;
    RefusingFrame* frame = new RefusingFrame;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    {
        OpenFilledMenu m(frame, FillMenu({{1, L"A"}}));
        EXPECT_FALSE(m.created);
        EXPECT_EQ(1, frame->asked);
    }
    frame->DestroyWindow();
}

// ---- Short menus -------------------------------------------------------------------------------------

// A menu opened from an item of another menu (short menus need an opener).
struct Nested {
    FillOwner owner;
    OpenFilledMenu* top = nullptr;
    CQelPPopupMenu* sub = nullptr;
    Nested() {
        HMENU inner = FillMenu({{100, L"&Used"}, {200, L"&Rare"}, {0, L"-"}, {300, L"&Kept"}});
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_POPUP, (UINT_PTR)inner, L"&Edit");
        top = new OpenFilledMenu(&owner, h);
        auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, top->Bar()->GetButton(0));
        if (item != nullptr && item->OpenPopupMenu(top->Bar())) sub = item->m_pPopupMenu;
    }
    ~Nested() { delete top; }
};

TEST(ShortMenus, RarelyUsedCommandsAreLeftOutButTheirMnemonicsRunThem) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPToolBar::AddAlwaysShownCommand(300);
    for (int i = 0; i < 10; i++) CQelPToolBar::CountCommandUse(100);
    Nested n;
    ASSERT_NE(nullptr, n.sub);
    CQelPPopupMenuBar* bar = n.sub->GetMenuBar();
    EXPECT_FALSE(bar->m_bAllCommandsShown);
    ASSERT_EQ(4, bar->GetCount()) << "Used, separator, Kept and one show-all item";
    EXPECT_EQ(100u, bar->GetButton(0)->m_nID);
    EXPECT_EQ(300u, bar->GetButton(2)->m_nID);
    EXPECT_TRUE(bar->GetButton(3)->IsKindOf(RUNTIME_CLASS(CQelPShowAllButton)));
    CQelPPopupMenu::ActivatePopupMenu(NULL, n.sub);
    EXPECT_EQ(4, bar->GetCount()) << "never a second show-all item";

    n.owner.log.clear();
    HWND hSub = n.sub->GetSafeHwnd();
    n.sub->SendMessage(WM_KEYDOWN, 'R');
    EXPECT_FALSE(IsWindow(hSub)) << "the hidden command ran and closed the menus";
    MSG msg;
    BOOL posted = FALSE;
    while (PeekMessageW(&msg, n.owner.GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) posted |= msg.wParam == 200;
    EXPECT_TRUE(posted);
}

TEST(ShortMenus, AClickOnTheShowAllItemExpandsTheMenu) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPToolBar::AddAlwaysShownCommand(300);
    CQelPToolBar::CountCommandUse(100);
    Nested n;
    ASSERT_NE(nullptr, n.sub);
    CQelPPopupMenuBar* bar = n.sub->GetMenuBar();
    ASSERT_TRUE(bar->GetButton(bar->GetCount() - 1)->IsKindOf(RUNTIME_CLASS(CQelPShowAllButton)));
    EXPECT_TRUE(bar->OnSendCommand(bar->GetButton(bar->GetCount() - 1)));
    EXPECT_TRUE(IsWindow(n.sub->GetSafeHwnd())) << "the menu stays open";
    EXPECT_TRUE(bar->m_bAllCommandsShown);
    EXPECT_EQ(200u, bar->GetButton(1)->m_nID);
    QelShowAllCommands = FALSE;
}

TEST(ShortMenus, CtrlDownExpandsInPlace) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPToolBar::AddAlwaysShownCommand(300);
    CQelPToolBar::CountCommandUse(100);
    Nested n;
    ASSERT_NE(nullptr, n.sub);
    CRect before;
    n.sub->GetWindowRect(&before);
    n.sub->ExpandToAllCommands();
    CQelPPopupMenuBar* bar = n.sub->GetMenuBar();
    EXPECT_TRUE(bar->m_bAllCommandsShown);
    EXPECT_EQ(4, bar->GetCount());
    EXPECT_EQ(200u, bar->GetButton(1)->m_nID);
    CRect after;
    n.sub->GetWindowRect(&after);
    EXPECT_EQ(before.TopLeft(), after.TopLeft());
    EXPECT_TRUE(n.sub->IsWindowVisible());
    QelShowAllCommands = FALSE;
}

// ---- Delayed sub-menus ------------------------------------------------------------------------------

struct DelayScope {
    int saved = CQelPPopupMenuBar::m_nMenuShowDelay;
    explicit DelayScope(int delay) { CQelPPopupMenuBar::m_nMenuShowDelay = delay; }
    ~DelayScope() { CQelPPopupMenuBar::m_nMenuShowDelay = saved; }
};

TEST(MenuNavigation, HoverOpensAfterTheDelayAndLeavingClosesUnlessTheMouseReturns) {
    ToolbarTestState state;
    RecordingLookScope look;
    DelayScope delay(400);
    // The cursor lies outside every item.
    SetCursorPos(1, 1);
    FillOwner owner;
    HMENU inner = FillMenu({{5, L"Inner"}});
    HMENU h = FillMenu({{1, L"First"}});
    AppendMenuW(h, MF_POPUP, (UINT_PTR)inner, L"Sub");
    OpenFilledMenu m(&owner, h);
    CQelPPopupMenuBar* bar = m.Bar();
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(1));
    ASSERT_NE(nullptr, item);
    bar->OnChangeHot(1);
    EXPECT_FALSE(item->IsMenuOpen()) << "nothing before the delay";
    bar->SendMessage(WM_TIMER, 1);
    ASSERT_TRUE(item->IsMenuOpen());

    // Leaving by the mouse: the closing waits on timer 2.
    bar->OnChangeHot(0);
    EXPECT_TRUE(item->IsMenuOpen());
    EXPECT_EQ(item, bar->m_pDelayedPopupMenuButton);
    EXPECT_TRUE(item->m_bDelayedPopup);
    // The mouse comes back: the sub-menu stays.
    bar->OnChangeHot(1);
    EXPECT_EQ(nullptr, bar->m_pDelayedPopupMenuButton);
    bar->SendMessage(WM_TIMER, 2);
    EXPECT_TRUE(item->IsMenuOpen());
    // Leaving again, and the timer comes.
    bar->OnChangeHot(0);
    bar->SendMessage(WM_TIMER, 2);
    EXPECT_FALSE(item->IsMenuOpen());

    // A key closes an open sub-menu at once.
    bar->OnChangeHot(1);
    bar->SendMessage(WM_TIMER, 1);
    ASSERT_TRUE(item->IsMenuOpen());
    m.menu->SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_FALSE(item->IsMenuOpen());
}

TEST(MenuNavigation, ArrowsSkipSeparatorsLabelsAndEmptyItemsAndNeverHang) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"A"}, {0, L"-"}, {(UINT)-2, L"Label"}, {2, L"B"}, {3, L"C"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    bar->GetButton(4)->SetRect(CRect(0, 0, 0, 0));
    const struct {
        UINT key;
        int hot;
    } keys[] = {{VK_DOWN, 0}, {VK_DOWN, 3}, {VK_DOWN, 0}, {VK_UP, 3}, {VK_END, 3}, {VK_HOME, 0}};
    for (const auto& k : keys) {
        m.menu->SendMessage(WM_KEYDOWN, k.key);
        EXPECT_EQ(k.hot, bar->GetHighlightedIndex()) << k.key;
    }
    OpenFilledMenu none(&owner, FillMenu({{(UINT)-2, L"Only a label"}}));
    none.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(-1, none.Bar()->GetHighlightedIndex());
}

TEST(MenuNavigation, MenuSelectIsSentOnlyWithTheOption) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"A"}, {2, L"B"}}));
    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(0, owner.Count(WM_MENUSELECT));
    CQelPPopupMenu::m_bSendMenuSelectMsg = TRUE;
    EnableMenuItem(m.menu->GetHMenu(), 2, MF_BYCOMMAND | MF_GRAYED);
    m.Bar()->GetButton(1)->m_nStyle |= TBBS_DISABLED;
    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    CQelPPopupMenu::m_bSendMenuSelectMsg = FALSE;
    ASSERT_EQ(1, owner.Count(WM_MENUSELECT));
    for (const auto& e : owner.log)
        if (e.first == WM_MENUSELECT) {
            EXPECT_EQ(2u, LOWORD(e.second.first));
            EXPECT_EQ((UINT)(MF_HILITE | MF_DISABLED), HIWORD(e.second.first));
            EXPECT_EQ((LPARAM)m.menu->GetHMenu(), e.second.second);
        }
}

}  // namespace

namespace {

long Role(CWnd* wnd, long child) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = child;
    VARIANT role;
    VariantInit(&role);
    return SUCCEEDED(wnd->get_accRole(v, &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

TEST(MenuAccessibility, PopupToolbarListAndItemRoles) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"&Open file"}}));
    EXPECT_EQ(0x0B, Role(m.menu, 0));
    EXPECT_EQ(0x16, Role(m.Bar(), 0));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = 0;
    BSTR name = NULL;
    EXPECT_EQ(S_OK, m.menu->get_accName(self, &name));
    EXPECT_STREQ(L"PopupMenu", name);
    SysFreeString(name);
    EXPECT_EQ(E_INVALIDARG, m.Bar()->get_accName(self, NULL));
    QelAccessibilityData data;
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.Bar()->GetButton(0));
    ASSERT_TRUE(item->FillAccessibilityData(m.Bar(), data));
    EXPECT_EQ(12, data.m_nAccRole);
    EXPECT_EQ(L"QelPToolbarMenuButton", data.m_strAccHelp);
    EXPECT_EQ(L"Execute", data.m_strAccDefAction);
    m.Bar()->m_bListMode = TRUE;
    EXPECT_EQ(0x2F, Role(m.Bar(), 0));
    ASSERT_TRUE(item->FillAccessibilityData(m.Bar(), data));
    EXPECT_EQ(34, data.m_nAccRole);
    m.Bar()->m_bListMode = FALSE;
}

// The accessible name of a menu's item bar: "Popup", or "List" for a list;
// the menu of a ribbon element takes the element's text, or its display text
// (mnemonics removed) when the text is only blanks; ampersands go and blanks
// become underscores.
TEST(MenuAccessibility, TheBarIsNamedAfterTheRibbonElementWhoseMenuItIs) {
    ToolbarTestState state;
    RecordingLookScope look;
    const struct {
        const wchar_t* element;  // NULL: no ribbon element
        bool list;
        const wchar_t* name;
    } cases[] = {
        {NULL, false, L"Popup"},
        {NULL, true, L"List"},
        {L"&Paste Special", false, L"Paste_Special"},
        {L"Copy && &Move", true, L"Copy__Move"},
        {L"  ", false, L"__"},  // (kept untrimmed below)
        {L"", true, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.element != NULL ? c.element : L"(none)") << (c.list ? " list" : ""));
        FillOwner owner;
        OpenFilledMenu m(&owner, FillMenu({{1, L"&Open file"}}));
        // Element texts keep their blanks for the case of a blank text.
        const BOOL bTrim = g_QelGlobalData.bRibbonLabelTrim;
        g_QelGlobalData.bRibbonLabelTrim = FALSE;
        CQelPRibbonButton element(0x8400, c.element != NULL ? c.element : L"");
        g_QelGlobalData.bRibbonLabelTrim = bTrim;
        if (c.element != NULL) m.menu->SetParentRibbonElement(&element);
        m.Bar()->m_bListMode = c.list;
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = 0;
        BSTR name = NULL;
        EXPECT_EQ(c.name[0] != 0 ? S_OK : S_FALSE, m.Bar()->get_accName(self, &name));
        EXPECT_STREQ(c.name[0] != 0 ? c.name : NULL, name);
        SysFreeString(name);
        m.Bar()->m_bListMode = FALSE;
        m.menu->SetParentRibbonElement(NULL);
    }
}

// A menu and a ribbon element are linked both ways by the menu's link: the
// element's dropped-down menu is the menu.
TEST(MenuRibbonElement, TheMenusLinkIsTheElementsToo) {
    ToolbarTestState state;
    CQelPRibbonButton element(0x8401, L"Paste");
    CQelPPopupMenu menu;  // never shown
    menu.SetParentRibbonElement(&element);
    EXPECT_EQ(&element, menu.GetParentRibbonElement());
    EXPECT_EQ(&menu, element.GetPopupMenu());
    EXPECT_TRUE(element.IsDroppedDown());
    element.SetDroppedDown(NULL);
    menu.SetParentRibbonElement(NULL);
    EXPECT_EQ(nullptr, menu.GetParentRibbonElement());
}

// An element that notes when it hears that its menu closed.
class NoticingElement : public CQelPRibbonButton {
public:
    NoticingElement() : CQelPRibbonButton(0x8402, L"Element") {}
    int notices = 0;
    bool windowGone = false;
    CQelPPopupMenu* pMenu = NULL;
    void ClosePopupMenu() override {
        notices++;
        windowGone = pMenu->GetSafeHwnd() == NULL;
        CQelPRibbonButton::ClosePopupMenu();
    }
};

// A ribbon element's menu that closes one level only (its close-parent flag
// cleared, as a sub-menu closing back to its parent) tells the element once
// its window is gone; one that closes with its chain forgets the element
// first and tells it nothing.
TEST(MenuRibbonElement, AMenuClosingOneLevelTellsItsElementOnceItsWindowIsGone) {
    ToolbarTestState state;
    RecordingLookScope look;
    for (const BOOL bCloseParent : {FALSE, TRUE}) {
        SCOPED_TRACE(bCloseParent);
        FillOwner owner;
        NoticingElement element;
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        menu->SetParentRibbonElement(&element);
        ASSERT_TRUE(menu->Create(&owner, 100, 100, FillMenu({{1, L"A"}}), FALSE, TRUE));
        const HWND hwndMenu = menu->GetSafeHwnd();
        element.pMenu = menu;
        ASSERT_TRUE(element.IsDroppedDown());
        menu->m_bCloseParent = bCloseParent;
        menu->SendMessage(WM_CLOSE);
        EXPECT_FALSE(::IsWindow(hwndMenu));
        EXPECT_FALSE(element.IsDroppedDown());
        EXPECT_EQ(nullptr, element.GetPopupMenu());
        EXPECT_EQ(bCloseParent ? 0 : 1, element.notices);
        EXPECT_TRUE(bCloseParent || element.windowGone) << "told after the window went";
    }
}

// The accessible state of a menu item: focusable and focused, checked and
// unavailable as its style says; a list item is selected when highlighted; on
// a bar the button opens its menu.
TEST(MenuAccessibility, ItemStatesHelpAndActionsByWhereTheButtonStands) {
    RecordingLookScope look;
    FillOwner owner;
    OpenFilledMenu m(&owner, FillMenu({{1, L"One"}, {2, L"Two"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(0));
    ASSERT_NE(nullptr, item);
    const struct {
        bool list, highlighted;
        UINT style;
        int role, state;
        const wchar_t *help, *action;
    } cases[] = {
        {false, false, 0, 12, 0x100004, L"QelPToolbarMenuButton", L"Execute"},
        {false, false, TBBS_CHECKED, 12, 0x100014, L"QelPToolbarMenuButton", L"Execute"},
        {false, false, TBBS_DISABLED, 12, 0x100005, L"QelPToolbarMenuButton", L"Execute"},
        {false, false, TBBS_CHECKED | TBBS_DISABLED, 12, 0x100015, L"QelPToolbarMenuButton", L"Execute"},
        {true, false, TBBS_CHECKED, 34, 0x100004, L"QelPToolbarMenuButton(list)", L"Press"},
        {true, true, 0, 34, 0x100006, L"QelPToolbarMenuButton(list)", L"Press"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.list ? "list" : "menu") << " style " << c.style);
        bar->m_bListMode = c.list;
        item->m_nStyle = c.style;
        bar->SetHotButton(c.highlighted ? item : NULL);
        QelAccessibilityData data;
        ASSERT_TRUE(item->FillAccessibilityData(bar, data));
        EXPECT_EQ(c.role, data.m_nAccRole);
        EXPECT_EQ(c.state, data.m_nAccHit);
        EXPECT_EQ(CString(c.help), data.m_strAccHelp);
        EXPECT_EQ(CString(c.action), data.m_strAccDefAction);
    }
    bar->m_bListMode = FALSE;
    item->m_nStyle = 0;
    // On a toolbar the button opens its menu.
    TestWindow host;
    CQelPToolBar toolbar;
    ASSERT_TRUE(toolbar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
    HMENU h = FillMenu({{1, L"One"}});
    toolbar.InsertButton(new CQelPToolbarMenuButton(0, h, -1, L"File"));
    DestroyMenu(h);
    QelAccessibilityData data;
    ASSERT_TRUE(toolbar.GetButton(0)->FillAccessibilityData(&toolbar, data));
    EXPECT_EQ(12, data.m_nAccRole);
    EXPECT_EQ(L"Open", data.m_strAccDefAction);
}

}  // namespace

#include "QelMenuSound.h"

namespace {

std::vector<std::wstring> g_played;
BOOL RecordPlay(LPCWSTR alias, HMODULE, DWORD) {
    if (alias != NULL) g_played.push_back(alias);
    return TRUE;
}

// The idle prompt of a chosen command goes to the bar's owner also for a
// tracked menu without a message window of its own.
TEST(MenuCommands, ATrackedMenuSendsTheIdlePromptToItsOwner) {
    ToolbarTestState state;
    RecordingLookScope look;
    FillOwner owner;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->SetTrackMode(TRUE);
    ASSERT_TRUE(menu->Create(&owner, 100, 100, FillMenu({{4001, L"Run"}}), FALSE, FALSE));
    const HWND hwnd = menu->GetSafeHwnd();
    owner.log.clear();
    menu->GetMenuBar()->ExecuteMenuCommand(4001, menu->GetMenuItem(0));
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_FALSE(owner.log.empty());
    EXPECT_EQ((UINT)WM_SETMESSAGESTRING, owner.log[0].first);
    EXPECT_EQ((WPARAM)0xE001, owner.log[0].second.first);
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
}

TEST(MenuCommands, AChosenCommandSendsTheIdlePromptAndAsksForTheCommandSound) {
    ToolbarTestState state;
    RecordingLookScope look;
    QelMenuSoundPlayerProc saved = QelMenuSoundPlayer;
    QelMenuSoundResetForTest();
    g_played.clear();
    QelMenuSoundPlayer = RecordPlay;
    {
        FillOwner owner;
        OpenFilledMenu m(&owner, FillMenu({{4001, L"Run"}}));
        for (int i = 0; i < 200 && g_played.empty(); i++) Sleep(5);
        m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
        owner.log.clear();
        m.menu->SendMessage(WM_KEYDOWN, VK_RETURN);
        for (int i = 0; i < 200 && g_played.size() < 2; i++) Sleep(5);
        ASSERT_FALSE(owner.log.empty());
        EXPECT_EQ((UINT)WM_SETMESSAGESTRING, owner.log[0].first);
        EXPECT_EQ((WPARAM)0xE001, owner.log[0].second.first);
    }
    QelMenuSoundResetForTest();
    QelMenuSoundPlayer = saved;
    EXPECT_EQ((std::vector<std::wstring>{L"MenuPopup", L"MenuCommand"}), g_played);
}

}  // namespace
