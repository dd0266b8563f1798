// What lies under a point of a row and of an item, where their tips show,
// the edit cursor over an item, and the caption row: its drawing (the look's
// row, the caption inset, cut with an ellipsis and then offered as a tip),
// its refusal of selection and editing, and its place while the grid
// scrolls sideways with frozen columns.
#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCaptionRow.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

int RowPartsPx(int n) { return g_QelGlobalUtils.ScaleByDPI(n); }

// A currency value of one unit.
COleVariant OneCurrencyUnit() {
    COleVariant var;
    var.vt = VT_CY;
    var.cyVal.int64 = 10000;
    return var;
}

class GridRowParts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(grid.CreateIn(owner.Wnd())); }
    // Rows of items of the given columns, laid out.
    void Make(int nColumns, int nRows, int nWidth = 100) {
        grid.AddColumns(nColumns, nWidth);
        grid.AddRows(nRows);
        grid.AdjustLayout();
    }
    CQelPGridRow* Row(int nIndex) { return grid.m_lstItems.GetAt(grid.m_lstItems.FindIndex(nIndex)); }

    GridOwner owner;
    TestGrid grid;
};

// ---- Hit tests ---------------------------------------------------------------------------------------

TEST_F(GridRowParts, ItemHitCoversItsRectangleAndOnePixelRight) {
    Make(2, 1);
    CQelPGridItem* pItem = Row(0)->GetItem(0);
    const CRect rect = pItem->GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    const struct {
        const char* name;
        CPoint point;
        bool hit;
    } cases[] = {
        {"top left", rect.TopLeft(), true},
        {"middle", rect.CenterPoint(), true},
        {"right edge", CPoint(rect.right, rect.top + 1), true},
        {"past the right edge", CPoint(rect.right + 1, rect.top + 1), false},
        {"above", CPoint(rect.left + 1, rect.top - 1), false},
        {"bottom edge", CPoint(rect.left + 1, rect.bottom), false},
    };
    for (const auto& c : cases) {
        int nArea = -1;
        EXPECT_EQ(c.hit ? pItem : nullptr, pItem->HitTest(c.point, &nArea)) << c.name;
        EXPECT_EQ(c.hit ? 2 : -1, nArea) << c.name;
    }
}

TEST_F(GridRowParts, AnItemUnderTheFrozenColumnsIsNotHit) {
    Make(8, 2);
    grid.GetColumnsInfo().SetFrozenColumns(1);
    grid.AdjustLayout();
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    ASSERT_GT(grid.GetHorzScrollPos(), 0);
    CQelPGridRow* pRow = Row(0);
    CQelPGridItem* pFrozen = pRow->GetItem(0);
    CQelPGridItem* pSecond = pRow->GetItem(1);
    // The second column slid partly under the first.
    ASSERT_LT(pSecond->GetRect().left, pFrozen->GetRect().right);
    const CPoint under(pFrozen->GetRect().right - 2, pFrozen->GetRect().CenterPoint().y);
    EXPECT_EQ(nullptr, pSecond->HitTest(under));
    EXPECT_EQ(pFrozen, pFrozen->HitTest(under));
    int nColumn = -1, nArea = -1;
    CQelPGridItem* pHit = NULL;
    EXPECT_EQ(pRow, pRow->HitTest(under, nColumn, pHit, nArea));
    EXPECT_EQ(pFrozen, pHit);
    EXPECT_EQ(0, nColumn);
    const CPoint visible(pFrozen->GetRect().right + 4, under.y);
    EXPECT_EQ(pSecond, pSecond->HitTest(visible));
}

