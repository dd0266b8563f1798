// The in-memory and multi-resource appointment storages.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <memory>

#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "PlannerTestSeries.h"

namespace {

CQelPAppointment* NewAppointment(const COleDateTime& start, const COleDateTime& finish, const wchar_t* text = L"") {
    return new CQelPAppointment(start, finish, text);
}

// The occurrences a query made, to delete; the storage's own appointments stay.
struct QueryResult {
    CQelPAppointmentArray items;
    ~QueryResult() {
        for (INT_PTR i = 0; i < items.GetSize(); i++)
            if (items[i]->IsRecurrenceClone()) delete items[i];
    }
};

TEST(AppointmentStorage, ADaysListIsOrderedByStartAndEqualTimesStayTogether) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pFirst = NewAppointment(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    CQelPAppointment* pSecond = NewAppointment(At(2024, 3, 4, 9), At(2024, 3, 4, 11));
    CQelPAppointment* pThird = NewAppointment(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    CQelPAppointment* pEarly = NewAppointment(At(2024, 3, 4, 8, 30), At(2024, 3, 4, 9));
    for (CQelPAppointment* p : {pFirst, pSecond, pThird, pEarly}) ASSERT_TRUE(storage.Add(p));
    CQelPAppointmentArray day;
    storage.GetDayAppointments(At(2024, 3, 4), day);
    ASSERT_EQ(4, day.GetSize());
    EXPECT_EQ(pEarly, day[0]);
    EXPECT_EQ(pFirst, day[1]);
    EXPECT_EQ(pThird, day[2]);
    EXPECT_EQ(pSecond, day[3]);
    EXPECT_FALSE(storage.Add(NULL));
}

TEST(AppointmentStorage, AnAppointmentOverMidnightIsFoundTheNextDay) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pNight = NewAppointment(At(2024, 3, 4, 22), At(2024, 3, 5, 2));
    storage.Add(pNight);
    ASSERT_EQ(1, storage.GetMultiDayAppointments().GetSize());
    QueryResult next;
    storage.Query(next.items, At(2024, 3, 5), At(2024, 3, 5));
    ASSERT_EQ(1, next.items.GetSize());
    EXPECT_EQ(pNight, next.items[0]);
}

TEST(AppointmentStorage, AMultiDayAppointmentEndingAtTheRangesMidnight) {
    CQelPAppointmentStorage storage;
    storage.Add(NewAppointment(At(2024, 3, 3, 10), At(2024, 3, 5)));
    CQelPAppointment* pAllDay = NewAppointment(At(2024, 3, 3), At(2024, 3, 5));
    pAllDay->SetAllDay(TRUE);
    storage.Add(pAllDay);
    QueryResult result;
    storage.Query(result.items, At(2024, 3, 5), At(2024, 3, 5, 23));
    ASSERT_EQ(1, result.items.GetSize());
    EXPECT_EQ(pAllDay, result.items[0]);
}

TEST(AppointmentStorage, RecurrenceIds) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pFirst = NewDailyMaster(At(2024, 3, 1), 9, 10, 0);
    CQelPAppointment* pSecond = NewDailyMaster(At(2024, 3, 1), 9, 10, 0);
    storage.Add(pFirst);
    storage.Add(pSecond);
    EXPECT_EQ(1u, pFirst->GetRecurrenceID());
    EXPECT_EQ(2u, pSecond->GetRecurrenceID());
    CQelPAppointment* pSeven = NewDailyMaster(At(2024, 3, 1), 9, 10, 7);
    storage.Add(pSeven);
    EXPECT_EQ(7u, pSeven->GetRecurrenceID());
    EXPECT_EQ(7u, storage.GetLastRecurrenceID());
    CQelPAppointment* pThree = NewDailyMaster(At(2024, 3, 1), 9, 10, 3);
    storage.Add(pThree);
    EXPECT_EQ(pThree, storage.GetRecurrence(3));
    EXPECT_TRUE(storage.IsEmpty());  // masters are not in the day index
}

// A master whose id another master holds takes the next free id: neither
// master is replaced or lost.
TEST(AppointmentStorage, ADuplicateRecurrenceIdGetsTheNextFreeOne) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pHolder = NewDailyMaster(At(2024, 3, 1), 9, 10, 2);
    CQelPAppointment* pOther = NewDailyMaster(At(2024, 3, 1), 9, 10, 3);
    CQelPAppointment* pSameId = NewDailyMaster(At(2024, 3, 1), 9, 10, 2);
    storage.Add(pHolder);
    storage.Add(pOther);
    storage.Add(pSameId);
    EXPECT_EQ(pHolder, storage.GetRecurrence(2));
    EXPECT_EQ(pOther, storage.GetRecurrence(3));
    EXPECT_EQ(4u, pSameId->GetRecurrenceID());
    EXPECT_EQ(pSameId, storage.GetRecurrence(4));
    CQelPAppointmentArray all;
    storage.QueryAll(all);
    EXPECT_EQ(3, all.GetSize());
}

