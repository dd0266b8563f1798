// The tasks pane's mouse and keyboard: hot items with the capture and the
// status text, clicks on links and captions, the move from a hot link onto
// a caption, the keyboard focus walked with Tab, Shift+Tab and the arrows
// and scrolled into view, and Enter on the focused item.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "HeldKeys.h"
#include "MessagePump.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

namespace {

const UINT kTasksSetMessageString = 0x0362;  // WM_SETMESSAGESTRING
const WPARAM kTasksIdleMessage = 0xE001;     // AFX_IDS_IDLEMESSAGE

void TasksMouse(CWnd& pane, UINT msg, CPoint point) { pane.SendMessage(msg, 0, MAKELPARAM(point.x, point.y)); }

// Ctrl held in the physical key state (what GetAsyncKeyState reads) for a scope.
class TasksInjectedCtrl {
public:
    TasksInjectedCtrl() { Send(0); }
    ~TasksInjectedCtrl() { Send(KEYEVENTF_KEYUP); }
    TasksInjectedCtrl(const TasksInjectedCtrl&) = delete;
    TasksInjectedCtrl& operator=(const TasksInjectedCtrl&) = delete;

private:
    static void Send(DWORD dwFlags) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_CONTROL;
        input.ki.dwFlags = dwFlags;
        ::SendInput(1, &input, sizeof(input));
        FlushEvents();
    }
};

// A pane with a named group of two links, an unnamed group of a label and
// a link, and a collapsed named group of one link.
struct TasksFocusPane : TasksPaneFixture {
    int named = -1, unnamed = -1, collapsed = -1;
    bool Build() {
        if (!Create()) return false;
        named = AddLinks(L"Named", 2, 100);
        unnamed = pane.AddGroup(L"");
        pane.AddLabel(unnamed, L"Label");
        pane.AddSeparator(unnamed);
        pane.AddTask(unnamed, L"Link", -1, 200);
        collapsed = AddLinks(L"Collapsed", 1, 300);
        pane.CollapseGroup(collapsed, TRUE, FALSE);
        pane.RecalcAll(TRUE);
        return true;
    }
};

}  // namespace

TEST(TasksPaneInput, HoverTakesTheCaptureAndShowsTheCommandPromptAndEmptySpaceTheIdleText) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.SetOwner(f.OwnerWnd());
    const int g = f.AddLinks(L"Group", 2, 0x8100);
    f.pane.EnableTask(g, 1, FALSE);
    f.pane.RecalcAll(TRUE);
    MessageRecorder owner(f.Owner());

    TasksMouse(f.pane, WM_MOUSEMOVE, f.pane.GetTask(g, 0)->m_rect.CenterPoint());
    EXPECT_EQ(f.pane.GetTask(g, 0), f.pane.GetHotTask());
    EXPECT_EQ(f.pane.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(std::vector<WPARAM>({0x8100}), owner.WParamsOf(kTasksSetMessageString));

    // A disabled link only shows the idle text.
    owner.Clear();
    TasksMouse(f.pane, WM_MOUSEMOVE, f.pane.GetTask(g, 1)->m_rect.CenterPoint());
    EXPECT_EQ(std::vector<WPARAM>({kTasksIdleMessage}), owner.WParamsOf(kTasksSetMessageString));

    owner.Clear();
    TasksMouse(f.pane, WM_MOUSEMOVE, CPoint(2, f.pane.GetTasksArea().bottom - 2));
    EXPECT_EQ(nullptr, f.pane.GetHotTask());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(std::vector<WPARAM>({kTasksIdleMessage}), owner.WParamsOf(kTasksSetMessageString));
}

