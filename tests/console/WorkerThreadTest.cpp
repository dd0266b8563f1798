// The console's worker-thread helper: a stop request ends stop-aware waits at
// once, the join waits for the thread, a join keeps serving messages sent to
// the joining thread's windows (a worker inside a cross-thread SetWindowText
// finishes), the bound of the join, and the process-wide count of workers.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "MessagePump.h"
#include "ScratchFolder.h"
#include "ShutdownTrace.h"
#include "TestWindow.h"
#include "WorkerThread.h"

namespace {

// An empty file at `path`.
bool MakeEmptyTraceFile(const std::wstring& path) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

// The bytes of the file at `path` ("" when it cannot be read).
std::string ReadTraceFile(const std::wstring& path) {
    std::string text;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return text;
    char buffer[512];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &read, NULL) && read > 0) text.append(buffer, read);
    ::CloseHandle(file);
    return text;
}

// Waits for the stop without a limit; counts the waits that ended by it.
void WaitForever(const CWorkerStop& stop, void* param) {
    if (stop.WaitForStop(INFINITE)) ::InterlockedIncrement(static_cast<volatile LONG*>(param));
}

// Sets a window's text from the worker: a message sent to the UI thread.
struct SetTextJob {
    HWND window;
    HANDLE started;
    bool done;
};

void SetTextFromWorker(const CWorkerStop& stop, void* param) {
    SetTextJob* job = static_cast<SetTextJob*>(param);
    ::SetEvent(job->started);
    // Waits until the UI thread is inside the join, then sends to it.
    stop.WaitForStop(INFINITE);
    ::SetWindowTextW(job->window, L"set by the worker");
    job->done = true;
}

// Ignores the stop request: a worker blocked in a call that knows nothing of
// it. It ends when the event in param is set.
void IgnoreStop(const CWorkerStop&, void* param) { ::WaitForSingleObject(static_cast<HANDLE>(param), INFINITE); }

void Nothing(const CWorkerStop&, void*) {}

}  // namespace

TEST(WorkerThreadTest, StopEndsAStopAwareWaitAndTheJoinWaitsForTheThread) {
    volatile LONG stopped = 0;
    LONG before = CWorkerThread::LiveCount();
    {
        CWorkerThread worker;
        ASSERT_TRUE(worker.Start(&WaitForever, (void*)&stopped));
        EXPECT_TRUE(worker.IsRunning());
        EXPECT_EQ(before + 1, CWorkerThread::LiveCount());
        // A second start while the thread runs is refused.
        EXPECT_FALSE(worker.Start(&WaitForever, (void*)&stopped));
        EXPECT_TRUE(worker.StopAndJoin());
        EXPECT_FALSE(worker.HasThread());
        EXPECT_EQ(1, stopped);
        EXPECT_EQ(before, CWorkerThread::LiveCount());
        // An ended worker starts again with a fresh stop signal.
        ASSERT_TRUE(worker.Start(&WaitForever, (void*)&stopped));
        EXPECT_FALSE(worker.StopRequested());
    }
    // The destructor stopped and joined the second thread.
    EXPECT_EQ(2, stopped);
    EXPECT_EQ(before, CWorkerThread::LiveCount());
}

TEST(WorkerThreadTest, JoinServesMessagesSentToTheJoiningThread) {
    TestWindow window;
    SetTextJob job = {window.Hwnd(), ::CreateEventW(NULL, TRUE, FALSE, NULL), false};
    CWorkerThread worker;
    ASSERT_TRUE(worker.Start(&SetTextFromWorker, &job));
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(job.started, 5000));
    // The worker sends WM_SETTEXT to this thread's window only after the
    // stop request; a join that did not serve sent messages would deadlock
    // until its bound and answer false.
    EXPECT_TRUE(worker.StopAndJoin());
    EXPECT_TRUE(job.done);
    wchar_t text[64] = {};
    ::GetWindowTextW(window.Hwnd(), text, 64);
    EXPECT_STREQ(L"set by the worker", text);
    ::CloseHandle(job.started);
}

