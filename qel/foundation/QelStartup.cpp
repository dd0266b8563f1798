// The start-up trace of the library's statics (see QelStartup.h). Plain data
// only: constant-initialised, so it is valid before any constructor runs and
// after every destructor has run. Also the maker of the start-up locks.
#include <afxwin.h>

#include "QelStartup.h"

namespace {
const int kTraceCapacity = 512;
const char* g_traceEvents[kTraceCapacity];
int g_traceCount;
}  // namespace

void QelStartupTrace(const char* event) {
    if (g_traceCount < kTraceCapacity) g_traceEvents[g_traceCount] = event;
    ++g_traceCount;
}

int QelStartupTraceCount() { return g_traceCount; }

const char* QelStartupTraceAt(int index) {
    if (index < 0 || index >= g_traceCount || index >= kTraceCapacity) return nullptr;
    return g_traceEvents[index];
}

// Zero-initialised: valid before the statics that make their locks run.
BOOL(WINAPI* QelStartupLockMaker)(CRITICAL_SECTION* pLock, DWORD dwSpinCount);

void QelInitStartupLock(CRITICAL_SECTION* pLock) {
    const BOOL bMade =
        QelStartupLockMaker != NULL ? QelStartupLockMaker(pLock, 0) : ::InitializeCriticalSectionAndSpinCount(pLock, 0);
    if (!bMade) AfxThrowOleException(HRESULT_FROM_WIN32(::GetLastError()));
}
