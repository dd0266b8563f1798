// The connection list dialog and its monitor: see ConnectListDlg.h.
#include <winsock2.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "AnsiText.h"
#include "ConnectListDlg.h"
#include "ConnectionSnapshot.h"
#include "ConsoleSeams.h"
#include "DriverLink.h"
#include "TcpTable.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

volatile LONG BlockOverseasOption = 0;

namespace {

// Characters of list cells read back: the address column, the location column
// the filter looks at, and any other.
const int kAddressTextMax = 31;
const int kLocationTextMax = 127;
const int kCellTextMax = 255;

const wchar_t kDisconnect[] = L"断开IP连接";
const wchar_t kBlock[] = L"阻断IP连接";

CString CellText(CListCtrl& list, int row, int column, int maxChars) {
    std::vector<wchar_t> text(static_cast<size_t>(maxChars) + 1, L'\0');
    list.GetItemText(row, column, text.data(), maxChars + 1);
    return text.data();
}

// The console's location lookup (none without a main dialog).
Ost_QQwry* Locations() { return g_pMainDlg != NULL ? &g_pMainDlg->m_location : NULL; }

// Enables or disables a button of the dialog.
void EnableButton(CWnd* dialog, int id, BOOL enable) {
    if (CWnd* button = dialog->GetDlgItem(id)) button->EnableWindow(enable);
}

}  // namespace

void CListClass::FillConnectionList(CConnectListDlg* dialog) const {
    const std::vector<MIB_TCPROW> rows = CopyRows();
    for (size_t i = rows.size(); i-- > 0;) {
        const MIB_TCPROW& r = rows[i];
        dialog->AddConnectionRow(r.dwState, r.dwLocalAddr, r.dwLocalPort, r.dwRemoteAddr, r.dwRemotePort);
    }
}

DWORD WINAPI ResetTcpConnectionsByText(LPVOID param) {
    const std::string address = param != NULL ? static_cast<const char*>(param) : "";
    free(param);
    std::vector<MIB_TCPROW> rows;
    if (!ReadSortedTcpTable(&rows)) return 0;
    for (const MIB_TCPROW& row : rows)
        if (DottedNetworkAddress(row.dwRemoteAddr) == address) DeleteTcpConnection(row);
    return 1;
}

IMPLEMENT_DYNAMIC(CConnectListDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CConnectListDlg, CQelPDialog)
    ON_BN_CLICKED(IDC_CONN_REFRESH, &CConnectListDlg::OnRefresh)
    ON_BN_CLICKED(IDC_CONN_BLOCK_OVERSEAS, &CConnectListDlg::OnBlockOverseas)
    ON_BN_CLICKED(IDC_CONN_APPLY, &CConnectListDlg::OnApply)
    ON_BN_CLICKED(IDC_CONN_FILTER, &CConnectListDlg::OnFilter)
END_MESSAGE_MAP()

CConnectListDlg::CConnectListDlg(CWnd* pParent)
    : CQelPDialog(IDD_CONNECT_LIST, NULL), m_pStore(new CListClass), m_blockOverseas(0), m_rowIndexValid(true) {
    m_monitor.SetName("connection monitor");
    EnableThemedDrawing(TRUE, TRUE);
}

CConnectListDlg::~CConnectListDlg() {
    // The monitor uses the store: it ends first.
    StopWorkers();
    delete m_pStore;
}

void CConnectListDlg::StopWorkers() {
    m_monitor.StopAndJoin();
    for (std::unique_ptr<CWorkerThread>& worker : m_resetWorkers) worker->StopAndJoin();
    m_resetWorkers.clear();
}

