// CQelPPlannerViewMonth: the weeks shown, the week rule, the grid of day
// cells, scrolling by weeks and the keys.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentBaseStorage.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPlannerViewWeek.h"
#include "CQelPVisualManager.h"
#include "QelPlannerClock.h"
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
const DWORD kMonthViewWeekBarFlag = 0x200;                 // draw flags: the week bar is shown,
const DWORD kMonthViewBoldCaptions = 0x400;                //   day captions bold,
const DWORD kMonthViewShortCaptions = 0x800;               //   short day captions, aligned left,
const DWORD kMonthViewBoldMarks = 0x100000;                //   today's and each 1st's caption bold,
const DWORD kMonthViewBigCaptions = 0x200000;              //   day captions in the large font,
const DWORD kMonthViewBoldHeader = 0x1000000;              //   day-of-week names bold,
const DWORD kMonthViewBoldToday = 0x2000000;               //   today's day-of-week name bold,
const DWORD kMonthViewBigHeader = 0x4000000;               //   the header 5/4 high in the large font,
const DWORD kMonthViewUpperHeader = 0x8000000;             //   day-of-week names in capitals,
const DWORD kMonthViewNarrowWeekBar = 0x10000000;          //   the week bar as wide as a caption,
const DWORD kMonthViewTallWeekCaptions = 0x20000000;       //   week captions over the whole row
const int kMonthViewWeekBarExtra = 3;                      // the week bar's width beyond a text row
const int kMonthViewLineGap = 2;                           // between appointment lines
const int kMonthViewCaptionMargin = 4;                     // a caption's text must fit its width less this
const LPCWSTR kMonthViewMeasureText = L"AAA 00 - AAA 00";  // the widest week range
const int kMonthViewScrollPage = 5;
const int kMonthViewScrollTotal = 250;  // the position counts weeks, from 125
}  // namespace

CQelPPlannerViewMonth::CQelPPlannerViewMonth()
    : m_nHeaderHeight(0),
      m_nWeekBarWidth(0),
      m_nDayCount(kMonthViewDefaultDays),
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

int CQelPPlannerViewMonth::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) {
    const DWORD flags = GetDrawFlags();
    m_rectApps = rectClient;
    m_nHeaderHeight = m_nRowHeight;
    if (flags & kMonthViewBigHeader) m_nHeaderHeight = m_nHeaderHeight * 5 / 4;
    m_nWeekBarWidth = 0;
    if (flags & kMonthViewWeekBarFlag)
        m_nWeekBarWidth = (flags & kMonthViewNarrowWeekBar) ? GetRowHeight() : m_nRowHeight + kMonthViewWeekBarExtra;
    m_rectApps.left += m_nWeekBarWidth;
    AdjustScrollSizes();
    m_rectApps.top += m_nHeaderHeight;
    return m_nHeaderHeight;
}

void CQelPPlannerViewMonth::AdjustScrollSizes() {
    // The position counts the weeks moved, from the middle of the range.
    AdjustWeekCounter(kMonthViewScrollPage, kMonthViewScrollTotal);
}

BOOL CQelPPlannerViewMonth::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    return ScrollByWeeks(nSBCode, nPos, pScrollBar);
}

int CQelPPlannerViewMonth::AdjustRects() {
    const CRect& view = m_rectApps;
    const int weeks = (QelDayCount(m_DateStart, m_DateEnd) + 1) / 7;
    if (weeks <= 0) return 0;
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

    if (m_nWeekBarWidth <= 0) return 0;
    const DWORD flags = GetDrawFlags();
    m_WeekRects.SetSize(weeks);
    // A week that begins with the stacked Saturday and Sunday takes its
    // height from its Monday.
    const BOOL bStackedStart =
        m_bCompressWeekend && m_ViewRects.GetSize() > 1 && m_ViewRects[0].top != m_ViewRects[1].top;
    for (int week = 0; week < weeks; week++) {
        const int reference = std::min(week * 7 + (bStackedStart ? 2 : 0), (int)m_ViewRects.GetSize() - 1);
        CRect r = m_ViewRects[reference];
        r.right = view.left;
        r.left = view.left - ((flags & kMonthViewNarrowWeekBar) ? GetRowHeight() : m_nRowHeight);
        if (!(flags & kMonthViewTallWeekCaptions)) r.top += GetRowHeight();
        r.InflateRect(0, 1);
        m_WeekRects[week] = r;
    }
    return 0;
}

