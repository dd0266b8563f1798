// The month view: whole weeks as a grid of day cells, one row a week and one
// column a weekday (six columns while Saturday and Sunday share one).
//
// It carries the weeks shown (35 days after activation, 14 to 42 for an
// interval), the week rule with the compressed weekend, the whole-day
// selection of the week view, the day-of-week header, the week bar with its
// captions (date ranges, week numbers or the control's text), the grid of day
// cells with their captions, the placement of appointments in lines (a long
// appointment keeps its line along a row), hit testing, scrolling by weeks
// (the position counts weeks moved), the keyboard, which edges the mouse may
// drag, and the accessible name. The layout sorts the appointments into the
// days they fall on first, so its cost grows with the appointments and the
// days they cover, not with their product.
#pragma once
#include <vector>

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
    int AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // One cell a day, a row a week; with a compressed weekend Saturday takes
    // the upper half of its column and Sunday the rest.
    int AdjustRects() override;
    void AdjustAppointments() override;
    // Page 5, maximum 250, position 125: the position counts weeks moved.
    void AdjustScrollSizes() override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    // A week a step (ScrollByWeeks).
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // No scrolling through the generic path (a drag's auto-scroll).
    BOOL OnScroll(UINT, UINT, BOOL) override { return FALSE; }
    // A down icon at the bottom-right corner of a day cell that hides
    // appointments; the month has no up icons.
    BOOL AddUpDownRect(BYTE nType, const CRect& rect) override;
    // Page keys move by pages of weeks; Home and End go to the ends of the
    // date's week; Left and Right move a day, Up and Down a week; Shift
    // extends. While an appointment is held or edited a key cancels that.
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override;
    BOOL CanCaptureAppointment(int nHit) const override;
    CString GetAccName() const override;
    // The week bar's week under the point, -1 outside the bar or its weeks.
    int GetWeekFromPoint(const CPoint& point) const override;
    // 7 on a day caption, 3 on the day-of-week header, 8 on a week caption
    // and 2 elsewhere on the week bar; else the base's codes.
    int HitTestArea(const CPoint& point) const override;
    // No drop over the header or outside the view.
    DROPEFFECT GetDropEffect(DWORD dwKeyState, const CPoint& point) const override;
    using CQelPPlannerView::GetDropEffect;
    // The header's fill and a separator after every column of dx pixels and
    // its grid line.
    int DrawHeader(CDC* pDC, const CRect& rect, int dxColumn) override;
    // The day-of-week header.
    virtual void OnDrawCaptions(CDC* pDC, const CRect& rect);
    // The week bar with one caption a week.
    virtual void OnDrawWeekBar(CDC* pDC, const CRect& rect);

    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetWeekBarWidth() const { return m_nWeekBarWidth; }
    const CArray<CRect, CRect>& GetWeekRects() const { return m_WeekRects; }

    // The caption of the day cell `nDay` (0 the first cell) drawn with the
    // DC's font into a caption nWidth pixels wide.
    CString GetDayCaptionText(CDC* pDC, int nDay, int nWidth) const;
    // The text of header column nColumn (0 the first).
    CString GetHeaderCaptionText(int nColumn) const;
    // The week bar's text of week nWeek (0 the first) for a caption type 1
    // to 3, measured with the DC's font against the bar's first week.
    CString GetWeekCaptionText(CDC* pDC, int nWeek, int nType) const;
    // The number of the week from start to end for a first day of the week
    // 0 (Sunday) to 6 (Saturday); a computed 54th week is week 1.
    static int GetWeekNumber(const COleDateTime& start, const COleDateTime& end, int nFirstDay);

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

    // The caption type the week bar draws: the view's, or the look's clamped to 1..3.
    int GetWeekBarType() const;
    // The appointments of one shown day, each list in its own order: the
    // long ones sorted, then the short dragged copies and the short queried
    // ones.
    struct DayAppointments {
        std::vector<CQelPAppointment*> longs, dragedShort, queryShort;
    };
    // Sorts the appointments into the days they fall on (each looked at over
    // its own days only, not against every shown day).
    void GroupByDay(const CQelPAppointmentArray& longApps, const CQelPAppointmentArray* pDraged,
                    const CQelPAppointmentArray* pQuery, std::vector<DayAppointments>& days) const;
    // Places the appointments of the cell of day d in its lines and marks
    // which of them show whole.
    void PlaceDayAppointments(int d, const DayAppointments& apps);
    // The up and down icons of the cells holding appointments not shown
    // (the dragged ones' originals left out).
    void CheckDayUpDownIcons(const std::vector<DayAppointments>& days);

    int m_nHeaderHeight;               // the day-of-week header above the grid
    int m_nWeekBarWidth;               // the week bar at the left, 0 without it
    int m_nDayCount;                   // days shown, a whole number of weeks
    BOOL m_bDrawTimeFinish;            // appointments show their finish time too
    BOOL m_bDrawTimeAsIcons;           // times drawn as clock icons
    BOOL m_bCompressWeekend;           // Saturday and Sunday share a column
    int m_nWeekCaptionType;            // 0 the look's, 1 date range, 2 week number, 3 the control's hook
    CArray<CRect, CRect> m_WeekRects;  // one caption a week in the week bar
};
