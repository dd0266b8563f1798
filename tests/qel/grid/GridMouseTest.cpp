// The grid under the mouse: a short click on an editable item edits it, a
// longer one only selects; a press that moves more than 5 px selects by
// dragging and scrolls a line every 100 ms below the rows; Shift, Ctrl and
// Ctrl-toggle clicks; a grid line in the data area resizes its column (the
// width taken only where the line was last drawn); WM_CANCELMODE ends an
// edit without its value; the hot header item follows the mouse.
#include <gtest/gtest.h>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

class GridMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(3, 100);
        for (int i = 0; i < 5; i++) {
            CQelPGridRow* pRow = grid.CreateRow(3);
            for (int c = 0; c < 3; c++) pRow->GetItem(c)->SetValue(COleVariant(_T("text")), FALSE);
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
        FlushEvents();
        owner.Clear();
    }
    std::vector<CQelPGridRange> Ranges() {
        std::vector<CQelPGridRange> ranges;
        CQelPGridRange range;
        for (int i = 0; grid.GetSelection(i, range); i++) ranges.push_back(range);
        return ranges;
    }
    // A press and release of the left button at a point.
    void Click(CPoint point) {
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(point);
        grid.LButtonUp(point);
    }
    GridInputSeams seams;
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridMouse, AReleaseWithinTheClickWindowStartsAnEdit) {
    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(grid.CellCenter(1, 0));
    EXPECT_EQ(CQelPGridCellId(1, 0), grid.GetCurSelItemID());
    grid.LButtonUp(grid.CellCenter(1, 0));
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(0x8000u, begins[0].item.dwReason);
    EXPECT_EQ(1, begins[0].item.nRow);
    EXPECT_EQ(0, begins[0].item.nColumn);
}

// The click that starts the edit goes on to the edit: the caret lands where
// the click was, here right of the cell's short text.
TEST_F(GridMouse, TheClickThatStartsAnEditPlacesItsCaret) {
    Click(grid.CellCenter(1, 0));
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    CWnd* pEdit = grid.GetCurSelItem()->GetInPlaceWnd();
    ASSERT_NE(nullptr, pEdit);
    DWORD dwStart = 0, dwEnd = 0;
    pEdit->SendMessage(EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    EXPECT_EQ(4u, dwStart) << "after the last character of \"text\"";
    EXPECT_EQ(4u, dwEnd);
}

TEST_F(GridMouse, AReleaseAfterTheClickWindowOnlySelects) {
    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(grid.CellCenter(2, 1));
    MSG tick;
    ASSERT_TRUE(TakeTimerMessage(grid.GetSafeHwnd(), 2000, tick));
    EXPECT_EQ(1u, tick.wParam);
    ::DispatchMessage(&tick);
    grid.LButtonUp(grid.CellCenter(2, 1));
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
    EXPECT_EQ(CQelPGridCellId(2, 1), grid.GetCurSelItemID());
}

TEST_F(GridMouse, APressWithoutThePhysicalButtonSelectsButDoesNotTrack) {
    // The selection drag needs the button itself down (not only the message's flag).
    grid.LButtonDown(grid.CellCenter(1, 1));
    EXPECT_EQ(CQelPGridCellId(1, 1), grid.GetCurSelItemID());
    EXPECT_FALSE(grid.m_bMouseSelecting);
}

TEST_F(GridMouse, AMoveOfMoreThanFivePixelsSelectsByDragging) {
    HeldKeys button({VK_LBUTTON});
    const CPoint start = grid.CellCenter(0, 0);
    grid.LButtonDown(start);
    // Five pixels keep the click window open.
    grid.MouseMove(start + CPoint(5, 5));
    EXPECT_EQ(1u, Ranges().size());
    EXPECT_EQ(CQelPGridRange(0, 0, 0, 0), Ranges()[0]);
    owner.Clear();
    grid.MouseMove(grid.CellCenter(2, 1));
    ASSERT_EQ(1u, Ranges().size());
    EXPECT_EQ(CQelPGridRange(0, 0, 1, 2), Ranges()[0]);
    EXPECT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID());
    grid.LButtonUp(grid.CellCenter(2, 1));
    // A drag is no click: nothing is edited.
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_FALSE(grid.m_bMouseSelecting);
}

