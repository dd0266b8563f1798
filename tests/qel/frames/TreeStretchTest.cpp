// Stretching a node of the split tree at its start edge across its slider:
// the side at the start takes the change at its outer edge, whichever way the
// node is split; the slider and the other side stay.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPSlider.h"
#include "PaneFixture.h"

namespace {

class TreeStretchTest : public ::testing::Test {
protected:
    TestPane* NewPane(const CRect& rect) {
        panes.push_back(std::make_unique<TestPane>());
        TestPane* p = panes.back().get();
        p->Make(frame.Frame(), 260 + (UINT)panes.size(), rect, FALSE);
        return p;
    }

    DockingFrame frame{FALSE};
    std::vector<std::unique_ptr<TestPane>> panes;
};

TEST_F(TreeStretchTest, AtTheStartOnlyTheFirstSideMovesItsOuterEdgeByTheChange) {
    struct Case {
        const char* name;
        DWORD dwSliderStyle;
        CRect rectFirst, rectSlider, rectSecond;
        BOOL bAlongX;
        int nDelta;
        CRect rectFirstAfter;
    };
    const Case cases[] = {
        // Upper and lower panes: a y change at the top edge.
        {"stacked, growing", QelSS_HORZ, CRect(0, 50, 200, 150), CRect(0, 150, 200, 156), CRect(0, 156, 200, 300),
         FALSE, -20, CRect(0, 30, 200, 150)},
        {"stacked, shrinking", QelSS_HORZ, CRect(0, 50, 200, 150), CRect(0, 150, 200, 156), CRect(0, 156, 200, 300),
         FALSE, 20, CRect(0, 70, 200, 150)},
        // Left and right panes: an x change at the left edge.
        {"side by side, growing", QelSS_VERT, CRect(50, 0, 150, 300), CRect(150, 0, 156, 300), CRect(156, 0, 300, 300),
         TRUE, -20, CRect(30, 0, 150, 300)},
        {"side by side, shrinking", QelSS_VERT, CRect(50, 0, 150, 300), CRect(150, 0, 156, 300),
         CRect(156, 0, 300, 300), TRUE, 20, CRect(70, 0, 150, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPBarContainerManager manager;
        manager.Create(frame.Frame(), NULL);
        TestPane* pFirst = NewPane(c.rectFirst);
        TestPane* pSecond = NewPane(c.rectSecond);
        CQelPSlider* pSlider = manager.CreateSlider(c.rectSlider, c.dwSliderStyle);
        ASSERT_NE(nullptr, pSlider);
        manager.RootContainer->SetBar(pFirst, TRUE);
        manager.RootContainer->SetBar(pSecond, FALSE);
        manager.RootContainer->SetSlider(pSlider);
        manager.AddBarToList(pFirst);
        manager.AddBarToList(pSecond);

        HDWP hdwp = ::BeginDeferWindowPos(4);
        EXPECT_EQ(c.nDelta, manager.RootContainer->StretchContainer(c.nDelta, c.bAlongX, FALSE, FALSE, hdwp));
        ::EndDeferWindowPos(hdwp);
        EXPECT_EQ(c.rectFirstAfter, InParent(pFirst));
        EXPECT_EQ(c.rectSlider, InParent(pSlider));
        EXPECT_EQ(c.rectSecond, InParent(pSecond));
        pFirst->ShowWindow(SW_HIDE);
        pSecond->ShowWindow(SW_HIDE);
    }
}

}  // namespace
