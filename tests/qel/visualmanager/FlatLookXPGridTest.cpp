// The XP look's grid rows on a real grid: the select-all marker, the active
// selection frame, the caption brush, the colour set, column-chooser items
// and the themed grid flag; the base rows at 8 bits per pixel and in high
// contrast where the look says so.
#include "CQelPGridCtrl.h"
#include "CQelPVisualManagerXP.h"
#include "FlatLookFixture.h"
#include "QelP_GRID_COLOR_DATA.h"

using namespace flatlook;

namespace {

const CRect XPGridRect(4, 4, 44, 24);

}  // namespace

class FlatLookXPGrid : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerXP* m_pLook = NULL;
};

// The marker is the lower right half in the theme shadow, on the pressed
// fill while its flag is set; the caller's clip region comes back.
TEST_F(FlatLookXPGrid, SelectAllMarker) {
    CQelPGridCtrl grid;
    const CRect rect(10, 4, 30, 24);
    for (BOOL bFlag : {FALSE, TRUE}) {
        SCOPED_TRACE(bFlag ? "flag" : "no flag");
        DibCanvas canvas(48, 28, kUntouched);
        CRgn rgnCaller;
        rgnCaller.CreateRectRgn(0, 0, 40, 28);
        canvas.cdc().SelectClipRgn(&rgnCaller);
        m_pLook->OnDrawGridSortArrow(&grid, &canvas.cdc(), rect, TRUE, bFlag);
        const COLORREF clr = bFlag ? m_pLook->clrHighlightPressed : g_QelGlobalData.clrThemeShadow;
        EXPECT_RGB(clr, canvas.Pixel(28, 22));
        EXPECT_RGB(clr, canvas.Pixel(28, 8));
        EXPECT_RGB(kUntouched, canvas.Pixel(12, 20));
        CRgn rgnAfter;
        rgnAfter.CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(1, ::GetClipRgn(canvas.dc(), (HRGN)rgnAfter.GetSafeHandle()));
        EXPECT_TRUE(rgnAfter.EqualRgn(&rgnCaller));
    }
}

// The active selection frame: one pixel in, the hot fill framed in the
// highlight border; an inactive one draws nothing.
TEST_F(FlatLookXPGrid, SelectionFrameAndCaptionBrush) {
    CQelPGridCtrl grid;
    DibCanvas active(48, 28, kUntouched), idle(48, 28, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawGridSelectionBorder(&grid, &active.cdc(), XPGridRect, TRUE));
    EXPECT_TRUE(m_pLook->OnDrawGridSelectionBorder(&grid, &idle.cdc(), XPGridRect, FALSE));
    EXPECT_RGB(kUntouched, active.Pixel(4, 10));
    EXPECT_RGB(m_pLook->clrHighlightBorder, active.Pixel(5, 10));
    EXPECT_RGB(m_pLook->clrHighlightBorder, active.Pixel(42, 22));
    EXPECT_RGB(m_pLook->clrHighlight, active.Pixel(20, 12));
    EXPECT_EQ(0, idle.CountOther(kUntouched));
    EXPECT_EQ(&m_pLook->brBarBackground, m_pLook->GetGridCaptionBrush(&grid));
    EXPECT_TRUE(m_pLook->GetGridThemeFlag());
}

// The colour set: even rows on the bar colour, odd rows on the menu colour,
// group rows on the group colour, all in the theme text; the selection on the
// hot colour with its border, its text black on the light highlight (white
// on a dark one); nothing else touched. At 8 bits per pixel the set stays
// as it was.
TEST_F(FlatLookXPGrid, ColourSet) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPGridCtrl grid;
    QelP_GRID_COLOR_DATA colors;
    ASSERT_TRUE(m_pLook->GetGridColorTheme(&grid, colors));
    EXPECT_RGB(m_pLook->clrBarBackground, colors.m_EvenColors.m_clrBackground);
    EXPECT_RGB(gd.clrThemeText, colors.m_EvenColors.m_clrText);
    EXPECT_RGB(m_pLook->clrMenuLight, colors.m_OddColors.m_clrBackground);
    EXPECT_RGB(gd.clrThemeText, colors.m_OddColors.m_clrText);
    EXPECT_RGB(m_pLook->GetGridGroupBackColor(&grid), colors.m_GroupColors.m_clrBackground);
    EXPECT_RGB(gd.clrThemeText, colors.m_GroupColors.m_clrText);
    EXPECT_RGB(m_pLook->clrHighlight, colors.m_SelColors.m_clrBackground);
    EXPECT_RGB(m_pLook->clrHighlightBorder, colors.m_SelColors.m_clrBorder);
    const COLORREF h = m_pLook->clrHighlight;
    const BOOL bDark = GetRValue(h) <= 100 || GetGValue(h) <= 100 || GetBValue(h) <= 100;
    EXPECT_RGB(bDark ? RGB(255, 255, 255) : RGB(0, 0, 0), colors.m_SelColors.m_clrText);
    EXPECT_EQ(QelNoColor, colors.m_HeaderColors.m_clrBackground);
    EXPECT_EQ(QelNoColor, colors.m_clrBackground);

    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    QelP_GRID_COLOR_DATA untouched;
    const QelP_GRID_COLOR_DATA before = untouched;
    EXPECT_TRUE(m_pLook->GetGridColorTheme(&grid, untouched));
    EXPECT_EQ(0, memcmp(&before, &untouched, sizeof(untouched)));
}

// A column-chooser item: the group-by item, and when selected the hot fill
// over it with the highlighted menu text colour; in high contrast the base
// item.
TEST_F(FlatLookXPGrid, ColumnChooserItems) {
    CQelPGridCtrl grid;
    DibCanvas idle(48, 28, kUntouched), item(48, 28, kUntouched);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawGridColumnChooserItem(&grid, &idle.cdc(), XPGridRect, FALSE));
    m_pLook->OnDrawGridGroupByBoxItemBorder(&grid, &item.cdc(), XPGridRect);
    EXPECT_TRUE(idle.SameColors(item));
    DibCanvas selected(48, 28, kUntouched);
    EXPECT_RGB(m_pLook->GetHighlightedMenuItemTextColor(NULL),
               m_pLook->OnDrawGridColumnChooserItem(&grid, &selected.cdc(), XPGridRect, TRUE));
    EXPECT_EQ(40 * 20, selected.Count(m_pLook->clrHighlight, XPGridRect));

    ScopedDisplay display(32, TRUE);
    m_pLook->OnUpdateSystemColors();
    CQelPVisualManager base(TRUE);
    DibCanvas look(48, 28, kUntouched), plain(48, 28, kUntouched);
    EXPECT_EQ(base.OnDrawGridColumnChooserItem(&grid, &plain.cdc(), XPGridRect, TRUE),
              m_pLook->OnDrawGridColumnChooserItem(&grid, &look.cdc(), XPGridRect, TRUE));
    EXPECT_TRUE(look.SameColors(plain));
    DibCanvas marker(48, 28, kUntouched), markerBase(48, 28, kUntouched);
    m_pLook->OnDrawGridSortArrow(&grid, &marker.cdc(), XPGridRect, TRUE, TRUE);
    base.OnDrawGridSortArrow(&grid, &markerBase.cdc(), XPGridRect, TRUE, TRUE);
    EXPECT_TRUE(marker.SameColors(markerBase));
}
