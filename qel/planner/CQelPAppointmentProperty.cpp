#include "CQelPAppointmentProperty.h"

IMPLEMENT_SERIAL(CQelPAppointmentProperty, CQelPAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)

BSTR(WINAPI* CQelPAppointmentProperty::s_pfnAllocString)(const OLECHAR*, UINT) = ::SysAllocStringLen;

CQelPAppointmentProperty::CQelPAppointmentProperty(const CString& text) {
    // The OLE exception for E_OUTOFMEMORY, as the property's other OLE
    // failures raise theirs.
    BSTR value = s_pfnAllocString(text.GetString(), static_cast<UINT>(text.GetLength()));
    if (value == NULL) AfxThrowOleException(E_OUTOFMEMORY);
    m_Value.vt = VT_BSTR;
    m_Value.bstrVal = value;
}

CQelPAppointmentProperty::CQelPAppointmentProperty(const COleDateTime& date) {
    // The day number only: a null or invalid date is still stored as a date.
    m_Value.vt = VT_DATE;
    m_Value.date = date.m_dt;
}

CQelPAppointmentProperty::CQelPAppointmentProperty(const COleDateTimeSpan& span) : m_Value(span.m_span) {}

CQelPAppointmentProperty::CQelPAppointmentProperty(int value) : m_Value(static_cast<long>(value), VT_I4) {}

CQelPAppointmentProperty* CQelPAppointmentProperty::FromBool(BOOL value) {
    CQelPAppointmentProperty* pProperty = new CQelPAppointmentProperty;
    pProperty->m_Value.vt = VT_BOOL;
    pProperty->m_Value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return pProperty;
}

CQelPAppointmentProperty::~CQelPAppointmentProperty() { m_Value.Clear(); }

void CQelPAppointmentProperty::Serialize(CArchive& ar) {
    CQelPAppointmentBaseProperty::Serialize(ar);
    if (ar.IsStoring())
        ar << m_Value;
    else
        ar >> m_Value;
}

BOOL CQelPAppointmentProperty::IsValid() const { return m_Value.vt != VT_EMPTY; }

CQelPAppointmentBaseProperty& CQelPAppointmentProperty::CopyFrom(const CQelPAppointmentBaseProperty& other) {
    const CQelPAppointmentProperty* pOther = DYNAMIC_DOWNCAST(CQelPAppointmentProperty, &other);
    if (pOther != NULL && pOther != this) m_Value = pOther->m_Value;
    return *this;
}

BOOL CQelPAppointmentProperty::IsEqual(const CQelPAppointmentBaseProperty& other) const {
    if (this == &other) return TRUE;
    const CQelPAppointmentProperty* pOther = DYNAMIC_DOWNCAST(CQelPAppointmentProperty, &other);
    if (pOther == NULL || pOther->m_Value.vt != m_Value.vt) return FALSE;
    return m_Value == static_cast<const VARIANT&>(pOther->m_Value);
}

COleVariant CQelPAppointmentProperty::ConvertedTo(VARTYPE type) const {
    COleVariant converted(m_Value);
    converted.ChangeType(type);
    return converted;
}

CString CQelPAppointmentProperty::GetString() const { return CString(ConvertedTo(VT_BSTR).bstrVal); }

COleDateTime CQelPAppointmentProperty::GetDateTime() const { return COleDateTime(ConvertedTo(VT_R8).dblVal); }

COleDateTimeSpan CQelPAppointmentProperty::GetDateTimeSpan() const {
    return COleDateTimeSpan(ConvertedTo(VT_R8).dblVal);
}

BOOL CQelPAppointmentProperty::GetBool() const {
    if (m_Value.vt == VT_BOOL) return m_Value.boolVal != 0;
    return ConvertedTo(VT_BOOL).boolVal == VARIANT_TRUE;
}

int CQelPAppointmentProperty::GetInt() const { return ConvertedTo(VT_I4).lVal; }
