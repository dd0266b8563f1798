// The edge dock bars and their rows: ids and creation, the thickness that
// follows the visible rows, the row a docking method picks, rows of their own,
// restored row indexes, rows made by dragging a bar across, the row's
// thickness limits, appending, the shrink cascade, hidden rows and dragging
// bars along a row.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "DockingFixture.h"
#include "VirtualSlots.h"

namespace {

// The thickness of a dock bar's window across its edge.
int Thickness(CQelPDockBar* pDockBar) { return pDockBar->GetThickness(); }
int RowCount(CQelPDockBar* pDockBar) { return DockingFrame::RowCount(pDockBar); }

TEST(DockBar, EveryEdgeHasItsIdAndStartsHiddenAndZeroThick) {
    DockingFrame f;
    const CRect client = f.Client();
    const struct {
        DWORD alignment;
        UINT id;
    } cases[] = {
        {CBRS_ALIGN_TOP, 0xE81B}, {CBRS_ALIGN_LEFT, 0xE81C}, {CBRS_ALIGN_RIGHT, 0xE81D}, {CBRS_ALIGN_BOTTOM, 0xE81E}};
    for (const auto& c : cases) {
        CQelPDockBar* pDockBar = f.DockBar(c.alignment);
        ASSERT_NE(nullptr, pDockBar) << std::hex << c.alignment;
        EXPECT_EQ(c.id, pDockBar->GetDockBarID());
        EXPECT_EQ(c.id, (UINT)pDockBar->GetDlgCtrlID());
        EXPECT_EQ(0u, pDockBar->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(0, Thickness(pDockBar));
        EXPECT_EQ(0, RowCount(pDockBar));
        EXPECT_EQ(c.alignment, pDockBar->GetCurrentAlignment());
    }
    // The dock manager lists them first: top, bottom, left, right.
    CObList& bars = f.Manager().Bars;
    ASSERT_EQ(4, bars.GetCount());
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_TOP), bars.GetHead());
    EXPECT_EQ(f.DockBar(CBRS_ALIGN_RIGHT), bars.GetTail());
    // Zero-thickness strips along the edges.
    EXPECT_EQ(CRect(client.left, client.top, client.right, client.top),
              DockingFrame::InParent(f.DockBar(CBRS_ALIGN_TOP)));
}

