// The line, area, bar, histogram and bubble implementations drawing into a
// recording manager, on a chart whose X axis runs from (0, 400) to
// (1000, 400) over 0-10 (one unit 100 pixels) and whose Y axis from (0, 400)
// up to (0, 0) over 0-100.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPAreaChartImpl.h"
#include "CQelPBarChartImpl.h"
#include "CQelPBubbleChartImpl.h"
#include "CQelPChartAreaSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartBubbleSeries.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartHistogramSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPHistogramChartImpl.h"
#include "CQelPLineChartImpl.h"
#include "ChartPlotAxes.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

const CQelPRect kDiagram(0.0, 0.0, 1000.0, 400.0);

// The four coordinates of the n-th DrawLine call.
std::vector<double> LineAt(const RecordingGraphicsManager& gm, int n) {
    const RecordingGraphicsManager::Call* c = gm.Find("DrawLine", n);
    if (c == nullptr || c->args.size() < 4) return {};
    return std::vector<double>(c->args.begin(), c->args.begin() + 4);
}

class ChartXYKinds : public ::testing::Test {
protected:
    void SetUp() override { PlaceAxes(); }
    // One major unit each: X 100 pixels in 10 intervals, Y 4 in 100.
    void PlaceAxes() {
        PlacePlotAxes(chart);
        X()->m_dblMajorUnit = Y()->m_dblMajorUnit = 1.0;
        X()->m_nMajorIntervals = 10;
        Y()->m_nMajorIntervals = 100;
    }
    CQelPChartAxis* X() { return chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX); }
    CQelPChartAxis* Y() { return chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY); }
    CQelPChartSeries* Add(int nCategory, int nType) {
        CQelPChartSeries* s = chart.CreateSeries(nCategory, nType);
        chart.AddSeries(s);
        PlaceAxes();
        return s;
    }
    // Points at the given screen places; NAN y makes an empty point.
    void Fill(CQelPChartSeries* s, const std::vector<CQelPPoint>& pts) {
        for (size_t i = 0; i < pts.size(); ++i) {
            if (isnan(pts[i].y)) {
                s->AddEmptyDataPoint();
                continue;
            }
            s->AddDataPoint((400.0 - pts[i].y) / 4.0);
            s->SetDataPointScreenPoint((int)i, 0, pts[i]);
        }
    }
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
};

// --- lines ----------------------------------------------------------------------

TEST_F(ChartXYKinds, JoinedEmptyPointsDrawEachSegmentOnceAndAGapDrawsNone) {
    CQelPChartSeries* s = Add(1, 1);
    Fill(s, {{0, 300}, {100, NAN}, {200, 200}, {300, 100}});
    s->m_nEmptyPointMode = 1;
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(2, gm.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{0, 300, 200, 200}), LineAt(gm, 0));
    EXPECT_EQ((std::vector<double>{200, 200, 300, 100}), LineAt(gm, 1));

    gm.calls.clear();
    s->m_nEmptyPointMode = 2;
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(1, gm.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{200, 200, 300, 100}), LineAt(gm, 0));
}

TEST_F(ChartXYKinds, AnOptimizedSeriesIsDrawnAtItsMappedPoints) {
    CQelPChartSeries* s = Add(1, 1);
    CArray<double, double> values;
    values.Add(25.0);
    values.Add(50.0);
    s->AddDataPointsOptimized(values);
    ASSERT_TRUE(s->IsOptimizedMode());
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    // The plain values put the X axis in index mode: point i at X i (x 100 i),
    // value v at y 400 - 4 v.
    ASSERT_TRUE(X()->IsIndexMode());
    ASSERT_EQ(1, gm.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{0, 300, 100, 200}), LineAt(gm, 0));
}

TEST_F(ChartXYKinds, StepsTurnAlongTheXAxisFirst) {
    CQelPChartSeries* s = Add(1, 1);
    Fill(s, {{100, 300}, {200, 100}});
    s->SetIntProperty(4);
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(2, gm.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{100, 300, 200, 300}), LineAt(gm, 0));  // corner (Q.x, P.y)
    EXPECT_EQ((std::vector<double>{200, 300, 200, 100}), LineAt(gm, 1));

    gm.calls.clear();
    X()->m_bIsVertical = TRUE;
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    EXPECT_EQ((std::vector<double>{100, 300, 100, 100}), LineAt(gm, 0));  // corner (P.x, Q.y)
}

TEST_F(ChartXYKinds, ATwoPointSplineIsAStraightPath) {
    CQelPChartSeries* s = Add(1, 1);
    Fill(s, {{100, 300}, {200, 100}});
    s->SetIntProperty(2);
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(1, gm.Count("DrawGeometry"));
    EXPECT_EQ("CQelPPolygonGeometry", gm.Find("DrawGeometry")->geometry);
    EXPECT_EQ(0, gm.Count("FillGeometry"));

    Fill(s, {{100, 300}, {200, 100}, {300, 200}});
    gm.calls.clear();
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(1, gm.Count("DrawGeometry"));
    EXPECT_EQ("CQelPSplineGeometry", gm.Find("DrawGeometry")->geometry);
}

