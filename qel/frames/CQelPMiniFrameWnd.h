// CQelPMiniFrameWnd: the floating frame of a docked bar. This build carries its
// run-time class (archives name it) and the process-wide look-changed flag,
// which the display record's colour refresh and the visual manager set.
// Nothing reads the flag yet: frames and docking complete the class with the
// mini frame window, whose painting drops its cached caption drawing object
// while the flag is set and then clears it.
#pragma once
#include <afxwin.h>

class CQelPMiniFrameWnd : public CWnd {
    DECLARE_SERIAL(CQelPMiniFrameWnd)

public:
    // Set when the look or the system colours changed.
    static BOOL m_bCaptionLookChanged;
};
