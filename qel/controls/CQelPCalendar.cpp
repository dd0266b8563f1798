// The library month calendar (see the header): date rules, layout, hit tests,
// selection, paging, mouse input and painting.
#include <windows.h>

#include <algorithm>
#include <locale.h>
#include <math.h>
#include <oleauto.h>

#include "CQelPCalendar.h"
#include "CQelPCalendarBar.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPMonthPickerWnd.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPopupMenu.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// Two moments closer than half a second are the same moment.
const double kHalfSecond = 5.787037037037037e-6;
const int kFirstRepeatMs = 300;
const int kFastRepeatMs = 100;

CString UserLocaleValue(LCTYPE lcType) {
    WCHAR szValue[128] = {0};
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, lcType, szValue, 128) <= 0) return CString();
    return CString(szValue);
}

QelCalendarLocaleSource g_pfnLocaleSource = NULL;

const COleDateTime& Earlier(const COleDateTime& a, const COleDateTime& b) { return b < a ? b : a; }
const COleDateTime& Later(const COleDateTime& a, const COleDateTime& b) { return a < b ? b : a; }

}  // namespace

CString QelCalendarLocaleValue(LCTYPE lcType) {
    return g_pfnLocaleSource != NULL ? g_pfnLocaleSource(lcType) : UserLocaleValue(lcType);
}

QelCalendarLocaleSource QelSetCalendarLocaleSource(QelCalendarLocaleSource source) {
    QelCalendarLocaleSource previous = g_pfnLocaleSource;
    g_pfnLocaleSource = source;
    return previous;
}

CQelPCalendarLocaleScope::CQelPCalendarLocaleScope() : m_bAccepted(FALSE) {
    const wchar_t* pszCurrent = _wsetlocale(LC_ALL, NULL);
    if (pszCurrent != NULL) m_strSaved = pszCurrent;
    m_strLocaleName = QelCalendarLocaleValue(LOCALE_SENGLANGUAGE) + L"_" + QelCalendarLocaleValue(LOCALE_SENGCOUNTRY);
    m_bAccepted = _wsetlocale(LC_ALL, m_strLocaleName) != NULL;
}

CQelPCalendarLocaleScope::~CQelPCalendarLocaleScope() {
    if (!m_strSaved.IsEmpty()) _wsetlocale(LC_ALL, m_strSaved);
}

IMPLEMENT_SERIAL(CQelPCalendar, CWnd, 1)

BEGIN_MESSAGE_MAP(CQelPCalendar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, &CQelPCalendar::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPCalendar::OnGetFont)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPCalendar::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CQelPCalendar::OnPrint)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_BN_CLICKED(CQelPCalendar::TodayButtonId, &CQelPCalendar::OnTodayButton)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPCalendar::OnSetControlVMMode)
END_MESSAGE_MAP()

CQelPCalendar::CQelPCalendar()
    : m_hFont(NULL),
      m_nHorzSpacing(5),
      m_nVertGap(2),
      m_bBarMode(FALSE),
      m_bWeekNumbers(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_nMonthWidth(0),
      m_nMonthHeight(0),
      m_nMonths(1),
      m_nMonthsPerRow(1),
      m_nCellWidth(0),
      m_nRowHeight(0),
      m_nFirstDayOfWeek(0),
      m_nFirstWeekOfYear(0),
      m_nDayNameLength(2),
      m_rectPrev(0, 0, 0, 0),
      m_rectNext(0, 0, 0, 0),
      m_bArrowPressed(FALSE),
      m_nRepeatCount(0),
      m_nArrowDirection(0),
      m_rectArrowPressed(0, 0, 0, 0),
      m_bTodayButton(FALSE),
      m_MinDate(100, 1, 1, 0, 0, 0),
      m_MaxDate(9998, 12, 31, 23, 59, 59),
      m_bMultipleSelection(FALSE),
      m_bWeekRule(FALSE),
      m_bWeekColumnDrag(FALSE),
      m_bWholeWeeks(FALSE),
      m_bSelChanged(FALSE),
      m_nVertMargin(2),
      m_nHorzMargin(2),
      m_nLeftIndent(0),
      m_nRightIndent(0),
      m_pOwnerDateTime(NULL),
      m_rectDays(0, 0, 0, 0),
      m_hWndMonthPicker(NULL),
      m_bScrolling(FALSE),
      m_bPopup(FALSE),
      m_pWndPlanner(NULL),
      m_rectDragHighlight(0, 0, 0, 0) {
    COleDateTime now = COleDateTime::GetCurrentTime();
    m_nFirstMonth = now.GetMonth();
    m_nFirstYear = now.GetYear();
    m_arDayNames.SetSize(7);
    SetFirstDayOfWeek(-1);
    SetFirstWeekOfYear(-1);
    SetDate(now);
}

CQelPCalendar::~CQelPCalendar() {
    // The linked planner must not keep a pointer to a calendar that is gone.
    if (m_pWndPlanner != NULL) m_pWndPlanner->SetCalendar(NULL);
}

// ---------------------------------------------------------------- date rules

int CQelPCalendar::GetDaysInMonth(int nMonth, int nYear) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12) return 0;
    if (nMonth == 2 && (nYear % 4 == 0 && (nYear % 100 != 0 || nYear % 400 == 0))) return 29;
    return kDays[nMonth - 1];
}

BOOL CQelPCalendar::IsEmptyDate(const COleDateTime& date) {
    return date.GetStatus() == COleDateTime::valid && fabs(date.m_dt) < kHalfSecond;
}

BOOL CQelPCalendar::SameMoment(const COleDateTime& a, const COleDateTime& b) {
    return fabs(a.m_dt - b.m_dt) < kHalfSecond;
}

int CQelPCalendar::DayOfWeek(const COleDateTime& date) {
    if (date.GetStatus() != COleDateTime::valid) return -1;
    SYSTEMTIME st;
    if (!::VariantTimeToSystemTime(date.m_dt, &st)) return -1;
    return st.wDayOfWeek;
}

