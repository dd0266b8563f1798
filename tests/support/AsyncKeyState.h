// Holds keys down for code that reads the physical keys through a replaceable
// GetAsyncKeyState pointer (e.g. CQelPChartVisualObject::s_pfnGetAsyncKeyState):
// for the scope the pointer answers "held" (high bit set) for the listed
// keys and "up" for every other, then the previous function comes back.
// HeldKeys sets the thread's key state, which GetAsyncKeyState does not read.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <set>

class AsyncKeyState {
public:
    typedef SHORT(WINAPI* Function)(int);

    AsyncKeyState(Function& slot, std::initializer_list<int> keys) : slot_(slot), saved_(slot) {
        Held() = std::set<int>(keys);
        slot_ = &Answer;
    }
    ~AsyncKeyState() {
        slot_ = saved_;
        Held().clear();
    }
    AsyncKeyState(const AsyncKeyState&) = delete;
    AsyncKeyState& operator=(const AsyncKeyState&) = delete;

private:
    static std::set<int>& Held() {
        static std::set<int> held;
        return held;
    }
    static SHORT WINAPI Answer(int key) { return Held().count(key) != 0 ? (SHORT)0x8000 : 0; }

    Function& slot_;
    Function saved_;
};
