// The abstract storage of a planner with resources (people, rooms): one
// storage per resource id, and a current resource (0: all of them).
#pragma once
#include "CQelPAppointmentBaseStorage.h"

class CQelPAppointmentBaseMultiStorage : public CQelPAppointmentBaseStorage {
    DECLARE_DYNAMIC(CQelPAppointmentBaseMultiStorage)
public:
    // One resource: its storage and the object whose text names it (the
    // multi-resource storage's record, CQelPAppointmentMultiStorage::XResource).
    class XResource {
    public:
        XResource(CQelPAppointmentBaseStorage* pStorage, CObject* pDescription, BOOL autoDelete);
        virtual ~XResource();
        XResource(const XResource&) = delete;
        XResource& operator=(const XResource&) = delete;

        // The resource's caption: the text of a description object that is a
        // text property (CQelPAppointmentProperty holding a string), else
        // empty; a derived record may answer a text it keeps.
        virtual CString GetDescription() const;
        // Start and end of the working hours as times of day (0: not set).
        virtual COleDateTime GetWorkStart() const { return COleDateTime(); }
        virtual COleDateTime GetWorkEnd() const { return COleDateTime(); }

        CQelPAppointmentBaseStorage* GetStorage() const { return m_pStorage; }
        CObject* GetDescriptionObject() const { return m_pDescription; }

    private:
        CQelPAppointmentBaseStorage* m_pStorage;  // the resource's appointments
        CObject* m_pDescription;                  // names the resource
        BOOL m_bAutoDelete;                       // storage and description go with the record
    };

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
    // The record of a resource (its caption and working hours), or NULL when
    // the storage has no resource of that id.
    virtual XResource* GetResource(UINT id) const = 0;

protected:
    CQelPAppointmentBaseMultiStorage() = default;
};
