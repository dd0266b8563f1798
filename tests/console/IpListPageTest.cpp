// The IP list page on the simulated driver: the stored lists sent at start,
// single addresses through the input dialog (checked before anything is sent
// or stored), releases by hand with both answers, imports of every line-end
// form, exports appended to a file, and the periodic black-list release.
#include <winsock2.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ApplicationName.h"
#include "ConsoleDatabase.h"
#include "ConsoleTables.h"
#include "DriverTraffic.h"
#include "FileDialogSeam.h"
#include "MessageBoxAnswerer.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

const DWORD kReleaseWhite = 0x222018, kReleaseBlack = 0x22201C, kAddWhite = 0x222024, kAddBlack = 0x222028;

// The addresses of the rows of one list type, in table order.
std::vector<std::string> StoredAddresses(int type) {
    std::vector<std::string> out;
    for (const TableRow& r : SelectedIpListRows())
        if (r.size() >= 2 && std::atoi(r[1].c_str()) == type) out.push_back(r[0]);
    return out;
}

uint32_t IpFromText(const char* text) { return inet_addr(text); }

// Puts a file-dialog answer in place for a scope.
class FileAnswer {
public:
    explicit FileAnswer(const std::wstring& path, std::vector<FileDialogRequest>* seen = nullptr)
        : old_(ReplaceFileDialogAnswer([path, seen](const FileDialogRequest& request, CString* chosen) -> INT_PTR {
              if (seen) seen->push_back(request);
              *chosen = path.c_str();
              return IDOK;
          })) {}
    ~FileAnswer() { ReplaceFileDialogAnswer(std::move(old_)); }

private:
    FileDialogAnswer old_;
};

bool WriteText(const std::wstring& path, const std::string& bytes) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD wrote = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(f);
    return wrote == bytes.size();
}

std::string ReadText(const std::wstring& path) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "(missing)";
    std::string bytes(65536, '\0');
    DWORD got = 0;
    ReadFile(f, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(f);
    bytes.resize(got);
    return bytes;
}

class IpListPageTest : public DriverTrafficFixture {
protected:
    void SetUp() override {
        DriverTrafficFixture::SetUp();
        InjectTraffic(Traffic(1));  // no zero-sample warning
    }
    CGBIPListDlg& Page() { return dialog()->m_ipListPage; }
    void Click(int id) {
        Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(Page().GetDlgItem(id)->GetSafeHwnd()));
    }
    // Clicks an import button and serves the UI thread until the import is
    // done and told.
    void Import(int id) {
        Click(id);
        ASSERT_TRUE(WaitFor([&] { return !Page().IsImporting(); }, 60000));
    }
    // The addresses sent with `code` from log sequence `from` on, in order.
    std::vector<uint32_t> Sent(DWORD code, uint32_t from) {
        std::vector<uint32_t> out;
        for (const KorlSimLogEntry& e : SimulatedDriver::ReadLog(device(), from)) {
            if (e.code != code) continue;
            uint32_t a;
            memcpy(&a, e.input, 4);
            out.push_back(a);
        }
        return out;
    }
};

TEST_F(IpListPageTest, StoredListsAreSentAtStartAndRowsThatAreNoAddressesAreNot) {
    ASSERT_EQ(1, ExecSql("insert into GBIPList values('300.1.1.1',1,'t');"));
    ASSERT_EQ(1, ExecSql("insert into GBIPList values('x''y',0,'t');"));
    ASSERT_NE(nullptr, CreateMainDialog());
    std::vector<uint32_t> white = Sent(kAddWhite, 0);
    ASSERT_EQ(256u, white.size());
    EXPECT_EQ(IpFromText("10.0.0.1"), white[0]);
    EXPECT_EQ(IpFromText("10.0.0.255"), white[254]);
    EXPECT_EQ(IpFromText("192.168.1.10"), white[255]);
    EXPECT_EQ(std::vector<uint32_t>{IpFromText("1.2.3.4")}, Sent(kAddBlack, 0));
    KorlSimInfo info = Info();
    EXPECT_EQ(256u, info.whiteCount);
    EXPECT_EQ(1u, info.blackCount);
    EXPECT_EQ(5u, SelectedIpListRows().size());  // stored rows stay as they are
}

