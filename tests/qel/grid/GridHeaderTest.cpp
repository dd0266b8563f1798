// Header presses: a click tells the owner and toggles the sort; a drag onto
// the item's own place is neither a move nor a click; a drag onto another
// column moves the column there; a drag away hides the column (option 0x2
// only); a drop on the group-by box groups, next to the item's own place
// nothing happens, and a group-by box item dragged onto the header ungroups
// its column there. A quick click, whose button is up again by the time the
// grid handles the press, still sorts.
#include <gtest/gtest.h>
#include <vector>

#include "AsyncKeyState.h"
#include "CQelPGridRow.h"
#include "GridHeaderFixture.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

class GridHeader : public GridHeaderFixture {};

TEST_F(GridHeader, AClickTellsTheOwnerAndTogglesTheSort) {
    Drag({HeaderCenter(1)});
    const auto clicks = owner.NoticesOf(QelM_GRID_COLUMN_CLICK);
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ(7u, clicks[0].wParam);
    EXPECT_EQ(1, (int)clicks[0].lParam);
    EXPECT_EQ(1, grid.GetColumnsInfo().GetSortState(1));
    EXPECT_EQ(-1, grid.GetTrackedHeaderColumn());
    EXPECT_NE(grid.GetSafeHwnd(), ::GetCapture());
}

// The mouse itself already reads "up" (a click whose release came before the
// grid took the press from its queue); the press message still held the
// button, as the thread's key state says.
TEST_F(GridHeader, AQuickClickWhoseButtonIsUpAgainStillSorts) {
    AsyncKeyState released(CQelPGridCtrl::s_pfnGetAsyncKeyState, {});
    Drag({HeaderCenter(1)});
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_COLUMN_CLICK).size());
    EXPECT_EQ(1, grid.GetColumnsInfo().GetSortState(1));
    EXPECT_NE(grid.GetSafeHwnd(), ::GetCapture());
}

TEST_F(GridHeader, ADragBackOntoItsOwnPlaceIsNeitherAMoveNorAClick) {
    const CPoint start = HeaderCenter(1);
    Drag({start, start + CPoint(40, 0), start});
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_COLUMN_CLICK).empty());
    EXPECT_EQ(0, grid.GetColumnsInfo().GetSortState(1));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Order());
}

TEST_F(GridHeader, ADragOntoAnotherColumnMovesItThere) {
    Drag({HeaderCenter(0), HeaderCenter(0) + CPoint(40, 0), HeaderCenter(2)});
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Order());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_COLUMN_CLICK).empty());
}

TEST_F(GridHeader, ADragAwayHidesTheColumnOnlyWithTheRemoveOption) {
    const CPoint away(HeaderCenter(2).x, grid.GetListArea().CenterPoint().y);
    grid.EnableHeader(TRUE, QelGridHeaderAll & ~QelGridHeaderDragRemove);
    Drag({HeaderCenter(2), away});
    EXPECT_TRUE(grid.GetColumnsInfo().IsColumnVisible(2));

    grid.EnableHeader(TRUE, QelGridHeaderAll);
    Drag({HeaderCenter(2), away});
    EXPECT_FALSE(grid.GetColumnsInfo().IsColumnVisible(2));
    EXPECT_EQ((std::vector<int>{0, 1}), Order());
}

// Dragging a column away asks only whether columns may be removed by a
// drag; CanHideColumn is the column chooser's question.
TEST_F(GridHeader, ADragAwayHidesAColumnTheChooserWouldNotTake) {
    class KeepingGrid : public TestGrid {
    public:
        BOOL CanHideColumn(int) override { return FALSE; }
    };
    KeepingGrid keeping;
    ASSERT_TRUE(keeping.CreateIn(owner.Wnd(), 400, 300, 8));
    keeping.AddColumns(3, 100);
    keeping.AddRows(3);
    keeping.AdjustLayout();
    CRect rect;
    keeping.GetColumnsInfo().GetColumnRect(2, rect);
    const CPoint away(rect.CenterPoint().x, keeping.GetListArea().CenterPoint().y);
    HeldKeys button({VK_LBUTTON});
    keeping.LButtonDown(rect.CenterPoint());
    keeping.MouseMove(rect.CenterPoint() + CPoint(0, 40));
    keeping.MouseMove(away);
    keeping.LButtonUp(away);
    EXPECT_FALSE(keeping.GetColumnsInfo().IsColumnVisible(2));
}

