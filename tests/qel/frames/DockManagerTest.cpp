// The dock manager: adding bars to its list, finding bars by id, the layout
// pass along the frame's edges, the bars menu and its commands, hiding and
// restoring groups, docking from code.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "DockingFixture.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

// A frame that records the dock bars' move notices.
class RecordingFrame : public CQelPFrameWnd {
public:
    struct Notice {
        HWND dockBar;
        CPoint offset;
    };
    std::vector<Notice> notices;

protected:
    afx_msg LRESULT OnMoveDockBar(WPARAM wParam, LPARAM lParam) {
        CWnd* pDockBar = (CWnd*)wParam;
        notices.push_back({pDockBar->GetSafeHwnd(), *(CPoint*)lParam});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingFrame, CQelPFrameWnd)
    ON_REGISTERED_MESSAGE(QelM_ON_MOVE_DOCK_BAR, &RecordingFrame::OnMoveDockBar)
END_MESSAGE_MAP()

TEST(DockManager, AddControlBarAppendsPrependsOrInsertsBeforeTheFirstBarThatTakesIt) {
    DockingFrame f(FALSE);
    CQelPDockManager& m = f.Manager();
    FakeBar* fixedBar = f.NewBar(50, 20);
    fixedBar->SetControlBarStyle(0);  // cannot float: no bar is inserted before it
    FakeBar* floating = f.NewBar(50, 20);
    FakeBar* inserted = f.NewBar(50, 20);
    FakeBar* head = f.NewBar(50, 20);
    EXPECT_TRUE(m.AddControlBar(fixedBar));
    EXPECT_TRUE(m.AddControlBar(floating));
    EXPECT_TRUE(m.AddControlBar(inserted, FALSE, FALSE, TRUE));
    EXPECT_TRUE(m.AddControlBar(head, FALSE));
    EXPECT_FALSE(m.AddControlBar(floating)) << "no duplicates";
    EXPECT_FALSE(m.AddControlBar(head, FALSE, FALSE, TRUE));
    std::vector<CObject*> order;
    for (POSITION pos = m.Bars.GetHeadPosition(); pos != NULL;) order.push_back(m.Bars.GetNext(pos));
    const std::vector<CObject*> expected = {head, fixedBar, inserted, floating};
    EXPECT_EQ(expected, order);
    // Without a bar that takes it, the bar is appended.
    DockingFrame g(FALSE);
    FakeBar* only = g.NewBar(50, 20);
    only->SetControlBarStyle(0);
    FakeBar* second = g.NewBar(50, 20);
    g.Manager().AddControlBar(only);
    g.Manager().AddControlBar(second, FALSE, FALSE, TRUE);
    EXPECT_EQ(second, g.Manager().Bars.GetTail());
    // The auto-hide list is a list of its own.
    EXPECT_TRUE(g.Manager().AddControlBar(second, TRUE, TRUE));
    EXPECT_EQ(1, g.Manager().AutoHideBars.GetCount());
}

TEST(DockManager, FindBarByIdLooksAtDockBarsTheirBarsAndTheListInOrder) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    FakeBar* docked = f.DockNewRow(CBRS_ALIGN_LEFT, 100, 24);
    docked->SetDlgCtrlID(0x7001);
    FakeBar* listed = f.NewBar(40, 20);
    listed->SetDlgCtrlID(0x7001);
    listed->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    m.AddControlBar(listed);
    FakeBar* listedOnly = f.NewBar(40, 20);
    listedOnly->SetDlgCtrlID(0x7002);
    listedOnly->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    m.AddControlBar(listedOnly);
    EXPECT_EQ(docked, m.FindBarById(0x7001)) << "the dock bars come first";
    EXPECT_EQ(listedOnly, m.FindBarById(0x7002));
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_RIGHT), m.FindBarById(0xE81D));
    EXPECT_EQ(nullptr, m.FindBarById(0x7003));
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_LEFT), m.FindDockBarByControlBar(docked));
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_BOTTOM), m.FindDockBar(CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, FALSE));
    // CollectBars: the dock bars' bars, then the listed entries, by exact class.
    CObList all;
    m.CollectBars(all, FALSE, RUNTIME_CLASS(CQelPDockBar));
    EXPECT_EQ(4, all.GetCount());
}

