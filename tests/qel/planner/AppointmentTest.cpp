// The appointment: interval and all-day rules, texts in a given locale,
// properties, occurrences of a master and the display order.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyImages.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"

namespace {

const LCID kEnglishUK = 0x0809;
const LCID kEnglishUS = 0x0409;
const LCID kChinese = 0x0804;
const LCID kKorean = 0x0412;  // its designator stands before the time

TEST(Appointment, NewAppointmentHasItsInitialValues) {
    CQelPAppointment app;
    EXPECT_EQ(0.0, app.GetStart().m_dt);
    EXPECT_EQ(0xFF000000u, app.GetBackgroundColor());
    EXPECT_EQ(0xFF000000u, app.GetDurationColor());
    EXPECT_EQ(0xFF000000u, app.GetForegroundColor());
    EXPECT_FALSE(app.IsAllDay());
    EXPECT_TRUE(app.IsVisibleDraw());
    EXPECT_TRUE(app.IsVisiblePrint());
    EXPECT_EQ(0u, app.GetRecurrenceID());
    EXPECT_EQ(L"Appointment", app.GetAccName());
    EXPECT_EQ(L"", app.GetAccDescription());
    EXPECT_TRUE(app.IsCopyable());
    EXPECT_EQ(0.0, app.GetFinish().m_dt);
    EXPECT_EQ(COleDateTime::valid, app.GetFinish().GetStatus());
    EXPECT_EQ(L"", app.GetDescription());
    EXPECT_FALSE(app.IsSelected());
    EXPECT_FALSE(app.IsToolTipNeeded());
    EXPECT_TRUE(app.GetRectDraw().IsRectNull());
    EXPECT_TRUE(app.GetRectEdit().IsRectNull());
    EXPECT_EQ(0, app.GetImages().GetCount());
    EXPECT_FALSE(app.IsRecurrence());
    EXPECT_FALSE(app.IsRecurrenceClone());
    EXPECT_EQ(nullptr, app.GetRecurrence());
    EXPECT_EQ(0u, app.GetResourceID());
}

TEST(Appointment, TheClipboardTextIsTheDescription) {
    CQelPAppointment app(At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"Review\tplan");
    EXPECT_EQ(L"Review\tplan", app.GetClipboardText());
}

// The time picture: hours in 24-hour form (the flag or the locale), a leading
// zero as the locale asks, the locale's separator, minutes and seconds unless
// the flags leave them out, and in 12-hour form the designator with no space
// before it, after the time or before it as the locale places it.
TEST(Appointment, TheTimePictureFollowsTheFlagsAndTheLocale) {
    const struct {
        LCID lcid;
        COleDateTime time;
        DWORD flags;
        const wchar_t* text;
    } cases[] = {
        {kEnglishUK, At(2024, 3, 1, 15, 30, 45), 0, L"15:30:45"},
        {kEnglishUK, At(2024, 3, 1, 15, 30, 45), TIME_NOSECONDS, L"15:30"},
        {kEnglishUK, At(2024, 3, 1, 15, 30, 45), TIME_NOMINUTESORSECONDS, L"15"},
        {kEnglishUK, At(2024, 3, 1, 9, 5), TIME_NOSECONDS, L"09:05"},
        {kEnglishUS, At(2024, 3, 1, 9, 5), TIME_NOSECONDS, L"9:05AM"},
        {kEnglishUS, At(2024, 3, 1, 15, 30, 45), 0, L"3:30:45PM"},
        {kEnglishUS, At(2024, 3, 1, 15, 30), TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, L"15:30"},
        {kEnglishUS, At(2024, 3, 1, 9, 5), TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, L"9:05"},
    };
    for (const auto& c : cases) {
        PlannerLocaleScope locale(c.lcid);
        EXPECT_EQ(c.text, CQelPAppointment::FormatTime(c.time, c.flags, FALSE))
            << std::hex << c.lcid << " " << DateText(c.time) << " " << c.flags;
    }
    // A locale that puts its designator before the time.
    wchar_t position[4] = {}, pm[32] = {};
    ASSERT_NE(0, ::GetLocaleInfoW(kKorean, LOCALE_ITIMEMARKPOSN, position, 4));
    ASSERT_STREQ(L"1", position);
    ASSERT_NE(0, ::GetLocaleInfoW(kKorean, LOCALE_S2359, pm, 32));
    PlannerLocaleScope locale(kKorean);
    EXPECT_EQ(CString(pm) + L"3:30", CQelPAppointment::FormatTime(At(2024, 3, 1, 15, 30), TIME_NOSECONDS, FALSE));
}

TEST(Appointment, TimeTextsAreRebuiltOnlyWhenTheIntervalChanges) {
    PlannerLocaleScope uk(kEnglishUK);
    CQelPAppointment app(At(2024, 3, 1, 15, 30), At(2024, 3, 1, 16), L"");
    PlannerLocaleScope us(kEnglishUS);
    app.SetInterval(At(2024, 3, 1, 15, 30), At(2024, 3, 1, 16));
    EXPECT_EQ(L"15:30", app.GetStartText()) << "the same interval leaves the texts";
    app.SetInterval(At(2024, 3, 1, 15, 30), At(2024, 3, 1, 16, 15));
    EXPECT_EQ(L"3:30pm", app.GetStartText());
    EXPECT_EQ(L"4:15pm", app.GetFinishText());
}

// The day of the finish is given only when the range spans a whole day or
// more; a day in the locale's order, with or without its leading zero.
TEST(Appointment, FormatRangeGivesTheFinishDayFromAWholeDayOn) {
    const struct {
        LCID lcid;
        COleDateTime start, finish;
        const wchar_t* text;
    } cases[] = {
        {kEnglishUK, At(2024, 3, 1, 23), At(2024, 3, 2, 1), L"01 Mar   23:00 - 01:00"},
        {kEnglishUK, At(2024, 3, 1, 23), At(2024, 3, 2, 23), L"01 Mar   23:00 - 02 Mar   23:00"},
        {kEnglishUS, At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"Mar 1   9:00AM - 10:00AM"},
    };
    for (const auto& c : cases) {
        PlannerLocaleScope locale(c.lcid);
        EXPECT_EQ(c.text, CQelPAppointment::FormatRange(c.start, c.finish)) << std::hex << c.lcid;
    }
}

TEST(Appointment, TheDurationIsInvalidBeyondTheCalendarsSpan) {
    CQelPAppointment widest(At(100, 1, 1), At(9999, 12, 31), L"");
    EXPECT_EQ(COleDateTimeSpan::invalid, widest.GetDuration().GetStatus());
    CQelPAppointment within(At(100, 1, 3), At(9999, 12, 31), L"");
    EXPECT_EQ(COleDateTimeSpan::valid, within.GetDuration().GetStatus());
    EXPECT_EQ(3615897.0, within.GetDuration().GetTotalDays());
}

TEST(Appointment, FormatRangeInEnglishUK) {
    PlannerLocaleScope locale(kEnglishUK);
    EXPECT_EQ(L"01 Mar   09:00 - 10:00", CQelPAppointment::FormatRange(At(2024, 3, 1, 9), At(2024, 3, 1, 10)));
    EXPECT_EQ(L"01 Mar   09:00 - 02 Mar   10:00", CQelPAppointment::FormatRange(At(2024, 3, 1, 9), At(2024, 3, 2, 10)));
}

TEST(Appointment, AccessibleValueAddsSubjectAndRecurrence) {
    PlannerLocaleScope locale(kEnglishUK);
    CQelPAppointment app(At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"Review");
    EXPECT_EQ(L"01 Mar   09:00 - 10:00. Subject Review.", app.GetAccValue());
    app.SetDescription(L"");
    EXPECT_EQ(L"01 Mar   09:00 - 10:00.", app.GetAccValue());
}

TEST(Appointment, TimeTextsFollowTheLocale) {
    const struct {
        LCID lcid;
        const wchar_t* start;
    } cases[] = {
        {kEnglishUS, L"3:30pm"},
        {kEnglishUK, L"15:30"},
        {kChinese, L"15:30"},
    };
    for (const auto& c : cases) {
        PlannerLocaleScope locale(c.lcid);
        CQelPAppointment app(At(2024, 3, 1, 15, 30), At(2024, 3, 1, 16, 0), L"");
        EXPECT_EQ(c.start, app.GetStartText()) << std::hex << c.lcid;
    }
    PlannerLocaleScope locale(kEnglishUS);
    EXPECT_EQ(L"9:05 AM", CQelPAppointment::FormatTime(At(2024, 3, 1, 9, 5), TIME_NOSECONDS, TRUE));
}

TEST(Appointment, ToolTipTexts) {
    PlannerLocaleScope locale(kEnglishUK);
    CQelPAppointment sameTime(At(2024, 3, 1, 10), At(2024, 3, 1, 10), L"Call");
    EXPECT_EQ(L"10:00\r\nCall", sameTime.GetToolTipText());
    CQelPAppointment timed(At(2024, 3, 1, 10), At(2024, 3, 1, 11), L"");
    EXPECT_EQ(L"10:00-11:00", timed.GetToolTipText());
    CQelPAppointment allDay(At(2024, 3, 1), At(2024, 3, 1), L"Holiday");
    allDay.SetAllDay(TRUE);
    EXPECT_EQ(L"Holiday", allDay.GetToolTipText());
    CQelPAppointment longText(At(2024, 3, 1, 10), At(2024, 3, 1, 11), CString(L'x', 300));
    EXPECT_EQ(CString(L"10:00-11:00\r\n") + CString(L'x', 256), longText.GetToolTipText());
}

TEST(Appointment, SetAllDaySnapsToWholeDays) {
    CQelPAppointment app(At(2024, 3, 4, 9, 30), At(2024, 3, 5, 17), L"");  // Monday to Tuesday
    app.SetAllDay(TRUE);
    EXPECT_EQ(At(2024, 3, 4), app.GetStart());
    EXPECT_EQ(At(2024, 3, 5), app.GetFinish());
    EXPECT_EQ(COleDateTimeSpan(2, 0, 0, 0), app.GetDuration());
    EXPECT_TRUE(app.IsMultiDay());
    app.SetAllDay(FALSE);
    EXPECT_EQ(At(2024, 3, 4), app.GetStart());
    app.SetAllDay(TRUE);
    app.SetInterval(At(2024, 3, 6, 8), At(2024, 3, 6, 9));
    EXPECT_EQ(At(2024, 3, 6), app.GetStart());
    EXPECT_EQ(COleDateTimeSpan(1, 0, 0, 0), app.GetDuration());
}

TEST(Appointment, MultiDayCountsHalfASecondShortAsADay) {
    CQelPAppointment app(At(2024, 3, 4, 9), At(2024, 3, 5, 8, 59, 59), L"");
    EXPECT_FALSE(app.IsMultiDay());
    app.SetInterval(At(2024, 3, 4, 9), COleDateTime(At(2024, 3, 5, 9).m_dt - 0.4 / 86400));
    EXPECT_TRUE(app.IsMultiDay());
}

TEST(Appointment, PropertiesCarryTheEightValues) {
    CQelPAppointment app(At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"Review", RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9));
    CList<int, int> images;
    images.AddTail(3);
    images.AddTail(1);
    app.SetImages(images);
    CQelPAppointmentPropertyList props;
    app.GetProperties(props);
    EXPECT_EQ(8, props.GetCount());
    CQelPAppointment copy;
    copy.SetProperties(props);
    EXPECT_EQ(At(2024, 3, 1, 9), copy.GetStart());
    EXPECT_EQ(At(2024, 3, 1, 10), copy.GetFinish());
    EXPECT_EQ(L"Review", copy.GetDescription());
    EXPECT_EQ(RGB(1, 2, 3), copy.GetBackgroundColor());
    EXPECT_EQ(RGB(7, 8, 9), copy.GetDurationColor());
    EXPECT_EQ(RGB(4, 5, 6), copy.GetForegroundColor());
    ASSERT_EQ(2, copy.GetImages().GetCount());
    EXPECT_EQ(3, copy.GetImages().GetHead());
    EXPECT_FALSE(copy.GetStartText().IsEmpty());
}

