// The day view: consecutive days side by side as columns of time rows, whose
// length is the control's time scale, under a header of day captions and an
// all-day area, with the time bar down the left side. The work-week and the
// multi-resource views derive from it.
//
// The view keeps its date model (the shown range of whole days, the last
// ending at 23:59:59; moving it to a date or an interval; the selection
// snapped to the rows of the time scale with the whole-day flags; activation
// on the first working row; the shorter span of one row; the caption formats
// and the accessible name), its geometry (the time bar, the header and
// all-day area heights with the all-day rows counted from the appointments,
// the row height grown to fill the window, the day columns, the scroll
// ranges, the mapping between points and times, the current-time timer), the
// placement of appointments with their visibility and the up and down icons,
// and the input (hit codes, caption clicks and drags, keys, scrolling,
// scrolling under a drag, and the preview of dragged appointments, all-day
// over the all-day area). Its painting (CQelPPlannerViewDayPaint.cpp) draws
// the time grid with the control's time-cell hook, the duration strips, the
// all-day area, the time bar with its hour labels and the current-time mark,
// the appointments with the selected ones last, the up and down icons and
// the captions; the pieces of appointments are drawn in the day family's own
// way (CQelPPlannerViewDayAppointment.cpp).
#pragma once
#include <functional>
#include <vector>

#include "CQelPPlannerView.h"

// Draw flags the day view reads besides the base's.
const DWORD QelPlannerDrawBigSecondLine = 0x4000000;        // two-line captions: the second line at 5/4
const DWORD QelPlannerDrawNarrowTimeBar = 0x40000000;       // the time bar at 2.5 rows whatever the scale, large
                                                            // hour labels without minute labels
const DWORD QelPlannerDrawBoldSecondLine = 0x1000000;       // two-line captions: the second line bold
const DWORD QelPlannerDrawBoldSecondLineToday = 0x2000000;  // two-line captions: today's second line bold
const DWORD QelPlannerDrawTimeLineAcross = 0x80000000;      // the current-time mark across the day columns
const DWORD QelPlannerDrawNoDuration = 0x100;        // no duration strip: columns after the first start a pixel in
const DWORD QelPlannerDrawIconsInEveryDay = 0x2000;  // up and down icons at every day's edge
const DWORD QelPlannerDrawIconsCentred = 0x4000;     // up and down icons centred in a row

// The period of the current-time timer (QelPlannerTimeLineTimerID).
const UINT QelPlannerTimeLinePeriod = 60000;

