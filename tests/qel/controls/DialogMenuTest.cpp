// Library popup menus opened from a library dialog: the one thread mouse hook
// while a menu is open, clicks outside that close it, a click on its opener,
// locked menus, keys sent to the menu, Alt, accelerator commands, and
// toolbar customization, which leaves menus alone.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDialog.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DialogTemplate.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

HMENU MakeMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 4001, L"&Open");
    AppendMenuW(menu, MF_STRING, 4002, L"&Close");
    return menu;
}

// A hidden library dialog that is the thread's main window, with a popup
// menu of its own opened at a point.
struct DialogWithMenu {
    DialogTemplate t{L"owner", 200, 120};
    CQelPDialog dlg;
    MainWindowScope* main = nullptr;
    CQelPPopupMenu* menu = nullptr;
    HWND menuWnd = NULL;
    DialogWithMenu() {
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        main = new MainWindowScope(&dlg);
        menu = new CQelPPopupMenu;
        EXPECT_TRUE(menu->Create(&dlg, 600, 400, MakeMenu(), FALSE, TRUE));
        menuWnd = menu->GetSafeHwnd();
    }
    ~DialogWithMenu() {
        if (IsWindow(menuWnd)) ::DestroyWindow(menuWnd);
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
        delete main;
    }
    bool MenuOpen() const { return IsWindow(menuWnd) != FALSE; }
    BOOL Translate(UINT msg, WPARAM w, LPARAM l, HWND target = NULL) {
        MSG m = {target ? target : dlg.GetSafeHwnd(), msg, w, l};
        return dlg.Impl.PreTranslateMessage(&m);
    }
};

TEST(DialogMenus, AnOpenMenuHoldsOneMouseHookUntilItCloses) {
    RecordingLookScope look;
    DialogWithMenu d;
    EXPECT_NE(nullptr, QelDlgMenuHook);
    EXPECT_EQ(&d.dlg.Impl, QelDlgMenuHookOwner);
    EXPECT_EQ(d.menu, CQelPPopupMenu::GetActiveMenu());
    ::SendMessageW(d.menuWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(nullptr, QelDlgMenuHook);
    EXPECT_EQ(nullptr, QelDlgMenuHookOwner);
    EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
}

TEST(DialogMenus, NoHookOutlivesItsDialog) {
    RecordingLookScope look;
    DialogWithMenu d;
    ASSERT_NE(nullptr, QelDlgMenuHook);
    d.dlg.DestroyWindow();
    EXPECT_EQ(nullptr, QelDlgMenuHook);
    EXPECT_EQ(nullptr, QelDlgMenuHookOwner);
}

TEST(DialogMenus, AClickOutsideClosesTheMenuAndALockedMenuStays) {
    RecordingLookScope look;
    {
        DialogWithMenu d;
        EXPECT_FALSE(d.dlg.Impl.CloseMenuAtPoint(CPoint(5, 5))) << "the click goes on";
        EXPECT_FALSE(d.MenuOpen());
    }
    {
        DialogWithMenu d;
        d.menu->GetMenuBar()->SetLocked(TRUE);
        EXPECT_TRUE(d.menu->IsMenuLocked());
        d.dlg.Impl.CloseMenuAtPoint(CPoint(5, 5));
        EXPECT_TRUE(d.MenuOpen());
    }
}

TEST(DialogMenus, TheHookClosesTheMenuOnAPressOutsideTheDialog) {
    RecordingLookScope look;
    DialogWithMenu d;
    CRect rectDlg;
    d.dlg.GetWindowRect(&rectDlg);
    MOUSEHOOKSTRUCT inside = {{rectDlg.left + 5, rectDlg.top + 5}, d.dlg.GetSafeHwnd(), HTCLIENT, 0};
    CQelPDlgImpl::MenuMouseHookProc(HC_ACTION, WM_LBUTTONDOWN, (LPARAM)&inside);
    EXPECT_TRUE(d.MenuOpen()) << "a press inside the dialog is the dialog's own";
    MOUSEHOOKSTRUCT outside = {{rectDlg.right + 300, rectDlg.bottom + 300}, NULL, HTNOWHERE, 0};
    CQelPDlgImpl::MenuMouseHookProc(HC_ACTION, WM_LBUTTONDOWN, (LPARAM)&outside);
    EXPECT_FALSE(d.MenuOpen());
}

namespace {
// Ends the system menu's own loop from its first timer tick.
void CALLBACK EndMenuTick(HWND, UINT, UINT_PTR, DWORD) { ::EndMenu(); }
}  // namespace

// A right-button release over an owner-drawn caption closes an open menu and
// still opens the system menu.
TEST(DialogMenus, AReleaseOverTheOwnerDrawnCaptionClosesTheMenuAndOpensTheSystemMenu) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    DialogTemplate t(L"owner", 200, 120);
    CQelPDialog dlg;
    dlg.EnableThemedDrawing(TRUE, TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    dlg.ShowWindow(SW_SHOW);
    MainWindowScope main(&dlg);
    ASSERT_TRUE(dlg.Impl.IsOwnerDrawnCaption());
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(&dlg, 600, 400, MakeMenu(), FALSE, TRUE));
    const HWND menuWnd = menu->GetSafeHwnd();
    MessageRecorder rec(dlg.GetSafeHwnd());
    CRect rectWindow;
    dlg.GetWindowRect(&rectWindow);
    const CPoint pt(rectWindow.CenterPoint().x, rectWindow.top + 8);
    MSG m = {dlg.GetSafeHwnd(), WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(pt.x, pt.y)};
    const UINT_PTR timer = ::SetTimer(NULL, 0, 50, EndMenuTick);
    EXPECT_TRUE(dlg.Impl.PreTranslateMessage(&m));
    ::KillTimer(NULL, timer);
    EXPECT_FALSE(::IsWindow(menuWnd)) << "the menu closed";
    EXPECT_EQ(1, rec.Count(WM_ENTERMENULOOP)) << "the system menu was tracked";
    if (::IsWindow(menuWnd)) ::DestroyWindow(menuWnd);
    dlg.DestroyWindow();
}

