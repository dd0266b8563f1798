// Detached MDI frames: a document torn off into a frame of its own, moved
// between frames, the main frame's toolbar serving the detached frame that
// was active, the detached frames saved and restored with the tab layout,
// and tabs dragged out onto the desktop.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPMDIChildDragWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "TestRibbonBar.h"

namespace {

const UINT kDocumentCommand = 0x8123;

// A document child that counts the document command it handled.
class CommandChild : public DocumentChild {
public:
    int m_nCommands = 0;
    int m_nCheck = 0;  // the command's check state this document reports
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nID == kDocumentCommand && nCode == CN_COMMAND) {
            if (pHandlerInfo == NULL) m_nCommands++;
            return TRUE;
        }
        if (nID == kDocumentCommand && nCode == CN_UPDATE_COMMAND_UI && pExtra != NULL) {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            static_cast<CCmdUI*>(pExtra)->SetCheck(m_nCheck);
            return TRUE;
        }
        return CQelPMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// A tab group whose tabs the test can select.
class SelectingTabWnd : public CQelPTabWnd {
public:
    using CQelPBaseTabWnd::ToggleTabSelection;
};

// A main frame that opens documents by making children for them, with tab
// groups whose tabs the test can select.
class MainFrame : public DocumentFrame<CommandChild> {
public:
    CQelPTabWnd* CreateTabWindowObject() override { return new SelectingTabWnd; }
    int m_nTabMenus = 0;  // tab context menus asked of this frame
    BOOL OnShowMDITabContextMenu(CPoint, DWORD, BOOL) override {
        m_nTabMenus++;
        return TRUE;
    }
};

// The detached frames that exist now.
std::vector<CQelPMDIFrameWnd*> LiveDetachedFrames() {
    std::vector<CQelPMDIFrameWnd*> frames;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame != NULL && pFrame->IsDetached() && pFrame->GetSafeHwnd() != NULL) frames.push_back(pFrame);
    }
    return frames;
}

class DetachedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(holder_.IsMade());
        main_->m_wndClientArea.TearOffEnabled = TRUE;
        main_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        for (CQelPMDIFrameWnd* pFrame : LiveDetachedFrames()) pFrame->DestroyWindow();
        holder_.Destroy();
        CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
        CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    }
    CQelPMDIFrameWnd* TearOff(CommandChild* pChild, CRect rect = CRect(720, 10, 1100, 400)) {
        return main_->CreateDetachedFrame(pChild, rect);
    }
    MDIFrameHolder<MainFrame> holder_{CRect(0, 0, 700, 500), FALSE, L"main"};
    MainFrame* main_ = holder_.get();
};

}  // namespace

TEST_F(DetachedFrames, ATornOffDocumentGetsAFrameOfItsOwnWithTheMainFramesTitleIconAndKeys) {
    struct Case {
        int nAccelerators;  // entries of the main frame's table (0: no table)
    } cases[] = {{3}, {0}};
    for (const Case& c : cases) {
        ACCEL entries[3] = {
            {FVIRTKEY | FCONTROL, 'N', 0xE100}, {FVIRTKEY, VK_F5, 0x8001}, {FVIRTKEY | FALT, 'X', 0x8002}};
        if (main_->m_hAccelTable != NULL) ::DestroyAcceleratorTable(main_->m_hAccelTable);
        main_->m_hAccelTable = c.nAccelerators > 0 ? ::CreateAcceleratorTableW(entries, c.nAccelerators) : NULL;
        HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
        main_->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
        CommandChild* pStays = main_->Make(L"stays.txt");
        CommandChild* pChild = main_->Make(L"torn.txt");

        CQelPMDIFrameWnd* pFrame = TearOff(pChild);
        ASSERT_NE(nullptr, pFrame);
        EXPECT_TRUE(pFrame->IsDetached());
        EXPECT_TRUE(pFrame->m_Impl.m_bSecondaryFrame) << "a detached frame stores no placement";
        WCHAR szClass[128] = {};
        ::GetClassNameW(pFrame->GetSafeHwnd(), szClass, 128);
        EXPECT_EQ(0, wcsncmp(szClass, L"QelPDetachedMDIFrame", 20)) << szClass;
        EXPECT_EQ(0x06CF0000u, pFrame->GetStyle() & 0x06CF0000u);
        EXPECT_EQ(nullptr, pFrame->GetParent());
        EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
        EXPECT_EQ(CString(L"main"), pFrame->GetTitle());
        EXPECT_EQ(hIcon, (HICON)pFrame->SendMessage(WM_GETICON, ICON_SMALL, 0));
        EXPECT_TRUE(pFrame->IsMDITabbedGroup()) << "the frame took the main frame's tab groups";
        EXPECT_TRUE(pFrame->IsDetachingAllowed());
        CRect rect;
        pFrame->GetWindowRect(&rect);
        EXPECT_EQ(CRect(720, 10, 1100, 400), rect);

        // The document moved; the other stayed.
        EXPECT_EQ(pFrame->m_hWndMDIClient, ::GetParent(pChild->GetSafeHwnd()));
        EXPECT_EQ(pFrame, pChild->GetOwnerFrame());
        EXPECT_EQ(pChild, pFrame->MDIGetActive());
        ASSERT_EQ(1, pFrame->m_wndClientArea.Groups.GetCount());
        EXPECT_EQ(0, MDITabGroup(pFrame, 0)->GetTabFromHwnd(pChild->GetSafeHwnd()));
        EXPECT_EQ(-1, MDITabGroup(main_, 0)->GetTabFromHwnd(pChild->GetSafeHwnd()));
        EXPECT_EQ(std::vector<CQelPMDIChildWnd*>{pStays}, MDIChildren(main_));
        EXPECT_EQ(pStays, main_->MDIGetActive());

        // The keys: copied entry by entry, or none.
        if (c.nAccelerators == 0) {
            EXPECT_EQ(nullptr, pFrame->m_hAccelTable);
        } else {
            ASSERT_NE(nullptr, pFrame->m_hAccelTable);
            EXPECT_NE(main_->m_hAccelTable, pFrame->m_hAccelTable) << "a table of its own";
            ACCEL copied[4] = {};
            ASSERT_EQ(c.nAccelerators, ::CopyAcceleratorTableW(pFrame->m_hAccelTable, copied, 4));
            for (int i = 0; i < c.nAccelerators; i++) {
                EXPECT_EQ(entries[i].fVirt, copied[i].fVirt & ~0x80) << i;
                EXPECT_EQ(entries[i].key, copied[i].key) << i;
                EXPECT_EQ(entries[i].cmd, copied[i].cmd) << i;
            }
        }
        pFrame->DestroyWindow();
        pStays->MDIDestroy();
    }
}

