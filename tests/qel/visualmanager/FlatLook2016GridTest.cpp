// The console's theme 25 (the 2016 look, style 0) drawing a real grid and
// property lists into a DIB, colour by colour as the look's palette gives
// them: headers, the group-by box, cells and selections with and without the
// grid's focus and its look-theme flag, the colour set, property-list parts;
// the 2013 look's own answers in its white style; and the looks' fallbacks
// at 8 bits per pixel and in high contrast.
#include <memory>

#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager2013.h"
#include "FlatLookFixture.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// The grid with the focus and look states a test sets.
class Theme25Grid : public CQelPGridCtrl {
public:
    using CQelPGridCtrl::m_bFocused;
    // The grid's colour set follows the look's theme (or not).
    void SetThemedLook(BOOL bThemed) { m_ColorData.m_bTheme = bThemed; }
    void FollowLook(BOOL bFollow) { m_bVisualManagerStyle = bFollow; }
    // The header buttons' width, which a layout would set.
    void SetCornerSize(int nSize) { m_nButtonWidth = nSize; }
};

const CRect Theme25Cell(4, 4, 44, 24);
const int Theme25CellArea = 40 * 20;

// The record's value at a 32-bit field counted from 1 in declaration order.
DWORD Grid2016Field(const QelP_GRID_COLOR_DATA& colors, int nField) {
    return reinterpret_cast<const DWORD*>(&colors)[nField - 1];
}

const COLORREF T25Face = RGB(230, 230, 230);
const COLORREF T25Separator = RGB(213, 213, 213);
const COLORREF T25HeaderLine = RGB(171, 171, 171);
const COLORREF T25Text = RGB(70, 70, 70);
const COLORREF T25Hot = RGB(224, 224, 224);
const COLORREF T25Pressed = RGB(197, 197, 197);
const COLORREF T25Shadow = RGB(205, 205, 205);
const COLORREF T25AccentText = RGB(13, 100, 200);
const COLORREF T25AccentLight = RGB(215, 226, 243);
const COLORREF T25BarColor = RGB(239, 239, 239);

}  // namespace

class Theme25Grid2016 : public Theme25Test {};

// Headers and row headers on the face; a header item pressed on the pressed
// grey, its separator (outside a window the shaded column from the
// separator to the face) and the grey bottom line; row-header lines; the
// header text.
TEST_F(Theme25Grid2016, Headers) {
    Theme25Grid grid;
    DibCanvas header(48, 28, kUntouched), row(48, 28, kUntouched);
    m_pLook->OnFillGridHeaderBackground(&grid, &header.cdc(), Theme25Cell);
    m_pLook->OnFillGridRowHeaderBackground(&grid, &row.cdc(), Theme25Cell);
    EXPECT_EQ(Theme25CellArea, header.Count(T25Face, Theme25Cell));
    EXPECT_EQ(Theme25CellArea, row.Count(T25Face, Theme25Cell));
    EXPECT_RGB(T25Text, m_pLook->GetGridHeaderTextColor(&grid, FALSE, FALSE));

    for (BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed ? "pressed" : "idle");
        DibCanvas item(48, 28, kUntouched);
        EXPECT_FALSE(m_pLook->OnDrawGridHeaderItemBorder(&grid, &item.cdc(), Theme25Cell, bPressed));
        EXPECT_EQ(40, item.Count(T25HeaderLine, CRect(4, 23, 44, 24)));
        // Outside a window: the one-pixel column from the separator to the face.
        DibCanvas column(48, 28, kUntouched);
        {
            CQelPDrawManager dm(column.cdc());
            dm.FillGradient(CRect(43, 4, 44, 22), T25Separator, T25Face, TRUE);
        }
        for (int y = 4; y < 22; y++) EXPECT_RGB(column.Pixel(43, y), item.Pixel(43, y)) << y;
        EXPECT_TRUE(item.Pixel(43, 4) == T25Separator || item.Pixel(43, 21) == T25Separator);
        EXPECT_RGB(bPressed ? T25Pressed : kUntouched, item.Pixel(20, 10));
    }

    TestWindow parent;
    ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 200, 100), parent.Wnd(), 1));
    DibCanvas lower(48, 40, kUntouched);
    const CRect rectLower(4, 16, 44, 36);
    m_pLook->OnDrawGridHeaderItemBorder(&grid, &lower.cdc(), rectLower, FALSE);
    EXPECT_EQ(19, lower.Count(T25Separator, CRect(43, 16, 44, 35)));
    EXPECT_EQ(40, lower.Count(T25HeaderLine, CRect(4, 35, 44, 36)));

    DibCanvas lines(48, 28, kUntouched);
    m_pLook->OnDrawGridRowHeaderItemBorder(&grid, &lines.cdc(), Theme25Cell, FALSE);
    EXPECT_EQ(38, lines.Count(T25Separator, CRect(5, 4, 43, 5)));
    EXPECT_EQ(38, lines.Count(T25Separator, CRect(5, 23, 43, 24)));
    EXPECT_EQ(20, lines.Count(T25HeaderLine, CRect(4, 4, 5, 24)));
    EXPECT_EQ(20, lines.Count(T25HeaderLine, CRect(43, 4, 44, 24)));
}

