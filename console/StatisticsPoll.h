// The two driver poll threads of the main dialog. The main dialog owns the
// two workers and starts them once the driver is open (StartPollThreads); it
// stops and joins them before its pages are destroyed.
//
// The statistics poll reads one statistics record a period (1000 ms) and
// hands it to the home page. CHomeDlg::UpdateStatistics runs on the UI
// thread: the poll thread queues a copy of the record and posts a wake-up to
// a message-only window of the UI thread, which passes the queued records to
// the home page in order. Records that arrive before the home page's window
// exists wait; of those only the latest is kept. Before the driver has ever
// reported traffic, zero samples are counted and the operator is warned at
// the 11th and then at every 10th (ZeroSampleWatch); a warning box still open
// when the stop is requested is closed, so that the thread can be joined.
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
// zero or not, and a failed read is skipped (it says nothing about the
// traffic).
class ZeroSampleWatch {
public:
    enum Action {
        Deliver,  // hand the record to the home page
        Skip,     // nothing
        Warn,     // nothing, but warn the operator (zero samples)
    };

    Action Next(bool readOk, uint32_t pps);
    // Zero samples counted since the last warning; -1 once traffic was seen.
    int Counter() const { return m_nCounter; }

private:
    // Zero samples seen before any traffic (from 0), -1 once a record with
    // traffic was seen.
    int m_nCounter = 0;
};

// Queues a record for the home page and wakes the UI thread (any thread).
void PostStatisticsRecord(const DriverStatistics& record);
// Passes the queued records to the home page (UI thread); when the page's
// window does not exist yet, keeps the latest only. Answers how many were
// passed.
size_t DeliverStatisticsRecords();
// Records queued and not yet passed to the home page (for tests).
size_t PendingStatisticsRecords();
