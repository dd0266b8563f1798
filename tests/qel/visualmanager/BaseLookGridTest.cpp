// Base look: the grid control's parts (slots 276-312 and 350) drawn for a
// real grid into a DIB with the display pinned: headers and row headers,
// the select-all marker, the group-by box, group rows, items and their
// selection, the caption row, line colours and the colour scale.
#include "BaseLookFixture.h"
#include "CQelPGridCtrl.h"
#include "QelP_GRID_COLOR_DATA.h"

using namespace baselook;

namespace {

// The grid with the focus, look-colour and sorted-column state a test sets.
class LookTestGrid : public CQelPGridCtrl {
public:
    using CQelPGridCtrl::m_bFocused;
    using CQelPGridCtrl::m_clrSortedColumn;
    void FollowLook(BOOL bFollow) { m_bVisualManagerStyle = bFollow; }
};

const CRect GridCellRect(4, 4, 44, 24);
const int GridCellArea = 40 * 20;

}  // namespace

class BaseLookGrid : public BaseLookTest {};

// The backgrounds: the grid and its rows on the window colour, headers, row
// headers and the select-all area on the face; cell borders raised.
TEST_F(BaseLookGrid, BackgroundsAndRaisedCells) {
    LookTestGrid grid;
    DibCanvas canvas(48, 28, Back);
    m_pLook->OnFillGridBackground(Dc(canvas), GridCellRect);
    EXPECT_EQ(GridCellArea, canvas.Count(Window));
    EXPECT_TRUE(m_pLook->OnFillGridRowBackground(&grid, Dc(canvas), GridCellRect));
    EXPECT_EQ(GridCellArea, canvas.Count(Window));
    for (int nSlot = 0; nSlot < 3; nSlot++) {
        SCOPED_TRACE(testing::Message() << "fill " << nSlot);
        DibCanvas fill(48, 28, Back);
        if (nSlot == 0) m_pLook->OnFillGridHeaderBackground(&grid, Dc(fill), GridCellRect);
        if (nSlot == 1) m_pLook->OnFillGridRowHeaderBackground(&grid, Dc(fill), GridCellRect);
        if (nSlot == 2) EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, Dc(fill), GridCellRect, FALSE));
        EXPECT_EQ(GridCellArea, fill.Count(Face));
        EXPECT_EQ(48 * 28 - GridCellArea, fill.Count(Back));
    }
    for (int nSlot = 0; nSlot < 3; nSlot++) {
        SCOPED_TRACE(testing::Message() << "border " << nSlot);
        DibCanvas border(48, 28, Back);
        BOOL bDrawn = FALSE;
        if (nSlot == 0) bDrawn = m_pLook->OnDrawGridHeaderItemBorder(&grid, Dc(border), GridCellRect, TRUE);
        if (nSlot == 1) bDrawn = m_pLook->OnDrawGridRowHeaderItemBorder(&grid, Dc(border), GridCellRect, FALSE);
        if (nSlot == 2) bDrawn = m_pLook->OnDrawGridSelectAllAreaBorder(&grid, Dc(border), GridCellRect, FALSE);
        EXPECT_TRUE(bDrawn);
        EXPECT_RGB(Hilite, border.Pixel(4, 10));
        EXPECT_RGB(Hilite, border.Pixel(20, 4));
        EXPECT_RGB(DkShadow, border.Pixel(43, 10));
        EXPECT_RGB(DkShadow, border.Pixel(20, 23));
        EXPECT_RGB(Back, border.Pixel(20, 10));
    }
    EXPECT_EQ(QelNoColor, m_pLook->GetGridHeaderTextColor(&grid, TRUE, FALSE));
}

// The select-all marker is the lower right half of its rectangle in the
// shadow, and the caller's clip region comes back.
TEST_F(BaseLookGrid, SelectAllMarkerIsTheLowerRightHalf) {
    LookTestGrid grid;
    DibCanvas canvas(48, 28, Back);
    CRgn rgnCaller;
    rgnCaller.CreateRectRgn(0, 0, 40, 28);
    canvas.cdc().SelectClipRgn(&rgnCaller);
    m_pLook->OnDrawGridSortArrow(&grid, Dc(canvas), CRect(10, 4, 30, 24), TRUE, FALSE);
    EXPECT_RGB(Shadow, canvas.Pixel(28, 22));
    EXPECT_RGB(Shadow, canvas.Pixel(28, 8));
    EXPECT_RGB(Back, canvas.Pixel(11, 5));
    EXPECT_RGB(Back, canvas.Pixel(12, 20));
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 10, 28)));
    CRgn rgnAfter;
    rgnAfter.CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(1, ::GetClipRgn(canvas.dc(), (HRGN)rgnAfter.GetSafeHandle()));
    EXPECT_TRUE(rgnAfter.EqualRgn(&rgnCaller));
}

