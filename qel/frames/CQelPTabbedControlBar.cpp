// The concrete tabbed docking pane (see the header).
#include "CQelPGlobalUtils.h"
#include "CQelPTabWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPVisualManager.h"
#include "QelRegisteredMessages.h"

// Archives name this class with the versionable schema 2.
IMPLEMENT_SERIAL(CQelPTabbedControlBar, CQelPBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

int CQelPTabbedControlBar::m_nResetCountForTest = 0;
CList<HWND, HWND> CQelPTabbedControlBar::AllTabbedBars;
int CQelPTabbedControlBar::TabStyle = 0;
BOOL CQelPTabbedControlBar::TabLocation = FALSE;
BOOL CQelPTabbedControlBar::AutoColor = FALSE;
CArray<COLORREF, COLORREF> CQelPTabbedControlBar::AutoColorList;
CRuntimeClass* CQelPTabbedControlBar::TabWndRuntimeClass = RUNTIME_CLASS(CQelPTabWnd);

BEGIN_MESSAGE_MAP(CQelPTabbedControlBar, CQelPBaseTabbedBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// The look every tabbed pane's tab window takes from the visual manager.
void ApplyLook(CQelPTabWnd* pTabWnd) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const int nStyle = pLook->GetDockingTabStyle();
    if (nStyle >= 0) pTabWnd->SetTabStyle(nStyle);
    pTabWnd->SetUpperCaseLabels(pLook->UsesUpperCaseTabLabels());
    // Whether the tab window draws the frame around its page area.
    pTabWnd->SetDrawFrame(pLook->QueryTabbedPaneOption());
}
}  // namespace

CQelPTabbedControlBar::CQelPTabbedControlBar(BOOL bAutoDestroy) : CQelPBaseTabbedBar(bAutoDestroy) {}

CQelPTabbedControlBar::~CQelPTabbedControlBar() {}

int CQelPTabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPBaseTabbedBar::OnCreate(lpCreateStruct) == -1) return -1;
    CObject* pObject = TabWndRuntimeClass != NULL ? TabWndRuntimeClass->CreateObject() : NULL;
    CQelPTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPTabWnd, pObject);
    if (pTabWnd == NULL) {
        delete pObject;
        return -1;
    }
    const CRect rect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    if (!pTabWnd->Create(TabStyle, rect, this, TabWndId,
                         TabLocation ? CQelPBaseTabWnd::LOCATION_TOP : CQelPBaseTabWnd::LOCATION_BOTTOM, FALSE)) {
        delete pTabWnd;
        return -1;
    }
    m_pTabWnd = pTabWnd;
    pTabWnd->m_bActivateTabOnRightClick = TRUE;
    if (AutoColor) {
        pTabWnd->SetAutoColoring(TRUE);
        pTabWnd->SetAutoColorList(AutoColorList);
    }
    // The panes in the tabs outlive their tabs.
    pTabWnd->m_bAutoDestroyWindow = FALSE;
    pTabWnd->SetHideSingleTab(TRUE);
    ApplyLook(pTabWnd);
    AllTabbedBars.AddTail(m_hWnd);
    return 0;
}

void CQelPTabbedControlBar::OnDestroy() {
    if (POSITION pos = AllTabbedBars.Find(m_hWnd)) AllTabbedBars.RemoveAt(pos);
    CQelPBaseTabbedBar::OnDestroy();
}

void CQelPTabbedControlBar::ResetTabs() {
    m_nResetCountForTest++;
    for (POSITION pos = AllTabbedBars.GetHeadPosition(); pos != NULL;) {
        const HWND hWnd = AllTabbedBars.GetNext(pos);
        if (!::IsWindow(hWnd)) continue;
        CQelPTabbedControlBar* pBar = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, CWnd::FromHandlePermanent(hWnd));
        CQelPTabWnd* pTabWnd = pBar != NULL ? DYNAMIC_DOWNCAST(CQelPTabWnd, pBar->GetTabWindow()) : NULL;
        if (pTabWnd == NULL) continue;
        ApplyLook(pTabWnd);
        pTabWnd->SetTabStyle(TabStyle);
        pTabWnd->RecalcLayout();
        if (AutoColor) {
            pTabWnd->SetAutoColoring(TRUE);
            pTabWnd->SetAutoColorList(AutoColorList);
        } else {
            pTabWnd->SetAutoColoring(FALSE);
            pTabWnd->SetAutoColorList(CArray<COLORREF, COLORREF>());
        }
    }
}

void CQelPTabbedControlBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    if (m_pTabWnd == NULL || m_pTabWnd->GetSafeHwnd() == NULL) return;
    CRect rect;
    m_pTabWnd->GetTabsRect(rect);
    m_pTabWnd->ClientToScreen(&rect);
    if (IsTabLocationBottom())
        rectTabAreaBottom = rect;
    else
        rectTabAreaTop = rect;
}

BOOL CQelPTabbedControlBar::IsTabLocationBottom() const {
    return m_pTabWnd == NULL || m_pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
}

void CQelPTabbedControlBar::OnPressCloseButton() {
    if (m_pTabWnd == NULL) return;
    CWnd* pFrame = FindParentFrame(this);
    CWnd* pActive = m_pTabWnd->GetActiveWnd();
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
        pFrame->SendMessage(QelM_ON_PRESS_CLOSE_BUTTON, 0, (LPARAM)pActive) != 0)
        return;
    // The frame was asked already: the whole pane closes as a docking pane
    // does, leaving auto-hide first.
    if (m_pTabWnd->GetVisibleTabsNum() == 1) ClosePane();
    m_pTabWnd->ShowTab(m_pTabWnd->GetActiveTab(), FALSE, TRUE, FALSE);
}

BOOL CQelPTabbedControlBar::DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide) {
    if (m_pTabWnd == NULL || m_pTabWnd->GetTabsNum() < 2) return FALSE;
    return CQelPBaseTabbedBar::DetachControlBar(pBar, nTabNum, nDockMethod, bHide);
}

BOOL CQelPTabbedControlBar::FloatTab(CWnd* pBar, BOOL bHide) {
    if (m_pTabWnd == NULL || m_pTabWnd->GetTabsNum() < 1) return FALSE;
    return CQelPBaseTabbedBar::FloatTab(pBar, bHide);
}
