// The dockable bar (see the header).
#include <algorithm>

#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPContextMenuManager.h"
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPReBar.h"
#include "CQelPRegistry.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPToolBar.h"
#include "QelGlobalData.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPControlBar, CQelPBaseControlBar)

BEGIN_MESSAGE_MAP(CQelPControlBar, CQelPBaseControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_CHAR()
    ON_WM_CONTEXTMENU()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BOOL CQelPControlBar::m_bRemoveDisabledMenuItems = FALSE;
BOOL CQelPControlBar::RespectMinSize = FALSE;

namespace {
const TCHAR kKeyPrefix[] = _T("QelPControlBar");
// The width of a docked bar's gripper.
const int kGripperWidth = 7;

// The pane menu's commands (negative: they never collide with the frame's).
enum PaneMenuCommand : int {
    kCmdFloat = -102,
    kCmdDock = -103,
    kCmdAutoHide = -104,
    kCmdHide = -105,
    kCmdTabbedDocument = -106,
};

}  // namespace

CQelPControlBar::CQelPControlBar()
    : m_bExclusiveRow(FALSE),
      m_bFirstInGroup(TRUE),
      m_bLastInGroup(TRUE),
      m_bActiveInGroup(TRUE),
      m_bActivateOnRestore(TRUE),
      m_recentDockInfo(this),
      m_rectRecentDocked(0, 0, 0, 0),
      m_bRecentFloatingState(FALSE),
      m_ptClientHotSpot(0, 0),
      m_rectPlanned(0, 0, 0, 0),
      m_pMiniFrameRTC(RUNTIME_CLASS(CQelPMiniFrameWnd)),
      m_hwndMiniFrameToBeClosed(NULL),
      m_bWasFloatingBeforeMove(FALSE),
      m_cxLeftBorder(6),
      m_cxRightBorder(6),
      m_cyTopBorder(2),
      m_cyBottomBorder(2),
      m_bTransparentNC(FALSE),
      m_cxDefaultGap(2),
      m_nMRUWidth(0x7FFF),
      m_rectSavedDockedRect(0, 0, 0, 0),
      m_nID(0),
      m_sizeMin(1, 1),
      m_nPinState(0),
      m_bMaximized(FALSE),
      m_rectDragImmediate(0, 0, 0, 0),
      m_bCaptured(FALSE),
      m_bDragMode(FALSE),
      m_bIgnoreButtonUp(FALSE),
      m_ptLastCursor(0, 0),
      m_bStateFlag(FALSE),
      m_bSuspended(FALSE),
      m_byReservedFlag(0),
      m_nReservedCount(0),
      m_pDerivedBuffer(NULL) {
    m_bFirstOption = TRUE;
    m_bSecondOption = TRUE;
}

CQelPControlBar::~CQelPControlBar() { delete[] m_pDerivedBuffer; }

BOOL CQelPControlBar::Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                             DWORD dwControlBarStyle, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, NULL, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext);
}

BOOL CQelPControlBar::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR, DWORD dwStyle, const RECT& rect,
                               CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle, CCreateContext* pContext) {
    CString strClass =
        lpszClassName != NULL ? CString(lpszClassName) : g_QelGlobalData.RegisterWindowClass(_T("QelPControlBar"));
    m_nID = nID;
    if (!CQelPBaseControlBar::CreateEx(dwExStyle, strClass, NULL, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                                       pParentWnd, nID, dwControlBarStyle, pContext))
        return FALSE;
    CRect rectScreen = rect;
    if (pParentWnd != NULL) pParentWnd->ClientToScreen(&rectScreen);
    RememberCreationRect(rectScreen);
    if (pParentWnd != NULL) SetOwner(pParentWnd);
    StoreFullSizeRect();
    if (CanFloat() && (dwControlBarStyle & QelCBRS_FLOAT)) m_dragFrameImpl.Init(this);
    return TRUE;
}

void CQelPControlBar::RememberCreationRect(const CRect& rectScreen) {
    if (m_rectRecentDocked.IsRectEmpty() && m_recentDockInfo.m_rectRecentDockedRect.IsRectEmpty()) {
        m_rectRecentDocked = rectScreen;
        m_recentDockInfo.m_rectRecentDockedRect = rectScreen;
    }
    if (!rectScreen.IsRectEmpty()) m_recentDockInfo.m_rectRecentFloatingRect = rectScreen;
}

void CQelPControlBar::CopyBarState(CQelPControlBar* pOrgBar) {
    if (pOrgBar == NULL) return;
    CopyState(pOrgBar);
    m_bFirstOption = pOrgBar->m_bFirstOption;
    m_bSecondOption = pOrgBar->m_bSecondOption;
    m_bActivateOnRestore = pOrgBar->m_bActivateOnRestore;
    pOrgBar->GetMinSize(m_sizeMin);
    m_recentDockInfo = pOrgBar->m_recentDockInfo;
    m_rectRecentDocked = pOrgBar->m_rectRecentDocked;
    m_bRecentFloatingState = pOrgBar->m_bRecentFloatingState;
}

