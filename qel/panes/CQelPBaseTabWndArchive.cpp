// CQelPBaseTabWnd: the tab states in an archive (the tab window's part of a
// docking layout) and accessibility.
//
// The archived record, in the class library's archive encoding (integers of
// 4 bytes, little endian; strings as CString), without a version word:
//
//   count                      int      number of tab records that follow
//   per tab: label             CString
//            visible           int
//            control id        int      of the tab's window (0 without one)
//            detachable        int
//            text colour       int      COLORREF, -1 = default
//            background colour int      COLORREF, -1 = default (a cached automatic colour too)
//   active tab                 int      -1 = none
//   location                   int      1 top, 0 bottom
//
// Loading changes no tab: it fills the restored-tab list, the restored
// active tab and the restored location, which the tabbed pane applies later
// (ApplyRestoredTabInfo).
//
// Accessibility children: 0 the tab window, 1..n the visible tabs in index
// order, n + 1 the active tab's window.

#include <oleacc.h>

#include "CQelPBaseTabWnd.h"
#include "QelAccessibilityData.h"

using namespace QelAccAnswer;

static_assert(sizeof(COLORREF) == 4 && sizeof(int) == 4, "the tab record's integers are 4 bytes");

void CQelPBaseTabWnd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (int)m_iTabsNum;
        for (int i = 0; i < m_iTabsNum; i++) {
            const CQelPTabInfo* pTab = m_arTabs[i];
            ar << pTab->m_strText;
            ar << (int)pTab->m_bVisible;
            ar << (int)(pTab->m_pWnd->GetSafeHwnd() != NULL ? pTab->m_pWnd->GetDlgCtrlID() : 0);
            ar << (int)pTab->m_bIsDetachable;
            ar << (int)pTab->m_clrText;
            ar << (int)pTab->m_clrBack;
        }
        ar << (int)m_iActiveTab;
        ar << (int)m_location;
        return;
    }

    m_lstRestoredTabInfo.RemoveAll();
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        CQelPRestoredTabInfo info;
        int nValue = 0;
        ar >> info.m_strText;
        ar >> nValue;
        info.m_bVisible = nValue;
        ar >> info.m_nControlBarID;
        ar >> nValue;
        info.m_bDetachable = nValue;
        ar >> nValue;
        info.m_clrText = (COLORREF)nValue;
        ar >> nValue;
        info.m_clrBack = (COLORREF)nValue;
        m_lstRestoredTabInfo.AddTail(info);
    }
    ar >> m_nRestoredActiveTab;
    ar >> m_nRestoredLocation;
}

// ---- Accessibility -------------------------------------------------------------------------

BOOL CQelPBaseTabWnd::SetTabAccData(CQelPTabInfo* pTab, QelAccessibilityData& data, BOOL bIsActive) {
    data.Clear();
    data.m_strAccName = pTab->m_strText;
    data.m_strAccDefAction = _T("Switch");
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_PAGETAB;
    data.m_nAccHit = bIsActive ? STATE_SYSTEM_SELECTED : 0;
    CRect rect = pTab->m_rect;
    if (GetSafeHwnd() != NULL) ClientToScreen(rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

int CQelPBaseTabWnd::VisibleTabFromPosition(long nPos) const {
    int nCount = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
        const CQelPTabInfo* pTab = m_arTabs[i];
        if (pTab->m_bVisible && !pTab->m_rect.IsRectEmpty() && ++nCount == nPos) return i;
    }
    return -1;
}

BOOL CQelPBaseTabWnd::OnSetAccData(long lVal) {
    const int n = GetVisibleTabsNum();
    if (lVal == n + 1) {
        CWnd* pActive = GetActiveWnd();
        if (pActive->GetSafeHwnd() == NULL) return FALSE;
        m_AccData.Clear();
        pActive->GetWindowText(m_AccData.m_strAccName);
        m_AccData.m_bAccState = 1;
        m_AccData.m_nAccRole = ROLE_SYSTEM_PANE;
        CRect rect;
        pActive->GetClientRect(rect);
        ClientToScreen(rect);
        m_AccData.m_rectAccLocation = rect;
        return TRUE;
    }
    if (lVal < 1 || lVal > n) return FALSE;
    const int iTab = GetNthVisibleTab((int)lVal);
    if (iTab < 0 || m_arTabs[iTab]->m_rect.IsRectEmpty()) return FALSE;
    return SetTabAccData(m_arTabs[iTab], m_AccData, iTab == m_iActiveTab);
}

HRESULT CQelPBaseTabWnd::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = GetVisibleTabsNum() + 1;
    return S_OK;
}

