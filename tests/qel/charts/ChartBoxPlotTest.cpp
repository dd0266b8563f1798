// Box plots and the multi-value series under them: the children forwarding
// axes, empty points, flags and ranges; a box's place across its category
// (centred alone, side by side with overlap, a range box of no height); the
// box, notch, median, whiskers, caps and mean handed to the chart's series
// element hooks; the legend key; the box count. The X axis runs from
// (0, 400) to (1000, 400) over 0-10 (one unit 100 pixels).
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

#include "CQelPBoxPlotChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGeometry.h"
#include "ChartPlotAxes.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

const CQelPRect kBoxDiagram(0.0, 0.0, 1000.0, 400.0);

// Logs the series elements the implementation asks the chart to draw.
class ElementChart : public CQelPChartVisualObject {
public:
    struct Element {
        std::string kind;  // "rect", "path", "line", "marker"
        std::vector<double> coords;
        int element = 0;
    };
    void OnDrawChartSeriesLine(CQelPGraphicsManager*, const CQelPPoint& a, const CQelPPoint& b, CQelPChartSeries*,
                               int) override {
        elements.push_back({"line", {a.x, a.y, b.x, b.y}, 0});
    }
    void OnDrawChartSeriesPath(CQelPGraphicsManager*, const CQelPGeometry& geometry, CQelPChartSeries*, int,
                               int nElement, BOOL, BOOL) override {
        Element e{"path", {}, nElement};
        const CQelPPolygonGeometry* polygon = dynamic_cast<const CQelPPolygonGeometry*>(&geometry);
        if (polygon != NULL)
            for (int i = 0; i < polygon->GetPoints().GetSize(); ++i) {
                e.coords.push_back(polygon->GetPoints()[i].x);
                e.coords.push_back(polygon->GetPoints()[i].y);
            }
        elements.push_back(e);
    }
    void OnDrawChartSeriesRect(CQelPGraphicsManager*, const CQelPRect& r, CQelPChartSeries*, int, int nElement, BOOL,
                               BOOL) override {
        elements.push_back({"rect", {r.left, r.top, r.right, r.bottom}, nElement});
    }
    void OnDrawChartSeriesMarker(CQelPGraphicsManager*, const CQelPPoint& pt, const QelPChartFormatMarker&,
                                 CQelPChartSeries*, int, BOOL) override {
        elements.push_back({"marker", {pt.x, pt.y}, 0});
    }
    int Count(const char* kind) const {
        int n = 0;
        for (const Element& e : elements) n += e.kind == kind;
        return n;
    }
    std::vector<std::vector<double>> Lines() const {
        std::vector<std::vector<double>> v;
        for (const Element& e : elements)
            if (e.kind == "line") v.push_back(e.coords);
        return v;
    }
    std::vector<Element> elements;
};

// A child that tells when it is deleted.
class WatchedSeries : public CQelPChartLineSeries {
public:
    explicit WatchedSeries(BOOL* pDeleted) : CQelPChartLineSeries(NULL, 1, 1), m_pDeleted(pDeleted) {}
    ~WatchedSeries() override { *m_pDeleted = TRUE; }
    BOOL* m_pDeleted;
};

