// The editors' own notifications and the values around an edit: the focus
// leaving an edit for a window outside the grid ends the edit with 0x10004
// and takes the value; the focus going to the grid's own list keeps the
// edit; a refused value keeps the editor with the focus; an editor that goes
// while it has the focus ends nothing twice; the list's choice is taken; an
// item without a value edits an empty text unless the grid refuses; a click
// passed on after the value is taken reaches the item's button.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGridDateTimeItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

// An item that records the points its button is clicked at.
class ButtonItem : public CQelPGridItem {
public:
    void OnClickButton(CPoint point) override { clicks.push_back(point); }
    std::vector<CPoint> clicks;
};

// A grid that refuses to give empty items a value.
class NoEmptyEditGrid : public TestGrid {
public:
    BOOL CreateEditValue(int, int, CQelPGridItem*) override {
        asked++;
        return FALSE;
    }
    int asked = 0;
};

class GridEditorNotify : public ::testing::Test {
protected:
    void SetUp() override { Build(grid); }
    void Build(TestGrid& g) {
        ASSERT_TRUE(g.CreateIn(owner.Wnd()));
        g.AddColumns(3, 120);
        for (int i = 0; i < 2; i++) {
            CQelPGridRow* pRow = g.CreateRow(3);
            pRow->GetItem(0)->SetValue(COleVariant(_T("text")), FALSE);
            pRow->GetItem(1)->SetValue(COleVariant((BYTE)5), FALSE);
            CQelPGridItem* pList = pRow->GetItem(2);
            pList->SetValue(COleVariant(_T("one")), FALSE);
            pList->AddOption(_T("one"));
            pList->AddOption(_T("two"));
            pList->SetFlags(pList->GetFlags() | QelGridItemHasList);
            g.AddRow(pRow, FALSE);
        }
        g.AdjustLayout();
        FlushEvents();
        if (outside.GetSafeHwnd() == NULL) {
            ASSERT_TRUE(
                outside.Create(_T("EDIT"), NULL, WS_CHILD | WS_VISIBLE, CRect(0, 310, 100, 330), owner.Wnd(), 99));
        }
    }
    void TearDown() override { outside.DestroyWindow(); }
    CQelPGridItem* Edit(TestGrid& g, int nRow, int nColumn) {
        g.SetCurSel(CQelPGridCellId(nRow, nColumn), 0x0A0, FALSE);
        g.SetBeginEditReason(0x400);
        owner.Clear();
        if (!g.EditItem(g.GetCurSel())) return nullptr;
        return g.GetCurSelItem();
    }
    std::vector<GridOwner::Notice> Ends() {
        FlushEvents();
        return owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT);
    }
    GridInputSeams seams;
    GridOwner owner;
    TestGrid grid;
    CWnd outside;
};

TEST_F(GridEditorNotify, TheFocusLeavingForAnotherWindowEndsTheEditWithItsValue) {
    CQelPGridItem* pItem = Edit(grid, 0, 0);
    ASSERT_NE(nullptr, pItem);
    CWnd* pEdit = pItem->GetInPlaceWnd();
    ASSERT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
    pEdit->SetWindowText(_T("typed"));
    outside.SetFocus();
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(_T("typed"), pItem->GetLabel());
    EXPECT_FALSE(grid.IsFocused());
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size());
    const auto ends = Ends();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x10004u, ends[0].item.dwReason);
    EXPECT_EQ(0, ends[0].item.nRow);
    EXPECT_EQ(0, ends[0].item.nColumn);
}

