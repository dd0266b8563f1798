// The library MDI frame in the application's state and theme: the workspace
// saves and loads the documents' tab layout with the frame's other state
// (not while full-screen mode switches), a theme gives the MDI tabs its tab
// settings, an MDI child counts its frame borders as a frame of its own, a
// maximizable child follows the frame into full-screen mode, the frame's
// accelerators open the window navigator and move between the panes, a
// server's item active in place joins the frame's layout, and a plain resize
// leaves the bars' full relayout to the end of the drag.
#include <afxole.h>
#include <afxres.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPFullScreenImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"
#include "FullScreenMonitor.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// A document child that shows a view.
class ViewChild : public DocumentChild {
public:
    BlankView* m_pView = nullptr;
};

// A frame whose children show a view each (full-screen mode needs an active
// view).
class ViewFrame : public DocumentFrame<ViewChild> {
public:
    ViewChild* Make(LPCTSTR lpszName) override {
        ViewChild* pChild = DocumentFrame::Make(lpszName);
        if (pChild == NULL) return NULL;
        pChild->m_pView = new BlankView;
        pChild->m_pView->Create(NULL, L"view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pChild, AFX_IDW_PANE_FIRST);
        pChild->SetActiveView(pChild->m_pView, FALSE);
        pChild->RecalcLayout();
        return pChild;
    }
};

// A visible MDI frame with tab groups, destroyed at the end.
using ViewFrameHolder = MDIFrameHolder<ViewFrame>;

bool StateKeyExists(const std::wstring& path) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
}

}  // namespace

// ---- The workspace's MDI steps ----

TEST(MDIFrameState, ARoundTripThroughTheWorkspaceBringsBackGroupsAndDocuments) {
    AppRegistryScope registry(L"MDIFrameStateRoundTrip");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        ViewFrameHolder frame;
        frame->Make(L"a.txt");
        DocumentChild* pB = frame->Make(L"b.txt");
        frame->Make(L"c.txt");
        frame->MDIActivate(pB);
        ASSERT_NE(nullptr, frame.Split());  // a.txt, c.txt | b.txt
        ASSERT_EQ(2, frame.client().Groups.GetCount());
        EXPECT_TRUE(workspace.SaveMDIFrameState(frame.get()));
    }
    // The layout lies below the workspace's section with the frame's index.
    EXPECT_TRUE(StateKeyExists(registry.Below(L"QelWorkspace\\MDIClientArea-0")));

    ViewFrameHolder frame;
    EXPECT_TRUE(workspace.LoadMDIFrameState(frame.get()));
    ASSERT_EQ(3u, frame->m_opened.size());
    EXPECT_TRUE(frame->m_newWindows.empty());
    EXPECT_EQ(CString(L"a.txt"), frame->m_opened[0]);
    EXPECT_EQ(CString(L"c.txt"), frame->m_opened[1]);
    EXPECT_EQ(CString(L"b.txt"), frame->m_opened[2]);
    EXPECT_EQ(3u, frame.Children().size());
    ASSERT_EQ(2, frame.client().Groups.GetCount());
    EXPECT_EQ(2, frame.Group(0)->GetTabsNum());
    ASSERT_EQ(1, frame.Group(1)->GetTabsNum());
    EXPECT_EQ(CString(L"b.txt"), static_cast<DocumentChild*>(frame.Group(1)->GetTabWnd(0))->m_strDocument);

    // The general frame operations carry the layout of an MDI frame too.
    ViewFrameHolder other;
    EXPECT_TRUE(workspace.LoadFrameState(other.get()));
    EXPECT_EQ(3u, other.Children().size());
    EXPECT_EQ(2, other.client().Groups.GetCount());
}

