// The initial values of the workspace, the library application and the
// application's toolbar options.
#include <afxadv.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Restores the process's application object and the thread's thread object.
// The application object and the registered look as they were: a new
// application registers the Windows look, whose colours the later tests
// would read.
struct DefaultsAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    ~DefaultsAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::SetDefaultManager(look);
    }
};

}  // namespace

TEST(WorkspaceDefaults, SwitchesOfAFreshWorkspace) {
    for (BOOL smart : {FALSE, TRUE}) {
        CQelPWorkspace ws(smart);
        const struct {
            const char* name;
            BOOL value, expected;
        } rows[] = {
            {"load user toolbars", ws.m_bLoadUserToolbars, TRUE},
            {"placement from window rect", ws.m_bPlacementFromWindowRect, FALSE},
            {"keyboard owned", ws.m_bKeyboardManagerOwned, FALSE},
            {"context menu owned", ws.m_bContextMenuManagerOwned, FALSE},
            {"mouse owned", ws.m_bMouseManagerOwned, FALSE},
            {"user tools owned", ws.m_bUserToolsManagerOwned, FALSE},
            {"tear-off owned", ws.m_bTearOffManagerOwned, FALSE},
            {"shell owned", ws.m_bShellManagerOwned, FALSE},
            {"tooltip owned", ws.m_bTooltipManagerOwned, FALSE},
            {"force dock state", ws.m_bForceDockStateLoad, FALSE},
            {"frame bars only", ws.m_bLoadSaveFrameBarsOnly, FALSE},
            {"save state", ws.m_bSaveState, TRUE},
            {"dock state in registry", ws.m_bDockStateInRegistry, TRUE},
            {"resource smart update", ws.m_bResourceSmartUpdate, smart},
            {"reset toolbars after load", ws.m_bResetToolbarsAfterLoad, FALSE},
            {"placement after load", ws.m_bRestorePlacementAfterLoad, TRUE},
            {"placement before load", ws.m_bRestorePlacementBeforeLoad, FALSE},
            {"taskbar interaction", ws.m_bTaskbarInteraction, TRUE},
            {"route mouse wheel", ws.m_bRouteMouseWheel, FALSE},
            {"create menu bar", ws.m_bCreateMenuBar, FALSE},
        };
        for (const auto& r : rows) EXPECT_EQ(!!r.expected, !!r.value) << r.name << " (smart update " << smart << ")";
        EXPECT_STREQ(L"QelWorkspace", ws.m_strRegSection);
        EXPECT_EQ(-1, ws.m_nMajorVersion);
        EXPECT_EQ(-1, ws.m_nMinorVersion);
        EXPECT_EQ(0, ws.m_arrPinnedFiles.GetSize());
        EXPECT_EQ(0, ws.m_arrPinnedFolders.GetSize());
    }
}

