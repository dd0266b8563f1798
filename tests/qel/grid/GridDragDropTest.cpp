// Drag and drop of grid ranges. DoDragDrop is a modal loop that needs real
// input, so the drag loop is the grid's replaceable seam: the tests' loop
// hands the source's data (a COleDataObject over the grid's COleDataSource)
// to the grids' drop-target operations itself. Covered: the 5-pixel start,
// QelM_GRID_BEGINDRAG and an owner that takes the drag, copy with Ctrl and
// move without, the drop frame over the shifted bounds, the rows' insert
// mode and drop line, a row move into its own block refused, drag scrolling,
// a drop from another grid that clears nothing there, and a move that
// clears the source only after a non-zero last effect.
#include <afxole.h>

#include <commctrl.h>
#include <functional>
#include <gtest/gtest.h>

#include "AfxBoxRecorder.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridSerializeManager.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "QelRegisteredMessages.h"

namespace {

const DWORD Click = GRID_SEL_NEW | GRID_SEL_BY_CLICK;
const DWORD Drag = GRID_SEL_BY_DRAG | GRID_SEL_EXTEND;

// The drag loop of the tests: what `drive` does with the data, and how
// often it ran.
std::function<DROPEFFECT(COleDataObject&)> g_drive;
int g_dragLoops = 0;

DROPEFFECT TestDragLoop(COleDataSource* pSource, DWORD) {
    g_dragLoops++;
    COleDataObject data;
    data.Attach(pSource->GetDataObject(TRUE), TRUE);
    return g_drive ? g_drive(data) : DROPEFFECT_NONE;
}

// Answers QelM_GRID_BEGINDRAG with `reply` (for the owner window).
LRESULT CALLBACK BeginDragReply(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR reply) {
    if (msg == QelM_GRID_BEGINDRAG && reply != 0) return (LRESULT)reply;
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

class GridDragDrop : public ::testing::Test {
protected:
    void SetUp() override {
        ::OleInitialize(NULL);
        g_drive = nullptr;
        g_dragLoops = 0;
        CQelPGridCtrl::DragDropSeam() = TestDragLoop;
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        Fill(grid);
        grid.SetDragSelection(TRUE);
    }
    void TearDown() override {
        CQelPGridCtrl::DragDropSeam() = NULL;
        g_drive = nullptr;
        ::OleUninitialize();
    }
    // Four columns, six rows of "r<row>c<column>".
    static void Fill(TestGrid& g) {
        g.AddColumns(4, 80);
        for (int r = 0; r < 6; r++) {
            CQelPGridRow* pRow = g.CreateRow(4);
            for (int c = 0; c < 4; c++) {
                CString str;
                str.Format(_T("r%dc%d"), r, c);
                pRow->GetItem(c)->SetValue(COleVariant(str), FALSE);
            }
            g.AddRow(pRow, FALSE);
        }
        g.AdjustLayout();
    }
    static CString Text(TestGrid& g, int r, int c) { return g.GetRow(r)->GetItem(c)->GetLabel(); }
    void Select(TestGrid& g, int r1, int c1, int r2, int c2) {
        g.SetCurSel(CQelPGridCellId(r1, c1), Click, FALSE);
        g.SetCurSel(CQelPGridCellId(r2, c2), Drag, FALSE);
    }
    // Press on a cell and move far enough to start the drag.
    void DragFrom(TestGrid& g, int r, int c) {
        const CPoint p = g.CellCenter(r, c);
        g.LButtonDown(p);
        ASSERT_TRUE(g.IsDragPending());
        g.MouseMove(p + CPoint(10, 0));
    }
    CQelPGridRange OnlyRange(TestGrid& g) {
        CQelPGridRange range;
        EXPECT_EQ(1, g.GetSelectionCount());
        g.GetSelection(0, range);
        return range;
    }

    AfxBoxRecorder boxes;
    GridOwner owner;
    TestGrid grid;
    TestGrid other;
};

TEST_F(GridDragDrop, AMoveOfFivePixelsStartsNothingAndOfSixADrag) {
    Select(grid, 1, 1, 2, 2);
    const CPoint p = grid.CellCenter(1, 1);
    grid.LButtonDown(p);
    EXPECT_TRUE(grid.IsDragPending());
    EXPECT_EQ(CQelPGridRange(1, 1, 2, 2), OnlyRange(grid)) << "the press keeps the selection";
    for (const CPoint& d : {CPoint(5, 0), CPoint(0, 5), CPoint(-5, -5), CPoint(5, 5)}) {
        grid.MouseMove(p + d);
        EXPECT_EQ(0, g_dragLoops) << d.x << "," << d.y;
        EXPECT_TRUE(grid.IsDragPending());
    }
    grid.MouseMove(p + CPoint(0, -6));
    EXPECT_EQ(1, g_dragLoops);
    EXPECT_FALSE(grid.IsDragPending());
    EXPECT_FALSE(grid.IsDraggingItems()) << "the drag state ends with the loop";
    const auto begins = owner.NoticesOf(QelM_GRID_BEGINDRAG);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ((WPARAM)7, begins[0].wParam);
    EXPECT_EQ(MAKELONG(p.x, p.y - 6), (LONG)begins[0].lParam);

    // Released without a drag, the press was a click on its item.
    grid.LButtonUp(p + CPoint(0, -6));
    grid.LButtonDown(grid.CellCenter(2, 2));
    grid.LButtonUp(grid.CellCenter(2, 2));
    EXPECT_FALSE(grid.IsDragPending());
    EXPECT_EQ(CQelPGridRange(2, 2, 2, 2), OnlyRange(grid));
    EXPECT_EQ(1, g_dragLoops);
}

// A press on a selected item that is released without a drag is a click on
// that item: it becomes the only selection and, being the active item now,
// is edited (begin reason 0x8000).
TEST_F(GridDragDrop, AReleaseWithoutADragClicksTheItemAndEditsIt) {
    Select(grid, 1, 1, 2, 2);
    const CPoint p = grid.CellCenter(2, 2);
    owner.Clear();
    {
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(p);
    }
    ASSERT_TRUE(grid.IsDragPending());
    EXPECT_FALSE(grid.GetCurSel()->IsInPlaceEditing()) << "the press alone edits nothing";
    grid.LButtonUp(p + CPoint(2, 0));
    EXPECT_FALSE(grid.IsDragPending());
    EXPECT_EQ(CQelPGridRange(2, 2, 2, 2), OnlyRange(grid));
    EXPECT_EQ(CQelPGridCellId(2, 2), grid.GetCurSelItemID());
    ASSERT_TRUE(grid.GetCurSel()->IsInPlaceEditing());
    const auto begins = owner.NoticesOf(QelM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size());
    EXPECT_EQ(0x8000u, begins[0].item.dwReason);
    EXPECT_EQ(2, begins[0].item.nColumn);
    grid.EndEditItem(FALSE);
    EXPECT_EQ(0, g_dragLoops);
}

TEST_F(GridDragDrop, AnOwnerThatAnswersTheBeginMessageTakesTheDrag) {
    ASSERT_TRUE(::SetWindowSubclass(owner.Hwnd(), BeginDragReply, 1, 1));
    Select(grid, 1, 1, 1, 1);
    DragFrom(grid, 1, 1);
    ::RemoveWindowSubclass(owner.Hwnd(), BeginDragReply, 1);
    EXPECT_EQ(0, g_dragLoops);
    EXPECT_FALSE(grid.IsDraggingItems());
    EXPECT_FALSE(grid.IsDragPending());
}

TEST_F(GridDragDrop, CtrlCopiesTheItemsAndAPlainDropMovesThem) {
    // Copy: the source keeps its values.
    Select(grid, 1, 1, 2, 2);
    g_drive = [&](COleDataObject& data) {
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_COPY, grid.OnDragEnter(&data, MK_CONTROL, grid.CellCenter(3, 2)));
        // The frame is the range rectangle of the bounds moved by (2, 1).
        EXPECT_EQ(grid.GetRangeRect(CQelPGridRange(2, 3, 3, 4)), grid.GetDropFrameRect());
        EXPECT_TRUE(grid.OnDrop(&data, DROPEFFECT_COPY, grid.CellCenter(3, 2)));
        return DROPEFFECT_COPY;
    };
    DragFrom(grid, 1, 1);
    ASSERT_EQ(1, g_dragLoops);
    EXPECT_EQ(CString(_T("r1c1")), Text(grid, 3, 2));
    EXPECT_EQ(CString(_T("r2c2")), Text(grid, 4, 3));
    EXPECT_EQ(CString(_T("r1c1")), Text(grid, 1, 1));
    EXPECT_EQ(CString(_T("r2c2")), Text(grid, 2, 2));
    EXPECT_TRUE(grid.GetDropFrameRect().IsRectEmpty());

    // Move: the source is emptied and the items land shifted.
    Select(grid, 0, 0, 0, 1);
    g_drive = [&](COleDataObject& data) {
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, grid.OnDragEnter(&data, 0, grid.CellCenter(5, 0)));
        EXPECT_TRUE(grid.OnDrop(&data, DROPEFFECT_MOVE, grid.CellCenter(5, 0)));
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, grid.GetLastDropEffect()) << "the drop ended the drag state";
        return DROPEFFECT_MOVE;
    };
    DragFrom(grid, 0, 0);
    ASSERT_EQ(2, g_dragLoops);
    EXPECT_EQ(CString(_T("r0c0")), Text(grid, 5, 0));
    EXPECT_EQ(CString(_T("r0c1")), Text(grid, 5, 1));
    EXPECT_EQ(VT_EMPTY, grid.GetRow(0)->GetItem(0)->GetValue().vt);
    EXPECT_EQ(VT_EMPTY, grid.GetRow(0)->GetItem(1)->GetValue().vt);
    EXPECT_EQ(CString(_T("r0c2")), Text(grid, 0, 2));
}

