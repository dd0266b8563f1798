// The grid's column table: the display order with moves and visibility, the
// sort and group keys, the geometry of the header, and keeping all of them
// right when columns come and go.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"

namespace {

std::vector<int> DisplayOrder(const CQelPGridColumnsInfo& columns) {
    int order[32] = {};
    const int n = columns.GetColumnOrderArray(order, 32);
    return std::vector<int>(order, order + n);
}

std::vector<int> SortKeys(const CQelPGridColumnsInfo& columns) {
    int keys[32] = {};
    const int n = columns.GetSortColumnsArray(keys);
    return std::vector<int>(keys, keys + n);
}

std::vector<int> GroupColumns(const CQelPGridColumnsInfo& columns) {
    std::vector<int> groups;
    for (int i = 0; i < columns.GetGroupColumnCount(); i++) groups.push_back(columns.GetGroupColumn(i));
    return groups;
}

struct ColumnCase {
    const char* name;
    std::function<BOOL(CQelPGridColumnsInfo&)> act;  // its answer
    BOOL bAnswer;
    std::vector<int> order;   // display order afterwards
    std::vector<int> keys;    // sort and group keys afterwards
    std::vector<int> groups;  // group columns afterwards
};

// Each case starts from five visible columns 0..4, nothing sorted or grouped.
TEST(GridColumns, EdgeCases) {
    const ColumnCase cases[] = {
        {"no order: index order", [](CQelPGridColumnsInfo&) { return TRUE; }, TRUE, {0, 1, 2, 3, 4}, {}, {}},
        {"move to the front",
         [](CQelPGridColumnsInfo& c) { return c.MoveColumn(0, 3); },
         TRUE,
         {3, 0, 1, 2, 4},
         {},
         {}},
        {"move to the last place",
         [](CQelPGridColumnsInfo& c) { return c.MoveColumn(4, 0); },
         TRUE,
         {1, 2, 3, 4, 0},
         {},
         {}},
        {"move past the end: last",
         [](CQelPGridColumnsInfo& c) { return c.MoveColumn(9, 1); },
         TRUE,
         {0, 2, 3, 4, 1},
         {},
         {}},
        {"move a hidden column",
         [](CQelPGridColumnsInfo& c) { return c.SetColumnVisible(2, FALSE) && !c.MoveColumn(0, 2); },
         TRUE,
         {0, 1, 3, 4},
         {},
         {}},
        {"move an unknown column",
         [](CQelPGridColumnsInfo& c) { return c.MoveColumn(0, 7); },
         FALSE,
         {0, 1, 2, 3, 4},
         {},
         {}},
        {"hide after a move",
         [](CQelPGridColumnsInfo& c) { return c.MoveColumn(0, 4) && c.SetColumnVisible(1, FALSE); },
         TRUE,
         {4, 0, 2, 3},
         {},
         {}},
        {"show again appends",
         [](CQelPGridColumnsInfo& c) {
             return c.MoveColumn(0, 4) && c.SetColumnVisible(1, FALSE) && c.SetColumnVisible(1, TRUE);
         },
         TRUE,
         {4, 0, 2, 3, 1},
         {},
         {}},
        {"show an unknown column",
         [](CQelPGridColumnsInfo& c) { return c.SetColumnVisible(-1, TRUE); },
         FALSE,
         {0, 1, 2, 3, 4},
         {},
         {}},
        {"one sort without multiple sort",
         [](CQelPGridColumnsInfo& c) { return c.SetSortColumn(1) && c.SetSortColumn(3, FALSE, TRUE); },
         TRUE,
         {0, 1, 2, 3, 4},
         {3},
         {}},
        {"two sorts with multiple sort",
         [](CQelPGridColumnsInfo& c) {
             c.EnableMultipleSort(TRUE);
             return c.SetSortColumn(1) && c.SetSortColumn(3, FALSE, TRUE);
         },
         TRUE,
         {0, 1, 2, 3, 4},
         {1, 3},
         {}},
        {"sort an unknown column",
         [](CQelPGridColumnsInfo& c) { return c.SetSortColumn(5); },
         FALSE,
         {0, 1, 2, 3, 4},
         {},
         {}},
        {"a sorted group column twice",
         [](CQelPGridColumnsInfo& c) { return c.InsertGroupColumn(0, 2) == 0 && c.SetSortColumn(2); },
         TRUE,
         {0, 1, 2, 3, 4},
         {2, 2},
         {2}},
        {"group at the count appends",
         [](CQelPGridColumnsInfo& c) { return c.InsertGroupColumn(0, 2) == 0 && c.InsertGroupColumn(1, 4) == 1; },
         TRUE,
         {0, 1, 2, 3, 4},
         {2, 4},
         {2, 4}},
        {"group before an entry",
         [](CQelPGridColumnsInfo& c) { return c.InsertGroupColumn(0, 2) == 0 && c.InsertGroupColumn(0, 4) == 0; },
         TRUE,
         {0, 1, 2, 3, 4},
         {4, 2},
         {4, 2}},
        {"group at a place with no entry",
         [](CQelPGridColumnsInfo& c) { return c.InsertGroupColumn(3, 1) == -1; },
         TRUE,
         {0, 1, 2, 3, 4},
         {},
         {}},
        {"group an unknown column",
         [](CQelPGridColumnsInfo& c) { return c.InsertGroupColumn(0, 5) == -1; },
         TRUE,
         {0, 1, 2, 3, 4},
         {},
         {}},
        {"group a column again moves it",
         [](CQelPGridColumnsInfo& c) {
             return c.InsertGroupColumn(0, 1) == 0 && c.InsertGroupColumn(1, 3) == 1 && c.InsertGroupColumn(2, 1) == 2;
         },
         TRUE,
         {0, 1, 2, 3, 4},
         {3, 1},
         {3, 1}},
    };
    for (const ColumnCase& c : cases) {
        CQelPGridColumnsInfo columns;
        for (int i = 0; i < 5; i++) columns.InsertColumn(i, _T("c"), 50);
        EXPECT_EQ(c.bAnswer, c.act(columns)) << c.name;
        EXPECT_EQ(c.order, DisplayOrder(columns)) << c.name;
        EXPECT_EQ(c.keys, SortKeys(columns)) << c.name;
        EXPECT_EQ(c.groups, GroupColumns(columns)) << c.name;
        const int nVisible = columns.GetColumnCount(TRUE);
        EXPECT_EQ(-1, columns.GetColumnAtPos(nVisible)) << c.name;
        EXPECT_EQ(-1, columns.GetColumnAtPos(-1)) << c.name;
    }
}

TEST(GridColumns, UnknownColumnsAnswerTheDefaults) {
    CQelPGridColumnsInfo columns;
    columns.InsertColumn(0, _T("a"), 50);
    for (int nColumn : {-1, 1, 100}) {
        EXPECT_EQ(0, columns.GetColumnWidth(nColumn));
        EXPECT_EQ(nullptr, columns.GetColumnName(nColumn));
        EXPECT_EQ(-1, columns.GetColumnImage(nColumn));
        EXPECT_TRUE(columns.IsColumnFixedWidth(nColumn));
        EXPECT_FALSE(columns.IsColumnVisible(nColumn));
        EXPECT_FALSE(columns.SetColumnWidth(nColumn, 10));
        EXPECT_FALSE(columns.DeleteColumn(nColumn));
    }
}

// The widths the columns show, in index order.
std::vector<int> Widths(const CQelPGridColumnsInfo& columns) {
    std::vector<int> widths;
    for (int i = 0; i < columns.GetColumnCount(FALSE); i++) widths.push_back(columns.GetColumnWidth(i));
    return widths;
}

TEST(GridColumns, StretchingLeavesFixedColumnsAtTheirWidths) {
    CQelPGridColumnsInfo columns;
    for (int i = 0; i < 2; i++) columns.InsertColumn(i, _T("f"), 100, -1, 0, 0, TRUE, TRUE);
    columns.EnableAutoSize(TRUE);
    // Together wider than the area: each keeps its stored width and they run past it.
    columns.RecalcLayout(150, -1);
    EXPECT_EQ((std::vector<int>{100, 100}), Widths(columns));
    EXPECT_EQ(150, columns.GetTotalWidth());
    // Narrower than the area: the widths of the last stretch stay, whatever is stored now.
    columns.GetColumn(0)->m_nWidth = 120;
    columns.RecalcLayout(500, -1);
    EXPECT_EQ((std::vector<int>{100, 100}), Widths(columns));
}

class GridColumnsInGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 600, 300));
        grid.AddColumns(3);
        grid.AddRows(4);
        grid.AdjustLayout();
        FlushEvents();
    }
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridColumnsInGrid, DeletingAColumnMovesTheLaterSortAndGroupDown) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    columns.EnableMultipleSort(TRUE);
    ASSERT_TRUE(columns.SetSortColumn(2, FALSE, TRUE));
    ASSERT_EQ(0, columns.InsertGroupColumn(0, 2));
    ASSERT_TRUE(columns.MoveColumn(0, 2));
    ASSERT_EQ((std::vector<int>{2, 0, 1}), DisplayOrder(columns));

    ASSERT_TRUE(grid.DeleteColumn(1));
    EXPECT_EQ(2, grid.GetColumnCount());
    EXPECT_EQ(-1, columns.GetSortState(1));
    EXPECT_EQ(0, columns.GetSortState(0));
    EXPECT_EQ((std::vector<int>{1}), GroupColumns(columns));
    EXPECT_EQ((std::vector<int>{1, 0}), DisplayOrder(columns));
    EXPECT_EQ(CString(_T("C2")), grid.GetColumnName(1));
    // Every row lost the column's item and the others are renumbered (the
    // rows of the row list: the display holds group rows as well).
    ASSERT_EQ(4, (int)grid.m_lstItems.GetCount());
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = grid.m_lstItems.GetNext(pos);
        ASSERT_EQ(2, pRow->GetItemCount());
        EXPECT_EQ(1, pRow->GetItem(1)->GetColumnId());
    }
    EXPECT_FALSE(grid.DeleteColumn(2));
}

