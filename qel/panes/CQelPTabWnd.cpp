// CQelPTabWnd: creation, styles, options and the activation of a tab (see
// the header).

#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelTabNeighbours.h"

IMPLEMENT_DYNCREATE(CQelPTabWnd, CQelPBaseTabWnd)

BOOL CQelPTabWnd::SetFocusOnActivate = TRUE;
SHORT(WINAPI* CQelPTabWnd::s_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;

namespace {

// The class library's split-bar cursors (horizontal and vertical).
const UINT SplitCursorHorz = 30980;
const UINT SplitCursorVert = 30981;

}  // namespace

BEGIN_MESSAGE_MAP(CQelPTabWnd, CQelPBaseTabWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_HSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFOCUS()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_TIMER()
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPTabWnd::OnUpdateToolTips)
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPTabWnd::OnPrintClient)
    ON_MESSAGE(WM_GESTURE, &CQelPTabWnd::OnGesture)
END_MESSAGE_MAP()

CQelPTabWnd::CQelPTabWnd()
    : m_bCloseBtn(FALSE),
      m_bVisualManagerBorder(TRUE),
      m_bAutoSizeWindow(TRUE),
      m_bNoBackgroundErase(FALSE),
      m_bTopEdge(FALSE),
      m_bIsActiveInMDITabGroup(FALSE),
      m_bTrackHover(TRUE),
      m_bHandCursor(FALSE),
      m_bThemedSheetTabs(FALSE),
      m_nTabStyle(STYLE_3D),
      m_iActivatingTab(-1),
      m_bFlat(FALSE),
      m_bIsSlanted(FALSE),
      m_bIsCompactSlanted(FALSE),
      m_bIsRounded(FALSE),
      m_bIsPointer(FALSE),
      m_bCentered(FALSE),
      m_bSharedScroll(FALSE),
      m_bScroll(FALSE),
      m_nScrollBarRight(0),
      m_bShowNavButtons(TRUE),
      m_nTabsHorzOffset(0),
      m_nTabsHorzOffsetMax(0),
      m_nTabsTotalWidth(0),
      m_nFirstVisibleTab(0),
      m_nHorzScrollWidth(0),
      m_bTrackSplitter(FALSE),
      m_bDrawFrame(TRUE),
      m_bHideNoTabs(FALSE),
      m_bIsActiveTabBold(FALSE),
      m_nTabCloseButtonMode(CLOSE_NONE),
      m_bTabListMenu(FALSE),
      m_bTabDocumentsMenu(FALSE),
      m_bNewTab(FALSE),
      m_ResizeMode(RESIZE_NO),
      m_bResize(FALSE),
      m_bIsAreaFocused(FALSE),
      m_nPointerAnimOffset(0),
      m_nPointerAnimStep(0) {
    m_bAutoDestroyWindow = TRUE;
    m_bHideInactiveWnd = TRUE;
    m_rectTabsArea.SetRectEmpty();
    m_rectWndArea.SetRectEmpty();
    m_rectTabSplitter.SetRectEmpty();
    m_rectCurrClip.SetRectEmpty();
    m_rectResize.SetRectEmpty();
    m_rectResizeDrag.SetRectEmpty();
    m_rectResizeBounds.SetRectEmpty();
}

// The window goes while this class's handlers still answer its messages.
CQelPTabWnd::~CQelPTabWnd() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

// ---- Styles ---------------------------------------------------------------------------------

BOOL CQelPTabWnd::StyleHasNavButtons(int nStyle) {
    switch (nStyle) {
    case STYLE_FLAT:
    case STYLE_FLAT_SHARED_HORZ_SCROLL:
    case STYLE_3D_SCROLLED:
    case STYLE_3D_ONENOTE:
    case STYLE_3D_VS2005:
    case STYLE_3D_ROUNDED_SCROLL:
    case STYLE_POINTER: return TRUE;
    default: return FALSE;
    }
}

void CQelPTabWnd::SetStyleFields(int nStyle) {
    m_nTabStyle = nStyle;
    m_bFlat = nStyle == STYLE_FLAT || nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
    m_bIsSlanted = nStyle == STYLE_3D_ONENOTE;
    m_bIsCompactSlanted = nStyle == STYLE_3D_VS2005;
    m_bIsRounded = nStyle == STYLE_3D_ROUNDED || nStyle == STYLE_3D_ROUNDED_SCROLL;
    m_bIsPointer = nStyle == STYLE_POINTER;
    m_bCentered = nStyle == STYLE_CENTERED;
    m_bHighLightTabs = m_bIsSlanted;
}

