// The day view under a drag: the preview of the dragged appointments turns a
// timed one all-day over the all-day area and an all-day one timed over the
// rows, rests without reloading where nothing changed, and the drop target
// scrolls the rows near the view's bottom after its delay.
#include <afxdisp.h>
#include <afxole.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerDropTarget.h"
#include "PlannerTestCalendar.h"
#include "PlannerTestDayPaint.h"

namespace {

// A planner on Monday 4 to Wednesday 6 March 2024 whose selected appointment
// is the dragged data.
struct DragSource {
    DragSource(const COleDateTime& start, const COleDateTime& finish, BOOL bAllDay)
        : planner(At(2024, 3, 4), At(2024, 3, 6)) {
        CQelPAppointment* pApp = new CQelPAppointment(start, finish, L"dragged");
        pApp->SetAllDay(bAllDay);
        planner.ctrl.AddAppointment(pApp, TRUE, FALSE);
        planner.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    }
    DayPaintPlanner planner;
};

// A point in the all-day area over a day of the target's range.
CPoint AllDayPointOf(DayPaintPlanner& p, int day) {
    LoggingDayView& view = p.View();
    const CRect& column = view.GetViewRects()[day];
    return CPoint(column.CenterPoint().x, column.top - view.GetAllDayAreaHeight() / 2);
}

// A drop target whose clock the test sets.
class DayViewClockedTarget : public CQelPPlannerDropTarget {
public:
    DWORD GetScrollTickCount() const override { return now; }
    DWORD now = 1000;
};

}  // namespace

TEST(PlannerDayViewDrag, ATimedAppointmentOverTheAllDayAreaPreviewsAsAllDayOnThatDay) {
    DragSource source(At(2024, 3, 5, 10), At(2024, 3, 5, 11), FALSE);
    PlannerDragData data(source.planner.ctrl);
    ASSERT_TRUE(data.saved);
    DayPaintPlanner target(At(2024, 3, 4), At(2024, 3, 6));
    LoggingDayView& view = target.View();

    const CPoint overWednesday = AllDayPointOf(target, 2);
    ASSERT_EQ(QelPlannerHitAllDay, view.HitTestArea(overWednesday));
    EXPECT_EQ(DROPEFFECT_MOVE, target.ctrl.OnDragOver(&data.object, 0, overWednesday));
    ASSERT_EQ(1, view.GetDragedAppointments().GetSize());
    const CQelPAppointment* pPreview = view.GetDragedAppointments()[0];
    EXPECT_TRUE(pPreview->IsAllDay());
    EXPECT_TRUE(pPreview->IsSelected());
    EXPECT_EQ(DateText(At(2024, 3, 6)), DateText(pPreview->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 6)), DateText(pPreview->GetFinish()));

    // Resting on the same place reloads nothing.
    EXPECT_EQ(DROPEFFECT_MOVE, view.OnDragOver(&data.object, 0, overWednesday));
    EXPECT_EQ(FALSE, view.IsDragChanged());
    EXPECT_EQ(pPreview, view.GetDragedAppointments()[0]);

    // Over the rows it is timed again, at the hovered row with its length.
    const CPoint overRow = view.GetDayRect(At(2024, 3, 6, 14)).CenterPoint();
    EXPECT_EQ(DROPEFFECT_MOVE, view.OnDragOver(&data.object, 0, overRow));
    EXPECT_EQ(QelPlannerDragChangedAllDay, view.IsDragChanged()) << "it left the all-day area";
    ASSERT_EQ(1, view.GetDragedAppointments().GetSize());
    pPreview = view.GetDragedAppointments()[0];
    EXPECT_FALSE(pPreview->IsAllDay());
    EXPECT_EQ(DateText(At(2024, 3, 6, 14)), DateText(pPreview->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 6, 15)), DateText(pPreview->GetFinish()));

    // Another row: the copies are rebuilt; the all-day area is not concerned.
    const CPoint lower = view.GetDayRect(At(2024, 3, 6, 16)).CenterPoint();
    view.OnDragOver(&data.object, 0, lower);
    EXPECT_EQ(QelPlannerDragChanged, view.IsDragChanged());
    target.ctrl.OnDragLeave();
}

TEST(PlannerDayViewDrag, AnAllDayAppointmentOverTheRowsPreviewsAsAMomentAtTheRow) {
    DragSource source(At(2024, 3, 5), At(2024, 3, 5), TRUE);
    PlannerDragData data(source.planner.ctrl);
    ASSERT_TRUE(data.saved);
    DayPaintPlanner target(At(2024, 3, 4), At(2024, 3, 6));
    LoggingDayView& view = target.View();
    const CPoint overRow = view.GetDayRect(At(2024, 3, 4, 9)).CenterPoint();
    EXPECT_EQ(DROPEFFECT_COPY, target.ctrl.OnDragOver(&data.object, MK_CONTROL, overRow));
    ASSERT_EQ(1, view.GetDragedAppointments().GetSize());
    const CQelPAppointment* pPreview = view.GetDragedAppointments()[0];
    EXPECT_FALSE(pPreview->IsAllDay());
    EXPECT_EQ(DateText(At(2024, 3, 4, 9)), DateText(pPreview->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 4, 9)), DateText(pPreview->GetFinish()));
    target.ctrl.OnDragLeave();
    EXPECT_EQ(0, view.GetDragedAppointments().GetSize());
}

TEST(PlannerDayViewDrag, NearTheBottomTheDropTargetScrollsARowAfterItsDelay) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6), 0x0809, 600, 200);
    DayViewClockedTarget target;
    target.Register(&p.ctrl);
    LoggingDayView& view = p.View();
    ASSERT_EQ(0, view.GetScrollOffset());
    const CRect rect = view.GetRect();
    const CPoint nearBottom(view.GetViewRects()[1].CenterPoint().x, rect.bottom - 2);
    EXPECT_EQ(DROPEFFECT_SCROLL, view.OnDragScroll(0, nearBottom) & DROPEFFECT_SCROLL);
    target.now = 1000;
    target.OnDragScroll(&p.ctrl, 0, nearBottom);
    target.now = 1050;
    target.OnDragScroll(&p.ctrl, 0, nearBottom);
    EXPECT_EQ(0, view.GetScrollOffset()) << "not before the delay";
    target.now = 1051;
    target.OnDragScroll(&p.ctrl, 0, nearBottom);
    EXPECT_EQ(1, view.GetScrollOffset());
    target.Revoke();
}