TEST_F(GridMouse, ADragBelowTheRowsScrollsOneLineEveryTick) {
    for (int i = 0; i < 40; i++) grid.AddRow(grid.CreateRow(3), FALSE);
    grid.AdjustLayout();
    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(grid.CellCenter(0, 0));
    const CRect rectList = grid.GetListArea();
    CPoint below(rectList.left + 50, rectList.bottom + 20);
    grid.MouseMove(below);
    const int nAfterMove = grid.GetVertScrollPos();
    EXPECT_EQ(grid.GetRowHeight(), nAfterMove);

    // The tick reads the cursor: it stays below the rows.
    CPoint screenBelow = below;
    grid.ClientToScreen(&screenBelow);
    ASSERT_TRUE(::SetCursorPos(screenBelow.x, screenBelow.y));
    for (int i = 1; i <= 2; i++) {
        MSG tick;
        ASSERT_TRUE(TakeTimerMessage(grid.GetSafeHwnd(), 2000, tick));
        ASSERT_EQ(2u, tick.wParam);
        ::DispatchMessage(&tick);
        EXPECT_EQ(nAfterMove + i * grid.GetRowHeight(), grid.GetVertScrollPos());
    }
    // The range grew with the scroll: it ends on a row past the first screenful.
    ASSERT_EQ(1u, Ranges().size());
    EXPECT_GT(Ranges()[0].m_nBottom, 0);
    grid.LButtonUp(below);
    EXPECT_FALSE(grid.m_bMouseSelecting);
}

struct ClickModeCase {
    const char* name;
    std::vector<int> keys;
    BOOL toggles;
    std::vector<CQelPGridRange> ranges;
};

