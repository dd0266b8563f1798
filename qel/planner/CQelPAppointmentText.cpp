// The appointment's texts (time and range formatting in the planner's locale,
// tooltip, accessibility) and the display order.
#include <utility>

#include "CQelPAppointment.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"

namespace {
const int kTimeTextLength = 260;      // GetTimeFormatW buffer
const int kRangeDayTextLength = 100;  // GetDateFormatW buffer of the range's days
const int kToolTipDescription = 256;  // characters of the description in a tooltip
const int kSortRanges = 2048;         // pending ranges of the sort

// A locale text quoted for a picture.
CString QuotedPictureText(const CString& text) { return _T("'") + text + _T("'"); }

// The time picture of the planner's locale for the flags.
CString BuildTimePicture(const COleDateTime& date, DWORD flags) {
    const BOOL hours24 = (flags & TIME_FORCE24HOURFORMAT) != 0 || QelPlannerLocaleFlag(LOCALE_ITIME);
    CString hour = hours24 ? _T("H") : _T("h");
    if (QelPlannerLocaleFlag(LOCALE_ITLZERO)) hour += hour;
    CString picture = hour;
    const CString separator = QuotedPictureText(QelPlannerLocaleInfo(LOCALE_STIME));
    if (!(flags & TIME_NOMINUTESORSECONDS)) {
        picture += separator + _T("mm");
        if (!(flags & TIME_NOSECONDS)) picture += separator + _T("ss");
    }
    if (hours24) return picture;
    const CString designator = QelPlannerLocaleInfo(date.GetHour() < 12 ? LOCALE_S1159 : LOCALE_S2359);
    if (designator.IsEmpty()) return picture;
    if (QelPlannerLocaleInfo(LOCALE_ITIMEMARKPOSN) == _T("1")) return QuotedPictureText(designator) + picture;
    return picture + QuotedPictureText(designator);
}

// The day picture of a range: day and month in the locale's order.
CString RangeDayPicture() {
    const BOOL leadingZero = QelPlannerLocaleFlag(LOCALE_IDAYLZERO);
    CString picture;
    if (QelPlannerLocaleFlag(LOCALE_IDATE))
        picture = leadingZero ? _T("dd MMM") : _T("d MMM");
    else
        picture = leadingZero ? _T("MMM dd") : _T("MMM d");
    return picture + _T("   ");
}

// The date's day formatted with a picture in the planner's locale.
CString FormatRangeDay(const COleDateTime& date, const CString& picture) {
    SYSTEMTIME st = {};
    if (!date.GetAsSystemTime(st)) return CString();
    WCHAR text[kRangeDayTextLength] = {};
    if (GetDateFormatW(QelPlannerLocale(), 0, &st, picture, text, kRangeDayTextLength) == 0) return CString();
    return CString(text);
}

// Sign of a comparison.
int CompareSign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// The description order: case-sensitive when both start with the same letter
// in either case, else case-insensitive.
int CompareDescriptions(const CString& a, const CString& b) {
    if (!a.IsEmpty() && !b.IsEmpty() && CString(a[0]).CompareNoCase(CString(b[0])) == 0)
        return CompareSign(a.Compare(b));
    return CompareSign(a.CompareNoCase(b));
}

// Hoare partition of [low, high] around the middle element; answers the split.
INT_PTR PartitionAppointments(CArray<CQelPAppointment*, CQelPAppointment*>& items, INT_PTR low, INT_PTR high) {
    CQelPAppointment* pivot = items[low + (high - low) / 2];
    INT_PTR i = low - 1;
    INT_PTR j = high + 1;
    for (;;) {
        do i++;
        while (CQelPAppointment::CompareAppointments(items[i], pivot) < 0);
        do j--;
        while (CQelPAppointment::CompareAppointments(pivot, items[j]) < 0);
        if (i >= j) return j;
        std::swap(items[i], items[j]);
    }
}
}  // namespace

