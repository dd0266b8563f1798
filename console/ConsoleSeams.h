// What the console takes from its surroundings at run time and what tests
// replace to run the main dialog inside their own process: the driver's
// device path, the periods of the console's threads, its own folder, the
// notification-area call and the hand-over of the version gauge's graphics.
// The program never changes them; a test sets them before it creates the main
// dialog and restores them afterwards (ConsoleSeamsScope).
#pragma once
#include <windows.h>

#include <shellapi.h>

struct ConsoleSeams {
    const wchar_t* devicePath;  // the driver device the main dialog opens
    DWORD statisticsPollMs;     // period of the statistics poll, 1000 ms
    DWORD eventPollMs;          // period of the event poll, 10 ms
    DWORD histogramStepMs;      // period of the histogram's redraw step, 1000 ms
    DWORD connectionMonitorMs;  // period of the connection monitor, 10000 ms
    DWORD connectionRetryMs;    // the monitor's wait after an unanswered table size query, 100 ms
    // The console's own folder, where its companion programs are started
    // from; NULL: the running program's folder.
    const wchar_t* programFolder;
    // Adds, changes and removes the notification-area icon (Shell_NotifyIconW).
    BOOL(WINAPI* notifyIcon)(DWORD message, PNOTIFYICONDATAW data);
    // Called on the home page's graphics worker before it hands the version
    // gauge's prepared graphics over; NULL: nothing. Tests hold the hand-over
    // with it to see the console before its gauge is ready.
    void (*versionGraphicsHold)();
};

// The process's one set; it starts with the program's values.
ConsoleSeams& Seams();
// The program's values.
ConsoleSeams DefaultSeams();

// Restores the seams it found when the scope ends (for tests).
class ConsoleSeamsScope {
public:
    ConsoleSeamsScope() : saved_(Seams()) {}
    ~ConsoleSeamsScope() { Seams() = saved_; }
    ConsoleSeamsScope(const ConsoleSeamsScope&) = delete;
    ConsoleSeamsScope& operator=(const ConsoleSeamsScope&) = delete;

private:
    ConsoleSeams saved_;
};
