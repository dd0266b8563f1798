// The side windows of a drop shadow: creation, rendering, layered update and
// the messages that make them inert and resize the owner.
#include "CQelPDrawManager.h"
#include "CQelPShadowManager.h"
#include "CQelPShadowSideWnd.h"
#include "QelGlobalData.h"

namespace {

const wchar_t kClassName[] = L"QelPShadowSideWnd";

bool RegisterSideClass() {
    WNDCLASSW wc = {};
    HINSTANCE hinst = ::GetModuleHandleW(NULL);
    if (::GetClassInfoW(hinst, kClassName, &wc)) return true;
    wc.style = CS_VREDRAW | CS_HREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = hinst;
    wc.hCursor = ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return ::RegisterClassW(&wc) != 0;
}

}  // namespace

CQelPShadowSideWnd::CQelPShadowSideWnd(CQelPShadowManager* pManager, int nIndex)
    : m_pManager(pManager), m_nIndex(nIndex), m_size(0, 0) {}

CQelPShadowSideWnd::~CQelPShadowSideWnd() {
    if (::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CQelPShadowSideWnd::Create() {
    if (!g_QelGlobalData.pfnSetLayeredWindowAttributes || g_QelGlobalData.nBitsPerPixel <= 8) return FALSE;
    if (!RegisterSideClass()) return FALSE;
    HWND owner = m_pManager->GetOwner()->GetSafeHwnd();
    if (!CreateEx(WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW, kClassName, L"",
                  WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0, owner, NULL))
        return FALSE;
    m_size = CSize(0, 0);
    return TRUE;
}

void CQelPShadowSideWnd::Render() {
    int W = m_size.cx, H = m_size.cy;
    if (W == 0 || H == 0) return;
    BITMAP bm = {};
    if (!m_Bitmap.GetSafeHandle() || !m_Bitmap.GetBitmap(&bm) || bm.bmWidth < W || bm.bmHeight < H) {
        m_Bitmap.DeleteObject();
        HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(W, H), NULL);
        if (!hbm) return;
        m_Bitmap.Attach(hbm);
    }
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL)) return;
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), m_Bitmap.GetSafeHandle());
    RECT all = {0, 0, W, H};
    ::FillRect(dc.GetSafeHdc(), &all, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    CQelPDrawManager::SetBitmapAlpha((HBITMAP)m_Bitmap.GetSafeHandle(), CRect(0, 0, W, H), 0);
    CRect frame = CQelPShadowManager::SideFrameRect(m_nIndex, m_size, m_pManager->GetShadowSize());
    // The whole frame of the shadow image, not only the drop-shadow parts.
    m_pManager->m_Renderer.CQelPControlRenderer::DrawFrame(&dc, frame, 0, 255);
    ::SelectObject(dc.GetSafeHdc(), old);
}

void CQelPShadowSideWnd::UpdateTransparency(BOOL bForce) {
    if (!::IsWindow(m_hWnd)) return;
    CRect r;
    ::GetWindowRect(m_hWnd, &r);
    CSize size = r.Size();
    if (size != m_size && size.cx != 0 && size.cy != 0) {
        m_size = size;
        Render();
    } else if (!bForce) {
        return;
    }
    if (!m_Bitmap.GetSafeHandle() || m_size.cx == 0 || m_size.cy == 0) return;
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, m_Bitmap.GetSafeHandle());
    POINT src = {0, 0};
    SIZE sz = m_size;
    BLENDFUNCTION bf = {AC_SRC_OVER, 0, m_pManager->GetOpacity(), AC_SRC_ALPHA};
    g_QelGlobalData.UpdateLayeredWindow(m_hWnd, NULL, NULL, &sz, hdc, &src, 0, &bf, ULW_ALPHA);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
}

UINT CQelPShadowSideWnd::HitTest(CPoint ptScreen) const {
    if (!::IsWindowVisible(m_hWnd)) return HTNOWHERE;
    CRect r;
    ::GetWindowRect(m_hWnd, &r);
    return CQelPShadowManager::SideHitTest(m_nIndex, r, ptScreen, m_pManager->GetShadowSize(),
                                           m_pManager->IsResizable());
}

LRESULT CQelPShadowSideWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND owner = m_pManager->GetOwner()->GetSafeHwnd();
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        ::ClientToScreen(m_hWnd, &pt);
        UINT hit = HitTest(pt);
        ::PostMessageW(owner, message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN : WM_NCLBUTTONDBLCLK, hit,
                       MAKELPARAM(pt.x, pt.y));
        return 0;
    }
    case WM_SETCURSOR: {
        POINT pt;
        ::GetCursorPos(&pt);
        LPCWSTR cursor = NULL;
        switch (HitTest(pt)) {
        case HTLEFT:
        case HTRIGHT: cursor = IDC_SIZEWE; break;
        case HTTOP:
        case HTBOTTOM: cursor = IDC_SIZENS; break;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT: cursor = IDC_SIZENWSE; break;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT: cursor = IDC_SIZENESW; break;
        }
        if (cursor) {
            ::SetCursor(::LoadCursorW(NULL, cursor));
            return TRUE;
        }
        break;
    }
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCACTIVATE: return CWnd::WindowProc(message, FALSE, lParam);
    case WM_ACTIVATE: {
        LRESULT r = CWnd::WindowProc(message, wParam, lParam);
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && IsDialogWindow(owner) && !::IsIconic(owner))
            ::SetActiveWindow(owner);
        return r;
    }
    case WM_WINDOWPOSCHANGED: {
        LRESULT r = CWnd::WindowProc(message, wParam, lParam);
        const WINDOWPOS* pos = (const WINDOWPOS*)lParam;
        UpdateTransparency(pos && (pos->flags & SWP_NOSIZE) ? TRUE : FALSE);
        return r;
    }
    case WM_ERASEBKGND: return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