TEST(DockManager, TheLayoutPassStacksEveryEdgeAndLeavesTheRestToTheView) {
    RecordingFrame* pFrame = new RecordingFrame;
    DockingFrame f(TRUE, pFrame);
    CQelPDockManager& m = f.Manager();
    const CRect client = f.Client();
    FakeBar* top = f.DockNewRow(CBRS_ALIGN_TOP, 200, 28);
    // The left dock bar moved down with the top one's growth.
    const HWND hwndLeft = f.DockBar(CBRS_ALIGN_LEFT)->GetSafeHwnd();
    bool bMovedDown = false;
    for (const auto& n : pFrame->notices)
        if (n.dockBar == hwndLeft && n.offset == CPoint(0, -28)) bMovedDown = true;
    EXPECT_TRUE(bMovedDown);

    FakeBar* status = f.NewBar(0, 20);
    status->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    m.AddControlBar(status);
    FakeBar* pane = f.NewBar(0, 50);
    pane->SetBarAlignment(CBRS_ALIGN_LEFT);
    m.AddControlBar(pane);
    FakeBar* hidden = f.NewBar(0, 30);
    hidden->SetBarAlignment(CBRS_ALIGN_TOP);
    hidden->ShowWindow(SW_HIDE);
    m.AddControlBar(hidden);
    m.RecalcDockLayout();

    const CRect expectedInner(client.left + 50, client.top + 28, client.right, client.bottom - 20);
    EXPECT_EQ(expectedInner, m.InnerDockRect);
    EXPECT_EQ(CRect(client.left, client.top + 28, client.right, client.bottom), m.OuterDockRect)
        << "taken after the last dock bar";
    EXPECT_EQ(CRect(client.left, client.bottom - 20, client.right, client.bottom), DockingFrame::InParent(status));
    EXPECT_EQ(CRect(client.left, client.top + 28, client.left + 50, client.bottom - 20), DockingFrame::InParent(pane));
    EXPECT_EQ(CRect(client.left, client.top, client.right, client.top + 28),
              DockingFrame::InParent(f.DockBar(CBRS_ALIGN_TOP)));
    (void)top;
}

TEST(DockManager, WithoutDockBarsTheOuterRectIsTheInnerRect) {
    DockingFrame f(FALSE);
    CQelPDockManager& m = f.Manager();
    const CRect client = f.Client();
    FakeBar* status = f.NewBar(0, 20);
    status->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    m.AddControlBar(status);
    m.RecalcDockLayout();
    EXPECT_EQ(CRect(client.left, client.top, client.right, client.bottom - 20), m.InnerDockRect);
    EXPECT_EQ(m.InnerDockRect, m.OuterDockRect);
}

TEST(DockManager, AnEmptyListOrAnIconicFrameMovesNothing) {
    DockingFrame f(FALSE);
    CQelPDockManager& m = f.Manager();
    const CRect sentinel(1, 2, 3, 4);
    m.OuterDockRect = sentinel;
    m.RecalcDockLayout();
    EXPECT_EQ(sentinel, m.OuterDockRect);
    EXPECT_EQ(f.Client(), m.InnerDockRect) << "the view still gets the client area";

    DockingFrame g;
    FakeBar* top = g.DockNewRow(CBRS_ALIGN_TOP, 100, 28);
    const CRect before = DockingFrame::InParent(g.DockBar(CBRS_ALIGN_TOP));
    // An iconic frame: the minimized style, without showing the window.
    g.Frame()->ModifyStyle(0, WS_MINIMIZE);
    g.Manager().InnerDockRect = sentinel;
    g.Manager().OuterDockRect = sentinel;
    top->m_nThickness = 40;
    g.Manager().RecalcDockLayout();
    EXPECT_EQ(sentinel, g.Manager().InnerDockRect);
    EXPECT_EQ(sentinel, g.Manager().OuterDockRect);
    EXPECT_EQ(before, DockingFrame::InParent(g.DockBar(CBRS_ALIGN_TOP)));
    g.Frame()->ModifyStyle(WS_MINIMIZE, 0);
}

// Makes a library toolbar named strName docked at the top.
CQelPToolBar* DockedToolbar(DockingFrame& f, UINT nID, LPCTSTR lpszName,
                            std::vector<std::unique_ptr<CQelPToolBar>>& keep) {
    keep.push_back(std::make_unique<CQelPToolBar>());
    CQelPToolBar* pBar = keep.back().get();
    pBar->Create(f.Frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, nID);
    pBar->SetWindowText(lpszName);
    pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    f.Frame()->DockControlBar(pBar);
    return pBar;
}

std::vector<CString> MenuItems(CMenu& menu) {
    std::vector<CString> items;
    for (int i = 0; i < menu.GetMenuItemCount(); i++) {
        CString str;
        menu.GetMenuString(i, str, MF_BYPOSITION);
        items.push_back(menu.GetMenuItemID(i) == 0 ? CString(L"-") : str);
    }
    return items;
}