void CQelPPlannerViewMonth::AdjustAppointments() {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const CQelPAppointmentArray* pDraged = IsDragedIncluded() && m_DragedApps.GetSize() > 0 ? &m_DragedApps : NULL;
    if (((pQuery == NULL || pQuery->GetSize() == 0) && pDraged == NULL) || m_ViewRects.GetSize() != m_nDayCount) {
        ClearVisibleUpDownIcons();
        return;
    }
    CQelPAppointmentArray longApps;
    const CQelPAppointmentArray* lists[2] = {pDraged, pQuery};
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++) {
            CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL) continue;
            pApp->ResetDraw();
            if (pApp->IsLong()) longApps.Add(pApp);
        }
    }
    CQelPAppointment::SortAppointments(longApps, longApps.GetSize());
    std::vector<DayAppointments> days;
    GroupByDay(longApps, pDraged, pQuery, days);
    for (int d = 0; d < m_nDayCount; d++) PlaceDayAppointments(d, days[d]);
    CheckDayUpDownIcons(days);
    SetUpdateToolTips();
}

void CQelPPlannerViewMonth::GroupByDay(const CQelPAppointmentArray& longApps, const CQelPAppointmentArray* pDraged,
                                       const CQelPAppointmentArray* pQuery, std::vector<DayAppointments>& days) const {
    days.assign(std::max(m_nDayCount, 0), DayAppointments());
    const COleDateTime first = QelDateOnly(m_DateStart);
    const int count = (int)days.size();
    auto sort = [&](CQelPAppointment* pApp, std::vector<CQelPAppointment*> DayAppointments::*bucket) {
        int from = 0;
        int to = count - 1;
        const COleDateTime startDay = QelDateOnly(pApp->GetStart());
        const COleDateTime finishDay = QelDateOnly(pApp->GetFinish());
        // An appointment lies in no day before its start's or after its
        // finish's; one without valid dates is tested against every day.
        if (first.GetStatus() == COleDateTime::valid && startDay.GetStatus() == COleDateTime::valid &&
            finishDay.GetStatus() == COleDateTime::valid) {
            from = std::max(from, QelDayCount(first, startDay));
            to = std::min(to, QelDayCount(first, finishDay));
        }
        for (int d = from; d <= to; d++)
            if (IsAppointmentInDate(*pApp, QelAddDays(first, d))) (days[d].*bucket).push_back(pApp);
    };
    for (INT_PTR i = 0; i < longApps.GetSize(); i++) sort(longApps[i], &DayAppointments::longs);
    const CQelPAppointmentArray* lists[2] = {pDraged, pQuery};
    std::vector<CQelPAppointment*> DayAppointments::*buckets[2] = {&DayAppointments::dragedShort,
                                                                   &DayAppointments::queryShort};
    for (int l = 0; l < 2; l++) {
        if (lists[l] == NULL) continue;
        for (INT_PTR i = 0; i < lists[l]->GetSize(); i++) {
            CQelPAppointment* pApp = lists[l]->GetAt(i);
            if (pApp != NULL && !pApp->IsLong()) sort(pApp, buckets[l]);
        }
    }
}

