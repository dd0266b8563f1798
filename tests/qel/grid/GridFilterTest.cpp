// The grid's filters: the filter bar's conditions as typed into its column
// edits (case, the same text again, Esc, the clear command, Tab between the
// edits in display order, group rows, the no-match state), the value
// filter's records and row test, the owner's row filter callback, the
// distinct values of a column, and the value filter's drop-down (its list,
// OK and Cancel, the keys between its menu items and its dialog, the wheel
// over its list, and resizing it by its gripper).
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

#include "CQelPBaseFilterPopupMenu.h"
#include "CQelPButton.h"
#include "CQelPEdit.h"
#include "CQelPGridFilter.h"
#include "CQelPGridFilterListDlg.h"
#include "CQelPGridFilterPopupMenu.h"
#include "CQelPGridFilterPopupMenuBar.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPPopupMenuBar.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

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

// A zoom gives the filter edits the grid's zoomed font, as it gives it the
// cells.
TEST_F(GridFilter, AZoomGivesTheEditsTheZoomedFont) {
    grid.EnableFilterBar(TRUE);
    grid.SetZoomScaleRange(0.5, 2.0);
    grid.SetZoomScale(1.5);
    const HFONT hZoomed = (HFONT)grid.SendMessage(WM_GETFONT);
    ASSERT_NE(nullptr, hZoomed);
    ASSERT_EQ(hZoomed, (HFONT)grid.m_fontZoomed.GetSafeHandle());
    for (int nColumn = 0; nColumn < 3; nColumn++) {
        ASSERT_NE(nullptr, Edit(nColumn));
        EXPECT_EQ(hZoomed, (HFONT)Edit(nColumn)->SendMessage(WM_GETFONT)) << nColumn;
    }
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

// Tab reaching the grid while a column of the bar has the focus (its edit
// too narrow to show, so the grid holds the focus for it) goes on to the
// next column's edit.
TEST_F(GridFilter, TabOnTheGridGoesOnToTheNextFilterEdit) {
    ::ShowWindow(owner.Hwnd(), SW_SHOWNA);
    AddNames({_T("Alpha"), _T("Beta")});
    grid.GetColumnsInfo().SetColumnWidth(1, 20);
    grid.EnableFilterBar(TRUE);
    ASSERT_FALSE(Edit(1)->IsWindowVisible()) << "too narrow for its edit";
    grid.FocusFilterBarEdit(1);
    ASSERT_EQ(1, grid.GetFilterBarFocus());
    grid.SetFocus();
    grid.Key(VK_TAB);
    EXPECT_EQ(2, grid.GetFilterBarFocus());
    EXPECT_EQ(Edit(2)->GetSafeHwnd(), ::GetFocus());
    {
        GridInputSeams seams;
        HeldKeys shift({VK_SHIFT});
        grid.FocusFilterBarEdit(1);
        grid.Key(VK_TAB);
    }
    EXPECT_EQ(0, grid.GetFilterBarFocus());
}

// Image 0 of the filter-bar strip marks the bar's cell in the row header
// while no column of the bar holds a text.
TEST_F(GridFilter, ImageZeroMarksTheBarsRowHeaderCellWhileNothingIsTyped) {
    grid.EnableRowHeader(TRUE);
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    const COLORREF Red = RGB(255, 0, 0);
    const COLORREF Blue = RGB(0, 0, 255);
    grid.m_ImagesFilter.SetImageSize(CSize(8, 8));
    HBITMAP hbm = OpaqueBitmap(16, 8, [&](int x, int) { return x < 8 ? Red : Blue; });
    ASSERT_GE(grid.m_ImagesFilter.AddImage(hbm), 0);
    ::DeleteObject(hbm);
    CRect rectCell = grid.m_rectFilterBar;
    rectCell.right = rectCell.left + grid.m_rectRowHeader.Width();
    ASSERT_GE(rectCell.Width(), 8);
    ASSERT_GE(rectCell.Height(), 8);

    DibCanvas canvas(600, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(64, canvas.Count(Red, rectCell));
    EXPECT_EQ(0, canvas.Count(Blue, rectCell));
    const CPoint centre = rectCell.CenterPoint();
    EXPECT_EQ(Red, canvas.Pixel(centre.x, centre.y)) << "in the middle of the cell";

    Type(0, _T("al"));
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(0, canvas.Count(Red, rectCell)) << "a column filtered: no mark";
}

// A press on the grid forgets the filter bar's edit that had the focus and
// keeps the focus in the grid.
TEST_F(GridFilter, APressOnTheGridTakesTheFocusFromTheFilterBar) {
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    grid.FocusFilterBarEdit(1);
    ASSERT_EQ(1, grid.GetFilterBarFocus());

    GridInputSeams seams;
    HeldKeys button({VK_LBUTTON});
    grid.LButtonDown(grid.CellCenter(1, 0));
    grid.LButtonUp(grid.CellCenter(1, 0));
    EXPECT_EQ(-1, grid.GetFilterBarFocus());
    EXPECT_TRUE(::GetFocus() == grid.GetSafeHwnd() || ::IsChild(grid.GetSafeHwnd(), ::GetFocus()));
}

// Coming back to the grid, the focus goes on to the filter bar's edit that
// had it last.
TEST_F(GridFilter, TheGridPassesItsFocusToTheFilterEditThatHadIt) {
    ::ShowWindow(owner.Hwnd(), SW_SHOWNA);
    AddNames({_T("Alpha"), _T("Beta")});
    grid.EnableFilterBar(TRUE);
    ASSERT_TRUE(Edit(1)->IsWindowVisible());
    grid.FocusFilterBarEdit(1);
    ASSERT_EQ(Edit(1)->GetSafeHwnd(), ::GetFocus());
    owner.Wnd()->SetFocus();
    ASSERT_EQ(owner.Hwnd(), ::GetFocus());
    grid.SetFocus();
    EXPECT_EQ(Edit(1)->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(1, grid.GetFilterBarFocus());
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

// The list is drawn by the look on the menu's background, its OK and Cancel
// being the library's buttons.
TEST_F(GridFilterDropDown, TheListIsThemedWithTheLibrarysButtons) {
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    EXPECT_TRUE(dlg.IsThemedDrawingEnabled());
    for (int nId : {IDOK, IDCANCEL}) {
        CWnd* pButton = CWnd::FromHandlePermanent(::GetDlgItem(dlg.GetSafeHwnd(), nId));
        ASSERT_NE(nullptr, pButton) << nId;
        EXPECT_TRUE(pButton->IsKindOf(RUNTIME_CLASS(CQelPButton))) << nId;
    }
}

// Only the grid's own apply command (102) goes to the grid; any other
// command goes to the target the list chose, and a post without a window
// answers FALSE.
TEST_F(GridFilter, OnlyTheApplyCommand102GoesToTheGrid) {
    // The windows that the commands posted so far went to (the queue drained).
    auto takeCommands = [] {
        std::vector<std::pair<HWND, UINT>> commands;
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            commands.push_back({msg.hwnd, LOWORD(msg.wParam)});
        return commands;
    };
    QelP_FILTER_COLUMN_INFO info;
    CStringList values;
    CQelPGridFilterPopupMenu popup(555, values, &info, &grid);
    takeCommands();
    EXPECT_TRUE(popup.PostFilterCommand(owner.Wnd(), 555));
    EXPECT_EQ((std::vector<std::pair<HWND, UINT>>{{owner.Hwnd(), 555}}), takeCommands());
    EXPECT_TRUE(popup.PostFilterCommand(owner.Wnd(), 102));
    EXPECT_EQ((std::vector<std::pair<HWND, UINT>>{{grid.GetSafeHwnd(), 102}}), takeCommands());

    EXPECT_FALSE(popup.PostFilterCommand(NULL, 555));
    CQelPGridFilterPopupMenu orphan(102, values, &info, NULL);
    EXPECT_FALSE(orphan.PostFilterCommand(owner.Wnd(), 102));
    EXPECT_TRUE(takeCommands().empty());
}

// The drop-down edits the column's record in place: the all flag, and the
// ticked texts appended as they come (exact, case-sensitive).
TEST_F(GridFilter, TheDropDownWritesTheColumnRecordInPlace) {
    QelP_FILTER_COLUMN_INFO info;
    info.lstValues.AddTail(_T("old"));
    CStringList values;
    CQelPGridFilterPopupMenu popup(102, values, &info, &grid);
    popup.SetSelectAll(FALSE);
    EXPECT_FALSE(popup.IsSelectAll());
    EXPECT_TRUE(info.lstValues.IsEmpty());
    for (LPCTSTR lpsz : {_T("pear"), _T("apple"), _T("pear")}) popup.AddCheckedValue(lpsz);
    std::vector<CString> listed;
    for (POSITION pos = info.lstValues.GetHeadPosition(); pos != NULL;) listed.push_back(info.lstValues.GetNext(pos));
    EXPECT_EQ((std::vector<CString>{_T("pear"), _T("apple"), _T("pear")}), listed);
    EXPECT_TRUE(popup.IsValueChecked(_T("apple")));
    EXPECT_FALSE(popup.IsValueChecked(_T("Apple")));
    popup.SetSelectAll(TRUE);
    EXPECT_TRUE(popup.IsSelectAll());
    EXPECT_TRUE(info.lstValues.IsEmpty());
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

// A drop-down that shows menu items above its dialog: the keys move between
// the two.
class GridFilterDropDownMenu : public GridFilterDropDown {
protected:
    CQelPGridFilterPopupMenu* OpenWithItems() {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, 201, _T("Sort A to Z"));
        ::AppendMenu(hMenu, MF_STRING, 202, _T("Sort Z to A"));
        ::AppendMenu(hMenu, MF_STRING, 203, _T("Clear"));
        CStringList values;
        grid.GetColumnValueList(0, values, TRUE, FALSE);
        CQelPGridFilterPopupMenu* pPopup = grid.ShowFilterMenu(hMenu, 102, 0, NULL, values);
        ::DestroyMenu(hMenu);
        FlushEvents();
        return pPopup;
    }
    // Hands a key press to the dialog as the message loop would.
    BOOL PressIn(CQelPGridFilterListDlg& dlg, HWND hWnd, UINT nKey) {
        MSG msg = {hWnd, WM_KEYDOWN, nKey, 1};
        return dlg.PreTranslateMessage(&msg);
    }
    static bool Inside(HWND hWnd, HWND hParent) { return hWnd == hParent || ::IsChild(hParent, hWnd); }
};

TEST_F(GridFilterDropDownMenu, TabInTheMenuGoesIntoTheDialogAndDropsTheHighlight) {
    CQelPGridFilterPopupMenu* pPopup = OpenWithItems();
    ASSERT_NE(nullptr, pPopup);
    CQelPPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(3, pBar->GetCount());
    pPopup->SetFocus();
    pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
    ASSERT_EQ(0, pBar->GetHighlightedIndex());
    pPopup->SendMessage(WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(Inside(::GetFocus(), pPopup->GetListDlg().GetSafeHwnd()));
    EXPECT_EQ(-1, pBar->GetHighlightedIndex());
    EXPECT_EQ(-1, pBar->GetHotIndex());
}

// The drop-down's items sit on its own bar, a CQelPGridFilterPopupMenuBar
// made as the popup's child, not on the popup menu's plain bar; the base
// drop-down leaves the record to a derived one (its four record operations
// are pure), and its value list keeps the values and the apply command.
TEST_F(GridFilterDropDownMenu, TheItemsSitOnTheDropDownsOwnBarAndTheListKeepsValuesAndCommand) {
    static_assert(std::is_abstract<CQelPBaseFilterPopupMenu>::value, "the record is the derived drop-down's");
    CQelPGridFilterPopupMenu* pPopup = OpenWithItems();
    ASSERT_NE(nullptr, pPopup);
    CQelPPopupMenuBar* pBar = pPopup->GetMenuBar();
    EXPECT_TRUE(pBar->IsKindOf(RUNTIME_CLASS(CQelPGridFilterPopupMenuBar)));
    ASSERT_TRUE(::IsWindow(pBar->GetSafeHwnd()));
    EXPECT_EQ(pPopup->GetSafeHwnd(), ::GetParent(pBar->GetSafeHwnd()));
    EXPECT_EQ(3, pBar->GetCount());
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    EXPECT_EQ(102u, dlg.GetApplyCommand());
    std::vector<CString> values;
    for (POSITION pos = dlg.GetValues().GetHeadPosition(); pos != NULL;) values.push_back(dlg.GetValues().GetNext(pos));
    EXPECT_EQ(Texts({_T("apple"), _T("pear"), _T("plum")}), values);
}

TEST_F(GridFilterDropDownMenu, UpOrShiftTabInTheSearchGoesToTheLastItemDownOrTabOnCancelToTheFirst) {
    struct Case {
        const char* name;
        bool fromSearch;  // else from Cancel
        UINT key;
        bool shift;
        int highlighted;  // the menu item highlighted afterwards
    } cases[] = {
        {"Up in the search", true, VK_UP, false, 2},
        {"Shift+Tab in the search", true, VK_TAB, true, 2},
        {"Down on Cancel", false, VK_DOWN, false, 0},
        {"Tab on Cancel", false, VK_TAB, false, 0},
    };
    for (const Case& c : cases) {
        CQelPGridFilterPopupMenu* pPopup = OpenWithItems();
        ASSERT_NE(nullptr, pPopup) << c.name;
        CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
        const HWND hFrom = c.fromSearch ? dlg.GetSearchEdit().GetSafeHwnd() : ::GetDlgItem(dlg.GetSafeHwnd(), IDCANCEL);
        ::SetFocus(hFrom);
        BOOL bTaken = FALSE;
        {
            HeldKeys keys(c.shift ? std::initializer_list<int>{VK_SHIFT} : std::initializer_list<int>{});
            bTaken = PressIn(dlg, hFrom, c.key);
        }
        EXPECT_TRUE(bTaken) << c.name;
        EXPECT_EQ(pPopup->GetSafeHwnd(), ::GetFocus()) << c.name;
        FlushEvents();  // the posted End or Home key
        EXPECT_EQ(c.highlighted, pPopup->GetMenuBar()->GetHighlightedIndex()) << c.name;
        pPopup->SendMessage(WM_CLOSE);
        FlushEvents();
    }
}

TEST_F(GridFilterDropDownMenu, KeysStayInTheDialogWhenTheMenuHasNoItems) {
    CQelPGridFilterPopupMenu* pPopup = Open();  // the header button's empty menu
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(0, pPopup->GetMenuBar()->GetCount());
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    const HWND hSearch = dlg.GetSearchEdit().GetSafeHwnd();
    ::SetFocus(hSearch);
    PressIn(dlg, hSearch, VK_UP);
    FlushEvents();
    EXPECT_NE(pPopup->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(Inside(::GetFocus(), dlg.GetSafeHwnd()));
}

TEST_F(GridFilterDropDown, TheWheelOverTheValueListScrollsIt) {
    for (int i = 0; i < 60; i++) {
        CString str;
        str.Format(_T("name %02d"), i);
        AddRow(str);
    }
    grid.AdjustLayout();
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    CQelPCheckListBox& list = dlg.GetList();
    ASSERT_EQ(0, list.GetTopIndex());
    CRect rectList;
    list.GetWindowRect(rectList);

    // Away from the list the wheel is not the list's.
    ::SetCursorPos(rectList.right + 40, rectList.bottom + 40);
    MSG away = {dlg.GetSearchEdit().GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                MAKELPARAM(rectList.right + 40, rectList.bottom + 40)};
    dlg.PreTranslateMessage(&away);
    EXPECT_EQ(0, list.GetTopIndex());

    // Over the list one notch down scrolls it, whichever window has the focus.
    const CPoint ptCentre = rectList.CenterPoint();
    ::SetCursorPos(ptCentre.x, ptCentre.y);
    MSG over = {dlg.GetSearchEdit().GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                MAKELPARAM(ptCentre.x, ptCentre.y)};
    EXPECT_TRUE(dlg.PreTranslateMessage(&over));
    EXPECT_LT(0, list.GetTopIndex());
}

TEST_F(GridFilterDropDown, ResizingByTheGripperGrowsTheDialogAndItsAnchoredControls) {
    CQelPGridFilterPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CQelPGridFilterListDlg& dlg = pPopup->GetListDlg();
    auto rectOf = [&](HWND hWnd) {
        CRect rect;
        ::GetWindowRect(hWnd, rect);
        return rect;
    };
    const HWND hSearch = ::GetDlgItem(dlg.GetSafeHwnd(), 17296);
    const HWND hList = ::GetDlgItem(dlg.GetSafeHwnd(), 17297);
    const HWND hOk = ::GetDlgItem(dlg.GetSafeHwnd(), IDOK);
    const HWND hCancel = ::GetDlgItem(dlg.GetSafeHwnd(), IDCANCEL);
    const CRect dlgBefore = rectOf(dlg.GetSafeHwnd()), searchBefore = rectOf(hSearch), listBefore = rectOf(hList),
                okBefore = rectOf(hOk), cancelBefore = rectOf(hCancel);
    CRect W;
    pPopup->GetWindowRect(W);

    // The gripper dragged about 60 right and 80 down; the drag's mouse
    // messages are posted before it starts, as the mouse would give them.
    CPoint ptTo(W.right - 2 + 60, W.bottom - 2 + 80);
    pPopup->ScreenToClient(&ptTo);
    pPopup->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptTo.x, ptTo.y));
    pPopup->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptTo.x, ptTo.y));
    pPopup->SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(W.right - 2, W.bottom - 2));
    FlushEvents();
    ASSERT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    CRect W2;
    pPopup->GetWindowRect(W2);
    const CSize grow = W2.Size() - W.Size();
    ASSERT_LE(60, grow.cx) << "the popup took the drag";
    ASSERT_LE(80, grow.cy) << "the popup took the drag";

    // The dialog takes the whole change. Its controls follow their anchors:
    // the search edit widens, the list grows both ways, OK and Cancel move
    // with the bottom right corner (exactly by the height's change, and to
    // the right at least all but the shadow's few pixels).
    const CRect dlgAfter = rectOf(dlg.GetSafeHwnd());
    EXPECT_EQ(dlgBefore.Size() + grow, dlgAfter.Size());
    const CSize moved = dlgAfter.TopLeft() - dlgBefore.TopLeft();
    const CRect searchAfter = rectOf(hSearch), listAfter = rectOf(hList);
    const int nSlack = 8;
    EXPECT_LE(searchBefore.Width() + grow.cx - nSlack, searchAfter.Width());
    EXPECT_GE(dlgAfter.right, searchAfter.right);
    EXPECT_EQ(searchBefore.Height(), searchAfter.Height());
    EXPECT_EQ(searchBefore.TopLeft() + moved, searchAfter.TopLeft());
    EXPECT_LE(listBefore.Width() + grow.cx - nSlack, listAfter.Width());
    EXPECT_EQ(listBefore.Height() + grow.cy, listAfter.Height());
    EXPECT_EQ(listBefore.TopLeft() + moved, listAfter.TopLeft());
    for (HWND hButton : {hOk, hCancel}) {
        const CRect before = hButton == hOk ? okBefore : cancelBefore;
        const CRect after = rectOf(hButton);
        EXPECT_EQ(before.Size(), after.Size());
        EXPECT_EQ(before.top + moved.cy + grow.cy, after.top);
        EXPECT_LE(before.left + moved.cx + grow.cx - nSlack, after.left);
        EXPECT_GE(dlgAfter.right, after.right);
    }
}

}  // namespace
