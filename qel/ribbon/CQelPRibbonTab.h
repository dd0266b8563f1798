// CQelPRibbonTab: the element in the ribbon's tab row that activates its
// category; its parent category is the owning category. It draws through
// the look, activates the category on a press, minimizes or restores the
// ribbon on a double click (not right after the activation) and answers
// accessibility as a page tab whose neighbours are the tabs of the bar's
// other shown categories. Its key tip activates the category; it stands
// centred under the tab's text. Entering the category's key tip level after
// that, the bar's own tab-row elements as neighbours and the tab row as
// accessible parent come with the ribbon bar's key tips and tab row.
#pragma once
#include <afxwin.h>

#include <ctime>

#include "CQelPBaseRibbonElement.h"

class CQelPRibbonTab : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonTab)
public:
    CQelPRibbonTab();
    ~CQelPRibbonTab() override;

    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // From the tab itself, left and previous give the tab of the previous
    // category the bar shows in its tab row (print preview, the display mask
    // and customization hide categories), right and next that of the next
    // one (VT_DISPATCH); S_FALSE from a child or without a neighbour.
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    // The key tip box centred under the tab's text, its top 2 pixels above
    // the tab's bottom; empty without a key tip size or a rectangle.
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    // An enabled tab's key tip activates its category (TRUE, nothing else,
    // for a category shown in a popup); FALSE.
    BOOL OnKey(BOOL bIsMenuKey) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    // The bar's tab row (CQelPRibbonTabRow); E_INVALIDARG without a bar window.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    CString GetToolTipText() const override;
    CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(0, 0); }
    void OnDraw(CDC* pDC) override;
    void Redraw() override;
    BOOL IsNotOnRibbonBar() const override { return FALSE; }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    void OnAccDefaultAction() override;

    // The tab row sets it when the tab has too little room for its text.
    void SetShowToolTip(BOOL bSet = TRUE) { m_bShowToolTip = bSet; }
    BOOL IsShowToolTip() const { return m_bShowToolTip; }

    // The clock of activations and double clicks (clock() by default; tests
    // set their own).
    typedef clock_t(__cdecl* ClockFunc)();
    static clock_t Clock() { return m_pfnClock(); }
    static void SetClock(ClockFunc pfn) { m_pfnClock = pfn != NULL ? pfn : &clock; }

protected:
    // The tab's text area: the tab narrowed to the text width (at least 4
    // pixels off each side), below the looks' top margin.
    CRect GetTextRect(CDC* pDC, const CString& strName, UINT uiPrefixFlag) const;
    // The tab of the previous or next category the bar shows, or NULL.
    CQelPRibbonTab* GetNeighbourTab(BOOL bNext) const;

    BOOL m_bShowToolTip;  // the category name is the tooltip
    static ClockFunc m_pfnClock;
};
