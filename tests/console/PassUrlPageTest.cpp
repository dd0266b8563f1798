// The URL pass page over the sample database and the simulated driver: the
// start-up replay of the pass rules and the agent setting, adding and
// deleting rules typed in every form (GreenUrl rows and driver records read
// back), refused input, quoting, a failed insert and the agent pass.
#include <winsock2.h>

#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "AfxBoxRecorder.h"
#include "AnsiText.h"
#include "ConsoleTables.h"
#include "MessageBoxAnswerer.h"
#include "PageFixture.h"
#include "SimulatedDriver.h"
#include "varnhold/resource.h"

namespace {

std::string HostOf(const KorlSimLogEntry& e) { return reinterpret_cast<const char*>(e.input); }
std::string PathOf(const KorlSimLogEntry& e) { return reinterpret_cast<const char*>(e.input + 64); }

class PassUrlPageTest : public PageFixture {
protected:
    CPassUrlDlg& page() { return main_->m_urlPassPage; }
    CListCtrl& list() { return page().m_passList; }

    void Open() {
        ASSERT_TRUE(page().Create(IDD_URL_PAGE, host_.Wnd()));
        startCommands_ = Log().size();
    }
    std::vector<KorlSimLogEntry> NewCommands() const {
        std::vector<KorlSimLogEntry> all = Log();
        return std::vector<KorlSimLogEntry>(all.begin() + static_cast<long>(startCommands_), all.end());
    }
    void AddUrl(const wchar_t* url, const wchar_t* reason = L"理由") {
        page().SetDlgItemText(IDC_URL_URL, url);
        page().SetDlgItemText(IDC_URL_REASON, reason);
        Click(page(), IDC_URL_ADD);
    }
    void SelectOnly(int row) {
        for (int i = 0; i < list().GetItemCount(); ++i)
            list().SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    // Stored rows whose all_url is `allUrl`.
    size_t StoredWithAllUrl(const std::string& allUrl) {
        size_t n = 0;
        for (const TableRow& r : ReadTable("GreenUrl"))
            if (r[4] == allUrl) ++n;
        return n;
    }

    size_t startCommands_ = 0;
};

TEST_F(PassUrlPageTest, StartListsAndSendsTheStoredRulesAndTheAgentSetting) {
    Open();
    ExpectColumns(list(), {{L"域名", 125, LVCFMT_CENTER},
                           {L"放行参数", 220, LVCFMT_CENTER},
                           {L"放行理由", 150, LVCFMT_CENTER},
                           {L"添加时间", 120, LVCFMT_CENTER}});
    EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES), list().GetExtendedStyle());
    ASSERT_EQ(1, list().GetItemCount());
    EXPECT_EQ(L"www.example.test", Cell(list(), 0, 0));
    EXPECT_EQ(L"/download/down.zip", Cell(list(), 0, 1));
    EXPECT_EQ(L"不希望拦截此地址", Cell(list(), 0, 2));
    EXPECT_EQ(L"2024-01-02 03:04:05", Cell(list(), 0, 3));

    std::vector<KorlSimLogEntry> log = Log();
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(0x222014u, log[0].code);
    EXPECT_EQ("www.example.test", HostOf(log[0]));
    EXPECT_EQ("/download/down.zip", PathOf(log[0]));
    EXPECT_EQ(1u, U16At(log[0].input + 320));
    EXPECT_EQ(0x222054u, log[1].code);
    for (int k = 0; k < 328; ++k) ASSERT_EQ(0, log[1].input[k]) << k;

    EXPECT_EQ(BST_UNCHECKED, page().IsDlgButtonChecked(IDC_URL_AGENT_PASS));
    CString agent;
    page().GetDlgItemText(IDC_URL_AGENT_TEXT, agent);
    EXPECT_EQ(L"nodata", agent);
    CString reason;
    page().GetDlgItemText(IDC_URL_REASON, reason);
    EXPECT_EQ(L"不希望拦截此地址", reason);
}

