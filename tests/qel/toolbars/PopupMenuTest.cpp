// The popup menu core: items from a menu handle, placement inside the work
// area, the hot item by mouse and keys, sub-menus on a click, Enter and Right,
// commands and the close cascade, hit tests, the opener's area, locking,
// list mode, and drawing through the visual manager's menu operations.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDialog.h"
#include "CQelPMenuPage.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPropertySheet.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DialogTemplate.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// A menu described as items; "-" is a separator, a name ending in ">" opens
// the next described sub-menu.
HMENU BuildMenu(std::initializer_list<std::pair<UINT, const wchar_t*>> items, HMENU sub = NULL) {
    HMENU menu = CreatePopupMenu();
    for (const auto& it : items) {
        if (it.second[0] == L'-')
            AppendMenuW(menu, MF_SEPARATOR, 0, NULL);
        else if (it.first == 0 && sub != NULL)
            AppendMenuW(menu, MF_POPUP, (UINT_PTR)sub, it.second);
        else
            AppendMenuW(menu, MF_STRING, it.first, it.second);
    }
    return menu;
}

// Opens a menu for an owner window that receives its commands.
struct OpenMenu {
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    OpenMenu(CWnd* owner, HMENU h, int x = 100, int y = 100) {
        EXPECT_TRUE(menu->Create(owner, x, y, h, FALSE, TRUE));
        hwnd = menu->GetSafeHwnd();
    }
    ~OpenMenu() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    CQelPPopupMenuBar* Bar() { return menu->GetMenuBar(); }
    bool Open() const { return IsWindow(hwnd) != FALSE; }
};

struct PopupOwner {
    TestWindow wnd;
    CWnd* Wnd() { return wnd.Wnd(); }
    // The command or system command posted to the owner, 0 when none.
    std::pair<UINT, UINT> Posted() {
        MSG msg;
        std::pair<UINT, UINT> got{0, 0};
        while (PeekMessageW(&msg, wnd.Hwnd(), WM_COMMAND, WM_SYSCOMMAND, PM_REMOVE))
            if (msg.message == WM_COMMAND || msg.message == WM_SYSCOMMAND) got = {msg.message, (UINT)msg.wParam};
        return got;
    }
};

TEST(PopupMenu, SeparatorsNeverStartEndOrDouble) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"-"}, {1, L"A"}, {0, L"-"}, {0, L"-"}, {2, L"B"}, {0, L"-"}}));
    ASSERT_EQ(3, m.menu->GetMenuItemCount());
    EXPECT_EQ(1u, m.menu->GetMenuItem(0)->m_nID);
    EXPECT_TRUE(m.menu->GetMenuItem(1)->IsSeparator());
    EXPECT_EQ(2u, m.menu->GetMenuItem(2)->m_nID);
}

TEST(PopupMenu, ItemStatesComeFromTheMenu) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU h = BuildMenu({{1, L"A"}, {2, L"B"}, {3, L"C\tCtrl+C"}});
    EnableMenuItem(h, 2, MF_BYCOMMAND | MF_GRAYED);
    CheckMenuItem(h, 3, MF_BYCOMMAND | MF_CHECKED);
    OpenMenu m(owner.Wnd(), h);
    EXPECT_FALSE(m.menu->GetMenuItem(0)->IsDisabled());
    EXPECT_TRUE(m.menu->GetMenuItem(1)->IsDisabled());
    EXPECT_NE(0u, m.menu->GetMenuItem(2)->m_nStyle & TBBS_CHECKED);
    // Exported, a plain item is its command and text; its state is the
    // owner's to give when the menu opens again.
    HMENU back = m.Bar()->BuildMenu();
    EXPECT_EQ(3, GetMenuItemCount(back));
    for (UINT id : {1u, 2u, 3u})
        EXPECT_EQ(0u, GetMenuState(back, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) << id;
    WCHAR text[32] = {};
    GetMenuStringW(back, 3, text, 32, MF_BYCOMMAND);
    EXPECT_STREQ(L"C\tCtrl+C", text);
    DestroyMenu(back);
}

TEST(PopupMenu, MinusOneOpensBesideTheParentsClientOrigin) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}}), -1, -1);
    CPoint origin(0, 0);
    owner.Wnd()->ClientToScreen(&origin);
    CRect rect;
    m.menu->GetWindowRect(&rect);
    EXPECT_EQ(origin + CPoint(5, 5), rect.TopLeft());
}

TEST(PopupMenu, ARightAlignedMenuEndsOnePixelRightOfTheGivenX) {
    RecordingLookScope look;
    PopupOwner owner;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->SetRightAlign(TRUE);
    ASSERT_TRUE(menu->Create(owner.Wnd(), 400, 120, BuildMenu({{1, L"Alpha"}, {2, L"Beta"}}), FALSE, TRUE));
    HWND hwnd = menu->GetSafeHwnd();
    CRect rect;
    menu->GetWindowRect(&rect);
    EXPECT_EQ(401, rect.right - menu->GetShadowDepth()) << "the body's right edge, without the drawn shadow";
    EXPECT_EQ(120, rect.top);
    DestroyWindow(hwnd);
}

TEST(PopupMenu, StaysInsideTheWorkAreaInOneColumn) {
    RecordingLookScope look;
    PopupOwner owner;
    CRect work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"Alpha"}, {2, L"Beta"}, {3, L"Gamma"}}), work.right - 5, work.bottom - 5);
    CRect rect;
    m.menu->GetWindowRect(&rect);
    // The window holds the menu and its drawn shadow.
    const int d = m.menu->GetShadowDepth();
    EXPECT_LE(rect.right - d, work.right);
    EXPECT_LE(rect.bottom - d, work.bottom);
    EXPECT_GE(rect.left, work.left);
    // One column: every item spans the bar's width, stacked downwards.
    for (int i = 1; i < 3; i++) {
        EXPECT_EQ(m.menu->GetMenuItem(i - 1)->Rect().bottom, m.menu->GetMenuItem(i)->Rect().top);
        EXPECT_EQ(m.menu->GetMenuItem(0)->Rect().left, m.menu->GetMenuItem(i)->Rect().left);
    }
}

