// A maximized MDI child on the menu bar of a library MDI frame, as the user
// meets it: a click on the child's icon opens its system menu, whose chosen
// item reaches the child, and a double click on the icon closes the child;
// the minimize, restore and close buttons at the bar's right end send their
// commands to the child; the icon button's cancel mode closes the menu and
// forgets a pending sub-menu. A single button's command-UI update, which
// every press runs, leaves system commands alone as the whole bar's does.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "MessagePump.h"
#include "ToolbarTestState.h"

namespace maximized_child_menu {

HMENU MakeTitles() {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 0xE100, _T("&New"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, _T("&File"));
    ::AppendMenu(hMenu, MF_STRING, 0xE146, _T("&Help"));
    return hMenu;
}

// A child that records the system commands it receives before handling them.
class RecordingChild : public CMDIChildWnd {
public:
    UINT m_uiLastSysCommand = 0;
    int m_nSysCommands = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SYSCOMMAND) {
            m_uiLastSysCommand = (UINT)(wParam & 0xFFF0);
            m_nSysCommands++;
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
};

// A shown library MDI frame with its menu bar and one maximized child; frame
// and child are created on the heap and delete themselves when their windows
// go.
class MaximizedFrame {
public:
    MaximizedFrame() {
        frame_ = new CQelPMDIFrameWnd;
        // A top-level frame, as an application has: the popup menus find it
        // as the top-level frame of their owner.
        EXPECT_TRUE(frame_->Create(NULL, _T("mdi"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 600, 400)));
        frame_->ShowWindow(SW_SHOW);
        hMenu_ = MakeTitles();
        frame_->m_hMenuDefault = hMenu_;
        bar_ = new CQelPMenuBar;
        EXPECT_TRUE(bar_->Create(frame_));
        bar_->SetWindowPos(NULL, 0, 0, 520, 30, SWP_NOZORDER);
        child_ = new RecordingChild;
        EXPECT_TRUE(child_->Create(NULL, _T("child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CFrameWnd::rectDefault, frame_));
        hChild_ = child_->GetSafeHwnd();
        frame_->MDIMaximize(child_);
        frame_->m_Impl.OnChangeMDIMaximize();
        bar_->AdjustLocations();
        FlushEvents();
    }
    ~MaximizedFrame() {
        if (CQelPToolbarSystemMenuButton* pIcon = Icon()) pIcon->OnCancelMode();
        FlushEvents();
        if (::IsWindow(hChild_)) child_->DestroyWindow();
        bar_->DestroyWindow();
        delete bar_;
        QelMenuHash.RemoveMenu(hMenu_);
        frame_->m_hMenuDefault = NULL;
        frame_->DestroyWindow();
        ::DestroyMenu(hMenu_);
    }

    CQelPMenuBar* Bar() const { return bar_; }
    RecordingChild* Child() const { return ::IsWindow(hChild_) ? child_ : NULL; }
    HWND ChildWindow() const { return hChild_; }
    CQelPToolbarSystemMenuButton* Icon() const {
        return bar_->GetCount() > 0 ? DYNAMIC_DOWNCAST(CQelPToolbarSystemMenuButton, bar_->GetButton(0)) : NULL;
    }
    // The MDI button of a system command, NULL when the bar shows none.
    CQelPToolbarMenuButtonsButton* MDIButton(UINT uiSysCommand) const {
        for (int i = 0; i < bar_->GetCount(); i++) {
            auto* p = DYNAMIC_DOWNCAST(CQelPToolbarMenuButtonsButton, bar_->GetButton(i));
            if (p != NULL && p->m_uiSystemCommand == uiSysCommand) return p;
        }
        return NULL;
    }
    BOOL MenuOpen() const {
        CQelPToolbarSystemMenuButton* pIcon = Icon();
        return pIcon != NULL && pIcon->m_pPopupMenu != NULL && ::IsWindow(pIcon->m_pPopupMenu->GetSafeHwnd());
    }

private:
    ToolbarTestState state_;
    CQelPMDIFrameWnd* frame_ = NULL;
    CQelPMenuBar* bar_ = NULL;
    RecordingChild* child_ = NULL;
    HWND hChild_ = NULL;
    HMENU hMenu_ = NULL;
};

// A press and release of the left button at a client point of a window.
void ClickAt(CWnd* pWnd, CPoint pt) {
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    if (::IsWindow(pWnd->GetSafeHwnd())) pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    FlushEvents();
}

// The item of an open popup menu that carries a command, -1 when none does.
int ItemOf(CQelPPopupMenu* pMenu, UINT uiCmd) {
    for (int i = 0; i < pMenu->GetMenuItemCount(); i++)
        if (pMenu->GetMenuItem(i)->m_nID == uiCmd) return i;
    return -1;
}

// A click on the child's icon opens the child's system menu, whose commands
// go to the child: choosing Close closes it.
TEST(MaximizedChildMenu, TheIconOpensTheChildsSystemMenuAndItsCloseItemClosesTheChild) {
    MaximizedFrame f;
    CQelPToolbarSystemMenuButton* pIcon = f.Icon();
    ASSERT_NE(nullptr, pIcon);
    ASSERT_FALSE(pIcon->Rect().IsRectEmpty());
    ClickAt(f.Bar(), pIcon->Rect().CenterPoint());
    ASSERT_TRUE(f.MenuOpen()) << "a click on the icon opens the system menu";
    CQelPPopupMenu* pMenu = pIcon->m_pPopupMenu;
    EXPECT_EQ((CWnd*)f.Child(), pMenu->m_pMessageWnd) << "the active child receives the menu's commands";
    const int iClose = ItemOf(pMenu, SC_CLOSE);
    ASSERT_GE(iClose, 0) << "the system menu's items are the popup's";
    EXPECT_GE(ItemOf(pMenu, SC_RESTORE), 0);

    ClickAt(pMenu->GetMenuBar(), pMenu->GetMenuItem(iClose)->Rect().CenterPoint());
    PumpUntil([&] { return !::IsWindow(f.ChildWindow()); }, 3000);
    EXPECT_FALSE(::IsWindow(f.ChildWindow())) << "Close reached the child";
    EXPECT_FALSE(f.MenuOpen());
}

// The same with the keys: Down moves through the system menu's items to
// Close, and Return chooses it.
TEST(MaximizedChildMenu, ReturnOnTheCloseItemOfTheIconsMenuClosesTheChild) {
    MaximizedFrame f;
    CQelPToolbarSystemMenuButton* pIcon = f.Icon();
    ASSERT_NE(nullptr, pIcon);
    ClickAt(f.Bar(), pIcon->Rect().CenterPoint());
    ASSERT_TRUE(f.MenuOpen());
    CQelPPopupMenu* pMenu = pIcon->m_pPopupMenu;
    const int iClose = ItemOf(pMenu, SC_CLOSE);
    ASSERT_GE(iClose, 0);
    for (int i = 0; i < 2 * pMenu->GetMenuItemCount() && pMenu->GetMenuBar()->GetHighlightedIndex() != iClose; i++)
        pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    ASSERT_EQ(iClose, pMenu->GetMenuBar()->GetHighlightedIndex()) << "Down reaches Close";
    pMenu->SendMessage(WM_KEYDOWN, VK_RETURN);
    PumpUntil([&] { return !::IsWindow(f.ChildWindow()); }, 3000);
    EXPECT_FALSE(::IsWindow(f.ChildWindow())) << "Return on Close closed the child";
    EXPECT_FALSE(f.MenuOpen());
}

// The buttons at the bar's right end send their system commands to the
// active child; a click on the close button closes it.
TEST(MaximizedChildMenu, TheMDIButtonsSendTheirCommandsToTheActiveChild) {
    const UINT commands[] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
    for (UINT uiCmd : commands) {
        SCOPED_TRACE(testing::Message() << std::hex << uiCmd);
        MaximizedFrame f;
        CQelPToolbarMenuButtonsButton* pButton = f.MDIButton(uiCmd);
        ASSERT_NE(nullptr, pButton);
        ASSERT_FALSE(pButton->Rect().IsRectEmpty());
        ClickAt(f.Bar(), pButton->Rect().CenterPoint());
        if (uiCmd == SC_CLOSE) {
            EXPECT_FALSE(::IsWindow(f.ChildWindow())) << "the child closed";
        } else {
            ASSERT_NE(nullptr, f.Child());
            EXPECT_EQ(1, f.Child()->m_nSysCommands);
            EXPECT_EQ(uiCmd, f.Child()->m_uiLastSysCommand);
            EXPECT_FALSE(::IsZoomed(f.ChildWindow())) << "the child left its maximized state";
        }
    }
}

// A double click on the icon (press, release, double click, release) closes
// the child, whose icon leaves the bar while the double click is handled,
// and opens no menu.
TEST(MaximizedChildMenu, ADoubleClickOnTheIconClosesTheChild) {
    MaximizedFrame f;
    CQelPToolbarSystemMenuButton* pIcon = f.Icon();
    ASSERT_NE(nullptr, pIcon);
    const CPoint pt = pIcon->Rect().CenterPoint();
    const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
    f.Bar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    f.Bar()->SendMessage(WM_LBUTTONUP, 0, lParam);
    f.Bar()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lParam);
    if (::IsWindow(f.Bar()->GetSafeHwnd())) f.Bar()->SendMessage(WM_LBUTTONUP, 0, lParam);
    PumpUntil([&] { return !::IsWindow(f.ChildWindow()); }, 3000);
    EXPECT_FALSE(::IsWindow(f.ChildWindow())) << "the double click closed the child";
    EXPECT_FALSE(f.MenuOpen());
    EXPECT_EQ(nullptr, f.Bar()->GetOpenMenuButton()) << "no title opened its menu";
}

// The icon button's cancel mode closes its menu and, like every menu
// button's, forgets a sub-menu pending on the menu show delay.
TEST(MaximizedChildMenu, TheIconsCancelModeClosesItsMenuAndForgetsAPendingSubMenu) {
    MaximizedFrame f;
    CQelPToolbarSystemMenuButton* pIcon = f.Icon();
    ASSERT_NE(nullptr, pIcon);
    ClickAt(f.Bar(), pIcon->Rect().CenterPoint());
    ASSERT_TRUE(f.MenuOpen());
    pIcon->m_bDelayedPopup = TRUE;
    pIcon->OnCancelMode();
    FlushEvents();
    EXPECT_FALSE(f.MenuOpen());
    EXPECT_EQ(nullptr, pIcon->m_pPopupMenu);
    EXPECT_FALSE(pIcon->m_bDelayedPopup);
    EXPECT_TRUE(::IsWindow(f.ChildWindow())) << "closing the menu chose nothing";
}

// The single-button update that a press runs gives no state to system
// commands and ids from 0xFF00, as the whole bar's update does; another
// command without a handler is disabled by a frame that enables menus by
// their handlers.
TEST(MaximizedChildMenu, APressesUpdateLeavesSystemCommandsEnabled) {
    ToolbarTestState state;
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(pFrame->m_bAutoMenuEnable);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 7));
    const struct {
        UINT id;
        BOOL disabled;
    } cases[] = {
        {SC_CLOSE, FALSE}, {SC_RESTORE, FALSE}, {0xF1E0, FALSE}, {0xFF10, FALSE}, {0x8123, TRUE}, {0xF1F0, TRUE},
    };
    for (const auto& c : cases) bar.InsertButton(CQelPToolbarButton(c.id, -1, _T("b")));
    for (int i = 0; i < (int)(sizeof(cases) / sizeof(cases[0])); i++) {
        bar.UpdateButton(i);
        EXPECT_EQ(cases[i].disabled, bar.GetButton(i)->IsDisabled() != 0) << std::hex << cases[i].id;
    }
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

}  // namespace maximized_child_menu
