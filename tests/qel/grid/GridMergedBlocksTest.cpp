// Merged blocks: MergeRange and its refusals, the block's rectangle over the
// items it covers (a block partly above the rows, a two-line row, a missing
// anchor), the drawing queue and a paint that draws each block once by its
// main item, the active item of a block, and selections that grow over
// blocks, a block reached only through another's growth included; the
// button, the in-place edit and the selection frame of a block, and a row
// that redraws the blocks reaching into it.
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridMergedCells.h"
#include "CQelPGridRow.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"

namespace {

// An item that keeps the rectangles it was drawn over.
class DrawnItem : public CQelPGridItem {
public:
    explicit DrawnItem(const COleVariant& value = COleVariant()) : CQelPGridItem(value) {}
    void OnDrawValue(CDC* pDC, CRect rect) override {
        drawn.push_back(rect);
        CRect rectClip;
        pDC->GetClipBox(rectClip);
        clips.push_back(rectClip);
        CQelPGridItem::OnDrawValue(pDC, rect);
    }
    std::vector<CRect> drawn;
    std::vector<CRect> clips;  // the clip box of each draw
};

class GridMerged : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 400, 300));
        grid.AddColumns(4, 80);
        grid.AddRows(20);
        grid.AdjustLayout();
    }
    CQelPGridItem* Item(int nRow, int nColumn) { return grid.GetRow(nRow)->GetItem(nColumn); }
    // The union of the rectangles of the items of a range (columns in
    // index order).
    CRect ItemsUnion(const CQelPGridRange& range) {
        CRect rect(0, 0, 0, 0);
        for (int r = range.m_nTop; r <= range.m_nBottom; r++)
            for (int c = range.m_nLeft; c <= range.m_nRight; c++) rect.UnionRect(rect, Item(r, c)->GetRect());
        return rect;
    }
    // Puts drawn items in the cells of a range (before it is merged).
    void UseDrawnItems(const CQelPGridRange& range) {
        for (int r = range.m_nTop; r <= range.m_nBottom; r++)
            for (int c = range.m_nLeft; c <= range.m_nRight; c++)
                grid.GetRow(r)->ReplaceItem(c, new DrawnItem(COleVariant(_T("t"))));
        grid.AdjustLayout();
    }
    CQelPGridRange OnlyRange() {
        CQelPGridRange range;
        EXPECT_EQ(1, grid.GetSelectionCount());
        grid.GetSelection(0, range);
        return range;
    }

    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridMerged, EveryItemOfTheRangeSharesOneBlockCoveringTheirRectangles) {
    Item(2, 1)->SetValue(COleVariant(_T("main")), FALSE);
    Item(3, 2)->SetValue(COleVariant(_T("covered")), FALSE);
    const CQelPGridRange range(1, 2, 2, 3);
    ASSERT_TRUE(grid.MergeRange(range));

    CQelPGridMergedCells* pBlock = Item(2, 1)->GetMergedRange();
    ASSERT_NE(nullptr, pBlock);
    EXPECT_EQ(4, pBlock->GetRefCount());
    for (int r = 2; r <= 3; r++)
        for (int c = 1; c <= 2; c++) {
            EXPECT_EQ(pBlock, Item(r, c)->GetMergedRange()) << r << "," << c;
            EXPECT_EQ(Item(2, 1), Item(r, c)->GetMergedMainItem()) << r << "," << c;
        }
    EXPECT_EQ(nullptr, Item(1, 1)->GetMergedRange());
    EXPECT_EQ(nullptr, Item(2, 3)->GetMergedRange());
    EXPECT_EQ(ItemsUnion(range), Item(3, 2)->GetMergedRect());
    // A covered item shows the main item's text.
    EXPECT_EQ(CString(_T("main")), Item(3, 2)->GetLabel());
    EXPECT_TRUE(Item(3, 2)->IsTextWrapped());

    // Taken apart, every item is free again and shows its own text.
    EXPECT_TRUE(grid.UnmergeRange(CQelPGridRange(2, 3, 2, 3)));
    for (int r = 2; r <= 3; r++)
        for (int c = 1; c <= 2; c++) EXPECT_EQ(nullptr, Item(r, c)->GetMergedRange()) << r << "," << c;
    EXPECT_EQ(CString(_T("covered")), Item(3, 2)->GetLabel());
    EXPECT_FALSE(grid.UnmergeRange(CQelPGridRange(1, 2, 2, 3)));
}

