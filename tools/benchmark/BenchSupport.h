// What the benchmark programs share: a clock, this thread's message pump, a
// scrolled window paged down view by view and the heap memory in use.
#pragma once
#include <windows.h>

#include <cstring>
#include <vector>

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

// Bytes of every heap of the process in busy blocks (HeapWalk).
inline double HeapBytesInUse() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, NULL) + 16);
    heaps.resize(GetProcessHeaps((DWORD)heaps.size(), heaps.data()));
    double busy = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry;
        memset(&entry, 0, sizeof entry);
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += (double)entry.cbData;
        HeapUnlock(heap);
    }
    return busy;
}