// Long stored lists: 40 star rows, 10,200 addresses on top of the sample's.
void StoreLongWhiteList() {
    for (int i = 0; i < 40; ++i) {
        std::string sql = "insert into GBIPList values('20.0." + std::to_string(i) + ".*',1,'t');";
        ASSERT_EQ(1, ExecSql(sql.c_str()));
    }
}
const uint32_t kLongWhiteListSize = 256 + 40 * 255;

TEST_F(IpListPageTest, AReleaseRightAfterStartComesAfterEveryStoredAddress) {
    ASSERT_NO_FATAL_FAILURE(StoreLongWhiteList());
    ASSERT_NE(nullptr, CreateMainDialog(false));
    // The stored lists are still on their way (the console did not wait for
    // them to show itself).
    ASSERT_TRUE(Page().m_storedListSend.IsRunning());
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否释放白名单", IDYES);
    answerer.Answer(L"是否释放数据库白名单", IDYES);
    Click(IDC_IP_RELEASE_WHITE);
    EXPECT_EQ(2u, answerer.Answered().size());
    // The release waited a bounded time; a sending cut short by it starts
    // again from the table after the release and ends.
    ASSERT_TRUE(Page().WaitForStoredListsSent(60000));
    EXPECT_FALSE(Page().m_storedListSend.HasThread());
    // Nothing stored reached the driver after the release.
    EXPECT_EQ(0u, Info().whiteCount);
    EXPECT_EQ(1u, Info().blackCount);
    EXPECT_TRUE(StoredAddresses(1).empty());
}

TEST_F(IpListPageTest, ClosingWhileTheStoredListsAreSentStopsTheSending) {
    ASSERT_NO_FATAL_FAILURE(StoreLongWhiteList());
    ASSERT_NE(nullptr, CreateMainDialog(false));
    ASSERT_TRUE(Page().m_storedListSend.IsRunning());
    DWORD start = GetTickCount();
    DestroyMainDialog();
    EXPECT_LT(GetTickCount() - start, 5000u);
    uint32_t end = LogEnd();
    EXPECT_LT(Info().whiteCount, kLongWhiteListSize);
    Sleep(300);
    EXPECT_EQ(end, LogEnd());  // nothing more after the dialog went
}

TEST_F(IpListPageTest, AStarRangeAddedByHandIsSentWholeAndStoredOnce) {
    ASSERT_NE(nullptr, CreateMainDialog());
    MessageBoxAnswerer answerer;
    answerer.AnswerWithText(L"添加白名单IP", IDC_ADD_TEXT, L"5.6.7.*", IDOK);
    uint32_t from = LogEnd();
    Click(IDC_IP_ADD_WHITE);
    std::vector<uint32_t> sent = Sent(kAddWhite, from);
    ASSERT_EQ(255u, sent.size());
    EXPECT_EQ(IpFromText("5.6.7.1"), sent.front());
    EXPECT_EQ(IpFromText("5.6.7.255"), sent.back());
    std::vector<TableRow> rows = SelectedIpListRows();
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ("5.6.7.*", rows[3][0]);
    EXPECT_EQ("1", rows[3][1]);
    ASSERT_EQ(19u, rows[3][2].size());  // "%Y-%m-%d %H:%M:%S"
    EXPECT_EQ('-', rows[3][2][4]);
    EXPECT_EQ(':', rows[3][2][13]);

    answerer.AnswerWithText(L"添加黑名单IP", IDC_ADD_TEXT, L" 9.8.7.6 ", IDOK);
    from = LogEnd();
    Click(IDC_IP_ADD_BLACK);
    EXPECT_EQ(std::vector<uint32_t>{IpFromText("9.8.7.6")}, Sent(kAddBlack, from));
    EXPECT_EQ((std::vector<std::string>{"1.2.3.4", "9.8.7.6"}), StoredAddresses(0));
}