TEST_F(DetachedFrames, WithoutTabGroupsNothingIsTornOff) {
    CommandChild* pChild = main_->Make(L"a.txt");
    main_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    EXPECT_EQ(nullptr, TearOff(pChild));
    EXPECT_EQ(nullptr, TearOff(NULL));
    EXPECT_TRUE(LiveDetachedFrames().empty());
    EXPECT_EQ(main_->m_hWndMDIClient, ::GetParent(pChild->GetSafeHwnd()));
}

TEST_F(DetachedFrames, TearingOffTheLastDocumentLeavesTheMenuBarOnItsDefaultMenu) {
    HMENU hDefault = ::CreateMenu();
    ::AppendMenuW(hDefault, MF_STRING, 0xE100, L"&File");
    HMENU hDocument = ::CreateMenu();
    ::AppendMenuW(hDocument, MF_STRING, 0xE101, L"&Document");
    ::AppendMenuW(hDocument, MF_STRING, 0xE102, L"&Edit");
    main_->m_hMenuDefault = hDefault;
    CQelPMenuBar* pBar = new CQelPMenuBar;
    ASSERT_TRUE(pBar->Create(main_));
    CommandChild* pChild = main_->Make(L"only.txt");
    pChild->SetHandles(hDocument, NULL);
    main_->MDIActivate(pChild);
    main_->OnUpdateFrameMenu(NULL);
    ASSERT_EQ(hDocument, pBar->GetMenu()) << "the document's menu while it is active";

    CQelPMDIFrameWnd* pFrame = TearOff(pChild);
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(hDefault, pBar->GetMenu()) << "the frame fell back to its own menu";
    EXPECT_TRUE(MDIChildren(main_).empty()) << "the child that reset the frame is gone";
    EXPECT_EQ(nullptr, main_->MDIGetActive());
    EXPECT_EQ(0, main_->m_wndClientArea.Groups.GetCount());
    EXPECT_EQ(std::vector<CQelPMDIChildWnd*>{pChild}, MDIChildren(pFrame));
    pFrame->DestroyWindow();
    pBar->DestroyWindow();
    main_->m_hMenuDefault = NULL;
    ::DestroyMenu(hDefault);
    ::DestroyMenu(hDocument);
}

TEST_F(DetachedFrames, AChildMovesBackAndTheEmptiedDetachedFrameCloses) {
    CommandChild* pA = main_->Make(L"a.txt");
    CommandChild* pB = main_->Make(L"b.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(pB);
    ASSERT_NE(nullptr, pFrame);
    const HWND hwndFrame = pFrame->GetSafeHwnd();

    EXPECT_FALSE(main_->AttachMDIChild(pA)) << "a frame's own child does not move";
    EXPECT_FALSE(main_->AttachMDIChild(NULL));
    EXPECT_FALSE(pFrame->AttachMDIChild(pB));

    ASSERT_TRUE(main_->AttachMDIChild(pB));
    EXPECT_EQ(main_->m_hWndMDIClient, ::GetParent(pB->GetSafeHwnd()));
    EXPECT_EQ(main_, pB->GetOwnerFrame());
    EXPECT_FALSE(pB->IsToBeDestroyed());
    EXPECT_GE(MDITabGroup(main_, 0)->GetTabFromHwnd(pB->GetSafeHwnd()), 0) << "the child has its tab back";
    EXPECT_EQ(pB, main_->MDIGetActive());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndFrame); })) << "the emptied detached frame closed";
    EXPECT_TRUE(::IsWindow(pB->GetSafeHwnd()));
    EXPECT_EQ(2u, MDIChildren(main_).size());

    // A frame without tab groups takes nothing in.
    CQelPMDIFrameWnd* pOther = TearOff(pB);
    ASSERT_NE(nullptr, pOther);
    main_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    EXPECT_FALSE(main_->AttachMDIChild(pB));
    EXPECT_EQ(pOther->m_hWndMDIClient, ::GetParent(pB->GetSafeHwnd()));
}

