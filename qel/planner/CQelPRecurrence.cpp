#include <cmath>

#include "CQelPAppointment.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceBaseRule.h"
#include "QelPlannerDates.h"

IMPLEMENT_SERIAL(CQelPRecurrence, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Whether a <= b with the half-second equality of dates.
bool NotAfter(const COleDateTime& a, const COleDateTime& b) { return a < b || a == b; }

// Whether the date lies in [date1, date2], both ends inclusive.
bool InRange(const COleDateTime& date, const COleDateTime& date1, const COleDateTime& date2) {
    return NotAfter(date1, date) && NotAfter(date, date2);
}

// The date of a date property of the list, or an invalid date when absent.
COleDateTime ExceptionDateOf(const CQelPAppointmentPropertyList& props, DWORD id) {
    const CQelPAppointmentProperty* p = DYNAMIC_DOWNCAST(CQelPAppointmentProperty, props.Get(id));
    if (p != NULL) return p->GetDateTime();
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    return invalid;
}

// Whether a day is among the handled days.
bool IsHandledDay(const CArray<COleDateTime, const COleDateTime&>& days, const COleDateTime& day) {
    for (INT_PTR i = 0; i < days.GetSize(); i++)
        if (days[i] == day) return true;
    return false;
}

// Puts a property into a list: into the property of the same id when there is
// one, else as a copy.
void MergeExceptionProperty(CQelPAppointmentPropertyList& into, DWORD id, const CQelPAppointmentBaseProperty& p) {
    if (CQelPAppointmentBaseProperty* pHeld = into.Get(id)) {
        pHeld->CopyFrom(p);
        return;
    }
    CQelPAppointmentBaseProperty* pCopy = p.CreateCopy();
    if (pCopy != NULL && !into.Add(id, pCopy)) delete pCopy;
}
}  // namespace

CQelPRecurrence::CQelPRecurrence() : m_pMaster(NULL), m_pRule(NULL) {}

CQelPRecurrence::~CQelPRecurrence() {
    RemoveExceptions();
    delete m_pRule;
}

INT_PTR CQelPRecurrence::FindException(const COleDateTime& day) const {
    for (INT_PTR i = 0; i < m_Exceptions.GetSize(); i++)
        if (m_Exceptions[i].day == day) return i;
    return -1;
}

CQelPRecurrence::XQelPRecurrenceException* CQelPRecurrence::GetException(const COleDateTime& day) const {
    const INT_PTR index = FindException(day);
    return index < 0 ? NULL : m_Exceptions[index].pRecord;
}

void CQelPRecurrence::RemoveExceptions() {
    for (INT_PTR i = 0; i < m_Exceptions.GetSize(); i++) delete m_Exceptions[i].pRecord;
    m_Exceptions.RemoveAll();
}

void CQelPRecurrence::SetRule(const CQelPRecurrenceBaseRule* pRule) {
    if (pRule == NULL) return;
    CQelPRecurrenceBaseRule* pCopy = pRule->Clone();
    if (pCopy == NULL) return;
    delete m_pRule;
    RemoveExceptions();
    m_pRule = pCopy;
}

COleDateTime CQelPRecurrence::StandardStart(const COleDateTime& day) const {
    return m_pRule != NULL ? day + m_pRule->GetTimeStart() : day;
}

COleDateTime CQelPRecurrence::StandardFinish(const COleDateTime& day) const {
    return m_pRule != NULL ? day + m_pRule->GetTimeFinish() : day;
}

CQelPAppointment* CQelPRecurrence::CreateClone(const COleDateTime& day) const {
    if (m_pMaster == NULL) return NULL;
    const XQelPRecurrenceException* pRecord = GetException(day);
    if (pRecord != NULL && pRecord->m_Deleted) return NULL;
    CQelPAppointment* pClone = CQelPAppointment::CreateRecurrenceClone(m_pMaster, day);
    if (pClone != NULL && pRecord != NULL) pClone->SetProperties(pRecord->m_Properties);
    return pClone;
}

