// The day view: consecutive days side by side as columns of time rows, whose
// length is the control's time scale. The work-week and the multi-resource
// views derive from it.
//
// This build carries the view's date model: the shown range (a number of
// whole days, the last ending at 23:59:59), moving it to a date or an
// interval, the selection snapped to the rows of the time scale with the
// whole-day flags, activation on the first working row, the shorter span of
// one row, the caption formats and the accessible name. The view rectangle is
// the client area split into one column a day. The time bar, the header and
// all-day area, the row geometry, the placement and drawing of appointments,
// hit testing, the keyboard, scrolling and the current-time mark belong to
// the day view's own subsystem, which completes this class.
#pragma once
#include "CQelPPlannerView.h"

class CQelPPlannerViewDay : public CQelPPlannerView {
    DECLARE_DYNCREATE(CQelPPlannerViewDay)
public:
    CQelPPlannerViewDay();
    ~CQelPPlannerViewDay() override = default;

    // Answers from the view's own date and range, not from the argument: the
    // range start while the date lies in the range, else one day before or
    // after it.
    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    // Both selection ends on the date's day, the earlier one at the date's time.
    BOOL IsDateInSelection(const COleDateTime& date) const override;
    // Snaps both ends to rows (a second of 59 ends a row) and keeps which days
    // are wholly selected; nothing while the view is not active.
    void SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw = TRUE) override;
    // Keeps the number of days shown, starting on the date's day.
    void SetDate(const COleDateTime& date) override;
    // Shows the days from start's day to end's day.
    void SetDateInterval(const COleDateTime& date1, const COleDateTime& date2) override;
    BOOL IsDrawDuration() const override { return TRUE; }
    void GetCaptionFormatStrings(CStringArray& formats) override;
    using CQelPPlannerView::AdjustLayout;
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // One column a day, each of the rounded width; the last takes the rest.
    void AdjustRects() override;
    void AdjustAppointments() override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // A one-day range on the old view's date, the first working row selected.
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override;
    // One row of the time scale.
    COleDateTimeSpan GetMinimumSpan() const override;
    BOOL CanScrollHeader() const override { return TRUE; }
    CString GetAccName() const override;

    // The range moved by one day forward or back (the work week: one week).
    virtual COleDateTime GetNextDate() const;
    virtual COleDateTime GetPrevDate() const;

    // Minutes per row of the control's time scale (60 without a control).
    int GetMinutesPerRow() const;
    // Whether the selection covers day `index` of the range wholly.
    BOOL IsDayFullySelected(int index) const;

protected:
    // Snaps the ends of a selection to the rows of `minutes` minutes.
    static void SnapSelectionToRows(COleDateTime& start, COleDateTime& end, int minutes);
    // The first working row of a day: the later of the first view hour and
    // the first working hour, its minutes rounded down to a row.
    COleDateTime GetFirstWorkingRow(const COleDateTime& day) const;

    CArray<BOOL, BOOL> m_DayFullySelected;  // one flag per shown day
};
