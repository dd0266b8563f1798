// CQelPPlannerManagerCtrl: the operations that change the storage or the
// selection, the change operations around the clipboard and drag commands,
// and the notifications that tell the owner of each change. The owner can
// veto: -1 to an addition, an update or a removal, non-zero to a selection
// change or to the begin of a change operation.
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrint.h"
#include "CQelPPlannerView.h"
#include "QelRegisteredMessages.h"

namespace {
// Layout work after a change: none, the appointments again, or the whole view
// (an all-day or multi-day appointment changes the day views' header).
enum PlannerRelayout { PlannerRelayoutNone = 0, PlannerRelayoutAppointments = 1, PlannerRelayoutWhole = 2 };

// A reply of -1 refuses an addition, an update or a removal.
const LRESULT kPlannerVeto = -1;
// A reply of 1 to the removal of an occurrence removes its whole series.
const LRESULT kPlannerRemoveSeries = 1;
}  // namespace

// ---- notifications ---------------------------------------------------------------------

LRESULT CQelPPlannerManagerCtrl::NotifyParent(UINT message, WPARAM wParam, LPARAM lParam, BOOL bPost) {
    if (GetSafeHwnd() == NULL) return 0;
    CWnd* pReceiver = m_pWndNotify != NULL ? m_pWndNotify : CWnd::FromHandle(::GetParent(m_hWnd));
    if (pReceiver == NULL || pReceiver->GetSafeHwnd() == NULL) return 0;
    if (bPost) return ::PostMessageW(pReceiver->GetSafeHwnd(), message, wParam, lParam);
    return ::SendMessageW(pReceiver->GetSafeHwnd(), message, wParam, lParam);
}

BOOL CQelPPlannerManagerCtrl::ChangeOperation(int nOperation, BOOL bResult) {
    if (nOperation == m_nChangeOperation) return FALSE;
    if (m_nChangeOperation == QelPlannerOperationNone) {
        // A begin. With the notifications off nobody can refuse it, so it runs.
        m_nChangeOperation = nOperation;
        if (m_bNotifyParent && NotifyParent(QelP_PLANNER_BEGIN_CHANGE_OPERATION, nOperation, 0) != 0) {
            m_nChangeOperation = QelPlannerOperationNone;
            return FALSE;
        }
        return TRUE;
    }
    if (nOperation != QelPlannerOperationNone) return FALSE;  // operations do not nest
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_END_CHANGE_OPERATION, m_nChangeOperation, bResult, TRUE);
    m_nChangeOperation = QelPlannerOperationNone;
    return FALSE;
}

void CQelPPlannerManagerCtrl::OnDateChanged() {
    UpdateCalendar();
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_DATE_CHANGED, 0, 0);
}

// ---- query ---------------------------------------------------------------------------------

void CQelPPlannerManagerCtrl::QueryAppointments(CQelPAppointmentArray& ar, const COleDateTime& date1,
                                                const COleDateTime& date2) {
    ar.RemoveAll();
    if (m_pAppsStorage != NULL) m_pAppsStorage->Query(ar, date1, date2);
}

void CQelPPlannerManagerCtrl::QueryAppointments() {
    if (m_pCurrentView == NULL) return;
    const COleDateTime first = m_pCurrentView->GetDateStart();
    const COleDateTime last = m_pCurrentView->GetDateEnd();
    ClearAppointmentSelection(FALSE);
    ClearQuery();
    QueryAppointments(m_arQueryApps, first, last);
}

void CQelPPlannerManagerCtrl::ClearQuery() {
    // Occurrences are made by the query and belong to the array; the others
    // stay the storage's. Removals leave NULL entries behind.
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arQueryApps[i];
        if (pApp != NULL && pApp->IsRecurrenceClone()) delete pApp;
    }
    m_arQueryApps.RemoveAll();
}

void CQelPPlannerManagerCtrl::ForgetQueried(const CQelPAppointment* pApp) {
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        if (m_arQueryApps[i] == pApp) {
            m_arQueryApps[i] = NULL;
            return;
        }
    }
}

BOOL CQelPPlannerManagerCtrl::EnsureVisible(CQelPAppointment* pApp, BOOL bPartialOK) {
    if (pApp == NULL || m_pCurrentView == NULL) return FALSE;
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++)
        if (m_arQueryApps[i] == pApp) return m_pCurrentView->ScrollToAppointment(pApp, bPartialOK);
    return FALSE;
}

