// The containers' menu hook: a right click on a tool asks the container
// with the screen point, the page and the tool (after selecting the tool
// and, in a toolbox ex, clearing the other pages' selection); a right click
// on the container's own client area asks with no page and no tool.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "MessagePump.h"
#include "ToolBoxFixture.h"

using namespace toolboxtest;

namespace {

struct MenuHookCall {
    int x, y;
    CQelPToolBoxPage* page;
    int button;
};

// Containers that record what their menu hook is asked and show no menu.
class HookedToolBox : public CQelPToolBox {
public:
    std::vector<MenuHookCall> calls;
    BOOL OnShowToolboxMenu(int x, int y, CQelPToolBoxPage* pPage, int nButton) override {
        calls.push_back({x, y, pPage, nButton});
        return TRUE;
    }
};

class HookedToolBoxEx : public CQelPToolBoxEx {
public:
    std::vector<MenuHookCall> calls;
    BOOL OnShowToolboxMenu(int x, int y, CQelPToolBoxPage* pPage, int nButton) override {
        calls.push_back({x, y, pPage, nButton});
        return TRUE;
    }
};

CPoint HookToolScreenPoint(CQelPToolBoxPage* pPage, int nTool) {
    CPoint pt = pPage->GetButton(nTool)->m_Rect.CenterPoint();
    pPage->ClientToScreen(&pt);
    return pt;
}

// A screen point inside a window's client area, near its bottom left.
CPoint HookClientScreenPoint(CWnd& wnd) {
    CRect rect;
    wnd.GetClientRect(rect);
    CPoint pt(rect.left + 3, rect.bottom - 3);
    wnd.ClientToScreen(&pt);
    return pt;
}

}  // namespace

TEST(ToolBoxMenuHook, ARightClickAsksTheToolboxWithThePageAndTheTool) {
    RecordingLookScope look;
    TestWindow host(0, true);
    EnlargeHost(host);
    HookedToolBox toolbox;
    ASSERT_TRUE(toolbox.Create(L"Toolbox", host.Wnd(), CRect(0, 0, 220, 320), FALSE, kToolBoxId,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CStringArray tools;
    NumberedLabels(3, tools);
    const int nPage = toolbox.AddToolsPage(L"One", 0, CSize(16, 16), tools, QelToolBoxModeList);
    CQelPToolBoxPage* pPage = toolbox.GetPage(nPage);
    ASSERT_NE(nullptr, pPage);
    FlushEvents();

    const CPoint pt = HookToolScreenPoint(pPage, 1);
    RightClickTool(pPage, 1);
    ASSERT_EQ(1u, toolbox.calls.size());
    EXPECT_EQ(pt, CPoint(toolbox.calls[0].x, toolbox.calls[0].y));
    EXPECT_EQ(pPage, toolbox.calls[0].page);
    EXPECT_EQ(1, toolbox.calls[0].button);
    EXPECT_EQ(1, pPage->GetSelected());

    CQelPToolBoxBar& bar = toolbox.GetToolBoxBar();
    const CPoint ptBar = HookClientScreenPoint(bar);
    bar.SendMessage(WM_CONTEXTMENU, (WPARAM)bar.GetSafeHwnd(), MAKELPARAM(ptBar.x, ptBar.y));
    ASSERT_EQ(2u, toolbox.calls.size());
    EXPECT_EQ(ptBar, CPoint(toolbox.calls[1].x, toolbox.calls[1].y));
    EXPECT_EQ(nullptr, toolbox.calls[1].page);
    EXPECT_EQ(-1, toolbox.calls[1].button);
    toolbox.DestroyWindow();
    DrainCommands(host.Hwnd());
}

TEST(ToolBoxMenuHook, ARightClickInAToolboxExClearsTheOtherPagesBeforeAsking) {
    RecordingLookScope look;
    TestWindow host(0, true);
    EnlargeHost(host);
    const int savedAnimation = CQelPAnimationManager::SetAnimationSupport(0);
    HookedToolBoxEx pane;
    ASSERT_TRUE(pane.Create(L"Toolbox", host.Wnd(), CRect(0, 0, 220, 360), FALSE, kToolBoxId,
                            WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CStringArray tools;
    NumberedLabels(3, tools);
    CQelPToolBoxPage* pFirst = pane.GetPage(pane.AddToolsPage(L"One", 0, CSize(16, 16), tools, QelToolBoxModeList));
    CQelPToolBoxPage* pSecond = pane.GetPage(pane.AddToolsPage(L"Two", 0, CSize(16, 16), tools, QelToolBoxModeList));
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    FlushEvents();
    ASSERT_TRUE(pFirst->SelectButton(2));

    const CPoint pt = HookToolScreenPoint(pSecond, 0);
    RightClickTool(pSecond, 0);
    ASSERT_EQ(1u, pane.calls.size());
    EXPECT_EQ(pt, CPoint(pane.calls[0].x, pane.calls[0].y));
    EXPECT_EQ(pSecond, pane.calls[0].page);
    EXPECT_EQ(0, pane.calls[0].button);
    EXPECT_EQ(0, pSecond->GetSelected());
    EXPECT_EQ(-1, pFirst->GetSelected());

    const CPoint ptPane = HookClientScreenPoint(pane);
    pane.SendMessage(WM_CONTEXTMENU, (WPARAM)pane.GetSafeHwnd(), MAKELPARAM(ptPane.x, ptPane.y));
    ASSERT_EQ(2u, pane.calls.size());
    EXPECT_EQ(ptPane, CPoint(pane.calls[1].x, pane.calls[1].y));
    EXPECT_EQ(nullptr, pane.calls[1].page);
    EXPECT_EQ(-1, pane.calls[1].button);
    pane.DestroyWindow();
    CQelPAnimationManager::SetAnimationSupport(savedAnimation);
    DrainCommands(host.Hwnd());
}
