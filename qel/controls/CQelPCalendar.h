// CQelPCalendar: the library's month calendar window.
//
// It shows as many whole months as fit its client area, each with a title, a
// row of day names and six rows of seven day cells, optionally a week-number
// column, two arrow buttons that page the months and a Today button. It keeps
// a set of selected days and a set of marked (bold) days, both keyed by the day
// at midnight, within a minimum and maximum date.
//
// Every locale value the calendar reads (first day of the week, first-week
// rule, the English language and country names for the C runtime locale)
// comes through QelCalendarLocaleValue, which tests can answer in place of
// GetLocaleInfoW.
//
// A planner control may be linked to the calendar (the planner's SetCalendar
// links both ways): the calendar then sends it the keys it has no use for
// while no library popup menu is open, and takes the planner's appointments
// dragged onto one of its days: its drop target (registered while it has a
// window and a linked planner) highlights the day under the mouse and drops
// them there through the planner, keeping their times of day.
#pragma once

#include <afxdisp.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <map>

#include "CQelPButton.h"
#include "CQelPCalendarDropTarget.h"
#include "QelCalendarColors.h"

class CQelPDateTimeCtrl;
class CQelPPlannerManagerCtrl;

typedef QelCalendarColors QelPCalendarColors;

// The source of the locale values the date components read; tests install
// their own answer with QelSetCalendarLocaleSource.
typedef CString (*QelCalendarLocaleSource)(LCTYPE lcType);
// One value of the user locale (LOCALE_USER_DEFAULT) or of the installed source.
CString QelCalendarLocaleValue(LCTYPE lcType);
// Installs a source (NULL: the user locale again); returns the previous one.
QelCalendarLocaleSource QelSetCalendarLocaleSource(QelCalendarLocaleSource source);

// Switches the C runtime locale to the user's English language and country
// names for the life of the scope, so that "%a" and "%B" give the user's
// names; the remembered locale comes back at the end.
class CQelPCalendarLocaleScope {
public:
    CQelPCalendarLocaleScope();
    ~CQelPCalendarLocaleScope();
    CQelPCalendarLocaleScope(const CQelPCalendarLocaleScope&) = delete;
    CQelPCalendarLocaleScope& operator=(const CQelPCalendarLocaleScope&) = delete;

    // The name handed to _wsetlocale and whether it was accepted (tests read them).
    CString m_strLocaleName;
    BOOL m_bAccepted;

private:
    CString m_strSaved;
};

class CQelPCalendar : public CWnd {
    DECLARE_SERIAL(CQelPCalendar)

public:
    enum { TodayButtonId = 101, ArrowTimerId = 1, WeekCursorId = 17066, TodayStringId = 17104 };

    CQelPCalendar();
    virtual ~CQelPCalendar();

    // Date rules.
    static int GetDaysInMonth(int nMonth, int nYear);
    static BOOL IsEmptyDate(const COleDateTime& date);
    static COleDateTime EmptyDate() { return COleDateTime(); }
    // 0 = Sunday .. 6 = Saturday, -1 for a date that cannot be converted.
    static int DayOfWeek(const COleDateTime& date);
    int ColumnOf(int nDayOfWeek) const { return (nDayOfWeek + 1 - m_nFirstDayOfWeek + 6) % 7; }
    COleDateTime StartOfWeek(const COleDateTime& date) const;
    // Number of the week starting on the given day, in the year the first-week
    // rule gives that week to (rule 0: its last day's, 1: its first day's, 2:
    // its fourth day's); week 1 is the first week given to that year.
    int WeekNumberOf(const COleDateTime& weekStart) const;
    // Number shown on row r of shown month i.
    int GetRowWeekNumber(int i, int r) const;

