// The row operations of auto-hide strips: the spaced arrangement of their
// toolbars and the groups of toolbars of panes that were tabbed together
// (see CQelPDockBarRow.h).
#include "CQelPAutoHideButton.h"
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"

void CQelPDockBarRow::ArrangeBars(int nStart, int nSpacing) {
    if (m_pParentDockBar == NULL) return;
    const CRect rectRow = GetRowClientRect();
    int nAlong = Start(rectRow) + nStart;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsCounted(pBar) || pBar->GetSafeHwnd() == NULL) continue;
        if (!bFirst && !pBar->m_bFirstInGroup) nAlong -= nSpacing + CQelPAutoHideButton::m_nBorderSize;
        bFirst = FALSE;
        CRect rect = BarRect(pBar);
        m_pParentDockBar->ScreenToClient(&rect);
        const int nLength = Length(rect);
        const int x = IsHorizontal() ? nAlong : rect.left;
        const int y = IsHorizontal() ? rect.top : nAlong;
        pBar->SetWindowPos(NULL, x, y, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, NULL);
        pBar->CalcSize(nLength, IsHorizontal() ? 0 : LM_VERTDOCK);
        nAlong += Length(BarRect(pBar)) + nSpacing;
    }
}

POSITION CQelPDockBarRow::GetGroupBars(CQelPControlBar* pBar, CObList& lst) {
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == NULL) return NULL;
    // Back to the bar that starts the group.
    for (;;) {
        CQelPControlBar* pCur = (CQelPControlBar*)m_lstControlBars.GetAt(pos);
        if (pCur->m_bFirstInGroup) break;
        m_lstControlBars.GetPrev(pos);
        if (pos == NULL) return NULL;
    }
    POSITION posLast = NULL;
    while (pos != NULL) {
        posLast = pos;
        CQelPControlBar* pCur = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        lst.AddTail(pCur);
        if (pCur->m_bLastInGroup) break;
    }
    return posLast;
}
