// CGBIPListDlg: see GBIPListDlg.h.
#include <windows.h>

#include <cstdlib>

#include "AnsiText.h"
#include "ApplicationName.h"
#include "CDealwithStr.h"
#include "ConsoleDatabase.h"
#include "DriverLink.h"
#include "FileDialogSeam.h"
#include "GBIPListDlg.h"
#include "IpListAddress.h"
#include "IpListFiles.h"
#include "TcpTable.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

// The wake-up AddEvent posts to the page.
const UINT kEventsArrived = WM_APP + 0x105;
// Posted to the page by the import worker when it is done.
const UINT kImportDone = WM_APP + 0x106;

// Rows kept for the logs while the page's window does not exist (about ten
// minutes of a heavy attack); older ones go first.
const size_t kMaxQueuedRows = 65536;

// The longest address text a log row gives an export (narrow bytes).
const size_t kExportTextMax = 31;

const wchar_t kBadAddressText[] = L"IP地址格式错误";
const wchar_t kBadAddressCaption[] = L"错误";

// The export under way: its list type (1 white, 0 black) and the stored
// address texts of that type that ExportIpListRow collected. UI thread only.
int g_exportListType = 0;
std::vector<CStringA>* g_exportRows = NULL;

// The stop of the stored-list worker, seen by its row callback.
thread_local const CWorkerStop* t_storedListStop = NULL;

}  // namespace

IMPLEMENT_DYNAMIC(CGBIPListDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CGBIPListDlg, CQelPDialog)
    ON_BN_CLICKED(IDC_IP_ADD_WHITE, &CGBIPListDlg::OnAddWhite)
    ON_BN_CLICKED(IDC_IP_RELEASE_WHITE, &CGBIPListDlg::OnReleaseWhite)
    ON_BN_CLICKED(IDC_IP_IMPORT_WHITE, &CGBIPListDlg::OnImportWhite)
    ON_BN_CLICKED(IDC_IP_EXPORT_WHITE, &CGBIPListDlg::OnExportWhite)
    ON_BN_CLICKED(IDC_IP_ADD_BLACK, &CGBIPListDlg::OnAddBlack)
    ON_BN_CLICKED(IDC_IP_RELEASE_BLACK, &CGBIPListDlg::OnReleaseBlack)
    ON_BN_CLICKED(IDC_IP_IMPORT_BLACK, &CGBIPListDlg::OnImportBlack)
    ON_BN_CLICKED(IDC_IP_EXPORT_BLACK, &CGBIPListDlg::OnExportBlack)
    ON_BN_CLICKED(IDC_IP_SET_INTERVAL, &CGBIPListDlg::OnSetReleaseInterval)
    ON_MESSAGE(kEventsArrived, &CGBIPListDlg::OnEventsArrived)
    ON_MESSAGE(kImportDone, &CGBIPListDlg::OnImportDone)
END_MESSAGE_MAP()

CGBIPListDlg::CGBIPListDlg()
    : CQelPDialog(IDD_IPLIST_PAGE, NULL),
      m_nReleaseInterval(DefaultReleaseInterval),
      m_nRunningReleaseInterval(0),
      m_bImporting(false),
      m_bEventsShown(false),
      m_bWakeUpPosted(false),
      m_hResetWake(::CreateEventW(NULL, FALSE, FALSE, NULL)),
      m_bStopping(false) {
    m_storedListSend.SetName("stored list send");
    m_importThread.SetName("IP list import");
    m_releaseThread.SetName("black-list release");
    m_resetThread.SetName("connection reset");
    EnableThemedDrawing(TRUE, TRUE);
    ::InitializeCriticalSection(&m_eventLock);
}

CGBIPListDlg::~CGBIPListDlg() {
    StopWorkers();
    if (m_hResetWake != NULL) ::CloseHandle(m_hResetWake);
    ::DeleteCriticalSection(&m_eventLock);
}

void CGBIPListDlg::StopWorkers() {
    ::EnterCriticalSection(&m_eventLock);
    m_bStopping = true;
    ::LeaveCriticalSection(&m_eventLock);
    m_storedListSend.StopAndJoin();
    m_releaseThread.StopAndJoin();
    ::InterlockedExchange(&m_nRunningReleaseInterval, 0);
    m_resetThread.StopAndJoin();
    m_importThread.StopAndJoin();
}

void CGBIPListDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IP_LEGAL_LOG, m_legalLog);
    DDX_Control(pDX, IDC_IP_ATTACK_LOG, m_attackLog);
    DDX_Text(pDX, IDC_IP_RELEASE_INTERVAL, m_nReleaseInterval);
    DDV_MinMaxInt(pDX, m_nReleaseInterval, 0, MaxReleaseInterval);
}

BOOL CGBIPListDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    m_legalLog.InsertColumn(0, L"合法IP", LVCFMT_LEFT, 120);
    m_legalLog.InsertColumn(1, L"归属地查询", LVCFMT_CENTER, 170);
    m_attackLog.InsertColumn(0, L"攻击IP", LVCFMT_LEFT, 120);
    m_attackLog.InsertColumn(1, L"归属地查询", LVCFMT_CENTER, 170);
    m_attackLog.InsertColumn(2, L"拦截理由", LVCFMT_CENTER, 115);

    // The driver keeps nothing across console starts. A star row alone is
    // 255 calls, so the lists go on a worker.
    if (!m_storedListSend.Start(&CGBIPListDlg::StoredListSendBody, this))
        SelectAllRows("GBIPList", &CGBIPListDlg::SendIpListRow);
    ::EnterCriticalSection(&m_eventLock);
    m_bStopping = false;
    ::LeaveCriticalSection(&m_eventLock);
    StartRelease(m_nReleaseInterval);

    // Events that came before the logs existed.
    ::EnterCriticalSection(&m_eventLock);
    m_bEventsShown = true;
    ::LeaveCriticalSection(&m_eventLock);
    ShowQueuedEvents();
    return TRUE;
}

// ---- Events ------------------------------------------------------------------

void CGBIPListDlg::AddEvent(DriverIpv4Address attacker, uint16_t reason, DriverIpv4Address legal) {
    LogRow row;
    row.attack = attacker != 0;
    row.address = row.attack ? attacker : legal;
    if (row.address == 0) return;
    CStringA dotted = DottedAddress(row.address);
    row.text = FromAnsi(dotted.GetString()).c_str();
    if (g_pMainDlg != NULL)
        row.location = FromAnsi(g_pMainDlg->m_location.LookupLocation(dotted.GetString()).GetString()).c_str();
    if (row.attack) {
        row.reason = AttackReasonText(reason);
        QueueReset(row.address);
    }
    HWND wake = NULL;
    ::EnterCriticalSection(&m_eventLock);
    m_queuedRows.push_back(row);
    // A page whose window never comes must not gather events without end.
    while (m_queuedRows.size() > kMaxQueuedRows) m_queuedRows.pop_front();
    if (m_bEventsShown && !m_bWakeUpPosted && m_hWnd != NULL) {
        m_bWakeUpPosted = true;
        wake = m_hWnd;
    }
    ::LeaveCriticalSection(&m_eventLock);
    if (wake != NULL && !::PostMessageW(wake, kEventsArrived, 0, 0)) {
        ::EnterCriticalSection(&m_eventLock);
        m_bWakeUpPosted = false;
        ::LeaveCriticalSection(&m_eventLock);
    }
}

LRESULT CGBIPListDlg::OnEventsArrived(WPARAM, LPARAM) {
    ShowQueuedEvents();
    return 0;
}

void CGBIPListDlg::ShowQueuedEvents() {
    std::deque<LogRow> rows;
    ::EnterCriticalSection(&m_eventLock);
    rows.swap(m_queuedRows);
    m_bWakeUpPosted = false;
    ::LeaveCriticalSection(&m_eventLock);
    for (const LogRow& row : rows) {
        CQelPListCtrl& log = row.attack ? m_attackLog : m_legalLog;
        if (log.GetSafeHwnd() == NULL) continue;
        int item = log.InsertItem(log.GetItemCount(), row.text);
        if (item < 0) continue;
        log.SetItemData(item, row.address);
        log.SetItemText(item, 1, row.location);
        if (row.attack) log.SetItemText(item, 2, row.reason);
    }
}

void CGBIPListDlg::QueueReset(DriverIpv4Address address) {
    ::EnterCriticalSection(&m_eventLock);
    // An address that waits already, or one beyond the bound, needs no wake-up.
    if (!m_bStopping && m_resetQueue.Push(address) == CResetQueue::Queued) {
        ::SetEvent(m_hResetWake);
        if (!m_resetThread.IsRunning()) m_resetThread.Start(&CGBIPListDlg::ResetWorkerBody, this);
    }
    ::LeaveCriticalSection(&m_eventLock);
}

