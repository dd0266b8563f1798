// The main dialog fixture with traffic: see DriverTraffic.h.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "ConsoleSeams.h"
#include "DriverTraffic.h"

void DriverTrafficFixture::SetUp() {
    MainDialogFixture::SetUp();
    Seams().statisticsPollMs = 30;
    Seams().eventPollMs = 10;
    Seams().histogramStepMs = 3600000;
}

void DriverTrafficFixture::InjectTraffic(const DriverStatistics& record) {
    ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), &record));
}

void DriverTrafficFixture::QueueAttack(DriverIpv4Address address, uint16_t reason) {
    DriverEventRecord e;
    memset(&e, 0, sizeof e);
    e.address = address;
    e.reason = reason;
    ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_ATTACK, &e));
}

void DriverTrafficFixture::QueueLegal(DriverIpv4Address address) {
    DriverEventRecord e;
    memset(&e, 0, sizeof e);
    e.address = address;
    ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_LEGAL, &e));
}

std::vector<DWORD> DriverTrafficFixture::Codes(uint32_t from) const {
    std::vector<DWORD> codes;
    for (const KorlSimLogEntry& e : SimulatedDriver::ReadLog(device(), from)) codes.push_back(e.code);
    return codes;
}

size_t DriverTrafficFixture::CountOf(DWORD code, uint32_t from) const {
    std::vector<DWORD> codes = Codes(from);
    return static_cast<size_t>(std::count(codes.begin(), codes.end(), code));
}

uint32_t DriverTrafficFixture::LogEnd() const { return Info().logTotal; }

DriverStatistics DriverTrafficFixture::Traffic(uint32_t pps, uint32_t blocked) {
    DriverStatistics r;
    memset(&r, 0, sizeof r);
    r.pps = pps;
    r.blockedPps = blocked;
    return r;
}
