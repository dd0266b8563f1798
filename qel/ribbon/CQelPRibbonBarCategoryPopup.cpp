// A minimized ribbon's category dropped down in a ribbon panel menu.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonTab.h"
#include "QelGlobalData.h"

namespace {
// The popup's height when the category asks for none.
const int kDefaultPopupHeight = 92;
}  // namespace

BOOL CQelPRibbonBar::ShowCategoryPopup(CQelPRibbonCategory* pCategory) {
    if (pCategory == NULL || GetSafeHwnd() == NULL || GetCategoryIndex(pCategory) < 0) return FALSE;
    CQelPRibbonTab& tab = pCategory->GetTab();
    if (tab.IsDroppedDown()) {
        tab.ClosePopupMenu();  // the second click closes it
        return FALSE;
    }
    SetActiveCategory(pCategory);
    CRect rectClient;
    GetClientRect(rectClient);
    int nHeight = 0;
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(GetFont() != NULL ? GetFont() : &g_QelGlobalData.fontRegular);
        nHeight = pCategory->GetMaxHeight(&dc);
        dc.SelectObject(pOldFont);
    }
    if (nHeight <= 0) nHeight = kDefaultPopupHeight;
    CPoint pt(rectClient.left, tab.GetRect().bottom);
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) pt.x = rectClient.right;
    ClientToScreen(&pt);

    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(pCategory, CSize(rectClient.Width(), nHeight));
    pMenu->SetParentRibbonElement(&tab);
    CWnd* pOwner = GetOwner() != NULL ? GetOwner() : GetParent();
    if (!pMenu->Create(pOwner, pt.x, pt.y, NULL, FALSE, FALSE)) {
        // A menu that failed never deletes itself; deleted, it leaves the
        // element no link to it.
        delete pMenu;
        return FALSE;
    }
    tab.SetDroppedDown(pMenu);
    tab.SetHighlighted(TRUE);
    tab.SetPressed(TRUE);
    tab.Redraw();
    return TRUE;
}
