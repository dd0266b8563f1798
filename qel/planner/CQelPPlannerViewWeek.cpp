// CQelPPlannerViewWeek: the week's range, its whole-day selection and its
// seven day cells.
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewWeek.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerViewWeek, CQelPPlannerView)

namespace {
const COleDateTimeSpan kWeekViewLastSecond(0, 23, 59, 59);
const int kWeekViewDays = 7;
const int kWeekViewCells = 6;  // three a column; Saturday and Sunday share one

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

// ---- layout, painting and keys -----------------------------------------------------

void CQelPPlannerViewWeek::AdjustLayout(CDC* /*pDC*/, const CRect& rectClient) { m_rectApps = rectClient; }

void CQelPPlannerViewWeek::AdjustRects() {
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
}

void CQelPPlannerViewWeek::AdjustAppointments() { ClearVisibleUpDownIcons(); }

void CQelPPlannerViewWeek::OnPaint(CDC* pDC, const CRect& rectClient) {
    OnDrawClient(pDC, rectClient);
    UpdateToolTips();
}

void CQelPPlannerViewWeek::OnDrawClient(CDC* pDC, const CRect& /*rect*/) { FillDayCells(pDC); }

BOOL CQelPPlannerViewWeek::OnKeyDown(UINT, UINT, UINT) { return FALSE; }
