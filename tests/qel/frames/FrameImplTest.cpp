// The frame implementation of the library frames: user-defined and torn-off
// toolbars with their registry state, the stored placement, keyboard routing
// and the Add or Remove Buttons menu; and the SDI frame's close, layout and
// key handling around it.
#include <afxole.h>
#include <afxres.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "AfxBoxRecorder.h"
#include "AppRegistryScope.h"
#include "CCustomizeButton.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "CQelPPrintPreviewToolBar.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"
#include "FrameTestDoubles.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// Answers of the key-state seam: the keys held down.
std::map<int, bool>& HeldAsyncKeys() {
    static std::map<int, bool> keys;
    return keys;
}
SHORT WINAPI FakeAsyncKeyState(int nKey) { return HeldAsyncKeys()[nKey] ? (SHORT)0x8000 : 0; }

class AsyncKeysScope {
public:
    explicit AsyncKeysScope(std::initializer_list<int> keys) : saved_(CQelPFrameImpl::s_pfnGetAsyncKeyState) {
        HeldAsyncKeys().clear();
        for (int k : keys) HeldAsyncKeys()[k] = true;
        CQelPFrameImpl::s_pfnGetAsyncKeyState = FakeAsyncKeyState;
    }
    ~AsyncKeysScope() {
        CQelPFrameImpl::s_pfnGetAsyncKeyState = saved_;
        HeldAsyncKeys().clear();
    }

private:
    SHORT(WINAPI* saved_)(int);
};

// One monitor whose work area the test sets; points far off have none.
CRect& FakeWorkArea() {
    static CRect rect(0, 0, 1000, 700);
    return rect;
}
HMONITOR WINAPI FakeMonitorFromPoint(POINT, DWORD) { return (HMONITOR)0x1234; }
BOOL WINAPI FakeWorkAreaMonitorInfo(HMONITOR, LPMONITORINFO lpmi) {
    lpmi->rcMonitor = FakeWorkArea();
    lpmi->rcWork = FakeWorkArea();
    return TRUE;
}

class WorkAreaMonitorScope {
public:
    explicit WorkAreaMonitorScope(const CRect& rectWork)
        : savedFrom_(CQelPFrameImpl::s_pfnMonitorFromPoint), savedInfo_(CQelPFrameImpl::s_pfnGetMonitorInfo) {
        FakeWorkArea() = rectWork;
        CQelPFrameImpl::s_pfnMonitorFromPoint = FakeMonitorFromPoint;
        CQelPFrameImpl::s_pfnGetMonitorInfo = FakeWorkAreaMonitorInfo;
    }
    ~WorkAreaMonitorScope() {
        CQelPFrameImpl::s_pfnMonitorFromPoint = savedFrom_;
        CQelPFrameImpl::s_pfnGetMonitorInfo = savedInfo_;
    }

private:
    HMONITOR(WINAPI* savedFrom_)(POINT, DWORD);
    BOOL(WINAPI* savedInfo_)(HMONITOR, LPMONITORINFO);
};

// A hidden library frame with its dock bars; the frame deletes itself.
class FrameHolder {
public:
    explicit FrameHolder(DWORD dwStyle = WS_OVERLAPPEDWINDOW) : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"Frame", dwStyle, CRect(40, 40, 640, 480));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
    }
    ~FrameHolder() {
        if (::IsWindow(hwnd())) frame_->DestroyWindow();
    }
    CQelPFrameWnd* operator->() const { return frame_; }
    CQelPFrameWnd* get() const { return frame_; }
    CQelPFrameImpl& impl() const { return frame_->m_Impl; }
    HWND hwnd() const { return frame_->GetSafeHwnd(); }

private:
    CQelPFrameWnd* frame_;
};

BOOL KeyExists(const CString& path) {
    HKEY hKey = NULL;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

// A view for the OLE document of a frame.
class BlankOleView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// A window standing in for the print preview: it records its commands.
class PreviewStandIn : public CWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        m_commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> m_commands;
};

}  // namespace

// ---- User-defined toolbars ----

TEST(FrameUserToolbars, ARangeOfTenTakesTenBarsAndRefusesTheEleventhWithAMessage) {
    AppRegistryScope registry(L"FrameUserToolbars");
    CQelPWorkspace workspace;
    FrameHolder frame;
    frame.impl().InitUserToolbars(NULL, 0xE900 - 200, 0xE900 - 191);
    AfxBoxRecorder boxes;
    for (int i = 0; i < 10; i++) {
        CQelPToolBar* pBar = frame.impl().CreateNewToolBar(L"Mine");
        ASSERT_NE(nullptr, pBar) << i;
        EXPECT_EQ((UINT)(0xE900 - 200 + i), (UINT)pBar->GetDlgCtrlID());
        EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE), pBar->GetStyle() & (WS_CHILD | WS_VISIBLE));
        EXPECT_EQ((DWORD)(CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE | 0x34),
                  pBar->GetBarStyle() & (CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE | 0x34));
        EXPECT_EQ(0x7FFF, pBar->GetMRUWidth());
        CString strText;
        pBar->GetWindowText(strText);
        EXPECT_EQ(CString(L"Mine"), strText);
    }
    EXPECT_EQ(0, boxes.count());
    // The bars know they are user-defined (the customization sheet offers
    // Rename and Delete for them); a bar outside the range does not. The
    // range asked is the main frame's.
    MainWindowScope main(frame.get());
    EXPECT_TRUE(((CQelPToolBar*)frame.impl().GetUserToolbars().GetHead())->IsUserDefined());
    CQelPToolBar other;
    ASSERT_TRUE(other.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800 - 5));
    EXPECT_FALSE(other.IsUserDefined());
    other.DestroyWindow();
    const int nChildren = [&] {
        int n = 0;
        for (HWND h = ::GetWindow(frame.hwnd(), GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) n++;
        return n;
    }();
    EXPECT_EQ(nullptr, frame.impl().CreateNewToolBar(L"Eleventh"));
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(CString(L"无法创建 10 个以上的用户定义工具栏!"), boxes.last());
    EXPECT_EQ(10, (int)frame.impl().GetUserToolbars().GetCount());
    int nAfter = 0;
    for (HWND h = ::GetWindow(frame.hwnd(), GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) nAfter++;
    EXPECT_EQ(nChildren, nAfter) << "no window was made";

    // Through the frame's message, a deleted bar frees its id for the next one.
    CQelPToolBar* pThird =
        (CQelPToolBar*)frame.impl().GetUserToolbars().GetAt(frame.impl().GetUserToolbars().FindIndex(2));
    EXPECT_EQ(TRUE, (BOOL)frame->SendMessage(QelTOOLBAR_DELETE, 0, (LPARAM)pThird));
    CQelPToolBar* pAgain = (CQelPToolBar*)frame->SendMessage(QelTOOLBAR_CREATE, 0, (LPARAM)L"Again");
    ASSERT_NE(nullptr, pAgain);
    EXPECT_EQ((UINT)(0xE900 - 198), (UINT)pAgain->GetDlgCtrlID());
}

namespace {
// A library application for one test; the test program's own comes back after.
struct LibraryAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    ~LibraryAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = look;
    }
};
}  // namespace

TEST(FrameUserToolbars, ANewUserToolbarGetsTheApplicationsCustomizeButton) {
    AppRegistryScope registry(L"FrameUserToolbarCustomize");
    LibraryAppScope restore;
    CQelPWinApp app(FALSE);
    RecordingLookScope look;
    FrameHolder frame;
    frame.impl().InitUserToolbars(NULL, 700, 709);
    // Without a customize command the application defines no button.
    CQelPToolBar* pPlain = frame.impl().CreateNewToolBar(L"Plain");
    ASSERT_NE(nullptr, pPlain);
    EXPECT_EQ(nullptr, pPlain->GetCustomizeButton());

    app.m_toolbarOptions.nCustomizeCommand = 40500;
    app.m_toolbarOptions.strCustomizeLabel = L"自定义...";
    CQelPToolBar* pBar = frame.impl().CreateNewToolBar(L"Mine");
    ASSERT_NE(nullptr, pBar);
    CCustomizeButton* pButton = pBar->GetCustomizeButton();
    ASSERT_NE(nullptr, pButton);
    EXPECT_EQ(40500, pButton->GetCustomizeCmdId());
    EXPECT_EQ(CString(L"自定义..."), pButton->GetCustomizeText());
    EXPECT_TRUE(pBar->m_bQuickCustomize);
    EXPECT_EQ(0x34u, pBar->GetBarStyle() & 0x34);

    // An application that keeps customize buttons off its toolbars.
    app.m_toolbarOptions.bToolbarsCustomizeButton = FALSE;
    CQelPToolBar* pOff = frame.impl().CreateNewToolBar(L"Off");
    ASSERT_NE(nullptr, pOff);
    EXPECT_EQ(nullptr, pOff->GetCustomizeButton());
}

TEST(FrameUserToolbars, DeletingAUserToolbarRemovesItsStateKeyAndOtherBarsAreRefused) {
    AppRegistryScope registry(L"FrameUserToolbarKeys");
    CQelPWorkspace workspace;
    FrameHolder frame;
    frame.impl().InitUserToolbars(NULL, 700, 709);
    CQelPToolBar* pBar = frame.impl().CreateNewToolBar(L"Saved");
    ASSERT_NE(nullptr, pBar);
    frame.impl().SaveUserToolbars();
    const CString strKey = CString(registry.Below(L"QelWorkspace\\QelToolBar-700").c_str());
    ASSERT_TRUE(KeyExists(strKey));

    CQelPToolBar other;
    ASSERT_TRUE(other.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800));
    EXPECT_FALSE(frame.impl().DeleteToolBar(&other)) << "not a user toolbar";
    other.DestroyWindow();

    EXPECT_TRUE(frame.impl().DeleteToolBar(pBar));
    EXPECT_FALSE(KeyExists(strKey));
    EXPECT_EQ(0, (int)frame.impl().GetUserToolbars().GetCount());
}

