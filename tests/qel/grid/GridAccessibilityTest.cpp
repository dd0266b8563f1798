// The grid as an accessible table, asked in process through its IAccessible
// members: its own name, role and state, its rows as children (none in
// virtual mode, the display list's while grouped) with their names, roles
// and states, and the focus event (through the library's NotifyWinEvent) of the active
// cell with the id that then describes it, also past row 65535.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <vector>

#include "CQelPGridCheckItem.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "QelGlobalData.h"

namespace {

VARIANT Child(long lVal) {
    VARIANT var;
    ::VariantInit(&var);
    var.vt = VT_I4;
    var.lVal = lVal;
    return var;
}

// The answer of get_accName as text; "<hr>" with the code when it is not S_OK.
CString NameOf(CQelPGridCtrl& grid, long lChild) {
    BSTR bstr = NULL;
    const HRESULT hr = grid.get_accName(Child(lChild), &bstr);
    CString strName;
    if (hr != S_OK)
        strName.Format(_T("<hr %ld>"), (long)hr);
    else
        strName = bstr;
    ::SysFreeString(bstr);
    return strName;
}

long StateOf(CQelPGridCtrl& grid, long lChild) {
    VARIANT var;
    ::VariantInit(&var);
    EXPECT_EQ(S_OK, grid.get_accState(Child(lChild), &var));
    return var.vt == VT_I4 ? var.lVal : -1;
}

class GridAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.InsertColumn(0, _T("Name"), 100);
        grid.InsertColumn(1, _T("Kind"), 100);
        grid.InsertColumn(2, _T("Note"), 100);
    }
    CQelPGridRow* AddRow(LPCTSTR lpszName, LPCTSTR lpszKind = _T("k")) {
        CQelPGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
        pRow->GetItem(0)->SetValue(COleVariant(lpszName), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant(lpszKind), FALSE);
        grid.AddRow(pRow, FALSE);
        return pRow;
    }
    GridOwner owner;
    TestGrid grid;
};

// The focus events the grids raise, recorded where they leave the library
// (the display record's NotifyWinEvent entry point) for the scope, with the
// library's accessibility support on.
class FocusEvents {
public:
    FocusEvents() {
        s_events.clear();
        savedSupport_ = g_QelGlobalData.bAccessibilitySupport;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
        savedEntry_ = g_QelGlobalData.pfnNotifyWinEvent;
        g_QelGlobalData.pfnNotifyWinEvent = &FocusEvents::Record;
    }
    ~FocusEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = savedEntry_;
        g_QelGlobalData.bAccessibilitySupport = savedSupport_;
    }
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;
    struct Event {
        HWND hwnd;
        LONG idObject;
        LONG idChild;
    };
    // The events raised since the last call.
    std::vector<Event> Take() {
        std::vector<Event> events = s_events;
        s_events.clear();
        return events;
    }

private:
    static void WINAPI Record(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
        if (event == EVENT_OBJECT_FOCUS) s_events.push_back({hwnd, idObject, idChild});
    }
    static std::vector<Event> s_events;
    void(WINAPI* savedEntry_)(DWORD, HWND, LONG, LONG) = NULL;
    BOOL savedSupport_ = FALSE;
};
std::vector<FocusEvents::Event> FocusEvents::s_events;

const DWORD SelectByClick = 0x0A0;  // new range by a click

