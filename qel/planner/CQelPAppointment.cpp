// The appointment's data: interval and all-day rules, properties, the
// recurrence link and the archive. Texts are in CQelPAppointmentText.cpp, draw
// records in CQelPAppointmentDraw.cpp, in-place editing in
// CQelPAppointmentEditing.cpp.
#include "CQelPAppointment.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyImages.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceBaseRule.h"
#include "CQelPWorkspace.h"
#include "QelPlannerDates.h"

IMPLEMENT_SERIAL(CQelPAppointment, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// The oldest workspace data version whose states carry the resource id.
const int kResourceIDDataVersion = 0xA0000;

// The value property of an id, or NULL.
const CQelPAppointmentProperty* AppointmentValueOf(const CQelPAppointmentPropertyList& props, DWORD id) {
    return DYNAMIC_DOWNCAST(CQelPAppointmentProperty, props.Get(id));
}

// The colour of a property, if present.
void ReadAppointmentColor(const CQelPAppointmentPropertyList& props, DWORD id, COLORREF& color) {
    if (const CQelPAppointmentProperty* p = AppointmentValueOf(props, id)) color = static_cast<COLORREF>(p->GetInt());
}
}  // namespace

CQelPAppointment::CQelPAppointment()
    : m_lstImages(10),
      m_clrBackground(QelPlannerNoColor),
      m_clrDuration(QelPlannerNoColor),
      m_clrForeground(QelPlannerNoColor),
      m_pWndEdit(NULL),
      m_pRecurrence(NULL) {
    Init();
}

CQelPAppointment::CQelPAppointment(const COleDateTime& start, const COleDateTime& finish, const CString& description,
                                   COLORREF background, COLORREF foreground, COLORREF duration)
    : CQelPAppointment() {
    m_strDescription = description;
    m_clrBackground = background;
    m_clrForeground = foreground;
    m_clrDuration = duration;
    SetInterval(start, finish);
}

CQelPAppointment::~CQelPAppointment() {
    DestroyEditControl();
    if (m_pRecurrence != NULL && !m_bRecurrenceClone) delete m_pRecurrence;
    m_pRecurrence = NULL;
}

void CQelPAppointment::Init() {
    m_bAllDay = FALSE;
    m_pWndEdit = NULL;
    m_rectDraw.SetRectEmpty();
    m_rectPrint.SetRectEmpty();
    m_rectEdit.SetRectEmpty();
    m_rectEditHitTest.SetRectEmpty();
    m_bVisibleDraw = TRUE;
    m_bVisiblePrint = TRUE;
    m_bToolTipNeeded = FALSE;
    m_bSelected = FALSE;
    m_lstImages.RemoveAll();
    m_bRecurrence = FALSE;
    m_RecurrenceID = 0;
    m_bRecurrenceClone = FALSE;
    m_dtRecurrence = COleDateTime();
    m_bRecurrenceException = FALSE;
    m_pRecurrence = NULL;
    m_pPrint = NULL;
    m_ResourceID = 0;
}

void CQelPAppointment::SetInterval(const COleDateTime& start, const COleDateTime& finish) {
    if (start == m_dtStart && finish == m_dtFinish) return;
    if (start != m_dtStart) m_dtStart = start;
    if (finish != m_dtFinish) m_dtFinish = finish;
    if (m_bAllDay) {
        m_dtStart = QelDateOnly(m_dtStart);
        m_dtFinish = QelDateOnly(m_dtFinish);
    }
    UpdateTimeStrings();
}

void CQelPAppointment::SetAllDay(BOOL allDay) {
    allDay = allDay ? TRUE : FALSE;
    if (allDay == m_bAllDay) return;
    m_bAllDay = allDay;
    if (m_bAllDay) SetInterval(QelDateOnly(m_dtStart), QelDateOnly(m_dtFinish));
}

COleDateTimeSpan CQelPAppointment::GetDuration() const {
    COleDateTimeSpan duration = m_dtFinish - m_dtStart;
    if (m_bAllDay) duration += COleDateTimeSpan(1, 0, 0, 0);
    return duration;
}

