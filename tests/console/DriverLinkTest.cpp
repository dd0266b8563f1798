// The driver link against the simulated driver loaded by Wine's driver host:
// every control code's bytes as the driver received them, the driver's state
// as the console relies on it, and the console's handling of its answers.
#include <windows.h>

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "DriverLink.h"
#include "MessageBoxAnswerer.h"
#include "SimulatedDriver.h"

namespace {

DriverIpv4Address DriverIp(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const uint8_t bytes[4] = {a, b, c, d};  // network order: first number first
    DriverIpv4Address v;
    memcpy(&v, bytes, 4);
    return v;
}

struct Traffic {
    uint8_t bytes[72] = {};
    Traffic& Set(size_t offset, uint32_t v) {
        memcpy(bytes + offset, &v, 4);
        return *this;
    }
};

using DriverLinkTest = DriverFixture;

// One row per control code: what the console calls and what the driver must
// have received (code, input length, output buffer size, bytes returned).
struct CodeCase {
    const char* name;
    std::function<BOOL(HANDLE)> call;
    DWORD code;
    uint32_t inputLength;
    uint32_t outputCapacity;
    uint32_t returned;
};

TEST_F(DriverLinkTest, EveryCodeReachesTheDriverWithItsSizes) {
    const CodeCase cases[] = {
        {"start", StartProtection, 0x222000, 0, 0, 0},
        {"stop", StopProtection, 0x222004, 0, 0, 0},
        {"statistics",
         [](HANDLE h) {
             DriverStatistics s;
             return ReadStatistics(h, &s);
         },
         0x222008, 0, 72, 72},
        {"port rule", [](HANDLE h) { return SendPortRule(h, 80, 0x1721); }, 0x22200C, 40, 0, 0},
        {"delete port", [](HANDLE h) { return DeletePortRule(h, 80); }, 0x222010, 2, 0, 0},
        {"url pass", [](HANDLE h) { return SendUrlPass(h, "a.test", "/x", UrlPassAdd); }, 0x222014, 328, 0, 0},
        {"release white", ReleaseWhiteList, 0x222018, 0, 0, 0},
        {"release black", ReleaseBlackList, 0x22201C, 0, 0, 0},
        {"version",
         [](HANDLE h) {
             uint32_t v;
             return ReadDriverVersion(h, &v);
         },
         0x222020, 0, 72, 72},
        {"white ip", [](HANDLE h) { return AddWhiteIp(h, DriverIp(1, 2, 3, 4)); }, 0x222024, 4, 0, 0},
        {"black ip", [](HANDLE h) { return AddBlackIp(h, DriverIp(1, 2, 3, 4)); }, 0x222028, 4, 0, 0},
        {"attack event",
         [](HANDLE h) {
             DriverEventRecord e;
             TakeAttackEvent(h, &e);
             return TRUE;
         },
         0x22202C, 0, 24, 0},
        {"auto protection", [](HANDLE h) { return SetAutoProtection(h, 9000, 3000, true); }, 0x222038, 12, 0, 0},
        {"legal event",
         [](HANDLE h) {
             DriverEventRecord e;
             TakeLegalIpEvent(h, &e);
             return TRUE;
         },
         0x22203C, 0, 24, 0},
        {"auto reset", AutoProtectionReset, 0x22204C, 0, 0, 0},
        {"agent on", [](HANDLE h) { return AgentPassOn(h, "Mozilla/5.0"); }, 0x222050, 328, 0, 0},
        {"agent off", AgentPassOff, 0x222054, 328, 0, 0},
        {"filtering", StartFiltering, 0x222058, 0, 0, 0},
    };
    for (const CodeCase& c : cases) EXPECT_TRUE(c.call(device())) << c.name;

    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(sizeof cases / sizeof cases[0], log.size());
    for (size_t i = 0; i < log.size(); ++i) {
        const CodeCase& c = cases[i];
        EXPECT_EQ(c.code, log[i].code) << c.name;
        EXPECT_EQ(c.inputLength, log[i].inputLength) << c.name;
        EXPECT_EQ(c.outputCapacity, log[i].outputCapacity) << c.name;
        EXPECT_EQ(c.returned, log[i].returned) << c.name;
        EXPECT_EQ(0u, log[i].status) << c.name;
    }
}

TEST_F(DriverLinkTest, PortRuleBytesAsReceived) {
    struct Case {
        uint32_t flags;
        uint32_t takeover;
    };
    const Case cases[] = {{0x1721, 1}, {0x0721, 0}, {0x1000, 1}, {0xFFFFEFFF, 0}};
    for (const Case& c : cases) ASSERT_TRUE(SendPortRule(device(), 80, c.flags));
    ASSERT_TRUE(DeletePortRule(device(), 80));

    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(5u, log.size());
    for (size_t i = 0; i < 4; ++i) {
        const uint8_t* in = log[i].input;
        EXPECT_EQ(0x00, in[0]);
        EXPECT_EQ(0x50, in[1]);
        EXPECT_EQ(0u, U16At(in + 2));
        EXPECT_EQ(cases[i].flags, U32At(in + 4));
        const uint32_t fixed[] = {128, 2048, 1000, 0, 16, 10};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(fixed[k], U32At(in + 8 + 4 * k)) << "offset " << 8 + 4 * k;
        EXPECT_EQ(cases[i].takeover, U32At(in + 32)) << std::hex << cases[i].flags;
        EXPECT_EQ(0u, U32At(in + 36));
    }
    // Deleting sends the port in host order: 80 is 50 00.
    EXPECT_EQ(0x50, log[4].input[0]);
    EXPECT_EQ(0x00, log[4].input[1]);
    // The driver keyed the rule by its network-order port and the delete found it.
    EXPECT_EQ(0u, Info().portRuleCount);
}

TEST_F(DriverLinkTest, PortsBeyondSixteenBitsAreRefused) {
    EXPECT_FALSE(SendPortRule(device(), 65536 + 80, 0x1721));
    EXPECT_FALSE(DeletePortRule(device(), 65536 + 80));
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(SendPortRule(device(), 65535, 1));
    EXPECT_EQ(0xFF, Log()[0].input[0]);
}

TEST_F(DriverLinkTest, UrlPassAddAndRemoveCarryTheSameHostAndPath) {
    const std::string host = ToAnsi(L"www.例子.test");
    const std::string path = ToAnsi(L"/下载/down.zip");
    ASSERT_TRUE(SendUrlPass(device(), host.c_str(), path.c_str(), UrlPassAdd));
    EXPECT_EQ(1u, Info().urlCount);
    ASSERT_TRUE(SendUrlPass(device(), host.c_str(), path.c_str(), UrlPassRemove));
    EXPECT_EQ(0u, Info().urlCount);

    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(2u, log.size());
    for (int i = 0; i < 2; ++i) {
        const uint8_t* in = log[i].input;
        EXPECT_EQ(host, std::string(reinterpret_cast<const char*>(in)));
        EXPECT_EQ(0, in[host.size()]);
        EXPECT_EQ(path, std::string(reinterpret_cast<const char*>(in + 64)));
        EXPECT_EQ(i == 0 ? 1 : 0, U16At(in + 320));
        for (int k = 322; k < 328; ++k) EXPECT_EQ(0, in[k]);
    }
    EXPECT_EQ(0, memcmp(log[0].input, log[1].input, 320));
}

TEST_F(DriverLinkTest, TextsThatDoNotFitTheirFieldsAreRefused) {
    const std::string host63(63, 'h'), host64(64, 'h'), path255(255, 'p'), path256(256, 'p');
    const std::string agent327(327, 'a'), agent328(328, 'a');
    EXPECT_TRUE(SendUrlPass(device(), host63.c_str(), path255.c_str(), UrlPassAdd));
    EXPECT_FALSE(SendUrlPass(device(), host64.c_str(), "/", UrlPassAdd));
    EXPECT_FALSE(SendUrlPass(device(), "h", path256.c_str(), UrlPassAdd));
    EXPECT_TRUE(AgentPassOn(device(), agent327.c_str()));
    EXPECT_FALSE(AgentPassOn(device(), agent328.c_str()));
    EXPECT_EQ(2u, Log().size());
}

TEST_F(DriverLinkTest, AgentPassOnAndOff) {
    const std::string agent = ToAnsi(L"Mozilla/5.0 蜘蛛");
    ASSERT_TRUE(AgentPassOn(device(), agent.c_str()));
    KorlSimInfo info = Info();
    EXPECT_EQ(1u, info.agentOn);
    EXPECT_EQ(agent, std::string(info.agentText));
    ASSERT_TRUE(AgentPassOff(device()));
    EXPECT_EQ(0u, Info().agentOn);

    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(0, memcmp(agent.c_str(), log[0].input, agent.size() + 1));
    for (int k = 0; k < 328; ++k) ASSERT_EQ(0, log[1].input[k]) << k;
}

TEST_F(DriverLinkTest, AutoProtectionRecordBytes) {
    ASSERT_TRUE(SetAutoProtection(device(), 20000, 5000, true));
    ASSERT_TRUE(SetAutoProtection(device(), 1, 2, false));
    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(20000u, U32At(log[0].input));
    EXPECT_EQ(5000u, U32At(log[0].input + 4));
    EXPECT_EQ(1, U16At(log[0].input + 8));
    EXPECT_EQ(0, U16At(log[0].input + 10));
    EXPECT_EQ(0, U16At(log[1].input + 8));
}

TEST_F(DriverLinkTest, ProtectionStateFollowsCommands) {
    DriverStatistics s;
    struct Step {
        const char* name;
        BOOL (*command)(HANDLE);
        uint8_t state;
    };
    const Step steps[] = {
        {"start", StartProtection, DriverStateProtecting},
        {"filtering", StartFiltering, DriverStateFiltering},
        {"stop", StopProtection, DriverStateOff},
        {"filtering again", StartFiltering, DriverStateFiltering},
        {"start again", StartProtection, DriverStateProtecting},
    };
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(DriverStateOff, s.state);
    for (const Step& step : steps) {
        ASSERT_TRUE(step.command(device())) << step.name;
        ASSERT_TRUE(ReadStatistics(device(), &s)) << step.name;
        EXPECT_EQ(step.state, s.state) << step.name;
    }
}

TEST_F(DriverLinkTest, AutomaticProtectionArmsFromThresholdsAndReArmsOnReset) {
    DriverStatistics s;
    auto stateAfter = [&](uint32_t pps) {
        EXPECT_TRUE(SimulatedDriver::InjectStatistics(device(), Traffic().Set(0, pps).bytes));
        EXPECT_TRUE(ReadStatistics(device(), &s));
        return s.state;
    };
    // Not armed: traffic alone switches nothing.
    EXPECT_EQ(DriverStateOff, stateAfter(50000));
    ASSERT_TRUE(SetAutoProtection(device(), 10000, 3000, true));
    EXPECT_EQ(DriverStateOff, stateAfter(10000));  // at the threshold: not above it
    EXPECT_EQ(DriverStateProtecting, stateAfter(10001));
    EXPECT_EQ(10001u, s.pps);
    // The console's automatic stop: stop, then reset re-arms the cycle.
    ASSERT_TRUE(StopProtection(device()));
    EXPECT_EQ(DriverStateOff, stateAfter(20000));  // the cycle was used up
    ASSERT_TRUE(AutoProtectionReset(device()));
    EXPECT_EQ(DriverStateProtecting, stateAfter(20000));
    // Leaving filtering mode: reset, then traffic above the start switches on.
    ASSERT_TRUE(StartFiltering(device()));
    ASSERT_TRUE(AutoProtectionReset(device()));
    EXPECT_EQ(DriverStateProtecting, stateAfter(30000));
    // Switched off: no more automatic start.
    ASSERT_TRUE(SetAutoProtection(device(), 10000, 3000, false));
    ASSERT_TRUE(StopProtection(device()));
    ASSERT_TRUE(AutoProtectionReset(device()));
    EXPECT_EQ(DriverStateOff, stateAfter(50000));
}

// The console re-arms and then only reads: the driver measures the traffic it
// has at every read, so leaving filtering mode while the attack goes on shows
// protection on at the next statistics record, and re-arming after the attack
// ended does not.
TEST_F(DriverLinkTest, ReArmedDriverMeasuresStandingTrafficAtTheNextRead) {
    DriverStatistics s;
    ASSERT_TRUE(SetAutoProtection(device(), 10000, 3000, true));
    ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), Traffic().Set(0, 30000).Set(24, 29000).bytes));
    ASSERT_TRUE(ReadStatistics(device(), &s));
    ASSERT_EQ(DriverStateProtecting, s.state);
    ASSERT_TRUE(StartFiltering(device()));
    for (int i = 0; i < 2; ++i) {  // not re-armed yet: filtering stays
        ASSERT_TRUE(ReadStatistics(device(), &s));
        EXPECT_EQ(DriverStateFiltering, s.state) << "read " << i;
    }

    ASSERT_TRUE(AutoProtectionReset(device()));
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(DriverStateProtecting, s.state);
    EXPECT_EQ(30000u, s.pps);

    // The attack ends: the console stops and re-arms; the low traffic that
    // stands does not switch protection on again.
    ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), Traffic().Set(0, 100).bytes));
    ASSERT_TRUE(StopProtection(device()));
    ASSERT_TRUE(AutoProtectionReset(device()));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ReadStatistics(device(), &s));
        EXPECT_EQ(DriverStateOff, s.state) << "read " << i;
    }
    EXPECT_EQ(1u, Info().armed);
}

