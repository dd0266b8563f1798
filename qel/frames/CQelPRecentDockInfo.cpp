// A bar's memory of its recent docked and floating places (see the header).
#include <set>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRecentDockInfo.h"
#include "CQelPSlider.h"
#include "QelRegisteredMessages.h"

// ---- CQelPRecentContainerInfo ------------------------------------------------------------------

namespace {

// Every record in existence, so that a freed node can be dropped from them.
std::set<CQelPRecentContainerInfo*>& LiveRecords() {
    static std::set<CQelPRecentContainerInfo*> records;
    return records;
}

}  // namespace

CQelPRecentContainerInfo::CQelPRecentContainerInfo()
    : m_pRecentBarContainer(NULL),
      m_rectDockedRect(0, 0, 30, 30),
      m_nRecentPercent(50),
      m_bIsRecentLeftBar(TRUE),
      m_lstRecentListOfBars(10),
      m_pRecentContainerOfTabWnd(NULL) {
    LiveRecords().insert(this);
}

CQelPRecentContainerInfo::~CQelPRecentContainerInfo() {
    ReleaseNode(m_pRecentBarContainer);
    ReleaseNode(m_pRecentContainerOfTabWnd);
    LiveRecords().erase(this);
}

void CQelPRecentContainerInfo::ForgetNode(const CQelPBarContainer* pNode) {
    if (pNode == NULL) return;
    for (CQelPRecentContainerInfo* pRecord : LiveRecords()) {
        if (pRecord->m_pRecentBarContainer == pNode) pRecord->m_pRecentBarContainer = NULL;
        if (pRecord->m_pRecentContainerOfTabWnd == pNode) pRecord->m_pRecentContainerOfTabWnd = NULL;
    }
}

CQelPRecentContainerInfo& CQelPRecentContainerInfo::operator=(const CQelPRecentContainerInfo& src) {
    if (this == &src) return *this;
    m_pRecentBarContainer = src.m_pRecentBarContainer;
    m_rectDockedRect = src.m_rectDockedRect;
    m_nRecentPercent = src.m_nRecentPercent;
    m_bIsRecentLeftBar = src.m_bIsRecentLeftBar;
    m_pRecentContainerOfTabWnd = src.m_pRecentContainerOfTabWnd;
    m_lstRecentListOfBars.RemoveAll();
    m_lstRecentListOfBars.AddTail(const_cast<CList<HWND, HWND>*>(&src.m_lstRecentListOfBars));
    return *this;
}

void CQelPRecentContainerInfo::Init() {
    ReleaseNode(m_pRecentBarContainer);
    ReleaseNode(m_pRecentContainerOfTabWnd);
    m_rectDockedRect.SetRect(0, 0, 30, 30);
    m_nRecentPercent = 50;
    m_bIsRecentLeftBar = TRUE;
    m_lstRecentListOfBars.RemoveAll();
}

void CQelPRecentContainerInfo::ReleaseNode(CQelPBarContainer*& pNode) {
    // A node its manager has already freed is only forgotten.
    if (pNode != NULL && CQelPBarContainer::IsLive(pNode)) {
        // A floating frame of panes stays (hidden) while a record names one
        // of its nodes: a node that no record names any more makes the frame
        // check itself again.
        HWND hFloatingFrame = NULL;
        if (CQelPBarContainerManager* pManager = pNode->m_pContainerManager)
            if (pManager->DefaultSlider == NULL &&
                DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pManager->GetDockSite()) != NULL)
                hFloatingFrame = pManager->GetDockSite()->GetSafeHwnd();
        if (pNode->Release() <= 0) {
            if (CQelPBarContainer::IsLive(pNode) && pNode->m_pContainerManager != NULL &&
                pNode->m_pContainerManager->RootContainer != NULL)
                pNode->m_pContainerManager->RootContainer->CollapseEmptyNodes();
            if (hFloatingFrame != NULL && ::IsWindow(hFloatingFrame))
                ::PostMessageW(hFloatingFrame, QelPMSG_CHECKEMPTYMINIFRAME, 0, 0);
        }
    }
    pNode = NULL;
}

void CQelPRecentContainerInfo::StoreDockInfo(CQelPBarContainer* pContainer, CQelPDockingControlBar* pBar,
                                             CQelPDockingControlBar* pTabbedBar) {
    // A failure on the way (out of memory while the tree is tidied) leaves
    // the record as far as it got: the pane is only remembered less well.
    try {
        StoreDockInfoUnguarded(pContainer, pBar, pTabbedBar);
    } catch (CException* e) {
        e->Delete();
    }
}

