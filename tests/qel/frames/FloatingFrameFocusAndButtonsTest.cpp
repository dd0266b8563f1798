// Floating frames given the focus hand it to their bar only when the bar
// accepts it; a pane dropped onto a floating frame of panes whose tree cannot
// take it floats on its own; a floating frame of panes read back from a saved
// layout keeps the caption buttons it was saved with, and its title or hosted
// pane.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPCaptionButton.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPSlider.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWorkspace.h"
#include "PaneFixture.h"

// A slider whose window cannot be made: a tree that needs one for a new node
// cannot take a pane.
class WindowlessSlider : public CQelPSlider {
    DECLARE_DYNCREATE(WindowlessSlider)
public:
    BOOL CreateEx(DWORD, DWORD, const RECT&, CWnd*, UINT, CCreateContext* = NULL) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(WindowlessSlider, CQelPSlider)

namespace {

void PumpFrames() {
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

BOOL HoldsFocus(CWnd* pWnd) {
    const HWND hFocus = ::GetFocus();
    return hFocus != NULL && (hFocus == pWnd->GetSafeHwnd() || ::IsChild(pWnd->GetSafeHwnd(), hFocus));
}

// A pane that may refuse the focus.
class FocusRefusingPane : public TestPane {
public:
    BOOL CanFocus() const override { return m_bCanFocus; }
    BOOL m_bCanFocus = TRUE;
};

class FloatingFrameFocus : public ::testing::Test {
protected:
    FloatingFrameFocus() : frame(TRUE) {}
    void SetUp() override {
        frame.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        PumpFrames();
    }
    DockingFrame frame;
    std::vector<std::unique_ptr<FocusRefusingPane>> panes;
};

// A pane floating alone in its frame: the frame, given the focus, passes it
// to the pane when the pane accepts it and keeps it otherwise.
TEST_F(FloatingFrameFocus, ThePaneOfAFrameTakesTheFocusOnlyWhenItAcceptsIt) {
    for (BOOL bCanFocus : {TRUE, FALSE}) {
        SCOPED_TRACE(bCanFocus ? "accepts the focus" : "refuses the focus");
        panes.push_back(std::make_unique<FocusRefusingPane>());
        FocusRefusingPane* pPane = panes.back().get();
        ASSERT_TRUE(pPane->Make(frame.Frame(), 930 + (UINT)panes.size(), CRect(0, 0, 200, 300)));
        ASSERT_TRUE(pPane->DockToFrameWindow(CBRS_ALIGN_LEFT));
        ASSERT_TRUE(pPane->FloatControlBar(CRect(300, 200, 520, 480), 0, true));
        CQelPMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame);
        ASSERT_EQ(nullptr, DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pMiniFrame));
        pPane->m_bCanFocus = bCanFocus;
        frame.Frame()->SetFocus();
        ASSERT_FALSE(HoldsFocus(pMiniFrame));
        pMiniFrame->SetFocus();
        PumpFrames();
        EXPECT_EQ(bCanFocus, HoldsFocus(pPane));
        if (!bCanFocus) {
            EXPECT_EQ(pMiniFrame->GetSafeHwnd(), ::GetFocus());
        }
        pMiniFrame->DestroyWindow();
        PumpFrames();
    }
}

// A floating toolbar accepts the focus like any bar: its frame passes it on
// and remembers where it came from.
TEST_F(FloatingFrameFocus, AFloatingToolbarTakesTheFocusOfItsFrame) {
    std::unique_ptr<CQelPToolBar> pBar(new CQelPToolBar);
    ASSERT_TRUE(pBar->Create(frame.Frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE900 + 41));
    pBar->InsertButton(CQelPToolbarButton(0x8001, -1, L"Cmd"));
    CQelPMiniFrameWnd* pMiniFrame = new CQelPMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->Create(L"", WS_POPUP, CRect(300, 300, 460, 360), frame.Frame()));
    pBar->SetParent(pMiniFrame);
    pMiniFrame->AddControlBar(pBar.get());
    pMiniFrame->ShowWindow(SW_SHOWNOACTIVATE);
    frame.Frame()->SetFocus();
    pMiniFrame->SetFocus();
    PumpFrames();
    EXPECT_EQ(pBar->GetSafeHwnd(), ::GetFocus());
    pMiniFrame->RemoveControlBar(pBar.get(), FALSE, FALSE);
    pBar->SetParent(frame.Frame());
    pMiniFrame->DestroyWindow();
    pBar->DestroyWindow();
    PumpFrames();
}

// A pane dropped beside a pane of a floating frame whose tree cannot take it
// is not reported as taken and does not stay in that frame: it floats in a
// frame of its own, shown. Left re-parented into the frame outside its tree,
// it would be placed by nothing and lost to the user.
TEST_F(FloatingFrameFocus, APaneTheTreeCannotTakeIsNotTakenAndFloatsOnItsOwn) {
    std::vector<TestPane*> made;
    for (int i = 0; i < 2; i++) {
        panes.push_back(std::make_unique<FocusRefusingPane>());
        TestPane* p = panes.back().get();
        ASSERT_TRUE(p->Make(frame.Frame(), 940 + (UINT)panes.size(), CRect(0, 0, 200, 300), TRUE,
                            WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI));
        ASSERT_TRUE(p->DockToFrameWindow(CBRS_ALIGN_TOP));
        made.push_back(p);
    }
    ASSERT_TRUE(made[0]->FloatControlBar(CRect(300, 200, 600, 500), 0, true));
    ASSERT_TRUE(made[1]->FloatControlBar(CRect(60, 60, 200, 260), 0, true));
    CQelPMultiMiniFrameWnd* pTarget = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, made[0]->GetParentMiniFrame(TRUE));
    ASSERT_NE(nullptr, pTarget);
    ASSERT_NE(pTarget, made[1]->GetParentMiniFrame(TRUE));
    CRect rect;
    made[0]->GetWindowRect(&rect);
    ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);

    CRuntimeClass* pSaved = CQelPSlider::SliderClass;
    CQelPSlider::SliderClass = RUNTIME_CLASS(WindowlessSlider);
    const BOOL bNotTaken = pTarget->DockBarAtCursor(made[1]);
    CQelPSlider::SliderClass = pSaved;
    PumpFrames();

    EXPECT_TRUE(bNotTaken);
    EXPECT_EQ(1, pTarget->HasBar());
    CQelPMiniFrameWnd* pOwn = made[1]->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pOwn);
    EXPECT_NE(pTarget, pOwn);
    EXPECT_EQ(pOwn->GetSafeHwnd(), made[1]->GetParent()->GetSafeHwnd());
    EXPECT_TRUE(made[1]->IsWindowVisible());
    EXPECT_TRUE(pOwn->IsWindowVisible());
    pOwn->DestroyWindow();
    pTarget->DestroyWindow();
    PumpFrames();
}

