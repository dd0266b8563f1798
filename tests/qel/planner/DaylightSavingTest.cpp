// Planner dates are wall-clock dates: a day is 24 hours whatever the time
// zone's daylight saving does. The C runtime's zone is switched to one whose
// clocks go forward on the night of 10 March 2024 (Wine's runtime applies
// CET-1CEST with the US rule), the night all these appointments cross. The
// current-time mark follows the planner's clock, here local times made from
// UTC with a Central European zone record, over the nights its clocks go
// forward (31 March 2024) and back (27 October 2024).
#include <windows.h>

#include <afxdisp.h>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

#include "CQelPAppointmentStorage.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDayPaint.h"
#include "PlannerTestSeries.h"

namespace {

// TZ set for the scope; the previous value (or none) afterwards.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* tz) {
        const char* previous = getenv("TZ");
        had_ = previous != NULL;
        if (had_) previous_ = previous;
        _putenv_s("TZ", tz);
        _tzset();
    }
    ~TimeZoneScope() {
        _putenv_s("TZ", had_ ? previous_.c_str() : "");
        _tzset();
    }

private:
    bool had_ = false;
    std::string previous_;
};

// The zone really moves its clocks that night, so the checks below can fail.
TEST(DaylightSaving, TheZoneChangesItsOffsetOnTenthMarch) {
    TimeZoneScope zone("CET-1CEST");
    struct tm before = {0, 0, 12, 9, 2, 124, 0, 0, -1};
    struct tm after = {0, 0, 12, 11, 2, 124, 0, 0, -1};
    const time_t t1 = mktime(&before);
    const time_t t2 = mktime(&after);
    EXPECT_EQ(0, before.tm_isdst);
    EXPECT_EQ(1, after.tm_isdst);
    EXPECT_EQ(2 * 24 * 3600 - 3600, t2 - t1);
}

TEST(DaylightSaving, ADailySeriesKeepsItsTimeOverTheChange) {
    TimeZoneScope zone("CET-1CEST");
    CQelPAppointmentStorage storage;
    storage.Add(NewDailyMaster(At(2024, 3, 1), 9, 10, 0));
    OwnedAppointments result;
    storage.Query(result.items, At(2024, 3, 8), At(2024, 3, 12, 23, 59));
    EXPECT_EQ((std::vector<std::string>{"2024-03-08 09:00 - 2024-03-08 10:00", "2024-03-09 09:00 - 2024-03-09 10:00",
                                        "2024-03-10 09:00 - 2024-03-10 10:00", "2024-03-11 09:00 - 2024-03-11 10:00",
                                        "2024-03-12 09:00 - 2024-03-12 10:00"}),
              result.Intervals());
}

TEST(DaylightSaving, AnAppointmentOverTheChangeKeepsItsLengthAndDay) {
    TimeZoneScope zone("CET-1CEST");
    PlannerLocaleScope locale(0x0809);
    CQelPAppointmentStorage storage;
    CQelPAppointment* pNight = new CQelPAppointment(At(2024, 3, 10, 1, 30), At(2024, 3, 10, 3, 30), L"Night");
    storage.Add(pNight);
    EXPECT_EQ(120.0, pNight->GetDuration().GetTotalMinutes());
    EXPECT_EQ(L"01:30", pNight->GetStartText());
    EXPECT_EQ(L"03:30", pNight->GetFinishText());
    CQelPAppointmentArray day;
    storage.GetDayAppointments(At(2024, 3, 10), day);
    ASSERT_EQ(1, day.GetSize());
    EXPECT_TRUE(storage.GetMultiDayAppointments().GetSize() == 0);
    CQelPAppointmentArray before;
    storage.Query(before, At(2024, 3, 9), At(2024, 3, 9, 23, 59));
    EXPECT_EQ(0, before.GetSize());
}

// Central European time: UTC+1, from the last Sunday of March at 02:00 UTC+2
// until the last Sunday of October at 03:00.
TIME_ZONE_INFORMATION CentralEuropeanZone() {
    TIME_ZONE_INFORMATION zone = {};
    zone.Bias = -60;
    zone.StandardBias = 0;
    zone.DaylightBias = -60;
    zone.StandardDate.wMonth = 10;
    zone.StandardDate.wDayOfWeek = 0;
    zone.StandardDate.wDay = 5;
    zone.StandardDate.wHour = 3;
    zone.DaylightDate.wMonth = 3;
    zone.DaylightDate.wDayOfWeek = 0;
    zone.DaylightDate.wDay = 5;
    zone.DaylightDate.wHour = 2;
    return zone;
}

