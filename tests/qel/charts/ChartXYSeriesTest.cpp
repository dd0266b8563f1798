// The rules of the line, area, bar, histogram and bubble series: the 3-D
// area's origin, the bar positions side by side, bubble sizes, shadow angles
// and the default gradients.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAreaSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartBubbleSeries.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartHistogramSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartVisualObject.h"
#include "ChartPlotAxes.h"
#include "QelPChartFormatSeries.h"

namespace {

template <class T>
T* MakeSeries(CQelPChartVisualObject& chart, int nCategory, int nType) {
    CQelPChartSeries* pSeries = chart.CreateSeries(nCategory, nType);
    chart.AddSeries(pSeries);
    return dynamic_cast<T*>(pSeries);
}

TEST(ChartXYSeries, A3DAreaWithANegativeValueStartsAtItsLowestValue) {
    CQelPChartVisualObject chart;
    CQelPChartAreaSeries* area3D = MakeSeries<CQelPChartAreaSeries>(chart, 24, 1);
    CQelPChartAreaSeries* area2D = MakeSeries<CQelPChartAreaSeries>(chart, 11, 1);
    ASSERT_NE(nullptr, area3D);
    ASSERT_NE(nullptr, area2D);
    for (double v : {5.0, -3.0, 2.0}) {
        area3D->AddDataPoint(v);
        area2D->AddDataPoint(v);
    }
    EXPECT_EQ(-3.0, area3D->m_dblOrigin);
    EXPECT_FALSE(area3D->m_bAutoOrigin);
    EXPECT_EQ(0.0, area2D->m_dblOrigin);
    EXPECT_TRUE(area2D->m_bAutoOrigin);

    // A value set lower moves the origin again; a higher one does not.
    area3D->SetDataPointValue(0, -7.0);
    EXPECT_EQ(-7.0, area3D->m_dblOrigin);
    area3D->SetDataPointValue(0, 9.0);
    EXPECT_EQ(-7.0, area3D->m_dblOrigin);
}

// Any negative value, added or set, clears the automatic origin, even one
// above an origin set lower by hand, which stays; the range then keeps the
// origin.
TEST(ChartXYSeries, ANegativeValueAboveALowerOriginStillFixesTheOrigin) {
    for (BOOL bSet : {FALSE, TRUE}) {
        CQelPChartVisualObject chart;
        CQelPChartAreaSeries* area = MakeSeries<CQelPChartAreaSeries>(chart, 24, 1);
        ASSERT_NE(nullptr, area);
        area->AddDataPoint(5.0);
        area->m_dblOrigin = -10.0;
        area->m_bSecondOrigin = TRUE;
        ASSERT_TRUE(area->m_bAutoOrigin);
        if (bSet)
            area->SetDataPointValue(0, -3.0);
        else
            area->AddDataPoint(-3.0);
        EXPECT_EQ(-10.0, area->m_dblOrigin) << bSet;
        EXPECT_FALSE(area->m_bAutoOrigin) << bSet;
        EXPECT_FALSE(area->m_bSecondOrigin) << bSet;
        area->RecalcMinMaxValues();
        EXPECT_EQ(-10.0, area->GetMinValue(0).value) << bSet;
    }
}

TEST(ChartXYSeries, AStacked3DAreaKeepsItsOrigin) {
    CQelPChartVisualObject chart;
    CQelPChartAreaSeries* area = MakeSeries<CQelPChartAreaSeries>(chart, 24, 2);
    ASSERT_NE(nullptr, area);
    area->AddDataPoint(-4.0);
    area->RecalcMinMaxValues();
    EXPECT_EQ(0.0, area->m_dblOrigin);
    EXPECT_TRUE(area->m_bAutoOrigin);
}

TEST(ChartXYSeries, AFixedOriginIsPartOfTheRange) {
    CQelPChartVisualObject chart;
    CQelPChartAreaSeries* area = MakeSeries<CQelPChartAreaSeries>(chart, 11, 1);
    CQelPChartHistogramSeries* histogram = MakeSeries<CQelPChartHistogramSeries>(chart, 10, 1);
    ASSERT_NE(nullptr, area);
    ASSERT_NE(nullptr, histogram);
    for (CQelPChartSeries* s : {(CQelPChartSeries*)area, (CQelPChartSeries*)histogram}) {
        s->AddDataPoint(10.0);
        s->AddDataPoint(20.0);
    }
    area->m_bAutoOrigin = histogram->m_bAutoOrigin = FALSE;
    area->m_dblOrigin = histogram->m_dblOrigin = -5.0;
    area->RecalcMinMaxValues();
    histogram->RecalcMinMaxValues();
    EXPECT_EQ(-5.0, area->GetMinValue(0).value);
    EXPECT_EQ(20.0, area->GetMaxValue(0).value);
    EXPECT_EQ(-5.0, histogram->GetMinValue(0).value);
    EXPECT_FALSE(histogram->IsShadowVisible());
}

TEST(ChartXYSeries, BarsSideBySideCountOnceAndStacksOncePerGroup) {
    CQelPChartVisualObject chart;
    CQelPChartBarSeries* bars[3];
    for (CQelPChartBarSeries*& b : bars) {
        b = MakeSeries<CQelPChartBarSeries>(chart, 8, 1);
        ASSERT_NE(nullptr, b);
        b->AddDataPoint(1.0);
    }
    bars[2]->m_bCustomWidth = TRUE;
    bars[0]->UpdateBarsCount();
    EXPECT_EQ(2, bars[0]->m_nBarsCount);
    bars[2]->SetVisible(FALSE);
    bars[2]->m_bCustomWidth = FALSE;
    bars[0]->UpdateBarsCount();
    EXPECT_EQ(2, bars[0]->m_nBarsCount);

    CQelPChartVisualObject stackedChart;
    CQelPChartBarSeries* stacked[3];
    const int groups[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        stacked[i] = MakeSeries<CQelPChartBarSeries>(stackedChart, 8, 2);
        ASSERT_NE(nullptr, stacked[i]);
        stacked[i]->SetStackGroup(groups[i]);
        stacked[i]->AddDataPoint(1.0);
    }
    stacked[1]->UpdateBarsCount();
    EXPECT_EQ(2, stacked[1]->m_nBarsCount);
}

TEST(ChartXYSeries, HorizontalBarsCastTheirShadowAt280) {
    CQelPChartVisualObject chart;
    CQelPChartBarSeries* columns = MakeSeries<CQelPChartBarSeries>(chart, 8, 1);
    ASSERT_NE(nullptr, columns);
    EXPECT_EQ(350, columns->GetDefaultShadowAngle());
    columns->GetRelatedAxis(0)->m_bIsVertical = TRUE;
    EXPECT_EQ(280, columns->GetDefaultShadowAngle());

    CQelPChartVisualObject barChart;
    CQelPChartBarSeries* bars = MakeSeries<CQelPChartBarSeries>(barChart, 9, 1);
    ASSERT_NE(nullptr, bars);
    EXPECT_EQ(280, bars->GetDefaultShadowAngle());
    CQelPChartAreaSeries area;
    EXPECT_EQ(45, area.GetDefaultShadowAngle());
}

TEST(ChartXYSeries, DefaultGradientsFollowTheCategory) {
    const struct {
        int category;
        int gradient;
    } cases[] = {{1, 0}, {23, 3}, {11, 3}, {24, 3}, {9, 18}, {21, 2}, {22, 1}, {8, 17}, {13, 0}};
    for (const auto& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series) << c.category;
        EXPECT_EQ(c.gradient, series->m_nThemeGradientType) << c.category;
        delete series;
    }
    // A new bubble series hands the theme 0; its default is 8.
    CQelPChartBubbleSeries bubbles;
    EXPECT_EQ(0, bubbles.GetThemeGradientType());
    EXPECT_EQ(8, bubbles.GetDefaultGradientType());
}