// ---- layout after a change -------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::ChangesWholeLayout(const CQelPAppointment* pApp) const {
    return pApp->IsLong() &&
           (m_nType == QelPlannerViewDay || m_nType == QelPlannerViewWorkWeek || m_nType == QelPlannerViewMulti);
}

void CQelPPlannerManagerCtrl::AdjustAfterChange(BOOL bWhole, BOOL bRedraw) {
    if (!bRedraw || GetSafeHwnd() == NULL || m_pCurrentView == NULL) return;
    if (bWhole)
        m_pCurrentView->AdjustLayout(FALSE);
    else
        m_pCurrentView->AdjustAppointments();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- adding, updating, removing ------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::AddAppointment(CQelPAppointment* pApp, BOOL bQuery, BOOL bRedraw) {
    if (pApp == NULL || m_pAppsStorage == NULL) return FALSE;
    if (m_bNotifyParent && NotifyParent(QelP_PLANNER_ADD_APPOINTMENT, 0, (LPARAM)pApp) == kPlannerVeto) return FALSE;
    if (pApp->GetResourceID() == 0) pApp->SetResourceID(GetCurrentResourceID());
    // The layout kind is taken first: a storage files an occurrence as an
    // exception of its series and deletes the object it was handed.
    const BOOL bWhole = ChangesWholeLayout(pApp);
    if (!m_pAppsStorage->Add(pApp)) return FALSE;
    if (bQuery) QueryAppointments();
    AdjustAfterChange(bWhole, bRedraw);
    if (bQuery) UpdateCalendarsState();
    return TRUE;
}

BOOL CQelPPlannerManagerCtrl::UpdateAppointment(CQelPAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery,
                                                BOOL bRedraw) {
    if (pApp == NULL || m_pAppsStorage == NULL) return FALSE;
    const BOOL bOccurrence = pApp->IsRecurrence() && pApp->IsRecurrenceClone();
    if (m_bNotifyParent && NotifyParent(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, (LPARAM)pApp) == kPlannerVeto)
        return FALSE;
    if (!m_pAppsStorage->Update(pApp, dtOld, FALSE)) return FALSE;
    // The re-query deletes an occurrence: the owner gets no pointer to it.
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_UPDATE_APPOINTMENT, 0, bOccurrence && bQuery ? 0 : (LPARAM)pApp);
    if (bQuery) {
        QueryAppointments();
    } else {
        CQelPAppointment::SortAppointments(m_arQueryApps, m_arQueryApps.GetSize());
        if (m_pCurrentView != NULL) m_pCurrentView->AdjustAppointments();
    }
    AdjustAfterChange(FALSE, bRedraw);
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
    if (bQuery) UpdateCalendarsState();
    return TRUE;
}

void CQelPPlannerManagerCtrl::RemoveSelectedAppointments(BOOL bQuery, BOOL bRedraw) {
    if (m_pAppsStorage == NULL) return;
    CArray<DWORD, DWORD> removedSeries;  // recurrence ids whose master went
    int relayout = PlannerRelayoutNone;
    const auto raiseRelayout = [&](const CQelPAppointment* pApp) {
        if (relayout != PlannerRelayoutWhole)
            relayout = ChangesWholeLayout(pApp) ? PlannerRelayoutWhole : PlannerRelayoutAppointments;
    };
    const auto seriesRemoved = [&](DWORD id) {
        for (INT_PTR i = 0; i < removedSeries.GetSize(); i++)
            if (removedSeries[i] == id) return TRUE;
        return FALSE;
    };
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;) {
        CQelPAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp == NULL) continue;
        raiseRelayout(pApp);
        const BOOL bOccurrence = pApp->IsRecurrenceClone();
        // An occurrence of a series that went with an earlier one is removed
        // without asking.
        const BOOL bAsk = !(bOccurrence && seriesRemoved(pApp->GetRecurrenceID()));
        const LRESULT reply =
            bAsk && m_bNotifyParent ? NotifyParent(QelP_PLANNER_REMOVE_APPOINTMENT, 0, (LPARAM)pApp) : 0;
        if (reply == kPlannerVeto) continue;
        CQelPAppointment* pRemove = pApp;
        if (bAsk && bOccurrence && reply == kPlannerRemoveSeries) {
            CQelPAppointment* pMaster = GetRecurrence(pApp->GetRecurrenceID());
            if (pMaster != NULL) {
                pRemove = pMaster;
                raiseRelayout(pMaster);
            }
            removedSeries.Add(pApp->GetRecurrenceID());
        }
        // A removed object is deleted: its query entry must not be used
        // again, nor the print job's.
        if (m_pPrint != NULL) m_pPrint->ForgetAppointment(pRemove);
        if (m_pAppsStorage->Remove(pRemove)) ForgetQueried(pRemove);
    }
    if (relayout != PlannerRelayoutWhole) {
        for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
            const CQelPAppointment* pApp = m_arQueryApps[i];
            if (pApp == NULL || !pApp->IsRecurrenceClone() || !seriesRemoved(pApp->GetRecurrenceID())) continue;
            relayout = ChangesWholeLayout(pApp) ? PlannerRelayoutWhole : PlannerRelayoutAppointments;
            if (relayout == PlannerRelayoutWhole) break;
        }
    }
    // Every occurrence still queried of a series that went shows nothing
    // that exists: it leaves the query (which owns it) even without a
    // re-query.
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arQueryApps[i];
        if (pApp == NULL || !pApp->IsRecurrenceClone() || !seriesRemoved(pApp->GetRecurrenceID())) continue;
        m_arQueryApps[i] = NULL;
        delete pApp;
    }
    m_lsSelectedApps.RemoveAll();
    if (bQuery) QueryAppointments();
    AdjustAfterChange(relayout == PlannerRelayoutWhole, bRedraw);
    if (bQuery) UpdateCalendarsState();
}

