// In-place editing of the appointment's description. Ending an edit applies
// the text to the appointment; an occurrence of a recurrence that is edited
// becomes an exception. This build has no planner control to route the change
// through, so the editor's parent is only redrawn and given the focus back,
// and the editor scrolls horizontally (the control's row height would decide
// whether it is multi-line).
#include "CQelPAppointment.h"
#include "CQelPAppointmentEdit.h"

BOOL CQelPAppointment::BeginEdit(CWnd* pOwner) {
    if (pOwner == NULL || !m_bSelected || m_pWndEdit != NULL) return FALSE;
    if (CreateEditControl(pOwner) == NULL) return FALSE;
    m_pWndEdit->SetWindowText(m_strDescription);
    return TRUE;
}

CWnd* CQelPAppointment::CreateEditControl(CWnd* pOwner) {
    if (m_pWndEdit != NULL || pOwner == NULL) return NULL;
    CQelPAppointmentEdit* pEdit = new CQelPAppointmentEdit(this);
    const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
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
        SetDescription(text);
        if (m_bRecurrenceClone) m_bRecurrenceException = TRUE;
    }
    DestroyEditControl();
    if (pParent != NULL) {
        pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        pParent->SetFocus();
    }
    return TRUE;
}
