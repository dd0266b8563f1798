// CControlBar.cpp: the layout of a window's bars and first pane
// (RepositionBars and WM_SIZEPARENT), and CControlBar, the base of bars a
// frame lays out (see afxframe.h).
#include "afxwinstate.h"
#include <afxext.h>

// ---- Layout ------------------------------------------------------------------------

void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect) {
    if (hWnd == NULL || lpRect == NULL) return;
    if (lpLayout != NULL && lpLayout->hDWP == NULL) return;  // a query: nothing moves
    HWND hWndParent = ::GetParent(hWnd);
    CRect rectOld;
    ::GetWindowRect(hWnd, &rectOld);
    ::MapWindowPoints(NULL, hWndParent, (LPPOINT)&rectOld, 2);
    if (::EqualRect(&rectOld, lpRect)) return;  // there already: nothing flickers
    const UINT nFlags = SWP_NOACTIVATE | SWP_NOZORDER;
    int cx = lpRect->right - lpRect->left, cy = lpRect->bottom - lpRect->top;
    if (lpLayout != NULL) {
        HDWP hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, NULL, lpRect->left, lpRect->top, cx, cy, nFlags);
        if (hDWP != NULL) {
            lpLayout->hDWP = hDWP;
            return;
        }
        // The pass could not take the move (its handle is gone): this
        // window moves at once and the pass goes on with a new one.
        lpLayout->hDWP = ::BeginDeferWindowPos(8);
    }
    ::SetWindowPos(hWnd, NULL, lpRect->left, lpRect->top, cx, cy, nFlags);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch) {
    if (m_hWnd == NULL) return;
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient != NULL)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    BOOL bQuery = (nFlag & reposQuery) != 0;
    if (!bQuery) layout.hDWP = ::BeginDeferWindowPos(8);

    // The bars, in z-order; the child ids are read first, as a bar may
    // change the z-order while it moves.
    CArray<HWND, HWND> children;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
        children.Add(hWndChild);
    HWND hWndLeftOver = NULL;
    for (INT_PTR i = 0; i < children.GetSize(); i++) {
        HWND hWndChild = children[i];
        UINT nID = (UINT)::GetDlgCtrlID(hWndChild);
        if (nID == nIDLeftOver && nIDLeftOver != 0) {
            hWndLeftOver = hWndChild;
        } else if (nID >= nIDFirst && nID <= nIDLast && ::IsWindow(hWndChild)) {
            ::SendMessageW(hWndChild, WM_SIZEPARENT, 0, (LPARAM)&layout);
        }
    }

    if (bQuery) {
        if (lpRectParam != NULL) {
            if (bStretch) {
                *lpRectParam = layout.rect;
            } else {
                lpRectParam->left = lpRectParam->top = 0;
                lpRectParam->right = layout.sizeTotal.cx;
                lpRectParam->bottom = layout.sizeTotal.cy;
            }
        }
        return;
    }

    if (hWndLeftOver != NULL) {
        CRect rect = layout.rect;
        if ((nFlag & reposExtra) && lpRectParam != NULL) {
            rect.left += lpRectParam->left;
            rect.top += lpRectParam->top;
            rect.right -= lpRectParam->right;
            rect.bottom -= lpRectParam->bottom;
        }
        // The pane's frame around its client area lies within the room.
        CWnd* pLeftOver = CWnd::FromHandle(hWndLeftOver);
        pLeftOver->CalcWindowRect(&rect);
        AfxRepositionWindow(&layout, hWndLeftOver, &rect);
    }
    if (layout.hDWP != NULL) ::EndDeferWindowPos(layout.hDWP);
}

// ---- CControlBar --------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CDockBar, CControlBar)
IMPLEMENT_DYNAMIC(CReBar, CControlBar)

AUX_DATA afxData = {2, 2, NULL};

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() noexcept : m_bAutoDelete(FALSE), m_dwStyle(0), m_nStateFlags(0), m_pDockSite(NULL) {}

CControlBar::~CControlBar() {
    if (m_pDockSite != NULL) {
        m_pDockSite->RemoveControlBar(this);
        m_pDockSite = NULL;
    }
}

void CControlBar::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