TEST_F(DetachedFrames, AToolbarCommandOfTheMainFrameActsOnTheDetachedDocumentAndReactivatesIt) {
    CQelPToolBar* pBar = new CQelPToolBar;
    ASSERT_TRUE(pBar->Create(main_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    pBar->InsertButton(CQelPToolbarButton(kDocumentCommand, -1, L"Cmd"));
    pBar->SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 300, 30, SWP_SHOWWINDOW);
    CommandChild* pMainDocument = main_->Make(L"main.txt");
    CommandChild* pDetachedDocument = main_->Make(L"detached.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(pDetachedDocument);
    ASSERT_NE(nullptr, pFrame);
    pFrame->SetActiveWindow();
    FlushEvents();
    EXPECT_EQ(pFrame->GetSafeHwnd(), CQelPMDIFrameWnd::s_hwndActiveDetached);

    // The main frame is activated by a click on its toolbar.
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    ::SetCursorPos(rectBar.left + 10, rectBar.CenterPoint().y);
    ASSERT_EQ(pBar->GetSafeHwnd(), ::WindowFromPoint(CPoint(rectBar.left + 10, rectBar.CenterPoint().y)));
    main_->SetActiveWindow();
    EXPECT_EQ(nullptr, CQelPMDIFrameWnd::s_hwndActiveDetached);
    main_->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), (LPARAM)pFrame->GetSafeHwnd());
    EXPECT_EQ(pFrame->GetSafeHwnd(), CQelPMDIFrameWnd::s_hwndRememberedDetached);
    EXPECT_EQ(pFrame, CQelPMDIFrameWnd::GetDetachedOrMDIFrame());

    // The button's command (the toolbar sends it to the main frame).
    main_->SendMessage(WM_COMMAND, kDocumentCommand, 0);
    EXPECT_EQ(1, pDetachedDocument->m_nCommands);
    EXPECT_EQ(0, pMainDocument->m_nCommands);
    EXPECT_TRUE(PumpUntil([&] { return ::GetActiveWindow() == pFrame->GetSafeHwnd(); }))
        << "the detached frame is active again";
    EXPECT_EQ(nullptr, CQelPMDIFrameWnd::s_hwndRememberedDetached);

    // Activated in another way the main frame serves its own document; a
    // remembered frame is forgotten at the next idle time.
    main_->SendMessage(WM_NCACTIVATE, TRUE, 0);
    main_->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), (LPARAM)pFrame->GetSafeHwnd());
    EXPECT_EQ(nullptr, CQelPMDIFrameWnd::GetDetachedOrMDIFrame());
    main_->SendMessage(WM_COMMAND, kDocumentCommand, 0);
    EXPECT_EQ(1, pMainDocument->m_nCommands);
    CQelPMDIFrameWnd::s_hwndRememberedDetached = pFrame->GetSafeHwnd();
    main_->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_TRUE(PumpUntil([] { return CQelPMDIFrameWnd::s_hwndRememberedDetached == NULL; }));
    pBar->DestroyWindow();
}

// A click on the main frame's ribbon remembers the detached frame as a
// toolbar click does.
TEST_F(DetachedFrames, AClickOnTheMainFramesRibbonRemembersTheDetachedFrame) {
    TestRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateIn(main_, CRect(0, 0, 600, 140)));
    ribbon.SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 600, 140, SWP_SHOWWINDOW);
    CQelPMDIFrameWnd* pFrame = TearOff(main_->Make(L"detached.txt"));
    ASSERT_NE(nullptr, pFrame);
    main_->SetActiveWindow();
    FlushEvents();
    CRect rectRibbon;
    ribbon.GetWindowRect(&rectRibbon);
    const CPoint pt(rectRibbon.left + 200, rectRibbon.CenterPoint().y);
    ::SetCursorPos(pt.x, pt.y);
    ASSERT_EQ(ribbon.GetSafeHwnd(), ::WindowFromPoint(pt));
    main_->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), (LPARAM)pFrame->GetSafeHwnd());
    EXPECT_EQ(pFrame->GetSafeHwnd(), CQelPMDIFrameWnd::s_hwndRememberedDetached);
    ribbon.DestroyWindow();
}

