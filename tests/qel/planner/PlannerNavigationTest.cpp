// The planner control's view switching, date navigation and linked month
// calendar, over test views that keep the ranges the real views keep
// (PlannerTestRangeView.h).
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointmentMultiStorage.h"
#include "CQelPCalendar.h"
#include "CQelPPlannerManagerCtrl.h"
#include "MessagePump.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestCalendar.h"
#include "PlannerTestDates.h"
#include "PlannerTestOwner.h"
#include "PlannerTestRangeView.h"
#include "PlannerTestSeries.h"
#include "PlannerTestView.h"
#include "QelPlannerDates.h"

namespace {

// Records WM_SETREDRAW and checks that redrawing ends switched on.
struct RedrawWatch {
    explicit RedrawWatch(CWnd& wnd) : recorder(wnd.GetSafeHwnd()) {}
    // Every switch-off was followed by a switch-on.
    bool EndsOn() const {
        const std::vector<WPARAM> switches = recorder.WParamsOf(WM_SETREDRAW);
        return switches.empty() || switches.back() == TRUE;
    }
    MessageRecorder recorder;
};

TEST(PlannerNavigation, AWholeWeekFromItsFirstDayShowsTheWeekView) {
    const struct {
        LCID lcid;
        COleDateTime start, end;
        BOOL keep;
        int type;
        COleDateTime first;
        int days;
    } cases[] = {
        // Monday first: Monday 4 to Sunday 10 March.
        {0x0809, At(2024, 3, 4), At(2024, 3, 10), FALSE, QelPlannerViewWeek, At(2024, 3, 4), 7},
        {0x0809, At(2024, 3, 4), At(2024, 3, 10), TRUE, QelPlannerViewDay, At(2024, 3, 4), 7},
        // Sunday first: Sunday 3 to Saturday 9 March; the week view starts on the Monday after.
        {0x0409, At(2024, 3, 3), At(2024, 3, 9), FALSE, QelPlannerViewWeek, At(2024, 3, 4), 7},
        // Not from the week's first day: the day view.
        {0x0809, At(2024, 3, 5), At(2024, 3, 11), FALSE, QelPlannerViewDay, At(2024, 3, 5), 7},
        {0x0809, At(2024, 3, 4), At(2024, 3, 11), FALSE, QelPlannerViewMonth, At(2024, 3, 4), 8},
        {0x0409, At(2024, 3, 5), At(2024, 3, 7), FALSE, QelPlannerViewDay, At(2024, 3, 5), 3},
    };
    for (const auto& c : cases) {
        PlannerLocaleScope locale(c.lcid);
        NavigatedPlanner p;
        p.ctrl.SetKeepWeekSelection(c.keep);
        RedrawWatch redraw(p.ctrl);
        p.ctrl.SetDateInterval(c.start, c.end);
        EXPECT_EQ(c.type, p.ctrl.GetType()) << DateText(c.start) << " keep " << c.keep;
        EXPECT_EQ(DateText(c.first), DateText(p.ctrl.GetDateStart())) << DateText(c.start);
        EXPECT_EQ(c.days, p.ctrl.GetViewDuration()) << DateText(c.start);
        EXPECT_TRUE(redraw.EndsOn());
        EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DATE_CHANGED));
    }
}

TEST(PlannerNavigation, AShortIntervalStaysInTheMultiResourceView) {
    NavigatedPlanner p(TRUE);
    p.ctrl.SetType(QelPlannerViewMulti);
    ASSERT_EQ(QelPlannerViewMulti, p.ctrl.GetType());
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
    EXPECT_EQ(QelPlannerViewMulti, p.ctrl.GetType());
    EXPECT_EQ(3, p.ctrl.GetViewDuration());
}

TEST(PlannerNavigation, TheMultiResourceViewNeedsAMultiResourceStorage) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewMulti);
    EXPECT_EQ(QelPlannerViewDay, p.ctrl.GetType());
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_TYPE_CHANGED));
}

TEST(PlannerNavigation, SwitchingTheTypeIsReportedWithOldAndNewType) {
    NavigatedPlanner p;
    RedrawWatch redraw(p.ctrl);
    p.ctrl.SetType(QelPlannerViewMonth);
    const auto changes = p.owner.Of(QelP_PLANNER_TYPE_CHANGED);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(0u, changes[0].wParam);
    EXPECT_EQ(3, changes[0].lParam);
    EXPECT_TRUE(redraw.EndsOn());
    p.ctrl.SetType(QelPlannerViewMonth);
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_TYPE_CHANGED));
}