TEST_F(GridMouse, ModifierClicksExtendAddAndToggle) {
    const ClickModeCase cases[] = {
        {"shift extends the range from the active item (0x120)", {VK_SHIFT}, FALSE, {{0, 1, 2, 3}}},
        {"ctrl adds a range (0x220)", {VK_CONTROL}, FALSE, {{0, 1, 0, 1}, {2, 3, 2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.m_bInvertSelOnCtrl = c.toggles;
        grid.SetCurSel(CQelPGridCellId(), 0);
        Click(grid.CellCenter(1, 0));
        {
            HeldKeys keys({c.keys[0]});
            Click(grid.CellCenter(3, 2));
        }
        EXPECT_EQ(c.ranges, Ranges());
        grid.EndEditItem(FALSE);
    }
}

TEST_F(GridMouse, CtrlClickOnASelectedCellWithToggleUnmarksOnlyThatCell) {
    grid.m_bInvertSelOnCtrl = TRUE;
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    grid.SetCurSel(CQelPGridCellId(2, 2), 0x120);
    {
        HeldKeys keys({VK_CONTROL});
        Click(grid.CellCenter(2, 1));
    }
    EXPECT_FALSE(grid.GetRow(2)->GetItem(1)->IsSelected());
    EXPECT_TRUE(grid.GetRow(2)->GetItem(0)->IsSelected());
    EXPECT_TRUE(grid.GetRow(2)->GetItem(2)->IsSelected());
    EXPECT_TRUE(grid.GetRow(1)->GetItem(1)->IsSelected());
}

TEST_F(GridMouse, AClickBelowTheRowsClearsTheSelection) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    const CRect rectList = grid.GetListArea();
    Click(CPoint(rectList.left + 50, rectList.bottom - 5));
    EXPECT_TRUE(Ranges().empty());
    EXPECT_EQ(CQelPGridCellId(), grid.GetCurSelItemID());
}

TEST_F(GridMouse, AGridLineInTheDataAreaResizesItsColumnAtTheLastTrackedLine) {
    grid.m_bLiveResize = FALSE;
    CRect rectColumn;
    grid.GetColumnsInfo().GetColumnRect(1, rectColumn);
    const int y = grid.CellCenter(2, 1).y;
    {
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(CPoint(rectColumn.right, y));
    }
    ASSERT_TRUE(grid.m_bTracking);
    grid.MouseMove(CPoint(rectColumn.right + 30, y));
    // Not live: nothing changes before the release.
    EXPECT_EQ(100, grid.GetColumnsInfo().GetColumnWidth(1));
    grid.LButtonUp(CPoint(rectColumn.right + 30, y));
    EXPECT_FALSE(grid.m_bTracking);
    EXPECT_EQ(130, grid.GetColumnsInfo().GetColumnWidth(1));

    // A release away from the last line drawn keeps the width.
    grid.GetColumnsInfo().GetColumnRect(1, rectColumn);
    {
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(CPoint(rectColumn.right, y));
    }
    grid.MouseMove(CPoint(rectColumn.right + 20, y));
    grid.LButtonUp(CPoint(rectColumn.right + 40, y));
    EXPECT_EQ(130, grid.GetColumnsInfo().GetColumnWidth(1));
}

// A column of no width offers no border to drag: a press on its border (here
// the first column's, at the end of the indent it shares) starts no resize,
// as no resize cursor shows there; a column with a width does.
TEST_F(GridMouse, AZeroWidthColumnsBorderStartsNoResize) {
    grid.m_bLiveResize = FALSE;
    const int y = grid.CellCenter(2, 1).y;
    for (int nWidth : {0, 40}) {
        SCOPED_TRACE(nWidth);
        grid.GetColumnsInfo().GetColumn(0)->m_nWidth = nWidth;
        grid.AdjustLayout();
        ASSERT_EQ(nWidth, grid.GetColumnsInfo().GetColumnWidth(0));
        CRect rectColumn;
        grid.GetColumnsInfo().GetColumnRect(0, rectColumn);
        {
            HeldKeys button({VK_LBUTTON});
            grid.LButtonDown(CPoint(rectColumn.right, y));
        }
        EXPECT_EQ(nWidth > 0, grid.m_bTracking != FALSE);
        grid.SendMessage(WM_CANCELMODE);
        EXPECT_FALSE(grid.m_bTracking);
    }
}

// A resize that is not live tracks two lines over the list: one fixed at the
// column's left edge, one at the mouse; both go with the release.
TEST_F(GridMouse, ANonLiveResizeTracksAFixedAndAMovingLine) {
    grid.m_bLiveResize = FALSE;
    CRect rectColumn;
    grid.GetColumnsInfo().GetColumnRect(1, rectColumn);
    const CRect rectList = grid.GetListArea();
    const int y = grid.CellCenter(2, 1).y;
    {
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(CPoint(rectColumn.right, y));
    }
    ASSERT_TRUE(grid.m_bTracking);
    grid.MouseMove(CPoint(rectColumn.right + 30, y));
    EXPECT_EQ(CRect(rectColumn.right + 30, rectList.top, rectColumn.right + 31, rectList.bottom),
              grid.m_rectTrackHeader);
    EXPECT_EQ(CRect(rectColumn.left, rectList.top, rectColumn.left + 1, rectList.bottom), grid.m_rectTrackHeaderPrev);
    grid.LButtonUp(CPoint(rectColumn.right + 30, y));
    EXPECT_TRUE(grid.m_rectTrackHeader.IsRectEmpty());
    EXPECT_TRUE(grid.m_rectTrackHeaderPrev.IsRectEmpty());
}

// A live resize takes an open editor along with its cell: a wider column
// before it moves the editor, its own wider column widens it, and the spin
// beside the edit keeps to the cell's right end.
TEST_F(GridMouse, ALiveResizeTakesTheOpenEditorAlongWithItsCell) {
    CQelPGridItem* pSpinItem = grid.GetRow(2)->GetItem(1);
    pSpinItem->SetValue(COleVariant((long)5), FALSE);
    pSpinItem->SetFlags(QelGridItemHasSpin | QelGridItemVAlignCenter);
    struct Case {
        const char* name;
        int nRow;
        int nDragged;  // the column whose right border is dragged 30 px right
        int dxLeft;    // how far the editor's left edge moves
        int dxRight;   // how far its right edge (and the spin) moves
    };
    const Case cases[] = {
        {"a column before it", 1, 0, 30, 30},
        {"its own column", 1, 1, 0, 30},
        {"its own column, with a spin", 2, 1, 0, 30},
    };
    auto placeOf = [this](CWnd* pWnd) {
        CRect rect;
        pWnd->GetWindowRect(rect);
        grid.ScreenToClient(rect);
        return rect;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(grid.m_bLiveResize);
        for (int i = 0; i < 3; i++) grid.GetColumnsInfo().SetColumnWidth(i, 100);
        grid.AdjustLayout();
        grid.SetCurSel(CQelPGridCellId(c.nRow, 1), 0x0A0, FALSE);
        grid.SetBeginEditReason(0x400);
        ASSERT_TRUE(grid.EditItem(grid.GetCurSel()));
        CQelPGridItem* pItem = grid.GetCurSelItem();
        CWnd* pEdit = pItem->GetInPlaceWnd();
        ASSERT_NE(nullptr, pEdit);
        const CRect rectEdit = placeOf(pEdit);
        const bool bSpin = c.nRow == 2;
        ASSERT_EQ(bSpin, pItem->GetSpinWnd() != nullptr);
        const CRect rectSpin = bSpin ? placeOf(pItem->GetSpinWnd()) : CRect();

        CRect rectColumn;
        grid.GetColumnsInfo().GetColumnRect(c.nDragged, rectColumn);
        const int y = grid.CellCenter(4, 0).y;
        {
            HeldKeys button({VK_LBUTTON});
            grid.LButtonDown(CPoint(rectColumn.right, y));
        }
        ASSERT_TRUE(grid.m_bTracking);
        grid.MouseMove(CPoint(rectColumn.right + 30, y));
        EXPECT_EQ(130, grid.GetColumnsInfo().GetColumnWidth(c.nDragged));
        ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
        const CRect rectMoved = placeOf(pEdit);
        EXPECT_EQ(rectEdit.left + c.dxLeft, rectMoved.left);
        EXPECT_EQ(rectEdit.right + c.dxRight, rectMoved.right);
        EXPECT_EQ(rectEdit.top, rectMoved.top);
        EXPECT_EQ(rectEdit.bottom, rectMoved.bottom);
        if (bSpin) EXPECT_EQ(rectSpin + CPoint(c.dxRight, 0), placeOf(pItem->GetSpinWnd()));
        grid.LButtonUp(CPoint(rectColumn.right + 30, y));
        EXPECT_FALSE(grid.m_bTracking);
        grid.EndEditItem(FALSE);
    }
}

TEST_F(GridMouse, CancelModeEndsTheEditWithoutItsValue) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    grid.SetBeginEditReason(0x400);
    ASSERT_TRUE(grid.EditItem(grid.GetCurSel()));
    CQelPGridItem* pItem = grid.GetCurSelItem();
    pItem->GetInPlaceWnd()->SetWindowText(_T("dropped"));
    grid.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(_T("text"), pItem->GetLabel());
    PumpUntil([&] { return !owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).empty(); });
    const auto ends = owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(2u, ends[0].item.dwReason);
}