// The group-by box on the shadow (text in the theme text), its title on the
// face (text in the shadow), its columns on the face in a double raised
// frame; a column-chooser item the same, selected on the highlight inside.
TEST_F(BaseLookGrid, GroupByBoxAndColumnChooser) {
    const QelGlobalData& gd = g_QelGlobalData;
    LookTestGrid grid;
    DibCanvas box(48, 28, Back);
    EXPECT_RGB(gd.clrThemeText, m_pLook->OnFillGridGroupByBoxBackground(Dc(box), GridCellRect));
    EXPECT_EQ(GridCellArea, box.Count(Shadow));
    EXPECT_RGB(Shadow, m_pLook->OnFillGridGroupByBoxTitleBackground(Dc(box), GridCellRect));
    EXPECT_EQ(GridCellArea, box.Count(Face));
    EXPECT_RGB(gd.clrThemeText, m_pLook->GetGridGroupByBoxLineColor());

    DibCanvas item(48, 28, Back);
    EXPECT_TRUE(m_pLook->OnDrawGridGroupByBoxItemBorder(&grid, Dc(item), GridCellRect));
    EXPECT_RGB(Window, item.Pixel(4, 10));
    EXPECT_RGB(Text, item.Pixel(43, 10));
    EXPECT_RGB(Text, item.Pixel(20, 23));
    EXPECT_RGB(Shadow, item.Pixel(42, 10));
    EXPECT_RGB(Face, item.Pixel(20, 12));

    DibCanvas chooser(48, 28, Back);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawGridColumnChooserItem(&grid, Dc(chooser), GridCellRect, FALSE));
    EXPECT_TRUE(chooser.SameColors(item));
    EXPECT_RGB(HighlightText, m_pLook->OnDrawGridColumnChooserItem(&grid, Dc(chooser), GridCellRect, TRUE));
    EXPECT_RGB(Text, chooser.Pixel(43, 10));
    EXPECT_EQ(38 * 18, chooser.Count(Highlight, CRect(5, 5, 43, 23)));
}

// Group rows: the background colour at 94 % of the face above 8 bits per
// pixel (the shadow at 8 bits); the underline in the shadow; the group fill
// on the highlight while the grid has the focus, else on the face, the text
// by the item rule. A grid that follows the look takes the theme colours.
TEST_F(BaseLookGrid, GroupRows) {
    const QelGlobalData& gd = g_QelGlobalData;
    LookTestGrid grid;
    EXPECT_RGB(CQelPDrawManager::ScaleColorPercent(Face, 94), m_pLook->GetGridGroupBackColor(&grid));
    grid.FollowLook(TRUE);
    EXPECT_RGB(CQelPDrawManager::ScaleColorPercent(gd.clrThemeFace, 94), m_pLook->GetGridGroupBackColor(&grid));
    grid.FollowLook(FALSE);
    {
        flatlook::ScopedDisplay display(8, FALSE, PinnedSysColors());
        EXPECT_RGB(Shadow, m_pLook->GetGridGroupBackColor(&grid));
    }
    EXPECT_TRUE(m_pLook->UsesGridGroupLine());

    DibCanvas underline(48, 28, Back);
    underline.cdc().SetBkColor(RGB(9, 9, 9));
    m_pLook->OnDrawGridGroupUnderline(&grid, Dc(underline), GridCellRect);
    EXPECT_EQ(GridCellArea, underline.Count(Shadow));
    EXPECT_RGB(RGB(9, 9, 9), underline.cdc().GetBkColor());

    struct Case {
        BOOL bFocused, bSelected;
        COLORREF clrFill, clrText;
    };
    const Case cases[] = {
        {TRUE, TRUE, Highlight, HighlightText}, {FALSE, TRUE, Face, gd.clrHotText}, {FALSE, FALSE, Face, WindowText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "focused " << c.bFocused << " selected " << c.bSelected);
        grid.m_bFocused = c.bFocused;
        DibCanvas group(48, 28, Back);
        EXPECT_RGB(c.clrText, m_pLook->OnFillGridGroupBackground(&grid, Dc(group), GridCellRect, c.bSelected));
        EXPECT_EQ(GridCellArea, group.Count(c.clrFill));
    }
}

