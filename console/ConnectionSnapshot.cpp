// Connection snapshots: see ConnectionSnapshot.h.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "AnsiText.h"
#include "ConnectionSnapshot.h"
#include "Ost_QQwry.h"

namespace {

// TCP state of an established connection (MIB_TCP_STATE_ESTAB).
const DWORD kEstablished = 5;

struct StateText {
    DWORD state;
    const wchar_t* text;
};

const StateText kStateTexts[] = {
    {3, L"半连接"},   {5, L"连接"},         {6, L"FIN1等待"},  {7, L"FIN2等待"},
    {8, L"关闭等待"}, {10, L"ACK确认等待"}, {11, L"超时等待"},
};

// Names whose appearance in a location text marks it overseas.
const wchar_t* const kOverseasNames[] = {
    L"台湾", L"埃及", L"美国", L"韩国", L"日本", L"越南", L"老挝", L"柬埔寨", L"新加坡", L"俄罗斯", L"香港",
};

// The overseas names in the ANSI code page, converted once.
const std::vector<std::string>& OverseasNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const wchar_t* name : kOverseasNames) v.push_back(ToAnsi(name));
        return v;
    }();
    return names;
}

// Addresses in network order as a DWORD read from memory (first number in the
// lowest byte).
const DWORD kLoopback = 0x0100007F;  // 127.0.0.1
const DWORD kAnyAddress = 0;         // 0.0.0.0

}  // namespace

CString ConnectionTitle(int count) {
    CString title;
    title.Format(L"高级连接管理 当前连接: %d 个", count);
    return title;
}

CString ConnectionStateText(DWORD state) {
    for (const StateText& s : kStateTexts)
        if (s.state == state) return s.text;
    CString number;
    number.Format(L"%lu", state);
    return number;
}

std::string DottedNetworkAddress(DWORD networkOrder) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&networkOrder);
    char text[16];
    snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return text;
}

bool IsOverseasLocation(const char* location) {
    if (!location || !*location) return false;
    for (const std::string& name : OverseasNames())
        if (!name.empty() && strstr(location, name.c_str())) return true;
    return false;
}

bool IsSkippedConnection(const MIB_TCPROW& row) {
    return row.dwRemoteAddr == kLoopback || row.dwRemoteAddr == kAnyAddress;
}

ConnectionSnapshot TakeConnectionSnapshot(const MIB_TCPROW* rows, DWORD rowCount, bool blockOverseas,
                                          Ost_QQwry* lookup) {
    ConnectionSnapshot snapshot;
    snapshot.rows.reserve(rowCount);
    for (DWORD i = 0; i < rowCount; ++i) {
        const MIB_TCPROW& row = rows[i];
        if (IsSkippedConnection(row)) continue;
        ++snapshot.count;
        if (blockOverseas && lookup && row.dwState == kEstablished) {
            CStringA location = lookup->LookupLocation(DottedNetworkAddress(row.dwRemoteAddr).c_str());
            if (IsOverseasLocation(location)) {
                snapshot.block.push_back(row.dwRemoteAddr);
                continue;
            }
        }
        snapshot.rows.push_back(row);
    }
    return snapshot;
}