TEST(TasksPaneInput, PressAndReleaseOnACaptionCollapseItsGroupAndAReleaseOffTheLinkClicksNothing) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.SetOwner(f.OwnerWnd());
    f.pane.EnableAnimation(FALSE);
    const int g = f.AddLinks(L"Group", 2, 0x8100);
    f.pane.RecalcAll(TRUE);
    MessageRecorder owner(f.Owner());

    // Down on the first link, up on the second: no click.
    const CPoint first = f.pane.GetTask(g, 0)->m_rect.CenterPoint();
    const CPoint second = f.pane.GetTask(g, 1)->m_rect.CenterPoint();
    TasksMouse(f.pane, WM_MOUSEMOVE, first);
    TasksMouse(f.pane, WM_LBUTTONDOWN, first);
    TasksMouse(f.pane, WM_MOUSEMOVE, second);
    TasksMouse(f.pane, WM_LBUTTONUP, second);
    FlushEvents();
    EXPECT_EQ(0, owner.Count(WM_COMMAND));
    // Down and up on the same link: its command.
    TasksMouse(f.pane, WM_MOUSEMOVE, second);
    TasksMouse(f.pane, WM_LBUTTONDOWN, second);
    TasksMouse(f.pane, WM_LBUTTONUP, second);
    FlushEvents();
    EXPECT_EQ(std::vector<WPARAM>({0x8101}), owner.WParamsOf(WM_COMMAND));

    const CPoint caption = f.pane.GetGroup(g)->m_rect.CenterPoint();
    TasksMouse(f.pane, WM_MOUSEMOVE, caption);
    TasksMouse(f.pane, WM_LBUTTONDOWN, caption);
    TasksMouse(f.pane, WM_LBUTTONUP, caption);
    EXPECT_TRUE(f.pane.GetGroup(g)->m_bIsCollapsed);
    // The caption under the cursor is hot again.
    EXPECT_EQ(f.pane.GetGroup(g), f.pane.GetHotGroupCaption());
}

TEST(TasksPaneInput, MovingStraightFromAHotLinkOntoACaptionLeavesTheLinkHot) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.EnableAnimation(FALSE);
    const int g0 = f.AddLinks(L"First", 1);
    const int g1 = f.AddLinks(L"Second", 1);
    f.pane.RecalcAll(TRUE);
    const CPoint link = f.pane.GetTask(g0, 0)->m_rect.CenterPoint();
    const CPoint caption = f.pane.GetGroup(g1)->m_rect.CenterPoint();
    const CPoint empty(2, f.pane.GetTasksArea().bottom - 2);

    // The pane holds the capture for the hot link, so the caption stays cold.
    TasksMouse(f.pane, WM_MOUSEMOVE, link);
    ASSERT_EQ(f.pane.GetTask(g0, 0), f.pane.GetHotTask());
    EXPECT_EQ(f.pane.GetSafeHwnd(), ::GetCapture());
    TasksMouse(f.pane, WM_MOUSEMOVE, caption);
    EXPECT_EQ(nullptr, f.pane.GetHotGroupCaption());
    EXPECT_EQ(f.pane.GetTask(g0, 0), f.pane.GetHotTask());

    // Through empty space the caption becomes hot and its click collapses.
    TasksMouse(f.pane, WM_MOUSEMOVE, empty);
    EXPECT_EQ(nullptr, f.pane.GetHotTask());
    EXPECT_EQ(nullptr, ::GetCapture());
    TasksMouse(f.pane, WM_MOUSEMOVE, caption);
    EXPECT_EQ(f.pane.GetGroup(g1), f.pane.GetHotGroupCaption());
    EXPECT_EQ(f.pane.GetSafeHwnd(), ::GetCapture());
    TasksMouse(f.pane, WM_LBUTTONDOWN, caption);
    TasksMouse(f.pane, WM_LBUTTONUP, caption);
    EXPECT_TRUE(f.pane.GetGroup(g1)->m_bIsCollapsed);
    // Straight from the hot caption onto the link: the caption stays hot.
    TasksMouse(f.pane, WM_MOUSEMOVE, f.pane.GetGroup(g1)->m_rect.CenterPoint());
    ASSERT_EQ(f.pane.GetGroup(g1), f.pane.GetHotGroupCaption());
    TasksMouse(f.pane, WM_MOUSEMOVE, link);
    EXPECT_EQ(nullptr, f.pane.GetHotTask());
    EXPECT_EQ(f.pane.GetGroup(g1), f.pane.GetHotGroupCaption());
    TasksMouse(f.pane, WM_MOUSEMOVE, empty);
    TasksMouse(f.pane, WM_MOUSEMOVE, link);
    EXPECT_EQ(f.pane.GetTask(g0, 0), f.pane.GetHotTask());
    EXPECT_EQ(nullptr, f.pane.GetHotGroupCaption());
    TasksMouse(f.pane, WM_MOUSEMOVE, empty);

    // Another window's capture: the pane leaves the move alone.
    TestWindow other(0, true);
    ::SetCapture(other.Hwnd());
    TasksMouse(f.pane, WM_MOUSEMOVE, caption);
    EXPECT_EQ(nullptr, f.pane.GetHotGroupCaption());
    TasksMouse(f.pane, WM_MOUSEMOVE, link);
    EXPECT_EQ(nullptr, f.pane.GetHotTask());
    ::ReleaseCapture();
}

