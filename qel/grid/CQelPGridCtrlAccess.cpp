// The grid as an accessible table: its rows are its children, numbered by
// row id + 1; the focus event names the active cell as
// ((column << 16) | (row id & 0xFFFF)) + 500001, or a row as
// ((1000 << 16) | its list position) + 500001, and only the id of the last
// event is answered above 500000. The answer for that id comes from the row
// and cell the event was raised for, so rows past 65535 are described by
// themselves and not by their low 16 bits.
#include <oleacc.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelGlobalData.h"

namespace {

// Row children run from 1 to this id.
const long LastRowChildId = 500000;
// The first id of a focus event.
const long FocusChildIdBase = 500001;
// The column value of a focus id that names a row rather than a cell.
const int FocusRowColumn = 1000;

LONG FocusChildId(int nColumn, int nRowBits) { return ((nColumn << 16) | (nRowBits & 0xFFFF)) + FocusChildIdBase; }

// The place of a row in a list; -1 when it is not there.
int IndexInList(const CList<CQelPGridRow*, CQelPGridRow*>& lst, const CQelPGridRow* pRow) {
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++)
        if (lst.GetNext(pos) == pRow) return nIndex;
    return -1;
}

HRESULT StringAnswer(const CString& str, BSTR* pOut) {
    if (str.IsEmpty()) return S_FALSE;
    *pOut = ::SysAllocString(str);
    return S_OK;
}

}  // namespace

HRESULT CQelPGridCtrl::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    if (m_bVirtualMode)
        *pcountChildren = 0;
    else if (IsSortedOrGrouped())
        *pcountChildren = (long)m_lstTerminalItems.GetCount();
    else
        *pcountChildren = (long)m_lstItems.GetCount();
    return S_OK;
}

HRESULT CQelPGridCtrl::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    long nCount = 0;
    get_accChildCount(&nCount);
    if (varChild.lVal < 1 || varChild.lVal > LastRowChildId || varChild.lVal > nCount) return S_FALSE;
    CQelPGridRow* pRow = GetRow(varChild.lVal - 1);
    IAccessible* pAccessible = pRow != NULL ? pRow->GetAccessible() : NULL;
    if (pAccessible == NULL) return S_FALSE;
    pAccessible->AddRef();
    *ppdispChild = pAccessible;
    return S_OK;
}

HRESULT CQelPGridCtrl::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *pszName = NULL;
    if (varChild.lVal == 0) {
        CString strText;
        if (GetSafeHwnd() != NULL) GetWindowText(strText);
        if (strText.IsEmpty()) strText = _T("GridControl");
        *pszName = ::SysAllocString(strText);
        return S_OK;
    }
    if (varChild.lVal < 0 || !OnSetAccData(varChild.lVal)) return S_FALSE;
    return StringAnswer(m_AccData.m_strAccName, pszName);
}

HRESULT CQelPGridCtrl::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *pszValue = NULL;
    if (varChild.lVal <= 0 || !OnSetAccData(varChild.lVal)) return S_FALSE;
    return StringAnswer(m_AccData.m_strAccValue, pszValue);
}

HRESULT CQelPGridCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *pszDescription = NULL;
    if (varChild.lVal <= 0 || !OnSetAccData(varChild.lVal)) return S_FALSE;
    return StringAnswer(m_AccData.m_strDescription, pszDescription);
}

HRESULT CQelPGridCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal == 0) {
        QelAccAnswer::SetI4(pvarRole, ROLE_SYSTEM_TABLE);
        return S_OK;
    }
    if (varChild.lVal < 0 || !OnSetAccData(varChild.lVal)) return S_FALSE;
    QelAccAnswer::SetI4(pvarRole, m_AccData.m_nAccRole);
    return S_OK;
}

HRESULT CQelPGridCtrl::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal == 0) {
        QelAccAnswer::SetI4(pvarState, 0);
        return S_OK;
    }
    if (varChild.lVal < 0 || !OnSetAccData(varChild.lVal)) return S_FALSE;
    QelAccAnswer::SetI4(pvarState, m_AccData.m_nAccHit);
    return S_OK;
}

