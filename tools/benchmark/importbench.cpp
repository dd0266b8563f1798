// Import benchmark: an IP list import of many addresses (100,000 by default)
// as the IP list page runs it. It times the database part (the inserts in
// one transaction, ExecSqlInTransaction) on its own, and the whole import
// (reading the file, checking every line, the inserts, and every address to
// the simulated driver). It leaves in the given folder what tools/benchmark/
// run.sh needs to compare the database part with Debian's sqlite3 shell:
// "shell.sqlite" (a copy of the sample database before the import),
// "import.sql" (the very statements, between BEGIN and COMMIT) and
// "after-database-part.sqlite" (the database after the console's inserts).
//   importbench <folder> [addresses]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CDealwithStr.h"
#include "ConsoleDatabase.h"
#include "DriverLink.h"
#include "IpListFiles.h"
#include "SampleDatabase.h"
#include "SimulatedDriver.h"

namespace {

bool WriteAll(const wchar_t* path, const std::string& bytes) {
    HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD wrote = 0;
    bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) && wrote == bytes.size();
    CloseHandle(f);
    return ok;
}

// `count` distinct addresses 20.0.0.1 upwards (no .0), one a line, CR LF.
std::string AddressFile(int count) {
    std::string text;
    text.reserve(static_cast<size_t>(count) * 14);
    for (int i = 0, n = 0; n < count; ++i) {
        int d = i % 255 + 1, c = (i / 255) % 256, b = i / (255 * 256);
        text += "20." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d) + "\r\n";
        ++n;
    }
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: importbench <folder> [addresses]\n");
        return 2;
    }
    const int count = argc > 2 ? _wtoi(argv[2]) : 100000;
    if (!SetCurrentDirectoryW(argv[1])) {
        fprintf(stderr, "importbench: cannot enter %ls\n", argv[1]);
        return 1;
    }
    std::string error;
    if (!WriteSampleDatabase(L"korl7.sqlite", &error) || !CopyFileW(L"korl7.sqlite", L"shell.sqlite", FALSE)) {
        fprintf(stderr, "importbench: sample database: %s\n", error.c_str());
        return 1;
    }
    if (!WriteAll(L"import.txt", AddressFile(count))) return 1;

    // The lines and statements as the import makes them, with one time.
    CDealwithStr reader;
    std::vector<CStringA> lines;
    reader.ReadIpListFile(&lines, L"import.txt");
    const char* time = "2026-12-12 12:00:00";
    std::vector<std::string> statements;
    statements.reserve(lines.size());
    for (const CStringA& line : lines)
        statements.push_back(FormatSql("insert into GBIPList values('%q',1,'%q');", line.GetString(), time));
    std::string script = "BEGIN;\n";
    for (const std::string& s : statements) script += s + "\n";
    script += "COMMIT;\n";
    if (!WriteAll(L"import.sql", script)) return 1;

    // The database part alone.
    double start = Now();
    size_t stored = ExecSqlInTransaction(statements);
    double database = Now() - start;
    printf("import database part: %zu of %zu rows in %.3f s\n", stored, statements.size(), database);
    printf("database-seconds %.6f\n", database);

    // The whole import into a fresh copy, with the driver.
    SimulatedDriver driver;
    if (!driver.running()) {
        printf("import whole: driver not loaded: %ls\n", driver.error().c_str());
        return 0;
    }
    HANDLE device = OpenDriverDevice();
    if (device == INVALID_HANDLE_VALUE) {
        printf("import whole: cannot open the device\n");
        return 0;
    }
    SimulatedDriver::Reset(device);
    if (!CopyFileW(L"korl7.sqlite", L"after-database-part.sqlite", FALSE) || !WriteSampleDatabase(L"korl7.sqlite"))
        return 1;
    start = Now();
    std::vector<CStringA> read;
    reader.ReadIpListFile(&read, L"import.txt");
    IpListImportResult result = ImportIpListLines(read, true, device, time);
    double whole = Now() - start;
    DriverStatistics s;
    ReadStatistics(device, &s);
    printf("import whole: %zu addresses stored and sent in %.3f s (driver white list: %u)\n", result.imported, whole,
           s.whiteCount);
    SimulatedDriver::Reset(device);
    CloseHandle(device);
    return 0;
}