    // Settings.
    void SetFirstDayOfWeek(int n);
    int GetFirstDayOfWeek() const { return m_nFirstDayOfWeek; }
    void SetFirstWeekOfYear(int n);
    int GetFirstWeekOfYear() const { return m_nFirstWeekOfYear; }
    void EnableMultipleSelection(BOOL bMulti = TRUE, BOOL bWeekRule = FALSE);
    void EnableWeekNumbers(BOOL bEnable = TRUE);
    void EnableTodayButton(BOOL bEnable = TRUE);
    void EnableVisualManagerStyle(BOOL bEnable = TRUE);
    void SetMinDate(const COleDateTime& date);
    void SetMaxDate(const COleDateTime& date);
    COleDateTime GetMinDate() const { return m_MinDate; }
    COleDateTime GetMaxDate() const { return m_MaxDate; }

    // Selection.
    void SelectDate(const COleDateTime& date, BOOL bAdd = FALSE, BOOL bNotify = TRUE, BOOL bRedraw = TRUE);
    void SetDate(const COleDateTime& date) { SelectDate(date, FALSE, TRUE, TRUE); }
    COleDateTime GetDate() const;
    void UnselectDate(const COleDateTime& date, BOOL bNotify = TRUE, BOOL bRedraw = TRUE);
    void ClearSelection(BOOL bNotify = TRUE, BOOL bRedraw = TRUE);
    BOOL IsDateSelected(const COleDateTime& date) const;
    void GetSelectedDates(CList<COleDateTime, COleDateTime&>& list) const;
    void SetSelectedDates(const CList<COleDateTime, COleDateTime&>& list, BOOL bNotify = TRUE, BOOL bRedraw = TRUE);
    void ShiftSelection(double dblDays);
    void SetMarkedDates(const CArray<COleDateTime, COleDateTime&>& dates, BOOL bRedraw = TRUE);
    BOOL IsDateMarked(int nYear, int nMonth, int nDay) const;
    void RedrawDay(const COleDateTime& date);
    void NextMonth();
    void PrevMonth();

    // Geometry.
    COleDateTime GetMonthDate(int i) const;
    int GetMonthIndex(int nYear, int nMonth) const;
    BOOL GetMonthRect(int i, LPRECT lpRect) const;
    int GetMonthRect(int nYear, int nMonth, LPRECT lpRect) const;
    void GetDayRects(int i, RECT rects[42], int* pFirstColumn, int* pPrevMonthDays) const;
    BOOL GetDayRect(const COleDateTime& date, LPRECT lpRect) const;
    BOOL GetDayRect(int nYear, int nMonth, int nDay, LPRECT lpRect) const;
    COleDateTime HitTestDay(POINT pt, int* pWhere = NULL, LPRECT lpCell = NULL) const;
    int HitTestMonthTitle(POINT pt, LPRECT lpTitle = NULL) const;
    COleDateTime HitTestWeekRow(POINT pt, BOOL bColumnOnly) const;
    void RecalcLayout(BOOL bRedraw = TRUE);
    CFont* SelectFont(CDC* pDC, BOOL bBold);
    // Glyph variant of the enabled arrows: white on a light caption text
    // colour (all three channels above 192), else black.
    static int ArrowVariantFor(COLORREF clrCaptionText);