TEST(WorkerThreadTest, JoinIsBoundedAndLeavesAStuckWorkerRunning) {
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    LONG before = CWorkerThread::LiveCount();
    {
        CWorkerThread worker;
        ASSERT_TRUE(worker.Start(&IgnoreStop, release));
        EXPECT_FALSE(worker.StopAndJoin(50));
        EXPECT_TRUE(worker.IsRunning());
        EXPECT_TRUE(worker.StopRequested());
        // Going out of scope now would leave it running; release it first so
        // the destructor's join ends it.
        ::SetEvent(release);
    }
    EXPECT_EQ(before, CWorkerThread::LiveCount());
    ::CloseHandle(release);
}

// With a trace file in the current folder, each stop and join is written
// there by the worker's name: stopped, or missed when the bound passed.
TEST(WorkerThreadTest, TheShutdownTraceNamesStoppedAndMissedWorkers) {
    ScratchFolder folder(L"shutdowntrace");
    const std::wstring trace = folder.File(kShutdownTraceFile);
    ASSERT_TRUE(MakeEmptyTraceFile(trace));
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    volatile LONG stopped = 0;
    CWorkerThread quick, stuck;
    quick.SetName("quick worker");
    stuck.SetName("stuck worker");
    ASSERT_TRUE(quick.Start(&WaitForever, (void*)&stopped));
    ASSERT_TRUE(stuck.Start(&IgnoreStop, release));
    EXPECT_TRUE(quick.StopAndJoin());
    EXPECT_FALSE(stuck.StopAndJoin(50));
    ::SetEvent(release);
    EXPECT_TRUE(stuck.StopAndJoin());
    EXPECT_EQ("stopped quick worker\r\nmissed stuck worker\r\nstopped stuck worker\r\n", ReadTraceFile(trace));
    ::CloseHandle(release);
}

// The console reads no environment variable: a trace file named in the
// environment gets nothing, and without the file in the current folder none
// is made.
TEST(WorkerThreadTest, WithoutTheTraceFileNothingIsTraced) {
    ScratchFolder folder(L"notrace");
    TempFile named(L"namedtrace");
    ::SetEnvironmentVariableW(L"VARNHOLD_SHUTDOWN_TRACE", named.path().c_str());
    CWorkerThread quick;
    quick.SetName("quick worker");
    volatile LONG stopped = 0;
    ASSERT_TRUE(quick.Start(&WaitForever, (void*)&stopped));
    EXPECT_TRUE(quick.StopAndJoin());
    ::SetEnvironmentVariableW(L"VARNHOLD_SHUTDOWN_TRACE", NULL);
    EXPECT_EQ("", named.Read());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(folder.File(kShutdownTraceFile).c_str()));
}

// The names the missed-join handler was given.
std::vector<std::string> g_missedJoins;
void RecordMissedJoin(const char* what) { g_missedJoins.push_back(what); }

// A worker destroyed while its thread still runs hands its name to the
// missed-join handler before its memory goes (the program's handler ends the
// process there); the missed count tells the main dialog the same.
TEST(WorkerThreadTest, DestroyingAWorkerWhoseThreadRunsCallsTheMissedJoinHandler) {
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    LONG before = CWorkerThread::LiveCount();
    g_missedJoins.clear();
    MissedJoinHandler previous = SetMissedJoinHandler(&RecordMissedJoin);
    {
        CWorkerThread worker;
        worker.SetName("stuck reader");
        worker.SetDestructorJoinTimeout(50);
        ASSERT_TRUE(worker.Start(&IgnoreStop, release));
        EXPECT_FALSE(worker.StopAndJoin(50));
        EXPECT_EQ(1, CWorkerThread::MissedCount());
    }
    EXPECT_EQ(std::vector<std::string>{"stuck reader"}, g_missedJoins);
    SetMissedJoinHandler(previous);
    // The thread uses only the event, which outlives it here.
    ::SetEvent(release);
    EXPECT_TRUE(PumpUntil([&] { return CWorkerThread::LiveCount() == before; }));
    ::CloseHandle(release);
}

