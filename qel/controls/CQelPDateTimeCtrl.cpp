// The library date and time editor (see the header): parts from the locale,
// layout, drawing, editing and the drop-down calendar.
#include <windows.h>

#include <algorithm>
#include <commctrl.h>
#include <ctype.h>

#include "CQelPCalendar.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

BOOL IsDatePart(int nType) { return nType >= CQelPDateTimeCtrl::PartDay && nType <= CQelPDateTimeCtrl::PartYear; }
BOOL IsTimePart(int nType) {
    return nType == CQelPDateTimeCtrl::PartHour || nType == CQelPDateTimeCtrl::PartMinute ||
           nType == CQelPDateTimeCtrl::PartSecond;
}

// A designator cut at its first null character, or the fallback when empty.
CString Designator(LCTYPE lcType, LPCWSTR pszFallback) {
    CString str = QelCalendarLocaleValue(lcType);
    str = CString((LPCWSTR)str);
    return str.IsEmpty() ? CString(pszFallback) : str;
}

COleDateTime Build(int y, int mo, int d, int h, int mi, int s) { return COleDateTime(y, mo, d, h, mi, s); }

}  // namespace

IMPLEMENT_DYNAMIC(CQelPDateTimeCtrl, CButton)

BEGIN_MESSAGE_MAP(CQelPDateTimeCtrl, CButton)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_SETFONT, &CQelPDateTimeCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPDateTimeCtrl::OnGetFont)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPDateTimeCtrl::OnMouseLeave)
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CQelPDateTimeCtrl::OnPrint)
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPDateTimeCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CQelPDateTimeCtrl::CQelPDateTimeCtrl()
    : m_nMonthFormat(0),
      m_nYearLimit(TwoDigitYearLimit),
      m_bShowCheck(TRUE),
      m_bShowDropDown(TRUE),
      m_bShowDate(TRUE),
      m_bShowTime(TRUE),
      m_bShowSpin(TRUE),
      m_bAutoSize(TRUE),
      m_bVisualManagerStyle(FALSE),
      m_hFont(NULL),
      m_rectCheck(0, 0, 0, 0),
      m_rectDropButton(0, 0, 0, 0),
      m_rectText(0, 0, 0, 0),
      m_Date(COleDateTime::GetCurrentTime()),
      m_MinDate(100, 1, 1, 0, 0, 0),
      m_MaxDate(9998, 12, 31, 23, 59, 59),
      m_nSelectedType(0),
      m_nSelectedIndex(0),
      m_bHasCheck(FALSE),
      m_bTicked(TRUE),
      m_nParts(0),
      m_b24Hour(FALSE),
      m_bLocaleClock(TRUE),
      m_bShowSeconds(FALSE),
      m_bFocused(FALSE),
      m_nPendingDigit(-1),
      m_nYearDigits(0),
      m_pPopupCalendar(NULL),
      m_bDropButtonPressed(FALSE),
      m_bDropButtonHot(FALSE),
      m_bCheckHot(FALSE),
      m_bTracking(FALSE),
      m_nContentWidth(0),
      m_nRowHeight(0),
      m_clrText(QelNoColor),
      m_clrBackground(QelNoColor),
      m_bCreated(FALSE) {
    for (int i = 0; i < MaxParts; i++) m_arPartTypes[i] = 0;
    PartsFromLocale();
}

CQelPDateTimeCtrl::~CQelPDateTimeCtrl() {}

// ------------------------------------------------------------------ options

void CQelPDateTimeCtrl::SetState(DWORD dwBits, DWORD dwMask) {
    if (!(dwBits & (StateDate | StateTime))) dwBits |= StateDate | StateTime;  // always a date or a time
    struct {
        DWORD bit;
        BOOL* pOption;
    } options[] = {{StateSpin, &m_bShowSpin},   {StateDate, &m_bShowDate},           {StateTime, &m_bShowTime},
                   {StateCheck, &m_bShowCheck}, {StateDropDown, &m_bShowDropDown},   {State24Hour, &m_b24Hour},
                   {StateTicked, &m_bTicked},   {StateLocaleClock, &m_bLocaleClock}, {StateSeconds, &m_bShowSeconds}};
    for (const auto& option : options)
        if (dwMask & option.bit) *option.pOption = (dwBits & option.bit) != 0;
    if (GetSafeHwnd() != NULL) ResetLayout();
}

