// The library application: construction, the theme switch on the frame and
// its ribbon, theme commands, the managers made at start-up and the recent
// theme. The test program's own application object stays the application:
// every library application made here is undone by AppObjectScope.
#include <afxext.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "AppRegistryScope.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPRibbonBar.h"
#include "CQelPShellManager.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManagerXP.h"
#include "CQelPWinApp.h"
#include "CQelPWinXPVisualManager.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelThemeTable.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Restores the process's application object and the thread's thread object.
struct AppObjectScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~AppObjectScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

class TestApp : public CQelPWinApp {
public:
    TestApp() : CQelPWinApp(TRUE) {}
    int before = 0, after = 0;
    void OnBeforeApplyTheme(QelThemeTabSettings&, CWnd*) override { ++before; }
    void OnAfterApplyTheme(CWnd*) override { ++after; }
};

// A look that captions its frames itself.
class CCaptioningLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(CCaptioningLook)
public:
    BOOL IsOwnerDrawnCaption() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CCaptioningLook, CQelPVisualManager)

class RecordingCmdUI : public CCmdUI {
public:
    int enabled = -1, radio = -1;
    void Enable(BOOL b) override { enabled = b; }
    void SetRadio(BOOL b) override { radio = b; }
};

}  // namespace

TEST(ApplicationTheme, ConstructionAppliesThemeZero) {
    AppObjectScope restore;
    TestApp app;
    EXPECT_EQ(0, app.GetCurrentTheme());
    EXPECT_TRUE(app.m_bCreateMenuBar);
    EXPECT_TRUE(app.m_bRouteMouseWheel);
    EXPECT_TRUE(app.m_bResourceSmartUpdate);
    EXPECT_STREQ(L"QelWorkspace", app.m_strRegSection);
    EXPECT_STREQ(L"RecentVisualTheme", app.m_strRecentThemeValue);
    EXPECT_EQ(3, app.GetTabSettings().nMDITabStyle);
    EXPECT_EQ(128, app.GetDockingMode());
    EXPECT_EQ(&app, (CQelPWinApp*)GetWorkspace());
}

