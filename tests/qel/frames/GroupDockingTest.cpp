// Moving a whole group of panes from one container manager to another:
// beside one pane of the target group, into an empty manager, or as tabs.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockManager.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

namespace {

// A target manager and a source manager on the same frame; the source holds
// two panes stacked one above the other with a slider between them.
class GroupDockingTest : public ::testing::Test {
protected:
    void SetUp() override { NewManagers(); }
    void NewManagers() {
        targetOwned = std::make_unique<CQelPBarContainerManager>();
        targetOwned->Create(frame.Frame(), NULL);
        sourceOwned = std::make_unique<CQelPBarContainerManager>();
        sourceOwned->Create(frame.Frame(), NULL);
    }
    TestPane* NewPane(const CRect& rect) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        // Made with a caption that is switched off: the group docking switches it on.
        p->Make(frame.Frame(), 400 + (UINT)panes.size(), rect, TRUE);
        p->EnableGripper(FALSE);
        return p;
    }
    // a over b, 120 pixels wide, in the source; the slider is the source's only one.
    void FillSource() {
        a = NewPane(CRect(0, 0, 120, 300));
        Source().AddControlBar(a);
        b = NewPane(CRect(0, 0, 120, 100));
        ASSERT_TRUE(Source().InsertControlBar(b, a, CBRS_ALIGN_BOTTOM));
        ASSERT_EQ(1, Source().Sliders.GetCount());
        sourceSlider = (CQelPSlider*)Source().Sliders.GetHead();
    }
    CQelPBarContainerManager& Target() { return *targetOwned; }
    CQelPBarContainerManager& Source() { return *sourceOwned; }
    static std::vector<CObject*> Listed(const CObList& list) {
        std::vector<CObject*> v;
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;) v.push_back(list.GetNext(pos));
        return v;
    }

    DockingFrame frame{FALSE};
    std::unique_ptr<CQelPBarContainerManager> targetOwned, sourceOwned;
    std::vector<std::unique_ptr<TestPane>> panes;
    TestPane* a = NULL;
    TestPane* b = NULL;
    CQelPSlider* sourceSlider = NULL;
};

// The group beside a 200-pixel target: it gets min(200 / 2, 120) = 100
// pixels, then a 6-pixel slider; the listed order follows the side.
TEST_F(GroupDockingTest, AGroupDockedBesideAPaneSplitsItsPlaceAndJoinsTheListsOnThatSide) {
    struct Case {
        DWORD dwAlignment;
        int nGroupLeft;
        int nSliderLeft;
        int nTargetLeft;
        int nTargetRight;
        BOOL bTargetOnLeftSide;
        BOOL bPanesFirst;
    } cases[] = {
        {CBRS_ALIGN_LEFT, 0, 100, 106, 200, FALSE, TRUE},
        {CBRS_ALIGN_RIGHT, 100, 94, 0, 94, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwAlignment);
        panes.clear();
        NewManagers();

        TestPane* t = NewPane(CRect(0, 0, 200, 300));
        Target().AddControlBar(t);
        FillSource();
        ASSERT_TRUE(Target().AddContainerManagerNextToBar(t, c.dwAlignment, Source(), TRUE));

        EXPECT_EQ(c.nGroupLeft, InParent(a).left);
        EXPECT_EQ(100, InParent(a).Width());
        EXPECT_EQ(100, InParent(b).Width());
        ASSERT_EQ(2, Target().Sliders.GetCount());
        CQelPSlider* pNew = (CQelPSlider*)Target().Sliders.GetHead();
        EXPECT_EQ(CRect(c.nSliderLeft, 0, c.nSliderLeft + 6, 300), InParent(pNew));
        EXPECT_EQ(c.nTargetLeft, InParent(t).left);
        EXPECT_EQ(c.nTargetRight, InParent(t).right);

        // The source's slider follows its panes; the source keeps none of them.
        EXPECT_EQ(sourceSlider, Target().Sliders.GetTail());
        EXPECT_EQ(&Target(), sourceSlider->GetContainerManager());
        EXPECT_EQ(0, Source().ControlBars.GetCount());
        EXPECT_EQ(0, Source().Sliders.GetCount());
        const std::vector<CObject*> expected =
            c.bPanesFirst ? std::vector<CObject*>{a, b, t} : std::vector<CObject*>{t, a, b};
        EXPECT_EQ(expected, Listed(Target().ControlBars));

        BOOL bLeft = !c.bTargetOnLeftSide;
        ASSERT_NE(nullptr, Target().FindContainer(t, bLeft));
        EXPECT_EQ(c.bTargetOnLeftSide, bLeft);
        // Every pane of the grown group shows its caption.
        for (TestPane* p : {a, b, t}) EXPECT_GT(p->GetCaptionHeight(), 0);
    }
}

TEST_F(GroupDockingTest, AGroupIsNotDockedBesideAPaneTheManagerDoesNotList) {
    TestPane* t = NewPane(CRect(0, 0, 200, 300));
    Target().AddControlBar(t);
    Target().ControlBars.RemoveAll();  // in the tree but not listed
    FillSource();
    EXPECT_FALSE(Target().AddContainerManagerNextToBar(t, CBRS_ALIGN_LEFT, Source(), TRUE));
    EXPECT_EQ(0, Target().ControlBars.GetCount());
    EXPECT_EQ(0, Target().Sliders.GetCount());
    EXPECT_EQ(2, Source().ControlBars.GetCount());
    EXPECT_EQ(1, Source().Sliders.GetCount());
}

TEST_F(GroupDockingTest, AWholeGroupMovesOnlyIntoAnEmptyManagerAndJoinsTheDockManager) {
    FillSource();
    CQelPBarContainerManager occupied;
    occupied.Create(frame.Frame(), NULL);
    TestPane* t = NewPane(CRect(0, 0, 200, 300));
    occupied.AddControlBar(t);
    EXPECT_FALSE(occupied.AddContainerManager(Source(), FALSE));
    EXPECT_EQ(2, Source().ControlBars.GetCount());
    EXPECT_EQ(1, occupied.ControlBars.GetCount());

    CQelPDockManager& dock = frame.Manager();
    ASSERT_EQ(nullptr, dock.Bars.Find(a));
    ASSERT_TRUE(Target().AddContainerManager(Source(), FALSE));
    EXPECT_EQ((std::vector<CObject*>{a, b}), Listed(Target().ControlBars));
    EXPECT_EQ((std::vector<CObject*>{sourceSlider}), Listed(Target().Sliders));
    EXPECT_EQ(&Target(), sourceSlider->GetContainerManager());
    EXPECT_EQ(0, Source().ControlBars.GetCount());
    EXPECT_EQ(0, Source().Sliders.GetCount());
    // Both panes join the dock manager's list at its tail, in their order.
    POSITION posA = dock.Bars.Find(a);
    ASSERT_NE(nullptr, posA);
    dock.Bars.GetNext(posA);
    ASSERT_NE(nullptr, posA);
    EXPECT_EQ(b, dock.Bars.GetAt(posA));
    EXPECT_EQ(b, dock.Bars.GetTail());
    for (TestPane* p : {a, b}) EXPECT_GT(p->GetCaptionHeight(), 0);
}

}  // namespace
