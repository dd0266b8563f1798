// The connection list dialog over a synthetic TCP table: the monitor's
// snapshots and title, the rows a refresh shows, blocking overseas addresses,
// the filter, cutting and blocking chosen addresses, and refresh and apply
// hammered while the monitor runs without pause.
#include <winsock2.h>

#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ConnectListDlg.h"
#include "ConnectionSnapshot.h"
#include "ConsoleSeams.h"
#include "FakeTcpTable.h"
#include "MessagePump.h"
#include "PageFixture.h"
#include "varnhold/resource.h"

namespace {

const u_short kRemotePort = 50000;

MIB_TCPROW Conn(DWORD state, const char* remote, u_short localPort = 80) {
    return FakeTcpTable::Row(state, "192.168.0.2", localPort, remote, kRemotePort);
}

class ConnectionListTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        InterlockedExchange(&BlockOverseasOption, 0);
    }
    void TearDown() override {
        if (dialog_.GetSafeHwnd() != NULL) {
            dialog_.StopWorkers();
            dialog_.DestroyWindow();
        }
        InterlockedExchange(&BlockOverseasOption, 0);
        PageFixture::TearDown();
    }

    // Creates the dialog (its monitor starts) and waits for the first
    // snapshot of `count` connections.
    void Open(int count) {
        ASSERT_TRUE(dialog_.Create(IDD_CONNECT_LIST, NULL));
        ASSERT_TRUE(WaitForTitle(count));
    }
    bool WaitForTitle(int count) {
        const CString expected = ConnectionTitle(count);
        return PumpUntil([&] {
            CString title;
            dialog_.GetWindowText(title);
            return title == expected;
        });
    }
    void Refresh() { Click(dialog_, IDC_CONN_REFRESH); }
    CListCtrl& list() { return dialog_.m_connectionList; }
    // The row showing `address`, or -1.
    int RowOf(const wchar_t* address) {
        for (int i = 0; i < list().GetItemCount(); ++i)
            if (Cell(list(), i, 0) == address) return i;
        return -1;
    }
    void Filter(const wchar_t* text) {
        dialog_.SetDlgItemText(IDC_CONN_SEARCH, text);
        Click(dialog_, IDC_CONN_FILTER);
    }
    void Apply(int action) {
        dialog_.m_actionBox.SetCurSel(action);
        Click(dialog_, IDC_CONN_APPLY);
    }

    ConsoleSeamsScope seams_;
    FakeTcpTable table_;
    CConnectListDlg dialog_;
};

TEST_F(ConnectionListTest, ColumnsAndActions) {
    Open(0);
    ExpectColumns(list(), {{L"IP地址", 125, LVCFMT_CENTER},
                           {L"端口", 50, LVCFMT_CENTER},
                           {L"连接状态", 80, LVCFMT_CENTER},
                           {L"连接数", 50, LVCFMT_CENTER},
                           {L"连接地", 260, LVCFMT_CENTER}});
    EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES), list().GetExtendedStyle());
    ASSERT_EQ(2, dialog_.m_actionBox.GetCount());
    CString first, second;
    dialog_.m_actionBox.GetLBText(0, first);
    dialog_.m_actionBox.GetLBText(1, second);
    EXPECT_EQ(L"断开IP连接", first);
    EXPECT_EQ(L"阻断IP连接", second);
    EXPECT_EQ(1, dialog_.m_actionBox.GetCurSel());
    EXPECT_FALSE(dialog_.IsWindowVisible());
}

TEST_F(ConnectionListTest, OneRowPerRemoteAddressWithItsStateCountAndLocation) {
    table_.SetRows({
        Conn(2, "0.0.0.0"),  // listening
        Conn(5, "127.0.0.1", 8080),
        Conn(5, "1.0.0.9", 80),
        Conn(5, "1.0.0.9", 81),
        Conn(8, "1.0.0.9", 82),
        Conn(3, "58.0.0.3"),
        Conn(5, "58.0.0.5"),
        Conn(6, "58.0.0.6"),
        Conn(7, "58.0.0.7"),
        Conn(8, "58.0.0.8"),
        Conn(10, "58.0.0.10"),
        Conn(11, "58.0.0.11"),
        Conn(4, "58.0.0.4"),
    });
    Open(11);
    EXPECT_EQ(0, list().GetItemCount());  // the monitor does not fill the list
    Refresh();
    ASSERT_EQ(9, list().GetItemCount());
    EXPECT_EQ(-1, RowOf(L"0.0.0.0"));
    EXPECT_EQ(-1, RowOf(L"127.0.0.1"));

    // Rows come from the last stored connection to the first.
    EXPECT_EQ(L"58.0.0.4", Cell(list(), 0, 0));
    const int row = RowOf(L"1.0.0.9");
    ASSERT_EQ(8, row);
    EXPECT_EQ(L"82", Cell(list(), row, 1));  // the last stored of the three
    EXPECT_EQ(L"关闭等待", Cell(list(), row, 2));
    EXPECT_EQ(L"3", Cell(list(), row, 3));
    EXPECT_EQ(L"美国 加利福尼亚州", Cell(list(), row, 4));

    const struct {
        const wchar_t* address;
        const wchar_t* state;
    } states[] = {{L"58.0.0.3", L"半连接"},    {L"58.0.0.5", L"连接"},     {L"58.0.0.6", L"FIN1等待"},
                  {L"58.0.0.7", L"FIN2等待"},  {L"58.0.0.8", L"关闭等待"}, {L"58.0.0.10", L"ACK确认等待"},
                  {L"58.0.0.11", L"超时等待"}, {L"58.0.0.4", L"4"}};
    for (const auto& s : states) {
        const int r = RowOf(s.address);
        ASSERT_GE(r, 0) << CString(s.address);
        EXPECT_EQ(s.state, Cell(list(), r, 2)) << CString(s.address);
        EXPECT_EQ(L"1", Cell(list(), r, 3));
        EXPECT_EQ(L"80", Cell(list(), r, 1));
        EXPECT_EQ(L"中国 北京市", Cell(list(), r, 4));
    }

    // A refresh shows the store afresh.
    Refresh();
    EXPECT_EQ(9, list().GetItemCount());
    EXPECT_EQ(L"3", Cell(list(), RowOf(L"1.0.0.9"), 3));
}

