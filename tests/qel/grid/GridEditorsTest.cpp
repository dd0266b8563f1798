// The items' in-place editors, driven through the row and the cell as the
// grid's editing would: the edit and its text, the drop-down list of a
// boolean, typed characters and double clicks in the options, the edit's
// styles, refused texts; and the check item's clicks and blank.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDateTimeCtrl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridDateTimeItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "afxwinstate.h"

namespace {

// Start reason of an edit begun by a typed character.
const DWORD EditStartedByChar = 0x20000;

class GridEditors : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(1, 200);
        grid.AddRows(1);
        row = grid.m_lstItems.GetHead();
    }
    // Puts the item into the row's only cell and makes it the current item.
    template <class TItem>
    TItem* Place(TItem* pItem) {
        row->ReplaceItem(0, pItem);
        grid.AdjustLayout();
        grid.MakeActive(row, 0);
        return pItem;
    }
    CString EditText(CQelPGridItem* pItem) {
        CString strText;
        pItem->GetInPlaceWnd()->GetWindowText(strText);
        return strText;
    }

    GridOwner owner;
    TestGrid grid;
    CQelPGridRow* row = nullptr;
};

TEST_F(GridEditors, KeyboardEditOpensEditOneWithTheFormattedValue) {
    const struct {
        const char* name;
        COleVariant value;
        LPCTSTR text;
    } cases[] = {
        {"text", COleVariant(_T("hello")), _T("hello")},
        {"long", COleVariant(123L, VT_I4), _T("123")},
        {"double", COleVariant(2.5), _T("2.50")},
    };
    for (const auto& c : cases) {
        owner.Clear();
        CQelPGridItem* pItem = Place(new CQelPGridItem(c.value));
        ASSERT_TRUE(row->OnEdit(NULL)) << c.name;
        CWnd* pEdit = pItem->GetInPlaceWnd();
        ASSERT_NE(nullptr, pEdit) << c.name;
        EXPECT_EQ(1, pEdit->GetDlgCtrlID()) << c.name;
        EXPECT_EQ(grid.GetSafeHwnd(), ::GetParent(pEdit->GetSafeHwnd())) << c.name;
        EXPECT_EQ(CString(c.text), EditText(pItem)) << c.name;
        EXPECT_TRUE(pItem->IsInPlaceEditing()) << c.name;
        EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).size()) << c.name;

        const HWND hEdit = pEdit->GetSafeHwnd();
        EXPECT_TRUE(row->OnEndEdit());
        EXPECT_FALSE(::IsWindow(hEdit)) << c.name;
        EXPECT_EQ(nullptr, pItem->GetInPlaceWnd()) << c.name;
        EXPECT_TRUE(PumpUntil([&] { return !owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).empty(); })) << c.name;
    }
}

// The in-place edit asks the grid for its colours (WM_CTLCOLOREDIT): the
// active item answers with the colour set's text colour and the grid's
// background brush in the set's background colour.
TEST_F(GridEditors, TheEditTakesItsColoursFromTheItem) {
    QelP_GRID_COLOR_DATA set;
    set.m_clrBackground = RGB(250, 250, 200);
    set.m_clrText = RGB(0, 0, 128);
    grid.SetColorTheme(set);
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant(_T("text"))));
    ASSERT_TRUE(row->OnEdit(NULL));
    CWnd* pEdit = pItem->GetInPlaceWnd();
    ASSERT_NE(nullptr, pEdit);
    DibCanvas canvas(8, 8);
    const HBRUSH hBrush = (HBRUSH)grid.SendMessage(WM_CTLCOLOREDIT, (WPARAM)canvas.dc(), (LPARAM)pEdit->GetSafeHwnd());
    ASSERT_NE(nullptr, hBrush);
    LOGBRUSH lb = {};
    ASSERT_EQ((int)sizeof(lb), ::GetObject(hBrush, sizeof(lb), &lb));
    EXPECT_EQ(RGB(250, 250, 200), lb.lbColor);
    EXPECT_EQ(RGB(0, 0, 128), ::GetTextColor(canvas.dc()));
    EXPECT_EQ(RGB(250, 250, 200), ::GetBkColor(canvas.dc()));
    row->OnEndEdit();
}

