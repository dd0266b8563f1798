// The console's IP Helper access: see TcpTable.h.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <iphlpapi.h>

#include "TcpTable.h"

namespace {

// How often a table that keeps growing between the size query and the read
// is asked for again before the pass gives up.
const int kTableReadAttempts = 3;

// The current pair. Reset threads and the connection monitor read it while a
// test may be replacing it, so each member is one atomic word.
std::atomic<GetTcpTableFunction> g_getTcpTable{nullptr};
std::atomic<SetTcpEntryFunction> g_setTcpEntry{nullptr};

DWORD WINAPI SystemGetTcpTable(PMIB_TCPTABLE table, PULONG size, BOOL sorted) {
    return GetTcpTable(table, size, sorted);
}

DWORD WINAPI SystemSetTcpEntry(PMIB_TCPROW row) { return SetTcpEntry(row); }

}  // namespace

TcpTableFunctions SystemTcpTableFunctions() { return TcpTableFunctions{SystemGetTcpTable, SystemSetTcpEntry}; }

TcpTableFunctions ReplaceTcpTableFunctions(const TcpTableFunctions& functions) {
    TcpTableFunctions old{g_getTcpTable.exchange(functions.getTcpTable), g_setTcpEntry.exchange(functions.setTcpEntry)};
    if (!old.getTcpTable) old.getTcpTable = SystemGetTcpTable;
    if (!old.setTcpEntry) old.setTcpEntry = SystemSetTcpEntry;
    return old;
}

DWORD CallGetTcpTable(PMIB_TCPTABLE table, PULONG size, BOOL sorted) {
    GetTcpTableFunction get = g_getTcpTable.load();
    return (get ? get : SystemGetTcpTable)(table, size, sorted);
}

DWORD CallSetTcpEntry(PMIB_TCPROW row) {
    SetTcpEntryFunction set = g_setTcpEntry.load();
    return (set ? set : SystemSetTcpEntry)(row);
}

BOOL ReadSortedTcpTable(std::vector<MIB_TCPROW>* rows, std::vector<BYTE>* kept) {
    rows->clear();
    ULONG size = 0;
    if (CallGetTcpTable(nullptr, &size, TRUE) != ERROR_INSUFFICIENT_BUFFER) return FALSE;
    std::vector<BYTE> own;
    std::vector<BYTE>& buffer = kept != nullptr ? *kept : own;
    for (int attempt = 0; attempt < kTableReadAttempts; ++attempt) {
        // Room for the header even when the size answered is smaller.
        const size_t needed = size < sizeof(MIB_TCPTABLE) ? sizeof(MIB_TCPTABLE) : size;
        if (needed > buffer.size()) {
            std::vector<BYTE>().swap(buffer);
            buffer.assign(needed + 1, 0);
        } else {
            std::fill(buffer.begin(), buffer.end(), 0);
        }
        ULONG capacity = static_cast<ULONG>(buffer.size());
        PMIB_TCPTABLE table = reinterpret_cast<PMIB_TCPTABLE>(buffer.data());
        DWORD result = CallGetTcpTable(table, &capacity, TRUE);
        if (result == ERROR_INSUFFICIENT_BUFFER && capacity > buffer.size()) {
            size = capacity;
            continue;
        }
        if (result != NO_ERROR) return TRUE;
        // Never trust the count beyond what the buffer holds.
        size_t room = (buffer.size() - offsetof(MIB_TCPTABLE, table)) / sizeof(MIB_TCPROW);
        size_t count = table->dwNumEntries < room ? table->dwNumEntries : room;
        rows->resize(count);
        if (count) memcpy(rows->data(), buffer.data() + offsetof(MIB_TCPTABLE, table), count * sizeof(MIB_TCPROW));
        return TRUE;
    }
    return TRUE;
}

DWORD DeleteTcpConnection(MIB_TCPROW row) {
    row.dwState = MIB_TCP_STATE_DELETE_TCB;
    return CallSetTcpEntry(&row);
}
