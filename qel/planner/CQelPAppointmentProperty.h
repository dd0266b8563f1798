// A property holding one value as an OLE variant: a text (VT_BSTR), a date
// (VT_DATE, its status not kept), a span (VT_R8 days), a boolean (VT_BOOL)
// or a 32-bit integer (VT_I4, also used for colours). The readers convert a
// copy of the variant and raise the class library's OLE exception with the
// conversion's HRESULT when it fails.
#pragma once
#include <afxdisp.h>

#include "CQelPAppointmentBaseProperty.h"

class CQelPAppointmentProperty : public CQelPAppointmentBaseProperty {
    DECLARE_SERIAL(CQelPAppointmentProperty)
public:
    CQelPAppointmentProperty() = default;
    explicit CQelPAppointmentProperty(const CString& text);
    explicit CQelPAppointmentProperty(const COleDateTime& date);
    explicit CQelPAppointmentProperty(const COleDateTimeSpan& span);
    // BOOL and int are one type here: the boolean form is a separate factory.
    explicit CQelPAppointmentProperty(int value);
    static CQelPAppointmentProperty* FromBool(BOOL value);
    ~CQelPAppointmentProperty() override;

    void Serialize(CArchive& ar) override;
    BOOL IsValid() const override;
    CQelPAppointmentBaseProperty& CopyFrom(const CQelPAppointmentBaseProperty& other) override;
    BOOL IsEqual(const CQelPAppointmentBaseProperty& other) const override;

    CString GetString() const;
    COleDateTime GetDateTime() const;
    COleDateTimeSpan GetDateTimeSpan() const;
    BOOL GetBool() const;
    int GetInt() const;

    const COleVariant& GetVariant() const { return m_Value; }

    // Makes the string of a text value (SysAllocStringLen); replaceable so
    // that the out-of-memory path can be exercised.
    static BSTR(WINAPI* s_pfnAllocString)(const OLECHAR* psz, UINT len);

private:
    // The value converted to `type` (the stored variant is left as it is).
    COleVariant ConvertedTo(VARTYPE type) const;

    COleVariant m_Value;  // the value; VT_EMPTY when none
};
