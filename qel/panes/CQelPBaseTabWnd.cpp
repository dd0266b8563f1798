// CQelPBaseTabWnd: the tab records, adding, removing, showing and moving
// tabs, colours, images, fonts and the notifications to the owner (see the
// header).
#include <algorithm>

#include "CQelPBaseTabWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPngImage.h"
#include "CQelPToolBarImages.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelTabNeighbours.h"

IMPLEMENT_DYNAMIC(CQelPBaseTabWnd, CQelPWnd)

int CQelPBaseTabWnd::TabTextMargin = 4;
int CQelPBaseTabWnd::TabImageMargin = 4;

QelPTabToolTipInfo& QelPTabToolTipInfo::Get() {
    static QelPTabToolTipInfo info = {CString(), NULL, -1};
    return info;
}

namespace {

// The built-in automatic palettes: true colour, and 8 bits per pixel or less.
const COLORREF AutoColorsTrue[] = {RGB(197, 212, 242), RGB(255, 220, 120), RGB(190, 206, 161), RGB(240, 160, 161),
                                   RGB(188, 168, 225), RGB(156, 193, 182), RGB(247, 184, 134), RGB(217, 173, 194),
                                   RGB(165, 194, 215), RGB(179, 166, 190), RGB(234, 214, 163), RGB(246, 250, 125),
                                   RGB(181, 233, 157), RGB(95, 195, 207),  RGB(193, 131, 131), RGB(202, 202, 213)};
const COLORREF AutoColorsLow[] = {RGB(0, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(192, 192, 192),
                                  RGB(255, 255, 0)};

// Image list colour depth for a bitmap's bits per pixel.
UINT ColorDepthFlag(int nBitsPixel) {
    switch (nBitsPixel) {
    case 8: return ILC_COLOR8;
    case 16: return ILC_COLOR16;
    case 24: return ILC_COLOR24;
    case 32: return ILC_COLOR32;
    default: return ILC_COLOR4;
    }
}

}  // namespace

CQelPBaseTabWnd::CQelPBaseTabWnd()
    : m_bEnableWrapping(FALSE),
      m_bActivateLastVisibleTab(FALSE),
      m_bHighLightTabs(FALSE),
      m_bActivateTabOnRightClick(FALSE),
      m_bAutoDestroyWindow(FALSE),
      m_bHideInactiveWnd(TRUE),
      m_bEnableTabSwap(TRUE),
      m_bDontActivateView(FALSE),
      m_bSingleTabInert(FALSE),
      m_bPropSheetTabs(FALSE),
      m_bIsMDITabs(FALSE),
      m_bKeepHiddenOnInsert(FALSE),
      m_bAllowRemovingPlaceholder(FALSE),
      m_bActivatePrevOnRemove(FALSE),
      m_bIconsFixedSize(FALSE),
      m_bActiveCaption(FALSE),
      m_bOwnDrawing(FALSE),
      m_bSecondColor(FALSE),
      m_pDockingBarWrapperRTC(NULL),
      m_location(LOCATION_BOTTOM),
      m_iTabsNum(0),
      m_iActiveTab(-1),
      m_iTabBeforeDrag(-1),
      m_hImageList(NULL),
      m_sizeImage(0, 0),
      m_pToolTip(NULL),
      m_pToolTipClose(NULL),
      m_bCustomToolTips(FALSE),
      m_iCurTab(-1),
      m_nNextTabID(1),
      m_nTabBorderSize(2),
      m_nTabsHeight(0),
      m_bMultipleSelection(FALSE),
      m_bKeepSelection(FALSE),
      m_iHighlighted(-1),
      m_iPressed(-1),
      m_bActivateOnBtnUp(FALSE),
      m_bHideSingleTab(FALSE),
      m_clrActiveTabBk(QelNoColor),
      m_clrActiveTabFg(QelNoColor),
      m_bLargeFont(FALSE),
      m_bDrawNoPrefix(FALSE),
      m_bLabelsUpperCase(FALSE),
      m_iEditedTab(-1),
      m_pInPlaceEdit(NULL),
      m_bIsInPlaceEdit(FALSE),
      m_bDragging(FALSE),
      m_ptDragStart(0, 0),
      m_nDragOffset(0),
      m_nRestoredActiveTab(0),
      m_nRestoredLocation(-1),
      m_bIsAutoColor(FALSE),
      m_bIsDefaultAutoColor(TRUE),
      m_iPrevActiveTab(-1),
      m_bSetActiveTabFired(FALSE),
      m_bUserSelectedTab(FALSE),
      m_bWindowPosChanged(FALSE),
      m_bSetActiveTabByUser(FALSE),
      m_bIsOutlookWnd(FALSE) {}

CQelPBaseTabWnd::~CQelPBaseTabWnd() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    // Records still here belong to a window that was never created or whose
    // WM_DESTROY did not run (CleanUp deletes them otherwise).
    for (int i = 0; i < m_arTabs.GetSize(); i++) delete m_arTabs[i];
    m_arTabs.RemoveAll();
    delete m_pInPlaceEdit;
}

BEGIN_MESSAGE_MAP(CQelPBaseTabWnd, CQelPWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_DESTROY()
    ON_WM_CREATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_MBUTTONUP()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPBaseTabWnd::OnNeedTipText)
    ON_MESSAGE(WM_SETFONT, &CQelPBaseTabWnd::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPBaseTabWnd::OnGetFont)
END_MESSAGE_MAP()

// ---- Window lifecycle ------------------------------------------------------------

int CQelPBaseTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (FindParentFrame(this) == NULL) m_bEnableWrapping = FALSE;
    // The drop target needs OLE on this thread; Register fails without it.
    m_DropTarget.Register(this);
    return 0;
}

void CQelPBaseTabWnd::OnDestroy() {
    CleanUp();
    CQelPWnd::OnDestroy();
}

void CQelPBaseTabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CQelPWnd::OnWindowPosChanged(lpwndpos);
    m_bWindowPosChanged = TRUE;
}

