// CQelPPlannerView: hit testing, the mouse, moving and resizing an
// appointment while the control holds the mouse, the preview of dragged
// appointments, the in-place edit timer, cursors, the wheel and scrolling.
#include <algorithm>
#include <cstdlib>

#include "CQelPAppointment.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPopupMenu.h"
#include "QelPlannerDates.h"

namespace {
const DWORD kCapturedStartProperty = 0;   // saved start of the captured appointment
const DWORD kCapturedFinishProperty = 1;  // saved finish
const int kWheelStep = WHEEL_DELTA;       // one line per notch
const COleDateTimeSpan kOneSecond(0, 0, 0, 1);

// The date with its seconds dropped.
COleDateTime WholeMinutesOf(const COleDateTime& date) {
    COleDateTime cut;
    cut.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), 0);
    return cut;
}

// A saved date of the captured properties, 0 when it is missing.
COleDateTime CapturedDateOf(const CQelPAppointmentPropertyList& props, DWORD id) {
    const CQelPAppointmentProperty* pProp = dynamic_cast<const CQelPAppointmentProperty*>(props.Get(id));
    return pProp != NULL ? pProp->GetDateTime() : QelEmptyDate();
}

// The system's four-way arrow, loaded once for the process.
HCURSOR SizeAllCursor() {
    static const HCURSOR hCursor = ::LoadCursor(NULL, IDC_SIZEALL);
    return hCursor;
}

// Shifts the appointments by the span between two dates, forward when `to` is later.
void ShiftBetween(CQelPAppointmentArray& apps, const COleDateTime& from, const COleDateTime& to) {
    if (from < to)
        CQelPPlannerManagerCtrl::ShiftAppointments(apps, to - from, TRUE);
    else if (to < from)
        CQelPPlannerManagerCtrl::ShiftAppointments(apps, from - to, FALSE);
}
}  // namespace

// ---- hit testing ----------------------------------------------------------------

int CQelPPlannerView::HitTestArea(const CPoint& point) const {
    if (!m_rectApps.PtInRect(point)) return QelPlannerHitNone;
    if (GetDrawFlags() & QelPlannerDrawNoUpDownIcons) return QelPlannerHitClient;
    for (INT_PTR i = 0; i < m_UpRects.GetSize(); i++)
        if (m_UpRects[i].PtInRect(point)) return QelPlannerHitUpIcon;
    for (INT_PTR i = 0; i < m_DownRects.GetSize(); i++)
        if (m_DownRects[i].PtInRect(point)) return QelPlannerHitDownIcon;
    return QelPlannerHitClient;
}

int CQelPPlannerView::HitTestAppointment(const CPoint& point) const {
    const CQelPAppointment* pApp = GetAppointmentFromPoint(point);
    if (pApp == NULL) return QelPlannerHitNone;
    const int hit = pApp->HitTest(point);
    return hit == QelAppointmentHitNone ? QelPlannerHitNone : hit + (QelPlannerHitAppointment - QelAppointmentHitBody);
}

int CQelPPlannerView::HitTest(const CPoint& point) const {
    const int area = HitTestArea(point);
    if (area != QelPlannerHitNone && area != QelPlannerHitClient) return area;
    const int app = HitTestAppointment(point);
    return app != QelPlannerHitNone ? app : area;
}

CQelPAppointment* CQelPPlannerView::GetAppointmentFromPoint(const CPoint& point) const {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    if (pQuery == NULL) return NULL;
    for (INT_PTR i = 0; i < pQuery->GetSize(); i++) {
        CQelPAppointment* pApp = pQuery->GetAt(i);
        if (pApp != NULL && pApp->IsPointInRectDraw(point)) return pApp;
    }
    return NULL;
}

DROPEFFECT CQelPPlannerView::GetDropEffect(DWORD dwKeyState, const CPoint& point) const {
    if (HitTestArea(point) == QelPlannerHitNone) return DROPEFFECT_NONE;
    return GetDropEffect(dwKeyState);
}

DROPEFFECT CQelPPlannerView::GetDropEffect(DWORD dwKeyState) const {
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

BOOL CQelPPlannerView::CanCaptureAppointment(int nHit) const {
    if (IsReadOnly()) return FALSE;
    return nHit >= QelPlannerHitAppointmentTop && nHit <= QelPlannerHitAppointmentRight;
}

BOOL CQelPPlannerView::CanStartDragDrop() const {
    int hit = m_nCapturedHit;
    if (m_pCapturedApp == NULL) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        hit = HitTestAppointment(point);
    }
    return hit >= QelPlannerHitAppointment && !CanCaptureAppointment(hit);
}