// A master of a daily series at 09:00-10:00 from Monday 4 March 2024, with id 3.
CQelPAppointment* DailyMaster(DWORD id = 3) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetDateStart(At(2024, 3, 4));
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
    CQelPRecurrence* pRecurrence = new CQelPRecurrence;
    pRecurrence->SetRule(&rule);
    CQelPAppointment* pMaster = new CQelPAppointment(At(2024, 1, 1), At(2024, 1, 1), L"Standup");
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetRecurrenceID(id);
    return pMaster;
}

TEST(Appointment, AnAllDayMasterTakesTheRulesTimesAndStopsBeingAllDay) {
    CQelPRecurrenceRuleDaily rule;
    rule.SetDateStart(At(2024, 3, 4));
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 10, 30, 0));
    CQelPRecurrence* pRecurrence = new CQelPRecurrence;
    pRecurrence->SetRule(&rule);
    CQelPAppointment master(At(2024, 1, 1), At(2024, 1, 1), L"Standup");
    master.SetAllDay(TRUE);
    master.SetRecurrence(pRecurrence);
    EXPECT_FALSE(master.IsAllDay());
    EXPECT_EQ(At(2024, 3, 4, 9), master.GetStart());
    EXPECT_EQ(At(2024, 3, 4, 10, 30), master.GetFinish());
}

