// What a grid row tells accessibility clients about itself.
#include <oleacc.h>

#include "CQelPGridCtrl.h"
#include "CQelPGridRow.h"

BOOL CQelPGridRow::OnSetAccData(CWnd* pGrid, QelAccessibilityData& data) {
    data.Clear();
    CQelPGridCtrl* pList = m_pWndList;
    if (pList == NULL || pList->GetSafeHwnd() == NULL) return FALSE;
    if (pGrid == NULL) pGrid = pList;

    data.m_strDescription = GetName();
    data.m_strAccValue = (IsGroup() || !(HasValueField() && GetItemCount() > 0)) ? GetName() : GetRowText();
    if (pList->IsAccValueNames())
        data.m_strAccName = data.m_strAccValue;
    else
        data.m_strAccName.Format(_T("Row %d"), GetRowId() + 1);
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_ROW;

    int nState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsSelected()) nState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    if (IsGroup()) nState |= IsExpanded() ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    if (!IsShownAfterFilter()) nState |= STATE_SYSTEM_INVISIBLE;
    if (!IsEnabled() || (IsGroup() && !HasValueField())) nState |= STATE_SYSTEM_READONLY;
    data.m_nAccHit = nState;

    // The row header cell belongs to the row.
    CRect rect = GetRect();
    if (pList->IsRowHeaderEnabled()) rect.left -= pList->GetRowHeaderArea().Width();
    pGrid->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}
