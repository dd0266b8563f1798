// The grid's selection model: new, extended, added and toggled ranges by the
// mode bits, membership by display position, select-all over the rows in
// use, the range records sent before and after each range is marked or
// unmarked, and QelM_GRID_SEL_CHANGED after each change.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"

namespace {

class GridSelection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(6, 50);
        grid.AddRows(5);
        grid.AdjustLayout();
        FlushEvents();
        owner.Clear();
    }
    // The marked items as "row,column" texts in row then column order.
    std::vector<CString> Marked() {
        std::vector<CString> marked;
        for (int nRow = 0; nRow < 5; nRow++)
            for (int nColumn = 0; nColumn < grid.GetColumnCount(); nColumn++)
                if (grid.GetRow(nRow)->GetItem(nColumn)->IsSelected()) {
                    CString text;
                    text.Format(_T("%d,%d"), nRow, nColumn);
                    marked.push_back(text);
                }
        return marked;
    }
    std::vector<CQelPGridRange> Ranges() {
        std::vector<CQelPGridRange> ranges;
        CQelPGridRange range;
        for (int i = 0; grid.GetSelection(i, range); i++) ranges.push_back(range);
        return ranges;
    }
    GridOwner owner;
    TestGrid grid;
};

struct SelectStep {
    int row, column;
    DWORD mode;
};

struct SelectionCase {
    const char* name;
    std::vector<SelectStep> steps;
    BOOL lastResult;
    std::vector<CQelPGridRange> ranges;
    CQelPGridCellId active;
    CQelPGridCellId last;
};

TEST_F(GridSelection, ModeBitsMakeTheRanges) {
    const std::vector<SelectionCase> cases = {
        {"a plain click", {{1, 2, 0x0A0}}, TRUE, {CQelPGridRange(2, 1, 2, 1)}, {1, 2}, {1, 2}},
        {"the same cell clicked twice keeps one range",
         {{1, 2, 0x0A0}, {1, 2, 0x0A0}},
         TRUE,
         {CQelPGridRange(2, 1, 2, 1)},
         {1, 2},
         {1, 2}},
        {"the last cell again without a change bit",
         {{1, 2, 0x0A0}, {1, 2, 0x080}},
         FALSE,
         {CQelPGridRange(2, 1, 2, 1)},
         {1, 2},
         {1, 2}},
        {"Shift+click extends from the active item",
         {{1, 1, 0x0A0}, {3, 3, 0x120}},
         TRUE,
         {CQelPGridRange(1, 1, 3, 3)},
         {1, 1},
         {3, 3}},
        {"Shift+click above and left of the active item",
         {{3, 3, 0x0A0}, {1, 0, 0x120}},
         TRUE,
         {CQelPGridRange(0, 1, 3, 3)},
         {3, 3},
         {1, 0}},
        {"Ctrl+click adds a range",
         {{0, 0, 0x0A0}, {2, 2, 0x220}},
         TRUE,
         {CQelPGridRange(0, 0, 0, 0), CQelPGridRange(2, 2, 2, 2)},
         {2, 2},
         {2, 2}},
        {"Ctrl+click on a listed range is refused",
         {{0, 0, 0x0A0}, {0, 0, 0x220}},
         FALSE,
         {CQelPGridRange(0, 0, 0, 0)},
         {0, 0},
         {0, 0}},
        {"Ctrl+click on an earlier listed range leaves both ends",
         {{0, 0, 0x0A0}, {2, 2, 0x220}, {0, 0, 0x220}},
         FALSE,
         {CQelPGridRange(0, 0, 0, 0), CQelPGridRange(2, 2, 2, 2)},
         {2, 2},
         {2, 2}},
        {"a key move starts anew", {{0, 0, 0x0A0}, {2, 1, 0x088}}, TRUE, {CQelPGridRange(1, 2, 1, 2)}, {2, 1}, {2, 1}},
        {"Shift+arrow after select-all starts at row 0 and the first column",
         {{-1, -1, 0x001}, {2, 1, 0x108}},
         TRUE,
         {CQelPGridRange(0, 0, 1, 2)},
         {0, 0},
         {2, 1}},
        {"a drag extends", {{1, 1, 0x0A0}, {2, 4, 0x140}}, TRUE, {CQelPGridRange(1, 1, 4, 2)}, {1, 1}, {2, 4}},
        {"a whole row by pointer", {{3, -1, 0x08A}}, TRUE, {CQelPGridRange(0, 3, 5, 3)}, {3, -1}, {3, -1}},
        {"a whole column", {{-1, 4, 0x0A0}}, TRUE, {CQelPGridRange(4, 0, 4, 4)}, {-1, 4}, {-1, 4}},
        {"routing bits without an operation", {{1, 1, 0x020}}, FALSE, {}, {-1, -1}, {-1, -1}},
        {"mode 0 clears", {{1, 1, 0x0A0}, {2, 2, 0}}, TRUE, {}, {-1, -1}, {-1, -1}},
        {"an invalid item clears", {{1, 1, 0x0A0}, {-1, -1, 0x0A0}}, TRUE, {}, {-1, -1}, {-1, -1}},
        {"only the active item moves onto a selected one",
         {{1, 1, 0x0A0}, {2, 2, 0x120}, {2, 1, 0x010}},
         TRUE,
         {CQelPGridRange(1, 1, 2, 2)},
         {2, 1},
         {2, 2}},
        {"the active item stays off an unselected one",
         {{1, 1, 0x0A0}, {3, 3, 0x010}},
         TRUE,
         {CQelPGridRange(1, 1, 1, 1)},
         {1, 1},
         {1, 1}},
    };
    for (const SelectionCase& c : cases) {
        grid.SetCurSel(CQelPGridCellId(), 0, FALSE);
        BOOL bResult = FALSE;
        for (const SelectStep& step : c.steps)
            bResult = grid.SetCurSel(CQelPGridCellId(step.row, step.column), step.mode, FALSE);
        EXPECT_EQ(c.lastResult, bResult) << c.name;
        EXPECT_EQ(c.ranges, Ranges()) << c.name;
        EXPECT_EQ(c.active, grid.GetCurSelItemID()) << c.name;
        EXPECT_EQ(c.last, grid.m_idLastSel) << c.name;
        // The active row and item are those the active identifier names.
        if (c.active.m_nRow >= 0 && c.active.m_nColumn >= 0) {
            EXPECT_EQ(grid.GetRow(c.active.m_nRow), grid.GetCurSel()) << c.name;
            EXPECT_EQ(grid.GetRow(c.active.m_nRow)->GetItem(c.active.m_nColumn), grid.GetCurSelItem()) << c.name;
        }
    }
}