BOOL CQelPRecurrence::ExceptionTouches(const XQelPRecurrenceException& record, const COleDateTime& date1,
                                       const COleDateTime& date2) {
    return InRange(record.m_dtStart, date1, date2) || InRange(record.m_dtFinish, date1, date2) ||
           (record.m_dtStart < date1 && record.m_dtFinish > date2);
}

COleDateTime CQelPRecurrence::FirstQueryDay(const COleDateTime& date1) const {
    const COleDateTime first = m_pRule->GetFirstEventDay();
    const double length = m_pMaster->GetDuration().m_span;
    const int daysBack = (length > 0 ? static_cast<int>(std::ceil(length)) : 0) + 1;
    const COleDateTime reach = QelAddDays(QelDateOnly(date1), -daysBack);
    if (!(first < reach)) return first;
    return m_pRule->GetSiblingEventDay(reach);
}

BOOL CQelPRecurrence::OccurrenceTouches(const CQelPAppointment& occurrence, const COleDateTime& date1,
                                        const COleDateTime& date2) {
    const COleDateTime& start = occurrence.GetStart();
    const COleDateTime& finish = occurrence.GetFinish();
    if (!NotAfter(start, date2) || !NotAfter(date1, finish)) return FALSE;
    return !(finish == date1 && start != finish);
}

void CQelPRecurrence::Query(CArray<CQelPAppointment*, CQelPAppointment*>& appointments, const COleDateTime& date1,
                            const COleDateTime& date2) const {
    appointments.RemoveAll();
    if (m_pMaster == NULL) return;
    CArray<COleDateTime, const COleDateTime&> handledDays;
    for (INT_PTR i = 0; i < m_Exceptions.GetSize(); i++) {
        const ExceptionEntry& entry = m_Exceptions[i];
        if (entry.pRecord->m_Deleted || !ExceptionTouches(*entry.pRecord, date1, date2)) continue;
        if (CQelPAppointment* pClone = CreateClone(entry.day)) {
            handledDays.Add(entry.day);
            appointments.Add(pClone);
        }
    }
    // Without a rule, or for a range without valid ends, no occurrence is
    // generated (an open end would walk the series to the end of the calendar).
    if (m_pRule == NULL || date1.GetStatus() != COleDateTime::valid || date2.GetStatus() != COleDateTime::valid) return;
    // Occurrence days run at 00:00; an occurrence begins on its day or later,
    // so none begins within the range once its day lies past date2.
    COleDateTime day = FirstQueryDay(date1);
    while (day.GetStatus() == COleDateTime::valid && !QelIsEmptyDate(day) && !(day > date2)) {
        if (!IsHandledDay(handledDays, day) && !HasException(day)) {
            if (CQelPAppointment* pClone = CreateClone(day)) {
                if (OccurrenceTouches(*pClone, date1, date2))
                    appointments.Add(pClone);
                else
                    delete pClone;
            }
        }
        const COleDateTime next = m_pRule->GetNextEventDay(day);
        // A rule that does not move forward has no further day.
        if (!QelIsEmptyDate(next) && !(next > day)) break;
        day = next;
    }
}

