// The layout of a group of docking panes that share one area (see the header).
#include <algorithm>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"

IMPLEMENT_DYNCREATE(CQelPBarContainerManager, CObject)

namespace {
// The side bit an alignment names (left, top, right, bottom in that order), 0 for none.
DWORD SideOf(DWORD dwAlignment) {
    if (dwAlignment & CBRS_ALIGN_LEFT) return CBRS_ALIGN_LEFT;
    if (dwAlignment & CBRS_ALIGN_TOP) return CBRS_ALIGN_TOP;
    if (dwAlignment & CBRS_ALIGN_RIGHT) return CBRS_ALIGN_RIGHT;
    if (dwAlignment & CBRS_ALIGN_BOTTOM) return CBRS_ALIGN_BOTTOM;
    return 0;
}

BOOL HasVisibleStyle(CWnd* pWnd) { return pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0; }
}  // namespace

CQelPBarContainerManager::CQelPBarContainerManager()
    : ControlBars(10),
      Sliders(10),
      RootContainer(NULL),
      ContainerClass(NULL),
      DefaultSlider(NULL),
      DestroyRootContainer(TRUE),
      DockSite(NULL),
      DisposedContainers(10) {}

CQelPBarContainerManager::~CQelPBarContainerManager() {
    if (DestroyRootContainer) {
        for (POSITION pos = Sliders.GetHeadPosition(); pos != NULL;)
            ((CQelPSlider*)Sliders.GetNext(pos))->SetContainerManager(NULL);
        delete RootContainer;
    }
    RootContainer = NULL;
    while (!DisposedContainers.IsEmpty()) delete DisposedContainers.RemoveHead();
    ControlBars.RemoveAll();
    Sliders.RemoveAll();
}

CQelPBarContainer* CQelPBarContainerManager::NewNode() {
    CQelPBarContainer* pNode = NULL;
    if (ContainerClass != NULL) {
        pNode = DYNAMIC_DOWNCAST(CQelPBarContainer, ContainerClass->CreateObject());
        if (pNode != NULL) pNode->SetManager(this, FALSE);
    }
    return pNode != NULL ? pNode : new CQelPBarContainer(this);
}

