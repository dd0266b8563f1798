// The ribbon's command-update object.
#include "CQelPBaseRibbonElement.h"
#include "CQelPRibbonCmdUI.h"

CQelPRibbonCmdUI::CQelPRibbonCmdUI() : m_pUpdated(NULL) {}

void CQelPRibbonCmdUI::RedrawUpdated() {
    if (m_pOther == NULL || m_pOther->GetSafeHwnd() == NULL || m_pUpdated == NULL) return;
    CRect rect = m_pUpdated->GetRect();
    if (!rect.IsRectEmpty()) m_pOther->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPRibbonCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    if (m_pUpdated == NULL || m_pUpdated->IsDisabled() == !bOn) return;
    m_pUpdated->SetDisabled(!bOn);
    m_pUpdated->OnEnable(bOn);
    RedrawUpdated();
}

void CQelPRibbonCmdUI::SetCheck(int nCheck) {
    if (m_pUpdated == NULL || m_pUpdated->IsChecked() == nCheck) return;
    m_pUpdated->SetChecked(nCheck);
    RedrawUpdated();
}

void CQelPRibbonCmdUI::SetRadio(BOOL bOn) {
    if (m_pUpdated != NULL) m_pUpdated->SetRadio(bOn);
    SetCheck(bOn != 0);
}

void CQelPRibbonCmdUI::SetText(LPCTSTR lpszText) {
    if (m_pUpdated == NULL || lpszText == NULL || m_pUpdated->GetText() == lpszText) return;
    m_pUpdated->SetText(lpszText);
    RedrawUpdated();
}