HRESULT CQelPGridCtrl::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL || varChild.vt != VT_I4)
        return E_INVALIDARG;
    CRect rect;
    if (varChild.lVal == 0) {
        if (GetSafeHwnd() == NULL) return S_FALSE;
        GetWindowRect(&rect);
    } else {
        if (varChild.lVal < 0 || !OnSetAccData(varChild.lVal)) return S_FALSE;
        rect = m_AccData.m_rectAccLocation;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPGridCtrl::accSelect(long flagsSelect, VARIANT varChild) {
    if (FAILED(EnsureStdObj()) || m_pStdObject == NULL) return E_INVALIDARG;
    return m_pStdObject->accSelect(flagsSelect, varChild);
}

HRESULT CQelPGridCtrl::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    CPoint point(xLeft, yTop);
    if (GetSafeHwnd() != NULL) ScreenToClient(&point);
    // A point on a row header hits its row.
    if (m_rectRowHeader.PtInRect(point)) point.x += m_rectRowHeader.Width();
    CQelPGridCellId id;
    CQelPGridItem* pItem = NULL;
    CQelPGridRow* pRow = HitTest(point, id, pItem);
    IAccessible* pAccessible = pRow != NULL ? pRow->GetAccessible() : NULL;
    if (pAccessible != NULL) {
        pRow->OnSetAccData(this, pRow->m_AccData);
        pAccessible->AddRef();
        ::VariantInit(pvarChild);
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pAccessible;
        return S_OK;
    }
    QelAccAnswer::SetI4(pvarChild, CHILDID_SELF);
    m_pAccRow = pRow;
    m_pAccItem = pItem;
    return S_OK;
}

BOOL CQelPGridCtrl::OnSetAccData(long lVal) {
    m_AccData.Clear();
    if (lVal <= 0) return FALSE;
    if (lVal > LastRowChildId) {
        if (lVal != m_nAccChildId) return FALSE;
        // Virtual rows come and go with the cache: the row is fetched again.
        CQelPGridRow* pRow = m_bVirtualMode ? GetRow(m_nAccFocusRowId) : m_pAccFocusEventRow;
        if (pRow == NULL) return FALSE;
        const int nColumn = (lVal - FocusChildIdBase) >> 16;
        if (nColumn == FocusRowColumn) return pRow->OnSetAccData(this, m_AccData);
        if (nColumn >= pRow->GetItemCount()) return FALSE;
        CQelPGridItem* pItem = pRow->GetItem(nColumn);
        return pItem != NULL && pItem->OnSetAccData(this, m_AccData);
    }
    if (lVal == m_nAccChildId) return FALSE;
    CQelPGridRow* pRow = GetRow(lVal - 1);
    return pRow != NULL && pRow->OnSetAccData(this, m_AccData);
}

void CQelPGridCtrl::NotifyAccessibleFocus(CQelPGridRow* pRow, CQelPGridItem* pItem) {
    if (!g_QelGlobalData.bAccessibilitySupport || pRow == NULL) return;
    m_pAccRow = pRow;
    m_pAccItem = pItem;
    m_nAccFocusRowId = pRow->GetRowId();
    m_pAccFocusEventRow = pRow;
    LONG nChild = 0;
    // A sorted or grouped grid shows its display list: the row is named by
    // its place there.
    if (IsSortedOrGrouped()) {
        const int nPos = IndexInList(m_lstTerminalItems, pRow);
        nChild = FocusChildId(FocusRowColumn, nPos);
    } else if (pItem != NULL) {
        int nIndex = -1;
        for (int i = 0; i < pRow->GetItemCount() && nIndex < 0; i++)
            if (pRow->GetItem(i) == pItem) nIndex = i;
        if (nIndex >= 0) {
            nChild = FocusChildId(nIndex, pRow->GetRowId());
            if (nChild == m_nAccChildId) return;
        }
    } else {
        const int nIndex = IndexInList(m_lstItems, pRow);
        if (nIndex >= 0) nChild = FocusChildId(FocusRowColumn, nIndex);
    }
    if (nChild != 0) m_nAccChildId = nChild;
    g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nChild);
}
