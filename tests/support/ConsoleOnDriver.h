// The console's main dialog on the simulated driver, inside the test
// process: a fixture for tests of the polls, the automatic protection and the
// pages as the operator meets them.
//
// Before each test the driver is reset, a scratch current directory gets the
// sample database "korl7.sqlite" and the sample location file "IPList.dll",
// and the console's seams are set for a test: short poll periods, a histogram
// that does not step (its queued samples stay countable) and a notification-
// area call that only records. OpenConsole then creates the main dialog
// modeless and hidden, as the program would (driver, threads, pages); the
// dialog is destroyed after the test (its workers stopped and joined first).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "ConsoleSeams.h"
#include "DriverRecords.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"

class CvarnholdDlg;

class ConsoleOnDriverFixture : public DriverFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores a setting before the console opens (the home page reads them).
    void StoreSetting(const char* column, const char* value);
    // Creates the main dialog; fails the test when it cannot.
    CvarnholdDlg* OpenConsole();
    // Destroys the main dialog (nothing when none is open).
    void CloseConsole();
    CvarnholdDlg* console() const { return console_; }

    // Makes `record` the driver's current traffic (its counts and state are
    // the driver's own).
    void InjectTraffic(const DriverStatistics& record);
    // Queues an attack or a legal-address event in the driver.
    void QueueAttack(DriverIpv4Address address, uint16_t reason);
    void QueueLegal(DriverIpv4Address address);

    // The control codes the driver received since SetUp (or since `from`), in order.
    std::vector<DWORD> Codes(uint32_t from = 0) const;
    // The next sequence number of the driver's log.
    uint32_t LogEnd() const;

    // Pumps messages until `done()` holds or `maxMs` pass.
    template <class Pred>
    bool WaitFor(Pred done, DWORD maxMs = 10000);

    // A record of traffic.
    static DriverStatistics Traffic(uint32_t pps, uint32_t blocked = 0);

    ScratchFolder folder_{L"console"};
    ConsoleSeamsScope seams_;

private:
    CvarnholdDlg* console_ = nullptr;
};

#include "MessagePump.h"

template <class Pred>
bool ConsoleOnDriverFixture::WaitFor(Pred done, DWORD maxMs) {
    return PumpUntil(done, maxMs);
}
