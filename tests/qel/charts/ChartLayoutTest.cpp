// The chart's layout of a 600 x 400 chart measured by the recording manager
// (8 pixels a character, 12 high): title, legend, data table, plot area and
// the side-by-side positions of bars.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTernaryAxis.h"
#include "CQelPChartVisualObject.h"
#include "ChartPlotAxes.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

class ChartLayout : public ::testing::Test {
protected:
    void SetUp() override {
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        // The chart area is then the chart rectangle.
        chart.m_chartAreaFormat.innerMargin = CQelPSize(0.0, 0.0);
    }
    CQelPChartSeries* Add(int category, int type, const char* name = "") {
        CQelPChartSeries* series = chart.CreateSeries(category, type);
        chart.AddSeries(series);
        series->SetName(CString(name));
        series->AddDataPoint(3.0);
        series->AddDataPoint(5.0);
        return series;
    }
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
};

TEST_F(ChartLayout, WithoutSeriesThePlotAreaIsTheChartAreaLessTheMargins) {
    chart.m_bShowTitle = FALSE;
    chart.RecalcLayout(&gm);
    // Margins 8 left and right, 4 top and bottom; no legend room.
    EXPECT_EQ(CQelPRect(8.0, 4.0, 592.0, 396.0), chart.m_rectPlotArea);
    EXPECT_EQ(chart.m_rectPlotArea, chart.m_rectDiagram);
}

// A ternary chart lays its three axes out in the plot area, which is its
// diagram: each triangle is the one its final labels leave in the plot.
TEST_F(ChartLayout, ATernaryChartPlacesItsTriangleInThePlotArea) {
    chart.SetChartType(20, 1);
    CQelPChartSeries* series = Add(20, 1);
    series->SetDataPointValue(0, 4.0, 3);
    series->SetDataPointValue(0, 2.0, 4);
    chart.RecalcLayout(&gm);
    EXPECT_EQ(chart.m_rectPlotArea, chart.m_rectDiagram);
    for (int id = CQelPChartVisualObject::AxisTernary1; id <= CQelPChartVisualObject::AxisTernary3; ++id) {
        CQelPChartTernaryAxis* axis = DYNAMIC_DOWNCAST(CQelPChartTernaryAxis, chart.GetChartAxis(id));
        ASSERT_NE(nullptr, axis);
        EXPECT_TRUE(axis->m_bScaleComputed) << id;
        EXPECT_GT(axis->m_szMaxLabelSize.width, 0.0) << id;
        const CQelPRect laid = axis->m_rectTriangle;
        axis->CalcAxisLine(chart.m_rectPlotArea, FALSE);
        EXPECT_EQ(laid, axis->m_rectTriangle) << id;
        EXPECT_GE(laid.left, chart.m_rectPlotArea.left) << id;
        EXPECT_LE(laid.right, chart.m_rectPlotArea.right) << id;
    }
}

// A series that measures its caption.
class CaptionedSeries : public CQelPChartSeries {
public:
    explicit CaptionedSeries(CQelPChartVisualObject* pChart) : CQelPChartSeries(pChart, 1, 1) {}
    void OnCalcCaptionSize(CQelPGraphicsManager*) override { ++measured; }
    int measured = 0;
};

// Each visible series measures its caption before the layout.
TEST_F(ChartLayout, EveryVisibleSeriesMeasuresItsCaption) {
    CaptionedSeries* shown = new CaptionedSeries(&chart);
    CaptionedSeries* hidden = new CaptionedSeries(&chart);
    chart.AddSeries(shown);
    chart.AddSeries(hidden);
    hidden->SetVisible(FALSE);
    chart.RecalcLayout(&gm);
    EXPECT_EQ(1, shown->measured);
    EXPECT_EQ(0, hidden->measured);
}

