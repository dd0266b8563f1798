// CQelPRibbonTab: the element in the ribbon's tab row that activates its
// category; its parent category is the owning category. It draws through
// the look, activates the category on a press, minimizes or restores the
// ribbon on a double click (not right after the activation) and answers
// accessibility as a page tab. Its key tip and its accessible neighbours
// on the tab row come with the ribbon bar's key tips and tab row.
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
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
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
    BOOL m_bShowToolTip;  // the category name is the tooltip
    static ClockFunc m_pfnClock;
};
