// The update dialog on its own (modeless, as the main dialog makes it) against
// the loopback update server: where it waits, what it announces, how often it
// asks, and its two buttons.
#include <winsock2.h>

#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "ChildProcess.h"
#include "ConsoleSeams.h"
#include "LoopbackHttpServer.h"
#include "MainDialogFixture.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "ScratchFolder.h"
#include "UpdateCheck.h"
#include "UpdateDlg.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

UINT g_exitCode = 0;
int g_exits = 0;
void WINAPI RecordExit(UINT code) {
    g_exitCode = code;
    ++g_exits;
}

class UpdateDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Start()) << server_.LastError();
        saved_ = UpdateCheck();
        UpdateCheck().host = server_.Host();
        UpdateCheck().settleMs = 0;
        folder_.reset(new ScratchFolder(L"updatedlg"));
        WritePrivateProfileStringW(L"SETTING", L"VERSION", L"7", folder_->File(L"setting.ini").c_str());
        WritePrivateProfileStringW(L"SETTING", L"LOADVER", L"3", folder_->File(L"setting.ini").c_str());
        g_pfnExitProcessForUpdate = RecordExit;
        g_exits = 0;
    }
    void TearDown() override {
        if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
        dialog_.StopWorkers();
        g_pfnExitProcessForUpdate = ::ExitProcess;
        server_.Stop();
        UpdateCheck() = saved_;
        DeleteFileW(CUpdateDataIni().Path());
        folder_.reset();
    }
    void Describe(unsigned ruleVersion, const std::string& notes) {
        HttpRoute route;
        route.body = "[LOADUPDATE]\r\nUPDATEVER=3\r\n[RULEUPDATE]\r\nUPDATEVER=" + std::to_string(ruleVersion) +
                     "\r\nNEWLOG=" + notes + "\r\n";
        server_.SetRoute("/korlv3/update.txt", route);
    }
    size_t Requests() { return server_.Requests().size(); }
    CString Text(int id) {
        CString text;
        dialog_.GetDlgItemText(id, text);
        return text;
    }

    LoopbackHttpServer server_;
    UpdateCheckSettings saved_;
    std::unique_ptr<ScratchFolder> folder_;
    CUpdateDlg dialog_;
};

TEST_F(UpdateDlgTest, ANewerRuleVersionIsAnnouncedAtTheBottomRightWithItsNotes) {
    Describe(8, "a\\r\\nb");
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));
    EXPECT_EQ(&dialog_, g_pUpdateDlg);
    ASSERT_TRUE(PumpUntil([&] { return dialog_.IsWindowVisible() != FALSE; }, 15000));
    EXPECT_EQ(CString(L"发现新的版本 版本号:8\r\n"), Text(IDC_UPDATE_NEW_VERSION));
    EXPECT_EQ(CString(L"a\r\nb"), Text(IDC_UPDATE_RELEASE_NOTES));
    CRect rect;
    dialog_.GetWindowRect(&rect);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN) - rect.Width(), rect.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN) - rect.Height() + 15, rect.top);
    // The thread ends once it has announced; no further checks.
    EXPECT_TRUE(PumpUntil([&] { return !dialog_.IsChecking(); }));
    EXPECT_EQ(1u, Requests());
}

TEST_F(UpdateDlgTest, TheSameRuleVersionKeepsTheDialogHiddenAndChecksEachPeriodUntilRemindLater) {
    UpdateCheck().periodMs = 100;
    Describe(7, "x");
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));
    EXPECT_TRUE(PumpUntil([&] { return Requests() >= 3; }, 15000));
    EXPECT_FALSE(dialog_.IsWindowVisible());
    EXPECT_TRUE(dialog_.IsChecking());

    dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_REMIND_LATER, BN_CLICKED),
                        (LPARAM)dialog_.GetDlgItem(IDC_UPDATE_REMIND_LATER)->GetSafeHwnd());
    EXPECT_FALSE(dialog_.IsChecking());
    EXPECT_FALSE(dialog_.IsWindowVisible());
    size_t asked = Requests();
    FlushEvents(50, 500);
    EXPECT_EQ(asked, Requests());
}

TEST_F(UpdateDlgTest, ClosingOrDestroyingStopsAWaitingThreadAtOnce) {
    UpdateCheck().periodMs = INFINITE;  // a 6-hour wait is never slept through
    Describe(7, "x");
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));
    ASSERT_TRUE(PumpUntil([&] { return Requests() >= 1; }, 15000));
    dialog_.SendMessage(WM_CLOSE);
    EXPECT_FALSE(dialog_.IsChecking());
    EXPECT_EQ(0, CWorkerThread::LiveCount());
}

TEST_F(UpdateDlgTest, WithoutAnUpdateHostNoCheckRuns) {
    UpdateCheck().host.clear();
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));
    EXPECT_FALSE(dialog_.IsChecking());
    FlushEvents(50, 300);
    EXPECT_EQ(0u, Requests());
}

// The lines the updater stand-in writes once it runs: its command line, its
// current folder and its own program file; empty when it wrote none within
// 15 s.
std::vector<std::string> UpdaterMarker(const std::wstring& folder) {
    std::wstring marker = folder + L"\\korlupdate.marker";
    std::vector<std::string> lines;
    PumpUntil(
        [&] {
            lines.clear();
            FILE* f = _wfopen(marker.c_str(), L"rb");
            if (f == nullptr) return false;
            char line[1024];
            while (fgets(line, sizeof line, f) != nullptr) {
                std::string text(line);
                if (text.empty() || text.back() != '\n') break;  // still being written
                text.pop_back();
                lines.push_back(text);
            }
            fclose(f);
            return lines.size() == 3;
        },
        15000);
    return lines;
}

