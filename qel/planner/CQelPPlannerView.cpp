// CQelPPlannerView: state, lifecycle, the control's settings read through the
// view, dates and selection, fonts and the static helpers.
#include <algorithm>
#include <utility>

#include "CQelPAppointment.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerClockIcons.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"

IMPLEMENT_DYNAMIC(CQelPPlannerView, CObject)

namespace {
const int kViewDateTextLength = 260;  // GetDateFormatW buffer of FormatDate

// Minutes per row of the time-scale codes 1 to 10.
const int kMinutesPerScale[] = {30, 20, 15, 10, 6, 5, 4, 3, 2, 1};
const int kDefaultMinutesPerRow = 60;

const LONG kBoldWeight = FW_BOLD;
const LONG kVerticalEscapement = 900;  // tenths of a degree: text turned 90 degrees

// 5/4 of a height, as the big fonts and rows take it.
LONG BigHeightOf(LONG height) { return height * 5 / 4; }

// Makes `font` from `lf` (a font already made is deleted first).
void CreateViewFont(CFont& font, const LOGFONT& lf) {
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
}
}  // namespace

QelPlannerTimeCellInfo::QelPlannerTimeCellInfo()
    : pView(NULL),
      clrWorking(QelPlannerNoColor),
      clrNonWorking(QelPlannerNoColor),
      rectMargins(4, 4, 4, 4),
      clrText(QelPlannerNoColor) {}

CQelPPlannerView::CQelPPlannerView()
    : m_nRowHeight(0),
      m_nHeaderScrollOffset(0),
      m_nHeaderScrollTotal(0),
      m_nHeaderScrollPage(0),
      m_nScrollOffset(0),
      m_nScrollTotal(0),
      m_nScrollPage(0),
      m_bDragChanged(FALSE),
      m_pPlanner(NULL),
      m_bActive(FALSE),
      m_pDragAppointments(NULL),
      m_nEditTimerID(0),
      m_hHarrowCursor(::LoadCursor(NULL, IDC_SIZEWE)),
      m_hVarrowCursor(::LoadCursor(NULL, IDC_SIZENS)),
      m_pCapturedApp(NULL),
      m_nCapturedHit(QelPlannerHitNone),
      m_bCapturedChanged(FALSE),
      m_nCaptureAreaStart(QelPlannerHitNone),
      m_nCaptureArea(QelPlannerHitNone),
      m_nCaptureResourceStart(0),
      m_nCaptureResource(0),
      m_bUpdateToolTipInfo(FALSE),
      m_dwTimeParts(QelPlannerTimesShort | QelPlannerTimesLong | QelPlannerTimesHideMidnight) {}

CQelPPlannerView::~CQelPPlannerView() {
    ClearDragAppointments();
    // System cursors (LoadCursor with no module) are shared and never destroyed.
    m_hHarrowCursor = m_hVarrowCursor = NULL;
}

// ---- the control's settings ---------------------------------------------------

BOOL CQelPPlannerView::IsReadOnly() const { return m_pPlanner != NULL && m_pPlanner->IsReadOnly(); }

BOOL CQelPPlannerView::IsDragDrop() const { return m_pPlanner != NULL && m_pPlanner->IsDragDrop(); }

DROPEFFECT CQelPPlannerView::GetDragDropEffect() const {
    return m_pPlanner != NULL ? m_pPlanner->GetDragDropEffect() : DROPEFFECT_NONE;
}

BOOL CQelPPlannerView::IsCaptured() const { return m_pPlanner != NULL && m_pPlanner->IsCaptured(); }

DWORD CQelPPlannerView::GetDrawFlags() const { return m_pPlanner != NULL ? m_pPlanner->GetDrawFlags() : 0; }

CQelPAppointmentArray* CQelPPlannerView::GetQueryAppointments() const {
    return m_pPlanner != NULL ? &m_pPlanner->GetQueryAppointments() : NULL;
}