void CQelPBaseTabWnd::OnSysColorChange() {
    CQelPWnd::OnSysColorChange();
    InitAutoColors();
}

void CQelPBaseTabWnd::CleanUp() {
    for (int i = 0; i < m_iTabsNum; i++) {
        CQelPTabInfo* pTab = m_arTabs[i];
        if (pTab == NULL) continue;
        if (pTab->m_bIsNewTabPlaceholder) {
            delete pTab;
            continue;
        }
        HWND hWnd = pTab->m_pWnd != NULL ? pTab->m_pWnd->m_hWnd : NULL;
        // A window destroyed behind its object (which still holds the handle)
        // has nothing left to destroy; its record goes like any other, or it
        // and its icon copies would outlive the tab window.
        if (hWnd != NULL && !::IsWindow(hWnd)) {
            delete pTab;
            continue;
        }
        const BOOL bBar = QelTabNeighbours::IsControlBar(pTab->m_pWnd);
        if (m_bAutoDestroyWindow && hWnd != NULL) pTab->m_pWnd->DestroyWindow();
        // A destroyed control bar takes its tab record down itself.
        if (!(bBar && m_bAutoDestroyWindow)) delete pTab;
    }
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CQelPTooltipManager::DeleteToolTip(m_pToolTipClose);
    m_arTabs.RemoveAll();
    m_arTabIndexes.RemoveAll();
    m_iTabsNum = 0;
    m_iActiveTab = -1;
}

// ---- Notifications ---------------------------------------------------------------------

CWnd* CQelPBaseTabWnd::GetTabNotifyFrame(CWnd* pTopFrame) {
    if (pTopFrame != NULL && QelTabNeighbours::IsDetachedMDIFrame(pTopFrame)) {
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != NULL && pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return pMain;
    }
    return pTopFrame;
}

LRESULT CQelPBaseTabWnd::NotifyOwners(UINT uiMsg, WPARAM wParam, LPARAM lParam, LRESULT* pFrameReply) {
    if (pFrameReply != NULL) *pFrameReply = 0;
    CWnd* pParent = GetParent();
    LRESULT lResult = pParent != NULL ? pParent->SendMessage(uiMsg, wParam, lParam) : 0;
    CWnd* pTop = GetTopLevelFrameOrOverride(this);
    if (pTop != NULL && pTop != pParent) {
        CWnd* pFrame = GetTabNotifyFrame(pTop);
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
            LRESULT lFrame = pFrame->SendMessage(uiMsg, wParam, lParam);
            if (pFrameReply != NULL) *pFrameReply = lFrame;
        }
    }
    return lResult;
}

void CQelPBaseTabWnd::FireChangeActiveTab(int nNewTab) {
    m_bSetActiveTabFired = TRUE;
    if (g_QelGlobalData.bAccessibilitySupport && nNewTab >= 0 && nNewTab < m_iTabsNum) {
        m_AccData.Clear();
        SetTabAccData(m_arTabs[nNewTab], m_AccData, nNewTab == m_iActiveTab);
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_SELECTION, GetSafeHwnd(), OBJID_CLIENT, nNewTab + 1);
    }
    NotifyOwners(QelM_ONCHANGE_ACTIVE_TAB, nNewTab, (LPARAM)this);
}

BOOL CQelPBaseTabWnd::FireChangingActiveTab(int nNewTab) {
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->SendMessage(QelM_ON_CHANGING_ACTIVE_TAB, nNewTab, (LPARAM)this) != 0) return TRUE;
    LRESULT lFrame = 0;
    CWnd* pTop = GetTopLevelFrameOrOverride(this);
    if (pTop != NULL && pTop != pParent) {
        CWnd* pFrame = GetTabNotifyFrame(pTop);
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
            lFrame = pFrame->SendMessage(QelM_ON_CHANGING_ACTIVE_TAB, nNewTab, (LPARAM)this);
    }
    return lFrame != 0;
}

BOOL CQelPBaseTabWnd::FireNewTab() {
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->SendMessage(QelM_NEW_TAB, 0, (LPARAM)this) != 0) return TRUE;
    CWnd* pTop = GetTopLevelFrameOrOverride(this);
    if (pTop != NULL && pTop != pParent) {
        CWnd* pFrame = GetTabNotifyFrame(pTop);
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
            return pFrame->SendMessage(QelM_NEW_TAB, 0, (LPARAM)this) != 0;
    }
    return FALSE;
}

LRESULT CQelPBaseTabWnd::FireChangeTabSelection() {
    LRESULT lFrame = 0;
    CWnd* pParent = GetParent();
    LRESULT lParent = NotifyOwners(QelM_CHANGE_TAB_SELECTION, 0, (LPARAM)this, &lFrame);
    CWnd* pTop = GetTopLevelFrameOrOverride(this);
    return (pTop != NULL && pTop != pParent) ? lFrame : lParent;
}

// ---- Tooltip tools ------------------------------------------------------------------------

