// The colour item's editing: its masked edit, and its palette (a colour
// popup whose bar has the grid as owner grid): where it opens, a colour
// chosen in it reaching the item and the row, closing it from outside, and
// the focus going back to the edit.
#include <gtest/gtest.h>

#include "CColorPopup.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridRow.h"
#include "CQelPMaskEdit.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

const COLORREF PaletteRed = RGB(200, 0, 0);
const COLORREF PaletteGreen = RGB(0, 150, 0);
const COLORREF PaletteBlue = RGB(0, 0, 180);

class GridColorPalette : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(1, 200);
        grid.AddRows(1);
        row = grid.m_lstItems.GetHead();
        item = new CQelPGridColorItem;
        CArray<COLORREF, COLORREF> colors;
        for (COLORREF c : {PaletteRed, PaletteGreen, PaletteBlue}) colors.Add(c);
        item->SetColors(colors, 3);
        item->SetColor(RGB(1, 2, 255));
        row->ReplaceItem(0, item);
        grid.AdjustLayout();
        grid.MakeActive(row, 0);
        item->Select(TRUE);
    }
    void TearDown() override {
        if (item != nullptr && item->GetPopup() != NULL) item->GetPopup()->SendMessage(WM_CLOSE);
    }
    CString EditText() {
        CString strText;
        item->GetInPlaceWnd()->GetWindowText(strText);
        return strText;
    }
    // The palette cell of a colour; NULL when the bar shows none.
    static CQelPToolBarColorButton* CellOf(CQelPColorBar& bar, COLORREF color) {
        for (int i = 0; i < bar.GetCount(); i++) {
            CQelPToolBarColorButton* pCell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, bar.GetButton(i));
            if (pCell != NULL && pCell->IsSwatch() && !pCell->m_bIsCurrentColor && pCell->m_Color == color)
                return pCell;
        }
        return nullptr;
    }
    // Opens the edit, then the palette.
    CColorPopup* OpenPalette() {
        EXPECT_TRUE(row->OnEdit(NULL));
        item->OnClickButton(CPoint(-1, -1));
        return item->GetPopup();
    }

    GridOwner owner;
    TestGrid grid;
    CQelPGridRow* row = nullptr;
    CQelPGridColorItem* item = nullptr;
};

TEST_F(GridColorPalette, EditIsAMaskedEditOfTheHexTextRightOfTheSwatch) {
    ASSERT_TRUE(row->OnEdit(NULL));
    CWnd* pEdit = item->GetInPlaceWnd();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_TRUE(pEdit->IsKindOf(RUNTIME_CLASS(CQelPMaskEdit)));
    EXPECT_EQ(1, pEdit->GetDlgCtrlID());
    EXPECT_EQ(CString(L"0102ff"), EditText());
    EXPECT_EQ(0, pEdit->GetStyle() & ES_READONLY);
    CRect rectEdit;
    pEdit->GetWindowRect(rectEdit);
    grid.ScreenToClient(rectEdit);
    const CRect rectItem = item->GetRect();
    EXPECT_GE(rectEdit.left, rectItem.left + rectItem.Height()) << "past the swatch";
    EXPECT_LT(rectEdit.right, item->GetButtonRect().left) << "ends before the button";
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT).size());
    EXPECT_TRUE(row->OnEndEdit());
}

TEST_F(GridColorPalette, ADisabledItemEditsReadOnly) {
    item->Enable(FALSE);
    ASSERT_TRUE(item->OnEdit(NULL));
    EXPECT_NE(0, item->GetInPlaceWnd()->GetStyle() & ES_READONLY);
    item->OnEndEdit();
}

TEST_F(GridColorPalette, TypedTextsBecomeColoursAndOnlyChangesAreReported) {
    const struct {
        LPCTSTR text;
        COLORREF color;
        size_t notices;
    } cases[] = {
        {L"a0b0c0", RGB(0xA0, 0xB0, 0xC0), 1},
        {L"a0b0c0", RGB(0xA0, 0xB0, 0xC0), 0},
        {L"01", QelNoColor, 1},
        {L"0102ff", RGB(1, 2, 255), 1},
    };
    ASSERT_TRUE(row->OnEdit(NULL));
    for (const auto& c : cases) {
        owner.Clear();
        item->GetInPlaceWnd()->SetWindowText(c.text);
        EXPECT_TRUE(item->OnUpdateValue()) << CStringA(c.text).GetString();
        EXPECT_EQ(c.color, item->GetColor()) << CStringA(c.text).GetString();
        EXPECT_EQ(c.notices, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size()) << CStringA(c.text).GetString();
    }
    row->OnEndEdit();
}

TEST_F(GridColorPalette, PaletteOpensUnderTheCellWithTheGridAsOwner) {
    CColorPopup* pPopup = OpenPalette();
    ASSERT_NE(nullptr, pPopup);
    ASSERT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    CQelPColorBar& bar = pPopup->m_wndColorBar;
    EXPECT_EQ(&grid, bar.GetOwnerGrid());
    EXPECT_EQ(RGB(1, 2, 255), bar.GetColor());
    EXPECT_EQ((UINT)-1, bar.m_nCommandID);
    EXPECT_EQ(3, bar.m_nNumColumns);
    EXPECT_EQ(bar.GetSafeHwnd(), ::GetFocus());

    CPoint ptExpected(item->GetRect().left + 1, item->GetRect().bottom + 1);
    grid.ClientToScreen(&ptExpected);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(ptExpected, rectPopup.TopLeft());

    // The popup keeps clear of the current item of the grid.
    CRect rectOwner;
    EXPECT_EQ(&grid, pPopup->GetOwnerArea(rectOwner));
    EXPECT_EQ(item->GetRect(), rectOwner);

    // While it is open the edit does not end, unless the focus leaves for
    // another window than the palette.
    EXPECT_FALSE(item->CanEndEdit());
    EXPECT_FALSE(item->OnKillFocus(pPopup));
    EXPECT_FALSE(item->OnKillFocus(&bar));
    EXPECT_TRUE(item->OnKillFocus(owner.Wnd()));
}