TEST_F(GridAccessibility, TheGridIsATableNamedByItsText) {
    EXPECT_EQ(CString(_T("GridControl")), NameOf(grid, 0));
    grid.SetWindowText(_T("Rules"));
    EXPECT_EQ(CString(_T("Rules")), NameOf(grid, 0));
    VARIANT var;
    ::VariantInit(&var);
    ASSERT_EQ(S_OK, grid.get_accRole(Child(0), &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(24, var.lVal);
    EXPECT_EQ(0, StateOf(grid, 0));

    VARIANT notI4;
    ::VariantInit(&notI4);
    notI4.vt = VT_I2;
    BSTR bstr = NULL;
    EXPECT_EQ(E_INVALIDARG, grid.get_accName(notI4, &bstr));
    EXPECT_EQ(E_INVALIDARG, grid.get_accName(Child(0), NULL));
}

// accSelect is the standard accessible object's answer for the window; a
// grid without a window has no such object and answers E_INVALIDARG.
TEST_F(GridAccessibility, AccSelectIsTheStandardObjectsAnswer) {
    IAccessible* pStd = NULL;
    ASSERT_EQ(S_OK,
              ::CreateStdAccessibleObject(grid.GetSafeHwnd(), OBJID_CLIENT, __uuidof(IAccessible), (void**)&pStd));
    const HRESULT hrStd = pStd->accSelect(SELFLAG_TAKEFOCUS, Child(0));
    pStd->Release();
    EXPECT_EQ(hrStd, grid.accSelect(SELFLAG_TAKEFOCUS, Child(0)));
    TestGrid noWindow;
    EXPECT_EQ(E_INVALIDARG, noWindow.accSelect(SELFLAG_TAKEFOCUS, Child(0)));
}

TEST_F(GridAccessibility, RowsAreTheChildren) {
    for (LPCTSTR name : {_T("a"), _T("b"), _T("c"), _T("d"), _T("e")}) AddRow(name);
    grid.AdjustLayout();
    long nCount = 0;
    ASSERT_EQ(S_OK, grid.get_accChildCount(&nCount));
    EXPECT_EQ(5, nCount);
    // Child 5 is the row with id 4.
    EXPECT_EQ(CString(_T("Row 5")), NameOf(grid, 5));
    EXPECT_EQ(CString(_T("<hr 1>")), NameOf(grid, -1));
    VARIANT var;
    ::VariantInit(&var);
    ASSERT_EQ(S_OK, grid.get_accRole(Child(5), &var));
    EXPECT_EQ(28, var.lVal);

    IDispatch* pDispatch = NULL;
    EXPECT_EQ(S_OK, grid.get_accChild(Child(1), &pDispatch));
    EXPECT_NE(nullptr, pDispatch);
    if (pDispatch != NULL) pDispatch->Release();
    EXPECT_EQ(S_FALSE, grid.get_accChild(Child(6), &pDispatch));
    EXPECT_EQ(nullptr, pDispatch);

    // Named by their texts when asked.
    grid.SetAccValueNames(TRUE);
    EXPECT_EQ(CString(_T("e, k, ")), NameOf(grid, 5));
}

TEST_F(GridAccessibility, RowStatesTellSelectionGroupsAndFiltering) {
    AddRow(_T("apple"), _T("fruit"));
    AddRow(_T("granite"), _T("stone"));
    grid.AdjustLayout();
    EXPECT_EQ(0x300000, StateOf(grid, 1));
    grid.SetCurSel(CQelPGridCellId(0, 0), SelectByClick | 0x002);  // the whole row
    EXPECT_EQ(0x300006, StateOf(grid, 1));
    grid.SetCurSel(CQelPGridCellId(), 0);

    // Hidden by the filter bar.
    grid.EnableFilterBar(TRUE);
    grid.SetColumnFilterText(0, _T("gran"));
    EXPECT_EQ(0x308000, StateOf(grid, 1) & 0x308000);
    EXPECT_EQ(0, StateOf(grid, 2) & 0x8000);
    grid.EnableFilterBar(FALSE);

    // Grouped by kind: the group rows are expanded, then collapsed.
    grid.InsertGroupColumn(0, 1);
    long nCount = 0;
    grid.get_accChildCount(&nCount);
    EXPECT_EQ(4, nCount);  // two group rows, two rows
    CQelPGridRow* pGroup = grid.GetRow(0);
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->IsAutoGroup());
    EXPECT_EQ(0x200, StateOf(grid, 1) & 0x600);
    pGroup->Expand(FALSE);
    EXPECT_EQ(0x400, StateOf(grid, 1) & 0x600);
}

TEST_F(GridAccessibility, VirtualModeReportsNoChildren) {
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(50);
    long nCount = -1;
    ASSERT_EQ(S_OK, grid.get_accChildCount(&nCount));
    EXPECT_EQ(0, nCount);
}

TEST_F(GridAccessibility, TheActiveCellRaisesTheFocusEventOnce) {
    for (int i = 0; i < 8; i++) AddRow(_T("r"));
    grid.AdjustLayout();
    FocusEvents events;
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(5, 2), SelectByClick));
    std::vector<FocusEvents::Event> got = events.Take();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(grid.GetSafeHwnd(), got[0].hwnd);
    EXPECT_EQ(OBJID_CLIENT, got[0].idObject);
    EXPECT_EQ(631078, got[0].idChild);
    EXPECT_EQ(631078, grid.GetAccFocusChildId());

    // The id describes the cell; no other id above 500000 does.
    EXPECT_EQ(CString(_T("Row 6, Column 3")), NameOf(grid, 631078));
    EXPECT_EQ(CString(_T("<hr 1>")), NameOf(grid, 631079));
    EXPECT_EQ(CString(_T("<hr 1>")), NameOf(grid, 500001));

    // The same cell again raises nothing.
    grid.SetCurSel(CQelPGridCellId(5, 2), SelectByClick | 0x400);
    grid.SetCurSel(CQelPGridCellId(5, 2), SelectByClick);
    EXPECT_TRUE(events.Take().empty());
}