// The editors' notifications go through the active row, so a derived row
// can veto the end on focus loss and sees the list's choice and closing.
TEST_F(GridEditorNotify, ADerivedRowDecidesTheFocusLossAndSeesTheList) {
    class WatchingRow : public CQelPGridRow {
    public:
        BOOL CanEndEdit() override {
            asked++;
            return !veto;
        }
        void OnSelectCombo() override {
            selects++;
            CQelPGridRow::OnSelectCombo();
        }
        void OnCloseCombo() override {
            closes++;
            CQelPGridRow::OnCloseCombo();
        }
        BOOL veto = TRUE;
        int asked = 0, selects = 0, closes = 0;
    };
    class WatchingRowGrid : public TestGrid {
    public:
        CQelPGridRow* CreateRowObject() override { return new WatchingRow; }
    };
    WatchingRowGrid watching;
    Build(watching);
    WatchingRow* pRow = dynamic_cast<WatchingRow*>(watching.GetRow(0));
    ASSERT_NE(nullptr, pRow);

    CQelPGridItem* pItem = Edit(watching, 0, 0);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("typed"));
    outside.SetFocus();
    EXPECT_EQ(1, pRow->asked);
    EXPECT_TRUE(pRow->IsInPlaceEditing());
    EXPECT_EQ(_T("text"), pItem->GetLabel());
    pRow->veto = FALSE;
    ASSERT_TRUE(watching.EndEditItem(FALSE));

    CQelPGridItem* pList = Edit(watching, 0, 2);
    ASSERT_NE(nullptr, pList);
    CWnd* pCombo = pList->GetComboWnd();
    ASSERT_NE(nullptr, pCombo);
    const LPARAM hCombo = (LPARAM)pCombo->GetSafeHwnd();
    watching.SendMessage(WM_COMMAND, MAKEWPARAM(32766, CBN_SELENDOK), hCombo);
    EXPECT_EQ(1, pRow->selects);
    watching.SendMessage(WM_COMMAND, MAKEWPARAM(32766, 8), hCombo);
    EXPECT_EQ(1, pRow->closes);
    watching.EndEditItem(FALSE);
}