namespace {
// A stand-in for the main frame's backstage view that counts its closings.
class ClosingView : public CWnd {
public:
    int m_nClosed = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE) {
            m_nClosed++;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

// While the main frame's backstage view is open the detached frames are
// disabled, the remembered frame is kept over idle time, and closing a
// detached frame closes the view.
TEST_F(DetachedFrames, TheMainFramesBackstageViewDisablesTheDetachedFramesAndClosesWithOne) {
    CQelPMDIFrameWnd* pFirst = TearOff(main_->Make(L"first.txt"));
    CQelPMDIFrameWnd* pSecond = TearOff(main_->Make(L"second.txt"), CRect(740, 320, 1100, 600));
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ClosingView view;
    ASSERT_TRUE(view.Create(NULL, L"", WS_CHILD, CRect(0, 0, 50, 50), main_, 0x4321));
    main_->SetBackstageView(&view);
    EXPECT_FALSE(pFirst->IsWindowEnabled());
    EXPECT_FALSE(pSecond->IsWindowEnabled());
    EXPECT_TRUE(main_->IsWindowEnabled()) << "the change does not spread back";

    CQelPMDIFrameWnd::s_hwndRememberedDetached = pFirst->GetSafeHwnd();
    main_->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    FlushEvents();
    EXPECT_EQ(pFirst->GetSafeHwnd(), CQelPMDIFrameWnd::s_hwndRememberedDetached) << "the view is open";
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;

    main_->SetBackstageView(NULL);
    EXPECT_TRUE(pFirst->IsWindowEnabled());
    EXPECT_TRUE(pSecond->IsWindowEnabled());

    main_->SetBackstageView(&view);
    pSecond->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, view.m_nClosed);
    main_->SetBackstageView(NULL);
    view.DestroyWindow();
}

TEST_F(DetachedFrames, SavingWritesIndexesOneAndTwoDropsAStaleThirdAndLoadingBringsThemBack) {
    AppRegistryScope scope(L"DetachedFramesSave");
    main_->Make(L"a.txt");
    CommandChild* pB = main_->Make(L"b.txt");
    CommandChild* pC = main_->Make(L"c.txt");
    CQelPMDIFrameWnd* pFirst = TearOff(pB, CRect(720, 10, 1000, 300));
    CQelPMDIFrameWnd* pSecond = TearOff(pC, CRect(740, 320, 1100, 600));
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    for (int n = 1; n <= 3; n++) {
        // Left from an earlier save with three detached frames.
        CQelPRegistry reg(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(CQelPMainClientAreaWnd::GetStateKey(NULL, n)));
        ASSERT_TRUE(reg.WriteInt(L"MDIFrameShowCmd", 1));
    }
    ASSERT_TRUE(main_->SaveMDIState(NULL));
    EXPECT_TRUE(pFirst->SaveMDIState(NULL)) << "a detached frame saves nothing itself";
    for (int n = 0; n <= 3; n++) {
        CQelPRegistry reg(FALSE, TRUE);
        EXPECT_EQ(n <= 2, !!reg.Open(CQelPMainClientAreaWnd::GetStateKey(NULL, n))) << n;
    }
    EXPECT_EQ(1, pFirst->m_nMDIStateIndex);
    EXPECT_EQ(2, pSecond->m_nMDIStateIndex);
    {
        CQelPRegistry reg(FALSE, TRUE);
        ASSERT_TRUE(reg.Open(CQelPMainClientAreaWnd::GetStateKey(NULL, 2)));
        CRect rect;
        int nShowCmd = 0;
        EXPECT_TRUE(reg.ReadRect(L"MDIFrameRect", rect));
        EXPECT_TRUE(reg.ReadInt(L"MDIFrameShowCmd", nShowCmd));
        EXPECT_EQ(SW_SHOWNORMAL, nShowCmd);
        EXPECT_EQ(360, rect.Width());
    }

    pFirst->DestroyWindow();
    pSecond->DestroyWindow();
    ASSERT_TRUE(LiveDetachedFrames().empty());
    ASSERT_TRUE(main_->LoadMDIState(NULL));
    std::vector<CQelPMDIFrameWnd*> frames = LiveDetachedFrames();
    ASSERT_EQ(2u, frames.size());
    const wchar_t* documents[] = {L"b.txt", L"c.txt"};
    for (int i = 0; i < 2; i++) {
        std::vector<CQelPMDIChildWnd*> children = MDIChildren(frames[i]);
        ASSERT_EQ(1u, children.size()) << i;
        EXPECT_EQ(CString(documents[i]), static_cast<CommandChild*>(children[0])->m_strDocument);
        EXPECT_EQ(i + 1, frames[i]->m_nMDIStateIndex);
        EXPECT_EQ(1, MDITabGroup(frames[i], 0)->GetTabsNum());
    }
    CRect rect;
    frames[1]->GetWindowRect(&rect);
    EXPECT_EQ(CRect(740, 320, 1100, 600), rect) << "the frame's placement came back";
    ASSERT_EQ(1u, MDIChildren(main_).size());
    EXPECT_EQ(CString(L"a.txt"), static_cast<CommandChild*>(MDIChildren(main_)[0])->m_strDocument);
}

TEST_F(DetachedFrames, ARestoredFrameWhoseDocumentsAreGoneClosesAtOnce) {
    AppRegistryScope scope(L"DetachedFramesGone");
    main_->Make(L"a.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(main_->Make(L"gone.txt"));
    ASSERT_NE(nullptr, pFrame);
    ASSERT_TRUE(main_->SaveMDIState(NULL));
    pFrame->DestroyWindow();
    ASSERT_TRUE(main_->LoadMDIState(NULL));
    EXPECT_TRUE(PumpUntil([] { return LiveDetachedFrames().empty(); }));
    EXPECT_EQ(1u, MDIChildren(main_).size());
}

TEST_F(DetachedFrames, TabsDraggedOntoTheDesktopMakeOneDetachedFrameForAll) {
    MDITabDefaults options;
    options.MultiSelect = TRUE;
    main_->EnableMDITabbedGroups(TRUE, options);
    CommandChild* pA = main_->Make(L"a.txt");
    CommandChild* pB = main_->Make(L"b.txt");
    CommandChild* pC = main_->Make(L"c.txt");
    CQelPTabWnd* pGroup = MDITabGroup(main_, 0);
    ASSERT_NE(nullptr, pGroup);
    pGroup->EnableMultipleSelection(TRUE);
    ASSERT_TRUE(static_cast<SelectingTabWnd*>(pGroup)->ToggleTabSelection(pGroup->GetTabFromHwnd(pA->GetSafeHwnd())));
    ASSERT_EQ(2, pGroup->GetSelectedTabsCount()) << "a and c are selected";

    // Over empty desktop space.
    const CPoint ptDesktop(1150, 900);
    ::SetCursorPos(ptDesktop.x, ptDesktop.y);
    CPoint pt = ptDesktop;
    pGroup->ScreenToClient(&pt);
    pGroup->SetCapture();
    EXPECT_EQ(1, main_->m_wndClientArea.SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)));
    ASSERT_NE(nullptr, main_->m_wndClientArea.DragWnd);
    EXPECT_TRUE(main_->m_wndClientArea.DragWnd->IsWindowVisible()) << "the drag image follows the cursor";
    EXPECT_TRUE(CQelPMainClientAreaWnd::IsTabDragActive());
    ::ReleaseCapture();
    main_->m_wndClientArea.SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)pGroup, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(nullptr, main_->m_wndClientArea.DragWnd);
    EXPECT_FALSE(CQelPMainClientAreaWnd::IsTabDragActive());

    std::vector<CQelPMDIFrameWnd*> frames = LiveDetachedFrames();
    ASSERT_EQ(1u, frames.size());
    std::vector<CQelPMDIChildWnd*> moved = MDIChildren(frames[0]);
    EXPECT_EQ(2u, moved.size());
    EXPECT_EQ(frames[0]->m_hWndMDIClient, ::GetParent(pA->GetSafeHwnd()));
    EXPECT_EQ(frames[0]->m_hWndMDIClient, ::GetParent(pC->GetSafeHwnd()));
    EXPECT_EQ(2, MDITabGroup(frames[0], 0)->GetTabsNum());
    EXPECT_EQ(std::vector<CQelPMDIChildWnd*>{pB}, MDIChildren(main_));

    // Dragged onto that frame, the last tab of the main frame moves in.
    CRect rectFrame;
    frames[0]->GetWindowRect(&rectFrame);
    const CPoint ptFrame = rectFrame.CenterPoint();
    ::SetCursorPos(ptFrame.x, ptFrame.y);
    pt = ptFrame;
    pGroup = MDITabGroup(main_, 0);
    pGroup->ScreenToClient(&pt);
    pGroup->SetCapture();
    EXPECT_EQ(1, main_->m_wndClientArea.SendMessage(QelM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)));
    EXPECT_TRUE(main_->m_wndClientArea.DraggingLastTab);
    ASSERT_NE(nullptr, main_->m_wndClientArea.DragWnd);
    EXPECT_EQ(frames[0]->m_wndClientArea.GetSafeHwnd(), main_->m_wndClientArea.DragWnd->m_hwndTargetClient);
    EXPECT_NE(nullptr, frames[0]->m_wndClientArea.DragRectWnd) << "the target frame shows the drop rectangle";
    ::ReleaseCapture();
    main_->m_wndClientArea.SendMessage(QelM_ON_MOVETABCOMPLETE, (WPARAM)pGroup, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(frames[0]->m_hWndMDIClient, ::GetParent(pB->GetSafeHwnd()));
    EXPECT_EQ(3, MDITabGroup(frames[0], 0)->GetTabsNum());
    EXPECT_EQ(nullptr, frames[0]->m_wndClientArea.DragRectWnd);
    EXPECT_TRUE(MDIChildren(main_).empty());
    EXPECT_EQ(1u, LiveDetachedFrames().size());
}

