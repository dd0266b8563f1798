// CQelPRibbonCategory: one tab of the ribbon with its panels. This build
// carries what the elements ask of their category: the ribbon bar, the
// category's key tip keys, its small and large image lists (an element draws
// image index i of the list its mode asks for) and its panels, among which an
// element finds the panel that holds it. The category's layout, drawing,
// scrolling, tab and input come with the ribbon category.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPToolBarImages.h"

class CQelPBaseRibbonElement;
class CQelPRibbonBar;
class CQelPRibbonPanel;

class CQelPRibbonCategory : public CQelPBaseAccessibleObject {
    DECLARE_DYNCREATE(CQelPRibbonCategory)
public:
    CQelPRibbonCategory();
    CQelPRibbonCategory(CQelPRibbonBar* pParentRibbonBar, LPCTSTR lpszName);
    ~CQelPRibbonCategory() override;

    CQelPRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
    void SetParentRibbonBar(CQelPRibbonBar* pBar) { m_pParentRibbonBar = pBar; }
    const CString& GetName() const { return m_strName; }
    const CString& GetKeys() const { return m_strKeys; }
    void SetKeys(LPCTSTR lpszKeys) { m_strKeys = lpszKeys; }

    // The image lists the category's elements draw from.
    CQelPToolBarImages& GetSmallImages() { return m_SmallImages; }
    CQelPToolBarImages& GetLargeImages() { return m_LargeImages; }
    int GetImageCount(BOOL bSmall) const;
    CSize GetImageSize(BOOL bSmall) const;
    // Draws image nIndex of the small or large list centred in the
    // rectangle; nothing for an index outside the list or an empty rectangle.
    void DrawImage(CDC* pDC, CRect rect, int nIndex, BOOL bIsLargeImage = FALSE, BOOL bDisabled = FALSE);

    // Panels, owned by the category.
    CQelPRibbonPanel* AddPanel(LPCTSTR lpszName);
    int GetPanelCount() const { return (int)m_arPanels.GetSize(); }
    CQelPRibbonPanel* GetPanel(int nIndex) const;
    // The panel that holds the element (in its sub-items too), or NULL.
    CQelPRibbonPanel* FindPanelWithElem(const CQelPBaseRibbonElement* pElement) const;
    // The first element with the command id in the panels, in their order:
    // with bVisibleOnly among the elements the panels show (sub-items
    // included), with bNonCustom leaving out elements that ribbon
    // customization made. NULL when none.
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bNonCustom = TRUE) const;

protected:
    CQelPRibbonBar* m_pParentRibbonBar;                       // the bar that owns the category
    CString m_strName;                                        // tab text
    CString m_strKeys;                                        // key tip of the tab
    CQelPToolBarImages m_SmallImages;                         // small images of the elements
    CQelPToolBarImages m_LargeImages;                         // large images of the elements
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> m_arPanels;  // owned
};
