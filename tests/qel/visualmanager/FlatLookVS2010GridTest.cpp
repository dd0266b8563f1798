// The VS2010 look's grid rows on a real grid: the light face gradient of
// headers, the hot item's gradient, separator lines, row headers on the menu
// colour, the group-by box on the dialog colour, selections in the look's
// brushes by focus, the accent underline, the data border and the caption
// row; the VS2012 look's rows that fall back to the base look's rules; and
// what stays or changes at 8 bits per pixel.
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

// The grid with the focus and look-colour state a test sets.
class VS2010LookGrid : public CQelPGridCtrl {
public:
    using CQelPGridCtrl::m_bFocused;
    void FollowLook(BOOL bFollow) { m_bVisualManagerStyle = bFollow; }
};

const CRect VS2010CellRect(4, 4, 44, 24);

// The pixels of a cell that a gradient of the two colours fills.
void ExpectVS2010Gradient(const DibCanvas& canvas, const CRect& rect, COLORREF clrStart, COLORREF clrFinish) {
    DibCanvas expected(canvas.width(), canvas.height(), kUntouched);
    {
        CQelPDrawManager dm(expected.cdc());
        dm.FillGradient(rect, clrStart, clrFinish, TRUE);
    }
    int nDiffering = 0;
    for (int y = rect.top + 1; y < rect.bottom - 1; y++) {
        for (int x = rect.left + 1; x < rect.right - 1; x++) nDiffering += expected.Pixel(x, y) != canvas.Pixel(x, y);
    }
    EXPECT_EQ(0, nDiffering) << "pixels inside the lines that are not the gradient's";
}

}  // namespace

class FlatLookVS2010Grid : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerVS2010* m_pLook = NULL;
};

// Headers and the select-all area lie on the gradient from the menu colour
// to the light face; a header item has separator lines at its right, top
// and bottom, a pressed one the highlight gradient; both answer FALSE. The
// select-all border is a frame in the separator colour.
TEST_F(FlatLookVS2010Grid, HeadersInTheLightGradient) {
    VS2010LookGrid grid;
    DibCanvas back(48, 28, kUntouched);
    m_pLook->OnFillGridHeaderBackground(&grid, &back.cdc(), VS2010CellRect);
    ExpectVS2010Gradient(back, VS2010CellRect, m_pLook->clrMenuLight, m_pLook->clrLightFace);
    DibCanvas all(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, &all.cdc(), VS2010CellRect, FALSE));
    EXPECT_TRUE(all.SameColors(back));

    for (BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed ? "pressed" : "idle");
        DibCanvas item(48, 28, kUntouched);
        EXPECT_FALSE(m_pLook->OnDrawGridHeaderItemBorder(&grid, &item.cdc(), VS2010CellRect, bPressed));
        if (bPressed) {
            ExpectVS2010Gradient(item, VS2010CellRect, m_pLook->clrHighlightGradientDark,
                                 m_pLook->clrHighlightGradientLight);
        } else {
            ExpectVS2010Gradient(item, VS2010CellRect, m_pLook->clrMenuLight, m_pLook->clrLightFace);
        }
        EXPECT_EQ(20, item.Count(m_pLook->clrSeparator, CRect(43, 4, 44, 24)));
        EXPECT_EQ(40, item.Count(m_pLook->clrSeparator, CRect(4, 4, 44, 5)));
        EXPECT_EQ(40, item.Count(m_pLook->clrSeparator, CRect(4, 23, 44, 24)));
        EXPECT_NE(m_pLook->clrSeparator, item.Pixel(4, 12));
    }
    DibCanvas border(48, 28, kUntouched);
    EXPECT_FALSE(m_pLook->OnDrawGridSelectAllAreaBorder(&grid, &border.cdc(), VS2010CellRect, FALSE));
    EXPECT_EQ(2 * 40 + 2 * 20 - 4, border.Count(m_pLook->clrSeparator));
    EXPECT_EQ(2 * 40 + 2 * 20 - 4, border.CountOther(kUntouched));
}

