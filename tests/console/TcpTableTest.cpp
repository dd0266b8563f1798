// The IP Helper seam: the console reads the table and cuts connections
// through the replaceable pair, and the fake table stands in for the system.
#include <winsock2.h>

#include <windows.h>

#include <cstddef>
#include <gtest/gtest.h>
#include <iphlpapi.h>
#include <vector>

#include "FakeTcpTable.h"
#include "TcpTable.h"

namespace {

TEST(TcpTableTest, ReadsTheSyntheticRowsInOrder) {
    FakeTcpTable fake;
    const std::vector<MIB_TCPROW> rows = {
        FakeTcpTable::Row(5, "192.168.0.2", 80, "1.0.0.9", 40000),
        FakeTcpTable::Row(2, "0.0.0.0", 443, "0.0.0.0", 0),
        FakeTcpTable::Row(11, "192.168.0.2", 8080, "7.7.7.7", 51234),
    };
    fake.SetRows(rows);
    std::vector<MIB_TCPROW> read;
    ASSERT_TRUE(ReadSortedTcpTable(&read));
    ASSERT_EQ(3u, read.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].dwState, read[i].dwState) << i;
        EXPECT_EQ(rows[i].dwRemoteAddr, read[i].dwRemoteAddr) << i;
        EXPECT_EQ(rows[i].dwLocalPort, read[i].dwLocalPort) << i;
    }
    // The size query and the read: two calls.
    EXPECT_EQ(2u, fake.GetTableCalls());
    // Ports travel in network order, as the system gives them.
    EXPECT_EQ(htons(80), read[0].dwLocalPort);
    EXPECT_EQ(inet_addr("1.0.0.9"), read[0].dwRemoteAddr);
}

// A kept buffer is made one byte above the size asked for, and only anew
// when a larger table needs it; otherwise it is zeroed and used again.
TEST(TcpTableTest, AKeptBufferGrowsOnlyWhenTooSmallAndIsZeroedOtherwise) {
    FakeTcpTable fake;
    auto rows = [](int n) {
        std::vector<MIB_TCPROW> r;
        for (int i = 0; i < n; ++i) r.push_back(FakeTcpTable::Row(5, "10.0.0.1", 80 + i, "1.2.3.4", 1000));
        return r;
    };
    std::vector<BYTE> buffer;
    std::vector<MIB_TCPROW> read;
    fake.SetRows(rows(3));
    ASSERT_TRUE(ReadSortedTcpTable(&read, &buffer));
    EXPECT_EQ(3u, read.size());
    const size_t three = offsetof(MIB_TCPTABLE, table) + 3 * sizeof(MIB_TCPROW);
    EXPECT_EQ(three + 1, buffer.size());
    const BYTE* first = buffer.data();

    fake.SetRows(rows(1));
    ASSERT_TRUE(ReadSortedTcpTable(&read, &buffer));
    ASSERT_EQ(1u, read.size());
    EXPECT_EQ(first, buffer.data());
    EXPECT_EQ(three + 1, buffer.size());
    // Only the one row was written; the rest of the buffer was zeroed.
    for (size_t i = offsetof(MIB_TCPTABLE, table) + sizeof(MIB_TCPROW); i < buffer.size(); ++i)
        ASSERT_EQ(0, buffer[i]) << i;

    fake.SetRows(rows(5));
    ASSERT_TRUE(ReadSortedTcpTable(&read, &buffer));
    EXPECT_EQ(5u, read.size());
    EXPECT_EQ(offsetof(MIB_TCPTABLE, table) + 5 * sizeof(MIB_TCPROW) + 1, buffer.size());
}

TEST(TcpTableTest, ASizeQueryThatDoesNotAskForABufferReadsNothing) {
    FakeTcpTable fake;
    fake.SetRows({FakeTcpTable::Row(5, "10.0.0.1", 80, "1.2.3.4", 1000)});
    fake.FailSizeQuery(ERROR_NOT_SUPPORTED);
    std::vector<MIB_TCPROW> read(2);
    EXPECT_FALSE(ReadSortedTcpTable(&read));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(1u, fake.GetTableCalls());
}

