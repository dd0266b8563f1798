// Tearing a docking pane's tab off by dragging needs the cursor to have left
// the system drag rectangle around the press; a double click or a program
// request needs no move at all. The tab window here lies in no tabbed pane,
// so an accepted detach leaves the pane where it is and only answers TRUE.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockingControlBar.h"
#include "CQelPOutlookBar.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A tab window holding one docking pane as its detachable tab.
class DockingPaneTab : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(f.Create(0));
        ASSERT_TRUE(pane.Create(L"Pane", &f.tab, CRect(0, 0, 120, 80), TRUE, 201, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        f.tab.AddTab(&pane, L"Pane", (UINT)-1, TRUE);
        f.AddTabs(2);
        ASSERT_TRUE(f.tab.IsTabDetachable(0));
        ASSERT_TRUE(pane.CanFloat());
    }
    void TearDown() override {
        if (f.tab.GetSafeHwnd() != NULL) f.tab.RemoveAllTabs();
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
    }
    // Presses tab 0 with the cursor on the press point, which starts a drag
    // from there.
    CPoint PressPane() {
        const CPoint pt = f.InTab(0);
        f.CursorTo(pt);
        f.Press(pt);
        return f.ToScreen(pt);
    }

    TabFixture f;
    CQelPDockingControlBar pane;
};

}  // namespace

TEST_F(DockingPaneTab, ADragDetachesOnlyOnceTheCursorLeftTheSystemDragRectangle) {
    const int cxDrag = ::GetSystemMetrics(SM_CXDRAG), cyDrag = ::GetSystemMetrics(SM_CYDRAG);
    struct Case {
        const char* name;
        int dx, dy;
        BOOL detached;
    } cases[] = {
        {"not moved", 0, 0, FALSE},
        {"just inside on both axes", cxDrag - 1, -(cyDrag - 1), FALSE},
        {"the drag width to the left", -cxDrag, 0, TRUE},
        {"the drag height down", 0, cyDrag, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPoint ptStart = PressPane();
        ASSERT_TRUE(f.tab.IsDragging());
        ::SetCursorPos(ptStart.x + c.dx, ptStart.y + c.dy);
        EXPECT_EQ(c.detached, f.tab.DetachTab(1, 0, FALSE));
        // A double click or a program request does not look at the cursor.
        ::SetCursorPos(ptStart.x, ptStart.y);
        EXPECT_TRUE(f.tab.DetachTab(2, 0, FALSE));
        EXPECT_TRUE(f.tab.DetachTab(3, 0, FALSE));
        f.tab.SendMessage(WM_CANCELMODE);
    }
}

// Through the mouse: the pane's tab dragged just off the strip but still
// inside the drag rectangle stays, and the drag goes on; further off the
// detach is accepted and the drag ends.
TEST_F(DockingPaneTab, DraggingThePanesTabJustOffTheStripKeepsTheDragGoing) {
    const int cyDrag = ::GetSystemMetrics(SM_CYDRAG);
    const CRect rectTab = f.TabRect(0);
    // The strip lies at the bottom: the window area is above it.
    const CPoint ptPress(rectTab.CenterPoint().x, rectTab.top + 1);
    const CPoint ptOff(ptPress.x, ptPress.y - (cyDrag - 1));
    ASSERT_FALSE(f.tab.IsPtInTabArea(ptOff));
    f.CursorTo(ptPress);
    f.Press(ptPress);
    ASSERT_TRUE(f.tab.IsDragging());
    f.CursorTo(ptOff);
    f.Move(ptOff);
    EXPECT_TRUE(f.tab.IsDragging());
    EXPECT_EQ(&f.tab, CWnd::GetCapture());
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    f.CursorTo(rectWnd.CenterPoint());
    f.Move(rectWnd.CenterPoint());
    EXPECT_FALSE(f.tab.IsDragging());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    EXPECT_EQ(3, f.tab.GetTabsNum());
}

// A detach ends the strip's own drag and lets the capture go, also from a
// strip of two tabs. Kept there, the capture would stay with the tab window
// after the button is released (its release lets the capture go only while
// it drags, and the detach cleared that), taking every later mouse message.
TEST_F(DockingPaneTab, ADetachEndsTheDragAndFreesTheCaptureAlsoFromTwoTabs) {
    for (const int nTabs : {3, 2}) {
        SCOPED_TRACE(nTabs);
        if (f.tab.GetTabsNum() > nTabs) ASSERT_TRUE(f.tab.RemoveTab(f.tab.GetTabsNum() - 1));
        ASSERT_EQ(nTabs, f.tab.GetTabsNum());
        const CRect rectTab = f.TabRect(0);
        const CPoint ptPress(rectTab.CenterPoint().x, rectTab.top + 1);
        f.CursorTo(ptPress);
        f.Press(ptPress);
        ASSERT_TRUE(f.tab.IsDragging());
        ASSERT_EQ(&f.tab, CWnd::GetCapture());
        CRect rectWnd;
        f.tab.GetWndArea(rectWnd);
        f.CursorTo(rectWnd.CenterPoint());
        f.Move(rectWnd.CenterPoint());
        EXPECT_FALSE(f.tab.IsDragging());
        EXPECT_EQ(nullptr, CWnd::GetCapture());
        f.Release(rectWnd.CenterPoint());
        EXPECT_EQ(nullptr, CWnd::GetCapture()) << "the capture outlived the release";
        if (CWnd::GetCapture() == &f.tab) ::ReleaseCapture();
    }
}

// An outlook bar in a tab window is no docking pane: its tab is not torn
// off, though it may float.
TEST(OutlookBarTab, AnOutlookBarsTabIsNotTornOff) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    CQelPOutlookBar bar;
    ASSERT_TRUE(bar.Create(L"Shortcuts", &f.tab, CRect(0, 0, 120, 80), 202, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    f.tab.AddTab(&bar, L"Shortcuts", (UINT)-1, TRUE);
    f.AddTabs(1);
    ASSERT_TRUE(f.tab.IsTabDetachable(0));
    ASSERT_TRUE(bar.CanFloat());
    EXPECT_FALSE(bar.IsDockablePane());
    EXPECT_FALSE(f.tab.DetachTab(3, 0, FALSE));
    EXPECT_EQ(&bar, f.tab.GetTabWnd(0));
    f.tab.RemoveAllTabs();
    if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
}