TEST(FrameUserToolbars, SavedUserToolbarsComeBackInANewFrame) {
    AppRegistryScope registry(L"FrameUserToolbarLoad");
    CQelPWorkspace workspace;
    {
        FrameHolder frame;
        frame.impl().InitUserToolbars(NULL, 700, 709);
        ASSERT_NE(nullptr, frame.impl().CreateNewToolBar(L"One"));
        ASSERT_NE(nullptr, frame.impl().CreateNewToolBar(L"Two"));
        frame.impl().SaveUserToolbars();
    }
    FrameHolder frame;
    frame.impl().InitUserToolbars(NULL, 700, 709);
    EXPECT_TRUE(frame.impl().LoadUserToolbars());
    ASSERT_EQ(2, (int)frame.impl().GetUserToolbars().GetCount());
    CQelPToolBar* pFirst = (CQelPToolBar*)frame.impl().GetUserToolbars().GetHead();
    EXPECT_EQ(700, pFirst->GetDlgCtrlID());
    EXPECT_EQ(0x34u, pFirst->GetBarStyle() & 0x34);
    EXPECT_TRUE(frame.impl().IsUserToolbar(pFirst));
}

// ---- Torn-off toolbars ----

namespace {
CQelPToolBar* MakeTornOff(CQelPFrameWnd* pFrame, UINT nID, LPCTSTR lpszName, BOOL bVisible, UINT nCmd) {
    CQelPToolBar* pBar = new CQelPToolBar;
    pBar->Create(pFrame, (bVisible ? WS_VISIBLE : 0) | WS_CHILD | CBRS_TOP, nID);
    pBar->SetWindowText(lpszName);
    pBar->InsertButton(CQelPToolbarButton(nCmd, -1, L"Cmd"));
    pFrame->m_Impl.AddTearOffToolbar(pBar);
    return pBar;
}
}  // namespace

TEST(FrameTearOffBars, VisibleBarsAreSavedDenselyAStaleKeyGoesAndLoadingBringsThemBack) {
    AppRegistryScope registry(L"FrameTearOff");
    CQelPWorkspace workspace;
    const CString strPrefix = CQelPFrameImpl::GetTearOffPrefix();
    EXPECT_EQ(CString(L"SOFTWARE\\VarnholdTests\\FrameTearOff\\App\\QelWorkspace\\ControlBars-TearOff"), strPrefix);
    {
        // A key left from an earlier save with three bars.
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(pReg->CreateKey(strPrefix + L"-2"));
        pReg->WriteDWord(L"ID", 1);
    }
    {
        FrameHolder frame;
        MakeTornOff(frame.get(), 801, L"Hidden", FALSE, 40001);
        MakeTornOff(frame.get(), 802, L"Edit", TRUE, 40002);
        MakeTornOff(frame.get(), 803, L"View", TRUE, 40003);
        EXPECT_TRUE(frame.impl().SaveTearOffMenus());
        frame.impl().m_listTearOffToolbars.RemoveAll();  // the frame's windows go with it
    }
    CQelPRegistryHolder holder, holder1;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    ASSERT_TRUE(pReg->Open(strPrefix + L"-0"));
    int nID = 0;
    CString strName;
    EXPECT_TRUE(pReg->ReadInt(L"ID", nID));
    EXPECT_EQ(802, nID);
    EXPECT_TRUE(pReg->ReadString(L"Name", strName));
    EXPECT_EQ(CString(L"Edit"), strName);
    pReg = holder1.Create(FALSE, TRUE);
    ASSERT_TRUE(pReg->Open(strPrefix + L"-1"));
    EXPECT_TRUE(pReg->ReadInt(L"ID", nID));
    EXPECT_EQ(803, nID);
    EXPECT_FALSE(KeyExists(strPrefix + L"-2")) << "the stale key is gone";

    FrameHolder frame;
    EXPECT_TRUE(frame.impl().LoadTearOffMenus());
    ASSERT_EQ(2, (int)frame.impl().GetTearOffBars().GetCount());
    CQelPToolBar* pFirst = (CQelPToolBar*)frame.impl().GetTearOffBars().GetHead();
    CQelPToolBar* pSecond = (CQelPToolBar*)frame.impl().GetTearOffBars().GetTail();
    EXPECT_EQ(802, pFirst->GetDlgCtrlID());
    EXPECT_EQ(803, pSecond->GetDlgCtrlID());
    pSecond->GetWindowText(strName);
    EXPECT_EQ(CString(L"View"), strName);
    ASSERT_EQ(1, pSecond->GetCount());
    EXPECT_EQ(40003u, pSecond->GetButton(0)->m_nID);
    EXPECT_EQ(0x34u, pSecond->GetBarStyle() & 0x34);
    EXPECT_EQ((CFrameWnd*)frame.get(), pSecond->GetTopLevelFrame()) << "docked in the frame";
}

TEST(FrameTearOffBars, AStateOfAnotherClassEndsLoadingLikeAnIncompleteKey) {
    AppRegistryScope registry(L"FrameTearOffClass");
    CQelPWorkspace workspace;
    const CString strPrefix = CQelPFrameImpl::GetTearOffPrefix();
    {
        FrameHolder frame;
        MakeTornOff(frame.get(), 802, L"Edit", TRUE, 40002);
        MakeTornOff(frame.get(), 803, L"View", TRUE, 40003);
        EXPECT_TRUE(frame.impl().SaveTearOffMenus());
        frame.impl().m_listTearOffToolbars.RemoveAll();
    }
    {
        // Key 1 names an object that is no toolbar.
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(pReg->CreateKey(strPrefix + L"-1"));
        CStringList notABar;
        notABar.AddTail(L"x");
        ASSERT_TRUE(pReg->WriteObject(L"State", &notABar));
    }
    FrameHolder frame;
    frame.impl().LoadTearOffMenus();
    ASSERT_EQ(1, (int)frame.impl().GetTearOffBars().GetCount());
    EXPECT_EQ(802, ((CWnd*)frame.impl().GetTearOffBars().GetHead())->GetDlgCtrlID());
}

// ---- Placement ----

namespace {
// Runs RestorePosition with a stored placement and an application show
// command; answers the creation structure and the application's command.
struct PlacementCase {
    CRect rectStored;
    int nStoredShow;
    int nAppShow;
    CRect rectExpected;  // x, y, x + cx, y + cy of the creation structure
    int nAppShowExpected;
};
}  // namespace

TEST(FramePlacement, RestorePositionFollowsTheStoredPlacementAndTheWorkArea) {
    AppRegistryScope registry(L"FramePlacement");
    CQelPWorkspace workspace;
    WorkAreaMonitorScope monitor(CRect(0, 0, 1000, 700));
    const CRect rectAsked(10, 20, 310, 220);
    const PlacementCase cases[] = {
        // Maximized: the whole work area; the application's normal command gives way.
        {CRect(100, 100, 500, 400), SW_SHOWMAXIMIZED, SW_SHOWNORMAL, CRect(0, 0, 1000, 700), SW_SHOWMAXIMIZED},
        // Inside the work area: the stored rectangle.
        {CRect(100, 100, 500, 400), SW_SHOWNORMAL, SW_SHOWNORMAL, CRect(100, 100, 500, 400), SW_SHOWNORMAL},
        // Partly off: the top-left of the part on the work area, the stored size.
        {CRect(-50, -30, 350, 270), SW_SHOWNORMAL, SW_SHOWNORMAL, CRect(0, 0, 400, 300), SW_SHOWNORMAL},
        // On a monitor that is gone: the frame's own rectangle.
        {CRect(3000, 100, 3400, 400), SW_SHOWNORMAL, SW_SHOWNORMAL, rectAsked, SW_SHOWNORMAL},
        // Any other stored command restores normally.
        {CRect(100, 100, 500, 400), SW_SHOWMINIMIZED, SW_SHOWDEFAULT, CRect(100, 100, 500, 400), SW_SHOWNORMAL},
        // The application's minimized or maximized start is kept.
        {CRect(100, 100, 500, 400), SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, CRect(0, 0, 1000, 700), SW_SHOWMINIMIZED},
        {CRect(100, 100, 500, 400), SW_SHOWNORMAL, SW_SHOWMAXIMIZED, CRect(100, 100, 500, 400), SW_SHOWMAXIMIZED},
        {CRect(100, 100, 500, 400), SW_SHOWNORMAL, SW_MINIMIZE, CRect(100, 100, 500, 400), SW_MINIMIZE},
        {CRect(100, 100, 500, 400), SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, CRect(100, 100, 500, 400), SW_SHOWMINNOACTIVE},
    };
    CWinApp* pApp = AfxGetApp();
    const int nSavedShow = pApp->m_nCmdShow;
    CQelPFrameImpl impl(NULL);
    for (const PlacementCase& c : cases) {
        ASSERT_TRUE(workspace.StoreWindowPlacement(c.rectStored, 0, c.nStoredShow));
        pApp->m_nCmdShow = c.nAppShow;
        CREATESTRUCT cs = {};
        cs.hInstance = AfxGetInstanceHandle();
        cs.x = rectAsked.left;
        cs.y = rectAsked.top;
        cs.cx = rectAsked.Width();
        cs.cy = rectAsked.Height();
        impl.RestorePosition(cs);
        EXPECT_EQ(c.rectExpected, CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy)) << c.rectStored.left;
        EXPECT_EQ(c.nAppShowExpected, pApp->m_nCmdShow) << c.nStoredShow << " " << c.nAppShow;
    }
    // A frame that stores no placement, or a structure without a module, is left alone.
    impl.m_bSecondaryFrame = TRUE;
    CREATESTRUCT cs = {};
    cs.hInstance = AfxGetInstanceHandle();
    cs.cx = 5;
    impl.RestorePosition(cs);
    EXPECT_EQ(5, cs.cx);
    pApp->m_nCmdShow = nSavedShow;
}

TEST(FramePlacement, ClosingTheFrameStoresItsPlacementAndTheWorkspaceState) {
    AppRegistryScope registry(L"FrameClosePlacement");
    CQelPWorkspace workspace;
    FrameHolder frame;
    frame->MoveWindow(70, 80, 500, 400);
    frame.impl().OnCloseFrame();
    CRect rect;
    int nFlags = 0, nShow = 0;
    ASSERT_TRUE(workspace.ReadWindowPlacement(rect, nFlags, nShow));
    EXPECT_EQ(CRect(70, 80, 570, 480), rect);
    EXPECT_EQ(SW_SHOWNORMAL, nShow);
    EXPECT_TRUE(KeyExists(CString(registry.Below(L"QelWorkspace\\QelControlBarVersion").c_str())));
}

