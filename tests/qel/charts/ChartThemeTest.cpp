// The chart colour themes: the table's colours, the series colour sets and
// their darker variants, the element brushes and the visual manager's base
// chart colours.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartTheme.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

// A colour of the theme table (0xRRGGBB).
COLORREF Hex(DWORD rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

CQelPColor Darker(DWORD rgb, double ratio) {
    CQelPColor clr(Hex(rgb));
    clr.MakeDarker(ratio);
    return clr;
}

TEST(ChartTheme, EveryRowGivesItsBackgroundFirstSeriesColourSetCountAndFlatFlag) {
    struct Row {
        int theme;
        DWORD background;
        DWORD foreground;
        DWORD firstSet;
        int sets;
    };
    const Row rows[] = {
        {0, 0xFFFFFF, 0x000000, 0x4169E1, 5},  {1, 0xFFFFFF, 0xBDB76B, 0x5F9EA0, 5},
        {2, 0xFFFFFF, 0x2F4F4F, 0x708090, 5},  {3, 0xFFFFFF, 0x556B2F, 0x006400, 5},
        {4, 0xFFFFFF, 0x5F9EA0, 0x1E90FF, 5},  {5, 0xFFFFFF, 0xB8860B, 0xB8860B, 5},
        {6, 0xFFFFFF, 0xB8860B, 0xBC8F8F, 1},  {7, 0x000000, 0xA0522D, 0xB8860B, 5},
        {8, 0xFFFFFF, 0x000000, 0x8B0000, 5},  {9, 0xF5F5F5, 0x000000, 0x808080, 5},
        {10, 0xFFFFFF, 0x4682B4, 0x778899, 5}, {11, 0x000000, 0xA52A2A, 0xCD5C5C, 5},
        {12, 0xFFFFFF, 0x2E8B57, 0xBC8F8F, 5}, {13, 0xFFFFFF, 0xDAA520, 0xFF0000, 5},
        {14, 0xF5F5F5, 0xEE82EE, 0x8A2BE2, 5}, {15, 0xF5F5F5, 0x4682B4, 0x9400D3, 5},
        {16, 0xFFFFFF, 0x4682B4, 0x778899, 5}, {17, 0xFFFFFF, 0x4682B4, 0x778899, 5},
        {18, 0xEEE8AA, 0x556B2F, 0x808000, 5}, {19, 0xFFFFFF, 0x556B2F, 0x800000, 5},
        {20, 0x000000, 0x556B2F, 0x9ACD32, 5}, {21, 0x000000, 0x708090, 0x00BFFF, 5},
        {22, 0xFFFFFF, 0x696969, 0x5B9BD5, 5}, {23, 0xFFFFFF, 0x696969, 0xED7D31, 5},
        {24, 0xFFFFFF, 0x696969, 0x70AD47, 5}, {25, 0xFFFFFF, 0x696969, 0x0072C6, 5},
        {26, 0xFFFFFF, 0x696969, 0x31B6FD, 5}, {27, 0xFFFFFF, 0x696969, 0x727CA3, 5},
        {28, 0xFFFFFF, 0x696969, 0x6076B4, 5}, {29, 0xFFFFFF, 0x696969, 0x3891A7, 5},
        {30, 0xFFFFFF, 0x696969, 0x71B23C, 5}, {31, 0xFFFFFF, 0x696969, 0x6AB0FF, 5},
        {32, 0xFFFFFF, 0x696969, 0x48D1FE, 4}, {33, 0xFFFFFF, 0x696969, 0x5B9BD5, 3},
        {34, 0xFFFFFF, 0x696969, 0x6656C9, 5}, {35, 0xFFFFFF, 0x696969, 0xCDB6E8, 5},
    };
    ASSERT_EQ(36u, sizeof(rows) / sizeof(rows[0]));
    for (const Row& r : rows) {
        CQelPChartTheme theme(r.theme);
        EXPECT_EQ(r.theme, theme.themeNumber);
        EXPECT_EQ(Hex(r.background), (COLORREF)theme.brushes[0].GetColor()) << r.theme;
        EXPECT_EQ(Hex(r.firstSet), (COLORREF)theme.sets[0].brushes[QelPSeriesColors::SeriesFill].GetColor()) << r.theme;
        EXPECT_EQ(r.sets, theme.cache.predefinedCount) << r.theme;
        EXPECT_EQ(r.theme >= 22 ? TRUE : FALSE, theme.flat) << r.theme;
        // The axis title and label text take the accent, or the foreground
        // where the row gives no accent.
        if (r.theme == 0 || r.theme == 22) {
            EXPECT_EQ(Hex(r.foreground), (COLORREF)theme.brushes[36].GetColor());
        }
    }
}

// The table's colours are 0xRRGGBB values: red is the high byte, and each
// channel becomes a component as a COLORREF's does.
TEST(ChartTheme, AColourOfTheTablesFormTakesRedFromTheHighByte) {
    struct Case {
        DWORD rgb;
        double alpha;
        COLORREF expected;
    };
    const Case cases[] = {{0x4169E1, 1.0, RGB(0x41, 0x69, 0xE1)},
                          {0xFF0000, 0.5, RGB(0xFF, 0x00, 0x00)},
                          {0x0000FF, 1.0, RGB(0x00, 0x00, 0xFF)}};
    for (const Case& c : cases) {
        const CQelPColor color = CQelPColor::FromRgbValue(c.rgb, c.alpha);
        EXPECT_EQ(CQelPColor(c.expected, c.alpha), color) << std::hex << c.rgb;
        EXPECT_EQ(c.alpha, color.a);
    }
    EXPECT_EQ(1.0, CQelPColor::FromRgbValue(0x4169E1).a);
}

TEST(ChartTheme, NumbersPastTheTableHaveNoSeriesColours) {
    for (int number : {36, 99, -1}) {
        CQelPChartTheme theme(number);
        EXPECT_EQ(0, theme.cache.predefinedCount) << number;
        EXPECT_FALSE(theme.flat);
        for (int series : {0, 1, 7}) {
            QelPSeriesColorsPtr colors;
            EXPECT_EQ(-1, theme.GetSeriesColors(colors, series, 0)) << number;
            for (CQelPBrush* p : colors.brushes) EXPECT_EQ(nullptr, p);
        }
    }
}

TEST(ChartTheme, ASetBuiltFromAMainAndASecondColour) {
    CQelPChartTheme theme(0);  // set 0: 4169E1 / 87CEFA
    const QelPSeriesColors& set = theme.sets[0];
    CQelPColor main(Hex(0x4169E1));
    CQelPColor fillEnd = main;
    fillEnd.MakeLighter(0.3);
    EXPECT_EQ(main, set.brushes[QelPSeriesColors::SeriesFill].GetColor());
    EXPECT_EQ(fillEnd, set.brushes[QelPSeriesColors::SeriesFill].GetGradientColor());
    EXPECT_EQ(Darker(0x4169E1, 0.1), set.brushes[QelPSeriesColors::SeriesOutline].GetColor());
    CQelPColor second(Hex(0x87CEFA));
    CQelPColor secondLight = second;
    secondLight.MakeLighter(0.5);
    EXPECT_EQ(second, set.brushes[QelPSeriesColors::AlternateFill].GetColor());
    EXPECT_EQ(secondLight, set.brushes[QelPSeriesColors::AlternateFill].GetGradientColor());
    EXPECT_EQ(Darker(0x87CEFA, 0.1), set.brushes[QelPSeriesColors::AlternateOutline].GetColor());
    EXPECT_EQ(3, set.brushes[QelPSeriesColors::MarkerFill].GetGradientType());
    CQelPColor labelFill = main;
    labelFill.SetLightness(0.97);
    EXPECT_EQ(labelFill, set.brushes[QelPSeriesColors::DataLabelFill].GetColor());
    EXPECT_EQ(Darker(0x4169E1, 0.2), set.brushes[QelPSeriesColors::DataLabelText].GetColor());
}

TEST(ChartTheme, TheGreyThemesSetsOneAndFourHaveTheirOwnOutlineAndText) {
    CQelPChartTheme theme(9);
    for (int i : {1, 4}) {
        EXPECT_EQ(Hex(0xA9A9A9), (COLORREF)theme.sets[i].brushes[QelPSeriesColors::SeriesOutline].GetColor()) << i;
        EXPECT_EQ(Hex(0xA9A9A9), (COLORREF)theme.sets[i].brushes[QelPSeriesColors::MarkerOutline].GetColor()) << i;
        EXPECT_EQ(Hex(0x696969), (COLORREF)theme.sets[i].brushes[QelPSeriesColors::DataLabelText].GetColor()) << i;
    }
    EXPECT_EQ(Darker(0x696969, 0.1), theme.sets[2].brushes[QelPSeriesColors::SeriesOutline].GetColor());
}

TEST(ChartTheme, SeriesPastTheSetsTakeDarkerCopies) {
    struct Case {
        int theme;
        int series;
        DWORD setColour;
        double darker;
    };
    const Case cases[] = {
        {6, 0, 0xBC8F8F, 0.0},   {6, 1, 0xBC8F8F, 0.15}, {6, 2, 0xBC8F8F, 0.3},   // one set
        {0, 2, 0x556B2F, 0.0},   {0, 7, 0x556B2F, 0.15}, {0, 12, 0x556B2F, 0.3},  // five sets
        {33, 4, 0xA5A5A5, 0.15},                                                  // three sets
    };
    for (const Case& c : cases) {
        CQelPChartTheme theme(c.theme);
        QelPSeriesColorsPtr colors;
        EXPECT_EQ(c.series, theme.GetSeriesColors(colors, c.series, 1)) << c.theme << "/" << c.series;
        ASSERT_NE(nullptr, colors.brushes[QelPSeriesColors::SeriesFill]);
        const CQelPBrush& fill = *colors.brushes[QelPSeriesColors::SeriesFill];
        EXPECT_EQ(Darker(c.setColour, c.darker), fill.GetColor()) << c.theme << "/" << c.series;
        EXPECT_EQ(1, fill.GetGradientType());
        CQelPColor side = Darker(c.setColour, c.darker);
        side.MakeDarker(0.15);
        EXPECT_EQ(side, colors.brushes[QelPSeriesColors::SideFill]->GetColor()) << c.theme << "/" << c.series;
    }
}

TEST(ChartTheme, AFormatsOwnFillStaysAndItsEmptyRolesComeFromTheTheme) {
    CQelPChartTheme theme(0);
    CQelPBrush ownFill(CQelPColor(RGB(10, 20, 30)));
    CQelPBrush emptyOutline;
    QelPSeriesColorsPtr colors;
    colors.brushes[QelPSeriesColors::SeriesFill] = &ownFill;
    colors.brushes[QelPSeriesColors::SeriesOutline] = &emptyOutline;
    EXPECT_EQ(1, theme.GetSeriesColors(colors, 1, 0));
    EXPECT_EQ(&ownFill, colors.brushes[QelPSeriesColors::SeriesFill]);
    ASSERT_NE(&emptyOutline, colors.brushes[QelPSeriesColors::SeriesOutline]);
    EXPECT_EQ(Darker(0xCD5C5C, 0.1), colors.brushes[QelPSeriesColors::SeriesOutline]->GetColor());
    for (CQelPBrush* p : colors.brushes) EXPECT_NE(nullptr, p);
}

TEST(ChartTheme, OpacityReachesTheFillsOfEveryCachedSet) {
    CQelPChartTheme theme(0);
    QelPSeriesColorsPtr variant;
    theme.GetSeriesColors(variant, 6, 0);  // a darker copy cached at 6
    theme.SetOpacity(0.5);
    EXPECT_EQ(0.5, theme.opacity);
    for (int index : {0, 4, 6}) {
        QelPSeriesColors* set = theme.cache.GetAt(index);
        ASSERT_NE(nullptr, set) << index;
        for (int role : {0, 2, 3, 4, 5}) EXPECT_EQ(0.5, set->brushes[role].GetOpacity()) << index << "/" << role;
        for (int role : {1, 6, 7, 8, 9, 10, 11})
            EXPECT_EQ(1.0, set->brushes[role].GetOpacity()) << index << "/" << role;
    }
}

TEST(ChartTheme, ThePlotAreaBrushesOfThemeZero) {
    CQelPChartTheme theme(0);
    EXPECT_EQ(RGB(252, 252, 252), (COLORREF)theme.brushes[2].GetColor());  // plot area
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)theme.brushes[7].GetColor());        // accent: the foreground
    // The grids are the foreground at lightness 0.85 and 0.9; the library's
    // HLS conversion truncates each channel (0.85 x 255 = 216.75 gives 216).
    EXPECT_EQ(RGB(216, 216, 216), (COLORREF)theme.brushes[3].GetColor());  // plot outline: the major grid
    EXPECT_EQ(RGB(216, 216, 216), (COLORREF)theme.brushes[16].GetColor());
    EXPECT_EQ(RGB(229, 229, 229), (COLORREF)theme.brushes[17].GetColor());
    EXPECT_EQ(0.04, theme.brushes[18].GetOpacity());                   // stripes: the foreground at the value
    EXPECT_EQ(Hex(0xADD8E6), (COLORREF)theme.brushes[13].GetColor());  // selection: the highlight at 0.5
    EXPECT_EQ(0.5, theme.brushes[13].GetOpacity());
    EXPECT_TRUE(theme.brushes[1].IsEmpty());
    EXPECT_TRUE(theme.brushes[5].IsEmpty());
    EXPECT_TRUE(theme.brushes[34].IsEmpty());
    EXPECT_EQ(2, theme.brushes[40].GetGradientType());
    EXPECT_EQ(1, theme.brushes[41].GetGradientType());
    EXPECT_EQ(13, theme.brushes[23].GetGradientType());
    EXPECT_EQ(14, theme.brushes[22].GetGradientType());
}

