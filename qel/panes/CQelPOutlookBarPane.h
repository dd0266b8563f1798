// CQelPOutlookBarPane: one page of an outlook bar, a toolbar of large
// buttons (CQelPOutlookButton) stacked from the top.
//
// This build carries the pane, its button class and its own-look flag, which
// the looks read. Tabs, panes and print preview complete both with the
// layout, scrolling and the outlook bar around them.
#pragma once
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"

class CQelPOutlookBarPane : public CQelPToolBar {
    DECLARE_SERIAL(CQelPOutlookBarPane)
public:
    CQelPOutlookBarPane();
    ~CQelPOutlookBarPane() override;

    BOOL m_bOwnLook;  // the pane keeps its own background instead of the look's
};

class CQelPOutlookButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPOutlookButton)
public:
    CQelPOutlookButton();
    ~CQelPOutlookButton() override;
};
