// CQelPAutoHideDockBar: the auto-hide strip along one frame edge. A dock bar
// that accepts nothing but auto-hide toolbars and keeps them in one row,
// spaced apart except within a group (whose toolbars touch). The dock
// manager creates one strip per edge on which panes may auto-hide and sets
// its corner offsets: the lengths at its start and end that the strips of
// the neighbouring edges cover.
#pragma once
#include "CQelPDockBar.h"

class CQelPAutoHideToolBar;

class CQelPAutoHideDockBar : public CQelPDockBar {
    DECLARE_DYNCREATE(CQelPAutoHideDockBar)
public:
    CQelPAutoHideDockBar();
    ~CQelPAutoHideDockBar() override;

    // Only auto-hide toolbars.
    BOOL CanAcceptBar(const CQelPBaseControlBar* pBar) const override;
    // Appends the toolbar to the strip's one row (made on first use with the
    // toolbar's thickness plus m_nExtraSpace); a toolbar already here stays.
    void DockControlBar(CQelPControlBar* pBar, int nDockMethod, LPCRECT lpRect = NULL) override;
    // The row spaces its toolbars from the start offset + 4, 14 apart.
    void RepositionBars(const CRect& rectNewClientArea) override;
    // The panes of the toolbar's group go back: the first toolbar's first
    // pane to its place, the others' panes as its tabs. NULL: every group.
    void RestoreGroup(CQelPAutoHideToolBar* pToolBar);
    // The panes of a toolbar (NULL: of every toolbar) leave auto-hide mode.
    void UnSetAutoHideMode(CQelPAutoHideToolBar* pAutoHideToolbar);
    void SetOffsetLeft(int nOffset) { m_nStartOffset = nOffset; }
    void SetOffsetRight(int nOffset) { m_nEndOffset = nOffset; }

    int m_nStartOffset;  // covered by the neighbouring strip at the start
    int m_nEndOffset;    // covered at the end
    // Added to the toolbars' thickness for the row: 2.
    static int m_nExtraSpace;
};
