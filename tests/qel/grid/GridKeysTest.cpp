// The grid's keys: Tab walking and wrapping through the items, arrows in
// whole-row mode, Left on a scrolled first column, rows that cannot be
// selected skipped; edits started by F2 and typed characters (not by
// Ctrl+letter, Escape or Tab, not on a read-only grid); Enter, Escape and a
// refused value in an edit; the clipboard keys of an edit; an edit's end
// reason kept when a click follows before the queue runs; the dialog code.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRange.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

// A row that the keys pass over.
class UnselectableRow : public CQelPGridRow {
public:
    BOOL CanSelect() const override { return FALSE; }
};

// A row that keeps the characters handed to it.
class CharRecordingRow : public CQelPGridRow {
public:
    BOOL PushChar(UINT nChar) override {
        chars.push_back(nChar);
        return CQelPGridRow::PushChar(nChar);
    }
    std::vector<UINT> chars;
};

class GridKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(3, 100);
        for (int i = 0; i < 5; i++) AddTextRow(grid.CreateRow(3));
        grid.AdjustLayout();
        FlushEvents();
        owner.Clear();
    }
    void AddTextRow(CQelPGridRow* pRow) {
        if (pRow->GetItemCount() == 0) grid.SetupRowItems(pRow, 3);
        for (int c = 0; c < 2; c++) pRow->GetItem(c)->SetValue(COleVariant(_T("text")), FALSE);
        pRow->GetItem(2)->SetValue(COleVariant((BYTE)5), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    // Starts the edit of (row, column) by F2.
    CQelPGridItem* EditByF2(int nRow, int nColumn) {
        grid.SetCurSel(CQelPGridCellId(nRow, nColumn), 0x0A0);
        owner.Clear();
        grid.Key(VK_F2);
        return grid.GetCurSel()->IsInPlaceEditing() ? grid.GetCurSelItem() : nullptr;
    }
    // A key as the application's loop delivers it to the focused editor.
    void PostKeyToEditor(CQelPGridItem* pItem, UINT nKey) {
        ::PostMessage(pItem->GetInPlaceWnd()->GetSafeHwnd(), WM_KEYDOWN, nKey, 0);
    }
    std::vector<GridOwner::Notice> EndNotices() {
        PumpUntil([&] { return !owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).empty(); });
        FlushEvents();
        return owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT);
    }
    GridInputSeams seams;
    GridOwner owner;
    TestGrid grid;
};

struct NavigationCase {
    const char* name;
    CQelPGridCellId start;
    std::vector<int> held;
    UINT key;
    BOOL wholeRow;
    CQelPGridCellId active;
};

