// CQelPRibbonLabel: static text on a ribbon panel, optionally wrapped over
// several lines (a multi-line label is always large), or a bold heading in
// menus. It is no tab stop, carries no command to the quick access toolbar,
// and stays out of customization lists and searches.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonLabel : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonLabel)
public:
    CQelPRibbonLabel();
    // The text is kept as given (no key split, no trimming).
    CQelPRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine = FALSE);

    void SetMenuLabelStyle(BOOL bSet = TRUE) { m_bIsMenuLabelStyle = bSet; }
    BOOL IsMenuLabelStyle() const { return m_bIsMenuLabelStyle; }

    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    BOOL IsTabStop() const override { return FALSE; }
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    int AddToListBox(CListBox* /*pListBox*/, BOOL /*bDeep*/) override { return -1; }
    CQelPGridRow* AddToGrid(CQelPGridCtrl* /*pGrid*/, CQelPGridRow* /*pParentRow*/) override { return NULL; }
    void GetElementsByName(LPCTSTR /*lpszName*/, CQelPRibbonElementArray& /*arElements*/) override {}
    BOOL AddToSearchResults(const CStringArray& /*arWords*/, CQelPRibbonElementArray& /*arResults*/,
                            int /*nMaxResults*/, BOOL /*bDescription*/, BOOL /*bAllWords*/) override {
        return FALSE;
    }
    BOOL OnLButtonUp(CPoint /*point*/) override { return FALSE; }
    void OnDraw(CDC* pDC) override;
    void OnCalcTextSize(CDC* pDC) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;

protected:
    // A bold heading: in a menu-mode panel menu or with the menu-label style.
    BOOL IsHeading() const { return GetMenuPanelMode() != 0 || m_bIsMenuLabelStyle; }
    // The bar's bold font, else the display record's.
    CFont* BoldFont();

    BOOL m_bIsMenuLabelStyle;  // drawn as a bold heading
};