void CQelPPlannerViewMonth::PlaceDayAppointments(int d, const DayAppointments& apps) {
    const COleDateTime date = QelAddDays(QelDateOnly(m_DateStart), d);
    const COleDateTime previous = QelAddDays(date, -1);
    const int pitch = m_nRowHeight + kMonthViewLineGap;
    CRect area = m_ViewRects[d];
    area.top += GetRowHeight() + 1;
    area.DeflateRect(1, 0);
    const BOOL bSameRow = d > 0 && m_ViewRects[d].top == m_ViewRects[d - 1].top;
    std::vector<bool> taken;  // by line number
    int firstFree = 0;        // no line below it is free

    auto place = [&](CQelPAppointment* pApp, BOOL bLong) {
        while (firstFree < (int)taken.size() && taken[firstFree]) firstFree++;
        const int line = firstFree;
        CRect rect(area.left, area.top + line * pitch, area.right, area.top + line * pitch + m_nRowHeight);
        if (bLong && bSameRow) {
            // A long appointment keeps its line along the row.
            const CRect before = pApp->GetRectDraw(previous);
            if (!before.IsRectEmpty() && before.top != rect.top) {
                rect.top = before.top;
                rect.bottom = before.bottom;
            }
        }
        pApp->SetRectDraw(rect, date);
        const int used = pitch > 0 ? (rect.top - area.top) / pitch : line;
        if (used >= 0) {
            if (used >= (int)taken.size()) taken.resize(used + 1, false);
            taken[used] = true;
        }
    };

    for (CQelPAppointment* pApp : apps.longs) place(pApp, TRUE);
    for (CQelPAppointment* pApp : apps.dragedShort) place(pApp, FALSE);
    for (CQelPAppointment* pApp : apps.queryShort) place(pApp, FALSE);

    // Which of them show whole in the cell.
    const std::vector<CQelPAppointment*>* buckets[3] = {&apps.longs, &apps.dragedShort, &apps.queryShort};
    for (const std::vector<CQelPAppointment*>* pBucket : buckets) {
        for (CQelPAppointment* pApp : *pBucket) {
            const CRect r = pApp->GetRectDraw(date);
            CRect in;
            in.IntersectRect(r, area);
            pApp->SetVisibleDraw(in.Height() == r.Height() && in.bottom < area.bottom, date);
        }
    }
}

void CQelPPlannerViewMonth::CheckDayUpDownIcons(const std::vector<DayAppointments>& days) {
    ClearVisibleUpDownIcons();
    if (GetPlanner() == NULL) return;
    const CSize iconSize = GetPlanner()->GetImageSize();
    if (iconSize.cx == 0 && iconSize.cy == 0) return;
    const BOOL bDraged = IsDragedIncluded();
    const int count =
        (int)std::min<INT_PTR>(std::min<INT_PTR>(GetViewDuration(), m_ViewRects.GetSize()), (INT_PTR)days.size());
    const COleDateTime first = QelDateOnly(m_DateStart);
    std::unordered_set<const CQelPAppointment*> copies;
    for (INT_PTR i = 0; i < m_DragedApps.GetSize(); i++) copies.insert(m_DragedApps[i]);
    for (int d = 0; d < count; d++) {
        const COleDateTime date = QelAddDays(first, d);
        const std::vector<CQelPAppointment*>* buckets[3] = {&days[d].longs, &days[d].dragedShort, &days[d].queryShort};
        BOOL bHidden = FALSE;
        for (const std::vector<CQelPAppointment*>* pBucket : buckets) {
            for (size_t i = 0; i < pBucket->size() && !bHidden; i++) {
                CQelPAppointment* pApp = (*pBucket)[i];
                if (pApp->IsVisibleDraw(date)) continue;
                // An original a dragged copy stands for is not missed.
                const BOOL bCopy = copies.count(pApp) != 0;
                if (!bCopy && bDraged && IsReplacedByDragedCopy(pApp)) continue;
                bHidden = TRUE;
            }
        }
        if (bHidden) AddUpDownRect(QelPlannerHiddenBelow, m_ViewRects[d]);
    }
}

BOOL CQelPPlannerViewMonth::AddUpDownRect(BYTE nType, const CRect& rect) {
    if (nType == 0 || GetPlanner() == NULL) return FALSE;
    const CSize size = GetPlanner()->GetImageSize();
    m_DownRects.Add(CRect(rect.right - size.cx, rect.bottom - size.cy, rect.right, rect.bottom));
    return FALSE;  // at the cell's corner, never at a day's edges
}

