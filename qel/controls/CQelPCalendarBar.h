// CQelPCalendarBar: one CQelPCalendar in a popup menu bar, so that a calendar
// can drop down from a menu or toolbar button, float, or sit in a dialog as a
// bordered control. A day chosen in the popup of a calendar menu button goes
// to that button, which runs its command; elsewhere the calendar menu buttons
// of the bar's command show it, it is stored under the command id in
// QelCalendarDatesByCommand and reported as WM_COMMAND (command id, 0).
//
// Carried here: creation (as a bar, or as a bordered control whose commands
// go straight to its owner window), the style bits, notifications, the date
// choice, the size of the calendar, status prompts and the bar's own archive
// fields, stored after the toolbar's archive part.
#pragma once

#include <afxdisp.h>
#include <afxtempl.h>

#include "CQelPCalendar.h"
#include "CQelPPopupMenuBar.h"

// The last date chosen for each command id, for the calendar menu buttons.
extern CMap<UINT, UINT, COleDateTime, COleDateTime&> QelCalendarDatesByCommand;

class CQelPCalendarBar : public CQelPPopupMenuBar {
    DECLARE_SERIAL(CQelPCalendarBar)

public:
    // Style bits; the other bits of the default (1, 8, 16) are kept as set.
    enum { StyleWeekNumbers = 0x2, StyleMultipleSelection = 0x4, DefaultStyle = 27, CalendarId = 1 };

    CQelPCalendarBar();
    CQelPCalendarBar(const COleDateTime& date, UINT nCommandID);
    CQelPCalendarBar(const CQelPCalendarBar& src, UINT nCommandID, BOOL bMultipleSelection);
    virtual ~CQelPCalendarBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL bMultipleSelection = FALSE);
    virtual BOOL CreateControl(CWnd* pParentWnd, const RECT& rect, UINT nID, BOOL bMultipleSelection = FALSE,
                               DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    void SetStyle(DWORD dwBits, DWORD dwMask);
    DWORD GetStyle() const { return m_dwCalendarStyle; }
    virtual void OnSelectionChanged();
    virtual BOOL OnDateChosen(const COleDateTime& date);
    virtual void Serialize(CArchive& ar);
    // The calendar's size: one month, its margins and the Today button.
    virtual CSize CalcCurrentSize();
    // The bar's size is the calendar's in either orientation.
    CSize CalcSize(int nLength, DWORD dwMode) override;
    // The status prompt of a command (-1: the idle text) goes to the owner
    // window, else the parent.
    void ShowCommandPrompt(UINT uiCmd) override;

    CQelPCalendar m_wndCalendar;
    UINT m_nCommandID;
    BOOL m_bNotify;           // selection changes go to the owner
    DWORD m_dwCalendarStyle;  // StyleWeekNumbers, StyleMultipleSelection, ...
    BOOL m_bIsCtrl;           // created as a bordered control

protected:
    void CommonInit();
    CWnd* NotifyTarget() const;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // A click may activate the window that holds the bar.
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()
};
