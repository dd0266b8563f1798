// CQelPCaptionBar: a bar across the top of a frame's client area that shows a
// caption, or, as a message bar, an information message with its buttons.
//
// This build carries what the visual manager reads: the message-bar flag, the
// bar's own background colour (-1 for the look's) and the flat-border flag.
// Tabs, panes and print preview complete it with its text, icon, buttons and
// layout.
#pragma once
#include "CQelPControlBar.h"

class CQelPCaptionBar : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPCaptionBar)
public:
    CQelPCaptionBar();
    ~CQelPCaptionBar() override;

    BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }

    BOOL m_bIsMessageBarMode;     // the bar shows a message with its buttons
    COLORREF m_clrBarBackground;  // own background colour, -1 for the look's
    BOOL m_bFlatBorder;           // the border is drawn flat
};