BOOL CQelPBarContainerManager::IsLayoutRTL() const {
    return DockSite->GetSafeHwnd() != NULL && (DockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

BOOL CQelPBarContainerManager::DockSiteIsMiniFrame() const {
    return DockSite != NULL && DockSite->IsKindOf(RUNTIME_CLASS(CQelPMiniFrameWnd));
}

BOOL CQelPBarContainerManager::Create(CWnd* pDockSite, CQelPSlider* pDefaultSlider, CRuntimeClass* pContainerRTC) {
    DockSite = pDockSite;
    ContainerClass = pContainerRTC;
    RootContainer = NewNode();
    DefaultSlider = pDefaultSlider;
    return TRUE;
}

// ---- Sliders ------------------------------------------------------------------------------------

CQelPSlider* CQelPBarContainerManager::CreateSlider(CRect rect, DWORD dwStyle, int nID) {
    CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, CQelPSlider::SliderClass->CreateObject());
    if (pSlider == NULL) return NULL;
    pSlider->Init(FALSE, NULL);
    if (nID == -1) {
        nID = CQelPSlider::NextSliderId++;
    } else if (nID >= CQelPSlider::NextSliderId) {
        CQelPSlider::NextSliderId = nID + 1;
    }
    for (POSITION pos = Sliders.GetHeadPosition(); pos != NULL;) {
        CQelPSlider* pOther = (CQelPSlider*)Sliders.GetNext(pos);
        if (pOther->GetSafeHwnd() != NULL && pOther->GetDlgCtrlID() == nID) {
            nID = CQelPSlider::NextSliderId++;
            break;
        }
    }
    if (!pSlider->CreateEx(0, dwStyle, rect, DockSite, (UINT)nID, NULL)) {
        delete pSlider;
        return NULL;
    }
    pSlider->ShowWindow(SW_SHOW);
    pSlider->SetContainerManager(this);
    Sliders.AddTail(pSlider);
    return pSlider;
}

void CQelPBarContainerManager::RemoveSlider(CQelPSlider* pSlider) {
    POSITION pos = Sliders.Find(pSlider);
    if (pos != NULL) {
        Sliders.RemoveAt(pos);
        pSlider->SetContainerManager(NULL);
    }
    if (RootContainer != NULL)
        if (CQelPBarContainer* pNode = RootContainer->FindContainer(pSlider, 2)) pNode->SetSlider(NULL);
}

// ---- Splitting ----------------------------------------------------------------------------------

void CQelPBarContainerManager::CalcRects(CRect& rectTarget, CRect& rectInsert, CRect& rectSlider, DWORD& dwSliderStyle,
                                         DWORD dwAlignment, CSize /*sizeMinTarget*/, CSize sizeMinInsert) {
    rectInsert.right = rectInsert.left + std::max((int)rectInsert.Width(), (int)sizeMinInsert.cx);
    rectInsert.bottom = rectInsert.top + std::max((int)rectInsert.Height(), (int)sizeMinInsert.cy);
    const DWORD dwSide = SideOf(dwAlignment);
    const BOOL bHorz = (dwSide & CBRS_ORIENT_HORZ) != 0;
    int nCut;
    if (bHorz) {
        dwSliderStyle = QelSS_HORZ;
        rectInsert.left = rectSlider.left = rectTarget.left;
        rectInsert.right = rectSlider.right = rectTarget.right;
        rectSlider.top = rectTarget.top;
        rectSlider.bottom = rectTarget.bottom;
        nCut = std::min((int)(rectTarget.Height() / 2), (int)rectInsert.Height());
    } else {
        dwSliderStyle = QelSS_VERT;
        rectInsert.top = rectSlider.top = rectTarget.top;
        rectInsert.bottom = rectSlider.bottom = rectTarget.bottom;
        rectSlider.left = rectTarget.left;
        rectSlider.right = rectTarget.right;
        nCut = std::min((int)(rectTarget.Width() / 2), (int)rectInsert.Width());
    }
    const int w = CQelPSlider::DefaultWidth;
    switch (dwSide) {
    case CBRS_ALIGN_LEFT:
        rectInsert.left = rectTarget.left;
        rectInsert.right = rectTarget.left + nCut;
        rectSlider.left = rectInsert.right;
        rectSlider.right = rectSlider.left + w;
        rectTarget.left = rectSlider.right;
        break;
    case CBRS_ALIGN_TOP:
        rectInsert.top = rectTarget.top;
        rectInsert.bottom = rectTarget.top + nCut;
        rectSlider.top = rectInsert.bottom;
        rectSlider.bottom = rectSlider.top + w;
        rectTarget.top = rectSlider.bottom;
        break;
    case CBRS_ALIGN_RIGHT:
        rectInsert.right = rectTarget.right;
        rectInsert.left = rectTarget.right - nCut;
        rectTarget.right = rectInsert.left - w;
        rectSlider.left = rectTarget.right;
        rectSlider.right = rectInsert.left;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectInsert.bottom = rectTarget.bottom;
        rectInsert.top = rectTarget.bottom - nCut;
        rectTarget.bottom = rectInsert.top - w;
        rectSlider.top = rectTarget.bottom;
        rectSlider.bottom = rectInsert.top;
        break;
    }
}

BOOL CQelPBarContainerManager::InsertControlBar(CQelPDockingControlBar* pBar, CQelPDockingControlBar* pTarget,
                                                DWORD dwAlignment, LPCRECT, int) {
    if (RootContainer == NULL || pBar == NULL || pTarget == NULL) return FALSE;
    POSITION posTarget = ControlBars.Find(pTarget);
    if (posTarget == NULL) return FALSE;
    DWORD dwSide = SideOf(dwAlignment);
    if (dwSide == 0) return FALSE;
    const BOOL bBefore = (dwSide & (CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP)) != 0;
    const BOOL bHorz = (dwSide & CBRS_ORIENT_HORZ) != 0;
    // Right-to-left layout mirrors the sides along x.
    if (IsLayoutRTL() && !bHorz) dwSide = dwSide == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;

    CSize sizeMinTarget, sizeMinBar;
    pTarget->GetMinSize(sizeMinTarget);
    pBar->GetMinSize(sizeMinBar);
    CRect rectTarget, rectBar;
    pTarget->GetWindowRect(&rectTarget);
    pBar->GetWindowRect(&rectBar);
    rectBar.right = rectBar.left + std::max((int)rectBar.Width(), (int)sizeMinBar.cx);
    rectBar.bottom = rectBar.top + std::max((int)rectBar.Height(), (int)sizeMinBar.cy);
    DockSite->ScreenToClient(&rectTarget);
    DockSite->ScreenToClient(&rectBar);

    CRect rectSlider;
    DWORD dwSliderStyle = 0;
    CalcRects(rectTarget, rectBar, rectSlider, dwSliderStyle, dwSide, sizeMinTarget, sizeMinBar);
    const BOOL bBarFirst = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_TOP;

    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    pBar->CWnd::SetWindowPos(NULL, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(), nFlags);
    pTarget->CWnd::SetWindowPos(NULL, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), nFlags);
    CQelPSlider* pSlider = CreateSlider(rectSlider, dwSliderStyle, -1);
    if (pSlider == NULL) return FALSE;
    CQelPBarContainer* pNode = NewNode();
    pNode->SetBar(bBarFirst ? pBar : pTarget, TRUE);
    pNode->SetBar(bBarFirst ? pTarget : pBar, FALSE);
    pNode->SetSlider(pSlider);
    if (!RootContainer->InsertContainer(pNode, !bBarFirst)) {
        pNode->SetSlider(NULL);
        delete pNode;
        RemoveSlider(pSlider);
        pSlider->DestroyWindow();
        return FALSE;
    }
    if (bBefore)
        ControlBars.InsertBefore(posTarget, pBar);
    else
        ControlBars.InsertAfter(posTarget, pBar);
    return TRUE;
}

