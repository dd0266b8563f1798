// User tools: command ids, icons, the stored list and starting a tool.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "AppRegistryScope.h"
#include "CQelPRegistry.h"
#include "CQelPUserToolsManager.h"
#include "QelGlobalData.h"
#include "ScratchFolder.h"

namespace {

// Shared icons the test can tell apart from shell icons.
struct SharedIcons {
    HICON savedDefault, savedLink;
    SharedIcons() : savedDefault(g_QelGlobalData.hiconUserToolDefault), savedLink(g_QelGlobalData.hiconUserToolLink) {
        g_QelGlobalData.hiconUserToolDefault = LoadIconW(NULL, IDI_APPLICATION);
        g_QelGlobalData.hiconUserToolLink = LoadIconW(NULL, IDI_INFORMATION);
    }
    ~SharedIcons() {
        g_QelGlobalData.hiconUserToolDefault = savedDefault;
        g_QelGlobalData.hiconUserToolLink = savedLink;
    }
};

}  // namespace

TEST(UserTools, NewToolsTakeTheLowestFreeIdOfTheRange) {
    CQelPUserToolsManager mgr(100, 102);
    EXPECT_EQ(&mgr, g_pUserToolsManager);
    CQelPUserTool* a = mgr.CreateNewTool();
    CQelPUserTool* b = mgr.CreateNewTool();
    CQelPUserTool* c = mgr.CreateNewTool();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(NULL, mgr.CreateNewTool()) << "all three ids used";
    EXPECT_TRUE(mgr.RemoveTool(b));
    EXPECT_FALSE(mgr.RemoveTool(b)) << "no longer in the list";
    CQelPUserTool* again = mgr.CreateNewTool();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(101u, again->GetCommandId());
    EXPECT_EQ(nullptr, mgr.FindTool(99));
    EXPECT_EQ(c, mgr.FindTool(102));
    EXPECT_TRUE(mgr.IsUserToolCommand(100));
    EXPECT_FALSE(mgr.IsUserToolCommand(103));
}

TEST(UserTools, MovingPastTheEndsFails) {
    CQelPUserToolsManager mgr(100, 102);
    CQelPUserTool* a = mgr.CreateNewTool();
    CQelPUserTool* b = mgr.CreateNewTool();
    EXPECT_FALSE(mgr.MoveToolUp(a));
    EXPECT_FALSE(mgr.MoveToolDown(b));
    EXPECT_TRUE(mgr.MoveToolDown(a));
    EXPECT_EQ(b, mgr.GetUserTools().GetHead());
    CQelPUserTool stranger;
    EXPECT_FALSE(mgr.MoveToolUp(&stranger));
}

TEST(UserTools, IconsFollowTheCommand) {
    SharedIcons icons;
    CQelPUserTool tool;
    const struct {
        const wchar_t* command;
        bool link;
    } links[] = {{L"HTTPS://example.test/", true}, {L"hTTp://x", true}, {L"mailto:ops@example.test", true},
                 {L"ftp://host/", true}, {L"no-such-program-anywhere", false}};
    for (const auto& c : links) {
        tool.ChangeCommand(c.command);
        EXPECT_EQ(c.link ? g_QelGlobalData.hiconUserToolLink : g_QelGlobalData.hiconUserToolDefault, tool.GetIcon())
            << c.command;
    }
    // A bare name found on the search path gets the shell's icon of the file.
    tool.ChangeCommand(L"notepad.exe");
    HICON shellIcon = tool.GetIcon();
    EXPECT_NE(nullptr, shellIcon);
    EXPECT_NE(g_QelGlobalData.hiconUserToolDefault, shellIcon);
    tool.ChangeCommand(L"notepad.exe");
    EXPECT_EQ(shellIcon, tool.GetIcon()) << "the same text keeps the icon";
    // A command with ":" is a path, not searched for: a missing file gets the default.
    tool.ChangeCommand(L"Z:\\nowhere\\notepad.exe");
    EXPECT_EQ(g_QelGlobalData.hiconUserToolDefault, tool.GetIcon());
    EXPECT_ANY_THROW(tool.ChangeCommand(NULL));
}