void CQelPRecentContainerInfo::StoreDockInfoUnguarded(CQelPBarContainer* pContainer, CQelPDockingControlBar* pBar,
                                                      CQelPDockingControlBar* pTabbedBar) {
    if (pContainer != NULL && !CQelPBarContainer::IsLive(pContainer)) pContainer = NULL;
    if (pContainer != NULL) {
        pContainer->AddRef();
        CQelPDockingControlBar* pOwn = pTabbedBar != NULL ? pTabbedBar : pBar;
        m_bIsRecentLeftBar = pContainer->m_pBarLeftTop == pOwn;
    }
    ReleaseNode(m_pRecentBarContainer);
    ReleaseNode(m_pRecentContainerOfTabWnd);
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->GetWindowRect(&m_rectDockedRect);
    if (pTabbedBar != NULL) {
        m_pRecentContainerOfTabWnd = pContainer;
        m_nRecentPercent = pTabbedBar->m_nContainerPercent;
    } else {
        m_pRecentBarContainer = pContainer;
        if (pBar != NULL) m_nRecentPercent = pBar->m_nContainerPercent;
    }
}

void CQelPRecentContainerInfo::CopyInfo(const CQelPRecentContainerInfo& src) {
    if (this == &src) return;
    CQelPBarContainer* pContainer =
        CQelPBarContainer::IsLive(src.m_pRecentBarContainer) ? src.m_pRecentBarContainer : NULL;
    CQelPBarContainer* pTabContainer =
        CQelPBarContainer::IsLive(src.m_pRecentContainerOfTabWnd) ? src.m_pRecentContainerOfTabWnd : NULL;
    if (pContainer != NULL) pContainer->AddRef();
    if (pTabContainer != NULL) pTabContainer->AddRef();
    ReleaseNode(m_pRecentBarContainer);
    ReleaseNode(m_pRecentContainerOfTabWnd);
    m_pRecentBarContainer = pContainer;
    m_pRecentContainerOfTabWnd = pTabContainer;
    m_rectDockedRect = src.m_rectDockedRect;
    m_nRecentPercent = src.m_nRecentPercent;
    m_bIsRecentLeftBar = src.m_bIsRecentLeftBar;
    m_lstRecentListOfBars.RemoveAll();
    m_lstRecentListOfBars.AddTail(const_cast<CList<HWND, HWND>*>(&src.m_lstRecentListOfBars));
}

// ---- CQelPRecentDockInfo -----------------------------------------------------------------------

CQelPRecentDockInfo::CQelPRecentDockInfo(CQelPControlBar* pBar) : m_pBar(pBar) { Init(); }

CQelPRecentDockInfo::~CQelPRecentDockInfo() {}

CQelPRecentDockInfo& CQelPRecentDockInfo::operator=(const CQelPRecentDockInfo& src) {
    if (this == &src) return *this;
    m_rectRecentFloatingRect = src.m_rectRecentFloatingRect;
    m_rectRecentDockedRect = src.m_rectRecentDockedRect;
    m_dwRecentAlignment = src.m_dwRecentAlignment;
    m_nRecentRowIndex = src.m_nRecentRowIndex;
    m_pRecentDockBar = src.m_pRecentDockBar;
    m_pRecentDockBarRow = src.m_pRecentDockBarRow;
    m_nRecentTabIndex = src.m_nRecentTabIndex;
    m_hRecentDefaultSlider = src.m_hRecentDefaultSlider;
    m_hRecentMiniFrame = src.m_hRecentMiniFrame;
    m_recentSliderInfo = src.m_recentSliderInfo;
    m_recentMiniFrameInfo = src.m_recentMiniFrameInfo;
    return *this;
}

void CQelPRecentDockInfo::Init() {
    m_rectRecentFloatingRect.SetRect(10, 10, 110, 110);
    m_rectRecentDockedRect.SetRectEmpty();
    m_dwRecentAlignment = CBRS_ALIGN_LEFT;
    m_nRecentRowIndex = 0;
    m_pRecentDockBar = NULL;
    m_pRecentDockBarRow = NULL;
    m_nRecentTabIndex = -1;
    m_hRecentDefaultSlider = NULL;
    m_hRecentMiniFrame = NULL;
}

void CQelPRecentDockInfo::Reset() {
    m_pRecentDockBar = NULL;
    m_pRecentDockBarRow = NULL;
    m_hRecentMiniFrame = NULL;
}

