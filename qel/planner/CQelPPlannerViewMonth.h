// The month view: whole weeks as a grid of day cells, one row a week and one
// column a weekday (six columns while Saturday and Sunday share one).
//
// This build carries the view's date model: the weeks shown (35 days after
// activation, 14 to 42 for an interval), the week rule with the compressed
// weekend, the whole-day selection of the week view, the grid of day cells,
// the caption formats, scrolling by weeks (the position counts weeks moved),
// the keyboard, which edges the mouse may drag, and the accessible name. The
// header, the week bar, the placement and drawing of appointments and hit
// testing belong to the month view's own subsystem, which completes this
// class.
#pragma once
#include "CQelPPlannerView.h"

class CQelPPlannerViewMonth : public CQelPPlannerView {
    DECLARE_DYNCREATE(CQelPPlannerViewMonth)
public:
    CQelPPlannerViewMonth();
    ~CQelPPlannerViewMonth() override = default;

    // The first day of the week that holds the first day of the date's month.
    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    void SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw = TRUE) override;
    // A date outside the range moves the range (its length kept) to the
    // date's week.
    void SetDate(const COleDateTime& date) override;
    // Whole weeks from start's week covering the interval, 14 to 42 days.
    void SetDateInterval(const COleDateTime& date1, const COleDateTime& date2) override;
    void SetCompressWeekend(BOOL bCompress) override;
    BOOL IsCompressWeekend() const override { return m_bCompressWeekend; }
    void SetDrawTimeFinish(BOOL bDraw) override;
    BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    void SetDrawTimeAsIcons(BOOL bDraw) override;
    BOOL IsDrawTimeAsIcons() const override { return m_bDrawTimeAsIcons; }
    void SetWeekCaptionType(int nType) override;
    int GetWeekCaptionType() const override { return m_nWeekCaptionType; }
    void GetCaptionFormatStrings(CStringArray& formats) override;
    using CQelPPlannerView::AdjustLayout;
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // One cell a day, a row a week; with a compressed weekend Saturday takes
    // the upper half of its column and Sunday the rest.
    void AdjustRects() override;
    void AdjustAppointments() override;
    // Page 5, maximum 250, position 125: the position counts weeks moved.
    void AdjustScrollSizes() override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    // A week a step (ScrollByWeeks).
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // No scrolling through the generic path (a drag's auto-scroll).
    BOOL OnScroll(UINT, UINT, BOOL) override { return FALSE; }
    // Page keys move by pages of weeks; Home and End go to the ends of the
    // date's week; Left and Right move a day, Up and Down a week; Shift
    // extends. While an appointment is held or edited a key cancels that.
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override;
    BOOL CanCaptureAppointment(int nHit) const override;
    CString GetAccName() const override;

    // The first day of the week that holds the date, for a first day 1
    // (Sunday) .. 7 (Saturday); a Sunday start is a Monday start while the
    // weekend is compressed. The date's time of day is kept.
    COleDateTime GetWeekStart(const COleDateTime& date, int nFirstDay) const;
    int GetDayCount() const { return m_nDayCount; }

private:
    // The locale's first day of the week as a calendar weekday (1 Sunday).
    static int GetFirstCalendarDay();
    // The end of a range of the day count from the start.
    COleDateTime GetRangeEnd(const COleDateTime& start) const;

    int m_nDayCount;          // days shown, a whole number of weeks
    BOOL m_bDrawTimeFinish;   // appointments show their finish time too
    BOOL m_bDrawTimeAsIcons;  // times drawn as clock icons
    BOOL m_bCompressWeekend;  // Saturday and Sunday share a column
    int m_nWeekCaptionType;   // 0 the look's, 1 date range, 2 week number, 3 the control's hook
};
