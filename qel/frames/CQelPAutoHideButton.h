// CQelPAutoHideButton: the button that stands for one auto-hidden docking
// pane on the auto-hide strip along a frame edge. It is not a window: its
// toolbar (CQelPAutoHideToolBar) owns it, lays it out and paints it, and the
// visual manager draws its background, border and text (slots 207-211).
//
// The button's size follows the pane's small icon and window text: along the
// strip icon, gap and text; across it the larger of the two plus the look's
// margin, never thinner than the thickest bar of its row so that every
// button of a strip is equally thick. In the overlapped look (the visual
// manager asks for it, or m_bOverlappedStyle is set) the buttons of a group
// lie over one another and only the group's active toolbar shows its text.
//
// The button slides its pane out or in (ShowPane) and gives it back from
// auto-hide mode (LeaveAutoHide); the sliding itself is the pane's.
#pragma once
#include <afxwin.h>

class CQelPAutoHideToolBar;
class CQelPDockingControlBar;

class CQelPAutoHideButton : public CObject {
    DECLARE_DYNCREATE(CQelPAutoHideButton)
public:
    CQelPAutoHideButton();
    ~CQelPAutoHideButton() override;

    // Stores toolbar, pane and edge, registers both with the pane, takes the
    // rectangle (0, 0, GetSize (FALSE)) and shows itself. TRUE.
    virtual BOOL Create(CQelPAutoHideToolBar* pParentBar, CQelPDockingControlBar* pAutoHideWnd, DWORD dwAlignment);
    // The shown flag; a hidden button takes no room on its strip.
    virtual void ShowButton(BOOL bShow) { m_bVisible = bShow; }
    virtual BOOL IsButtonVisible() const { return m_bVisible; }
    virtual void HighlightButton(BOOL bHighlight) { m_bHighlighted = bHighlight; }
    virtual BOOL IsHighlighted() const { return m_bHighlighted; }
    virtual void OnDraw(CDC* pDC);
    virtual void OnFillBackground(CDC* pDC, CRect rect);
    virtual void OnDrawBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize);
    // The pane leaves auto-hide mode: back to its place (NULL) or as a tab of
    // pFirstBarInGroup.
    virtual void LeaveAutoHide(CQelPDockingControlBar* pFirstBarInGroup);
    // The pane's text extent (cx, cy): cy runs along a vertical button. The
    // extent along the button is 0 for a toolbar that is not active in its
    // group while m_bOverlappedStyle is set.
    virtual CSize GetTextSize() const;

    // The button's size; unless bIgnoreRow no thinner than its row's bars.
    CSize GetSize(BOOL bIgnoreRow = FALSE) const;
    // Lies along the top or bottom edge.
    BOOL IsHorizontal() const { return (m_dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }
    // Slides the pane out (TRUE) or in, then makes the toolbar active in
    // its group or not.
    void ShowPane(BOOL bShow);

    // (0, 0, width, height) in the toolbar's client coordinates.
    CRect GetRect() const { return m_rect; }
    // The frame edge: CBRS_ALIGN_LEFT, _TOP, _RIGHT or _BOTTOM (0 before the
    // button is placed on a strip).
    DWORD GetAlignment() const { return m_dwAlignment & CBRS_ALIGN_ANY; }
    // The pane the button stands for has the focus (its caption is active);
    // a button without a pane answers its own active flag.
    BOOL IsActive() const;
    CQelPDockingControlBar* GetAutoHideWindow() const { return m_pAutoHideWindow; }
    CQelPAutoHideToolBar* GetParentToolBar() const { return m_pParentToolBar; }

    // Border width on the sides that do not touch the frame edge, and the
    // overlap of grouped toolbars on a strip: 1.
    static int m_nBorderSize;
    // Inner margin, added to both text dimensions: 2.
    static int m_nMarginSize;
    // Gap between icon and text: 2, or in the overlapped look 10 (sizes only).
    static int m_nIconTextGap;
    static int m_nWideIconTextGap;
    // Buttons of a group lie over one another; TRUE at start. Each look's
    // constructor sets it (the VS2005 line clears it).
    static BOOL m_bOverlappedStyle;

protected:
    // The visual manager asks for overlapped buttons, or m_bOverlappedStyle.
    static BOOL IsOverlappedLook();
    // The look's margin across the button, scaled by DPI.
    static int LookMargin();
    // The size reserved for the icon: per dimension the larger of the icon's
    // and the small-icon size; (0, 0) without icon outside the overlapped look.
    CSize IconSize(HICON hIcon) const;
    // Border widths by edge: none on the side that touches the frame edge.
    CRect BorderWidths() const;
    BOOL IsToolBarActiveInGroup() const;

    CRect m_rect;                               // (0, 0, width, height)
    DWORD m_dwAlignment;                        // CBRS_ALIGN_ edge
    BOOL m_bVisible;                            // shown on the strip
    BOOL m_bHighlighted;                        // the mouse is over it
    BOOL m_bActive;                             // answered by IsActive without a pane; FALSE
    CQelPAutoHideToolBar* m_pParentToolBar;     // the owning toolbar (not owned)
    CQelPDockingControlBar* m_pAutoHideWindow;  // the pane (not owned)
};