void CQelPBaseTabWnd::AddTabTools(CQelPTabInfo* pTab) {
    CRect rectEmpty(0, 0, 0, 0);
    if (m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->AddTool(this, m_bCustomToolTips ? LPSTR_TEXTCALLBACK : (LPCTSTR)pTab->m_strText, &rectEmpty,
                            pTab->m_iTabID);
    if (m_pToolTipClose->GetSafeHwnd() != NULL)
        m_pToolTipClose->AddTool(this, LPSTR_TEXTCALLBACK, &rectEmpty, pTab->m_iTabID);
}

void CQelPBaseTabWnd::DeleteTabTools(CQelPTabInfo* pTab) {
    if (m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->DelTool(this, pTab->m_iTabID);
    if (m_pToolTipClose->GetSafeHwnd() != NULL) m_pToolTipClose->DelTool(this, pTab->m_iTabID);
}

void CQelPBaseTabWnd::UpdateTabToolText(CQelPTabInfo* pTab) {
    if (m_pToolTip->GetSafeHwnd() == NULL) return;
    if (m_bCustomToolTips) {
        TTTOOLINFOW ti = {};
        CRect rectTool(0, 0, 0, 0);
        if (m_pToolTip->GetToolInfo(ti, this, pTab->m_iTabID)) rectTool = ti.rect;
        m_pToolTip->DelTool(this, pTab->m_iTabID);
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectTool, pTab->m_iTabID);
    } else {
        m_pToolTip->UpdateTipText(pTab->m_strText, this, pTab->m_iTabID);
    }
}

BOOL CQelPBaseTabWnd::EnableOwnerToolTips(BOOL bEnable) {
    if (m_bCustomToolTips == bEnable) return TRUE;
    m_bCustomToolTips = bEnable;
    if (m_pToolTip->GetSafeHwnd() != NULL) {
        for (int i = 0; i < m_iTabsNum; i++) {
            CQelPTabInfo* pTab = m_arTabs[i];
            if (bEnable) {
                UpdateTabToolText(pTab);
            } else {
                m_pToolTip->UpdateTipText(pTab->m_strText, this, pTab->m_iTabID);
            }
        }
    }
    RecalcLayout();
    return TRUE;
}

// ---- Adding and inserting ---------------------------------------------------------------

void CQelPBaseTabWnd::AddTab(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId, BOOL bDetachable) {
    InsertTab(pTabWnd, uiResTabLabel, -1, uiImageId, bDetachable);
}

void CQelPBaseTabWnd::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId, BOOL bDetachable) {
    if (pTabWnd != NULL && pTabWnd->GetSafeHwnd() != NULL && pTabWnd->GetDlgCtrlID() == -1) return;
    InsertTab(pTabWnd, lpszTabLabel, -1, uiImageId, bDetachable);
}

void CQelPBaseTabWnd::InsertTab(CWnd* pNewWnd, UINT uiResTabLabel, int nInsertAt, UINT uiImageId, BOOL bDetachable) {
    if (pNewWnd == NULL || pNewWnd->GetSafeHwnd() == NULL || pNewWnd->GetDlgCtrlID() == -1) return;
    CString strLabel;
    HINSTANCE hInst = AfxFindStringResourceHandle(uiResTabLabel);
    if (hInst != NULL) strLabel.LoadString(hInst, uiResTabLabel);
    InsertTab(pNewWnd, (LPCTSTR)strLabel, nInsertAt, uiImageId, bDetachable);
}

void CQelPBaseTabWnd::InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId, BOOL bDetachable) {
    const CString strLabel = lpszTabLabel != NULL ? lpszTabLabel : _T("");
    pNewWnd = CreateWrapper(pNewWnd, strLabel, bDetachable);

    if (GetSafeHwnd() != NULL && !IsWindowVisible() && !m_bKeepHiddenOnInsert) ShowWindow(SW_SHOW);

    if (nInsertAt < 0 || nInsertAt > m_iTabsNum) nInsertAt = m_iTabsNum;
    if (IsNewTabEnabled() && nInsertAt == m_iTabsNum && m_iTabsNum > 0 &&
        m_arTabs[m_iTabsNum - 1]->m_bIsNewTabPlaceholder)
        nInsertAt--;

    CWnd* pWndActiveOld = GetActiveWnd();

    const BOOL bKeepDetachable = bDetachable && QelTabNeighbours::IsDockingPane(pNewWnd);
    CQelPTabInfo* pTab = new CQelPTabInfo(strLabel, (int)uiImageId, pNewWnd, m_nNextTabID, bKeepDetachable);
    m_arTabs.InsertAt(nInsertAt, pTab);
    m_iTabsNum++;

    AddTabTools(pTab);
    m_nNextTabID++;

    m_arTabIndexes.RemoveAll();
    ClearMultiSelection();
    OnChangeTabs();
    RecalcLayout();

    if (m_iTabsNum == 1 && !m_bIsMDITabs) {
        SetActiveTab(0);
    } else {
        m_iPrevActiveTab = m_iActiveTab;
        if (nInsertAt == m_iActiveTab) {
            // The tab now at the active index is the new one.
            m_iPrevActiveTab = m_iActiveTab + 1;
            if (m_bHideInactiveWnd && pWndActiveOld->GetSafeHwnd() != NULL) pWndActiveOld->ShowWindow(SW_HIDE);
            if (pNewWnd->GetSafeHwnd() != NULL) pNewWnd->ShowWindow(SW_SHOWNORMAL);
        } else if (m_bHideInactiveWnd && pNewWnd->GetSafeHwnd() != NULL) {
            pNewWnd->ShowWindow(SW_HIDE);
        }
    }

    if (!m_bHideInactiveWnd && !m_bIsMDITabs && GetSafeHwnd() != NULL && IsWindowVisible() &&
        pWndActiveOld->GetSafeHwnd() != NULL)
        pWndActiveOld->BringWindowToTop();
}

// ---- Removing ------------------------------------------------------------------------------

int CQelPBaseTabWnd::FindNeighbourVisibleTab(int iRemoved, int iStart) const {
    int iCandidate = iStart;
    for (int i = m_iTabsNum - 1; i >= 0; i--) {
        if (i >= iRemoved) {
            if (m_arTabs[i]->m_bVisible) iCandidate = i;
        } else {
            if (iCandidate >= 0 && iCandidate < m_iTabsNum) break;
            if (m_arTabs[i]->m_bVisible) iCandidate = i;
        }
    }
    return iCandidate >= 0 && iCandidate < m_iTabsNum ? iCandidate : -1;
}

