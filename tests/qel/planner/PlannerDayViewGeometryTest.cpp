// The day view's geometry as the control lays it out: the time bar, the
// header and all-day area, the rows grown to fill a tall window, the all-day
// rows counted from the appointments and limited in a short window, the
// mapping between points and times, the current-time timer, and the ranges
// and view hours that must never leave the view without days or rows.
#include <afxdisp.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "PlannerTestRealViews.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"

namespace {

using SettableClock = SettablePlannerClock;

CQelPPlannerViewDay* DayView(RealViewsPlanner& p) { return DYNAMIC_DOWNCAST(CQelPPlannerViewDay, p.View()); }

// The view's row height before a layout grows it: the height the base pass
// measures, which the layout of a short window keeps.
int MeasuredRowHeight(RealViewsPlanner& p) {
    RealViewsPlanner shortOne(0x0809, FALSE, 500, 60);
    shortOne.ctrl.SetTimeScale(p.ctrl.GetTimeScale());
    shortOne.ctrl.AdjustLayout(FALSE);
    return DayView(shortOne)->GetRowHeight();
}

void AddAllDay(RealViewsPlanner& p, const COleDateTime& start, const COleDateTime& finish) {
    CQelPAppointment* pApp = new CQelPAppointment(start, finish, L"all day");
    pApp->SetAllDay(TRUE);
    p.ctrl.AddAppointment(pApp, TRUE, FALSE);
}

}  // namespace

TEST(PlannerDayViewGeometry, TheTimeBarIsTwoAndAHalfRowsWideOnHourlyRowsAndThreeOnShorterOnes) {
    const struct {
        int scale;
        int rows;
        double barRows;
    } cases[] = {
        {0, 24, 2.5},  // 60 minutes
        {3, 96, 3.0},  // 15 minutes
        {1, 48, 3.0},  // 30 minutes
    };
    for (const auto& c : cases) {
        RealViewsPlanner p(0x0809, FALSE, 500, 200);
        p.ctrl.SetTimeScale(c.scale);
        p.ctrl.AdjustLayout(FALSE);
        CQelPPlannerViewDay* pDay = DayView(p);
        ASSERT_NE(nullptr, pDay);
        EXPECT_EQ(c.rows, pDay->GetRowsPerDay()) << c.scale;
        const int h = pDay->GetRowHeight();
        ASSERT_EQ(MeasuredRowHeight(p), h) << "a short window keeps the measured rows";
        const CRect bar = pDay->GetTimeBarRect();
        EXPECT_EQ(5 + (int)(h * c.barRows), bar.Width()) << c.scale;
        EXPECT_EQ(0, bar.top);
        EXPECT_EQ(200, bar.bottom) << "the bar runs down the whole client area";
        EXPECT_EQ(bar.right, pDay->GetRect().left + bar.Width());
        EXPECT_EQ(bar.right, pDay->GetViewRects()[0].left);
    }
    // The narrow-bar flag keeps 2.5 rows on any scale.
    RealViewsPlanner p(0x0809, FALSE, 500, 200);
    p.ctrl.SetTimeScale(3);
    p.ctrl.SetDrawFlags(QelPlannerDrawNarrowTimeBar);
    p.ctrl.AdjustLayout(FALSE);
    EXPECT_EQ(5 + (int)(DayView(p)->GetRowHeight() * 2.5), DayView(p)->GetTimeBarRect().Width());
}