// Row headers: the menu colour, lines at the left, right and top.
TEST_F(FlatLookVS2010Grid, RowHeaders) {
    VS2010LookGrid grid;
    DibCanvas canvas(48, 28, kUntouched);
    m_pLook->OnFillGridRowHeaderBackground(&grid, &canvas.cdc(), VS2010CellRect);
    EXPECT_EQ(40 * 20, canvas.Count(m_pLook->clrMenuLight));
    EXPECT_TRUE(m_pLook->OnDrawGridRowHeaderItemBorder(&grid, &canvas.cdc(), VS2010CellRect, FALSE));
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(4, 12));
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(43, 12));
    EXPECT_RGB(m_pLook->clrSeparator, canvas.Pixel(20, 4));
    EXPECT_RGB(m_pLook->clrMenuLight, canvas.Pixel(20, 23));
}

// The group-by box and its title on the dialog colour (188,199,216) with the
// theme text; a group-by item in the light gradient framed window and shadow;
// the group underline in the accent, the DC's background colour kept.
TEST_F(FlatLookVS2010Grid, GroupByBoxAndGroupUnderline) {
    const QelGlobalData& gd = g_QelGlobalData;
    VS2010LookGrid grid;
    DibCanvas box(48, 28, kUntouched);
    EXPECT_RGB(gd.clrThemeText, m_pLook->OnFillGridGroupByBoxBackground(&box.cdc(), VS2010CellRect));
    EXPECT_EQ(40 * 20, box.Count(RGB(188, 199, 216)));
    DibCanvas title(48, 28, kUntouched);
    EXPECT_RGB(gd.clrThemeText, m_pLook->OnFillGridGroupByBoxTitleBackground(&title.cdc(), VS2010CellRect));
    EXPECT_EQ(40 * 20, title.Count(RGB(188, 199, 216)));

    DibCanvas item(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridGroupByBoxItemBorder(&grid, &item.cdc(), VS2010CellRect));
    EXPECT_RGB(gd.clrWindow, item.Pixel(4, 12));
    EXPECT_RGB(gd.clrBtnShadow, item.Pixel(43, 12));
    ExpectVS2010Gradient(item, VS2010CellRect, m_pLook->clrMenuLight, m_pLook->clrLightFace);

    DibCanvas underline(48, 28, kUntouched);
    underline.cdc().SetBkColor(RGB(9, 9, 9));
    m_pLook->OnDrawGridGroupUnderline(&grid, &underline.cdc(), VS2010CellRect);
    EXPECT_EQ(40 * 20, underline.Count(m_pLook->clrAccent));
    EXPECT_RGB(m_pLook->clrCaptionGradientDark, m_pLook->clrAccent);
    EXPECT_RGB(RGB(9, 9, 9), underline.cdc().GetBkColor());
}