TEST_F(GridColumnsInGrid, DeletingASortedOrGroupedColumnDropsItsKeys) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    ASSERT_TRUE(columns.SetSortColumn(1));
    ASSERT_EQ(0, columns.InsertGroupColumn(0, 1));
    ASSERT_TRUE(grid.DeleteColumn(1));
    EXPECT_EQ(0, columns.GetSortColumnCount());
    EXPECT_EQ(0, columns.GetGroupColumnCount());
}

TEST_F(GridColumnsInGrid, InsertingAColumnMovesTheLaterKeysUpAndGivesEveryRowAnItem) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    ASSERT_TRUE(columns.SetSortColumn(1));
    ASSERT_EQ(0, columns.InsertGroupColumn(0, 2));
    ASSERT_TRUE(columns.MoveColumn(0, 2));
    EXPECT_EQ(1, grid.InsertColumn(1, _T("new"), 80));
    EXPECT_EQ(1, columns.GetSortState(2));
    EXPECT_EQ((std::vector<int>{3}), GroupColumns(columns));
    const std::vector<int> order = DisplayOrder(columns);
    EXPECT_EQ(4u, order.size());
    EXPECT_EQ(3, order[0]);
    ASSERT_EQ(4, (int)grid.m_lstItems.GetCount());
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = grid.m_lstItems.GetNext(pos);
        ASSERT_EQ(4, pRow->GetItemCount());
        for (int i = 0; i < 4; i++) EXPECT_EQ(i, pRow->GetItem(i)->GetColumnId());
    }
}

