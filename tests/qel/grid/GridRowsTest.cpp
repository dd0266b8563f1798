// The grid's rows: adding and inserting with their ids, the one posted
// layout of a batch, looking rows up, removing them with the selection and
// the pointers that name them, and the count of extra text lines.
#include <gtest/gtest.h>
#include <random>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"

namespace {

class GridRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(3);
        FlushEvents();
    }
    // Lays the grid out now, as the posted message would.
    void LayOut() {
        grid.AdjustLayout();
        FlushEvents();
    }
    // A group row (one that takes sub-rows) of that many lines with an item per column.
    CQelPGridRow* GroupRow(int nLines = 1) {
        CQelPGridRow* pRow = new CQelPGridRow(CString(_T("group")));
        pRow->SetLinesNumber(nLines);
        grid.SetupRowItems(pRow, grid.GetColumnCount());
        return pRow;
    }
    // The extra lines of the rows of the row list not under a collapsed row.
    int RecountExtraLines() {
        int nTotal = 0;
        for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = grid.m_lstItems.GetNext(pos);
            bool bShown = true;
            for (CQelPGridRow* p = pRow->GetParent(); p != NULL; p = p->GetParent())
                if (!p->IsExpanded()) bShown = false;
            if (bShown) nTotal += pRow->GetLinesNumber() - 1;
        }
        return nTotal;
    }
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridRows, AThousandAdditionsPostOneLayout) {
    MSG msg;
    while (PeekMessage(&msg, grid.GetSafeHwnd(), QelM_GRID_ADJUST_LAYOUT, QelM_GRID_ADJUST_LAYOUT, PM_REMOVE)) {}
    for (int i = 0; i < 1000; i++) EXPECT_EQ(i, grid.AddRow(grid.CreateRow(3), TRUE));

    int nPosted = 0;
    while (PeekMessage(&msg, grid.GetSafeHwnd(), QelM_GRID_ADJUST_LAYOUT, QelM_GRID_ADJUST_LAYOUT, PM_REMOVE)) {
        nPosted++;
        EXPECT_EQ(0u, msg.wParam);
        EXPECT_EQ(0, msg.lParam);
        grid.layouts = 0;
        DispatchMessage(&msg);
        EXPECT_EQ(1, grid.layouts);
    }
    EXPECT_EQ(1, nPosted);
    EXPECT_FALSE(grid.m_bPostAdjustLayout);
    EXPECT_EQ(1000, grid.GetRowCount());
}

TEST_F(GridRows, WithoutRecalcNothingIsPosted) {
    grid.AddRow(grid.CreateRow(3), FALSE);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, grid.GetSafeHwnd(), QelM_GRID_ADJUST_LAYOUT, QelM_GRID_ADJUST_LAYOUT, PM_NOREMOVE));
}

TEST_F(GridRows, InsertingAtTheHeadTakesIdZeroAndMovesTheOthers) {
    grid.AddRows(3);
    LayOut();
    CQelPGridRow* pOld0 = grid.GetRow(0);
    CQelPGridRow* pOld2 = grid.GetRow(2);
    CQelPGridRow* pNew = grid.CreateRow(3);
    EXPECT_EQ(0, grid.InsertRowBefore(0, pNew, FALSE));
    LayOut();
    EXPECT_EQ(0, pNew->GetRowId());
    EXPECT_EQ(1, pOld0->GetRowId());
    EXPECT_EQ(3, pOld2->GetRowId());
    EXPECT_EQ(pNew, grid.GetRow(0));
    EXPECT_EQ(pOld2, grid.GetRow(3));
}

TEST_F(GridRows, InsertingAfterAndOutsideTheList) {
    grid.AddRows(3);
    EXPECT_EQ(2, grid.InsertRowAfter(1, grid.CreateRow(3), FALSE));
    EXPECT_EQ(4, grid.InsertRowAfter(99, grid.CreateRow(3), FALSE));   // appended: count - 1
    EXPECT_EQ(0, grid.InsertRowBefore(99, grid.CreateRow(3), FALSE));  // at the head
    LayOut();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), grid.RowIds());
}

TEST_F(GridRows, VirtualModeRefusesInsertionsAndRemovals) {
    grid.EnableVirtualMode(TRUE);
    CQelPGridRow* pRow = grid.CreateRow(3);
    EXPECT_EQ(-1, grid.InsertRowAfter(0, pRow, FALSE));
    EXPECT_EQ(-1, grid.InsertRowBefore(0, pRow, FALSE));
    CList<POSITION, POSITION> lstPositions;
    CList<CQelPGridRow*, CQelPGridRow*> lstRows;
    lstRows.AddTail(pRow);
    EXPECT_EQ(0, grid.RemoveRows(lstPositions, lstRows));
    EXPECT_EQ(0, grid.GetRowCount());
    delete pRow;
}