TEST(PlannerNavigation, FromTheWeekTheDayViewSelectsTheFirstWorkingSlot) {
    NavigatedPlanner p;
    p.ctrl.SetTimeScale(1);  // rows of 30 minutes
    p.ctrl.SetWorkingHours(8.30, 17.0);
    p.ctrl.SetType(QelPlannerViewWeek);
    p.ctrl.SetType(QelPlannerViewDay);
    const COleDateTime expected = p.ctrl.GetDateStart() + COleDateTimeSpan(0, 8, 30, 0);
    EXPECT_EQ(DateText(expected), DateText(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(DateText(expected), DateText(p.ctrl.GetSelectionEnd()));
}

TEST(PlannerNavigation, SettingTheShownDateAgainDoesNothing) {
    NavigatedPlanner p;
    RedrawWatch redraw(p.ctrl);
    p.ctrl.SetDate(At(2024, 3, 5, 16));
    EXPECT_EQ(0, p.owner.Count(QelP_PLANNER_DATE_CHANGED));
    EXPECT_EQ(0, redraw.recorder.Count(WM_SETREDRAW));
    p.ctrl.SetDate(At(2024, 3, 8));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DATE_CHANGED));
    EXPECT_EQ(DateText(At(2024, 3, 8)), DateText(p.ctrl.GetDate()));
    EXPECT_TRUE(redraw.EndsOn());
}

