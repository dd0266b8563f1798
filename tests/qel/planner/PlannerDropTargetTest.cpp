// The planner's drop target, called as OLE would call it with a data object
// on a block (Wine runs no drag loop here): planner data only, the owner's
// answers, and scrolling a view that scrolls under a drag, on a fake clock.
#include <afxdisp.h>
#include <afxole.h>

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "CQelPPlannerDropTarget.h"
#include "CQelPPlannerManagerView.h"
#include "PlannerTestView.h"

namespace {

// A planner control that counts the drag events its target hands it.
class CountingPlanner : public PlannerTestCtrl {
public:
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) override {
        ++enters;
        return DROPEFFECT_COPY;
    }
    DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) override {
        ++overs;
        return DROPEFFECT_MOVE;
    }
    BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint) override {
        ++drops;
        return dropAnswer;
    }
    void OnDragLeave() override { ++leaves; }
    BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) override {
        if (bDoScroll) steps.push_back(nScrollCode);
        return PlannerTestCtrl::OnScroll(nScrollCode, nPos, bDoScroll);
    }
    int enters = 0, overs = 0, drops = 0, leaves = 0;
    BOOL dropAnswer = TRUE;
    std::vector<UINT> steps;  // scroll codes of the steps taken
};

// A drop target on a clock the test sets.
class ClockedTarget : public CQelPPlannerDropTarget {
public:
    DWORD GetScrollTickCount() const override { return now; }
    DWORD now = 1000;
};

// Data of one format on a block.
class BlockData {
public:
    explicit BlockData(CLIPFORMAT format) {
        data_.CacheGlobalData(format, ::GlobalAlloc(GMEM_MOVEABLE, 16));
        object_.Attach(data_.GetDataObject(TRUE), TRUE);
    }
    COleDataObject* Object() { return &object_; }

private:
    COleDataSource data_;
    COleDataObject object_;
};

struct DropTargetTest : ::testing::Test {
    DropTargetTest() : host(0, 0, 520, 420) {
        planner.SetDrawFlagsFromVisualManager(FALSE);
        planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &host, 1);
        planner.SetShowScrollBars(FALSE);
        planner.AdjustLayout(FALSE);
        target.Register(&planner);
    }
    PopupHost host;
    CountingPlanner planner;
    ClockedTarget target;
};

TEST_F(DropTargetTest, DataWithoutThePlannerFormatIsRefusedUnseen) {
    BlockData text(CF_UNICODETEXT);
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragEnter(&planner, text.Object(), 0, CPoint(50, 50)));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(&planner, text.Object(), 0, CPoint(50, 50)));
    EXPECT_EQ(DROPEFFECT_NONE,
              target.OnDropEx(&planner, text.Object(), DROPEFFECT_MOVE, DROPEFFECT_MOVE, CPoint(50, 50)));
    EXPECT_EQ(0, planner.enters + planner.overs + planner.drops);
}

TEST_F(DropTargetTest, PlannerDataGoesToTheOwner) {
    BlockData data((CLIPFORMAT)CQelPPlannerManagerCtrl::GetClipboardFormat());
    EXPECT_EQ(DROPEFFECT_COPY, target.OnDragEnter(&planner, data.Object(), 0, CPoint(50, 50)));
    EXPECT_EQ(DROPEFFECT_MOVE, target.OnDragOver(&planner, data.Object(), 0, CPoint(50, 50)));
    target.OnDragLeave(&planner);
    EXPECT_EQ(1, planner.leaves);
    // A drop the owner takes gives the default effect; a refused one none.
    EXPECT_EQ(DROPEFFECT_COPY, target.OnDropEx(&planner, data.Object(), DROPEFFECT_COPY,
                                               DROPEFFECT_COPY | DROPEFFECT_MOVE, CPoint(50, 50)));
    planner.dropAnswer = FALSE;
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(&planner, data.Object(), DROPEFFECT_COPY,
                                               DROPEFFECT_COPY | DROPEFFECT_MOVE, CPoint(50, 50)));
    EXPECT_EQ(2, planner.drops);
}

