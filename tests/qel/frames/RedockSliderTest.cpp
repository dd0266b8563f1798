// A pane coming back to the node it left gets the sliders back that the node
// and its ancestors had saved: a node holding a pane gets its own saved
// slider; an empty node gets none, its ancestors below the root get theirs.
// A node that saved no slider (style 0) gets none.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

namespace {

class RedockSliderTest : public ::testing::Test {
protected:
    void SetUp() override { mgr.Create(frame.Frame(), NULL); }
    TestPane* NewPane(const CRect& rect) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 800 + (UINT)panes.size(), rect, FALSE);
        return p;
    }
    CQelPBarContainer* NewNode(DWORD dwSavedStyle, const CRect& rectSaved) {
        CQelPBarContainer* pNode = new CQelPBarContainer(&mgr);
        pNode->m_dwRecentSliderStyle = dwSavedStyle;
        pNode->m_rectRecentSlider = rectSaved;
        return pNode;
    }
    static DWORD StyleOf(CQelPSlider* pSlider) { return pSlider != NULL ? pSlider->SliderStyle & 0x3 : 0; }

    DockingFrame frame{FALSE};
    CQelPBarContainerManager mgr;
    std::vector<std::unique_ptr<TestPane>> panes;
};

// The node holds a pane on its left and saved a slider: the pane coming back
// to its right side brings the slider back; without a saved slider none is made.
TEST_F(RedockSliderTest, ANodeHoldingAPaneGetsItsSavedSliderBack) {
    const struct {
        DWORD dwSavedStyle;
        DWORD dwExpectedStyle;
        int nExpectedSliders;
    } cases[] = {{QelSS_VERT, QelSS_VERT, 1}, {QelSS_HORZ, QelSS_HORZ, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dwSavedStyle);
        CQelPBarContainerManager manager;
        manager.Create(frame.Frame(), NULL);
        TestPane* pStaying = NewPane(CRect(0, 0, 150, 300));
        TestPane* pBack = NewPane(CRect(156, 0, 300, 300));
        CQelPBarContainer* pNode = new CQelPBarContainer(&manager);
        pNode->m_dwRecentSliderStyle = c.dwSavedStyle;
        pNode->m_rectRecentSlider = CRect(150, 0, 156, 300);
        pNode->SetBar(pStaying, TRUE);
        manager.RootContainer->SetContainer(pNode, TRUE);
        manager.AddBarToList(pStaying);
        pBack->m_recentDockInfo.m_recentSliderInfo.m_bIsRecentLeftBar = FALSE;

        EXPECT_EQ(pBack, manager.AddControlBarToRecentContainer(pBack, pNode));
        EXPECT_EQ(c.nExpectedSliders, manager.Sliders.GetCount());
        EXPECT_EQ(c.dwExpectedStyle, StyleOf(pNode->m_pSlider));
        EXPECT_EQ(nullptr, manager.RootContainer->m_pSlider);
        EXPECT_NE(nullptr, manager.ControlBars.Find(pBack));
    }
}

// The node is empty: it gets no slider of its own; its ancestors below the
// root that saved one get theirs back, the root does not.
TEST_F(RedockSliderTest, AnEmptyNodesAncestorsBelowTheRootGetTheirSavedSlidersBack) {
    TestPane* pRight = NewPane(CRect(106, 0, 300, 300));
    TestPane* pBack = NewPane(CRect(0, 0, 100, 300));
    mgr.RootContainer->m_dwRecentSliderStyle = QelSS_HORZ;
    mgr.RootContainer->m_rectRecentSlider = CRect(0, 300, 300, 306);
    CQelPBarContainer* pParent = NewNode(QelSS_VERT, CRect(100, 0, 106, 300));
    CQelPBarContainer* pEmpty = NewNode(QelSS_HORZ, CRect(0, 100, 100, 106));
    pParent->SetContainer(pEmpty, TRUE);
    pParent->SetBar(pRight, FALSE);
    mgr.RootContainer->SetContainer(pParent, TRUE);
    mgr.AddBarToList(pRight);
    ASSERT_TRUE(pEmpty->IsEmpty());

    EXPECT_EQ(pBack, mgr.AddControlBarToRecentContainer(pBack, pEmpty));
    EXPECT_EQ(1, mgr.Sliders.GetCount());
    EXPECT_EQ((DWORD)QelSS_VERT, StyleOf(pParent->m_pSlider));
    EXPECT_EQ(nullptr, pEmpty->m_pSlider);
    EXPECT_EQ(nullptr, mgr.RootContainer->m_pSlider);
}

}  // namespace
