// The multi-resource storage: one storage per resource. An appointment goes to
// the storage of its resource id, or of the current resource when its id is 0.
// With no current resource, queries gather every resource's appointments
// (resource by resource, not sorted across them).
#pragma once
#include "CQelPAppointmentBaseMultiStorage.h"

class CQelPAppointmentMultiStorage : public CQelPAppointmentBaseMultiStorage {
    DECLARE_DYNCREATE(CQelPAppointmentMultiStorage)
public:
    CQelPAppointmentMultiStorage();
    ~CQelPAppointmentMultiStorage() override;

    BOOL Add(CQelPAppointment* pApp) override;
    BOOL Update(CQelPAppointment* pApp, const COleDateTime& oldStart, BOOL force = FALSE) override;
    BOOL Remove(CQelPAppointment* pApp) override;
    BOOL RemoveAll() override;
    void Query(CQelPAppointmentArray& appointments, const COleDateTime& date1, const COleDateTime& date2) override;
    void QueryAll(CQelPAppointmentArray& appointments) override;
    BOOL IsEmpty() const override;
    CQelPAppointment* GetRecurrence(DWORD id) const override;

    BOOL AddResource(UINT id, CQelPAppointmentBaseStorage* pStorage, CObject* pDescription,
                     BOOL autoDelete = TRUE) override;
    BOOL RemoveResource(UINT id) override;
    CQelPAppointmentBaseStorage* GetResourceStorage(UINT id) const override;
    int GetResourcesCount() const override { return static_cast<int>(m_Resources.GetCount()); }
    void GetResourceIDs(CArray<UINT, UINT>& ids) const override;
    CObject* GetResourceDescription(UINT id) const override;
    BOOL SetCurrentResourceID(UINT id) override;
    UINT GetCurrentResourceID() const override { return m_CurrentResourceID; }
    XResource* GetResource(UINT id) const override;

private:
    // The storage an appointment goes to, or NULL.
    CQelPAppointmentBaseStorage* GetRoutingStorage(const CQelPAppointment* pApp) const;
    UINT GetRoutingResourceID(const CQelPAppointment* pApp) const;

    CMap<UINT, UINT, XResource*, XResource*> m_Resources;  // records, owned
    UINT m_CurrentResourceID;                              // 0: all resources
};
