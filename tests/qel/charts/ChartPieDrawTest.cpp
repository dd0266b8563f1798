// The pie, doughnut and torus drawing: the angles handed to the graphics
// manager, holes and tubes, the order and parts of 3-D slices, opacity after
// each slice, legend keys, and a pie painted into a 32-bit DIB.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPChartDoughnutSeries.h"
#include "CQelPChartPieSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPieChartImpl.h"
#include "ChartPlotAxes.h"
#include "DibCanvas.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"
#include "RecordingGraphicsManager.h"

namespace {

const double kPieTestPi = 3.14159265358979323846;

// Records every slice the implementation hands over.
class SliceRecorder : public RecordingGraphicsManager {
public:
    struct Slice {
        const char* kind;
        double start, finish;  // degrees as handed over
        double hole;           // ratio
        double tube;
        double radiusY;
        int parts;
        double opacityBefore;
    };
    void DrawPie(const CQelPEllipse& e, double s, double f, const CQelPBrush&, const CQelPBrush&, double) override {
        slices.push_back({"pie", s, f, 0.0, 0.0, e.radiusY, -1, m_dblOpacity});
    }
    void Draw3DPie(const CQelPEllipse& e, double, double s, double f, const CQelPBrush&, const CQelPBrush&,
                   const CQelPBrush&, double, int parts) override {
        slices.push_back({"pie3d", s, f, 0.0, 0.0, e.radiusY, parts, m_dblOpacity});
    }
    void DrawDoughnut(const CQelPEllipse& e, double hole, double s, double f, const CQelPBrush&, const CQelPBrush&,
                      double) override {
        slices.push_back({"doughnut", s, f, hole, 0.0, e.radiusY, -1, m_dblOpacity});
    }
    void Draw3DDoughnut(const CQelPEllipse& e, double hole, double, double s, double f, const CQelPBrush&,
                        const CQelPBrush&, const CQelPBrush&, double, int parts) override {
        slices.push_back({"doughnut3d", s, f, hole, 0.0, e.radiusY, parts, m_dblOpacity});
    }
    void Draw3DTorus(const CQelPEllipse& e, double tube, double s, double f, const CQelPBrush&, const CQelPBrush&,
                     const CQelPBrush&, double, int parts) override {
        slices.push_back({"torus", s, f, 0.0, tube, e.radiusY, parts, m_dblOpacity});
    }
    std::vector<Slice> slices;
};

class ChartPieDraw : public ::testing::Test {
protected:
    CQelPChartPieSeries* Add(int category, std::initializer_list<double> values) {
        PlacePlotArea(chart, CQelPRect(0.0, 0.0, 400.0, 400.0));
        CQelPChartPieSeries* pie = dynamic_cast<CQelPChartPieSeries*>(chart.CreateSeries(category, 0));
        EXPECT_TRUE(pie != NULL);
        chart.AddSeries(pie);
        for (double v : values) pie->AddDataPoint(v);
        pie->GetChartImpl()->OnCalcScreenPositions(&gm, chart.m_rectPlotArea, pie);
        return pie;
    }
    void Draw(CQelPChartPieSeries* pie) { pie->GetChartImpl()->OnDrawSeries(&gm, chart.m_rectPlotArea, pie); }
    // The index of the slice the recorder saw, by its handed finish angle.
    int IndexOf(CQelPChartPieSeries* pie, const SliceRecorder::Slice& slice) {
        for (int i = 0; i < pie->GetDataPointCount(); ++i)
            if (fabs(90.0 - pie->GetDataPointScreenPoint(i, 2).x * 180.0 / kPieTestPi - slice.finish) < 1e-9) return i;
        return -1;
    }
    CQelPChartVisualObject chart;
    SliceRecorder gm;
};

TEST_F(ChartPieDraw, SlicesGoOverAsNinetyMinusTheirEndAngles) {
    CQelPChartPieSeries* pie = Add(2, {25.0, 75.0});
    gm.m_dblOpacity = 0.5;
    Draw(pie);
    ASSERT_EQ(2u, gm.slices.size());
    // Slice 0 runs from 0 to pi/2, slice 1 from pi/2 to 2 pi.
    EXPECT_STREQ("pie", gm.slices[0].kind);
    EXPECT_NEAR(0.0, gm.slices[0].start, 1e-9);
    EXPECT_NEAR(90.0, gm.slices[0].finish, 1e-9);
    EXPECT_NEAR(-270.0, gm.slices[1].start, 1e-9);
    EXPECT_NEAR(0.0, gm.slices[1].finish, 1e-9);
    EXPECT_EQ(-1.0, gm.m_dblOpacity);
    // The marker point is the rim at the middle angle.
    const CQelPPoint mid = pie->GetChartImpl()->GetMarkerPoint(NULL, pie, 0);
    EXPECT_NEAR(200.0 + 180.0 * sin(kPieTestPi / 4.0), mid.x, 1e-6);
    EXPECT_NEAR(200.0 - 180.0 * cos(kPieTestPi / 4.0), mid.y, 1e-6);
    EXPECT_EQ(CQelPSize(26.0, 26.0), pie->GetChartImpl()->GetLegendKeySize(pie, 0));
}

// A chart that notes the series ellipses it is asked to draw.
class EllipseNotingChart : public CQelPChartVisualObject {
public:
    void OnDrawChartSeriesEllipse(CQelPGraphicsManager*, const CQelPEllipse& ellipse, CQelPChartSeries*, int nIndex,
                                  int nElement, BOOL, BOOL) override {
        indexes.push_back(nIndex);
        elements.push_back(nElement);
        radii.push_back(ellipse.radiusX);
    }
    std::vector<int> indexes, elements;
    std::vector<double> radii;
};

// A slice's legend key is the chart's series ellipse of the point (element
// 8), its radii half the key less the outline.
TEST(ChartPieLegend, ASliceKeyIsTheChartsSeriesEllipseOfThePoint) {
    EllipseNotingChart chart;
    CQelPChartSeries* pie = chart.CreateSeries(2, 1);
    chart.AddSeries(pie);
    pie->AddDataPoint(25.0);
    pie->AddDataPoint(75.0);
    pie->GetSeriesFormat().seriesArea.line1.width = 2.0;
    RecordingGraphicsManager gm;
    pie->GetChartImpl()->OnDrawLegendKey(&gm, CQelPRect(0.0, 0.0, 26.0, 26.0), pie->GetSeriesFormat(), pie, 1);
    ASSERT_EQ(1u, chart.indexes.size());
    EXPECT_EQ(1, chart.indexes[0]);
    EXPECT_EQ(8, chart.elements[0]);
    EXPECT_LT(chart.radii[0], 13.0);
}

// Each slice's key is filled with that slice's own colour.
TEST(ChartPieLegend, EachSliceKeyTakesItsSlicesColour) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* pie = chart.CreateSeries(2, 1);
    chart.AddSeries(pie);
    pie->AddDataPoint(25.0);
    pie->AddDataPoint(75.0);
    RecordingGraphicsManager gm;
    for (int i = 0; i < 2; ++i)
        pie->GetChartImpl()->OnDrawLegendKey(&gm, CQelPRect(0.0, 0.0, 26.0, 26.0), pie->GetSeriesFormat(), pie, i);
    ASSERT_EQ(2, gm.Count("FillEllipse"));
    QelPSeriesColorsPtr colors;
    for (int i = 0; i < 2; ++i) {
        pie->PrepareColors(colors, i);
        ASSERT_NE(nullptr, colors.brushes[QelPSeriesColors::SeriesFill]);
        EXPECT_EQ((COLORREF)colors.brushes[QelPSeriesColors::SeriesFill]->GetColor(),
                  gm.Find("FillEllipse", i)->colors[0])
            << i;
    }
    EXPECT_NE(gm.Find("FillEllipse", 0)->colors[0], gm.Find("FillEllipse", 1)->colors[0]);
}

