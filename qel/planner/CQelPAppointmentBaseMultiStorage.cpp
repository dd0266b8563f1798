#include "CQelPAppointmentBaseMultiStorage.h"
#include "CQelPAppointmentProperty.h"

IMPLEMENT_DYNAMIC(CQelPAppointmentBaseMultiStorage, CQelPAppointmentBaseStorage)

CQelPAppointmentBaseMultiStorage::XResource::XResource(CQelPAppointmentBaseStorage* pStorage, CObject* pDescription,
                                                       BOOL autoDelete)
    : m_pStorage(pStorage), m_pDescription(pDescription), m_bAutoDelete(autoDelete) {}

CString CQelPAppointmentBaseMultiStorage::XResource::GetDescription() const {
    const CQelPAppointmentProperty* pText = DYNAMIC_DOWNCAST(CQelPAppointmentProperty, m_pDescription);
    return pText != NULL && pText->GetVariant().vt == VT_BSTR ? pText->GetString() : CString();
}

CQelPAppointmentBaseMultiStorage::XResource::~XResource() {
    if (!m_bAutoDelete) return;
    delete m_pStorage;
    delete m_pDescription;
}
