// The menu sound thread (see the header).
#include <process.h>

#include "QelMenuSound.h"

namespace {
// SND_ALIAS | SND_NOWAIT | SND_NODEFAULT, played synchronously.
const DWORD kSoundFlags = 0x12002;
const DWORD kPollMs = 5;
const LONG kNoThread = -2;

volatile LONG g_nRequest = kNoThread;  // the request word
volatile LONG g_nThreadRunning = 0;    // 1 from the start of the player until its end
HANDLE g_hThread = NULL;               // as _beginthread answered; NULL when none

BOOL PlaySystemSound(LPCWSTR lpszAlias, HMODULE hModule, DWORD dwFlags) {
    return ::PlaySoundW(lpszAlias, hModule, dwFlags);
}

// Made on first use and never destroyed: the player may outlive static
// destruction at process exit.
CRITICAL_SECTION* StartLock() {
    static CRITICAL_SECTION* s_pLock = [] {
        CRITICAL_SECTION* p = new CRITICAL_SECTION;
        ::InitializeCriticalSection(p);
        return p;
    }();
    return s_pLock;
}

LONG ReadRequest() { return ::InterlockedCompareExchange(&g_nRequest, 0, 0); }

void __cdecl PlayerThread(void*) {
    for (;;) {
        const LONG nRequest = ReadRequest();
        if (nRequest == QelMenuSoundStop) break;
        if (nRequest == QelMenuSoundCommand || nRequest == QelMenuSoundPopup) {
            QelMenuSoundPlayerProc pfnPlay = QelMenuSoundPlayer;
            if (pfnPlay != NULL)
                pfnPlay(nRequest == QelMenuSoundCommand ? L"MenuCommand" : L"MenuPopup", NULL, kSoundFlags);
            // The word becomes 0: a sound requested meanwhile is lost. A stop
            // that arrived meanwhile stays, or the player would never end.
            for (;;) {
                const LONG nNow = ReadRequest();
                if (nNow == QelMenuSoundStop || ::InterlockedCompareExchange(&g_nRequest, 0, nNow) == nNow) break;
            }
        }
        ::Sleep(kPollMs);
    }
    QelMenuSoundPlayerProc pfnPlay = QelMenuSoundPlayer;
    if (pfnPlay != NULL) pfnPlay(NULL, NULL, SND_PURGE);
    ::InterlockedExchange(&g_nThreadRunning, 0);
    _endthread();
}
}  // namespace

BOOL QelMenuSoundsEnabled = TRUE;
QelMenuSoundPlayerProc QelMenuSoundPlayer = PlaySystemSound;

void PlayMenuSound(int nSound) {
    if (!QelMenuSoundsEnabled) return;
    if (ReadRequest() != kNoThread) {
        ::InterlockedExchange(&g_nRequest, nSound);
        if (nSound == QelMenuSoundStop) g_hThread = NULL;  // the thread ends by itself
        return;
    }
    if (nSound == QelMenuSoundStop) return;
    CRITICAL_SECTION* pLock = StartLock();
    ::EnterCriticalSection(pLock);
    if (ReadRequest() == kNoThread) {
        ::InterlockedExchange(&g_nThreadRunning, 1);
        // The word leaves -2 before the thread runs: the thread must not see
        // "no thread" and a second caller must not start another.
        ::InterlockedExchange(&g_nRequest, 0);
        const uintptr_t h = _beginthread(PlayerThread, 0, NULL);
        if (h != 0 && h != (uintptr_t)-1) {
            g_hThread = (HANDLE)h;
            ::SetThreadPriority(g_hThread, THREAD_PRIORITY_BELOW_NORMAL);
            ::InterlockedExchange(&g_nRequest, nSound);
        } else {
            // Dropped; the next request tries again.
            g_hThread = NULL;
            ::InterlockedExchange(&g_nThreadRunning, 0);
            ::InterlockedExchange(&g_nRequest, kNoThread);
        }
    } else {
        ::InterlockedExchange(&g_nRequest, nSound);
    }
    ::LeaveCriticalSection(pLock);
}

int QelMenuSoundRequestWord() { return (int)ReadRequest(); }

BOOL QelMenuSoundThreadRunning() { return ::InterlockedCompareExchange(&g_nThreadRunning, 0, 0) != 0; }

void QelMenuSoundResetForTest() {
    if (ReadRequest() != kNoThread) ::InterlockedExchange(&g_nRequest, QelMenuSoundStop);
    for (int i = 0; i < 400 && QelMenuSoundThreadRunning(); i++) ::Sleep(kPollMs);
    g_hThread = NULL;
    ::InterlockedExchange(&g_nRequest, kNoThread);
}