TEST(PopupMenu, HotItemFollowsTheMouseAndTheKeysOverSeparators) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}, {0, L"-"}, {2, L"B"}, {3, L"C"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    CPoint overC = bar->GetButton(3)->Rect().CenterPoint();
    // The first move after the menu opens, and moves while the cursor stays
    // where it was at the opening, change nothing.
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overC.x, overC.y));
    EXPECT_EQ(-1, bar->GetHighlightedIndex());
    POINT saved;
    GetCursorPos(&saved);
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overC.x, overC.y));
    EXPECT_EQ(-1, bar->GetHighlightedIndex());
    CPoint screen = overC;
    bar->ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overC.x, overC.y));
    SetCursorPos(saved.x, saved.y);
    EXPECT_EQ(3, bar->GetHighlightedIndex());
    const struct {
        UINT key;
        int hot;
    } keys[] = {{VK_DOWN, 0}, {VK_DOWN, 2}, {VK_UP, 0}, {VK_UP, 3}, {VK_HOME, 0}, {VK_END, 3}, {VK_TAB, 0}};
    for (const auto& k : keys) {
        m.menu->SendMessage(WM_KEYDOWN, k.key);
        EXPECT_EQ(k.hot, bar->GetHighlightedIndex()) << "key " << k.key;
    }
}

TEST(PopupMenu, ACommandGoesToTheOwnerAndSystemCommandsAsSuch) {
    RecordingLookScope look;
    const struct {
        UINT id;
        UINT message;
    } cases[] = {{4001, WM_COMMAND}, {0xF010, WM_SYSCOMMAND}, {0xF1E0, WM_SYSCOMMAND}, {0xF1F0, WM_COMMAND}};
    for (const auto& c : cases) {
        PopupOwner owner;
        owner.Posted();
        OpenMenu m(owner.Wnd(), BuildMenu({{c.id, L"Item"}}));
        const int before = CQelPToolBar::GetCommandUseCount(c.id);
        // System commands are standard commands: never counted.
        const int counted = c.message == WM_SYSCOMMAND ? 0 : 1;
        m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
        m.menu->SendMessage(WM_KEYDOWN, VK_RETURN);
        EXPECT_FALSE(m.Open());
        EXPECT_EQ(std::make_pair(c.message, c.id), owner.Posted()) << std::hex << c.id;
        EXPECT_EQ(before + counted, CQelPToolBar::GetCommandUseCount(c.id));
    }
}

// A library dialog as the owner of menus: it records the active menu, which
// then gets the keys.
struct DialogPopupOwner {
    DialogTemplate tmpl{L"owner", 100, 60};
    CQelPDialog dlg;
    DialogPopupOwner() { EXPECT_TRUE(dlg.CreateIndirect(tmpl.get(), NULL)); }
    ~DialogPopupOwner() { dlg.DestroyWindow(); }
    CWnd* Wnd() { return &dlg; }
    // The command or system command posted to the owner, 0 when none.
    std::pair<UINT, UINT> Posted() {
        MSG msg;
        std::pair<UINT, UINT> got{0, 0};
        while (PeekMessageW(&msg, dlg.GetSafeHwnd(), WM_COMMAND, WM_SYSCOMMAND, PM_REMOVE))
            if (msg.message == WM_COMMAND || msg.message == WM_SYSCOMMAND) got = {msg.message, (UINT)msg.wParam};
        return got;
    }
};

// Three levels: File > More > Deep, each opened from its first item.
struct ThreeLevels {
    DialogPopupOwner owner;
    OpenMenu* top = nullptr;
    CQelPPopupMenu* second = nullptr;
    CQelPPopupMenu* third = nullptr;
    ThreeLevels() {
        HMENU deep = BuildMenu({{7001, L"Deep"}, {7002, L"Deeper"}});
        HMENU more = BuildMenu({{0, L"Deep"}, {6001, L"Other"}}, deep);
        top = new OpenMenu(owner.Wnd(), BuildMenu({{0, L"More"}, {5001, L"Plain"}}, more));
        top->menu->SendMessage(WM_KEYDOWN, VK_DOWN);
        top->menu->SendMessage(WM_KEYDOWN, VK_RIGHT);
        auto* item1 = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, top->menu->GetMenuItem(0));
        second = item1 != nullptr ? item1->m_pPopupMenu : nullptr;
        if (second == nullptr) return;
        EXPECT_EQ(0, second->GetMenuBar()->GetHighlightedIndex()) << "Right highlights the first item";
        second->SendMessage(WM_KEYDOWN, VK_RETURN);
        auto* item2 = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, second->GetMenuItem(0));
        third = item2 != nullptr ? item2->m_pPopupMenu : nullptr;
    }
    ~ThreeLevels() { delete top; }
};

TEST(PopupMenu, ACommandOfTheThirdLevelClosesAllThreeMenus) {
    RecordingLookScope look;
    ThreeLevels t;
    ASSERT_NE(nullptr, t.second);
    ASSERT_NE(nullptr, t.third);
    HWND h2 = t.second->GetSafeHwnd(), h3 = t.third->GetSafeHwnd();
    EXPECT_EQ(t.third, CQelPPopupMenu::GetActiveMenu()) << "the deepest menu gets the keys";
    EXPECT_EQ(-1, t.third->GetMenuBar()->GetHighlightedIndex()) << "Return opens a sub-menu without a hot item";
    t.third->SendMessage(WM_KEYDOWN, VK_DOWN);
    t.third->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_FALSE(IsWindow(h3));
    EXPECT_FALSE(IsWindow(h2));
    EXPECT_FALSE(t.top->Open());
    EXPECT_EQ(std::make_pair((UINT)WM_COMMAND, 7001u), t.owner.Posted());
}