TEST(DialogMenus, AClickOnTheOpenerIsTakenByItAndDuringCustomizationNothingCloses) {
    RecordingLookScope look;
    DialogTemplate t(L"owner", 200, 120);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    MainWindowScope main(&dlg);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&dlg, WS_VISIBLE, 300));
    bar.SetWindowPos(NULL, 0, 0, 150, 24, SWP_NOZORDER);
    auto* item = new CQelPToolbarMenuButton(0, MakeMenu(), -1, L"File");
    bar.InsertButton(item);
    item->SetRect(CRect(0, 0, 50, 24));
    ASSERT_TRUE(item->OpenPopupMenu(&bar));
    HWND menuWnd = item->m_pPopupMenu->GetSafeHwnd();

    QelCustomizeMode = &dlg;
    CPoint farAway(5000, 5000);
    EXPECT_FALSE(dlg.Impl.CloseMenuAtPoint(farAway));
    EXPECT_TRUE(IsWindow(menuWnd)) << "customization mode";
    QelCustomizeMode = NULL;

    CPoint onOpener(10, 10);
    bar.ClientToScreen(&onOpener);
    EXPECT_TRUE(dlg.Impl.CloseMenuAtPoint(onOpener)) << "the opener takes the click";
    EXPECT_FALSE(IsWindow(menuWnd));
    EXPECT_EQ(nullptr, item->m_pPopupMenu);
    bar.DestroyWindow();
    dlg.DestroyWindow();
}

namespace {
// A menu that names a rectangle of a window as what opened it, as a colour
// popup over a grid cell does.
class OwnedAreaMenu : public CQelPPopupMenu {
public:
    CWnd* pArea = nullptr;
    CRect rectArea;
    CWnd* GetOwnerArea(CRect& rect) override {
        rect = rectArea;
        return pArea;
    }
};
}  // namespace

