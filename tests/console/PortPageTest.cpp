// The port protection page over the sample database and the simulated
// driver: the start-up replay of the stored rules, adding, changing and
// deleting rules (list, PortRule rows and driver records read back), the port
// range, the CC controls, the packet-capture tool and the connection list.
#include <winsock2.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "AfxBoxRecorder.h"
#include "ChildProcess.h"
#include "ConnectListDlg.h"
#include "ConsoleDatabase.h"
#include "ConsoleSeams.h"
#include "ConsoleTables.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "PageFixture.h"
#include "SimulatedDriver.h"
#include "varnhold/resource.h"

namespace {

const wchar_t kDefaultPolicy[] = L"CC防护(低) SYN防护 允许下载 允许TXT 禁止UDP 连接接管 ";

// Whether `text` is a "%d-%d-%d %d:%d:%d" time without zero padding within a
// minute of now.
bool IsUnpaddedNow(const std::string& text) {
    int y, mo, d, h, mi, s;
    if (sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    char again[64];
    snprintf(again, sizeof again, "%d-%d-%d %d:%d:%d", y, mo, d, h, mi, s);
    if (text != again) return false;
    SYSTEMTIME st = {static_cast<WORD>(y),  static_cast<WORD>(mo), 0, static_cast<WORD>(d), static_cast<WORD>(h),
                     static_cast<WORD>(mi), static_cast<WORD>(s),  0};
    SYSTEMTIME now;
    GetLocalTime(&now);
    FILETIME a, b;
    if (!SystemTimeToFileTime(&st, &a) || !SystemTimeToFileTime(&now, &b)) return false;
    ULARGE_INTEGER ua = {{a.dwLowDateTime, a.dwHighDateTime}}, ub = {{b.dwLowDateTime, b.dwHighDateTime}};
    long long diff = static_cast<long long>(ub.QuadPart) - static_cast<long long>(ua.QuadPart);
    return diff > -600000000LL && diff < 600000000LL;
}

// Whether `text` is a "%Y-%m-%d %H:%M:%S" time (zero-padded).
bool IsPaddedTime(const CString& text) {
    int y, mo, d, h, mi, s;
    if (swscanf(text, L"%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    wchar_t again[64];
    swprintf(again, 64, L"%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return text == again;
}

class PortPageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        CurrentCcLevel = CcLevelLow;
    }

    CDDOSDlg& page() { return main_->m_portPage; }
    CListCtrl& list() { return page().m_ruleList; }

    void Open() {
        ASSERT_TRUE(page().Create(IDD_PORT_PAGE, host_.Wnd()));
        startCommands_ = Log().size();
    }
    // The driver commands since the page finished starting.
    std::vector<KorlSimLogEntry> NewCommands() const {
        std::vector<KorlSimLogEntry> all = Log();
        return std::vector<KorlSimLogEntry>(all.begin() + static_cast<long>(startCommands_), all.end());
    }
    void SetPort(const wchar_t* text) { page().SetDlgItemText(IDC_PORT_PORT, text); }
    void Add(const wchar_t* port) {
        SetPort(port);
        Click(page(), IDC_PORT_ADD_RULE);
    }
    // The stored rows whose port column is `port`.
    std::vector<TableRow> StoredRows(const char* port) {
        std::vector<TableRow> out;
        for (const TableRow& r : ReadTable("PortRule"))
            if (r[0] == port) out.push_back(r);
        return out;
    }
    // The flag word of the rule record sent last.
    uint32_t LastSentFlags() {
        std::vector<KorlSimLogEntry> sent = LogOf(0x22200C);
        EXPECT_FALSE(sent.empty());
        return sent.empty() ? 0xFFFFFFFF : U32At(sent.back().input + 4);
    }

    size_t startCommands_ = 0;
};

TEST_F(PortPageTest, StartListsAndSendsTheStoredRulesWithTheirTimes) {
    Open();
    ExpectColumns(
        list(), {{L"保护端口", 80, LVCFMT_LEFT}, {L"保护策略", 400, LVCFMT_CENTER}, {L"添加时间", 130, LVCFMT_CENTER}});
    EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT), list().GetExtendedStyle());
    ASSERT_TRUE(list().GetImageList(LVSIL_SMALL) != NULL);
    EXPECT_EQ(1, list().GetImageList(LVSIL_SMALL)->GetImageCount());

    ASSERT_EQ(2, list().GetItemCount());
    EXPECT_EQ(L"80", Cell(list(), 0, 0));
    EXPECT_EQ(kDefaultPolicy, Cell(list(), 0, 1));
    EXPECT_EQ(L"2024-01-02 03:04:05", Cell(list(), 0, 2));  // stored "2024-1-2 3:4:5"
    EXPECT_EQ(L"8080", Cell(list(), 1, 0));
    EXPECT_EQ(L"CC防护(中) 连接接管 ", Cell(list(), 1, 1));
    EXPECT_EQ(L"2024-01-02 03:04:06", Cell(list(), 1, 2));

    // Sent in table order; nothing written back.
    std::vector<KorlSimLogEntry> sent = LogOf(0x22200C);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(0x00, sent[0].input[0]);
    EXPECT_EQ(0x50, sent[0].input[1]);
    EXPECT_EQ(5921u, U32At(sent[0].input + 4));
    EXPECT_EQ(0x1F, sent[1].input[0]);
    EXPECT_EQ(0x90, sent[1].input[1]);
    EXPECT_EQ(4098u, U32At(sent[1].input + 4));
    std::vector<TableRow> rows = ReadTable("PortRule");
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("2024-1-2 3:4:5", rows[0][7]);
    EXPECT_EQ("2024-1-2 3:4:6", rows[1][7]);

    EXPECT_EQ(BST_CHECKED, page().IsDlgButtonChecked(IDC_PORT_CC_LOW));
    ASSERT_TRUE(page().m_pConnectListDlg != NULL);
    EXPECT_TRUE(page().m_pConnectListDlg->GetSafeHwnd() != NULL);
    EXPECT_FALSE(page().m_pConnectListDlg->IsWindowVisible());
}

// A port stored twice is listed once, with the rule of its later row; both
// of its stored rows take that rule and the time of the start, written once
// the walk is over (no write kept back for a locked table), and both rules
// go to the driver in table order.
TEST_F(PortPageTest, APortStoredTwiceIsUpdatedAtStart) {
    std::string error;
    ASSERT_TRUE(RunStatements("insert into PortRule values(80,10,16,1000,128,1024,4098,'2024-1-2 3:4:7');", &error))
        << error;
    Open();
    ASSERT_EQ(2, list().GetItemCount());
    EXPECT_EQ(L"80", Cell(list(), 0, 0));
    EXPECT_EQ(L"CC防护(中) 连接接管 ", Cell(list(), 0, 1));
    EXPECT_EQ(L"2024-01-02 03:04:05", Cell(list(), 0, 2));  // the row keeps its first time
    EXPECT_EQ(0u, PendingDatabaseWrites());
    const std::vector<TableRow> rows = StoredRows("80");
    ASSERT_EQ(2u, rows.size());
    for (const TableRow& row : rows) {
        EXPECT_EQ("4098", row[6]);
        EXPECT_TRUE(IsUnpaddedNow(row[7])) << row[7];
    }
    EXPECT_EQ("2024-1-2 3:4:6", StoredRows("8080")[0][7]);  // a port stored once is not written
    std::vector<KorlSimLogEntry> sent = LogOf(0x22200C);
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(5921u, U32At(sent[0].input + 4));
    EXPECT_EQ(4098u, U32At(sent[2].input + 4));
}

TEST_F(PortPageTest, AddingANewPortListsStoresAndSendsIt) {
    Open();
    Add(L"8081");
    ASSERT_EQ(3, list().GetItemCount());
    EXPECT_EQ(L"8081", Cell(list(), 2, 0));
    EXPECT_EQ(kDefaultPolicy, Cell(list(), 2, 1));
    EXPECT_TRUE(IsPaddedTime(Cell(list(), 2, 2))) << Cell(list(), 2, 2);

    std::vector<TableRow> rows = StoredRows("8081");
    ASSERT_EQ(1u, rows.size());
    const char* fixed[] = {"8081", "10", "16", "1000", "128", "1024", "5921"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fixed[i], rows[0][i]) << i;
    EXPECT_TRUE(IsUnpaddedNow(rows[0][7])) << rows[0][7];

    std::vector<KorlSimLogEntry> sent = NewCommands();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x22200Cu, sent[0].code);
    EXPECT_EQ(0x1F, sent[0].input[0]);
    EXPECT_EQ(0x91, sent[0].input[1]);
    EXPECT_EQ(0x1721u, U32At(sent[0].input + 4));
    EXPECT_EQ(1u, U32At(sent[0].input + 32));  // takeover
}