TEST(PopupMenu, EscapeClosesOnlyTheDeepestMenu) {
    RecordingLookScope look;
    ThreeLevels t;
    ASSERT_NE(nullptr, t.third);
    HWND h2 = t.second->GetSafeHwnd(), h3 = t.third->GetSafeHwnd();
    t.third->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(IsWindow(h3));
    EXPECT_TRUE(IsWindow(h2));
    EXPECT_TRUE(t.top->Open());
    EXPECT_EQ(t.second, CQelPPopupMenu::GetActiveMenu());
    // Left in a sub-menu closes one level as well, as the cascade's rule
    // has it; stepping its parent's item bar to the previous item instead
    // would open a sibling sub-menu.
    t.second->SendMessage(WM_KEYDOWN, VK_LEFT);
    EXPECT_FALSE(IsWindow(h2)) << "Left closes one level as well";
    EXPECT_TRUE(t.top->Open());
}

TEST(PopupMenu, AClickOnASubMenuItemOpensItAndTheChainAnswersHitTestsAndAreas) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"Sub"}, {8002, L"Other"}}, sub));
    CQelPPopupMenuBar* bar = m.Bar();
    CPoint pt = bar->GetButton(0)->Rect().CenterPoint();
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(0));
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    CQelPPopupMenu* child = item->m_pPopupMenu;
    EXPECT_TRUE(m.Open()) << "opening a sub-menu runs nothing";

    CRect area;
    EXPECT_EQ(bar, child->GetParentArea(area));
    EXPECT_EQ(item->Rect(), area);
    EXPECT_EQ(nullptr, m.menu->GetParentArea(area)) << "nothing opened the top menu";
    EXPECT_EQ(m.menu, child->GetParentPopupMenu());

    CRect rectTop, rectChild;
    m.menu->GetWindowRect(&rectTop);
    child->GetWindowRect(&rectChild);
    EXPECT_EQ(CQelPPopupMenu::MENU_HIT_BODY, child->HitTest(rectChild.CenterPoint()));
    EXPECT_EQ(CQelPPopupMenu::MENU_HIT_OUTSIDE, child->HitTest(CPoint(rectChild.right + 50, rectChild.top)));
    EXPECT_EQ(bar, child->GetMenuBar()->FindMenuBarAtPoint(rectTop.CenterPoint()));
    EXPECT_EQ(child->GetMenuBar(), child->GetMenuBar()->FindMenuBarAtPoint(rectChild.CenterPoint()));
    EXPECT_EQ(nullptr, child->GetMenuBar()->FindMenuBarAtPoint(CPoint(rectChild.right + 500, 5)));

    child->GetMenuBar()->SetLocked(TRUE);
    EXPECT_TRUE(m.menu->IsMenuLocked()) << "locking reaches the parent menus";

    // A sub-menu waiting on the delay timer is dropped, and closes.
    HWND hChild = child->GetSafeHwnd();
    bar->m_pDelayedPopupMenuButton = item;
    bar->CancelDelayedSubMenu();
    EXPECT_EQ(nullptr, bar->m_pDelayedPopupMenuButton);
    EXPECT_FALSE(IsWindow(hChild));
    EXPECT_TRUE(m.Open());
}

TEST(PopupMenu, ASubMenuWithoutRoomOnTheRightOpensToTheLeft) {
    RecordingLookScope look;
    PopupOwner owner;
    CRect work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HMENU sub = BuildMenu({{8001, L"Inner item with a long text"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"Sub"}}, sub), work.right - 60, work.top + 20);
    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    m.menu->SendMessage(WM_KEYDOWN, VK_RIGHT);
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.menu->GetMenuItem(0));
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    CRect rectTop, rectChild;
    m.menu->GetWindowRect(&rectTop);
    item->m_pPopupMenu->GetWindowRect(&rectChild);
    EXPECT_LE(rectChild.right, rectTop.right);
    EXPECT_LE(rectChild.right, work.right);
}

// A menu in list mode that records what it is told (in globals: a chosen
// item closes and deletes the menu).
std::vector<UINT> g_chosen;
std::vector<int> g_highlights;
class ListMenu : public CQelPPopupMenu {
public:
    ListMenu() { m_bListMode = TRUE; }
    void OnListItemChosen(UINT id) override { g_chosen.push_back(id); }
    void OnListHotItemChanged(int hot) override { g_highlights.push_back(hot); }
};

TEST(PopupMenu, InListModeTheChoiceAndTheHighlightGoToTheMenu) {
    RecordingLookScope look;
    PopupOwner owner;
    owner.Posted();
    g_chosen.clear();
    g_highlights.clear();
    auto* menu = new ListMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 50, 50, BuildMenu({{200, L"first"}, {201, L"second"}}), FALSE, TRUE));
    HWND hwnd = menu->GetSafeHwnd();
    EXPECT_TRUE(menu->IsListMode());
    menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    ASSERT_GE(g_highlights.size(), 2u);
    EXPECT_EQ(1, g_highlights.back());
    menu->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(std::vector<UINT>{201}, g_chosen);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(0u, owner.Posted().first) << "a list posts no command";
}

// A menu that counts its own destruction.
int g_menusDeleted = 0;
class CountedMenu : public CQelPPopupMenu {
public:
    ~CountedMenu() override { g_menusDeleted++; }
};

TEST(PopupMenu, AMenuWhoseCreateFailsIsLeftToItsOpener) {
    RecordingLookScope look;
    PopupOwner owner;
    g_menusDeleted = 0;
    auto* menu = new CountedMenu;
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    EXPECT_FALSE(menu->Create(owner.Wnd(), 10, 10, gone, FALSE, TRUE));
    EXPECT_EQ(0, g_menusDeleted) << "no self-deletion after a failed creation";
    delete menu;
    EXPECT_EQ(1, g_menusDeleted);
}

