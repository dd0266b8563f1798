// CQelPRibbonStatusBar: the ribbon's status bar, a ribbon bar along the
// bottom of a frame. This build carries the list of the elements the status
// bar keeps and the lookup in it, the query of its extended area (none
// while it lays out no extended elements) and its bottom-frame flag, which
// the frame sets while the bar takes the place of its bottom border and the
// looks read, and the mark the backstage view sets while it hides the bar.
// The frame registers the bar as its status bar when the window is made.
// The ribbon subsystem completes it with its panes, their layout and
// drawing, and fills the list.
#pragma once
#include "CQelPRibbonBar.h"

class CQelPRibbonStatusBar : public CQelPRibbonBar {
    DECLARE_DYNAMIC(CQelPRibbonStatusBar)
public:
    CQelPRibbonStatusBar();
    ~CQelPRibbonStatusBar() override;

    // The element is one of the list's (the same object, not a copy).
    BOOL IsListedElement(const CQelPBaseRibbonElement* pElement) const;

    // The extended area at the bar's right end, in client coordinates: FALSE
    // (rect left empty) when the bar has none.
    virtual BOOL GetExtendedArea(CRect& rect) const;

    // Set by the frame while the bar takes the place of its bottom border:
    // the looks then draw the bar without extending it over that border.
    BOOL IsBottomFrame() const { return m_bBottomFrame; }
    void SetBottomFrame(BOOL bSet) { m_bBottomFrame = bSet; }

    // --- hidden by the backstage view ---------------------------------------------
    // The ribbon's backstage view marks the bar while it hides it and takes
    // the mark away when it closes. Meanwhile requests to show or hide the
    // bar (ShowControlBar, the frame's bar command) change only whether the
    // view gives it back, the bar does not appear over the view, and it
    // counts as shown while it is to come back (the frame's bar command
    // stays checked, a saved layout keeps it shown).
    void SetTemporarilyHidden(BOOL bSet) {
        m_bTemporarilyHidden = bSet;
        m_bShowWhenBack = bSet;
    }
    BOOL IsTemporarilyHidden() const { return m_bTemporarilyHidden; }
    BOOL IsVisible() const override;
    void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override;

protected:
    CQelPRibbonElementArray m_arListedElements;  // not owned here
    BOOL m_bBottomFrame;                         // stands in the frame's bottom border
    BOOL m_bTemporarilyHidden;                   // hidden by the backstage view
    BOOL m_bShowWhenBack;                        // the view gives the bar back when it closes
};
