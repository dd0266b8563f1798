// What a grid row tells accessibility clients about itself: its record, and
// its answers as an accessible object whose children are its row header and
// its items.
#include <oleacc.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelAccessibilityData.h"

BOOL CQelPGridRow::OnSetAccData(CWnd* pGrid, QelAccessibilityData& data) {
    data.Clear();
    CQelPGridCtrl* pList = m_pWndList;
    if (pList == NULL || pList->GetSafeHwnd() == NULL) return FALSE;
    if (pGrid == NULL) pGrid = pList;

    data.m_strDescription = GetName();
    data.m_strAccValue = (IsGroup() || !(HasValueField() && GetItemCount() > 0)) ? GetName() : GetRowText();
    if (pList->IsAccValueNames())
        data.m_strAccName = data.m_strAccValue;
    else
        data.m_strAccName.Format(_T("Row %d"), GetRowId() + 1);
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_ROW;

    int nState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsSelected()) nState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    if (IsGroup()) nState |= IsExpanded() ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    if (!IsShownAfterFilter()) nState |= STATE_SYSTEM_INVISIBLE;
    if (!IsEnabled() || (IsGroup() && !HasValueField())) nState |= STATE_SYSTEM_READONLY;
    data.m_nAccHit = nState;

    // The row header cell belongs to the row.
    CRect rect = GetRect();
    if (pList->IsRowHeaderEnabled()) rect.left -= pList->GetRowHeaderArea().Width();
    pGrid->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

// ---- The row as an accessible object ------------------------------------------------------------

namespace {

// Child 0 is the row itself; with a row header, child 1 is that header.
const long RowSelfChild = 0;
const long RowHeaderChild = 1;

HRESULT RowString(const CString& str, BSTR* pOut) {
    *pOut = ::SysAllocString(str);
    return S_OK;
}

// The item index of a child id; -1 for the row itself, the row header and
// ids before the items.
int ItemIndexOfChild(const CQelPGridCtrl* pGrid, long nChild) {
    const long nFirst = pGrid != NULL && pGrid->IsRowHeaderEnabled() ? 2 : 1;
    return nChild >= nFirst ? (int)(nChild - nFirst) : -1;
}

}  // namespace

BOOL CQelPGridRow::OnSetAccDataForChild(int nChild) {
    m_AccData.Clear();
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return FALSE;
    if (pGrid->IsRowHeaderEnabled() && nChild == RowHeaderChild) return OnSetAccData(pGrid, m_AccData);
    CQelPGridItem* pItem = GetItem(ItemIndexOfChild(pGrid, nChild));
    if (pItem == NULL) return FALSE;
    pItem->OnSetAccData(pGrid, m_AccData);
    return TRUE;
}

HRESULT CQelPGridRow::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(pGrid->GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                        (void**)ppdispParent) == S_OK
               ? S_OK
               : S_FALSE;
}

HRESULT CQelPGridRow::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = (long)GetItemCount();
    if (m_pWndList != NULL && m_pWndList->IsRowHeaderEnabled()) ++*pcountChildren;
    return S_OK;
}

HRESULT CQelPGridRow::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (m_pWndList == NULL || m_pWndList->GetSafeHwnd() == NULL) return S_FALSE;
    CQelPGridItem* pItem = GetItem(ItemIndexOfChild(m_pWndList, varChild.lVal));
    IAccessible* pAccessible = pItem != NULL ? pItem->GetAccessible() : NULL;
    if (pAccessible == NULL) return S_FALSE;
    pAccessible->AddRef();
    *ppdispChild = pAccessible;
    return S_OK;
}

HRESULT CQelPGridRow::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *pszName = NULL;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    if (varChild.lVal == RowSelfChild) {
        OnSetAccData(pGrid, m_AccData);
        return RowString(m_AccData.m_strAccName, pszName);
    }
    if (pGrid->IsRowHeaderEnabled() && varChild.lVal == RowHeaderChild) {
        CString strName;
        strName.Format(_T("Select Row %d"), m_nIdRow + 1);
        return RowString(strName, pszName);
    }
    if (!OnSetAccDataForChild(varChild.lVal)) return S_FALSE;
    return RowString(m_AccData.m_strAccName, pszName);
}

HRESULT CQelPGridRow::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *pszValue = NULL;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    if (varChild.lVal == RowSelfChild) {
        OnSetAccData(pGrid, m_AccData);
        return RowString(m_AccData.m_strAccValue, pszValue);
    }
    if (pGrid->IsRowHeaderEnabled() && varChild.lVal == RowHeaderChild) {
        CString strValue;
        if (pGrid->IsLineNumbersEnabled() && m_nIdRow >= 0) strValue.Format(_T("%d"), m_nIdRow + 1);
        return RowString(strValue, pszValue);
    }
    if (!OnSetAccDataForChild(varChild.lVal)) return S_FALSE;
    return RowString(m_AccData.m_strAccValue, pszValue);
}