BOOL CQelPPlannerManagerCtrl::RemoveAllAppointments(BOOL bRedraw) {
    if (m_pAppsStorage == NULL) return FALSE;
    const BOOL bWasEmpty = m_pAppsStorage->IsEmpty();
    // Clear the selection flags while the objects still exist.
    while (!m_lsSelectedApps.IsEmpty()) {
        CQelPAppointment* pApp = m_lsSelectedApps.RemoveTail();
        if (pApp != NULL) pApp->SetSelected(FALSE);
    }
    ClearQuery();
    if (m_pPrint != NULL) m_pPrint->ForgetStorageAppointments();
    if (!m_pAppsStorage->RemoveAll()) return FALSE;
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    if (m_bNotifyParent && !bWasEmpty) NotifyParent(QelP_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0);
    UpdateCalendarsState();
    return TRUE;
}

// ---- selection ----------------------------------------------------------------------------------

CQelPAppointment* CQelPPlannerManagerCtrl::GetSelectedAppointment() const {
    return m_lsSelectedApps.IsEmpty() ? NULL : m_lsSelectedApps.GetHead();
}

void CQelPPlannerManagerCtrl::SelectAppointment(CQelPAppointment* pApp, BOOL bSelect, BOOL bRedraw) {
    if (pApp == NULL) return;
    const INT_PTR before = m_lsSelectedApps.GetCount();
    POSITION pos = m_lsSelectedApps.Find(pApp);
    const BOOL bChange = bSelect ? pos == NULL : pos != NULL;
    BOOL bAllowed = bChange;
    if (bChange && m_bNotifyParent)
        bAllowed = NotifyParent(QelP_PLANNER_BEFORE_SELECT_APPOINTMENT, bSelect, (LPARAM)pApp) == 0;
    if (bAllowed) {
        pApp->SetSelected(bSelect);
        if (bSelect)
            m_lsSelectedApps.AddTail(pApp);
        else
            m_lsSelectedApps.RemoveAt(pos);
        if (m_bNotifyParent) NotifyParent(QelP_PLANNER_SELECT_APPOINTMENT, bSelect, (LPARAM)pApp);
    }
    if (before != m_lsSelectedApps.GetCount() && bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPPlannerManagerCtrl::ClearAppointmentSelection(BOOL bRedraw) {
    if (m_lsSelectedApps.IsEmpty()) return;
    while (!m_lsSelectedApps.IsEmpty()) {
        CQelPAppointment* pApp = m_lsSelectedApps.RemoveTail();
        if (pApp == NULL) continue;
        pApp->SetSelected(FALSE);
        if (m_bNotifyParent) NotifyParent(QelP_PLANNER_SELECT_APPOINTMENT, FALSE, (LPARAM)pApp);
    }
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPPlannerManagerCtrl::RestoreAppointmentSelection(CQelPAppointmentList& list, BOOL bRedraw) {
    ClearAppointmentSelection(FALSE);
    if (list.IsEmpty()) return;
    BOOL bSelected = FALSE;
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arQueryApps[i];
        if (pApp == NULL || list.Find(pApp) == NULL) continue;
        SelectAppointment(pApp, TRUE, FALSE);
        bSelected = TRUE;
    }
    if (bSelected && bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}
