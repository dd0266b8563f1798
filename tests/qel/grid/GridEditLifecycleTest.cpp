// The grid's in-place editing lifecycle: an edit started on the active row
// with its reason, ended with or without its value, a refused value that
// keeps the editor, the first end reason winning, and the end notification
// that keeps describing its own edit after a later edit or the grid's end.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

// The record an item message carried: item, row id, column, reason.
void ExpectItemRecord(const QelP_GRID_ITEM_INFO& record, CQelPGridItem* pItem, int nRow, int nColumn, DWORD dwReason) {
    if (pItem != nullptr) EXPECT_EQ(pItem, record.pItem);
    EXPECT_EQ(nRow, record.nRow);
    EXPECT_EQ(nColumn, record.nColumn);
    EXPECT_EQ(dwReason, record.dwReason);
}

class GridEditLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(2, 150);
        for (int i = 0; i < 2; i++) {
            CQelPGridRow* pRow = grid.CreateRow(2);
            pRow->GetItem(0)->SetValue(COleVariant(_T("text")), FALSE);
            pRow->GetItem(1)->SetValue(COleVariant((BYTE)5), FALSE);
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
        FlushEvents();
    }
    // Makes (row, column) the active item and starts its edit from the keyboard.
    CQelPGridItem* Edit(int nRow, int nColumn, DWORD dwReason) {
        grid.SetCurSel(CQelPGridCellId(nRow, nColumn), 0x0A0, FALSE);
        owner.Clear();
        grid.SetBeginEditReason(dwReason);
        if (!grid.EditItem(grid.GetCurSel())) return nullptr;
        return grid.GetCurSelItem();
    }
    void Type(CQelPGridItem* pItem, LPCTSTR lpszText) { pItem->GetInPlaceWnd()->SetWindowText(lpszText); }
    std::vector<GridOwner::Notice> EndNotices() {
        PumpUntil([&] { return !owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).empty(); });
        FlushEvents();
        return owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT);
    }
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridEditLifecycle, AnEditStartsWithItsReasonAndTellsTheOwner) {
    CQelPGridItem* pItem = Edit(1, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetCapture());
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(7u, begins[0].wParam);
    ExpectItemRecord(begins[0].item, pItem, 1, 0, 0x400);
}

// The begin notification comes once the editor exists, so the owner can
// reach it; an item whose editor cannot be made tells the owner nothing.
TEST_F(GridEditLifecycle, TheOwnerHearsOfAnEditOnceItsEditorExists) {
    class WatchingGrid : public TestGrid {
    public:
        void OnBeginInplaceEdit(CQelPGridItem* pItem) override {
            editors.push_back(pItem->GetInPlaceWnd());
            TestGrid::OnBeginInplaceEdit(pItem);
        }
        std::vector<CWnd*> editors;
    };
    class NoEditorItem : public CQelPGridItem {
    public:
        NoEditorItem() : CQelPGridItem(COleVariant(_T("kept"))) {}
        CWnd* CreateInPlaceEdit(CRect, BOOL&) override { return NULL; }
    };
    WatchingGrid watching;
    ASSERT_TRUE(watching.CreateIn(owner.Wnd(), 400, 300, 8));
    watching.AddColumns(2, 150);
    CQelPGridRow* pRow = watching.CreateRow(2);
    pRow->GetItem(0)->SetValue(COleVariant(_T("text")), FALSE);
    ASSERT_TRUE(pRow->ReplaceItem(1, new NoEditorItem));
    watching.AddRow(pRow, FALSE);
    watching.AdjustLayout();
    owner.Clear();

    watching.SetCurSel(CQelPGridCellId(0, 0), 0x0A0, FALSE);
    watching.SetBeginEditReason(0x400);
    ASSERT_TRUE(watching.EditItem(watching.GetCurSel()));
    ASSERT_EQ(1u, watching.editors.size());
    EXPECT_NE(nullptr, watching.editors[0]);
    EXPECT_EQ(watching.GetCurSelItem()->GetInPlaceWnd(), watching.editors[0]);
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).size());
    ASSERT_TRUE(watching.EndEditItem(FALSE));
    FlushEvents();
    owner.Clear();

    watching.SetCurSel(CQelPGridCellId(0, 1), 0x0A0, FALSE);
    watching.SetBeginEditReason(0x400);
    EXPECT_FALSE(watching.EditItem(watching.GetCurSel()));
    EXPECT_EQ(1u, watching.editors.size());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
}