TEST_F(ChartLayout, ALegendAtTheTopSitsSixPixelsBelowTheTitleAndThePlotBelowIt) {
    chart.SetTitle(_T("Traffic"));
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendTop;
    Add(1, 1, "In");
    chart.RecalcLayout(&gm);
    ASSERT_FALSE(chart.m_rectTitle.IsRectEmpty());
    EXPECT_DOUBLE_EQ(chart.m_rectTitle.bottom + 6.0, chart.m_rectLegend.top);
    EXPECT_GT(chart.m_rectLegend.Height(), 0.0);
    EXPECT_GT(chart.m_rectPlotArea.top, chart.m_rectLegend.bottom);
    // Centred in the chart area.
    EXPECT_DOUBLE_EQ(600.0 - chart.m_rectLegend.right, chart.m_rectLegend.left);
}

TEST_F(ChartLayout, ALegendOverThePlotLeavesThePlotItsWidthAndKeepsItsPlace) {
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendRight;
    Add(1, 1, "In");
    chart.m_bLegendOverlapsPlot = TRUE;
    chart.RecalcLayout(&gm);
    EXPECT_EQ(CQelPRect(8.0, 4.0, 592.0, 396.0), chart.m_rectPlotArea);
    ASSERT_GT(chart.m_rectLegend.Width(), 0.0);
    EXPECT_DOUBLE_EQ(594.0, chart.m_rectLegend.right);  // the legend margin from the right edge
    EXPECT_DOUBLE_EQ(200.0, (chart.m_rectLegend.top + chart.m_rectLegend.bottom) / 2.0);
    // Beside the plot: the legend's width and twice its margin instead of
    // the right margin.
    chart.m_bLegendOverlapsPlot = FALSE;
    chart.RecalcLayout(&gm);
    EXPECT_DOUBLE_EQ(600.0 - chart.m_rectLegend.Width() - 12.0, chart.m_rectPlotArea.right);
    EXPECT_DOUBLE_EQ(8.0, chart.m_rectPlotArea.left);
    EXPECT_DOUBLE_EQ(594.0, chart.m_rectLegend.right);
}

TEST_F(ChartLayout, TheTitleAlignedTrailingEndsFivePixelsLeftOfTheRightEdge) {
    chart.SetTitle(_T("Traffic"));
    chart.m_titleFormat.textFormat.SetTextAlignment(1);
    chart.RecalcLayout(&gm);
    EXPECT_DOUBLE_EQ(595.0, chart.m_rectTitle.right);
    EXPECT_DOUBLE_EQ(5.0, chart.m_rectTitle.top);  // the title margin's horizontal value
    chart.m_titleFormat.textFormat.SetTextAlignment(0);
    chart.RecalcLayout(&gm);
    EXPECT_DOUBLE_EQ(5.0, chart.m_rectTitle.left);
}

TEST_F(ChartLayout, ADataTableOfNamelessSeriesWithoutKeysHasNoHeaderAndARowEach) {
    chart.m_dataTableFormat.showLegendKeys = 0;
    for (int i = 0; i < 3; ++i) Add(8, 1);
    ASSERT_TRUE(chart.CanShowDataTable());
    double header = -1.0, height = 0.0, row = 0.0, key = 0.0;
    ASSERT_TRUE(chart.CalcDataTableSize(&gm, header, height, row, key));
    EXPECT_DOUBLE_EQ(0.0, header);
    // Margins 2 above and below "XYZ", 12 high.
    EXPECT_DOUBLE_EQ(16.0, row);
    EXPECT_DOUBLE_EQ(3.0 * row, height);
}

TEST_F(ChartLayout, TheDataTableHeaderIsAtMostAQuarterOfTheChartWidth) {
    Add(8, 1, "A series whose name runs on and on and on and on and on and on");
    double header = 0.0, height = 0.0, row = 0.0, key = 0.0;
    ASSERT_TRUE(chart.CalcDataTableSize(&gm, header, height, row, key));
    EXPECT_DOUBLE_EQ(150.0, header);
    chart.m_bShowDataTable = TRUE;
    chart.RecalcLayout(&gm);
    EXPECT_FALSE(chart.m_rectDataTable.IsRectEmpty());
    EXPECT_DOUBLE_EQ(row, chart.m_rectDataTable.Height());
}

