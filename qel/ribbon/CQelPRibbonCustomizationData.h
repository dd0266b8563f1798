// CQelPRibbonCustomizationData: what a user's customization gives the
// ribbon's categories and panels: hidden categories and panels, the panels'
// order and names, the panels and categories the user added and the names
// given to categories. The ribbon bar keeps one; its categories and the
// bar's key tips ask it which categories and panels are hidden and in what
// order panels stand.
//
// A category's key is its own key; a panel's key is MAKELONG(category key,
// panel key), defined only for a panel key > 0 in a category whose key is
// >= 0 (else -1). Keys <= 0 are never hidden.
//
// This class carries the lookups and the panel order; the customization
// dialog that edits the table and its storage come with the ribbon's
// customization pages.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPRibbonCategory;
class CQelPRibbonPanel;

class CQelPRibbonCustomizationData {
public:
    // A panel the user added: its key and name.
    struct PanelRecord {
        int nKey = -1;
        CString strName;
    };
    // A category the user added, with its panels.
    struct CategoryRecord {
        int nKey = -1;
        CArray<PanelRecord, const PanelRecord&> arPanels;
    };
    // What the user's customization gives one element: its text and its
    // customization flag word (CQelPBaseRibbonElement::ApplyCustomizationData).
    struct ElementRecord {
        CString strText;
        DWORD dwFlags = (DWORD)-1;
    };
    // A name the user gave a category.
    struct CategoryName {
        int nKey = -1;
        CString strName;
    };

    CQelPRibbonCustomizationData() = default;
    ~CQelPRibbonCustomizationData();
    CQelPRibbonCustomizationData(const CQelPRibbonCustomizationData&) = delete;
    CQelPRibbonCustomizationData& operator=(const CQelPRibbonCustomizationData&) = delete;

    // --- lookups -------------------------------------------------------------
    static int GetPanelKey(const CQelPRibbonPanel* pPanel);
    BOOL IsCategoryHidden(const CQelPRibbonCategory* pCategory) const;
    BOOL IsPanelHidden(const CQelPRibbonPanel* pPanel) const;
    // The panel's position; -1 when its key is undefined or has none.
    int GetPanelIndex(const CQelPRibbonPanel* pPanel) const;
    // The record of a panel the user added (custom panels only), or NULL.
    const PanelRecord* FindPanelRecord(const CQelPRibbonPanel* pPanel) const;
    BOOL GetPanelName(const CQelPRibbonPanel* pPanel, CString& strName) const;
    BOOL GetCategoryName(const CQelPRibbonCategory* pCategory, CString& strName) const;
    // The panels in their customized order: panels without a position get
    // one in source order (hidden ones 9999), then each goes before the
    // first panel with a larger position.
    void SortPanels(const CArray<CQelPRibbonPanel*, CQelPRibbonPanel*>& arSource,
                    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*>& arResult);

    // --- the table ---------------------------------------------------------------
    void HideCategory(int nKey, BOOL bHide = TRUE);
    void HidePanel(int nPanelKey, BOOL bHide = TRUE);
    void SetPanelIndex(int nPanelKey, int nIndex) { m_mapPanelIndex.SetAt(nPanelKey, nIndex); }
    void SetPanelName(int nPanelKey, LPCTSTR lpszName) { m_mapPanelNames.SetAt(nPanelKey, lpszName); }
    void SetCategoryName(int nKey, LPCTSTR lpszName) { m_mapCategoryNames.SetAt(nKey, lpszName); }
    void AddCategoryNameRecord(int nKey, LPCTSTR lpszName);
    void AddCustomPanel(int nPanelKey, LPCTSTR lpszName);
    // A category the user added (owned by the table) and its panel records.
    CategoryRecord* AddCustomCategory(int nKey);
    void RemoveAll();

    // The position of a hidden panel in the order.
    static const int HiddenPanelIndex = 9999;

protected:
    static BOOL Contains(const CArray<int, int>& arKeys, int nKey);
    static const PanelRecord* FindIn(const CArray<PanelRecord, const PanelRecord&>& arPanels, int nKey);
    const CategoryRecord* FindCustomCategory(int nKey) const;

    CArray<int, int> m_arHiddenCategories;
    CArray<int, int> m_arHiddenPanels;
    CMap<int, int, int, int> m_mapPanelIndex;
    CMap<int, int, CString, LPCTSTR> m_mapPanelNames;
    CArray<PanelRecord, const PanelRecord&> m_arCustomPanels;
    CArray<CategoryRecord*, CategoryRecord*> m_arCustomCategories;  // owned
    CArray<CategoryName, const CategoryName&> m_arCategoryNames;
    CMap<int, int, CString, LPCTSTR> m_mapCategoryNames;
};
