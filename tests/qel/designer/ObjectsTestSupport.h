// Shared pieces of the tag cloud, tree map and tiles tests: a host for one
// visual object (the owner window is a child of a hidden top-level parent,
// which receives the object's notifications and records them), a layout pass
// through a recording manager, and a fake key state for the tiles' Shift
// seam.
#pragma once
#include <windows.h>

#include <set>

#include "CQelPWinUITiles.h"
#include "MessagePump.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace objectstest {

inline std::set<int>& KeysDown() {
    static std::set<int> keys;
    return keys;
}
inline SHORT WINAPI FakeKeyState(int vk) { return KeysDown().count(vk) != 0 ? (SHORT)0x8001 : 0; }

// The object lives on a static child (control id 77, 1000 x 600) of the
// parent; notifications posted or sent to the parent are recorded.
template <class Object>
class ObjectHost {
public:
    explicit ObjectHost(const CQelPRect& rect = CQelPRect(0, 0, 600, 400)) {
        HWND hwnd = ::CreateWindowEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1000, 600, parent.Hwnd(),
                                     (HMENU)77, NULL, NULL);
        owner.Attach(hwnd);
        object.SetOwner(&owner);
        object.SetID(5);
        object.SetRect(rect);
        CQelPWinUITiles::s_pfnGetAsyncKeyState = FakeKeyState;
        KeysDown().clear();
    }
    ~ObjectHost() {
        CQelPWinUITiles::s_pfnGetAsyncKeyState = ::GetAsyncKeyState;
        KeysDown().clear();
        HWND hwnd = owner.Detach();
        ::DestroyWindow(hwnd);
    }
    // Draws once (which lays the object out when it is marked) and answers
    // the manager with the calls.
    void Draw(RecordingGraphicsManager& gm, DWORD dwFlags = 3) { object.OnDraw(&gm, object.GetRect(), dwFlags); }
    void Layout() {
        RecordingGraphicsManager gm;
        Draw(gm);
    }
    // Dispatches what was posted and counts the messages of that kind.
    int Posted(UINT msg) {
        FlushEvents();
        return recorder.Count(msg);
    }
    // The last recorded message of that kind (nullptr when none).
    const MessageRecorder::Entry* Last(UINT msg) const {
        const MessageRecorder::Entry* p = nullptr;
        for (const MessageRecorder::Entry& e : recorder.entries())
            if (e.msg == msg) p = &e;
        return p;
    }

    TestWindow parent;
    MessageRecorder recorder{parent.Hwnd()};
    CWnd owner;
    Object object;
};

}  // namespace objectstest
