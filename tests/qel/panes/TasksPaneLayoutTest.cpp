// The tasks pane's layout with the base look's metrics, its scrolling in
// rows (scroll bar, scroll buttons, wheel, panning), the animated collapse
// of a group, and what its painting asks the look to draw.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

namespace {

// The tasks area less the margins: where groups are laid.
CRect TasksLayoutRect(const CQelPTasksPane& pane) {
    CRect r = pane.GetTasksArea();
    r.DeflateRect(kTasksMargin, kTasksMargin);
    return r;
}

// A window's rectangle in the pane's client coordinates.
CRect TasksWindowInPane(const CQelPTasksPane& pane, HWND hwnd) {
    CRect rect;
    ::GetWindowRect(hwnd, &rect);
    ::MapWindowPoints(NULL, pane.GetSafeHwnd(), (POINT*)&rect, 2);
    return rect;
}

// Every caption, interior and task rectangle of the pane.
std::vector<CRect> TasksAllRects(const CQelPTasksPane& pane) {
    std::vector<CRect> rects;
    for (int g = 0; g < pane.GetGroupCount(); g++) {
        rects.push_back(pane.GetGroup(g)->m_rect);
        rects.push_back(pane.GetGroup(g)->m_rectGroup);
        for (int t = 0; t < pane.GetTaskCount(g); t++) rects.push_back(pane.GetTask(g, t)->m_rect);
    }
    return rects;
}

void TasksMouseWheel(CWnd& pane, short delta) {
    CRect rect;
    pane.GetWindowRect(&rect);
    pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(rect.left + 10, rect.top + 10));
}

}  // namespace

// ---- Layout ---------------------------------------------------------------------------------------------

TEST(TasksPaneLayout, ATextTaskSpansTheRowWhateverItsTextAndASeparatorIsTenPixelsAtLeast) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.pane.AddGroup(L"Group");
    f.pane.AddTask(g, L"x", -1, 100);
    f.pane.AddTask(g, L"a much longer text than the first one", -1, 101);
    f.pane.AddSeparator(g);
    f.pane.AddLabel(g, L"label");
    f.pane.RecalcAll(TRUE);
    const CRect r = TasksLayoutRect(f.pane);
    for (int t = 0; t < 4; t++) {
        const CRect& rect = f.pane.GetTask(g, t)->m_rect;
        EXPECT_EQ(r.left + kTasksOffset, rect.left) << t;
        EXPECT_EQ(r.right - kTasksOffset, rect.right) << t;
    }
    EXPECT_GE(f.pane.GetTask(g, 2)->m_rect.Height(), 10);
    // The caption spans the row at the top, the caption height at least.
    const CQelPTasksPaneGroup* pGroup = f.pane.GetGroup(g);
    EXPECT_EQ(CRect(r.left, r.top, r.right, pGroup->m_rect.bottom), pGroup->m_rect);
    EXPECT_GE(pGroup->m_rect.Height(), kTasksCaptionHeight);
    // The first task follows the caption by the task gap, the next by its height and the gap.
    const CRect& first = f.pane.GetTask(g, 0)->m_rect;
    EXPECT_EQ(pGroup->m_rect.bottom + kTasksTaskGap, first.top);
    EXPECT_EQ(first.bottom + kTasksTaskGap, f.pane.GetTask(g, 1)->m_rect.top);
}