TEST(DockManager, TheBarsMenuListsToolbarsThenPanesThenTheCustomizeItem) {
    std::vector<std::unique_ptr<CQelPToolBar>> toolbars;
    {
        DockingFrame f;
        CQelPDockManager& m = f.Manager();
        CQelPToolBar* standard = DockedToolbar(f, 0xE800, L"Standard", toolbars);
        DockedToolbar(f, 0x7100, L"Format", toolbars);
        FakeBar* pane = f.NewBar(0, 80);
        pane->SetWindowText(L"Output");
        pane->SetBarAlignment(CBRS_ALIGN_BOTTOM);
        m.AddControlBar(pane);
        FakeBar* unclosable = f.NewBar(0, 20);
        unclosable->SetWindowText(L"Status");
        unclosable->SetControlBarStyle(0);
        unclosable->SetBarAlignment(CBRS_ALIGN_BOTTOM);
        m.AddControlBar(unclosable);
        m.EnableBarsMenu(TRUE, 0x7F00, L"Customize...");

        CMenu menu;
        menu.CreatePopupMenu();
        m.BuildBarsMenu(menu, FALSE);
        const std::vector<CString> expected = {L"Standard", L"Format", L"-", L"Output", L"-", L"Customize..."};
        EXPECT_EQ(expected, MenuItems(menu));
        EXPECT_EQ(0xE800u, menu.GetMenuItemID(0));
        EXPECT_EQ(0x7F00u, menu.GetMenuItemID(5));
        CMenu toolbarsOnly;
        toolbarsOnly.CreatePopupMenu();
        m.BuildBarsMenu(toolbarsOnly, TRUE);
        const std::vector<CString> expectedToolbars = {L"Standard", L"Format", L"-", L"Customize..."};
        EXPECT_EQ(expectedToolbars, MenuItems(toolbarsOnly));

        // A command of the menu toggles its bar once; the map is then empty.
        EXPECT_TRUE(standard->IsVisible());
        EXPECT_TRUE(m.RouteBarCommand(0xE800, CN_COMMAND, NULL, NULL));
        EXPECT_FALSE(standard->IsVisible());
        EXPECT_TRUE(m.MenuBars.IsEmpty());
        EXPECT_FALSE(m.RouteBarCommand(0xE800, CN_COMMAND, NULL, NULL));
        EXPECT_FALSE(standard->IsVisible());
        menu.DestroyMenu();
        toolbarsOnly.DestroyMenu();
    }
}

// The separator between toolbars and panes stands before the first pane item;
// a pane whose id the menu already lists adds neither an item nor a separator.
TEST(DockManager, TheBarsMenuSeparatesThePanesOnlyWhenOneIsListed) {
    std::vector<std::unique_ptr<CQelPToolBar>> toolbars;
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    DockedToolbar(f, 0xE800, L"Standard", toolbars);
    FakeBar* twin = f.NewBar(0, 20);
    twin->SetDlgCtrlID(0xE800);
    twin->SetWindowText(L"Twin");
    twin->SetBarAlignment(CBRS_ALIGN_BOTTOM);
    m.AddControlBar(twin);
    m.EnableBarsMenu(TRUE, 0x7F00, L"Customize...");
    CMenu menu;
    menu.CreatePopupMenu();
    m.BuildBarsMenu(menu, FALSE);
    const std::vector<CString> expected = {L"Standard", L"-", L"Customize..."};
    EXPECT_EQ(expected, MenuItems(menu));
    menu.DestroyMenu();
}

TEST(DockManager, HidingAndRestoringGroupsComesBackToTheSameBars) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 28);
    FakeBar* b = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    b->ShowControlBar(FALSE, FALSE, TRUE);
    FakeBar* fixedBar = f.DockNewRow(CBRS_ALIGN_BOTTOM, 100, 20);
    fixedBar->SetControlBarStyle(QelCBRS_FLOAT);  // cannot be closed
    m.HideOrRestorePanes(FALSE);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_TRUE(fixedBar->IsVisible());
    EXPECT_EQ(1, m.HiddenPanes.GetCount());
    m.HideOrRestorePanes(FALSE);  // a second hide changes nothing
    EXPECT_EQ(1, m.HiddenPanes.GetCount());
    m.HideOrRestorePanes(TRUE);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible()) << "a bar hidden before stays hidden";

    // Print preview: the visible entries (the dock bars holding bars) go.
    CQelPDockBar* pTop = f.DockBar(CBRS_ALIGN_TOP);
    CQelPDockBar* pBottom = f.DockBar(CBRS_ALIGN_BOTTOM);
    m.ShowFloatingFrames(TRUE);
    EXPECT_FALSE(pTop->IsVisible());
    EXPECT_FALSE(pBottom->IsVisible());
    EXPECT_EQ(2, m.HiddenBars.GetCount());
    m.RecalcDockLayout();
    EXPECT_EQ(f.Client(), m.InnerDockRect) << "hidden dock bars take no room";
    m.ShowFloatingFrames(FALSE);
    EXPECT_TRUE(pTop->IsVisible());
    EXPECT_TRUE(pBottom->IsVisible());
    EXPECT_FALSE(f.DockBar(CBRS_ALIGN_LEFT)->IsVisible());
}