CList<CQelPAppointment*, CQelPAppointment*>* CQelPPlannerView::GetSelectedAppointments() const {
    return m_pPlanner != NULL ? &m_pPlanner->GetSelectedAppointments() : NULL;
}

void CQelPPlannerView::ClearAppointmentSelection(BOOL bRedraw) {
    if (m_pPlanner != NULL) m_pPlanner->ClearAppointmentSelection(bRedraw);
}

void CQelPPlannerView::SelectAppointment(CQelPAppointment* pApp, BOOL bSelect, BOOL bRedraw) {
    if (m_pPlanner != NULL) m_pPlanner->SelectAppointment(pApp, bSelect, bRedraw);
}

void CQelPPlannerView::ScreenToClient(LPPOINT lpPoint) const {
    if (m_pPlanner != NULL && m_pPlanner->GetSafeHwnd() != NULL) m_pPlanner->ScreenToClient(lpPoint);
}

void CQelPPlannerView::UpdateToolTips() {
    if (!m_bUpdateToolTipInfo) return;
    m_bUpdateToolTipInfo = FALSE;
    if (m_pPlanner != NULL) m_pPlanner->UpdateToolTips();
}

void CQelPPlannerView::AddToolTip(const CRect& rect) {
    if (m_pPlanner != NULL) m_pPlanner->AddToolTip(rect);
}

void CQelPPlannerView::RedrawPlanner() const {
    if (m_pPlanner != NULL && m_pPlanner->GetSafeHwnd() != NULL)
        m_pPlanner->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPPlannerView::ClearDragAppointments() {
    delete m_pDragAppointments;
    m_pDragAppointments = NULL;
    m_DragedApps.RemoveAll();
}

// ---- lifecycle -----------------------------------------------------------------

void CQelPPlannerView::OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* /*pOldView*/) {
    if (m_bActive) return;
    m_pPlanner = pPlanner;
    m_bActive = TRUE;
    m_nHeaderScrollOffset = m_nHeaderScrollTotal = m_nHeaderScrollPage = 0;
    m_nScrollOffset = m_nScrollTotal = m_nScrollPage = 0;
    QueryAppointments();
    if (m_pPlanner != NULL && m_pPlanner->GetSafeHwnd() != NULL) {
        UpdateResources();
        AdjustLayout(TRUE);
    }
}

void CQelPPlannerView::OnDeactivate(CQelPPlannerView* /*pNewView*/) {
    if (!m_bActive) return;
    StopEditAppointment();
    m_bActive = FALSE;
    m_pPlanner = NULL;
}

// ---- base answers of the virtual operations ---------------------------------------

BOOL CQelPPlannerView::SetCurrentResourceID(UINT, BOOL, BOOL) { return FALSE; }

int CQelPPlannerView::GetWeekFromPoint(const CPoint&) const { return -1; }

UINT CQelPPlannerView::GetResourceFromPoint(const CPoint&) const {
    return m_pPlanner != NULL ? m_pPlanner->GetCurrentResourceID() : 0;
}

void CQelPPlannerView::SetDateInterval(const COleDateTime&, const COleDateTime&) {}

void CQelPPlannerView::SetCompressWeekend(BOOL) {}

void CQelPPlannerView::SetDrawTimeFinish(BOOL) {}

void CQelPPlannerView::SetDrawTimeAsIcons(BOOL) {}

void CQelPPlannerView::SetWeekCaptionType(int) {}

int CQelPPlannerView::OnGetTimeCellInfo(UINT nResourceID, const COleDateTime& start, const COleDateTime& end,
                                        QelPlannerTimeCellInfo* pInfo) {
    if (pInfo != NULL) pInfo->clrWorking = pInfo->clrNonWorking = QelPlannerNoColor;
    return m_pPlanner != NULL ? m_pPlanner->OnGetTimeCellInfo(nResourceID, start, end, pInfo) : 0;
}