CString CQelPPlannerView::GetToolTipText(const CPoint& point) const {
    const CQelPAppointment* pApp = GetAppointmentFromPoint(point);
    return pApp != NULL ? pApp->GetToolTipText() : CString();
}

// ---- the edit timer and in-place editing ---------------------------------------------

void CQelPPlannerView::StartEditTimer() {
    if (m_pPlanner == NULL || m_pPlanner->GetSafeHwnd() == NULL || m_nEditTimerID != 0) return;
    m_nEditTimerID = m_pPlanner->SetTimer(QelPlannerEditTimerID, ::GetDoubleClickTime() / 3, NULL);
}

void CQelPPlannerView::KillEditTimer() {
    if (m_nEditTimerID == 0) return;
    if (m_pPlanner != NULL && m_pPlanner->GetSafeHwnd() != NULL) m_pPlanner->KillTimer(m_nEditTimerID);
    m_nEditTimerID = 0;
}

BOOL CQelPPlannerView::OnTimer(UINT_PTR nIDEvent) {
    if (m_pPlanner == NULL || m_pPlanner->GetSafeHwnd() == NULL || nIDEvent != QelPlannerEditTimerID ||
        m_nEditTimerID == 0)
        return FALSE;
    KillEditTimer();
    CQelPAppointmentList& selected = m_pPlanner->GetSelectedAppointments();
    if (selected.GetCount() == 1) {
        CQelPAppointment* pApp = selected.GetHead();
        if (pApp != NULL && pApp->IsSelected()) EditAppointment(pApp);
    }
    return TRUE;
}

BOOL CQelPPlannerView::EditAppointment(CQelPAppointment* pApp) {
    if (pApp == NULL || m_pPlanner == NULL || m_pPlanner->GetSafeHwnd() == NULL) return FALSE;
    if (pApp->GetRectEdit().top < m_rectApps.top) return FALSE;
    return pApp->BeginEdit(m_pPlanner);
}

void CQelPPlannerView::StopEditAppointment() {
    if (m_pPlanner == NULL || m_pPlanner->GetSafeHwnd() == NULL) return;
    if (m_pPlanner->GetDlgItem(QelAppointmentEditID) == NULL) return;
    CQelPAppointmentArray& query = m_pPlanner->GetQueryAppointments();
    for (INT_PTR i = 0; i < query.GetSize(); i++) {
        CQelPAppointment* pApp = query[i];
        if (pApp != NULL && pApp->GetEditControl() != NULL) pApp->EndEdit(FALSE);
    }
}

// ---- mouse buttons ------------------------------------------------------------------

BOOL CQelPPlannerView::OnLButtonDown(UINT nFlags, CPoint point) {
    const int hit = HitTest(point);
    if (hit != QelPlannerHitTimeBar && hit != QelPlannerHitClient && hit != QelPlannerHitDayCaption &&
        hit < QelPlannerHitAppointment)
        return TRUE;
    BOOL redraw = FALSE;
    CQelPAppointmentList* pSelected = GetSelectedAppointments();
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) == 0 && pSelected != NULL && pSelected->GetCount() > 0) {
        ClearAppointmentSelection(FALSE);
        redraw = TRUE;
    }
    if (hit >= QelPlannerHitAppointment) {
        CQelPAppointment* pApp = GetAppointmentFromPoint(point);
        if (pApp != NULL) {
            SelectAppointment(pApp, !pApp->IsSelected(), FALSE);
            redraw = TRUE;
        }
    }
    const COleDateTime date = GetDateFromPoint(point);
    const COleDateTime day = QelDateOnly(date);
    const UINT resource = GetResourceFromPoint(point);
    const BOOL unchanged =
        day == m_Date && date == m_Selection[0] && date == m_Selection[1] && resource == GetCurrentResourceID();
    if (QelIsEmptyDate(day) || unchanged) {
        if (redraw) RedrawPlanner();
        return TRUE;
    }
    m_Date = day;
    SetCurrentResourceID(resource, FALSE, TRUE);
    if ((nFlags & MK_SHIFT) && hit < QelPlannerHitAppointment)
        SetSelection(m_Selection[0], date, TRUE);
    else
        SetSelection(date, date, TRUE);
    return TRUE;
}