TEST(PopupMenu, OpeningForALibraryDialogTellsTheDialog) {
    RecordingLookScope look;
    DialogTemplate t(L"owner", 100, 60);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    {
        OpenMenu m(&dlg, BuildMenu({{1, L"A"}}));
        EXPECT_EQ(&dlg.Impl, QelDlgMenuHookOwner);
        EXPECT_EQ(m.menu, QelActivePopupMenu);
    }
    EXPECT_EQ(nullptr, QelDlgMenuHookOwner);
    dlg.DestroyWindow();
}

// A page of a library sheet records a menu opened for it, as a library
// dialog does, and so holds the menus' mouse hook while the menu is open.
class MenuOwnerPage : public CQelPPropertyPage {
public:
    MenuOwnerPage() : tmpl_(L"Page", 150, 80, WS_CHILD | DS_CONTROL) { ConstructIndirect(tmpl_.get(), L"Page"); }

private:
    DialogTemplate tmpl_;
};

TEST(PopupMenu, OpeningForAPageOfALibrarySheetTellsThePage) {
    RecordingLookScope look;
    MenuOwnerPage page;
    CQelPPropertySheet sheet(L"Sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    ASSERT_NE(nullptr, page.GetSafeHwnd());
    {
        OpenMenu m(&page, BuildMenu({{1, L"A"}}));
        EXPECT_EQ(&page.Impl, QelDlgMenuHookOwner);
        EXPECT_EQ(m.menu, QelActivePopupMenu);
    }
    EXPECT_EQ(nullptr, QelDlgMenuHookOwner);
    EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
    sheet.DestroyWindow();
}

// For a window that is neither a library frame nor a library dialog, only a
// menu of the modal tracking becomes the active popup menu.
TEST(PopupMenu, WithoutALibraryOwnerOnlyATrackedMenuIsActive) {
    RecordingLookScope look;
    PopupOwner owner;
    for (BOOL bTrack : {FALSE, TRUE}) {
        SCOPED_TRACE(bTrack ? "tracked" : "not tracked");
        CQelPPopupMenu* menu = new CQelPPopupMenu;
        menu->SetTrackMode(bTrack);
        ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, BuildMenu({{1, L"A"}}), FALSE, TRUE));
        const HWND hwnd = menu->GetSafeHwnd();
        EXPECT_EQ(bTrack ? menu : nullptr, CQelPPopupMenu::GetActiveMenu());
        DestroyWindow(hwnd);
        EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
    }
}

// A menu the customization sheet shows for editing is a captioned window
// with its title and a system menu, and says it is a customization pane.
TEST(PopupMenu, AMenuOfTheCustomizationPageHasACaptionWithItsTitle) {
    RecordingLookScope look;
    PopupOwner owner;
    CQelPMenuPage page;
    CQelPPopupMenu* menu = new CQelPPopupMenu(&page, L"编辑菜单");
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, BuildMenu({{1, L"A"}}), FALSE, TRUE));
    const HWND hwnd = menu->GetSafeHwnd();
    const DWORD dwStyle = (DWORD)GetWindowLongW(hwnd, GWL_STYLE);
    EXPECT_EQ((DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU), dwStyle & (WS_POPUP | WS_CAPTION | WS_SYSMENU));
    wchar_t title[32] = {};
    GetWindowTextW(hwnd, title, 32);
    EXPECT_STREQ(L"编辑菜单", title);
    EXPECT_TRUE(menu->IsCustomizePane());
    DestroyWindow(hwnd);

    // An ordinary menu is a bare popup.
    OpenMenu plain(owner.Wnd(), BuildMenu({{1, L"A"}}));
    EXPECT_EQ(0u, (DWORD)GetWindowLongW(plain.hwnd, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU));
    EXPECT_FALSE(plain.menu->IsCustomizePane());
}

// A menu button that counts the cancel modes it is given.
class CancelCountingMenuButton : public CQelPToolbarMenuButton {
public:
    CancelCountingMenuButton(UINT uiID, HMENU hMenu) : CQelPToolbarMenuButton(uiID, hMenu, -1, L"Menu") {}
    int nCancels = 0;
    void OnCancelMode() override {
        nCancels++;
        CQelPToolbarMenuButton::OnCancelMode();
    }
};

// A frame object of the test's own (frames delete themselves otherwise).
class MenuHostFrame : public CFrameWnd {
    void PostNcDestroy() override {}
};

