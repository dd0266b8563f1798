// CQelPAutoHideToolBar: the buttons of auto-hidden panes on a strip, their
// hover and click (see the header).
#include "CQelPAutoHideButton.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPVisualManager.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPAutoHideToolBar, CQelPControlBar)

int CQelPAutoHideToolBar::m_nHoverDelay = 400;
CRuntimeClass* CQelPAutoHideToolBar::m_pButtonClass = RUNTIME_CLASS(CQelPAutoHideButton);

BEGIN_MESSAGE_MAP(CQelPAutoHideToolBar, CQelPControlBar)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPAutoHideToolBar::OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_NCDESTROY()
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPAutoHideToolBar::OnChangeVisualManager)
END_MESSAGE_MAP()

CQelPAutoHideToolBar::CQelPAutoHideToolBar()
    : m_lstAutoHideButtons(10),
      m_pHighlightedButton(NULL),
      m_bReadyToDisplayAHWnd(FALSE),
      m_nDisplayAHWndTimerID(0),
      m_bResetSizes(FALSE),
      m_bTracked(FALSE) {}

CQelPAutoHideToolBar::~CQelPAutoHideToolBar() {
    while (!m_lstAutoHideButtons.IsEmpty()) delete (CQelPAutoHideButton*)m_lstAutoHideButtons.RemoveHead();
}

int CQelPAutoHideToolBar::OnCreate(LPCREATESTRUCT) { return (int)Default(); }

// ---- Buttons -----------------------------------------------------------------------------------

CQelPAutoHideButton* CQelPAutoHideToolBar::AddButton(CWnd* pWndToHide, DWORD dwAlignment) {
    CObject* pObject = m_pButtonClass != NULL ? m_pButtonClass->CreateObject() : NULL;
    CQelPAutoHideButton* pButton = DYNAMIC_DOWNCAST(CQelPAutoHideButton, pObject);
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pWndToHide);
    if (pButton == NULL || pPane == NULL) {
        delete pObject;
        return NULL;
    }
    if (!pButton->Create(this, pPane, dwAlignment)) {
        delete pButton;
        return NULL;
    }
    if (m_lstAutoHideButtons.IsEmpty() && GetSafeHwnd() != NULL) {
        CRect rect;
        GetWindowRect(&rect);
        const CSize size = pButton->GetSize(FALSE);
        CWnd::SetWindowPos(NULL, 0, 0, rect.Width() + size.cx, rect.Height() + size.cy, SWP_NOMOVE | SWP_NOZORDER);
    }
    m_lstAutoHideButtons.AddTail(pButton);
    return pButton;
}

CQelPAutoHideButton* CQelPAutoHideToolBar::FindButton(CQelPDockingControlBar* pAutoHideWnd) const {
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;) {
        CQelPAutoHideButton* pButton = (CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos);
        if (pButton->GetAutoHideWindow() == pAutoHideWnd) return pButton;
    }
    return NULL;
}

CQelPAutoHideButton* CQelPAutoHideToolBar::ButtonFromPoint(CPoint pt) const {
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;) {
        CQelPAutoHideButton* pButton = (CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos);
        if (pButton->IsButtonVisible() && pButton->GetRect().PtInRect(pt)) return pButton;
    }
    return NULL;
}

CQelPDockingControlBar* CQelPAutoHideToolBar::GetFirstPane() const {
    if (m_lstAutoHideButtons.IsEmpty()) return NULL;
    return ((CQelPAutoHideButton*)m_lstAutoHideButtons.GetHead())->GetAutoHideWindow();
}

int CQelPAutoHideToolBar::GetVisibleButtonCount() const {
    int nCount = 0;
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;)
        if (((CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos))->IsButtonVisible()) nCount++;
    return nCount;
}

BOOL CQelPAutoHideToolBar::RemoveAutoHideWindow(CQelPDockingControlBar* pAutoHideWnd) {
    KillHoverTimer();
    CQelPAutoHideButton* pButton = FindButton(pAutoHideWnd);
    if (pButton == NULL) return FALSE;
    m_lstAutoHideButtons.RemoveAt(m_lstAutoHideButtons.Find(pButton));
    if (m_pHighlightedButton == pButton) m_pHighlightedButton = NULL;
    delete pButton;
    if (m_lstAutoHideButtons.IsEmpty()) {
        if (CQelPDockBar* pDockBar = GetParentDockBar()) {
            pDockBar->RemoveControlBar(this);
            CRect rectClient;
            pDockBar->GetClientRect(&rectClient);
            pDockBar->RepositionBars(rectClient);
        }
        DestroyWindow();  // deletes this object
    }
    return TRUE;
}

BOOL CQelPAutoHideToolBar::ShowAutoHideWindow(CQelPDockingControlBar* pAutoHideWnd, BOOL bShow, BOOL) {
    CQelPAutoHideButton* pButton = FindButton(pAutoHideWnd);
    if (pButton == NULL) return FALSE;
    pButton->ShowButton(bShow);
    UpdateVisibility();
    return TRUE;
}

void CQelPAutoHideToolBar::UpdateVisibility() {
    CQelPDockBar* pDockBar = GetParentDockBar();
    if (pDockBar == NULL || GetSafeHwnd() == NULL) return;
    if (GetVisibleButtonCount() == 0)
        pDockBar->ShowControlBar(this, FALSE, FALSE, FALSE);
    else if (!(GetStyle() & WS_VISIBLE))
        pDockBar->ShowControlBar(this, TRUE, FALSE, TRUE);
}

