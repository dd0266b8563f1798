// CWorkerThread: the one way the console runs a thread. Every console thread
// (the poll threads, the histogram's redraw loop, the pages' threads, the
// short-lived helper threads) is a CWorkerThread owned by the object whose
// data the thread uses, so the owner can end it before it is destroyed.
//
// A worker has a stop signal (CWorkerStop). The thread's body waits with
// WaitForStop instead of Sleep and returns once the stop is requested.
// StopAndJoin requests the stop and waits for the thread; while it waits it
// keeps serving messages sent to the waiting thread's windows, because a
// worker may be inside a cross-thread SendMessage (SetWindowText, UpdateData,
// a list-control call) to exactly those windows and could not finish
// otherwise. The join is bounded: a worker that does not end in time (one
// blocked in a call that knows nothing of the stop signal) is reported and
// left running, never terminated, since a terminated thread can leave a lock
// held. Such a thread must never see its owner freed: when a worker is
// destroyed while its thread still runs, the process ends there, before the
// owner's memory goes (the missed-join handler; the shutdown trace names the
// worker), and the main dialog does the same before its own destruction when
// any worker missed its join (MissedCount).
#pragma once
#include <windows.h>

// The stop signal a worker's body sees. Its lifetime is managed by the
// worker: a body uses the reference it is given and keeps no copy.
class CWorkerStop {
public:
    // Whether the owner asked the thread to end.
    bool StopRequested() const { return WaitForStop(0); }
    // Waits up to `milliseconds` (INFINITE: without limit) for the stop
    // request; answers true when it came, and the body then returns.
    bool WaitForStop(DWORD milliseconds) const;
    // Waits for `handle` (a process, an event) or the stop request; answers
    // true when the handle was signalled first.
    bool WaitForHandleOrStop(HANDLE handle, DWORD milliseconds = INFINITE) const;
    // The manual-reset event the stop request sets, for calls that wait on
    // handles of their own (valid while the body runs).
    HANDLE Handle() const { return m_hEvent; }

private:
    friend class CWorkerThread;
    CWorkerStop();
    ~CWorkerStop();
    void AddRef();
    void Release();  // the last release deletes it

    HANDLE m_hEvent;        // manual-reset, set by the stop request
    volatile LONG m_nRefs;  // the worker and its running thread
};

class CWorkerThread {
public:
    // The thread's work; it runs until it returns. A long-running body waits
    // with stop.WaitForStop() (or checks stop.StopRequested()) and returns
    // when the stop is requested.
    typedef void (*Body)(const CWorkerStop& stop, void* param);

    // Bound of StopAndJoin when no other is given.
    static const DWORD DefaultJoinTimeout = 10000;

    CWorkerThread();
    // Stops and joins a running thread.
    ~CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // The name the shutdown trace gives this worker (a static string).
    void SetName(const char* name) { m_pszName = name; }
    const char* GetName() const { return m_pszName; }

    // Starts the body on a new thread. FALSE when a thread of this worker is
    // still running or the thread cannot be created. A worker whose earlier
    // thread has ended may be started again.
    BOOL Start(Body body, void* param);

    // Whether a thread was started and has not ended yet.
    bool IsRunning() const;
    // Whether a thread has been started and not yet joined.
    bool HasThread() const { return m_hThread != NULL; }
    HANDLE GetHandle() const { return m_hThread; }
    DWORD GetThreadId() const { return m_nThreadId; }

    // Asks the thread to end; does not wait.
    void RequestStop();
    bool StopRequested() const;

    // Waits up to `timeout` ms for the thread to end by itself (no stop is
    // requested), serving sent messages meanwhile. Answers true when no
    // thread is left, false when it still runs (or on the worker's own
    // thread).
    bool Join(DWORD timeout = INFINITE);

    // Requests the stop and waits up to `timeout` ms for the thread, serving
    // sent messages meanwhile. Answers true when no thread is left (ended or
    // never started), false when it is still running. Called on the worker's
    // own thread it only requests the stop and answers false.
    bool StopAndJoin(DWORD timeout = DefaultJoinTimeout);

    // Number of console worker threads running in the process, for tests
    // that check that an owner joined all of its workers.
    static LONG LiveCount();
    // Number of workers whose join bound passed and whose thread has not
    // been joined since.
    static LONG MissedCount();

    // The bound of the destructor's join (DefaultJoinTimeout unless set).
    void SetDestructorJoinTimeout(DWORD timeout) { m_nDestructorJoinTimeout = timeout; }

private:
    struct Launch;
    static DWORD WINAPI ThreadEntry(LPVOID param);
    void DropThread();

    HANDLE m_hThread;                // the running (or ended, not yet joined) thread, or NULL
    DWORD m_nThreadId;               // its id
    CWorkerStop* m_pStop;            // the stop signal of the current thread, shared with it
    const char* m_pszName;           // for the shutdown trace
    bool m_bMissed;                  // the last join bound passed with the thread running
    DWORD m_nDestructorJoinTimeout;  // ms the destructor waits for the thread
};

// What happens when a worker is destroyed while its thread still runs; it is
// given the worker's name. The program's handler writes "process ends: <name>
// missed its join before its owner was destroyed" to the shutdown trace and
// ends the process at once; tests install one that records. Answers the
// handler it replaces.
typedef void (*MissedJoinHandler)(const char* workerName);
MissedJoinHandler SetMissedJoinHandler(MissedJoinHandler handler);
// Ends the process because `what` missed its join (the program's handler).
void EndProcessForMissedJoin(const char* what);
// Runs the installed handler for `what`.
void HandleMissedJoin(const char* what);

// Waits up to `timeout` ms for `handle` while serving the calling thread's
// sent messages (not its posted ones). Answers true when it was signalled.
bool WaitServingSentMessages(HANDLE handle, DWORD timeout);