void CQelPPlannerView::OnGetWeekNumberText(const COleDateTime& start, const COleDateTime& end, CString& strText) {
    if (m_pPlanner != NULL) m_pPlanner->OnGetWeekNumberText(start, end, strText);
}

BOOL CQelPPlannerView::ScrollToAppointment(CQelPAppointment*, BOOL) { return FALSE; }

DROPEFFECT CQelPPlannerView::OnDragScroll(DWORD, CPoint) { return DROPEFFECT_NONE; }

BOOL CQelPPlannerView::AddUpDownRect(BYTE, const CRect&) { return FALSE; }

COLORREF CQelPPlannerView::GetHourLineColor(BOOL bWorking, BOOL bHour) {
    return CQelPVisualManager::GetInstance()->GetPlannerHourLineColor(this, bWorking, bHour);
}

void CQelPPlannerView::DrawAppointmentBackground(CDC* pDC, const CRect& rect, BOOL bFlag) {
    CQelPVisualManager::GetInstance()->OnFillPlannerCell(pDC, this, rect, bFlag);
}

COLORREF CQelPPlannerView::DrawCaptionBackground(CDC* pDC, const CRect& rect, BOOL bIsToday, BOOL bIsSelected,
                                                 BOOL bNoLine) {
    return CQelPVisualManager::GetInstance()->OnFillPlannerCaption(pDC, this, rect, bIsToday, bIsSelected, bNoLine,
                                                                   TRUE);
}

void CQelPPlannerView::DrawCaption(CDC* pDC, const CRect& rect, const CString& strText, COLORREF clrText, int nAlign,
                                   BOOL bHighlight) {
    CQelPVisualManager::GetInstance()->OnDrawPlannerCaptionText(pDC, this, rect, strText, clrText, nAlign, bHighlight);
}

void CQelPPlannerView::DrawCaption(CDC* pDC, const CRect& rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                   BOOL bHighlight) {
    CString text;
    FormatDate(date, text, m_strCaptionFormat);
    DrawCaption(pDC, rect, text, clrText, nAlign, bHighlight);
}

CString CQelPPlannerView::GetAccValue() const {
    COleDateTime first = m_Selection[0];
    COleDateTime last = m_Selection[1];
    if (last < first) std::swap(first, last);
    return CQelPAppointment::FormatRange(first, last + COleDateTimeSpan(0, 0, 0, 1));
}

// ---- dates and selection ---------------------------------------------------------

void CQelPPlannerView::QueryAppointments() {
    StopEditAppointment();
    if (m_pPlanner != NULL) m_pPlanner->QueryAppointments();
}

void CQelPPlannerView::SetDate(const COleDateTime& date) {
    m_Date = QelDateOnly(date);
    QueryAppointments();
    SetSelection(m_Date, m_Date, FALSE);
    AdjustLayout(TRUE);
}

void CQelPPlannerView::SetSelection(const COleDateTime& sel1, const COleDateTime& sel2, BOOL bRedraw) {
    COleDateTime ends[2] = {sel1, sel2};
    for (COleDateTime& end : ends) {
        if (end < m_DateStart) end = m_DateStart;
        if (end > m_DateEnd) end = m_DateEnd;
    }
    if (!(ends[0] == m_Selection[0] && ends[1] == m_Selection[1])) {
        m_Selection[0] = ends[0];
        m_Selection[1] = ends[1];
    }
    if (bRedraw && m_pPlanner != NULL && m_pPlanner->GetSafeHwnd() != NULL && m_pPlanner->IsWindowVisible())
        RedrawPlanner();
}

BOOL CQelPPlannerView::IsDateInSelection(const COleDateTime& date) const {
    COleDateTime first = m_Selection[0];
    COleDateTime last = m_Selection[1];
    if (last < first) std::swap(first, last);
    return first <= date && date <= last;
}