TEST_F(GridEditLifecycle, ReasonsTakeTheModifierBits) {
    const struct {
        BOOL shift, ctrl;
        DWORD stored;
    } cases[] = {{FALSE, FALSE, 0x8000}, {TRUE, FALSE, 0x9000}, {FALSE, TRUE, 0xA000}, {TRUE, TRUE, 0xB000}};
    for (const auto& c : cases) {
        EXPECT_TRUE(grid.SetBeginEditReason(0x8000, c.shift, c.ctrl));
        EXPECT_EQ(c.stored, grid.GetBeginEditReason());
    }
    // Nothing is edited: no end reason is stored.
    EXPECT_FALSE(grid.SetEndEditReason(0x11));
    EXPECT_EQ(0u, grid.GetEndEditReason());
}

// Scrolling ends the edit: a vertical scroll takes the typed value (reason
// 0x40004), a horizontal one drops it (reason 0x40002), even when there is
// nothing to scroll.
TEST_F(GridEditLifecycle, ScrollingEndsTheEditVerticallyWithItsValueHorizontallyWithout) {
    const struct {
        const char* name;
        UINT msg;
        UINT code;
        DWORD reason;
        LPCTSTR value;
    } cases[] = {{"vertical", WM_VSCROLL, SB_LINEDOWN, 0x40004, _T("typed")},
                 {"horizontal", WM_HSCROLL, SB_LINERIGHT, 0x40002, _T("text")}};
    for (const auto& c : cases) {
        CQelPGridItem* pItem = Edit(0, 0, 0x400);
        ASSERT_NE(nullptr, pItem) << c.name;
        Type(pItem, _T("typed"));
        grid.SendMessage(c.msg, MAKEWPARAM(c.code, 0), 0);
        EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing()) << c.name;
        EXPECT_EQ(CString(c.value), CString(pItem->GetValue().bstrVal)) << c.name;
        const auto ends = EndNotices();
        ASSERT_EQ(1u, ends.size()) << c.name;
        EXPECT_EQ(c.reason, ends[0].item.dwReason) << c.name;
        pItem->SetValue(COleVariant(_T("text")), FALSE);
    }
}

// A new size ends the edit without the typed value (reason 0x40002).
TEST_F(GridEditLifecycle, ANewSizeEndsTheEditWithoutItsValue) {
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("typed"));
    grid.SetWindowPos(NULL, 0, 0, 390, 290, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(CString(_T("text")), CString(pItem->GetValue().bstrVal));
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x40002u, ends[0].item.dwReason);
}

// A value set while the item is edited ends that edit and starts a new one
// on the new value, with the reason 0x4000.
TEST_F(GridEditLifecycle, ANewValueWhileEditingRestartsTheEditOnIt) {
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("typed"));
    owner.Clear();
    pItem->SetValue(COleVariant(_T("fresh")), FALSE);
    EXPECT_EQ(CString(_T("fresh")), CString(pItem->GetValue().bstrVal));
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    ASSERT_NE(nullptr, pItem->GetInPlaceWnd());
    CString strShown;
    pItem->GetInPlaceWnd()->GetWindowText(strShown);
    EXPECT_EQ(CString(_T("fresh")), strShown);
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(0x4000u, begins[0].item.dwReason);
    grid.EndEditItem(FALSE);
}

TEST_F(GridEditLifecycle, AReadOnlyGridStartsNothing) {
    grid.SetReadOnly(TRUE);
    EXPECT_EQ(nullptr, Edit(0, 0, 0x400));
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
}

TEST_F(GridEditLifecycle, EnterTakesTheValueThenPostsTheEnd) {
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("new"));
    EXPECT_TRUE(grid.SetEndEditReason(0x11));
    EXPECT_TRUE(grid.EndEditItem(TRUE));
    EXPECT_EQ(CString(_T("new")), CString(pItem->GetValue().bstrVal));
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_NE(grid.GetSafeHwnd(), ::GetCapture());
    const auto changes = owner.NoticesOf(QelM_GRID_ITEM_CHANGED);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(7u, changes[0].wParam);
    ExpectItemRecord(changes[0].item, pItem, 0, 0, 0);
    // Posted: not there before the queue runs.
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).empty());
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x11u, ends[0].item.dwReason);
    EXPECT_EQ(0u, grid.GetBeginEditReason());
    EXPECT_EQ(0u, grid.GetEndEditReason());
}

TEST_F(GridEditLifecycle, EscapeDropsTheValue) {
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("dropped"));
    EXPECT_TRUE(grid.SetEndEditReason(0x402));
    EXPECT_TRUE(grid.EndEditItem(FALSE));
    EXPECT_EQ(CString(_T("text")), CString(pItem->GetValue().bstrVal));
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_CHANGED).empty());
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x402u, ends[0].item.dwReason);
}

