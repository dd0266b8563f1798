#include <windows.h>

#include <afxruntimename.h>
#include <afxwin.h>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPMemDC.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// Signed client coordinates of a mouse message.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

IMPLEMENT_DYNAMIC_NAMED(CQelPBaseVisualCtrl, CStatic, "CQelPVisualCtrl")
IMPLEMENT_DYNCREATE(CQelPVisualContainerCtrl, CQelPBaseVisualCtrl)

BOOL CQelPBaseVisualCtrl::s_bPainting = FALSE;

CQelPBaseVisualCtrl::CQelPBaseVisualCtrl()
    : m_dblScale(0.0), m_nDlgCode(0), m_pGM(NULL), m_bCaptured(FALSE), m_bTrackingLeave(FALSE), m_bHasFocus(FALSE) {}

CQelPBaseVisualCtrl::~CQelPBaseVisualCtrl() { delete m_pGM; }

BOOL CQelPBaseVisualCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
    const CString strClass = g_QelGlobalData.RegisterWindowClass(L"QelPVisualCtrl");
    return CWnd::Create(strClass, L"", dwStyle | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, pParentWnd, nID);
}

void CQelPBaseVisualCtrl::SetGraphicsManager(CQelPGraphicsManager* pGM) {
    if (pGM == m_pGM) return;
    delete m_pGM;
    m_pGM = pGM;
}

CQelPGraphicsManager* CQelPBaseVisualCtrl::GetGraphicsManager() {
    if (m_pGM == NULL) m_pGM = CQelPGraphicsManager::CreateInstance(0, TRUE);
    return m_pGM;
}

BOOL CQelPBaseVisualCtrl::IsPointOutside(CPoint ptScreen) {
    CRect rect;
    GetWindowRect(&rect);
    return !rect.PtInRect(ptScreen);
}

void CQelPBaseVisualCtrl::StartAutoRepeat() {
    if (!GetAutoRepeatRect().IsRectEmpty()) ::SetTimer(m_hWnd, (UINT_PTR)GetAutoRepeatID(), 200, NULL);
}

void CQelPBaseVisualCtrl::StopAutoRepeat() {
    if (!GetAutoRepeatRect().IsRectEmpty()) ::KillTimer(m_hWnd, (UINT_PTR)GetAutoRepeatID());
}

void CQelPBaseVisualCtrl::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    BindVisualObject();
    ModifyStyle(0, SS_NOTIFY);
    if (GetRect().IsRectEmpty()) {
        CRect rect;
        GetClientRect(&rect);
        SetRect(CQelPRect(rect), FALSE);
    }
    OnAfterCreateWindow();
}

BOOL CQelPBaseVisualCtrl::DoPaint(CDC* pDC, const CQelPRect& rectClipIn) {
    s_bPainting = TRUE;
    CRect rectClient;
    GetClientRect(&rectClient);
    ::FillRect(pDC->GetSafeHdc(), &rectClient, ::GetSysColorBrush(COLOR_WINDOW));
    g_QelGlobalData.PaintParentBackground(this, pDC);
    CQelPRect rect = GetRect();
    CQelPGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == NULL) {
        s_bPainting = FALSE;
        return FALSE;
    }
    if (rect.IsRectEmpty()) {
        SetRect(CQelPRect(rectClient), FALSE);
        rect = GetRect();
    }
    pGM->BindDC(pDC, (CRect)rect);
    if (!pGM->BeginDraw()) {
        s_bPainting = FALSE;
        return FALSE;
    }
    CQelPRect rectClip = rectClipIn;
    const BOOL bClip = !rectClip.IsRectEmpty();
    if (bClip)
        pGM->SetClipRect(rectClip, RGN_COPY);
    else
        rectClip = rect;
    OnDraw(pGM, rectClip);
    if (bClip) pGM->ReleaseClipArea();
    SetDirty(FALSE);
    pGM->EndDraw();
    s_bPainting = FALSE;
    return TRUE;
}

void CQelPBaseVisualCtrl::OnPaint() {
    CPaintDC dc(this);
    if (GetGraphicsManager() == NULL) return;
    CQelPMemDC memDC(dc, this, 0, 1.0);
    CQelPRect rectClip;
    if (!IsDirty()) {
        CRect rectBox;
        ::GetClipBox(dc.GetSafeHdc(), &rectBox);
        rectClip = CQelPRect(rectBox);
    }
    DoPaint(&memDC.GetDC(), rectClip);
}