// The caption flags give the header a height of its own: a line of one row,
// or of five quarters of a row for large captions, and a second line of one
// row, or five quarters with its own flag. Without them it is one row.
TEST(PlannerDayViewGeometry, TheCaptionFlagsGiveTheHeaderItsLines) {
    const struct {
        DWORD flags;
        int quarters;  // header height in quarter rows, each line truncated on its own
        int second;    // 0 one line; 4 or 5 quarters of a second line
    } cases[] = {
        {0, 4, 0},
        {QelPlannerDrawBigRows, 5, 0},
        {QelPlannerDrawTwoLineCaptions, 4, 4},
        {QelPlannerDrawTwoLineCaptions | QelPlannerDrawBigSecondLine, 4, 5},
        {QelPlannerDrawTwoLineCaptions | QelPlannerDrawBigRows, 5, 4},
        {QelPlannerDrawTwoLineCaptions | QelPlannerDrawBigRows | QelPlannerDrawBigSecondLine, 5, 5},
        {QelPlannerDrawBigSecondLine, 4, 0},  // no second line to enlarge
    };
    // The text row height (GetRowHeight answers 5/4 of it with large rows).
    RealViewsPlanner plain(0x0809, FALSE, 500, 200);
    plain.ctrl.AdjustLayout(FALSE);
    const int h = DayView(plain)->GetRowHeight();
    for (const auto& c : cases) {
        RealViewsPlanner p(0x0809, FALSE, 500, 200);
        p.ctrl.SetDrawFlags(c.flags);
        p.ctrl.AdjustLayout(FALSE);
        CQelPPlannerViewDay* pDay = DayView(p);
        const int expected = h * c.quarters / 4 + (c.second != 0 ? h * c.second / 4 : 0);
        EXPECT_EQ(expected, pDay->GetHeaderHeight()) << std::hex << c.flags;
        EXPECT_EQ(pDay->GetHeaderHeight() + pDay->GetAllDayAreaHeight(), pDay->GetRect().top) << std::hex << c.flags;
    }
}

TEST(PlannerDayViewGeometry, ATallWindowGrowsTheRowsAndGivesTheRestToTheAllDayArea) {
    RealViewsPlanner p(0x0809, FALSE, 500, 1003);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayView(p);
    const int h = pDay->GetRowHeight();
    EXPECT_GT(h, MeasuredRowHeight(p));
    const CRect grid = pDay->GetViewRects()[0];
    EXPECT_EQ(24 * h, grid.Height()) << "the rows fill the grid exactly";
    EXPECT_EQ(1003, grid.bottom);
    // The header is one row; the all-day area holds its one empty row and
    // the pixels the rows leave, less than another row.
    EXPECT_EQ(h, pDay->GetHeaderHeight());
    EXPECT_GE(pDay->GetAllDayAreaHeight(), h + 2);
    EXPECT_EQ(1003, pDay->GetHeaderHeight() + pDay->GetAllDayAreaHeight() + 24 * h);
    EXPECT_EQ(grid.top, pDay->GetHeaderHeight() + pDay->GetAllDayAreaHeight());
}

TEST(PlannerDayViewGeometry, OneEmptyAllDayRowIsAlwaysThere) {
    RealViewsPlanner p(0x0809, FALSE, 500, 200);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayView(p);
    EXPECT_EQ(1, pDay->GetAllDayRowCount());
    EXPECT_GE(pDay->GetAllDayAreaHeight(), pDay->GetRowHeight() + 2);
}

TEST(PlannerDayViewGeometry, ManyAllDayRowsTakeAtMostHalfTheViewAndTheHeaderBarScrollsTheRest) {
    RealViewsPlanner p(0x0809, FALSE, 500, 150);
    for (int i = 0; i < 4; i++) AddAllDay(p, At(2024, 3, 5), At(2024, 3, 5));
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayView(p);
    ASSERT_EQ(4, pDay->GetAllDayRowCount());
    const int h = pDay->GetRowHeight();
    const int pitch = h + 2;
    const int view = 150 - pDay->GetHeaderHeight();  // the all-day area and the grid
    const int fit = std::max(view / (2 * pitch), 1);
    ASSERT_LT(fit, 4) << "the window is short enough to limit the area";
    // The fitting rows, and the pixels the grid's rows leave (less than a row).
    EXPECT_GE(pDay->GetAllDayAreaHeight(), fit * pitch);
    EXPECT_LT(pDay->GetAllDayAreaHeight(), fit * pitch + h);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(p.ctrl.GetHeaderScrollBarCtrl(SB_VERT)->GetScrollInfo(&si, SIF_ALL));
    EXPECT_EQ(3, si.nMax) << "rows 0 to 3";
    EXPECT_EQ((UINT)fit, si.nPage);

    // Without header scrolling every row is shown.
    p.ctrl.SetHeaderScrollingEnabled(FALSE);
    p.ctrl.AdjustLayout(FALSE);
    EXPECT_GE(pDay->GetAllDayAreaHeight(), 4 * pitch);
}

