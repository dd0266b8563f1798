// What the connection monitor makes of one TCP table: which rows it counts,
// which it keeps for the connection list, which remote addresses it sends to
// the driver's black list when overseas addresses are to be blocked; and the
// texts the list shows for a row (address, state).
//
// Nothing here touches a window, the store's lock or the driver: the monitor
// thread computes a snapshot first and then, with no lock held, sends the
// blocked addresses and hands the kept rows to the store.
#pragma once
#include <windows.h>

#include <afx.h>

#include <cstdint>
#include <iphlpapi.h>
#include <string>
#include <vector>

#include "DriverRecords.h"

class Ost_QQwry;

// The connection list dialog's title for a connection count.
CString ConnectionTitle(int count);

// Column 2 of the connection list: the text of a TCP state number (3, 5, 6,
// 7, 8, 10, 11), the number in decimal for any other state.
CString ConnectionStateText(DWORD state);

// Dotted text of an IPv4 address in network order, as inet_ntoa writes it.
std::string DottedNetworkAddress(DWORD networkOrder);

// Whether a location text (ANSI code page) names one of the countries and
// regions that count as overseas.
bool IsOverseasLocation(const char* location);

// Whether the monitor skips a row: listening sockets (remote 0.0.0.0) and
// loopback connections (remote 127.0.0.1) are neither counted nor listed.
bool IsSkippedConnection(const MIB_TCPROW& row);

struct ConnectionSnapshot {
    int count = 0;                         // rows counted (the title's number)
    std::vector<MIB_TCPROW> rows;          // rows for the store, in table order
    std::vector<DriverIpv4Address> block;  // remote addresses to black-list, in table order
};

// One monitor pass over `rowCount` rows of a TCP table. With `blockOverseas`
// every established connection (state 5) whose remote address `lookup` places
// overseas is counted, put on the block list and not kept. `lookup` may be
// null (nothing is overseas then).
ConnectionSnapshot TakeConnectionSnapshot(const MIB_TCPROW* rows, DWORD rowCount, bool blockOverseas,
                                          Ost_QQwry* lookup);