TEST_F(ChartXYKinds, ARangePointWithoutItsSecondValueUsesTheMainPoint) {
    CQelPChartSeries* s = Add(1, 4);
    Fill(s, {{100, 300}, {200, 100}});
    s->SetDataPointScreenPoint(1, 1, CQelPPoint(200, 250));  // point 0 has none
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    // The band's lower line from P itself to Q2, then the line P-Q.
    ASSERT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ((std::vector<double>{100, 300, 200, 250}), LineAt(gm, 0));
    EXPECT_EQ((std::vector<double>{100, 300, 200, 100}), LineAt(gm, 1));
}

// A recorder that notes the snapping flag at every line.
class SnapRecorder : public RecordingGraphicsManager {
public:
    using RecordingGraphicsManager::DrawLine;
    void DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double lineWidth = 1.0,
                  const CQelPStrokeStyle* pStrokeStyle = NULL) override {
        snapping.push_back(g_bSnapStraightLines);
        RecordingGraphicsManager::DrawLine(pt1, pt2, brush, lineWidth, pStrokeStyle);
    }
    std::vector<BOOL> snapping;
};

TEST_F(ChartXYKinds, LineDrawingTurnsSnappingOffAndLeavesTheFlagAsItFoundIt) {
    CQelPChartSeries* s = Add(1, 1);
    Fill(s, {{100, 300}, {200, 100}});
    for (BOOL b : {TRUE, FALSE}) {
        SnapRecorder lines;
        g_bSnapStraightLines = b;
        s->GetChartImpl()->OnDrawSeries(&lines, kDiagram, s);
        ASSERT_FALSE(lines.snapping.empty()) << b;
        for (BOOL during : lines.snapping) EXPECT_FALSE(during) << b;
        EXPECT_EQ(b, g_bSnapStraightLines);
    }
    g_bSnapStraightLines = TRUE;
}

TEST_F(ChartXYKinds, TheLineKeyIs28WideAndAsHighAsTheClampedMarker) {
    CQelPChartSeries* s = Add(1, 1);
    CQelPBaseChartImpl* impl = s->GetChartImpl();
    s->GetSeriesFormat().marker.size = 7;
    EXPECT_EQ(CQelPSize(28.0, 7.0), impl->GetLegendKeySize(s, -1));
    s->GetSeriesFormat().marker.size = 15;
    chart.SetScaleRatio(CQelPSize(2.0, 3.0));
    EXPECT_EQ(CQelPSize(56.0, 27.0), impl->GetLegendKeySize(s, -1));
    s->GetSeriesFormat().marker.size = -20;
    EXPECT_EQ(CQelPSize(28.0, -9.0), impl->GetLegendCellKeySize(CQelPSize(1.0, 1.0), s));
}

TEST_F(ChartXYKinds, TheLineKeyDrawsAMarkerOnlyIn2DWithoutATrend) {
    CQelPChartSeries* s = Add(1, 1);
    s->GetSeriesFormat().marker.show = 1;
    s->GetSeriesFormat().marker.shape = 2;
    const CQelPRect key(10, 10, 38, 19);
    s->GetChartImpl()->OnDrawLegendKey(&gm, key, s->GetSeriesFormat(), s, -1);
    EXPECT_EQ((std::vector<double>{10, 14.5, 38, 14.5}), LineAt(gm, 0));
    EXPECT_EQ(1, gm.Count("FillRectangle"));  // the square marker

    CQelPChartVisualObject chart3D;
    chart3D.SetChartType(23, 1);
    CQelPChartSeries* s3 = chart3D.CreateSeries(23, 1);
    chart3D.AddSeries(s3);
    s3->GetSeriesFormat().marker.show = 1;
    s3->GetSeriesFormat().marker.shape = 2;
    gm.calls.clear();
    CQelPLineChartImpl impl(&chart3D);
    impl.OnDrawLegendKey(&gm, key, s3->GetSeriesFormat(), s3, -1);
    EXPECT_EQ(0, gm.Count("FillRectangle"));
}

TEST_F(ChartXYKinds, ALabelMeasuredWrappedIsMarkedSo) {
    CQelPChartSeries* s = Add(1, 1);
    Fill(s, {{100, 300}});
    QelPChartDataLabelOptions& options = s->GetSeriesFormat().dataLabel.options;
    options.wordWrap = TRUE;
    options.wrapDivisor = 2.0;
    options.maxAspect = 2.0;  // a 10-letter line is 80 x 12, wider than 2:1
    s->GetChartImpl()->OnGetDataLabelSize(&gm, _T("ABCDEFGHIJ"), s->GetDataPointAt(0), s, 0);
    EXPECT_TRUE(s->IsDataLabelWrapped(0));
    ASSERT_EQ(2u, gm.measureWidths.size());
    EXPECT_EQ(40.0, gm.measureWidths[1]);
    options.maxAspect = 10.0;
    s->GetChartImpl()->OnGetDataLabelSize(&gm, _T("ABCDEFGHIJ"), s->GetDataPointAt(0), s, 0);
    EXPECT_FALSE(s->IsDataLabelWrapped(0));
}

// --- areas ----------------------------------------------------------------------