TEST(AppointmentStorage, RemovingAnOccurrenceOrItsMaster) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pMaster = NewDailyMaster(At(2024, 3, 4), 9, 10, 0);
    storage.Add(pMaster);
    {
        QueryResult result;
        storage.Query(result.items, At(2024, 3, 5), At(2024, 3, 6, 23));
        ASSERT_EQ(2, result.items.GetSize());
        CQelPAppointment* pOccurrence = result.items[0];
        result.items.RemoveAt(0);
        EXPECT_TRUE(storage.Remove(pOccurrence));  // deletes it
    }
    QueryResult after;
    storage.Query(after.items, At(2024, 3, 5), At(2024, 3, 6, 23));
    ASSERT_EQ(1, after.items.GetSize());
    EXPECT_EQ(At(2024, 3, 6, 9), after.items[0]->GetStart());
    EXPECT_TRUE(pMaster->GetRecurrence()->HasException(At(2024, 3, 5)));

    EXPECT_TRUE(storage.Remove(pMaster));
    QueryResult none;
    storage.Query(none.items, At(2024, 3, 5), At(2024, 3, 6, 23));
    EXPECT_EQ(0, none.items.GetSize());
}

TEST(AppointmentStorage, AChangedOccurrenceIsRecordedInItsMaster) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pMaster = NewDailyMaster(At(2024, 3, 4), 9, 10, 0);
    storage.Add(pMaster);
    QueryResult result;
    storage.Query(result.items, At(2024, 3, 5), At(2024, 3, 5, 23));
    ASSERT_EQ(1, result.items.GetSize());
    CQelPAppointment* pOccurrence = result.items[0];
    const COleDateTime oldStart = pOccurrence->GetStart();
    pOccurrence->SetInterval(At(2024, 3, 5, 14), At(2024, 3, 5, 15));
    EXPECT_TRUE(storage.Update(pOccurrence, oldStart));
    QueryResult after;
    storage.Query(after.items, At(2024, 3, 5), At(2024, 3, 5, 23));
    ASSERT_EQ(1, after.items.GetSize());
    EXPECT_EQ(At(2024, 3, 5, 14), after.items[0]->GetStart());
}

