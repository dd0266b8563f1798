// A frame whose caption its ribbon bar draws: the client area it computes
// under desktop composition, and what its activation does to the ribbon
// (key tips, the element under the mouse, the caption's active state).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonKeyTip.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TaskbarEdgesScope.h"
#include "TestRibbonBar.h"

namespace {

// Desktop composition reported on while the scope lives.
class CompositionOnScope {
public:
    CompositionOnScope()
        : pfnSaved_(g_QelGlobalData.pfnDwmIsCompositionEnabled), bOffSaved_(g_QelGlobalData.bCompositionOff) {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = [](BOOL* pb) -> HRESULT {
            *pb = TRUE;
            return S_OK;
        };
        g_QelGlobalData.bCompositionOff = FALSE;
    }
    ~CompositionOnScope() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = pfnSaved_;
        g_QelGlobalData.bCompositionOff = bOffSaved_;
    }
    CompositionOnScope(const CompositionOnScope&) = delete;
    CompositionOnScope& operator=(const CompositionOnScope&) = delete;

private:
    decltype(g_QelGlobalData.pfnDwmIsCompositionEnabled) pfnSaved_;
    BOOL bOffSaved_;
};

}  // namespace

// Under composition the ribbon's caption lies in the client area: the
// proposed rectangle loses the sizing border at the left, right and bottom
// and keeps its top; a maximized frame over an auto-hidden taskbar keeps
// all of it. The frame's own answer ends the calculation either way.
TEST(FrameRibbonCaption, UnderCompositionOnlyTheSideAndBottomBordersLeaveTheClientArea) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    f.bar().SetReplaceFrameCaption(TRUE);
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    ASSERT_TRUE(impl.IsCaptionOnRibbon());
    // A sizing frame's border: the sizing frame and its padding.
    const int cx = ::GetSystemMetrics(SM_CXFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
    const int cy = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
    const CRect rectProposed(100, 50, 600, 450);
    const CRect rectWithoutBorders(100 + cx, 50, 600 - cx, 450 - cy);
    const struct {
        BOOL bMaximized;
        DWORD dwEdges;
        CRect expected;
    } cases[] = {
        {FALSE, 0, rectWithoutBorders},
        {FALSE, 8, rectWithoutBorders},  // only a maximized or full-screen frame keeps them
        {TRUE, 0, rectWithoutBorders},
        {TRUE, 8, rectProposed},  // the auto-hidden taskbar at the bottom
        {TRUE, 1, rectProposed},  // or at the left
    };
    for (const auto& c : cases) {
        f.frame()->ShowWindow(c.bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        ASSERT_EQ(c.bMaximized, f.frame()->IsZoomed());
        NCCALCSIZE_PARAMS params = {};
        params.rgrc[0] = rectProposed;
        BOOL bDone = FALSE;
        {
            CompositionOnScope composition;
            TaskbarEdgesScope edges(c.dwEdges);
            bDone = impl.OnNcCalcSize(TRUE, &params);
        }
        EXPECT_TRUE(bDone) << "maximized " << c.bMaximized << ", edges " << c.dwEdges;
        EXPECT_EQ(c.expected, CRect(params.rgrc[0])) << "maximized " << c.bMaximized << ", edges " << c.dwEdges;
    }
    f.frame()->ShowWindow(SW_SHOWNORMAL);
}

// Deactivating the frame takes the ribbon's key tips away and drops the
// element under the mouse, as the mouse leaving the bar would.
TEST(FrameRibbonCaption, DeactivationHidesTheRibbonsKeyTipsAndHoverState) {
    CQelPRibbonButton help(0x7702, L"Help");  // outlives the bar that shows it
    help.SetKeys(L"Q");
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    TestRibbonBar& bar = f.bar();
    bar.SetReplaceFrameCaption(TRUE);
    bar.AddCategory(L"Home")->SetKeys(L"H");
    bar.AddCaptionElement(&help);
    bar.RecalcLayout();
    ASSERT_FALSE(help.GetRect().IsRectEmpty());

    const CPoint pt = help.GetRect().CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(help.IsHighlighted());
    f.frame()->SetFocus();
    ASSERT_TRUE(bar.EnterKeyTipLevel(NULL, FALSE));
    auto VisibleTips = [&bar]() {
        int n = 0;
        for (INT_PTR i = 0; i < bar.GetKeyTips().GetSize(); ++i) {
            CQelPRibbonKeyTip* pTip = bar.GetKeyTips()[i];
            if (pTip->GetSafeHwnd() != NULL && pTip->IsWindowVisible()) ++n;
        }
        return n;
    };
    ASSERT_GT(VisibleTips(), 0);

    f.frame()->SendMessage(WM_NCACTIVATE, TRUE, 0);
    EXPECT_TRUE(help.IsHighlighted()) << "activation keeps the hover";
    EXPECT_GT(VisibleTips(), 0);

    f.frame()->SendMessage(WM_NCACTIVATE, FALSE, 0);
    EXPECT_FALSE(help.IsHighlighted());
    EXPECT_EQ(0, VisibleTips());
    bar.DeactivateKeyboardFocus(FALSE);
}

// The ribbon draws the caption active while the frame is active or flagged
// to stay active.
TEST(FrameRibbonCaption, AFrameFlaggedToStayActiveKeepsTheRibbonsCaptionActive) {
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    TestRibbonBar& bar = f.bar();
    bar.SetReplaceFrameCaption(TRUE);
    bar.RecalcLayout();
    const struct {
        BOOL bStayActive;
        BOOL bActivate;
        BOOL bExpected;
    } cases[] = {
        {FALSE, TRUE, TRUE},
        {FALSE, FALSE, FALSE},
        {TRUE, FALSE, TRUE},
        {TRUE, TRUE, TRUE},
    };
    const UINT nSavedFlags = f.frame()->m_nFlags;
    for (const auto& c : cases) {
        f.frame()->m_nFlags = c.bStayActive ? (nSavedFlags | WF_STAYACTIVE) : (nSavedFlags & ~WF_STAYACTIVE);
        f.frame()->m_Impl.OnNcActivate(!c.bActivate);
        f.frame()->m_Impl.OnNcActivate(c.bActivate);
        EXPECT_EQ(c.bExpected, bar.IsFrameActive()) << "stay active " << c.bStayActive << ", activated " << c.bActivate;
    }
    f.frame()->m_nFlags = nSavedFlags;
}

namespace {
// A library frame that counts the WM_NCPAINT messages sent to it.
class NcPaintCountingFrame : public CQelPFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCPAINT) m_nNcPaints++;
        return CQelPFrameWnd::WindowProc(message, wParam, lParam);
    }
    int m_nNcPaints = 0;
};
}  // namespace

