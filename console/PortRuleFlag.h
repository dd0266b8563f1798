// The rule of one protected port: its flag word, which the driver receives
// unchanged and the database keeps as a decimal number (PortRule.port_rule),
// the policy text the port page shows for it, and the statements that keep
// the PortRule table in step with the page.
//
// Each of the fifteen bits stands for one check box or CC level of the port
// page. The policy text lists the texts of the set bits in a fixed order of
// its own (kPortRuleBits below), not in bit order: HTTPS protection follows
// the CC levels although its bit is 0x2000.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

typedef uint32_t PortRuleFlag;

enum : PortRuleFlag {
    CcLow = 0x0001,
    CcMedium = 0x0002,
    CcHigh = 0x0004,
    UdpDefence = 0x0008,
    TcpDefence = 0x0010,
    SynDefence = 0x0020,
    ForbidHttp = 0x0040,
    AllowSpiders = 0x0080,
    AllowDownloads = 0x0100,
    AllowText = 0x0200,
    ForbidUdp = 0x0400,
    ForbidTcp = 0x0800,
    ConnectionTakeover = 0x1000,
    HttpsDefence = 0x2000,
    ForbidProxy = 0x4000,
};

// One bit of the flag word: its policy text (ending in one blank) and its
// place in the policy text (1 = first).
struct PortRuleBit {
    PortRuleFlag bit;
    const wchar_t* text;
    int order;
};

// The fifteen bits in bit order.
extern const PortRuleBit kPortRuleBits[15];

// CC level of the port page (CurrentCcLevel): none, low, medium, high.
enum CcLevel { CcLevelNone = 0, CcLevelLow = 1, CcLevelMedium = 2, CcLevelHigh = 3 };

// The port page's check boxes as its data exchange reads them (0 cleared,
// 1 set), one member per box, named after the bit it sets. "不防御WEB" (1049)
// has no bit: it acts only through the CC level.
struct PortRuleBoxes {
    int httpsDefence = 0;        // 1070 "Https防护"
    int synDefence = 1;          // 1024 "SYN防护"
    int tcpDefence = 0;          // 1021 "TCP防护"
    int udpDefence = 0;          // 1022 "UDP防护"
    int forbidUdp = 1;           // 1026 "禁止UDP"
    int forbidTcp = 0;           // 1025 "禁止TCP"
    int forbidHttp = 0;          // 1029 "禁止HTTP"
    int forbidProxy = 0;         // 1034 "禁止代理"
    int allowSpiders = 0;        // 1023 "放行蜘蛛"
    int allowDownloads = 1;      // 1028 "放行下载"
    int allowText = 1;           // 1027 "放行文本"
    int connectionTakeover = 1;  // 1043 "连接接管"
};

// The flag word of the boxes and the CC level: HttpsDefence when that box is
// set, else the CC bit of the level (none for level 0); then one bit per set box.
PortRuleFlag MakePortRuleFlag(int ccLevel, const PortRuleBoxes& boxes);

// The policy text: the texts of the set bits in their order (bits outside the
// fifteen add nothing).
std::wstring PortRulePolicyText(PortRuleFlag flags);

// Ports a rule may name.
const int kLowestPort = 1;
const int kHighestPort = 65535;
inline bool IsValidPort(int port) { return port >= kLowestPort && port <= kHighestPort; }

// The two forms of a rule's time: the list's "%Y-%m-%d %H:%M:%S" (zero-padded)
// and the database's "%d-%d-%d %d:%d:%d" without padding. When the local time
// cannot be computed the list form is empty and the database form is
// "0-0-0 -1:-1:-1".
struct PortRuleTime {
    std::wstring list;
    std::string database;
};
PortRuleTime MakePortRuleTime(time_t when);

// A stored add_time as the list shows it: zero-padded like the list form when
// it reads as a date and time, else the text unchanged.
std::wstring ListFormOfStoredTime(const std::wstring& stored);

// The statements of the port page (narrow text; the time is quoted).
std::string PortRuleInsertSql(int port, PortRuleFlag flags, const std::string& databaseTime);
std::string PortRuleUpdateSql(int port, PortRuleFlag flags, const std::string& databaseTime);
std::string PortRuleDeleteSql(int port);