TEST_F(GridRows, LookUpOutsideTheIdsGivesNoRow) {
    grid.AddRows(5);
    LayOut();
    EXPECT_EQ(nullptr, grid.GetRow(5));
    EXPECT_EQ(nullptr, grid.GetRow(-1));
    EXPECT_NE(nullptr, grid.GetRow(4));
    // Without a layout since the change, the list is walked.
    grid.AddRow(grid.CreateRow(3), FALSE);
    EXPECT_FALSE(grid.m_bRowIndexValid);
    EXPECT_NE(nullptr, grid.GetRow(5));
    EXPECT_EQ(nullptr, grid.GetRow(6));
}

TEST_F(GridRows, LookUpAfterALayoutUsesTheIndexOfPlacedRows) {
    grid.AddRows(10);
    LayOut();
    EXPECT_TRUE(grid.m_bRowIndexValid);
    ASSERT_EQ(10, grid.m_arrRowsById.GetSize());
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(grid.m_arrRowsById[i], grid.GetRow(i));
        EXPECT_EQ(i, grid.GetRow(i)->GetRowId());
    }
}

TEST_F(GridRows, WithGroupColumnsNoIdPastTheDisplayGivesARow) {
    grid.AddRows(4);
    ASSERT_EQ(0, grid.GetColumnsInfo().InsertGroupColumn(0, 1));
    ASSERT_EQ(1, grid.GetColumnsInfo().InsertGroupColumn(1, 2));
    LayOut();
    // The four rows share their (empty) values: one group row per level heads them.
    const int nShown = (int)grid.m_lstTerminalItems.GetCount();
    ASSERT_EQ(6, nShown);
    EXPECT_NE(nullptr, grid.GetRow(nShown - 1));
    for (int nId = nShown; nId < nShown + 4; nId++) EXPECT_EQ(nullptr, grid.GetRow(nId)) << nId;
    // The same while the rows changed since the layout.
    grid.AddRow(grid.CreateRow(3), FALSE);
    for (int nId = nShown; nId < nShown + 4; nId++) EXPECT_EQ(nullptr, grid.GetRow(nId)) << nId;
}

TEST_F(GridRows, RemovalRefusesNoRowAndForeignRows) {
    EXPECT_FALSE(grid.RemoveRow(NULL));
    CQelPGridRow* pForeign = grid.CreateRow(3);
    EXPECT_FALSE(grid.RemoveRow(pForeign));
    EXPECT_FALSE(grid.RemoveRowAt(NULL));
    delete pForeign;
}

// Removing the active row lets go of it however it was named: with its
// selected flag set or not, laid out or not.
class GridRemoveActive : public GridRows, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(GridRemoveActive, ClearsTheSelectionAndEveryPointer) {
    const bool bFlagSet = std::get<0>(GetParam());
    const bool bRecalc = std::get<1>(GetParam());
    grid.AddRows(4);
    LayOut();
    CQelPGridRow* pRow = grid.GetRow(2);
    grid.MakeActive(pRow, 1);
    if (bFlagSet) pRow->Select(TRUE);

    ASSERT_TRUE(grid.RemoveRow(pRow, bRecalc));
    EXPECT_EQ(-1, grid.m_idActive.m_nRow);
    EXPECT_EQ(-1, grid.m_idActive.m_nColumn);
    EXPECT_EQ(-1, grid.m_idLastSel.m_nRow);
    EXPECT_EQ(-1, grid.m_idLastSel.m_nColumn);
    EXPECT_EQ(nullptr, grid.m_pSelRow);
    EXPECT_EQ(nullptr, grid.m_pLastSelRow);
    EXPECT_EQ(nullptr, grid.m_pSelItem);
    EXPECT_EQ(nullptr, grid.m_pLastSelItem);
    EXPECT_EQ(nullptr, grid.GetCurSel());
    // The display no longer holds the freed row, even before a layout.
    EXPECT_EQ(nullptr, grid.m_lstTerminalItems.Find(pRow));
    EXPECT_EQ(3, grid.GetRowCount());
    FlushEvents();
    LayOut();
    EXPECT_EQ((std::vector<int>{0, 1, 2}), grid.RowIds());
}

