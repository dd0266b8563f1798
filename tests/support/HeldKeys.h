// Holds keys down in this thread's key state for a scope (what GetKeyState
// reads), e.g. Ctrl or Shift for a click; the previous state comes back at
// the end. GetAsyncKeyState does not see it: code that reads the physical
// keys needs injected input.
#pragma once
#include <windows.h>

#include <cstring>
#include <initializer_list>

class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        ::GetKeyboardState(saved_);
        BYTE state[256];
        memcpy(state, saved_, sizeof(state));
        for (int k : keys) state[k] |= 0x80;
        ::SetKeyboardState(state);
    }
    ~HeldKeys() { ::SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};