void CQelPRecentDockInfo::StoreDockInfo(CQelPBarContainer* pContainer, CQelPDockingControlBar* pTabbedBar) {
    CQelPDockingControlBar* pBar = DYNAMIC_DOWNCAST(CQelPDockingControlBar, m_pBar);
    if (pBar == NULL) return;
    CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL) {
        const HWND hPrevious = m_hRecentMiniFrame;
        m_hRecentMiniFrame = pMiniFrame->GetSafeHwnd();
        m_recentMiniFrameInfo.StoreDockInfo(pContainer, pBar, pTabbedBar);
        pMiniFrame->ScreenToClient(&m_recentMiniFrameInfo.m_rectDockedRect);
        pMiniFrame->GetWindowRect(&m_rectRecentFloatingRect);
        // The frame the pane leaves closes itself when nothing is left in it.
        if (hPrevious != NULL && ::IsWindow(hPrevious)) ::PostMessageW(hPrevious, QelPMSG_CHECKEMPTYMINIFRAME, 0, 0);
        return;
    }
    CQelPSlider* pSlider = pBar->GetDefaultSlider();
    if (pSlider == NULL && pTabbedBar != NULL) pSlider = pTabbedBar->GetDefaultSlider();
    if (pSlider != NULL) {
        m_recentSliderInfo.StoreDockInfo(pContainer, pBar, pTabbedBar);
        CWnd* pDockSite = pSlider->GetParent();
        if (pDockSite != NULL) pDockSite->ScreenToClient(&m_recentSliderInfo.m_rectDockedRect);
        m_hRecentDefaultSlider = pSlider->GetSafeHwnd();
        m_dwRecentAlignment = pSlider->GetCurrentAlignment();
        return;
    }
    m_hRecentMiniFrame = NULL;
    m_recentMiniFrameInfo.StoreDockInfo(NULL, pBar, NULL);
}

void CQelPRecentDockInfo::CopyRecentInfo(BOOL bDocked, const CQelPRecentDockInfo& src) {
    if (bDocked) {
        m_dwRecentAlignment = src.m_dwRecentAlignment;
        m_hRecentDefaultSlider = src.m_hRecentDefaultSlider;
        m_recentSliderInfo.CopyInfo(src.m_recentSliderInfo);
    } else {
        m_rectRecentFloatingRect = src.m_rectRecentFloatingRect;
        m_hRecentMiniFrame = src.m_hRecentMiniFrame;
        m_recentMiniFrameInfo.CopyInfo(src.m_recentMiniFrameInfo);
    }
}

CQelPBarContainer* CQelPRecentDockInfo::GetRecentContainer(BOOL bDocked) const {
    CQelPBarContainer* p =
        bDocked ? m_recentSliderInfo.m_pRecentBarContainer : m_recentMiniFrameInfo.m_pRecentBarContainer;
    return CQelPBarContainer::IsLive(p) ? p : NULL;
}

CQelPBarContainer* CQelPRecentDockInfo::GetRecentTabbedBar(BOOL bDocked) const {
    CQelPBarContainer* p =
        bDocked ? m_recentSliderInfo.m_pRecentContainerOfTabWnd : m_recentMiniFrameInfo.m_pRecentContainerOfTabWnd;
    return CQelPBarContainer::IsLive(p) ? p : NULL;
}

CRect& CQelPRecentDockInfo::GetRecentRect(BOOL bDocked) {
    return bDocked ? m_recentSliderInfo.m_rectDockedRect : m_recentMiniFrameInfo.m_rectDockedRect;
}

int CQelPRecentDockInfo::GetRecentPercent(BOOL bDocked) const {
    return bDocked ? m_recentSliderInfo.m_nRecentPercent : m_recentMiniFrameInfo.m_nRecentPercent;
}

BOOL CQelPRecentDockInfo::IsRecentLeftBar(BOOL bDocked) const {
    return bDocked ? m_recentSliderInfo.m_bIsRecentLeftBar : m_recentMiniFrameInfo.m_bIsRecentLeftBar;
}

CList<HWND, HWND>* CQelPRecentDockInfo::GetRecentNeighbours(BOOL bDocked) {
    return bDocked ? &m_recentSliderInfo.m_lstRecentListOfBars : &m_recentMiniFrameInfo.m_lstRecentListOfBars;
}

void CQelPRecentDockInfo::SetNeighbours(const CList<HWND, HWND>& lst, BOOL bDocked) {
    CList<HWND, HWND>* pList = GetRecentNeighbours(bDocked);
    pList->RemoveAll();
    pList->AddTail(const_cast<CList<HWND, HWND>*>(&lst));
}

CQelPSlider* CQelPRecentDockInfo::GetRecentSlider() const {
    if (m_hRecentDefaultSlider == NULL || !::IsWindow(m_hRecentDefaultSlider)) return NULL;
    return DYNAMIC_DOWNCAST(CQelPSlider, CWnd::FromHandlePermanent(m_hRecentDefaultSlider));
}

CQelPDockingControlBar* CQelPRecentDockInfo::GetRecentTabbedPane(BOOL bDocked) const {
    CQelPBarContainer* pNode = GetRecentTabbedBar(bDocked);
    if (pNode == NULL) return NULL;
    // A node taken out of its tree keeps sides that nobody maintains any more.
    CQelPBarContainerManager* pManager = pNode->m_pContainerManager;
    if (pManager == NULL || pManager->RootContainer == NULL || pManager->RootContainer->FindContainer(pNode, 3) == NULL)
        return NULL;
    CQelPDockingControlBar* pPane = IsRecentLeftBar(bDocked) ? pNode->m_pBarLeftTop : pNode->m_pBarRightBottom;
    if (pPane == NULL || !pManager->ListsBar(pPane) || pPane->GetSafeHwnd() == NULL) return NULL;
    return pPane;
}