TEST_F(GridMerged, ARangeThatCannotBeMergedChangesNothing) {
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    struct Case {
        const char* name;
        CQelPGridRange range;
    } cases[] = {
        {"one item", CQelPGridRange(0, 0, 0, 0)},
        {"a negative value", CQelPGridRange(-1, 0, 1, 1)},
        {"over a block", CQelPGridRange(0, 3, 1, 4)},
        {"past the last row", CQelPGridRange(0, 19, 0, 20)},
        {"past the last column", CQelPGridRange(3, 0, 4, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(grid.MergeRange(c.range)) << c.name;
        EXPECT_EQ(nullptr, Item(0, 0)->GetMergedRange()) << c.name;
        EXPECT_EQ(nullptr, Item(4, 0)->GetMergedRange()) << c.name;
        EXPECT_EQ(nullptr, Item(19, 0)->GetMergedRange()) << c.name;
        EXPECT_EQ(4, Item(2, 1)->GetMergedRange()->GetRefCount()) << c.name;
    }
}

TEST_F(GridMerged, ABlockPartlyAboveTheRowsAnchorsAtItsFirstItemInsideAndCoversTheWholeRange) {
    const CQelPGridRange range(1, 2, 2, 5);
    ASSERT_TRUE(grid.MergeRange(range));
    for (int i = 0; i < 4; i++) grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    const CRect list = grid.GetListArea();
    ASSERT_LT(Item(2, 1)->GetRect().bottom, list.top) << "row 2 is above the rows area";
    ASSERT_GE(Item(3, 1)->GetRect().bottom, list.top);

    CQelPGridMergedCells* pBlock = Item(2, 1)->GetMergedRange();
    EXPECT_EQ(3, pBlock->m_nAnchorRow);
    EXPECT_EQ(1, pBlock->m_nAnchorColumn);
    EXPECT_FALSE(pBlock->m_bAnchored) << "the rectangle was computed";
    EXPECT_EQ(ItemsUnion(range), pBlock->m_rect);
    EXPECT_LT(pBlock->m_rect.top, list.top);
    EXPECT_TRUE(grid.GetPendingMergedItems().IsEmpty());
}

TEST_F(GridMerged, ABlockOverATwoLineRowCoversBothLines) {
    grid.GetRow(3)->SetLinesNumber(2);
    grid.AdjustLayout();
    ASSERT_EQ(2 * grid.GetRow(2)->GetRect().Height(), grid.GetRow(3)->GetRect().Height());
    const CQelPGridRange range(0, 2, 1, 4);
    ASSERT_TRUE(grid.MergeRange(range));
    const CRect rect = Item(2, 0)->GetMergedRect();
    EXPECT_EQ(Item(2, 0)->GetRect().top, rect.top);
    EXPECT_EQ(Item(4, 1)->GetRect().bottom, rect.bottom);
    EXPECT_EQ(ItemsUnion(range), rect);
}

// Without a tree column, column 0 is the one whose width carries the row
// indent: with column 0 moved to the end, a block over columns 1-2 anchored
// at column 2 reaches left by column 1's own width, to where its first item
// starts.
TEST_F(GridMerged, WithoutATreeColumnColumnZeroCarriesTheIndent) {
    ASSERT_EQ(-1, grid.GetTreeColumn());
    grid.GetColumnsInfo().MoveColumn(4, 0);  // display order 1, 2, 3, 0
    grid.AdjustLayout();
    ASSERT_LT(0, grid.GetGroupsIndent() + grid.GetRowIndent());
    CRect rect;
    grid.CalcMergedRect(rect, CQelPGridRange(1, 2, 2, 3), CQelPGridCellId(2, 2));
    EXPECT_EQ(Item(2, 2)->GetRect().left - 80, rect.left);
    EXPECT_EQ(Item(2, 1)->GetRect().left, rect.left);
    EXPECT_EQ(Item(2, 2)->GetRect().right, rect.right);
}

TEST_F(GridMerged, AMissingAnchorGivesAnEmptyRectangle) {
    CRect rect(1, 2, 3, 4);
    EXPECT_TRUE(grid.CalcMergedRect(rect, CQelPGridRange(0, 0, 1, 1), CQelPGridCellId(100, 0)).IsRectEmpty());
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_TRUE(grid.CalcMergedRect(rect, CQelPGridRange(0, 0, 9, 1), CQelPGridCellId(0, 9)).IsRectEmpty());
}

TEST_F(GridMerged, AdjacentItemsOfABlockQueueOnceAndAPaintDrawsTheBlockOnceByItsMainItem) {
    const CQelPGridRange range(1, 2, 2, 3);
    UseDrawnItems(range);
    ASSERT_TRUE(grid.MergeRange(range));

    grid.QueueMergedItem(Item(2, 1));
    grid.QueueMergedItem(Item(2, 2));
    EXPECT_EQ(1, grid.GetMergedItemsToDraw().GetCount());
    grid.QueueMergedItem(Item(3, 1));
    EXPECT_EQ(1, grid.GetMergedItemsToDraw().GetCount());
    grid.QueueMergedItem(Item(0, 0));  // not merged
    EXPECT_EQ(1, grid.GetMergedItemsToDraw().GetCount());
    DibCanvas scratch(400, 300);
    grid.DrawMergedBlocks(CDC::FromHandle(scratch.dc()));
    EXPECT_TRUE(grid.GetMergedItemsToDraw().IsEmpty());

    for (int r = 2; r <= 3; r++)
        for (int c = 1; c <= 2; c++) static_cast<DrawnItem*>(Item(r, c))->drawn.clear();
    DibCanvas canvas(400, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const std::vector<CRect>& mainDrawn = static_cast<DrawnItem*>(Item(2, 1))->drawn;
    ASSERT_EQ(1u, mainDrawn.size());
    EXPECT_EQ(ItemsUnion(range), mainDrawn[0]);
    EXPECT_TRUE(static_cast<DrawnItem*>(Item(2, 2))->drawn.empty());
    EXPECT_TRUE(static_cast<DrawnItem*>(Item(3, 1))->drawn.empty());
    EXPECT_TRUE(static_cast<DrawnItem*>(Item(3, 2))->drawn.empty());
    EXPECT_TRUE(grid.GetMergedItemsToDraw().IsEmpty());
}

// A block that starts in a frozen column is drawn from its own left edge:
// only a block that starts right of the frozen columns is cut at their edge.
TEST_F(GridMerged, ABlockStartingInAFrozenColumnIsDrawnFromItsOwnLeftEdge) {
    grid.GetColumnsInfo().SetFrozenColumns(1);
    const CQelPGridRange range(0, 2, 1, 3);
    UseDrawnItems(range);
    ASSERT_TRUE(grid.MergeRange(range));
    const int xFrozenEdge = grid.GetListArea().left + grid.GetColumnsInfo().GetFrozenWidth();
    const CRect rectBlock = ItemsUnion(range);
    ASSERT_LT(rectBlock.left, xFrozenEdge);
    ASSERT_LT(xFrozenEdge, rectBlock.right);

    DibCanvas canvas(400, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const std::vector<CRect>& clips = static_cast<DrawnItem*>(Item(2, 0))->clips;
    ASSERT_EQ(1u, clips.size());
    EXPECT_EQ(std::max(rectBlock.left, grid.GetListArea().left), clips[0].left);
    EXPECT_LE(rectBlock.right, clips[0].right);
}

TEST_F(GridMerged, APaintedBlockHasNoLineBetweenItsColumns) {
    // Items draw their own borders: the block draws one around itself.
    grid.m_bGridItemBorders = TRUE;
    QelP_GRID_COLOR_DATA colors;
    colors.m_clrBackground = RGB(250, 250, 240);
    colors.m_clrVertLine = RGB(0, 160, 0);
    grid.SetColorTheme(colors);
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    DibCanvas canvas(400, 300);
    canvas.Fill(RGB(1, 2, 3));
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);

    // The vertical line between columns 1 and 2 runs through every row but
    // the block's.
    int x = -1;
    for (int i = Item(0, 1)->GetRect().CenterPoint().x; i < Item(0, 2)->GetRect().CenterPoint().x && x < 0; i++)
        if (canvas.Pixel(i, Item(0, 1)->GetRect().CenterPoint().y) == RGB(0, 160, 0)) x = i;
    ASSERT_GE(x, 0) << "the line between the columns in row 0";
    EXPECT_EQ(RGB(0, 160, 0), canvas.Pixel(x, Item(5, 1)->GetRect().CenterPoint().y));
    EXPECT_NE(RGB(0, 160, 0), canvas.Pixel(x, Item(2, 1)->GetRect().CenterPoint().y));
    EXPECT_NE(RGB(0, 160, 0), canvas.Pixel(x, Item(3, 1)->GetRect().CenterPoint().y));
}

TEST_F(GridMerged, TheActiveItemOfABlockIsItsMainItem) {
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(3, 2), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    EXPECT_EQ(Item(2, 1), grid.GetCurSelItem());
    EXPECT_EQ(grid.GetRow(2), grid.GetCurSel());
}

TEST_F(GridMerged, SelectionsGrowOverBlocks) {
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));  // A
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(0, 3, 0, 5)));  // B, next to A's bottom row

    // A click on a covered item selects the whole block.
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(3, 2), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    EXPECT_EQ(CQelPGridRange(1, 2, 2, 3), OnlyRange());
    EXPECT_TRUE(Item(2, 1)->IsSelected());
    EXPECT_TRUE(Item(3, 2)->IsSelected());

    // Extending from (2, 0) to A's item reaches A, and A's rows reach B,
    // which the first range did not touch.
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(2, 0), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    EXPECT_EQ(CQelPGridRange(0, 2, 0, 2), OnlyRange());
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(2, 1), GRID_SEL_BY_DRAG | GRID_SEL_EXTEND, FALSE));
    EXPECT_EQ(CQelPGridRange(0, 2, 2, 5), OnlyRange());
    EXPECT_TRUE(Item(5, 0)->IsSelected());
    EXPECT_TRUE(Item(5, 2)->IsSelected());
    EXPECT_FALSE(Item(6, 0)->IsSelected());
}

