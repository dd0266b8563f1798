// A whole library frame through the registry: a menu bar, two toolbars, a
// rebar holding a docking pane, a pane with a tree, two panes tabbed at the
// bottom, an auto-hidden pane and a closed pane are arranged, saved by the
// workspace, destroyed, and a new frame made as the application makes it at
// start-up takes the saved layout back. Every bar is checked against a table
// of the states it was saved in; a toolbar button of the new frame shows the
// tip the frame gives it.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPReBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "PaneFixture.h"
#include "ToolbarTestState.h"

namespace {

const UINT kToolBarFile = 0xE930;  // docked at the top
const UINT kToolBarEdit = 0xE931;  // floating
const UINT kRebarPane = 921;       // in a band of the rebar
const UINT kTreePane = 922;        // docked at the left
const UINT kFirstTab = 923;        // tabbed at the bottom with the next
const UINT kSecondTab = 924;       //
const UINT kAutoHiddenPane = 925;  // pinned away to the right strip
const UINT kClosedPane = 926;      // closed (hidden) at the left
const UINT kTipButton = 0x9B01;    // the first button of the top toolbar

// A library frame that gives the first button of its top toolbar a tip of
// its own, as an application's frame does.
class RoundTripFrame : public CQelPFrameWnd {
public:
    BOOL OnUserToolTip(CQelPToolbarButton* pButton, CString& strText) const override {
        if (pButton == NULL || pButton->m_nID != kTipButton) return FALSE;
        strText = L"打开文件";
        return TRUE;
    }
};

HMENU MakeRoundTripMenu() {
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, 0xE100, L"&New");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hFile, L"&File");
    ::AppendMenuW(hMenu, MF_STRING, 0xE146, L"&Help");
    return hMenu;
}

