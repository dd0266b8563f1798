// The grid's layout: heights from the font and the DPI, the areas, the
// scroll ranges and positions, the mouse wheel, the zoom and the fonts.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "DisplayRecordScope.h"
#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// The grid with the vertical scroll steps it takes recorded (old, new).
class ScrollRecordingGrid : public TestGrid {
public:
    void OnBeforeVScroll(int nNewPos, int nOldPos) override { steps.push_back({nOldPos, nNewPos}); }
    std::vector<std::pair<int, int>> steps;
};

// The text height of the stock GUI font on the screen.
int GuiFontTextHeight() {
    HDC hdc = ::GetDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hdc, &tm);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(NULL, hdc);
    return tm.tmHeight;
}

int Scaled(int n) { return g_QelGlobalUtils.ScaleByDPI(n); }

// Lines per wheel notch answered for the scope; everything else asked of
// the system as before.
class WheelLinesScope {
public:
    explicit WheelLinesScope(UINT nLines) : saved_(QelGlobalData::s_queries.pfnSystemParametersInfo) {
        s_nLines = nLines;
        s_pfnNext = saved_;
        QelGlobalData::s_queries.pfnSystemParametersInfo = &Answer;
    }
    ~WheelLinesScope() { QelGlobalData::s_queries.pfnSystemParametersInfo = saved_; }

private:
    static BOOL Answer(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni) {
        if (uiAction == SPI_GETWHEELSCROLLLINES) {
            *static_cast<UINT*>(pvParam) = s_nLines;
            return TRUE;
        }
        return s_pfnNext != NULL ? s_pfnNext(uiAction, uiParam, pvParam, fWinIni)
                                 : ::SystemParametersInfo(uiAction, uiParam, pvParam, fWinIni);
    }
    static UINT s_nLines;
    static BOOL (*s_pfnNext)(UINT, UINT, PVOID, UINT);
    BOOL (*saved_)(UINT, UINT, PVOID, UINT);
};
UINT WheelLinesScope::s_nLines = 3;
BOOL (*WheelLinesScope::s_pfnNext)(UINT, UINT, PVOID, UINT) = NULL;

template <class Grid>
class GridLayoutFixture : public ::testing::Test {
protected:
    void Make(int nColumns, int nRows, int cx = 400, int cy = 300) {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd(), cx, cy));
        grid.AddColumns(nColumns);
        grid.AddRows(nRows);
        grid.AdjustLayout();
        FlushEvents();
    }
    void Wheel(short zDelta, UINT nKeys = 0, CPoint ptClient = CPoint(50, 50)) {
        CPoint pt = ptClient;
        grid.ClientToScreen(&pt);
        grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nKeys, (WORD)zDelta), MAKELPARAM(pt.x, pt.y));
    }
    GridOwner owner;
    Grid grid;
};
using GridLayout = GridLayoutFixture<TestGrid>;
using GridWheel = GridLayoutFixture<ScrollRecordingGrid>;

TEST_F(GridLayout, HeightsAtNinetySixDpi) {
    DisplayRecordScope display;
    display.SetDpiScale(1.0);
    Make(3, 0);
    const int nBase = GuiFontTextHeight() + 4;
    EXPECT_EQ(nBase, grid.m_nBaseHeight);
    EXPECT_EQ(nBase, grid.GetRowHeight());
    EXPECT_EQ(nBase, grid.GetLargeRowHeight());
    EXPECT_EQ(nBase, grid.GetButtonWidth());
    EXPECT_EQ(nBase + 4, grid.m_rectHeader.Height());
    EXPECT_EQ(grid.m_rectHeader.bottom, grid.m_rectList.top);
}

TEST_F(GridLayout, HeightsAtOneHundredFortyFourDpi) {
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    Make(3, 0);
    EXPECT_EQ(GuiFontTextHeight() + 2 * 5, grid.m_nBaseHeight);
    EXPECT_EQ(grid.m_nBaseHeight + 4, grid.m_rectHeader.Height());
}

