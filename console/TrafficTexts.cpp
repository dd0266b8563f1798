// The home page's traffic texts and samples: see TrafficTexts.h.
#include <windows.h>

#include "TrafficTexts.h"

namespace {

const uint32_t kSampleUnitPps = 200;  // packets per second of one sample unit
const uint32_t kSampleTop = 200;      // the histogram's top value
const uint32_t kSampleFloor = 3;      // a sample never lies on the bottom edge

CString TrafficLine(uint32_t pps, uint32_t syn, uint32_t ack, uint32_t udp, uint32_t icmp) {
    CString text;
    text.Format(L"数据包: %u PPS SYN: %.2f mbps ACK: %.2f mbps UDP: %.2f mbps ICMP: %.2f mbps", pps,
                MegabitsPerSecond(syn), MegabitsPerSecond(ack), MegabitsPerSecond(udp), MegabitsPerSecond(icmp));
    return text;
}

}  // namespace

float MegabitsPerSecond(uint32_t bytesPerSecond) {
    const float perKilo = 1.0f / 1024.0f;
    return static_cast<float>(bytesPerSecond) * perKilo * perKilo * 8.0f;
}

uint32_t RateAfterBlocking(uint32_t total, uint32_t blocked) { return blocked > total ? 0 : total - blocked; }

CString BeforeFilteringText(const DriverStatistics& r) {
    return TrafficLine(r.pps, r.synBps, r.ackBps, r.udpBps, r.icmpBps);
}

CString AfterFilteringText(const DriverStatistics& r) {
    return TrafficLine(r.pps, RateAfterBlocking(r.synBps, r.blockedSynBps),
                       RateAfterBlocking(r.ackBps, r.blockedAckBps), RateAfterBlocking(r.udpBps, r.blockedUdpBps),
                       RateAfterBlocking(r.icmpBps, r.blockedIcmpBps));
}

CString ListCountsText(const DriverStatistics& r) {
    CString text;
    text.Format(L"当前白名单: %u 个 黑名单: %u 个", r.whiteCount, r.blackCount);
    return text;
}

uint32_t HistogramSample(uint32_t pps) {
    uint32_t units = pps / kSampleUnitPps;
    if (units > kSampleTop) units = kSampleTop;
    return units < kSampleFloor ? kSampleFloor : units;
}

CString MaximaCaption(uint32_t maxPps, uint32_t maxBlockedPps) {
    CString text;
    text.Format(L"历史最高流量: %u PPS 历史最高拦截: %u PPS", maxPps, maxBlockedPps);
    return text;
}
