// The pyramid and funnel drawing: the order of the segments, the bands and
// 3-D arguments handed to the graphics manager, the marker point on a band's
// edge (at the neck's edge in a funnel's neck), labels aligned in one column
// beside the figure, and series of other kinds left alone.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPBaseChartImpl.h"
#include "CQelPBrush.h"
#include "CQelPChartFunnelSeries.h"
#include "CQelPChartPieSeries.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPColor.h"
#include "CQelPFunnelChartImpl.h"
#include "CQelPPyramidChartImpl.h"
#include "ChartPlotAxes.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

// Records every band the implementations hand over.
class BandRecorder : public RecordingGraphicsManager {
public:
    struct Band {
        const char* kind;
        CQelPRect rect;
        double top, bottom;
        double depth;
        double neckHeight, neckWidth;
        COLORREF fill, side, top3d;
        BOOL cone;
    };
    void DrawPyramid(const CQelPRect& r, const CQelPBrush& fill, const CQelPBrush&, double t, double b) override {
        bands.push_back({"pyramid", r, t, b, 0.0, 0.0, 0.0, fill.GetColor(), 0, 0, FALSE});
    }
    void Draw3DPyramid(const CQelPRect& r, double depth, const CQelPBrush& fill, const CQelPBrush& side,
                       const CQelPBrush&, double, double t, double b, BOOL cone, const CQelPBrush& top) override {
        bands.push_back(
            {"pyramid3d", r, t, b, depth, 0.0, 0.0, fill.GetColor(), side.GetColor(), top.GetColor(), cone});
    }
    void DrawFunnel(const CQelPRect& r, double nh, double nw, const CQelPBrush& fill, const CQelPBrush&, double t,
                    double b) override {
        bands.push_back({"funnel", r, t, b, 0.0, nh, nw, fill.GetColor(), 0, 0, FALSE});
    }
    void Draw3DFunnel(const CQelPRect& r, double depth, double nh, double nw, const CQelPBrush& fill, const CQelPBrush&,
                      double t, double b, int flags, const CQelPBrush& side) override {
        bands.push_back({"funnel3d", r, t, b, depth, nh, nw, fill.GetColor(), side.GetColor(), 0, flags});
    }
    std::vector<Band> bands;
};

COLORREF Darker(COLORREF c, double ratio) {
    CQelPColor color(c);
    color.MakeDarker(ratio);
    return (COLORREF)color;
}

class ChartPyramidDraw : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 400.0, 400.0);
    }
    // A series of the category with the values, laid out in the 400 x 400 plot
    // (figure 12-388 x 20-380).
    template <class T>
    T* Add(int category, std::initializer_list<double> values) {
        T* series = dynamic_cast<T*>(chart.CreateSeries(category, 0));
        EXPECT_TRUE(series != NULL);
        chart.AddSeries(series);
        for (double v : values) series->AddDataPoint(v);
        return series;
    }
    void Layout(CQelPChartSeries* series) {
        series->GetChartImpl()->OnCalcScreenPositions(&gm, chart.m_rectPlotArea, series);
    }
    void Draw(CQelPChartSeries* series) { series->GetChartImpl()->OnDrawSeries(&gm, chart.m_rectPlotArea, series); }
    CQelPPoint Marker(CQelPChartSeries* series, int index) {
        return series->GetChartImpl()->GetMarkerPoint(series->GetDataPointAt(index), series, index);
    }
    CQelPChartVisualObject chart;
    BandRecorder gm;
};

