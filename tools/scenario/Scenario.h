// The attack scenario the run command shows and the end-to-end test checks:
// the simulated driver plays traffic and events through its private codes
// only, the console is driven and read only through its windows, from another
// process.
//
// Phases, one statistics record a second (the driver's current traffic):
//   normal        2,000 pps, legal-address events from a Beijing range;
//   flood        60,000 pps, 40,000 blocked, SYN and UDP traffic, attack
//                events of every reason 1-7, each from a range of another
//                country (kAttackSources);
//   mostly       60,000 pps, 58,000 blocked;
//   surge        60,000 pps, 30,000 blocked;
//   end           1,000 pps, nothing blocked.
// Before them automatic protection is switched on in smart mode through the
// home page's buttons when it is off. The driver's command log is read as the
// scenario goes (it keeps only the last 8,192 commands), so that what the
// console sent in each phase can be checked. The addresses lie in ranges of
// the real location database (lib-qqwry 1.3.4's data, which the run command
// and the end-to-end test give the console as "IPList.dll"); the location of
// every row of both logs is checked against the text read from that file.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/driver/KorlSim.h"

struct ScenarioPhases {
    int normalSeconds = 5;
    int floodSeconds = 8;
    int mostlySeconds = 6;
    int surgeSeconds = 6;
    int endSeconds = 6;
};

// A range the events come from: its first three numbers (the last one
// varies from 9 to 208 and stays inside the range) and the location the
// console shows for it, "country area" as read from the real location file.
struct ScenarioSource {
    uint8_t a, b, c;
    const wchar_t* location;
};
// Attack events by reason code (reason 1 at index 0).
extern const ScenarioSource kAttackSources[7];
// Legal-address events.
extern const ScenarioSource kLegalSource;
// Remote addresses of the loopback connections the scenario opens (127.0.0.2
// up) and their location.
extern const wchar_t kLoopbackLocation[];

// One command the console sent the driver, with the phase it came in.
struct LoggedCommand {
    uint32_t sequence;
    uint32_t code;
    std::vector<uint8_t> input;
    std::string phase;
};

class AttackScenario {
public:
    // `consoleProcessId` is the console's process (0: whichever shows the
    // console's main window).
    AttackScenario(DWORD consoleProcessId, const ScenarioPhases& phases);
    ~AttackScenario();
    AttackScenario(const AttackScenario&) = delete;
    AttackScenario& operator=(const AttackScenario&) = delete;

    // Waits for the console's main window and its first statistics poll.
    bool WaitForConsole(DWORD maxMs);
    // Smart mode and automatic protection on, through the home page.
    void ArmAutomaticProtection();
    // Plays the five phases, checking the console after each.
    void Play();
    // Where the screenshots go (empty: none). The home page's (home.png) is
    // taken in the flood, once the console filters; the others by
    // SaveScreenshots.
    void SetScreenshotFolder(const std::wstring& folder) { screenshots_ = folder; }
    // Saves the other four pages, the connection dialog (refreshed: it shows
    // the loopback connections, which are checked) and the update dialog as
    // PNG files (port.png, url.png, iplist.png, help.png, connections.png,
    // update.png).
    void SaveScreenshots();
    // Opens `count` TCP connections on the loopback interface, each from its
    // own address 127.0.0.2 up to a listener on 127.0.0.1, kept until the
    // scenario ends; the console's connection monitor sees them at its next
    // pass. FALSE when they cannot be made.
    bool OpenLoopbackConnections(int count);

    // Reads what the driver logged since the last read into commands().
    void ReadLog();

    HWND mainWindow() const { return main_; }
    const std::vector<LoggedCommand>& commands() const { return commands_; }
    // Every check that did not hold, in words.
    const std::vector<std::string>& failures() const { return failures_; }
    // What the scenario did and saw, line by line.
    std::function<void(const std::string&)> report;

    // Statistics record of a phase (72 bytes).
    static std::vector<uint8_t> StatisticsRecord(uint32_t pps, uint32_t blocked, bool attack);
    // A 24-byte event record for `address` (a.b.c.d) with `reason`.
    static std::vector<uint8_t> EventRecord(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t reason);

    // Text of a window of another process.
    static std::wstring WindowText(HWND hwnd);
    // The control `id` of the console page (or dialog) that also has the
    // control `markerId`, among the descendants of `root`.
    static HWND FindControl(HWND root, int markerId, int id);
    // The rows of a list view of another process, cells joined by " | ".
    static std::vector<std::wstring> ListRows(HWND list);

private:
    void Say(const std::string& line);
    void Fail(const std::string& line);
    void Second(const char* phase, uint32_t pps, uint32_t blocked, bool attack, int index);
    // Waits (while feeding the phase) until the caption ends with `state`.
    bool WaitForCaption(const std::wstring& state, DWORD maxMs);
    bool Sent(uint32_t code, const std::string& phase) const;
    void Click(HWND root, int markerId, int id);
    void ShowPage(int buttonId);
    // Checks the location column of every row of a log against the sources.
    void CheckLogLocations(const std::vector<std::wstring>& rows, bool attack);
    void SaveConnectionList();
    void SaveUpdateDialog();

    DWORD process_;
    ScenarioPhases phases_;
    HANDLE device_ = INVALID_HANDLE_VALUE;
    HWND main_ = nullptr;
    uint32_t nextSequence_ = 0;
    std::string phase_ = "start";
    uint32_t pps_ = 2000, blocked_ = 0;
    bool attack_ = false;
    std::vector<LoggedCommand> commands_;
    std::vector<std::string> failures_;
    std::wstring screenshots_;        // folder of the PNG files, empty for none
    std::vector<uintptr_t> sockets_;  // the loopback connections' sockets
    int loopbackConnections_ = 0;     // connections opened
    bool winsockStarted_ = false;     // WSAStartup succeeded
};

// The console's main window of process `processId` (its caption begins with
// the product name), or null.
HWND FindConsoleWindow(DWORD processId);
// Saves the screen area of `hwnd` as a PNG file, the window brought to the
// front and redrawn first.
bool SaveWindowPng(HWND hwnd, const std::wstring& path);
// Saves a screen area as it stands as a PNG file (nothing is activated, so
// that an open menu stays open).
bool SaveScreenPng(const RECT& rect, const std::wstring& path);
// UTF-8 of a wide string, for reports.
std::string Utf8(const std::wstring& text);
