// The abstract storage of a planner with resources (people, rooms): one
// storage per resource id, and a current resource (0: all of them).
#pragma once
#include "CQelPAppointmentBaseStorage.h"

class CQelPAppointmentBaseMultiStorage : public CQelPAppointmentBaseStorage {
    DECLARE_DYNAMIC(CQelPAppointmentBaseMultiStorage)
public:
    // Adds a resource; FALSE for id 0, no storage, or an id already held.
    // With autoDelete the storage and the description go with the resource.
    virtual BOOL AddResource(UINT id, CQelPAppointmentBaseStorage* pStorage, CObject* pDescription,
                             BOOL autoDelete = TRUE) = 0;
    virtual BOOL RemoveResource(UINT id) = 0;
    virtual CQelPAppointmentBaseStorage* GetResourceStorage(UINT id) const = 0;
    virtual int GetResourcesCount() const = 0;
    // Empties `ids` and fills it with every resource id, ascending.
    virtual void GetResourceIDs(CArray<UINT, UINT>& ids) const = 0;
    virtual CObject* GetResourceDescription(UINT id) const = 0;
    // 0 is always accepted; another id only when that resource exists.
    virtual BOOL SetCurrentResourceID(UINT id) = 0;
    virtual UINT GetCurrentResourceID() const = 0;

protected:
    CQelPAppointmentBaseMultiStorage() = default;
};
