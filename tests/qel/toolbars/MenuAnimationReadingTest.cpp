// The end of a popup menu's opening animation and its drawn shadow: a menu
// that unfolded or slid open above its owner captured its shadow's ground
// before it had grown there, and refreshes it when the animation ends; a
// menu below its owner, or one that faded in, keeps what it captured.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "DisplayRecordScope.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace menu_animation_reading {

clock_t g_readingNow = 0;
clock_t ReadingClock() { return g_readingNow; }

// Counts the changes of the window's size.
class SizeCountingMenu : public CQelPPopupMenu {
public:
    int nSizeChanges = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_WINDOWPOSCHANGED && !(((WINDOWPOS*)lParam)->flags & SWP_NOSIZE)) nSizeChanges++;
        return CQelPPopupMenu::WindowProc(message, wParam, lParam);
    }
};

// The menus' class-wide options and the clock, put back at the end.
struct AnimationOptions {
    int type = CQelPPopupMenu::m_nAnimationType;
    BOOL shadows = QelMenuShadows;
    BOOL remote = g_QelGlobalData.bIsRemoteSession;
    clock_t (*clock)() = CQelPPopupWindow::ClockFunction;
    DisplayRecordScope display;
    AnimationOptions() {
        g_QelGlobalData.nBitsPerPixel = 32;
        g_QelGlobalData.bIsRemoteSession = FALSE;
        QelMenuShadows = TRUE;
        CQelPPopupWindow::ClockFunction = &ReadingClock;
    }
    ~AnimationOptions() {
        CQelPPopupMenu::m_nAnimationType = type;
        QelMenuShadows = shadows;
        g_QelGlobalData.bIsRemoteSession = remote;
        CQelPPopupWindow::ClockFunction = clock;
    }
};

TEST(MenuAnimationReading, OnlyAMenuThatGrewOpenAboveItsOwnerRefreshesItsShadowAtTheEnd) {
    RecordingLookScope look;
    AnimationOptions options;
    ToolbarTestState state;
    PopupHost top(0, 0, 600, 500);
    const struct {
        int type;       // 1 unfold, 2 slide, 3 fade
        int direction;  // 1 below the owner, 2 above it
        int sizeChanges;
    } cases[] = {{2, 2, 2}, {1, 2, 2}, {2, 1, 0}, {1, 1, 0}, {3, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", direction " << c.direction);
        CQelPPopupMenu::m_nAnimationType = c.type;
        g_readingNow = 1000;
        HMENU hMenu = ::CreatePopupMenu();
        for (int i = 0; i < 6; i++) ::AppendMenuW(hMenu, MF_STRING, 100 + i, L"Item");
        SizeCountingMenu* menu = new SizeCountingMenu;
        ASSERT_TRUE(menu->Create(&top, 100, 100, hMenu, FALSE, TRUE));
        ASSERT_FALSE(menu->m_bAnimationComplete);
        ASSERT_EQ(6, menu->GetShadowDepth());
        menu->m_iDropDirection = c.direction;
        menu->nSizeChanges = 0;
        // Far later: every tick completes unfold and slide; a fade takes its
        // steps of 10 points.
        g_readingNow = 100000;
        for (int i = 0; i < 20 && !menu->m_bAnimationComplete; i++) menu->SendMessage(WM_TIMER, 1);
        EXPECT_TRUE(menu->m_bAnimationComplete);
        EXPECT_EQ(c.sizeChanges, menu->nSizeChanges);
        CRect rect;
        menu->GetWindowRect(&rect);
        EXPECT_EQ(CSize(menu->GetMenuSize().cx + 6, menu->GetMenuSize().cy + 6), rect.Size())
            << "the window keeps its size with the shadow";
        menu->DestroyWindow();
    }
}

}  // namespace menu_animation_reading