TEST(WorkspaceDefaults, ApplicationSwitchesAndToolbarOptions) {
    DefaultsAppScope restore;
    struct App : CQelPWinApp {
        App() : CQelPWinApp(FALSE) {}
    } app;
    EXPECT_TRUE(app.m_bEnableDpiAwareness);
    EXPECT_TRUE(app.m_bEnableAccessibility);
    EXPECT_TRUE(app.m_bCreateTooltipManager);
    EXPECT_TRUE(app.m_bCreateKeyboardManager);
    EXPECT_TRUE(app.m_bCreateContextMenuManager);
    EXPECT_TRUE(app.m_bCreateShellManager);
    EXPECT_EQ(nullptr, app.m_pThemeTargetWnd);
    EXPECT_TRUE(app.m_bSaveRecentTheme);
    EXPECT_FALSE(app.m_bResourceSmartUpdate);
    EXPECT_EQ(0, app.m_mapCommandToTheme.GetCount());
    EXPECT_EQ(0, app.m_mapThemeToClass.GetCount());
    EXPECT_EQ(0, app.m_imagesApp.GetCount());

    const QelToolbarOptions& o = app.m_toolbarOptions;
    EXPECT_EQ(0u, o.nToolbarsMenuCommand);
    EXPECT_EQ(0u, o.nToolbarsMenuCommand2);
    EXPECT_EQ(0u, o.nCustomizeCommand);
    EXPECT_STREQ(L"Customize...", o.strCustomizeLabel);
    EXPECT_TRUE(o.bToolbarsCustomizeButton);
    EXPECT_EQ(0, o.nToolbarsMenuValue);
    EXPECT_EQ(0, o.nToolbarsMenuValue2);
    EXPECT_EQ(0u, o.nUserToolbarFirst);
    EXPECT_EQ(0u, o.nUserToolbarLast);
    EXPECT_TRUE(o.strAppImagesResource.IsEmpty());
    EXPECT_EQ(10u, o.nCustomizeFlags);

    const QelThemeTabSettings& t = app.GetTabSettings();
    EXPECT_EQ(0, t.nRibbonStyle);
    EXPECT_EQ(0, t.nRibbonMode);
    EXPECT_TRUE(t.strMainButtonLabel.IsEmpty());
    EXPECT_EQ(3, t.nMDITabStyle);
    EXPECT_EQ(0, t.nMDITabCloseMode);
    EXPECT_FALSE(t.bMDITabAutoColor);
    EXPECT_FALSE(t.bMDITabLargeFont);
    EXPECT_TRUE(t.bMDITabBoldActive);
}

// The recent files of the running application: a plain class-library
// application's own list is read directly; a library application answers
// through its recent-file operations.
TEST(RecentFiles, APlainApplicationsListAndALibraryApplicationsOperations) {
    DefaultsAppScope restore;
    CWinApp* plain = AfxGetApp();
    ASSERT_EQ(nullptr, DYNAMIC_DOWNCAST(CQelPWinApp, plain));
    CRecentFileList* saved = plain->m_pRecentFileList;
    CRecentFileList list(0, L"Recent File List", L"File%d", 4, -1);
    list.Add(L"C:\\data\\first.txt");
    list.Add(L"C:\\data\\second.txt");
    plain->m_pRecentFileList = &list;
    EXPECT_EQ(4, GetRecentFileCount());
    EXPECT_EQ(L"C:\\data\\second.txt", GetRecentFilePath(0));
    EXPECT_EQ(L"C:\\data\\first.txt", GetRecentFilePath(1));
    EXPECT_EQ(L"", GetRecentFilePath(4)) << "past the list";
    CString name;
    EXPECT_TRUE(GetRecentFileDisplayName(name, 1, L"C:\\data\\", 8, TRUE));
    EXPECT_EQ(L"first.txt", name);
    EXPECT_FALSE(GetRecentFileDisplayName(name, 2, L"C:\\data\\", 8, TRUE)) << "an empty entry";
    plain->m_pRecentFileList = NULL;
    EXPECT_EQ(0, GetRecentFileCount());
    EXPECT_EQ(L"", GetRecentFilePath(0));
    EXPECT_FALSE(GetRecentFileDisplayName(name, 0, L"C:\\", 3, TRUE));
    plain->m_pRecentFileList = saved;

    struct App : CQelPWinApp {
        App() : CQelPWinApp(FALSE) {}
        int GetRecentFileCount() override { return 7; }
        CString GetRecentFilePath(int nIndex) override { return nIndex == 2 ? L"D:\\two.txt" : L""; }
        BOOL GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR, int, BOOL) override {
            strName.Format(L"name %d", nIndex);
            return TRUE;
        }
    } app;
    EXPECT_EQ(7, GetRecentFileCount());
    EXPECT_EQ(L"D:\\two.txt", GetRecentFilePath(2));
    EXPECT_TRUE(GetRecentFileDisplayName(name, 5, L"", 0, TRUE));
    EXPECT_EQ(L"name 5", name);
}