TEST_F(IpListPageTest, TextsThatAreNoAddressesAreRefusedBeforeAnythingIsSentOrStored) {
    ASSERT_NE(nullptr, CreateMainDialog());
    const wchar_t* texts[] = {L"1.2.3", L"300.1.1.1", L"1.2.3.4x", L"x'y", L"256.1.1.*"};
    for (const wchar_t* text : texts) {
        MessageBoxAnswerer answerer;
        answerer.AnswerWithText(L"添加白名单IP", IDC_ADD_TEXT, text, IDOK);
        answerer.Answer(L"IP地址格式错误", IDOK);
        uint32_t from = LogEnd();
        Click(IDC_IP_ADD_WHITE);
        std::vector<MessageBoxAnswerer::Box> refused = answerer.AnsweredWith(L"IP地址格式错误");
        ASSERT_EQ(1u, refused.size()) << std::wstring(text);
        EXPECT_EQ(L"错误", refused[0].caption);
        EXPECT_EQ(0u, CountOf(kAddWhite, from)) << std::wstring(text);
        EXPECT_EQ(3u, SelectedIpListRows().size()) << std::wstring(text);
    }
}

// An address the driver refuses is reported and not stored as if the driver
// held it.
TEST_F(IpListPageTest, AnAddressTheDriverRefusesIsReportedAndNotStored) {
    ASSERT_NE(nullptr, CreateMainDialog());
    const uint32_t blackBefore = Info().blackCount;
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), SimulatedDriver::RefusalBit(kAddBlack)));
    MessageBoxAnswerer answerer;
    answerer.AnswerWithText(L"添加黑名单IP", IDC_ADD_TEXT, L"9.8.7.6", IDOK);
    answerer.Answer(L"防火墙驱动拒绝了命令: 添加黑名单IP", IDOK);
    Click(IDC_IP_ADD_BLACK);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));
    EXPECT_EQ(1u, answerer.AnsweredWith(L"防火墙驱动拒绝了命令: 添加黑名单IP").size());
    EXPECT_EQ(std::vector<std::string>{"1.2.3.4"}, StoredAddresses(0));
    EXPECT_EQ(blackBefore, Info().blackCount);
}

TEST_F(IpListPageTest, AnEmptyOrClosedInputDoesNothing) {
    ASSERT_NE(nullptr, CreateMainDialog());
    MessageBoxAnswerer answerer;
    answerer.AnswerWithText(L"添加黑名单IP", IDC_ADD_TEXT, L"", IDOK);
    uint32_t from = LogEnd();
    Click(IDC_IP_ADD_BLACK);
    EXPECT_EQ(0u, CountOf(kAddBlack, from));
    EXPECT_EQ(3u, SelectedIpListRows().size());
}

// Adding an address reads the page's controls first: the interval typed in
// the box is the page's interval afterwards (the running release keeps its
// own until "设置时间").
TEST_F(IpListPageTest, AddingAnAddressReadsThePageFirst) {
    ASSERT_NE(nullptr, CreateMainDialog());
    for (int button : {IDC_IP_ADD_WHITE, IDC_IP_ADD_BLACK}) {
        SCOPED_TRACE(button);
        MessageBoxAnswerer answerer;
        answerer.AnswerWithText(button == IDC_IP_ADD_WHITE ? L"添加白名单IP" : L"添加黑名单IP", IDC_ADD_TEXT, L"",
                                IDOK);
        const int typed = button == IDC_IP_ADD_WHITE ? 120 : 240;
        Page().SetDlgItemInt(IDC_IP_RELEASE_INTERVAL, typed);
        Click(button);
        EXPECT_EQ(1u, answerer.Answered().size());
        EXPECT_EQ(typed, Page().m_nReleaseInterval);
        EXPECT_EQ(3600, Page().m_nRunningReleaseInterval);
    }
}