TEST(MDIFrameState, AnSdiFrameOrAFrameWithoutDocumentsSavesNoDocumentsToReopen) {
    AppRegistryScope registry(L"MDIFrameStateEmpty");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        CQelPFrameWnd* pSdi = new CQelPFrameWnd;
        ASSERT_TRUE(pSdi->Create(NULL, L"sdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        EXPECT_TRUE(workspace.SaveFrameState(pSdi));
        pSdi->DestroyWindow();
    }
    EXPECT_FALSE(StateKeyExists(registry.Below(L"QelWorkspace\\MDIClientArea-0")));

    {
        ViewFrameHolder empty;
        EXPECT_TRUE(workspace.SaveMDIFrameState(empty.get()));
    }
    EXPECT_TRUE(StateKeyExists(registry.Below(L"QelWorkspace\\MDIClientArea-0")));
    // Loading an empty layout closes what the frame had open.
    ViewFrameHolder frame;
    frame->Make(L"x.txt");
    ASSERT_EQ(1u, frame.Children().size());
    EXPECT_TRUE(workspace.LoadMDIFrameState(frame.get()));
    FlushEvents();
    EXPECT_EQ(0u, frame.Children().size());
    EXPECT_TRUE(frame->m_opened.empty());
    EXPECT_TRUE(frame->m_newWindows.empty());
}

TEST(MDIFrameState, SwitchingFullScreenKeepsTheOpenDocumentsAsTheyAre) {
    AppRegistryScope registry(L"MDIFrameStateFullScreen");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    MonitorScope monitor(CRect(0, 0, 1024, 768));
    ViewFrameHolder frame;
    frame->EnableFullScreenMode(kFullScreenCmd);
    frame->Make(L"a.txt");
    DocumentChild* pB = frame->Make(L"b.txt");
    frame->MDIActivate(pB);
    const std::vector<HWND> before = frame.Children();
    ASSERT_EQ(2u, before.size());

    frame->ShowFullScreen();
    ASSERT_TRUE(frame->IsFullScreen());
    EXPECT_FALSE(StateKeyExists(registry.Below(L"QelWorkspace\\MDIClientArea-0"))) << "no tab layout saved on entering";
    frame->ShowFullScreen();
    ASSERT_FALSE(frame->IsFullScreen());
    FlushEvents();
    EXPECT_EQ(before, frame.Children()) << "no document was closed or reopened";
    EXPECT_TRUE(frame->m_opened.empty());
    EXPECT_TRUE(frame->m_newWindows.empty());
    EXPECT_EQ(pB, frame->MDIGetActive());
    EXPECT_FALSE(frame->m_Impl.m_FullScreenMgr.IsSwitchingState());
}

TEST(MDIFrameState, APaneShownAsATabbedDocumentComesBackAsOneThroughTheWorkspace) {
    AppRegistryScope registry(L"MDIFrameStatePane");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    // The frame of the previous run: a document and a pane shown as a
    // tabbed document.
    {
        ViewFrameHolder frame;
        frame->EnableDocking(CBRS_ALIGN_ANY);
        frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        TestPane pane;
        ASSERT_TRUE(pane.Make(frame.get(), 0x7201, CRect(0, 0, 150, 300)));
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
        frame->Make(L"a.txt");
        ASSERT_NE(nullptr, frame->ControlBarToTabbedDocument(&pane));
        ASSERT_EQ(2u, frame.Children().size());
        EXPECT_TRUE(workspace.SaveMDIFrameState(frame.get()));
    }
    // This run: the application makes and docks its pane, then loads the state.
    ViewFrameHolder frame;
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane pane;
    ASSERT_TRUE(pane.Make(frame.get(), 0x7201, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    EXPECT_TRUE(workspace.LoadMDIFrameState(frame.get()));
    FlushEvents();
    const std::vector<HWND> children = frame.Children();
    ASSERT_EQ(2u, children.size());
    ASSERT_EQ(1u, frame->m_opened.size());
    EXPECT_EQ(CString(L"a.txt"), frame->m_opened[0]);
    EXPECT_TRUE(frame->m_newWindows.empty());
    int nHosts = 0;
    for (HWND h : children) {
        CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(h));
        if (pChild != NULL && pChild->GetHostedPane() == &pane) nHosts++;
    }
    EXPECT_EQ(1, nHosts) << "the pane is a tabbed document again, once";
    EXPECT_TRUE(::IsChild(frame->m_hWndMDIClient, pane.GetSafeHwnd()));
    EXPECT_EQ(0x190100, workspace.GetDataVersion());
}

// A pane that is a tab of a tabbed pane when the layout loads leaves it for
// its document: the tabbed pane forgets its tab.
TEST(MDIFrameState, APaneInATabbedPaneLeavesItToBecomeItsTabbedDocument) {
    AppRegistryScope registry(L"MDIFrameStateTabbedPane");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        ViewFrameHolder frame;
        frame->EnableDocking(CBRS_ALIGN_ANY);
        frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        TestPane pane;
        ASSERT_TRUE(pane.Make(frame.get(), 0x7201, CRect(0, 0, 150, 300)));
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
        frame->Make(L"a.txt");
        ASSERT_NE(nullptr, frame->ControlBarToTabbedDocument(&pane));
        EXPECT_TRUE(workspace.SaveMDIFrameState(frame.get()));
    }
    ViewFrameHolder frame;
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane other, pane;
    ASSERT_TRUE(other.Make(frame.get(), 0x7202, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(pane.Make(frame.get(), 0x7201, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(other.DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPDockingControlBar* pTabbedPane = NULL;
    ASSERT_NE(nullptr, pane.AttachToTabWnd(&other, 0, TRUE, &pTabbedPane));
    CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbedPane);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(2, pTabbed->GetTabCount());
    EXPECT_TRUE(workspace.LoadMDIFrameState(frame.get()));
    FlushEvents();
    int nHosts = 0;
    for (HWND h : frame.Children()) {
        CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(h));
        if (pChild != NULL && pChild->GetHostedPane() == &pane) nHosts++;
    }
    EXPECT_EQ(1, nHosts);
    EXPECT_EQ(nullptr, pane.GetParentTabbedBar());
    // The other tab keeps the tabbed pane.
    ASSERT_TRUE(::IsWindow(pTabbed->GetSafeHwnd()));
    EXPECT_EQ(-1, pTabbed->GetTabWindow()->GetTabFromHwnd(pane.GetSafeHwnd())) << "the tabbed pane forgot the tab";
    EXPECT_EQ(1, pTabbed->GetTabCount());
}

// ---- The theme's MDI tab settings ----

namespace {
// A library application for one test; the test program's own application,
// the look and the docking mode come back after.
struct StateAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    int nDockingMode = CQelPDockManager::GetDockingMode();
    ~StateAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = look;
        CQelPDockManager::SetDockingMode(nDockingMode == QelDockingSmartStored ? QelDockingSmart : nDockingMode);
    }
};

struct TabLook {
    int style, closeMode;
    BOOL autoColor, largeFont, boldActive;
};

void ExpectTabLook(const TabLook& look, CQelPTabWnd* pTabWnd, const char* what) {
    ASSERT_NE(nullptr, pTabWnd) << what;
    EXPECT_EQ(look.style, pTabWnd->GetTabStyle()) << what;
    EXPECT_EQ(look.closeMode, pTabWnd->GetCloseButtonMode()) << what;
    EXPECT_EQ(look.autoColor, pTabWnd->IsAutoColor()) << what;
    EXPECT_EQ(look.largeFont, pTabWnd->IsLargeFont()) << what;
    EXPECT_EQ(look.boldActive, pTabWnd->IsBoldActiveTab()) << what;
}

const TabLook kTheme3 = {4, 1, TRUE, FALSE, TRUE};
const TabLook kTheme25 = {3, 1, FALSE, TRUE, FALSE};
}  // namespace

TEST(MDIFrameTheme, Theme25AfterTheme3ReappliesTheTabSettingsToTheGroups) {
    StateAppScope restore;
    CQelPWinApp app(FALSE);
    ViewFrameHolder frame;
    MDITabDefaults options;
    options.Location = CQelPBaseTabWnd::LOCATION_BOTTOM;
    options.ShowIcons = TRUE;
    frame->EnableMDITabbedGroups(TRUE, options);
    frame->Make(L"a.txt");
    DocumentChild* pB = frame->Make(L"b.txt");
    frame->MDIActivate(pB);
    ASSERT_NE(nullptr, frame.Split());
    ASSERT_EQ(2, frame.client().Groups.GetCount());
    app.m_pMainWnd = frame.get();

    app.ApplyThemeByNumber(3, NULL);
    ExpectTabLook(kTheme3, frame.Group(0), "theme 3, group 0");
    ExpectTabLook(kTheme3, frame.Group(1), "theme 3, group 1");
    EXPECT_EQ(4, frame.client().Options.Style);

    app.ApplyThemeByNumber(25, NULL);
    ExpectTabLook(kTheme25, frame.Group(0), "theme 25, group 0");
    ExpectTabLook(kTheme25, frame.Group(1), "theme 25, group 1");
    // The frame's own options stay; the groups stay as they were.
    EXPECT_TRUE(frame->IsMDITabbedGroup());
    EXPECT_EQ(CQelPBaseTabWnd::LOCATION_BOTTOM, frame.client().Options.Location);
    EXPECT_TRUE(frame.client().Options.ShowIcons);
    EXPECT_EQ(2, frame.client().Groups.GetCount());
    EXPECT_EQ(2u, frame.Children().size());
    app.m_pMainWnd = NULL;
}

TEST(MDIFrameTheme, PlainMDITabsTakeTheThemesStyleAndTabSettings) {
    StateAppScope restore;
    CQelPWinApp app(FALSE);
    ViewFrameHolder frame;
    frame->EnableMDITabs(TRUE, TRUE, CQelPBaseTabWnd::LOCATION_BOTTOM, TRUE, CQelPTabWnd::STYLE_3D_SCROLLED, TRUE);
    frame->Make(L"a.txt");
    frame->Make(L"b.txt");
    app.m_pMainWnd = frame.get();

    app.ApplyThemeByNumber(3, NULL);
    CQelPTabWnd* pTabs = &frame.client().DefaultTabWnd;
    ExpectTabLook(kTheme3, pTabs, "theme 3");
    app.ApplyThemeByNumber(25, NULL);
    ExpectTabLook(kTheme25, pTabs, "theme 25");
    EXPECT_TRUE(frame->AreMDITabs());
    EXPECT_FALSE(frame->IsMDITabbedGroup());
    EXPECT_EQ(CQelPBaseTabWnd::LOCATION_BOTTOM, frame.client().Options.Location);
    EXPECT_TRUE(frame.client().Options.ShowIcons);
    EXPECT_TRUE(frame.client().Options.TabListMenu);
    EXPECT_EQ(2, pTabs->GetTabsNum());

    // Applying the options again keeps what the theme gave.
    frame.client().ApplyOptions(pTabs);
    ExpectTabLook(kTheme25, pTabs, "options applied again");

    // A frame without tabs gets none from a theme.
    ViewFrameHolder plain;
    plain->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    app.m_pMainWnd = plain.get();
    app.ApplyThemeByNumber(3, NULL);
    EXPECT_FALSE(plain->AreMDITabs());
    EXPECT_FALSE(plain->IsMDITabbedGroup());
    app.m_pMainWnd = NULL;
}

// ---- Window borders ----

TEST(MDIFrameBorders, ALibraryChildCountsItsBordersAsAFrameOfItsOwn) {
    ViewFrameHolder frame;
    frame->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    DocumentChild* pChild = frame->Make(L"a.txt");
    ASSERT_NE(nullptr, pChild);
    ::ShowWindow(pChild->GetSafeHwnd(), SW_RESTORE);
    const DWORD dwStyle = pChild->GetStyle();
    ASSERT_NE(0u, dwStyle & WS_CHILD);
    ASSERT_NE(0u, dwStyle & WS_THICKFRAME);
    const CSize sizeFrame = g_QelGlobalUtils.GetSystemBorders(dwStyle & ~WS_CHILD);
    EXPECT_EQ(sizeFrame, g_QelGlobalUtils.GetWindowBorders(pChild));
    EXPECT_NE(g_QelGlobalUtils.GetSystemBorders(dwStyle), sizeFrame) << "a child window's sizing frame is thinner";

    // A class library child stays a child window.
    CMDIChildWnd* pPlain = new CMDIChildWnd;
    ASSERT_TRUE(pPlain->Create(NULL, L"plain", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100),
                               frame.get()));
    EXPECT_EQ(g_QelGlobalUtils.GetSystemBorders(pPlain->GetStyle()), g_QelGlobalUtils.GetWindowBorders(pPlain));
    pPlain->DestroyWindow();
}

TEST(MDIFrameBorders, AFrameThatDrawsItsCaptionCountsTheCaptionBitsItDropped) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    const struct {
        DWORD style;
        bool captionAdded;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, true}, {WS_POPUP | WS_THICKFRAME, false},  // created without a caption
    };
    for (const auto& c : cases) {
        for (int mdi = 0; mdi < 2; mdi++) {
            CFrameWnd* pFrame = mdi ? (CFrameWnd*)new CQelPMDIFrameWnd : (CFrameWnd*)new CQelPFrameWnd;
            ASSERT_TRUE(pFrame->Create(NULL, L"owner drawn", c.style, CRect(40, 40, 440, 340)));
            const DWORD dwStyle = pFrame->GetStyle();
            if (c.captionAdded) {
                EXPECT_EQ(0u, dwStyle & WS_BORDER) << "the frame dropped its border for the look";
            }
            const CSize expected = g_QelGlobalUtils.GetSystemBorders(c.captionAdded ? (dwStyle | WS_CAPTION) : dwStyle);
            EXPECT_EQ(expected, g_QelGlobalUtils.GetWindowBorders(pFrame)) << std::hex << c.style << " mdi " << mdi;
            pFrame->DestroyWindow();
        }
    }
    // Under a look that leaves the caption to the system nothing is added.
    look.Set(QelVMSlot_IsOwnerDrawnFrame, FALSE);
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"system", WS_POPUP | WS_THICKFRAME | WS_DLGFRAME, CRect(40, 40, 440, 340)));
    EXPECT_EQ(g_QelGlobalUtils.GetSystemBorders(pFrame->GetStyle()), g_QelGlobalUtils.GetWindowBorders(pFrame));
    pFrame->DestroyWindow();
}

