// CGBIPListDlg: the IP list page (template 137), one of the main dialog's
// five pages. It keeps the driver's white and black lists in step with the
// database table GBIPList (every stored address is sent again when the page
// starts), takes single addresses in the input dialog, imports and exports
// address files, releases the lists by hand and the black list periodically,
// and logs what the driver reports: attacking addresses (with location and
// reason; each attack also resets the attacker's TCP connections) and legal
// addresses (with location).
//
// Threads: the stored lists are sent at start on the page's stored-list
// worker, in table order, so that a long list does not hold up the console's
// start; a release by hand waits until they are all sent, so that none
// arrives after it. AddEvent is called by the event poll thread. It formats
// the event and looks up the location there, queues the row and wakes the
// page; the rows reach the log controls on the UI thread, in arrival order,
// once the page's window exists (events that come before are kept, not
// lost). The connection resets run at once on the page's reset worker,
// whether the window exists or not; the addresses wait for it in a bounded
// queue without duplicates (ResetQueue.h), so a flood cannot grow it without
// limit. The periodic release runs on the release worker with the interval it
// was started with; "设置时间" stops and joins it and starts a new one. An
// import reads its file, stores it and sends it on the import worker, while
// the four import and export buttons are disabled; the page tells the
// result when it is done. StopWorkers ends all four before the page goes.
//
// Every address text is checked (IpListAddress.h) before it is sent or
// stored; stored rows that fail the check are not sent.
#pragma once
#include <windows.h>

#include <afxwin.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "AddDlg.h"
#include "CQelPDialog.h"
#include "CQelPListCtrl.h"
#include "DriverRecords.h"
#include "IpListFiles.h"
#include "ResetQueue.h"
#include "WorkerThread.h"

class CGBIPListDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CGBIPListDlg)
public:
    // Limits of the release interval, seconds (0: no periodic release).
    static const int MaxReleaseInterval = 2000000;
    static const int DefaultReleaseInterval = 3600;

    CGBIPListDlg();
    ~CGBIPListDlg() override;

    // One driver event (any thread): exactly one of the two addresses is not
    // 0; addresses in network order as the driver gives them.
    void AddEvent(DriverIpv4Address attacker, uint16_t reason, DriverIpv4Address legal);

    // Stops and joins the threads this page runs (the sending of the stored
    // lists, the periodic release and the connection resets); the main
    // dialog calls it before any page is destroyed. No event starts a reset
    // afterwards.
    void StopWorkers();

    // Waits up to `maxMs` until every stored address has been sent to the
    // driver (at once when that is done or was never started); true when
    // nothing is left to send.
    bool WaitForStoredListsSent(DWORD maxMs);
    // The longest a release by hand waits for the stored lists to be sent;
    // past it the sending stops and starts again after the release.
    static const DWORD ReleaseWaitMs = 5000;

    // Whether an import runs (its buttons are disabled until it is told).
    bool IsImporting() const { return m_bImporting; }

    // GBIPList row callbacks of SelectAllRows: SendIpListRow sends the row's
    // address (or its 255 addresses) to the white list when column 1 is not
    // 0, else to the black list; ExportIpListRow collects the row's address
    // text for the export under way when column 1 equals its list type.
    static int SendIpListRow(void* user, int columns, char** values, char** names);
    static int ExportIpListRow(void* user, int columns, char** values, char** names);

    CAddDlg m_addDlg;                // the input dialog, reused for every address
    CWorkerThread m_storedListSend;  // sends the stored lists at start
    CWorkerThread m_releaseThread;   // BlackListReleaseThread
    CWorkerThread m_importThread;    // reads, stores and sends an import file
    CQelPListCtrl m_legalLog;        // 1035: "合法IP", "归属地查询"
    CQelPListCtrl m_attackLog;       // 1036: "攻击IP", "归属地查询", "拦截理由"
    int m_nReleaseInterval;          // edit 1008, seconds; 3600 at every start
    // The interval the release worker waits with, 0 for none; the worker
    // sets it as it reads the box each cycle.
    volatile LONG m_nRunningReleaseInterval;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnAddWhite();
    afx_msg void OnReleaseWhite();
    afx_msg void OnImportWhite();
    afx_msg void OnExportWhite();
    afx_msg void OnAddBlack();
    afx_msg void OnReleaseBlack();
    afx_msg void OnImportBlack();
    afx_msg void OnExportBlack();
    afx_msg void OnSetReleaseInterval();
    afx_msg LRESULT OnEventsArrived(WPARAM, LPARAM);
    afx_msg LRESULT OnImportDone(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // A log row made from an event, waiting for the UI thread.
    struct LogRow {
        bool attack;                // attack log, else legal-address log
        DriverIpv4Address address;  // the item data
        CString text;               // column 0: dotted address
        CString location;           // column 1
        CString reason;             // column 2 (attack log only)
    };

    void AddAddress(bool white);
    void ReleaseList(bool white);
    void ImportList(bool white);
    void ExportList(bool white);
    // Starts the periodic release with `interval` seconds (nothing for 0).
    void StartRelease(int interval);
    // Moves the queued rows into the logs (UI thread).
    void ShowQueuedEvents();
    // Queues an address for the reset worker (unless it already waits or the
    // queue is full) and starts the worker when needed.
    void QueueReset(DriverIpv4Address address);
    static void ResetWorkerBody(const CWorkerStop& stop, void* param);
    static void StoredListSendBody(const CWorkerStop& stop, void* param);
    // SendIpListRow for the stored-list worker: ends the walk once the stop
    // is requested.
    static int SendStoredRow(void* user, int columns, char** values, char** names);
    static void ReleaseWorkerBody(const CWorkerStop& stop, void* param);
    // The release worker's reading of box 1008 (the page as `page`): the
    // interval it holds, or `current` when it holds no interval in range.
    static int ReadReleaseInterval(void* page, int current);
    static void ImportWorkerBody(const CWorkerStop& stop, void* param);
    // Turns off, while an import runs, and on again after it, the buttons
    // of import, export and release. The import stores its rows before it sends them,
    // so a release in the middle of the sending would leave the driver with
    // the rest of the import and the table without it.
    void EnableImportExport(bool enable);

    // What the import worker is given and gives back; the page owns it.
    struct ImportJob {
        CString path;               // the file
        bool white = true;          // white list, else black list
        CStringA time;              // the time of the rows
        HWND page = NULL;           // told with kImportDone when done
        IpListImportResult result;  // filled by the worker
        bool unreadable = false;    // the file could not be read after all
    };
    std::unique_ptr<ImportJob> m_pImportJob;  // the running or last import
    bool m_bImporting;                        // an import runs and is not yet told

    CRITICAL_SECTION m_eventLock;     // guards the members below
    std::deque<LogRow> m_queuedRows;  // rows not yet in the logs
    bool m_bEventsShown;              // the logs exist: rows are shown as they come
    bool m_bWakeUpPosted;             // an events-arrived message is on its way
    CResetQueue m_resetQueue;         // addresses whose connections are to be reset
    HANDLE m_hResetWake;              // set when m_resetQueue got an address
    bool m_bStopping;                 // StopWorkers ran: no new reset worker
    CWorkerThread m_resetThread;      // runs the connection resets
};

// The periodic black-list release. Each cycle reads the interval in seconds
// through `readInterval` (given the interval in force, `interval` at first;
// NULL keeps that one): 0 ends the thread, otherwise it waits that long and
// sends IOCTL_RELEASE_BLACK_LIST, until the stop is requested. The logs and
// the database are not touched.
typedef int (*ReleaseIntervalReader)(void* context, int current);
void BlackListReleaseThread(const CWorkerStop& stop, int interval, ReleaseIntervalReader readInterval = NULL,
                            void* context = NULL);

// Resets every TCP connection whose remote address is `address` (network
// order; the thread parameter): the sorted table is read and each such row
// goes to SetTcpEntry with the delete state (TcpTable.h). 1 when the table
// was read, 0 when its size query failed.
DWORD WINAPI ResetTcpConnectionsByAddress(LPVOID address);