// A library frame with panes 951.. that may share a floating frame, each
// docked on its own at the left, whose floating frames get a maximize button.
class SharingFrame {
public:
    explicit SharingFrame(int nPanes) : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"Sharing", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->m_dockManager.EnabledDockAlignment = CBRS_ALIGN_ANY;
        frame_->m_dockManager.MaximizeFloatingFrames = TRUE;
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout();
        for (int i = 0; i < nPanes; i++) {
            panes_.push_back(std::make_unique<TestPane>());
            TestPane* p = panes_.back().get();
            CString strTitle;
            strTitle.Format(L"P%d", 951 + i);
            p->Make(frame_, 951 + i, CRect(0, 0, 180, 220), TRUE, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI);
            p->SetWindowText(strTitle);
            p->DockToFrameWindow(CBRS_ALIGN_LEFT);
        }
    }
    ~SharingFrame() {
        CQelPDockManager::RestoringLayout = FALSE;
        CQelPDockManager::LayoutSuspended = FALSE;
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
    }
    CQelPFrameWnd* get() const { return frame_; }
    TestPane* Pane(UINT nID) const {
        for (const auto& p : panes_)
            if ((UINT)p->GetDlgCtrlID() == nID) return p.get();
        return NULL;
    }
    CQelPMultiMiniFrameWnd* FrameOf(UINT nID) const {
        return DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, Pane(nID)->GetParentMiniFrame(TRUE));
    }

private:
    CQelPFrameWnd* frame_;
    std::vector<std::unique_ptr<TestPane>> panes_;
};

// Saved with close and maximize buttons, a floating frame of one pane and a
// floating frame of two come back with both buttons; the one-pane frame
// takes its pane's title, the two-pane frame hosts its first pane.
TEST(LoadedFloatingFrameOfPanes, KeepsItsCaptionButtonsAndTakesItsPanesTitleOrHostsTheFirst) {
    struct Case {
        int nPanes;
        const wchar_t* pszRegistry;
    };
    for (const Case& c : {Case{1, L"LoadedFrameOnePane"}, Case{2, L"LoadedFrameTwoPanes"}}) {
        SCOPED_TRACE(c.nPanes == 1 ? "one pane" : "two panes");
        AppRegistryScope registry(c.pszRegistry);
        CQelPWorkspace workspace;
        workspace.m_bRestorePlacementAfterLoad = FALSE;
        {
            SharingFrame saved(c.nPanes);
            ASSERT_TRUE(saved.Pane(951)->FloatControlBar(CRect(280, 180, 520, 480), 0, true));
            CQelPMultiMiniFrameWnd* pFrame = saved.FrameOf(951);
            ASSERT_NE(nullptr, pFrame);
            if (c.nPanes == 2) {
                CRect rect;
                saved.Pane(951)->GetWindowRect(&rect);
                ::SetCursorPos(rect.right - 4, rect.CenterPoint().y);
                saved.Pane(952)->StoreRecentDockInfo();
                ASSERT_FALSE(pFrame->DockBarAtCursor(saved.Pane(952)));
                ASSERT_EQ(pFrame, saved.FrameOf(952));
            }
            pFrame->SetCaptionButtons(QelMFB_CLOSE | QelMFB_MAXIMIZE);
            ASSERT_NE(nullptr, pFrame->FindCaptionButton(QelMFHT_MAXIMIZE));
            ASSERT_TRUE(workspace.SaveFrameState(saved.get()));
            PumpFrames();
        }
        SharingFrame loaded(c.nPanes);
        ASSERT_TRUE(workspace.LoadFrameState(loaded.get()));
        PumpFrames();
        CQelPMultiMiniFrameWnd* pFrame = loaded.FrameOf(951);
        ASSERT_NE(nullptr, pFrame);
        EXPECT_EQ(c.nPanes, pFrame->HasBar());
        EXPECT_TRUE(pFrame->GetCaptionButtonFlags() & QelMFB_MAXIMIZE);
        EXPECT_NE(nullptr, pFrame->FindCaptionButton(QelMFHT_MAXIMIZE));
        EXPECT_NE(nullptr, pFrame->FindCaptionButton(QelMFHT_CLOSE));
        CString strTitle;
        pFrame->GetWindowText(strTitle);
        if (c.nPanes == 1) {
            EXPECT_EQ(CString(L"P951"), strTitle);
        } else {
            EXPECT_EQ(loaded.Pane(951), pFrame->CQelPMiniFrameWnd::GetControlBar());
        }
    }
}

}  // namespace