// ---- A child in full-screen mode ----

TEST(MDIFrameFullScreen, AChildMayTrackAsLargeAsTheFullScreenFrameAndStillMaximizesIntoTheClient) {
    // A monitor larger than the screen, so that the full-screen frame is
    // larger than the system's own tracking limit.
    const CRect rectMonitor(0, 0, 2600, 2000);
    MonitorScope monitor(rectMonitor);
    ViewFrameHolder frame;
    frame->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    frame->EnableFullScreenMode(kFullScreenCmd);
    DocumentChild* pChild = frame->Make(L"a.txt");
    ASSERT_NE(nullptr, pChild);
    frame->MDIActivate(pChild);

    MINMAXINFO before = {};
    pChild->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&before);

    frame->ShowFullScreen();
    ASSERT_TRUE(frame->IsFullScreen());
    const CRect rectFull = frame->m_Impl.m_FullScreenMgr.GetFullScreenRect();
    ASSERT_GT(rectFull.Width(), before.ptMaxTrackSize.x) << "the test needs a frame beyond the system's limit";
    MINMAXINFO mmi = {};
    pChild->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    EXPECT_GE(mmi.ptMaxTrackSize.x, rectFull.Width());
    EXPECT_GE(mmi.ptMaxTrackSize.y, rectFull.Height());

    frame->MDIMaximize(pChild);
    CRect rectClient, rectChildClient;
    ::GetClientRect(frame->m_hWndMDIClient, &rectClient);
    ::MapWindowPoints(frame->m_hWndMDIClient, NULL, (LPPOINT)&rectClient, 2);
    pChild->GetClientRect(&rectChildClient);
    pChild->ClientToScreen(&rectChildClient);
    EXPECT_EQ(rectClient, rectChildClient) << "the maximized child's client area is the MDI client's";
    frame->MDIRestore(pChild);

    // With tab groups the child's answer is the class library's.
    frame->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    MINMAXINFO grouped = {};
    pChild->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&grouped);
    EXPECT_EQ(before.ptMaxTrackSize.x, grouped.ptMaxTrackSize.x);
    EXPECT_EQ(before.ptMaxTrackSize.y, grouped.ptMaxTrackSize.y);

    frame->ShowFullScreen();
    EXPECT_FALSE(frame->IsFullScreen());
    MINMAXINFO after = {};
    frame->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    pChild->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&after);
    EXPECT_EQ(before.ptMaxTrackSize.x, after.ptMaxTrackSize.x);
}

