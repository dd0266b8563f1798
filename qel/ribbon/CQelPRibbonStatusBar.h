// CQelPRibbonStatusBar: the ribbon's status bar, a ribbon bar along the
// bottom of a frame. This build carries the list of the elements the status
// bar keeps and the lookup the looks make in it (a hyperlink shown on the
// status bar but not in its list takes the status bar's colours), the query
// of its extended area (none while it lays out no extended elements) and its
// bottom-frame flag, which the looks read. The ribbon subsystem completes it
// with its panes, their layout and drawing, and fills the list.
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

protected:
    CQelPRibbonElementArray m_arListedElements;  // not owned here
    BOOL m_bBottomFrame;                         // stands in the frame's bottom border
};