// The removal query is asked about the dragged column: a grid may keep one
// column in the header and let the others be dragged away.
TEST_F(GridHeader, ADerivedGridKeepsSingleColumnsFromBeingDraggedAway) {
    class OneKeptGrid : public TestGrid {
    public:
        BOOL CanRemoveColumnByDrag(int nColumn) override { return nColumn != 2; }
    };
    OneKeptGrid keeping;
    ASSERT_TRUE(keeping.CreateIn(owner.Wnd(), 400, 300, 8));
    keeping.AddColumns(3, 100);
    keeping.AddRows(3);
    keeping.AdjustLayout();
    const struct {
        int column;
        bool removed;
    } cases[] = {{2, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        CRect rect;
        keeping.GetColumnsInfo().GetColumnRect(c.column, rect);
        const CPoint away(rect.CenterPoint().x, keeping.GetListArea().CenterPoint().y);
        HeldKeys button({VK_LBUTTON});
        keeping.LButtonDown(rect.CenterPoint());
        keeping.MouseMove(rect.CenterPoint() + CPoint(0, 40));
        keeping.MouseMove(away);
        EXPECT_EQ(CQelPGridCtrl::GetGridCursor(c.removed ? CQelPGridCtrl::GridCursorRemoveColumn
                                                         : CQelPGridCtrl::GridCursorNoDrop),
                  ::GetCursor());
        keeping.LButtonUp(away);
        EXPECT_EQ(!c.removed, keeping.GetColumnsInfo().IsColumnVisible(c.column) != FALSE);
    }
}

TEST_F(GridHeader, TheGroupByBoxGroupsAndGivesColumnsBack) {
    grid.EnableGroupByBox(TRUE);
    grid.AdjustLayout();
    const CPoint box(150, grid.GetGroupByBoxHeight() / 2 + 2);
    Drag({HeaderCenter(0), HeaderCenter(0) + CPoint(0, -8), box});
    ASSERT_TRUE(grid.GetColumnsInfo().IsGroupColumn(0));

    Drag({HeaderCenter(1), HeaderCenter(1) + CPoint(0, -8), CPoint(box.x + 200, box.y)});
    ASSERT_EQ(2, grid.GetColumnsInfo().GetGroupColumnCount());
    EXPECT_EQ(0, grid.GetColumnsInfo().GetGroupColumn(0));
    EXPECT_EQ(1, grid.GetColumnsInfo().GetGroupColumn(1));

    // Right after its own place (between the two items): nothing changes.
    const CRect first = grid.GroupByBoxItemRect(0);
    const CPoint afterOwn(first.right + 1, first.CenterPoint().y);
    Drag({first.CenterPoint(), first.CenterPoint() + CPoint(40, 20), afterOwn});
    EXPECT_EQ(0, grid.GetColumnsInfo().GetGroupColumn(0));
    EXPECT_EQ(1, grid.GetColumnsInfo().GetGroupColumn(1));
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_COLUMN_CLICK).empty());

    // The first item back onto the header over column 2: ungrouped, placed there.
    grid.AdjustLayout();
    const CRect again = grid.GroupByBoxItemRect(0);
    Drag({again.CenterPoint(), again.CenterPoint() + CPoint(0, 20), HeaderCenter(2)});
    EXPECT_FALSE(grid.GetColumnsInfo().IsGroupColumn(0));
    EXPECT_TRUE(grid.GetColumnsInfo().IsGroupColumn(1));
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Order());
}

TEST_F(GridHeader, AClickOnAGroupByBoxItemTogglesItsSort) {
    grid.EnableGroupByBox(TRUE);
    grid.InsertGroupColumn(0, 1);
    grid.AdjustLayout();
    Drag({grid.GroupByBoxItemRect(0).CenterPoint()});
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_COLUMN_CLICK).size());
    EXPECT_EQ(1, grid.GetColumnsInfo().GetSortState(1));
    EXPECT_TRUE(grid.GetColumnsInfo().IsGroupColumn(1));
}

TEST_F(GridHeader, EscapeEndsAHeaderPressWithoutADrop) {
    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(HeaderCenter(1));
    EXPECT_EQ(1, grid.GetTrackedHeaderColumn());
    grid.Key(VK_ESCAPE);
    EXPECT_EQ(-1, grid.GetTrackedHeaderColumn());
    grid.LButtonUp(HeaderCenter(1));
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_COLUMN_CLICK).empty());
    EXPECT_EQ(0, grid.GetColumnsInfo().GetSortState(1));
}

}  // namespace
