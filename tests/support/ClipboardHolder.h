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

    // Whether the other thread has the clipboard open; false when it could not
    // open it (another program holds it), so a test asserts this first.
    bool holding() const { return holding_; }

private:
    static DWORD WINAPI Hold(void* self);
    HANDLE opened_;      // set by the holder once it has tried to open the clipboard
    HANDLE release_;     // set by the destructor to let go
    bool open_ = false;  // written by the holder before it sets opened_ (declared before thread_)
    HANDLE thread_;
    bool holding_;
};
