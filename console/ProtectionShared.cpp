// CProtectionShared: see ProtectionShared.h.
#include "ProtectionShared.h"

class CProtectionShared::Hold {
public:
    explicit Hold(CRITICAL_SECTION& lock) : m_lock(lock) { ::EnterCriticalSection(&m_lock); }
    ~Hold() { ::LeaveCriticalSection(&m_lock); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    CRITICAL_SECTION& m_lock;
};

CProtectionShared::CProtectionShared() : m_dwLastEvalTick(0), m_dwLastFilterTick(0), m_nMaxPps(0), m_nMaxBlockedPps(0) {
    ::InitializeCriticalSection(&m_lock);
}

CProtectionShared::~CProtectionShared() { ::DeleteCriticalSection(&m_lock); }

void CProtectionShared::SetState(int32_t state) {
    Hold hold(m_lock);
    m_settings.state = state;
}

void CProtectionShared::SetRunMode(int32_t runMode) {
    Hold hold(m_lock);
    m_settings.runMode = runMode;
}

void CProtectionShared::SetThresholds(uint32_t startPps, uint32_t stopPps) {
    Hold hold(m_lock);
    m_settings.startPps = startPps;
    m_settings.stopPps = stopPps;
}

void CProtectionShared::SetResetIis(uint32_t resetIis) {
    Hold hold(m_lock);
    m_settings.resetIis = resetIis;
}

void CProtectionShared::SetFilterTicks(DWORD lastEvalTick, DWORD lastFilterTick) {
    Hold hold(m_lock);
    m_dwLastEvalTick = lastEvalTick;
    m_dwLastFilterTick = lastFilterTick;
}

CProtectionShared::Settings CProtectionShared::GetSettings() const {
    Hold hold(m_lock);
    return m_settings;
}

int32_t CProtectionShared::GetState() const {
    Hold hold(m_lock);
    return m_settings.state;
}

DWORD CProtectionShared::GetLastEvalTick() const {
    Hold hold(m_lock);
    return m_dwLastEvalTick;
}

DWORD CProtectionShared::GetLastFilterTick() const {
    Hold hold(m_lock);
    return m_dwLastFilterTick;
}

void CProtectionShared::GetMaxima(uint32_t* maxPps, uint32_t* maxBlockedPps) const {
    Hold hold(m_lock);
    if (maxPps != NULL) *maxPps = m_nMaxPps;
    if (maxBlockedPps != NULL) *maxBlockedPps = m_nMaxBlockedPps;
}

AutoProtectionDecision CProtectionShared::Decide(const DriverStatistics& record, DWORD now, bool* maximaChanged) {
    Hold hold(m_lock);
    AutoProtectionInput in;
    in.state = m_settings.state;
    in.runMode = m_settings.runMode;
    in.startPps = m_settings.startPps;
    in.stopPps = m_settings.stopPps;
    in.resetIis = m_settings.resetIis;
    in.lastEvalTick = m_dwLastEvalTick;
    in.lastFilterTick = m_dwLastFilterTick;
    in.now = now;
    in.pps = record.pps;
    in.blocked = record.blockedPps;
    in.driverState = record.state;
    AutoProtectionDecision decision = DecideAutoProtection(in);
    m_settings.state = decision.state;
    m_dwLastEvalTick = decision.lastEvalTick;
    m_dwLastFilterTick = decision.lastFilterTick;

    bool changed = false;
    if (record.pps > m_nMaxPps) {
        m_nMaxPps = record.pps;
        changed = true;
    }
    if (record.blockedPps > m_nMaxBlockedPps) {
        m_nMaxBlockedPps = record.blockedPps;
        changed = true;
    }
    if (maximaChanged != NULL) *maximaChanged = changed;
    return decision;
}
