// CQelPAutoHideDockBar: the auto-hide strip of a frame edge (see the header).
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockingControlBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPAutoHideDockBar, CQelPDockBar)

int CQelPAutoHideDockBar::m_nExtraSpace = 2;

CQelPAutoHideDockBar::CQelPAutoHideDockBar() : m_nStartOffset(0), m_nEndOffset(0) {}

CQelPAutoHideDockBar::~CQelPAutoHideDockBar() {}

BOOL CQelPAutoHideDockBar::CanAcceptBar(const CQelPBaseControlBar* pBar) const {
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPAutoHideToolBar));
}

void CQelPAutoHideDockBar::DockControlBar(CQelPControlBar* pBar, int, LPCRECT) {
    if (pBar == NULL || m_lstControlBars.Find(pBar) != NULL) return;
    const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
    const int nRowHeight = m_nExtraSpace + (IsHorizontal() ? size.cy : size.cx);
    CQelPDockBarRow* pRow = NULL;
    if (m_lstDockBarRows.IsEmpty()) {
        pRow = AddRow(NULL, nRowHeight);
        if (pRow == NULL) return;
        pRow->m_nExtraSpace = m_nExtraSpace;
        const DWORD dwAlignment = GetCurrentAlignment();
        pRow->m_nFarSide = (dwAlignment == CBRS_ALIGN_RIGHT || dwAlignment == CBRS_ALIGN_BOTTOM) ? 1 : 0;
    } else {
        pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetHead();
    }
    pBar->SetDockSite(this, 4);
    pBar->SetBarStyle(pBar->GetBarStyle() & ~CBRS_BORDER_ANY);
    pRow->AddControlBar(pBar, 4, NULL, TRUE);
    ShowWindow(SW_SHOW);
    m_lstControlBars.AddTail(pBar);
    AdjustDockingLayout();
    CRect rectClient;
    GetClientRect(&rectClient);
    RepositionBars(rectClient);
}

void CQelPAutoHideDockBar::RepositionBars(const CRect&) {
    if (m_lstDockBarRows.IsEmpty()) return;
    CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetHead();
    pRow->ArrangeBars(m_nStartOffset + g_QelGlobalData.nAutoHideBarMargin, g_QelGlobalData.nAutoHideButtonSpacing);
    if (CQelPVisualManager::GetInstance()->QueryAutoHideLook()) pRow->RedrawBars();
}

void CQelPAutoHideDockBar::RestoreGroup(CQelPAutoHideToolBar* pToolBar) {
    if (pToolBar == NULL) {
        CObList bars;
        bars.AddTail(const_cast<CObList*>(&m_lstControlBars));
        for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
            CQelPAutoHideToolBar* pBar = DYNAMIC_DOWNCAST(CQelPAutoHideToolBar, bars.GetNext(pos));
            if (pBar != NULL && pBar->m_bFirstInGroup && m_lstControlBars.Find(pBar) != NULL) RestoreGroup(pBar);
        }
        return;
    }
    CObList group;
    if (CQelPDockBarRow* pRow = FindRowByBar(pToolBar)) pRow->GetGroupBars(pToolBar, group);
    if (group.IsEmpty()) {
        pToolBar->RestorePanes(NULL);
        return;
    }
    CQelPDockingControlBar* pAnchor = NULL;
    for (POSITION pos = group.GetHeadPosition(); pos != NULL;) {
        CQelPAutoHideToolBar* pBar = DYNAMIC_DOWNCAST(CQelPAutoHideToolBar, group.GetNext(pos));
        if (pBar == NULL) continue;
        if (pAnchor == NULL) {
            pAnchor = pBar->GetFirstPane();
            pBar->RestorePanes(NULL);
        } else {
            pBar->RestorePanes(pAnchor);
        }
    }
}

void CQelPAutoHideDockBar::UnSetAutoHideMode(CQelPAutoHideToolBar* pAutoHideToolbar) {
    if (pAutoHideToolbar != NULL) {
        RestoreGroup(pAutoHideToolbar);
        return;
    }
    RestoreGroup(NULL);
}
