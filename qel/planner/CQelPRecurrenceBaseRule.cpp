#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPRecurrenceBaseRule.h"
#include "QelPlannerDates.h"

IMPLEMENT_SERIAL(CQelPRecurrenceBaseRule, CObject, VERSIONABLE_SCHEMA | 2)

namespace {
// The value property of an id, or NULL.
const CQelPAppointmentProperty* RuleValueOf(const CQelPAppointmentPropertyList& props, DWORD id) {
    return DYNAMIC_DOWNCAST(CQelPAppointmentProperty, props.Get(id));
}
}  // namespace

CQelPRecurrenceBaseRule::CQelPRecurrenceBaseRule()
    : m_LimitType(QelRuleLimitNone), m_LimitCount(10), m_ID(QelRuleIdNone) {}

void CQelPRecurrenceBaseRule::SetDateStart(const COleDateTime& date) { m_dtStart = QelDateOnly(date); }

void CQelPRecurrenceBaseRule::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dtStart << m_TimeStart << m_TimeFinish << m_LimitType << m_dtLimit << m_LimitCount << m_ID;
    } else {
        ar >> m_dtStart >> m_TimeStart >> m_TimeFinish >> m_LimitType >> m_dtLimit >> m_LimitCount;
        const UINT schema = ar.GetObjectSchema();
        if (schema != 0 && schema != 1) ar >> m_ID;
    }
    SerializeClassFields(ar);
    if (ar.IsLoading() && m_ID == QelRuleIdNone) m_ID = GetClassID();
}

void CQelPRecurrenceBaseRule::GetProperties(CQelPAppointmentPropertyList& props) const {
    props.RemoveAll();
    props.Add(QelRulePropDateStart, new CQelPAppointmentProperty(m_dtStart));
    props.Add(QelRulePropTimeStart, new CQelPAppointmentProperty(m_TimeStart));
    props.Add(QelRulePropTimeFinish, new CQelPAppointmentProperty(m_TimeFinish));
    props.Add(QelRulePropLimitType, new CQelPAppointmentProperty(m_LimitType));
    props.Add(QelRulePropLimitCount, new CQelPAppointmentProperty(m_LimitCount));
    props.Add(QelRulePropLimitDate, new CQelPAppointmentProperty(m_dtLimit));
    int* fields[kMaxClassFields];
    const int count = const_cast<CQelPRecurrenceBaseRule*>(this)->GetClassFields(fields);
    for (int i = 0; i < count; i++) props.Add(QelRulePropClassField1 + i, new CQelPAppointmentProperty(*fields[i]));
}

void CQelPRecurrenceBaseRule::SetProperties(const CQelPAppointmentPropertyList& props) {
    if (props.IsEmpty()) return;
    if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropDateStart)) m_dtStart = p->GetDateTime();
    if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropTimeStart))
        m_TimeStart = p->GetDateTimeSpan();
    if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropTimeFinish))
        m_TimeFinish = p->GetDateTimeSpan();
    if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropLimitType)) m_LimitType = p->GetInt();
    if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropLimitCount)) m_LimitCount = p->GetInt();
    if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropLimitDate)) m_dtLimit = p->GetDateTime();
    int* fields[kMaxClassFields];
    const int count = GetClassFields(fields);
    for (int i = 0; i < count; i++)
        if (const CQelPAppointmentProperty* p = RuleValueOf(props, QelRulePropClassField1 + i))
            *fields[i] = p->GetInt();
}

void CQelPRecurrenceBaseRule::SerializeClassFields(CArchive& ar) {
    int* fields[kMaxClassFields];
    const int count = GetClassFields(fields);
    for (int i = 0; i < count; i++) {
        if (ar.IsStoring())
            ar << *fields[i];
        else
            ar >> *fields[i];
    }
}

COleDateTime CQelPRecurrenceBaseRule::GetFirstEventDay() const {
    if (IsPastLimitDate(m_dtStart)) return COleDateTime();
    if (m_LimitType == QelRuleLimitCount && m_LimitCount < 1) return COleDateTime();
    return m_dtStart;
}

COleDateTime CQelPRecurrenceBaseRule::GetSiblingEventDay(const COleDateTime& date) const {
    if (m_dtStart > date) return COleDateTime();
    COleDateTime day = GetFirstEventDay();
    while (day.GetStatus() == COleDateTime::valid && !QelIsEmptyDate(day) && date.GetStatus() == COleDateTime::valid &&
           date > day) {
        const COleDateTime next = GetNextEventDay(day);
        // A rule that does not move forward has no further day.
        if (!QelIsEmptyDate(next) && !(next > day)) return COleDateTime();
        day = next;
    }
    return day;
}

COleDateTime CQelPRecurrenceBaseRule::GetNextEventDay(const COleDateTime&) const { return COleDateTime(); }

BOOL CQelPRecurrenceBaseRule::IsPastLimitDate(const COleDateTime& result) const {
    return m_LimitType == QelRuleLimitDate && m_dtLimit < result;
}

BOOL CQelPRecurrenceBaseRule::IsEqual(const CQelPRecurrenceBaseRule& other) const {
    if (m_ID != other.m_ID) return FALSE;
    CQelPAppointmentPropertyList mine, theirs;
    GetProperties(mine);
    other.GetProperties(theirs);
    return mine.IsEqual(theirs);
}

CQelPRecurrenceBaseRule* CQelPRecurrenceBaseRule::Clone() const {
    CObject* pObject = GetRuntimeClass()->CreateObject();
    if (pObject == NULL) return NULL;
    CQelPRecurrenceBaseRule* pRule = static_cast<CQelPRecurrenceBaseRule*>(pObject);
    CQelPAppointmentPropertyList props;
    GetProperties(props);
    pRule->SetProperties(props);
    pRule->SetID(m_ID);
    return pRule;
}
