// CQelPCaptionButton: a button in the caption of a docking pane or a mini
// frame (close, pin, menu) and the scroll buttons of docking captions. The
// owner places it and keeps its states; the visual manager draws it from its
// rectangle, its states and its glyph.
//
// This build carries what the visual manager reads: the rectangle, the
// pushed, focused and dropped states and the glyph for the caption's
// orientation. Frames and docking complete it with the owner's hit testing
// and layout.
#pragma once
#include <afxwin.h>

class CQelPCaptionButton : public CObject {
    DECLARE_DYNAMIC(CQelPCaptionButton)
public:
    // nHit is the non-client hit code the button answers (HTCLOSE, HTMAXBUTTON
    // for the pin, HTMINBUTTON for the menu).
    explicit CQelPCaptionButton(UINT nHit = HTCLOSE);
    ~CQelPCaptionButton() override;

    virtual CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    UINT GetHit() const { return m_nHit; }

    // The menu glyph (CQelPMenuImages id) for a horizontal or vertical
    // caption and a maximized (pinned) pane, -1 for none: the close glyph for
    // HTCLOSE, a pin for HTMAXBUTTON, a down arrow for HTMINBUTTON.
    virtual int GetIconID(BOOL bHorz, BOOL bMaximized = FALSE) const;

    BOOL m_bPushed;   // the mouse was pressed on it and is held
    BOOL m_bFocused;  // the mouse is over it
    BOOL m_bDropped;  // its menu is open
    UINT m_nHit;      // hit code, see the constructor
    CRect m_rect;     // in the owner's window coordinates
};
