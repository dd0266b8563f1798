// CQelPPlannerViewWeek: the week's range, its whole-day selection, its
// seven day cells with their appointment lines, its painting, hit test,
// scrolling by weeks and keys.
#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewWeek.h"
#include "CQelPVisualManager.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerViewWeek, CQelPPlannerView)

namespace {
const COleDateTimeSpan kWeekViewLastSecond(0, 23, 59, 59);
const int kWeekViewDays = 7;
const int kWeekViewCells = 6;  // three a column; Saturday and Sunday share one
const int kWeekViewScrollPage = 1;
const int kWeekViewScrollTotal = 50;  // the position counts weeks, from 25
const int kWeekViewLineGap = 2;       // between the appointment lines of a day

// The calendar weekday a week view starts on: the locale's first day, a
// Sunday taken as Monday.
int WeekViewFirstDay() {
    const int first = CQelPPlannerManagerCtrl::GetFirstDayOfWeek() + 1;
    return first == 1 ? 2 : first;
}
}  // namespace

CQelPPlannerViewWeek::CQelPPlannerViewWeek() : m_bDrawTimeFinish(TRUE), m_bDrawTimeAsIcons(FALSE) {
    m_DateEnd = QelAddDays(m_DateStart, kWeekViewDays - 1) + kWeekViewLastSecond;
}

COleDateTime CQelPPlannerViewWeek::CalculateDateStart(const COleDateTime& date) const {
    return QelStartOfWeek(QelDateOnly(date), WeekViewFirstDay());
}

void CQelPPlannerViewWeek::SetDate(const COleDateTime& date) {
    const COleDateTime day = QelDateOnly(date);
    m_DateStart = CalculateDateStart(day);
    m_DateEnd = QelAddDays(m_DateStart, kWeekViewDays - 1) + kWeekViewLastSecond;
    CQelPPlannerView::SetDate(day);
}

void CQelPPlannerViewWeek::OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) {
    if (pOldView != NULL) m_Date = pOldView->GetDate();
    m_DateStart = CalculateDateStart(m_Date);
    m_DateEnd = QelAddDays(m_DateStart, kWeekViewDays - 1) + kWeekViewLastSecond;
    const COleDateTime start = pOldView != NULL ? pOldView->GetSelectionStart() : m_Date;
    const COleDateTime end = pOldView != NULL ? pOldView->GetSelectionEnd() : m_Date;
    SetSelection(start, end, FALSE);
    CQelPPlannerView::OnActivate(pPlanner, NULL);
}

void CQelPPlannerViewWeek::WidenSelectionToDays(COleDateTime& start, COleDateTime& end) {
    if (start < end || IsSameDay(start, end)) {
        start = QelDateOnly(start);
        end = QelDateOnly(end) + kWeekViewLastSecond;
    } else {
        end = QelDateOnly(end);
        start = QelDateOnly(start) + kWeekViewLastSecond;
    }
}

void CQelPPlannerViewWeek::SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw) {
    COleDateTime start = sel1;
    COleDateTime end = sel2;
    WidenSelectionToDays(start, end);
    CQelPPlannerView::SetSelection(start, end, bRedraw);
}

void CQelPPlannerViewWeek::SetDrawTimeFinish(BOOL bDraw) { SetLayoutOption(m_bDrawTimeFinish, bDraw); }

void CQelPPlannerViewWeek::SetDrawTimeAsIcons(BOOL bDraw) { SetLayoutOption(m_bDrawTimeAsIcons, bDraw); }

void CQelPPlannerViewWeek::GetCaptionFormatStrings(CStringArray& formats) {
    formats.RemoveAll();
    if (GetDrawFlags() & QelPlannerDrawTallCaptions) {
        formats.Add(L"d\ndddd");
        formats.Add(L"d\nddd");
        formats.Add(L"d");
    } else if (IsDayBeforeMonth()) {
        formats.Add(L"dddd d MMMM");
        formats.Add(L"dddd d MMM");
        formats.Add(L"ddd d MMM");
        formats.Add(L"ddd d");
    } else {
        formats.Add(L"dddd MMMM d");
        formats.Add(L"dddd MMM d");
        formats.Add(L"ddd MMM d");
        formats.Add(L"ddd d");
    }
}

BOOL CQelPPlannerViewWeek::CanCaptureEdge(BOOL bReadOnly, int nHit) {
    return !bReadOnly && (nHit == QelPlannerHitAppointmentLeft || nHit == QelPlannerHitAppointmentRight);
}

BOOL CQelPPlannerViewWeek::CanCaptureAppointment(int nHit) const { return CanCaptureEdge(IsReadOnly(), nHit); }

CString CQelPPlannerViewWeek::GetAccName() const { return L"Week View"; }

// ---- layout ------------------------------------------------------------------------

int CQelPPlannerViewWeek::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) {
    m_rectApps = rectClient;
    AdjustScrollSizes();
    return 0;
}