int CControlBar::OnCreate(LPCREATESTRUCT lpcs) {
    if ((int)Default() == -1) return -1;
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (pParent != NULL && pParent->IsFrameWnd()) {
        m_pDockSite = static_cast<CFrameWnd*>(pParent);
        m_pDockSite->AddControlBar(this);
    }
    return 0;
}

void CControlBar::OnDestroy() {
    if (m_pDockSite != NULL) {
        m_pDockSite->RemoveControlBar(this);
        m_pDockSite = NULL;
    }
    Default();
}

BOOL CControlBar::IsVisible() const {
    if (m_nStateFlags & delayHide) return FALSE;
    if (m_nStateFlags & delayShow) return TRUE;
    return m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0;
}

void CControlBar::DelayShow(BOOL bShow) {
    m_nStateFlags &= ~(delayShow | delayHide);
    BOOL bVisible = m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0;
    if (bShow && !bVisible)
        m_nStateFlags |= delayShow;
    else if (!bShow && bVisible)
        m_nStateFlags |= delayHide;
}

DWORD CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout) {
    DWORD dwStyle = GetStyle();
    if (m_nStateFlags & (delayShow | delayHide)) {
        BOOL bShow = (m_nStateFlags & delayShow) != 0;
        m_nStateFlags &= ~(delayShow | delayHide);
        // Shown or hidden now, moved with the layout pass (or at once in a
        // query, which only answers the style the bar will have).
        if (lpLayout == NULL || lpLayout->hDWP != NULL) {
            SetWindowPos(
                NULL, 0, 0, 0, 0,
                SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
            dwStyle = GetStyle();
        } else {
            m_nStateFlags |= bShow ? delayShow : delayHide;
            dwStyle = bShow ? (dwStyle | WS_VISIBLE) : (dwStyle & ~WS_VISIBLE);
        }
    }
    return dwStyle;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode) {
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
    AFX_SIZEPARENTPARAMS* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (lpLayout == NULL) return 0;
    DWORD dwStyle = RecalcDelayShow(lpLayout);
    DWORD dwAlign = m_dwStyle & CBRS_ALIGN_ANY;
    if (!(dwStyle & WS_VISIBLE) || dwAlign == 0) return 0;  // hidden or not aligned: no room taken

    CRect rect = lpLayout->rect;
    CSize sizeAvail = rect.Size();
    BOOL bHorz = (dwAlign & CBRS_ORIENT_HORZ) != 0;
    DWORD dwMode = (lpLayout->bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK);
    CSize size = CalcDynamicLayout(-1, dwMode);
    size.cx = std::max(0L, std::min(size.cx, sizeAvail.cx));
    size.cy = std::max(0L, std::min(size.cy, sizeAvail.cy));
    if (bHorz) {
        lpLayout->sizeTotal.cy += size.cy;
        lpLayout->sizeTotal.cx = std::max(lpLayout->sizeTotal.cx, size.cx);
        if (dwAlign & CBRS_ALIGN_TOP) {
            lpLayout->rect.top += size.cy;
        } else {
            rect.top = rect.bottom - size.cy;
            lpLayout->rect.bottom -= size.cy;
        }
    } else {
        lpLayout->sizeTotal.cx += size.cx;
        lpLayout->sizeTotal.cy = std::max(lpLayout->sizeTotal.cy, size.cy);
        if (dwAlign & CBRS_ALIGN_LEFT) {
            lpLayout->rect.left += size.cx;
        } else {
            rect.left = rect.right - size.cx;
            lpLayout->rect.right -= size.cx;
        }
    }
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
    if (lpLayout->hDWP != NULL) AfxRepositionWindow(lpLayout, m_hWnd, &rect);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // A show or hide that waited is carried out now.
    if (m_nStateFlags & (delayShow | delayHide)) RecalcDelayShow(NULL);
    if (!(GetStyle() & WS_VISIBLE)) return 0;
    CWnd* pOwner = GetOwner();
    CFrameWnd* pTarget = (pOwner != NULL && pOwner->IsFrameWnd()) ? static_cast<CFrameWnd*>(pOwner) : GetParentFrame();
    if (pTarget != NULL) OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}
