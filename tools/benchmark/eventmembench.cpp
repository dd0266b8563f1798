// Private bytes of the console across attack events: the main dialog runs in
// this process as in varnhold.exe (simulated driver, sample database and
// location file) with its event poll made short (no wait between polls), and
// the simulated driver reports `events` attack events (argument, 50,000 by
// default) of every reason from the sample location ranges. Each event adds
// a row to the attack log and queues a connection reset. The figures: the
// process's memory before, after the events (the log's rows included), after
// the log is emptied as the black-list release button empties it, and the
// same after a second round of as many events. Memory that the second round
// does not give back to the first one's freed rows grows without bound over a
// long attack.
//
// Three measures of the process's own memory, since Wine answers 0 for the
// private bytes of GetProcessMemoryInfo:
//   private   committed private memory, summed over the address space
//             (VirtualQuery: committed and private), what Windows counts as
//             private bytes;
//   heap      the bytes of live allocations in the process's heaps
//             (HeapWalk);
//   unix      the anonymous resident memory of this program's Unix process
//             (RssAnon of /proc/<pid>/status), Wine's own memory included.
//   eventmembench [events]
#include <winsock2.h>

#include <windows.h>

#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <psapi.h>
#include <string>
#include <vector>

#include "BenchConsole.h"
#include "BenchSupport.h"
#include "ConsoleSeams.h"
#include "DriverRecords.h"
#include "IpListAddress.h"
#include "SimulatedDriver.h"
#include "TestWindow.h"
#include "UnixProcesses.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

BOOL WINAPI NoNotifyIcon(DWORD, PNOTIFYICONDATAW) { return TRUE; }

const double kMegabyte = 1024.0 * 1024.0;

// The process's memory in megabytes, by the three measures.
struct Memory {
    double privateBytes;
    double heap;
    double unix;
};

double CommittedPrivateMegabytes() {
    PROCESS_MEMORY_COUNTERS_EX counters;
    memset(&counters, 0, sizeof counters);
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters) &&
        counters.PrivateUsage != 0)
        return counters.PrivateUsage / kMegabyte;
    double total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = NULL; VirtualQuery(at, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += (double)region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= at) break;
        at = next;
    }
    return total / kMegabyte;
}

double HeapMegabytes() { return HeapBytesInUse() / kMegabyte; }

Memory Measure() {
    Memory m;
    m.privateBytes = CommittedPrivateMegabytes();
    m.heap = HeapMegabytes();
    int pid = OwnUnixProcess();
    double anon = pid > 0 ? StatusKilobytes(pid, "RssAnon") : -1;
    m.unix = anon >= 0 ? anon / 1024.0 : -1;
    return m;
}

void PrintMemory(const char* what, const Memory& m, const Memory* base) {
    printf("%-36s private %7.1f MB  heap %7.1f MB  unix %7.1f MB", what, m.privateBytes, m.heap, m.unix);
    if (base != NULL)
        printf("  (%+.1f / %+.1f / %+.1f MB)", m.privateBytes - base->privateBytes, m.heap - base->heap,
               m.unix - base->unix);
    printf("\n");
    fflush(stdout);
}

uint32_t AttackQueued(HANDLE device) {
    KorlSimInfo info;
    memset(&info, 0, sizeof info);
    SimulatedDriver::Info(device, &info);
    return info.attackQueued;
}

// Plays `events` attack events and waits until the attack log holds them all.
// Answers the seconds it took, or a negative number when the log did not
// fill within a minute of the last event; `peakHeap` gets the most heap
// memory in use seen meanwhile (sampled twice a second).
double PlayAttack(HANDLE device, CvarnholdDlg& dlg, int events, double* peakHeap) {
    const int before = dlg.m_ipListPage.m_attackLog.GetItemCount();
    DWORD start = GetTickCount();
    DWORD sampled = start;
    *peakHeap = HeapMegabytes();
    int queued = 0;
    while (queued < events) {
        if (GetTickCount() - sampled >= 500) {
            *peakHeap = std::max(*peakHeap, HeapMegabytes());
            sampled = GetTickCount();
        }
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
        if (GetTickCount() - sampled >= 500) {
            *peakHeap = std::max(*peakHeap, HeapMegabytes());
            sampled = GetTickCount();
        }
    }
    Pump(500);
    return (GetTickCount() - start) / 1000.0;
}

// The same number of rows, with texts like the attack log's, inserted into a
// plain report list view of the system (no console): the list view's own
// cost, for comparison.
void PlainListFigure(int rows) {
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 600, 400, NULL, NULL,
                                GetModuleHandleW(NULL), NULL);
    if (list == NULL) return;
    const wchar_t* const titles[] = {L"攻击IP", L"归属地查询", L"拦截理由"};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 120;
        column.pszText = const_cast<wchar_t*>(titles[c]);
        SendMessageW(list, LVM_INSERTCOLUMNW, c, (LPARAM)&column);
    }
    Memory before = Measure();
    for (int i = 0; i < rows; ++i) {
        wchar_t address[32];
        swprintf(address, 32, L"%d.0.0.%d", 1 + i % 8, 1 + i / 8 % 250);
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = address;
        item.lParam = i;
        int at = (int)SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&item);
        item.mask = LVIF_TEXT;
        item.iItem = at;
        item.iSubItem = 1;
        item.pszText = const_cast<wchar_t*>(L"美国 加利福尼亚州");
        SendMessageW(list, LVM_SETITEMTEXTW, at, (LPARAM)&item);
        item.iSubItem = 2;
        item.pszText = const_cast<wchar_t*>(AttackReasonText((uint16_t)(1 + i % 7)));
        SendMessageW(list, LVM_SETITEMTEXTW, at, (LPARAM)&item);
    }
    char what[80];
    snprintf(what, sizeof what, "plain list view, %d rows:", rows);
    PrintMemory(what, Measure(), &before);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    PrintMemory("plain list view emptied:", Measure(), &before);
    DestroyWindow(list);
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
        // The hidden dialog does not paint: what its first paint would start
        // (the IP list page among it) runs here.
        dlg->FinishStart();
        Pump(3000);
        int own = OwnUnixProcess();
        std::string selfName = ReadProcFile("/proc/self/comm");
        while (!selfName.empty() && (selfName.back() == '\n' || selfName.back() == '\r')) selfName.pop_back();
        printf("this program's Unix process: %d (%s); /proc/self through drive Z: is \"%s\"\n", own,
               own > 0 ? Comm(own).c_str() : "not found", selfName.c_str());
        Memory before = Measure();
        PrintMemory("before:", before, NULL);
        for (int round = 1; round <= 2; ++round) {
            double peakHeap = 0;
            double seconds = PlayAttack(device, *dlg, events, &peakHeap);
            if (seconds < 0) {
                printf("round %d: the attack log did not receive every event\n", round);
                break;
            }
            Memory full = Measure();
            char what[80];
            snprintf(what, sizeof what, "round %d: after %d events (%.0f s):", round, events, seconds);
            PrintMemory(what, full, &before);
            printf("%-36s %.0f bytes of private memory an event; heap in use at most %.1f MB meanwhile\n", "",
                   (full.privateBytes - before.privateBytes) * kMegabyte / events, peakHeap);
            dlg->m_ipListPage.m_attackLog.DeleteAllItems();
            Pump(1000);
            snprintf(what, sizeof what, "round %d: attack log emptied:", round);
            PrintMemory(what, Measure(), &before);
        }
        dlg->DestroyWindow();
    }
    delete dlg;
    PlainListFigure(events);
    return 0;
}