BOOL CQelPBaseTabWnd::RemoveTab(int iTab, BOOL bRecalcLayout) {
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    if (m_iTabsNum == 1) {
        RemoveAllTabs();
        return TRUE;
    }
    CQelPTabInfo* pTab = m_arTabs[iTab];
    if (pTab->m_bIsNewTabPlaceholder && !m_bAllowRemovingPlaceholder) return FALSE;

    DeleteTabTools(pTab);
    m_arTabs.RemoveAt(iTab);
    m_iTabsNum--;
    m_arTabIndexes.RemoveAll();

    if (m_bAutoDestroyWindow && pTab->m_pWnd != NULL && ::IsWindow(pTab->m_pWnd->GetSafeHwnd()))
        pTab->m_pWnd->DestroyWindow();
    delete pTab;

    // A removal at or before the active tab chooses a candidate: the first
    // visible tab at the removed position, else the nearest before it (or
    // the last visible tab). The active tab is given up unless it stays by
    // the activate-previous rule, which keeps it when another tab goes.
    int iCandidate = -1;
    const BOOL bWasActive = iTab == m_iActiveTab;
    if (m_iActiveTab >= iTab) {
        if (m_bActivateLastVisibleTab) {
            GetLastVisibleTab(iCandidate);
        } else {
            iCandidate = FindNeighbourVisibleTab(iTab, m_iActiveTab);
        }
        if (bWasActive || !m_bActivatePrevOnRemove)
            m_iActiveTab = -1;
        else if (m_iActiveTab > iTab)
            m_iActiveTab--;
    }

    ClearMultiSelection();
    OnChangeTabs();

    if (bRecalcLayout) {
        RecalcLayout();
        if (iCandidate >= 0) {
            if (m_bActivatePrevOnRemove && !bWasActive) {
                // Another tab went: the active one stays; the remembered
                // previous tab follows the removal.
                if (m_iPrevActiveTab == iTab) {
                    m_iPrevActiveTab = -1;
                } else if (m_iPrevActiveTab > iTab) {
                    m_iPrevActiveTab--;
                }
            } else {
                int iToActivate = iCandidate;
                if (m_bActivatePrevOnRemove && m_iPrevActiveTab >= 0 && m_iPrevActiveTab != iTab)
                    iToActivate = m_iPrevActiveTab > iTab ? m_iPrevActiveTab - 1 : m_iPrevActiveTab;
                int iVisible = -1;
                GetFirstVisibleTab(iToActivate, iVisible);
                SetActiveTab(iVisible);
            }
        } else if (m_bActivatePrevOnRemove) {
            if (m_iPrevActiveTab == iTab) {
                m_iPrevActiveTab = -1;
            } else if (m_iPrevActiveTab > iTab) {
                m_iPrevActiveTab--;
            }
        }
        FireChangeActiveTab(m_iActiveTab);
    }
    return TRUE;
}

void CQelPBaseTabWnd::RemoveAllTabs() {
    m_iActiveTab = -1;
    m_nNextTabID = 1;
    CQelPTabInfo* pPlaceholder = NULL;
    for (int i = m_iTabsNum - 1; i >= 0; i--) {
        CQelPTabInfo* pTab = m_arTabs[i];
        // The placeholder stays unless it is being removed on purpose (the
        // new-tab option switched off while it is the only tab).
        if (pTab->m_bIsNewTabPlaceholder && !m_bAllowRemovingPlaceholder) {
            pPlaceholder = pTab;
            continue;
        }
        DeleteTabTools(pTab);
        if (m_bAutoDestroyWindow && pTab->m_pWnd != NULL && ::IsWindow(pTab->m_pWnd->GetSafeHwnd()))
            pTab->m_pWnd->DestroyWindow();
        delete pTab;
    }
    m_arTabs.RemoveAll();
    m_arTabIndexes.RemoveAll();
    m_iTabsNum = 0;
    if (pPlaceholder != NULL) {
        m_arTabs.Add(pPlaceholder);
        m_iTabsNum = 1;
    }
    ClearMultiSelection();
    OnChangeTabs();
    RecalcLayout();
    FireChangeActiveTab(-1);
}

// ---- Showing and hiding ------------------------------------------------------------------

int CQelPBaseTabWnd::GetVisibleTabsNum() const {
    int n = 0;
    for (int i = 0; i < m_iTabsNum; i++) n += m_arTabs[i]->m_bVisible ? 1 : 0;
    return n;
}

BOOL CQelPBaseTabWnd::ShowTab(int iTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate) {
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    CQelPTabInfo* pTab = m_arTabs[iTab];
    if (pTab->m_bVisible == bShow) return TRUE;

    const int nVisibleBefore = GetVisibleTabsNum();
    pTab->m_bVisible = bShow;
    int iTarget = -1;
    if (bShow) {
        iTarget = nVisibleBefore == 0 ? iTab : m_iActiveTab;
    } else {
        if (m_bHideInactiveWnd && pTab->m_pWnd->GetSafeHwnd() != NULL) pTab->m_pWnd->ShowWindow(SW_HIDE);
        if (iTab == m_iActiveTab) {
            iTarget = FindNeighbourVisibleTab(iTab, -1);
            m_iActiveTab = -1;
        }
    }
    if (bRecalcLayout) RecalcLayout();
    if ((iTarget >= 0 && !bShow && m_iActiveTab == -1) || bActivate || nVisibleBefore == 0) {
        SetActiveTab(iTarget);
        FireChangeActiveTab(m_iActiveTab);
    }
    return TRUE;
}

BOOL CQelPBaseTabWnd::IsTabVisible(int iTab) const {
    return iTab >= 0 && iTab < m_iTabsNum && m_arTabs[iTab]->m_bVisible;
}

CWnd* CQelPBaseTabWnd::GetFirstVisibleTab(int iStartFrom, int& iTabNum) {
    for (int i = iStartFrom < 0 ? 0 : iStartFrom; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bVisible) {
            iTabNum = i;
            return m_arTabs[i]->m_pWnd;
        }
    }
    if (iStartFrom > 0) return GetFirstVisibleTab(0, iTabNum);
    iTabNum = -1;
    return NULL;
}

CWnd* CQelPBaseTabWnd::GetFirstVisibleTab(int& iTabNum) { return GetFirstVisibleTab(0, iTabNum); }