double CQelPCalendar::DayKey(const COleDateTime& date) {
    COleDateTime key(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
    return key.m_dt;
}

COleDateTime CQelPCalendar::StartOfWeek(const COleDateTime& date) const {
    int nDay = DayOfWeek(date);
    return date - COleDateTimeSpan((double)ColumnOf(nDay));
}

int CQelPCalendar::WeekNumberOf(const COleDateTime& weekStart) const {
    // The day of the week whose year owns the week.
    const int nDeciding = m_nFirstWeekOfYear == 1 ? 0 : (m_nFirstWeekOfYear == 2 ? 3 : 6);
    COleDateTime start(weekStart.GetYear(), weekStart.GetMonth(), weekStart.GetDay(), 0, 0, 0);
    int nYear = (start + COleDateTimeSpan((double)nDeciding)).GetYear();
    COleDateTime firstWeek = StartOfWeek(COleDateTime(nYear, 1, 1, 0, 0, 0));
    if ((firstWeek + COleDateTimeSpan((double)nDeciding)).GetYear() < nYear) firstWeek += COleDateTimeSpan(7.0);
    return (int)floor((start.m_dt - firstWeek.m_dt) / 7.0 + 0.5) + 1;
}

int CQelPCalendar::GetRowWeekNumber(int i, int r) const {
    COleDateTime first = GetMonthDate(i);
    return WeekNumberOf(StartOfWeek(first) + COleDateTimeSpan(7.0 * r));
}

// ------------------------------------------------------------------ settings

void CQelPCalendar::SetFirstDayOfWeek(int n) {
    if (n < 0) {
        CString strValue = QelCalendarLocaleValue(LOCALE_IFIRSTDAYOFWEEK);
        int nDigit = strValue.IsEmpty() ? 6 : strValue[0] - L'0';
        if (nDigit < 0 || nDigit > 6) nDigit = 6;
        n = nDigit == 6 ? 0 : nDigit + 1;
    }
    m_nFirstDayOfWeek = n % 7;
    RecalcLayout(TRUE);
}

void CQelPCalendar::SetFirstWeekOfYear(int n) {
    if (n < 0) {
        CString strValue = QelCalendarLocaleValue(LOCALE_IFIRSTWEEKOFYEAR);
        n = strValue.IsEmpty() ? 0 : strValue[0] - L'0';
        if (n < 0 || n > 2) n = 0;
    }
    m_nFirstWeekOfYear = n;
    RecalcLayout(TRUE);
}

void CQelPCalendar::EnableMultipleSelection(BOOL bMulti, BOOL bWeekRule) {
    m_bWeekRule = bWeekRule;
    m_bMultipleSelection = bMulti;
    if (!bMulti && m_SelectedDays.size() > 1) {
        m_SelectedDays.clear();
        if (GetSafeHwnd() != NULL) {
            Invalidate();
            UpdateWindow();
        }
    }
}

void CQelPCalendar::EnableWeekNumbers(BOOL bEnable) {
    m_bWeekNumbers = bEnable;
    RecalcLayout(TRUE);
}

void CQelPCalendar::EnableTodayButton(BOOL bEnable) {
    m_bTodayButton = bEnable;
    RecalcLayout(TRUE);
}

void CQelPCalendar::EnableVisualManagerStyle(BOOL bEnable) {
    m_bVisualManagerStyle = bEnable;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPCalendar::SetMinDate(const COleDateTime& date) {
    if (IsEmptyDate(date))
        m_MinDate = COleDateTime(100, 1, 1, 0, 0, 0);
    else
        m_MinDate = COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
    if (m_FirstVisibleDay < m_MinDate) m_FirstVisibleDay = m_MinDate;
    if (m_LastVisibleDay < m_MinDate) m_LastVisibleDay = m_MinDate;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPCalendar::SetMaxDate(const COleDateTime& date) {
    if (IsEmptyDate(date)) {
        m_MaxDate = COleDateTime(9998, 12, 31, 23, 59, 59);
    } else {
        m_MaxDate = COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 23, 59, 59);
        if (m_MaxDate.GetHour() == 0 && m_MaxDate.GetMinute() == 0) m_MaxDate -= COleDateTimeSpan(0, 0, 1, 0);
    }
    if (m_FirstVisibleDay > m_MaxDate) m_FirstVisibleDay = m_MaxDate;
    if (m_LastVisibleDay > m_MaxDate) m_LastVisibleDay = m_MaxDate;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
}

// ----------------------------------------------------------------- selection

void CQelPCalendar::SelectDate(const COleDateTime& date, BOOL bAdd, BOOL bNotify, BOOL bRedraw) {
    if (date < m_MinDate || date > m_MaxDate) return;
    const double key = DayKey(date);
    if (m_SelectedDays.size() == 1 && m_SelectedDays.count(key) == 1) return;
    const BOOL add = m_bMultipleSelection ? bAdd : FALSE;
    if (add && m_SelectedDays.count(key) == 1) return;
    BOOL bManyBefore = FALSE;
    COleDateTime previous;
    if (!add) {
        bManyBefore = m_SelectedDays.size() > 1;
        previous = GetDate();
        m_SelectedDays.clear();
    }
    m_SelectedDays[key] = 1;
    if (date < m_FirstVisibleDay || date > m_LastVisibleDay) {
        m_nFirstMonth = date.GetMonth();
        m_nFirstYear = date.GetYear();
        RecalcLayout(TRUE);
    } else if (bRedraw && GetSafeHwnd() != NULL) {
        if (bManyBefore) {
            RedrawWindow(m_rectDays, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
        } else {
            if (!add && !IsEmptyDate(previous)) RedrawDay(previous);
            RedrawDay(date);
        }
    }
    if (bNotify) OnSelectionChanged();
    m_bSelChanged = TRUE;
}

COleDateTime CQelPCalendar::GetDate() const {
    if (m_SelectedDays.empty()) return EmptyDate();
    return COleDateTime(m_SelectedDays.begin()->first);
}

void CQelPCalendar::UnselectDate(const COleDateTime& date, BOOL bNotify, BOOL bRedraw) {
    if (m_SelectedDays.erase(DayKey(date)) == 0) return;
    m_bSelChanged = TRUE;
    if (bRedraw && GetSafeHwnd() != NULL) RedrawDay(date);
    if (bNotify) OnSelectionChanged();
}

void CQelPCalendar::ClearSelection(BOOL bNotify, BOOL bRedraw) {
    if (m_SelectedDays.empty()) return;
    m_SelectedDays.clear();
    m_bSelChanged = TRUE;
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(m_rectDays, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
    if (bNotify) OnSelectionChanged();
}

BOOL CQelPCalendar::IsDateSelected(const COleDateTime& date) const {
    if (date.GetStatus() != COleDateTime::valid) return FALSE;
    return m_SelectedDays.count(DayKey(date)) == 1;
}

void CQelPCalendar::GetSelectedDates(CList<COleDateTime, COleDateTime&>& list) const {
    for (const auto& day : m_SelectedDays) {
        COleDateTime date(day.first);
        list.AddTail(date);
    }
}

void CQelPCalendar::SetSelectedDates(const CList<COleDateTime, COleDateTime&>& list, BOOL bNotify, BOOL bRedraw) {
    if (!m_bMultipleSelection) return;
    // year * 12 + month - 1 of every month to repaint: the shown months of
    // the days leaving the selection and the months of the days coming in.
    std::map<int, int> months;
    for (const auto& day : m_SelectedDays) {
        COleDateTime date(day.first);
        if (GetMonthIndex(date.GetYear(), date.GetMonth()) >= 0) months[date.GetYear() * 12 + date.GetMonth() - 1] = 1;
    }
    m_SelectedDays.clear();
    BOOL bLayout = FALSE;
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        const COleDateTime& date = list.GetNext(pos);
        if (bFirst) {
            bFirst = FALSE;
            BOOL bBefore = m_FirstVisibleDay.GetStatus() == COleDateTime::valid && date < m_FirstVisibleDay;
            BOOL bAfter = m_LastVisibleDay.GetStatus() == COleDateTime::valid && date > m_LastVisibleDay;
            if (bBefore || bAfter) {
                m_nFirstMonth = date.GetMonth();
                m_nFirstYear = date.GetYear();
                bLayout = TRUE;
            }
        }
        m_SelectedDays[DayKey(date)] = 1;
        months[date.GetYear() * 12 + date.GetMonth() - 1] = 1;
    }
    m_bSelChanged = TRUE;
    if (bLayout) {
        RecalcLayout(bRedraw);
    } else if (bRedraw && GetSafeHwnd() != NULL) {
        if ((int)months.size() > m_nMonths / 2) {
            RedrawWindow(m_rectDays, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
        } else {
            for (const auto& month : months) {
                CRect rect;
                if (GetMonthRect(month.first / 12, month.first % 12 + 1, rect) >= 0) InvalidateRect(rect, TRUE);
            }
            UpdateWindow();
        }
    }
    if (bNotify) OnSelectionChanged();
}

void CQelPCalendar::ShiftSelection(double dblDays) {
    if (m_SelectedDays.empty()) return;
    std::map<double, int> shifted;
    for (const auto& day : m_SelectedDays) {
        COleDateTime date = COleDateTime(day.first) + COleDateTimeSpan(dblDays);
        shifted[DayKey(date)] = 1;
    }
    m_SelectedDays.swap(shifted);
    m_bSelChanged = TRUE;
    OnSelectionChanged();
}

void CQelPCalendar::SetMarkedDates(const CArray<COleDateTime, COleDateTime&>& dates, BOOL bRedraw) {
    m_MarkedDays.clear();
    const BOOL bBounds =
        m_FirstVisibleDay.GetStatus() == COleDateTime::valid && m_LastVisibleDay.GetStatus() == COleDateTime::valid;
    for (INT_PTR i = 0; i < dates.GetSize(); i++) {
        const COleDateTime& date = dates[i];
        if (bBounds && date >= m_FirstVisibleDay && date <= m_LastVisibleDay) m_MarkedDays[DayKey(date)] = 1;
    }
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(m_rectDays, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
}

BOOL CQelPCalendar::IsDateMarked(int nYear, int nMonth, int nDay) const {
    COleDateTime date(nYear, nMonth, nDay, 0, 0, 0);
    if (date.GetStatus() != COleDateTime::valid) return FALSE;
    return m_MarkedDays.count(date.m_dt) == 1;
}

void CQelPCalendar::RedrawDay(const COleDateTime& date) {
    CRect rect;
    if (GetSafeHwnd() == NULL || !GetDayRect(date, rect)) return;
    rect.InflateRect(3, 3);
    RedrawWindow(rect, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
}

void CQelPCalendar::NextMonth() {
    const int nMaxYear = m_MaxDate.GetStatus() == COleDateTime::valid ? m_MaxDate.GetYear() : -1;
    const int nMaxMonth = m_MaxDate.GetStatus() == COleDateTime::valid ? m_MaxDate.GetMonth() : -1;
    // The first shown month may not pass the maximum's month.
    int nMonth = m_nFirstMonth + 1;
    if (nMonth <= 12) {
        if (m_nFirstYear == nMaxYear) nMonth = std::min(nMonth, nMaxMonth);
        m_nFirstMonth = nMonth;
    } else if (m_nFirstYear < nMaxYear) {
        m_nFirstMonth = 1;
        m_nFirstYear++;
    } else {
        m_nFirstMonth = nMaxMonth;
        m_nFirstYear = nMaxYear;
    }
    m_bScrolling = TRUE;
    RecalcLayout(TRUE);
    m_bScrolling = FALSE;
}

void CQelPCalendar::PrevMonth() {
    const int nMinYear = m_MinDate.GetStatus() == COleDateTime::valid ? m_MinDate.GetYear() : -1;
    const int nMinMonth = m_MinDate.GetStatus() == COleDateTime::valid ? m_MinDate.GetMonth() : -1;
    int nMonth = m_nFirstMonth - 1;
    if (nMonth < 1) {
        if (nMinYear < m_nFirstYear) {
            m_nFirstMonth = 12;
            m_nFirstYear--;
        } else {
            m_nFirstMonth = nMinMonth;
            m_nFirstYear = nMinYear;
        }
    } else {
        if (m_nFirstYear == nMinYear) nMonth = std::max(nMonth, nMinMonth);
        m_nFirstMonth = nMonth;
    }
    m_bScrolling = TRUE;
    RecalcLayout(TRUE);
    m_bScrolling = FALSE;
}

// The same day of month in the month nMonths later (or earlier), cut to that
// month's length, at midnight.
COleDateTime CQelPCalendar::DayAfterColumnStep(const COleDateTime& date, int nMonths) const {
    int nIndex = date.GetYear() * 12 + date.GetMonth() - 1 + nMonths;
    int nYear = nIndex / 12, nMonth = nIndex % 12 + 1;
    int nDay = std::min(date.GetDay(), GetDaysInMonth(nMonth, nYear));
    return COleDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

void CQelPCalendar::FollowSelection() {
    COleDateTime d = GetDate();
    BOOL bWhole = FALSE, bSingle = FALSE, bOutside = FALSE;
    if (m_bWeekRule && m_bMultipleSelection) {
        COleDateTime lo(m_SelectedDays.begin()->first), hi(m_SelectedDays.rbegin()->first);
        double span = hi.m_dt - lo.m_dt;
        BOOL bAtStart = SameMoment(lo, StartOfWeek(lo));
        if (bAtStart && (span > 6 || fabs(span - 6) < kHalfSecond || fabs(span - 4) < kHalfSecond)) {
            bWhole = TRUE;
            bSingle = fabs(span - 6) < kHalfSecond || fabs(span - 4) < kHalfSecond;
            d = lo;
            bOutside = (m_FirstVisibleDay.GetStatus() == COleDateTime::valid && lo < m_FirstVisibleDay) ||
                       hi > m_LastVisibleDay;
        }
    }
    double shift = 0;
    BOOL bShift = FALSE;
    auto reference = [&]() { return bSingle ? StartOfWeek(COleDateTime(d.GetYear(), d.GetMonth(), 1, 0, 0, 0)) : d; };
    if (d < m_FirstVisibleDay) {
        if (bWhole) {
            shift = StartOfWeek(m_FirstVisibleDay).m_dt - reference().m_dt;
        } else {
            COleDateTime step = d;
            for (int n = 1; step < m_FirstVisibleDay; n++) step = DayAfterColumnStep(d, n);
            shift = step.m_dt - d.m_dt;
        }
        bShift = TRUE;
    } else if (d > m_LastVisibleDay || (bWhole && bOutside)) {
        if (bWhole) {
            shift = StartOfWeek(GetMonthDate(m_nMonths - 1)).m_dt - reference().m_dt;
        } else {
            COleDateTime step = d;
            for (int n = 1; step > m_LastVisibleDay; n++) step = DayAfterColumnStep(d, -n);
            shift = step.m_dt - d.m_dt;
        }
        bShift = TRUE;
    }
    if (bShift) ShiftSelection(floor(shift + 0.5));
}

// ------------------------------------------------------------------ geometry

COleDateTime CQelPCalendar::GetMonthDate(int i) const {
    int nIndex = m_nFirstYear * 12 + m_nFirstMonth - 1 + i;
    return COleDateTime(nIndex / 12, nIndex % 12 + 1, 1, 0, 0, 0);
}

int CQelPCalendar::GetMonthIndex(int nYear, int nMonth) const {
    int i = (nYear * 12 + nMonth - 1) - (m_nFirstYear * 12 + m_nFirstMonth - 1);
    return (i >= 0 && i < m_nMonths) ? i : -1;
}

BOOL CQelPCalendar::GetMonthRect(int i, LPRECT lpRect) const {
    ::SetRectEmpty(lpRect);
    if (i < 0 || i >= m_nMonths || GetSafeHwnd() == NULL) return FALSE;
    CRect client;
    GetClientRect(client);
    int x0 = std::max<int>(0, (client.right - m_nMonthWidth * m_nMonthsPerRow - client.left) / 2);
    int left = client.left + x0 + (i % m_nMonthsPerRow) * m_nMonthWidth;
    int top = client.top + (i / m_nMonthsPerRow) * m_nMonthHeight;
    ::SetRect(lpRect, left, top, left + m_nMonthWidth, top + m_nMonthHeight);
    return TRUE;
}

int CQelPCalendar::GetMonthRect(int nYear, int nMonth, LPRECT lpRect) const {
    int i = GetMonthIndex(nYear, nMonth);
    GetMonthRect(i, lpRect);
    return i;
}

void CQelPCalendar::GetDayRects(int i, RECT rects[42], int* pFirstColumn, int* pPrevMonthDays) const {
    CRect month;
    GetMonthRect(i, month);
    COleDateTime first = GetMonthDate(i);
    const int nFirstColumn = ColumnOf(DayOfWeek(first));
    const int nDays = GetDaysInMonth(first.GetMonth(), first.GetYear());
    const int top = month.top + 2 * (m_nRowHeight + m_nVertGap);
    const int left = month.left + m_nLeftIndent;
    for (int k = 0; k < 42; k++) {
        const int nDay = k - nFirstColumn + 1;
        if ((nDay < 1 && i != 0) || (nDay > nDays && i != m_nMonths - 1)) {
            ::SetRectEmpty(&rects[k]);
            continue;
        }
        const int row = k / 7, column = k % 7;
        ::SetRect(&rects[k], left + column * m_nCellWidth, top + row * m_nRowHeight, left + (column + 1) * m_nCellWidth,
                  top + (row + 1) * m_nRowHeight);
    }
    if (pFirstColumn != NULL) *pFirstColumn = nFirstColumn;
    if (pPrevMonthDays != NULL) {
        COleDateTime previous = first - COleDateTimeSpan(1.0);
        *pPrevMonthDays = i == 0 ? GetDaysInMonth(previous.GetMonth(), previous.GetYear()) : 0;
    }
}

BOOL CQelPCalendar::GetDayRect(const COleDateTime& date, LPRECT lpRect) const {
    if (date.GetStatus() != COleDateTime::valid) return FALSE;
    return GetDayRect(date.GetYear(), date.GetMonth(), date.GetDay(), lpRect);
}

BOOL CQelPCalendar::GetDayRect(int nYear, int nMonth, int nDay, LPRECT lpRect) const {
    int i = GetMonthIndex(nYear, nMonth);
    if (i < 0) return FALSE;
    RECT rects[42];
    int nFirstColumn = 0;
    GetDayRects(i, rects, &nFirstColumn, NULL);
    int k = nFirstColumn + nDay - 1;
    if (k < 0 || k > 41) return FALSE;
    *lpRect = rects[k];
    return TRUE;
}

COleDateTime CQelPCalendar::HitTestDay(POINT pt, int* pWhere, LPRECT lpCell) const {
    if (pWhere != NULL) *pWhere = 0;
    if (lpCell != NULL) ::SetRectEmpty(lpCell);
    for (int i = 0; i < m_nMonths; i++) {
        CRect month;
        if (!GetMonthRect(i, month) || !month.PtInRect(pt)) continue;
        RECT rects[42];
        int nFirstColumn = 0, nPrevDays = 0;
        GetDayRects(i, rects, &nFirstColumn, &nPrevDays);
        for (int k = 0; k < 42; k++) {
            if (!::PtInRect(&rects[k], pt)) continue;
            COleDateTime first = GetMonthDate(i);
            int nYear = first.GetYear(), nMonth = first.GetMonth();
            int nDay = k - nFirstColumn + 1, nWhere = 0;
            const int nDays = GetDaysInMonth(nMonth, nYear);
            if (nDay <= 0) {
                nWhere = -1;
                if (--nMonth < 1) nMonth = 12, nYear--;
                nDay += GetDaysInMonth(nMonth, nYear);
            } else if (nDay > nDays) {
                nWhere = 1;
                nDay -= nDays;
                if (++nMonth > 12) nMonth = 1, nYear++;
            }
            if (pWhere != NULL) *pWhere = nWhere;
            if (lpCell != NULL) *lpCell = rects[k];
            COleDateTime date(nYear, nMonth, nDay, 0, 0, 0);
            if (date.GetStatus() != COleDateTime::valid || date < m_MinDate || date > m_MaxDate) return EmptyDate();
            return date;
        }
        return EmptyDate();
    }
    return EmptyDate();
}

int CQelPCalendar::HitTestMonthTitle(POINT pt, LPRECT lpTitle) const {
    for (int i = 0; i < m_nMonths; i++) {
        CRect month;
        if (!GetMonthRect(i, month) || !month.PtInRect(pt)) continue;
        CRect title(month.left, month.top, month.right, month.top + m_nVertGap + m_nRowHeight);
        title.DeflateRect(m_nVertGap + m_nCellWidth, 0);
        if (!title.PtInRect(pt)) return -1;
        if (lpTitle != NULL) *lpTitle = title;
        return i;
    }
    return -1;
}

COleDateTime CQelPCalendar::HitTestWeekRow(POINT pt, BOOL bColumnOnly) const {
    for (int i = 0; i < m_nMonths; i++) {
        CRect month;
        if (!GetMonthRect(i, month) || !month.PtInRect(pt)) continue;
        const int top = month.top + 2 * (m_nRowHeight + m_nVertGap);
        const int right = bColumnOnly ? month.left + m_nLeftIndent : month.right;
        for (int j = 0; j < 6; j++) {
            CRect row(month.left, top + j * m_nRowHeight, right, top + (j + 1) * m_nRowHeight);
            if (!row.PtInRect(pt)) continue;
            COleDateTime first = GetMonthDate(i);
            COleDateTime start = StartOfWeek(first + COleDateTimeSpan(7.0 * j));
            if (j == 5 && start.GetMonth() != first.GetMonth()) return EmptyDate();
            return start;
        }
        return EmptyDate();
    }
    return EmptyDate();
}

CFont* CQelPCalendar::SelectFont(CDC* pDC, BOOL bBold) {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    if (bBold) {
        if (m_hFont != NULL && m_fontBold.GetSafeHandle() == NULL) {
            LOGFONTW lf;
            if (::GetObjectW(m_hFont, sizeof(lf), &lf) == sizeof(lf)) {
                lf.lfWeight = FW_BOLD;
                m_fontBold.CreateFontIndirect(&lf);
            }
        }
        return pDC->SelectObject(m_fontBold.GetSafeHandle() != NULL ? &m_fontBold : &g_QelGlobalData.fontBold);
    }
    if (m_hFont != NULL) return pDC->SelectObject(CFont::FromHandle(m_hFont));
    return pDC->SelectObject(&g_QelGlobalData.fontRegular);
}

// -------------------------------------------------------------------- layout

void CQelPCalendar::LayoutTodayButton(CDC& dc, CRect& rect) {
    if (m_btnToday.GetSafeHwnd() == NULL) return;
    if (!m_bTodayButton) {
        m_btnToday.ShowWindow(SW_HIDE);
        m_btnToday.EnableWindow(FALSE);
        return;
    }
    m_btnToday.SendMessage(WM_SETFONT, (WPARAM)SendMessage(WM_GETFONT), TRUE);
    CString strText;
    m_btnToday.GetWindowText(strText);
    CSize size(0, 0);
    ::GetTextExtentPoint32W(dc.GetSafeHdc(), strText, strText.GetLength(), &size);
    const int width = size.cx + 2 * m_nHorzSpacing;
    const int left = (rect.left + rect.right) / 2 - width / 2;
    const int top = rect.bottom - size.cy - 12 - m_nVertGap / 2;
    m_btnToday.SetWindowPos(NULL, left, top, width, size.cy + 8, SWP_NOZORDER | SWP_NOACTIVATE);
    rect.bottom -= size.cy + 16;
    COleDateTime now = COleDateTime::GetCurrentTime();
    m_btnToday.EnableWindow(IsWindowEnabled() && now >= m_MinDate && now <= m_MaxDate);
}

namespace {

// Replaces the calendar's day names by the locale's shortest ones; a name the
// locale does not give keeps pFallback's (or its present one without).
void UseShortestDayNames(CQelPCalendar& cal, const CString* pFallback) {
    for (int i = 0; i < 7; i++) {
        const int nDay = (i + cal.m_nFirstDayOfWeek) % 7;  // 0 = Sunday
        // LOCALE_SSHORTESTDAYNAME1 is Monday .. 7 is Sunday.
        CString strName = QelCalendarLocaleValue(LOCALE_SSHORTESTDAYNAME1 + (nDay + 6) % 7);
        if (!strName.IsEmpty())
            cal.m_arDayNames[i] = strName;
        else if (pFallback != NULL)
            cal.m_arDayNames[i] = pFallback[i];
    }
}

// The widest day name in the calendar font, which the header draws with.
int WidestDayName(CQelPCalendar& cal, CDC& dc) {
    CFont* pOldFont = cal.SelectFont(&dc, FALSE);
    int cxWidest = 0;
    for (int i = 0; i < 7; i++) cxWidest = std::max(cxWidest, (int)dc.GetTextExtent(cal.m_arDayNames[i]).cx);
    dc.SelectObject(pOldFont);
    return cxWidest;
}

// The header draws the names centred in their day columns. Two characters of
// a CJK locale ("周一") are wider than the two digits a column is made for
// and would run into their neighbours: the locale's shortest names ("一")
// take their place then, and when even those do not fit, the columns widen
// to the names as a popup calendar's do.
void FitDayNames(CQelPCalendar& cal, CDC& dc) {
    if (WidestDayName(cal, dc) + 2 <= cal.m_nCellWidth) return;
    UseShortestDayNames(cal, NULL);
    const int cxWidest = WidestDayName(cal, dc);
    if (cxWidest + 2 > cal.m_nCellWidth)
        cal.m_nCellWidth = std::max(cal.m_nCellWidth, g_QelGlobalUtils.ScaleByDPI(8) + cxWidest);
}

}  // namespace

void CQelPCalendar::BuildDayNames(CDC& dc) {
    // A date of each day of the week, found from today.
    COleDateTime date = COleDateTime::GetCurrentTime();
    CString full[7];
    for (int i = 0; i < 7; i++) {
        COleDateTime day = date;
        while (DayOfWeek(day) != (i + m_nFirstDayOfWeek) % 7) day += COleDateTimeSpan(1.0);
        full[i] = day.Format(L"%a");
        m_arDayNames[i] = full[i].Left(m_nDayNameLength);
    }
    // Names such as "星期一" cut to two characters would all read alike: the
    // locale's shortest names tell the days apart.
    BOOL bEqual = FALSE;
    for (int i = 0; i < 7 && !bEqual; i++)
        for (int j = i + 1; j < 7; j++)
            if (m_arDayNames[i] == m_arDayNames[j]) bEqual = TRUE;
    if (bEqual) UseShortestDayNames(*this, full);
    (void)dc;
}

void CQelPCalendar::RecalcLayout(BOOL bRedraw) {
    if (GetSafeHwnd() == NULL) return;
    const BOOL bVisible = IsWindowVisible();
    if (bVisible) SendMessage(WM_SETREDRAW, FALSE);
    CClientDC dc(this);
    CFont* pOldFont = SelectFont(&dc, FALSE);
    CRect rect;
    GetClientRect(rect);

    LayoutTodayButton(dc, rect);
    m_rectDays = rect;

    CSize digit(0, 0);
    for (int i = 0; i < 10; i++) {
        CString strDigit;
        strDigit.Format(L"%d", i);
        CSize size = dc.GetTextExtent(strDigit);
        digit.cx = std::max(digit.cx, size.cx);
        digit.cy = std::max(digit.cy, size.cy);
    }

    dc.SelectObject(&g_QelGlobalData.fontSmall);
    {
        CQelPCalendarLocaleScope locale;
        BuildDayNames(dc);
    }
    const int w99 = dc.GetTextExtent(L"99").cx;
    m_nLeftIndent = w99 + digit.cx;
    m_nRowHeight = m_nVertGap + digit.cy;
    m_nRightIndent = 2 * digit.cx + 2;
    m_nCellWidth = 2 * digit.cx + m_nHorzSpacing;
    if (m_bPopup || m_nDayNameLength > 2) {
        for (int i = 0; i < 7; i++)
            m_nCellWidth =
                std::max(m_nCellWidth, g_QelGlobalUtils.ScaleByDPI(8) + (int)dc.GetTextExtent(m_arDayNames[i]).cx);
    }
    FitDayNames(*this, dc);
    if (m_bBarMode) {
        m_nCellWidth = std::min<int>(m_nCellWidth * 3 / 2,
                                     (rect.Width() - 2 * m_nHorzMargin - m_nRightIndent - m_nLeftIndent) / 7);
        m_nRowHeight = std::min<int>(m_nRowHeight * 3 / 2, (rect.Height() - 2 * m_nVertMargin) / 8);
    }
    m_nMonthHeight = 3 * m_nVertGap + 8 * m_nRowHeight;
    m_nMonthWidth = 7 * m_nCellWidth + m_nRightIndent + m_nLeftIndent;
    if (m_bBarMode) {
        m_nMonthsPerRow = 1;
        m_nMonths = 1;
    } else {
        m_nMonthsPerRow = std::max<int>(1, m_nMonthWidth > 0 ? rect.Width() / m_nMonthWidth : 1);
        int rows = std::max<int>(1, m_nMonthHeight > 0 ? rect.Height() / m_nMonthHeight : 1);
        m_nMonths = m_nMonthsPerRow * rows;
    }
    dc.SelectObject(pOldFont);
    if (m_bTodayButton && m_btnToday.GetSafeHwnd() != NULL) m_btnToday.ShowWindow(SW_SHOWNOACTIVATE);

    GetMonthRect(0, m_rectPrev);
    m_rectPrev.right = m_rectPrev.left + m_nCellWidth;
    m_rectPrev.bottom = m_rectPrev.top + m_nRowHeight + m_nVertGap;
    GetMonthRect(m_nMonthsPerRow - 1, m_rectNext);
    m_rectNext.left = m_rectNext.right - m_nCellWidth;
    m_rectNext.bottom = m_rectNext.top + m_nRowHeight + m_nVertGap;

    m_FirstVisibleDay = GetMonthDate(0);
    COleDateTime last = GetMonthDate(m_nMonths - 1);
    m_LastVisibleDay =
        COleDateTime(last.GetYear(), last.GetMonth(), GetDaysInMonth(last.GetMonth(), last.GetYear()), 23, 59, 59);

    if (m_bScrolling && !m_SelectedDays.empty()) FollowSelection();
    ComputeWeekNumbers();

    if (bVisible) {
        SendMessage(WM_SETREDRAW, TRUE);
        if (bRedraw) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CQelPCalendar::ComputeWeekNumbers() {
    m_arStartWeekInMonth.RemoveAll();
    if (!m_bWeekNumbers) return;
    m_arStartWeekInMonth.SetSize(m_nMonths);
    for (int i = 0; i < m_nMonths; i++) m_arStartWeekInMonth[i] = GetRowWeekNumber(i, 0);
}

// ---------------------------------------------------------------- creation

BOOL CQelPCalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    CString strClass = g_QelGlobalData.RegisterWindowClass(L"QelPCalendar");
    if (dwStyle & WS_POPUP) {
        m_bPopup = TRUE;
        m_pOwnerDateTime = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CQelPDateTimeCtrl))
                               ? (CQelPDateTimeCtrl*)pParentWnd
                               : NULL;
        DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
        if (m_pOwnerDateTime != NULL && (m_pOwnerDateTime->GetExStyle() & WS_EX_LAYOUTRTL))
            dwExStyle |= WS_EX_LAYOUTRTL;
        return CreateEx(dwExStyle, strClass, L"", dwStyle | WS_BORDER, rect, NULL, 0);
    }
    return CWnd::Create(strClass, L"", dwStyle, rect, pParentWnd, nID);
}

int CQelPCalendar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CString strToday = L"Today";
    {
        CQelPLocalResource resource;
        CString strLoaded;
        if (strLoaded.LoadString(TodayStringId) && !strLoaded.IsEmpty()) strToday = strLoaded;
    }
    if (!m_btnToday.Create(strToday, WS_CHILD, CRect(0, 0, 0, 0), this, TodayButtonId)) return -1;
    m_btnToday.m_bVisualManagerStyle = TRUE;
    UpdateDropTarget();
    if (m_pOwnerDateTime != NULL && m_pOwnerDateTime->GetSafeHwnd() != NULL)
        SendMessage(WM_SETFONT, m_pOwnerDateTime->SendMessage(WM_GETFONT), TRUE);
    if (m_bPopup) {
        if (m_nMonthWidth == 0 && m_nMonthHeight == 0) RecalcLayout(FALSE);
        CRect rectClient;
        m_btnToday.GetClientRect(rectClient);
        const int width = m_nMonthWidth + 2 * m_nHorzMargin;
        const int height = m_nMonthHeight + 2 * m_nVertMargin + (m_bTodayButton ? rectClient.Height() + 10 : 0);
        CRect rectWindow;
        GetWindowRect(rectWindow);
        CRect rectPopup(rectWindow.left, rectWindow.top, rectWindow.left + width, rectWindow.top + height);
        if (m_pOwnerDateTime != NULL) {
            CRect rectOwner;
            m_pOwnerDateTime->GetWindowRect(rectOwner);
            rectPopup = CRect(rectOwner.right - width, rectOwner.bottom, rectOwner.right, rectOwner.bottom + height);
        }
        const CRect work = CQelPGlobalUtils::GetWorkAreaAt(rectPopup.TopLeft());
        if (rectPopup.left < work.left)
            rectPopup.OffsetRect(work.left - rectPopup.left, 0);
        else if (rectPopup.right > work.right)
            rectPopup.OffsetRect(work.right - rectPopup.right, 0);
        if (rectPopup.top < work.top)
            rectPopup.OffsetRect(0, work.top - rectPopup.top);
        else if (rectPopup.bottom > work.bottom)
            rectPopup.OffsetRect(0, work.bottom - rectPopup.bottom);
        ::SetWindowPos(GetSafeHwnd(), HWND_TOP, rectPopup.left, rectPopup.top, width, height, SWP_SHOWWINDOW);
        SetFocus();
    }
    return 0;
}

void CQelPCalendar::OnDestroy() {
    m_DropTarget.Revoke();
    m_rectDragHighlight.SetRectEmpty();
    if (m_hWndMonthPicker != NULL && ::IsWindow(m_hWndMonthPicker)) ::SendMessageW(m_hWndMonthPicker, WM_CLOSE, 0, 0);
    if (m_fontBold.GetSafeHandle() != NULL) m_fontBold.DeleteObject();
    CWnd::OnDestroy();
}

void CQelPCalendar::PostNcDestroy() {
    CWnd::PostNcDestroy();
    if (m_bPopup) delete this;
}

void CQelPCalendar::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout(TRUE);
}

LRESULT CQelPCalendar::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = (HFONT)wParam;
    if (m_fontBold.GetSafeHandle() != NULL) m_fontBold.DeleteObject();
    if (GetStyle() & WS_POPUP) {
        CClientDC dc(this);
        CFont* pOld = SelectFont(&dc, FALSE);
        TEXTMETRICW tm;
        dc.GetTextMetrics(&tm);
        m_nVertGap = std::max(1, (int)(tm.tmHeight / 3));
        m_nHorzSpacing = std::max(1, (int)(tm.tmMaxCharWidth / 3));
        dc.SelectObject(pOld);
    }
    RecalcLayout(LOWORD(lParam));
    return 0;
}

LRESULT CQelPCalendar::OnGetFont(WPARAM, LPARAM) {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) == OBJ_FONT) return (LRESULT)m_hFont;
    return (LRESULT)g_QelGlobalData.fontRegular.GetSafeHandle();
}

// ------------------------------------------------------------------- input

void CQelPCalendar::OnSelectionChanged() {
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        ((CQelPCalendarBar*)pParent)->OnSelectionChanged();
        return;
    }
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL) pOwner = GetParent();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->SendMessage(QelM_CALENDAR_ON_SELCHANGED, GetDlgCtrlID(), (LPARAM)GetSafeHwnd());
}

