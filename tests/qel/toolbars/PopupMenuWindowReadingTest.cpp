// A popup menu window as a user meets it: the keys while the menus are
// customized, a menu opened while customizing, the background its item bar
// shows under the looks, and the mini toolbar's answer.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonFloaty.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace popup_menu_window_reading {

// A menu described as items; "-" is a separator.
HMENU Items(std::initializer_list<std::pair<UINT, const wchar_t*>> items) {
    HMENU menu = CreatePopupMenu();
    for (const auto& it : items) {
        if (it.second[0] == L'-')
            AppendMenuW(menu, MF_SEPARATOR, 0, NULL);
        else
            AppendMenuW(menu, MF_STRING, it.first, it.second);
    }
    return menu;
}

// The menus are customized for the life of the scope.
struct Customizing {
    explicit Customizing(CWnd* pWnd) { QelCustomizeMode = pWnd; }
    ~Customizing() { QelCustomizeMode = NULL; }
};

// A menu opened for an owner window that receives its commands.
struct ShownMenu {
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    ShownMenu(CWnd* owner, HMENU h) {
        EXPECT_TRUE(menu->Create(owner, 100, 100, h, FALSE, TRUE));
        hwnd = menu->GetSafeHwnd();
    }
    ~ShownMenu() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    CQelPPopupMenuBar* Bar() { return menu->GetMenuBar(); }
};

// While the menus are customized the arrows, Home and End move neither the
// highlight nor the selection of an open menu; Tab moves the selection.
TEST(PopupMenuWindowReading, WhileCustomizingTheArrowsLeaveTheItemsAndTabMovesTheSelection) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow owner;
    ShownMenu m(owner.Wnd(), Items({{1, L"One"}, {2, L"Two"}, {3, L"Three"}}));
    Customizing customizing(owner.Wnd());
    const int highlighted = m.Bar()->GetHighlightedIndex();
    const int selected = m.Bar()->GetSelectedIndex();
    for (UINT key : {VK_DOWN, VK_UP, VK_HOME, VK_END, VK_DOWN}) {
        m.menu->SendMessage(WM_KEYDOWN, key);
        EXPECT_EQ(highlighted, m.Bar()->GetHighlightedIndex()) << key;
        EXPECT_EQ(selected, m.Bar()->GetSelectedIndex()) << key;
    }
    m.menu->SendMessage(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(0, m.Bar()->GetSelectedIndex()) << "Tab selects the first item";
    m.menu->SendMessage(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(1, m.Bar()->GetSelectedIndex());
}

// A menu opened while the menus are customized has painted its items when
// Create returns: its item bar has no part left to paint.
TEST(PopupMenuWindowReading, AMenuOpenedWhileCustomizingHasPaintedItsItems) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow owner;
    Customizing customizing(owner.Wnd());
    ShownMenu m(owner.Wnd(), Items({{1, L"One"}, {2, L"Two"}}));
    ASSERT_TRUE(m.Bar()->IsWindowVisible());
    CRect rectUpdate;
    EXPECT_FALSE(::GetUpdateRect(m.Bar()->GetSafeHwnd(), &rectUpdate, FALSE))
        << rectUpdate.left << "," << rectUpdate.top << " " << rectUpdate.Width() << "x" << rectUpdate.Height();
}

// The ribbon's mini toolbar is the one popup menu that answers as a mini
// toolbar.
TEST(PopupMenuWindowReading, OnlyTheMiniToolbarAnswersAsAMiniToolbar) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPPopupMenu* plain = new CQelPPopupMenu;
    EXPECT_FALSE(plain->IsMiniToolbar());
    delete plain;
    CQelPRibbonFloaty* floaty = new CQelPRibbonFloaty;
    CQelPPopupMenu* asMenu = floaty;
    EXPECT_TRUE(asMenu->IsMiniToolbar());
    delete floaty;
}