TEST_F(GridEditors, ReadOnlyGridOrItemWithoutEditOpensNothing) {
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant(_T("x"))));
    pItem->AllowEdit(FALSE);
    EXPECT_FALSE(row->OnEdit(NULL));
    EXPECT_EQ(nullptr, pItem->GetInPlaceWnd());
    pItem->AllowEdit(TRUE);
    grid.SetReadOnly(TRUE);
    EXPECT_FALSE(row->OnEdit(NULL));
    EXPECT_EQ(nullptr, pItem->GetInPlaceWnd());
}

TEST_F(GridEditors, BooleanOpensTheListOfTheGridsTextsAndLosesThemAfterTheEdit) {
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant((short)VARIANT_TRUE, VT_BOOL)));
    EXPECT_TRUE(row->OnEdit(NULL)) << "from the keyboard a boolean answers without an editor";
    EXPECT_EQ(nullptr, pItem->GetInPlaceWnd());

    CPoint ptClick = pItem->GetRect().CenterPoint();
    ASSERT_TRUE(row->OnEdit(&ptClick));
    CWnd* pCombo = pItem->GetComboWnd();
    ASSERT_NE(nullptr, pCombo);
    EXPECT_EQ(32766, pCombo->GetDlgCtrlID());
    ASSERT_EQ(2, (int)pCombo->SendMessage(CB_GETCOUNT));
    CString strFirst;
    CString strSecond;
    static_cast<CComboBox*>(pCombo)->GetLBText(0, strFirst);
    static_cast<CComboBox*>(pCombo)->GetLBText(1, strSecond);
    EXPECT_EQ(CString(_T("True")), strFirst);
    EXPECT_EQ(CString(_T("False")), strSecond);
    EXPECT_EQ(1, (int)pCombo->SendMessage(CB_GETITEMDATA, 0));
    EXPECT_EQ(0, (int)pCombo->SendMessage(CB_GETITEMDATA, 1));
    EXPECT_EQ(CString(_T("True")), EditText(pItem));

    // A blank steps to the other value and ends the edit; the texts go with the list.
    const HWND hCombo = pCombo->GetSafeHwnd();
    EXPECT_FALSE(pItem->PushChar(L' '));
    EXPECT_EQ(CString(_T("False")), pItem->FormatItem());
    EXPECT_FALSE(::IsWindow(hCombo));
    EXPECT_EQ(nullptr, pItem->GetComboWnd());
    EXPECT_EQ(0, pItem->GetOptions().GetCount());
}

TEST_F(GridEditors, TypingInAReadOnlyItemPicksTheNextOptionWithThatLetter) {
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant(_T("Banana"))));
    pItem->AddOption(_T("apple"));
    pItem->AddOption(_T("Banana"));
    pItem->AddOption(_T("berry"));
    pItem->SetReadOnly(TRUE);
    grid.SetBeginEditReason(EditStartedByChar);
    const LPCTSTR expected[] = {_T("berry"), _T("Banana"), _T("berry")};
    for (LPCTSTR text : expected) {
        ASSERT_TRUE(pItem->OnEdit(NULL)) << "a read-only item with options opens for a typed character";
        EXPECT_FALSE(pItem->PushChar(L'b'));
        EXPECT_EQ(CString(text), pItem->FormatItem());
        EXPECT_EQ(nullptr, pItem->GetInPlaceWnd()) << "the character ends the edit";
        grid.SetBeginEditReason(EditStartedByChar);
    }
    // A letter no option starts with changes nothing.
    ASSERT_TRUE(pItem->OnEdit(NULL));
    pItem->PushChar(L'z');
    EXPECT_EQ(CString(_T("berry")), pItem->FormatItem());

    // Without options a read-only item does not open for a typed character.
    CQelPGridItem* pPlain = Place(new CQelPGridItem(COleVariant(_T("x"))));
    pPlain->SetReadOnly(TRUE);
    grid.SetBeginEditReason(EditStartedByChar);
    EXPECT_FALSE(pPlain->OnEdit(NULL));
}

// A grid that keeps what its editor-created hook is told, with the number
// of begin-edit notices its owner had by then.
class EditorHookGrid : public TestGrid {
public:
    explicit EditorHookGrid(GridOwner& owner) : owner_(owner) {}
    void OnInplaceEditCreated(CQelPGridItem* pItem, CWnd* pWndEdit) override {
        told.push_back({pItem, pWndEdit});
        beginsBefore = (int)owner_.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).size();
    }
    std::vector<std::pair<CQelPGridItem*, CWnd*>> told;
    int beginsBefore = -1;