// The planner's clock: the local time of a UTC moment a test sets.
class CentralEuropeanClock {
public:
    CentralEuropeanClock() : previous_(QelSetPlannerClock(Now)) {}
    ~CentralEuropeanClock() { QelSetPlannerClock(previous_); }
    static void SetUtc(int year, int month, int day, int hour, int minute, int second) {
        Utc() = {(WORD)year, (WORD)month, 0, (WORD)day, (WORD)hour, (WORD)minute, (WORD)second, 0};
    }
    static COleDateTime Now() {
        TIME_ZONE_INFORMATION zone = CentralEuropeanZone();
        SYSTEMTIME local = {};
        if (!::SystemTimeToTzSpecificLocalTime(&zone, &Utc(), &local)) return COleDateTime();
        return COleDateTime(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond);
    }

private:
    static SYSTEMTIME& Utc() {
        static SYSTEMTIME utc;
        return utc;
    }
    QelPlannerClockSource previous_;
};

// A tick of the current-time timer at a UTC moment: the mark's bottom.
int MarkAfterTick(DayPaintPlanner& p, int year, int month, int day, int hour, int minute, int second) {
    CentralEuropeanClock::SetUtc(year, month, day, hour, minute, second);
    p.View().marks.clear();
    p.ctrl.SendMessage(WM_TIMER, QelPlannerTimeLineTimerID);
    return p.View().marks.empty() ? -1 : p.View().marks.back().bottom;
}

TEST(DaylightSaving, TheZoneRecordGivesTheLocalTimesOfBothChanges) {
    CentralEuropeanClock clock;
    const struct {
        int month, day, hour, minute, second;
        COleDateTime local;
    } cases[] = {
        {3, 31, 0, 59, 59, At(2024, 3, 31, 1, 59, 59)},
        {3, 31, 1, 0, 0, At(2024, 3, 31, 3, 0, 0)},
        {10, 27, 0, 59, 59, At(2024, 10, 27, 2, 59, 59)},
        {10, 27, 1, 0, 0, At(2024, 10, 27, 2, 0, 0)},
    };
    for (const auto& c : cases) {
        CentralEuropeanClock::SetUtc(2024, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(DateText(c.local), DateText(CentralEuropeanClock::Now())) << c.month;
        EXPECT_EQ(c.local.GetSecond(), CentralEuropeanClock::Now().GetSecond()) << c.month;
    }
}

TEST(DaylightSaving, TheMarkFollowsTheClockOverTheNightsItGoesForwardAndBack) {
    const struct {
        int month, day;
        int rowBefore;  // the row of the last second before the change (00:59:59 UTC)
        int rowAfter;   // the row whose top the mark reaches at the change (01:00:00 UTC)
    } nights[] = {
        {3, 31, 1, 3},   // 01:59:59, then 03:00:00: a day of 23 hours
        {10, 27, 2, 2},  // 02:59:59, then 02:00:00 again: a day of 25 hours
    };
    for (const auto& n : nights) {
        const COleDateTime day = At(2024, n.month, n.day);
        DayPaintPlanner p(day, day);
        CentralEuropeanClock clock;
        CentralEuropeanClock::SetUtc(2024, n.month, n.day, 0, 30, 0);
        p.Relayout();
        LoggingDayView& view = p.View();
        ASSERT_EQ(24, view.GetRowsPerDay()) << "24 wall-clock rows whatever the day's length";
        ASSERT_TRUE(view.IsTimeLineTimerRunning());
        const int before = MarkAfterTick(p, 2024, n.month, n.day, 0, 59, 59);
        EXPECT_GE(before, p.RowTop(At(2024, n.month, n.day, n.rowBefore))) << n.month;
        EXPECT_LT(before, p.RowTop(At(2024, n.month, n.day, n.rowBefore + 1))) << n.month;
        const int after = MarkAfterTick(p, 2024, n.month, n.day, 1, 0, 0);
        EXPECT_EQ(p.RowTop(At(2024, n.month, n.day, n.rowAfter)) - 1, after) << n.month;
        EXPECT_TRUE(view.IsTimeLineTimerRunning()) << n.month;
        // Midnight of the next day leaves the range: the timer stops.
        MarkAfterTick(p, 2024, n.month, n.day, 23, 0, 0);
        EXPECT_FALSE(view.IsTimeLineTimerRunning()) << n.month;
    }
}

}  // namespace
