// What a dock bar row re-fits: hiding a bar re-fits the dock bar's rows to
// that bar's row (other rows keep their bars as they stand), and the refitting
// pass of a row with one bar that cannot shrink to the row.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

namespace {

TEST(DockRowRefit, HidingABarLeavesTheBarsOfOtherRowsAsTheyStand) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24, 10);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 100, 24, 10);
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    FakeBar* c = f.DockNewRow(CBRS_ALIGN_TOP, 150, 24, 50);
    ASSERT_NE(a->GetDockBarRow(), c->GetDockBarRow());
    ASSERT_EQ(48, pDockBar->GetThickness());
    // The bar of the second row is 30 pixels short of its full size, with
    // room enough in its row to grow back.
    ASSERT_EQ(-30, c->StretchBar(-30, NULL));
    ASSERT_EQ(CRect(0, 24, 120, 48), DockingFrame::InParent(c));

    ASSERT_TRUE(pDockBar->ShowControlBar(b, FALSE, FALSE, TRUE));
    EXPECT_EQ(0u, b->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(a->GetDockBarRow()->IsVisible());
    EXPECT_EQ(CRect(0, 0, 100, 24), DockingFrame::InParent(a));
    EXPECT_EQ(CRect(0, 24, 120, 48), DockingFrame::InParent(c)) << "the other row is not re-fitted";
    EXPECT_EQ(48, pDockBar->GetThickness());
}

// The refitting pass moves a single bar that is longer than its row to the
// row's start, as the fit of the windows does. Shrinking its planned
// rectangle alone would leave a bar that cannot shrink to the row at its old
// start, sticking out past the row's end further than it must.
TEST(DockRowRefit, ASingleBarThatCannotShrinkToTheRowGoesToTheRowStart) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    const int w = f.Client().Width();
    FakeBar* big = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 200, 24, 10);
    CQelPDockBarRow* pRow = big->GetDockBarRow();
    ASSERT_NE(nullptr, pRow);
    // Now longer than the row, 100 pixels in, and able to shrink by 30 only.
    big->m_nLength = w + 50;
    big->m_nMinLength = w + 20;
    big->SetWindowPos(NULL, 100, 0, w + 50, 24, SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    big->StoreFullSizeRect();

    pRow->RefitBarsToRow();
    EXPECT_EQ(CRect(0, 0, w + 20, 24), DockingFrame::InParent(big));
    EXPECT_EQ(24, pDockBar->GetThickness());
}

// The refitting pass's shrink cascade shrinks the bars' planned rectangles,
// so that the bars keep the lengths they shrank to when the planned
// rectangles are applied. Shrinking their windows instead would be undone
// by that last step: the bars would get their old lengths back and stick out
// past the row's end.
TEST(DockRowRefit, TheShrinkCascadeOfTheRefittingPassKeepsTheShrunkLengths) {
    DockingFrame f;
    const int w = f.Client().Width();
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24, 100);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 100, 24, 10);
    CQelPDockBarRow* pRow = a->GetDockBarRow();
    ASSERT_EQ(pRow, b->GetDockBarRow());
    // The bars are now 30 pixels too long for the row: a cannot shrink, b
    // can shrink by 20 only.
    b->m_nLength = w - 70;
    b->m_nMinLength = w - 90;
    b->SetWindowPos(NULL, 100, 0, w - 70, 24, SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    b->StoreFullSizeRect();

    pRow->RefitBarsToRow();
    // b shrinks by 20 and moves back by the 10 it could not absorb; a moves
    // back by those 10 too.
    EXPECT_EQ(CRect(90, 0, w, 24), DockingFrame::InParent(b));
    EXPECT_EQ(CRect(-10, 0, 90, 24), DockingFrame::InParent(a));
}

}  // namespace