TEST_F(ChartXYKinds, AnAreaBelowTheXAxisStopsAtTheAxisLine) {
    CQelPChartSeries* s = Add(11, 1);
    CQelPChartAreaSeries* area = DYNAMIC_DOWNCAST(CQelPChartAreaSeries, s);
    ASSERT_NE(nullptr, area);
    area->m_dblOrigin = -50.0;  // y 600, below the X axis line at 400
    Fill(s, {{100, 300}, {200, 100}, {300, 200}});
    double base = 0.0;
    ASSERT_TRUE(DYNAMIC_DOWNCAST(CQelPAreaChartImpl, s->GetChartImpl())->GetBaseline(s, base));
    EXPECT_EQ(400.0, base);
    area->m_dblOrigin = 25.0;
    DYNAMIC_DOWNCAST(CQelPAreaChartImpl, s->GetChartImpl())->GetBaseline(s, base);
    EXPECT_EQ(300.0, base);

    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    // The region: start at the first point, 2 more upper points, E and S.
    const RecordingGraphicsManager::Call* fill = gm.Find("FillGeometry");
    ASSERT_NE(nullptr, fill);
    EXPECT_EQ("CQelPComplexGeometry", fill->geometry);
    EXPECT_EQ((std::vector<double>{100, 300, 4}), fill->args);
    // Then the upper edge as a line only.
    ASSERT_EQ(1, gm.Count("DrawGeometry"));
    EXPECT_EQ("CQelPPolygonGeometry", gm.Find("DrawGeometry")->geometry);
}

// The area kind fills from an area series' origin: a series of another kind
// handed to it draws nothing.
TEST_F(ChartXYKinds, TheAreaKindDrawsNothingForASeriesOfAnotherKind) {
    CQelPChartSeries* s = Add(1, 1);
    Fill(s, {{100, 300}, {200, 100}, {300, 200}});
    CQelPAreaChartImpl area(&chart);
    double base = 0.0;
    EXPECT_FALSE(area.GetBaseline(s, base));
    area.OnDrawSeries(&gm, kDiagram, s);
    EXPECT_TRUE(gm.calls.empty());
}

TEST_F(ChartXYKinds, AStackedAreaUsesTheLowerValuesAndATwoPointSplineIsStraight) {
    CQelPChartSeries* s = Add(11, 2);
    Fill(s, {{100, 300}, {200, 100}});
    s->SetDataPointScreenPoint(0, 1, CQelPPoint(100, 350));
    s->SetDataPointScreenPoint(1, 1, CQelPPoint(200, 340));
    s->SetIntProperty(2);
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    const RecordingGraphicsManager::Call* fill = gm.Find("FillGeometry");
    ASSERT_NE(nullptr, fill);
    // One more upper point and the two lower ones: straight lines only.
    EXPECT_EQ((std::vector<double>{100, 300, 3}), fill->args);
    EXPECT_EQ(1, gm.Count("DrawGeometry"));  // not a range: no lower line
}

// A recording manager that keeps the points of every polygon it draws.
struct PolygonRecorder : RecordingGraphicsManager {
    void DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth,
                      const CQelPStrokeStyle* pStrokeStyle) override {
        if (const CQelPPolygonGeometry* p = dynamic_cast<const CQelPPolygonGeometry*>(&geometry)) {
            std::vector<double> xy;
            for (INT_PTR i = 0; i < p->GetPoints().GetSize(); ++i) {
                xy.push_back(p->GetPoints()[i].x);
                xy.push_back(p->GetPoints()[i].y);
            }
            polygons.push_back(xy);
        }
        RecordingGraphicsManager::DrawGeometry(geometry, brush, lineWidth, pStrokeStyle);
    }
    std::vector<std::vector<double>> polygons;
};

TEST_F(ChartXYKinds, StepAreasTurnAtACornerBetweenNeighbours) {
    struct Case {
        int curve;
        BOOL verticalX;
        std::vector<double> upper;
    };
    const Case cases[] = {
        {4, FALSE, {100, 300, 200, 300, 200, 100, 300, 100, 300, 200}},
        {5, FALSE, {100, 300, 100, 100, 200, 100, 200, 200, 300, 200}},
        {4, TRUE, {100, 300, 100, 100, 200, 100, 200, 200, 300, 200}},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject own;
        PlacePlotAxes(own);
        CQelPChartSeries* s = own.CreateSeries(11, 1);
        own.AddSeries(s);
        PlacePlotAxes(own);
        const CQelPPoint pts[] = {{100, 300}, {200, 100}, {300, 200}};
        for (int i = 0; i < 3; ++i) {
            s->AddDataPoint((400.0 - pts[i].y) / 4.0);
            s->SetDataPointScreenPoint(i, 0, pts[i]);
        }
        s->SetIntProperty(c.curve);
        own.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->m_bIsVertical = c.verticalX;
        PolygonRecorder rec;
        s->GetChartImpl()->OnDrawSeries(&rec, kDiagram, s);
        ASSERT_EQ(1u, rec.polygons.size()) << c.curve;
        EXPECT_EQ(c.upper, rec.polygons[0]) << c.curve << " vertical " << c.verticalX;
        // The region: the five upper points, then the two baseline corners.
        const RecordingGraphicsManager::Call* fill = rec.Find("FillGeometry");
        ASSERT_NE(nullptr, fill);
        EXPECT_EQ((std::vector<double>{100, 300, 6}), fill->args) << c.curve;
    }
}