TEST_F(PassUrlPageTest, EveryTypedFormIsAddedAndDeletedAgain) {
    struct Case {
        const wchar_t* typed;
        const char* host;
        const char* path;
        const char* allUrl;
    };
    const Case cases[] = {
        {L"http://h/a/b.zip", "h", "/a/b.zip", "http://h/a/b.zip"},
        {L"h/x", "h", "/x", "h/x"},
        {L"h", "h", "/", "h/"},
        {L"https://h/x", "h", "/x", "https://h/x"},
        {L"http://例子.test/下载", nullptr, nullptr, nullptr},  // ANSI texts: checked below
    };
    Open();
    for (const Case& c : cases) {
        const std::string host = c.host ? c.host : ToAnsi(L"例子.test");
        const std::string path = c.path ? c.path : ToAnsi(L"/下载");
        const std::string allUrl = c.allUrl ? c.allUrl : ToAnsi(c.typed);
        const size_t before = Log().size();
        AddUrl(c.typed);
        const int row = list().GetItemCount() - 1;
        ASSERT_EQ(2, list().GetItemCount()) << CString(c.typed);
        EXPECT_EQ(CString(FromAnsi(host).c_str()), Cell(list(), row, 0));
        EXPECT_EQ(CString(FromAnsi(path).c_str()), Cell(list(), row, 1));
        EXPECT_EQ(L"理由", Cell(list(), row, 2));
        EXPECT_EQ(1u, StoredWithAllUrl(allUrl)) << allUrl;

        SelectOnly(row);
        Click(page(), IDC_URL_DELETE);
        EXPECT_EQ(1, list().GetItemCount());
        EXPECT_EQ(0u, StoredWithAllUrl(allUrl)) << allUrl;

        std::vector<KorlSimLogEntry> log = Log();
        ASSERT_EQ(before + 2, log.size());
        for (int i = 0; i < 2; ++i) {
            const KorlSimLogEntry& e = log[before + i];
            EXPECT_EQ(0x222014u, e.code);
            EXPECT_EQ(host, HostOf(e));
            EXPECT_EQ(path, PathOf(e));
            EXPECT_EQ(i == 0 ? 1u : 0u, U16At(e.input + 320));
        }
    }
    EXPECT_EQ(1u, Info().urlCount);  // only the stored rule is left in the driver
}

TEST_F(PassUrlPageTest, TheStoredRuleIsDeletedByItsAllUrl) {
    Open();
    SelectOnly(0);
    Click(page(), IDC_URL_DELETE);
    EXPECT_EQ(0, list().GetItemCount());
    EXPECT_TRUE(ReadTable("GreenUrl").empty());
    EXPECT_EQ(0u, Info().urlCount);
}

// A pass rule the driver refuses to add is neither stored nor listed; one it
// refuses to remove stays listed and stored. Each refusal is reported.
TEST_F(PassUrlPageTest, RulesTheDriverRefusesAreReportedAndTheListKeepsWhatItHas) {
    Open();
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), SimulatedDriver::RefusalBit(0x222014)));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"防火墙驱动拒绝了命令: 设置不拦截网址", IDOK);
    AddUrl(L"http://h/a.zip");
    EXPECT_EQ(1, list().GetItemCount());
    EXPECT_EQ(0u, StoredWithAllUrl("http://h/a.zip"));

    SelectOnly(0);
    Click(page(), IDC_URL_DELETE);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));
    EXPECT_EQ(2u, answerer.Answered().size());
    ASSERT_EQ(1, list().GetItemCount());
    EXPECT_EQ(L"www.example.test", Cell(list(), 0, 0));
    EXPECT_EQ(1u, ReadTable("GreenUrl").size());
}

TEST_F(PassUrlPageTest, IncompleteInputIsRefused) {
    Open();
    for (const auto& input :
         {std::make_pair(L"", L"理由"), std::make_pair(L"h/x", L""), std::make_pair(L"/x", L"理由")}) {
        AfxBoxRecorder boxes;
        AddUrl(input.first, input.second);
        EXPECT_EQ(1, boxes.count());
        EXPECT_EQ(L"请写全放行信息", boxes.last());
        EXPECT_EQ(CString(AfxGetAppName()), boxes.lastCaption());
    }
    EXPECT_TRUE(NewCommands().empty());
    EXPECT_EQ(1u, ReadTable("GreenUrl").size());
    EXPECT_EQ(1, list().GetItemCount());
}