// A worker that missed a join and was joined later counts no more.
TEST(WorkerThreadTest, AMissedJoinFollowedByAJoinLeavesNoMissedWorker) {
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    CWorkerThread worker;
    ASSERT_TRUE(worker.Start(&IgnoreStop, release));
    EXPECT_FALSE(worker.StopAndJoin(20));
    EXPECT_EQ(1, CWorkerThread::MissedCount());
    ::SetEvent(release);
    EXPECT_TRUE(worker.StopAndJoin());
    EXPECT_EQ(0, CWorkerThread::MissedCount());
    ::CloseHandle(release);
}

TEST(WorkerThreadTest, JoinWithoutThreadAndJoinOfAnEndedThread) {
    CWorkerThread idle;
    EXPECT_TRUE(idle.StopAndJoin());
    EXPECT_FALSE(idle.IsRunning());

    CWorkerThread worker;
    ASSERT_TRUE(worker.Start(&Nothing, NULL));
    EXPECT_TRUE(worker.StopAndJoin());
    EXPECT_FALSE(worker.HasThread());
}

// Join waits for the thread to end by itself: the stop is not requested,
// the wait is bounded and serves messages sent to the joining thread.
TEST(WorkerThreadTest, JoinWaitsForTheThreadWithoutAskingItToStop) {
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    CWorkerThread worker;
    ASSERT_TRUE(worker.Start(&IgnoreStop, release));
    EXPECT_FALSE(worker.Join(50));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.StopRequested());
    ::SetEvent(release);
    EXPECT_TRUE(worker.Join());
    EXPECT_FALSE(worker.HasThread());
    EXPECT_TRUE(worker.Join());  // nothing left to wait for
    ::CloseHandle(release);

    TestWindow window;
    SetTextJob job = {window.Hwnd(), ::CreateEventW(NULL, TRUE, FALSE, NULL), false};
    auto sendAtOnce = [](const CWorkerStop&, void* param) {
        SetTextJob* job = static_cast<SetTextJob*>(param);
        ::WaitForSingleObject(job->started, INFINITE);
        ::SetWindowTextW(job->window, L"set by the worker");
        job->done = true;
    };
    ASSERT_TRUE(worker.Start(sendAtOnce, &job));
    ::SetEvent(job.started);
    EXPECT_TRUE(worker.Join(10000));
    EXPECT_TRUE(job.done);
    ::CloseHandle(job.started);
}

TEST(WorkerThreadTest, WaitForHandleOrStopTellsWhichCameFirst) {
    struct Probe {
        HANDLE handle;
        int result;  // 1 handle first, 0 stop first
    };
    auto body = [](const CWorkerStop& stop, void* param) {
        Probe* probe = static_cast<Probe*>(param);
        probe->result = stop.WaitForHandleOrStop(probe->handle) ? 1 : 0;
    };
    HANDLE event = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    Probe byHandle = {event, -1};
    CWorkerThread first;
    ASSERT_TRUE(first.Start(body, &byHandle));
    ::SetEvent(event);
    ASSERT_TRUE(first.StopAndJoin());
    // The stop came after the handle was set; the handle was seen first
    // unless the thread had not started its wait before both were set, in
    // which case WaitForMultipleObjects answers the lowest index: the handle.
    EXPECT_EQ(1, byHandle.result);

    ::ResetEvent(event);
    Probe byStop = {event, -1};
    CWorkerThread second;
    ASSERT_TRUE(second.Start(body, &byStop));
    ASSERT_TRUE(second.StopAndJoin());
    EXPECT_EQ(0, byStop.result);
    ::CloseHandle(event);
}
