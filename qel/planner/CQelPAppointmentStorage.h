// The in-memory appointment storage. Appointments are indexed by the year and
// the day of the year of their start, each day's list ordered by start hour
// and minute; those that span days are also kept, sorted, in a multi-day list
// so that a query finds those that began before its range. Recurrence masters
// are kept by recurrence id apart from the index and expanded on demand.
//
// Recurrence ids only grow: a master added without an id, or with an id that
// another master holds, gets the next free one.
#pragma once
#include "CQelPAppointmentBaseStorage.h"

class CQelPAppointmentStorage : public CQelPAppointmentBaseStorage {
    DECLARE_DYNCREATE(CQelPAppointmentStorage)
public:
    CQelPAppointmentStorage();
    ~CQelPAppointmentStorage() override;

    BOOL Add(CQelPAppointment* pApp) override;
    BOOL Update(CQelPAppointment* pApp, const COleDateTime& oldStart, BOOL force = FALSE) override;
    BOOL Remove(CQelPAppointment* pApp) override;
    BOOL RemoveAll() override;
    void Query(CQelPAppointmentArray& appointments, const COleDateTime& date1, const COleDateTime& date2) override;
    void QueryAll(CQelPAppointmentArray& appointments) override;
    // TRUE when the day index is empty (masters are not counted).
    BOOL IsEmpty() const override;
    CQelPAppointment* GetRecurrence(DWORD id) const override;

    // An occurrence becomes an exception of its master (and is deleted); a
    // master is filed under its recurrence id.
    virtual BOOL AddRecurrence(CQelPAppointment* pApp);
    // An occurrence records its changes in its master; FALSE when its master
    // is missing.
    virtual BOOL UpdateRecurrence(CQelPAppointment* pApp, const COleDateTime& oldStart);
    // An occurrence becomes a deleted exception of its master (and is
    // deleted); a master is dropped. FALSE for an occurrence whose master is
    // missing.
    virtual BOOL RemoveRecurrence(CQelPAppointment* pApp);
    virtual BOOL RemoveRecurrences();

    void SetAutoDelete(BOOL autoDelete) { m_bAutoDelete = autoDelete; }
    BOOL IsAutoDelete() const { return m_bAutoDelete; }
    DWORD GetLastRecurrenceID() const { return m_LastRecurrenceID; }
    // The multi-day appointments in their sorted order.
    const CQelPAppointmentArray& GetMultiDayAppointments() const { return m_MultiDay; }
    // The appointments filed under a date's day, in list order (empty array
    // when none).
    void GetDayAppointments(const COleDateTime& date, CQelPAppointmentArray& appointments) const;

private:
    typedef CList<CQelPAppointment*, CQelPAppointment*> DayList;
    typedef CMap<int, int, DayList*, DayList*> DayMap;
    typedef CMap<int, int, DayMap*, DayMap*> YearMap;

    // The day list of a date, optionally created.
    DayList* GetDayList(const COleDateTime& date, BOOL create);
    // Inserts into a day list by start hour and minute.
    static void InsertIntoDay(DayList& list, CQelPAppointment* pApp);
    // Takes the appointment out of its start day's list; FALSE when not there.
    BOOL TakeFromDayIndex(CQelPAppointment* pApp);
    void TakeFromMultiDay(CQelPAppointment* pApp);
    // The master of an occurrence, or NULL.
    CQelPAppointment* GetMasterOf(const CQelPAppointment* pApp) const;
    // Appends the multi-day appointments that began before date1 and reach it.
    void QueryEarlierMultiDay(CQelPAppointmentArray& appointments, const COleDateTime& date1) const;
    // Records an occurrence as a changed (or deleted) occurrence of its
    // master; FALSE when the master is missing.
    BOOL RecordInMaster(const CQelPAppointment* pOccurrence, BOOL deleted);
    // A recurrence id that no master holds.
    DWORD NextFreeRecurrenceID();

    BOOL m_bAutoDelete;                                                      // delete what is removed or cleared
    YearMap m_Years;                                                         // year -> day of the year -> list
    CQelPAppointmentArray m_MultiDay;                                        // index entries spanning days, sorted
    DWORD m_LastRecurrenceID;                                                // the highest id given or met
    CMap<DWORD, DWORD, CQelPAppointment*, CQelPAppointment*> m_Recurrences;  // masters by id
};