// Only a frame that keeps its placement takes the steps after loading: a
// secondary frame keeps even its window menu unnoticed.
TEST(FramePlacement, OnlyAFrameThatStoresItsPlacementTakesTheStepsAfterLoading) {
    FrameHolder frame;
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    menu.AppendMenu(MF_STRING, 100, L"File");
    ASSERT_TRUE(::SetMenu(frame.hwnd(), menu.Detach()));
    frame.impl().m_bHasSysMenuBar = FALSE;
    frame.impl().m_bSecondaryFrame = TRUE;
    frame.impl().OnLoadFrame();
    EXPECT_FALSE(frame.impl().m_bHasSysMenuBar) << "a secondary frame";
    frame.impl().m_bSecondaryFrame = FALSE;
    frame.impl().OnLoadFrame();
    EXPECT_TRUE(frame.impl().m_bHasSysMenuBar);
}

// The implementation destroys the navigator's window that outlives its frame.
TEST(FramePlacement, TheImplementationDestroysTheNavigatorWindowLeftOpen) {
    const HWND hwnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hwnd);
    {
        CQelPFrameImpl impl(NULL);
        impl.m_hwndNavigator = hwnd;
    }
    EXPECT_FALSE(::IsWindow(hwnd));
}

// ---- Keys ----

TEST(FrameKeys, ModifierFlagsAreTheAcceleratorBits) {
    const struct {
        std::initializer_list<int> keys;
        BYTE fVirt;
    } cases[] = {
        {{}, 0},
        {{VK_CONTROL}, 8},
        {{VK_MENU}, 16},
        {{VK_CONTROL, VK_MENU}, 24},
        {{VK_SHIFT}, 4},
        {{VK_CONTROL, VK_SHIFT}, 12},
        {{VK_MENU, VK_SHIFT}, 20},
        {{VK_CONTROL, VK_MENU, VK_SHIFT}, 28},
    };
    for (const auto& c : cases) {
        AsyncKeysScope keys(c.keys);
        EXPECT_EQ(c.fVirt, CQelPFrameImpl::GetModifierFlags());
    }
}

TEST(FrameKeys, F1IsTheHelpKeyOnlyWithoutRepeatAndModifiers) {
    const struct {
        UINT message;
        WPARAM key;
        LPARAM lParam;
        std::initializer_list<int> held;
        BOOL bHelp;
    } cases[] = {
        {WM_KEYDOWN, VK_F1, 1, {}, TRUE},          {WM_KEYDOWN, VK_F1, 1 | (1 << 30), {}, FALSE},  // a repeat
        {WM_KEYDOWN, VK_F1, 1, {VK_SHIFT}, FALSE}, {WM_KEYDOWN, VK_F1, 1, {VK_CONTROL}, FALSE},
        {WM_KEYDOWN, VK_F1, 1, {VK_MENU}, FALSE},  {WM_KEYDOWN, VK_F2, 1, {}, FALSE},
        {WM_SYSKEYDOWN, VK_F1, 1, {}, FALSE},
    };
    for (const auto& c : cases) {
        AsyncKeysScope keys(c.held);
        MSG msg = {};
        msg.message = c.message;
        msg.wParam = c.key;
        msg.lParam = c.lParam;
        EXPECT_EQ(c.bHelp, CQelPFrameImpl::IsHelpKey(&msg)) << c.key << " " << c.lParam;
    }
}

namespace {
// A stand-in for the ribbon's backstage view: it records its keys and wheel
// turns, and closes.
class KeyRecordingView : public CWnd {
public:
    std::vector<WPARAM> keys;
    int m_nClosed = 0;
    int m_nWheels = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_KEYDOWN) keys.push_back(wParam);
        if (message == WM_MOUSEWHEEL) {
            m_nWheels++;
            return 0;
        }
        if (message == WM_CLOSE) {
            m_nClosed++;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

// An open backstage view takes the frame's keys and wheel turns, and Esc
// closes it.
TEST(FrameKeys, AnOpenBackstageViewTakesTheKeysAndTheWheelAndEscCloses) {
    FrameHolder frame;
    KeyRecordingView view;
    ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD, CRect(0, 0, 50, 50), frame.get(), 0x4321));
    AsyncKeysScope keys({});
    EXPECT_FALSE(frame.impl().ProcessKeyboard('Q')) << "no view open";
    EXPECT_FALSE(frame.impl().ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0));
    frame.impl().m_pBackstageView = &view;
    EXPECT_TRUE(frame.impl().ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0));
    EXPECT_EQ(1, view.m_nWheels);
    EXPECT_TRUE(frame.impl().ProcessKeyboard('Q'));
    EXPECT_TRUE(frame.impl().ProcessKeyboard(VK_DOWN));
    EXPECT_TRUE(frame.impl().ProcessKeyboard(VK_ESCAPE));
    frame.impl().m_pBackstageView = NULL;
    EXPECT_EQ((std::vector<WPARAM>{'Q', VK_DOWN}), view.keys);
    EXPECT_EQ(1, view.m_nClosed);
    view.DestroyWindow();
}

TEST(FrameKeys, AltLetterGoesToAVisibleBarUnlessAnAcceleratorHasTheKey) {
    FrameHolder frame;
    LetterBar bar('B');
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    {
        AsyncKeysScope keys({VK_MENU});
        EXPECT_TRUE(frame.impl().ProcessKeyboard('B'));
        EXPECT_FALSE(frame.impl().ProcessKeyboard('C'));
        EXPECT_EQ(2, bar.m_nAsked);
    }
    // Ctrl+letter is no mnemonic.
    {
        AsyncKeysScope keys({VK_CONTROL});
        EXPECT_FALSE(frame.impl().ProcessKeyboard('B'));
        EXPECT_EQ(2, bar.m_nAsked);
    }
    // An accelerator Alt+B ends the routing before the bars.
    ACCEL accel = {FVIRTKEY | FALT, 'B', 40100};
    frame->m_hAccelTable = ::CreateAcceleratorTableW(&accel, 1);
    {
        AsyncKeysScope keys({VK_MENU});
        EXPECT_FALSE(frame.impl().ProcessKeyboard('B'));
        EXPECT_EQ(2, bar.m_nAsked);
    }
    // WM_MENUCHAR: 0xFFFF0002 when a bar took the letter.
    EXPECT_EQ(0xFFFF0002u, (DWORD)frame->SendMessage(WM_MENUCHAR, MAKEWPARAM('B', MF_POPUP), 0));
    EXPECT_NE(0xFFFF0002u, (DWORD)frame->SendMessage(WM_MENUCHAR, MAKEWPARAM('Q', MF_POPUP), 0));
    // A hidden bar takes nothing.
    bar.ShowWindow(SW_HIDE);
    EXPECT_NE(0xFFFF0002u, (DWORD)frame->SendMessage(WM_MENUCHAR, MAKEWPARAM('B', MF_POPUP), 0));
    bar.DestroyWindow();
}

// ---- Add or Remove Buttons ----

TEST(FrameCustomizeMenu, AddOrRemoveButtonsListsTheButtonsThenAResetItem) {
    FrameHolder frame;
    // The frame's menu names command 40003 for the customization catalogue.
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, 40003, L"打开文档(&O)\tCtrl+O");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hFile, L"文件(&F)");
    frame->m_hMenuDefault = hMenu;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800));
    bar.InsertButton(CQelPToolbarButton(40001, -1, L"Open"));
    bar.InsertSeparator();
    CQelPToolbarButton hidden(40002, -1, L"Save");
    hidden.m_bVisible = FALSE;
    bar.InsertButton(hidden);
    bar.InsertButton(CQelPToolbarButton((UINT)-1, -1, L"Menu"));
    bar.InsertButton(CQelPToolbarButton(SC_CLOSE, -1, L"Close"));  // a system command: hidden from customization
    bar.InsertButton(CQelPToolbarButton(40003, -1, L""));          // no text of its own
    CArray<CQelPFrameImpl::CustomizeEntry, const CQelPFrameImpl::CustomizeEntry&> entries;
    CList<UINT, UINT> lstHidden;
    lstHidden.AddTail(12345);  // rebuilt: what was there goes
    CQelPFrameImpl::GetAddRemoveButtonsEntries(&bar, entries, frame.get(), &lstHidden);
    ASSERT_EQ(6, (int)entries.GetSize());
    EXPECT_EQ(40001, entries[0].nID);
    EXPECT_TRUE(entries[0].bChecked);
    EXPECT_EQ(CString(L"Open"), entries[0].strText);
    EXPECT_EQ(40002, entries[1].nID);
    EXPECT_FALSE(entries[1].bChecked) << "an invisible button is unchecked";
    EXPECT_EQ(-20, entries[2].nID);
    EXPECT_EQ(40003, entries[3].nID) << "the system command's button is left out";
    EXPECT_EQ(CString(L"打开文档(O)"), entries[3].strText) << "the catalogue's name of the command";
    EXPECT_EQ(0, entries[4].nID) << "the separator";
    EXPECT_EQ(17016, entries[5].nID);
    EXPECT_EQ(CString(L"重置工具栏(&R)"), entries[5].strText);
    ASSERT_EQ(1, (int)lstHidden.GetCount());
    EXPECT_EQ((UINT)SC_CLOSE, lstHidden.GetHead());
    bar.DestroyWindow();
    frame->m_hMenuDefault = NULL;
    ::DestroyMenu(hMenu);
}

// The Add or Remove Buttons menu a toolbar's menu button opens lists the
// bar's buttons as items that show or hide them: choosing one changes the
// bar and runs no command.
TEST(FrameCustomizeMenu, TheAddOrRemoveButtonsMenuShowsAndHidesTheBarsButtons) {
    RecordingLookScope look;
    FrameHolder frame;
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 9));
    bar.InsertButton(CQelPToolbarButton(40001, -1, L"Open"));
    bar.InsertButton(CQelPToolbarButton(40002, -1, L"Save"));
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenuW(hSub, MF_STRING, 40009, L"placeholder");
    bar.InsertButton(CQelPToolbarMenuButton((UINT)-1, hSub, -1, L"添加或删除按钮(&A)"));
    CQelPToolbarMenuButton* pOpener = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(2));
    ASSERT_NE(nullptr, pOpener);
    // Without its owner toolbar's state flag the menu is an ordinary one.
    ASSERT_TRUE(pOpener->OpenPopupMenu(&bar));
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(1, pMenu->GetMenuItemCount());
    EXPECT_EQ(40009u, pMenu->GetMenuItem(0)->m_nID) << "the menu keeps its own items";
    pMenu->SendMessage(WM_CLOSE);
    bar.SetStateFlag(TRUE);
    ASSERT_TRUE(pOpener->OpenPopupMenu(&bar));
    pMenu = CQelPPopupMenu::GetActiveMenu();
    ASSERT_NE(nullptr, pMenu);
    std::vector<UINT> ids;
    for (int i = 0; i < pMenu->GetMenuItemCount(); i++) ids.push_back(pMenu->GetMenuItem(i)->m_nID);
    EXPECT_EQ((std::vector<UINT>{40001, 40002, (UINT)-20, 0, 17016}), ids);
    CQelPCustomizeMenuButton* pSave = DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, pMenu->GetMenuItem(1));
    ASSERT_NE(nullptr, pSave) << "an item that acts on the bar";
    EXPECT_TRUE(pSave->IsChecked());
    EXPECT_TRUE(pSave->OnClickMenuItem()) << "the menu stays open";
    EXPECT_FALSE(bar.GetButton(1)->IsVisible()) << "Save left the bar";
    EXPECT_TRUE(bar.GetButton(0)->IsVisible());
    CQelPCustomizeMenuButton* pReset = DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, pMenu->GetMenuItem(4));
    ASSERT_NE(nullptr, pReset);
    EXPECT_TRUE(pReset->IsResetItem());
    pMenu->SendMessage(WM_CLOSE);
    bar.DestroyWindow();
    ::DestroyMenu(hSub);
}