TEST_F(GridLayout, RowHeaderOfNoWidthTakesThirtyScaled) {
    for (double dblScale : {1.0, 1.5}) {
        DisplayRecordScope display;
        display.SetDpiScale(dblScale);
        TestGrid one;
        ASSERT_TRUE(one.CreateIn(owner.Wnd()));
        one.EnableRowHeader(TRUE);
        EXPECT_EQ(dblScale == 1.0 ? 30 : 45, one.GetRowHeaderWidth());
        EXPECT_EQ(one.GetRowHeaderWidth(), one.GetRowHeaderArea().Width());
        EXPECT_EQ(one.GetRowHeaderArea().right, one.m_rectList.left);
    }
}

TEST_F(GridLayout, GroupByBoxHeightFollowsTheGroupColumns) {
    for (double dblScale : {1.0, 1.5}) {
        DisplayRecordScope display;
        display.SetDpiScale(dblScale);
        TestGrid one;
        ASSERT_TRUE(one.CreateIn(owner.Wnd()));
        one.AddColumns(4);
        one.EnableGroupByBox(TRUE);
        const int nBase = one.m_nBaseHeight;
        EXPECT_EQ(nBase + Scaled(16), one.m_nGroupByBoxHeight) << dblScale;
        for (int nGroups = 1; nGroups <= 3; nGroups++) {
            one.GetColumnsInfo().InsertGroupColumn(nGroups - 1, nGroups - 1);
            one.AdjustLayout();
            const int nExpected =
                nGroups <= 1 ? nBase + Scaled(16) : Scaled(3) + 2 * Scaled(7) + (nGroups - 1) * Scaled(10) + nBase;
            EXPECT_EQ(nExpected, one.m_nGroupByBoxHeight) << dblScale << " " << nGroups;
            EXPECT_EQ(one.m_nGroupByBoxHeight, one.m_rectHeader.top);
        }
        FlushEvents();
    }
}

// With more rows than fit, the vertical bar stands at the right of the rows
// over the whole client height, from the client top: beside the group-by
// box and the header too. The header and the rows lose its width; the
// group-by box keeps the whole width under it. Without a horizontal range
// nothing is cut at the bottom.
TEST_F(GridLayout, TheVerticalBarSpansTheClientHeightBesideEveryArea) {
    Make(2, 40);
    grid.EnableGroupByBox(TRUE);
    grid.AdjustLayout();
    ASSERT_GT(grid.m_nVertScrollTotal, grid.m_nVertScrollPage);
    ASSERT_EQ(0, grid.m_nHorzScrollTotal);
    CRect rectClient, rectBar;
    grid.GetClientRect(rectClient);
    grid.m_wndScrollVert.GetWindowRect(rectBar);
    grid.ScreenToClient(rectBar);
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(CRect(rectClient.right - cxBar, rectClient.top, rectClient.right, rectClient.bottom), rectBar);
    EXPECT_EQ(rectBar.left, grid.m_rectList.right);
    EXPECT_EQ(rectBar.left, grid.m_rectHeader.right);
    EXPECT_GT(grid.m_nGroupByBoxHeight, 0);
    EXPECT_EQ(grid.m_nGroupByBoxHeight, grid.m_rectHeader.top) << "the group-by box lies beside the bar's top";
}

// The selection frame of one cell: the cell widened by 2 left, 1 up, 2 right
// and 2 down.
CRect CellFrame(CQelPGridItem* pItem) {
    CRect rect = pItem->GetRect();
    rect.InflateRect(2, 1, 2, 2);
    return rect;
}

// Scrolling moves the selection frame with the cells it surrounds, a line
// down or up and a step right or left alike; so does a layout that moves the
// rows (here a group-by box shown above them).
TEST_F(GridLayout, TheSelectionFrameMovesWithItsCells) {
    Make(6, 60);
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(5, 2), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    CQelPGridItem* pItem = grid.GetRow(5)->GetItem(2);
    ASSERT_EQ(CellFrame(pItem), grid.m_rectSelFrame);
    ASSERT_GT(grid.m_nHorzScrollTotal, 0);
    const struct {
        const char* name;
        UINT msg;
        UINT code;
    } moves[] = {{"line down", WM_VSCROLL, SB_LINEDOWN},
                 {"line up", WM_VSCROLL, SB_LINEUP},
                 {"step right", WM_HSCROLL, SB_LINERIGHT},
                 {"step left", WM_HSCROLL, SB_LINELEFT}};
    for (const auto& m : moves) {
        const CRect rectBefore = pItem->GetRect();
        grid.SendMessage(m.msg, MAKEWPARAM(m.code, 0), 0);
        ASSERT_NE(rectBefore, pItem->GetRect()) << m.name << ": the cell moved";
        EXPECT_EQ(CellFrame(pItem), grid.m_rectSelFrame) << m.name;
    }
    const CRect rectBefore = pItem->GetRect();
    grid.EnableGroupByBox(TRUE);
    grid.AdjustLayout();
    ASSERT_NE(rectBefore, pItem->GetRect()) << "the rows moved down";
    EXPECT_EQ(CellFrame(pItem), grid.m_rectSelFrame) << "after the layout";
}

