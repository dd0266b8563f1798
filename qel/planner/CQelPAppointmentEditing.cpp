// In-place editing of the appointment's description. Ending an edit applies
// the text to the appointment; an occurrence of a recurrence that is edited
// becomes an exception. In a planner control the change goes through the
// control's update, and a refused update puts the old text and exception
// state back; the editor is multi-line when it is taller than a row of the
// control's current view.
#include "CQelPAppointment.h"
#include "CQelPAppointmentEdit.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"

namespace {
// The planner control the editor's window belongs to, NULL for another window.
CQelPPlannerManagerCtrl* PlannerOfEditor(CWnd* pWnd) {
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPPlannerManagerCtrl))
               ? static_cast<CQelPPlannerManagerCtrl*>(pWnd)
               : NULL;
}
}  // namespace

BOOL CQelPAppointment::BeginEdit(CWnd* pOwner) {
    if (pOwner == NULL || !m_bSelected || m_pWndEdit != NULL) return FALSE;
    if (CreateEditControl(pOwner) == NULL) return FALSE;
    m_pWndEdit->SetWindowText(m_strDescription);
    return TRUE;
}

CWnd* CQelPAppointment::CreateEditControl(CWnd* pOwner) {
    if (m_pWndEdit != NULL || pOwner == NULL) return NULL;
    CQelPAppointmentEdit* pEdit = new CQelPAppointmentEdit(this);
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    CQelPPlannerManagerCtrl* pPlanner = PlannerOfEditor(pOwner);
    if (pPlanner != NULL && pPlanner->GetCurrentView() != NULL &&
        pPlanner->GetCurrentView()->GetRowHeight() < m_rectEdit.Height())
        style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL;
    if (!pEdit->Create(style, m_rectEdit, pOwner, QelAppointmentEditID)) {
        delete pEdit;
        return NULL;
    }
    m_pWndEdit = pEdit;
    pEdit->SendMessage(WM_SETFONT, pOwner->SendMessage(WM_GETFONT), TRUE);
    pEdit->SetFocus();
    return pEdit;
}

void CQelPAppointment::DestroyEditControl() {
    CWnd* pEdit = m_pWndEdit;
    if (pEdit == NULL) return;
    m_pWndEdit = NULL;
    pEdit->DestroyWindow();
    delete pEdit;
}

BOOL CQelPAppointment::EndEdit(BOOL cancel) {
    if (m_pWndEdit == NULL) return FALSE;
    CString text;
    m_pWndEdit->GetWindowText(text);
    CWnd* pParent = m_pWndEdit->GetParent();
    if (!cancel && text != m_strDescription) {
        const CString oldText = m_strDescription;
        const BOOL wasException = m_bRecurrenceException;
        SetDescription(text);
        if (m_bRecurrenceClone) m_bRecurrenceException = TRUE;
        CQelPPlannerManagerCtrl* pPlanner = PlannerOfEditor(pParent);
        if (pPlanner != NULL && !pPlanner->UpdateAppointment(this, m_dtStart, FALSE, FALSE)) {
            SetDescription(oldText);
            m_bRecurrenceException = wasException;
        }
    }
    DestroyEditControl();
    if (pParent != NULL) {
        pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        pParent->SetFocus();
    }
    return TRUE;
}
