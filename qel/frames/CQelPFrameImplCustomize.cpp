// The frame implementation's quick customize lists (see CQelPFrameImpl.h):
// the per-toolbar lists below a chevron's "添加或删除按钮" item.
#include "CCustomizeButton.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPLocalResource.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "qel/QelLibraryStrings.h"

BOOL CQelPFrameImpl::OnShowCustomizeList(CQelPPopupMenu* pMenuPopup) {
    CQelPPopupMenu* pParent = pMenuPopup != NULL ? pMenuPopup->GetParentPopupMenu() : NULL;
    CQelPPopupMenu* pChevronMenu = pParent != NULL ? pParent->GetParentPopupMenu() : NULL;
    CCustomizeButton* pChevron =
        pChevronMenu != NULL ? DYNAMIC_DOWNCAST(CCustomizeButton, pChevronMenu->m_pParentBtn) : NULL;
    if (pChevron == NULL) return FALSE;

    // The first item names the bar by its control id.
    CQelPToolBar* pBar = NULL;
    CQelPToolbarButton* pFirst = pMenuPopup->GetMenuItem(0);
    const int nId = pFirst != NULL ? _ttoi(pFirst->m_strText) : 0;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL && pFirst != NULL;) {
        CQelPToolBar* pCandidate = (CQelPToolBar*)QelAllToolbars.GetNext(pos);
        if (pCandidate->GetSafeHwnd() != NULL && pCandidate->GetDlgCtrlID() == nId && pCandidate->m_bQuickCustomize) {
            pBar = pCandidate;
            break;
        }
    }
    if (pBar == NULL) pBar = pChevron->GetParentToolbar();
    if (pBar == NULL) return FALSE;
    FillCustomizeList(pMenuPopup, pBar);
    return TRUE;
}

void CQelPFrameImpl::FillCustomizeList(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) {
    pMenuPopup->RemoveAllItems();
    CQelPCustomizeMenuButton::SetTargetToolbar(pBar);
    const UINT uiListCommand = (UINT)CQelPCustomizeMenuButton::ListCommand;
    int nAdded = 0;
    for (int i = 0; i < pBar->GetCount(); i++) {
        CQelPToolbarButton* pButton = pBar->GetButton(i);
        if (pButton->IsSeparator() || pButton == (CQelPToolbarButton*)pBar->GetCustomizeButton()) continue;
        const UINT uiCmd = pButton->m_nID == 0 || pButton->m_nID == (UINT)-1 ? uiListCommand : pButton->m_nID;
        CString strText = pButton->m_strText;
        if (strText.IsEmpty()) strText = CQelPToolbarButton::CommandText(pButton->m_nID);
        CQelPCustomizeMenuButton item(uiCmd, NULL, pButton->GetImage(), strText, pButton->m_bUserButton);
        item.SetItemIndex(i, TRUE);
        if (pMenuPopup->InsertItem(item) >= 0) nAdded++;
    }
    nAdded += AddOriginalItems(pMenuPopup, pBar);
    if (nAdded > 0) pMenuPopup->InsertSeparator();
    CString strReset;
    {
        CQelPLocalResource locRes;
        strReset.LoadString(IDS_QELP_RESET_TOOLBAR_ITEM);
    }
    CQelPCustomizeMenuButton reset(uiListCommand, NULL, -1, strReset);
    reset.SetItemIndex(CQelPCustomizeMenuButton::ResetItemIndex, TRUE);
    pMenuPopup->InsertItem(reset);
    pMenuPopup->m_nMenuKind = 0;
}

int CQelPFrameImpl::AddOriginalItems(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar) {
    int nAdded = 0;
    int iOriginal = 0;
    const CObList& lstOriginal = pBar->GetOriginalButtons();
    for (POSITION pos = lstOriginal.GetHeadPosition(); pos != NULL; iOriginal++) {
        CQelPToolbarButton* pOrig = (CQelPToolbarButton*)lstOriginal.GetNext(pos);
        if (pOrig->IsSeparator() || pOrig->m_nID == 0 || pOrig->m_nID == (UINT)-1) continue;
        if (pBar->FindCommandIndex(pOrig->m_nID) >= 0) continue;
        CQelPCustomizeMenuButton item(pOrig->m_nID, NULL, -1, CQelPToolbarButton::CommandText(pOrig->m_nID));
        item.SetItemIndex(iOriginal, FALSE);
        if (pMenuPopup->InsertItem(item) >= 0) nAdded++;
    }
    return nAdded;
}