TEST(Appointment, SetRecurrenceTakesTheIntervalFromTheRule) {
    CQelPAppointment* pMaster = DailyMaster();
    EXPECT_TRUE(pMaster->IsRecurrence());
    EXPECT_FALSE(pMaster->IsRecurrenceClone());
    EXPECT_EQ(At(2024, 3, 4, 9), pMaster->GetStart());
    EXPECT_EQ(At(2024, 3, 4, 10), pMaster->GetFinish());
    EXPECT_EQ(pMaster, pMaster->GetRecurrence()->GetMaster());
    pMaster->ResetRecurrence();
    EXPECT_FALSE(pMaster->IsRecurrence());
    EXPECT_EQ(nullptr, pMaster->GetRecurrence());
    delete pMaster;
}

TEST(Appointment, RecurrenceCloneOfAMaster) {
    CQelPAppointment* pMaster = DailyMaster();
    pMaster->SetResourceID(5);
    CQelPAppointment* pClone = CQelPAppointment::CreateRecurrenceClone(pMaster, At(2024, 3, 7));
    ASSERT_NE(nullptr, pClone);
    EXPECT_EQ(At(2024, 3, 7, 9), pClone->GetStart());
    EXPECT_EQ(At(2024, 3, 7, 10), pClone->GetFinish());
    EXPECT_EQ(L"Standup", pClone->GetDescription());
    EXPECT_EQ(5u, pClone->GetResourceID());
    EXPECT_TRUE(pClone->IsRecurrence());
    EXPECT_TRUE(pClone->IsRecurrenceClone());
    EXPECT_FALSE(pClone->IsRecurrenceException());
    EXPECT_EQ(3u, pClone->GetRecurrenceID());
    EXPECT_EQ(At(2024, 3, 7), pClone->GetRecurrenceDate());
    EXPECT_EQ(nullptr, pClone->GetRecurrence());

    EXPECT_EQ(nullptr, CQelPAppointment::CreateRecurrenceClone(pClone, At(2024, 3, 8)));
    EXPECT_EQ(nullptr, CQelPAppointment::CreateRecurrenceClone(NULL, At(2024, 3, 8)));
    pMaster->SetRecurrenceID(0);
    EXPECT_EQ(nullptr, CQelPAppointment::CreateRecurrenceClone(pMaster, At(2024, 3, 8)));

    // Any property set on an occurrence makes it an exception, even the same value.
    CQelPAppointmentPropertyList props;
    props.Add(QelAppointmentPropDescription, new CQelPAppointmentProperty(CString(L"Standup")));
    pClone->SetProperties(props);
    EXPECT_TRUE(pClone->IsRecurrenceException());
    delete pClone;
    delete pMaster;
}

