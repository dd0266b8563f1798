// A task of a tasks pane group (see the header).
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"

IMPLEMENT_DYNAMIC(CQelPTasksPaneTask, CQelPBaseAccessibleObject)

CQelPTasksPaneTask::CQelPTasksPaneTask(CQelPTasksPaneGroup* pGroup, LPCTSTR lpszName, int nIcon, UINT uiCommandID,
                                       DWORD_PTR dwUserData, HWND hwndTask, int nWindowHeight)
    : m_pGroup(pGroup),
      m_strName(lpszName != NULL ? lpszName : _T("")),
      m_nIcon(nIcon),
      m_uiCommandID(uiCommandID),
      m_dwUserData(dwUserData),
      m_hwndTask(hwndTask),
      m_rect(0, 0, 0, 0),
      m_bVisible(TRUE),
      m_bEnabled(TRUE),
      m_nWindowHeight(nWindowHeight),
      m_nWindowWidth(0),
      m_nWindowAlign(QelTaskWindowFullWidth),
      m_bIsSeparator(FALSE),
      m_clrText(QelNoColor),
      m_clrTextHot(QelNoColor),
      m_bIsBold(FALSE) {}

CQelPTasksPaneTask::~CQelPTasksPaneTask() {}

CQelPTasksPane* CQelPTasksPaneTask::GetPane() const { return m_pGroup != NULL ? m_pGroup->GetPane() : NULL; }

BOOL CQelPTasksPaneTask::SetAccData(CWnd* pParent, QelAccessibilityData& data) {
    data.Clear();
    data.m_strAccName = m_strName;
    data.m_bAccState = 1;
    if (m_bIsSeparator)
        data.m_nAccRole = ROLE_SYSTEM_SEPARATOR;
    else if (m_hwndTask != NULL)
        data.m_nAccRole = ROLE_SYSTEM_CLIENT;
    else
        data.m_nAccRole = m_uiCommandID != 0 ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT;
    if (IsLink()) data.m_nAccHit |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED;
    if (!m_bEnabled) data.m_nAccHit |= STATE_SYSTEM_UNAVAILABLE;
    if (!m_bVisible) data.m_nAccHit |= STATE_SYSTEM_INVISIBLE;
    CRect rect = m_rect;
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL) pParent->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

CWnd* CQelPTasksPaneTask::GetParentWnd() { return GetPane(); }

HRESULT CQelPTasksPaneTask::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (QelAccAnswer::IsSelf(varChild) && FillOwnData())
        return QelAccAnswer::AnswerLocation(m_AccData.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
    return CQelPBaseAccessibleObject::accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}
