// CQelPToolBoxBar: the outlook bar a toolbox (CQelPToolBox) shows its pages
// in. It hands the outlook window's page changes and scroll-button clicks to
// the toolbox, and its context menu to the toolbox's menu hook; inside any
// other parent it is a plain outlook bar.
#pragma once
#include "CQelPOutlookBar.h"

class CQelPToolBox;

class CQelPToolBoxBar : public CQelPOutlookBar {
public:
    // The toolbox refreshes its scroll buttons for the new page.
    void OnActivateTab(int nTab) override;
    // The toolbox scrolls its active page by one row.
    void OnScrollPage(BOOL bDown) override;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The parent when it is a toolbox, else NULL.
    CQelPToolBox* GetParentToolBox() const;
};