void CQelPDateTimeCtrl::SetDate(DATE date) {
    m_Date = COleDateTime(date);
    if (m_bHasCheck || m_bShowCheck) {
        m_bTicked = !CQelPCalendar::IsEmptyDate(m_Date);
        if (m_bShowSpin && m_wndSpin.GetSafeHwnd() != NULL) m_wndSpin.EnableWindow(m_bTicked);
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
}

COleDateTime CQelPDateTimeCtrl::GetDate() const {
    if (m_bHasCheck && !m_bTicked) return COleDateTime();
    COleDateTime today = COleDateTime::GetCurrentTime();
    const COleDateTime& day = m_bShowDate ? m_Date : today;
    return Build(day.GetYear(), day.GetMonth(), day.GetDay(), m_bShowTime ? m_Date.GetHour() : 0,
                 m_bShowTime ? m_Date.GetMinute() : 0, m_bShowTime && m_bShowSeconds ? m_Date.GetSecond() : 0);
}

void CQelPDateTimeCtrl::SetAutoSize(BOOL bAutoSize) {
    m_bAutoSize = bAutoSize;
    if (GetSafeHwnd() != NULL) {
        ResetLayout();
        RedrawWindow(NULL, NULL, QelRedrawNow);
    }
}

void CQelPDateTimeCtrl::SetTextColor(COLORREF clr, BOOL bRedraw) {
    m_clrText = clr;
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPDateTimeCtrl::SetBackgroundColor(COLORREF clr, BOOL bRedraw) {
    m_clrBackground = clr;
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPDateTimeCtrl::ResetLayout() {
    m_WidthSample = COleDateTime();
    if (GetSafeHwnd() == NULL) return;
    CRect rect;
    GetClientRect(rect);
    Layout(rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CQelPDateTimeCtrl::IsInRange(const COleDateTime& date) const {
    return date.GetStatus() != COleDateTime::invalid && date.GetStatus() == COleDateTime::valid && date >= m_MinDate &&
           date <= m_MaxDate;
}

// --------------------------------------------------------------------- parts

void CQelPDateTimeCtrl::PartsFromLocale() {
    m_nParts = 0;
    m_bHasCheck = m_bShowCheck;
    if (m_bHasCheck) m_arPartTypes[m_nParts++] = PartCheck;
    m_strDateSeparator = QelCalendarLocaleValue(LOCALE_SDATE);
    m_strTimeSeparator = QelCalendarLocaleValue(LOCALE_STIME);
    if (m_bShowDate) {
        CString strOrder = QelCalendarLocaleValue(LOCALE_IDATE);
        const WCHAR ch = strOrder.IsEmpty() ? L'0' : strOrder[0];
        static const int kOrders[3][3] = {
            {PartMonth, PartDay, PartYear}, {PartDay, PartMonth, PartYear}, {PartYear, PartMonth, PartDay}};
        const int* order = kOrders[ch == L'1' ? 1 : (ch == L'2' ? 2 : 0)];
        for (int i = 0; i < 3; i++) m_arPartTypes[m_nParts++] = order[i];
    }
    if (m_bShowTime) {
        m_arPartTypes[m_nParts++] = PartHour;
        m_arPartTypes[m_nParts++] = PartMinute;
        if (m_bShowSeconds) m_arPartTypes[m_nParts++] = PartSecond;
        if (m_bLocaleClock) m_b24Hour = QelCalendarLocaleValue(LOCALE_ITIME).Left(1) == L"1";
        if (!m_b24Hour) m_arPartTypes[m_nParts++] = PartAmPm;
    }
    for (int i = m_nParts; i < MaxParts; i++) m_arPartTypes[i] = 0;
    m_strAM = Designator(LOCALE_S1159, L"AM");
    m_strPM = Designator(LOCALE_S2359, L"PM");
    m_nSelectedIndex = m_bHasCheck ? 1 : 0;
    m_nSelectedType = m_nParts > m_nSelectedIndex ? m_arPartTypes[m_nSelectedIndex] : 0;
}

CString CQelPDateTimeCtrl::PartText(const COleDateTime& date, int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nParts) return CString();
    static const LPCWSTR kMonthFormats[3] = {L"%b", L"%B", L"%m"};
    CString str;
    switch (m_arPartTypes[nIndex]) {
    case PartDay: return date.Format(L"%d");
    case PartMonth: return date.Format(kMonthFormats[std::min(2, std::max(0, m_nMonthFormat))]);
    case PartYear: str.Format(L"%04d", date.GetYear()); return str;
    case PartHour: return date.Format(m_b24Hour ? L"%H" : L"%I");
    case PartMinute: return date.Format(L"%M");
    case PartSecond: return date.Format(L"%S");
    case PartAmPm:
        str = date.Format(L"%p");
        if (str.IsEmpty()) str = date.GetHour() > 11 ? m_strPM : m_strAM;
        return str;
    }
    return str;
}

CString CQelPDateTimeCtrl::SeparatorAfter(int nIndex) const {
    if (nIndex < 0 || nIndex + 1 >= m_nParts) return CString();
    const int a = m_arPartTypes[nIndex], b = m_arPartTypes[nIndex + 1];
    if (IsDatePart(a) && IsDatePart(b)) return m_strDateSeparator;
    if (IsTimePart(a) && IsTimePart(b)) return m_strTimeSeparator;
    return L" ";
}

CString CQelPDateTimeCtrl::GetText() {
    CQelPCalendarLocaleScope locale;
    CString strText;
    for (int i = m_bHasCheck ? 1 : 0; i < m_nParts; i++) strText += PartText(m_Date, i) + SeparatorAfter(i);
    return strText;
}

// -------------------------------------------------------------------- layout

void CQelPDateTimeCtrl::CreateSpin() {
    if (m_wndSpin.GetSafeHwnd() != NULL) return;
    m_wndSpin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, CRect(0, 0, 1, 1), this, SpinId);
    // The flat looks draw a date-time control's spin their own way.
    m_wndSpin.m_bIsDateTimeControl = TRUE;
}

void CQelPDateTimeCtrl::Layout(int l, int t, int r, int b) {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    CFont* pOld =
        dc.SelectObject(CFont::FromHandle(m_hFont != NULL ? m_hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    CQelPCalendarLocaleScope locale;
    if (CQelPCalendar::IsEmptyDate(m_WidthSample)) {
        int nMonth = 9;
        if (m_nMonthFormat == 0 || m_nMonthFormat == 1) {
            int nWidest = -1;
            for (int m = 1; m <= 12; m++) {
                int cx =
                    dc.GetTextExtent(COleDateTime(1998, m, 1, 0, 0, 0).Format(m_nMonthFormat == 1 ? L"%B" : L"%b")).cx;
                if (cx > nWidest) nWidest = cx, nMonth = m;
            }
        }
        m_WidthSample = COleDateTime(2000, nMonth, 20, 0, 0, 0);
    }
    PartsFromLocale();
    m_rectText = CRect(l, t + 2, r, b - 2);
    const int h = b - t;
    TEXTMETRICW tm;
    dc.GetTextMetrics(&tm);
    m_nRowHeight = m_bAutoSize ? tm.tmHeight + 6 : h;
    const int g = m_nRowHeight - 4;
    if (m_bHasCheck) {
        CSize s = CQelPVisualManager::GetInstance()->GetCheckBoxSize();
        const int m = g_QelGlobalUtils.ScaleByDPI(2);
        const int y0 = std::max(0, (int)((h - s.cy) * 0.5 + 0.5));
        m_rectCheck = CRect(l + m, t + y0, l + m + s.cx, t + y0 + s.cy);
        m_rectText.left = l + s.cx + 2 * m;
        m_arPartRects[0] = m_rectCheck;
    } else {
        m_rectCheck.SetRectEmpty();
    }
    m_rectText.top = t;
    m_rectText.bottom = t + m_nRowHeight;
    int x = m_rectText.left;
    int i = m_bHasCheck ? 1 : 0;
    for (; i < m_nParts; i++) {
        CString strText = PartText(m_WidthSample, i);
        if (m_arPartTypes[i] == PartYear) strText.Format(L"%04d", m_Date.GetYear());
        const int cx = dc.GetTextExtent(strText).cx;
        m_arPartRects[i] = CRect(x, m_rectText.top, x + cx, m_rectText.bottom);
        x = m_arPartRects[i].right + dc.GetTextExtent(SeparatorAfter(i)).cx;
    }
    for (; i < MaxParts; i++) m_arPartRects[i].SetRectEmpty();
    const int last = m_nParts > 0 ? m_arPartRects[m_nParts - 1].right : m_rectText.left;
    m_rectText.right = last + 2;
    m_nContentWidth = last + 4 + (m_bShowSpin ? g : 0);
    if (!m_bAutoSize) {
        m_nContentWidth = r - l;
        m_nRowHeight = h;
    }
    if (m_bShowDropDown && m_bShowDate) {
        if (m_bAutoSize) m_nContentWidth += m_nRowHeight - 2;
        int bx = l + m_nContentWidth - (m_nRowHeight - 2);
        int bx2 = bx - 1;
        if (m_bShowSpin) {
            bx = bx2 - g + 1;
            bx2 = bx - 2;
        }
        const int left = m_bAutoSize ? bx2 : bx;
        m_rectDropButton = CRect(left, t, left + m_nRowHeight - 2, t + m_nRowHeight);
        m_rectText.right = left - 1;
    } else {
        m_rectDropButton.SetRectEmpty();
    }
    dc.SelectObject(pOld);
    if (m_bAutoSize)
        SetWindowPos(NULL, -1, -1, m_nContentWidth + 2, m_nRowHeight + 2,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (m_bShowSpin) {
        CreateSpin();
        if (m_wndSpin.GetSafeHwnd() != NULL) {
            m_wndSpin.SetWindowPos(NULL, l + m_nContentWidth + (m_bAutoSize ? 0 : 2) - g - 2, t, g,
                                   m_nRowHeight - (m_bAutoSize ? 2 : 0), SWP_NOZORDER | SWP_NOACTIVATE);
            m_wndSpin.ShowWindow(SW_SHOW);
            m_wndSpin.EnableWindow(IsWindowEnabled() && IsTicked());
        }
    } else if (m_wndSpin.GetSafeHwnd() != NULL) {
        m_wndSpin.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        m_wndSpin.ShowWindow(SW_HIDE);
    }
}

// ------------------------------------------------------------------- editing

void CQelPDateTimeCtrl::Store(const COleDateTime& date) {
    m_Date = date;
    if (GetSafeHwnd() != NULL) RedrawWindow(m_rectText, NULL, QelRedrawNow);
    OnDateChanged();
}

BOOL CQelPDateTimeCtrl::StoreIfChanged(const COleDateTime& date) {
    if (!IsInRange(date) || date == m_Date) return FALSE;
    Store(date);
    return TRUE;
}

void CQelPDateTimeCtrl::TypeDigit(int d) {
    // An unticked control still edits the value behind its empty date.
    if (m_nSelectedType == 0) return;
    int day = m_Date.GetDay(), month = m_Date.GetMonth(), year = m_Date.GetYear();
    int hour = m_Date.GetHour(), minute = m_Date.GetMinute(), second = m_Date.GetSecond();
    if (m_nPendingDigit == -1) m_nYearDigits = 0;
    const int v = m_nPendingDigit == -1 ? d : m_nPendingDigit * 10 + d;
    switch (m_nSelectedType) {
    case PartDay: day = v; break;
    case PartMonth:
        if (m_nMonthFormat == 2 && v >= 1 && v <= 12) {
            month = v;
            if (d >= 2 && m_nPendingDigit == -1) m_nPendingDigit = 0;  // no second digit can follow
        }
        break;
    case PartYear: {
        const int L = m_nYearLimit;
        int y = (year / 100) * 100 + v;
        if (y < L - 99) y = (L / 100) * 100 + v;
        if (y > L) y = ((L - 100) / 100) * 100 + v;
        year = y;
        m_nYearDigits++;
        break;
    }
    case PartHour:
        if (m_b24Hour) {
            hour = v;
        } else {
            const BOOL bAfternoon = hour >= 12;
            int h = v > 12 ? d : v;
            // The entry 12 keeps the half of the day shown: noon in the
            // afternoon, midnight in the morning.
            if (h == 12)
                hour = bAfternoon ? 12 : 0;
            else
                hour = bAfternoon ? h + 12 : h;
        }
        break;
    case PartMinute: minute = v; break;
    case PartSecond: second = v; break;
    default: return;  // check box and AM/PM take no digits
    }
    // The rebuilt date is stored (and reported) whenever it is valid, also
    // when the digit left it as it was.
    const COleDateTime date = Build(year, month, day, hour, minute, second);
    BOOL bStored = FALSE;
    if (IsInRange(date)) {
        Store(date);
        bStored = TRUE;
    }
    if (m_nPendingDigit == -1) {
        if (m_nSelectedType == PartHour && !m_b24Hour)
            m_nPendingDigit = d == 1 ? 1 : -1;
        else
            m_nPendingDigit = d;
    } else if (bStored && m_nSelectedIndex < m_nParts - 1) {
        if (!(m_nSelectedType == PartYear && m_nYearDigits < 2)) {
            m_nPendingDigit = -1;
            MoveSelection(1);
        }
    } else if (m_nSelectedType == PartYear && m_nYearDigits >= 2) {
        m_nPendingDigit = -1;
        m_nYearDigits = 0;
    }
}

void CQelPDateTimeCtrl::TypeMonthLetter(UINT nChar) {
    CQelPCalendarLocaleScope locale;
    const int year = m_Date.GetYear(), month = m_Date.GetMonth(), day = m_Date.GetDay();
    for (int n = 1; n <= 11; n++) {
        const int m = (month - 1 + n) % 12 + 1;
        CString strName = COleDateTime(year, m, 1, 0, 0, 0).Format(m_nMonthFormat == 1 ? L"%B" : L"%b");
        if (strName.GetLength() < 2 || strName[0] != (WCHAR)nChar) continue;
        const int nDays = CQelPCalendar::GetDaysInMonth(m, year);
        const int newDay = day == CQelPCalendar::GetDaysInMonth(month, year) ? nDays : std::min(day, nDays);
        COleDateTime date = Build(year, m, newDay, m_Date.GetHour(), m_Date.GetMinute(), m_Date.GetSecond());
        if (IsInRange(date)) Store(date);
        return;
    }
}

void CQelPDateTimeCtrl::TypeAmPm(UINT nChar) {
    const WCHAR ch = (WCHAR)(ULONG_PTR)::CharUpperW((LPWSTR)(ULONG_PTR)(WCHAR)nChar);
    int hour = m_Date.GetHour();
    if (!m_strPM.IsEmpty() && ch == m_strPM[0] && hour < 12)
        hour += 12;
    else if (!m_strAM.IsEmpty() && ch == m_strAM[0] && hour >= 12)
        hour -= 12;
    StoreIfChanged(
        Build(m_Date.GetYear(), m_Date.GetMonth(), m_Date.GetDay(), hour, m_Date.GetMinute(), m_Date.GetSecond()));
}

void CQelPDateTimeCtrl::Step(int nDelta) {
    int day = m_Date.GetDay(), month = m_Date.GetMonth(), year = m_Date.GetYear();
    int hour = m_Date.GetHour(), minute = m_Date.GetMinute(), second = m_Date.GetSecond();
    const int nDays = CQelPCalendar::GetDaysInMonth(month, year);
    switch (m_nSelectedType) {
    case PartDay: day = day + nDelta > nDays ? 1 : (day + nDelta < 1 ? nDays : day + nDelta); break;
    case PartMonth: {
        month = month + nDelta > 12 ? 1 : (month + nDelta < 1 ? 12 : month + nDelta);
        const int nNew = CQelPCalendar::GetDaysInMonth(month, year);
        if (day == nDays || day > nNew) day = nNew;
        break;
    }
    case PartYear:
        year = std::min(9998, std::max(100, year + nDelta));
        day = std::min(day, CQelPCalendar::GetDaysInMonth(month, year));
        break;
    case PartHour: hour = (hour + nDelta + 24) % 24; break;
    case PartMinute: minute = (minute + nDelta + 60) % 60; break;
    case PartSecond: second = (second + nDelta + 60) % 60; break;
    case PartAmPm: hour = hour < 12 ? hour + 12 : hour - 12; break;
    default: return;
    }
    COleDateTime date = Build(year, month, day, hour, minute, second);
    if (date.GetStatus() == COleDateTime::valid) {
        if (nDelta > 0 && date > m_MaxDate) date = m_MaxDate;
        if (nDelta < 0 && date < m_MinDate) date = m_MinDate;
    }
    StoreIfChanged(date);
}

void CQelPDateTimeCtrl::JumpToEnd(BOOL bEnd) {
    int day = m_Date.GetDay(), month = m_Date.GetMonth(), year = m_Date.GetYear();
    int hour = m_Date.GetHour(), minute = m_Date.GetMinute(), second = m_Date.GetSecond();
    switch (m_nSelectedType) {
    case PartDay: day = bEnd ? CQelPCalendar::GetDaysInMonth(month, year) : 1; break;
    case PartMonth:
        month = bEnd ? 12 : 1;
        day = std::min(day, CQelPCalendar::GetDaysInMonth(month, year));
        break;
    case PartHour: hour = bEnd ? 23 : 0; break;
    case PartMinute: minute = bEnd ? 59 : 0; break;
    case PartSecond: second = bEnd ? 59 : 0; break;
    default: return;
    }
    StoreIfChanged(Build(year, month, day, hour, minute, second));
}

void CQelPDateTimeCtrl::MoveSelection(int nDelta) {
    if (m_nParts == 0 || !IsTicked()) return;
    const int nOld = m_nSelectedIndex;
    m_nSelectedIndex = (m_nSelectedIndex + nDelta + m_nParts) % m_nParts;
    m_nSelectedType = m_arPartTypes[m_nSelectedIndex];
    RedrawPart(nOld);
    RedrawPart(m_nSelectedIndex);
}

void CQelPDateTimeCtrl::RedrawPart(int nIndex) {
    if (GetSafeHwnd() == NULL || nIndex < 0 || nIndex >= m_nParts) return;
    CRect rect = m_arPartRects[nIndex];
    rect.InflateRect(1, 1);
    RedrawWindow(rect, NULL, QelRedrawNow);
}

void CQelPDateTimeCtrl::ToggleCheck() {
    const COleDateTime before = GetDate();
    m_bTicked = !m_bTicked;
    if (m_bShowSpin && m_wndSpin.GetSafeHwnd() != NULL) m_wndSpin.EnableWindow(m_bTicked);
    if (m_bTicked && CQelPCalendar::IsEmptyDate(m_Date)) m_Date = COleDateTime::GetCurrentTime();
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, QelRedrawNow);
    // The value the parent reads changed (to or from the empty date): say so.
    if (!(GetDate() == before)) OnDateChanged();
}

void CQelPDateTimeCtrl::OnDateChanged() {
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), (LPARAM)GetSafeHwnd());
}

void CQelPDateTimeCtrl::OnDropButtonReleased() {
    m_bDropButtonPressed = FALSE;
    CRect rect = m_rectDropButton;
    rect.InflateRect(2, 2);
    if (GetSafeHwnd() != NULL) RedrawWindow(rect, NULL, QelRedrawNow);
}

void CQelPDateTimeCtrl::ToggleCalendar() {
    if (!m_bShowDropDown) return;
    if (m_pPopupCalendar != NULL) {
        OnCalendarDateChosen(COleDateTime());
        return;
    }
    m_bDropButtonPressed = TRUE;
    CRect rect = m_rectDropButton;
    rect.InflateRect(2, 2);
    RedrawWindow(rect, NULL, QelRedrawNow);
    CQelPCalendar* pCalendar = new CQelPCalendar;
    pCalendar->SetDate(m_Date);
    pCalendar->SetFirstDayOfWeek(-1);
    pCalendar->EnableTodayButton(TRUE);
    pCalendar->EnableVisualManagerStyle(m_bVisualManagerStyle);
    pCalendar->SetMinDate(m_MinDate);
    pCalendar->SetMaxDate(m_MaxDate);
    CRect window;
    GetWindowRect(window);
    m_pPopupCalendar = pCalendar;
    if (!pCalendar->Create(WS_POPUP | WS_VISIBLE, CRect(window.left, window.bottom, window.left, window.bottom), this,
                           0)) {
        // The calendar is gone already: the class library's CreateEx ends the
        // window life of an object whose window could not be made, and a
        // popup calendar deletes itself then.
        m_pPopupCalendar = NULL;
    }
}

void CQelPDateTimeCtrl::OnCalendarDateChosen(const COleDateTime& date) {
    if (m_pPopupCalendar == NULL) return;
    BOOL bChanged = FALSE;
    if (!CQelPCalendar::IsEmptyDate(date)) {
        COleDateTime current = GetDate();
        if (date.GetDay() != current.GetDay() || date.GetMonth() != current.GetMonth() ||
            date.GetYear() != current.GetYear()) {
            COleDateTime value = Build(date.GetYear(), date.GetMonth(), date.GetDay(), current.GetHour(),
                                       current.GetMinute(), current.GetSecond());
            SetDate(value);
            bChanged = TRUE;
        }
    }
    CQelPCalendar* pCalendar = m_pPopupCalendar;
    m_pPopupCalendar = NULL;  // the calendar's own focus loss may call back while it closes
    pCalendar->SendMessage(WM_CLOSE);
    if (GetSafeHwnd() != NULL) {
        SetFocus();
        m_bDropButtonPressed = FALSE;
        if (bChanged) OnDateChanged();
    }
}

// ------------------------------------------------------------------ messages

BOOL CQelPDateTimeCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = (cs.style & ~1UL) | 0xA;
    m_bCreated = TRUE;
    // A child without an id takes one made of the object's address (the low
    // word, never 0): its notifications name it.
    if ((cs.style & WS_CHILD) && cs.hMenu == NULL) {
        UINT nID = (UINT)((UINT_PTR)this & 0xFFFF);
        if (nID == 0) nID = 0xFFFF;
        cs.hMenu = (HMENU)(UINT_PTR)nID;
    }
    return CButton::PreCreateWindow(cs);
}

void CQelPDateTimeCtrl::PreSubclassWindow() {
    ModifyStyle(1, BS_OWNERDRAW | (m_bCreated ? 0 : WS_BORDER));
    CButton::PreSubclassWindow();
    CRect rect;
    GetClientRect(rect);
    if (rect.Width() > 0 && rect.Height() > 0) Layout(rect.left, rect.top, rect.right - 4, rect.bottom - 4);
}

int CQelPDateTimeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
    ModifyStyle(0xF, BS_OWNERDRAW);
    CreateSpin();
    CRect rect;
    GetClientRect(rect);
    Layout(rect.left, rect.top, rect.right, rect.bottom);
    Invalidate();
    return 0;
}

void CQelPDateTimeCtrl::OnSize(UINT nType, int cx, int cy) {
    CButton::OnSize(nType, cx, cy);
    CRect rect;
    GetClientRect(rect);
    Layout(rect.left, rect.top, rect.right, rect.bottom);
    Invalidate();
}

void CQelPDateTimeCtrl::OnDestroy() {
    OnCalendarDateChosen(COleDateTime());
    CButton::OnDestroy();
}

void CQelPDateTimeCtrl::OnEnable(BOOL bEnable) {
    CButton::OnEnable(bEnable);
    if (m_wndSpin.GetSafeHwnd() != NULL) {
        m_wndSpin.EnableWindow(bEnable && IsTicked());
        m_wndSpin.RedrawWindow();
    }
}

LRESULT CQelPDateTimeCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = (HFONT)wParam;
    if (LOWORD(lParam)) {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

LRESULT CQelPDateTimeCtrl::OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_hFont; }

void CQelPDateTimeCtrl::OnSetFocus(CWnd* pOldWnd) {
    CButton::OnSetFocus(pOldWnd);
    if (m_nSelectedIndex >= 0 && m_nSelectedIndex < m_nParts) m_nSelectedType = m_arPartTypes[m_nSelectedIndex];
    m_bFocused = TRUE;
    RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPDateTimeCtrl::OnKillFocus(CWnd* pNewWnd) {
    m_bFocused = FALSE;
    m_nPendingDigit = -1;
    RedrawWindow(NULL, NULL, QelRedrawNow);
    CButton::OnKillFocus(pNewWnd);
}

UINT CQelPDateTimeCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CQelPDateTimeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!IsWindowEnabled()) return;
    if (nChar >= '0' && nChar <= '9') {
        TypeDigit(nChar - '0');
        return;
    }
    if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) {
        TypeDigit(nChar - VK_NUMPAD0);
        return;
    }
    if (nChar < 0x80 && isalpha((int)nChar)) {
        if (m_nSelectedType == PartMonth && m_nMonthFormat != 2)
            TypeMonthLetter(nChar);
        else if (m_nSelectedType == PartAmPm)
            TypeAmPm(nChar);
        return;
    }
    m_nPendingDigit = -1;
    switch (nChar) {
    case VK_SPACE:
        if (m_nSelectedType == PartCheck)
            ToggleCheck();
        else if (m_nSelectedType == PartAmPm)
            Step(1);
        break;
    case VK_UP: Step(1); break;
    case VK_DOWN: Step(-1); break;
    case VK_END: JumpToEnd(TRUE); break;
    case VK_HOME: JumpToEnd(FALSE); break;
    case VK_LEFT: MoveSelection(-1); break;
    case VK_RIGHT: MoveSelection(1); break;
    }
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CQelPDateTimeCtrl::OnLButtonDown(UINT, CPoint point) {
    m_nPendingDigit = -1;
    SetFocus();
    if (m_rectDropButton.PtInRect(point) && IsWindowEnabled()) {
        if (m_bShowDropDown && m_bShowDate && IsTicked()) {
            m_bDropButtonPressed = TRUE;
            SetCapture();
            ToggleCalendar();
        }
        return;
    }
    int nFound = -1;
    for (int i = 0; i < m_nParts && nFound < 0; i++)
        if (m_arPartRects[i].PtInRect(point)) nFound = i;
    if (nFound < 0) {
        m_nSelectedType = 0;
        for (CPoint pt = point; m_rectText.PtInRect(point) && pt.x < m_rectText.right && nFound < 0; pt.x++)
            for (int i = 0; i < m_nParts && nFound < 0; i++)
                if (m_arPartRects[i].PtInRect(pt)) nFound = i;
        if (nFound < 0) return;
    }
    const int nType = m_arPartTypes[nFound];
    if (!IsTicked() && nType != PartCheck) return;
    const int nOld = m_nSelectedIndex;
    m_nSelectedIndex = nFound;
    m_nSelectedType = nType;
    if (nType == PartCheck) ToggleCheck();
    if (nOld != nFound) {
        RedrawPart(nOld);
        RedrawPart(nFound);
    }
}