TEST(DockBar, ThicknessIsTheSumOfTheVisibleRowsAfterEveryChange) {
    const DWORD alignments[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    for (DWORD alignment : alignments) {
        SCOPED_TRACE(alignment);
        DockingFrame f;
        CQelPDockBar* pDockBar = f.DockBar(alignment);
        const CRect client = f.Client();
        // The outer edge stays at the frame's edge.
        auto checkEdges = [&]() {
            const CRect rect = DockingFrame::InParent(pDockBar);
            EXPECT_EQ(DockingFrame::VisibleRowsThickness(pDockBar), Thickness(pDockBar));
            if (alignment == CBRS_ALIGN_RIGHT) EXPECT_EQ(client.right, rect.right);
            if (alignment == CBRS_ALIGN_BOTTOM) EXPECT_EQ(client.bottom, rect.bottom);
            if (alignment == CBRS_ALIGN_TOP) EXPECT_EQ(client.top, rect.top);
            if (alignment == CBRS_ALIGN_LEFT) EXPECT_EQ(client.left, rect.left);
        };
        FakeBar* a = f.DockNewRow(alignment, 120, 28);
        EXPECT_EQ(28, Thickness(pDockBar));
        EXPECT_NE(0u, pDockBar->GetStyle() & WS_VISIBLE) << "the first docked bar shows it";
        checkEdges();
        FakeBar* b = f.DockNewRow(alignment, 90, 24);
        EXPECT_EQ(52, Thickness(pDockBar));
        checkEdges();
        b->ShowControlBar(FALSE, FALSE, TRUE);
        EXPECT_EQ(28, Thickness(pDockBar));
        EXPECT_FALSE(DockingFrame::Row(pDockBar, 1)->IsVisible());
        checkEdges();
        b->ShowControlBar(TRUE, FALSE, TRUE);
        EXPECT_EQ(52, Thickness(pDockBar));
        checkEdges();
        // The second row lies behind the first.
        EXPECT_EQ(28, DockingFrame::Row(pDockBar, 1)->GetRowOffset());
        a->UndockControlBar(FALSE);
        EXPECT_EQ(1, RowCount(pDockBar));
        EXPECT_EQ(24, Thickness(pDockBar));
        EXPECT_EQ(0, DockingFrame::Row(pDockBar, 0)->GetRowOffset());
        checkEdges();
    }
}

TEST(DockBar, TheMouseAboveTheFirstRowOrBelowTheLastMakesANewRowThere) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 120, 28);
    CRect rectDock;
    pDockBar->GetWindowRect(&rectDock);

    FakeBar* above = f.NewBar(80, 24);
    SetCursorPos(rectDock.left + 30, rectDock.top - 5);
    ASSERT_TRUE(above->DockControlBar(pDockBar, NULL, 1));
    ASSERT_EQ(2, RowCount(pDockBar));
    EXPECT_EQ(above->GetDockBarRow(), DockingFrame::Row(pDockBar, 0));
    EXPECT_EQ(a->GetDockBarRow(), DockingFrame::Row(pDockBar, 1));

    pDockBar->GetWindowRect(&rectDock);
    FakeBar* below = f.NewBar(80, 20);
    SetCursorPos(rectDock.left + 30, rectDock.bottom + 40);
    ASSERT_TRUE(below->DockControlBar(pDockBar, NULL, 1));
    ASSERT_EQ(3, RowCount(pDockBar));
    EXPECT_EQ(below->GetDockBarRow(), DockingFrame::Row(pDockBar, 2));
    EXPECT_EQ(72, Thickness(pDockBar));

    // The cursor over a row docks into it.
    pDockBar->GetWindowRect(&rectDock);
    FakeBar* into = f.NewBar(60, 24);
    SetCursorPos(rectDock.left + 400, rectDock.top + 28 + 5);
    ASSERT_TRUE(into->DockControlBar(pDockBar, NULL, 1));
    EXPECT_EQ(3, RowCount(pDockBar));
    EXPECT_EQ(into->GetDockBarRow(), a->GetDockBarRow());
}

TEST(DockBar, ExclusiveBarsGetRowsOfTheirOwn) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 120, 28);
    // An exclusive bar asked into A's row gets a new one.
    FakeBar* menu = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(300, 2), 200, 24, 1, TRUE);
    EXPECT_EQ(2, RowCount(pDockBar));
    EXPECT_NE(a->GetDockBarRow(), menu->GetDockBarRow());
    // A plain bar asked into the exclusive bar's row gets a new one too.
    const int nMenuRowOffset = menu->GetDockBarRow()->GetRowOffset();
    FakeBar* c = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(500, nMenuRowOffset + 2), 60, 24);
    EXPECT_EQ(3, RowCount(pDockBar));
    EXPECT_NE(menu->GetDockBarRow(), c->GetDockBarRow());
    // A plain bar asked into a plain row joins it.
    FakeBar* d = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(400, 2), 60, 24);
    EXPECT_EQ(3, RowCount(pDockBar));
    EXPECT_EQ(a->GetDockBarRow(), d->GetDockBarRow());
    EXPECT_EQ(DockingFrame::VisibleRowsThickness(pDockBar), Thickness(pDockBar));
}

TEST(DockBar, RestoringRowIndexThreeOntoOneRowAddsThreeEmptyRows) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    f.DockNewRow(CBRS_ALIGN_TOP, 120, 28);
    FakeBar* b = f.NewBar(90, 22);
    b->m_recentDockInfo.m_nRecentRowIndex = 3;
    CQelPDockManager::RestoringLayout = TRUE;
    b->m_recentDockInfo.m_rectRecentDockedRect.SetRectEmpty();
    ASSERT_TRUE(b->DockControlBar(pDockBar, NULL, 4));
    CQelPDockManager::RestoringLayout = FALSE;
    ASSERT_EQ(4, RowCount(pDockBar));
    EXPECT_EQ(3, pDockBar->GetRowIndex(b->GetDockBarRow()));
    for (int i = 1; i <= 2; i++) {
        EXPECT_TRUE(DockingFrame::Row(pDockBar, i)->IsEmpty()) << i;
        EXPECT_EQ(22, DockingFrame::Row(pDockBar, i)->GetRowHeight()) << i;
    }
    EXPECT_EQ(28 + 3 * 22, Thickness(pDockBar));
}

