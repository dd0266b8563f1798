// CMiniFrameWnd.cpp: the small-captioned frame of floating windows and its
// activation look in step with its owner (MFS_SYNCACTIVE, see afxframe.h).
#include "afxwinstate.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_NCCREATE()
    ON_WM_NCACTIVATE()
    ON_MESSAGE(WM_FLOATSTATUS, &CMiniFrameWnd::OnFloatStatus)
END_MESSAGE_MAP()

CMiniFrameWnd::CMiniFrameWnd() noexcept : m_bActive(FALSE) {}

CMiniFrameWnd::~CMiniFrameWnd() {}

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                           UINT nID) {
    m_strTitle = lpWindowName;
    // A pop-up has no id (its menu slot stays empty).
    HMENU hMenuOrID = (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL;
    return CWnd::CreateEx(0, lpClassName, lpWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenuOrID);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.style & (MFS_4THICKFRAME | MFS_THICKFRAME)) cs.style |= WS_THICKFRAME;
    if (cs.style & WS_CAPTION) cs.dwExStyle |= WS_EX_TOOLWINDOW;  // the small caption
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CMiniFrameWnd::OnNcCreate(LPCREATESTRUCT) {
    if (!(BOOL)Default()) return FALSE;
    SyncActiveAtCreate(this);
    return TRUE;
}

void CMiniFrameWnd::SyncActiveAtCreate(CWnd* pWnd) {
    if (pWnd == NULL || !(pWnd->GetStyle() & MFS_SYNCACTIVE)) return;
    // Start with the owner's look: active when the owner's top-level window
    // is the foreground window, or when the foreground window is its last
    // active pop-up and keeps in step with it.
    HWND hWnd = pWnd->GetSafeHwnd();
    HWND hWndTop = ::GetAncestor(hWnd, GA_ROOTOWNER);
    HWND hWndFore = ::GetForegroundWindow();
    BOOL bActive = FALSE;
    if (hWndTop != NULL && hWndTop != hWnd && hWndFore != NULL) {
        bActive = hWndTop == hWndFore || (::GetLastActivePopup(hWndTop) == hWndFore &&
                                          ::SendMessageW(hWndFore, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0);
    }
    pWnd->SendMessage(WM_FLOATSTATUS, bActive ? FS_ACTIVATE : FS_DEACTIVATE);
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL bActive) {
    if (GetStyle() & MFS_SYNCACTIVE) {
        // The owner decides the look (WM_FLOATSTATUS); the system's own
        // activation changes leave it, and while the owner's caption is
        // redrawn on this window's behalf it is not deactivated.
        return (m_nFlags & WF_KEEPMINIACTIVE) ? FALSE : TRUE;
    }
    m_bActive = bActive;
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, GetCurrentMessage()->lParam);
}

LRESULT CMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM) { return HandleFloatStatus(this, wParam); }

LRESULT CMiniFrameWnd::HandleFloatStatus(CWnd* pWnd, WPARAM wParam) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return 0;
    DWORD dwStyle = pWnd->GetStyle();
    // The question "do you keep in step with your owner?"
    LRESULT lResult = ((dwStyle & MFS_SYNCACTIVE) && (wParam & FS_SYNCACTIVE)) ? 1 : 0;
    if (wParam & (FS_SHOW | FS_HIDE))
        pWnd->SetWindowPos(NULL, 0, 0, 0, 0,
                           ((wParam & FS_SHOW) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOZORDER | SWP_NOMOVE |
                               SWP_NOSIZE | SWP_NOACTIVATE);
    if (wParam & (FS_ENABLE | FS_DISABLE)) pWnd->EnableWindow((wParam & FS_ENABLE) != 0);
    if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) && (dwStyle & MFS_SYNCACTIVE)) {
        // The owner's look: drawn by the plain WM_NCACTIVATE handling, which
        // the style bit holds off.
        pWnd->ModifyStyle(MFS_SYNCACTIVE, 0);
        pWnd->SendMessage(WM_NCACTIVATE, (wParam & FS_ACTIVATE) != 0);
        pWnd->ModifyStyle(0, MFS_SYNCACTIVE);
    }
    return lResult;
}