std::string Utf8(const std::wstring& text) {
    char narrow[MAX_PATH * 3] = "";
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

// The update pass puts a new updater in the current folder: that one runs,
// though the console's own folder holds another.
TEST_F(UpdateDlgTest, StartUpdateRunsTheUpdaterTheUpdatePassInstalledInTheCurrentFolder) {
    UpdateCheck().host.clear();
    ConsoleSeamsScope seams;
    std::wstring programFolder = BuildPath(L"tools\\korlupdate");
    Seams().programFolder = programFolder.c_str();
    ASSERT_TRUE(CopyFileW(BuildPath(L"tools\\korlupdate\\korlupdate.exe").c_str(),
                          folder_->File(L"korlupdate.exe").c_str(), FALSE));
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));

    dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_START, BN_CLICKED), 0);
    EXPECT_EQ(1, g_exits);
    EXPECT_EQ(0u, g_exitCode);
    const std::vector<std::string> marker = UpdaterMarker(folder_->path());
    ASSERT_EQ(3u, marker.size());
    EXPECT_NE(std::string::npos, marker[0].find("./korlupdate.exe"));
    EXPECT_EQ(0, _stricmp(Utf8(folder_->path()).c_str(), marker[1].c_str()));
    EXPECT_EQ(0, _stricmp(Utf8(folder_->File(L"korlupdate.exe")).c_str(), marker[2].c_str()));
}

// A current folder that never got an updater: the one beside the console runs.
TEST_F(UpdateDlgTest, StartUpdateRunsTheUpdaterOfTheConsolesFolderWhenTheCurrentOneHasNone) {
    UpdateCheck().host.clear();
    ConsoleSeamsScope seams;
    std::wstring programFolder = BuildPath(L"tools\\korlupdate");
    Seams().programFolder = programFolder.c_str();
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));

    dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_START, BN_CLICKED), 0);
    EXPECT_EQ(1, g_exits);
    EXPECT_EQ(0u, g_exitCode);
    const std::vector<std::string> marker = UpdaterMarker(folder_->path());
    ASSERT_EQ(3u, marker.size());
    EXPECT_NE(std::string::npos, marker[0].find("./korlupdate.exe"));
    EXPECT_EQ(0, _stricmp(Utf8(programFolder + L"\\korlupdate.exe").c_str(), marker[2].c_str()));
}

// Neither folder holds an updater: the console says so and keeps running.
TEST_F(UpdateDlgTest, StartUpdateWithoutAnUpdaterSaysSoAndKeepsRunning) {
    UpdateCheck().host.clear();
    ConsoleSeamsScope seams;
    std::wstring programFolder = folder_->File(L"Back");  // holds no updater
    Seams().programFolder = programFolder.c_str();
    ASSERT_TRUE(dialog_.Create(IDD_UPDATE, NULL));
    MessageBoxAnswerer boxes;
    boxes.Answer(L"korlupdate.exe", IDOK);
    dialog_.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_START, BN_CLICKED), 0);
    ASSERT_TRUE(boxes.WaitForAnswers(1));
    EXPECT_EQ(L"错误", boxes.Answered()[0].caption);
    FlushEvents();
    EXPECT_EQ(0, g_exits);
}

// "开始更新" in the running console: the icon goes from the notification
// area before the process ends.
class UpdateInConsoleTest : public MainDialogFixture {
protected:
    void SetUp() override {
        MainDialogFixture::SetUp();
        saved_ = UpdateCheck();
        UpdateCheck().host.clear();
        g_pfnExitProcessForUpdate = RecordExit;
        g_exits = 0;
    }
    void TearDown() override {
        DestroyMainDialog();
        g_pfnExitProcessForUpdate = ::ExitProcess;
        UpdateCheck() = saved_;
        MainDialogFixture::TearDown();
    }
    UpdateCheckSettings saved_;
    std::wstring programFolder_ = BuildPath(L"tools\\korlupdate");
};

// The process ends at once, without waiting for its workers. Fault avoided by
// removing the icon first: an icon left in the notification area would tell
// the operator that a console still runs.
TEST_F(UpdateInConsoleTest, StartUpdateRemovesTheIconAndEndsWithoutWaitingForTheWorkers) {
    CvarnholdDlg* main = CreateMainDialog();
    ASSERT_NE(nullptr, main);
    ASSERT_NE(nullptr, main->m_pUpdateDlg);
    Seams().programFolder = programFolder_.c_str();
    main->m_pUpdateDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_START, BN_CLICKED), 0);
    EXPECT_EQ(1, g_exits);
    ASSERT_FALSE(NotifyCalls().empty());
    EXPECT_EQ(DWORD(NIM_DELETE), NotifyCalls().back().message);
    // The exit came while the workers still ran (here the recorded exit
    // returns, and the dialog's destruction ends them).
    EXPECT_TRUE(main->m_statisticsPoll.IsRunning());
    EXPECT_TRUE(main->m_eventPoll.IsRunning());
    // The stand-in has written its marker before the folder goes.
    EXPECT_EQ(3u, UpdaterMarker(folder_->path()).size());
}

}  // namespace