// Scrolling waits while a column is resized, a header item is dragged or a
// mouse selection runs outside its scrolling phase, and a scroll bar that is
// not the grid's own moves nothing; otherwise a line down moves a row and a
// step right moves the columns.
TEST_F(GridLayout, ScrollingWaitsWhileTheMouseIsBusyAndIgnoresOtherBars) {
    Make(6, 40);
    ASSERT_GT(grid.m_nHorzScrollTotal, grid.m_nHorzScrollPage);
    CScrollBar foreign;
    ASSERT_TRUE(foreign.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 10, 50), owner.Wnd(), 77));
    const struct {
        const char* name;
        int nState;  // 0 nothing, 1 resize, 2 header drag, 3 mouse selection, 4 another bar
        bool bMoves;
    } cases[] = {{"nothing in the way", 0, true},
                 {"a column resize", 1, false},
                 {"a header drag", 2, false},
                 {"a mouse selection", 3, false},
                 {"another scroll bar", 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
        grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), 0);
        ASSERT_EQ(0, grid.GetVertScrollPos());
        ASSERT_EQ(0, grid.m_nHorzScrollOffset);
        LPARAM lParam = (LPARAM)grid.m_wndScrollVert.GetSafeHwnd();
        if (c.nState == 1) grid.m_bTracking = TRUE;
        if (c.nState == 2) {
            HeldKeys button({VK_LBUTTON});
            CRect rectItem;
            grid.GetColumnsInfo().GetColumnRect(0, rectItem);
            ASSERT_TRUE(grid.StartHeaderDrag(0, rectItem, FALSE, FALSE));
        }
        if (c.nState == 3) grid.m_bMouseSelecting = TRUE;
        if (c.nState == 4) lParam = (LPARAM)foreign.GetSafeHwnd();
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), lParam);
        grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), c.nState == 4 ? lParam : 0);
        EXPECT_EQ(c.bMoves ? grid.m_nRowHeight : 0, grid.GetVertScrollPos());
        EXPECT_EQ(c.bMoves, grid.m_nHorzScrollOffset > 0);
        grid.m_bTracking = FALSE;
        grid.m_bMouseSelecting = FALSE;
        if (grid.IsHeaderDragging()) grid.StopHeaderDrag(-1, -1, FALSE);
    }
}

