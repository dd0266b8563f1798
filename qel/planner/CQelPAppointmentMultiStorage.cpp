#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPAppointmentMultiStorage.h"

IMPLEMENT_DYNCREATE(CQelPAppointmentMultiStorage, CQelPAppointmentBaseMultiStorage)

CQelPAppointmentMultiStorage::CQelPAppointmentMultiStorage() : m_CurrentResourceID(0) {}

CQelPAppointmentMultiStorage::~CQelPAppointmentMultiStorage() {
    for (auto* pPair = m_Resources.PGetFirstAssoc(); pPair != NULL; pPair = m_Resources.PGetNextAssoc(pPair))
        delete pPair->value;
    m_Resources.RemoveAll();
}

CQelPAppointmentMultiStorage::XResource* CQelPAppointmentMultiStorage::GetResource(UINT id) const {
    XResource* pResource = NULL;
    return m_Resources.Lookup(id, pResource) ? pResource : NULL;
}

CQelPAppointmentBaseStorage* CQelPAppointmentMultiStorage::GetResourceStorage(UINT id) const {
    const XResource* pResource = GetResource(id);
    return pResource != NULL ? pResource->GetStorage() : NULL;
}

CObject* CQelPAppointmentMultiStorage::GetResourceDescription(UINT id) const {
    const XResource* pResource = GetResource(id);
    return pResource != NULL ? pResource->GetDescriptionObject() : NULL;
}

UINT CQelPAppointmentMultiStorage::GetRoutingResourceID(const CQelPAppointment* pApp) const {
    return pApp->GetResourceID() != 0 ? pApp->GetResourceID() : m_CurrentResourceID;
}

CQelPAppointmentBaseStorage* CQelPAppointmentMultiStorage::GetRoutingStorage(const CQelPAppointment* pApp) const {
    return GetResourceStorage(GetRoutingResourceID(pApp));
}

BOOL CQelPAppointmentMultiStorage::Add(CQelPAppointment* pApp) {
    if (pApp == NULL) return FALSE;
    CQelPAppointmentBaseStorage* pStorage = GetRoutingStorage(pApp);
    if (pStorage == NULL) return FALSE;
    pApp->SetResourceID(GetRoutingResourceID(pApp));
    return pStorage->Add(pApp);
}

BOOL CQelPAppointmentMultiStorage::Update(CQelPAppointment* pApp, const COleDateTime& oldStart, BOOL force) {
    if (pApp == NULL) return FALSE;
    CQelPAppointmentBaseStorage* pStorage = GetRoutingStorage(pApp);
    return pStorage != NULL && pStorage->Update(pApp, oldStart, force);
}

BOOL CQelPAppointmentMultiStorage::Remove(CQelPAppointment* pApp) {
    if (pApp == NULL) return FALSE;
    CQelPAppointmentBaseStorage* pStorage = GetRoutingStorage(pApp);
    return pStorage != NULL && pStorage->Remove(pApp);
}

BOOL CQelPAppointmentMultiStorage::RemoveAll() {
    if (m_CurrentResourceID != 0) {
        CQelPAppointmentBaseStorage* pStorage = GetResourceStorage(m_CurrentResourceID);
        return pStorage != NULL && pStorage->RemoveAll();
    }
    for (auto* pPair = m_Resources.PGetFirstAssoc(); pPair != NULL; pPair = m_Resources.PGetNextAssoc(pPair))
        if (pPair->value->GetStorage() != NULL) pPair->value->GetStorage()->RemoveAll();
    return TRUE;
}

void CQelPAppointmentMultiStorage::Query(CQelPAppointmentArray& appointments, const COleDateTime& date1,
                                         const COleDateTime& date2) {
    // A current resource's storage fills the array as its own Query does;
    // across every resource each one's part is gathered apart (a storage's
    // Query empties the array it fills) and appended to the caller's array.
    if (m_CurrentResourceID != 0) {
        if (CQelPAppointmentBaseStorage* pStorage = GetResourceStorage(m_CurrentResourceID))
            pStorage->Query(appointments, date1, date2);
        return;
    }
    CQelPAppointmentArray part;
    for (auto* pPair = m_Resources.PGetFirstAssoc(); pPair != NULL; pPair = m_Resources.PGetNextAssoc(pPair)) {
        part.RemoveAll();
        pPair->value->GetStorage()->Query(part, date1, date2);
        appointments.Append(part);
    }
}

void CQelPAppointmentMultiStorage::QueryAll(CQelPAppointmentArray& appointments) {
    // The caller's array is appended to, as the storages' own QueryAll does.
    if (m_CurrentResourceID != 0) {
        if (CQelPAppointmentBaseStorage* pStorage = GetResourceStorage(m_CurrentResourceID))
            pStorage->QueryAll(appointments);
        return;
    }
    CQelPAppointmentArray part;
    for (auto* pPair = m_Resources.PGetFirstAssoc(); pPair != NULL; pPair = m_Resources.PGetNextAssoc(pPair)) {
        part.RemoveAll();
        pPair->value->GetStorage()->QueryAll(part);
        appointments.Append(part);
    }
}

BOOL CQelPAppointmentMultiStorage::IsEmpty() const {
    if (m_CurrentResourceID == 0) return m_Resources.IsEmpty();
    const CQelPAppointmentBaseStorage* pStorage = GetResourceStorage(m_CurrentResourceID);
    return pStorage != NULL && pStorage->IsEmpty();
}

CQelPAppointment* CQelPAppointmentMultiStorage::GetRecurrence(DWORD id) const {
    const CQelPAppointmentBaseStorage* pStorage = GetResourceStorage(m_CurrentResourceID);
    return pStorage != NULL ? pStorage->GetRecurrence(id) : NULL;
}

BOOL CQelPAppointmentMultiStorage::AddResource(UINT id, CQelPAppointmentBaseStorage* pStorage, CObject* pDescription,
                                               BOOL autoDelete) {
    if (id == 0 || pStorage == NULL || GetResource(id) != NULL) return FALSE;
    m_Resources[id] = new XResource(pStorage, pDescription, autoDelete);
    if (m_Resources.GetCount() == 1) m_CurrentResourceID = id;
    return TRUE;
}

BOOL CQelPAppointmentMultiStorage::RemoveResource(UINT id) {
    XResource* pResource = GetResource(id);
    if (pResource == NULL) return FALSE;
    m_Resources.RemoveKey(id);
    delete pResource;
    if (id == m_CurrentResourceID) m_CurrentResourceID = 0;
    return TRUE;
}

void CQelPAppointmentMultiStorage::GetResourceIDs(CArray<UINT, UINT>& ids) const {
    ids.RemoveAll();
    for (auto* pPair = m_Resources.PGetFirstAssoc(); pPair != NULL; pPair = m_Resources.PGetNextAssoc(pPair))
        ids.Add(pPair->key);
    std::sort(ids.GetData(), ids.GetData() + ids.GetSize());
}

BOOL CQelPAppointmentMultiStorage::SetCurrentResourceID(UINT id) {
    if (id != 0 && GetResource(id) == NULL) return FALSE;
    m_CurrentResourceID = id;
    return TRUE;
}
