// A grid column's value-filter drop-down: the ticks read from and written
// into the column's record, the apply command sent to the grid.
#include <afxwin.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridFilterPopupMenu.h"

IMPLEMENT_DYNAMIC(CQelPGridFilterPopupMenu, CQelPBaseFilterPopupMenu)

namespace {
// The grid's command that lays it out again, filtering every row anew.
const UINT GridFilterApplyCommand = 102;
}  // namespace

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
    if (m_pInfo != NULL) m_pInfo->lstValues.AddTail(strValue);
}

BOOL CQelPGridFilterPopupMenu::PostFilterCommand(CWnd* pTarget, UINT nCommand) {
    // The grid's own apply command re-filters the grid; any other command is
    // the program's, for the target the list chose.
    if (nCommand == GridFilterApplyCommand) {
        if (m_pGrid == NULL || m_pGrid->GetSafeHwnd() == NULL) return FALSE;
        return m_pGrid->PostMessage(WM_COMMAND, nCommand);
    }
    return CQelPBaseFilterPopupMenu::PostFilterCommand(pTarget, nCommand);
}
