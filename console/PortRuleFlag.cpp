// Port rule flag word, policy text, times and statements: see PortRuleFlag.h.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "ConsoleDatabase.h"
#include "PortRuleFlag.h"

const PortRuleBit kPortRuleBits[15] = {
    {CcLow, L"CC防护(低) ", 1},
    {CcMedium, L"CC防护(中) ", 2},
    {CcHigh, L"CC防护(高) ", 3},
    {UdpDefence, L"UDP防护 ", 5},
    {TcpDefence, L"TCP防护 ", 6},
    {SynDefence, L"SYN防护 ", 7},
    {ForbidHttp, L"禁止HTTP ", 8},
    {AllowSpiders, L"允许蜘蛛 ", 9},
    {AllowDownloads, L"允许下载 ", 10},
    {AllowText, L"允许TXT ", 11},
    {ForbidUdp, L"禁止UDP ", 12},
    {ForbidTcp, L"禁止TCP ", 13},
    {ConnectionTakeover, L"连接接管 ", 15},
    {HttpsDefence, L"HTTPS防护 ", 4},
    {ForbidProxy, L"禁止代理 ", 14},
};

PortRuleFlag MakePortRuleFlag(int ccLevel, const PortRuleBoxes& boxes) {
    PortRuleFlag flags = 0;
    // HTTPS protection replaces the CC levels: with its box set no level counts.
    if (boxes.httpsDefence)
        flags |= HttpsDefence;
    else if (ccLevel == CcLevelLow)
        flags |= CcLow;
    else if (ccLevel == CcLevelMedium)
        flags |= CcMedium;
    else if (ccLevel == CcLevelHigh)
        flags |= CcHigh;

    const struct {
        int PortRuleBoxes::*box;
        PortRuleFlag bit;
    } boxBits[] = {
        {&PortRuleBoxes::udpDefence, UdpDefence},     {&PortRuleBoxes::tcpDefence, TcpDefence},
        {&PortRuleBoxes::synDefence, SynDefence},     {&PortRuleBoxes::forbidHttp, ForbidHttp},
        {&PortRuleBoxes::allowSpiders, AllowSpiders}, {&PortRuleBoxes::allowDownloads, AllowDownloads},
        {&PortRuleBoxes::allowText, AllowText},       {&PortRuleBoxes::forbidUdp, ForbidUdp},
        {&PortRuleBoxes::forbidTcp, ForbidTcp},       {&PortRuleBoxes::connectionTakeover, ConnectionTakeover},
        {&PortRuleBoxes::forbidProxy, ForbidProxy},
    };
    for (const auto& b : boxBits)
        if (boxes.*b.box) flags |= b.bit;
    return flags;
}

std::wstring PortRulePolicyText(PortRuleFlag flags) {
    const PortRuleBit* inOrder[15];
    for (int i = 0; i < 15; ++i) inOrder[i] = &kPortRuleBits[i];
    std::sort(inOrder, inOrder + 15, [](const PortRuleBit* a, const PortRuleBit* b) { return a->order < b->order; });
    std::wstring text;
    for (const PortRuleBit* b : inOrder)
        if (flags & b->bit) text += b->text;
    return text;
}

PortRuleTime MakePortRuleTime(time_t when) {
    PortRuleTime t;
    struct tm local;
    // The runtime converts no time before 1970 (nor far beyond 3000); the
    // database form then carries the fixed marks.
    __time64_t when64 = when;
    if (_localtime64_s(&local, &when64) != 0) {
        t.database = "0-0-0 -1:-1:-1";
        return t;
    }
    wchar_t list[32];
    wcsftime(list, sizeof list / sizeof list[0], L"%Y-%m-%d %H:%M:%S", &local);
    t.list = list;
    char database[64];
    snprintf(database, sizeof database, "%d-%d-%d %d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
             local.tm_hour, local.tm_min, local.tm_sec);
    t.database = database;
    return t;
}

std::wstring ListFormOfStoredTime(const std::wstring& stored) {
    int year, month, day, hour, minute, second, used = -1;
    if (swscanf(stored.c_str(), L"%d-%d-%d %d:%d:%d%n", &year, &month, &day, &hour, &minute, &second, &used) != 6 ||
        used != static_cast<int>(stored.size()))
        return stored;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60)
        return stored;
    wchar_t list[32];
    swprintf(list, sizeof list / sizeof list[0], L"%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
             second);
    return list;
}

std::string PortRuleInsertSql(int port, PortRuleFlag flags, const std::string& databaseTime) {
    return FormatSql("insert into PortRule values(%d,10,16,1000,128,1024,%d,'%q');", port, static_cast<int>(flags),
                     databaseTime.c_str());
}

std::string PortRuleUpdateSql(int port, PortRuleFlag flags, const std::string& databaseTime) {
    return FormatSql("UPDATE PortRule set (port_rule,add_time)=(%d,'%q') WHERE port=%d;", static_cast<int>(flags),
                     databaseTime.c_str(), port);
}

std::string PortRuleDeleteSql(int port) { return FormatSql("DELETE FROM PortRule WHERE Port=%d;", port); }