// Drags a docked bar by (dx, dy) as the immediate mode does, the cursor kept
// on the bar's hot spot.
void DragBy(CQelPDockBar* pDockBar, FakeBar* pBar, int dx, int dy) {
    CRect rect;
    pBar->GetWindowRect(&rect);
    pBar->m_ptClientHotSpot = CPoint(0, 0);
    SetCursorPos(rect.left + dx, rect.top + dy);
    pDockBar->MoveBarByOffset(pBar, 0, dx, dy);
}

TEST(DockBar, ADragAcrossTwoThirdsOfTheThicknessGivesANewRowDirectlyAboveOrBelow) {
    const struct {
        int dy;          // the drag across the dock bar
        int newIndex;    // the dragged bar's row afterwards
        int otherIndex;  // the row it left
    } cases[] = {{-20, 1, 2}, {20, 2, 1}, {-16, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        DockingFrame f;
        CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
        FakeBar* first = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);  // row 0
        FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);      // row 1
        FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(300, 26), 100, 24);
        ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
        DragBy(pDockBar, b, 0, c.dy);
        EXPECT_EQ(c.newIndex, pDockBar->GetRowIndex(b->GetDockBarRow()));
        EXPECT_EQ(c.otherIndex, pDockBar->GetRowIndex(a->GetDockBarRow()));
        EXPECT_EQ(0, pDockBar->GetRowIndex(first->GetDockBarRow()));
        EXPECT_EQ(DockingFrame::VisibleRowsThickness(pDockBar), Thickness(pDockBar));
    }
}

// A bar thinner than its row dragged towards the dock bar's end: the shift
// across is the smaller signed one (the whole drag down), not the one of
// smaller size (what is left of the row's slack).
TEST(DockBar, AThinBarDraggedDownCountsTheWholeDragAcross) {
    const struct {
        int dy;
        int newIndex;
    } cases[] = {{12, 2}, {5, 1}, {-8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        DockingFrame f;
        CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
        f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);               // row 0
        FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);  // row 1
        FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(300, 26), 100, 16);
        ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
        ASSERT_EQ(24, b->GetDockBarRow()->GetRowHeight());
        ASSERT_EQ(24, DockingFrame::InParent(b).top) << "the thin bar stands at its row's top";
        // Down 12 against a limit of 10 (two thirds of 16) gives a new row
        // below; down 5 and up 8 stay within the limit.
        DragBy(pDockBar, b, 0, c.dy);
        EXPECT_EQ(c.newIndex, pDockBar->GetRowIndex(b->GetDockBarRow()));
    }
}

TEST(DockBar, ABarAloneMovesToTheRowUnderItsCentreOrSwapsWithAnExclusiveRow) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    FakeBar* b = f.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    DragBy(pDockBar, b, 0, -24);
    EXPECT_EQ(1, RowCount(pDockBar));
    EXPECT_EQ(a->GetDockBarRow(), b->GetDockBarRow());

    DockingFrame g;
    pDockBar = g.DockBar(CBRS_ALIGN_TOP);
    FakeBar* menu = g.DockNewRow(CBRS_ALIGN_TOP, 300, 24, 1, TRUE);
    FakeBar* c = g.DockNewRow(CBRS_ALIGN_TOP, 100, 24);
    DragBy(pDockBar, c, 0, -24);
    EXPECT_EQ(2, RowCount(pDockBar));
    EXPECT_EQ(0, pDockBar->GetRowIndex(c->GetDockBarRow()));
    EXPECT_EQ(1, pDockBar->GetRowIndex(menu->GetDockBarRow()));
    EXPECT_EQ(24, DockingFrame::InParent(menu).top);
    EXPECT_EQ(0, DockingFrame::InParent(c).top);
}