TEST_F(GridMerged, ExtendingARangeFindsEveryBlockItReaches) {
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(2, 4, 3, 4)));
    CQelPGridRange range(1, 3, 1, 3);
    EXPECT_TRUE(grid.ExtendRangeToMergedCells(range));
    EXPECT_EQ(CQelPGridRange(1, 2, 2, 3), range);
    CQelPGridRange below(2, 3, 2, 4);
    EXPECT_TRUE(grid.ExtendRangeToMergedCells(below));
    EXPECT_EQ(CQelPGridRange(1, 2, 3, 4), below);
    CQelPGridRange outside(0, 10, 3, 12);
    EXPECT_FALSE(grid.ExtendRangeToMergedCells(outside));
    CQelPGridRange invalid(-1, 2, 1, 3);
    EXPECT_FALSE(grid.ExtendRangeToMergedCells(invalid));
}

TEST_F(GridMerged, TheButtonOfABlockSitsAtTheBlocksRightEdgeOverItsWholeHeight) {
    const CQelPGridRange range(1, 2, 2, 3);
    Item(2, 1)->SetFlags(QelGridItemHasBrowse);
    ASSERT_TRUE(grid.MergeRange(range));
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(2, 1), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    const CRect block = ItemsUnion(range);
    ASSERT_EQ(block, Item(2, 1)->GetMergedRect());
    const CRect button = Item(2, 1)->GetButtonRect();
    EXPECT_EQ(block.right, button.right);
    EXPECT_EQ(block.right - grid.GetButtonWidth() + 3, button.left);
    EXPECT_EQ(block.top + 1, button.top);
    EXPECT_EQ(block.bottom, button.bottom) << "the button reaches the block's last row";

    // A read-only grid shows no button.
    grid.SetReadOnly(TRUE);
    Item(2, 1)->AdjustButtonRect();
    EXPECT_TRUE(Item(2, 1)->GetButtonRect().IsRectEmpty());
}

