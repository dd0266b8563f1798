// afxext.h: the extensions of the window layer the programs include by this
// name: the common dialogs, the recent-file list and bar state, and the
// splitter, dock bar and rebar classes.
#pragma once
#ifndef VARNHOLD_AFXEXT_H
#define VARNHOLD_AFXEXT_H

#include <afxwin.h>
#include <afxdlgs.h>
#include <afxadv.h>

// A window split into panes. Splitting is not carried out here: the class
// exists so that frames and the preview code can recognise a splitter (and
// step from a pane to it) by its run-time class.
class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd() noexcept {}
    ~CSplitterWnd() override {}
};

// The class library's dock bar and rebar. Like the splitter they exist to be
// recognised by run-time class: bars dock nowhere here and no rebar is
// hosted through them.
class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

class CReBar : public CControlBar {
    DECLARE_DYNAMIC(CReBar)
public:
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

// The class library's auxiliary metrics that bars draw with: the doubled
// window border of a checked button's inset.
struct AUX_DATA {
    int cxBorder2;  // twice the width of a window border (2)
    int cyBorder2;  // twice the height of a window border (2)
};
extern AUX_DATA afxData;

#endif