void CGBIPListDlg::ResetWorkerBody(const CWorkerStop& stop, void* param) {
    CGBIPListDlg* page = static_cast<CGBIPListDlg*>(param);
    std::vector<DriverIpv4Address> addresses;
    for (;;) {
        ::EnterCriticalSection(&page->m_eventLock);
        page->m_resetQueue.TakeAll(&addresses);
        ::LeaveCriticalSection(&page->m_eventLock);
        for (DriverIpv4Address address : addresses) {
            if (stop.StopRequested()) return;
            ResetTcpConnectionsByAddress(reinterpret_cast<LPVOID>(static_cast<uintptr_t>(address)));
        }
        if (stop.WaitForHandleOrStop(page->m_hResetWake) == false) return;
    }
}

DWORD WINAPI ResetTcpConnectionsByAddress(LPVOID param) {
    DWORD address = static_cast<DWORD>(reinterpret_cast<uintptr_t>(param));
    std::vector<MIB_TCPROW> rows;
    if (!ReadSortedTcpTable(&rows)) return 0;
    for (const MIB_TCPROW& row : rows)
        if (row.dwRemoteAddr == address) DeleteTcpConnection(row);
    return 1;
}

// ---- Single addresses ---------------------------------------------------------

void CGBIPListDlg::OnAddWhite() { AddAddress(true); }
void CGBIPListDlg::OnAddBlack() { AddAddress(false); }

void CGBIPListDlg::AddAddress(bool white) {
    // The page's controls are read first (the interval box with them); a box
    // that does not read is told and the add goes on.
    UpdateData(TRUE);
    m_addDlg.m_strCaption = white ? L"添加白名单IP" : L"添加黑名单IP";
    m_addDlg.m_strText.Empty();
    CStringA time = IpListTimeNow();
    if (m_addDlg.DoModal() != IDOK) return;
    CString typed = m_addDlg.m_strText;
    typed.Trim();
    if (typed.IsEmpty()) return;
    std::string text = ToAnsi(typed.GetString());
    if (!IsIpListAddress(text.c_str())) {
        MessageBox(kBadAddressText, kBadAddressCaption, MB_OK);
        return;
    }
    bool refused = false;
    SendIpListAddress(MainDevice(), text.c_str(), white, &refused);
    if (refused) {
        // The driver does not hold it: it is not stored as if it did.
        ReportRefusedCommand(m_hWnd, white ? IOCTL_ADD_WHITE_IP : IOCTL_ADD_BLACK_IP);
        return;
    }
    ExecSql(FormatSql(white ? "insert into GBIPList values('%q',1,'%q');" : "insert into GBIPList values('%q',0,'%q');",
                      text.c_str(), time.GetString())
                .c_str());
}

// ---- Release by hand ------------------------------------------------------------

void CGBIPListDlg::OnReleaseWhite() { ReleaseList(true); }
void CGBIPListDlg::OnReleaseBlack() { ReleaseList(false); }

void CGBIPListDlg::ReleaseList(bool white) {
    // An import still sending comes first (see EnableImportExport).
    if (m_bImporting) return;
    if (MessageBox(white ? L"是否释放白名单" : L"是否释放黑名单", L"提示", MB_YESNO) != IDYES) return;
    // No stored address may reach the driver after the release. The wait is
    // bounded: a sending still under way then stops, and starts again from
    // the table once the release is done.
    bool resend = false;
    if (!WaitForStoredListsSent(ReleaseWaitMs)) {
        resend = true;
        m_storedListSend.StopAndJoin();
    }
    HANDLE device = MainDevice();
    if (white) {
        ReleaseWhiteList(device);
        m_legalLog.DeleteAllItems();
    } else {
        ReleaseBlackList(device);
        m_attackLog.DeleteAllItems();
    }
    if (MessageBox(white ? L"是否释放数据库白名单" : L"是否释放数据库黑名单", L"提示", MB_YESNO) == IDYES) {
        ExecSql(white ? "DELETE FROM GBIPList WHERE gb_type=1;" : "DELETE FROM GBIPList WHERE gb_type=0;");
        if (resend) m_storedListSend.Start(&CGBIPListDlg::StoredListSendBody, this);
    } else {
        SelectAllRows("GBIPList", &CGBIPListDlg::SendIpListRow);
    }
}