TEST(ChartTheme, ADarkRowTakesItsPlotColourAndDarkensTheGrid) {
    CQelPChartTheme theme(20);  // black background, 556B2F foreground, plot area 000000
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)theme.brushes[2].GetColor());
    EXPECT_EQ(Darker(0x556B2F, 0.2), theme.brushes[16].GetColor());
    EXPECT_EQ(Hex(0x9ACD32), (COLORREF)theme.brushes[36].GetColor());
}

TEST(ChartTheme, CopyFromKeepsTheSourcesNumberFlatFlagAndLeadingSets) {
    CQelPChartTheme source(33);
    CQelPChartTheme target(0);
    QelPSeriesColorsPtr colors;
    target.GetSeriesColors(colors, 9, 0);
    target.CopyFrom(source);
    EXPECT_EQ(33, target.themeNumber);
    EXPECT_TRUE(target.flat);
    EXPECT_EQ(3, target.cache.predefinedCount);
    EXPECT_EQ(3, target.cache.GetSize());
    EXPECT_EQ(Hex(0x4472C4), (COLORREF)target.cache.GetAt(2)->brushes[0].GetColor());
}

TEST(ChartTheme, TheBaseLookOffersTheHighlightAndWindowColoursOnly) {
    QelPChartThemeColors colors;
    CQelPVisualManager::GetInstance()->GetChartThemeColors(colors);
    EXPECT_EQ(g_QelGlobalData.clrHilite, (COLORREF)colors.accent);
    EXPECT_EQ(g_QelGlobalData.clrWindow, (COLORREF)colors.background);
    EXPECT_TRUE(colors.foreground.IsEmpty());
    EXPECT_TRUE(colors.plotArea.IsEmpty());
    EXPECT_TRUE(colors.highlight.IsEmpty());
    EXPECT_TRUE(colors.gradient1.IsEmpty());
    EXPECT_TRUE(colors.gradient2.IsEmpty());
    EXPECT_EQ(0.0, colors.value);
}

