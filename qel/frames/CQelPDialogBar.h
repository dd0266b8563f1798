// CQelPDialogBar: a docking pane that hosts a dialog template. Child
// controls of the pane show the pane's own background, unless the pane paints
// its own background (m_bHasOwnBackground), when they keep theirs.
//
// This build carries the bar and its own-background flag, which the visual
// manager reads. Frames and docking complete it with the dialog template,
// its data exchange and its docking-pane base.
#pragma once
#include "CQelPControlBar.h"

class CQelPDialogBar : public CQelPControlBar {
    DECLARE_SERIAL(CQelPDialogBar)
public:
    CQelPDialogBar();
    ~CQelPDialogBar() override;

    BOOL m_bHasOwnBackground;  // the pane paints its own background; children keep theirs
};