BOOL CQelPBarContainerManager::InsertContainerNextToBar(CQelPDockingControlBar* pTargetBar, CQelPBarContainer* pNode,
                                                        DWORD dwAlignment) {
    CSize sizeMinTarget, sizeMinNode;
    pTargetBar->GetMinSize(sizeMinTarget);
    pNode->GetMinSize(sizeMinNode);
    CRect rectTarget, rectNode;
    pTargetBar->GetWindowRect(&rectTarget);
    pNode->GetContainerRect(rectNode);
    DockSite->ScreenToClient(&rectTarget);
    DockSite->ScreenToClient(&rectNode);
    CRect rectSlider;
    DWORD dwSliderStyle = QelSS_HORZ;
    CalcRects(rectTarget, rectNode, rectSlider, dwSliderStyle, dwAlignment, sizeMinTarget, sizeMinNode);
    pTargetBar->CWnd::SetWindowPos(NULL, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    HDWP hdwp = NULL;
    pNode->ResizeContainer(rectNode, hdwp, TRUE);
    pNode->Move(rectNode.left, rectNode.top);
    CQelPSlider* pSlider = CreateSlider(rectSlider, dwSliderStyle, -1);
    if (pSlider == NULL) return FALSE;
    CQelPBarContainer* pNew = NewNode();
    pNew->SetSlider(pSlider);
    const BOOL bLeft = IsLayoutRTL() ? (dwAlignment & CBRS_ALIGN_LEFT) != 0
                                     : (dwAlignment & (CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM)) != 0;
    pNew->SetBar(pTargetBar, bLeft);
    pNew->SetContainer(pNode, !bLeft);
    pSlider->BringWindowToTop();
    if (!RootContainer->InsertContainer(pNew, bLeft)) {
        pNew->SetContainer(NULL, !bLeft);
        pNew->SetSlider(NULL);
        delete pNew;
        RemoveSlider(pSlider);
        pSlider->DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPBarContainerManager::AddContainerManagerNextToBar(CQelPDockingControlBar* pTargetBar, DWORD dwAlignment,
                                                            CQelPBarContainerManager& srcManager, BOOL bCopy) {
    CObList lstBars, lstSliders;
    srcManager.CollectVisibleBarsAndSliders(&lstBars, &lstSliders);
    BOOL bLeftBar = FALSE;
    if (RootContainer == NULL || FindContainer(pTargetBar, bLeftBar) == NULL || !ListsBar(pTargetBar)) return FALSE;
    CQelPBarContainer* pNode = NULL;
    if (bCopy) {
        pNode = srcManager.RootContainer->Copy(NULL);
        pNode->SetManager(this, TRUE);
        srcManager.RemoveVisibleBarsAndSliders();
    } else {
        pNode = srcManager.RootContainer;
    }
    CObList lstWindows;
    lstWindows.AddTail(&lstBars);
    lstWindows.AddTail(&lstSliders);
    g_QelGlobalUtils.MoveChildren(lstWindows, DockSite, TRUE);
    CWnd* pOldSite = srcManager.DockSite;

    if (!InsertContainerNextToBar(pTargetBar, pNode, dwAlignment)) {
        g_QelGlobalUtils.MoveChildren(lstWindows, pOldSite, TRUE);
        if (bCopy) delete pNode;
        return FALSE;
    }
    POSITION posTarget = ControlBars.Find(pTargetBar);
    const BOOL bBefore = (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP)) != 0;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CObject* pBar = lstBars.GetNext(pos);
        if (bBefore) {
            ControlBars.InsertBefore(posTarget, pBar);
        } else {
            posTarget = ControlBars.InsertAfter(posTarget, pBar);
        }
    }
    for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;) {
        CQelPSlider* pSlider = (CQelPSlider*)lstSliders.GetNext(pos);
        Sliders.AddTail(pSlider);
        pSlider->SetContainerManager(this);
    }
    if (!bCopy) {
        srcManager.DestroyRootContainer = FALSE;
        pNode->SetManager(this, TRUE);
    }
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)ControlBars.GetNext(pos);
        pBar->EnableGripper(TRUE);
        pBar->RedrawWindow(NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    }
    RootContainer->ShowSliders();
    RootContainer->UpdatePercentages();
    return TRUE;
}