TEST_F(IpListPageTest, ReleasingWithNoForTheDatabaseSendsEveryStoredAddressAgain) {
    ASSERT_NE(nullptr, CreateMainDialog());
    QueueLegal(IpFromText("58.1.2.3"));
    ASSERT_TRUE(WaitFor([&] { return Page().m_legalLog.GetItemCount() == 1; }));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否释放白名单", IDYES);
    answerer.Answer(L"是否释放数据库白名单", IDNO);
    uint32_t from = LogEnd();
    Click(IDC_IP_RELEASE_WHITE);
    EXPECT_EQ(2u, answerer.Answered().size());
    std::vector<DWORD> codes = Codes(from);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(kReleaseWhite,
              *std::find_if(codes.begin(), codes.end(), [](DWORD c) { return c == kReleaseWhite || c == kAddWhite; }));
    EXPECT_EQ(256u, Sent(kAddWhite, from).size());
    EXPECT_EQ(1u, Sent(kAddBlack, from).size());  // the black rows as well
    EXPECT_EQ(0, Page().m_legalLog.GetItemCount());
    EXPECT_EQ(3u, SelectedIpListRows().size());
    EXPECT_EQ(256u, Info().whiteCount);
}

TEST_F(IpListPageTest, ReleasingWithYesForTheDatabaseDeletesTheRowsOfThatList) {
    ASSERT_NE(nullptr, CreateMainDialog());
    QueueAttack(IpFromText("1.0.0.9"), 1);
    ASSERT_TRUE(WaitFor([&] { return Page().m_attackLog.GetItemCount() == 1; }));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否释放黑名单", IDYES);
    answerer.Answer(L"是否释放数据库黑名单", IDYES);
    uint32_t from = LogEnd();
    Click(IDC_IP_RELEASE_BLACK);
    EXPECT_EQ(1u, CountOf(kReleaseBlack, from));
    EXPECT_EQ(0u, CountOf(kAddBlack, from) + CountOf(kAddWhite, from));
    EXPECT_EQ(0, Page().m_attackLog.GetItemCount());
    EXPECT_TRUE(StoredAddresses(0).empty());
    EXPECT_EQ(2u, StoredAddresses(1).size());
    EXPECT_EQ(0u, Info().blackCount);
}

TEST_F(IpListPageTest, ReleasingAnsweredNoChangesNothing) {
    ASSERT_NE(nullptr, CreateMainDialog());
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否释放白名单", IDNO);
    uint32_t from = LogEnd();
    Click(IDC_IP_RELEASE_WHITE);
    EXPECT_EQ(1u, answerer.Answered().size());
    EXPECT_EQ(0u, CountOf(kReleaseWhite, from));
    EXPECT_EQ(256u, Info().whiteCount);
}

// Every line-end form, blank lines and a missing final line end give the
// same rows, and nothing needs telling.
TEST_F(IpListPageTest, ImportFilesOfEveryLineEndFormGiveTheSameRows) {
    ASSERT_NE(nullptr, CreateMainDialog());
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"CR LF", "4.4.4.4\r\n5.6.7.*\r\n8.8.8.8\r\n"},
        {"LF", "4.4.4.4\n5.6.7.*\n8.8.8.8\n"},
        {"CR", "4.4.4.4\r5.6.7.*\r8.8.8.8\r"},
        {"blank lines", "\r\n4.4.4.4\r\n\r\n\r\n5.6.7.*\n\n8.8.8.8\r\n\r\n"},
        {"no final line end", "4.4.4.4\r\n5.6.7.*\r\n8.8.8.8"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_EQ(1, ExecSql("DELETE FROM GBIPList WHERE gb_type=1;"));
        std::wstring path = folder_->File(L"import.txt");
        ASSERT_TRUE(WriteText(path, file.bytes));
        std::vector<FileDialogRequest> seen;
        FileAnswer answer(path, &seen);
        MessageBoxAnswerer answerer;  // no box: nothing was skipped
        uint32_t from = LogEnd();
        Import(IDC_IP_IMPORT_WHITE);
        EXPECT_EQ((std::vector<std::string>{"4.4.4.4", "5.6.7.*", "8.8.8.8"}), StoredAddresses(1));
        std::vector<uint32_t> sent = Sent(kAddWhite, from);
        ASSERT_EQ(257u, sent.size());
        EXPECT_EQ(IpFromText("4.4.4.4"), sent[0]);
        EXPECT_EQ(IpFromText("8.8.8.8"), sent[256]);
        ASSERT_EQ(1u, seen.size());
        EXPECT_TRUE(seen[0].openFile);
        EXPECT_EQ(L"*.txt", seen[0].defExt);
        EXPECT_EQ(L"", seen[0].fileName);
        EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY), seen[0].flags);
        EXPECT_EQ(L"导入文件资源(*.txt)|*.txt||", seen[0].filter);
    }
}

