// Property id to property object: the exchange form of an appointment's values
// (ids 0 to 7, below) and of a recurrence rule's (ids 100 to 111, in
// CQelPRecurrenceBaseRule.h). The list owns its properties.
//
// GetAt creates an empty slot for a missing id, as a map does; an empty slot
// counts as absent everywhere (Has, Get, counting, comparing, copying and
// archiving), so that a slot made by a look-up never changes what the list says.
#pragma once
#include <afxtempl.h>

#include "CQelPAppointmentBaseProperty.h"

// The appointment's property ids.
enum QelAppointmentPropertyId : DWORD {
    QelAppointmentPropStart = 0,        // date
    QelAppointmentPropFinish = 1,       // date
    QelAppointmentPropDescription = 2,  // text
    QelAppointmentPropBackground = 3,   // int (COLORREF)
    QelAppointmentPropDuration = 4,     // int (COLORREF)
    QelAppointmentPropForeground = 5,   // int (COLORREF)
    QelAppointmentPropImages = 6,       // images property
    QelAppointmentPropAllDay = 7,       // BOOL
};

class CQelPAppointmentPropertyList : public CObject {
    DECLARE_SERIAL(CQelPAppointmentPropertyList)
public:
    CQelPAppointmentPropertyList() = default;
    ~CQelPAppointmentPropertyList() override;

    void Serialize(CArchive& ar) override;
    virtual BOOL IsEqual(const CQelPAppointmentPropertyList& other) const;
    virtual BOOL IsNotEqual(const CQelPAppointmentPropertyList& other) const { return !IsEqual(other); }

    // FALSE, and the caller keeps the property, when the id is present.
    BOOL Add(DWORD id, CQelPAppointmentBaseProperty* pProperty);
    CQelPAppointmentBaseProperty* Get(DWORD id) const;
    BOOL Has(DWORD id) const { return Get(id) != NULL; }
    // The slot of the id, created empty when missing; a property stored there
    // is owned by the list.
    CQelPAppointmentBaseProperty*& GetAt(DWORD id) { return m_Properties[id]; }
    // The number of ids that hold a property.
    INT_PTR GetCount() const;
    BOOL IsEmpty() const { return GetCount() == 0; }
    // Iteration over the ids that hold a property, in the map's order.
    POSITION GetStartPosition() const;
    void GetNext(POSITION& pos, DWORD& id, CQelPAppointmentBaseProperty*& pProperty) const;

    void RemoveAll();
    void CopyFrom(const CQelPAppointmentPropertyList& other);

private:
    CMap<DWORD, DWORD, CQelPAppointmentBaseProperty*, CQelPAppointmentBaseProperty*> m_Properties;
};
