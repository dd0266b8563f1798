// The library frames and their menu bar: a frame with a window menu makes its
// own bar, which takes the menu off the window; an MDI frame feeds its bar
// the menus of its updates and the maximized child's buttons; a click on a
// title, sent or made with the mouse, opens its menu and keeps it open.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "MouseClicks.h"
#include "TestWindow.h"

namespace {

HMENU MakeFrameMenu(LPCTSTR lpszPopup) {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 0xE100, _T("&New"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, lpszPopup);
    ::AppendMenu(hMenu, MF_STRING, 0xE146, _T("&Help"));
    return hMenu;
}

}  // namespace

TEST(FrameMenuBar, AFrameWithAWindowMenuMakesItsOwnMenuBar) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    // Without a window menu there is nothing to make.
    EXPECT_EQ(nullptr, pFrame->m_Impl.CreateAutoMenuBar());
    HMENU hMenu = MakeFrameMenu(_T("&File"));
    ::SetMenu(pFrame->GetSafeHwnd(), hMenu);
    CQelPMenuBar* pBar = pFrame->m_Impl.CreateAutoMenuBar();
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(pBar, pFrame->m_Impl.m_pMenuBar) << "the bar registered itself";
    EXPECT_EQ(0xE806, pBar->GetDlgCtrlID());
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE), pBar->GetStyle() & (WS_CHILD | WS_VISIBLE));
    EXPECT_EQ((DWORD)(CBRS_GRIPPER | CBRS_TOP | CBRS_HIDE_INPLACE),
              pBar->GetBarStyle() & (CBRS_GRIPPER | CBRS_TOP | CBRS_HIDE_INPLACE));
    // Tooltips, fly-by and dynamic size are bar style bits; the capability
    // bits (float, auto-hide, resize, close) are not touched.
    EXPECT_EQ((DWORD)(CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC),
              pBar->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC));
    EXPECT_EQ(0u,
              pBar->GetControlBarStyle() & ~(DWORD)(QelCBRS_FLOAT | QelCBRS_AUTOHIDE | QelCBRS_RESIZE | QelCBRS_CLOSE));
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd())) << "the window menu left the frame";
    EXPECT_EQ(hMenu, pBar->GetMenu());
    EXPECT_EQ(hMenu, pBar->GetDefaultMenu());
    EXPECT_EQ(2, pBar->GetCount());
    // A second call makes no second bar.
    EXPECT_EQ(nullptr, pFrame->m_Impl.CreateAutoMenuBar());
    QelMenuHash.RemoveMenu(hMenu);
    pFrame->DestroyWindow();
}

// A loaded frame keeps its window menu unless the workspace's option asks
// for the menu bar; the bar made then is laid out by the frame's dock manager.
TEST(FrameMenuBar, OnlyTheWorkspaceOptionMakesTheMenuBarAndTheDockManagerLaysItOut) {
    AppRegistryScope registry(L"FrameMenuBarOption");
    for (BOOL bOption : {FALSE, TRUE}) {
        CQelPWorkspace workspace;
        workspace.m_bCreateMenuBar = bOption;
        CQelPFrameWnd* pFrame = new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        pFrame->EnableDocking(CBRS_ALIGN_ANY);
        HMENU hMenu = MakeFrameMenu(_T("&File"));
        ::SetMenu(pFrame->GetSafeHwnd(), hMenu);
        // The frame's load steps (which load the workspace state).
        pFrame->m_Impl.BeginLoadFrame(0);
        pFrame->m_Impl.EndLoadFrame(TRUE);
        CQelPMenuBar* pBar = pFrame->m_Impl.m_pMenuBar;
        if (!bOption) {
            EXPECT_EQ(nullptr, pBar) << "no option, no bar";
            EXPECT_EQ(hMenu, ::GetMenu(pFrame->GetSafeHwnd()));
        } else {
            ASSERT_NE(nullptr, pBar);
            EXPECT_EQ(0xE806, pBar->GetDlgCtrlID());
            EXPECT_NE(nullptr, pFrame->m_dockManager.Bars.Find(pBar)) << "the dock manager lays the bar out";
            EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
        }
        QelMenuHash.RemoveMenu(hMenu);
        pFrame->DestroyWindow();
        ::DestroyMenu(hMenu);
    }
}