BOOL CQelPPlannerView::OnRButtonDown(UINT /*nFlags*/, CPoint point) {
    const int hit = HitTest(point);
    if (hit < QelPlannerHitAppointment && hit != QelPlannerHitTimeBar && hit != QelPlannerHitClient) return TRUE;
    if (hit >= QelPlannerHitAppointment) {
        CQelPAppointment* pApp = GetAppointmentFromPoint(point);
        if (pApp != NULL && !pApp->IsSelected()) {
            ClearAppointmentSelection(FALSE);
            SelectAppointment(pApp, TRUE, FALSE);
        }
    }
    const COleDateTime date = GetDateFromPoint(point);
    const COleDateTime day = QelDateOnly(date);
    const UINT resource = GetResourceFromPoint(point);
    const BOOL unchanged =
        day == m_Date && date == m_Selection[0] && date == m_Selection[1] && resource == GetCurrentResourceID();
    if (!QelIsEmptyDate(day) && !unchanged) {
        m_Date = day;
        if (m_pPlanner != NULL && resource != m_pPlanner->GetCurrentResourceID())
            SetCurrentResourceID(resource, FALSE, TRUE);
        SetSelection(date, date, FALSE);
    }
    RedrawPlanner();
    return TRUE;
}

BOOL CQelPPlannerView::OnLButtonUp(UINT nFlags, CPoint point) {
    if (HitTest(point) < QelPlannerHitAppointment || nFlags != 0 || IsReadOnly()) return FALSE;
    CQelPAppointment* pApp = GetAppointmentFromPoint(point);
    if (pApp == NULL || !pApp->IsSelected() || !pApp->IsPointInRectEditHitTest(point)) return FALSE;
    pApp->AdjustRectEditFromPoint(point);
    StartEditTimer();
    return TRUE;
}

BOOL CQelPPlannerView::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {
    KillEditTimer();
    return FALSE;
}

// ---- moving and resizing with the mouse ---------------------------------------------

BOOL CQelPPlannerView::StartCapture() {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    m_dtCaptureStart = m_dtCaptureCurrent = GetDateFromPoint(point);
    m_bDragChanged = FALSE;
    m_pCapturedApp = NULL;
    m_bCapturedChanged = FALSE;
    m_CapturedProperties.RemoveAll();

    const int hit = HitTest(point);
    if (CanCaptureAppointment(hit)) {
        m_pCapturedApp = GetAppointmentFromPoint(point);
        if (m_pCapturedApp != NULL) {
            m_nCapturedHit = hit;
            m_CapturedProperties.Add(kCapturedStartProperty, new CQelPAppointmentProperty(m_pCapturedApp->GetStart()));
            m_CapturedProperties.Add(kCapturedFinishProperty,
                                     new CQelPAppointmentProperty(m_pCapturedApp->GetFinish()));
            m_dtCapturedStart = m_pCapturedApp->GetStart();
        }
    }
    m_nCaptureAreaStart = m_nCaptureArea = HitTestArea(point);
    m_nCaptureResourceStart = m_nCaptureResource = GetResourceFromPoint(point);
    return TRUE;
}

