// The abstract appointment store of the planner control. An application can
// put its own storage behind the planner; CQelPAppointmentStorage keeps
// appointments in memory and CQelPAppointmentMultiStorage one storage per
// resource.
//
// Ownership: an appointment passed to Add belongs to the storage (when it
// deletes what it holds). Query answers the storage's own appointments plus
// new occurrences of recurring ones, which the caller deletes; QueryAll only
// the storage's own appointments and recurrence masters.
#pragma once
#include <afxdisp.h>
#include <afxtempl.h>

class CQelPAppointment;

typedef CArray<CQelPAppointment*, CQelPAppointment*> CQelPAppointmentArray;

class CQelPAppointmentBaseStorage : public CObject {
    DECLARE_DYNAMIC(CQelPAppointmentBaseStorage)
public:
    ~CQelPAppointmentBaseStorage() override = default;

    virtual BOOL Add(CQelPAppointment* pApp) = 0;
    // Re-files an appointment whose dates changed; `oldStart` is where it was
    // filed. Without `force`, FALSE and nothing changed when it was not there.
    virtual BOOL Update(CQelPAppointment* pApp, const COleDateTime& oldStart, BOOL force = FALSE) = 0;
    virtual BOOL Remove(CQelPAppointment* pApp) = 0;
    virtual BOOL RemoveAll() = 0;
    virtual void Query(CQelPAppointmentArray& appointments, const COleDateTime& date1, const COleDateTime& date2) = 0;
    virtual void QueryAll(CQelPAppointmentArray& appointments) = 0;
    virtual BOOL IsEmpty() const = 0;
    virtual CQelPAppointment* GetRecurrence(DWORD id) const = 0;

protected:
    CQelPAppointmentBaseStorage() = default;
};