// ---- painting ------------------------------------------------------------------------

void CQelPPlannerViewMonth::OnPaint(CDC* pDC, const CRect& rectClient) {
    if (m_nWeekBarWidth > 0) {
        CRect bar = rectClient;
        bar.right = bar.left + m_nWeekBarWidth;
        OnDrawWeekBar(pDC, bar);
    }
    OnDrawClient(pDC, m_rectApps);
    if (m_nHeaderHeight > 0) {
        CRect header = rectClient;
        header.left = m_rectApps.left;
        header.bottom = header.top + m_nHeaderHeight;
        OnDrawCaptions(pDC, header);
    }
    DrawAppointments(pDC, CRect(0, 0, 0, 0), QelEmptyDate());
    DrawUpDownIcons(pDC);
    UpdateToolTips();
}

void CQelPPlannerViewMonth::OnDrawClient(CDC* pDC, const CRect& rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_ViewRects.GetSize() != m_nDayCount || m_nDayCount < 7) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const DWORD flags = GetDrawFlags();
    const int weeks = m_nDayCount / 7;
    const COleDateTime today = QelPlannerToday();

    CPen separator(PS_SOLID, 0, pManager->GetPlannerSeparatorColor(this));
    CPen* pOldPen = pDC->SelectObject(&separator);
    for (int i = m_nWeekBarWidth > 0 ? 0 : 1; i < 7; i++) {
        const int x = m_ViewRects[i].left - 1;
        pDC->MoveTo(x, rect.top);
        pDC->LineTo(x, rect.bottom);
    }
    for (int week = 0; week < weeks; week++) {
        const int y = m_ViewRects[week * 7 + 6].bottom;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
    }
    if (m_bCompressWeekend) {
        // Under every Saturday: the upper one of the two days sharing a column.
        int stacked = -1;
        for (int i = 0; i + 1 < 7 && stacked < 0; i++)
            if (m_ViewRects[i].right == m_ViewRects[i + 1].right) stacked = i;
        for (int week = 0; stacked >= 0 && week < weeks; week++) {
            const CRect& saturday = m_ViewRects[week * 7 + stacked];
            pDC->MoveTo(saturday.left, saturday.bottom);
            pDC->LineTo(saturday.right, saturday.bottom);
        }
    }
    pDC->SelectObject(pOldPen);

    const BOOL bBig = (flags & kMonthViewBigCaptions) != 0;
    const HFONT hStartFont = SelectFont(pDC, (flags & kMonthViewBoldCaptions) != 0, bBig);
    const BOOL bBoldMarks = (flags & kMonthViewBoldMarks) && !(flags & kMonthViewBoldCaptions);
    for (int d = 0; d < m_nDayCount; d++) {
        const COleDateTime date = QelAddDays(QelDateOnly(m_DateStart), d);
        const BOOL bIsToday = IsSameDay(date, today);
        const BOOL bSelected = IsDateInSelection(date);
        pManager->SetPlannerCellState(bIsToday, bSelected);
        DrawAppointmentBackground(pDC, m_ViewRects[d],
                                  date.GetStatus() == COleDateTime::valid ? (date.GetMonth() & 1) : -1);
        CRect caption = m_ViewRects[d];
        caption.bottom = caption.top + GetRowHeight() + (bIsToday ? 0 : 1);
        pManager->SetPlannerCaptionBottom(FALSE);
        const COLORREF clr = DrawCaptionBackground(pDC, caption, bIsToday, bSelected, FALSE);
        HFONT hDayFont = NULL;
        if (bBoldMarks && (bIsToday || date.GetDay() == 1)) hDayFont = SelectFont(pDC, TRUE, bBig);
        const CString text = GetDayCaptionText(pDC, d, caption.Width());
        DrawCaption(pDC, caption, text, clr, (flags & kMonthViewShortCaptions) ? DT_LEFT : DT_RIGHT,
                    bIsToday && bSelected);
        if (hDayFont != NULL) ::SelectObject(pDC->GetSafeHdc(), hDayFont);
    }
    ::SelectObject(pDC->GetSafeHdc(), hStartFont);
}

