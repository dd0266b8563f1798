// The grid's filters: the filter bar's conditions as typed into its column
// edits (case, the same text again, Esc, the clear command, Tab between the
// edits in display order, group rows, the no-match state), the value
// filter's records and row test, the owner's row filter callback, and the
// distinct values of a column.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPEdit.h"
#include "CQelPGridFilter.h"
#include "CQelPGridFilterListDlg.h"
#include "CQelPGridFilterPopupMenu.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"

namespace {

class GridFilter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 600, 300));
        grid.InsertColumn(0, _T("Name"), 150);
        grid.InsertColumn(1, _T("Kind"), 150);
        grid.InsertColumn(2, _T("Note"), 150);
        FlushEvents();
    }
    // Appends a row with the three texts.
    CQelPGridRow* AddRow(LPCTSTR lpszName, LPCTSTR lpszKind = _T(""), LPCTSTR lpszNote = _T("")) {
        CQelPGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
        pRow->GetItem(0)->SetValue(COleVariant(lpszName), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant(lpszKind), FALSE);
        pRow->GetItem(2)->SetValue(COleVariant(lpszNote), FALSE);
        grid.AddRow(pRow, FALSE);
        return pRow;
    }
    void AddNames(std::initializer_list<LPCTSTR> names) {
        for (LPCTSTR lpszName : names) AddRow(lpszName);
        grid.AdjustLayout();
    }
    // The "Name" texts of the rows of the row list that are shown.
    std::vector<CString> ShownNames() {
        std::vector<CString> shown;
        for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = grid.m_lstItems.GetNext(pos);
            if (pRow->IsShownAfterFilter()) shown.push_back(pRow->GetItem(0)->GetLabel());
        }
        return shown;
    }
    CWnd* Edit(int nColumn) { return grid.GetColumnsInfo().GetFilterEdit(nColumn); }
    // Types a text into a column's edit (its change notification follows).
    void Type(int nColumn, LPCTSTR lpszText) { Edit(nColumn)->SetWindowText(lpszText); }

    GridOwner owner;
    TestGrid grid;
};

std::vector<CString> Texts(std::initializer_list<LPCTSTR> texts) {
    return std::vector<CString>(texts.begin(), texts.end());
}

TEST_F(GridFilter, TheBarMakesOneEditPerColumnAndAClearButton101) {
    grid.EnableFilterBar(TRUE, _T("Search"));
    for (int nColumn = 0; nColumn < 3; nColumn++) {
        ASSERT_NE(nullptr, Edit(nColumn));
        EXPECT_TRUE(::IsWindow(Edit(nColumn)->GetSafeHwnd()));
        EXPECT_EQ(grid.GetSafeHwnd(), ::GetParent(Edit(nColumn)->GetSafeHwnd()));
    }
    EXPECT_TRUE(::IsWindow(::GetDlgItem(grid.GetSafeHwnd(), 101)));
    EXPECT_FALSE(grid.GetFilterBarArea().IsRectEmpty());
    // Switched off, the edits and the button go.
    grid.EnableFilterBar(FALSE);
    EXPECT_EQ(nullptr, Edit(0));
    EXPECT_FALSE(::IsWindow(::GetDlgItem(grid.GetSafeHwnd(), 101)));
}

