// CQelPPrintPreviewToolBar: the toolbar the print preview view
// (CQelPPrintPreviewView) puts into the preview's dialog bar in place of the
// plain preview buttons: Print, Next, Previous, One/two pages, Zoom in, Zoom
// out and Close (toolbar resource 16960). The view creates it, owns it and
// receives its commands; the frame's dock manager lists it while it lives.
//
// The bar has no context menu and stays out of the frame's bars menu.
#pragma once
#include "CQelPToolBar.h"

class CQelPPrintPreviewToolBar : public CQelPToolBar {
    DECLARE_DYNAMIC(CQelPPrintPreviewToolBar)
public:
    CQelPPrintPreviewToolBar();
    ~CQelPPrintPreviewToolBar() override;

    // The tips are the library's strings: looked up in its resources.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL AllowsListing() const override { return FALSE; }
    BOOL IsShownInCustomizeList() const override { return FALSE; }

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point) {}
    // Leaves the dock manager of its frame before the window goes.
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
