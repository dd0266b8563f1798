// The tab window's messages outside painting: the resize bar of an MDI tab
// group and its drag, tab drags between groups, re-activation of the MDI
// child, the splitter of style 2, the cursor, Ctrl+Page Up/Down, tooltip
// upkeep and the z-order of groups.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "QelGlobalData.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A tab window that records its resize frames instead of drawing them.
class SpyTabWnd : public CQelPTabWnd {
public:
    std::vector<std::pair<CRect, CRect>> frames;  // (new, old)
    void DrawResizeDragRect(const RECT* pNew, const RECT* pOld) override { frames.emplace_back(*pNew, *pOld); }
};

using SpyGroupFixture = BasicTabFixture<CQelPMainClientAreaWnd, SpyTabWnd>;

}  // namespace

TEST(TabMDIGroup, TheResizeBarNeedsTheParentsBounds) {
    SpyGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    ASSERT_TRUE(f.tab.SetActiveTab(0));
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_VERT);
    const CPoint ptBar = f.tab.GetResizeBarRect().CenterPoint();

    // The parent refuses, or answers an empty rectangle: no drag.
    f.Press(ptBar);
    EXPECT_FALSE(f.tab.IsResizeDragging());
    EXPECT_EQ(1, f.parent.Count(QelM_GETDRAGBOUNDS));
    EXPECT_EQ((WPARAM)&f.tab, f.parent.Last(QelM_GETDRAGBOUNDS).wParam);
    f.parent.replies[QelM_GETDRAGBOUNDS] = 1;
    f.Press(ptBar);
    EXPECT_FALSE(f.tab.IsResizeDragging());

    // Allowed: the frame follows the cursor, pinned to the bounds.
    CRect rectWindow;
    f.tab.GetWindowRect(rectWindow);
    f.parent.dragBounds = CRect(rectWindow.left + 50, rectWindow.top, rectWindow.right + 30, rectWindow.bottom);
    f.Press(ptBar);
    ASSERT_TRUE(f.tab.IsResizeDragging());
    EXPECT_EQ(&f.tab, CWnd::GetCapture());
    ASSERT_EQ(1u, f.tab.frames.size());
    EXPECT_TRUE(f.tab.frames[0].second.IsRectEmpty());
    const int nBarWidth = f.tab.GetResizeDragRect().Width();
    f.Move(CPoint(ptBar.x + 400, ptBar.y));
    EXPECT_EQ(f.parent.dragBounds.right, f.tab.GetResizeDragRect().right);
    EXPECT_EQ(nBarWidth, f.tab.GetResizeDragRect().Width());
    f.Move(CPoint(ptBar.x - 1000, ptBar.y));
    EXPECT_EQ(f.parent.dragBounds.left, f.tab.GetResizeDragRect().left);
    f.Move(CPoint(ptBar.x + 10, ptBar.y));
    const CRect rectDrag = f.tab.GetResizeDragRect();

    // The release ends the drag and goes on: the group re-activates the MDI
    // child of its active tab.
    const int nActivationsBefore = f.parent.Count(WM_MDIACTIVATE);
    f.Release(CPoint(ptBar.x + 10, ptBar.y));
    EXPECT_FALSE(f.tab.IsResizeDragging());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    ASSERT_EQ(nActivationsBefore + 1, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ((WPARAM)f.tab.GetActiveWnd()->GetSafeHwnd(), f.parent.Last(WM_MDIACTIVATE).wParam);
    ASSERT_EQ(1, f.parent.Count(QelM_ON_DRAGCOMPLETE));
    const CRect rectNew = *(CRect*)f.parent.Last(QelM_ON_DRAGCOMPLETE).lParam;
    EXPECT_EQ(CRect(rectWindow.left, rectWindow.top, rectDrag.right, rectWindow.bottom), rectNew);
    // The last frame was erased.
    EXPECT_TRUE(f.tab.frames.back().first.IsRectEmpty());
    EXPECT_EQ(rectDrag, f.tab.frames.back().second);

    // A cancelled drag reports nothing.
    f.Press(ptBar);
    ASSERT_TRUE(f.tab.IsResizeDragging());
    f.tab.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(f.tab.IsResizeDragging());
    EXPECT_EQ(1, f.parent.Count(QelM_ON_DRAGCOMPLETE));
}