// ---- Accelerator commands ----

TEST(MDIFrameCommands, TheNavigatorsCommandsOpenItForwardsAndBackwards) {
    const UINT kForward = 0x9101, kBackward = 0x9102;
    ViewFrameHolder frame;
    frame->Make(L"a.txt");
    frame->Make(L"b.txt");
    CQelPFrameImpl& impl = frame->m_Impl;

    // Not enabled: the commands are the application's.
    frame->EnableWindowsNavigator(FALSE, kForward, kBackward);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kForward, 1), 0);
    EXPECT_EQ(NULL, impl.m_hwndNavigator);

    frame->EnableWindowsNavigator(TRUE, kForward, kBackward);
    // A menu command (code 0) is not the accelerator.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kForward, 0), 0);
    EXPECT_EQ(NULL, impl.m_hwndNavigator);
    // With commands set Ctrl+Tab leaves the navigator to them.
    EXPECT_FALSE(impl.OpenNavigatorByKeys(VK_TAB, FCONTROL));

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kBackward, 1), 0);
    ASSERT_NE((HWND)NULL, impl.m_hwndNavigator);
    EXPECT_TRUE(::IsWindow(impl.m_hwndNavigator));
    EXPECT_TRUE(impl.m_bNavigatorBackwards);
    ::DestroyWindow(impl.m_hwndNavigator);
    FlushEvents();
    impl.m_hwndNavigator = NULL;

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kForward, 1), 0);
    ASSERT_NE((HWND)NULL, impl.m_hwndNavigator);
    EXPECT_FALSE(impl.m_bNavigatorBackwards);
    ::DestroyWindow(impl.m_hwndNavigator);
    FlushEvents();
    impl.m_hwndNavigator = NULL;

    // Another frame takes the settings over.
    ViewFrameHolder other;
    other->m_Impl.CopyNavigatorSettings(impl);
    EXPECT_TRUE(other->m_Impl.m_bNavigatorEnabled);
    EXPECT_EQ(kForward, other->m_Impl.m_uiNavigatorCmd);
    EXPECT_EQ(kBackward, other->m_Impl.m_uiNavigatorBackCmd);
}

