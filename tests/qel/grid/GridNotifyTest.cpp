// The grid's notifications of clicks to its owner: what each message carries
// and what the grid does with the reply; a grid without owner and parent
// sends nothing and keeps its own behaviour.
#include <gtest/gtest.h>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"

namespace {

class GridNotify : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(2);
        grid.m_bRowCheckBoxes = TRUE;
        grid.AddRows(2);
        grid.AdjustLayout();
        FlushEvents();
        owner.Clear();
    }
    // The owner answers every grid message with `reply`.
    void AnswerWith(LRESULT reply) {
        replyValue = reply;
        SetWindowSubclass(owner.Hwnd(), Answer, 0x6D2E, reinterpret_cast<DWORD_PTR>(this));
    }
    void TearDown() override { RemoveWindowSubclass(owner.Hwnd(), Answer, 0x6D2E); }
    static LRESULT CALLBACK Answer(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
        const LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
        if (msg == QelM_GRID_ROW_CHECKBOX_CLICK || msg == QelM_GRID_HEADERCHECKBOX_CLICK ||
            msg == QelM_GRID_ITEM_DBLCLICK || msg == QelM_GRID_BEGINDRAG)
            return reinterpret_cast<GridNotify*>(ref)->replyValue;
        return result;
    }
    LRESULT replyValue = 0;
    GridOwner owner;
    TestGrid grid;
};

TEST_F(GridNotify, RowCheckBoxToggleFollowsTheReply) {
    const struct {
        LRESULT reply;
        int check;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        AnswerWith(c.reply);
        CQelPGridRow* pRow = grid.GetRow(1);
        pRow->SetCheck(0);
        owner.Clear();
        grid.OnRowCheckBoxClick(pRow);
        EXPECT_EQ(c.check, pRow->GetCheck()) << c.reply;
        const auto notices = owner.NoticesOf(QelM_GRID_ROW_CHECKBOX_CLICK);
        ASSERT_EQ(1u, notices.size());
        EXPECT_EQ(7u, notices[0].wParam);
        EXPECT_EQ((LPARAM)pRow, notices[0].lParam);
        TearDown();
    }
}

TEST_F(GridNotify, HeaderCheckBoxIsNegatedUnlessTheOwnerHandlesIt) {
    const struct {
        LRESULT reply;
        int before, after;
    } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        AnswerWith(c.reply);
        grid.GetColumnsInfo().SetHeaderCheckState(c.before);
        owner.Clear();
        grid.OnHeaderCheckBoxClick(1);
        EXPECT_EQ(c.after, grid.GetColumnsInfo().GetHeaderCheckState()) << c.reply << " " << c.before;
        const auto notices = owner.NoticesOf(QelM_GRID_HEADERCHECKBOX_CLICK);
        ASSERT_EQ(1u, notices.size());
        EXPECT_EQ(7u, notices[0].wParam);
        EXPECT_EQ(1, notices[0].lParam);
        TearDown();
    }
}

TEST_F(GridNotify, ADoubleClickCarriesNoControlIdAndTheItem) {
    AnswerWith(1);
    CQelPGridRow* pRow = grid.GetRow(0);
    CQelPGridItem* pItem = pRow->GetItem(1);
    EXPECT_TRUE(pRow->OnDblClick(pItem->GetRect().CenterPoint()));
    const auto notices = owner.NoticesOf(QelM_GRID_ITEM_DBLCLICK);
    ASSERT_EQ(1u, notices.size());
    EXPECT_EQ(0u, notices[0].wParam);
    EXPECT_EQ((LPARAM)pItem, notices[0].lParam);
}

TEST_F(GridNotify, ClicksAndTheChooserAreReported) {
    grid.OnColumnClick(1);
    grid.OnHeaderMenuButtonClick(0, CRect(0, 0, 10, 10));
    grid.OnHideColumnChooser();
    const struct {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    } expected[] = {
        {QelM_GRID_COLUMN_CLICK, 7, 1},
        {QelM_GRID_COLUMN_BTN_CLICK, 7, 0},
        {QelM_GRID_ON_HIDE_COLUMNCHOOSER, 0, 0},
    };
    ASSERT_EQ(3u, owner.Notices().size());
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(expected[i].msg, owner.Notices()[i].msg) << i;
        EXPECT_EQ(expected[i].wParam, owner.Notices()[i].wParam) << i;
        EXPECT_EQ(expected[i].lParam, owner.Notices()[i].lParam) << i;
    }
}

TEST_F(GridNotify, TheOwnerTakesADragOverByItsReply) {
    EXPECT_FALSE(grid.OnBeginDrag(CPoint(12, 34)));
    AnswerWith(1);
    EXPECT_TRUE(grid.OnBeginDrag(CPoint(12, 34)));
    const auto notices = owner.NoticesOf(QelM_GRID_BEGINDRAG);
    ASSERT_EQ(2u, notices.size());
    EXPECT_EQ(7u, notices[1].wParam);
    EXPECT_EQ(MAKELPARAM(12, 34), notices[1].lParam);
}

TEST(GridNotifyAlone, WithoutOwnerOrParentNothingIsSentAndTheDefaultsRun) {
    TestGrid grid;
    ASSERT_TRUE(grid.Create(WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    ASSERT_EQ(nullptr, grid.GetOwner());
    grid.AddColumns(1);
    grid.m_bRowCheckBoxes = TRUE;
    grid.AddRows(1);
    grid.AdjustLayout();
    CQelPGridRow* pRow = grid.GetRow(0);
    grid.OnRowCheckBoxClick(pRow);
    EXPECT_EQ(1, pRow->GetCheck());
    grid.OnHeaderCheckBoxClick(0);
    EXPECT_EQ(1, grid.GetColumnsInfo().GetHeaderCheckState());
    EXPECT_FALSE(grid.OnBeginDrag(CPoint(1, 1)));
    EXPECT_FALSE(pRow->OnDblClick(CPoint(-50, -50)));
    grid.DestroyWindow();
}

}  // namespace