TEST_F(ChartLayout, AThreeDimensionalChartShowsNoDataTable) {
    Add(21, 1);
    chart.SetChartType(21, 1);
    chart.m_bShowDataTable = TRUE;
    EXPECT_FALSE(chart.CanShowDataTable());
    chart.RecalcLayout(&gm);
    EXPECT_TRUE(chart.m_rectDataTable.IsRectEmpty());
}

TEST_F(ChartLayout, ClusteredBarsTakeNextPositionsAndStacksOneEach) {
    CQelPChartSeries* a = Add(8, 1);
    CQelPChartSeries* b = Add(8, 1);
    chart.AssignBarPositions();
    EXPECT_EQ(0, a->m_nBarPosition);
    EXPECT_EQ(1, b->m_nBarPosition);

    chart.RemoveSeries(-1);
    CQelPChartSeries* s1 = Add(8, 2);
    CQelPChartSeries* s2 = Add(8, 2);
    CQelPChartSeries* s3 = Add(8, 2);
    s3->SetStackGroup(1);
    chart.AssignBarPositions();
    EXPECT_EQ(0, s1->m_nBarPosition);
    EXPECT_EQ(0, s2->m_nBarPosition);
    EXPECT_EQ(1, s3->m_nBarPosition);
}

// The side-by-side counts follow the visible series on every paint, also on
// one that keeps the screen points of the last layout.
TEST_F(ChartLayout, SideBySideCountsFollowTheVisibleSeriesWithoutALayout) {
    for (int category : {8, 27}) {
        CQelPChartVisualObject kinds;
        kinds.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        CQelPChartSeries* first = kinds.CreateSeries(category, 1);
        CQelPChartSeries* second = kinds.CreateSeries(category, 1);
        kinds.AddSeries(first);
        kinds.AddSeries(second);
        first->AddDataPoint(3.0);
        second->AddDataPoint(4.0);
        const auto count = [&]() {
            if (CQelPChartBarSeries* bar = DYNAMIC_DOWNCAST(CQelPChartBarSeries, first)) return bar->m_nBarsCount;
            return DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, first)->m_nBoxesCount;
        };
        kinds.RecalcLayout(&gm);
        kinds.CalcSeriesScreenPositions(&gm, TRUE);
        EXPECT_EQ(2, count()) << category;
        second->SetVisible(FALSE);
        kinds.CalcSeriesScreenPositions(&gm, FALSE);
        EXPECT_EQ(1, count()) << category;
    }
}

// A 3-D line pass gives the box the thickness of half an X unit: its points
// were projected through the box as it was, so the pass asks for the layout
// and the pass again (as for a change of the depth), else they would stay
// off the new box until the next change of the chart.
TEST_F(ChartLayout, AThreeDimensionalPassThatReshapesTheBoxAsksForAnotherLayout) {
    chart.SetChartType(23, 1);
    Add(23, 1);
    chart.RecalcLayout(&gm);
    CQelPChartDiagram3D* diagram = chart.GetDiagram3D();
    ASSERT_FALSE(diagram->m_bRecalc);
    const double dblBefore = diagram->m_dblThickness;
    const BOOL bAgain = chart.CalcSeriesScreenPositions(&gm, TRUE);
    ASSERT_NE(dblBefore, diagram->m_dblThickness);
    EXPECT_TRUE(bAgain);
    chart.RecalcLayout(&gm);
    EXPECT_FALSE(chart.CalcSeriesScreenPositions(&gm, TRUE));
}

TEST_F(ChartLayout, TheHostHearsOfEachLayoutWithLParamZero) {
    TestWindow parent;
    HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hOwner);
    MessageRecorder messages(parent.Hwnd());
    chart.SetID(7);
    chart.SetOwner(CWnd::FromHandle(hOwner));
    chart.SetDirty(TRUE, FALSE);
    chart.RecalcLayout(&gm);
    EXPECT_EQ(std::vector<WPARAM>{7}, messages.WParamsOf(QelM_ON_CHART_AFTER_RECALC_LAYOUT));
    for (const auto& e : messages.entries())
        if (e.msg == QelM_ON_CHART_AFTER_RECALC_LAYOUT) EXPECT_EQ(0, e.lParam);
    EXPECT_FALSE(chart.IsDirty());
    chart.SetOwner(NULL);
}