TEST_F(GridColumnsInGrid, TheFreeHeaderSpaceRunsToTheHeadersRightPlusTwo) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    CRect rectLast, rectFree;
    columns.GetColumnRect(2, rectLast);
    columns.GetColumnRect(3, rectFree);
    EXPECT_EQ(rectLast.right, rectFree.left);
    EXPECT_EQ(grid.m_rectHeader.right + 2, rectFree.right);
    EXPECT_EQ(grid.m_rectHeader.top, rectFree.top);
    EXPECT_EQ(grid.m_rectHeader.bottom, rectFree.bottom);
}

TEST_F(GridColumnsInGrid, APointOnABorderBelongsToTheLeftColumn) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    CRect rectFirst;
    columns.GetColumnRect(0, rectFirst);
    const int y = grid.m_rectHeader.CenterPoint().y;
    int nArea = -1;
    EXPECT_EQ(0, columns.HitTestColumn(rectFirst.right, y, FALSE, 3, &nArea));
    EXPECT_EQ(1, nArea);
    EXPECT_EQ(0, columns.HitTestColumn(rectFirst.right + 3, y, FALSE, 3, &nArea));
    EXPECT_EQ(1, nArea);
    EXPECT_EQ(1, columns.HitTestColumn(rectFirst.right + 4, y, FALSE, 3, &nArea));
    EXPECT_EQ(0, nArea);
    EXPECT_EQ(-1, columns.HitTestColumn(rectFirst.CenterPoint().x, y, TRUE, 3));
    EXPECT_EQ(-1, columns.HitTestColumn(rectFirst.CenterPoint().x, grid.m_rectHeader.bottom + 5));
}

