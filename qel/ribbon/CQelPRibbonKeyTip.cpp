// The ribbon key tip window.
#include "CQelPBaseRibbonElement.h"
#include "CQelPMemDC.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPRibbonKeyTip, CWnd)

BEGIN_MESSAGE_MAP(CQelPRibbonKeyTip, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The key tip windows' class: saves the screen under them, face colour.
LPCTSTR KeyTipWindowClass() {
    static CString strClass;
    if (strClass.IsEmpty())
        strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    return strClass;
}

// The work area of the monitor nearest the point, else the system's.
CRect WorkAreaNear(CPoint pt) {
    MONITORINFO mi = {sizeof(MONITORINFO)};
    HMONITOR hMonitor = ::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi)) return CRect(mi.rcWork);
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}

}  // namespace

CQelPRibbonKeyTip::CQelPRibbonKeyTip(CQelPBaseRibbonElement* pElement, BOOL bIsMenu)
    : m_pElement(pElement), m_rectScreen(0, 0, 0, 0), m_bIsMenu(bIsMenu) {}

CQelPRibbonKeyTip::~CQelPRibbonKeyTip() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

CRect CQelPRibbonKeyTip::KeepInsideWorkArea(CRect rect, const CRect& rectWork) {
    if (rect.right > rectWork.right)
        rect.OffsetRect(rectWork.right - rect.right, 0);
    else if (rect.left < rectWork.left)
        rect.OffsetRect(rectWork.left - rect.left, 0);
    if (rect.bottom > rectWork.bottom)
        rect.OffsetRect(0, rectWork.bottom - rect.bottom);
    else if (rect.top < rectWork.top)
        rect.OffsetRect(0, rectWork.top - rect.top);
    return rect;
}

CFont* CQelPRibbonKeyTip::SelectHostFont(CDC& dc) {
    CWnd* pHost = m_pElement != NULL ? m_pElement->GetParentWnd() : NULL;
    HFONT hFont = pHost != NULL && pHost->GetSafeHwnd() != NULL ? (HFONT)pHost->SendMessage(WM_GETFONT) : NULL;
    return hFont != NULL ? dc.SelectObject(CFont::FromHandle(hFont)) : dc.SelectObject(&g_QelGlobalData.fontRegular);
}

BOOL CQelPRibbonKeyTip::Show(BOOL bRepos) {
    if (GetSafeHwnd() != NULL && !bRepos && !m_rectScreen.IsRectEmpty()) {
        ShowWindow(SW_SHOWNOACTIVATE);
        return TRUE;
    }
    if (m_pElement == NULL) return FALSE;
    CWnd* pOwner = m_pElement->GetAccessibleOwnerWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return FALSE;

    CRect rect;
    {
        CClientDC dc(pOwner);
        CFont* pOldFont = SelectHostFont(dc);
        rect = m_pElement->GetKeyTipRect(&dc, m_bIsMenu);
        dc.SelectObject(pOldFont);
    }
    if (rect.IsRectEmpty()) return FALSE;
    pOwner->ClientToScreen(rect);
    rect = KeepInsideWorkArea(rect, WorkAreaNear(rect.TopLeft()));

    if (m_pElement->IsScrolledOut()) {
        HideAndRepaintUnder();
        return TRUE;
    }
    const BOOL bWasPlaced = !m_rectScreen.IsRectEmpty();
    const BOOL bTranslucent =
        m_pElement->IsDisabled() && CQelPVisualManager::GetInstance()->UsesTranslucentDisabledKeyTips();
    if (GetSafeHwnd() == NULL) {
        if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, KeyTipWindowClass(), L"", WS_POPUP, rect, NULL, 0))
            return FALSE;
    }
    if (!bWasPlaced) {
        const BOOL bLayered = (GetExStyle() & WS_EX_LAYERED) != 0;
        if (bTranslucent) {
            if (!bLayered) ModifyStyleEx(0, WS_EX_LAYERED);
            ::SetLayeredWindowAttributes(GetSafeHwnd(), 0, 128, LWA_ALPHA);
        } else if (bLayered) {
            ModifyStyleEx(WS_EX_LAYERED, 0);
        }
    }
    // One call places, sizes and shows the window (each call is a round
    // trip to the display server under Wine).
    const UINT uFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                        (bWasPlaced && rect.Size() == m_rectScreen.Size() ? SWP_NOSIZE : 0);
    if (!bWasPlaced || rect != m_rectScreen || !IsWindowVisible()) {
        if (!bWasPlaced && GetSafeHwnd() != NULL) Invalidate(FALSE);
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), uFlags);
    }
    m_rectScreen = rect;
    return TRUE;
}

void CQelPRibbonKeyTip::HideAndRepaintUnder() {
    if (GetSafeHwnd() == NULL || !IsWindowVisible()) return;
    ShowWindow(SW_HIDE);
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL && CWnd::FromHandlePermanent(pMenu->GetSafeHwnd()) != NULL &&
        !m_rectScreen.IsRectEmpty()) {
        CRect rect = m_rectScreen;
        pMenu->ScreenToClient(rect);
        pMenu->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void CQelPRibbonKeyTip::Hide() { HideAndRepaintUnder(); }

void CQelPRibbonKeyTip::OnPaint() {
    CPaintDC dcPaint(this);
    CQelPMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CFont* pOldFont = SelectHostFont(dc);
    dc.SetBkMode(TRANSPARENT);
    CRect rectClient;
    GetClientRect(rectClient);
    if (m_pElement != NULL) m_pElement->OnDrawKeyTip(&dc, rectClient, m_bIsMenu);
    dc.SelectObject(pOldFont);
}

void CQelPRibbonKeyTip::OnDestroy() {
    HideAndRepaintUnder();
    CWnd::OnDestroy();
}
