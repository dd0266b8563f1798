// The customize button of a navigation pane's page toolbar (see the header).
#include "CQelPMenuImages.h"
#include "CQelPOutlookCustomizeButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "qel/QelNavigationResources.h"

IMPLEMENT_DYNCREATE(CQelPOutlookCustomizeButton, CCustomizeButton)

namespace {

CString LoadOutlookMenuText(UINT uiId) {
    CString str;
    str.LoadString(uiId);
    return str;
}

}  // namespace

void CQelPOutlookCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL, BOOL, BOOL bHighlight,
                                         BOOL, BOOL) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bMenuOpen = m_pPopupMenu != NULL;
    // The look's text state: pressed while the menu is open, else highlighted or regular.
    const CQelPVisualManager::QelButtonState state = bMenuOpen    ? CQelPVisualManager::ButtonsIsPressed
                                                     : bHighlight ? CQelPVisualManager::ButtonsIsHighlighted
                                                                  : CQelPVisualManager::ButtonsIsRegular;
    pLook->OnFillButtonInterior(
        pDC, this, rect,
        (bHighlight || bMenuOpen) ? CQelPVisualManager::ButtonsIsHighlighted : CQelPVisualManager::ButtonsIsRegular);
    const int nVariant = CQelPMenuImages::GetStateByColor(pLook->GetToolbarButtonTextColor(this, state), FALSE);
    // A chevron over a down arrow, the pair centred.
    const CSize sizeGlyph = CQelPMenuImages::Size();
    CRect rectGlyph(rect.left, rect.top + (rect.Height() - 2 * sizeGlyph.cy) / 2, rect.right, 0);
    rectGlyph.bottom = rectGlyph.top + sizeGlyph.cy;
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdMoreButtons, rectGlyph, nVariant);
    rectGlyph.OffsetRect(0, sizeGlyph.cy);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectGlyph, nVariant);
}

CQelPPopupMenu* CQelPOutlookCustomizeButton::CreatePopupMenu() {
    CQelPPopupMenu* pMenu = CCustomizeButton::CreatePopupMenu();
    if (pMenu == NULL) return NULL;
    // The bar's own customize item has no place here.
    for (int i = pMenu->GetMenuItemCount() - 1; i >= 0; i--) {
        CQelPToolbarButton* pItem = pMenu->GetMenuItem(i);
        if (pItem != NULL && m_iCustomizeCmdId > 0 && pItem->m_nID == (UINT)m_iCustomizeCmdId) pMenu->RemoveItem(i);
    }
    if (pMenu->GetMenuItemCount() > 0) pMenu->InsertSeparator();
    pMenu->InsertItem(
        CQelPToolbarMenuButton(CmdShowMoreButtons, NULL, -1, LoadOutlookMenuText(IDS_QELP_OUTLOOK_MORE_BUTTONS)));
    pMenu->InsertItem(
        CQelPToolbarMenuButton(CmdShowFewerButtons, NULL, -1, LoadOutlookMenuText(IDS_QELP_OUTLOOK_FEWER_BUTTONS)));
    pMenu->InsertItem(CQelPToolbarMenuButton(CmdOptions, NULL, -1, LoadOutlookMenuText(IDS_QELP_OUTLOOK_OPTIONS)));
    return pMenu;
}