TEST_F(PortPageTest, AddingAListedPortChangesItsRuleAndKeepsItsRow) {
    Open();
    Click(page(), IDC_PORT_TAKEOVER);  // cleared
    Click(page(), IDC_PORT_FORBID_PROXY);
    Add(L"80");
    ASSERT_EQ(2, list().GetItemCount());
    EXPECT_EQ(L"CC防护(低) SYN防护 允许下载 允许TXT 禁止UDP 禁止代理 ", Cell(list(), 0, 1));
    EXPECT_EQ(L"2024-01-02 03:04:05", Cell(list(), 0, 2));  // the row's time stays

    std::vector<TableRow> rows = StoredRows("80");
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(std::to_string(0x4721), rows[0][6]);
    EXPECT_TRUE(IsUnpaddedNow(rows[0][7])) << rows[0][7];
    EXPECT_EQ(1u, StoredRows("8080").size());

    std::vector<KorlSimLogEntry> sent = NewCommands();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x4721u, U32At(sent[0].input + 4));
    EXPECT_EQ(0u, U32At(sent[0].input + 32));
}

TEST_F(PortPageTest, DeleteRemovesTheFirstSelectedRowOnly) {
    Open();
    list().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Click(page(), IDC_PORT_DELETE_RULE);
    ASSERT_EQ(1, list().GetItemCount());
    EXPECT_EQ(L"8080", Cell(list(), 0, 0));
    EXPECT_TRUE(StoredRows("80").empty());
    EXPECT_EQ(1u, StoredRows("8080").size());

    std::vector<KorlSimLogEntry> sent = NewCommands();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x222010u, sent[0].code);
    EXPECT_EQ(2u, sent[0].inputLength);
    EXPECT_EQ(0x50, sent[0].input[0]);
    EXPECT_EQ(0x00, sent[0].input[1]);
}