CString CQelPPlannerViewMonth::GetDayCaptionText(CDC* pDC, int nDay, int nWidth) const {
    const COleDateTime date = QelAddDays(QelDateOnly(m_DateStart), nDay);
    const BOOL bShort = (GetDrawFlags() & kMonthViewShortCaptions) != 0;
    const BOOL bDayFirst = IsDayBeforeMonth();
    const BOOL bMarked = nDay == 0 || date.GetDay() == 1;
    const BOOL bNewYear = date.GetDay() == 1 && date.GetMonth() == 1;
    const CString shortMonth = bDayFirst ? L"d MMM" : L"MMM d";
    const CString longMonth = bDayFirst ? L"d MMMM" : L"MMMM d";
    auto fits = [&](const CString& text) {
        return pDC == NULL || pDC->GetSafeHdc() == NULL ||
               pDC->GetTextExtent(text).cx <= nWidth - kMonthViewCaptionMargin;
    };
    CString text;
    if (!bMarked) {
        FormatDate(date, text, L"d");
        return text;
    }
    if (bShort) {
        FormatDate(date, text, shortMonth + (bNewYear ? L" yy" : L""));
        if (fits(text)) return text;
        if (bNewYear) {
            FormatDate(date, text, shortMonth);
            if (fits(text)) return text;
        }
        FormatDate(date, text, L"d");
        return text;
    }
    FormatDate(date, text, longMonth + (bNewYear ? L" yyyy" : L""));
    if (fits(text)) return text;
    FormatDate(date, text, shortMonth + (bNewYear ? L" yy" : L""));
    return text;
}

int CQelPPlannerViewMonth::DrawHeader(CDC* pDC, const CRect& rect, int dxColumn) {
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    pManager->OnDrawPlannerHeader(pDC, this, rect);
    if (dxColumn > 0) {
        for (int x = rect.left + dxColumn; x < rect.right - kMonthViewCaptionMargin; x += dxColumn + 1)
            pManager->OnDrawPlannerHeaderPane(pDC, this, CRect(x, rect.top + 2, x + 2, rect.bottom - 2));
    }
    return rect.right - kMonthViewCaptionMargin;
}

CString CQelPPlannerViewMonth::GetHeaderCaptionText(int nColumn) const {
    // The columns before this one; a compressed weekend's Saturday column holds two days.
    COleDateTime date = GetWeekStart(QelDateOnly(m_Date), GetFirstCalendarDay());
    for (int c = 0; c < nColumn; c++) {
        const BOOL bPair = m_bCompressWeekend && date.GetDayOfWeek() == kMonthViewSaturday;
        date = QelAddDays(date, bPair ? 2 : 1);
    }
    CString text;
    if (m_bCompressWeekend && date.GetDayOfWeek() == kMonthViewSaturday) {
        CString sunday;
        FormatDate(date, text, L"ddd");
        FormatDate(QelAddDays(date, 1), sunday, L"ddd");
        text += L"/" + sunday;
    } else {
        FormatDate(date, text, GetCaptionFormat());
    }
    if (GetDrawFlags() & kMonthViewUpperHeader) text.MakeUpper();
    return text;
}

