// Console benchmark: how many IP location lookups a second the lookup manages
// over a generated location file of 400,000 ranges (random addresses inside
// and outside the ranges), and what one round trip to the driver costs
// (DeviceIoControl on the simulated driver in Wine's driver host).
//   consolebench [entries]
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "DriverLink.h"
#include "LocationFile.h"
#include "Ost_QQwry.h"
#include "SimulatedDriver.h"

namespace {

double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

void BenchLookups(uint32_t entries) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(temp) + L"varnhold-bench-IPList.dll";
    std::vector<uint8_t> file = LargeLocationFile(entries);
    if (!WriteFileBytes(path, file)) {
        printf("lookup: cannot write %ls\n", path.c_str());
        return;
    }
    Ost_QQwry db;
    if (!db.OpenDatabase(path.c_str())) {
        printf("lookup: cannot open the file\n");
        return;
    }
    // Addresses spread over the covered space and a little beyond it.
    std::vector<std::string> ips;
    uint32_t seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1664525u + 1013904223u;
        uint32_t a = Ipv4(1, 0, 0, 0) + seed % (entries * 256u + entries * 16u);
        char text[32];
        snprintf(text, sizeof text, "%u.%u.%u.%u", a >> 24, (a >> 16) & 255, (a >> 8) & 255, a & 255);
        ips.push_back(text);
    }
    size_t total = 0, found = 0;
    double start = Now(), elapsed = 0;
    while (elapsed < 3.0) {
        for (const std::string& ip : ips) {
            CStringA text = db.LookupLocation(ip.c_str());
            if (text != CStringA(L"未知区域")) ++found;
        }
        total += ips.size();
        elapsed = Now() - start;
    }
    printf("lookup: %u entries, file %u bytes: %.0f lookups/s (%.2f us each, %.0f%% inside a range)\n", entries,
           static_cast<unsigned>(file.size()), total / elapsed, elapsed * 1e6 / total, 100.0 * found / total);
    DeleteFileW(path.c_str());
}

template <class F>
void Time(const char* what, int count, F call) {
    // A few calls first, so that the driver host's first dispatches (paging
    // in, thread start-up) are not counted.
    for (int i = 0; i < count / 100; ++i) call();
    double start = Now();
    for (int i = 0; i < count; ++i) call();
    double elapsed = Now() - start;
    printf("driver: %-34s %8.1f us per call (%d calls)\n", what, elapsed * 1e6 / count, count);
}

void BenchDriver() {
    SimulatedDriver driver;
    if (!driver.running()) {
        printf("driver: not loaded: %ls\n", driver.error().c_str());
        return;
    }
    HANDLE device = OpenDriverDevice();
    if (device == INVALID_HANDLE_VALUE) {
        printf("driver: cannot open the device\n");
        return;
    }
    SimulatedDriver::Reset(device);
    const int n = 20000;
    DriverStatistics s;
    DriverEventRecord e;
    Time("statistics read (72 bytes out)", n, [&] { ReadStatistics(device, &s); });
    Time("port rule (40 bytes in)", n, [&] { SendPortRule(device, 80, 0x1721); });
    Time("empty event poll (24 bytes, 0 back)", n, [&] { TakeAttackEvent(device, &e); });
    Time("command without buffers", n, [&] { AutoProtectionReset(device); });
    SimulatedDriver::Reset(device);
    CloseHandle(device);
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t entries = argc > 1 ? static_cast<uint32_t>(strtoul(argv[1], nullptr, 10)) : 400000;
    BenchLookups(entries);
    BenchDriver();
    return 0;
}