TEST(FrameMenuBar, AnMDIFrameFeedsItsBarMenusAndTheMaximizedChildsButtons) {
    TestWindow host(0, true);
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("mdi"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 340), host.Wnd()));
    HMENU hDefault = MakeFrameMenu(_T("&File"));
    HMENU hDoc = MakeFrameMenu(_T("&Document"));
    pFrame->m_hMenuDefault = hDefault;
    CQelPMenuBar* pBar = new CQelPMenuBar;
    ASSERT_TRUE(pBar->Create(pFrame));
    EXPECT_EQ(pBar, pFrame->m_Impl.m_pMenuBar);
    EXPECT_EQ(hDefault, pBar->GetMenu());

    pFrame->OnUpdateFrameMenu(hDoc);
    EXPECT_EQ(hDoc, pBar->GetMenu());
    EXPECT_EQ(CString(_T("&Document")), pBar->GetButton(0)->m_strText);
    pFrame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(hDefault, pBar->GetMenu());

    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, _T("child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, pFrame));
    pFrame->MDIMaximize(pChild);
    pFrame->m_Impl.OnChangeMDIMaximize();
    ASSERT_TRUE(pBar->IsMaximizeMode());
    ASSERT_EQ(2 + 4, pBar->GetCount());
    EXPECT_TRUE(pBar->GetButton(0)->IsKindOf(RUNTIME_CLASS(CQelPToolbarSystemMenuButton)));
    EXPECT_EQ(3, pBar->GetSystemButtonsCount());

    pFrame->MDIRestore(pChild);
    pFrame->m_Impl.OnChangeMDIMaximize();
    EXPECT_FALSE(pBar->IsMaximizeMode());
    EXPECT_EQ(2, pBar->GetCount());

    pChild->DestroyWindow();
    pBar->DestroyWindow();
    delete pBar;
    QelMenuHash.RemoveMenu(hDoc);
    QelMenuHash.RemoveMenu(hDefault);
    pFrame->m_hMenuDefault = NULL;
    pFrame->DestroyWindow();
    ::DestroyMenu(hDoc);
}

namespace {

// A shown library frame with its own menu bar ("&File" opens a menu), on top
// of every other window so that clicks at its titles reach it.
class ClickFrame {
public:
    ClickFrame() : frame_(new CQelPFrameWnd) {
        EXPECT_TRUE(frame_->Create(NULL, _T("clicks"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 400)));
        ::SetMenu(frame_->GetSafeHwnd(), MakeFrameMenu(_T("&File")));
        bar_ = frame_->m_Impl.CreateAutoMenuBar();
        EXPECT_NE(nullptr, bar_);
        frame_->ShowWindow(SW_SHOW);
        ::SetWindowPos(frame_->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        frame_->RecalcLayout();
        FlushEvents();
    }
    ~ClickFrame() {
        if (bar_ != NULL) {
            if (CQelPToolbarMenuButton* pTitle = Title()) pTitle->OnCancelMode();
            QelMenuHash.RemoveMenu(bar_->GetMenu());
        }
        frame_->DestroyWindow();
        FlushEvents();
    }
    CQelPMenuBar* Bar() const { return bar_; }
    CQelPFrameWnd* Frame() const { return frame_; }
    CQelPToolbarMenuButton* Title() const {
        return bar_ != NULL ? DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar_->GetButton(0)) : NULL;
    }
    // The centre of the File title in the bar's client coordinates.
    CPoint TitleCentre() const { return Title()->Rect().CenterPoint(); }
    BOOL MenuOpen() const {
        CQelPToolbarMenuButton* pTitle = Title();
        return pTitle != NULL && pTitle->m_pPopupMenu != NULL && ::IsWindow(pTitle->m_pPopupMenu->GetSafeHwnd());
    }

private:
    CQelPFrameWnd* frame_;
    CQelPMenuBar* bar_ = NULL;
};

// A press and release of the left button at a client point of the bar.
void ClickBarAt(CQelPMenuBar* pBar, CPoint pt) {
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    FlushEvents();
}

}  // namespace

// A click on a title opens its menu, which stays open once the press ends;
// a second click on the title closes it.
TEST(FrameMenuBar, AClickOnATitleOpensItsMenuAndASecondClickClosesIt) {
    ClickFrame frame;
    ASSERT_NE(nullptr, frame.Title());
    ClickBarAt(frame.Bar(), frame.TitleCentre());
    EXPECT_TRUE(frame.MenuOpen()) << "the menu stays open after the click";
    ClickBarAt(frame.Bar(), frame.TitleCentre());
    EXPECT_FALSE(frame.MenuOpen()) << "the second click closes it";
}

// A press on the title of the open menu that reaches the frame's message
// routing (no mouse hook saw it, as with a posted press) closes the menu and
// goes no further: passed on to the bar it would open the menu again.
TEST(FrameMenuBar, APressOnTheOpenTitleThroughTheFrameClosesTheMenuAndIsTaken) {
    ClickFrame frame;
    ASSERT_NE(nullptr, frame.Title());
    ClickBarAt(frame.Bar(), frame.TitleCentre());
    ASSERT_TRUE(frame.MenuOpen());
    const CPoint pt = frame.TitleCentre();
    MSG msg = {frame.Bar()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)};
    EXPECT_TRUE(frame.Frame()->PreTranslateMessage(&msg));
    FlushEvents();
    EXPECT_FALSE(frame.MenuOpen());
}