TEST_F(GridSelection, ARangeBetweenReorderedColumnsHoldsEveryColumnShownBetween) {
    // Shown: 0, 5, 3, 1, 2, 4.
    grid.GetColumnsInfo().MoveColumn(1, 5);
    grid.GetColumnsInfo().MoveColumn(2, 3);
    grid.AdjustLayout();
    grid.SetCurSel(CQelPGridCellId(1, 5), 0x0A0, FALSE);
    grid.SetCurSel(CQelPGridCellId(1, 2), 0x120, FALSE);
    EXPECT_EQ((std::vector<CString>{_T("1,1"), _T("1,2"), _T("1,3"), _T("1,5")}), Marked());
    for (int nColumn : {1, 2, 3, 5}) EXPECT_TRUE(grid.IsItemSelected(CQelPGridCellId(1, nColumn))) << nColumn;
    for (int nColumn : {0, 4}) EXPECT_FALSE(grid.IsItemSelected(CQelPGridCellId(1, nColumn))) << nColumn;
    EXPECT_TRUE(grid.IsColumnSelected(3));
    EXPECT_FALSE(grid.IsColumnSelected(4));
}

TEST_F(GridSelection, ToggleClickOnASelectedCellUnmarksOnlyThatCell) {
    grid.SetCurSel(CQelPGridCellId(0, 0), 0x0A0, FALSE);
    grid.SetCurSel(CQelPGridCellId(2, 2), 0x120, FALSE);
    ASSERT_EQ(9u, Marked().size());
    EXPECT_TRUE(grid.SetCurSel(CQelPGridCellId(1, 1), 0x620, FALSE));
    EXPECT_EQ(
        (std::vector<CString>{_T("0,0"), _T("0,1"), _T("0,2"), _T("1,0"), _T("1,2"), _T("2,0"), _T("2,1"), _T("2,2")}),
        Marked());
    EXPECT_FALSE(grid.IsItemSelected(CQelPGridCellId(1, 1)));
    for (int nRow = 0; nRow < 3; nRow++)
        for (int nColumn = 0; nColumn < 3; nColumn++)
            if (nRow != 1 || nColumn != 1)
                EXPECT_TRUE(grid.IsItemSelected(CQelPGridCellId(nRow, nColumn))) << nRow << "," << nColumn;
}