// Candidates are tried in the angles of the implementations, which place a
// found label at the point's angle: 0 straight up, turning clockwise. Angles
// read from the right and turning the other way would test one place free
// and have the label drawn in another, over what it was to avoid.
TEST_F(ChartLayout, LabelCandidatesTurnClockwiseFromUpAsTheImplementationsPlaceThem) {
    const CQelPPoint pt(100.0, 100.0);
    const CQelPSize size(20.0, 10.0);
    EXPECT_EQ(CQelPRect(90.0, 80.0, 110.0, 90.0), CQelPChartVisualObject::CalcLabelRect(pt, size, 0.0, 10.0, FALSE));
    EXPECT_EQ(CQelPRect(110.0, 95.0, 130.0, 105.0), CQelPChartVisualObject::CalcLabelRect(pt, size, 90.0, 10.0, FALSE));
    EXPECT_EQ(CQelPRect(90.0, 110.0, 110.0, 120.0),
              CQelPChartVisualObject::CalcLabelRect(pt, size, 180.0, 10.0, FALSE));
    // Straight placement: left below angle 1, else right.
    EXPECT_EQ(CQelPRect(80.0, 95.0, 100.0, 105.0), CQelPChartVisualObject::CalcLabelRect(pt, size, 0.0, 10.0, TRUE));
}

// A chart whose hook fixes the primary X axis' title rectangle.
class FixedTitleChart : public CQelPChartVisualObject {
public:
    BOOL OnGetAxisTitleRect(CQelPChartAxis* pAxis, CQelPRect& rect) override {
        if (pAxis == NULL || pAxis->GetAxisId() != AxisPrimaryX)
            return CQelPChartVisualObject::OnGetAxisTitleRect(pAxis, rect);
        rect = CQelPRect(5.0, 6.0, 50.0, 20.0);
        return TRUE;
    }
};

// The title rectangle a hook answers for is kept by every layout pass, in a
// 2-D chart (where a later pass centres titles on their axis) and in a 3-D one
// (where the layout otherwise keeps only the title's size).
TEST(ChartAxisTitleHook, TheLayoutKeepsTheRectangleTheHookGives) {
    const int categories[] = {1, 21};
    for (int category : categories) {
        FixedTitleChart chart;
        RecordingGraphicsManager gm;
        chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
        chart.SetChartType(category, 1);
        CQelPChartSeries* series = chart.CreateSeries(category, 1);
        chart.AddSeries(series);
        series->AddDataPoint(3.0);
        series->AddDataPoint(5.0);
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        x->m_bShowTitle = TRUE;
        chart.RecalcLayout(&gm);
        EXPECT_EQ(CQelPRect(5.0, 6.0, 50.0, 20.0), x->m_rectTitle) << category;
    }
}

TEST(ChartRowRects, ARowInsideTheArraysTakesBothRectanglesAndOthersChangeNothing) {
    CQelPChartVisualObject chart;
    // No rows yet: nothing is stored.
    chart.SetRowRects(0, CQelPRect(1.0, 2.0, 3.0, 4.0), CQelPRect(5.0, 6.0, 7.0, 8.0));
    EXPECT_EQ(0, (int)chart.m_arRowRects1.GetSize());
    EXPECT_EQ(0, (int)chart.m_arRowRects2.GetSize());
    chart.m_arRowRects1.SetSize(3);
    chart.m_arRowRects2.SetSize(3);
    chart.SetRowRects(1, CQelPRect(1.0, 2.0, 3.0, 4.0), CQelPRect(5.0, 6.0, 7.0, 8.0));
    EXPECT_EQ(CQelPRect(1.0, 2.0, 3.0, 4.0), chart.m_arRowRects1[1]);
    EXPECT_EQ(CQelPRect(5.0, 6.0, 7.0, 8.0), chart.m_arRowRects2[1]);
    EXPECT_EQ(CQelPRect(), chart.m_arRowRects1[0]);
    // Rows outside the first array: nothing changes.
    for (int row : {-1, 3}) {
        chart.SetRowRects(row, CQelPRect(9.0, 9.0, 10.0, 10.0), CQelPRect(9.0, 9.0, 10.0, 10.0));
        EXPECT_EQ(3, (int)chart.m_arRowRects1.GetSize()) << row;
        EXPECT_EQ(3, (int)chart.m_arRowRects2.GetSize()) << row;
    }
    EXPECT_EQ(CQelPRect(1.0, 2.0, 3.0, 4.0), chart.m_arRowRects1[1]);
}

}  // namespace

