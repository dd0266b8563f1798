// The messages the SDI and the MDI frame share: each kind of library main
// frame hands its non-client painting, activation and size, its theme and DPI
// changes, Alt mnemonics, the toolbar messages of the customization and the
// bars menu, the View commands of the bars and context help to the frame
// implementation in the same way. Every case runs on both frames.
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPToolBar.h"
#include "CQelPWorkspace.h"
#include "FrameTestDoubles.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// A library main frame of one kind: made hidden with its dock bars, destroyed
// at the end; its implementation and dock manager as the frame holds them.
struct MainFrame {
    const char* name;
    CFrameWnd* frame = nullptr;
    CQelPFrameImpl* impl = nullptr;
    CQelPDockManager* dock = nullptr;

    MainFrame(bool mdi, DWORD dwStyle = WS_OVERLAPPEDWINDOW, const CRect& rect = CRect(40, 40, 640, 480))
        : name(mdi ? "MDI frame" : "SDI frame") {
        if (mdi) {
            CQelPMDIFrameWnd* p = new CQelPMDIFrameWnd;
            if (p->Create(NULL, L"Frame", dwStyle, rect)) Bind(p);
        } else {
            CQelPFrameWnd* p = new CQelPFrameWnd;
            if (p->Create(NULL, L"Frame", dwStyle, rect)) Bind(p);
        }
    }
    ~MainFrame() {
        if (frame != nullptr && ::IsWindow(frame->GetSafeHwnd())) frame->DestroyWindow();
    }
    template <class T>
    void Bind(T* p) {
        frame = p;
        impl = &p->m_Impl;
        dock = &p->m_dockManager;
        dock->EnableDocking(CBRS_ALIGN_ANY);
    }
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return frame->SendMessage(msg, wParam, lParam); }
};

// Runs a check on a new frame of each kind.
void ForEachFrame(const std::function<void(MainFrame&)>& check, DWORD dwStyle = WS_OVERLAPPEDWINDOW) {
    for (bool mdi : {false, true}) {
        MainFrame f(mdi, dwStyle);
        ASSERT_NE(nullptr, f.frame) << f.name;
        check(f);
    }
}

// A look that paints the frames and their captions.
struct OwnerDrawnLook {
    RecordingLookScope look;
    OwnerDrawnLook() {
        look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
        look.Set(QelVMSlot_GetNcButtonSize, CSize(20, 18));
    }
};

}  // namespace

// ---- The non-client area under a look that paints it ----

TEST(FrameMessages, BothFramesLetTheLookPaintAndActivateTheirNonClientArea) {
    OwnerDrawnLook owner;
    ForEachFrame([&](MainFrame& f) {
        owner.look.ClearLog();
        f.Send(WM_NCPAINT, 1);
        EXPECT_EQ(1, owner.look.Count(QelVMSlot_OnNcPaint)) << f.name << ": the look paints the frame";
        f.frame->ShowWindow(SW_SHOWNOACTIVATE);
        owner.look.ClearLog();
        f.Send(WM_NCACTIVATE, TRUE);
        EXPECT_EQ(1, owner.look.Count(QelVMSlot_OnNcActivate)) << f.name << ": the look draws the activation";
        f.frame->ShowWindow(SW_HIDE);
    });
}

TEST(FrameMessages, BothFramesMakeRoomForTheCaptionTheLookDraws) {
    OwnerDrawnLook owner;
    // The frame dropped WS_BORDER (and with it the system's caption) for the
    // look; the frame implementation gives the caption's height back.
    ForEachFrame([&](MainFrame& f) {
        ASSERT_EQ(0u, f.frame->GetStyle() & WS_BORDER) << f.name;
        CRect rectWindow, rectClient;
        f.frame->GetWindowRect(&rectWindow);
        f.frame->GetClientRect(&rectClient);
        f.frame->ClientToScreen(&rectClient);
        EXPECT_GE(rectClient.top - rectWindow.top, ::GetSystemMetrics(SM_CYCAPTION)) << f.name;
        EXPECT_LE(rectClient.top - rectWindow.top,
                  ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CYFRAME) + 2)
            << f.name;
    });
}