TEST(TasksPaneInput, TabCrossesUnnamedGroupsIntoTheirTasksAndStopsOnCaptions) {
    TasksFocusPane f;
    ASSERT_TRUE(f.Build());
    // Each Tab: the focused task (group, task) or caption (group, -1).
    const struct {
        int group, task;
    } walk[] = {{f.named, -1},  {f.named, 0},      {f.named, 1},     {f.unnamed, 0},
                {f.unnamed, 2}, {f.collapsed, -1}, {f.collapsed, -1}};  // labels take the focus, separators never
    for (const auto& w : walk) {
        EXPECT_TRUE(f.pane.ProcessKeyboard(VK_TAB));
        if (w.task < 0) {
            EXPECT_EQ(f.pane.GetGroup(w.group), f.pane.GetFocusedGroup()) << w.group;
            EXPECT_EQ(nullptr, f.pane.GetFocusedTask()) << w.group;
        } else {
            EXPECT_EQ(f.pane.GetTask(w.group, w.task), f.pane.GetFocusedTask()) << w.group << "/" << w.task;
        }
    }
    // Back up: the unnamed group's link and label, then the named group's last link.
    for (int task : {2, 0}) {
        EXPECT_TRUE(f.pane.ProcessKeyboard(VK_UP));
        EXPECT_EQ(f.pane.GetTask(f.unnamed, task), f.pane.GetFocusedTask()) << task;
    }
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_UP));
    EXPECT_EQ(f.pane.GetTask(f.named, 1), f.pane.GetFocusedTask());
    // Enter clicks the focused link.
    MessageRecorder owner(f.Owner());
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_RETURN));
    FlushEvents();
    EXPECT_EQ(std::vector<WPARAM>({101}), owner.WParamsOf(WM_COMMAND));
}

TEST(TasksPaneInput, ShiftTabFromTheFirstCaptionFocusesTheHeaderWindow) {
    TasksFocusPane f;
    CWnd header;
    ASSERT_TRUE(f.Create());
    ASSERT_TRUE(header.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 24), &f.pane, 950));
    f.pane.SetHeaderWindow(header.GetSafeHwnd());
    f.AddLinks(L"First", 1);
    f.pane.RecalcAll(TRUE);
    EXPECT_EQ(24, f.pane.GetHeaderHeight());
    EXPECT_EQ(24, f.pane.GetTasksArea().top);
    f.pane.SetFocus();
    f.pane.ProcessKeyboard(VK_TAB);
    ASSERT_EQ(f.pane.GetGroup(0), f.pane.GetFocusedGroup());
    {
        HeldKeys shift({VK_SHIFT});
        EXPECT_TRUE(f.pane.ProcessKeyboard(VK_TAB));
    }
    EXPECT_EQ(nullptr, f.pane.GetFocusedGroup());
    EXPECT_EQ(header.GetSafeHwnd(), ::GetFocus());
}

TEST(TasksPaneInput, LeftCollapsesAnExpandedGroupAtOnceAndNothingWithCtrl) {
    TasksFocusPane f;
    ASSERT_TRUE(f.Build());
    f.pane.ProcessKeyboard(VK_TAB);
    CQelPTasksPaneGroup* pGroup = f.pane.GetGroup(f.named);
    ASSERT_EQ(pGroup, f.pane.GetFocusedGroup());
    {
        TasksInjectedCtrl ctrl;
        EXPECT_FALSE(f.pane.ProcessKeyboard(VK_LEFT));
        EXPECT_FALSE(f.pane.ProcessKeyboard(VK_TAB));
    }
    EXPECT_FALSE(pGroup->m_bIsCollapsed);
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_LEFT));
    EXPECT_TRUE(pGroup->m_bIsCollapsed);
    EXPECT_FALSE(f.pane.IsRunning());
    EXPECT_FALSE(f.pane.ProcessKeyboard(VK_LEFT));
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_RIGHT));
    EXPECT_FALSE(pGroup->m_bIsCollapsed);
}

// The keys toggle the focused group whether or not captions collapse their
// groups under the mouse.
TEST(TasksPaneInput, LeftAndRightToggleTheFocusedGroupAlsoWhenCaptionsDoNotCollapse) {
    TasksFocusPane f;
    ASSERT_TRUE(f.Build());
    f.pane.EnableGroupCollapse(FALSE);
    f.pane.ProcessKeyboard(VK_TAB);
    CQelPTasksPaneGroup* pGroup = f.pane.GetGroup(f.named);
    ASSERT_EQ(pGroup, f.pane.GetFocusedGroup());
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_SUBTRACT));
    EXPECT_TRUE(pGroup->m_bIsCollapsed);
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_ADD));
    EXPECT_FALSE(pGroup->m_bIsCollapsed);
}

