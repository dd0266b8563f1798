// The grid's sorting and grouping: the header click's sort cycle, the order
// of item values by type, text and image, the rows of a sorted display on
// both rebuild paths (the sorted array and the one-by-one placement), the
// group rows with their captions, children and ids, and the expanded state a
// regrouping keeps.
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"

namespace {

// A variant of one type and value, for the cases' tables.
COleVariant Typed(VARTYPE vt, LONGLONG nValue) {
    VARIANT var;
    ::VariantInit(&var);
    var.vt = vt;
    switch (vt) {
    case VT_I2: var.iVal = (SHORT)nValue; break;
    case VT_UI2: var.uiVal = (USHORT)nValue; break;
    case VT_I4: var.lVal = (LONG)nValue; break;
    case VT_UI4: var.ulVal = (ULONG)nValue; break;
    case VT_UINT: var.uintVal = (UINT)nValue; break;
    case VT_UI1: var.bVal = (BYTE)nValue; break;
    case VT_BOOL: var.boolVal = nValue ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I8: var.llVal = nValue; break;
    case VT_UI8: var.ullVal = (ULONGLONG)nValue; break;
    case VT_R8: var.dblVal = (double)nValue; break;
    default: break;
    }
    return COleVariant(var);
}

class GridSort : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.InsertColumn(0, _T("Name"), 100);
        grid.InsertColumn(1, _T("Size"), 100);
        FlushEvents();
    }
    // Appends a row with a text in "Name" and a number in "Size"; its data
    // is the order of its addition.
    CQelPGridRow* AddRow(LPCTSTR lpszName, long nSize = 0) { return AddRow(lpszName, COleVariant(nSize)); }
    CQelPGridRow* AddRow(LPCTSTR lpszName, const COleVariant& size) {
        CQelPGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
        pRow->GetItem(0)->SetValue(COleVariant(lpszName), FALSE);
        pRow->GetItem(1)->SetValue(size, FALSE);
        pRow->SetData(added++);
        grid.AddRow(pRow, FALSE);
        return pRow;
    }
    // The display: group rows by their names, data rows by "Name" text.
    std::vector<CString> Display() {
        std::vector<CString> shown;
        for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = grid.m_lstTerminalItems.GetNext(pos);
            shown.push_back(pRow->IsAutoGroup() ? _T("[") + pRow->GetName() + _T("]") : pRow->GetItem(0)->GetLabel());
        }
        return shown;
    }
    // The data of the data rows shown, in display order.
    std::vector<DWORD_PTR> DataOrder() {
        std::vector<DWORD_PTR> order;
        for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = grid.m_lstTerminalItems.GetNext(pos);
            if (!pRow->IsAutoGroup()) order.push_back(pRow->GetData());
        }
        return order;
    }
    CQelPGridRow* Shown(int nIndex) { return grid.m_lstTerminalItems.GetAt(grid.m_lstTerminalItems.FindIndex(nIndex)); }
    GridOwner owner;
    TestGrid grid;
    int added = 0;
};

// Both rebuild paths: TRUE the sorted array, FALSE the one-by-one placement.
class GridSortPaths : public GridSort, public ::testing::WithParamInterface<BOOL> {
protected:
    void SetUp() override {
        GridSort::SetUp();
        grid.EnableSortWithArray(GetParam());
    }
};

TEST_F(GridSort, HeaderClicksCycleTheSortState) {
    const struct {
        const char* name;
        BOOL multiple;
        int states[4];  // after each of four clicks
    } cases[] = {
        {"single sort", FALSE, {1, -1, 1, -1}},
        {"multiple sort", TRUE, {1, -1, 0, 1}},
    };
    for (const auto& c : cases) {
        grid.GetColumnsInfo().RemoveSortColumn(1);
        grid.GetColumnsInfo().EnableMultipleSort(c.multiple);
        for (int i = 0; i < 4; i++) {
            grid.ToggleSortColumn(1);
            EXPECT_EQ(c.states[i], grid.GetColumnsInfo().GetSortState(1)) << c.name << " click " << i + 1;
        }
    }
}

TEST_F(GridSort, WithoutTheSortOptionAClickChangesNothing) {
    grid.EnableHeader(TRUE, QelGridHeaderAll & ~QelGridHeaderSort);
    grid.ToggleSortColumn(1);
    EXPECT_EQ(0, grid.GetColumnsInfo().GetSortState(1));
}