void CQelPPlannerViewMonth::OnDrawCaptions(CDC* pDC, const CRect& rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_ViewRects.GetSize() == 0) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    const DWORD flags = GetDrawFlags();
    const int dx = m_ViewRects[0].Width();
    DrawHeader(pDC, rect, dx);
    CRect caption = rect;
    caption.right = caption.left + dx;

    const int columns = m_bCompressWeekend ? 6 : 7;
    const COleDateTime today = QelPlannerToday();
    const BOOL bTodayShown = today >= QelDateOnly(m_DateStart) && today <= m_DateEnd;
    const int todayWeekday = bTodayShown ? today.GetDayOfWeek() : -1;

    const BOOL bBig = (flags & kMonthViewBigHeader) != 0;
    const HFONT hStartFont = SelectFont(pDC, (flags & kMonthViewBoldHeader) != 0, bBig);
    const BOOL bBoldToday = (flags & kMonthViewBoldToday) && !(flags & kMonthViewBoldHeader);
    COleDateTime date = GetWeekStart(QelDateOnly(m_Date), GetFirstCalendarDay());
    for (int c = 0; c < columns; c++) {
        const BOOL bPair = m_bCompressWeekend && date.GetDayOfWeek() == kMonthViewSaturday;
        const BOOL bToday = todayWeekday > 0 && (date.GetDayOfWeek() == todayWeekday ||
                                                 (bPair && QelAddDays(date, 1).GetDayOfWeek() == todayWeekday));
        pManager->SetPlannerCaptionBottom(TRUE);
        const COLORREF clr = DrawCaptionBackground(pDC, caption, bToday, FALSE, FALSE);
        HFONT hTodayFont = NULL;
        if (bToday && bBoldToday) hTodayFont = SelectFont(pDC, TRUE, bBig);
        DrawCaption(pDC, caption, GetHeaderCaptionText(c), clr, DT_CENTER, FALSE);
        if (hTodayFont != NULL) ::SelectObject(pDC->GetSafeHdc(), hTodayFont);
        caption.OffsetRect(dx + 1, 0);
        date = QelAddDays(date, bPair ? 2 : 1);
    }
    ::SelectObject(pDC->GetSafeHdc(), hStartFont);
}

int CQelPPlannerViewMonth::GetWeekBarType() const {
    if (m_nWeekCaptionType != 0) return m_nWeekCaptionType;
    const int type = CQelPVisualManager::GetInstance()->GetPlannerWeekBarType();
    return type <= 0 ? 1 : (type >= 4 ? 3 : type);
}

int CQelPPlannerViewMonth::GetWeekNumber(const COleDateTime& start, const COleDateTime& end, int nFirstDay) {
    if (start.GetStatus() != COleDateTime::valid || end.GetStatus() != COleDateTime::valid) return 0;
    const COleDateTime day = start.GetYear() != end.GetYear() ? QelMakeDate(end.GetYear(), 1, 1) : start;
    const COleDateTime newYear = QelMakeDate(day.GetYear(), 1, 1);
    const int m =
        day.GetDayOfYear() + (newYear.GetDayOfWeek() - nFirstDay + 6) % 7 - (day.GetDayOfWeek() - nFirstDay + 6) % 7;
    return m / 7 == 53 ? 1 : m / 7 + 1;
}

CString CQelPPlannerViewMonth::GetWeekCaptionText(CDC* pDC, int nWeek, int nType) const {
    const COleDateTime start = QelAddDays(QelDateOnly(m_DateStart), nWeek * 7);
    const COleDateTime end = QelAddDays(start, 6);
    CString text;
    if (nType == 2) {
        int firstDay = CQelPPlannerManagerCtrl::GetFirstDayOfWeek();
        if (m_bCompressWeekend && firstDay == 0) firstDay = 1;
        text.Format(L"%d", GetWeekNumber(start, end, firstDay));
        return text;
    }
    if (nType == 3) {
        const_cast<CQelPPlannerViewMonth*>(this)->OnGetWeekNumberText(start, end, text);
        return text;
    }
    CString month = L"MMM";
    CString separator = L" ";
    if (pDC != NULL && pDC->GetSafeHdc() != NULL && m_WeekRects.GetSize() > 0) {
        const HFONT hOld = SelectFont(pDC, FALSE, FALSE);
        const int width = pDC->GetTextExtent(CString(kMonthViewMeasureText)).cx;
        ::SelectObject(pDC->GetSafeHdc(), hOld);
        if (width * 1.5 > m_WeekRects[0].Height()) {
            month = L"M";
            separator = GetDateSeparator();
        }
    }
    CString formats[3];
    if (IsDayBeforeMonth()) {
        formats[0] = L"d";
        formats[1] = formats[2] = L"d" + separator + month;
    } else {
        formats[0] = formats[2] = month + separator + L"d";
        formats[1] = L"d";
    }
    const BOOL bSameMonth = start.GetMonth() == end.GetMonth() && start.GetYear() == end.GetYear();
    CString first, last;
    FormatDate(start, first, bSameMonth ? formats[0] : formats[2]);
    FormatDate(end, last, bSameMonth ? formats[1] : formats[2]);
    return first + L" - " + last;
}