TEST_F(DetachedFrames, TheMainToolbarShowsTheCommandStatesOfTheFocusedDetachedFrame) {
    CQelPToolBar* pBar = new CQelPToolBar;
    ASSERT_TRUE(pBar->Create(main_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    pBar->InsertButton(CQelPToolbarButton(kDocumentCommand, -1, L"Cmd"));
    CommandChild* pMainDocument = main_->Make(L"main.txt");
    CommandChild* pDetachedDocument = main_->Make(L"detached.txt");
    pDetachedDocument->m_nCheck = 1;
    CQelPMDIFrameWnd* pFrame = TearOff(pDetachedDocument);
    ASSERT_NE(nullptr, pFrame);
    main_->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(0u, pBar->GetButtonStyle(0) & TBBS_CHECKED) << "the main frame's document";
    pFrame->SetActiveWindow();
    pDetachedDocument->SetFocus();
    ASSERT_TRUE(::IsChild(pFrame->GetSafeHwnd(), ::GetFocus()));
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_NE(0u, pBar->GetButtonStyle(0) & TBBS_CHECKED) << "the detached frame's document";
    (void)pMainDocument;
    pBar->DestroyWindow();
}

TEST_F(DetachedFrames, TheMainFrameHearsOfActivationTooltipsAndPassesItsOptionsOn) {
    CWinApp* pApp = AfxGetApp();
    CWnd* pSavedMain = pApp->m_pMainWnd;
    pApp->m_pMainWnd = main_;
    main_->Make(L"main.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(main_->Make(L"detached.txt"));
    ASSERT_NE(nullptr, pFrame);
    main_->SetActiveWindow();
    FlushEvents();
    {
        const UINT nActivate = QelM_ON_ACTIVATE_MDI_TEAR_OFF_FRAME;
        MessageRecorder recorder(main_->GetSafeHwnd());
        pFrame->SetActiveWindow();
        FlushEvents();
        main_->SetActiveWindow();
        FlushEvents();
        const std::vector<WPARAM> states = recorder.WParamsOf(nActivate);
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(1u, states.front()) << "activated";
        EXPECT_EQ(0u, states.back()) << "deactivated";
        EXPECT_EQ(1, std::count(states.begin(), states.end(), (WPARAM)1));
        for (const MessageRecorder::Entry& e : recorder.entries())
            if (e.msg == nActivate) EXPECT_EQ((LPARAM)pFrame, e.lParam);

        // A tab tooltip of the detached frame is the main window's to give.
        const UINT nTooltip = QelM_ON_GET_TAB_TOOLTIP;
        recorder.Clear();
        pFrame->SendMessage(nTooltip, 0, 0);
        EXPECT_EQ(1, recorder.Count(nTooltip));
    }

    // New tab-group options and the navigator reach the detached frame.
    main_->EnableWindowsNavigator(TRUE);
    MDITabDefaults options;
    options.TabListMenu = TRUE;
    options.Style = CQelPTabWnd::STYLE_3D_ONENOTE;
    main_->EnableMDITabbedGroups(TRUE, options);
    EXPECT_TRUE(PumpUntil([&] { return pFrame->m_wndClientArea.Options.TabListMenu == TRUE; }));
    EXPECT_EQ(options.Style, pFrame->m_wndClientArea.Options.Style);
    EXPECT_TRUE(pFrame->m_Impl.m_bNavigatorEnabled);
    EXPECT_TRUE(pFrame->IsMDITabbedGroup());
    pApp->m_pMainWnd = pSavedMain;
}

namespace {
// A document that lets its frames close only when allowed.
class GuardedDocument : public CDocument {
public:
    BOOL m_bAllow = FALSE;
    int m_nAsked = 0;
    BOOL SaveModified() override {
        m_nAsked++;
        return m_bAllow;
    }
};
}  // namespace

TEST_F(DetachedFrames, ADetachedFrameWhoseDocumentRefusesStaysOpen) {
    GuardedDocument doc;
    doc.m_bAutoDelete = FALSE;
    main_->Make(L"main.txt");
    CommandChild* pChild = main_->Make(L"guarded.txt");
    BlankView* pView = new BlankView;
    ASSERT_TRUE(pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild, AFX_IDW_PANE_FIRST));
    doc.AddView(pView);
    pChild->SetActiveView(pView, FALSE);
    CQelPMDIFrameWnd* pFrame = TearOff(pChild);
    ASSERT_NE(nullptr, pFrame);
    const HWND hwndFrame = pFrame->GetSafeHwnd();
    main_->SetActiveWindow();
    pFrame->SendMessage(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(hwndFrame)) << "the document refused";
    EXPECT_EQ(1, doc.m_nAsked);
    EXPECT_FALSE(pFrame->IsClosing());
    EXPECT_EQ(hwndFrame, ::GetActiveWindow()) << "the frame came to the front";
    doc.m_bAllow = TRUE;
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hwndFrame));
    EXPECT_TRUE(::IsWindow(main_->GetSafeHwnd())) << "the main frame stays";
}