// The select-all area: on a grid in the look's theme the header line grey
// while pressed, else the face; on any other grid the face with a separator
// triangle five pixels in, giving the caller's clip region back. A pressed
// select-all border draws nothing.
TEST_F(Theme25Grid2016, SelectAllArea) {
    Theme25Grid grid;
    grid.SetThemedLook(TRUE);
    for (BOOL bPressed : {FALSE, TRUE}) {
        DibCanvas canvas(48, 28, kUntouched);
        EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, &canvas.cdc(), Theme25Cell, bPressed));
        EXPECT_EQ(Theme25CellArea, canvas.Count(bPressed ? T25HeaderLine : T25Face, Theme25Cell)) << bPressed;
    }
    grid.SetThemedLook(FALSE);
    // Before any layout the corner size is 0: no triangle fits.
    DibCanvas unlaid(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, &unlaid.cdc(), Theme25Cell, FALSE));
    EXPECT_EQ(Theme25CellArea, unlaid.Count(T25Face, Theme25Cell)) << "the face alone";
    grid.SetCornerSize(40);
    DibCanvas corner(48, 28, kUntouched);
    CRgn rgnCaller;
    rgnCaller.CreateRectRgn(0, 0, 46, 28);
    corner.cdc().SelectClipRgn(&rgnCaller);
    EXPECT_TRUE(m_pLook->OnFillGridSelectAllAreaBackground(&grid, &corner.cdc(), Theme25Cell, FALSE));
    // Inside (9, 9, 39, 19): a triangle of side 10 at the bottom right.
    EXPECT_RGB(T25Separator, corner.Pixel(37, 17));
    EXPECT_RGB(T25Face, corner.Pixel(30, 12));
    EXPECT_RGB(T25Face, corner.Pixel(41, 21));
    EXPECT_RGB(T25Face, corner.Pixel(10, 17));
    CRgn rgnAfter;
    rgnAfter.CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(1, ::GetClipRgn(corner.dc(), (HRGN)rgnAfter.GetSafeHandle()));
    EXPECT_TRUE(rgnAfter.EqualRgn(&rgnCaller));

    DibCanvas border(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridSelectAllAreaBorder(&grid, &border.cdc(), Theme25Cell, TRUE));
    EXPECT_EQ(0, border.CountOther(kUntouched));
}

