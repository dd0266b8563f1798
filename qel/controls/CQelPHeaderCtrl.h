// CQelPHeaderCtrl: the library's header control.
//
// This header carries only what the visual manager reads of a header: its
// theme-colours and system-colours flags (the window's HDS_FILTERBAR style is
// read from the window). The dialogs-and-controls subsystem completes the
// class (owner drawing, sort marks, hot tracking).
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

class CQelPHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CQelPHeaderCtrl)

public:
    CQelPHeaderCtrl();
    virtual ~CQelPHeaderCtrl();

public:
    BOOL m_bThemeColors;   // drawn in the look's theme colours
    BOOL m_bSystemColors;  // the system button colours win over the theme colours
};
