#include "CQelPAppointment.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"

IMPLEMENT_DYNAMIC(CQelPPlannerView, CObject)

namespace {
const int kViewDateTextLength = 260;  // GetDateFormatW buffer of FormatDate

// Minutes per row of the time-scale codes 1 to 10.
const int kMinutesPerScale[] = {30, 20, 15, 10, 6, 5, 4, 3, 2, 1};
const int kDefaultMinutesPerRow = 60;
}  // namespace

void CQelPPlannerView::DrawAppointment(CDC*, CQelPAppointment*, CQelPAppointmentDrawStruct*) {}

void CQelPPlannerView::FormatDate(const COleDateTime& date, CString& text, LPCTSTR format) const {
    text.Empty();
    SYSTEMTIME st = {};
    if (!date.GetAsSystemTime(st)) return;
    WCHAR buffer[kViewDateTextLength] = {};
    if (GetDateFormatW(QelPlannerLocale(), 0, &st, format, buffer, kViewDateTextLength) == 0) return;
    text = buffer;
    if (GetDrawFlags() & QelPlannerDrawUpperCaseDates) text.MakeUpper();
}

int CQelPPlannerView::GetTimeDeltaInMinutes(int scale) {
    if (scale < 1 || scale > 10) return kDefaultMinutesPerRow;
    return kMinutesPerScale[scale - 1];
}

BOOL CQelPPlannerView::IsSameDay(const COleDateTime& a, const COleDateTime& b) { return QelIsSameDay(a, b); }

BOOL CQelPPlannerView::IsAppointmentInDate(const CQelPAppointment& appointment, const COleDateTime& date) {
    const COleDateTime day = QelDateOnly(date);
    const COleDateTime startDay = QelDateOnly(appointment.GetStart());
    const COleDateTime& finish = appointment.GetFinish();
    if (appointment.IsAllDay()) {
        const COleDateTime finishDay = QelDateOnly(finish);
        return startDay <= day && day <= finishDay;
    }
    if (startDay < day && day < finish) return TRUE;
    return startDay == day && (day < finish || finish == day);
}

COleDateTime CQelPPlannerView::GetStartOfWeek(const COleDateTime& date, int firstDayOfWeek) {
    return QelStartOfWeek(date, firstDayOfWeek);
}

BOOL CQelPPlannerView::Is24Hours() { return QelPlannerLocaleFlag(LOCALE_ITIME); }

BOOL CQelPPlannerView::IsDayBeforeMonth() { return QelPlannerLocaleFlag(LOCALE_IDATE); }

BOOL CQelPPlannerView::IsDayLeadingZero() { return QelPlannerLocaleFlag(LOCALE_IDAYLZERO); }

CString CQelPPlannerView::GetDateSeparator() { return QelPlannerLocaleInfo(LOCALE_SDATE); }

CString CQelPPlannerView::GetTimeSeparator() { return QelPlannerLocaleInfo(LOCALE_STIME); }

CString CQelPPlannerView::GetAMPMText(BOOL am) { return QelPlannerLocaleInfo(am ? LOCALE_S1159 : LOCALE_S2359); }

CString CQelPPlannerView::FormatTime(const COleDateTime& date, DWORD flags, BOOL localeFormat) {
    return CQelPAppointment::FormatTime(date, flags, localeFormat);
}