TEST(FrameMessages, BothFramesRedoTheirLookOnThemeDpiAndCompositionChanges) {
    OwnerDrawnLook owner;
    ForEachFrame([&](MainFrame& f) {
        for (UINT msg : {(UINT)WM_THEMECHANGED, 0x02E0u /* WM_DPICHANGED */, (UINT)WM_DWMCOMPOSITIONCHANGED}) {
            owner.look.ClearLog();
            f.Send(msg);
            EXPECT_EQ(1, owner.look.Count(QelVMSlot_OnSetWindowRegion)) << f.name << " " << std::hex << msg;
            EXPECT_EQ(msg == WM_THEMECHANGED ? 1 : 0, owner.look.Count(QelVMSlot_OnUpdateSystemColors))
                << f.name << ": the system colours come again on a theme change only";
        }
    });
}

TEST(FrameMessages, AFrameWithoutACaptionTakesTheWorkAreaAsItsMaximizedSize) {
    OwnerDrawnLook owner;
    ForEachFrame(
        [&](MainFrame& f) {
            MINMAXINFO mmi = {};
            mmi.ptMaxSize = CPoint(1, 1);
            f.Send(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
            CRect rectArea;
            ASSERT_TRUE(f.impl->GetMaximizedArea(rectArea)) << f.name;
            EXPECT_EQ(rectArea.Size(), CSize(mmi.ptMaxSize)) << f.name;
        },
        WS_POPUP | WS_THICKFRAME);
}

// ---- Keys ----

TEST(FrameMessages, BothFramesAnswerAltLettersAVisibleBarTakes) {
    ForEachFrame([&](MainFrame& f) {
        LetterBar bar('B');
        ASSERT_TRUE(bar.Create(f.frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 3)) << f.name;
        EXPECT_EQ(0xFFFF0002u, (DWORD)f.Send(WM_MENUCHAR, MAKEWPARAM('B', MF_POPUP), 0)) << f.name;
        EXPECT_NE(0xFFFF0002u, (DWORD)f.Send(WM_MENUCHAR, MAKEWPARAM('Q', MF_POPUP), 0)) << f.name;
        bar.DestroyWindow();
    });
}

// ---- Toolbars ----

TEST(FrameMessages, BothFramesMakeAndDeleteUserToolbarsAndAllowTheBarsMenu) {
    AppRegistryScope registry(L"FrameMessagesUserToolbars");
    CQelPWorkspace workspace;
    ForEachFrame([&](MainFrame& f) {
        f.impl->InitUserToolbars(NULL, 0xE900 - 50, 0xE900 - 49);
        CQelPToolBar* pBar = (CQelPToolBar*)f.Send(QelTOOLBAR_CREATE, 0, (LPARAM)L"Mine");
        ASSERT_NE(nullptr, pBar) << f.name << ": the customization's New makes a toolbar";
        EXPECT_EQ(0xE900 - 50, pBar->GetDlgCtrlID()) << f.name;
        EXPECT_EQ(1, (int)f.impl->GetUserToolbars().GetCount()) << f.name;
        EXPECT_EQ(TRUE, (BOOL)f.Send(QelTOOLBAR_DELETE, 0, (LPARAM)pBar)) << f.name;
        EXPECT_EQ(0, (int)f.impl->GetUserToolbars().GetCount()) << f.name;
        EXPECT_EQ(TRUE, (BOOL)f.Send(QelTOOLBAR_POPUPMENU, (WPARAM)f.frame->GetSafeHwnd(), 0))
            << f.name << ": the frame allows the bars menu";
    });
}

TEST(FrameMessages, TheViewCommandsShowAndHideTheBarOfTheirIdInBothFrames) {
    ForEachFrame([&](MainFrame& f) {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(f.frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) << f.name;
        f.dock->AddControlBar(&bar);
        CheckRecorder shown(ID_VIEW_TOOLBAR);
        EXPECT_TRUE(f.frame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_UPDATE_COMMAND_UI, &shown, NULL)) << f.name;
        EXPECT_EQ(1, shown.m_nCheck) << f.name;

        f.Send(WM_COMMAND, ID_VIEW_TOOLBAR);
        EXPECT_FALSE(bar.IsVisible()) << f.name << ": View -> Toolbar hides a shown bar";
        CheckRecorder hidden(ID_VIEW_TOOLBAR);
        EXPECT_TRUE(f.frame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_UPDATE_COMMAND_UI, &hidden, NULL)) << f.name;
        EXPECT_EQ(0, hidden.m_nCheck) << f.name;
        f.Send(WM_COMMAND, ID_VIEW_TOOLBAR);
        EXPECT_TRUE(bar.IsVisible()) << f.name << ": and shows it again";

        // Without a status bar the command is not the frame's.
        CheckRecorder none(ID_VIEW_STATUS_BAR);
        f.frame->OnCmdMsg(ID_VIEW_STATUS_BAR, CN_UPDATE_COMMAND_UI, &none, NULL);
        EXPECT_EQ(-1, none.m_nCheck) << f.name;
        f.dock->RemoveBarFromDockList(&bar);
        bar.DestroyWindow();
    });
}