TEST_F(GridKeys, NavigationTable) {
    const NavigationCase cases[] = {
        {"tab moves right", {1, 0}, {}, VK_TAB, FALSE, {1, 1}},
        {"tab on the last column wraps to the next row", {1, 2}, {}, VK_TAB, FALSE, {2, 0}},
        {"shift+tab on the first column wraps to the previous row", {2, 0}, {VK_SHIFT}, VK_TAB, FALSE, {1, 2}},
        {"down keeps the column", {1, 1}, {}, VK_DOWN, FALSE, {2, 1}},
        {"up from the first row stays", {0, 1}, {}, VK_UP, FALSE, {0, 1}},
        {"whole-row right is down", {1, -1}, {}, VK_RIGHT, TRUE, {2, -1}},
        {"whole-row left is up", {2, -1}, {}, VK_LEFT, TRUE, {1, -1}},
        {"home goes to the first row", {3, 2}, {}, VK_HOME, FALSE, {0, 2}},
        {"end goes to the last row", {1, 1}, {}, VK_END, FALSE, {4, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.m_bWholeRowSel = c.wholeRow;
        grid.SetCurSel(c.start, 0x0A0);
        if (c.held.empty()) {
            grid.Key(c.key);
        } else {
            HeldKeys keys({c.held[0]});
            grid.Key(c.key);
        }
        EXPECT_EQ(c.active, grid.GetCurSelItemID());
    }
}

TEST_F(GridKeys, ShiftDownTwiceExtendsTheLastRangeAndKeepsTheActiveItem) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    HeldKeys keys({VK_SHIFT});
    grid.Key(VK_DOWN);
    grid.Key(VK_DOWN);
    CQelPGridRange range;
    ASSERT_TRUE(grid.GetSelection(0, range));
    EXPECT_EQ(1, grid.GetSelectionCount());
    EXPECT_EQ(CQelPGridRange(1, 1, 1, 3), range);
    EXPECT_EQ(CQelPGridCellId(1, 1), grid.GetCurSelItemID());
}

TEST_F(GridKeys, TabWithAHeldShiftFromGoToNextItemDoesNotExtend) {
    // GoToNextItem's own keys count Shift as up: only Tab's direction reads it.
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    EXPECT_TRUE(grid.GoToNextItem(0x022));
    EXPECT_EQ(CQelPGridCellId(1, 1), grid.GetCurSelItemID());
    EXPECT_EQ(1, grid.GetSelectionCount());
}

TEST_F(GridKeys, GoToNextItemWrapsOnlyToTheRowItsUpOrDownBitNames) {
    struct Case {
        const char* name;
        CQelPGridCellId start;
        DWORD flags;
        BOOL moved;
        CQelPGridCellId active;
    };
    const Case cases[] = {
        {"right wrap with down", {1, 2}, 0x022, TRUE, {2, 0}},
        {"right wrap with up", {2, 2}, 0x021, TRUE, {1, 0}},
        {"left wrap with up", {2, 0}, 0x011, TRUE, {1, 2}},
        {"right wrap without a row bit stays", {1, 2}, 0x020, FALSE, {1, 2}},
        {"left wrap without a row bit stays", {2, 0}, 0x010, FALSE, {2, 0}},
        {"right wrap inside the row moves right", {1, 0}, 0x020, TRUE, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetCurSel(c.start, 0x0A0);
        EXPECT_EQ(c.moved, grid.GoToNextItem(c.flags));
        EXPECT_EQ(c.active, grid.GetCurSelItemID());
    }
}

// Page Down goes to the last row wholly shown; landing on a row that
// cannot be selected it steps back up one. Page Up returns to the top.
TEST_F(GridKeys, PageDownLandsOnTheLastRowWhollyShownAndStepsBackOffAnUnselectableOne) {
    const int nShown = grid.m_rectList.Height() / grid.m_nRowHeight;
    ASSERT_GT(nShown, 6);
    for (int i = 5; i < 40; i++) AddTextRow(i == nShown - 1 ? new UnselectableRow : grid.CreateRow(3));
    grid.AdjustLayout();
    ASSERT_EQ(nShown, grid.m_rectList.Height() / grid.m_nRowHeight);
    ASSERT_GT(grid.m_nVertScrollPage, 0);

    grid.SetCurSel(CQelPGridCellId(nShown - 3, 1), 0x0A0);
    grid.Key(VK_NEXT);
    EXPECT_EQ(CQelPGridCellId(nShown - 3 + nShown - 1, 1), grid.GetCurSelItemID());

    grid.SendMessage(WM_VSCROLL, SB_TOP);
    grid.SetCurSel(CQelPGridCellId(0, 1), 0x0A0);
    grid.Key(VK_NEXT);
    EXPECT_EQ(CQelPGridCellId(nShown - 2, 1), grid.GetCurSelItemID());
    grid.Key(VK_PRIOR);
    EXPECT_EQ(CQelPGridCellId(0, 1), grid.GetCurSelItemID());
    EXPECT_EQ(0, grid.m_nVertScrollOffset);
}

// Up on the first row of a scrolled grid keeps the row and scrolls to the
// top; Down on the last row keeps both the row and the scroll position.
TEST_F(GridKeys, UpOnTheFirstRowScrollsToTheTopAndDownOnTheLastDoesNothing) {
    for (int i = 5; i < 40; i++) AddTextRow(grid.CreateRow(3));
    grid.AdjustLayout();
    grid.SetCurSel(CQelPGridCellId(0, 1), 0x0A0);
    for (int i = 0; i < 3; i++) grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    ASSERT_GT(grid.m_nVertScrollOffset, 0);
    grid.Key(VK_UP);
    EXPECT_EQ(CQelPGridCellId(0, 1), grid.GetCurSelItemID());
    EXPECT_EQ(0, grid.m_nVertScrollOffset);

    grid.Key(VK_END);
    ASSERT_EQ(CQelPGridCellId(39, 1), grid.GetCurSelItemID());
    const int nBottom = grid.m_nVertScrollOffset;
    ASSERT_GT(nBottom, 0);
    grid.Key(VK_DOWN);
    EXPECT_EQ(CQelPGridCellId(39, 1), grid.GetCurSelItemID());
    EXPECT_EQ(nBottom, grid.m_nVertScrollOffset);
}

TEST_F(GridKeys, LeftOnAScrolledFirstColumnScrollsLeftThenSelectsTheRow) {
    grid.AddColumns(6, 100);
    grid.AdjustLayout();
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 60));
    ASSERT_GT(grid.GetHorzScrollPos(), 0);
    grid.Key(VK_LEFT);
    EXPECT_EQ(0, grid.GetHorzScrollPos());
    EXPECT_EQ(CQelPGridCellId(1, 0), grid.GetCurSelItemID());
    grid.Key(VK_LEFT);
    EXPECT_EQ(CQelPGridCellId(1, -1), grid.GetCurSelItemID());
}

