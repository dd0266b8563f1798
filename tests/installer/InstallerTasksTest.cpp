// The installer's tasks outside its dialog: the command line, running the
// package's batch files, pressing the hardware prompt, ending the console.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "DunvexTexts.h"
#include "InstallerTasks.h"
#include "InstallerTestFiles.h"

namespace {

TEST(DunvexMode, FromCommandLine) {
    const struct {
        const wchar_t* line;
        int mode;
    } cases[] = {
        {L"-install", DUNVEX_MODE_INSTALL},
        {L"-uninstall", DUNVEX_MODE_UNINSTALL},
        {L"-uninstall -install", DUNVEX_MODE_INSTALL},
        {L"-install -uninstall", DUNVEX_MODE_INSTALL},
        {L"/quiet-install", DUNVEX_MODE_INSTALL},  // a plain substring test
        {L"", DUNVEX_MODE_INTERACTIVE},
        {L"-INSTALL", DUNVEX_MODE_INTERACTIVE},  // case-sensitive
        {L"install uninstall", DUNVEX_MODE_INTERACTIVE},
        {nullptr, DUNVEX_MODE_INTERACTIVE},
    };
    for (const auto& c : cases) EXPECT_EQ(c.mode, DunvexModeFromCommandLine(c.line)) << (c.line ? c.line : L"(null)");
}

// A program folder with spaces holding a package whose batch file logs its
// working directory and ends with a given exit code.
class PackageFolder {
public:
    PackageFolder() : dir_(L"tasks") { CreateDirectoryW(package().c_str(), nullptr); }
    const std::wstring& program() const { return dir_.path(); }
    std::wstring package() const { return dir_.path() + L"\\installdrvx64nt6x"; }
    void WriteBatch(const wchar_t* name, int exitCode) {
        std::string text =
            "@echo off\r\n>>\"%~dp0calls.log\" echo %~nx0 %CD%\r\nexit /b " + std::to_string(exitCode) + "\r\n";
        ASSERT_TRUE(WriteFileBytes(package() + L"\\" + name, text));
    }
    std::string Calls() const { return ReadFileBytes(package() + L"\\calls.log"); }
    // The log line a batch file `name` writes when run in the package folder.
    std::string CallLine(const char* name) const {
        std::wstring dir = package();
        return std::string(name) + " " + std::string(dir.begin(), dir.end()) + "\r\n";
    }

private:
    SpacedScratchFolder dir_;
};

TEST(RunPackageBatch, RunsInThePackageFolderAndReportsTheOutcome) {
    const struct {
        int exitCode;
        PackageBatchResult::Outcome outcome;
    } cases[] = {
        {0, PackageBatchResult::Succeeded},
        {3, PackageBatchResult::Failed},
    };
    for (const auto& c : cases) {
        PackageFolder folder;
        folder.WriteBatch(L"install.bat", c.exitCode);
        PackageBatchResult r = RunPackageBatch(folder.program().c_str(), DUNVEX_INSTALL_BATCH);
        EXPECT_EQ(c.outcome, r.outcome);
        EXPECT_EQ(static_cast<DWORD>(c.exitCode), r.code);
        EXPECT_EQ(folder.CallLine("install.bat"), folder.Calls());
    }
}

TEST(RunPackageBatch, MissingBatchIsNotStarted) {
    PackageFolder folder;
    folder.WriteBatch(L"install.bat", 0);
    PackageBatchResult r = RunPackageBatch(folder.program().c_str(), DUNVEX_UNINSTALL_BATCH);
    EXPECT_EQ(PackageBatchResult::NotStarted, r.outcome);
    EXPECT_NE(0u, r.code);
    EXPECT_EQ("", folder.Calls());
}

TEST(RunPackageBatch, ProgramFolderWithSpacesRunsTheRightFile) {
    // Unquoted, "<temp>\varnhold tasks N\..." would first be tried as the
    // program "<temp>\varnhold" with arguments: put one there.
    PackageFolder folder;
    folder.WriteBatch(L"install.bat", 0);
    std::wstring program = folder.program();
    std::wstring decoy = program.substr(0, program.find(L"varnhold ") + 8) + L".exe";
    ASSERT_TRUE(CopyFileW(BuildPath(L"tools\\fakevarnhold\\varnhold.exe").c_str(), decoy.c_str(), FALSE));
    PackageBatchResult r = RunPackageBatch(program.c_str(), DUNVEX_INSTALL_BATCH);
    DeleteFileW(decoy.c_str());
    EXPECT_EQ(PackageBatchResult::Succeeded, r.outcome);
    EXPECT_EQ(folder.CallLine("install.bat"), folder.Calls());
}

TEST(PackageBatchPath, IsBelowTheProgramFolder) {
    wchar_t path[MAX_PATH];
    PackageBatchPath(L"C:\\Program Files\\dunvex", DUNVEX_UNINSTALL_BATCH, path, MAX_PATH);
    EXPECT_STREQ(L"C:\\Program Files\\dunvex\\installdrvx64nt6x\\uninstall.bat", path);
    wchar_t small[8];
    PackageBatchPath(L"C:\\Program Files\\dunvex", DUNVEX_UNINSTALL_BATCH, small, 8);
    EXPECT_STREQ(L"C:\\Prog", small);
}

// Runs the clicker thread while `prompts` stand-in prompts are shown one
// after the other, and returns what they recorded.
std::string ClickThroughPrompts(int prompts) {
    SpacedScratchFolder dir(L"prompt");
    std::wstring record = dir.path() + L"\\prompt.log";
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE clicker = CreateThread(nullptr, 0, PromptClickerThread, stop, 0, nullptr);
    for (int i = 0; i < prompts; ++i) {
        ChildProcess prompt(Quote(BuildPath(L"installdrvx64nt6x\\hwprompt.exe")) + L" " + Quote(record) + L" 10000",
                            dir.path());
        EXPECT_EQ(0u, prompt.Wait());
    }
    SetEvent(stop);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(clicker, 10000));
    CloseHandle(clicker);
    CloseHandle(stop);
    return ReadFileBytes(record);
}

