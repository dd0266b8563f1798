// A grid column's value-filter drop-down: the ticks read from and written
// into the column's record, the apply command sent to the grid.
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridFilterPopupMenu.h"

IMPLEMENT_DYNAMIC(CQelPGridFilterPopupMenu, CQelPBaseFilterPopupMenu)

CQelPGridFilterPopupMenu::CQelPGridFilterPopupMenu(UINT nApplyCommand, const CStringList& lstValues,
                                                   QelP_FILTER_COLUMN_INFO* pInfo, CQelPGridCtrl* pGrid)
    : CQelPBaseFilterPopupMenu(nApplyCommand, lstValues), m_pInfo(pInfo), m_pGrid(pGrid) {}

BOOL CQelPGridFilterPopupMenu::IsSelectAll() const { return m_pInfo == NULL || m_pInfo->bAll; }

void CQelPGridFilterPopupMenu::SetSelectAll(BOOL bSelectAll) {
    if (m_pInfo == NULL) return;
    m_pInfo->bAll = bSelectAll;
    m_pInfo->lstValues.RemoveAll();
}

BOOL CQelPGridFilterPopupMenu::IsValueChecked(const CString& strValue) const {
    return m_pInfo != NULL && m_pInfo->lstValues.Find(strValue) != NULL;
}

void CQelPGridFilterPopupMenu::AddCheckedValue(const CString& strValue) {
    if (m_pInfo != NULL && m_pInfo->lstValues.Find(strValue) == NULL) m_pInfo->lstValues.AddTail(strValue);
}

void CQelPGridFilterPopupMenu::PostFilterCommand(CWnd* pTarget, UINT nCommand) {
    CQelPBaseFilterPopupMenu::PostFilterCommand(m_pGrid != NULL ? m_pGrid : pTarget, nCommand);
}
