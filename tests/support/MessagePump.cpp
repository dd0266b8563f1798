#include <windows.h>

#include <commctrl.h>

#include "MessagePump.h"

void FlushEvents(DWORD quietMs, DWORD maxMs) {
    DWORD start = GetTickCount();
    DWORD lastActivity = start;
    for (;;) {
        DWORD now = GetTickCount();
        if (now - start >= maxMs || now - lastActivity >= quietMs) return;
        MSG msg;
        bool any = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            any = true;
        }
        if (any)
            lastActivity = GetTickCount();
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

bool TakeTimerMessage(HWND hwnd, DWORD maxMs, MSG& tick) {
    const DWORD start = GetTickCount();
    do {
        if (PeekMessageW(&tick, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE)) return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_TIMER);
    } while (GetTickCount() - start < maxMs);
    return false;
}

MessageRecorder::MessageRecorder(HWND hwnd) : hwnd_(hwnd) {
    SetWindowSubclass(hwnd_, Proc, 0x5EC0, reinterpret_cast<DWORD_PTR>(this));
}

MessageRecorder::~MessageRecorder() {
    if (IsWindow(hwnd_)) RemoveWindowSubclass(hwnd_, Proc, 0x5EC0);
}

int MessageRecorder::Count(UINT msg) const {
    int n = 0;
    for (const Entry& e : entries_) n += e.msg == msg;
    return n;
}

LRESULT CALLBACK MessageRecorder::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    reinterpret_cast<MessageRecorder*>(ref)->entries_.push_back({msg, wp, lp});
    return DefSubclassProc(hwnd, msg, wp, lp);
}