BOOL CQelPAppointment::IsMultiDay() const {
    const COleDateTimeSpan span = m_dtFinish - m_dtStart;
    return span.GetStatus() == COleDateTimeSpan::valid && span.m_span >= 1.0 - OLE_DATETIME_HALFSECOND;
}

void CQelPAppointment::SetDescription(const CString& text) {
    if (text != m_strDescription) m_strDescription = text;
}

void CQelPAppointment::SetImages(const CList<int, int>& images) { QelCopyImageList(m_lstImages, images); }

void CQelPAppointment::GetProperties(CQelPAppointmentPropertyList& props) const {
    props.RemoveAll();
    props.Add(QelAppointmentPropStart, new CQelPAppointmentProperty(m_dtStart));
    props.Add(QelAppointmentPropFinish, new CQelPAppointmentProperty(m_dtFinish));
    props.Add(QelAppointmentPropDescription, new CQelPAppointmentProperty(m_strDescription));
    props.Add(QelAppointmentPropBackground, new CQelPAppointmentProperty(static_cast<int>(m_clrBackground)));
    props.Add(QelAppointmentPropDuration, new CQelPAppointmentProperty(static_cast<int>(m_clrDuration)));
    props.Add(QelAppointmentPropForeground, new CQelPAppointmentProperty(static_cast<int>(m_clrForeground)));
    props.Add(QelAppointmentPropImages, new CQelPAppointmentPropertyImages(m_lstImages));
    props.Add(QelAppointmentPropAllDay, CQelPAppointmentProperty::FromBool(m_bAllDay));
}

void CQelPAppointment::SetProperties(const CQelPAppointmentPropertyList& props) {
    if (props.IsEmpty()) return;
    const CQelPAppointmentProperty* pStart = AppointmentValueOf(props, QelAppointmentPropStart);
    const CQelPAppointmentProperty* pFinish = AppointmentValueOf(props, QelAppointmentPropFinish);
    if (pStart != NULL) m_dtStart = pStart->GetDateTime();
    if (pFinish != NULL) m_dtFinish = pFinish->GetDateTime();
    if (const CQelPAppointmentProperty* p = AppointmentValueOf(props, QelAppointmentPropAllDay))
        SetAllDay(p->GetBool());
    if (pStart != NULL || pFinish != NULL) UpdateTimeStrings();
    if (const CQelPAppointmentProperty* p = AppointmentValueOf(props, QelAppointmentPropDescription))
        SetDescription(p->GetString());
    ReadAppointmentColor(props, QelAppointmentPropBackground, m_clrBackground);
    ReadAppointmentColor(props, QelAppointmentPropDuration, m_clrDuration);
    ReadAppointmentColor(props, QelAppointmentPropForeground, m_clrForeground);
    if (const CQelPAppointmentPropertyImages* p =
            DYNAMIC_DOWNCAST(CQelPAppointmentPropertyImages, props.Get(QelAppointmentPropImages)))
        p->GetImages(m_lstImages);
    if (m_bRecurrenceClone) m_bRecurrenceException = TRUE;
}

void CQelPAppointment::ResetRecurrence() {
    if (m_pRecurrence != NULL && !m_bRecurrenceClone) delete m_pRecurrence;
    m_pRecurrence = NULL;
    m_bRecurrence = FALSE;
    m_RecurrenceID = 0;
    m_dtRecurrence = COleDateTime();
    m_bRecurrenceClone = FALSE;
    m_bRecurrenceException = FALSE;
}

void CQelPAppointment::SetRecurrence(CQelPRecurrence* pRecurrence) {
    if (pRecurrence != NULL && pRecurrence == m_pRecurrence) return;
    ResetRecurrence();
    if (pRecurrence == NULL) return;
    m_bRecurrence = TRUE;
    m_pRecurrence = pRecurrence;
    m_pRecurrence->SetMaster(this);
    UpdateRecurrence();
}