TEST_F(GridSort, ItemsCompareByValueTextAndImage) {
    const struct {
        const char* name;
        COleVariant a;
        COleVariant b;
        int imageA, imageB;
        int expected;
    } cases[] = {
        {"FALSE before TRUE", Typed(VT_BOOL, 0), Typed(VT_BOOL, 1), 0, 0, -1},
        {"TRUE after FALSE", Typed(VT_BOOL, 1), Typed(VT_BOOL, 0), 0, 0, 1},
        {"VT_UI4 0x80000000 after 1", Typed(VT_UI4, 0x80000000LL), Typed(VT_UI4, 1), 0, 0, 1},
        {"VT_UINT 0xFFFFFFFF after 2", Typed(VT_UINT, 0xFFFFFFFFLL), Typed(VT_UINT, 2), 0, 0, 1},
        {"VT_UI2 0x8000 after 1", Typed(VT_UI2, 0x8000), Typed(VT_UI2, 1), 0, 0, 1},
        {"VT_UI8 top bit after 1", Typed(VT_UI8, (LONGLONG)0x8000000000000000ULL), Typed(VT_UI8, 1), 0, 0, 1},
        {"VT_UI1 200 after 100", Typed(VT_UI1, 200), Typed(VT_UI1, 100), 0, 0, 1},
        {"VT_I4 -5 before 3", Typed(VT_I4, -5), Typed(VT_I4, 3), 0, 0, -1},
        {"VT_I2 -1 before 1", Typed(VT_I2, -1), Typed(VT_I2, 1), 0, 0, -1},
        {"VT_I8 negative before positive", Typed(VT_I8, -1), Typed(VT_I8, 1), 0, 0, -1},
        {"VT_R8 equal", Typed(VT_R8, 2), Typed(VT_R8, 2), 0, 0, 0},
        {"texts", COleVariant(_T("apple")), COleVariant(_T("berry")), 0, 0, -1},
        {"mixed types by text: \"10\" before \"9\"", Typed(VT_I4, 10), COleVariant(_T("9")), 0, 0, -1},
        {"mixed types by text: \"True\" before \"false\" (ordinal)", Typed(VT_BOOL, 1), COleVariant(_T("false")), 0, 0,
         -1},
        {"a text after an empty one", COleVariant(_T("Zed")), Typed(VT_EMPTY, 0), 0, 0, 1},
        {"empty texts by image", Typed(VT_EMPTY, 0), Typed(VT_EMPTY, 0), 3, 1, 1},
        {"empty texts, equal images", Typed(VT_EMPTY, 0), Typed(VT_EMPTY, 0), 2, 2, 0},
        {"empty texts, negative image first", Typed(VT_EMPTY, 0), Typed(VT_EMPTY, 0), -1, 0, -1},
    };
    for (const auto& c : cases) {
        CQelPGridRow* pRow = grid.CreateRow(2);
        pRow->GetItem(0)->SetValue(c.a, FALSE);
        pRow->GetItem(1)->SetValue(c.b, FALSE);
        pRow->GetItem(0)->SetImage(c.imageA);
        pRow->GetItem(1)->SetImage(c.imageB);
        EXPECT_EQ(c.expected, grid.CompareItems(pRow->GetItem(0), pRow->GetItem(1))) << c.name;
        delete pRow;
    }
}

TEST_P(GridSortPaths, UnsignedColumnsSortAsUnsigned) {
    const ULONG values[] = {0x80000000UL, 1, 0xFFFFFFFFUL, 5};
    for (ULONG nValue : values) AddRow(_T("x"), Typed(VT_UI4, nValue));
    grid.SetSortColumn(1, TRUE);
    EXPECT_EQ((std::vector<DWORD_PTR>{1, 3, 0, 2}), DataOrder());
    grid.SetSortColumn(1, FALSE);
    EXPECT_EQ((std::vector<DWORD_PTR>{2, 0, 3, 1}), DataOrder());
}