TEST_F(GridEditorNotify, ARefusedValueKeepsTheEditorWithTheFocus) {
    CQelPGridItem* pItem = Edit(grid, 0, 1);
    ASSERT_NE(nullptr, pItem);
    pItem->GetInPlaceWnd()->SetWindowText(_T("300"));
    outside.SetFocus();
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(pItem->GetInPlaceWnd()->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(5, pItem->GetValue().bVal);
    EXPECT_EQ(0u, grid.GetEndEditReason());
    EXPECT_TRUE(Ends().empty());
}

// With an end already asked for (here Enter's 0x11, not yet carried out), the
// focus leaving the edit ends it only when the row says its text is not yet
// taken: nothing was taken in this edit, or the text moved on from what was
// taken. A text the row refused, or the very text it took, leaves the edit
// open and the focus where it went. An ending edit keeps the first reason.
TEST_F(GridEditorNotify, WithAnEndPendingTheFocusLossEndsOnlyAnEditWhoseTextIsNotTaken) {
    struct Case {
        const char* name;
        int nColumn;
        const TCHAR* pszTaken;    // text the row takes while the edit goes on, or NULL
        const TCHAR* pszRefused;  // text an earlier ending refused, or NULL
        const TCHAR* pszText;     // the editor's text when the focus leaves; NULL: as it stands
        bool bEnds;
        const TCHAR* pszLabel;  // the item's text afterwards
    };
    const Case cases[] = {
        {"nothing taken, text untouched", 0, NULL, NULL, NULL, true, _T("text")},
        {"nothing taken, text typed", 0, NULL, NULL, _T("typed"), true, _T("typed")},
        {"text refused before", 1, NULL, _T("300"), NULL, false, _T("5")},
        {"text taken, untouched since", 0, _T("taken"), NULL, NULL, false, _T("taken")},
        {"text taken, typed on", 0, _T("taken"), NULL, _T("again"), true, _T("again")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.GetRow(0)->GetItem(0)->SetValue(COleVariant(_T("text")), FALSE);
        grid.GetRow(0)->GetItem(1)->SetValue(COleVariant((BYTE)5), FALSE);
        CQelPGridItem* pItem = Edit(grid, 0, c.nColumn);
        ASSERT_NE(nullptr, pItem);
        CQelPGridRow* pRow = grid.GetCurSel();
        CWnd* pEdit = pItem->GetInPlaceWnd();
        ASSERT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
        if (c.pszTaken != NULL) {
            pEdit->SetWindowText(c.pszTaken);
            ASSERT_TRUE(pRow->OnUpdateValue());
            ASSERT_EQ(1, pRow->GetUpdateState());
        }
        if (c.pszRefused != NULL) {
            pEdit->SetWindowText(c.pszRefused);
            ASSERT_FALSE(grid.EndEditItem(TRUE));
            ASSERT_EQ(2, pRow->GetUpdateState());
        }
        if (c.pszText != NULL) pEdit->SetWindowText(c.pszText);
        ASSERT_TRUE(grid.SetEndEditReason(0x11));
        owner.Clear();
        outside.SetFocus();
        EXPECT_EQ(!c.bEnds, pRow->IsInPlaceEditing() != FALSE);
        EXPECT_EQ(outside.GetSafeHwnd(), ::GetFocus());
        EXPECT_EQ(c.pszLabel, pItem->GetLabel());
        const auto ends = Ends();
        if (c.bEnds) {
            ASSERT_EQ(1u, ends.size());
            EXPECT_EQ(0x11u, ends[0].item.dwReason);
        } else {
            EXPECT_TRUE(ends.empty());
            EXPECT_EQ(0x11u, grid.GetEndEditReason());
            EXPECT_TRUE(grid.EndEditItem(FALSE));
            FlushEvents();  // this end's posted notice arrives before the next case
        }
    }
}

// A selection change ends the edit without its value, with 0x20002 as the
// end reason unless an earlier reason already waits: the first one stands.
TEST_F(GridEditorNotify, ASelectionChangeEndsTheEditKeepingAReasonAlreadyGiven) {
    const struct {
        const char* name;
        DWORD dwWaiting;  // 0: none
        DWORD dwReason;
    } cases[] = {{"nothing waiting", 0, 0x20002}, {"Enter's reason waiting", 0x11, 0x11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPGridItem* pItem = Edit(grid, 0, 0);
        ASSERT_NE(nullptr, pItem);
        pItem->GetInPlaceWnd()->SetWindowText(_T("dropped"));
        if (c.dwWaiting != 0) ASSERT_TRUE(grid.SetEndEditReason(c.dwWaiting));
        owner.Clear();
        EXPECT_TRUE(grid.SetCurSel(CQelPGridCellId(1, 0), 0x088, FALSE));
        EXPECT_FALSE(grid.GetRow(0)->IsInPlaceEditing());
        EXPECT_EQ(_T("text"), pItem->GetLabel());
        const auto ends = Ends();
        ASSERT_EQ(1u, ends.size());
        EXPECT_EQ(c.dwReason, ends[0].item.dwReason);
    }
}

TEST_F(GridEditorNotify, TheFocusInTheGridsOwnWindowsKeepsTheEdit) {
    CQelPGridItem* pItem = Edit(grid, 0, 2);
    ASSERT_NE(nullptr, pItem);
    ASSERT_NE(nullptr, pItem->GetComboWnd());
    pItem->GetComboWnd()->SetFocus();
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    pItem->GetInPlaceWnd()->SetFocus();
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    // From the list to a window outside: the edit ends.
    pItem->GetComboWnd()->SetFocus();
    outside.SetFocus();
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    const auto ends = Ends();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x10004u, ends[0].item.dwReason);
}

// A date-time editor (a button-like control: BN_KILLFOCUS) keeps its edit
// only while the focus stays inside it; a window of the grid's own (here an
// edit as the filter bar's are) takes the focus and the edit ends.
TEST_F(GridEditorNotify, ADateTimeEditorsEditEndsWhenTheFocusGoesToAnotherWindowOfTheGrid) {
    grid.GetRow(1)->ReplaceItem(1, new CQelPGridDateTimeItem);
    grid.AdjustLayout();
    CQelPGridItem* pItem = Edit(grid, 1, 1);
    ASSERT_NE(nullptr, pItem);
    CWnd* pEditor = pItem->GetInPlaceWnd();
    ASSERT_NE(nullptr, pEditor);
    pEditor->SetFocus();
    CWnd inGrid;
    ASSERT_TRUE(inGrid.Create(_T("EDIT"), NULL, WS_CHILD | WS_VISIBLE, CRect(300, 200, 360, 220), &grid, 98));
    inGrid.SetFocus();
    // The editor's own notification of the lost focus, as the control sends it.
    if (grid.GetCurSel()->IsInPlaceEditing())
        grid.SendMessage(WM_COMMAND, MAKEWPARAM(1, BN_KILLFOCUS), (LPARAM)pEditor->GetSafeHwnd());
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    const auto ends = Ends();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x10004u, ends[0].item.dwReason);
    inGrid.DestroyWindow();
}

TEST_F(GridEditorNotify, AnEditorDroppedWhileFocusedEndsOnceWithoutItsValue) {
    CQelPGridItem* pItem = Edit(grid, 0, 0);
    ASSERT_NE(nullptr, pItem);
    ASSERT_EQ(pItem->GetInPlaceWnd()->GetSafeHwnd(), ::GetFocus());
    pItem->GetInPlaceWnd()->SetWindowText(_T("dropped"));
    EXPECT_TRUE(grid.SetEndEditReason(0x402));
    EXPECT_TRUE(grid.EndEditItem(FALSE));
    EXPECT_EQ(_T("text"), pItem->GetLabel());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_CHANGED).empty());
    const auto ends = Ends();
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x402u, ends[0].item.dwReason);
}

