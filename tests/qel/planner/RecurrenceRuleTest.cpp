// Recurrence rules: the days they produce from a start date, their limits,
// start correction, property exchange, archive and the rule registrator.
#include <afxdisp.h>

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "CQelPRecurrenceRuleYearly.h"
#include "PlannerTestDates.h"

namespace {

// The first `count` days of a rule from its start (fewer when it ends).
std::vector<std::string> RuleDays(const CQelPRecurrenceBaseRule& rule, int count) {
    std::vector<std::string> days;
    COleDateTime day = rule.GetSiblingEventDay(rule.GetDateStart());
    while ((int)days.size() < count && day.GetStatus() == COleDateTime::valid && day.m_dt != 0.0) {
        days.push_back(DateText(day));
        day = rule.GetNextEventDay(day);
    }
    return days;
}

std::string Day(int year, int month, int day) { return DateText(At(year, month, day)); }

TEST(RecurrenceRuleDaily, WeekdayRuleSkipsTheWeekend) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetType(CQelPRecurrenceRuleDaily::EveryWeekday);
    rule.SetDateStart(At(2024, 3, 1));                                           // a Friday
    EXPECT_EQ(Day(2024, 3, 4), DateText(rule.GetNextEventDay(At(2024, 3, 1))));  // Friday: Monday
    EXPECT_EQ(Day(2024, 3, 4), DateText(rule.GetNextEventDay(At(2024, 3, 2))));  // Saturday: Monday
    EXPECT_EQ(Day(2024, 3, 5), DateText(rule.GetNextEventDay(At(2024, 3, 4))));
}

TEST(RecurrenceRuleDaily, WeekdayCountOfFiveFromAMondayEndsAfterFriday) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetType(CQelPRecurrenceRuleDaily::EveryWeekday);
    rule.SetLimitType(QelRuleLimitCount);
    rule.SetLimitCount(5);
    rule.SetDateStart(At(2024, 3, 4));  // a Monday
    EXPECT_EQ(
        (std::vector<std::string>{Day(2024, 3, 4), Day(2024, 3, 5), Day(2024, 3, 6), Day(2024, 3, 7), Day(2024, 3, 8)}),
        RuleDays(rule, 10));
}

TEST(RecurrenceRuleDaily, WeekdayStartOnTheWeekendMovesToMonday) {
    for (int day : {2, 3}) {  // Saturday, Sunday
        CQelPRecurrenceRuleDaily rule;
        rule.SetType(CQelPRecurrenceRuleDaily::EveryWeekday);
        rule.SetDateStart(At(2024, 3, day));
        rule.CorrectStart();
        EXPECT_EQ(Day(2024, 3, 4), DateText(rule.GetDateStart())) << day;
    }
}

TEST(RecurrenceRuleDaily, EveryNDaysWithCountAndDateLimits) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetSpan(3);
    rule.SetDateStart(At(2024, 2, 26));
    EXPECT_EQ((std::vector<std::string>{Day(2024, 2, 26), Day(2024, 2, 29), Day(2024, 3, 3)}), RuleDays(rule, 3));
    rule.SetLimitType(QelRuleLimitCount);
    rule.SetLimitCount(2);
    EXPECT_EQ((std::vector<std::string>{Day(2024, 2, 26), Day(2024, 2, 29)}), RuleDays(rule, 10));
    rule.SetLimitType(QelRuleLimitDate);
    rule.SetLimitDate(At(2024, 3, 3));
    EXPECT_EQ(3u, RuleDays(rule, 10).size());
}

// A span below 1 cannot make a series loop: it ends after its first day.
TEST(RecurrenceRule, ASpanBelowOneEndsTheSeriesAfterItsFirstDay) {
    CQelPRecurrenceRuleDaily daily;
    daily.SetSpan(0);
    daily.SetDateStart(At(2024, 1, 1));
    CQelPRecurrenceRuleWeekly weekly;
    weekly.SetSpan(-1);
    weekly.SetDateStart(At(2024, 1, 1));
    CQelPRecurrenceRuleMonthly monthly;
    monthly.SetSpan(0);
    monthly.SetDateStart(At(2024, 1, 1));
    for (CQelPRecurrenceBaseRule* pRule : std::initializer_list<CQelPRecurrenceBaseRule*>{&daily, &weekly, &monthly}) {
        EXPECT_EQ((std::vector<std::string>{Day(2024, 1, 1)}), RuleDays(*pRule, 5))
            << pRule->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ("empty", DateText(pRule->GetSiblingEventDay(At(2024, 6, 1))));
    }
    EXPECT_EQ(0, daily.GetSpan());  // kept as given
}

