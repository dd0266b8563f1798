// Applying a loaded docking layout to the bars that keep their place in
// their own stored state: toolbars go back floating or into their rows on the
// dock bars (with or without a layout value), a bar that cannot float takes
// its stored rectangle and visibility, bars without a stored state stay, and
// maximized floating frames cover their monitor's work area again.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPRegistry.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"
#include "DockingFixture.h"
#include "PaneFixture.h"
#include "ToolbarTestState.h"

namespace {

void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

const UINT kFirstToolBar = 0xE920;

// A library frame with toolbars kFirstToolBar.. (three buttons each), every
// one docked in a row of its own on the top dock bar.
class ToolBarFrame {
public:
    explicit ToolBarFrame(int nBars) : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"ToolBars", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout();
        for (int n = 0; n < nBars; n++) {
            bars_.push_back(std::make_unique<CQelPToolBar>());
            CQelPToolBar* pBar = bars_.back().get();
            EXPECT_TRUE(pBar->Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, kFirstToolBar + n));
            for (UINT i = 0; i < 3; i++) pBar->InsertButton(CQelPToolbarButton(0x9700 + 0x10 * n + i, 0));
            pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
            DockInNewRow(pBar, CBRS_ALIGN_TOP);
        }
    }
    ~ToolBarFrame() {
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
        for (auto& p : bars_)
            if (p->GetSafeHwnd() != NULL) p->DestroyWindow();
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
        Pump();
    }
    CQelPFrameWnd* get() const { return frame_; }
    CQelPDockManager& Manager() const { return frame_->m_dockManager; }
    CQelPToolBar* Bar(int n) const { return bars_[n].get(); }
    CQelPDockBar* DockBar(DWORD dwAlignment) const { return Manager().FindDockBar(dwAlignment, TRUE); }
    void DockInNewRow(CQelPControlBar* pBar, DWORD dwAlignment) {
        Manager().AttachBarToDockSite(pBar, DockBar(dwAlignment)->GetDockBarID(), NULL);
    }
    // The row index of a docked bar on its dock bar, -1 when not docked.
    static int RowOf(CQelPControlBar* pBar) {
        CQelPDockBar* pDockBar = pBar->GetParentDockBar();
        return pDockBar != NULL ? pDockBar->GetRowIndex(pBar->GetDockBarRow()) : -1;
    }

private:
    CQelPFrameWnd* frame_;
    std::vector<std::unique_ptr<CQelPToolBar>> bars_;
};