TEST_F(DetachedFrames, ADetachedFrameComesBackMaximizedButNeverMinimized) {
    AppRegistryScope scope(L"DetachedFramesPlacement");
    struct Case {
        int nShow;          // how the frame was shown when saved
        int nStored;        // "MDIFrameShowCmd"
        bool bZoomedAfter;  // restored maximized
    } cases[] = {{SW_MAXIMIZE, SW_SHOWMAXIMIZED, true}, {SW_MINIMIZE, SW_SHOWNORMAL, false}};
    for (const Case& c : cases) {
        CQelPMDIFrameWnd* pFrame = TearOff(main_->Make(L"doc.txt"));
        ASSERT_NE(nullptr, pFrame);
        pFrame->ShowWindow(c.nShow);
        ASSERT_TRUE(main_->SaveMDIState(NULL));
        {
            CQelPRegistry reg(FALSE, TRUE);
            ASSERT_TRUE(reg.Open(CQelPMainClientAreaWnd::GetStateKey(NULL, 1)));
            int nShowCmd = 0;
            ASSERT_TRUE(reg.ReadInt(L"MDIFrameShowCmd", nShowCmd));
            EXPECT_EQ(c.nStored, nShowCmd);
        }
        pFrame->DestroyWindow();
        ASSERT_TRUE(main_->LoadMDIState(NULL));
        std::vector<CQelPMDIFrameWnd*> frames = LiveDetachedFrames();
        ASSERT_EQ(1u, frames.size());
        EXPECT_EQ(c.bZoomedAfter, !!frames[0]->IsZoomed());
        EXPECT_FALSE(frames[0]->IsIconic());
        frames[0]->DestroyWindow();
    }
}

