// CQelPRibbonPanel: a named group of ribbon elements inside a category, or
// the content of a popup panel menu. This build carries what elements ask of
// their panel: its elements (owned, or borrowed from a button whose menu the
// panel shows), its rectangle and caption height (key tips of its elements
// sit on its bottom), its display mask, collapsed state, the popup menu bar
// that shows it, the menu and list modes, and the menu layout (one element
// per row, the width of the widest). The panel's width list, column and row
// layouts, default and launch buttons, drawing and input come with the
// ribbon panel.
#pragma once
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPBaseRibbonElement.h"

class CQelPRibbonCategory;
class CQelPRibbonPanelMenuBar;

class CQelPRibbonPanel : public CQelPBaseAccessibleObject {
    DECLARE_DYNCREATE(CQelPRibbonPanel)
public:
    CQelPRibbonPanel(LPCTSTR lpszName = NULL);
    // A panel that shows elements it does not own (a button's sub-items in
    // its menu); it starts in menu mode.
    explicit CQelPRibbonPanel(const CQelPRibbonElementArray& arElements);
    ~CQelPRibbonPanel() override;

    // Appends an element the panel owns; it takes the panel's category.
    void Add(CQelPBaseRibbonElement* pElement);
    int GetCount() const { return (int)m_arElements.GetSize(); }
    CQelPBaseRibbonElement* GetElement(int nIndex) const;
    // The element, or one of its sub-items, is shown by this panel.
    BOOL HasElement(const CQelPBaseRibbonElement* pElement) const;
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID) const;
    CQelPBaseRibbonElement* GetDroppedDown() const;

    const CString& GetName() const { return m_strName; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    int GetCaptionHeight() const { return m_rectCaption.Height(); }
    void SetCaptionHeight(int nHeight);
    CQelPRibbonCategory* GetParentCategory() const { return m_pParent; }
    void SetParentCategory(CQelPRibbonCategory* pCategory);
    CQelPRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    void SetParentMenuBar(CQelPRibbonPanelMenuBar* pBar) { m_pParentMenuBar = pBar; }
    DWORD GetDisplayMask() const { return m_dwDisplayMask; }
    void SetDisplayMask(DWORD dwMask) { m_dwDisplayMask = dwMask; }
    // Hidden while the ribbon bar's mask shares no bit with the display mask.
    BOOL IsHidden() const;
    BOOL IsCollapsed() const { return m_bIsCollapsed; }
    void SetCollapsed(BOOL bSet) { m_bIsCollapsed = bSet; }
    BOOL IsMenuMode() const { return m_bMenuMode; }
    void SetMenuMode(BOOL bSet = TRUE) { m_bMenuMode = bSet; }
    BOOL IsListMode() const { return m_bListMode; }
    void SetListMode(BOOL bSet = TRUE) { m_bListMode = bSet; }

    // Menu layout: every element in its own row, as wide as the widest, from
    // the top-left of the rectangle; the size taken.
    CSize RepositionMenu(CDC* pDC);

protected:
    CString m_strName;                          // caption text
    CRect m_rect;                               // in the host window
    CRect m_rectCaption;                        // caption at the bottom of the panel
    CQelPRibbonCategory* m_pParent;             // owning category
    DWORD m_dwDisplayMask;                      // shown while it shares a bit with the bar's mask
    CQelPRibbonPanelMenuBar* m_pParentMenuBar;  // the popup bar that shows it
    BOOL m_bIsCollapsed;                        // shown as its default button
    BOOL m_bMenuMode;                           // laid out as a popup menu
    BOOL m_bListMode;                           // elements drawn as list rows
    BOOL m_bOwnsElements;                       // FALSE when the elements are borrowed
    CQelPRibbonElementArray m_arElements;
};
