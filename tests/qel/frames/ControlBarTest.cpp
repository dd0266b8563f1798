// The base control bar and the control bar: fixed layout, registry state and
// its key names, the archive part, the bars-in-dialog mode, messages passed
// to the owner, the layout of what holds a bar, floating, tabs, grey icons,
// copied state, the owner chain's translation, printing, creation from a
// dialog template, idle updates, the inside rectangle, stretching in a row
// and the pane menu.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDockBarRow.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "DialogTemplate.h"
#include "DockingFixture.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TabWndHost.h"
#include "TestWindow.h"

namespace {

// A registry value read back below HKEY_CURRENT_USER; -1 when missing.
int ReadDword(const CString& strKey, const wchar_t* value) {
    HKEY hKey = NULL;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return -1;
    DWORD dw = 0, cb = sizeof(dw), type = 0;
    const LONG result = RegQueryValueExW(hKey, value, NULL, &type, (LPBYTE)&dw, &cb);
    RegCloseKey(hKey);
    return result == ERROR_SUCCESS && type == REG_DWORD ? (int)dw : -1;
}

TEST(BaseControlBar, FixedLayoutStretchesOnlyAlongAStretchedAxis) {
    CQelPControlBar bar;
    EXPECT_EQ(CSize(0x7FFF, 0), bar.CalcFixedLayout(TRUE, TRUE));
    EXPECT_EQ(CSize(0, 0x7FFF), bar.CalcFixedLayout(TRUE, FALSE));
    EXPECT_EQ(CSize(0, 0), bar.CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(CSize(0, 0), bar.CalcFixedLayout(FALSE, FALSE));
}

// The key is numbered by the second argument (the window id when -1) with
// the third in hex after it, as a toolbar's own key.
TEST(BaseControlBar, TheStateKeyCarriesTheIdAndTheIndexInHex) {
    AppRegistryScope scope(L"BaseBarKey");
    TestWindow host;
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(host.Wnd(), 59392));
    ASSERT_TRUE(bar.CQelPBaseControlBar::SaveState(NULL, -1, 0x1F));
    const CString strSection = BuildRegistryPath(L"QelPBaseControlBars");
    EXPECT_EQ(1, ReadDword(strSection + L"QelPBaseControlBar-593921f", L"IsVisible"));
    ASSERT_TRUE(bar.CQelPBaseControlBar::SaveState(NULL, 77));
    EXPECT_EQ(1, ReadDword(strSection + L"QelPBaseControlBar-77", L"IsVisible"));
    // Loading marks the bar restored and takes the remembered visibility.
    bar.ShowWindow(SW_HIDE);
    FakeBar other(50, 20);
    ASSERT_TRUE(other.Make(host.Wnd(), 59392));
    EXPECT_FALSE(other.IsRestoredFromRegistry());
    EXPECT_TRUE(other.CQelPBaseControlBar::LoadState(NULL, -1, 0x1F));
    EXPECT_TRUE(other.IsRestoredFromRegistry());
    EXPECT_TRUE(other.GetRecentVisibleState());
    EXPECT_FALSE(other.CQelPBaseControlBar::LoadState(NULL, -1, 0x1E)) << "no such key";
}

TEST(BaseControlBar, SaveStateFailsWhenItsKeyCannotBeCreated) {
    AppRegistryScope scope(L"BaseBarNoKey");
    TestWindow host;
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(host.Wnd(), 5));
    // A key name longer than the registry allows.
    const CString strPath = BuildRegistryPath(L"QelPBaseControlBars") + CString(L'x', 300) + L"\\";
    EXPECT_FALSE(bar.CQelPBaseControlBar::SaveState(strPath));
    EXPECT_TRUE(bar.CQelPBaseControlBar::SaveState(NULL));
}

TEST(BaseControlBar, ALoadedAlignmentJoinsTheBarStyle) {
    TestWindow host;
    FakeBar source(50, 20), target(50, 20);
    ASSERT_TRUE(source.Make(host.Wnd(), 1));
    ASSERT_TRUE(target.Make(host.Wnd(), 2));
    source.SetBarAlignment(CBRS_ALIGN_TOP);
    target.SetBarAlignment(CBRS_ALIGN_LEFT);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.CQelPBaseControlBar::Serialize(ar);
    }
    EXPECT_EQ(8u, (UINT)file.GetLength());
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        target.CQelPBaseControlBar::Serialize(ar);
    }
    EXPECT_EQ((DWORD)(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT), target.GetBarStyle() & CBRS_ALIGN_ANY);
    EXPECT_TRUE(target.GetRecentVisibleState());
}

TEST(BaseControlBar, ABarInADialogProgramsMainDialogWorksWithoutADockSite) {
    DialogTemplate t(L"Main", 200, 100, WS_POPUP | WS_CAPTION);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.get(), NULL));
    CWinThread* pThread = AfxGetThread();
    CWnd* pSavedMain = pThread->m_pMainWnd;
    pThread->m_pMainWnd = &dialog;
    const BOOL bSaved = CQelPBaseControlBar::m_bBarsInDialog;
    CQelPBaseControlBar::m_bBarsInDialog = FALSE;
    {
        FakeBar bar(50, 20);
        ASSERT_TRUE(bar.Make(&dialog, 9));
        EXPECT_EQ(nullptr, bar.GetDockSiteFrameWnd());
        EXPECT_TRUE(CQelPBaseControlBar::m_bBarsInDialog);
        DWORD dwAlignment = 0;
        BOOL bOuter = FALSE;
        EXPECT_TRUE(bar.IsPointNearDockSite(CPoint(0, 0), dwAlignment, bOuter));
        EXPECT_TRUE(bar.InsertControlBar(&bar, NULL));
        EXPECT_EQ(nullptr, bar.ControlBarFromPoint(CPoint(0, 0), 5, TRUE, NULL));
        bar.AddControlBarToDockSite(&bar);  // nothing to add to, nothing happens
        bar.AdjustLayout();
        bar.DestroyWindow();
    }
    // While the flag is set even a bar with a dock site forwards nothing.
    {
        DockingFrame f;
        FakeBar* pBar = f.DockNewRow(CBRS_ALIGN_TOP, 80, 20);
        DWORD dwAlignment = 0;
        BOOL bOuter = FALSE;
        CQelPBaseControlBar::m_bBarsInDialog = FALSE;
        EXPECT_FALSE(pBar->IsPointNearDockSite(CPoint(-5000, -5000), dwAlignment, bOuter)) << "the flag off";
        EXPECT_NE(nullptr, pBar->GetDockSiteManager());
        CQelPBaseControlBar::m_bBarsInDialog = TRUE;
        EXPECT_TRUE(pBar->IsPointNearDockSite(CPoint(-5000, -5000), dwAlignment, bOuter));
        EXPECT_EQ(nullptr, pBar->GetDockSiteManager());
    }
    CQelPBaseControlBar::m_bBarsInDialog = bSaved;
    pThread->m_pMainWnd = pSavedMain;
    dialog.DestroyWindow();
}

// A window that records what its children send it.
class OwnerWindow : public CWnd {
public:
    std::vector<UINT> received;
    LRESULT answer = 0x1234;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if ((message >= WM_DRAWITEM && message <= WM_CHARTOITEM) || message == WM_COMPAREITEM || message == WM_NOTIFY ||
            message == WM_COMMAND) {
            received.push_back(message);
            return answer;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(BaseControlBar, OwnerDrawNotifyAndCommandMessagesReachTheOwner) {
    OwnerWindow owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(&owner, 3));
    const UINT messages[] = {0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x39, WM_NOTIFY, WM_COMMAND};
    NMHDR hdr = {NULL, 3, (UINT)NM_CLICK};
    for (UINT message : messages) {
        owner.received.clear();
        const LPARAM lParam = message == WM_NOTIFY ? (LPARAM)&hdr : 0;
        const LRESULT result = bar.SendMessage(message, message == WM_COMMAND ? 0x7777 : 0, lParam);
        ASSERT_EQ(1u, owner.received.size()) << std::hex << message;
        EXPECT_EQ(message, owner.received[0]);
        EXPECT_EQ(0x1234, result);
    }
    // A tooltip's text request the owner leaves empty goes on to the bar's
    // default processing, whose answer (0) replaces the owner's.
    NMTTDISPINFOW info = {};
    info.hdr = {NULL, 3, (UINT)TTN_GETDISPINFOW};
    info.lpszText = info.szText;
    owner.answer = 0x55;
    owner.received.clear();
    EXPECT_EQ(0, bar.SendMessage(WM_NOTIFY, 3, (LPARAM)&info));
    EXPECT_EQ(1u, owner.received.size());
    // With a text the owner's answer stands.
    wcscpy_s(info.szText, L"tip");
    EXPECT_EQ(0x55, bar.SendMessage(WM_NOTIFY, 3, (LPARAM)&info));
    bar.DestroyWindow();
    owner.DestroyWindow();
}

namespace {
// An MDI frame that counts its docking layout passes.
class LayoutCountingMDIFrame : public DocumentFrame<> {
public:
    int m_nLayouts = 0;
    void AdjustDockingLayout(HDWP hdwp = NULL) override {
        m_nLayouts++;
        DocumentFrame<>::AdjustDockingLayout(hdwp);
    }
};

// A bar that counts its non-client drawing and its data exchange.
class CountingBar : public FakeBar {
public:
    CountingBar() : FakeBar(80, 30) {}
    int m_nNonClient = 0;
    int m_nExchanges = 0;
    void DrawNonClient(CDC*) override { m_nNonClient++; }
    void DoDataExchange(CDataExchange*) override { m_nExchanges++; }
};

// A window whose PreTranslateMessage records the messages and takes them
// when told to.
class TranslatingWindow : public CWnd {
public:
    std::vector<UINT> seen;
    BOOL bTake = FALSE;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        seen.push_back(pMsg->message);
        return bTake;
    }
};
}  // namespace