// The item text: selected in the highlight text with the focus, in the hot
// text without it; unselected in the window text.
TEST_F(BaseLookGrid, ItemTextByFocus) {
    LookTestGrid grid;
    grid.m_bFocused = TRUE;
    EXPECT_RGB(HighlightText, m_pLook->GetGridItemTextColor(&grid, TRUE));
    EXPECT_RGB(WindowText, m_pLook->GetGridItemTextColor(&grid, FALSE));
    grid.m_bFocused = FALSE;
    EXPECT_RGB(g_QelGlobalData.clrHotText, m_pLook->GetGridItemTextColor(&grid, TRUE));
    EXPECT_RGB(WindowText, m_pLook->GetGridItemTextColor(&grid, FALSE));
}

// A greyed grid's text is the button shadow (the theme shadow for a grid
// that follows the look), selected or not, with or without the focus.
TEST_F(BaseLookGrid, GreyedItemText) {
    for (BOOL bFollow : {FALSE, TRUE}) {
        LookTestGrid grid;
        grid.SetGreyed(TRUE);
        grid.FollowLook(bFollow);
        const COLORREF clr = bFollow ? g_QelGlobalData.clrThemeShadow : Shadow;
        for (BOOL bFocused : {FALSE, TRUE}) {
            grid.m_bFocused = bFocused;
            for (BOOL bSelected : {FALSE, TRUE})
                EXPECT_RGB(clr, m_pLook->GetGridItemTextColor(&grid, bSelected)) << bFollow << bFocused << bSelected;
        }
    }
}

// The item fill: selected on the highlight (focus), the theme face (a grid
// that follows the look) or the face; unselected only in the sorted column,
// in the colour the grid keeps; an item in the window colour on the window.
TEST_F(BaseLookGrid, ItemFill) {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF Sorted = RGB(210, 220, 230);
    struct Case {
        BOOL bFocused, bFollow, bSelected, bWindowColor, bSorted;
        COLORREF clrFill, clrText;
    };
    const Case cases[] = {
        {TRUE, FALSE, TRUE, FALSE, FALSE, Highlight, HighlightText},
        {FALSE, TRUE, TRUE, FALSE, FALSE, gd.clrThemeFace, gd.clrThemeText},
        {FALSE, FALSE, TRUE, FALSE, FALSE, Face, Text},
        {FALSE, FALSE, FALSE, FALSE, TRUE, Sorted, QelNoColor},
        {FALSE, FALSE, FALSE, FALSE, FALSE, Back, QelNoColor},
        {TRUE, FALSE, TRUE, TRUE, FALSE, Window, QelNoColor},
        {FALSE, FALSE, FALSE, TRUE, TRUE, Window, QelNoColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "focused " << c.bFocused << " follows " << c.bFollow << " selected "
                                        << c.bSelected << " window " << c.bWindowColor << " sorted " << c.bSorted);
        LookTestGrid grid;
        grid.m_bFocused = c.bFocused;
        grid.FollowLook(c.bFollow);
        grid.m_clrSortedColumn = Sorted;
        DibCanvas canvas(48, 28, Back);
        EXPECT_RGB(c.clrText,
                   m_pLook->OnFillGridItem(&grid, Dc(canvas), GridCellRect, c.bSelected, c.bWindowColor, c.bSorted));
        EXPECT_EQ(GridCellArea, canvas.Count(c.clrFill, GridCellRect));
    }
}

// The sorted-column colour: the window colour times 0.97 above 8 bits per
// pixel, the plain window colour at 8 bits.
TEST_F(BaseLookGrid, SortedColumnColour) {
    LookTestGrid grid;
    EXPECT_RGB(CQelPDrawManager::ScaleColorChannels(Window, 0.97, 0.97, 0.97),
               m_pLook->GetGridSortedColumnColor(&grid));
    flatlook::ScopedDisplay display(8, FALSE, PinnedSysColors());
    EXPECT_RGB(Window, m_pLook->GetGridSortedColumnColor(&grid));
}