TEST(RecurrenceRuleWeekly, MondayAndWednesdayEverySecondWeek) {
    CQelPRecurrenceRuleWeekly rule;
    rule.SetDays(1 | 4);
    rule.SetSpan(2);
    rule.SetDateStart(At(2024, 1, 1));
    EXPECT_EQ((std::vector<std::string>{Day(2024, 1, 1), Day(2024, 1, 3), Day(2024, 1, 15), Day(2024, 1, 17),
                                        Day(2024, 1, 29), Day(2024, 1, 31)}),
              RuleDays(rule, 6));
    rule.SetLimitType(QelRuleLimitCount);
    rule.SetLimitCount(3);
    EXPECT_EQ((std::vector<std::string>{Day(2024, 1, 1), Day(2024, 1, 3), Day(2024, 1, 15)}), RuleDays(rule, 6));
}

TEST(RecurrenceRuleWeekly, MaskHelpers) {
    CQelPRecurrenceRuleWeekly rule;
    rule.SetDays(2 | 16 | 64);  // Tuesday, Friday, Sunday
    EXPECT_EQ(2u, rule.GetFirstDay());
    EXPECT_EQ(64u, rule.GetLastDay());
    EXPECT_EQ(3u, rule.GetDaysCount());
    rule.SetDays(0);
    EXPECT_EQ(2u | 16u | 64u, rule.GetDays());
    EXPECT_EQ(16u, rule.GetNextDay(2));
    EXPECT_EQ(1u, rule.GetNextDay(64));
    EXPECT_EQ(64u, CQelPRecurrenceRuleWeekly::GetDayMask(1));
    EXPECT_EQ(1u, CQelPRecurrenceRuleWeekly::GetDayMask(2));
    EXPECT_EQ(1u, CQelPRecurrenceRuleWeekly::GetDayMask(9));
    EXPECT_EQ(1, CQelPRecurrenceRuleWeekly::GetDayOfWeek(64));
    EXPECT_EQ(7, CQelPRecurrenceRuleWeekly::GetDayOfWeek(32));
    EXPECT_EQ(0, CQelPRecurrenceRuleWeekly::GetDayOfWeek(3));
}

// A series starts on the first day of its mask on or after its start date,
// whichever day of the mask that is; its periods of N weeks count from that
// day's week. Fault avoided: moving the start to the mask's first weekday
// even when a later day of the mask comes sooner skipped the days the user
// chose (Monday and Friday from Wednesday began the Monday after, not that
// Friday).
TEST(RecurrenceRuleWeekly, TheSeriesStartsOnTheFirstDayOfTheMaskOnOrAfterTheStart) {
    const struct {
        const char* what;
        DWORD mask;
        int span;
        COleDateTime start;
        std::vector<std::string> days;
    } cases[] = {
        {"Monday and Friday from Friday 5 January",
         1 | 16,
         1,
         At(2024, 1, 5),
         {Day(2024, 1, 5), Day(2024, 1, 8), Day(2024, 1, 12), Day(2024, 1, 15)}},
        {"Monday and Friday from Wednesday 3 January",
         1 | 16,
         1,
         At(2024, 1, 3),
         {Day(2024, 1, 5), Day(2024, 1, 8), Day(2024, 1, 12)}},
        {"Monday and Friday from Saturday 6 January",
         1 | 16,
         1,
         At(2024, 1, 6),
         {Day(2024, 1, 8), Day(2024, 1, 12), Day(2024, 1, 15)}},
        {"Monday and Friday every second week from Friday 5 January",
         1 | 16,
         2,
         At(2024, 1, 5),
         {Day(2024, 1, 5), Day(2024, 1, 15), Day(2024, 1, 19), Day(2024, 1, 29)}},
        {"Tuesday, Thursday and Sunday every third week from Wednesday 3 January",
         2 | 8 | 64,
         3,
         At(2024, 1, 3),
         {Day(2024, 1, 4), Day(2024, 1, 7), Day(2024, 1, 23), Day(2024, 1, 25), Day(2024, 1, 28)}},
    };
    for (const auto& c : cases) {
        CQelPRecurrenceRuleWeekly rule;
        rule.SetDays(c.mask);
        rule.SetSpan(c.span);
        rule.SetDateStart(c.start);
        rule.CorrectStart();
        EXPECT_EQ(c.days.front(), DateText(rule.GetDateStart())) << c.what;
        EXPECT_EQ(c.days, RuleDays(rule, (int)c.days.size())) << c.what;
    }
}

