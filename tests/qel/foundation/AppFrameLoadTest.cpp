// What the library application hands the frame implementation when it loads a
// frame's state: the user-toolbar id range, only when both ends are set.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPFrameWnd.h"
#include "CQelPWinApp.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Restores the process's application object and the thread's thread object.
struct FrameLoadAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~FrameLoadAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

}  // namespace

TEST(AppFrameLoad, TheUserToolbarRangeGoesToTheFrameOnlyWithBothEnds) {
    const struct {
        UINT first, last;
        UINT gotFirst, gotLast;
    } cases[] = {{0xE900, 0xE90F, 0xE900, 0xE90F}, {0xE900, 0, (UINT)-1, (UINT)-1}, {0, 0xE90F, (UINT)-1, (UINT)-1}};
    for (const auto& c : cases) {
        AppRegistryScope scope(L"appframeload");
        FrameLoadAppScope restore;
        struct App : CQelPWinApp {
            App() : CQelPWinApp(FALSE) {}
        } app;
        AfxSetAppObject(restore.app);
        app.m_toolbarOptions.nUserToolbarFirst = c.first;
        app.m_toolbarOptions.nUserToolbarLast = c.last;
        CQelPFrameWnd* pFrame = new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"load", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        ASSERT_EQ((UINT)-1, pFrame->m_Impl.m_uiUserToolbarFirst);
        ASSERT_TRUE(app.LoadState(NULL, &pFrame->m_Impl));
        EXPECT_EQ(c.gotFirst, pFrame->m_Impl.m_uiUserToolbarFirst) << std::hex << c.first << " " << c.last;
        EXPECT_EQ(c.gotLast, pFrame->m_Impl.m_uiUserToolbarLast) << std::hex << c.first << " " << c.last;
        pFrame->DestroyWindow();  // deletes itself
    }
}