// A grid with its own sorted-column colour gets that colour, a shade darker
// above 8 bits per pixel and plain at 8; the grid keeps the answer.
TEST_F(BaseLookGrid, OwnSortedColumnColour) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    LookTestGrid grid;
    grid.SetOwnSortedColumnColor(RGB(200, 100, 0));
    EXPECT_RGB(RGB(194, 97, 0), m_pLook->GetGridSortedColumnColor(&grid));
    EXPECT_RGB(CQelPVisualManager::GetInstance()->GetGridSortedColumnColor(&grid), grid.GetSortedColumnColor());
    flatlook::ScopedDisplay display(8, FALSE, PinnedSysColors());
    EXPECT_RGB(RGB(200, 100, 0), m_pLook->GetGridSortedColumnColor(&grid));
}

// A row header: selected on the highlight with the focus (highlight text),
// else on the face reporting the grid highlight; a row that is only
// highlighted reports the grid highlight and draws nothing; any other -1.
TEST_F(BaseLookGrid, RowHeaderItems) {
    LookTestGrid grid;
    const COLORREF clrGridHighlight = m_pLook->m_clrGridHighlight;
    EXPECT_RGB(Highlight, clrGridHighlight);
    DibCanvas canvas(48, 28, Back);
    EXPECT_RGB(clrGridHighlight, m_pLook->OnFillGridRowHeaderItem(&grid, Dc(canvas), GridCellRect, FALSE, TRUE));
    EXPECT_EQ(0, canvas.CountOther(Back));
    EXPECT_EQ(QelNoColor, m_pLook->OnFillGridRowHeaderItem(&grid, Dc(canvas), GridCellRect, FALSE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(Back));
    EXPECT_RGB(clrGridHighlight, m_pLook->OnFillGridRowHeaderItem(&grid, Dc(canvas), GridCellRect, TRUE, FALSE));
    EXPECT_EQ(GridCellArea, canvas.Count(Face));
    grid.m_bFocused = TRUE;
    EXPECT_RGB(HighlightText, m_pLook->OnFillGridRowHeaderItem(&grid, Dc(canvas), GridCellRect, TRUE, TRUE));
    EXPECT_EQ(GridCellArea, canvas.Count(Highlight));
}

// Selection frame (raised while active, one pixel in), the data border (two
// frames in the dark shadow), and the light or dark selection fill.
TEST_F(BaseLookGrid, SelectionAndBorders) {
    LookTestGrid grid;
    DibCanvas active(48, 28, Back), idle(48, 28, Back);
    EXPECT_TRUE(m_pLook->OnDrawGridSelectionBorder(&grid, Dc(active), GridCellRect, TRUE));
    EXPECT_TRUE(m_pLook->OnDrawGridSelectionBorder(&grid, Dc(idle), GridCellRect, FALSE));
    EXPECT_RGB(Back, active.Pixel(4, 10));
    EXPECT_RGB(Hilite, active.Pixel(5, 10));
    EXPECT_RGB(DkShadow, active.Pixel(42, 10));
    EXPECT_EQ(0, idle.CountOther(Back));

    DibCanvas data(48, 28, Back);
    EXPECT_TRUE(m_pLook->OnDrawGridDataBorder(&grid, Dc(data), GridCellRect));
    EXPECT_EQ((2 * 40 + 2 * 20 - 4) + (2 * 38 + 2 * 18 - 4), data.Count(DkShadow));
    EXPECT_RGB(Back, data.Pixel(20, 12));

    DibCanvas light(48, 28, Back);
    m_pLook->OnFillGridItemSelection(&grid, Dc(light), GridCellRect);
    EXPECT_RGB(RGB(156, 187, 243), light.Pixel(4, 4));
    EXPECT_RGB(RGB(205, 221, 249), light.Pixel(20, 12));
    flatlook::ScopedDisplay display(32, FALSE, HighContrastBlackColors());
    DibCanvas dark(48, 28, Back);
    m_pLook->OnFillGridItemSelection(&grid, Dc(dark), GridCellRect);
    EXPECT_RGB(RGB(76, 131, 233), dark.Pixel(4, 4));
    EXPECT_RGB(RGB(20, 75, 175), dark.Pixel(20, 12));
}

// The caption row on the theme face with its lines in the face at the right
// end and along top and bottom (the theme shadow in high contrast); its
// text in the theme text colour.
TEST_F(BaseLookGrid, CaptionRow) {
    const QelGlobalData& gd = g_QelGlobalData;
    LookTestGrid grid;
    EXPECT_EQ(&g_QelGlobalData.brThemeFace, m_pLook->GetGridCaptionBrush(&grid));
    DibCanvas canvas(48, 28, Back);
    EXPECT_RGB(gd.clrThemeText, m_pLook->OnDrawGridCaptionRow(&grid, Dc(canvas), GridCellRect));
    EXPECT_RGB(gd.clrThemeFace, canvas.Pixel(20, 12));
    EXPECT_EQ(0, canvas.Count(Back, GridCellRect));
    EXPECT_RGB(Face, canvas.Pixel(43, 12));
    EXPECT_RGB(Face, canvas.Pixel(20, 4));
    EXPECT_RGB(Face, canvas.Pixel(20, 23));

    // The grid's own line colours replace each line's colour only when set.
    const struct {
        COLORREF clrVert, clrHorz;
    } own[] = {{RGB(200, 0, 0), QelNoColor}, {QelNoColor, RGB(0, 150, 0)}, {RGB(200, 0, 0), RGB(0, 150, 0)}};
    for (const auto& o : own) {
        grid.SetCaptionRowLineColors(o.clrVert, o.clrHorz);
        DibCanvas lines(48, 28, Back);
        m_pLook->OnDrawGridCaptionRow(&grid, Dc(lines), GridCellRect);
        EXPECT_RGB(o.clrVert != QelNoColor ? o.clrVert : Face, lines.Pixel(43, 12));
        EXPECT_RGB(o.clrHorz != QelNoColor ? o.clrHorz : Face, lines.Pixel(20, 4));
        EXPECT_RGB(o.clrHorz != QelNoColor ? o.clrHorz : Face, lines.Pixel(20, 23));
    }
    grid.SetCaptionRowLineColors(QelNoColor, QelNoColor);

    flatlook::ScopedDisplay display(32, TRUE);
    DibCanvas contrast(48, 28, Back);
    m_pLook->OnDrawGridCaptionRow(&grid, Dc(contrast), GridCellRect);
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, contrast.Pixel(43, 12));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, contrast.Pixel(20, 4));
}