// Rules the driver refuses are reported, one box each, and the list and the
// table keep what the driver has: no new row, no changed policy, no deleted
// row.
TEST_F(PortPageTest, RulesTheDriverRefusesAreReportedAndNothingChanges) {
    Open();
    const CString policy80 = Cell(list(), 0, 1);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(
        device(), SimulatedDriver::RefusalBit(0x22200C) | SimulatedDriver::RefusalBit(0x222010)));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"防火墙驱动拒绝了命令", IDOK);

    Add(L"8081");  // a new port
    Click(page(), IDC_PORT_FORBID_PROXY);
    Add(L"80");  // a listed port with another policy
    list().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Click(page(), IDC_PORT_DELETE_RULE);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));

    ASSERT_EQ(3u, answerer.Answered().size());
    EXPECT_EQ(2u, answerer.AnsweredWith(L"设置端口防护规则").size());
    EXPECT_EQ(1u, answerer.AnsweredWith(L"删除端口防护规则").size());
    ASSERT_EQ(2, list().GetItemCount());
    EXPECT_EQ(L"80", Cell(list(), 0, 0));
    EXPECT_EQ(policy80, Cell(list(), 0, 1));
    EXPECT_EQ(L"8080", Cell(list(), 1, 0));
    EXPECT_TRUE(StoredRows("8081").empty());
    ASSERT_EQ(1u, StoredRows("80").size());
    EXPECT_EQ("5921", StoredRows("80")[0][6]);
    EXPECT_EQ("2024-1-2 3:4:5", StoredRows("80")[0][7]);
}

TEST_F(PortPageTest, DeleteWithoutSelectionAsksForATarget) {
    Open();
    AfxBoxRecorder boxes;
    Click(page(), IDC_PORT_DELETE_RULE);
    EXPECT_EQ(1, boxes.count());
    EXPECT_EQ(L"请选择一个目标", boxes.last());
    EXPECT_EQ(L"错误", boxes.lastCaption());
    EXPECT_EQ(2, list().GetItemCount());
    EXPECT_EQ(2u, ReadTable("PortRule").size());
    EXPECT_TRUE(NewCommands().empty());
}