TEST_P(GridSortPaths, EqualRowsKeepTheirInsertionOrder) {
    const long sizes[] = {2, 1, 2, 1, 2, 1, 2};
    for (long nSize : sizes) AddRow(_T("same"), nSize);
    grid.SetSortColumn(1, TRUE);
    EXPECT_EQ((std::vector<DWORD_PTR>{1, 3, 5, 0, 2, 4, 6}), DataOrder());
    grid.SetSortColumn(1, FALSE);
    EXPECT_EQ((std::vector<DWORD_PTR>{0, 2, 4, 6, 1, 3, 5}), DataOrder());
    // Sorted by a column where every row is equal: the row list's order.
    grid.SetSortColumn(0, TRUE);
    EXPECT_EQ((std::vector<DWORD_PTR>{0, 1, 2, 3, 4, 5, 6}), DataOrder());
}

TEST_P(GridSortPaths, GroupingMakesOneGroupRowPerValue) {
    AddRow(_T("B"));
    AddRow(_T("A"));
    AddRow(_T("B"));
    ASSERT_EQ(0, grid.InsertGroupColumn(0, 0));
    EXPECT_EQ((std::vector<CString>{_T("[Name: A]"), _T("A"), _T("[Name: B]"), _T("B"), _T("B")}), Display());
    for (int i = 0; i < 5; i++) EXPECT_EQ(i, Shown(i)->GetRowId()) << i;
    EXPECT_EQ(5, grid.GetRowCount(TRUE));
    EXPECT_EQ(3, grid.GetRowCount(FALSE));
    CQelPGridRow* pGroupB = Shown(2);
    EXPECT_EQ(2, pGroupB->GetSubItemsCount());
    EXPECT_EQ(pGroupB, Shown(3)->GetParent());
    EXPECT_EQ(pGroupB, Shown(4)->GetParent());
    EXPECT_EQ(Shown(0), Shown(1)->GetParent());
    EXPECT_EQ((std::vector<DWORD_PTR>{1, 0, 2}), DataOrder());
}

TEST_P(GridSortPaths, AnEmptyValueGroupsUnderTheColumnNameAndAColon) {
    AddRow(_T(""));
    AddRow(_T("A"));
    grid.InsertGroupColumn(0, 0);
    EXPECT_EQ((std::vector<CString>{_T("[Name: ]"), _T(""), _T("[Name: A]"), _T("A")}), Display());
}

TEST_P(GridSortPaths, ValuesArrivingOneByOneMakeOneHeaderPerGroup) {
    const LPCTSTR names[] = {_T("B"), _T("A"), _T("B"), _T("C"), _T("B")};
    for (LPCTSTR lpszName : names) AddRow(lpszName);
    grid.InsertGroupColumn(0, 0);
    EXPECT_EQ((std::vector<CString>{_T("[Name: A]"), _T("A"), _T("[Name: B]"), _T("B"), _T("B"), _T("B"),
                                    _T("[Name: C]"), _T("C")}),
              Display());
    EXPECT_EQ(3, grid.GetRowCount(TRUE) - grid.GetRowCount(FALSE));
    EXPECT_EQ((std::vector<DWORD_PTR>{1, 0, 2, 4, 3}), DataOrder());
}

TEST_P(GridSortPaths, TwoGroupColumnsNestTheirGroupRows) {
    // Name, then Size; the rows arrive out of order.
    AddRow(_T("A"), 2);
    AddRow(_T("B"), 2);
    AddRow(_T("A"), 1);
    AddRow(_T("A"), 2);
    AddRow(_T("B"), 1);
    grid.InsertGroupColumn(0, 0);
    grid.InsertGroupColumn(1, 1);
    EXPECT_EQ((std::vector<CString>{_T("[Name: A]"), _T("[Size: 1]"), _T("A"), _T("[Size: 2]"), _T("A"), _T("A"),
                                    _T("[Name: B]"), _T("[Size: 1]"), _T("B"), _T("[Size: 2]"), _T("B")}),
              Display());
    EXPECT_EQ((std::vector<DWORD_PTR>{2, 0, 3, 4, 1}), DataOrder());
    // Each inner group row sits under its outer one, each row under its inner one.
    EXPECT_EQ(Shown(0), Shown(1)->GetParent());
    EXPECT_EQ(Shown(0), Shown(3)->GetParent());
    EXPECT_EQ(Shown(3), Shown(5)->GetParent());
    EXPECT_EQ(Shown(6), Shown(9)->GetParent());
    EXPECT_EQ(Shown(9), Shown(10)->GetParent());
    EXPECT_EQ(2, Shown(10)->GetHierarchyLevel());
}