private:
    GridOwner& owner_;
};

// An item that opens its editor tells the grid's editor-created hook of the
// editor it made, before the owner hears the edit begin.
TEST(GridEditorHook, TheGridHearsOfTheEditorMade) {
    GridOwner owner;
    EditorHookGrid grid(owner);
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(1, 200);
    grid.AddRows(1);
    grid.AdjustLayout();
    CQelPGridRow* pRow = grid.GetRow(0);
    CQelPGridItem* pItem = pRow->GetItem(0);
    pItem->SetValue(COleVariant(_T("text")), FALSE);
    grid.MakeActive(pRow, 0);
    ASSERT_TRUE(pItem->OnEdit(NULL));
    ASSERT_EQ(1u, grid.told.size());
    EXPECT_EQ(pItem, grid.told[0].first);
    EXPECT_EQ(pItem->GetInPlaceWnd(), grid.told[0].second);
    EXPECT_NE(nullptr, grid.told[0].second);
    EXPECT_EQ(0, grid.beginsBefore);
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).size());
    pItem->OnEndEdit();
}

// An item whose button a derived class handles: it counts the presses that
// reach it, and tells whether the thread's temporary objects outlive an
// idle time met while its button runs (as a dialog's loop would meet one).
class PressCountingItem : public CQelPGridItem {
public:
    explicit PressCountingItem(HWND hPlain) : CQelPGridItem(COleVariant(_T("x"))), hPlain_(hPlain) {}
    void DoClickButton(CPoint point) override {
        presses++;
        CQelPGridItem::DoClickButton(point);
    }
    void OnClickButton(CPoint) override {
        CWnd::FromHandle(hPlain_);  // a temporary object, as a caller would hold one
        AfxDeleteTempMapsIfIdle();
        tempKept = AfxGetWinThreadState()->tempWnd.count(hPlain_) != 0;
    }
    // The slots a derived item may take (they compile only as overrides).
    void OnItemHookA(LPARAM) override {}
    void OnItemHookB(LPARAM) override {}
    BOOL IsItemOptionOn() const override { return FALSE; }
    int presses = 0;
    bool tempKept = false;

private:
    HWND hPlain_;
};

// The button press is a slot of its own: F4 reaches a derived item's, and
// the press runs under the temporary-map lock, so that a loop the button
// runs (outside any message handler, as from the grid's pre-translation)
// does not free the temporary window objects its callers hold.
TEST_F(GridEditors, TheButtonPressIsAnItemsOwnAndKeepsTheTemporaryObjects) {
    HWND hPlain = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hPlain);
    PressCountingItem* pItem = Place(new PressCountingItem(hPlain));
    pItem->SetFlags(pItem->GetFlags() | QelGridItemHasBrowse);
    grid.SetCurSel(CQelPGridCellId(row->GetRowId(), 0), 0x0A0);
    grid.Key(VK_F4);
    EXPECT_EQ(1, pItem->presses) << "F4 presses the item's button through its own slot";
    pItem->OnEndEdit();

    ASSERT_EQ(0, AfxGetWinThreadState()->nDispatchDepth);
    pItem->DoClickButton(CPoint(-1, -1));
    EXPECT_TRUE(pItem->tempKept);
    AfxDeleteTempMapsIfIdle();
    EXPECT_EQ(0u, AfxGetWinThreadState()->tempWnd.count(hPlain)) << "freed at the next idle time";
    ::DestroyWindow(hPlain);
}

