// The tasks pane's cursor and what it passes on: the hand over what a click
// would act on, double clicks swallowed in the pane but not in task windows,
// keys pressed in a task window left to it except Tab, OK and Cancel
// forwarded to the pane's child that holds the focus, Cancel then focusing
// the top-level frame, the cancel mode ending hot and pressed items, the
// indexes a click reports, and a focused window task taking the keyboard
// focus and scrolled into view by its whole height.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPToolBoxEx.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TasksPaneFixture.h"
#include "TestWindow.h"

using namespace taskstest;

namespace {

void ForwardMouse(CWnd& pane, UINT msg, CPoint point) { pane.SendMessage(msg, 0, MAKELPARAM(point.x, point.y)); }

// A client point of the pane as a screen point.
CPoint ForwardScreen(CWnd& pane, CPoint point) {
    pane.ClientToScreen(&point);
    return point;
}

// A message of the pane's thread as the pump would give it to PreTranslateMessage.
MSG ForwardMsg(HWND hwnd, UINT message, WPARAM wParam, CPoint ptScreen) {
    MSG msg = {};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.pt = ptScreen;
    return msg;
}

// Takes a message as the thread's loop takes it: dispatched unless the pane
// answers that it was translated. Answers how many times its window got it.
int ForwardDeliver(CWnd& pane, MSG msg) {
    MessageRecorder seen(msg.hwnd);
    if (!pane.PreTranslateMessage(&msg)) ::DispatchMessageW(&msg);
    return seen.Count(msg.message);
}

// A pane with a named group of an enabled and a disabled link, then a group
// holding an edit box as a task window.
struct ForwardingPane : TasksPaneFixture {
    int links = -1, windows = -1;
    CWnd edit;
    bool Build() {
        if (!Create()) return false;
        pane.SetOwner(OwnerWnd());
        pane.EnableAnimation(FALSE);
        links = AddLinks(L"Links", 2, 0x8100);
        pane.EnableTask(links, 1, FALSE);
        if (!edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 22), &pane, 960))
            return false;
        windows = pane.AddGroup(L"Windows");
        pane.AddWindow(windows, edit.GetSafeHwnd(), 22);
        pane.RecalcAll(TRUE);
        return true;
    }
    CPoint Link(int i) { return pane.GetTask(links, i)->m_rect.CenterPoint(); }
    CPoint Caption() { return pane.GetGroup(links)->m_rect.CenterPoint(); }
    CPoint Empty() { return CPoint(2, pane.GetTasksArea().bottom - 2); }
};

}  // namespace