TEST_F(GridDragDrop, ADropFromAnotherGridClearsNothingThereAndTheSourceOnlyAfterAnEffect) {
    ASSERT_TRUE(other.CreateIn(owner.Wnd(), 400, 300, 8));
    Fill(other);
    Select(grid, 1, 1, 1, 2);

    // Dropped straight into the other grid: this grid never saw an effect,
    // so its items stay.
    g_drive = [&](COleDataObject& data) {
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, other.OnDragEnter(&data, 0, other.CellCenter(4, 0)));
        EXPECT_TRUE(other.OnDrop(&data, DROPEFFECT_MOVE, other.CellCenter(4, 0)));
        return DROPEFFECT_MOVE;
    };
    DragFrom(grid, 1, 1);
    EXPECT_EQ(CString(_T("r1c1")), Text(other, 4, 0));
    EXPECT_EQ(CString(_T("r1c2")), Text(other, 4, 1));
    EXPECT_EQ(CString(_T("r1c1")), Text(grid, 1, 1));
    for (int r = 0; r < 6; r++) {
        CString expected;
        expected.Format(_T("r%dc0"), r);
        if (r != 4) {
            EXPECT_EQ(expected, Text(other, r, 0)) << r;
        }
    }
    EXPECT_EQ(0, other.GetSerializeManager()->GetRangeCount()) << "the target let the data go";

    // Passing over this grid first (an effect recorded), then dropped into
    // the other: the move clears the source.
    g_drive = [&](COleDataObject& data) {
        EXPECT_NE((DROPEFFECT)DROPEFFECT_NONE, grid.OnDragEnter(&data, 0, grid.CellCenter(3, 0)));
        grid.OnDragLeave();
        other.OnDragEnter(&data, 0, other.CellCenter(0, 2));
        EXPECT_TRUE(other.OnDrop(&data, DROPEFFECT_MOVE, other.CellCenter(0, 2)));
        return DROPEFFECT_MOVE;
    };
    DragFrom(grid, 1, 1);
    EXPECT_EQ(CString(_T("r1c1")), Text(other, 0, 2));
    EXPECT_EQ(VT_EMPTY, grid.GetRow(1)->GetItem(1)->GetValue().vt);
    EXPECT_EQ(VT_EMPTY, grid.GetRow(1)->GetItem(2)->GetValue().vt);
}

