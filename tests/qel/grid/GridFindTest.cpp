// Find in the grid: the search starts after the active cell and walks rows
// in display order; only the very last cell wraps to the first; whole-word,
// match-case and whole-cell rules; a replace request finds nothing and the
// owner hears row and column -1; collapsed and value-less rows are skipped;
// the process-wide memory repeats a search from another grid; virtual mode
// finds nothing; the records' layout.
#include <commdlg.h>
#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

// A row that holds no value field.
class NoValueRow : public CQelPGridRow {
public:
    BOOL HasValueField() const override { return FALSE; }
};

class GridFind : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPGridCtrl::ResetSearchMemory();
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(4, 80);
        for (int r = 0; r < 4; r++) {
            CQelPGridRow* pRow = grid.CreateRow(4);
            for (int c = 0; c < 4; c++) pRow->GetItem(c)->SetValue(COleVariant(_T("-")), FALSE);
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
        FlushEvents();
    }
    void TearDown() override { CQelPGridCtrl::ResetSearchMemory(); }
    void Put(int nRow, int nColumn, LPCTSTR lpszText) {
        grid.GetRow(nRow)->GetItem(nColumn)->SetValue(COleVariant(lpszText), FALSE);
    }
    void Activate(int nRow, int nColumn) {
        grid.SetCurSel(CQelPGridCellId(nRow, nColumn), 0x0A0);
        owner.Clear();
    }
    // The one find result the owner heard.
    GridOwner::Notice Result() {
        const auto results = owner.NoticesOf(QelM_GRID_FIND_RESULT);
        EXPECT_EQ(1u, results.size());
        return results.empty() ? GridOwner::Notice{} : results.back();
    }
    BOOL Match(LPCTSTR lpszLabel, LPCTSTR lpszText, DWORD dwFindFlags, DWORD dwScope) {
        CQelPGridItem* pItem = grid.GetRow(3)->GetItem(3);
        pItem->SetValue(COleVariant(lpszLabel), FALSE);
        QelP_GRID_SEARCH_PARAMS params = {lpszText, 0, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, 0x10, 0};
        grid.GetSearchFlags(&params, dwFindFlags, dwScope);
        return grid.MatchItem(pItem, &params);
    }
    GridOwner owner;
    TestGrid grid;
};

TEST(GridFindRecords, FieldsLieWhereThePlatformPutsThem) {
    const size_t p = sizeof(void*);
    EXPECT_EQ(p, offsetof(QelP_GRID_SEARCH_PARAMS, nReserved1));
    EXPECT_EQ(p + 4, offsetof(QelP_GRID_SEARCH_PARAMS, bForward));
    EXPECT_EQ(p + 24, offsetof(QelP_GRID_SEARCH_PARAMS, bByColumns));
    EXPECT_EQ(p + 28, offsetof(QelP_GRID_SEARCH_PARAMS, dwTargets));
    EXPECT_EQ(4u, offsetof(QelP_GRID_FIND_RESULT_INFO, nRow));
    EXPECT_EQ(8u, offsetof(QelP_GRID_FIND_RESULT_INFO, nColumn));
    EXPECT_EQ(p == 8 ? 16u : 12u, offsetof(QelP_GRID_FIND_RESULT_INFO, lpszText));
}

TEST_F(GridFind, TheActiveCellIsSkippedAndTheNextMatchReported) {
    Put(2, 1, _T("needle"));
    Put(2, 3, _T("needle"));
    Activate(2, 1);
    EXPECT_TRUE(grid.Search(_T("needle"), FR_DOWN, 0x10));
    const auto result = Result();
    EXPECT_EQ(7u, result.wParam);
    EXPECT_EQ(0, result.find.nReserved);
    EXPECT_EQ(2, result.find.nRow);
    EXPECT_EQ(3, result.find.nColumn);
    EXPECT_EQ(CString(_T("needle")), result.findText);
    EXPECT_EQ(CQelPGridCellId(2, 3), grid.GetCurSelItemID());
}

TEST_F(GridFind, OnlyTheLastCellWrapsToTheFirstRow) {
    Put(0, 0, _T("top"));
    Activate(3, 3);
    EXPECT_TRUE(grid.Search(_T("top"), FR_DOWN, 0x10));
    EXPECT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID());

    Activate(1, 0);
    EXPECT_FALSE(grid.Search(_T("top"), FR_DOWN, 0x10));
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_FIND_RESULT).empty());
    EXPECT_EQ(CQelPGridCellId(1, 0), grid.GetCurSelItemID());
    // Backwards from the very first cell: on to the last one.
    Put(3, 3, _T("end"));
    Activate(0, 0);
    EXPECT_TRUE(grid.Search(_T("end"), 0, 0x10));
    EXPECT_EQ(CQelPGridCellId(3, 3), grid.GetCurSelItemID());
}

