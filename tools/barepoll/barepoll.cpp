// The driver calls the console makes while it runs, and nothing else: one
// statistics read at once and then every second, and every 10 ms a legal-
// address event read followed by an attack event read, each on a thread of
// its own, as the console's two poll threads make them. The baseline the
// console's CPU cost is measured against (tools/benchmark/pollcpubench).
//   barepoll [seconds]   (0 or none: until the process is ended)
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

const DWORD kGetStatistics = 0x222008;
const DWORD kGetAttackEvent = 0x22202C;
const DWORD kGetLegalIpEvent = 0x22203C;

HANDLE g_device = INVALID_HANDLE_VALUE;
HANDLE g_stop = NULL;

void Call(DWORD code, DWORD outLength) {
    unsigned char out[72] = {0};
    DWORD returned = 0;
    DeviceIoControl(g_device, code, NULL, 0, outLength ? out : NULL, outLength, &returned, NULL);
}

DWORD WINAPI StatisticsLoop(void*) {
    Call(kGetStatistics, 72);
    while (WaitForSingleObject(g_stop, 1000) == WAIT_TIMEOUT) Call(kGetStatistics, 72);
    return 0;
}

DWORD WINAPI EventLoop(void*) {
    while (WaitForSingleObject(g_stop, 10) == WAIT_TIMEOUT) {
        Call(kGetLegalIpEvent, 24);
        Call(kGetAttackEvent, 24);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? atoi(argv[1]) : 0;
    g_device = CreateFileW(L"\\\\.\\korldrvv3", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (g_device == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "barepoll: the device \\\\.\\korldrvv3 does not open (error %lu)\n", GetLastError());
        return 1;
    }
    g_stop = CreateEventW(NULL, TRUE, FALSE, NULL);
    HANDLE threads[2] = {CreateThread(NULL, 0, StatisticsLoop, NULL, 0, NULL),
                         CreateThread(NULL, 0, EventLoop, NULL, 0, NULL)};
    Sleep(seconds > 0 ? (DWORD)seconds * 1000 : INFINITE);
    SetEvent(g_stop);
    WaitForMultipleObjects(2, threads, TRUE, INFINITE);
    CloseHandle(g_device);
    return 0;
}
