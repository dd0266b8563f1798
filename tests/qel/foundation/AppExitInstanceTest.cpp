// The application's exit: the recent theme is written (only with the switch
// on and more than one theme command), the theme commands are forgotten, the
// library is cleaned up and the class library's exit gives the code. The
// clean-up frees what every later test of this program uses, so each case
// runs in a child process of this program.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <string>

#include "AppRegistryScope.h"
#include "CQelPWinApp.h"
#include "ChildProcess.h"
#include "QelGlobalData.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

const wchar_t kAppExitCaseVariable[] = L"QEL_APP_EXIT_CASE";

struct AppExitCase {
    int commands;  // theme commands registered
    BOOL save;     // the recent-theme switch
    int stored;    // the stored recent theme afterwards; -1 when nothing was written
};
const AppExitCase kAppExitCases[] = {{2, TRUE, 19}, {3, TRUE, 19}, {1, TRUE, -1}, {0, TRUE, -1}, {2, FALSE, -1}};

class ExitingThemeApp : public CQelPWinApp {
public:
    ExitingThemeApp() : CQelPWinApp(TRUE) {}
};

int StoredRecentTheme(const AppRegistryScope& scope) {
    DWORD value = 0, size = sizeof(value);
    if (::RegGetValueW(HKEY_CURRENT_USER, scope.Below(L"QelWorkspace").c_str(), L"RecentVisualTheme", RRF_RT_REG_DWORD,
                       NULL, &value, &size) != ERROR_SUCCESS)
        return -1;
    return static_cast<int>(value);
}

// Runs in the child only: one case, picked by the parent through the
// environment.
TEST(ApplicationExit, DISABLED_OneCaseInAChild) {
    if (!IsTestChild()) GTEST_SKIP() << "runs only as the child of ApplicationExit.WritesTheRecentThemeThenCleansUp";
    wchar_t text[8] = {};
    ASSERT_GT(::GetEnvironmentVariableW(kAppExitCaseVariable, text, 8), 0u);
    const int index = _wtoi(text);
    ASSERT_TRUE(index >= 0 && index < static_cast<int>(sizeof(kAppExitCases) / sizeof(kAppExitCases[0])));
    const AppExitCase& c = kAppExitCases[index];

    AppRegistryScope scope(L"appexit");
    CWinApp* pTestApp = AfxGetApp();
    CWinThread* pThread = AfxGetWinThreadState()->pThread;
    {
        ExitingThemeApp app;
        AfxSetAppObject(pTestApp);  // the sandboxed registry key belongs to the test application
        for (int i = 0; i < c.commands; ++i) app.m_mapCommandToTheme.SetAt(5001 + i, 19 + i);
        app.m_bSaveRecentTheme = c.save;
        app.ApplyThemeByNumber(19);
        ASSERT_EQ(-1, StoredRecentTheme(scope));
        ASSERT_NE(nullptr, g_QelGlobalData.fontRegular.GetSafeHandle());
        app.m_msgCur.message = WM_QUIT;
        app.m_msgCur.wParam = 7;

        EXPECT_EQ(7, app.ExitInstance()) << "the class library's exit gives the code";
        EXPECT_EQ(c.stored, StoredRecentTheme(scope));
        EXPECT_EQ(0, app.m_mapCommandToTheme.GetCount());
        EXPECT_EQ(nullptr, g_QelGlobalData.fontRegular.GetSafeHandle()) << "the library was cleaned up";
        EXPECT_EQ(nullptr, g_QelGlobalData.hinstUxTheme) << "the library was cleaned up";
    }
    AfxSetAppObject(pTestApp);
    AfxGetWinThreadState()->pThread = pThread;
}

TEST(ApplicationExit, WritesTheRecentThemeThenCleansUp) {
    for (size_t i = 0; i < sizeof(kAppExitCases) / sizeof(kAppExitCases[0]); ++i) {
        ::SetEnvironmentVariableW(kAppExitCaseVariable, std::to_wstring(i).c_str());
        const long code =
            RunSelf(L"--gtest_also_run_disabled_tests --gtest_filter=ApplicationExit.DISABLED_OneCaseInAChild");
        ::SetEnvironmentVariableW(kAppExitCaseVariable, NULL);
        EXPECT_EQ(0, code) << kAppExitCases[i].commands << " theme commands, switch " << kAppExitCases[i].save
                           << ": the child's own output tells what differed";
    }
}

}  // namespace
