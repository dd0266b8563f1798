// What the benchmarks that run the console share: the simulated driver and
// the console's working files set up, a started program's main window found,
// and the console closed as an operator closes it.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

#include "ChildProcess.h"
#include "MessageBoxAnswerer.h"
#include "SampleDatabase.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"

// The simulated driver loaded, its device open on a reset driver, and a
// scratch folder (the current directory) with the console's sample files.
// Ready() is false, the reason printed, when one of them failed.
class ConsoleBenchSetup {
public:
    explicit ConsoleBenchSetup(const wchar_t* name) : folder_(name) {
        if (!driver_.running()) {
            printf("the simulated driver does not load\n");
            return;
        }
        device_ = SimulatedDriver::OpenDevice();
        if (device_ == INVALID_HANDLE_VALUE) {
            printf("the device does not open\n");
            return;
        }
        SimulatedDriver::Reset(device_);
        std::string error;
        if (!WriteSampleFiles(folder_.path(), &error)) {
            printf("the sample files cannot be written (%s)\n", error.c_str());
            return;
        }
        ready_ = true;
    }
    ~ConsoleBenchSetup() {
        if (device_ != INVALID_HANDLE_VALUE) CloseHandle(device_);
    }
    ConsoleBenchSetup(const ConsoleBenchSetup&) = delete;
    ConsoleBenchSetup& operator=(const ConsoleBenchSetup&) = delete;

    bool Ready() const { return ready_; }
    HANDLE device() const { return device_; }
    const std::wstring& folder() const { return folder_.path(); }

private:
    SimulatedDriver driver_;
    ScratchFolder folder_;
    HANDLE device_ = INVALID_HANDLE_VALUE;
    bool ready_ = false;
};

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