// The two one-argument hooks do nothing in an item; the date-time item
// redraws itself in both.
TEST_F(GridEditors, TheDateTimeItemRedrawsInTheTwoHooks) {
    // Only a shown window keeps an invalid region.
    ::SetWindowPos(owner.Hwnd(), NULL, 0, 0, 600, 500, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    ::ShowWindow(owner.Hwnd(), SW_SHOWNOACTIVATE);
    grid.m_bNoUpdateWindow = TRUE;
    for (bool bDate : {false, true}) {
        CQelPGridItem* pItem =
            bDate ? Place<CQelPGridItem>(new CQelPGridDateTimeItem) : Place(new CQelPGridItem(COleVariant(_T("x"))));
        ASSERT_FALSE(pItem->GetRect().IsRectEmpty());
        for (int nHook = 0; nHook < 2; nHook++) {
            SCOPED_TRACE(testing::Message() << (bDate ? "date-time item, hook " : "plain item, hook ") << nHook);
            grid.UpdateWindow();
            grid.ValidateRect(NULL);
            if (nHook == 0)
                pItem->OnItemHookA(0);
            else
                pItem->OnItemHookB(0);
            CRect rectUpdate;
            ::GetUpdateRect(grid.GetSafeHwnd(), rectUpdate, FALSE);
            if (bDate)
                EXPECT_EQ(pItem->GetRect(), rectUpdate);
            else
                EXPECT_TRUE(rectUpdate.IsRectEmpty());
        }
    }
    grid.m_bNoUpdateWindow = FALSE;
    ::ShowWindow(owner.Hwnd(), SW_HIDE);
}

// An item that opens no editor, with its rectangle open to a test.
class EditorlessItem : public CQelPGridItem {
public:
    explicit EditorlessItem(const COleVariant& value) : CQelPGridItem(value) {}
    using CQelPGridItem::m_Rect;
    BOOL OnEdit(LPPOINT) override {
        asked++;
        return FALSE;
    }
    int asked = 0;
};

// A click edits the first enabled item under the point that opens an editor:
// an item there that opens none does not end the search.
TEST(GridRowClickEdit, TheSearchGoesOnPastAnItemThatOpensNoEditor) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2, 100);
    CQelPGridRow* pRow = grid.CreateRowObject();
    EditorlessItem* pFirst = new EditorlessItem(COleVariant(_T("first")));
    pRow->AddItem(pFirst);
    pRow->AddItem(new CQelPGridItem(COleVariant(_T("second"))));
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    CQelPGridItem* pSecond = pRow->GetItem(1);
    // The first item's rectangle reaches over the second's, as an item of a
    // block does.
    pFirst->m_Rect.UnionRect(pFirst->GetRect(), pSecond->GetRect());
    CPoint point = pSecond->GetRect().CenterPoint();
    EXPECT_TRUE(pRow->OnEdit(&point));
    EXPECT_EQ(1, pFirst->asked);
    EXPECT_TRUE(pSecond->IsInPlaceEditing());
    EXPECT_TRUE(pRow->IsInPlaceEditing());
    pRow->OnEndEdit();
    // Under the point only the item that opens nothing: no edit.
    point = CPoint(pFirst->GetRect().left + 2, point.y);
    pFirst->m_Rect.right = pSecond->GetRect().left - 1;
    EXPECT_FALSE(pRow->OnEdit(&point));
    EXPECT_FALSE(pRow->IsInPlaceEditing());
}

TEST_F(GridEditors, DoubleClickCyclesThroughTheOptionsAndWraps) {
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant(_T("one"))));
    pItem->AddOption(_T("one"));
    pItem->AddOption(_T("two"));
    pItem->AddOption(_T("three"));
    ASSERT_TRUE(row->OnEdit(NULL));
    const LPCTSTR expected[] = {_T("two"), _T("three"), _T("one")};
    for (LPCTSTR text : expected) {
        EXPECT_TRUE(pItem->OnDblClk(CPoint(-1, -1)));
        EXPECT_EQ(CString(text), EditText(pItem));
        EXPECT_EQ(CString(text), pItem->FormatItem());
    }
    pItem->OnEndEdit();
}

TEST_F(GridEditors, EditStylesFollowTheItemsLinesAndWrap) {
    const struct {
        const char* name;
        DWORD flags;
        bool multiLine;
        bool autoHScroll;
    } cases[] = {
        {"single line", QelGridItemVAlignCenter, false, true},
        {"multi-line", QelGridItemMultiLine | QelGridItemVAlignTop, true, true},
        {"multi-line, wrapped", QelGridItemMultiLine | QelGridItemWordWrap | QelGridItemVAlignTop, true, false},
    };
    for (const auto& c : cases) {
        CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant(_T("text"))));
        pItem->SetFlags(c.flags);
        ASSERT_TRUE(row->OnEdit(NULL)) << c.name;
        const DWORD dwStyle = pItem->GetInPlaceWnd()->GetStyle();
        EXPECT_EQ(c.multiLine, (dwStyle & ES_MULTILINE) != 0) << c.name;
        EXPECT_EQ(c.autoHScroll, (dwStyle & ES_AUTOHSCROLL) != 0) << c.name;
        EXPECT_EQ(0u, dwStyle & ES_READONLY) << c.name;
        pItem->OnEndEdit();
    }
}