TEST_F(GridFilter, TheEditsTakeTheHeaderColoursUnlessTheLookGivesThem) {
    QelP_GRID_COLOR_DATA set;
    set.m_HeaderColors.m_clrBackground = RGB(10, 20, 30);
    set.m_HeaderColors.m_clrText = RGB(200, 100, 50);
    set.m_HeaderColors.m_clrGradient = RGB(1, 2, 3);
    grid.SetColorTheme(set);
    grid.EnableFilterBar(TRUE, _T("Search"));
    CQelPEdit* pEdit = DYNAMIC_DOWNCAST(CQelPEdit, Edit(1));
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(RGB(10, 20, 30), pEdit->m_ColorTheme.clrBackground);
    EXPECT_EQ(RGB(200, 100, 50), pEdit->m_ColorTheme.clrText);
    EXPECT_EQ(QelNoColor, pEdit->m_ColorTheme.clrPrompt);
    EXPECT_EQ(QelNoColor, pEdit->m_ColorTheme.clrBorder);
    EXPECT_EQ(QelNoColor, pEdit->m_ColorTheme.clrFocusedBorder);
    // Following the look, the edits keep none of their own.
    grid.SetVisualManagerColorTheme(TRUE);
    EXPECT_EQ(QelNoColor, pEdit->m_ColorTheme.clrBackground);
    EXPECT_EQ(QelNoColor, pEdit->m_ColorTheme.clrText);
    // A new set reaches edits that exist already.
    grid.SetVisualManagerColorTheme(FALSE);
    grid.SetColorTheme(set);
    EXPECT_EQ(RGB(10, 20, 30), pEdit->m_ColorTheme.clrBackground);
}

TEST_F(GridFilter, TypedTextHidesRowsWhoseItemLacksIt) {
    struct Case {
        BOOL bIgnoreCase;
        LPCTSTR lpszText;
        std::vector<CString> shown;
    };
    const Case cases[] = {
        {TRUE, _T("AB"), Texts({_T("ABBA"), _T("cab"), _T("Abe")})},
        {TRUE, _T("ab"), Texts({_T("ABBA"), _T("cab"), _T("Abe")})},
        {FALSE, _T("AB"), Texts({_T("ABBA")})},
        {FALSE, _T("ab"), Texts({_T("cab")})},
        {TRUE, _T("x"), Texts({_T("xyz")})},
        {TRUE, _T("q"), Texts({})},
        {TRUE, _T(""), Texts({_T("Alpha"), _T("ABBA"), _T("cab"), _T("xyz"), _T(""), _T("Abe")})},
    };
    AddNames({_T("Alpha"), _T("ABBA"), _T("cab"), _T("xyz"), _T(""), _T("Abe")});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "text '" << CStringA(c.lpszText).GetString() << "' ignore case " << c.bIgnoreCase);
        grid.EnableFilterBar(FALSE);
        grid.SetFilterBarIgnoreCase(c.bIgnoreCase);
        grid.EnableFilterBar(TRUE);
        Type(0, c.lpszText);
        EXPECT_EQ(c.shown, ShownNames());
    }
}

TEST_F(GridFilter, EveryConditionMustMatchAndClearingAnEditRestoresTheRows) {
    AddRow(_T("red apple"), _T("fruit"));
    AddRow(_T("red brick"), _T("stone"));
    AddRow(_T("green apple"), _T("fruit"));
    grid.EnableFilterBar(TRUE);
    Type(0, _T("red"));
    Type(1, _T("fruit"));
    EXPECT_EQ(Texts({_T("red apple")}), ShownNames());
    Type(0, _T(""));
    EXPECT_EQ(Texts({_T("red apple"), _T("green apple")}), ShownNames());
    Type(1, _T(""));
    EXPECT_EQ(3u, ShownNames().size());
    EXPECT_TRUE(grid.GetFilterBarConditions().IsEmpty());
}

TEST_F(GridFilter, TheSameTextAgainDoesNotFilterAgain) {
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    Type(0, _T("al"));
    const int nLayouts = grid.layouts;
    grid.SetColumnFilterText(0, _T("al"));
    // Lower-cased by the case-ignoring bar, "AL" is the same condition.
    grid.SetColumnFilterText(0, _T("AL"));
    EXPECT_EQ(nLayouts, grid.layouts);
    grid.SetColumnFilterText(0, _T("be"));
    EXPECT_EQ(nLayouts + 1, grid.layouts);
    EXPECT_EQ(Texts({_T("Beta")}), ShownNames());
}