TEST_F(ChartXYKinds, AGapSplitsAnAreaAndARangeDrawsBothEdges) {
    CQelPChartSeries* s = Add(11, 1);
    Fill(s, {{100, 300}, {200, NAN}, {300, 200}, {400, 100}});
    s->m_nEmptyPointMode = 2;
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(2, gm.Count("FillGeometry"));
    EXPECT_EQ((std::vector<double>{100, 300, 2}), gm.Find("FillGeometry", 0)->args);  // the point, E and S
    EXPECT_EQ((std::vector<double>{300, 200, 3}), gm.Find("FillGeometry", 1)->args);
    // Joined, one region over the non-empty points.
    gm.calls.clear();
    s->m_nEmptyPointMode = 1;
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(1, gm.Count("FillGeometry"));
    EXPECT_EQ((std::vector<double>{100, 300, 4}), gm.Find("FillGeometry")->args);

    CQelPChartVisualObject own;
    PlacePlotAxes(own);
    CQelPChartSeries* range = own.CreateSeries(11, CQelPChartSeries::TypeRange);
    own.AddSeries(range);
    PlacePlotAxes(own);
    for (int i = 0; i < 2; ++i) {
        range->AddDataPoint(50.0);
        range->SetDataPointScreenPoint(i, 0, CQelPPoint(100.0 * (i + 1), 200));
        range->SetDataPointScreenPoint(i, 1, CQelPPoint(100.0 * (i + 1), 350));
    }
    PolygonRecorder rec;
    range->GetChartImpl()->OnDrawSeries(&rec, kDiagram, range);
    // The upper edge, then the lower one walked back.
    ASSERT_EQ(2u, rec.polygons.size());
    EXPECT_EQ((std::vector<double>{100, 200, 200, 200}), rec.polygons[0]);
    EXPECT_EQ((std::vector<double>{200, 350, 100, 350}), rec.polygons[1]);
}

TEST_F(ChartXYKinds, TheAreaKeyIs28By9) {
    CQelPChartSeries* s = Add(11, 1);
    EXPECT_EQ(CQelPSize(28.0, 9.0), s->GetChartImpl()->GetLegendKeySize(s, -1));
    chart.SetScaleRatio(CQelPSize(2.0, 2.0));
    EXPECT_EQ(CQelPSize(56.0, 18.0), s->GetChartImpl()->GetLegendKeySize(s, -1));
}

// --- bars -----------------------------------------------------------------------

class ChartBars : public ChartXYKinds {
protected:
    // Three column series of one value each at X 5 (x 500), value 50 (y 200).
    void Make(int nType, int nOverlap) {
        X()->m_nColumnGapPercent = 150;
        X()->m_nColumnOverlapPercent = nOverlap;
        for (int i = 0; i < 3; ++i) {
            bars[i] = Add(8, nType);
            bars[i]->AddDataPoint(50.0);
        }
        for (int i = 0; i < 3; ++i) {
            X()->m_nColumnGapPercent = 150;
            X()->m_nColumnOverlapPercent = nOverlap;
            bars[i]->SetDataPointScreenPoint(0, 0, CQelPPoint(500, 200));
            if (nType == 2) bars[i]->SetDataPointScreenPoint(0, 1, CQelPPoint(500, 300));
        }
        chart.AssignBarPositions();
        for (int i = 0; i < 3; ++i) DYNAMIC_DOWNCAST(CQelPChartBarSeries, bars[i])->UpdateBarsCount();
    }
    CQelPRect Bounds(int i) {
        bars[i]->GetChartImpl()->OnCalcDataPointBounds(bars[i]->GetDataPointAt(0), kDiagram, bars[i], 0);
        return bars[i]->GetDataPointBounds(0);
    }
    CQelPChartSeries* bars[3] = {};
};

TEST_F(ChartBars, ThreeGroupedBarsAreAFourAndAHalfthWideAndCentred) {
    Make(1, 0);
    const double w = 100.0 / 4.5;
    for (int i = 0; i < 3; ++i) {
        const CQelPRect r = Bounds(i);
        EXPECT_NEAR(500.0 - 1.5 * w + i * w, r.left, 1e-9) << i;
        EXPECT_NEAR(w, r.Width(), 1e-9) << i;
        EXPECT_EQ(200.0, r.top);
        EXPECT_EQ(399.0, r.bottom);  // one short of the baseline at 400
    }
}

// On an X axis that places the points by their values a bar ends at its
// point; on one that places them by index (index mode) it starts there,
// whatever X values the points carry.
TEST_F(ChartBars, BarsEndAtTheirPointOnAValueAxisOnly) {
    Make(1, 0);
    CQelPChartAxisX* x = DYNAMIC_DOWNCAST(CQelPChartAxisX, X());
    ASSERT_NE(nullptr, x);
    for (int i = 0; i < 3; ++i) bars[i]->SetDataPointValue(0, 5.0, CQelPChartValue::ComponentX);
    x->m_bIsNumeric = TRUE;
    const double w = 100.0 / 4.5;
    EXPECT_TRUE(x->IsValueAxis());
    EXPECT_NEAR(500.0 - 2.5 * w, Bounds(0).left, 1e-9);
    bars[0]->SetIndexMode(TRUE);
    ASSERT_TRUE(x->IsIndexMode());
    EXPECT_FALSE(x->IsValueAxis());
    EXPECT_NEAR(500.0 - 1.5 * w, Bounds(0).left, 1e-9);
    EXPECT_NEAR(w, Bounds(0).Width(), 1e-9);
}