// A sorted grid shows its display list, as a grouped one does: the focus
// event names the active row by its place there (column 1000), not the cell.
TEST_F(GridAccessibility, ASortedGridAnnouncesTheRowsPlaceInItsDisplayList) {
    for (LPCTSTR name : {_T("h"), _T("g"), _T("f"), _T("e"), _T("d"), _T("c"), _T("b"), _T("a")}) AddRow(name);
    grid.SetSortColumn(0, TRUE);
    grid.AdjustLayout();
    ASSERT_TRUE(grid.IsGrouping());
    ASSERT_EQ(0, grid.GetColumnsInfo().GetGroupColumnCount());
    FocusEvents events;
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(5, 2), SelectByClick));
    std::vector<FocusEvents::Event> got = events.Take();
    ASSERT_EQ(1u, got.size());
    const long nRowId = ((1000 << 16) | 5) + 500001;
    EXPECT_EQ(nRowId, got[0].idChild);
    EXPECT_EQ(nRowId, grid.GetAccFocusChildId());
    EXPECT_EQ(CString(_T("Row 6")), NameOf(grid, nRowId));
    long nCount = 0;
    ASSERT_EQ(S_OK, grid.get_accChildCount(&nCount));
    EXPECT_EQ(8, nCount);
}

// A client's hit test answers a row with the row's object and empty space
// with the grid itself; the focus id still describes its cell afterwards.
TEST_F(GridAccessibility, AHitTestOverEmptySpaceKeepsTheFocusIdsCell) {
    for (int i = 0; i < 8; i++) AddRow(_T("r"));
    grid.AdjustLayout();
    FocusEvents events;
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(5, 2), SelectByClick));
    ASSERT_EQ(631078, grid.GetAccFocusChildId());

    CPoint onRow = grid.CellCenter(2, 1);
    grid.ClientToScreen(&onRow);
    VARIANT var;
    ::VariantInit(&var);
    ASSERT_EQ(S_OK, grid.accHitTest(onRow.x, onRow.y, &var));
    ASSERT_EQ(VT_DISPATCH, var.vt);
    EXPECT_EQ(static_cast<IDispatch*>(grid.GetRow(2)->GetAccessible()), var.pdispVal);
    ::VariantClear(&var);

    CRect rectClient;
    grid.GetClientRect(rectClient);
    CPoint empty(grid.CellCenter(7, 1).x, grid.GetRow(7)->GetRect().bottom + 10);
    ASSERT_TRUE(rectClient.PtInRect(empty));
    grid.ClientToScreen(&empty);
    ASSERT_EQ(S_OK, grid.accHitTest(empty.x, empty.y, &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(CHILDID_SELF, var.lVal);

    EXPECT_EQ(CString(_T("Row 6, Column 3")), NameOf(grid, 631078));
    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(S_OK, grid.accLocation(&x, &y, &cx, &cy, Child(631078)));
    CRect rectCell = grid.GetRow(5)->GetItem(2)->GetRect();
    grid.ClientToScreen(&rectCell);
    EXPECT_EQ(rectCell, CRect(x, y, x + cx, y + cy));
    // The grid itself is placed where its window is.
    ASSERT_EQ(S_OK, grid.accLocation(&x, &y, &cx, &cy, Child(CHILDID_SELF)));
    CRect rectWindow;
    grid.GetWindowRect(rectWindow);
    EXPECT_EQ(rectWindow, CRect(x, y, x + cx, y + cy));

    // A point on a row header hits its row.
    grid.EnableRowHeader(TRUE);
    grid.AdjustLayout();
    const CRect rectHeader = grid.GetRowHeaderArea();
    ASSERT_FALSE(rectHeader.IsRectEmpty());
    CPoint onHeader(rectHeader.left + 2, grid.CellCenter(3, 0).y);
    ASSERT_TRUE(rectHeader.PtInRect(onHeader));
    grid.ClientToScreen(&onHeader);
    ASSERT_EQ(S_OK, grid.accHitTest(onHeader.x, onHeader.y, &var));
    ASSERT_EQ(VT_DISPATCH, var.vt);
    EXPECT_EQ(static_cast<IDispatch*>(grid.GetRow(3)->GetAccessible()), var.pdispVal);
    ::VariantClear(&var);
}

// The focus id of a group row names nothing once the grouping that made
// the row is gone.
TEST_F(GridAccessibility, AFocusIdOfAGroupRowEndsWithTheGrouping) {
    AddRow(_T("granite"), _T("stone"));
    AddRow(_T("oak"), _T("wood"));
    grid.InsertGroupColumn(0, 1);
    grid.AdjustLayout();
    FocusEvents events;
    CQelPGridRow* pGroup = grid.GetRow(0);
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->IsAutoGroup());
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(0, -1), SelectByClick | 0x002));
    const long nFocus = grid.GetAccFocusChildId();
    EXPECT_EQ((1000 << 16) + 500001, nFocus);
    ASSERT_EQ(-1, NameOf(grid, nFocus).Find(_T("<hr"))) << "the group row answers while it stands";

    // Grouped by another column, the rows of the old groups are deleted.
    grid.RemoveGroupColumn(1);
    grid.InsertGroupColumn(0, 0);
    grid.AdjustLayout();
    EXPECT_EQ(CString(_T("<hr 1>")), NameOf(grid, nFocus));
}