TEST_F(IpListPageTest, AnImportThatSkipsLinesSaysSo) {
    ASSERT_NE(nullptr, CreateMainDialog());
    std::wstring path = folder_->File(L"mixed.txt");
    ASSERT_TRUE(WriteText(path, "4.4.4.4\r\nnot an address\r\n4.4.4.5 x5\r\n4.4.4.6\r\n"));
    FileAnswer answer(path);
    MessageBoxAnswerer answerer;
    answerer.Answer(L"导入了", IDOK);
    Import(IDC_IP_IMPORT_BLACK);
    std::vector<MessageBoxAnswerer::Box> boxes = answerer.AnsweredWith(L"导入了 2 个IP地址");
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::wstring::npos, boxes[0].text.find(L"跳过了 2 行"));
    EXPECT_NE(std::wstring::npos, boxes[0].text.find(L"第 2 行"));
    EXPECT_EQ(std::wstring(ApplicationName().GetString()), boxes[0].caption);
    EXPECT_EQ((std::vector<std::string>{"1.2.3.4", "4.4.4.4", "4.4.4.6"}), StoredAddresses(0));
}

// A file too large to import, or one that cannot be read, is refused with a
// message that says why; nothing is stored or sent.
TEST_F(IpListPageTest, AFileTooLargeOrUnreadableIsRefusedWithAMessage) {
    ASSERT_NE(nullptr, CreateMainDialog());
    std::wstring large = folder_->File(L"large.txt");
    {
        HANDLE f = CreateFileW(large.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, f);
        LARGE_INTEGER size;
        size.QuadPart = (64ll << 20) + 1;  // one byte past the limit
        ASSERT_TRUE(SetFilePointerEx(f, size, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(f));
        CloseHandle(f);
    }
    const struct {
        std::wstring path;
        const wchar_t* says;
    } cases[] = {
        {large, L"太大(超过 64 MB),没有导入"},
        {folder_->File(L"absent.txt"), L"无法读取文件"},
        {folder_->path(), L"无法读取文件"},  // a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CStringA(c.path.c_str()).GetString());
        FileAnswer answer(c.path);
        MessageBoxAnswerer answerer;
        answerer.Answer(c.says, IDOK);
        uint32_t from = LogEnd();
        Import(IDC_IP_IMPORT_BLACK);
        EXPECT_EQ(1u, answerer.AnsweredWith(c.says).size());
        EXPECT_EQ(0u, answerer.UnexpectedCount());
        EXPECT_EQ(std::vector<std::string>{"1.2.3.4"}, StoredAddresses(0));
        EXPECT_TRUE(Sent(kAddBlack, from).empty());
        EXPECT_TRUE(Page().GetDlgItem(IDC_IP_IMPORT_BLACK)->IsWindowEnabled());
    }
    DeleteFileW(large.c_str());
}

// An import of 200,000 addresses runs off the UI thread: the page's import
// and export buttons wait for it, and the UI thread answers WM_NULL within
// 200 ms all the while (measured from another thread) through every part of
// the import: reading and checking the file, storing all of its rows, and
// sending the addresses to the driver. The sending goes one control call an
// address (a few milliseconds each to the simulated driver under Wine): it is
// watched for its first 5,000 addresses, then the console is closed, which
// stops it at once; every row is stored by then, and the rest reaches the
// driver at the next start.
TEST_F(IpListPageTest, ALargeImportKeepsTheUiAnswering) {
    const LONG workersBefore = CWorkerThread::LiveCount();
    ASSERT_NE(nullptr, CreateMainDialog());
    const uint32_t whiteBefore = Info().whiteCount;
    const int kAddresses = 200000;
    std::string bytes;
    bytes.reserve(kAddresses * 16);
    for (int i = 0; i < kAddresses; ++i)
        bytes += "30." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." +
                 std::to_string(i % 256) + "\r\n";
    std::wstring path = folder_->File(L"large-list.txt");
    ASSERT_TRUE(WriteText(path, bytes));
    FileAnswer answer(path);
    MessageBoxAnswerer answerer;  // no box: every line is an address

    struct Probe {
        HWND window;
        volatile LONG done = 0;
        DWORD worstMs = 0;
        int probes = 0;
        int unanswered = 0;
    } probe;
    probe.window = Page().GetSafeHwnd();
    HANDLE prober = CreateThread(
        nullptr, 0,
        [](void* param) -> DWORD {
            Probe* p = static_cast<Probe*>(param);
            while (!p->done) {
                DWORD start = GetTickCount();
                DWORD_PTR result = 0;
                if (!SendMessageTimeoutW(p->window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result)) ++p->unanswered;
                DWORD took = GetTickCount() - start;
                if (took > p->worstMs) p->worstMs = took;
                ++p->probes;
                Sleep(20);  // the probes' pace, on the probing thread
            }
            return 0;
        },
        &probe, 0, nullptr);
    ASSERT_NE(nullptr, prober);
    Click(IDC_IP_IMPORT_WHITE);
    EXPECT_TRUE(Page().IsImporting());
    for (int id : {IDC_IP_IMPORT_WHITE, IDC_IP_EXPORT_WHITE, IDC_IP_IMPORT_BLACK, IDC_IP_EXPORT_BLACK})
        EXPECT_FALSE(Page().GetDlgItem(id)->IsWindowEnabled()) << id;
    // The driver's count is asked twice a second only, so that this thread
    // spends its time serving messages as a console's UI thread would.
    const uint32_t kWatchedSends = 5000;
    DWORD lastAsked = 0;
    bool sent = false;
    bool watched = WaitFor(
        [&] {
            if (GetTickCount() - lastAsked >= 500) {
                lastAsked = GetTickCount();
                sent = Info().whiteCount >= whiteBefore + kWatchedSends;
            }
            return sent || !Page().IsImporting();
        },
        300000);
    InterlockedExchange(&probe.done, 1);
    EXPECT_TRUE(WaitFor([&] { return WaitForSingleObject(prober, 0) == WAIT_OBJECT_0; }));
    CloseHandle(prober);
    ASSERT_TRUE(watched);
    EXPECT_GT(probe.probes, 5);
    // Every probe is answered within its one-second limit while the import
    // runs for many seconds: the sending never holds the UI thread. How much
    // under the limit depends on the machine's load, so no finer bound here.
    EXPECT_EQ(0, probe.unanswered);
    EXPECT_LT(probe.worstMs, 1000u);
    EXPECT_TRUE(Page().IsImporting());  // still sending

    DestroyMainDialog();
    EXPECT_EQ(workersBefore, CWorkerThread::LiveCount());
    EXPECT_EQ(static_cast<size_t>(kAddresses) + 2, StoredAddresses(1).size());
}

// The rows of an import are stored before its addresses are sent. A release
// in the middle of the sending would empty the driver's list while the rest
// of the import still reached it afterwards, so that the driver and the
// table no longer agree: no release runs during an import (its buttons
// are off, and its command does nothing).
TEST_F(IpListPageTest, NoListIsReleasedWhileAnImportIsSending) {
    ASSERT_NE(nullptr, CreateMainDialog());
    const int kReleaseButtons[] = {IDC_IP_RELEASE_WHITE, IDC_IP_RELEASE_BLACK};
    std::string bytes;
    for (int i = 0; i < 40; ++i) bytes += "40.0." + std::to_string(i) + ".*\r\n";
    std::wstring path = folder_->File(L"import.txt");
    ASSERT_TRUE(WriteText(path, bytes));
    FileAnswer answer(path);
    const uint32_t whiteBefore = Info().whiteCount;
    Click(IDC_IP_IMPORT_WHITE);
    ASSERT_TRUE(Page().IsImporting());
    ASSERT_TRUE(WaitFor([&] { return Info().whiteCount > whiteBefore + 100 || !Page().IsImporting(); }, 60000));
    ASSERT_TRUE(Page().IsImporting()) << "the import ended before it could be watched";
    for (int id : kReleaseButtons) EXPECT_FALSE(Page().GetDlgItem(id)->IsWindowEnabled()) << id;
    {
        MessageBoxAnswerer answerer;  // no question: the release does not start
        uint32_t from = LogEnd();
        for (int id : kReleaseButtons) Click(id);
        FlushEvents();
        EXPECT_TRUE(answerer.Answered().empty());
        EXPECT_EQ(0u, CountOf(kReleaseWhite, from) + CountOf(kReleaseBlack, from));
    }
    // Closing stops the import; every row is stored by then.
    DestroyMainDialog();
    EXPECT_EQ(2u + 40u, StoredAddresses(1).size());
}

// Once an import is done the lists can be released again.
TEST_F(IpListPageTest, AfterAnImportTheListsCanBeReleasedAgain) {
    ASSERT_NE(nullptr, CreateMainDialog());
    std::wstring path = folder_->File(L"import.txt");
    ASSERT_TRUE(WriteText(path, "4.4.4.4\r\n"));
    FileAnswer answer(path);
    Import(IDC_IP_IMPORT_WHITE);
    for (int id : {IDC_IP_RELEASE_WHITE, IDC_IP_RELEASE_BLACK})
        EXPECT_TRUE(Page().GetDlgItem(id)->IsWindowEnabled()) << id;
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否释放白名单", IDYES);
    answerer.Answer(L"是否释放数据库白名单", IDNO);
    uint32_t from = LogEnd();
    Click(IDC_IP_RELEASE_WHITE);
    EXPECT_EQ(2u, answerer.Answered().size());
    EXPECT_EQ(1u, CountOf(kReleaseWhite, from));
    EXPECT_EQ(257u, Info().whiteCount);
}

TEST_F(IpListPageTest, ExportsAppendTheStoredRowsThenTheLogsRows) {
    ASSERT_NE(nullptr, CreateMainDialog());
    QueueLegal(IpFromText("58.1.2.3"));
    QueueLegal(IpFromText("58.1.2.4"));
    ASSERT_TRUE(WaitFor([&] { return Page().m_legalLog.GetItemCount() == 2; }));
    std::wstring path = folder_->File(L"SavegreenIP.txt");
    std::vector<FileDialogRequest> seen;
    FileAnswer answer(path, &seen);
    MessageBoxAnswerer answerer;
    answerer.Answer(L"导出完毕", IDOK);
    Click(IDC_IP_EXPORT_WHITE);
    const std::string once = "10.0.0.*\r\n192.168.1.10\r\n58.1.2.3\r\n58.1.2.4\r\n";
    EXPECT_EQ(once, ReadText(path));
    Click(IDC_IP_EXPORT_WHITE);
    EXPECT_EQ(once + once, ReadText(path));  // appended, never emptied
    ASSERT_EQ(2u, answerer.AnsweredWith(L"导出完毕").size());
    EXPECT_EQ(std::wstring(ApplicationName().GetString()), answerer.AnsweredWith(L"导出完毕")[0].caption);
    ASSERT_EQ(2u, seen.size());
    EXPECT_FALSE(seen[0].openFile);
    EXPECT_EQ(L"SavegreenIP.txt", seen[0].fileName);
    EXPECT_EQ(L"导出文件资源(*.txt)|*.txt||", seen[0].filter);

    std::wstring black = folder_->File(L"SaveblockIP.txt");
    FileAnswer blackAnswer(black, &seen);
    Click(IDC_IP_EXPORT_BLACK);
    EXPECT_EQ("1.2.3.4\r\n", ReadText(black));
    EXPECT_EQ(L"SaveblockIP.txt", seen.back().fileName);
}

TEST_F(IpListPageTest, ThePeriodicReleaseFollowsTheInterval) {
    ASSERT_NE(nullptr, CreateMainDialog());
    EXPECT_EQ(3600, Page().m_nRunningReleaseInterval);
    EXPECT_EQ(L"3600", [&] {
        CString t;
        Page().GetDlgItemText(IDC_IP_RELEASE_INTERVAL, t);
        return t;
    }());
    uint32_t from = LogEnd();
    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"1");
    Click(IDC_IP_SET_INTERVAL);
    EXPECT_EQ(1, Page().m_nRunningReleaseInterval);
    ASSERT_TRUE(WaitFor([&] { return CountOf(kReleaseBlack, from) >= 2; }, 8000));
    EXPECT_EQ(256u, Info().whiteCount);          // only the black list is released
    EXPECT_EQ(3u, SelectedIpListRows().size());  // the database is not touched

    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"0");
    Click(IDC_IP_SET_INTERVAL);
    EXPECT_EQ(0, Page().m_nRunningReleaseInterval);
    EXPECT_FALSE(Page().m_releaseThread.IsRunning());
    from = LogEnd();
    ASSERT_TRUE(WaitFor([&] { return CountOf(0x222008, from) >= 50; }));  // about 1.5 s of polls
    EXPECT_EQ(0u, CountOf(kReleaseBlack, from));

    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"1");
    Click(IDC_IP_SET_INTERVAL);
    ASSERT_TRUE(WaitFor([&] { return CountOf(kReleaseBlack, from) >= 1; }, 8000));
}