TEST_F(ChartBars, OverlapWidensTowardsTheNeighbours) {
    Make(1, 50);
    const double w = 100.0 / 4.5, o = 0.5 * w * 0.5;
    const CQelPRect first = Bounds(0), middle = Bounds(1), last = Bounds(2);
    EXPECT_NEAR(500.0 - 1.5 * w, first.left, 1e-9);
    EXPECT_NEAR(w + o, first.Width(), 1e-9);
    EXPECT_NEAR(500.0 - 0.5 * w - o / 2.0, middle.left, 1e-9);
    EXPECT_NEAR(w + o, middle.Width(), 1e-9);
    EXPECT_NEAR(500.0 + 0.5 * w - o, last.left, 1e-9);
    EXPECT_NEAR(w + o, last.Width(), 1e-9);
}

TEST_F(ChartBars, StackedBarsWithFullOverlapAreOneCentredBar) {
    Make(2, 100);
    const CQelPRect r = Bounds(1);
    EXPECT_NEAR(100.0 / 2.5, r.Width(), 1e-9);
    EXPECT_NEAR(500.0, (r.left + r.right) / 2.0, 1e-9);
    EXPECT_EQ(200.0, r.top);
    EXPECT_EQ(300.0, r.bottom);  // down to the stacked base, not the baseline
}

TEST_F(ChartBars, ANegativeColumnIsPulledInAtTheTop) {
    Make(1, 0);
    bars[0]->SetDataPointValue(0, -25.0);
    bars[0]->SetDataPointScreenPoint(0, 0, CQelPPoint(500, 500));
    const CQelPRect r = Bounds(0);
    EXPECT_EQ(401.0, r.top);
    EXPECT_EQ(400.0, r.bottom);  // clipped to the diagram
}

// With the baseline inside the plot (Y from -50 to 50: 0 at y 200) a column
// keeps off the baseline's line: a positive one ends a pixel above it, a
// negative one starts a pixel below it.
TEST_F(ChartBars, AColumnLeavesTheBaselineInsideThePlotUncovered) {
    struct Case {
        double value, y;  // the point's value and its screen y
        double top, bottom;
    } cases[] = {{25.0, 100.0, 100.0, 199.0}, {-25.0, 300.0, 201.0, 300.0}};
    Make(1, 0);
    Y()->m_dblMinDisplayedValue = -50.0;
    Y()->m_dblMaxDisplayedValue = 50.0;
    for (const Case& c : cases) {
        bars[0]->SetDataPointValue(0, c.value);
        bars[0]->SetDataPointScreenPoint(0, 0, CQelPPoint(500, c.y));
        const CQelPRect r = Bounds(0);
        EXPECT_EQ(c.top, r.top) << c.value;
        EXPECT_EQ(c.bottom, r.bottom) << c.value;
    }
}

TEST_F(ChartBars, LabelsSitByPosition) {
    Make(1, 0);
    CQelPChartSeries* s = bars[1];
    s->SetDataLabelsVisible(TRUE);
    const CQelPRect B = Bounds(1);
    s->GetSeriesFormat().dataLabel.options.distance = 4.0;
    // Position 4: outside the value end.
    s->GetSeriesFormat().dataLabel.options.position = 4;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(0), kDiagram, s, 0);
    const CQelPRect outside = s->GetDataLabelRect(0);
    EXPECT_DOUBLE_EQ(B.top - 4.0, outside.bottom);
    EXPECT_DOUBLE_EQ((B.left + B.right) / 2.0, (outside.left + outside.right) / 2.0);
    // Position 3: inside at the base, m = length x 4 x 0.5 / 100.
    s->GetSeriesFormat().dataLabel.options.position = 3;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(0), kDiagram, s, 0);
    EXPECT_DOUBLE_EQ(B.bottom - B.Height() * 4.0 * 0.5 / 100.0, s->GetDataLabelRect(0).bottom);
}

TEST_F(ChartBars, AStacked2DColumnLabelAtPositionZeroSitsInsideAtTheBase) {
    Make(2, 0);
    CQelPChartSeries* s = bars[0];
    s->SetDataLabelsVisible(TRUE);
    s->GetSeriesFormat().dataLabel.options.position = 0;
    s->GetSeriesFormat().dataLabel.options.distance = 0.0;
    const CQelPRect B = Bounds(0);
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(0), kDiagram, s, 0);
    EXPECT_DOUBLE_EQ(B.bottom, s->GetDataLabelRect(0).bottom);
}

TEST_F(ChartBars, AZeroLengthBarIsNeverNegative) {
    Make(1, 0);
    CQelPChartSeries* s = bars[0];
    s->SetDataLabelsVisible(TRUE);
    s->SetDataPointBounds(0, CQelPRect(480, 400, 500, 400));
    s->SetDataPointValue(0, -0.0);
    s->GetSeriesFormat().dataLabel.options.position = 4;
    s->GetSeriesFormat().dataLabel.options.distance = 2.0;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(0), kDiagram, s, 0);
    EXPECT_DOUBLE_EQ(398.0, s->GetDataLabelRect(0).bottom);  // above, as a positive bar
}