TEST_F(GridKeys, RowsThatCannotBeSelectedAreSkipped) {
    grid.RemoveAll();
    for (int i = 0; i < 4; i++) AddTextRow(i == 2 ? new UnselectableRow : grid.CreateRow(3));
    grid.AdjustLayout();
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0);
    grid.Key(VK_DOWN);
    EXPECT_EQ(CQelPGridCellId(3, 1), grid.GetCurSelItemID());
    grid.Key(VK_UP);
    EXPECT_EQ(CQelPGridCellId(1, 1), grid.GetCurSelItemID());
}

// A move into a merged block (columns 1-2 of rows 2-3) lands on the block;
// the next move in the same direction leaves it from its far edge.
TEST_F(GridKeys, ArrowsLeaveAMergedBlockFromItsEdge) {
    grid.RemoveAll();
    grid.AddColumns(1, 100);
    for (int i = 0; i < 6; i++) AddTextRow(grid.CreateRow(4));
    grid.AdjustLayout();
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 2, 2, 3)));
    grid.AdjustLayout();
    struct Walk {
        const char* name;
        CQelPGridCellId start;
        UINT key;
        CQelPGridCellId first, second;
    };
    const Walk walks[] = {
        {"right", {2, 0}, VK_RIGHT, {2, 1}, {2, 3}},
        {"left", {3, 3}, VK_LEFT, {3, 2}, {3, 0}},
        {"down", {1, 1}, VK_DOWN, {2, 1}, {4, 1}},
        {"up", {4, 2}, VK_UP, {3, 2}, {1, 2}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        grid.SetCurSel(w.start, 0x0A0);
        grid.Key(w.key);
        EXPECT_EQ(w.first, grid.GetCurSelItemID()) << "onto the block";
        grid.Key(w.key);
        EXPECT_EQ(w.second, grid.GetCurSelItemID()) << "out of the block";
    }
}

// With a whole column selected there is no active row: the vertical keys
// start again at the first item.
TEST_F(GridKeys, VerticalKeysWithAWholeColumnSelectedStartAtTheFirstItem) {
    for (UINT nKey : {(UINT)VK_DOWN, (UINT)VK_UP, (UINT)VK_NEXT, (UINT)VK_PRIOR}) {
        grid.SetCurSel(CQelPGridCellId(-1, 1), GRID_SEL_NEW | GRID_SEL_BY_CLICK | GRID_SEL_COLUMN);
        ASSERT_EQ(nullptr, grid.GetCurSel()) << nKey;
        grid.Key(nKey);
        EXPECT_EQ(CQelPGridCellId(0, 0), grid.GetCurSelItemID()) << nKey;
    }
}