TEST_F(GridMouse, TheHotHeaderItemFollowsTheMouseAndLeavesWithIt) {
    CRect rectColumn;
    grid.GetColumnsInfo().GetColumnRect(2, rectColumn);
    grid.MouseMove(rectColumn.CenterPoint(), 0);
    EXPECT_EQ(2, grid.GetColumnsInfo().GetHighlightedColumn());
    grid.MouseMove(grid.CellCenter(1, 1), 0);
    EXPECT_EQ(-1, grid.GetColumnsInfo().GetHighlightedColumn());
    grid.MouseMove(rectColumn.CenterPoint(), 0);
    grid.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, grid.GetColumnsInfo().GetHighlightedColumn());
}

TEST_F(GridMouse, ADoubleClickOnAnItemEditsItAndTellsTheOwner) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    const CPoint point = grid.CellCenter(1, 1);
    grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(0x18000u, begins[0].item.dwReason);
    const auto dbl = owner.NoticesOf(QelM_GRID_ITEM_DBLCLICK);
    ASSERT_EQ(1u, dbl.size());
    EXPECT_EQ(0u, dbl[0].wParam);
}

// A click on a row's check box toggles it; the row is selected too unless
// the grid's option says otherwise.
TEST_F(GridMouse, AClickOnARowCheckBoxTogglesItAndSelectsTheRowWhenAsked) {
    grid.m_bRowCheckBoxes = TRUE;
    grid.AdjustLayout();
    const struct {
        BOOL selects;
        std::vector<CQelPGridRange> ranges;
        CQelPGridCellId active;
    } cases[] = {
        {TRUE, {CQelPGridRange(0, 2, 2, 2)}, {2, -1}},
        {FALSE, {CQelPGridRange(1, 1, 1, 1)}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selects);
        grid.m_bSelectOnCheckBoxClick = c.selects;
        grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
        CQelPGridRow* pRow = grid.GetRow(2);
        pRow->SetCheck(0);
        CRect rectCheck;
        pRow->GetCheckBoxRect(rectCheck, 0);
        ASSERT_FALSE(rectCheck.IsRectEmpty());
        Click(rectCheck.CenterPoint());
        EXPECT_EQ(1, pRow->GetCheck());
        EXPECT_EQ(c.ranges, Ranges());
        EXPECT_EQ(c.active, grid.GetCurSelItemID());
        EXPECT_FALSE(pRow->IsInPlaceEditing());
    }
}

