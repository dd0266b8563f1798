// What the benchmarks that start the console share: a started program's main
// window found, and closed as an operator closes the console.
#pragma once
#include <windows.h>

#include "ChildProcess.h"
#include "MessageBoxAnswerer.h"

// The first visible unowned top-level window of the process, or NULL.
inline HWND VisibleMainWindow(DWORD processId) {
    struct Search {
        DWORD id;
        HWND found;
    } search = {processId, NULL};
    EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            Search* s = reinterpret_cast<Search*>(param);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            if (pid == s->id && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == NULL) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Posts `message` to the program's main window, answers the console's
// closing question Yes, and waits up to 15 s for the program to end.
inline void CloseMainWindow(ChildProcess& child, HWND window, UINT message = WM_CLOSE, WPARAM wParam = 0) {
    MessageBoxAnswerer answerer(child.id());
    answerer.AllowUnexpected();
    answerer.Answer(L"是否退出保护", IDYES);
    PostMessageW(window, message, wParam, 0);
    child.Wait(15000);
}