// A bar's layout pass lays out what holds it: its mini frame, or the docking
// area of whichever library frame it docks in (an MDI frame too).
TEST(BaseControlBar, AdjustLayoutLaysOutTheMiniFrameOrTheMDIFrame) {
    DockingFrame f;
    FakeBar* pBar = f.NewBar(80, 30);
    ASSERT_TRUE(pBar->FloatControlBar(CRect(200, 200, 400, 300), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    pBar->CWnd::SetWindowPos(NULL, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->AdjustLayout();
    EXPECT_EQ(rectClient, DockingFrame::InParent(pBar)) << "the mini frame laid the bar out again";

    MDIFrameHolder<LayoutCountingMDIFrame> holder(CRect(0, 0, 600, 400), FALSE);
    ASSERT_TRUE(holder.IsMade());
    FakeBar bar(80, 30);
    ASSERT_TRUE(bar.Make(holder.get(), 4321));
    holder->m_nLayouts = 0;
    bar.AdjustLayout();
    EXPECT_EQ(1, holder->m_nLayouts);
    bar.DestroyWindow();
}

// A dock bar that grows or shrinks makes the frame it lies in lay out its
// docking area again, an MDI frame as much as an SDI one.
TEST(DockBar, AThicknessChangeLaysOutTheDockingAreaOfAnMDIFrame) {
    MDIFrameHolder<LayoutCountingMDIFrame> holder(CRect(0, 0, 600, 400), FALSE);
    ASSERT_TRUE(holder.IsMade());
    CQelPDockBar* pDockBar = new CQelPDockBar;
    pDockBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pDockBar->Create(CBRS_ALIGN_TOP, CRect(0, 0, 0, 0), holder.get(), 0));
    holder->m_nLayouts = 0;
    pDockBar->ResizeDockBarByOffset(12, TRUE);
    EXPECT_EQ(12, pDockBar->GetThickness());
    EXPECT_EQ(1, holder->m_nLayouts);
    pDockBar->ResizeDockBarByOffset(-12, FALSE);
    EXPECT_EQ(1, holder->m_nLayouts) << "asked not to";
    pDockBar->DestroyWindow();
}

// A dock bar offers the context menu of the OLE server frame active in
// place when there is one, else that of its own frame.
TEST(DockBar, TheContextMenuIsThatOfTheFrameActiveInPlace) {
    DockingFrame f;
    f.Manager().BarsMenuEnabled = FALSE;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    ASSERT_NE(nullptr, pDockBar);
    const WPARAM wDockBar = (WPARAM)pDockBar->GetSafeHwnd();
    CFrameWnd* pInPlace = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pInPlace->Create(NULL, L"In place", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    const HWND hwndInPlace = pInPlace->GetSafeHwnd();
    {
        MessageRecorder inPlace(hwndInPlace);
        MessageRecorder own(f.Frame()->GetSafeHwnd());
        CFrameWnd* pSaved = QelActiveInPlaceFrame;
        QelActiveInPlaceFrame = pInPlace;
        pDockBar->SendMessage(WM_CONTEXTMENU, wDockBar, MAKELPARAM(50, 50));
        QelActiveInPlaceFrame = pSaved;
        EXPECT_EQ(std::vector<WPARAM>{wDockBar}, inPlace.WParamsOf(QelTOOLBAR_POPUPMENU));
        EXPECT_EQ(0, own.Count(QelTOOLBAR_POPUPMENU));
        pDockBar->SendMessage(WM_CONTEXTMENU, wDockBar, MAKELPARAM(50, 50));
        EXPECT_EQ(std::vector<WPARAM>{wDockBar}, own.WParamsOf(QelTOOLBAR_POPUPMENU));
        EXPECT_EQ(1, inPlace.Count(QelTOOLBAR_POPUPMENU));
    }
    ::DestroyWindow(hwndInPlace);
}

// While one of its bars is suspended a dock bar ignores context menus.
TEST(DockBar, ASuspendedBarKeepsTheContextMenuAway) {
    DockingFrame f;
    f.Manager().BarsMenuEnabled = FALSE;
    FakeBar* pBar = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    const WPARAM wDockBar = (WPARAM)pDockBar->GetSafeHwnd();
    MessageRecorder own(f.Frame()->GetSafeHwnd());
    EXPECT_FALSE(pDockBar->HasSuspendedBar());
    pBar->SetSuspended(TRUE);
    EXPECT_TRUE(pDockBar->HasSuspendedBar());
    pDockBar->SendMessage(WM_CONTEXTMENU, wDockBar, MAKELPARAM(50, 50));
    EXPECT_EQ(0, own.Count(QelTOOLBAR_POPUPMENU));
    pBar->SetSuspended(FALSE);
    pDockBar->SendMessage(WM_CONTEXTMENU, wDockBar, MAKELPARAM(50, 50));
    EXPECT_EQ(1, own.Count(QelTOOLBAR_POPUPMENU));
}

// A dock bar made by hand on the heap goes with its window.
TEST(DockBar, ADockBarDeletesItselfWithItsWindow) {
    static int s_nDeleted = 0;
    class CountedDockBar : public CQelPDockBar {
    public:
        ~CountedDockBar() override { s_nDeleted++; }
    };
    DockingFrame f;
    s_nDeleted = 0;
    CountedDockBar* pDockBar = new CountedDockBar;
    ASSERT_TRUE(pDockBar->Create(CBRS_ALIGN_TOP, CRect(0, 0, 0, 0), f.Frame(), 0));
    pDockBar->DestroyWindow();
    EXPECT_EQ(1, s_nDeleted);
}

// A bar whose close is pressed while it floats hides its mini frame when the
// frame may close; a docked bar stays as it is.
TEST(ControlBar, TheCloseOfAFloatingBarHidesItsMiniFrame) {
    class ClosingBar : public FakeBar {
    public:
        ClosingBar() : FakeBar(80, 30) {}
        void OnPressCloseButton() override { CQelPControlBar::OnPressCloseButton(); }
    };
    DockingFrame f;
    ClosingBar bar;
    ASSERT_TRUE(bar.Make(f.Frame(), 4323));
    bar.OnPressCloseButton();
    EXPECT_NE(0u, bar.GetStyle() & WS_VISIBLE) << "not floating";
    ASSERT_TRUE(bar.FloatControlBar(CRect(200, 200, 400, 300), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_TRUE(pMiniFrame->IsWindowVisible());
    bar.OnPressCloseButton();
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    bar.DestroyWindow();
}

// Floating at a rectangle gives the new mini frame the bar's recent
// floating rectangle as its last floating place; the bar's own stays as it
// was until the frame records its place (when dragged or docked back).
TEST(ControlBar, FloatingCopiesTheRecentFloatingRectangleIntoTheFrame) {
    DockingFrame f;
    FakeBar* pBar = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    const CRect rectRecent(120, 140, 320, 240);
    pBar->m_recentDockInfo.m_rectRecentFloatingRect = rectRecent;
    ASSERT_TRUE(pBar->FloatControlBar(CRect(200, 200, 400, 300), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_EQ(rectRecent, pBar->m_recentDockInfo.m_rectRecentFloatingRect);
    EXPECT_EQ(rectRecent, pMiniFrame->GetRecentFloatingRect());
    // Docked back from the frame, the bar remembers where the frame stood.
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    pMiniFrame->DockToRecentPos();
    EXPECT_EQ(rectFrame, pBar->m_recentDockInfo.m_rectRecentFloatingRect);
}

// Floating is being the one bar of a mini frame.
TEST(BaseControlBar, ABarFloatsOnlyAsTheOneBarOfItsMiniFrame) {
    TestWindow host;
    CQelPMiniFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Floating", WS_POPUP | WS_CAPTION,
                               CRect(300, 300, 500, 500), host.Wnd(), 0));
    FakeBar bar(80, 30);
    ASSERT_TRUE(bar.Make(&frame, 4322));
    EXPECT_EQ(0, frame.HasBar());
    EXPECT_TRUE(bar.IsDocked()) << "a mini frame holding no bar";
    frame.AddControlBar(&bar);
    ASSERT_EQ(1, frame.HasBar());
    EXPECT_FALSE(bar.IsDocked());
    EXPECT_TRUE(bar.IsFloating());
    frame.RemoveControlBar(&bar);
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// A bar that is a tab answers through its tab: visible while the tab window
// and the tab are shown, floating when the tab is detachable, and showing or
// hiding shows or hides the tab.
TEST(BaseControlBar, ATabIsVisibleFloatsAndShowsThroughItsTab) {
    // A bar that is a tab by the base bar's rule: any tab window as parent
    // (a control bar asks for a tabbed pane around the tab window).
    class BaseRuleBar : public FakeBar {
    public:
        BaseRuleBar() : FakeBar(80, 30) {}
        BOOL IsTabbed() const override { return CQelPBaseControlBar::IsTabbed(); }
    };
    TestWindow host;
    CQelPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 300, 200), host.Wnd(), 1000));
    tabs.ShowWindow(SW_SHOW);
    BaseRuleBar bar;
    ASSERT_TRUE(bar.Make(&tabs, 4323));
    tabs.AddTab(&bar, L"bar", (UINT)-1, FALSE);
    ASSERT_TRUE(bar.IsTabbed());
    const int iTab = tabs.GetTabFromHwnd(bar.GetSafeHwnd());
    ASSERT_GE(iTab, 0);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_FALSE(bar.CanFloat()) << "its tab is not detachable";
    tabs.EnableTabDetach(iTab, TRUE);
    EXPECT_TRUE(bar.CanFloat());
    tabs.ShowWindow(SW_HIDE);
    EXPECT_FALSE(bar.IsVisible()) << "the tab window is hidden";
    tabs.ShowWindow(SW_SHOW);
    bar.ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(tabs.IsTabVisible(iTab));
    EXPECT_FALSE(bar.IsVisible());
    bar.ShowControlBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(tabs.IsTabVisible(iTab));
    // A new small icon becomes the tab's icon.
    ASSERT_EQ(nullptr, tabs.GetTabHicon(iTab));
    bar.SetIcon(::LoadIconW(NULL, MAKEINTRESOURCEW(32516)), FALSE);
    EXPECT_NE(nullptr, tabs.GetTabHicon(iTab));
    tabs.RemoveAllTabs();
}

// A pane of a multi-pane floating frame inserted into the docking is only
// entered in the floating bars' id map.
TEST(BaseControlBar, InsertingAPaneOfAMultiPaneFrameRegistersItsId) {
    DockingFrame f;
    TestPane pane;
    ASSERT_TRUE(
        pane.Make(f.Frame(), 4324, CRect(0, 0, 150, 200), TRUE, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI));
    ASSERT_TRUE(pane.FloatControlBar(CRect(300, 300, 500, 500), 0, true));
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pane.GetParentMiniFrame()));
    CQelPMiniFrameWnd::RegisterBarId(&pane, FALSE);
    ASSERT_EQ(nullptr, CQelPMiniFrameWnd::FindFloatingBarById(4324));
    EXPECT_TRUE(pane.InsertControlBar(&pane, NULL));
    EXPECT_EQ(&pane, CQelPMiniFrameWnd::FindFloatingBarById(4324));
}

// While the look recolours images a bar's icon is a grey copy, made once
// and made anew for a new icon.
TEST(BaseControlBar, TheIconIsAGreyCopyWhileTheLookRecoloursImages) {
    TestWindow host;
    FakeBar bar(80, 30);
    ASSERT_TRUE(bar.Make(host.Wnd(), 4325));
    const HICON hIcon = ::LoadIconW(NULL, MAKEINTRESOURCEW(32512));
    bar.SetIcon(hIcon, FALSE);
    RecordingLookScope look;
    EXPECT_EQ(hIcon, bar.GetIcon(FALSE)) << "the look does not recolour";
    look.Set(QelVMSlot_UsesRecoloredImages, TRUE);
    const HICON hGray = bar.GetIcon(FALSE);
    ASSERT_NE(nullptr, hGray);
    EXPECT_NE(hIcon, hGray);
    EXPECT_EQ(hGray, bar.GetIcon(FALSE)) << "made once";
    EXPECT_EQ(nullptr, bar.GetIcon(TRUE)) << "no big icon, no copy";
    bar.SetIcon(::LoadIconW(NULL, MAKEINTRESOURCEW(32516)), FALSE);
    const HICON hGrayNew = bar.GetIcon(FALSE);
    EXPECT_NE(nullptr, hGrayNew);
    EXPECT_NE(hIcon, hGrayNew);
    bar.DestroyWindow();
}

TEST(BaseControlBar, CopyStateTakesTheOtherBarsPlaceAndStyles) {
    DockingFrame f;
    FakeBar* pSource = f.NewBar(80, 30);
    pSource->SetEnabledAlignment(CBRS_ALIGN_LEFT);
    pSource->SetBarStyle(CBRS_ALIGN_RIGHT | CBRS_TOOLTIPS);
    pSource->SetControlBarStyle(QelCBRS_CLOSE);
    pSource->SetRecentVisibleState(TRUE);
    TestWindow host;
    FakeBar target(80, 30);
    ASSERT_TRUE(target.Make(host.Wnd(), 4326, 0));
    ASSERT_EQ(nullptr, target.GetDockSiteFrameWnd());
    target.CopyState(pSource);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, target.GetEnabledAlignment());
    EXPECT_EQ((DWORD)(CBRS_ALIGN_RIGHT | CBRS_TOOLTIPS), target.GetBarStyle());
    EXPECT_EQ((DWORD)QelCBRS_CLOSE, target.GetControlBarStyle());
    EXPECT_TRUE(target.GetRecentVisibleState());
    EXPECT_EQ(f.Frame(), target.GetDockSiteFrameWnd());
    target.DestroyWindow();
}