// The frame as the application builds it at start-up: menu bar and both
// toolbars in rows of their own at the top, the rebar with its pane at the
// top, and every other pane docked alone at the left, shown.
class StartupFrame {
public:
    StartupFrame() : frame_(new RoundTripFrame) {
        frame_->Create(NULL, L"Round trip", WS_OVERLAPPEDWINDOW, CRect(40, 40, 940, 700));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        Manager().EnableAutoHidePanes(CBRS_ALIGN_ANY);
        ::SetMenu(frame_->GetSafeHwnd(), MakeRoundTripMenu());
        menuBar_ = frame_->m_Impl.CreateAutoMenuBar();
        EXPECT_NE(nullptr, menuBar_);
        if (menuBar_ != NULL) {
            menuBar_->SetEnabledAlignment(CBRS_ALIGN_ANY);
            Manager().AttachBarToDockSite(menuBar_, Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetDockBarID(), NULL);
        }
        for (UINT id : {kToolBarFile, kToolBarEdit}) {
            toolBars_.push_back(std::make_unique<CQelPToolBar>());
            CQelPToolBar* pBar = toolBars_.back().get();
            EXPECT_TRUE(pBar->Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
            const UINT uiFirst = id == kToolBarFile ? kTipButton : 0x9B11;
            for (UINT i = 0; i < 3; i++) pBar->InsertButton(CQelPToolbarButton(uiFirst + i, 0));
            pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
            Manager().AttachBarToDockSite(pBar, Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetDockBarID(), NULL);
        }
        EXPECT_TRUE(rebar_.Create(frame_));
        EXPECT_TRUE(
            rebarPane_.Make(&rebar_, kRebarPane, CRect(0, 0, 120, 40), FALSE, WS_CHILD | WS_VISIBLE | CBRS_TOP));
        EXPECT_TRUE(rebar_.AddBar(&rebarPane_));
        for (UINT id = kTreePane; id <= kClosedPane; id++) {
            panes_.push_back(std::make_unique<TestPane>());
            TestPane* p = panes_.back().get();
            EXPECT_TRUE(p->Make(frame_, id, CRect(0, 0, 180, 220)));
            CString strTitle;
            strTitle.Format(L"P%u", id);
            p->SetWindowText(strTitle);
            p->DockToFrameWindow(CBRS_ALIGN_LEFT);
        }
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout();
        FlushEvents();
    }
    ~StartupFrame() {
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
        for (auto& p : toolBars_)
            if (p->GetSafeHwnd() != NULL) p->DestroyWindow();
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
        FlushEvents();
    }
    CQelPFrameWnd* get() const { return frame_; }
    CQelPDockManager& Manager() const { return frame_->m_dockManager; }
    CQelPMenuBar* MenuBar() const { return menuBar_; }
    CQelPToolBar* ToolBar(UINT nID) const { return toolBars_[nID == kToolBarFile ? 0 : 1].get(); }
    CQelPReBar& Rebar() { return rebar_; }
    TestPane* Pane(UINT nID) {
        if (nID == kRebarPane) return &rebarPane_;
        return panes_[nID - kTreePane].get();
    }

private:
    RoundTripFrame* frame_;
    CQelPMenuBar* menuBar_ = NULL;
    std::vector<std::unique_ptr<CQelPToolBar>> toolBars_;
    CQelPReBar rebar_;
    TestPane rebarPane_;
    std::vector<std::unique_ptr<TestPane>> panes_;
};

// Where a bar stands.
enum class BarState {
    DockedTop,     // on the top dock bar, shown
    DockedLeft,    // on the left dock bar, shown
    Floating,      // in a shown floating frame of its own
    InRebar,       // in a band of the frame's rebar, shown
    TabbedBottom,  // a tab of a tabbed pane docked at the bottom
    AutoHidden,    // pinned away to the right strip
    Closed,        // hidden
};

const char* BarStateName(BarState state) {
    switch (state) {
    case BarState::DockedTop: return "docked at the top";
    case BarState::DockedLeft: return "docked at the left";
    case BarState::Floating: return "floating";
    case BarState::InRebar: return "in the rebar";
    case BarState::TabbedBottom: return "tabbed at the bottom";
    case BarState::AutoHidden: return "auto-hidden at the right";
    case BarState::Closed: return "closed";
    }
    return "?";
}

// Arranges the saved frame as the table below says.
void ArrangeSavedLayout(StartupFrame& frame) {
    CQelPToolBar* pEdit = frame.ToolBar(kToolBarEdit);
    EXPECT_TRUE(pEdit->FloatControlBar(CRect(500, 300, 640, 340), 0, true));
    TestPane* pFirst = frame.Pane(kFirstTab);
    TestPane* pSecond = frame.Pane(kSecondTab);
    pFirst->UndockControlBar(FALSE);
    EXPECT_TRUE(pFirst->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
    pSecond->UndockControlBar(FALSE);
    CQelPDockingControlBar* pTabbed = NULL;
    pSecond->AttachToTabWnd(pFirst, 0, TRUE, &pTabbed);
    EXPECT_NE(nullptr, pTabbed);
    TestPane* pPinned = frame.Pane(kAutoHiddenPane);
    pPinned->UndockControlBar(FALSE);
    EXPECT_TRUE(pPinned->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    EXPECT_NE(nullptr, pPinned->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE));
    frame.Pane(kClosedPane)->ShowControlBar(FALSE, FALSE, FALSE);
    frame.get()->RecalcLayout();
    FlushEvents();
}

// Checks one bar against the state it should be in; the failures name it.
void ExpectBarState(StartupFrame& frame, CQelPControlBar* pBar, BarState state) {
    ASSERT_NE(nullptr, pBar);
    ASSERT_NE(nullptr, pBar->GetSafeHwnd());
    CQelPDockManager& manager = frame.Manager();
    const BOOL bShown = (pBar->GetStyle() & WS_VISIBLE) != 0;
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
    switch (state) {
    case BarState::DockedTop:
    case BarState::DockedLeft: {
        const DWORD dwAlignment = state == BarState::DockedTop ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
        EXPECT_FALSE(pBar->IsFloating());
        EXPECT_EQ(dwAlignment, pBar->GetCurrentAlignment());
        EXPECT_TRUE(bShown);
        if (pPane == NULL) EXPECT_EQ(manager.FindDockBar(dwAlignment, TRUE), pBar->GetParentDockBar());
        if (pPane != NULL) EXPECT_EQ(nullptr, pPane->GetParentTabbedBar());
        break;
    }
    case BarState::Floating: {
        CQelPMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame);
        EXPECT_TRUE(pMiniFrame->IsWindowVisible());
        EXPECT_TRUE(bShown);
        EXPECT_EQ(nullptr, pBar->GetParentDockBar());
        break;
    }
    case BarState::InRebar:
        EXPECT_EQ(frame.Rebar().GetSafeHwnd(), ::GetParent(pBar->GetSafeHwnd()));
        EXPECT_TRUE(bShown);
        EXPECT_TRUE(pBar->IsWindowVisible());
        break;
    case BarState::TabbedBottom: {
        ASSERT_NE(nullptr, pPane);
        CQelPBaseTabbedBar* pTabbed = pPane->GetParentTabbedBar();
        ASSERT_NE(nullptr, pTabbed);
        EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, pTabbed->GetCurrentAlignment());
        EXPECT_FALSE(pTabbed->IsFloating());
        EXPECT_TRUE(pTabbed->IsWindowVisible());
        break;
    }
    case BarState::AutoHidden:
        ASSERT_NE(nullptr, pPane);
        EXPECT_TRUE(pPane->IsAutoHideMode());
        EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pPane->GetCurrentAlignment());
        ASSERT_NE(nullptr, pPane->GetAutoHideToolBar());
        EXPECT_EQ((CQelPDockBar*)manager.FindAutoHideDockBar(CBRS_ALIGN_RIGHT),
                  pPane->GetAutoHideToolBar()->GetParentDockBar());
        EXPECT_FALSE(bShown) << "slid in";
        break;
    case BarState::Closed:
        EXPECT_FALSE(bShown);
        EXPECT_FALSE(pBar->IsFloating());
        if (pPane != NULL) EXPECT_FALSE(pPane->IsAutoHideMode());
        break;
    }
}