TEST_F(DetachedFrames, TheMainWindowShowsTheTabMenuOfADetachedFrame) {
    CWinApp* pApp = AfxGetApp();
    CWnd* pSavedMain = pApp->m_pMainWnd;
    pApp->m_pMainWnd = main_;
    main_->Make(L"main.txt");
    CommandChild* pChild = main_->Make(L"detached.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(pChild);
    ASSERT_NE(nullptr, pFrame);
    CQelPTabWnd* pGroup = MDITabGroup(pFrame, 0);
    ASSERT_NE(nullptr, pGroup);
    CRect rectTab;
    ASSERT_TRUE(pGroup->GetTabRect(0, rectTab));
    CPoint pt(rectTab.left + 4, rectTab.CenterPoint().y);
    pGroup->ClientToScreen(&pt);
    pFrame->SendMessage(WM_CONTEXTMENU, (WPARAM)pFrame->m_hWndMDIClient, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, main_->m_nTabMenus);
    pApp->m_pMainWnd = pSavedMain;
}

namespace {
// A document with a menu of its own.
class MenuDocument : public CDocument {
public:
    HMENU m_hMenu = NULL;
    HMENU GetDefaultMenu() override { return m_hMenu; }
};
}  // namespace

TEST_F(DetachedFrames, TheMainMenuBarFollowsTheDocumentOfTheActiveDetachedFrame) {
    HMENU hDefault = ::CreateMenu();
    ::AppendMenuW(hDefault, MF_STRING, 0xE100, L"&File");
    HMENU hDocument = ::CreateMenu();
    ::AppendMenuW(hDocument, MF_STRING, 0xE101, L"&Document");
    main_->m_hMenuDefault = hDefault;
    CQelPMenuBar* pBar = new CQelPMenuBar;
    ASSERT_TRUE(pBar->Create(main_));
    MenuDocument doc;
    doc.m_bAutoDelete = FALSE;
    doc.m_hMenu = hDocument;
    main_->Make(L"main.txt");
    CommandChild* pChild = main_->Make(L"detached.txt");
    BlankView* pView = new BlankView;
    ASSERT_TRUE(pView->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild, AFX_IDW_PANE_FIRST));
    doc.AddView(pView);
    pChild->SetActiveView(pView, FALSE);
    CQelPMDIFrameWnd* pFrame = TearOff(pChild);
    ASSERT_NE(nullptr, pFrame);

    main_->SetActiveWindow();
    FlushEvents();
    EXPECT_EQ(hDefault, pBar->GetMenu());
    EXPECT_EQ(nullptr, main_->GetDetachedDocumentMenu());
    pFrame->SetActiveWindow();
    FlushEvents();
    EXPECT_EQ(hDocument, main_->GetDetachedDocumentMenu());
    EXPECT_EQ(nullptr, pFrame->GetDetachedDocumentMenu()) << "not for the detached frame itself";
    EXPECT_EQ(hDocument, pBar->GetMenu()) << "the main menu bar shows the detached document's menu";
    main_->OnSetMenu(NULL);
    EXPECT_EQ(hDocument, pBar->GetMenu());

    // Alt or F10 in the main frame: its commands are for that document too.
    main_->m_bInSysKeyUp = TRUE;
    main_->SetActiveWindow();
    main_->m_bInSysKeyUp = FALSE;
    EXPECT_EQ(pFrame->GetSafeHwnd(), CQelPMDIFrameWnd::s_hwndRememberedDetached);
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
    main_->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(hDefault, pBar->GetMenu()) << "the main frame's own menu again";

    pFrame->DestroyWindow();
    pBar->DestroyWindow();
    main_->m_hMenuDefault = NULL;
    ::DestroyMenu(hDefault);
    ::DestroyMenu(hDocument);
}