// A press on the resize bar that the parent does not allow to drag goes on
// like any press beside the tabs: it reaches the window under the point.
TEST(TabMDIGroup, ARefusedPressOnTheResizeBarGoesOnToTheParent) {
    SpyGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    ASSERT_TRUE(f.tab.SetActiveTab(0));
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_VERT);
    const CPoint ptBar = f.tab.GetResizeBarRect().CenterPoint();
    ASSERT_GE(ptBar.y, f.tab.GetTabsHeight());
    MessageRecorder parent(f.parent.GetSafeHwnd());
    f.Press(ptBar);
    EXPECT_FALSE(f.tab.IsResizeDragging());
    EXPECT_EQ(1, parent.Count(WM_LBUTTONDOWN)) << "the refused press stopped at the resize bar";
    f.Release(ptBar);
    if (CWnd::GetCapture() == &f.tab) ::ReleaseCapture();

    // An allowed press starts the drag and goes no further.
    f.parent.replies[QelM_GETDRAGBOUNDS] = 1;
    CRect rectWindow;
    f.tab.GetWindowRect(rectWindow);
    f.parent.dragBounds = rectWindow;
    f.Press(ptBar);
    EXPECT_TRUE(f.tab.IsResizeDragging());
    EXPECT_EQ(1, parent.Count(WM_LBUTTONDOWN));
    f.tab.SendMessage(WM_CANCELMODE);
}

