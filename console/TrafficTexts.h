// The home page's presentation of one statistics record: the two traffic
// lines, the list counts, the histogram samples and the maxima caption. Pure
// functions, so that CHomeDlg::UpdateStatistics only puts their results on
// screen.
#pragma once
#include <afx.h>

#include <cstdint>

#include "DriverRecords.h"

// A byte rate in megabits per second: the value in single precision, times
// 1/1024 twice and times 8.
float MegabitsPerSecond(uint32_t bytesPerSecond);

// What remains of a rate after blocking: 0 where the blocked rate is the
// larger (the two counters of one second need not agree).
uint32_t RateAfterBlocking(uint32_t total, uint32_t blocked);

// Control 1041: "数据包: <pps> PPS SYN: x.xx mbps ACK: ... UDP: ... ICMP: ...".
CString BeforeFilteringText(const DriverStatistics& r);
// Control 1039: the same form with the total packet rate and each byte rate
// less its blocked counterpart.
CString AfterFilteringText(const DriverStatistics& r);
// Control 1038: "当前白名单: <white> 个 黑名单: <black> 个".
CString ListCountsText(const DriverStatistics& r);

// One histogram sample of a packet rate: units of 200 packets per second,
// at most 200 (the top of the histogram) and at least 3.
uint32_t HistogramSample(uint32_t pps);

// The histogram caption of the maxima (the histogram adds the time).
CString MaximaCaption(uint32_t maxPps, uint32_t maxBlockedPps);
