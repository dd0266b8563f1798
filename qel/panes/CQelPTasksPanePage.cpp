// A page of a tasks pane (see the header).
#include "CQelPTasksPane.h"
#include "CQelPTasksPanePage.h"

IMPLEMENT_DYNAMIC(CQelPTasksPanePage, CQelPBaseAccessibleObject)

CQelPTasksPanePage::CQelPTasksPanePage(LPCTSTR lpszName, CQelPTasksPane* pOwner)
    : m_strName(lpszName != NULL ? lpszName : _T("")), m_pOwner(pOwner) {}

CQelPTasksPanePage::~CQelPTasksPanePage() { m_pOwner = NULL; }

BOOL CQelPTasksPanePage::SetAccData(CWnd*, QelAccessibilityData& data) {
    data.Clear();
    data.m_strAccName = m_strName;
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_PAGETAB;
    data.m_nAccHit = STATE_SYSTEM_DEFAULT;
    return TRUE;
}

CWnd* CQelPTasksPanePage::GetParentWnd() { return m_pOwner; }