TEST_F(GridDragDrop, RowsGoBeforeOrAfterTheRowUnderThePointerButNotIntoTheirOwnBlock) {
    grid.m_bWholeRowSel = TRUE;
    ASSERT_TRUE(grid.GetSerializeManager()->SetClipboardFormatType(1));
    Select(grid, 1, -1, 2, -1);
    const CRect rectRow4 = grid.GetRow(4)->GetRect();
    const int yMiddle = rectRow4.top + (rectRow4.bottom - rectRow4.top) / 2;
    g_drive = [&](COleDataObject& data) {
        // At the middle: before; one pixel below: after.
        grid.OnDragEnter(&data, 0, CPoint(rectRow4.left + 20, yMiddle));
        EXPECT_EQ(0, grid.GetInsertMode());
        EXPECT_EQ(CRect(rectRow4.left, rectRow4.top - 2, rectRow4.right, rectRow4.top + 3), grid.GetDropLineRect());
        grid.OnDragOver(&data, 0, CPoint(rectRow4.left + 20, yMiddle + 1));
        EXPECT_EQ(1, grid.GetInsertMode());
        EXPECT_EQ(CRect(rectRow4.left, rectRow4.bottom - 2, rectRow4.right, rectRow4.bottom + 3),
                  grid.GetDropLineRect());
        // Into the moved block: refused.
        const CRect rectRow2 = grid.GetRow(2)->GetRect();
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, grid.OnDragOver(&data, 0, CPoint(rectRow2.left + 20, rectRow2.top + 1)));
        EXPECT_TRUE(grid.GetDropLineRect().IsRectEmpty());
        // Below the block, after row 4.
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE,
                  grid.OnDragOver(&data, 0, CPoint(rectRow4.left + 20, rectRow4.bottom - 2)));
        EXPECT_TRUE(grid.OnDrop(&data, DROPEFFECT_MOVE, CPoint(rectRow4.left + 20, rectRow4.bottom - 2)));
        return DROPEFFECT_MOVE;
    };
    DragFrom(grid, 1, 0);
    ASSERT_EQ(1, g_dragLoops);
    std::vector<CString> texts;
    for (int r = 0; r < grid.GetRowCount(); r++) texts.push_back(Text(grid, r, 0));
    EXPECT_EQ((std::vector<CString>{_T("r0c0"), _T("r3c0"), _T("r4c0"), _T("r1c0"), _T("r2c0"), _T("r5c0")}), texts);
}