// Start, rule, and the days that follow.
TEST(RecurrenceRuleMonthly, DaysOfTheMonth) {
    const struct {
        const char* what;
        COleDateTime start;
        int type, day, position, kind;
        std::vector<std::string> days;
    } cases[] = {
        {"day 31 from 31 Jan 2024",
         At(2024, 1, 31),
         0,
         31,
         0,
         0,
         {Day(2024, 1, 31), Day(2024, 2, 29), Day(2024, 3, 31), Day(2024, 4, 30)}},
        {"day 31 from 31 Jan 2023",
         At(2023, 1, 31),
         0,
         31,
         0,
         0,
         {Day(2023, 1, 31), Day(2023, 2, 28), Day(2023, 3, 31)}},
        {"last weekday from March 2024",
         At(2024, 3, 1),
         1,
         0,
         QelRuleLast,
         QelRuleKindWeekday,
         {Day(2024, 3, 29), Day(2024, 4, 30), Day(2024, 5, 31), Day(2024, 6, 28)}},
        {"second weekend day from September 2024",
         At(2024, 9, 1),
         1,
         0,
         QelRuleSecond,
         QelRuleKindWeekendDay,
         {Day(2024, 9, 7), Day(2024, 10, 6)}},
        {"first Monday from October 2024",
         At(2024, 10, 1),
         1,
         0,
         QelRuleFirst,
         QelRuleKindMonday,
         {Day(2024, 10, 7), Day(2024, 11, 4)}},
        {"last Monday from May 2024",
         At(2024, 5, 1),
         1,
         0,
         QelRuleLast,
         QelRuleKindMonday,
         {Day(2024, 5, 27), Day(2024, 6, 24)}},
        {"last day from February 2023",
         At(2023, 2, 1),
         1,
         0,
         QelRuleLast,
         QelRuleKindDay,
         {Day(2023, 2, 28), Day(2023, 3, 31)}},
    };
    for (const auto& c : cases) {
        CQelPRecurrenceRuleMonthly rule;
        rule.SetType(c.type);
        rule.SetDay(c.day);
        rule.SetDayTypePosition(c.position);
        rule.SetDayType(c.kind);
        rule.SetDateStart(c.start);
        rule.CorrectStart();
        EXPECT_EQ(c.days, RuleDays(rule, (int)c.days.size())) << c.what;
    }
}

TEST(RecurrenceRuleMonthly, BothTypesHonourTheCountLimit) {
    for (int type : {0, 1}) {
        CQelPRecurrenceRuleMonthly rule;
        rule.SetType(type);
        rule.SetDay(15);
        rule.SetDayTypePosition(QelRuleFirst);
        rule.SetDayType(QelRuleKindMonday);
        rule.SetSpan(2);
        rule.SetSpanByPosition(2);
        rule.SetLimitType(QelRuleLimitCount);
        rule.SetLimitCount(3);
        rule.SetDateStart(At(2024, 1, 1));
        rule.CorrectStart();
        EXPECT_EQ(3u, RuleDays(rule, 10).size()) << "type " << type;
    }
}