TEST_F(DriverLinkTest, ListCountsAtOffsets48And52ClearedByRelease) {
    ASSERT_TRUE(AddWhiteIp(device(), DriverIp(10, 0, 0, 1)));
    ASSERT_TRUE(AddWhiteIp(device(), DriverIp(10, 0, 0, 2)));
    ASSERT_TRUE(AddWhiteIp(device(), DriverIp(10, 0, 0, 2)));  // already listed
    for (uint8_t i = 1; i <= 3; ++i) ASSERT_TRUE(AddBlackIp(device(), DriverIp(6, 6, 6, i)));

    uint8_t raw[72] = {};
    DWORD got = 0;
    ASSERT_TRUE(DriverRead(device(), IOCTL_GET_STATISTICS, raw, sizeof raw, &got));
    ASSERT_EQ(72u, got);
    EXPECT_EQ(3u, U32At(raw + 48));  // black
    EXPECT_EQ(2u, U32At(raw + 52));  // white
    std::vector<uint8_t> white = SimulatedDriver::ReadList(device(), KORLSIM_LIST_WHITE);
    ASSERT_EQ(8u, white.size());
    const uint8_t first[4] = {10, 0, 0, 1};
    EXPECT_EQ(0, memcmp(first, white.data(), 4));  // network order as sent
    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(7u, log.size());  // six addresses, then the statistics read
    EXPECT_EQ(IOCTL_ADD_WHITE_IP, log[0].code);
    EXPECT_EQ(0, memcmp(first, log[0].input, 4));
    const uint8_t black[4] = {6, 6, 6, 3};
    EXPECT_EQ(IOCTL_ADD_BLACK_IP, log[5].code);
    EXPECT_EQ(0, memcmp(black, log[5].input, 4));

    ASSERT_TRUE(ReleaseWhiteList(device()));
    DriverStatistics s;
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(0u, s.whiteCount);
    EXPECT_EQ(3u, s.blackCount);
    ASSERT_TRUE(ReleaseBlackList(device()));
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(0u, s.blackCount);
}