// The active item keeps its drop-down button through a layout (here one
// that a new size asks for), at the item's right edge.
TEST_F(GridLayout, TheActiveItemKeepsItsButtonThroughALayout) {
    Make(2, 3);
    CQelPGridItem* pItem = grid.GetRow(1)->GetItem(1);
    pItem->SetFlags(pItem->GetFlags() | QelGridItemHasList);
    ASSERT_TRUE(grid.SetCurSel(CQelPGridCellId(1, 1), GRID_SEL_NEW | GRID_SEL_BY_CLICK, FALSE));
    ASSERT_FALSE(pItem->GetButtonRect().IsRectEmpty());
    grid.SetWindowPos(NULL, 0, 0, 380, 280, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    const CRect rectButton = pItem->GetButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    EXPECT_EQ(pItem->GetRect().right, rectButton.right);
    EXPECT_EQ(pItem->GetRect().top + 1, rectButton.top);
    EXPECT_EQ(pItem->GetRect().bottom, rectButton.bottom);
}

// EnsureVisible scrolls a row below the data area up until its bottom is the
// area's bottom, and a row above down until its top is the area's top; a
// row in view stays where it is.
TEST_F(GridLayout, EnsureVisibleBringsARowToTheNearerEdge) {
    Make(2, 60);
    CQelPGridRow* pBelow = grid.GetRow(30);
    ASSERT_GT(pBelow->GetRect().bottom, grid.m_rectList.bottom);
    grid.EnsureVisible(pBelow, FALSE);
    EXPECT_EQ(grid.m_rectList.bottom, pBelow->GetRect().bottom);
    const int nPos = grid.GetVertScrollPos();
    EXPECT_GT(nPos, 0);
    grid.EnsureVisible(grid.GetRow(29), FALSE);
    EXPECT_EQ(nPos, grid.GetVertScrollPos()) << "a row in view";
    CQelPGridRow* pAbove = grid.GetRow(2);
    ASSERT_LT(pAbove->GetRect().top, grid.m_rectList.top);
    grid.EnsureVisible(pAbove, FALSE);
    EXPECT_EQ(grid.m_rectList.top, pAbove->GetRect().top);
}

// EnsureColumnVisible scrolls a column that ends right of the data area
// until its right edge is the area's right edge, and one that starts left of
// it until its left edge is the area's left edge.
TEST_F(GridLayout, EnsureColumnVisibleBringsAColumnToTheNearerEdge) {
    Make(8, 3);
    ASSERT_EQ(0, grid.GetHorzScrollPos());
    CRect rectColumn;
    grid.GetColumnsInfo().GetColumnRect(6, rectColumn);
    ASSERT_GT(rectColumn.right, grid.m_rectList.right);
    const int nExpected = rectColumn.right - grid.m_rectList.right;
    grid.EnsureColumnVisible(6);
    EXPECT_EQ(nExpected, grid.GetHorzScrollPos());
    grid.GetColumnsInfo().GetColumnRect(1, rectColumn);
    ASSERT_LT(rectColumn.left, grid.m_rectList.left - 1);
    const int nBack = nExpected + rectColumn.left - grid.m_rectList.left;
    grid.EnsureColumnVisible(1);
    EXPECT_EQ(nBack, grid.GetHorzScrollPos());
}

// A grid with a top band of 10 pixels and a bottom band of 12, as a derived
// grid may ask for.
class BandedGrid : public TestGrid {
public:
    BandedGrid() {
        m_nTopAreaHeight = 10;
        m_nBottomAreaHeight = 12;
    }
};

// The top band lies between the header and the rows across the client
// width; the bottom band from the rows' bottom to the client bottom, less
// the horizontal bar's height once there is something to scroll sideways.
TEST(GridLayoutBands, TheTopAndBottomBandsFrameTheRows) {
    GridOwner owner;
    BandedGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 400, 300));
    grid.AddColumns(2);
    grid.AddRows(3);
    grid.AdjustLayout();
    CRect rectClient;
    grid.GetClientRect(rectClient);
    const CRect rectTop = grid.GetTopAreaRect();
    EXPECT_EQ(CRect(0, grid.m_rectHeader.bottom, rectClient.right, grid.m_rectHeader.bottom + 10), rectTop);
    EXPECT_EQ(rectTop.bottom, grid.m_rectList.top);
    EXPECT_EQ(rectClient.bottom - 12, grid.m_rectList.bottom);
    EXPECT_EQ(CRect(0, grid.m_rectList.bottom, rectClient.right, rectClient.bottom), grid.GetBottomAreaRect());

    grid.AddColumns(3);
    grid.AdjustLayout();
    ASSERT_GT(grid.m_nHorzScrollTotal, 0);
    const CRect rectBottom = grid.GetBottomAreaRect();
    EXPECT_EQ(grid.m_rectList.bottom, rectBottom.top);
    EXPECT_EQ(std::max<int>(rectClient.bottom - ::GetSystemMetrics(SM_CYHSCROLL), grid.m_rectList.bottom + 12),
              rectBottom.bottom);
}

// A grid that has measured no font: its row height stays 0.
class UnmeasuredGrid : public TestGrid {
public:
    void RecalcRowHeight() override {
        CQelPGridCtrl::RecalcRowHeight();
        m_nRowHeight = 0;
    }
};

TEST(GridLayoutUnmeasured, RowHeightZeroGivesNoVerticalRange) {
    GridOwner owner;
    UnmeasuredGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(2);
    grid.AddRows(100);
    grid.AdjustLayout();
    EXPECT_EQ(0, grid.m_nVertScrollTotal);
    EXPECT_EQ(0, grid.m_nVertScrollPage);
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(0, grid.GetVertScrollPos());
}

