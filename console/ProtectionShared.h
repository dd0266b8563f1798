// CProtectionShared: what the home page and the statistics poll thread share,
// in one record under one lock. The poll thread runs the automatic protection
// on every statistics record as it arrives (AutoProtection.h), so its
// decisions never wait for the UI thread; the home page's handlers change the
// settings the decision reads (thresholds, IIS reset, run mode, state) and
// the page shows what the decisions did. Nothing else crosses between the two
// threads: the poll thread reads no control and the UI thread sends no
// automatic command.
#pragma once
#include <windows.h>

#include <cstdint>

#include "AutoProtection.h"
#include "DriverRecords.h"

class CProtectionShared {
public:
    // What the settings say at one moment.
    struct Settings {
        int32_t state = ProtectionOff;   // ProtectionState
        int32_t runMode = RunModeSmart;  // RunMode
        uint32_t startPps = 0;           // start threshold, packets per second
        uint32_t stopPps = 0;            // stop threshold, packets per second
        uint32_t resetIis = 0;           // non-zero: reset IIS when protection starts
    };

    CProtectionShared();
    ~CProtectionShared();
    CProtectionShared(const CProtectionShared&) = delete;
    CProtectionShared& operator=(const CProtectionShared&) = delete;

    // The home page's side (UI thread).
    void SetState(int32_t state);
    void SetRunMode(int32_t runMode);
    void SetThresholds(uint32_t startPps, uint32_t stopPps);
    void SetResetIis(uint32_t resetIis);
    // The two filter ticks (tests put the last switch into the past with it).
    void SetFilterTicks(DWORD lastEvalTick, DWORD lastFilterTick);

    Settings GetSettings() const;
    int32_t GetState() const;
    DWORD GetLastEvalTick() const;
    DWORD GetLastFilterTick() const;
    // The history maxima of packets and blocked packets per second.
    void GetMaxima(uint32_t* maxPps, uint32_t* maxBlockedPps) const;

    // The poll thread's side: the decision on `record` at tick `now`, with the
    // state, the ticks and the history maxima updated in the same step.
    // `maximaChanged` (optional) tells whether a maximum rose.
    AutoProtectionDecision Decide(const DriverStatistics& record, DWORD now, bool* maximaChanged = NULL);

private:
    class Hold;

    mutable CRITICAL_SECTION m_lock;  // guards every member below
    Settings m_settings;              // the settings the decision reads
    DWORD m_dwLastEvalTick;           // tick of the last filter evaluation that did not switch
    DWORD m_dwLastFilterTick;         // tick of the last switch into filtering
    uint32_t m_nMaxPps;               // highest packet rate seen since start
    uint32_t m_nMaxBlockedPps;        // highest blocked packet rate seen since start
};
