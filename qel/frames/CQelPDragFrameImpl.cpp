// The drag outline (see the header).
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPDragFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPTabbedControlBar.h"
#include "QelGlobalData.h"

class CQelPDummyDockingControlBar : public CQelPDockingControlBar {
    DECLARE_DYNAMIC(CQelPDummyDockingControlBar)
protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CQelPDummyDockingControlBar, CQelPDockingControlBar)
BEGIN_MESSAGE_MAP(CQelPDummyDockingControlBar, CQelPDockingControlBar)
END_MESSAGE_MAP()

void (*CQelPDragFrameImpl::DrawRectSink)(LPCRECT, int, LPCRECT, int) = NULL;

namespace {
// The drag threshold, read once.
const int kDragCx = ::GetSystemMetrics(SM_CXDRAG);
const int kDragCy = ::GetSystemMetrics(SM_CYDRAG);
}  // namespace

CQelPDragFrameImpl::CQelPDragFrameImpl()
    : m_ptLast(0, 0),
      m_rectDrag(0, 0, 0, 0),
      m_rectExpectedDocked(0, 0, 0, 0),
      m_pFinalTarget(NULL),
      m_pTabTarget(NULL),
      m_bDockedAsTab(FALSE),
      m_bDragStarted(FALSE),
      m_nInsertedTabID(-1),
      m_nOldThickness(g_QelGlobalData.nDragFrameWidth),
      m_pDockManager(NULL),
      m_pDraggedWnd(NULL),
      m_pTargetBar(NULL),
      m_bTabOutlineDrawn(FALSE),
      m_pDummy(NULL) {}

CQelPDragFrameImpl::~CQelPDragFrameImpl() {
    if (m_pDummy != NULL) {
        if (m_pDummy->GetSafeHwnd() != NULL) m_pDummy->DestroyWindow();
        delete m_pDummy;
    }
}

void CQelPDragFrameImpl::Init(CWnd* pDraggedWnd) {
    m_pDraggedWnd = pDraggedWnd;
    m_pDockManager = NULL;
    CWnd* pDockSite = NULL;
    if (CQelPMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pDraggedWnd)) {
        m_pDockManager = pMiniFrame->GetDockManager();
        return;
    }
    if (CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pDraggedWnd)) {
        CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE);
        if (pMiniFrame != NULL) {
            m_pDockManager = pMiniFrame->GetDockManager();
            return;
        }
        pDockSite = pBar->GetDockSiteFrameWnd();
    }
    m_pDockManager = g_QelGlobalUtils.GetDockManager(pDockSite);
}

void CQelPDragFrameImpl::CreateDummy() {
    if (m_pDummy != NULL) return;
    CWnd* pParent = GetTopLevelFrameOrOverride(m_pDraggedWnd);
    if (pParent == NULL && m_pDockManager != NULL) pParent = m_pDockManager->GetDockSiteFrameWnd();
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return;
    m_pDummy = new CQelPDummyDockingControlBar;
    if (!m_pDummy->Create(_T(""), pParent, CRect(0, 0, 0, 0), FALSE, (UINT)-2, WS_CHILD, 0x20, 0xF)) {
        delete m_pDummy;
        m_pDummy = NULL;
    }
}