// The IP list page sends a stored "a.b.c.*" as 255 addresses, and a list may
// hold many such ranges: every address is kept once, in the order it came,
// and a release empties the set for the next round.
TEST_F(DriverLinkTest, LargeAddressSetsKeepEveryAddressOnce) {
    const int kRanges = 66;  // 16830 addresses
    auto sendRange = [&](int r) {
        for (int d = 1; d <= 255; ++d)
            if (!AddBlackIp(device(), DriverIp(30, static_cast<uint8_t>(r / 100), static_cast<uint8_t>(r % 100),
                                               static_cast<uint8_t>(d))))
                return false;
        return true;
    };
    for (int r = 0; r < kRanges; ++r) ASSERT_TRUE(sendRange(r)) << r;
    ASSERT_TRUE(sendRange(0));  // sent again: nothing new
    DriverStatistics s;
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(kRanges * 255u, s.blackCount);
    std::vector<uint8_t> black = SimulatedDriver::ReadList(device(), KORLSIM_LIST_BLACK);
    ASSERT_EQ(kRanges * 255u * 4, black.size());
    const uint8_t firstAddress[4] = {30, 0, 0, 1}, lastAddress[4] = {30, 0, kRanges - 1, 255};
    EXPECT_EQ(0, memcmp(firstAddress, black.data(), 4));
    EXPECT_EQ(0, memcmp(lastAddress, black.data() + black.size() - 4, 4));

    ASSERT_TRUE(ReleaseBlackList(device()));
    ASSERT_TRUE(AddBlackIp(device(), DriverIp(30, 0, 0, 1)));  // known before the release: kept again
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(1u, s.blackCount);
    EXPECT_EQ(0u, s.whiteCount);
}

