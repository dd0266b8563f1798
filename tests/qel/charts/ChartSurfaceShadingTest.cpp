// Surface series: the colours of one point from its own format and its
// level's brushes, and the shading values of triangles under the diagram's
// lighting.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>

#include "CQelPBrush.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartSurfaceTriangle.h"
#include "CQelPChartTheme.h"
#include "CQelPChartVisualObject.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

namespace {

// A surface series of four levels over 0 to 4 coloured by four custom
// colours (one colour a level), with points of 0.5, 1.5 and 3.5.
class SurfaceColours : public ::testing::Test {
protected:
    void SetUp() override {
        series = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->m_nLevelRangeMode = 2;
        series->m_dblCustomRangeMin = 0.0;
        series->m_dblCustomRangeMax = 4.0;
        series->m_nColorMode = 3;
        for (COLORREF c : kColours) series->m_arCustomColors.Add(CQelPColor(c));
        series->SetLevelCount(4);
        series->Update3DShapes();
        for (double v : {0.5, 1.5, 3.5}) series->AddDataPoint(v);
    }
    static constexpr COLORREF kColours[4] = {RGB(200, 30, 30), RGB(30, 160, 60), RGB(40, 60, 210), RGB(220, 180, 20)};
    CQelPChartVisualObject chart;
    CQelPChartSurfaceSeries* series = NULL;
};

TEST_F(SurfaceColours, APointTakesTheBrushesOfItsLevel) {
    const int levels[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(levels[i], series->GetLevelIndex(i));
        QelPSeriesColorsPtr colors;
        ASSERT_NE(nullptr, series->PrepareColors(colors, i));
        const int level = levels[i];
        ASSERT_NE(nullptr, colors.brushes[QelPSeriesColors::SeriesFill]);
        // With as many colours as levels, level i has colour i.
        EXPECT_EQ(kColours[level], (COLORREF)colors.brushes[QelPSeriesColors::SeriesFill]->GetColor()) << i;
        EXPECT_EQ(series->GetLevelFillBrush(level), colors.brushes[QelPSeriesColors::SeriesFill]) << i;
        EXPECT_EQ(series->GetLevelDarkFillBrush(level), colors.brushes[QelPSeriesColors::SideFill]) << i;
        EXPECT_EQ(series->GetLevelLineBrush(level), colors.brushes[QelPSeriesColors::SeriesOutline]) << i;
        EXPECT_NE((COLORREF)colors.brushes[QelPSeriesColors::SeriesFill]->GetColor(),
                  (COLORREF)colors.brushes[QelPSeriesColors::SideFill]->GetColor());
    }
}

// Custom colours: the level lines are the colours made 10 % darker.
TEST_F(SurfaceColours, CustomLevelLinesAreTheColoursMadeDarker) {
    for (int level = 0; level < 4; ++level) {
        const CQelPBrush* line = series->GetLevelLineBrush(level);
        ASSERT_NE(nullptr, line);
        const COLORREF c = (COLORREF)line->GetColor(), k = kColours[level];
        EXPECT_LT(GetRValue(c) + GetGValue(c) + GetBValue(c), GetRValue(k) + GetGValue(k) + GetBValue(k)) << level;
        CQelPColor darker(k);
        darker.MakeDarker(0.1);
        EXPECT_EQ((COLORREF)darker, c) << level;
    }
}

// Five colours over 16 levels: runs of 3, the last colour's run 5 long
// (levels 12 to 16). Each run starts at its colour made lightest, the last
// one too: its place in the run counts from its start, not i mod 5, which
// would start it part way into its shading.
TEST_F(SurfaceColours, EveryRunOfAColourStartsAtItsLightestShade) {
    series->m_arCustomColors.RemoveAll();
    for (int k = 0; k < 5; ++k) series->m_arCustomColors.Add(CQelPColor(RGB(40 * k + 20, 90, 160)));
    series->SetLevelCount(16);
    series->Update3DShapes();
    for (int level : {0, 3, 12}) {
        const CQelPBrush* fill = series->GetLevelFillBrush(level);
        ASSERT_NE(nullptr, fill) << level;
        CQelPColor lightest = series->m_arCustomColors[level == 12 ? 4 : level / 3];
        const double m = level == 12 ? 5.0 : 3.0;
        for (double k = 0; k < m / 2.0; k += 1.0) lightest.MakeLighter(0.1);
        EXPECT_EQ((COLORREF)lightest, (COLORREF)fill->GetColor()) << level;
    }
}

TEST_F(SurfaceColours, APointsOwnBrushesComeFirstAndTheRestFromTheThemesFirstSet) {
    QelPChartFormatSeries* own = series->GetDataPointFormat(1, TRUE);
    ASSERT_NE(nullptr, own);
    own->seriesArea.brushes[0] = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    series->SetColorIndex(3);
    QelPSeriesColorsPtr colors;
    ASSERT_EQ(own, series->PrepareColors(colors, 1));
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)colors.brushes[QelPSeriesColors::SeriesFill]->GetColor());
    // The two brushes the point leaves empty come from its level (1).
    EXPECT_EQ(series->GetLevelDarkFillBrush(1), colors.brushes[QelPSeriesColors::SideFill]);
    EXPECT_EQ(series->GetLevelLineBrush(1), colors.brushes[QelPSeriesColors::SeriesOutline]);
    // Whatever the series' colour index, the theme's first set.
    QelPSeriesColorsPtr first;
    chart.GetColorTheme().GetSeriesColors(first, 0, series->GetThemeGradientType());
    for (int role :
         {(int)QelPSeriesColors::TopFill, (int)QelPSeriesColors::MarkerFill, (int)QelPSeriesColors::DataLabelText})
        EXPECT_EQ(first.brushes[role], colors.brushes[role]) << role;
    QelPSeriesColorsPtr fourth;
    chart.GetColorTheme().GetSeriesColors(fourth, 3, series->GetThemeGradientType());
    EXPECT_NE((COLORREF)first.brushes[QelPSeriesColors::TopFill]->GetColor(),
              (COLORREF)fourth.brushes[QelPSeriesColors::TopFill]->GetColor());
    // The series itself (-1) keeps the series' own colours.
    QelPSeriesColorsPtr whole;
    EXPECT_EQ(&series->GetSeriesFormat(), series->PrepareColors(whole, -1));
    EXPECT_EQ(fourth.brushes[QelPSeriesColors::TopFill], whole.brushes[QelPSeriesColors::TopFill]);
}

