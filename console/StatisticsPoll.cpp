// The driver poll threads: see StatisticsPoll.h.
#include <windows.h>

#include "ApplicationName.h"
#include "ConsoleSeams.h"
#include "DriverLink.h"
#include "StatisticsPoll.h"
#include "varnholdDlg.h"

const wchar_t kZeroSampleWarning[] = L"10次数据采样结果为零防火墙驱动程序可能被恶意损坏!";

namespace {

// Zero samples after which the first warning comes (the warning comes at the
// next one), and the count it starts again from.
const int kZeroSamplesBeforeWarning = 10;
// How often an open warning box looks for the stop request.
const UINT kWarningStopCheckMs = 100;
// The wake-up posted to the delivery window.
const UINT kRecordsArrived = WM_APP + 0x104;
const wchar_t kDeliveryWindowClass[] = L"VarnholdStatisticsDelivery";

// The display update on its way from the poll thread to the home page.
struct RecordQueue {
    CRITICAL_SECTION lock;
    StatisticsDisplay pending;  // merged updates not yet taken
    bool hasPending = false;    // `pending` holds something
    bool wakeUpPosted = false;  // a kRecordsArrived is on its way
    HWND window = NULL;         // the UI thread's message-only window
    RecordQueue() { InitializeCriticalSection(&lock); }
};

RecordQueue& Queue() {
    static RecordQueue* queue = new RecordQueue;  // never freed: threads may outlive statics
    return *queue;
}

class QueueLock {
public:
    QueueLock() { EnterCriticalSection(&Queue().lock); }
    ~QueueLock() { LeaveCriticalSection(&Queue().lock); }
};

LRESULT CALLBACK DeliveryWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRecordsArrived) {
        DeliverStatisticsDisplay();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The message-only window of the calling (UI) thread that receives the
// wake-ups; made once per thread.
HWND DeliveryWindow() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DeliveryWindowProc;
        wc.hInstance = GetModuleHandleW(NULL);
        wc.lpszClassName = kDeliveryWindowClass;
        registered = RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    HWND window;
    {
        QueueLock hold;
        window = Queue().window;
    }
    if (window != NULL && IsWindow(window) && GetWindowThreadProcessId(window, NULL) == GetCurrentThreadId())
        return window;
    window =
        CreateWindowExW(0, kDeliveryWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, GetModuleHandleW(NULL), NULL);
    QueueLock hold;
    Queue().window = window;
    return window;
}

// ---- The warning box -------------------------------------------------------

// The stop signal of the poll thread showing the warning (one poll thread).
thread_local const CWorkerStop* t_warningStop = NULL;

BOOL CALLBACK CloseBoxOfThread(HWND window, LPARAM) {
    wchar_t className[16] = {0};
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32770") == 0) PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// Runs on the poll thread inside the box's modal loop.
VOID CALLBACK CloseWarningOnStop(HWND, UINT, UINT_PTR, DWORD) {
    if (t_warningStop != NULL && t_warningStop->StopRequested())
        EnumThreadWindows(GetCurrentThreadId(), CloseBoxOfThread, 0);
}

// Shows the warning owned by the main dialog and waits until the operator
// closes it or the stop is requested.
void ShowZeroSampleWarning(const CWorkerStop& stop) {
    HWND owner = g_pMainDlg != NULL ? g_pMainDlg->GetSafeHwnd() : NULL;
    t_warningStop = &stop;
    UINT_PTR timer = SetTimer(NULL, 0, kWarningStopCheckMs, CloseWarningOnStop);
    MessageBoxW(owner, kZeroSampleWarning, ApplicationName(), MB_OK);
    if (timer) KillTimer(NULL, timer);
    t_warningStop = NULL;
}

}  // namespace

ZeroSampleWatch::Action ZeroSampleWatch::Next(bool readOk, uint32_t pps) {
    if (m_nCounter == -1) {
        if (!readOk) {
            if (m_bSilent) return Skip;
            m_bSilent = true;
            return Silent;
        }
        if (!m_bSilent) return Deliver;
        m_bSilent = false;
        return Recovered;
    }
    if (readOk && pps != 0) {
        m_nCounter = -1;
        return Deliver;
    }
    Action action = Skip;
    if (m_nCounter >= kZeroSamplesBeforeWarning) {
        action = Warn;
        m_nCounter = 0;
    }
    ++m_nCounter;
    return action;
}

