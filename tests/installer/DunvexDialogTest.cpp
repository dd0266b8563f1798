// The installer's dialog in this process, with the templates, icon and
// strings of the built dunvex.exe: the system menu, and what the dialog shows
// while its worker runs and after it (the worker is waited for through the
// dialog's seam, where the test looks at it).
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CdunvexDlg.h"
#include "InstallerTestFiles.h"
#include "MessageBoxAnswerer.h"

namespace {

// The resources of dunvex.exe, loaded as data, become the class library's
// resources for the lifetime of the object.
class DunvexResources {
public:
    DunvexResources() {
        module_ = LoadLibraryExW(BuildPath(L"dunvex.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        previous_ = AfxGetResourceHandle();
        if (module_) AfxSetResourceHandle(module_);
    }
    ~DunvexResources() {
        AfxSetResourceHandle(previous_);
        if (module_) FreeLibrary(module_);
    }
    bool loaded() const { return module_ != nullptr; }

private:
    HMODULE module_ = nullptr;
    HINSTANCE previous_ = nullptr;
};

// What the dialog showed while it waited for its worker.
struct WaitView {
    int progress;
    std::wstring status;
};

class WatchedDlg : public CdunvexDlg {
public:
    std::vector<WaitView> waits;
    // How the dialog ended: EndDialog's result, -1 while it has not ended.
    int EndResult() const { return m_bClosedByEndDialog ? m_nModalResult : -1; }
    int Progress() const { return static_cast<int>(::SendDlgItemMessageW(m_hWnd, IDC_PROGRESS, PBM_GETPOS, 0, 0)); }
    std::wstring Status() const {
        wchar_t buf[128] = {};
        ::GetDlgItemTextW(m_hWnd, IDC_STATUS, buf, 128);
        return buf;
    }

protected:
    DWORD WaitForWorker(HANDLE hThread) override {
        waits.push_back(WaitView{Progress(), Status()});
        return CdunvexDlg::WaitForWorker(hThread);
    }
};

// A package whose batch files only log their call and end with a given code.
class QuickPackage {
public:
    QuickPackage(int installExit, int uninstallExit) : dir_(L"dialog") {
        std::wstring pkg = dir_.path() + L"\\installdrvx64nt6x";
        CreateDirectoryW(pkg.c_str(), nullptr);
        Write(pkg + L"\\install.bat", installExit);
        Write(pkg + L"\\uninstall.bat", uninstallExit);
    }
    const std::wstring& program() const { return dir_.path(); }
    std::string Calls() const { return ReadFileBytes(dir_.path() + L"\\installdrvx64nt6x\\calls.log"); }

private:
    static void Write(const std::wstring& path, int exitCode) {
        WriteFileBytes(path,
                       "@echo off\r\n>>\"%~dp0calls.log\" echo %~n0\r\nexit /b " + std::to_string(exitCode) + "\r\n");
    }
    SpacedScratchFolder dir_;
};

class DunvexDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resources_.loaded());
        ASSERT_TRUE(dlg_.Create(IDD_DUNVEX_DIALOG));
    }
    void TearDown() override {
        if (dlg_.m_hWnd) dlg_.DestroyWindow();
    }
    // Points the dialog at `package` and presses a button.
    void Press(const QuickPackage& package, int id) {
        wcscpy(dlg_.m_szProgramDir, package.program().c_str());
        dlg_.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg_.GetDlgItem(id)->m_hWnd));
    }

    DunvexResources resources_;
    WatchedDlg dlg_;
};

TEST_F(DunvexDialogTest, SystemMenuOpensTheAboutBoxAndIconIsSet) {
    HMENU menu = ::GetSystemMenu(dlg_.m_hWnd, FALSE);
    int count = ::GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(L"关于 dunvex(&A)...", text);
    EXPECT_EQ(static_cast<UINT>(IDM_ABOUTBOX), ::GetMenuItemID(menu, count - 1));
    EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR), ::GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_NE(0, dlg_.SendMessage(WM_GETICON, ICON_BIG, 0));
    EXPECT_NE(0, dlg_.SendMessage(WM_GETICON, ICON_SMALL, 0));
    EXPECT_NE(0, dlg_.SendMessage(WM_QUERYDRAGICON, 0, 0));

    MessageBoxAnswerer answerer;
    answerer.Answer(L"dunvex 1.0 版", IDOK);
    // The low four bits of the command are the system's own.
    dlg_.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX | 0x3, 0);
    auto boxes = answerer.Answered();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"关于 dunvex", boxes[0].caption);
    EXPECT_TRUE(boxes[0].hasIcon);
}

