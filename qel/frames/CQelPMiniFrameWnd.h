// CQelPMiniFrameWnd: the floating frame of a docked bar. This build carries its
// run-time class (archives name it), the process-wide look-changed flag, which
// the display record's colour refresh and the visual manager set, and what the
// looks read when they draw a mini frame: the bar it holds (its first child
// bar window), its active flag and its highlight state.
// Nothing reads the look-changed flag yet: frames and docking complete the
// class with the mini frame window, whose painting drops its cached caption
// drawing object while the flag is set and then clears it, and which sets the
// active flag and the highlight state.
#pragma once
#include <afxwin.h>

class CQelPBaseControlBar;

class CQelPMiniFrameWnd : public CWnd {
    DECLARE_SERIAL(CQelPMiniFrameWnd)

public:
    // The first library bar among the frame's child windows, or NULL.
    virtual CQelPBaseControlBar* GetControlBar() const;

    // The frame is drawn normal (0) or highlighted (1 or 2).
    int m_nHighlightState = 0;

    // Set when the look or the system colours changed.
    static BOOL m_bCaptionLookChanged;

    // The frame shows its caption as active (the looks draw its border in
    // the active colours).
    BOOL m_bActive = FALSE;
};