CWnd* CQelPBaseTabWnd::GetLastVisibleTab(int& iTabNum) {
    for (int i = m_iTabsNum - 1; i >= 0; i--) {
        if (m_arTabs[i]->m_bVisible) {
            iTabNum = i;
            return m_arTabs[i]->m_pWnd;
        }
    }
    iTabNum = -1;
    return NULL;
}

int CQelPBaseTabWnd::GetNthVisibleTab(int n) const {
    int nCount = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bVisible && ++nCount == n) return i;
    }
    return -1;
}

// ---- Moving and reordering ---------------------------------------------------------------

void CQelPBaseTabWnd::SwapTabs(int nFisrtTabID, int nSecondTabID) {
    if (nFisrtTabID >= m_iTabsNum || nSecondTabID >= m_iTabsNum) return;
    if (IsNewTabEnabled() && m_iTabsNum > 0 && m_arTabs[m_iTabsNum - 1]->m_bIsNewTabPlaceholder &&
        (nFisrtTabID == m_iTabsNum - 1 || nSecondTabID == m_iTabsNum - 1))
        return;
    CQelPTabInfo* pFirst = m_arTabs[nFisrtTabID];
    m_arTabs[nFisrtTabID] = m_arTabs[nSecondTabID];
    m_arTabs[nSecondTabID] = pFirst;
}

void CQelPBaseTabWnd::MoveTab(int nSource, int nDest) {
    if (nSource == nDest && !m_bIsMDITabs) return;
    CQelPTabInfo* pSource = m_arTabs[nSource];
    CQelPTabInfo* pActive = m_arTabs[m_iActiveTab];
    if (IsNewTabEnabled() && m_arTabs[m_iTabsNum - 1]->m_bIsNewTabPlaceholder && nDest == m_iTabsNum - 1) nDest--;

    if (m_bIsMDITabs) {
        if (m_arTabIndexes.GetSize() != m_iTabsNum) {
            m_arTabIndexes.SetSize(m_iTabsNum);
            for (int i = 0; i < m_iTabsNum; i++) m_arTabIndexes[i] = i;
        }
        if (nDest == -1) nDest = m_iTabsNum - 1;
        int iPos = -1;
        for (int i = 0; i < m_arTabIndexes.GetSize(); i++) {
            if (m_arTabIndexes[i] == nSource) {
                iPos = i;
                break;
            }
        }
        if (iPos >= 0) {
            m_arTabIndexes.RemoveAt(iPos);
            m_arTabIndexes.InsertAt(nDest, nSource);
        }
        RecalcLayout();
        return;
    }

    if (nDest == -1) {
        m_arTabs.Add(pSource);
        m_arTabs.RemoveAt(nSource);
    } else {
        m_arTabs.RemoveAt(nSource);
        m_arTabs.InsertAt(nDest, pSource);
    }
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i] == pActive) {
            if (i != m_iActiveTab) {
                SetActiveTab(i);
                FireChangeActiveTab(i);
            }
            break;
        }
    }
    RecalcLayout();
}

BOOL CQelPBaseTabWnd::SetTabsOrder(const CArray<int, int>& arOrder) {
    if (arOrder.GetSize() != m_iTabsNum) return FALSE;
    CQelPTabInfo* pActive = m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum ? m_arTabs[m_iActiveTab] : NULL;
    CArray<CQelPTabInfo*, CQelPTabInfo*> arNew;
    arNew.SetSize(m_iTabsNum);
    for (int i = 0; i < m_iTabsNum; i++) {
        const int iFrom = arOrder[i];
        if (iFrom < 0 || iFrom >= m_iTabsNum) return FALSE;
        arNew[i] = m_arTabs[iFrom];
    }
    m_arTabs.Copy(arNew);
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i] == pActive) {
            m_iActiveTab = i;
            break;
        }
    }
    return TRUE;
}

BOOL CQelPBaseTabWnd::IsFirstTab(int iTab) const {
    if (m_arTabIndexes.GetSize() == m_iTabsNum && m_iTabsNum > 0) return m_arTabIndexes[0] == iTab;
    return iTab == 0;
}

void CQelPBaseTabWnd::SetLocation(int location) {
    m_location = location;
    RecalcLayout();
    CWnd* pParent = GetParent();
    if (pParent->GetSafeHwnd() != NULL)
        pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// ---- Queries by index -----------------------------------------------------------------------

CQelPTabInfo* CQelPBaseTabWnd::GetTabInfo(int iTab) const {
    return iTab >= 0 && iTab < m_iTabsNum ? m_arTabs[iTab] : NULL;
}

CWnd* CQelPBaseTabWnd::GetTabWnd(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL ? pTab->m_pWnd : NULL;
}

CWnd* CQelPBaseTabWnd::GetTabWndNoWrapper(int iTab) const {
    CWnd* pWnd = GetTabWnd(iTab);
    CWnd* pWrapped = QelTabNeighbours::GetWrappedWindow(pWnd);
    return pWrapped != NULL ? pWrapped : pWnd;
}

CWnd* CQelPBaseTabWnd::GetActiveWnd() const { return GetTabWnd(m_iActiveTab); }

BOOL CQelPBaseTabWnd::GetTabRect(int iTab, CRect& rect) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    if (!pTab->m_bVisible) {
        rect.SetRectEmpty();
        return FALSE;
    }
    rect = pTab->m_rect;
    return TRUE;
}

BOOL CQelPBaseTabWnd::GetTabCloseButton(int iTab, CRect& rect, BOOL* pbHighlighted, BOOL* pbPressed) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    if (!pTab->m_bVisible) {
        rect.SetRectEmpty();
        return FALSE;
    }
    rect = pTab->m_rectClose;
    if (pbHighlighted != NULL) *pbHighlighted = pTab->m_bIsCloseHighlighted;
    if (pbPressed != NULL) *pbPressed = pTab->m_bIsClosePressed;
    return TRUE;
}