void CQelPControlBar::OnChangeRTL(BOOL bRTL) {
    g_QelGlobalData.bIsRTL = bRTL;
    if (GetSafeHwnd() == NULL || m_pParentDockBar == NULL || !IsHorizontal()) return;
    // The bar goes back to its home place, mirrored with its dock bar.
    const CRect& rect = m_rectSavedDockedRect;
    CWnd::SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}

// ---- Sizes ---------------------------------------------------------------------------------

int CQelPControlBar::GetAvailableExpandSize() const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectFull = GetFullSizeRect();
    const int nRoom = IsHorizontal() ? rectFull.Width() - rectWindow.Width() : rectFull.Height() - rectWindow.Height();
    return nRoom > 0 ? nRoom : 0;
}

int CQelPControlBar::GetAvailableStretchSize() const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    return IsHorizontal() ? rectWindow.Width() - sizeMin.cx : rectWindow.Height() - sizeMin.cy;
}

void CQelPControlBar::CalcResizeDelta(SIZE* pDelta, const CRect& rect) const {
    if (pDelta == NULL) return;
    CSize sizeMin;
    GetMinSize(sizeMin);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const int cx = std::max((int)rect.Width(), (int)sizeMin.cx);
    const int cy = std::max((int)rect.Height(), (int)sizeMin.cy);
    pDelta->cx = cx - rectWindow.Width();
    pDelta->cy = cy - rectWindow.Height();
}

void CQelPControlBar::ResizeToRect(CSize& sizeStretched, CRect rect, BOOL bIgnoreMinSize, HDWP& hdwp) {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!bIgnoreMinSize) {
        // The edge that moved gives way: the other one stays where it is.
        CSize sizeMin;
        GetMinSize(sizeMin);
        if (rect.Width() < sizeMin.cx) {
            if (rect.left != rectWindow.left && rect.right == rectWindow.right)
                rect.left = rect.right - sizeMin.cx;
            else
                rect.right = rect.left + sizeMin.cx;
        }
        if (rect.Height() < sizeMin.cy) {
            if (rect.top != rectWindow.top && rect.bottom == rectWindow.bottom)
                rect.top = rect.bottom - sizeMin.cy;
            else
                rect.bottom = rect.top + sizeMin.cy;
        }
    }
    sizeStretched = CSize(rect.Width() - rectWindow.Width(), rect.Height() - rectWindow.Height());
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rect);
    hdwp = MoveWindow(rect, TRUE, hdwp);
}

void CQelPControlBar::UpdateSize(BOOL bNotifyRow) {
    if (GetSafeHwnd() == NULL || DYNAMIC_DOWNCAST(CQelPReBar, GetParent()) != NULL) return;
    const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (rectWindow.Size() != size)
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    if (m_pParentDockBar == NULL) return;
    StoreFullSizeRect();
    if (!bNotifyRow) return;
    if (m_pDockBarRow != NULL) m_pDockBarRow->FitBars(this);
    AdjustFrameDockingLayout(GetDockSiteFrameWnd());
}

void CQelPControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const {
    const DWORD dwStyle = GetBarStyle();
    if (!IsFloating() && !IsTabbed()) {
        if (dwStyle & CBRS_BORDER_LEFT) rect.left++;
        if (dwStyle & CBRS_BORDER_TOP) rect.top++;
        if (dwStyle & CBRS_BORDER_RIGHT) rect.right--;
        if (dwStyle & CBRS_BORDER_BOTTOM) rect.bottom--;
    }
    if (bHorz) {
        rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    } else {
        rect.left += m_cyTopBorder;
        rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
    if ((dwStyle & CBRS_GRIPPER) && !(dwStyle & CBRS_FLOATING)) {
        if (!bHorz)
            rect.top += kGripperWidth;
        else if (GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL))
            rect.right -= kGripperWidth;
        else
            rect.left += kGripperWidth;
    }
}

void CQelPControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom, BOOL bTransparent) {
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
    m_bTransparentNC = bTransparent;
}

void CQelPControlBar::SetBorders(LPCRECT lpRect, BOOL bTransparent) {
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, bTransparent);
}

// ---- The full-size rectangle ----------------------------------------------------------------

void CQelPControlBar::StoreFullSizeRect() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rectWindow);
    const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    m_rectSavedDockedRect = CRect(rectWindow.TopLeft(), size);
}

void CQelPControlBar::SetFullSize(int cx, int cy) {
    if (GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rectWindow);
    m_rectSavedDockedRect = CRect(rectWindow.TopLeft(), CSize(cx, cy));
}

CRect CQelPControlBar::GetFullSizeRect() const {
    CRect rect = m_rectSavedDockedRect;
    if (GetSafeHwnd() != NULL && GetParent() != NULL) GetParent()->ClientToScreen(&rect);
    return rect;
}

