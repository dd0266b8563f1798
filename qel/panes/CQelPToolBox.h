// CQelPToolBox, CQelPToolBoxPage and CQelPToolBoxEx: the tool box, a docking
// pane that shows pages of tool buttons (CQelPToolBoxPage), and its variant
// whose pages are stacked in collapsible groups (CQelPToolBoxEx).
//
// This build carries the classes alone, plain control bars: the looks know
// them by their class (their background). Tabs, panes and print preview
// complete them with their pages, buttons, layout and painting.
#pragma once
#include "CQelPControlBar.h"

class CQelPToolBoxPage : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPToolBoxPage)
public:
    CQelPToolBoxPage();
    ~CQelPToolBoxPage() override;
};

class CQelPToolBox : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPToolBox)
public:
    CQelPToolBox();
    ~CQelPToolBox() override;
};

class CQelPToolBoxEx : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPToolBoxEx)
public:
    CQelPToolBoxEx();
    ~CQelPToolBoxEx() override;
};