TEST_F(GridRowParts, RowHitGivesTheAreaColumnAndItem) {
    Make(2, 1);
    grid.m_bRowCheckBoxes = TRUE;
    grid.AdjustLayout();
    CQelPGridRow* pRow = Row(0);
    const CRect rectRow = pRow->GetRect();
    CRect rectCheck;
    pRow->GetCheckBoxRect(rectCheck, 0);
    ASSERT_FALSE(rectCheck.IsRectEmpty());
    CQelPGridItem* pSecond = pRow->GetItem(1);
    const struct {
        const char* name;
        CPoint point;
        CQelPGridRow* row;
        int area;
        int column;
        CQelPGridItem* item;
    } cases[] = {
        {"second item", pSecond->GetRect().CenterPoint(), pRow, 2, 1, pSecond},
        {"check box", rectCheck.CenterPoint(), pRow, 4, -1, nullptr},
        {"left offset", CPoint(rectRow.left + 1, rectRow.top + 2), pRow, 1, -1, nullptr},
        {"below the row", CPoint(rectRow.left + 1, rectRow.bottom + 1), nullptr, -1, -1, nullptr},
    };
    for (const auto& c : cases) {
        int nColumn = 7, nArea = -1;
        CQelPGridItem* pItem = reinterpret_cast<CQelPGridItem*>(1);
        EXPECT_EQ(c.row, pRow->HitTest(c.point, nColumn, pItem, nArea)) << c.name;
        EXPECT_EQ(c.area, nArea) << c.name;
        EXPECT_EQ(c.column, nColumn) << c.name;
        EXPECT_EQ(c.item, pItem) << c.name;
    }
}

TEST_F(GridRowParts, ExpandBoxOfAGroupRowIsAreaZero) {
    Make(2, 0);
    CQelPGridRow* pGroup = grid.CreateTextRow(_T("Group"));
    grid.AddRow(pGroup, FALSE);
    CQelPGridRow* pChild = grid.CreateRow(2);
    pGroup->AddSubItem(pChild, FALSE);
    grid.AdjustLayout();
    ASSERT_TRUE(pGroup->HasExpandButton());
    CRect rectBox;
    pGroup->GetExpandBoxRect(rectBox, 0);
    int nColumn = 7, nArea = -1;
    CQelPGridItem* pItem = NULL;
    EXPECT_EQ(pGroup, pGroup->HitTest(rectBox.CenterPoint(), nColumn, pItem, nArea));
    EXPECT_EQ(0, nArea);
    EXPECT_EQ(-1, nColumn);
}

// ---- Buttons ----------------------------------------------------------------------------------------

TEST_F(GridRowParts, RedrawingTheButtonsGivesEveryPlacedItemWithAButtonItsButton) {
    Make(3, 1);
    CQelPGridRow* pRow = Row(0);
    // Two boolean items (they drop a list) and a text item between them.
    for (int nColumn : {0, 2}) pRow->GetItem(nColumn)->SetValue(COleVariant((short)VARIANT_TRUE, VT_BOOL), FALSE);
    pRow->GetItem(0)->SetDefaultFlags();
    pRow->GetItem(2)->SetDefaultFlags();
    ASSERT_TRUE(pRow->GetItem(0)->HasButton());
    ASSERT_FALSE(pRow->GetItem(1)->HasButton());
    grid.AdjustLayout();
    for (int nColumn = 0; nColumn < 3; nColumn++)
        ASSERT_TRUE(pRow->GetItem(nColumn)->GetButtonRect().IsRectEmpty()) << "no current item: no button";
    // Only a shown window keeps an invalid region, and only where it shows.
    ::SetWindowPos(owner.Hwnd(), NULL, 0, 0, 600, 500, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    ::ShowWindow(owner.Hwnd(), SW_SHOWNOACTIVATE);
    grid.UpdateWindow();
    grid.ValidateRect(NULL);

    pRow->RedrawButtons();
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, grid.GetUpdateRgn(&region));
    for (int nColumn : {0, 2}) {
        const CRect rectItem = pRow->GetItem(nColumn)->GetRect();
        const CRect rectButton = pRow->GetItem(nColumn)->GetButtonRect();
        EXPECT_EQ(rectItem.right, rectButton.right) << nColumn;
        EXPECT_EQ(rectItem.right - grid.GetButtonWidth() + 3, rectButton.left) << nColumn;
        EXPECT_EQ(rectItem.top + 1, rectButton.top) << nColumn;
        // The button is to be drawn again.
        EXPECT_TRUE(region.PtInRegion(rectButton.CenterPoint())) << nColumn;
    }
    EXPECT_FALSE(region.PtInRegion(pRow->GetItem(1)->GetRect().CenterPoint())) << "nothing else is redrawn";
    ::ShowWindow(owner.Hwnd(), SW_HIDE);
    EXPECT_TRUE(pRow->GetItem(1)->GetButtonRect().IsRectEmpty()) << "a text item has no button";
}