namespace {
// A bar that answers its recent visible state itself.
class OwnVisibilityBar : public FakeBar {
public:
    OwnVisibilityBar() : FakeBar(80, 30) {}
    BOOL bAnswer = TRUE;
    BOOL GetRecentVisibleState() const override { return bAnswer; }
};
}  // namespace

// The dock row of a hidden frame is shown by what its restored bars answer for
// their recent visible state, an answer a bar may give itself.
TEST(BaseControlBar, TheRecentVisibleStateIsTheBarsOwnAnswer) {
    DockingFrame f;
    ASSERT_FALSE(f.Frame()->IsWindowVisible());
    OwnVisibilityBar bar;
    ASSERT_TRUE(bar.Make(f.Frame(), 4328));
    f.DockAt(&bar, CBRS_ALIGN_TOP, CPoint(0, 0));
    CQelPDockBarRow* pRow = bar.GetDockBarRow();
    ASSERT_NE(nullptr, pRow);
    bar.SetRestoredFromRegistry(TRUE);
    for (BOOL bAnswer : {TRUE, FALSE, TRUE}) {
        bar.bAnswer = bAnswer;
        bar.SetRecentVisibleState(!bAnswer);
        pRow->UpdateVisibleState(FALSE);
        EXPECT_EQ(bAnswer, pRow->IsVisible());
    }
    bar.DestroyWindow();
}

