// The port rule flag word from the page's boxes and CC level, its policy
// text, the two time forms and the PortRule statements.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "PortRuleFlag.h"

namespace {

// Every bit with its text, written out here (not taken from the table under
// test), listed in the order the policy text uses.
struct BitCase {
    PortRuleFlag bit;
    const wchar_t* text;
};
const BitCase kInPolicyOrder[] = {
    {0x0001, L"CC防护(低) "}, {0x0002, L"CC防护(中) "}, {0x0004, L"CC防护(高) "}, {0x2000, L"HTTPS防护 "},
    {0x0008, L"UDP防护 "},    {0x0010, L"TCP防护 "},    {0x0020, L"SYN防护 "},    {0x0040, L"禁止HTTP "},
    {0x0080, L"允许蜘蛛 "},   {0x0100, L"允许下载 "},   {0x0200, L"允许TXT "},    {0x0400, L"禁止UDP "},
    {0x0800, L"禁止TCP "},    {0x4000, L"禁止代理 "},   {0x1000, L"连接接管 "},
};

TEST(PortRuleFlag, EachBitAloneGivesItsText) {
    for (const BitCase& c : kInPolicyOrder) EXPECT_EQ(std::wstring(c.text), PortRulePolicyText(c.bit)) << c.bit;
}

TEST(PortRuleFlag, AllBitsGiveTheTextsInPolicyOrder) {
    std::wstring expected;
    for (const BitCase& c : kInPolicyOrder) expected += c.text;
    EXPECT_EQ(expected, PortRulePolicyText(0x7FFF));
    // Bits outside the fifteen add nothing.
    EXPECT_EQ(expected, PortRulePolicyText(0xFFFFFFFF));
    EXPECT_EQ(L"", PortRulePolicyText(0));
    EXPECT_EQ(L"", PortRulePolicyText(0x8000));
}

TEST(PortRuleFlag, DefaultsGiveTheDefaultRule) {
    PortRuleBoxes boxes;
    PortRuleFlag flags = MakePortRuleFlag(CcLevelLow, boxes);
    EXPECT_EQ(0x1721u, flags);
    EXPECT_EQ(L"CC防护(低) SYN防护 允许下载 允许TXT 禁止UDP 连接接管 ", PortRulePolicyText(flags));
}

TEST(PortRuleFlag, HttpsDefenceReplacesEveryCcLevel) {
    PortRuleBoxes boxes;
    boxes.httpsDefence = 1;
    for (int level = 0; level <= 3; ++level) {
        PortRuleFlag flags = MakePortRuleFlag(level, boxes);
        EXPECT_TRUE(flags & 0x2000) << level;
        EXPECT_EQ(0u, flags & 0x7) << level;
    }
}

TEST(PortRuleFlag, LevelsAndBoxes) {
    struct Case {
        int level;
        int PortRuleBoxes::*box;  // set on top of all boxes cleared; null: none
        PortRuleFlag expected;
    };
    const Case cases[] = {
        {0, nullptr, 0x0000},
        {1, nullptr, 0x0001},
        {2, nullptr, 0x0002},
        {3, nullptr, 0x0004},
        {4, nullptr, 0x0000},  // no such level
        {0, &PortRuleBoxes::udpDefence, 0x0008},
        {0, &PortRuleBoxes::tcpDefence, 0x0010},
        {0, &PortRuleBoxes::synDefence, 0x0020},
        {0, &PortRuleBoxes::forbidHttp, 0x0040},
        {0, &PortRuleBoxes::allowSpiders, 0x0080},
        {0, &PortRuleBoxes::allowDownloads, 0x0100},
        {0, &PortRuleBoxes::allowText, 0x0200},
        {0, &PortRuleBoxes::forbidUdp, 0x0400},
        {0, &PortRuleBoxes::forbidTcp, 0x0800},
        {0, &PortRuleBoxes::connectionTakeover, 0x1000},
        {2, &PortRuleBoxes::httpsDefence, 0x2000},
        {0, &PortRuleBoxes::forbidProxy, 0x4000},
    };
    for (const Case& c : cases) {
        PortRuleBoxes boxes;
        boxes.synDefence = boxes.forbidUdp = boxes.allowDownloads = boxes.allowText = boxes.connectionTakeover = 0;
        if (c.box) boxes.*c.box = 1;
        EXPECT_EQ(c.expected, MakePortRuleFlag(c.level, boxes)) << std::hex << c.expected;
    }
}

TEST(PortRuleFlag, TimeForms) {
    SYSTEMTIME st = {2024, 1, 0, 2, 3, 4, 5, 0};  // local time 2024-01-02 03:04:05
    FILETIME local, utc;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
    ULARGE_INTEGER u;
    u.LowPart = utc.dwLowDateTime;
    u.HighPart = utc.dwHighDateTime;
    const time_t when = static_cast<time_t>((u.QuadPart - 116444736000000000ULL) / 10000000ULL);

    PortRuleTime t = MakePortRuleTime(when);
    EXPECT_EQ(L"2024-01-02 03:04:05", t.list);
    EXPECT_EQ("2024-1-2 3:4:5", t.database);

    // A time the runtime cannot convert.
    PortRuleTime bad = MakePortRuleTime(static_cast<time_t>(-100000));
    EXPECT_EQ(L"", bad.list);
    EXPECT_EQ("0-0-0 -1:-1:-1", bad.database);
}

TEST(PortRuleFlag, StoredTimesAreShownPadded) {
    struct Case {
        const wchar_t* stored;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"2024-1-2 3:4:5", L"2024-01-02 03:04:05"},
        {L"2024-12-31 23:59:59", L"2024-12-31 23:59:59"},
        {L"2024-01-02 03:04:05", L"2024-01-02 03:04:05"},
        {L"0-0-0 -1:-1:-1", L"0-0-0 -1:-1:-1"},  // the mark of a failed time stays
        {L"2024-13-2 3:4:5", L"2024-13-2 3:4:5"},
        {L"2024-1-2 3:4:5 extra", L"2024-1-2 3:4:5 extra"},
        {L"2024-1-2", L"2024-1-2"},
        {L"", L""},
        {L"yesterday", L"yesterday"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::wstring(c.shown), ListFormOfStoredTime(c.stored)) << c.stored;
}

TEST(PortRuleFlag, Statements) {
    EXPECT_EQ("insert into PortRule values(8081,10,16,1000,128,1024,5921,'2024-1-2 3:4:5');",
              PortRuleInsertSql(8081, 5921, "2024-1-2 3:4:5"));
    EXPECT_EQ("UPDATE PortRule set (port_rule,add_time)=(4098,'2024-1-2 3:4:5') WHERE port=80;",
              PortRuleUpdateSql(80, 4098, "2024-1-2 3:4:5"));
    EXPECT_EQ("DELETE FROM PortRule WHERE Port=80;", PortRuleDeleteSql(80));
    // A stored port outside the range is deleted by its full value.
    EXPECT_EQ("DELETE FROM PortRule WHERE Port=65616;", PortRuleDeleteSql(65616));
    // Time texts are quoted, whatever they hold.
    EXPECT_EQ("insert into PortRule values(1,10,16,1000,128,1024,0,'it''s');", PortRuleInsertSql(1, 0, "it's"));
}

TEST(PortRuleFlag, ValidPorts) {
    const struct {
        int port;
        bool valid;
    } cases[] = {{0, false}, {1, true}, {80, true}, {65535, true}, {65536, false}, {70000, false}, {-1, false}};
    for (const auto& c : cases) EXPECT_EQ(c.valid, IsValidPort(c.port)) << c.port;
}

}  // namespace
