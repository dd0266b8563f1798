// The grid window: its creation, its scroll bars, the initial options and
// whether it sits in a dialog.
#include <gtest/gtest.h>

#include "CQelPLocalResource.h"
#include "DialogTemplate.h"
#include "GridTestOwner.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

TEST(GridWindow, ScrollBarsAreChildrenTwoVerticalAndThree) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));

    HWND hVert = ::GetDlgItem(grid.GetSafeHwnd(), 2);
    HWND hHorz = ::GetDlgItem(grid.GetSafeHwnd(), 3);
    ASSERT_NE(nullptr, hVert);
    ASSERT_NE(nullptr, hHorz);
    EXPECT_EQ((LONG)SBS_VERT, ::GetWindowLong(hVert, GWL_STYLE) & SBS_VERT);
    EXPECT_EQ(0, ::GetWindowLong(hHorz, GWL_STYLE) & SBS_VERT);
    EXPECT_EQ(hVert, grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd());
    EXPECT_EQ(hHorz, grid.GetScrollBarCtrl(SB_HORZ)->GetSafeHwnd());
    EXPECT_EQ(nullptr, grid.GetScrollBarCtrl(SB_CTL));
}

TEST(GridWindow, ClassNameComesFromThePrefixAndTakesDoubleClicks) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    wchar_t szClass[128] = {};
    ::GetClassNameW(grid.GetSafeHwnd(), szClass, 128);
    EXPECT_EQ(0, wcsncmp(szClass, L"QelPGridCtrl", 12)) << szClass;
    EXPECT_NE(0u, ::GetClassLongW(grid.GetSafeHwnd(), GCL_STYLE) & CS_DBLCLKS);
}

TEST(GridWindow, NoScrollBarsBeforeTheWindowExists) {
    TestGrid grid;
    EXPECT_EQ(nullptr, grid.GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(nullptr, grid.GetScrollBarCtrl(SB_HORZ));
}

TEST(GridWindow, InitialOptions) {
    TestGrid grid;
    EXPECT_TRUE(grid.IsHeaderEnabled());
    EXPECT_TRUE(grid.CanRemoveColumnByDrag(0));
    EXPECT_FALSE(grid.IsRowHeaderEnabled());
    EXPECT_FALSE(grid.IsGroupByBoxEnabled());
    EXPECT_FALSE(grid.IsVirtualMode());
    EXPECT_EQ(0, grid.GetVirtualRowCount());
    EXPECT_EQ(150, grid.GetCache().m_nPageSize);
    EXPECT_EQ(5, grid.GetCache().m_nMaxPages);
    EXPECT_EQ(CString(L"True"), grid.GetBooleanText(TRUE));
    EXPECT_EQ(CString(L"False"), grid.GetBooleanText(FALSE));
    EXPECT_EQ(L',', grid.GetListDelimiter());
    EXPECT_DOUBLE_EQ(1.0, grid.GetZoomScale());
    EXPECT_DOUBLE_EQ(1.0, grid.GetMinZoomScale());
    EXPECT_DOUBLE_EQ(1.0, grid.GetMaxZoomScale());
    EXPECT_EQ(-1, grid.GetTreeColumn());
    EXPECT_EQ(-1, grid.GetFirstVisibleRow());
    EXPECT_EQ(0, grid.GetRowHeaderWidth());
    EXPECT_EQ(0, grid.GetScrollBarsStyle());
    EXPECT_FALSE(grid.IsReadOnly());
    EXPECT_FALSE(grid.HasRowCheckBoxes());
    EXPECT_TRUE(grid.IsExpandBoxShown());
    EXPECT_FALSE(grid.HasVariableRowHeights());
    EXPECT_EQ(-1, grid.GetCurSelItemID().m_nRow);
    EXPECT_EQ(-1, grid.GetCurSelItemID().m_nColumn);
    EXPECT_EQ(0, grid.GetRowCount());
    EXPECT_EQ(0, grid.GetColumnCount());
    EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CQelPGridCtrl)));
}

TEST(GridWindow, ZoomDoesNothingWhileTheRangeIsOne) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    owner.Clear();
    EXPECT_EQ(0, grid.SetZoomScale(1.5));
    EXPECT_DOUBLE_EQ(1.0, grid.GetZoomScale());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_SCALE_CHANGED).empty());
}

TEST(GridWindow, CheckBoxStripIsLoadedAtCreation) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    EXPECT_EQ(3, grid.m_imagesCheckBox.GetCount());
    EXPECT_EQ(CSize(14, 14), grid.m_imagesCheckBox.GetImageSize());
}