TEST_F(GridEditorNotify, TheListsChoiceIsTakenAndItsCloseGivesTheEditTheFocus) {
    CQelPGridItem* pItem = Edit(grid, 1, 2);
    ASSERT_NE(nullptr, pItem);
    CWnd* pCombo = pItem->GetComboWnd();
    ASSERT_NE(nullptr, pCombo);
    pCombo->SendMessage(CB_SETCURSEL, 1);
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(32766, CBN_SELENDOK), (LPARAM)pCombo->GetSafeHwnd());
    CString strText;
    pItem->GetInPlaceWnd()->GetWindowText(strText);
    EXPECT_EQ(_T("two"), strText);
    EXPECT_EQ(_T("two"), pItem->GetLabel());
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(32766, 8), (LPARAM)pCombo->GetSafeHwnd());
    EXPECT_EQ(pItem->GetInPlaceWnd()->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
}

TEST_F(GridEditorNotify, AnItemWithoutAValueEditsAnEmptyTextUnlessTheGridRefuses) {
    CQelPGridItem* pItem = grid.GetRow(0)->GetItem(0);
    pItem->EmptyValue(FALSE);
    ASSERT_EQ(VT_EMPTY, pItem->GetValue().vt);
    ASSERT_EQ(pItem, Edit(grid, 0, 0));
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(VT_BSTR, pItem->GetValue().vt);
    EXPECT_EQ(_T(""), pItem->GetLabel());
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).size());
    grid.EndEditItem(FALSE);

    NoEmptyEditGrid refusing;
    Build(refusing);
    CQelPGridItem* pEmpty = refusing.GetRow(0)->GetItem(0);
    pEmpty->EmptyValue(FALSE);
    EXPECT_EQ(nullptr, Edit(refusing, 0, 0));
    EXPECT_EQ(1, refusing.asked);
    EXPECT_FALSE(refusing.GetCurSel()->IsInPlaceEditing());
    EXPECT_EQ(VT_EMPTY, pEmpty->GetValue().vt);
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).empty());
}

TEST_F(GridEditorNotify, ForwardedInputReachesTheButtonOnlyAfterTheValueIsTaken) {
    CQelPGridRow* pRow = grid.CreateRow(0);
    grid.AddRow(pRow, FALSE);
    ButtonItem* pItem = new ButtonItem;
    pItem->SetValue(COleVariant((BYTE)7), FALSE);
    pRow->AddItem(pItem);
    grid.AdjustLayout();
    ASSERT_EQ(pItem, Edit(grid, 2, 0));

    pItem->GetInPlaceWnd()->SetWindowText(_T("300"));
    grid.ForwardEditInput(10, 20);
    EXPECT_TRUE(pItem->clicks.empty());

    pItem->GetInPlaceWnd()->SetWindowText(_T("9"));
    grid.ForwardEditInput(10, 20);
    ASSERT_EQ(1u, pItem->clicks.size());
    EXPECT_EQ(CPoint(10, 20), pItem->clicks[0]);
    EXPECT_EQ(9, pItem->GetValue().bVal);
}

}  // namespace