INSTANTIATE_TEST_SUITE_P(FlagAndRecalc, GridRemoveActive, ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(GridRows, RemovingAnotherRowKeepsTheActiveOne) {
    grid.AddRows(4);
    LayOut();
    CQelPGridRow* pActive = grid.GetRow(1);
    grid.MakeActive(pActive, 0);
    ASSERT_TRUE(grid.RemoveRow(grid.GetRow(3), FALSE));
    EXPECT_EQ(pActive, grid.m_pSelRow);
    EXPECT_EQ(1, grid.m_idActive.m_nRow);
}

TEST_F(GridRows, RemovingAParentKeepsItsChildrenWithoutOne) {
    CQelPGridRow* pGroup = GroupRow();
    grid.AddRow(pGroup, FALSE);
    CQelPGridRow* pChild = grid.CreateRow(3);
    ASSERT_TRUE(pGroup->AddSubItem(pChild, FALSE));
    ASSERT_TRUE(grid.RemoveRow(pGroup, FALSE));
    EXPECT_EQ(nullptr, pChild->GetParent());
    EXPECT_EQ(1, grid.GetRowCount());
}

// Removing a batch (as cutting and clearing ranges do) takes the rows named by
// position, then those named by pointer, lays nothing out and counts them.
TEST_F(GridRows, RemovingABatchTakesPositionsThenRowsWithoutALayout) {
    grid.AddRows(5);
    LayOut();
    CQelPGridRow* pKept1 = grid.GetRow(1);
    CQelPGridRow* pKept3 = grid.GetRow(3);
    CList<POSITION, POSITION> lstPositions;
    lstPositions.AddTail(grid.m_lstItems.FindIndex(0));
    lstPositions.AddTail(grid.m_lstItems.FindIndex(2));
    CList<CQelPGridRow*, CQelPGridRow*> lstRows;
    lstRows.AddTail(grid.GetRow(4));

    EXPECT_EQ(3, grid.RemoveRows(lstPositions, lstRows));
    EXPECT_FALSE(grid.m_bPostAdjustLayout);
    ASSERT_EQ(2, grid.GetRowCount());
    EXPECT_EQ(pKept1, grid.m_lstItems.GetHead());
    EXPECT_EQ(pKept3, grid.m_lstItems.GetTail());
}

TEST_F(GridRows, RemoveAllEmptiesTheGrid) {
    grid.AddRows(4);
    LayOut();
    grid.MakeActive(grid.GetRow(0), 0);
    grid.RemoveAll();
    EXPECT_EQ(0, grid.GetRowCount());
    EXPECT_EQ(nullptr, grid.GetRow(0));
    EXPECT_EQ(nullptr, grid.m_pSelRow);
    EXPECT_EQ(-1, grid.m_idActive.m_nRow);
    EXPECT_EQ(0, grid.GetVertScrollPos());
}

// Emptying a grouped, scrolled grid: the group rows go with the rows, the
// display list empties, the view returns to the top and one layout follows.
TEST_F(GridRows, RemoveAllTakesTheGroupRowsAndTheScrollAndLaysOutOnce) {
    grid.AddRows(60);
    ASSERT_EQ(0, grid.GetColumnsInfo().InsertGroupColumn(0, 1));
    LayOut();
    ASSERT_GT(grid.GetRowCount(TRUE), 60);
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    ASSERT_GT(grid.GetVertScrollPos(), 0);
    const int nLayouts = grid.layouts;
    grid.RemoveAll();
    EXPECT_EQ(nLayouts + 1, grid.layouts);
    EXPECT_EQ(0, grid.GetRowCount(TRUE));
    EXPECT_TRUE(grid.m_lstTerminalItems.IsEmpty());
    EXPECT_EQ(0, grid.GetVertScrollPos());
    EXPECT_EQ(nullptr, grid.GetRow(0));
}

TEST_F(GridRows, AThreeLineRowAddsTwoExtraLinesAndItsDeletionTakesThem) {
    CQelPGridRow* pRow = grid.CreateMultiLineRow(3);
    EXPECT_EQ(3, pRow->GetLinesNumber());
    grid.AddRow(pRow, FALSE);
    EXPECT_EQ(2, grid.m_nExtraLinesTotal);
    ASSERT_TRUE(grid.RemoveRow(pRow, FALSE));
    EXPECT_EQ(0, grid.m_nExtraLinesTotal);
}

TEST_F(GridRows, AMultiLineRowUnderACollapsedRowCountsNothingAndItsDeletionTakesNothing) {
    CQelPGridRow* pGroup = GroupRow();
    grid.AddRow(pGroup, FALSE);
    CQelPGridRow* pChild = grid.CreateMultiLineRow(4);
    ASSERT_TRUE(pGroup->AddSubItem(pChild, FALSE));
    EXPECT_EQ(3, grid.m_nExtraLinesTotal);
    ASSERT_TRUE(pGroup->Expand(FALSE));
    EXPECT_EQ(0, grid.m_nExtraLinesTotal);
    ASSERT_TRUE(grid.RemoveRow(pChild, FALSE));
    EXPECT_EQ(0, grid.m_nExtraLinesTotal);
    EXPECT_FALSE(pGroup->Expand(TRUE));  // no children left
}

TEST_F(GridRows, ExpandingCountsEveryDescendant) {
    CQelPGridRow* pTop = GroupRow();
    grid.AddRow(pTop, FALSE);
    CQelPGridRow* pMiddle = GroupRow(2);
    ASSERT_TRUE(pTop->AddSubItem(pMiddle, FALSE));
    CQelPGridRow* pLeaf = grid.CreateMultiLineRow(3);
    ASSERT_TRUE(pMiddle->AddSubItem(pLeaf, FALSE));
    EXPECT_EQ(1 + 2, grid.m_nExtraLinesTotal);
    ASSERT_TRUE(pTop->Expand(FALSE));
    EXPECT_EQ(0, grid.m_nExtraLinesTotal);
    ASSERT_TRUE(pMiddle->Expand(FALSE));
    ASSERT_TRUE(pTop->Expand(TRUE));
    EXPECT_EQ(1, grid.m_nExtraLinesTotal);  // the leaf stays under its collapsed parent
}

TEST_F(GridRows, RandomTreeChangesKeepTheExtraLinesEqualToARecount) {
    std::mt19937 random(1234);
    std::vector<CQelPGridRow*> rows;
    for (int step = 0; step < 400; step++) {
        const int nAction = rows.empty() ? 0 : (int)(random() % 5);
        if (nAction <= 1) {
            CQelPGridRow* pRow = GroupRow(1 + (int)(random() % 4));
            if (nAction == 1 && !rows.empty()) {
                CQelPGridRow* pParent = rows[random() % rows.size()];
                ASSERT_TRUE(pParent->AddSubItem(pRow, FALSE));
            } else {
                grid.AddRow(pRow, FALSE);
            }
            rows.push_back(pRow);
        } else if (nAction <= 3) {
            rows[random() % rows.size()]->Expand(nAction == 2);
        } else {
            const size_t nAt = random() % rows.size();
            ASSERT_TRUE(grid.RemoveRow(rows[nAt], FALSE));
            rows.erase(rows.begin() + (long)nAt);
        }
        ASSERT_EQ(RecountExtraLines(), grid.m_nExtraLinesTotal) << "step " << step;
    }
}

TEST_F(GridRows, AHiddenRowTakesAnIdButNoRoom) {
    CQelPGridRow* pGroup = GroupRow();
    grid.AddRow(pGroup, FALSE);
    CQelPGridRow* pChild = grid.CreateRow(3);
    ASSERT_TRUE(pGroup->AddSubItem(pChild, FALSE));
    CQelPGridRow* pAfter = grid.CreateRow(3);
    grid.AddRow(pAfter, FALSE);
    LayOut();
    ASSERT_FALSE(pChild->GetRect().IsRectEmpty());
    EXPECT_EQ(pChild->GetRect().bottom, pAfter->GetRect().top);

    // Expanding an expanded row changes nothing.
    grid.layouts = 0;
    EXPECT_FALSE(pGroup->Expand(TRUE));
    EXPECT_EQ(0, grid.layouts);

    ASSERT_TRUE(pGroup->Expand(FALSE));
    EXPECT_TRUE(pChild->GetRect().IsRectEmpty());
    EXPECT_EQ(1, pChild->GetRowId()) << "the hidden row keeps its place in the ids";
    EXPECT_EQ(2, pAfter->GetRowId());
    EXPECT_EQ(pGroup->GetRect().bottom, pAfter->GetRect().top) << "and takes no room";
}

TEST_F(GridRows, WithoutRowCheckBoxesTheCheckStateStays) {
    CQelPGridRow* pRow = grid.CreateRow(3);
    grid.AddRow(pRow, FALSE);
    ASSERT_FALSE(grid.HasRowCheckBoxes());
    pRow->SetCheck(1);
    pRow->ToggleCheck();
    EXPECT_EQ(0, pRow->GetCheck());
    grid.m_bRowCheckBoxes = TRUE;
    pRow->SetCheck(1);
    EXPECT_EQ(1, pRow->GetCheck());
    pRow->ToggleCheck();
    EXPECT_EQ(0, pRow->GetCheck());
}

TEST_F(GridRows, ARangeOfRowsCountsTheLinesOfItsRows) {
    grid.AddRow(grid.CreateRow(3), FALSE);
    grid.AddRow(grid.CreateMultiLineRow(3), FALSE);
    grid.AddRow(grid.CreateRow(3), FALSE);
    grid.AddRow(grid.CreateRow(3), FALSE);
    LayOut();
    EXPECT_EQ(5, grid.GetVisibleRowCountInRange(0, 3, TRUE)) << "1 + 3 + 1 lines";
    EXPECT_EQ(5, grid.GetVisibleRowCountInRange(3, 0, TRUE)) << "the ends swapped";
    EXPECT_EQ(3, grid.GetVisibleRowCountInRange(1, 2, FALSE));
    EXPECT_EQ(0, grid.GetVisibleRowCountInRange(-1, 2, TRUE));
    EXPECT_EQ(1, grid.GetVisibleRowCountInRange(3, 9, TRUE)) << "past the end: the rows there are";

    grid.RemoveAll();
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(10);
    EXPECT_EQ(5, grid.GetVisibleRowCountInRange(5, 20, TRUE));
    EXPECT_EQ(0, grid.GetVisibleRowCountInRange(12, 15, TRUE));
    grid.EnableVirtualMode(FALSE);
}

TEST_F(GridRows, SubRowsGoAfterTheLastDescendantOfTheirParent) {
    CQelPGridRow* pGroup = GroupRow();
    grid.AddRow(pGroup, FALSE);
    CQelPGridRow* pFirst = GroupRow();
    ASSERT_TRUE(pGroup->AddSubItem(pFirst, FALSE));
    CQelPGridRow* pGrandChild = grid.CreateRow(3);
    ASSERT_TRUE(pFirst->AddSubItem(pGrandChild, FALSE));
    CQelPGridRow* pOther = grid.CreateRow(3);
    grid.AddRow(pOther, FALSE);
    // Ids no longer match list places: a row inserted at the head moves them.
    grid.InsertRowBefore(0, grid.CreateRow(3), FALSE);

    CQelPGridRow* pSecond = grid.CreateRow(3);
    ASSERT_TRUE(pGroup->AddSubItem(pSecond, FALSE));
    std::vector<CQelPGridRow*> order;
    for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;) order.push_back(grid.m_lstItems.GetNext(pos));
    ASSERT_EQ(6u, order.size());
    EXPECT_EQ(pGroup, order[1]);
    EXPECT_EQ(pFirst, order[2]);
    EXPECT_EQ(pGrandChild, order[3]);
    EXPECT_EQ(pSecond, order[4]);
    EXPECT_EQ(pOther, order[5]);
}

