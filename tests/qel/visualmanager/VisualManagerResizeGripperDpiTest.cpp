// Base look: the corner gripper of a resizable menu (slot 48) on a screen
// scaled above 96 DPI. Its cells are the half square scaled once more, so at
// 1.5 the second row and column reach past the gripper's rectangle; the
// gripper keeps them inside it, since painting past it would draw cells over
// the menu beside the gripper.
#include <gtest/gtest.h>

#include "BaseLookFixture.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"

namespace baselook {
namespace resizegripperdpi {

constexpr COLORREF kGrip = RGB(200, 0, 100);

class BaseLookResizeGripperDpi : public BaseLookTest {};

TEST_F(BaseLookResizeGripperDpi, CornerCellsStayInsideTheRectangle) {
    DisplayRecordScope scope;
    scope.SetDpiScale(1.5);
    // 22 x 22 at 1.5: inset 3, square (3, 3)-(19, 19), cells of 12 from 3 and
    // 15; a cell (x + 1, y + 1)-(x + 11, y + 11) from 15 ends at 26.
    for (int nType : {1, 3}) {
        SCOPED_TRACE(nType);
        DibCanvas canvas(30, 30, Back);
        m_pLook->OnDrawResizeGripper(&canvas.cdc(), CRect(0, 0, 22, 22), nType, kGrip);
        EXPECT_EQ(0, canvas.Count(kGrip, CRect(22, 0, 30, 30))) << "nothing right of the rectangle";
        EXPECT_EQ(0, canvas.Count(kGrip, CRect(0, 22, 30, 30))) << "nothing below it";
        EXPECT_RGB(kGrip, canvas.Pixel(20, 20)) << "the last cell, cut at the rectangle's edge";
        EXPECT_RGB(kGrip, canvas.Pixel(21, 10)) << "the right column reaches the edge";
    }
}

}  // namespace resizegripperdpi
}  // namespace baselook
