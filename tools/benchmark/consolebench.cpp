// Console benchmark: how many IP location lookups a second the lookup manages
// over a generated location file of 400,000 ranges (4,096 random addresses
// inside and outside the ranges), side by side with a plain in-memory lookup
// over the same bytes (their ratio, and on how many addresses they disagree),
// and what one round trip to the driver costs (DeviceIoControl on the
// simulated driver in Wine's driver host).
//   consolebench [entries]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DriverLink.h"
#include "LocationFile.h"
#include "Ost_QQwry.h"
#include "SampleDatabase.h"
#include "SimulatedDriver.h"

namespace {

// A plain in-memory location lookup, the yardstick for the product's: the
// file in a byte vector, a binary search of the index for the last range that
// starts at or below the address, the record decoded by the layout rules and
// the text built as a std::string. It trusts the file only as far as staying
// inside the vector; it is meant for well-formed files such as the generated one.
class ReferenceLookup {
public:
    explicit ReferenceLookup(const std::vector<uint8_t>& file) : file_(file), unknown_(ToCp936(L"未知区域")) {
        first_ = U32(0);
        uint32_t last = U32(4);
        count_ = last >= first_ && first_ < file_.size() ? (last - first_) / 7 + 1 : 0;
        count_ = std::min<uint64_t>(count_, (file_.size() - std::min<uint64_t>(first_, file_.size())) / 7);
    }

    std::string Lookup(const char* ip) const {
        const uint32_t address = Parse(ip);
        // Last entry whose start is at or below the address.
        uint64_t lo = 0, hi = count_;
        while (lo < hi) {
            uint64_t mid = (lo + hi) / 2;
            if (U32(first_ + 7 * mid) <= address)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == 0) return unknown_;
        const uint64_t entry = first_ + 7 * (lo - 1);
        const uint32_t record = U24(entry + 4);
        if (U32(record) < address) return unknown_;
        const uint32_t p = record + 4;
        std::string country;
        uint32_t areaAt;
        if (Byte(p) == 0x02) {
            country = Text(U24(p + 1));
            areaAt = p + 4;
        } else {
            uint32_t at = Byte(p) == 0x01 ? U24(p + 1) : p;
            if (Byte(at) == 0x02) {
                country = Text(U24(at + 1));
                areaAt = at + 4;
            } else {
                country = Text(at);
                areaAt = at + static_cast<uint32_t>(TextLength(at)) + 1;
            }
        }
        std::string text = country;
        text += ' ';
        text += Text(Byte(areaAt) == 0x01 || Byte(areaAt) == 0x02 ? U24(areaAt + 1) : areaAt);
        return text;
    }

private:
    static uint32_t Parse(const char* ip) {
        uint32_t value = 0;
        for (int part = 0; part < 4; ++part) {
            uint32_t n = 0;
            while (*ip >= '0' && *ip <= '9') n = n * 10 + static_cast<uint32_t>(*ip++ - '0');
            value = (value << 8) | (n & 0xFF);
            if (*ip == '.') ++ip;
        }
        return value;
    }
    uint8_t Byte(uint64_t at) const { return at < file_.size() ? file_[at] : 0; }
    uint32_t U24(uint64_t at) const { return Byte(at) | (Byte(at + 1) << 8) | (Byte(at + 2) << 16); }
    uint32_t U32(uint64_t at) const { return U24(at) | (static_cast<uint32_t>(Byte(at + 3)) << 24); }
    // Bytes of the text at `at`, at most 51.
    size_t TextLength(uint64_t at) const {
        if (at >= file_.size()) return 0;
        size_t room = std::min<uint64_t>(51, file_.size() - at);
        const void* zero = memchr(&file_[at], 0, room);
        return zero ? static_cast<const uint8_t*>(zero) - &file_[at] : room;
    }
    std::string Text(uint64_t at) const {
        size_t n = TextLength(at);
        return n ? std::string(reinterpret_cast<const char*>(&file_[at]), n) : std::string();
    }

    const std::vector<uint8_t>& file_;
    std::string unknown_;
    uint64_t first_;
    uint64_t count_;
};

// Seconds per lookup over `ips`, the best of a few timed runs of at least half
// a second each; `sink` keeps the results alive.
template <class F>
double PerLookup(const std::vector<std::string>& ips, F lookup, volatile size_t* sink) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        size_t total = 0;
        double start = Now(), elapsed = 0;
        do {
            for (const std::string& ip : ips) *sink = *sink + lookup(ip.c_str());
            total += ips.size();
            elapsed = Now() - start;
        } while (elapsed < 0.5);
        best = std::min(best, elapsed / static_cast<double>(total));
    }
    return best;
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
    ReferenceLookup reference(file);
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
    const std::string unknown = ToCp936(L"未知区域");
    size_t found = 0, disagreed = 0;
    for (const std::string& ip : ips) {
        CStringA product = db.LookupLocation(ip.c_str());
        std::string expected = reference.Lookup(ip.c_str());
        if (std::string(product.GetString(), static_cast<size_t>(product.GetLength())) != expected) {
            if (disagreed++ < 5)
                printf("lookup: %s: product \"%s\", reference \"%s\"\n", ip.c_str(), product.GetString(),
                       expected.c_str());
        }
        if (expected != unknown) ++found;
    }
    volatile size_t sink = 0;
    double product = PerLookup(
        ips, [&](const char* ip) { return db.LookupLocation(ip).GetLength(); }, &sink);
    double plain = PerLookup(
        ips, [&](const char* ip) { return reference.Lookup(ip).size(); }, &sink);
    printf("lookup: %u entries, file %u bytes, %u addresses (%.0f%% inside a range)\n", entries,
           static_cast<unsigned>(file.size()), static_cast<unsigned>(ips.size()), 100.0 * found / ips.size());
    printf("lookup: product   %10.0f lookups/s (%.3f us each)\n", 1 / product, product * 1e6);
    printf("lookup: reference %10.0f lookups/s (%.3f us each)\n", 1 / plain, plain * 1e6);
    printf("lookup: ratio %.2f (product time over reference time), %u of %u addresses disagreed\n", product / plain,
           static_cast<unsigned>(disagreed), static_cast<unsigned>(ips.size()));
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