void CQelPBaseVisualCtrl::OnNcPaint() {
    CQelPGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == NULL) return;
    CWindowDC dc(this);
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    ::ExcludeClipRect(dc.GetSafeHdc(), rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    if (pGM->IsDirect2D())
        pGM->BindDC(&dc, rectWindow);
    else
        pGM->BindDC(&dc, FALSE);
    if (pGM->BeginDraw()) {
        OnDrawNonClient(pGM, CQelPRect(rectWindow));
        pGM->EndDraw();
    }
}

static CQelPPoint PointOf(LPARAM lParam) { return CQelPPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

LRESULT CQelPBaseVisualCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        if (lr == -1) return -1;
        BindVisualObject();
        if (GetRect().IsRectEmpty()) {
            CRect rect;
            GetClientRect(&rect);
            SetRect(CQelPRect(rect), FALSE);
        }
        OnAfterCreateWindow();
        return lr;
    }
    case WM_DESTROY: OnBeforeDestroyWindow(); break;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        SetRect(CQelPRect(0, 0, LOWORD(lParam), HIWORD(lParam)), TRUE);
        return lr;
    }
    case WM_SETCURSOR: {
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (OnSetMouseCursor(CQelPPoint(pt.x, pt.y))) return TRUE;
        break;
    }
    case WM_ENABLE:
        OnEnableWindow((BOOL)wParam);
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        m_bHasFocus = message == WM_SETFOCUS;
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return lr;
    }
    case WM_GETDLGCODE:
        if (m_nDlgCode != 0) return m_nDlgCode;
        break;
    case WM_KEYDOWN:
        if (OnKeyboardDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam))) return 0;
        break;
    case WM_KEYUP:
        if (OnKeyboardUp((UINT)wParam, LOWORD(lParam), HIWORD(lParam))) return 0;
        break;
    case WM_NCCALCSIZE: {
        CQelPRect m;
        GetNonClientMargins(m);
        RECT* pRect = wParam ? &((NCCALCSIZE_PARAMS*)lParam)->rgrc[0] : (RECT*)lParam;
        pRect->left += (int)m.left;
        pRect->top += (int)m.top;
        pRect->right -= (int)m.right;
        pRect->bottom -= (int)m.bottom;
        break;
    }
    case WM_NCHITTEST: {
        CRect rect;
        GetClientRect(&rect);
        ClientToScreen(&rect);
        const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return rect.PtInRect(pt) ? HTCLIENT : HTBORDER;
    }
    case WM_NCPAINT: OnNcPaint(); return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP: {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        const CQelPPoint pt(GET_X_LPARAM(lParam) - rectWindow.left, GET_Y_LPARAM(lParam) - rectWindow.top);
        if (message == WM_NCLBUTTONDOWN) {
            if (OnNcMouseDown(0, pt)) {
                SetCapture();
                m_bCaptured = TRUE;
                StartAutoRepeat();
            }
        } else {
            OnNcMouseUp(0, pt);
            if (m_bCaptured) {
                ::ReleaseCapture();
                m_bCaptured = FALSE;
            }
            StopAutoRepeat();
        }
        return 0;
    }
    case WM_PRINTCLIENT:
        if ((lParam & PRF_CLIENT) && !s_bPainting) {
            CDC* pDC = CDC::FromHandle((HDC)wParam);
            DoPaint(pDC, CQelPRect());
            return 0;
        }
        break;
    case WM_MOUSELEAVE:
        m_bTrackingLeave = FALSE;
        OnMouseLeave();
        break;
    default:
        if (message == QelM_POSTREDRAW) {
            if (wParam != 0) SetDirty((BOOL)wParam);
            ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return 0;
        }
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