TEST(TasksPaneLayout, OnlyTheLastGroupOfThePageMovesToTheBottomAndOnlyWithoutScrolling) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g0 = f.pane.AddGroup(L"Top", TRUE);  // bottom-aligned, but not the last group
    f.pane.AddTask(g0, L"One", -1, 100);
    const int g1 = f.pane.AddGroup(L"Bottom", TRUE);
    f.pane.AddTask(g1, L"Two", -1, 101);
    const int nOther = f.pane.AddPage(L"Other");
    f.pane.AddGroup(nOther, L"Later");  // the last group of the list is another page's
    f.pane.RecalcAll(TRUE);
    const CRect r = TasksLayoutRect(f.pane);
    EXPECT_EQ(r.top, f.pane.GetGroup(g0)->m_rect.top);
    EXPECT_EQ(r.bottom, f.pane.GetGroup(g1)->m_rectGroup.bottom);
    EXPECT_EQ(r.bottom, f.pane.GetTask(g1, 0)->m_rect.bottom + kTasksTaskGap);

    // Content that scrolls: the bottom group stays where the layout put it.
    for (int i = 0; i < 40; i++) f.pane.AddTask(g0, L"More", -1, 200 + i);
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0);
    EXPECT_EQ(f.pane.GetGroup(g0)->m_rectGroup.bottom + kTasksGroupGap, f.pane.GetGroup(g1)->m_rect.top);
}

TEST(TasksPaneLayout, ANarrowWindowTaskIsPlacedByItsAlignment) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 261, 400)));
    const int g = f.pane.AddGroup(L"Windows");
    const int nWidth = 80, nHeight = 30;
    CWnd windows[4];
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(windows[i].Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 5, 5), &f.pane, 900 + i));
        f.pane.AddWindow(g, windows[i].GetSafeHwnd(), nHeight, nWidth, i);
    }
    f.pane.RecalcAll(TRUE);
    CRect row = TasksLayoutRect(f.pane);
    row.DeflateRect(kTasksOffset, 0);
    const struct {
        int left, right;
    } expected[] = {{row.left, row.right},
                    {row.left, row.left + nWidth},
                    {row.right - nWidth, row.right},
                    {row.left + (row.Width() - nWidth) / 2, row.left + (row.Width() - nWidth) / 2 + nWidth}};
    for (int i = 0; i < 4; i++) {
        const CRect& rect = f.pane.GetTask(g, i)->m_rect;
        EXPECT_EQ(expected[i].left, rect.left) << "alignment " << i;
        EXPECT_EQ(expected[i].right, rect.right) << "alignment " << i;
        EXPECT_EQ(nHeight, rect.Height()) << i;
        EXPECT_EQ(rect, TasksWindowInPane(f.pane, windows[i].GetSafeHwnd())) << i;
        EXPECT_TRUE(windows[i].IsWindowVisible()) << i;
    }
    // A window task has the task gap below it and the next one the gap above it.
    EXPECT_EQ(f.pane.GetTask(g, 0)->m_rect.bottom + 2 * kTasksTaskGap, f.pane.GetTask(g, 1)->m_rect.top);
}

TEST(TasksPaneLayout, MeasuringChangesNoRecordAndMovesNoWindow) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.pane.AddGroup(L"Group");
    f.pane.AddTask(g, L"Link", -1, 100);
    CWnd window;
    ASSERT_TRUE(window.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 5, 5), &f.pane, 900));
    f.pane.AddWindow(g, window.GetSafeHwnd(), 30);
    f.pane.RecalcAll(TRUE);
    const std::vector<CRect> before = TasksAllRects(f.pane);
    const CRect windowBefore = TasksWindowInPane(f.pane, window.GetSafeHwnd());

    f.pane.SetMetric(QelTasksHorzMargin, 40);
    f.pane.SetMetric(QelTasksVertMargin, 30);
    EXPECT_GT(f.pane.RecalcLayout(TRUE), 0);
    EXPECT_EQ(before, TasksAllRects(f.pane));
    EXPECT_EQ(windowBefore, TasksWindowInPane(f.pane, window.GetSafeHwnd()));
    // Storing the layout does move them.
    f.pane.RecalcLayout(FALSE);
    EXPECT_NE(before, TasksAllRects(f.pane));
    EXPECT_NE(windowBefore, TasksWindowInPane(f.pane, window.GetSafeHwnd()));
}

TEST(TasksPaneLayout, AGroupWithoutNameHasNoCaptionAndShowsItsTasksEvenCollapsed) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.pane.AddGroup(L"");
    f.pane.AddTask(g, L"Link", -1, 100);
    f.pane.CollapseGroup(g, TRUE);
    EXPECT_TRUE(f.pane.GetGroup(g)->m_rect.IsRectEmpty());
    EXPECT_FALSE(f.pane.GetTask(g, 0)->m_rect.IsRectEmpty());
}