// An Add or Remove Buttons menu whose chain a customize button opened acts
// on a locked toolbar with the owner toolbar's id when there is one, else
// on the owner toolbar.
TEST(FrameCustomizeMenu, AnAddOrRemoveButtonsMenuOfACustomizeButtonActsOnTheLockedToolbarWithItsId) {
    RecordingLookScope look;
    FrameHolder frame;
    CQelPToolBar owner, locked;
    ASSERT_TRUE(owner.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800 - 11));
    owner.InsertButton(CQelPToolbarButton(40001, -1, L"Open"));
    owner.EnableCustomizeButton(TRUE, -1, L"");
    CQelPToolbarButton* pChevron = (CQelPToolbarButton*)owner.GetCustomizeButton();
    ASSERT_NE(nullptr, pChevron);
    pChevron->m_strText = L"添加或删除按钮(&A)";
    owner.SetStateFlag(TRUE);
    CQelPPopupMenu menu;
    menu.m_pParentBtn = (CQelPToolbarMenuButton*)pChevron;
    auto ids = [&]() {
        std::vector<UINT> result;
        for (int i = 0; i < menu.GetMenuItemCount(); i++) result.push_back(menu.GetMenuItem(i)->m_nID);
        return result;
    };
    ASSERT_TRUE(frame.impl().FillAddRemoveButtonsMenu(&menu));
    EXPECT_EQ(&owner, CQelPCustomizeMenuButton::GetTargetToolbar()) << "no locked toolbar: the owner";
    EXPECT_EQ((std::vector<UINT>{40001, 0, 17016}), ids());

    ASSERT_TRUE(locked.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800 - 11));
    locked.InsertButton(CQelPToolbarButton(40002, -1, L"Save"));
    locked.InsertButton(CQelPToolbarButton(40003, -1, L"Print"));
    locked.m_bLocked = TRUE;
    ASSERT_TRUE(frame.impl().FillAddRemoveButtonsMenu(&menu));
    EXPECT_EQ(&locked, CQelPCustomizeMenuButton::GetTargetToolbar()) << "the locked toolbar with the owner's id";
    EXPECT_EQ((std::vector<UINT>{40002, 40003, 0, 17016}), ids());
    menu.m_pParentBtn = NULL;
    CQelPCustomizeMenuButton::SetTargetToolbar(NULL);
    locked.DestroyWindow();
    owner.DestroyWindow();
}

TEST(FrameCustomizeMenu, TheCustomizePaneOffersTheFramesCommandsNoLockedBarOrMenuButtonHolds) {
    RecordingLookScope look;
    FrameHolder frame;
    // The frame's menu: File with five commands.
    HMENU hFile = ::CreatePopupMenu();
    const struct {
        UINT id;
        const wchar_t* text;
    } items[] = {{40001, L"&Open"}, {40002, L"&Save"}, {40003, L"&Print"}, {40004, L"E&xit"}, {40005, L"&Close"}};
    for (const auto& item : items) ::AppendMenuW(hFile, MF_STRING, item.id, item.text);
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hFile, L"&File");
    frame->m_hMenuDefault = hMenu;
    // A locked bar holds Open; a menu button of another bar lists Save; the
    // application does not permit Print.
    CQelPToolBar locked, plain;
    ASSERT_TRUE(locked.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800 - 7));
    locked.InsertButton(CQelPToolbarButton(40001, -1, L"Open"));
    locked.m_bLocked = TRUE;
    ASSERT_TRUE(plain.Create(frame.get(), WS_CHILD | CBRS_TOP, 0xE800 - 8));
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenuW(hSub, MF_STRING, 40002, L"Save");
    plain.InsertButton(CQelPToolbarMenuButton((UINT)-1, hSub, -1, L"More"));
    plain.InsertButton(CQelPToolbarButton(40004, -1, L"Exit"));  // an unlocked bar does not hide a command
    CList<UINT, UINT> notPermitted;
    notPermitted.AddTail(40003);
    CQelPToolBar::SetNonPermittedCommands(notPermitted);

    CQelPPopupMenu pane;
    EXPECT_TRUE(frame->OnShowCustomizePane(&pane, 0));
    std::vector<UINT> ids;
    for (int i = 0; i < pane.GetMenuItemCount(); i++) {
        CQelPCustomizeMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, pane.GetMenuItem(i));
        ASSERT_NE(nullptr, pItem) << i;
        ids.push_back(pItem->m_nID);
    }
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 40004u), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 40005u), 1);
    for (UINT uiHidden : {40001u, 40002u, 40003u})
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), uiHidden)) << uiHidden;
    // The new-menu entry of the catalogue has command -1: it comes as -20.
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), (UINT)-20));
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), (UINT)-1));
    // A command of the hidden set (left out of the last Add or Remove
    // Buttons menu as hidden from customization) is not offered either.
    frame->m_Impl.m_lstHiddenCommands.AddTail(40005);
    CQelPPopupMenu pane2;
    EXPECT_TRUE(frame->OnShowCustomizePane(&pane2, 0));
    for (int i = 0; i < pane2.GetMenuItemCount(); i++) EXPECT_NE(40005u, pane2.GetMenuItem(i)->m_nID) << i;
    EXPECT_GT(pane2.GetMenuItemCount(), 0);
    frame->m_Impl.m_lstHiddenCommands.RemoveAll();

    notPermitted.RemoveAll();
    CQelPToolBar::SetNonPermittedCommands(notPermitted);
    locked.DestroyWindow();
    plain.DestroyWindow();
    frame->m_hMenuDefault = NULL;
    ::DestroyMenu(hMenu);
    ::DestroyMenu(hSub);
}

// ---- The SDI frame ----

TEST(SdiFrame, CloseDuringPrintPreviewOnlyEndsThePreview) {
    FrameHolder frame;
    PreviewStandIn preview;
    ASSERT_TRUE(preview.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), frame.get(), 0xE901));
    frame->m_pPrintPreviewView = &preview;
    frame->SendMessage(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(frame.hwnd())) << "the frame stays";
    ASSERT_EQ(1u, preview.m_commands.size());
    EXPECT_EQ(0xE300u, preview.m_commands[0]);
    EXPECT_EQ(nullptr, frame->m_pPrintPreviewView);
    EXPECT_FALSE(frame->IsClosing());
    preview.DestroyWindow();
}

// The preview switch gives the caller its flag word back; a frame whose
// caption the ribbon draws is told afterwards that the switch is done.
TEST(SdiFrame, ThePreviewSwitchKeepsTheCallersFlagWordAndTellsARibbonCaptionFrame) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    const HWND hwnd = f.frame()->GetSafeHwnd();
    MSG msg;
    while (::PeekMessageW(&msg, hwnd, QelM_POSTSETPREVIEWFRAME, QelM_POSTSETPREVIEWFRAME, PM_REMOVE)) {}
    CPrintPreviewState state;
    state.dwStates = 0x1234;
    f.frame()->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ(0x1234u, state.dwStates);
    EXPECT_FALSE(::PeekMessageW(&msg, hwnd, QelM_POSTSETPREVIEWFRAME, QelM_POSTSETPREVIEWFRAME, PM_REMOVE))
        << "the ribbon leaves the caption to the frame";
    f.frame()->OnSetPreviewMode(FALSE, &state);
    EXPECT_EQ(0x1234u, state.dwStates);

    f.bar().SetReplaceFrameCaption(TRUE);
    f.frame()->OnSetPreviewMode(TRUE, &state);
    ASSERT_TRUE(::PeekMessageW(&msg, hwnd, QelM_POSTSETPREVIEWFRAME, QelM_POSTSETPREVIEWFRAME, PM_REMOVE));
    EXPECT_EQ((WPARAM)TRUE, msg.wParam);
    f.frame()->OnSetPreviewMode(FALSE, &state);
    ASSERT_TRUE(::PeekMessageW(&msg, hwnd, QelM_POSTSETPREVIEWFRAME, QelM_POSTSETPREVIEWFRAME, PM_REMOVE));
    EXPECT_EQ((WPARAM)FALSE, msg.wParam);
}

namespace {
// A stand-in for the backstage view that counts the cancels it is sent.
class CancelCountingView : public CWnd {
public:
    int m_nCancels = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CANCELMODE) m_nCancels++;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

// A resume from suspend binds the display record again (it reloads the
// application icon, among others); a highlight change in the backstage view's
// property page cancels the view's mode.
TEST(SdiFrame, AResumeRebindsTheDisplayRecordAndAHighlightChangeCancelsTheBackstageView) {
    FrameHolder frame;
    const HICON hSaved = g_QelGlobalData.hiconApp;
    g_QelGlobalData.hiconApp = NULL;
    frame->SendMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_EQ(nullptr, g_QelGlobalData.hiconApp) << "only the resume";
    frame->SendMessage(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    EXPECT_NE(nullptr, g_QelGlobalData.hiconApp);
    if (g_QelGlobalData.hiconApp == NULL) g_QelGlobalData.hiconApp = hSaved;

    CancelCountingView view;
    ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD, CRect(0, 0, 50, 50), frame.get(), 0x4322));
    frame->SendMessage(QelM_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING);
    frame.impl().m_pBackstageView = &view;
    frame->SendMessage(QelM_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING);
    frame.impl().m_pBackstageView = NULL;
    EXPECT_EQ(1, view.m_nCancels);
    view.DestroyWindow();
}