void CQelPControlBar::OffsetVirtualRect(int dx, int dy) {
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) && IsHorizontal()) dx = -dx;
    m_rectSavedDockedRect.OffsetRect(dx, dy);
}

void CQelPControlBar::SetVirtualRectSize(int cx, int cy) {
    m_rectSavedDockedRect.right = m_rectSavedDockedRect.left + cx;
    m_rectSavedDockedRect.bottom = m_rectSavedDockedRect.top + cy;
}

BOOL CQelPControlBar::IsLeftOf(CPoint pt, BOOL bWindow) const {
    if (m_pParentDockBar == NULL) return TRUE;
    CRect rect;
    if (bWindow)
        GetWindowRect(&rect);
    else
        rect = GetFullSizeRect();
    return m_pParentDockBar->IsHorizontal() ? pt.x < rect.left : pt.y < rect.top;
}

// ---- State ---------------------------------------------------------------------------------------

BOOL CQelPControlBar::LoadState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (pReg == NULL || !pReg->Open(StateKey(QelControlBarsSection, kKeyPrefix, lpszProfileName, nBarID, uiIndex)))
        return FALSE;
    int nValue = (int)m_nID;
    if (pReg->ReadInt(_T("ID"), nValue)) m_nID = (UINT)nValue;
    pReg->ReadRect(_T("RectRecentFloat"), m_recentDockInfo.m_rectRecentFloatingRect);
    if (pReg->ReadRect(_T("RectRecentDocked"), m_rectRecentDocked))
        m_recentDockInfo.m_rectRecentDockedRect = m_rectRecentDocked;
    DWORD dwValue = m_recentDockInfo.m_dwRecentAlignment;
    if (pReg->ReadInt(_T("RecentFrameAlignment"), dwValue)) m_recentDockInfo.m_dwRecentAlignment = dwValue;
    pReg->ReadInt(_T("RecentRowIndex"), m_recentDockInfo.m_nRecentRowIndex);
    pReg->ReadInt(_T("IsFloating"), m_bRecentFloatingState);
    pReg->ReadInt(_T("MRUWidth"), m_nMRUWidth);
    pReg->ReadInt(_T("PinState"), m_nPinState);
    pReg->ReadInt(_T("IsMaximized"), m_bMaximized);
    return CQelPBaseControlBar::LoadState(lpszProfileName, nBarID, uiIndex);
}

BOOL CQelPControlBar::SaveState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg != NULL &&
        pReg->CreateKey(StateKey(QelControlBarsSection, kKeyPrefix, lpszProfileName, nBarID, uiIndex))) {
        const BOOL bFloating = IsFloating();
        CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
        if (pMiniFrame != NULL) m_bMaximized = pMiniFrame->IsMaximized();
        // Docked: on a dock bar, or in the dock site neither pinned away nor
        // in a tab or a document.
        const BOOL bDocked =
            !bFloating && (m_pParentDockBar != NULL ||
                           (GetDockSiteFrameWnd() != NULL && !IsAutoHideMode() && !IsTabbed() && !IsTabbedDocument()));
        if (bFloating && pMiniFrame != NULL) {
            pMiniFrame->GetWindowRect(&m_recentDockInfo.m_rectRecentFloatingRect);
        } else if (bDocked) {
            // A docked bar records where it stands now.
            GetRecentDockedRect();
            if (m_pParentDockBar != NULL) {
                m_recentDockInfo.m_dwRecentAlignment = m_pParentDockBar->GetCurrentAlignment();
                m_recentDockInfo.m_nRecentRowIndex = m_pParentDockBar->GetRowIndex(m_pDockBarRow);
            }
        }
        pReg->WriteInt(_T("ID"), (int)m_nID);
        pReg->WriteRect(_T("RectRecentFloat"), m_recentDockInfo.m_rectRecentFloatingRect);
        pReg->WriteRect(_T("RectRecentDocked"), m_rectRecentDocked);
        pReg->WriteInt(_T("RecentFrameAlignment"), (int)m_recentDockInfo.m_dwRecentAlignment);
        pReg->WriteInt(_T("RecentRowIndex"), m_recentDockInfo.m_nRecentRowIndex);
        pReg->WriteInt(_T("IsFloating"), bFloating);
        pReg->WriteInt(_T("MRUWidth"), m_nMRUWidth);
        pReg->WriteInt(_T("PinState"), m_nPinState);
        pReg->WriteInt(_T("IsMaximized"), m_bMaximized);
    }
    return CQelPBaseControlBar::SaveState(lpszProfileName, nBarID, uiIndex);
}

// ---- Stretching in the row ---------------------------------------------------------------------