// The cell after (or before) a cell in search order, on the 4 x 4 grid: by
// rows the next column, then the next row's first column; by columns the
// next row, then the next column's first row; each wraps at the grid's end.
TEST_F(GridFind, TheSearchOrderByRowsAndByColumns) {
    const struct {
        const char* name;
        CQelPGridCellId from;
        BOOL bForward;
        BOOL bByColumns;
        CQelPGridCellId next;
    } cases[] = {
        {"rows, forward, inside a row", {1, 1}, TRUE, FALSE, {1, 2}},
        {"rows, forward, end of a row", {1, 3}, TRUE, FALSE, {2, 0}},
        {"rows, forward, last cell", {3, 3}, TRUE, FALSE, {0, 0}},
        {"rows, backward, inside a row", {1, 1}, FALSE, FALSE, {1, 0}},
        {"rows, backward, start of a row", {1, 0}, FALSE, FALSE, {0, 3}},
        {"rows, backward, first cell", {0, 0}, FALSE, FALSE, {3, 3}},
        {"columns, forward, inside a column", {1, 1}, TRUE, TRUE, {2, 1}},
        {"columns, forward, end of a column", {3, 1}, TRUE, TRUE, {0, 2}},
        {"columns, forward, last cell", {3, 3}, TRUE, TRUE, {0, 0}},
        {"columns, backward, inside a column", {1, 1}, FALSE, TRUE, {0, 1}},
        {"columns, backward, start of a column", {0, 1}, FALSE, TRUE, {3, 0}},
        {"columns, backward, first cell", {0, 0}, FALSE, TRUE, {3, 3}},
        {"nothing stays nothing", {-1, -1}, TRUE, FALSE, {-1, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.next, grid.GetNextSearchPosition(c.from.m_nRow, c.from.m_nColumn, c.bForward, c.bByColumns))
            << c.name;
}

// Scope bit 0x01 walks column after column: from (1, 1) the match below it
// in the same column comes before the one beside it in the same row.
TEST_F(GridFind, ByColumnsTheSameColumnIsSearchedFirst) {
    Put(1, 2, _T("needle"));
    Put(3, 1, _T("needle"));
    Activate(1, 1);
    EXPECT_TRUE(grid.Search(_T("needle"), FR_DOWN, 0x11));
    EXPECT_EQ(CQelPGridCellId(3, 1), grid.GetCurSelItemID());
    EXPECT_EQ(3, Result().find.nRow);
    Activate(1, 1);
    EXPECT_TRUE(grid.Search(_T("needle"), FR_DOWN, 0x10));
    EXPECT_EQ(CQelPGridCellId(1, 2), grid.GetCurSelItemID());
    // Backwards by columns from (2, 2): up its column, then the column before
    // it from the bottom.
    Activate(2, 2);
    EXPECT_TRUE(grid.Search(_T("needle"), 0, 0x11));
    EXPECT_EQ(CQelPGridCellId(1, 2), grid.GetCurSelItemID());
    Activate(0, 2);
    EXPECT_TRUE(grid.Search(_T("needle"), 0, 0x11));
    EXPECT_EQ(CQelPGridCellId(3, 1), grid.GetCurSelItemID());
}

TEST_F(GridFind, AGridWithoutAnActiveItemSearchesFromItsFirstCell) {
    Put(0, 0, _T("first"));
    grid.SetCurSel(CQelPGridCellId(-1, -1), 0);
    ASSERT_EQ(CQelPGridCellId(-1, -1), grid.GetCurSelItemID());
    EXPECT_TRUE(grid.Search(_T("first"), FR_DOWN, 0x10));
    EXPECT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID());
}

TEST_F(GridFind, WordCaseAndCellRules) {
    const struct {
        LPCTSTR label;
        LPCTSTR text;
        DWORD flags;
        DWORD scope;
        BOOL found;
    } cases[] = {
        {_T("x-ab"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, TRUE},
        {_T("ab!"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, TRUE},
        {_T("xab ab"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, TRUE},
        {_T("abc"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, FALSE},
        {_T("xab"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, FALSE},
        {_T("x_ab"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, FALSE},
        {_T("x|ab"), _T("ab"), FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 0x10, FALSE},
        {_T("(AB)"), _T("ab"), FR_DOWN | FR_WHOLEWORD, 0x10, TRUE},
        {_T("xabcx"), _T("ABC"), FR_DOWN, 0x10, TRUE},
        {_T("xabcx"), _T("ABC"), FR_DOWN | FR_MATCHCASE, 0x10, FALSE},
        {_T("xabcx"), _T("abc"), FR_DOWN | FR_MATCHCASE, 0x10, TRUE},
        {_T("xabcx"), _T("abc"), FR_DOWN | FR_MATCHCASE, 0x12, FALSE},
        {_T("ABC"), _T("abc"), FR_DOWN, 0x12, TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, Match(c.label, c.text, c.flags, c.scope)) << CStringA(c.label) << " " << CStringA(c.text);
}

TEST_F(GridFind, AReplaceRequestSelectsNothingAndTellsTheOwnerNoMatch) {
    Put(1, 1, _T("x"));
    Activate(0, 0);
    EXPECT_FALSE(grid.Search(_T("x"), FR_DOWN | FR_REPLACE, 0x10));
    CQelPGridCtrl::LastSearchText() = _T("x");
    CQelPGridCtrl::LastFindFlags() = FR_DOWN | FR_REPLACEALL;
    grid.OnFindReplace(0, 0);
    const auto result = Result();
    EXPECT_EQ(-1, result.find.nRow);
    EXPECT_EQ(-1, result.find.nColumn);
    EXPECT_EQ(CString(_T("x")), result.findText);
    EXPECT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID());
}

TEST_F(GridFind, CollapsedAndValueLessRowsAreSkipped) {
    // Row 1 gets a collapsed child holding the text, a value-less row holds
    // it too, and row 3 holds it last.
    CQelPGridRow* pParent = grid.GetRow(1);
    pParent->AllowSubItems();
    CQelPGridRow* pChild = grid.CreateRow(4);
    for (int c = 0; c < 4; c++) pChild->GetItem(c)->SetValue(COleVariant(_T("hidden")), FALSE);
    pParent->AddSubItem(pChild, FALSE);
    NoValueRow* pNoValue = new NoValueRow;
    grid.SetupRowItems(pNoValue, 4);
    for (int c = 0; c < 4; c++) pNoValue->GetItem(c)->SetValue(COleVariant(_T("hidden")), FALSE);
    grid.InsertRowAfter(0, pNoValue, FALSE);
    grid.AdjustLayout();
    pParent->Expand(FALSE);
    grid.AdjustLayout();
    CQelPGridRow* pLast = grid.GetRow(grid.GetVisibleRowCount(FALSE) - 1);
    pLast->GetItem(2)->SetValue(COleVariant(_T("hidden")), FALSE);
    Activate(0, 0);
    EXPECT_TRUE(grid.Search(_T("hidden"), FR_DOWN, 0x10));
    EXPECT_EQ(pLast, grid.GetCurSel());
    EXPECT_EQ(2, grid.GetCurSelItemID().m_nColumn);
}

// A grid whose filter hides one row.
class OneRowFilteredGrid : public TestGrid {
public:
    BOOL IsRowFilteredOut(CQelPGridRow* pRow) override { return pRow == hidden; }
    CQelPGridRow* hidden = nullptr;
};

TEST(GridFindFiltered, RowsTheFilterHidesAreSkipped) {
    CQelPGridCtrl::ResetSearchMemory();
    GridOwner owner;
    OneRowFilteredGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2, 80);
    grid.AddRows(3);
    grid.GetRow(1)->GetItem(1)->SetValue(COleVariant(_T("needle")), FALSE);
    grid.GetRow(2)->GetItem(0)->SetValue(COleVariant(_T("needle")), FALSE);
    grid.hidden = grid.GetRow(1);
    grid.AdjustLayout();
    ASSERT_TRUE(grid.GetRow(1)->GetRect().IsRectEmpty());
    grid.SetCurSel(CQelPGridCellId(0, 0), 0x0A0);
    EXPECT_TRUE(grid.Search(_T("needle"), FR_DOWN, 0x10));
    EXPECT_EQ(CQelPGridCellId(2, 0), grid.GetCurSelItemID());
    CQelPGridCtrl::ResetSearchMemory();
}

TEST_F(GridFind, ReorderedColumnsAreSearchedInDisplayOrder) {
    ASSERT_TRUE(grid.GetColumnsInfo().MoveColumn(0, 3));  // shown: 3, 0, 1, 2
    grid.AdjustLayout();
    Put(1, 0, _T("z"));
    Put(1, 3, _T("z"));
    Activate(0, 2);
    EXPECT_TRUE(grid.Search(_T("z"), FR_DOWN, 0x10));
    EXPECT_EQ(CQelPGridCellId(1, 3), grid.GetCurSelItemID());
    // By columns: down column 3 first, then column 0.
    Activate(0, 3);
    EXPECT_TRUE(grid.Search(_T("z"), FR_DOWN, 0x11));
    EXPECT_EQ(CQelPGridCellId(1, 3), grid.GetCurSelItemID());
    EXPECT_TRUE(grid.Search(_T("z"), FR_DOWN, 0x11));
    EXPECT_EQ(CQelPGridCellId(1, 0), grid.GetCurSelItemID());
}

TEST_F(GridFind, TheLastSearchIsRepeatedByAnyGrid) {
    EXPECT_EQ(CString(), CQelPGridCtrl::LastSearchText());
    EXPECT_EQ((DWORD)FR_DOWN, CQelPGridCtrl::LastFindFlags());
    EXPECT_EQ(0x10u, CQelPGridCtrl::LastSearchScope());
    CQelPGridCtrl::LastSearchText() = _T("again");
    Put(2, 2, _T("again"));
    Activate(0, 0);
    grid.OnFindReplace(0, 0);
    const auto result = Result();
    EXPECT_EQ(2, result.find.nRow);
    EXPECT_EQ(2, result.find.nColumn);
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetFocus());
}

// Column after column, the walk starts at the cell's column: from a
// column that is not shown nothing is searched, either way.
TEST_F(GridFind, AColumnWalkFromAHiddenColumnSearchesNothing) {
    ASSERT_TRUE(grid.GetColumnsInfo().SetColumnVisible(1, FALSE));
    grid.AdjustLayout();
    Put(2, 0, _T("needle"));
    Put(2, 2, _T("needle"));
    const struct {
        const char* name;
        int row, column;
        BOOL forward;
        BOOL found;
        CQelPGridCellId at;
    } cases[] = {
        {"forward from a shown column", 0, 0, TRUE, TRUE, {2, 0}},
        {"forward from the hidden column", 0, 1, TRUE, FALSE, {}},
        {"backward from the hidden column", 3, 1, FALSE, FALSE, {}},
        {"backward from a shown column", 3, 2, FALSE, TRUE, {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QelP_GRID_SEARCH_PARAMS params = {_T("needle"), 0, c.forward, TRUE, FALSE, FALSE, FALSE, TRUE, 0x10, 0};
        CQelPGridCellId found;
        EXPECT_EQ(c.found, grid.Find(&found, c.row, c.column, &params));
        if (c.found) {
            EXPECT_EQ(c.at, found);
        }
    }
}

// A row with a preview text under its items.
class PreviewRow : public CQelPGridRow {
public:
    void GetPreviewText(CString& strText) override { strText = _T("a Note on the rule"); }
};

TEST_F(GridFind, ThePreviewTextsAreSearchedAsTheirOwnTarget) {
    PreviewRow* pRow = new PreviewRow;
    grid.SetupRowItems(pRow, 4);
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    const int nRowId = pRow->GetRowId();

    QelP_GRID_SEARCH_PARAMS params = {_T("Note"), 0, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, 0x20, 0};
    int nPos = -7;
    EXPECT_TRUE(grid.MatchText(pRow, &nPos, 0, &params));
    EXPECT_EQ(2, nPos);
    EXPECT_FALSE(grid.MatchText(pRow, &nPos, 3, &params));
    EXPECT_EQ(-1, nPos);
    EXPECT_FALSE(grid.MatchText(pRow, &nPos, 40, &params));
    params.lpszText = _T("note");
    EXPECT_FALSE(grid.MatchText(pRow, &nPos, 0, &params));
    params.bMatchCase = FALSE;
    nPos = -7;
    EXPECT_TRUE(grid.MatchText(pRow, &nPos, 0, &params));
    EXPECT_EQ(-7, nPos) << "without match case the position is not written";

    Activate(0, 0);
    EXPECT_TRUE(grid.Search(_T("rule"), FR_DOWN, 0x20));
    const auto result = Result();
    EXPECT_EQ(nRowId, result.find.nRow);
    EXPECT_EQ(-1, result.find.nColumn);
}

TEST_F(GridFind, VirtualModeAndAnEmptyTextFindNothing) {
    Activate(0, 0);
    EXPECT_FALSE(grid.Search(_T(""), FR_DOWN, 0x10));
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(10);
    EXPECT_FALSE(grid.Search(_T("-"), FR_DOWN, 0x10));
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_FIND_RESULT).empty());
}

}  // namespace