HRESULT CQelPBaseTabWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal != GetVisibleTabsNum() + 1) return S_FALSE;
    CWnd* pActive = GetActiveWnd();
    if (pActive->GetSafeHwnd() == NULL) return S_FALSE;
    HRESULT hr = ::AccessibleObjectFromWindow(pActive->GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                              (void**)ppdispChild);
    return SUCCEEDED(hr) && *ppdispChild != NULL ? S_OK : S_FALSE;
}

HRESULT CQelPBaseTabWnd::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    *pszValue = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal < 0) return S_FALSE;
    if (varChild.lVal == 0) {
        CString strLabel;
        if (!GetTabLabel(m_iActiveTab, strLabel)) return S_FALSE;
        return AnswerString(strLabel, pszValue, TRUE);
    }
    FillItem(varChild.lVal);
    return AnswerString(m_AccData.m_strAccValue, pszValue, TRUE);
}

HRESULT CQelPBaseTabWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (IsSelf(varChild)) {
        SetI4(pvarRole, ROLE_SYSTEM_PAGETABLIST);
        return S_OK;
    }
    // A child the fill hook refuses (a tab out of view, no such child)
    // answers its cleared record: role 0.
    if (varChild.vt == VT_I4 && varChild.lVal > 0) {
        FillItem(varChild.lVal);
        SetI4(pvarRole, m_AccData.m_nAccRole);
        return S_OK;
    }
    return CQelPWnd::get_accRole(varChild, pvarRole);
}

HRESULT CQelPBaseTabWnd::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (IsSelf(varChild)) {
        SetI4(pvarState, 0);
        return S_OK;
    }
    // As the role: a refused child answers its cleared record, state 0.
    if (varChild.vt == VT_I4 && varChild.lVal > 0) {
        FillItem(varChild.lVal);
        SetI4(pvarState, m_AccData.m_nAccHit);
        return S_OK;
    }
    return CQelPWnd::get_accState(varChild, pvarState);
}

HRESULT CQelPBaseTabWnd::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    if (varStart.vt != VT_I4) return E_INVALIDARG;
    int nCount = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bVisible && !m_arTabs[i]->m_rect.IsRectEmpty()) nCount++;
    }
    const long s = varStart.lVal;
    long nResult = -1;
    switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
        if (s > 1) nResult = s - 1;
        break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
        if (s >= 1 && s + 1 <= nCount) nResult = s + 1;
        break;
    case NAVDIR_FIRSTCHILD:
        if (s == 0 && nCount > 0) nResult = 1;
        break;
    case NAVDIR_LASTCHILD:
        if (s == 0 && nCount > 0) nResult = nCount;
        break;
    default: break;
    }
    if (nResult < 0) return S_FALSE;
    SetI4(pvarEndUpAt, nResult);
    return S_OK;
}

HRESULT CQelPBaseTabWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CPoint pt(xLeft, yTop);
    ScreenToClient(&pt);

    CWnd* pActive = GetActiveWnd();
    if (pActive->GetSafeHwnd() != NULL) {
        CRect rectActive;
        pActive->GetWindowRect(rectActive);
        ScreenToClient(rectActive);
        if (rectActive.PtInRect(pt)) {
            IDispatch* pDisp = NULL;
            if (SUCCEEDED(::AccessibleObjectFromWindow(pActive->GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                                       (void**)&pDisp)) &&
                pDisp != NULL) {
                pvarChild->vt = VT_DISPATCH;
                pvarChild->pdispVal = pDisp;
                return S_OK;
            }
        }
    }

    const int iTab = GetTabFromPoint(pt);
    long nPos = 0;
    if (iTab >= 0) {
        for (int i = 0; i <= iTab; i++) nPos += m_arTabs[i]->m_bVisible ? 1 : 0;
        m_AccData.Clear();
        SetTabAccData(m_arTabs[iTab], m_AccData, iTab == m_iActiveTab);
    }
    SetI4(pvarChild, nPos);
    return S_OK;
}

HRESULT CQelPBaseTabWnd::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal > 0) {
        const int iTab = VisibleTabFromPosition(varChild.lVal);
        if (iTab >= 0) {
            SetActiveTab(iTab);
            FireChangeActiveTab(m_iActiveTab);
        }
    }
    return S_OK;
}