void CQelPCalendar::OnDateChosen(const COleDateTime& date) {
    // A calendar that belongs to no date-time control has nobody to tell.
    if (m_pOwnerDateTime != NULL) m_pOwnerDateTime->OnCalendarDateChosen(date);
}

void CQelPCalendar::OnLButtonDown(UINT nFlags, CPoint point) {
    Default();
    m_bSelChanged = FALSE;
    SetFocus();
    SetCapture();
    if (m_rectPrev.PtInRect(point) || m_rectNext.PtInRect(point)) {
        const BOOL bPrev = m_rectPrev.PtInRect(point);
        if (bPrev)
            PrevMonth();
        else
            NextMonth();
        m_nArrowDirection = bPrev ? 0 : 1;
        m_nRepeatCount = 0;
        m_bArrowPressed = TRUE;
        m_rectArrowPressed = bPrev ? m_rectPrev : m_rectNext;
        SetTimer(ArrowTimerId, kFirstRepeatMs, NULL);
        return;
    }
    CRect title;
    const int nTitle = HitTestMonthTitle(point, title);
    if (nTitle >= 0) {
        if (GetCapture() == this) ReleaseCapture();  // the picker takes the mouse
        CPoint centre = title.CenterPoint();
        ClientToScreen(&centre);
        // The picker deletes itself with its window, also when the window
        // cannot be made (the class library's CreateEx ends its window life
        // then): it is not touched after its creation.
        CQelPMonthPickerWnd* pPicker = new CQelPMonthPickerWnd(this, nTitle);
        pPicker->Create(centre.x, centre.y);
        return;
    }
    m_bWeekColumnDrag = FALSE;
    m_bWholeWeeks = FALSE;
    if (m_bWeekNumbers && m_bMultipleSelection) {
        COleDateTime week = HitTestWeekRow(point, TRUE);
        if (!IsEmptyDate(week)) {
            m_DragEnd = m_DragOrigin = week;
            m_bWeekColumnDrag = TRUE;
            if (!(nFlags & MK_CONTROL)) ClearSelection(FALSE, TRUE);
            OnMouseMove(nFlags, point);
            return;
        }
    }
    int nWhere = 0;
    COleDateTime date = HitTestDay(point, &nWhere);
    m_DragEnd = date;
    if (IsEmptyDate(date)) return;
    m_DragOrigin = date;
    if (m_bMultipleSelection && nWhere == 0) {
        if (!(nFlags & MK_CONTROL)) {
            m_bSelChanged = TRUE;
            ClearSelection(FALSE, TRUE);
        }
        OnMouseMove(nFlags, point);
        return;
    }
    if (nWhere == -1) {
        PrevMonth();
        m_DragEnd = m_DragOrigin = EmptyDate();
    } else if (nWhere == 1) {
        NextMonth();
        m_DragEnd = m_DragOrigin = EmptyDate();
    }
    SelectDate(date, FALSE, TRUE, TRUE);
}