TEST_F(GridAccessibility, AFocusIdPastRow65535NamesItsOwnRow) {
    owner.answer = [](QelP_GRID_VIRTUAL_DATA& data) -> LRESULT {
        if (data.nColumn >= 0) {
            data.varValue.vt = VT_I4;
            data.varValue.lVal = data.nRow;
        }
        return TRUE;
    };
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(100000);
    FocusEvents events;
    // As a click on it would, the row is made first.
    ASSERT_NE(nullptr, grid.GetRow(70000));
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(70000, 1), SelectByClick));
    // Other rows made since do not change what the id names.
    for (int nRow = 0; nRow < 2000; nRow += 100) grid.GetRow(nRow);
    std::vector<FocusEvents::Event> got = events.Take();
    ASSERT_EQ(1u, got.size());
    // The event's id keeps only the low 16 bits of the row: 70000 - 65536.
    EXPECT_EQ(((1 << 16) | 4464) + 500001, got[0].idChild);
    EXPECT_EQ(CString(_T("Row 70001, Column 2")), NameOf(grid, got[0].idChild));
    BSTR bstr = NULL;
    ASSERT_EQ(S_OK, grid.get_accValue(Child(got[0].idChild), &bstr));
    EXPECT_EQ(CString(_T("70000")), CString(bstr));
    ::SysFreeString(bstr);
}

// ---- Rows and cells as accessible objects ------------------------------------------------------

