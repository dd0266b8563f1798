// The message filter all library frames share (the SDI, MDI and OLE
// in-place frames): Esc ends a running smart-docking drag first, and each
// kind of frame keeps its own part of the routing.
#include <afxole.h>
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPToolbarMenuButton.h"
#include "QelThemeTable.h"
#include "RecordingVisualManager.h"

namespace {

// The window a smart-docking drag moves: it counts the cancels it gets and
// leaves the markers as they are.
class DraggedStandIn : public CWnd {
public:
    DraggedStandIn() {
        CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Dragged", WS_POPUP, CRect(500, 500, 600, 600), NULL, 0);
    }
    ~DraggedStandIn() override { DestroyWindow(); }
    int m_nCancels = 0;

protected:
    afx_msg void OnCancelMode() { m_nCancels++; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DraggedStandIn, CWnd)
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

// Smart docking with plain markers for the scope.
class SmartModeScope {
public:
    SmartModeScope()
        : savedMode_(CQelPDockManager::GetDockingMode()), savedStyle_(CQelPDockManager::GetSmartDockingStyle()) {
        CQelPDockManager::SetDockingMode(QelDockingSmart, 1);
    }
    ~SmartModeScope() {
        CQelPDockManager::SetDockingMode(QelDockingSmart, savedStyle_);
        if (savedMode_ != QelDockingSmartStored) CQelPDockManager::SetDockingMode(savedMode_);
    }

private:
    int savedMode_, savedStyle_;
};

// One library frame of each kind, made hidden, with its dock manager.
struct FrameCase {
    const char* name;
    std::function<CFrameWnd*(CQelPDockManager*&)> make;
};

template <class TFrame>
CFrameWnd* MakeFrame(CQelPDockManager*& pDock) {
    TFrame* pFrame = new TFrame;
    if (!pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440))) return NULL;
    pFrame->m_dockManager.EnableDocking(CBRS_ALIGN_ANY);
    pDock = &pFrame->m_dockManager;
    return pFrame;
}

std::vector<FrameCase> AllFrames() {
    return {{"SDI", MakeFrame<CQelPFrameWnd>},
            {"MDI", MakeFrame<CQelPMDIFrameWnd>},
            {"OLE in-place", MakeFrame<CQelPOleIPFrameWnd>},
            {"OLE document in-place", MakeFrame<CQelPOleDocIPFrameWnd>}};
}

MSG KeyDown(CWnd* pTarget, WPARAM key) { return MSG{pTarget->GetSafeHwnd(), WM_KEYDOWN, key, 0x00010001}; }

}  // namespace

TEST(FrameRouting, EscCancelsARunningSmartDockingDragInEveryFrameAndIsTaken) {
    RecordingLookScope look;
    SmartModeScope smart;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        DraggedStandIn dragged;
        pDock->StartSmartDocking(&dragged);
        ASSERT_TRUE(pDock->IsSmartDockingShown()) << c.name;

        MSG escape = KeyDown(pFrame, VK_ESCAPE);
        EXPECT_TRUE(pFrame->PreTranslateMessage(&escape)) << c.name << ": the key is eaten";
        EXPECT_EQ(1, dragged.m_nCancels) << c.name << ": the dragged window hears the cancel";
        EXPECT_FALSE(pDock->IsSmartDockingShown()) << c.name << ": no marker stays";

        // Without smart docking, Esc is not the markers' any more.
        MSG again = KeyDown(pFrame, VK_ESCAPE);
        pFrame->PreTranslateMessage(&again);
        EXPECT_EQ(1, dragged.m_nCancels) << c.name;
        pFrame->DestroyWindow();
    }
}

// ---- The mouse forwarders of the SDI frame, the MDI frame and the MDI child ----