// ---- Scrolling ----------------------------------------------------------------------------------------------

TEST(TasksPaneScrolling, ContentThatFitsShowsNeitherScrollBarNorScrollButtons) {
    for (BOOL bButtons : {TRUE, FALSE}) {
        TasksPaneFixture f;
        f.pane.EnableScrollButtons(bButtons);
        ASSERT_TRUE(f.Create());
        f.AddLinks(L"Few", 3);
        f.pane.RecalcAll(TRUE);
        EXPECT_EQ(0, f.pane.GetScrollMax()) << bButtons;
        EXPECT_EQ(0, f.pane.GetScrollPage()) << bButtons;
        EXPECT_EQ(0, f.pane.GetScrollRowOffset()) << bButtons;
        EXPECT_TRUE(f.pane.GetScrollUpRect().IsRectEmpty()) << bButtons;
        EXPECT_TRUE(f.pane.GetScrollDownRect().IsRectEmpty()) << bButtons;
        CScrollBar* pBar = f.pane.GetScrollBarCtrl(SB_VERT);
        ASSERT_NE(nullptr, pBar);
        EXPECT_FALSE(pBar->IsWindowVisible()) << bButtons;
    }
}

TEST(TasksPaneScrolling, TheScrollBarTakesTheRangeInRowsAndTheWheelScrollsALinePerNotchBegun) {
    static_assert(sizeof(SCROLLINFO) == 28, "the scroll information record is 28 bytes");
    TasksPaneFixture f;
    f.pane.EnableScrollButtons(FALSE);
    ASSERT_TRUE(f.Create());
    f.AddLinks(L"Many", 60);
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0);
    CScrollBar* pBar = f.pane.GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, pBar);
    EXPECT_TRUE(pBar->IsWindowVisible());
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL};
    ASSERT_TRUE(pBar->GetScrollInfo(&si, SIF_ALL));
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(f.pane.GetScrollMax(), si.nMax);
    EXPECT_EQ((UINT)f.pane.GetScrollPage(), si.nPage);
    // The bar's width is taken off the tasks area.
    CRect client;
    f.pane.GetClientRect(&client);
    EXPECT_EQ(client.right - ::GetSystemMetrics(SM_CXHSCROLL), f.pane.GetTasksArea().right);

    const struct {
        short delta;
        int offset;
    } steps[] = {{-240, 2}, {-60, 3}, {120, 2}, {-1, 3}};
    for (const auto& s : steps) {
        TasksMouseWheel(f.pane, s.delta);
        EXPECT_EQ(s.offset, f.pane.GetScrollRowOffset()) << s.delta;
    }
    EXPECT_EQ(3, pBar->GetScrollPos());
    // The offset never passes the last page.
    f.pane.SendMessage(WM_VSCROLL, SB_BOTTOM);
    const int nLast = f.pane.GetScrollMax() - f.pane.GetScrollPage() + 1;
    EXPECT_EQ(nLast, f.pane.GetScrollRowOffset());
    f.pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(nLast, f.pane.GetScrollRowOffset());
    f.pane.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(0, f.pane.GetScrollRowOffset());
}