// A menu opened from a docked toolbar gives that toolbar the focus for the
// keys; one opened from the menu bar leaves the focus where it is. A press
// outside the menu, through the frame's routing or with the mouse, closes it
// and the frame has the focus again.
TEST(FrameMenuBar, OnlyADockedToolbarThatOpensAMenuTakesTheFocusUntilAPressOutside) {
    ClickFrame frame;
    ASSERT_NE(nullptr, frame.Title());
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame.Frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 5));
    HMENU hMenu = MakeFrameMenu(_T("&Edit"));
    bar.InsertButton(CQelPToolbarMenuButton(0, hMenu, -1, _T("Edit")));
    CQelPToolbarMenuButton* pBarButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    ASSERT_NE(nullptr, pBarButton);
    CRect rectClient;
    frame.Frame()->GetClientRect(&rectClient);
    const CPoint ptOutside(rectClient.right - 20, rectClient.bottom - 20);
    const struct {
        CQelPToolBar* pOpener;
        CQelPToolbarMenuButton* pButton;
        BOOL bTakesFocus;
    } openers[] = {{frame.Bar(), frame.Title(), FALSE}, {&bar, pBarButton, TRUE}};
    for (const auto& c : openers) {
        for (BOOL bRealClick : {FALSE, TRUE}) {
            frame.Frame()->SetForegroundWindow();
            frame.Frame()->SetFocus();
            ASSERT_EQ(frame.Frame()->GetSafeHwnd(), ::GetFocus());
            ASSERT_TRUE(c.pButton->OpenPopupMenu(c.pOpener));
            FlushEvents();
            auto MenuOpen = [&c] {
                return c.pButton->m_pPopupMenu != NULL && ::IsWindow(c.pButton->m_pPopupMenu->GetSafeHwnd());
            };
            ASSERT_TRUE(MenuOpen());
            const bool bMenuBar = c.pOpener == frame.Bar();
            EXPECT_EQ(c.bTakesFocus, (BOOL)(::GetFocus() == c.pOpener->GetSafeHwnd())) << "menu bar " << bMenuBar;
            if (bRealClick) {
                // Each real press lands elsewhere: two at one place would make a double click.
                CPoint pt(ptOutside.x - (c.pOpener == frame.Bar() ? 0 : ::GetSystemMetrics(SM_CXDOUBLECLK) + 4),
                          ptOutside.y);
                frame.Frame()->ClientToScreen(&pt);
                ASSERT_EQ(frame.Frame()->GetSafeHwnd(), ::WindowFromPoint(pt));
                ClickScreenAt(pt);
                PumpUntil([&] { return !MenuOpen(); }, 3000);
            } else {
                MSG msg = {frame.Frame()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                           MAKELPARAM(ptOutside.x, ptOutside.y)};
                frame.Frame()->PreTranslateMessage(&msg);
            }
            FlushEvents();
            EXPECT_FALSE(MenuOpen()) << "menu bar " << bMenuBar << ", real click " << bRealClick;
            EXPECT_EQ(frame.Frame()->GetSafeHwnd(), ::GetFocus())
                << "menu bar " << bMenuBar << ", real click " << bRealClick;
        }
    }
    bar.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// A menu bar that holds the focus without an open menu keeps it for a press
