// A group of a tasks pane (see the header).
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"

IMPLEMENT_DYNAMIC(CQelPTasksPaneGroup, CQelPBaseAccessibleObject)

CQelPTasksPaneGroup::CQelPTasksPaneGroup(LPCTSTR lpszName, CQelPTasksPanePage* pPage, BOOL bIsBottom, BOOL bIsSpecial,
                                         HICON hIcon)
    : m_pPage(pPage),
      m_strName(lpszName != NULL ? lpszName : _T("")),
      m_bIsBottom(bIsBottom),
      m_bIsSpecial(bIsSpecial),
      m_rect(0, 0, 0, 0),
      m_rectGroup(0, 0, 0, 0),
      m_bIsCollapsed(FALSE),
      m_hIcon(NULL),
      m_sizeIcon(0, 0),
      m_clrText(QelNoColor),
      m_clrTextHot(QelNoColor),
      m_bIsVisible(TRUE) {
    SetIcon(hIcon);
}

CQelPTasksPaneGroup::~CQelPTasksPaneGroup() {
    while (!m_lstTasks.IsEmpty()) delete (CQelPTasksPaneTask*)m_lstTasks.RemoveHead();
}

CQelPTasksPane* CQelPTasksPaneGroup::GetPane() const { return m_pPage != NULL ? m_pPage->m_pOwner : NULL; }

void CQelPTasksPaneGroup::SetIcon(HICON hIcon) {
    m_hIcon = hIcon;
    m_sizeIcon = CSize(0, 0);
    ICONINFO info = {};
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info)) return;
    BITMAP bm = {};
    if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm)) {
        m_sizeIcon = CSize(bm.bmWidth, bm.bmHeight);
    } else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(bm), &bm)) {
        // A monochrome icon's mask holds the AND and XOR halves one above the other.
        m_sizeIcon = CSize(bm.bmWidth, bm.bmHeight / 2);
    }
    if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
}

CRect CQelPTasksPaneGroup::GetFullRect() const {
    CRect rect;
    rect.UnionRect(&m_rect, &m_rectGroup);
    return rect;
}

CQelPTasksPaneTask* CQelPTasksPaneGroup::GetTask(int nIndex) const {
    POSITION pos = nIndex >= 0 ? m_lstTasks.FindIndex(nIndex) : NULL;
    return pos != NULL ? (CQelPTasksPaneTask*)m_lstTasks.GetAt(pos) : NULL;
}

int CQelPTasksPaneGroup::FindTask(const CQelPTasksPaneTask* pTask) const {
    int i = 0;
    for (POSITION pos = m_lstTasks.GetHeadPosition(); pos != NULL; i++)
        if (m_lstTasks.GetNext(pos) == pTask) return i;
    return -1;
}

BOOL CQelPTasksPaneGroup::SetAccData(CWnd* pParent, QelAccessibilityData& data) {
    data.Clear();
    data.m_strAccName = m_strName;
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_GROUPING;
    data.m_nAccHit = m_bIsCollapsed ? STATE_SYSTEM_COLLAPSED : STATE_SYSTEM_EXPANDED;
    if (!m_strName.IsEmpty()) data.m_nAccHit |= STATE_SYSTEM_FOCUSABLE;
    if (!m_bIsVisible) data.m_nAccHit |= STATE_SYSTEM_INVISIBLE;
    CRect rect = GetFullRect();
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL) pParent->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

CWnd* CQelPTasksPaneGroup::GetParentWnd() { return GetPane(); }

HRESULT CQelPTasksPaneGroup::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (QelAccAnswer::IsSelf(varChild) && FillOwnData())
        return QelAccAnswer::AnswerLocation(m_AccData.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
    return CQelPBaseAccessibleObject::accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}