BOOL CQelPTabWnd::Is3DTab() const {
    return !m_bFlat && !m_bIsSlanted && !m_bIsCompactSlanted && !m_bIsRounded && !m_bIsPointer && !m_bCentered;
}

BOOL CQelPTabWnd::Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int location, BOOL bCloseBtn) {
    SetStyleFields(nStyle);
    m_bSharedScroll = nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
    m_bScroll = StyleHasNavButtons(nStyle);
    m_location = location;
    m_bCloseBtn = bCloseBtn;
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPTabWnd"));
    return CWnd::Create(strClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd,
                        nID);
}

BOOL CQelPTabWnd::SetTabStyle(int nStyle, BOOL bRecreate) {
    SetStyleFields(nStyle);
    if (bRecreate) {
        m_bScroll = StyleHasNavButtons(nStyle);
        m_bSharedScroll = nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
        CreateNavButtons();
    }
    SetNavButtonsImages();
    RecalcTabsHeight();
    if (bRecreate) RecalcLayout();
    return TRUE;
}

// ---- Options -------------------------------------------------------------------------------------

void CQelPTabWnd::SetCloseButtonMode(int nMode) {
    m_nTabCloseButtonMode = nMode;
    RecalcLayout();
    if (m_iActiveTab >= 0) EnsureVisible(m_iActiveTab);
}

void CQelPTabWnd::EnableBoldActiveTab(BOOL bEnable) {
    m_bIsActiveTabBold = bEnable && !m_bFlat;
    if (GetSafeHwnd() == NULL) return;
    RecalcLayout();
    UpdateScrollBar();
}

void CQelPTabWnd::ShowNavButtons(BOOL bShow) {
    m_bShowNavButtons = bShow;
    RecalcLayout();
}

void CQelPTabWnd::ChangeStripOption(BOOL& bOption, BOOL bValue) {
    if (bOption == bValue) return;
    bOption = bValue;
    if (GetSafeHwnd() == NULL) return;
    RecalcLayout();
    UpdateScrollBar();
}

void CQelPTabWnd::SetHideNoTabs(BOOL bHide) { ChangeStripOption(m_bHideNoTabs, bHide); }

void CQelPTabWnd::SetHideSingleTab(BOOL bHide) { ChangeStripOption(m_bHideSingleTab, bHide); }

void CQelPTabWnd::SetResizeMode(int nMode) {
    m_ResizeMode = nMode;
    RecalcLayout();
}

void CQelPTabWnd::SetAreaFocused(BOOL bAreaFocused) {
    if (m_bIsAreaFocused == bAreaFocused) return;
    m_bIsAreaFocused = bAreaFocused;
    // ClearMultiSelection repaints by itself when it cleared marks.
    if (bAreaFocused || ClearMultiSelection() == 0) RedrawNow();
}

BOOL CQelPTabWnd::IsMDITabGroup() const {
    CWnd* pParent = GetParent();
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPMainClientAreaWnd));
}

BOOL CQelPTabWnd::IsStripHidden() const {
    const int nVisible = GetVisibleTabsNum();
    return (m_bHideSingleTab && nVisible <= 1) || (m_bHideNoTabs && nVisible == 0);
}

int CQelPTabWnd::GetTabsHeight() const {
    if (m_nTabStyle == STYLE_FLAT_SHARED_HORZ_SCROLL) return m_nTabsHeight;
    return IsStripHidden() ? 0 : m_nTabsHeight;
}

void CQelPTabWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    if (m_location == LOCATION_TOP) {
        rectTabAreaTop = m_rectTabsArea;
    } else {
        rectTabAreaBottom = m_rectTabsArea;
    }
}

BOOL CQelPTabWnd::SetImageList(HIMAGELIST hImageList) {
    return m_bFlat ? FALSE : CQelPBaseTabWnd::SetImageList(hImageList);
}

BOOL CQelPTabWnd::SetImageList(UINT uiID, int cx, COLORREF clrTransparent) {
    return m_bFlat ? FALSE : CQelPBaseTabWnd::SetImageList(uiID, cx, clrTransparent);
}

int CQelPTabWnd::GetFirstShownTab() const {
    if (m_arTabIndexes.GetSize() == m_iTabsNum && m_iTabsNum > 0) return m_arTabIndexes[0];
    return m_nFirstVisibleTab;
}

CWnd* CQelPTabWnd::FindTargetWnd(const CPoint& pt) {
    if (pt.y < GetTabsHeight()) return NULL;
    for (int i = 0; i < m_iTabsNum; i++) {
        if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(pt)) return NULL;
    }
    return GetParent();
}