// Enter typed into an edit while Enter does not go to the editor, and a
// closed drop-down list, place the caret as the grid says.
TEST_F(GridKeys, EnterInAnEditAndAClosedListAskTheGridsCaretPlacement) {
    class PlacementGrid : public TestGrid {
    public:
        using CQelPGridCtrl::m_bEnterToEdit;
        DWORD GetEditSelectionFlags(CQelPGridItem* pItem, DWORD dwReason) const override {
            reasons.push_back(dwReason);
            return 1;  // the caret at the start
        }
        mutable std::vector<DWORD> reasons;
    };
    PlacementGrid placing;
    ASSERT_TRUE(placing.CreateIn(owner.Wnd(), 400, 300, 8));
    placing.AddColumns(1, 100);
    CQelPGridRow* pRow = placing.CreateRow(1);
    pRow->GetItem(0)->SetValue(COleVariant(_T("text")), FALSE);
    placing.AddRow(pRow, FALSE);
    placing.AdjustLayout();
    placing.m_bEnterToEdit = FALSE;
    placing.SetCurSel(CQelPGridCellId(0, 0), 0x0A0);
    placing.SetBeginEditReason(0x400);
    ASSERT_TRUE(placing.EditItem(placing.GetCurSel()));
    CQelPGridItem* pItem = placing.GetCurSelItem();
    CWnd* pEdit = pItem->GetInPlaceWnd();
    pEdit->SendMessage(EM_SETSEL, 2, 3);
    placing.reasons.clear();
    ASSERT_TRUE(pItem->PushChar(VK_RETURN));
    pItem->OnCloseCombo();
    EXPECT_EQ((std::vector<DWORD>{0x10, 0x80000}), placing.reasons);
    DWORD dwStart = 9, dwEnd = 9;
    pEdit->SendMessage(EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    EXPECT_EQ(0u, dwStart);
    EXPECT_EQ(0u, dwEnd);
    placing.EndEditItem(FALSE);
}

TEST_F(GridKeys, F2OpensTheEditAndTellsTheOwner) {
    CQelPGridItem* pItem = EditByF2(1, 0);
    ASSERT_NE(nullptr, pItem);
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(7u, begins[0].wParam);
    EXPECT_EQ(pItem, begins[0].item.pItem);
    EXPECT_EQ(1, begins[0].item.nRow);
    EXPECT_EQ(0, begins[0].item.nColumn);
    EXPECT_EQ(0x400u, begins[0].item.dwReason);
}

TEST_F(GridKeys, ATypedLetterStartsAnEditAndArrivesInIt) {
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    grid.SendMessage(WM_CHAR, 'x');
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(0x20000u, begins[0].item.dwReason);
    CString strText;
    grid.GetCurSelItem()->GetInPlaceWnd()->GetWindowText(strText);
    EXPECT_EQ(_T("x"), strText);
}

// The character that starts an edit goes to the row, which hands it to its
// active item's editor: a derived row sees it.
TEST_F(GridKeys, ATypedCharacterGoesThroughTheRow) {
    CharRecordingRow* pRow = new CharRecordingRow;
    AddTextRow(pRow);
    grid.AdjustLayout();
    grid.SetCurSel(CQelPGridCellId(5, 0), 0x0A0);
    grid.SendMessage(WM_CHAR, 'q');
    ASSERT_TRUE(pRow->IsInPlaceEditing());
    EXPECT_EQ(std::vector<UINT>{'q'}, pRow->chars);
    CString strText;
    grid.GetCurSelItem()->GetInPlaceWnd()->GetWindowText(strText);
    EXPECT_EQ(_T("q"), strText);
}

// In the edit of a row whose editor takes no typed text (its text-typing
// flag off), a key goes to the row's active item: a read-only item picks
// the option the key's letter starts, and its edit ends.
TEST_F(GridKeys, AKeyInTheEditOfARowThatTakesNoTypingGoesToItsItem) {
    CQelPGridRow* pRow = grid.GetRow(1);
    pRow->AllowEdit(FALSE);
    CQelPGridItem* pItem = pRow->GetItem(0);
    pItem->SetValue(COleVariant(_T("Banana")), FALSE);
    pItem->AddOption(_T("apple"));
    pItem->AddOption(_T("Banana"));
    pItem->AddOption(_T("berry"));
    pItem->SetReadOnly(TRUE);
    ASSERT_EQ(pItem, EditByF2(1, 0));
    MSG msg = {pItem->GetInPlaceWnd()->GetSafeHwnd(), WM_KEYDOWN, 'B', 0};
    grid.PreTranslateMessage(&msg);
    EXPECT_EQ(CString(_T("berry")), pItem->FormatItem());
    EXPECT_EQ(nullptr, pItem->GetInPlaceWnd());

    // A row that takes typing leaves the key to the editor.
    pRow->AllowEdit(TRUE);
    ASSERT_EQ(pItem, EditByF2(1, 0));
    MSG again = {pItem->GetInPlaceWnd()->GetSafeHwnd(), WM_KEYDOWN, 'B', 0};
    EXPECT_FALSE(grid.PreTranslateMessage(&again));
    EXPECT_EQ(CString(_T("berry")), pItem->FormatItem());
    EXPECT_NE(nullptr, pItem->GetInPlaceWnd());
}

TEST_F(GridKeys, CtrlLetterEscapeTabAndAReadOnlyGridStartNothing) {
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    {
        HeldKeys keys({VK_CONTROL});
        grid.SendMessage(WM_CHAR, 'x');
    }
    grid.SendMessage(WM_CHAR, VK_ESCAPE);
    grid.SendMessage(WM_CHAR, VK_TAB);
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    grid.SetReadOnly(TRUE);
    grid.SendMessage(WM_CHAR, 'x');
    grid.Key(VK_F2);
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
}

TEST_F(GridKeys, EnterTakesTheValueAndPostsTheEndWithItsReason) {
    CQelPGridItem* pItem = EditByF2(1, 0);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("new"));
    PostKeyToEditor(pItem, VK_RETURN);
    PumpPreTranslated();
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(_T("new"), pItem->GetLabel());
    const auto changes = owner.NoticesOf(QelM_GRID_ITEM_CHANGED);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(pItem, changes[0].item.pItem);
    EXPECT_EQ(1, changes[0].item.nRow);
    EXPECT_EQ(0, changes[0].item.nColumn);
    EXPECT_EQ(0u, changes[0].item.dwReason);
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x11u, ends[0].item.dwReason);
}

