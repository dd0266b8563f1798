// The message pump of the tests and a recorder of a window's messages.
//
// Tests never sleep to let something happen: they pump this thread's messages
// until a condition holds (PumpUntil) or until the queue has been quiet for a
// moment (FlushEvents), each bounded in time so that a fault fails the test
// instead of hanging it.
#pragma once
#include <windows.h>

#include <vector>

// Dispatches pending messages of this thread until none arrive for `quietMs`
// or `maxMs` have passed.
void FlushEvents(DWORD quietMs = 30, DWORD maxMs = 2000);

// Pumps messages until `done()` holds or `maxMs` pass; answers whether it held.
template <class Pred>
bool PumpUntil(Pred done, DWORD maxMs = 5000) {
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > maxMs) return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// Waits up to `maxMs` for a WM_TIMER of the window and takes it into `tick`
// without dispatching anything (so that a test can hand it to
// PreTranslateMessage); answers whether one came.
bool TakeTimerMessage(HWND hwnd, DWORD maxMs, MSG& tick);

// Subclasses a window and records every message it receives (before passing it
// on), so that a test can compare the sequence with an expected one.
class MessageRecorder {
public:
    struct Entry {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    explicit MessageRecorder(HWND hwnd);
    ~MessageRecorder();
    const std::vector<Entry>& entries() const { return entries_; }
    // How many times `msg` was received.
    int Count(UINT msg) const;
    void Clear() { entries_.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    HWND hwnd_;
    std::vector<Entry> entries_;
};
