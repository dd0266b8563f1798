// Command states of tasks (see the header).
#include "CQelPTaskCmdUI.h"
#include "CQelPTasksPane.h"

CQelPTaskCmdUI::CQelPTaskCmdUI() {}

CQelPTasksPane* CQelPTaskCmdUI::Pane() const { return DYNAMIC_DOWNCAST(CQelPTasksPane, m_pOther); }

CQelPTasksPaneGroup* CQelPTaskCmdUI::Group() const {
    CQelPTasksPane* pPane = Pane();
    return pPane != NULL ? pPane->GetGroup((int)m_nIndex) : NULL;
}

void CQelPTaskCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    CQelPTasksPane* pPane = Pane();
    CQelPTasksPaneGroup* pGroup = Group();
    if (pGroup == NULL) return;
    int nTask = 0;
    for (POSITION pos = pGroup->m_lstTasks.GetHeadPosition(); pos != NULL; nTask++) {
        CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(pos);
        if (pTask->m_uiCommandID != m_nID) continue;
        BOOL bEnable = bOn;
        if (!pPane->IsTaskCommandEnabled((int)m_nIndex, nTask, m_nID, pTask->m_dwUserData)) bEnable = FALSE;
        if (bEnable == pTask->m_bEnabled) continue;
        pTask->m_bEnabled = bEnable;
        if (pPane->GetSafeHwnd() != NULL) pPane->InvalidateRect(pTask->m_rect, TRUE);
        if (pTask->m_hwndTask != NULL && ::IsWindow(pTask->m_hwndTask)) ::EnableWindow(pTask->m_hwndTask, bEnable);
    }
}

void CQelPTaskCmdUI::SetText(LPCTSTR lpszText) {
    CQelPTasksPane* pPane = Pane();
    CQelPTasksPaneGroup* pGroup = Group();
    if (pGroup == NULL || lpszText == NULL) return;
    const CString strText = CString(lpszText).SpanExcluding(_T("\t"));
    for (POSITION pos = pGroup->m_lstTasks.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(pos);
        if (pTask->m_uiCommandID != m_nID || pTask->m_strName == strText) continue;
        pTask->m_strName = strText;
        if (pPane->GetSafeHwnd() != NULL) pPane->InvalidateRect(pTask->m_rect, TRUE);
    }
}
