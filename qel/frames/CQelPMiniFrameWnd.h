// The floating frame of a docked bar. Each mini frame keeps one cached caption
// drawing object; when the process-wide look-changed flag is set, the next
// mini frame that paints drops and rebuilds it and clears the flag. The
// display record's colour refresh and the visual manager set the flag.
#pragma once
#include <afxwin.h>

class CQelPMiniFrameWnd : public CWnd {
    DECLARE_SERIAL(CQelPMiniFrameWnd)

public:
    // Set when the look or the system colours changed.
    static BOOL m_bCaptionLookChanged;
};
