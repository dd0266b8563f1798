// CQelPProgressCtrl: the library's progress bar.
//
// This header carries only what the visual manager reads of a progress bar:
// its own bar colour and its visual-manager-style and on-glass flags. The
// dialogs-and-controls subsystem completes the class (painting, marquee).
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "QelNoColor.h"

class CQelPProgressCtrl : public CProgressCtrl
{
    DECLARE_DYNAMIC(CQelPProgressCtrl)

public:
    CQelPProgressCtrl();
    virtual ~CQelPProgressCtrl();

public:
    COLORREF m_clrBar;             // own bar colour, QelNoColor for the look's
    BOOL m_bVisualManagerStyle;    // drawn in the look's colours
    BOOL m_bOnGlass;               // drawn on a glass area
};
