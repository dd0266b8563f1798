// What the connection monitor keeps of a TCP table (skipped, counted, kept
// and black-listed rows), the list's state and address texts, and the
// connection store's copy and replace under its lock.
#include <winsock2.h>

#include <windows.h>

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "CListClass.h"
#include "ConnectionSnapshot.h"
#include "LocationFile.h"
#include "Ost_QQwry.h"
#include "ScratchFolder.h"

namespace {

DWORD NetworkIp(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const uint8_t bytes[4] = {a, b, c, d};  // network order
    DWORD v;
    memcpy(&v, bytes, 4);
    return v;
}

MIB_TCPROW TcpRow(DWORD state, DWORD remote, uint16_t localPort) {
    MIB_TCPROW r;
    memset(&r, 0, sizeof r);
    r.dwState = state;
    r.dwLocalAddr = NetworkIp(192, 168, 0, 2);
    r.dwLocalPort = htons(localPort);
    r.dwRemoteAddr = remote;
    r.dwRemotePort = htons(50000);
    return r;
}

class ConnectionSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteFileBytes(folder_.File(L"IPList.dll"), SampleLocationFile()));
        ASSERT_TRUE(lookup_.OpenDatabase(L"./IPList.dll"));
    }

    ScratchFolder folder_{L"connections"};
    Ost_QQwry lookup_;
};

TEST(ConnectionTexts, States) {
    const struct {
        DWORD state;
        const wchar_t* text;
    } cases[] = {
        {3, L"半连接"},       {5, L"连接"},      {6, L"FIN1等待"}, {7, L"FIN2等待"}, {8, L"关闭等待"},
        {10, L"ACK确认等待"}, {11, L"超时等待"}, {4, L"4"},        {1, L"1"},        {12, L"12"},
    };
    for (const auto& c : cases) EXPECT_EQ(CString(c.text), ConnectionStateText(c.state)) << c.state;
}

TEST(ConnectionTexts, AddressesAndTitle) {
    EXPECT_EQ("1.0.0.9", DottedNetworkAddress(NetworkIp(1, 0, 0, 9)));
    EXPECT_EQ("255.255.255.255", DottedNetworkAddress(NetworkIp(255, 255, 255, 255)));
    EXPECT_EQ("0.0.0.0", DottedNetworkAddress(0));
    EXPECT_EQ(CString(L"高级连接管理 当前连接: 3 个"), ConnectionTitle(3));
}

TEST_F(ConnectionSnapshotTest, LoopbackAndListeningRowsAreNeitherCountedNorKept) {
    const MIB_TCPROW rows[] = {
        TcpRow(2, NetworkIp(0, 0, 0, 0), 80),                                          // listening
        TcpRow(5, NetworkIp(127, 0, 0, 1), 8080),                                      // loopback
        TcpRow(5, NetworkIp(1, 0, 0, 9), 80), TcpRow(5, NetworkIp(127, 0, 0, 2), 80),  // other loopback addresses count
    };
    ConnectionSnapshot s = TakeConnectionSnapshot(rows, 4, false, &lookup_);
    EXPECT_EQ(2, s.count);
    ASSERT_EQ(2u, s.rows.size());
    EXPECT_EQ(NetworkIp(1, 0, 0, 9), s.rows[0].dwRemoteAddr);
    EXPECT_EQ(NetworkIp(127, 0, 0, 2), s.rows[1].dwRemoteAddr);
    EXPECT_TRUE(s.block.empty());
}