// A chart that notes the series markers it is asked to draw.
class MarkerNotingChart : public CQelPChartVisualObject {
public:
    void OnDrawChartSeriesMarker(CQelPGraphicsManager*, const CQelPPoint& pt, const QelPChartFormatMarker&,
                                 CQelPChartSeries*, int nIndex, BOOL bBubble) override {
        points.push_back(pt);
        indexes.push_back(nIndex);
        bubbles.push_back(bBubble);
    }
    std::vector<CQelPPoint> points;
    std::vector<int> indexes;
    std::vector<BOOL> bubbles;
};

// A slice that shows markers has the chart draw its series marker (not as a
// bubble) on the rim at the slice's middle angle, so that a chart replacing
// that one hook changes the pie's markers too.
TEST(ChartPieMarkers, EachSliceAsksTheChartForItsSeriesMarkerOnTheRim) {
    MarkerNotingChart chart;
    PlacePlotArea(chart, CQelPRect(0.0, 0.0, 400.0, 400.0));
    CQelPChartSeries* pie = chart.CreateSeries(2, 1);
    chart.AddSeries(pie);
    pie->AddDataPoint(1.0);
    pie->AddDataPoint(3.0);
    pie->GetSeriesFormat().marker.show = TRUE;
    RecordingGraphicsManager gm;
    pie->GetChartImpl()->OnCalcScreenPositions(&gm, chart.m_rectPlotArea, pie);
    pie->GetChartImpl()->OnDrawSeries(&gm, chart.m_rectPlotArea, pie);
    ASSERT_EQ(2u, chart.indexes.size());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(i, chart.indexes[i]);
        EXPECT_FALSE(chart.bubbles[i]);
        EXPECT_EQ(pie->GetChartImpl()->GetMarkerPoint(NULL, pie, i), chart.points[i]) << i;
    }
}