TEST_F(GridFilter, TheTestReadsTheItemsCurrentText) {
    CQelPGridRow* pRow = AddRow(_T("old"));
    AddRow(_T("other"));
    grid.AdjustLayout();
    grid.EnableFilterBar(TRUE);
    Type(0, _T("new"));
    EXPECT_FALSE(pRow->IsShownAfterFilter());
    pRow->GetItem(0)->SetValue(COleVariant(_T("new value")), FALSE);
    EXPECT_TRUE(pRow->IsShownAfterFilter());
}

TEST_F(GridFilter, EscEmptiesItsEditThenTheWholeBarWithOneFilteringPass) {
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    Type(0, _T("al"));
    Type(2, _T("x"));
    Edit(0)->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    CString strText;
    Edit(0)->GetWindowText(strText);
    EXPECT_EQ(CString(), strText);
    Edit(2)->GetWindowText(strText);
    EXPECT_EQ(CString(_T("x")), strText);
    ASSERT_EQ(1, (int)grid.GetFilterBarConditions().GetCount());

    const int nLayouts = grid.layouts;
    Edit(0)->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Edit(2)->GetWindowText(strText);
    EXPECT_EQ(CString(), strText);
    EXPECT_TRUE(grid.GetFilterBarConditions().IsEmpty());
    EXPECT_EQ(nLayouts + 1, grid.layouts);
    EXPECT_EQ(2u, ShownNames().size());
}

TEST_F(GridFilter, Command101ClearsTheBar) {
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    Type(0, _T("al"));
    Type(1, _T("k"));
    ASSERT_TRUE(ShownNames().empty());
    HWND hButton = ::GetDlgItem(grid.GetSafeHwnd(), 101);
    ASSERT_TRUE(::IsWindow(hButton));
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), (LPARAM)hButton);
    EXPECT_TRUE(grid.GetFilterBarConditions().IsEmpty());
    EXPECT_EQ(Texts({_T("Alpha"), _T("Beta")}), ShownNames());
    EXPECT_EQ(-1, grid.GetFilterBarFocus());
}

TEST_F(GridFilter, TheClearButtonShowsOnlyWhileAConditionExists) {
    grid.EnableRowHeader(TRUE);
    AddNames({_T("Alpha")});
    grid.EnableFilterBar(TRUE);
    HWND hButton = ::GetDlgItem(grid.GetSafeHwnd(), 101);
    // The owner window is hidden: the button's own style tells.
    auto shown = [&] { return (::GetWindowLongW(hButton, GWL_STYLE) & WS_VISIBLE) != 0; };
    EXPECT_FALSE(shown());
    Type(0, _T("a"));
    EXPECT_TRUE(shown());
    CRect rect;
    ::GetWindowRect(hButton, &rect);
    EXPECT_EQ(grid.GetRowHeaderArea().Width(), rect.Width());
    Type(0, _T(""));
    EXPECT_FALSE(shown());
}

