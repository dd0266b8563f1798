// Full-screen mode on a monitor the test chooses: the full-screen
// companion's monitor queries answer one monitor of a set rectangle for a
// scope, and the command that switches the mode in the tests.
#pragma once
#include <afxwin.h>

#include "CQelPFullScreenImpl.h"

const UINT kFullScreenCmd = 0x8123;

// The rectangle of the one monitor (work area included) the queries answer.
inline CRect& FakeMonitor() {
    static CRect rect(0, 0, 1024, 768);
    return rect;
}
inline HMONITOR WINAPI FakeMonitorFromRect(LPCRECT, DWORD) { return (HMONITOR)0x4321; }
inline BOOL WINAPI FakeGetMonitorInfo(HMONITOR, LPMONITORINFO lpmi) {
    lpmi->rcMonitor = FakeMonitor();
    lpmi->rcWork = FakeMonitor();
    return TRUE;
}

// The full-screen companion sees one monitor of rectMonitor for the scope.
class MonitorScope {
public:
    explicit MonitorScope(const CRect& rectMonitor)
        : savedFrom_(CQelPFullScreenImpl::s_pfnMonitorFromRect), savedInfo_(CQelPFullScreenImpl::s_pfnGetMonitorInfo) {
        FakeMonitor() = rectMonitor;
        CQelPFullScreenImpl::s_pfnMonitorFromRect = FakeMonitorFromRect;
        CQelPFullScreenImpl::s_pfnGetMonitorInfo = FakeGetMonitorInfo;
    }
    ~MonitorScope() {
        CQelPFullScreenImpl::s_pfnMonitorFromRect = savedFrom_;
        CQelPFullScreenImpl::s_pfnGetMonitorInfo = savedInfo_;
    }
    MonitorScope(const MonitorScope&) = delete;
    MonitorScope& operator=(const MonitorScope&) = delete;

private:
    HMONITOR(WINAPI* savedFrom_)(LPCRECT, DWORD);
    BOOL(WINAPI* savedInfo_)(HMONITOR, LPMONITORINFO);
};