TEST_F(PortPageTest, PortsOutsideTheRangeAreRefused) {
    Open();
    for (const wchar_t* port : {L"0", L"65536", L"70000", L"-1"}) {
        AfxBoxRecorder boxes;
        Add(port);
        EXPECT_EQ(1, boxes.count()) << port;
        EXPECT_EQ(L"端口范围为1-65535", boxes.last()) << port;
        EXPECT_EQ(L"错误", boxes.lastCaption()) << port;
    }
    {
        AfxBoxRecorder boxes;
        Add(L"abc");
        EXPECT_EQ(1, boxes.count());
        EXPECT_EQ(L"请输入一个整数。", boxes.last());
    }
    EXPECT_EQ(2, list().GetItemCount());
    EXPECT_EQ(2u, ReadTable("PortRule").size());
    EXPECT_TRUE(NewCommands().empty());
    // The range's ends are ports.
    Add(L"1");
    Add(L"65535");
    EXPECT_EQ(4, list().GetItemCount());
    EXPECT_EQ(2u, LogOf(0x22200C).size() - 2);
}

TEST_F(PortPageTest, StoredPortsOutsideTheRangeAreListedNotSentAndDeletedByTheirValue) {
    // 70000 cut to 16 bits is 4464: a row of its own that must survive.
    ASSERT_TRUE(
        RunStatements("INSERT INTO PortRule VALUES(70000,10,16,1000,128,1024,32,'2024-1-2 3:4:7');"
                      "INSERT INTO PortRule VALUES(4464,10,16,1000,128,1024,16,'2024-1-2 3:4:8');"));
    Open();
    ASSERT_EQ(4, list().GetItemCount());
    EXPECT_EQ(L"70000", Cell(list(), 2, 0));
    EXPECT_EQ(L"SYN防护 ", Cell(list(), 2, 1));
    std::vector<KorlSimLogEntry> sent = LogOf(0x22200C);
    ASSERT_EQ(3u, sent.size());  // 80, 8080, 4464
    EXPECT_EQ(0x11, sent[2].input[0]);
    EXPECT_EQ(0x70, sent[2].input[1]);

    list().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    Click(page(), IDC_PORT_DELETE_RULE);
    EXPECT_TRUE(StoredRows("70000").empty());
    EXPECT_EQ(1u, StoredRows("4464").size());
    EXPECT_TRUE(NewCommands().empty());  // the driver never had it
}

TEST_F(PortPageTest, HttpsDefenceReplacesTheCcLevel) {
    Open();
    Click(page(), IDC_PORT_CC_HIGH);
    EXPECT_EQ(CcLevelHigh, CurrentCcLevel);
    Click(page(), IDC_PORT_HTTPS_DEFENCE);
    EXPECT_FALSE(page().GetDlgItem(IDC_PORT_CC_LOW)->IsWindowEnabled());
    EXPECT_FALSE(page().GetDlgItem(IDC_PORT_CC_HIGH)->IsWindowEnabled());
    Add(L"81");
    EXPECT_EQ(0x2000u, LastSentFlags() & 0x2007);

    Click(page(), IDC_PORT_HTTPS_DEFENCE);  // cleared again
    EXPECT_EQ(CcLevelLow, CurrentCcLevel);
    EXPECT_EQ(BST_CHECKED, page().IsDlgButtonChecked(IDC_PORT_CC_LOW));
    EXPECT_EQ(BST_UNCHECKED, page().IsDlgButtonChecked(IDC_PORT_CC_HIGH));
    for (int id : {IDC_PORT_CC_LOW, IDC_PORT_CC_MEDIUM, IDC_PORT_CC_HIGH})
        EXPECT_TRUE(page().GetDlgItem(id)->IsWindowEnabled()) << id;
    Add(L"82");
    EXPECT_EQ(0x0001u, LastSentFlags() & 0x2007);
}