TEST(DockBar, ResizeRowToRefusesToGoBelowTheBars) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_LEFT);
    FakeBar* a = f.DockNewRow(CBRS_ALIGN_LEFT, 120, 28);
    CQelPDockBarRow* pRow = a->GetDockBarRow();
    EXPECT_EQ(0, pDockBar->ResizeRowTo(pRow, 20, FALSE));
    EXPECT_EQ(28, pRow->GetRowHeight());
    EXPECT_EQ(12, pDockBar->ResizeRowTo(pRow, 40, FALSE));
    EXPECT_EQ(40, pRow->GetRowHeight());
    EXPECT_EQ(40, Thickness(pDockBar));
    EXPECT_EQ(-12, pDockBar->ResizeRowTo(pRow, 28, FALSE));
    EXPECT_EQ(28, Thickness(pDockBar));
}

// The available rectangle: the row deflated along it by each shown bar's
// length on both sides; a row answers nothing of its bars' states.
TEST(DockBarRow, TheAvailableRectLosesEachShownBarsLengthOnBothSides) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 60, 24);
    FakeBar* c = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(400, 0), 30, 24);
    CQelPDockBarRow* pRow = a->GetDockBarRow();
    ASSERT_EQ(pRow, b->GetDockBarRow());
    ASSERT_EQ(pRow, c->GetDockBarRow());
    c->ShowWindow(SW_HIDE);
    CRect rectExpected = pRow->GetRowRect();
    rectExpected.InflateRect(-(100 + 60), 0);
    CRect rect;
    pRow->GetAvailableRect(rect);
    EXPECT_EQ(rectExpected, rect);
    EXPECT_FALSE(pRow->QueryBarState(a));
}

TEST(DockBarRow, AppendedBarsGoFourteenPixelsBehindTheLast) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(30, 0), 100, 24);
    CQelPDockBarRow* pRow = a->GetDockBarRow();
    FakeBar* b = f.NewBar(60, 24);
    b->SetDockSite(pDockBar, 0);
    pRow->AddControlBar(b, 0, NULL, TRUE);
    EXPECT_EQ(130 + 14, DockingFrame::InParent(b).left);
    EXPECT_EQ(b->GetDockBarRow(), pRow);
    // Into an empty row: at its start.
    CQelPDockBarRow* pEmpty = pDockBar->AddRow(NULL, 24);
    FakeBar* c = f.NewBar(60, 24);
    c->SetDockSite(pDockBar, 0);
    pEmpty->AddControlBar(c, 0, NULL, TRUE);
    EXPECT_EQ(CRect(0, 24, 60, 48), DockingFrame::InParent(c));
}

TEST(DockBarRow, BarsTooLongForTheRowShrinkFromTheLastAndMoveBack) {
    DockingFrame f;
    const int w = f.Client().Width();
    // A fits; B (shrinkable by 20 only) makes the row 50 pixels too long.
    const int a_len = w - 200;
    const int b_len = 250;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), a_len, 24, 10);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(a_len, 0), b_len, 24, b_len - 20);
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    const CRect ra = DockingFrame::InParent(a);
    const CRect rb = DockingFrame::InParent(b);
    EXPECT_EQ(b_len - 20, rb.Width()) << "the last bar shrank by what it could";
    EXPECT_EQ(w, rb.right);
    EXPECT_EQ(a_len - 30, rb.left) << "and moved back by the rest";
    EXPECT_EQ(CRect(0, 0, a_len - 30, 24), ra) << "the bar before it shrank by the rest";
    // One bar longer than its row shrinks to the row and goes to its start.
    DockingFrame g;
    FakeBar* big = g.DockNewAt(CBRS_ALIGN_TOP, CPoint(100, 0), w + 300, 24, 10);
    EXPECT_EQ(CRect(0, 0, w, 24), DockingFrame::InParent(big));
}

TEST(DockBarRow, AHiddenRowReportsTheWholeLengthAndNoThickness) {
    const struct {
        DWORD alignment;
        CSize hidden;
    } cases[] = {{CBRS_ALIGN_TOP, CSize(32767, 0)}, {CBRS_ALIGN_LEFT, CSize(0, 32767)}};
    for (const auto& c : cases) {
        DockingFrame f;
        FakeBar* a = f.DockNewRow(c.alignment, 100, 24);
        CQelPDockBarRow* pRow = a->GetDockBarRow();
        const BOOL bHorz = (c.alignment & CBRS_ORIENT_HORZ) != 0;
        EXPECT_EQ(bHorz ? CSize(100, 24) : CSize(24, 100), pRow->CalcFixedLayout(FALSE, bHorz));
        a->ShowControlBar(FALSE, FALSE, TRUE);
        EXPECT_FALSE(pRow->IsVisible());
        EXPECT_EQ(c.hidden, pRow->CalcFixedLayout(FALSE, bHorz));
        EXPECT_EQ(0, f.DockBar(c.alignment)->GetThickness());
    }
}