TEST_P(GridSortPaths, ANewOuterGroupGoesAboveTheWholeHeaderChainThatFollows) {
    // B arrives after A and C are grouped; it shares C's inner value, so a
    // placement that stopped at the inner header of C would split C's chain.
    AddRow(_T("A"), 1);
    AddRow(_T("C"), 1);
    AddRow(_T("B"), 1);
    AddRow(_T("C"), 2);
    grid.InsertGroupColumn(0, 0);
    grid.InsertGroupColumn(1, 1);
    ASSERT_EQ((std::vector<CString>{_T("[Name: A]"), _T("[Size: 1]"), _T("A"), _T("[Name: B]"), _T("[Size: 1]"),
                                    _T("B"), _T("[Name: C]"), _T("[Size: 1]"), _T("C"), _T("[Size: 2]"), _T("C")}),
              Display());
    EXPECT_EQ((std::vector<DWORD_PTR>{0, 2, 1, 3}), DataOrder());
    EXPECT_EQ(Shown(3), Shown(4)->GetParent());
    EXPECT_EQ(Shown(4), Shown(5)->GetParent());
    EXPECT_EQ(Shown(6), Shown(7)->GetParent());
    EXPECT_EQ(Shown(7), Shown(8)->GetParent());
    EXPECT_EQ(Shown(6), Shown(9)->GetParent());
    EXPECT_EQ(1, Shown(3)->GetSubItemsCount());
    EXPECT_EQ(2, Shown(6)->GetSubItemsCount());
}

TEST_P(GridSortPaths, GroupsSortedDescendingWithTheirColumn) {
    AddRow(_T("A"));
    AddRow(_T("C"));
    AddRow(_T("B"));
    grid.InsertGroupColumn(0, 0);
    grid.SetSortColumn(0, FALSE);
    EXPECT_EQ((std::vector<CString>{_T("[Name: C]"), _T("C"), _T("[Name: B]"), _T("B"), _T("[Name: A]"), _T("A")}),
              Display());
}

TEST_P(GridSortPaths, RegroupingKeepsCollapsedGroupsCollapsed) {
    AddRow(_T("A"));
    AddRow(_T("B"));
    grid.InsertGroupColumn(0, 0);
    ASSERT_EQ(_T("[Name: A]"), Display()[0]);
    Shown(0)->Expand(FALSE);
    AddRow(_T("C"));
    grid.AdjustLayout();
    ASSERT_EQ((std::vector<CString>{_T("[Name: A]"), _T("A"), _T("[Name: B]"), _T("B"), _T("[Name: C]"), _T("C")}),
              Display());
    EXPECT_FALSE(Shown(0)->IsExpanded());
    EXPECT_TRUE(Shown(2)->IsExpanded());
    EXPECT_TRUE(Shown(4)->IsExpanded());
}

// Each level of a new grouping takes the expanded state of the group row
// that held the same rows at that level before.
TEST_P(GridSortPaths, RegroupingKeepsTheStateOfEachLevel) {
    AddRow(_T("A"), 1);
    AddRow(_T("A"), 2);
    AddRow(_T("B"), 1);
    grid.InsertGroupColumn(0, 0);
    grid.InsertGroupColumn(1, 1);
    ASSERT_EQ((std::vector<CString>{_T("[Name: A]"), _T("[Size: 1]"), _T("A"), _T("[Size: 2]"), _T("A"),
                                    _T("[Name: B]"), _T("[Size: 1]"), _T("B")}),
              Display());
    Shown(0)->Expand(FALSE);
    Shown(6)->Expand(FALSE);
    AddRow(_T("C"), 1);
    grid.AdjustLayout();
    ASSERT_EQ(
        (std::vector<CString>{_T("[Name: A]"), _T("[Size: 1]"), _T("A"), _T("[Size: 2]"), _T("A"), _T("[Name: B]"),
                              _T("[Size: 1]"), _T("B"), _T("[Name: C]"), _T("[Size: 1]"), _T("C")}),
        Display());
    const struct {
        int shown;
        bool expanded;
    } states[] = {{0, false}, {1, true}, {3, true}, {5, true}, {6, false}, {8, true}, {9, true}};
    for (const auto& c : states) EXPECT_EQ(c.expanded, Shown(c.shown)->IsExpanded() != FALSE) << c.shown;
}