TEST_F(GridColumnsInGrid, TheHeaderCheckBoxIsHitOnlyOnTheFirstDisplayedColumn) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    columns.EnableHeaderCheckBox(TRUE);
    ASSERT_TRUE(columns.MoveColumn(0, 2));
    // The first displayed column carries the indent: the groups' and the rows'.
    const int nIndent = grid.GetGroupsIndent() + grid.GetRowIndent();
    const int nLeft = grid.m_rectHeader.left;
    const int y = grid.m_rectHeader.CenterPoint().y;
    int nArea = -1;
    EXPECT_EQ(2, columns.HitTestColumn(nLeft + nIndent, y, FALSE, 0, &nArea));
    EXPECT_EQ(3, nArea);
    EXPECT_EQ(2, columns.HitTestColumn(nLeft + nIndent + grid.GetButtonWidth(), y, FALSE, 0, &nArea));
    EXPECT_EQ(3, nArea);
    EXPECT_EQ(2, columns.HitTestColumn(nLeft + nIndent + grid.GetButtonWidth() + 1, y, FALSE, 0, &nArea));
    EXPECT_EQ(0, nArea);
    CRect rectSecond;
    columns.GetColumnRect(0, rectSecond);
    EXPECT_EQ(0, columns.HitTestColumn(rectSecond.left + 2, y, FALSE, 0, &nArea));
    EXPECT_EQ(0, nArea);
    columns.EnableHeaderCheckBox(FALSE);
    EXPECT_EQ(2, columns.HitTestColumn(nLeft + nIndent, y, FALSE, 0, &nArea));
    EXPECT_EQ(0, nArea);
}

TEST_F(GridColumnsInGrid, StretchingGivesTheRestToTheLastColumnGrowingAndToTheFirstShrinking) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    columns.EnableAutoSize(TRUE);
    const int nIndent = grid.GetGroupsIndent() + grid.GetRowIndent();
    // 300 into 400: 4/3 each, 133 truncated, the one left over to the last.
    columns.RecalcLayout(400 + nIndent, -1);
    EXPECT_EQ(400 + nIndent, columns.GetTotalWidth());
    EXPECT_EQ((std::vector<int>{133, 133, 134}), Widths(columns));
    // 300 into 200: 2/3 each, 66 truncated, the two left over to the first.
    columns.RecalcLayout(200 + nIndent, -1);
    EXPECT_EQ((std::vector<int>{68, 66, 66}), Widths(columns));
    // Minimum widths above the area: each column its minimum, past the area.
    const int nMin = columns.GetMinColumnWidth(0);
    ASSERT_GT(nMin, 0);
    columns.RecalcLayout(nMin + nIndent, -1);
    EXPECT_EQ((std::vector<int>{nMin, nMin, nMin}), Widths(columns));
}