// The item bar shows the background the look fills it with: the image
// column of the XP and 2003 looks runs on beside a separator, and the list
// of a drop-down list that asks for the window background keeps it.
TEST(PopupMenuWindowReading, TheItemBarShowsTheBackgroundTheLookFillsItWith) {
    const struct {
        const char* what;
        CRuntimeClass* look;
        BOOL windowBackground;
        bool gutter;  // the point lies in the look's image column
    } cases[] = {
        {"XP look, image column", RUNTIME_CLASS(CQelPVisualManagerXP), FALSE, true},
        {"2003 look, image column", RUNTIME_CLASS(CQelPVisualManager2003), FALSE, true},
        {"base look, window background", RUNTIME_CLASS(CQelPVisualManager), TRUE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ToolbarTestState state;
        RecordingLookScope look(c.look);
        TestWindow owner;
        ShownMenu m(owner.Wnd(), Items({{1, L"One"}, {0, L"-"}, {2, L"Two"}}));
        CQelPPopupMenuBar* bar = m.Bar();
        bar->m_bWindowBackground = c.windowBackground;
        ASSERT_TRUE(bar->GetButton(1)->IsSeparator());
        CRect client;
        bar->GetClientRect(&client);
        const CRect separator = bar->GetButton(1)->Rect();
        // Beside the separator's line: left of it in the image column, or
        // right of its end.
        const CPoint pt =
            c.gutter ? CPoint(client.left + 2, separator.top + 1) : CPoint(client.right - 2, separator.top + 1);
        ASSERT_TRUE(client.PtInRect(pt));
        ASSERT_TRUE(pt.x < separator.left || pt.x >= separator.right);

        DibCanvas expected(client.Width(), client.Height(), RGB(255, 0, 255));
        look.Look()->OnFillBarBackground(&expected.cdc(), bar, client, client, FALSE);
        if (c.gutter) {
            ASSERT_NE(expected.Pixel(client.right - 2, pt.y), expected.Pixel(pt.x, pt.y)) << "the look draws a column";
        } else {
            ASSERT_EQ(g_QelGlobalData.clrWindow, expected.Pixel(pt.x, pt.y));
        }
        DibCanvas painted(client.Width(), client.Height(), RGB(255, 0, 255));
        bar->SendMessage(WM_PRINTCLIENT, (WPARAM)painted.dc(), PRF_CLIENT);
        EXPECT_EQ(expected.Pixel(pt.x, pt.y), painted.Pixel(pt.x, pt.y));
    }
}

// A derived popup answers whether it is at rest and tears itself off its own
// way: both are the menu's overridable operations.
class OwnWayMenu : public CQelPPopupMenu {
public:
    bool tornOff = false;
    BOOL IsAtRest() const override { return FALSE; }
    void StartTearOff(CPoint) override { tornOff = true; }
};

TEST(PopupMenuWindowReading, ADerivedPopupAnswersAtRestAndTearsOffItsOwnWay) {
    ToolbarTestState state;
    RecordingLookScope look;
    OwnWayMenu derived;
    CQelPPopupMenu* asMenu = &derived;
    EXPECT_FALSE(asMenu->IsAtRest());
    asMenu->StartTearOff(CPoint(2, 2));
    EXPECT_TRUE(derived.tornOff);
}

// On a remote display, and for a fade on a screen of 8 bits per pixel or
// fewer, menus open without animation while the chosen type stays as it
// was. The type is the toolbars' stored "MenuAnimation" option: setting it to
// none for one session would write "none" over the user's choice the next
// time the settings are saved.
TEST(PopupMenuWindowReading, AnimationForcedOffForTheScreenKeepsTheChosenType) {
    ToolbarTestState state;
    RecordingLookScope look;
    const int savedType = CQelPPopupMenu::m_nAnimationType;
    const BOOL savedRemote = g_QelGlobalData.bIsRemoteSession;
    const int savedBpp = g_QelGlobalData.nBitsPerPixel;
    const struct {
        const char* what;
        BOOL remote;
        int bpp;
    } cases[] = {
        {"remote display", TRUE, 32},
        {"8-bit screen", FALSE, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CQelPPopupMenu::m_nAnimationType = 3;
        g_QelGlobalData.bIsRemoteSession = c.remote;
        g_QelGlobalData.nBitsPerPixel = c.bpp;
        CQelPPopupMenu menu;
        EXPECT_EQ(0, menu.GetMenuAnimationType());
        EXPECT_EQ(3, CQelPPopupMenu::m_nAnimationType);
    }
    CQelPPopupMenu::m_nAnimationType = savedType;
    g_QelGlobalData.bIsRemoteSession = savedRemote;
    g_QelGlobalData.nBitsPerPixel = savedBpp;
}

}  // namespace popup_menu_window_reading
