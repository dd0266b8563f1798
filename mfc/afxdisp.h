// afxdisp.h: automation types of the class library: COleDateTime (a moment as
// an OLE automation date), COleDateTimeSpan (a length of time in days) and
// COleVariant (a VARIANT that owns its contents).
//
// Dates. An automation date counts days from 30 December 1899, midnight; its
// fraction is the time of day. Before 1899 the number is negative, but its
// fraction is still the time of day counted forward (-1.25 is 29 December
// 1899, 06:00), so arithmetic and ordering convert to a linear day count
// first. Valid dates lie between the years 100 and 9999. Each value carries a
// status: valid, invalid (a failed construction or conversion, or arithmetic
// with an invalid operand) or null (no value).
// - Equality: equal statuses, and for valid values a difference of less than
//   half a second (OLE_DATETIME_HALFSECOND day); null equals null; invalid
//   equals nothing. Ordering (<, >, <=, >=) is false when either is not valid.
// - Field readers (GetYear ...) round to the nearest second and answer -1
//   (AFX_OLE_DATETIME_ERROR) for a value that is not valid. GetDayOfWeek
//   answers 1 for Sunday to 7 for Saturday.
// - Format takes the strftime codes of the C runtime (in its current locale);
//   an invalid value formats as "Invalid DateTime", a null one as "".
// - Archive form: the status as a 4-byte LONG (0 valid, 1 invalid, 2 null),
//   then the value as an 8-byte double. Spans are stored the same way.
// Spans beyond +/-3615897 days are invalid.
//
// COleVariant archives as its type (WORD) followed by the value in that type's
// form: BOOL as a WORD, 1/2/4/8-byte integers, floats and doubles as such,
// CURRENCY as Lo then Hi, a BSTR as its byte length (DWORD) and its bytes;
// EMPTY and NULL carry nothing. An UNKNOWN or DISPATCH object is stored
// through its IPersistStream (or IPersistStreamInit): its CLSID (16 bytes)
// and then what its Save writes; a NULL pointer is CLSID_NULL alone. Loading
// creates the object of that CLSID and lets it Load the rest. Other types
// cannot be archived (CNotSupportedException when storing, CArchiveException
// when loading).
// Failing OLE calls raise COleException with their HRESULT, and
// E_OUTOFMEMORY raises CMemoryException.
#pragma once
#ifndef VARNHOLD_AFXDISP_H
#define VARNHOLD_AFXDISP_H

#include "afx.h"
#include <oleauto.h>

#define AFX_OLE_DATETIME_ERROR (-1)
typedef const VARIANT* LPCVARIANT;
#ifndef VT_BSTRT
#define VT_BSTRT VT_BSTR_BLOB  // a BSTR holding narrow (ANSI code page) bytes
#endif
#define OLE_DATETIME_HALFSECOND (1.0 / (2.0 * (60.0 * 60.0 * 24.0)))