TEST(TasksPaneScrolling, TheDownButtonRepeatsOnTimerFiveEveryEightyMilliseconds) {
    EXPECT_EQ(5u, CQelPTasksPane::ScrollButtonTimerId);
    EXPECT_EQ(80u, CQelPTasksPane::ScrollButtonTimerPeriod);
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.AddLinks(L"Many", 60);
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0);
    EXPECT_TRUE(f.pane.GetScrollUpRect().IsRectEmpty());
    const CRect down = f.pane.GetScrollDownRect();
    ASSERT_FALSE(down.IsRectEmpty());
    EXPECT_EQ(f.pane.GetTasksArea().bottom + 1, down.top);
    const CPoint point = down.CenterPoint();
    f.pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    MSG tick = {};
    ASSERT_TRUE(TakeTimerMessage(f.pane.GetSafeHwnd(), 1000, tick));
    EXPECT_EQ(5u, tick.wParam);
    // A tick with the cursor over the button scrolls one row; the up button appears.
    CPoint screen = point;
    f.pane.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    f.pane.SendMessage(WM_TIMER, 5);
    EXPECT_EQ(1, f.pane.GetScrollRowOffset());
    EXPECT_FALSE(f.pane.GetScrollUpRect().IsRectEmpty());
    f.pane.KillTimer(5);
}

TEST(TasksPaneScrolling, APanAtTheTopReturnsItsDistanceAsOverPan) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.AddLinks(L"Many", 60);
    f.pane.RecalcAll(TRUE);
    const int rh = f.pane.GetRowHeight();
    ASSERT_GT(rh, 0);
    CSize over(0, 0);
    EXPECT_TRUE(f.pane.OnGesturePan(CPoint(10, 10), CPoint(10, 10 + 3 * rh), over));
    EXPECT_EQ(3 * rh, over.cy);
    EXPECT_EQ(0, f.pane.GetScrollRowOffset());
    // Upwards two rows: the content scrolls two rows down, nothing is over-pan.
    over = CSize(0, 0);
    EXPECT_TRUE(f.pane.OnGesturePan(CPoint(10, 100), CPoint(10, 100 - 2 * rh - 1), over));
    EXPECT_EQ(2, f.pane.GetScrollRowOffset());
    EXPECT_EQ(0, over.cy);
    // Less than a row moves nothing.
    EXPECT_FALSE(f.pane.OnGesturePan(CPoint(10, 100), CPoint(10, 100 + rh - 1), over));
}

// ---- Animation ----------------------------------------------------------------------------------------------

TEST(TasksPaneAnimation, ACollapseTakesAFiftiethOfASecondPerRowAtMostHalfASecond) {
    for (int nTasks : {2, 40}) {
        TasksPaneFixture f;
        ASSERT_TRUE(f.Create());
        const int g = f.AddLinks(L"Group", nTasks);
        f.pane.RecalcAll(TRUE);
        ASSERT_TRUE(f.pane.IsAnimationEnabled());
        const double dblRows = (double)f.pane.GetGroup(g)->m_rectGroup.Height() / f.pane.GetRowHeight();
        f.pane.CollapseExpandGroup(f.pane.GetGroup(g), FALSE);
        ASSERT_TRUE(f.pane.IsRunning()) << nTasks;
        EXPECT_DOUBLE_EQ(std::min(0.5, dblRows * 0.05), f.pane.AnimationSeconds()) << nTasks;
        EXPECT_TRUE(f.pane.GetGroup(g)->m_bIsCollapsed);
        EXPECT_EQ(f.pane.GetGroup(g), f.pane.GetAnimatedGroup());
        ASSERT_TRUE(PumpUntil([&] { return !f.pane.IsRunning(); }));
        EXPECT_EQ(nullptr, f.pane.GetAnimatedGroup());
        EXPECT_TRUE(f.pane.GetTask(g, 0)->m_rect.IsRectEmpty()) << "collapsed at the end";
    }
}

TEST(TasksPaneAnimation, ASecondToggleOfTheRunningGroupIsIgnoredAndOtherGroupsToggleAtOnce) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g0 = f.AddLinks(L"First", 6);
    const int g1 = f.AddLinks(L"Second", 2);
    f.pane.RecalcAll(TRUE);
    CQelPTasksPaneGroup* pFirst = f.pane.GetGroup(g0);
    CQelPTasksPaneGroup* pSecond = f.pane.GetGroup(g1);
    f.pane.CollapseExpandGroup(pFirst, FALSE);
    ASSERT_TRUE(f.pane.IsRunning());
    f.pane.CollapseExpandGroup(pFirst, FALSE);
    EXPECT_TRUE(pFirst->m_bIsCollapsed);
    f.pane.CollapseExpandGroup(pSecond, FALSE);
    EXPECT_TRUE(pSecond->m_bIsCollapsed);
    EXPECT_EQ(pFirst, f.pane.GetAnimatedGroup());
    ASSERT_TRUE(PumpUntil([&] { return !f.pane.IsRunning(); }));
}