// Closing the last menu of a chain takes the highlight off the toolbar
// button that opened it (the bar lost the focus meanwhile), and the button
// gets its cancel mode once the menu is gone.
TEST(PopupMenu, ClosingTheMenuResetsTheOwnerBarsHighlightAndCancelsItsButton) {
    RecordingLookScope look;
    MenuHostFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, 400, 300), NULL, 0));
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    bar.InsertButton(new CancelCountingMenuButton(0x9A30, BuildMenu({{1, L"A"}, {2, L"B"}})));
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    auto* pButton = (CancelCountingMenuButton*)bar.GetButton(0);
    CPoint pt = pButton->Rect().CenterPoint();
    CPoint ptScreen = pt;
    bar.ClientToScreen(&ptScreen);
    SetCursorPos(ptScreen.x, ptScreen.y);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(0, bar.GetHighlightedIndex());
    ASSERT_TRUE(pButton->OpenPopupMenu(&bar));
    CQelPPopupMenu* menu = pButton->m_pPopupMenu;
    ASSERT_NE(nullptr, menu);
    const HWND hwnd = menu->GetSafeHwnd();
    frame.SetFocus();
    pButton->nCancels = 0;
    menu->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(-1, bar.GetHighlightedIndex());
    EXPECT_EQ(1, pButton->nCancels);
    EXPECT_EQ(nullptr, pButton->m_pPopupMenu);
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// Choosing a command, also in a sub-menu, takes the highlight off the
// toolbar that opened the chain, also while that toolbar has the focus.
TEST(PopupMenu, AChosenCommandTakesTheHighlightOffTheToolbarThatOpenedTheChain) {
    RecordingLookScope look;
    for (bool inSubMenu : {false, true}) {
        SCOPED_TRACE(inSubMenu ? "sub-menu" : "first level");
        TestWindow host(0, true);
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        HMENU h = BuildMenu({{0, L"Sub"}, {2, L"B"}}, BuildMenu({{11, L"A"}}));
        bar.InsertButton(new CQelPToolbarMenuButton(0, h, -1, L"File"));
        DestroyMenu(h);
        bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
        bar.AdjustLocations();
        auto* button = (CQelPToolbarMenuButton*)bar.GetButton(0);
        CPoint pt = button->Rect().CenterPoint();
        CPoint ptScreen = pt;
        bar.ClientToScreen(&ptScreen);
        SetCursorPos(ptScreen.x, ptScreen.y);
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        ASSERT_EQ(0, bar.GetHighlightedIndex());
        ASSERT_TRUE(button->OpenPopupMenu(&bar));
        CQelPPopupMenu* menu = button->m_pPopupMenu;
        ASSERT_NE(nullptr, menu);
        const HWND hMenu = menu->GetSafeHwnd();
        CQelPPopupMenu* chosenIn = menu;
        if (inSubMenu) {
            auto* subItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, menu->GetMenuItem(0));
            ASSERT_NE(nullptr, subItem);
            ASSERT_TRUE(subItem->OpenPopupMenu(menu->GetMenuBar()));
            chosenIn = subItem->m_pPopupMenu;
            ASSERT_NE(nullptr, chosenIn);
        }
        // The bar holds the focus (as after a keyboard opening): closing the
        // menus alone leaves its highlight.
        bar.SetFocus();
        ASSERT_EQ(bar.GetSafeHwnd(), ::GetFocus());
        const HWND hChosen = chosenIn->GetSafeHwnd();
        chosenIn->GetMenuBar()->ExecuteMenuCommand(inSubMenu ? 11 : 2, chosenIn->GetMenuItem(inSubMenu ? 0 : 1));
        EXPECT_FALSE(IsWindow(hChosen));
        EXPECT_EQ(-1, bar.GetHighlightedIndex());
        if (IsWindow(hMenu)) DestroyWindow(hMenu);
        bar.DestroyWindow();
    }
}

TEST(PopupMenu, ItemsAreDrawnThroughTheMenuOperationsOfTheLook) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU h = BuildMenu({{1, L"A"}, {0, L"-"}, {2, L"B"}});
    CheckMenuItem(h, 2, MF_BYCOMMAND | MF_CHECKED);
    OpenMenu m(owner.Wnd(), h);
    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    look.ClearLog();
    // The whole menu, painted again (the key repainted its two items only).
    m.Bar()->Invalidate();
    m.Bar()->SendMessage(WM_PAINT);
    m.menu->SendMessage(WM_PAINT);
    EXPECT_EQ(2, look.Count(QelVMSlot_GetMenuItemTextColor));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnHighlightMenuItem));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawMenuCheck));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawSeparator));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawMenuBorder));
}

}  // namespace

// ---- Keys of an open menu ----------------------------------------------------------------------

TEST(PopupMenuKeys, AMnemonicRunsTheItemOfTheBarsMapAndDoubledAmpersandsAreLiteral) {
    RecordingLookScope look;
    const struct {
        const wchar_t* first;
        const wchar_t* second;
        UINT key;
        UINT command;
    } cases[] = {
        {L"A && &B", L"&Copy", 'B', 11},      // "&&" is an ampersand; B is the mnemonic
        {L"A && &B", L"&Copy", 'C', 12},      //
        {L"&Open", L"&Other", 'O', 12},       // a later label takes the character over
        {L"Tom && Jerry", L"&Tea", 'T', 12},  // a label with only "&&" has no mnemonic
    };
    for (const auto& c : cases) {
        PopupOwner owner;
        OpenMenu m(owner.Wnd(), BuildMenu({{11, c.first}, {12, c.second}}));
        m.menu->SendMessage(WM_KEYDOWN, c.key);
        EXPECT_FALSE(m.Open()) << c.first << " key " << c.key;
        EXPECT_EQ(std::make_pair((UINT)WM_COMMAND, c.command), owner.Posted()) << c.first << " key " << c.key;
    }
}

// A menu's mnemonics are its key hook's: asked through the toolbar's
// mnemonic query, the item bar answers FALSE and neither runs nor opens an
// item.
TEST(PopupMenuKeys, TheItemBarsMnemonicQueryAnswersFalse) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{11, L"&Open"}, {12, L"&Copy"}}));
    EXPECT_FALSE(m.Bar()->TranslateChar('O'));
    EXPECT_TRUE(m.Open());
    EXPECT_EQ(0u, owner.Posted().first);
}

TEST(PopupMenuKeys, TheMnemonicOfADisabledItemClosesTheMenusWithoutACommand) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU h = BuildMenu({{41, L"&Disabled"}, {42, L"&Next"}});
    EnableMenuItem(h, 41, MF_BYCOMMAND | MF_GRAYED);
    OpenMenu m(owner.Wnd(), h);
    m.menu->SendMessage(WM_KEYDOWN, 'D');
    EXPECT_FALSE(m.Open());
    EXPECT_EQ(0u, owner.Posted().first);
}

TEST(PopupMenuKeys, TheMnemonicOfASubMenuOpensItWithItsFirstItemHot) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{0, L"-"}, {8001, L"Inner"}, {8002, L"Other"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{8003, L"Plain"}, {0, L"&Sub"}}, sub));
    m.menu->SendMessage(WM_KEYDOWN, 'S');
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.menu->GetMenuItem(1));
    ASSERT_NE(nullptr, item);
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    EXPECT_EQ(0, item->m_pPopupMenu->GetMenuBar()->GetHighlightedIndex());
    EXPECT_EQ(1, m.Bar()->GetHighlightedIndex()) << "the item of the open sub-menu is the highlighted one";
}

