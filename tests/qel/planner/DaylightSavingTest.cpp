// Planner dates are wall-clock dates: a day is 24 hours whatever the time
// zone's daylight saving does. The C runtime's zone is switched to one whose
// clocks go forward on the night of 10 March 2024 (Wine's runtime applies
// CET-1CEST with the US rule), the night all these appointments cross.
#include <afxdisp.h>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

#include "CQelPAppointmentStorage.h"
#include "PlannerLocaleScope.h"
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

}  // namespace
