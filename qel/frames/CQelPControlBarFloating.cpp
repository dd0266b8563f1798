// The control bar's floating paths: floating into a mini frame, the outline
// drag's drop, the double click and docking back (see the header).
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"

CQelPMiniFrameWnd* CQelPControlBar::CreateDefaultMiniFrame(CRect rectInitial) {
    CRuntimeClass* pRTC = m_pMiniFrameRTC != NULL ? m_pMiniFrameRTC : RUNTIME_CLASS(CQelPMiniFrameWnd);
    CQelPMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pRTC->CreateObject());
    if (pMiniFrame == NULL) return NULL;
    pMiniFrame->SetDockManager(GetDockSiteManager());
    CWnd* pParentFrame = FindParentFrame(this);
    if (pParentFrame == NULL || !pMiniFrame->Create(NULL, WS_POPUP, rectInitial, pParentFrame)) {
        // A window that was made deletes its object when it goes.
        if (pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->DestroyWindow();
        else
            delete pMiniFrame;
        return NULL;
    }
    return pMiniFrame;
}

BOOL CQelPControlBar::FloatControlBar(CRect rect, int nDockMethod, bool bShow) {
    if (GetSafeHwnd() == NULL) return FALSE;
    if ((!IsDocked() && !IsTabbed()) || !CanFloat() || !(GetStyle() & WS_CHILD)) return TRUE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CPoint ptHot = m_ptClientHotSpot;
    ClientToScreen(&ptHot);
    if (!OnBeforeFloat(rect, nDockMethod)) return TRUE;

    g_QelGlobalUtils.AdjustRectToWorkArea(rect);
    CQelPMiniFrameWnd* pMiniFrame = CreateDefaultMiniFrame(rect);
    if (pMiniFrame == NULL) return FALSE;
    CQelPDockManager* pManager = GetDockSiteManager();
    if (nDockMethod != 1 && pManager != NULL && !CQelPDockManager::RestoringLayout) StoreRecentDockInfo();
    // The frame starts out knowing where the bar floated last (it records
    // its own place when it is dragged or docks).
    pMiniFrame->SetRecentFloatingRect(m_recentDockInfo.m_rectRecentFloatingRect);

    CWnd* pOldParent = GetParent();
    CWnd* pOldDockBar = (CWnd*)m_pParentDockBar;
    OnBeforeChangeParent(pMiniFrame, FALSE);
    // The button-up ends the drag here and keeps the frame that carries it on
    // (a tab hands it on to the floating frame of its tabbed pane).
    if (nDockMethod == 1) SendMessage(WM_LBUTTONUP, 0xFFFF, 0);
    SetParent(pMiniFrame);
    OnAfterChangeParent(pOldDockBar != NULL ? pOldDockBar : pOldParent);
    pMiniFrame->AddControlBar(this);
    pMiniFrame->AdjustLayout();
    CWnd::SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (nDockMethod == 1 && (GetDockingMode() & QelDockImmediate)) pMiniFrame->EnterDragMode(NULL);
    OnAfterFloat();
    SetBarStyle(GetBarStyle() | CBRS_FLOATING);
    RecalcLayout();
    if (bShow) pMiniFrame->AdjustLayout();

    if (nDockMethod == 1) {
        // The point of the bar that was under the cursor stays there.
        CRect rectFrame;
        pMiniFrame->GetWindowRect(&rectFrame);
        if (ptHot.x < rectFrame.left || ptHot.x > rectFrame.right) ptHot.x = rectFrame.CenterPoint().x;
        if (ptHot.y < rectFrame.top || ptHot.y > rectFrame.bottom)
            ptHot.y = rectFrame.top + pMiniFrame->GetCaptionHeight() / 2;
        rectFrame.OffsetRect(ptCursor - ptHot);
        pMiniFrame->SetWindowPos(NULL, rectFrame.left, rectFrame.top, rectFrame.Width(), rectFrame.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        pMiniFrame->GetDragFrameImpl().m_ptLast = ptCursor;
    }
    if (bShow) {
        pMiniFrame->ShowWindow(SW_SHOWNA);
        if (pManager != NULL && pManager->GetDockSiteFrameWnd() != NULL) {
            CFrameWnd* pSite = pManager->GetDockSiteFrameWnd();
            if (pSite->GetSafeHwnd() != NULL)
                pSite->RedrawWindow(
                    NULL, NULL,
                    RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        }
        // An OLE container frame lays its docking area out without the bar.
        if (CQelPOleCntrFrameWnd* pCntr = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, GetDockSiteFrameWnd()))
            pCntr->RecalcLayout();
        // A bar that accepts the focus takes it along into its new frame.
        if (CanFocus()) pMiniFrame->SetFocus();
    }
    return TRUE;
}

BOOL CQelPControlBar::m_bDropRegionOnFloat = FALSE;

void CQelPControlBar::OnAfterFloat() {
    SetBarAlignment(CBRS_ALIGN_TOP);
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        pMiniFrame->SetPinned(m_nPinState);
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (m_bDropRegionOnFloat && GetSafeHwnd() != NULL) SetWindowRgn(NULL, TRUE);
}

CQelPBaseControlBar* CQelPControlBar::FindDockTarget(int* pStatus) {
    if (pStatus != NULL) *pStatus = 0;
    return this;
}

BOOL CQelPControlBar::DockToRecentPos() {
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame == NULL) return FALSE;
    pMiniFrame->DockToRecentPos();
    return GetParentMiniFrame(TRUE) == NULL;
}

void CQelPControlBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    EndDrag();
    if (CanFloat()) {
        FloatControlBar(m_recentDockInfo.m_rectRecentFloatingRect, 2, true);
        return;
    }
    CQelPBaseControlBar::OnLButtonDblClk(nFlags, point);
}