TEST(SdiFrame, AltOrF10ClosesAnOpenPopupMenuOtherSystemKeysDoNot) {
    RecordingLookScope look;
    FrameHolder frame;
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), frame.get(),
                               AFX_IDW_PANE_FIRST));
    // The key as the message loop hands it on: to the window with the focus,
    // through the frame on its way up.
    auto sysKey = [&](WPARAM key) {
        MSG msg = {child.GetSafeHwnd(), WM_SYSKEYDOWN, key, 0x20000001};
        return AfxGetApp()->PreTranslateMessage(&msg);
    };
    for (WPARAM key : {(WPARAM)VK_MENU, (WPARAM)VK_F10}) {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        ASSERT_TRUE(pMenu->Create(frame.get(), 100, 100, hMenu, FALSE, TRUE));
        const HWND hwndMenu = pMenu->GetSafeHwnd();
        ASSERT_EQ(pMenu, CQelPPopupMenu::GetActiveMenu());
        sysKey('X');  // the open menu hears it as a key of its own
        EXPECT_TRUE(::IsWindow(hwndMenu)) << "another system key leaves the menu open";
        EXPECT_TRUE(sysKey(key)) << key;
        EXPECT_FALSE(::IsWindow(hwndMenu)) << key;
        EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
        ::DestroyMenu(hMenu);
    }
    child.DestroyWindow();
}

namespace {
// A library frame whose context-help mark the test sets.
class HelpMarkFrame : public CQelPFrameWnd {
public:
    void SetInContextHelp(BOOL bIn) { m_bContextHelp = bIn; }
};
}  // namespace

TEST(SdiFrame, AHelpRequestWithoutDataWhileContextHelpRunsDoesNotStartItAgain) {
    LibraryAppScope restore;
    HelpRecordingApp app;
    HelpMarkFrame* pFrame = new HelpMarkFrame;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240)));
    CQelPOleIPFrameWnd* pInPlace = new CQelPOleIPFrameWnd;
    ASSERT_TRUE(pInPlace->Create(NULL, L"InPlace", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240)));
    auto ask = [&](CFrameWnd* pTarget, DWORD_PTR dwData) {
        pTarget->WinHelp(dwData);
        pTarget->HtmlHelp(dwData);
    };
    ask(pFrame, 0);
    ask(pInPlace, 0);
    EXPECT_EQ(4u, app.m_requests.size()) << "outside context help every request goes on";
    pFrame->SetInContextHelp(TRUE);
    pInPlace->m_bContextHelp = TRUE;
    ask(pFrame, 0);
    ask(pInPlace, 0);
    EXPECT_EQ(4u, app.m_requests.size()) << "the routine's own request without data";
    ask(pFrame, 0x20005);
    ask(pInPlace, 0x20006);
    ASSERT_EQ(8u, app.m_requests.size()) << "a request for a topic goes on";
    EXPECT_EQ((DWORD_PTR)0x20006, app.m_requests.back());
    pFrame->SetInContextHelp(FALSE);
    pInPlace->m_bContextHelp = FALSE;
    pFrame->DestroyWindow();
    pInPlace->DestroyWindow();
}

TEST(SdiFrame, RecalcLayoutIgnoresReentryAndMinimizedFrames) {
    FrameHolder frame;
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame.get(),
                              AFX_IDW_PANE_FIRST));
    auto paneRect = [&] {
        CRect rect;
        pane.GetWindowRect(&rect);
        frame->ScreenToClient(&rect);
        return rect;
    };
    frame->m_bInRecalcLayout = TRUE;
    frame->RecalcLayout();
    EXPECT_EQ(CRect(0, 0, 1, 1), paneRect()) << "a pass inside a pass does nothing";
    frame->m_bInRecalcLayout = FALSE;
    frame->RecalcLayout();
    CRect rectClient;
    frame->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, paneRect());

    pane.MoveWindow(0, 0, 1, 1);
    frame->ShowWindow(SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(frame->IsIconic());
    frame->RecalcLayout();
    EXPECT_EQ(CRect(0, 0, 1, 1), paneRect()) << "nothing is laid out while minimized";
    EXPECT_FALSE(frame->m_bInRecalcLayout);
    frame->ShowWindow(SW_HIDE);
    pane.DestroyWindow();
}

TEST(SdiFrame, TheFrameListHoldsLibraryFramesFromCreationToDestruction) {
    const INT_PTR nBefore = QelFrameList.GetCount();
    CQelPFrameWnd* pFrame = NULL;
    {
        FrameHolder frame;
        pFrame = frame.get();
        EXPECT_EQ(nBefore + 1, QelFrameList.GetCount());
        EXPECT_NE(nullptr, QelFrameList.Find(pFrame));
        QelAddToFrameList(pFrame);
        EXPECT_EQ(nBefore + 1, QelFrameList.GetCount()) << "listed once";
        EXPECT_EQ(&frame.impl(), CQelPFrameImpl::FromFrame(pFrame));
    }
    EXPECT_EQ(nBefore, QelFrameList.GetCount());
    EXPECT_EQ(nullptr, QelFrameList.Find(pFrame));
}

// ---- The workspace's frame steps ----

TEST(FrameWorkspaceState, SaveThenLoadBringsBackPlacementInputModeAndTheFramesToolbars) {
    AppRegistryScope registry(L"FrameWorkspaceState");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;  // the frames stay hidden
    {
        FrameHolder frame;
        frame->MoveWindow(60, 70, 520, 410);
        frame.impl().InitUserToolbars(NULL, 700, 709);
        ASSERT_NE(nullptr, frame.impl().CreateNewToolBar(L"Mine"));
        MakeTornOff(frame.get(), 802, L"Edit", TRUE, 40002);
        frame.impl().m_nInputMode = 3;
        EXPECT_TRUE(workspace.SaveFrameState(frame.get()));
        frame.impl().m_listTearOffToolbars.RemoveAll();
    }
    CRect rect;
    int nFlags = 0, nShow = 0;
    ASSERT_TRUE(workspace.ReadWindowPlacement(rect, nFlags, nShow));
    EXPECT_EQ(CRect(60, 70, 580, 480), rect);
    EXPECT_EQ(3, workspace.GetInt(L"InputMode", -1));

    FrameHolder frame;
    frame.impl().InitUserToolbars(NULL, 700, 709);
    EXPECT_TRUE(workspace.LoadFrameState(frame.get()));
    EXPECT_EQ(3, frame.impl().m_nInputMode);
    ASSERT_EQ(1, (int)frame.impl().GetUserToolbars().GetCount());
    EXPECT_EQ(700, ((CWnd*)frame.impl().GetUserToolbars().GetHead())->GetDlgCtrlID());
    ASSERT_EQ(1, (int)frame.impl().GetTearOffBars().GetCount());
    EXPECT_EQ(802, ((CWnd*)frame.impl().GetTearOffBars().GetHead())->GetDlgCtrlID());

    // Without the user-toolbar step only the torn-off bars come back.
    FrameHolder other;
    other.impl().InitUserToolbars(NULL, 700, 709);
    workspace.m_bLoadUserToolbars = FALSE;
    EXPECT_TRUE(workspace.LoadFrameState(other.get()));
    EXPECT_EQ(0, (int)other.impl().GetUserToolbars().GetCount());
    EXPECT_EQ(1, (int)other.impl().GetTearOffBars().GetCount());
}

TEST(SdiFrame, AFrameWithoutIconsShowsTheApplicationsDefaultIcon) {
    // Window classes without icons: the library frame falls back to the
    // default application icon, unless the caller asks for none; a class
    // library frame gets nothing.
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240)));
    CFrameWnd* pPlain = new CFrameWnd;
    ASSERT_TRUE(pPlain->Create(AfxRegisterWndClass(0), L"Plain", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240)));

    BOOL bDestroy = TRUE;
    EXPECT_EQ(g_QelGlobalData.hiconApp, g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroy, FALSE));
    EXPECT_FALSE(bDestroy);
    EXPECT_NE(nullptr, g_QelGlobalData.hiconApp);
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroy, TRUE));
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetWndIcon(pPlain, &bDestroy, FALSE));

    pPlain->DestroyWindow();
    pFrame->DestroyWindow();
}

// A ribbon that draws the caption (without composition): the look paints
// the frame even when it paints no frames otherwise, and the frame keeps the
// system's smallest tracking size when maximized.
TEST(FrameImplRibbonCaption, TheLookPaintsTheFrameAndTheTrackSizeStaysTheSystems) {
    RecordingLookScope look;
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    f.bar().SetReplaceFrameCaption(TRUE);
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    ASSERT_TRUE(impl.IsCaptionOnRibbon());
    const int nBefore = look.Count(QelVMSlot_OnNcPaint);
    impl.OnNcPaint();
    EXPECT_EQ(nBefore + 1, look.Count(QelVMSlot_OnNcPaint));
    MINMAXINFO mmi = {};
    impl.OnGetMinMaxInfo(&mmi);
    EXPECT_EQ(::GetSystemMetrics(SM_CXMINTRACK), mmi.ptMinTrackSize.x);
    EXPECT_EQ(::GetSystemMetrics(SM_CYMINTRACK), mmi.ptMinTrackSize.y);
    EXPECT_GT(mmi.ptMaxSize.x, 0) << "the maximized size is the work area";
}

// After loading, a hidden frame whose caption the ribbon draws is shown so
// that the ribbon can lay out; other frames stay as they are.
TEST(FrameImplRibbonCaption, LoadingShowsAHiddenFrameWhoseCaptionTheRibbonDraws) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    f.frame()->ShowWindow(SW_HIDE);
    impl.OnLoadFrame();
    EXPECT_FALSE(f.frame()->IsWindowVisible()) << "the ribbon leaves the caption to the frame";
    f.bar().SetReplaceFrameCaption(TRUE);
    impl.m_bSecondaryFrame = TRUE;
    impl.OnLoadFrame();
    EXPECT_FALSE(f.frame()->IsWindowVisible()) << "a secondary frame";
    impl.m_bSecondaryFrame = FALSE;
    impl.OnLoadFrame();
    EXPECT_TRUE(f.frame()->IsWindowVisible());
}

// ---- Help, activation and closing with a ribbon and its backstage view ----