bool CGBIPListDlg::WaitForStoredListsSent(DWORD maxMs) { return m_storedListSend.Join(maxMs); }

void CGBIPListDlg::StoredListSendBody(const CWorkerStop& stop, void*) {
    t_storedListStop = &stop;
    SelectAllRows("GBIPList", &CGBIPListDlg::SendStoredRow);
    t_storedListStop = NULL;
}

int CGBIPListDlg::SendStoredRow(void* user, int columns, char** values, char** names) {
    if (t_storedListStop != NULL && t_storedListStop->StopRequested()) return 1;  // ends the walk
    return SendIpListRow(user, columns, values, names);
}

int CGBIPListDlg::SendIpListRow(void*, int columns, char** values, char**) {
    if (columns < 2 || values == NULL) return 0;
    SendIpListAddress(MainDevice(), values[0], std::atoi(values[1]) != 0);
    return 0;
}

// ---- Import and export --------------------------------------------------------

void CGBIPListDlg::OnImportWhite() { ImportList(true); }
void CGBIPListDlg::OnImportBlack() { ImportList(false); }

void CGBIPListDlg::ImportList(bool white) {
    if (m_bImporting) return;
    FileDialogRequest request{TRUE, L"*.txt", L"", OFN_HIDEREADONLY, L"导入文件资源(*.txt)|*.txt||", NULL};
    CString path;
    if (RunFileDialog(request, &path, this) != IDOK) return;
    ImportFileCheck check = CheckImportFile(path);
    if (check != ImportFileOk) {
        MessageBox(ImportFileRefusalText(check, path), ApplicationName(), MB_OK | MB_ICONWARNING);
        return;
    }
    m_importThread.Join();  // the last import's worker has posted its end: it is done
    m_pImportJob.reset(new ImportJob);
    m_pImportJob->path = path;
    m_pImportJob->white = white;
    m_pImportJob->time = IpListTimeNow();
    m_pImportJob->page = GetSafeHwnd();
    m_bImporting = true;
    EnableImportExport(false);
    if (!m_importThread.Start(&CGBIPListDlg::ImportWorkerBody, m_pImportJob.get())) {
        m_bImporting = false;
        EnableImportExport(true);
    }
}

void CGBIPListDlg::ImportWorkerBody(const CWorkerStop& stop, void* param) {
    ImportJob* job = static_cast<ImportJob*>(param);
    CDealwithStr reader;
    std::vector<CStringA> lines;
    // The file was checked, but it may have changed since: read no more
    // than the limit allows.
    if (CheckImportFile(job->path) != ImportFileOk) {
        job->unreadable = true;
    } else {
        reader.ReadIpListFile(&lines, job->path);
        job->result = ImportIpListLines(lines, job->white, MainDevice(), job->time, stop.Handle());
    }
    if (!stop.StopRequested()) ::PostMessageW(job->page, kImportDone, 0, 0);
}

LRESULT CGBIPListDlg::OnImportDone(WPARAM, LPARAM) {
    if (!m_bImporting || m_pImportJob == nullptr) return 0;
    m_importThread.Join();
    m_bImporting = false;
    EnableImportExport(true);
    CString report = m_pImportJob->unreadable ? ImportFileRefusalText(ImportFileUnreadable, m_pImportJob->path)
                                              : ImportReportText(m_pImportJob->result);
    if (!report.IsEmpty()) MessageBox(report, ApplicationName(), MB_OK);
    return 0;
}

void CGBIPListDlg::EnableImportExport(bool enable) {
    for (int id : {IDC_IP_IMPORT_WHITE, IDC_IP_EXPORT_WHITE, IDC_IP_IMPORT_BLACK, IDC_IP_EXPORT_BLACK,
                   IDC_IP_RELEASE_WHITE, IDC_IP_RELEASE_BLACK})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
}

void CGBIPListDlg::OnExportWhite() { ExportList(true); }
void CGBIPListDlg::OnExportBlack() { ExportList(false); }

