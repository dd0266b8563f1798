#include "CQelPAppointment.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPRecurrence.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPAppointmentStorage, CQelPAppointmentBaseStorage)

namespace {
// Whether two appointments start and finish at the same hour and minute.
bool SameHoursAndMinutes(const CQelPAppointment* a, const CQelPAppointment* b) {
    return a->GetStart().GetHour() == b->GetStart().GetHour() &&
           a->GetStart().GetMinute() == b->GetStart().GetMinute() &&
           a->GetFinish().GetHour() == b->GetFinish().GetHour() &&
           a->GetFinish().GetMinute() == b->GetFinish().GetMinute();
}

// Whether `other` starts later in the day than `a` (hour, then minute).
bool StartsLaterInDay(const CQelPAppointment* other, const CQelPAppointment* a) {
    const int hour = other->GetStart().GetHour();
    const int aHour = a->GetStart().GetHour();
    return hour > aHour || (hour == aHour && other->GetStart().GetMinute() > a->GetStart().GetMinute());
}

// Appends every appointment of `from` to `to`.
void AppendAppointments(CQelPAppointmentArray& to, const CQelPAppointmentArray& from) {
    for (INT_PTR i = 0; i < from.GetSize(); i++) to.Add(from[i]);
}
}  // namespace

CQelPAppointmentStorage::CQelPAppointmentStorage() : m_bAutoDelete(TRUE), m_LastRecurrenceID(0) {}

CQelPAppointmentStorage::~CQelPAppointmentStorage() { RemoveAll(); }

CQelPAppointmentStorage::DayList* CQelPAppointmentStorage::GetDayList(const COleDateTime& date, BOOL create) {
    const int year = date.GetYear();
    const int day = date.GetDayOfYear();
    DayMap* pDays = NULL;
    if (!m_Years.Lookup(year, pDays)) {
        if (!create) return NULL;
        pDays = new DayMap;
        m_Years[year] = pDays;
    }
    DayList* pList = NULL;
    if (!pDays->Lookup(day, pList)) {
        if (!create) return NULL;
        pList = new DayList;
        (*pDays)[day] = pList;
    }
    return pList;
}

void CQelPAppointmentStorage::InsertIntoDay(DayList& list, CQelPAppointment* pApp) {
    for (POSITION pos = list.GetTailPosition(); pos != NULL;) {
        const POSITION at = pos;
        if (SameHoursAndMinutes(list.GetPrev(pos), pApp)) {
            list.InsertAfter(at, pApp);
            return;
        }
    }
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        const POSITION at = pos;
        if (StartsLaterInDay(list.GetNext(pos), pApp)) {
            list.InsertBefore(at, pApp);
            return;
        }
    }
    list.AddTail(pApp);
}

BOOL CQelPAppointmentStorage::Add(CQelPAppointment* pApp) {
    if (pApp == NULL) return FALSE;
    if (pApp->IsRecurrence() && AddRecurrence(pApp)) return TRUE;
    InsertIntoDay(*GetDayList(pApp->GetStart(), TRUE), pApp);
    if (!QelIsSameDay(pApp->GetStart(), pApp->GetFinish())) {
        m_MultiDay.Add(pApp);
        CQelPAppointment::SortAppointments(m_MultiDay, m_MultiDay.GetSize());
    }
    return TRUE;
}

CQelPAppointment* CQelPAppointmentStorage::GetMasterOf(const CQelPAppointment* pApp) const {
    CQelPAppointment* pMaster = GetRecurrence(pApp->GetRecurrenceID());
    return pMaster != NULL && pMaster->GetRecurrence() != NULL ? pMaster : NULL;
}

BOOL CQelPAppointmentStorage::RecordInMaster(const CQelPAppointment* pOccurrence, BOOL deleted) {
    CQelPAppointment* pMaster = GetMasterOf(pOccurrence);
    if (pMaster == NULL) return FALSE;
    CQelPAppointmentPropertyList props;
    pOccurrence->GetProperties(props);
    pMaster->GetRecurrence()->SetException(pOccurrence->GetRecurrenceDate(), props, deleted);
    return TRUE;
}

DWORD CQelPAppointmentStorage::NextFreeRecurrenceID() {
    CQelPAppointment* pHolder = NULL;
    do m_LastRecurrenceID++;
    while (m_Recurrences.Lookup(m_LastRecurrenceID, pHolder));
    return m_LastRecurrenceID;
}