TEST_F(PortPageTest, NoWebDefenceSetsNoWebBit) {
    Open();
    Click(page(), IDC_PORT_CC_MEDIUM);
    Click(page(), IDC_PORT_NO_WEB_DEFENCE);
    Add(L"83");
    EXPECT_EQ(0u, LastSentFlags() & 0x2007);
    EXPECT_EQ(L"SYN防护 允许下载 允许TXT 禁止UDP 连接接管 ", Cell(list(), 2, 1));
}

TEST_F(PortPageTest, ClearingOneWebBoxWhileTheOtherStaysSetKeepsTheCcLevelOff) {
    Open();
    Click(page(), IDC_PORT_NO_WEB_DEFENCE);
    Click(page(), IDC_PORT_HTTPS_DEFENCE);
    Click(page(), IDC_PORT_HTTPS_DEFENCE);  // cleared; 1049 stays set
    EXPECT_EQ(CcLevelNone, CurrentCcLevel);
    EXPECT_FALSE(page().GetDlgItem(IDC_PORT_CC_LOW)->IsWindowEnabled());
    Add(L"84");
    EXPECT_EQ(0u, LastSentFlags() & 0x2007);

    Click(page(), IDC_PORT_HTTPS_DEFENCE);
    Click(page(), IDC_PORT_NO_WEB_DEFENCE);  // cleared; 1070 stays set
    EXPECT_EQ(CcLevelNone, CurrentCcLevel);
    EXPECT_FALSE(page().GetDlgItem(IDC_PORT_CC_MEDIUM)->IsWindowEnabled());

    Click(page(), IDC_PORT_HTTPS_DEFENCE);  // both cleared
    EXPECT_EQ(CcLevelLow, CurrentCcLevel);
    EXPECT_TRUE(page().GetDlgItem(IDC_PORT_CC_MEDIUM)->IsWindowEnabled());
}

// The tool is "./Peekrow.exe" of the current folder, not one of the
// console's own folder (here the updater stand-in, which would leave its
// marker); it sees its usual command line and works in the current folder.
TEST_F(PortPageTest, StartCaptureRunsThePacketCaptureToolOfTheCurrentFolder) {
    ConsoleSeamsScope seams;
    ScratchFolder programs(L"programs");
    ASSERT_TRUE(SetCurrentDirectoryW(folder_.path().c_str()));
    ASSERT_TRUE(CopyFileW(BuildPath(L"tools\\korlupdate\\korlupdate.exe").c_str(),
                          programs.File(L"Peekrow.exe").c_str(), FALSE));
    std::wstring programFolder = programs.path();
    Seams().programFolder = programFolder.c_str();
    ASSERT_TRUE(
        CopyFileW(BuildPath(L"tools\\peekrow\\Peekrow.exe").c_str(), folder_.File(L"Peekrow.exe").c_str(), FALSE));
    Open();
    Click(page(), IDC_PORT_START_CAPTURE);
    const std::wstring marker = folder_.File(L"peekrow.log");
    EXPECT_TRUE(PumpUntil([&] { return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000));
    // The line is complete once the tool has written it.
    EXPECT_TRUE(PumpUntil([&] {
        HANDLE h = CreateFileW(marker.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        char text[512] = {};
        DWORD got = 0;
        ReadFile(h, text, sizeof text - 1, &got, nullptr);
        CloseHandle(h);
        return strstr(text, "./Peekrow.exe") != nullptr && strstr(text, "\r\n") != nullptr;
    }));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder_.File(L"korlupdate.marker").c_str()));
}

TEST_F(PortPageTest, ShowConnectionsShowsTheConnectionList) {
    Open();
    CConnectListDlg* connections = page().m_pConnectListDlg;
    Click(page(), IDC_PORT_SHOW_CONNECTIONS);
    EXPECT_TRUE(connections->IsWindowVisible());
    // Closing it only hides it; the button shows it again.
    connections->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(connections->IsWindowVisible());
    EXPECT_TRUE(connections->GetSafeHwnd() != NULL && ::IsWindow(connections->GetSafeHwnd()));
    EXPECT_TRUE(connections->m_monitor.IsRunning());
    Click(page(), IDC_PORT_SHOW_CONNECTIONS);
    EXPECT_TRUE(connections->IsWindowVisible());
    connections->ShowWindow(SW_HIDE);
}

}  // namespace