TEST_F(GridRowParts, TheExpandBoxIsHitOnlyWithinTheTreeColumn) {
    // A narrow first column and a group row one level down: its expand box
    // reaches past the first column.
    Make(2, 0, 6);
    CQelPGridRow* pGroup = grid.CreateTextRow(_T("Group"));
    grid.AddRow(pGroup, FALSE);
    CQelPGridRow* pInner = grid.CreateTextRow(_T("Inner"));
    ASSERT_TRUE(pGroup->AddSubItem(pInner, FALSE));
    ASSERT_TRUE(pInner->AddSubItem(grid.CreateRow(2), FALSE));
    grid.AdjustLayout();
    CRect rectBox, rectFirst;
    pInner->GetExpandBoxRect(rectBox, pInner->GetHierarchyLevel() * grid.GetLevelIndent());
    grid.GetColumnsInfo().GetColumnRect(grid.GetColumnsInfo().GetFirstVisibleColumn(), rectFirst);
    ASSERT_GT(rectBox.right - 1, rectFirst.right) << "the box must reach past the first column";
    int nColumn = 7, nArea = -1;
    CQelPGridItem* pItem = NULL;
    const CPoint ptInside(std::max<LONG>(rectBox.left, rectFirst.right - 1), rectBox.CenterPoint().y);
    ASSERT_TRUE(rectBox.PtInRect(ptInside));
    EXPECT_EQ(pInner, pInner->HitTest(ptInside, nColumn, pItem, nArea));
    EXPECT_EQ(0, nArea);
    const CPoint ptBeyond(rectBox.right - 1, rectBox.CenterPoint().y);
    EXPECT_EQ(pInner, pInner->HitTest(ptBeyond, nColumn, pItem, nArea));
    EXPECT_NE(0, nArea) << "past the tree column the box is not hit";
}

// ---- Tips and the cursor ----------------------------------------------------------------------------

TEST_F(GridRowParts, ValueTipsStartPastTheImageOrTheCheckBox) {
    Make(1, 1, 200);
    CQelPGridItem* pItem = Row(0)->GetItem(0);
    EXPECT_EQ(pItem->GetRect(), pItem->GetValueTooltipRect()) << "no image";

    CQelPToolBarImages images;
    images.SetImageSize(CSize(16, 16));
    grid.SetImages(&images);
    pItem->SetImage(0);
    EXPECT_EQ(pItem->GetRect().left + 16 + RowPartsPx(2), pItem->GetValueTooltipRect().left);
    grid.SetImages(NULL);

    CQelPGridCheckItem* pCheck = new CQelPGridCheckItem;
    Row(0)->ReplaceItem(0, pCheck);
    grid.AdjustLayout();
    EXPECT_EQ(pCheck->GetRect(), pCheck->GetValueTooltipRect()) << "no label";
    pCheck->SetLabelText(_T("On"));
    EXPECT_EQ(pCheck->GetRect().left + grid.GetButtonWidth(), pCheck->GetValueTooltipRect().left);
}

TEST_F(GridRowParts, NameTipOfARowStartsPastItsCheckBox) {
    Make(1, 1);
    CQelPGridRow* pRow = Row(0);
    CRect rectName;
    pRow->GetNameRect(rectName, 0);
    EXPECT_EQ(rectName, pRow->GetNameTooltipRect());
    grid.m_bRowCheckBoxes = TRUE;
    EXPECT_EQ(rectName.left + grid.GetButtonWidth(), pRow->GetNameTooltipRect().left);
}

