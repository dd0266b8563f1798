// COleDateTime.cpp: automation dates and spans (rules in afxdisp.h).
//
// Fields and dates convert through a linear day count (days since
// 1899-12-30 with the time as a forward fraction) and a civil calendar
// computation, so the conversions need no system call and behave the same
// everywhere.
#include "afxdisp.h"

#include <math.h>
#include <time.h>

namespace {

const double kMinDate = -657434.0;  // 1 January 100
const double kMaxDate = 2958465.0;  // 31 December 9999, start of the day
const double kHalfSecond = OLE_DATETIME_HALFSECOND;
const double kMaxDaysInSpan = 3615897.0;

// The linear day count of an automation date.
double LinearFromDate(DATE date) {
    if (date >= 0) return date;
    double whole = ceil(date);
    return whole - (date - whole);
}

// The automation date of a linear day count.
DATE DateFromLinear(double linear) {
    if (linear >= 0) return linear;
    double whole = floor(linear);
    return whole - (linear - whole);
}

bool InRange(DATE date) { return date >= kMinDate && date < kMaxDate + 1.0; }

// Days from 1970-01-01 of a proleptic Gregorian date (y, m 1-12, d).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

const long long kEpochOffset = DaysFromCivil(1899, 12, 30);  // 1899-12-30 from 1970-01-01

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// An automation date from fields; false when they do not form one.
bool DateFromFields(int y, int mo, int d, int h, int mi, int s, DATE& out) {
    if (y < 100 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
        return false;
    double days =
        static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - kEpochOffset);
    double linear = days + (h * 3600 + mi * 60 + s) / 86400.0;
    out = DateFromLinear(linear);
    return true;
}

// The fields of a valid automation date, rounded to the nearest second.
struct Fields {
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

bool FieldsFromDate(DATE date, Fields& f) {
    if (!InRange(date)) return false;
    double linear = LinearFromDate(date);
    long long totalSeconds = llround(linear * 86400.0);
    long long days = totalSeconds >= 0 ? totalSeconds / 86400 : -((-totalSeconds + 86399) / 86400);
    long long secs = totalSeconds - days * 86400;
    long long civil = days + kEpochOffset;
    CivilFromDays(civil, f.year, f.month, f.day);
    f.hour = static_cast<int>(secs / 3600);
    f.minute = static_cast<int>(secs / 60 % 60);
    f.second = static_cast<int>(secs % 60);
    // 1970-01-01 was a Thursday (5 in 1 = Sunday numbering).
    f.dayOfWeek = static_cast<int>(((civil % 7) + 7 + 4) % 7) + 1;
    f.dayOfYear = static_cast<int>(civil - DaysFromCivil(f.year, 1, 1)) + 1;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// COleDateTimeSpan

const double COleDateTimeSpan::maxDaysInSpan = kMaxDaysInSpan;

COleDateTimeSpan::COleDateTimeSpan(double dblSpanSrc) noexcept : m_span(dblSpanSrc), m_status(valid) { CheckRange(); }

COleDateTimeSpan::COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
    SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

void COleDateTimeSpan::CheckRange() noexcept {
    if (m_span < -kMaxDaysInSpan || m_span > kMaxDaysInSpan || m_span != m_span) m_status = invalid;
}

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
    m_span = lDays + static_cast<double>(nHours) / 24 + static_cast<double>(nMins) / (24 * 60) +
             static_cast<double>(nSecs) / (24 * 60 * 60);
    m_status = valid;
    CheckRange();
}

double COleDateTimeSpan::GetTotalDays() const noexcept {
    return static_cast<double>(static_cast<LONGLONG>(m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)));
}

double COleDateTimeSpan::GetTotalHours() const noexcept {
    return static_cast<double>(static_cast<LONGLONG>((m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)) * 24));
}

double COleDateTimeSpan::GetTotalMinutes() const noexcept {
    return static_cast<double>(static_cast<LONGLONG>((m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)) * (24 * 60)));
}

double COleDateTimeSpan::GetTotalSeconds() const noexcept {
    return static_cast<double>(
        static_cast<LONGLONG>((m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)) * (24 * 60 * 60)));
}