TEST_F(GridMerged, TheInPlaceEditOfABlockCoversTheShownPartOfTheBlock) {
    const CQelPGridRange range(1, 2, 2, 5);
    ASSERT_TRUE(grid.MergeRange(range));
    const int s2 = g_QelGlobalUtils.ScaleByDPI(2);
    const int s3 = g_QelGlobalUtils.ScaleByDPI(3);
    struct Case {
        const char* name;
        int linesDown;  // rows scrolled before the edit is placed
    } cases[] = {{"whole block shown", 0}, {"block partly above the rows", 4}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.linesDown; i++) grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
        const CRect block = ItemsUnion(range);
        const CRect list = grid.GetListArea();
        ASSERT_EQ(block, Item(2, 1)->GetMergedRect()) << c.name;
        CRect edit, spin;
        Item(2, 1)->AdjustInPlaceEditRect(edit, spin);
        // The block kept inside the data area, 2 pixels off at the top and
        // the bottom, and the single-line offset from the top.
        EXPECT_EQ(std::max(block.top, list.top) + s2 + grid.GetEditTopMargin(), edit.top) << c.name;
        EXPECT_EQ(std::min(block.bottom, list.bottom) - s2, edit.bottom) << c.name;
        EXPECT_EQ(block.left + s3 - grid.GetEditLeftMargin(), edit.left) << c.name;
        EXPECT_EQ(block.right + grid.m_nEditRightMargin - s3, edit.right) << c.name;
        EXPECT_TRUE(spin.IsRectEmpty()) << c.name;
    }
}