TEST(ApplicationTheme, Theme25SetsTheFlatLookSettingsOnTheRibbon) {
    AppObjectScope restore;
    TestApp app;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CQelPRibbonBar ribbon;
    ribbon.CreateEx(0, AfxRegisterWndClass(0), L"ribbon", WS_CHILD | WS_VISIBLE, 0, 0, 300, 40, pFrame->GetSafeHwnd(),
                    NULL);
    ASSERT_EQ(&ribbon, pFrame->m_Impl.m_pRibbonBar) << "the frame's ribbon";
    app.m_pMainWnd = pFrame;

    app.ApplyThemeByNumber(25);
    EXPECT_EQ(25, app.GetCurrentTheme());
    const QelThemeTabSettings& t = app.GetTabSettings();
    EXPECT_EQ(1, t.nRibbonStyle);
    EXPECT_EQ(1, t.nRibbonMode);
    EXPECT_STREQ(L"File", t.strMainButtonLabel);
    EXPECT_EQ(3, t.nMDITabStyle);
    EXPECT_EQ(1, t.nMDITabCloseMode);
    EXPECT_FALSE(t.bMDITabAutoColor);
    EXPECT_TRUE(t.bMDITabLargeFont);
    EXPECT_FALSE(t.bMDITabBoldActive);
    EXPECT_EQ(128, app.GetDockingMode());
    EXPECT_TRUE(ribbon.IsScenicLook());
    EXPECT_EQ(1, ribbon.GetThemeLook());
    EXPECT_STREQ(L"File", ribbon.GetApplicationButtonLabel());
    EXPECT_GE(ribbon.GetLayoutCountForTest(), 1);
    EXPECT_EQ(1, app.before);
    EXPECT_EQ(1, app.after);

    // Past the last theme only the defaults remain.
    app.ApplyThemeByNumber(29);
    EXPECT_EQ(29, app.GetCurrentTheme());
    EXPECT_EQ(0, app.GetTabSettings().nRibbonStyle);
    EXPECT_TRUE(app.GetTabSettings().strMainButtonLabel.IsEmpty());
    EXPECT_TRUE(app.GetTabSettings().bMDITabBoldActive);
    EXPECT_EQ(128, app.GetDockingMode());

    app.ApplyThemeByNumber(1);
    EXPECT_EQ(2, app.GetDockingMode()) << "the plain look docks with outlines";
    app.m_pMainWnd = NULL;
    ribbon.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST(ApplicationTheme, ThemeCommandsAreMarkedAndApplied) {
    AppObjectScope restore;
    TestApp app;
    app.m_mapCommandToTheme.SetAt(5001, 25);
    app.m_mapCommandToTheme.SetAt(5002, 3);
    app.ApplyThemeByNumber(25);
    RecordingCmdUI ui;
    ui.m_nID = 5001;
    EXPECT_TRUE(app.OnCmdMsg(5001, CN_UPDATE_COMMAND_UI, &ui, NULL));
    EXPECT_EQ(1, ui.enabled);
    EXPECT_EQ(1, ui.radio);
    EXPECT_TRUE(app.OnCmdMsg(5002, CN_UPDATE_COMMAND_UI, &ui, NULL));
    EXPECT_EQ(0, ui.radio);
    EXPECT_TRUE(app.OnCmdMsg(5002, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(3, app.GetCurrentTheme());
    EXPECT_EQ(4, app.GetTabSettings().nMDITabStyle);
    EXPECT_FALSE(app.OnCmdMsg(5003, CN_COMMAND, NULL, NULL)) << "not a theme command";
}

// The customize command is enabled and never marked, even while theme 0 is
// current (it has no theme of its own); without a frame window as the main
// window it opens nothing and the command reports that.
TEST(ApplicationTheme, CustomizeCommandIsEnabledNeverMarkedAndNeedsAFrame) {
    AppObjectScope restore;
    TestApp app;
    app.m_toolbarOptions.nCustomizeCommand = 5010;
    app.m_mapCommandToTheme.SetAt(5001, 0);
    app.ApplyThemeByNumber(0);
    RecordingCmdUI ui;
    ui.m_nID = 5010;
    EXPECT_TRUE(app.OnCmdMsg(5010, CN_UPDATE_COMMAND_UI, &ui, NULL));
    EXPECT_EQ(1, ui.enabled);
    EXPECT_EQ(0, ui.radio);
    app.m_pMainWnd = NULL;
    EXPECT_FALSE(app.OnCmdMsg(5010, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(0, app.GetCurrentTheme());
}

TEST(ApplicationTheme, RecentThemeIsWrittenBeforeSavingAndReadWhenLoading) {
    AppRegistryScope scope(L"apptheme");
    AppObjectScope restore;
    TestApp app;
    AfxSetAppObject(restore.app);  // the sandboxed registry key belongs to the test application
    app.m_mapCommandToTheme.SetAt(5001, 25);
    app.m_mapCommandToTheme.SetAt(5002, 19);
    app.ApplyThemeByNumber(19);
    ASSERT_TRUE(app.SaveState());
    EXPECT_EQ(19, app.GetInt(L"RecentVisualTheme", -1));
    app.ApplyThemeByNumber(25);
    ASSERT_TRUE(app.LoadState());
    EXPECT_EQ(19, app.GetCurrentTheme());
    EXPECT_EQ(0x190100, app.GetDataVersion());
}

TEST(ApplicationTheme, InitInstanceCreatesTheManagers) {
    AppObjectScope restore;
    BOOL savedAccessibility = g_QelGlobalData.bAccessibilitySupport;
    {
        TestApp app;
        app.m_bEnableDpiAwareness = FALSE;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_NE(nullptr, g_pKeyboardManager);
        EXPECT_NE(nullptr, g_pContextMenuManager);
        EXPECT_NE(nullptr, g_pShellManager);
        EXPECT_TRUE(g_QelGlobalData.bAccessibilitySupport);
        // Every tooltip kind is the library's control, dressed by the look.
        ASSERT_NE(nullptr, g_pTooltipManager);
        for (int i = 0; i < CQelPTooltipManager::KindCount; ++i) {
            EXPECT_EQ(RUNTIME_CLASS(CQelPToolTipCtrl), g_pTooltipManager->GetToolTipClass(i)) << i;
            EXPECT_TRUE(g_pTooltipManager->GetParams(i).bFromVisualManager) << i;
        }
    }
    EXPECT_EQ(nullptr, g_pTooltipManager);
    EXPECT_EQ(nullptr, g_pKeyboardManager) << "the application deletes what it made";
    g_QelGlobalData.EnableAccessibilitySupport(savedAccessibility);
}

// Every theme number installs its look class. Theme 0 also turns on the
// themed tabs, which stay on.
TEST(ApplicationTheme, EveryThemeNumberInstallsItsLookClass) {
    AppObjectScope restore;
    TestApp app;
    for (int theme = 0; theme <= 28; theme++) {
        QelThemeSettings s;
        ASSERT_TRUE(QelGetThemeSettings(theme, s));
        app.ApplyThemeByNumber(theme);
        const std::string active = s.lpszClassName;
        CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
        ASSERT_NE(nullptr, pManager);
        EXPECT_EQ(active, pManager->GetRuntimeClass()->m_lpszClassName) << "theme " << theme;
        if (theme == 0) {
            EXPECT_TRUE(CQelPWinXPVisualManager::s_bThemedTabs);
        }
    }
    EXPECT_TRUE(CQelPWinXPVisualManager::s_bThemedTabs) << "nothing clears the themed tabs";

    // The process-wide docking follows every theme (smart docking is stored
    // as 129), and the tabbed panes take the new tab settings each time.
    for (int theme : {1, 25, 3, 29, 0, 2}) {
        QelThemeSettings s;
        BOOL known = QelGetThemeSettings(theme, s);
        const int resets = CQelPTabbedControlBar::GetResetCountForTest();
        app.ApplyThemeByNumber(theme);
        EXPECT_EQ(known && s.nDockingMode == 2 ? 2 : 129, CQelPDockManager::GetDockingMode()) << "theme " << theme;
        EXPECT_GT(CQelPTabbedControlBar::GetResetCountForTest(), resets) << "theme " << theme;
    }

    // A class registered for a theme is installed in place of the table's.
    app.m_mapThemeToClass.SetAt(3, RUNTIME_CLASS(CQelPVisualManagerXP));
    app.ApplyThemeByNumber(3);
    EXPECT_STREQ("CQelPVisualManagerXP", CQelPVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(4, app.GetTabSettings().nMDITabStyle) << "with the 2003 tab settings";
    CQelPVisualManager::SetDefaultManager(NULL);
}

// A maximized main frame that the new look starts to caption is re-created in
// it: its drop shadow is switched off and on, which leaves it on.
TEST(ApplicationTheme, AMaximizedFrameGetsItsShadowBackWhenTheLookStartsCaptioning) {
    if (!g_QelGlobalData.bIsVistaPlus) GTEST_SKIP() << "window shadows need Vista or later";
    AppObjectScope restore;
    TestApp app;
    app.m_mapThemeToClass.SetAt(1, RUNTIME_CLASS(CCaptioningLook));
    const BOOL savedShadowManager = g_QelGlobalData.bUseShadowManager;
    g_QelGlobalData.bUseShadowManager = FALSE;
    const struct {
        bool maximized;
        bool shadowManager;
        bool shadowAfter;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : cases) {
        CWnd frame;
        // A class of its own per case: the shadow is a class style.
        CString cls;
        cls.Format(L"QelShadowTestFrame%d%d", (int)c.maximized, (int)c.shadowManager);
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = cls;
        RegisterClassW(&wc);
        frame.CreateEx(0, cls, L"main", WS_OVERLAPPEDWINDOW | (c.maximized ? WS_MAXIMIZE : 0), 0, 0, 300, 200, NULL,
                       NULL);
        ASSERT_EQ(c.maximized, !!frame.IsZoomed());
        g_QelGlobalData.bUseShadowManager = c.shadowManager;
        app.m_pMainWnd = &frame;
        app.ApplyThemeByNumber(2);  // the XP look captions nothing
        ASSERT_EQ(0u, GetClassLongPtrW(frame.GetSafeHwnd(), GCL_STYLE) & CS_DROPSHADOW);
        app.ApplyThemeByNumber(1);
        EXPECT_EQ(c.shadowAfter, (GetClassLongPtrW(frame.GetSafeHwnd(), GCL_STYLE) & CS_DROPSHADOW) != 0)
            << c.maximized << c.shadowManager;
        app.m_pMainWnd = NULL;
        frame.DestroyWindow();
        UnregisterClassW(cls, AfxGetInstanceHandle());
    }
    g_QelGlobalData.bUseShadowManager = savedShadowManager;
    CQelPVisualManager::SetDefaultManager(NULL);
}

namespace {

// Records the application's wait count and the cursor while the switch runs.
class WaitRecordingApp : public CQelPWinApp {
public:
    WaitRecordingApp() : CQelPWinApp(TRUE) {}
    int countDuring = -1;
    HCURSOR cursorDuring = NULL;
    void OnBeforeApplyTheme(QelThemeTabSettings&, CWnd*) override {
        countDuring = AfxGetApp()->m_nWaitCursorCount;
        cursorDuring = ::GetCursor();
    }
};

}  // namespace

// The switch shows the wait cursor only when no wait shows it already and the
// wait cursor is loaded, and ends only the wait it began.
TEST(ApplicationTheme, TheSwitchWaitsOnlyWhenNoWaitRunsAndTheWaitCursorIsLoaded) {
    AppObjectScope restore;
    CRuntimeClass* const pSavedLook = g_pVisualManagerClass;
    const HCURSOR savedWait = afxData.hcurWait;
    const HCURSOR wait = ::LoadCursorW(NULL, IDC_WAIT);
    const HCURSOR cross = ::LoadCursorW(NULL, IDC_CROSS);
    ASSERT_NE(wait, cross);
    const struct {
        bool loaded;
        int waitsBefore;
        int countDuring;
        bool waitCursorDuring;
    } cases[] = {{true, 0, 1, true}, {true, 2, 2, false}, {false, 0, 0, false}};
    for (const auto& c : cases) {
        WaitRecordingApp app;
        afxData.hcurWait = c.loaded ? wait : NULL;
        for (int i = 0; i < c.waitsBefore; ++i) app.BeginWaitCursor();
        ::SetCursor(cross);  // a running wait's cursor changed meanwhile, as a dialog would
        app.ApplyThemeByNumber(1);
        EXPECT_EQ(c.countDuring, app.countDuring) << c.loaded << c.waitsBefore;
        EXPECT_EQ(c.waitCursorDuring ? wait : cross, app.cursorDuring) << c.loaded << c.waitsBefore;
        EXPECT_EQ(c.waitsBefore, app.m_nWaitCursorCount) << c.loaded << c.waitsBefore;
        EXPECT_EQ(cross, ::GetCursor()) << c.loaded << c.waitsBefore;
        for (int i = 0; i < c.waitsBefore; ++i) app.EndWaitCursor();
    }
    afxData.hcurWait = savedWait;
    // The look the switch registered would answer the later tests' colours.
    CQelPVisualManager::SetDefaultManager(pSavedLook);
}

// The application's image strip is loaded while the state loads and takes
// the display's DPI scale at once.
TEST(ApplicationTheme, TheApplicationImagesTakeTheDpiScaleWhenLoaded) {
    AppRegistryScope scope(L"appimages");
    AppObjectScope restore;
    DisplayRecordScope display;
    display.SetDpiScale(2.0);
    TestApp app;
    AfxSetAppObject(restore.app);
    app.m_toolbarOptions.strAppImagesResource = L"#30002";
    app.m_imagesApp.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(app.LoadState());
    ASSERT_TRUE(app.m_imagesApp.IsValid()) << "the strip of the resource";
    EXPECT_EQ(CSize(8, 8), app.m_imagesApp.GetImageSize());
    EXPECT_EQ(CSize(4, 4), app.m_imagesApp.GetImageSizeUnscaled());
}