TEST(ChartXYSeries, LabelDefaultsAndAnimationFollowTheKind) {
    struct Case {
        int category, type;
        int legendContent, labelContent, labelPosition;
        double labelDistance;
        int leader;
        int animation;
    };
    const Case cases[] = {
        {8, 1, 2, 0, 4, 15.0, 1, 2},                                  // columns: category names, outside the end
        {9, 2, 2, 0, 3, 15.0, 1, 2},                                  // stacked bars: inside at the base
        {10, 1, 0, 0, 4, 15.0, 1, 2},                                 // histogram
        {10, 2, 0, 0, 3, 15.0, 1, 2}, {13, 1, 2, 32, 0, 40.0, 0, 2},  // bubbles: the size, 40 away, no leader line
        {1, 1, 0, 0, 0, 15.0, 1, 4},  {23, 1, 0, 0, 0, 15.0, 1, 2},
        {11, 1, 0, 0, 0, 15.0, 1, 4}, {24, 1, 0, 0, 0, 15.0, 1, 2},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(c.category, c.type);
        ASSERT_NE(nullptr, series) << c.category;
        const QelPChartFormatSeries& f = series->GetSeriesFormat();
        if (c.legendContent != 0) {
            EXPECT_EQ(c.legendContent, f.labelOption) << c.category;
        }
        EXPECT_EQ(c.labelContent, f.dataLabel.options.content) << c.category;
        EXPECT_EQ(c.labelPosition, f.dataLabel.options.position) << c.category << "/" << c.type;
        EXPECT_EQ(c.labelDistance, f.dataLabel.options.distance) << c.category;
        EXPECT_EQ(c.leader, f.dataLabel.options.drawConnector) << c.category;
        EXPECT_EQ(c.animation, series->GetDefaultAnimationType()) << c.category;
        delete series;
    }
}