TEST(Appointment, AccessibleValueNamesAnOccurrenceAndAnException) {
    PlannerLocaleScope locale(kEnglishUK);
    CQelPAppointment* pMaster = DailyMaster();
    EXPECT_EQ(L"04 Mar   09:00 - 10:00. Subject Standup.", pMaster->GetAccValue());
    CQelPAppointment* pClone = CQelPAppointment::CreateRecurrenceClone(pMaster, At(2024, 3, 7));
    ASSERT_NE(nullptr, pClone);
    EXPECT_EQ(L"07 Mar   09:00 - 10:00. Subject Standup. Recurring appointment.", pClone->GetAccValue());
    CQelPAppointmentPropertyList props;
    props.Add(QelAppointmentPropDescription, new CQelPAppointmentProperty(CString(L"Moved")));
    pClone->SetProperties(props);
    EXPECT_EQ(L"07 Mar   09:00 - 10:00. Subject Moved. Recurring appointment. Exception to recurring event.",
              pClone->GetAccValue());
    delete pClone;
    delete pMaster;
}

TEST(Appointment, AnEmptyPropertyListChangesNothingEvenOnAnOccurrence) {
    CQelPAppointment* pMaster = DailyMaster();
    CQelPAppointment* pClone = CQelPAppointment::CreateRecurrenceClone(pMaster, At(2024, 3, 7));
    ASSERT_NE(nullptr, pClone);
    CQelPAppointmentPropertyList empty;
    pClone->SetProperties(empty);
    EXPECT_FALSE(pClone->IsRecurrenceException());
    EXPECT_EQ(At(2024, 3, 7, 9), pClone->GetStart());
    delete pClone;
    delete pMaster;
}