    virtual void OnDraw(CDC* pDC);
    virtual void OnDateChosen(const COleDateTime& date);
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void DrawMonth(CDC* pDC, CRect rectMonth, int nIndex);
    virtual void OnSelectionChanged();

    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The linked planner (set by the planner's SetCalendar, which calls this);
    // the drop target is registered while a planner is linked and the
    // window exists.
    void SetPlanner(CQelPPlannerManagerCtrl* pPlanner);
    CQelPPlannerManagerCtrl* GetPlanner() const { return m_pWndPlanner; }

    // The drag events of the drop target (points in client coordinates).
    // A copy or move dropped on a day of a shown month itself goes to the
    // linked planner's drop for that day; FALSE otherwise.
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    // Highlights the day of a shown month under the point and answers a copy
    // (Ctrl held) or a move while a writable planner is linked and the data
    // is the planner's; DROPEFFECT_NONE and no highlight otherwise.
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    CQelPCalendarDropTarget& GetDropTarget() { return m_DropTarget; }

    // State (read by the looks and by tests).
    std::map<double, int> m_SelectedDays;  // day key -> 1
    std::map<double, int> m_MarkedDays;    // day key -> 1
    HFONT m_hFont;                         // font of the last WM_SETFONT, NULL: the library's regular font
    CFont m_fontBold;                      // bold form of m_hFont, made on demand
    int m_nHorzSpacing;                    // day cells are this much wider than two digits
    int m_nVertGap;                        // added to the digit height to give the row height
    BOOL m_bBarMode;                       // one month filling the window (calendar bar)
    BOOL m_bWeekNumbers;
    BOOL m_bVisualManagerStyle;
    int m_nMonthWidth, m_nMonthHeight;  // 0, 0 until the first layout
    int m_nMonths, m_nMonthsPerRow;
    int m_nCellWidth, m_nRowHeight;
    int m_nFirstMonth, m_nFirstYear;  // first shown month (1-12) and its year
    int m_nFirstDayOfWeek;            // 0 = Sunday .. 6 = Saturday
    int m_nFirstWeekOfYear;           // 0, 1 or 2
    CStringArray m_arDayNames;        // 7 names, column order
    int m_nDayNameLength;             // characters kept of each abbreviated name
    CRect m_rectPrev, m_rectNext;     // arrow buttons
    BOOL m_bArrowPressed;             // the repeat still runs at 300 ms
    int m_nRepeatCount;               // ticks counted while at 300 ms
    int m_nArrowDirection;            // 0 back, 1 forward
    CRect m_rectArrowPressed;
    BOOL m_bTodayButton;
    CQelPButton m_btnToday;
    COleDateTime m_FirstVisibleDay;  // day 1 of the first shown month, 00:00:00
    COleDateTime m_LastVisibleDay;   // last day of the last shown month, 23:59:59
    COleDateTime m_MinDate, m_MaxDate;
    BOOL m_bMultipleSelection;
    BOOL m_bWeekRule;  // drags over more than a week widen to whole weeks
    QelPCalendarColors m_Colors;
    COleDateTime m_DragEnd, m_DragOrigin;  // empty while no drag runs
    BOOL m_bWeekColumnDrag;
    BOOL m_bWholeWeeks;
    BOOL m_bSelChanged;
    int m_nVertMargin, m_nHorzMargin;  // space around the month in bar mode
    int m_nLeftIndent, m_nRightIndent;
    CArray<int, int> m_arStartWeekInMonth;  // week number of the first row of every shown month
    CQelPDateTimeCtrl* m_pOwnerDateTime;    // owning date-time control of a popup calendar
    CRect m_rectDays;                       // client area above the Today button
    HWND m_hWndMonthPicker;
    BOOL m_bScrolling;  // NextMonth/PrevMonth is re-laying out the calendar
    BOOL m_bPopup;
    CQelPPlannerManagerCtrl* m_pWndPlanner;  // linked planner, not owned
    CRect m_rectDragHighlight;               // cell of the day under a drag, empty when none

protected:
    static double DayKey(const COleDateTime& date);
    static BOOL SameMoment(const COleDateTime& a, const COleDateTime& b);
    COleDateTime DayAfterColumnStep(const COleDateTime& date, int nDays) const;
    void FollowSelection();
    void ComputeWeekNumbers();
    void LayoutTodayButton(CDC& dc, CRect& rect);
    void BuildDayNames(CDC& dc);
    BOOL IsDragActive() const { return !IsEmptyDate(m_DragOrigin); }
    void OnToday();
    void ResolveColors();
    // Registers the drop target when a planner is linked and the window
    // exists, else revokes it.
    void UpdateDropTarget();
    // Draws the drop highlight's frame moving from the old cell to the new
    // one (either may be empty) on a client DC.
    void DrawDropHighlight(const CRect& rectNew, const CRect& rectOld);

    CQelPCalendarDropTarget m_DropTarget;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnTodayButton();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();

    DECLARE_MESSAGE_MAP()
};