namespace {

// A line point at (500, 200) with a 20 x 10 label at distance 15, and a
// column whose label rectangle stands in the way: label search steps a
// tenth of the extra distance, or a twentieth of the angle range. Once a
// place is found the line's implementation places the label at that angle
// and distance: its text "50" measures 16 x 12, with the label's margins
// (3, 1) on both sides 22 x 14, and its centre lies the distance plus half
// the marker (7 / 2) plus half the label away, 0 degrees straight up.
class ChartLabelSearch : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        line = chart.CreateSeries(1, 1);
        chart.AddSeries(line);
        line->AddDataPoint(50.0);
        column = chart.CreateSeries(8, 1);
        chart.AddSeries(column);
        column->AddDataPoint(10.0);
        PlacePlotAxes(chart);
        chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 1000.0, 400.0);
        line->RecalcMinMaxValues();
        column->RecalcMinMaxValues();
        line->SetDataPointScreenPoint(0, 0, CQelPPoint(500.0, 200.0));
        column->SetDataPointScreenPoint(0, 0, CQelPPoint(900.0, 380.0));
        line->SetDataLabelsVisible(TRUE);
        line->SetDataLabelAngle(0.0);
        line->SetDataLabelRect(0, CQelPRect(0.0, 0.0, 20.0, 10.0));
        chart.m_nLabelAngleRange = 360;
        chart.m_nLabelDistanceLimit = 300;
    }
    // The label the implementation places at the angle and distance.
    static CQelPRect PlacedLabel(double dblAngle, double dblDistance) {
        const double a = dblAngle * M_PI / 180.0, b = dblDistance + 3.5;
        const double cx = 500.0 + (b + 11.0) * sin(a), cy = 200.0 - (b + 7.0) * cos(a);
        return CQelPRect(cx - 11.0, cy - 7.0, cx + 11.0, cy + 7.0);
    }
    CQelPChartVisualObject chart;
    RecordingGraphicsManager gm;
    CQelPChartSeries* line = NULL;
    CQelPChartSeries* column = NULL;
};

TEST_F(ChartLabelSearch, DistancesGrowByATenthOfTheExtraReach) {
    // Up to 45 in steps of 3: the obstacle (4 pixels round it) reaches down
    // to y 168, so 15 to 30 are taken and 33 is the first free distance.
    column->SetDataLabelRect(0, CQelPRect(476.0, 172.0, 524.0, 196.0));
    chart.m_bSearchLabelAngles = FALSE;
    chart.m_bSearchLabelDistances = TRUE;
    chart.PlaceDataLabels(&gm);
    EXPECT_EQ(33.0, line->GetDataPointAt(0)->dataLabelDistance);
    EXPECT_EQ(-1, line->GetDataPointAt(0)->dataLabelAngle);  // no angle search: none stored
    EXPECT_EQ(PlacedLabel(0.0, 33.0), line->GetDataLabelRect(0));
}

TEST_F(ChartLabelSearch, AnglesStepByATwentiethOfTheRange) {
    // The obstacle covers the label straight up but not the one turned by
    // 18 degrees (360 / 20).
    column->SetDataLabelRect(0, CQelPRect(482.0, 172.0, 491.0, 196.0));
    chart.m_bSearchLabelAngles = TRUE;
    chart.m_bSearchLabelDistances = FALSE;
    chart.PlaceDataLabels(&gm);
    EXPECT_EQ(18, line->GetDataPointAt(0)->dataLabelAngle);
    const CQelPRect expected = PlacedLabel(18.0, 15.0), placed = line->GetDataLabelRect(0);
    EXPECT_NEAR(expected.left, placed.left, 1e-9);
    EXPECT_NEAR(expected.top, placed.top, 1e-9);
    EXPECT_NEAR(expected.right, placed.right, 1e-9);
    EXPECT_NEAR(expected.bottom, placed.bottom, 1e-9);
}

