// Error bars of polar series: their ends on the rays of their points, the
// point a label and the bars start from when the bars hold a common value,
// and the bars drawn along the rays.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartPolarSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPPolarChartImpl.h"
#include "RecordingGraphicsManager.h"

namespace {

const double kPi = 3.14159265358979323846;

// A polar chart whose radial axis runs 100 pixels up from the pole (200,
// 200), scaled 0 to 100, so a value is its radius in pixels; its series has
// error bars attached.
class PolarErrorBars : public ::testing::Test {
protected:
    void SetUp() override {
        chart.SetChartType(16, 1);
        radial = DYNAMIC_DOWNCAST(CQelPChartAxisPolarY, chart.GetChartAxis(CQelPChartVisualObject::AxisPolarY));
        ASSERT_NE(nullptr, radial);
        series = DYNAMIC_DOWNCAST(CQelPChartPolarSeries, chart.CreateSeries(16, 1));
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->SetDefaultAxes(TRUE);
        radial->m_ptAxisStart = CQelPPoint(200, 200);
        radial->m_ptAxisEnd = CQelPPoint(200, 100);
        radial->m_dblMinDisplayedValue = 0.0;
        radial->m_dblMaxDisplayedValue = 100.0;
        ASSERT_TRUE(series->SetErrorBars(NULL));
        bars = series->GetErrorBarsSeries();
    }
    // A point of the series at an angle with its bar from lower to upper.
    void AddPoint(double value, double angle, double lower, double upper) {
        series->AddDataPoint(value, angle);
        CQelPChartDataPoint* point = new CQelPChartDataPoint(lower);
        point->values.SetAtGrow(3, NULL, FALSE, upper);
        bars->AddDataPoint(point);
    }
    static void ExpectPoint(double x, double y, const CQelPPoint& pt, const char* what) {
        EXPECT_NEAR(x, pt.x, 1e-9) << what;
        EXPECT_NEAR(y, pt.y, 1e-9) << what;
    }
    CQelPChartVisualObject chart;
    CQelPChartAxisPolarY* radial = NULL;
    CQelPChartPolarSeries* series = NULL;
    CQelPChartErrorBarsSeries* bars = NULL;
};

TEST_F(PolarErrorBars, TheBarsEndsLieOnTheRayOfTheirPointAtTheRadiiOfTheirValues) {
    AddPoint(50.0, 90.0, 30.0, 70.0);   // right of the pole
    AddPoint(50.0, 180.0, 20.0, 60.0);  // below it
    AddPoint(50.0, 30.0, 40.0, 90.0);
    series->OnCalcScreenPoints();
    ExpectPoint(250.0, 200.0, series->GetDataPointScreenPoint(0, 0), "point at 90");
    ASSERT_EQ(2, bars->GetDataPointScreenPointCount(0));
    ExpectPoint(230.0, 200.0, bars->GetDataPointScreenPoint(0, 0), "lower end at 90");
    ExpectPoint(270.0, 200.0, bars->GetDataPointScreenPoint(0, 1), "upper end at 90");
    ExpectPoint(200.0, 220.0, bars->GetDataPointScreenPoint(1, 0), "lower end at 180");
    ExpectPoint(200.0, 260.0, bars->GetDataPointScreenPoint(1, 1), "upper end at 180");
    const double a = 30.0 * kPi / 180.0;
    ExpectPoint(200.0 + 40.0 * sin(a), 200.0 - 40.0 * cos(a), bars->GetDataPointScreenPoint(2, 0), "lower end at 30");
    ExpectPoint(200.0 + 90.0 * sin(a), 200.0 - 90.0 * cos(a), bars->GetDataPointScreenPoint(2, 1), "upper end at 30");

    // Only the parts the flags ask for get their end.
    bars->SetErrorBarFlags(CQelPChartErrorBarsSeries::BarLower);
    series->OnCalcScreenPoints();
    EXPECT_EQ(1, bars->GetDataPointScreenPointCount(0));
    ExpectPoint(230.0, 200.0, bars->GetDataPointScreenPoint(0, 0), "lower end alone");
    bars->SetErrorBarFlags(CQelPChartErrorBarsSeries::BarUpper);
    series->OnCalcScreenPoints();
    ASSERT_EQ(2, bars->GetDataPointScreenPointCount(0));
    ExpectPoint(270.0, 200.0, bars->GetDataPointScreenPoint(0, 1), "upper end alone");
}

TEST_F(PolarErrorBars, ALabelStartsAtTheCommonErrorValueOnTheSameRay) {
    AddPoint(50.0, 90.0, 30.0, 70.0);
    AddPoint(40.0, 45.0, 30.0, 70.0);
    series->OnCalcScreenPoints();
    // Without a common value, the point itself.
    ExpectPoint(250.0, 200.0, series->GetDataLabelScreenPoint(0), "no common value");
    bars->GetCommonValue().values.SetAtGrow(0, NULL, FALSE, 80.0);
    ExpectPoint(280.0, 200.0, series->GetDataLabelScreenPoint(0), "common value at 90");
    const double a = 45.0 * kPi / 180.0;
    ExpectPoint(200.0 + 80.0 * sin(a), 200.0 - 80.0 * cos(a), series->GetDataLabelScreenPoint(1), "common at 45");
    // The point itself keeps its place.
    ExpectPoint(250.0, 200.0, series->GetDataPointScreenPoint(0, 0), "the point");
}

// On a reversed radial axis the pole of a value mapped one at a time is the
// axis line's end, as it is for the drawn points: a pole at the line's start
// would put the label of a point, and the bars that start there, away from
// the point they belong to.
TEST_F(PolarErrorBars, OnAReversedRadialAxisALabelStaysOnItsPoint) {
    radial->m_bReverseOrder = TRUE;
    AddPoint(50.0, 90.0, 30.0, 70.0);
    series->OnCalcScreenPoints();
    const CQelPPoint point = series->GetDataPointScreenPoint(0, 0);
    bars->GetCommonValue().values.SetAtGrow(0, NULL, FALSE, 50.0);
    ExpectPoint(point.x, point.y, series->GetDataLabelScreenPoint(0), "a common value of the point's own");
    CQelPChartValueArray values;
    values.SetAtGrow(CQelPChartValue::ComponentY, CQelPChartValue(50.0));
    values.SetAtGrow(CQelPChartValue::ComponentX, CQelPChartValue(90.0));
    ExpectPoint(point.x, point.y, series->ScreenPointFromChartData(values, 0), "the values mapped");
}

TEST_F(PolarErrorBars, TheBarsAreDrawnAlongTheRayWithCapsAcrossIt) {
    ASSERT_EQ(16, chart.GetChartCategory());  // a polar chart
    AddPoint(50.0, 90.0, 30.0, 70.0);
    series->OnCalcScreenPoints();
    series->GetSeriesFormat().marker.size = 8;
    RecordingGraphicsManager gm;
    CQelPPolarChartImpl impl(&chart);
    impl.OnDrawErrorBars(&gm, CQelPRect(0, 0, 400, 400), series);
    ASSERT_EQ(4, gm.Count("DrawLine"));
    const auto line = [&](int i) {
        const std::vector<double>& a = gm.Find("DrawLine", i)->args;
        return std::vector<double>(a.begin(), a.begin() + 4);
    };
    const double h = 4.0 * series->GetSeriesFormat().marker.scaleRatio.width;
    // The lower bar inwards along the ray, its cap upright across the
    // horizontal ray; then the upper bar outwards.
    const std::vector<double> expected[] = {
        {250.0, 200.0, 230.0, 200.0}, {230.0, 200.0 + h, 230.0, 200.0 - h}, {250.0, 200.0, 270.0, 200.0}};
    for (int i = 0; i < 3; ++i) {
        const std::vector<double> got = line(i);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(expected[i][k], got[k], 1e-9) << "line " << i << " value " << k;
    }
    EXPECT_NEAR(270.0, line(3)[0], 1e-9);
    EXPECT_NEAR(270.0, line(3)[2], 1e-9);

    // With a common value the bars start from it.
    gm.calls.clear();
    bars->GetCommonValue().values.SetAtGrow(0, NULL, FALSE, 60.0);
    impl.OnDrawErrorBars(&gm, CQelPRect(0, 0, 400, 400), series);
    ASSERT_EQ(4, gm.Count("DrawLine"));
    EXPECT_NEAR(260.0, line(0)[0], 1e-9);
    EXPECT_NEAR(200.0, line(0)[1], 1e-9);
}

}  // namespace