void CQelPCalendar::OnMouseMove(UINT nFlags, CPoint point) {
    if (!(nFlags & MK_LBUTTON) || !IsDragActive() || !m_bMultipleSelection) {
        Default();
        return;
    }
    COleDateTime end = m_bWeekColumnDrag ? HitTestWeekRow(point, FALSE) : HitTestDay(point);
    if (IsEmptyDate(end)) return;
    COleDateTime old = m_DragEnd;
    m_DragEnd = end;
    if (m_bWeekColumnDrag || end.GetMonth() != old.GetMonth() || end.GetYear() != old.GetYear()) {
        RedrawWindow(m_rectDays, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        return;
    }
    CRect rect;
    GetMonthRect(end.GetYear(), end.GetMonth(), rect);
    COleDateTime lo = Earlier(Earlier(m_DragOrigin, end), old), hi = Later(Later(m_DragOrigin, end), old);
    if (m_bWeekRule && hi.m_dt - lo.m_dt > 6) {
        COleDateTime first = StartOfWeek(lo), last = StartOfWeek(hi) + COleDateTimeSpan(6.0);
        CRect extra;
        if (GetMonthRect(first.GetYear(), first.GetMonth(), extra) >= 0) rect.UnionRect(rect, extra);
        if (GetMonthRect(last.GetYear(), last.GetMonth(), extra) >= 0) rect.UnionRect(rect, extra);
    }
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPCalendar::OnLButtonUp(UINT nFlags, CPoint) {
    Default();
    if (GetCapture() == this) ReleaseCapture();
    KillTimer(ArrowTimerId);
    m_bArrowPressed = FALSE;
    COleDateTime chosen = EmptyDate();
    if (IsDragActive()) {
        if (m_bMultipleSelection) {
            COleDateTime from = Earlier(m_DragEnd, m_DragOrigin), to = Later(m_DragEnd, m_DragOrigin);
            m_bWholeWeeks = m_bWeekColumnDrag || (m_bWeekRule && to.m_dt - from.m_dt > 6);
            if (m_bWholeWeeks) {
                from = StartOfWeek(from);
                to = StartOfWeek(to) + COleDateTimeSpan(6.0);
            }
            for (COleDateTime day = from; day <= to; day += COleDateTimeSpan(1.0)) {
                if ((nFlags & MK_CONTROL) && IsDateSelected(day))
                    UnselectDate(day, FALSE, FALSE);
                else
                    SelectDate(day, TRUE, FALSE, FALSE);
                m_bSelChanged = TRUE;
            }
            RedrawWindow(m_rectDays, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        } else {
            SelectDate(m_DragOrigin, TRUE, FALSE, FALSE);
        }
        if (SameMoment(m_DragEnd, m_DragOrigin)) chosen = m_DragEnd;
    }
    m_DragEnd = m_DragOrigin = EmptyDate();
    m_bWeekColumnDrag = FALSE;
    if (m_bSelChanged) {
        m_bSelChanged = FALSE;
        if (m_bMultipleSelection) OnSelectionChanged();
    }
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        if (!IsEmptyDate(chosen)) ((CQelPCalendarBar*)pParent)->OnDateChosen(chosen);
        return;
    }
    if (!IsEmptyDate(chosen)) OnDateChosen(chosen);
}

void CQelPCalendar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != ArrowTimerId) return;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (!m_rectArrowPressed.PtInRect(point)) return;
    if (m_nArrowDirection == 0)
        PrevMonth();
    else
        NextMonth();
    if (m_bArrowPressed && m_nRepeatCount++ > 9) {
        m_bArrowPressed = FALSE;
        SetTimer(ArrowTimerId, kFastRepeatMs, NULL);
    }
}