LONG COleDateTimeSpan::GetDays() const noexcept { return static_cast<LONG>(GetTotalDays()); }
LONG COleDateTimeSpan::GetHours() const noexcept {
    return static_cast<LONG>(static_cast<LONGLONG>(GetTotalHours()) % 24);
}
LONG COleDateTimeSpan::GetMinutes() const noexcept {
    return static_cast<LONG>(static_cast<LONGLONG>(GetTotalMinutes()) % 60);
}
LONG COleDateTimeSpan::GetSeconds() const noexcept {
    return static_cast<LONG>(static_cast<LONGLONG>(GetTotalSeconds()) % 60);
}

COleDateTimeSpan& COleDateTimeSpan::operator=(double dblSpanSrc) noexcept {
    m_span = dblSpanSrc;
    m_status = valid;
    CheckRange();
    return *this;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const noexcept {
    if (m_status != other.m_status) return false;
    if (m_status == valid) return m_span == other.m_span;
    return m_status == null;
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& o) const noexcept {
    return m_status == valid && o.m_status == valid && m_span < o.m_span;
}
bool COleDateTimeSpan::operator>(const COleDateTimeSpan& o) const noexcept {
    return m_status == valid && o.m_status == valid && m_span > o.m_span;
}
bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& o) const noexcept {
    return m_status == valid && o.m_status == valid && m_span <= o.m_span;
}
bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& o) const noexcept {
    return m_status == valid && o.m_status == valid && m_span >= o.m_span;
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& o) const noexcept {
    COleDateTimeSpan r;
    if (m_status == null || o.m_status == null)
        r.m_status = null;
    else if (m_status == invalid || o.m_status == invalid)
        r.m_status = invalid;
    else
        r = m_span + o.m_span;
    return r;
}

// Adding the negated span gives the same status rules and, exactly, the
// difference.
COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& o) const noexcept { return *this + -o; }

COleDateTimeSpan COleDateTimeSpan::operator-() const noexcept {
    COleDateTimeSpan r(*this);
    r.m_span = -m_span;
    return r;
}

CString COleDateTimeSpan::Format(LPCTSTR pFormat) const {
    if (!pFormat) AfxThrowInvalidArgException();
    if (m_status == null) return CString();
    if (m_status == invalid) return CString(L"Invalid DateTimeSpan");
    return AfxFormatTimeSpan(pFormat, GetDays(), GetHours(), GetMinutes(), GetSeconds());
}

CString COleDateTimeSpan::Format(UINT nID) const {
    CString format;
    if (!format.LoadString(nID)) AfxThrowInvalidArgException();
    return Format(format);
}

// ---------------------------------------------------------------------------
// COleDateTime

COleDateTime WINAPI COleDateTime::GetCurrentTime() noexcept {
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    return COleDateTime(st);
}

COleDateTime::COleDateTime(const VARIANT& varSrc) noexcept : m_dt(0), m_status(valid) { *this = varSrc; }

COleDateTime::COleDateTime(__time64_t timeSrc) noexcept : m_dt(0), m_status(valid) { *this = timeSrc; }

COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc) noexcept : m_dt(0), m_status(valid) { *this = systimeSrc; }

COleDateTime::COleDateTime(const FILETIME& filetimeSrc) noexcept : m_dt(0), m_status(valid) { *this = filetimeSrc; }

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept
    : m_dt(0), m_status(valid) {
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime::COleDateTime(WORD wDosDate, WORD wDosTime) noexcept : m_dt(0), m_status(valid) {
    SetDateTime((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0x0F, wDosDate & 0x1F, wDosTime >> 11, (wDosTime >> 5) & 0x3F,
                (wDosTime & 0x1F) * 2);
}

COleDateTime& COleDateTime::operator=(const VARIANT& varSrc) noexcept {
    if (varSrc.vt == VT_DATE) {
        m_dt = varSrc.date;
        m_status = valid;
        return *this;
    }
    VARIANT converted;
    VariantInit(&converted);
    if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&varSrc), 0, VT_DATE))) {
        m_dt = converted.date;
        m_status = valid;
    } else {
        m_dt = 0;
        m_status = invalid;
    }
    VariantClear(&converted);
    return *this;
}

