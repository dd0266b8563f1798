// CQelPTaskPaneMiniFrameWnd: the floating frame of a tasks pane, with a
// caption of its own look.
//
// This build carries the class alone, a plain mini frame: the looks know it by
// its class (its caption and border). Tabs, panes and print preview complete
// it with the tasks pane's caption buttons and navigation.
#pragma once
#include "CQelPMiniFrameWnd.h"

class CQelPTaskPaneMiniFrameWnd : public CQelPMiniFrameWnd {
    DECLARE_SERIAL(CQelPTaskPaneMiniFrameWnd)
public:
    CQelPTaskPaneMiniFrameWnd();
    ~CQelPTaskPaneMiniFrameWnd() override;
};
