// CQelPDockBar: one of the four edge bars of a frame on which fixed bars
// (toolbars, the menu bar) sit in rows (CQelPDockBarRow). It is a base bar
// whose window spans an edge of the frame and grows across the edge with its
// rows.
//
// This build carries the dock bar as the owner of rows that a docked toolbar
// asks to change their thickness (ResizeRowTo). The docking subsystem
// completes the class: creating and removing rows, docking, moving and
// showing bars in them, its own layout and its placement in the frame.
#pragma once
#include "CQelPBaseControlBar.h"

class CQelPDockBarRow;

class CQelPDockBar : public CQelPBaseControlBar {
    DECLARE_DYNCREATE(CQelPDockBar)
public:
    CQelPDockBar();
    ~CQelPDockBar() override;

    // Makes the row nNewThickness thick (its Resize by the difference) and
    // answers the change.
    virtual int ResizeRowTo(CQelPDockBarRow* pRow, int nNewThickness, BOOL bAdjustLayout = TRUE);
    // A dock bar never floats or resizes like a pane.
    BOOL IsResizable() const override { return FALSE; }
};