// F1 over a ribbon button whose tip is up (a pending help command) asks for
// that command's help: the command is forgotten and WM_COMMANDHELP posted
// with its help id. Without a pending command the key is not the ribbon's.
TEST(FrameImplRibbon, F1OverARibbonCommandWhoseTipIsUpPostsThatCommandsHelp) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    ASSERT_EQ(&f.bar(), impl.m_pRibbonBar);
    EXPECT_FALSE(impl.OnHelpKey()) << "no tip is up";
    f.bar().EnableCommandTracking(TRUE, L"F1");
    CQelPRibbonButton button(40010, L"Paste");
    button.SetToolTipText(L"Paste");
    f.bar().SetLastCommandFromElement(&button);
    ASSERT_EQ(40010u, f.bar().GetLastCommandID());
    MSG msg;
    while (::PeekMessageW(&msg, f.frame()->GetSafeHwnd(), WM_COMMANDHELP, WM_COMMANDHELP, PM_REMOVE)) {}
    f.frame()->SendMessage(WM_COMMAND, ID_HELP);
    EXPECT_EQ(0u, f.bar().GetLastCommandID()) << "the command is forgotten";
    ASSERT_TRUE(::PeekMessageW(&msg, f.frame()->GetSafeHwnd(), WM_COMMANDHELP, WM_COMMANDHELP, PM_REMOVE));
    EXPECT_EQ((LPARAM)(0x10000 + 40010), msg.lParam);
    EXPECT_FALSE(impl.OnHelpKey());
}

// Activating the frame gives an open backstage view the focus; closing the
// frame closes the view.
TEST(FrameImplRibbon, ActivationFocusesAnOpenBackstageViewAndClosingTheFrameClosesIt) {
    for (int mdi = 0; mdi < 2; mdi++) {
        CFrameWnd* pFrame = mdi ? (CFrameWnd*)new CQelPMDIFrameWnd : (CFrameWnd*)new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340)));
        CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
        KeyRecordingView view;
        ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 0x4321));
        pFrame->SetFocus();
        ASSERT_NE(view.GetSafeHwnd(), ::GetFocus());
        pImpl->m_pBackstageView = &view;
        pFrame->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_EQ(view.GetSafeHwnd(), ::GetFocus()) << mdi;
        pImpl->m_bStorePlacement = FALSE;
        pImpl->OnCloseFrame();
        EXPECT_EQ(1, view.m_nClosed) << mdi;
        pImpl->m_pBackstageView = NULL;
        view.DestroyWindow();
        pFrame->DestroyWindow();
    }
}

namespace {
// A ribbon bar that counts the wheel turns it gets.
class WheelRibbon : public TestRibbonBar {
public:
    int m_nWheels = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEWHEEL) {
            m_nWheels++;
            return 0;
        }
        return TestRibbonBar::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

// With the backstage view open a press on the ribbon closes the view; a press
// on a tab goes no further; a press on the application button is left to it.
// The wheel goes to a visible ribbon when no menu or view takes it; a
// focused ribbon counts as the menu bar.
TEST(FrameImplRibbon, APressOnTheRibbonClosesTheBackstageViewAndTheWheelScrollsTheRibbon) {
    FrameHolder frame;
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    WheelRibbon ribbon;
    ASSERT_TRUE(ribbon.CreateIn(frame.get()));
    ribbon.AddCategory(L"Home");
    ribbon.AddCategory(L"View");
    ribbon.RecalcLayout();
    CQelPFrameImpl& impl = frame.impl();
    ASSERT_EQ(&ribbon, impl.m_pRibbonBar);
    KeyRecordingView view;
    ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD, CRect(0, 300, 50, 350), frame.get(), 0x4321));
    impl.m_pBackstageView = &view;

    CQelPRibbonTab& tab = ribbon.GetCategory(1)->GetTab();
    CPoint ptTab = tab.GetRect().CenterPoint();
    ASSERT_FALSE(tab.GetRect().IsRectEmpty());
    ribbon.ClientToScreen(&ptTab);
    EXPECT_TRUE(impl.ProcessMouseClick(WM_LBUTTONDOWN, ptTab, ribbon.GetSafeHwnd())) << "a tab press goes no further";
    EXPECT_EQ(1, view.m_nClosed);
    CRect rectRibbon;
    ribbon.GetWindowRect(&rectRibbon);
    const CPoint ptEmpty(rectRibbon.right - 3, rectRibbon.bottom - 3);
    EXPECT_FALSE(impl.ProcessMouseClick(WM_LBUTTONDOWN, ptEmpty, ribbon.GetSafeHwnd()));
    EXPECT_EQ(2, view.m_nClosed) << "any press on the ribbon closes the view";
    EXPECT_FALSE(impl.ProcessMouseClick(WM_LBUTTONDOWN, CPoint(rectRibbon.left - 5, rectRibbon.bottom + 20), NULL));
    EXPECT_EQ(2, view.m_nClosed) << "a press elsewhere does not";
    impl.m_pBackstageView = NULL;

    EXPECT_TRUE(impl.ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0));
    EXPECT_EQ(1, ribbon.m_nWheels);
    ribbon.SetFocus();
    EXPECT_TRUE(impl.IsMenuBarFocused()) << "a focused ribbon";
    frame->SetFocus();
    EXPECT_FALSE(impl.IsMenuBarFocused());
    view.DestroyWindow();
    ribbon.DestroyWindow();
}

// The frame hands a new scale to the ribbon once.
TEST(FrameImplRibbon, TheRibbonScaleReachesTheRibbon) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    impl.SetRibbonScale(150);
    EXPECT_EQ(150, f.bar().GetScale());
    EXPECT_EQ(150, impl.m_nRibbonScale);
    f.bar().SetScale(0);
    impl.SetRibbonScale(150);
    EXPECT_EQ(0, f.bar().GetScale()) << "the value it had applied is not sent again";
}

// ---- Mouse and keys on toolbars ----

namespace {
// A toolbar that records the presses it is sent (without starting a drag).
class PressRecordingBar : public CQelPToolBar {
public:
    std::vector<CPoint> presses;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN) {
            presses.push_back(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            return 0;
        }
        return CQelPToolBar::WindowProc(message, wParam, lParam);
    }
};
// A print preview toolbar that takes one mnemonic letter.
class PreviewLetterBar : public CQelPPrintPreviewToolBar {
public:
    int m_nAsked = 0;
    BOOL TranslateChar(UINT nChar) override {
        m_nAsked++;
        return nChar == 'P';
    }
};
}  // namespace

// Alt+press (or a press in customization mode) on the edit box of a toolbar
// is the toolbar's (it drags the button); a plain press is the edit's.
TEST(FrameKeys, AnAltPressOnAToolbarsControlGoesToTheToolbar) {
    FrameHolder frame;
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    PressRecordingBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    bar.InsertButton(CQelPToolbarEditBoxButton(40020, -1, ES_AUTOHSCROLL, 120));
    frame->m_dockManager.AddControlBar(&bar);
    frame->RecalcLayout();
    CQelPToolbarButton* pButton = bar.GetButton(0);
    ASSERT_NE(nullptr, pButton);
    ASSERT_FALSE(pButton->Rect().IsRectEmpty());
    const HWND hwndEdit = pButton->GetControlWindow();
    ASSERT_NE(nullptr, hwndEdit);
    CPoint pt = pButton->Rect().CenterPoint();
    bar.ClientToScreen(&pt);
    {
        AsyncKeysScope keys({});
        EXPECT_FALSE(frame.impl().ProcessMouseClick(WM_LBUTTONDOWN, pt, hwndEdit));
        EXPECT_TRUE(bar.presses.empty());
    }
    AsyncKeysScope keys({VK_MENU});
    EXPECT_TRUE(frame.impl().ProcessMouseClick(WM_LBUTTONDOWN, pt, hwndEdit));
    ASSERT_EQ(1u, bar.presses.size());
    CPoint ptBar = pt;
    bar.ScreenToClient(&ptBar);
    EXPECT_EQ(ptBar, bar.presses[0]);
    EXPECT_FALSE(frame.impl().ProcessMouseClick(WM_RBUTTONDOWN, pt, hwndEdit)) << "only the left button";
    frame->m_dockManager.RemoveBarFromDockList(&bar);
    bar.DestroyWindow();
}

// In print preview only the preview's toolbar takes Alt letters.
TEST(FrameKeys, InPrintPreviewOnlyThePreviewToolbarTakesAltLetters) {
    FrameHolder frame;
    LetterBar plain('P');
    ASSERT_TRUE(plain.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 1));
    PreviewLetterBar preview;
    ASSERT_TRUE(preview.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 2));
    frame->m_dockManager.BarsHidden = TRUE;
    ASSERT_TRUE(frame.impl().IsPrintPreview());
    EXPECT_TRUE(frame.impl().OnMenuChar('P'));
    EXPECT_EQ(0, plain.m_nAsked) << "another toolbar is not asked in preview";
    EXPECT_EQ(1, preview.m_nAsked);
    frame->m_dockManager.BarsHidden = FALSE;
    preview.DestroyWindow();
    plain.DestroyWindow();
}

// ---- OLE items active in place ----

namespace {
// A frame's view of an OLE document whose item the test activates.
struct InPlaceScene {
    COleDocument doc;
    COleClientItem item;
    BlankOleView* pView = nullptr;
    InPlaceScene() { doc.m_bAutoDelete = FALSE; }
    void Show(CFrameWnd* pFrame) {
        pView = new BlankOleView;
        pView->Create(NULL, L"view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, AFX_IDW_PANE_FIRST);
        doc.AddView(pView);
        pFrame->SetActiveView(pView, FALSE);
    }
};
}  // namespace

// The item active in place in the view's document is the frame's; closing
// the frame ends its session first; a visible menu bar keeps the frame
// without a window menu unless an item is active in place.
TEST(SdiFrame, AnItemActiveInPlaceIsClosedWithTheFrameAndShowsItsMenu) {
    InPlaceScene scene;
    FrameHolder frame;
    EXPECT_EQ(nullptr, frame->GetActiveInPlaceItem()) << "no view";
    scene.Show(frame.get());
    EXPECT_EQ(nullptr, frame->GetActiveInPlaceItem()) << "no item active";
    scene.item.m_nItemState = COleClientItem::activeUIState;
    scene.doc.m_pInPlaceActiveItem = &scene.item;
    EXPECT_EQ(&scene.item, frame->GetActiveInPlaceItem());

    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    CQelPMenuBar bar;
    ASSERT_TRUE(bar.Create(frame.get()));
    bar.ShowWindow(SW_SHOW);
    frame->OnUpdateFrameMenu(hMenu);
    EXPECT_EQ(hMenu, ::GetMenu(frame.hwnd())) << "the item shows the menu given";
    scene.doc.m_pInPlaceActiveItem = NULL;
    frame->OnUpdateFrameMenu(hMenu);
    EXPECT_EQ(nullptr, ::GetMenu(frame.hwnd())) << "the menu bar stands for the menu";
    scene.doc.m_pInPlaceActiveItem = &scene.item;
    bar.DestroyWindow();

    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(frame.hwnd()));
    EXPECT_EQ((UINT)COleClientItem::loadedState, scene.item.GetItemState()) << "the session ended";
    ::DestroyMenu(hMenu);
}

