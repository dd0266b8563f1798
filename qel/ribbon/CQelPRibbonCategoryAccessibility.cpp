// The ribbon category's accessibility: a group whose children are its
// visible panels, numbered from 1.
#include <oleacc.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelRibbonGroupAccData.h"

namespace {
// Visible panel n (1-based) of the category, or NULL.
CQelPRibbonPanel* VisibleCategoryPanel(const CQelPRibbonCategory* pCategory, long n) {
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> arVisible;
    pCategory->GetVisiblePanels(arVisible);
    return n >= 1 && n <= arVisible.GetSize() ? arVisible[n - 1] : NULL;
}
}  // namespace

CWnd* CQelPRibbonCategory::GetParentWnd() {
    if (m_pParentMenuBar != NULL) return m_pParentMenuBar;
    return m_pParentRibbonBar;
}

BOOL CQelPRibbonCategory::SetAccData(CWnd* /*pParent*/, QelAccessibilityData& data) {
    return FillAccessibilityData(data);
}

BOOL CQelPRibbonCategory::OnSetAccData(long lVal) {
    CQelPRibbonPanel* pPanel = VisibleCategoryPanel(this, lVal);
    if (pPanel == NULL) return FALSE;
    return pPanel->SetAccData(pPanel->GetParentWnd(), m_AccData);
}

HRESULT CQelPRibbonCategory::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    if (m_pParentRibbonBar == NULL || m_pParentRibbonBar->GetSafeHwnd() == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(m_pParentRibbonBar->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IDispatch,
                                        (void**)ppdispParent) == S_OK
               ? S_OK
               : S_FALSE;
}

HRESULT CQelPRibbonCategory::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *ppdispChild = NULL;
    CQelPRibbonPanel* pPanel = VisibleCategoryPanel(this, varChild.lVal);
    if (pPanel == NULL) return S_FALSE;
    *ppdispChild = pPanel->GetAccessible();
    (*ppdispChild)->AddRef();
    return S_OK;
}

HRESULT CQelPRibbonCategory::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    QelAccAnswer::SetI4(pvarChild, CHILDID_SELF);
    CWnd* pWnd = GetParentWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return S_FALSE;
    CPoint pt(xLeft, yTop);
    pWnd->ScreenToClient(&pt);
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> arVisible;
    GetVisiblePanels(arVisible);
    for (INT_PTR i = 0; i < arVisible.GetSize(); ++i) {
        if (!arVisible[i]->GetRect().PtInRect(pt)) continue;
        arVisible[i]->SetAccData(pWnd, m_AccData);
        ::VariantInit(pvarChild);
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = arVisible[i]->GetAccessible();
        pvarChild->pdispVal->AddRef();
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CQelPRibbonCategory::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL || varChild.vt != VT_I4)
        return E_INVALIDARG;
    QelAccessibilityData data;
    if (varChild.lVal == CHILDID_SELF) {
        FillAccessibilityData(data);
    } else {
        CQelPRibbonPanel* pPanel = VisibleCategoryPanel(this, varChild.lVal);
        if (pPanel == NULL) return E_INVALIDARG;
        pPanel->SetAccData(pPanel->GetParentWnd(), data);
    }
    return QelAccAnswer::AnswerLocation(data.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
}

HRESULT CQelPRibbonCategory::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL || varStart.vt != VT_I4) return E_INVALIDARG;
    // From the category itself, back: the last element on the right of the
    // bar's tab row, else the tab row.
    if (varStart.lVal == CHILDID_SELF && (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS) &&
        m_pParentRibbonBar != NULL) {
        CQelPRibbonButtonsGroup& tabElements = m_pParentRibbonBar->GetTabElements();
        // With no elements there: the tab row itself.
        ::VariantInit(pvarEndUpAt);
        pvarEndUpAt->vt = VT_DISPATCH;
        pvarEndUpAt->pdispVal = tabElements.GetCount() > 0
                                    ? tabElements.GetButton(tabElements.GetCount() - 1)->GetAccessible()
                                    : m_pParentRibbonBar->GetTabRow().GetAccessible();
        pvarEndUpAt->pdispVal->AddRef();
        return S_OK;
    }
    long nCount = 0;
    get_accChildCount(&nCount);
    return NavigateRibbonGroupChildren(navDir, varStart.lVal, nCount, pvarEndUpAt);
}