// A selected cell lies on the selection brush (173,195,232) with black text
// while the grid has the focus, on the inactive one (202,213,242) without;
// an unselected cell and one in the window colour keep the base rule. A
// selected row header takes the same brushes and answers the accent; a
// selected group row the same brushes by focus.
TEST_F(FlatLookVS2010Grid, SelectionBrushesByFocus) {
    const QelGlobalData& gd = g_QelGlobalData;
    for (BOOL bFocused : {TRUE, FALSE}) {
        SCOPED_TRACE(bFocused ? "focused" : "unfocused");
        VS2010LookGrid grid;
        grid.m_bFocused = bFocused;
        const COLORREF clrFill = bFocused ? RGB(173, 195, 232) : RGB(202, 213, 242);
        DibCanvas cell(48, 28, kUntouched);
        EXPECT_RGB(RGB(0, 0, 0), m_pLook->OnFillGridItem(&grid, &cell.cdc(), VS2010CellRect, TRUE, FALSE, FALSE));
        EXPECT_EQ(40 * 20, cell.Count(clrFill));
        DibCanvas header(48, 28, kUntouched);
        EXPECT_RGB(m_pLook->clrAccent,
                   m_pLook->OnFillGridRowHeaderItem(&grid, &header.cdc(), VS2010CellRect, TRUE, FALSE));
        EXPECT_EQ(40 * 20, header.Count(clrFill));
        DibCanvas group(48, 28, kUntouched);
        EXPECT_RGB(RGB(0, 0, 0), m_pLook->OnFillGridGroupBackground(&grid, &group.cdc(), VS2010CellRect, TRUE));
        EXPECT_RGB(gd.clrWindowText, m_pLook->OnFillGridGroupBackground(&grid, &group.cdc(), VS2010CellRect, FALSE));
        EXPECT_EQ(40 * 20, group.Count(bFocused ? RGB(173, 195, 232) : gd.clrBtnFace));

        CQelPVisualManager base(TRUE);
        for (BOOL bWindowColor : {FALSE, TRUE}) {
            DibCanvas look(48, 28, kUntouched), plain(48, 28, kUntouched);
            EXPECT_EQ(base.OnFillGridItem(&grid, &plain.cdc(), VS2010CellRect, bWindowColor, bWindowColor, TRUE),
                      m_pLook->OnFillGridItem(&grid, &look.cdc(), VS2010CellRect, bWindowColor, bWindowColor, TRUE));
            EXPECT_TRUE(look.SameColors(plain));
        }
    }
}

// A greyed grid's group rows take the shadow colour of the colours the grid
// follows as their text, selected or not, focused or not; the fill stays the
// one chosen by focus and look colours.
TEST_F(FlatLookVS2010Grid, GreyedGroupTextInTheShadowColour) {
    const QelGlobalData& gd = g_QelGlobalData;
    for (BOOL bFollow : {TRUE, FALSE}) {
        for (BOOL bFocused : {TRUE, FALSE}) {
            for (BOOL bSelected : {TRUE, FALSE}) {
                SCOPED_TRACE(testing::Message()
                             << "follow " << bFollow << " focused " << bFocused << " selected " << bSelected);
                VS2010LookGrid grid;
                grid.FollowLook(bFollow);
                grid.m_bFocused = bFocused;
                grid.SetGreyed(TRUE);
                DibCanvas group(48, 28, kUntouched);
                EXPECT_RGB(bFollow ? gd.clrThemeShadow : gd.clrBtnShadow,
                           m_pLook->OnFillGridGroupBackground(&grid, &group.cdc(), VS2010CellRect, bSelected));
                const COLORREF clrFill = bFocused ? RGB(173, 195, 232) : bFollow ? gd.clrThemeFace : gd.clrBtnFace;
                EXPECT_EQ(40 * 20, group.Count(clrFill));
            }
        }
    }
}

// The data border: two frames in the separator colour; the caption row of a
// grid in its own colours on the theme face with the theme text, of a grid
// in the look's colours on the light toolbar colour.
TEST_F(FlatLookVS2010Grid, DataBorderAndCaptionRow) {
    const QelGlobalData& gd = g_QelGlobalData;
    VS2010LookGrid grid;
    DibCanvas border(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridDataBorder(&grid, &border.cdc(), VS2010CellRect));
    EXPECT_EQ((2 * 40 + 2 * 20 - 4) + (2 * 38 + 2 * 18 - 4), border.Count(m_pLook->clrSeparator));
    EXPECT_RGB(kUntouched, border.Pixel(20, 12));

    EXPECT_EQ(&g_QelGlobalData.brThemeFace, m_pLook->GetGridCaptionBrush(&grid));
    DibCanvas caption(48, 28, kUntouched);
    EXPECT_RGB(gd.clrThemeText, m_pLook->OnDrawGridCaptionRow(&grid, &caption.cdc(), VS2010CellRect));
    EXPECT_RGB(gd.clrThemeFace, caption.Pixel(20, 12));
    grid.FollowLook(TRUE);
    EXPECT_EQ(&m_pLook->brToolBarGradientLight, m_pLook->GetGridCaptionBrush(&grid));
    EXPECT_EQ(&m_pLook->brToolBarGradientLight, m_pLook->GetGridCaptionBrush(NULL));
}