BOOL CQelPBarContainerManager::AddContainerManager(CQelPBarContainerManager& srcManager, BOOL bOuterEdge) {
    if (RootContainer == NULL || !RootContainer->IsEmpty()) return FALSE;
    CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(DockSite);
    if (pDockManager == NULL) return FALSE;
    ControlBars.RemoveAll();
    Sliders.RemoveAll();
    srcManager.CollectVisibleBarsAndSliders(&ControlBars, &Sliders);
    CQelPBarContainer* pCopy = srcManager.RootContainer->Copy(RootContainer);
    srcManager.RemoveVisibleBarsAndSliders();
    RootContainer->SetContainer(pCopy, TRUE);
    pCopy->SetManager(this, TRUE);

    CObList lstWindows;
    lstWindows.AddTail(&ControlBars);
    lstWindows.AddTail(&Sliders);
    g_QelGlobalUtils.MoveChildren(lstWindows, DockSite, TRUE);
    for (POSITION pos = Sliders.GetHeadPosition(); pos != NULL;)
        ((CQelPSlider*)Sliders.GetNext(pos))->SetContainerManager(this);
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)ControlBars.GetNext(pos);
        if (DefaultSlider != NULL) {
            pBar->SetDefaultSlider(DefaultSlider->GetSafeHwnd());
            pBar->SetBarAlignment(DefaultSlider->GetCurrentAlignment());
        }
        pDockManager->AddControlBar(pBar, !bOuterEdge, FALSE, bOuterEdge);
        pBar->EnableGripper(TRUE);
    }
    RootContainer->ShowSliders();
    RootContainer->UpdatePercentages();
    return TRUE;
}

BOOL CQelPBarContainerManager::AddContainerManagerAsTabs(CQelPDockingControlBar* pTargetBar,
                                                         CQelPBarContainerManager& srcManager) {
    BOOL bLeftBar = FALSE;
    if (FindContainer(pTargetBar, bLeftBar) == NULL || !ListsBar(pTargetBar)) return FALSE;
    CObList lstBars;
    srcManager.CollectVisibleBarsAndSliders(&lstBars, NULL);
    CQelPDockingControlBar* pHost = pTargetBar;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)lstBars.GetNext(pos);
        CQelPDockingControlBar* pTabbed = NULL;
        pBar->AttachToTabWnd(pHost, 1, TRUE, &pTabbed);
        if (pTabbed != NULL) pHost = pTabbed;
    }
    return TRUE;
}

void CQelPBarContainerManager::AddControlBar(CQelPDockingControlBar* pBar) {
    if (RootContainer == NULL || pBar == NULL) return;
    RootContainer->SetBar(pBar, TRUE);
    AddBarToList(pBar);
}

CQelPDockingControlBar* CQelPBarContainerManager::AddControlBarToRecentContainer(CQelPDockingControlBar* pBar,
                                                                                 CQelPBarContainer* pRecent) {
    if (RootContainer == NULL || pBar == NULL || RootContainer->FindContainer(pRecent, 3) == NULL) return NULL;
    // A node without a saved slider style gets no slider: one made with
    // style 0 would lie neither across nor along.
    if (!pRecent->IsEmpty() && pRecent->m_pSlider == NULL && pRecent->m_dwRecentSliderStyle != 0) {
        pRecent->SetSlider(CreateSlider(pRecent->m_rectRecentSlider, pRecent->m_dwRecentSliderStyle, -1));
    } else if (pRecent->IsEmpty()) {
        // Its ancestors below the root get their sliders back; the empty node
        // holds the one pane that comes back and needs none.
        for (CQelPBarContainer* p = pRecent->m_pParentContainer; p != NULL && p != RootContainer;
             p = p->m_pParentContainer) {
            if (p->m_pSlider == NULL && p->m_dwRecentSliderStyle != 0)
                p->SetSlider(CreateSlider(p->m_rectRecentSlider, p->m_dwRecentSliderStyle, -1));
        }
    }
    const BOOL bDocked = !DockSiteIsMiniFrame();
    CList<HWND, HWND> lstRecent;
    lstRecent.AddTail(pBar->m_recentDockInfo.GetRecentNeighbours(bDocked));

    CQelPDockingControlBar* pResult = pRecent->AddRecentControlBar(pBar);
    if (pResult == pBar) {
        RootContainer->ShowSliders();
        // After the nearest earlier sibling that is still listed; else at the head.
        POSITION posOwn = lstRecent.Find(pBar->GetSafeHwnd());
        POSITION posAfter = NULL;
        if (posOwn != NULL) {
            POSITION pos = posOwn;
            lstRecent.GetPrev(pos);
            while (pos != NULL && posAfter == NULL) {
                const HWND hwnd = lstRecent.GetPrev(pos);
                for (POSITION posBar = ControlBars.GetHeadPosition(); posBar != NULL;) {
                    POSITION posCur = posBar;
                    CWnd* pListed = (CWnd*)ControlBars.GetNext(posBar);
                    if (pListed->GetSafeHwnd() == hwnd) {
                        posAfter = posCur;
                        break;
                    }
                }
            }
        }
        if (!ListsBar(pBar)) {
            if (posAfter != NULL)
                ControlBars.InsertAfter(posAfter, pBar);
            else
                ControlBars.AddHead(pBar);
        }
    }
    return pResult;
}