void CQelPAppointment::UpdateRecurrence() {
    if (!m_bRecurrence || m_bRecurrenceClone || m_pRecurrence == NULL) return;
    CQelPRecurrenceBaseRule* pRule = m_pRecurrence->GetRule();
    if (pRule == NULL) return;
    pRule->CorrectStart();
    SetAllDay(FALSE);
    const COleDateTime& day = pRule->GetDateStart();
    SetInterval(day + pRule->GetTimeStart(), day + pRule->GetTimeFinish());
}

CQelPAppointment* CQelPAppointment::CreateRecurrenceClone(const CQelPAppointment* pMaster, const COleDateTime& date) {
    if (pMaster == NULL || pMaster->m_bRecurrenceClone || pMaster->m_RecurrenceID == 0) return NULL;
    CObject* pObject = pMaster->GetRuntimeClass()->CreateObject();
    CQelPAppointment* pClone = DYNAMIC_DOWNCAST(CQelPAppointment, pObject);
    if (pClone == NULL) {
        delete pObject;
        return NULL;
    }
    CQelPAppointmentPropertyList props;
    pMaster->GetProperties(props);
    pClone->SetProperties(props);
    pClone->m_ResourceID = pMaster->m_ResourceID;
    const COleDateTime& masterStart = pMaster->m_dtStart;
    COleDateTime start;
    start.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), masterStart.GetHour(), masterStart.GetMinute(),
                      masterStart.GetSecond());
    pClone->SetInterval(start, start + (pMaster->m_dtFinish - masterStart));
    pClone->m_bRecurrence = TRUE;
    pClone->m_RecurrenceID = pMaster->m_RecurrenceID;
    pClone->m_dtRecurrence = date;
    pClone->m_bRecurrenceClone = TRUE;
    pClone->m_bRecurrenceException = FALSE;
    pClone->m_pRecurrence = NULL;
    return pClone;
}

BOOL CQelPAppointment::IsResourceIDStored() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return TRUE;
    const int version = pWorkspace->GetDataVersion();
    return version < 0 || version >= kResourceIDDataVersion;
}

void CQelPAppointment::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dtStart << m_dtFinish << m_strDescription << m_bAllDay;
        ar << m_clrBackground << m_clrDuration << m_clrForeground << m_bRecurrence;
        if (m_bRecurrence) {
            ar << m_RecurrenceID << m_dtRecurrence << m_bRecurrenceClone;
            if (m_bRecurrenceClone)
                ar << m_bRecurrenceException;
            else
                ar.WriteObject(m_pRecurrence);
        }
        ar << m_ResourceID;
    } else {
        // Init forgets the editor and the recurrence without freeing them;
        // an appointment loaded again frees what it held first.
        DestroyEditControl();
        ResetRecurrence();
        Init();
        ar >> m_dtStart >> m_dtFinish >> m_strDescription;
        BOOL allDay = FALSE;
        ar >> allDay;
        SetAllDay(allDay);
        ar >> m_clrBackground >> m_clrDuration >> m_clrForeground >> m_bRecurrence;
        if (m_bRecurrence) {
            ar >> m_RecurrenceID >> m_dtRecurrence >> m_bRecurrenceClone;
            if (m_bRecurrenceClone) {
                ar >> m_bRecurrenceException;
            } else {
                CQelPRecurrence* pRecurrence =
                    static_cast<CQelPRecurrence*>(ar.ReadObject(RUNTIME_CLASS(CQelPRecurrence)));
                // SetRecurrence clears the stored id and day: a storage gives
                // the master its id when it is added. A master stored without
                // its recurrence is no longer recurring.
                if (pRecurrence != NULL)
                    SetRecurrence(pRecurrence);
                else
                    ResetRecurrence();
            }
        }
        if (IsResourceIDStored()) ar >> m_ResourceID;
        UpdateTimeStrings();
    }
    m_lstImages.Serialize(ar);
}
