// The chart's series: the factory's class by category, adding and finding
// series, colour indexes, the grouping of 3-D series, and the change of
// category and type of a series and of the whole chart.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPAreaChartImpl.h"
#include "CQelPBarChartImpl.h"
#include "CQelPChartAreaSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartBubbleSeries.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartDoughnutSeries.h"
#include "CQelPChartFunnelSeries.h"
#include "CQelPChartHistogramSeries.h"
#include "CQelPChartHistoricalLineSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartLongSeries.h"
#include "CQelPChartPieSeries.h"
#include "CQelPChartPolarSeries.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartTernarySeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPLineChartImpl.h"
#include "CQelPPieChartImpl.h"

namespace {

// A bar series that counts its destructions.
class CountedBarSeries : public CQelPChartBarSeries {
public:
    CountedBarSeries(CQelPChartVisualObject* chart, int* deaths) : CQelPChartBarSeries(chart, 8, 1), deaths_(deaths) {}
    ~CountedBarSeries() override { ++*deaths_; }

private:
    int* deaths_;
};

TEST(ChartSeriesFactory, EveryCategoryMakesItsSeriesClass) {
    struct Case {
        int category;
        CRuntimeClass* cls;
    };
    const Case cases[] = {
        {1, RUNTIME_CLASS(CQelPChartLineSeries)},      {23, RUNTIME_CLASS(CQelPChartLineSeries)},
        {2, RUNTIME_CLASS(CQelPChartPieSeries)},       {3, RUNTIME_CLASS(CQelPChartPieSeries)},
        {19, RUNTIME_CLASS(CQelPChartPieSeries)},      {4, RUNTIME_CLASS(CQelPChartPyramidSeries)},
        {5, RUNTIME_CLASS(CQelPChartPyramidSeries)},   {6, RUNTIME_CLASS(CQelPChartFunnelSeries)},
        {7, RUNTIME_CLASS(CQelPChartFunnelSeries)},    {8, RUNTIME_CLASS(CQelPChartBarSeries)},
        {9, RUNTIME_CLASS(CQelPChartBarSeries)},       {21, RUNTIME_CLASS(CQelPChartBarSeries)},
        {22, RUNTIME_CLASS(CQelPChartBarSeries)},      {10, RUNTIME_CLASS(CQelPChartHistogramSeries)},
        {11, RUNTIME_CLASS(CQelPChartAreaSeries)},     {24, RUNTIME_CLASS(CQelPChartAreaSeries)},
        {12, RUNTIME_CLASS(CQelPChartStockSeries)},    {13, RUNTIME_CLASS(CQelPChartBubbleSeries)},
        {14, RUNTIME_CLASS(CQelPChartLongSeries)},     {15, RUNTIME_CLASS(CQelPChartHistoricalLineSeries)},
        {16, RUNTIME_CLASS(CQelPChartPolarSeries)},    {17, RUNTIME_CLASS(CQelPChartDoughnutSeries)},
        {18, RUNTIME_CLASS(CQelPChartDoughnutSeries)}, {26, RUNTIME_CLASS(CQelPChartDoughnutSeries)},
        {20, RUNTIME_CLASS(CQelPChartTernarySeries)},  {25, RUNTIME_CLASS(CQelPChartSurfaceSeries)},
        {27, RUNTIME_CLASS(CQelPChartBoxPlotSeries)},  {0, RUNTIME_CLASS(CQelPChartSeries)},
        {28, RUNTIME_CLASS(CQelPChartSeries)},
    };
    CQelPChartVisualObject chart;
    for (const Case& c : cases) {
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series) << c.category;
        EXPECT_EQ(c.cls, series->GetRuntimeClass()) << c.category;
        EXPECT_EQ(c.category, series->GetChartCategory()) << c.category;
        EXPECT_EQ(&chart, series->GetChart());
        EXPECT_EQ(0, chart.GetSeriesCount(TRUE)) << "made, not added";
        delete series;
    }
}