// The group-by box on the dialog buttons' colour, its title on the face,
// its line the shadow, its items on the face framed in the shadow; group
// rows on the theme light; the group underline the face.
TEST_F(Theme25Grid2016, GroupByBoxAndGroups) {
    Theme25Grid grid;
    DibCanvas box(48, 28, kUntouched), title(48, 28, kUntouched), item(48, 28, kUntouched),
        underline(48, 28, kUntouched);
    EXPECT_RGB(T25Text, m_pLook->OnFillGridGroupByBoxBackground(&box.cdc(), Theme25Cell));
    EXPECT_EQ(Theme25CellArea, box.Count(RGB(236, 236, 236), Theme25Cell));
    EXPECT_RGB(T25Text, m_pLook->OnFillGridGroupByBoxTitleBackground(&title.cdc(), Theme25Cell));
    EXPECT_EQ(Theme25CellArea, title.Count(T25Face, Theme25Cell));
    EXPECT_RGB(T25Shadow, m_pLook->GetGridGroupByBoxLineColor());
    EXPECT_TRUE(m_pLook->OnDrawGridGroupByBoxItemBorder(&grid, &item.cdc(), Theme25Cell));
    EXPECT_EQ(2 * 40 + 2 * 18, item.Count(T25Shadow, Theme25Cell));
    EXPECT_EQ(38 * 18, item.Count(T25Face, CRect(5, 5, 43, 23)));
    EXPECT_RGB(RGB(241, 241, 241), m_pLook->GetGridGroupBackColor(&grid));
    m_pLook->OnDrawGridGroupUnderline(&grid, &underline.cdc(), Theme25Cell);
    EXPECT_EQ(Theme25CellArea, underline.Count(T25Face, Theme25Cell));
}

// Cell text: the theme text; selected, the accent text without the focus and
// black with it; the shadow grey in a disabled grid. Group rows: idle on the
// shadow, selected in a focused grid on the light accent.
TEST_F(Theme25Grid2016, CellTextAndGroupRows) {
    Theme25Grid grid;
    EXPECT_RGB(T25Text, m_pLook->GetGridItemTextColor(&grid, FALSE));
    EXPECT_RGB(T25AccentText, m_pLook->GetGridItemTextColor(&grid, TRUE));
    grid.m_bFocused = TRUE;
    EXPECT_RGB(RGB(0, 0, 0), m_pLook->GetGridItemTextColor(&grid, TRUE));

    DibCanvas idle(48, 28, kUntouched), selected(48, 28, kUntouched);
    EXPECT_RGB(T25Text, m_pLook->OnFillGridGroupBackground(&grid, &idle.cdc(), Theme25Cell, FALSE));
    EXPECT_EQ(Theme25CellArea, idle.Count(T25Shadow, Theme25Cell));
    EXPECT_RGB(RGB(0, 0, 0), m_pLook->OnFillGridGroupBackground(&grid, &selected.cdc(), Theme25Cell, TRUE));
    EXPECT_EQ(Theme25CellArea, selected.Count(T25AccentLight, Theme25Cell));

    TestWindow parent;
    ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 200, 100), parent.Wnd(), 1));
    grid.EnableWindow(FALSE);
    EXPECT_RGB(T25Shadow, m_pLook->GetGridItemTextColor(&grid, FALSE));
    EXPECT_RGB(T25Shadow, m_pLook->GetGridItemTextColor(&grid, TRUE));
}