// A right click edits only the item that was already the last selected one
// and is no longer selected (taken out by a Ctrl toggle); on another item
// it only selects.
TEST_F(GridMouse, ARightClickEditsOnlyTheLastSelectedItemNoLongerSelected) {
    const struct {
        const char* name;
        bool toggledOff;
        bool edits;
    } cases[] = {{"the item toggled off", true, true}, {"another item", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
        if (c.toggledOff) {
            ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(1, 1), 0x620));
        }
        const CPoint point = grid.CellCenter(c.toggledOff ? 1 : 2, 1);
        owner.Clear();
        grid.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
        grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        EXPECT_EQ(CQelPGridCellId(c.toggledOff ? 1 : 2, 1), grid.GetCurSelItemID());
        EXPECT_EQ(c.edits, grid.GetCurSel()->IsInPlaceEditing() != FALSE);
        const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
        ASSERT_EQ(c.edits ? 1u : 0u, begins.size());
        if (c.edits) {
            EXPECT_EQ(0x8000u, begins[0].item.dwReason);
        }
        grid.EndEditItem(FALSE);
    }
}

// A grid that records the header hooks a mouse reaches.
class HeaderHookGrid : public TestGrid {
public:
    void OnRowHeaderHit(int nColumn) override { borderHits.push_back(nColumn); }
    void OnColumnHeaderHit(int nColumn) override { headerHits.push_back(nColumn); }
    std::vector<int> borderHits;
    std::vector<int> headerHits;
};

// A double click on a column border in the header and a right click on a
// header item reach their hooks; a right click on a border reaches neither.
TEST_F(GridMouse, HeaderBordersAndItemsReachTheirHooks) {
    HeaderHookGrid hooks;
    ASSERT_TRUE(hooks.CreateIn(owner.Wnd()));
    hooks.AddColumns(3, 100);
    hooks.AddRows(2);
    hooks.AdjustLayout();
    CRect rectFirst, rectSecond;
    hooks.GetColumnsInfo().GetColumnRect(0, rectFirst);
    hooks.GetColumnsInfo().GetColumnRect(1, rectSecond);
    const CPoint border(rectFirst.right, rectFirst.CenterPoint().y);
    const CPoint item = rectSecond.CenterPoint();

    hooks.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(border.x, border.y));
    EXPECT_EQ(std::vector<int>{0}, hooks.borderHits);
    hooks.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(border.x, border.y));
    hooks.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(border.x, border.y));
    EXPECT_TRUE(hooks.headerHits.empty());
    hooks.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(item.x, item.y));
    hooks.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(item.x, item.y));
    EXPECT_EQ(std::vector<int>{1}, hooks.headerHits);
    EXPECT_EQ(std::vector<int>{0}, hooks.borderHits);
}

// A grid whose editors put the caret after the text when a double click
// starts them, and that records the reasons it is asked about.
class CaretGrid : public TestGrid {
public:
    DWORD GetEditSelectionFlags(CQelPGridItem* pItem, DWORD dwReason) const override {
        reasons.push_back(dwReason);
        return dwReason == 0x18000 ? 2 : TestGrid::GetEditSelectionFlags(pItem, dwReason);
    }
    mutable std::vector<DWORD> reasons;
};