TEST_F(ConnectionSnapshotTest, OverseasEstablishedConnectionsAreCountedAndBlockedNotKept) {
    const MIB_TCPROW rows[] = {
        TcpRow(5, NetworkIp(2, 0, 0, 1), 80),     // 日本, established: blocked
        TcpRow(8, NetworkIp(2, 0, 0, 2), 80),     // 日本, closing: kept
        TcpRow(5, NetworkIp(58, 1, 2, 3), 80),    // 中国: kept
        TcpRow(5, NetworkIp(7, 0, 0, 7), 443),    // 台湾省: blocked
        TcpRow(5, NetworkIp(200, 0, 0, 1), 443),  // 未知区域: kept
    };
    ConnectionSnapshot on = TakeConnectionSnapshot(rows, 5, true, &lookup_);
    EXPECT_EQ(5, on.count);
    ASSERT_EQ(3u, on.rows.size());
    EXPECT_EQ(NetworkIp(2, 0, 0, 2), on.rows[0].dwRemoteAddr);
    EXPECT_EQ(NetworkIp(58, 1, 2, 3), on.rows[1].dwRemoteAddr);
    EXPECT_EQ(NetworkIp(200, 0, 0, 1), on.rows[2].dwRemoteAddr);
    ASSERT_EQ(2u, on.block.size());
    EXPECT_EQ(NetworkIp(2, 0, 0, 1), on.block[0]);
    EXPECT_EQ(NetworkIp(7, 0, 0, 7), on.block[1]);

    ConnectionSnapshot off = TakeConnectionSnapshot(rows, 5, false, &lookup_);
    EXPECT_EQ(5, off.count);
    EXPECT_EQ(5u, off.rows.size());
    EXPECT_TRUE(off.block.empty());
    // Without a location database nothing is overseas.
    EXPECT_TRUE(TakeConnectionSnapshot(rows, 5, true, nullptr).block.empty());
}

TEST(ConnectionTexts, OverseasNames) {
    const struct {
        const wchar_t* location;
        bool overseas;
    } cases[] = {
        {L"台湾省 中华电信", true},   {L"埃及 开罗", true},
        {L"美国 加利福尼亚州", true}, {L"韩国 首尔", true},
        {L"日本 东京都", true},       {L"越南 河内", true},
        {L"老挝 万象", true},         {L"柬埔寨 ", true},
        {L"新加坡 星和视界", true},   {L"俄罗斯 莫斯科", true},
        {L"香港 电讯盈科", true},     {L"中国 北京市", false},
        {L"未知区域", false},         {L"", false},
        {L"中国 首尔", false},
    };
    for (const auto& c : cases) {
        CStringA ansi(c.location);
        EXPECT_EQ(c.overseas, IsOverseasLocation(ansi)) << CString(c.location);
    }
}

TEST(ConnectionStore, ReplaceCopyAndRemove) {
    CListClass store;
    EXPECT_EQ(0, store.GetCount());
    std::vector<MIB_TCPROW> rows = {TcpRow(5, NetworkIp(1, 0, 0, 1), 80), TcpRow(3, NetworkIp(1, 0, 0, 2), 81)};
    store.ReplaceRows(rows);
    EXPECT_EQ(2, store.GetCount());
    std::vector<MIB_TCPROW> copy = store.CopyRows();
    ASSERT_EQ(2u, copy.size());
    EXPECT_EQ(0, memcmp(rows.data(), copy.data(), 2 * sizeof(MIB_TCPROW)));
    store.ReplaceRows({TcpRow(5, NetworkIp(1, 0, 0, 3), 82)});
    EXPECT_EQ(1, store.GetCount());
    store.RemoveAll();
    EXPECT_TRUE(store.CopyRows().empty());
}

TEST(ConnectionStore, CopiesAreWholeSnapshotsWhileAnotherThreadReplaces) {
    CListClass store;
    std::atomic<bool> stop(false);
    // Every snapshot holds rows of one remote address only, in a count equal
    // to its last number: a torn copy would mix them.
    std::thread writer([&] {
        for (uint8_t n = 1; !stop; n = static_cast<uint8_t>(n % 50 + 1)) {
            std::vector<MIB_TCPROW> rows(n, TcpRow(5, NetworkIp(1, 0, 0, n), 80));
            store.ReplaceRows(rows);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        std::vector<MIB_TCPROW> copy = store.CopyRows();
        if (copy.empty()) continue;
        const DWORD address = copy[0].dwRemoteAddr;
        EXPECT_EQ(copy.size(), static_cast<size_t>(reinterpret_cast<const uint8_t*>(&address)[3]));
        for (const MIB_TCPROW& r : copy) ASSERT_EQ(address, r.dwRemoteAddr);
    }
    stop = true;
    writer.join();
}

}  // namespace