void CQelPDateTimeCtrl::OnLButtonUp(UINT, CPoint) {
    if (!m_bDropButtonPressed) return;
    OnDropButtonReleased();
    if (GetCapture() == this) ReleaseCapture();
    if (m_pPopupCalendar != NULL) m_pPopupCalendar->SetFocus();
}

void CQelPDateTimeCtrl::OnMouseMove(UINT, CPoint point) {
    if (!IsWindowEnabled()) return;
    BOOL bCheckHot = m_bHasCheck && m_rectCheck.PtInRect(point);
    BOOL bDropHot = m_bShowDropDown && m_rectDropButton.PtInRect(point);
    BOOL bChanged = FALSE;
    if (bCheckHot != m_bCheckHot) {
        m_bCheckHot = bCheckHot;
        InvalidateRect(m_rectCheck);
        bChanged = TRUE;
    }
    if (bDropHot != m_bDropButtonHot) {
        m_bDropButtonHot = bDropHot;
        InvalidateRect(m_rectDropButton);
        bChanged = TRUE;
    }
    if (bChanged && !m_bTracking) {
        // The hot parts go cold when the mouse leaves the control.
        TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        m_bTracking = TrackMouseLeaveTimer(&tme);
    }
}

LRESULT CQelPDateTimeCtrl::OnMouseLeave(WPARAM, LPARAM) {
    m_bTracking = FALSE;
    if (m_bCheckHot) {
        m_bCheckHot = FALSE;
        InvalidateRect(m_rectCheck);
    }
    if (m_bDropButtonHot) {
        m_bDropButtonHot = FALSE;
        InvalidateRect(m_rectDropButton);
    }
    return 0;
}