void CQelPPlannerViewWeek::AdjustScrollSizes() {
    // The position counts the weeks moved, from the middle of the range.
    AdjustWeekCounter(kWeekViewScrollPage, kWeekViewScrollTotal);
}

int CQelPPlannerViewWeek::AdjustRects() {
    const CRect& view = m_rectApps;
    const int half = view.Width() / 2;
    const int third = view.Height() / 3;
    const int firstDay =
        CQelPPlannerManagerCtrl::GetFirstDayOfWeek() == 0 ? 1 : CQelPPlannerManagerCtrl::GetFirstDayOfWeek();
    m_ViewRects.RemoveAll();
    for (int i = 0; i < kWeekViewCells; i++) {
        const int row = i % 3;
        CRect cell(i < 3 ? view.left : view.left + half + 1, view.top + row * (third + 1),
                   i < 3 ? view.left + half : view.right, view.top + row * (third + 1) + third);
        if (row == 2) cell.bottom = view.bottom;
        // The cell where the week reaches Saturday (6) holds Saturday above Sunday.
        if (firstDay + i == 6) {
            const int middle = cell.top + cell.Height() / 2;
            m_ViewRects.Add(CRect(cell.left, cell.top, cell.right, middle));
            m_ViewRects.Add(CRect(cell.left, middle + 1, cell.right, cell.bottom));
        } else {
            m_ViewRects.Add(cell);
        }
    }
    return firstDay;
}

void CQelPPlannerViewWeek::AdjustAppointments() {
    const int days = GetViewDuration();
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    // The dragged copies take part unless this control's own drag rests
    // where it began.
    const BOOL bDraged = m_DragedApps.GetSize() > 0 && (!IsDragDrop() || IsCaptured() || !IsCaptureMatched());
    if (((pQuery == NULL || pQuery->GetSize() == 0) && !bDraged) || m_ViewRects.GetSize() != days) {
        ClearVisibleUpDownIcons();
        return;
    }
    const CQelPAppointmentArray* lists[2] = {bDraged ? &m_DragedApps : NULL, pQuery};
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++)
            if (pList->GetAt(i) != NULL) pList->GetAt(i)->ResetDraw();
    }
    const int line = m_nRowHeight;
    for (int d = 0; d < days; d++) {
        const COleDateTime date = QelAddDays(QelDateOnly(m_DateStart), d);
        CRect area = m_ViewRects[d];
        area.top += GetRowHeight() + 1;
        area.DeflateRect(1, 0);
        int k = 0;
        for (const CQelPAppointmentArray* pList : lists) {
            if (pList == NULL) continue;
            for (INT_PTR i = 0; i < pList->GetSize(); i++) {
                CQelPAppointment* pApp = pList->GetAt(i);
                if (pApp == NULL || !IsAppointmentInDate(*pApp, date)) continue;
                const int top = area.top + k * (line + kWeekViewLineGap);
                pApp->SetRectDraw(CRect(area.left, top, area.right, top + line), date);
                k++;
            }
        }
        CheckVisibleAppointments(date, area, TRUE);
    }
    CheckVisibleUpDownIcons(TRUE);
    SetUpdateToolTips();
}

BOOL CQelPPlannerViewWeek::AddUpDownRect(BYTE nType, const CRect& rect) {
    if (nType == 0 || GetPlanner() == NULL) return FALSE;
    const CSize size = GetPlanner()->GetImageSize();
    m_DownRects.Add(CRect(rect.right - size.cx, rect.bottom - size.cy, rect.right, rect.bottom));
    return FALSE;  // at the cell's corner, never at a day's edges
}

// ---- painting --------------------------------------------------------------------------

void CQelPPlannerViewWeek::OnPaint(CDC* pDC, const CRect& rectClient) {
    OnDrawClient(pDC, rectClient);
    DrawAppointments(pDC, CRect(0, 0, 0, 0), QelEmptyDate());
    DrawUpDownIcons(pDC);
    UpdateToolTips();
}