BOOL CQelPPlannerView::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    if (!IsCaptured()) return FALSE;
    const int area = HitTestArea(point);
    if (area == QelPlannerHitNone || area == QelPlannerHitHeader) return FALSE;
    COleDateTime date = GetDateFromPoint(point);
    m_nCaptureArea = area;
    if (QelIsEmptyDate(date) || date == m_dtCaptureCurrent) return FALSE;
    m_dtCaptureCurrent = date;

    if (!IsDragDrop() && m_nCapturedHit == QelPlannerHitNone) SetSelection(m_Selection[0], m_dtCaptureCurrent, TRUE);
    if (m_pCapturedApp == NULL) return TRUE;

    if (m_nCapturedHit == QelPlannerHitAppointmentLeft || m_nCapturedHit == QelPlannerHitAppointmentRight)
        date = QelDateOnly(date);
    const COleDateTime oldStart = m_pCapturedApp->GetStart();
    const COleDateTime oldFinish = m_pCapturedApp->GetFinish();
    COleDateTime start = oldStart;
    COleDateTime finish = oldFinish;
    if (m_nCapturedHit == QelPlannerHitAppointmentTop || m_nCapturedHit == QelPlannerHitAppointmentLeft) {
        if (!(date == start)) start = WholeMinutesOf(date);
        if (start > finish) start = finish;
    } else if (m_nCapturedHit == QelPlannerHitAppointmentBottom || m_nCapturedHit == QelPlannerHitAppointmentRight) {
        COleDateTime d = date;
        if (m_nCapturedHit == QelPlannerHitAppointmentRight && !m_pCapturedApp->IsAllDay()) d = QelAddDays(d, 1);
        if (m_nCapturedHit == QelPlannerHitAppointmentBottom) d += GetMinimumSpan();
        if (!(d == finish)) finish = WholeMinutesOf(d);
        if (finish < start) finish = start;
    }
    if (start == oldStart && finish == oldFinish) return TRUE;

    m_bCapturedChanged = TRUE;
    const BOOL wasMultiDay = m_pCapturedApp->IsMultiDay();
    m_pCapturedApp->SetInterval(start, finish);
    CQelPAppointmentArray* pQuery = GetQueryAppointments();
    if (pQuery != NULL) CQelPAppointment::SortAppointments(*pQuery, pQuery->GetSize());
    if (!wasMultiDay && !m_pCapturedApp->IsMultiDay()) {
        AdjustAppointments();
    } else if (m_pPlanner != NULL) {
        m_pPlanner->AdjustLayout(FALSE);
        const COleDateTime now = GetDateFromPoint(point);
        if (!QelIsEmptyDate(now)) m_dtCaptureCurrent = now;
    }
    RedrawPlanner();
    return TRUE;
}

void CQelPPlannerView::RestoreCapture() {
    if (m_pCapturedApp == NULL || !m_bCapturedChanged) return;
    m_pCapturedApp->SetInterval(CapturedDateOf(m_CapturedProperties, kCapturedStartProperty),
                                CapturedDateOf(m_CapturedProperties, kCapturedFinishProperty));
}

void CQelPPlannerView::StopCapture() {
    m_dtCaptureStart = m_dtCaptureCurrent = QelEmptyDate();
    m_bDragChanged = FALSE;
    m_nCaptureAreaStart = m_nCaptureArea = QelPlannerHitNone;
    m_nCaptureResourceStart = m_nCaptureResource = 0;

    if (m_pCapturedApp != NULL && m_bCapturedChanged) {
        CQelPAppointment* pApp = m_pCapturedApp;
        const BOOL changed = !(pApp->GetStart() == CapturedDateOf(m_CapturedProperties, kCapturedStartProperty) &&
                               pApp->GetFinish() == CapturedDateOf(m_CapturedProperties, kCapturedFinishProperty));
        if (changed && m_pPlanner != NULL) {
            const BOOL wasException = pApp->IsRecurrenceException();
            if (pApp->IsRecurrenceClone()) pApp->SetRecurrenceException(TRUE);
            if (!m_pPlanner->UpdateAppointment(pApp, m_dtCapturedStart, FALSE, FALSE)) {
                pApp->SetRecurrenceException(wasException);
                RestoreCapture();
            }
        }
        m_CapturedProperties.RemoveAll();
        COleDateTime start = pApp->GetStart();
        COleDateTime finish = pApp->GetFinish();
        if (start == finish) finish += GetMinimumSpan();
        SetSelection(start, finish - kOneSecond, FALSE);
        AdjustAppointments();
        RedrawPlanner();
        // The update asked for no re-query, so the linked calendar's marks are refreshed here.
        if (m_pPlanner != NULL) m_pPlanner->UpdateCalendarsState();
    }
    m_pCapturedApp = NULL;
    m_nCapturedHit = QelPlannerHitNone;
    m_dtCapturedStart = QelEmptyDate();
    m_bCapturedChanged = FALSE;
}

BOOL CQelPPlannerView::IsCaptureMatched() const {
    return m_dtCaptureStart == m_dtCaptureCurrent && m_nCaptureAreaStart == m_nCaptureArea &&
           m_nCaptureResourceStart == m_nCaptureResource;
}

// ---- the preview of dragged appointments ----------------------------------------------

void CQelPPlannerView::EmptyDragAppointments() {
    if (m_pDragAppointments != NULL)
        m_pDragAppointments->RemoveAll();
    else
        m_pDragAppointments = new CQelPAppointmentStorage;
    m_DragedApps.RemoveAll();
}