TEST(RecurrenceRuleYearly, DaysOfTheYear) {
    CQelPRecurrenceRuleYearly leap;
    leap.SetMonth(2);
    leap.SetDay(29);
    leap.SetDateStart(At(2024, 2, 29));
    EXPECT_EQ((std::vector<std::string>{Day(2024, 2, 29), Day(2025, 2, 28), Day(2026, 2, 28), Day(2027, 2, 28),
                                        Day(2028, 2, 29)}),
              RuleDays(leap, 5));

    CQelPRecurrenceRuleYearly lastMonday;
    lastMonday.SetType(CQelPRecurrenceRuleYearly::DayByPosition);
    lastMonday.SetMonthByPosition(5);
    lastMonday.SetDayTypePosition(QelRuleLast);
    lastMonday.SetDayType(QelRuleKindMonday);
    lastMonday.SetDateStart(At(2024, 1, 10));
    lastMonday.CorrectStart();
    EXPECT_EQ((std::vector<std::string>{Day(2024, 5, 27), Day(2025, 5, 26)}), RuleDays(lastMonday, 2));

    lastMonday.SetLimitType(QelRuleLimitCount);
    lastMonday.SetLimitCount(2);
    EXPECT_EQ(2u, RuleDays(lastMonday, 10).size());
}

TEST(RecurrenceRuleYearly, CorrectStartTakesNextYearWhenThisYearsDayHasPassed) {
    CQelPRecurrenceRuleYearly rule;
    rule.SetMonth(3);
    rule.SetDay(10);
    rule.SetDateStart(At(2024, 6, 1));
    rule.CorrectStart();
    EXPECT_EQ(Day(2025, 3, 10), DateText(rule.GetDateStart()));
}

TEST(RecurrenceRule, SiblingEventDay) {
    CQelPRecurrenceRuleWeekly rule;
    rule.SetDays(1 | 4);
    rule.SetSpan(2);
    rule.SetDateStart(At(2024, 1, 1));
    EXPECT_EQ("empty", DateText(rule.GetSiblingEventDay(At(2023, 12, 31))));
    EXPECT_EQ(Day(2024, 1, 1), DateText(rule.GetSiblingEventDay(At(2024, 1, 1))));
    EXPECT_EQ(Day(2024, 1, 15), DateText(rule.GetSiblingEventDay(At(2024, 1, 4))));
    EXPECT_EQ("empty", DateText(rule.GetNextEventDay(At(2023, 12, 25))));
}

// Rules of every kind, each made afresh with a start date and its start
// corrected, for the limit tests below.
std::vector<std::unique_ptr<CQelPRecurrenceBaseRule>> RulesOfEveryKind(const COleDateTime& start) {
    std::vector<std::unique_ptr<CQelPRecurrenceBaseRule>> rules;
    for (int span : {1, 3}) {
        auto daily = std::make_unique<CQelPRecurrenceRuleDaily>();
        daily->SetSpan(span);
        rules.push_back(std::move(daily));
    }
    auto weekdays = std::make_unique<CQelPRecurrenceRuleDaily>();
    weekdays->SetType(CQelPRecurrenceRuleDaily::EveryWeekday);
    rules.push_back(std::move(weekdays));
    for (DWORD mask : {1u | 16u, 2u | 8u | 32u, 64u, 1u | 4u | 64u})
        for (int span : {1, 2}) {
            auto weekly = std::make_unique<CQelPRecurrenceRuleWeekly>();
            weekly->SetDays(mask);
            weekly->SetSpan(span);
            rules.push_back(std::move(weekly));
        }
    auto monthlyDay = std::make_unique<CQelPRecurrenceRuleMonthly>();
    monthlyDay->SetDay(31);
    monthlyDay->SetSpan(2);
    rules.push_back(std::move(monthlyDay));
    auto monthlyLastWeekday = std::make_unique<CQelPRecurrenceRuleMonthly>();
    monthlyLastWeekday->SetType(1);
    monthlyLastWeekday->SetDayTypePosition(QelRuleLast);
    monthlyLastWeekday->SetDayType(QelRuleKindWeekday);
    rules.push_back(std::move(monthlyLastWeekday));
    auto yearlyDay = std::make_unique<CQelPRecurrenceRuleYearly>();
    yearlyDay->SetMonth(2);
    yearlyDay->SetDay(29);
    rules.push_back(std::move(yearlyDay));
    auto yearlySecondTuesday = std::make_unique<CQelPRecurrenceRuleYearly>();
    yearlySecondTuesday->SetType(1);
    yearlySecondTuesday->SetMonthByPosition(1);
    yearlySecondTuesday->SetDayTypePosition(QelRuleSecond);
    yearlySecondTuesday->SetDayType(QelRuleKindMonday + 1);
    rules.push_back(std::move(yearlySecondTuesday));
    for (auto& rule : rules) {
        rule->SetDateStart(start);
        rule->CorrectStart();
    }
    return rules;
}