HRESULT CQelPGridRow::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL) return E_INVALIDARG;
    *pszDescription = NULL;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (varChild.vt != VT_I4 || varChild.lVal != RowSelfChild || pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return S_FALSE;
    OnSetAccData(pGrid, m_AccData);
    return RowString(m_AccData.m_strDescription, pszDescription);
}

HRESULT CQelPGridRow::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    long nRole = 0;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (varChild.lVal == RowSelfChild) {
        nRole = ROLE_SYSTEM_ROW;
    } else if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) {
        return S_FALSE;
    } else if (pGrid->IsRowHeaderEnabled() && varChild.lVal == RowHeaderChild) {
        nRole = ROLE_SYSTEM_ROWHEADER;
    } else {
        if (!OnSetAccDataForChild(varChild.lVal)) return S_FALSE;
        nRole = m_AccData.m_nAccRole;
    }
    pvarRole->vt = VT_I4;
    pvarRole->lVal = nRole;
    return S_OK;
}

HRESULT CQelPGridRow::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    long nState = 0;
    if (varChild.lVal == RowSelfChild) {
        OnSetAccData(pGrid, m_AccData);
        nState = m_AccData.m_nAccHit;
    } else if (pGrid->IsRowHeaderEnabled() && varChild.lVal == RowHeaderChild) {
        OnSetAccData(pGrid, m_AccData);
        nState = m_AccData.m_nAccHit | STATE_SYSTEM_READONLY;
    } else {
        if (!OnSetAccDataForChild(varChild.lVal)) return S_FALSE;
        nState = m_AccData.m_nAccHit;
    }
    pvarState->vt = VT_I4;
    pvarState->lVal = nState;
    return S_OK;
}

HRESULT CQelPGridRow::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    *pszDefaultAction = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal == RowSelfChild) {
        if (!IsGroup()) return DISP_E_MEMBERNOTFOUND;
        return RowString(_T("Double-click"), pszDefaultAction);
    }
    // The children are the grid's cells: none without the grid's window.
    if (m_pWndList == NULL || m_pWndList->GetSafeHwnd() == NULL) return S_FALSE;
    const bool bHeader = m_pWndList != NULL && m_pWndList->IsRowHeaderEnabled() && varChild.lVal == RowHeaderChild;
    if (!bHeader && GetItem(ItemIndexOfChild(m_pWndList, varChild.lVal)) == NULL) return DISP_E_MEMBERNOTFOUND;
    return RowString(_T("Select"), pszDefaultAction);
}

HRESULT CQelPGridRow::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL || varChild.vt != VT_I4)
        return E_INVALIDARG;
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    CRect rect;
    if (varChild.lVal == RowSelfChild) {
        OnSetAccData(pGrid, m_AccData);
        rect = m_AccData.m_rectAccLocation;
    } else if (pGrid->IsRowHeaderEnabled() && varChild.lVal == RowHeaderChild) {
        OnSetAccDataForChild(varChild.lVal);
        rect = m_AccData.m_rectAccLocation;
        rect.right = rect.left + pGrid->GetRowHeaderArea().Width();
    } else {
        if (!OnSetAccDataForChild(varChild.lVal)) return S_FALSE;
        rect = m_AccData.m_rectAccLocation;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPGridRow::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    CPoint point(xLeft, yTop);
    pGrid->ScreenToClient(&point);
    const CRect& rectHeader = pGrid->GetRowHeaderArea();
    if (point.x >= rectHeader.left && point.x < rectHeader.right && point.y >= m_Rect.top && point.y < m_Rect.bottom) {
        OnSetAccData(pGrid, m_AccData);
        pvarChild->vt = VT_I4;
        pvarChild->lVal = RowSelfChild;
        return S_OK;
    }
    int nColumn = -1;
    int nArea = 0;
    CQelPGridItem* pItem = NULL;
    CQelPGridRow* pHit = HitTest(point, nColumn, pItem, nArea);
    if (pItem != NULL) {
        IAccessible* pAccessible = pItem->GetAccessible();
        if (pAccessible == NULL) return S_FALSE;
        pItem->OnSetAccData(pGrid, m_AccData);
        pAccessible->AddRef();
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pAccessible;
        return S_OK;
    }
    if (pHit == NULL) return S_FALSE;
    pHit->OnSetAccData(pGrid, m_AccData);
    pvarChild->vt = VT_I4;
    pvarChild->lVal = RowSelfChild;
    return S_OK;
}
