// CQelPRibbonPanelMenuBar: the bar inside a ribbon popup (CQelPRibbonPanelMenu)
// that shows one panel. This build carries what elements ask of it: the
// panel it shows (built over a button's sub-items by the element
// constructor), the category, the menu mode, and the click of an element in
// the menu (the command goes out and the menu chain closes). Its own layout,
// drawing, scrolling, keys and timers come with the panel menu.
#pragma once
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPPopupMenuBar.h"

class CQelPRibbonCategory;
class CQelPRibbonPanel;

class CQelPRibbonPanelMenuBar : public CQelPPopupMenuBar {
    DECLARE_DYNAMIC(CQelPRibbonPanelMenuBar)
public:
    // A bar that shows a panel (not owned).
    explicit CQelPRibbonPanelMenuBar(CQelPRibbonPanel* pPanel = NULL);
    // A bar that shows the sub-items of a button in a panel of its own,
    // in menu mode.
    CQelPRibbonPanelMenuBar(const CQelPRibbonElementArray& arElements, BOOL bIsDefaultMenuLook);
    ~CQelPRibbonPanelMenuBar() override;

    CQelPRibbonPanel* GetPanel() const { return m_pPanel; }
    CQelPRibbonCategory* GetCategory() const { return m_pCategory; }
    void SetCategory(CQelPRibbonCategory* pCategory) { m_pCategory = pCategory; }
    BOOL IsMenuMode() const { return m_bMenuMode; }
    void SetMenuMode(BOOL bSet);
    BOOL IsDefaultMenuLook() const { return m_bIsDefaultMenuLook; }

    // An element of the bar was clicked: the menu chain closes, then the
    // element sends its command.
    virtual void OnClickElement(CQelPBaseRibbonElement* pElement, CPoint point);

protected:
    CQelPRibbonPanel* m_pPanel;        // the panel shown
    BOOL m_bOwnsPanel;                 // the panel was built by this bar
    CQelPRibbonCategory* m_pCategory;  // category of the panel, or NULL
    BOOL m_bMenuMode;                  // the panel is laid out as a menu
    BOOL m_bIsDefaultMenuLook;         // the elements draw as classic menu items
};
