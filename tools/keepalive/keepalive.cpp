// Keeps the Wine prefix's session alive for a whole test run. Wine ends its
// services and driver host when the last ordinary process exits, and the
// process that first needs them (or the desktop window, for the first window
// created) starts them and hands them its own output pipes, which then stay
// open after it ends. Started once with its output on /dev/null, this program
// brings up the services and the desktop itself, then runs until the named
// event is set or the wineserver is killed. It pumps its messages, so that a
// test broadcasting to every top-level window is never held up by it.
// Its one optional argument names a file written once all of that is up.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR cmdLine, int) {
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, L"Local\\VarnholdKeepAliveStop");
    if (!stop) return 1;
    // A hidden top-level window starts the desktop process on our behalf.
    HWND hidden = CreateWindowExW(0, L"STATIC", L"varnhold keep-alive", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  instance, nullptr);
    if (cmdLine && *cmdLine) {
        HANDLE ready = CreateFileW(cmdLine, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
    }
    for (;;) {
        DWORD r = MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT);
        if (r != WAIT_OBJECT_0 + 1) break;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    if (hidden) DestroyWindow(hidden);
    CloseHandle(stop);
    return 0;
}