TEST(ChartSeriesFactory, EverySeriesClassIsMadeByClassWithoutAChart) {
    CRuntimeClass* classes[] = {
        RUNTIME_CLASS(CQelPChartSeries),          RUNTIME_CLASS(CQelPChartLineSeries),
        RUNTIME_CLASS(CQelPChartAreaSeries),      RUNTIME_CLASS(CQelPChartBarSeries),
        RUNTIME_CLASS(CQelPChartHistogramSeries), RUNTIME_CLASS(CQelPChartBubbleSeries),
        RUNTIME_CLASS(CQelPChartPieSeries),       RUNTIME_CLASS(CQelPChartDoughnutSeries),
        RUNTIME_CLASS(CQelPChartPyramidSeries),   RUNTIME_CLASS(CQelPChartFunnelSeries),
        RUNTIME_CLASS(CQelPChartStockSeries),     RUNTIME_CLASS(CQelPChartBoxPlotSeries),
        RUNTIME_CLASS(CQelPChartLongSeries),      RUNTIME_CLASS(CQelPChartHistoricalLineSeries),
        RUNTIME_CLASS(CQelPChartPolarSeries),     RUNTIME_CLASS(CQelPChartTernarySeries),
        RUNTIME_CLASS(CQelPChartSurfaceSeries),
    };
    for (CRuntimeClass* cls : classes) {
        CObject* object = cls->CreateObject();
        ASSERT_NE(nullptr, object) << cls->m_lpszClassName;
        CQelPChartSeries* series = DYNAMIC_DOWNCAST(CQelPChartSeries, object);
        ASSERT_NE(nullptr, series) << cls->m_lpszClassName;
        EXPECT_EQ(nullptr, series->GetChart());
        EXPECT_EQ(nullptr, series->GetChartImpl()) << cls->m_lpszClassName;
        delete object;
    }
}

TEST(ChartSeriesFactory, TheFirstSeriesOfAnEmptyChartIsALineWithoutLabels) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.GetSeries(0, FALSE);
    ASSERT_NE(nullptr, series);
    EXPECT_TRUE(series->IsKindOf(RUNTIME_CLASS(CQelPChartLineSeries)));
    EXPECT_EQ(1, series->GetChartCategory());
    EXPECT_EQ(1, series->GetChartType());
    EXPECT_FALSE(series->GetSeriesFormat().dataLabel.options.show);
    EXPECT_EQ(0, series->GetSeriesFormat().marker.shape);
    EXPECT_EQ(7, series->GetSeriesFormat().marker.size);
    EXPECT_EQ(1, series->GetIntProperty());
    EXPECT_EQ(chart.GetChartAxis(2), series->GetRelatedAxis(0));
    EXPECT_EQ(series, chart.GetSeries(0, FALSE));
    EXPECT_EQ(1, chart.GetSeriesCount(TRUE));
}