// Item fills by selection, focused cell and grid focus.
TEST_F(Theme25Grid2016, ItemFills) {
    const struct {
        const char* name;
        BOOL bSelected, bFocusedCell, bGridFocused;
        COLORREF clrFill;  // kUntouched: not filled
        COLORREF clrText;
    } cases[] = {
        {"selected, focused grid", TRUE, FALSE, TRUE, T25Hot, T25Text},
        {"selected, unfocused grid", TRUE, FALSE, FALSE, T25Hot, T25Text},
        {"focused cell of an unfocused grid", TRUE, TRUE, FALSE, T25Face, T25Text},
        {"idle", FALSE, FALSE, TRUE, kUntouched, T25Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Theme25Grid grid;
        grid.m_bFocused = c.bGridFocused;
        DibCanvas canvas(48, 28, kUntouched);
        EXPECT_RGB(c.clrText,
                   m_pLook->OnFillGridItem(&grid, &canvas.cdc(), Theme25Cell, c.bSelected, c.bFocusedCell, FALSE));
        EXPECT_EQ(Theme25CellArea, canvas.Count(c.clrFill, Theme25Cell));
    }
}

// The selection frame on the hot colour framed in it, the data border's two
// accent frames, the filter row, the colour scale, grid and tree lines.
TEST_F(Theme25Grid2016, FramesScaleAndLines) {
    Theme25Grid grid;
    DibCanvas frame(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridSelectionBorder(&grid, &frame.cdc(), Theme25Cell, TRUE));
    EXPECT_EQ(38 * 18, frame.Count(T25Hot, CRect(5, 5, 43, 23)));
    DibCanvas border(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridDataBorder(&grid, &border.cdc(), Theme25Cell));
    EXPECT_EQ(2 * 40 + 2 * 18 + 2 * 38 + 2 * 16, border.Count(RGB(49, 100, 177)));
    DibCanvas filter(48, 28, kUntouched);
    m_pLook->OnFillGridItemSelection(&grid, &filter.cdc(), Theme25Cell);
    EXPECT_EQ(Theme25CellArea, filter.Count(RGB(183, 203, 228), Theme25Cell));
    COLORREF clrLow = 0, clrMiddle = 0, clrHigh = 0;
    m_pLook->GetGridColorScaleColors(&grid, clrLow, clrMiddle, clrHigh);
    EXPECT_RGB(RGB(255, 223, 224), clrLow);
    EXPECT_RGB(RGB(255, 247, 209), clrMiddle);
    EXPECT_RGB(RGB(133, 213, 154), clrHigh);
    EXPECT_RGB(T25Separator, m_pLook->GetGridLineColor(&grid));
    EXPECT_RGB(T25Shadow, m_pLook->GetGridTreeLineColor());
    DibCanvas line(48, 28, kUntouched);
    EXPECT_RGB(RGB(255, 255, 255), m_pLook->OnDrawGridGroupLine(&line.cdc(), 2, 40, 10));
    EXPECT_EQ(0, line.CountOther(kUntouched));
}

// Row headers reach a pixel below the row: selected on the hot colour, else
// on the caption brush; both answer the theme text, so row numbers keep the
// look's text colour.
TEST_F(Theme25Grid2016, RowHeaderItems) {
    for (BOOL bFocused : {FALSE, TRUE}) {
        Theme25Grid grid;
        grid.m_bFocused = bFocused;
        DibCanvas selected(48, 28, kUntouched), idle(48, 28, kUntouched), hot(48, 28, kUntouched);
        EXPECT_RGB(T25Text, m_pLook->OnFillGridRowHeaderItem(&grid, &selected.cdc(), Theme25Cell, TRUE, FALSE));
        EXPECT_EQ(40 * 21, selected.Count(T25Hot, CRect(4, 4, 44, 25)));
        EXPECT_RGB(T25Text, m_pLook->OnFillGridRowHeaderItem(&grid, &idle.cdc(), Theme25Cell, FALSE, FALSE));
        EXPECT_RGB(T25Text, m_pLook->OnFillGridRowHeaderItem(&grid, &hot.cdc(), Theme25Cell, FALSE, TRUE));
        const COLORREF clrCaption = BrushColor(m_pLook->GetGridCaptionBrush(&grid));
        EXPECT_EQ(40 * 21, idle.Count(clrCaption, CRect(4, 4, 44, 25)));
    }
}

// The caption row: on the caption brush, lines in the highlight for a grid in
// the look's theme (the button light otherwise), the grid's own line colours
// where it has them; the text by the same flag.
TEST_F(Theme25Grid2016, CaptionRow) {
    Theme25Grid grid;
    grid.SetThemedLook(TRUE);
    DibCanvas themed(48, 28, kUntouched);
    EXPECT_RGB(T25Text, m_pLook->OnDrawGridCaptionRow(&grid, &themed.cdc(), Theme25Cell));
    EXPECT_RGB(T25Hot, themed.Pixel(43, 12));
    EXPECT_RGB(T25Hot, themed.Pixel(20, 4));
    EXPECT_RGB(T25Hot, themed.Pixel(20, 23));
    EXPECT_RGB(BrushColor(m_pLook->GetGridCaptionBrush(&grid)), themed.Pixel(20, 12));

    grid.SetCaptionRowLineColors(RGB(200, 0, 0), RGB(0, 150, 0));
    grid.SetThemedLook(FALSE);
    DibCanvas owned(48, 28, kUntouched);
    EXPECT_RGB(g_QelGlobalData.clrBtnText, m_pLook->OnDrawGridCaptionRow(&grid, &owned.cdc(), Theme25Cell));
    EXPECT_RGB(RGB(200, 0, 0), owned.Pixel(43, 12));
    EXPECT_RGB(RGB(0, 150, 0), owned.Pixel(20, 4));
    EXPECT_RGB(RGB(0, 150, 0), owned.Pixel(20, 23));
}

// The colour set of theme 25, field by field as the record's 32-bit values
// count from 1; every gradient angle stays 90.
TEST_F(Theme25Grid2016, ColourSet) {
    Theme25Grid grid;
    QelP_GRID_COLOR_DATA colors;
    ASSERT_TRUE(m_pLook->GetGridColorTheme(&grid, colors));
    const struct {
        int nField;
        COLORREF clr;
    } fields[] = {
        {1, RGB(253, 253, 253)},
        {9, RGB(242, 242, 242)},
        {14, RGB(216, 216, 216)},
        {19, RGB(216, 216, 216)},
        {15, T25Text},
        {20, T25AccentText},
        {24, T25Hot},
        {25, T25Text},
        {34, T25Shadow},
        {35, T25Text},
    };
    for (const auto& f : fields) EXPECT_EQ(Rgb(f.clr), Rgb(Grid2016Field(colors, f.nField))) << "field " << f.nField;
    for (const auto* p :
         {&colors.m_EvenColors, &colors.m_OddColors, &colors.m_GroupColors, &colors.m_GroupSelColors,
          &colors.m_SelColors, &colors.m_HeaderColors, &colors.m_HeaderSelColors, &colors.m_LeftOffsetColors})
        EXPECT_EQ(90, p->m_nGradientAngle);
    for (int nField : {4, 5, 6, 8, 29, 30, 31, 33, 16, 18, 21, 23})
        EXPECT_EQ(QelNoColor, Grid2016Field(colors, nField)) << "field " << nField;
}

// Every 2016 style leaves every gradient angle at 90 and sets the even rows'
// angle back to 90 (outside the white style the header's too).
TEST_F(Theme25Grid2016, GradientAnglesInEveryStyle) {
    const int angles[] = {7, 12, 17, 22, 27, 32, 37, 42};
    for (int nStyle : {0, 1, 2, 3}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        ASSERT_TRUE(pLook != NULL);
        Theme25Grid grid;
        QelP_GRID_COLOR_DATA fresh;
        ASSERT_TRUE(pLook->GetGridColorTheme(&grid, fresh));
        for (int nField : angles) EXPECT_EQ(90u, Grid2016Field(fresh, nField)) << "field " << nField;
        QelP_GRID_COLOR_DATA preset;
        preset.m_EvenColors.m_nGradientAngle = 45;
        preset.m_HeaderColors.m_nGradientAngle = 30;
        ASSERT_TRUE(pLook->GetGridColorTheme(&grid, preset));
        EXPECT_EQ(90, preset.m_EvenColors.m_nGradientAngle);
        if (nStyle != 2) EXPECT_EQ(90, preset.m_HeaderColors.m_nGradientAngle);
    }
}

// Property lists drawn through the look (either flag, or none named where
// the part is drawn alone): the control background, groups, captions and
// the commands area on the bar colour, items on the hot colour or the bar
// colour, a disabled one only framed.
TEST_F(Theme25Grid2016, PropertyLists) {
    QelPropertyList list;
    list.bVisualManagerStyle = TRUE;
    const CRect rect(2, 2, 30, 16);
    const int nArea = rect.Width() * rect.Height();
    DibCanvas back(32, 18, kUntouched);
    COLORREF clrTextBack = 0;
    EXPECT_RGB(T25Text, m_pLook->OnFillPropListBackground(&back.cdc(), &list, rect, &clrTextBack));
    EXPECT_EQ(nArea, back.Count(RGB(253, 253, 253), rect));
    for (QelPropertyList* p : {&list, (QelPropertyList*)NULL}) {
        DibCanvas group(32, 18, kUntouched);
        m_pLook->OnFillPropListGroup(&group.cdc(), p, rect);
        EXPECT_EQ(nArea, group.Count(T25BarColor, rect));
    }
    EXPECT_RGB(T25BarColor, m_pLook->GetPropListGroupColor(&list));
    EXPECT_RGB(T25Text, m_pLook->GetPropListGroupTextColor(&list));
    EXPECT_RGB(m_pLook->m_clrTextDisabled, m_pLook->GetPropListDisabledTextColor(&list));
    EXPECT_RGB(T25AccentText, m_pLook->GetPropListLinkColor(&list));
    DibCanvas caption(32, 18, kUntouched), commands(32, 18, kUntouched);
    EXPECT_RGB(RGB(188, 188, 188), m_pLook->OnFillPropListCaption(&caption.cdc(), &list, rect));
    EXPECT_RGB(RGB(188, 188, 188), m_pLook->OnFillPropListCommandsArea(&commands.cdc(), &list, rect));
    EXPECT_EQ(nArea, caption.Count(T25BarColor, rect));
    EXPECT_EQ(nArea, commands.Count(T25BarColor, rect));

    QelProperty enabled, disabled;
    disabled.bEnabled = FALSE;
    DibCanvas selected(32, 18, kUntouched), idle(32, 18, kUntouched), off(32, 18, kUntouched);
    EXPECT_RGB(T25Text, m_pLook->OnFillPropListItem(&selected.cdc(), &enabled, &list, &rect, TRUE));
    EXPECT_EQ(nArea, selected.Count(T25Hot, rect));
    EXPECT_RGB(T25Text, m_pLook->OnFillPropListItem(&idle.cdc(), &enabled, NULL, &rect, FALSE));
    EXPECT_EQ(nArea, idle.Count(T25BarColor, rect));
    EXPECT_RGB(m_pLook->m_clrTextDisabled, m_pLook->OnFillPropListItem(&off.cdc(), &disabled, &list, &rect, FALSE));
    EXPECT_EQ(2 * 28 + 2 * 12, off.Count(T25Face, rect));
    EXPECT_EQ(26 * 12, off.Count(kUntouched, CRect(3, 3, 29, 15)));

    // A list that is not drawn through the look gets the look below's parts.
    QelPropertyList plain;
    CQelPVisualManager2013& below = *m_pLook;
    EXPECT_EQ(below.CQelPVisualManager2013::GetPropListGroupColor(&plain), m_pLook->GetPropListGroupColor(&plain));
    EXPECT_EQ(below.CQelPVisualManager2013::GetPropListLinkColor(&plain), m_pLook->GetPropListLinkColor(&plain));
}

// The 2013 look in its white style: grid lines (212, 212, 212); a row header
// neither selected nor highlighted answers that the grid keeps its own
// colour, a highlighted one the grid highlight.
TEST_F(FlatLookTest, Grid2013WhiteStyle) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager2013));
    ASSERT_TRUE(pLook != NULL);
    Theme25Grid grid;
    EXPECT_RGB(RGB(212, 212, 212), pLook->GetGridLineColor(&grid));
    DibCanvas canvas(48, 28, kUntouched);
    EXPECT_EQ(QelNoColor, pLook->OnFillGridRowHeaderItem(&grid, &canvas.cdc(), Theme25Cell, FALSE, FALSE));
    EXPECT_EQ(pLook->m_clrGridHighlight,
              pLook->OnFillGridRowHeaderItem(&grid, &canvas.cdc(), Theme25Cell, FALSE, TRUE));
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
}