TEST_F(DriverLinkTest, EmptyEventQueueAnswersNoBytes) {
    uint8_t raw[24];
    memset(raw, 0xAB, sizeof raw);
    DWORD got = 123;
    ASSERT_TRUE(DriverRead(device(), IOCTL_GET_ATTACK_EVENT, raw, sizeof raw, &got));
    EXPECT_EQ(0u, got);
    // Whatever the buffer held, no event is handed on.
    DriverEventRecord e;
    memset(&e, 0xAB, sizeof e);
    EXPECT_FALSE(TakeAttackEvent(device(), &e));
    EXPECT_EQ(0u, e.address);
    EXPECT_FALSE(TakeLegalIpEvent(device(), &e));
}

TEST_F(DriverLinkTest, EventsComeOutInOrderOnePerCall) {
    uint8_t rec[24] = {};
    for (uint8_t i = 1; i <= 3; ++i) {
        DriverIpv4Address a = DriverIp(9, 9, 9, i);
        memcpy(rec + 16, &a, 4);
        uint16_t reason = i;
        memcpy(rec + 20, &reason, 2);
        ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_ATTACK, rec));
    }
    DriverIpv4Address legal = DriverIp(8, 8, 4, 4);
    memcpy(rec + 16, &legal, 4);
    ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_LEGAL, rec));

    DriverEventRecord e;
    ASSERT_TRUE(TakeLegalIpEvent(device(), &e));
    EXPECT_EQ(legal, e.address);
    EXPECT_FALSE(TakeLegalIpEvent(device(), &e));
    for (uint8_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(TakeAttackEvent(device(), &e));
        EXPECT_EQ(DriverIp(9, 9, 9, i), e.address);
        EXPECT_EQ(i, e.reason);
    }
    EXPECT_FALSE(TakeAttackEvent(device(), &e));
}