// ---- Help ----

namespace {
// A window that, reached from inside the frame's help-mode loop, looks at
// the frame and the toolbars, asks for help without data as the loop's own
// request would, and ends help mode with Esc.
class HelpModeSpy : public CWnd {
public:
    CFrameWnd* m_pFrame = nullptr;
    std::function<BOOL()> m_inContextHelp;
    BOOL m_bSawMark = FALSE;
    BOOL m_bSawBarsInHelpMode = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_APP) return CWnd::WindowProc(message, wParam, lParam);
        m_bSawMark = m_inContextHelp();
        m_bSawBarsInHelpMode = CQelPToolBar::IsContextHelpMode();
        m_pFrame->WinHelp(0);
        m_pFrame->HtmlHelp(0);
        m_pFrame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        return 0;
    }
};
// The application object for one test; the test program's own comes back.
struct AppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~AppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};
}  // namespace

TEST(FrameMessages, ContextHelpRunsInBothFramesAndItsOwnRequestDoesNotStartItAgain) {
    AppScope restore;
    HelpRecordingApp app;
    ForEachFrame([&](MainFrame& f) {
        f.frame->ShowWindow(SW_SHOWNOACTIVATE);
        CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, f.frame);
        CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, f.frame);
        HelpModeSpy spy;
        spy.m_pFrame = f.frame;
        spy.m_inContextHelp = [&] { return pMdi != nullptr ? pMdi->IsInContextHelp() : pSdi->IsInContextHelp(); };
        ASSERT_TRUE(spy.CreateEx(0, AfxRegisterWndClass(0), L"spy", WS_POPUP, CRect(0, 0, 1, 1), NULL, 0));
        app.m_requests.clear();
        spy.PostMessage(WM_APP);
        f.Send(WM_COMMAND, ID_CONTEXT_HELP);
        EXPECT_TRUE(spy.m_bSawMark) << f.name << ": the command runs the frame's context help";
        EXPECT_TRUE(spy.m_bSawBarsInHelpMode) << f.name << ": the toolbars are in help mode meanwhile";
        EXPECT_TRUE(app.m_requests.empty()) << f.name << ": its own request without data goes nowhere";
        EXPECT_FALSE(spy.m_inContextHelp()) << f.name;
        EXPECT_FALSE(CQelPToolBar::IsContextHelpMode()) << f.name;
        // Outside context help a request without data goes on.
        f.frame->WinHelp(0);
        f.frame->HtmlHelp(0);
        EXPECT_EQ(2u, app.m_requests.size()) << f.name;
        spy.DestroyWindow();
    });
}

// ---- Activation ----

namespace {
// A window standing in for the ribbon's open backstage view.
class BackstageStandIn : public CWnd {
public:
    BOOL Make(CWnd* pParent) {
        return CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), pParent, 0x4321);
    }
};
}  // namespace

// An activation that comes from (or goes to) a popup window holding the
// user's attention leaves the frame as it is; any other activation focuses
// an open backstage view.
TEST(FrameMessages, BothFramesIgnoreAnActivationOfAPopupWindowThatHoldsTheUser) {
    ForEachFrame([&](MainFrame& f) {
        f.frame->ShowWindow(SW_SHOW);
        BackstageStandIn view;
        ASSERT_TRUE(view.Make(f.frame)) << f.name;
        f.impl->m_pBackstageView = &view;
        CQelPPopupWindow popup;
        ASSERT_TRUE(
            popup.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 20, 20), NULL, 0))
            << f.name;
        popup.m_bMouseOver = TRUE;
        f.frame->SetFocus();
        f.Send(WM_ACTIVATE, WA_ACTIVE, (LPARAM)popup.GetSafeHwnd());
        EXPECT_NE(view.GetSafeHwnd(), ::GetFocus()) << f.name << ": the popup holds the user";
        popup.m_bMouseOver = FALSE;
        f.Send(WM_ACTIVATE, WA_ACTIVE, (LPARAM)popup.GetSafeHwnd());
        EXPECT_EQ(view.GetSafeHwnd(), ::GetFocus()) << f.name;
        f.impl->m_pBackstageView = NULL;
        popup.DestroyWindow();
        view.DestroyWindow();
    });
}

