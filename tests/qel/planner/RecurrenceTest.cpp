// The recurrence of a master: occurrences made on demand for a range, changed
// and deleted occurrences, and its archive.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveBytes.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "PlannerTestSeries.h"

namespace {

std::string Interval(int day1, int h1, int day2, int h2) {
    return DateText(At(2024, 3, day1, h1)) + " - " + DateText(At(2024, 3, day2, h2));
}

// The properties of an occurrence of a day with its start, finish and text.
void OccurrenceProps(CQelPAppointmentPropertyList& props, const COleDateTime& start, const COleDateTime& finish,
                     const wchar_t* text) {
    CQelPAppointment occurrence(start, finish, text);
    occurrence.GetProperties(props);
}

TEST(Recurrence, QueryMakesTheOccurrencesOfTheRange) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 5), At(2024, 3, 7, 23, 59));
    EXPECT_EQ((std::vector<std::string>{Interval(5, 9, 5, 10), Interval(6, 9, 6, 10), Interval(7, 9, 7, 10)}),
              result.Intervals());
    for (INT_PTR i = 0; i < result.items.GetSize(); i++) EXPECT_TRUE(result.items[i]->IsRecurrenceClone());
}

TEST(Recurrence, ADeletedOccurrenceIsGone) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPRecurrence* pRecurrence = master->GetRecurrence();
    CQelPAppointmentPropertyList none;
    pRecurrence->SetException(At(2024, 3, 6), none, TRUE);
    EXPECT_TRUE(pRecurrence->HasException(At(2024, 3, 6)));
    EXPECT_EQ(nullptr, pRecurrence->CreateClone(At(2024, 3, 6)));
    OwnedAppointments result;
    pRecurrence->Query(result.items, At(2024, 3, 5), At(2024, 3, 7, 23, 59));
    EXPECT_EQ((std::vector<std::string>{Interval(5, 9, 5, 10), Interval(7, 9, 7, 10)}), result.Intervals());
}

TEST(Recurrence, AMovedOccurrenceIsFoundOnlyAtItsNewPlace) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPRecurrence* pRecurrence = master->GetRecurrence();
    pRecurrence->GetRule()->SetLimitType(QelRuleLimitCount);
    pRecurrence->GetRule()->SetLimitCount(3);  // 4, 5 and 6 March
    CQelPAppointmentPropertyList props;
    OccurrenceProps(props, At(2024, 3, 9, 14), At(2024, 3, 9, 15), L"Daily");  // 5 March moved to the 9th
    pRecurrence->SetException(At(2024, 3, 5), props, FALSE);

    OwnedAppointments newPlace;
    pRecurrence->Query(newPlace.items, At(2024, 3, 9), At(2024, 3, 9, 23));
    EXPECT_EQ((std::vector<std::string>{Interval(9, 14, 9, 15)}), newPlace.Intervals());
    ASSERT_EQ(1, newPlace.items.GetSize());
    EXPECT_TRUE(newPlace.items[0]->IsRecurrenceException());
    EXPECT_EQ(At(2024, 3, 5), newPlace.items[0]->GetRecurrenceDate());

    OwnedAppointments oldPlace;
    pRecurrence->Query(oldPlace.items, At(2024, 3, 5), At(2024, 3, 5, 23));
    EXPECT_TRUE(oldPlace.Intervals().empty());
}

TEST(Recurrence, AnOccurrenceEqualToTheMasterRecordsNothing) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPAppointmentPropertyList props;
    OccurrenceProps(props, At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"Daily");
    master->GetRecurrence()->SetException(At(2024, 3, 5), props, FALSE);
    EXPECT_FALSE(master->GetRecurrence()->HasException(At(2024, 3, 5)));
    EXPECT_EQ(0, master->GetRecurrence()->GetExceptionCount());
}

TEST(Recurrence, AChangedTextIsRecordedAlone) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPAppointmentPropertyList props;
    OccurrenceProps(props, At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"Renamed");
    master->GetRecurrence()->SetException(At(2024, 3, 5), props, FALSE);
    const CQelPRecurrence::XQelPRecurrenceException* pRecord = master->GetRecurrence()->GetException(At(2024, 3, 5));
    ASSERT_NE(nullptr, pRecord);
    EXPECT_EQ(1, pRecord->m_Properties.GetCount());
    EXPECT_TRUE(pRecord->m_Properties.Has(QelAppointmentPropDescription));
    std::unique_ptr<CQelPAppointment> clone(master->GetRecurrence()->CreateClone(At(2024, 3, 5)));
    EXPECT_EQ(L"Renamed", clone->GetDescription());
    EXPECT_EQ(At(2024, 3, 5, 9), clone->GetStart());
}

// A master from midnight to midnight two days later, queried at one midnight.
TEST(Recurrence, TwoDayOccurrenceEndingAtTheRangesMidnightIsNotInIt) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 1), 0, 48));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 10), At(2024, 3, 10));
    EXPECT_EQ((std::vector<std::string>{Interval(9, 0, 11, 0), Interval(10, 0, 12, 0)}), result.Intervals());
}