TEST(ChartXYSeries, RangeBarsAnimateTheirEndAndBubblesTheirSizeOrX) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* range = chart.CreateSeries(8, CQelPChartSeries::TypeRange);
    CQelPChartSeries* simple = chart.CreateSeries(8, 1);
    CQelPChartSeries* bubbles = chart.CreateSeries(13, 1);
    for (int style : {1, 2, 4}) {
        EXPECT_EQ(3, range->GetAnimatedComponent(style)) << style;
        EXPECT_EQ(0, simple->GetAnimatedComponent(style)) << style;
    }
    EXPECT_EQ(1, bubbles->GetAnimatedComponent(4));
    EXPECT_EQ(1, bubbles->GetAnimatedComponent(5));
    EXPECT_EQ(3, bubbles->GetAnimatedComponent(2));
    delete range;
    delete simple;
    delete bubbles;
}

TEST(ChartXYSeries, ABarCopyTakesTheWidthAndOffset) {
    CQelPChartVisualObject chart;
    CQelPChartBarSeries* src = MakeSeries<CQelPChartBarSeries>(chart, 8, 1);
    src->m_bCustomWidth = TRUE;
    src->m_nWidthPercent = 70;
    src->m_bCustomOffset = TRUE;
    src->m_nOffsetPercent = -20;
    CQelPChartBarSeries copy;
    copy.CopyFrom(*src);
    EXPECT_TRUE(copy.m_bCustomWidth);
    EXPECT_EQ(70, copy.m_nWidthPercent);
    EXPECT_TRUE(copy.m_bCustomOffset);
    EXPECT_EQ(-20, copy.m_nOffsetPercent);
}

class ChartBubbleSeries : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        bubbles = MakeSeries<CQelPChartBubbleSeries>(chart, 13, 1);
        ASSERT_NE(nullptr, bubbles);
        // One major unit: X 100 pixels (10 intervals), Y 4 pixels (100
        // intervals); the bubble unit is the smaller, 4.
        PlacePlotAxes(chart);
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        x->m_dblMajorUnit = y->m_dblMajorUnit = 1.0;
        x->m_nMajorIntervals = 10;
        y->m_nMajorIntervals = 100;
        bubbles->SetDataPointsInLegend(TRUE);
        for (double size : {10.0, 20.0, -5.0}) {
            CQelPChartDataPoint* point = new CQelPChartDataPoint(50.0);
            point->values.SetAtGrow(3, NULL, FALSE, size);
            bubbles->AddDataPoint(point);
        }
    }
    CQelPChartVisualObject chart;
    CQelPChartBubbleSeries* bubbles = NULL;
};

TEST_F(ChartBubbleSeries, ANegativeSizeIsLeftOutAndTheLargestTakesTheFullDiameter) {
    ASSERT_TRUE(bubbles->IsIgnoreNegativeValues());
    EXPECT_EQ(20.0, bubbles->GetMaxValue(3).value);
    bubbles->OnCalcScreenPoints();
    // D = 4 x 2 x 0.95; the radius of the largest is D / 2.
    const double D = 4.0 * 2.0 * 0.95;
    EXPECT_DOUBLE_EQ(D / 2.0, bubbles->GetDataPointScreenPoint(1, 1).x);
    EXPECT_DOUBLE_EQ(D / 2.0, bubbles->GetDataPointScreenPoint(1, 1).y);
    EXPECT_DOUBLE_EQ(D / 4.0, bubbles->GetDataPointScreenPoint(0, 1).x);
    EXPECT_DOUBLE_EQ(200.0, bubbles->GetDataPointScreenPoint(1, 0).y);
    EXPECT_EQ(0, bubbles->GetDataPointScreenPointCount(2));
    EXPECT_TRUE(bubbles->IsLegendEntryVisible(1));
    EXPECT_FALSE(bubbles->IsLegendEntryVisible(2));

    // At half the scale every bubble is half as wide.
    bubbles->m_dblBubbleScale = 50.0;
    bubbles->OnCalcScreenPoints();
    EXPECT_DOUBLE_EQ(D / 4.0, bubbles->GetDataPointScreenPoint(1, 1).x);
}

TEST_F(ChartBubbleSeries, WithNegativeSizesKeptTheirMagnitudeCounts) {
    bubbles->SetIgnoreNegativeValues(FALSE);
    bubbles->RecalcMinMaxValues();
    bubbles->OnCalcScreenPoints();
    EXPECT_TRUE(bubbles->IsLegendEntryVisible(2));
    const double D = 4.0 * 2.0 * 0.95;
    EXPECT_DOUBLE_EQ(D / 2.0 * 5.0 / 20.0, bubbles->GetDataPointScreenPoint(2, 1).x);
}

TEST_F(ChartBubbleSeries, GrowthAnimatesTheSizeAndRevealingTheX) {
    EXPECT_EQ(3, bubbles->GetAnimatedComponent(2));
    EXPECT_EQ(1, bubbles->GetAnimatedComponent(4));
    EXPECT_EQ(1, bubbles->GetAnimatedComponent(5));
}

}  // namespace