// The block shows its main item's text, so a text edited in any of its
// items becomes the main item's value; the covered item keeps its own.
TEST_F(GridMerged, TextEditedInACoveredItemBecomesTheMainItemsValue) {
    Item(2, 1)->SetValue(COleVariant(_T("main")), FALSE);
    Item(3, 2)->SetValue(COleVariant(_T("covered")), FALSE);
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    CQelPGridItem* pCovered = Item(3, 2);
    ASSERT_TRUE(pCovered->OnEdit(NULL));
    ASSERT_NE(nullptr, pCovered->GetInPlaceWnd());
    CString strShown;
    pCovered->GetInPlaceWnd()->GetWindowText(strShown);
    EXPECT_EQ(CString(_T("main")), strShown);
    pCovered->GetInPlaceWnd()->SetWindowText(_T("typed"));
    EXPECT_TRUE(pCovered->OnUpdateValue());
    pCovered->OnEndEdit();
    EXPECT_EQ(CString(_T("typed")), CString(Item(2, 1)->GetValue().bstrVal));
    EXPECT_EQ(CString(_T("covered")), CString(pCovered->GetValue().bstrVal));
}

// A grid that keeps the formats its items draw their texts with.
class FormatRecordingGrid : public TestGrid {
public:
    BOOL DrawItemText(CDC* pDC, CString strText, CRect rect, UINT uiFormat, const CRect* pClip, BOOL bAsIs) override {
        formats.push_back(uiFormat);
        return TestGrid::DrawItemText(pDC, strText, rect, uiFormat, pClip, bAsIs);
    }
    std::vector<UINT> formats;
};

