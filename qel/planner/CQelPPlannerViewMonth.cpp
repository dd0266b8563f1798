// CQelPPlannerViewMonth: the weeks shown, the week rule, the grid of day
// cells, scrolling by weeks and the keys.
#include <algorithm>

#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPlannerViewWeek.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerViewMonth, CQelPPlannerView)

namespace {
const COleDateTimeSpan kMonthViewLastSecond(0, 23, 59, 59);
const int kMonthViewDefaultDays = 35;
const int kMonthViewMinDays = 14;
const int kMonthViewMaxDays = 42;
const int kMonthViewSunday = 1;  // calendar weekdays
const int kMonthViewMonday = 2;
const int kMonthViewSaturday = 7;
const DWORD kMonthViewWeekBarFlag = 0x200;  // draw flag: the week bar is shown
const int kMonthViewScrollPage = 5;
const int kMonthViewScrollTotal = 250;  // the position counts weeks, from 125
}  // namespace

CQelPPlannerViewMonth::CQelPPlannerViewMonth()
    : m_nDayCount(kMonthViewDefaultDays),
      m_bDrawTimeFinish(TRUE),
      m_bDrawTimeAsIcons(FALSE),
      m_bCompressWeekend(TRUE),
      m_nWeekCaptionType(0) {
    m_DateEnd = GetRangeEnd(m_DateStart);
}

int CQelPPlannerViewMonth::GetFirstCalendarDay() { return CQelPPlannerManagerCtrl::GetFirstDayOfWeek() + 1; }

COleDateTime CQelPPlannerViewMonth::GetRangeEnd(const COleDateTime& start) const {
    return QelAddDays(start, m_nDayCount - 1) + kMonthViewLastSecond;
}

COleDateTime CQelPPlannerViewMonth::GetWeekStart(const COleDateTime& date, int nFirstDay) const {
    if (m_bCompressWeekend && nFirstDay == kMonthViewSunday) nFirstDay = kMonthViewMonday;
    return QelStartOfWeek(date, nFirstDay);
}

COleDateTime CQelPPlannerViewMonth::CalculateDateStart(const COleDateTime& date) const {
    return GetWeekStart(QelMakeDate(date.GetYear(), date.GetMonth(), 1), GetFirstCalendarDay());
}

void CQelPPlannerViewMonth::OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) {
    if (pOldView != NULL) m_Date = pOldView->GetDate();
    m_nDayCount = kMonthViewDefaultDays;
    m_DateStart = CalculateDateStart(m_Date);
    m_DateEnd = GetRangeEnd(m_DateStart);
    if (m_Date > m_DateEnd || m_Date < m_DateStart) m_Date = m_DateStart;
    const COleDateTime start = pOldView != NULL ? pOldView->GetSelectionStart() : m_Date;
    const COleDateTime end = pOldView != NULL ? pOldView->GetSelectionEnd() : m_Date;
    SetSelection(start, end, FALSE);
    CQelPPlannerView::OnActivate(pPlanner, NULL);
}

void CQelPPlannerViewMonth::SetDate(const COleDateTime& date) {
    COleDateTime day = QelDateOnly(date);
    if (day < m_DateStart || day > m_DateEnd) {
        m_DateStart = GetWeekStart(day, GetFirstCalendarDay());
        m_DateEnd = GetRangeEnd(m_DateStart);
    }
    if (day < m_DateStart || day > m_DateEnd) day = m_DateStart;
    CQelPPlannerView::SetDate(day);
}

void CQelPPlannerViewMonth::SetDateInterval(const COleDateTime& date1, const COleDateTime& date2) {
    const int days = (int)(QelDateOnly(date2) - QelDateOnly(date1)).GetDays();
    int count = days / 7 * 7;
    if (days > count) count += 7;
    m_nDayCount = std::min(std::max(count, kMonthViewMinDays), kMonthViewMaxDays);
    COleDateTime start = date1;
    if (m_bCompressWeekend && GetFirstCalendarDay() == kMonthViewSunday) start = QelAddDays(start, 1);
    m_DateStart = GetWeekStart(start, GetFirstCalendarDay());
    m_DateEnd = GetRangeEnd(m_DateStart);
    if (m_Date < m_DateStart || m_Date > m_DateEnd) m_Date = m_DateStart;
    SetDate(m_Date);
}

void CQelPPlannerViewMonth::SetCompressWeekend(BOOL bCompress) {
    if (m_bCompressWeekend == bCompress) return;
    m_bCompressWeekend = bCompress;
    if (GetFirstCalendarDay() == kMonthViewMonday) {
        CQelPPlannerView::AdjustLayout(TRUE);
        return;
    }
    m_DateStart = GetWeekStart(m_DateStart, GetFirstCalendarDay());
    m_DateEnd = GetRangeEnd(m_DateStart);
    SetDate(m_Date);
}