int CQelPControlBar::StretchBar(int nLength, HDWP hdwp) {
    if (GetSafeHwnd() == NULL) return 0;
    if (nLength > 0) {
        const int nRoom = GetAvailableExpandSize();
        if (nLength > nRoom) nLength = nRoom;
    } else if (nLength < 0) {
        int nRoom = GetAvailableStretchSize();
        if (nRoom < 0) nRoom = 0;
        if (-nLength > nRoom) nLength = -nRoom;
    }
    OnBeforeStretch(nLength);
    if (nLength == 0) return 0;
    CRect rect;
    GetWindowRect(&rect);
    if (IsHorizontal())
        rect.right += nLength;
    else
        rect.bottom += nLength;
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rect);
    MoveWindow(rect, TRUE, hdwp);
    OnAfterStretch(nLength);
    return nLength;
}

void CQelPControlBar::MoveByAlignment(DWORD dwAlignment, int nOffset) {
    if (GetSafeHwnd() == NULL || nOffset == 0) return;
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rect);
    const BOOL bAcrossX = (dwAlignment & CBRS_ORIENT_VERT) != 0;
    const int dx = bAcrossX ? nOffset : 0;
    const int dy = bAcrossX ? 0 : nOffset;
    m_rectVirtual.OffsetRect(dx, dy);
    SetWindowPos(NULL, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
}

// ---- Docking ----------------------------------------------------------------------------------

BOOL CQelPControlBar::CanDockTo(const CQelPBaseControlBar* pDockBar) const {
    return pDockBar != NULL && pDockBar->IsKindOf(RUNTIME_CLASS(CQelPDockBar)) &&
           (GetEnabledAlignment() & pDockBar->GetCurrentAlignment()) != 0;
}

BOOL CQelPControlBar::DockControlBar(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) {
    if (!OnBeforeDock(&pTarget, lpRect, nDockMethod)) return FALSE;
    if (!DockToTarget(pTarget, lpRect, nDockMethod)) return FALSE;
    OnAfterDock(FinalDockTarget(pTarget), lpRect, nDockMethod);
    return TRUE;
}

BOOL CQelPControlBar::DockToBar(CQelPBaseControlBar* pTarget) {
    if (!OnBeforeDock(&pTarget, NULL, 1)) return FALSE;
    if (!DockToTarget(pTarget, NULL, 1)) return FALSE;
    OnAfterDock(FinalDockTarget(pTarget), NULL, 1);
    return TRUE;
}

CQelPBaseControlBar* CQelPControlBar::FinalDockTarget(CQelPBaseControlBar* pTarget) const {
    // A bar of the dock bar rows ends on a dock bar, which may not be the one
    // asked for (a double click goes to the recent one, or the dock manager
    // chooses); a pane ends where its own docking put it.
    if (!DocksAsPane() && m_pParentDockBar != NULL) return m_pParentDockBar;
    return pTarget;
}

BOOL CQelPControlBar::OnBeforeDock(CQelPBaseControlBar**, LPCRECT, int) {
    // The pin of the frame it leaves comes back when it floats again.
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) m_nPinState = pMiniFrame->IsPinned();
    return TRUE;
}

BOOL CQelPControlBar::DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) {
    if (nDockMethod == 2) {
        pTarget = m_recentDockInfo.m_pRecentDockBar;
        if (pTarget == NULL) {
            if (CQelPDockManager* pManager = GetDockSiteManager()) pManager->AttachBarToDockSite(this, 0, NULL);
            return TRUE;
        }
    }
    CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, pTarget);
    if (pDockBar == NULL || !CanDockTo(pDockBar) || !pDockBar->CanAcceptBar(this)) return FALSE;
    pDockBar->SetRedraw(FALSE);
    SetDockSite(pDockBar, nDockMethod);
    if (nDockMethod == 1) {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        pDockBar->DockControlBar(this, nDockMethod, &rectWindow);
        // Taken out of a floating frame that the mouse was dragging (that
        // frame now waits to be closed), the bar goes on following the mouse
        // in its row until the button comes up.
        if (m_hwndMiniFrameToBeClosed != NULL) ContinueDrag();
    } else {
        pDockBar->DockControlBar(this, nDockMethod, lpRect);
    }
    pDockBar->SetRedraw(TRUE);
    return TRUE;
}

void CQelPControlBar::SetDockSite(CQelPDockBar* pDockBar, int nDockMethod) {
    // A bar moving between dock bars leaves the old one first.
    if (m_pParentDockBar != NULL && m_pParentDockBar != pDockBar) m_pParentDockBar->RemoveControlBar(this);
    m_pParentDockBar = pDockBar;
    Reparent(pDockBar, nDockMethod);
    const DWORD dwAlignment = GetCurrentAlignment();
    SetBarStyle(((GetBarStyle() & ~(CBRS_FLOATING | CBRS_ALIGN_ANY)) | CBRS_BORDER_ANY) | dwAlignment);
    if (pDockBar != NULL) SetBarAlignment(pDockBar->GetCurrentAlignment());
}

