// The address texts of the white and black lists, as the IP list page takes
// them from the operator and from files and keeps them in GBIPList: a dotted
// IPv4 address "a.b.c.d", or "a.b.c.*" for the 255 addresses a.b.c.1 to
// a.b.c.255 (not a.b.c.0), kept as one row and sent to the driver one
// address at a time.
//
// A text is checked before anything is sent or stored: four decimal numbers
// 0 to 255 without leading zeros (or three of them and "*"), separated by
// single dots, nothing else. Anything looser would let a typing slip reach the
// driver as another address (inet_addr reads "300.1.1.1" as nothing and
// "1.2.3" as 1.2.0.3) or put text into a statement.
#pragma once
#include <windows.h>

#include <afx.h>

#include <cstdint>
#include <vector>

#include "DriverRecords.h"

// Whether `text` is an address or a star range in the form above.
bool IsIpListAddress(const char* text);

// The addresses `text` stands for, in network order: one, or the 255 of a
// star range in ascending order. Empty when the text is not in the form.
std::vector<DriverIpv4Address> IpListAddresses(const char* text);

// "a.b.c.d" of an address in network order (its bytes in memory order).
CStringA DottedAddress(DriverIpv4Address address);

// The attack log's text of a reason code of the driver (1 to 7), empty for
// any other code.
const wchar_t* AttackReasonText(uint16_t reason);

// Sends the addresses of `text` to the white list (IOCTL_ADD_WHITE_IP) or the
// black list (IOCTL_ADD_BLACK_IP). FALSE, with nothing sent, when the text is
// not in the form. `refused` (optional) tells whether the driver refused any
// of the addresses; the others are sent all the same.
BOOL SendIpListAddress(HANDLE device, const char* text, bool white, bool* refused = NULL);
