// CWorkerThread and its stop signal: see WorkerThread.h.
#include <string>

#include "ShutdownTrace.h"
#include "WorkerThread.h"

namespace {

// Worker threads alive in the process (started and not yet returned).
volatile LONG g_nLiveWorkers = 0;
// Workers whose join bound passed and that have not been joined since.
volatile LONG g_nMissedWorkers = 0;

MissedJoinHandler g_missedJoinHandler = &EndProcessForMissedJoin;

}  // namespace

// ---- CWorkerStop ------------------------------------------------------------

CWorkerStop::CWorkerStop() : m_hEvent(::CreateEventW(NULL, TRUE, FALSE, NULL)), m_nRefs(1) {}

CWorkerStop::~CWorkerStop() {
    if (m_hEvent != NULL) ::CloseHandle(m_hEvent);
}

void CWorkerStop::AddRef() { ::InterlockedIncrement(&m_nRefs); }

void CWorkerStop::Release() {
    if (::InterlockedDecrement(&m_nRefs) == 0) delete this;
}

bool CWorkerStop::WaitForStop(DWORD milliseconds) const {
    return ::WaitForSingleObject(m_hEvent, milliseconds) == WAIT_OBJECT_0;
}

bool CWorkerStop::WaitForHandleOrStop(HANDLE handle, DWORD milliseconds) const {
    HANDLE handles[2] = {handle, m_hEvent};
    return ::WaitForMultipleObjects(2, handles, FALSE, milliseconds) == WAIT_OBJECT_0;
}

// ---- CWorkerThread ----------------------------------------------------------

// What a new thread gets: its body, parameter and a reference to the stop.
struct CWorkerThread::Launch {
    Body body;
    void* param;
    CWorkerStop* stop;
};

CWorkerThread::CWorkerThread()
    : m_hThread(NULL),
      m_nThreadId(0),
      m_pStop(NULL),
      m_pszName("worker"),
      m_bMissed(false),
      m_nDestructorJoinTimeout(DefaultJoinTimeout) {}

CWorkerThread::~CWorkerThread() {
    // The thread may use what its owner holds, and the owner is going: the
    // process ends before it is freed.
    if (!StopAndJoin(m_nDestructorJoinTimeout)) HandleMissedJoin(m_pszName);
    DropThread();
}

void EndProcessForMissedJoin(const char* what) {
    TraceShutdown((std::string("process ends: ") + what + " missed its join before its owner was destroyed").c_str());
    ::ExitProcess(0);
}

void HandleMissedJoin(const char* what) { g_missedJoinHandler(what); }

MissedJoinHandler SetMissedJoinHandler(MissedJoinHandler handler) {
    MissedJoinHandler previous = g_missedJoinHandler;
    g_missedJoinHandler = handler != NULL ? handler : &EndProcessForMissedJoin;
    return previous;
}

void CWorkerThread::DropThread() {
    if (m_bMissed) ::InterlockedDecrement(&g_nMissedWorkers);
    m_bMissed = false;
    if (m_hThread != NULL) ::CloseHandle(m_hThread);
    m_hThread = NULL;
    m_nThreadId = 0;
    if (m_pStop != NULL) m_pStop->Release();
    m_pStop = NULL;
}

BOOL CWorkerThread::Start(Body body, void* param) {
    if (body == NULL || IsRunning()) return FALSE;
    DropThread();  // an ended earlier thread
    CWorkerStop* stop = new CWorkerStop();
    if (stop->m_hEvent == NULL) {
        stop->Release();
        return FALSE;
    }
    stop->AddRef();  // the thread's reference
    Launch* launch = new Launch{body, param, stop};
    ::InterlockedIncrement(&g_nLiveWorkers);
    m_hThread = ::CreateThread(NULL, 0, &CWorkerThread::ThreadEntry, launch, 0, &m_nThreadId);
    if (m_hThread == NULL) {
        ::InterlockedDecrement(&g_nLiveWorkers);
        delete launch;
        stop->Release();
        stop->Release();
        m_nThreadId = 0;
        return FALSE;
    }
    m_pStop = stop;
    return TRUE;
}

DWORD WINAPI CWorkerThread::ThreadEntry(LPVOID param) {
    Launch launch = *static_cast<Launch*>(param);
    delete static_cast<Launch*>(param);
    launch.body(*launch.stop, launch.param);
    launch.stop->Release();
    ::InterlockedDecrement(&g_nLiveWorkers);
    return 0;
}

bool CWorkerThread::IsRunning() const {
    return m_hThread != NULL && ::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

void CWorkerThread::RequestStop() {
    if (m_pStop != NULL) ::SetEvent(m_pStop->m_hEvent);
}

bool CWorkerThread::StopRequested() const { return m_pStop != NULL && m_pStop->StopRequested(); }

bool CWorkerThread::Join(DWORD timeout) {
    if (m_hThread == NULL) return true;
    if (::GetCurrentThreadId() == m_nThreadId || !WaitServingSentMessages(m_hThread, timeout)) return false;
    DropThread();
    return true;
}

bool CWorkerThread::StopAndJoin(DWORD timeout) {
    RequestStop();
    if (m_hThread == NULL) return true;
    if (::GetCurrentThreadId() == m_nThreadId) return false;
    if (!WaitServingSentMessages(m_hThread, timeout)) {
        TraceShutdown((std::string("missed ") + m_pszName).c_str());
        if (!m_bMissed) ::InterlockedIncrement(&g_nMissedWorkers);
        m_bMissed = true;
        return false;
    }
    DropThread();
    TraceShutdown((std::string("stopped ") + m_pszName).c_str());
    return true;
}

LONG CWorkerThread::LiveCount() { return ::InterlockedCompareExchange(&g_nLiveWorkers, 0, 0); }

LONG CWorkerThread::MissedCount() { return ::InterlockedCompareExchange(&g_nMissedWorkers, 0, 0); }

bool WaitServingSentMessages(HANDLE handle, DWORD timeout) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        DWORD remaining = INFINITE;
        if (timeout != INFINITE) {
            DWORD elapsed = ::GetTickCount() - start;
            remaining = elapsed >= timeout ? 0 : timeout - elapsed;
        }
        DWORD result = ::MsgWaitForMultipleObjects(1, &handle, FALSE, remaining, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) return true;
        if (result != WAIT_OBJECT_0 + 1) return false;  // timed out or failed
        // Peeking dispatches the messages other threads have sent to this
        // thread's windows; posted messages stay queued.
        MSG msg;
        ::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}