class CQelPPlannerViewDay : public CQelPPlannerView {
    DECLARE_DYNCREATE(CQelPPlannerViewDay)
public:
    CQelPPlannerViewDay();
    ~CQelPPlannerViewDay() override;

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
    // Shows the days from the earlier date's day to the later one's.
    void SetDateInterval(const COleDateTime& date1, const COleDateTime& date2) override;
    // The time under a point: the day column's date at the row's start (the
    // day alone above the time grid); in the time bar the view's own date.
    COleDateTime GetDateFromPoint(const CPoint& point) const override;
    // The rectangle of the row that holds the date's time in its day column;
    // empty outside the range.
    CRect GetDayRect(const COleDateTime& date) const override;
    // The view rectangle with the time bar.
    CRect GetRect() const override;
    BOOL IsDrawDuration() const override { return TRUE; }
    void GetCaptionFormatStrings(CStringArray& formats) override;
    using CQelPPlannerView::AdjustLayout;
    // The time bar, the header, the all-day area and the row height.
    int AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // One column a day, each of the rounded width; the last takes the rest.
    int AdjustRects() override;
    // The time rows and the all-day rows, then the control's scroll bars.
    void AdjustScrollSizes() override;
    // Places the appointments: timed ones in the rows of their days, side by
    // side where they overlap; all-day and multi-day ones in the all-day
    // area's rows, each in the highest row free over its days. Then the
    // visibility and the up and down icons of every day.
    void AdjustAppointments() override;
    // All-day and multi-day appointments are checked against the all-day
    // band above the view rectangle, wholly.
    void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) override;
    // Empties the time area's and the all-day area's icon arrays.
    void ClearVisibleUpDownIcons() override;
    // Up and down icons where hidden appointments lie above or below, for the
    // all-day area and for the time grid of every day.
    void CheckVisibleUpDownIcons(BOOL bFullVisible) override;
    // The time grid's icons of a day (nType: QelPlannerHiddenAbove and
    // QelPlannerHiddenBelow): at the day's edges with
    // QelPlannerDrawIconsInEveryDay, else once for all days in the time bar.
    BOOL AddUpDownRect(BYTE nType, const CRect& rectDay) override;
    // The grid, the duration strips, the all-day area with its appointments,
    // the time bar, the grid's appointments, the up and down icons and the
    // captions, in that order; then the tooltips.
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    // The time grid: working and non-working rows (the control's time-cell
    // hook may decide), the selection, the row lines and the day separators.
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    // The appointments of the rectangle's kind (timed ones in the grid,
    // all-day and multi-day ones in the all-day band), the selected ones in a
    // second pass over the others.
    int DrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) override;
    // The all-day area's icons, then the time grid's; none while the all-day
    // area is lower than an icon.
    void DrawUpDownIcons(CDC* pDC) override;
    // One piece of an appointment (CQelPPlannerViewDayAppointment.cpp): its
    // shape, shadow, fill, the bar of its exact times, its times, images and
    // description, and its frame; records the editor's rectangles and
    // whether a tooltip must show what was cut.
    void DrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS) override;
    // Moves the selection by rows (up, down, page, home and end) or days
    // (left, right), Shift extending it; the range follows a selection that
    // leaves it. While an appointment is held with the mouse a key cancels
    // the hold.
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // 1 in the time bar below the all-day area, 0 beside the header; 3 the
    // captions, 4 the all-day area, 6 the time grid; 9 and 10 the up and
    // down icons (not with QelPlannerDrawNoUpDownIcons).
    int HitTestArea(const CPoint& point) const override;
    // The area, or the appointment part under the point in the grid and the
    // all-day area.
    int HitTest(const CPoint& point) const override;
    // A click on a caption or the all-day area selects that whole day (with
    // Shift: the days from the selection's first); others go to the base.
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    // While the mouse is held over the captions, the whole days to it.
    BOOL OnMouseMove(UINT nFlags, CPoint point) override;
    // The header bar scrolls the all-day rows, any other the time rows, to at
    // most maximum - page + 1; FALSE when nothing moved.
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // The rows (or all-day rows) scroll until the appointment shows.
    BOOL ScrollToAppointment(CQelPAppointment* pApp, BOOL bPartialOK = TRUE) override;
    // Edits in place only an appointment whose top is shown (or an all-day one).
    BOOL EditAppointment(CQelPAppointment* pApp) override;
    // The day view scrolls under a drag.
    DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point) override;
    // Shows the dragged appointments where they would land: all-day on the
    // hovered day over the all-day area, timed at the hovered row over the
    // grid; reloads them only when the place or the effect changed, and
    // reports QelPlannerDragChangedAllDay when the all-day area is concerned.
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // The current-time tick: stops the timer once now has left the range,
    // keeps now as the time-line time and repaints the time bar.
    BOOL OnTimer(UINT_PTR nIDEvent) override;
    // A one-day range on the old view's date, the first working row selected.
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override;
    void OnDeactivate(CQelPPlannerView* pNewView) override;
    // One row of the time scale.
    COleDateTimeSpan GetMinimumSpan() const override;
    BOOL CanScrollHeader() const override { return TRUE; }
    CString GetAccName() const override;

    // The look's header, then one caption a day in the layout's format (one
    // or two lines, or two parts in a row, by the draw flags).
    virtual void OnDrawCaptions(CDC* pDC, const CRect& rectHeader);
    // The all-day band's fill, day separators and one cell a day.
    virtual void OnDrawAllDayArea(CDC* pDC, const CRect& rectBand);
    // The current-time mark, drawn by the look.
    virtual void OnDrawTimeLine(CDC* pDC, const CRect& rect);
    // The hour labels with their lines and ticks, and the current-time mark
    // when bDrawTimeLine is set and it lies below the bar's top.
    virtual void OnDrawTimeBar(CDC* pDC, const CRect& rect, BOOL bDrawTimeLine);
    // The strips at the left of each day column that show the days and
    // hours all-day and multi-day appointments cover.
    virtual void OnDrawDurationBars(CDC* pDC);
    // The all-day area's icons of a day's all-day band, placed as the time
    // grid's; answers whether they sit at the day's edges (draw flag 0x2000).
    virtual BOOL AddAllDayUpDownRect(BYTE nType, const CRect& rectDay);
    // The range moved by one day forward or back (the work week: one week).
    virtual COleDateTime GetNextDate() const;
    virtual COleDateTime GetPrevDate() const;

    // Minutes per row of the control's time scale (60 without a control).
    int GetMinutesPerRow() const;
    // The control's time-scale setting.
    int GetTimeScale() const;
    // The whole hours of the control's first and last view hour, and the
    // hours shown from the one to the other.
    int GetFirstViewHour() const;
    int GetLastViewHour() const;
    int GetViewHours() const;
    // Rows of one day: the view hours in rows of the time scale.
    int GetRowsPerDay() const;
    // The first row shown, counted from midnight.
    int GetFirstVisibleRow() const;
    // Whether now lies from the first view hour of the range's first day to
    // the end of the last view hour of its last day.
    BOOL IsCurrentTimeInView() const;
    // Starts the current-time timer when it is not running (keeping now as
    // the time-line time); with bNow ticks at once.
    void StartTimeLineTimer(BOOL bNow);
    // Stops the timer; with bNow ticks at once (even when it was not running).
    void StopTimeLineTimer(BOOL bNow);
    BOOL IsTimeLineTimerRunning() const { return m_bTimeLineTimer; }
    const COleDateTime& GetTimeLineTime() const { return m_dtTimeLine; }
    const CRect& GetTimeBarRect() const { return m_rectTimeBar; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetAllDayAreaHeight() const { return m_nAllDayHeight; }
    // All-day rows: the most all-day and multi-day appointments on one day of
    // the range (on day 0 alone for a one-day range), at least one.
    int GetAllDayRowCount() const;
    const CArray<CRect, CRect>& GetAllDayUpRects() const { return m_AllDayUpRects; }
    const CArray<CRect, CRect>& GetAllDayDownRects() const { return m_AllDayDownRects; }
    // Whether the selection covers day `index` of the range wholly.
    BOOL IsDayFullySelected(int index) const;

protected:
    // Snaps the ends of a selection to the rows of `minutes` minutes.
    static void SnapSelectionToRows(COleDateTime& start, COleDateTime& end, int minutes);
    // Gives a timed appointment its rectangle in a day's column (col: the
    // column moved up by the scrolled rows); FALSE when the day does not
    // show it (it ends at midnight of the day before).
    BOOL PlaceTimedAppointment(CQelPAppointment* pApp, const COleDateTime& date, const CRect& col, int rowMinutes);
    // A scroll position clamped to 0 .. maximum - page + 1.
    static int ClampScroll(int position, int total, int page);
    // Applies a new time (or, with bHeader, all-day) scroll position through
    // the base; FALSE when it does not change.
    BOOL ScrollTo(int position, BOOL bHeader);
    // The row of the time-line time in the time bar whose hours start at y.
    int GetTimeLineY(int y) const;
    // Draws one day's rows of the time grid from its first visible row.
    // Everything the paint draws but the captions and the tooltips: the
    // grid, duration strips, all-day area, time bar, appointments and icons.
    void PaintBelowHeader(CDC* pDC);
    void DrawDayRows(CDC* pDC, int index, CPen (&pens)[2][2], CBrush& selection, BOOL bSelectionVisible);
    // Draws the time rows of one column (a day, or a resource's part of it)
    // for a date: rows workFirst to workLast - 1 are working hours, the cells
    // start `strip` pixels right of the column's left edge, and the control's
    // time-cell hook is asked with the resource id.
    void DrawColumnRows(CDC* pDC, const CRect& column, const COleDateTime& date, UINT resource, int workFirst,
                        int workLast, int strip, CPen (&pens)[2][2], CBrush& selection, BOOL bSelectionVisible);
    // The duration bars, `strip` pixels wide, in the column columnOf gives
    // for an appointment and a day index (FALSE: no bar on that day).
    void DrawDurationBarsIn(CDC* pDC, int strip,
                            const std::function<BOOL(const CQelPAppointment&, int, CRect&)>& columnOf);
    // The geometry pass with the all-day rows given and extraHeaderRows rows
    // of the row height added below the day captions.
    void AdjustDayLayout(const CRect& rectClient, int allDayRows, int extraHeaderRows);
    // The most all-day and multi-day appointments on one day (at least one)
    // among the query's appointments queryFrom to queryTo - 1 and the dragged
    // copies dragFrom to dragTo - 1 (a list may be NULL).
    int CountAllDayRows(const CQelPAppointmentArray* pQuery, INT_PTR queryFrom, INT_PTR queryTo,
                        const CQelPAppointmentArray* pDraged, INT_PTR dragFrom, INT_PTR dragTo) const;
    // Places timed appointments on a date in a column (moved up by the
    // scrolled rows), side by side where they overlap.
    void PlaceTimedInColumn(const std::vector<CQelPAppointment*>& timed, const COleDateTime& date, const CRect& col);
    // Whether an appointment lies in the all-day area: all-day or over a day long.
    static BOOL IsAllDayClass(const CQelPAppointment& app);
    // Draws the hour labels, their lines and the minute ticks of the time bar,
    // the first hour's box starting at y.
    void DrawHourLabels(CDC* pDC, const CRect& rect, int y, int top0, HFONT hLarge);
    // One caption of a day in a format with a line break.
    void DrawSplitCaption(CDC* pDC, const CRect& rect, const CString& text, BOOL bIsToday, BOOL bFirstOfMonth,
                          BOOL bSelected);
    // What of the place under a drag changed.
    struct DragPlaceChange {
        BOOL date = FALSE;
        BOOL area = FALSE;
        BOOL resource = FALSE;
    };
    // Stores the date, area and resource under the point where they
    // changed; TRUE when any did.
    BOOL StoreDragPlace(const CPoint& point, DragPlaceChange& change);
    // The drag-over change flag for what changed (QelPlannerDragChanged*).
    BOOL DragChangeOf(const DragPlaceChange& change, int oldArea, DROPEFFECT effect, DROPEFFECT lastEffect) const;
    // The key handling of the four arrows after the focus moved.
    BOOL FinishArrowKey(UINT nChar, const COleDateTime& anchor, const COleDateTime& focus);
    // The minutes of an H.MM hour value (9.30: 30).
    static int MinutesOfHourValue(double value);
    // Adds the up and down icons asked for by nType: at the day's edges with
    // QelPlannerDrawIconsInEveryDay, else once each in the time bar column at
    // the tops given. Answers whether they go at the day's edges.
    BOOL PlaceUpDownIcons(BYTE nType, const CRect& rectDay, int upTop, int downTop, CArray<CRect, CRect>& ups,
                          CArray<CRect, CRect>& downs);
    // The first working row of a day: the later of the first view hour and
    // the first working hour, its minutes rounded down to a row.
    COleDateTime GetFirstWorkingRow(const COleDateTime& day) const;

    CRect m_rectTimeBar;                     // the hour labels' column, the whole client height
    int m_nHeaderHeight;                     // the day captions
    int m_nAllDayHeight;                     // the all-day area below them
    CArray<CRect, CRect> m_AllDayUpRects;    // up icons of the all-day area
    CArray<CRect, CRect> m_AllDayDownRects;  // down icons of the all-day area
    COleDateTime m_dtTimeLine;               // the moment the current-time mark shows
    BOOL m_bTimeLineTimer;                   // the current-time timer runs
    CArray<BOOL, BOOL> m_DayFullySelected;   // one flag per shown day
};