void CQelPDateTimeCtrl::OnCancelMode() {
    Default();
    if (m_bTracking) OnMouseLeave(0, 0);
}

BOOL CQelPDateTimeCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (IsTicked() && nHitTest == HTCLIENT) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (m_rectText.PtInRect(point) && !(m_bShowDropDown && m_rectDropButton.PtInRect(point))) {
            ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
            return TRUE;
        }
    }
    return (BOOL)Default();
}

void CQelPDateTimeCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    if ((GetStyle() & WS_BORDER) && lpncsp != NULL) ::InflateRect(&lpncsp->rgrc[0], -1, -1);
    Default();
}

void CQelPDateTimeCtrl::OnNcPaint() {
    if (GetStyle() & WS_BORDER) {
        CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
        return;
    }
    Default();
}

LRESULT CQelPDateTimeCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_NONCLIENT) && (GetStyle() & WS_BORDER)) {
        CRect rect;
        GetWindowRect(rect);
        CQelPVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle((HDC)wParam),
                                                               CRect(0, 0, rect.Width(), rect.Height()), this, FALSE);
    }
    return Default();
}

BOOL CQelPDateTimeCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (!IsWindowEnabled()) return TRUE;
    if (m_pPopupCalendar != NULL) {
        m_pPopupCalendar->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
        return TRUE;
    }
    const int steps = abs(zDelta / 120);
    for (int i = 0; i < steps; i++) Step(zDelta < 0 ? 1 : -1);
    return TRUE;
}