TEST(TasksPaneInput, APressOnEmptySpaceFocusesTheFirstItem) {
    TasksFocusPane f;
    ASSERT_TRUE(f.Build());
    f.pane.SetFocusedItem(f.pane.GetTask(f.unnamed, 2), NULL);
    TasksMouse(f.pane, WM_LBUTTONDOWN, CPoint(2, f.pane.GetTasksArea().bottom - 2));
    TasksMouse(f.pane, WM_LBUTTONUP, CPoint(2, f.pane.GetTasksArea().bottom - 2));
    EXPECT_EQ(f.pane.GetGroup(f.named), f.pane.GetFocusedGroup());
}

// A focused task below the tasks area scrolls the pane down by the rows its
// bottom overhangs (rounded up); one above it scrolls up by the rows its top
// overhangs; either way it then lies inside the tasks area. (The pane
// scrolls with its scroll bar here: scroll buttons would take rows of the
// tasks area as they appear.)
TEST(TasksPaneInput, TheFocusedTaskIsScrolledIntoViewByWholeRows) {
    TasksPaneFixture f;
    f.pane.EnableScrollButtons(FALSE);
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 260, 220)));
    const int g = f.AddLinks(L"Group", 20);
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0);
    const int rh = f.pane.GetRowHeight();
    ASSERT_GT(rh, 0);
    const CRect area = f.pane.GetTasksArea();
    auto inside = [&](const CRect& rect) { return rect.top >= area.top && rect.bottom <= area.bottom; };

    // The first link that ends below the area.
    int iBelow = -1;
    for (int i = 0; i < 20 && iBelow < 0; i++)
        if (f.pane.GetTask(g, i)->m_rect.bottom > area.bottom) iBelow = i;
    ASSERT_GT(iBelow, 0);
    const CRect before = f.pane.GetTask(g, iBelow)->m_rect;
    ASSERT_GT(before.top, area.top);
    f.pane.SetFocusedItem(f.pane.GetTask(g, iBelow), NULL);
    EXPECT_EQ((before.bottom - area.bottom + rh - 1) / rh, f.pane.m_nScrollOffset);
    EXPECT_TRUE(inside(f.pane.GetTask(g, iBelow)->m_rect));

    // At the end of the list, the first link lies above the area.
    f.pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0));
    const int nOffset = f.pane.m_nScrollOffset;
    ASSERT_EQ(area, f.pane.GetTasksArea());
    const CRect above = f.pane.GetTask(g, 1)->m_rect;
    ASSERT_LT(above.top, area.top);
    f.pane.SetFocusedItem(f.pane.GetTask(g, 1), NULL);
    EXPECT_EQ(std::max(0, nOffset - (int)((area.top - above.top + rh - 1) / rh)), f.pane.m_nScrollOffset);
    EXPECT_TRUE(inside(f.pane.GetTask(g, 1)->m_rect));
}

// Enter clicks the focused link (its command reaches the owner) and toggles
// a focused caption; Ctrl+Tab is left to others.
TEST(TasksPaneInput, EnterRunsTheFocusedItemAndCtrlTabIsNotThePanes) {
    TasksFocusPane f;
    ASSERT_TRUE(f.Build());
    MessageRecorder owner(f.Owner());
    f.pane.SetFocusedItem(f.pane.GetTask(f.named, 1), NULL);
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_RETURN));
    FlushEvents();
    EXPECT_EQ(std::vector<WPARAM>{101}, owner.WParamsOf(WM_COMMAND));

    f.pane.SetFocusedItem(NULL, f.pane.GetGroup(f.named));
    EXPECT_TRUE(f.pane.ProcessKeyboard(VK_RETURN));
    EXPECT_TRUE(f.pane.GetGroup(f.named)->m_bIsCollapsed);

    CQelPTasksPaneGroup* pFocused = f.pane.GetFocusedGroup();
    {
        TasksInjectedCtrl ctrl;
        EXPECT_FALSE(f.pane.ProcessKeyboard(VK_TAB));
    }
    EXPECT_EQ(pFocused, f.pane.GetFocusedGroup());
}
