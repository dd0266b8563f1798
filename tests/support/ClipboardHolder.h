// Holds the clipboard open on another thread while alive, so that opening it
// in the test fails as it does when another program has it.
#pragma once
#include <windows.h>

class ClipboardHolder {
public:
    ClipboardHolder();
    ~ClipboardHolder();
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // TRUE once the other thread has the clipboard open.
    bool holding() const { return holding_; }

private:
    static DWORD WINAPI Hold(void* self);
    HANDLE opened_;   // set by the holder once the clipboard is open
    HANDLE release_;  // set by the destructor to let go
    HANDLE thread_;
    bool holding_;
};