// The answers of one accessible object, by child.
struct AccAnswers {
    explicit AccAnswers(IAccessible* p) : pAcc(p) {}
    IAccessible* pAcc;
    CString Name(long lChild) { return Text(pAcc->get_accName(Child(lChild), &bstr_)); }
    CString Value(long lChild) { return Text(pAcc->get_accValue(Child(lChild), &bstr_)); }
    CString Action(long lChild) { return Text(pAcc->get_accDefaultAction(Child(lChild), &bstr_)); }
    long Role(long lChild) { return Number(pAcc->get_accRole(Child(lChild), &var_)); }
    long State(long lChild) { return Number(pAcc->get_accState(Child(lChild), &var_)); }
    long Children() {
        long n = -1;
        EXPECT_EQ(S_OK, pAcc->get_accChildCount(&n));
        return n;
    }
    CRect Location(long lChild) {
        long x = 0, y = 0, cx = 0, cy = 0;
        if (pAcc->accLocation(&x, &y, &cx, &cy, Child(lChild)) != S_OK) return CRect(-1, -1, -1, -1);
        return CRect(x, y, x + cx, y + cy);
    }

private:
    CString Text(HRESULT hr) {
        CString str;
        if (hr != S_OK)
            str.Format(_T("<hr %lx>"), (unsigned long)hr);
        else
            str = bstr_;
        ::SysFreeString(bstr_);
        bstr_ = NULL;
        return str;
    }
    long Number(HRESULT hr) {
        const long n = hr == S_OK && var_.vt == VT_I4 ? var_.lVal : -1;
        ::VariantClear(&var_);
        return n;
    }
    BSTR bstr_ = NULL;
    VARIANT var_ = {};
};

TEST_F(GridAccessibility, ARowsChildrenAreItsRowHeaderThenItsItems) {
    for (int i = 0; i < 5; i++) AddRow(_T("r"));
    CQelPGridRow* pRow = grid.GetRow(4);
    grid.EnableRowHeader(TRUE);
    grid.AdjustLayout();
    ASSERT_EQ(4, pRow->GetRowId());
    AccAnswers row{pRow->GetAccessible()};
    EXPECT_EQ(4, row.Children());
    EXPECT_EQ(_T("Row 5"), row.Name(0));
    EXPECT_EQ(28, row.Role(0));
    EXPECT_EQ(_T("Select Row 5"), row.Name(1));
    EXPECT_EQ(26, row.Role(1));
    EXPECT_EQ(0x40L, row.State(1) & 0x40) << "the row header is read only";
    // Child 2 is the first item for every query.
    EXPECT_EQ(_T("Row 5, Column 1"), row.Name(2));
    EXPECT_EQ(_T("r"), row.Value(2));
    EXPECT_EQ(29, row.Role(2));
    EXPECT_EQ(0x300000L, row.State(2));
    CRect rectItem = pRow->GetItem(0)->GetRect();
    grid.ClientToScreen(&rectItem);
    EXPECT_TRUE(rectItem == row.Location(2));
    EXPECT_EQ(_T("Row 5, Column 3"), row.Name(4));
    EXPECT_EQ(_T("<hr 1>"), row.Name(5)) << "past the items";
    // The row header's cell: the row's top and height, the header's width.
    const CRect rectHeader = row.Location(1);
    EXPECT_EQ(grid.GetRowHeaderArea().Width(), rectHeader.Width());
    EXPECT_EQ(pRow->GetRect().Height(), rectHeader.Height());
    EXPECT_EQ(_T("Select"), row.Action(1));
    EXPECT_EQ(_T("Select"), row.Action(2));
    EXPECT_EQ(_T("<hr 80020003>"), row.Action(0)) << "an ordinary row has no default action";
    // An item child is the item's own object.
    IDispatch* pDispatch = NULL;
    ASSERT_EQ(S_OK, pRow->GetAccessible()->get_accChild(Child(2), &pDispatch));
    EXPECT_EQ((IDispatch*)pRow->GetItem(0)->GetAccessible(), pDispatch);
    pDispatch->Release();
    EXPECT_EQ(S_FALSE, pRow->GetAccessible()->get_accChild(Child(1), &pDispatch)) << "the row header has none";

    // Without the row header, child 1 is the first item.
    grid.EnableRowHeader(FALSE);
    grid.AdjustLayout();
    EXPECT_EQ(3, row.Children());
    EXPECT_EQ(_T("Row 5, Column 1"), row.Name(1));
    EXPECT_EQ(29, row.Role(1));
}

