// dunvex.exe as its users run it, in a program folder with spaces holding a
// copy of the simulated driver package: unattended from the command line, and
// through its dialog. Message boxes are answered by the test.
#include <windows.h>

#include <commctrl.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "InstallerTasks.h"
#include "InstallerTestFiles.h"
#include "MessageBoxAnswerer.h"
#include "SimulatedDriver.h"

namespace {

const wchar_t kCaption[] = L"初始化";
const wchar_t kInstallQuestion[] = L"安装防火墙将造成服务器10-30秒断网,默认本路径为安装路径,是否继续安装";
const wchar_t kInstallNote[] = L"安装防火墙过程中可能出现驱动拦截提示数次,请点击允许安装";
const wchar_t kUninstallQuestion[] = L"卸载防火墙将造成服务器30秒以上的断网,是否继续卸载";
const wchar_t kInstallDone[] = L"程序初始化完毕";

std::string Narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }

// A program folder with dunvex.exe and (unless told otherwise) a copy of the
// built driver package.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withPackage = true) : dir_(L"dunvex") {
        ok_ = CopyFileW(BuildPath(L"dunvex.exe").c_str(), exe().c_str(), FALSE) != FALSE;
        if (withPackage) {
            ok_ = CopyFolder(BuildPath(L"installdrvx64nt6x"), package()) && ok_;
            DeleteFileW((package() + L"\\package.log").c_str());
            DeleteFileW((package() + L"\\hwprompt.log").c_str());
        }
    }
    bool ok() const { return ok_; }
    const std::wstring& path() const { return dir_.path(); }
    std::wstring exe() const { return dir_.path() + L"\\dunvex.exe"; }
    std::wstring package() const { return dir_.path() + L"\\installdrvx64nt6x"; }
    std::string Log(const wchar_t* name) const { return ReadFileBytes(package() + L"\\" + name); }
    std::string LogLine(const char* what) const { return std::string(what) + " " + Narrow(package()) + "\r\n"; }

    // Installs or removes the driver without dunvex, for a test's start and end.
    // On a heavily loaded machine Wine's command interpreter now and then fails
    // to start one of the package's tools ("找不到文件。"); the install that
    // prepares a test is run a second time then, and the first failure shown.
    void InstallDriver() {
        PackageBatchResult r = {PackageBatchResult::NotStarted, 0};
        for (int attempt = 0; attempt < 2 && r.outcome != PackageBatchResult::Succeeded; ++attempt) {
            if (attempt > 0)
                std::fprintf(stderr, "driver install failed (outcome %d, code %lu, log \"%s\"); installing again\n",
                             static_cast<int>(r.outcome), static_cast<unsigned long>(r.code),
                             Log(L"package.log").c_str());
            HANDLE clicker = CreateThread(nullptr, 0, PromptClickerThread, nullptr, 0, nullptr);
            r = RunPackageBatch(path().c_str(), DUNVEX_INSTALL_BATCH);
            TerminateThread(clicker, 0);
            CloseHandle(clicker);
        }
        EXPECT_EQ(PackageBatchResult::Succeeded, r.outcome)
            << "exit code " << r.code << ", log " << Log(L"package.log");
        DeleteFileW((package() + L"\\package.log").c_str());
        DeleteFileW((package() + L"\\hwprompt.log").c_str());
    }
    void RemoveDriver() { RunPackageBatch(path().c_str(), DUNVEX_UNINSTALL_BATCH); }

private:
    DriverServiceCleanup cleanup_;  // the driver goes even when a test stops half-way
    SpacedScratchFolder dir_;
    bool ok_ = false;
};

const wchar_t kDialogTitle[] = L"dunvex Win2k8 and later";