// Every floating frame, toolbar or pane, is hidden and comes back when it
// still holds a bar; the redraw of the floating frames paints the visible ones.
TEST(DockManager, AllFloatingFramesAreHiddenAndRestoredAndRedrawn) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    f.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 28);
    FakeBar* b = f.DockNewRow(CBRS_ALIGN_TOP, 80, 24);
    ASSERT_TRUE(a->FloatControlBar(CRect(200, 200, 320, 260), 0, true));
    ASSERT_TRUE(b->FloatControlBar(CRect(400, 200, 500, 260), 0, true));
    CWnd* pFrameA = a->GetParentMiniFrame();
    CWnd* pFrameB = b->GetParentMiniFrame();
    ASSERT_NE(nullptr, pFrameA);
    ASSERT_NE(nullptr, pFrameB);
    {
        MessageRecorder paintA(pFrameA->GetSafeHwnd());
        m.RedrawFloatingFrames();
        EXPECT_GE(paintA.Count(WM_NCPAINT), 1);
    }
    m.HideOrRestoreAllMiniFrames(FALSE);
    EXPECT_FALSE(pFrameA->IsWindowVisible());
    EXPECT_FALSE(pFrameB->IsWindowVisible());
    EXPECT_EQ(2, m.HiddenFloatingFrames.GetCount());
    m.HideOrRestoreAllMiniFrames(FALSE);  // a second hide remembers nothing twice
    EXPECT_EQ(2, m.HiddenFloatingFrames.GetCount());
    {
        MessageRecorder paintA(pFrameA->GetSafeHwnd());
        m.RedrawFloatingFrames();
        EXPECT_EQ(0, paintA.Count(WM_NCPAINT)) << "a hidden frame is not redrawn";
    }
    m.HideOrRestoreAllMiniFrames(TRUE);
    EXPECT_TRUE(pFrameA->IsWindowVisible());
    EXPECT_TRUE(pFrameB->IsWindowVisible());
    EXPECT_TRUE(m.HiddenFloatingFrames.IsEmpty());
}

// A full re-layout and a frame refresh reach the floating frames: each lays
// its bar out again.
TEST(DockManager, RelayoutAndRefreshLayTheFloatingFramesOutAgain) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 28);
    ASSERT_TRUE(a->FloatControlBar(CRect(200, 200, 320, 260), 0, true));
    CWnd* pFrame = a->GetParentMiniFrame();
    ASSERT_NE(nullptr, pFrame);
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    for (int i = 0; i < 2; i++) {
        a->CWnd::SetWindowPos(NULL, 3, 3, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
        if (i == 0)
            m.RelayoutAll();
        else
            m.RefreshFrames();
        EXPECT_EQ(rectClient, DockingFrame::InParent(a)) << (i == 0 ? "RelayoutAll" : "RefreshFrames");
    }
}

TEST(DockManager, LockFrameUpdatesLocksOnceAndUnlocks) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    f.DockNewRow(CBRS_ALIGN_TOP, 100, 28);
    m.LockFrameUpdates(TRUE);
    const BOOL bLocked = m.UpdatesLocked;
    m.LockFrameUpdates(TRUE);
    EXPECT_EQ(bLocked, m.UpdatesLocked);
    m.LockFrameUpdates(FALSE);
    EXPECT_FALSE(m.UpdatesLocked);
}