COleDateTime CQelPPlannerView::GetDateFromPoint(const CPoint& point) const {
    const int days = (int)std::min<INT_PTR>(m_ViewRects.GetSize(), GetViewDuration());
    for (int i = 0; i < days; i++) {
        const CRect& r = m_ViewRects[i];
        // The right and bottom edges belong to the day.
        if (r.left <= point.x && point.x <= r.right && r.top <= point.y && point.y <= r.bottom)
            return QelAddDays(m_DateStart, i);
    }
    return QelEmptyDate();
}

CRect CQelPPlannerView::GetDayRect(const COleDateTime& date) const {
    if (date < m_DateStart || date > m_DateEnd) return CRect();
    const int duration = GetViewDuration();
    if (m_ViewRects.GetSize() != duration) return CRect();
    const int index = QelDayCount(m_DateStart, QelDateOnly(date));
    if (index < 0 || index >= duration) return CRect();
    return m_ViewRects[index];
}

int CQelPPlannerView::GetViewDuration() const { return GetViewDuration(m_DateStart, m_DateEnd); }

int CQelPPlannerView::GetViewDuration(const COleDateTime& start, const COleDateTime& end) {
    return QelDayCount(start, end) + 1;
}

// ---- sizes, clock icons and fonts -----------------------------------------------------

int CQelPPlannerView::GetRowHeight() const {
    return (GetDrawFlags() & QelPlannerDrawBigRows) ? BigHeightOf(m_nRowHeight) : m_nRowHeight;
}

CSize CQelPPlannerView::GetClockIconSize() const {
    if (m_pPlanner == NULL || m_pPlanner->GetClockIcons() == NULL) return CSize(0, 0);
    return m_pPlanner->GetClockIcons()->GetIconSize();
}

void CQelPPlannerView::DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) const {
    if (m_pPlanner == NULL || m_pPlanner->GetClockIcons() == NULL) return;
    m_pPlanner->GetClockIcons()->DrawIcon(pDC, point, time);
}

void CQelPPlannerView::DeleteDerivedFonts() {
    m_FontBold.DeleteObject();
    m_FontVert.DeleteObject();
    m_FontBig.DeleteObject();
    m_FontBigBold.DeleteObject();
}

HFONT CQelPPlannerView::SetFont(HFONT hFont) {
    const HFONT hOld = (HFONT)m_Font.Detach();
    if (hFont != NULL) {
        m_Font.Attach(hFont);
        LOGFONT lf = {};
        if (::GetObject(hFont, sizeof(lf), &lf) != 0) {
            DeleteDerivedFonts();
            LOGFONT bold = lf;
            bold.lfWeight = kBoldWeight;
            CreateViewFont(m_FontBold, bold);
            LOGFONT vert = lf;
            vert.lfEscapement = vert.lfOrientation = kVerticalEscapement;
            CreateViewFont(m_FontVert, vert);
            LOGFONT big = lf;
            big.lfHeight = BigHeightOf(lf.lfHeight);
            CreateViewFont(m_FontBig, big);
            big.lfWeight = kBoldWeight;
            CreateViewFont(m_FontBigBold, big);
        }
    }
    if (hFont != hOld) AdjustLayout(TRUE);
    return hOld;
}

HFONT CQelPPlannerView::GetFont(BOOL bBold, BOOL bBig) const {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bold = bBold && (GetDrawFlags() & QelPlannerDrawBoldFontMask) != 0;
    const CFont* pOwn = NULL;
    const CFont* pGlobal = NULL;
    if (bold && bBig) {
        pOwn = &m_FontBigBold;
        pGlobal = &gd.fontMediumBold;
    } else if (bold) {
        pOwn = &m_FontBold;
        pGlobal = &gd.fontBold;
    } else if (bBig) {
        pOwn = &m_FontBig;
        pGlobal = &gd.fontMedium;
    } else {
        pOwn = &m_Font;
        pGlobal = &gd.fontRegular;
    }
    return (HFONT)(pOwn->GetSafeHandle() != NULL ? pOwn->GetSafeHandle() : pGlobal->GetSafeHandle());
}