BOOL CQelPBaseVisualCtrl::PreTranslateMessage(MSG* pMsg) {
    const UINT msg = pMsg->message;
    const BOOL bThis = pMsg->hwnd == m_hWnd;
    if (msg == WM_CANCELMODE) {
        if (m_bCaptured) {
            ::ReleaseCapture();
            m_bCaptured = FALSE;
            OnCancelMode();
        }
        StopAutoRepeat();
        return CStatic::PreTranslateMessage(pMsg);
    }
    if (msg == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        if (OnKeyboardDown(VK_ESCAPE, LOWORD(pMsg->lParam), 0)) return TRUE;
    }
    if (msg == WM_TIMER && bThis && (int)pMsg->wParam == GetAutoRepeatID()) {
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const CQelPRect r = GetAutoRepeatRect();
        if (pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom) {
            OnAutoRepeat((int)pMsg->wParam, CQelPPoint(pt.x, pt.y));
            return TRUE;
        }
    }
    if (msg == WM_MOUSEMOVE && (bThis || ::IsChild(m_hWnd, pMsg->hwnd))) {
        // Moves over a child window reach the object in this window's client
        // coordinates, like its own moves.
        POINT pt = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        if (!bThis) ::MapWindowPoints(pMsg->hwnd, m_hWnd, &pt, 1);
        OnMouseMove(CQelPPoint(pt.x, pt.y));
        if (!m_bTrackingLeave) {
            TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
            m_bTrackingLeave = ::TrackMouseEvent(&tme);
        }
        return CStatic::PreTranslateMessage(pMsg);
    }
    if (!bThis) return CStatic::PreTranslateMessage(pMsg);
    int nButton = -1;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: nButton = 0; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: nButton = 1; break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: nButton = 2; break;
    }
    const CQelPPoint pt = PointOf(pMsg->lParam);
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetFocus();
        if (OnMouseDown(nButton, pt)) {
            SetCapture();
            m_bCaptured = TRUE;
            StartAutoRepeat();
            return TRUE;
        }
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        OnMouseUp(nButton, pt);
        if (m_bCaptured) {
            ::ReleaseCapture();
            m_bCaptured = FALSE;
        }
        StopAutoRepeat();
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: OnMouseDblClk(nButton, pt); break;
    case WM_MOUSEWHEEL: {
        POINT ptScreen = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        ScreenToClient(&ptScreen);
        if (OnMouseWheel(CQelPPoint(ptScreen.x, ptScreen.y), GET_WHEEL_DELTA_WPARAM(pMsg->wParam))) return TRUE;
        break;
    }
    }
    return CStatic::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------------------
// CQelPVisualContainerCtrl

CQelPVisualContainerCtrl::CQelPVisualContainerCtrl() : m_pContainerRTC(NULL), m_pContainer(NULL) {}

CQelPVisualContainerCtrl::~CQelPVisualContainerCtrl() { delete m_pContainer; }

CQelPVisualContainer* CQelPVisualContainerCtrl::GetVisualContainer() {
    if (m_pContainer == NULL) {
        if (m_pContainerRTC != NULL) {
            CObject* p = m_pContainerRTC->CreateObject();
            if (p != NULL && p->IsKindOf(RUNTIME_CLASS(CQelPVisualContainer)))
                m_pContainer = (CQelPVisualContainer*)p;
            else
                delete p;
        } else {
            m_pContainer = new CQelPVisualContainer;
        }
    }
    return m_pContainer;
}

CWnd* CQelPVisualContainerCtrl::BindVisualObject() {
    CQelPVisualContainer* p = GetVisualContainer();
    if (p == NULL) return NULL;
    CWnd* pOld = p->SetOwner(this, FALSE);
    p->SetHosted(TRUE);
    return pOld;
}

void CQelPVisualContainerCtrl::OnAfterCreateWindow() {
    if (GetVisualContainer() != NULL) m_pContainer->OnAfterCreateWindow();
}

void CQelPVisualContainerCtrl::OnBeforeDestroyWindow() {
    if (GetVisualContainer() != NULL) m_pContainer->OnBeforeDestroyWindow();
}

void CQelPVisualContainerCtrl::OnEnableWindow(BOOL bEnable) {
    if (GetVisualContainer() != NULL) m_pContainer->SetDisplayOption(bEnable);
}

CQelPRect CQelPVisualContainerCtrl::GetRect() {
    return GetVisualContainer() != NULL ? m_pContainer->GetRect() : CQelPRect();
}

void CQelPVisualContainerCtrl::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    if (GetVisualContainer() != NULL) m_pContainer->SetRect(rect, TRUE, bRedraw);
}

BOOL CQelPVisualContainerCtrl::IsDirty() { return GetVisualContainer() != NULL ? m_pContainer->IsDirty() : FALSE; }

void CQelPVisualContainerCtrl::SetDirty(BOOL bSet) {
    if (GetVisualContainer() != NULL) m_pContainer->SetDirty(bSet);
}

void CQelPVisualContainerCtrl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) {
    if (GetVisualContainer() != NULL) m_pContainer->OnDraw(pGM, rectClip);
}