// The all-day flag is applied after the start and the finish, so it snaps
// the new ones; the list is emptied before the eight values go in.
TEST(Appointment, PropertiesSetTheIntervalBeforeTheAllDayFlag) {
    PlannerLocaleScope locale(kEnglishUK);
    CQelPAppointmentPropertyList props;
    props.Add(QelAppointmentPropStart, new CQelPAppointmentProperty(At(2024, 3, 4, 9, 30)));
    props.Add(QelAppointmentPropFinish, new CQelPAppointmentProperty(At(2024, 3, 5, 17)));
    props.Add(QelAppointmentPropAllDay, CQelPAppointmentProperty::FromBool(TRUE));
    CQelPAppointment app(At(2024, 1, 1, 8), At(2024, 1, 1, 9), L"");
    app.SetProperties(props);
    EXPECT_TRUE(app.IsAllDay());
    EXPECT_EQ(At(2024, 3, 4), app.GetStart());
    EXPECT_EQ(At(2024, 3, 5), app.GetFinish());
    EXPECT_EQ(L"00:00", app.GetStartText());

    CQelPAppointmentPropertyList held;
    held.Add(20, new CQelPAppointmentProperty(CString(L"left over")));
    app.GetProperties(held);
    EXPECT_EQ(8, held.GetCount());
    EXPECT_FALSE(held.Has(20));
}

