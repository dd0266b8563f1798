#include "CQelPAppointmentBaseProperty.h"

IMPLEMENT_SERIAL(CQelPAppointmentBaseProperty, CObject, VERSIONABLE_SCHEMA | 1)

void CQelPAppointmentBaseProperty::Serialize(CArchive& ar) { CObject::Serialize(ar); }

BOOL CQelPAppointmentBaseProperty::IsValid() const { return FALSE; }

CQelPAppointmentBaseProperty& CQelPAppointmentBaseProperty::CopyFrom(const CQelPAppointmentBaseProperty&) {
    return *this;
}

BOOL CQelPAppointmentBaseProperty::IsEqual(const CQelPAppointmentBaseProperty& other) const { return this == &other; }

CQelPAppointmentBaseProperty* CQelPAppointmentBaseProperty::CreateCopy() const {
    CObject* pObject = GetRuntimeClass()->CreateObject();
    if (pObject == NULL) return NULL;
    CQelPAppointmentBaseProperty* pCopy = static_cast<CQelPAppointmentBaseProperty*>(pObject);
    pCopy->CopyFrom(*this);
    return pCopy;
}
