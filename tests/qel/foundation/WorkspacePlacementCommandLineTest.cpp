// The stored window placement and the command line: a program started to
// serve OLE requests ("/Embedding", "-Automation", any letter case) keeps its
// placement; any other command line, also one naming a file whose name holds
// such a word, has the stored placement applied.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPWorkspace.h"

namespace ws_placement_cmdline {

// The command line the workspace is shown for one case.
LPCWSTR g_lpszCommandLine = L"";
LPWSTR WINAPI TestCommandLine() { return const_cast<LPWSTR>(g_lpszCommandLine); }

// Puts the workspace's command-line source back at the end of a scope.
struct CommandLineScope {
    CQelPWorkspace::CommandLineFn pfnOld;
    explicit CommandLineScope(LPCWSTR lpszCommandLine) : pfnOld(CQelPWorkspace::m_pfnGetCommandLine) {
        g_lpszCommandLine = lpszCommandLine;
        CQelPWorkspace::m_pfnGetCommandLine = TestCommandLine;
    }
    ~CommandLineScope() { CQelPWorkspace::m_pfnGetCommandLine = pfnOld; }
};

}  // namespace ws_placement_cmdline

using namespace ws_placement_cmdline;

TEST(WorkspacePlacementCommandLine, OnlyTheServerFlagsKeepThePlacement) {
    const struct {
        LPCWSTR lpszCommandLine;
        bool bApplied;
    } cases[] = {
        {L"app.exe", true},
        {L"app.exe /Embedding", false},
        {L"app.exe -Embedding", false},
        {L"app.exe /embedding", false},
        {L"app.exe -AUTOMATION", false},
        {L"\"C:\\Program Files\\app.exe\" /Automation", false},
        {L"app.exe C:\\docs\\notes-Embedding.txt", true},
        {L"app.exe \"C:\\my docs\\x /Automation.txt\"", true},
        {L"app.exe /EmbeddingX", true},
        {L"app.exe Embedding", true},
    };
    AppRegistryScope scope(L"wsplacecmd");
    CQelPWorkspace ws;
    const CRect rectStored(10, 20, 410, 320);
    ASSERT_TRUE(ws.StoreWindowPlacement(rectStored, 0, SW_SHOWNORMAL));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lpszCommandLine);
        CWnd frame;
        ASSERT_TRUE(
            frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, NULL, NULL));
        BOOL bApplied = FALSE;
        {
            CommandLineScope cmdline(c.lpszCommandLine);
            bApplied = ws.ReloadWindowPlacement(&frame);
        }
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        frame.GetWindowPlacement(&wp);
        EXPECT_EQ(c.bApplied, bApplied != FALSE);
        EXPECT_EQ(c.bApplied ? 400 : 200, wp.rcNormalPosition.right - wp.rcNormalPosition.left);
        frame.DestroyWindow();
    }
}
