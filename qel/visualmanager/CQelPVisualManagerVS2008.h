// CQelPVisualManagerVS2008: the look of theme 10, derived from the VS2005
// look and the base of the VS2010 look. On Windows Vista and later with the
// explorer-bar visual style (the Vista look) it takes its bar colours from
// that style.
//
// This build carries the look's colour model, its own slots and its small
// queries, and draws little of its own: a drawing slot of the base look that
// it does not override draws as the base look draws (a STUB slot draws
// nothing). Each subsystem (toolbars, menus, frames and docking, panes, the
// ribbon, the controls) completes the look with the drawing of its elements.
#pragma once

#include "CQelPVisualManagerVS2005.h"

class CQelPVisualManagerVS2008 : public CQelPVisualManagerVS2005 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2008)

public:
    CQelPVisualManagerVS2008();
    virtual ~CQelPVisualManagerVS2008();

    virtual void OnUpdateSystemColors() override;
    virtual int GetSmartDockingStyle() override;
    virtual CRect GetMenuButtonMargins() override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;

public:
    BOOL bVistaLook;  // Vista or later, EXPLORERBAR theme open, not the XP fallback
};