TEST_F(GridEditLifecycle, ARefusedValueKeepsTheEditorAndTheValue) {
    CQelPGridItem* pItem = Edit(0, 1, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("300"));
    EXPECT_TRUE(grid.SetEndEditReason(0x11));
    EXPECT_FALSE(grid.EndEditItem(TRUE));
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_NE(nullptr, pItem->GetInPlaceWnd());
    EXPECT_EQ(2, grid.GetCurSel()->GetUpdateState());
    EXPECT_EQ(5, pItem->GetValue().bVal);
    EXPECT_EQ(0u, grid.GetEndEditReason());
    // The same edit then ends without its value.
    EXPECT_TRUE(grid.EndEditItem(FALSE));
    EXPECT_EQ(5, pItem->GetValue().bVal);
}

TEST_F(GridEditLifecycle, TheFirstEndReasonWins) {
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    EXPECT_TRUE(grid.SetEndEditReason(0x11));
    // A click outside the editor before the queue runs.
    EXPECT_FALSE(grid.SetEndEditReason(0x20004));
    EXPECT_EQ(0x11u, grid.GetEndEditReason());
    EXPECT_TRUE(grid.EndEditItem(TRUE));
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x11u, ends[0].item.dwReason);
}

TEST_F(GridEditLifecycle, AnEndHandledAfterASecondEditShowsTheFirst) {
    CQelPGridItem* pFirst = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pFirst);
    grid.SetEndEditReason(0x11);
    ASSERT_TRUE(grid.EndEditItem(TRUE));
    // A second edit starts and ends before the owner's queue runs.
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0, FALSE);
    grid.SetBeginEditReason(0x400);
    ASSERT_TRUE(grid.EditItem(grid.GetCurSel()));
    grid.SetEndEditReason(0x402);
    ASSERT_TRUE(grid.EndEditItem(FALSE));
    PumpUntil([&] { return owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).size() >= 2; });
    const auto ends = owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_EQ(2u, ends.size());
    ExpectItemRecord(ends[0].item, pFirst, 0, 0, 0x11);
    ExpectItemRecord(ends[1].item, nullptr, 1, 1, 0x402);
}

TEST_F(GridEditLifecycle, AnEndHandledAfterTheGridIsGoneStillShowsItsEdit) {
    ASSERT_NE(nullptr, Edit(1, 0, 0x400));
    grid.SetEndEditReason(0x11);
    ASSERT_TRUE(grid.EndEditItem(TRUE));
    grid.DestroyWindow();
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    ExpectItemRecord(ends[0].item, nullptr, 1, 0, 0x11);
}

TEST_F(GridEditLifecycle, ASelectionChangeEndsTheEditWithoutItsValue) {
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("dropped"));
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0, FALSE);
    EXPECT_FALSE(grid.GetRow(0)->IsInPlaceEditing());
    EXPECT_EQ(CString(_T("text")), CString(pItem->GetValue().bstrVal));
    const auto ends = EndNotices();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x20002u, ends[0].item.dwReason);
}

TEST_F(GridEditLifecycle, ARunningEditThatRefusesBlocksANewOne) {
    CQelPGridItem* pItem = Edit(0, 1, 0x400);
    ASSERT_NE(nullptr, pItem);
    Type(pItem, _T("300"));
    owner.Clear();
    EXPECT_FALSE(grid.EditItem(grid.GetRow(0)));
    EXPECT_TRUE(pItem->IsInPlaceEditing());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
    grid.EndEditItem(FALSE);
}

// ---- The row's share of an edit ----------------------------------------------------------------------

TEST_F(GridEditLifecycle, ARowAskedForItsValueOutsideAnEditReportsItsCurrentItem) {
    grid.SetCurSel(CQelPGridCellId(1, 1), 0x0A0, FALSE);
    owner.Clear();
    CQelPGridRow* pRow = grid.GetRow(1);
    ASSERT_FALSE(pRow->IsInPlaceEditing());
    EXPECT_TRUE(pRow->OnUpdateValue());
    const auto changes = owner.NoticesOf(QelM_GRID_ITEM_CHANGED);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(7u, changes[0].wParam);
    ExpectItemRecord(changes[0].item, pRow->GetItem(1), 1, 1, 0);
    // Another row holds no current item: nothing to report.
    owner.Clear();
    EXPECT_TRUE(grid.GetRow(0)->OnUpdateValue());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_CHANGED).empty());
}

TEST_F(GridEditLifecycle, TheRowNamesTheEditorsOfItsEditWhileItLasts) {
    CQelPGridRow* pRow = grid.GetRow(0);
    EXPECT_EQ(nullptr, pRow->GetInPlaceEdit()) << "no edit yet";
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    ASSERT_NE(nullptr, pItem->GetInPlaceWnd());
    EXPECT_EQ(pItem->GetInPlaceWnd(), pRow->GetInPlaceEdit());
    EXPECT_EQ(nullptr, pRow->GetInPlaceCombo()) << "a text item has no list";
    EXPECT_EQ(nullptr, pRow->GetInPlaceSpin());
    grid.EndEditItem(FALSE);
    EXPECT_EQ(nullptr, pRow->GetInPlaceEdit());
}