TEST_F(GridKeys, EscapeDropsTheValue) {
    CQelPGridItem* pItem = EditByF2(1, 0);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("new"));
    PostKeyToEditor(pItem, VK_ESCAPE);
    PumpPreTranslated();
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(_T("text"), pItem->GetLabel());
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x402u, ends[0].item.dwReason);
}

TEST_F(GridKeys, ARefusedValueBeepsAndKeepsTheEditor) {
    CQelPGridItem* pItem = EditByF2(1, 2);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("300"));
    PostKeyToEditor(pItem, VK_RETURN);
    PumpPreTranslated();
    EXPECT_EQ(1, GridInputSeams::beeps);
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_FALSE(grid.EndEditItem(TRUE));
    EXPECT_EQ(5, pItem->GetValue().bVal);
}

TEST_F(GridKeys, ARefusedEditorSwallowsTheClickOutsideIt) {
    CQelPGridItem* pItem = EditByF2(1, 2);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("300"));
    CPoint outside = grid.CellCenter(3, 0);
    CPoint screen = outside;
    grid.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(outside.x, outside.y));
    PumpPreTranslated();
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(CQelPGridCellId(1, 2), grid.GetCurSelItemID());
}

TEST_F(GridKeys, EnterThenAClickBeforeTheQueueRunsKeepsTheEnterReason) {
    CQelPGridItem* pItem = EditByF2(1, 0);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("new"));
    CPoint outside = grid.CellCenter(3, 1);
    CPoint screen = outside;
    grid.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    PostKeyToEditor(pItem, VK_RETURN);
    grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(outside.x, outside.y));
    grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(outside.x, outside.y));
    PumpPreTranslated();
    const auto ends = EndNotices();
    ASSERT_LE(1u, ends.size());
    EXPECT_EQ(0x11u, ends[0].item.dwReason);
    EXPECT_EQ(_T("new"), pItem->GetLabel());
}

