// CQelPMonthPickerWnd: the popup list of seven months that a press on a month
// title of a CQelPCalendar opens. The pressed month sits in the middle row;
// the user drags to a month (the list scrolls, faster the further the mouse is
// above or below it) and releases: the calendar then shows that month at the
// pressed title's position. The picker captures the mouse for its whole life
// and deletes itself with its window.
#pragma once

#include <afxframe.h>
#include <afxwin.h>

class CQelPCalendar;

class CQelPMonthPickerWnd : public CMiniFrameWnd {
public:
    enum { ScrollTimerId = 1, Rows = 7, MiddleRow = 3 };

    CQelPMonthPickerWnd(CQelPCalendar* pCalendar, int nClickedIndex);
    virtual ~CQelPMonthPickerWnd();

    virtual BOOL Create(int x, int y);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Steps the top row one month; with limits the list stays inside the
    // calendar's range (the top row at most six months before the maximum).
    void StepForward(BOOL bLimits);
    void StepBack(BOOL bLimits);

    CQelPCalendar* m_pCalendar;
    int m_nTopMonth, m_nTopYear;
    int m_nRowHeight;
    int m_nHovered;  // 0-6, -1 with the mouse outside
    int m_nClickedIndex;
    CString m_arMonthNames[12];
    UINT m_nInterval;  // ms
    UINT m_nTimerId;

protected:
    void ChooseAndClose();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    virtual void PostNcDestroy();

    DECLARE_MESSAGE_MAP()
};