// With labels on by default, a new series takes the defaults' connector
// and label box; the box is what SetDataLabelThirdConnectorStyle sets, and
// the bent connector stays the series format's own.
TEST(ChartSeriesFactory, ANewSeriesTakesTheDefaultLabelBox) {
    struct Case {
        BOOL labelBox, bentConnector, drawConnector;
    } const cases[] = {{FALSE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {FALSE, FALSE, TRUE}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        QelPChartDataLabelOptions& defaults = chart.m_defaultDataLabelOptions;
        defaults.show = TRUE;
        defaults.labelBox = c.labelBox;
        defaults.bentConnector = c.bentConnector;
        defaults.drawConnector = c.drawConnector;
        CQelPChartSeries* series = chart.CreateSeries(1, 1);
        const QelPChartDataLabelOptions& options = series->GetSeriesFormat().dataLabel.options;
        EXPECT_EQ(c.labelBox, options.labelBox) << c.labelBox << c.bentConnector;
        EXPECT_EQ(c.drawConnector, options.drawConnector) << c.labelBox << c.bentConnector;
        EXPECT_FALSE(options.bentConnector) << c.labelBox << c.bentConnector;
        delete series;
    }
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(2.0);
    series->SetDataLabelThirdConnectorStyle(FALSE);
    EXPECT_FALSE(series->GetSeriesFormat().dataLabel.options.labelBox);
    EXPECT_FALSE(series->GetSeriesFormat().dataLabel.options.bentConnector);
    series->SetDataLabelThirdConnectorStyle(TRUE, 0);
    EXPECT_TRUE(series->GetDataPointFormat(0)->dataLabel.options.labelBox);
    EXPECT_FALSE(series->GetSeriesFormat().dataLabel.options.labelBox);
}

TEST(ChartSeriesFactory, AnEmptySlotGetsASeriesOnlyWhenAsked) {
    CQelPChartVisualObject chart;
    chart.AddSeries(chart.CreateSeries(1, 1));
    chart.AddSeries(chart.CreateSeries(1, 1));
    EXPECT_EQ(nullptr, chart.GetSeries(3, FALSE));
    EXPECT_EQ(nullptr, chart.GetSeries(-1, TRUE));
    EXPECT_EQ(2, chart.GetSeriesCount(TRUE));
    CQelPChartSeries* third = chart.GetSeries(3, TRUE);
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(nullptr, chart.GetSeries(2, FALSE));
    EXPECT_EQ(4, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(3, chart.GetSeriesCount(FALSE));
    EXPECT_EQ(3, chart.FindSeriesIndex(third));
    // A free slot is the first empty one.
    EXPECT_EQ(2, chart.AddSeries(chart.CreateSeries(1, 1)));
    EXPECT_EQ(-1, chart.AddSeries(NULL));
}

// The series overwritten is not deleted: a caller holding it keeps a live
// series, and owns it from then on.
TEST(ChartSeriesFactory, ASeriesAddedOntoAnOccupiedSlotOverwritesTheOneThere) {
    CQelPChartVisualObject chart;
    int deaths = 0;
    CountedBarSeries* held = new CountedBarSeries(&chart, &deaths);
    chart.AddSeries(held, 0);
    CQelPChartSeries* replacement = chart.CreateSeries(1, 1);
    EXPECT_EQ(0, chart.AddSeries(replacement, 0));
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(replacement, chart.GetSeries(0));
    EXPECT_EQ(1, chart.GetSeriesCount(TRUE));
    held->AddDataPoint(4.0);
    EXPECT_EQ(1, held->GetDataPointCount());
    delete held;
    EXPECT_EQ(1, deaths);
    // The same series again is kept.
    EXPECT_EQ(0, chart.AddSeries(replacement, 0));
    EXPECT_EQ(replacement, chart.GetSeries(0));
}

TEST(ChartSeriesFactory, ColourIndexesCountOnAndRestartAfterAPercentSeries) {
    CQelPChartVisualObject chart;
    const int categories[] = {1, 1, 2, 1};
    for (int category : categories) chart.AddSeries(chart.CreateSeries(category, 1));
    chart.UpdateSeriesColorIndexes();
    const int expected[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(expected[i], chart.GetSeries(i)->GetColorIndex()) << i;
    EXPECT_EQ(1, chart.m_nNextColorIndex);
}

TEST(ChartSeriesFactory, AnAddedSeriesTakesTheNextColourIndexNeverANegativeOne) {
    struct Case {
        int next;
        int expectedIndex;
        int expectedNext;
    } cases[] = {{0, 0, 1}, {4, 4, 5}, {-3, 0, 1}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        chart.m_nNextColorIndex = c.next;
        CQelPChartSeries* series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        EXPECT_EQ(c.expectedIndex, series->GetColorIndex()) << c.next;
        EXPECT_EQ(c.expectedNext, chart.m_nNextColorIndex) << c.next;
    }
}

TEST(ChartSeriesFactory, PointsWithTheirOwnColoursTakeAnIndexEach) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* coloured = chart.CreateSeries(1, 1);
    for (int i = 0; i < 5; ++i) coloured->AddDataPoint(i + 1.0);
    coloured->SetDataPointsInLegend(TRUE);
    chart.AddSeries(coloured);
    chart.AddSeries(chart.CreateSeries(1, 1));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(i, coloured->GetDataPointColorIndex(i)) << i;
    EXPECT_EQ(5, chart.GetSeries(1)->GetColorIndex());
}

TEST(ChartSeriesFactory, ThreeDimensionalSeriesAreGroupedByTheirKindAndType) {
    struct Case {
        int category;
        int type;
        BOOL grouped;
    };
    const Case cases[] = {
        {21, 2, TRUE},   // a stacked 3-D column
        {23, 1, FALSE},  // simple 3-D lines stand one behind the other
        {24, 3, TRUE},   // stacked 3-D areas
        {25, 1, FALSE},  // a surface
        {1, 1, TRUE},    // a 2-D chart
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        chart.m_nChartCategory = c.category;
        chart.m_nChartType = c.type;
        chart.AddSeries(chart.CreateSeries(c.category, c.type));
        EXPECT_EQ(c.grouped, chart.IsGrouped3D()) << c.category << "/" << c.type;
    }
}

// The diagram's grouping setting decides before the series; its default
// answers when no series does.
TEST(ChartSeriesFactory, TheDiagramsGroupingComesBeforeTheSeries) {
    CQelPChartVisualObject chart;
    chart.SetChartType(23, 1);
    chart.AddSeries(chart.CreateSeries(23, 1));
    CQelPChartDiagram3D* d = chart.GetDiagram3D();
    ASSERT_NE(nullptr, d);
    EXPECT_FALSE(chart.IsGrouped3D());
    d->SetGrouping(CQelPChartDiagram3D::GroupingShared);
    EXPECT_TRUE(chart.IsGrouped3D());
    d->SetGrouping(CQelPChartDiagram3D::GroupingSeparate);
    EXPECT_FALSE(chart.IsGrouped3D());
    // 3-D columns of type 1 leave it to the default.
    CQelPChartVisualObject columns;
    columns.SetChartType(21, 1);
    columns.AddSeries(columns.CreateSeries(21, 1));
    ASSERT_NE(nullptr, columns.GetDiagram3D());
    EXPECT_TRUE(columns.IsGrouped3D());
    columns.GetDiagram3D()->SetGrouping(CQelPChartDiagram3D::GroupingAuto, FALSE);
    EXPECT_FALSE(columns.IsGrouped3D());
}

// A chart that counts its unzooms.
class UnZoomCountingChart : public CQelPChartVisualObject {
public:
    void UnZoom(BOOL bRedraw = TRUE) override {
        ++unzooms;
        CQelPChartVisualObject::UnZoom(bRedraw);
    }
    int unzooms = 0;
};

TEST(ChartSeriesFactory, ChangingTheChartTypeUnzoomsFirst) {
    UnZoomCountingChart chart;
    chart.AddSeries(chart.CreateSeries(1, 1));
    chart.SetChartType(8, 1);
    EXPECT_EQ(1, chart.unzooms);
    chart.SetChartType(8, 1);  // the present kind: nothing happens
    EXPECT_EQ(1, chart.unzooms);
}

TEST(ChartSeriesFactory, VisibleSeriesAreCountedByTheirImplementation) {
    CQelPChartVisualObject chart;
    chart.AddSeries(chart.CreateSeries(2, 1));  // a pie: drawn without axes
    EXPECT_FALSE(chart.AnySeriesUsesAxes());
    chart.AddSeries(chart.CreateSeries(8, 1));
    chart.AddSeries(chart.CreateSeries(1, 1));
    chart.AddSeries(chart.CreateSeries(9, 1));
    EXPECT_TRUE(chart.AnySeriesUsesAxes());
    EXPECT_EQ(4, chart.GetVisibleSeriesCount());
    EXPECT_EQ(2, chart.GetVisibleSeriesCount(RUNTIME_CLASS(CQelPBarChartImpl)));
    chart.GetSeries(1)->SetVisible(FALSE);
    EXPECT_EQ(1, chart.GetVisibleSeriesCount(RUNTIME_CLASS(CQelPBarChartImpl)));
    chart.GetSeries(1)->SetVisible(TRUE);
    chart.GetSeries(2)->SetVisible(FALSE);
    chart.GetSeries(3)->SetVisible(FALSE);
    chart.GetSeries(1)->SetVisible(FALSE);
    EXPECT_FALSE(chart.AnySeriesUsesAxes());
}

TEST(ChartSeriesFactory, UngroupedThreeDimensionalSeriesShareTheThicknessOut) {
    CQelPChartVisualObject chart;
    chart.m_nChartCategory = 23;
    for (int i = 0; i < 3; ++i) chart.AddSeries(chart.CreateSeries(23, 1));
    ASSERT_FALSE(chart.IsGrouped3D());
    chart.SetThickness3D(0.1);
    EXPECT_DOUBLE_EQ(0.3, chart.GetDiagram3D()->m_dblThickness);
}

TEST(ChartSeriesFactory, RemovingASeriesDeletesItAndLeavesOrDropsItsSlot) {
    CQelPChartVisualObject chart;
    int deaths = 0;
    for (int i = 0; i < 3; ++i) chart.AddSeries(new CountedBarSeries(&chart, &deaths));
    chart.RemoveSeries(1, FALSE);
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(3, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(nullptr, chart.GetSeries(1));
    chart.RemoveSeries(1, FALSE);  // an empty slot deletes nothing
    EXPECT_EQ(1, deaths);
    chart.RemoveSeries(0, TRUE);
    EXPECT_EQ(2, deaths);
    EXPECT_EQ(2, chart.GetSeriesCount(TRUE));
    chart.RemoveSeries(-1);
    EXPECT_EQ(3, deaths);
    EXPECT_EQ(0, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(0, chart.m_nNextColorIndex);
}

// --- type switching ------------------------------------------------------------

TEST(ChartTypeSwitch, ASeriesWithoutAChartRefuses) {
    CQelPChartLineSeries series;
    EXPECT_EQ(nullptr, series.SetChartType(8, 1));
    EXPECT_EQ(1, series.GetChartCategory());
}

TEST(ChartTypeSwitch, RefusedTargetsAndSourcesKeepTheSeries) {
    struct Case {
        int from;
        int to;
        BOOL optimized;
        BOOL same;  // FALSE: NULL
    };
    const Case cases[] = {
        {1, 2, TRUE, FALSE},  // plain arrays only to line, bar, histogram and area kinds
        {1, 12, FALSE, TRUE}, {1, 20, FALSE, TRUE}, {1, 27, FALSE, TRUE},
        {14, 1, FALSE, TRUE}, {16, 1, FALSE, TRUE}, {20, 1, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(c.from, 1);
        chart.AddSeries(series);
        if (c.optimized) {
            CArray<double, double> y;
            y.Add(1.0);
            series->AddDataPointsOptimized(y);
        }
        CQelPChartSeries* answer = series->SetChartType(c.to, 1);
        EXPECT_EQ(c.same ? series : nullptr, answer) << c.from << "->" << c.to;
        EXPECT_EQ(series, chart.GetSeries(0)) << c.from << "->" << c.to;
        EXPECT_EQ(c.from, series->GetChartCategory()) << c.from << "->" << c.to;
        EXPECT_FALSE(series->CanChangeCategory(c.to)) << c.from << "->" << c.to;
    }
}

TEST(ChartTypeSwitch, PieToThreeDimensionalPieKeepsTheSeriesWithANewImplementation) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(2, 1);
    chart.AddSeries(series);
    CQelPPieChartImpl* before = DYNAMIC_DOWNCAST(CQelPPieChartImpl, series->GetChartImpl());
    ASSERT_NE(nullptr, before);
    EXPECT_FALSE(before->Is3D());
    EXPECT_EQ(series, series->SetChartType(3, 2));
    CQelPPieChartImpl* after = DYNAMIC_DOWNCAST(CQelPPieChartImpl, series->GetChartImpl());
    ASSERT_NE(nullptr, after);
    EXPECT_TRUE(after->Is3D());
    EXPECT_EQ(3, series->GetChartCategory());
    EXPECT_EQ(1, series->GetChartType()) << "the type of a pie does not change";
}

TEST(ChartTypeSwitch, ColumnsToBarsTurnTheXAxisVertical) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(8, 1);
    chart.AddSeries(series);
    CQelPChartAxis* x = chart.GetChartAxis(2);
    ASSERT_FALSE(x->IsVertical());
    EXPECT_EQ(series, series->SetChartType(9, 1));
    EXPECT_TRUE(x->IsVertical());
    EXPECT_FALSE(chart.GetChartAxis(0)->IsVertical());
    EXPECT_EQ(CQelPBrush::GradientBandTopBottom, series->m_nThemeGradientType);
    EXPECT_TRUE(series->GetChartImpl()->IsKindOf(RUNTIME_CLASS(CQelPBarChartImpl)));
}

TEST(ChartTypeSwitch, AnotherClassReplacesTheSeriesInItsSlotAndDeletesTheOldOnce) {
    int deaths = 0;
    {
        CQelPChartVisualObject chart;
        chart.AddSeries(chart.CreateSeries(1, 1));
        CountedBarSeries* old = new CountedBarSeries(&chart, &deaths);
        old->AddDataPoint(4.0);
        old->AddDataPoint(6.0);
        old->SetName(L"load");
        chart.AddSeries(old, 1);
        old->SetIndexMode(TRUE);
        CQelPChartSeries* now = old->SetChartType(1, 1);
        EXPECT_EQ(1, deaths);
        ASSERT_NE(nullptr, now);
        EXPECT_TRUE(now->IsKindOf(RUNTIME_CLASS(CQelPChartLineSeries)));
        EXPECT_EQ(now, chart.GetSeries(1));
        EXPECT_EQ(1, now->GetChartCategory());
        EXPECT_EQ(2, now->GetDataPointCount());
        EXPECT_EQ(6.0, now->GetDataPointValue(1, 0).value);
        EXPECT_EQ(6.0, now->GetMaxValue(0).value);
        CString name;
        now->GetName(name);
        EXPECT_EQ(CString(L"load"), name);
        // The X axis takes its indexes from the new series.
        EXPECT_EQ(now, chart.GetChartAxis(2)->GetIndexSeries());
        EXPECT_TRUE(now->IsIndexMode());
        EXPECT_TRUE(now->GetChartImpl()->IsKindOf(RUNTIME_CLASS(CQelPLineChartImpl)));
    }
    EXPECT_EQ(1, deaths) << "deleted once, not again with the chart";
}

// A pie switched to columns leaves the shares and sums its layout computed
// behind: the columns' points hold the values alone, and their ranges know
// nothing of the shares.
TEST(ChartTypeSwitch, APieSwitchedToColumnsLeavesItsComputedValuesBehind) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* pie = chart.CreateSeries(2, 1);
    chart.AddSeries(pie);
    pie->AddDataPoint(30.0);
    pie->AddDataPoint(70.0);
    // What a layout leaves in the points: the share (6) and a group sum (8).
    for (int i = 0; i < 2; ++i) {
        pie->GetDataPointAt(i)->values.SetAtGrow(6, NULL, FALSE, i == 0 ? 30.0 : 70.0);
        pie->GetDataPointAt(i)->values.SetAtGrow(8, NULL, FALSE, 100.0);
        pie->GetDataPointAt(i)->displayValues.SetAtGrow(6, NULL, FALSE, 15.0);
    }
    CQelPChartSeries* columns = pie->SetChartType(8, 1);
    ASSERT_NE(nullptr, columns);
    ASSERT_TRUE(columns->IsKindOf(RUNTIME_CLASS(CQelPChartBarSeries)));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(1, columns->GetDataPointAt(i)->values.GetSize()) << i;
        EXPECT_LE(columns->GetDataPointAt(i)->displayValues.GetSize(), 1) << i;
    }
    EXPECT_EQ(70.0, columns->GetDataPointValue(1, 0).value);
    EXPECT_TRUE(columns->GetMaxValue(6).empty);
    EXPECT_TRUE(columns->GetMaxValue(8).empty);
}

// A chart whose factory gives no series.
class ChartWithoutFactory : public CQelPChartVisualObject {
public:
    CQelPChartSeries* CreateSeries(int category, int type) override { return NULL; }
};

// The category is stored only once the factory gives a replacement: stored
// before, a refused change would leave a line series (its class, its
// implementation) claiming the column category.
TEST(ChartTypeSwitch, ASeriesKeepsItsCategoryWhenTheFactoryGivesNone) {
    ChartWithoutFactory chart;
    CQelPChartLineSeries* series = new CQelPChartLineSeries(&chart, 1, 1);
    chart.AddSeries(series);
    EXPECT_EQ(series, series->SetChartType(8, 1));
    EXPECT_EQ(1, series->GetChartCategory());
    EXPECT_EQ(series, chart.GetSeries(0));
}

TEST(ChartTypeSwitch, LeavingHundredPercentStackingResetsTheYAxisRange) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 3);
    chart.AddSeries(series);
    CQelPChartAxis* y = chart.GetChartAxis(0);
    y->m_bFixedRange = y->m_bFixedMaximum = TRUE;
    y->m_dblScrollMax = 100.0;
    EXPECT_EQ(series, series->SetChartType(1, 1));
    EXPECT_FALSE(y->IsFixedRange());
    EXPECT_FALSE(y->IsFixedMaximum());
    EXPECT_EQ(DBL_MAX, y->m_dblScrollMax);
    EXPECT_EQ(1, series->GetChartType());
}