void CQelPPlannerViewMonth::SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw) {
    COleDateTime start = sel1;
    COleDateTime end = sel2;
    CQelPPlannerViewWeek::WidenSelectionToDays(start, end);
    CQelPPlannerView::SetSelection(start, end, bRedraw);
}

void CQelPPlannerViewMonth::SetDrawTimeFinish(BOOL bDraw) { SetLayoutOption(m_bDrawTimeFinish, bDraw); }

void CQelPPlannerViewMonth::SetDrawTimeAsIcons(BOOL bDraw) { SetLayoutOption(m_bDrawTimeAsIcons, bDraw); }

void CQelPPlannerViewMonth::SetWeekCaptionType(int nType) {
    if (m_nWeekCaptionType == nType) return;
    m_nWeekCaptionType = nType;
    if (GetDrawFlags() & kMonthViewWeekBarFlag) CQelPPlannerView::AdjustLayout(TRUE);
}

void CQelPPlannerViewMonth::GetCaptionFormatStrings(CStringArray& formats) {
    formats.RemoveAll();
    formats.Add(L"dddd");
    formats.Add(L"ddd");
}

BOOL CQelPPlannerViewMonth::CanCaptureAppointment(int nHit) const {
    return CQelPPlannerViewWeek::CanCaptureEdge(IsReadOnly(), nHit);
}

CString CQelPPlannerViewMonth::GetAccName() const { return L"Month View"; }

// ---- layout, painting and keys -----------------------------------------------------

void CQelPPlannerViewMonth::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) {
    m_rectApps = rectClient;
    AdjustScrollSizes();
}

void CQelPPlannerViewMonth::AdjustScrollSizes() {
    // The position counts the weeks moved, from the middle of the range.
    AdjustWeekCounter(kMonthViewScrollPage, kMonthViewScrollTotal);
}

BOOL CQelPPlannerViewMonth::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    return ScrollByWeeks(nSBCode, nPos, pScrollBar);
}

void CQelPPlannerViewMonth::AdjustRects() {
    const CRect& view = m_rectApps;
    const int weeks = (QelDayCount(m_DateStart, m_DateEnd) + 1) / 7;
    if (weeks <= 0) return;
    const int columns = m_bCompressWeekend ? 6 : 7;
    const int w = CQelPGraphicsManagerGDI::RoundToInt((double)view.Width() / columns) - 1;
    const int h = CQelPGraphicsManagerGDI::RoundToInt((double)view.Height() / weeks) - 1;
    if (m_ViewRects.GetSize() != m_nDayCount) m_ViewRects.SetSize(m_nDayCount);
    int firstDay = GetFirstCalendarDay();
    if (m_bCompressWeekend && firstDay == kMonthViewSunday) firstDay = kMonthViewMonday;

    for (int week = 0; week < weeks; week++) {
        const int top = view.top + week * (h + 1);
        const int bottom = week == weeks - 1 ? view.bottom : top + h;
        int left = view.left;
        int column = 1;
        for (int i = 0; i < 7; i++) {
            const int index = week * 7 + i;
            if (index >= m_ViewRects.GetSize()) break;
            const int weekday = (firstDay - 1 + i) % 7 + 1;
            CRect r(left, top, column == columns ? view.right : left + w, bottom);
            if (m_bCompressWeekend && weekday == kMonthViewSaturday) {
                r.bottom = top + h / 2;
            } else if (m_bCompressWeekend && weekday == kMonthViewSunday) {
                r.top = top + h / 2 + 1;
            }
            m_ViewRects[index] = r;
            // Saturday and Sunday share a column while the weekend is compressed.
            if (!(m_bCompressWeekend && weekday == kMonthViewSaturday)) {
                left += w + 1;
                column++;
            }
        }
    }
}

void CQelPPlannerViewMonth::AdjustAppointments() { ClearVisibleUpDownIcons(); }

void CQelPPlannerViewMonth::OnPaint(CDC* pDC, const CRect& rectClient) {
    OnDrawClient(pDC, rectClient);
    UpdateToolTips();
}

void CQelPPlannerViewMonth::OnDrawClient(CDC* pDC, const CRect& /*rect*/) { FillDayCells(pDC); }

BOOL CQelPPlannerViewMonth::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (CancelHoldByKey()) return TRUE;
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (HandleWholeDayPageKey(nChar, GetWeekStart(QelDateOnly(m_Date), GetFirstCalendarDay()), bShift)) return TRUE;
    int days = 0;
    switch (nChar) {
    case VK_LEFT: days = -1; break;
    case VK_RIGHT: days = 1; break;
    case VK_UP: days = -7; break;
    case VK_DOWN: days = 7; break;
    default: return FALSE;
    }
    MoveWholeDaySelection(QelAddDays(m_Selection[1], days), bShift);
    return TRUE;
}
