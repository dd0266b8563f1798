// The toolbox's outlook bar: what it hands on to its toolbox.
#include "CQelPToolBox.h"
#include "CQelPToolBoxBar.h"

BEGIN_MESSAGE_MAP(CQelPToolBoxBar, CQelPOutlookBar)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CQelPToolBox* CQelPToolBoxBar::GetParentToolBox() const {
    return GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CQelPToolBox, GetParent()) : NULL;
}

void CQelPToolBoxBar::OnActivateTab(int nTab) {
    CQelPOutlookBar::OnActivateTab(nTab);
    if (CQelPToolBox* pToolBox = GetParentToolBox()) pToolBox->UpdateScrollButtons(nTab);
}

void CQelPToolBoxBar::OnScrollPage(BOOL bDown) {
    if (CQelPToolBox* pToolBox = GetParentToolBox()) pToolBox->ScrollActivePage(bDown);
}

void CQelPToolBoxBar::OnContextMenu(CWnd* pWnd, CPoint point) {
    CQelPToolBox* pToolBox = GetParentToolBox();
    if (pToolBox == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(point) && pToolBox->OnShowToolboxMenu(point.x, point.y, NULL, -1)) return;
    CQelPDockingControlBar::OnContextMenu(pWnd, point);
}