void CQelPControlBar::Reparent(CWnd* pNewParent, int nDockMethod) {
    if (GetSafeHwnd() == NULL || pNewParent == NULL) return;
    CWnd* pOldParent = GetParent();
    OnBeforeChangeParent(pNewParent, FALSE);
    // A floating bar leaves its mini frame; in a mouse drag that frame goes
    // when the drag ends.
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL && pMiniFrame != pNewParent) {
        const BOOL bNoDelayedDestroy = nDockMethod == 1 && m_hwndMiniFrameToBeClosed == NULL;
        pMiniFrame->RemoveControlBar(this, FALSE, bNoDelayedDestroy);
        if (nDockMethod == 1) {
            m_hwndMiniFrameToBeClosed = pMiniFrame->GetSafeHwnd();
            pMiniFrame->SendMessage(WM_LBUTTONUP);
        }
    }
    if (pOldParent == NULL || pOldParent->GetSafeHwnd() != pNewParent->GetSafeHwnd()) SetParent(pNewParent);
    OnAfterChangeParent(pOldParent);
}

void CQelPControlBar::OnBeforeChangeParent(CWnd*, BOOL) {
    // The bar leaves its dock bar, also when it docks on the same one again
    // (it then takes its new place there).
    if (m_pParentDockBar != NULL) m_pParentDockBar->RemoveControlBar(this);
}

void CQelPControlBar::OnAfterChangeParent(CWnd*) {
    StoreFullSizeRect();
    if (DYNAMIC_DOWNCAST(CQelPDockBar, GetParent()) == NULL) {
        m_pParentDockBar = NULL;
        m_pDockBarRow = NULL;
    }
}

void CQelPControlBar::RecalcLayout() {
    if (m_pDockBarRow != NULL) {
        StoreFullSizeRect();
        return;
    }
    if (DYNAMIC_DOWNCAST(CQelPBaseTabWnd, GetParent()) != NULL) return;
    if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) pMiniFrame->AdjustLayout();
}

void CQelPControlBar::UndockControlBar(BOOL bDelay) {
    if (m_pParentDockBar == NULL) return;
    m_pParentDockBar->RemoveControlBar(this);
    if (!bDelay) AdjustLayout();
}

void CQelPControlBar::StoreRecentDockInfo() {
    m_recentDockInfo.m_pRecentDockBar = m_pParentDockBar;
    m_recentDockInfo.m_pRecentDockBarRow = m_pDockBarRow;
    if (m_pParentDockBar != NULL) {
        m_recentDockInfo.m_nRecentRowIndex = m_pParentDockBar->GetRowIndex(m_pDockBarRow);
        m_recentDockInfo.m_dwRecentAlignment = m_pParentDockBar->GetCurrentAlignment();
    }
    GetRecentDockedRect();
}

int CQelPControlBar::GetDockStatusAtCursor(int nSensitivity, CQelPBaseControlBar** ppDockBar) {
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CQelPBaseControlBar* pDockBar = ControlBarFromPoint(ptCursor, nSensitivity, FALSE, RUNTIME_CLASS(CQelPDockBar));
    if (ppDockBar != NULL) *ppDockBar = pDockBar;

    if (m_pParentDockBar != NULL) {
        CRect rectDockBar;
        m_pParentDockBar->GetWindowRect(&rectDockBar);
        const CRect rectFull = GetFullSizeRect();
        CRect rectCommon;
        if (rectCommon.IntersectRect(rectFull, rectDockBar) && rectDockBar.PtInRect(ptCursor)) {
            // Both edges across the dock bar stay near its edges.
            const int nNear = 2 * nSensitivity;
            const BOOL bHorz = m_pParentDockBar->IsHorizontal();
            const int nLead = bHorz ? rectFull.top - rectDockBar.top : rectFull.left - rectDockBar.left;
            const int nTrail = bHorz ? rectFull.bottom - rectDockBar.bottom : rectFull.right - rectDockBar.right;
            if (nLead >= -nNear && nTrail <= nNear) return 0;
        }
        return 1;
    }

    if (pDockBar == NULL || !CanDockTo(pDockBar)) return 0;
    CRect rectDockBar;
    pDockBar->GetWindowRect(&rectDockBar);
    if (rectDockBar.PtInRect(ptCursor)) return 1;
    // Near the dock bar: the more of the bar lies on the dock bar's side of
    // the cursor, the farther away the bar docks.
    CRect rectBar;
    GetWindowRect(&rectBar);
    int nInBar = 0, nLength = 1, nDistance = 0;
    switch (pDockBar->GetCurrentAlignment() & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_TOP:
        nInBar = rectBar.bottom - ptCursor.y;
        nLength = rectBar.Height();
        nDistance = ptCursor.y - rectDockBar.bottom;
        break;
    case CBRS_ALIGN_BOTTOM:
        nInBar = ptCursor.y - rectBar.top;
        nLength = rectBar.Height();
        nDistance = rectDockBar.top - ptCursor.y;
        break;
    case CBRS_ALIGN_LEFT:
        nInBar = rectBar.right - ptCursor.x;
        nLength = rectBar.Width();
        nDistance = ptCursor.x - rectDockBar.right;
        break;
    default:
        nInBar = ptCursor.x - rectBar.left;
        nLength = rectBar.Width();
        nDistance = rectDockBar.left - ptCursor.x;
        break;
    }
    if (nLength <= 0) nLength = 1;
    const int nPercent = nInBar * 100 / nLength;
    const int nScaled = nSensitivity * nPercent / 100;
    return nScaled >= abs(nDistance) ? 1 : 0;
}