void CQelPDateTimeCtrl::OnRButtonDown(UINT, CPoint) {}
void CQelPDateTimeCtrl::OnRButtonUp(UINT, CPoint) {}

BOOL CQelPDateTimeCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CQelPDateTimeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    RedrawWindow(NULL, NULL, QelRedrawNow);
    return 0;
}

BOOL CQelPDateTimeCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = (NMHDR*)lParam;
    if (pHdr != NULL && pHdr->idFrom == SpinId) {
        if (pHdr->code == UDN_DELTAPOS) Step(((NMUPDOWN*)lParam)->iDelta < 0 ? 1 : -1);
        SetFocus();
    }
    return CButton::OnNotify(wParam, lParam, pResult);
}

// ------------------------------------------------------------------- drawing

void CQelPDateTimeCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect client;
    GetClientRect(client);
    const BOOL bDisabled = (lpDIS->itemState & ODS_DISABLED) != 0;
    COLORREF clrDefault = g_QelGlobalData.clrWindowText;
    if (m_clrBackground != QelNoColor) {
        pDC->FillSolidRect(client, m_clrBackground);
    } else if (m_bVisualManagerStyle) {
        // The look answers as for a library edit (one without a window).
        CQelPEdit edit;
        CBrush* pBrush = CQelPVisualManager::GetInstance()->GetEditBackgroundBrush(&edit);
        pDC->FillRect(client, pBrush != NULL ? pBrush : &g_QelGlobalData.brWindow);
        COLORREF clr = CQelPVisualManager::GetInstance()->GetEditTextColor(&edit);
        if (clr != QelNoColor) clrDefault = clr;
    } else {
        pDC->FillRect(client, bDisabled ? &g_QelGlobalData.brBtnFace : &g_QelGlobalData.brWindow);
    }
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOld =
        pDC->SelectObject(CFont::FromHandle(m_hFont != NULL ? m_hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    if (m_bHasCheck)
        CQelPVisualManager::GetInstance()->OnDrawCheckBox(
            pDC, m_rectCheck, (m_bFocused && m_nSelectedType == PartCheck) || m_bCheckHot, m_bTicked, !bDisabled);
    // The selected part's colours: in the looks' mode those of a calendar's
    // selection, else the system highlight.
    COLORREF clrSelected = g_QelGlobalData.clrHilite, clrSelectedText = g_QelGlobalData.clrTextHilite;
    if (m_bVisualManagerStyle) {
        CQelPCalendar calendar;
        QelCalendarColors colors;
        CQelPVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
        if (colors.clrSelected != QelNoColor) clrSelected = colors.clrSelected;
        if (colors.clrSelectedText != QelNoColor) clrSelectedText = colors.clrSelectedText;
    }
    CQelPCalendarLocaleScope locale;
    for (int i = m_bHasCheck ? 1 : 0; i < m_nParts; i++) {
        CRect rect = m_arPartRects[i];
        if (!m_rectDropButton.IsRectEmpty()) {
            if (rect.left > m_rectDropButton.left) continue;
            rect.right = std::min<int>(rect.right, m_rectDropButton.left);
        }
        COLORREF clr = !IsTicked() || bDisabled ? g_QelGlobalData.clrGrayedText
                                                : (m_clrText != QelNoColor ? m_clrText : clrDefault);
        CString strText = PartText(m_Date, i);
        if (IsTicked() && m_bFocused && i == m_nSelectedIndex) {
            CRect extent = rect;
            pDC->DrawText(strText, extent, DT_CALCRECT | DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            CRect fill(CPoint(rect.left + (rect.Width() - extent.Width()) / 2,
                              m_rectText.top + (m_rectText.Height() - extent.Height()) / 2 - 1),
                       extent.Size());
            pDC->FillSolidRect(fill, clrSelected);
            pDC->SetTextColor(clrSelectedText);
        } else {
            pDC->SetTextColor(clr);
        }
        pDC->DrawText(strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetTextColor(clr);
        if (i + 1 < m_nParts) {
            CRect sep(rect.right, rect.top, m_arPartRects[i + 1].left, rect.bottom);
            pDC->DrawText(SeparatorAfter(i), sep, DT_VCENTER | DT_SINGLELINE);
        }
    }
    if (!m_rectDropButton.IsRectEmpty())
        CQelPVisualManager::GetInstance()->OnDrawDateTimeDropButton(pDC, m_rectDropButton, bDisabled || !IsTicked(),
                                                                    m_bDropButtonPressed && !bDisabled,
                                                                    m_bDropButtonHot && !bDisabled, this);
    pDC->SelectObject(pOld);
    if (m_wndSpin.GetSafeHwnd() != NULL) m_wndSpin.RedrawWindow();
}
