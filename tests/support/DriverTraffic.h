// The main dialog fixture with traffic: MainDialogFixture with the console's
// polls made short (statistics every 30 ms, events every 10 ms) and a
// histogram that does not step (its queued samples stay countable), plus what
// a test of the polls does to the simulated driver: make traffic, queue
// events, read back the commands the driver received.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "DriverRecords.h"
#include "MainDialogFixture.h"
#include "MessagePump.h"

class DriverTrafficFixture : public MainDialogFixture {
protected:
    void SetUp() override;

    // Makes `record` the driver's current traffic (its counts and state are
    // the driver's own).
    void InjectTraffic(const DriverStatistics& record);
    // Queues an attack or a legal-address event in the driver.
    void QueueAttack(DriverIpv4Address address, uint16_t reason);
    void QueueLegal(DriverIpv4Address address);

    // The control codes the driver received from log sequence `from` on.
    std::vector<DWORD> Codes(uint32_t from = 0) const;
    // How many of them were `code`.
    size_t CountOf(DWORD code, uint32_t from) const;
    // The sequence number the driver's next command gets.
    uint32_t LogEnd() const;

    // Pumps messages until `done()` holds or `maxMs` pass.
    template <class Pred>
    bool WaitFor(Pred done, DWORD maxMs = 10000) {
        return PumpUntil(done, maxMs);
    }

    // A statistics record of `pps` packets a second, `blocked` of them blocked.
    static DriverStatistics Traffic(uint32_t pps, uint32_t blocked = 0);
};