TEST(MDIFrameCommands, NextAndPreviousPaneStartFromTheActiveChild) {
    ViewFrameHolder frame;
    frame->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    ViewChild* pA = frame->Make(L"a.txt");
    ViewChild* pB = frame->Make(L"b.txt");
    frame->MDIActivate(pB);
    ASSERT_EQ(pB, frame->MDIGetActive());
    TestPane pane;
    ASSERT_TRUE(pane.Make(frame.get(), 0x7101, CRect(0, 0, 150, 300), TRUE, WS_CHILD | WS_VISIBLE | CBRS_RIGHT));
    ASSERT_EQ((CWnd*)frame.get(), pane.GetDockSiteFrameWnd());
    ASSERT_EQ(&frame->m_dockManager, g_QelGlobalUtils.GetDockManager(frame.get()));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_RIGHT));
    frame->SetForegroundWindow();
    pB->m_pView->SetFocus();
    ASSERT_EQ(pB->m_pView->GetSafeHwnd(), ::GetFocus());
    auto command = [&](UINT nID) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 1), 0); };
    const int nNextUsed = CQelPToolBar::GetCommandUseCount(ID_NEXT_PANE);
    const int nPrevUsed = CQelPToolBar::GetCommandUseCount(ID_PREV_PANE);
    command(ID_NEXT_PANE);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus()) << "the active child holds the focus: it takes part";
    // From the pane the view takes no part: one pane alone keeps the focus.
    command(ID_NEXT_PANE);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    pB->m_pView->SetFocus();
    command(ID_PREV_PANE);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    // The commands count as used, as every accelerator command does.
    EXPECT_EQ(nNextUsed + 2, CQelPToolBar::GetCommandUseCount(ID_NEXT_PANE));
    EXPECT_EQ(nPrevUsed + 1, CQelPToolBar::GetCommandUseCount(ID_PREV_PANE));
    frame->m_bNavigatePanes = FALSE;
    command(ID_PREV_PANE);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(::GetFocus() == pA->GetSafeHwnd() || ::IsChild(pA->GetSafeHwnd(), ::GetFocus()));
}

