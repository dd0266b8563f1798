// The outlook window's docking wrapper (see the header).
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarDockingPane.h"

IMPLEMENT_SERIAL(CQelPOutlookBarDockingPane, CQelPDockingCBWrapper, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CQelPOutlookBarDockingPane, CQelPDockingCBWrapper)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CQelPOutlookBarDockingPane::CQelPOutlookBarDockingPane() { m_pTabbedControlBarRTC = RUNTIME_CLASS(CQelPOutlookBar); }

int CQelPOutlookBarDockingPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPDockingCBWrapper::OnCreate(lpCreateStruct) == -1) return -1;
    m_pTabbedControlBarRTC = RUNTIME_CLASS(CQelPOutlookBar);
    return 0;
}

void CQelPOutlookBarDockingPane::OnNcDestroy() {
    CQelPDockingCBWrapper::OnNcDestroy();
    // The wrapper lives exactly as long as its window.
    delete this;
}