TEST(DialogMenus, AClickOnTheAreaAMenuNamesAsItsOwnerIsTakenThere) {
    RecordingLookScope look;
    DialogTemplate t(L"owner", 200, 120);
    t.Add(L"Static", 1001, L"cell", WS_VISIBLE, 10, 10, 80, 20);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    MainWindowScope main(&dlg);
    OwnedAreaMenu* menu = new OwnedAreaMenu;
    menu->pArea = dlg.GetDlgItem(1001);
    ASSERT_NE(nullptr, menu->pArea);
    menu->rectArea = CRect(0, 0, 20, 10);
    ASSERT_TRUE(menu->Create(&dlg, 600, 400, MakeMenu(), FALSE, TRUE));
    const HWND menuWnd = menu->GetSafeHwnd();
    CPoint onArea(5, 5);
    menu->pArea->ClientToScreen(&onArea);
    EXPECT_TRUE(dlg.Impl.CloseMenuAtPoint(onArea)) << "the owner's area takes the click";
    EXPECT_FALSE(::IsWindow(menuWnd));
    if (::IsWindow(menuWnd)) ::DestroyWindow(menuWnd);
    dlg.DestroyWindow();
}

TEST(DialogMenus, KeysGoToTheMenuAndAltClosesIt) {
    RecordingLookScope look;
    DialogWithMenu d;
    EXPECT_EQ(-1, d.menu->GetMenuBar()->GetHighlightedIndex());
    EXPECT_TRUE(d.Translate(WM_KEYDOWN, VK_DOWN, 0));
    EXPECT_EQ(0, d.menu->GetMenuBar()->GetHighlightedIndex());
    EXPECT_TRUE(d.Translate(WM_KEYDOWN, VK_DOWN, 0));
    EXPECT_EQ(1, d.menu->GetMenuBar()->GetHighlightedIndex());
    EXPECT_TRUE(d.Translate(WM_SYSKEYUP, VK_MENU, 0));
    EXPECT_TRUE(d.Translate(WM_SYSKEYDOWN, VK_MENU, 0));
    EXPECT_FALSE(d.MenuOpen());
    EXPECT_FALSE(d.Translate(WM_KEYDOWN, VK_DOWN, 0)) << "no menu: the key is the dialog's";
}

TEST(DialogMenus, AnAcceleratorCommandIsCountedAndClosesTheMenu) {
    RecordingLookScope look;
    DialogWithMenu d;
    int before = CQelPToolBar::GetCommandUseCount(777);
    EXPECT_TRUE(d.dlg.Impl.OnCommand(MAKEWPARAM(777, 1), 0));
    EXPECT_EQ(before + 1, CQelPToolBar::GetCommandUseCount(777));
    EXPECT_FALSE(d.MenuOpen()) << "the menu got Escape";
    EXPECT_FALSE(d.dlg.Impl.OnCommand(MAKEWPARAM(777, 0), 0)) << "a menu or button command is not an accelerator";
}

TEST(DialogMenus, ADialogInsideTheOpenMenuKeepsItsKeys) {
    RecordingLookScope look;
    DialogWithMenu d;
    DialogTemplate t(L"inner", 80, 40);
    CQelPDialog inner;
    ASSERT_TRUE(inner.CreateIndirect(t.get(), d.menu));
    MSG m = {inner.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0};
    EXPECT_FALSE(inner.Impl.PreTranslateMessage(&m));
    EXPECT_EQ(-1, d.menu->GetMenuBar()->GetHighlightedIndex());
    inner.DestroyWindow();
}

// In a backstage page Home and Escape belong to the backstage view; both are
// taken even when no view holds the page. Other dialogs pass them on.
TEST(DialogMenus, BackstageHomeAndEscapeAreTakenOthersPassOn) {
    RecordingLookScope look;
    DialogTemplate t(L"page", 200, 120);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    MSG esc = {dlg.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    MSG home = {dlg.GetSafeHwnd(), WM_KEYDOWN, VK_HOME, 0};
    MSG other = {dlg.GetSafeHwnd(), WM_KEYDOWN, VK_END, 0};
    EXPECT_FALSE(dlg.Impl.PreTranslateMessage(&esc));
    EXPECT_FALSE(dlg.Impl.PreTranslateMessage(&home));
    dlg.Impl.BackstageMode = TRUE;
    EXPECT_TRUE(dlg.Impl.PreTranslateMessage(&esc));
    EXPECT_TRUE(dlg.Impl.PreTranslateMessage(&home));
    EXPECT_FALSE(dlg.Impl.PreTranslateMessage(&other));
    EXPECT_TRUE(IsWindow(dlg.GetSafeHwnd()));
    dlg.DestroyWindow();
}

}  // namespace
