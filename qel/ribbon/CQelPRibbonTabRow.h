// CQelPRibbonTabRow: the accessible object of the ribbon bar's row of
// category tabs, a page tab list (role 60) whose children are the tabs of
// the shown categories, counted from 1, over the bar's client coordinates.
// The bar embeds one (CQelPRibbonBar::GetTabRow); a tab names it as its
// parent, and a category steps back to it when the tab row has no elements
// on its right.
#pragma once
#include "CQelPBaseAccessibleObject.h"

class CQelPRibbonBar;
class CQelPRibbonTab;

class CQelPRibbonTabRow : public CQelPBaseAccessibleObject {
    DECLARE_DYNAMIC(CQelPRibbonTabRow)
public:
    explicit CQelPRibbonTabRow(CQelPRibbonBar* pBar = NULL) : m_pBar(pBar) {}
    void SetRibbonBar(CQelPRibbonBar* pBar) { m_pBar = pBar; }

    // The tab of the n-th shown category (1-based), or NULL.
    CQelPRibbonTab* GetShownTab(long nChild) const;
    long GetShownTabCount() const;

    CWnd* GetParentWnd() override;
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;
    BOOL OnSetAccData(long lVal) override;
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;

protected:
    CQelPRibbonBar* m_pBar;  // the bar whose tab row it is
};