TEST(UserTools, SavedListLoadsBackInOrder) {
    AppRegistryScope scope(L"tools");
    SharedIcons icons;
    CString path = BuildRegistryPath(L"QelWorkspace");
    {
        CQelPUserToolsManager mgr(100, 110);
        const wchar_t* labels[] = {L"Ping", L"Trace", L"网页"};
        const wchar_t* commands[] = {L"ping.exe", L"tracert.exe", L"https://example.test/"};
        for (int i = 0; i < 3; ++i) {
            CQelPUserTool* t = mgr.CreateNewTool();
            t->m_strLabel = labels[i];
            t->ChangeCommand(commands[i]);
            t->m_strArguments.Format(L"-n %d", i);
            t->m_strInitialDirectory.Format(L"C:\\dir%d", i);
        }
        mgr.MoveToolUp((CQelPUserTool*)mgr.GetUserTools().GetTail());
        ASSERT_TRUE(mgr.SaveState(path));
    }
    CQelPUserToolsManager mgr(100, 110);
    mgr.CreateNewTool();  // replaced by the loaded list
    ASSERT_TRUE(mgr.LoadState(path));
    const struct {
        const wchar_t* label;
        const wchar_t* command;
        const wchar_t* args;
        const wchar_t* dir;
        UINT id;
    } expected[] = {{L"Ping", L"ping.exe", L"-n 0", L"C:\\dir0", 100},
                    {L"网页", L"https://example.test/", L"-n 2", L"C:\\dir2", 102},
                    {L"Trace", L"tracert.exe", L"-n 1", L"C:\\dir1", 101}};
    ASSERT_EQ(3, mgr.GetUserTools().GetCount());
    POSITION pos = mgr.GetUserTools().GetHeadPosition();
    for (const auto& e : expected) {
        CQelPUserTool* t = (CQelPUserTool*)mgr.GetUserTools().GetNext(pos);
        EXPECT_STREQ(e.label, t->m_strLabel);
        EXPECT_STREQ(e.command, t->GetCommand());
        EXPECT_STREQ(e.args, t->m_strArguments);
        EXPECT_STREQ(e.dir, t->m_strInitialDirectory);
        EXPECT_EQ(e.id, t->GetCommandId());
        EXPECT_NE(nullptr, t->GetIcon()) << "loading sets the command and its icon";
    }

    CQelPUserToolsManager empty(100, 110);
    EXPECT_FALSE(empty.LoadState(BuildRegistryPath(L"Nothing")));
    EXPECT_EQ(0, empty.GetUserTools().GetCount());
}

TEST(UserTools, InvokeStartsTheCommandThroughTheShell) {
    ScratchFolder folder(L"usertools");
    std::wstring marker = folder.path() + L"\\started.txt";
    CQelPUserToolsManager mgr(100, 101);
    CQelPUserTool* tool = mgr.CreateNewTool();
    tool->ChangeCommand(L"cmd.exe");
    tool->m_strArguments = L"/c echo started> started.txt";
    tool->m_strInitialDirectory = folder.path().c_str();
    ASSERT_TRUE(mgr.InvokeTool(100));
    DWORD start = GetTickCount();
    while (GetFileAttributesW(marker.c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 15000) Sleep(50);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(marker.c_str())) << "ran in the initial folder";

    CQelPUserTool* missing = mgr.CreateNewTool();
    missing->ChangeCommand(L"Z:\\no\\such\\program.exe");
    EXPECT_FALSE(missing->Invoke());
    EXPECT_FALSE(mgr.InvokeTool(105));
    CQelPUserTool blank;
    EXPECT_FALSE(blank.Invoke());
}
