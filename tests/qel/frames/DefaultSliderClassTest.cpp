// The default slider a pane makes when it docks at a frame edge or is pinned
// away is of the program's slider class, made a default slider; a pane that
// cannot be given one when it is pinned away goes back to its place; a pane
// asked to dock beside another into a rectangle alone keeps its own slider.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPAutoHideToolBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

// A slider class whose windows are refused a number of times before they
// are made (-1: always refused).
class RefusingDefaultSlider : public CQelPSlider {
    DECLARE_DYNCREATE(RefusingDefaultSlider)
public:
    BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                  CCreateContext* pContext = NULL) override {
        if (s_nRefusals != 0) {
            if (s_nRefusals > 0) s_nRefusals--;
            return FALSE;
        }
        return CQelPSlider::CreateEx(dwStyleEx, dwStyle, rect, pParentWnd, nID, pContext);
    }
    static int s_nRefusals;
};
IMPLEMENT_DYNCREATE(RefusingDefaultSlider, CQelPSlider)
int RefusingDefaultSlider::s_nRefusals = 0;

namespace {

class DefaultSliderClass : public ::testing::Test {
protected:
    void SetUp() override {
        frame.ShowWithAutoHide();
        saved_ = CQelPSlider::SliderClass;
        CQelPSlider::SliderClass = RUNTIME_CLASS(RefusingDefaultSlider);
        RefusingDefaultSlider::s_nRefusals = 0;
    }
    void TearDown() override {
        CQelPSlider::SliderClass = saved_;
        RefusingDefaultSlider::s_nRefusals = 0;
    }
    TestPane* NewPane(UINT nID) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), nID, CRect(0, 0, 80, 300));
        return p;
    }

    DockingFrame frame;
    std::vector<std::unique_ptr<TestPane>> panes;

private:
    CRuntimeClass* saved_ = NULL;
};

// Docking at a frame edge makes a default slider of the program's slider
// class, owning the group it stands for.
TEST_F(DefaultSliderClass, DockingAtAnEdgeMakesADefaultSliderOfTheProgramsClass) {
    for (DWORD dwAlignment : {(DWORD)CBRS_ALIGN_LEFT, (DWORD)CBRS_ALIGN_BOTTOM}) {
        SCOPED_TRACE(dwAlignment);
        TestPane* p = NewPane(970 + (UINT)panes.size());
        ASSERT_TRUE(p->DockToFrameWindow(dwAlignment));
        CQelPSlider* pSlider = p->GetDefaultSlider();
        ASSERT_NE(nullptr, pSlider);
        EXPECT_TRUE(pSlider->IsKindOf(RUNTIME_CLASS(RefusingDefaultSlider)));
        EXPECT_TRUE(pSlider->IsDefault);
        ASSERT_NE(nullptr, pSlider->GetContainerManager());
        EXPECT_TRUE(pSlider->GetContainerManager()->ListsBar(p));
        EXPECT_EQ(dwAlignment, pSlider->GetCurrentAlignment());
    }
}

// A pane that cannot be given a new slider when it is pinned away is docked
// back at its recent place and no toolbar is answered.
TEST_F(DefaultSliderClass, APaneThatCannotBeGivenASliderWhenPinnedGoesBackToItsPlace) {
    TestPane* p = NewPane(980);
    ASSERT_TRUE(p->DockToFrameWindow(CBRS_ALIGN_LEFT));
    const CRect rectBefore = InParent(p);
    RefusingDefaultSlider::s_nRefusals = 1;
    EXPECT_EQ(nullptr, p->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE));
    EXPECT_EQ(0, RefusingDefaultSlider::s_nRefusals) << "the pinning asked for a slider";
    EXPECT_FALSE(p->IsAutoHideMode());
    EXPECT_EQ(nullptr, p->GetAutoHideToolBar());
    EXPECT_TRUE(frame.Manager().AutoHideBars.IsEmpty());
    EXPECT_TRUE(p->GetStyle() & WS_VISIBLE);
    ASSERT_NE(nullptr, p->GetDefaultSlider());
    EXPECT_FALSE(p->GetDefaultSlider()->AutoHideMode);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, p->GetCurrentAlignment());
    EXPECT_EQ(rectBefore.left, InParent(p).left);
    EXPECT_EQ(rectBefore.Width(), InParent(p).Width());
}

// Docking beside a pane into a rectangle names no side of the pane, which the
// pane's slider refuses: the docking fails and the docked pane stays in its
// own group, where it was.
TEST_F(DefaultSliderClass, DockingBesideAPaneIntoARectangleAloneFailsAndLeavesThePaneWhereItWas) {
    TestPane* pTarget = NewPane(990);
    ASSERT_TRUE(pTarget->DockToFrameWindow(CBRS_ALIGN_LEFT));
    TestPane* p = NewPane(991);
    ASSERT_TRUE(p->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    CQelPSlider* pOwn = p->GetDefaultSlider();
    ASSERT_NE(nullptr, pOwn);
    const CRect rectBefore = InParent(p);
    const CRect rectAsked(10, 10, 150, 200);
    EXPECT_FALSE(p->DockToTarget(pTarget, &rectAsked, 4));
    EXPECT_EQ(pOwn, p->GetDefaultSlider());
    ASSERT_NE(nullptr, pOwn->GetContainerManager());
    EXPECT_TRUE(pOwn->GetContainerManager()->ListsBar(p));
    EXPECT_NE(nullptr, frame.Manager().Bars.Find(p));
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, p->GetCurrentAlignment());
    EXPECT_EQ(rectBefore, InParent(p));
    EXPECT_TRUE(p->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(pTarget->GetDefaultSlider()->GetContainerManager()->ListsBar(p));
}

}  // namespace