BOOL CQelPCalendar::OnMouseWheel(UINT, short zDelta, CPoint) {
    const int steps = zDelta / 120;
    for (int i = 0; i < abs(steps); i++) {
        if (steps < 0)
            NextMonth();
        else
            PrevMonth();
    }
    return TRUE;
}

void CQelPCalendar::OnCancelMode() {
    if (GetCapture() == this) ReleaseCapture();
    KillTimer(ArrowTimerId);
    CWnd::OnCancelMode();
}

BOOL CQelPCalendar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bWeekNumbers && m_bMultipleSelection) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (!IsEmptyDate(HitTestWeekRow(point, TRUE))) {
            if (g_QelGlobalData.hcurCalendar == NULL) {
                CQelPLocalResource resource;
                g_QelGlobalData.hcurCalendar = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(WeekCursorId));
            }
            if (g_QelGlobalData.hcurCalendar != NULL) {
                ::SetCursor(g_QelGlobalData.hcurCalendar);
                return TRUE;
            }
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPCalendar::OnKillFocus(CWnd* pNewWnd) {
    CWnd::OnKillFocus(pNewWnd);
    const BOOL bToButton = pNewWnd != NULL && pNewWnd->GetSafeHwnd() == m_btnToday.GetSafeHwnd();
    if (!bToButton && m_hWndMonthPicker == NULL) OnDateChosen(EmptyDate());
}

