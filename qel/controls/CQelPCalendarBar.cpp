// The calendar bar (see the header).
#include "CQelPCalendarBar.h"
#include "CQelPCalendarMenuButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "QelRegisteredMessages.h"

CMap<UINT, UINT, COleDateTime, COleDateTime&> QelCalendarDatesByCommand;

IMPLEMENT_SERIAL(CQelPCalendarBar, CQelPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CQelPCalendarBar, CQelPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CQelPCalendarBar::CQelPCalendarBar() : m_nCommandID(0), m_bNotify(TRUE) { CommonInit(); }

CQelPCalendarBar::CQelPCalendarBar(const COleDateTime& date, UINT nCommandID)
    : m_nCommandID(nCommandID), m_bNotify(FALSE) {
    CommonInit();
    m_wndCalendar.SetDate(date);
}

CQelPCalendarBar::CQelPCalendarBar(const CQelPCalendarBar& src, UINT nCommandID, BOOL bMultipleSelection)
    : m_nCommandID(nCommandID), m_bNotify(TRUE) {
    CommonInit();
    m_wndCalendar.SetDate(src.m_wndCalendar.GetDate());
    if (bMultipleSelection)
        m_dwCalendarStyle |= StyleMultipleSelection;
    else
        m_dwCalendarStyle &= ~(DWORD)StyleMultipleSelection;
}

CQelPCalendarBar::~CQelPCalendarBar() {}

void CQelPCalendarBar::CommonInit() {
    m_bLocked = TRUE;
    m_uiDefaultItem = (UINT)-1;
    m_dwCalendarStyle = DefaultStyle;
    m_bIsCtrl = FALSE;
    CQelPToolBar::ShowTooltips = TRUE;
}

BOOL CQelPCalendarBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL bMultipleSelection) {
    if (bMultipleSelection)
        m_dwCalendarStyle |= StyleMultipleSelection;
    else
        m_dwCalendarStyle &= ~(DWORD)StyleMultipleSelection;
    return CQelPToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CQelPCalendarBar::CreateControl(CWnd* pParentWnd, const RECT& rect, UINT nID, BOOL bMultipleSelection,
                                     DWORD dwStyle) {
    m_wndCalendar.m_bBarMode = TRUE;
    m_bIsCtrl = TRUE;
    if (!Create(pParentWnd, dwStyle | CBRS_ALIGN_TOP, nID, bMultipleSelection)) return FALSE;
    // A control has no gripper and no bar borders: the calendar draws its own.
    SetBarStyle(GetBarStyle() & ~(DWORD)(CBRS_GRIPPER | CBRS_BORDER_ANY));
    MoveWindow(&rect, TRUE);
    m_pOwnerWnd = pParentWnd;
    m_nCommandID = nID;
    // Its commands go to the window that holds it, never to that window's frame.
    m_bRouteThroughFrame = FALSE;
    // The bar takes the drawing mode of the library dialog, property page or
    // dialog bar that holds it (any other parent leaves it as it is) and
    // hands it to the calendar it shows.
    InheritParentVisualStyle(pParentWnd);
    if (IsVisualManagerStyle()) m_wndCalendar.EnableVisualManagerStyle(TRUE);
    return TRUE;
}

int CQelPCalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
    m_wndCalendar.EnableMultipleSelection((m_dwCalendarStyle & StyleMultipleSelection) != 0, FALSE);
    m_wndCalendar.EnableWeekNumbers((m_dwCalendarStyle & StyleWeekNumbers) != 0);
    // Made empty: the bar's WM_SIZE gives it the bar's size.
    if (!m_wndCalendar.Create(WS_CHILD | WS_VISIBLE | (m_bIsCtrl ? WS_BORDER : 0), CRect(0, 0, 0, 0), this, CalendarId))
        return -1;
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, -1, -1, -1, -1, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return 0;
}

void CQelPCalendarBar::OnSize(UINT nType, int cx, int cy) {
    CQelPPopupMenuBar::OnSize(nType, cx, cy);
    // The calendar takes the bar's size where it stands.
    if (m_wndCalendar.GetSafeHwnd() != NULL)
        m_wndCalendar.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CQelPCalendarBar::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }

void CQelPCalendarBar::SetStyle(DWORD dwBits, DWORD dwMask) {
    m_dwCalendarStyle = (dwBits & dwMask) | (m_dwCalendarStyle & ~dwMask);
    if (!(m_dwCalendarStyle & StyleMultipleSelection)) m_wndCalendar.ClearSelection(TRUE, TRUE);
    m_wndCalendar.EnableMultipleSelection((m_dwCalendarStyle & StyleMultipleSelection) != 0, FALSE);
    m_wndCalendar.EnableWeekNumbers((m_dwCalendarStyle & StyleWeekNumbers) != 0);
    m_wndCalendar.RecalcLayout(TRUE);
}

CWnd* CQelPCalendarBar::NotifyTarget() const {
    if (m_pOwnerWnd != NULL && m_pOwnerWnd->GetSafeHwnd() != NULL) return m_pOwnerWnd;
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner : GetParent();
}

void CQelPCalendarBar::ShowCommandPrompt(UINT uiCmd) {
    CWnd* pTarget = NotifyTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    pTarget->SendMessage(WM_SETMESSAGESTRING, uiCmd == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : uiCmd, 0);
}

void CQelPCalendarBar::OnSelectionChanged() {
    if (!m_bNotify) return;
    CWnd* pTarget = NotifyTarget();
    if (pTarget != NULL) pTarget->SendMessage(QelM_CALENDAR_ON_SELCHANGED, GetDlgCtrlID(), (LPARAM)GetSafeHwnd());
}

BOOL CQelPCalendarBar::OnDateChosen(const COleDateTime& date) {
    // In the popup of a calendar menu button the day is that button's: it
    // takes the day (and hands it to its peers) and runs its command, which
    // closes the menus.
    CQelPPopupMenu* pPopup = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent());
    CQelPCalendarMenuButton* pButton =
        pPopup != NULL ? DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, pPopup->GetParentButton()) : NULL;
    if (pButton != NULL) {
        pButton->SetDate(date, TRUE);
        ExecuteMenuCommand(pButton->m_nID, pButton);
        return TRUE;
    }
    // Elsewhere every calendar menu button of the command shows the day.
    CObList lstButtons;
    CQelPToolBar::FindButtonsByCommand(m_nCommandID, lstButtons);
    for (POSITION pos = lstButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCalendarMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, lstButtons.GetNext(pos));
        if (pOther != NULL) pOther->SetDate(date, FALSE);
    }
    COleDateTime stored = date;
    QelCalendarDatesByCommand.SetAt(m_nCommandID, stored);
    CWnd* pTarget = NotifyTarget();
    if (pTarget != NULL) pTarget->SendMessage(WM_COMMAND, m_nCommandID, 0);
    return TRUE;
}

void CQelPCalendarBar::Serialize(CArchive& ar) {
    CQelPPopupMenuBar::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)m_bNotify;
        ar << (DWORD)m_nCommandID;
    } else {
        DWORD dwNotify = 0, dwCommand = 0;
        ar >> dwNotify;
        ar >> dwCommand;
        m_bNotify = (BOOL)dwNotify;
        m_nCommandID = (UINT)dwCommand;
        m_wndCalendar.RecalcLayout(TRUE);
    }
}

CSize CQelPCalendarBar::CalcSize(int, DWORD) { return CalcCurrentSize(); }

CSize CQelPCalendarBar::CalcCurrentSize() {
    CQelPCalendar& cal = m_wndCalendar;
    if (cal.m_nMonthWidth == 0 && cal.m_nMonthHeight == 0) cal.RecalcLayout(FALSE);
    int height = cal.m_nMonthHeight + 2 * cal.m_nVertMargin;
    if (cal.m_bTodayButton && cal.m_btnToday.GetSafeHwnd() != NULL) {
        CRect rect;
        cal.m_btnToday.GetClientRect(rect);
        height += rect.Height() + 10;
    }
    return CSize(cal.m_nMonthWidth + 2 * cal.m_nHorzMargin, height);
}