BOOL CQelPVisualContainerCtrl::CopyToClipboard() {
    return GetVisualContainer() != NULL ? m_pContainer->CopyToClipboard(GetGraphicsManager(), FALSE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::ExportToFile(LPCTSTR lpszPath) {
    return GetVisualContainer() != NULL ? m_pContainer->ExportToFile(lpszPath, GetGraphicsManager(), FALSE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::CopyContentToClipboard() {
    return GetVisualContainer() != NULL ? m_pContainer->CopyToClipboard(GetGraphicsManager(), TRUE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::ExportContentToFile(LPCTSTR lpszPath) {
    return GetVisualContainer() != NULL ? m_pContainer->ExportToFile(lpszPath, GetGraphicsManager(), TRUE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::InContainer(const CQelPPoint& pt) {
    if (GetVisualContainer() == NULL) return FALSE;
    const CQelPRect& r = m_pContainer->GetRect();
    return pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom;
}

BOOL CQelPVisualContainerCtrl::OnMouseDown(int nButton, const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnMouseDown(nButton, pt) : FALSE;
}

void CQelPVisualContainerCtrl::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (InContainer(pt) || (m_bCaptured && m_pContainer != NULL)) m_pContainer->OnMouseUp(nButton, pt);
}

BOOL CQelPVisualContainerCtrl::OnMouseDblClk(int nButton, const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnMouseDblClk(nButton, pt) : FALSE;
}

void CQelPVisualContainerCtrl::OnMouseMove(const CQelPPoint& pt) {
    if (InContainer(pt) || (m_bCaptured && m_pContainer != NULL)) m_pContainer->OnMouseMove(pt);
}

void CQelPVisualContainerCtrl::OnMouseLeave() {
    if (GetVisualContainer() != NULL) m_pContainer->OnMouseLeave();
}

BOOL CQelPVisualContainerCtrl::OnMouseWheel(const CQelPPoint& pt, short zDelta) {
    return InContainer(pt) ? m_pContainer->OnMouseWheel(pt, zDelta) : FALSE;
}

void CQelPVisualContainerCtrl::OnCancelMode() {
    if (GetVisualContainer() != NULL) m_pContainer->OnCancelMode();
}

BOOL CQelPVisualContainerCtrl::OnSetMouseCursor(const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnSetMouseCursor(pt) : FALSE;
}

int CQelPVisualContainerCtrl::GetAutoRepeatID() {
    return GetVisualContainer() != NULL ? m_pContainer->GetAutoRepeatID() : 0;
}

CQelPRect CQelPVisualContainerCtrl::GetAutoRepeatRect() {
    return GetVisualContainer() != NULL ? m_pContainer->GetAutoRepeatRect() : CQelPRect();
}

void CQelPVisualContainerCtrl::OnAutoRepeat(int nID, const CQelPPoint& pt) {
    if (GetVisualContainer() != NULL) m_pContainer->OnAutoRepeat(nID, pt);
}

BOOL CQelPVisualContainerCtrl::OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    return GetVisualContainer() != NULL ? m_pContainer->OnKeyboardDown(nChar, nRepCnt, nFlags) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    return GetVisualContainer() != NULL ? m_pContainer->OnKeyboardUp(nChar, nRepCnt, nFlags) : FALSE;
}

void CQelPVisualContainerCtrl::GetNonClientMargins(CQelPRect& rectMargins) {
    if (GetVisualContainer() != NULL) m_pContainer->GetNonClientMargins(rectMargins);
}

void CQelPVisualContainerCtrl::OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (GetVisualContainer() != NULL) m_pContainer->OnDrawNonClient(pGM, rect);
}

BOOL CQelPVisualContainerCtrl::OnNcMouseDown(int nButton, const CQelPPoint& pt) {
    return GetVisualContainer() != NULL ? m_pContainer->OnNcMouseDown(nButton, pt) : FALSE;
}

void CQelPVisualContainerCtrl::OnNcMouseUp(int nButton, const CQelPPoint& pt) {
    if (GetVisualContainer() != NULL) m_pContainer->OnNcMouseUp(nButton, pt);
}

LRESULT CQelPVisualContainerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QelM_CHANGEVISUALMANAGER) {
        if (GetVisualContainer() != NULL) m_pContainer->OnChangeVisualManager();
        return 0;
    }
    return CQelPBaseVisualCtrl::WindowProc(message, wParam, lParam);
}