// The hand shows over an enabled link, over a caption while groups can
// collapse, and anywhere while an enabled link is pressed; elsewhere the
// pane leaves the cursor to the default handling.
TEST(TasksPaneCursor, TheHandShowsOverWhatAClickWouldActOn) {
    ForwardingPane f;
    ASSERT_TRUE(f.Build());
    const HCURSOR hHand = g_QelGlobalData.GetHandCursor();
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    ASSERT_NE(hHand, hArrow);
    const struct {
        const char* name;
        std::function<CPoint()> point;
        bool collapse;
        bool pressEnabledLink;
        bool hand;
    } cases[] = {
        {"enabled link", [&] { return f.Link(0); }, true, false, true},
        {"disabled link", [&] { return f.Link(1); }, true, false, false},
        {"empty space", [&] { return f.Empty(); }, true, false, false},
        {"caption", [&] { return f.Caption(); }, true, false, true},
        {"caption, groups fixed", [&] { return f.Caption(); }, false, false, false},
        {"empty space, enabled link pressed", [&] { return f.Empty(); }, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.pane.EnableGroupCollapse(c.collapse);
        if (c.pressEnabledLink) ForwardMouse(f.pane, WM_LBUTTONDOWN, f.Link(0));
        const CPoint pt = ForwardScreen(f.pane, c.point());
        ASSERT_TRUE(::SetCursorPos(pt.x, pt.y));
        ::SetCursor(hArrow);
        const LRESULT lResult =
            f.pane.SendMessage(WM_SETCURSOR, (WPARAM)f.pane.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(c.hand, ::GetCursor() == hHand);
        if (c.hand) {
            EXPECT_EQ(TRUE, lResult);
        }
        f.pane.SendMessage(WM_CANCELMODE);
    }
}

// A double click in the pane (not on a task window) is swallowed, so that
// the pane does not float; a double click in a task window or outside the
// client area reaches its window. In a toolbox the one-pixel border is left out.
TEST(TasksPaneCursor, DoubleClicksAreSwallowedInThePaneButNotInTaskWindows) {
    ForwardingPane f;
    ASSERT_TRUE(f.Build());
    const HWND hwndPane = f.pane.GetSafeHwnd();
    CRect rectClient;
    f.pane.GetClientRect(rectClient);
    // Double-clicks a client point of `pane` on window `hwnd`.
    auto doubleClick = [](CWnd& pane, HWND hwnd, CPoint point) {
        return ForwardDeliver(pane, ForwardMsg(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, ForwardScreen(pane, point)));
    };
    EXPECT_EQ(0, doubleClick(f.pane, hwndPane, f.Empty()));
    EXPECT_EQ(0, doubleClick(f.pane, hwndPane, f.Link(0)));
    EXPECT_EQ(1, doubleClick(f.pane, f.edit.GetSafeHwnd(), f.pane.GetTask(f.windows, 0)->m_rect.CenterPoint()))
        << "in a task window";
    EXPECT_EQ(1, doubleClick(f.pane, hwndPane, CPoint(rectClient.right + 5, rectClient.top + 5)))
        << "outside the client area";

    CQelPToolBoxEx toolbox;
    ASSERT_TRUE(toolbox.Create(L"Toolbox", f.OwnerWnd(), CRect(0, 0, 200, 300), FALSE, 0x322,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CRect rectBox;
    toolbox.GetClientRect(rectBox);
    const HWND hwndBox = toolbox.GetSafeHwnd();
    EXPECT_EQ(1, doubleClick(toolbox, hwndBox, CPoint(0, 40))) << "the border";
    EXPECT_EQ(0, doubleClick(toolbox, hwndBox, CPoint(1, 40))) << "one pixel in";
    toolbox.DestroyWindow();
}

// Keys pressed in a task window are the window's own, except Tab, which
// moves the pane's focus; the same keys in the pane move it too.
TEST(TasksPaneCursor, KeysInATaskWindowAreLeftToItExceptTab) {
    ForwardingPane f;
    ASSERT_TRUE(f.Build());
    f.pane.SetFocusedItem(f.pane.GetTask(f.links, 0), NULL);
    ASSERT_EQ(f.pane.GetTask(f.links, 0), f.pane.GetFocusedTask());
    const CPoint pt = ForwardScreen(f.pane, f.Empty());

    EXPECT_EQ(1, ForwardDeliver(f.pane, ForwardMsg(f.edit.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, pt)))
        << "the edit gets Down";
    EXPECT_EQ(f.pane.GetTask(f.links, 0), f.pane.GetFocusedTask()) << "the edit keeps its Down key";

    MSG tab = ForwardMsg(f.edit.GetSafeHwnd(), WM_KEYDOWN, VK_TAB, pt);
    EXPECT_TRUE(f.pane.PreTranslateMessage(&tab));
    // The disabled link is passed over: the next item is the second caption.
    EXPECT_EQ(f.pane.GetGroup(f.windows), f.pane.GetFocusedGroup());

    MSG up = ForwardMsg(f.pane.GetSafeHwnd(), WM_KEYDOWN, VK_UP, pt);
    EXPECT_TRUE(f.pane.PreTranslateMessage(&up));
    EXPECT_EQ(f.pane.GetTask(f.links, 0), f.pane.GetFocusedTask());
}

// OK and Cancel sent to the pane go on, with their wParam and lParam, to
// the pane's child that contains the focus (not to the focused window
// itself when it lies deeper); Cancel then gives the focus to the
// top-level frame.
TEST(TasksPaneCursor, OkAndCancelGoToTheChildHoldingTheFocusAndCancelThenFocusesTheFrame) {
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 520, 520)));
    frame->SetForegroundWindow();
    TestTasksPane pane;
    ASSERT_TRUE(pane.Create(L"Tasks", frame, CRect(0, 0, 260, 400), FALSE, 0x323, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CWnd holder;
    ASSERT_TRUE(
        holder.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 30), &pane, 961));
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 22), &holder, 962));
    const int g = pane.AddGroup(L"Windows");
    pane.AddWindow(g, holder.GetSafeHwnd(), 30);
    pane.RecalcAll(TRUE);

    for (const WPARAM id : {(WPARAM)IDOK, (WPARAM)IDCANCEL}) {
        SCOPED_TRACE(id);
        edit.SetFocus();
        ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
        MessageRecorder toHolder(holder.GetSafeHwnd());
        MessageRecorder toEdit(edit.GetSafeHwnd());
        pane.SendMessage(WM_COMMAND, id, (LPARAM)edit.GetSafeHwnd());
        // The forwarded command, once (the edit's own notices, such as its
        // loss of the focus, come with its id).
        int nForwarded = 0;
        for (const auto& e : toHolder.entries())
            if (e.msg == WM_COMMAND && e.wParam == id) {
                nForwarded++;
                EXPECT_EQ((LPARAM)edit.GetSafeHwnd(), e.lParam);
            }
        EXPECT_EQ(1, nForwarded);
        EXPECT_EQ(0, toEdit.Count(WM_COMMAND));
        EXPECT_EQ(id == IDOK ? edit.GetSafeHwnd() : frame->GetSafeHwnd(), ::GetFocus());
    }
    // With the focus outside the pane nothing is forwarded.
    MessageRecorder toHolder(holder.GetSafeHwnd());
    frame->SetFocus();
    pane.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(std::vector<WPARAM>{}, toHolder.WParamsOf(WM_COMMAND));

    pane.DestroyWindow();
    frame->DestroyWindow();
}