TEST_F(DunvexDialogTest, InstallShowsHalfWhileWorkingThenDone) {
    QuickPackage package(0, 0);
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否继续安装", IDYES);
    answerer.Answer(L"请点击允许安装", IDOK);
    answerer.Answer(L"程序初始化完毕", IDOK);
    Press(package, IDC_INSTALL);

    ASSERT_EQ(1u, dlg_.waits.size());
    EXPECT_EQ(50, dlg_.waits[0].progress);
    EXPECT_EQ(L"状态:初始化驱动程序安装", dlg_.waits[0].status);
    EXPECT_EQ(100, dlg_.Progress());
    EXPECT_EQ(L"状态:程序安装完毕", dlg_.Status());
    EXPECT_EQ("install\r\n", package.Calls());
    auto boxes = answerer.Answered();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ(L"程序初始化完毕", boxes[2].text);
    EXPECT_EQ(L"初始化", boxes[2].caption);
}

TEST_F(DunvexDialogTest, UninstallShowsHalfWhileWorkingThenDoneWithoutMessage) {
    QuickPackage package(0, 0);
    MessageBoxAnswerer answerer;
    answerer.Answer(L"是否继续卸载", IDYES);
    Press(package, IDC_UNINSTALL);

    ASSERT_EQ(1u, dlg_.waits.size());
    EXPECT_EQ(50, dlg_.waits[0].progress);
    EXPECT_EQ(L"状态:卸载驱动程序", dlg_.waits[0].status);
    EXPECT_EQ(100, dlg_.Progress());
    EXPECT_EQ(L"状态:程序卸载完毕", dlg_.Status());
    EXPECT_EQ("uninstall\r\n", package.Calls());
    EXPECT_EQ(1u, answerer.Answered().size());
}

TEST_F(DunvexDialogTest, FailedBatchIsReportedNotFollowedBySuccess) {
    struct Case {
        int button;
        const wchar_t* question;
        const wchar_t* failedStatus;
    };
    const Case cases[] = {
        {IDC_INSTALL, L"是否继续安装", L"状态:程序安装失败"},
        {IDC_UNINSTALL, L"是否继续卸载", L"状态:程序卸载失败"},
    };
    for (const Case& c : cases) {
        QuickPackage package(5, 6);
        MessageBoxAnswerer answerer;
        answerer.Answer(c.question, IDYES);
        answerer.Answer(L"请点击允许安装", IDOK);
        answerer.Answer(L"执行失败", IDOK);
        dlg_.SendDlgItemMessage(IDC_PROGRESS, PBM_SETPOS, 0, 0);
        Press(package, c.button);
        EXPECT_EQ(c.failedStatus, dlg_.Status());
        EXPECT_EQ(50, dlg_.Progress());
        auto reports = answerer.AnsweredWith(L"执行失败");
        ASSERT_EQ(1u, reports.size());
        EXPECT_NE(std::wstring::npos, reports[0].text.find(c.button == IDC_INSTALL ? L"(退出码 5)" : L"(退出码 6)"));
        EXPECT_TRUE(answerer.AnsweredWith(L"程序初始化完毕").empty());
        EXPECT_EQ(0u, answerer.UnexpectedCount());
    }
}

// A No to either question ends the dialog (and so the program) from the
// dialog itself: the worker only answers, nothing else runs and no other box
// follows. The process goes on, which it did not while the worker thread
// ended it.
TEST_F(DunvexDialogTest, NoToAQuestionEndsTheDialogAndRunsNothing) {
    struct Case {
        int button;
        const wchar_t* question;
    };
    const Case cases[] = {
        {IDC_INSTALL, L"是否继续安装"},
        {IDC_UNINSTALL, L"是否继续卸载"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QuickPackage package(0, 0);
        MessageBoxAnswerer answerer;
        answerer.Answer(c.question, IDNO);
        ASSERT_EQ(-1, dlg_.EndResult());
        Press(package, c.button);
        EXPECT_EQ(IDCANCEL, dlg_.EndResult());
        EXPECT_EQ("", package.Calls());
        auto boxes = answerer.Answered();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_NE(std::wstring::npos, boxes[0].text.find(c.question));
        EXPECT_EQ(0u, answerer.UnexpectedCount());
        // The next case starts with a dialog that has not ended.
        dlg_.DestroyWindow();
        dlg_.m_bClosedByEndDialog = FALSE;
        ASSERT_TRUE(dlg_.Create(IDD_DUNVEX_DIALOG));
    }
}

}  // namespace
