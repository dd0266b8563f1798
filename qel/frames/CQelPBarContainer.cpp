// A node of the docking panes' split tree (see the header).
#include <algorithm>
#include <cstdlib>
#include <set>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPRecentDockInfo.h"
#include "CQelPSlider.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNAMIC(CQelPBarContainer, CObject)

namespace {
// Every node object that exists; records holding a node ask here first.
std::set<const CQelPBarContainer*>& LiveNodes() {
    static std::set<const CQelPBarContainer*> s_nodes;
    return s_nodes;
}

// Nesting of StretchContainer: an x change is mirrored once, at the outermost node.
int g_nStretchDepth = 0;

BOOL IsWindowVisibleStyle(const CWnd* pWnd) {
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0;
}

BOOL IsMainWindowRTL() {
    CWnd* pMain = AfxGetMainWnd();
    return pMain != NULL && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

int Along(const CRect& rect, BOOL bHorzNode) { return bHorzNode ? rect.Height() : rect.Width(); }
}  // namespace

CQelPBarContainer::CQelPBarContainer(CQelPBarContainerManager* pManager, CQelPDockingControlBar* pLeftBar,
                                     CQelPDockingControlBar* pRightBar, CQelPSlider* pSlider)
    : m_pBarLeftTop(pLeftBar),
      m_pBarRightBottom(pRightBar),
      m_pSlider(pSlider),
      m_pLeftContainer(NULL),
      m_pRightContainer(NULL),
      m_pParentContainer(NULL),
      m_pContainerManager(pManager),
      m_nPercent(50),
      m_bIsHorizontal(FALSE),
      m_nRefCount(0),
      m_dwRecentSliderStyle(0),
      m_rectRecentSlider(0, 0, 0, 0),
      m_nSavedLeftBarID(-1),
      m_nSavedRightBarID(-1),
      m_nSavedSliderID(-1),
      m_lstSavedSiblingBarIDsLeft(10),
      m_lstSavedSiblingBarIDsRight(10),
      m_bDisposed(FALSE) {
    LiveNodes().insert(this);
}

CQelPBarContainer::~CQelPBarContainer() {
    LiveNodes().erase(this);
    CQelPRecentContainerInfo::ForgetNode(this);
    DeleteTree();
    m_bDisposed = TRUE;
}

BOOL CQelPBarContainer::IsLive(const CQelPBarContainer* pNode) {
    return pNode != NULL && LiveNodes().count(pNode) != 0;
}

// ---- Small helpers ------------------------------------------------------------------------------

BOOL CQelPBarContainer::InAutoHideMode() const {
    return m_pContainerManager != NULL && m_pContainerManager->DefaultSlider != NULL &&
           m_pContainerManager->DefaultSlider->IsAutoHideMode();
}

int CQelPBarContainer::SliderThickness() const { return m_pSlider != NULL ? m_pSlider->Width : 0; }

CWnd* CQelPBarContainer::DockSite() const { return m_pContainerManager != NULL ? m_pContainerManager->DockSite : NULL; }

BOOL CQelPBarContainer::PaneCounts(CQelPDockingControlBar* pBar, BOOL bIgnoreVisibility) const {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;
    return bIgnoreVisibility || InAutoHideMode() || (pBar->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CQelPBarContainer::SideHasContent(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode) const {
    return PaneCounts(pBar, FALSE) || (pNode != NULL && pNode->HasContent());
}

CRect CQelPBarContainer::SideRect(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode,
                                  BOOL bIgnoreVisibility) const {
    CRect rect(0, 0, 0, 0);
    if (PaneCounts(pBar, bIgnoreVisibility)) {
        pBar->GetWindowRect(&rect);
        if (rect.IsRectEmpty()) {
            CSize sizeMin;
            pBar->GetMinSize(sizeMin);
            rect.right = rect.left + std::max((int)rect.Width(), (int)sizeMin.cx);
            rect.bottom = rect.top + std::max((int)rect.Height(), (int)sizeMin.cy);
        } else if (pBar->IsFloating()) {
            CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
            rect.bottom += pLook->GetCaptionButtonExtraBorder().cy + pBar->GetCaptionHeight() +
                           pLook->GetDockingCaptionExtraHeight() + 2 * pBar->GetBorderSize();
        }
    } else if (pNode != NULL && (bIgnoreVisibility || InAutoHideMode() || pNode->HasContent())) {
        pNode->GetContainerRect(rect, bIgnoreVisibility);
    }
    return rect;
}

int CQelPBarContainer::StoredShare(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode) const {
    int nShare = 50;
    if (pBar != NULL)
        nShare = pBar->m_nContainerPercent;
    else if (pNode != NULL)
        nShare = pNode->m_nPercent;
    return (nShare == 0 || nShare == 100) ? 50 : nShare;
}

CQelPBarContainer* CQelPBarContainer::NewNode() {
    CQelPBarContainer* pNode = NULL;
    if (m_pContainerManager != NULL && m_pContainerManager->ContainerClass != NULL) {
        pNode = DYNAMIC_DOWNCAST(CQelPBarContainer, m_pContainerManager->ContainerClass->CreateObject());
        if (pNode != NULL) pNode->SetManager(m_pContainerManager, FALSE);
    }
    if (pNode == NULL) pNode = new CQelPBarContainer(m_pContainerManager);
    return pNode;
}

CQelPBarContainer* CQelPBarContainer::NonEmptyAncestor() const {
    for (CQelPBarContainer* p = m_pParentContainer; p != NULL; p = p->m_pParentContainer)
        if (!p->IsEmpty()) return p;
    return NULL;
}

// ---- Geometry ------------------------------------------------------------------------------------

void CQelPBarContainer::GetContainerRect(CRect& rect, BOOL bIgnoreVisibility) const {
    const CRect rectLeft = SideRect(m_pBarLeftTop, m_pLeftContainer, bIgnoreVisibility);
    const CRect rectRight = SideRect(m_pBarRightBottom, m_pRightContainer, bIgnoreVisibility);
    rect.UnionRect(&rectLeft, &rectRight);
}

void CQelPBarContainer::GetMinSize(CSize& size) const {
    CSize sizeLeftBar(0, 0), sizeRightBar(0, 0), sizeLeftNode(0, 0), sizeRightNode(0, 0);
    if (PaneCounts(m_pBarLeftTop, FALSE)) m_pBarLeftTop->GetMinSize(sizeLeftBar);
    if (PaneCounts(m_pBarRightBottom, FALSE)) m_pBarRightBottom->GetMinSize(sizeRightBar);
    const BOOL bLeftNode = m_pLeftContainer != NULL && m_pLeftContainer->HasContent();
    const BOOL bRightNode = m_pRightContainer != NULL && m_pRightContainer->HasContent();
    if (bLeftNode) m_pLeftContainer->GetMinSize(sizeLeftNode);
    if (bRightNode) m_pRightContainer->GetMinSize(sizeRightNode);

    if (!IsWindowVisibleStyle(m_pSlider) && !InAutoHideMode()) {
        size.cx = std::max(sizeLeftBar.cx, sizeRightBar.cx);
        size.cy = std::max(sizeLeftBar.cy, sizeRightBar.cy);
        if (bLeftNode) size = sizeLeftNode;
        if (bRightNode) size = sizeRightNode;
        return;
    }
    if (IsHorizontal()) {
        size.cx = std::max(std::max(sizeLeftBar.cx, sizeRightBar.cx), std::max(sizeLeftNode.cx, sizeRightNode.cx));
        size.cy = SliderThickness() + sizeLeftBar.cy + sizeRightBar.cy + sizeLeftNode.cy + sizeRightNode.cy;
    } else {
        size.cy = std::max(std::max(sizeLeftBar.cy, sizeRightBar.cy), std::max(sizeLeftNode.cy, sizeRightNode.cy));
        size.cx = SliderThickness() + sizeLeftBar.cx + sizeRightBar.cx + sizeLeftNode.cx + sizeRightNode.cx;
    }
}

void CQelPBarContainer::GetLeftMinSize(CSize& size) const {
    CSize sizeBar(0, 0), sizeNode(0, 0);
    if (m_pBarLeftTop != NULL) m_pBarLeftTop->GetMinSize(sizeBar);
    if (m_pLeftContainer != NULL) m_pLeftContainer->GetMinSize(sizeNode);
    size = CSize(std::max(sizeBar.cx, sizeNode.cx), std::max(sizeBar.cy, sizeNode.cy));
}

void CQelPBarContainer::GetRightMinSize(CSize& size) const {
    CSize sizeBar(0, 0), sizeNode(0, 0);
    if (m_pBarRightBottom != NULL) m_pBarRightBottom->GetMinSize(sizeBar);
    if (m_pRightContainer != NULL) m_pRightContainer->GetMinSize(sizeNode);
    size = CSize(std::max(sizeBar.cx, sizeNode.cx), std::max(sizeBar.cy, sizeNode.cy));
}

int CQelPBarContainer::GetResizeStep() const {
    // Panes have no step of their own.
    int nStep = -1;
    if (m_pLeftContainer != NULL) nStep = std::max(nStep, m_pLeftContainer->GetResizeStep());
    if (m_pRightContainer != NULL) nStep = std::max(nStep, m_pRightContainer->GetResizeStep());
    return nStep;
}

void CQelPBarContainer::ExpandOtherSide(CQelPDockingControlBar* pBar, BOOL bSkip) {
    if (bSkip) return;
    CRect rect;
    GetContainerRect(rect, TRUE);
    if (CWnd* pSite = DockSite()) pSite->ScreenToClient(&rect);
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    HDWP hdwp = NULL;
    if (m_pBarLeftTop != NULL && m_pBarLeftTop != pBar)
        m_pBarLeftTop->CWnd::SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    else if (m_pBarRightBottom != NULL && m_pBarRightBottom != pBar)
        m_pBarRightBottom->CWnd::SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    else if (m_pLeftContainer != NULL)
        m_pLeftContainer->ResizeContainer(rect, hdwp, TRUE);
    else if (m_pRightContainer != NULL)
        m_pRightContainer->ResizeContainer(rect, hdwp, TRUE);
}

BOOL CQelPBarContainer::RemoveControlBar(CQelPDockingControlBar* pBar) {
    if (CQelPBarContainer* pNode = FindContainer(pBar, 0)) return pNode->DeleteControlBar(pBar, FALSE);
    if (CQelPBarContainer* pNode = FindContainer(pBar, 1)) return pNode->DeleteControlBar(pBar, TRUE);
    return FALSE;
}

BOOL CQelPBarContainer::DeleteControlBar(CQelPDockingControlBar* pBar, BOOL bRightSide) {
    if (pBar == NULL || (bRightSide ? m_pBarRightBottom : m_pBarLeftTop) != pBar) return FALSE;
    CRect rectNode;
    GetContainerRect(rectNode);
    CRect rectPane(0, 0, 0, 0);
    if (pBar->GetSafeHwnd() != NULL) pBar->GetWindowRect(&rectPane);
    (bRightSide ? m_pBarRightBottom : m_pBarLeftTop) = NULL;

    CQelPDockingControlBar* pOtherBar = bRightSide ? m_pBarLeftTop : m_pBarRightBottom;
    CQelPBarContainer* pOtherNode = bRightSide ? m_pLeftContainer : m_pRightContainer;
    HDWP hdwp = ::BeginDeferWindowPos(20);
    if (pOtherBar != NULL) {
        CSize sizeStretched;
        pOtherBar->ResizeToRect(sizeStretched, rectNode, FALSE, hdwp);
    } else if (pOtherNode != NULL && !pOtherNode->IsEmpty()) {
        CRect rect = rectNode;
        if (CWnd* pSite = DockSite()) pSite->ScreenToClient(&rect);
        pOtherNode->ResizeContainer(rect, hdwp);
    } else {
        // The node is empty now: the nearest non-empty ancestor with a slider closes the gap.
        CQelPBarContainer* pAncestor = m_pParentContainer;
        while (pAncestor != NULL && (pAncestor->IsEmpty() || pAncestor->m_pSlider == NULL))
            pAncestor = pAncestor->m_pParentContainer;
        if (pAncestor != NULL) {
            const BOOL bHorzSlider = pAncestor->m_pSlider->IsHorizontal();
            const int nExtent = bHorzSlider ? rectPane.Height() : rectPane.Width();
            const int nAmount = pAncestor->SliderThickness() + 2 * nExtent + 2;
            if (pAncestor->IsLeftSideEmpty(TRUE))
                pAncestor->StretchContainer(-nAmount, !bHorzSlider, FALSE, TRUE, hdwp);
            else if (pAncestor->IsRightSideEmpty(TRUE))
                pAncestor->StretchContainer(nAmount, !bHorzSlider, TRUE, TRUE, hdwp);
        }
    }
    if (m_pSlider == NULL) {
        // A node without a slider holds one side only; an empty sub-container goes with it.
        m_pBarLeftTop = m_pBarRightBottom = NULL;
        if (m_pLeftContainer != NULL && m_pLeftContainer->IsEmpty() && m_pLeftContainer->CountReferences() == 0) {
            delete m_pLeftContainer;
            m_pLeftContainer = NULL;
        }
        if (m_pRightContainer != NULL && m_pRightContainer->IsEmpty() && m_pRightContainer->CountReferences() == 0) {
            delete m_pRightContainer;
            m_pRightContainer = NULL;
        }
    }
    return hdwp != NULL ? ::EndDeferWindowPos(hdwp) : TRUE;
}

void CQelPBarContainer::StoreRecentDockInfo(CQelPDockingControlBar* pBar) {
    if (pBar == NULL) return;
    CQelPSlider* pSlider = pBar->GetDefaultSlider();
    if (pSlider != NULL && pBar->GetParentMiniFrame(TRUE) == NULL && pSlider->IsAutoHideMode()) return;
    pBar->m_recentDockInfo.StoreDockInfo(this, NULL);
}

void CQelPBarContainer::Move(int x, int y) {
    const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    CRect rectLeft = SideRect(m_pBarLeftTop, m_pLeftContainer, FALSE);
    if (m_pBarLeftTop != NULL) m_pBarLeftTop->CWnd::SetWindowPos(NULL, x, y, 0, 0, nFlags);
    if (m_pLeftContainer != NULL) m_pLeftContainer->Move(x, y);
    const BOOL bHorz = IsHorizontal();
    int xNext = bHorz ? x : x + rectLeft.Width();
    int yNext = bHorz ? y + rectLeft.Height() : y;
    if (IsWindowVisibleStyle(m_pSlider)) {
        m_pSlider->CWnd::SetWindowPos(NULL, xNext, yNext, 0, 0, nFlags);
        if (bHorz)
            yNext += SliderThickness();
        else
            xNext += SliderThickness();
    }
    if (m_pBarRightBottom != NULL) m_pBarRightBottom->CWnd::SetWindowPos(NULL, xNext, yNext, 0, 0, nFlags);
    if (m_pRightContainer != NULL) m_pRightContainer->Move(xNext, yNext);
}

void CQelPBarContainer::CalcAvailableSize(CSize& size, int dx, int dy, BOOL bAtEnd) const {
    CRect rect;
    GetContainerRect(rect);
    CSize sizeMin;
    GetMinSize(sizeMin);
    size = CSize(dx, dy);
    if (dx != 0) {
        const int nWidth = rect.Width() + (bAtEnd ? dx : -dx);
        if (nWidth < sizeMin.cx) {
            const int nRoom = std::max(0, (int)(rect.Width() - sizeMin.cx));
            size.cx = dx < 0 ? -nRoom : nRoom;
        }
    }
    if (dy != 0) {
        const int nHeight = rect.Height() + (bAtEnd ? dy : -dy);
        if (nHeight < sizeMin.cy) {
            const int nRoom = std::max(0, (int)(rect.Height() - sizeMin.cy));
            size.cy = dy < 0 ? -nRoom : nRoom;
        }
    }
}

int CQelPBarContainer::CalcSideAvailable(int nDelta, CQelPDockingControlBar* pBar, CQelPBarContainer* pContainer,
                                         BOOL bAtEnd) const {
    const BOOL bHorz = IsHorizontal();
    if (pBar != NULL) {
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (bHorz)
            (bAtEnd ? rect.bottom : rect.top) += nDelta;
        else
            (bAtEnd ? rect.right : rect.left) += nDelta;
        CSize sizeChange;
        pBar->CalcResizeDelta(&sizeChange, rect);
        return bHorz ? sizeChange.cy : sizeChange.cx;
    }
    if (pContainer != NULL) {
        CSize size;
        pContainer->CalcAvailableSize(size, bHorz ? 0 : nDelta, bHorz ? nDelta : 0, bAtEnd);
        return bHorz ? size.cy : size.cx;
    }
    return nDelta;
}

void CQelPBarContainer::ResizeSide(int nDelta, CQelPDockingControlBar* pBar, CQelPBarContainer* pContainer,
                                   BOOL bAlongX, BOOL bAtEnd, HDWP& hdwp) {
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (bAlongX)
            (bAtEnd ? rect.right : rect.left) += nDelta;
        else
            (bAtEnd ? rect.bottom : rect.top) += nDelta;
        CSize sizeStretched;
        pBar->ResizeToRect(sizeStretched, rect, FALSE, hdwp);
    } else if (pContainer != NULL) {
        pContainer->StretchContainer(nDelta, bAlongX, bAtEnd, TRUE, hdwp);
    }
}

int CQelPBarContainer::StretchContainer(int nDelta, BOOL bAlongX, BOOL bAtEnd, BOOL bMoveSlider, HDWP& hdwp) {
    if (bAlongX && g_nStretchDepth == 0 && IsMainWindowRTL()) nDelta = -nDelta;
    CSize sizeAvailable;
    CalcAvailableSize(sizeAvailable, bAlongX ? nDelta : 0, bAlongX ? 0 : nDelta, bAtEnd);
    const int nApplied = bAlongX ? sizeAvailable.cx : sizeAvailable.cy;
    if (nApplied == 0) return 0;

    g_nStretchDepth++;
    const BOOL bAlongSlider = m_pSlider == NULL || (m_pSlider->IsHorizontal() ? bAlongX : !bAlongX);
    if (bAlongSlider) {
        ResizeSide(nApplied, m_pBarLeftTop, m_pLeftContainer, bAlongX, bAtEnd, hdwp);
        ResizeSide(nApplied, m_pBarRightBottom, m_pRightContainer, bAlongX, bAtEnd, hdwp);
        if (bMoveSlider && IsWindowVisibleStyle(m_pSlider)) {
            CRect rect;
            m_pSlider->GetWindowRect(&rect);
            m_pSlider->GetParent()->ScreenToClient(&rect);
            if (bAlongX)
                (bAtEnd ? rect.right : rect.left) += nApplied;
            else
                (bAtEnd ? rect.bottom : rect.top) += nApplied;
            hdwp = m_pSlider->MoveWindow(rect, FALSE, hdwp);
        }
    } else if (!bMoveSlider || m_pSlider->GetSafeHwnd() == NULL) {
        // Across the slider only the side at the changed end moves.
        ResizeSide(nApplied, bAtEnd ? m_pBarRightBottom : m_pBarLeftTop, bAtEnd ? m_pRightContainer : m_pLeftContainer,
                   bAlongX, bAtEnd, hdwp);
    } else {
        StretchAcrossSlider(nApplied, bAtEnd, hdwp);
    }
    g_nStretchDepth--;
    return nApplied;
}

// A change across the slider: the side at the changed end takes it at its
// outer edge, then the slider moves across by the change (or, when both sides
// could take the same amount, by half of that plus one) and the sides along
// it follow, as a drag of the slider moves them. Every window is placed once,
// in the caller's deferred positions.
void CQelPBarContainer::StretchAcrossSlider(int nApplied, BOOL bAtEnd, HDWP& hdwp) {
    const BOOL bHorz = IsHorizontal();
    const int nLeftTakes = CalcSideAvailable(nApplied, m_pBarLeftTop, m_pLeftContainer, bAtEnd);
    const int nRightTakes = CalcSideAvailable(nApplied, m_pBarRightBottom, m_pRightContainer, bAtEnd);
    int nMove = nApplied;
    if (nLeftTakes == nRightTakes) nMove = (nApplied < 0 ? -1 : 1) * (std::abs(nLeftTakes) / 2 + 1);

    CWnd* pParent = m_pSlider->GetParent();
    CRect rectLeft = SideRect(m_pBarLeftTop, m_pLeftContainer, FALSE);
    CRect rectRight = SideRect(m_pBarRightBottom, m_pRightContainer, FALSE);
    CRect rectSlider;
    m_pSlider->GetWindowRect(&rectSlider);
    if (pParent != NULL) {
        pParent->ScreenToClient(&rectLeft);
        pParent->ScreenToClient(&rectRight);
        pParent->ScreenToClient(&rectSlider);
    }
    if (bHorz) {
        (bAtEnd ? rectRight.bottom : rectLeft.top) += nApplied;
        rectLeft.bottom += nMove;
        rectRight.top += nMove;
        rectSlider.OffsetRect(0, nMove);
    } else {
        (bAtEnd ? rectRight.right : rectLeft.left) += nApplied;
        rectLeft.right += nMove;
        rectRight.left += nMove;
        rectSlider.OffsetRect(nMove, 0);
    }
    if (SideHasContent(m_pBarLeftTop, m_pLeftContainer)) {
        if (m_pBarLeftTop != NULL)
            hdwp = m_pBarLeftTop->MoveWindow(rectLeft, FALSE, hdwp);
        else
            m_pLeftContainer->ResizeContainer(rectLeft, hdwp);
    }
    if (SideHasContent(m_pBarRightBottom, m_pRightContainer)) {
        if (m_pBarRightBottom != NULL)
            hdwp = m_pBarRightBottom->MoveWindow(rectRight, FALSE, hdwp);
        else
            m_pRightContainer->ResizeContainer(rectRight, hdwp);
    }
    hdwp = m_pSlider->MoveWindow(rectSlider, FALSE, hdwp);
}

int CQelPBarContainer::MoveSplitter(int nDelta, HDWP& hdwp) {
    CWnd* pParent = m_pSlider != NULL ? m_pSlider->GetParent() : DockSite();
    CRect rectLeft = SideRect(m_pBarLeftTop, m_pLeftContainer, FALSE);
    CRect rectRight = SideRect(m_pBarRightBottom, m_pRightContainer, FALSE);
    if (pParent != NULL) {
        pParent->ScreenToClient(&rectLeft);
        pParent->ScreenToClient(&rectRight);
    }
    CSize sizeMinLeft, sizeMinRight;
    GetLeftMinSize(sizeMinLeft);
    GetRightMinSize(sizeMinRight);
    if (IsHorizontal()) {
        rectLeft.bottom += nDelta;
        rectRight.top += nDelta;
        if (rectLeft.Height() < sizeMinLeft.cy) rectLeft.bottom = rectLeft.top + sizeMinLeft.cy;
        if (rectRight.Height() < sizeMinRight.cy) rectRight.top = rectRight.bottom - sizeMinRight.cy;
    } else {
        rectLeft.right += nDelta;
        rectRight.left += nDelta;
        if (rectLeft.Width() < sizeMinLeft.cx) rectLeft.right = rectLeft.left + sizeMinLeft.cx;
        if (rectRight.Width() < sizeMinRight.cx) rectRight.left = rectRight.right - sizeMinRight.cx;
    }
    if (m_pBarLeftTop != NULL)
        hdwp = m_pBarLeftTop->MoveWindow(rectLeft, TRUE, hdwp);
    else if (m_pLeftContainer != NULL)
        m_pLeftContainer->ResizeContainer(rectLeft, hdwp);
    if (m_pBarRightBottom != NULL)
        hdwp = m_pBarRightBottom->MoveWindow(rectRight, TRUE, hdwp);
    else if (m_pRightContainer != NULL)
        m_pRightContainer->ResizeContainer(rectRight, hdwp);
    return nDelta;
}

void CQelPBarContainer::ResizeContainer(CRect rect, HDWP& hdwp, BOOL bRedraw) {
    const BOOL bLeft = SideHasContent(m_pBarLeftTop, m_pLeftContainer);
    const BOOL bRight = SideHasContent(m_pBarRightBottom, m_pRightContainer);
    if (!bLeft && !bRight) return;
    if (bLeft != bRight) {
        CQelPDockingControlBar* pBar = bLeft ? m_pBarLeftTop : m_pBarRightBottom;
        CQelPBarContainer* pNode = bLeft ? m_pLeftContainer : m_pRightContainer;
        if (PaneCounts(pBar, FALSE)) hdwp = pBar->MoveWindow(rect, bRedraw, hdwp);
        if (pNode != NULL) pNode->ResizeContainer(rect, hdwp, bRedraw);
        return;
    }

    const BOOL bHorz = IsHorizontal();
    const CRect rectLeft = SideRect(m_pBarLeftTop, m_pLeftContainer, FALSE);
    const CRect rectRight = SideRect(m_pBarRightBottom, m_pRightContainer, FALSE);
    CRect rectTotal;
    GetContainerRect(rectTotal);
    const int nTotal = Along(rectTotal, bHorz);
    int nLeft = Along(rectLeft, bHorz);
    const int nRight = Along(rectRight, bHorz);

    BOOL bStoredShare = FALSE;
    double dblStoredShare = 0;
    if (nLeft + nRight > nTotal || rectLeft.IsRectEmpty() || rectRight.IsRectEmpty()) {
        if (nLeft == nTotal) {
            const int nShareRight = StoredShare(m_pBarRightBottom, m_pRightContainer);
            nLeft = nTotal - nTotal * nShareRight / 100;
            bStoredShare = TRUE;
            dblStoredShare = 100 - nShareRight;
        } else if (nRight == nTotal) {
            const int nShareLeft = StoredShare(m_pBarLeftTop, m_pLeftContainer);
            nLeft = nTotal * nShareLeft / 100;
            bStoredShare = TRUE;
            dblStoredShare = nShareLeft;
        } else if (bHorz) {
            bStoredShare = TRUE;
            dblStoredShare = 50;
        }
    }
    double dblShare = nTotal > 0 ? (double)nLeft / nTotal * 100.0 : 50.0;
    if (dblShare == 0.0 || dblShare == 100.0) dblShare = 50.0;

    const int nNewTotal = Along(rect, bHorz);
    const int nChange = nNewTotal - nTotal;
    int nNewLeft = nLeft;
    if (nChange > 0)
        nNewLeft = nLeft + (int)((100.0 - dblShare) * nChange / 100.0);
    else if (nChange < 0)
        nNewLeft = nLeft - (int)(dblShare * -nChange / 100.0);
    else if (bStoredShare)
        dblShare = dblStoredShare;

    const int nThickness = SliderThickness();
    CRect rectNewLeft = rect, rectNewSlider = rect, rectNewRight = rect;
    if (bHorz) {
        rectNewLeft.bottom = rect.top + nNewLeft;
        rectNewSlider.top = rectNewLeft.bottom;
        rectNewSlider.bottom = rectNewSlider.top + nThickness;
        rectNewRight.top = rectNewSlider.bottom;
    } else {
        rectNewLeft.right = rect.left + nNewLeft;
        rectNewSlider.left = rectNewLeft.right;
        rectNewSlider.right = rectNewSlider.left + nThickness;
        rectNewRight.left = rectNewSlider.right;
    }

    const int nShareLeft = (int)dblShare;
    const int nShareRight = (int)(100.0 - dblShare);
    if (PaneCounts(m_pBarLeftTop, FALSE)) {
        hdwp = m_pBarLeftTop->MoveWindow(rectNewLeft, bRedraw, hdwp);
        m_pBarLeftTop->m_nContainerPercent = nShareLeft;
    }
    if (m_pLeftContainer != NULL) {
        m_pLeftContainer->ResizeContainer(rectNewLeft, hdwp, bRedraw);
        m_pLeftContainer->m_nPercent = nShareLeft;
    }
    if (PaneCounts(m_pBarRightBottom, FALSE)) {
        hdwp = m_pBarRightBottom->MoveWindow(rectNewRight, bRedraw, hdwp);
        m_pBarRightBottom->m_nContainerPercent = nShareRight;
    }
    if (m_pRightContainer != NULL) {
        m_pRightContainer->ResizeContainer(rectNewRight, hdwp, bRedraw);
        m_pRightContainer->m_nPercent = nShareRight;
    }
    if (IsWindowVisibleStyle(m_pSlider)) hdwp = m_pSlider->MoveWindow(rectNewSlider, bRedraw, hdwp);
}

void CQelPBarContainer::ResizePane(int nDelta, BOOL bLeftSide, HDWP& hdwp) {
    if (m_pSlider == NULL) return;
    CQelPDockingControlBar* pBar = bLeftSide ? m_pBarLeftTop : m_pBarRightBottom;
    CQelPBarContainer* pNode = bLeftSide ? m_pLeftContainer : m_pRightContainer;
    if (pBar == NULL && pNode == NULL) return;
    CRect rect = SideRect(pBar, pNode, TRUE);
    CSize sizeMin;
    if (bLeftSide)
        GetLeftMinSize(sizeMin);
    else
        GetRightMinSize(sizeMin);
    if (IsHorizontal()) {
        if (bLeftSide) {
            rect.bottom += nDelta;
            if (rect.Height() < sizeMin.cy) rect.bottom = rect.top + sizeMin.cy;
        } else {
            rect.top += nDelta;
            if (rect.Height() < sizeMin.cy) rect.top = rect.bottom - sizeMin.cy;
        }
    } else {
        if (bLeftSide) {
            rect.right += nDelta;
            if (rect.Width() < sizeMin.cx) rect.right = rect.left + sizeMin.cx;
        } else {
            rect.left += nDelta;
            if (rect.Width() < sizeMin.cx) rect.left = rect.right - sizeMin.cx;
        }
    }
    if (CWnd* pSite = DockSite()) pSite->ScreenToClient(&rect);
    if (pNode != NULL)
        pNode->ResizeContainer(rect, hdwp);
    else
        hdwp = pBar->MoveWindow(rect, FALSE, hdwp);
}

CQelPBarContainer* CQelPBarContainer::Copy(CQelPBarContainer* pNewParent) {
    CQelPBarContainer* pCopy = NewNode();
    pCopy->m_pParentContainer = pNewParent;
    if (IsWindowVisibleStyle(m_pBarLeftTop)) {
        pCopy->m_pBarLeftTop = m_pBarLeftTop;
        m_pBarLeftTop = NULL;
    }
    if (IsWindowVisibleStyle(m_pBarRightBottom)) {
        pCopy->m_pBarRightBottom = m_pBarRightBottom;
        m_pBarRightBottom = NULL;
    }
    if (m_pLeftContainer != NULL) pCopy->m_pLeftContainer = m_pLeftContainer->Copy(pCopy);
    if (m_pRightContainer != NULL) pCopy->m_pRightContainer = m_pRightContainer->Copy(pCopy);
    if (IsWindowVisibleStyle(m_pSlider)) {
        pCopy->m_pSlider = m_pSlider;
        m_dwRecentSliderStyle = m_pSlider->SliderStyle;
        m_pSlider->GetWindowRect(&m_rectRecentSlider);
        m_pSlider->GetParent()->ScreenToClient(&m_rectRecentSlider);
        m_bIsHorizontal = m_pSlider->IsHorizontal();
        m_pSlider = NULL;
    }
    return pCopy;
}

// ---- Re-docking at the recent place -----------------------------------------------------------------

CQelPDockingControlBar* CQelPBarContainer::AddRecentControlBar(CQelPDockingControlBar* pBar) {
    if (pBar == NULL) return NULL;
    CWnd* pSite = DockSite();
    const BOOL bDocked = pSite == NULL || !pSite->IsKindOf(RUNTIME_CLASS(CQelPMiniFrameWnd));
    CQelPRecentDockInfo& info = pBar->m_recentDockInfo;
    const CRect rectRecent = info.GetRecentRect(bDocked);
    int nShare = info.GetRecentPercent(bDocked);
    if (nShare == 0 || nShare == 100) nShare = 50;
    const BOOL bLeftBar = info.IsRecentLeftBar(bDocked);
    const BOOL bWasEmpty = IsEmpty();
    const BOOL bHorz = IsHorizontal();

    // The pane's place (dock site client coordinates): the node's rectangle,
    // else, for an empty node, its nearest non-empty ancestor's, else the
    // recent one. A rectangle counts only when it is not empty (the panes
    // that give it may all be hidden).
    CRect rectNode(0, 0, 0, 0);
    GetContainerRect(rectNode);
    if (pSite != NULL && !rectNode.IsRectEmpty()) pSite->ScreenToClient(&rectNode);
    CQelPBarContainer* pAncestor = NonEmptyAncestor();
    CRect rectBase = rectRecent;
    if (!rectNode.IsRectEmpty()) {
        rectBase = rectNode;
    } else if (bWasEmpty && pAncestor != NULL) {
        CRect rectAncestor;
        pAncestor->GetContainerRect(rectAncestor);
        if (!rectAncestor.IsRectEmpty()) {
            if (pSite != NULL) pSite->ScreenToClient(&rectAncestor);
            rectBase = rectAncestor;
        }
    }
    CRect rectPane = rectBase;
    CSize sizeMin;
    pBar->GetMinSize(sizeMin);
    rectPane.right = rectPane.left + std::max((int)rectPane.Width(), (int)sizeMin.cx);
    rectPane.bottom = rectPane.top + std::max((int)rectPane.Height(), (int)sizeMin.cy);

    const int nThickness = SliderThickness();
    if (!bWasEmpty && m_pSlider != NULL) {
        const int nLength = Along(rectNode, bHorz);
        const int nStart = bHorz ? rectNode.top : rectNode.left;
        const int nEnd = bHorz ? rectNode.bottom : rectNode.right;
        int nPaneStart = nStart, nPaneEnd = nEnd;
        if (bLeftBar)
            nPaneEnd = nStart + nLength * nShare / 100;
        else
            nPaneStart = nEnd - (nEnd - nLength * (100 - nShare) / 100 - nThickness - nStart);
        if (bHorz) {
            rectPane.top = nPaneStart;
            rectPane.bottom = nPaneEnd;
        } else {
            rectPane.left = nPaneStart;
            rectPane.right = nPaneEnd;
        }
    }
    HDWP hdwp = ::BeginDeferWindowPos(10);
    hdwp = pBar->MoveWindow(rectPane, FALSE, hdwp);
    if (hdwp != NULL) ::EndDeferWindowPos(hdwp);
    hdwp = NULL;

    CQelPBarContainer* pSideNode = bLeftBar ? m_pLeftContainer : m_pRightContainer;
    CQelPDockingControlBar* pSideBar = bLeftBar ? m_pBarLeftTop : m_pBarRightBottom;
    if (pSideNode != NULL) return pSideNode->AddRecentControlBar(pBar);
    if (pSideBar != NULL && pSideBar != pBar) {
        // ---- The side is taken: the pane joins that pane as a tab (CQelPBaseTabbedBar) ----
        CQelPDockingControlBar* pTabbed = NULL;
        pBar->AttachToTabWnd(pSideBar, 2, TRUE, &pTabbed);
        if (pTabbed == NULL) return NULL;
        CQelPDockingControlBar*& pSide = bLeftBar ? m_pBarLeftTop : m_pBarRightBottom;
        if (pSide == pSideBar && pSide != pTabbed) {
            if (m_pContainerManager != NULL) m_pContainerManager->ReplaceControlBar(pSideBar, pTabbed);
        } else if (pSide != pTabbed) {
            if (m_pContainerManager != NULL && !m_pContainerManager->ListsBar(pTabbed))
                m_pContainerManager->AddBarToList(pTabbed);
            pSide = pTabbed;
        }
        return pTabbed;
    }

    (bLeftBar ? m_pBarLeftTop : m_pBarRightBottom) = pBar;
    CQelPDockingControlBar* pOtherBar = bLeftBar ? m_pBarRightBottom : m_pBarLeftTop;
    CQelPBarContainer* pOtherNode = bLeftBar ? m_pRightContainer : m_pLeftContainer;
    if (m_pSlider != NULL) {
        CRect rectSlider = rectBase, rectOther = rectBase;
        if (bHorz) {
            if (bLeftBar) {
                rectSlider.top = rectPane.bottom;
                rectSlider.bottom = rectSlider.top + nThickness;
                rectOther.top = rectSlider.bottom;
            } else {
                rectSlider.bottom = rectPane.top;
                rectSlider.top = rectSlider.bottom - nThickness;
                rectOther.bottom = rectSlider.top;
            }
        } else {
            if (bLeftBar) {
                rectSlider.left = rectPane.right;
                rectSlider.right = rectSlider.left + nThickness;
                rectOther.left = rectSlider.right;
            } else {
                rectSlider.right = rectPane.left;
                rectSlider.left = rectSlider.right - nThickness;
                rectOther.right = rectSlider.left;
            }
        }
        if (pOtherBar != NULL)
            pOtherBar->MoveWindow(rectOther, FALSE, NULL);
        else if (pOtherNode != NULL)
            pOtherNode->ResizeContainer(rectOther, hdwp);
        if (pOtherBar != NULL || pOtherNode != NULL)
            m_pSlider->MoveWindow(rectSlider, FALSE, NULL);
        else
            m_pSlider->ShowWindow(SW_HIDE);
    }

    if (bWasEmpty && pAncestor != NULL && pAncestor->m_pSlider != NULL) {
        // The ancestor makes room beside its slider.
        const BOOL bAncestorHorz = pAncestor->IsHorizontal();
        CRect rectUnion = rectPane;
        CRect rectOther = SideRect(pOtherBar, pOtherNode, FALSE);
        if (pSite != NULL && !rectOther.IsRectEmpty()) pSite->ScreenToClient(&rectOther);
        rectUnion.UnionRect(&rectUnion, &rectOther);
        const int nRoom = Along(rectPane, bAncestorHorz) + pAncestor->SliderThickness();
        CRect rectSlider;
        pAncestor->m_pSlider->GetWindowRect(&rectSlider);
        pAncestor->m_pSlider->GetParent()->ScreenToClient(&rectSlider);
        const int nAncThickness = pAncestor->SliderThickness();
        if (pAncestor->m_pLeftContainer != NULL && pAncestor->m_pLeftContainer->FindContainer(this, 3) != NULL) {
            if (bAncestorHorz)
                rectSlider.SetRect(rectSlider.left, rectUnion.bottom, rectSlider.right,
                                   rectUnion.bottom + nAncThickness);
            else
                rectSlider.SetRect(rectUnion.right, rectSlider.top, rectUnion.right + nAncThickness, rectSlider.bottom);
            pAncestor->m_pSlider->MoveWindow(rectSlider, FALSE, NULL);
            pAncestor->ResizePane(nRoom, FALSE, hdwp);
        } else if (pAncestor->m_pRightContainer != NULL &&
                   pAncestor->m_pRightContainer->FindContainer(this, 3) != NULL) {
            if (bAncestorHorz)
                rectSlider.SetRect(rectSlider.left, rectUnion.top - nAncThickness, rectSlider.right, rectUnion.top);
            else
                rectSlider.SetRect(rectUnion.left - nAncThickness, rectSlider.top, rectUnion.left, rectSlider.bottom);
            pAncestor->m_pSlider->MoveWindow(rectSlider, FALSE, NULL);
            pAncestor->ResizePane(-nRoom, TRUE, hdwp);
        }
    }
    return pBar;
}

// ---- Structure ------------------------------------------------------------------------------------

CQelPBarContainer* CQelPBarContainer::ReplaceBarWithContainer(CQelPBarContainer* pNode) {
    if (pNode == NULL) return NULL;
    if (m_pBarLeftTop != NULL && (m_pBarLeftTop == pNode->m_pBarLeftTop || m_pBarLeftTop == pNode->m_pBarRightBottom)) {
        m_pBarLeftTop = NULL;
        m_pLeftContainer = pNode;
    } else {
        m_pBarRightBottom = NULL;
        m_pRightContainer = pNode;
    }
    pNode->m_pParentContainer = this;
    return pNode;
}

BOOL CQelPBarContainer::InsertContainer(CQelPBarContainer* pNode, BOOL bUseLeftPane) {
    if (pNode == NULL) return FALSE;
    CQelPDockingControlBar* pBar = bUseLeftPane ? pNode->m_pBarLeftTop : pNode->m_pBarRightBottom;
    if (pBar == NULL) return FALSE;
    CQelPBarContainer* pHolder = FindContainer(pBar, 0);
    if (pHolder == NULL) pHolder = FindContainer(pBar, 1);
    if (pHolder == NULL) return FALSE;
    pHolder->ReplaceBarWithContainer(pNode);
    return TRUE;
}

void CQelPBarContainer::SetBar(CQelPDockingControlBar* pBar, BOOL bLeftSide) {
    (bLeftSide ? m_pBarLeftTop : m_pBarRightBottom) = pBar;
}

void CQelPBarContainer::SetContainer(CQelPBarContainer* pNode, BOOL bLeftSide) {
    (bLeftSide ? m_pLeftContainer : m_pRightContainer) = pNode;
    if (pNode != NULL) pNode->m_pParentContainer = this;
}

void CQelPBarContainer::SetManager(CQelPBarContainerManager* pManager, BOOL bRecursive) {
    m_pContainerManager = pManager;
    if (!bRecursive) return;
    if (m_pLeftContainer != NULL) m_pLeftContainer->SetManager(pManager, TRUE);
    if (m_pRightContainer != NULL) m_pRightContainer->SetManager(pManager, TRUE);
}

BOOL CQelPBarContainer::SetBarByID(UINT nID, CQelPDockingControlBar* pBar) {
    if (m_nSavedLeftBarID == (int)nID) {
        m_pBarLeftTop = pBar;
        return TRUE;
    }
    if (m_nSavedRightBarID == (int)nID) {
        m_pBarRightBottom = pBar;
        return TRUE;
    }
    if (m_pLeftContainer != NULL && m_pLeftContainer->SetBarByID(nID, pBar)) return TRUE;
    return m_pRightContainer != NULL && m_pRightContainer->SetBarByID(nID, pBar);
}

CQelPBarContainer* CQelPBarContainer::FindContainer(CObject* pObject, int nKind) {
    if (pObject == NULL) return NULL;
    switch (nKind) {
    case 0:
        if ((CObject*)m_pBarLeftTop == pObject) return this;
        break;
    case 1:
        if ((CObject*)m_pBarRightBottom == pObject) return this;
        break;
    case 2:
        if ((CObject*)m_pSlider == pObject) return this;
        break;
    default:
        if (pObject == this) return this;
        break;
    }
    if (m_pLeftContainer != NULL)
        if (CQelPBarContainer* p = m_pLeftContainer->FindContainer(pObject, nKind)) return p;
    if (m_pRightContainer != NULL)
        if (CQelPBarContainer* p = m_pRightContainer->FindContainer(pObject, nKind)) return p;
    return NULL;
}

CQelPDockingControlBar* CQelPBarContainer::FindTabbedBarByTabID(UINT nID) {
    if (m_lstSavedSiblingBarIDsLeft.Find(nID) != NULL) return m_pBarLeftTop;
    if (m_lstSavedSiblingBarIDsRight.Find(nID) != NULL) return m_pBarRightBottom;
    if (m_pLeftContainer != NULL)
        if (CQelPDockingControlBar* p = m_pLeftContainer->FindTabbedBarByTabID(nID)) return p;
    if (m_pRightContainer != NULL) return m_pRightContainer->FindTabbedBarByTabID(nID);
    return NULL;
}

CList<UINT, UINT>* CQelPBarContainer::GetTabIDList(CQelPDockingControlBar* pBar) {
    if (pBar != NULL && pBar == m_pBarLeftTop) return &m_lstSavedSiblingBarIDsLeft;
    if (pBar != NULL && pBar == m_pBarRightBottom) return &m_lstSavedSiblingBarIDsRight;
    return NULL;
}

int CQelPBarContainer::CountNodes() const {
    return 1 + (m_pLeftContainer != NULL ? m_pLeftContainer->CountNodes() : 0) +
           (m_pRightContainer != NULL ? m_pRightContainer->CountNodes() : 0);
}

int CQelPBarContainer::CountReferences() const {
    return m_nRefCount + (m_pLeftContainer != NULL ? m_pLeftContainer->CountReferences() : 0) +
           (m_pRightContainer != NULL ? m_pRightContainer->CountReferences() : 0);
}

BOOL CQelPBarContainer::IsEmpty() const {
    if (m_pBarLeftTop != NULL || m_pBarRightBottom != NULL) return FALSE;
    return (m_pLeftContainer == NULL || m_pLeftContainer->IsEmpty()) &&
           (m_pRightContainer == NULL || m_pRightContainer->IsEmpty());
}

BOOL CQelPBarContainer::HasContent() const {
    return SideHasContent(m_pBarLeftTop, m_pLeftContainer) || SideHasContent(m_pBarRightBottom, m_pRightContainer);
}

BOOL CQelPBarContainer::IsLeftSideEmpty(BOOL bVisibleOnly) const {
    if (bVisibleOnly) return !SideHasContent(m_pBarLeftTop, m_pLeftContainer);
    return m_pBarLeftTop == NULL && (m_pLeftContainer == NULL || m_pLeftContainer->IsEmpty());
}

BOOL CQelPBarContainer::IsRightSideEmpty(BOOL bVisibleOnly) const {
    if (bVisibleOnly) return !SideHasContent(m_pBarRightBottom, m_pRightContainer);
    return m_pBarRightBottom == NULL && (m_pRightContainer == NULL || m_pRightContainer->IsEmpty());
}

BOOL CQelPBarContainer::IsHorizontal() const { return m_pSlider != NULL ? m_pSlider->IsHorizontal() : m_bIsHorizontal; }

void CQelPBarContainer::UpdatePercentages() {
    const BOOL bLeft = SideHasContent(m_pBarLeftTop, m_pLeftContainer);
    const BOOL bRight = SideHasContent(m_pBarRightBottom, m_pRightContainer);
    if (m_pLeftContainer != NULL) m_pLeftContainer->UpdatePercentages();
    if (m_pRightContainer != NULL) m_pRightContainer->UpdatePercentages();
    if (bLeft != bRight) {
        CQelPDockingControlBar* pBar = bLeft ? m_pBarLeftTop : m_pBarRightBottom;
        CQelPBarContainer* pNode = bLeft ? m_pLeftContainer : m_pRightContainer;
        if (pBar != NULL) pBar->m_nContainerPercent = 100;
        if (pNode != NULL) pNode->m_nPercent = 100;
        return;
    }
    if (!bLeft) return;
    const BOOL bHorz = IsHorizontal();
    const CRect rectLeft = SideRect(m_pBarLeftTop, m_pLeftContainer, FALSE);
    const CRect rectRight = SideRect(m_pBarRightBottom, m_pRightContainer, FALSE);
    CRect rectTotal;
    GetContainerRect(rectTotal);
    const int nTotal = Along(rectTotal, bHorz);
    const int nLeft = Along(rectLeft, bHorz), nRight = Along(rectRight, bHorz);
    double dblShare = nTotal > 0 ? (double)nLeft / nTotal * 100.0 : 50.0;
    if (nLeft == nTotal)
        dblShare = 100 - StoredShare(m_pBarRightBottom, m_pRightContainer);
    else if (nRight == nTotal)
        dblShare = StoredShare(m_pBarLeftTop, m_pLeftContainer);
    else if (bHorz && (nLeft + nRight > nTotal || rectLeft.IsRectEmpty() || rectRight.IsRectEmpty()))
        dblShare = 50;
    const int nShareLeft = (int)dblShare, nShareRight = (int)(100.0 - dblShare);
    if (m_pBarLeftTop != NULL) m_pBarLeftTop->m_nContainerPercent = nShareLeft;
    if (m_pLeftContainer != NULL) m_pLeftContainer->m_nPercent = nShareLeft;
    if (m_pBarRightBottom != NULL) m_pBarRightBottom->m_nContainerPercent = nShareRight;
    if (m_pRightContainer != NULL) m_pRightContainer->m_nPercent = nShareRight;
}

void CQelPBarContainer::ShowSliders() {
    if (m_pLeftContainer != NULL) m_pLeftContainer->ShowSliders();
    if (m_pRightContainer != NULL) m_pRightContainer->ShowSliders();
    if (m_pSlider == NULL || m_pSlider->GetSafeHwnd() == NULL) return;
    const BOOL bShow =
        SideHasContent(m_pBarLeftTop, m_pLeftContainer) && SideHasContent(m_pBarRightBottom, m_pRightContainer);
    m_pSlider->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CQelPBarContainer::DeleteTree() {
    delete m_pLeftContainer;
    m_pLeftContainer = NULL;
    delete m_pRightContainer;
    m_pRightContainer = NULL;
    if (m_pSlider != NULL && !m_pSlider->IsDefault && m_pSlider->GetSafeHwnd() != NULL) {
        CQelPSlider* pSlider = m_pSlider;
        m_pSlider = NULL;
        pSlider->DestroyWindow();  // the slider deletes itself
    }
    m_pSlider = NULL;
}

void CQelPBarContainer::RemoveUnknownBars() {
    if (m_pContainerManager != NULL) {
        if (m_pBarLeftTop != NULL && !m_pContainerManager->ListsBar(m_pBarLeftTop)) m_pBarLeftTop = NULL;
        if (m_pBarRightBottom != NULL && !m_pContainerManager->ListsBar(m_pBarRightBottom)) m_pBarRightBottom = NULL;
    }
    if (m_pLeftContainer != NULL) m_pLeftContainer->RemoveUnknownBars();
    if (m_pRightContainer != NULL) m_pRightContainer->RemoveUnknownBars();
}

int CQelPBarContainer::Release() {
    const int nLeft = --m_nRefCount;
    if (nLeft <= 0) {
        m_nRefCount = 0;
        CollapseIfSingle();  // may free the node: nothing of it is read afterwards
    }
    return nLeft;
}

void CQelPBarContainer::CollapseIfSingle() {
    const int nItems = (m_pBarLeftTop != NULL) + (m_pBarRightBottom != NULL) + (m_pLeftContainer != NULL) +
                       (m_pRightContainer != NULL);
    if (nItems > 1 || m_nRefCount > 0 || m_bDisposed) return;
    CQelPBarContainerManager* pManager = m_pContainerManager;
    if ((m_pSlider != NULL && m_pSlider->IsDefault) || m_pParentContainer == NULL ||
        (pManager != NULL && m_pParentContainer == pManager->RootContainer)) {
        // The tree may have become empty: the default slider checks (and may
        // destroy itself, its manager and this tree).
        if (pManager != NULL && pManager->DefaultSlider != NULL) pManager->DefaultSlider->DestroyIfEmpty();
        return;
    }
    CQelPBarContainer* pParent = m_pParentContainer;
    const BOOL bLeftOfParent = pParent->m_pLeftContainer == this;
    CQelPDockingControlBar* pBar = m_pBarLeftTop != NULL ? m_pBarLeftTop : m_pBarRightBottom;
    CQelPBarContainer* pNode = m_pLeftContainer != NULL ? m_pLeftContainer : m_pRightContainer;
    (bLeftOfParent ? pParent->m_pLeftContainer : pParent->m_pRightContainer) = pNode;
    (bLeftOfParent ? pParent->m_pBarLeftTop : pParent->m_pBarRightBottom) = pBar;
    if (pNode != NULL) pNode->m_pParentContainer = pParent;
    m_pBarLeftTop = m_pBarRightBottom = NULL;
    m_pLeftContainer = m_pRightContainer = NULL;
    m_pParentContainer = NULL;
    if (m_pSlider != NULL && m_pSlider->GetSafeHwnd() != NULL && !m_pSlider->IsDefault) {
        CQelPSlider* pSlider = m_pSlider;
        m_pSlider = NULL;
        pSlider->DestroyWindow();
    }
    m_pSlider = NULL;
    m_bDisposed = TRUE;
    if (pManager != NULL)
        pManager->AddDisposedContainer(this);
    else
        delete this;
}

void CQelPBarContainer::CollapseEmptyNodes() {
    if (m_pLeftContainer != NULL) m_pLeftContainer->CollapseEmptyNodes();
    if (m_pRightContainer != NULL) m_pRightContainer->CollapseEmptyNodes();
    if (m_pParentContainer != NULL && m_pContainerManager != NULL &&
        m_pParentContainer != m_pContainerManager->RootContainer)
        CollapseIfSingle();
}

// ---- Persistence ------------------------------------------------------------------------------------

void CQelPBarContainer::StoreSide(CArchive& ar, CQelPDockingControlBar* pBar) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) {
        ar << (int)0;
        return;
    }
    if (pBar->GetDlgCtrlID() != -1) {
        ar << (int)pBar->GetDlgCtrlID();
        return;
    }
    // ---- A tabbed pane's record (CQelPBaseTabbedBar) ----
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
    if (pTabbed == NULL || pTabbed->GetTabCount() == 0) {
        // Nothing to name: an empty side.
        ar << (int)0;
        return;
    }
    ar << (int)-1;
    pTabbed->WriteTabIDs(ar);
    ar.WriteObject(pTabbed);
    ar << (DWORD)pTabbed->GetStyle();
    pTabbed->SerializeTabWindow(ar);
}

void CQelPBarContainer::LoadSide(CArchive& ar, CQelPDockingControlBar*& pBar, int& nSavedID,
                                 CList<UINT, UINT>& lstTabIDs) {
    int nID = 0;
    ar >> nID;
    nSavedID = nID;
    pBar = NULL;
    if (nID != -1) return;
    // ---- A tabbed pane's record (CQelPBaseTabbedBar) ----
    lstTabIDs.RemoveAll();
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nTabID = 0;
        ar >> nTabID;
        lstTabIDs.AddTail((UINT)nTabID);
    }
    CObject* pObject = ar.ReadObject(NULL);
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pObject);
    if (pTabbed == NULL) {
        delete pObject;
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    }
    DWORD dwStyle = 0;
    ar >> dwStyle;
    CWnd* pDockSite = DockSite();
    // The object goes with its window.
    pTabbed->SetAutoDestroy(TRUE);
    if (pDockSite == NULL || !pTabbed->Create(_T(""), pDockSite, pTabbed->m_rectSavedDockedRect, TRUE, (UINT)-1,
                                              dwStyle, pTabbed->GetControlBarStyle(), QelDefaultDockingPaneStyle)) {
        // Its tab window record cannot be read without a tab window: the
        // record is read into a scratch one so that the reader stays in step.
        lstTabIDs.RemoveAll();
        delete pTabbed;
        CQelPTabWnd scratch;
        scratch.Serialize(ar);
        return;
    }
    pTabbed->SerializeTabWindow(ar);
    pBar = pTabbed;
}