TEST_F(PassUrlPageTest, TextsTooLongForTheDriverAreRefused) {
    Open();
    const std::wstring longHost(64, L'h'), longPath = L"h/" + std::wstring(255, L'p');
    for (const std::wstring& url : {longHost, longPath}) {
        AfxBoxRecorder boxes;
        AddUrl(url.c_str());
        EXPECT_EQ(L"放行地址过长", boxes.last());
        EXPECT_EQ(CString(AfxGetAppName()), boxes.lastCaption());
    }
    {
        AfxBoxRecorder boxes;
        page().SetDlgItemText(IDC_URL_AGENT_TEXT, std::wstring(164, L'蜘').c_str());  // 328 ANSI bytes
        Click(page(), IDC_URL_AGENT_PASS);
        EXPECT_EQ(L"Agent内容过长", boxes.last());
        EXPECT_EQ(BST_UNCHECKED, page().IsDlgButtonChecked(IDC_URL_AGENT_PASS));
    }
    EXPECT_TRUE(NewCommands().empty());
    EXPECT_EQ(1u, ReadTable("GreenUrl").size());
    EXPECT_EQ("0", ReadTable("Setting")[0][5]);
}

TEST_F(PassUrlPageTest, QuotedTextsRoundTrip) {
    Open();
    AddUrl(L"h/it's", L"it's");
    std::vector<TableRow> rows = ReadTable("GreenUrl");
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("h", rows[1][0]);
    EXPECT_EQ("/it's", rows[1][1]);
    EXPECT_EQ("it's", rows[1][2]);
    EXPECT_EQ("h/it's", rows[1][4]);

    // The page of the next start.
    page().DestroyWindow();
    CPassUrlDlg next;
    ASSERT_TRUE(next.Create(IDD_URL_PAGE, host_.Wnd()));
    ASSERT_EQ(2, next.m_passList.GetItemCount());
    EXPECT_EQ(L"it's", Cell(next.m_passList, 1, 2));
    next.m_passList.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Click(next, IDC_URL_DELETE);
    EXPECT_EQ(1u, ReadTable("GreenUrl").size());
    next.DestroyWindow();
}

TEST_F(PassUrlPageTest, AFailedInsertWithdrawsTheDriverEntry) {
    ASSERT_TRUE(RunStatements("CREATE TRIGGER refuse BEFORE INSERT ON GreenUrl BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    Open();
    AddUrl(L"http://h/x");
    EXPECT_EQ(1, list().GetItemCount());
    std::vector<KorlSimLogEntry> sent = NewCommands();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(1u, U16At(sent[0].input + 320));
    EXPECT_EQ(0u, U16At(sent[1].input + 320));
    EXPECT_EQ("h", HostOf(sent[1]));
    EXPECT_EQ("/x", PathOf(sent[1]));
    EXPECT_EQ(1u, Info().urlCount);  // the stored rule only
}

TEST_F(PassUrlPageTest, AgentPassOnAndOff) {
    Open();
    page().SetDlgItemText(IDC_URL_AGENT_TEXT, L"Mozilla/5.0 'bot' 蜘蛛");
    const std::string agent = ToAnsi(L"Mozilla/5.0 'bot' 蜘蛛");
    Click(page(), IDC_URL_AGENT_PASS);
    std::vector<KorlSimLogEntry> sent = NewCommands();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x222050u, sent[0].code);
    EXPECT_EQ(agent, std::string(reinterpret_cast<const char*>(sent[0].input)));
    TableRow setting = ReadTable("Setting")[0];
    EXPECT_EQ("1", setting[5]);
    EXPECT_EQ(agent, setting[6]);

    Click(page(), IDC_URL_AGENT_PASS);
    sent = NewCommands();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(0x222054u, sent[1].code);
    for (int k = 0; k < 328; ++k) ASSERT_EQ(0, sent[1].input[k]) << k;
    setting = ReadTable("Setting")[0];
    EXPECT_EQ("0", setting[5]);
    EXPECT_EQ(agent, setting[6]);  // the text stays stored
}

TEST_F(PassUrlPageTest, AStoredAgentPassIsSentAtStart) {
    ASSERT_TRUE(RunStatements("UPDATE Setting SET use_agent=1, use_agent_data='Bot/1.0' WHERE is_main=1;"));
    Open();
    std::vector<KorlSimLogEntry> on = LogOf(0x222050);
    ASSERT_EQ(1u, on.size());
    EXPECT_EQ("Bot/1.0", std::string(reinterpret_cast<const char*>(on[0].input)));
    EXPECT_TRUE(LogOf(0x222054).empty());
    EXPECT_EQ(BST_CHECKED, page().IsDlgButtonChecked(IDC_URL_AGENT_PASS));
    CString agent;
    page().GetDlgItemText(IDC_URL_AGENT_TEXT, agent);
    EXPECT_EQ(L"Bot/1.0", agent);
}

}  // namespace