// At 8 bits per pixel the selection and the header rows are the looks'
// below; the row headers, the group underline and the data border keep the
// VS2010 drawing.
TEST_F(FlatLookVS2010Grid, AtEightBitsPerPixel) {
    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    CQelPVisualManager base(TRUE);
    VS2010LookGrid grid;
    grid.m_bFocused = TRUE;
    DibCanvas look(48, 28, kUntouched), plain(48, 28, kUntouched);
    EXPECT_EQ(base.OnFillGridItem(&grid, &plain.cdc(), VS2010CellRect, TRUE, FALSE, FALSE),
              m_pLook->OnFillGridItem(&grid, &look.cdc(), VS2010CellRect, TRUE, FALSE, FALSE));
    base.OnFillGridHeaderBackground(&grid, &plain.cdc(), CRect(0, 0, 48, 4));
    m_pLook->OnFillGridHeaderBackground(&grid, &look.cdc(), CRect(0, 0, 48, 4));
    EXPECT_EQ(base.OnDrawGridSelectAllAreaBorder(&grid, &plain.cdc(), CRect(0, 24, 48, 28), FALSE),
              m_pLook->OnDrawGridSelectAllAreaBorder(&grid, &look.cdc(), CRect(0, 24, 48, 28), FALSE));
    EXPECT_TRUE(look.SameColors(plain));

    DibCanvas underline(48, 28, kUntouched);
    m_pLook->OnDrawGridGroupUnderline(&grid, &underline.cdc(), VS2010CellRect);
    EXPECT_EQ(40 * 20, underline.Count(m_pLook->clrAccent));
    DibCanvas border(48, 28, kUntouched);
    m_pLook->OnDrawGridDataBorder(&grid, &border.cdc(), VS2010CellRect);
    EXPECT_RGB(m_pLook->clrSeparator, border.Pixel(5, 12));
}

// The VS2012 look draws the grid background, group-by title, rows, group
// underline and backgrounds, items and row headers by the base look's rules.
TEST_F(FlatLookVS2010Grid, VS2012KeepsTheBaseRules) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManager base(TRUE);
    for (BOOL bFocused : {TRUE, FALSE}) {
        SCOPED_TRACE(bFocused ? "focused" : "unfocused");
        VS2010LookGrid grid;
        grid.m_bFocused = bFocused;
        DibCanvas look(60, 60, kUntouched), plain(60, 60, kUntouched);
        for (CQelPVisualManager* p : {pLook, &base}) {
            CDC* pDC = &(p == pLook ? look : plain).cdc();
            p->OnFillGridBackground(pDC, CRect(0, 0, 10, 10));
            const COLORREF clrTitle = p->OnFillGridGroupByBoxTitleBackground(pDC, CRect(10, 0, 20, 10));
            p->OnFillGridRowBackground(&grid, pDC, CRect(20, 0, 30, 10));
            p->OnDrawGridGroupUnderline(&grid, pDC, CRect(30, 0, 40, 10));
            const COLORREF clrGroup = p->OnFillGridGroupBackground(&grid, pDC, CRect(40, 0, 50, 10), TRUE);
            const COLORREF clrItem = p->OnFillGridItem(&grid, pDC, CRect(0, 20, 10, 30), TRUE, FALSE, FALSE);
            const COLORREF clrHeader = p->OnFillGridRowHeaderItem(&grid, pDC, CRect(10, 20, 20, 30), TRUE, FALSE);
            pDC->SetPixel(0, 59, clrTitle);
            pDC->SetPixel(1, 59, clrGroup);
            pDC->SetPixel(2, 59, clrItem);
            // Unfocused, the answer is each look's own grid highlight.
            EXPECT_RGB(bFocused ? g_QelGlobalData.clrTextHilite : p->m_clrGridHighlight, clrHeader);
        }
        EXPECT_TRUE(look.SameColors(plain));
    }
}