// Cancel answers FALSE when the pane has no top-level frame, and TRUE in a
// toolbox, which forwards nothing.
TEST(TasksPaneCursor, CancelWithoutAFrameFailsAndAToolboxForwardsNothing) {
    ForwardingPane f;
    ASSERT_TRUE(f.Build());
    EXPECT_FALSE(f.pane.OnCancel());

    CQelPToolBoxEx toolbox;
    ASSERT_TRUE(toolbox.Create(L"Toolbox", f.OwnerWnd(), CRect(0, 0, 200, 300), FALSE, 0x324,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CWnd holder;
    ASSERT_TRUE(
        holder.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 30), &toolbox, 963));
    holder.SetFocus();
    ASSERT_EQ(holder.GetSafeHwnd(), ::GetFocus());
    MessageRecorder toHolder(holder.GetSafeHwnd());
    toolbox.SendMessage(WM_COMMAND, IDOK, 0);
    toolbox.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(0, toHolder.Count(WM_COMMAND));
    EXPECT_TRUE(toolbox.OnCancel());
    EXPECT_EQ(holder.GetSafeHwnd(), ::GetFocus());
    holder.DestroyWindow();
    toolbox.DestroyWindow();
}

// The cancel mode ends a hot and pressed link or caption: neither stays,
// the capture is released, and a release of the button back over the item
// afterwards clicks nothing.
TEST(TasksPaneCursor, TheCancelModeEndsHotAndPressedItems) {
    ForwardingPane f;
    ASSERT_TRUE(f.Build());
    MessageRecorder owner(f.Owner());
    for (const bool bCaption : {false, true}) {
        SCOPED_TRACE(bCaption ? "caption" : "link");
        const CPoint pt = bCaption ? f.Caption() : f.Link(0);
        ForwardMouse(f.pane, WM_MOUSEMOVE, pt);
        ForwardMouse(f.pane, WM_LBUTTONDOWN, pt);
        ASSERT_EQ(f.pane.GetSafeHwnd(), ::GetCapture());
        f.pane.SendMessage(WM_CANCELMODE);
        EXPECT_EQ(nullptr, f.pane.GetHotTask());
        EXPECT_EQ(nullptr, f.pane.GetHotGroupCaption());
        EXPECT_EQ(NULL, ::GetCapture());
        ForwardMouse(f.pane, WM_MOUSEMOVE, pt);
        ForwardMouse(f.pane, WM_LBUTTONUP, pt);
        FlushEvents();
        EXPECT_EQ(0, owner.Count(WM_COMMAND));
        EXPECT_FALSE(f.pane.GetGroup(f.links)->m_bIsCollapsed);
    }
}