class COleDateTime;

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };
    static const double maxDaysInSpan;  // 3615897

    COleDateTimeSpan() noexcept : m_span(0), m_status(valid) {}
    COleDateTimeSpan(double dblSpanSrc) noexcept;
    COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;

    void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }
    DateTimeSpanStatus GetStatus() const noexcept { return m_status; }

    // Totals are rounded to the nearest second, then truncated to the unit.
    double GetTotalDays() const noexcept;
    double GetTotalHours() const noexcept;
    double GetTotalMinutes() const noexcept;
    double GetTotalSeconds() const noexcept;
    LONG GetDays() const noexcept;
    LONG GetHours() const noexcept;    // 0-23 (negative spans: 0 to -23)
    LONG GetMinutes() const noexcept;  // 0-59
    LONG GetSeconds() const noexcept;  // 0-59

    COleDateTimeSpan& operator=(double dblSpanSrc) noexcept;
    bool operator==(const COleDateTimeSpan& dateSpan) const noexcept;
    bool operator!=(const COleDateTimeSpan& dateSpan) const noexcept { return !(*this == dateSpan); }
    bool operator<(const COleDateTimeSpan& dateSpan) const noexcept;
    bool operator>(const COleDateTimeSpan& dateSpan) const noexcept;
    bool operator<=(const COleDateTimeSpan& dateSpan) const noexcept;
    bool operator>=(const COleDateTimeSpan& dateSpan) const noexcept;
    COleDateTimeSpan operator+(const COleDateTimeSpan& dateSpan) const noexcept;
    COleDateTimeSpan operator-(const COleDateTimeSpan& dateSpan) const noexcept;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan dateSpan) noexcept { return *this = *this + dateSpan; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan dateSpan) noexcept { return *this = *this - dateSpan; }
    COleDateTimeSpan operator-() const noexcept;
    operator double() const noexcept { return m_span; }

    void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;
    // %D days, %H hours, %M minutes, %S seconds, %% percent.
    CString Format(LPCTSTR pFormat) const;
    CString Format(UINT nID) const;

    double m_span;  // days
    DateTimeSpanStatus m_status;

private:
    void CheckRange() noexcept;
};

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    // Now, in local time, to the second.
    static COleDateTime WINAPI GetCurrentTime() noexcept;

    COleDateTime() noexcept : m_dt(0), m_status(valid) {}
    COleDateTime(const VARIANT& varSrc) noexcept;
    COleDateTime(DATE dtSrc) noexcept : m_dt(dtSrc), m_status(valid) {}
    COleDateTime(__time64_t timeSrc) noexcept;
    COleDateTime(const SYSTEMTIME& systimeSrc) noexcept;
    COleDateTime(const FILETIME& filetimeSrc) noexcept;
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;
    COleDateTime(WORD wDosDate, WORD wDosTime) noexcept;

    bool GetAsSystemTime(SYSTEMTIME& sysTime) const noexcept;
    void SetStatus(DateTimeStatus status) noexcept { m_status = status; }
    DateTimeStatus GetStatus() const noexcept { return m_status; }

    int GetYear() const noexcept;
    int GetMonth() const noexcept;
    int GetDay() const noexcept;
    int GetHour() const noexcept;
    int GetMinute() const noexcept;
    int GetSecond() const noexcept;
    int GetDayOfWeek() const noexcept;  // 1 = Sunday .. 7 = Saturday
    int GetDayOfYear() const noexcept;  // 1 = 1 January

    COleDateTime& operator=(const VARIANT& varSrc) noexcept;
    COleDateTime& operator=(DATE dtSrc) noexcept;
    COleDateTime& operator=(const __time64_t& timeSrc) noexcept;
    COleDateTime& operator=(const SYSTEMTIME& systimeSrc) noexcept;
    COleDateTime& operator=(const FILETIME& filetimeSrc) noexcept;

    bool operator==(const COleDateTime& date) const noexcept;
    bool operator!=(const COleDateTime& date) const noexcept { return !(*this == date); }
    bool operator<(const COleDateTime& date) const noexcept;
    bool operator>(const COleDateTime& date) const noexcept;
    bool operator<=(const COleDateTime& date) const noexcept;
    bool operator>=(const COleDateTime& date) const noexcept;

    COleDateTime operator+(COleDateTimeSpan dateSpan) const noexcept;
    COleDateTime operator-(COleDateTimeSpan dateSpan) const noexcept;
    COleDateTime& operator+=(COleDateTimeSpan dateSpan) noexcept { return *this = *this + dateSpan; }
    COleDateTime& operator-=(COleDateTimeSpan dateSpan) noexcept { return *this = *this - dateSpan; }
    COleDateTimeSpan operator-(const COleDateTime& date) const noexcept;

    operator DATE() const noexcept { return m_dt; }

    // Each answers 0 and makes the value valid on success; 1 and makes it
    // invalid when the fields do not form a date (100-9999, real day, time).
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;
    int SetDate(int nYear, int nMonth, int nDay) noexcept;
    int SetTime(int nHour, int nMin, int nSec) noexcept;

    // Parses text with the system's variant conversion (VarDateFromStr);
    // FALSE and invalid status when the text is not a date.
    bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

    // The system's variant text of the date (VarBstrFromDate).
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    CString Format(LPCTSTR lpszFormat) const;
    CString Format(UINT nFormatID) const;

    DATE m_dt;
    DateTimeStatus m_status;
};

