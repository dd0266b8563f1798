// The accessible object of the ribbon bar's tab row.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "CQelPRibbonTabRow.h"

IMPLEMENT_DYNAMIC(CQelPRibbonTabRow, CQelPBaseAccessibleObject)

CQelPRibbonTab* CQelPRibbonTabRow::GetShownTab(long nChild) const {
    if (m_pBar == NULL || nChild < 1) return NULL;
    long n = 0;
    for (int i = 0; i < m_pBar->GetCategoryCount(); ++i) {
        CQelPRibbonCategory* pCategory = m_pBar->GetCategory(i);
        if (!pCategory->IsVisible() || pCategory->GetTab().GetRect().IsRectEmpty()) continue;
        if (++n == nChild) return &pCategory->GetTab();
    }
    return NULL;
}

long CQelPRibbonTabRow::GetShownTabCount() const {
    long n = 0;
    while (GetShownTab(n + 1) != NULL) ++n;
    return n;
}

CWnd* CQelPRibbonTabRow::GetParentWnd() { return m_pBar; }

BOOL CQelPRibbonTabRow::SetAccData(CWnd* pParent, QelAccessibilityData& data) {
    data.Clear();
    data.m_nAccRole = ROLE_SYSTEM_PAGETABLIST;
    data.m_bAccState = 0;
    CRect rect(0, 0, 0, 0);
    for (long n = 1; CQelPRibbonTab* pTab = GetShownTab(n); ++n) rect.UnionRect(rect, pTab->GetRect());
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL) pParent->ClientToScreen(rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

BOOL CQelPRibbonTabRow::OnSetAccData(long lVal) {
    CQelPRibbonTab* pTab = GetShownTab(lVal);
    if (pTab == NULL || m_pBar == NULL) return FALSE;
    return pTab->SetAccData(m_pBar, m_AccData);
}

HRESULT CQelPRibbonTabRow::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(m_pBar->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IDispatch,
                                        (void**)ppdispParent);
}

HRESULT CQelPRibbonTabRow::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = GetShownTabCount();
    return S_OK;
}

HRESULT CQelPRibbonTabRow::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *ppdispChild = NULL;
    CQelPRibbonTab* pTab = GetShownTab(varChild.lVal);
    if (pTab == NULL) return S_FALSE;
    *ppdispChild = pTab->GetAccessible();
    (*ppdispChild)->AddRef();
    return S_OK;
}