TEST(PopupMenuKeys, ReturnRefusesADisabledItemAndOpensASubMenuWithoutAHotItem) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    HMENU h = BuildMenu({{41, L"Disabled"}, {0, L"Sub"}}, sub);
    EnableMenuItem(h, 41, MF_BYCOMMAND | MF_GRAYED);
    OpenMenu m(owner.Wnd(), h);
    m.menu->SendMessage(WM_KEYDOWN, VK_HOME);
    ASSERT_EQ(0, m.Bar()->GetHighlightedIndex());
    m.menu->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(m.Open()) << "a disabled item neither runs nor closes the menu";
    EXPECT_EQ(0u, owner.Posted().first);

    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    m.menu->SendMessage(WM_KEYDOWN, VK_RETURN);
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.menu->GetMenuItem(1));
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    EXPECT_EQ(-1, item->m_pPopupMenu->GetMenuBar()->GetHighlightedIndex());
}

// An item with a split arrow: its own command besides its sub-menu.
class SplitItem : public CQelPToolbarMenuButton {
public:
    SplitItem(UINT id, HMENU sub) : CQelPToolbarMenuButton(id, sub, -1, L"Split") { m_bText = TRUE; }
    BOOL HasSplitArrow() const override { return TRUE; }
};

TEST(PopupMenuKeys, ReturnOnASplitItemRunsItsCommand) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{52, L"Other"}}));
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    m.Bar()->InsertButton(new SplitItem(51, sub), 0);
    DestroyMenu(sub);
    m.Bar()->AdjustLocations();
    m.menu->SendMessage(WM_KEYDOWN, VK_HOME);
    ASSERT_EQ(0, m.Bar()->GetHighlightedIndex());
    m.menu->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(std::make_pair((UINT)WM_COMMAND, 51u), owner.Posted());
}

// A release on a split item runs its command, except on the item's arrow
// part, which runs nothing and leaves the menu open.
TEST(PopupMenuMouse, AReleaseOnTheArrowPartOfASplitItemRunsNothing) {
    RecordingLookScope look;
    for (bool onArrow : {true, false}) {
        SCOPED_TRACE(onArrow ? "on the arrow" : "on the command part");
        PopupOwner owner;
        OpenMenu m(owner.Wnd(), BuildMenu({{52, L"Other"}}));
        HMENU sub = BuildMenu({{8001, L"Inner"}});
        m.Bar()->InsertButton(new SplitItem(51, sub), 0);
        DestroyMenu(sub);
        m.Bar()->AdjustLocations();
        m.Bar()->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        auto* item = (SplitItem*)m.Bar()->GetButton(0);
        const CRect arrow = item->m_rectButton;
        ASSERT_FALSE(arrow.IsRectEmpty()) << "painting places the arrow part";
        CPoint pt = onArrow ? arrow.CenterPoint() : CPoint(item->Rect().left + 4, item->Rect().CenterPoint().y);
        ASSERT_EQ(onArrow, arrow.PtInRect(pt) != FALSE);
        m.Bar()->ClientToScreen(&pt);
        SetCursorPos(pt.x, pt.y);
        EXPECT_TRUE(m.Bar()->OnSendCommand(item));
        if (onArrow) {
            EXPECT_EQ(std::make_pair(0u, 0u), owner.Posted());
            EXPECT_TRUE(m.Open());
        } else {
            EXPECT_EQ(std::make_pair((UINT)WM_COMMAND, 51u), owner.Posted());
            EXPECT_FALSE(m.Open());
        }
    }
}

TEST(PopupMenuKeys, PageKeysOfAListMoveByTheVisibleRowsOverSeparators) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}, {0, L"-"}, {2, L"B"}, {3, L"C"}, {4, L"D"}, {5, L"E"}}));
    CQelPPopupMenuBar* bar = m.Bar();
    EXPECT_EQ(0, m.menu->SendMessage(WM_KEYDOWN, VK_NEXT)) << "a menu that is not a list has no pages";
    bar->m_bListMode = TRUE;
    bar->m_iVisibleRows = 2;
    m.menu->SendMessage(WM_KEYDOWN, VK_HOME);
    const struct {
        UINT key;
        int hot;
    } steps[] = {{VK_NEXT, 3}, {VK_NEXT, 5}, {VK_NEXT, 5}, {VK_PRIOR, 3}, {VK_PRIOR, 0}};
    for (const auto& s : steps) {
        m.menu->SendMessage(WM_KEYDOWN, s.key);
        EXPECT_EQ(s.hot, bar->GetHighlightedIndex()) << "key " << s.key;
    }
    bar->m_bListMode = FALSE;
}

// Records the accessibility events the library raises.
struct AccEvents {
    struct Event {
        DWORD event;
        HWND hwnd;
        LONG child;
    };
    static std::vector<Event>& All() {
        static std::vector<Event> all;
        return all;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG, LONG child) { All().push_back({event, hwnd, child}); }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
    AccEvents() {
        All().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
    }
    ~AccEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
    static int Focus(HWND hwnd) {
        int n = 0;
        for (const Event& e : All())
            if (e.event == EVENT_OBJECT_FOCUS && e.hwnd == hwnd) n++;
        return n;
    }
};

TEST(PopupMenuKeys, AStepRaisesTheFocusEventAndAMnemonicDoesNot) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}, {2, L"B"}, {0, L"&Sub"}}, sub));
    AccEvents events;
    const HWND hwndBar = m.Bar()->GetSafeHwnd();
    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(1, AccEvents::Focus(hwndBar));
    m.menu->SendMessage(WM_KEYDOWN, VK_END);
    EXPECT_EQ(2, AccEvents::Focus(hwndBar));
    m.menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(3, AccEvents::Focus(hwndBar)) << "wraps to the first";
    m.menu->SendMessage(WM_KEYDOWN, 'S');
    EXPECT_EQ(2, m.Bar()->GetHighlightedIndex());
    EXPECT_EQ(3, AccEvents::Focus(hwndBar)) << "a mnemonic moves the highlight without the event";
}