void CConnectListDlg::StartReset(const std::string& address) {
    // Workers that have ended are joined and dropped.
    for (auto it = m_resetWorkers.begin(); it != m_resetWorkers.end();)
        it = (*it)->Join(0) ? m_resetWorkers.erase(it) : std::next(it);
    // The worker owns its copy of the text, whatever becomes of this call.
    char* copy = _strdup(address.c_str());
    if (copy == NULL) return;
    std::unique_ptr<CWorkerThread> worker(new CWorkerThread);
    worker->SetName("connection list reset");
    if (!worker->Start(&CConnectListDlg::ResetWorkerBody, copy)) {
        free(copy);
        return;
    }
    m_resetWorkers.push_back(std::move(worker));
}

void CConnectListDlg::ResetWorkerBody(const CWorkerStop&, void* param) { ResetTcpConnectionsByText(param); }

void CConnectListDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONN_LIST, m_connectionList);
    DDX_Control(pDX, IDC_CONN_ACTION, m_actionBox);
    DDX_Check(pDX, IDC_CONN_BLOCK_OVERSEAS, m_blockOverseas);
    DDX_Text(pDX, IDC_CONN_SEARCH, m_searchText);
}

BOOL CConnectListDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    m_connectionList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_connectionList.InsertColumn(0, L"IP地址", LVCFMT_CENTER, 125);
    m_connectionList.InsertColumn(1, L"端口", LVCFMT_CENTER, 50);
    m_connectionList.InsertColumn(2, L"连接状态", LVCFMT_CENTER, 80);
    m_connectionList.InsertColumn(3, L"连接数", LVCFMT_CENTER, 50);
    m_connectionList.InsertColumn(4, L"连接地", LVCFMT_CENTER, 260);
    // Inserted at their places, so that a sorted combo keeps this order too.
    m_actionBox.InsertString(0, kDisconnect);
    m_actionBox.InsertString(1, kBlock);
    m_actionBox.SetCurSel(1);

    m_monitor.Start(&CConnectListDlg::MonitorConnections, this);
    return TRUE;
}

void CConnectListDlg::MonitorConnections(const CWorkerStop& stop, void* param) {
    CConnectListDlg* dialog = static_cast<CConnectListDlg*>(param);
    std::vector<BYTE> buffer;  // the reading buffer, kept from one pass to the next
    while (!stop.StopRequested()) {
        // A size query that does not answer as expected is asked again soon;
        // a table that then cannot be read is an empty one (title 0).
        std::vector<MIB_TCPROW> table;
        if (!ReadSortedTcpTable(&table, &buffer)) {
            if (stop.WaitForStop(Seams().connectionRetryMs)) return;
            continue;
        }
        dialog->TakeSnapshot(table);
        if (stop.WaitForStop(Seams().connectionMonitorMs)) return;
        // The snapshot is as old as the pause: it goes, so that a table that
        // cannot be read from now on does not leave connections listed that
        // may be gone.
        dialog->m_pStore->RemoveAll();
    }
}

void CConnectListDlg::TakeSnapshot(const std::vector<MIB_TCPROW>& table) {
    ConnectionSnapshot snapshot =
        TakeConnectionSnapshot(table.data(), static_cast<DWORD>(table.size()), BlockOverseasOption != 0, Locations());
    for (DriverIpv4Address address : snapshot.block) AddBlackIp(MainDevice(), address);
    m_pStore->ReplaceRows(std::move(snapshot.rows));
    // No lock is held here: the title's cross-thread message may wait for the
    // UI thread, which may itself be taking the store's lock.
    ::SetWindowTextW(m_hWnd, ConnectionTitle(snapshot.count));
}

int CConnectListDlg::FindAddressRow(const CString& address) {
    if (m_rowIndexValid) {
        std::map<std::wstring, int>::const_iterator it = m_rowOfAddress.find(static_cast<LPCWSTR>(address));
        if (it == m_rowOfAddress.end()) return -1;
        if (it->second < m_connectionList.GetItemCount() &&
            CellText(m_connectionList, it->second, 0, kCellTextMax) == address)
            return it->second;
        m_rowIndexValid = false;  // the list was changed behind the index
    }
    const int count = m_connectionList.GetItemCount();
    for (int row = 0; row < count; ++row)
        if (CellText(m_connectionList, row, 0, kCellTextMax) == address) return row;
    return -1;
}