TEST_F(DriverLinkTest, StatisticsOnlyFromASuccessfulRead) {
    Traffic t;
    t.Set(0, 1234).Set(8, 1).Set(24, 77).Set(44, 9);
    ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), t.bytes));
    DriverStatistics s;
    ASSERT_TRUE(ReadStatistics(device(), &s));
    EXPECT_EQ(1234u, s.pps);
    EXPECT_EQ(1u, s.synBps);
    EXPECT_EQ(77u, s.blockedPps);
    EXPECT_EQ(9u, s.blockedIcmpBps);
    // A closed handle fails: the record reads as zeros and the call says so.
    EXPECT_FALSE(ReadStatistics(INVALID_HANDLE_VALUE, &s));
    EXPECT_EQ(0u, s.pps);
    uint32_t version = 0;
    EXPECT_FALSE(ReadDriverVersion(INVALID_HANDLE_VALUE, &version));
}

TEST_F(DriverLinkTest, VersionWord) {
    uint32_t version = 0;
    ASSERT_TRUE(ReadDriverVersion(device(), &version));
    EXPECT_EQ(KORLSIM_DEFAULT_VERSION, version);
    ASSERT_TRUE(SimulatedDriver::SetVersion(device(), 31500));
    ASSERT_TRUE(ReadDriverVersion(device(), &version));
    EXPECT_EQ(31500u, version);
}