TEST(PopupMenuKeys, InCustomizeModeTheKeysMoveTheSelection) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}, {0, L"-"}, {2, L"B"}}));
    QelCustomizeMode = owner.Wnd();
    // Tab is the key that moves while customizing (the arrows do not).
    m.menu->SendMessage(WM_KEYDOWN, VK_TAB);
    m.menu->SendMessage(WM_KEYDOWN, VK_TAB);
    const int selected = m.Bar()->GetSelectedIndex();
    QelCustomizeMode = NULL;
    EXPECT_EQ(2, selected);
    EXPECT_EQ(2, m.Bar()->GetHighlightedIndex());
}

TEST(PopupMenuKeys, AnEmptyMenuLeavesTheArrowKeysUnhandled) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}}));
    m.Bar()->RemoveAllButtons();
    for (UINT key : {VK_DOWN, VK_UP, VK_HOME, VK_END}) EXPECT_FALSE(m.Bar()->ProcessKey(key)) << key;
}

// ---- Mouse input outside the menu ---------------------------------------------------------------

TEST(PopupMenuMouse, ABarAnswersForPointsInItsClientRectangleOnly) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"Sub"}, {8002, L"Other"}}, sub));
    m.menu->SendMessage(WM_KEYDOWN, VK_HOME);
    m.menu->SendMessage(WM_KEYDOWN, VK_RIGHT);
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.menu->GetMenuItem(0));
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    CQelPPopupMenuBar* inner = item->m_pPopupMenu->GetMenuBar();
    CRect rectTop, rectBar;
    m.menu->GetWindowRect(&rectTop);
    m.Bar()->GetWindowRect(&rectBar);
    // The corner of the parent menu's window: its shadow, outside its bar.
    const CPoint corner(rectTop.right - 1, rectTop.bottom - 1);
    ASSERT_GT(m.menu->GetShadowDepth(), 0);
    ASSERT_FALSE(rectBar.PtInRect(corner));
    EXPECT_EQ(nullptr, inner->FindMenuBarAtPoint(corner)) << "the parent menu's window outside its bar";
    EXPECT_EQ(m.Bar(), inner->FindMenuBarAtPoint(rectBar.CenterPoint()));
}

TEST(PopupMenuMouse, APressOutsideGoesToTheParentMenuAndAReleaseOutsideClosesTheMenu) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"Sub"}, {8002, L"Other"}}, sub));
    m.menu->SendMessage(WM_KEYDOWN, VK_HOME);
    m.menu->SendMessage(WM_KEYDOWN, VK_RIGHT);
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.menu->GetMenuItem(0));
    ASSERT_NE(nullptr, item->m_pPopupMenu);
    CQelPPopupMenuBar* inner = item->m_pPopupMenu->GetMenuBar();
    const HWND hwndInner = item->m_pPopupMenu->GetSafeHwnd();

    // A press over the parent's second item reaches the parent's bar, which
    // presses that item.
    CPoint pt = m.Bar()->GetButton(1)->Rect().CenterPoint();
    m.Bar()->ClientToScreen(&pt);
    inner->ScreenToClient(&pt);
    // (The owner handles no command: its menu leaves them enabled.)
    m.menu->m_bAutoMenuEnable = FALSE;
    inner->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, m.Bar()->GetPressedIndex());
    if (GetCapture() == m.Bar()->GetSafeHwnd()) ReleaseCapture();

    // A release far outside both menus closes the sub-menu.
    if (IsWindow(hwndInner)) {
        inner->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        inner->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-3000, -3000));
        EXPECT_FALSE(IsWindow(hwndInner));
    }
    EXPECT_EQ(0u, owner.Posted().first);
}

// ---- The mouse through the toolbar's own handling ----------------------------------------------

namespace {

// Moves the cursor over an item and tells the bar, past the first move that
// a new menu ignores; the cursor is put back at the end.
struct CursorOver {
    POINT saved{};
    CursorOver(CQelPPopupMenuBar* bar, int iItem) {
        GetCursorPos(&saved);
        CPoint pt = bar->GetButton(iItem)->Rect().CenterPoint();
        CPoint screen = pt;
        bar->ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        for (int i = 0; i < 2; i++) bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    }
    ~CursorOver() { SetCursorPos(saved.x, saved.y); }
};

// A click of the left button on an item, as the bar receives it.
void ClickItem(CQelPPopupMenuBar* bar, int iItem, bool bUp = true) {
    const CPoint pt = bar->GetButton(iItem)->Rect().CenterPoint();
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    if (bUp && IsWindow(bar->GetSafeHwnd())) bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// Customize mode for a scope.
struct MenuCustomizeScope {
    explicit MenuCustomizeScope(CWnd* p) { QelCustomizeMode = p; }
    ~MenuCustomizeScope() { QelCustomizeMode = NULL; }
};

}  // namespace

// The press of an item with a sub-menu opens the sub-menu at once, as the
// toolbar's press does for a menu button; the release runs nothing.
TEST(PopupMenuMouse, APressOnASubMenuItemOpensItBeforeTheRelease) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"Sub"}, {8002, L"Other"}}, sub));
    m.menu->m_bAutoMenuEnable = FALSE;
    CursorOver over(m.Bar(), 0);
    ClickItem(m.Bar(), 0, false);
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.Bar()->GetButton(0));
    ASSERT_NE(nullptr, item);
    EXPECT_NE(nullptr, item->m_pPopupMenu) << "open on the press";
    const CPoint pt = item->Rect().CenterPoint();
    m.Bar()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_NE(nullptr, item->m_pPopupMenu);
    EXPECT_TRUE(m.Open());
    EXPECT_EQ(std::make_pair(0u, 0u), owner.Posted());
    // A click on a plain item runs its command through the toolbar's release.
    CursorOver overOther(m.Bar(), 1);
    ClickItem(m.Bar(), 1);
    EXPECT_FALSE(m.Open());
    EXPECT_EQ(std::make_pair((UINT)WM_COMMAND, 8002u), owner.Posted());
}