// After a taskbar tab brought the MDI frame back the frame lays itself out
// again (when it was minimized) and recalculates its non-client area; only
// with the taskbar support of the system and the workspace's option.
TEST(FrameMessages, AfterATaskbarTabActivatedItTheMdiFrameLaysItselfOutAgain) {
    AppRegistryScope registry(L"FrameMessagesTaskbar");
    CQelPWorkspace workspace;
    const BOOL bWin7 = g_QelGlobalData.bIsWin7Plus;
    g_QelGlobalData.bIsWin7Plus = TRUE;
    MainFrame f(true);
    ASSERT_NE(nullptr, f.frame);
    CQelPMDIFrameWnd* pFrame = (CQelPMDIFrameWnd*)f.frame;
    CRect rectClient;
    ::GetWindowRect(pFrame->m_hWndMDIClient, &rectClient);
    pFrame->ScreenToClient(&rectClient);
    auto misplace = [&] { ::MoveWindow(pFrame->m_hWndMDIClient, 5, 5, 20, 20, FALSE); };
    auto placed = [&] {
        CRect rect;
        ::GetWindowRect(pFrame->m_hWndMDIClient, &rect);
        pFrame->ScreenToClient(&rect);
        return rect == rectClient;
    };
    for (BOOL bOption : {FALSE, TRUE}) {
        workspace.m_bTaskbarInteraction = bOption;
        misplace();
        f.Send(QelM_ON_AFTER_TASKBAR_ACTIVATE, 1);
        EXPECT_EQ(bOption, placed()) << "option " << bOption;
        misplace();
        f.Send(QelM_ON_AFTER_TASKBAR_ACTIVATE, 0);
        EXPECT_FALSE(placed()) << "a frame that was not minimized keeps its layout";
    }
    g_QelGlobalData.bIsWin7Plus = FALSE;
    misplace();
    f.Send(QelM_ON_AFTER_TASKBAR_ACTIVATE, 1);
    EXPECT_FALSE(placed()) << "without the system's taskbar support";
    g_QelGlobalData.bIsWin7Plus = bWin7;
}

// ---- Popup menus ----

namespace {
// Records the accessibility events raised through the display record.
struct MenuEvents {
    static std::vector<std::pair<DWORD, HWND>>& Events() {
        static std::vector<std::pair<DWORD, HWND>> events;
        return events;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG, LONG) { Events().push_back({event, hwnd}); }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
    MenuEvents() {
        Events().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
    }
    ~MenuEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
    int Count(DWORD event, HWND hwnd) const {
        int n = 0;
        for (const auto& e : Events()) n += e.first == event && e.second == hwnd;
        return n;
    }
};

// Opens a one-item popup menu in a frame; the window of the menu, NULL when
// it did not open.
HWND OpenMenuIn(CWnd* pFrame, HMENU hMenu) {
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    if (!pMenu->Create(pFrame, 100, 100, hMenu, FALSE, TRUE)) return NULL;
    return pMenu->GetSafeHwnd();
}

// An MDI frame whose hook counts the menus it is asked about and refuses them.
class RefusingMDIFrame : public CQelPMDIFrameWnd {
public:
    int m_nAsked = 0;
    BOOL OnShowPopupMenu(CQelPPopupMenu*) override {
        m_nAsked++;
        return FALSE;
    }
};
}  // namespace

// The frames' default hook announces a menu that pops up to accessibility
// clients.
TEST(FrameMessages, BothFramesAnnounceAPopupMenuThatOpens) {
    RecordingLookScope look;
    ForEachFrame([&](MainFrame& f) {
        MenuEvents events;
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
        const HWND hwndMenu = OpenMenuIn(f.frame, hMenu);
        ASSERT_NE(nullptr, hwndMenu) << f.name;
        EXPECT_EQ(1, events.Count(EVENT_SYSTEM_MENUPOPUPSTART, hwndMenu)) << f.name;
        ::SendMessage(hwndMenu, WM_CLOSE, 0, 0);
        ::DestroyMenu(hMenu);
    });
}

