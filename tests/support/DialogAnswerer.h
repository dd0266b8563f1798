// Answers message boxes and other dialog boxes from a helper thread, so that a
// test never hangs on a modal box: every top-level dialog window (class
// "#32770") of the watched process that appears is recorded (caption and text)
// and closed by posting a click of the chosen button.
//
// Also runs the current test program again as a child process, for code paths
// that end their process (the child runs one test selected by its name).
#pragma once
#include <windows.h>
#include <mutex>
#include <string>
#include <vector>

class DialogAnswerer {
public:
    struct Seen {
        std::wstring caption;
        std::wstring text;  // the message text of a message box
    };

    // Watches dialogs of process `pid` (0: this process) and presses
    // `buttonId` (IDOK, IDYES, ...) on each.
    explicit DialogAnswerer(int buttonId = IDOK, DWORD pid = 0);
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // The dialogs answered so far.
    std::vector<Seen> seen() const;
    // Waits until `count` dialogs were answered or `ms` passed.
    bool WaitForCount(size_t count, DWORD ms = 10000) const;

private:
    static DWORD WINAPI ThreadProc(void* self);
    void Scan();

    int buttonId_;
    DWORD pid_;
    HANDLE stop_;
    HANDLE thread_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    std::vector<HWND> answered_;
};

// Runs this test program again with `--gtest_filter=<test>` (disabled tests
// included) and the environment variable `VARNHOLD_TEST_CHILD=1`, answering
// its dialogs with `buttonId`. Returns the exit code, or -1 when it could not
// be started or did not end within `ms`. `dialogs` gets what was answered.
long RunSelfAsChild(const std::wstring& test, int buttonId, std::vector<DialogAnswerer::Seen>* dialogs,
                    DWORD ms = 60000);

// Whether this process is such a child.
bool IsTestChild();