TEST_P(GridSortPaths, RowsOfAHierarchyStayUnderTheirParentWhateverTheSort) {
    CQelPGridRow* pParent = AddRow(_T("p"));
    pParent->AllowSubItems();
    for (LPCTSTR lpszName : {_T("z"), _T("a")}) {
        CQelPGridRow* pChild = grid.CreateRow(grid.GetColumnCount());
        pChild->GetItem(0)->SetValue(COleVariant(lpszName), FALSE);
        pChild->SetData(added++);
        ASSERT_TRUE(pParent->AddSubItem(pChild, FALSE));
    }
    AddRow(_T("m"));
    grid.AdjustLayout();
    // Rows of different parents keep their order by id, so the family of "p"
    // stays together ahead of "m" (added after it), whose value alone would
    // sort it first; the children of "p" sort among themselves.
    grid.SetSortColumn(0, TRUE);
    EXPECT_EQ((std::vector<CString>{_T("p"), _T("a"), _T("z"), _T("m")}), Display());
    grid.SetSortColumn(0, FALSE);
    EXPECT_EQ((std::vector<CString>{_T("p"), _T("z"), _T("a"), _T("m")}), Display());
    for (int i = 1; i <= 2; i++) EXPECT_EQ(pParent, Shown(i)->GetParent()) << i;
}

// Grouped placement on a grid without group columns places the row by its
// sort keys and makes no group row.
TEST_F(GridSort, GroupedPlacementWithoutGroupColumnsPlacesByTheSortKeys) {
    CQelPGridRow* pC = AddRow(_T("c"));
    CQelPGridRow* pA = AddRow(_T("a"));
    CQelPGridRow* pB = AddRow(_T("b"));
    grid.SetSortColumn(0, TRUE);
    const INT_PTR nGroupRows = grid.m_lstAutoGroups.GetCount();
    CList<CQelPGridRow*, CQelPGridRow*> lst;
    lst.AddTail(pA);
    lst.AddTail(pC);
    pB->InsertGrouped(lst);
    ASSERT_EQ(3, (int)lst.GetCount());
    EXPECT_EQ(pA, lst.GetHead());
    EXPECT_EQ(pB, lst.GetAt(lst.FindIndex(1)));
    EXPECT_EQ(pC, lst.GetTail());
    EXPECT_EQ(nGroupRows, grid.m_lstAutoGroups.GetCount());
}

TEST_F(GridSort, GroupRowsGoWhenGroupingEnds) {
    AddRow(_T("A"));
    AddRow(_T("B"));
    grid.InsertGroupColumn(0, 0);
    ASSERT_EQ(4, grid.GetRowCount(TRUE));
    EXPECT_TRUE(grid.RemoveGroupColumn(0));
    EXPECT_EQ(2, grid.GetRowCount(TRUE));
    EXPECT_EQ(nullptr, grid.m_lstItems.GetHead()->GetParent());
    EXPECT_EQ(0, grid.m_lstItems.GetHead()->GetRowId());
    EXPECT_EQ(1, grid.m_lstItems.GetTail()->GetRowId());
}

TEST_F(GridSort, AGroupColumnPlaceBeyondTheListChangesNothing) {
    AddRow(_T("A"));
    EXPECT_EQ(-1, grid.InsertGroupColumn(1, 0));
    EXPECT_FALSE(grid.HasGroupColumns());
}

TEST_F(GridSort, SortingClearsTheSelectionAndRenumbersTheRows) {
    AddRow(_T("b"));
    AddRow(_T("a"));
    grid.AdjustLayout();
    grid.MakeActive(grid.m_lstItems.GetHead(), 0);
    grid.SetSortColumn(0, TRUE);
    EXPECT_TRUE(grid.GetCurSelItemID().IsNull());
    EXPECT_EQ(nullptr, grid.GetCurSel());
    EXPECT_EQ(1, grid.m_lstItems.GetHead()->GetRowId());
    EXPECT_EQ(0, grid.m_lstItems.GetTail()->GetRowId());
}

// A grid that sorts without any sort key (a derived grid that says it
// groups while no column is sorted).
class KeylessGrid : public TestGrid {
public:
    BOOL IsGrouping() const override { return TRUE; }
};