BOOL CQelPBarContainerManager::RemoveControlBarFromContainer(CQelPDockingControlBar* pBar) {
    if (RootContainer == NULL) return FALSE;
    BOOL bLeftBar = FALSE;
    CQelPBarContainer* pNode = FindContainer(pBar, bLeftBar);
    if (pNode == NULL) return FALSE;
    pNode->DeleteControlBar(pBar, !bLeftBar);
    RootContainer->ShowSliders();
    if (pNode->m_pSlider != NULL && pNode->m_pSlider->GetSafeHwnd() != NULL) pNode->m_pSlider->ShowWindow(SW_HIDE);
    POSITION pos = ControlBars.Find(pBar);
    if (pos != NULL) {
        CList<HWND, HWND> lstHandles;
        for (POSITION p = ControlBars.GetHeadPosition(); p != NULL;)
            lstHandles.AddTail(((CWnd*)ControlBars.GetNext(p))->GetSafeHwnd());
        pBar->m_recentDockInfo.SetNeighbours(lstHandles, !DockSiteIsMiniFrame());
        ControlBars.RemoveAt(pos);
    }
    return TRUE;
}

BOOL CQelPBarContainerManager::ReplaceControlBar(CQelPDockingControlBar* pBarOld, CQelPDockingControlBar* pBarNew) {
    POSITION pos = ControlBars.Find(pBarOld);
    if (pos == NULL) {
        ControlBars.AddTail(pBarNew);
        return TRUE;
    }
    BOOL bLeftBar = FALSE;
    CQelPBarContainer* pNode = FindContainer(pBarOld, bLeftBar);
    if (pNode != NULL) {
        pNode->SetBar(pBarNew, bLeftBar);
        ControlBars.InsertAfter(pos, pBarNew);
        ControlBars.RemoveAt(pos);
    }
    return TRUE;
}

// ---- Slider moves and sizes ---------------------------------------------------------------------

int CQelPBarContainerManager::OnSliderMove(CQelPSlider* pSlider, UINT, int nOffset, HDWP& hdwp) {
    if (RootContainer == NULL) return 0;
    CRect rect;
    GetWindowRect(rect);
    CSize sizeMin;
    GetMinSize(sizeMin);
    if (pSlider != DefaultSlider) {
        CQelPBarContainer* pNode = RootContainer->FindContainer(pSlider, 2);
        return pNode != NULL ? pNode->MoveSplitter(nOffset, hdwp) : 0;
    }
    DockSite->ScreenToClient(&rect);
    const BOOL bRTL = IsLayoutRTL();
    switch (DefaultSlider->GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
        (bRTL ? rect.left : rect.right) += nOffset;
        if (rect.Width() < sizeMin.cx) rect.right = rect.left + sizeMin.cx;
        break;
    case CBRS_ALIGN_TOP:
        rect.bottom += nOffset;
        if (rect.Height() < sizeMin.cy) rect.bottom = rect.top + sizeMin.cy;
        break;
    case CBRS_ALIGN_RIGHT:
        (bRTL ? rect.right : rect.left) += nOffset;
        if (rect.Width() < sizeMin.cx) rect.left = rect.right - sizeMin.cx;
        break;
    case CBRS_ALIGN_BOTTOM:
        rect.top += nOffset;
        if (rect.Height() < sizeMin.cy) rect.top = rect.bottom - sizeMin.cy;
        break;
    }
    ResizeBarContainers(rect, hdwp);
    return 0;
}

void CQelPBarContainerManager::GetWindowRect(CRect& rect) const {
    rect.SetRectEmpty();
    if (RootContainer != NULL) RootContainer->GetContainerRect(rect);
}

void CQelPBarContainerManager::GetAvailableSpace(CRect& rect) const {
    GetWindowRect(rect);
    CRect rectUsed(0, 0, 0, 0);
    auto unite = [&rectUsed](const CObList& lst) {
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CWnd* pWnd = (CWnd*)lst.GetNext(pos);
            if (pWnd->GetSafeHwnd() == NULL) continue;
            CRect r;
            pWnd->GetWindowRect(&r);
            rectUsed.UnionRect(&rectUsed, &r);
        }
    };
    unite(ControlBars);
    unite(Sliders);
    CRect rectLeft;
    rectLeft.SubtractRect(&rect, &rectUsed);
    rect = rectLeft;
}

void CQelPBarContainerManager::ResizeBarContainers(CRect rect, HDWP& hdwp) {
    if (RootContainer != NULL) RootContainer->ResizeContainer(rect, hdwp);
}

