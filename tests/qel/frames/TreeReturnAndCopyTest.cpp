// Nodes of the split tree: a pane going back to the node it was docked in
// when neither that node nor the node's nearest non-empty ancestor has a
// rectangle to give it (their panes are hidden: it takes the recent rectangle
// its record kept), and the copy of a node's visible part that goes to
// another dock site.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

namespace {

class TreeReturnAndCopyTest : public ::testing::Test {
protected:
    TestPane* NewPane(const CRect& rect, BOOL bVisible = TRUE) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 280 + (UINT)panes.size(), rect, FALSE);
        if (!bVisible) p->ShowWindow(SW_HIDE);
        return p;
    }

    DockingFrame frame{FALSE};
    std::vector<std::unique_ptr<TestPane>> panes;
};

TEST_F(TreeReturnAndCopyTest, WithoutARectangleFromTheTreeThePaneTakesItsRecentRectangle) {
    const CRect rectRecent(20, 140, 180, 260);  // the docked record's rectangle, dock site client coordinates
    struct Case {
        const char* name;
        BOOL bNodeHoldsHiddenPane;  // the node keeps a hidden pane on its right side (not empty, no rectangle)
        BOOL bAncestorPaneVisible;  // the root's upper pane is shown (the ancestor has a rectangle)
    };
    const Case cases[] = {
        // An empty node whose ancestor's panes are all hidden.
        {"empty node, hidden ancestor", FALSE, FALSE},
        // A node that holds only hidden panes: the ancestor is not asked.
        {"hidden node, shown ancestor", TRUE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPBarContainerManager manager;
        manager.Create(frame.Frame(), NULL);
        // The root: an upper pane, a slider, and the node below it.
        TestPane* pUpper = NewPane(CRect(0, 0, 200, 100), c.bAncestorPaneVisible);
        CQelPSlider* pSlider = manager.CreateSlider(CRect(0, 100, 200, 106), QelSS_HORZ);
        ASSERT_NE(nullptr, pSlider);
        CQelPBarContainer* pRoot = manager.RootContainer;
        pRoot->SetBar(pUpper, TRUE);
        pRoot->SetSlider(pSlider);
        manager.AddBarToList(pUpper);
        CQelPBarContainer* pNode = new CQelPBarContainer(&manager);
        pRoot->SetContainer(pNode, FALSE);
        if (c.bNodeHoldsHiddenPane) {
            TestPane* pHidden = NewPane(CRect(0, 106, 200, 300), FALSE);
            pNode->SetBar(pHidden, FALSE);
            manager.AddBarToList(pHidden);
        }

        TestPane* pBack = NewPane(CRect(0, 0, 30, 30));
        pBack->SetMinSize(CSize(10, 10));
        pBack->m_recentDockInfo.GetRecentRect(TRUE) = rectRecent;
        pBack->m_recentDockInfo.m_recentSliderInfo.m_bIsRecentLeftBar = TRUE;
        EXPECT_EQ(pBack, pNode->AddRecentControlBar(pBack));
        EXPECT_EQ(pBack, pNode->m_pBarLeftTop);
        EXPECT_EQ(rectRecent, InParent(pBack));

        for (auto& p : panes) p->ShowWindow(SW_HIDE);
    }
}

// The copy takes the visible panes and the shown slider; the hidden pane
// stays, and the node keeps what it needs to know of the slider that left.
// The copy is a new node: its share is a new node's 50, whatever the source's.
TEST_F(TreeReturnAndCopyTest, ACopyTakesTheVisiblePartAndStartsWithANewNodesShare) {
    CQelPBarContainerManager manager;
    manager.Create(frame.Frame(), NULL);
    TestPane* pUpper = NewPane(CRect(0, 0, 200, 100));
    TestPane* pLower = NewPane(CRect(0, 106, 200, 300), FALSE);
    CQelPSlider* pSlider = manager.CreateSlider(CRect(0, 100, 200, 106), QelSS_HORZ);
    ASSERT_NE(nullptr, pSlider);
    pSlider->ShowWindow(SW_SHOW);
    CQelPBarContainer* pRoot = manager.RootContainer;
    pRoot->SetBar(pUpper, TRUE);
    pRoot->SetBar(pLower, FALSE);
    pRoot->SetSlider(pSlider);
    pRoot->m_nPercent = 30;

    CQelPBarContainer* pCopy = pRoot->Copy(NULL);
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(pUpper, pCopy->m_pBarLeftTop);
    EXPECT_EQ(nullptr, pCopy->m_pBarRightBottom);
    EXPECT_EQ(nullptr, pRoot->m_pBarLeftTop);
    EXPECT_EQ(pLower, pRoot->m_pBarRightBottom);
    EXPECT_EQ(pSlider, pCopy->m_pSlider);
    EXPECT_EQ(nullptr, pRoot->m_pSlider);
    EXPECT_TRUE(pRoot->IsHorizontal());
    EXPECT_EQ(CRect(0, 100, 200, 106), pRoot->m_rectRecentSlider);
    EXPECT_EQ(50, pCopy->m_nPercent);
    EXPECT_EQ(30, pRoot->m_nPercent);

    // The slider goes back to the manager's tree before the copy goes.
    pRoot->SetSlider(pCopy->m_pSlider);
    pCopy->m_pSlider = NULL;
    delete pCopy;
    for (auto& p : panes) p->ShowWindow(SW_HIDE);
}

}  // namespace
