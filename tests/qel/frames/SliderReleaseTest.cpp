// A slider pressed and released without a move: nothing moves, yet the
// release still hands its offset of 0 to the manager and lays the frame's
// docking area out again.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainerManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

namespace {

// A manager that records the offsets of the slider moves it is given.
class OffsetRecordingManager : public CQelPBarContainerManager {
    DECLARE_DYNCREATE(OffsetRecordingManager)
public:
    int OnSliderMove(CQelPSlider* pSlider, UINT uFlags, int nOffset, HDWP& hdwp) override {
        s_offsets.push_back(nOffset);
        return CQelPBarContainerManager::OnSliderMove(pSlider, uFlags, nOffset, hdwp);
    }
    static std::vector<int> s_offsets;
};
IMPLEMENT_DYNCREATE(OffsetRecordingManager, CQelPBarContainerManager)
std::vector<int> OffsetRecordingManager::s_offsets;

// A library frame that counts the layouts of its docking area.
class LayoutCountingFrame : public CQelPFrameWnd {
public:
    void AdjustDockingLayout(HDWP hdwp = NULL) override {
        m_nLayouts++;
        CQelPFrameWnd::AdjustDockingLayout(hdwp);
    }
    int m_nLayouts = 0;
};

// Default sliders made while it lives own a recording manager.
struct RecordingManagerClass {
    RecordingManagerClass() { CQelPSlider::ContainerManagerClass = RUNTIME_CLASS(OffsetRecordingManager); }
    ~RecordingManagerClass() { CQelPSlider::ContainerManagerClass = pSaved; }
    CRuntimeClass* pSaved = CQelPSlider::ContainerManagerClass;
};

TEST(SliderRelease, ReleasingWithoutAMoveStillMovesByZeroAndLaysTheFrameOut) {
    RecordingManagerClass recording;
    LayoutCountingFrame* pFrame = new LayoutCountingFrame;
    {
        DockingFrame frame(FALSE, pFrame);
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
        std::vector<std::unique_ptr<TestPane>> panes;
        for (int i = 0; i < 2; i++) {
            panes.push_back(std::make_unique<TestPane>());
            panes.back()->Make(frame.Frame(), 700 + (UINT)i, CRect(0, 0, i == 0 ? 300 : 150, 300), TRUE);
        }
        TestPane* a = panes[0].get();
        TestPane* b = panes[1].get();
        ASSERT_TRUE(a->DockToFrameWindow(CBRS_ALIGN_LEFT));
        ASSERT_TRUE(b->DockToWindow(a, CBRS_ALIGN_RIGHT));
        CQelPBarContainerManager* pManager = a->GetDefaultSlider()->GetContainerManager();
        ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(OffsetRecordingManager, pManager));
        ASSERT_EQ(1, pManager->Sliders.GetCount());
        CQelPSlider* s = (CQelPSlider*)pManager->Sliders.GetHead();
        const CRect rectA = InParent(a), rectB = InParent(b), rectSlider = InParent(s);

        OffsetRecordingManager::s_offsets.clear();
        pFrame->m_nLayouts = 0;
        CRect rectScreen;
        s->GetWindowRect(&rectScreen);
        ::SetCursorPos(rectScreen.CenterPoint().x, rectScreen.CenterPoint().y);
        s->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        s->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));

        EXPECT_EQ(std::vector<int>{0}, OffsetRecordingManager::s_offsets);
        EXPECT_LT(0, pFrame->m_nLayouts);
        EXPECT_EQ(rectA, InParent(a));
        EXPECT_EQ(rectB, InParent(b));
        EXPECT_EQ(rectSlider, InParent(s));
        EXPECT_FALSE(s->Captured);
    }
}

}  // namespace
