// CQelPSlider: the splitter bar between docked panes and between a frame
// edge and its auto-hidden panes; the visual manager draws it (slot
// OnDrawSlider) along its current alignment.
//
// This build carries the bar window and its alignment (the bar style's
// CBRS_ALIGN_ bits). Frames and docking complete it with dragging and the
// layout of the panes on either side.
#pragma once
#include "CQelPBaseControlBar.h"

class CQelPSlider : public CQelPBaseControlBar {
    DECLARE_DYNAMIC(CQelPSlider)
public:
    CQelPSlider();
    ~CQelPSlider() override;
};