namespace {
// The caption-button hit test and tracking of a frame whose look paints its
// caption, driven by the window messages themselves: the implementation's
// part first, then the window's default.
void CheckMouseForwarders(CWnd* pFrame, CQelPFrameImpl& impl, const char* name) {
    ASSERT_TRUE(impl.IsOwnerDrawCaption()) << name;
    impl.UpdateCaption();
    CQelPFrameCaptionButton* pMaximize = impl.FindCaptionButton(26);
    ASSERT_NE(nullptr, pMaximize) << name;
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    const CPoint ptMaximize = rectWindow.TopLeft() + pMaximize->GetRect().CenterPoint();
    const LPARAM lMaximize = MAKELPARAM(ptMaximize.x, ptMaximize.y);
    EXPECT_EQ(26, pFrame->SendMessage(WM_NCHITTEST, 0, lMaximize)) << name << ": the implementation's hit code";
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    pFrame->ClientToScreen(&rectClient);
    const CPoint ptClient = rectClient.CenterPoint();
    EXPECT_EQ(HTCLIENT, pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptClient.x, ptClient.y)))
        << name << ": else the default's";

    // A press and release over the maximize button posts its command; the
    // moves between (client points) follow the cursor.
    auto takeSysCommands = [&] {
        std::vector<WPARAM> commands;
        MSG msg;
        while (::PeekMessageW(&msg, pFrame->GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
            commands.push_back(msg.wParam & 0xFFF0);
        return commands;
    };
    CPoint ptOnButton = ptMaximize;
    pFrame->ScreenToClient(&ptOnButton);
    const CPoint ptAway = ptClient - rectClient.TopLeft();
    takeSysCommands();
    for (const CPoint& ptRelease : {ptOnButton, ptAway}) {
        pFrame->SendMessage(WM_NCMOUSEMOVE, 26, lMaximize);
        pFrame->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptOnButton.x, ptOnButton.y));
        EXPECT_EQ(26, impl.m_nPressedCaptionButton) << name;
        pFrame->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptRelease.x, ptRelease.y));
        EXPECT_EQ(ptRelease == ptOnButton ? 26 : 0, impl.m_nHotCaptionButton) << name;
        pFrame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptRelease.x, ptRelease.y));
        EXPECT_EQ(0, impl.m_nPressedCaptionButton) << name;
        EXPECT_EQ(ptRelease == ptOnButton ? std::vector<WPARAM>{SC_MAXIMIZE} : std::vector<WPARAM>{}, takeSysCommands())
            << name;
    }
}
}  // namespace

TEST(FrameRouting, TheSdiFrameTheMdiFrameAndTheMdiChildPassMouseMessagesToTheirImplementationThenToTheDefault) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    look.Set(QelVMSlot_GetNcButtonSize, CSize(20, 18));

    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Sdi", WS_OVERLAPPEDWINDOW, CRect(50, 50, 450, 350)));
    CheckMouseForwarders(pFrame, pFrame->m_Impl, "SDI frame");
    pFrame->DestroyWindow();

    CQelPMDIFrameWnd* pMdi = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pMdi->Create(NULL, L"Mdi", WS_OVERLAPPEDWINDOW, CRect(50, 50, 650, 550)));
    CheckMouseForwarders(pMdi, pMdi->m_Impl, "MDI frame");
    CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), pMdi));
    CheckMouseForwarders(pChild, pChild->m_Impl, "MDI child");
    pMdi->DestroyWindow();
}

// ---- What every frame takes from the shared filter ----

TEST(FrameRouting, AltOrF10ClosesAnOpenPopupMenuInEveryFrame) {
    RecordingLookScope look;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        CWnd child;
        ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), pFrame,
                                   AFX_IDW_PANE_FIRST + 1));
        for (WPARAM key : {(WPARAM)VK_MENU, (WPARAM)VK_F10}) {
            HMENU hMenu = ::CreatePopupMenu();
            ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
            CQelPPopupMenu* pMenu = new CQelPPopupMenu;
            ASSERT_TRUE(pMenu->Create(pFrame, 100, 100, hMenu, FALSE, TRUE)) << c.name;
            const HWND hwndMenu = pMenu->GetSafeHwnd();
            ASSERT_EQ(pMenu, CQelPPopupMenu::GetActiveMenu()) << c.name;
            // The key on its way from the focused child up through the frame.
            MSG other = {child.GetSafeHwnd(), WM_SYSKEYDOWN, 'X', 0x20000001};
            pFrame->PreTranslateMessage(&other);
            EXPECT_TRUE(::IsWindow(hwndMenu)) << c.name << ": another system key leaves the menu open";
            MSG msg = {child.GetSafeHwnd(), WM_SYSKEYDOWN, key, 0x20000001};
            EXPECT_TRUE(pFrame->PreTranslateMessage(&msg)) << c.name << " " << key;
            EXPECT_FALSE(::IsWindow(hwndMenu)) << c.name << " " << key;
            if (::IsWindow(hwndMenu)) ::DestroyWindow(hwndMenu);
        }
        child.DestroyWindow();
        pFrame->DestroyWindow();
    }
}

// While a bar is dragged over the smart-docking markers no popup menu opens
// in any frame; once the drag is over menus open again.
TEST(FrameRouting, NoPopupMenuOpensWhileSmartDockingRunsInAnyFrame) {
    RecordingLookScope look;
    SmartModeScope smart;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        auto opens = [&] {
            HMENU hMenu = ::CreatePopupMenu();
            ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
            CQelPPopupMenu* pMenu = new CQelPPopupMenu;
            const BOOL bMade = pMenu->Create(pFrame, 100, 100, hMenu, FALSE, TRUE);
            if (bMade) pMenu->SendMessage(WM_CLOSE);
            ::DestroyMenu(hMenu);
            return bMade;
        };
        DraggedStandIn dragged;
        pDock->StartSmartDocking(&dragged);
        ASSERT_TRUE(pDock->IsSmartDockingShown()) << c.name;
        EXPECT_FALSE(opens()) << c.name << ": refused during the drag";
        MSG escape = KeyDown(pFrame, VK_ESCAPE);
        pFrame->PreTranslateMessage(&escape);
        ASSERT_FALSE(pDock->IsSmartDockingShown()) << c.name;
        EXPECT_TRUE(opens()) << c.name << ": and opens after it";
        pFrame->DestroyWindow();
    }
}