TEST_F(GridDragDrop, DraggingOverTheBottomRowHeightScrollsOneLine) {
    TestGrid tall;
    ASSERT_TRUE(tall.CreateIn(owner.Wnd(), 300, 150, 9));
    tall.AddColumns(2, 80);
    tall.AddRows(40);
    tall.AdjustLayout();
    const CRect list = tall.GetListArea();
    const int h = tall.m_nRowHeight;
    ASSERT_EQ(0, tall.GetVertScrollPos());
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, tall.OnDragScroll(0, CPoint(list.CenterPoint().x, list.bottom - h / 2)));
    const int nOneLine = tall.GetVertScrollPos();
    EXPECT_EQ(h, nOneLine);
    tall.OnDragScroll(0, CPoint(list.CenterPoint().x, list.bottom - h / 2));
    EXPECT_EQ(2 * h, tall.GetVertScrollPos());
    // The middle of the rows scrolls nothing; the top strip scrolls back.
    tall.OnDragScroll(0, list.CenterPoint());
    EXPECT_EQ(2 * h, tall.GetVertScrollPos());
    tall.OnDragScroll(0, CPoint(list.CenterPoint().x, list.top + h / 2));
    EXPECT_EQ(h, tall.GetVertScrollPos());
}

// Within a row height of the data area's right edge a drag scrolls a line
// to the right, within one of its left edge a line back; the middle of the
// rows scrolls nothing.
TEST_F(GridDragDrop, DraggingNearTheSideEdgesScrollsSideways) {
    TestGrid wide;
    ASSERT_TRUE(wide.CreateIn(owner.Wnd(), 300, 150, 9));
    wide.AddColumns(4, 200);
    wide.AddRows(2);
    wide.AdjustLayout();
    const CRect list = wide.GetListArea();
    const int h = wide.m_nRowHeight;
    const int y = list.CenterPoint().y;
    ASSERT_GT(list.Height(), 2 * h) << "the middle lies outside the top and bottom strips";
    ASSERT_EQ(0, wide.m_nHorzScrollOffset);
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, wide.OnDragScroll(0, CPoint(list.right - h / 2, y)));
    const int nOneLine = wide.m_nHorzScrollOffset;
    EXPECT_GT(nOneLine, 0);
    wide.OnDragScroll(0, list.CenterPoint());
    EXPECT_EQ(nOneLine, wide.m_nHorzScrollOffset);
    wide.OnDragScroll(0, CPoint(list.right - h / 2, y));
    EXPECT_GT(wide.m_nHorzScrollOffset, nOneLine);
    wide.OnDragScroll(0, CPoint(list.left + h / 2, y));
    EXPECT_EQ(nOneLine, wide.m_nHorzScrollOffset);
}

