// scenario.exe: plays the attack scenario against a running console and the
// simulated driver (see Scenario.h).
//   scenario.exe [--phases N,F,M,S,E] [--screenshots FOLDER] [--close]
//   scenario.exe --probe     (exit code 0 when the driver's device opens)
// --phases: seconds of the normal, flood, mostly-blocked, surge and end
// phases; --screenshots: PNG files of the five pages (the home page's in the
// flood), the connection dialog with the scenario's loopback connections and
// the update dialog; --close: closes the console afterwards, its question
// answered Yes, and expects it to end with exit code 0 within 10 s. The exit
// code is 0 when every check held, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <string>

#include "MessageBoxAnswerer.h"
#include "Scenario.h"

int wmain(int argc, wchar_t** argv) {
    ScenarioPhases phases;
    std::wstring screenshots;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"--phases" && i + 1 < argc) {
            swscanf(argv[++i], L"%d,%d,%d,%d,%d", &phases.normalSeconds, &phases.floodSeconds, &phases.mostlySeconds,
                    &phases.surgeSeconds, &phases.endSeconds);
        } else if (arg == L"--screenshots" && i + 1 < argc) {
            screenshots = argv[++i];
        } else if (arg == L"--probe") {
            HANDLE device = CreateFileW(L"\\\\.\\korldrvv3", GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (device == INVALID_HANDLE_VALUE) return 1;
            CloseHandle(device);
            return 0;
        } else if (arg == L"--close") {
            close = true;
        } else {
            fprintf(stderr, "usage: scenario.exe [--phases N,F,M,S,E] [--screenshots FOLDER] [--close]\n");
            return 2;
        }
    }
    AttackScenario scenario(0, phases);
    scenario.report = [](const std::string& line) {
        printf("scenario: %s\n", line.c_str());
        fflush(stdout);
    };
    scenario.SetScreenshotFolder(screenshots);
    if (scenario.WaitForConsole(60000)) {
        // Open before the attack, so that the console's connection monitor
        // has them in its snapshot by the time the list is shown.
        if (!screenshots.empty()) scenario.OpenLoopbackConnections(3);
        scenario.ArmAutomaticProtection();
        scenario.Play();
        scenario.SaveScreenshots();
        if (close) {
            DWORD pid = 0;
            GetWindowThreadProcessId(scenario.mainWindow(), &pid);
            HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid);
            MessageBoxAnswerer answerer(pid);
            answerer.AllowUnexpected();
            answerer.Answer(L"是否退出保护", IDYES);
            PostMessageW(scenario.mainWindow(), WM_CLOSE, 0, 0);
            DWORD code = STILL_ACTIVE;
            if (process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
            if (code != 0) {
                printf("scenario: FAILED: the console did not end with exit code 0 within 10 s (%lu)\n", code);
                return 1;
            }
            printf("scenario: console closed\n");
            if (process) CloseHandle(process);
        }
    }
    printf("scenario: %s (%u commands from the console)\n", scenario.failures().empty() ? "all checks held" : "FAILED",
           (unsigned)scenario.commands().size());
    return scenario.failures().empty() ? 0 : 1;
}