void CQelPBarContainerManager::ResizeBarContainersBy(UINT nEdge, BOOL bExpand, int nOffset, HDWP& hdwp) {
    if (RootContainer == NULL) return;
    const BOOL bAlongX = nEdge == 1 || nEdge == 2;
    RootContainer->StretchContainer(bExpand ? nOffset : -nOffset, bAlongX, TRUE, TRUE, hdwp);
}

void CQelPBarContainerManager::GetMinMaxOffset(CQelPSlider* pSlider, int& nMinOffset, int& nMaxOffset, int& nStep) {
    nMinOffset = nMaxOffset = 0;
    nStep = -1;
    if (pSlider == NULL || pSlider->GetSafeHwnd() == NULL || RootContainer == NULL) return;
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);
    CQelPBarContainer* pNode = NULL;
    if (pSlider == DefaultSlider) {
        pNode = RootContainer;
        CRect rectContainer;
        GetWindowRect(rectContainer);
        CSize sizeMin;
        GetMinSize(sizeMin);
        rectContainer.DeflateRect(sizeMin.cx, sizeMin.cy);
        CRect rectArea(0, 0, 0, 0);
        CWnd* pFrame = pSlider->GetDockSiteFrameWnd();
        CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(pFrame);
        if (pDockManager != NULL) {
            rectArea = pDockManager->InnerDockRect;
            pFrame->ClientToScreen(&rectArea);
        }
        rectArea.DeflateRect(CQelPSlider::MoveMargin, CQelPSlider::MoveMargin);
        switch (pSlider->GetCurrentAlignment()) {
        case CBRS_ALIGN_LEFT:
            nMinOffset = rectContainer.left - rectSlider.left + 1;
            nMaxOffset = rectArea.right - rectSlider.right - 1;
            break;
        case CBRS_ALIGN_TOP:
            nMinOffset = rectContainer.top - rectSlider.top + 1;
            nMaxOffset = rectArea.bottom - rectSlider.bottom - 1;
            break;
        case CBRS_ALIGN_RIGHT:
            nMinOffset = rectArea.left - rectSlider.left + 1;
            nMaxOffset = rectContainer.right - rectSlider.right - 1;
            break;
        case CBRS_ALIGN_BOTTOM:
            nMinOffset = rectArea.top - rectSlider.top + 1;
            nMaxOffset = rectContainer.bottom - rectSlider.bottom - 1;
            break;
        }
    } else {
        pNode = RootContainer->FindContainer(pSlider, 2);
        if (pNode == NULL) return;
        CRect rectContainer;
        pNode->GetContainerRect(rectContainer);
        CSize sizeLeft, sizeRight;
        pNode->GetLeftMinSize(sizeLeft);
        pNode->GetRightMinSize(sizeRight);
        if (pSlider->IsHorizontal()) {
            nMinOffset = rectContainer.top + sizeLeft.cy - rectSlider.top + 1;
            nMaxOffset = rectContainer.bottom - sizeRight.cy - rectSlider.bottom - 1;
        } else {
            nMinOffset = rectContainer.left + sizeLeft.cx - rectSlider.left;
            nMaxOffset = rectContainer.right - sizeRight.cx - rectSlider.right - 1;
        }
    }
    nStep = pNode->GetResizeStep();
}

BOOL CQelPBarContainerManager::OnShowControlBar(CQelPDockingControlBar*, BOOL) {
    if (RootContainer != NULL) RootContainer->ShowSliders();
    return IsRootContainerVisible();
}

BOOL CQelPBarContainerManager::IsRootContainerVisible() const {
    return RootContainer != NULL && RootContainer->HasContent();
}

void CQelPBarContainerManager::GetMinSize(CSize& size) const {
    size = CSize(0, 0);
    if (RootContainer != NULL) RootContainer->GetMinSize(size);
}

int CQelPBarContainerManager::GetVisibleBarCount() const {
    int nCount = 0;
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;)
        if (HasVisibleStyle((CWnd*)ControlBars.GetNext(pos))) nCount++;
    return nCount;
}

void CQelPBarContainerManager::EnableGrippers(BOOL bEnable) {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;)
        ((CQelPDockingControlBar*)ControlBars.GetNext(pos))->EnableGripper(bEnable);
}

void CQelPBarContainerManager::HideAll() {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)ControlBars.GetNext(pos);
        if (pWnd->GetSafeHwnd() != NULL) pWnd->ShowWindow(SW_HIDE);
    }
    for (POSITION pos = Sliders.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)Sliders.GetNext(pos);
        if (pWnd->GetSafeHwnd() != NULL) pWnd->ShowWindow(SW_HIDE);
    }
}

BOOL CQelPBarContainerManager::CanFloat() const {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;)
        if (((CQelPDockingControlBar*)ControlBars.GetNext(pos))->CanFloat()) return TRUE;
    return FALSE;
}