// A step of the animation paints what stands below the caption at once and
// lays the group out at the step's height, leaving that frame to the next
// paint: the area from the caption down stays invalid.
TEST(TasksPaneAnimation, AStepLaysTheGroupOutAndLeavesItsFrameToTheNextPaint) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.AddLinks(L"Group", 6);
    f.pane.RecalcAll(TRUE);
    f.pane.ShowWindow(SW_SHOW);
    f.pane.UpdateWindow();
    CQelPTasksPaneGroup* pGroup = f.pane.GetGroup(g);
    const int nFull = pGroup->m_rectGroup.Height();
    f.pane.CollapseExpandGroup(pGroup, FALSE);
    ASSERT_TRUE(f.pane.IsRunning());
    f.pane.ValidateRect(NULL);
    f.pane.OnAnimationValueChanged(nFull, nFull / 2);
    EXPECT_EQ(nFull / 2, f.pane.GetAnimatedHeight());
    EXPECT_EQ(nFull / 2, pGroup->m_rectGroup.Height());
    CRect update;
    ASSERT_TRUE(::GetUpdateRect(f.pane.GetSafeHwnd(), &update, FALSE));
    EXPECT_EQ(pGroup->m_rect.top - 1, update.top);
    ASSERT_TRUE(PumpUntil([&] { return !f.pane.IsRunning(); }));
}

// ---- Painting -----------------------------------------------------------------------------------------------

TEST(TasksPanePaint, ACollapsedNamedGroupDrawsItsCaptionOnly) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.AddLinks(L"Group", 2);
    f.pane.RecalcAll(TRUE);
    DibCanvas canvas(260, 400);
    const struct {
        BOOL collapsed;
        int captions, interiors, tasks;
    } cases[] = {{FALSE, 1, 1, 2}, {TRUE, 1, 0, 0}};
    for (const auto& c : cases) {
        f.pane.CollapseGroup(g, c.collapsed);
        f.look().ClearLog();
        f.pane.DoPaint(CDC::FromHandle(canvas.dc()));
        EXPECT_EQ(1, f.look().Count(QelVMSlot_OnFillTasksPaneBackground)) << c.collapsed;
        EXPECT_EQ(c.captions, f.look().Count(QelVMSlot_OnDrawTasksGroupCaption)) << c.collapsed;
        EXPECT_EQ(c.interiors, f.look().Count(QelVMSlot_OnFillTasksGroupInterior)) << c.collapsed;
        EXPECT_EQ(c.interiors, f.look().Count(QelVMSlot_OnDrawTasksGroupAreaBorder)) << c.collapsed;
        EXPECT_EQ(c.tasks, f.look().Count(QelVMSlot_OnDrawTask)) << c.collapsed;
    }
}

// A look that keeps the group whose interior it was asked to fill.
class InteriorGroupLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(InteriorGroupLook)
public:
    static CQelPTasksPaneGroup* pLastGroup;
    void OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle, int nValue1, int nValue2,
                                  CQelPTasksPaneGroup* pGroup) override {
        pLastGroup = pGroup;
        RecordingVisualManager::OnFillTasksGroupInterior(pDC, rect, bSpecial, bNoTitle, nValue1, nValue2, pGroup);
    }
};
CQelPTasksPaneGroup* InteriorGroupLook::pLastGroup = NULL;
IMPLEMENT_DYNCREATE(InteriorGroupLook, RecordingVisualManager)