// The visible dialog of the process `pid`, if it shows one.
HWND VisibleDialogOf(DWORD pid) {
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", kDialogTitle); w;
         w = FindWindowExW(nullptr, w, L"#32770", kDialogTitle)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

// Runs "dunvex.exe <arguments>" of `folder` with `answerer` watching it, and
// answers its exit code. From the command line the dialog is never shown.
DWORD RunDunvex(const ProgramFolder& folder, const std::wstring& arguments, MessageBoxAnswerer& answerer) {
    ChildProcess dunvex(Quote(folder.exe()) + L" " + arguments, folder.path(), &answerer);
    EXPECT_TRUE(dunvex.started());
    bool shown = false;
    PumpUntil(
        [&] {
            shown = shown || VisibleDialogOf(dunvex.id()) != nullptr;
            return !dunvex.Running();
        },
        60000);
    EXPECT_FALSE(shown) << "the dialog showed up";
    return dunvex.Wait(1000);
}

// A question box of dunvex with `text`, answered by a rule of the test (so a
// No that the answerer would also give an unexpected box is told apart).
void ExpectQuestion(const MessageBoxAnswerer::Box& box, const wchar_t* text) {
    EXPECT_TRUE(box.expected);
    EXPECT_EQ(kCaption, box.caption);
    EXPECT_EQ(text, box.text);
    const int yesNo[] = {IDYES, IDNO};
    EXPECT_EQ(std::vector<int>(yesNo, yesNo + 2), box.buttons);
    EXPECT_TRUE(box.hasIcon);
}

TEST(DunvexCommandLine, InstallRunsThePackageAndPressesThePrompts) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    MessageBoxAnswerer answerer;
    answerer.Answer(kInstallQuestion, IDYES);
    answerer.Answer(kInstallNote, IDOK);
    EXPECT_EQ(0u, RunDunvex(folder, L"-install", answerer));

    auto boxes = answerer.Answered();
    ASSERT_EQ(2u, boxes.size());
    ExpectQuestion(boxes[0], kInstallQuestion);
    EXPECT_EQ(kCaption, boxes[1].caption);
    EXPECT_EQ(kInstallNote, boxes[1].text);
    EXPECT_EQ(std::vector<int>(1, IDOK), boxes[1].buttons);
    EXPECT_TRUE(boxes[1].hasIcon);

    EXPECT_EQ(folder.LogLine("install") + "install done\r\n", folder.Log(L"package.log"));
    EXPECT_EQ("continue\r\ncontinue\r\n", folder.Log(L"hwprompt.log"));
    EXPECT_TRUE(SimulatedDriver::DeviceOpens());
    folder.RemoveDriver();
}

TEST(DunvexCommandLine, InstallWinsOverUninstall) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    MessageBoxAnswerer answerer;
    answerer.Answer(kInstallQuestion, IDNO);
    EXPECT_EQ(0u, RunDunvex(folder, L"-uninstall -install", answerer));
    auto boxes = answerer.Answered();
    ASSERT_EQ(1u, boxes.size());
    ExpectQuestion(boxes[0], kInstallQuestion);
    EXPECT_EQ(IDNO, boxes[0].answer);
    // A No ends the process at once: nothing ran.
    EXPECT_EQ("", folder.Log(L"package.log"));
}

// The visible message box captioned `caption` of the process `pid`.
HWND VisibleBoxOf(DWORD pid, const wchar_t* caption) {
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", caption); w;
         w = FindWindowExW(nullptr, w, L"#32770", caption)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

TEST(DunvexCommandLine, UninstallEndsTheConsoleAfterYesAndRemovesTheDriver) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    folder.InstallDriver();
    ASSERT_TRUE(SimulatedDriver::DeviceOpens());
    ChildProcess console(Quote(BuildPath(L"tools\\fakevarnhold\\varnhold.exe")), L"");
    ASSERT_TRUE(console.started());

    // While the question is open the console still runs: nobody has said Yes.
    ChildProcess dunvex(Quote(folder.exe()) + L" -uninstall", folder.path());
    ASSERT_TRUE(dunvex.started());
    ASSERT_TRUE(PumpUntil([&] { return VisibleBoxOf(dunvex.id(), kCaption) != nullptr; }, 30000));
    EXPECT_TRUE(console.Running());
    EXPECT_TRUE(SimulatedDriver::DeviceOpens());

    MessageBoxAnswerer answerer;
    answerer.Answer(kUninstallQuestion, IDYES);
    answerer.Watch(dunvex.id());
    EXPECT_EQ(0u, dunvex.Wait(60000));

    auto boxes = answerer.Answered();
    ASSERT_EQ(1u, boxes.size());
    ExpectQuestion(boxes[0], kUninstallQuestion);
    EXPECT_FALSE(console.Running());
    EXPECT_EQ(0u, console.Wait());  // terminated, not ended by itself (7)
    EXPECT_EQ(folder.LogLine("uninstall") + "uninstall done\r\n", folder.Log(L"package.log"));
    EXPECT_FALSE(SimulatedDriver::DeviceOpens());
}