TEST_F(ChartBars, ACustomWidthAndAnOffsetPlaceTheBarOnItsOwn) {
    Make(1, 0);
    CQelPChartBarSeries* bar = DYNAMIC_DOWNCAST(CQelPChartBarSeries, bars[1]);
    // Half a category wide (50 of 100 pixels), centred on the point.
    bar->m_bCustomWidth = TRUE;
    bar->m_nWidthPercent = 50;
    CQelPRect r = Bounds(1);
    EXPECT_DOUBLE_EQ(475.0, r.left);
    EXPECT_DOUBLE_EQ(525.0, r.right);
    // An offset of 40 % of half a category (20 pixels): the bar, as wide as
    // a single one (100 / 2.5), starts that far right of the point less half
    // its width.
    bar->m_bCustomWidth = FALSE;
    bar->m_bCustomOffset = TRUE;
    bar->m_nOffsetPercent = 40;
    r = Bounds(1);
    EXPECT_DOUBLE_EQ(500.0, r.left);
    EXPECT_DOUBLE_EQ(540.0, r.right);
    bar->m_bCustomWidth = TRUE;
    r = Bounds(1);
    EXPECT_DOUBLE_EQ(495.0, r.left);
    EXPECT_DOUBLE_EQ(545.0, r.right);
    EXPECT_EQ(200.0, r.top);
}

TEST_F(ChartBars, AFlatRangeBarGetsOnePixel) {
    Make(CQelPChartSeries::TypeRange, 0);
    bars[0]->SetDataPointScreenPoint(0, 1, CQelPPoint(500, 200));  // start and end alike
    const CQelPRect r = Bounds(0);
    EXPECT_EQ(199.0, r.top);
    EXPECT_EQ(200.0, r.bottom);
}

TEST_F(ChartBars, CentredAndInsideLabelsTakeTheirCentreAsAnchor) {
    Make(1, 0);
    CQelPChartSeries* s = bars[1];
    s->SetDataLabelsVisible(TRUE);
    s->SetDataLabelLeaderLine(TRUE);
    const CQelPRect B = Bounds(1);
    s->GetSeriesFormat().dataLabel.options.distance = 10.0;
    s->GetSeriesFormat().dataLabel.options.position = 1;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(0), kDiagram, s, 0);
    CQelPRect label = s->GetDataLabelRect(0);
    EXPECT_DOUBLE_EQ((B.left + B.right) / 2.0, (label.left + label.right) / 2.0);
    EXPECT_DOUBLE_EQ((B.top + B.bottom) / 2.0, (label.top + label.bottom) / 2.0);
    CQelPPoint p1, p2, p3;
    EXPECT_FALSE(s->GetDataPointShapePoints(0, p1, p2, p3));  // no connector
    // Position 2: inside at the value end, m = length x 10 x 0.5 / 100.
    s->GetSeriesFormat().dataLabel.options.position = 2;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(0), kDiagram, s, 0);
    label = s->GetDataLabelRect(0);
    EXPECT_DOUBLE_EQ(B.top + B.Height() * 10.0 * 0.5 / 100.0, label.top);
    EXPECT_FALSE(s->GetDataPointShapePoints(0, p1, p2, p3));
}

TEST_F(ChartBars, MarkersAndErrorBarsSitOnTheOuterEdgeAndTheMiddle) {
    Make(1, 0);
    CQelPChartSeries* s = bars[0];
    const CQelPRect B = Bounds(0);
    CQelPBaseChartImpl* impl = s->GetChartImpl();
    EXPECT_EQ(CQelPPoint((B.left + B.right) / 2.0, B.top), impl->GetMarkerPoint(s->GetDataPointAt(0), s, 0));
    EXPECT_EQ(CQelPPoint((B.left + B.right) / 2.0, 123.0), impl->GetErrorBarOrigin(CQelPPoint(7.0, 123.0), s, 0));
    s->SetDataPointValue(0, -25.0);
    EXPECT_EQ(CQelPPoint((B.left + B.right) / 2.0, B.bottom), impl->GetMarkerPoint(s->GetDataPointAt(0), s, 0));
    X()->m_bIsVertical = TRUE;
    EXPECT_EQ(CQelPPoint(B.left, (B.top + B.bottom) / 2.0), impl->GetMarkerPoint(s->GetDataPointAt(0), s, 0));
    EXPECT_EQ(CQelPPoint(7.0, (B.top + B.bottom) / 2.0), impl->GetErrorBarOrigin(CQelPPoint(7.0, 123.0), s, 0));
}

TEST(ChartBarRect, TheBarIsOffsetWithinItsGroupAndSpansToTheBaseline) {
    // Bar 1 of 3, 10 wide: offset 10 - 15 = -5 from the point.
    EXPECT_EQ(CQelPRect(95.0, 50.0, 105.0, 200.0),
              CQelPBarChartImpl::CalcBarRect(100.0, 50.0, 10.0, 1, 3, 200.0, FALSE));
    EXPECT_EQ(CQelPRect(100.0, 45.0, 200.0, 55.0),
              CQelPBarChartImpl::CalcBarRect(100.0, 50.0, 10.0, 1, 3, 200.0, TRUE));
    EXPECT_EQ(CQelPRect(30.0, 45.0, 100.0, 55.0), CQelPBarChartImpl::CalcBarRect(100.0, 50.0, 10.0, 1, 3, 30.0, TRUE));
}

