// The base of the planner's views (day, work week, week, month,
// multi-resource). A view is not a window: the planner control owns it,
// attaches it while it is the current view, and the view works in the
// control's client coordinates. The base keeps the shown range and the
// selection, the day rectangles, the up and down icon rectangles, the fonts,
// the two scroll ranges, the dragged copies shown while a drag passes, the
// state of a move or resize with the mouse and the in-place edit timer. It
// lays the view out in one pass that calls the views' steps in a fixed order
// (CQelPPlannerViewLayout.cpp), hit-tests and handles the mouse
// (CQelPPlannerViewInput.cpp) and draws one piece of an appointment
// (CQelPPlannerViewPaint.cpp); the views give the geometry, the drawing of
// their grid and the keyboard.
//
// Locale queries read the planner's locale (QelPlannerLocale.h); texts are
// read into buffers of 10 characters.
#pragma once
#include <afxdisp.h>
#include <afxole.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPAppointmentBaseStorage.h"
#include "CQelPAppointmentPropertyList.h"

class CQelPAppointment;
class CQelPAppointmentDrawStruct;
class CQelPAppointmentStorage;
class CQelPPlannerManagerCtrl;
struct QelPlannerTimeCellInfo;

// The hit codes every view shares.
enum QelPlannerHit {
    QelPlannerHitNone = 0,
    QelPlannerHitTimeBar = 1,
    QelPlannerHitWeekBar = 2,
    QelPlannerHitHeader = 3,
    QelPlannerHitAllDay = 4,
    QelPlannerHitResourceCaption = 5,
    QelPlannerHitClient = 6,
    QelPlannerHitDayCaption = 7,
    QelPlannerHitWeekCaption = 8,
    QelPlannerHitUpIcon = 9,
    QelPlannerHitDownIcon = 10,
    QelPlannerHitAppointment = 11,  // appointment codes: 10 + the appointment's own hit
    QelPlannerHitAppointmentMove = 12,
    QelPlannerHitAppointmentTop = 13,
    QelPlannerHitAppointmentBottom = 14,
    QelPlannerHitAppointmentLeft = 15,
    QelPlannerHitAppointmentRight = 16,
};

// The timer that starts in-place editing after a click on a selected appointment.
const UINT_PTR QelPlannerEditTimerID = 2005;

// Draw flags the view base reads (the control owns them).
const DWORD QelPlannerDrawGradient = 0x1;              // gradient appointment fill
const DWORD QelPlannerDrawRounded = 0x2;               // rounded appointment pieces
const DWORD QelPlannerDrawFrameAll = 0x4;              // frame unselected appointments too
const DWORD QelPlannerDrawLongTimesAsText = 0x8;       // long appointments keep text times
const DWORD QelPlannerDrawStripFrameColors = 0x10;     // strip style: strip in the frame colours
const DWORD QelPlannerDrawNoStripStyle = 0x20;         // turns the strip style off
const DWORD QelPlannerDrawNoImages = 0x40;             // no appointment images
const DWORD QelPlannerDrawNoRecurrenceImage = 0x80;    // no recurrence image
const DWORD QelPlannerDrawBoldCaptions = 0x400;        // one of the bits that allow bold fonts
const DWORD QelPlannerDrawTallCaptions = 0x800;        // captions measured at 10/6 of the text
const DWORD QelPlannerDrawNoUpDownIcons = 0x1000;      // no up and down icons
const DWORD QelPlannerDrawNoShadow = 0x8000;           // no appointment shadow
const DWORD QelPlannerDrawClippedFrame = 0x10000;      // with 0x4: the frame in the shaped style
const DWORD QelPlannerDrawLongStrip = 0x40000;         // strip style: long appointments get a strip
const DWORD QelPlannerDrawStripStyle = 0x80000;        // strip style (unless 0x20)
const DWORD QelPlannerDrawBigRows = 0x200000;          // rows and captions at 5/4
const DWORD QelPlannerDrawUpperCaseDates = 0x400000;   // upper-cased dates
const DWORD QelPlannerDrawTwoLineCaptions = 0x800000;  // day views: captions of two lines
const DWORD QelPlannerDrawBoldFirstDays = 0x100000;    // bold captions of today and of the 1st of a month
const DWORD QelPlannerDrawBoldFontMask = 0x3100400;    // any of these allows bold fonts

