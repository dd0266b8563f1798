// The static helpers of the planner view: day tests, time scale, weeks and
// the locale values.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPCalendar.h"
#include "CQelPPlannerView.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestView.h"
#include "QelPlannerClock.h"

namespace {

TEST(PlannerViewHelpers, AppointmentInDate) {
    CQelPAppointment toMidnight(At(2024, 3, 4, 22), At(2024, 3, 5), L"");  // Monday 22:00 - Tuesday 00:00
    CQelPAppointment allDay(At(2024, 3, 4), At(2024, 3, 5), L"");
    allDay.SetAllDay(TRUE);
    CQelPAppointment overMidnight(At(2024, 3, 4, 23), At(2024, 3, 5, 1), L"");
    CQelPAppointment zeroAtMidnight(At(2024, 3, 5), At(2024, 3, 5), L"");
    const struct {
        const char* what;
        const CQelPAppointment* app;
        COleDateTime day;
        bool in;
    } cases[] = {
        {"22:00-00:00 on Monday", &toMidnight, At(2024, 3, 4), true},
        {"22:00-00:00 on Tuesday", &toMidnight, At(2024, 3, 5), false},
        {"all-day Mon-Tue on Monday", &allDay, At(2024, 3, 4), true},
        {"all-day Mon-Tue on Tuesday", &allDay, At(2024, 3, 5), true},
        {"all-day Mon-Tue on Wednesday", &allDay, At(2024, 3, 6), false},
        {"23:00-01:00 on Monday", &overMidnight, At(2024, 3, 4), true},
        {"23:00-01:00 on Tuesday", &overMidnight, At(2024, 3, 5, 12), true},
        {"23:00-01:00 on Sunday", &overMidnight, At(2024, 3, 3), false},
        {"00:00-00:00 on its day", &zeroAtMidnight, At(2024, 3, 5), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.in, CQelPPlannerView::IsAppointmentInDate(*c.app, c.day) != FALSE) << c.what;
}

TEST(PlannerViewHelpers, MinutesPerScaleCode) {
    const int expected[] = {60, 30, 20, 15, 10, 6, 5, 4, 3, 2, 1, 60};  // codes 0 to 11
    for (int code = 0; code <= 11; code++)
        EXPECT_EQ(expected[code], CQelPPlannerView::GetTimeDeltaInMinutes(code)) << code;
    EXPECT_EQ(60, CQelPPlannerView::GetTimeDeltaInMinutes(-1));
}

TEST(PlannerViewHelpers, SameDayAndStartOfWeek) {
    EXPECT_TRUE(CQelPPlannerView::IsSameDay(At(2024, 3, 4, 1), At(2024, 3, 4, 23)));
    EXPECT_FALSE(CQelPPlannerView::IsSameDay(At(2024, 3, 4), At(2023, 3, 4)));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(CQelPPlannerView::IsSameDay(invalid, At(2024, 3, 4)));
    EXPECT_TRUE(CQelPPlannerView::IsSameDay(invalid, invalid));
    // Thursday 7 March 2024, 15:00.
    EXPECT_EQ(At(2024, 3, 4, 15), CQelPPlannerView::GetStartOfWeek(At(2024, 3, 7, 15), 2));
    EXPECT_EQ(At(2024, 3, 3, 15), CQelPPlannerView::GetStartOfWeek(At(2024, 3, 7, 15), 1));
    EXPECT_EQ(At(2024, 3, 7, 15), CQelPPlannerView::GetStartOfWeek(At(2024, 3, 7, 15), 5));
    EXPECT_EQ(At(2024, 3, 2), CQelPPlannerView::GetStartOfWeek(At(2024, 3, 7), 7));
}

// Values measured under Wine for the three locales.
TEST(PlannerViewHelpers, LocaleValuesOfThePlannersLocale) {
    const struct {
        LCID lcid;
        BOOL hours24, dayBeforeMonth;
        const wchar_t* am;
        const wchar_t* pm;
        const wchar_t* firstDay;
    } cases[] = {
        {0x0804, TRUE, FALSE, L"上午", L"下午", L"0"},
        {0x0409, FALSE, FALSE, L"AM", L"PM", L"6"},
        {0x0809, TRUE, TRUE, L"am", L"pm", L"0"},
    };
    for (const auto& c : cases) {
        PlannerLocaleScope locale(c.lcid);
        EXPECT_EQ(c.hours24, CQelPPlannerView::Is24Hours()) << std::hex << c.lcid;
        EXPECT_EQ(c.dayBeforeMonth, CQelPPlannerView::IsDayBeforeMonth()) << std::hex << c.lcid;
        EXPECT_EQ(c.am, CQelPPlannerView::GetAMPMText(TRUE)) << std::hex << c.lcid;
        EXPECT_EQ(c.pm, CQelPPlannerView::GetAMPMText(FALSE)) << std::hex << c.lcid;
        EXPECT_EQ(L":", CQelPPlannerView::GetTimeSeparator()) << std::hex << c.lcid;
        // The calendar reads the same locale.
        EXPECT_EQ(c.firstDay, QelCalendarLocaleValue(LOCALE_IFIRSTDAYOFWEEK)) << std::hex << c.lcid;
    }
    PlannerLocaleScope locale(0x0409);
    EXPECT_EQ(L"/", CQelPPlannerView::GetDateSeparator());
}

TEST(PlannerViewHelpers, FormatDateInThePlannersLocale) {
    PlannerLocaleScope locale(0x0809);
    PlannerTestView view;
    CString text;
    view.FormatDate(At(2024, 3, 1), text, L"ddd d MMMM");
    EXPECT_EQ(L"Fri 1 March", text);
}

COleDateTime FixedNow() { return At(2024, 3, 10, 2, 30); }

TEST(PlannerClock, AnInstalledSourceGivesNowAndToday) {
    QelPlannerClockSource previous = QelSetPlannerClock(FixedNow);
    EXPECT_EQ(At(2024, 3, 10, 2, 30), QelPlannerNow());
    EXPECT_EQ(At(2024, 3, 10), QelPlannerToday());
    EXPECT_EQ(FixedNow, QelSetPlannerClock(previous));
    const COleDateTime now = QelPlannerNow();
    EXPECT_EQ(COleDateTime::valid, now.GetStatus());
    EXPECT_GE(now.GetYear(), 2024);
}

}  // namespace
