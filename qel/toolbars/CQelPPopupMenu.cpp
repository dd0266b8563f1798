// The library's popup menu window.
#include "CQelPPopupMenu.h"

#include "CQelPContextMenuManager.h"

IMPLEMENT_DYNAMIC(CQelPPopupMenu, CWnd)

CQelPPopupMenu* CQelPPopupMenu::m_pActivePopupMenu = NULL;

namespace {
const TCHAR kPopupMenuClass[] = _T("QelPPopupMenu");

void RegisterPopupClass() {
    WNDCLASSW wc = {};
    if (::GetClassInfoW(AfxGetInstanceHandle(), kPopupMenuClass, &wc)) return;
    wc.style = CS_DROPSHADOW | CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_MENU + 1);
    wc.lpszClassName = kPopupMenuClass;
    ::RegisterClassW(&wc);
}
}  // namespace

CQelPPopupMenu::CQelPPopupMenu()
    : m_hMenu(NULL),
      m_bAutoDestroy(TRUE),
      m_pMessageWnd(NULL),
      m_bTrackMode(FALSE),
      m_bRightAlign(FALSE),
      m_bOwnMessage(FALSE),
      m_nOption(0) {}

CQelPPopupMenu::~CQelPPopupMenu() {
    if (m_pActivePopupMenu == this) m_pActivePopupMenu = NULL;
}

int CQelPPopupMenu::ItemHeight() const { return 20; }

BOOL CQelPPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL /*bLocked*/, BOOL bOwnMessage) {
    if (hMenu == NULL || !::IsMenu(hMenu)) return FALSE;
    RegisterPopupClass();
    m_hMenu = hMenu;
    m_bOwnMessage = bOwnMessage;
    if (m_pMessageWnd == NULL) m_pMessageWnd = pWndParent;
    int n = ::GetMenuItemCount(hMenu);
    int cx = 160, cy = std::max(1, n) * ItemHeight() + 4;
    if (m_bRightAlign) x -= cx;
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kPopupMenuClass, _T(""), WS_POPUP | WS_BORDER, x, y, cx, cy,
                  pWndParent ? pWndParent->GetSafeHwnd() : NULL, NULL))
        return FALSE;
    m_pActivePopupMenu = this;
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CQelPPopupMenu::OnChooseCommand(UINT uiCmd) {
    if (m_bTrackMode && g_pContextMenuManager != NULL) {
        g_pContextMenuManager->SetTrackResult(uiCmd);
    } else if (m_pMessageWnd != NULL && m_pMessageWnd->GetSafeHwnd() != NULL) {
        m_pMessageWnd->PostMessage(WM_COMMAND, uiCmd);
    }
    DestroyWindow();
}

void CQelPPopupMenu::OnPaintItems(HDC hDC) {
    ::SetBkMode(hDC, TRANSPARENT);
    HGDIOBJ old = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    int n = ::GetMenuItemCount(m_hMenu);
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    for (int i = 0; i < n; ++i) {
        TCHAR text[256] = {};
        ::GetMenuStringW(m_hMenu, i, text, 256, MF_BYPOSITION);
        RECT line = {rc.left + 8, 2 + i * ItemHeight(), rc.right - 4, 2 + (i + 1) * ItemHeight()};
        ::DrawTextW(hDC, text, -1, &line, DT_SINGLELINE | DT_VCENTER);
    }
    ::SelectObject(hDC, old);
}

LRESULT CQelPPopupMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = ::BeginPaint(m_hWnd, &ps);
        OnPaintItems(hDC);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_LBUTTONUP: {
        int index = ((int)(short)HIWORD(lParam) - 2) / ItemHeight();
        UINT id = ::GetMenuItemID(m_hMenu, index);
        if (id != 0 && id != (UINT)-1) OnChooseCommand(id);
        return 0;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && lParam == 0) {
            OnChooseCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_NCDESTROY:
        if (m_pActivePopupMenu == this) m_pActivePopupMenu = NULL;
        if (m_bAutoDestroy && m_hMenu != NULL) ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CQelPPopupMenu::PostNcDestroy() { delete this; }