// An item of a block draws the block's text with the main item's flags
// (bottom-aligned here) and the main item's column alignment (right), not
// its own (centred, left-aligned column); a check item's label as well.
TEST(GridMergedText, AnItemOfABlockDrawsWithTheMainItemsFlagsAndAlignment) {
    struct Case {
        const char* name;
        bool bCheck;
        UINT uiFormat;
    } cases[] = {
        {"text item", false, DT_NOPREFIX | DT_END_ELLIPSIS | DT_RIGHT | DT_BOTTOM | DT_SINGLELINE},
        {"check item with a label", true, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_BOTTOM},
    };
    for (const Case& c : cases) {
        GridOwner owner;
        FormatRecordingGrid grid;
        ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 400, 300));
        grid.AddColumns(4, 80);
        grid.AddRows(6);
        grid.GetColumnsInfo().GetColumn(1)->m_nItemAlign = QelGridAlignRight;
        if (c.bCheck) {
            CQelPGridCheckItem* pCheck = new CQelPGridCheckItem;
            pCheck->SetLabelText(_T("label"));
            grid.GetRow(3)->ReplaceItem(2, pCheck);
        }
        grid.AdjustLayout();
        grid.GetRow(2)->GetItem(1)->SetFlags(QelGridItemVAlignBottom);
        ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3))) << c.name;
        CQelPGridItem* pCovered = grid.GetRow(3)->GetItem(2);
        ASSERT_EQ(QelGridItemVAlignCenter, pCovered->GetFlags() & QelGridItemVAlignMask) << c.name;

        DibCanvas canvas(400, 300);
        grid.formats.clear();
        pCovered->OnDrawValue(&canvas.cdc(), pCovered->GetRect());
        ASSERT_EQ(1u, grid.formats.size()) << c.name;
        EXPECT_EQ(c.uiFormat, grid.formats[0]) << c.name;
    }
}

TEST_F(GridMerged, TheSelectionFrameWidensToABlockAtItsCorner) {
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    while (!grid.m_lstSel.IsEmpty()) delete grid.m_lstSel.RemoveHead();
    // A range from (row 1, column 0) to (row 2, column 1): its second corner
    // is the main item of the block, which reaches one row and one column
    // further.
    grid.m_lstSel.AddTail(new CQelPGridRange(0, 1, 1, 2));
    grid.m_idActive = CQelPGridCellId(1, 0);
    grid.m_idLastSel = CQelPGridCellId(2, 1);
    CRect expected;
    expected.UnionRect(Item(1, 0)->GetRect(), ItemsUnion(CQelPGridRange(1, 2, 2, 3)));
    expected.InflateRect(2, 1, 2, 2);
    EXPECT_EQ(expected, grid.GetSelectionBorderRect());
    while (!grid.m_lstSel.IsEmpty()) delete grid.m_lstSel.RemoveHead();
}

TEST_F(GridMerged, ARowRedrawsTheBlocksThatReachIntoItFromAbove) {
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    // Only a shown window keeps an invalid region, and only where it shows.
    ::SetWindowPos(owner.Hwnd(), NULL, 0, 0, 600, 500, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    ::ShowWindow(owner.Hwnd(), SW_SHOWNOACTIVATE);
    grid.UpdateWindow();
    grid.m_bNoUpdateWindow = TRUE;  // the invalid region stays to be read
    struct Case {
        const char* name;
        int row;
        bool blockInvalid;
    } cases[] = {
        {"the block's second row", 3, true}, {"the block's main row", 2, true}, {"a row without a block", 5, false}};
    for (const Case& c : cases) {
        grid.ValidateRect(NULL);
        grid.GetRow(c.row)->Redraw();
        CRgn region;
        region.CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, grid.GetUpdateRgn(&region));
        const CRect block = Item(2, 1)->GetMergedRect();
        // The block's top left lies in row 2: only a redraw of the block
        // itself (or of row 2) makes it invalid.
        EXPECT_EQ(c.blockInvalid, region.PtInRegion(block.left + 1, block.top + 1) != FALSE) << c.name;
        EXPECT_TRUE(region.PtInRegion(grid.GetRow(c.row)->GetRect().CenterPoint())) << c.name;
    }
    grid.m_bNoUpdateWindow = FALSE;
    ::ShowWindow(owner.Hwnd(), SW_HIDE);
}