void CQelPPlannerViewWeek::OnDrawClient(CDC* pDC, const CRect& rect) {
    const int days = GetViewDuration();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_ViewRects.GetSize() != days || days == 0) return;
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    CPen separator(PS_SOLID, 0, pManager->GetPlannerSeparatorColor(this));
    CPen* pOldPen = pDC->SelectObject(&separator);
    pDC->MoveTo(m_ViewRects[0].right, rect.top);
    pDC->LineTo(m_ViewRects[0].right, rect.bottom);
    for (int d = 1; d < days; d++) {
        const CRect& day = m_ViewRects[d];
        if (day.top == m_rectApps.top) continue;
        pDC->MoveTo(day.left, day.top - 1);
        pDC->LineTo(day.right, day.top - 1);
    }
    pDC->SelectObject(pOldPen);

    const DWORD flags = GetDrawFlags();
    const BOOL bBig = (flags & QelPlannerDrawBigRows) != 0;
    const HFONT hStartFont = SelectFont(pDC, (flags & QelPlannerDrawBoldCaptions) != 0, bBig);
    const COleDateTime today = QelPlannerToday();
    for (int d = 0; d < days; d++) {
        const COleDateTime date = QelAddDays(QelDateOnly(m_DateStart), d);
        const BOOL bIsToday = IsSameDay(date, today);
        const BOOL bSelected = IsDateInSelection(date);
        pManager->SetPlannerCellState(bIsToday, bSelected);
        DrawAppointmentBackground(pDC, m_ViewRects[d], TRUE);
        CRect caption = m_ViewRects[d];
        caption.bottom = caption.top + GetRowHeight();
        pManager->SetPlannerCaptionBottom(FALSE);
        const COLORREF clr = DrawCaptionBackground(pDC, caption, bIsToday, bSelected, FALSE);
        DrawDayCaption(pDC, caption, date, clr, bIsToday, bSelected);
    }
    ::SelectObject(pDC->GetSafeHdc(), hStartFont);
}

void CQelPPlannerViewWeek::DrawDayCaption(CDC* pDC, const CRect& caption, const COleDateTime& date, COLORREF clr,
                                          BOOL bIsToday, BOOL bSelected) {
    const DWORD flags = GetDrawFlags();
    const BOOL bBig = (flags & QelPlannerDrawBigRows) != 0;
    const BOOL bBoldMarks = (flags & QelPlannerDrawBoldFirstDays) && !(flags & QelPlannerDrawBoldCaptions);
    const BOOL bFirstOfMonth = date.GetDay() == 1;
    HFONT hDayFont = NULL;
    if (bBoldMarks && (bIsToday || bFirstOfMonth)) hDayFont = SelectFont(pDC, TRUE, bBig);
    const BOOL bHighlight = bIsToday && bSelected;
    if (flags & QelPlannerDrawTallCaptions) {
        CString text;
        FormatDate(date, text, GetCaptionFormat());
        const int split = text.Find(_T('\n'));
        if (split < 0) {
            DrawCaption(pDC, caption, text, clr, 0, bBoldMarks ? FALSE : bHighlight);
        } else {
            DrawCaption(pDC, caption, text.Left(split), clr, 0, bBoldMarks ? FALSE : bHighlight);
            if (bBoldMarks && bFirstOfMonth && !bIsToday) SelectFont(pDC, FALSE, bBig);
            DrawCaption(pDC, caption, text.Mid(split + 1), clr, 1, bBoldMarks ? FALSE : bHighlight);
        }
    } else {
        DrawCaption(pDC, caption, date, clr, 2, bHighlight);
    }
    if (hDayFont != NULL) ::SelectObject(pDC->GetSafeHdc(), hDayFont);
}

// ---- hit testing, scrolling and keys ------------------------------------------------------

int CQelPPlannerViewWeek::HitTestArea(const CPoint& point) const {
    const int hit = CQelPPlannerView::HitTestArea(point);
    if (hit != QelPlannerHitClient) return hit;
    for (INT_PTR d = 0; d < m_ViewRects.GetSize(); d++) {
        const CRect& day = m_ViewRects[d];
        const CRect cell(day.left, day.top, day.right + 1, day.bottom + 1);
        if (!cell.PtInRect(point)) continue;
        const CRect caption(cell.left, cell.top, cell.right, std::min(cell.top + GetRowHeight(), cell.bottom));
        return caption.PtInRect(point) ? QelPlannerHitDayCaption : hit;
    }
    return hit;
}

BOOL CQelPPlannerViewWeek::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    return ScrollByWeeks(nSBCode, nPos, pScrollBar);
}

BOOL CQelPPlannerViewWeek::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (CancelCaptureByKey()) return TRUE;
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (HandleWholeDayPageKey(nChar, CalculateDateStart(m_Date), bShift)) return TRUE;
    if (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN) return FALSE;
    MoveWholeDaySelection(GetArrowTarget(nChar), bShift);
    return TRUE;
}

COleDateTime CQelPPlannerViewWeek::GetArrowTarget(UINT nChar) const {
    const COleDateTime first = QelDateOnly(m_DateStart);
    const COleDateTime last = QelAddDays(first, kWeekViewDays - 1);
    COleDateTime target = m_Selection[1];
    if (nChar == VK_UP || nChar == VK_DOWN) return QelAddDays(target, nChar == VK_UP ? -1 : 1);
    // Left and right go to the other column, three days away.
    if (IsSameDay(target, last)) target = QelAddDays(target, -1);
    target = QelAddDays(target, nChar == VK_LEFT ? -3 : 3);
    if (QelDateOnly(target) < first) return QelAddDays(target, -1);
    if (QelDateOnly(target) > last) return QelAddDays(target, 1);
    return target;
}