void CQelPTabWnd::SwapTabs(int nFisrtTabID, int nSecondTabID) {
    CQelPBaseTabWnd::SwapTabs(nFisrtTabID, nSecondTabID);
    if (IsSlantedFamily()) {
        m_nTabsHorzOffset = 0;
        m_nFirstVisibleTab = 0;
    }
}

void CQelPTabWnd::MoveTab(int nSource, int nDest) {
    CQelPBaseTabWnd::MoveTab(nSource, nDest);
    if (IsSlantedFamily()) {
        m_nTabsHorzOffset = 0;
        m_nFirstVisibleTab = 0;
        EnsureVisible(m_iActiveTab);
    }
}

// ---- The new-tab placeholder -----------------------------------------------------------------

void CQelPTabWnd::EnableNewTab(BOOL bEnable) {
    m_bNewTab = bEnable;
    const BOOL bLastIsPlaceholder = m_iTabsNum > 0 && m_arTabs[m_iTabsNum - 1]->m_bIsNewTabPlaceholder;
    if (bEnable) {
        if (bLastIsPlaceholder) return;
        CQelPTabInfo* pTab = new CQelPTabInfo(m_strNewTabLabel, -1, NULL, m_nNextTabID, FALSE);
        pTab->m_bIsNewTabPlaceholder = TRUE;
        m_arTabs.Add(pTab);
        m_iTabsNum++;
        if (m_pToolTip->GetSafeHwnd() != NULL) {
            CRect rectEmpty(0, 0, 0, 0);
            m_pToolTip->AddTool(this, m_bCustomToolTips ? LPSTR_TEXTCALLBACK : _T(""), &rectEmpty, pTab->m_iTabID);
        }
        m_nNextTabID++;
    } else if (bLastIsPlaceholder) {
        const BOOL bSaved = m_bAllowRemovingPlaceholder;
        m_bAllowRemovingPlaceholder = TRUE;
        RemoveTab(m_iTabsNum - 1, FALSE);
        m_bAllowRemovingPlaceholder = bSaved;
    }
    RecalcLayout();
}

// ---- Activation ----------------------------------------------------------------------------------

BOOL CQelPTabWnd::SetActiveTab(int iTab) {
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    // Showing the new MDI child of a group moves it in the z-order, and the
    // MDI client area then asks for the tab of the child the MDI still has
    // active: the old one. That request is not a new activation.
    if (m_iActivatingTab >= 0 && iTab != m_iActivatingTab && IsMDITabGroup()) return FALSE;
    if (iTab == m_iActiveTab) {
        if (IsMDITabGroup()) ActivateMDITab(iTab);
        return TRUE;
    }
    const int iSavedActivating = m_iActivatingTab;
    m_iActivatingTab = iTab;
    const BOOL bActivated = ActivateTab(iTab);
    m_iActivatingTab = iSavedActivating;
    return bActivated;
}