TEST(DockBarRow, DragsAlongTheRowPushSwapAndStopAtTheEnd) {
    DockingFrame f;
    const int w = f.Client().Width();
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(0, 0), 100, 24, 10);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(200, 0), 100, 24, 10);
    CQelPDockBarRow* pRow = a->GetDockBarRow();
    ASSERT_EQ(pRow, b->GetDockBarRow());
    const struct {
        int dx;
        int aLeft, bLeft;
        bool aFirst;
    } steps[] = {
        {150, 150, 250, true},  // A runs into B and pushes it
        {60, 210, 310, true},   // still short of B's home start
        {10, 220, 120, false},  // past B's home start: B jumps to A's other side
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.dx);
        pRow->MoveControlBar(a, s.dx, 0, TRUE);
        EXPECT_EQ(s.aLeft, DockingFrame::InParent(a).left);
        EXPECT_EQ(s.bLeft, DockingFrame::InParent(b).left);
        EXPECT_EQ(s.aFirst ? (CObject*)a : (CObject*)b, pRow->GetControlBars().GetHead());
    }
    // Dragged far beyond the row's end, A stops there; B then stops A
    // short of the end by its length.
    pRow->MoveControlBar(a, 5000, 0, TRUE);
    EXPECT_EQ(w, DockingFrame::InParent(a).right);
    pRow->MoveControlBar(b, 5000, 0, TRUE);
    EXPECT_EQ(w - 100, DockingFrame::InParent(b).right);
}

TEST(DockBarRow, ImmediateDragByTheMouseMovesTheBarAlongItsRow) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(40, 0), 100, 24, 10);
    CRect rect;
    a->GetWindowRect(&rect);
    const CPoint start(rect.left + 10, rect.top + 10);
    SetCursorPos(start.x, start.y);
    a->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(a->GetSafeHwnd(), ::GetCapture());
    for (int step = 1; step <= 3; step++) {
        SetCursorPos(start.x + 20 * step, start.y);
        a->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10 + 20 * step, 10));
    }
    SetCursorPos(start.x + 60, start.y);
    a->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(70, 10));
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(CRect(100, 0, 200, 24), DockingFrame::InParent(a));
    // The bar's home is where the drag left it.
    EXPECT_EQ(rect.left + 60, a->GetFullSizeRect().left);
}

}  // namespace

namespace {

// A bar docked where another one starts goes behind it in the row's list and
// along the row.
TEST(DockBarRow, ABarDockedWhereAnotherStartsGoesBehindIt) {
    DockingFrame f;
    FakeBar* a = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(40, 0), 100, 24);
    FakeBar* b = f.DockNewAt(CBRS_ALIGN_TOP, CPoint(40, 0), 80, 24);
    ASSERT_NE(nullptr, a->GetDockBarRow());
    ASSERT_EQ(a->GetDockBarRow(), b->GetDockBarRow());
    const CObList& bars = a->GetDockBarRow()->GetControlBars();
    ASSERT_EQ(2, bars.GetCount());
    EXPECT_EQ((CObject*)a, bars.GetHead());
    EXPECT_EQ((CObject*)b, bars.GetTail());
    EXPECT_LE(DockingFrame::InParent(a).right, DockingFrame::InParent(b).left);
}