TEST_F(ConnectionListTest, UnreadableTablesCountNothing) {
    table_.FailSizeQuery(ERROR_NOT_SUPPORTED);
    Seams().connectionRetryMs = 5;
    table_.SetRows({Conn(5, "1.0.0.9")});
    ASSERT_TRUE(dialog_.Create(IDD_CONNECT_LIST, NULL));
    // The monitor keeps asking (every 5 ms here) and stores nothing.
    const size_t calls = table_.GetTableCalls();
    EXPECT_TRUE(PumpUntil([&] { return table_.GetTableCalls() > calls + 3; }));
    Refresh();
    EXPECT_EQ(0, list().GetItemCount());
    table_.FailSizeQuery(NO_ERROR);
    EXPECT_TRUE(WaitForTitle(1));
}

// After each pause the snapshot goes: when the table can no longer be read,
// a refresh lists nothing rather than the connections of the last snapshot.
TEST_F(ConnectionListTest, TheSnapshotGoesAfterThePause) {
    Seams().connectionMonitorMs = 20;
    Seams().connectionRetryMs = 5;
    table_.SetRows({Conn(5, "1.0.0.9")});
    Open(1);
    table_.FailSizeQuery(ERROR_NOT_SUPPORTED);
    const size_t calls = table_.GetTableCalls();
    ASSERT_TRUE(PumpUntil([&] { return table_.GetTableCalls() > calls + 3; }));
    Refresh();
    EXPECT_EQ(0, list().GetItemCount());
    table_.FailSizeQuery(NO_ERROR);
    ASSERT_TRUE(PumpUntil([&] {
        Refresh();
        return list().GetItemCount() == 1;
    }));
    EXPECT_EQ(0, RowOf(L"1.0.0.9"));
}

TEST_F(ConnectionListTest, OverseasEstablishedConnectionsAreBlockedCountedAndNotListed) {
    Seams().connectionMonitorMs = 20;
    table_.SetRows({Conn(5, "2.0.0.1"), Conn(8, "2.0.0.2"), Conn(5, "58.1.1.1")});
    Open(3);
    Click(dialog_, IDC_CONN_BLOCK_OVERSEAS);
    EXPECT_EQ(1, BlockOverseasOption);
    ASSERT_TRUE(PumpUntil([&] { return !LogOf(0x222028).empty(); }));
    const std::vector<KorlSimLogEntry> blocked = LogOf(0x222028);
    EXPECT_EQ(4u, blocked[0].inputLength);
    const uint8_t expected[4] = {2, 0, 0, 1};
    EXPECT_EQ(0, memcmp(expected, blocked[0].input, 4));
    // Passes go on: the store holds what the blocked pass kept (between two
    // passes it is empty for a moment, so the refresh is tried until it
    // meets a snapshot).
    const size_t before = LogOf(0x222028).size();
    ASSERT_TRUE(PumpUntil([&] { return LogOf(0x222028).size() > before; }));
    EXPECT_TRUE(WaitForTitle(3));
    EXPECT_TRUE(PumpUntil([&] {
        Refresh();
        return list().GetItemCount() > 0;
    }));
    EXPECT_EQ(2, list().GetItemCount());
    EXPECT_EQ(-1, RowOf(L"2.0.0.1"));
    EXPECT_GE(RowOf(L"2.0.0.2"), 0);  // not established
    EXPECT_GE(RowOf(L"58.1.1.1"), 0);

    Click(dialog_, IDC_CONN_BLOCK_OVERSEAS);
    EXPECT_EQ(0, BlockOverseasOption);
}

