// Private bytes of the console across attack events: the main dialog runs in
// this process as in varnhold.exe (simulated driver, sample database and
// location file) with its event poll made short (no wait between polls), and
// the simulated driver reports `events` attack events (argument, 50,000 by
// default) of every reason from the sample location ranges. Each event adds
// a row to the attack log and queues a connection reset. The figures: the
// process's private bytes before, after the events (the log's rows
// included), after the log is emptied as the black-list release button
// empties it, and the same after a second round of as many events. Memory
// that the second round does not give back to the first one's freed rows
// grows without bound over a long attack.
//   eventmembench [events]
#include <winsock2.h>

#include <windows.h>

#include <afxwin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <psapi.h>
#include <string>

#include "BenchConsole.h"
#include "BenchSupport.h"
#include "ConsoleSeams.h"
#include "DriverRecords.h"
#include "SimulatedDriver.h"
#include "TestWindow.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

BOOL WINAPI NoNotifyIcon(DWORD, PNOTIFYICONDATAW) { return TRUE; }

// The process's private memory in megabytes: what Windows counts as private
// bytes, and where that count is missing (Wine answers 0) the anonymous
// resident memory of the Unix process (/proc/self/status, through drive Z:).
double PrivateMegabytes() {
    PROCESS_MEMORY_COUNTERS_EX counters;
    memset(&counters, 0, sizeof counters);
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    if (counters.PrivateUsage != 0) return counters.PrivateUsage / (1024.0 * 1024.0);
    HANDLE file = CreateFileW(L"Z:\\proc\\self\\status", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return 0;
    std::string status;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, NULL) && got > 0) status.append(buffer, got);
    CloseHandle(file);
    size_t at = status.find("RssAnon:");
    if (at == std::string::npos) return 0;
    return strtod(status.c_str() + at + 8, NULL) / 1024.0;  // kB
}

uint32_t AttackQueued(HANDLE device) {
    KorlSimInfo info;
    memset(&info, 0, sizeof info);
    SimulatedDriver::Info(device, &info);
    return info.attackQueued;
}

// Plays `events` attack events and waits until the attack log holds them all.
// Answers the seconds it took, or a negative number when the log did not
// fill within a minute of the last event.
double PlayAttack(HANDLE device, CvarnholdDlg& dlg, int events) {
    const int before = dlg.m_ipListPage.m_attackLog.GetItemCount();
    DWORD start = GetTickCount();
    int queued = 0;
    while (queued < events) {
        // The driver keeps 1,024 events; keep it fed below that.
        uint32_t waiting = AttackQueued(device);
        for (int i = 0; waiting + i < 768 && queued < events; ++i, ++queued) {
            DriverEventRecord e;
            memset(&e, 0, sizeof e);
            // 1.0.0.x .. 8.0.0.x: the sample location ranges.
            e.address = (DriverIpv4Address)(1 + queued % 8) | (DriverIpv4Address)(1 + queued / 8 % 250) << 24;
            e.reason = (uint16_t)(1 + queued % 7);
            SimulatedDriver::QueueEvent(device, KORLSIM_EVENT_ATTACK, &e);
        }
        Pump(5);
    }
    DWORD last = GetTickCount();
    while (dlg.m_ipListPage.m_attackLog.GetItemCount() < before + events) {
        if (GetTickCount() - last > 60000) return -1;
        Pump(20);
    }
    Pump(500);
    return (GetTickCount() - start) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    int events = argc > 1 ? atoi(argv[1]) : 50000;
    if (events < 1) events = 1;
    ConsoleBenchSetup setup(L"eventmembench");
    if (!setup.Ready()) return 1;
    HANDLE device = setup.device();
    ConsoleSeamsScope seams;
    Seams().notifyIcon = &NoNotifyIcon;
    Seams().eventPollMs = 0;

    CvarnholdDlg* dlg = new CvarnholdDlg;
    {
        MainWindowScope mainWindow(dlg);
        if (!dlg->Create(IDD_VARNHOLD_DIALOG, NULL)) {
            printf("the main dialog is not created\n");
            return 1;
        }
        Pump(3000);
        double before = PrivateMegabytes();
        printf("private bytes before:                  %8.1f MB\n", before);
        for (int round = 1; round <= 2; ++round) {
            double seconds = PlayAttack(device, *dlg, events);
            if (seconds < 0) {
                printf("round %d: the attack log did not receive every event\n", round);
                break;
            }
            double full = PrivateMegabytes();
            dlg->m_ipListPage.m_attackLog.DeleteAllItems();
            Pump(1000);
            double emptied = PrivateMegabytes();
            printf("round %d: after %d attack events:     %8.1f MB (%+.1f MB, %.0f bytes an event; %.1f s)\n", round,
                   events, full, full - before, (full - before) * 1048576.0 / events, seconds);
            printf("round %d: attack log emptied:           %8.1f MB (%+.1f MB against before)\n", round, emptied,
                   emptied - before);
            fflush(stdout);
        }
        dlg->DestroyWindow();
    }
    delete dlg;
    return 0;
}