// Bits of the time-parts mask: which times appointments show.
const DWORD QelPlannerTimesShort = 1;         // short appointments show times
const DWORD QelPlannerTimesLong = 2;          // long appointments show times
const DWORD QelPlannerTimesHideMidnight = 4;  // long appointments hide a 00:00:00 time

// Values of the drag-over change flag (IsDragChanged): the dragged copies
// were rebuilt; and, besides, the all-day area is concerned, whose rows the
// layout counts.
const BOOL QelPlannerDragChanged = 1;
const BOOL QelPlannerDragChangedAllDay = 2;

// Bits of DrawAppointments' answer.
const int QelPlannerHiddenAbove = 1;
const int QelPlannerHiddenBelow = 2;

class CQelPPlannerView : public CObject {
    DECLARE_DYNAMIC(CQelPPlannerView)
    // The control's date navigation sets the shown range and the date of the
    // current view directly where the view keeps them.
    friend class CQelPPlannerManagerCtrl;

public:
    CQelPPlannerView();
    ~CQelPPlannerView() override;

    // ---- virtual operations, in slot order ------------------------------------
    virtual UINT GetCurrentResourceID() const { return 0; }
    virtual BOOL SetCurrentResourceID(UINT id, BOOL bRedraw = TRUE, BOOL bNotify = FALSE);
    virtual int UpdateResources() { return 0; }
    // The first shown date for a date.
    virtual COleDateTime CalculateDateStart(const COleDateTime& date) const = 0;
    virtual BOOL IsDateInSelection(const COleDateTime& date) const;
    // Clamps both ends into the shown range and keeps them.
    virtual void SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw = TRUE);
    // The day under the point (right and bottom edges included), 0 when none.
    virtual COleDateTime GetDateFromPoint(const CPoint& point) const;
    virtual int GetWeekFromPoint(const CPoint& point) const;
    virtual UINT GetResourceFromPoint(const CPoint& point) const;
    virtual CQelPAppointment* GetAppointmentFromPoint(const CPoint& point) const;
    // The rectangle of a shown day; empty outside the range or while the day
    // rectangles and the shown days differ in number.
    virtual CRect GetDayRect(const COleDateTime& date) const;
    virtual void SetDate(const COleDateTime& date);
    virtual void SetDateInterval(const COleDateTime& date1, const COleDateTime& date2);
    virtual void SetCompressWeekend(BOOL bCompress);
    virtual BOOL IsCompressWeekend() const { return FALSE; }
    virtual void SetDrawTimeFinish(BOOL bDraw);
    virtual BOOL IsDrawTimeFinish() const { return FALSE; }
    virtual void SetDrawTimeAsIcons(BOOL bDraw);
    virtual BOOL IsDrawTimeAsIcons() const { return FALSE; }
    virtual BOOL IsDrawDuration() const { return FALSE; }
    virtual void SetWeekCaptionType(int nType);
    virtual int GetWeekCaptionType() const { return 0; }
    virtual void QueryAppointments();
    virtual int OnGetTimeCellInfo(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                                  QelPlannerTimeCellInfo* pInfo);
    // Candidate day caption formats, widest first.
    virtual void GetCaptionFormatStrings(CStringArray& formats) = 0;
    // The layout pass: geometry, scroll bars, day rectangles, caption format,
    // appointments and selection (nothing while the view is not attached).
    virtual void AdjustLayout(BOOL bRedraw = TRUE);
    // The view's geometry inside the client rectangle; answers what the
    // view's geometry gives (the month view its header height, other views 0).
    virtual int AdjustLayout(CDC* pDC, const CRect& rectClient) = 0;
    // Fills the day rectangles (one per shown day); answers what the view's
    // cells give (the week view the first day of the week it used, 1 Monday
    // .. 6 Saturday; other views 0).
    virtual int AdjustRects() = 0;
    // Places the appointments.
    virtual void AdjustAppointments() = 0;
    // Picks the first caption format whose texts fit every day.
    virtual void AdjustCaptionFormat(CDC* pDC);
    virtual void AdjustScrollSizes();
    virtual int HitTest(const CPoint& point) const;
    virtual int HitTestArea(const CPoint& point) const;
    virtual int HitTestAppointment(const CPoint& point) const;
    virtual DROPEFFECT GetDropEffect(DWORD dwKeyState, const CPoint& point) const;
    virtual DROPEFFECT GetDropEffect(DWORD dwKeyState) const;
    virtual void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible);
    virtual void ClearVisibleUpDownIcons();
    virtual void CheckVisibleUpDownIcons(BOOL bFullVisible);
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) = 0;
    virtual void OnDrawClient(CDC* pDC, const CRect& rect) = 0;
    // Draws the appointments of a date (of all, for the empty date); answers
    // QelPlannerHiddenAbove and QelPlannerHiddenBelow for the ones not shown.
    virtual int DrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date);
    virtual void DrawUpDownIcons(CDC* pDC);
    virtual int DrawHeader(CDC* pDC, const CRect& rect, int dxColumn);
    virtual void DrawCaption(CDC* pDC, const CRect& rect, const CString& strText, COLORREF clrText, int nAlign,
                             BOOL bHighlight);
    virtual void DrawCaption(CDC* pDC, const CRect& rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                             BOOL bHighlight);
    // Draws one piece of an appointment.
    virtual void DrawAppointment(CDC* pDC, CQelPAppointment* pApp, CQelPAppointmentDrawStruct* pDS);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    virtual BOOL OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual BOOL OnLButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnRButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual BOOL OnTimer(UINT_PTR nIDEvent);
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual CRect GetRect() const { return m_rectApps; }
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // Takes the handle as the regular font (the view deletes it unless a later
    // call hands it back) and answers the previous one.
    virtual HFONT SetFont(HFONT hFont);
    virtual void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView);
    virtual void OnDeactivate(CQelPPlannerView* pNewView);
    virtual BOOL CanStartDragDrop() const;
    virtual BOOL CanCaptureAppointment(int nHit) const;
    virtual COleDateTimeSpan GetMinimumSpan() const { return COleDateTimeSpan(1, 0, 0, 0); }
    virtual BOOL StartCapture();
    virtual void StopCapture();
    virtual void RestoreCapture();
    virtual BOOL IsCaptureMatched() const;
    virtual BOOL EditAppointment(CQelPAppointment* pApp);
    virtual void StopEditAppointment();
    virtual COLORREF GetHourLineColor(BOOL bWorking, BOOL bHour);
    virtual void DrawAppointmentBackground(CDC* pDC, const CRect& rect, BOOL bFlag);
    virtual COLORREF DrawCaptionBackground(CDC* pDC, const CRect& rect, BOOL bIsToday, BOOL bIsSelected,
                                           BOOL bNoLine = FALSE);
    // Places the up and down markers of a day (none here); answers whether
    // they sit at the day's own edges (the day views, draw flag 0x2000).
    virtual BOOL AddUpDownRect(BYTE nType, const CRect& rect);
    virtual void AddToolTips() {}
    virtual CString GetToolTipText(const CPoint& point) const;
    virtual BOOL ScrollToAppointment(CQelPAppointment* pApp, BOOL bPartialOK = TRUE);
    virtual BOOL CanScrollHeader() const { return FALSE; }
    virtual void OnGetWeekNumberText(const COleDateTime& start, const COleDateTime& end, CString& strText);
    virtual CString GetAccName() const { return CString(); }
    virtual CString GetAccValue() const;
    virtual CString GetAccDescription() const { return CString(); }

    // ---- what the control keeps, read through the view ---------------------------
    CQelPPlannerManagerCtrl* GetPlanner() const { return m_pPlanner; }
    BOOL IsActive() const { return m_bActive; }
    BOOL IsReadOnly() const;
    BOOL IsDragDrop() const;
    DROPEFFECT GetDragDropEffect() const;
    BOOL IsCaptured() const;
    // The planner's draw flags (none without a control).
    DWORD GetDrawFlags() const;
    CQelPAppointmentArray* GetQueryAppointments() const;
    CList<CQelPAppointment*, CQelPAppointment*>* GetSelectedAppointments() const;
    void ClearAppointmentSelection(BOOL bRedraw = TRUE);
    void SelectAppointment(CQelPAppointment* pApp, BOOL bSelect, BOOL bRedraw = TRUE);
    void ScreenToClient(LPPOINT lpPoint) const;
    // Flags the control's tooltips for a rebuild, and rebuilds them when flagged.
    void SetUpdateToolTips() { m_bUpdateToolTipInfo = TRUE; }
    void UpdateToolTips();
    // A tooltip tool over the rectangle, in the planner control's tooltips.
    void AddToolTip(const CRect& rect);
    // Deletes the drag storage and forgets the dragged copies (a drag left or ended).
    void ClearDragAppointments();

    // ---- dates, selection and layout state ---------------------------------------
    const COleDateTime& GetDate() const { return m_Date; }
    const COleDateTime& GetDateStart() const { return m_DateStart; }
    const COleDateTime& GetDateEnd() const { return m_DateEnd; }
    const COleDateTime& GetSelectionStart() const { return m_Selection[0]; }
    const COleDateTime& GetSelectionEnd() const { return m_Selection[1]; }
    int GetViewDuration() const;
    const CArray<CRect, CRect>& GetViewRects() const { return m_ViewRects; }
    const CArray<CRect, CRect>& GetUpRects() const { return m_UpRects; }
    const CArray<CRect, CRect>& GetDownRects() const { return m_DownRects; }
    const CString& GetCaptionFormat() const { return m_strCaptionFormat; }
    const CQelPAppointmentArray& GetDragedAppointments() const { return m_DragedApps; }
    BOOL IsDragChanged() const { return m_bDragChanged; }
    CQelPAppointment* GetCapturedAppointment() const { return m_pCapturedApp; }
    int GetScrollOffset() const { return m_nScrollOffset; }
    int GetScrollTotal() const { return m_nScrollTotal; }
    BOOL IsEditTimerRunning() const { return m_nEditTimerID != 0; }
    DWORD GetTimeParts() const { return m_dwTimeParts; }
    void SetTimeParts(DWORD dwParts) { m_dwTimeParts = dwParts; }

    // Text row height, 5/4 of it with QelPlannerDrawBigRows.
    int GetRowHeight() const;
    CSize GetClockIconSize() const;
    void DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) const;

    // ---- fonts -------------------------------------------------------------------
    // Bold only when asked and the draw flags allow it; a font the view lacks
    // comes from the display record.
    HFONT GetFont(BOOL bBold = FALSE, BOOL bBig = FALSE) const;
    HFONT GetFontVert() const;
    HFONT SelectFont(CDC* pDC, BOOL bBold = FALSE, BOOL bBig = FALSE) const;

    // ---- edit timer ----------------------------------------------------------------
    void StartEditTimer();
    void KillEditTimer();

    // Formats the date with a GetDateFormatW picture (buffer of 260
    // characters), upper-cased when the draw flags ask for capitals.
    void FormatDate(const COleDateTime& date, CString& text, LPCTSTR format) const;

    // Minutes per row of a time-scale code (1 to 10; any other: 60).
    static int GetTimeDeltaInMinutes(int scale);
    // Whole days from start to end, plus one.
    static int GetViewDuration(const COleDateTime& start, const COleDateTime& end);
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