TEST_F(GridFilter, TabWalksTheEditsInDisplayOrder) {
    // Shown as Note, Name, Kind.
    grid.GetColumnsInfo().MoveColumn(0, 2);
    grid.EnableFilterBar(TRUE);
    grid.FocusFilterBarEdit(2);
    ASSERT_EQ(2, grid.GetFilterBarFocus());
    Edit(2)->SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(0, grid.GetFilterBarFocus());
    Edit(0)->SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(1, grid.GetFilterBarFocus());
    // The last one stays; Shift+Tab goes back.
    Edit(1)->SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(1, grid.GetFilterBarFocus());
    {
        HeldKeys shift({VK_SHIFT});
        Edit(1)->SendMessage(WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(0, grid.GetFilterBarFocus());
        Edit(0)->SendMessage(WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(2, grid.GetFilterBarFocus());
        Edit(2)->SendMessage(WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(2, grid.GetFilterBarFocus());
    }
}

TEST_F(GridFilter, AllRowsHiddenSetsTheNoMatchState) {
    grid.SetFilteredOutText(_T("Nothing matches"));
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    Type(0, _T("zzz"));
    EXPECT_TRUE(grid.m_bFilteringActive);
    Type(0, _T("a"));
    EXPECT_FALSE(grid.m_bFilteringActive);
}

TEST_F(GridFilter, AGroupRowStaysWhileOneOfItsRowsIsShown) {
    AddRow(_T("apple"), _T("fruit"));
    AddRow(_T("pear"), _T("fruit"));
    AddRow(_T("granite"), _T("stone"));
    grid.InsertGroupColumn(0, 1);
    grid.EnableFilterBar(TRUE);
    auto groupShown = [&](LPCTSTR lpszKind) {
        for (POSITION pos = grid.m_lstTerminalItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = grid.m_lstTerminalItems.GetNext(pos);
            if (pRow->IsAutoGroup() && pRow->GetName().Find(lpszKind) >= 0) return pRow->IsShownAfterFilter();
        }
        ADD_FAILURE() << "no group row";
        return FALSE;
    };
    EXPECT_TRUE(groupShown(_T("fruit")));
    EXPECT_TRUE(groupShown(_T("stone")));
    Type(0, _T("pe"));
    EXPECT_TRUE(groupShown(_T("fruit")));
    EXPECT_FALSE(groupShown(_T("stone")));
}

TEST_F(GridFilter, WithoutAConditionAnEmptyGroupRowIsNotHidden) {
    CQelPGridRow* pGroup = grid.CreateTextRow(_T("Empty group"));
    grid.AddRow(pGroup, FALSE);
    AddRow(_T("Alpha"));
    grid.AdjustLayout();
    grid.EnableFilterBar(TRUE);
    EXPECT_TRUE(pGroup->IsShownAfterFilter());
    Type(0, _T("a"));
    EXPECT_FALSE(pGroup->IsShownAfterFilter());
}

// ---- The value filter ------------------------------------------------------------------

TEST_F(GridFilter, AValueRecordHidesRowsWhoseTextItDoesNotList) {
    CQelPGridRow* pApple = AddRow(_T("apple"));
    CQelPGridRow* pPear = AddRow(_T("Pear"));
    CQelPGridRow* pGroup = grid.CreateTextRow(_T("group"));
    grid.AddRow(pGroup, FALSE);
    grid.AdjustLayout();
    CQelPGridFilter filter;
    QelP_FILTER_COLUMN_INFO* pInfo = filter.GetColumnInfo(0);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_EQ(0, pInfo->nColumn);
    EXPECT_TRUE(pInfo->bAll);

    struct Case {
        BOOL bAll;
        std::vector<CString> values;
        int nColumn;
        BOOL bAppleOut, bPearOut;
    };
    const Case cases[] = {
        {TRUE, {}, 0, FALSE, FALSE},  // select-all passes everything
        {FALSE, {}, 0, TRUE, TRUE},   // no value ticked: every row with an item goes
        {FALSE, Texts({_T("apple")}), 0, FALSE, TRUE},
        {FALSE, Texts({_T("pear")}), 0, TRUE, TRUE},  // exact case
        {FALSE, Texts({_T("Pear"), _T("apple")}), 0, FALSE, FALSE},
        {FALSE, {}, 7, FALSE, FALSE},  // a column outside the rows' items
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        pInfo->bAll = c.bAll;
        pInfo->nColumn = c.nColumn;
        pInfo->lstValues.RemoveAll();
        for (const CString& s : c.values) pInfo->lstValues.AddTail(s);
        EXPECT_EQ(c.bAppleOut, filter.IsRowFilteredOut(pApple, pInfo));
        EXPECT_EQ(c.bPearOut, filter.IsRowFilteredOut(pPear, pInfo));
        EXPECT_FALSE(filter.IsRowFilteredOut(pGroup, pInfo));
    }
}

TEST(GridValueFilter, RecordsAreKeptPerColumnOrOneAtATime) {
    CQelPGridFilter filter;
    QelP_FILTER_COLUMN_INFO* p1 = filter.GetColumnInfo(1);
    QelP_FILTER_COLUMN_INFO* p2 = filter.GetColumnInfo(2);
    EXPECT_EQ(p1, filter.GetColumnInfo(1));
    EXPECT_EQ(2, filter.GetCount());
    p2->bAll = FALSE;
    p2->lstValues.AddTail(_T("x"));
    p2->strFilter = _T("f");
    p2->Clear();
    EXPECT_EQ(-1, p2->nColumn);
    EXPECT_TRUE(p2->bAll);
    EXPECT_TRUE(p2->lstValues.IsEmpty());
    EXPECT_TRUE(p2->strFilter.IsEmpty());

    filter.SetSingleColumn(TRUE);
    EXPECT_EQ(p1, filter.GetColumnInfo(1));  // an existing record stays with the others
    EXPECT_EQ(2, filter.GetCount());
    filter.GetColumnInfo(3);
    EXPECT_EQ(1, filter.GetCount());
    EXPECT_EQ(nullptr, filter.LookupColumnInfo(1));
    filter.RemoveColumnInfo(3);
    EXPECT_EQ(0, filter.GetCount());
}

// Hides the rows whose "Name" text the grid's value filter refuses.
BOOL CALLBACK HideByValueFilter(CQelPGridRow* pRow, LPARAM lParam) {
    CQelPGridCtrl* pGrid = reinterpret_cast<CQelPGridCtrl*>(lParam);
    CQelPGridFilter* pFilter = pGrid->GetFilter();
    QelP_FILTER_COLUMN_INFO* pInfo = pFilter != NULL ? pFilter->LookupColumnInfo(0) : NULL;
    return pInfo != NULL && pFilter->IsRowFilteredOut(pRow, pInfo);
}

TEST_F(GridFilter, TheColumnFilterAsksTheOwnersCallbackAndShowsMenuButtons) {
    AddNames({_T("apple"), _T("pear"), _T("plum")});
    EXPECT_EQ(nullptr, grid.GetFilter());
    EXPECT_FALSE(grid.IsFilterCallbackOn(0));
    grid.EnableColumnFilter(TRUE, HideByValueFilter, (LPARAM)&grid);
    ASSERT_NE(nullptr, grid.GetFilter());
    for (int nColumn = 0; nColumn < 3; nColumn++) EXPECT_TRUE(grid.IsFilterCallbackOn(nColumn));
    EXPECT_EQ(102u, grid.GetFilterApplyCommand());

    QelP_FILTER_COLUMN_INFO* pInfo = grid.GetFilter()->GetColumnInfo(0);
    pInfo->bAll = FALSE;
    pInfo->lstValues.AddTail(_T("pear"));
    // Command 102 is a new filtering pass.
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(102, 0), 0);
    EXPECT_EQ(Texts({_T("pear")}), ShownNames());

    grid.EnableColumnFilter(FALSE);
    EXPECT_EQ(3u, ShownNames().size());
    EXPECT_FALSE(grid.IsFilterCallbackOn(1));
}

// ---- Distinct values ----------------------------------------------------------------------

TEST_F(GridFilter, ColumnValuesComeOnceInRowOrderOrOrdinallySorted) {
    AddNames({_T("b"), _T("a"), _T("B"), _T("b"), _T("\u00e9"), _T(""), _T("z"), _T("a")});
    CStringList values;
    EXPECT_EQ(6, grid.GetColumnValueList(0, values, FALSE, FALSE));
    std::vector<CString> got;
    for (POSITION pos = values.GetHeadPosition(); pos != NULL;) got.push_back(values.GetNext(pos));
    EXPECT_EQ(Texts({_T("b"), _T("a"), _T("B"), _T("\u00e9"), _T(""), _T("z")}), got);

    EXPECT_EQ(6, grid.GetColumnValueList(0, values, TRUE, FALSE));
    got.clear();
    for (POSITION pos = values.GetHeadPosition(); pos != NULL;) got.push_back(values.GetNext(pos));
    EXPECT_EQ(Texts({_T(""), _T("B"), _T("a"), _T("b"), _T("z"), _T("\u00e9")}), got);

    // A column outside the items gives nothing.
    EXPECT_EQ(0, grid.GetColumnValueList(9, values, TRUE, FALSE));
    EXPECT_TRUE(values.IsEmpty());
}

TEST_F(GridFilter, ColumnValuesOfShownRowsOnlyAndOfEveryRowWhenGrouped) {
    AddRow(_T("apple"), _T("fruit"));
    AddRow(_T("granite"), _T("stone"));
    AddRow(_T("pear"), _T("fruit"));
    AddRow(_T("basalt"), _T("stone"));
    grid.AdjustLayout();
    grid.EnableFilterBar(TRUE);
    Type(1, _T("fruit"));
    CStringList values;
    EXPECT_EQ(2, grid.GetColumnValueList(0, values, TRUE, TRUE));
    EXPECT_EQ(CString(_T("apple")), values.GetHead());
    EXPECT_EQ(CString(_T("pear")), values.GetTail());
    Type(1, _T(""));
    // Grouped, the group rows take ids among the rows: every row still
    // gives its value.
    grid.InsertGroupColumn(0, 1);
    EXPECT_EQ(4, grid.GetColumnValueList(0, values, TRUE, FALSE));
    EXPECT_EQ(CString(_T("apple")), values.GetHead());
    EXPECT_EQ(CString(_T("pear")), values.GetTail());
}

TEST_F(GridFilter, VirtualModeHasNoValueList) {
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(10);
    CStringList values;
    values.AddTail(_T("stale"));
    EXPECT_EQ(0, grid.GetColumnValueList(0, values, TRUE, FALSE));
    EXPECT_TRUE(values.IsEmpty());
}

// ---- The value filter's drop-down -------------------------------------------------------------

// The value-filter drop-down this thread shows, NULL when none.
CQelPGridFilterPopupMenu* ShownDropDown() {
    CQelPGridFilterPopupMenu* pFound = NULL;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            CQelPGridFilterPopupMenu* pPopup =
                DYNAMIC_DOWNCAST(CQelPGridFilterPopupMenu, CWnd::FromHandlePermanent(hWnd));
            if (pPopup == NULL || !::IsWindowVisible(hWnd)) return TRUE;
            *reinterpret_cast<CQelPGridFilterPopupMenu**>(lParam) = pPopup;
            return FALSE;
        },
        (LPARAM)&pFound);
    return pFound;
}