TEST_F(GridRows, ARowMadeLikeTheRibbonsKeepsItsDataAndItsText) {
    CQelPGridRow* pParent = grid.CreateTextRow(_T("Commands"));
    grid.AddRow(pParent, FALSE);
    CQelPGridRow* pRow = new CQelPGridRow(0, (DWORD_PTR)0x5A5A);
    pRow->AddItem(new CQelPGridItem(COleVariant(_T("Paste"))));
    ASSERT_TRUE(pParent->AddSubItem(pRow, FALSE));
    LayOut();
    EXPECT_EQ((DWORD_PTR)0x5A5A, pRow->GetData());
    ASSERT_EQ(1, pRow->GetItemCount());
    EXPECT_EQ(CString(_T("Paste")), pRow->GetItem(0)->GetLabel());
    EXPECT_EQ(pParent, pRow->GetParent());
    EXPECT_EQ(pRow, grid.GetRow(1));
}

TEST_F(GridRows, FactoriesMakeTheirRows) {
    CQelPGridRow* pText = grid.CreateTextRow(_T("x"));
    EXPECT_TRUE(pText->IsGroup());
    ASSERT_EQ(1, pText->GetItemCount());
    EXPECT_EQ(VT_BSTR, pText->GetItem(0)->GetValue().vt);
    EXPECT_FALSE(pText->GetItem(0)->IsEnabled());
    delete pText;

    CQelPGridRow* pOneLine = grid.CreateMultiLineRow(0);
    EXPECT_EQ(1, pOneLine->GetLinesNumber());
    EXPECT_EQ(3, pOneLine->GetItemCount());
    delete pOneLine;

    CQelPGridRow* pRow = grid.CreateRow(3);
    ASSERT_EQ(3, pRow->GetItemCount());
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(pRow->GetItem(i)->IsKindOf(RUNTIME_CLASS(CQelPGridItem)));
        EXPECT_EQ(i, pRow->GetItem(i)->GetColumnId());
        EXPECT_EQ(pRow, pRow->GetItem(i)->GetOwnerRow());
    }
    delete pRow;
}

}  // namespace