COleDateTime& COleDateTime::operator=(DATE dtSrc) noexcept {
    m_dt = dtSrc;
    m_status = valid;
    return *this;
}

COleDateTime& COleDateTime::operator=(const __time64_t& timeSrc) noexcept {
    struct tm local;
    if (_localtime64_s(&local, &timeSrc) != 0) {
        m_dt = 0;
        m_status = invalid;
        return *this;
    }
    SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st) noexcept {
    SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
    return *this;
}

COleDateTime& COleDateTime::operator=(const FILETIME& filetimeSrc) noexcept {
    FILETIME local;
    SYSTEMTIME st;
    if (::FileTimeToLocalFileTime(&filetimeSrc, &local) && ::FileTimeToSystemTime(&local, &st)) {
        *this = st;
    } else {
        m_dt = 0;
        m_status = invalid;
    }
    return *this;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
    DATE d;
    if (DateFromFields(nYear, nMonth, nDay, nHour, nMin, nSec, d)) {
        m_dt = d;
        m_status = valid;
    } else {
        m_dt = 0;
        m_status = invalid;
    }
    return m_status;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay) noexcept {
    return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

int COleDateTime::SetTime(int nHour, int nMin, int nSec) noexcept {
    return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const noexcept {
    Fields f;
    if (m_status != valid || !FieldsFromDate(m_dt, f)) return false;
    st.wYear = static_cast<WORD>(f.year);
    st.wMonth = static_cast<WORD>(f.month);
    st.wDayOfWeek = static_cast<WORD>(f.dayOfWeek - 1);
    st.wDay = static_cast<WORD>(f.day);
    st.wHour = static_cast<WORD>(f.hour);
    st.wMinute = static_cast<WORD>(f.minute);
    st.wSecond = static_cast<WORD>(f.second);
    st.wMilliseconds = 0;
    return true;
}

#define VARNHOLD_FIELD(name, member) \
    int COleDateTime::name() const noexcept { \
        Fields f; \
        if (m_status != valid || !FieldsFromDate(m_dt, f)) return AFX_OLE_DATETIME_ERROR; \
        return f.member; \
    }
VARNHOLD_FIELD(GetYear, year)
VARNHOLD_FIELD(GetMonth, month)
VARNHOLD_FIELD(GetDay, day)
VARNHOLD_FIELD(GetHour, hour)
VARNHOLD_FIELD(GetMinute, minute)
VARNHOLD_FIELD(GetSecond, second)
VARNHOLD_FIELD(GetDayOfWeek, dayOfWeek)
VARNHOLD_FIELD(GetDayOfYear, dayOfYear)
#undef VARNHOLD_FIELD

bool COleDateTime::operator==(const COleDateTime& date) const noexcept {
    if (m_status != date.m_status) return false;
    if (m_status == valid) {
        double a = LinearFromDate(m_dt), b = LinearFromDate(date.m_dt);
        return a - b < kHalfSecond && b - a < kHalfSecond;
    }
    return m_status == null;
}

bool COleDateTime::operator<(const COleDateTime& date) const noexcept {
    return m_status == valid && date.m_status == valid && LinearFromDate(m_dt) < LinearFromDate(date.m_dt);
}
bool COleDateTime::operator>(const COleDateTime& date) const noexcept {
    return m_status == valid && date.m_status == valid && LinearFromDate(m_dt) > LinearFromDate(date.m_dt);
}
bool COleDateTime::operator<=(const COleDateTime& date) const noexcept {
    return m_status == valid && date.m_status == valid && LinearFromDate(m_dt) <= LinearFromDate(date.m_dt);
}
bool COleDateTime::operator>=(const COleDateTime& date) const noexcept {
    return m_status == valid && date.m_status == valid && LinearFromDate(m_dt) >= LinearFromDate(date.m_dt);
}

COleDateTime COleDateTime::operator+(COleDateTimeSpan dateSpan) const noexcept {
    COleDateTime r;
    if (m_status == null || dateSpan.m_status == COleDateTimeSpan::null) {
        r.m_status = null;
    } else if (m_status == invalid || dateSpan.m_status == COleDateTimeSpan::invalid) {
        r.m_status = invalid;
    } else {
        r.m_dt = DateFromLinear(LinearFromDate(m_dt) + dateSpan.m_span);
        if (!InRange(r.m_dt)) {
            r.m_dt = 0;
            r.m_status = invalid;
        }
    }
    return r;
}

COleDateTime COleDateTime::operator-(COleDateTimeSpan dateSpan) const noexcept { return *this + (-dateSpan); }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const noexcept {
    COleDateTimeSpan r;
    if (m_status == null || date.m_status == null)
        r.m_status = COleDateTimeSpan::null;
    else if (m_status == invalid || date.m_status == invalid)
        r.m_status = COleDateTimeSpan::invalid;
    else
        r = LinearFromDate(m_dt) - LinearFromDate(date.m_dt);
    return r;
}

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid) {
    if (!lpszDate) AfxThrowInvalidArgException();
    DATE d = 0;
    HRESULT hr = VarDateFromStr(const_cast<LPOLESTR>(lpszDate), lcid, dwFlags, &d);
    if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
    if (FAILED(hr)) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    m_dt = d;
    m_status = valid;
    return true;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const {
    if (m_status == null) return CString();
    if (m_status == invalid) return CString(L"Invalid DateTime");
    BSTR b = NULL;
    HRESULT hr = VarBstrFromDate(m_dt, lcid, dwFlags, &b);
    if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
    if (FAILED(hr) || !b) return CString(L"Invalid DateTime");
    CString s(b, static_cast<int>(SysStringLen(b)));
    SysFreeString(b);
    return s;
}

CString COleDateTime::Format(LPCTSTR lpszFormat) const {
    if (!lpszFormat) AfxThrowInvalidArgException();
    if (m_status == null) return CString();
    Fields f;
    if (m_status == invalid || !FieldsFromDate(m_dt, f)) return CString(L"Invalid DateTime");
    struct tm t = {};
    t.tm_year = f.year - 1900;
    t.tm_mon = f.month - 1;
    t.tm_mday = f.day;
    t.tm_hour = f.hour;
    t.tm_min = f.minute;
    t.tm_sec = f.second;
    t.tm_wday = f.dayOfWeek - 1;
    t.tm_yday = f.dayOfYear - 1;
    t.tm_isdst = 0;
    return AfxFormatTm(lpszFormat, &t);
}

CString COleDateTime::Format(UINT nFormatID) const {
    CString format;
    if (!format.LoadString(nFormatID)) AfxThrowInvalidArgException();
    return Format(static_cast<LPCTSTR>(format));
}

// ---------------------------------------------------------------------------

namespace {
// The archive form of a date or a span: the status as a LONG, then the value.
template <class Status>
CArchive& StoreStatusAndValue(CArchive& ar, Status status, double value) {
    ar << static_cast<LONG>(status);
    return ar << value;
}

// Reads that form back; a status this build does not know reads as invalid.
template <class Status>
CArchive& LoadStatusAndValue(CArchive& ar, Status& status, double& value, Status invalid) {
    LONG stored;
    double read;
    ar >> stored >> read;
    status = stored >= 0 && stored <= 2 ? static_cast<Status>(stored) : invalid;
    value = read;
    return ar;
}
}  // namespace

CArchive& AFXAPI operator<<(CArchive& ar, COleDateTime dateSrc) {
    return StoreStatusAndValue(ar, dateSrc.m_status, dateSrc.m_dt);
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc) {
    return LoadStatusAndValue(ar, dateSrc.m_status, dateSrc.m_dt, COleDateTime::invalid);
}

CArchive& AFXAPI operator<<(CArchive& ar, COleDateTimeSpan dateSpanSrc) {
    return StoreStatusAndValue(ar, dateSpanSrc.m_status, dateSpanSrc.m_span);
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& dateSpanSrc) {
    return LoadStatusAndValue(ar, dateSpanSrc.m_status, dateSpanSrc.m_span, COleDateTimeSpan::invalid);
}