// The saved frame: bar 0 at the top, bar 1 in the first and bar 2 in the
// second row of the left dock bar, bar 3 floating, bar 4 hidden at the top.
struct SavedToolBars {
    CRect rectFloating;  // bar 3's floating frame
};
SavedToolBars SaveFiveToolBars(CQelPWorkspace& workspace) {
    SavedToolBars saved;
    ToolBarFrame frame(5);
    frame.DockInNewRow(frame.Bar(1), CBRS_ALIGN_LEFT);
    frame.DockInNewRow(frame.Bar(2), CBRS_ALIGN_LEFT);
    EXPECT_EQ(1, ToolBarFrame::RowOf(frame.Bar(2)));
    EXPECT_TRUE(frame.Bar(3)->FloatControlBar(CRect(300, 200, 420, 240), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = frame.Bar(3)->GetParentMiniFrame(TRUE);
    EXPECT_NE(nullptr, pMiniFrame);
    if (pMiniFrame != NULL) pMiniFrame->GetWindowRect(&saved.rectFloating);
    // Floating took it off its dock bar and its row for good.
    EXPECT_EQ(nullptr, frame.Bar(3)->GetParentDockBar());
    EXPECT_EQ(nullptr, frame.Bar(3)->GetDockBarRow());
    frame.Bar(4)->ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(frame.Bar(4)->IsVisible());
    EXPECT_TRUE(workspace.SaveFrameState(frame.get()));
    Pump();
    return saved;
}

// Every bar of the new frame stands in a row of its own at the top.
void ExpectFiveToolBarsBack(ToolBarFrame& loaded, const SavedToolBars& saved) {
    EXPECT_EQ(loaded.DockBar(CBRS_ALIGN_TOP), loaded.Bar(0)->GetParentDockBar());
    EXPECT_EQ(loaded.DockBar(CBRS_ALIGN_LEFT), loaded.Bar(1)->GetParentDockBar());
    EXPECT_EQ(loaded.DockBar(CBRS_ALIGN_LEFT), loaded.Bar(2)->GetParentDockBar());
    EXPECT_EQ(0, ToolBarFrame::RowOf(loaded.Bar(1)));
    EXPECT_EQ(1, ToolBarFrame::RowOf(loaded.Bar(2)));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, loaded.Bar(2)->GetCurrentAlignment());
    EXPECT_FALSE(loaded.Bar(2)->IsFloating());
    EXPECT_TRUE(loaded.Bar(1)->IsVisible());

    // The floating bar in a shown frame at the stored rectangle.
    CQelPMiniFrameWnd* pMiniFrame = loaded.Bar(3)->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_TRUE(loaded.Bar(3)->IsFloating());
    EXPECT_EQ(nullptr, loaded.Bar(3)->GetParentDockBar());
    EXPECT_EQ(nullptr, loaded.Bar(3)->GetDockBarRow());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_TRUE(loaded.Bar(3)->GetStyle() & WS_VISIBLE);
    CRect rect;
    pMiniFrame->GetWindowRect(&rect);
    EXPECT_EQ(saved.rectFloating.TopLeft(), rect.TopLeft());

    // The hidden bar stays docked at the top, hidden.
    EXPECT_EQ(loaded.DockBar(CBRS_ALIGN_TOP), loaded.Bar(4)->GetParentDockBar());
    EXPECT_FALSE(loaded.Bar(4)->GetStyle() & WS_VISIBLE);

    // The frames the docked bars passed through on their way are gone.
    EXPECT_EQ(1, loaded.Manager().MiniFrames.GetCount());
}

TEST(DockingLayoutBars, ToolBarsGoBackFloatingOrIntoTheirRowsThroughTheWorkspace) {
    AppRegistryScope registry(L"DockingLayoutToolBars");
    ToolbarTestState state;
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    const SavedToolBars saved = SaveFiveToolBars(workspace);
    ASSERT_FALSE(saved.rectFloating.IsRectEmpty());

    ToolBarFrame loaded(5);
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    Pump();
    ExpectFiveToolBarsBack(loaded, saved);
}

TEST(DockingLayoutBars, WithoutALayoutValueToolBarsStillGoBackFromTheirOwnState) {
    AppRegistryScope registry(L"DockingLayoutToolBarsOnly");
    ToolbarTestState state;
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    const SavedToolBars saved = SaveFiveToolBars(workspace);
    {
        // No floating frame of the layout carries bar 3 back.
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(pReg->Open(workspace.GetRegSectionPath() + L"QelPDockManager-0"));
        ASSERT_TRUE(pReg->DeleteValue(L"DockingCBAndSliders"));
    }

    ToolBarFrame loaded(5);
    workspace.LoadFrameState(loaded.get());
    Pump();
    EXPECT_TRUE(loaded.Manager().LoadedMiniFrames.IsEmpty());
    ExpectFiveToolBarsBack(loaded, saved);
}

TEST(DockingLayoutBars, ABarWithoutStoredStateStaysWhereItIs) {
    AppRegistryScope registry(L"DockingLayoutToolBarsNew");
    ToolbarTestState state;
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    SaveFiveToolBars(workspace);

    // Bar 5 was not there when the state was stored: it keeps its left row.
    ToolBarFrame loaded(6);
    loaded.DockInNewRow(loaded.Bar(5), CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    Pump();
    EXPECT_FALSE(loaded.Bar(5)->IsRestoredFromRegistry());
    EXPECT_EQ(loaded.DockBar(CBRS_ALIGN_RIGHT), loaded.Bar(5)->GetParentDockBar());
    EXPECT_TRUE(loaded.Bar(5)->IsVisible());
    EXPECT_EQ(loaded.DockBar(CBRS_ALIGN_LEFT), loaded.Bar(2)->GetParentDockBar());
}

// A fixed bar that cannot float lies in the bar list itself; its stored state
// gives its place and visibility.
TEST(DockingLayoutBars, ABarThatCannotFloatTakesItsStoredRectangleAndVisibility) {
    AppRegistryScope registry(L"DockingLayoutFixedBar");
    DockingFrame f;
    FakeBar* pBar = f.NewBar(200, 24);
    pBar->SetControlBarStyle(0);
    ASSERT_FALSE(pBar->CanFloat());
    f.Manager().AttachBarToDockSite(pBar, 0, NULL);
    ASSERT_NE(nullptr, f.Manager().Bars.Find(pBar));
    FakeBar* pOther = f.NewBar(200, 24);
    pOther->SetControlBarStyle(0);
    f.Manager().AttachBarToDockSite(pOther, 0, NULL);

    // Stored hidden at (10, 300), 200 x 24 in the frame.
    pBar->SetWindowPos(NULL, 10, 300, 200, 24, SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->GetRecentDockedRect();
    pBar->ShowWindow(SW_HIDE);
    ASSERT_TRUE(pBar->SaveState(L"Bars", -1, (UINT)-1));
    pBar->ShowWindow(SW_SHOW);
    pBar->SetWindowPos(NULL, 0, 0, 200, 24, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(pBar->LoadState(L"Bars", -1, (UINT)-1));
    const CRect rectOther = DockingFrame::InParent(pOther);

    f.Manager().LayoutEnabled = FALSE;  // keeps the layout pass from moving it again
    f.Manager().ApplyLoadedState();
    EXPECT_EQ(CRect(10, 300, 210, 324), DockingFrame::InParent(pBar));
    EXPECT_FALSE(pBar->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(nullptr, pBar->GetParentMiniFrame(TRUE));
    // The bar without a stored state is left alone.
    EXPECT_EQ(rectOther, DockingFrame::InParent(pOther));
    EXPECT_TRUE(pOther->GetStyle() & WS_VISIBLE);
}

// A fixed bar whose stored place is set by hand.
class StoredBar : public FakeBar {
public:
    StoredBar() : FakeBar(80, 24) {}
    using CQelPBaseControlBar::m_bRecentVisibleState;
};

// Its stored place: the second row of the bottom dock bar, 200 pixels along.
void StoreBottomPlace(StoredBar& bar, BOOL bVisible) {
    bar.m_recentDockInfo.m_dwRecentAlignment = CBRS_ALIGN_BOTTOM;
    bar.m_recentDockInfo.m_nRecentRowIndex = 1;
    bar.m_recentDockInfo.m_rectRecentDockedRect = CRect(200, 0, 280, 24);
    bar.m_bRecentFloatingState = FALSE;
    bar.m_bRecentVisibleState = bVisible;
}

TEST(DockingLayoutBars, ABarStoredDockedGoesIntoItsRecentRowAtItsRecentPlaceWithItsVisibility) {
    for (BOOL bVisible : {TRUE, FALSE}) {
        auto bar = std::make_unique<StoredBar>();  // outlives the frame and its window
        DockingFrame f;
        f.DockNewRow(CBRS_ALIGN_BOTTOM, 100, 24);
        ASSERT_TRUE(bar->Make(f.Frame(), 150));
        f.Manager().AttachBarToDockSite(bar.get(), f.DockBar(CBRS_ALIGN_TOP)->GetDockBarID(), NULL);
        ASSERT_EQ(f.DockBar(CBRS_ALIGN_TOP), bar->GetParentDockBar());
        StoreBottomPlace(*bar, bVisible);

        CQelPDockManager::RestoringLayout = TRUE;
        bar->DockToRecentPosition(&f.Manager());
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockBar* pBottom = f.DockBar(CBRS_ALIGN_BOTTOM);
        EXPECT_EQ(pBottom, bar->GetParentDockBar()) << bVisible;
        EXPECT_EQ(1, pBottom->GetRowIndex(bar->GetDockBarRow())) << bVisible;
        EXPECT_EQ(200, DockingFrame::InParent(bar.get()).left) << bVisible;
        EXPECT_EQ(bVisible, (bar->GetStyle() & WS_VISIBLE) != 0) << bVisible;
        EXPECT_EQ(nullptr, f.DockBar(CBRS_ALIGN_TOP)->GetControlBars().Find(bar.get())) << "off the top dock bar";
    }
}

TEST(DockingLayoutBars, ABarStoredFloatingStaysInItsFrameAndTakesItsVisibility) {
    for (BOOL bVisible : {TRUE, FALSE}) {
        auto bar = std::make_unique<StoredBar>();
        DockingFrame f;
        ASSERT_TRUE(bar->Make(f.Frame(), 150));
        f.Manager().AttachBarToDockSite(bar.get(), f.DockBar(CBRS_ALIGN_TOP)->GetDockBarID(), NULL);
        ASSERT_TRUE(bar->FloatControlBar(CRect(300, 300, 380, 340), 3, false));
        CQelPMiniFrameWnd* pFrame = bar->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pFrame);
        ASSERT_FALSE(pFrame->IsWindowVisible());
        StoreBottomPlace(*bar, bVisible);
        bar->m_bRecentFloatingState = TRUE;

        bar->DockToRecentPosition(&f.Manager());
        EXPECT_EQ(pFrame, bar->GetParentMiniFrame(TRUE)) << bVisible;
        EXPECT_EQ(nullptr, bar->GetParentDockBar()) << bVisible;
        EXPECT_EQ(bVisible, pFrame->IsWindowVisible()) << bVisible;
        Pump();
    }
}

// A frame with docking panes 821.. docked at the top, each on its own.
class PaneFrame {
public:
    explicit PaneFrame(int nPanes) : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"Panes", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout();
        for (int i = 0; i < nPanes; i++) {
            panes_.push_back(std::make_unique<TestPane>());
            panes_.back()->Make(frame_, 821 + i, CRect(0, 0, 180, 220));
            panes_.back()->DockToFrameWindow(CBRS_ALIGN_TOP);
        }
    }
    ~PaneFrame() {
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
        Pump();
    }
    CQelPFrameWnd* get() const { return frame_; }
    CQelPDockManager& Manager() const { return frame_->m_dockManager; }
    TestPane* Pane(int n) const { return panes_[n].get(); }

private:
    CQelPFrameWnd* frame_;
    std::vector<std::unique_ptr<TestPane>> panes_;
};

// The panes' own states were read but no layout came with them: nothing
// would put a pane back once it left its place, so every pane stays docked
// where the frame put it.
TEST(DockingLayoutBars, WithoutALayoutValueDockedPanesKeepTheirPlaces) {
    AppRegistryScope registry(L"DockingLayoutPanesOnly");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        PaneFrame saved(2);
        saved.Pane(1)->DockToFrameWindow(CBRS_ALIGN_LEFT);
        ASSERT_TRUE(workspace.SaveFrameState(saved.get()));
        Pump();
    }
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(pReg->Open(workspace.GetRegSectionPath() + L"QelPDockManager-0"));
        ASSERT_TRUE(pReg->DeleteValue(L"DockingCBAndSliders"));
    }
    PaneFrame loaded(2);
    CRect rectBefore[2];
    for (int i = 0; i < 2; i++) rectBefore[i] = DockingFrame::InParent(loaded.Pane(i));
    workspace.LoadFrameState(loaded.get());
    Pump();
    EXPECT_FALSE(loaded.Manager().LoadFailed);
    for (int i = 0; i < 2; i++) {
        TestPane* p = loaded.Pane(i);
        ASSERT_TRUE(p->IsRestoredFromRegistry()) << i;
        EXPECT_EQ(nullptr, p->GetParentMiniFrame(TRUE)) << i;
        EXPECT_EQ(loaded.get(), p->GetParent()) << i;
        EXPECT_TRUE(p->GetStyle() & WS_VISIBLE) << i;
        EXPECT_EQ(rectBefore[i], DockingFrame::InParent(p)) << i;
    }
    EXPECT_EQ(0, loaded.Manager().MiniFrames.GetCount());
}

// ---- Maximized floating frames ----------------------------------------------------------------------------

CRect g_rectWork(0, 0, 640, 480);
CRect FixedWorkArea(const CRect&) { return g_rectWork; }

class MaximizedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveWorkArea_ = CQelPMiniFrameWnd::WorkAreaProvider;
        CQelPMiniFrameWnd::WorkAreaProvider = FixedWorkArea;
        g_rectWork = CRect(0, 0, 640, 480);
        f_.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        pane_->Make(f_.Frame(), 811, CRect(0, 0, 180, 220));
        pane_->DockToFrameWindow(CBRS_ALIGN_LEFT);
        ASSERT_TRUE(pane_->FloatControlBar(CRect(300, 200, 500, 420), 0, true));
        frame_ = pane_->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, frame_);
        frame_->GetWindowRect(&rectNormal_);
    }
    void TearDown() override {
        CQelPMiniFrameWnd::WorkAreaProvider = saveWorkArea_;
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
    }
    // Maximizes the frame with both options on, then sets the options.
    void Maximize(BOOL bOption1, BOOL bOption2) {
        f_.Manager().MaximizeFloatingFrames = TRUE;
        frame_->SetCaptionButtons(QelMFB_MAXIMIZE);
        frame_->Maximize();
        ASSERT_TRUE(frame_->IsMaximized());
        f_.Manager().MaximizeFloatingFrames = bOption1;
        f_.Manager().MaximizeOnDoubleClick = bOption2;
    }
    CRect Window() const {
        CRect rect;
        frame_->GetWindowRect(&rect);
        return rect;
    }

    CRect (*saveWorkArea_)(const CRect&) = NULL;
    // The pane object outlives the frame, which takes the windows with it.
    std::unique_ptr<TestPane> pane_ = std::make_unique<TestPane>();
    DockingFrame f_;
    CQelPMiniFrameWnd* frame_ = NULL;
    CRect rectNormal_;
};