class GridFilterDropDown : public GridFilter {
protected:
    void SetUp() override {
        GridFilter::SetUp();
        AddNames({_T("pear"), _T("apple"), _T("plum")});
        grid.EnableColumnFilter(TRUE, HideByValueFilter, (LPARAM)&grid);
    }
    void TearDown() override {
        if (CQelPGridFilterPopupMenu* pPopup = ShownDropDown()) pPopup->SendMessage(WM_CLOSE);
        FlushEvents();
    }
    // Opens column 0's drop-down as its header menu button does.
    CQelPGridFilterPopupMenu* Open() {
        grid.OnHeaderMenuButtonClick(0, CRect());
        return ShownDropDown();
    }
    std::vector<CString> Entries(CQelPGridFilterListDlg& dlg) {
        std::vector<CString> entries;
        for (int i = 0; i < dlg.GetList().GetCount(); i++) {
            CString str;
            dlg.GetList().GetText(i, str);
            entries.push_back(str);
        }
        return entries;
    }
    // The user sets an entry's tick: the list reports the change.
    void Tick(CQelPGridFilterListDlg& dlg, int nIndex, int nCheck) {
        dlg.GetList().SetCurSel(nIndex);
        dlg.GetList().SetCheck(nIndex, nCheck);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(17297, 40), (LPARAM)dlg.GetList().GetSafeHwnd());
    }
    BOOL OkEnabled(CQelPGridFilterListDlg& dlg) { return ::IsWindowEnabled(::GetDlgItem(dlg.GetSafeHwnd(), IDOK)); }
};

