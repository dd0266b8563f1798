// When the application writes and reads its recent theme: only with the
// switch on and more than one theme command.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPWinApp.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Restores the process's application object and the thread's thread object.
struct RecentThemeAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~RecentThemeAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

class ThemeApp : public CQelPWinApp {
public:
    ThemeApp() : CQelPWinApp(TRUE) {}
};

}  // namespace

TEST(RecentThemeConditions, WrittenBeforeSavingOnlyWithTheSwitchAndSeveralThemeCommands) {
    const struct {
        int commands;
        BOOL save;
        int stored;  // what the registry holds afterwards; -1 when nothing was written
    } cases[] = {{2, TRUE, 19}, {1, TRUE, -1}, {0, TRUE, -1}, {2, FALSE, -1}, {3, FALSE, -1}};
    for (const auto& c : cases) {
        AppRegistryScope scope(L"recenttheme");
        RecentThemeAppScope restore;
        ThemeApp app;
        AfxSetAppObject(restore.app);  // the sandboxed registry key belongs to the test application
        for (int i = 0; i < c.commands; ++i) app.m_mapCommandToTheme.SetAt(5001 + i, 19 + i);
        app.m_bSaveRecentTheme = c.save;
        app.ApplyThemeByNumber(19);
        ASSERT_TRUE(app.SaveState());
        EXPECT_EQ(c.stored, app.GetInt(L"RecentVisualTheme", -1)) << c.commands << " commands, switch " << c.save;
    }
}

TEST(RecentThemeConditions, LoadingAppliesTheStoredThemeOnlyWithSeveralThemeCommands) {
    const struct {
        int commands;
        BOOL save;
        int expected;
    } cases[] = {{2, TRUE, 14}, {1, TRUE, 25}, {2, FALSE, 25}};
    for (const auto& c : cases) {
        AppRegistryScope scope(L"recenttheme");
        RecentThemeAppScope restore;
        ThemeApp app;
        AfxSetAppObject(restore.app);
        ASSERT_TRUE(app.WriteInt(L"RecentVisualTheme", 14));
        for (int i = 0; i < c.commands; ++i) app.m_mapCommandToTheme.SetAt(5001 + i, 19 + i);
        app.m_bSaveRecentTheme = c.save;
        app.ApplyThemeByNumber(25);
        ASSERT_TRUE(app.LoadState());
        EXPECT_EQ(c.expected, app.GetCurrentTheme()) << c.commands << " commands, switch " << c.save;
    }
}
