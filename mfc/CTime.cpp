// CTime.cpp: moments and spans in seconds.
#include "afx.h"

#include <time.h>

CString AFXAPI AfxFormatTm(LPCTSTR pszFormat, const struct tm* ptm) {
    if (!pszFormat) AfxThrowInvalidArgException();
    if (!ptm) return CString();
    wchar_t buffer[512];
    size_t n = wcsftime(buffer, _countof(buffer), pszFormat, ptm);
    return CString(buffer, static_cast<int>(n));
}

CString AFXAPI AfxFormatTimeSpan(LPCTSTR pFormat, LONGLONG nDays, LONG nHours, LONG nMinutes, LONG nSeconds) {
    if (!pFormat) AfxThrowInvalidArgException();
    CString result;
    for (; *pFormat; ++pFormat) {
        if (*pFormat != L'%' || pFormat[1] == 0) {
            result += *pFormat;
            continue;
        }
        switch (*++pFormat) {
        case L'D': result.AppendFormat(L"%I64d", nDays); break;
        case L'H': result.AppendFormat(L"%02ld", nHours); break;
        case L'M': result.AppendFormat(L"%02ld", nMinutes); break;
        case L'S': result.AppendFormat(L"%02ld", nSeconds); break;
        default: result += *pFormat; break;
        }
    }
    return result;
}

CTime WINAPI CTime::GetCurrentTime() noexcept { return CTime(_time64(NULL)); }

BOOL WINAPI CTime::IsValidFILETIME(const FILETIME& ft) noexcept {
    FILETIME local;
    SYSTEMTIME st;
    return ::FileTimeToLocalFileTime(&ft, &local) && ::FileTimeToSystemTime(&local, &st);
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
    if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nHour < 0 || nHour > 23 || nMin < 0 ||
        nMin > 59 || nSec < 0 || nSec > 59)
        AfxThrowInvalidArgException();
    struct tm atm = {};
    atm.tm_sec = nSec;
    atm.tm_min = nMin;
    atm.tm_hour = nHour;
    atm.tm_mday = nDay;
    atm.tm_mon = nMonth - 1;
    atm.tm_year = nYear - 1900;
    atm.tm_isdst = nDST;
    m_time = _mktime64(&atm);
    if (m_time == -1) AfxThrowInvalidArgException();
}

CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST) {
    struct tm atm = {};
    atm.tm_sec = (wDosTime & ~0xFFE0) << 1;
    atm.tm_min = (wDosTime & ~0xF800) >> 5;
    atm.tm_hour = wDosTime >> 11;
    atm.tm_mday = wDosDate & ~0xFFE0;
    atm.tm_mon = ((wDosDate & ~0xFE00) >> 5) - 1;
    atm.tm_year = (wDosDate >> 9) + 80;
    atm.tm_isdst = nDST;
    m_time = _mktime64(&atm);
    if (m_time == -1) AfxThrowInvalidArgException();
}

CTime::CTime(const SYSTEMTIME& st, int nDST)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST) {}

CTime::CTime(const FILETIME& ft, int nDST) {
    FILETIME local;
    SYSTEMTIME st;
    if (!::FileTimeToLocalFileTime(&ft, &local) || !::FileTimeToSystemTime(&local, &st)) AfxThrowInvalidArgException();
    *this = CTime(st, nDST);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
    if (!ptm) AfxThrowInvalidArgException();
    return _gmtime64_s(ptm, &m_time) == 0 ? ptm : NULL;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
    if (!ptm) AfxThrowInvalidArgException();
    return _localtime64_s(ptm, &m_time) == 0 ? ptm : NULL;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& st) const {
    struct tm ttm;
    if (!GetLocalTm(&ttm)) return false;
    st.wYear = static_cast<WORD>(1900 + ttm.tm_year);
    st.wMonth = static_cast<WORD>(1 + ttm.tm_mon);
    st.wDayOfWeek = static_cast<WORD>(ttm.tm_wday);
    st.wDay = static_cast<WORD>(ttm.tm_mday);
    st.wHour = static_cast<WORD>(ttm.tm_hour);
    st.wMinute = static_cast<WORD>(ttm.tm_min);
    st.wSecond = static_cast<WORD>(ttm.tm_sec);
    st.wMilliseconds = 0;
    return true;
}

namespace {
struct tm LocalOf(__time64_t t) {
    struct tm ttm = {};
    if (_localtime64_s(&ttm, &t) != 0) AfxThrowInvalidArgException();
    return ttm;
}
}  // namespace

int CTime::GetYear() const { return LocalOf(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return LocalOf(m_time).tm_mon + 1; }
int CTime::GetDay() const { return LocalOf(m_time).tm_mday; }
int CTime::GetHour() const { return LocalOf(m_time).tm_hour; }
int CTime::GetMinute() const { return LocalOf(m_time).tm_min; }
int CTime::GetSecond() const { return LocalOf(m_time).tm_sec; }
int CTime::GetDayOfWeek() const { return LocalOf(m_time).tm_wday + 1; }

CString CTime::Format(LPCTSTR pszFormat) const {
    struct tm ttm;
    return AfxFormatTm(pszFormat, GetLocalTm(&ttm));
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const {
    struct tm ttm;
    return AfxFormatTm(pszFormat, GetGmtTm(&ttm));
}

CString CTime::Format(UINT nFormatID) const {
    CString format;
    if (!format.LoadString(nFormatID)) AfxThrowInvalidArgException();
    return Format(format);
}

CString CTime::FormatGmt(UINT nFormatID) const {
    CString format;
    if (!format.LoadString(nFormatID)) AfxThrowInvalidArgException();
    return FormatGmt(format);
}

CArchive& CTime::Serialize64(CArchive& ar) {
    if (ar.IsStoring()) return ar << static_cast<LONGLONG>(m_time);
    LONGLONG t;
    ar >> t;
    m_time = t;
    return ar;
}

CString CTimeSpan::Format(LPCTSTR pFormat) const {
    return AfxFormatTimeSpan(pFormat, GetDays(), GetHours(), GetMinutes(), GetSeconds());
}

CArchive& CTimeSpan::Serialize64(CArchive& ar) {
    if (ar.IsStoring()) return ar << static_cast<LONGLONG>(m_timeSpan);
    LONGLONG t;
    ar >> t;
    m_timeSpan = t;
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, CTime time) { return time.Serialize64(ar); }
CArchive& AFXAPI operator>>(CArchive& ar, CTime& rtime) { return rtime.Serialize64(ar); }
CArchive& AFXAPI operator<<(CArchive& ar, CTimeSpan span) { return span.Serialize64(ar); }
CArchive& AFXAPI operator>>(CArchive& ar, CTimeSpan& rspan) { return rspan.Serialize64(ar); }