TEST(TcpTableTest, AnEmptyTableIsReadAsNoRows) {
    FakeTcpTable fake;
    std::vector<MIB_TCPROW> read;
    EXPECT_TRUE(ReadSortedTcpTable(&read));
    EXPECT_TRUE(read.empty());
}

// A table that grew between the size query and the read is asked for again.
TEST(TcpTableTest, ATableThatGrowsIsReadAgainWithTheNewSize) {
    static int calls;
    calls = 0;
    struct Growing {
        static DWORD WINAPI Get(PMIB_TCPTABLE table, PULONG size, BOOL) {
            ++calls;
            DWORD rows = calls == 1 ? 1 : 4;  // the size query sees one row, the reads four
            ULONG needed = static_cast<ULONG>(offsetof(MIB_TCPTABLE, table) + rows * sizeof(MIB_TCPROW));
            if (!table || *size < needed) {
                *size = needed;
                return ERROR_INSUFFICIENT_BUFFER;
            }
            table->dwNumEntries = rows;
            MIB_TCPROW* out =
                reinterpret_cast<MIB_TCPROW*>(reinterpret_cast<BYTE*>(table) + offsetof(MIB_TCPTABLE, table));
            for (DWORD i = 0; i < rows; ++i) out[i] = FakeTcpTable::Row(5, "10.0.0.1", 80, "1.2.3.4", 1000 + i);
            return NO_ERROR;
        }
    };
    TcpTableFunctions old = ReplaceTcpTableFunctions(TcpTableFunctions{Growing::Get, nullptr});
    std::vector<MIB_TCPROW> read;
    BOOL ok = ReadSortedTcpTable(&read);
    ReplaceTcpTableFunctions(old);
    EXPECT_TRUE(ok);
    EXPECT_EQ(4u, read.size());
    EXPECT_EQ(3, calls);
}

TEST(TcpTableTest, CuttingAConnectionSendsItsRowWithTheDeleteState) {
    FakeTcpTable fake;
    MIB_TCPROW row = FakeTcpTable::Row(5, "192.168.0.2", 80, "1.0.0.9", 40000);
    EXPECT_EQ(static_cast<DWORD>(NO_ERROR), DeleteTcpConnection(row));
    std::vector<MIB_TCPROW> calls = fake.SetEntryCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(12u, calls[0].dwState);
    EXPECT_EQ(row.dwRemoteAddr, calls[0].dwRemoteAddr);
    EXPECT_EQ(row.dwRemotePort, calls[0].dwRemotePort);
    EXPECT_EQ(row.dwLocalAddr, calls[0].dwLocalAddr);
    EXPECT_EQ(row.dwLocalPort, calls[0].dwLocalPort);
}

TEST(TcpTableTest, TheSystemFunctionsAreBackWhenTheFakeGoes) {
    TcpTableFunctions before = ReplaceTcpTableFunctions(TcpTableFunctions{nullptr, nullptr});
    EXPECT_EQ(SystemTcpTableFunctions().getTcpTable, before.getTcpTable);
    {
        FakeTcpTable fake;
        TcpTableFunctions during = ReplaceTcpTableFunctions(TcpTableFunctions{nullptr, nullptr});
        EXPECT_NE(SystemTcpTableFunctions().getTcpTable, during.getTcpTable);
        ReplaceTcpTableFunctions(during);
    }
    TcpTableFunctions after = ReplaceTcpTableFunctions(TcpTableFunctions{nullptr, nullptr});
    EXPECT_EQ(SystemTcpTableFunctions().getTcpTable, after.getTcpTable);
    EXPECT_EQ(SystemTcpTableFunctions().setTcpEntry, after.setTcpEntry);
}

// The system's own table answers the size query as the console expects (a
// smoke test of the real call; its rows are whatever the machine has).
TEST(TcpTableTest, TheSystemTableCanBeRead) {
    std::vector<MIB_TCPROW> read;
    EXPECT_TRUE(ReadSortedTcpTable(&read));
}

}  // namespace
