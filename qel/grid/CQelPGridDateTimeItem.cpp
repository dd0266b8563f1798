// A date-time item: its text in the user's locale, the style of its control
// and its archive record.
#include "CQelPDateTimeCtrl.h"
#include "CQelPGridDateTimeItem.h"

IMPLEMENT_SERIAL(CQelPGridDateTimeItem, CQelPGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
// Characters of the buffer of each formatted part.
const int DateTimeItemTextSize = 260;
// The control's parts a date-time item decides on.
const DWORD DateTimeItemStateMask = 0x1BF;
}  // namespace

CQelPGridDateTimeItem::CQelPGridDateTimeItem() : CQelPGridItem(COleVariant(0.0)), m_dwDisplayFlags(0) {
    m_varValue.vt = VT_DATE;
    m_varValue.date = 0.0;
    m_dwFlags = QelGridItemVAlignCenter;
}

void CQelPGridDateTimeItem::SetDisplayFlags(DWORD dwFlags) {
    m_dwDisplayFlags = dwFlags;
    m_bLabelStale = TRUE;
}

DWORD CQelPGridDateTimeItem::GetControlState() const {
    DWORD dwFlags = m_dwDisplayFlags;
    if ((dwFlags & (QelGridDateShown | QelGridTimeShown)) == 0) dwFlags |= QelGridDateShown | QelGridTimeShown;
    DWORD dwState = 0;
    if (dwFlags & QelGridDateShown) dwState |= CQelPDateTimeCtrl::StateDate | CQelPDateTimeCtrl::StateDropDown;
    if (dwFlags & QelGridTimeShown) {
        dwState |= CQelPDateTimeCtrl::StateTime | CQelPDateTimeCtrl::StateLocaleClock;
        if (dwFlags & QelGridSecondsShown) dwState |= CQelPDateTimeCtrl::StateSeconds;
    }
    return dwState;
}

void CQelPGridDateTimeItem::ApplyStyle(CQelPDateTimeCtrl& ctrl) const {
    ctrl.SetState(GetControlState(), DateTimeItemStateMask);
}

CString CQelPGridDateTimeItem::FormatItem() {
    // A date the system cannot convert gives the texts of the zeroed time.
    SYSTEMTIME st = {};
    ::VariantTimeToSystemTime(m_varValue.vt == VT_DATE ? m_varValue.date : 0.0, &st);

    WCHAR szDate[DateTimeItemTextSize] = {};
    WCHAR szTime[DateTimeItemTextSize] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, szDate, DateTimeItemTextSize);
    const DWORD dwTimeFlags = (m_dwDisplayFlags & QelGridSecondsShown) ? 0 : TIME_NOSECONDS;
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, dwTimeFlags, &st, NULL, szTime, DateTimeItemTextSize);

    const DWORD dwParts = m_dwDisplayFlags & (QelGridDateShown | QelGridTimeShown);
    if (dwParts == QelGridDateShown) return szDate;
    if (dwParts == QelGridTimeShown) return szTime;
    CString strText = szDate;
    if (szDate[0] != 0 && szTime[0] != 0) strText += L' ';
    return strText + szTime;
}

void CQelPGridDateTimeItem::WriteToArchive(CArchive& ar) {
    CQelPGridItem::WriteToArchive(ar);
    ar << m_dwDisplayFlags;
}

BOOL CQelPGridDateTimeItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    DWORD dwDisplayFlags = 0;
    ar >> dwDisplayFlags;
    if (bTestOnly) return TRUE;

    TakeArchiveRecord(record);
    m_dwDisplayFlags = dwDisplayFlags;
    m_bLabelStale = TRUE;
    return TRUE;
}