TEST_F(MaximizedFrameTest, AVisibleMaximizedFrameCoversTheWorkAreaOfItsMonitorAgainWithBothOptions) {
    Maximize(TRUE, TRUE);
    EXPECT_EQ(CRect(0, 0, 640, 480), Window());
    // The work area changed while the frame stayed maximized.
    g_rectWork = CRect(100, 50, 900, 650);
    f_.Manager().ApplyLoadedState();
    EXPECT_TRUE(frame_->IsMaximized());
    EXPECT_EQ(g_rectWork, Window());
    // Restoring goes back to the rectangle it had before the first maximize.
    frame_->Restore();
    EXPECT_EQ(rectNormal_, Window());
}

TEST_F(MaximizedFrameTest, OneOptionAloneOrAHiddenFrameLeavesTheFrameAsItIs) {
    struct Case {
        BOOL bOption1, bOption2, bVisible;
    };
    const Case cases[] = {{TRUE, FALSE, TRUE}, {FALSE, TRUE, TRUE}, {TRUE, TRUE, FALSE}};
    for (const Case& c : cases) {
        if (frame_->IsMaximized()) frame_->Restore();
        g_rectWork = CRect(0, 0, 640, 480);
        Maximize(c.bOption1, c.bOption2);
        frame_->ShowWindow(c.bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        g_rectWork = CRect(100, 50, 900, 650);
        f_.Manager().ApplyLoadedState();
        EXPECT_TRUE(frame_->IsMaximized()) << c.bOption1 << c.bOption2 << c.bVisible;
        EXPECT_EQ(CRect(0, 0, 640, 480), Window()) << c.bOption1 << c.bOption2 << c.bVisible;
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
    }
}

TEST_F(MaximizedFrameTest, AFrameThatIsNotMaximizedKeepsItsRectangle) {
    f_.Manager().MaximizeFloatingFrames = TRUE;
    f_.Manager().MaximizeOnDoubleClick = TRUE;
    frame_->SetCaptionButtons(QelMFB_MAXIMIZE);
    f_.Manager().ApplyLoadedState();
    EXPECT_FALSE(frame_->IsMaximized());
    EXPECT_EQ(rectNormal_, Window());
}

}  // namespace
