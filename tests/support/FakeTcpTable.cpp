// Synthetic TCP table for tests: see FakeTcpTable.h.
#include <winsock2.h>

#include <windows.h>

#include <cstring>

#include "FakeTcpTable.h"
#include "MessagePump.h"

namespace {

// The process-wide store behind every FakeTcpTable; never freed (see the header).
struct FakeStore {
    CRITICAL_SECTION lock;
    bool active = false;
    DWORD sizeQueryResult = ERROR_INSUFFICIENT_BUFFER;
    std::vector<MIB_TCPROW> rows;
    std::vector<MIB_TCPROW> setEntryCalls;
    size_t getTableCalls = 0;
    FakeStore() { InitializeCriticalSection(&lock); }
};

FakeStore& Store() {
    static FakeStore* store = new FakeStore;
    return *store;
}

class StoreLock {
public:
    StoreLock() { EnterCriticalSection(&Store().lock); }
    ~StoreLock() { LeaveCriticalSection(&Store().lock); }
};

// GetTcpTable over the store: the same answers as the system's for a table of
// the store's rows (size query, too-small buffer, read).
DWORD WINAPI FakeGetTcpTable(PMIB_TCPTABLE table, PULONG size, BOOL sorted) {
    StoreLock hold;
    FakeStore& s = Store();
    ++s.getTableCalls;
    if (!size) return ERROR_INVALID_PARAMETER;
    std::vector<MIB_TCPROW> rows = s.active ? s.rows : std::vector<MIB_TCPROW>();
    ULONG needed = static_cast<ULONG>(offsetof(MIB_TCPTABLE, table) + rows.size() * sizeof(MIB_TCPROW));
    if (!table && s.sizeQueryResult != ERROR_INSUFFICIENT_BUFFER) return s.sizeQueryResult;
    if (!table || *size < needed) {
        *size = needed;
        return ERROR_INSUFFICIENT_BUFFER;
    }
    table->dwNumEntries = static_cast<DWORD>(rows.size());
    if (!rows.empty())
        memcpy(reinterpret_cast<BYTE*>(table) + offsetof(MIB_TCPTABLE, table), rows.data(),
               rows.size() * sizeof(MIB_TCPROW));
    return NO_ERROR;
}

DWORD WINAPI FakeSetTcpEntry(PMIB_TCPROW row) {
    StoreLock hold;
    if (Store().active && row) Store().setEntryCalls.push_back(*row);
    return NO_ERROR;
}

}  // namespace

FakeTcpTable::FakeTcpTable() {
    {
        StoreLock hold;
        FakeStore& s = Store();
        s.active = true;
        s.sizeQueryResult = ERROR_INSUFFICIENT_BUFFER;
        s.rows.clear();
        s.setEntryCalls.clear();
        s.getTableCalls = 0;
    }
    replaced_ = ReplaceTcpTableFunctions(TcpTableFunctions{FakeGetTcpTable, FakeSetTcpEntry});
}

FakeTcpTable::~FakeTcpTable() {
    ReplaceTcpTableFunctions(replaced_);
    StoreLock hold;
    Store().active = false;
    Store().rows.clear();
}

void FakeTcpTable::SetRows(const std::vector<MIB_TCPROW>& rows) {
    StoreLock hold;
    Store().rows = rows;
}

void FakeTcpTable::FailSizeQuery(DWORD result) {
    StoreLock hold;
    Store().sizeQueryResult = result == NO_ERROR ? ERROR_INSUFFICIENT_BUFFER : result;
}

std::vector<MIB_TCPROW> FakeTcpTable::SetEntryCalls() const {
    StoreLock hold;
    return Store().setEntryCalls;
}

size_t FakeTcpTable::GetTableCalls() const {
    StoreLock hold;
    return Store().getTableCalls;
}

bool FakeTcpTable::WaitForSetEntryCalls(size_t count, DWORD maxMs) const {
    return PumpUntil([&] { return SetEntryCalls().size() >= count; }, maxMs);
}

MIB_TCPROW FakeTcpTable::Row(DWORD state, const char* localAddress, u_short localPort, const char* remoteAddress,
                             u_short remotePort) {
    MIB_TCPROW row;
    memset(&row, 0, sizeof row);
    row.dwState = state;
    row.dwLocalAddr = inet_addr(localAddress);
    row.dwLocalPort = htons(localPort);
    row.dwRemoteAddr = inet_addr(remoteAddress);
    row.dwRemotePort = htons(remotePort);
    return row;
}