// The bar of a row of its own follows the dock bar's length when the frame
// grows or shrinks.
TEST(DockBarRow, ABarWithARowOfItsOwnTakesTheDockBarsNewLength) {
    DockingFrame f;
    CQelPDockBar* pDockBar = f.DockBar(CBRS_ALIGN_TOP);
    FakeBar* menu = f.DockNewRow(CBRS_ALIGN_TOP, 300, 24, 1, TRUE);
    for (int dx : {80, -120}) {
        SCOPED_TRACE(dx);
        CRect rectFrame;
        f.Frame()->GetWindowRect(&rectFrame);
        f.Frame()->SetWindowPos(NULL, 0, 0, rectFrame.Width() + dx, rectFrame.Height(),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        f.Frame()->RecalcLayout();
        CRect rectDock;
        pDockBar->GetClientRect(&rectDock);
        EXPECT_EQ(rectDock.Width(), DockingFrame::InParent(menu).Width());
        EXPECT_EQ(24, DockingFrame::InParent(menu).Height());
    }
}

}  // namespace

namespace {

// The dock bar introduces its overridable operations in this order, the
// four-argument hook between OnShowRow and RepositionBars included.
TEST(DockBarSlots, TheDockBarsOperationsStandInTheirSlotOrder) {
    using Bar = CQelPDockBar;
    const std::vector<std::ptrdiff_t> slots = {
        VirtualSlotOf(&Bar::HasSuspendedBar),
        VirtualSlotOf(&Bar::CreateRow),
        VirtualSlotOf(&Bar::DockControlBar),
        VirtualSlotOf(&Bar::DockControlBarLeftOf),
        VirtualSlotOf(&Bar::RemoveControlBar),
        VirtualSlotOf(&Bar::MoveBarByOffset),
        VirtualSlotOf(&Bar::OnInsertRow),
        VirtualSlotOf(&Bar::OnRemoveRow),
        VirtualSlotOf(&Bar::ResizeRow),
        VirtualSlotOf(&Bar::OnShowRow),
        VirtualSlotOf(&Bar::OnRowHook),
        VirtualSlotOf(&Bar::RepositionBars),
        VirtualSlotOf(&Bar::StoreFullSizeRects),
        VirtualSlotOf(&Bar::ShowControlBar),
        VirtualSlotOf(&Bar::ControlBarFromPoint),
        VirtualSlotOf(&Bar::AdjustDockingLayout),
        VirtualSlotOf(&Bar::GetDockBarID),
        VirtualSlotOf(&Bar::MoveDockBar),
        VirtualSlotOf(&Bar::Create),
        VirtualSlotOf(
            static_cast<BOOL (Bar::*)(DWORD, DWORD, const RECT&, CFrameWnd*, DWORD, CCreateContext*)>(&Bar::CreateEx)),
    };
    EXPECT_EQ(std::vector<size_t>{}, SlotOrderBreaks(slots));
}

// The row's operations in their slot order: ArrangeBars and QueryBarState
// stand between RemoveControlBar and Resize.
TEST(DockBarRowSlots, TheRowsOperationsStandInTheirSlotOrder) {
    using Row = CQelPDockBarRow;
    const std::vector<std::ptrdiff_t> slots = {
        VirtualSlotOf(&Row::Create),
        VirtualSlotOf(&Row::GetAvailableRect),
        VirtualSlotOf(&Row::GetVisibleCount),
        VirtualSlotOf(&Row::CalcFixedLayout),
        VirtualSlotOf(&Row::AddControlBar),
        VirtualSlotOf(&Row::AddControlBarFromRow),
        VirtualSlotOf(&Row::RemoveControlBar),
        VirtualSlotOf(&Row::ArrangeBars),
        VirtualSlotOf(&Row::QueryBarState),
        VirtualSlotOf(&Row::Resize),
        VirtualSlotOf(&Row::Move),
        VirtualSlotOf(&Row::FitBars),
        VirtualSlotOf(&Row::OnResizeDockBar),
        VirtualSlotOf(&Row::IsEmpty),
        VirtualSlotOf(&Row::UpdateVisibleState),
        VirtualSlotOf(&Row::ShowDockBarRow),
        VirtualSlotOf(&Row::ReplaceControlBar),
        VirtualSlotOf(&Row::ShowControlBar),
        VirtualSlotOf(&Row::OnBarResized),
        VirtualSlotOf(&Row::IsVisible),
        VirtualSlotOf(&Row::GetAvailableLength),
        VirtualSlotOf(&Row::HasExclusiveBar),
        VirtualSlotOf(&Row::InsertBarSorted),
    };
    EXPECT_EQ(std::vector<size_t>{}, SlotOrderBreaks(slots));
}

}  // namespace