TEST_F(ChartPyramidDraw, ThePyramidDrawsItsBaseFirstAndTheFunnelItsNeckFirst) {
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {1.0, 2.0, 3.0});
    Layout(pyramid);
    Draw(pyramid);
    // Bands of 60, 120 and 180 of the 360 high figure; the apex holds 1.
    ASSERT_EQ(3u, gm.bands.size());
    const double pyramidBands[3][2] = {{180.0, 360.0}, {60.0, 180.0}, {0.0, 60.0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ("pyramid", gm.bands[i].kind);
        EXPECT_EQ(CQelPRect(12.0, 20.0, 388.0, 380.0), gm.bands[i].rect);
        EXPECT_DOUBLE_EQ(pyramidBands[i][0], gm.bands[i].top);
        EXPECT_DOUBLE_EQ(pyramidBands[i][1], gm.bands[i].bottom);
    }

    CQelPChartVisualObject other;
    PlacePlotAxes(other);
    other.m_rectPlotArea = CQelPRect(0.0, 0.0, 400.0, 400.0);
    CQelPChartFunnelSeries* funnel = DYNAMIC_DOWNCAST(CQelPChartFunnelSeries, other.CreateSeries(6, 0));
    other.AddSeries(funnel);
    for (double v : {1.0, 2.0, 3.0}) funnel->AddDataPoint(v);
    BandRecorder fgm;
    funnel->GetChartImpl()->OnCalcScreenPositions(&fgm, other.m_rectPlotArea, funnel);
    funnel->GetChartImpl()->OnDrawSeries(&fgm, other.m_rectPlotArea, funnel);
    // The smallest key first: 1 at the bottom, 3 at the top.
    ASSERT_EQ(3u, fgm.bands.size());
    const double funnelBands[3][2] = {{300.0, 360.0}, {180.0, 300.0}, {0.0, 180.0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ("funnel", fgm.bands[i].kind);
        EXPECT_DOUBLE_EQ(funnelBands[i][0], fgm.bands[i].top);
        EXPECT_DOUBLE_EQ(funnelBands[i][1], fgm.bands[i].bottom);
        EXPECT_DOUBLE_EQ(180.0, fgm.bands[i].neckHeight);
        EXPECT_DOUBLE_EQ(94.0, fgm.bands[i].neckWidth);
    }
}

TEST_F(ChartPyramidDraw, ThreeDFiguresTakeTheirDepthFromTheHeightAndDarkerFills) {
    struct Case {
        int category;
        const char* kind;
    } cases[] = {{5, "pyramid3d"}, {7, "funnel3d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CQelPChartVisualObject own;
        PlacePlotAxes(own);
        own.m_rectPlotArea = CQelPRect(0.0, 0.0, 400.0, 400.0);
        CQelPChartPyramidSeries* series = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, own.CreateSeries(c.category, 0));
        ASSERT_TRUE(series != NULL);
        own.AddSeries(series);
        series->AddDataPoint(2.0);
        series->AddDataPoint(3.0);
        series->m_nDepth3DPercent = 15;
        BandRecorder rec;
        series->GetChartImpl()->OnCalcScreenPositions(&rec, own.m_rectPlotArea, series);
        series->GetChartImpl()->OnDrawSeries(&rec, own.m_rectPlotArea, series);
        ASSERT_EQ(2u, rec.bands.size());
        const BandRecorder::Band& b = rec.bands[0];
        EXPECT_STREQ(c.kind, b.kind);
        EXPECT_DOUBLE_EQ(360.0 * 15.0 / 100.0, b.depth);
        QelPSeriesColorsPtr colors;
        // The first band drawn: the pyramid's base (point 1), the funnel's
        // neck (point 0).
        ASSERT_TRUE(series->PrepareColors(colors, c.category == 5 ? 1 : 0) != NULL);
        const COLORREF fill = colors.brushes[QelPSeriesColors::SeriesFill]->GetColor();
        if (c.category == 5) {
            EXPECT_EQ(Darker(fill, 0.3), b.fill);
            EXPECT_EQ(fill, b.side);
            EXPECT_EQ(Darker(fill, 0.1), b.top3d);
        } else {
            EXPECT_EQ(fill, b.fill);
            EXPECT_EQ(Darker(fill, 0.2), b.side);
        }
    }
}

TEST_F(ChartPyramidDraw, TheMarkerPointLiesOnTheBandsEdgeAtMidHeight) {
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {0.0, 1.0, 2.0, 3.0});
    pyramid->GetSeriesFormat().dataLabel.options.angle = 90.0;
    Layout(pyramid);
    // The middle band runs 80-200 over the 360 high apex-down triangle of
    // half width 188: at y 140 the half width is 188 x 120 / 360.
    const CQelPPoint p = Marker(pyramid, 2);
    EXPECT_NEAR(200.0 + 188.0 * 120.0 / 360.0, p.x, 1e-9);
    EXPECT_NEAR(140.0, p.y, 1e-9);
    // The zero segment at the apex has no height: its point is the apex.
    const CQelPPoint apex = Marker(pyramid, 0);
    EXPECT_FALSE(_isnan(apex.x) || _isnan(apex.y));
    EXPECT_NEAR(200.0, apex.x, 1e-9);
    EXPECT_NEAR(20.0, apex.y, 1e-9);
    // On the left for a label angle outside 0-180.
    pyramid->GetSeriesFormat().dataLabel.options.angle = 270.0;
    EXPECT_NEAR(200.0 - 188.0 * 120.0 / 360.0, Marker(pyramid, 2).x, 1e-9);
    // Labels inside the band: its centre.
    pyramid->GetSeriesFormat().dataLabel.options.position = 2;
    EXPECT_EQ(CQelPPoint(200.0, 140.0), Marker(pyramid, 2));
}

TEST_F(ChartPyramidDraw, AFunnelBandInTheNeckMarksTheNecksEdge) {
    CQelPChartFunnelSeries* funnel = Add<CQelPChartFunnelSeries>(6, {1.0, 2.0, 3.0});
    funnel->GetSeriesFormat().dataLabel.options.angle = 90.0;
    Layout(funnel);
    // The neck: 180 high (from y 200), 94 wide around x 200.
    const CQelPPoint inNeck = Marker(funnel, 1);  // band 200-320
    EXPECT_NEAR(247.0, inNeck.x, 1e-9);
    EXPECT_NEAR(260.0, inNeck.y, 1e-9);
    // The top band 20-200 narrows from 188 to 47: 117.5 at its middle.
    const CQelPPoint top = Marker(funnel, 2);
    EXPECT_NEAR(317.5, top.x, 1e-9);
    EXPECT_NEAR(110.0, top.y, 1e-9);
}

