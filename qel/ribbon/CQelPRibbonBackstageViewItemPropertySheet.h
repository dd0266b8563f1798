// CQelPRibbonBackstageViewItemPropertySheet: a page of the backstage view
// that shows property pages in a list-navigation property sheet
// (CQelPBackstagePropertySheetCtrl) instead of one dialog. Pages and group
// captions are added in order before the page is first shown; a group
// caption stands above the pages added after it. The pages stay the
// application's: the sheet shows them but does not delete them.
//
// The element's decoration image (SetImage) is drawn in the corner of every
// page, the corner box mapped into each page's coordinates.
//
// The sheet follows the page's size (its automatic layout is on). A
// resizable page keeps room below the sheet for the navigation list's
// height (GetExtraHeight), which the backstage panel adds to the page size.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPRibbonBackstageViewItemForm.h"

class CQelPPropertyPage;

class CQelPRibbonBackstageViewItemPropertySheet : public CQelPRibbonBackstageViewItemForm {
    DECLARE_DYNCREATE(CQelPRibbonBackstageViewItemPropertySheet)
public:
    // The page icons: a bitmap of images nIconWidth wide (0: none), masked
    // by clrTransparent.
    explicit CQelPRibbonBackstageViewItemPropertySheet(UINT nIconsResID = 0, int nIconWidth = 0,
                                                       COLORREF clrTransparent = 0);
    ~CQelPRibbonBackstageViewItemPropertySheet() override;

    void AddPage(CQelPPropertyPage* pPage);
    // A group caption above the pages added next.
    void AddGroup(LPCTSTR lpszCaption);
    // The navigation list's size while the page does not take the ribbon
    // bar's backstage list size (bFromRibbon).
    void SetNavigationSize(int nWidth, int nHeight, BOOL bFromRibbon = FALSE);
    // The sheet of a resizable page keeps room for its list's height.
    void SetResizable(BOOL bSet = TRUE) { m_bResizable = bSet; }
    BOOL IsResizable() const { return m_bResizable; }
    // With the resizable flag and a created sheet, the sheet's list height
    // reserve; else 0.
    int GetExtraHeight() const;

    // The sheet as a child of the backstage view (WS_CHILD | WS_CLIPSIBLINGS
    // | WS_CLIPCHILDREN), its list the pages with their group captions.
    CWnd* CreateForm() override;
    // The sheet hears whether it is shown and takes its list's size (a width
    // of 0 keeps the list's measured width); shown, it lays out again.
    void OnShowForm(BOOL bShow) override;
    // Every page gets the corner box in its own coordinates.
    void SetImageRect(CRect rect) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;

    // The sheet's style.
    static constexpr DWORD kSheetStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

protected:
    // The pages take the shown image.
    void UpdateFormImage() override;

    UINT m_nIconsResID;  // 0: no page icons
    COLORREF m_clrIconTransparent;
    int m_nIconWidth;
    CStringArray m_arCaptions;                                 // the group captions in order
    CArray<CQelPPropertyPage*, CQelPPropertyPage*> m_arPages;  // NULL: the next group caption
    int m_nNavigationWidth;
    int m_nNavigationHeight;
    BOOL m_bNavigationSizeFromRibbon;
    BOOL m_bResizable;  // the sheet keeps room for its list's height
};