TEST_F(GridRowParts, TheIBeamShowsOverItemsWhoseTextAClickWouldEdit) {
    Make(1, 1);
    CQelPGridRow* pRow = Row(0);
    const struct {
        const char* name;
        COleVariant value;
        bool current;
        BOOL clickEdit;
        BOOL readOnlyGrid;
        BOOL allowEdit;
        bool ibeam;
    } cases[] = {
        {"text, current", COleVariant(_T("a")), true, FALSE, FALSE, TRUE, true},
        {"text, first-click option", COleVariant(_T("a")), false, TRUE, FALSE, TRUE, true},
        {"text, neither", COleVariant(_T("a")), false, FALSE, FALSE, TRUE, false},
        {"currency", OneCurrencyUnit(), true, FALSE, FALSE, TRUE, true},
        {"long", COleVariant(5L, VT_I4), true, FALSE, FALSE, TRUE, true},
        {"boolean", COleVariant((short)VARIANT_TRUE, VT_BOOL), true, TRUE, FALSE, TRUE, false},
        {"date", COleVariant(COleDateTime(2020, 1, 2, 0, 0, 0)), true, TRUE, FALSE, TRUE, false},
        {"read-only grid", COleVariant(_T("a")), true, TRUE, TRUE, TRUE, false},
        {"item not editable", COleVariant(_T("a")), true, TRUE, FALSE, FALSE, false},
    };
    for (const auto& c : cases) {
        CQelPGridItem* pItem = new CQelPGridItem(c.value);
        pRow->ReplaceItem(0, pItem);
        grid.AdjustLayout();
        pItem->AllowEdit(c.allowEdit);
        grid.SetReadOnly(c.readOnlyGrid);
        grid.m_bClickEdit = c.clickEdit;
        if (c.current)
            grid.MakeActive(pRow, 0);
        else
            grid.m_pSelItem = NULL;
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        EXPECT_EQ(c.ibeam ? TRUE : FALSE, pItem->OnSetCursor()) << c.name;
        if (c.ibeam) EXPECT_EQ(::LoadCursor(NULL, IDC_IBEAM), ::GetCursor()) << c.name;
    }
    grid.SetReadOnly(FALSE);
}

TEST_F(GridRowParts, NoIBeamWhileTheItemEdits) {
    Make(1, 1);
    CQelPGridRow* pRow = Row(0);
    CQelPGridItem* pItem = new CQelPGridItem(COleVariant(_T("a")));
    pRow->ReplaceItem(0, pItem);
    grid.AdjustLayout();
    grid.MakeActive(pRow, 0);
    ASSERT_TRUE(pRow->OnEdit(NULL));
    EXPECT_FALSE(pItem->OnSetCursor());
    pRow->OnEndEdit();
    EXPECT_TRUE(pItem->OnSetCursor());
}

// ---- Caption row -----------------------------------------------------------------------------------

const COLORREF CaptionBack = RGB(250, 250, 240);
const COLORREF CaptionInk = RGB(0, 0, 200);

class GridCaptionRows : public GridRowParts {
protected:
    void SetUp() override {
        GridRowParts::SetUp();
        QelP_GRID_COLOR_DATA set;
        set.m_clrBackground = CaptionBack;
        set.m_GroupColors.m_clrBackground = CaptionBack;
        grid.SetColorTheme(set);
        grid.m_bGridItemBorders = FALSE;
        grid.m_bGridLines = FALSE;
        look.Set(QelVMSlot_OnDrawGridCaptionRow, CaptionInk);
    }
    CQelPGridRow* AddCaption(LPCTSTR lpszCaption) {
        CQelPGridRow* pRow = grid.CreateCaptionRow(lpszCaption);
        grid.AddRow(pRow, FALSE);
        grid.AdjustLayout();
        return pRow;
    }
    void Paint(DibCanvas& canvas) {
        canvas.Fill(RGB(1, 2, 3));
        ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    }

    RecordingLookScope look;
};

TEST_F(GridCaptionRows, TheFactoryMakesACaptionRowThatIsNoGroup) {
    Make(2, 0);
    CQelPGridRow* pRow = AddCaption(_T("Totals"));
    ASSERT_TRUE(pRow->IsKindOf(RUNTIME_CLASS(CQelPGridCaptionRow)));
    EXPECT_EQ(CString(_T("Totals")), pRow->GetName());
    EXPECT_FALSE(pRow->IsGroup());
    EXPECT_EQ(0, pRow->GetItemCount());
    CRect rect;
    pRow->GetSelectionRect(rect, 10);
    EXPECT_TRUE(rect.IsRectEmpty());
    pRow->GetExpandBoxRect(rect, 10);
    EXPECT_TRUE(rect.IsRectEmpty());
    pRow->GetCheckBoxRect(rect, 10);
    EXPECT_TRUE(rect.IsRectEmpty());
}

