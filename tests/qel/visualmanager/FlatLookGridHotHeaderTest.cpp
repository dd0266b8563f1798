// The header states a grid sets while the mouse works it, as the looks draw
// them: in theme 25 (the 2016 look running the 2013 look's rows) the hot
// header item on the highlight brush, the separator line along the top of a
// lower header item when the grid draws lines between header rows, and the
// select-all triangle kept to the grid's corner size; in the VS2012 look the
// separator between header items full height when the grid's header flags
// ask for it (0x100), a fifth short at either end otherwise.
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerVS2012.h"
#include "FlatLookFixture.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// A grid whose header cell state a test sets as its painting would.
class HotHeaderGrid : public CQelPGridCtrl {
public:
    void SetDrawingHot(BOOL bHot) { m_bDrawingHotHeaderCell = bHot; }
    // The grid's colour set follows the look's theme (or not).
    void SetThemedLook(BOOL bThemed) { m_ColorData.m_bTheme = bThemed; }
};

const CRect HotHeaderCell(4, 4, 44, 24);

}  // namespace

class Theme25HotHeader : public Theme25Test {};

TEST_F(Theme25HotHeader, TheHotItemLiesOnTheHighlightBrushThePressedOneOnThePressedBrush) {
    HotHeaderGrid grid;
    const COLORREF clrHot = BrushColor(m_pLook->brHighlight);
    const COLORREF clrPressed = BrushColor(m_pLook->brHighlightPressed);
    ASSERT_NE(clrHot, clrPressed);
    const struct {
        const char* name;
        BOOL hot, pressed;
        COLORREF fill;
    } cases[] = {{"idle", FALSE, FALSE, kUntouched},
                 {"hot", TRUE, FALSE, clrHot},
                 {"pressed", FALSE, TRUE, clrPressed},
                 {"pressed under the mouse", TRUE, TRUE, clrPressed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetDrawingHot(c.hot);
        DibCanvas item(48, 28, kUntouched);
        EXPECT_FALSE(m_pLook->OnDrawGridHeaderItemBorder(&grid, &item.cdc(), HotHeaderCell, c.pressed));
        EXPECT_EQ(39 * 19, item.Count(c.fill, CRect(4, 4, 43, 23)));
    }
}

TEST_F(Theme25HotHeader, HeaderRowLinesAddTheSeparatorAlongTheTopOfLowerItems) {
    TestWindow parent;
    HotHeaderGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 200, 100), parent.Wnd(), 1));
    const CRect rectLower(4, 16, 44, 36);
    for (BOOL bLines : {FALSE, TRUE}) {
        SCOPED_TRACE(bLines ? "lines" : "no lines");
        grid.SetHeaderRowLines(bLines);
        DibCanvas lower(48, 40, kUntouched);
        m_pLook->OnDrawGridHeaderItemBorder(&grid, &lower.cdc(), rectLower, FALSE);
        EXPECT_EQ(bLines ? 39 : 0, lower.Count(m_pLook->clrSeparator, CRect(4, 16, 43, 17)));
        EXPECT_EQ(18, lower.Count(m_pLook->clrSeparator, CRect(43, 17, 44, 35)));
    }
    // The upper row has no separator line, so no top line either.
    grid.SetHeaderRowLines(TRUE);
    DibCanvas upper(48, 28, kUntouched);
    m_pLook->OnDrawGridHeaderItemBorder(&grid, &upper.cdc(), HotHeaderCell, FALSE);
    EXPECT_EQ(39, upper.Count(kUntouched, CRect(4, 4, 43, 5)));
}

TEST_F(Theme25HotHeader, TheSelectAllTriangleKeepsToTheCornerSize) {
    TestWindow parent;
    HotHeaderGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 200, 100), parent.Wnd(), 1));
    grid.AdjustLayout();
    // The 2016 look fills a grid in its own theme plainly: the triangle is the 2013 look's.
    grid.SetThemedLook(FALSE);
    const int nCap = grid.GetCornerSize() - 5;
    ASSERT_GT(nCap, 4);
    ASSERT_LT(nCap, 40);
    // Inside (9, 9, 79, 59) the side would be 50 without the cap.
    const CRect rectArea(4, 4, 84, 64);
    DibCanvas canvas(88, 68, kUntouched);
    EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, &canvas.cdc(), rectArea, FALSE));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(77, 57));
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(78, 59 - nCap + 2));
    EXPECT_RGB(clrFace, canvas.Pixel(78, 59 - nCap - 2));
    EXPECT_RGB(clrFace, canvas.Pixel(79 - nCap - 2, 58));
}

class FlatLookVS2012HeaderSeparator : public FlatLookTest {};

TEST_F(FlatLookVS2012HeaderSeparator, FlagFullSeparatorsDrawsTheSeparatorFullHeight) {
    CQelPVisualManagerVS2012::SetStyle(0);
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    HotHeaderGrid grid;
    const struct {
        DWORD flags;
        int separator;  // separator pixels between the top and bottom lines (height 20)
    } cases[] = {{QelGridHeaderAll, 12}, {QelGridHeaderAll | QelGridHeaderFullSeparators, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        grid.EnableHeader(TRUE, c.flags);
        DibCanvas item(48, 28, kUntouched);
        pLook->OnDrawGridHeaderItemBorder(&grid, &item.cdc(), HotHeaderCell, FALSE);
        EXPECT_EQ(c.separator, item.Count(pLook->clrSeparator, CRect(43, 5, 44, 23)));
    }
}