// Alt+F4 is left to the class library (which closes the frame) while the
// ribbon's backstage view is open; other system keys go to the view.
TEST(FrameImplRibbon, AltF4GoesOnWhileTheBackstageViewIsOpen) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    KeyRecordingView view;
    ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD, CRect(0, 300, 50, 350), f.frame(), 0x4321));
    impl.m_pBackstageView = &view;
    f.bar().SetBackstageViewOpen(TRUE);
    MSG altF4 = {f.frame()->GetSafeHwnd(), WM_SYSKEYDOWN, VK_F4, 0x203E0001};
    EXPECT_EQ(CQelPFrameImpl::RouteOn, impl.PreTranslateFrameMessage(&altF4, CQelPFrameImpl::MainFrame));
    EXPECT_TRUE(view.keys.empty());
    f.bar().SetBackstageViewOpen(FALSE);
    impl.m_pBackstageView = NULL;
    view.DestroyWindow();
}

// ---- Pane navigation ----

namespace {
// A docking pane that takes no keyboard focus.
class NoFocusPane : public TestPane {
public:
    BOOL CanFocus() const override { return FALSE; }
};
}  // namespace

// ID_NEXT_PANE passes over a pane that takes no keyboard focus.
TEST(FramePanes, NextPaneSkipsAPaneThatTakesNoFocus) {
    FrameHolder frame;
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    CWnd view;
    ASSERT_TRUE(
        view.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(300, 100, 400, 200), frame.get(), AFX_IDW_PANE_FIRST));
    TestPane a;
    NoFocusPane b;
    TestPane c;
    ASSERT_TRUE(a.Make(frame.get(), 401, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(b.Make(frame.get(), 402, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(c.Make(frame.get(), 403, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(a.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(b.DockToFrameWindow(CBRS_ALIGN_RIGHT));
    ASSERT_TRUE(c.DockToFrameWindow(CBRS_ALIGN_BOTTOM));
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    view.SetFocus();
    auto command = [&](UINT nID) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 1), 0); };
    const int nNextUsed = CQelPToolBar::GetCommandUseCount(ID_NEXT_PANE);
    const int nPrevUsed = CQelPToolBar::GetCommandUseCount(ID_PREV_PANE);
    command(ID_NEXT_PANE);
    EXPECT_EQ(a.GetSafeHwnd(), ::GetFocus());
    command(ID_NEXT_PANE);
    EXPECT_EQ(c.GetSafeHwnd(), ::GetFocus()) << "the pane without keyboard focus is passed over";
    command(ID_PREV_PANE);
    EXPECT_EQ(a.GetSafeHwnd(), ::GetFocus());
    // The commands count as used, as every accelerator command does.
    EXPECT_EQ(nNextUsed + 2, CQelPToolBar::GetCommandUseCount(ID_NEXT_PANE));
    EXPECT_EQ(nPrevUsed + 1, CQelPToolBar::GetCommandUseCount(ID_PREV_PANE));
    frame->ShowWindow(SW_HIDE);
    view.DestroyWindow();
}

// A view that hosts a tabbed pane goes through the pane's tabs before
// ID_NEXT_PANE and ID_PREV_PANE move the focus on to the docked panes.
TEST(FramePanes, AViewHostingATabbedPaneStepsThroughItsTabsFirst) {
    FrameHolder frame;
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    CWnd view;
    ASSERT_TRUE(view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(300, 100, 560, 360),
                            frame.get(), AFX_IDW_PANE_FIRST));
    TestPane first, second, docked;
    ASSERT_TRUE(first.Make(frame.get(), 411, CRect(0, 0, 150, 200)));
    ASSERT_TRUE(second.Make(frame.get(), 412, CRect(0, 0, 150, 200)));
    ASSERT_TRUE(docked.Make(frame.get(), 413, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(docked.DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPTabbedControlBar tabbed;
    ASSERT_TRUE(tabbed.Create(L"Tabs", &view, CRect(0, 0, 250, 250), FALSE, 414, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    tabbed.AddTab(&first);
    tabbed.AddTab(&second);
    CQelPBaseTabWnd* pTabs = tabbed.GetTabWindow();
    ASSERT_NE(nullptr, pTabs);
    ASSERT_EQ(2, pTabs->GetTabsNum());
    pTabs->SetActiveTab(0);
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    view.SetFocus();
    auto command = [&](UINT nID) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 1), 0); };
    auto FocusInView = [&]() {
        const HWND hFocus = ::GetFocus();
        return hFocus == view.GetSafeHwnd() || ::IsChild(view.GetSafeHwnd(), hFocus);
    };
    command(ID_NEXT_PANE);
    EXPECT_EQ(1, pTabs->GetActiveTab()) << "the next tab first";
    EXPECT_TRUE(FocusInView());
    command(ID_NEXT_PANE);
    EXPECT_EQ(docked.GetSafeHwnd(), ::GetFocus()) << "after the last tab the next pane";
    EXPECT_EQ(1, pTabs->GetActiveTab());
    view.SetFocus();
    command(ID_PREV_PANE);
    EXPECT_EQ(0, pTabs->GetActiveTab()) << "the previous tab first";
    EXPECT_TRUE(FocusInView());
    command(ID_PREV_PANE);
    EXPECT_EQ(docked.GetSafeHwnd(), ::GetFocus()) << "before the first tab the previous pane, wrapping";
    EXPECT_EQ(0, pTabs->GetActiveTab());
    tabbed.DestroyWindow();
    frame->ShowWindow(SW_HIDE);
    view.DestroyWindow();
}

// A docked tabbed pane's tabs are visited in turn: the pane the focus moves
// to shows its first visible tab (its last, walking backwards), and the
// focused pane steps through its tabs before the focus leaves it. Once the
// focus left the view the walk goes round the panes only.
TEST(FramePanes, ADockedTabbedPanesTabsAreVisitedInTurn) {
    FrameHolder frame;
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    CWnd view;
    ASSERT_TRUE(
        view.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(300, 100, 400, 200), frame.get(), AFX_IDW_PANE_FIRST));
    TestPane first, second, beside;
    ASSERT_TRUE(first.Make(frame.get(), 421, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(second.Make(frame.get(), 422, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(beside.Make(frame.get(), 423, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(first.DockToFrameWindow(CBRS_ALIGN_LEFT));
    CQelPDockingControlBar* pTabbedBar = NULL;
    ASSERT_NE(nullptr, second.AttachToTabWnd(&first, 0, TRUE, &pTabbedBar));
    CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pTabbedBar);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_TRUE(beside.DockToFrameWindow(CBRS_ALIGN_RIGHT));
    CQelPBaseTabWnd* pTabs = pTabbed->GetTabWindow();
    ASSERT_NE(nullptr, pTabs);
    ASSERT_EQ(2, pTabs->GetTabsNum());
    pTabs->SetActiveTab(1);
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    view.SetFocus();
    auto command = [&](UINT nID) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 1), 0); };
    auto InTabbed = [&]() {
        const HWND hFocus = ::GetFocus();
        return hFocus == pTabbed->GetSafeHwnd() || ::IsChild(pTabbed->GetSafeHwnd(), hFocus);
    };
    command(ID_NEXT_PANE);
    EXPECT_TRUE(InTabbed());
    EXPECT_EQ(0, pTabs->GetActiveTab()) << "entered forwards: the first tab";
    command(ID_NEXT_PANE);
    EXPECT_TRUE(InTabbed());
    EXPECT_EQ(1, pTabs->GetActiveTab()) << "then the next tab";
    command(ID_NEXT_PANE);
    EXPECT_EQ(beside.GetSafeHwnd(), ::GetFocus()) << "after the last tab the next pane";
    command(ID_NEXT_PANE);
    EXPECT_TRUE(InTabbed()) << "round the panes, past the view";
    EXPECT_EQ(0, pTabs->GetActiveTab());
    command(ID_PREV_PANE);
    EXPECT_EQ(beside.GetSafeHwnd(), ::GetFocus()) << "before the first tab the previous pane";
    command(ID_PREV_PANE);
    EXPECT_TRUE(InTabbed());
    EXPECT_EQ(1, pTabs->GetActiveTab()) << "entered backwards: the last tab";
    command(ID_PREV_PANE);
    EXPECT_TRUE(InTabbed());
    EXPECT_EQ(0, pTabs->GetActiveTab());
    frame->ShowWindow(SW_HIDE);
    view.DestroyWindow();
}

// A menu that carries the toolbar-list command shows the bars menu built
// with the label stored with the command: a label that asks for toolbars
// only leaves the panes out.
TEST(FrameCustomizeMenu, TheToolbarListIsBuiltWithTheLabelStoredWithItsCommand) {
    RecordingLookScope look;
    FrameHolder frame;
    frame->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 11));
    frame->m_dockManager.AddControlBar(&bar);
    TestPane pane;
    ASSERT_TRUE(pane.Make(frame.get(), 0xE800 - 12, CRect(0, 0, 150, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    auto listed = [&](UINT uiLabel) {
        frame.impl().EnableToolbarCustomization(TRUE, 40300, 0, NULL, FALSE, FALSE, uiLabel);
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 40300, L"Toolbars");
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        std::vector<UINT> ids;
        if (pMenu->Create(frame.get(), 100, 100, hMenu, FALSE, TRUE)) {
            for (int i = 0; i < pMenu->GetMenuItemCount(); i++) ids.push_back(pMenu->GetMenuItem(i)->m_nID);
            pMenu->SendMessage(WM_CLOSE);
        }
        ::DestroyMenu(hMenu);
        return ids;
    };
    const std::vector<UINT> all = listed(FALSE);
    EXPECT_EQ(1, std::count(all.begin(), all.end(), (UINT)(0xE800 - 11)));
    EXPECT_EQ(1, std::count(all.begin(), all.end(), (UINT)(0xE800 - 12)));
    const std::vector<UINT> toolbars = listed(TRUE);
    EXPECT_EQ(1, std::count(toolbars.begin(), toolbars.end(), (UINT)(0xE800 - 11)));
    EXPECT_EQ(0, std::count(toolbars.begin(), toolbars.end(), (UINT)(0xE800 - 12))) << "toolbars only";
    frame->m_dockManager.RemoveBarFromDockList(&bar);
    bar.DestroyWindow();
}

namespace {
// A frame whose hook refuses every menu it is asked about.
class RefusingHookFrame : public CQelPFrameWnd {
public:
    int m_nAsked = 0;
    BOOL OnShowPopupMenu(CQelPPopupMenu*) override {
        m_nAsked++;
        return FALSE;
    }
};
// A popup menu that shows the dialog of template 2101 (PaneResources.rc).
CQelPDlgPopupMenu* OpenDialogMenu(CWnd* pFrame) {
    CQelPDlgPopupMenu* pMenu = new CQelPDlgPopupMenu((CQelPRibbonButton*)NULL, 2101, 0);
    if (!pMenu->Create(pFrame, 100, 100, NULL, FALSE, TRUE)) return NULL;
    return pMenu;
}
}  // namespace

// A menu that only shows a dialog opens without the frame's hook; a
// plain menu is the hook's to decide.
TEST(FrameCustomizeMenu, AMenuThatShowsADialogOpensWithoutTheFramesHook) {
    RecordingLookScope look;
    RefusingHookFrame* pFrame = new RefusingHookFrame;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    CQelPPopupMenu* pPlain = new CQelPPopupMenu;
    EXPECT_FALSE(pPlain->Create(pFrame, 100, 100, hMenu, FALSE, TRUE));
    EXPECT_EQ(1, pFrame->m_nAsked);
    ::DestroyMenu(hMenu);
    CQelPDlgPopupMenu* pDialogMenu = OpenDialogMenu(pFrame);
    ASSERT_NE(nullptr, pDialogMenu);
    EXPECT_EQ(1, pFrame->m_nAsked) << "the hook is not asked";
    pDialogMenu->SendMessage(WM_CLOSE);
    pFrame->DestroyWindow();
}

// The wheel over a frame while a menu that shows a dialog is open: a menu
// the user left (the focus went elsewhere) closes; the wheel is not eaten.
TEST(FrameKeys, TheWheelClosesADialogMenuTheUserLeft) {
    RecordingLookScope look;
    FrameHolder frame;
    frame->ShowWindow(SW_SHOW);
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame.get(), 0x4322));
    CQelPDlgPopupMenu* pMenu = OpenDialogMenu(frame.get());
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(pMenu, CQelPPopupMenu::GetActiveMenu());
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    pMenu->m_pDlg->SetFocus();
    EXPECT_FALSE(frame.impl().ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0));
    EXPECT_TRUE(::IsWindow(hwndMenu)) << "the user is in the menu's dialog";
    edit.SetFocus();
    EXPECT_FALSE(frame.impl().ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), 0));
    EXPECT_FALSE(::IsWindow(hwndMenu)) << "the menu closed";
    if (::IsWindow(hwndMenu)) ::SendMessage(hwndMenu, WM_CLOSE, 0, 0);
    edit.DestroyWindow();
}