TEST_F(GridEditors, ASpinItemEditsBesideASpinBuddiedToTheEdit) {
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant((long)5)));
    pItem->SetFlags(QelGridItemHasSpin | QelGridItemVAlignCenter);
    ASSERT_TRUE(row->OnEdit(NULL));
    CWnd* pEdit = pItem->GetInPlaceWnd();
    CWnd* pSpin = pItem->GetSpinWnd();
    ASSERT_NE(nullptr, pEdit);
    ASSERT_NE(nullptr, pSpin);
    EXPECT_EQ(1, pSpin->GetDlgCtrlID());
    EXPECT_EQ(pEdit->GetSafeHwnd(), (HWND)pSpin->SendMessage(UDM_GETBUDDY));
    CRect rectEdit, rectSpin;
    pEdit->GetWindowRect(rectEdit);
    pSpin->GetWindowRect(rectSpin);
    grid.ScreenToClient(rectEdit);
    grid.ScreenToClient(rectSpin);
    // The spin takes the right end of the cell, a button wide; the edit
    // ends before it (the buddy alignment may narrow the edit further).
    EXPECT_EQ(grid.GetButtonWidth(), rectSpin.Width());
    EXPECT_EQ(pItem->GetRect().right + grid.m_nEditRightMargin - g_QelGlobalUtils.ScaleByDPI(3), rectSpin.right);
    EXPECT_LE(rectEdit.right, rectSpin.left);
    EXPECT_GT(rectEdit.Width(), 0);
    EXPECT_EQ(pItem->GetRect().top + 2, rectSpin.top);
    EXPECT_EQ(pItem->GetRect().bottom - 1, rectSpin.bottom);
    pItem->OnEndEdit();
    EXPECT_EQ(nullptr, pItem->GetSpinWnd());
}

TEST_F(GridEditors, ATextOutsideTheTypeIsRefusedAndTheValueKept) {
    CQelPGridItem* pItem = Place(new CQelPGridItem(COleVariant((BYTE)5)));
    ASSERT_TRUE(row->OnEdit(NULL));
    owner.Clear();
    pItem->GetInPlaceWnd()->SetWindowText(_T("300"));
    EXPECT_FALSE(pItem->OnUpdateValue());
    EXPECT_EQ(VT_UI1, pItem->GetValue().vt);
    EXPECT_EQ(5, pItem->GetValue().bVal);
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_CHANGED).empty());

    pItem->GetInPlaceWnd()->SetWindowText(_T("200"));
    EXPECT_TRUE(pItem->OnUpdateValue());
    EXPECT_EQ(200, pItem->GetValue().bVal);
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size());
    pItem->OnEndEdit();
}

// ---- Check items -------------------------------------------------------------------------------------

TEST_F(GridEditors, CheckWithoutLabelTogglesOnAnyPressWithLabelOnlyOnTheBox) {
    const struct {
        const char* name;
        LPCTSTR label;
        UINT msg;
        int x;  // from the cell's left
        bool toggles;
    } cases[] = {
        {"no label, left press at the right end", _T(""), WM_LBUTTONDOWN, 190, true},
        {"no label, right press", _T(""), WM_RBUTTONDOWN, 100, true},
        {"no label, mouse move", _T(""), WM_MOUSEMOVE, 100, false},
        {"label, press on the box", _T("Enabled"), WM_LBUTTONDOWN, 3, true},
        {"label, press on the label", _T("Enabled"), WM_LBUTTONDOWN, 100, false},
    };
    for (const auto& c : cases) {
        CQelPGridCheckItem* pItem = Place(new CQelPGridCheckItem);
        pItem->SetLabelText(c.label);
        const CRect cell = pItem->GetRect();
        pItem->OnClickValue(c.msg, CPoint(cell.left + c.x, cell.CenterPoint().y));
        EXPECT_EQ(c.toggles ? 1 : 0, pItem->GetState()) << c.name;
    }
}