TEST_F(ChartBars, BarsAreDrawnFromTheirBounds) {
    Make(1, 0);
    for (int i = 0; i < 3; ++i) Bounds(i);
    bars[0]->GetChartImpl()->OnDrawSeries(&gm, kDiagram, bars[0]);
    ASSERT_EQ(1, gm.Count("FillRectangle"));
    EXPECT_NEAR(500.0 - 1.5 * 100.0 / 4.5, gm.Find("FillRectangle")->args[0], 1e-9);
}

TEST_F(ChartXYKinds, HistogramLinesStartAtTheBaseline) {
    CQelPChartSeries* s = Add(10, 1);
    s->AddDataPoint(50.0);
    s->SetDataPointScreenPoint(0, 0, CQelPPoint(300, 200));
    s->GetChartImpl()->OnCalcDataPointBounds(s->GetDataPointAt(0), kDiagram, s, 0);
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(1, gm.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{300, 400, 300, 200}), LineAt(gm, 0));

    // A fixed origin: from the origin value.
    CQelPChartHistogramSeries* h = DYNAMIC_DOWNCAST(CQelPChartHistogramSeries, s);
    h->m_bAutoOrigin = FALSE;
    h->m_dblOrigin = 25.0;
    gm.calls.clear();
    s->GetChartImpl()->OnCalcDataPointBounds(s->GetDataPointAt(0), kDiagram, s, 0);
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    EXPECT_EQ((std::vector<double>{300, 300, 300, 200}), LineAt(gm, 0));
}

// --- bubbles --------------------------------------------------------------------

class ChartBubbles : public ChartXYKinds {
protected:
    void SetUp() override {
        ChartXYKinds::SetUp();
        s = Add(13, 1);
        for (int i = 0; i < 5; ++i) {
            CQelPChartDataPoint* point = new CQelPChartDataPoint(50.0);
            point->values.SetAtGrow(3, NULL, FALSE, 10.0);
            s->AddDataPoint(point);
            s->SetDataPointScreenPoint(i, 0, CQelPPoint(100.0 * (i + 1), 200));
            s->SetDataPointScreenPoint(i, 1, CQelPPoint(7.9, 7.9));
        }
        for (int i = 0; i < 5; ++i) s->GetChartImpl()->OnCalcDataPointBounds(s->GetDataPointAt(i), kDiagram, s, i);
    }
    CQelPChartSeries* s = NULL;
};

TEST_F(ChartBubbles, ADiameterOf7Point9HasRadius3) {
    EXPECT_EQ(CQelPRect(97, 197, 103, 203), s->GetDataPointBounds(0));
}

TEST_F(ChartBubbles, TheNeighboursOfTheVisibleRangeAreDrawnAndTheMarkerSizeStays) {
    // Index mode with a fixed unit: X 3 to 3 shows the points 2 and 3.
    s->SetIndexMode(TRUE);
    X()->m_bFixedMajorUnit = TRUE;
    X()->m_dblMinDisplayedValue = 3.0;
    X()->m_dblMaxDisplayedValue = 3.0;
    ASSERT_EQ(2, s->GetMinDataPointIndex());
    ASSERT_EQ(3, s->GetMaxDataPointIndex());
    s->GetSeriesFormat().marker.size = 7;
    s->GetSeriesFormat().marker.scaleRatio = CQelPSize(1.0, 1.0);
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    ASSERT_EQ(4, gm.Count("FillEllipse"));  // 1 to 4
    EXPECT_EQ(200.0, gm.Find("FillEllipse", 0)->args[0]);
    EXPECT_EQ(500.0, gm.Find("FillEllipse", 3)->args[0]);
    // As wide as the diameter truncated to 7. The series keeps its size: the
    // bubbles are drawn from a copy of the marker format, since writing each
    // bubble's size into the series' format would lose the user's marker
    // size at every paint.
    EXPECT_EQ(3.5, gm.Find("FillEllipse")->args[2]);
    EXPECT_EQ(7, s->GetSeriesFormat().marker.size);
    s->GetSeriesFormat().marker.size = 12;
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    EXPECT_EQ(12, s->GetSeriesFormat().marker.size);
}

TEST_F(ChartBubbles, ACentredLabelSitsOnTheBubbleAndTheKeyIsAsTallAsItsRectangle) {
    s->SetDataLabelsVisible(TRUE);
    s->GetSeriesFormat().dataLabel.options.position = 1;
    s->GetSeriesFormat().dataLabel.options.distance = 100.0;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(2), kDiagram, s, 2);
    const CQelPRect r = s->GetDataLabelRect(2);
    ASSERT_FALSE(r.IsRectEmpty());
    EXPECT_DOUBLE_EQ(300.0, (r.left + r.right) / 2.0);
    EXPECT_DOUBLE_EQ(200.0, (r.top + r.bottom) / 2.0);

    // A key 20 high at a vertical scale of 2: a bubble of size 10.
    chart.SetScaleRatio(CQelPSize(1.0, 2.0));
    s->GetSeriesFormat().marker.scaleRatio = CQelPSize(1.0, 1.0);
    s->GetChartImpl()->OnDrawLegendKey(&gm, CQelPRect(0.0, 0.0, 30.0, 20.0), s->GetSeriesFormat(), s, -1);
    const RecordingGraphicsManager::Call* key = gm.Find("FillEllipse");
    ASSERT_NE(nullptr, key);
    EXPECT_EQ((std::vector<double>{15.0, 10.0, 5.0, 5.0}),
              std::vector<double>(key->args.begin(), key->args.begin() + 4));
}