BOOL CQelPAppointmentStorage::AddRecurrence(CQelPAppointment* pApp) {
    if (pApp->IsRecurrenceClone()) {
        if (!RecordInMaster(pApp, FALSE)) return FALSE;
        delete pApp;
        return TRUE;
    }
    CQelPAppointment* pHolder = NULL;
    const DWORD id = pApp->GetRecurrenceID();
    if (id == 0 || (m_Recurrences.Lookup(id, pHolder) && pHolder != pApp))
        pApp->SetRecurrenceID(NextFreeRecurrenceID());
    else if (id > m_LastRecurrenceID)
        m_LastRecurrenceID = id;
    m_Recurrences[pApp->GetRecurrenceID()] = pApp;
    return TRUE;
}

BOOL CQelPAppointmentStorage::Update(CQelPAppointment* pApp, const COleDateTime& oldStart, BOOL force) {
    if (pApp == NULL) return FALSE;
    // An occurrence without its master goes on like an ordinary appointment:
    // Add filed it as one.
    if (pApp->IsRecurrence() && UpdateRecurrence(pApp, oldStart)) return TRUE;
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    const COleDateTime start = pApp->GetStart();
    const COleDateTime finish = pApp->GetFinish();
    if (oldStart != COleDateTime()) pApp->SetInterval(oldStart, oldStart);
    const BOOL removed = Remove(pApp);
    pApp->SetInterval(start, finish);
    if (!force && !removed) {
        m_bAutoDelete = autoDelete;
        return FALSE;
    }
    Add(pApp);
    m_bAutoDelete = autoDelete;
    return TRUE;
}

BOOL CQelPAppointmentStorage::UpdateRecurrence(CQelPAppointment* pApp, const COleDateTime&) {
    if (!pApp->IsRecurrenceClone()) return TRUE;
    return RecordInMaster(pApp, FALSE);
}

BOOL CQelPAppointmentStorage::TakeFromDayIndex(CQelPAppointment* pApp) {
    const int year = pApp->GetStart().GetYear();
    const int day = pApp->GetStart().GetDayOfYear();
    DayMap* pDays = NULL;
    DayList* pList = NULL;
    if (!m_Years.Lookup(year, pDays) || !pDays->Lookup(day, pList)) return FALSE;
    const POSITION pos = pList->Find(pApp);
    if (pos == NULL) return FALSE;
    pList->RemoveAt(pos);
    if (!pList->IsEmpty()) return TRUE;
    delete pList;
    pDays->RemoveKey(day);
    if (!pDays->IsEmpty()) return TRUE;
    delete pDays;
    m_Years.RemoveKey(year);
    return TRUE;
}

void CQelPAppointmentStorage::TakeFromMultiDay(CQelPAppointment* pApp) {
    for (INT_PTR i = 0; i < m_MultiDay.GetSize(); i++) {
        if (m_MultiDay[i] == pApp) {
            m_MultiDay.RemoveAt(i);
            return;
        }
    }
}

BOOL CQelPAppointmentStorage::Remove(CQelPAppointment* pApp) {
    if (pApp == NULL) return FALSE;
    if (pApp->IsRecurrence() && RemoveRecurrence(pApp)) return TRUE;
    if (!TakeFromDayIndex(pApp)) return FALSE;
    TakeFromMultiDay(pApp);
    if (m_bAutoDelete) delete pApp;
    return TRUE;
}

BOOL CQelPAppointmentStorage::RemoveRecurrence(CQelPAppointment* pApp) {
    if (pApp->IsRecurrenceClone()) {
        // An occurrence without its master may have been filed as an ordinary
        // appointment: Remove then takes it out of the index.
        if (!RecordInMaster(pApp, TRUE)) return FALSE;
        delete pApp;
        return TRUE;
    }
    CQelPAppointment* pMaster = NULL;
    if (m_Recurrences.Lookup(pApp->GetRecurrenceID(), pMaster)) {
        m_Recurrences.RemoveKey(pApp->GetRecurrenceID());
        if (m_bAutoDelete) delete pMaster;
    }
    return TRUE;
}

