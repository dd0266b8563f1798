// CQelPStatusBar: the library's status bar, a control bar along the bottom of
// a frame whose panes show texts, icons and progress.
//
// This build carries the class alone, a plain control bar: the looks know a
// status bar by its class (its background, pane borders and pane text
// colours). Tabs, panes and print preview complete it with its panes, their
// layout and painting.
#pragma once
#include "CQelPControlBar.h"

class CQelPStatusBar : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPStatusBar)
public:
    CQelPStatusBar();
    ~CQelPStatusBar() override;
};
