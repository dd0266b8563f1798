// The ribbon panel's accessibility: a group of its visible elements.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "QelRibbonGroupAccData.h"

namespace {
// The panel as a VT_DISPATCH answer; S_FALSE with VT_EMPTY for none.
HRESULT AnswerPanel(CQelPRibbonPanel* pPanel, VARIANT* pvar) {
    ::VariantInit(pvar);
    if (pPanel == NULL) return S_FALSE;
    pvar->vt = VT_DISPATCH;
    pvar->pdispVal = pPanel->GetAccessible();
    pvar->pdispVal->AddRef();
    return S_OK;
}
}  // namespace

HRESULT CQelPRibbonPanel::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL || m_pParent == NULL) return E_INVALIDARG;
    *ppdispParent = m_pParent->GetAccessible();
    (*ppdispParent)->AddRef();
    return S_OK;
}

HRESULT CQelPRibbonPanel::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    *pcountChildren = (long)arVisible.GetSize();
    return S_OK;
}

HRESULT CQelPRibbonPanel::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL || varStart.vt != VT_I4) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    const long n = varStart.lVal;
    if (n == CHILDID_SELF && m_pParent != NULL) {
        // From the panel itself: the neighbouring panels of the category.
        const int nIndex = m_pParent->GetPanelIndex(this);
        if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS)
            return AnswerPanel(m_pParent->GetPanel(nIndex - 1), pvarEndUpAt);
        if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT)
            return AnswerPanel(m_pParent->GetPanel(nIndex + 1), pvarEndUpAt);
    }
    long nCount = 0;
    get_accChildCount(&nCount);
    return NavigateRibbonGroupChildren(navDir, n, nCount, pvarEndUpAt);
}

HRESULT CQelPRibbonPanel::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal == CHILDID_SELF) return S_FALSE;
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    if (varChild.lVal < 1 || varChild.lVal > arVisible.GetSize()) return E_INVALIDARG;
    arVisible[varChild.lVal - 1]->OnAccDefaultAction();
    return S_OK;
}

HRESULT CQelPRibbonPanel::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    QelAccAnswer::SetI4(pvarChild, CHILDID_SELF);
    CWnd* pWnd = GetParentWnd();
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || pBar == NULL || pBar->GetSafeHwnd() == NULL) return S_FALSE;
    CPoint pt(xLeft, yTop);
    pWnd->ScreenToClient(&pt);
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    for (INT_PTR i = 0; i < arVisible.GetSize(); ++i) {
        if (!arVisible[i]->GetRect().PtInRect(pt)) continue;
        // The element's data becomes the panel's record for the child.
        QelAccAnswer::SetI4(pvarChild, (long)i + 1);
        OnSetAccData((long)i + 1);
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CQelPRibbonPanel::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (varChild.lVal == CHILDID_SELF) {
        QelAccessibilityData data;
        SetAccData(GetParentWnd(), data);
        return QelAccAnswer::AnswerLocation(data.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
    }
    if (!OnSetAccData(varChild.lVal)) return E_INVALIDARG;
    return QelAccAnswer::AnswerLocation(m_AccData.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
}

BOOL CQelPRibbonPanel::SetAccData(CWnd* /*pParent*/, QelAccessibilityData& data) {
    FillRibbonGroupAccData(data, m_strName, m_rect, GetParentWnd());
    return TRUE;
}

BOOL CQelPRibbonPanel::OnSetAccData(long lVal) {
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    if (lVal < 1 || lVal > arVisible.GetSize()) return FALSE;
    return arVisible[lVal - 1]->FillAccessibilityData(arVisible[lVal - 1]->GetAccessibleOwnerWnd(), m_AccData);
}