protected:
    // Whether the dragged copies take part in visibility and drawing: not
    // while this control drags its own appointments out without the copy
    // effect and the mouse is still where the drag began.
    BOOL IsDragedIncluded() const;
    // Whether a selected appointment of the query array stands aside for its
    // dragged copy (a move that has left its place).
    BOOL IsReplacedByDragedCopy(const CQelPAppointment* pApp) const;
    // Drag-over: the dragged copies read from the data object, shifted and
    // shown; the effect answered.
    DROPEFFECT LoadDragedAppointments(COleDataObject* pDataObject, DWORD dwKeyState, DROPEFFECT effect);
    // Empties the drag storage (making it on first use) and the dragged copies.
    void EmptyDragAppointments();
    // The scrolling of the views whose scroll position counts the weeks
    // moved (week and month): the range, the date and the selection move by
    // a week a step; a step past either end of the counter starts it again
    // from its middle, so that scrolling never sticks. FALSE when nothing
    // moved (codes above SB_BOTTOM included).
    BOOL ScrollByWeeks(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Gives such a view its counter (the page and the maximum, the position
    // in the middle) unless it has it, then shows the ranges.
    void AdjustWeekCounter(int page, int total);
    // The keys of the views that select whole days. In the week view a key
    // while an appointment is held with the mouse (moved or resized) only
    // cancels the hold; in the month view a key while an appointment is
    // edited in place only cancels the edit. Each answers TRUE when it
    // cancelled, and the key then counts as handled.
    BOOL CancelCaptureByKey();
    BOOL CancelEditByKey();
    // Page keys (a page of weeks, the selection shrunk to the date), Home
    // and End (the ends of the week that starts on weekStart); FALSE for
    // other keys.
    BOOL HandleWholeDayPageKey(UINT nChar, const COleDateTime& weekStart, BOOL bShift);
    // An arrow key's new selection end: the range scrolls a week when it
    // leaves it; Shift extends the selection unless it scrolled.
    void MoveWholeDaySelection(const COleDateTime& target, BOOL bShift);
    // Redraws the control's window (RDW_INVALIDATE | RDW_UPDATENOW) when it has one.
    void RedrawPlanner() const;
    // Deletes the four derived fonts.
    void DeleteDerivedFonts();
    // Fills every day rectangle with the look's cell background.
    void FillDayCells(CDC* pDC);
    // Sets a drawing option of a view and lays the view out again when it changed.
    void SetLayoutOption(BOOL& option, BOOL value);

    CRect m_rectApps;                              // where the view draws its days or time grid
    int m_nRowHeight;                              // text row height, set by the layout pass
    int m_nHeaderScrollOffset;                     // all-day area scroll: position,
    int m_nHeaderScrollTotal;                      //   maximum
    int m_nHeaderScrollPage;                       //   and page
    int m_nScrollOffset;                           // main scroll: position,
    int m_nScrollTotal;                            //   maximum
    int m_nScrollPage;                             //   and page
    COleDateTime m_Date;                           // the view's date
    COleDateTime m_DateStart;                      // first shown date
    COleDateTime m_DateEnd;                        // last shown date
    COleDateTime m_Selection[2];                   // selection ends, in either order
    CArray<CRect, CRect> m_ViewRects;              // one rectangle per shown day, in date order
    CArray<CRect, CRect> m_UpRects;                // where up icons are drawn
    CArray<CRect, CRect> m_DownRects;              // where down icons are drawn
    COleDateTime m_dtCaptureStart;                 // date under the mouse when a capture started
    COleDateTime m_dtCaptureCurrent;               // date under the mouse now
    BOOL m_bDragChanged;                           // the drag-over rebuilt the dragged copies (QelPlannerDragChanged*)
    CQelPPlannerManagerCtrl* m_pPlanner;           // the owning control while active
    CString m_strCaptionFormat;                    // GetDateFormatW picture of the day captions
    CFont m_Font;                                  // regular font (owned, handed over by SetFont)
    CFont m_FontBold;                              // derived: weight 700
    CFont m_FontVert;                              // derived: text turned 90 degrees
    CFont m_FontBig;                               // derived: height 5/4
    CFont m_FontBigBold;                           // derived: height 5/4, weight 700
    BOOL m_bActive;                                // attached to a control
    CQelPAppointmentStorage* m_pDragAppointments;  // storage of the dragged copies, owned
    CQelPAppointmentArray m_DragedApps;            // the dragged copies inside the shown range
    UINT_PTR m_nEditTimerID;                       // SetTimer's id, 0 when not running
    HCURSOR m_hHarrowCursor;                       // left and right edges
    HCURSOR m_hVarrowCursor;                       // top and bottom edges
    CQelPAppointment* m_pCapturedApp;              // being moved or resized
    int m_nCapturedHit;                            // hit at the start of the capture (13 to 16)
    COleDateTime m_dtCapturedStart;                // the captured appointment's start before the change
    BOOL m_bCapturedChanged;                       // the captured appointment's interval changed
    CQelPAppointmentPropertyList m_CapturedProperties;  // start (0) and finish (1) before the change
    int m_nCaptureAreaStart;                            // area code at the start of the capture
    int m_nCaptureArea;                                 // area code now
    UINT m_nCaptureResourceStart;                       // resource at the start of the capture
    UINT m_nCaptureResource;                            // resource now
    BOOL m_bUpdateToolTipInfo;                          // the control's tooltips need a rebuild
    DWORD m_dwTimeParts;                                // QelPlannerTimes* bits
};

// What the control's time-cell hook may set for one time cell.
struct QelPlannerTimeCellInfo {
    QelPlannerTimeCellInfo();

    CQelPPlannerView* pView;  // the asking view
    COLORREF clrWorking;      // working-cell fill, QelPlannerNoColor: the look's
    COLORREF clrNonWorking;   // non-working-cell fill, QelPlannerNoColor: the look's
    CRect rectMargins;        // text margins left, top, right, bottom
    CString strText;          // text of the cell
    COLORREF clrText;         // its colour, QelPlannerNoColor: the look's
};