// While the menus are customized a press selects the item (and would drag
// it), a release runs no command, and the mouse opens no sub-menu.
TEST(PopupMenuMouse, InCustomizeModeAPressSelectsAndAReleaseRunsNothing) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU sub = BuildMenu({{8001, L"Inner"}});
    OpenMenu m(owner.Wnd(), BuildMenu({{0, L"Sub"}, {8002, L"Other"}, {8003, L"Third"}}, sub));
    CQelPPopupMenuBar* bar = m.Bar();
    MenuCustomizeScope customize(owner.Wnd());
    auto* item = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar->GetButton(0));
    ASSERT_NE(nullptr, item);
    {
        CursorOver over(bar, 0);
        EXPECT_EQ(nullptr, item->m_pPopupMenu) << "hovering opens no sub-menu";
        EXPECT_EQ(nullptr, bar->m_pPendingOpenItem);
    }
    CursorOver over(bar, 1);
    // The button comes up before the drag would start: a plain click.
    bar->SetCapture();
    bar->PostMessage(WM_LBUTTONUP, 0, 0);
    ClickItem(bar, 1, false);
    EXPECT_EQ(1, bar->GetSelectedIndex());
    const CPoint pt = bar->GetButton(1)->Rect().CenterPoint();
    bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_TRUE(m.Open());
    EXPECT_EQ(std::make_pair(0u, 0u), owner.Posted());
    if (GetCapture() == bar->GetSafeHwnd()) ReleaseCapture();
}

// The toolbar's accessibility timer, on an item bar, gives the item the
// mouse rests on the accessibility focus.
TEST(PopupMenuMouse, TheAccessibilityTimerFocusesTheItemUnderTheMouse) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}, {2, L"B"}}));
    AccEvents events;
    const HWND hwndBar = m.Bar()->GetSafeHwnd();
    CursorOver over(m.Bar(), 1);
    const int before = AccEvents::Focus(hwndBar);
    m.Bar()->SendMessage(WM_TIMER, 20);
    EXPECT_EQ(before + 1, AccEvents::Focus(hwndBar));
}

// A menu that shows only part of its items brings the highlighted item into
// view with Up, Down, Home and End.
TEST(PopupMenuKeys, TheKeysScrollTheHighlightedItemIntoView) {
    RecordingLookScope look;
    PopupOwner owner;
    HMENU h = CreatePopupMenu();
    for (UINT i = 1; i <= 30; i++) {
        CString text;
        text.Format(L"Item %u", i);
        AppendMenuW(h, MF_STRING, i, text);
    }
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->m_iMaxHeight = 120;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, TRUE));
    const HWND hwnd = menu->GetSafeHwnd();
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    ASSERT_TRUE(menu->IsScrollable());
    auto shownWhole = [bar]() {
        CRect client;
        bar->GetClientRect(&client);
        CQelPToolbarButton* p = bar->GetHighlightedButton();
        return p != NULL && p->Rect().top >= client.top && p->Rect().bottom <= client.bottom;
    };
    const struct {
        UINT key;
        int hot;
    } steps[] = {{VK_END, 29}, {VK_HOME, 0}, {VK_UP, 29}, {VK_DOWN, 0}, {VK_DOWN, 1}};
    for (const auto& s : steps) {
        menu->SendMessage(WM_KEYDOWN, s.key);
        EXPECT_EQ(s.hot, bar->GetHighlightedIndex()) << "key " << s.key;
        EXPECT_TRUE(shownWhole()) << "key " << s.key;
    }
    for (int i = 0; i < 20; i++) menu->SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(21, bar->GetHighlightedIndex());
    EXPECT_TRUE(shownWhole());
    DestroyWindow(hwnd);
}

// With accessibility support the menu window answers its clients as a popup
// menu named after what opened it; it is no topmost window.
TEST(PopupMenu, TheWindowAnswersAccessibilityClientsAndIsNotTopmost) {
    RecordingLookScope look;
    PopupOwner owner;
    const BOOL saved = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}}));
    g_QelGlobalData.bAccessibilitySupport = saved;
    EXPECT_EQ(0u, m.menu->GetExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
    m.menu->SendMessage(WM_GETOBJECT, 0, (LPARAM)OBJID_CLIENT);
    IAccessible* pAcc = m.menu->m_pProxy;
    ASSERT_NE(nullptr, pAcc);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(S_OK, pAcc->get_accRole(self, &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(ROLE_SYSTEM_MENUPOPUP, role.lVal);
    BSTR name = NULL;
    EXPECT_EQ(S_OK, pAcc->get_accName(self, &name));
    EXPECT_STREQ(L"PopupMenu", name);
    SysFreeString(name);
}

// The image column of a list of a toolbar's buttons holds a check column
// too: it is twice as wide.
TEST(PopupMenu, TheImageColumnOfAButtonListIsTwiceAsWide) {
    RecordingLookScope look;
    PopupOwner owner;
    OpenMenu m(owner.Wnd(), BuildMenu({{1, L"A"}}));
    const int nColumn = m.Bar()->GetImageColumnWidth();
    ASSERT_GT(nColumn, 0);
    m.menu->m_nMenuKind = 0;
    EXPECT_EQ(2 * nColumn, m.Bar()->GetImageColumnWidth());
    m.menu->m_nMenuKind = 1;
    EXPECT_EQ(nColumn, m.Bar()->GetImageColumnWidth());
}
