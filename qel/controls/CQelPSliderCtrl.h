// CQelPSliderCtrl: the library's slider (track bar).
//
// This header carries only what the visual manager reads of a slider: its
// own selection colour and its selection rectangle (the TBS_ENABLESELRANGE
// style is read from the window). The dialogs-and-controls
// subsystem completes the class (custom drawing of channel, tics and thumb).
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "QelNoColor.h"

class CQelPSliderCtrl : public CSliderCtrl {
    DECLARE_DYNAMIC(CQelPSliderCtrl)

public:
    CQelPSliderCtrl();
    virtual ~CQelPSliderCtrl();

    // The part of the channel between the selection's start and end, in
    // client coordinates; empty without a window or without a selection.
    CRect GetSelectionRect() const;

public:
    COLORREF m_clrSelection;  // own selection colour, QelNoColor for the look's
};