// The transfer object is made at creation through the factory a derived
// grid overrides, once.
TEST(GridWindow, TheSerializeManagerIsMadeAtCreation) {
    class ManagerGrid : public TestGrid {
    public:
        CQelPGridSerializeManager* CreateSerializeManager() override {
            nMade++;
            return TestGrid::CreateSerializeManager();
        }
        int nMade = 0;
    };
    GridOwner owner;
    ManagerGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    EXPECT_EQ(1, grid.nMade);
    ASSERT_NE(nullptr, grid.GetSerializeManager());
    EXPECT_EQ(1, grid.nMade);
}

TEST(GridWindow, NotADialogUnderAPlainWindow) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    EXPECT_TRUE(grid.m_bIsNotDialog);
}

TEST(GridWindow, ADialogUnderACDialog) {
    DialogTemplate t(L"grid host", 200, 150, WS_POPUP | WS_CAPTION);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.get(), NULL));
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(&dialog));
    EXPECT_FALSE(grid.m_bIsNotDialog);
    grid.DestroyWindow();
    dialog.DestroyWindow();
}

TEST(GridWindow, SubclassingAnExistingWindowSetsItUp) {
    GridOwner owner;
    HWND hwnd = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, owner.Hwnd(), NULL,
                                  AfxGetInstanceHandle(), NULL);
    ASSERT_NE(nullptr, hwnd);
    TestGrid grid;
    ASSERT_TRUE(grid.SubclassWindow(hwnd));
    EXPECT_NE(nullptr, ::GetDlgItem(hwnd, 2));
    EXPECT_NE(nullptr, ::GetDlgItem(hwnd, 3));
    grid.DestroyWindow();
}

TEST(GridWindow, TheGroupByBoxPromptIsInTheLibrarysStrings) {
    CQelPLocalResource scope;
    CString strPrompt;
    ASSERT_TRUE(strPrompt.LoadString(17064));
    EXPECT_EQ(L"将列标题拖到此处，按该列分组", strPrompt);
}

TEST(GridWindow, TheColumnChoosersTextsAreInTheLibrarysStrings) {
    const struct {
        UINT id;
        const wchar_t* text;
    } cases[] = {
        {17065, L"列选择器"},
        {17106, L"将列标题拖到此处以隐藏该列"},
        {61457, L"隐藏(&H)"},
    };
    CQelPLocalResource scope;
    for (const auto& c : cases) {
        CString strText;
        EXPECT_TRUE(strText.LoadString(c.id)) << c.id;
        EXPECT_EQ(CString(c.text), strText) << c.id;
    }
}

}  // namespace

namespace {

// The answers the grid gives where a derived grid may decide otherwise; the
// indents are those of the grid's base height.
TEST(GridWindow, TheOverridableQueriesGiveTheBaseAnswers) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2);
    grid.AddRows(1);
    grid.AdjustLayout();
    ASSERT_GT(grid.m_nBaseHeight, 0);
    CQelPGridRow* pRow = grid.GetRow(0);
    ASSERT_NE(nullptr, pRow);

    EXPECT_FALSE(grid.IsUpdateLocked());
    EXPECT_FALSE(grid.IsPageBreakColumn(0));
    EXPECT_FALSE(grid.IsHideGroupedColumn(0));
    EXPECT_TRUE(grid.CanMoveColumn(1, 0));
    EXPECT_TRUE(grid.CanHideColumn(0));
    EXPECT_TRUE(grid.CanGroupByColumn(0));
    EXPECT_TRUE(grid.IsClickActivating());
    EXPECT_TRUE(grid.AllowsClickEdit());
    EXPECT_FALSE(grid.IsRowPreviewEnabled());
    EXPECT_TRUE(grid.ValidateItemData(pRow));
    EXPECT_TRUE(grid.CanReplaceItem(0, 0, RUNTIME_CLASS(CQelPGridItem)));
    EXPECT_EQ(-1, grid.GetRowSortKey(pRow, 0));
    EXPECT_EQ(-1, grid.GetColumnWidthOverride(0));
    EXPECT_EQ(_T(""), grid.GetGroupCaption(3, 0));
    EXPECT_EQ(_T("1"), grid.GetRowNumberText(pRow));
    pRow->GetItem(1)->SetValue(COleVariant(_T("north")), FALSE);
    EXPECT_EQ(_T("C1: north"), grid.GetGroupRowText(1, pRow->GetItem(1)));
    CString strTip = _T("left over");
    grid.GetHeaderButtonToolTip(0, strTip);
    EXPECT_EQ(_T(""), strTip);
    EXPECT_EQ(grid.m_nBaseHeight, grid.GetLevelIndent());
    EXPECT_EQ(grid.m_nBaseHeight, grid.GetGroupLevelIndent());
    EXPECT_EQ(grid.m_nBaseHeight, grid.GetBaseHeight(1));
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(grid.GetPageHeaderRect(NULL, NULL, rect));
    EXPECT_FALSE(grid.GetPageFooterRect(NULL, NULL, rect));

    // The option answers follow their options.
    EXPECT_TRUE(grid.GetPrintColumnSplit(0));
    EXPECT_TRUE(grid.CanRemoveColumnByDrag(0));
    grid.EnableHeader(TRUE, 0xF & ~0x2);
    EXPECT_FALSE(grid.CanRemoveColumnByDrag(0));
    grid.m_bClickEdit = FALSE;
    EXPECT_FALSE(grid.AllowsClickEdit());
}

