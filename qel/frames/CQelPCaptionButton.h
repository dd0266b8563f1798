// CQelPCaptionButton: a button of a docking pane's or mini frame's caption
// (close, pin, maximize, minimize, menu), an object its owner lays out in its
// non-client area and draws through the visual manager (slot 32).
//
// This build carries what the looks read: the button's place and size, its
// pushed, focused (under the mouse) and dropped-down states, whether it is
// hidden or enabled, and its glyph by hit code. Frames and docking complete
// the class with its owners' layout, tracking and drawing calls.
#pragma once
#include <afxwin.h>

class CQelPCaptionButton : public CObject {
    DECLARE_DYNAMIC(CQelPCaptionButton)
public:
    CQelPCaptionButton();
    // nHit: the non-client hit code (HTCLOSE, HTMAXBUTTON, ...).
    explicit CQelPCaptionButton(UINT nHit, BOOL bLeftAlign = FALSE);
    ~CQelPCaptionButton() override;

    // (x, y) with the size of GetSize; empty when hidden.
    virtual CRect GetRect() const;
    // The menu-glyph index of the button for the caption's orientation and
    // the maximized state; -1 for a hit code without a glyph.
    virtual int GetIconID(BOOL bHorizontal, BOOL bMaximized = FALSE) const;

    // Twice the margins around a menu glyph, plus the look's extra size.
    CSize GetSize() const;
    void Move(const CPoint& pt) { m_ptOrg = pt; }

    BOOL m_bPushed;            // the mouse went down on it and is still down
    BOOL m_bFocused;           // the mouse is over it
    BOOL m_bHidden;            // takes no room and is not drawn
    BOOL m_bEnabled;           // a disabled button is drawn disabled and not tracked
    BOOL m_bDroppedDown;       // its menu is open
    COLORREF m_clrForeground;  // glyph colour; -1: the look's choice
    UINT m_nHit;               // hit-test code
    BOOL m_bLeftAlign;         // kept beside the hit code for the owner
    CPoint m_ptOrg;            // top left in the owner's non-client coordinates
};
