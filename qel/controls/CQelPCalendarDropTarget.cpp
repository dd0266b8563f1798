#include <afxwin.h>

#include "CQelPCalendar.h"
#include "CQelPCalendarDropTarget.h"
#include "CQelPPlannerManagerCtrl.h"

BOOL CQelPCalendarDropTarget::Register(CQelPCalendar* pCalendar) {
    m_pCalendar = pCalendar;
    return COleDropTarget::Register(pCalendar);
}

DROPEFFECT CQelPCalendarDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                                CPoint point) {
    return m_pCalendar != NULL ? m_pCalendar->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CQelPCalendarDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                               CPoint point) {
    return m_pCalendar != NULL ? m_pCalendar->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CQelPCalendarDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                             DROPEFFECT /*dropList*/, CPoint point) {
    if (m_pCalendar == NULL || !m_pCalendar->OnDrop(pDataObject, dropDefault, point)) return DROPEFFECT_NONE;
    CQelPPlannerManagerCtrl* pPlanner = m_pCalendar->GetPlanner();
    return pPlanner != NULL ? pPlanner->GetDropAnswer(dropDefault) : dropDefault;
}

void CQelPCalendarDropTarget::OnDragLeave(CWnd* /*pWnd*/) {
    if (m_pCalendar != NULL) m_pCalendar->OnDragLeave();
}
