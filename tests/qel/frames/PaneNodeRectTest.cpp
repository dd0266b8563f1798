// The rectangle of a node of the split tree around a floating pane: the
// pane's window lowered by the look's caption extras and twice the pane's
// border.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPBarContainer.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPVisualManager.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"

namespace {

// A pane whose border can be set.
class BorderPane : public TestPane {
public:
    void SetBorder(int nBorder) { m_nBorderSize = nBorder; }
};

class PaneNodeRectTest : public MultiPaneFixture<BorderPane> {
protected:
    PaneNodeRectTest() : MultiPaneFixture(790) {}
};

TEST_F(PaneNodeRectTest, AFloatingPanesNodeReachesBelowItByTheCaptionExtrasAndTwiceTheBorder) {
    struct Case {
        int nBorder;
    };
    const Case cases[] = {{0}, {3}, {7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.nBorder);
        BorderPane* p = DockedPane(CBRS_ALIGN_TOP, L"Alone");
        ASSERT_TRUE(p->FloatControlBar(CRect(300, 200, 560, 480), 0, true));
        CQelPMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, p->GetParentMiniFrame(TRUE));
        ASSERT_NE(nullptr, pFrame);
        ASSERT_TRUE(p->IsFloating());
        p->SetBorder(c.nBorder);
        BOOL bLeft = FALSE;
        CQelPBarContainer* pNode = pFrame->GetContainerManager().FindContainer(p, bLeft);
        ASSERT_NE(nullptr, pNode);

        CRect rectPane, rectNode;
        p->GetWindowRect(&rectPane);
        pNode->GetContainerRect(rectNode);
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        const int nBelow = pLook->GetCaptionButtonExtraBorder().cy + p->GetCaptionHeight() +
                           pLook->GetDockingCaptionExtraHeight() + 2 * c.nBorder;
        EXPECT_EQ(CRect(rectPane.left, rectPane.top, rectPane.right, rectPane.bottom + nBelow), rectNode);
        pFrame->DestroyWindow();
        Pump();
    }
}

}  // namespace
