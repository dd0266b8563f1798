// The workspace saves and loads the keyboard table of the frame it is given,
// which need not be the application's main window.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPWorkspace.h"

namespace {

std::vector<ACCEL> FrameKeyEntries(HACCEL h) {
    std::vector<ACCEL> out(h ? CopyAcceleratorTableW(h, NULL, 0) : 0);
    if (!out.empty()) CopyAcceleratorTableW(h, out.data(), (int)out.size());
    return out;
}

HACCEL SingleKey(WORD key, WORD cmd) {
    ACCEL a = {FVIRTKEY, key, cmd};
    return CreateAcceleratorTableW(&a, 1);
}

// A plain frame of the class library serving as the main window; it lives on
// the stack rather than deleting itself.
struct MainStackFrame : CFrameWnd {
    void PostNcDestroy() override {}
};

}  // namespace

TEST(WorkspaceFrameKeys, TheGivenFramesTableIsSavedAndLoadedNotTheMainWindows) {
    AppRegistryScope scope(L"wsframekeys");
    CWinApp* app = AfxGetApp();
    CWnd* savedMain = app->m_pMainWnd;

    MainStackFrame mainFrame;
    ASSERT_TRUE(mainFrame.Create(NULL, L"main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150)));
    mainFrame.m_hAccelTable = SingleKey(VK_F2, 200);
    app->m_pMainWnd = &mainFrame;

    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"second", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    pFrame->m_hAccelTable = SingleKey(VK_F9, 900);

    {
        CQelPKeyboardManager keys;
        CQelPWorkspace ws;
        ASSERT_TRUE(ws.SaveFrameState(pFrame));

        // Both tables change after saving; loading the second frame's state
        // gives that frame its stored table back and leaves the main window's.
        DestroyAcceleratorTable(pFrame->m_hAccelTable);
        pFrame->m_hAccelTable = SingleKey(VK_F3, 300);
        DestroyAcceleratorTable(mainFrame.m_hAccelTable);
        mainFrame.m_hAccelTable = SingleKey(VK_F4, 400);
        ASSERT_TRUE(ws.LoadFrameState(pFrame));

        std::vector<ACCEL> got = FrameKeyEntries(pFrame->m_hAccelTable);
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(VK_F9, got[0].key);
        EXPECT_EQ(900, got[0].cmd);
        std::vector<ACCEL> main = FrameKeyEntries(mainFrame.m_hAccelTable);
        ASSERT_EQ(1u, main.size());
        EXPECT_EQ(VK_F4, main[0].key) << "the main window was not the frame being loaded";
        EXPECT_EQ(400, main[0].cmd);
    }

    app->m_pMainWnd = savedMain;
    DestroyAcceleratorTable(pFrame->m_hAccelTable);
    pFrame->m_hAccelTable = NULL;
    pFrame->DestroyWindow();  // deletes itself
    DestroyAcceleratorTable(mainFrame.m_hAccelTable);
    mainFrame.m_hAccelTable = NULL;
    mainFrame.DestroyWindow();
    CQelPKeyboardManager::FreeCachedAccelerators();
}