// The owner and its parents see the bar's messages first; one that takes
// a message ends the translation.
TEST(BaseControlBar, TheOwnerChainTranslatesTheBarsMessagesFirst) {
    TranslatingWindow owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(&owner, 3));
    // A message that is no input, which the bar's own dialog keys leave alone.
    MSG msg = {bar.GetSafeHwnd(), WM_APP + 5, 0, 0};
    EXPECT_FALSE(bar.PreTranslateMessage(&msg));
    ASSERT_EQ(1u, owner.seen.size());
    EXPECT_EQ((UINT)(WM_APP + 5), owner.seen[0]);
    owner.bTake = TRUE;
    EXPECT_TRUE(bar.PreTranslateMessage(&msg));
    bar.DestroyWindow();
    owner.DestroyWindow();
}

namespace {
// A window that records the commands it is sent.
class CommandWindow : public CWnd {
public:
    std::vector<WPARAM> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(wParam);
        return TRUE;
    }
};
}  // namespace

// After the owner chain the dialog manager moves between the bar's controls
// and presses its buttons; an edit box gets the keys it asks for, once. Each
// message is taken as the thread's loop takes it: dispatched unless the bar
// answers that it was translated.
TEST(BaseControlBar, TheDialogManagerMovesBetweenTheControlsAndLeavesAnEditItsKeys) {
    CommandWindow owner;
    ASSERT_TRUE(
        owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    FakeBar bar(200, 150);
    ASSERT_TRUE(bar.Make(&owner, 3));
    bar.MoveWindow(0, 0, 200, 150);
    const DWORD dwEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    CEdit first, second, lines;
    ASSERT_TRUE(first.Create(dwEdit, CRect(5, 5, 150, 25), &bar, 11));
    ASSERT_TRUE(second.Create(dwEdit, CRect(5, 30, 150, 50), &bar, 12));
    ASSERT_TRUE(lines.Create(dwEdit | ES_MULTILINE | ES_WANTRETURN, CRect(5, 55, 150, 100), &bar, 13));
    first.SetFocus();
    ASSERT_EQ(first.GetSafeHwnd(), ::GetFocus());
    auto deliver = [&](HWND hwnd, UINT message, WPARAM wParam) {
        MSG msg = {hwnd, message, wParam, 1};
        if (!bar.PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    };
    auto textOf = [](CEdit& edit) {
        CString str;
        edit.GetWindowText(str);
        return str;
    };

    // Characters, arrows and other keys: the edit's own.
    deliver(first.GetSafeHwnd(), WM_CHAR, 'x');
    deliver(first.GetSafeHwnd(), WM_CHAR, 'y');
    EXPECT_EQ(CString(L"xy"), textOf(first)) << "each character typed once";
    deliver(first.GetSafeHwnd(), WM_KEYDOWN, VK_LEFT);
    int nStart = -1, nEnd = -1;
    first.GetSel(nStart, nEnd);
    EXPECT_EQ(1, nStart) << "the caret moved one place";
    deliver(first.GetSafeHwnd(), WM_KEYDOWN, VK_DELETE);
    EXPECT_EQ(CString(L"x"), textOf(first));
    deliver(first.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(first.GetSafeHwnd(), ::GetFocus()) << "Down stays in a single-line edit";

    // Tab moves to the next control.
    deliver(first.GetSafeHwnd(), WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(second.GetSafeHwnd(), ::GetFocus());

    // Enter with no default button sends the bar IDOK, which goes on to its owner.
    // (The edits' own notices reach the owner too: only IDOK is counted.)
    auto okCommands = [&] { return std::count(owner.commands.begin(), owner.commands.end(), (WPARAM)IDOK); };
    deliver(second.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(1, okCommands());

    // A multi-line edit asks for every key: Enter and Tab stay its own.
    lines.SetFocus();
    {
        MessageRecorder keys(lines.GetSafeHwnd());
        for (WPARAM nKey : {(WPARAM)VK_RETURN, (WPARAM)VK_TAB}) deliver(lines.GetSafeHwnd(), WM_KEYDOWN, nKey);
        EXPECT_EQ(std::vector<WPARAM>({VK_RETURN, VK_TAB}), keys.WParamsOf(WM_KEYDOWN));
    }
    EXPECT_EQ(lines.GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(1, okCommands());

    // A key of the bar window itself is the bar's: the dialog manager does not
    // make Enter an IDOK.
    {
        MessageRecorder keys(bar.GetSafeHwnd());
        deliver(bar.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN);
        EXPECT_EQ(std::vector<WPARAM>({VK_RETURN}), keys.WParamsOf(WM_KEYDOWN));
    }
    EXPECT_EQ(1, okCommands());
    bar.DestroyWindow();
    owner.DestroyWindow();
}

// Every bar answers the base bar's operations, a dock bar as much as a pane:
// the base's answers, and a pane's own through a base bar pointer.
TEST(BaseControlBar, EveryBarAnswersTheOperationsOfTheBase) {
    DockingFrame f;
    CQelPBaseControlBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    ASSERT_NE(nullptr, pDockBar);
    EXPECT_FALSE(pDockBar->CanBeTabbedDocument());
    EXPECT_FALSE(pDockBar->IsTabbedDocument());
    EXPECT_FALSE(pDockBar->IsInMultiMiniFrame());
    EXPECT_FALSE(pDockBar->CanJoinTabs());
    EXPECT_EQ(0, pDockBar->GetCaptionHeight());
    EXPECT_EQ(nullptr, pDockBar->CreateDefaultMiniFrame(CRect(10, 10, 100, 100)));
    EXPECT_FALSE(pDockBar->DockToFrameWindow(CBRS_ALIGN_LEFT));
    const CRect rectBefore = DockingFrame::InParent(pDockBar);
    pDockBar->EnableGripper(TRUE);
    pDockBar->OnBarStyleChanged();
    pDockBar->OnPaneSizeChanged(5);
    pDockBar->OnMovePaneDivider(5);
    EXPECT_EQ(rectBefore, DockingFrame::InParent(pDockBar));
    EXPECT_FALSE(pDockBar->IsRestoredFromRegistry());
    pDockBar->SetRestoredFromRegistry(TRUE);
    EXPECT_TRUE(pDockBar->IsRestoredFromRegistry());
    pDockBar->SetRestoredFromRegistry(FALSE);
    EXPECT_FALSE(pDockBar->IsRestoredFromRegistry());

    f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane pane;
    ASSERT_TRUE(pane.Make(f.Frame(), 4340, CRect(0, 0, 200, 300)));
    CQelPBaseControlBar* pBase = &pane;
    EXPECT_TRUE(pBase->CanJoinTabs());
    EXPECT_TRUE(pBase->DockToFrameWindow(CBRS_ALIGN_LEFT));
    EXPECT_NE(nullptr, pane.GetDefaultSlider());
    EXPECT_GT(pBase->GetCaptionHeight(), 0);
    pBase->EnableGripper(FALSE);
    EXPECT_EQ(0, pBase->GetCaptionHeight());
    EXPECT_FALSE(pBase->IsInMultiMiniFrame());
    pane.DestroyWindow();

    // A pane that may share a floating frame floats in a frame of several panes.
    TestPane multi;
    ASSERT_TRUE(
        multi.Make(f.Frame(), 4341, CRect(0, 0, 200, 300), TRUE, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI));
    ASSERT_TRUE(multi.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(multi.FloatControlBar(CRect(300, 200, 500, 500), 0, true));
    pBase = &multi;
    EXPECT_TRUE(pBase->IsInMultiMiniFrame());
    multi.DestroyWindow();

    CQelPOutlookBarPane outlookPane;
    EXPECT_TRUE(static_cast<CQelPBaseControlBar*>(&outlookPane)->CanJoinTabs());
}

// A control bar's layout pass: in a dock row it records its full-size
// rectangle, in a floating frame the frame lays it out again.
TEST(ControlBar, RecalcLayoutRecordsTheHomeInARowAndLetsTheFloatingFrameLayOut) {
    DockingFrame f;
    FakeBar* pBar = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    pBar->CWnd::SetWindowPos(NULL, 40, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_NE(40, pBar->FullSizeInParent().left);
    pBar->RecalcLayout();
    EXPECT_EQ(CRect(40, 0, 140, 24), pBar->FullSizeInParent());

    ASSERT_TRUE(pBar->FloatControlBar(CRect(200, 200, 400, 300), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    pBar->CWnd::SetWindowPos(NULL, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->RecalcLayout();
    EXPECT_EQ(rectClient, DockingFrame::InParent(pBar));
}

// A control bar is a tab only in the tab window of a tabbed pane or tabbed
// toolbar (or wrapped in a pane that is such a tab): a bar in a plain tab
// window is not.
TEST(ControlBar, OnlyATabOfATabbedPaneIsTabbed) {
    DockingFrame f;
    TabWndHost<> host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP, L"Tab", 0);
    ASSERT_TRUE(host.bCreated);
    FakeBar bar(80, 30);
    ASSERT_TRUE(bar.Make(&host.tab, 4342));
    EXPECT_FALSE(bar.IsTabbed());
    EXPECT_TRUE(bar.CQelPBaseControlBar::IsTabbed()) << "the base bar's rule: any tab window";
    bar.DestroyWindow();

    f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane first, second;
    ASSERT_TRUE(first.Make(f.Frame(), 4343, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(second.Make(f.Frame(), 4344, CRect(0, 0, 200, 300)));
    ASSERT_TRUE(first.DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_NE(nullptr, second.AttachToTabWnd(&first, 0, TRUE, NULL));
    EXPECT_TRUE(second.IsTabbed());
    EXPECT_TRUE(first.IsTabbed());
}

// With the class-wide option a bar that floats loses its window region.
TEST(ControlBar, AFloatingBarLosesItsRegionOnlyWithTheOption) {
    DockingFrame f;
    for (BOOL bDrop : {FALSE, TRUE}) {
        SCOPED_TRACE(bDrop);
        CQelPControlBar::m_bDropRegionOnFloat = bDrop;
        FakeBar* pBar = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
        pBar->SetWindowRgn(::CreateEllipticRgn(0, 0, 100, 24), FALSE);
        ASSERT_TRUE(pBar->FloatControlBar(CRect(200, 200, 400, 300), 0, true));
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(bDrop != FALSE, ::GetWindowRgn(pBar->GetSafeHwnd(), hRgn) == ERROR);
        ::DeleteObject(hRgn);
    }
    CQelPControlBar::m_bDropRegionOnFloat = FALSE;
}

// A bar floated off an OLE container frame lets that frame lay out again.
TEST(ControlBar, FloatingABarOfAnOLEContainerFrameLaysTheFrameOut) {
    class CountingContainerFrame : public CQelPOleCntrFrameWnd {
    public:
        CountingContainerFrame() : CQelPOleCntrFrameWnd(NULL) {}
        void RecalcLayout(BOOL) override { m_nLayouts++; }
        int m_nLayouts = 0;
    };
    CountingContainerFrame* pFrame = new CountingContainerFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"Container", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    FakeBar bar(80, 30);
    ASSERT_TRUE(bar.Make(pFrame, 4345));
    ASSERT_EQ(pFrame, bar.GetDockSiteFrameWnd());
    pFrame->m_dockManager.LayoutEnabled = FALSE;  // only the float's own re-layout counts
    pFrame->m_nLayouts = 0;
    ASSERT_TRUE(bar.FloatControlBar(CRect(200, 200, 400, 300), 0, true));
    EXPECT_EQ(1, pFrame->m_nLayouts);
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

// An OLE container's frame keeps the server's bars for print preview, and
// its outer dock area is what the bars leave.
TEST(DockManager, AnOLEContainersFrameKeepsItsBarsAndHasNoOuterArea) {
    CQelPOleCntrFrameWnd* pFrame = new CQelPOleCntrFrameWnd(NULL);  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"Container", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    CQelPDockManager& m = pFrame->m_dockManager;
    ASSERT_TRUE(m.EnableDocking(CBRS_ALIGN_ANY));
    EXPECT_TRUE(m.IsOleContainerMode());
    FakeBar bar(80, 30);
    ASSERT_TRUE(bar.Make(pFrame, 4346));
    m.AttachBarToDockSite(&bar, m.FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetDockBarID(), NULL);
    // A pane docked inside the dock bars would leave an outer area larger
    // than the inner one in any other frame.
    m.EnabledDockAlignment = CBRS_ALIGN_ANY;
    TestPane pane;
    ASSERT_TRUE(pane.Make(pFrame, 4347, CRect(0, 0, 120, 200)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m.RecalcDockLayout();
    EXPECT_EQ(m.InnerDockRect, m.OuterDockRect);
    m.ShowFloatingFrames(TRUE);
    EXPECT_TRUE(m.BarsHidden);
    EXPECT_TRUE(m.HiddenBars.IsEmpty());
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    m.ShowFloatingFrames(FALSE);
    EXPECT_FALSE(m.BarsHidden);
    pane.DestroyWindow();
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

// WM_PRINT with the non-client flag draws the bar's non-client area.
TEST(BaseControlBar, PrintingTheNonClientAreaDrawsIt) {
    TestWindow host;
    CountingBar bar;
    ASSERT_TRUE(bar.Make(host.Wnd(), 4327));
    HDC hdc = ::CreateCompatibleDC(NULL);
    bar.SendMessage(WM_PRINT, (WPARAM)hdc, PRF_CLIENT);
    EXPECT_EQ(0, bar.m_nNonClient);
    bar.SendMessage(WM_PRINT, (WPARAM)hdc, PRF_NONCLIENT);
    EXPECT_EQ(1, bar.m_nNonClient);
    ::DeleteDC(hdc);
    bar.DestroyWindow();
}

// A bar made from a dialog template has the template's controls, the id
// it was given, its size remembered, and its data exchanged on creation.
TEST(BaseControlBar, ABarIsMadeFromADialogTemplate) {
    TestWindow host;
    CountingBar bar;
    bar.SetBarTemplate(MAKEINTRESOURCE(2101));
    ASSERT_TRUE(bar.Make(host.Wnd(), 4328));
    EXPECT_EQ(4328, bar.GetDlgCtrlID());
    EXPECT_NE(nullptr, bar.GetDlgItem(1001));
    EXPECT_NE(nullptr, bar.GetDlgItem(1002));
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), bar.GetDialogSize());
    EXPECT_GT(rect.Width(), 0);
    EXPECT_EQ(1, bar.m_nExchanges) << "WM_INITDIALOG exchanges the data once";
    bar.DestroyWindow();
}

namespace {
// A bar that counts its command updates.
class UpdateCountingBar : public FakeBar {
public:
    UpdateCountingBar() : FakeBar(80, 20) {}
    int m_nUpdates = 0;
    void OnUpdateCmdUI(CWnd*, BOOL) override { m_nUpdates++; }
};
}  // namespace

// The idle command update reaches a visible bar only while its dock bar is
// shown.
TEST(BaseControlBar, ABarOnAHiddenDockBarGetsNoCommandUpdate) {
    DockingFrame f;
    UpdateCountingBar bar;
    ASSERT_TRUE(bar.Make(f.Frame(), 4329));
    f.Manager().AttachBarToDockSite(&bar, f.DockBar(CBRS_ALIGN_TOP)->GetDockBarID(), NULL);
    ASSERT_NE(nullptr, bar.GetParentDockBar());
    bar.GetParentDockBar()->ModifyStyle(0, WS_VISIBLE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(1, bar.m_nUpdates);
    bar.GetParentDockBar()->ModifyStyle(WS_VISIBLE, 0);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(1, bar.m_nUpdates) << "its dock bar is hidden";
    bar.GetParentDockBar()->ModifyStyle(0, WS_VISIBLE);
    bar.DestroyWindow();
}

TEST(ControlBar, CalcInsideRectTakesBordersStyleBitsAndTheGripper) {
    TestWindow host;
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(host.Wnd(), 4));
    const struct {
        DWORD style;
        BOOL horz;
        CRect inside;
    } cases[] = {
        {0, TRUE, CRect(6, 2, 94, 38)},
        {CBRS_BORDER_LEFT, TRUE, CRect(7, 2, 94, 38)},
        {CBRS_BORDER_ANY, TRUE, CRect(7, 3, 93, 37)},
        {CBRS_GRIPPER, TRUE, CRect(13, 2, 94, 38)},
        {CBRS_GRIPPER | CBRS_FLOATING, TRUE, CRect(6, 2, 94, 38)},
        {0, FALSE, CRect(2, 6, 98, 34)},
        {CBRS_BORDER_TOP | CBRS_GRIPPER, FALSE, CRect(2, 14, 98, 34)},
    };
    for (const auto& c : cases) {
        bar.SetBarStyle(c.style);
        CRect rect(0, 0, 100, 40);
        bar.CalcInsideRect(rect, c.horz);
        EXPECT_EQ(c.inside, rect) << std::hex << c.style << " " << c.horz;
    }
}

TEST(ControlBar, RegistryStateRoundTrips) {
    AppRegistryScope scope(L"ControlBarState");
    TestWindow host;
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(host.Wnd(), 0x6001));
    bar.m_recentDockInfo.m_rectRecentFloatingRect = CRect(10, 20, 210, 90);
    bar.m_rectRecentDocked = CRect(5, 0, 105, 24);
    bar.m_recentDockInfo.m_dwRecentAlignment = CBRS_ALIGN_LEFT;
    bar.m_recentDockInfo.m_nRecentRowIndex = 2;
    bar.SetMRUWidth(333);
    ASSERT_TRUE(bar.SaveState(NULL, -1, 3));
    const CString strKey = BuildRegistryPath(L"QelControlBars") + L"QelPControlBar-245773";
    EXPECT_EQ(0x6001, ReadDword(strKey, L"ID"));
    EXPECT_EQ(2, ReadDword(strKey, L"RecentRowIndex"));
    EXPECT_EQ(0, ReadDword(strKey, L"IsFloating"));
    EXPECT_EQ(333, ReadDword(strKey, L"MRUWidth"));
    EXPECT_EQ(0, ReadDword(strKey, L"PinState"));
    EXPECT_EQ(0, ReadDword(strKey, L"IsMaximized"));

    FakeBar back(50, 20);
    ASSERT_TRUE(back.Make(host.Wnd(), 0x6001));
    ASSERT_TRUE(back.LoadState(NULL, -1, 3));
    EXPECT_EQ(CRect(10, 20, 210, 90), back.m_recentDockInfo.m_rectRecentFloatingRect);
    EXPECT_EQ(CRect(5, 0, 105, 24), back.m_rectRecentDocked);
    EXPECT_EQ(CRect(5, 0, 105, 24), back.m_recentDockInfo.m_rectRecentDockedRect);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, back.m_recentDockInfo.m_dwRecentAlignment);
    EXPECT_EQ(2, back.m_recentDockInfo.m_nRecentRowIndex);
    EXPECT_EQ(333, back.GetMRUWidth());
    EXPECT_FALSE(back.LoadState(NULL, -1, 4));
}

TEST(ControlBar, ADockedBarSavesWhereItStands) {
    AppRegistryScope scope(L"ControlBarDocked");
    DockingFrame f;
    f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    FakeBar* b = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    ASSERT_TRUE(b->SaveState());
    CString strKey;
    strKey.Format(L"%sQelPControlBar-%d", (LPCTSTR)BuildRegistryPath(L"QelControlBars"), b->GetDlgCtrlID());
    EXPECT_EQ(1, ReadDword(strKey, L"RecentRowIndex"));
    EXPECT_EQ(CBRS_ALIGN_TOP, ReadDword(strKey, L"RecentFrameAlignment"));
}

// Every button-up on a bar, also one that ends no drag, lets the bar's row
// arrange its bars again.
TEST(ControlBar, AButtonUpWithoutADragLetsTheRowArrangeItsBars) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 100, 24);
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    // b is put over a behind the row's back.
    b->CWnd::SetWindowPos(NULL, 50, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(50, DockingFrame::InParent(b).left);
    b->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0, DockingFrame::InParent(a).left);
    EXPECT_EQ(100, DockingFrame::InParent(b).left) << "pushed out of a's way";
}

// A bar docked again on the dock bar it stands on leaves its place there
// first and takes the new one: docked into a rectangle below its row, it
// goes to a new row of its own.
TEST(ControlBar, ABarDockedAgainOnItsOwnDockBarTakesTheNewPlace) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 100, 24);
    ASSERT_EQ(pDockBar, b->GetParentDockBar());
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    ASSERT_EQ(1, DockingFrame::RowCount(pDockBar));
    CRect rect(CPoint(200, 100), CSize(100, 24));  // below the one row
    pDockBar->ClientToScreen(&rect);
    ASSERT_TRUE(b->DockControlBar(pDockBar, &rect, 4));
    EXPECT_EQ(pDockBar, b->GetParentDockBar());
    EXPECT_EQ(2, DockingFrame::RowCount(pDockBar));
    EXPECT_NE(a->GetDockBarRow(), b->GetDockBarRow());
    EXPECT_EQ(24, DockingFrame::InParent(b).top) << "in the second row";
}

TEST(ControlBar, StretchBarIsCappedByTheExpandAndTheShrinkRoom) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24, 70);
    EXPECT_EQ(0, a->GetAvailableExpandSize());
    EXPECT_EQ(30, a->GetAvailableStretchSize());
    EXPECT_EQ(0, a->StretchBar(25, NULL)) << "nothing to grow back to";
    EXPECT_EQ(100, DockingFrame::InParent(a).Width());
    EXPECT_EQ(-30, a->StretchBar(-50, NULL));
    EXPECT_EQ(70, DockingFrame::InParent(a).Width());
    EXPECT_EQ(30, a->GetAvailableExpandSize());
    EXPECT_EQ(30, a->StretchBar(45, NULL));
    EXPECT_EQ(CRect(0, 0, 100, 24), DockingFrame::InParent(a));
}

// A context menu manager that records the menu it is asked to track and
// answers a chosen command.
class RecordingMenus : public CQelPContextMenuManager {
public:
    struct Item {
        int id;
        CString text;
        UINT state;
    };
    std::vector<Item> items;
    int nTracked = 0;
    int nAnswer = 0;
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd*, BOOL) override {
        nTracked++;
        items.clear();
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
            wchar_t text[64] = {};
            ::GetMenuStringW(hMenu, i, text, 64, MF_BYPOSITION);
            items.push_back({(int)::GetMenuItemID(hMenu, i), text, ::GetMenuState(hMenu, i, MF_BYPOSITION)});
        }
        return (UINT)nAnswer;
    }
};

TEST(ControlBar, ThePaneMenuOffersFloatDockTabbedDocumentAutoHideAndHide) {
    DockingFrame f;
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    CQelPContextMenuManager* pSaved = g_pContextMenuManager;
    {
        RecordingMenus menus;
        const struct {
            int id;
            const wchar_t* text;
            bool grey, checked;
        } expected[] = {{-102, L"浮动(&F)", false, false},
                        {-103, L"停靠(&D)", false, true},
                        {-106, L"选项卡式文档(&T)", true, false},
                        {-104, L"自动隐藏(&A)", true, false},
                        {-105, L"隐藏(&H)", false, false}};
        ASSERT_TRUE(a->OnShowControlBarMenu(CPoint(10, 10)));
        ASSERT_EQ(5u, menus.items.size());
        for (size_t i = 0; i < 5; i++) {
            SCOPED_TRACE(expected[i].id);
            EXPECT_EQ(expected[i].id, menus.items[i].id);
            EXPECT_EQ(CString(expected[i].text), menus.items[i].text);
            EXPECT_EQ(expected[i].grey, (menus.items[i].state & MF_GRAYED) != 0);
            EXPECT_EQ(expected[i].checked, (menus.items[i].state & MF_CHECKED) != 0);
        }
        // Hide runs the bar's close button; a bar that cannot close has it greyed.
        menus.nAnswer = -105;
        a->OnShowControlBarMenu(CPoint(10, 10));
        EXPECT_EQ(1, a->m_nClosePressed);
        a->SetControlBarStyle(QelCBRS_FLOAT);
        menus.nAnswer = 0;
        a->OnShowControlBarMenu(CPoint(10, 10));
        EXPECT_NE(0u, menus.items[4].state & MF_GRAYED);

        // With the class-wide option disallowed items are deleted.
        CQelPControlBar::m_bRemoveDisabledMenuItems = TRUE;
        a->OnShowControlBarMenu(CPoint(10, 10));
        CQelPControlBar::m_bRemoveDisabledMenuItems = FALSE;
        ASSERT_EQ(2u, menus.items.size());
        EXPECT_EQ(-102, menus.items[0].id);
        EXPECT_EQ(-103, menus.items[1].id);

        // No alignment and no floating: no menu at all.
        a->SetControlBarStyle(0);
        a->SetEnabledAlignment(0);
        const int nTracked = menus.nTracked;
        EXPECT_FALSE(a->OnShowControlBarMenu(CPoint(10, 10)));
        EXPECT_EQ(nTracked, menus.nTracked);
    }
    g_pContextMenuManager = pSaved;
}

// Whether the cursor takes a bar off its dock bar or onto one. A bar that is
// not on a dock bar docks onto the top dock bar when the cursor is inside it,
// or near it by no more than the sensitivity (15) scaled by how much of the
// bar lies on the dock bar's far side of the cursor.
TEST(ControlBar, TheDockStatusAtTheCursorTakesABarOffItsDockBarOrOntoOne) {
    DockingFrame f;
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    CQelPDockBar* pTop = f.DockBar(CBRS_ALIGN_TOP);
    CRect rectTop;
    pTop->GetWindowRect(&rectTop);
    ASSERT_EQ(24, rectTop.Height());
    CRect rectA;
    a->GetWindowRect(&rectA);

    // Docked: it stays while the cursor is inside the dock bar.
    CQelPBaseControlBar* pDockBar = NULL;
    SetCursorPos(rectA.left + 50, rectTop.top + 12);
    EXPECT_EQ(0, a->GetDockStatusAtCursor(15, &pDockBar));
    EXPECT_EQ(pTop, pDockBar);
    SetCursorPos(rectA.left + 50, rectTop.bottom + 30);
    EXPECT_NE(0, a->GetDockStatusAtCursor(15, &pDockBar)) << "out of the dock bar";
    EXPECT_EQ(nullptr, pDockBar);

    // Not docked: a bar 40 pixels high, its top at a given distance below the
    // dock bar's bottom (negative: over it).
    FakeBar* b = f.NewBar(80, 40);
    const struct {
        int barTop;     // the bar's top below the dock bar's bottom
        int cursor;     // the cursor below the dock bar's bottom
        DWORD enabled;  // the bar's enabled alignment
        int status;
    } cases[] = {
        {-30, -5, CBRS_ALIGN_ANY, 1},   // the cursor inside the dock bar
        {-30, -5, CBRS_ALIGN_LEFT, 0},  // a dock bar the bar may not dock to
        {2, 10, CBRS_ALIGN_ANY, 1},     // 32 of 40 below the cursor: 15 * 80 % = 12 >= 10
        {-20, 12, CBRS_ALIGN_ANY, 0},   // 8 of 40 below the cursor: 15 * 20 % = 3 < 12
        {12, 14, CBRS_ALIGN_ANY, 1},    // 38 of 40: 15 * 95 % = 14 >= 14
        {30, 40, CBRS_ALIGN_ANY, 0},    // no dock bar within the sensitivity
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.barTop << " " << c.cursor);
        b->SetEnabledAlignment(c.enabled);
        CRect rect(CPoint(rectA.left + 200, rectTop.bottom + c.barTop), CSize(80, 40));
        f.Frame()->ScreenToClient(&rect);
        b->MoveWindow(rect, FALSE, NULL);
        SetCursorPos(rectA.left + 230, rectTop.bottom + c.cursor);
        pDockBar = NULL;
        EXPECT_EQ(c.status, b->GetDockStatusAtCursor(15, &pDockBar));
        if (c.status == 1) EXPECT_EQ(pTop, pDockBar);
    }
}

// A change of layout direction is the library's right-to-left flag; a
// horizontal docked bar goes back to its full-size rectangle, a vertical one
// stays where it is.
TEST(ControlBar, ALayoutDirectionChangeSetsTheLibraryFlagAndPutsAHorizontalBarHome) {
    const BOOL bSavedRTL = g_QelGlobalData.bIsRTL;
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(40, 0), 100, 24);
    FakeBar* v = f.DockNewRow(CBRS_ALIGN_LEFT, 100, 24);
    const CRect rectHome = DockingFrame::InParent(a);
    a->CWnd::SetWindowPos(NULL, 70, 0, 60, 24, SWP_NOZORDER | SWP_NOACTIVATE);
    v->CWnd::SetWindowPos(NULL, 0, 30, 24, 70, SWP_NOZORDER | SWP_NOACTIVATE);
    a->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_TRUE(g_QelGlobalData.bIsRTL);
    EXPECT_EQ(rectHome, DockingFrame::InParent(a));
    v->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_EQ(CRect(0, 30, 24, 100), DockingFrame::InParent(v));
    a->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    EXPECT_FALSE(g_QelGlobalData.bIsRTL);
    g_QelGlobalData.bIsRTL = bSavedRTL;
}

// Resizing to a rectangle: below the minimum size the edge that did not move
// stays and the moved one gives way; the change of size is answered.
TEST(ControlBar, ResizingToARectangleKeepsTheEdgeThatDidNotMove) {
    TestWindow host;
    FakeBar bar(100, 30, 60);
    ASSERT_TRUE(bar.Make(host.Wnd(), 17));
    bar.SetBarAlignment(CBRS_ALIGN_TOP);
    const CRect rectStart(10, 10, 110, 40);
    const struct {
        CRect to;  // the rectangle asked for (host client = screen offset below)
        BOOL ignoreMin;
        CRect result;
        CSize delta;
    } cases[] = {
        {CRect(10, 10, 150, 40), FALSE, CRect(10, 10, 150, 40), CSize(40, 0)},
        {CRect(70, 10, 110, 40), FALSE, CRect(50, 10, 110, 40), CSize(-40, 0)},  // left edge moved
        {CRect(10, 10, 50, 40), FALSE, CRect(10, 10, 70, 40), CSize(-40, 0)},    // right edge moved
        {CRect(70, 10, 110, 40), TRUE, CRect(70, 10, 110, 40), CSize(-60, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.left << "," << c.to.right << " " << c.ignoreMin);
        CRect rectMove = rectStart;
        bar.MoveWindow(rectMove, FALSE, NULL);
        CRect rect = c.to;
        host.Wnd()->ClientToScreen(&rect);
        SIZE delta = {0, 0};
        bar.CalcResizeDelta(&delta, rect);
        if (!c.ignoreMin) EXPECT_EQ(c.delta, CSize(delta));
        CSize sizeStretched;
        HDWP hdwp = NULL;
        bar.ResizeToRect(sizeStretched, rect, c.ignoreMin, hdwp);
        EXPECT_EQ(c.delta, sizeStretched);
        EXPECT_EQ(c.result, DockingFrame::InParent(&bar));
    }
}

// A bar that replaces another takes its options, minimum size and the
// places it was docked and floating last.
TEST(ControlBar, CopyBarStateTakesTheOptionsTheMinimumSizeAndTheRecentPlaces) {
    TestWindow host;
    CQelPControlBar from;
    ASSERT_TRUE(from.Create(NULL, WS_CHILD, CRect(0, 0, 50, 20), host.Wnd(), 31));
    from.m_bFirstOption = FALSE;
    from.m_bSecondOption = FALSE;
    from.SetActivateOnRestore(FALSE);
    from.SetMinSize(CSize(33, 12));
    from.m_recentDockInfo.m_rectRecentFloatingRect = CRect(5, 6, 105, 66);
    from.m_recentDockInfo.m_dwRecentAlignment = CBRS_ALIGN_RIGHT;
    from.m_rectRecentDocked = CRect(1, 2, 3, 4);
    from.m_bRecentFloatingState = TRUE;
    from.SetEnabledAlignment(CBRS_ALIGN_LEFT);
    CQelPControlBar to;
    ASSERT_TRUE(to.Create(NULL, WS_CHILD, CRect(0, 0, 50, 20), host.Wnd(), 32));
    ASSERT_TRUE(to.m_bFirstOption && to.m_bSecondOption && to.GetActivateOnRestore());
    to.CopyBarState(&from);
    EXPECT_FALSE(to.m_bFirstOption);
    EXPECT_FALSE(to.m_bSecondOption);
    EXPECT_FALSE(to.GetActivateOnRestore());
    CSize sizeMin;
    to.GetMinSize(sizeMin);
    EXPECT_EQ(CSize(33, 12), sizeMin);
    EXPECT_EQ(CRect(5, 6, 105, 66), to.m_recentDockInfo.m_rectRecentFloatingRect);
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, to.m_recentDockInfo.m_dwRecentAlignment);
    EXPECT_EQ(CRect(1, 2, 3, 4), to.m_rectRecentDocked);
    EXPECT_TRUE(to.m_bRecentFloatingState);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, to.GetEnabledAlignment()) << "the base bar's state";
    to.DestroyWindow();
    from.DestroyWindow();
}

// The full-size rectangle moves (mirrored along a horizontal bar in a
// right-to-left parent) and orders bars along their dock bar.
TEST(ControlBar, TheFullSizeRectangleMovesMirroredInARightToLeftParent) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(40, 0), 100, 24);
    const CRect rectFull = a->GetFullSizeRect();
    EXPECT_TRUE(a->IsLeftOf(CPoint(rectFull.left - 1, rectFull.top)));
    EXPECT_FALSE(a->IsLeftOf(CPoint(rectFull.left + 1, rectFull.top)));
    a->OffsetVirtualRect(10, 0);
    EXPECT_EQ(rectFull.left + 10, a->GetFullSizeRect().left);
    a->SetVirtualRectSize(70, 24);
    EXPECT_EQ(70, a->GetFullSizeRect().Width());
    // In a right-to-left dock bar client coordinates count from the right:
    // the same move is the other way round there.
    const CRect rectInParent = a->FullSizeInParent();
    f.DockBar(CBRS_ALIGN_TOP)->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    a->OffsetVirtualRect(10, 5);
    EXPECT_EQ(rectInParent + CPoint(-10, 5), a->FullSizeInParent());
    f.DockBar(CBRS_ALIGN_TOP)->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

// The pin of the floating frame a bar leaves comes back with the next
// floating frame.
TEST(ControlBar, ThePinOfTheFloatingFrameComesBackWhenTheBarFloatsAgain) {
    DockingFrame f;
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    ASSERT_TRUE(a->FloatControlBar(CRect(200, 200, 300, 260), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = a->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_FALSE(pMiniFrame->IsPinned());
    pMiniFrame->SetPinned(TRUE);
    ASSERT_TRUE(a->DockControlBar(f.DockBar(CBRS_ALIGN_TOP), NULL, 4));
    EXPECT_EQ(1, a->GetPinState());
    ASSERT_TRUE(a->FloatControlBar(CRect(200, 200, 300, 260), 0, true));
    ASSERT_NE(nullptr, a->GetParentMiniFrame());
    EXPECT_TRUE(a->GetParentMiniFrame()->IsPinned());
}

// Cancelling a drag (WM_CANCELMODE) releases the capture and destroys the
// floating frame that carried the bar in the drag.
TEST(ControlBar, CancellingADragDestroysTheFrameThatCarriedTheBar) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(40, 0), 100, 24);
    CRect rect;
    a->GetWindowRect(&rect);
    SetCursorPos(rect.left + 10, rect.top + 10);
    a->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ASSERT_EQ(a->GetSafeHwnd(), ::GetCapture());
    HWND hwndCarrier = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    a->m_hwndMiniFrameToBeClosed = hwndCarrier;
    a->SendMessage(WM_CANCELMODE);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(a->GetDragMode());
    EXPECT_FALSE(::IsWindow(hwndCarrier));
    EXPECT_EQ(nullptr, a->m_hwndMiniFrameToBeClosed);
}

// A press on a bar that floats alone moves its floating frame; the release
// on the bar ends that move.
TEST(ControlBar, APressOnABarFloatingAloneMovesItsFrame) {
    DockingFrame f;
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    ASSERT_TRUE(a->FloatControlBar(CRect(200, 200, 300, 260), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = a->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_TRUE(pMiniFrame->IsWindowVisible());
    CRect rect;
    a->GetWindowRect(&rect);
    SetCursorPos(rect.left + 5, rect.top + 5);
    a->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(pMiniFrame->IsDragging());
    EXPECT_TRUE(a->m_bWasFloatingBeforeMove);
    EXPECT_EQ(pMiniFrame->GetSafeHwnd(), ::GetCapture());
    a->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(pMiniFrame->IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
}

// A bar made with the float bit gets its drag outline ready for it.
TEST(ControlBar, ABarThatMayFloatHasItsDragOutlineReady) {
    TestWindow host;
    CQelPControlBar floating, fixed;
    ASSERT_TRUE(floating.Create(NULL, WS_CHILD, CRect(0, 0, 50, 20), host.Wnd(), 41, QelCBRS_FLOAT));
    ASSERT_TRUE(fixed.Create(NULL, WS_CHILD, CRect(0, 0, 50, 20), host.Wnd(), 42, QelCBRS_CLOSE));
    EXPECT_EQ(&floating, floating.GetDragFrameImpl().m_pDraggedWnd);
    EXPECT_EQ(nullptr, fixed.GetDragFrameImpl().m_pDraggedWnd);
    floating.DestroyWindow();
    fixed.DestroyWindow();
}

// ---- Outline drag -----------------------------------------------------------------------------------------

// The outline frames the drag object draws on the desktop.
struct DrawnOutline {
    CRect rect;
    int nThickness;
    bool bHasLast;
};
std::vector<DrawnOutline> g_outlines;
void RecordOutline(LPCRECT lpRect, int nThickness, LPCRECT lpRectLast, int) {
    g_outlines.push_back({*lpRect, nThickness, lpRectLast != NULL});
}

// A plain bar dragged in outline mode moves only its outline; at the drop
// the outline is taken away and, since a plain bar's target search names the
// bar itself, the bar stays docked where it was.
TEST(ControlBar, AnOutlineDragOfAPlainBarMovesOnlyItsOutline) {
    DockingFrame f;
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    a->SetDockingMode(QelDockOutline);
    CQelPDockBar* pTop = f.DockBar(CBRS_ALIGN_TOP);
    const CRect rectBefore = DockingFrame::InParent(a);
    CQelPDragFrameImpl::DrawRectSink = RecordOutline;
    g_outlines.clear();

    CRect rect;
    a->GetWindowRect(&rect);
    SetCursorPos(rect.left + 10, rect.top + 10);
    a->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ASSERT_EQ(a->GetSafeHwnd(), ::GetCapture());
    // Into the middle of the frame, away from every edge strip.
    CRect rectClient = f.Client();
    f.Frame()->ClientToScreen(&rectClient);
    const CPoint ptDrop = rectClient.CenterPoint();
    SetCursorPos(ptDrop.x, ptDrop.y);
    a->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptDrop.x - rect.left, ptDrop.y - rect.top));
    ASSERT_EQ(1u, g_outlines.size()) << "the outline follows the cursor";
    EXPECT_EQ(4, g_outlines[0].nThickness) << "where the bar would float";
    EXPECT_TRUE(g_outlines[0].rect.PtInRect(ptDrop));
    EXPECT_EQ(rectBefore, DockingFrame::InParent(a)) << "the bar itself stays";

    a->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptDrop.x - rect.left, ptDrop.y - rect.top));
    CQelPDragFrameImpl::DrawRectSink = NULL;
    ASSERT_EQ(2u, g_outlines.size());
    EXPECT_EQ(g_outlines[0].rect, g_outlines[1].rect) << "drawn again: taken away";
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(a->GetDragMode());
    EXPECT_EQ(pTop, a->GetParentDockBar());
    EXPECT_EQ(nullptr, a->GetParentMiniFrame());
    EXPECT_EQ(rectBefore, DockingFrame::InParent(a));
}

