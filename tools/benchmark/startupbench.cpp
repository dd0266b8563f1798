// Start to first paint: from process start until the program's main window
// is visible and its thread answers WM_NULL, for varnhold.exe (in a scratch
// folder with the sample database and the real location file of the
// dependency cache as the product ships it, the simulated driver loaded)
// beside the plain Win32 dialog program tools/plaindlg. Each program is
// started `runs` times (argument, 5 by default) and then closed; the figures
// are the median and the range. A second argument names another console
// program to measure in place of the build's (another build of it, for a
// comparison on the same machine at the same time):
//   startupbench [runs] [varnhold.exe]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchConsole.h"
#include "BenchSupport.h"
#include "ChildProcess.h"
#include "RealLocationFile.h"
#include "SampleDatabase.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"

namespace {

// Milliseconds from start to an answered WM_NULL of the visible main window
// (negative when it did not come within 60 s).
double StartOnce(const std::wstring& commandLine, const std::wstring& folder, bool console) {
    const double start = Now();
    ChildProcess child(commandLine, folder);
    double ms = -1;
    HWND window = nullptr;
    while (child.Running()) {
        if ((Now() - start) * 1000.0 > 60000) break;
        HWND found = VisibleMainWindow(child.id());
        DWORD_PTR result = 0;
        if (found && SendMessageTimeoutW(found, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result)) {
            ms = (Now() - start) * 1000.0;
            window = found;
            break;
        }
        Sleep(1);
    }
    if (window) CloseMainWindow(child, window, console ? WM_CLOSE : WM_COMMAND, console ? 0 : IDOK);
    return ms;
}

void Figure(const char* name, const std::wstring& commandLine, const std::wstring& folder, bool console, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        double ms = StartOnce(commandLine, folder, console);
        if (ms < 0) {
            printf("%s: no visible, answering main window within 60 s\n", name);
            return;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    printf("%-12s start to first paint: median %.0f ms (%.0f .. %.0f ms, %d runs)\n", name, times[times.size() / 2],
           times.front(), times.back(), runs);
    fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int runs = argc > 1 ? _wtoi(argv[1]) : 5;
    if (runs < 1) runs = 1;
    Figure("plaindlg", Quote(BuildPath(L"tools\\plaindlg\\plaindlg.exe")), std::wstring(), false, runs);

    SimulatedDriver driver;
    if (!driver.running()) {
        printf("varnhold: the simulated driver does not load\n");
        return 1;
    }
    ScratchFolder folder(L"startupbench");
    std::string error;
    if (!WriteSampleFiles(folder.path(), &error)) {
        printf("varnhold: the sample files cannot be written (%s)\n", error.c_str());
        return 1;
    }
    std::wstring locations = RealLocationFile();
    if (locations.empty() || !CopyFileW(locations.c_str(), folder.File(L"IPList.dll").c_str(), FALSE)) {
        printf("varnhold: the real location database (%s) is missing; tools/setup.sh fetches it\n",
               RealLocationFileName());
        return 1;
    }
    std::wstring console = argc > 2 ? argv[2] : BuildPath(L"varnhold.exe");
    Figure("varnhold", Quote(console), folder.path(), true, runs);
    return 0;
}