TEST_F(GridFilterDropDown, TheHeaderButtonOpensTheColumnsSortedValuesUnderTheSelectAllEntry) {
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_COLUMN_BTN_CLICK).size()) << "the owner hears of the click first";
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    ASSERT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
    EXPECT_EQ(17295, (int)(INT_PTR)dlg.m_lpszTemplateName);
    EXPECT_EQ(Texts({_T("(全选)"), _T("apple"), _T("pear"), _T("plum")}), Entries(dlg));
    for (int i = 0; i < 4; i++) EXPECT_EQ(1, dlg.GetList().GetCheck(i)) << i;
    EXPECT_TRUE(OkEnabled(dlg));
    // A search text narrows the list and names itself in the first entry.
    dlg.GetSearchEdit().SetWindowText(_T(" ea "));
    EXPECT_EQ(Texts({_T("(全选: ' ea ')"), _T("pear")}), Entries(dlg)) << "the key is trimmed, the label is not";
}

TEST_F(GridFilterDropDown, OkWithMoreThanOneTickFiltersThroughCommand102) {
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    Tick(dlg, 0, 0);
    for (int i = 0; i < 4; i++) EXPECT_EQ(0, dlg.GetList().GetCheck(i)) << i;
    EXPECT_FALSE(OkEnabled(dlg));
    Tick(dlg, 2, 1);  // pear
    EXPECT_EQ(2, dlg.GetList().GetCheck(0)) << "one value ticked by itself: the first entry is indeterminate";
    EXPECT_TRUE(OkEnabled(dlg));
    dlg.SendMessage(WM_COMMAND, IDOK);
    QelP_FILTER_COLUMN_INFO* pInfo = grid.GetFilter()->LookupColumnInfo(0);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_FALSE(pInfo->bAll);
    ASSERT_EQ(1, (int)pInfo->lstValues.GetCount());
    EXPECT_EQ(CString(_T("pear")), pInfo->lstValues.GetHead());
    // The drop-down closes and the grid filters again when 102 arrives.
    PumpUntil([&] { return ShownNames().size() == 1; }, 2000);
    EXPECT_EQ(Texts({_T("pear")}), ShownNames());
    PumpUntil([] { return ShownDropDown() == nullptr; }, 2000);
    EXPECT_EQ(nullptr, ShownDropDown());
}

