// The popup of a collapsed navigation pane's page (see the header).
#include "CQelPOutlookBar.h"
#include "CQelPOutlookPopupWnd.h"
#include "CQelPOutlookWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPShadowWnd.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPOutlookPopupWnd, CWnd)

BEGIN_MESSAGE_MAP(CQelPOutlookPopupWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_NCPAINT()
    ON_WM_ACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_CANCELMODE()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

// The shadow lies 5 pixels right of and below the popup.
const int kOutlookPopupShadowDepth = 5;

}  // namespace

CString CQelPOutlookPopupWnd::s_strClassName;

CQelPOutlookPopupWnd::CQelPOutlookPopupWnd() : m_pPage(NULL), m_pPreviousParent(NULL), m_pShadow(NULL) {}

// A shadow whose window exists frees itself with it (OnNcDestroy); one that
// never got a window is deleted here.
CQelPOutlookPopupWnd::~CQelPOutlookPopupWnd() { delete m_pShadow; }

BOOL CQelPOutlookPopupWnd::Create(CWnd* pPage, const CRect& rectScreen) {
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return FALSE;
    m_pPage = pPage;
    if (s_strClassName.IsEmpty())
        s_strClassName =
            AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    CWnd* pOwner = AfxGetMainWnd();
    return CreateEx(WS_EX_DLGMODALFRAME, s_strClassName, _T(""), WS_POPUP | WS_VISIBLE | WS_BORDER, rectScreen, pOwner,
                    0);
}

int CQelPOutlookPopupWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_pPreviousParent = m_pPage->GetParent();
    m_pPage->SetParent(this);
    m_pPage->ShowWindow(SW_SHOWNOACTIVATE);
    m_pPage->SetFocus();
    // A shadow image as deep as the shadow, with rounded corners.
    m_pShadow = new CQelPShadowWnd(this, kOutlookPopupShadowDepth, kOutlookPopupShadowDepth,
                                   CSize(kOutlookPopupShadowDepth, kOutlookPopupShadowDepth));
    if (m_pShadow->Create()) {
        m_pShadow->Reposition();
    } else {
        delete m_pShadow;
        m_pShadow = NULL;
    }
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CQelPOutlookPopupWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (m_pPage != NULL && m_pPage->GetSafeHwnd() != NULL && m_pPage->GetParent() == this)
        m_pPage->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pShadow != NULL && m_pShadow->GetSafeHwnd() != NULL) m_pShadow->Reposition();
}

void CQelPOutlookPopupWnd::OnNcPaint() {
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(rect);
    rect.OffsetRect(-rect.left, -rect.top);
    CBrush brush(g_QelGlobalData.clrThemeShadow);
    dc.FrameRect(rect, &brush);
}

void CQelPOutlookPopupWnd::GiveBackAndClose() {
    if (CQelPPopupMenu::GetActiveMenu() != NULL) return;
    if (m_pPage != NULL && m_pPage->GetSafeHwnd() != NULL && m_pPage->GetParent() == this) {
        m_pPage->ShowWindow(SW_HIDE);
        m_pPage->SetParent(m_pPreviousParent);
    }
    PostMessage(WM_CLOSE);
}

BOOL CQelPOutlookPopupWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        GiveBackAndClose();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CQelPOutlookPopupWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE) GiveBackAndClose();
}

void CQelPOutlookPopupWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    CWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive) GiveBackAndClose();
}

void CQelPOutlookPopupWnd::OnCancelMode() {
    CWnd::OnCancelMode();
    GiveBackAndClose();
}

void CQelPOutlookPopupWnd::OnNcDestroy() {
    if (m_pShadow != NULL && m_pShadow->GetSafeHwnd() != NULL) {
        m_pShadow->ShowWindow(SW_HIDE);
        m_pShadow->DestroyWindow();  // frees itself
        m_pShadow = NULL;
    }
    // The outlook window of the page's bar may open another popup.
    CQelPOutlookWnd* pOutlookWnd = DYNAMIC_DOWNCAST(CQelPOutlookWnd, m_pPreviousParent);
    if (pOutlookWnd != NULL) pOutlookWnd->OnPopupClosed();
    CWnd::OnNcDestroy();
}

void CQelPOutlookPopupWnd::PostNcDestroy() { delete this; }