// The console calls the one handle from five threads at once.
TEST_F(DriverLinkTest, ConcurrentCallersOnOneHandle) {
    struct Worker {
        HANDLE device;
        uint8_t id;
        int failures;
    };
    const int kCalls = 100;
    Worker workers[5];
    HANDLE threads[5];
    for (int i = 0; i < 5; ++i) {
        workers[i] = {device(), static_cast<uint8_t>(i + 1), 0};
        threads[i] = CreateThread(
            nullptr, 0,
            [](void* p) -> DWORD {
                auto* w = static_cast<Worker*>(p);
                for (int k = 0; k < kCalls; ++k) {
                    DriverStatistics s;
                    DriverEventRecord e;
                    if (!AddBlackIp(w->device, DriverIp(20, w->id, 0, static_cast<uint8_t>(k)))) ++w->failures;
                    if (!ReadStatistics(w->device, &s)) ++w->failures;
                    TakeAttackEvent(w->device, &e);
                }
                return 0;
            },
            &workers[i], 0, nullptr);
        ASSERT_NE(nullptr, threads[i]);
    }
    WaitForMultipleObjects(5, threads, TRUE, INFINITE);  // a hang is caught by the test timeout
    for (int i = 0; i < 5; ++i) {
        CloseHandle(threads[i]);
        EXPECT_EQ(0, workers[i].failures);
    }
    KorlSimInfo info = Info();
    EXPECT_EQ(5u * kCalls, info.blackCount);
    EXPECT_EQ(3u * 5 * kCalls, info.logTotal);
}

// The console keeps its handle (opened without sharing) for its whole life;
// a test still reaches the driver through handles of its own, and both see
// one driver.
TEST_F(DriverLinkTest, OtherHandlesWhileTheConsoleHoldsOne) {
    HANDLE second = OpenDriverDevice();
    ASSERT_NE(INVALID_HANDLE_VALUE, second) << GetLastError();
    ASSERT_TRUE(StartProtection(device()));
    DriverStatistics s;
    EXPECT_TRUE(ReadStatistics(second, &s));
    EXPECT_EQ(DriverStateProtecting, s.state);
    uint8_t rec[24] = {};
    rec[16] = 7;
    EXPECT_TRUE(SimulatedDriver::QueueEvent(second, KORLSIM_EVENT_ATTACK, rec));
    CloseHandle(second);
    DriverEventRecord e;
    ASSERT_TRUE(TakeAttackEvent(device(), &e));
    EXPECT_EQ(7u, e.address & 0xFF);
}

// With the driver absent the link tells the operator and hands the decision
// back: the call returns (this process goes on) without a handle, and the
// program's start-up ends the process.
TEST(DriverLinkMissing, TellsTheOperatorAndLeavesTheExitToTheProgram) {
    MessageBoxAnswerer answerer;
    answerer.Answer(L"程序没有被安装", IDOK);
    EXPECT_EQ(INVALID_HANDLE_VALUE, OpenDriverOrTellNotInstalled(nullptr, L"\\\\.\\korldrvv3-absent"));
    std::vector<MessageBoxAnswerer::Box> boxes = answerer.Answered();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"警告", boxes[0].caption);
    EXPECT_EQ(L"程序没有被安装,请运行dunvex.exe进行初始化程序", boxes[0].text);
    EXPECT_EQ(std::vector<int>{IDOK}, boxes[0].buttons);
}

// A present driver is opened without a word.
TEST_F(DriverLinkTest, PresentDriverOpensWithoutAMessage) {
    MessageBoxAnswerer answerer;
    HANDLE second = OpenDriverOrTellNotInstalled(nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, second) << GetLastError();
    DriverStatistics s;
    EXPECT_TRUE(ReadStatistics(second, &s));
    CloseHandle(second);
    EXPECT_TRUE(answerer.Answered().empty());
    EXPECT_EQ(0u, answerer.UnexpectedCount());
}

}  // namespace
