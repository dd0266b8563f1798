// The console's access to the system's IPv4 TCP table through the IP Helper
// interface: reading the sorted table and cutting one connection
// (SetTcpEntry with the state MIB_TCP_STATE_DELETE_TCB). The IP list page
// resets the connections of every attacking address this way, and the
// connection list reads its snapshots and cuts chosen addresses.
//
// The two system calls go through one replaceable pair of functions, so that
// tests hand in synthetic rows and record the connections the console cuts
// (the system's table is neither fillable nor observable under Wine). The
// console itself never replaces them.
#pragma once
#include <windows.h>

#include <iphlpapi.h>
#include <vector>

// The two IP Helper calls, with the system's signatures.
typedef DWORD(WINAPI* GetTcpTableFunction)(PMIB_TCPTABLE table, PULONG size, BOOL sorted);
typedef DWORD(WINAPI* SetTcpEntryFunction)(PMIB_TCPROW row);

struct TcpTableFunctions {
    GetTcpTableFunction getTcpTable;
    SetTcpEntryFunction setTcpEntry;
};

// The system's own functions.
TcpTableFunctions SystemTcpTableFunctions();

// For tests: puts `functions` in place of the current pair and answers the
// pair it replaced. A null member stands for the system's function. Callers
// on other threads see the change from their next call on.
TcpTableFunctions ReplaceTcpTableFunctions(const TcpTableFunctions& functions);

// The calls the console makes, through the current pair.
DWORD CallGetTcpTable(PMIB_TCPTABLE table, PULONG size, BOOL sorted);
DWORD CallSetTcpEntry(PMIB_TCPROW row);

// Reads the sorted table into `rows` the way the console always asks: a size
// query with no buffer, which must answer ERROR_INSUFFICIENT_BUFFER, then the
// read into a buffer of that size. FALSE when the size query answers anything
// else (`rows` empty). When the read itself fails `rows` stays empty and the
// answer is still TRUE: the table was there, it only held nothing readable.
// A table that grew between the two calls is asked for again with the new
// size, a few times, instead of being given up at once.
// A reader that comes back again and again (the connection monitor) keeps
// its reading buffer in `buffer` from one read to the next: it is made anew,
// one byte above the size asked for, only when it is too small, and zeroed
// otherwise. Without one, each read has a buffer of its own.
BOOL ReadSortedTcpTable(std::vector<MIB_TCPROW>* rows, std::vector<BYTE>* buffer = nullptr);

// Cuts one connection: `row` with its state set to MIB_TCP_STATE_DELETE_TCB
// (12) goes to SetTcpEntry. Answers SetTcpEntry's result.
DWORD DeleteTcpConnection(MIB_TCPROW row);