TEST_F(GridEditors, ThreeStateCheckCyclesAndBlankToggles) {
    CQelPGridCheckItem* pItem = Place(new CQelPGridCheckItem);
    pItem->SetThreeState(TRUE);
    const CPoint ptBox = pItem->GetRect().CenterPoint();
    std::vector<int> states;
    for (int i = 0; i < 3; i++) {
        pItem->OnClickValue(WM_LBUTTONDOWN, ptBox);
        states.push_back(pItem->GetState());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 0}), states);
    EXPECT_EQ(VT_I4, pItem->GetValue().vt);

    EXPECT_TRUE(pItem->PushChar(L' '));
    EXPECT_EQ(1, pItem->GetState());
    EXPECT_FALSE(pItem->PushChar(L'x'));
    EXPECT_EQ(1, pItem->GetState());
    pItem->SetState(5);
    EXPECT_EQ(0, pItem->GetState());

    // A read-only grid does not toggle on a click.
    grid.SetReadOnly(TRUE);
    pItem->OnClickValue(WM_LBUTTONDOWN, ptBox);
    EXPECT_EQ(0, pItem->GetState());
}

}  // namespace

namespace {

// ---- Date-time items ---------------------------------------------------------------------------------

TEST(GridDateTimeEditor, MonthDisplayFollowsTheShortDateFormat) {
    const struct {
        LPCTSTR format;
        int display;
    } cases[] = {{_T("d MMMM yyyy"), 1}, {_T("dd-MMM-yy"), 0}, {_T("yyyy/M/d"), 2}, {_T("dd.MM.yyyy"), 2}};
    for (const auto& c : cases)
        EXPECT_EQ(c.display, CQelPGridDateTimeItem::MonthDisplayOfFormat(c.format)) << CStringA(c.format).GetString();
}

TEST_F(GridEditors, DateTimeEditorTakesTheDateAndReportsOnlyChangesOfHalfASecond) {
    const double Day = 46000.5;  // a date at noon
    const double Second = 1.0 / 86400;
    CQelPGridDateTimeItem* pItem = Place(new CQelPGridDateTimeItem);
    pItem->SetValue(COleVariant(COleDateTime(Day)), FALSE);
    pItem->SetDisplayFlags(QelGridSecondsShown);  // date and time, with seconds
    ASSERT_TRUE(row->OnEdit(NULL));
    CQelPDateTimeCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPDateTimeCtrl, pItem->GetInPlaceWnd());
    ASSERT_NE(nullptr, pCtrl);
    EXPECT_EQ(1, pCtrl->GetDlgCtrlID());
    EXPECT_NE(0u, pCtrl->GetStyle() & WS_VISIBLE);
    EXPECT_DOUBLE_EQ(Day, pCtrl->GetDate().m_dt);
    WCHAR szFormat[260] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, szFormat, 260);
    EXPECT_EQ(CQelPGridDateTimeItem::MonthDisplayOfFormat(szFormat), pCtrl->GetMonthFormat());

    const struct {
        const char* name;
        double date;
        size_t notices;
    } cases[] = {{"a quarter second later", Day + 0.25 * Second, 0}, {"two seconds later", Day + 2 * Second, 1}};
    pItem->OnEndEdit();
    for (const auto& c : cases) {
        // A new value ends an open edit: each case opens its own.
        pItem->SetValue(COleVariant(COleDateTime(Day)), FALSE);
        ASSERT_TRUE(row->OnEdit(NULL)) << c.name;
        pCtrl = DYNAMIC_DOWNCAST(CQelPDateTimeCtrl, pItem->GetInPlaceWnd());
        ASSERT_NE(nullptr, pCtrl) << c.name;
        owner.Clear();
        pCtrl->SetDate(c.date);
        EXPECT_TRUE(pItem->OnUpdateValue()) << c.name;
        EXPECT_DOUBLE_EQ(pCtrl->GetDate().m_dt, pItem->GetValue().date) << c.name;
        EXPECT_NEAR(c.date, pItem->GetValue().date, Second) << c.name;
        EXPECT_EQ(c.notices, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size()) << c.name;
        pItem->OnEndEdit();
    }
    EXPECT_EQ(nullptr, pItem->GetInPlaceWnd());
}

}  // namespace