// A grid whose rows are taller (or lower) than its font by a given amount.
class PaddedRowsGrid : public TestGrid {
public:
    void RecalcRowHeight() override {
        CQelPGridCtrl::RecalcRowHeight();
        m_nRowHeight += extra;
    }
    int extra = 0;
};

// The in-place edit is centred in its row: the measuring edit is the base
// height plus 2 high and has no border, so the offset is half of what the row
// has beyond the base height, rounded half up, and never negative.
TEST(GridLayoutEditMetrics, TheEditOffsetCentresAnEditInTallerRows) {
    const struct {
        int extra;
        int offset;
    } cases[] = {{0, 0}, {1, 1}, {9, 5}, {10, 5}, {11, 6}, {-1, 0}, {-6, 0}};
    for (const auto& c : cases) {
        GridOwner owner;
        PaddedRowsGrid grid;
        grid.extra = c.extra;
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(1);
        grid.AdjustLayout();
        ASSERT_EQ(grid.m_nBaseHeight + c.extra, grid.GetRowHeight()) << c.extra;
        grid.CalcEditMetrics();
        EXPECT_EQ(c.offset, grid.GetEditTopMargin()) << c.extra;
    }
}

TEST_F(GridLayout, VerticalRangeAndItsClamp) {
    Make(2, 100);
    const int nHeight = grid.GetRowHeight();
    EXPECT_EQ(100 * nHeight, grid.m_nVertScrollTotal);
    const int nPage = grid.m_nVertScrollPage;
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(grid.m_nVertScrollTotal - nPage + 1, grid.GetVertScrollPos());
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(grid.m_nVertScrollTotal - nPage + 1, grid.GetVertScrollPos());
    grid.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(0, grid.GetVertScrollPos());
    grid.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(0, grid.GetVertScrollPos());
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(nHeight, grid.GetVertScrollPos());
    grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(nHeight + nPage, grid.GetVertScrollPos());
    // The rows follow: a row shown starts at list top + index x height - position.
    const int nShown = grid.GetVertScrollPos() / nHeight + 1;
    EXPECT_EQ(grid.m_rectList.top + nShown * nHeight - grid.GetVertScrollPos(), grid.GetRow(nShown)->GetRect().top);
}

// A grid whose rows and columns all fit has no range to scroll through: a
// line or page step (the auto-scroll of a selection or a drag near an edge)
// leaves the rows where they are.
TEST_F(GridLayout, NothingToScrollKeepsTheRowsInPlace) {
    Make(2, 3);
    ASSERT_EQ(0, grid.m_nVertScrollTotal);
    ASSERT_EQ(0, grid.m_nHorzScrollTotal);
    const CRect rectFirst = grid.GetRow(0)->GetRect();
    for (UINT nCode : {(UINT)SB_LINEDOWN, (UINT)SB_PAGEDOWN, (UINT)SB_BOTTOM}) {
        grid.SendMessage(WM_VSCROLL, nCode);
        EXPECT_EQ(0, grid.GetVertScrollPos()) << "code " << nCode;
        EXPECT_EQ(rectFirst, grid.GetRow(0)->GetRect()) << "code " << nCode;
    }
    for (UINT nCode : {(UINT)SB_LINERIGHT, (UINT)SB_PAGERIGHT, (UINT)SB_RIGHT}) {
        grid.SendMessage(WM_HSCROLL, nCode);
        EXPECT_EQ(0, grid.GetHorzScrollPos()) << "code " << nCode;
        EXPECT_EQ(rectFirst, grid.GetRow(0)->GetRect()) << "code " << nCode;
    }
}

// A horizontal scroll that repaints the rows instead of moving them (fixed
// group rows) paints them at once, also when no header or band was
// invalidated with them.
TEST_F(GridLayout, AHorizontalScrollThatRepaintsTheRowsPaintsThemAtOnce) {
    Make(8, 5);
    grid.EnableHeader(FALSE, 0);
    grid.m_bFixedGroupRows = TRUE;
    grid.AdjustLayout();
    ASSERT_GT(grid.m_nHorzScrollTotal, 0);
    ::ShowWindow(owner.Hwnd(), SW_SHOWNOACTIVATE);
    grid.UpdateWindow();

    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    ASSERT_GT(grid.GetHorzScrollPos(), 0);
    EXPECT_FALSE(::GetUpdateRect(grid.GetSafeHwnd(), NULL, FALSE)) << "nothing is left to paint";
    ::ShowWindow(owner.Hwnd(), SW_HIDE);
}