void CQelPDragFrameImpl::XorRect(LPCRECT lpRect, int nThickness, LPCRECT lpRectLast, int nLastThickness) {
    if (DrawRectSink != NULL) {
        DrawRectSink(lpRect, nThickness, lpRectLast, nLastThickness);
        return;
    }
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    CDC* pDC = pDesktop->GetDCEx(NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (pDC == NULL) return;
    pDC->DrawDragRect(lpRect, CSize(nThickness, nThickness), lpRectLast, CSize(nLastThickness, nLastThickness));
    pDesktop->ReleaseDC(pDC);
}

CQelPSmartDockingManager* CQelPDragFrameImpl::SmartDocking() const {
    if (m_pDockManager == NULL || !m_pDockManager->IsSmartDockingShown()) return NULL;
    return m_pDockManager->GetSmartDockingManagerPermanent();
}

void CQelPDragFrameImpl::DrawDragOutline(const CRect& rectOld, const CRect& rectNew, BOOL bFirst, int nNewThickness,
                                         int nOldThickness) {
    if (CQelPSmartDockingManager* pSmart = SmartDocking()) {
        pSmart->ShowPlaceMarker(rectNew);
        return;
    }
    XorRect(rectNew, nNewThickness, bFirst ? NULL : (LPCRECT)rectOld, nOldThickness);
}

BOOL CQelPDragFrameImpl::TakesPlaceholderTab(CQelPBaseControlBar* pTarget) {
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTarget);
    if (pTabbed == NULL) return FALSE;
    const int nVisible = pTabbed->GetVisibleTabCount();
    return nVisible > 1 || (nVisible > 0 && !pTabbed->IsHideSingleTab());
}

void CQelPDragFrameImpl::OnDragMove(BOOL bForce) {
    m_pFinalTarget = NULL;
    if (m_pDraggedWnd == NULL || m_pDockManager == NULL) return;
    CPoint pt;
    ::GetCursorPos(&pt);
    const int dx = pt.x - m_ptLast.x;
    const int dy = pt.y - m_ptLast.y;
    if (abs(dx) < kDragCx && abs(dy) < kDragCy && m_rectDrag.IsRectEmpty() && !bForce) return;

    m_bDragStarted = TRUE;
    const BOOL bSmart = SmartDocking() != NULL;
    if (!bSmart) m_pDockManager->LockFrameUpdates(TRUE);
    CRect rectLastDrawn = m_rectExpectedDocked.IsRectEmpty() ? m_rectDrag : m_rectExpectedDocked;
    BOOL bFirst = FALSE;
    if (m_rectDrag.IsRectEmpty()) {
        m_pDraggedWnd->GetWindowRect(&m_rectDrag);
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, m_pDraggedWnd);
        if (pBar != NULL && !pBar->IsFloating()) {
            const CRect rectFloat = pBar->m_recentDockInfo.m_rectRecentFloatingRect;
            m_rectDrag.right = m_rectDrag.left + rectFloat.Width();
            m_rectDrag.bottom = m_rectDrag.top + rectFloat.Height();
        }
        if (!m_rectDrag.PtInRect(m_ptLast)) m_rectDrag.OffsetRect(m_ptLast.x - 5 - m_rectDrag.left, 0);
        bFirst = TRUE;
    }

    CRect rectExpected(0, 0, 0, 0);
    BOOL bDrawTab = FALSE;
    CQelPDockingControlBar* pTarget = NULL;
    m_pDockManager->FindDockTargetWhileDragging(m_pDraggedWnd, pt, rectExpected, bDrawTab, &pTarget);
    if (m_nInsertedTabID != -1 && (m_pTargetBar != pTarget || !bDrawTab)) {
        RemoveTabPreview(m_pTargetBar);
        bFirst = TRUE;
    }
    m_pTargetBar = pTarget;
    // A floating frame, or a bar that may be dropped into a tabbed pane.
    const CQelPBaseControlBar* pDraggedBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, m_pDraggedWnd);
    const BOOL bCanJoin = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, m_pDraggedWnd) != NULL ||
                          (pDraggedBar != NULL && pDraggedBar->CanJoinTabs());
    if (bCanJoin && pTarget != NULL && bDrawTab) {
        if (TakesPlaceholderTab(pTarget)) {
            InsertTabPlaceholder(pTarget, bFirst);
        } else if (m_nInsertedTabID == -1) {
            if (!bFirst) FinishDragFrame(FALSE);
            DrawTabOutline(pTarget, FALSE);
            m_pTabTarget = pTarget;
            m_nInsertedTabID = 1;
        }
        return;
    }

    m_rectDrag.OffsetRect(dx, dy);
    m_ptLast = pt;
    m_rectExpectedDocked = rectExpected;
    const int nThickness =
        rectExpected.IsRectEmpty() ? g_QelGlobalData.nDragFrameWidth : g_QelGlobalData.nDragFrameWidthThin;
    CRect rectNew = rectExpected;
    if (rectNew.IsRectEmpty()) {
        rectNew = m_rectDrag;
        if (!rectNew.PtInRect(pt)) {
            rectNew.OffsetRect(pt.x - rectNew.Width() / 2 - rectNew.left, pt.y - 5 - rectNew.top);
            m_rectDrag = rectNew;
        }
    }
    // A smart-docking drag shows no outline where the window would float.
    if (bSmart && rectExpected.IsRectEmpty()) return;
    DrawDragOutline(rectLastDrawn, rectNew, bFirst, nThickness, m_nOldThickness);
    m_nOldThickness = nThickness;
}

