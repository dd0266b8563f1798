// A control bar goes back to the place its own stored state names: floating
// where it floated, or docked in its recent row of the dock bar of its recent
// alignment (see the header).
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"

void CQelPControlBar::DockToRecentPosition(CQelPDockManager* pDockManager) {
    if (GetSafeHwnd() == NULL) return;
    if (m_bRecentFloatingState) {
        ShowControlBar(GetRecentVisibleState(), TRUE, FALSE);
        return;
    }
    if (pDockManager == NULL) return;
    CQelPDockBar* pDockBar = pDockManager->FindDockBar(m_recentDockInfo.m_dwRecentAlignment, TRUE);
    if (pDockBar == NULL || pDockBar->GetSafeHwnd() == NULL) return;
    // The recent docked rectangle is kept in the dock bar's client coordinates.
    CRect rect = m_recentDockInfo.m_rectRecentDockedRect;
    pDockBar->ClientToScreen(&rect);
    pDockManager->AttachBarToDockSite(this, pDockBar->GetDockBarID(), &rect);
    if (m_pParentDockBar == NULL) return;
    m_pParentDockBar->ShowControlBar(this, GetRecentVisibleState(), TRUE, FALSE);
    if (m_pDockBarRow != NULL) m_pDockBarRow->FitBars(NULL);
}