TEST_F(GridCaptionRows, ACaptionRowIsNeverEditedOrSelected) {
    Make(2, 0);
    CQelPGridRow* pRow = AddCaption(_T("Totals"));
    grid.MakeActive(pRow, -1);
    CPoint point = pRow->GetRect().CenterPoint();
    EXPECT_FALSE(pRow->OnEdit(&point));
    EXPECT_FALSE(pRow->OnEdit(NULL));
    EXPECT_FALSE(pRow->IsInPlaceEditing());
    EXPECT_FALSE(pRow->CanSelect());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
}

// A real click on a caption row opens no editor in either selection mode;
// with single selection the click is refused, so the row is neither
// current nor selected.
TEST_F(GridCaptionRows, AClickOnACaptionRowOpensNoEditorAndSelectsNothing) {
    Make(2, 2);
    CQelPGridRow* pRow = AddCaption(_T("Totals"));
    for (BOOL bSingle : {TRUE, FALSE}) {
        grid.m_bSingleSel = bSingle;
        grid.MakeActive(Row(0), 0);
        const CPoint point = pRow->GetRect().CenterPoint();
        grid.LButtonDown(point);
        grid.LButtonUp(point);
        EXPECT_FALSE(pRow->IsInPlaceEditing()) << bSingle;
        EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty()) << bSingle;
        if (bSingle) {
            EXPECT_NE(pRow, grid.GetCurSel());
            EXPECT_FALSE(pRow->IsSelected());
        }
    }
}

TEST_F(GridCaptionRows, TheLookPaintsTheRowAndGivesTheCaptionsColourInsetThreePixels) {
    Make(2, 0);
    CQelPGridRow* pRow = AddCaption(_T("Totals"));
    DibCanvas canvas(400, 300);
    Paint(canvas);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawGridCaptionRow));
    CRect rectName;
    pRow->GetNameRect(rectName, 0);
    const CRect rectText(rectName.left + RowPartsPx(3), rectName.top, rectName.right - RowPartsPx(3), rectName.bottom);
    EXPECT_GT(canvas.Count(CaptionInk, rectText), 0);
    EXPECT_EQ(canvas.Count(CaptionInk, grid.GetListArea()), canvas.Count(CaptionInk, rectText));
    EXPECT_EQ(CString(), pRow->GetNameTooltip()) << "the caption fits";
}

TEST_F(GridCaptionRows, ALongCaptionIsCutWithAnEllipsisAndOfferedAsTip) {
    Make(1, 0, 120);
    const CString strLong(_T("A caption far longer than the grid is wide, so that it has to be cut"));
    CQelPGridRow* pRow = AddCaption(strLong);
    DibCanvas canvas(400, 300);
    Paint(canvas);
    CRect rectName;
    pRow->GetNameRect(rectName, 0);
    const CRect rectText(rectName.left + RowPartsPx(3), rectName.top, rectName.right - RowPartsPx(3), rectName.bottom);
    EXPECT_GT(canvas.Count(CaptionInk, rectText), 0);
    EXPECT_EQ(canvas.Count(CaptionInk, grid.GetListArea()), canvas.Count(CaptionInk, rectText))
        << "nothing drawn past the inset";
    EXPECT_EQ(strLong, pRow->GetNameTooltip());
}

TEST_F(GridCaptionRows, TheCaptionStaysInPlaceWhileFrozenColumnsScroll) {
    Make(8, 1);
    CQelPGridRow* pRow = AddCaption(_T("Totals"));
    grid.GetColumnsInfo().SetFrozenColumns(1);
    grid.AdjustLayout();
    CRect rectBefore;
    pRow->GetNameRect(rectBefore, 0);
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    ASSERT_GT(grid.GetHorzScrollPos(), 0);
    CRect rectAfter;
    pRow->GetNameRect(rectAfter, 0);
    EXPECT_EQ(rectBefore.left, rectAfter.left);
    EXPECT_EQ(rectBefore.top, rectAfter.top);

    // Without frozen columns it scrolls with the grid.
    grid.GetColumnsInfo().SetFrozenColumns(0);
    grid.AdjustLayout();
    pRow->GetNameRect(rectAfter, 0);
    EXPECT_EQ(pRow->GetRect().left, rectAfter.left);
}

}  // namespace