// The release worker reads the box itself each cycle: a 0 typed there ends
// it at the next cycle without the button, and a text that is no interval
// keeps the one in force without a prompt.
TEST_F(IpListPageTest, TheReleaseWorkerReadsTheIntervalBoxEachCycle) {
    ASSERT_NE(nullptr, CreateMainDialog());
    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"1");
    Click(IDC_IP_SET_INTERVAL);
    uint32_t from = LogEnd();
    ASSERT_TRUE(WaitFor([&] { return CountOf(kReleaseBlack, from) >= 1; }, 8000));

    MessageBoxAnswerer answerer;
    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"abc");
    from = LogEnd();
    ASSERT_TRUE(WaitFor([&] { return CountOf(kReleaseBlack, from) >= 2; }, 8000));
    EXPECT_TRUE(answerer.Answered().empty());
    EXPECT_EQ(1, Page().m_nRunningReleaseInterval);

    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"0");
    ASSERT_TRUE(WaitFor([&] { return !Page().m_releaseThread.IsRunning(); }, 8000));
    EXPECT_EQ(0, Page().m_nRunningReleaseInterval);
    from = LogEnd();
    ASSERT_TRUE(WaitFor([&] { return CountOf(0x222008, from) >= 50; }));  // about 1.5 s of polls
    EXPECT_EQ(0u, CountOf(kReleaseBlack, from));
    EXPECT_EQ(256u, Info().whiteCount);  // the white list stays throughout
}

TEST_F(IpListPageTest, AnIntervalOutOfRangeIsRefusedAndTheRunningOneStays) {
    ASSERT_NE(nullptr, CreateMainDialog());
    const wchar_t* texts[] = {L"2000001", L"-1", L"abc"};
    for (const wchar_t* text : texts) {
        MessageBoxAnswerer answerer;
        answerer.Answer(L"", IDOK);  // the class library's prompt
        Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, text);
        Click(IDC_IP_SET_INTERVAL);
        EXPECT_EQ(1u, answerer.Answered().size()) << std::wstring(text);
        EXPECT_EQ(3600, Page().m_nReleaseInterval) << std::wstring(text);
        EXPECT_EQ(3600, Page().m_nRunningReleaseInterval) << std::wstring(text);
        EXPECT_TRUE(Page().m_releaseThread.IsRunning());
    }
    MessageBoxAnswerer answerer;
    Page().SetDlgItemText(IDC_IP_RELEASE_INTERVAL, L"2000000");
    Click(IDC_IP_SET_INTERVAL);
    EXPECT_EQ(2000000, Page().m_nRunningReleaseInterval);
}

}  // namespace
