// One value that an appointment or a recurrence rule hands to the rest of the
// planner. Property lists (CQelPAppointmentPropertyList) map numeric ids to
// these objects so that appointments and rules can be copied, compared and
// archived without knowing each other's classes. The base holds nothing and
// is never valid; the value and images properties derive from it.
#pragma once
#include <afx.h>

class CQelPAppointmentBaseProperty : public CObject {
    DECLARE_SERIAL(CQelPAppointmentBaseProperty)
public:
    CQelPAppointmentBaseProperty() = default;
    ~CQelPAppointmentBaseProperty() override = default;

    void Serialize(CArchive& ar) override;
    virtual BOOL IsValid() const;
    // Takes the other's value when the other is of a kind this one can hold;
    // answers this property.
    virtual CQelPAppointmentBaseProperty& CopyFrom(const CQelPAppointmentBaseProperty& other);
    virtual BOOL IsEqual(const CQelPAppointmentBaseProperty& other) const;
    virtual BOOL IsNotEqual(const CQelPAppointmentBaseProperty& other) const { return !IsEqual(other); }

    // A new object of this property's own class holding the same value (the
    // caller owns it); NULL when the class cannot be created.
    CQelPAppointmentBaseProperty* CreateCopy() const;
};
