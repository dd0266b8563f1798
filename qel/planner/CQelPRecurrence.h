// The recurrence of a master appointment: its rule (the occurrence days) and
// its exceptions (occurrences the user changed or deleted), keyed by the
// occurrence day. Occurrences are never stored: Query and CreateClone make
// them on demand as clones of the master, for the caller to own. Changing or
// deleting one occurrence records an exception (SetException) and leaves the
// master as it is.
//
// Archive: the rule (object protocol; a null object for none), the number of
// exceptions (32-bit), then for each its day, start, finish, deleted flag
// (32-bit) and, when not deleted, its property list (object protocol). Dates
// are their 32-bit status then their 64-bit real.
#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

#include "CQelPAppointmentPropertyList.h"

class CQelPAppointment;
class CQelPRecurrenceBaseRule;

class CQelPRecurrence : public CObject {
    DECLARE_SERIAL(CQelPRecurrence)
public:
    // A changed or deleted occurrence.
    class XQelPRecurrenceException {
    public:
        XQelPRecurrenceException() : m_Deleted(FALSE) {}

        BOOL m_Deleted;                             // the occurrence was deleted
        COleDateTime m_dtStart;                     // start of the changed occurrence
        COleDateTime m_dtFinish;                    // finish of the changed occurrence
        CQelPAppointmentPropertyList m_Properties;  // what differs from the master; empty when deleted
    };

    CQelPRecurrence();
    ~CQelPRecurrence() override;

    void Serialize(CArchive& ar) override;
    // Fills `appointments` (emptied first) with the occurrences that touch
    // [date1, date2]: touching exceptions first, then the generated ones in
    // date order. The caller owns them.
    virtual void Query(CArray<CQelPAppointment*, CQelPAppointment*>& appointments, const COleDateTime& date1,
                       const COleDateTime& date2) const;
    // The occurrence of a day (the caller owns it); NULL without a master or
    // for a deleted day.
    virtual CQelPAppointment* CreateClone(const COleDateTime& day) const;

    void SetException(const COleDateTime& day, const CQelPAppointmentPropertyList& props, BOOL deleted);
    BOOL HasException(const COleDateTime& day) const { return GetException(day) != NULL; }
    XQelPRecurrenceException* GetException(const COleDateTime& day) const;
    INT_PTR GetExceptionCount() const { return m_Exceptions.GetSize(); }
    // The day and record of the exception at `index`, in the stored order.
    const COleDateTime& GetExceptionDay(INT_PTR index) const { return m_Exceptions[index].day; }
    void RemoveExceptions();

    // Keeps a copy of the rule (the caller keeps its own) and drops every
    // exception; nothing for NULL.
    void SetRule(const CQelPRecurrenceBaseRule* pRule);
    CQelPRecurrenceBaseRule* GetRule() const { return m_pRule; }
    void SetMaster(CQelPAppointment* pMaster) { m_pMaster = pMaster; }
    CQelPAppointment* GetMaster() const { return m_pMaster; }

private:
    struct ExceptionEntry {
        COleDateTime day;                   // the occurrence day the rule produced
        XQelPRecurrenceException* pRecord;  // owned
    };

    // The index of a day's exception, or -1.
    INT_PTR FindException(const COleDateTime& day) const;
    // The standard start and finish of an occurrence day.
    COleDateTime StandardStart(const COleDateTime& day) const;
    COleDateTime StandardFinish(const COleDateTime& day) const;
    // The first generated occurrence day to look at for a query from date1:
    // an occurrence that touches the range begins at most the master's length
    // and one day more before date1's day.
    COleDateTime FirstQueryDay(const COleDateTime& date1) const;
    // Whether a generated occurrence's interval touches [date1, date2]; one
    // that ends exactly where the range begins does not, unless it has no
    // length.
    static BOOL OccurrenceTouches(const CQelPAppointment& occurrence, const COleDateTime& date1,
                                  const COleDateTime& date2);
    // Whether a changed occurrence's interval touches [date1, date2].
    static BOOL ExceptionTouches(const XQelPRecurrenceException& record, const COleDateTime& date1,
                                 const COleDateTime& date2);

    CQelPAppointment* m_pMaster;                                 // the master, not owned
    CQelPRecurrenceBaseRule* m_pRule;                            // owned
    CArray<ExceptionEntry, const ExceptionEntry&> m_Exceptions;  // by day, in the order recorded
};
