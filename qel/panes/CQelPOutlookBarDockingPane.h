// CQelPOutlookBarDockingPane: the docking wrapper an outlook window puts
// around a page window that is not a control bar itself, so that the page
// can be torn off and docked like a pane. A wrapper that needs a tabbed
// container makes an outlook bar (CQelPOutlookBar); the wrapper object is
// deleted with its window.
#pragma once
#include "CQelPDockingCBWrapper.h"

class CQelPOutlookBarDockingPane : public CQelPDockingCBWrapper {
    DECLARE_SERIAL(CQelPOutlookBarDockingPane)
public:
    CQelPOutlookBarDockingPane();

protected:
    // The docking pane's creation names the plain tabbed pane; the wrapper
    // keeps its outlook bar.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()
};
