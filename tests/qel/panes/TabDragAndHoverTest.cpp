// The tab window's moves and releases beyond a plain click: the hot tab is
// given up when another window lies over the cursor, a dragged tab keeps the
// cursor on itself after a swap, a drag off the strip asks to detach the
// active tab, and the report of a moved tab reaches the frame of a tab group.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "MessagePump.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A tab window that records the hot tabs it gives up and the detach requests
// it receives, answering those with `detachAnswer`.
class DragSpyTabWnd : public CQelPTabWnd {
public:
    struct DetachCall {
        int method;
        int tab;
        BOOL hide;
    };
    std::vector<int> dehighlighted;
    std::vector<DetachCall> detachCalls;
    BOOL detachAnswer = FALSE;

    void OnHighlightTab(int iPrevHighlighted) override { dehighlighted.push_back(iPrevHighlighted); }
    BOOL DetachTab(int nMethod, int nTabNum, BOOL bHide) override {
        detachCalls.push_back(DetachCall{nMethod, nTabNum, bHide});
        return detachAnswer;
    }
};

using DragSpyFixture = BasicTabFixture<CWnd, DragSpyTabWnd>;

// A plain top-level window laid over a rectangle of the screen.
class CoveringWindow {
public:
    explicit CoveringWindow(const CRect& rectScreen) {
        hwnd_ = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"cover",
                                  WS_POPUP | WS_VISIBLE, rectScreen.left, rectScreen.top, rectScreen.Width(),
                                  rectScreen.Height(), NULL, NULL, AfxGetInstanceHandle(), NULL);
    }
    ~CoveringWindow() {
        if (hwnd_ != NULL) ::DestroyWindow(hwnd_);
    }
    HWND Hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = NULL;
};

// A frame window that owns itself (a frame deletes its object when its
// window goes).
class FrameHolder {
public:
    FrameHolder() {
        frame_ = new CFrameWnd;
        if (!frame_->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 660, 460))) frame_ = NULL;
    }
    ~FrameHolder() {
        if (frame_ != NULL && ::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
    }
    CFrameWnd* get() const { return frame_; }

private:
    CFrameWnd* frame_ = NULL;
};

// Drags the active tab 0 onto tab 1 with the cursor following (a tab group
// ignores moves within the drag threshold of the cursor) and releases it.
template <class Fixture>
void DragFirstTabOntoSecond(Fixture& f) {
    const CPoint ptFrom = f.InTab(0), ptTo = f.InTab(1);
    f.CursorTo(ptFrom);
    f.Press(ptFrom);
    f.CursorTo(ptTo);
    f.Move(ptTo);
    f.Release(ptTo);
}

}  // namespace

TEST(TabDragAndHover, AHotTabIsGivenUpWhenAnotherWindowLiesUnderTheCursor) {
    DragSpyFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.tab.m_bHighLightTabs = TRUE;
    f.Move(f.InTab(0), 0);
    ASSERT_EQ(0, f.tab.GetHighlightedTab());
    ASSERT_EQ(&f.tab, CWnd::GetCapture());

    // Tab 1 lies under another window: the move over it ends the hot state
    // instead of making tab 1 hot.
    CRect rectCovered = f.TabRect(1);
    f.tab.ClientToScreen(rectCovered);
    CoveringWindow cover(rectCovered);
    ASSERT_NE(nullptr, cover.Hwnd());
    f.tab.dehighlighted.clear();
    f.Move(f.InTab(1), 0);
    EXPECT_EQ(-1, f.tab.GetHighlightedTab());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    ASSERT_EQ(1u, f.tab.dehighlighted.size());
    EXPECT_EQ(0, f.tab.dehighlighted[0]);

    // While a tab is dragged the covering window changes nothing.
    f.CursorTo(f.InTab(0));
    f.Press(f.InTab(0));
    ASSERT_TRUE(f.tab.IsDragging());
    f.Move(f.InTab(0));
    f.Move(f.InTab(1));
    EXPECT_TRUE(f.tab.IsDragging());
    EXPECT_EQ(&f.tab, CWnd::GetCapture());
    f.Release(f.InTab(1));
}