// The MDI frame's preview switch gives the caller its flag word back.
TEST(MDIFrameState, ThePreviewSwitchKeepsTheCallersFlagWord) {
    ViewFrameHolder frame(CRect(0, 0, 500, 400));
    ASSERT_TRUE(frame.IsMade());
    CPrintPreviewState state;
    state.dwStates = 0x4321;
    frame->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ(0x4321u, state.dwStates);
    frame->OnSetPreviewMode(FALSE, &state);
    EXPECT_EQ(0x4321u, state.dwStates);
}

// The MDI frame, too, binds the display record again after a resume from
// suspend, and cancels its backstage view's mode on a highlight change.
TEST(MDIFrameState, AResumeRebindsTheDisplayRecordAndAHighlightChangeCancelsTheBackstageView) {
    ViewFrameHolder frame(CRect(0, 0, 500, 400));
    ASSERT_TRUE(frame.IsMade());
    const HICON hSaved = g_QelGlobalData.hiconApp;
    g_QelGlobalData.hiconApp = NULL;
    frame->SendMessage(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    EXPECT_NE(nullptr, g_QelGlobalData.hiconApp);
    if (g_QelGlobalData.hiconApp == NULL) g_QelGlobalData.hiconApp = hSaved;

    int nCancels = 0;
    struct CancelView : public CWnd {
        int* pCount = nullptr;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_CANCELMODE) (*pCount)++;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } view;
    view.pCount = &nCancels;
    ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD, CRect(0, 0, 50, 50), frame.get(), 0x4322));
    frame->m_Impl.m_pBackstageView = &view;
    frame->SendMessage(QelM_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING);
    frame->m_Impl.m_pBackstageView = NULL;
    EXPECT_EQ(1, nCancels);
    view.DestroyWindow();
}

