// CQelPToolBoxButton: one tool of a toolbox page (CQelPToolBoxPage). The page
// owns its buttons, places them (the rectangle) and keeps which one is under
// the pointer and which one is selected; a button draws itself from these
// fields and the page's image strip, and says whether its label matches a
// search filter.
#pragma once
#include <afxwin.h>

class CQelPToolBarImages;

class CQelPToolBoxButton {
public:
    CQelPToolBoxButton();
    virtual ~CQelPToolBoxButton();

    // Paints the tool into its rectangle: image nImage of the strip (none
    // when the strip has no such image), in list mode (bIconMode FALSE) with
    // the label beside it. A selected tool is filled with the highlight
    // colour, a tool under the pointer framed in it.
    virtual void OnDraw(CDC* pDC, CQelPToolBarImages& images, CSize sizeImage, int nImage, BOOL bIconMode);

    // The tool stays visible for an empty filter, else when its upper-cased
    // label contains the filter (which the caller upper-cases); answers the
    // new visibility.
    BOOL MatchesFilter(const CString& strFilter);

    CString m_strLabel;     // the tool's name: list text, tooltip, accessible name
    BOOL m_bIsHighlighted;  // under the pointer
    BOOL m_bIsSelected;     // the selected tool of its page
    CRect m_Rect;           // page client coordinates; empty while not shown
    UINT m_uiID;            // tooltip tool id, unique within the page
    BOOL m_bVisible;        // FALSE while a search filter hides the tool
};
