// Connection list benchmark: what one pass of the connection monitor costs
// over a synthetic TCP table (the table read through the TCP-table seam, the
// snapshot with a location lookup for every established connection as the
// block-overseas option asks, and the hand-over to the store), and what one
// refresh of the connection list dialog costs over the stored rows (one row
// and one location lookup per remote address). The location file is a
// generated one with many ranges; every address lies in one of them.
//   connectionbench [connections]   (default 10000)
#include <winsock2.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ConnectListDlg.h"
#include "ConnectionSnapshot.h"
#include "ConsoleSeams.h"
#include "FakeTcpTable.h"
#include "LocationFile.h"
#include "MessagePump.h"
#include "TcpTable.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

// `count` connections from distinct remote addresses inside the generated
// ranges (1.0.0.0 on, /24 each), every eighth one not established.
std::vector<MIB_TCPROW> SyntheticTable(int count) {
    std::vector<MIB_TCPROW> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int net = i / 200, host = i % 200 + 1;
        std::string remote = std::to_string(1 + net / 65536) + "." + std::to_string(net / 256 % 256) + "." +
                             std::to_string(net % 256) + "." + std::to_string(host);
        rows.push_back(FakeTcpTable::Row(i % 8 ? 5 : 8, "192.168.0.2", static_cast<u_short>(80 + i % 3), remote.c_str(),
                                         static_cast<u_short>(40000 + i % 20000)));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    const int connections = argc > 1 ? atoi(argv[1]) : 10000;
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring locations = std::wstring(folder) + L"connectionbench-IPList.dll";
    if (!WriteFileBytes(locations, LargeLocationFile(100000))) {
        fprintf(stderr, "cannot write the location file\n");
        return 1;
    }

    CvarnholdDlg mainDialog;
    mainDialog.m_location.OpenDatabase(locations.c_str());
    g_pMainDlg = &mainDialog;
    ConsoleSeamsScope seams;
    Seams().connectionMonitorMs = 3600000;  // the dialog's own monitor runs once
    FakeTcpTable table;
    table.SetRows(SyntheticTable(connections));

    // One monitor pass, with and without the overseas lookups.
    for (int overseas = 0; overseas < 2; ++overseas) {
        CListClass store;
        const double start = Now();
        std::vector<MIB_TCPROW> rows;
        ReadSortedTcpTable(&rows);
        ConnectionSnapshot snapshot =
            TakeConnectionSnapshot(rows.data(), static_cast<DWORD>(rows.size()), overseas != 0, &mainDialog.m_location);
        store.ReplaceRows(std::move(snapshot.rows));
        const double seconds = Now() - start;
        printf("monitor pass, %d connections, overseas %s: %.1f ms (%d counted, %d kept, %d to block)\n", connections,
               overseas ? "on" : "off", seconds * 1000, snapshot.count, store.GetCount(),
               static_cast<int>(snapshot.block.size()));
    }

    // One refresh of the dialog over the store its monitor filled.
    CConnectListDlg dialog;
    if (!dialog.Create(IDD_CONNECT_LIST, NULL)) {
        fprintf(stderr, "cannot create the connection list dialog\n");
        return 1;
    }
    if (!PumpUntil([&] { return dialog.m_pStore->GetCount() == connections; }, 60000)) {
        fprintf(stderr, "the monitor did not fill the store\n");
        return 1;
    }
    const double start = Now();
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONN_REFRESH, BN_CLICKED),
                       (LPARAM)dialog.GetDlgItem(IDC_CONN_REFRESH)->GetSafeHwnd());
    const double seconds = Now() - start;
    printf("refresh, %d connections: %.1f ms (%d rows)\n", connections, seconds * 1000,
           dialog.m_connectionList.GetItemCount());
    dialog.StopWorkers();
    dialog.DestroyWindow();
    g_pMainDlg = NULL;
    DeleteFileW(locations.c_str());
    return 0;
}