TEST(Recurrence, AZeroLengthOccurrenceAtTheRangesMidnightIsInIt) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 1), 0, 0));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 10), At(2024, 3, 10));
    EXPECT_EQ((std::vector<std::string>{Interval(10, 0, 10, 0)}), result.Intervals());
}

// A three-day master queried at one midnight: the occurrences begun that day
// and on the two days before; the one begun three days before ends at the
// midnight itself and is left out.
TEST(Recurrence, ThreeDayMasterFindsOccurrencesBegunBeforeTheRange) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 1), 0, 72));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 10), At(2024, 3, 10));
    EXPECT_EQ((std::vector<std::string>{Interval(8, 0, 11, 0), Interval(9, 0, 12, 0), Interval(10, 0, 13, 0)}),
              result.Intervals());

    // Begun at 01:00: the occurrences of 7, 8 and 9 March reach the midnight;
    // that of 10 March begins after it.
    std::unique_ptr<CQelPAppointment> later(NewDailyMaster(At(2024, 3, 1), 1, 73));
    OwnedAppointments spill;
    later->GetRecurrence()->Query(spill.items, At(2024, 3, 10), At(2024, 3, 10));
    EXPECT_EQ((std::vector<std::string>{Interval(7, 1, 10, 1), Interval(8, 1, 11, 1), Interval(9, 1, 12, 1)}),
              spill.Intervals());
}

// A master shorter than a day that crosses midnight: the occurrence begun the
// day before the range reaches into it, and the one of the range's day begins
// after the range.
TEST(Recurrence, AShortMasterOverMidnightIsFoundFromTheDayBefore) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 1), 23, 25));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 10), At(2024, 3, 10, 12));
    EXPECT_EQ((std::vector<std::string>{Interval(9, 23, 10, 1)}), result.Intervals());
}

// A range with times of day holds the occurrences whose interval touches it.
TEST(Recurrence, ARangeWithTimesOfDayHoldsTheOccurrencesThatTouchIt) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 1), 9, 10.5));
    const std::string tenth = DateText(At(2024, 3, 10, 9)) + " - " + DateText(At(2024, 3, 10, 10, 30));
    const std::string ninth = DateText(At(2024, 3, 9, 9)) + " - " + DateText(At(2024, 3, 9, 10, 30));
    const struct {
        COleDateTime date1, date2;
        std::vector<std::string> expected;
    } cases[] = {
        {At(2024, 3, 10, 8, 40), At(2024, 3, 10, 22, 37), {tenth}},
        {At(2024, 3, 10, 9, 30), At(2024, 3, 10, 9, 45), {tenth}},         // inside the occurrence
        {At(2024, 3, 10, 10, 30), At(2024, 3, 10, 12), {}},                // begins where it ends
        {At(2024, 3, 10, 7), At(2024, 3, 10, 9), {tenth}},                 // ends where it begins
        {At(2024, 3, 9, 12), At(2024, 3, 10, 5, 27), {}},                  // between two occurrences
        {At(2024, 3, 9, 10), At(2024, 3, 10, 5, 27), {ninth}},             // the end of the one before
        {At(2024, 3, 9, 10, 45), At(2024, 3, 10, 9, 10), {tenth}},         // the start of the one after
        {At(2024, 3, 9, 8, 59), At(2024, 3, 10, 10, 31), {ninth, tenth}},  // both whole
    };
    for (const auto& c : cases) {
        OwnedAppointments result;
        master->GetRecurrence()->Query(result.items, c.date1, c.date2);
        EXPECT_EQ(c.expected, result.Intervals()) << DateText(c.date1) << " to " << DateText(c.date2);
    }
}

// The master of a weekly series from a rule (the start is corrected when the
// recurrence is attached).
CQelPAppointment* NewWeeklyMaster(DWORD days, const COleDateTime& start, int limitType = QelRuleLimitNone,
                                  const COleDateTime& limitDate = COleDateTime()) {
    CQelPRecurrenceRuleWeekly rule;
    rule.SetDays(days);
    rule.SetDateStart(start);
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
    rule.SetLimitType(limitType);
    rule.SetLimitDate(limitDate);
    CQelPRecurrence* pRecurrence = new CQelPRecurrence;
    pRecurrence->SetRule(&rule);
    CQelPAppointment* pMaster = new CQelPAppointment(start, start, L"Weekly");
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetRecurrenceID(1);
    return pMaster;
}

// A weekly series on Wednesdays from Monday 4 March until Tuesday 5 March
// ends before its first Wednesday: it has no occurrence at all.
TEST(Recurrence, ASeriesWhoseFirstDayLiesPastItsLimitDateHasNoOccurrence) {
    std::unique_ptr<CQelPAppointment> master(NewWeeklyMaster(4, At(2024, 3, 4), QelRuleLimitDate, At(2024, 3, 5)));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 1), At(2024, 3, 31, 23, 59));
    EXPECT_TRUE(result.Intervals().empty());
}