namespace {

// A pane that records the indexes its clicks report.
class IndexRecordingPane : public TestTasksPane {
public:
    struct Click {
        int group, task;
        UINT command;
        DWORD_PTR data;
    };
    std::vector<Click> clicks;
    void OnClickTask(int nGroup, int nTask, UINT uiCommandID, DWORD_PTR dwUserData) override {
        clicks.push_back({nGroup, nTask, uiCommandID, dwUserData});
    }
};

}  // namespace

// A click reports the group's place among the groups of every page and the
// task's place among all tasks of its group (labels and separators count).
TEST(TasksPaneCursor, AClickReportsTheGroupOverAllPagesAndTheTaskInItsGroup) {
    TestWindow host(0, true);
    IndexRecordingPane pane;
    ASSERT_TRUE(
        pane.Create(L"Tasks", host.Wnd(), CRect(0, 0, 260, 400), FALSE, 0x325, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    pane.AddGroup(0, L"First");
    pane.AddGroup(0, L"Second");
    const int nPage = pane.AddPage(L"Other");
    const int g = pane.AddGroup(nPage, L"Third");
    pane.AddLabel(g, L"Label");
    pane.AddSeparator(g);
    pane.AddLabel(g, L"Another label");
    pane.AddTask(g, L"Link", -1, 0x8105, 77);
    pane.SetActivePage(nPage);
    pane.RecalcAll(TRUE);
    ASSERT_EQ(2, g);

    // Down and up on the link.
    const CPoint pt = pane.GetTask(g, 3)->m_rect.CenterPoint();
    ForwardMouse(pane, WM_MOUSEMOVE, pt);
    ForwardMouse(pane, WM_LBUTTONDOWN, pt);
    ForwardMouse(pane, WM_LBUTTONUP, pt);
    ASSERT_EQ(1u, pane.clicks.size());
    EXPECT_EQ(2, pane.clicks[0].group);
    EXPECT_EQ(3, pane.clicks[0].task);
    EXPECT_EQ(0x8105u, pane.clicks[0].command);
    EXPECT_EQ((DWORD_PTR)77, pane.clicks[0].data);
    pane.DestroyWindow();
}

// With the keyboard focus in the pane, a window task that takes the focus
// gets it; a link leaves it with the pane.
TEST(TasksPaneCursor, AFocusedWindowTaskTakesTheKeyboardFocus) {
    ForwardingPane f;
    ASSERT_TRUE(f.Build());
    f.pane.SetFocus();
    ASSERT_EQ(f.pane.GetSafeHwnd(), ::GetFocus());
    f.pane.SetFocusedItem(f.pane.GetTask(f.windows, 0), NULL);
    EXPECT_EQ(f.edit.GetSafeHwnd(), ::GetFocus());
    f.pane.SetFocusedItem(f.pane.GetTask(f.links, 0), NULL);
    EXPECT_EQ(f.pane.GetSafeHwnd(), ::GetFocus());
}

// A window task cut off at the bottom of the tasks area is scrolled into
// view by its whole height, not by the clipped rectangle it was given.
TEST(TasksPaneCursor, AFocusedWindowTaskScrollsByItsWholeHeight) {
    TasksPaneFixture f;
    f.pane.EnableScrollButtons(FALSE);
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 260, 220)));
    const int g = f.AddLinks(L"Group", 7);
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 100, 90), &f.pane, 964));
    const int nWindowHeight = 90;
    f.pane.AddWindow(g, edit.GetSafeHwnd(), nWindowHeight);
    f.AddLinks(L"After", 4);
    f.pane.RecalcAll(TRUE);
    const int rh = f.pane.GetRowHeight();
    ASSERT_GT(rh, 0);
    const CRect area = f.pane.GetTasksArea();
    CQelPTasksPaneTask* pTask = f.pane.GetTask(g, 7);
    const CRect before = pTask->m_rect;
    // Its top shows, its full height reaches past the area.
    ASSERT_GT(before.top, area.top + 1);
    ASSERT_LT(before.top, area.bottom);
    const int top = before.top, bottom = top + nWindowHeight;
    ASSERT_GT(bottom, area.bottom);
    int n = (rh - area.bottom - 1 + bottom) / rh;
    if (top - rh * n < area.top) n = (top - top % rh + rh - 1 - area.top) / rh;
    ASSERT_GT(n, 0);
    f.pane.SetFocusedItem(pTask, NULL);
    EXPECT_EQ(n, f.pane.m_nScrollOffset);
}