// "Ends after N occurrences" gives the first N days of the unlimited series,
// for every rule kind and a start on any day of the week. Fault avoided: a
// weekly count measured in days from the Monday of the start's week gave a
// series that did not start on the mask's first day the wrong number of
// occurrences; monthly and yearly rules of the day-by-position kind would
// ignore the count the user set and never end.
TEST(RecurrenceRule, EndsAfterExactlyTheCountGiven) {
    for (int startDay = 1; startDay <= 7; startDay++) {  // Monday 1 to Sunday 7 January 2024
        auto rules = RulesOfEveryKind(At(2024, 1, startDay));
        for (size_t i = 0; i < rules.size(); i++) {
            CQelPRecurrenceBaseRule& rule = *rules[i];
            const std::vector<std::string> all = RuleDays(rule, 12);
            rule.SetLimitType(QelRuleLimitCount);
            for (int count = 1; count <= 9; count++) {
                rule.SetLimitCount(count);
                EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + count), RuleDays(rule, 12))
                    << rule.GetRuntimeClass()->m_lpszClassName << " rule " << i << " from 2024-01-0" << startDay
                    << " count " << count;
            }
        }
    }
    // A series on Monday and Friday that starts on its Friday: three
    // occurrences are that Friday, the Monday and the Friday after.
    CQelPRecurrenceRuleWeekly fromFriday;
    fromFriday.SetDays(1 | 16);
    fromFriday.SetDateStart(At(2024, 1, 5));
    fromFriday.SetLimitType(QelRuleLimitCount);
    fromFriday.SetLimitCount(3);
    EXPECT_EQ((std::vector<std::string>{Day(2024, 1, 5), Day(2024, 1, 8), Day(2024, 1, 12)}), RuleDays(fromFriday, 10));
}

// "Ends by a date" gives the days of the unlimited series up to that date and
// none after it, also when the first day the rule selects already lies past it.
TEST(RecurrenceRule, EndsByADateWithNoDayAfterIt) {
    for (int startDay = 1; startDay <= 7; startDay++) {
        auto rules = RulesOfEveryKind(At(2024, 1, startDay));
        for (size_t i = 0; i < rules.size(); i++) {
            CQelPRecurrenceBaseRule& rule = *rules[i];
            const std::vector<std::string> all = RuleDays(rule, 40);
            rule.SetLimitType(QelRuleLimitDate);
            for (int after = -2; after <= 20; after++) {
                const COleDateTime limit = At(2024, 1, startDay) + COleDateTimeSpan(after, 0, 0, 0);
                rule.SetLimitDate(limit);
                std::vector<std::string> expected;
                for (const std::string& day : all)
                    if (day <= DateText(limit)) expected.push_back(day);
                EXPECT_EQ(expected, RuleDays(rule, 40))
                    << rule.GetRuntimeClass()->m_lpszClassName << " rule " << i << " from 2024-01-0" << startDay
                    << " until " << DateText(limit);
            }
        }
    }
    CQelPRecurrenceRuleWeekly wednesdays;  // Wednesdays from Monday 4 March until Tuesday 5 March
    wednesdays.SetDays(4);
    wednesdays.SetDateStart(At(2024, 3, 4));
    wednesdays.SetLimitType(QelRuleLimitDate);
    wednesdays.SetLimitDate(At(2024, 3, 5));
    wednesdays.CorrectStart();
    EXPECT_EQ("empty", DateText(wednesdays.GetFirstEventDay()));
    EXPECT_EQ("empty", DateText(wednesdays.GetSiblingEventDay(At(2024, 3, 6))));
}