// At 8 bits per pixel and in high contrast the 2016 look's grid and
// property-list rows are those of the looks below it.
TEST_F(FlatLookTest, Grid2016FallbackIsTheLookBelow) {
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighContrast ? "high contrast" : "8 bits per pixel");
        ScopedDisplay display(bHighContrast ? 32 : 8, bHighContrast);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        CQelPVisualManagerVS2012& below = *pLook;
        Theme25Grid grid;
        grid.m_bFocused = TRUE;
        DibCanvas look(140, 40, kUntouched), plain(140, 40, kUntouched);
        QelPropertyList list;
        list.bVisualManagerStyle = TRUE;
        QelProperty prop;
        const auto draw = [&](CQelPVisualManager* p, CDC* pDC, BOOL bBelow) {
            const CRect r[] = {{0, 0, 20, 12},   {20, 0, 40, 12},   {40, 0, 60, 12},   {60, 0, 80, 12},
                               {80, 0, 100, 12}, {100, 0, 120, 12}, {0, 20, 20, 32},   {20, 20, 40, 32},
                               {40, 20, 60, 32}, {60, 20, 80, 32},  {80, 20, 100, 32}, {100, 20, 120, 32}};
            if (bBelow) {
                below.CQelPVisualManagerVS2012::OnFillGridHeaderBackground(&grid, pDC, r[0]);
                below.CQelPVisualManagerVS2012::OnDrawGridHeaderItemBorder(&grid, pDC, r[1], TRUE);
                below.CQelPVisualManagerVS2012::OnDrawGridRowHeaderItemBorder(&grid, pDC, r[2], TRUE);
                below.CQelPVisualManager::OnFillGridSelectAllAreaBackground(&grid, pDC, r[3], TRUE);
                below.CQelPVisualManagerVS2012::OnDrawGridSelectAllAreaBorder(&grid, pDC, r[4], TRUE);
                below.CQelPVisualManagerVS2012::OnFillGridGroupByBoxBackground(pDC, r[5]);
                below.CQelPVisualManager::OnDrawGridGroupByBoxItemBorder(&grid, pDC, r[6]);
                below.CQelPVisualManager::OnFillGridRowBackground(&grid, pDC, r[7]);
                below.CQelPVisualManager::OnFillGridItem(&grid, pDC, r[8], TRUE, FALSE, FALSE);
                below.CQelPVisualManagerVS2012::OnDrawGridDataBorder(&grid, pDC, r[9]);
                below.CQelPVisualManager::OnFillGridRowHeaderItem(&grid, pDC, r[10], TRUE, FALSE);
                below.CQelPVisualManagerVS2012::OnFillPropListGroup(pDC, &list, r[11]);
            } else {
                p->OnFillGridHeaderBackground(&grid, pDC, r[0]);
                p->OnDrawGridHeaderItemBorder(&grid, pDC, r[1], TRUE);
                p->OnDrawGridRowHeaderItemBorder(&grid, pDC, r[2], TRUE);
                p->OnFillGridSelectAllAreaBackground(&grid, pDC, r[3], TRUE);
                p->OnDrawGridSelectAllAreaBorder(&grid, pDC, r[4], TRUE);
                p->OnFillGridGroupByBoxBackground(pDC, r[5]);
                p->OnDrawGridGroupByBoxItemBorder(&grid, pDC, r[6]);
                p->OnFillGridRowBackground(&grid, pDC, r[7]);
                p->OnFillGridItem(&grid, pDC, r[8], TRUE, FALSE, FALSE);
                p->OnDrawGridDataBorder(&grid, pDC, r[9]);
                p->OnFillGridRowHeaderItem(&grid, pDC, r[10], TRUE, FALSE);
                p->OnFillPropListGroup(pDC, &list, r[11]);
            }
        };
        draw(pLook, &look.cdc(), FALSE);
        draw(pLook, &plain.cdc(), TRUE);
        EXPECT_TRUE(look.SameColors(plain));
        EXPECT_EQ(below.CQelPVisualManager::GetGridItemTextColor(&grid, TRUE),
                  pLook->GetGridItemTextColor(&grid, TRUE));
        EXPECT_EQ(below.CQelPVisualManager::GetGridLineColor(&grid), pLook->GetGridLineColor(&grid));
        EXPECT_EQ(below.CQelPVisualManager::GetGridTreeLineColor(), pLook->GetGridTreeLineColor());
        EXPECT_EQ(below.CQelPVisualManagerVS2012::GetGridHeaderTextColor(&grid, FALSE, FALSE),
                  pLook->GetGridHeaderTextColor(&grid, FALSE, FALSE));
        QelP_GRID_COLOR_DATA colors, colorsBelow;
        pLook->GetGridColorTheme(&grid, colors);
        below.CQelPVisualManagerVS2012::GetGridColorTheme(&grid, colorsBelow);
        EXPECT_EQ(0, memcmp(&colors, &colorsBelow, sizeof(colors)));
        EXPECT_EQ(below.CQelPVisualManagerVS2012::GetPropListGroupColor(&list), pLook->GetPropListGroupColor(&list));
        EXPECT_EQ(below.CQelPVisualManagerVS2012::OnFillPropListItem(NULL, &prop, &list, NULL, TRUE),
                  pLook->OnFillPropListItem(NULL, &prop, &list, NULL, TRUE));
        CQelPVisualManager::DestroyInstance();
    }
}