void CQelPControlBar::GetRecentDockedRect() {
    if (GetSafeHwnd() == NULL) return;
    CRect rect;
    GetWindowRect(&rect);
    CWnd* pRelative = m_pParentDockBar != NULL ? (CWnd*)m_pParentDockBar : GetDockSiteFrameWnd();
    if (pRelative != NULL && pRelative->GetSafeHwnd() != NULL) pRelative->ScreenToClient(&rect);
    m_rectRecentDocked = rect;
    m_recentDockInfo.m_rectRecentDockedRect = rect;
}

// ---- Dragging in the row -------------------------------------------------------------------------

BOOL CQelPControlBar::EnterDragMode(BOOL bChangeHotPoint) {
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    StoreFullSizeRect();
    if (bChangeHotPoint) {
        m_ptClientHotSpot = ptCursor;
        ScreenToClient(&m_ptClientHotSpot);
    }
    if (m_bCaptured) return TRUE;
    if (!IsDocked()) return FALSE;
    SetCapture();
    m_ptLastCursor = ptCursor;
    // An outline drag measures its threshold from here.
    m_dragFrameImpl.m_ptLast = ptCursor;
    m_bCaptured = TRUE;
    SetDragMode(TRUE);
    GetWindowRect(&m_rectDragImmediate);
    return TRUE;
}

BOOL CQelPControlBar::IsOutlineShown() const {
    return m_dragFrameImpl.m_bDragStarted || !m_dragFrameImpl.m_rectDrag.IsRectEmpty();
}

void CQelPControlBar::CancelDrag() {
    if (!m_bCaptured) return;
    m_bCaptured = FALSE;
    // The outline of an outline drag is taken off the screen.
    if (IsOutlineShown()) m_dragFrameImpl.FinishDragFrame(TRUE);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    SetDragMode(FALSE);
    DestroyMovingFrame();
}

void CQelPControlBar::DestroyMovingFrame() {
    const HWND hwndFrame = m_hwndMiniFrameToBeClosed;
    m_hwndMiniFrameToBeClosed = NULL;
    if (hwndFrame != NULL && ::IsWindow(hwndFrame)) ::DestroyWindow(hwndFrame);
}

void CQelPControlBar::EndDrag() {
    m_bIgnoreButtonUp = TRUE;
    StoreRecentDockInfo();
    CancelDrag();
}

void CQelPControlBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!m_bCaptured && CanFloat()) {
        const int nMode = GetDockingMode();
        CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
        if ((nMode & QelDockImmediate) || pMiniFrame != NULL) {
            StoreRecentDockInfo();
            if (pMiniFrame != NULL && pMiniFrame->HasBar() == 1) {
                // The one bar of a floating frame: the frame itself moves.
                CPoint ptFrame = point;
                MapWindowPoints(pMiniFrame, &ptFrame, 1);
                m_bWasFloatingBeforeMove = TRUE;
                pMiniFrame->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(ptFrame.x, ptFrame.y));
                return;
            }
            m_bWasFloatingBeforeMove = FALSE;
            EnterDragMode(TRUE);
        } else if (nMode & QelDockOutline) {
            EnterDragMode(TRUE);
        }
    }
    CQelPBaseControlBar::OnLButtonDown(nFlags, point);
}

void CQelPControlBar::OnMouseMove(UINT nFlags, CPoint point) {
    const int nMode = GetDockingMode();
    if (m_bCaptured && !(nMode & QelDockImmediate) && (nMode & QelDockOutline)) {
        // Outline drag: the outline follows the cursor, the bar stays.
        m_dragFrameImpl.OnDragMove(FALSE);
    } else if (m_bCaptured && (nMode & QelDockImmediate) && m_pParentDockBar != NULL) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        const int dx = ptCursor.x - m_ptLastCursor.x;
        const int dy = ptCursor.y - m_ptLastCursor.y;
        if (dx != 0 || dy != 0) {
            m_rectDragImmediate.OffsetRect(dx, dy);
            m_rectVirtual.OffsetRect(dx, dy);
            m_pParentDockBar->MoveBarByOffset(this, 0, dx, dy);
            if (GetSafeHwnd() != NULL) UpdateWindow();
            m_ptLastCursor = ptCursor;
        }
    }
    CQelPBaseControlBar::OnMouseMove(nFlags, point);
}

void CQelPControlBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bCaptured) {
        // The outline of an outline drag, before the drag takes it away.
        const BOOL bOutlineShown = IsOutlineShown();
        const CRect rectOutline = m_dragFrameImpl.m_rectDrag;
        // A float in the middle of the drag (wParam 0xFFFF) keeps the frame
        // that now carries the bar.
        const HWND hwndMoving = m_hwndMiniFrameToBeClosed;
        if (nFlags == 0xFFFF) m_hwndMiniFrameToBeClosed = NULL;
        CancelDrag();
        if (nFlags == 0xFFFF) m_hwndMiniFrameToBeClosed = hwndMoving;
        CQelPDockManager* pManager = GetDockSiteManager();
        if (pManager != NULL && pManager->IsSmartDockingShown()) pManager->GetSmartDockingManagerPermanent()->Stop();
        const HWND hwndSelf = m_hWnd;
        if (bOutlineShown) DropAtOutline(rectOutline);
        if (!::IsWindow(hwndSelf)) return;
        // The bars keep where the drag left them.
        if (m_pDockBarRow != NULL) m_pDockBarRow->UpdateFullSizeRects(FALSE);
    } else if (!m_bIgnoreButtonUp) {
        // The button-up of a drag that the floating frame carries on ends it.
        CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
        if (pMiniFrame != NULL && pMiniFrame->IsWindowVisible()) {
            CPoint ptFrame = point;
            MapWindowPoints(pMiniFrame, &ptFrame, 1);
            pMiniFrame->SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(ptFrame.x, ptFrame.y));
        }
    }
    m_bIgnoreButtonUp = FALSE;
    // The row the bar stands in now arranges its bars again.
    if (m_pDockBarRow != NULL) m_pDockBarRow->FitBars(NULL);
    CQelPBaseControlBar::OnLButtonUp(nFlags, point);
}

void CQelPControlBar::DropAtOutline(const CRect& rectOutline) {
    StoreRecentDockInfo();
    int nStatus = 0;
    const HWND hwndSelf = m_hWnd;
    CQelPBaseControlBar* pTarget = FindDockTarget(&nStatus);
    // A target that took the bar (or the bar itself as target) ends the
    // drop; else the bar floats where the outline was.
    if (!::IsWindow(hwndSelf) || nStatus != 0 || rectOutline.IsRectEmpty() || pTarget == this) return;
    FloatControlBar(rectOutline, 5, true);
}

void CQelPControlBar::OnCancelMode() {
    CQelPBaseControlBar::OnCancelMode();
    CancelDrag();
}

void CQelPControlBar::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_ESCAPE) {
        Default();
        CancelDrag();
        return;
    }
    CQelPBaseControlBar::OnChar(nChar, nRepCnt, nFlags);
}

// ---- Pane menu ---------------------------------------------------------------------------------

void CQelPControlBar::OnPressCloseButton() {
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    if (pMiniFrame != NULL && pMiniFrame->CanClose()) pMiniFrame->HideMiniFrame();
}

void CQelPControlBar::GetBarName(CString& strName) const {
    strName.Empty();
    if (GetSafeHwnd() != NULL) GetWindowText(strName);
}

BOOL CQelPControlBar::LoadBarString(UINT nID, CString& str) const {
    str.Empty();
    // A tab speaks with the words of the control bar that owns its tabbed pane.
    if (CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar()) {
        CQelPControlBar* pOwner = DYNAMIC_DOWNCAST(CQelPControlBar, pTabbed->GetOwner());
        if (pOwner != NULL && pOwner != this) return pOwner->LoadBarString(nID, str);
    }
    return str.LoadString(nID);
}

void CQelPControlBar::RemoveMenuItem(CMenu& menu, UINT uiCmd) {
    if (m_bRemoveDisabledMenuItems)
        menu.DeleteMenu(uiCmd, MF_BYCOMMAND);
    else
        menu.EnableMenuItem(uiCmd, MF_BYCOMMAND | MF_GRAYED);
}