BOOL CQelPBaseTabWnd::GetTabLabel(int iTab, CString& strLabel) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    strLabel = pTab->m_bIconOnly ? CString() : pTab->m_strText;
    return TRUE;
}

BOOL CQelPBaseTabWnd::SetTabLabel(int iTab, const CString& strLabel) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL || strLabel.IsEmpty()) return FALSE;
    pTab->m_strText = strLabel;
    UpdateTabToolText(pTab);
    if (GetSafeHwnd() != NULL) SetWindowText(strLabel);
    RecalcLayout();

    CWnd* pParent = GetParent();
    if (iTab == m_iActiveTab && QelTabNeighbours::IsTabbedBar(pParent) &&
        QelTabNeighbours::UsesTabLabelCaption(pParent)) {
        pParent->SetWindowText(strLabel);
        CWnd* pRedraw = QelTabNeighbours::IsBarDocked(pParent) ? pParent : pParent->GetParent();
        if (pRedraw->GetSafeHwnd() != NULL) pRedraw->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    }
    return TRUE;
}

UINT CQelPBaseTabWnd::GetTabIcon(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL ? (UINT)pTab->m_uiIcon : (UINT)-1;
}

BOOL CQelPBaseTabWnd::SetTabIcon(int iTab, UINT uiIcon) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    pTab->DestroyIcons();
    pTab->m_uiIcon = (int)uiIcon;
    return TRUE;
}

BOOL CQelPBaseTabWnd::IsTabIconOnly(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL && pTab->m_bIconOnly;
}

BOOL CQelPBaseTabWnd::SetTabIconOnly(int iTab, BOOL bIconOnly, BOOL bAlwaysShowToolTip) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    pTab->m_bIconOnly = bIconOnly;
    pTab->m_bAlwaysShowToolTip = bAlwaysShowToolTip;
    RecalcLayout();
    return TRUE;
}

BOOL CQelPBaseTabWnd::SetTabHicon(int iTab, HICON hIcon) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    pTab->DestroyIcons();
    pTab->m_hIcon = hIcon != NULL ? ::CopyIcon(hIcon) : NULL;
    pTab->m_uiIcon = -1;
    const CSize sizeIcon = g_QelGlobalUtils.GetIconSize(hIcon);
    m_sizeImage.cx = std::max(m_sizeImage.cx, std::max((LONG)g_QelGlobalData.cxSmIcon, sizeIcon.cx));
    m_sizeImage.cy = std::max(m_sizeImage.cy, std::max((LONG)g_QelGlobalData.cySmIcon, sizeIcon.cy));
    RecalcTabsHeight();
    return TRUE;
}

HICON CQelPBaseTabWnd::GetTabHicon(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return NULL;
    if (pTab->m_hIcon != NULL && CQelPVisualManager::GetInstance()->UsesRecoloredImages()) {
        if (pTab->m_hIconGray == NULL) pTab->m_hIconGray = g_QelGlobalUtils.GrayIcon(pTab->m_hIcon);
        if (pTab->m_hIconGray != NULL) return pTab->m_hIconGray;
    }
    return pTab->m_hIcon;
}

int CQelPBaseTabWnd::GetTabFullWidth(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL ? pTab->m_nFullWidth : 0;
}

BOOL CQelPBaseTabWnd::IsTabDetachable(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL && pTab->m_bIsDetachable;
}

BOOL CQelPBaseTabWnd::EnableTabDetach(int iTab, BOOL bEnable) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    pTab->m_bIsDetachable = bEnable;
    return TRUE;
}

int CQelPBaseTabWnd::GetTabID(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL ? pTab->m_iTabID : -1;
}

BOOL CQelPBaseTabWnd::IsNewTabPlaceholder(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL && pTab->m_bIsNewTabPlaceholder;
}

int CQelPBaseTabWnd::GetTabFromPoint(CPoint& pt) const {
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(pt)) return i;
    }
    return -1;
}

int CQelPBaseTabWnd::GetTabFromHwnd(HWND hwnd) const {
    for (int i = 0; i < m_iTabsNum; i++) {
        CWnd* pWnd = m_arTabs[i]->m_pWnd;
        if (pWnd == NULL) continue;
        if (pWnd->GetSafeHwnd() == hwnd) return i;
        CWnd* pWrapped = QelTabNeighbours::GetWrappedWindow(pWnd);
        if (pWrapped != NULL && pWrapped->GetSafeHwnd() == hwnd) return i;
    }
    return -1;
}

int CQelPBaseTabWnd::GetTabByID(int id) const {
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_iTabID == id) return i;
    }
    return -1;
}

int CQelPBaseTabWnd::FindTabByCtrlID(int nCtrlID, CQelPTabInfo*& pTab) const {
    pTab = NULL;
    for (int i = 0; i < m_iTabsNum; i++) {
        CWnd* pWnd = m_arTabs[i]->m_pWnd;
        if (pWnd->GetSafeHwnd() != NULL && pWnd->GetDlgCtrlID() == nCtrlID) {
            pTab = m_arTabs[i];
            return i;
        }
    }
    return 0;
}

void CQelPBaseTabWnd::GetMaxWindowSize(CSize& sizeMax) const {
    sizeMax = CSize(0, 0);
    for (int i = 0; i < m_iTabsNum; i++) {
        CWnd* pWnd = m_arTabs[i]->m_pWnd;
        if (pWnd->GetSafeHwnd() == NULL) continue;
        CSize size;
        if (QelTabNeighbours::IsControlBar(pWnd)) {
            size = QelTabNeighbours::GetBarFixedSize(pWnd);
        } else {
            CRect rect;
            pWnd->GetWindowRect(rect);
            size = rect.Size();
        }
        sizeMax.cx = std::max(sizeMax.cx, size.cx);
        sizeMax.cy = std::max(sizeMax.cy, size.cy);
    }
}

void CQelPBaseTabWnd::CloseTabWnd(CWnd* pWnd) {
    if (pWnd->GetSafeHwnd() != NULL) pWnd->SendMessage(WM_CLOSE);
}