// The display order, rule by rule (negative: the first goes first).
TEST(Appointment, DisplayOrderRules) {
    struct Item {
        COleDateTime start, finish;
        const wchar_t* text;
        UINT resource;
    };
    const struct {
        const char* rule;
        Item a, b;
        int sign;
    } cases[] = {
        {"resources compare unsigned",
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"a", 0xFFFFFFFFu},
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"a", 1},
         1},
        {"a multi-day appointment before a short one of its start day",
         {At(2024, 3, 4, 10), At(2024, 3, 6, 10), L"a", 0},
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"a", 0},
         -1},
        {"on different days the start decides",
         {At(2024, 3, 5, 8), At(2024, 3, 7, 10), L"a", 0},
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"a", 0},
         1},
        {"different first letters compare ignoring case",
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"apple", 0},
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"Banana", 0},
         -1},
        {"an empty description first",
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"", 0},
         {At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"a", 0},
         -1},
    };
    for (const auto& c : cases) {
        CQelPAppointment a(c.a.start, c.a.finish, c.a.text);
        a.SetResourceID(c.a.resource);
        CQelPAppointment b(c.b.start, c.b.finish, c.b.text);
        b.SetResourceID(c.b.resource);
        const int result = CQelPAppointment::CompareAppointments(&a, &b);
        EXPECT_EQ(c.sign, (result > 0) - (result < 0)) << c.rule;
        const int reverse = CQelPAppointment::CompareAppointments(&b, &a);
        EXPECT_EQ(-c.sign, (reverse > 0) - (reverse < 0)) << c.rule << " (reversed)";
    }
}

TEST(Appointment, DisplayOrder) {
    CQelPAppointment shortOne(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"b");
    CQelPAppointment longer(At(2024, 3, 4, 9), At(2024, 3, 4, 11), L"z");
    CQelPAppointment allDay(At(2024, 3, 4), At(2024, 3, 4), L"a");
    allDay.SetAllDay(TRUE);
    CQelPAppointment later(At(2024, 3, 4, 12), At(2024, 3, 4, 13), L"a");
    CQelPAppointment otherResource(At(2024, 3, 1, 8), At(2024, 3, 1, 9), L"a");
    otherResource.SetResourceID(2);
    CQelPAppointment sameUpper(At(2024, 3, 4, 12), At(2024, 3, 4, 13), L"B");
    CQelPAppointment sameLower(At(2024, 3, 4, 12), At(2024, 3, 4, 13), L"b");

    EXPECT_LT(CQelPAppointment::CompareAppointments(&longer, &shortOne), 0);
    EXPECT_LT(CQelPAppointment::CompareAppointments(&allDay, &shortOne), 0);
    EXPECT_GT(CQelPAppointment::CompareAppointments(&otherResource, &later), 0);
    EXPECT_EQ(0, CQelPAppointment::CompareAppointments(&later, &later));
    EXPECT_LT(CQelPAppointment::CompareAppointments(&sameUpper, &sameLower), 0);  // same letter: case decides

    CArray<CQelPAppointment*, CQelPAppointment*> list;
    for (CQelPAppointment* p : {&otherResource, &later, &shortOne, &allDay, &longer}) list.Add(p);
    CQelPAppointment::SortAppointments(list, list.GetSize());
    const CQelPAppointment* expected[] = {&allDay, &longer, &shortOne, &later, &otherResource};
    for (int i = 0; i < 5; i++) EXPECT_EQ(expected[i], list[i]) << i;
}

TEST(Appointment, SortOfManyKeepsTheOrder) {
    CArray<CQelPAppointment*, CQelPAppointment*> list;
    for (int i = 0; i < 500; i++)
        list.Add(new CQelPAppointment(At(2024, 1, 1 + (i * 7919) % 28, (i * 31) % 24), At(2024, 2, 1), L""));
    CQelPAppointment::SortAppointments(list, list.GetSize());
    for (int i = 1; i < 500; i++) EXPECT_LE(CQelPAppointment::CompareAppointments(list[i - 1], list[i]), 0) << i;
    for (int i = 0; i < 500; i++) delete list[i];
}

}  // namespace