// A grid that counts the clicks its row header hook hears.
class RowHeaderGrid : public TestGrid {
public:
    void OnRowHeaderClickHook(CQelPGridRow*, CRect) override { hookCalls++; }
    int hookCalls = 0;
};

// A press on the header of a fully selected row arms a drag of the rows: a
// move of more than 5 pixels drags them as rows (from the row, column 0),
// and then the side strips scroll nothing; released without a move the
// press selects that row alone.
TEST_F(GridDragDrop, APressOnASelectedRowsHeaderDragsTheRows) {
    RowHeaderGrid rows;
    ASSERT_TRUE(rows.CreateIn(owner.Wnd(), 300, 200, 9));
    rows.EnableRowHeader(TRUE);
    Fill(rows);
    rows.GetColumnsInfo().SetColumnWidth(3, 300);
    rows.AdjustLayout();
    rows.SetCurSel(CQelPGridCellId(1, -1), Click, FALSE);
    rows.SetCurSel(CQelPGridCellId(2, -1), Drag, FALSE);
    ASSERT_TRUE(rows.IsRowSelected(1, TRUE));
    const CRect rectHeader = rows.GetRowHeaderArea();
    const CRect rectRow = rows.GetRow(1)->GetRect();
    const CPoint p((rectHeader.left + rectHeader.right) / 2, rectRow.CenterPoint().y);
    ASSERT_NE(nullptr, rows.HitTestRowHeader(p));

    const CRect list = rows.GetListArea();
    const int h = rows.m_nRowHeight;
    g_drive = [&](COleDataObject&) {
        EXPECT_TRUE(rows.IsRowDrag());
        EXPECT_EQ(0, rows.m_nHorzScrollOffset);
        rows.OnDragScroll(0, CPoint(list.right - h / 2, list.CenterPoint().y));
        EXPECT_EQ(0, rows.m_nHorzScrollOffset) << "a row drag does not scroll sideways";
        return DROPEFFECT_NONE;
    };
    {
        HeldKeys button({VK_LBUTTON});
        rows.LButtonDown(p);
    }
    EXPECT_EQ(1, rows.hookCalls);
    ASSERT_TRUE(rows.IsDragPending());
    CQelPGridRange range;
    ASSERT_EQ(1, rows.GetSelectionCount());
    rows.GetSelection(0, range);
    EXPECT_EQ(2, range.m_nBottom) << "the press keeps the selection";
    rows.MouseMove(p + CPoint(0, 6));
    EXPECT_EQ(1, g_dragLoops);
    EXPECT_FALSE(rows.IsDragPending());

    {
        HeldKeys button({VK_LBUTTON});
        rows.LButtonDown(p);
    }
    ASSERT_TRUE(rows.IsDragPending());
    rows.LButtonUp(p);
    EXPECT_FALSE(rows.IsDragPending());
    EXPECT_EQ(3, rows.hookCalls);
    ASSERT_EQ(1, rows.GetSelectionCount());
    rows.GetSelection(0, range);
    EXPECT_EQ(1, range.m_nTop);
    EXPECT_EQ(1, range.m_nBottom);
    EXPECT_EQ(1, g_dragLoops);
}

TEST_F(GridDragDrop, DataTheGridCannotTakeHasNoEffect) {
    Select(grid, 0, 0, 1, 1);
    g_drive = [&](COleDataObject& data) {
        // Past the last row and column, read only: nothing.
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, grid.OnDragEnter(&data, 0, grid.CellCenter(5, 3)));
        EXPECT_TRUE(grid.GetDropFrameRect().IsRectEmpty());
        grid.SetReadOnly(TRUE);
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, grid.OnDragOver(&data, 0, grid.CellCenter(3, 1)));
        EXPECT_FALSE(grid.OnDrop(&data, DROPEFFECT_MOVE, grid.CellCenter(3, 1)));
        grid.SetReadOnly(FALSE);
        return DROPEFFECT_NONE;
    };
    DragFrom(grid, 0, 0);
    EXPECT_EQ(CString(_T("r3c1")), Text(grid, 3, 1));
    EXPECT_EQ(CString(_T("r0c0")), Text(grid, 0, 0));

    // Data of another kind is refused too.
    COleDataSource source;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    source.CacheGlobalData(CF_TEXT, h);
    COleDataObject data;
    data.Attach(source.GetDataObject(TRUE), TRUE);
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, grid.OnDragEnter(&data, 0, grid.CellCenter(1, 1)));
    grid.OnDragLeave();
}

