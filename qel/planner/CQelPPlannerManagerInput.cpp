// CQelPPlannerManagerCtrl: the control's side of the mouse and the keyboard.
// The current view decides what a click, a key or a wheel turn means; the
// control holds the mouse while the view moves or resizes something, opens
// the day or week under a caption click of the week and month views, tells
// its owner of clicks and keys, reports a time interval selected with the
// mouse, and lets Tab walk through the appointments.
#include <utility>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"
#include "QelRegisteredMessages.h"

namespace {
// Mouse messages that end a capture: WM_LBUTTONDBLCLK to WM_MOUSEHWHEEL.
const UINT kFirstCaptureEndingMouseMessage = 0x203;
const UINT kLastCaptureEndingMouseMessage = 0x20E;
}  // namespace

void CQelPPlannerManagerCtrl::NotifyIfDateMoved(const COleDateTime& before) {
    if (m_pCurrentView != NULL && !(m_pCurrentView->GetDate() == before)) OnDateChanged();
}

// ---- holding the mouse ----------------------------------------------------------------

void CQelPPlannerManagerCtrl::StartMouseCapture() {
    if (m_bCaptured || m_pCurrentView == NULL) return;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    m_ptCaptureStart = m_ptCaptureLast = point;
    m_pCurrentView->StartCapture();
    m_pWndLastCapture = SetCapture();
    m_bCaptured = TRUE;
}

void CQelPPlannerManagerCtrl::ReleaseMouseCapture() {
    if (!m_bCaptured) return;
    m_bCaptured = FALSE;
    ::ReleaseCapture();
    if (m_pWndLastCapture != NULL && ::IsWindow(m_pWndLastCapture->GetSafeHwnd())) m_pWndLastCapture->SetCapture();
    m_pWndLastCapture = NULL;
    if (m_pCurrentView != NULL) m_pCurrentView->StopCapture();
    m_ptCaptureStart = m_ptCaptureLast = CPoint(0, 0);
}

BOOL CQelPPlannerManagerCtrl::IsDragBeginning() const {
    if (m_bDragDrop || m_pCurrentView == NULL || !m_pCurrentView->CanStartDragDrop() || m_lsSelectedApps.IsEmpty())
        return FALSE;
    const int cx = ::GetSystemMetrics(SM_CXDRAG);
    const int cy = ::GetSystemMetrics(SM_CYDRAG);
    CRect rect(m_ptCaptureStart.x - cx / 2, m_ptCaptureStart.y - cy / 2, 0, 0);
    rect.right = rect.left + cx;
    rect.bottom = rect.top + cy;
    return !rect.PtInRect(m_ptCaptureLast);
}

BOOL CQelPPlannerManagerCtrl::EndDragOut() {
    if (m_pCurrentView == NULL || !m_bDragDrop) return FALSE;
    const BOOL bReset = m_DropSource.Reset();
    m_bDragDrop = FALSE;
    m_dragEffect = DROPEFFECT_NONE;
    return bReset;
}

LRESULT CQelPPlannerManagerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_bCaptured) {
        if (message == WM_KEYDOWN && (wParam == VK_CANCEL || wParam == VK_ESCAPE)) {
            if (!m_bDragDrop && m_pCurrentView != NULL) m_pCurrentView->RestoreCapture();
            OnCancelMode();
        } else if (message >= kFirstCaptureEndingMouseMessage && message <= kLastCaptureEndingMouseMessage) {
            OnCancelMode();
        }
    }
    return CQelPWnd::WindowProc(message, wParam, lParam);
}

void CQelPPlannerManagerCtrl::OnCancelMode() {
    EndDragOut();
    ReleaseMouseCapture();
    CQelPWnd::OnCancelMode();
}

// ---- buttons -----------------------------------------------------------------------------

void CQelPPlannerManagerCtrl::OpenClickedCaption(int nHit, const CPoint& point) {
    SetRedraw(FALSE);
    CQelPPlannerView* pView = m_pCurrentView;
    if (nHit == QelPlannerHitWeekCaption && m_nType == QelPlannerViewMonth) {
        const int week = pView->GetWeekFromPoint(point);
        if (week != -1) {
            const COleDateTime start = QelAddDays(pView->GetDateStart(), 7 * week);
            SetDateInterval(start, QelAddDays(start, 6), TRUE);
        }
    } else {
        const COleDateTime day = pView->GetDateFromPoint(point);
        const BOOL bSame = day == pView->GetDate();
        SetType(QelPlannerViewDay, bSame);
        if (!bSame) SetDate(day, TRUE);
    }
    SetRedraw(TRUE);
    UpdateWindow();
}

void CQelPPlannerManagerCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (m_pCurrentView == NULL) return;
    const int hit = m_pCurrentView->HitTest(point);
    if (hit >= QelPlannerHitDayCaption && hit <= QelPlannerHitDownIcon) {
        if (m_bNotifyParent) {
            LRESULT reply = 0;
            if (hit == QelPlannerHitDayCaption)
                reply = NotifyParent(QelP_PLANNER_DAYCAPTION_CLICK, 0, 0);
            else if (hit == QelPlannerHitWeekCaption)
                reply = NotifyParent(QelP_PLANNER_WEEKCAPTION_CLICK, 0, 0);
            else
                reply = NotifyParent(QelP_PLANNER_ICONUPDOWN_CLICK, hit, 0);
            if (reply != 0) return;
        }
        if (m_nType == QelPlannerViewWeek || m_nType == QelPlannerViewMonth) {
            OpenClickedCaption(hit, point);
            return;
        }
    }
    const COleDateTime before = m_pCurrentView->GetDate();
    if (m_pCurrentView->OnLButtonDown(nFlags, point))
        StartMouseCapture();
    else
        Default();
    NotifyIfDateMoved(before);
}

void CQelPPlannerManagerCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_pCurrentView == NULL) return;
    const BOOL bCaptured = m_bCaptured;
    COleDateTime first = m_pCurrentView->m_dtCaptureStart;
    COleDateTime last = m_pCurrentView->m_dtCaptureCurrent;
    EndDragOut();
    ReleaseMouseCapture();
    if (!m_pCurrentView->OnLButtonUp(nFlags, point)) Default();
    if (!bCaptured || first == last || !m_lsSelectedApps.IsEmpty()) return;
    if (last < first) std::swap(first, last);
    // A time cell reaches to the end of its row.
    if (IsDayLikeType(m_nType)) last += m_pCurrentView->GetMinimumSpan();
    OnSelectTimeInterval(first, last);
}

void CQelPPlannerManagerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (m_pCurrentView == NULL) return;
    if (!m_pCurrentView->OnLButtonDblClk(nFlags, point)) Default();
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

void CQelPPlannerManagerCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (m_pCurrentView != NULL && m_pCurrentView->OnRButtonDown(nFlags, point)) return;
    Default();
}

void CQelPPlannerManagerCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bCaptured) {
        m_ptCaptureLast = point;
        if ((nFlags & MK_LBUTTON) && IsDragBeginning()) BeginDragAppointments();
    }
    if (m_pCurrentView != NULL && m_pCurrentView->OnMouseMove(nFlags, point)) return;
    Default();
}

BOOL CQelPPlannerManagerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (m_pCurrentView == NULL) return FALSE;
    m_pCurrentView->StopEditAppointment();
    const COleDateTime before = m_pCurrentView->GetDate();
    const BOOL bHandled = m_pCurrentView->OnMouseWheel(nFlags, zDelta, pt);
    if ((m_nType == QelPlannerViewWeek || m_nType == QelPlannerViewMonth) && bHandled) NotifyIfDateMoved(before);
    return bHandled;
}

BOOL CQelPPlannerManagerCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_pCurrentView != NULL && m_pCurrentView->OnSetCursor(pWnd, nHitTest, message)) return TRUE;
    return CQelPWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPPlannerManagerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (m_pCurrentView == NULL) return;
    const COleDateTime before = m_pCurrentView->GetDate();
    m_pCurrentView->OnVScroll(nSBCode, nPos, pScrollBar);
    if (m_nType == QelPlannerViewWeek || m_nType == QelPlannerViewMonth) NotifyIfDateMoved(before);
}

void CQelPPlannerManagerCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (m_pCurrentView != NULL && m_pCurrentView->OnTimer(nIDEvent)) return;
    CQelPWnd::OnTimer(nIDEvent);
}

// ---- keyboard ----------------------------------------------------------------------------------

void CQelPPlannerManagerCtrl::SelectNextAppointment() {
    CQelPAppointment* pNext = NULL;
    const INT_PTR selected = m_lsSelectedApps.GetCount();
    if (selected >= 2) {
        pNext = m_lsSelectedApps.GetTail();
        ClearAppointmentSelection(FALSE);
    } else if (selected == 1) {
        CQelPAppointment* pCurrent = m_lsSelectedApps.GetHead();
        for (INT_PTR i = 0; i + 1 < m_arQueryApps.GetSize(); i++) {
            if (m_arQueryApps[i] == pCurrent) {
                pNext = m_arQueryApps[i + 1];
                break;
            }
        }
        ClearAppointmentSelection(pNext == NULL);
    } else {
        for (INT_PTR i = 0; i < m_arQueryApps.GetSize() && pNext == NULL; i++) pNext = m_arQueryApps[i];
    }
    if (pNext == NULL) return;
    // A copy still flagged from elsewhere is let go instead.
    SelectAppointment(pNext, !pNext->IsSelected(), TRUE);
    EnsureVisible(pNext, TRUE);
}

void CQelPPlannerManagerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const COleDateTime before = m_pCurrentView != NULL ? m_pCurrentView->GetDate() : QelEmptyDate();
    const BOOL bHandled = m_pCurrentView != NULL && m_pCurrentView->OnKeyDown(nChar, nRepCnt, nFlags);
    if (!bHandled) {
        if (nChar == VK_TAB && m_arQueryApps.GetSize() > 0) SelectNextAppointment();
        Default();
    }
    NotifyIfDateMoved(before);
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

// ---- hooks -------------------------------------------------------------------------------------