class COleVariant : public tagVARIANT {
public:
    COleVariant() noexcept;
    COleVariant(const VARIANT& varSrc);
    COleVariant(const VARIANT* pSrc);
    COleVariant(const COleVariant& varSrc);
    COleVariant(COleVariant&& varSrc) noexcept;
    // VT_BSTR, or VT_BSTRT (narrow bytes in the BSTR) when asked.
    COleVariant(LPCTSTR lpszSrc);
    COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc);
    COleVariant(const CString& strSrc);
    COleVariant(BYTE nSrc);
    // VT_I2 or VT_BOOL.
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);
    // VT_I4, VT_ERROR or VT_BOOL.
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
    // VT_I4, VT_INT, VT_UINT, VT_ERROR or VT_BOOL.
    COleVariant(int nSrc, VARTYPE vtSrc = VT_I4);
    COleVariant(LONGLONG nSrc);
    COleVariant(ULONGLONG nSrc);
    COleVariant(float fltSrc);
    COleVariant(double dblSrc);
    COleVariant(const COleDateTime& timeSrc);  // VT_DATE; a null date gives VT_NULL, an invalid one VT_ERROR
    ~COleVariant();

    void Clear();
    // Converts in place (or from pSrc) with VariantChangeType; raises COleException on failure.
    void ChangeType(VARTYPE vartype, LPVARIANT pSrc = NULL);
    // Takes over varSrc's contents (varSrc becomes VT_EMPTY).
    void Attach(VARIANT& varSrc);
    // Hands the contents to the caller (this becomes VT_EMPTY).
    VARIANT Detach();
    void SetString(LPCTSTR lpszSrc, VARTYPE vtSrc);

    const COleVariant& operator=(const VARIANT& varSrc);
    const COleVariant& operator=(const COleVariant& varSrc);
    const COleVariant& operator=(COleVariant&& varSrc) noexcept;
    const COleVariant& operator=(LPCTSTR lpszSrc);
    const COleVariant& operator=(const CString& strSrc);
    const COleVariant& operator=(BYTE nSrc);
    const COleVariant& operator=(short nSrc);
    const COleVariant& operator=(long lSrc);
    const COleVariant& operator=(int nSrc);
    const COleVariant& operator=(LONGLONG nSrc);
    const COleVariant& operator=(ULONGLONG nSrc);
    const COleVariant& operator=(float fltSrc);
    const COleVariant& operator=(double dblSrc);
    const COleVariant& operator=(const COleDateTime& dateSrc);

    // Same type and value (see above); raises COleException (E_INVALIDARG)
    // for types it cannot compare.
    BOOL operator==(const VARIANT& varSrc) const;
    BOOL operator==(LPCVARIANT pSrc) const { return *this == *pSrc; }
    BOOL operator!=(const VARIANT& varSrc) const { return !(*this == varSrc); }

    operator LPVARIANT() noexcept { return this; }
    operator LPCVARIANT() const noexcept { return this; }
};

CArchive& AFXAPI operator<<(CArchive& ar, COleDateTime dateSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc);
CArchive& AFXAPI operator<<(CArchive& ar, COleDateTimeSpan dateSpanSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& dateSpanSrc);
CArchive& AFXAPI operator<<(CArchive& ar, COleVariant varSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleVariant& varSrc);

// Raises the class library's exception for a failed HRESULT: CMemoryException
// for E_OUTOFMEMORY, COleException otherwise.
void AFXAPI AfxCheckError(SCODE sc);

#endif