// The pane names the group whose interior the look fills, so that a look can
// tell a tool box's groups from others.
TEST(TasksPanePaint, TheGroupInteriorIsFilledWithItsGroupNamed) {
    TasksPaneFixture f;
    RecordingLookScope look(RUNTIME_CLASS(InteriorGroupLook));
    ASSERT_TRUE(f.Create());
    const int g = f.AddLinks(L"Group", 2);
    f.pane.RecalcAll(TRUE);
    DibCanvas canvas(260, 400);
    InteriorGroupLook::pLastGroup = NULL;
    f.pane.DoPaint(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(f.pane.GetGroup(g), InteriorGroupLook::pLastGroup);
}

TEST(TasksPanePaint, TheFocusIsDrawnOnlyWhileThePaneCaptionIsActive) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g = f.AddLinks(L"Group", 2);
    f.pane.RecalcAll(TRUE);
    f.pane.SetFocusedItem(f.pane.GetTask(g, 1), NULL);
    DibCanvas canvas(260, 400);
    for (BOOL bActive : {FALSE, TRUE}) {
        f.pane.SetCaptionActive(bActive);
        f.look().ClearLog();
        f.pane.DoPaint(CDC::FromHandle(canvas.dc()));
        EXPECT_EQ(bActive ? 1 : 0, f.look().Count(QelVMSlot_OnDrawFocusRect)) << bActive;
    }
    f.pane.SetFocusedItem(NULL, f.pane.GetGroup(g));
    f.look().ClearLog();
    f.pane.DoPaint(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(1, f.look().Count(QelVMSlot_OnDrawFocusRect));
    f.pane.SetCaptionActive(FALSE);
}

TEST(TasksPanePaint, TheHeaderStripIsFilledWithTheThemeFace) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    CWnd header;
    ASSERT_TRUE(header.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24), &f.pane, 950));
    f.pane.SetHeaderWindow(header.GetSafeHwnd());
    f.AddLinks(L"Group", 2);
    f.pane.RecalcAll(TRUE);
    LOGBRUSH lb = {};
    ASSERT_TRUE(g_QelGlobalData.brThemeFace.GetLogBrush(&lb));
    CRect client;
    f.pane.GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height(), lb.lbColor ^ 0xFFFFFF);
    f.pane.DoPaint(CDC::FromHandle(canvas.dc()));
    const CRect strip(0, 0, client.Width(), 24);
    EXPECT_EQ(strip.Width() * strip.Height(), canvas.Count(lb.lbColor, strip));
    // The header window itself sits on the strip, across the pane.
    CRect rectHeader;
    header.GetWindowRect(&rectHeader);
    f.pane.ScreenToClient(&rectHeader);
    EXPECT_EQ(strip, rectHeader);
}

TEST(TasksPaneScrolling, UnderAHeaderAndTheToolbarContentScrollsExactlyWhenItDoesNotFitTheTasksArea) {
    TasksPaneFixture f;
    f.pane.EnableScrollButtons(FALSE);
    f.pane.EnableNavigationToolbar(TRUE);
    ASSERT_TRUE(f.Create());
    CWnd header;
    ASSERT_TRUE(header.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), &f.pane, 950));
    f.pane.SetHeaderWindow(header.GetSafeHwnd());
    f.pane.AddPage(L"Second");
    const int g = f.pane.AddGroup(L"Group");
    bool bScrolled = false;
    for (int n = 0; n < 60 && !bScrolled; n++) {
        f.pane.AddTask(g, L"Link", -1, 100 + n);
        f.pane.RecalcAll(TRUE);
        ASSERT_FALSE(f.pane.GetToolbarRect().IsRectEmpty());
        // The layout's bottom, in client coordinates, less the top of the tasks area.
        const int nContent = f.pane.RecalcLayout(TRUE) - f.pane.GetTasksArea().top;
        ASSERT_GT(f.pane.GetTasksArea().top, 30);
        bScrolled = f.pane.GetScrollMax() > 0;
        EXPECT_EQ(nContent > f.pane.GetTasksArea().Height(), bScrolled) << n << " tasks, content " << nContent;
    }
    EXPECT_TRUE(bScrolled);
}