TEST_F(GridColorPalette, AChosenColourReachesItemAndRowAndClosingRefocusesTheEdit) {
    CColorPopup* pPopup = OpenPalette();
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    CQelPToolBarColorButton* pCell = CellOf(pPopup->m_wndColorBar, PaletteGreen);
    ASSERT_NE(nullptr, pCell);
    owner.Clear();

    EXPECT_TRUE(pPopup->m_wndColorBar.OnChooseButton(pCell));
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(PaletteGreen, item->GetColor());
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size()) << "the row reports the change";
    EXPECT_EQ(CString(L"009600"), item->GetLabel());
    EXPECT_EQ(CString(L"009600"), EditText());
    EXPECT_EQ(nullptr, item->GetPopup());
    EXPECT_TRUE(item->CanEndEdit());
    EXPECT_EQ(item->GetInPlaceWnd()->GetSafeHwnd(), ::GetFocus());
    row->OnEndEdit();
}

TEST_F(GridColorPalette, TheSameColourChosenAgainReportsNothing) {
    item->SetColor(PaletteBlue);
    CColorPopup* pPopup = OpenPalette();
    ASSERT_NE(nullptr, pPopup);
    owner.Clear();
    EXPECT_TRUE(pPopup->m_wndColorBar.OnChooseButton(CellOf(pPopup->m_wndColorBar, PaletteBlue)));
    EXPECT_EQ(PaletteBlue, item->GetColor());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_ITEM_CHANGED).empty());
    row->OnEndEdit();
}

TEST_F(GridColorPalette, EscapeContextMenuOrAPressOutsideCloseWithoutAColour) {
    const struct {
        const char* name;
        UINT msg;
        WPARAM wParam;
        bool outside;  // the press lies outside the bar
    } cases[] = {
        {"escape", WM_KEYDOWN, VK_ESCAPE, false},
        {"context menu", WM_CONTEXTMENU, 0, false},
        {"system key", WM_SYSKEYDOWN, VK_MENU, false},
        {"left press outside", WM_LBUTTONDOWN, MK_LBUTTON, true},
        {"right press outside", WM_RBUTTONDOWN, MK_RBUTTON, true},
    };
    ASSERT_TRUE(row->OnEdit(NULL));
    for (const auto& c : cases) {
        item->OnClickButton(CPoint(-1, -1));
        CColorPopup* pPopup = item->GetPopup();
        ASSERT_NE(nullptr, pPopup) << c.name;
        CQelPColorBar& bar = pPopup->m_wndColorBar;
        const HWND hPopup = pPopup->GetSafeHwnd();
        CRect rectClient;
        bar.GetClientRect(rectClient);
        MSG msg = {bar.GetSafeHwnd(), c.msg, c.wParam,
                   c.outside ? MAKELPARAM(rectClient.right + 5, rectClient.bottom + 5) : 0};
        EXPECT_TRUE(bar.PreTranslateMessage(&msg)) << c.name;
        EXPECT_FALSE(::IsWindow(hPopup)) << c.name;
        EXPECT_EQ(RGB(1, 2, 255), item->GetColor()) << c.name;
        EXPECT_EQ(nullptr, item->GetPopup()) << c.name;
        EXPECT_EQ(item->GetInPlaceWnd()->GetSafeHwnd(), ::GetFocus()) << c.name;
    }
    row->OnEndEdit();
}

TEST_F(GridColorPalette, APressInsideTheBarAndOtherKeysKeepItOpen) {
    CColorPopup* pPopup = OpenPalette();
    ASSERT_NE(nullptr, pPopup);
    CQelPColorBar& bar = pPopup->m_wndColorBar;
    MSG press = {bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2)};
    bar.PreTranslateMessage(&press);
    MSG key = {bar.GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0};
    bar.PreTranslateMessage(&key);
    EXPECT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    EXPECT_EQ(pPopup, item->GetPopup());
}

TEST_F(GridColorPalette, AnItemDeletedWithItsPaletteOpenClosesIt) {
    CColorPopup* pPopup = OpenPalette();
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    row->OnEndEdit();
    row->ReplaceItem(0, new CQelPGridItem(COleVariant(L"x")));
    item = nullptr;
    EXPECT_FALSE(::IsWindow(hPopup));
}

TEST_F(GridColorPalette, TheGridCallsReachOnlyAnActiveColourItem) {
    // Another item is active: nothing changes.
    grid.AddRows(1);
    grid.AdjustLayout();
    CQelPGridRow* pOther = grid.m_lstItems.GetTail();
    grid.MakeActive(pOther, 0);
    grid.SetCurColorItemColor(PaletteRed);
    grid.ResetColorItemPopup();
    EXPECT_EQ(RGB(1, 2, 255), item->GetColor());
}

TEST_F(GridColorPalette, TipOfTheValueStartsPastTheSwatch) {
    const CRect rectItem = item->GetRect();
    const CRect rectTip = item->GetValueTooltipRect();
    EXPECT_EQ(rectItem.left + rectItem.Height(), rectTip.left);
    EXPECT_EQ(rectItem.right, rectTip.right);
    EXPECT_EQ(rectItem.top, rectTip.top);
}

}  // namespace