TEST_F(GridLayout, HorizontalLineIsTheBaseHeightAndFrozenColumnsStay) {
    Make(8, 5);
    grid.GetColumnsInfo().SetFrozenColumns(1);
    grid.AdjustLayout();
    CRect rectFrozen, rectSecond;
    grid.GetColumnsInfo().GetColumnRect(0, rectFrozen);
    grid.GetColumnsInfo().GetColumnRect(1, rectSecond);

    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(std::max(1, grid.m_nBaseHeight), grid.GetHorzScrollPos());
    CRect rectFrozenAfter, rectSecondAfter;
    grid.GetColumnsInfo().GetColumnRect(0, rectFrozenAfter);
    grid.GetColumnsInfo().GetColumnRect(1, rectSecondAfter);
    EXPECT_EQ(rectFrozen, rectFrozenAfter);
    EXPECT_EQ(rectSecond.left - grid.GetHorzScrollPos(), rectSecondAfter.left);

    grid.SendMessage(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(grid.m_nHorzScrollTotal - grid.m_nHorzScrollPage + 1, grid.GetHorzScrollPos());
    grid.SendMessage(WM_HSCROLL, SB_LEFT);
    EXPECT_EQ(0, grid.GetHorzScrollPos());
}

TEST_F(GridLayout, VirtualPositionsAreWholeRows) {
    ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 400, 307));
    grid.AddColumns(2);
    owner.answer = [](QelP_GRID_VIRTUAL_DATA&) -> LRESULT { return TRUE; };
    grid.EnableVirtualMode(TRUE);
    grid.SetVirtualRowCount(10000);
    const int nHeight = grid.GetRowHeight();
    ASSERT_GT(nHeight, 0);
    for (UINT nCode : {SB_PAGEDOWN, SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_PAGEUP, SB_LINEUP}) {
        grid.SendMessage(WM_VSCROLL, nCode);
        EXPECT_EQ(0, grid.GetVertScrollPos() % nHeight) << nCode;
    }
    EXPECT_NE(0, grid.GetVertScrollPos());
    // A row is placed where the hit test finds it and where a row made
    // between layouts is placed: list top - 1 + index x height - position.
    // Placed one pixel lower by the layout, the rows would be drawn a pixel
    // off their hit test, and a row made after a scroll would overlap the
    // grid line of the row above it.
    const int nIndex = grid.GetVertScrollPos() / nHeight + 2;
    CQelPGridRow* pRow = grid.GetRow(nIndex);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(grid.m_rectList.top - 1 + nIndex * nHeight - grid.GetVertScrollPos(), pRow->GetRect().top);
    grid.AdjustLayout();
    EXPECT_EQ(grid.m_rectList.top - 1 + nIndex * nHeight - grid.GetVertScrollPos(), pRow->GetRect().top);
}

TEST_F(GridWheel, ANotchOfThreeLinesScrollsThreeLines) {
    WheelLinesScope lines(3);
    Make(2, 200);
    const int h = grid.GetRowHeight();
    Wheel(-120);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, h}, {h, 2 * h}, {2 * h, 3 * h}}), grid.steps);
}

TEST_F(GridWheel, HalfNotchesAddUp) {
    WheelLinesScope lines(3);
    Make(2, 200);
    const int h = grid.GetRowHeight();
    Wheel(-60);
    EXPECT_EQ(1u, grid.steps.size());
    grid.steps.clear();
    Wheel(-60);
    EXPECT_EQ(2u, grid.steps.size());
    EXPECT_EQ(3 * h, grid.GetVertScrollPos());
    // Turning back drops the fraction kept for the other direction.
    grid.steps.clear();
    Wheel(60);
    EXPECT_EQ(1u, grid.steps.size());
    EXPECT_EQ(2 * h, grid.GetVertScrollPos());
}