void CQelPBaseTabWnd::RedrawNow() {
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Multi-selection ---------------------------------------------------------------------------

void CQelPBaseTabWnd::EnableMultipleSelection(BOOL bEnable) {
    m_bMultipleSelection = bEnable;
    if (!bEnable) ClearMultiSelection();
}

int CQelPBaseTabWnd::ClearMultiSelection() {
    if (m_bKeepSelection) return 0;
    int nCleared = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bIsSelected) {
            m_arTabs[i]->m_bIsSelected = FALSE;
            nCleared++;
        }
    }
    if (nCleared > 0) RedrawNow();
    return nCleared;
}

BOOL CQelPBaseTabWnd::IsMultiSelectionAvailable() const {
    return !m_bIsAutoColor && !HasCustomColors() && (Is3DTab() || IsFlatTab() || IsCenteredTab());
}

int CQelPBaseTabWnd::GetSelectedTabs(CList<int, int>& lstTabs) const {
    lstTabs.RemoveAll();
    if (!IsMultiSelectionAvailable()) return 0;
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bIsSelected || i == m_iActiveTab) lstTabs.AddTail(i);
    }
    if (lstTabs.GetCount() == 1 && lstTabs.GetHead() == m_iActiveTab) lstTabs.RemoveAll();
    return (int)lstTabs.GetCount();
}

int CQelPBaseTabWnd::GetSelectedTabsCount() const {
    CList<int, int> lst;
    return GetSelectedTabs(lst);
}

BOOL CQelPBaseTabWnd::IsTabSelected(int iTab) const {
    if (!m_bMultipleSelection || !IsMultiSelectionAvailable()) return FALSE;
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    if (iTab == m_iActiveTab) return GetSelectedTabsCount() > 1;
    return m_arTabs[iTab]->m_bIsSelected;
}

void CQelPBaseTabWnd::InvalidateTab(int iTab) {
    if (iTab < 0 || GetSafeHwnd() == NULL) return;
    CRect rect;
    if (GetTabRect(iTab, rect)) {
        InvalidateRect(rect, TRUE);
        UpdateWindow();
    }
}

// ---- Colours ----------------------------------------------------------------------------------

void CQelPBaseTabWnd::SetActiveTabColor(COLORREF clr) {
    m_clrActiveTabBk = clr;
    if (m_brActiveTab.GetSafeHandle() != NULL) m_brActiveTab.DeleteObject();
    m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
}

COLORREF CQelPBaseTabWnd::GetActiveTabColor() const {
    return m_clrActiveTabBk == QelNoColor ? g_QelGlobalData.clrWindow : m_clrActiveTabBk;
}

COLORREF CQelPBaseTabWnd::GetActiveTabTextColor() const {
    return m_clrActiveTabFg == QelNoColor ? g_QelGlobalData.clrWindowText : m_clrActiveTabFg;
}

COLORREF CQelPBaseTabWnd::GetTabBkColor(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return QelNoColor;
    if (pTab->m_clrBack == QelNoColor && m_bIsAutoColor && m_arAutoColors.GetSize() > 0)
        pTab->m_clrBack = m_arAutoColors[iTab % m_arAutoColors.GetSize()];
    return pTab->m_clrBack;
}

BOOL CQelPBaseTabWnd::SetTabBkColor(int iTab, COLORREF color) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    pTab->m_clrBack = color;
    return TRUE;
}

COLORREF CQelPBaseTabWnd::GetTabTextColor(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    return pTab != NULL ? pTab->m_clrText : QelNoColor;
}

BOOL CQelPBaseTabWnd::SetTabTextColor(int iTab, COLORREF color) {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    pTab->m_clrText = color;
    return TRUE;
}

BOOL CQelPBaseTabWnd::HasCustomColors() const {
    for (int i = 0; i < m_iTabsNum; i++) {
        if (GetTabBkColor(i) != QelNoColor) return TRUE;
    }
    return FALSE;
}

void CQelPBaseTabWnd::InitAutoColors() {
    if (!m_bIsDefaultAutoColor) return;
    m_arAutoColors.RemoveAll();
    if (g_QelGlobalData.nBitsPerPixel > 8) {
        for (COLORREF clr : AutoColorsTrue) m_arAutoColors.Add(clr);
    } else {
        for (COLORREF clr : AutoColorsLow) m_arAutoColors.Add(clr);
    }
}

void CQelPBaseTabWnd::SetAutoColoring(BOOL bIsAutoColor) {
    if (m_bIsAutoColor && !bIsAutoColor) {
        for (int i = 0; i < m_iTabsNum; i++) m_arTabs[i]->m_clrBack = QelNoColor;
    }
    m_bIsAutoColor = bIsAutoColor;
    InitAutoColors();
    RedrawNow();
}

void CQelPBaseTabWnd::SetAutoColorList(const CArray<COLORREF, COLORREF>& arColors) {
    for (int i = 0; i < m_iTabsNum; i++) m_arTabs[i]->m_clrBack = QelNoColor;
    m_arAutoColors.RemoveAll();
    if (arColors.GetSize() > 0) {
        m_arAutoColors.Copy(arColors);
        m_bIsDefaultAutoColor = FALSE;
    } else {
        m_bIsDefaultAutoColor = TRUE;
        InitAutoColors();
    }
    RedrawNow();
}

// ---- Images -----------------------------------------------------------------------------------

