// The grid's focus, settings and tips: the focus moving into the grid's own
// editor keeps the edit and the focused look, moving elsewhere ends the edit
// without its value; font and work-area settings lay the grid out again;
// the header tooltip names only a cut header; clipped cells show their text
// in the in-place tooltip, cells that fit and the edited cell do not.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

const CString LongText = _T("a text far too long for a column one hundred pixels wide");

class GridFocus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(2, 100);
        for (int i = 0; i < 3; i++) {
            CQelPGridRow* pRow = grid.CreateRow(2);
            pRow->GetItem(0)->SetValue(COleVariant(i == 1 ? (LPCTSTR)LongText : _T("short")), FALSE);
            pRow->GetItem(1)->SetValue(COleVariant(_T("b")), FALSE);
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
        FlushEvents();
        owner.Clear();
    }
    // Draws the grid once, so that the items know whether their texts fit.
    void Paint() {
        DibCanvas canvas(400, 300);
        grid.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    }
    GridInputSeams seams;
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridFocus, TheOwnEditorKeepsTheEditAnotherWindowEndsItWithoutItsValue) {
    grid.SendMessage(WM_SETFOCUS);
    ASSERT_TRUE(grid.IsFocused());
    grid.SetCurSel(CQelPGridCellId(0, 1), 0x0A0);
    grid.Key(VK_F2);
    CQelPGridItem* pItem = grid.GetCurSelItem();
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    pItem->GetInPlaceWnd()->SetWindowText(_T("typed"));

    grid.SendMessage(WM_KILLFOCUS, (WPARAM)pItem->GetInPlaceWnd()->GetSafeHwnd());
    EXPECT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_TRUE(grid.IsFocused());

    grid.SendMessage(WM_KILLFOCUS, (WPARAM)owner.Hwnd());
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing());
    EXPECT_FALSE(grid.IsFocused());
    EXPECT_EQ(_T("b"), pItem->GetLabel());
    PumpUntil([&] { return !owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT).empty(); });
    const auto ends = owner.NoticesOf(QelM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(0x10004u, ends[0].item.dwReason);
}

// A row that keeps the focus for its edit, whatever its items say.
class ClingingRow : public CQelPGridRow {
public:
    BOOL OnKillFocus(CWnd* pNewWnd) override {
        asked.push_back(pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL);
        return FALSE;
    }
    std::vector<HWND> asked;
};

TEST_F(GridFocus, TheActiveRowDecidesWhetherTheFocusGoes) {
    ClingingRow* pRow = new ClingingRow;
    grid.SetupRowItems(pRow, 2);
    pRow->GetItem(1)->SetValue(COleVariant(_T("b")), FALSE);
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    grid.SendMessage(WM_SETFOCUS);
    grid.SetCurSel(CQelPGridCellId(pRow->GetRowId(), 1), 0x0A0);
    grid.Key(VK_F2);
    ASSERT_TRUE(pRow->IsInPlaceEditing());

    grid.SendMessage(WM_KILLFOCUS, (WPARAM)owner.Hwnd());
    EXPECT_EQ(std::vector<HWND>{owner.Hwnd()}, pRow->asked);
    EXPECT_TRUE(pRow->IsInPlaceEditing());
    EXPECT_TRUE(grid.IsFocused());
    grid.EndEditItem(FALSE);
}

TEST_F(GridFocus, FontAndWorkAreaSettingsLayTheGridOut) {
    const struct {
        UINT setting;
        int layouts;
    } cases[] = {
        {SPI_SETICONTITLELOGFONT, 1}, {SPI_SETNONCLIENTMETRICS, 1}, {SPI_SETWORKAREA, 1}, {SPI_SETDESKWALLPAPER, 0}};
    for (const auto& c : cases) {
        grid.layouts = 0;
        grid.SendMessage(WM_SETTINGCHANGE, c.setting);
        EXPECT_EQ(c.layouts, grid.layouts) << c.setting;
    }
}

TEST_F(GridFocus, TheHeaderTipNamesOnlyACutHeader) {
    grid.SendMessage(QelM_UPDATETOOLTIPS, 0x2000);
    ASSERT_NE(nullptr, grid.m_pToolTip);
    ASSERT_NE(nullptr, grid.m_pToolTip->GetSafeHwnd());
    EXPECT_EQ(640, (int)grid.m_pToolTip->SendMessage(TTM_GETMAXTIPWIDTH));
    grid.GetColumnsInfo().SetHeaderTextCut(0, TRUE);

    for (int nColumn = 0; nColumn < 2; nColumn++) {
        CRect rect;
        grid.GetColumnsInfo().GetColumnRect(nColumn, rect);
        CPoint screen = rect.CenterPoint();
        grid.ClientToScreen(&screen);
        ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = grid.m_pToolTip->GetSafeHwnd();
        info.hdr.idFrom = 1;
        info.hdr.code = TTN_NEEDTEXTW;
        grid.SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
        if (nColumn == 0) {
            ASSERT_NE(nullptr, info.lpszText);
            EXPECT_STREQ(L"C0", info.lpszText);
        } else {
            EXPECT_EQ(nullptr, info.lpszText);
        }
    }
}

TEST_F(GridFocus, ClippedCellsShowTheirTextInTheInPlaceTip) {
    Paint();
    grid.OnUpdateToolTip(grid.CellCenter(1, 0));
    ASSERT_TRUE(grid.m_InPlaceToolTip.IsWindowVisible());
    EXPECT_EQ(LongText, grid.m_InPlaceToolTip.m_strText);
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(3), grid.m_InPlaceToolTip.m_nTextMargin);

    grid.OnUpdateToolTip(grid.CellCenter(2, 0));
    EXPECT_FALSE(grid.m_InPlaceToolTip.IsWindowVisible());

    // Over the cell being edited nothing is shown.
    grid.SetCurSel(CQelPGridCellId(1, 0), 0x0A0);
    grid.Key(VK_F2);
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    grid.OnUpdateToolTip(grid.CellCenter(1, 0));
    EXPECT_FALSE(grid.m_InPlaceToolTip.IsWindowVisible());
    ::ReleaseCapture();
}

// No in-place tip shows where the column chooser's window was last.
TEST_F(GridFocus, NoTipUnderTheColumnChoosersPlace) {
    Paint();
    CRect rectCell(grid.CellCenter(1, 0), CSize(1, 1));
    rectCell.InflateRect(20, 5);
    grid.ClientToScreen(rectCell);
    grid.SetColumnChooserRect(rectCell);
    grid.OnUpdateToolTip(grid.CellCenter(1, 0));
    EXPECT_FALSE(grid.m_InPlaceToolTip.IsWindowVisible());
    grid.SetColumnChooserRect(CRect());
    grid.OnUpdateToolTip(grid.CellCenter(1, 0));
    EXPECT_TRUE(grid.m_InPlaceToolTip.IsWindowVisible());
    grid.m_InPlaceToolTip.HideTip();
    ::ReleaseCapture();
}

}  // namespace