void CQelPCalendar::OnEnable(BOOL bEnable) {
    CWnd::OnEnable(bEnable);
    if (m_btnToday.GetSafeHwnd() != NULL) m_btnToday.EnableWindow(bEnable);
    RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPCalendar::OnTodayButton() { OnToday(); }

void CQelPCalendar::OnToday() {
    COleDateTime today = COleDateTime::GetCurrentTime();
    SetFocus();
    if (today < m_FirstVisibleDay || today > m_LastVisibleDay) {
        m_nFirstMonth = today.GetMonth();
        m_nFirstYear = today.GetYear();
        RecalcLayout(TRUE);
    }
    OnDateChosen(today);
}

LRESULT CQelPCalendar::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    RedrawWindow(NULL, NULL, QelRedrawNow);
    return 0;
}

// ------------------------------------------------- the linked planner's drops

void CQelPCalendar::SetPlanner(CQelPPlannerManagerCtrl* pPlanner) {
    m_pWndPlanner = pPlanner;
    UpdateDropTarget();
}

void CQelPCalendar::UpdateDropTarget() {
    if (m_pWndPlanner != NULL && GetSafeHwnd() != NULL) {
        if (!m_DropTarget.IsRegistered()) m_DropTarget.Register(this);
    } else {
        m_DropTarget.Revoke();
    }
}

