// The accessibility data of a ribbon group, a panel or a category: its name,
// the value "Group", the toolbar role, no state, and its rectangle on the
// screen (the host window's client rectangle converted when it exists).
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