TEST(ChartTypeSwitch, ASurfaceIsAlwaysSimple) {
    CQelPChartVisualObject chart;
    chart.m_nChartCategory = 25;
    CQelPChartSeries* series = chart.CreateSeries(1, 2);
    chart.AddSeries(series);
    CQelPChartSeries* now = series->SetChartType(25, 2);
    ASSERT_NE(nullptr, now);
    EXPECT_TRUE(now->IsKindOf(RUNTIME_CLASS(CQelPChartSurfaceSeries)));
    EXPECT_EQ(1, now->GetChartType());
}

TEST(ChartTypeSwitch, AreasDoNotPlaceValuesBetweenTicks) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    CQelPChartAxis* x = chart.GetChartAxis(2);
    EXPECT_TRUE(x->IsBetweenTicks());
    CQelPChartSeries* area = series->SetChartType(11, 1);
    ASSERT_NE(nullptr, area);
    EXPECT_TRUE(area->GetChartImpl()->IsKindOf(RUNTIME_CLASS(CQelPAreaChartImpl)));
    EXPECT_FALSE(x->IsBetweenTicks());
}

TEST(ChartTypeSwitch, TheChartsTypeMakesBarsOfItsLines) {
    CQelPChartVisualObject chart;
    for (int i = 0; i < 3; ++i) {
        CQelPChartSeries* line = chart.CreateSeries(1, 1);
        line->AddDataPoint(i + 1.0);
        chart.AddSeries(line);
    }
    chart.SetChartType(8, 1);
    EXPECT_EQ(8, chart.GetChartCategory());
    ASSERT_EQ(3, chart.GetSeriesCount(TRUE));
    for (int i = 0; i < 3; ++i) {
        CQelPChartSeries* series = chart.GetSeries(i);
        ASSERT_NE(nullptr, series) << i;
        EXPECT_TRUE(series->IsKindOf(RUNTIME_CLASS(CQelPChartBarSeries))) << i;
        EXPECT_EQ(i + 1.0, series->GetDataPointValue(0, 0).value) << i;
        EXPECT_EQ(i, series->GetColorIndex()) << i;
    }
    // The same category and type again change nothing.
    CQelPChartSeries* first = chart.GetSeries(0);
    chart.SetChartType(8, 1);
    EXPECT_EQ(first, chart.GetSeries(0));
}

TEST(ChartTypeSwitch, TheChartKeepsItsTypeWhenASeriesRefuses) {
    CQelPChartVisualObject chart;
    chart.AddSeries(chart.CreateSeries(1, 1));
    chart.AddSeries(chart.CreateSeries(16, 1));
    chart.SetChartType(8, 1);
    EXPECT_EQ(1, chart.GetChartCategory());
    EXPECT_TRUE(chart.GetSeries(0)->IsKindOf(RUNTIME_CLASS(CQelPChartLineSeries)));
}

}  // namespace