TEST_F(ChartPieDraw, ASeriesOfAnotherKindHasItsMarkerAtTheZeroPoint) {
    CQelPChartPieSeries* pie = Add(2, {1.0, 3.0});
    CQelPChartSeries* line = chart.CreateSeries(1, 1);
    chart.AddSeries(line);
    line->AddDataPoint(5.0);
    line->SetDataPointScreenPoint(0, 0, CQelPPoint(30.0, 40.0));
    EXPECT_EQ(CQelPPoint(), pie->GetChartImpl()->GetMarkerPoint(NULL, line, 0));
    // The pie's own point is not the zero point.
    EXPECT_NE(CQelPPoint(), pie->GetChartImpl()->GetMarkerPoint(NULL, pie, 0));
}

TEST_F(ChartPieDraw, HolesGoAsRatiosAndATorusTubeIsTwoThirdsOfTheRadius) {
    CQelPChartDoughnutSeries* ring = dynamic_cast<CQelPChartDoughnutSeries*>(Add(17, {1.0}));
    ASSERT_TRUE(ring != NULL);
    Draw(ring);
    ring->m_nHolePercent = 0;
    Draw(ring);
    ASSERT_EQ(2u, gm.slices.size());
    EXPECT_STREQ("doughnut", gm.slices[0].kind);
    EXPECT_DOUBLE_EQ(0.5, gm.slices[0].hole);
    EXPECT_STREQ("pie", gm.slices[1].kind);

    CQelPChartVisualObject other;
    PlacePlotArea(other, CQelPRect(0.0, 0.0, 400.0, 400.0));
    CQelPChartPieSeries* torus = dynamic_cast<CQelPChartPieSeries*>(other.CreateSeries(19, 0));
    other.AddSeries(torus);
    torus->AddDataPoint(1.0);
    torus->GetChartImpl()->OnCalcScreenPositions(&gm, other.m_rectPlotArea, torus);
    torus->GetChartImpl()->OnDrawSeries(&gm, other.m_rectPlotArea, torus);
    ASSERT_EQ(4u, gm.slices.size());  // one slice in each of the two 3-D passes
    for (size_t k = 2; k < 4; ++k) {
        EXPECT_STREQ("torus", gm.slices[k].kind);
        EXPECT_DOUBLE_EQ(gm.slices[k].radiusY * 2.0 / 3.0, gm.slices[k].tube);
    }
}