TEST(DunvexCommandLine, NoToUninstallLeavesTheConsoleAndTheDriver) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    folder.InstallDriver();
    ChildProcess console(Quote(BuildPath(L"tools\\fakevarnhold\\varnhold.exe")), L"");
    ASSERT_TRUE(console.started());

    MessageBoxAnswerer answerer;
    answerer.Answer(kUninstallQuestion, IDNO);
    EXPECT_EQ(0u, RunDunvex(folder, L"-uninstall", answerer));

    auto boxes = answerer.Answered();
    ASSERT_EQ(1u, boxes.size());
    ExpectQuestion(boxes[0], kUninstallQuestion);
    EXPECT_EQ(IDNO, boxes[0].answer);
    EXPECT_TRUE(console.Running());
    EXPECT_EQ("", folder.Log(L"package.log"));
    EXPECT_TRUE(SimulatedDriver::DeviceOpens());
    folder.RemoveDriver();
}

TEST(DunvexCommandLine, FailedBatchIsReportedAndEndsWithCode1) {
    struct Case {
        bool withPackage;       // the package folder is there
        int exitCode;           // exit code of the install.bat written into it
        const wchar_t* report;  // part of the error message
    };
    const Case cases[] = {
        {false, 0, L"无法运行驱动程序包中的 "},
        {true, 4, L"执行失败 (退出码 4)"},
    };
    for (const Case& c : cases) {
        ProgramFolder folder(c.withPackage);
        ASSERT_TRUE(folder.ok());
        if (c.withPackage) {
            ASSERT_TRUE(
                WriteFileBytes(folder.package() + L"\\install.bat", "@exit /b " + std::to_string(c.exitCode) + "\r\n"));
        }
        MessageBoxAnswerer answerer;
        answerer.Answer(kInstallQuestion, IDYES);
        answerer.Answer(kInstallNote, IDOK);
        answerer.Answer(c.report, IDOK);
        EXPECT_EQ(1u, RunDunvex(folder, L"-install", answerer));
        auto reports = answerer.AnsweredWith(c.report);
        ASSERT_EQ(1u, reports.size()) << Narrow(c.report);
        EXPECT_EQ(kCaption, reports[0].caption);
        EXPECT_NE(std::wstring::npos, reports[0].text.find(folder.package() + L"\\install.bat"));
        EXPECT_TRUE(reports[0].hasIcon);
        EXPECT_EQ(0u, answerer.UnexpectedCount());
    }
}

// The dialog of a dunvex started without arguments, and its controls.
class DunvexWindow {
public:
    explicit DunvexWindow(DWORD pid) {
        PumpUntil([&] { return (hwnd_ = VisibleDialogOf(pid)) != nullptr; }, 15000);
    }
    HWND hwnd() const { return hwnd_; }
    // A control's text, read without a message (the dialog may be busy).
    std::wstring Text(int id) const {
        wchar_t buf[256] = {};
        InternalGetWindowText(GetDlgItem(hwnd_, id), buf, 256);
        return buf;
    }
    int Progress() const {
        DWORD_PTR pos = 0;
        SendMessageTimeoutW(GetDlgItem(hwnd_, 1000), PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 5000, &pos);
        return static_cast<int>(pos);
    }
    void Click(int id) const {
        PostMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd_, id)));
    }

