// The home page's traffic lines, list counts, histogram samples and maxima
// caption for one statistics record.
#include <windows.h>

#include <gtest/gtest.h>

#include "TrafficTexts.h"

namespace {

DriverStatistics Record() {
    DriverStatistics r = {};
    return r;
}

TEST(TrafficTextsTest, BeforeFilteringLine) {
    DriverStatistics r = Record();
    r.pps = 12345;
    r.synBps = 1048576;  // 1 MiB/s = 8 Mbit/s
    EXPECT_EQ(L"数据包: 12345 PPS SYN: 8.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps",
              BeforeFilteringText(r));
    r.ackBps = 131072;   // 1.00
    r.udpBps = 1;        // 0.00
    r.icmpBps = 393216;  // 3.00
    EXPECT_EQ(L"数据包: 12345 PPS SYN: 8.00 mbps ACK: 1.00 mbps UDP: 0.00 mbps ICMP: 3.00 mbps",
              BeforeFilteringText(r));
}

TEST(TrafficTextsTest, ZeroRecordShowsTheInitialText) {
    EXPECT_EQ(L"数据包: 0 PPS SYN: 0.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps",
              BeforeFilteringText(Record()));
}

// The after-filtering line keeps the total packet rate and shows each byte
// rate less its blocked part, 0.00 where more was blocked than counted.
TEST(TrafficTextsTest, AfterFilteringLine) {
    DriverStatistics r = Record();
    r.pps = 5000;
    r.blockedPps = 4000;
    r.synBps = 1048576;
    r.blockedSynBps = 524288;  // 4.00 remain
    r.ackBps = 100;
    r.blockedAckBps = 200;  // more blocked than counted
    r.udpBps = 262144;      // nothing blocked: 2.00
    r.icmpBps = 131072;
    r.blockedIcmpBps = 131072;  // all blocked
    EXPECT_EQ(L"数据包: 5000 PPS SYN: 4.00 mbps ACK: 0.00 mbps UDP: 2.00 mbps ICMP: 0.00 mbps", AfterFilteringText(r));
}

TEST(TrafficTextsTest, ListCounts) {
    DriverStatistics r = Record();
    r.whiteCount = 256;
    r.blackCount = 1;
    EXPECT_EQ(L"当前白名单: 256 个 黑名单: 1 个", ListCountsText(r));
}

TEST(TrafficTextsTest, LargeCountsAreNotNegative) {
    DriverStatistics r = Record();
    r.pps = 3000000000u;
    EXPECT_EQ(L"数据包: 3000000000 PPS SYN: 0.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps",
              BeforeFilteringText(r));
}

TEST(TrafficTextsTest, HistogramSamples) {
    const struct {
        uint32_t pps, sample;
    } cases[] = {{0, 3},      {599, 3},     {600, 3},     {799, 3},     {800, 4},
                 {12345, 61}, {39999, 199}, {40000, 200}, {40200, 200}, {0xFFFFFFFFu, 200}};
    for (const auto& c : cases) EXPECT_EQ(c.sample, HistogramSample(c.pps)) << c.pps;
}

TEST(TrafficTextsTest, MaximaCaption) {
    EXPECT_EQ(L"历史最高流量: 12345 PPS 历史最高拦截: 0 PPS", MaximaCaption(12345, 0));
}

TEST(TrafficTextsTest, RateAfterBlocking) {
    EXPECT_EQ(5u, RateAfterBlocking(10, 5));
    EXPECT_EQ(0u, RateAfterBlocking(5, 10));
    EXPECT_EQ(0u, RateAfterBlocking(7, 7));
}

}  // namespace