TEST_F(ConnectionListTest, FilterChecksMatchingRowsAndAnEmptyTextChecksAll) {
    table_.SetRows({Conn(5, "1.0.0.9"), Conn(5, "58.0.0.3"), Conn(5, "2.0.0.2")});
    Open(3);
    Refresh();
    Filter(L"美国");
    EXPECT_TRUE(list().GetCheck(RowOf(L"1.0.0.9")));
    EXPECT_FALSE(list().GetCheck(RowOf(L"58.0.0.3")));
    EXPECT_FALSE(list().GetCheck(RowOf(L"2.0.0.2")));
    Filter(L"日本");  // the row checked before stays checked
    EXPECT_TRUE(list().GetCheck(RowOf(L"1.0.0.9")));
    EXPECT_TRUE(list().GetCheck(RowOf(L"2.0.0.2")));
    EXPECT_FALSE(list().GetCheck(RowOf(L"58.0.0.3")));
    Filter(L"");
    for (int i = 0; i < list().GetItemCount(); ++i) EXPECT_TRUE(list().GetCheck(i)) << i;
}

TEST_F(ConnectionListTest, DisconnectCutsTheCheckedAddressesOnly) {
    table_.SetRows({Conn(5, "1.0.0.9", 80), Conn(5, "1.0.0.9", 81), Conn(5, "58.0.0.3"), Conn(5, "2.0.0.2")});
    Open(4);
    Refresh();
    list().SetCheck(RowOf(L"1.0.0.9"), TRUE);
    list().SetCheck(RowOf(L"58.0.0.3"), TRUE);
    Apply(0);  // "断开IP连接"
    EXPECT_EQ(1, list().GetItemCount());
    EXPECT_EQ(L"2.0.0.2", Cell(list(), 0, 0));
    ASSERT_TRUE(table_.WaitForSetEntryCalls(3));
    FlushEvents();
    std::vector<MIB_TCPROW> cut = table_.SetEntryCalls();
    ASSERT_EQ(3u, cut.size());
    int fromFirst = 0, fromSecond = 0;
    for (const MIB_TCPROW& r : cut) {
        EXPECT_EQ(12u, r.dwState);
        if (DottedNetworkAddress(r.dwRemoteAddr) == "1.0.0.9") ++fromFirst;
        if (DottedNetworkAddress(r.dwRemoteAddr) == "58.0.0.3") ++fromSecond;
    }
    EXPECT_EQ(2, fromFirst);
    EXPECT_EQ(1, fromSecond);
    EXPECT_TRUE(LogOf(0x222028).empty());
}

// The resets of an apply run on workers of the dialog: stopping the dialog's
// workers waits for them, so none is left in flight when it goes.
TEST_F(ConnectionListTest, StoppingTheWorkersWaitsForTheResetsOfAnApply) {
    LONG before = CWorkerThread::LiveCount();
    std::vector<MIB_TCPROW> rows;
    for (int i = 0; i < 30; ++i) {
        std::string address = "58.0.0." + std::to_string(i + 1);
        rows.push_back(Conn(5, address.c_str()));
    }
    table_.SetRows(rows);
    Open(30);
    Refresh();
    Filter(L"");
    Apply(0);
    dialog_.StopWorkers();
    EXPECT_EQ(before, CWorkerThread::LiveCount());
    EXPECT_EQ(30u, table_.SetEntryCalls().size());
}

TEST_F(ConnectionListTest, BlockAlsoBlackListsTheCheckedAddresses) {
    table_.SetRows({Conn(5, "58.0.0.3"), Conn(5, "2.0.0.2")});
    Open(2);
    Refresh();
    list().SetCheck(RowOf(L"2.0.0.2"), TRUE);
    Apply(1);  // "阻断IP连接"
    EXPECT_EQ(1, list().GetItemCount());
    ASSERT_TRUE(table_.WaitForSetEntryCalls(1));
    std::vector<KorlSimLogEntry> blocked = LogOf(0x222028);
    ASSERT_EQ(1u, blocked.size());
    const uint8_t expected[4] = {2, 0, 0, 2};
    EXPECT_EQ(0, memcmp(expected, blocked[0].input, 4));
}

TEST_F(ConnectionListTest, RefreshAndApplyWhileTheMonitorRunsWithoutPause) {
    Seams().connectionMonitorMs = 1;
    std::vector<MIB_TCPROW> rows;
    for (int i = 0; i < 200; ++i) {
        std::string address = "58.0." + std::to_string(i % 20) + ".1";
        rows.push_back(Conn(5, address.c_str(), static_cast<u_short>(1000 + i)));
    }
    table_.SetRows(rows);
    Open(200);
    for (int round = 0; round < 200; ++round) {
        Refresh();
        ASSERT_LE(list().GetItemCount(), 20);
        if (round % 25 == 0) {
            Filter(L"");
            Apply(0);
            EXPECT_EQ(0, list().GetItemCount());
        }
    }
    Refresh();
    EXPECT_EQ(20, list().GetItemCount());
    int total = 0;
    for (int i = 0; i < list().GetItemCount(); ++i) total += _wtoi(Cell(list(), i, 3));
    EXPECT_EQ(200, total);
}

}  // namespace