// A creation the system refuses (a child without a parent) leaves the grid
// ready for another.
TEST(GridWindow, AFailedCreationLeavesTheGridReadyForAnother) {
    GridOwner owner;
    TestGrid grid;
    EXPECT_FALSE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), NULL, 7));
    EXPECT_EQ(nullptr, grid.GetSafeHwnd());
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    EXPECT_NE(nullptr, grid.GetScrollBarCtrl(SB_VERT));
    EXPECT_NE(nullptr, grid.GetScrollBarCtrl(SB_HORZ));
    EXPECT_GT(grid.m_imagesCheckBox.GetCount(), 0);
}

// From its creation the grid's tooltip control holds one tool, the grid
// itself, whose text comes by callback.
TEST(GridWindow, TheTooltipControlHoldsTheGridAsItsOneTool) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    ASSERT_NE(nullptr, grid.m_pToolTip);
    ASSERT_NE(nullptr, grid.m_pToolTip->GetSafeHwnd());
    EXPECT_EQ(1, grid.m_pToolTip->GetToolCount());
    TCHAR szText[80] = _T("");
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = grid.GetSafeHwnd();
    info.uId = 1;
    info.lpszText = szText;  // a callback tool answers with the callback marker instead of a text
    EXPECT_TRUE(grid.m_pToolTip->SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&info));
    EXPECT_EQ(LPSTR_TEXTCALLBACK, info.lpszText);
}

// Deleting every column lays nothing out: the next layout does, and the rows
// are placed again then.
TEST(GridWindow, DeletingEveryColumnLeavesTheLayoutToTheNextOne) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(3);
    grid.AddRows(2);
    grid.AdjustLayout();
    ASSERT_TRUE(grid.m_bRowIndexValid);
    const int nLayouts = grid.layouts;
    grid.DeleteAllColumns();
    EXPECT_EQ(nLayouts, grid.layouts);
    EXPECT_EQ(0, grid.GetColumnCount());
    EXPECT_EQ(_T(""), grid.GetColumnName(0));
    EXPECT_FALSE(grid.m_bRowIndexValid) << "the rows are placed again at the next layout";
    EXPECT_EQ(2, grid.GetRowCount());
}

}  // namespace

namespace {

// The grid answers the commands its children and menus send it: 101 empties
// the filter bar, 102 lays the grid out.
TEST(GridWindow, CommandsOneHundredOneAndTwoClearTheFilterBarAndLayOut) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2);
    grid.AddRows(3);
    grid.EnableFilterBar(TRUE);
    grid.AdjustLayout();
    grid.SetColumnFilterText(0, _T("x"));
    ASSERT_FALSE(grid.m_lstFilterBarParams.IsEmpty());

    int nLayouts = grid.layouts;
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(102, 0), 0);
    EXPECT_EQ(nLayouts + 1, grid.layouts);

    grid.SendMessage(WM_COMMAND, MAKEWPARAM(101, 0), 0);
    EXPECT_TRUE(grid.m_lstFilterBarParams.IsEmpty());
}

// The tooltip manager's refresh (for the grid's tooltip type) makes the tip
// again, 640 pixels wide at most, with the one tool over the header.
TEST(GridWindow, RefreshedTooltipsAreSixHundredFortyWideOverTheHeader) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2);
    grid.AdjustLayout();
    ASSERT_FALSE(grid.m_rectHeader.IsRectEmpty());

    grid.SendMessage(QelM_UPDATETOOLTIPS, 0x2000, 0);
    ASSERT_NE(nullptr, grid.m_pToolTip);
    ASSERT_NE(nullptr, grid.m_pToolTip->GetSafeHwnd());
    EXPECT_EQ(640, (int)grid.m_pToolTip->SendMessage(TTM_GETMAXTIPWIDTH));
    EXPECT_EQ(1, grid.m_pToolTip->GetToolCount());
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = grid.GetSafeHwnd();
    info.uId = 1;
    ASSERT_TRUE(grid.m_pToolTip->SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&info));
    EXPECT_EQ(grid.m_rectHeader, CRect(info.rect));
}

// The grid paints its background with the rest: erasing does nothing and
// says it is done.
TEST(GridWindow, ErasingTheBackgroundIsLeftToPainting) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    CClientDC dc(&grid);
    EXPECT_EQ(TRUE, grid.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0));
}

}  // namespace