BOOL CQelPControlBar::OnShowControlBarMenu(CPoint point) {
    if (g_pContextMenuManager == NULL) return FALSE;
    const BOOL bInMiniFrame = GetParentMiniFrame() != NULL;
    if ((GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0 && !CanFloat() && !(CanAutoHide() && !bInMiniFrame)) return FALSE;

    struct Item {
        int nCmd;
        UINT nString;
    };
    static const Item kItems[] = {{kCmdFloat, IDS_QELP_PANE_FLOAT},
                                  {kCmdDock, IDS_QELP_PANE_DOCK},
                                  {kCmdTabbedDocument, IDS_QELP_PANE_TABBED_DOCUMENT},
                                  {kCmdAutoHide, IDS_QELP_PANE_AUTOHIDE},
                                  {kCmdHide, IDS_QELP_PANE_HIDE}};
    CMenu menu;
    if (!menu.CreatePopupMenu()) return FALSE;
    for (const Item& item : kItems) {
        CString strText;
        LoadBarString(item.nString, strText);
        menu.AppendMenu(MF_STRING, (UINT)item.nCmd, strText);
    }

    if (!CanFloat()) RemoveMenuItem(menu, (UINT)kCmdFloat);
    if (!CanAutoHide() || bInMiniFrame) RemoveMenuItem(menu, (UINT)kCmdAutoHide);
    if (IsAutoHideMode()) {
        RemoveMenuItem(menu, (UINT)kCmdFloat);
        RemoveMenuItem(menu, (UINT)kCmdDock);
        RemoveMenuItem(menu, (UINT)kCmdHide);
        menu.CheckMenuItem((UINT)kCmdAutoHide, MF_BYCOMMAND | MF_CHECKED);
    }
    if (!CanBeTabbedDocument()) RemoveMenuItem(menu, (UINT)kCmdTabbedDocument);
    if (IsTabbedDocument()) {
        RemoveMenuItem(menu, (UINT)kCmdFloat);
        RemoveMenuItem(menu, (UINT)kCmdDock);
        menu.CheckMenuItem((UINT)kCmdTabbedDocument, MF_BYCOMMAND | MF_CHECKED);
    }
    if (IsFloating())
        menu.CheckMenuItem((UINT)kCmdFloat, MF_BYCOMMAND | MF_CHECKED);
    else if (!IsAutoHideMode() && !IsTabbedDocument())
        menu.CheckMenuItem((UINT)kCmdDock, MF_BYCOMMAND | MF_CHECKED);
    if ((GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0) RemoveMenuItem(menu, (UINT)kCmdDock);
    if (!CanBeClosed()) RemoveMenuItem(menu, (UINT)kCmdHide);

    if (!OnBeforeShowControlBarMenu(menu)) {
        menu.DestroyMenu();
        return FALSE;
    }
    HWND hwndSelf = GetSafeHwnd();
    const int nCmd = (int)g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, this);
    if (::IsWindow(hwndSelf) && OnAfterShowControlBarMenu(nCmd)) {
        switch (nCmd) {
        case kCmdFloat:
            if (CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar()) {
                // A tab leaves its tabbed pane, which hides with no tab left;
                // a tabbed pane that gave way to its last tab is gone.
                const HWND hwndTabbed = pTabbed->GetSafeHwnd();
                pTabbed->FloatTab(this, FALSE);
                if (!::IsWindow(hwndTabbed) || CWnd::FromHandlePermanent(hwndTabbed) != pTabbed) break;
                if (CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow()) {
                    if (pTabWnd->GetSafeHwnd() != NULL) pTabWnd->RecalcLayout();
                    if (pTabWnd->GetVisibleTabsNum() == 0) pTabbed->ShowControlBar(FALSE, FALSE, FALSE);
                }
            } else {
                FloatControlBar(m_recentDockInfo.m_rectRecentFloatingRect, 0, true);
            }
            break;
        case kCmdDock:
            // A floating bar docks back through its floating frame.
            if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) pMiniFrame->DockToRecentPos();
            break;
        case kCmdAutoHide: ToggleAutoHide(); break;
        case kCmdHide: OnPressCloseButton(); break;
        case kCmdTabbedDocument:
            if (!IsTabbedDocument()) {
                ConvertToTabbedDocument(TRUE);
            } else if (CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, GetParent())) {
                // Checked: the document that hosts the bar gives it back.
                CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, GetDockSiteFrameWnd());
                if (pFrame == NULL) pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pChild->GetMDIFrame());
                if (pFrame != NULL && pChild->GetHostedPane() == this) pFrame->TabbedDocumentToControlBar(pChild);
            }
            break;
        default: break;
        }
    }
    menu.DestroyMenu();
    return TRUE;
}

// ---- Destruction --------------------------------------------------------------------------------

void CQelPControlBar::OnDestroy() {
    // A tab leaves its tabbed pane first (not while that pane goes itself);
    // a tabbed pane left without tabs closes afterwards.
    if (IsTabbed()) {
        CQelPBaseTabbedBar* pTabbed = GetParentTabbedBar();
        if (pTabbed != NULL && !pTabbed->IsBeingDestroyed()) pTabbed->RemoveGoingTab(this);
    }
    CQelPBaseControlBar::OnDestroy();
}

void CQelPControlBar::OnNcDestroy() {
    // The dock manager and the floating frame that still hold the bar forget it.
    RemoveControlBarFromDockManager(this, FALSE, FALSE);
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL && pMiniFrame->GetControlBar() == this) pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
    CQelPBaseControlBar::OnNcDestroy();
}

void CQelPControlBar::OnContextMenu(CWnd*, CPoint point) {
    if (QelActivePopupMenu != NULL || QelCustomizeMode != NULL) return;
    if (OnShowControlBarMenu(point)) return;
    CWnd* pFrame = GetDockSiteFrameWnd();
    if (pFrame == NULL) pFrame = GetTopLevelFrameOrOverride(this);
    if (pFrame != NULL) OnBarContextMenu(pFrame, point);
}
