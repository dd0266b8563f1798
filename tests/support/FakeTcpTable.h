// A synthetic IPv4 TCP table in place of the system's (console/TcpTable.h):
// the rows a test gives are what the console reads, and every connection the
// console cuts through SetTcpEntry is recorded instead of reaching the system.
//
// One FakeTcpTable at a time; it puts itself in place when built and the
// functions it replaced back when it goes. Its rows and records live in one
// process-wide store that is never freed, because reset threads the code under
// test started may still call in after the test's scope has ended (those late
// calls find an empty table and are not recorded once the scope is gone).
#pragma once
#include <windows.h>

#include <iphlpapi.h>
#include <vector>

#include "TcpTable.h"

class FakeTcpTable {
public:
    FakeTcpTable();
    ~FakeTcpTable();
    FakeTcpTable(const FakeTcpTable&) = delete;
    FakeTcpTable& operator=(const FakeTcpTable&) = delete;

    // The rows every later read returns, in the order given (the console asks
    // for a sorted table; the fake hands the rows back as they are).
    void SetRows(const std::vector<MIB_TCPROW>& rows);
    // Makes the size query answer `result` instead of ERROR_INSUFFICIENT_BUFFER
    // (NO_ERROR restores the normal answer).
    void FailSizeQuery(DWORD result);

    // The rows passed to SetTcpEntry so far, in call order.
    std::vector<MIB_TCPROW> SetEntryCalls() const;
    // How many times GetTcpTable was called (size queries included).
    size_t GetTableCalls() const;
    // Waits (pumping this thread's messages) until at least `count` SetTcpEntry
    // calls were recorded; answers whether they were.
    bool WaitForSetEntryCalls(size_t count, DWORD maxMs = 5000) const;

    // A row: state, local and remote address as dotted text, ports in host
    // order (the row carries them in network order, as the system does).
    static MIB_TCPROW Row(DWORD state, const char* localAddress, u_short localPort, const char* remoteAddress,
                          u_short remotePort);

private:
    TcpTableFunctions replaced_;
};