int CConnectListDlg::IncrementConnectionCount(const CString& address) {
    const int row = FindAddressRow(address);
    if (row < 0) return 1;
    CString count;
    count.Format(L"%d", _wtoi(CellText(m_connectionList, row, 3, kCellTextMax)) + 1);
    m_connectionList.SetItemText(row, 3, count);
    return 0;
}

void CConnectListDlg::AddConnectionRow(DWORD state, DWORD localAddress, DWORD localPort, DWORD remoteAddress,
                                       DWORD remotePort) {
    const std::string dotted = DottedNetworkAddress(remoteAddress);
    const CString address(FromAnsi(dotted).c_str());
    if (IncrementConnectionCount(address) == 0) return;

    CString port;
    port.Format(L"%u", static_cast<unsigned>(ntohs(static_cast<u_short>(localPort))));
    Ost_QQwry* locations = Locations();
    const CString location = locations != NULL ? CString(locations->LookupLocation(dotted.c_str())) : CString();

    const int row = m_connectionList.InsertItem(m_connectionList.GetItemCount(), address);
    m_connectionList.SetItemText(row, 1, port);
    m_connectionList.SetItemText(row, 2, ConnectionStateText(state));
    m_connectionList.SetItemText(row, 3, L"1");
    m_connectionList.SetItemText(row, 4, location);
    if (m_rowIndexValid) m_rowOfAddress[static_cast<LPCWSTR>(address)] = row;
}

void CConnectListDlg::OnRefresh() {
    EnableButton(this, IDC_CONN_REFRESH, FALSE);
    EnableButton(this, IDC_CONN_APPLY, FALSE);
    m_connectionList.SetRedraw(FALSE);
    m_connectionList.DeleteAllItems();
    m_rowOfAddress.clear();
    m_rowIndexValid = true;
    // The store is copied under its lock; the list is filled after.
    m_pStore->FillConnectionList(this);
    m_connectionList.SetRedraw(TRUE);
    m_connectionList.Invalidate();
    EnableButton(this, IDC_CONN_REFRESH, TRUE);
    EnableButton(this, IDC_CONN_APPLY, TRUE);
}

void CConnectListDlg::OnBlockOverseas() {
    UpdateData(TRUE);
    InterlockedExchange(&BlockOverseasOption, m_blockOverseas ? 1 : 0);
}

void CConnectListDlg::OnFilter() {
    UpdateData(TRUE);
    const int count = m_connectionList.GetItemCount();
    for (int row = 0; row < count; ++row)
        if (CellText(m_connectionList, row, 4, kLocationTextMax).Find(m_searchText) >= 0)
            m_connectionList.SetCheck(row, TRUE);
}

void CConnectListDlg::OnApply() {
    UpdateData(TRUE);
    EnableButton(this, IDC_CONN_APPLY, FALSE);
    CString action;
    const int selected = m_actionBox.GetCurSel();
    if (selected >= 0) m_actionBox.GetLBText(selected, action);
    const bool block = action == kBlock;

    // The list alone is edited here: the store is not involved, so no lock.
    for (int row = 0; row < m_connectionList.GetItemCount();) {
        if (!m_connectionList.GetCheck(row)) {
            ++row;
            continue;
        }
        const std::string address = ToAnsi(static_cast<LPCWSTR>(CellText(m_connectionList, row, 0, kAddressTextMax)));
        m_connectionList.DeleteItem(row);  // the next row moves up to `row`
        m_rowIndexValid = false;
        StartReset(address);
        if (block) AddBlackIp(MainDevice(), inet_addr(address.c_str()));
    }
    EnableButton(this, IDC_CONN_APPLY, TRUE);
}
