// CPU time of steady driver traffic: varnhold.exe with its real polls (the
// event poll every 10 ms, the statistics poll every second) against
// tools/barepoll, which makes the same driver calls at the same rate and
// nothing else. Each runs alone for `seconds` (argument, 60 by default) while
// the simulated driver reports steady normal traffic (a statistics record of
// 2,000 packets a second injected every second, no events). Counted for each:
// the program's own process and the Wine processes its calls keep busy, the
// Wine server and the driver host (winedevice) of this Wine prefix. Wine
// reports no CPU times of other processes, so the figures come from the
// processes' Unix records (/proc, reached through drive Z:).
//   pollcpubench [seconds]
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchConsole.h"
#include "ChildProcess.h"
#include "SimulatedDriver.h"
#include "UnixProcesses.h"

namespace {

// User plus system CPU seconds of a Unix process (negative when it is gone).
double CpuSeconds(int pid) {
    std::string stat = ReadProcFile("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    // After the name: state (field 3) ... utime (14), stime (15).
    const char* p = stat.c_str() + close + 2;
    unsigned long long values[13] = {0};
    int field = 3;
    while (*p && field <= 15) {
        if (field >= 14) values[field - 14] = strtoull(p, NULL, 10);
        while (*p && *p != ' ') ++p;
        while (*p == ' ') ++p;
        ++field;
    }
    return (double)(values[0] + values[1]) / 100.0;  // USER_HZ is 100 on Linux
}

struct Watched {
    std::string role;
    std::vector<int> pids;
};

// The processes a figure counts: the subject (a process of this Wine prefix
// named `comm` that was not there in `before`) and this prefix's Wine server
// and driver hosts.
std::vector<Watched> FindProcesses(const std::string& comm, const std::vector<int>& before) {
    char prefix[1024] = "";
    GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix);
    std::string prefixEntry = std::string("WINEPREFIX=") + prefix;
    std::vector<Watched> watched = {{"program", {}}, {"wineserver", {}}, {"winedevice", {}}};
    for (int pid : UnixProcesses()) {
        std::string name = Comm(pid);
        int role = name.compare(0, 10, "wineserver") == 0   ? 1
                   : name.compare(0, 10, "winedevice") == 0 ? 2
                   : name == comm                           ? 0
                                                            : -1;
        if (role < 0 || prefix[0] == '\0' || !EnvironHas(pid, prefixEntry)) continue;
        if (role == 0) {
            bool old = false;
            for (int b : before) old = old || b == pid;
            if (old) continue;
        }
        watched[role].pids.push_back(pid);
    }
    return watched;
}

double Sum(const Watched& w) {
    double total = 0;
    for (int pid : w.pids) {
        double s = CpuSeconds(pid);
        if (s > 0) total += s;
    }
    return total;
}

struct Figure {
    double program = 0, server = 0, host = 0;
    double Total() const { return program + server + host; }
};

void Inject(HANDLE device) {
    uint8_t record[72] = {0};
    uint32_t pps = 2000, syn = 7500, ack = 57500, udp = 3750;
    memcpy(record + 0, &pps, 4);
    memcpy(record + 8, &syn, 4);
    memcpy(record + 12, &ack, 4);
    memcpy(record + 16, &udp, 4);
    SimulatedDriver::InjectStatistics(device, record);
}

// Runs `commandLine` for `seconds` of steady traffic and answers its CPU
// time, split by process. `console`: wait for its main window first and close
// it afterwards as an operator would.
bool Measure(const char* name, const std::string& comm, const std::wstring& commandLine, const std::wstring& folder,
             bool console, int seconds, HANDLE device, Figure* figure) {
    const std::vector<int> earlier = UnixProcesses();
    Inject(device);
    ChildProcess child(commandLine, folder);
    if (!child.started()) {
        printf("%s: does not start\n", name);
        return false;
    }
    HWND window = NULL;
    DWORD waited = 0;
    while (console && child.Running() && waited < 60000 && (window = VisibleMainWindow(child.id())) == NULL) {
        Inject(device);
        Sleep(250);
        waited += 250;
    }
    if (console && window == NULL) {
        printf("%s: no main window within 60 s\n", name);
        return false;
    }
    // Settle: start-up work is not part of the figure.
    for (int i = 0; i < 5; ++i) {
        Inject(device);
        Sleep(1000);
    }
    std::vector<Watched> watched = FindProcesses(comm, earlier);
    if (watched[0].pids.empty()) {
        printf("%s: its Unix process is not found under /proc\n", name);
        return false;
    }
    double before[3], after[3];
    for (int i = 0; i < 3; ++i) before[i] = Sum(watched[i]);
    for (int s = 0; s < seconds; ++s) {
        Inject(device);
        Sleep(1000);
    }
    for (int i = 0; i < 3; ++i) after[i] = Sum(watched[i]);
    figure->program = after[0] - before[0];
    figure->server = after[1] - before[1];
    figure->host = after[2] - before[2];

    if (console) CloseMainWindow(child, window);
    return true;
}

void Print(const char* name, const Figure& f, int seconds) {
    printf("%-9s %6.2f s CPU in %d s (%5.1f %% of one core): program %.2f s, wineserver %.2f s, winedevice %.2f s\n",
           name, f.Total(), seconds, 100.0 * f.Total() / seconds, f.program, f.server, f.host);
    fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int seconds = argc > 1 ? _wtoi(argv[1]) : 60;
    if (seconds < 1) seconds = 1;
    ConsoleBenchSetup setup(L"pollcpubench");
    if (!setup.Ready()) return 1;
    HANDLE device = setup.device();
    Figure bare, console;
    if (!Measure("barepoll", "barepoll.exe", Quote(BuildPath(L"tools\\barepoll\\barepoll.exe")), setup.folder(), false,
                 seconds, device, &bare))
        return 1;
    Print("barepoll", bare, seconds);
    if (!Measure("varnhold", "varnhold.exe", Quote(BuildPath(L"varnhold.exe")), setup.folder(), true, seconds, device,
                 &console))
        return 1;
    Print("varnhold", console, seconds);
    if (bare.Total() > 0) printf("varnhold / barepoll: %.2fx (goal: within 1.5x)\n", console.Total() / bare.Total());
    return 0;
}