BOOL CQelPAppointmentStorage::RemoveRecurrences() {
    if (m_bAutoDelete) {
        for (auto* pPair = m_Recurrences.PGetFirstAssoc(); pPair != NULL; pPair = m_Recurrences.PGetNextAssoc(pPair))
            delete pPair->value;
    }
    m_Recurrences.RemoveAll();
    return TRUE;
}

BOOL CQelPAppointmentStorage::RemoveAll() {
    RemoveRecurrences();
    for (auto* pYear = m_Years.PGetFirstAssoc(); pYear != NULL; pYear = m_Years.PGetNextAssoc(pYear)) {
        DayMap* pDays = pYear->value;
        for (auto* pDay = pDays->PGetFirstAssoc(); pDay != NULL; pDay = pDays->PGetNextAssoc(pDay)) {
            DayList* pList = pDay->value;
            if (m_bAutoDelete)
                for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) delete pList->GetNext(pos);
            delete pList;
        }
        delete pDays;
    }
    m_Years.RemoveAll();
    m_MultiDay.RemoveAll();
    return TRUE;
}

void CQelPAppointmentStorage::GetDayAppointments(const COleDateTime& date, CQelPAppointmentArray& appointments) const {
    appointments.RemoveAll();
    DayList* pList = const_cast<CQelPAppointmentStorage*>(this)->GetDayList(date, FALSE);
    if (pList == NULL) return;
    for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) appointments.Add(pList->GetNext(pos));
}

void CQelPAppointmentStorage::QueryEarlierMultiDay(CQelPAppointmentArray& appointments,
                                                   const COleDateTime& date1) const {
    if (date1.GetStatus() != COleDateTime::valid) return;
    const COleDateTime midnight = QelDateOnly(date1);
    for (INT_PTR i = 0; i < m_MultiDay.GetSize(); i++) {
        CQelPAppointment* pApp = m_MultiDay[i];
        if (pApp->GetStart().GetStatus() != COleDateTime::valid || !(pApp->GetStart() < date1)) return;
        if (pApp->GetFinish() < date1) continue;
        if (pApp->GetFinish() == midnight && !pApp->IsAllDay()) continue;
        appointments.Add(pApp);
    }
}

void CQelPAppointmentStorage::Query(CQelPAppointmentArray& appointments, const COleDateTime& date1,
                                    const COleDateTime& date2) {
    appointments.RemoveAll();
    CQelPAppointmentArray occurrences;
    for (auto* pPair = m_Recurrences.PGetFirstAssoc(); pPair != NULL; pPair = m_Recurrences.PGetNextAssoc(pPair)) {
        CQelPRecurrence* pRecurrence = pPair->value->GetRecurrence();
        if (pRecurrence == NULL) continue;
        pRecurrence->Query(occurrences, date1, date2);
        AppendAppointments(appointments, occurrences);
    }
    const int days = QelDayCount(date1, date2) + 1;
    CQelPAppointmentArray dayAppointments;
    for (int i = 0; i < days; i++) {
        GetDayAppointments(QelAddDays(date1, i), dayAppointments);
        AppendAppointments(appointments, dayAppointments);
    }
    QueryEarlierMultiDay(appointments, date1);
    if (appointments.GetSize() > 0) CQelPAppointment::SortAppointments(appointments, appointments.GetSize());
}

void CQelPAppointmentStorage::QueryAll(CQelPAppointmentArray& appointments) {
    for (auto* pYear = m_Years.PGetFirstAssoc(); pYear != NULL; pYear = m_Years.PGetNextAssoc(pYear)) {
        DayMap* pDays = pYear->value;
        for (auto* pDay = pDays->PGetFirstAssoc(); pDay != NULL; pDay = pDays->PGetNextAssoc(pDay))
            for (POSITION pos = pDay->value->GetHeadPosition(); pos != NULL;)
                appointments.Add(pDay->value->GetNext(pos));
    }
    for (auto* pPair = m_Recurrences.PGetFirstAssoc(); pPair != NULL; pPair = m_Recurrences.PGetNextAssoc(pPair))
        appointments.Add(pPair->value);
}

BOOL CQelPAppointmentStorage::IsEmpty() const { return m_Years.IsEmpty(); }

CQelPAppointment* CQelPAppointmentStorage::GetRecurrence(DWORD id) const {
    CQelPAppointment* pMaster = NULL;
    return m_Recurrences.Lookup(id, pMaster) ? pMaster : NULL;
}