void StatisticsDisplay::Merge(const StatisticsDisplay& newer) {
    if (newer.hasRecord) {
        hasRecord = true;
        record = newer.record;
    }
    if (newer.caption != KeepCaption) caption = newer.caption;
    resetIis = resetIis || newer.resetIis;
    if (newer.refusedCode != 0) refusedCode = newer.refusedCode;
    const bool silenceWaiting = answer == DriverAnswerSilent || answer == DriverAnswerWasSilent;
    if (newer.answer == DriverAnswerBack && silenceWaiting)
        answer = DriverAnswerWasSilent;
    else if (newer.answer != DriverAnswerUnchanged)
        answer = newer.answer;
}

void PostStatisticsDisplay(const StatisticsDisplay& update) {
    HWND window;
    {
        QueueLock hold;
        RecordQueue& q = Queue();
        q.pending.Merge(update);
        q.hasPending = true;
        if (q.wakeUpPosted) return;
        q.wakeUpPosted = true;
        window = q.window;
    }
    if (window == NULL || !PostMessageW(window, kRecordsArrived, 0, 0)) {
        QueueLock hold;
        Queue().wakeUpPosted = false;
    }
}

bool DeliverStatisticsDisplay() {
    CHomeDlg* home = g_pMainDlg != NULL ? &g_pMainDlg->m_homePage : NULL;
    bool ready = home != NULL && home->GetSafeHwnd() != NULL;
    StatisticsDisplay taken;
    {
        QueueLock hold;
        RecordQueue& q = Queue();
        q.wakeUpPosted = false;
        if (!ready || !q.hasPending) return false;
        taken = q.pending;
        q.pending = StatisticsDisplay();
        q.hasPending = false;
    }
    // No lock is held here: showing may raise a box.
    home->ShowStatistics(taken);
    return true;
}

bool StatisticsDisplayPending() {
    QueueLock hold;
    return Queue().hasPending;
}

void StatisticsPollThread(const CWorkerStop& stop) {
    // Its decisions start and stop the protection: the poll begins once the
    // main dialog has the stored rules in the driver.
    HANDLE rulesSent = g_pMainDlg != NULL ? g_pMainDlg->m_hStoredRulesSent : NULL;
    if (rulesSent != NULL) {
        HANDLE waits[2] = {stop.Handle(), rulesSent};
        if (::WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return;
    }
    DriverStatistics record;
    ReadStatistics(MainDevice(), &record);  // the first answer is not used
    ZeroSampleWatch watch;
    while (!stop.WaitForStop(Seams().statisticsPollMs)) {
        bool ok = ReadStatistics(MainDevice(), &record) != FALSE;
        CHomeDlg* home = g_pMainDlg != NULL ? &g_pMainDlg->m_homePage : NULL;
        StatisticsDisplay news;
        switch (watch.Next(ok, record.pps)) {
        case ZeroSampleWatch::Recovered: news.answer = DriverAnswerBack; [[fallthrough]];
        case ZeroSampleWatch::Deliver:
            if (home != NULL) home->UpdateStatistics(&record, &news);
            PostStatisticsDisplay(news);
            break;
        case ZeroSampleWatch::Silent:
            news.answer = DriverAnswerSilent;
            PostStatisticsDisplay(news);
            break;
        case ZeroSampleWatch::Warn: ShowZeroSampleWarning(stop); break;
        case ZeroSampleWatch::Skip: break;
        }
    }
}

void EventPollThread(const CWorkerStop& stop) {
    while (!stop.WaitForStop(Seams().eventPollMs)) {
        if (g_pMainDlg == NULL) continue;
        HANDLE device = MainDevice();
        CGBIPListDlg& page = g_pMainDlg->m_ipListPage;
        DriverEventRecord event;
        if (TakeLegalIpEvent(device, &event)) page.AddEvent(0, 0, event.address);
        if (TakeAttackEvent(device, &event)) page.AddEvent(event.address, event.reason, 0);
    }
}

void StatisticsPollThreadProc(const CWorkerStop& stop, void*) { StatisticsPollThread(stop); }

void EventPollThreadProc(const CWorkerStop& stop, void*) { EventPollThread(stop); }

void StartPollThreads(CWorkerThread& statisticsPoll, CWorkerThread& eventPoll) {
    DeliveryWindow();
    {
        QueueLock hold;
        Queue().pending = StatisticsDisplay();
        Queue().hasPending = false;
        Queue().wakeUpPosted = false;
    }
    statisticsPoll.Start(&StatisticsPollThreadProc, NULL);
    eventPoll.Start(&EventPollThreadProc, NULL);
}