BOOL CQelPBaseTabWnd::SetImageList(UINT uiID, int cx, COLORREF clrTransparent) {
    CQelPPngImage png;
    HBITMAP hBitmap = NULL;
    if (png.Load(uiID)) {
        hBitmap = (HBITMAP)png.Detach();
    } else {
        hBitmap = (HBITMAP)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(uiID), IMAGE_BITMAP, 0, 0,
                                       LR_CREATEDIBSECTION);
    }
    if (hBitmap == NULL) return FALSE;

    BITMAP bmp = {};
    ::GetObject(hBitmap, sizeof(bmp), &bmp);
    m_Images.DeleteImageList();
    m_ImagesGray.DeleteImageList();
    UINT nFlags = ColorDepthFlag(bmp.bmBitsPixel);
    if (clrTransparent != QelNoColor) nFlags |= ILC_MASK;
    m_Images.Create(cx, bmp.bmHeight, nFlags, 0, 0);
    ImageList_AddMasked(m_Images.GetSafeHandle(), hBitmap, clrTransparent == QelNoColor ? CLR_NONE : clrTransparent);
    ::DeleteObject(hBitmap);
    m_sizeImage = CSize(cx, bmp.bmHeight);
    RecalcTabsHeight();
    return TRUE;
}

BOOL CQelPBaseTabWnd::SetImageList(HIMAGELIST hImageList) {
    m_Images.DeleteImageList();
    m_ImagesGray.DeleteImageList();
    // Every image of a list has the list's size, so the size of the first
    // image is the list's own; a list still empty (filled later) has it too.
    int cx = 0, cy = 0;
    if (hImageList == NULL || !ImageList_GetIconSize(hImageList, &cx, &cy)) return FALSE;
    m_sizeImage = CSize(cx, cy);
    m_hImageList = hImageList;
    RecalcTabsHeight();
    return TRUE;
}

void CQelPBaseTabWnd::ClearImageList() {
    m_Images.DeleteImageList();
    m_ImagesGray.DeleteImageList();
    m_sizeImage = CSize(0, 0);
    RecalcTabsHeight();
}

void CQelPBaseTabWnd::ResetImages() {
    ClearImageList();
    m_hImageList = NULL;
    m_mapAddedIcons.RemoveAll();
}

CImageList* CQelPBaseTabWnd::GetImageList() const {
    if (m_Images.GetSafeHandle() == NULL) return m_hImageList != NULL ? CImageList::FromHandle(m_hImageList) : NULL;
    if (CQelPVisualManager::GetInstance()->UsesRecoloredImages()) {
        if (m_ImagesGray.GetSafeHandle() == NULL) {
            CQelPToolBarImages images;
            if (images.CreateFromImageList(m_Images)) {
                images.ConvertToGrayScale(1.0);
                images.ExportToImageList(m_ImagesGray);
            }
        }
        if (m_ImagesGray.GetSafeHandle() != NULL) return &m_ImagesGray;
    }
    return const_cast<CImageList*>(&m_Images);
}

BOOL CQelPBaseTabWnd::HasImage(int iTab) const {
    CQelPTabInfo* pTab = GetTabInfo(iTab);
    if (pTab == NULL) return FALSE;
    return pTab->m_hIcon != NULL || (GetImageList() != NULL && pTab->m_uiIcon != -1);
}

// ---- Border and hiding ---------------------------------------------------------------------

void CQelPBaseTabWnd::SetTabBorderSize(int nTabBorderSize, BOOL bRepaint) {
    if (nTabBorderSize == -1) nTabBorderSize = 2;
    if (nTabBorderSize == m_nTabBorderSize) return;
    m_nTabBorderSize = nTabBorderSize;
    RecalcLayout();
    if (bRepaint && GetSafeHwnd() != NULL) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

int CQelPBaseTabWnd::GetTabBorderSize() const { return GetTabsHeight() > 0 ? m_nTabBorderSize : 0; }

void CQelPBaseTabWnd::SetHideSingleTab(BOOL bHide) {
    if (m_bHideSingleTab == bHide) return;
    m_bHideSingleTab = bHide;
    if (GetSafeHwnd() != NULL) RecalcLayout();
}

// ---- Fonts and heights -------------------------------------------------------------------------

CFont* CQelPBaseTabWnd::GetTabFont() {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    if (m_hFont != NULL) return CFont::FromHandle(m_hFont);
    return IsPointerTab() ? &g_QelGlobalData.fontVert90 : &g_QelGlobalData.fontRegular;
}

int CQelPBaseTabWnd::GetTabTextHeight(int& nMargin) {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    if (m_hFont != NULL) {
        CWindowDC dc(GetSafeHwnd() != NULL ? this : NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), m_hFont);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        nMargin = tm.tmHeight < 15 ? 2 : 5;
        return tm.tmHeight + nMargin;
    }
    if (m_bLargeFont) {
        nMargin = g_QelGlobalData.nTextHeightLarge / 5;
        return g_QelGlobalData.nTextHeightLarge;
    }
    nMargin = g_QelGlobalData.nTextMarginsHorz;
    return g_QelGlobalData.nTextHeightHorz;
}

void CQelPBaseTabWnd::RecalcTabsHeight() {
    const int nImageHeight = m_sizeImage.cy > 0 ? m_sizeImage.cy + 7 : 0;
    int nMargin = 0;
    const int nTextHeight = GetTabTextHeight(nMargin) - nMargin + 7;
    m_nTabsHeight = std::max(nImageHeight, nTextHeight);
}

LRESULT CQelPBaseTabWnd::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = (HFONT)wParam;
    if (LOWORD(lParam) != 0) {
        RecalcTabsHeight();
        RecalcLayout();
        RedrawNow();
    }
    OnFontChanged();
    return 0;
}

LRESULT CQelPBaseTabWnd::OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_hFont; }

void CQelPBaseTabWnd::UseLargeFont(BOOL bUseLargeFont) {
    m_bLargeFont = bUseLargeFont;
    if (GetSafeHwnd() == NULL) return;
    RecalcTabsHeight();
    RecalcLayout();
    RedrawNow();
}

void CQelPBaseTabWnd::SetDrawNoPrefix(BOOL bNoPrefix, BOOL bRedraw) {
    m_bDrawNoPrefix = bNoPrefix;
    if (bRedraw) RedrawNow();
}

void CQelPBaseTabWnd::EnsureRestoredActiveTab() {
    if (!SetActiveTab(m_nRestoredActiveTab)) SetActiveTab(0);
}