// With the visual-manager flag the background takes the look's colours in
// place of the ones handed in: the look's background for the chart area and
// its accent for the texts.
TEST(ChartTheme, TheVisualManagerFlagTakesTheLooksColours) {
    CQelPChartTheme theme(0);
    theme.visualManagerColors = TRUE;
    theme.SetBackground(CQelPColor(RGB(1, 2, 3)), CQelPColor(RGB(4, 5, 6)), CQelPColor(RGB(7, 8, 9)), CQelPColor(),
                        CQelPColor(), 0.04, FALSE);
    EXPECT_EQ(g_QelGlobalData.clrWindow, (COLORREF)theme.brushes[0].GetColor());
    EXPECT_EQ(g_QelGlobalData.clrHilite, (COLORREF)theme.brushes[4].GetColor());
    EXPECT_EQ(g_QelGlobalData.clrHilite, (COLORREF)theme.brushes[36].GetColor());
    EXPECT_EQ(g_QelGlobalData.clrHilite, (COLORREF)theme.brushes[39].GetColor());
    theme.visualManagerColors = FALSE;
    theme.SetBackground(CQelPColor(RGB(1, 2, 3)), CQelPColor(RGB(4, 5, 6)), CQelPColor(RGB(7, 8, 9)), CQelPColor(),
                        CQelPColor(), 0.04, FALSE);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)theme.brushes[0].GetColor());
    EXPECT_EQ(RGB(7, 8, 9), (COLORREF)theme.brushes[36].GetColor());
}

}  // namespace