// A key while a menu that shows a dialog is open: with the focus in the
// dialog the key is the dialog's; with the focus elsewhere the menu closes
// and the key goes on.
TEST(FrameKeys, AKeyLeavesAMenuThatShowsADialogToItsDialogAndClosesItWhenTheUserLeft) {
    RecordingLookScope look;
    FrameHolder frame;
    frame->ShowWindow(SW_SHOW);
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame.get(), 0x4322));
    CQelPDlgPopupMenu* pMenu = OpenDialogMenu(frame.get());
    ASSERT_NE(nullptr, pMenu);
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    pMenu->m_pDlg->SetFocus();
    MSG inDialog = {::GetFocus(), WM_KEYDOWN, 'A', 0x001E0001};
    EXPECT_FALSE(frame->PreTranslateMessage(&inDialog)) << "the dialog's key";
    EXPECT_TRUE(::IsWindow(hwndMenu));
    edit.SetFocus();
    MSG outside = {edit.GetSafeHwnd(), WM_KEYDOWN, 'A', 0x001E0001};
    EXPECT_FALSE(frame->PreTranslateMessage(&outside)) << "the key goes on";
    EXPECT_FALSE(::IsWindow(hwndMenu)) << "the menu the user left closed";
    if (::IsWindow(hwndMenu)) ::SendMessage(hwndMenu, WM_CLOSE, 0, 0);
    edit.DestroyWindow();
}

namespace {
// A ribbon bar that counts the mouse-leave notices it gets.
class LeaveRibbon : public TestRibbonBar {
public:
    int m_nLeaves = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSELEAVE) m_nLeaves++;
        return TestRibbonBar::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

// A deactivated frame's visible ribbon drops its highlight (as when the mouse
// leaves it).
TEST(FrameImplRibbon, DeactivationClearsTheHighlightOfAVisibleRibbon) {
    FrameHolder frame;
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    LeaveRibbon ribbon;
    ASSERT_TRUE(ribbon.CreateIn(frame.get()));
    ribbon.m_nLeaves = 0;
    frame.impl().OnDeactivate();
    EXPECT_EQ(1, ribbon.m_nLeaves);
    const int nLeaves = ribbon.m_nLeaves;
    ribbon.ShowWindow(SW_HIDE);
    frame.impl().OnDeactivate();
    EXPECT_EQ(nLeaves, ribbon.m_nLeaves) << "a hidden ribbon";
    ribbon.DestroyWindow();
}

// While an item of the frame's view is UI-active in place the frame shows
// the system's caption (the owner-drawn one is off); afterwards it gives the
// caption up again, and the look is applied anew each time.
TEST(SdiFrame, AnItemUIActiveInPlaceTurnsTheOwnerDrawnCaptionOffWhileItIsActive) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    InPlaceScene scene;
    FrameHolder frame;
    scene.Show(frame.get());
    ASSERT_EQ(0u, frame->GetStyle() & WS_BORDER) << "the look draws the caption";
    ASSERT_TRUE(frame.impl().IsOwnerDrawCaption());
    auto takeLookChange = [&] {
        MSG msg;
        return ::PeekMessageW(&msg, frame.hwnd(), QelM_CHANGEVISUALMANAGER, QelM_CHANGEVISUALMANAGER, PM_REMOVE) != 0;
    };
    takeLookChange();
    scene.item.m_nItemState = COleClientItem::activeState;
    scene.doc.m_pInPlaceActiveItem = &scene.item;
    frame->RecalcLayout();
    EXPECT_FALSE(frame.impl().m_bInPlaceActive) << "active but not UI-active";
    scene.item.m_nItemState = COleClientItem::activeUIState;
    frame->RecalcLayout();
    EXPECT_TRUE(frame.impl().m_bInPlaceActive);
    EXPECT_FALSE(frame.impl().IsOwnerDrawCaption());
    EXPECT_EQ((DWORD)WS_CAPTION, frame->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(takeLookChange());
    scene.item.m_nItemState = COleClientItem::loadedState;
    frame->RecalcLayout();
    EXPECT_FALSE(frame.impl().m_bInPlaceActive);
    EXPECT_EQ(0u, frame->GetStyle() & WS_CAPTION) << "the caption is the look's again";
    EXPECT_TRUE(takeLookChange());
    frame->RecalcLayout();
    EXPECT_FALSE(takeLookChange()) << "nothing changed";
}

namespace {
// A library frame that counts its layout passes in which the dock manager
// lays the bars out (the class library's own pass of a resize runs with the
// dock manager frozen).
class LayoutCountingFrame : public CQelPFrameWnd {
public:
    int m_nLayouts = 0;
    void RecalcLayout(BOOL bNotify = TRUE) override {
        if (m_dockManager.LayoutEnabled) m_nLayouts++;
        CQelPFrameWnd::RecalcLayout(bNotify);
    }
};
}  // namespace

// A maximize, or a restore after a maximize, lays the frame out again; a
// plain resize only adjusts the docking layout.
TEST(SdiFrame, ARestoreAfterAMaximizeRecalculatesTheLayoutAPlainResizeOnlyAdjustsDocking) {
    LayoutCountingFrame* pFrame = new LayoutCountingFrame;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    const struct {
        UINT nType;
        int nLayouts;
        const char* what;
    } steps[] = {
        {SIZE_RESTORED, 0, "a plain resize"},
        {SIZE_MAXIMIZED, 2, "a maximize: the class library's pass and the frame's"},
        {SIZE_RESTORED, 2, "a restore after a maximize"},
        {SIZE_RESTORED, 0, "a plain resize again"},
    };
    for (const auto& step : steps) {
        pFrame->m_nLayouts = 0;
        pFrame->SendMessage(WM_SIZE, step.nType, MAKELPARAM(390, 290));
        EXPECT_EQ(step.nLayouts, pFrame->m_nLayouts) << step.what;
    }
    pFrame->DestroyWindow();
}

namespace {
// A ribbon bar that can be closed and counts its paints.
class PaintCountingRibbon : public TestRibbonBar {
public:
    int m_nPaints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PAINT) m_nPaints++;
        return TestRibbonBar::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

// Showing the bars again redraws a ribbon that came back with them.
TEST(FrameImplRibbon, ShowingTheBarsAgainRedrawsARibbonThatCameBack) {
    for (int mdi = 0; mdi < 2; mdi++) {
        CFrameWnd* pFrame = mdi ? (CFrameWnd*)new CQelPMDIFrameWnd : (CFrameWnd*)new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
        CQelPDockManager* pDock = CQelPFrameImpl::FromFrame(pFrame)->m_pDockManager;
        PaintCountingRibbon ribbon;
        ASSERT_TRUE(ribbon.CreateIn(pFrame));
        ribbon.SetControlBarStyle(ribbon.GetControlBarStyle() | QelCBRS_CLOSE);
        pDock->AddControlBar(&ribbon);
        auto showBars = [&](BOOL bShow) {
            if (mdi)
                ((CQelPMDIFrameWnd*)pFrame)->ShowControlBars(bShow);
            else
                ((CQelPFrameWnd*)pFrame)->ShowControlBars(bShow);
        };
        showBars(FALSE);
        ASSERT_FALSE(ribbon.IsWindowVisible()) << mdi;
        ribbon.m_nPaints = 0;
        showBars(TRUE);
        ASSERT_TRUE(ribbon.IsWindowVisible()) << mdi;
        EXPECT_LE(1, ribbon.m_nPaints) << mdi << ": painted at once";
        pDock->RemoveBarFromDockList(&ribbon);
        ribbon.DestroyWindow();
        pFrame->DestroyWindow();
    }
}