TEST(RecurrenceRule, SetDateStartDropsTheTime) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetDateStart(At(2024, 3, 1, 9, 30));
    EXPECT_EQ(Day(2024, 3, 1), DateText(rule.GetDateStart()));
}

// Fault avoided: a new rule carries its class's id from the start. With id
// 0 until a rule is loaded, two new rules of different classes whose fields
// read alike compared equal (a daily "every weekday" rule and a weekly "every
// Monday" rule), so a change of the kind of series went unseen. A new rule
// therefore also equals its reloaded copy.
TEST(RecurrenceRule, EachClassCarriesItsId) {
    EXPECT_EQ(0, CQelPRecurrenceBaseRule().GetID());
    EXPECT_EQ(1, CQelPRecurrenceRuleDaily().GetID());
    EXPECT_EQ(2, CQelPRecurrenceRuleWeekly().GetID());
    EXPECT_EQ(3, CQelPRecurrenceRuleMonthly().GetID());
    EXPECT_EQ(4, CQelPRecurrenceRuleYearly().GetID());
}

// Base fields, rule id, then the class's fields, all 32-bit little-endian; a
// date is its status then its real.
TEST(RecurrenceRule, ArchiveOfAWeeklyRule) {
    CQelPRecurrenceRuleWeekly rule;
    rule.SetDays(1 | 4);
    rule.SetSpan(2);
    rule.SetDateStart(At(2024, 1, 1));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { rule.Serialize(ar); });
    ASSERT_EQ(3u * 12 + 4 + 12 + 4 + 4 + 2 * 4, bytes.size());
    const double start = At(2024, 1, 1).m_dt;
    EXPECT_EQ(0, memcmp(bytes.data() + 4, &start, 8));
    // limit type 0, limit date (valid 0.0), limit count 10, id 2, span 2, mask 5
    const std::vector<BYTE> tail(bytes.begin() + 36, bytes.end());
    EXPECT_EQ(Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0}),
              tail);
}

// Rules of different classes never compare equal, however their fields
// read (see EachClassCarriesItsId for the fault this avoids).
TEST(RecurrenceRule, RulesOfDifferentClassesAreNotEqual) {
    CQelPRecurrenceRuleDaily weekdays;
    weekdays.SetType(1);
    weekdays.SetDateStart(At(2024, 3, 4));
    CQelPRecurrenceRuleWeekly mondays;
    mondays.SetSpan(1);
    mondays.SetDays(1);
    mondays.SetDateStart(At(2024, 3, 4));
    CQelPAppointmentPropertyList a, b;
    weekdays.GetProperties(a);
    mondays.GetProperties(b);
    ASSERT_TRUE(a.IsEqual(b)) << "their property lists read alike";
    EXPECT_FALSE(weekdays.IsEqual(mondays));
    EXPECT_TRUE(weekdays.IsNotEqual(mondays));
}

// A new rule carries its class's id (see EachClassCarriesItsId), so it
// equals its reloaded copy.
TEST(RecurrenceRule, ARuleEqualsItsReloadedCopy) {
    CQelPRecurrenceRuleMonthly rule;
    rule.SetType(1);
    rule.SetDayTypePosition(QelRuleLast);
    rule.SetDayType(QelRuleKindWeekday);
    rule.SetDateStart(At(2024, 3, 29));
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&rule); });
    CObject* pLoaded = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { pLoaded = ar.ReadObject(RUNTIME_CLASS(CQelPRecurrenceBaseRule)); });
    ASSERT_NE(nullptr, pLoaded);
    CQelPRecurrenceRuleMonthly* pBack = DYNAMIC_DOWNCAST(CQelPRecurrenceRuleMonthly, pLoaded);
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(3, pBack->GetID());
    EXPECT_TRUE(pBack->IsEqual(rule));
    EXPECT_EQ(QelRuleLast, pBack->GetDayTypePosition());
    EXPECT_EQ(COleDateTimeSpan(0, 10, 0, 0), pBack->GetTimeFinish());
    pBack->SetDayType(QelRuleKindWeekendDay);
    EXPECT_FALSE(pBack->IsEqual(rule));
    delete pLoaded;
}

