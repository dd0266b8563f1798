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
// Not built: a resizable sheet and its list height reserve (the extra
// height the page would add to its size).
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

    // The sheet as a child of the backstage view (WS_CHILD | WS_CLIPSIBLINGS
    // | WS_CLIPCHILDREN), its list the pages with their group captions.
    CWnd* CreateForm() override;
    // The sheet's list takes its size; shown, the sheet lays out again.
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
};
