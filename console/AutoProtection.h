// Automatic protection: the decision the home page takes on every statistics
// record, as a pure function of what it knows (its state, the run mode, the
// thresholds, its two filter ticks, the time, and the record's packet rates
// and driver state). CHomeDlg::UpdateStatistics applies the decision: it sends
// the commands in order, writes the debug texts, sets the caption, starts the
// IIS reset and keeps the new state and ticks.
//
// The states: 0 off (nothing is done), 1 armed (the driver switches
// protection on by itself above the start threshold; the console waits for
// it to report state 1), 2 protecting (the console watches for the end of
// the attack: strict mode stops when nothing is blocked and the traffic is
// below the stop threshold; smart mode also switches the driver into
// filtering while attack traffic is still blocked but the rest is low, at
// most once a minute, and back to protection when the rest rises above the
// start threshold).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// Run mode of automatic protection, process-wide (g_nRunMode): 1 smart
// (radio 1012), 2 strict (radio 1011). Initially smart.
enum RunMode { RunModeSmart = 1, RunModeStrict = 2 };

// Automatic protection state of the home page (CHomeDlg::m_nProtectionState).
enum ProtectionState {
    ProtectionOff = 0,         // no automatic action
    ProtectionArmed = 1,       // waiting for the driver to report protection on
    ProtectionProtecting = 2,  // protection runs; watching for the end of the attack
};

// The least time between two switches into filtering mode, measured from the
// last switch to the evaluation before the current one (milliseconds).
const int32_t kFilterSwitchGapMs = 60000;

// Which main-dialog caption a decision sets.
enum ProtectionCaption {
    KeepCaption,        // the caption stays
    StoppedCaption,     // "... - 未启动"
    ProtectingCaption,  // "... - 已启动(防护)"
    FilteringCaption,   // "... - 已启动(过滤)"
};

struct AutoProtectionInput {
    int32_t state;         // ProtectionState
    int32_t runMode;       // RunMode (any other value: no automatic stop)
    uint32_t startPps;     // start threshold, packets per second
    uint32_t stopPps;      // stop threshold, packets per second
    uint32_t resetIis;     // non-zero: reset IIS when protection starts
    DWORD lastEvalTick;    // tick of the last filter evaluation that did not switch
    DWORD lastFilterTick;  // tick of the last switch into filtering mode
    DWORD now;             // tick of this record
    uint32_t pps;          // packets per second, all traffic
    uint32_t blocked;      // blocked packets per second
    uint8_t driverState;   // DriverState of the record
};

struct AutoProtectionDecision {
    std::vector<DWORD> commands;             // control codes to send, in order (no buffers)
    std::vector<const wchar_t*> debugTexts;  // debug strings, in order
    ProtectionCaption caption = KeepCaption;
    bool resetIis = false;  // start the IIS reset
    int32_t state = ProtectionOff;
    DWORD lastEvalTick = 0;
    DWORD lastFilterTick = 0;
};

// The decision for one record.
AutoProtectionDecision DecideAutoProtection(const AutoProtectionInput& input);

// The traffic that remains after blocking: pps - blocked, 0 when blocked is
// at least pps (the counters of one second need not agree).
uint32_t RemainingPps(uint32_t pps, uint32_t blocked);

// The filter threshold of smart mode: 0.6 of the stop threshold, computed in
// double precision, rounded to single precision and truncated.
uint32_t FilterThreshold(uint32_t stopPps);