TEST_F(ChartPieDraw, ThreeDSlicesDrawFarFirstAndTheBigFrontSliceLast) {
    CQelPChartPieSeries* pie = Add(3, {60.0, 20.0, 20.0});
    pie->m_nStartAngle = 10;
    pie->GetChartImpl()->OnCalcScreenPositions(&gm, chart.m_rectPlotArea, pie);
    Draw(pie);
    // Slice 2 crosses twelve o'clock (the back), slice 1 lies left, slice 0
    // crosses six o'clock (the front): 2, 1, 0 in each pass.
    ASSERT_EQ(6u, gm.slices.size());
    const int order[] = {2, 1, 0, 2, 1, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(order[k], IndexOf(pie, gm.slices[k])) << k;
        EXPECT_STREQ("pie3d", gm.slices[k].kind);
        EXPECT_EQ(k < 3 ? (39 & ~7) : (39 & ~56), gm.slices[k].parts) << k;
    }
}

TEST_F(ChartPieDraw, AnExplodedBigSliceGoesFirstAndOnceMoreAtTheEnd) {
    CQelPChartPieSeries* pie = Add(3, {60.0, 20.0, 20.0});
    pie->m_nStartAngle = 10;
    pie->m_dblExplodeOffset = 5.0;
    pie->GetChartImpl()->OnCalcScreenPositions(&gm, chart.m_rectPlotArea, pie);
    Draw(pie);
    ASSERT_EQ(8u, gm.slices.size());
    const int order[] = {0, 2, 1, 0, 0, 2, 1, 0};
    const int parts[] = {0xFFFF & ~7,  0xFFFF & ~7,  0xFFFF & ~7,  0xFFFF & ~(7 | 24),
                         0xFFFF & ~56, 0xFFFF & ~56, 0xFFFF & ~56, 0xFFFF & ~(56 | 24)};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(order[k], IndexOf(pie, gm.slices[k])) << k;
        EXPECT_EQ(parts[k], gm.slices[k].parts) << k;
    }
}

TEST(ChartPieDib, EachSliceShowsItsColourHalfwayOut) {
    const COLORREF colors[] = {RGB(220, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
    CQelPChartVisualObject chart;
    chart.SetRect(CQelPRect(0.0, 0.0, 400.0, 400.0));
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.m_bAntialiasing = FALSE;
    CQelPChartPieSeries* pie = dynamic_cast<CQelPChartPieSeries*>(chart.CreateSeries(2, 0));
    ASSERT_TRUE(pie != NULL);
    chart.AddSeries(pie);
    const double values[] = {50.0, 30.0, 20.0};
    for (int i = 0; i < 3; ++i) {
        pie->AddDataPoint(values[i]);
        QelPChartFormatSeries* format = pie->GetDataPointFormat(i, TRUE);
        format->seriesArea.brushes[0] = CQelPBrush(CQelPColor(colors[i]));
        format->seriesArea.line1.brush = CQelPBrush(CQelPColor(colors[i]));
    }
    DibCanvas canvas(400, 400, RGB(255, 255, 255));
    CQelPGraphicsManagerGDI manager(NULL, FALSE);
    manager.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(manager.BeginDraw());
    chart.OnDraw(&manager, CQelPRect(0.0, 0.0, 400.0, 400.0), 1);
    manager.EndDraw();
    // Shares 50, 30 and 20 % clockwise from twelve: middles at 90, 234 and 324 degrees.
    const double middles[] = {90.0, 234.0, 324.0};
    for (int i = 0; i < 3; ++i) {
        const CQelPPoint c = pie->GetDataPointScreenPoint(i, 4);
        const double r = pie->GetDataPointScreenPoint(i, 3).x;
        ASSERT_GT(r, 50.0);
        const double m = middles[i] * kPieTestPi / 180.0;
        EXPECT_EQ(colors[i], canvas.Pixel((int)(c.x + sin(m) * r / 2.0), (int)(c.y - cos(m) * r / 2.0))) << i;
    }
}

}  // namespace
