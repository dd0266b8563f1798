// The grid window: its creation, its scroll bars, the initial options and
// whether it sits in a dialog.
#include <gtest/gtest.h>

#include "CQelPLocalResource.h"
#include "DialogTemplate.h"
#include "GridTestOwner.h"
#include "QelGlobalData.h"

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
    EXPECT_TRUE(grid.CanRemoveColumnByDrag());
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