TEST_F(ChartBubbles, PointsWithoutBoundsAreNotDrawn) {
    s->SetDataPointBounds(1, CQelPRect(200.0, 200.0, 200.0, 200.0));
    s->SetDataPointBounds(3, CQelPRect(400.0, 197.0, 400.0, 203.0));  // no width
    s->GetChartImpl()->OnDrawSeries(&gm, kDiagram, s);
    EXPECT_EQ(3, gm.Count("FillEllipse"));
    for (int i = 0; i < 3; ++i) {
        const double x = gm.Find("FillEllipse", i)->args[0];
        EXPECT_TRUE(x != 200.0 && x != 400.0) << x;
    }
}

TEST_F(ChartBubbles, ALabelAtDistance100SitsTwoRadiiAway) {
    s->SetDataLabelsVisible(TRUE);
    s->SetDataLabelAngle(90.0);
    s->GetSeriesFormat().dataLabel.options.distance = 100.0;
    s->GetChartImpl()->OnCalcDataLabelRect(&gm, s->GetDataPointAt(2), kDiagram, s, 2);
    const CQelPRect r = s->GetDataLabelRect(2);
    ASSERT_FALSE(r.IsRectEmpty());
    // r = 7.9 / 2; B = 100 x r / 100 + r.
    EXPECT_DOUBLE_EQ(300.0 + 7.9 + r.Width() / 2.0, (r.left + r.right) / 2.0);
}

}  // namespace

namespace {

// --- 3-D kinds, laid out and painted whole -------------------------------------------

// A 3-D chart of one series of five values, laid out and painted.
struct Painted3D {
    explicit Painted3D(int nCategory, std::vector<double> values = {3.0, 5.0, 2.0, 6.0, 4.0}) {
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        chart.SetChartType(nCategory, 1);
        series = chart.CreateSeries(nCategory, 1);
        chart.AddSeries(series);
        for (double v : values) series->AddDataPoint(v);
        gm.BeginDraw();
        chart.OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
        gm.EndDraw();
    }
    // The highest screen y of a point's box.
    double Top(int i) const {
        const CQelPChartShape3D* shape = series->GetDataPointShape3D(i);
        double top = 1e9;
        for (int k = 0; shape != nullptr && k < shape->m_sides.GetSize(); ++k)
            top = std::min(top, shape->m_sides[k].m_rectBounds.top);
        return top;
    }
    int Shapes() const {
        int n = 0;
        for (int i = 0; i < series->GetDataPointCount(); ++i) n += series->GetDataPointShape3D(i) != nullptr ? 1 : 0;
        return n;
    }
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = nullptr;
    RecordingGraphicsManager gm;
};

TEST(Chart3DKinds, EveryColumnIsABoxAndTheBoxesArePainted) {
    Painted3D p(21);
    EXPECT_EQ(5, p.Shapes());
    // A larger value makes a box that reaches higher on screen.
    EXPECT_LT(p.Top(3), p.Top(2));
    EXPECT_GT(p.series->GetDataPointBounds(3).Width(), 0.0);
    EXPECT_GT(p.gm.Count("FillGeometry"), 5);
}

TEST(Chart3DKinds, ALineIsARibbonPerSegment) {
    Painted3D p(23);
    // Four segments: the last point starts none.
    EXPECT_EQ(4, p.Shapes());
    EXPECT_EQ(nullptr, p.series->GetDataPointShape3D(4));
    EXPECT_GT(p.gm.Count("FillGeometry"), 4);
}

// Which of the six sides of a point's shape are hidden.
std::vector<int> HiddenSides(const CQelPChartSeries* series, int i) {
    std::vector<int> hidden;
    const CQelPChartShape3D* shape = series->GetDataPointShape3D(i);
    for (int k = 0; shape != nullptr && k < shape->m_sides.GetSize(); ++k)
        if (shape->m_sides[k].m_bHidden) hidden.push_back(k);
    return hidden;
}

TEST(Chart3DKinds, AreaSegmentsHideTheFacesWhereTheyMeet) {
    Painted3D p(24);
    ASSERT_EQ(4, p.Shapes());
    EXPECT_EQ(std::vector<int>{3}, HiddenSides(p.series, 0));
    EXPECT_EQ((std::vector<int>{2, 3}), HiddenSides(p.series, 1));
    EXPECT_EQ((std::vector<int>{2, 3}), HiddenSides(p.series, 2));
    EXPECT_EQ(std::vector<int>{2}, HiddenSides(p.series, 3));
    // The last point's bounds are the side 3 of the segment before it.
    const CQelPRect& side = p.series->GetDataPointShape3D(3)->m_sides[3].m_rectBounds;
    const CQelPRect last = p.series->GetDataPointBounds(4);
    EXPECT_EQ(std::min(side.left, side.right), last.left);
    EXPECT_EQ(std::max(side.top, side.bottom), last.bottom);
    EXPECT_GT(p.gm.Count("FillGeometry"), 4);

    Painted3D one(24, {3.0, 5.0});
    ASSERT_EQ(1, one.Shapes());
    EXPECT_TRUE(HiddenSides(one.series, 0).empty());
}

}  // namespace