void CQelPCalendar::DrawDropHighlight(const CRect& rectNew, const CRect& rectOld) {
    if (GetSafeHwnd() == NULL || (rectNew.IsRectEmpty() && rectOld.IsRectEmpty())) return;
    CClientDC dc(this);
    const CSize size(2, 2);
    dc.DrawDragRect(rectNew, size, rectOld.IsRectEmpty() ? NULL : (LPCRECT)rectOld, size);
}

DROPEFFECT CQelPCalendar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    m_rectDragHighlight.SetRectEmpty();
    return OnDragOver(pDataObject, dwKeyState, point);
}

void CQelPCalendar::OnDragLeave() {
    if (m_rectDragHighlight.IsRectEmpty()) return;
    DrawDropHighlight(CRect(0, 0, 0, 0), m_rectDragHighlight);
    m_rectDragHighlight.SetRectEmpty();
}

DROPEFFECT CQelPCalendar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    const CRect rectOld = m_rectDragHighlight;
    m_rectDragHighlight.SetRectEmpty();
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (m_pWndPlanner != NULL && !m_pWndPlanner->IsReadOnly() &&
        CQelPPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject)) {
        int where = 0;
        CRect rectCell(0, 0, 0, 0);
        const COleDateTime day = HitTestDay(point, &where, rectCell);
        // Only a day of a month itself takes a drop: a grey day of the next
        // or previous month would page the view under the mouse.
        if (!IsEmptyDate(day) && where == 0) {
            m_rectDragHighlight = rectCell;
            effect = (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
        }
    }
    DrawDropHighlight(m_rectDragHighlight, rectOld);
    return effect;
}

BOOL CQelPCalendar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    OnDragLeave();
    if (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE) return FALSE;
    if (m_pWndPlanner == NULL) return FALSE;
    int where = 0;
    const COleDateTime day = HitTestDay(point, &where);
    if (IsEmptyDate(day) || where != 0) return FALSE;
    return m_pWndPlanner->DropAppointments(pDataObject, dropEffect, day);
}

BOOL CQelPCalendar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        // The calendar has no keyboard navigation of its own: the keys go to
        // the linked planner, unless a menu of the library has them.
        if (pMsg->wParam == VK_ESCAPE)
            OnDateChosen(EmptyDate());
        else if (m_pWndPlanner != NULL && m_pWndPlanner->GetSafeHwnd() != NULL &&
                 CQelPPopupMenu::GetActiveMenu() == NULL)
            m_pWndPlanner->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (pMsg->message == WM_LBUTTONDOWN && m_pOwnerDateTime != NULL) {
        // The drop-down of a date-time control takes presses at once, without
        // the activation a normal dispatch would start.
        if (pMsg->hwnd == m_hWnd) {
            OnLButtonDown((UINT)pMsg->wParam, CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam)));
            return TRUE;
        }
        if (pMsg->hwnd == m_btnToday.GetSafeHwnd()) {
            m_btnToday.SendMessage(WM_LBUTTONDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    if (pMsg->message == WM_LBUTTONUP && pMsg->hwnd == m_btnToday.GetSafeHwnd()) {
        CRect rect;
        m_btnToday.GetWindowRect(rect);
        CPoint point;
        ::GetCursorPos(&point);
        if (!rect.PtInRect(point)) SetFocus();
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ------------------------------------------------------------------ drawing

void CQelPCalendar::ResolveColors() {
    m_Colors = QelPCalendarColors();
    CQelPVisualManager::GetInstance()->GetCalendarColors(this, m_Colors);
}

void CQelPCalendar::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CQelPCalendar::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CQelPCalendar::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (!(lParam & PRF_CLIENT)) return Default();
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    OnDraw(pDC);
    return 0;
}

LRESULT CQelPCalendar::OnPrint(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_NONCLIENT) && (GetStyle() & WS_BORDER)) {
        CRect rect;
        GetWindowRect(rect);
        CQelPVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle((HDC)wParam),
                                                               CRect(0, 0, rect.Width(), rect.Height()), this, FALSE);
    }
    return Default();
}

void CQelPCalendar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (GetStyle() & WS_BORDER) ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

void CQelPCalendar::OnNcPaint() {
    if (GetStyle() & WS_BORDER) CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
}

int CQelPCalendar::ArrowVariantFor(COLORREF clrCaptionText) {
    const BOOL bLight =
        GetRValue(clrCaptionText) > 192 && GetGValue(clrCaptionText) > 192 && GetBValue(clrCaptionText) > 192;
    return bLight ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack;
}

void CQelPCalendar::OnDraw(CDC* pDCPaint) {
    ResolveColors();
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CRect clip;
    pDC->GetClipBox(clip);
    CRect client;
    GetClientRect(client);
    if (m_Colors.clrBackground != QelNoColor) {
        CBrush brush(m_Colors.clrBackground);
        pDC->FillRect(client, &brush);
    } else {
        pDC->FillRect(client, &g_QelGlobalData.brWindow);
    }
    pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrText = m_Colors.clrText != QelNoColor ? m_Colors.clrText : g_QelGlobalData.clrWindowText;
    pDC->SetTextColor(clrText);
    CFont* pOldFont = SelectFont(pDC, FALSE);
    for (int i = 0; i < m_nMonths; i++) {
        CRect month, common;
        if (GetMonthRect(i, month) && common.IntersectRect(month, clip)) DrawMonth(pDC, month, i);
    }
    int nVariant = 0;
    if (IsWindowEnabled())
        nVariant = ArrowVariantFor(m_Colors.clrCaptionText != QelNoColor ? m_Colors.clrCaptionText : clrText);
    else
        nVariant = g_QelGlobalData.bIsHighContrastWhite ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageLtGray;
    const BOOL bRtl = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CQelPMenuImages::DrawCentered(pDC, bRtl ? 14 : 17, m_rectPrev, nVariant);
    CQelPMenuImages::DrawCentered(pDC, bRtl ? 17 : 14, m_rectNext, nVariant);
    pDC->SelectObject(pOldFont);
}

