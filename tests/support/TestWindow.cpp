#include "TestWindow.h"

namespace {

const wchar_t kClassName[] = L"VarnholdTestTopWindow";

void RegisterTestClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
    registered = true;
}

// The visible parent of every visible test window, never destroyed.
HWND VisibleHost() {
    static HWND host = nullptr;
    if (!host) {
        RegisterTestClass();
        host = CreateWindowExW(0, kClassName, L"test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    return host;
}

}  // namespace

TestWindow::TestWindow(DWORD exStyle, bool visible) {
    RegisterTestClass();
    if (visible)
        hwnd_ = CreateWindowExW(exStyle, kClassName, L"test", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_BORDER, 10, 10,
                                200, 120, VisibleHost(), nullptr, GetModuleHandleW(nullptr), nullptr);
    else
        hwnd_ = CreateWindowExW(exStyle, kClassName, L"test", WS_OVERLAPPEDWINDOW, 10, 10, 200, 120, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
}

TestWindow::~TestWindow() {
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

PopupHost::PopupHost(int x, int y, int cx, int cy) {
    CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, x, y, cx, cy, NULL, NULL);
}

PopupHost::~PopupHost() {
    if (GetSafeHwnd()) DestroyWindow();
}

MainWindowScope::MainWindowScope(CWnd* pWnd) {
    if (AfxGetThread() == nullptr) app_ = new CWinApp(L"test");
    CWinThread* pThread = AfxGetThread();
    saved_ = pThread != nullptr ? pThread->m_pMainWnd : nullptr;
    if (pThread != nullptr) pThread->m_pMainWnd = pWnd;
}

MainWindowScope::~MainWindowScope() {
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr) pThread->m_pMainWnd = saved_;
    delete app_;
}
