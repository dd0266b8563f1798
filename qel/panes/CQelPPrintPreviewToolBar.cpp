// The print preview's toolbar.
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPPrintPreviewToolBar.h"

IMPLEMENT_DYNAMIC(CQelPPrintPreviewToolBar, CQelPToolBar)

BEGIN_MESSAGE_MAP(CQelPPrintPreviewToolBar, CQelPToolBar)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQelPPrintPreviewToolBar::CQelPPrintPreviewToolBar() {}

CQelPPrintPreviewToolBar::~CQelPPrintPreviewToolBar() {}

INT_PTR CQelPPrintPreviewToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    CQelPLocalResource locaRes;
    return CQelPToolBar::OnToolHitTest(point, pTI);
}

void CQelPPrintPreviewToolBar::OnDestroy() {
    CWnd* pFrame = FindParentFrame(this);
    CQelPDockManager* pDockManager = pFrame != NULL ? g_QelGlobalUtils.GetDockManager(pFrame) : NULL;
    if (pDockManager != NULL) pDockManager->RemoveBarFromDockList(this, FALSE, FALSE, FALSE, NULL);
    CQelPToolBar::OnDestroy();
}
