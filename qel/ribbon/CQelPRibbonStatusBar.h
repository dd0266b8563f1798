// CQelPRibbonStatusBar: the ribbon's status bar, a ribbon bar along the
// bottom of a frame. This build carries the list of the elements the status
// bar keeps and the lookup the looks make in it (a hyperlink shown on the
// status bar but not in its list takes the status bar's colours). The ribbon
// subsystem completes it with its panes, their layout and drawing, and
// fills the list.
#pragma once
#include "CQelPRibbonBar.h"

class CQelPRibbonStatusBar : public CQelPRibbonBar {
    DECLARE_DYNAMIC(CQelPRibbonStatusBar)
public:
    CQelPRibbonStatusBar();
    ~CQelPRibbonStatusBar() override;

    // The element is one of the list's (the same object, not a copy).
    BOOL IsListedElement(const CQelPBaseRibbonElement* pElement) const;

protected:
    CQelPRibbonElementArray m_arListedElements;  // not owned here
};