class ChartBoxPlot : public ::testing::Test {
protected:
    void SetUp() override { PlaceAxes(); }
    void PlaceAxes() {
        PlacePlotAxes(chart);
        X()->m_dblMajorUnit = Y()->m_dblMajorUnit = 1.0;
        X()->m_nMajorIntervals = 10;
        Y()->m_nMajorIntervals = 100;
        X()->m_nColumnGapPercent = 150;
    }
    CQelPChartAxis* X() { return chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX); }
    CQelPChartAxis* Y() { return chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY); }
    CQelPChartBoxPlotSeries* Add(int nType = 1) {
        // The box-plot series takes the chart's type.
        chart.m_nChartType = nType;
        CQelPChartBoxPlotSeries* s = DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, chart.CreateSeries(27, nType));
        chart.m_nChartType = 1;
        EXPECT_TRUE(s != NULL);
        EXPECT_EQ(nType, s->GetChartType());
        chart.AddSeries(s);
        PlaceAxes();
        return s;
    }
    // One box at x 500: median 200, quartiles 260 and 140, whiskers 350 and
    // 60, mean 180 and notch ends 230 and 170 (screen y).
    void Fill(CQelPChartBoxPlotSeries* s, double x = 500.0) {
        s->AddDataPoint(50.0);
        s->SetDataPointScreenPoint(0, 0, CQelPPoint(x, 200.0));
        const double kSlots[4][2] = {{260.0, 140.0}, {350.0, 60.0}, {180.0, 180.0}, {230.0, 170.0}};
        for (int c = 0; c < 4; ++c) {
            CQelPChartSeries* child = s->GetSeriesAt(c);
            child->AddDataPoint(10.0);
            child->SetDataPointScreenPoint(0, 0, CQelPPoint(c == 2 ? x - 7.0 : x, kSlots[c][0]));
            if (c != 2) child->SetDataPointScreenPoint(0, 1, CQelPPoint(x, kSlots[c][1]));
        }
    }
    CQelPRect Bounds(CQelPChartBoxPlotSeries* s) {
        s->GetChartImpl()->OnCalcDataPointBounds(s->GetDataPointAt(0), kBoxDiagram, s, 0);
        return s->GetDataPointBounds(0);
    }
    ElementChart chart;
    RecordingGraphicsManager gm;
};

TEST_F(ChartBoxPlot, TheSeriesOwnsFourChildrenAndForwardsToThem) {
    CQelPChartBoxPlotSeries* box = Add();
    ASSERT_EQ(4, box->GetChildCount());
    const int kTypes[4] = {4, 4, 1, 4};  // the mean takes the chart's type
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(box->GetSeriesAt(i)->IsKindOf(RUNTIME_CLASS(CQelPChartLineSeries))) << i;
        EXPECT_EQ(kTypes[i], box->GetSeriesAt(i)->GetChartType()) << i;
        EXPECT_EQ(box, box->GetSeriesAt(i)->m_pParentSeries) << i;
    }
    CQelPChartAxis* y2 = chart.GetChartAxis(CQelPChartVisualObject::AxisSecondaryY);
    box->SetRelatedAxis(y2, CQelPChartSeries::AxisY);
    box->SetIgnoreEmptyPoints(TRUE, FALSE);
    box->AddEmptyDataPoint(3.0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CQelPChartSeries* child = box->GetSeriesAt(i);
        EXPECT_EQ(y2, child->GetRelatedAxis(CQelPChartSeries::AxisY));
        EXPECT_TRUE(child->IsIgnoreEmptyPoints());
        EXPECT_EQ(1, child->GetDataPointCount());
    }
    box->SetDataPointArraySize(5);
    EXPECT_EQ(5, box->GetDataPointCount());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(5, box->GetSeriesAt(i)->GetDataPointCount()) << i;
}

// A simple box plot puts its labels at position 4, a stacked one at 3; the
// legend shows the category; the shadow turns with an upright X axis.
TEST_F(ChartBoxPlot, LabelPlaceLegendContentAndShadowFollowTheTypeAndTheXAxis) {
    struct Case {
        int type, position;
    } const cases[] = {{1, 4}, {2, 3}};
    for (const Case& c : cases) {
        CQelPChartBoxPlotSeries* box = Add(c.type);
        EXPECT_EQ(c.position, box->GetSeriesFormat().dataLabel.options.position) << c.type;
        EXPECT_EQ(2, box->GetDefaultLegendLabelContent());
        EXPECT_EQ(50, box->m_nWhiskerWidthPercent);
        EXPECT_EQ(25, box->m_nMarkerSizePercent);
    }
    CQelPChartBoxPlotSeries* box = Add();
    EXPECT_EQ(350, box->GetDefaultShadowAngle());
    X()->SetVerticalLabels(TRUE);
    EXPECT_EQ(280, box->GetDefaultShadowAngle());
    X()->SetVerticalLabels(FALSE);
}