// A series on Monday and Friday from Friday 5 January 2024 occurs on that
// Friday: the master stays there.
TEST(Recurrence, TheMasterTakesTheFirstSelectedDayOnOrAfterTheStart) {
    std::unique_ptr<CQelPAppointment> master(NewWeeklyMaster(1 | 16, At(2024, 1, 5)));
    EXPECT_EQ(DateText(At(2024, 1, 5, 9)), DateText(master->GetStart()));
    EXPECT_EQ(DateText(At(2024, 1, 5)), DateText(master->GetRecurrence()->GetRule()->GetDateStart()));
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 1, 1), At(2024, 1, 9, 23, 59));
    EXPECT_EQ((std::vector<std::string>{DateText(At(2024, 1, 5, 9)) + " - " + DateText(At(2024, 1, 5, 10)),
                                        DateText(At(2024, 1, 8, 9)) + " - " + DateText(At(2024, 1, 8, 10))}),
              result.Intervals());
}

// A range with an invalid end generates no occurrence instead of walking the
// series to the end of the calendar.
TEST(Recurrence, ARangeWithAnInvalidEndGeneratesNothing) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 1), 9, 10));
    COleDateTime invalid = At(2024, 3, 5);
    invalid.SetStatus(COleDateTime::invalid);
    OwnedAppointments result;
    master->GetRecurrence()->Query(result.items, At(2024, 3, 4), invalid);
    EXPECT_EQ(0, result.items.GetSize());
    master->GetRecurrence()->Query(result.items, invalid, At(2024, 3, 5, 23));
    EXPECT_EQ(0, result.items.GetSize());
}

TEST(Recurrence, QueryWithoutAMasterGivesNothing) {
    CQelPRecurrence recurrence;
    CQelPRecurrenceRuleDaily rule;
    rule.SetDateStart(At(2024, 3, 1));
    recurrence.SetRule(&rule);
    OwnedAppointments result;
    recurrence.Query(result.items, At(2024, 3, 1), At(2024, 3, 5));
    EXPECT_EQ(0, result.items.GetSize());
    EXPECT_EQ(nullptr, recurrence.CreateClone(At(2024, 3, 2)));
}

TEST(Recurrence, SetRuleKeepsACopyAndDropsTheExceptions) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPRecurrence* pRecurrence = master->GetRecurrence();
    CQelPAppointmentPropertyList none;
    pRecurrence->SetException(At(2024, 3, 6), none, TRUE);
    CQelPRecurrenceRuleDaily rule;
    rule.SetSpan(2);
    pRecurrence->SetRule(&rule);
    EXPECT_NE(&rule, pRecurrence->GetRule());
    EXPECT_EQ(0, pRecurrence->GetExceptionCount());
    pRecurrence->SetRule(NULL);
    ASSERT_NE(nullptr, pRecurrence->GetRule());
    EXPECT_EQ(2, static_cast<CQelPRecurrenceRuleDaily*>(pRecurrence->GetRule())->GetSpan());
}

TEST(Recurrence, ArchiveWithADeletedAndAChangedOccurrence) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPRecurrence* pRecurrence = master->GetRecurrence();
    CQelPAppointmentPropertyList props, none;
    OccurrenceProps(props, At(2024, 3, 5, 14), At(2024, 3, 5, 15), L"Later");
    pRecurrence->SetException(At(2024, 3, 5), props, FALSE);
    pRecurrence->SetException(At(2024, 3, 6), none, TRUE);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { pRecurrence->Serialize(ar); });

    CQelPRecurrence loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_NE(nullptr, loaded.GetRule());
    EXPECT_TRUE(loaded.GetRule()->IsEqual(*pRecurrence->GetRule()));
    ASSERT_EQ(2, loaded.GetExceptionCount());
    const auto* pChanged = loaded.GetException(At(2024, 3, 5));
    const auto* pDeleted = loaded.GetException(At(2024, 3, 6));
    ASSERT_NE(nullptr, pChanged);
    ASSERT_NE(nullptr, pDeleted);
    EXPECT_FALSE(pChanged->m_Deleted);
    EXPECT_EQ(At(2024, 3, 5, 14), pChanged->m_dtStart);
    EXPECT_EQ(At(2024, 3, 5, 15), pChanged->m_dtFinish);
    EXPECT_EQ(L"Later",
              static_cast<const CQelPAppointmentProperty*>(pChanged->m_Properties.Get(QelAppointmentPropDescription))
                  ->GetString());
    EXPECT_TRUE(pDeleted->m_Deleted);
    EXPECT_EQ(0, pDeleted->m_Properties.GetCount());
}

TEST(Recurrence, ATruncatedArchiveRaisesTheArchiveException) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10));
    CQelPAppointmentPropertyList none;
    master->GetRecurrence()->SetException(At(2024, 3, 6), none, TRUE);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { master->GetRecurrence()->Serialize(ar); });
    bytes.resize(bytes.size() - 6);
    CQelPRecurrence loaded;
    bool raised = false;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    } catch (CArchiveException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

}  // namespace
