// The frame implementation's quick customize lists (see CQelPFrameImpl.h):
// the per-toolbar lists below a chevron's "添加或删除按钮" item and below a
// floating bar's options menu, and the customize pane of the frame's commands.
#include <memory>

#include "CCustomizeButton.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPLocalResource.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarMenuButton.h"
#include "qel/QelLibraryStrings.h"

namespace {
// The bar of the mini frame whose options menu is this top-level menu (the
// menu's commands go to that frame); NULL for any other menu, and for a bar
// without a chevron.
CQelPToolBar* FloatingBarOfMenu(CQelPPopupMenu* pMenu) {
    if (pMenu == NULL || pMenu->GetParentPopupMenu() != NULL) return NULL;
    CQelPMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pMenu->m_pMessageWnd);
    CQelPToolBar* pBar = pMiniFrame != NULL ? DYNAMIC_DOWNCAST(CQelPToolBar, pMiniFrame->GetControlBar()) : NULL;
    return pBar != NULL && pBar->GetCustomizeButton() != NULL ? pBar : NULL;
}
}  // namespace

BOOL CQelPFrameImpl::OnShowCustomizeList(CQelPPopupMenu* pMenuPopup) {
    CQelPPopupMenu* pParent = pMenuPopup != NULL ? pMenuPopup->GetParentPopupMenu() : NULL;
    // A sub-menu of the chevron's menu keeps the items the chevron gave it:
    // its "添加或删除按钮" sub-menu holds one list per bar and the customize
    // item, which the frame's Add or Remove Buttons filler must not replace.
    if (pParent != NULL && DYNAMIC_DOWNCAST(CCustomizeButton, pParent->m_pParentBtn) != NULL) return TRUE;
    CQelPPopupMenu* pChevronMenu = pParent != NULL ? pParent->GetParentPopupMenu() : NULL;
    CCustomizeButton* pChevron =
        pChevronMenu != NULL ? DYNAMIC_DOWNCAST(CCustomizeButton, pChevronMenu->m_pParentBtn) : NULL;
    if (pChevron == NULL) {
        // Two levels below the options menu of a floating bar's mini frame:
        // the list of that frame's bar.
        CQelPToolBar* pFloating = FloatingBarOfMenu(pChevronMenu);
        if (pFloating == NULL) return FALSE;
        FillCustomizeList(pMenuPopup, pFloating);
        return TRUE;
    }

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
    // A button without text is named as the customization catalogue names
    // its command (a sheet made for the look-up only, never shown); a command
    // the catalogue does not know takes the text of its string.
    std::unique_ptr<CQelPToolbarCustomize> pCatalogue;
    int nAdded = 0;
    for (int i = 0; i < pBar->GetCount(); i++) {
        CQelPToolbarButton* pButton = pBar->GetButton(i);
        if (pButton->IsSeparator() || pButton == (CQelPToolbarButton*)pBar->GetCustomizeButton()) continue;
        const UINT uiCmd = pButton->m_nID == 0 || pButton->m_nID == (UINT)-1 ? uiListCommand : pButton->m_nID;
        CString strText = pButton->m_strText;
        if (strText.IsEmpty()) {
            CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pFrame);
            if (pCatalogue == nullptr && pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
                pCatalogue.reset(new CQelPToolbarCustomize(pFrame, TRUE));
            LPCTSTR lpszName = pCatalogue != nullptr ? pCatalogue->GetCommandName(pButton->m_nID) : NULL;
            strText = lpszName != NULL && *lpszName != 0 ? CString(lpszName)
                                                         : CQelPToolbarButton::CommandText(pButton->m_nID);
        }
        CQelPCustomizeMenuButton item(uiCmd, NULL, pButton->GetImage(), strText, pButton->m_bUserButton);
        item.SetItemIndex(i, TRUE);
        if (pMenuPopup->InsertItem(item) >= 0) nAdded++;
    }
    AddOriginalItems(pMenuPopup, pBar);
    // The separator stands after the bar's own buttons, when it has any.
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

// ---- The customize pane ----

namespace {
// Whether a button is a menu button that lists the command (at any depth).
BOOL ListsCommand(const CQelPToolbarButton* pButton, UINT uiCmd) {
    const CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pMenuButton == NULL) return FALSE;
    const CObList& lstItems = pMenuButton->GetCommands();
    for (POSITION pos = lstItems.GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarButton* pItem = (const CQelPToolbarButton*)lstItems.GetNext(pos);
        if ((!pItem->IsSeparator() && pItem->m_nID == uiCmd) || ListsCommand(pItem, uiCmd)) return TRUE;
    }
    return FALSE;
}
}  // namespace

BOOL CQelPFrameImpl::OnShowCustomizePane(CQelPPopupMenu* pMenuPopup, UINT /*uiToolbarID*/) {
    CFrameWnd* pFrame = Frame();
    if (pMenuPopup == NULL || pFrame == NULL) return TRUE;
    std::unique_ptr<CQelPToolbarCustomize> pMadeSheet;
    CQelPToolbarCustomize* pSheet = QelCustomizeSheet;
    if (pSheet == NULL || pSheet->GetParentFrame() != pFrame) {
        pMadeSheet.reset(new CQelPToolbarCustomize(pFrame, TRUE));
        pSheet = pMadeSheet.get();
    }
    const CObList* pCommands = pSheet->GetCategoryButtons(pSheet->GetAllCommandsCategory());
    if (pCommands == NULL) return TRUE;

    // The live bars of this frame, for the locked bars and the menu buttons.
    CObList lstBars;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->GetTopLevelFrame() == pFrame) lstBars.AddTail(pBar);
    }
    for (POSITION pos = pCommands->GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarButton* pCommand = (const CQelPToolbarButton*)pCommands->GetNext(pos);
        const UINT uiCmd = pCommand->m_nID;
        if (!CQelPToolBar::IsCommandPermitted(uiCmd) || m_lstHiddenCommands.Find(uiCmd) != NULL) continue;
        BOOL bSkip = FALSE;
        for (POSITION posBar = lstBars.GetHeadPosition(); posBar != NULL && !bSkip;) {
            CQelPToolBar* pBar = (CQelPToolBar*)lstBars.GetNext(posBar);
            if (pBar->IsLocked() && pBar->FindCommandIndex(uiCmd) >= 0) bSkip = TRUE;
            for (int i = 0; i < pBar->GetCount() && !bSkip; i++) bSkip = ListsCommand(pBar->GetButton(i), uiCmd);
        }
        if (bSkip) continue;
        const UINT uiItem = (uiCmd == 0 || uiCmd == (UINT)-1) ? (UINT)CQelPCustomizeMenuButton::ListCommand : uiCmd;
        pMenuPopup->InsertItem(CQelPCustomizeMenuButton(uiItem, NULL, pCommand->GetImage(), pCommand->m_strText));
    }
    return TRUE;
}