// An MDI child's preview switch gives the caller its flag word back too.
TEST(MDIFrameState, AChildsPreviewSwitchKeepsTheCallersFlagWord) {
    ViewFrameHolder frame(CRect(0, 0, 500, 400));
    ASSERT_TRUE(frame.IsMade());
    ViewChild* pChild = frame->Make(L"preview.txt");
    ASSERT_NE(nullptr, pChild);
    CPrintPreviewState state;
    state.dwStates = 0x2468;
    pChild->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ(0x2468u, state.dwStates);
    pChild->OnSetPreviewMode(FALSE, &state);
    EXPECT_EQ(0x2468u, state.dwStates);
}

// ---- A server's item active in place in a document ----

namespace {

// The OLE document of a child's view, and its item the test activates in
// place; made before the frame so that it outlives the views.
struct InPlaceItem {
    COleDocument doc;
    COleClientItem item;
    InPlaceItem() { doc.m_bAutoDelete = FALSE; }
    void ShowIn(ViewChild* pChild) { doc.AddView(pChild->m_pView); }
    void Activate() {
        item.m_nItemState = COleClientItem::activeUIState;
        doc.m_pInPlaceActiveItem = &item;
    }
};

// A frame that counts its layout passes and the look changes sent to it.
class CountingFrame : public ViewFrame {
public:
    int nRecalcs = 0;
    int nLookChanges = 0;
    void RecalcLayout(BOOL bNotify = TRUE) override {
        nRecalcs++;
        ViewFrame::RecalcLayout(bNotify);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_CHANGEVISUALMANAGER) nLookChanges++;
        return ViewFrame::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// The frame's docking layout lays the whole frame out again while a
// server's item is active in place in the active document.
TEST(MDIFrameOle, TheDockingLayoutLaysTheFrameOutAgainForAnItemActiveInPlace) {
    InPlaceItem ole;
    MDIFrameHolder<CountingFrame> frame(CRect(0, 0, 500, 400), FALSE);
    ASSERT_TRUE(frame.IsMade());
    ViewChild* pChild = frame->Make(L"sheet");
    ASSERT_NE(nullptr, pChild);
    ole.ShowIn(pChild);
    ASSERT_EQ(pChild, frame->MDIGetActive());

    frame->nRecalcs = 0;
    frame->AdjustDockingLayout();
    EXPECT_EQ(0, frame->nRecalcs) << "no item active in place";
    ole.Activate();
    EXPECT_TRUE(frame->HasOleFrameHook());
    frame->AdjustDockingLayout();
    EXPECT_EQ(1, frame->nRecalcs);
}

// Activating a child whose document has an item active in place makes the
// frame apply its look again; another child's activation does not.
TEST(MDIFrameOle, ActivatingAChildWithAnItemActiveInPlaceReappliesTheFramesLook) {
    InPlaceItem ole;
    MDIFrameHolder<CountingFrame> frame(CRect(0, 0, 500, 400), FALSE);
    ASSERT_TRUE(frame.IsMade());
    ViewChild* pPlain = frame->Make(L"plain");
    ViewChild* pHost = frame->Make(L"host");
    ASSERT_NE(nullptr, pPlain);
    ASSERT_NE(nullptr, pHost);
    ole.ShowIn(pHost);
    ole.Activate();

    frame->nLookChanges = 0;
    frame->MDIActivate(pPlain);
    ASSERT_EQ(pPlain, frame->MDIGetActive());
    EXPECT_EQ(0, frame->nLookChanges);
    frame->MDIActivate(pHost);
    ASSERT_EQ(pHost, frame->MDIGetActive());
    EXPECT_EQ(1, frame->nLookChanges);
}

// A classic child restored from maximized while its document has an item
// active in place gets the overlapped window's frame back.
TEST(MDIFrameOle, ARestoredChildWithAnItemActiveInPlaceGetsItsOverlappedFrameBack) {
    for (const bool bActive : {false, true}) {
        InPlaceItem ole;
        MDIFrameHolder<ViewFrame> frame(CRect(0, 0, 500, 400), FALSE);
        ASSERT_TRUE(frame.IsMade());
        ViewChild* pChild = frame->Make(L"sheet");
        ASSERT_NE(nullptr, pChild);
        ole.ShowIn(pChild);
        if (bActive) ole.Activate();
        pChild->ModifyStyle(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
        pChild->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(400, 300));
        pChild->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
        EXPECT_EQ(bActive ? (DWORD)WS_OVERLAPPEDWINDOW : (DWORD)(WS_CAPTION | WS_SYSMENU),
                  pChild->GetStyle() & WS_OVERLAPPEDWINDOW)
            << (bActive ? "item active in place" : "no item");
    }
}

// While a server's item is active in place in its document, the active
// child sizes its view to its whole client area itself (the docking
// layout's border space is the server's); a child that is not the active
// one lays its view out by the docking layout.
TEST(MDIFrameOle, TheActiveChildSizesItsViewToItsClientAreaForAnItemActiveInPlace) {
    InPlaceItem ole;
    MDIFrameHolder<ViewFrame> frame(CRect(0, 0, 500, 400), FALSE);
    ASSERT_TRUE(frame.IsMade());
    ViewChild* pChild = frame->Make(L"sheet");
    ASSERT_NE(nullptr, pChild);
    ole.ShowIn(pChild);
    pChild->m_rectBorder = CRect(0, 20, 0, 0);
    auto ViewRect = [&]() {
        CRect rect;
        pChild->m_pView->GetWindowRect(&rect);
        pChild->ScreenToClient(&rect);
        return rect;
    };
    CRect rectClient;
    pChild->GetClientRect(&rectClient);

    pChild->RecalcLayout();
    EXPECT_EQ(20, ViewRect().top) << "no item active in place: the docking layout places the view";
    ole.Activate();
    pChild->RecalcLayout();
    EXPECT_EQ(rectClient, ViewRect()) << "the active child sizes its view to its client area";

    ViewChild* pOther = frame->Make(L"other");
    ASSERT_NE(nullptr, pOther);
    frame->MDIActivate(pOther);
    ASSERT_EQ(pOther, frame->MDIGetActive());
    pChild->RecalcLayout();
    EXPECT_EQ(20, ViewRect().top) << "a child that is not the active one lays its view out by the docking layout";
}

// ---- A plain resize ----

namespace {
// A pane that counts the dock manager's full relayout notices it gets.
class RelayoutCountingPane : public TestPane {
public:
    int nNotices = 0;
    void OnRecalcLayoutNotice() override { nNotices++; }
};
}  // namespace

// A plain resize of the frame places the bars for the new size without the
// dock manager's full relayout (which the end of a drag runs); only a system
// that drags outlines lays the frame out in full after it.
TEST(MDIFrameLayout, APlainResizeLeavesTheFullRelayoutOfTheBarsOut) {
    MDIFrameHolder<ViewFrame> frame(CRect(0, 0, 500, 400), FALSE);
    ASSERT_TRUE(frame.IsMade());
    RelayoutCountingPane pane;
    ASSERT_TRUE(pane.Make(frame.get(), 0x5101, CRect(0, 0, 120, 100)));
    ASSERT_TRUE(frame->AddControlBar(&pane));
    frame->RecalcLayout();
    ASSERT_EQ(1, pane.nNotices) << "a full layout pass tells the bar";
    BOOL bFullWindows = TRUE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &bFullWindows, 0);