TEST_F(GridKeys, EnterWithTheListOpenOnlyClosesIt) {
    CQelPGridItem* pItem = grid.GetRow(1)->GetItem(0);
    pItem->AddOption(_T("alpha"));
    pItem->AddOption(_T("beta"));
    pItem->SetFlags(pItem->GetFlags() | QelGridItemHasList);
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    grid.Key(VK_F4);
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    ASSERT_NE(nullptr, pItem->GetComboWnd());
    ASSERT_TRUE(pItem->GetComboWnd()->SendMessage(CB_GETDROPPEDSTATE));
    ::PostMessage(pItem->GetComboWnd()->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
    PumpPreTranslated();
    EXPECT_FALSE(pItem->GetComboWnd()->SendMessage(CB_GETDROPPEDSTATE));
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    // A second Enter ends the edit.
    PostKeyToEditor(pItem, VK_RETURN);
    PumpPreTranslated();
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
}

// Enter with the list open closes it through the active row, so a derived
// row sees the choice and the closing as it does from the mouse.
TEST_F(GridKeys, EnterWithTheListOpenClosesItThroughTheRow) {
    class WatchingRow : public CQelPGridRow {
    public:
        void OnSelectCombo() override {
            selects++;
            CQelPGridRow::OnSelectCombo();
        }
        void OnCloseCombo() override {
            closes++;
            CQelPGridRow::OnCloseCombo();
        }
        int selects = 0, closes = 0;
    };
    class WatchingRowGrid : public TestGrid {
    public:
        CQelPGridRow* CreateRowObject() override { return new WatchingRow; }
    };
    WatchingRowGrid watching;
    ASSERT_TRUE(watching.CreateIn(owner.Wnd()));
    watching.AddColumns(1, 100);
    CQelPGridRow* pNew = watching.CreateRow(1);
    if (pNew->GetItemCount() == 0) watching.SetupRowItems(pNew, 1);
    pNew->GetItem(0)->SetValue(COleVariant(_T("alpha")), FALSE);
    watching.AddRow(pNew, FALSE);
    watching.AdjustLayout();
    WatchingRow* pRow = dynamic_cast<WatchingRow*>(watching.GetRow(0));
    ASSERT_NE(nullptr, pRow);
    CQelPGridItem* pItem = pRow->GetItem(0);
    pItem->AddOption(_T("alpha"));
    pItem->AddOption(_T("beta"));
    pItem->SetFlags(pItem->GetFlags() | QelGridItemHasList);
    watching.SetCurSel(CQelPGridCellId(0, 0), 0x0A0);
    watching.Key(VK_F4);
    ASSERT_TRUE(pRow->IsInPlaceEditing());
    ASSERT_NE(nullptr, pItem->GetComboWnd());
    ASSERT_TRUE(pItem->GetComboWnd()->SendMessage(CB_GETDROPPEDSTATE));
    const int nSelects = pRow->selects, nCloses = pRow->closes;
    ::PostMessage(pItem->GetComboWnd()->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
    PumpPreTranslated();
    EXPECT_FALSE(pItem->GetComboWnd()->SendMessage(CB_GETDROPPEDSTATE));
    EXPECT_LT(nSelects, pRow->selects);
    EXPECT_LT(nCloses, pRow->closes);
    watching.EndEditItem(FALSE);
    watching.DestroyWindow();
}

struct ClipboardKeyCase {
    std::vector<int> held;
    UINT key;
    UINT message;
};

TEST_F(GridKeys, ClipboardKeysOfAnEditReachItsEditControl) {
    CQelPGridItem* pItem = EditByF2(1, 0);
    ASSERT_NE(nullptr, pItem);
    const ClipboardKeyCase cases[] = {
        {{VK_CONTROL}, 'C', WM_COPY},      {{VK_CONTROL}, VK_INSERT, WM_COPY}, {{VK_CONTROL}, 'V', WM_PASTE},
        {{VK_SHIFT}, VK_INSERT, WM_PASTE}, {{VK_CONTROL}, 'X', WM_CUT},        {{VK_SHIFT}, VK_DELETE, WM_CUT},
        {{VK_CONTROL}, 'Z', WM_UNDO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MessageRecorder editor(pItem->GetInPlaceWnd()->GetSafeHwnd());
        HeldKeys keys({c.held[0]});
        MSG msg = {pItem->GetInPlaceWnd()->GetSafeHwnd(), WM_KEYDOWN, c.key, 0};
        EXPECT_TRUE(grid.PreTranslateMessage(&msg));
        EXPECT_EQ(1, editor.Count(c.message));
    }
    // A plain letter is the editor's own.
    MSG msg = {pItem->GetInPlaceWnd()->GetSafeHwnd(), WM_KEYDOWN, 'C', 0};
    EXPECT_FALSE(grid.PreTranslateMessage(&msg));
}

TEST_F(GridKeys, TheGridAsksForArrowsAndCharacters) { EXPECT_EQ(0x81, (int)grid.SendMessage(WM_GETDLGCODE)); }

TEST_F(GridKeys, EndReasonsGiveTheMovesThatFollowThem) {
    const struct {
        DWORD reason;
        DWORD flags;
    } cases[] = {{0x21, 0x022},  {0x1021, 0x011}, {0x81, 0x008},   {0x41, 0x004}, {0x101, 0x001},
                 {0x201, 0x002}, {0x4001, 0x400}, {0x8001, 0x800}, {0x11, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.flags, grid.GetSelectModeFromReason(nullptr, c.reason)) << c.reason;
}

}  // namespace
