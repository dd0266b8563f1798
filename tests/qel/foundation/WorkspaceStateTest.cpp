// The workspace's registry state: version numbers, pinned items, window
// placement, section values and the managers it creates.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMouseManager.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCustomizationData.h"
#include "CQelPShellManager.h"
#include "CQelPToolBar.h"
#include "CQelPTooltipManager.h"
#include "CQelPUserToolsManager.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"

namespace {

bool KeyExists(const std::wstring& path) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
}

DWORD ReadDword(const std::wstring& key, const wchar_t* value, DWORD fallback = 0xDEAD) {
    DWORD data = fallback, size = sizeof(data);
    RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_DWORD, nullptr, &data, &size);
    return data;
}

// Notes whether the dock managers' layouts were held while it loaded.
class LayoutWatchingToolBar : public CQelPToolBar {
public:
    int loads = 0;
    BOOL suspended = FALSE;
    BOOL LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) override {
        ++loads;
        suspended = CQelPDockManager::LayoutSuspended;
        return CQelPToolBar::LoadState(lpszProfileName, nIndex, uiID);
    }
};

}  // namespace

TEST(WorkspaceState, DataVersionFromTheStoredNumbers) {
    CQelPWorkspace ws;
    EXPECT_EQ(&ws, GetWorkspace());
    EXPECT_EQ(-1, ws.GetDataVersion());
    const struct {
        int major, minor, version;
    } cases[] = {{25, 10, 0x190100}, {6, 5, 0x60500}, {6, 25, 0x60250}, {-1, 10, -1}, {9, -1, -1}};
    for (const auto& c : cases) {
        ws.m_nMajorVersion = c.major;
        ws.m_nMinorVersion = c.minor;
        EXPECT_EQ(c.version, ws.GetDataVersion()) << c.major << "/" << c.minor;
    }
}

TEST(WorkspaceState, SaveWritesVersionAndNestedPinnedListsThatLoadBack) {
    AppRegistryScope scope(L"ws");
    {
        CQelPWorkspace ws;
        ws.PinItem(TRUE, L"C:\\logs\\attack.log", TRUE);
        ws.PinItem(TRUE, L"C:\\LOGS\\ATTACK.LOG", TRUE);  // already pinned in other letters
        ws.PinItem(FALSE, L"D:\\rules", TRUE);
        ws.PinItem(FALSE, L"", TRUE);
        EXPECT_EQ(1, ws.GetPinnedItems(TRUE).GetSize());
        EXPECT_EQ(-1, ws.GetDataVersion());
        ASSERT_TRUE(ws.SaveState());
        // The bars' archives written after the version key take its layout,
        // also when no state was read before.
        EXPECT_EQ(0x190100, ws.GetDataVersion());
    }
    std::wstring version = scope.Below(L"QelWorkspace\\QelControlBarVersion");
    EXPECT_EQ(25u, ReadDword(version, L"Major"));
    EXPECT_EQ(10u, ReadDword(version, L"Minor"));
    // The pinned key lies below the version key, at the full section path.
    std::wstring nested = version + L"\\SOFTWARE\\VarnholdTests\\ws\\App\\QelWorkspace\\Pinned";
    EXPECT_TRUE(KeyExists(nested));
    EXPECT_FALSE(KeyExists(scope.Below(L"QelWorkspace\\Pinned")));

    CQelPWorkspace ws;
    EXPECT_EQ(-1, ws.GetDataVersion());
    ASSERT_TRUE(ws.LoadState());
    EXPECT_EQ(0x190100, ws.GetDataVersion());
    ASSERT_EQ(1, ws.GetPinnedItems(TRUE).GetSize());
    EXPECT_STREQ(L"C:\\logs\\attack.log", ws.GetPinnedItems(TRUE)[0]);
    ASSERT_EQ(1, ws.GetPinnedItems(FALSE).GetSize());
    EXPECT_TRUE(ws.IsItemPinned(FALSE, L"d:\\RULES"));
    ws.PinItem(FALSE, L"D:\\Rules", FALSE);
    EXPECT_EQ(0, ws.GetPinnedItems(FALSE).GetSize());
}

// Without a version key the pinned lists are looked up directly below the
// root, at the section's own "Pinned" key.
TEST(WorkspaceState, PinnedListsWithoutAVersionKeyAreReadFromTheSection) {
    AppRegistryScope scope(L"wspinned");
    {
        CQelPWorkspace writer;
        CQelPRegistryHolder holder;
        CQelPRegistry* reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg->CreateKey(writer.GetRegSectionPath(L"Pinned")));
        CStringArray files, folders;
        files.Add(L"C:\\flood.pcap");
        folders.Add(L"D:\\captures");
        ASSERT_TRUE(reg->WriteCollection(L"PinnedFiles", files));
        ASSERT_TRUE(reg->WriteCollection(L"PinnedFolders", folders));
    }
    ASSERT_FALSE(KeyExists(scope.Below(L"QelWorkspace\\QelControlBarVersion")));
    CQelPWorkspace ws;
    ASSERT_TRUE(ws.LoadState());
    EXPECT_EQ(0x190100, ws.GetDataVersion());
    ASSERT_EQ(1, ws.GetPinnedItems(TRUE).GetSize());
    EXPECT_STREQ(L"C:\\flood.pcap", ws.GetPinnedItems(TRUE)[0]);
    EXPECT_TRUE(ws.IsItemPinned(FALSE, L"d:\\CAPTURES"));
}

