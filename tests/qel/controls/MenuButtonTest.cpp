// The menu button: keys that open its menu, the choice reported as one
// click, split mode, the pushed look while the menu is open and sizing.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPContextMenuManager.h"
#include "CQelPMenuButton.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "TestWindow.h"

namespace {

// Answers every tracked menu with a fixed command and notes the button's
// state while the menu is "open".
class FakeMenus : public CQelPContextMenuManager {
public:
    UINT answer = 0;
    int tracked = 0;
    BOOL pushedWhileOpen = FALSE;
    CQelPMenuButton* button = nullptr;
    UINT TrackPopupMenu(HMENU, int, int, CWnd*, BOOL) override {
        tracked++;
        if (button != nullptr) pushedWhileOpen = button->IsPushed() && button->m_bMenuIsActive;
        return answer;
    }
};

struct CountingButton : CQelPMenuButton {
    int shown = 0;
    void OnShowMenu() override {
        shown++;
        CQelPMenuButton::OnShowMenu();
    }
};

// Records the WM_COMMAND messages of the parent.
struct Clicks {
    HWND hwnd;
    std::vector<WPARAM> got;
    explicit Clicks(HWND h) : hwnd(h) { SetWindowSubclass(h, Proc, 0xB77, (DWORD_PTR)this); }
    ~Clicks() { RemoveWindowSubclass(hwnd, Proc, 0xB77); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND) ((Clicks*)ref)->got.push_back(w);
        return DefSubclassProc(h, m, w, l);
    }
};

struct MenuButtonFixture {
    TestWindow parent{0, true};
    CountingButton btn;
    FakeMenus menus;
    CQelPContextMenuManager* saved = g_pContextMenuManager;
    HMENU menu = CreatePopupMenu();
    MenuButtonFixture() {
        AppendMenuW(menu, MF_STRING, 501, L"First");
        EXPECT_TRUE(btn.Create(L"Menu", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 120, 30), parent.Wnd(), 61));
        btn.m_hMenu = menu;
        btn.m_bOSMenu = FALSE;
        menus.button = &btn;
        g_pContextMenuManager = &menus;
    }
    ~MenuButtonFixture() {
        g_pContextMenuManager = saved;
        DestroyMenu(menu);
    }
    void Press(CPoint pt) {
        btn.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        btn.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
};

TEST(MenuButton, SpaceDownAndEnterOpenTheMenu) {
    MenuButtonFixture f;
    f.btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    f.btn.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(2, f.btn.shown);
    MSG enter = {f.btn.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(f.btn.PreTranslateMessage(&enter));
    EXPECT_EQ(3, f.btn.shown);
    EXPECT_EQ(3, f.menus.tracked);
    f.btn.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(3, f.btn.shown);
    // While a library popup menu is shown Enter is not the button's.
    CQelPPopupMenu shown;
    QelActivePopupMenu = &shown;
    f.btn.PreTranslateMessage(&enter);
    EXPECT_EQ(3, f.btn.shown);
    QelActivePopupMenu = NULL;
}

TEST(MenuButton, ChosenCommandIsOneClickAndNoChoiceIsNone) {
    MenuButtonFixture f;
    Clicks clicks(f.parent.Hwnd());
    f.menus.answer = 501;
    f.btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    ASSERT_EQ(1u, clicks.got.size());
    EXPECT_EQ(MAKEWPARAM(61, BN_CLICKED), clicks.got[0]);
    EXPECT_EQ(501u, f.btn.m_nMenuResult);
    EXPECT_FALSE(f.btn.m_bMenuIsActive);
    f.menus.answer = 0;
    f.btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(1u, clicks.got.size());
    EXPECT_EQ(0u, f.btn.m_nMenuResult);
}

TEST(MenuButton, PressOnTheButtonOpensAndItsReleaseIsNoClick) {
    MenuButtonFixture f;
    Clicks clicks(f.parent.Hwnd());
    f.Press(CPoint(20, 15));
    EXPECT_EQ(1, f.menus.tracked);
    EXPECT_TRUE(clicks.got.empty());
}

TEST(MenuButton, SplitModeLeftPartClicksAndArrowOpens) {
    MenuButtonFixture f;
    Clicks clicks(f.parent.Hwnd());
    f.btn.m_bDefaultClick = TRUE;
    f.btn.m_nMenuResult = 77;
    const int zone = CQelPMenuImages::Size().cx + 10;
    f.Press(CPoint(120 - zone - 2, 15));  // just left of the arrow zone
    EXPECT_EQ(0, f.menus.tracked);
    EXPECT_EQ(0u, f.btn.m_nMenuResult);
    ASSERT_EQ(1u, clicks.got.size());
    EXPECT_EQ(MAKEWPARAM(61, BN_CLICKED), clicks.got[0]);
    f.Press(CPoint(120 - zone + 1, 15));  // inside it
    EXPECT_EQ(1, f.menus.tracked);
    EXPECT_EQ(1u, clicks.got.size());
    EXPECT_EQ(CRect(120 - zone, 0, 120, 30), f.btn.GetArrowZone());
}

TEST(MenuButton, StayPressedWhileTheMenuIsOpen) {
    MenuButtonFixture f;
    f.btn.m_bStayPressed = TRUE;
    f.btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(f.menus.pushedWhileOpen);
    EXPECT_FALSE(f.btn.IsPushed());
    f.btn.m_bStayPressed = FALSE;
    f.btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(f.menus.pushedWhileOpen);
}

TEST(MenuButton, WithoutMenuNothingOpens) {
    MenuButtonFixture f;
    f.btn.m_hMenu = NULL;
    f.btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, f.menus.tracked);
    EXPECT_FALSE(f.btn.m_bMenuIsActive);
}

TEST(MenuButton, SizeToContentAddsTheArrowAndCalcOnlyLeavesTheWindow) {
    MenuButtonFixture f;
    CSize size = f.btn.SizeToContent(TRUE);
    CRect rect;
    f.btn.GetWindowRect(&rect);
    EXPECT_EQ(CSize(120, 30), rect.Size());
    f.btn.SizeToContent(FALSE);
    f.btn.GetWindowRect(&rect);
    EXPECT_EQ(size, rect.Size());
    EXPECT_EQ(size.cx, f.btn.CQelPButton::SizeToContent(TRUE).cx + CQelPMenuImages::Size().cx);
}

}  // namespace