// An item placed in the data area anchors its block only with a valid
// identifier: one of no row and no column (-1,-1) is not -2,-2 and anchors
// nothing, so the block is not marked to draw; an item of the grid does.
TEST_F(GridMerged, AnItemOfNoRowAndNoColumnAnchorsNothing) {
    CQelPGridMergedCells* pRecord = new CQelPGridMergedCells(CQelPGridRange(0, 0, 1, 1), FALSE);
    CQelPGridItem loose(COleVariant(_T("t")));
    loose.SetMergedRange(pRecord);
    ASSERT_EQ(CQelPGridCellId(-1, -1), loose.GetId());
    const CRect rectInArea = Item(2, 1)->GetRect();
    ASSERT_FALSE(rectInArea.IsRectEmpty());
    grid.OnMergedItemPlaced(rectInArea, &loose);
    EXPECT_FALSE(pRecord->m_bAnchored);
    EXPECT_FALSE(pRecord->m_bToDraw);
    EXPECT_EQ(-1, pRecord->m_nAnchorRow);
    EXPECT_EQ(-1, pRecord->m_nAnchorColumn);
    grid.UpdateMergedRects();
    EXPECT_TRUE(pRecord->m_rect.IsRectEmpty());

    CQelPGridItem* pItem = Item(2, 1);
    pItem->SetMergedRange(pRecord);
    grid.OnMergedItemPlaced(rectInArea, pItem);
    EXPECT_TRUE(pRecord->m_bAnchored);
    EXPECT_TRUE(pRecord->m_bToDraw);
    EXPECT_EQ(2, pRecord->m_nAnchorRow);
    EXPECT_EQ(1, pRecord->m_nAnchorColumn);
    grid.UpdateMergedRects();
    pItem->SetMergedRange(NULL);
    loose.SetMergedRange(NULL);
    delete pRecord;
}

// A placed item hands itself to the block's anchoring first; the block's
// main item then empties the block's rectangle only when no item holds the
// block for computing: placed in the data area, the main item holds it
// itself and the rectangle stays until the grid computes it again; placed
// outside, the rectangle is emptied.
// An item whose rectangle a test may move.
class MovableItem : public CQelPGridItem {
public:
    MovableItem() : CQelPGridItem(COleVariant(_T("main"))) {}
    using CQelPGridItem::m_Rect;
};

TEST_F(GridMerged, TheMainItemEmptiesTheRectangleOnlyOfABlockNothingHolds) {
    MovableItem* pMain = new MovableItem;
    ASSERT_TRUE(grid.GetRow(2)->ReplaceItem(1, pMain));
    grid.AdjustLayout();
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    CQelPGridMergedCells* pBlock = pMain->GetMergedRange();
    ASSERT_NE(nullptr, pBlock);
    const CRect rectBlock = pBlock->m_rect;
    ASSERT_FALSE(rectBlock.IsRectEmpty());
    ASSERT_FALSE(pBlock->m_bAnchored);

    pMain->OnMergedPosChanged();
    EXPECT_TRUE(pBlock->m_bAnchored);
    EXPECT_EQ(rectBlock, pBlock->m_rect) << "held by its main item";
    grid.UpdateMergedRects();
    EXPECT_EQ(rectBlock, pBlock->m_rect);

    // Placed above the data area, the main item holds nothing.
    const CRect rectMain = pMain->GetRect();
    pMain->m_Rect.OffsetRect(0, grid.GetListArea().top - rectMain.bottom - 10);
    pMain->OnMergedPosChanged();
    EXPECT_FALSE(pBlock->m_bAnchored);
    EXPECT_TRUE(pBlock->m_rect.IsRectEmpty());
    pMain->m_Rect = rectMain;
    grid.AdjustLayout();
    EXPECT_EQ(rectBlock, pBlock->m_rect) << "computed again by the next layout";
}

}  // namespace