TEST(PlannerNavigation, TheDayViewKeepsTheSelectedTimeOnAnotherDay) {
    NavigatedPlanner p;
    p.ctrl.GetCurrentView()->SetSelection(At(2024, 3, 5, 10), At(2024, 3, 5, 11), FALSE);
    p.ctrl.SetDate(At(2024, 3, 12));
    EXPECT_EQ(DateText(At(2024, 3, 12, 10)), DateText(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(DateText(At(2024, 3, 12, 11)), DateText(p.ctrl.GetSelectionEnd()));
    // A selection drawn backwards keeps its direction.
    p.ctrl.GetCurrentView()->SetSelection(At(2024, 3, 12, 15), At(2024, 3, 12, 13), FALSE);
    p.ctrl.SetDate(At(2024, 3, 14));
    EXPECT_EQ(DateText(At(2024, 3, 14, 13)), DateText(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(DateText(At(2024, 3, 14, 15)), DateText(p.ctrl.GetSelectionEnd()));
}

TEST(PlannerNavigation, TheWorkWeekKeepsItsRangeForADayItShowsAndMovesTheSelectedTime) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewWorkWeek);
    ASSERT_EQ(DateText(At(2024, 3, 4)), DateText(p.ctrl.GetDateStart()));
    p.ctrl.GetCurrentView()->SetSelection(At(2024, 3, 5, 10), At(2024, 3, 5, 11), FALSE);
    RedrawWatch redraw(p.ctrl);
    p.owner.notes.clear();
    p.ctrl.SetDate(At(2024, 3, 7));
    EXPECT_EQ(DateText(At(2024, 3, 4)), DateText(p.ctrl.GetDateStart()));
    EXPECT_EQ(DateText(At(2024, 3, 8) + kLastSecond), DateText(p.ctrl.GetDateEnd()));
    EXPECT_EQ(DateText(At(2024, 3, 7)), DateText(p.ctrl.GetDate()));
    EXPECT_EQ(DateText(At(2024, 3, 7, 10)), DateText(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(DateText(At(2024, 3, 7, 11)), DateText(p.ctrl.GetSelectionEnd()));
    EXPECT_TRUE(redraw.EndsOn());
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_DATE_CHANGED));
}

TEST(PlannerNavigation, TheMonthViewMovesItsDateWithinItsRange) {
    NavigatedPlanner p;
    p.ctrl.SetType(QelPlannerViewMonth);
    const COleDateTime first = p.ctrl.GetDateStart();
    p.ctrl.SetDate(At(2024, 3, 20));
    EXPECT_EQ(DateText(first), DateText(p.ctrl.GetDateStart()));
    EXPECT_EQ(DateText(At(2024, 3, 20)), DateText(p.ctrl.GetDate()));
    EXPECT_EQ(DateText(At(2024, 3, 20)), DateText(p.ctrl.GetSelectionStart()));
    p.ctrl.SetDate(At(2024, 5, 2));
    EXPECT_EQ(DateText(At(2024, 4, 29)), DateText(p.ctrl.GetDateStart()));
}

TEST(PlannerNavigation, TimeChangeReachesOnlyTheDayLikeViews) {
    NavigatedPlanner p(TRUE);
    for (int type : {0, 1, 2, 3, 4}) {
        p.ctrl.SetType(type);
        ASSERT_EQ(type, p.ctrl.GetType());
        PlannerTestView* pView = p.ctrl.Current();
        pView->timers.clear();
        p.ctrl.SendMessage(WM_TIMECHANGE);
        const bool dayLike = type == 0 || type == 1 || type == 4;
        EXPECT_EQ(dayLike ? 1u : 0u, pView->timers.size()) << type;
        if (dayLike && !pView->timers.empty()) EXPECT_EQ(1974u, pView->timers[0]);
    }
}

TEST(PlannerNavigation, LinkingACalendarLinksItBack) {
    LinkedCalendar l;
    EXPECT_EQ(&l.calendar, l.p.ctrl.GetCalendar());
    EXPECT_EQ(&l.p.ctrl, l.calendar.GetPlanner());
    l.p.ctrl.SetCalendar(NULL);
    EXPECT_EQ(nullptr, l.calendar.GetPlanner());
}

TEST(PlannerNavigation, TheCalendarSelectsTheShownDays) {
    LinkedCalendar l;
    l.p.ctrl.SetDateInterval(At(2024, 3, 12), At(2024, 3, 14));
    std::vector<COleDateTime> days = l.Selected();
    ASSERT_EQ(3u, days.size());
    EXPECT_EQ(DateText(At(2024, 3, 12)), DateText(days.front()));
    EXPECT_EQ(DateText(At(2024, 3, 14)), DateText(days.back()));
    l.p.ctrl.SetType(QelPlannerViewWeek);
    days = l.Selected();
    ASSERT_EQ(7u, days.size());
    EXPECT_EQ(DateText(At(2024, 3, 11)), DateText(days.front()));
}

TEST(PlannerNavigation, TheCalendarMarksEveryDayATimedAppointmentTouches) {
    const struct {
        COleDateTime start, finish;
        BOOL allDay;
        std::vector<int> marked;  // days of February and March 2024: 100 + day for March
    } cases[] = {
        {At(2024, 2, 28, 22), At(2024, 3, 1, 1), FALSE, {28, 29, 101}},
        {At(2024, 2, 28, 22), At(2024, 2, 29), FALSE, {28}},  // a finish at midnight is the day before's
        {At(2024, 2, 28, 22), At(2024, 2, 29, 1), FALSE, {28, 29}},
        {At(2024, 2, 28), At(2024, 2, 29), TRUE, {}},
    };
    for (const auto& c : cases) {
        LinkedCalendar l;
        l.calendar.SetDate(At(2024, 2, 28));
        ASSERT_FALSE(l.calendar.m_LastVisibleDay < At(2024, 3, 3)) << "February and March are shown";
        CQelPAppointment* pApp = new CQelPAppointment(c.start, c.finish, L"");
        pApp->SetAllDay(c.allDay);
        l.p.ctrl.AddAppointment(pApp, TRUE, FALSE);
        for (int day = 20; day <= 29; day++) {
            const bool expected = std::find(c.marked.begin(), c.marked.end(), day) != c.marked.end();
            EXPECT_EQ(expected, l.calendar.IsDateMarked(2024, 2, day) != FALSE) << DateText(c.start) << " Feb " << day;
        }
        for (int day = 1; day <= 3; day++) {
            const bool expected = std::find(c.marked.begin(), c.marked.end(), 100 + day) != c.marked.end();
            EXPECT_EQ(expected, l.calendar.IsDateMarked(2024, 3, day) != FALSE) << DateText(c.start) << " Mar " << day;
        }
    }
}

// The occurrences of a series on the calendar's last shown day start after
// that day's midnight and are marked all the same.
TEST(PlannerNavigation, TheCalendarMarksTheOccurrencesOfItsLastShownDay) {
    LinkedCalendar l;
    l.calendar.SetDate(At(2024, 2, 28));
    const COleDateTime last = QelDateOnly(l.calendar.m_LastVisibleDay);
    l.p.ctrl.AddAppointment(NewDailyMaster(QelAddDays(last, -1), 9, 10, 0), TRUE, FALSE);
    EXPECT_FALSE(l.calendar.IsDateMarked(QelAddDays(last, -2).GetYear(), QelAddDays(last, -2).GetMonth(),
                                         QelAddDays(last, -2).GetDay()));
    EXPECT_TRUE(l.calendar.IsDateMarked(QelAddDays(last, -1).GetYear(), QelAddDays(last, -1).GetMonth(),
                                        QelAddDays(last, -1).GetDay()));
    EXPECT_TRUE(l.calendar.IsDateMarked(last.GetYear(), last.GetMonth(), last.GetDay())) << DateText(last);
}

TEST(PlannerNavigation, TheCalendarHandsItsKeysToThePlanner) {
    LinkedCalendar l;
    MessageRecorder keys(l.p.ctrl.GetSafeHwnd());
    MSG msg = {l.calendar.GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0x00010001, 0, {0, 0}};
    EXPECT_TRUE(l.calendar.PreTranslateMessage(&msg));
    ASSERT_EQ(1, keys.Count(WM_KEYDOWN));
    EXPECT_EQ((WPARAM)VK_RIGHT, keys.WParamsOf(WM_KEYDOWN)[0]);
    // Unlinked, the calendar keeps them.
    l.p.ctrl.SetCalendar(NULL);
    EXPECT_TRUE(l.calendar.PreTranslateMessage(&msg));
    EXPECT_EQ(1, keys.Count(WM_KEYDOWN));
}

}  // namespace