TEST_F(ChartBoxPlot, DeletingTheSeriesDeletesItsChildren) {
    BOOL deleted = FALSE;
    CQelPChartBoxPlotSeries* box = new CQelPChartBoxPlotSeries(&chart);
    box->AddChildSeries(new WatchedSeries(&deleted));
    EXPECT_EQ(5, box->GetChildCount());
    delete box;
    EXPECT_TRUE(deleted);
}

TEST_F(ChartBoxPlot, TheRangesTakeInTheVisibleChildrenButNotTheirXValues) {
    CQelPChartBoxPlotSeries* box = Add();
    box->AddDataPoint(50.0, 2.0);
    box->GetSeriesAt(2)->AddDataPoint(20.0, 7.0);
    box->GetSeriesAt(2)->AddDataPoint(80.0, 8.0);
    box->RecalcMinMaxValues();
    // The three children without values count as 0 while empty points count.
    EXPECT_DOUBLE_EQ(0.0, box->GetMinValue(0).value);
    EXPECT_DOUBLE_EQ(80.0, box->GetMaxValue(0).value);
    EXPECT_DOUBLE_EQ(2.0, box->GetMaxValue(1).value);  // the children's X values stay out
    // The children without values (box, whiskers, notch) count as 0 for
    // the minimum while empty points count, and not once they are ignored.
    EXPECT_FALSE(box->IsIgnoreEmptyPoints());
    box->GetSeriesAt(2)->SetVisible(FALSE);
    EXPECT_DOUBLE_EQ(0.0, box->GetMinValue(0).value);
    EXPECT_DOUBLE_EQ(50.0, box->GetMaxValue(0).value);
    box->SetIgnoreEmptyPoints(TRUE);
    EXPECT_DOUBLE_EQ(50.0, box->GetMinValue(0).value);
    EXPECT_DOUBLE_EQ(50.0, box->GetMaxValue(0).value);
}

TEST_F(ChartBoxPlot, OneBoxIsCentredOnItsCategory) {
    CQelPChartBoxPlotSeries* box = Add();
    Fill(box);
    chart.AssignBarPositions();
    box->UpdateBoxesCount();
    EXPECT_EQ(1, box->m_nBoxesCount);
    // 100 / (1.5 + 1) wide, from whisker end to whisker end.
    const CQelPRect r = Bounds(box);
    EXPECT_NEAR(480.0, r.left, 1e-9);
    EXPECT_NEAR(520.0, r.right, 1e-9);
    EXPECT_DOUBLE_EQ(60.0, r.top);
    EXPECT_DOUBLE_EQ(350.0, r.bottom);
}

// The unit a box is measured in is the X axis' pixels per major unit over
// the major unit: 100 pixels a value whatever major unit the axis shows.
TEST_F(ChartBoxPlot, TheBoxWidthFollowsTheValueUnitNotTheMajorUnit) {
    struct Case {
        double major;
        int intervals;
    };
    const Case cases[] = {{1.0, 10}, {2.0, 5}, {0.5, 20}};
    CQelPChartBoxPlotSeries* box = Add();
    Fill(box);
    chart.AssignBarPositions();
    box->UpdateBoxesCount();
    for (const Case& c : cases) {
        X()->m_dblMajorUnit = c.major;
        X()->m_nMajorIntervals = c.intervals;
        const CQelPRect r = Bounds(box);
        EXPECT_NEAR(480.0, r.left, 1e-9) << c.major;
        EXPECT_NEAR(520.0, r.right, 1e-9) << c.major;
    }
}