void CGBIPListDlg::ExportList(bool white) {
    CQelPListCtrl& log = white ? m_legalLog : m_attackLog;
    FileDialogRequest request{FALSE,
                              L"*.txt",
                              white ? L"SavegreenIP.txt" : L"SaveblockIP.txt",
                              OFN_HIDEREADONLY,
                              L"导出文件资源(*.txt)|*.txt||",
                              NULL};
    int logRows = log.GetSafeHwnd() != NULL ? log.GetItemCount() : 0;
    CString path;
    if (RunFileDialog(request, &path, this) != IDOK) return;

    std::vector<CStringA> stored;
    g_exportListType = white ? 1 : 0;
    g_exportRows = &stored;
    SelectAllRows("GBIPList", &CGBIPListDlg::ExportIpListRow);
    g_exportRows = NULL;
    AppendLinesToFile(path, stored);  // a file that cannot be opened skips these rows

    std::vector<CStringA> logged;
    for (int i = 0; i < logRows && i < log.GetItemCount(); ++i)
        logged.push_back(CutAnsi(ToAnsi(log.GetItemText(i, 0).GetString()), kExportTextMax).c_str());
    if (!AppendLinesToFile(path, logged)) return;
    MessageBox(L"导出完毕", ApplicationName(), MB_OK);
}

int CGBIPListDlg::ExportIpListRow(void*, int columns, char** values, char**) {
    if (g_exportRows == NULL || columns < 2 || values == NULL) return 0;
    if (std::atoi(values[1]) == g_exportListType) g_exportRows->push_back(values[0]);
    return 0;
}

// ---- Periodic black-list release -------------------------------------------------

void CGBIPListDlg::OnSetReleaseInterval() {
    int previous = m_nReleaseInterval;
    if (!UpdateData(TRUE)) {
        // The prompt has been shown; the interval in force stays.
        m_nReleaseInterval = previous;
        return;
    }
    m_releaseThread.StopAndJoin();
    ::InterlockedExchange(&m_nRunningReleaseInterval, 0);
    StartRelease(m_nReleaseInterval);
}

void CGBIPListDlg::StartRelease(int interval) {
    if (interval <= 0 || interval > MaxReleaseInterval) return;
    ::InterlockedExchange(&m_nRunningReleaseInterval, interval);
    if (!m_releaseThread.Start(&CGBIPListDlg::ReleaseWorkerBody, this))
        ::InterlockedExchange(&m_nRunningReleaseInterval, 0);
}

void CGBIPListDlg::ReleaseWorkerBody(const CWorkerStop& stop, void* param) {
    CGBIPListDlg* page = static_cast<CGBIPListDlg*>(param);
    BlackListReleaseThread(stop, page->m_nRunningReleaseInterval, &CGBIPListDlg::ReadReleaseInterval, page);
    ::InterlockedExchange(&page->m_nRunningReleaseInterval, 0);
}

int CGBIPListDlg::ReadReleaseInterval(void* param, int current) {
    CGBIPListDlg* page = static_cast<CGBIPListDlg*>(param);
    // The box is read through its window, from this thread as the page's own
    // data exchange would; a text that is no interval in range keeps the one
    // in force, without the prompt the button gives.
    wchar_t text[32] = L"";
    HWND box = ::GetDlgItem(page->GetSafeHwnd(), IDC_IP_RELEASE_INTERVAL);
    if (box == NULL || ::GetWindowTextW(box, text, 32) <= 0) return current;
    const wchar_t* p = text;
    while (*p == L' ' || *p == L'\t') ++p;
    if (*p == L'+') ++p;
    long long value = 0;
    int digits = 0;
    for (; *p >= L'0' && *p <= L'9' && digits < 12; ++p, ++digits) value = value * 10 + (*p - L'0');
    while (*p == L' ' || *p == L'\t') ++p;
    if (digits == 0 || *p != L'\0' || value > MaxReleaseInterval) return current;
    ::InterlockedExchange(&page->m_nRunningReleaseInterval, static_cast<LONG>(value));
    return static_cast<int>(value);
}

void BlackListReleaseThread(const CWorkerStop& stop, int interval, ReleaseIntervalReader readInterval, void* context) {
    for (;;) {
        if (readInterval != NULL) interval = readInterval(context, interval);
        if (interval <= 0) return;
        const DWORD period = static_cast<DWORD>(interval) * 1000u;  // at most 2,000,000,000 ms
        if (stop.WaitForStop(period)) return;
        ReleaseBlackList(MainDevice());
    }
}