// The colour answers: colour scale, default and aux texts, lines (the window
// text in high contrast), tree lines, no theme flag, an untouched colour set.
TEST_F(BaseLookGrid, ColourAnswers) {
    const QelGlobalData& gd = g_QelGlobalData;
    LookTestGrid grid;
    COLORREF clrLow = 0, clrMiddle = 0, clrHigh = 0;
    m_pLook->GetGridColorScaleColors(&grid, clrLow, clrMiddle, clrHigh);
    EXPECT_RGB(RGB(250, 149, 150), clrLow);
    EXPECT_RGB(RGB(255, 235, 132), clrMiddle);
    EXPECT_RGB(RGB(99, 190, 123), clrHigh);
    EXPECT_RGB(gd.clrThemeDkShadow, m_pLook->GetGridDefaultTextColor(&grid));
    EXPECT_RGB(gd.clrThemeText, m_pLook->GetGridAuxTextColor(&grid));
    EXPECT_RGB(gd.clrThemeShadow, m_pLook->GetGridLineColor(&grid));
    EXPECT_RGB(Light, m_pLook->GetGridTreeLineColor());
    EXPECT_FALSE(m_pLook->GetGridThemeFlag());
    QelP_GRID_COLOR_DATA colors;
    const QelP_GRID_COLOR_DATA before = colors;
    EXPECT_TRUE(m_pLook->GetGridColorTheme(&grid, colors));
    EXPECT_EQ(0, memcmp(&before, &colors, sizeof(colors)));
    flatlook::ScopedDisplay display(32, TRUE);
    EXPECT_RGB(g_QelGlobalData.clrWindowText, m_pLook->GetGridLineColor(&grid));
}

// The group line: one row in the theme shadow from x1 to x2, both included; the answer is the button text
// in the black high-contrast scheme, else -1.
TEST_F(BaseLookGrid, GroupLine) {
    DibCanvas canvas(48, 28, Back);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawGridGroupLine(Dc(canvas), 4, 44, 10));
    EXPECT_EQ(41, canvas.Count(g_QelGlobalData.clrThemeShadow, CRect(4, 10, 45, 11)));
    EXPECT_EQ(41, canvas.CountOther(Back));
    flatlook::ScopedDisplay display(32, TRUE);
    EXPECT_RGB(g_QelGlobalData.clrBtnText, m_pLook->OnDrawGridGroupLine(Dc(canvas), 4, 44, 10));
}