TEST(TabMDIGroup, ClicksReactivateTheMDIChild) {
    MDIGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    EXPECT_TRUE(f.tab.IsMDITabGroup());
    f.parent.notices.clear();
    // Re-activating the active tab re-activates its MDI child.
    EXPECT_TRUE(f.tab.SetActiveTab(0));
    ASSERT_EQ(1, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ((WPARAM)f.tab.GetTabWnd(0)->GetSafeHwnd(), f.parent.Last(WM_MDIACTIVATE).wParam);
    // A click and a release without a drag activate it once more each.
    f.parent.notices.clear();
    f.Click(f.InTab(0));
    EXPECT_EQ(2, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ(0, f.parent.Count(QelM_ON_MOVETABCOMPLETE));
    EXPECT_EQ(0, f.parent.Count(QelM_ON_CANCELTABMOVE));
}

TEST(TabMDIGroup, TabDragsBetweenGroupsAreReportedBeyondTheThreshold) {
    MDIGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    const int cxDrag = ::GetSystemMetrics(SM_CXDRAG);
    const CPoint ptTab = f.InTab(0);
    f.CursorTo(ptTab);
    f.Press(ptTab);
    ASSERT_TRUE(f.tab.IsDragging());
    f.parent.notices.clear();

    // Within the threshold nothing is reported.
    const CPoint ptNear(ptTab.x + cxDrag, ptTab.y);
    f.CursorTo(ptNear);
    f.Move(ptNear);
    EXPECT_EQ(0, f.parent.Count(QelM_ON_TABGROUPMOUSEMOVE));

    // Beyond it the parent hears of every move; its non-zero answer ends the handling.
    f.parent.replies[QelM_ON_TABGROUPMOUSEMOVE] = 1;
    const CPoint ptAway(ptTab.x, ptTab.y - 120);
    f.CursorTo(ptAway);
    f.Move(ptAway);
    ASSERT_EQ(1, f.parent.Count(QelM_ON_TABGROUPMOUSEMOVE));
    EXPECT_EQ(MAKELPARAM(ptAway.x, ptAway.y), f.parent.Last(QelM_ON_TABGROUPMOUSEMOVE).lParam);
    EXPECT_EQ(2, f.tab.GetTabsNum());

    // Released outside the own strip: the parent moves the tab.
    f.Release(ptAway);
    ASSERT_EQ(1, f.parent.Count(QelM_ON_MOVETABCOMPLETE));
    EXPECT_EQ((WPARAM)&f.tab, f.parent.Last(QelM_ON_MOVETABCOMPLETE).wParam);
    EXPECT_EQ(MAKELPARAM(ptAway.x, ptAway.y), f.parent.Last(QelM_ON_MOVETABCOMPLETE).lParam);

    // Released over the own strip: the move is cancelled.
    f.CursorTo(ptTab);
    f.Press(ptTab);
    const CPoint ptOther(f.InTab(1));
    f.CursorTo(CPoint(ptOther.x + cxDrag + 2, ptOther.y));
    f.Release(ptOther);
    EXPECT_EQ(1, f.parent.Count(QelM_ON_CANCELTABMOVE));
}

TEST(TabMDIGroup, GroupsStayAtTheBottomOfTheZOrder) {
    MDIGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    WINDOWPOS pos = {f.tab.GetSafeHwnd(), HWND_TOP, 0, 0, 10, 10, 0};
    f.tab.SendMessage(WM_WINDOWPOSCHANGING, 0, (LPARAM)&pos);
    EXPECT_EQ(HWND_BOTTOM, pos.hwndInsertAfter);

    TabFixture plain;
    ASSERT_TRUE(plain.Create(3));
    WINDOWPOS other = {plain.tab.GetSafeHwnd(), HWND_TOP, 0, 0, 10, 10, 0};
    plain.tab.SendMessage(WM_WINDOWPOSCHANGING, 0, (LPARAM)&other);
    EXPECT_EQ(HWND_TOP, other.hwndInsertAfter);
}

TEST(TabMessages, TheSplitterKeepsTwoArrowsAndSomeTabs) {
    TabFixture f;
    ASSERT_TRUE(f.Create(2, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 500, 200)));
    f.AddTabs(2);
    const CRect rectSplitter = f.tab.GetSplitterRect();
    ASSERT_FALSE(rectSplitter.IsRectEmpty());
    f.Press(rectSplitter.CenterPoint());
    EXPECT_EQ(&f.tab, CWnd::GetCapture());
    // Far to the right: no narrower than two arrows.
    f.Move(CPoint(490, rectSplitter.CenterPoint().y));
    EXPECT_EQ(2 * ::GetSystemMetrics(SM_CXHSCROLL), f.tab.GetScrollBarWidth());
    // Far to the left: the splitter and 5 scaled pixels of tabs remain.
    f.Move(CPoint(-300, rectSplitter.CenterPoint().y));
    EXPECT_EQ(f.tab.GetTabsArea().left + 5, f.tab.GetSplitterRect().left);
    EXPECT_EQ(5, f.tab.GetTabsArea().Width());
    f.Release(CPoint(-300, rectSplitter.CenterPoint().y));
    EXPECT_EQ(nullptr, CWnd::GetCapture());
}

TEST(TabMessages, CursorsOverTheResizeBar) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(1);
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_HORIZ);
    HCURSOR hSavedV = g_QelGlobalData.hcurToolbar2;
    HCURSOR hSizeNS = ::LoadCursor(NULL, IDC_SIZENS);
    g_QelGlobalData.hcurToolbar2 = hSizeNS;
    const CPoint ptBar = f.ToScreen(f.tab.GetResizeBarRect().CenterPoint());
    ::SetCursorPos(ptBar.x, ptBar.y);
    f.tab.SendMessage(WM_SETCURSOR, (WPARAM)f.tab.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(hSizeNS, ::GetCursor());
    // While renaming is possible the default cursor shows.
    f.tab.EnableInPlaceEdit(TRUE);
    ::SetCursor(NULL);
    f.tab.SendMessage(WM_SETCURSOR, (WPARAM)f.tab.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(hSizeNS, ::GetCursor());
    g_QelGlobalData.hcurToolbar2 = hSavedV;
}

// Ctrl is down for the physical key state the tab window reads.
static SHORT WINAPI CtrlDown(int nVirtKey) { return nVirtKey == VK_CONTROL ? (SHORT)0x8000 : 0; }

TEST(TabMessages, CtrlPageDownCyclesTheVisibleTabs) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.tab.ShowTab(1, FALSE);
    ASSERT_TRUE(f.tab.SetActiveTab(2));
    MSG next = {f.tab.GetActiveWnd()->GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0};
    // Without Ctrl the key is left alone.
    EXPECT_FALSE(f.tab.PreTranslateMessage(&next));
    EXPECT_EQ(2, f.tab.GetActiveTab());

    CQelPTabWnd::s_pfnGetAsyncKeyState = CtrlDown;
    f.parent.notices.clear();
    EXPECT_TRUE(f.tab.PreTranslateMessage(&next));
    EXPECT_EQ(0, f.tab.GetActiveTab());  // from the last visible tab to the first
    EXPECT_GE(f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB), 1);
    EXPECT_EQ(f.tab.GetActiveWnd()->GetSafeHwnd(), ::GetFocus());
    MSG prior = {f.tab.GetActiveWnd()->GetSafeHwnd(), WM_KEYDOWN, VK_PRIOR, 0};
    EXPECT_TRUE(f.tab.PreTranslateMessage(&prior));
    EXPECT_EQ(2, f.tab.GetActiveTab());  // the hidden tab is skipped
    // With one visible tab the key is consumed and nothing changes.
    f.tab.ShowTab(0, FALSE);
    EXPECT_TRUE(f.tab.PreTranslateMessage(&next));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    CQelPTabWnd::s_pfnGetAsyncKeyState = ::GetAsyncKeyState;
}