// A row of a grid without a window answers S_FALSE for its children, as
// its other queries do; only child 0 (the row itself) has an action.
TEST(GridRowAccessibility, WithoutTheGridsWindowARowHasNoChildren) {
    TestGrid grid;
    grid.AddColumns(2);
    CQelPGridRow* pRow = grid.CreateRow(2);
    grid.AddRow(pRow, FALSE);
    IAccessible* pAcc = pRow->GetAccessible();
    ASSERT_NE(nullptr, pAcc);
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 1;
    IDispatch* pDispatch = NULL;
    EXPECT_EQ(S_FALSE, pAcc->get_accChild(child, &pDispatch));
    EXPECT_EQ(nullptr, pDispatch);
    BSTR bstr = NULL;
    EXPECT_EQ(S_FALSE, pAcc->get_accDefaultAction(child, &bstr));
    EXPECT_EQ(nullptr, bstr);
    ::SysFreeString(bstr);
}

// The focus event belongs to a grid's window: a grid without one moves its
// active cell without raising it.
TEST(GridRowAccessibility, WithoutTheGridsWindowNoFocusEventIsRaised) {
    FocusEvents events;
    TestGrid grid;
    grid.AddColumns(2);
    grid.AddRows(3);
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(1, 1), SelectByClick));
    ASSERT_NE(nullptr, grid.GetCurSel());
    ASSERT_NE(nullptr, grid.GetCurSelItem());
    EXPECT_EQ(-1, grid.GetAccFocusChildId());
}

TEST_F(GridAccessibility, GroupRowsAndFilteredRowsTellTheirStates) {
    CQelPGridRow* pGroup = grid.CreateRow(grid.GetColumnCount());
    pGroup->AllowSubItems();
    grid.AddRow(pGroup, FALSE);
    pGroup->AddSubItem(grid.CreateRow(grid.GetColumnCount()), FALSE);
    grid.AdjustLayout();
    AccAnswers group{pGroup->GetAccessible()};
    EXPECT_EQ(0x300200L, group.State(0));
    EXPECT_EQ(_T("Double-click"), group.Action(0));
    pGroup->Expand(FALSE);
    EXPECT_EQ(0x300400L, group.State(0));
    // The child under the collapsed group is not shown: invisible.
    AccAnswers child{grid.GetRow(1)->GetAccessible()};
    EXPECT_EQ(0x308000L, child.State(0));
}