TEST_F(GridMouse, ADoubleClickPlacesTheCaretAsAskedForItsReason) {
    CaretGrid caret;
    ASSERT_TRUE(caret.CreateIn(owner.Wnd()));
    caret.AddColumns(2, 100);
    for (int i = 0; i < 2; i++) {
        CQelPGridRow* pRow = caret.CreateRow(2);
        for (int c = 0; c < 2; c++) pRow->GetItem(c)->SetValue(COleVariant(_T("text")), FALSE);
        caret.AddRow(pRow, FALSE);
    }
    caret.AdjustLayout();
    caret.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    const CPoint point = caret.CellCenter(1, 1);
    caret.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ASSERT_TRUE(caret.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(std::vector<DWORD>{0x18000}, caret.reasons);
    CWnd* pEditor = caret.GetCurSelItem()->GetInPlaceWnd();
    ASSERT_NE(nullptr, pEditor);
    DWORD dwStart = 0, dwEnd = 0;
    pEditor->SendMessage(EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    EXPECT_EQ(4u, dwStart);
    EXPECT_EQ(4u, dwEnd);
    caret.EndEditItem(FALSE);
}

// A row that records the clicks on it outside its items.
class NameClickRow : public CQelPGridRow {
public:
    void OnClickName(CPoint point) override { clicks.push_back(point); }
    void OnRClickName(CPoint point) override { rightClicks.push_back(point); }
    std::vector<CPoint> clicks;
    std::vector<CPoint> rightClicks;
};

// A press on a row beside its items (here the row's left offset, before
// the first column) makes the row active and goes to the row's own click
// handler, the left button's and the right button's alike.
TEST_F(GridMouse, APressBesideTheItemsReachesTheRowsOwnHandlers) {
    NameClickRow* pRow = new NameClickRow;
    grid.SetupRowItems(pRow, 3);
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    const CRect rectRow = pRow->GetRect();
    ASSERT_GT(pRow->GetItem(0)->GetRect().left, rectRow.left + 2) << "the row has a left offset";
    const CPoint point(rectRow.left + 2, rectRow.CenterPoint().y);

    Click(point);
    EXPECT_EQ(CQelPGridCellId(pRow->GetRowId(), -1), grid.GetCurSelItemID());
    ASSERT_EQ(1u, pRow->clicks.size());
    EXPECT_EQ(point, pRow->clicks[0]);
    grid.LButtonUp(point);

    grid.SetCurSel(CQelPGridCellId(0, 0), 0x0A0);
    grid.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(CQelPGridCellId(pRow->GetRowId(), -1), grid.GetCurSelItemID());
    ASSERT_EQ(1u, pRow->rightClicks.size());
    EXPECT_EQ(point, pRow->rightClicks[0]);
}

// The cursor over a cell: the I-beam of an editable text, except over a
// selected cell that a press would drag (the arrow stays).
TEST_F(GridMouse, ASelectedCellThatAPressWouldDragKeepsTheArrow) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    CPoint screen = grid.CellCenter(1, 1);
    grid.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    const HCURSOR hIBeam = ::LoadCursor(NULL, IDC_IBEAM);
    ::SetCursor(NULL);
    EXPECT_TRUE(grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(hIBeam, ::GetCursor());

    grid.SetDragSelection(TRUE);
    ::SetCursor(NULL);
    grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(hIBeam, ::GetCursor());
}

// The I-beam follows the grid's own answer to edit-on-first-click: without
// it only the active item shows the I-beam, in a virtual grid too.
TEST(GridCursor, TheIBeamAsksTheGridWhetherAClickEdits) {
    class NoClickEditGrid : public TestGrid {
    public:
        BOOL AllowsClickEdit() const override { return FALSE; }
    };
    GridOwner owner;
    NoClickEditGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2, 100);
    owner.answer = [](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT {
        if (data.nColumn >= 0) data.varValue = COleVariant(_T("text")).Detach();
        return TRUE;
    };
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(5);
    grid.AdjustLayout();
    ASSERT_NE(nullptr, grid.GetRow(1));
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    const HCURSOR hIBeam = ::LoadCursor(NULL, IDC_IBEAM);
    auto cursorOver = [&](int nRow, int nColumn) {
        CPoint screen = grid.CellCenter(nRow, nColumn);
        grid.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SetCursor(NULL);
        grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    };
    EXPECT_EQ(hIBeam, cursorOver(1, 0)) << "the active item";
    EXPECT_NE(hIBeam, cursorOver(1, 1)) << "another item";
}

}  // namespace