TEST(DockManager, DockingModeAndSmartDockingParameters) {
    const int nMode = CQelPDockManager::GetDockingMode();
    const int nStyle = CQelPDockManager::GetSmartDockingStyle();
    CQelPDockManager::SetDockingMode(128, 3);
    EXPECT_EQ(129, CQelPDockManager::GetDockingMode());
    EXPECT_EQ(3, CQelPDockManager::GetSmartDockingStyle());
    CQelPDockManager::SetDockingMode(1, 7);
    EXPECT_EQ(1, CQelPDockManager::GetDockingMode());
    EXPECT_EQ(3, CQelPDockManager::GetSmartDockingStyle());
    CQelPDockManager::SetDockingMode(128, nStyle);
    CQelPDockManager::SetDockingMode(nMode);

    CQelPSmartDockingParams params;
    EXPECT_EQ(CSize(93, 93), params.m_sizeTotal);
    EXPECT_EQ(5, params.m_nCentralGroupOffset);
    EXPECT_EQ(RGB(255, 0, 255), params.m_clrTransparent);
    EXPECT_EQ(0x42EFu, params.GetBaseImageId(2));
    EXPECT_EQ(0x42FAu, params.GetBaseImageId(3));
    EXPECT_EQ(0x438Du, params.GetBaseImageId(4));
    EXPECT_EQ(15, CQelPDockManager::DockSensitivity);
}

namespace {
// A dock manager that answers the drag side's look-ups itself.
class OwnAnswersDockManager : public CQelPDockManager {
public:
    std::vector<int> calls;
    CQelPBaseControlBar* ControlBarAndAlignmentAtPoint(CPoint, int, DWORD& dwAlignment, CRuntimeClass*,
                                                       const CQelPBaseControlBar*) override {
        calls.push_back(1);
        dwAlignment = CBRS_ALIGN_TOP;
        return NULL;
    }
    CQelPMiniFrameWnd* FindMiniFrameAtPoint(CPoint, CQelPMiniFrameWnd*, BOOL) override {
        calls.push_back(2);
        return NULL;
    }
    int DetermineDockTarget(CPoint, int, DWORD, CQelPBaseControlBar** ppTarget, const CQelPBaseControlBar*,
                            CQelPControlBar*) override {
        calls.push_back(3);
        if (ppTarget != NULL) *ppTarget = NULL;
        return 0;
    }
    BOOL LimitToDockArea(RECT&, DWORD) override {
        calls.push_back(4);
        return FALSE;
    }
};
}  // namespace

// The drag side's look-ups are virtual operations, as the manager's other
// operations are: a derived manager answers them through the base.
TEST(DockManager, ADerivedManagerAnswersTheDragSidesLookUps) {
    OwnAnswersDockManager own;
    CQelPDockManager& manager = own;
    DWORD dwAlignment = 0;
    CQelPBaseControlBar* pTarget = NULL;
    CRect rect(0, 0, 10, 10);
    manager.ControlBarAndAlignmentAtPoint(CPoint(0, 0), 15, dwAlignment);
    manager.FindMiniFrameAtPoint(CPoint(0, 0));
    manager.DetermineDockTarget(CPoint(0, 0), 15, CBRS_ALIGN_ANY, &pTarget, NULL, NULL);
    manager.LimitToDockArea(rect, CBRS_ALIGN_LEFT);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), own.calls);
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, dwAlignment);
}

TEST(DockManager, AttachBarToDockSiteDocksOnTheNumberedDockBarOnly) {
    DockingFrame f;
    CQelPDockManager& m = f.Manager();
    const struct {
        UINT id;
        DWORD alignment;
    } cases[] = {
        {0xE81B, CBRS_ALIGN_TOP}, {0xE81E, CBRS_ALIGN_BOTTOM}, {0xE81C, CBRS_ALIGN_LEFT}, {0xE81D, CBRS_ALIGN_RIGHT}};
    for (const auto& c : cases) {
        FakeBar* pBar = f.NewBar(80, 22);
        m.AttachBarToDockSite(pBar, c.id, NULL);
        EXPECT_EQ(f.DockBar(c.alignment), pBar->GetParentDockBar()) << std::hex << c.id;
        EXPECT_EQ(c.alignment, pBar->GetCurrentAlignment());
    }
    // A bar that may not dock at the left stays where it is.
    FakeBar* topOnly = f.NewBar(80, 22);
    topOnly->SetEnabledAlignment(CBRS_ALIGN_TOP);
    m.AttachBarToDockSite(topOnly, 0xE81C, NULL);
    EXPECT_EQ(nullptr, topOnly->GetParentDockBar());
    // A bar that can neither float nor resize is only listed.
    FakeBar* listedOnly = f.NewBar(80, 22);
    listedOnly->SetControlBarStyle(0);
    m.AttachBarToDockSite(listedOnly, 0xE81B, NULL);
    EXPECT_EQ(nullptr, listedOnly->GetParentDockBar());
    EXPECT_EQ(listedOnly, m.Bars.GetTail());
}

}  // namespace
