#include "CQelPAppointment.h"
#include "CQelPAppointmentEdit.h"

BEGIN_MESSAGE_MAP(CQelPAppointmentEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &CQelPAppointmentEdit::OnKillFocus)
END_MESSAGE_MAP()

BOOL CQelPAppointmentEdit::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    switch (pMsg->wParam) {
    case VK_TAB:
    case VK_RETURN:
        // Return never breaks a line, even in a multi-line editor.
        m_pAppointment->EndEdit(FALSE);
        return TRUE;
    case VK_ESCAPE: m_pAppointment->EndEdit(TRUE); return TRUE;
    default: return FALSE;
    }
}

void CQelPAppointmentEdit::OnKillFocus() {
    // Ending the edit destroys this window; the focus it then loses finds no
    // editor on the appointment any more.
    if (m_pAppointment->GetEditControl() == this) m_pAppointment->EndEdit(FALSE);
}
