// The automatic protection decision as a table of cases: one record in, the
// commands, debug texts, caption, IIS reset, state and ticks out.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AutoProtection.h"
#include "SimulatedDriver.h"

namespace {

struct Case {
    const char* name;
    AutoProtectionInput in;
    std::vector<DWORD> commands;
    std::vector<std::wstring> texts;
    ProtectionCaption caption;
    bool resetIis;
    int32_t state;
    DWORD lastEvalTick;
    DWORD lastFilterTick;
};

// Fields of the input: state, mode, start, stop, resetIis, lastEval,
// lastFilter, now, pps, blocked, driver state.
const Case kCases[] = {
    {"off does nothing, whatever the record says",
     {0, 2, 10000, 5000, 1, 0, 0, 70000, 0, 0, 0},
     {},
     {},
     KeepCaption,
     false,
     0,
     0,
     0},
    {"protecting while the driver is off: start it again, then watch",
     {2, 2, 10000, 5000, 0, 0, 0, 70000, 6000, 0, 0},
     {kDriverStartCode},
     {L"内核未启动", L"需要检测关闭", L"严格关闭防护"},
     KeepCaption,
     false,
     2,
     0,
     0},
    {"armed and the driver protects: protecting, no IIS reset",
     {1, 1, 10000, 5000, 0, 7, 8, 70000, 20000, 300, 1},
     {},
     {L"开启防护"},
     ProtectingCaption,
     false,
     2,
     7,
     8},
    {"armed and the driver protects: protecting with IIS reset",
     {1, 2, 10000, 5000, 1, 7, 8, 70000, 20000, 300, 1},
     {},
     {L"开启防护"},
     ProtectingCaption,
     true,
     2,
     7,
     8},
    {"armed and the driver not protecting: wait",
     {1, 1, 10000, 5000, 1, 0, 0, 70000, 20000, 0, 0},
     {},
     {},
     KeepCaption,
     false,
     1,
     0,
     0},
    {"armed and the driver filtering: wait",
     {1, 1, 10000, 5000, 1, 0, 0, 70000, 20000, 0, 3},
     {},
     {},
     KeepCaption,
     false,
     1,
     0,
     0},
    {"strict: nothing blocked and below the stop threshold stops and re-arms",
     {2, 2, 10000, 5000, 0, 0, 0, 70000, 4999, 0, 1},
     {kDriverStopCode, kDriverResetCode},
     {L"需要检测关闭", L"严格关闭防护"},
     StoppedCaption,
     false,
     1,
     0,
     0},
    {"strict: at the stop threshold nothing happens",
     {2, 2, 10000, 5000, 0, 0, 0, 70000, 5000, 0, 1},
     {},
     {L"需要检测关闭", L"严格关闭防护"},
     KeepCaption,
     false,
     2,
     0,
     0},
    {"strict: something blocked keeps protecting",
     {2, 2, 10000, 5000, 0, 0, 0, 70000, 10, 1, 1},
     {},
     {L"需要检测关闭", L"严格关闭防护"},
     KeepCaption,
     false,
     2,
     0,
     0},
    {"smart: nothing blocked and below the stop threshold stops and re-arms",
     {2, 1, 10000, 5000, 0, 0, 0, 70000, 4999, 0, 1},
     {kDriverStopCode, kDriverResetCode},
     {L"需要检测关闭", L"智能关闭防护"},
     StoppedCaption,
     false,
     1,
     0,
     0},
    {"smart: remaining 995 is not below the filter threshold 600",
     {2, 1, 10000, 1000, 0, 0, 0, 70000, 1000, 5, 1},
     {},
     {L"需要检测关闭", L"智能过滤防护"},
     KeepCaption,
     false,
     2,
     0,
     0},
    {"smart: remaining 495, last switch 60000 before the last evaluation: filter",
     {2, 1, 10000, 1000, 0, 100000, 40000, 170000, 500, 5, 1},
     {kDriverFilterCode},
     {L"需要检测关闭", L"智能过滤防护"},
     FilteringCaption,
     false,
     2,
     100000,
     170000},
    {"smart: remaining 495, last switch 59999 before the last evaluation: evaluation tick moves",
     {2, 1, 10000, 1000, 0, 100000, 40001, 170000, 500, 5, 1},
     {},
     {L"需要检测关闭", L"智能过滤防护"},
     KeepCaption,
     false,
     2,
     170000,
     40001},
    {"smart: the first evaluation never switches (both ticks 0)",
     {2, 1, 10000, 1000, 0, 0, 0, 170000, 500, 5, 1},
     {},
     {L"需要检测关闭", L"智能过滤防护"},
     KeepCaption,
     false,
     2,
     170000,
     0},
    {"smart: the gap is a signed difference across the tick wrap",
     {2, 1, 10000, 1000, 0, 0x00001000, 0xFFFFF000, 0x00002000, 500, 5, 1},
     {},
     {L"需要检测关闭", L"智能过滤防护"},
     KeepCaption,
     false,
     2,
     0x00002000,
     0xFFFFF000},
    {"smart: a switch after the evaluation (negative gap) does not switch again",
     {2, 1, 10000, 1000, 0, 1000, 900000, 905000, 500, 5, 1},
     {},
     {L"需要检测关闭", L"智能过滤防护"},
     KeepCaption,
     false,
     2,
     905000,
     900000},
    {"smart: more blocked than counted leaves nothing remaining, below the threshold",
     {2, 1, 10000, 1000, 0, 100000, 0, 170000, 100, 500, 1},
     {kDriverFilterCode},
     {L"需要检测关闭", L"智能过滤防护"},
     FilteringCaption,
     false,
     2,
     100000,
     170000},
    {"smart: filtering and the rest above the start threshold: back to protection",
     {2, 1, 10000, 5000, 0, 3, 4, 170000, 20000, 9999, 3},
     {kDriverResetCode},
     {L"需要检测关闭", L"重新启动防护"},
     KeepCaption,
     false,
     1,
     170000,
     4},
    {"smart: filtering and the rest at the start threshold: nothing",
     {2, 1, 10000, 5000, 0, 3, 4, 170000, 20000, 10000, 3},
     {},
     {L"需要检测关闭"},
     KeepCaption,
     false,
     2,
     3,
     4},
    {"smart: filtering with more blocked than counted: nothing remains, nothing happens",
     {2, 1, 0, 5000, 0, 3, 4, 170000, 100, 200, 3},
     {},
     {L"需要检测关闭"},
     KeepCaption,
     false,
     2,
     3,
     4},
    {"smart: nothing blocked at or above the stop threshold, protecting: nothing",
     {2, 1, 0, 5000, 0, 3, 4, 170000, 5000, 0, 1},
     {},
     {L"需要检测关闭"},
     KeepCaption,
     false,
     2,
     3,
     4},
    {"any other mode: only the watch text",
     {2, 0, 10000, 5000, 0, 0, 0, 70000, 0, 0, 1},
     {},
     {L"需要检测关闭"},
     KeepCaption,
     false,
     2,
     0,
     0},
    {"protecting, a record of zeros (strict): start, then stop and re-arm",
     {2, 2, 10000, 5000, 0, 0, 0, 70000, 0, 0, 0},
     {kDriverStartCode, kDriverStopCode, kDriverResetCode},
     {L"内核未启动", L"需要检测关闭", L"严格关闭防护"},
     StoppedCaption,
     false,
     1,
     0,
     0},
    {"protecting, a record of zeros (smart): start, then stop and re-arm",
     {2, 1, 10000, 5000, 0, 0, 0, 70000, 0, 0, 0},
     {kDriverStartCode, kDriverStopCode, kDriverResetCode},
     {L"内核未启动", L"需要检测关闭", L"智能关闭防护"},
     StoppedCaption,
     false,
     1,
     0,
     0},
};

TEST(AutoProtectionTest, DecisionTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AutoProtectionDecision d = DecideAutoProtection(c.in);
        EXPECT_EQ(c.commands, d.commands);
        std::vector<std::wstring> texts(d.debugTexts.begin(), d.debugTexts.end());
        EXPECT_EQ(c.texts, texts);
        EXPECT_EQ(c.caption, d.caption);
        EXPECT_EQ(c.resetIis, d.resetIis);
        EXPECT_EQ(c.state, d.state);
        EXPECT_EQ(c.lastEvalTick, d.lastEvalTick);
        EXPECT_EQ(c.lastFilterTick, d.lastFilterTick);
    }
}

TEST(AutoProtectionTest, FilterThresholdIsSixTenthsTruncated) {
    const struct {
        uint32_t stop, threshold;
    } cases[] = {{0, 0},
                 {5, 3},
                 {1000, 600},
                 {5000, 3000},
                 {5001, 3000},
                 {5002, 3001},
                 // single precision: 0.6 x 2^32-1 rounds to 2576980480
                 {0xFFFFFFFFu, 2576980480u}};
    for (const auto& c : cases) EXPECT_EQ(c.threshold, FilterThreshold(c.stop)) << c.stop;
}

TEST(AutoProtectionTest, RemainingNeverWraps) {
    EXPECT_EQ(995u, RemainingPps(1000, 5));
    EXPECT_EQ(0u, RemainingPps(1000, 1000));
    EXPECT_EQ(0u, RemainingPps(5, 1000));
    EXPECT_EQ(0xFFFFFFFFu, RemainingPps(0xFFFFFFFFu, 0));
}

}  // namespace