void CQelPAutoHideToolBar::RestorePanes(CQelPDockingControlBar* pFirstBarInGroup) {
    // Each button gives its pane back. A pane that leaves removes its button
    // (and the last one this toolbar): work on a copy of the buttons, and ask
    // only those still listed while the toolbar is there.
    CList<CQelPAutoHideButton*, CQelPAutoHideButton*> buttons;
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;)
        buttons.AddTail((CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos));
    const HWND hwndSelf = m_hWnd;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CQelPAutoHideButton* pButton = buttons.GetNext(pos);
        if (hwndSelf != NULL && !::IsWindow(hwndSelf)) break;
        if (m_lstAutoHideButtons.Find(pButton) == NULL) continue;
        pButton->LeaveAutoHide(pFirstBarInGroup);
    }
}

void CQelPAutoHideToolBar::SetActiveInGroup(BOOL bActive) {
    m_bActiveInGroup = bActive;
    if (!bActive) return;
    CQelPDockBarRow* pRow = GetDockBarRow();
    if (pRow == NULL) return;
    CObList group;
    pRow->GetGroupBars(this, group);
    for (POSITION pos = group.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)group.GetNext(pos);
        if (pBar != this) pBar->SetActiveInGroup(FALSE);
    }
    if (CQelPDockBar* pDockBar = GetParentDockBar()) pDockBar->RepositionBars(CRect(0, 0, 0, 0));
}

// ---- Layout and painting ------------------------------------------------------------------------------

CSize CQelPAutoHideToolBar::CalcSize(int, DWORD) {
    CSize size(0, 0);
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;)
        size = ((CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos))->GetSize(m_bResetSizes);
    if (GetSafeHwnd() != NULL) CWnd::SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    m_bResetSizes = FALSE;
    return size;
}

CSize CQelPAutoHideToolBar::CalcFixedLayout(BOOL, BOOL) {
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetWindowRect(&rect);
    return rect.Size();
}

void CQelPAutoHideToolBar::DoPaint(CDC* pDC) {
    if (pDC == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPMemDC memDC(*pDC, rectClient);
    CDC& dc = memDC.GetDC();
    CQelPControlBar::DoPaint(&dc);
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;) {
        CQelPAutoHideButton* pButton = (CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos);
        if (pButton->IsButtonVisible()) pButton->OnDraw(&dc);
    }
}

// ---- Mouse ---------------------------------------------------------------------------------------

void CQelPAutoHideToolBar::KillHoverTimer() {
    if (m_nDisplayAHWndTimerID != 0 && GetSafeHwnd() != NULL) KillTimer(m_nDisplayAHWndTimerID);
    m_nDisplayAHWndTimerID = 0;
}

void CQelPAutoHideToolBar::SetHighlightedButton(CQelPAutoHideButton* pButton) {
    if (m_pHighlightedButton == pButton) return;
    if (m_pHighlightedButton != NULL) m_pHighlightedButton->HighlightButton(FALSE);
    m_pHighlightedButton = pButton;
    if (pButton != NULL) pButton->HighlightButton(TRUE);
    UpdateWindow();
    Invalidate();
}

void CQelPAutoHideToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPAutoHideButton* pButton = ButtonFromPoint(point);
    if (!m_bTracked) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        TrackMouseLeaveTimer(&tme);
        m_bTracked = TRUE;
    }
    if (pButton == NULL || m_bReadyToDisplayAHWnd) return;
    CQelPDockingControlBar* pPane = pButton->GetAutoHideWindow();
    if (pPane != NULL && pPane->GetSafeHwnd() != NULL && !(pPane->GetStyle() & WS_VISIBLE)) {
        KillHoverTimer();
        if (!CQelPDockManager::SlideOnClick) {
            m_bReadyToDisplayAHWnd = TRUE;
            m_nDisplayAHWndTimerID = SetTimer(HoverTimerId, (UINT)m_nHoverDelay, NULL);
        }
    }
    SetHighlightedButton(pButton);
}

LRESULT CQelPAutoHideToolBar::OnMouseLeave(WPARAM, LPARAM) {
    SetHighlightedButton(NULL);
    m_bTracked = FALSE;
    return 0;
}

void CQelPAutoHideToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPAutoHideButton* pButton = ButtonFromPoint(point);
    CQelPDockingControlBar* pPane = pButton != NULL ? pButton->GetAutoHideWindow() : NULL;
    if (pPane != NULL && pPane->GetSafeHwnd() != NULL) {
        if (CQelPDockManager::SlideOnClick) pButton->ShowPane(!(pPane->GetStyle() & WS_VISIBLE));
        pPane->SetFocus();
    }
    CQelPControlBar::OnLButtonDown(nFlags, point);
}

void CQelPAutoHideToolBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == HoverTimerId) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        CQelPAutoHideButton* pButton = ButtonFromPoint(pt);
        KillHoverTimer();
        const BOOL bPending = m_bReadyToDisplayAHWnd;
        m_bReadyToDisplayAHWnd = FALSE;
        if (pButton != NULL && bPending) {
            CQelPDockingControlBar* pPane = pButton->GetAutoHideWindow();
            if (pPane != NULL && pPane->GetSafeHwnd() != NULL && !(pPane->GetStyle() & WS_VISIBLE))
                pButton->ShowPane(TRUE);
        }
    }
    Default();
}

void CQelPAutoHideToolBar::OnNcDestroy() {
    KillHoverTimer();
    // The panes outlive their buttons when the frame is destroyed around them.
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = ((CQelPAutoHideButton*)m_lstAutoHideButtons.GetNext(pos))->GetAutoHideWindow();
        if (pPane != NULL && pPane->GetAutoHideToolBar() == this) pPane->SetAutoHideParents(NULL, NULL);
    }
    CQelPControlBar::OnNcDestroy();
    delete this;
}

LRESULT CQelPAutoHideToolBar::OnChangeVisualManager(WPARAM, LPARAM) {
    m_bResetSizes = TRUE;
    return 0;
}