TEST_F(ChartLabelSearch, ALabelWithNoRoomIsNotDrawn) {
    // Everything within reach is taken.
    column->SetDataLabelRect(0, CQelPRect(300.0, 0.0, 700.0, 400.0));
    chart.m_bSearchLabelAngles = TRUE;
    chart.m_bSearchLabelDistances = TRUE;
    chart.PlaceDataLabels(&gm);
    EXPECT_TRUE(line->GetDataLabelRect(0).IsRectEmpty());
    EXPECT_EQ(DBL_MAX, line->GetDataPointAt(0)->dataLabelDistance);
}

// A pyramid before the line turns the search to straight placement with no
// angle search: the line's 20-pixel label is tried left of its point (its
// angle 0 is below 1), where at distance 15 it still covers the marker's
// obstacle (3.5 + 4 pixels round the point) and 18 is free; searched by
// angle it would stand straight up at 15. A pyramid whose labels stand at
// the plot edge ends the placement: the line keeps its label as it was.
TEST_F(ChartLabelSearch, APyramidTurnsTheSearchStraightOrEndsItAtThePlotEdge) {
    CQelPChartSeries* pyramid = chart.CreateSeries(4, 1);
    chart.AddSeries(pyramid, 0);
    chart.AddSeries(line, 2);
    pyramid->AddDataPoint(40.0);
    CQelPChartPyramidSeries* figure = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, pyramid);
    ASSERT_NE(nullptr, figure);
    column->SetDataLabelRect(0, CQelPRect(880.0, 370.0, 920.0, 390.0));
    chart.m_bSearchLabelAngles = TRUE;
    chart.m_bSearchLabelDistances = TRUE;
    figure->m_bLabelsAtEdge = FALSE;
    chart.PlaceDataLabels(&gm);
    EXPECT_EQ(18.0, line->GetDataPointAt(0)->dataLabelDistance);
    EXPECT_EQ(-1, line->GetDataPointAt(0)->dataLabelAngle);

    line->GetDataPointAt(0)->dataLabelDistance = DBL_MAX;
    figure->m_bLabelsAtEdge = TRUE;
    chart.PlaceDataLabels(&gm);
    EXPECT_EQ(DBL_MAX, line->GetDataPointAt(0)->dataLabelDistance);
}

// A pyramid's own labels keep the places its implementation gives them
// beside the bands. Its screen points hold each segment's height twice, no
// place on the chart: a search from there would move the label into the
// plot's corner, or drop it.
TEST_F(ChartLabelSearch, APyramidsOwnLabelsKeepTheirPlaces) {
    CQelPChartSeries* pyramid = chart.CreateSeries(4, 1);
    chart.AddSeries(pyramid, 0);
    chart.AddSeries(line, 2);
    pyramid->AddDataPoint(40.0);
    CQelPChartPyramidSeries* figure = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, pyramid);
    ASSERT_NE(nullptr, figure);
    figure->m_bLabelsAtEdge = FALSE;
    pyramid->SetDataLabelsVisible(TRUE);
    pyramid->SetDataPointScreenPoint(0, 0, CQelPPoint(40.0, 40.0));
    const CQelPRect beside(600.0, 100.0, 640.0, 114.0);
    pyramid->SetDataLabelRect(0, beside);
    const double dblDistance = pyramid->GetDataPointAt(0)->dataLabelDistance;
    chart.m_bSearchLabelAngles = TRUE;
    chart.m_bSearchLabelDistances = TRUE;
    chart.PlaceDataLabels(&gm);
    EXPECT_EQ(beside, pyramid->GetDataLabelRect(0));
    EXPECT_EQ(dblDistance, pyramid->GetDataPointAt(0)->dataLabelDistance);
}

}  // namespace