void CQelPCalendar::DrawMonth(CDC* pDC, CRect rectMonth, int nIndex) {
    const BOOL bCtrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    CBrush brSelected(m_Colors.clrSelected != QelNoColor ? m_Colors.clrSelected : g_QelGlobalData.clrHilite);
    CRect clip;
    pDC->GetClipBox(clip);
    const COleDateTime first = GetMonthDate(nIndex);
    const int nDays = GetDaysInMonth(first.GetMonth(), first.GetYear());
    const COleDateTime today = COleDateTime::GetCurrentTime();
    const COLORREF clrText = m_Colors.clrText != QelNoColor ? m_Colors.clrText : g_QelGlobalData.clrWindowText;
    const COLORREF clrInactive =
        m_Colors.clrInactiveText != QelNoColor ? m_Colors.clrInactiveText : g_QelGlobalData.clrGrayedText;

    CRect title(rectMonth.left, rectMonth.top, rectMonth.right, rectMonth.top + m_nVertGap + m_nRowHeight);
    if (m_bBarMode) {
        CRect client;
        GetClientRect(client);
        title.left = client.left + m_nHorzMargin;
        title.right = client.right - m_nHorzMargin;
        title.top += m_nVertMargin;
    } else {
        title.DeflateRect(1, 0);
        title.top += 1;
    }
    if (m_Colors.clrCaption != QelNoColor) pDC->FillSolidRect(title, m_Colors.clrCaption);
    title.right -= m_nVertGap;
    pDC->SetTextColor(m_Colors.clrCaptionText != QelNoColor ? m_Colors.clrCaptionText : clrText);
    {
        CQelPCalendarLocaleScope locale;
        CString strYear;
        strYear.Format(L"%04d", first.GetYear());
        CString strTitle = first.Format(L"%B") + L" " + strYear;
        pDC->DrawText(strTitle, title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const UINT nDayFormat =
        m_bBarMode ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : (DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    const int L = rectMonth.left + m_nLeftIndent, R = rectMonth.right - m_nRightIndent;

    pDC->SetTextColor(clrInactive);
    const int N0 = title.bottom, N1 = N0 + 1 + m_nRowHeight;
    // Names of two characters or more are centred over their columns; a
    // single letter stands where the day numbers below it do.
    const UINT nNameFormat = m_nDayNameLength < 2 ? nDayFormat : (nDayFormat | DT_CENTER);
    for (int k = 0; k < 7; k++) {
        CRect rect(L + k * m_nCellWidth - 1, N0, L + k * m_nCellWidth - 1 + m_nCellWidth, N1);
        pDC->DrawText(m_arDayNames[k], rect, nNameFormat);
    }
    CPen pen(PS_SOLID, 1, m_Colors.clrLine != QelNoColor ? m_Colors.clrLine : g_QelGlobalData.clrBtnShadow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(L, N1 - 1);
    pDC->LineTo(R + 2, N1 - 1);
    const CRect week(L - m_nCellWidth, N1 + m_nVertGap, L, rectMonth.bottom);

    RECT cells[42];
    int fc = 0, p = 0;
    GetDayRects(nIndex, cells, &fc, &p);
    COleDateTime from = m_DragOrigin, to = m_DragOrigin;
    const BOOL bDrag = IsDragActive();
    if (bDrag) {
        if (m_DragEnd.GetStatus() == COleDateTime::valid && m_DragOrigin.GetStatus() == COleDateTime::valid) {
            from = Earlier(m_DragEnd, m_DragOrigin);
            to = Later(m_DragEnd, m_DragOrigin);
        }
        if (m_bWeekColumnDrag || (m_bWeekRule && to.m_dt - from.m_dt > 6)) {
            from = StartOfWeek(from);
            to = StartOfWeek(to) + COleDateTimeSpan(6.0);
        }
    }
    BOOL bPrevBold = FALSE;
    CFont* pNormalFont = NULL;
    int nRows = 0, nLastBottom = INT_MIN;
    for (int k = 0; k < 42; k++) {
        CRect cell(cells[k]);
        if (cell.IsRectEmpty()) continue;
        if (IsEmptyDate(HitTestDay(cell.CenterPoint()))) continue;
        CRect common;
        if (!common.IntersectRect(cell, clip)) continue;
        pDC->SetTextColor(clrText);
        int nDay = k + 1 - fc;
        BOOL bOwn = TRUE;
        if (nDay < 1) {
            nDay += p;
            bOwn = FALSE;
        } else if (nDay > nDays) {
            if (nIndex != m_nMonths - 1) break;
            nDay -= nDays;
            bOwn = FALSE;
        }
        BOOL bSelected = FALSE;
        BOOL bMarked = FALSE;
        if (bOwn) {
            COleDateTime day(first.GetYear(), first.GetMonth(), nDay, 0, 0, 0);
            bSelected = IsDateSelected(day);
            if (bDrag && day >= from && day <= to) bSelected = bCtrl ? !bSelected : TRUE;
            bMarked = IsDateMarked(first.GetYear(), first.GetMonth(), nDay);
        } else {
            pDC->SetTextColor(clrInactive);
        }
        CRect text = cell;
        if (!m_bBarMode) text.OffsetRect(-1, 0);
        if (bSelected) {
            pDC->FillRect(cell, &brSelected);
            pDC->SetTextColor(m_Colors.clrSelectedText != QelNoColor ? m_Colors.clrSelectedText
                                                                     : g_QelGlobalData.clrTextHilite);
        }
        if (bMarked && !bPrevBold) {
            CFont* pOld = SelectFont(pDC, TRUE);
            if (pNormalFont == NULL) pNormalFont = pOld;
            bPrevBold = TRUE;
        } else if (!bMarked && bPrevBold) {
            pDC->SelectObject(pNormalFont);
            bPrevBold = FALSE;
        }
        text.DeflateRect(m_nHorzSpacing / 2, 0);
        CString strDay;
        strDay.Format(L"%d", nDay);
        pDC->DrawText(strDay, text, nDayFormat);
        if (bOwn && today.GetYear() == first.GetYear() && today.GetMonth() == first.GetMonth() &&
            today.GetDay() == nDay) {
            COLORREF clrFrame =
                m_Colors.clrTodayBorder != QelNoColor ? m_Colors.clrTodayBorder : g_QelGlobalData.clrHilite;
            pDC->Draw3dRect(cell, clrFrame, clrFrame);
        }
        if (cell.bottom > nLastBottom) {
            nRows++;
            nLastBottom = cell.bottom;
        }
    }
    if (bPrevBold) pDC->SelectObject(pNormalFont);

    if (m_bWeekNumbers) {
        CFont* pOld = pDC->SelectObject(&g_QelGlobalData.fontSmall);
        pDC->MoveTo(L - 1, N1 - 1);
        pDC->SetTextColor(clrInactive);
        for (int r = 0; r < nRows; r++) {
            CRect row(week.left, week.top + r * m_nRowHeight, week.right, week.top + (r + 1) * m_nRowHeight);
            if (!m_bBarMode) row.right -= 4;
            CString strWeek;
            strWeek.Format(L"%d", GetRowWeekNumber(nIndex, r));
            pDC->DrawText(strWeek, row, nDayFormat);
            if (!m_bBarMode) pDC->LineTo(L - 1, row.bottom);
        }
        pDC->SelectObject(pOld);
    }
    if (m_bTodayButton && nRows > 0 && (m_bBarMode || (GetStyle() & WS_POPUP))) {
        pDC->MoveTo(L, nLastBottom);
        pDC->LineTo(R + 2, nLastBottom);
    }
    pDC->SelectObject(pOldPen);
    pDC->SetTextColor(clrText);
}