TEST(PromptClickerThread, PressesContinueInEveryPrompt) {
    EXPECT_EQ("continue\r\ncontinue\r\ncontinue\r\n", ClickThroughPrompts(3));
}

// The starter stops the clicker through its event: it is still looking
// while the event is clear, and ends by itself (exit code 0) once it is set.
TEST(PromptClickerThread, EndsWhenItsStopEventIsSet) {
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, stop);
    HANDLE clicker = CreateThread(nullptr, 0, PromptClickerThread, stop, 0, nullptr);
    ASSERT_NE(nullptr, clicker);
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(clicker, 800));  // past the first wait
    SetEvent(stop);
    EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(clicker, 10000));
    DWORD code = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeThread(clicker, &code));
    EXPECT_EQ(0u, code);
    CloseHandle(clicker);
    CloseHandle(stop);
}

// Presses counted by the prompt's button.
LONG g_presses = 0;
WNDPROC g_buttonProc = nullptr;
LRESULT CALLBACK CountingButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_LBUTTONDOWN) {
        ++g_presses;
        return 0;  // a press that changes nothing: the prompt stays
    }
    if (msg == WM_LBUTTONUP) return 0;
    return CallWindowProcW(g_buttonProc, hwnd, msg, wp, lp);
}

// Between searches the clicker does not pause: a prompt that stays is
// pressed again and again, far more often than one pause of even 10 ms
// between searches allows; and it searches at the idle priority.
TEST(PromptClickerThread, SearchesAgainWithoutPausingAtTheIdlePriority) {
    HWND prompt = CreateWindowExW(0, DUNVEX_PROMPT_CLASS, DUNVEX_PROMPT_TITLE, WS_POPUP, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, prompt);
    HWND button = CreateWindowExW(0, DUNVEX_PROMPT_BUTTON_CLASS, DUNVEX_PROMPT_BUTTON, WS_CHILD | WS_VISIBLE, 0, 0, 100,
                                  30, prompt, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, button);
    g_presses = 0;
    g_buttonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingButtonProc)));

    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE clicker = CreateThread(nullptr, 0, PromptClickerThread, stop, 0, nullptr);
    ASSERT_NE(nullptr, clicker);
    // The clicker finds the prompt again and again: many presses come in
    // while the button stays up, where a pause between searches would give a
    // handful (the bound only ends a clicker that stopped searching).
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 10000 && g_presses <= 30) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(1);
    }
    EXPECT_EQ(THREAD_PRIORITY_IDLE, GetThreadPriority(clicker));
    SetEvent(stop);
    EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(clicker, 10000));
    CloseHandle(clicker);
    CloseHandle(stop);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    DestroyWindow(prompt);
    EXPECT_GT(g_presses, 30);
}

TEST(KillConsoleProcess, EndsTheRunningConsole) {
    ChildProcess console(Quote(BuildPath(L"tools\\fakevarnhold\\varnhold.exe")), L"");
    ASSERT_TRUE(console.started());
    EXPECT_EQ(1, KillConsoleProcess());
    EXPECT_FALSE(console.Running());
    EXPECT_EQ(0u, console.Wait());
    EXPECT_EQ(0, KillConsoleProcess());
}

TEST(KillConsoleProcess, EndsOnlyTheFirstOfTwo) {
    ChildProcess first(Quote(BuildPath(L"tools\\fakevarnhold\\varnhold.exe")), L"");
    ChildProcess second(Quote(BuildPath(L"tools\\fakevarnhold\\varnhold.exe")), L"");
    ASSERT_TRUE(first.started() && second.started());
    EXPECT_EQ(1, KillConsoleProcess());
    EXPECT_EQ(1, (first.Running() ? 1 : 0) + (second.Running() ? 1 : 0));
}

TEST(KillConsoleProcess, LeavesOtherCasesOfTheNameAlone) {
    SpacedScratchFolder dir(L"case");
    std::wstring upper = dir.path() + L"\\VARNHOLD.EXE";
    ASSERT_TRUE(CopyFileW(BuildPath(L"tools\\fakevarnhold\\varnhold.exe").c_str(), upper.c_str(), FALSE));
    ChildProcess console(Quote(upper), dir.path());
    ASSERT_TRUE(console.started());
    EXPECT_EQ(0, KillConsoleProcess());
    EXPECT_TRUE(console.Running());
}

}  // namespace