struct BarRow {
    const char* name;
    UINT nID;  // 0: the menu bar
    BarState state;
};

// The saved layout, bar by bar.
const BarRow kSavedLayout[] = {
    {"menu bar", 0, BarState::DockedTop},
    {"toolbar File", kToolBarFile, BarState::DockedTop},
    {"toolbar Edit", kToolBarEdit, BarState::Floating},
    {"rebar pane", kRebarPane, BarState::InRebar},
    {"tree pane", kTreePane, BarState::DockedLeft},
    {"first tab", kFirstTab, BarState::TabbedBottom},
    {"second tab", kSecondTab, BarState::TabbedBottom},
    {"auto-hidden pane", kAutoHiddenPane, BarState::AutoHidden},
    {"closed pane", kClosedPane, BarState::Closed},
};

CQelPControlBar* BarOfRow(StartupFrame& frame, const BarRow& row) {
    if (row.nID == 0) return frame.MenuBar();
    if (row.nID == kToolBarFile || row.nID == kToolBarEdit) return frame.ToolBar(row.nID);
    return frame.Pane(row.nID);
}

void ExpectSavedLayout(StartupFrame& frame) {
    for (const BarRow& row : kSavedLayout) {
        SCOPED_TRACE(::testing::Message() << row.name << ": " << BarStateName(row.state));
        ExpectBarState(frame, BarOfRow(frame, row), row.state);
    }
}

TEST(FrameLayoutRoundTrip, EveryBarComesBackFromTheRegistryAsItWasSaved) {
    AppRegistryScope registry(L"FrameLayoutRoundTrip");
    ToolbarTestState state;
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        StartupFrame saved;
        ArrangeSavedLayout(saved);
        // The table describes the saved frame itself first.
        {
            SCOPED_TRACE("before saving");
            ExpectSavedLayout(saved);
        }
        ASSERT_TRUE(workspace.SaveFrameState(saved.get()));
    }

    StartupFrame loaded;
    ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
    loaded.get()->RecalcLayout();
    FlushEvents();
    EXPECT_FALSE(loaded.Manager().LoadFailed);
    {
        SCOPED_TRACE("after loading");
        ExpectSavedLayout(loaded);
    }
    // The two tabs share one tabbed pane, in their saved order.
    CQelPBaseTabbedBar* pTabbed = loaded.Pane(kFirstTab)->GetParentTabbedBar();
    ASSERT_NE(nullptr, pTabbed);
    EXPECT_EQ(pTabbed, loaded.Pane(kSecondTab)->GetParentTabbedBar());
    ASSERT_EQ(2, pTabbed->GetTabCount());
    EXPECT_EQ((int)kFirstTab, pTabbed->GetTabPane(0)->GetDlgCtrlID());
    EXPECT_EQ((int)kSecondTab, pTabbed->GetTabPane(1)->GetDlgCtrlID());

    // A button of the loaded frame's toolbar shows the tip the frame gives.
    CQelPToolBar* pFile = loaded.ToolBar(kToolBarFile);
    EXPECT_EQ(CString(L"打开文件"), pFile->GetButtonToolText(0));
}

}  // namespace