TEST_F(ChartBoxPlot, BoxesSideBySideOverlapTowardsTheirNeighbours) {
    X()->m_nColumnOverlapPercent = 50;
    CQelPChartBoxPlotSeries* boxes[3] = {Add(), Add(), Add()};
    for (CQelPChartBoxPlotSeries* b : boxes) Fill(b);
    X()->m_nColumnOverlapPercent = 50;
    chart.AssignBarPositions();
    for (CQelPChartBoxPlotSeries* b : boxes) b->UpdateBoxesCount();
    EXPECT_EQ(3, boxes[0]->m_nBoxesCount);
    const double w = 100.0 / 4.5, q = 0.5 * w / 2.0;
    const CQelPRect first = Bounds(boxes[0]), middle = Bounds(boxes[1]), last = Bounds(boxes[2]);
    EXPECT_NEAR(500.0 - 1.5 * w, first.left, 1e-9);
    EXPECT_NEAR(w + q, first.Width(), 1e-9);
    EXPECT_NEAR(500.0 - 0.5 * w - q / 2.0, middle.left, 1e-9);
    EXPECT_NEAR(w + q, middle.Width(), 1e-9);
    EXPECT_NEAR(500.0 + 0.5 * w - q, last.left, 1e-9);
    EXPECT_NEAR(500.0 + 1.5 * w, last.right, 1e-9);
}

TEST_F(ChartBoxPlot, StackedBoxesCountEachStackGroupOnceAndCustomWidthsNotAtAll) {
    CQelPChartBoxPlotSeries* boxes[4] = {Add(2), Add(2), Add(2), Add(1)};
    boxes[0]->SetStackGroup(0);
    boxes[1]->SetStackGroup(0);
    boxes[2]->SetStackGroup(1);
    for (CQelPChartBoxPlotSeries* b : boxes) b->UpdateBoxesCount();
    EXPECT_EQ(2, boxes[0]->m_nBoxesCount);
    EXPECT_EQ(1, boxes[3]->m_nBoxesCount);  // the one simple series
    boxes[2]->m_bCustomWidth = TRUE;
    boxes[0]->UpdateBoxesCount();
    EXPECT_EQ(1, boxes[0]->m_nBoxesCount);
}

TEST_F(ChartBoxPlot, ARangeBoxOfNoHeightStillTakesAPixel) {
    CQelPChartBoxPlotSeries* box = Add(4);
    Fill(box);
    box->GetSeriesAt(1)->SetDataPointScreenPoint(0, 0, CQelPPoint(500.0, 200.0));
    box->GetSeriesAt(1)->SetDataPointScreenPoint(0, 1, CQelPPoint(500.0, 200.0));
    const CQelPRect r = Bounds(box);
    EXPECT_DOUBLE_EQ(199.0, r.top);
    EXPECT_DOUBLE_EQ(200.0, r.bottom);
}

TEST_F(ChartBoxPlot, APlainBoxHasAFullMedianWhiskersCapsAndTheMeanOnItsCentreLine) {
    CQelPChartBoxPlotSeries* box = Add();
    Fill(box);
    box->m_nMarkerSizePercent = 0;  // no notch
    Bounds(box);
    box->GetChartImpl()->OnDrawSeries(&gm, kBoxDiagram, box);
    ASSERT_EQ(1, chart.Count("rect"));
    EXPECT_EQ(0, chart.Count("path"));
    EXPECT_EQ((std::vector<double>{480, 140, 520, 260}), chart.elements[0].coords);
    EXPECT_EQ(8, chart.elements[0].element);
    const std::vector<std::vector<double>> expected = {
        {480, 200, 520, 200},  // the median across the whole box
        {500, 350, 500, 260},  // the lower whisker up to the box
        {500, 140, 500, 60},   // the upper whisker from the box
        {490, 350, 510, 350},  // caps half the box wide
        {490, 60, 510, 60},
    };
    EXPECT_EQ(expected, chart.Lines());
    ASSERT_EQ(1, chart.Count("marker"));
    EXPECT_EQ((std::vector<double>{500, 180}), chart.elements.back().coords);

    chart.elements.clear();
    box->m_nWhiskerWidthPercent = 0;
    box->GetChartImpl()->OnDrawSeries(&gm, kBoxDiagram, box);
    EXPECT_EQ(3, chart.Count("line"));  // no caps
}