TEST_F(ChartPyramidDraw, AlignedLabelsShareOneLeftEdge) {
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {1.0, 20.0, 300.0});
    pyramid->GetSeriesFormat().dataLabel.options.show = TRUE;
    pyramid->GetSeriesFormat().dataLabel.options.angle = 90.0;
    pyramid->m_bLabelsAtEdge = TRUE;
    Layout(pyramid);
    double widest = 0.0;
    for (int i = 0; i < 3; ++i) widest = std::max(widest, pyramid->GetDataLabelRect(i).Width());
    ASSERT_GT(widest, 0.0);
    EXPECT_DOUBLE_EQ(widest, pyramid->m_szLabelExtent.width);
    const double p = pyramid->GetDataLabelDistance(0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CQelPRect r = pyramid->GetDataLabelRect(i);
        EXPECT_DOUBLE_EQ(400.0 - p - widest, r.left);
        // Centred on the band's edge point.
        EXPECT_NEAR(Marker(pyramid, i).y, (r.top + r.bottom) / 2.0, 1e-9);
    }
}

TEST_F(ChartPyramidDraw, SeriesOfAnotherKindAreLeftAlone) {
    CQelPChartPieSeries* pie = Add<CQelPChartPieSeries>(2, {1.0, 2.0});
    pie->OnCalcScreenPoints();
    for (BOOL funnel : {FALSE, TRUE}) {
        SCOPED_TRACE(funnel);
        CQelPPyramidChartImpl pyramidImpl(&chart, FALSE);
        CQelPFunnelChartImpl funnelImpl(&chart, FALSE);
        CQelPBaseChartImpl* impl = funnel ? (CQelPBaseChartImpl*)&funnelImpl : &pyramidImpl;
        impl->OnDrawSeries(&gm, chart.m_rectPlotArea, pie);
        EXPECT_TRUE(gm.bands.empty());
        EXPECT_EQ(CQelPPoint(), impl->GetMarkerPoint(pie->GetDataPointAt(0), pie, 0));
    }
    // A pyramid series is no funnel series.
    CQelPChartPyramidSeries* pyramid = Add<CQelPChartPyramidSeries>(4, {1.0, 2.0});
    Layout(pyramid);
    CQelPFunnelChartImpl funnelImpl(&chart, FALSE);
    funnelImpl.OnDrawSeries(&gm, chart.m_rectPlotArea, pyramid);
    EXPECT_TRUE(gm.bands.empty());
}

}  // namespace

namespace {

// A pyramid or funnel laid out by the chart keeps the label places its
// implementation gives them, whether they stand in one column at the plot
// edge or each beside its band, with the chart's label search on.
TEST(ChartPyramidLabels, TheChartsLayoutKeepsTheLabelsWhereTheFigurePutsThem) {
    struct Case {
        int category;
        BOOL atEdge;
    };
    const Case cases[] = {{4, TRUE}, {4, FALSE}, {6, TRUE}, {6, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        SCOPED_TRACE(c.atEdge);
        CQelPChartVisualObject chart;
        RecordingGraphicsManager gm;
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        chart.SetChartType(c.category, 1);
        CQelPChartPyramidSeries* series = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, chart.CreateSeries(c.category, 1));
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->AddDataPoint(CString(_T("North")), 10.0);
        series->AddDataPoint(CString(_T("South-west")), 30.0);
        series->AddDataPoint(CString(_T("East")), 60.0);
        series->SetDataLabelsVisible(TRUE);
        series->m_bLabelsAtEdge = c.atEdge;
        ASSERT_TRUE(chart.m_bSmartLabels);
        ASSERT_TRUE(chart.m_bSearchLabelDistances);
        chart.OnDraw(&gm, CQelPRect(), 1);
        CQelPBaseChartImpl* impl = series->GetChartImpl();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const CQelPRect r = series->GetDataLabelRect(i);
            ASSERT_FALSE(r.IsRectEmpty());
            const CQelPPoint anchor = impl->GetMarkerPoint(series->GetDataPointAt(i), series, i);
            const double p = series->GetDataLabelDistance(i);
            // On the right of the figure, centred on the band's edge point.
            if (c.atEdge)
                EXPECT_NEAR(chart.m_rectDiagram.right - p - series->m_szLabelExtent.width, r.left, 1e-9);
            else
                EXPECT_NEAR(anchor.x + p, r.left, 1e-9);
            EXPECT_NEAR(anchor.y, (r.top + r.bottom) / 2.0, 1e-9);
        }
    }
}

}  // namespace