void CQelPRecurrence::SetException(const COleDateTime& day, const CQelPAppointmentPropertyList& props, BOOL deleted) {
    if (m_pMaster == NULL) return;
    const INT_PTR index = FindException(day);
    XQelPRecurrenceException* pRecord = index < 0 ? NULL : m_Exceptions[index].pRecord;
    const COleDateTime start = ExceptionDateOf(props, QelAppointmentPropStart);
    const COleDateTime finish = ExceptionDateOf(props, QelAppointmentPropFinish);
    CQelPAppointmentPropertyList changes;
    if (!deleted) {
        CQelPAppointmentPropertyList master;
        m_pMaster->GetProperties(master);
        BOOL timeChanged = start.GetStatus() != COleDateTime::valid || start != StandardStart(day) ||
                           finish.GetStatus() != COleDateTime::valid || finish != StandardFinish(day);
        if (pRecord != NULL) {
            timeChanged = timeChanged || pRecord->m_Properties.Has(QelAppointmentPropStart) ||
                          pRecord->m_Properties.Has(QelAppointmentPropFinish);
            // What the occurrence already changed counts as its standard.
            for (POSITION pos = pRecord->m_Properties.GetStartPosition(); pos != NULL;) {
                DWORD id;
                CQelPAppointmentBaseProperty* p;
                pRecord->m_Properties.GetNext(pos, id, p);
                if (id == QelAppointmentPropStart || id == QelAppointmentPropFinish) continue;
                if (CQelPAppointmentBaseProperty* pMaster = master.Get(id)) pMaster->CopyFrom(*p);
            }
        }
        for (POSITION pos = master.GetStartPosition(); pos != NULL;) {
            DWORD id;
            CQelPAppointmentBaseProperty* pStandard;
            master.GetNext(pos, id, pStandard);
            const CQelPAppointmentBaseProperty* pGiven = props.Get(id);
            if (pGiven == NULL) continue;
            const BOOL isTime = id == QelAppointmentPropStart || id == QelAppointmentPropFinish;
            if (isTime && !timeChanged) continue;
            if (isTime || pGiven->IsNotEqual(*pStandard)) MergeExceptionProperty(changes, id, *pGiven);
        }
        if (changes.IsEmpty()) return;
    }
    if (pRecord == NULL) {
        pRecord = new XQelPRecurrenceException;
        ExceptionEntry entry = {day, pRecord};
        m_Exceptions.Add(entry);
    }
    if (deleted) {
        pRecord->m_Deleted = TRUE;
        pRecord->m_Properties.RemoveAll();
        return;
    }
    pRecord->m_dtStart = start;
    pRecord->m_dtFinish = finish;
    for (POSITION pos = changes.GetStartPosition(); pos != NULL;) {
        DWORD id;
        CQelPAppointmentBaseProperty* p;
        changes.GetNext(pos, id, p);
        MergeExceptionProperty(pRecord->m_Properties, id, *p);
    }
}

void CQelPRecurrence::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pRule);
        ar << static_cast<int>(m_Exceptions.GetSize());
        for (INT_PTR i = 0; i < m_Exceptions.GetSize(); i++) {
            const ExceptionEntry& entry = m_Exceptions[i];
            ar << entry.day << entry.pRecord->m_dtStart << entry.pRecord->m_dtFinish << entry.pRecord->m_Deleted;
            if (!entry.pRecord->m_Deleted) ar.WriteObject(&entry.pRecord->m_Properties);
        }
        return;
    }
    RemoveExceptions();
    CObject* pRead = ar.ReadObject(RUNTIME_CLASS(CQelPRecurrenceBaseRule));
    if (pRead != NULL) {
        SetRule(static_cast<CQelPRecurrenceBaseRule*>(pRead));
        delete pRead;
    }
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; i++) {
        ExceptionEntry entry = {COleDateTime(), new XQelPRecurrenceException};
        // The record belongs to the map before anything more is read, so a
        // failing read leaves no record behind unowned.
        const INT_PTR index = m_Exceptions.Add(entry);
        XQelPRecurrenceException* pRecord = entry.pRecord;
        ar >> m_Exceptions[index].day;
        // A day recorded twice keeps the later record, as storing under a key does.
        const INT_PTR earlier = FindException(m_Exceptions[index].day);
        if (earlier >= 0 && earlier != index) {
            delete m_Exceptions[earlier].pRecord;
            m_Exceptions.RemoveAt(earlier);
        }
        ar >> pRecord->m_dtStart >> pRecord->m_dtFinish >> pRecord->m_Deleted;
        if (pRecord->m_Deleted) continue;
        CObject* pList = ar.ReadObject(RUNTIME_CLASS(CQelPAppointmentPropertyList));
        if (pList != NULL) pRecord->m_Properties.CopyFrom(*static_cast<CQelPAppointmentPropertyList*>(pList));
        delete pList;
    }
}