TEST_F(GridSelection, WithoutAVisibleColumnAnySelectionClearsAndIsReported) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0, FALSE);
    for (int nColumn = 0; nColumn < grid.GetColumnCount(); nColumn++)
        grid.GetColumnsInfo().SetColumnVisible(nColumn, FALSE);
    owner.Clear();
    EXPECT_TRUE(grid.SetCurSel(CQelPGridCellId(2, 2), 0x0A0, FALSE));
    EXPECT_TRUE(Ranges().empty());
    EXPECT_TRUE(grid.GetCurSelItemID().IsNull());
    const std::vector<GridOwner::Notice> changes = owner.NoticesOf(QelM_GRID_SEL_CHANGED);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(0u, changes[0].wParam);
    EXPECT_EQ((LPARAM)(CQelPGridCtrl*)&grid, changes[0].lParam);
}

TEST_F(GridSelection, EachRangeIsAnnouncedBeforeAndAfterItIsMarked) {
    grid.SetCurSel(CQelPGridCellId(1, 2), 0x0A0, FALSE);
    owner.Clear();
    grid.SetCurSel(CQelPGridCellId(3, 4), 0x120, FALSE);
    const std::vector<GridOwner::Notice> notices = owner.RangeNotices();
    // The last range unmarked before it is recomputed, then marked anew.
    struct Expected {
        int code, top, left, bottom, right, select;
    };
    const Expected expected[] = {
        {-100, 1, 2, 1, 2, 0},
        {-101, 1, 2, 1, 2, 0},
        {-100, 1, 2, 3, 4, 1},
        {-101, 1, 2, 3, 4, 1},
    };
    ASSERT_EQ(4u, notices.size());
    for (size_t i = 0; i < notices.size(); i++) {
        EXPECT_EQ(expected[i].code, (int)notices[i].hdr.code) << i;
        EXPECT_EQ(grid.GetSafeHwnd(), notices[i].hdr.hwndFrom) << i;
        EXPECT_EQ(7u, notices[i].hdr.idFrom) << i;
        EXPECT_EQ(7u, notices[i].wParam) << i;
        EXPECT_EQ(expected[i].top, notices[i].range.nTop) << i;
        EXPECT_EQ(expected[i].left, notices[i].range.nLeft) << i;
        EXPECT_EQ(expected[i].bottom, notices[i].range.nBottom) << i;
        EXPECT_EQ(expected[i].right, notices[i].range.nRight) << i;
        EXPECT_EQ(expected[i].select, notices[i].range.bSelect) << i;
    }
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_SEL_CHANGED).size());
}

TEST_F(GridSelection, TheRangeRecordHoldsItsValuesAfterTheHeader) {
    EXPECT_EQ(sizeof(NMHDR), offsetof(QelP_GRID_SEL_RANGE_NOTIFY, nTop));
    EXPECT_EQ(sizeof(NMHDR) + 4, offsetof(QelP_GRID_SEL_RANGE_NOTIFY, nLeft));
    EXPECT_EQ(sizeof(NMHDR) + 8, offsetof(QelP_GRID_SEL_RANGE_NOTIFY, nBottom));
    EXPECT_EQ(sizeof(NMHDR) + 12, offsetof(QelP_GRID_SEL_RANGE_NOTIFY, nRight));
    EXPECT_EQ(sizeof(NMHDR) + 16, offsetof(QelP_GRID_SEL_RANGE_NOTIFY, bSelect));
}

