// CQelPCaptionButton: a small button object (not a window) that the library
// draws inside a non-client area: the close, pin, maximize, minimize and menu
// buttons of docking pane captions and mini frames, the caption buttons of
// frames whose caption the library paints (CQelPFrameCaptionButton) and the
// scroll buttons of docking panes (CQelPDockingBarScrollButton). Each is
// identified by a hit-test code; its owner lays it out, tracks the mouse over
// it and asks it to draw itself through the visual manager.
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
    // Nothing when hidden; else the visual manager draws the button (a
    // disabled button is drawn disabled whatever bDisabled says).
    virtual void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz = TRUE, BOOL bMaximized = TRUE, BOOL bDisabled = FALSE);
    // The menu-glyph index of the button for the caption's orientation and
    // the maximized state; -1 for a hit code without a glyph.
    virtual int GetIconID(BOOL bHorizontal, BOOL bMaximized = FALSE) const;
    // The button's own tooltip text, which its owner shows instead of the
    // text it keeps for the hit code; none (FALSE) here.
    virtual BOOL GetCustomToolTip(CString& /*strTip*/) const { return FALSE; }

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
    int m_nExtra[3];           // further state of the owners' caption code (0)
};

// A scroll button of a docking pane (hit codes 29 to 32): a strip along one
// client edge at a rectangle its owner sets; a hidden one has no rectangle.
class CQelPDockingBarScrollButton : public CQelPCaptionButton {
    DECLARE_DYNAMIC(CQelPDockingBarScrollButton)
public:
    explicit CQelPDockingBarScrollButton(UINT nHit = 29) : CQelPCaptionButton(nHit) {}

    CRect GetRect() const override { return m_bHidden ? CRect(0, 0, 0, 0) : m_rect; }
    // Nothing when hidden or empty; else the look's scroll-button drawing.
    void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz = TRUE, BOOL bMaximized = TRUE, BOOL bDisabled = FALSE) override;
    // 29 -> 24, 30 -> 13, 31 -> 17, 32 -> 14, else -1.
    int GetIconID(BOOL bHorizontal, BOOL bMaximized = FALSE) const override;

    CRect m_rect;  // in the owner's non-client coordinates
};
