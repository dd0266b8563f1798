// What a grid cell tells accessibility clients about itself.
#include <oleacc.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

BOOL CQelPGridItem::OnSetAccData(CWnd* pGrid, QelAccessibilityData& data) {
    data.Clear();
    CQelPGridCtrl* pList = GetOwnerList();
    const int nRow = m_pGridRow != NULL ? m_pGridRow->GetRowId() : -1;
    const CString strText = FormatItem();
    if (pList != NULL && pList->IsAccValueNames())
        data.m_strAccName = strText;
    else
        data.m_strAccName.Format(_T("Row %d, Column %d"), nRow + 1, m_nIdColumn + 1);
    data.m_strAccValue = strText;
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_CELL;

    int nState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsSelected()) nState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    if (IsReadOnly()) nState |= STATE_SYSTEM_READONLY;
    if (!IsEnabled()) nState |= STATE_SYSTEM_UNAVAILABLE;
    data.m_nAccHit = nState;

    CRect rect = GetRect();
    if (pGrid == NULL) pGrid = pList;
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL) pGrid->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}
