// When the application writes and reads its recent theme: only with the
// switch on and more than one theme command; while a frame loads, the theme
// read back is applied to that frame.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPFrameWnd.h"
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

TEST(RecentThemeConditions, WhileLoadingAFrameTheStoredThemeIsAppliedToThatFrame) {
    AppRegistryScope scope(L"recenttheme");
    RecentThemeAppScope restore;
    struct TargetApp : CQelPWinApp {
        TargetApp() : CQelPWinApp(TRUE) {}
        std::vector<CWnd*> targets;
        void OnBeforeApplyTheme(QelThemeTabSettings&, CWnd* pFrame) override { targets.push_back(pFrame); }
    } app;
    AfxSetAppObject(restore.app);
    ASSERT_TRUE(app.WriteInt(L"RecentVisualTheme", 14));
    app.m_mapCommandToTheme.SetAt(5001, 14);
    app.m_mapCommandToTheme.SetAt(5002, 25);
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"loaded", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    app.targets.clear();
    ASSERT_TRUE(app.LoadState(NULL, &pFrame->m_Impl));
    EXPECT_EQ(14, app.GetCurrentTheme());
    ASSERT_EQ(1u, app.targets.size());
    EXPECT_EQ(pFrame, app.targets[0]) << "the frame being loaded, not the main window";
    EXPECT_EQ(nullptr, app.m_pThemeTargetWnd) << "the target is the frame only while the theme is applied";
    pFrame->DestroyWindow();  // deletes itself
}