BOOL CQelPBarContainerManager::IsInsertBeforeTarget() const {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;)
        if (((CQelPDockingControlBar*)ControlBars.GetNext(pos))->CQelPBaseControlBar::IsInsertBeforeTarget())
            return TRUE;
    return FALSE;
}

BOOL CQelPBarContainerManager::CanBeAttached() const {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;)
        if (!((CQelPDockingControlBar*)ControlBars.GetNext(pos))->CanBeAttached()) return FALSE;
    return TRUE;
}

void CQelPBarContainerManager::SetResizeMode(BOOL bResize) {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;)
        ((CQelPDockingControlBar*)ControlBars.GetNext(pos))->m_bSliderResizing = bResize;
}

// ---- Hit tests ------------------------------------------------------------------------------------

CQelPDockingControlBar* CQelPBarContainerManager::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                                      BOOL& bTabArea, BOOL& bCaption) {
    bTabArea = FALSE;
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)ControlBars.GetNext(pos);
        if (!HasVisibleStyle(pBar)) continue;
        CRect rectTop, rectBottom;
        pBar->GetTabArea(rectTop, rectBottom);
        if (rectTop.PtInRect(point) || rectBottom.PtInRect(point)) {
            bTabArea = TRUE;
            return pBar;
        }
        if (pBar->HitTest(point, TRUE) == HTCAPTION) {
            bCaption = TRUE;
            return pBar;
        }
        CRect rect;
        pBar->GetWindowRect(&rect);
        rect.top += pBar->GetCaptionHeight();
        rect.bottom -= rectBottom.Height();
        if (!rect.PtInRect(point)) continue;
        // ---- Smart docking: the pane under the markers, its caption when the centre marker is lit ----
        if (CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(pBar->GetParent())) {
            const int nMarker = pDockManager->GetSmartDockingMarker();
            if (nMarker != CQelPDockManager::NoSmartDrag) {
                if (nMarker >= QelSDCentralLeft && nMarker <= QelSDCentralCentre)
                    bCaption = nMarker == QelSDCentralCentre;
                return pBar;
            }
        }
        // ----
        rect.DeflateRect(nSensitivity, nSensitivity);
        if (nSensitivity == 0 || !rect.PtInRect(point)) return pBar;
    }
    if (bExactBar) return NULL;
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)ControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        CRect rect;
        pBar->GetWindowRect(&rect);
        rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(point)) return pBar;
    }
    return NULL;
}

BOOL CQelPBarContainerManager::FindBarByMiniFrameCaption(CPoint point, CQelPDockingControlBar*& pBar) {
    pBar = NULL;
    // Only a floating frame of panes showing at most one of them has a
    // caption that stands for a pane.
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, DockSite);
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !QelIsKindOfName(pFrame, "CQelPMultiMiniFrameWnd"))
        return FALSE;
    CObList lstVisible;
    CollectVisibleBarsAndSliders(&lstVisible, NULL);
    if (lstVisible.GetCount() > 1) return FALSE;
    // The caption rectangle is in window coordinates: the client point moves
    // past the left border and the top border with the caption.
    pFrame->ScreenToClient(&point);
    CRect rectBorder;
    pFrame->CalcBorderSize(rectBorder);
    point.Offset(rectBorder.left, rectBorder.top + pFrame->GetCaptionHeight());
    CRect rectCaption;
    pFrame->GetCaptionRect(rectCaption);
    if (rectCaption.PtInRect(point)) pBar = GetFirstVisibleBar();
    return pBar != NULL;
}

CQelPDockingControlBar* CQelPBarContainerManager::GetFirstBar() const {
    return ControlBars.IsEmpty() ? NULL : (CQelPDockingControlBar*)ControlBars.GetHead();
}

CQelPDockingControlBar* CQelPBarContainerManager::GetFirstVisibleBar() const {
    for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pBar = (CQelPDockingControlBar*)ControlBars.GetNext(pos);
        if (HasVisibleStyle(pBar)) return pBar;
    }
    return NULL;
}

void CQelPBarContainerManager::StoreRecentDockInfo(CQelPDockingControlBar* pBar) {
    BOOL bLeftBar = FALSE;
    if (CQelPBarContainer* pNode = FindContainer(pBar, bLeftBar)) pNode->StoreRecentDockInfo(pBar);
}

CQelPBarContainer* CQelPBarContainerManager::FindContainer(CQelPDockingControlBar* pBar, BOOL& bLeftBar) {
    if (RootContainer == NULL || pBar == NULL) return NULL;
    bLeftBar = TRUE;
    if (CQelPBarContainer* pNode = RootContainer->FindContainer(pBar, 0)) return pNode;
    bLeftBar = FALSE;
    return RootContainer->FindContainer(pBar, 1);
}

// ---- Lists ------------------------------------------------------------------------------------------

