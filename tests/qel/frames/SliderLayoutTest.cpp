// A default slider placing itself and its group of panes in the space the
// dock layout gives it, while minimum sizes are kept.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainerManager.h"
#include "CQelPControlBar.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

namespace {

class SliderLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
        // a over b at the left edge, both at least 150 pixels wide.
        a = NewPane(CRect(0, 0, 200, 300));
        ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
        b = NewPane(CRect(0, 0, 200, 100));
        ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_BOTTOM));
        a->SetMinSize(CSize(150, 20));
        b->SetMinSize(CSize(150, 20));
        slider = a->GetDefaultSlider();
        ASSERT_NE(nullptr, slider);
        CQelPBarContainerManager* pManager = slider->GetContainerManager();
        ASSERT_EQ(1, pManager->Sliders.GetCount());
        inner = (CWnd*)pManager->Sliders.GetHead();
    }
    void TearDown() override { CQelPControlBar::RespectMinSize = FALSE; }
    TestPane* NewPane(const CRect& rect) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 500 + (UINT)panes.size(), rect, TRUE);
        return p;
    }
    // Lays the group out in the frame's client columns 0..nWidth (the slider
    // takes the last 6 of them), rows 0..300.
    void Reposition(int nWidth) {
        CRect rect(0, 0, nWidth, 300);
        frame.Frame()->ClientToScreen(&rect);
        HDWP hdwp = NULL;
        slider->RepositionBars(rect, hdwp);
    }
    // The bounding box of the window's region; empty when it has none.
    static CRect RegionBox(CWnd* pWnd) {
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        CRect rect(0, 0, 0, 0);
        if (::GetWindowRgn(pWnd->GetSafeHwnd(), hRgn) != ERROR) ::GetRgnBox(hRgn, &rect);
        ::DeleteObject(hRgn);
        return rect;
    }
    static HWND LastSibling(CWnd* pWnd) { return ::GetWindow(pWnd->GetSafeHwnd(), GW_HWNDLAST); }

    DockingFrame frame{FALSE};
    std::vector<std::unique_ptr<TestPane>> panes;
    TestPane* a = NULL;
    TestPane* b = NULL;
    CQelPSlider* slider = NULL;
    CWnd* inner = NULL;
};

TEST_F(SliderLayoutTest, AGroupNarrowerThanItsMinimumIsCutAtTheAreaWhileMinimumSizesAreKept) {
    inner->SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_NE(inner->GetSafeHwnd(), LastSibling(inner));
    CQelPControlBar::RespectMinSize = TRUE;
    Reposition(106);  // an area of 100 pixels for panes of 150
    EXPECT_EQ(CRect(100, 0, 106, 300), InParent(slider));
    for (TestPane* p : {a, b}) {
        SCOPED_TRACE(p->GetDlgCtrlID());
        const CRect rectPane = InParent(p);
        ASSERT_LT(rectPane.left, 100);
        const CRect box = RegionBox(p);
        EXPECT_EQ(100 - rectPane.left, box.right);
        EXPECT_EQ(std::min(300L, rectPane.bottom) - rectPane.top, box.bottom);
    }
    // The group's inner slider goes behind every other child of the frame.
    EXPECT_EQ(inner->GetSafeHwnd(), LastSibling(inner));

    // Room enough: the cut is taken away again.
    Reposition(256);
    EXPECT_TRUE(RegionBox(a).IsRectEmpty());
    EXPECT_TRUE(RegionBox(b).IsRectEmpty());
}

TEST_F(SliderLayoutTest, WithoutKeepingMinimumSizesANarrowGroupIsNotCut) {
    inner->SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Reposition(106);
    EXPECT_TRUE(RegionBox(a).IsRectEmpty());
    EXPECT_TRUE(RegionBox(b).IsRectEmpty());
    EXPECT_NE(inner->GetSafeHwnd(), LastSibling(inner));
}

}  // namespace