TEST_F(GridColumnsInGrid, AResizeIsHeldBetweenTheMinimumAndTheRoomTheOthersLeave) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    const int nMin = columns.GetMinColumnWidth(0);
    ASSERT_GT(nMin, 0);
    // Without stretching only the minimum holds.
    int nWidth = 1;
    EXPECT_TRUE(columns.CheckColumnWidth(1, nWidth));
    EXPECT_EQ(nMin, nWidth);
    nWidth = 5000;
    EXPECT_TRUE(columns.CheckColumnWidth(1, nWidth));
    EXPECT_EQ(5000, nWidth);
    int nLow = -7, nHigh = -7;
    EXPECT_FALSE(columns.GetStretchWidthRange(1, nLow, nHigh));
    EXPECT_EQ(-7, nLow) << "nothing written";

    columns.EnableAutoSize(TRUE);
    const int nTotal = columns.GetTotalWidth();
    // The first column: the columns after it can shrink to their minimum.
    ASSERT_TRUE(columns.GetStretchWidthRange(0, nLow, nHigh));
    EXPECT_EQ(nMin, nLow);
    EXPECT_EQ(nTotal - 2 * nMin, nHigh);
    // The last column: the columns before it keep their stored widths.
    ASSERT_TRUE(columns.GetStretchWidthRange(2, nLow, nHigh));
    EXPECT_EQ(nTotal - columns.GetColumn(0)->m_nWidth - columns.GetColumn(1)->m_nWidth, nHigh);
    nWidth = 5000;
    EXPECT_TRUE(columns.CheckColumnWidth(0, nWidth));
    EXPECT_EQ(nTotal - 2 * nMin, nWidth);
    nWidth = 1;
    EXPECT_TRUE(columns.CheckColumnWidth(0, nWidth));
    EXPECT_EQ(nMin, nWidth);
    // A fixed column cannot be resized: its stored width both ways.
    columns.GetColumn(1)->m_bFixedWidth = TRUE;
    EXPECT_FALSE(columns.GetStretchWidthRange(1, nLow, nHigh));
    EXPECT_EQ(columns.GetColumn(1)->m_nWidth, nLow);
    EXPECT_EQ(columns.GetColumn(1)->m_nWidth, nHigh);
    nWidth = 77;
    EXPECT_FALSE(columns.CheckColumnWidth(1, nWidth));
    EXPECT_EQ(77, nWidth) << "unchanged";
}

TEST_F(GridColumnsInGrid, SettersLayTheGridOutAgain) {
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    for (const std::function<void()>& set : std::vector<std::function<void()>>{
             [&] { columns.EnableHeaderCheckBox(TRUE); }, [&] { columns.EnableAutoSize(TRUE); },
             [&] { columns.EnableMultipleSort(TRUE); }, [&] { columns.SetFrozenColumns(1); }}) {
        grid.layouts = 0;
        set();
        EXPECT_EQ(1, grid.layouts);
    }
    EXPECT_TRUE(columns.IsHeaderCheckBoxEnabled());
    EXPECT_TRUE(columns.IsAutoSize());
    EXPECT_TRUE(columns.IsMultipleSort());
    EXPECT_EQ(1, columns.GetFrozenColumns());
    // Stretched columns fill the data area and nothing scrolls sideways.
    EXPECT_EQ(0, grid.m_nHorzScrollTotal);
}

}  // namespace