// Only an archive that reports schema 2 or above carries the rule id; a rule
// read from an older one takes its class's id.
TEST(RecurrenceRule, OlderSchemasCarryNoId) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetSpan(4);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&rule); });
    // The class tag holds the schema after 0xFFFF; write 1 and drop the id.
    ASSERT_EQ(2, bytes[2]);
    bytes[2] = 1;
    const size_t header = 6 + strlen("CQelPRecurrenceRuleDaily");
    const size_t idAt = header + 12 * 3 + 4 + 12 + 4;
    bytes.erase(bytes.begin() + idAt, bytes.begin() + idAt + 4);
    CObject* pLoaded = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { pLoaded = ar.ReadObject(RUNTIME_CLASS(CQelPRecurrenceBaseRule)); });
    CQelPRecurrenceRuleDaily* pBack = DYNAMIC_DOWNCAST(CQelPRecurrenceRuleDaily, pLoaded);
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(4, pBack->GetSpan());
    EXPECT_EQ(1, pBack->GetID());
    delete pLoaded;
}

TEST(RecurrenceRule, CloneAndPropertiesCarryEveryField) {
    CQelPRecurrenceRuleYearly rule;
    rule.SetType(1);
    rule.SetMonthByPosition(9);
    rule.SetDayTypePosition(QelRuleThird);
    rule.SetDayType(QelRuleKindMonday + 4);
    rule.SetLimitType(QelRuleLimitDate);
    rule.SetLimitDate(At(2030, 1, 1));
    CQelPAppointmentPropertyList props;
    rule.GetProperties(props);
    EXPECT_EQ(12, props.GetCount());
    for (DWORD id = 100; id <= 111; id++) EXPECT_TRUE(props.Has(id)) << id;
    CQelPRecurrenceBaseRule* pClone = rule.Clone();
    ASSERT_NE(nullptr, pClone);
    EXPECT_STREQ("CQelPRecurrenceRuleYearly", pClone->GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(pClone->IsEqual(rule));
    EXPECT_EQ(At(2030, 1, 1), pClone->GetLimitDate());
    delete pClone;

    CQelPRecurrenceRuleDaily daily;
    daily.GetProperties(props);
    EXPECT_EQ(8, props.GetCount());
}

TEST(RecurrenceRuleRegistrator, RegistersRuleClassesOnly) {
    CQelPRecurrenceRuleRegistrator registrator;
    EXPECT_EQ(0, registrator.Register(NULL));
    EXPECT_EQ(0, registrator.Register(RUNTIME_CLASS(CQelPAppointmentPropertyList)));
    EXPECT_EQ(0, registrator.GetCount());
    EXPECT_EQ(0, registrator.Register(RUNTIME_CLASS(CQelPRecurrenceRuleDaily))) << "the first into the empty list";
    EXPECT_EQ(1, registrator.GetCount());
    EXPECT_EQ(2, registrator.Register(RUNTIME_CLASS(CQelPRecurrenceRuleWeekly)));
    EXPECT_EQ(RUNTIME_CLASS(CQelPRecurrenceRuleWeekly), registrator.GetAt(1));
}

TEST(RecurrenceRuleRegistrator, EachRegistrationIsListedInOrder) {
    // Every planner control registers the four rules when it is made; each
    // registration is listed, and answers the new count.
    CQelPRecurrenceRuleRegistrator registrator;
    for (int control = 0; control < 3; ++control) {
        registrator.Register(RUNTIME_CLASS(CQelPRecurrenceRuleDaily));
        registrator.Register(RUNTIME_CLASS(CQelPRecurrenceRuleWeekly));
    }
    EXPECT_EQ(7, registrator.Register(RUNTIME_CLASS(CQelPRecurrenceRuleDaily)));
    ASSERT_EQ(7, registrator.GetCount());
    EXPECT_EQ(RUNTIME_CLASS(CQelPRecurrenceRuleDaily), registrator.GetAt(2));
    EXPECT_EQ(RUNTIME_CLASS(CQelPRecurrenceRuleWeekly), registrator.GetAt(5));
    EXPECT_EQ(RUNTIME_CLASS(CQelPRecurrenceRuleDaily), registrator.GetAt(6));
}

}  // namespace