// Esc in the middle of an outline drag takes the outline away and ends the drag.
TEST(ControlBar, EscapeTakesTheOutlineAwayAndEndsTheDrag) {
    DockingFrame f;
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    a->SetDockingMode(QelDockOutline);
    CQelPDragFrameImpl::DrawRectSink = RecordOutline;
    g_outlines.clear();
    CRect rect;
    a->GetWindowRect(&rect);
    SetCursorPos(rect.left + 10, rect.top + 10);
    a->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    CRect rectClient = f.Client();
    f.Frame()->ClientToScreen(&rectClient);
    SetCursorPos(rectClient.CenterPoint().x, rectClient.CenterPoint().y);
    a->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    ASSERT_EQ(1u, g_outlines.size());
    a->SendMessage(WM_CHAR, VK_ESCAPE, 0);
    CQelPDragFrameImpl::DrawRectSink = NULL;
    ASSERT_EQ(2u, g_outlines.size());
    EXPECT_EQ(g_outlines[0].rect, g_outlines[1].rect);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(a->GetDragMode());
}

// ---- Destruction ------------------------------------------------------------------------------------------

// A bar whose window goes leaves the dock manager's list and the floating
// frame that held it; that frame, left empty, goes too.
TEST(ControlBar, ADestroyedBarLeavesTheDockManagerAndItsFloatingFrame) {
    DockingFrame f;
    FakeBar* a = f.NewBar(80, 30);
    f.Manager().AddControlBar(a, TRUE);
    ASSERT_NE(nullptr, f.Manager().Bars.Find(a));
    a->DestroyWindow();
    EXPECT_EQ(nullptr, f.Manager().Bars.Find(a));

    FakeBar* b = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    ASSERT_TRUE(b->FloatControlBar(CRect(200, 200, 300, 260), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = b->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    const HWND hwndFrame = pMiniFrame->GetSafeHwnd();
    b->DestroyWindow();
    EXPECT_EQ(nullptr, pMiniFrame->GetControlBar());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndFrame); }, 2000)) << "the empty frame goes";
}

}  // namespace
