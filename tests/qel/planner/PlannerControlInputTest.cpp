// The planner control's side of the mouse and the keyboard, over test views
// whose hit tests the tests script: caption clicks of the month view, Tab,
// the mouse held for a time interval, Esc, the drag rectangle, and the
// click and key notifications.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "MessagePump.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestRangeView.h"

namespace {

// The point inside the month view's cell of a day (35 cells across the view).
CPoint MonthCellPoint(RangeTestCtrl& ctrl, const COleDateTime& day) {
    const CRect rect = ctrl.GetCurrentView()->GetDayRect(day);
    return rect.CenterPoint();
}

TEST(PlannerControlInput, AMonthDayCaptionClickOpensThatDay) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewMonth);
    p.ctrl.UpdateWindow();
    const CPoint point = MonthCellPoint(p.ctrl, At(2024, 3, 13));
    ASSERT_EQ(DateText(At(2024, 3, 13)), DateText(p.ctrl.GetCurrentView()->GetDateFromPoint(point)));
    p.ctrl.Current()->forcedHit = QelPlannerHitDayCaption;
    p.owner.notes.clear();
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DAYCAPTION_CLICK));
    EXPECT_EQ(QelPlannerViewDay, p.ctrl.GetType());
    EXPECT_EQ(DateText(At(2024, 3, 13)), DateText(p.ctrl.GetDate()));
}

TEST(PlannerControlInput, AnOwnerAnsweringTheDayCaptionClickKeepsTheView) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewMonth);
    const CPoint point = MonthCellPoint(p.ctrl, At(2024, 3, 13));
    p.ctrl.Current()->forcedHit = QelPlannerHitDayCaption;
    p.owner.replies[QelP_PLANNER_DAYCAPTION_CLICK] = 1;
    p.owner.notes.clear();
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DAYCAPTION_CLICK)) << "the owner was asked";
    EXPECT_EQ(QelPlannerViewMonth, p.ctrl.GetType());
}

TEST(PlannerControlInput, AWeekBarClickShowsThatWeek) {
    PlannerLocaleScope locale(0x0809);  // Monday first
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewMonth);
    ASSERT_EQ(DateText(At(2024, 2, 26)), DateText(p.ctrl.GetDateStart()));
    p.ctrl.Current()->forcedHit = QelPlannerHitWeekCaption;
    p.ctrl.Range()->weekFromPoint = 2;  // the third row
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 100));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_WEEKCAPTION_CLICK));
    EXPECT_EQ(QelPlannerViewWeek, p.ctrl.GetType());
    EXPECT_EQ(DateText(At(2024, 3, 11)), DateText(p.ctrl.GetDateStart()));
}

TEST(PlannerControlInput, TabSelectsFirstNextAndNoneAfterTheLast) {
    NavigatedPlanner p;
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 5));
    for (int hour : {9, 11, 14})
        p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, hour), At(2024, 3, 5, hour, 30), L""));
    ASSERT_EQ(3, p.ctrl.GetQueryAppointmentsCount());
    const int expectedHours[] = {9, 11, 14, -1};
    p.owner.notes.clear();
    for (int expected : expectedHours) {
        p.ctrl.SendMessage(WM_KEYDOWN, VK_TAB, 1);
        if (expected < 0) {
            EXPECT_EQ(0, p.ctrl.GetSelectedAppointmentsCount());
        } else {
            ASSERT_EQ(1, p.ctrl.GetSelectedAppointmentsCount());
            EXPECT_EQ(expected, p.ctrl.GetSelectedAppointment()->GetStart().GetHour());
        }
    }
    const auto keys = p.owner.Of(QelP_PLANNER_KEYDOWN);
    ASSERT_EQ(4u, keys.size());
    EXPECT_EQ((WPARAM)VK_TAB, keys[0].wParam);
    EXPECT_EQ(1, LOWORD(keys[0].lParam));
}

TEST(PlannerControlInput, ATimeHeldWithTheMouseIsReportedToTheEndOfItsRow) {
    NavigatedPlanner p;
    p.ctrl.Current()->minimumSpan = COleDateTimeSpan(0, 0, 30, 0);
    p.ctrl.StartMouseCapture();
    ASSERT_TRUE(p.ctrl.IsCaptured());
    // Dragged upwards from 11:00 to 10:00.
    p.ctrl.Current()->SetCaptureDates(At(2024, 3, 5, 11), At(2024, 3, 5, 10));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 100));
    EXPECT_FALSE(p.ctrl.IsCaptured());
    ASSERT_EQ(1u, p.ctrl.selectedIntervals.size());
    EXPECT_EQ(DateText(At(2024, 3, 5, 10)), DateText(p.ctrl.selectedIntervals[0].first));
    EXPECT_EQ(DateText(At(2024, 3, 5, 11, 30)), DateText(p.ctrl.selectedIntervals[0].second));

    // Not with an appointment selected, nor without a capture.
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"");
    p.ctrl.AddAppointment(pApp);
    p.ctrl.SelectAppointment(p.ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    p.ctrl.StartMouseCapture();
    p.ctrl.Current()->SetCaptureDates(At(2024, 3, 5, 11), At(2024, 3, 5, 12));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 100));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 100));
    EXPECT_EQ(1u, p.ctrl.selectedIntervals.size());
}

TEST(PlannerControlInput, EscapeEndsTheCaptureAndRestores) {
    NavigatedPlanner p;
    p.ctrl.StartMouseCapture();
    ASSERT_EQ(p.ctrl.GetSafeHwnd(), ::GetCapture());
    p.ctrl.SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_FALSE(p.ctrl.IsCaptured());
    EXPECT_NE(p.ctrl.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(1, p.ctrl.Range()->restored);
    // Another mouse button ends it too, without restoring.
    p.ctrl.StartMouseCapture();
    p.ctrl.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 40));
    EXPECT_FALSE(p.ctrl.IsCaptured());
    EXPECT_EQ(1, p.ctrl.Range()->restored);
}

TEST(PlannerControlInput, AMoveInsideTheDragRectangleIsNoDrag) {
    NavigatedPlanner p;
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L""));
    p.ctrl.SelectAppointment(p.ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    p.ctrl.Range()->dragAllowed = true;  // the mouse went down on the selected appointment
    CPoint start(100, 150);
    CPoint screen = start;
    p.ctrl.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    p.ctrl.StartMouseCapture();
    const int half = ::GetSystemMetrics(SM_CXDRAG) / 2;
    const struct {
        int dx;
        bool drag;
    } cases[] = {{0, false}, {half - 1, false}, {-half, false}, {half + ::GetSystemMetrics(SM_CXDRAG), true}};
    for (const auto& c : cases) {
        p.ctrl.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(start.x + c.dx, start.y));
        EXPECT_EQ(c.drag, p.ctrl.IsDragBeginning() != FALSE) << c.dx;
    }
    p.ctrl.SendMessage(WM_CANCELMODE);
}

TEST(PlannerControlInput, ADoubleClickIsReportedWithItsPoint) {
    NavigatedPlanner p;
    p.ctrl.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(33, 77));
    const auto clicks = p.owner.Of(QelP_PLANNER_LBUTTONDBLCLK);
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ((WPARAM)MK_LBUTTON, clicks[0].wParam);
    EXPECT_EQ(MAKELPARAM(33, 77), clicks[0].lParam);
}

}  // namespace