// A grid that looks like a tree control.
class TreeLookGrid : public Theme25Grid {
public:
    BOOL IsTreeLook() const override { return TRUE; }
};

// The 2013 look's grid colour set: the background is the tree fill (an
// unselected item's) for a grid that looks like a tree control, the theme
// light for any other grid, one with a tree column too.
TEST_F(FlatLookTest, Grid2013BackgroundIsTheTreeFillForATreeLook) {
    int nDiffering = 0;
    for (int nStyle = 0; nStyle < 3; nStyle++) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2013::SetStyle(nStyle);
        auto* pLook = static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
        ASSERT_TRUE(pLook != NULL);
        const COLORREF clrTree = pLook->GetTreeControlFillColor(NULL, FALSE, FALSE, FALSE);
        nDiffering += clrTree != g_QelGlobalData.clrThemeLight;
        TreeLookGrid treeLook;
        Theme25Grid withTreeColumn;
        withTreeColumn.SetTreeColumn(0);
        QelP_GRID_COLOR_DATA colors;
        ASSERT_TRUE(pLook->GetGridColorTheme(&treeLook, colors));
        EXPECT_RGB(clrTree, colors.m_clrBackground) << "tree look";
        QelP_GRID_COLOR_DATA colorsColumn;
        ASSERT_TRUE(pLook->GetGridColorTheme(&withTreeColumn, colorsColumn));
        EXPECT_RGB(g_QelGlobalData.clrThemeLight, colorsColumn.m_clrBackground) << "a tree column only";
    }
    EXPECT_GT(nDiffering, 0) << "a style whose tree fill is not the theme light";
}