TEST(WorkspaceState, LoadWithoutStoredStateStillEndsWithTheCurrentVersion) {
    AppRegistryScope scope(L"wsempty");
    CQelPWorkspace ws;
    ws.PinItem(TRUE, L"C:\\kept", TRUE);
    ASSERT_TRUE(ws.LoadState());
    EXPECT_EQ(0x190100, ws.GetDataVersion());
    EXPECT_EQ(1, ws.GetPinnedItems(TRUE).GetSize()) << "missing values leave the lists";
}

TEST(WorkspaceState, SaveStateOffWritesNothing) {
    AppRegistryScope scope(L"wsoff");
    CQelPWorkspace ws;
    ws.m_bSaveState = FALSE;
    EXPECT_FALSE(ws.SaveState());
    EXPECT_FALSE(KeyExists(scope.Below(L"QelWorkspace")));
}

TEST(WorkspaceState, CleanStateDeletesTheSectionOnly) {
    AppRegistryScope scope(L"wsclean");
    CQelPWorkspace ws;
    ASSERT_TRUE(ws.SaveState());
    ASSERT_TRUE(ws.WriteInt(L"InputMode", 2));
    EXPECT_EQ(2, ws.GetInt(L"InputMode"));
    ASSERT_TRUE(ws.WriteSectionInt(L"Extra", L"Count", 7));
    EXPECT_EQ(7, ws.GetSectionInt(L"Extra", L"Count"));
    EXPECT_EQ(4, ws.GetSectionInt(L"Missing", L"Count", 4));
    EXPECT_FALSE(ws.CleanState(L"Other")) << "nothing there to delete";
    EXPECT_TRUE(KeyExists(scope.Below(L"QelWorkspace")));
    ASSERT_TRUE(ws.CleanState(L"QelWorkspace"));
    EXPECT_FALSE(KeyExists(scope.Below(L"QelWorkspace")));
    EXPECT_TRUE(KeyExists(scope.Below(L"")));
}

TEST(WorkspaceState, CleanStateWithoutARegistryKeyIsRefused) {
    CWinApp* app = AfxGetApp();
    LPCTSTR saved = app->m_pszRegistryKey;
    app->m_pszRegistryKey = NULL;
    CQelPWorkspace ws;
    EXPECT_FALSE(ws.CleanState()) << "an empty path would name the whole user hive";
    app->m_pszRegistryKey = saved;
}

TEST(WorkspaceState, WindowPlacementIsStoredAndReapplied) {
    AppRegistryScope scope(L"wsplace");
    CQelPWorkspace ws;
    CRect rect(10, 20, 410, 320);
    ASSERT_TRUE(ws.StoreWindowPlacement(rect, 0, SW_SHOWNORMAL));
    CRect got;
    int flags = -1, show = -1;
    ASSERT_TRUE(ws.ReadWindowPlacement(got, flags, show));
    EXPECT_EQ(rect, got);
    EXPECT_EQ(0, flags);
    EXPECT_EQ(SW_SHOWNORMAL, show);

    CWnd frame;
    frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, NULL, NULL);
    ASSERT_TRUE(ws.ReloadWindowPlacement(&frame));
    WINDOWPLACEMENT wp = {};
    frame.GetWindowPlacement(&wp);
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(400, wp.rcNormalPosition.right - wp.rcNormalPosition.left);
    EXPECT_EQ(rect.left - work.left, wp.rcNormalPosition.left);
    frame.DestroyWindow();

    CQelPWorkspace other;
    other.m_strRegSection = L"Elsewhere";
    EXPECT_FALSE(other.ReadWindowPlacement(got, flags, show));
}

TEST(WorkspaceState, CreatesOwnsAndDeletesItsManagers) {
    ASSERT_EQ(nullptr, g_pKeyboardManager);
    {
        CQelPWorkspace ws;
        EXPECT_TRUE(ws.InitKeyboardManager());
        EXPECT_FALSE(ws.InitKeyboardManager()) << "one manager per process";
        EXPECT_TRUE(ws.InitContextMenuManager());
        EXPECT_TRUE(ws.InitShellManager());
        EXPECT_TRUE(ws.InitTooltipManager());
        EXPECT_FALSE(ws.InitTooltipManager()) << "one manager per process";
        EXPECT_TRUE(ws.m_bKeyboardManagerOwned && ws.m_bContextMenuManagerOwned && ws.m_bShellManagerOwned &&
                    ws.m_bTooltipManagerOwned);
        EXPECT_NE(nullptr, g_pKeyboardManager);
        EXPECT_NE(nullptr, g_pTooltipManager);
    }
    EXPECT_EQ(nullptr, g_pTooltipManager);
    EXPECT_EQ(nullptr, g_pKeyboardManager);
    EXPECT_EQ(nullptr, g_pContextMenuManager);
    EXPECT_EQ(nullptr, g_pShellManager);
    EXPECT_EQ(nullptr, GetWorkspace());
}