TEST(TabDragAndHover, ADraggedTabSwappedWithAWiderOneBringsTheCursorBackOntoItself) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.tab.AddTab(f.MakePage(101), L"A", (UINT)-1, FALSE);
    f.tab.AddTab(f.MakePage(102), L"A much longer second label", (UINT)-1, FALSE);
    f.tab.AddTab(f.MakePage(103), L"C", (UINT)-1, FALSE);
    const CRect rectNarrow = f.TabRect(0), rectWide = f.TabRect(1);
    ASSERT_GT(rectWide.Width(), 2 * rectNarrow.Width() + 12);

    // Grab the narrow tab 3 pixels right of its left edge and move onto the
    // left end of the wide one: after the swap that point lies on the wide
    // tab, so the cursor is put back onto the dragged tab, the grip kept.
    const CPoint ptGrab(rectNarrow.left + 3, rectNarrow.CenterPoint().y);
    f.CursorTo(ptGrab);
    f.Press(ptGrab);
    ASSERT_TRUE(f.tab.IsDragging());
    const CPoint ptOnto(rectWide.left + 4, rectWide.CenterPoint().y + 1);
    f.CursorTo(ptOnto);
    f.Move(ptOnto);
    ASSERT_EQ(1, f.tab.GetActiveTab());
    CString strLabel;
    f.tab.GetTabLabel(1, strLabel);
    ASSERT_EQ(L"A", strLabel);
    const CRect rectDragged = f.TabRect(1);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    EXPECT_EQ(f.ToScreen(CPoint(rectDragged.left + 3, ptOnto.y)), ptCursor);
    f.Release(ptOnto);

    // A move that stays on the dragged tab after the swap leaves the cursor
    // where it is: back onto the wide tab's left end, where the narrow tab
    // lies after the swap.
    const CRect rectWideNow = f.TabRect(0);
    f.CursorTo(f.InTab(1));
    f.Press(f.InTab(1));
    const CPoint ptBack(rectWideNow.left + 3, rectWideNow.CenterPoint().y);
    f.CursorTo(ptBack);
    f.Move(ptBack);
    ASSERT_EQ(0, f.tab.GetActiveTab());
    ASSERT_EQ(0, f.tab.GetTabFromPoint(const_cast<CPoint&>(ptBack)));
    ::GetCursorPos(&ptCursor);
    EXPECT_EQ(f.ToScreen(ptBack), ptCursor);
    f.Release(ptBack);
}

TEST(TabDragAndHover, ADragOffTheStripAsksToDetachTheActiveTab) {
    struct Case {
        const char* name;
        int tabs;
        BOOL answer;
        bool dragGoesOn;
    } cases[] = {
        {"refused: the drag goes on", 3, FALSE, true},
        {"detached out of three: the drag ends", 3, TRUE, false},
        // The window may be left with one tab of its own: a drag still
        // running would tear that tab off too with the next move, and a
        // capture kept would outlive the button's release.
        {"detached out of two: the drag ends", 2, TRUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragSpyFixture f;
        ASSERT_TRUE(f.Create(0));
        f.AddTabs(c.tabs);
        ASSERT_TRUE(f.tab.SetActiveTab(1));
        f.tab.detachAnswer = c.answer;
        f.CursorTo(f.InTab(1));
        f.Press(f.InTab(1));
        ASSERT_TRUE(f.tab.IsDragging());
        // Along the strip nothing is detached.
        f.Move(CPoint(f.InTab(1).x + 2, f.InTab(1).y));
        EXPECT_TRUE(f.tab.detachCalls.empty());

        CRect rectWnd;
        f.tab.GetWndArea(rectWnd);
        const CPoint ptAbove = rectWnd.CenterPoint();
        ASSERT_FALSE(f.tab.IsPtInTabArea(ptAbove));
        f.Move(ptAbove);
        ASSERT_EQ(1u, f.tab.detachCalls.size());
        EXPECT_EQ(1, f.tab.detachCalls[0].method);
        EXPECT_EQ(1, f.tab.detachCalls[0].tab);
        EXPECT_FALSE(f.tab.detachCalls[0].hide);
        EXPECT_EQ(c.dragGoesOn, f.tab.IsDragging() != FALSE);
        EXPECT_EQ(c.dragGoesOn, CWnd::GetCapture() == &f.tab);
        f.Move(CPoint(ptAbove.x, ptAbove.y - 5));
        EXPECT_EQ(c.dragGoesOn ? 2u : 1u, f.tab.detachCalls.size());
        f.tab.SendMessage(WM_CANCELMODE);
    }
}

// The report of a moved tab goes to the parent, and also to the frame of a
// parent that is the MDI client area; a plain parent's frame hears nothing.
TEST(TabDragAndHover, AMovedTabIsReportedToTheFrameOfATabGroup) {
    {
        SCOPED_TRACE("tab group");
        FrameHolder frame;
        ASSERT_NE(nullptr, frame.get());
        MDIGroupFixture f;
        f.parent.SetParent(frame.get());
        ASSERT_TRUE(f.Create(3));
        f.AddTabs(3);
        MessageRecorder toFrame(frame.get()->GetSafeHwnd());
        DragFirstTabOntoSecond(f);
        ASSERT_EQ(1, f.parent.Count(QelM_ON_MOVE_TAB));
        EXPECT_EQ(0u, f.parent.Last(QelM_ON_MOVE_TAB).wParam);
        EXPECT_EQ(1, f.parent.Last(QelM_ON_MOVE_TAB).lParam);
        ASSERT_EQ(1, toFrame.Count(QelM_ON_MOVE_TAB));
        for (const MessageRecorder::Entry& e : toFrame.entries()) {
            if (e.msg != QelM_ON_MOVE_TAB) continue;
            EXPECT_EQ(0u, e.wParam);
            EXPECT_EQ(1, e.lParam);
        }
    }
    {
        SCOPED_TRACE("plain parent");
        FrameHolder frame;
        ASSERT_NE(nullptr, frame.get());
        TabFixture f;
        f.parent.SetParent(frame.get());
        ASSERT_TRUE(f.Create(3));
        f.AddTabs(3);
        MessageRecorder toFrame(frame.get()->GetSafeHwnd());
        DragFirstTabOntoSecond(f);
        EXPECT_EQ(1, f.parent.Count(QelM_ON_MOVE_TAB));
        EXPECT_EQ(0, toFrame.Count(QelM_ON_MOVE_TAB));
    }
}