TEST(GridSortKeys, WithoutKeysTheRowsKeepTheirOrderOnBothPaths) {
    for (BOOL bArray : {TRUE, FALSE}) {
        GridOwner owner;
        KeylessGrid grid;
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(1);
        grid.EnableSortWithArray(bArray);
        grid.AddRows(3);
        grid.AdjustLayout();
        ASSERT_EQ(3, (int)grid.m_lstTerminalItems.GetCount()) << bArray;
        EXPECT_EQ((std::vector<int>{0, 1, 2}), grid.RowIds()) << bArray;
    }
}

// A derived comparison reads the key set of the rebuild that runs: the group
// keys first, then the sort keys.
TEST(GridSortKeys, AComparisonOverrideReadsTheKeySetOfTheRebuild) {
    class KeyWatchingGrid : public TestGrid {
    public:
        int CompareRows(CQelPGridRow* pRow1, CQelPGridRow* pRow2, int nColumn) override {
            int* pKeys = NULL;
            int nCount = 0, nGroupCount = 0;
            if (GetSortKeysCache(pKeys, nCount, nGroupCount)) {
                keys.assign(pKeys, pKeys + nCount);
                groups = nGroupCount;
            }
            return TestGrid::CompareRows(pRow1, pRow2, nColumn);
        }
        std::vector<int> keys;
        int groups = -1;
    };
    GridOwner owner;
    KeyWatchingGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(3);
    grid.AddRows(3);
    grid.InsertGroupColumn(0, 2);
    grid.SetSortColumn(1, TRUE);
    grid.AdjustLayout();
    EXPECT_EQ((std::vector<int>{2, 1}), grid.keys);
    EXPECT_EQ(1, grid.groups);
    int* pKeys = NULL;
    int nCount = 0, nGroupCount = 0;
    EXPECT_FALSE(grid.GetSortKeysCache(pKeys, nCount, nGroupCount));
}

INSTANTIATE_TEST_SUITE_P(BothPaths, GridSortPaths, ::testing::Values(TRUE, FALSE),
                         [](const ::testing::TestParamInfo<BOOL>& info) {
                             return info.param ? std::string("SortedArray") : std::string("OneByOne");
                         });

}  // namespace

namespace {

// A group row of a class that has no value field.
class NoValueGroupRow : public CQelPGridRow {
public:
    NoValueGroupRow() : CQelPGridRow(CString(_T("heading"))) {}
    BOOL HasValueField() const override { return FALSE; }
};

// Sorting and grouping, through the sortable array or by insertion, never
// place a group row without a value field: it stays out of the display list
// and gives up the place of the last layout; the other rows are placed as
// usual.
TEST_P(GridSortPaths, AGroupRowWithoutAValueFieldIsNeverPlaced) {
    for (LPCTSTR lpszName : {_T("b"), _T("a")}) {
        CQelPGridRow* pRow = grid.CreateRow(2);
        pRow->GetItem(0)->SetValue(COleVariant(lpszName), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    NoValueGroupRow* pHeading = new NoValueGroupRow;
    ASSERT_TRUE(pHeading->IsGroup());
    grid.AddRow(pHeading, FALSE);

    for (bool bGrouped : {false, true}) {
        SCOPED_TRACE(bGrouped ? "grouped" : "sorted");
        grid.GetColumnsInfo().RemoveSortColumn(0);
        grid.RemoveGroupColumn(1);
        grid.AdjustLayout();
        ASSERT_FALSE(grid.IsGrouping());
        ASSERT_EQ(0, grid.GetColumnsInfo().GetGroupColumnCount());
        ASSERT_FALSE(pHeading->GetRect().IsRectEmpty()) << "placed while nothing sorts";
        if (bGrouped)
            ASSERT_GE(grid.InsertGroupColumn(0, 1), 0);
        else
            grid.SetSortColumn(0, TRUE);
        grid.AdjustLayout();
        EXPECT_EQ(nullptr, grid.m_lstTerminalItems.Find(pHeading));
        EXPECT_TRUE(pHeading->GetRect().IsRectEmpty());
        std::vector<CString> names;
        for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = grid.m_lstTerminalItems.GetNext(pos);
            if (!pRow->IsAutoGroup()) names.push_back(pRow->GetItem(0)->GetLabel());
        }
        // Grouped only, the two rows are equal on every key: either order.
        if (bGrouped) std::sort(names.begin(), names.end());
        EXPECT_EQ((std::vector<CString>{_T("a"), _T("b")}), names);
    }
}

}  // namespace