// An occurrence whose master is not in the storage is updated like an
// ordinary appointment, as Add files it like one: not filed, an update
// without force refuses it and leaves it alive and unchanged; with force it
// is filed; once filed, an update moves it to its new day.
TEST(AppointmentStorage, UpdateOfAnOccurrenceWithoutItsMaster) {
    CQelPAppointmentStorage storage;
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10, 5));
    CQelPAppointment* pOccurrence = CQelPAppointment::CreateRecurrenceClone(master.get(), At(2024, 3, 5));
    EXPECT_FALSE(storage.Update(pOccurrence, pOccurrence->GetStart()));
    EXPECT_EQ(At(2024, 3, 5, 9), pOccurrence->GetStart());  // still alive, unchanged
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_TRUE(storage.Update(pOccurrence, pOccurrence->GetStart(), TRUE));
    CQelPAppointmentArray day;
    storage.GetDayAppointments(At(2024, 3, 5), day);
    ASSERT_EQ(1, day.GetSize());
    EXPECT_EQ(pOccurrence, day[0]);

    const COleDateTime oldStart = pOccurrence->GetStart();
    pOccurrence->SetInterval(At(2024, 3, 7, 14), At(2024, 3, 7, 15));
    EXPECT_TRUE(storage.Update(pOccurrence, oldStart));
    storage.GetDayAppointments(At(2024, 3, 5), day);
    EXPECT_EQ(0, day.GetSize());
    storage.GetDayAppointments(At(2024, 3, 7), day);
    ASSERT_EQ(1, day.GetSize());
    EXPECT_EQ(pOccurrence, day[0]);
    EXPECT_EQ(At(2024, 3, 7, 14), pOccurrence->GetStart());
    EXPECT_TRUE(storage.Remove(pOccurrence));
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(AppointmentStorage, UpdateMovesBetweenDaysAndFreesEmptyDays) {
    CQelPAppointmentStorage storage;
    CQelPAppointment* pApp = NewAppointment(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    storage.Add(pApp);
    const COleDateTime oldStart = pApp->GetStart();
    pApp->SetInterval(At(2025, 1, 2, 9), At(2025, 1, 2, 10));
    EXPECT_TRUE(storage.Update(pApp, oldStart));
    EXPECT_TRUE(storage.IsAutoDelete());
    CQelPAppointmentArray day;
    storage.GetDayAppointments(At(2024, 3, 4), day);
    EXPECT_EQ(0, day.GetSize());
    storage.GetDayAppointments(At(2025, 1, 2), day);
    ASSERT_EQ(1, day.GetSize());
    EXPECT_EQ(At(2025, 1, 2, 9), pApp->GetStart());
    // A wrong old start without force changes nothing.
    EXPECT_FALSE(storage.Update(pApp, At(2020, 1, 1)));
    EXPECT_EQ(At(2025, 1, 2, 9), pApp->GetStart());
    storage.GetDayAppointments(At(2025, 1, 2), day);
    EXPECT_EQ(1, day.GetSize());
    EXPECT_TRUE(storage.IsAutoDelete());
}

TEST(AppointmentStorage, RemoveAllKeepsTheLastRecurrenceId) {
    CQelPAppointmentStorage storage;
    storage.Add(NewDailyMaster(At(2024, 3, 4), 9, 10, 0));
    storage.Add(NewAppointment(At(2024, 3, 4, 9), At(2024, 3, 6, 10)));
    EXPECT_TRUE(storage.RemoveAll());
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ(0, storage.GetMultiDayAppointments().GetSize());
    CQelPAppointment* pNext = NewDailyMaster(At(2024, 3, 4), 9, 10, 0);
    storage.Add(pNext);
    EXPECT_EQ(2u, pNext->GetRecurrenceID());
}

TEST(AppointmentMultiStorage, ResourcesAndRouting) {
    CQelPAppointmentMultiStorage storage;
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_FALSE(storage.AddResource(0, new CQelPAppointmentStorage, NULL));
    EXPECT_TRUE(storage.AddResource(5, new CQelPAppointmentStorage, NULL));
    EXPECT_EQ(5u, storage.GetCurrentResourceID());  // the first becomes current
    EXPECT_TRUE(storage.AddResource(3, new CQelPAppointmentStorage, NULL));
    CQelPAppointmentStorage spare;
    EXPECT_FALSE(storage.AddResource(3, &spare, NULL, FALSE));
    CArray<UINT, UINT> ids;
    ids.Add(99);
    storage.GetResourceIDs(ids);
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_EQ(3u, ids[0]);
    EXPECT_EQ(5u, ids[1]);

    CQelPAppointment* pToCurrent = NewAppointment(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    EXPECT_TRUE(storage.Add(pToCurrent));
    EXPECT_EQ(5u, pToCurrent->GetResourceID());
    CQelPAppointment* pToThree = NewAppointment(At(2024, 3, 4, 11), At(2024, 3, 4, 12));
    pToThree->SetResourceID(3);
    EXPECT_TRUE(storage.Add(pToThree));
    CQelPAppointment* pNowhere = NewAppointment(At(2024, 3, 4, 11), At(2024, 3, 4, 12));
    pNowhere->SetResourceID(8);
    EXPECT_FALSE(storage.Add(pNowhere));
    delete pNowhere;

    EXPECT_FALSE(storage.SetCurrentResourceID(8));
    EXPECT_TRUE(storage.SetCurrentResourceID(0));
    CQelPAppointmentArray result;
    result.Add(pToCurrent);  // with no current resource the caller's array is appended to
    storage.Query(result, At(2024, 3, 4), At(2024, 3, 4, 23));
    ASSERT_EQ(3, result.GetSize());
    EXPECT_EQ(pToCurrent, result[0]);
    storage.QueryAll(result);
    EXPECT_EQ(5, result.GetSize());
    EXPECT_FALSE(storage.IsEmpty());

    EXPECT_TRUE(storage.SetCurrentResourceID(5));
    storage.Query(result, At(2024, 3, 4), At(2024, 3, 4, 23));
    ASSERT_EQ(1, result.GetSize());
    EXPECT_EQ(pToCurrent, result[0]);
    EXPECT_TRUE(storage.RemoveResource(5));
    EXPECT_EQ(0u, storage.GetCurrentResourceID());
    EXPECT_FALSE(storage.RemoveResource(5));
    EXPECT_EQ(1, storage.GetResourcesCount());
    EXPECT_EQ(nullptr, storage.GetResource(5));
    ASSERT_NE(nullptr, storage.GetResource(3));
    EXPECT_EQ(L"", storage.GetResource(3)->GetDescription());
    EXPECT_EQ(0.0, storage.GetResource(3)->GetWorkStart().m_dt);
}

}  // namespace