CString CQelPAppointment::FormatTime(const COleDateTime& date, DWORD flags, BOOL localeFormat) {
    SYSTEMTIME st = {};
    if (!date.GetAsSystemTime(st)) return CString();
    const CString picture = localeFormat ? CString() : BuildTimePicture(date, flags);
    WCHAR text[kTimeTextLength] = {};
    if (GetTimeFormatW(QelPlannerLocale(), flags, &st, localeFormat ? NULL : (LPCWSTR)picture, text, kTimeTextLength) ==
        0)
        return CString();
    return CString(text);
}

CString CQelPAppointment::FormatRange(const COleDateTime& start, const COleDateTime& finish) {
    const CString dayPicture = RangeDayPicture();
    CString finishPart = FormatTime(finish, TIME_NOSECONDS);
    if ((finish - start).m_span >= 1.0) finishPart = FormatRangeDay(finish, dayPicture) + finishPart;
    return FormatRangeDay(start, dayPicture) + FormatTime(start, TIME_NOSECONDS) + _T(" - ") + finishPart;
}

void CQelPAppointment::UpdateTimeStrings() {
    m_strStart = FormatTime(m_dtStart, TIME_NOSECONDS);
    m_strStart.MakeLower();
    m_strFinish = FormatTime(m_dtFinish, TIME_NOSECONDS);
    m_strFinish.MakeLower();
}

CString CQelPAppointment::GetToolTipText() const {
    CString text;
    if (!m_bAllDay) {
        text = m_strStart;
        if (m_dtStart != m_dtFinish) text += _T("-") + m_strFinish;
    }
    if (!m_strDescription.IsEmpty()) {
        if (!text.IsEmpty()) text += _T("\r\n");
        text += m_strDescription.Left(kToolTipDescription);
    }
    return text;
}

CString CQelPAppointment::GetAccValue() const {
    CString value = FormatRange(m_dtStart, m_dtFinish) + _T(".");
    if (!m_strDescription.IsEmpty()) value += _T(" Subject ") + m_strDescription + _T(".");
    if (m_bRecurrenceClone) {
        value += _T(" Recurring appointment.");
        if (m_bRecurrenceException) value += _T(" Exception to recurring event.");
    }
    return value;
}

int CQelPAppointment::CompareAppointments(const CQelPAppointment* a, const CQelPAppointment* b) {
    if (a == b) return 0;
    // Removals leave NULL entries in a query array: they sort last.
    if (a == NULL || b == NULL) return a == NULL ? 1 : -1;
    if (a->m_ResourceID != b->m_ResourceID) return a->m_ResourceID < b->m_ResourceID ? -1 : 1;
    if (QelIsSameDay(a->m_dtStart, b->m_dtStart) && a->IsLong() != b->IsLong()) return a->IsLong() ? -1 : 1;
    if (a->m_dtStart < b->m_dtStart) return -1;
    if (a->m_dtStart > b->m_dtStart) return 1;
    const COleDateTimeSpan durationA = a->GetDuration();
    const COleDateTimeSpan durationB = b->GetDuration();
    if (durationA.GetStatus() == COleDateTimeSpan::valid && durationB.GetStatus() == COleDateTimeSpan::valid &&
        durationA != durationB)
        return durationA > durationB ? -1 : 1;
    return CompareDescriptions(a->m_strDescription, b->m_strDescription);
}

void CQelPAppointment::SortAppointments(CArray<CQelPAppointment*, CQelPAppointment*>& appointments, INT_PTR count) {
    if (count > appointments.GetSize()) count = appointments.GetSize();
    if (count < 2) return;
    INT_PTR lows[kSortRanges];
    INT_PTR highs[kSortRanges];
    int pending = 0;
    lows[pending] = 0;
    highs[pending++] = count - 1;
    while (pending > 0) {
        const INT_PTR low = lows[--pending];
        const INT_PTR high = highs[pending];
        if (low >= high) continue;
        const INT_PTR split = PartitionAppointments(appointments, low, high);
        // The smaller side is taken next, so the pending ranges stay few.
        const bool leftSmaller = split - low < high - split;
        const INT_PTR ranges[2][2] = {{low, split}, {split + 1, high}};
        for (int side = 0; side < 2 && pending < kSortRanges; side++) {
            const int r = leftSmaller ? 1 - side : side;
            lows[pending] = ranges[r][0];
            highs[pending++] = ranges[r][1];
        }
    }
}