TEST(WorkspaceState, ManagersLoadAndSaveWithTheWorkspace) {
    AppRegistryScope scope(L"wsmgr");
    CQelPWorkspace ws;
    CQelPMouseManager mouse;
    mouse.SetCommandForDblClick(4, 1234);
    ASSERT_TRUE(ws.SaveState());
    EXPECT_NE(0xDEADu, ReadDword(scope.Below(L"QelWorkspace\\QelControlBarVersion"), L"Major"));
    mouse.SetCommandForDblClick(4, 0);
    ASSERT_TRUE(ws.LoadState());
    EXPECT_EQ(1234u, mouse.GetViewDblClickCommand(4));
}

TEST(WorkspaceState, ViewDoubleClickSendsTheViewsCommandToItsFrame) {
    CQelPWorkspace ws;
    EXPECT_FALSE(ws.OnViewDoubleClick(NULL, 1)) << "no mouse manager";
    CQelPMouseManager mouse;
    // A frame window of the class library (the view's top-level frame); it
    // lives on this stack rather than deleting itself.
    struct StackFrame : CFrameWnd {
        void PostNcDestroy() override {}
    } frame;
    frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL);
    CWnd view;
    view.CreateEx(0, AfxRegisterWndClass(0), L"view", WS_CHILD, 0, 0, 50, 50, frame.GetSafeHwnd(), NULL);
    MessageRecorder rec(frame.GetSafeHwnd());
    EXPECT_FALSE(ws.OnViewDoubleClick(&view, 9)) << "no command for the view";
    mouse.SetCommandForDblClick(9, 555);
    EXPECT_TRUE(ws.OnViewDoubleClick(&view, 9));
    bool got = false;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && e.wParam == 555) got = true;
    EXPECT_TRUE(got);

    // A command of the user tools goes to the tools, never to the frame.
    {
        CQelPUserToolsManager tools(600, 605);
        CQelPUserTool* tool = tools.CreateNewTool();
        tool->ChangeCommand(L"Z:\\no\\such\\tool.exe");
        mouse.SetCommandForDblClick(9, 600);
        mouse.SetCommandForDblClick(8, 603);  // in the range, no tool
        rec.Clear();
        EXPECT_TRUE(ws.OnViewDoubleClick(&view, 9));
        EXPECT_TRUE(ws.OnViewDoubleClick(&view, 8));
        for (const auto& e : rec.entries()) EXPECT_NE((UINT)WM_COMMAND, e.msg) << e.wParam;
    }
    view.DestroyWindow();
    frame.DestroyWindow();
}

TEST(WorkspaceState, ToolbarsLoadWhileEveryDockLayoutIsHeldAndTheSwitchIsRestored) {
    AppRegistryScope scope(L"wsbars");
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    LayoutWatchingToolBar bar;
    ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE801));
    CQelPWorkspace ws;
    for (BOOL bBefore : {FALSE, TRUE}) {
        CQelPDockManager::LayoutSuspended = bBefore;
        bar.loads = 0;
        ASSERT_TRUE(ws.LoadState(NULL, &pFrame->m_Impl));
        EXPECT_EQ(1, bar.loads);
        EXPECT_TRUE(bar.suspended) << "layouts held while the bars load";
        EXPECT_EQ(bBefore, CQelPDockManager::LayoutSuspended) << "the switch is given back as it was";
    }
    CQelPDockManager::LayoutSuspended = FALSE;
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST(WorkspaceState, LoadedUserToolsResetTheFramesRibbon) {
    AppRegistryScope scope(L"wsribbon");
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"ribbon", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CQelPRibbonBar ribbon;
    ribbon.CreateEx(0, AfxRegisterWndClass(0), L"ribbon", WS_CHILD | WS_VISIBLE, 0, 0, 300, 40, pFrame->GetSafeHwnd(),
                    NULL);
    ASSERT_EQ(&ribbon, pFrame->m_Impl.m_pRibbonBar);
    CQelPRibbonCategory* pHome = ribbon.AddCategory(L"Home");
    pHome->SetKey(3);
    CQelPRibbonCategory* pView = ribbon.AddCategory(L"View");
    ASSERT_EQ(pHome, ribbon.GetActiveCategory());
    // A reset makes a page its customization hides give way to the next.
    ribbon.GetCustomizationData().HideCategory(3);

    CQelPWorkspace ws;
    ASSERT_TRUE(ws.LoadState(NULL, &pFrame->m_Impl));
    EXPECT_EQ(pHome, ribbon.GetActiveCategory()) << "no user tools, no reset";
    {
        CQelPUserToolsManager tools(600, 605);
        ASSERT_TRUE(ws.LoadState(NULL, &pFrame->m_Impl));
        EXPECT_EQ(pView, ribbon.GetActiveCategory()) << "the ribbon was reset after the tools loaded";
    }
    ribbon.DestroyWindow();
    pFrame->DestroyWindow();
}