// on itself and gives it back to the frame for a press elsewhere or on any
// non-client area, its own too.
TEST(FrameMenuBar, AFocusedMenuBarGivesTheFocusBackOnAPressElsewhereOrOnANonClientArea) {
    ClickFrame frame;
    ASSERT_NE(nullptr, frame.Title());
    CRect rectBar;
    frame.Bar()->GetClientRect(&rectBar);
    const CPoint ptEmpty(rectBar.right - 5, rectBar.CenterPoint().y);  // past the titles
    ASSERT_LT(frame.Bar()->HitTest(ptEmpty), 0);
    CPoint ptEmptyScreen = ptEmpty;
    frame.Bar()->ClientToScreen(&ptEmptyScreen);
    const HWND hwndBar = frame.Bar()->GetSafeHwnd();
    const HWND hwndFrame = frame.Frame()->GetSafeHwnd();
    const struct {
        HWND hwnd;
        UINT message;
        LPARAM lParam;
        HWND hwndFocusAfter;
    } cases[] = {
        {hwndBar, WM_LBUTTONDOWN, MAKELPARAM(ptEmpty.x, ptEmpty.y), hwndBar},
        {hwndFrame, WM_LBUTTONDOWN, MAKELPARAM(10, 200), hwndFrame},
        {hwndBar, WM_NCLBUTTONDOWN, MAKELPARAM(ptEmptyScreen.x, ptEmptyScreen.y), hwndFrame},
        {hwndFrame, WM_NCLBUTTONDOWN, MAKELPARAM(ptEmptyScreen.x, ptEmptyScreen.y), hwndFrame},
    };
    for (const auto& c : cases) {
        frame.Frame()->SetForegroundWindow();
        frame.Bar()->SetFocus();
        ASSERT_EQ(hwndBar, ::GetFocus());
        MSG msg = {c.hwnd, c.message, c.message == WM_NCLBUTTONDOWN ? (WPARAM)HTCAPTION : (WPARAM)MK_LBUTTON, c.lParam};
        frame.Frame()->PreTranslateMessage(&msg);
        EXPECT_EQ(c.hwndFocusAfter, ::GetFocus()) << std::hex << c.message << " on the bar " << (c.hwnd == hwndBar);
        EXPECT_FALSE(frame.MenuOpen());
    }
}

// The same with the mouse: a real click at the title's place on the screen.
TEST(FrameMenuBar, ARealMouseClickOnATitleOpensItsMenuAndKeepsItOpen) {
    ClickFrame frame;
    ASSERT_NE(nullptr, frame.Title());
    CPoint pt = frame.TitleCentre();
    frame.Bar()->ClientToScreen(&pt);
    ASSERT_EQ(frame.Bar()->GetSafeHwnd(), ::WindowFromPoint(pt));
    ClickScreenAt(pt);
    ASSERT_TRUE(PumpUntil([&] { return frame.MenuOpen() != FALSE; }, 3000)) << "the click opened no menu";
    FlushEvents(100, 1000);
    EXPECT_TRUE(frame.MenuOpen()) << "the menu closed after the click";
}

// A second real click on the title of the open menu closes it: the menu is
// not closed and opened again. (The second click lands a few pixels aside,
// out of the double-click rectangle: a double click on a title opens the
// menu with all its commands.)
TEST(FrameMenuBar, ASecondRealMouseClickOnTheTitleClosesItsMenu) {
    ClickFrame frame;
    ASSERT_NE(nullptr, frame.Title());
    CPoint pt = frame.TitleCentre();
    frame.Bar()->ClientToScreen(&pt);
    ClickScreenAt(pt);
    ASSERT_TRUE(PumpUntil([&] { return frame.MenuOpen() != FALSE; }, 3000)) << "the click opened no menu";
    FlushEvents(100, 1000);
    const CPoint ptAside(pt.x + ::GetSystemMetrics(SM_CXDOUBLECLK) + 2, pt.y);
    ASSERT_EQ(frame.Bar()->GetSafeHwnd(), ::WindowFromPoint(ptAside));
    ClickScreenAt(ptAside);
    FlushEvents(100, 1000);
    EXPECT_FALSE(frame.MenuOpen()) << "the second click left a menu open";
}

namespace {
// An MDI frame that makes its menu bar while it is created, as applications
// do: the bar takes the frame's menu off the window.
class MenuBarMDIFrame : public CQelPMDIFrameWnd {
public:
    HMENU m_hMenu = NULL;
    CQelPMenuBar m_wndMenuBar;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override {
        if (!CQelPMDIFrameWnd::OnCreateClient(lpcs, pContext)) return FALSE;
        ::SetMenu(m_hWnd, m_hMenu);
        return m_wndMenuBar.Create(this);
    }
};
}  // namespace

// The loaded frame's default menu, shown while no document is open, is the
// menu its bar took.
TEST(FrameMenuBar, ALoadedMDIFrameKeepsTheMenuItsBarTookAsItsDefaultMenu) {
    MenuBarMDIFrame* pFrame = new MenuBarMDIFrame;
    HMENU hMenu = MakeFrameMenu(_T("&File"));
    pFrame->m_hMenu = hMenu;
    ASSERT_TRUE(pFrame->LoadFrame(0x7F31, WS_OVERLAPPEDWINDOW));
    ASSERT_EQ(&pFrame->m_wndMenuBar, pFrame->m_Impl.m_pMenuBar);
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
    EXPECT_EQ(hMenu, pFrame->m_hMenuDefault);
    pFrame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(hMenu, pFrame->m_wndMenuBar.GetMenu());
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
    QelMenuHash.RemoveMenu(hMenu);
    pFrame->DestroyWindow();
}