TEST(TabMessages, TooltipsAreRecreatedForTheirKind) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(3);
    ASSERT_NE(nullptr, f.tab.GetTabToolTip());
    const HWND hOldTip = f.tab.GetTabToolTip()->GetSafeHwnd();
    f.tab.SendMessage(QelM_UPDATETOOLTIPS, 0x0002, 0);  // another kind: nothing
    EXPECT_EQ(hOldTip, f.tab.GetTabToolTip()->GetSafeHwnd());
    f.tab.SendMessage(QelM_UPDATETOOLTIPS, 0x0004, 0);
    ASSERT_NE(nullptr, f.tab.GetTabToolTip());
    EXPECT_FALSE(::IsWindow(hOldTip));
    EXPECT_EQ(3, f.tab.GetTabToolTip()->GetToolCount());
    EXPECT_EQ(3, f.tab.GetCloseToolTip()->GetToolCount());
}

TEST(TabMessages, PressesBesideTheTabsGoToTheParent) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0, CQelPBaseTabWnd::LOCATION_BOTTOM));
    f.AddTabs(1);
    MessageRecorder parent(f.parent.GetSafeHwnd());
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    f.Press(rectWnd.CenterPoint());
    EXPECT_EQ(1, parent.Count(WM_LBUTTONDOWN));
    f.Release(rectWnd.CenterPoint());
}

// A group resized at its bottom: the frame follows the cursor vertically and
// the release changes only the bottom edge.
TEST(TabMDIGroup, TheBottomResizeBarMovesOnlyTheBottomEdge) {
    SpyGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_HORIZ);
    const CRect rectBar = f.tab.GetResizeBarRect();
    ASSERT_FALSE(rectBar.IsRectEmpty());
    const CPoint ptBar = rectBar.CenterPoint();
    CRect rectWindow;
    f.tab.GetWindowRect(rectWindow);
    f.parent.replies[QelM_GETDRAGBOUNDS] = 1;
    f.parent.dragBounds = CRect(rectWindow.left, rectWindow.top + 40, rectWindow.right, rectWindow.bottom + 25);
    f.Press(ptBar);
    ASSERT_TRUE(f.tab.IsResizeDragging());
    const CRect rectStart = f.tab.GetResizeDragRect();
    f.Move(CPoint(ptBar.x + 200, ptBar.y + 500));
    const CRect rectDrag = f.tab.GetResizeDragRect();
    EXPECT_EQ(f.parent.dragBounds.bottom, rectDrag.bottom);
    EXPECT_EQ(rectStart.Height(), rectDrag.Height());
    EXPECT_EQ(rectStart.left, rectDrag.left) << "the frame does not follow sideways";
    f.Release(CPoint(ptBar.x + 200, ptBar.y + 500));
    ASSERT_EQ(1, f.parent.Count(QelM_ON_DRAGCOMPLETE));
    EXPECT_EQ(CRect(rectWindow.left, rectWindow.top, rectWindow.right, rectDrag.bottom),
              *(CRect*)f.parent.Last(QelM_ON_DRAGCOMPLETE).lParam);
}

TEST(TabMDIGroup, ACancelledTabDragIsReportedToTheClientArea) {
    MDIGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    const CPoint ptTab = f.InTab(0);
    f.CursorTo(ptTab);
    f.Press(ptTab);
    ASSERT_EQ(&f.tab, CWnd::GetCapture());
    f.parent.notices.clear();
    f.tab.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(1, f.parent.Count(QelM_ON_CANCELTABMOVE));
    // Without the capture a cancel reports nothing.
    if (CWnd::GetCapture() == &f.tab) ::ReleaseCapture();
    f.parent.notices.clear();
    f.tab.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(0, f.parent.Count(QelM_ON_CANCELTABMOVE));
}

TEST(TabMessages, TheFocusGoesOnToTheActiveWindowAndTheSideBarShowsTheHorizontalSplitCursor) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(2);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    f.tab.SetFocus();
    EXPECT_EQ(f.tab.GetActiveWnd()->GetSafeHwnd(), ::GetFocus());

    f.tab.SetResizeMode(CQelPTabWnd::RESIZE_VERT);
    HCURSOR hSaved = g_QelGlobalData.hcurToolbar1;
    HCURSOR hSizeWE = ::LoadCursor(NULL, IDC_SIZEWE);
    g_QelGlobalData.hcurToolbar1 = hSizeWE;
    const CPoint ptBar = f.ToScreen(f.tab.GetResizeBarRect().CenterPoint());
    ::SetCursorPos(ptBar.x, ptBar.y);
    ::SetCursor(NULL);
    EXPECT_TRUE(f.tab.SendMessage(WM_SETCURSOR, (WPARAM)f.tab.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(hSizeWE, ::GetCursor());
    g_QelGlobalData.hcurToolbar1 = hSaved;
}