TEST_F(GridSelection, SelectAllOfAGroupedGridCoversTheLastRow) {
    // Values a, b, a in the first column, grouped by it: 3 rows and 2 group
    // rows, ids 0..4.
    grid.RemoveAll();
    const LPCTSTR values[] = {_T("a"), _T("b"), _T("a")};
    for (LPCTSTR lpszValue : values) {
        CQelPGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
        pRow->GetItem(0)->SetValue(COleVariant(lpszValue), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.InsertGroupColumn(0, 0);
    ASSERT_EQ(5, (int)grid.m_lstTerminalItems.GetCount());
    EXPECT_TRUE(grid.SelectAll(FALSE));
    ASSERT_EQ(1u, Ranges().size());
    EXPECT_EQ(CQelPGridRange(0, 0, 5, 4), Ranges()[0]);
    EXPECT_TRUE(grid.IsAllSelected());
    CQelPGridRow* pLast = grid.m_lstTerminalItems.GetTail();
    EXPECT_EQ(4, pLast->GetRowId());
    EXPECT_TRUE(pLast->GetItem(5)->IsSelected());
    EXPECT_TRUE(grid.IsItemSelected(CQelPGridCellId(4, 5)));
    EXPECT_EQ(CQelPGridCellId(-2, -2), grid.GetCurSelItemID());
}

TEST_F(GridSelection, WholeRowModeWidensEveryRangeToTheVisibleColumns) {
    grid.m_bWholeRowSel = TRUE;
    grid.SetCurSel(CQelPGridCellId(2, 3), 0x0A0, FALSE);
    EXPECT_EQ((std::vector<CQelPGridRange>{CQelPGridRange(0, 2, 5, 2)}), Ranges());
    EXPECT_TRUE(grid.IsRowSelected(2, TRUE));
    EXPECT_FALSE(grid.IsRowSelected(1, FALSE));
    EXPECT_TRUE(grid.GetRow(2)->IsSelected());
}

TEST_F(GridSelection, ActiveRowAndItemFollowTheIdentifiers) {
    grid.SetCurSel(CQelPGridCellId(3, 2), 0x0A0, FALSE);
    EXPECT_EQ(grid.GetRow(3), grid.GetCurSel());
    EXPECT_EQ(grid.GetRow(3)->GetItem(2), grid.GetCurSelItem());
    grid.SetCurSelRow(NULL, FALSE);
    EXPECT_EQ(nullptr, grid.GetCurSel());
    EXPECT_EQ(nullptr, grid.GetCurSelItem());
    EXPECT_FALSE(grid.GetRow(3)->GetItem(2)->IsSelected());
}

TEST_F(GridSelection, NormalizingCutsTheRowsAnotherRangeHolds) {
    grid.m_lstSel.AddTail(new CQelPGridRange(0, 0, 1, 3));
    grid.m_lstSel.AddTail(new CQelPGridRange(2, 2, 3, 4));
    EXPECT_TRUE(grid.NormalizeSelectionRanges());
    // The last range stays whole; the first keeps rows 0 and 1.
    EXPECT_EQ((std::vector<CQelPGridRange>{CQelPGridRange(2, 2, 3, 4), CQelPGridRange(0, 0, 1, 1)}), Ranges());
    grid.m_lstSel.AddTail(new CQelPGridRange(0, 3, 0, 1));
    EXPECT_FALSE(grid.NormalizeSelectionRanges());
    EXPECT_EQ(3u, Ranges().size());
    while (!grid.m_lstSel.IsEmpty()) delete grid.m_lstSel.RemoveHead();
}

// Every virtual row exists, its items empty.
BOOL CALLBACK AnswerEveryVirtualRow(QelP_GRID_VIRTUAL_DATA*, LPARAM) { return TRUE; }

TEST_F(GridSelection, AVirtualSelectAllMarksTheCachedRowsOnly) {
    grid.EnableVirtualMode(TRUE, AnswerEveryVirtualRow);
    grid.SetVirtualRowCount(1000000);
    grid.AdjustLayout();
    CQelPGridRow* pRow = grid.GetRow(10);
    ASSERT_NE(nullptr, pRow);
    EXPECT_TRUE(grid.SelectAll(FALSE));
    EXPECT_EQ(CQelPGridRange(0, 0, 5, 999999), Ranges()[0]);
    EXPECT_TRUE(pRow->GetItem(3)->IsSelected());
    EXPECT_TRUE(grid.IsAllSelected());
    // A row made later is marked as it joins the cache.
    CQelPGridRow* pLate = grid.GetRow(999999);
    ASSERT_NE(nullptr, pLate);
    EXPECT_TRUE(pLate->GetItem(0)->IsSelected());
}

}  // namespace