void CQelPDragFrameImpl::FinishDragFrame(BOOL bClear) {
    if (m_pDockManager == NULL) return;
    CQelPSmartDockingManager* pSmart = SmartDocking();
    if (pSmart != NULL) pSmart->HidePlaceMarker();
    if (m_nInsertedTabID == -1) {
        if (pSmart != NULL) {
            // Nothing was drawn on the desktop.
        } else {
            // XOR once more with the same thickness takes the outline away.
            const CRect rectLast = m_rectExpectedDocked.IsRectEmpty() ? m_rectDrag : m_rectExpectedDocked;
            if (!rectLast.IsRectEmpty() && m_bDragStarted) XorRect(rectLast, m_nOldThickness, NULL, m_nOldThickness);
        }
    } else {
        m_bDockedAsTab = TRUE;
    }
    if (bClear) {
        RemoveTabPreview(NULL);
        m_rectDrag.SetRectEmpty();
        m_rectExpectedDocked.SetRectEmpty();
        m_pFinalTarget = m_pTargetBar;
        m_pTargetBar = NULL;
    }
    m_bDragStarted = FALSE;
    if (pSmart == NULL) m_pDockManager->LockFrameUpdates(FALSE);
}

void CQelPDragFrameImpl::DrawTabOutline(CQelPBaseControlBar* pPane, BOOL bHide) {
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL) return;
    CRect rect;
    pPane->GetWindowRect(&rect);
    const int t = g_QelGlobalData.nTextHeightHorz;
    const int th = g_QelGlobalData.nDragFrameWidthThin;
    // The tab strip takes the text height off the body at the side the
    // tabbed panes show their tabs.
    CRect rectBody = rect;
    CRect rectTab;
    int y = 0;
    if (CQelPTabbedControlBar::TabLocation) {
        rectBody.top += t;
        rectTab.SetRect(rect.left + 10, rect.top, rect.left + 50, rectBody.top);
        y = rectBody.top;
    } else {
        rectBody.bottom -= t;
        rectTab.SetRect(rect.left + 10, rectBody.bottom, rect.left + 50, rect.bottom);
        y = rectBody.bottom;
    }
    if (rect.left + 50 >= rect.right) rectTab.right = rect.right - th - 4;
    if (CQelPSmartDockingManager* pSmart = SmartDocking()) {
        if (bHide)
            pSmart->HidePlaceMarker();
        else
            pSmart->ShowTabPlaceMarker(rectBody, 10, rectTab.Width(), t);
        m_bTabOutlineDrawn = !bHide;
        return;
    }
    // The joint rectangle straddles the line between tab and body and takes
    // it away again (XOR).
    const CRect rectJoint(rectTab.left + th, y - th, rectTab.right - th, y + th);
    XorRect(rectTab, th, NULL, th);
    XorRect(rectBody, th, NULL, th);
    XorRect(rectJoint, th, NULL, th);
    m_bTabOutlineDrawn = !bHide;
}