private:
    HWND hwnd_ = nullptr;
};

TEST(DunvexDialog, ButtonsInstallAndUninstallWithStatusAndProgress) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    MessageBoxAnswerer answerer;
    answerer.Answer(kInstallQuestion, IDYES);
    answerer.Answer(kInstallNote, IDOK);
    answerer.Answer(kInstallDone, IDOK);
    answerer.Answer(kUninstallQuestion, IDYES);
    answerer.Answer(L"dunvex 1.0 版", IDOK);
    ChildProcess dunvex(Quote(folder.exe()), folder.path(), &answerer);
    ASSERT_TRUE(dunvex.started());

    DunvexWindow dlg(dunvex.id());
    ASSERT_NE(nullptr, dlg.hwnd());
    // Without arguments the dialog waits for a button.
    EXPECT_EQ(L"状态:", dlg.Text(1003));
    EXPECT_EQ(L"安装", dlg.Text(1001));
    EXPECT_EQ(L"卸载", dlg.Text(1002));
    EXPECT_EQ(0, dlg.Progress());
    EXPECT_EQ("", folder.Log(L"package.log"));

    dlg.Click(1001);
    ASSERT_TRUE(answerer.WaitForAnswers(1));
    EXPECT_EQ(L"状态:初始化驱动程序安装", dlg.Text(1003));
    ASSERT_TRUE(answerer.WaitForAnswers(3, 30000));
    auto boxes = answerer.Answered();
    EXPECT_EQ(kInstallDone, boxes[2].text);
    EXPECT_EQ(kCaption, boxes[2].caption);
    EXPECT_TRUE(PumpUntil([&] { return dlg.Progress() == 100; }, 15000));
    EXPECT_EQ(L"状态:程序安装完毕", dlg.Text(1003));
    EXPECT_EQ(folder.LogLine("install") + "install done\r\n", folder.Log(L"package.log"));
    EXPECT_TRUE(SimulatedDriver::DeviceOpens());

    dlg.Click(1002);
    EXPECT_TRUE(PumpUntil([&] { return dlg.Text(1003) == L"状态:程序卸载完毕"; }, 30000));
    // The text comes just before the last step, and the dialog answers the
    // progress query only once its thread, which waited for the uninstall,
    // serves messages again: the query is asked until it does.
    EXPECT_TRUE(PumpUntil([&] { return dlg.Progress() == 100; }, 15000));
    EXPECT_FALSE(SimulatedDriver::DeviceOpens());
    EXPECT_EQ(4u, answerer.Answered().size());  // no final message after an uninstall

    PostMessageW(dlg.hwnd(), WM_SYSCOMMAND, 0x0010, 0);
    ASSERT_TRUE(answerer.WaitForAnswers(5));
    boxes = answerer.Answered();
    EXPECT_EQ(L"关于 dunvex", boxes[4].caption);
    EXPECT_EQ(L"dunvex 1.0 版", boxes[4].text);
    EXPECT_TRUE(boxes[4].hasIcon);
    EXPECT_EQ(0u, answerer.UnexpectedCount());

    PostMessageW(dlg.hwnd(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(0u, dunvex.Wait());
}

TEST(DunvexDialog, NoToAQuestionEndsTheProgram) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    MessageBoxAnswerer answerer;
    answerer.Answer(kUninstallQuestion, IDNO);
    ChildProcess dunvex(Quote(folder.exe()), folder.path(), &answerer);
    ASSERT_TRUE(dunvex.started());
    DunvexWindow dlg(dunvex.id());
    ASSERT_NE(nullptr, dlg.hwnd());
    dlg.Click(1002);
    EXPECT_EQ(0u, dunvex.Wait());
    auto boxes = answerer.Answered();
    ASSERT_EQ(1u, boxes.size());
    ExpectQuestion(boxes[0], kUninstallQuestion);
    EXPECT_EQ(IDNO, boxes[0].answer);
    EXPECT_EQ("", folder.Log(L"package.log"));
}

}  // namespace
