// Loads the simulated korldrvv3 driver (tools/driver) into the test Wine
// prefix and talks to it through its private test codes.
//
// SimulatedDriver registers the kernel-driver service "korldrvv3" with the
// service control manager (HKLM\System\CurrentControlSet\Services\korldrvv3:
// type 1, start 3, error control 1, ImagePath = the built .sys), starts it and
// waits for \\.\korldrvv3 to open; its destructor stops the service again,
// and removes it when it registered it.
// Wine's driver host lives only while an ordinary process of the prefix runs,
// so the device is used only while the test process (and tools/test.sh's
// keep-alive process) is running.
//
// DriverFixture is a GoogleTest fixture that loads the driver once per test
// suite and, before each test, resets it and opens a handle as the console
// does.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "tools/driver/KorlSim.h"

// Little-endian fields of a record's bytes.
inline uint16_t U16At(const uint8_t* p) {
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}
inline uint32_t U32At(const uint8_t* p) {
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

// The console's control codes by value, written out rather than taken from
// the console's header under test.
constexpr DWORD kDriverStartCode = 0x222000, kDriverStopCode = 0x222004, kDriverStatisticsCode = 0x222008,
                kDriverAttackEventCode = 0x22202C, kDriverLegalEventCode = 0x22203C, kDriverResetCode = 0x22204C,
                kDriverFilterCode = 0x222058;

class SimulatedDriver {
public:
    // Registers and starts the service for the .sys at `sysPath` (a Windows
    // path; empty: the one built in this build tree).
    explicit SimulatedDriver(const std::wstring& sysPath = std::wstring());
    ~SimulatedDriver();
    SimulatedDriver(const SimulatedDriver&) = delete;
    SimulatedDriver& operator=(const SimulatedDriver&) = delete;

    // Whether the device could be opened; `error()` says why not.
    bool running() const { return running_; }
    const std::wstring& error() const { return error_; }

    // The .sys of this build tree as a Windows path.
    static std::wstring BuiltImagePath();
    // A handle on \\.\korldrvv3 opened as the console opens it
    // (INVALID_HANDLE_VALUE when the device does not open).
    static HANDLE OpenDevice();
    // Whether the device opens now (the handle is closed again).
    static bool DeviceOpens();

    // Private test codes on any handle of the device; each answers success.
    static bool Reset(HANDLE device);
    static bool InjectStatistics(HANDLE device, const void* record72);
    static bool QueueEvent(HANDLE device, uint32_t kind, const void* record24);
    static bool SetVersion(HANDLE device, uint32_t version);
    // Makes the console codes of the functions in `mask` fail (bit n: the
    // code of function 0x800 + n, RefusalBit); 0 answers every code again.
    static bool SetRefusals(HANDLE device, uint32_t mask);
    static uint32_t RefusalBit(DWORD code) { return 1u << (((code >> 2) & 0xFFF) - 0x800); }
    static bool Info(HANDLE device, KorlSimInfo* info);
    // Every command logged from sequence `first` on. A log that cannot be
    // read fails the current test (and answers what was read).
    static std::vector<KorlSimLogEntry> ReadLog(HANDLE device, uint32_t first = 0);
    // The raw items of one list (KORLSIM_LIST_*); failing to read fails the test.
    static std::vector<uint8_t> ReadList(HANDLE device, uint32_t which);

private:
    bool running_ = false;
    bool startedHere_ = false;
    bool createdHere_ = false;
    std::wstring error_;
};

// Removes the korldrvv3 service when the scope ends if it was not registered
// when the scope began, for tests that install the driver through its
// package: a test that fails half-way leaves no driver to the next program.
class DriverServiceCleanup {
public:
    DriverServiceCleanup();
    ~DriverServiceCleanup();
    DriverServiceCleanup(const DriverServiceCleanup&) = delete;
    DriverServiceCleanup& operator=(const DriverServiceCleanup&) = delete;

    // Whether the korldrvv3 service is registered.
    static bool Registered();

private:
    bool registeredBefore_;
};

class DriverFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A handle opened like the console's, on a freshly reset driver.
    HANDLE device() const { return device_; }
    // The commands the driver received since SetUp.
    std::vector<KorlSimLogEntry> Log() const { return SimulatedDriver::ReadLog(device_, 0); }
    KorlSimInfo Info() const;

private:
    static std::unique_ptr<SimulatedDriver> driver_;
    HANDLE device_ = INVALID_HANDLE_VALUE;
};
