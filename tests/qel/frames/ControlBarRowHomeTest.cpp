// A click on a docked bar that starts no drag leaves the homes of the bars in
// its row alone: the row records the bars' places as their homes when a drag
// ends, not after every button-up. A toolbar hands the button-up of a click
// beside its buttons to the bar, so recording there would make a bar that a
// short row pushed aside keep the pushed place and never go back.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

namespace control_bar_row_home {

TEST(ControlBarRowHome, AClickWithoutADragKeepsTheHomesOfTheRow) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 100, 24);
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow()) << "one row";
    const CRect rectHome = b->FullSizeInParent();
    ASSERT_EQ(200, rectHome.left);
    // The row pushed b aside; its home is still at 200.
    CRect rectPushed(CPoint(300, rectHome.top), rectHome.Size());
    b->MoveWindow(rectPushed, FALSE, NULL);
    ASSERT_EQ(300, DockingFrame::InParent(b).left);
    // a cannot float: a click on it starts no drag.
    a->SetControlBarStyle(0);
    a->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    a->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(rectHome, b->FullSizeInParent()) << "b's home stays where it was";
}

}  // namespace control_bar_row_home