// A level triangle seen from a diagram tilted by Y degrees, without
// perspective, cut with the diagram's lighting on.
CQelPChartSurfaceTriangle ShadedTriangle(CQelPChartDiagram3D& d, double y, BOOL reversed) {
    CQelPChartSurfaceSeries series;
    series.m_nLevelRangeMode = 2;
    series.m_dblCustomRangeMax = 1.0;
    series.SetLevelCount(2);
    series.CalcLevelPositions();
    d.SetRotation(20, y, 0);
    d.AdjustLayout(NULL, CQelPRect(0, 0, 400, 300));
    CQelPChartSurfaceTriangle t;
    const CQelPPoint v[3] = {CQelPPoint(-0.5, 0.2, -0.05), CQelPPoint(0.5, 0.2, -0.05), CQelPPoint(0, 0.2, 0.05)};
    for (int j = 0; j < 3; ++j) t.m_vertices[j] = v[reversed ? 2 - j : j];
    series.CutTriangleIntoLevels(t, 0.5, &d, series.GetFloorPosition());
    return t;
}

// Without custom colours the levels take the fill and line colours of the
// theme's first five colour sets, with the level opacity on the fills and on
// the lines only when asked; every band of a triangle gets its level's four
// brushes.
TEST(SurfaceLevels, TheThemesFiveSetsColourTheLevelsAtTheLevelOpacity) {
    for (BOOL lineOpacity : {FALSE, TRUE}) {
        CQelPChartVisualObject chart;
        CQelPChartSurfaceSeries* series = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, chart.CreateSeries(25, 1));
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->m_nColorMode = 1;
        series->m_dblLevelOpacity = 0.5;
        series->m_bLineLevelOpacity = lineOpacity;
        series->SetLevelCount(5);
        CQelPChartSurfaceTriangle triangle;
        CQelPChartSurfaceLevel band;
        band.m_nLevel = 2;
        triangle.m_arLevels.push_back(band);
        series->m_arTriangles.push_back(triangle);
        series->Update3DShapes();
        const CQelPChartTheme& theme = chart.GetColorTheme();
        ASSERT_NE((COLORREF)theme.sets[0].brushes[QelPSeriesColors::SeriesFill].GetColor(),
                  (COLORREF)theme.sets[1].brushes[QelPSeriesColors::SeriesFill].GetColor());
        for (int level = 0; level < 5; ++level) {
            const CQelPBrush* fill = series->GetLevelFillBrush(level);
            const CQelPBrush* line = series->GetLevelLineBrush(level);
            ASSERT_NE(nullptr, fill);
            ASSERT_NE(nullptr, line);
            EXPECT_EQ((COLORREF)theme.sets[level].brushes[QelPSeriesColors::SeriesFill].GetColor(),
                      (COLORREF)fill->GetColor())
                << level;
            EXPECT_EQ((COLORREF)theme.sets[level].brushes[QelPSeriesColors::SeriesOutline].GetColor(),
                      (COLORREF)line->GetColor())
                << level;
            EXPECT_EQ(0.5, fill->GetOpacity()) << level;
            EXPECT_EQ(lineOpacity ? 0.5 : 1.0, line->GetOpacity()) << level;
        }
        const CQelPChartSurfaceLevel& drawn = series->m_arTriangles[0].m_arLevels[0];
        EXPECT_EQ(series->GetLevelFillBrush(2), drawn.m_pFill);
        EXPECT_EQ(series->GetLevelLineBrush(2), drawn.m_pLine);
        EXPECT_EQ(series->GetLevelDarkFillBrush(2), drawn.m_pBackFill);
        EXPECT_EQ(series->GetLevelDarkLineBrush(2), drawn.m_pBackLine);
    }
}