TEST(PlannerDayViewGeometry, AllDayRowsAreCountedPerDayAndOnDayZeroForOneDay) {
    RealViewsPlanner p(0x0809, FALSE, 500, 600);
    CQelPPlannerViewDay* pDay = DayView(p);
    // Tuesday 5 to Thursday 7 March.
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 4, 10), At(2024, 3, 5, 12), L"a"), TRUE, FALSE);
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 6, 9), At(2024, 3, 7, 10), L"b"), TRUE, FALSE);
    AddAllDay(p, At(2024, 3, 7), At(2024, 3, 7));
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"timed"), TRUE, FALSE);
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
    ASSERT_EQ(3, pDay->GetViewDuration());
    EXPECT_EQ(2, pDay->GetAllDayRowCount()) << "Thursday holds b and the all-day one";
    // A timed appointment ending at midnight does not reach into that day.
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 8), At(2024, 3, 7), L"to midnight"), TRUE, FALSE);
    EXPECT_EQ(2, pDay->GetAllDayRowCount());
    // One day: every all-day and multi-day appointment of the day counts, on day 0.
    p.ctrl.SetDateInterval(At(2024, 3, 6), At(2024, 3, 6));
    ASSERT_EQ(1, pDay->GetViewDuration());
    EXPECT_EQ(2, pDay->GetAllDayRowCount()) << "b and the one to midnight";
}

TEST(PlannerDayViewGeometry, PointsAndTimesMapBothWays) {
    RealViewsPlanner p(0x0809, FALSE, 500, 600);
    p.ctrl.SetTimeScale(1);  // 30 minutes
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
    CQelPPlannerViewDay* pDay = DayView(p);
    ASSERT_EQ(3, (int)pDay->GetViewRects().GetSize());
    const COleDateTime times[] = {At(2024, 3, 5, 0), At(2024, 3, 6, 10), At(2024, 3, 6, 10, 30), At(2024, 3, 7, 1)};
    for (const COleDateTime& t : times) {
        const CRect row = pDay->GetDayRect(t);
        ASSERT_FALSE(row.IsRectEmpty()) << DateText(t);
        EXPECT_EQ(pDay->GetRowHeight(), row.Height());
        EXPECT_EQ(DateText(t), DateText(pDay->GetDateFromPoint(row.CenterPoint())));
    }
    // 10:15 lies in the 10:00 row.
    EXPECT_EQ(pDay->GetDayRect(At(2024, 3, 6, 10)), pDay->GetDayRect(At(2024, 3, 6, 10, 15)));
    // Outside the range: no row.
    EXPECT_TRUE(pDay->GetDayRect(At(2024, 3, 8, 10)).IsRectEmpty());
    EXPECT_TRUE(pDay->GetDayRect(At(2024, 3, 4, 23)).IsRectEmpty());
    // Above the grid: the day alone.
    const CRect column = pDay->GetViewRects()[1];
    EXPECT_EQ(DateText(At(2024, 3, 6)), DateText(pDay->GetDateFromPoint(CPoint(column.CenterPoint().x, 2))));
}

TEST(PlannerDayViewGeometry, ATimeBarPointGivesTheViewsOwnDate) {
    RealViewsPlanner p(0x0809, FALSE, 500, 600);
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
    CQelPPlannerViewDay* pDay = DayView(p);
    // The view's own date moves to Thursday while it shows the same days.
    pDay->CQelPPlannerView::SetDate(At(2024, 3, 7));
    ASSERT_EQ(DateText(At(2024, 3, 5)), DateText(pDay->GetDateStart()));
    const CRect row = pDay->GetDayRect(At(2024, 3, 5, 10));
    const CPoint inBar(pDay->GetTimeBarRect().CenterPoint().x, row.CenterPoint().y);
    EXPECT_EQ(DateText(At(2024, 3, 7, 10)), DateText(pDay->GetDateFromPoint(inBar)));
}