namespace {
// Refuses the creation of detached frames while installed.
HHOOK g_hRefuseHook = NULL;
HWND g_hwndRefused = NULL;
LRESULT CALLBACK RefuseDetachedFrames(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND) {
        WCHAR szClass[64] = {};
        ::GetClassNameW((HWND)wParam, szClass, 64);
        if (wcsncmp(szClass, L"QelPDetachedMDIFrame", 20) == 0) {
            g_hwndRefused = (HWND)wParam;
            return 1;
        }
    }
    return ::CallNextHookEx(g_hRefuseHook, nCode, wParam, lParam);
}
}  // namespace

TEST_F(DetachedFrames, ADocumentWhoseFrameCannotBeMadeStaysWhereItWas) {
    CommandChild* pStays = main_->Make(L"stays.txt");
    CommandChild* pChild = main_->Make(L"torn.txt");
    const int nFrames = (int)QelFrameList.GetCount();
    g_hRefuseHook = ::SetWindowsHookExW(WH_CBT, RefuseDetachedFrames, NULL, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, g_hRefuseHook);
    CQelPMDIFrameWnd* pFrame = TearOff(pChild);
    ::UnhookWindowsHookEx(g_hRefuseHook);
    g_hRefuseHook = NULL;
    EXPECT_EQ(nullptr, pFrame);
    ASSERT_NE(nullptr, g_hwndRefused);
    // The refused frame's object let go of its dead handle.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(g_hwndRefused));
    EXPECT_EQ(nFrames, (int)QelFrameList.GetCount());
    EXPECT_EQ(main_->m_hWndMDIClient, ::GetParent(pChild->GetSafeHwnd()));
    EXPECT_GE(MDITabGroup(main_, 0)->GetTabFromHwnd(pChild->GetSafeHwnd()), 0) << "the document keeps its tab";
    EXPECT_EQ(2u, MDIChildren(main_).size());
    (void)pStays;
}

// A command that reaches a document of the main frame goes first to the
// detached frame the main frame serves; a document of the served frame itself
// is not sent round again.
TEST_F(DetachedFrames, AMainFrameDocumentsCommandGoesToTheServedDetachedFrameFirst) {
    CommandChild* pMainDocument = main_->Make(L"main.txt");
    CommandChild* pDetachedDocument = main_->Make(L"detached.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(pDetachedDocument);
    ASSERT_NE(nullptr, pFrame);
    pFrame->MDIActivate(pDetachedDocument);
    // The library child's routing (the test documents answer the command
    // only in their own override).
    auto route = [](CommandChild* pChild) {
        return pChild->CQelPMDIChildWnd::OnCmdMsg(kDocumentCommand, CN_COMMAND, NULL, NULL);
    };
    CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    EXPECT_FALSE(route(pMainDocument)) << "no frame served: the document's own routing";
    CQelPMDIFrameWnd::s_hwndRememberedDetached = pFrame->GetSafeHwnd();
    EXPECT_TRUE(route(pMainDocument));
    EXPECT_EQ(1, pDetachedDocument->m_nCommands);
    EXPECT_EQ(0, pMainDocument->m_nCommands);
    EXPECT_FALSE(route(pDetachedDocument)) << "the served frame's own document";
    EXPECT_EQ(1, pDetachedDocument->m_nCommands);
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
}

// A document activated in the detached frame the main frame serves is
// announced to the application's main window.
TEST_F(DetachedFrames, ADocumentActivatedInTheServedDetachedFrameIsAnnounced) {
    CWinApp* pApp = AfxGetApp();
    CWnd* pSavedMain = pApp->m_pMainWnd;
    pApp->m_pMainWnd = main_;
    main_->Make(L"main.txt");
    CommandChild* pFirst = main_->Make(L"first.txt");
    CommandChild* pSecond = main_->Make(L"second.txt");
    CQelPMDIFrameWnd* pFrame = TearOff(pFirst);
    ASSERT_NE(nullptr, pFrame);
    ASSERT_TRUE(pFrame->AttachMDIChild(pSecond));
    FlushEvents();
    CQelPMDIFrameWnd::s_hwndActiveDetached = pFrame->GetSafeHwnd();
    const UINT nActivate = QelM_ON_ACTIVATE_MDI_TEAR_OFF_FRAME;
    MessageRecorder recorder(main_->GetSafeHwnd());
    pFrame->MDIActivate(pFirst);
    FlushEvents();
    pFrame->MDIActivate(pSecond);
    FlushEvents();
    EXPECT_EQ((std::vector<WPARAM>{1, 1}), recorder.WParamsOf(nActivate));
    for (const MessageRecorder::Entry& e : recorder.entries())
        if (e.msg == nActivate) EXPECT_EQ((LPARAM)pFrame, e.lParam);
    // Documents of a frame the main frame does not serve are not announced.
    CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    recorder.Clear();
    pFrame->MDIActivate(pFirst);
    FlushEvents();
    EXPECT_EQ(0, recorder.Count(nActivate));
    pApp->m_pMainWnd = pSavedMain;
}
