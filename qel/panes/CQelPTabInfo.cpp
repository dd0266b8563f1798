// CQelPTabInfo: the record of one tab (see the header).
#include "CQelPTabInfo.h"

CQelPTabInfo::CQelPTabInfo(const CString& strText, int iImage, CWnd* pWnd, int iTabID, BOOL bDetachable)
    : m_strText(strText),
      m_uiIcon(iImage),
      m_hIcon(NULL),
      m_hIconGray(NULL),
      m_bVisible(TRUE),
      m_pWnd(pWnd),
      m_bIsListView(FALSE),
      m_nFullWidth(0),
      m_iTabID(iTabID),
      m_clrText(QelNoColor),
      m_clrBack(QelNoColor),
      m_bIconOnly(FALSE),
      m_bAlwaysShowToolTip(FALSE),
      m_bIsDetachable(bDetachable),
      m_bIsNewTabPlaceholder(FALSE),
      m_bIsCloseHighlighted(FALSE),
      m_bIsClosePressed(FALSE),
      m_bIsSelected(FALSE) {
    m_rect.SetRectEmpty();
    m_rectClose.SetRectEmpty();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        TCHAR szClass[256] = {0};
        ::GetClassName(pWnd->GetSafeHwnd(), szClass, 255);
        m_bIsListView = lstrcmpi(szClass, _T("SysListView32")) == 0;
    }
}

CQelPTabInfo::~CQelPTabInfo() { DestroyIcons(); }

void CQelPTabInfo::DestroyIcons() {
    if (m_hIcon != NULL) ::DestroyIcon(m_hIcon);
    if (m_hIconGray != NULL) ::DestroyIcon(m_hIconGray);
    m_hIcon = m_hIconGray = NULL;
}