void CQelPBarContainerManager::CollectVisibleBarsAndSliders(CObList* pBars, CObList* pSliders) const {
    if (pBars != NULL)
        for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
            CWnd* pWnd = (CWnd*)ControlBars.GetNext(pos);
            if (HasVisibleStyle(pWnd)) pBars->AddTail(pWnd);
        }
    if (pSliders != NULL)
        for (POSITION pos = Sliders.GetHeadPosition(); pos != NULL;) {
            CWnd* pWnd = (CWnd*)Sliders.GetNext(pos);
            if (HasVisibleStyle(pWnd)) pSliders->AddTail(pWnd);
        }
}

void CQelPBarContainerManager::RemoveVisibleBarsAndSliders() {
    for (CObList* pList : {&ControlBars, &Sliders}) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
            POSITION posCur = pos;
            if (HasVisibleStyle((CWnd*)pList->GetNext(pos))) pList->RemoveAt(posCur);
        }
    }
}

BOOL CQelPBarContainerManager::CheckBar(CWnd* pBar) {
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->GetDlgCtrlID() != -1) return TRUE;
    // A tabbed pane has no id of its own: it stays while it has tabs.
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
    if (pTabbed != NULL && pTabbed->GetSafeHwnd() != NULL && pTabbed->GetTabCount() > 0) return TRUE;
    POSITION pos = ControlBars.Find(pBar);
    if (pos != NULL) ControlBars.RemoveAt(pos);
    return FALSE;
}

void CQelPBarContainerManager::RemoveInvalidBars() {
    if (RootContainer == NULL) return;
    CObList lstBars;
    lstBars.AddTail(&ControlBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) CheckBar((CWnd*)lstBars.GetNext(pos));
    RootContainer->RemoveUnknownBars();
}

CQelPDockingControlBar* CQelPBarContainerManager::FindBarByTabId(UINT nID) {
    return RootContainer != NULL ? RootContainer->FindTabbedBarByTabID(nID) : NULL;
}

int CQelPBarContainerManager::GetContainerCount() const {
    return RootContainer != NULL ? RootContainer->CountNodes() : 0;
}

int CQelPBarContainerManager::GetRefCountTotal() const {
    return RootContainer != NULL ? RootContainer->CountReferences() : 0;
}

// ---- Persistence ------------------------------------------------------------------------------------

void CQelPBarContainerManager::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (RootContainer == NULL) RootContainer = NewNode();
        RootContainer->CollapseEmptyNodes();
        RootContainer->Serialize(ar);
        // A pane without an id is a tabbed pane: -1 and the id of its first
        // tab; one without tabs has nothing to name.
        auto firstTabID = [](CWnd* pBar) {
            CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
            CWnd* pFirst = pTabbed != NULL ? pTabbed->GetTabPane(0) : NULL;
            return pFirst->GetSafeHwnd() != NULL ? pFirst->GetDlgCtrlID() : 0;
        };
        int nCount = 0;
        for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
            CWnd* pBar = (CWnd*)ControlBars.GetNext(pos);
            if (pBar->GetSafeHwnd() == NULL) continue;
            if (pBar->GetDlgCtrlID() != -1 || firstTabID(pBar) != 0) nCount++;
        }
        ar << nCount;
        for (POSITION pos = ControlBars.GetHeadPosition(); pos != NULL;) {
            CWnd* pBar = (CWnd*)ControlBars.GetNext(pos);
            if (pBar->GetSafeHwnd() == NULL) continue;
            if (pBar->GetDlgCtrlID() != -1)
                ar << (int)pBar->GetDlgCtrlID();
            else if (firstTabID(pBar) != 0)
                ar << (int)-1 << (int)firstTabID(pBar);
        }
        return;
    }
    if (RootContainer == NULL) RootContainer = NewNode();
    RootContainer->Serialize(ar);
    CWnd* pFrame = DefaultSlider != NULL ? DefaultSlider->GetDockSiteFrameWnd()
                                         : (DockSiteIsMiniFrame() ? DockSite->GetOwner() : NULL);
    CQelPDockManager* pDockManager = pFrame != NULL ? g_QelGlobalUtils.GetDockManager(pFrame) : NULL;
    if (pDockManager == NULL) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nID = 0;
        ar >> nID;
        if (nID == -1) {
            int nTabID = 0;
            ar >> nTabID;
            if (CQelPDockingControlBar* pBar = FindBarByTabId((UINT)nTabID)) ControlBars.AddTail(pBar);
            continue;
        }
        CQelPDockingControlBar* pBar =
            DYNAMIC_DOWNCAST(CQelPDockingControlBar, pDockManager->FindBarById((UINT)nID, TRUE));
        if (pBar == NULL) continue;  // a pane this program no longer has
        ControlBars.AddTail(pBar);
        RootContainer->SetBarByID((UINT)nID, pBar);
    }
}
