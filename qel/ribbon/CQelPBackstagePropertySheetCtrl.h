// CQelPBackstagePropertySheetCtrl: the property sheet control of a backstage
// view's property sheet page (CQelPRibbonBackstageViewItemPropertySheet): a
// list-navigation sheet whose page headers read the page's title in the
// bold font and the look's backstage text colour, from the page's text
// offset (the smaller of 20 pixels at the screen's DPI and the left edge of
// the page's leftmost visible control), with a line under them where the
// look sets a list's rows apart (CQelPVisualManager::HasListBoxItemSeparator;
// none in a high-contrast scheme): the look's own separator where it draws
// separators itself, else a line in the shadow colour.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPPropertySheetCtrl.h"

class CQelPBackstagePropertySheetCtrl : public CQelPPropertySheetCtrl {
    DECLARE_DYNAMIC(CQelPBackstagePropertySheetCtrl)
public:
    CQelPBackstagePropertySheetCtrl();
    ~CQelPBackstagePropertySheetCtrl() override;

    // Where a page's header text starts (kept per page window); 0 for a
    // page without a window.
    int GetPageTextOffset(CPropertyPage* pPage);

protected:
    void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader) override;

    CMap<HWND, HWND, int, int> m_mapTextOffsets;  // page window -> text offset
};
