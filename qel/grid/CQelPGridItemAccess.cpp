// What a grid cell tells accessibility clients about itself: its record, and
// its answers as an accessible object of two children (the cell, its value
// part), a check item's value part being a check button.
#include <oleacc.h>

#include "CQelPGridCheckItem.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

BOOL CQelPGridItem::OnSetAccData(CWnd* pGrid, QelAccessibilityData& data) {
    data.Clear();
    CQelPGridCtrl* pList = GetOwnerList();
    // An item of a merged block speaks for the block: it is named after the
    // block's main item (its top row and left column) and sits at the
    // block's rectangle.
    CQelPGridRange block;
    const BOOL bMerged = GetMergedRangeBounds(block);
    const int nRow = bMerged ? block.m_nTop : m_pGridRow != NULL ? m_pGridRow->GetRowId() : -1;
    const int nColumn = bMerged ? block.m_nLeft : m_nIdColumn;
    const CString strText = FormatItem();
    if (pList != NULL && pList->IsAccValueNames())
        data.m_strAccName = strText;
    else
        data.m_strAccName.Format(_T("Row %d, Column %d"), nRow + 1, nColumn + 1);
    data.m_strAccValue = strText;
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_CELL;

    int nState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsSelected()) nState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    if (IsReadOnly()) nState |= STATE_SYSTEM_READONLY;
    if (!IsEnabled()) nState |= STATE_SYSTEM_UNAVAILABLE;
    data.m_nAccHit = nState;

    CRect rect = bMerged ? GetMergedRect() : GetRect();
    if (pGrid == NULL) pGrid = pList;
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) pGrid->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

// ---- The cell as an accessible object --------------------------------------------------------

namespace {

// The cell (0) and its value part (1).
const long ItemCellChild = 0;
const long ItemValueChild = 1;
// The value part's state leaves out selectable and selected.
const long ItemValueStateMask = 0xFFDFFFFD;

// A string answer: an empty text is an empty string.
HRESULT ItemString(const CString& str, BSTR* pOut) {
    *pOut = ::SysAllocString(str);
    return S_OK;
}

bool IsItemChild(const VARIANT& var) {
    return var.vt == VT_I4 && (var.lVal == ItemCellChild || var.lVal == ItemValueChild);
}

}  // namespace

HRESULT CQelPGridItem::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    if (m_pGridRow == NULL) return S_FALSE;
    IAccessible* pAccessible = m_pGridRow->GetAccessible();
    if (pAccessible == NULL) return S_FALSE;
    pAccessible->AddRef();
    *ppdispParent = pAccessible;
    return S_OK;
}

HRESULT CQelPGridItem::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = 1;
    return S_OK;
}

HRESULT CQelPGridItem::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    *pszName = NULL;
    if (!IsItemChild(varChild)) return S_FALSE;
    OnSetAccData(GetOwnerList(), m_AccData);
    return ItemString(m_AccData.m_strAccName, pszName);
}

HRESULT CQelPGridItem::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    *pszValue = NULL;
    if (!IsItemChild(varChild)) return S_FALSE;
    OnSetAccData(GetOwnerList(), m_AccData);
    return ItemString(m_AccData.m_strAccValue, pszValue);
}

HRESULT CQelPGridItem::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (varChild.vt != VT_I4) return S_FALSE;
    if (varChild.lVal == ItemCellChild) {
        OnSetAccData(GetOwnerList(), m_AccData);
        pvarRole->vt = VT_I4;
        pvarRole->lVal = m_AccData.m_nAccRole;
        return S_OK;
    }
    if (varChild.lVal == ItemValueChild) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = (m_dwFlags & QelGridItemHasList) != 0 ? ROLE_SYSTEM_COMBOBOX : ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CQelPGridItem::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (varChild.lVal != ItemCellChild && varChild.lVal != ItemValueChild) return S_FALSE;
    OnSetAccData(GetOwnerList(), m_AccData);
    long nState = m_AccData.m_nAccHit;
    if (varChild.lVal == ItemValueChild)
        nState = IsEnabled() ? (nState & ItemValueStateMask) : STATE_SYSTEM_UNAVAILABLE;
    pvarState->vt = VT_I4;
    pvarState->lVal = nState;
    return S_OK;
}

HRESULT CQelPGridItem::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (varChild.vt != VT_I4 || m_pGridRow == NULL || pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    OnSetAccData(pGrid, m_AccData);
    const CRect& rect = m_AccData.m_rectAccLocation;
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPGridItem::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (m_pGridRow == NULL || pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return S_FALSE;
    CPoint point(xLeft, yTop);
    pGrid->ScreenToClient(&point);
    CQelPGridItem* pHit = HitTest(point);
    if (pHit == NULL) return S_FALSE;
    pHit->OnSetAccData(pGrid, m_AccData);
    pvarChild->vt = VT_I4;
    pvarChild->lVal = ItemValueChild;
    return S_OK;
}

// ---- The check item's value part ---------------------------------------------------------------

HRESULT CQelPGridCheckItem::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName != NULL && varChild.vt == VT_I4 && varChild.lVal == ItemValueChild && !GetLabel().IsEmpty()) {
        *pszName = ::SysAllocString(GetLabel());
        return S_OK;
    }
    return CQelPGridItem::get_accName(varChild, pszName);
}

HRESULT CQelPGridCheckItem::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole != NULL && varChild.vt == VT_I4 && varChild.lVal == ItemValueChild) {
        ::VariantInit(pvarRole);
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    return CQelPGridItem::get_accRole(varChild, pvarRole);
}

HRESULT CQelPGridCheckItem::get_accState(VARIANT varChild, VARIANT* pvarState) {
    const HRESULT hr = CQelPGridItem::get_accState(varChild, pvarState);
    if (hr == S_OK && varChild.lVal == ItemValueChild) {
        if (GetState() == 1) pvarState->lVal |= STATE_SYSTEM_CHECKED;
        if (GetState() == 2) pvarState->lVal |= STATE_SYSTEM_MIXED;
    }
    return hr;
}

HRESULT CQelPGridCheckItem::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction != NULL && varChild.vt == VT_I4 && varChild.lVal == ItemValueChild) {
        *pszDefaultAction = ::SysAllocString(L"Toggle");
        return S_OK;
    }
    return CQelPGridItem::get_accDefaultAction(varChild, pszDefaultAction);
}

HRESULT CQelPGridCheckItem::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt == VT_I4 && varChild.lVal == ItemValueChild) return Toggle() ? S_OK : S_FALSE;
    return CQelPGridItem::accDoDefaultAction(varChild);
}
