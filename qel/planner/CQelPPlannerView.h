// The base of the planner's views. This build carries the part of the view
// base that the appointments, storages and recurrences use: the static date,
// time-scale and locale helpers, the planner's date and time formatting, and
// the appointment drawing entry point, which a view overrides to draw one
// piece of an appointment (the base draws nothing). The view's layout,
// fonts, input and drawing belong to the planner control and its views.
//
// Locale queries read the planner's locale (QelPlannerLocale.h); texts are
// read into buffers of 10 characters.
#pragma once
#include <afxdisp.h>
#include <afxwin.h>

class CQelPAppointment;
class CQelPAppointmentDrawStruct;

class CQelPPlannerView : public CObject {
    DECLARE_DYNAMIC(CQelPPlannerView)
public:
    CQelPPlannerView() = default;
    ~CQelPPlannerView() override = default;

    // Draws one piece of an appointment.
    virtual void DrawAppointment(CDC* pDC, CQelPAppointment* pAppointment, CQelPAppointmentDrawStruct* pDS);

    // The planner's draw flags (those of the planner control; none here).
    virtual DWORD GetDrawFlags() const { return 0; }
    // Formats the date with a GetDateFormatW picture (buffer of 260
    // characters), upper-cased when the draw flags ask for capitals.
    void FormatDate(const COleDateTime& date, CString& text, LPCTSTR format) const;

    // Minutes per row of a time-scale code (1 to 10; any other: 60).
    static int GetTimeDeltaInMinutes(int scale);
    // Same year and day of the year (invalid dates: year and day -1).
    static BOOL IsSameDay(const COleDateTime& a, const COleDateTime& b);
    // Whether the appointment occupies the date's day (a timed appointment
    // ending exactly at midnight does not occupy the next day).
    static BOOL IsAppointmentInDate(const CQelPAppointment& appointment, const COleDateTime& date);
    // The date moved back to the first day of its week (1 Sunday .. 7
    // Saturday), its time of day kept.
    static COleDateTime GetStartOfWeek(const COleDateTime& date, int firstDayOfWeek);

    static BOOL Is24Hours();
    static BOOL IsDayBeforeMonth();
    static BOOL IsDayLeadingZero();
    static CString GetDateSeparator();
    static CString GetTimeSeparator();
    // The AM designator when `am` is set, else the PM designator.
    static CString GetAMPMText(BOOL am);
    // The time of the date in the planner's locale (see CQelPAppointment::FormatTime).
    static CString FormatTime(const COleDateTime& date, DWORD flags, BOOL localeFormat = FALSE);
};

// The draw flag that upper-cases formatted dates.
const DWORD QelPlannerDrawUpperCaseDates = 0x400000;