TEST_F(DropTargetTest, AViewThatScrollsStepsAfterTheDelayThenEveryInterval) {
    PlannerTestView& view = *planner.Current();
    view.dragScroll = DROPEFFECT_SCROLL;
    view.SetScrollTotal(10);
    const CRect rect = view.GetRect();
    const CPoint nearBottom(rect.CenterPoint().x, rect.bottom - 2);
    ASSERT_EQ(11, COleDropTarget::nScrollInset);
    ASSERT_EQ(50u, COleDropTarget::nScrollDelay);
    ASSERT_EQ(50u, COleDropTarget::nScrollInterval);

    struct Step {
        DWORD now;
        DWORD keys;
        size_t stepsSoFar;
        DROPEFFECT answer;
    };
    const Step steps[] = {
        {1000, 0, 0, 0x80000002},           // the scroll starts: the wait begins
        {1050, 0, 0, 0x80000002},           // the delay has not passed
        {1051, MK_CONTROL, 1, 0x80000001},  // first step; Ctrl shows the copy effect
        {1101, 0, 1, 0x80000002},           // within the interval
        {1102, 0, 2, 0x80000002},           // second step
    };
    for (const Step& s : steps) {
        target.now = s.now;
        EXPECT_EQ(s.answer, target.OnDragScroll(&planner, s.keys, nearBottom)) << s.now;
        EXPECT_EQ(s.stepsSoFar, planner.steps.size()) << s.now;
    }
    EXPECT_EQ(0x01FFu, planner.steps[0]);  // down, neither left nor right
    // Scrolling began with the owner hearing of the drag (no planner data here: unseen).
    // Away from the edge: no scrolling any more.
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragScroll(&planner, 0, rect.CenterPoint()));
    target.now = 5000;
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragScroll(&planner, 0, rect.CenterPoint()));
    EXPECT_EQ(2u, planner.steps.size());
}

// Each part of the band along the view's edges gives its own scroll code:
// the low byte left (0), right (1) or neither (0xFF), the high byte above
// (0), below (1) or neither. A band the view cannot scroll (only sideways)
// gives no scrolling at all, and a new code waits the whole delay again.
TEST_F(DropTargetTest, EachPartOfTheEdgeBandScrollsItsOwnWay) {
    PlannerTestView& view = *planner.Current();
    view.dragScroll = DROPEFFECT_SCROLL;
    view.SetScrollTotal(10);
    const CRect rect = view.GetRect();
    const int inset = COleDropTarget::nScrollInset;
    const CPoint mid = rect.CenterPoint();
    struct Case {
        CPoint point;
        bool scrolls;
        UINT code;
    };
    const Case cases[] = {
        {CPoint(rect.left + 1, rect.top + 1), true, 0x0000u},              // top left corner
        {CPoint(rect.right - 1, rect.top + inset - 1), true, 0x0001u},     // top right corner
        {CPoint(mid.x, rect.top), true, 0x00FFu},                          // top edge
        {CPoint(rect.left, rect.bottom - 1), true, 0x0100u},               // bottom left corner
        {CPoint(rect.right - inset, rect.bottom - inset), true, 0x0101u},  // bottom right, inner edge
        {CPoint(rect.left + 2, mid.y), false, 0},                          // left edge only: sideways
        {CPoint(rect.right - 2, mid.y), false, 0},                         // right edge only
        {CPoint(mid.x, rect.bottom), false, 0},                            // outside the view
        {CPoint(mid.x, rect.top + inset), false, 0},                       // inside the inner part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        ClockedTarget fresh;
        fresh.Register(&planner);
        planner.steps.clear();
        fresh.now = 1000;
        const DROPEFFECT first = fresh.OnDragScroll(&planner, 0, c.point);
        fresh.now = 1000 + COleDropTarget::nScrollDelay + 1;
        const DROPEFFECT second = fresh.OnDragScroll(&planner, 0, c.point);
        if (!c.scrolls) {
            EXPECT_EQ(DROPEFFECT_NONE, first);
            EXPECT_EQ(DROPEFFECT_NONE, second);
            EXPECT_TRUE(planner.steps.empty());
        } else {
            EXPECT_EQ(DROPEFFECT_SCROLL | DROPEFFECT_MOVE, first);
            EXPECT_EQ(DROPEFFECT_SCROLL | DROPEFFECT_MOVE, second);
            ASSERT_EQ(1u, planner.steps.size());
            EXPECT_EQ(c.code, planner.steps[0]);
        }
        fresh.Revoke();
    }

    // Moving from the bottom band to the top band restarts the delay.
    planner.steps.clear();
    target.now = 1000;
    target.OnDragScroll(&planner, 0, CPoint(mid.x, rect.bottom - 2));
    target.now = 1051;
    target.OnDragScroll(&planner, 0, CPoint(mid.x, rect.bottom - 2));
    ASSERT_EQ(1u, planner.steps.size());
    target.now = 1200;
    EXPECT_EQ(DROPEFFECT_SCROLL | DROPEFFECT_MOVE, target.OnDragScroll(&planner, 0, CPoint(mid.x, rect.top + 2)));
    EXPECT_EQ(1u, planner.steps.size());
    target.now = 1251;
    target.OnDragScroll(&planner, 0, CPoint(mid.x, rect.top + 2));
    ASSERT_EQ(2u, planner.steps.size());
    EXPECT_EQ(0x00FFu, planner.steps[1]);
}