namespace {

// Item classes for the grid's item factory: one registered for a column, one
// as the default of the others, one that refuses its cell and a class that
// is no item at all (the last two count their deletions).
class GridColumnClassItem : public CQelPGridItem {
    DECLARE_DYNCREATE(GridColumnClassItem)
};
IMPLEMENT_DYNCREATE(GridColumnClassItem, CQelPGridItem)

class GridDefaultClassItem : public CQelPGridItem {
    DECLARE_DYNCREATE(GridDefaultClassItem)
};
IMPLEMENT_DYNCREATE(GridDefaultClassItem, CQelPGridItem)

class GridRefusingClassItem : public CQelPGridItem {
    DECLARE_DYNCREATE(GridRefusingClassItem)
public:
    ~GridRefusingClassItem() override { deleted++; }
    BOOL OnCreate(int, int nColumn) override { return nColumn != 2; }
    static int deleted;
};
IMPLEMENT_DYNCREATE(GridRefusingClassItem, CQelPGridItem)
int GridRefusingClassItem::deleted = 0;

class GridNotAnItem : public CObject {
    DECLARE_DYNCREATE(GridNotAnItem)
public:
    ~GridNotAnItem() override { deleted++; }
    static int deleted;
};
IMPLEMENT_DYNCREATE(GridNotAnItem, CObject)
int GridNotAnItem::deleted = 0;

// A grid whose columns name their item classes.
class ItemClassGrid : public TestGrid {
public:
    using CQelPGridCtrl::m_mapItemsRTC;
    using CQelPGridCtrl::m_pDefaultItemRTC;
};

TEST(GridItemFactory, AnItemIsOfItsColumnsClassElseOfTheDefaultClassElseAPlainItem) {
    GridOwner owner;
    ItemClassGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(4);

    CQelPGridRow* pPlain = grid.CreateRow(4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(RUNTIME_CLASS(CQelPGridItem), pPlain->GetItem(i)->GetRuntimeClass()) << i;
    delete pPlain;

    grid.m_mapItemsRTC.SetAt(1, RUNTIME_CLASS(GridColumnClassItem));
    grid.m_pDefaultItemRTC = RUNTIME_CLASS(GridDefaultClassItem);
    CQelPGridRow* pRow = grid.CreateRow(4);
    ASSERT_EQ(4, pRow->GetItemCount());
    const CRuntimeClass* expected[] = {RUNTIME_CLASS(GridDefaultClassItem), RUNTIME_CLASS(GridColumnClassItem),
                                       RUNTIME_CLASS(GridDefaultClassItem), RUNTIME_CLASS(GridDefaultClassItem)};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(expected[i], pRow->GetItem(i)->GetRuntimeClass()) << i;
        EXPECT_EQ(i, pRow->GetItem(i)->GetColumnId());
        EXPECT_EQ(pRow, pRow->GetItem(i)->GetOwnerRow());
    }
    delete pRow;
}

TEST(GridItemFactory, AClassThatMakesNoItemOrAnItemRefusingItsCellGivesNone) {
    GridOwner owner;
    ItemClassGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(3);

    grid.m_mapItemsRTC.SetAt(0, RUNTIME_CLASS(GridNotAnItem));
    GridNotAnItem::deleted = 0;
    EXPECT_EQ(nullptr, grid.CreateItem(0, 0));
    EXPECT_EQ(1, GridNotAnItem::deleted);

    grid.m_pDefaultItemRTC = RUNTIME_CLASS(GridRefusingClassItem);
    GridRefusingClassItem::deleted = 0;
    EXPECT_EQ(nullptr, grid.CreateItem(0, 2));
    EXPECT_EQ(1, GridRefusingClassItem::deleted);
    CQelPGridItem* pItem = grid.CreateItem(0, 1);
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ(RUNTIME_CLASS(GridRefusingClassItem), pItem->GetRuntimeClass());
    delete pItem;
}

}  // namespace