// With its option on, a press on the rim of the selection frame grabs the
// selected range (the move cursor shows there): a move of six pixels
// starts the drag, and the press itself selects nothing.
TEST_F(GridDragDrop, APressOnTheSelectionFrameDragsTheRange) {
    grid.SetDragSelection(FALSE, TRUE);
    Select(grid, 1, 1, 2, 2);
    const CRect rectFrame = grid.m_rectSelFrame;
    ASSERT_FALSE(rectFrame.IsRectEmpty());
    // The top rim, away from the column borders (a press there would resize).
    const CPoint rim(grid.CellCenter(1, 1).x, rectFrame.top + 1);
    ASSERT_TRUE(grid.HitTestSelectionFrame(rim));

    CPoint screen = rim;
    grid.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    ::SetCursor(NULL);
    EXPECT_TRUE(grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::LoadCursor(NULL, IDC_SIZEALL), ::GetCursor());

    bool bHadData = false;
    g_drive = [&](COleDataObject& data) {
        bHadData = data.IsDataAvailable(grid.GetSerializeManager()->GetClipboardFormat()) != FALSE;
        return DROPEFFECT_NONE;
    };
    grid.LButtonDown(rim);
    EXPECT_TRUE(grid.IsDragPending());
    EXPECT_EQ(CQelPGridRange(1, 1, 2, 2), OnlyRange(grid)) << "the press keeps the selection";
    grid.MouseMove(rim + CPoint(0, -6));
    EXPECT_EQ(1, g_dragLoops);
    EXPECT_TRUE(bHadData);
    EXPECT_FALSE(grid.IsDragPending());
}

// While an armed drag has not yet moved more than 5 pixels, the header under
// the pointer still lights up.
TEST_F(GridDragDrop, TheHeaderIsTrackedWhileADragIsArmed) {
    Select(grid, 0, 1, 0, 1);
    const CRect rectRow = grid.GetRow(0)->GetRect();
    const CPoint press(grid.CellCenter(0, 1).x, rectRow.top + 2);
    const CPoint overHeader(press.x, rectRow.top - 3);
    ASSERT_EQ(1, grid.GetColumnsInfo().HitTestColumn(overHeader.x, overHeader.y));
    grid.LButtonDown(press);
    ASSERT_TRUE(grid.IsDragPending());
    grid.MouseMove(overHeader);
    EXPECT_TRUE(grid.IsDragPending());
    EXPECT_EQ(0, g_dragLoops);
    EXPECT_EQ(1, grid.GetColumnsInfo().GetHighlightedColumn());
    grid.LButtonUp(overHeader);
}

// A press on a selected item arms a drag with Shift held, and with Ctrl
// held unless Ctrl-click toggles (that press unmarks the item instead).
TEST_F(GridDragDrop, ShiftOrCtrlPressesOnASelectedItemArmADragUnlessCtrlToggles) {
    GridInputSeams seams;
    const struct {
        const char* name;
        int nKey;
        WPARAM keys;
        BOOL bToggles;
        bool bArms;
    } cases[] = {
        {"shift", VK_SHIFT, MK_SHIFT, FALSE, true},
        {"ctrl, no toggling", VK_CONTROL, MK_CONTROL, FALSE, true},
        {"ctrl, toggling", VK_CONTROL, MK_CONTROL, TRUE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.m_bInvertSelOnCtrl = c.bToggles;
        Select(grid, 1, 1, 2, 2);
        const CPoint p = grid.CellCenter(2, 2);
        {
            HeldKeys keys({c.nKey});
            grid.LButtonDown(p, MK_LBUTTON | c.keys);
        }
        EXPECT_EQ(c.bArms, grid.IsDragPending() != FALSE);
        grid.LButtonUp(p);
        grid.EndEditItem(FALSE);
    }
}

}  // namespace