// The menus of a detached MDI frame are the main frame's to decide.
TEST(FrameMessages, TheMainFrameDecidesOnTheMenusOfADetachedFrame) {
    RecordingLookScope look;
    RefusingMDIFrame* pMain = new RefusingMDIFrame;
    ASSERT_TRUE(pMain->Create(NULL, L"Main", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
    RefusingMDIFrame* pDetached = new RefusingMDIFrame;
    pDetached->m_bIsDetached = TRUE;
    ASSERT_TRUE(pDetached->Create(NULL, L"Detached", WS_OVERLAPPEDWINDOW, CRect(80, 80, 680, 520)));
    MainWindowScope main(pMain);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    EXPECT_EQ(nullptr, OpenMenuIn(pDetached, hMenu));
    EXPECT_EQ(1, pMain->m_nAsked);
    EXPECT_EQ(0, pDetached->m_nAsked);
    EXPECT_EQ(nullptr, QelActivePopupMenu) << "a refused menu is not the open one";
    EXPECT_EQ(nullptr, OpenMenuIn(pMain, hMenu));
    EXPECT_EQ(2, pMain->m_nAsked);
    EXPECT_EQ(nullptr, QelActivePopupMenu);
    ::DestroyMenu(hMenu);
    pDetached->DestroyWindow();
    pMain->DestroyWindow();
}

// ---- Print preview ----

namespace {
// A library MDI child that records the commands it is sent.
class CommandRecordingChild : public CQelPMDIChildWnd {
public:
    std::vector<UINT> m_commands;
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        m_commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};
}  // namespace

// Closing the main frame while a frame previews only ends the preview: an MDI
// child in preview is remembered by the application's main MDI frame, an SDI
// frame in preview by itself.
TEST(FrameMessages, ClosingTheMainFrameDuringAChildsPreviewOnlyEndsThePreview) {
    MainFrame f(true);
    ASSERT_NE(nullptr, f.frame);
    CQelPMDIFrameWnd* pFrame = (CQelPMDIFrameWnd*)f.frame;
    MainWindowScope main(pFrame);
    CommandRecordingChild* pChild = new CommandRecordingChild;
    ASSERT_TRUE(
        pChild->Create(NULL, L"Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), pFrame));
    CPrintPreviewState state;
    pChild->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ((CWnd*)pChild, pFrame->m_pPrintPreviewView);
    f.Send(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(pFrame->GetSafeHwnd())) << "the frame stays";
    EXPECT_EQ(std::vector<UINT>{AFX_ID_PREVIEW_CLOSE}, pChild->m_commands);
    EXPECT_FALSE(pFrame->IsClosing());
    pChild->OnSetPreviewMode(TRUE, &state);
    pChild->OnSetPreviewMode(FALSE, &state);
    EXPECT_EQ(nullptr, pFrame->m_pPrintPreviewView) << "the end of the preview is forgotten";

    MainFrame sdi(false);
    ASSERT_NE(nullptr, sdi.frame);
    CQelPFrameWnd* pSdi = (CQelPFrameWnd*)sdi.frame;
    pSdi->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ((CWnd*)pSdi, pSdi->m_pPrintPreviewView);
    pSdi->OnSetPreviewMode(FALSE, &state);
    EXPECT_EQ(nullptr, pSdi->m_pPrintPreviewView);
}

// An MDI frame whose ribbon is shown keeps no window menu: the menu of a
// document goes to the ribbon, which learns the active child.
TEST(FrameMessages, AnMdiFrameWithAShownRibbonKeepsNoWindowMenu) {
    MainFrame f(true);
    ASSERT_NE(nullptr, f.frame);
    CQelPMDIFrameWnd* pFrame = (CQelPMDIFrameWnd*)f.frame;
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    TestRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateIn(pFrame));
    ASSERT_EQ(&ribbon, pFrame->m_Impl.m_pRibbonBar);
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    ::SetMenu(pFrame->GetSafeHwnd(), hMenu);
    EXPECT_TRUE(pFrame->OnSetMenu(hMenu));
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
    ribbon.ShowWindow(SW_HIDE);
    EXPECT_FALSE(pFrame->OnSetMenu(hMenu)) << "a hidden ribbon outside full-screen mode";
    ribbon.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// ---- Caption text, size limits and the end of a move ----

// A new title repaints the caption row of a ribbon that stands for the
// frame's caption.
TEST(FrameMessages, BothFramesRepaintTheRibbonCaptionForANewTitle) {
    ForEachFrame(
        [&](MainFrame& f) {
            TestRibbonBar ribbon;
            ASSERT_TRUE(ribbon.CreateIn(f.frame)) << f.name;
            ribbon.SetReplaceFrameCaption(TRUE);
            ribbon.RecalcLayout();
            ASSERT_FALSE(ribbon.GetCaptionRect().IsRectEmpty()) << f.name;
            f.impl->m_pRibbonBar = &ribbon;
            ribbon.UpdateWindow();
            ribbon.ValidateRect(NULL);
            CRect rectUpdate;
            ASSERT_FALSE(ribbon.GetUpdateRect(&rectUpdate)) << f.name;
            f.frame->SetWindowText(L"Another title");
            EXPECT_TRUE(ribbon.GetUpdateRect(&rectUpdate)) << f.name;
            EXPECT_TRUE(CRect().IntersectRect(rectUpdate, ribbon.GetCaptionRect())) << f.name;
            f.impl->m_pRibbonBar = NULL;
            ribbon.DestroyWindow();
        },
        WS_OVERLAPPEDWINDOW | WS_VISIBLE);
}

// A maximized frame without a caption is kept to the work area as it moves.
TEST(FrameMessages, BothMaximizedFramesWithoutACaptionStayInTheWorkArea) {
    OwnerDrawnLook owner;
    ForEachFrame(
        [&](MainFrame& f) {
            CRect rectArea;
            ASSERT_TRUE(f.impl->GetMaximizedArea(rectArea)) << f.name;
            WINDOWPOS wp = {f.frame->GetSafeHwnd(), NULL, 0, 0, rectArea.Width() + 300, rectArea.Height() + 200, 0};
            f.frame->ShowWindow(SW_SHOWMAXIMIZED);
            ASSERT_TRUE(f.frame->IsZoomed()) << f.name;
            f.Send(WM_WINDOWPOSCHANGING, 0, (LPARAM)&wp);
            EXPECT_EQ(rectArea.Width(), wp.cx) << f.name;
            EXPECT_EQ(rectArea.Height(), wp.cy) << f.name;
            f.frame->ShowWindow(SW_HIDE);
        },
        WS_POPUP | WS_THICKFRAME);
}

// At the end of a move or size the frame lays itself out again: its client
// window fills the dock manager's client rectangle.
TEST(FrameMessages, BothFramesLayThemselvesOutAtTheEndOfAMoveOrSize) {
    ForEachFrame([&](MainFrame& f) {
        CWnd pane;
        HWND hwndClient = NULL;
        if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, f.frame)) {
            hwndClient = pMdi->m_hWndMDIClient;
        } else {
            ASSERT_TRUE(pane.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), f.frame,
                                      AFX_IDW_PANE_FIRST));
            hwndClient = pane.GetSafeHwnd();
        }
        ASSERT_NE(nullptr, hwndClient) << f.name;
        ::MoveWindow(hwndClient, 3, 3, 5, 5, FALSE);
        f.Send(WM_EXITSIZEMOVE);
        CRect rect;
        ::GetWindowRect(hwndClient, &rect);
        f.frame->ScreenToClient(&rect);
        EXPECT_EQ(f.dock->GetClientAreaBounds(), rect) << f.name;
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
    });
}

// When the MDI frame moves or changes size its ribbon learns the active child
// and whether it is maximized: the child's buttons stand in the ribbon while
// it is maximized.
TEST(FrameMessages, TheMdiFramesRibbonShowsTheButtonsOfAMaximizedChild) {
    MainFrame f(true);
    ASSERT_NE(nullptr, f.frame);
    CQelPMDIFrameWnd* pFrame = (CQelPMDIFrameWnd*)f.frame;
    TestRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateIn(pFrame));
    f.impl->m_pRibbonBar = &ribbon;
    // A child of the class library: only the frame tells the ribbon.
    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, pFrame));
    for (BOOL bMaximized : {TRUE, FALSE}) {
        if (bMaximized)
            pFrame->MDIMaximize(pChild);
        else
            pFrame->MDIRestore(pChild);
        pFrame->SetWindowPos(NULL, 0, 0, 620 - 20 * bMaximized, 460, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(bMaximized ? 3 : 0, (int)ribbon.GetMDIChildButtons().GetSize()) << bMaximized;
    }
    f.impl->m_pRibbonBar = NULL;
    ribbon.DestroyWindow();
}