TEST_F(DropTargetTest, OtherViewsNeverScroll) {
    PlannerTestView& view = *planner.Current();
    view.dragScroll = DROPEFFECT_NONE;
    view.SetScrollTotal(10);
    const CRect rect = view.GetRect();
    for (DWORD now : {1000u, 2000u, 3000u}) {
        target.now = now;
        EXPECT_EQ(DROPEFFECT_NONE, target.OnDragScroll(&planner, 0, CPoint(rect.CenterPoint().x, rect.bottom - 2)));
    }
    EXPECT_TRUE(planner.steps.empty());
}

// A document view that records the drag events its planner target hands it.
class DropRecordingView : public CView {
public:
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint point) override {
        calls.push_back("enter " + std::to_string(point.x));
        return DROPEFFECT_COPY;
    }
    DROPEFFECT OnDragOver(COleDataObject*, DWORD dwKeyState, CPoint) override {
        calls.push_back("over " + std::to_string(dwKeyState));
        return DROPEFFECT_MOVE;
    }
    BOOL OnDrop(COleDataObject*, DROPEFFECT dropEffect, CPoint) override {
        calls.push_back("drop " + std::to_string(dropEffect));
        return dropAnswer;
    }
    void OnDragLeave() override { calls.push_back("leave"); }
    std::vector<std::string> calls;
    BOOL dropAnswer = TRUE;

protected:
    void OnDraw(CDC*) override {}
};

// A target registered for a view that hosts a planner hands planner data to
// the view's operations, answers the default effect for a drop the view
// takes, and never scrolls.
TEST(PlannerViewDropTarget, PlannerDataGoesToTheHostingView) {
    PopupHost host(0, 0, 420, 320);
    DropRecordingView* pView = new DropRecordingView;  // deletes itself with its window
    ASSERT_TRUE(pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 5));
    ClockedTarget target;
    ASSERT_TRUE(target.Register(pView));

    BlockData text(CF_UNICODETEXT);
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragEnter(pView, text.Object(), 0, CPoint(50, 50)));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(pView, text.Object(), DROPEFFECT_MOVE, DROPEFFECT_MOVE, CPoint(5, 5)));
    EXPECT_TRUE(pView->calls.empty());

    BlockData data((CLIPFORMAT)CQelPPlannerManagerCtrl::GetClipboardFormat());
    EXPECT_EQ(DROPEFFECT_COPY, target.OnDragEnter(pView, data.Object(), 0, CPoint(50, 60)));
    EXPECT_EQ(DROPEFFECT_MOVE, target.OnDragOver(pView, data.Object(), MK_CONTROL, CPoint(50, 60)));
    target.OnDragLeave(pView);
    EXPECT_EQ(DROPEFFECT_MOVE, target.OnDropEx(pView, data.Object(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                               CPoint(50, 60)));
    pView->dropAnswer = FALSE;
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(pView, data.Object(), DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                               CPoint(50, 60)));
    EXPECT_EQ((std::vector<std::string>{"enter 50", "over " + std::to_string(MK_CONTROL), "leave", "drop 2", "drop 1"}),
              pView->calls);
    for (DWORD now : {1000u, 2000u}) {
        target.now = now;
        EXPECT_EQ(DROPEFFECT_NONE, target.OnDragScroll(pView, 0, CPoint(200, 298)));
    }
    target.Revoke();
    pView->DestroyWindow();
}

}  // namespace