TEST_F(GridWheel, FiftyLinesOrMoreJumpAtOnce) {
    WheelLinesScope lines(50);
    Make(2, 400);
    const int h = grid.GetRowHeight();
    Wheel(-120);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 50 * h}}), grid.steps);
    grid.steps.clear();
    Wheel(120);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50 * h, 0}}), grid.steps);
}

TEST_F(GridWheel, APageANotchScrollsAPage) {
    WheelLinesScope lines(WHEEL_PAGESCROLL);
    Make(2, 200);
    Wheel(-120);
    EXPECT_EQ(grid.m_nVertScrollPage, grid.GetVertScrollPos());
}

TEST_F(GridWheel, NothingToScrollLeavesTheWheelToOthers) {
    WheelLinesScope lines(3);
    Make(2, 2);
    CPoint pt(50, 50);
    grid.ClientToScreen(&pt);
    EXPECT_EQ(0, grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), MAKELPARAM(pt.x, pt.y)));
    EXPECT_TRUE(grid.steps.empty());
}

TEST_F(GridLayout, ControlWheelZoomsAroundTheMouseAndTellsTheOwner) {
    Make(8, 100);
    grid.SetZoomScaleRange(0.5, 2.0);
    grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    const int nHorz = grid.GetHorzScrollPos();
    const int nVert = grid.GetVertScrollPos();
    const CPoint ptClient(grid.m_rectList.left + 130, grid.m_rectList.top + 40);
    owner.Clear();
    Wheel(120, MK_CONTROL, ptClient);

    EXPECT_NEAR(1.1, grid.GetZoomScale(), 1e-9);
    const int ax = 130, ay = 40;
    EXPECT_EQ((int)std::ceil(nHorz * 1.1) + (int)std::ceil(ax * 1.1) - ax, grid.GetHorzScrollPos());
    EXPECT_EQ((int)std::ceil(nVert * 1.1) + (int)std::ceil(ay * 1.1) - ay, grid.GetVertScrollPos());
    // The column under the mouse is the same one.
    EXPECT_EQ((nHorz + ax) / 100, (grid.GetHorzScrollPos() + ax) / grid.GetColumnsInfo().GetColumnWidth(1));

    const auto notices = owner.NoticesOf(QelM_GRID_SCALE_CHANGED);
    ASSERT_EQ(1u, notices.size());
    EXPECT_EQ(0u, notices[0].wParam);
    EXPECT_EQ((LPARAM)&grid, notices[0].lParam);
}

TEST_F(GridLayout, TheZoomIsClampedAndAnUnchangedScaleDoesNothing) {
    Make(2, 5);
    grid.SetZoomScaleRange(0.5, 2.0);
    owner.Clear();
    grid.SetZoomScale(3.0);
    EXPECT_DOUBLE_EQ(2.0, grid.GetZoomScale());
    grid.SetZoomScale(0.1);
    EXPECT_DOUBLE_EQ(0.5, grid.GetZoomScale());
    EXPECT_EQ(2u, owner.NoticesOf(QelM_GRID_SCALE_CHANGED).size());
    owner.Clear();
    grid.layouts = 0;
    grid.SetZoomScale(0.5);
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_SCALE_CHANGED).empty());
    EXPECT_EQ(0, grid.layouts);
    // A narrower range brings the scale into it.
    grid.SetZoomScaleRange(0.8, 1.2);
    EXPECT_DOUBLE_EQ(0.8, grid.GetZoomScale());
}

TEST_F(GridLayout, TheScaleChangeGoesToTheOwnerRatherThanTheParent) {
    Make(2, 5);
    GridOwner other;
    grid.SetOwner(other.Wnd());
    grid.SetZoomScaleRange(1.0, 2.0);
    owner.Clear();
    grid.SetZoomScale(1.5);
    EXPECT_EQ(1u, other.NoticesOf(QelM_GRID_SCALE_CHANGED).size());
    EXPECT_TRUE(owner.NoticesOf(QelM_GRID_SCALE_CHANGED).empty());
}

