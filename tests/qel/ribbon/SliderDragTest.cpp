// Dragging the ribbon slider's thumb past the ends of its track: the
// position stops at the end and the owner hears of it once, not on every
// move of the mouse beyond it.
#include <gtest/gtest.h>

#include "CQelPRibbonSlider.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

class DraggedSlider : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.IsMade());
        slider_.SetParentRibbonBar(&host_.bar());
        slider_.SetPos(50, FALSE);
        slider_.SetRect(CRect(0, 0, 110, 18));  // channel 5..105
        slider_.OnAfterChangeRect(NULL);
    }
    DisplayRecordScope display_;
    RibbonFrame host_;
    CQelPRibbonSlider slider_{501};
};

TEST_F(DraggedSlider, PastAnEndThePositionStopsThereAndIsNotifiedOnce) {
    struct Case {
        const char* what;
        int x1, x2;  // two moves past the end
        int nPos;    // where the position stops
    } cases[] = {{"past the right end", 160, 220, 100}, {"past the left end", -40, -90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slider_.SetPos(50, FALSE);
        MessageRecorder frameLog(host_.frame()->GetSafeHwnd());
        slider_.OnLButtonDown(slider_.GetThumbRect().CenterPoint());
        ASSERT_EQ(CQelPRibbonSlider::PartThumb, slider_.GetPressedPart());
        slider_.OnMouseMove(CPoint(c.x1, 9));
        EXPECT_EQ(c.nPos, slider_.GetPos());
        slider_.OnMouseMove(CPoint(c.x2, 9));
        slider_.OnMouseMove(CPoint(c.x2 + 5, 9));
        EXPECT_EQ(c.nPos, slider_.GetPos());
        EXPECT_EQ(1, CommandsOf(frameLog, 501)) << "one change, one notification";
        slider_.OnLButtonUp(CPoint(c.x2 + 5, 9));
    }
}

}  // namespace