TEST_F(ChartBoxPlot, ANotchedBoxIsATenPointPolygonAndShortensTheMedian) {
    CQelPChartBoxPlotSeries* box = Add();
    Fill(box);
    box->m_nMarkerSizePercent = 25;  // a quarter of the 40 wide box: 10
    Bounds(box);
    box->GetChartImpl()->OnDrawSeries(&gm, kBoxDiagram, box);
    EXPECT_EQ(0, chart.Count("rect"));
    ASSERT_EQ(1, chart.Count("path"));
    EXPECT_EQ((std::vector<double>{520, 140, 520, 170, 510, 200, 520, 230, 520, 260,
                                   480, 260, 480, 230, 490, 200, 480, 170, 480, 140}),
              chart.elements[0].coords);
    EXPECT_EQ(8, chart.elements[0].element);
    EXPECT_EQ((std::vector<double>{490, 200, 510, 200}), chart.Lines()[0]);
}

TEST_F(ChartBoxPlot, TheLegendKeyIsASmallBoxPlot) {
    CQelPChartBoxPlotSeries* box = Add();
    const CQelPRect key(0.0, 0.0, 20.0, 40.0);
    box->GetChartImpl()->OnDrawLegendKey(&gm, key, box->GetSeriesFormat(), box, 0);
    ASSERT_EQ(1, chart.Count("rect"));
    EXPECT_EQ((std::vector<double>{0, 10, 20, 30}), chart.elements[0].coords);
    // The median across the box; the whiskers from the key's bottom to the
    // box's top edge and from the box's bottom edge to the key's top; caps
    // at the key's ends.
    const std::vector<std::vector<double>> expected = {
        {0, 20, 20, 20}, {10, 40, 10, 10}, {10, 30, 10, 0}, {5, 0, 15, 0}, {5, 40, 15, 40}};
    EXPECT_EQ(expected, chart.Lines());
    // Boxes laid along a vertical X axis: the same turned a quarter.
    chart.elements.clear();
    box->GetRelatedAxis(CQelPChartSeries::AxisX)->m_bIsVertical = TRUE;
    const CQelPRect wide(0.0, 0.0, 40.0, 20.0);
    box->GetChartImpl()->OnDrawLegendKey(&gm, wide, box->GetSeriesFormat(), box, 0);
    EXPECT_EQ((std::vector<double>{10, 0, 30, 20}), chart.elements[0].coords);
    const std::vector<std::vector<double>> turned = {
        {20, 0, 20, 20}, {0, 10, 30, 10}, {10, 10, 40, 10}, {0, 5, 0, 15}, {40, 5, 40, 15}};
    EXPECT_EQ(turned, chart.Lines());
    box->GetRelatedAxis(CQelPChartSeries::AxisX)->m_bIsVertical = FALSE;
    for (int cap : {0, 1}) {
        chart.elements.clear();
        box->m_nWhiskerWidthPercent = cap;
        box->GetChartImpl()->OnDrawLegendKey(&gm, key, box->GetSeriesFormat(), box, 0);
        EXPECT_EQ(cap == 0 ? 3 : 5, chart.Count("line")) << cap;
    }
    // A series of another kind gets a plain rectangle.
    chart.elements.clear();
    CQelPChartSeries* line = chart.CreateSeries(1, 1);
    chart.AddSeries(line);
    box->GetChartImpl()->OnDrawLegendKey(&gm, key, line->GetSeriesFormat(), line, 0);
    ASSERT_EQ(1u, chart.elements.size());
    EXPECT_EQ("rect", chart.elements[0].kind);
    EXPECT_EQ(CQelPPoint(), box->GetChartImpl()->GetMarkerPoint(box->GetDataPointAt(0), box, 0));
}

}  // namespace