void CQelPPlannerViewMonth::OnDrawWeekBar(CDC* pDC, const CRect& rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || rect.IsRectEmpty()) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    pManager->SetPlannerCaptionBottom(FALSE);
    pManager->OnFillPlannerWeekBar(pDC, this, rect);
    const COLORREF clrSeparator = pManager->GetPlannerSeparatorColor(this);
    const int type = GetWeekBarType();

    const COLORREF clrOldText = pDC->GetTextColor();
    const HFONT hOldFont = (HFONT)::SelectObject(pDC->GetSafeHdc(), GetFontVert());
    for (INT_PTR week = 0; week < m_WeekRects.GetSize(); week++) {
        CRect r = m_WeekRects[week];
        if (r.top >= r.bottom) continue;
        const COLORREF clrText = pManager->OnFillPlannerCaption(pDC, this, r, FALSE, FALSE, FALSE, FALSE);
        pDC->Draw3dRect(r, clrSeparator, clrSeparator);
        r.DeflateRect(1, 1);
        const CString text = GetWeekCaptionText(pDC, (int)week, type);
        if (text.IsEmpty()) continue;
        pDC->SetTextColor(clrText);
        // Turned text reads upwards from its starting point at the bottom,
        // centred both ways when it fits.
        const CSize size = pDC->GetTextExtent(text);
        const int x = r.left + (r.Width() - size.cy + 1) / 2;
        int y = r.bottom;
        if (size.cx < r.Height()) y -= (r.Height() - size.cx + 1) / 2;
        pDC->DrawText(text, CRect(x, y, x + size.cy, y + size.cx), DT_SINGLELINE | DT_NOCLIP);
    }
    pDC->SetTextColor(clrOldText);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

// ---- hit testing and keys -----------------------------------------------------------

int CQelPPlannerViewMonth::GetWeekFromPoint(const CPoint& point) const {
    if (point.x < 0 || point.x >= m_nWeekBarWidth) return -1;
    for (INT_PTR i = 0; i < m_WeekRects.GetSize(); i++)
        if (m_WeekRects[i].PtInRect(point)) return (int)i;
    return -1;
}

int CQelPPlannerViewMonth::HitTestArea(const CPoint& point) const {
    const int hit = CQelPPlannerView::HitTestArea(point);
    if (hit == QelPlannerHitClient) {
        for (INT_PTR d = 0; d < m_ViewRects.GetSize(); d++) {
            const CRect& day = m_ViewRects[d];
            const CRect cell(day.left, day.top, day.right + 1, day.bottom + 1);
            if (!cell.PtInRect(point)) continue;
            const int captionBottom = cell.top + std::min(cell.Height(), GetRowHeight());
            return point.y < captionBottom ? QelPlannerHitDayCaption : hit;
        }
        return hit;
    }
    if (hit != QelPlannerHitNone) return hit;
    if (point.x >= m_rectApps.left && point.x < m_rectApps.right && point.y >= 0 && point.y < m_nHeaderHeight)
        return QelPlannerHitHeader;
    if (point.x >= 0 && point.x < m_nWeekBarWidth)
        return GetWeekFromPoint(point) >= 0 ? QelPlannerHitWeekCaption : QelPlannerHitWeekBar;
    return QelPlannerHitNone;
}

DROPEFFECT CQelPPlannerViewMonth::GetDropEffect(DWORD dwKeyState, const CPoint& point) const {
    const int hit = HitTestArea(point);
    if (hit == QelPlannerHitNone || hit == QelPlannerHitHeader) return DROPEFFECT_NONE;
    return GetDropEffect(dwKeyState);
}

BOOL CQelPPlannerViewMonth::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (CancelEditByKey()) return TRUE;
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