// The 2016 look's sort marker: with the last argument set, outside the white
// style, the base look's marker; in the white style, or without the argument,
// the 2003 look's.
TEST_F(FlatLookTest, Grid2016SortMarkerByStyleAndFlag) {
    const struct {
        const char* name;
        int nStyle;
        BOOL bFlag, bBase;
    } cases[] = {
        {"colourful, flag", 0, TRUE, TRUE}, {"dark grey, flag", 1, TRUE, TRUE},      {"black, flag", 3, TRUE, TRUE},
        {"white, flag", 2, TRUE, FALSE},    {"colourful, no flag", 0, FALSE, FALSE},
    };
    const CRect rect(4, 4, 24, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManager2016* pLook = SelectTheme2016(c.nStyle);
        ASSERT_TRUE(pLook != NULL);
        Theme25Grid grid;
        DibCanvas drawn(28, 28, kUntouched), base(28, 28, kUntouched), look2003(28, 28, kUntouched);
        pLook->OnDrawGridSortArrow(&grid, &drawn.cdc(), rect, TRUE, c.bFlag);
        pLook->CQelPVisualManager::OnDrawGridSortArrow(&grid, &base.cdc(), rect, TRUE, c.bFlag);
        pLook->CQelPVisualManager2003::OnDrawGridSortArrow(&grid, &look2003.cdc(), rect, TRUE, c.bFlag);
        ASSERT_FALSE(base.SameColors(look2003)) << "the two markers must differ for the check to mean anything";
        EXPECT_TRUE(drawn.SameColors(c.bBase ? base : look2003));
    }
    CQelPVisualManager2016::SetStyle(0);
}