TEST_F(GridAccessibility, ACellsValuePartAndItsParent) {
    CQelPGridRow* pRow = AddRow(_T("v"));
    grid.AdjustLayout();
    CQelPGridItem* pItem = pRow->GetItem(0);
    AccAnswers cell{pItem->GetAccessible()};
    EXPECT_EQ(1, cell.Children());
    EXPECT_EQ(29, cell.Role(0));
    EXPECT_EQ(42, cell.Role(1));
    EXPECT_EQ(_T("v"), cell.Value(1));
    EXPECT_EQ(0x100000L, cell.State(1)) << "the value part is focusable, not selectable";
    pItem->Enable(FALSE);
    EXPECT_EQ(0x1L, cell.State(1)) << "a disabled value part is only unavailable";
    IDispatch* pParent = NULL;
    ASSERT_EQ(S_OK, pItem->GetAccessible()->get_accParent(&pParent));
    EXPECT_EQ((IDispatch*)pRow->GetAccessible(), pParent);
    pParent->Release();
    // A hit on the cell answers its value part.
    CRect rect = pItem->GetRect();
    grid.ClientToScreen(&rect);
    VARIANT var;
    ::VariantInit(&var);
    ASSERT_EQ(S_OK, pItem->GetAccessible()->accHitTest(rect.CenterPoint().x, rect.CenterPoint().y, &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(1, var.lVal);
}

TEST_F(GridAccessibility, AMixedCheckItemAndItsToggle) {
    CQelPGridRow* pRow = AddRow(_T("c"));
    CQelPGridCheckItem* pCheck = new CQelPGridCheckItem;
    pCheck->SetThreeState(TRUE);
    ASSERT_TRUE(pRow->ReplaceItem(2, pCheck, FALSE, FALSE));
    pCheck->SetState(2, FALSE);
    grid.AdjustLayout();
    AccAnswers check{pCheck->GetAccessible()};
    EXPECT_EQ(44, check.Role(1));
    EXPECT_EQ(0x100020L, check.State(1));
    EXPECT_EQ(_T("Toggle"), check.Action(1));
    EXPECT_EQ(_T("Row 1, Column 3"), check.Name(1)) << "no label: the cell's name";
    pCheck->SetLabelText(_T("Done"));
    EXPECT_EQ(_T("Done"), check.Name(1));
    EXPECT_EQ(S_OK, pCheck->GetAccessible()->accDoDefaultAction(Child(1)));
    EXPECT_EQ(0, pCheck->GetState());
    pCheck->Enable(FALSE);
    EXPECT_EQ(S_FALSE, pCheck->GetAccessible()->accDoDefaultAction(Child(1)));
}

}  // namespace

namespace {

TEST_F(GridAccessibility, AnItemOfAMergedBlockIsNamedAfterTheMainItemAndSitsAtTheBlock) {
    for (int i = 0; i < 4; i++) AddRow(_T("m"));
    grid.AdjustLayout();
    // Rows 1..2, columns 1..2: the main item is row 1, column 1.
    ASSERT_TRUE(grid.MergeRange(CQelPGridRange(1, 1, 2, 2)));
    grid.AdjustLayout();
    CQelPGridItem* pInner = grid.GetRow(2)->GetItem(2);
    ASSERT_NE(nullptr, pInner->GetMergedRange());
    CRect rectBlock = pInner->GetMergedRect();
    ASSERT_FALSE(rectBlock.IsRectEmpty());
    ASSERT_NE(rectBlock, pInner->GetRect());
    AccAnswers cell{pInner->GetAccessible()};
    EXPECT_EQ(_T("Row 2, Column 2"), cell.Name(0));
    grid.ClientToScreen(&rectBlock);
    EXPECT_EQ(rectBlock, cell.Location(0));
    // An item outside the block keeps its own name.
    AccAnswers outside{grid.GetRow(3)->GetItem(2)->GetAccessible()};
    EXPECT_EQ(_T("Row 4, Column 3"), outside.Name(0));
}

}  // namespace

namespace {

TEST_F(GridAccessibility, ARowHitGivesItselfOnItsHeaderAndTheItemOnACell) {
    AddRow(_T("h"));
    CQelPGridRow* pRow = AddRow(_T("h"));
    grid.EnableRowHeader(TRUE);
    grid.AdjustLayout();
    const CRect rectHeader = grid.GetRowHeaderArea();
    ASSERT_FALSE(rectHeader.IsRectEmpty());
    VARIANT var;
    ::VariantInit(&var);
    // On the row's header cell: the row itself, child 0.
    CPoint point(rectHeader.CenterPoint().x, pRow->GetRect().CenterPoint().y);
    grid.ClientToScreen(&point);
    ASSERT_EQ(S_OK, pRow->GetAccessible()->accHitTest(point.x, point.y, &var));
    EXPECT_EQ(VT_I4, var.vt);
    EXPECT_EQ(0, var.lVal);
    // On a cell: the item's own object.
    point = pRow->GetItem(1)->GetRect().CenterPoint();
    grid.ClientToScreen(&point);
    ASSERT_EQ(S_OK, pRow->GetAccessible()->accHitTest(point.x, point.y, &var));
    ASSERT_EQ(VT_DISPATCH, var.vt);
    EXPECT_EQ((IDispatch*)pRow->GetItem(1)->GetAccessible(), var.pdispVal);
    ::VariantClear(&var);
    // Below the rows: nothing.
    point = CPoint(pRow->GetItem(1)->GetRect().CenterPoint().x, pRow->GetRect().bottom + 40);
    grid.ClientToScreen(&point);
    EXPECT_EQ(S_FALSE, pRow->GetAccessible()->accHitTest(point.x, point.y, &var));
}

}  // namespace