TEST_F(GridLayout, ZoomedWidthsAndFonts) {
    Make(2, 5);
    grid.SetZoomScaleRange(1.0, 2.0);
    grid.SetZoomScale(1.5, FALSE);
    CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    EXPECT_EQ(150, columns.GetColumnWidth(0));
    ASSERT_TRUE(columns.SetColumnWidth(0, 150));
    EXPECT_EQ(100, columns.GetColumnBaseWidth(0));
    ASSERT_TRUE(columns.SetColumnWidth(0, 101));
    EXPECT_EQ(68, columns.GetColumnBaseWidth(0));

    LOGFONT lfBase = {}, lfZoomed = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfBase), &lfBase);
    ASSERT_NE(nullptr, grid.m_fontZoomed.GetSafeHandle());
    grid.m_fontZoomed.GetLogFont(&lfZoomed);
    EXPECT_EQ((LONG)(lfBase.lfHeight * 1.5), lfZoomed.lfHeight);
    EXPECT_EQ((LRESULT)grid.m_fontZoomed.GetSafeHandle(), grid.SendMessage(WM_GETFONT));

    grid.SetZoomScale(1.0, FALSE);
    EXPECT_EQ(nullptr, grid.m_fontZoomed.GetSafeHandle());
}

// The bold and underline fonts are the set font with weight 700 and with an
// underline; zoomed, they take the zoomed height, and the unzoomed ones stay
// asked for by name.
TEST_F(GridLayout, BoldAndUnderlineFontsFollowTheSetFontAndTheZoom) {
    Make(2, 5);
    CFont font;
    font.CreatePointFont(140, _T("Arial"));
    LOGFONT lfSet = {};
    font.GetLogFont(&lfSet);
    grid.SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), TRUE);
    auto logFont = [](CFont* pFont) {
        LOGFONT lf = {};
        if (pFont != NULL && pFont->GetSafeHandle() != NULL) pFont->GetLogFont(&lf);
        return lf;
    };
    LOGFONT lfBold = logFont(grid.GetBoldFont(FALSE));
    EXPECT_EQ(700, lfBold.lfWeight);
    EXPECT_EQ(lfSet.lfHeight, lfBold.lfHeight);
    EXPECT_STREQ(lfSet.lfFaceName, lfBold.lfFaceName);
    LOGFONT lfUnder = logFont(grid.GetUnderlineFont(FALSE));
    EXPECT_TRUE(lfUnder.lfUnderline);
    EXPECT_EQ(lfSet.lfHeight, lfUnder.lfHeight);
    EXPECT_EQ(lfSet.lfWeight, lfUnder.lfWeight);
    EXPECT_EQ(grid.GetBoldFont(FALSE), grid.GetBoldFont(TRUE)) << "no zoom: no zoomed fonts";

    grid.SetZoomScaleRange(1.0, 2.0);
    grid.SetZoomScale(2.0, FALSE);
    const LOGFONT lfZoomedBold = logFont(grid.GetBoldFont(TRUE));
    EXPECT_EQ(700, lfZoomedBold.lfWeight);
    EXPECT_EQ(lfSet.lfHeight * 2, lfZoomedBold.lfHeight);
    const LOGFONT lfZoomedUnder = logFont(grid.GetUnderlineFont(TRUE));
    EXPECT_TRUE(lfZoomedUnder.lfUnderline);
    EXPECT_EQ(lfSet.lfHeight * 2, lfZoomedUnder.lfHeight);
    EXPECT_EQ(lfSet.lfHeight, logFont(grid.GetBoldFont(FALSE)).lfHeight);
    grid.SetZoomScale(1.0, FALSE);
    grid.SendMessage(WM_SETFONT, 0, FALSE);
}

TEST_F(GridLayout, SettingNoFontBringsBackTheGuiFont) {
    Make(2, 5);
    CFont font;
    font.CreatePointFont(200, _T("Arial"));
    grid.SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), TRUE);
    EXPECT_EQ((LRESULT)font.GetSafeHandle(), grid.SendMessage(WM_GETFONT));
    const int nLargeBase = grid.m_nBaseHeight;
    grid.SendMessage(WM_SETFONT, 0, TRUE);
    EXPECT_EQ((LRESULT)::GetStockObject(DEFAULT_GUI_FONT), grid.SendMessage(WM_GETFONT));
    EXPECT_EQ(GuiFontTextHeight() + 2 * Scaled(Scaled(2)), grid.m_nBaseHeight);
    EXPECT_LT(grid.m_nBaseHeight, nLargeBase);
}

}  // namespace
