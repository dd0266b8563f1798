// CQelPDateTimeCtrl: the library's date and time editor, an owner-drawn
// button that shows one value as a row of parts (check box, day, month and
// year in the locale's order, hour, minute, second, AM/PM) with the locale's
// separators, edits the selected part by digits, letters, Up/Down, Home/End,
// the wheel and a spin button, and drops down a month calendar to pick a day.
// Every accepted change goes to the parent as WM_COMMAND (id, code 0).
//
// Locale values (order, separators, clock, AM/PM) come through
// QelCalendarLocaleValue. The grid's in-place item, the only user, belongs to
// the grid subsystem.
#pragma once

#include <afxdisp.h>
#include <afxwin.h>

#include "CQelPSpinButtonCtrl.h"

class CQelPCalendar;

class CQelPDateTimeCtrl : public CButton {
    DECLARE_DYNAMIC(CQelPDateTimeCtrl)

public:
    // Part types.
    enum { PartCheck = 1, PartDay, PartMonth, PartYear, PartHour, PartMinute, PartAmPm, PartSecond };
    // Bits of SetState.
    enum {
        StateSpin = 0x1,
        StateDate = 0x2,
        StateTime = 0x4,
        StateCheck = 0x8,
        StateDropDown = 0x10,
        State24Hour = 0x20,
        StateTicked = 0x40,
        StateLocaleClock = 0x80,
        StateSeconds = 0x100
    };
    enum { SpinId = 1, MaxParts = 8, TwoDigitYearLimit = 2090 };

    CQelPDateTimeCtrl();
    virtual ~CQelPDateTimeCtrl();

    void SetState(DWORD dwBits, DWORD dwMask);
    void SetDate(DATE date);
    COleDateTime GetDate() const;
    void SetAutoSize(BOOL bAutoSize);
    // The month part's display (set before the window is made): 0 the short
    // name, 1 the full name, 2 the number.
    void SetMonthFormat(int nFormat) { m_nMonthFormat = nFormat; }
    int GetMonthFormat() const { return m_nMonthFormat; }
    void SetTextColor(COLORREF clr, BOOL bRedraw = TRUE);
    void SetBackgroundColor(COLORREF clr, BOOL bRedraw = TRUE);
    void ResetLayout();
    BOOL IsInRange(const COleDateTime& date) const;
    CString PartText(const COleDateTime& date, int nIndex) const;
    CString SeparatorAfter(int nIndex) const;

    virtual CString GetText();
    virtual void OnDropButtonReleased();
    virtual void ToggleCalendar();
    virtual void OnDateChanged();
    void OnCalendarDateChosen(const COleDateTime& date);

    // Editing (keys, wheel and spin all end here).
    void TypeDigit(int nDigit);
    void TypeMonthLetter(UINT nChar);
    void TypeAmPm(UINT nChar);
    void Step(int nDelta);
    void JumpToEnd(BOOL bEnd);
    void MoveSelection(int nDelta);
    void ToggleCheck();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();

    int m_nMonthFormat;  // 0 "%b", 1 "%B", 2 "%m"
    int m_nYearLimit;    // latest year a two-digit entry gives
    BOOL m_bShowCheck, m_bShowDropDown, m_bShowDate, m_bShowTime, m_bShowSpin;
    BOOL m_bAutoSize;
    BOOL m_bVisualManagerStyle;
    HFONT m_hFont;  // NULL: DEFAULT_GUI_FONT
    CRect m_rectCheck, m_rectDropButton, m_rectText;
    COleDateTime m_Date;
    COleDateTime m_MinDate, m_MaxDate;
    int m_nSelectedType, m_nSelectedIndex;  // type 0: no part selected
    BOOL m_bHasCheck;
    BOOL m_bTicked;
    int m_arPartTypes[MaxParts];
    CRect m_arPartRects[MaxParts];
    int m_nParts;
    BOOL m_b24Hour, m_bLocaleClock, m_bShowSeconds;
    BOOL m_bFocused;
    CString m_strDateSeparator, m_strTimeSeparator;
    int m_nPendingDigit;  // -1: the next digit starts an entry
    int m_nYearDigits;    // digits typed into the year since the entry started
    CQelPSpinButtonCtrl m_wndSpin;
    CQelPCalendar* m_pPopupCalendar;
    BOOL m_bDropButtonPressed, m_bDropButtonHot, m_bCheckHot, m_bTracking;
    int m_nContentWidth, m_nRowHeight;
    CString m_strAM, m_strPM;
    COleDateTime m_WidthSample;  // empty: measured at the next layout
    COLORREF m_clrText, m_clrBackground;
    BOOL m_bCreated;

protected:
    void PartsFromLocale();
    void Layout(int l, int t, int r, int b);
    void Store(const COleDateTime& date);
    BOOL StoreIfChanged(const COleDateTime& date);
    void RedrawPart(int nIndex);
    // Ticked, or without a check box: the value shows in full colour, the
    // spin button, the drop-down and part selection work. An unticked
    // control still edits the value of the selected part.
    BOOL IsTicked() const { return m_bTicked || !m_bHasCheck; }
    void CreateSpin();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