void CQelPDragFrameImpl::InsertTabPlaceholder(CQelPBaseControlBar* pTabbedBar, BOOL bFirst) {
    if (m_nInsertedTabID != -1) return;
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedBar);
    CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
    if (pTabWnd == NULL || pTabWnd->GetSafeHwnd() == NULL) return;
    if (!bFirst) FinishDragFrame(FALSE);
    // The tab carries the title of what is dragged.
    CString strTitle;
    CWnd* pTitled = m_pDraggedWnd;
    if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, m_pDraggedWnd))
        pTitled = pMulti->GetFirstVisibleBar();
    if (pTitled != NULL && pTitled->GetSafeHwnd() != NULL) pTitled->GetWindowText(strTitle);
    CreateDummy();
    if (m_pDummy == NULL) return;
    pTabWnd->AddTab(m_pDummy, strTitle, (UINT)-1, TRUE);
    if (SmartDocking() != NULL && m_pDraggedWnd->GetSafeHwnd() != NULL) m_pDraggedWnd->ShowWindow(SW_HIDE);
    m_nInsertedTabID = pTabWnd->GetTabFromHwnd(m_pDummy->GetSafeHwnd());
    m_pTabTarget = pTabbed;
    m_bTabOutlineDrawn = FALSE;
}

void CQelPDragFrameImpl::ShowTabPreview(CQelPBaseControlBar* pPane) {
    if (TakesPlaceholderTab(pPane)) {
        m_pTargetBar = pPane;
        InsertTabPlaceholder(pPane, TRUE);
        return;
    }
    if (m_nInsertedTabID != -1 || DYNAMIC_DOWNCAST(CQelPDockingControlBar, pPane) == NULL) return;
    DrawTabOutline(pPane, FALSE);
    m_pTargetBar = m_pTabTarget = pPane;
    m_nInsertedTabID = 1;
}

void CQelPDragFrameImpl::RemoveTabPreview(CQelPBaseControlBar* pPane) {
    if (pPane == NULL) pPane = m_pTabTarget;
    if (pPane == NULL) {
        m_nInsertedTabID = -1;
        m_pTabTarget = NULL;
        return;
    }
    if (m_nInsertedTabID != -1) {
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pPane);
        CQelPBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWindow() : NULL;
        const BOOL bSmart = SmartDocking() != NULL;
        if (pTabWnd != NULL && !m_bTabOutlineDrawn && m_pDummy != NULL && m_pDummy->GetSafeHwnd() != NULL) {
            // The placeholder tab leaves the tab window.
            m_pDummy->ShowWindow(SW_HIDE);
            if (!bSmart) m_pDockManager->LockFrameUpdates(FALSE);
            if (pTabWnd->GetSafeHwnd() != NULL && m_nInsertedTabID >= 0 &&
                pTabWnd->GetTabWnd(m_nInsertedTabID) == m_pDummy)
                pTabWnd->RemoveTab(m_nInsertedTabID, TRUE);
            if (!bSmart) m_pDockManager->LockFrameUpdates(TRUE);
        } else if (m_bTabOutlineDrawn) {
            DrawTabOutline(pPane, TRUE);
        }
        if (bSmart && m_pDraggedWnd != NULL && m_pDraggedWnd->GetSafeHwnd() != NULL)
            m_pDraggedWnd->ShowWindow(SW_SHOWNOACTIVATE);
    }
    m_nInsertedTabID = -1;
    m_pTabTarget = NULL;
}

void CQelPDragFrameImpl::ResetState() {
    m_ptLast = CPoint(-1, -1);
    m_rectDrag.SetRectEmpty();
    m_rectExpectedDocked.SetRectEmpty();
    m_pFinalTarget = NULL;
    m_pTabTarget = NULL;
    m_bDockedAsTab = FALSE;
    m_bDragStarted = FALSE;
    m_nInsertedTabID = -1;
}

CWnd* CQelPDragFrameImpl::GetPlaceholder() const { return m_pDummy; }
