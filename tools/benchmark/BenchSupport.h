// What the benchmark programs share: a clock, this thread's message pump and
// a scrolled window paged down view by view.
#pragma once
#include <windows.h>

// Seconds of the performance counter.
inline double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

// Dispatches the messages waiting for this thread.
inline void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Dispatches this thread's messages for `ms` milliseconds.
inline void Pump(DWORD ms) {
    DWORD start = GetTickCount();
    do {
        Pump();
        Sleep(1);
    } while (GetTickCount() - start < ms);
}

// Pages the window down `pages` times, each view painted before the next
// page; answers the views.
inline int PageDown(HWND hwnd, int pages) {
    for (int i = 0; i < pages; i++) {
        SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
        UpdateWindow(hwnd);
        Pump();
    }
    return pages;
}