// A sub-menu that closes alone (Esc, Left) leaves its parent the shown menu,
// so that the keys reach the parent again; the dock manager forgets a bars
// menu it thought open.
TEST(FrameRouting, ASubMenuThatClosesAloneLeavesItsParentTheShownMenuInEveryFrame) {
    RecordingLookScope look;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        HMENU hInner = ::CreatePopupMenu();
        ::AppendMenuW(hInner, MF_STRING, 2, L"&Two");
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hInner, L"&More");
        CQelPPopupMenu* pTop = new CQelPPopupMenu;
        ASSERT_TRUE(pTop->Create(pFrame, 100, 100, hMenu, FALSE, TRUE)) << c.name;
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pTop->GetMenuItem(0));
        ASSERT_NE(nullptr, pItem) << c.name;
        ASSERT_TRUE(pItem->OpenPopupMenu(pTop->GetMenuBar())) << c.name;
        CQelPPopupMenu* pSub = pItem->m_pPopupMenu;
        ASSERT_NE(nullptr, pSub) << c.name;
        ASSERT_EQ(pSub, CQelPPopupMenu::GetActiveMenu()) << c.name;
        pDock->MenuShown = TRUE;
        pSub->m_bCloseParent = FALSE;  // as Esc closes one level
        pSub->SendMessage(WM_CLOSE);
        EXPECT_EQ(pTop, CQelPPopupMenu::GetActiveMenu()) << c.name << ": the parent is shown again";
        EXPECT_FALSE(pDock->MenuShown) << c.name;
        const HWND hwndTop = pTop->GetSafeHwnd();
        pTop->SendMessage(WM_CLOSE);
        EXPECT_FALSE(::IsWindow(hwndTop)) << c.name;
        EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu()) << c.name;
        ::DestroyMenu(hMenu);
        pFrame->DestroyWindow();
    }
}

// A command from the keyboard (an accelerator) first closes an open library
// popup window of the thread; a command from a menu or a control leaves it.
TEST(FrameRouting, AnAcceleratorCommandClosesAnOpenPopupWindowInEveryFrame) {
    RecordingLookScope look;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        CQelPPopupWindow popup;
        ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                   CRect(0, 0, 20, 20), NULL, 0))
            << c.name;
        const HWND hwndPopup = popup.GetSafeHwnd();
        const UINT uiCmd = 0x7F01;  // no handler anywhere
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(uiCmd, 0), 0);
        EXPECT_TRUE(::IsWindow(hwndPopup)) << c.name << ": a menu command leaves it open";
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(uiCmd, 1), 0);
        EXPECT_FALSE(::IsWindow(hwndPopup)) << c.name << ": an accelerator closes it";
        if (::IsWindow(hwndPopup)) popup.DestroyWindow();
        pFrame->DestroyWindow();
    }
}

// A press on a popup menu's shadow closes the menu and is taken; a press on
// its items is the menu's; a press outside closes it.
TEST(FrameRouting, APressOnAPopupMenusShadowClosesItInEveryFrame) {
    RecordingLookScope look;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        const struct {
            const char* where;
            bool taken, closes;
        } presses[] = {{"on the items", false, false},
                       {"on the right shadow", true, true},
                       {"on the bottom shadow", true, true},
                       {"outside", true, true}};
        for (int i = 0; i < 4; i++) {
            HMENU hMenu = ::CreatePopupMenu();
            ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
            ::AppendMenuW(hMenu, MF_STRING, 2, L"&Two");
            CQelPPopupMenu* pMenu = new CQelPPopupMenu;
            ASSERT_TRUE(pMenu->Create(pFrame, 100, 100, hMenu, FALSE, TRUE)) << c.name;
            const HWND hwndMenu = pMenu->GetSafeHwnd();
            pMenu->m_iShadowSize = 6;
            CRect rect;
            pMenu->GetClientRect(&rect);
            const CPoint points[] = {CPoint(10, 10), CPoint(rect.right - 2, rect.top + 10),
                                     CPoint(rect.left + 10, rect.bottom - 2), CPoint(rect.right + 40, 10)};
            MSG msg = {hwndMenu, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(points[i].x, points[i].y)};
            EXPECT_EQ(presses[i].taken, pFrame->PreTranslateMessage(&msg) != FALSE)
                << c.name << " " << presses[i].where;
            EXPECT_EQ(presses[i].closes, !::IsWindow(hwndMenu)) << c.name << " " << presses[i].where;
            if (::IsWindow(hwndMenu)) pMenu->SendMessage(WM_CLOSE);
            ::DestroyMenu(hMenu);
        }
        pFrame->DestroyWindow();
    }
}