void CQelPBarContainer::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CQelPBarContainer::Store(CArchive& ar) {
    StoreSide(ar, m_pBarLeftTop);
    StoreSide(ar, m_pBarRightBottom);
    if (m_pSlider != NULL) {
        ar << (int)m_pSlider->SliderId;
        m_pSlider->Serialize(ar);
    } else {
        ar << (int)0;
    }
    ar << (int)(m_pLeftContainer != NULL);
    if (m_pLeftContainer != NULL) m_pLeftContainer->Serialize(ar);
    ar << (int)(m_pRightContainer != NULL);
    if (m_pRightContainer != NULL) m_pRightContainer->Serialize(ar);
}

void CQelPBarContainer::Load(CArchive& ar) {
    LoadSide(ar, m_pBarLeftTop, m_nSavedLeftBarID, m_lstSavedSiblingBarIDsLeft);
    LoadSide(ar, m_pBarRightBottom, m_nSavedRightBarID, m_lstSavedSiblingBarIDsRight);
    int nSliderID = 0;
    ar >> nSliderID;
    m_nSavedSliderID = nSliderID;
    if (nSliderID != 0) {
        CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, CQelPSlider::SliderClass->CreateObject());
        if (pSlider == NULL) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        pSlider->Init(FALSE, DockSite());
        try {
            pSlider->Serialize(ar);
        } catch (...) {
            if (pSlider->GetSafeHwnd() != NULL)
                pSlider->DestroyWindow();
            else
                delete pSlider;
            throw;
        }
        if (pSlider->GetSafeHwnd() == NULL) {
            delete pSlider;
        } else {
            m_pSlider = pSlider;
            pSlider->SetContainerManager(m_pContainerManager);
            if (m_pContainerManager != NULL) m_pContainerManager->Sliders.AddTail(pSlider);
        }
    }
    for (int nSide = 0; nSide < 2; nSide++) {
        int bHasChild = 0;
        ar >> bHasChild;
        if (!bHasChild) continue;
        CQelPBarContainer* pChild = NewNode();
        pChild->m_pParentContainer = this;
        (nSide == 0 ? m_pLeftContainer : m_pRightContainer) = pChild;
        pChild->Serialize(ar);
    }
}