// A title change repaints the caption the look draws for the frame; a caption
// the ribbon draws is left to the ribbon.
TEST(FrameRibbonCaption, ATitleChangeRepaintsTheOwnerDrawnCaptionOnlyWhenTheFrameDrawsIt) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set(QelVMSlot_IsOwnerDrawnCaption, TRUE);
    for (BOOL bRibbonCaption : {FALSE, TRUE}) {
        NcPaintCountingFrame* pFrame = new NcPaintCountingFrame;  // deletes itself with its window
        ASSERT_TRUE(pFrame->Create(NULL, L"Before", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE | WS_VISIBLE,
                                   CRect(40, 40, 700, 400)));
        TestRibbonBar bar;
        ASSERT_TRUE(bar.CreateIn(pFrame));
        bar.SetReplaceFrameCaption(bRibbonCaption);
        ASSERT_TRUE(pFrame->m_Impl.IsOwnerDrawCaption());
        ASSERT_EQ(bRibbonCaption, pFrame->m_Impl.IsCaptionOnRibbon());
        pFrame->SetTitle(L"After");
        pFrame->m_nNcPaints = 0;
        pFrame->OnUpdateFrameTitle(TRUE);
        CString strText;
        pFrame->GetWindowText(strText);
        EXPECT_EQ(CString(L"After"), strText);
        EXPECT_EQ(bRibbonCaption ? 0 : 1, pFrame->m_nNcPaints) << "ribbon caption " << bRibbonCaption;
        bar.DestroyWindow();
        pFrame->DestroyWindow();
    }
}

// A frame with a ribbon, even one that leaves the caption to the system, lets
// the look set its window region when its size changes, and not on a move.
TEST(FrameRibbonCaption, ASizeChangeOfAFrameWithARibbonLetsTheLookSetItsRegion) {
    RecordingLookScope look;  // draws no frame
    RibbonFrame f;
    ASSERT_TRUE(f.IsMade());
    CQelPFrameImpl& impl = f.frame()->m_Impl;
    ASSERT_FALSE(impl.IsOwnerDrawCaption());
    ASSERT_FALSE(impl.IsCaptionOnRibbon());
    const UINT uFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    look.ClearLog();
    f.frame()->SetWindowPos(NULL, 60, 60, 0, 0, uFlags | SWP_NOSIZE);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnSetWindowRegion)) << "a move";
    f.frame()->SetWindowPos(NULL, 0, 0, 620, 380, uFlags | SWP_NOMOVE);
    EXPECT_GE(look.Count(QelVMSlot_OnSetWindowRegion), 1) << "a size change";
}
