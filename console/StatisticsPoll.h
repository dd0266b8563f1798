// The two driver poll threads of the main dialog. The main dialog owns the
// two workers and starts them once the driver is open (StartPollThreads); it
// stops and joins them before its pages are destroyed.
//
// The statistics poll begins once the main dialog has had the stored rules
// sent to the driver (CvarnholdDlg::m_hStoredRulesSent), then reads one
// statistics record a period (1000 ms) and
// runs the home page's per-record work on it at once, on the poll thread
// (CHomeDlg::UpdateStatistics): the automatic protection decides and sends
// its commands there, whatever the UI thread is doing, so a command is never
// sent late for a record that is no longer the newest. What the operator is
// to see of it (the record's texts, the caption, an IIS reset to start, a
// refused command, a driver that stopped answering) goes to the UI thread as
// one posted display update; updates the UI thread has not taken yet are
// merged, the newest record winning, so a busy UI thread catches up with one
// update instead of a backlog.
//
// Before the driver has ever reported traffic, zero samples are counted and
// the operator is warned at the 11th and then at every 10th (ZeroSampleWatch);
// a warning box still open when the stop is requested is closed, so that the
// thread can be joined. After traffic was seen, a read that fails means the
// driver does not answer: the operator is told once and the caption says so
// until a read succeeds again.
//
// The event poll asks the driver every period (10 ms) for the next legal-
// address event and then for the next attack event, and hands each event to
// the IP list page (CGBIPListDlg::AddEvent).
//
// Both reach the device and the pages through g_pMainDlg.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "AutoProtection.h"
#include "DriverRecords.h"
#include "WorkerThread.h"

// The warning of a driver that never reports traffic.
extern const wchar_t kZeroSampleWarning[];

// Starts the statistics poll on `statisticsPoll` and the event poll on
// `eventPoll`; called on the UI thread, whose message-only window then
// receives the records. Records still queued from an earlier start are
// dropped.
void StartPollThreads(CWorkerThread& statisticsPoll, CWorkerThread& eventPoll);

// The thread bodies (their parameter is not used): they run
// StatisticsPollThread and EventPollThread until the stop is requested.
void StatisticsPollThreadProc(const CWorkerStop& stop, void* param);
void EventPollThreadProc(const CWorkerStop& stop, void* param);
void StatisticsPollThread(const CWorkerStop& stop);
void EventPollThread(const CWorkerStop& stop);

// What the statistics poll does with each read. Until the first record with
// traffic, a zero record or a failed read is a zero sample: it is counted and
// not handed over, and the 11th and then every 10th asks for the warning.
// From the first record with traffic on, every record read is handed over,
// zero or not; the first read that fails tells that the driver stopped
// answering (later failures are skipped: they say nothing about the traffic),
// and the first good read after that tells that it answers again.
class ZeroSampleWatch {
public:
    enum Action {
        Deliver,    // hand the record to the home page
        Skip,       // nothing
        Warn,       // nothing, but warn the operator (zero samples)
        Silent,     // nothing, but the driver stopped answering
        Recovered,  // hand the record over: the driver answers again
    };

    Action Next(bool readOk, uint32_t pps);
    // Zero samples counted since the last warning; -1 once traffic was seen.
    int Counter() const { return m_nCounter; }

    // Whether the driver has not answered since the last Silent.
    bool DriverSilent() const { return m_bSilent; }

private:
    // Zero samples seen before any traffic (from 0), -1 once a record with
    // traffic was seen.
    int m_nCounter = 0;
    bool m_bSilent = false;  // a read failed after traffic and none succeeded since
};

// What the driver's answers tell the operator, in a display update.
enum DriverAnswerChange {
    DriverAnswerUnchanged,  // nothing new
    DriverAnswerSilent,     // the driver stopped answering statistics reads
    DriverAnswerBack,       // it answers again
    DriverAnswerWasSilent,  // it stopped answering and answers again, both since the UI thread last took an update
};

// One display update of the statistics poll for the UI thread. Merging a
// newer one into an older one keeps the newest record and the newest of each
// kind of news, and any IIS reset asked for; a silence of the driver that
// ended before the UI thread took it is kept as such, so the operator is
// still told of it.
struct StatisticsDisplay {
    bool hasRecord = false;                             // `record` holds a record to show
    DriverStatistics record = {};                       // the newest record
    ProtectionCaption caption = KeepCaption;            // the newest caption decided
    bool resetIis = false;                              // start an IIS reset
    DWORD refusedCode = 0;                              // a command the driver refused (0: none)
    DriverAnswerChange answer = DriverAnswerUnchanged;  // the driver stopped or resumed answering

    void Merge(const StatisticsDisplay& newer);
};

// Merges an update into the one waiting for the UI thread and wakes the UI
// thread when none was on its way (any thread).
void PostStatisticsDisplay(const StatisticsDisplay& update);
// Hands the waiting update to the home page (UI thread). It waits while the
// page's window does not exist yet. Answers whether one was handed over.
bool DeliverStatisticsDisplay();
// Whether an update waits for the UI thread (for tests).
bool StatisticsDisplayPending();
