// The accessibility data of a ribbon group, a panel or a category: its name,
// the value "Group", the toolbar role, no state, and its rectangle on the
// screen (the host window's client rectangle converted when it exists);
// and the navigation among a group's children.
#pragma once
#include <afxwin.h>

#include <oleacc.h>

#include "QelAccessibilityData.h"

inline void FillRibbonGroupAccData(QelAccessibilityData& data, const CString& strName, CRect rect, CWnd* pHost) {
    data.Clear();
    data.m_strAccName = strName;
    data.m_strAccValue = L"Group";
    data.m_nAccRole = ROLE_SYSTEM_TOOLBAR;
    data.m_nAccHit = 0;
    if (pHost != NULL && pHost->GetSafeHwnd() != NULL) pHost->ClientToScreen(rect);
    data.m_rectAccLocation = rect;
}

// Navigation among a group's children, numbered from 1 to nCount, from
// child n: left and previous give n - 1, right and next n + 1 while they are
// children; from the group itself (n = 0) the first and last child. S_FALSE
// with VT_EMPTY where there is none (the group's own neighbours are the
// caller's).
inline HRESULT NavigateRibbonGroupChildren(long navDir, long n, long nCount, VARIANT* pvarEndUpAt) {
    ::VariantInit(pvarEndUpAt);
    long nTarget = 0;
    switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS: nTarget = n != CHILDID_SELF ? n - 1 : 0; break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT: nTarget = n != CHILDID_SELF && n + 1 <= nCount ? n + 1 : 0; break;
    case NAVDIR_FIRSTCHILD: nTarget = n == CHILDID_SELF && nCount > 0 ? 1 : 0; break;
    case NAVDIR_LASTCHILD: nTarget = n == CHILDID_SELF ? nCount : 0; break;
    default: break;
    }
    if (nTarget <= 0) return S_FALSE;
    QelAccAnswer::SetI4(pvarEndUpAt, nTarget);
    return S_OK;
}