DROPEFFECT CQelPPlannerView::LoadDragedAppointments(COleDataObject* pDataObject, DWORD dwKeyState, DROPEFFECT effect) {
    EmptyDragAppointments();
    if (effect == DROPEFFECT_NONE) {
        m_bDragChanged = TRUE;
        return DROPEFFECT_NONE;
    }

    CFile* pFile = pDataObject != NULL ? pDataObject->GetFileData(CQelPPlannerManagerCtrl::GetClipboardFormat()) : NULL;
    if (pFile == NULL || m_pPlanner == NULL) {
        delete pFile;
        return DROPEFFECT_NONE;
    }
    CQelPAppointmentArray loaded;
    const BOOL fromHere = IsDragDrop();
    const BOOL ok = m_pPlanner->LoadAppointments(pFile, loaded, m_pPlanner->GetType(),
                                                 fromHere ? QelEmptyDate() : m_dtCaptureCurrent);
    delete pFile;
    if (!ok) return DROPEFFECT_NONE;
    if (fromHere) ShiftBetween(loaded, m_dtCaptureStart, m_dtCaptureCurrent);
    for (INT_PTR i = 0; i < loaded.GetSize(); i++) {
        loaded[i]->SetSelected(TRUE);
        m_pDragAppointments->Add(loaded[i]);
    }
    m_pDragAppointments->Query(m_DragedApps, m_DateStart, m_DateEnd);

    const DROPEFFECT keys = GetDropEffect(dwKeyState);
    if (keys != effect) {
        if (keys == DROPEFFECT_NONE) {
            m_pDragAppointments->RemoveAll();
            m_DragedApps.RemoveAll();
            m_bDragChanged = TRUE;
            return DROPEFFECT_NONE;
        }
        effect = keys;
    }
    m_bDragChanged = TRUE;
    return effect;
}

DROPEFFECT CQelPPlannerView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    const DROPEFFECT effect = GetDropEffect(dwKeyState, point);
    const BOOL effectChanged = effect != GetDragDropEffect();
    const BOOL matched = IsCaptureMatched();
    m_bDragChanged = FALSE;

    BOOL dateChanged = FALSE;
    if (effect != DROPEFFECT_NONE) {
        const COleDateTime date = GetDateFromPoint(point);
        if (!QelIsEmptyDate(date) && !(date == m_dtCaptureCurrent)) {
            m_dtCaptureCurrent = date;
            dateChanged = TRUE;
        }
    }
    if (effectChanged || dateChanged) return LoadDragedAppointments(pDataObject, dwKeyState, effect);
    if (IsCaptureMatched() != matched) m_bDragChanged = TRUE;
    return effect;
}

// ---- cursor, wheel and scrolling ------------------------------------------------------

BOOL CQelPPlannerView::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
    if (IsReadOnly()) return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const int hit = HitTest(point);
    if (hit <= QelPlannerHitDownIcon) return FALSE;
    HCURSOR hCursor = NULL;
    if (hit == QelPlannerHitAppointmentMove) {
        hCursor = SizeAllCursor();
    } else if (hit == QelPlannerHitAppointmentTop || hit == QelPlannerHitAppointmentBottom) {
        if (CanCaptureAppointment(hit)) hCursor = m_hVarrowCursor;
    } else if (hit == QelPlannerHitAppointmentLeft || hit == QelPlannerHitAppointmentRight) {
        if (CanCaptureAppointment(hit)) hCursor = m_hHarrowCursor;
    }
    if (hCursor == NULL) return FALSE;
    ::SetCursor(hCursor);
    return TRUE;
}

BOOL CQelPPlannerView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
    if (m_pCapturedApp != NULL || QelActivePopupMenu != NULL) return FALSE;
    if (m_nScrollTotal <= 0) return TRUE;
    const int lines = std::abs(zDelta) / kWheelStep;
    for (int i = 0; i < lines; i++) OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, NULL);
    return TRUE;
}