TEST_F(GridFilterDropDown, CancelChangesNothing) {
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    Tick(dlg, 0, 0);
    Tick(dlg, 1, 1);
    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    PumpUntil([] { return ShownDropDown() == nullptr; }, 2000);
    EXPECT_EQ(nullptr, ShownDropDown());
    QelP_FILTER_COLUMN_INFO* pInfo = grid.GetFilter()->LookupColumnInfo(0);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_TRUE(pInfo->bAll);
    EXPECT_TRUE(pInfo->lstValues.IsEmpty());
    EXPECT_EQ(3u, ShownNames().size());
}

TEST_F(GridFilterDropDown, WithASearchTextOkStoresExactlyTheMatchingTicks) {
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    dlg.GetSearchEdit().SetWindowText(_T("P"));  // apple, pear, plum all hold a p
    dlg.GetSearchEdit().SetWindowText(_T("pl"));
    EXPECT_EQ(Texts({_T("(全选: 'pl')"), _T("apple"), _T("plum")}), Entries(dlg));
    dlg.SendMessage(WM_COMMAND, IDOK);
    QelP_FILTER_COLUMN_INFO* pInfo = grid.GetFilter()->LookupColumnInfo(0);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_FALSE(pInfo->bAll) << "a search never stores select-all";
    EXPECT_EQ(2, (int)pInfo->lstValues.GetCount());
    EXPECT_NE(nullptr, pInfo->lstValues.Find(_T("apple")));
    EXPECT_NE(nullptr, pInfo->lstValues.Find(_T("plum")));
}

}  // namespace
