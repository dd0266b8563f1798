// CQelPAutoHideButton: the button that stands for one auto-hidden docking
// pane on the auto-hide strip along a frame edge. It is not a window: its
// toolbar lays it out and paints it, and the visual manager draws its
// background, border and text (slots 207-211).
//
// This build carries what the looks read of a button: the frame edge it lies
// on (its alignment, the CBRS_ALIGN_ bits 0xF000), its rectangle in its
// toolbar's client coordinates, whether it is shown, its active flag (FALSE
// from construction), and the class-wide values m_nBorderSize and
// m_bOverlappedStyle (which the looks' constructors set). The auto-hide
// strips of frames and docking complete the class: its creation on a toolbar
// for a pane, its size and text, its painting, hover highlighting and sliding
// its pane in and out.
#pragma once
#include <afxwin.h>

class CQelPAutoHideButton : public CObject {
    DECLARE_DYNCREATE(CQelPAutoHideButton)
public:
    CQelPAutoHideButton();
    ~CQelPAutoHideButton() override;

    // The shown flag; a hidden button takes no room on its strip.
    virtual void ShowButton(BOOL bShow) { m_bVisible = bShow; }
    virtual BOOL IsButtonVisible() const { return m_bVisible; }

    // (0, 0, width, height) in the toolbar's client coordinates.
    CRect GetRect() const { return m_rect; }
    // The frame edge: CBRS_ALIGN_LEFT, _TOP, _RIGHT or _BOTTOM (0 before the
    // button is placed on a strip).
    DWORD GetAlignment() const { return m_dwAlignment & CBRS_ALIGN_ANY; }
    // Lies along the top or bottom edge.
    BOOL IsHorizontal() const { return (m_dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }
    BOOL IsActive() const { return m_bActive; }

    // Border width on the sides that do not touch the frame edge, and the
    // overlap of grouped toolbars on a strip: 1.
    static int m_nBorderSize;
    // Buttons of a group lie over one another; TRUE at start. Each look's
    // constructor sets it (the VS2005 line clears it).
    static BOOL m_bOverlappedStyle;

protected:
    CRect m_rect;
    DWORD m_dwAlignment;
    BOOL m_bVisible;
    BOOL m_bActive;
};