BOOL CQelPTabWnd::ActivateTab(int iTab) {
    m_nPointerAnimOffset = m_nPointerAnimStep = 0;
    if (GetSafeHwnd() != NULL) KillTimer(TimerPointerSlide);

    if (IsNewTabEnabled() && m_arTabs[m_iTabsNum - 1]->m_bIsNewTabPlaceholder) {
        if (m_iTabsNum < 2) return FALSE;
        if (iTab == m_iTabsNum - 1) iTab--;
    }

    if (FireChangingActiveTab(iTab)) return FALSE;

    CWnd* pOldActive = GetActiveWnd();
    if (m_iActiveTab >= 0 && m_bHideInactiveWnd && pOldActive->GetSafeHwnd() != NULL) pOldActive->ShowWindow(SW_HIDE);

    const int iPrevActive = m_iActiveTab;
    m_iActiveTab = iTab;
    HideActiveWndScrollBar();

    CWnd* pActive = GetActiveWnd();
    if (pActive->GetSafeHwnd() == NULL) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) pParent->SendMessage(WM_SETREDRAW, TRUE);
        return FALSE;
    }

    pActive->ShowWindow(SW_SHOW);
    if (!m_bHideInactiveWnd) pActive->BringWindowToTop();
    if (m_bAutoSizeWindow) {
        const UINT uiFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
        pActive->SetWindowPos(NULL, 0, 0, m_rectWndArea.Width() + 1, m_rectWndArea.Height(), uiFlags);
        pActive->SetWindowPos(NULL, 0, 0, m_rectWndArea.Width(), m_rectWndArea.Height(), uiFlags);
    }

    EnsureVisible(m_iActiveTab);
    if (m_bFlat) UpdateScrollBar();

    CWnd* pParent = GetParent();
    if (QelTabNeighbours::IsTabbedControlBar(pParent) && QelTabNeighbours::UsesTabLabelCaption(pParent)) {
        pParent->SetWindowText(m_arTabs[m_iActiveTab]->m_strText);
        CWnd* pRedraw = QelTabNeighbours::IsBarDocked(pParent) ? pParent : pParent->GetParent();
        if (pRedraw->GetSafeHwnd() != NULL) pRedraw->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    }

    if (m_bIsActiveTabBold || m_nTabCloseButtonMode != CLOSE_NONE) RecalcLayout();

    if (m_bIsPointer && !m_bIsMDITabs) {
        CRect rectOld, rectNew;
        GetTabRect(iPrevActive, rectOld);
        GetTabRect(m_iActiveTab, rectNew);
        if (!rectOld.IsRectEmpty() && !rectNew.IsRectEmpty()) {
            const int nDistance = rectNew.left - rectOld.left;
            const int nStep = nDistance / 3;
            if (nStep != 0 && GetSafeHwnd() != NULL) {
                m_nPointerAnimOffset = -nDistance;
                m_nPointerAnimStep = nStep;
                SetTimer(TimerPointerSlide, PointerSlideElapse, NULL);
            }
        }
    }

    if (GetSafeHwnd() != NULL) {
        Invalidate(TRUE);
        UpdateWindow();
    }

    if (iPrevActive >= 0) {
        if (QelTabNeighbours::IsView(pActive) && !m_bDontActivateView) {
            QelTabNeighbours::SetActiveView(FindParentFrame(pActive), pActive);
        } else if (SetFocusOnActivate) {
            pActive->SetFocus();
        }
    }

    if (m_btnClose.GetSafeHwnd() != NULL) {
        BOOL bEnable = TRUE;
        CMenu* pSysMenu = pActive->GetSystemMenu(FALSE);
        if (pSysMenu != NULL) {
            MENUITEMINFO mii = {};
            mii.cbSize = sizeof(mii);
            mii.fMask = MIIM_STATE;
            bEnable = ::GetMenuItemInfo(pSysMenu->GetSafeHmenu(), SC_CLOSE, FALSE, &mii) && (mii.fState & 3) == 0;
        }
        m_btnClose.EnableWindow(bEnable);
    }

    FireChangeActiveTab(m_iActiveTab);

    if (QelTabNeighbours::IsTabbedControlBar(pParent) && QelTabNeighbours::IsControlBar(pActive)) {
        const BOOL bRollUp = (QelTabNeighbours::GetBarControlStyle(pActive) & 0x10) != 0;
        const DWORD dwStyle = QelTabNeighbours::GetBarControlStyle(pParent);
        QelTabNeighbours::SetBarControlStyle(pParent, bRollUp ? (dwStyle | 0x10) : (dwStyle & ~0x10));
        CWnd* pMiniFrame = QelTabNeighbours::GetParentMiniFrame(pActive);
        if (pMiniFrame != NULL) QelTabNeighbours::SetMiniFrameRollUp(pMiniFrame, bRollUp);
    }
    return TRUE;
}

// ---- Window lifecycle --------------------------------------------------------------------------

int CQelPTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPBaseTabWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CreateNavButtons();
    if (m_bFlat) {
        if (m_brActiveTab.GetSafeHandle() != NULL) m_brActiveTab.DeleteObject();
        m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
    } else if (CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipTab)) {
        ::SetWindowPos(m_pToolTip->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    CQelPTooltipManager::CreateToolTip(m_pToolTipClose, this, QelTooltipTab);

    HINSTANCE hRes = AfxGetResourceHandle();
    if (g_QelGlobalData.hcurToolbar1 == NULL)
        g_QelGlobalData.hcurToolbar1 = ::LoadCursor(hRes, MAKEINTRESOURCE(SplitCursorHorz));
    if (g_QelGlobalData.hcurToolbar2 == NULL)
        g_QelGlobalData.hcurToolbar2 = ::LoadCursor(hRes, MAKEINTRESOURCE(SplitCursorVert));

    RecalcTabsHeight();
    return 0;
}

void CQelPTabWnd::OnDestroy() {
    if (m_brActiveTab.GetSafeHandle() != NULL) m_brActiveTab.DeleteObject();
    m_lstButtons.RemoveAll();
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CQelPTooltipManager::DeleteToolTip(m_pToolTipClose);
    CQelPBaseTabWnd::OnDestroy();
}

CString CQelPTabWnd::LoadLibraryString(UINT nID) {
    CQelPLocalResource scope;
    CString str;
    str.LoadString(nID);
    return str;
}
