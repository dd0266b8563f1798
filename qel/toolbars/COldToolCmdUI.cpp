// The command-update object of toolbar buttons (see the header).
#include "COldToolCmdUI.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"

void COldToolCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    CQelPToolBar* pBar = (CQelPToolBar*)m_pOther;
    CQelPToolbarButton* pButton = pBar != NULL ? pBar->GetButton((int)m_nIndex) : NULL;
    if (pButton == NULL) return;
    UINT nNewStyle = pButton->m_nStyle & ~TBBS_DISABLED;
    if (!bOn) nNewStyle |= TBBS_DISABLED;
    pBar->SetButtonStyle((int)m_nIndex, nNewStyle);
}

void COldToolCmdUI::SetCheck(int nCheck) {
    CQelPToolBar* pBar = (CQelPToolBar*)m_pOther;
    CQelPToolbarButton* pButton = pBar != NULL ? pBar->GetButton((int)m_nIndex) : NULL;
    if (pButton == NULL) return;
    if (nCheck > 2) nCheck = 1;
    UINT nNewStyle = pButton->m_nStyle & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1) nNewStyle |= TBBS_CHECKED;
    if (nCheck == 2) nNewStyle |= TBBS_INDETERMINATE;
    pBar->SetButtonStyle((int)m_nIndex, nNewStyle | TBBS_CHECKBOX);
}

void COldToolCmdUI::SetRadio(BOOL bOn) {
    SetCheck(bOn ? 1 : 0);
    CQelPToolBar* pBar = (CQelPToolBar*)m_pOther;
    CQelPToolbarButton* pButton = pBar != NULL ? pBar->GetButton((int)m_nIndex) : NULL;
    if (pButton != NULL) pButton->SetRadio();
}

void COldToolCmdUI::SetText(LPCTSTR lpszText) {
    CQelPToolBar* pBar = (CQelPToolBar*)m_pOther;
    CQelPToolbarButton* pButton = pBar != NULL ? pBar->GetButton((int)m_nIndex) : NULL;
    if (pButton == NULL || pBar->m_bIgnoreSetText || lpszText == NULL) return;
    CString strText = lpszText;
    const int iTab = strText.Find(_T('\t'));
    if (iTab >= 0) strText = strText.Left(iTab);
    if (strText == pButton->m_strText) return;
    pButton->m_strText = strText;
    pBar->AdjustLayout();
}