    pane.nNotices = 0;
    frame->SetWindowPos(NULL, 0, 0, 620, 450, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    EXPECT_EQ(bFullWindows ? 0 : 1, pane.nNotices);

    pane.nNotices = 0;
    frame->SendMessage(WM_EXITSIZEMOVE);
    EXPECT_GE(pane.nNotices, 1) << "the end of a drag lays the bars out in full";
    frame->m_dockManager.RemoveBarFromDockList(&pane, FALSE);
}

// A child's floating frames, owned by the top-level frame, go with the child.
TEST(MDIChildLife, DestroyingAChildDestroysItsFloatingFrames) {
    MDIFrameHolder<ViewFrame> frame(CRect(0, 0, 500, 400), FALSE);
    ASSERT_TRUE(frame.IsMade());
    ViewChild* pChild = frame->Make(L"doc");
    ASSERT_NE(nullptr, pChild);
    CWnd floating;
    ASSERT_TRUE(floating.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"floating", WS_POPUP, CRect(0, 0, 50, 50),
                                  frame.get(), 0));
    ASSERT_TRUE(pChild->m_dockManager.AddMiniFrame(&floating));
    pChild->DestroyWindow();
    EXPECT_EQ(nullptr, floating.GetSafeHwnd());
    EXPECT_TRUE(frame.IsMade()) << "the frame stays";
}
