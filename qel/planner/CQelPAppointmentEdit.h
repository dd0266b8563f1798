// The in-place editor of an appointment's description: an edit control laid
// over the appointment's text area in the planner window (control id 2). Tab
// and Return apply the text, Escape drops it, and losing the focus applies it;
// the appointment owns the editor and ends it (CQelPAppointment::EndEdit).
#pragma once
#include <afxwin.h>

class CQelPAppointment;

class CQelPAppointmentEdit : public CEdit {
public:
    explicit CQelPAppointmentEdit(CQelPAppointment* pAppointment) : m_pAppointment(pAppointment) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CQelPAppointment* GetAppointment() const { return m_pAppointment; }

protected:
    afx_msg void OnKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    CQelPAppointment* m_pAppointment;  // the appointment edited, not owned
};