// Without a chart the series has no colours of its own: no level brushes are
// made, whatever the level count.
TEST(SurfaceLevels, WithoutAChartNoLevelBrushesAreMade) {
    CQelPChartSurfaceSeries series;
    series.SetLevelCount(4);
    series.Update3DShapes();
    for (int level = 0; level <= 4; ++level) {
        EXPECT_EQ(nullptr, series.GetLevelFillBrush(level)) << level;
        EXPECT_EQ(nullptr, series.GetLevelLineBrush(level)) << level;
    }
}

TEST(SurfaceShading, ALevelTriangleSeenFrom30DegreesAboveOrBelowFacesTheViewerAtCosine0_5) {
    // Rotated, a level plane's up direction is (0, cos Y, -sin Y); the
    // viewer looks along +z, so the normal facing the viewer has z < 0 and
    // the light from the viewer meets it at the cosine sin |Y| = 0.5.
    const double c = sqrt(3.0) / 2.0;
    struct Case {
        double y;
        BOOL reversed;
        double ny;
    } const cases[] = {{30, FALSE, c}, {30, TRUE, c}, {-30, FALSE, -c}, {-30, TRUE, -c}};
    for (const Case& k : cases) {
        CQelPChartDiagram3D d;
        d.SetLighting(TRUE);
        const CQelPChartSurfaceTriangle t = ShadedTriangle(d, k.y, k.reversed);
        EXPECT_NEAR(0.0, t.m_shading[0], 1e-12) << k.y << " " << k.reversed;
        EXPECT_NEAR(k.ny, t.m_shading[1], 1e-12) << k.y << " " << k.reversed;
        EXPECT_NEAR(-0.5, t.m_shading[2], 1e-12) << k.y << " " << k.reversed;
        EXPECT_NEAR(0.5, t.m_shading[3], 1e-12) << k.y << " " << k.reversed;
    }
    // Without lighting no shading values.
    CQelPChartDiagram3D d;
    const CQelPChartSurfaceTriangle t = ShadedTriangle(d, 30, FALSE);
    for (double v : t.m_shading) EXPECT_EQ(0.0, v);
}

TEST(SurfaceShading, TheDiffuseTermIsTheCosineToTheLightAndNeverNegative) {
    CQelPChartDiagram3D d;
    d.SetRotation(20, 30, 0);
    d.AdjustLayout(NULL, CQelPRect(0, 0, 400, 300));
    const CQelPPoint a(-0.5, 0.2, -0.05), b(0.5, 0.2, -0.05), c(0, 0.2, 0.05);
    double s[4];
    // A light from straight above the rotated box: the cosine is cos 30.
    ASSERT_TRUE(d.SetLightDirection(CQelPPoint(0, 2, 0)));
    EXPECT_EQ(1.0, d.GetLightDirection().y);
    ASSERT_TRUE(d.CalcShading(a, b, c, s));
    EXPECT_NEAR(sqrt(3.0) / 2.0, fabs(s[1]), 1e-12);
    // The other order turns the normal: the one facing the light has the
    // cosine, the other 0 rather than a negative term.
    double r[4];
    ASSERT_TRUE(d.CalcShading(c, b, a, r));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(-s[i], r[i], 1e-12) << i;
    EXPECT_NEAR(sqrt(3.0) / 2.0, std::max(s[3], r[3]), 1e-12);
    EXPECT_EQ(0.0, std::min(s[3], r[3]));
    // A triangle without area, and a light without direction, are refused.
    EXPECT_FALSE(d.CalcShading(a, a, b, s));
    for (double v : s) EXPECT_EQ(0.0, v);
    EXPECT_FALSE(d.SetLightDirection(CQelPPoint(0, 0, 0)));
    EXPECT_EQ(1.0, d.GetLightDirection().y);
}

}  // namespace