TEST(PlannerDayViewGeometry, TheCurrentTimeTimerRunsWhileNowIsShown) {
    RealViewsPlanner p(0x0809, FALSE, 500, 400);
    SettableClock clock(At(2024, 3, 5, 14, 20));  // in place of the fixture's
    p.ctrl.SetDate(At(2024, 3, 5));
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayView(p);
    EXPECT_TRUE(pDay->IsCurrentTimeInView());
    EXPECT_TRUE(pDay->IsTimeLineTimerRunning());
    EXPECT_EQ(DateText(At(2024, 3, 5, 14, 20)), DateText(pDay->GetTimeLineTime()));

    // A tick keeps the new time while it is shown.
    SettableClock::Moment() = At(2024, 3, 5, 14, 21);
    EXPECT_TRUE(pDay->OnTimer(QelPlannerTimeLineTimerID));
    EXPECT_TRUE(pDay->IsTimeLineTimerRunning());
    EXPECT_EQ(DateText(At(2024, 3, 5, 14, 21)), DateText(pDay->GetTimeLineTime()));

    // Past the last view hour the tick stops the timer.
    p.ctrl.SetViewHours(8.0, 18.0);
    SettableClock::Moment() = At(2024, 3, 5, 19, 0);
    EXPECT_TRUE(pDay->OnTimer(QelPlannerTimeLineTimerID));
    EXPECT_FALSE(pDay->IsTimeLineTimerRunning());

    // Another day shown: the layout leaves it stopped; back on today it runs again.
    SettableClock::Moment() = At(2024, 3, 5, 14, 20);
    p.ctrl.SetDate(At(2024, 3, 12));
    p.ctrl.AdjustLayout(FALSE);
    EXPECT_FALSE(pDay->IsTimeLineTimerRunning());
    p.ctrl.SetDate(At(2024, 3, 5));
    p.ctrl.AdjustLayout(FALSE);
    EXPECT_TRUE(pDay->IsTimeLineTimerRunning());
    // The month view has no mark: switching stops it.
    p.ctrl.SetType(QelPlannerViewMonth);
    EXPECT_FALSE(pDay->IsTimeLineTimerRunning());
}

TEST(PlannerDayViewGeometry, DatesTheWrongWayRoundShowTheSameDays) {
    RealViewsPlanner p(0x0809, FALSE, 500, 400);
    CQelPPlannerViewDay* pDay = DayView(p);
    pDay->SetDateInterval(At(2024, 3, 7, 9), At(2024, 3, 5, 18));
    EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(pDay->GetDateStart()));
    EXPECT_EQ(At(2024, 3, 7) + COleDateTimeSpan(0, 23, 59, 59), pDay->GetDateEnd());
    EXPECT_EQ(3, pDay->GetViewDuration());
}

TEST(PlannerDayViewGeometry, ViewHoursThatWouldLeaveNoRowsChangeNothing) {
    const struct {
        double first, last;
        bool taken;
    } cases[] = {
        {8.0, 18.0, true},   {9.30, 9.30, true}, {0.0, 23.0, true},  {18.0, 8.0, false},
        {-1.0, 10.0, false}, {8.0, 24.0, false}, {9.30, 9.0, false},
    };
    for (const auto& c : cases) {
        RealViewsPlanner p(0x0809, FALSE, 500, 400);
        p.ctrl.SetViewHours(7.0, 20.0);
        p.ctrl.SetViewHours(c.first, c.last);
        EXPECT_EQ(c.taken ? c.first : 7.0, p.ctrl.GetFirstViewHourValue()) << c.first << "-" << c.last;
        EXPECT_EQ(c.taken ? c.last : 20.0, p.ctrl.GetLastViewHourValue()) << c.first << "-" << c.last;
        p.ctrl.AdjustLayout(FALSE);
        EXPECT_GT(DayView(p)->GetRowsPerDay(), 0);
    }
}