BOOL CQelPPlannerView::OnVScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* pScrollBar) {
    StopEditAppointment();
    if (m_pPlanner != NULL) {
        CScrollBar* pHeaderBar = m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
        if (pScrollBar != NULL && pScrollBar == pHeaderBar)
            pHeaderBar->SetScrollPos(m_nHeaderScrollOffset, TRUE);
        else if (m_pPlanner->GetSafeHwnd() != NULL)
            m_pPlanner->SetScrollPos(SB_VERT, m_nScrollOffset, TRUE);
    }
    if (m_DragedApps.GetSize() > 0) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        const COleDateTime date = GetDateFromPoint(point);
        if (!QelIsEmptyDate(date)) {
            ShiftBetween(m_DragedApps, m_dtCaptureCurrent, date);
            m_dtCaptureCurrent = date;
        }
    }
    AdjustLayout(TRUE);
    return TRUE;
}

BOOL CQelPPlannerView::ScrollByWeeks(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (nSBCode > SB_BOTTOM) return FALSE;
    const int old = m_nScrollOffset;
    int position = old;
    switch (nSBCode) {
    case SB_LINEUP: position--; break;
    case SB_LINEDOWN: position++; break;
    case SB_PAGEUP: position -= m_nScrollPage; break;
    case SB_PAGEDOWN: position += m_nScrollPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = (int)nPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = m_nScrollTotal; break;
    }
    if (position == old) return FALSE;
    const int days = (position - old) * 7;
    m_Date = QelAddDays(m_Date, days);
    m_DateStart = QelAddDays(m_DateStart, days);
    m_DateEnd = QelAddDays(m_DateEnd, days);
    const COleDateTime start = QelAddDays(m_Selection[0], days);
    const COleDateTime end = QelAddDays(m_Selection[1], days);
    m_nScrollOffset = position < 0 || position > m_nScrollTotal ? m_nScrollTotal / 2 : position;
    SetSelection(start, end, TRUE);
    QueryAppointments();
    return CQelPPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CQelPPlannerView::AdjustWeekCounter(int page, int total) {
    if (m_nScrollPage != page || m_nScrollTotal != total) {
        m_nScrollPage = page;
        m_nScrollTotal = total;
        m_nScrollOffset = total / 2;
    }
    CQelPPlannerView::AdjustScrollSizes();
}

BOOL CQelPPlannerView::CancelCaptureByKey() {
    if (m_pCapturedApp == NULL) return FALSE;
    if (m_pPlanner != NULL && m_pPlanner->GetSafeHwnd() != NULL) m_pPlanner->SendMessage(WM_CANCELMODE);
    return TRUE;
}

BOOL CQelPPlannerView::CancelEditByKey() {
    if (m_pPlanner == NULL || m_pPlanner->GetSafeHwnd() == NULL) return FALSE;
    if (m_pPlanner->GetDlgItem(QelAppointmentEditID) == NULL) return FALSE;
    m_pPlanner->SendMessage(WM_CANCELMODE);
    return TRUE;
}

BOOL CQelPPlannerView::HandleWholeDayPageKey(UINT nChar, const COleDateTime& weekStart, BOOL bShift) {
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
        OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, NULL);
        SetSelection(m_Date, m_Date, TRUE);
        return TRUE;
    case VK_HOME:
    case VK_END: {
        COleDateTime target = nChar == VK_END ? QelAddDays(weekStart, 6) : weekStart;
        if (!bShift) {
            m_Date = target;
        } else if (nChar == VK_HOME) {
            std::swap(m_Date, target);
        } else {
            m_Date = m_Selection[1];
        }
        SetSelection(m_Date, target, TRUE);
        return TRUE;
    }
    }
    return FALSE;
}

void CQelPPlannerView::MoveWholeDaySelection(const COleDateTime& target, BOOL bShift) {
    const COleDateTime first = QelDateOnly(m_DateStart);
    const COleDateTime day = QelDateOnly(target);
    BOOL bScrolled = FALSE;
    if (day < first)
        bScrolled = OnVScroll(SB_LINEUP, 0, NULL);
    else if (!(day < QelAddDays(first, GetViewDuration())))
        bScrolled = OnVScroll(SB_LINEDOWN, 0, NULL);
    if (bShift && !bScrolled) {
        if (!(target > m_Date)) m_Date = day;
        SetSelection(m_Selection[0], target, TRUE);
    } else {
        m_Date = day;
        SetSelection(target, target, TRUE);
    }
}

BOOL CQelPPlannerView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
    const UINT vertical = HIBYTE(nScrollCode);
    if (vertical == 0xFF) return FALSE;
    if (!bDoScroll) return m_nScrollTotal != 0;
    OnVScroll(vertical, nPos, NULL);
    return TRUE;
}