HFONT CQelPPlannerView::GetFontVert() const {
    if (m_FontVert.GetSafeHandle() != NULL) return (HFONT)m_FontVert.GetSafeHandle();
    return (HFONT)g_QelGlobalData.fontVert90.GetSafeHandle();
}

HFONT CQelPPlannerView::SelectFont(CDC* pDC, BOOL bBold, BOOL bBig) const {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return NULL;
    return (HFONT)::SelectObject(pDC->GetSafeHdc(), GetFont(bBold, bBig));
}

// ---- formatting and the static helpers -----------------------------------------------

void CQelPPlannerView::FormatDate(const COleDateTime& date, CString& text, LPCTSTR format) const {
    text.Empty();
    SYSTEMTIME st = {};
    if (!date.GetAsSystemTime(st)) return;
    WCHAR buffer[kViewDateTextLength] = {};
    if (GetDateFormatW(QelPlannerLocale(), 0, &st, format, buffer, kViewDateTextLength) == 0) return;
    text = buffer;
    if (GetDrawFlags() & QelPlannerDrawUpperCaseDates) text.MakeUpper();
}

int CQelPPlannerView::GetTimeDeltaInMinutes(int scale) {
    if (scale < 1 || scale > 10) return kDefaultMinutesPerRow;
    return kMinutesPerScale[scale - 1];
}

BOOL CQelPPlannerView::IsSameDay(const COleDateTime& a, const COleDateTime& b) { return QelIsSameDay(a, b); }

BOOL CQelPPlannerView::IsAppointmentInDate(const CQelPAppointment& appointment, const COleDateTime& date) {
    const COleDateTime day = QelDateOnly(date);
    const COleDateTime startDay = QelDateOnly(appointment.GetStart());
    const COleDateTime& finish = appointment.GetFinish();
    if (appointment.IsAllDay()) {
        const COleDateTime finishDay = QelDateOnly(finish);
        return startDay <= day && day <= finishDay;
    }
    if (startDay < day && day < finish) return TRUE;
    return startDay == day && (day < finish || finish == day);
}

COleDateTime CQelPPlannerView::GetStartOfWeek(const COleDateTime& date, int firstDayOfWeek) {
    return QelStartOfWeek(date, firstDayOfWeek);
}

BOOL CQelPPlannerView::Is24Hours() { return QelPlannerLocaleFlag(LOCALE_ITIME); }

BOOL CQelPPlannerView::IsDayBeforeMonth() { return QelPlannerLocaleFlag(LOCALE_IDATE); }

BOOL CQelPPlannerView::IsDayLeadingZero() { return QelPlannerLocaleFlag(LOCALE_IDAYLZERO); }

CString CQelPPlannerView::GetDateSeparator() { return QelPlannerLocaleInfo(LOCALE_SDATE); }

CString CQelPPlannerView::GetTimeSeparator() { return QelPlannerLocaleInfo(LOCALE_STIME); }

CString CQelPPlannerView::GetAMPMText(BOOL am) { return QelPlannerLocaleInfo(am ? LOCALE_S1159 : LOCALE_S2359); }

CString CQelPPlannerView::FormatTime(const COleDateTime& date, DWORD flags, BOOL localeFormat) {
    return CQelPAppointment::FormatTime(date, flags, localeFormat);
}

void CQelPPlannerView::FillDayCells(CDC* pDC) {
    const COleDateTime today = QelPlannerToday();
    for (int i = 0; i < m_ViewRects.GetSize(); i++) {
        const COleDateTime day = QelAddDays(m_DateStart, i);
        CQelPVisualManager::GetInstance()->SetPlannerCellState(IsSameDay(day, today), IsDateInSelection(day));
        DrawAppointmentBackground(pDC, m_ViewRects[i], TRUE);
    }
}

void CQelPPlannerView::SetLayoutOption(BOOL& option, BOOL value) {
    if (option == value) return;
    option = value;
    AdjustLayout(TRUE);
}