TEST_F(GridEditLifecycle, TheRowTellsWhetherTheEditChangedTheText) {
    CQelPGridRow* pRow = grid.GetRow(0);
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    EXPECT_TRUE(pRow->IsEditTextChanged()) << "no value taken yet";
    Type(pItem, _T("new"));
    ASSERT_TRUE(pRow->OnUpdateValue());
    EXPECT_EQ(1, pRow->GetUpdateState());
    EXPECT_FALSE(pRow->IsEditTextChanged()) << "the editor shows the value taken";
    EXPECT_EQ(1, pRow->GetUpdateState());
    Type(pItem, _T("newer"));
    EXPECT_TRUE(pRow->IsEditTextChanged());
    EXPECT_EQ(0, pRow->GetUpdateState()) << "the change was seen";
    pRow->CancelUpdate();
    EXPECT_FALSE(pRow->IsEditTextChanged()) << "a refused update";
    grid.EndEditItem(FALSE);
}

TEST_F(GridEditLifecycle, TheRowPassesClicksKeysAndTheFocusToItsCurrentItem) {
    CQelPGridRow* pRow = grid.GetRow(0);
    CQelPGridRow* pOther = grid.GetRow(1);
    const CPoint ptItem = pRow->GetItem(0)->GetRect().CenterPoint();
    EXPECT_FALSE(pRow->OnClickValue(WM_LBUTTONDOWN, ptItem)) << "no edit: the click is not the item's";
    EXPECT_TRUE(pRow->CanEndEdit());
    CQelPGridItem* pItem = Edit(0, 0, 0x400);
    ASSERT_NE(nullptr, pItem);
    // A character goes to the current item only from its own row.
    EXPECT_FALSE(pOther->PushChar('x'));
    EXPECT_TRUE(pRow->PushChar('x'));
    CString strText;
    pItem->GetInPlaceWnd()->GetWindowText(strText);
    EXPECT_EQ(CString(_T("x")), strText) << "the typed character replaces the text";
    EXPECT_TRUE(pRow->OnKillFocus(NULL));
    EXPECT_TRUE(pOther->OnKillFocus(NULL)) << "no current item of its own";
    grid.EndEditItem(FALSE);
}

TEST_F(GridEditLifecycle, TheRowsEditorColoursComeFromTheColourSet) {
    CClientDC dcScreen(NULL);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&dcScreen));
    CQelPGridRow* pRow = grid.GetRow(0);
    QelP_GRID_COLOR_DATA set;
    set.m_clrText = RGB(1, 2, 3);
    set.m_clrBackground = RGB(4, 5, 6);
    grid.SetColorTheme(set, FALSE);
    ASSERT_NE(nullptr, grid.m_brBackground.GetSafeHandle());
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    EXPECT_EQ((HBRUSH)grid.m_brBackground.GetSafeHandle(), pRow->OnCtlColor(&dc, CTLCOLOR_EDIT));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
    EXPECT_EQ(RGB(4, 5, 6), dc.GetBkColor());

    // A group row takes the group brush and the group fill.
    set.m_GroupColors.m_clrBackground = RGB(7, 8, 9);
    grid.SetColorTheme(set, FALSE);
    ASSERT_NE(nullptr, grid.m_brGroupBackground.GetSafeHandle());
    CQelPGridRow* pGroup = new CQelPGridRow(CString(_T("group")));
    grid.AddRow(pGroup, FALSE);
    EXPECT_EQ((HBRUSH)grid.m_brGroupBackground.GetSafeHandle(), pGroup->OnCtlColor(&dc, CTLCOLOR_EDIT));
    EXPECT_EQ(RGB(7, 8, 9), dc.GetBkColor());

    // Without brushes the first item answers; a row without items gives none.
    grid.SetColorTheme(QelP_GRID_COLOR_DATA(), FALSE);
    ASSERT_EQ(nullptr, grid.m_brBackground.GetSafeHandle());
    EXPECT_EQ(nullptr, pRow->OnCtlColor(&dc, CTLCOLOR_EDIT)) << "an enabled text item has no colours";
    pRow->GetItem(0)->Enable(FALSE);
    const HBRUSH hbrItem = pRow->GetItem(0)->OnCtlColor(&dc, CTLCOLOR_EDIT);
    ASSERT_NE(nullptr, hbrItem) << "a disabled text item shows the button face";
    EXPECT_EQ(hbrItem, pRow->OnCtlColor(&dc, CTLCOLOR_EDIT));
    CQelPGridRow empty;
    EXPECT_EQ(nullptr, empty.OnCtlColor(&dc, CTLCOLOR_EDIT));
}

}  // namespace
