// Stock series and their records, error bars' screen points, and the stock
// drawing: rising and falling items, candle bodies, half widths and keys.
#include <windows.h>

#include <float.h>
#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPStockChartImpl.h"
#include "ChartPlotAxes.h"
#include "RecordingGraphicsManager.h"

namespace {

const COLORREF kRise = RGB(0, 0, 255);
const COLORREF kFall = RGB(255, 0, 0);

CQelPChartStockSeries* AddStock(CQelPChartVisualObject& chart, int style) {
    CQelPChartStockSeries* stock = new CQelPChartStockSeries(&chart, style);
    chart.AddSeries(stock);
    return stock;
}

// A bar or candle legend key is one rising item over the key rectangle; the
// bounds it stores go to the index the key is drawn for: here the key
// (0, 0)-(40, 20) spans the open and close ticks (20 -/+ 10) over the whole
// height.
TEST(ChartStockSeries, ALegendKeyKeepsItsBoundsAtTheGivenIndex) {
    for (int style : {0, 1}) {
        CQelPChartVisualObject chart;
        CQelPChartStockSeries* stock = AddStock(chart, style);
        stock->AddDataPoint(10.0);
        stock->AddDataPoint(12.0);
        CQelPStockChartImpl* impl = DYNAMIC_DOWNCAST(CQelPStockChartImpl, stock->GetChartImpl());
        ASSERT_NE(nullptr, impl);
        RecordingGraphicsManager gm;
        impl->OnDrawLegendKey(&gm, CQelPRect(0.0, 0.0, 40.0, 20.0), stock->GetSeriesFormat(), stock, 1);
        EXPECT_EQ(CQelPRect(10.0, 0.0, 30.0, 20.0), stock->GetDataPointBounds(1)) << style;
        EXPECT_EQ(CQelPRect(), stock->GetDataPointBounds(0)) << style;
    }
}

TEST(ChartStockSeries, ThreeChildrenHoldHighLowAndClose) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    ASSERT_EQ(3, stock->GetChildCount());
    for (int i = 0; i < 3; ++i) {
        CQelPBaseChartStockSeries* child = DYNAMIC_DOWNCAST(CQelPBaseChartStockSeries, stock->GetChild(i));
        ASSERT_TRUE(child != NULL);
        EXPECT_EQ(i + 2, child->m_nValueKind);
        EXPECT_EQ(stock, child->m_pMainSeries);
    }
    EXPECT_EQ(1, stock->m_nValueKind);
    EXPECT_EQ(16, stock->m_nIntervalWidth);
    EXPECT_EQ(2, stock->m_nIndexOffset);
    EXPECT_TRUE(stock->IsIgnoreEmptyPoints());
    EXPECT_TRUE(stock->GetChartImpl()->IsKindOf(RUNTIME_CLASS(CQelPStockChartImpl)));
}

TEST(ChartStockSeries, ItsXAxisIndexesTheRecordsInIntervalsOfTheSeriesWidth) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    EXPECT_TRUE(stock->IsIndexMode());
    EXPECT_EQ(stock, x->GetIndexSeries());
    EXPECT_TRUE(x->IsIndexMode());
    EXPECT_TRUE(x->m_bFixedIntervalMode);
    EXPECT_EQ(16, x->m_nIntervalWidth);
    EXPECT_EQ(1, x->m_nValuesPerInterval);
    // A second stock series on the axis leaves it the first one's index.
    CQelPChartStockSeries* second = AddStock(chart, 1);
    EXPECT_TRUE(second->IsIndexMode());
    EXPECT_EQ(stock, x->GetIndexSeries());
    // The value axis stays a value axis.
    EXPECT_FALSE(chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY)->m_bFixedIntervalMode);
}

// An interval of the stock's fixed X axis is 16 pixels before scaling; the
// chart's scale ratio stretches it along the axis: its width on a horizontal
// X axis, its height on a vertical one (bars laid out sideways).
TEST(ChartStockSeries, AFixedIntervalIsScaledAlongTheXAxis) {
    struct Case {
        BOOL vertical;
        double width;
    } cases[] = {{FALSE, 16.0 * 1.5}, {TRUE, 16.0 * 3.0}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        chart.SetScaleRatio(CQelPSize(1.5, 3.0));
        AddStock(chart, 1);
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        ASSERT_TRUE(x->m_bFixedIntervalMode);
        x->m_bIsVertical = c.vertical;
        EXPECT_EQ(c.width, CQelPStockChartImpl::CalcCategoryWidth(*x)) << c.vertical;
        // Two values an interval share it.
        x->m_nValuesPerInterval = 2;
        EXPECT_EQ(c.width / 2.0, CQelPStockChartImpl::CalcCategoryWidth(*x)) << c.vertical;
    }
}

// Without fixed intervals an item's room is the X axis' unit; on a date-time
// axis that no series indexes, half a step of dates (the unit size times
// the axis' major unit, halved).
TEST(ChartStockSeries, ADateAxisWithoutAnIndexGivesItemsHalfAStep) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    x->m_bFixedIntervalMode = FALSE;
    x->m_ptAxisStart = CQelPPoint(0.0, 400.0);
    x->m_ptAxisEnd = CQelPPoint(1000.0, 400.0);
    x->m_dblMinDisplayedValue = 0.0;
    x->m_dblMaxDisplayedValue = 100.0;
    x->m_dblMajorUnit = 7.0;
    const double unit = x->GetScaleUnitSize();
    ASSERT_GT(unit, 0.0);
    ASSERT_TRUE(x->IsIndexMode());
    EXPECT_EQ(unit, CQelPStockChartImpl::CalcCategoryWidth(*x));
    // A date-time axis' unit size is per major unit.
    x->m_bDateTime = TRUE;
    const double dateUnit = x->GetScaleUnitSize();
    ASSERT_GT(dateUnit, 0.0);
    EXPECT_EQ(dateUnit, CQelPStockChartImpl::CalcCategoryWidth(*x));  // indexed by the stock
    x->SetIndexSeries(NULL);
    EXPECT_EQ(dateUnit * 7.0 * 0.5, CQelPStockChartImpl::CalcCategoryWidth(*x));
    x->m_bDateTime = FALSE;
    EXPECT_EQ(unit, CQelPStockChartImpl::CalcCategoryWidth(*x));
    (void)stock;
}

TEST(ChartStockSeries, OptimizedChildrenAnswerTheirOwnPriceOfTheMainRecords) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    stock->AddStockData(CQelPChartStockData(10.0, 15.0, 8.0, 12.0, 1.0));
    stock->AddStockData(CQelPChartStockData(0.0, 0.0, 0.0, 0.0, 2.0));
    const double expected[] = {15.0, 8.0, 12.0};  // high, low, close
    for (int i = 0; i < 3; ++i) {
        CQelPChartSeries* child = stock->GetChild(i);
        EXPECT_TRUE(child->IsOptimizedMode());
        EXPECT_EQ(2, child->GetDataPointCount());
        EXPECT_EQ(expected[i], child->GetDataPointValue(0, 0).value) << i;
        // The all-zero record is empty but keeps its X.
        EXPECT_TRUE(child->GetDataPointValue(1, 0).empty) << i;
        EXPECT_EQ(2.0, child->GetDataPointValue(1, 1).value) << i;
    }
    EXPECT_EQ(10.0, stock->GetDataPointValue(0, 0).value);
    // An empty record added in optimized mode.
    EXPECT_EQ(2, stock->AddEmptyDataPoint(3.0));
    EXPECT_EQ(3.0, stock->GetDataPointValue(2, 1).value);
    EXPECT_EQ(-1, stock->AddEmptyDataPoint());
}

// The stock's own screen points: records need none; points get theirs by
// the simple rule.
TEST(ChartStockSeries, OwnScreenPointsAreNoneForRecordsAndSimpleForPoints) {
    CQelPChartVisualObject chart;
    PlacePlotAxes(chart);
    CQelPChartStockSeries* records = AddStock(chart, 1);
    records->AddStockData(CQelPChartStockData(10.0, 15.0, 8.0, 12.0, 1.0));
    RecordingGraphicsManager gm;
    EXPECT_TRUE(records->OnCalcStockScreenPoints(&gm, CQelPRect()));

    CQelPChartVisualObject other;
    PlacePlotAxes(other);
    CQelPChartStockSeries* points = AddStock(other, 1);
    points->AddDataPoint(50.0, 2.0);
    EXPECT_FALSE(points->OnCalcStockScreenPoints(&gm, CQelPRect()));
    ASSERT_EQ(1, points->GetDataPointScreenPointCount(0));
    EXPECT_EQ(200.0, points->GetDataPointScreenPoint(0, 0).y);  // 50 of 0-100 over 400-0
}

TEST(ChartStockSeries, TheTooltipListsTheFourPrices) {
    CQelPChartVisualObject chart;
    PlacePlotAxes(chart);
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    stock->SetName(_T("ACME"));
    stock->AddStockData(CQelPChartStockData(10.0, 15.0, 8.0, 12.0, 4.0));
    CString title, text;
    ASSERT_TRUE(stock->OnGetDataPointTooltip(0, title, text));
    EXPECT_STREQ(_T("ACME"), title);
    CString x, open, high, low, close;
    // The X axis indexes the records and labels index 0 with its X value.
    chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX)->GetLabelText(0.0, x);
    EXPECT_STREQ(_T("4"), x);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    y->GetLabelText(10.0, open);
    y->GetLabelText(15.0, high);
    y->GetLabelText(8.0, low);
    y->GetLabelText(12.0, close);
    CString expected;
    expected.Format(_T("X: %s\nOpen: %s\nHigh: %s\nLow: %s\nClose: %s"), (LPCTSTR)x, (LPCTSTR)open, (LPCTSTR)high,
                    (LPCTSTR)low, (LPCTSTR)close);
    EXPECT_STREQ(expected, text);
}

// The minimal X step is the step from the first point to the second,
// whatever the later ones. A step that does not advance is left out: a
// date-time X axis widens its scale by the step on either side, so a
// negative one would put the scale's minimum above its maximum.
TEST(ChartStockSeries, TheMinimalXStepIsTheFirstStep) {
    struct Case {
        std::vector<double> xs;
        double step;
    } const cases[] = {
        {{10.0, 20.0, 22.0, 30.0}, 10.0},
        {{10.0, 12.0, 100.0, 100.5}, 2.0},
        {{20.0, 10.0, 30.0}, DBL_MAX},
        {{10.0, 10.0, 30.0}, DBL_MAX},
        {{10.0}, DBL_MAX},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartStockSeries* stock = AddStock(chart, 1);
        for (double x : c.xs) stock->AddStockData(CQelPChartStockData(1.0, 2.0, 0.5, 1.5, x));
        stock->RecalcMinMaxValues();
        EXPECT_EQ(c.step, stock->GetMinimalXStep()) << c.xs[0] << " " << c.xs.size();
    }
}

TEST(ChartStockSeries, HalfWidthsRoundDownAndNeverGoNegative) {
    struct Case {
        int percent;
        double width, half;
    } cases[] = {{50, 16.0, 4.0}, {50, 3.0, 0.0}, {100, 25.0, 12.0}, {50, -10.0, 0.0}, {-20, 16.0, 0.0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.half, CQelPStockChartImpl::CalcHalfWidth(c.percent, c.width)) << c.percent << " " << c.width;
}

// A recorder that counts the lines drawn while antialiasing was on.
class StockRecorder : public RecordingGraphicsManager {
public:
    using RecordingGraphicsManager::DrawLine;
    void DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double lineWidth = 1.0,
                  const CQelPStrokeStyle* pStrokeStyle = NULL) override {
        if (IsAntialiasingEnabled()) ++antialiasedLines;
        RecordingGraphicsManager::DrawLine(pt1, pt2, brush, lineWidth, pStrokeStyle);
    }
    int antialiasedLines = 0;
};

class StockDraw : public ::testing::Test {
protected:
    void SetUp() override {
        PlacePlotAxes(chart);
        stock = AddStock(chart, 1);
        stock->GetSeriesFormat().seriesArea.line1.brush = CQelPBrush(CQelPColor(kRise));
        stock->m_secondArea.line1.brush = CQelPBrush(CQelPColor(kFall));
        impl = DYNAMIC_DOWNCAST(CQelPStockChartImpl, stock->GetChartImpl());
    }
    // The wicks drawn: lines from the high (80, at y 80) to the low (10, at
    // y 360).
    std::vector<const RecordingGraphicsManager::Call*> Wicks() const {
        std::vector<const RecordingGraphicsManager::Call*> wicks;
        for (const auto& c : gm.calls)
            if (c.name == "DrawLine" && c.args.size() >= 4 && c.args[0] == c.args[2] && c.args[1] == 80.0 &&
                c.args[3] == 360.0)
                wicks.push_back(&c);
        return wicks;
    }
    // The item at X 5 with open and close at the given values, high 80, low 10.
    void DrawItem(double open, double close, double halfWidth) {
        CQelPPoint pts[4] = {CQelPPoint(500.0, 400.0 - 4.0 * open), CQelPPoint(500.0, 80.0), CQelPPoint(500.0, 360.0),
                             CQelPPoint(500.0, 400.0 - 4.0 * close)};
        impl->DrawStockCandle(&gm, pts, close > open, stock, -1, halfWidth, FALSE);
    }
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = NULL;
    CQelPStockChartImpl* impl = NULL;
    StockRecorder gm;
};

TEST_F(StockDraw, ACloseEqualToTheOpenFalls) {
    stock->AddStockData(CQelPChartStockData(20.0, 80.0, 10.0, 20.0, 5.0));
    stock->AddStockData(CQelPChartStockData(20.0, 80.0, 10.0, 30.0, 6.0));
    impl->OnDrawSeries(&gm, CQelPRect(0, 0, 1000, 400), stock);
    // The X axis indexes the records, each in the middle of its interval:
    // record 0 at X 0.5, record 1 at 150.
    const std::vector<const RecordingGraphicsManager::Call*> wicks = Wicks();
    ASSERT_EQ(2u, wicks.size());
    EXPECT_EQ(50.0, wicks[0]->args[0]);
    EXPECT_EQ(kFall, wicks[0]->colors[0]);
    EXPECT_EQ(150.0, wicks[1]->args[0]);
    EXPECT_EQ(kRise, wicks[1]->colors[0]);
    // Candles of an interval of 16 pixels: half width floor(50 x 16 / 100 x
    // 0.5) = 4; the rising body from the open (20, at 320) to the close (30,
    // at 280).
    // The falling body, from its formats left empty, is filled too (with
    // the series' alternate fill); the rising one comes second.
    std::vector<const RecordingGraphicsManager::Call*> bodies;
    for (const auto& c : gm.calls)
        if (c.name == "FillRectangle") bodies.push_back(&c);
    ASSERT_EQ(2u, bodies.size());
    const std::vector<double> body = {146.0, 280.0, 154.0, 320.0};
    EXPECT_EQ(body, bodies[1]->args);
}

// Laid sideways (a vertical X axis), a candle is bounded by its wick across
// and its body along the axis. The bounds of an upright candle (the body's
// left and right, the wick ends' y) would here be a rectangle of no height,
// which no hit test ever finds.
TEST_F(StockDraw, ASidewaysCandleIsBoundedByItsWickAndItsBody) {
    stock->AddStockData(CQelPChartStockData(20.0, 80.0, 10.0, 30.0, 5.0));
    const CQelPPoint pts[4] = {CQelPPoint(320.0, 200.0), CQelPPoint(80.0, 200.0), CQelPPoint(360.0, 200.0),
                               CQelPPoint(280.0, 200.0)};
    impl->DrawStockCandle(&gm, pts, TRUE, stock, 0, 4.0, TRUE);
    EXPECT_EQ(CQelPRect(80.0, 196.0, 360.0, 204.0), stock->GetDataPointBounds(0));
    ASSERT_EQ(1, gm.Count("FillRectangle"));
    EXPECT_EQ((std::vector<double>{280.0, 196.0, 320.0, 204.0}), gm.Find("FillRectangle")->args);
}

TEST_F(StockDraw, ABodyOfAPixelOrLessDrawsTheWickOnly) {
    for (double half : {0.0, 0.5}) {
        gm.calls.clear();
        DrawItem(20.0, 30.0, half);
        EXPECT_EQ(1, gm.Count("DrawLine")) << half;
        EXPECT_EQ(1u, gm.calls.size()) << half;
    }
    gm.calls.clear();
    DrawItem(20.0, 30.0, 4.0);
    EXPECT_GT(gm.calls.size(), 1u);  // the body too
}

TEST_F(StockDraw, AntialiasingIsOffForThePassAndOnlyTheMainSeriesDraws) {
    stock->AddStockData(CQelPChartStockData(20.0, 80.0, 10.0, 30.0, 5.0));
    gm.EnableAntialiasing(TRUE);
    impl->OnDrawSeries(&gm, CQelPRect(0, 0, 1000, 400), stock->GetChild(0));
    EXPECT_EQ(0u, gm.calls.size());
    impl->OnDrawSeries(&gm, CQelPRect(0, 0, 1000, 400), stock);
    // No line of the pass was drawn antialiased.
    EXPECT_GT(gm.Count("DrawLine"), 0);
    EXPECT_EQ(0, gm.antialiasedLines);
    // One candle at index 0, in the middle of its interval: its wick and a
    // body 8 pixels wide.
    EXPECT_EQ(1u, Wicks().size());
    ASSERT_EQ(1, gm.Count("FillRectangle"));
    const std::vector<double> body = {46.0, 280.0, 54.0, 320.0};
    EXPECT_EQ(body, gm.Find("FillRectangle")->args);
    EXPECT_TRUE(gm.IsAntialiasingEnabled());
    EXPECT_EQ(CQelPSize(20.0, 20.0), impl->GetLegendKeySize(stock, 0));
}

CQelPChartValue TenPerIndexPlusFive(CQelPChartStockSeries*, int nIndex) { return CQelPChartValue(10.0 * nIndex + 5.0); }

// Line styles: 2 the open, 3 the high, 4 the low, 5 the close values, 6 the
// custom value; records at X index 0 (x 50) and 1 (x 150), each in the
// middle of its interval, y = 400 - 4 v.
TEST_F(StockDraw, LineStylesDrawTheirOwnValues) {
    struct Case {
        int style;
        double y0, y1;
    } const cases[] = {{2, 320.0, 300.0}, {3, 80.0, 120.0}, {4, 360.0, 340.0}, {5, 280.0, 260.0}, {6, 380.0, 340.0}};
    for (const Case& c : cases) {
        for (BOOL bRecords : {TRUE, FALSE}) {
            CQelPChartVisualObject lineChart;
            PlacePlotAxes(lineChart);
            CQelPChartStockSeries* s = AddStock(lineChart, c.style);
            s->GetSeriesFormat().seriesArea.line1.brush = CQelPBrush(CQelPColor(kRise));
            s->m_pfnCustomValue = TenPerIndexPlusFive;
            const double kRecords[2][5] = {{20.0, 80.0, 10.0, 30.0, 5.0}, {25.0, 70.0, 15.0, 35.0, 6.0}};
            for (const auto& r : kRecords) {
                if (bRecords) {
                    s->AddStockData(CQelPChartStockData(r[0], r[1], r[2], r[3], r[4]));
                    continue;
                }
                s->AddDataPoint(r[0], r[4]);
                for (int k = 0; k < 3; ++k) s->GetChild(k)->AddDataPoint(r[k + 1], r[4]);
            }
            s->OnCalcScreenPoints();
            EXPECT_EQ(CQelPPoint(50.0, c.y0), s->GetDataPointScreenPoint(0, 0)) << c.style << " " << bRecords;
            StockRecorder lines;
            s->GetChartImpl()->OnDrawSeries(&lines, CQelPRect(0, 0, 1000, 400), s);
            const RecordingGraphicsManager::Call* line = lines.Find("DrawLine");
            ASSERT_TRUE(line != nullptr) << c.style << " " << bRecords;
            ASSERT_GE(line->args.size(), 4u);
            const std::vector<double> expected = {50.0, c.y0, 150.0, c.y1};
            EXPECT_EQ(expected, std::vector<double>(line->args.begin(), line->args.begin() + 4))
                << c.style << " " << bRecords;
        }
    }
}

TEST(ChartStockSeries, OtherStylesHaveZeroScreenPointsAndNoCustomValueWithoutAFunction) {
    CQelPChartVisualObject chart;
    PlacePlotAxes(chart);
    CQelPChartStockSeries* stock = AddStock(chart, 9);
    stock->AddStockData(CQelPChartStockData(20.0, 80.0, 10.0, 30.0, 5.0));
    EXPECT_EQ(CQelPPoint(), stock->GetDataPointScreenPoint(0, 0));
    EXPECT_TRUE(stock->GetCustomValue(0).empty);
    stock->m_nStockStyle = 6;
    EXPECT_EQ(CQelPPoint(), stock->GetDataPointScreenPoint(0, 0));
}

TEST(ChartStockSeries, TheScaleRatioReachesTheFallingFormats) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    stock->SetScaleRatio(CQelPSize(2.0, 3.0));
    EXPECT_EQ(CQelPSize(2.0, 3.0), stock->m_secondArea.scaleRatio);
    EXPECT_EQ(CQelPSize(2.0, 3.0), stock->m_secondLine.scaleRatio);
    EXPECT_EQ(CQelPSize(2.0, 3.0), stock->GetChild(2)->GetSeriesFormat().seriesArea.scaleRatio);
}

TEST(ChartStockSeries, OnlyTheMainSeriesPassesTheEmptyPointFlagOn) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    CQelPChartStockSeries* lone = new CQelPChartStockSeries(&chart, 1);
    lone->m_bOwnsData = FALSE;
    lone->SetIgnoreEmptyPoints(FALSE);
    EXPECT_TRUE(lone->IsIgnoreEmptyPoints());
    EXPECT_TRUE(lone->GetChild(0)->IsIgnoreEmptyPoints());
    delete lone;
    stock->SetIgnoreEmptyPoints(FALSE);
    EXPECT_FALSE(stock->IsIgnoreEmptyPoints());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(stock->GetChild(i)->IsIgnoreEmptyPoints()) << i;
}

TEST(ChartStockSeries, HistoryNeverFillsAndTheArraySizeIsTheRecordsOnceThereAreRecords) {
    CQelPChartVisualObject chart;
    CQelPChartStockSeries* stock = AddStock(chart, 1);
    ASSERT_TRUE(stock->EnableHistoryMode(TRUE, 4, FALSE, TRUE, 7.0));
    EXPECT_EQ(4, stock->GetDataPointCount());
    for (int i = 0; i < 4; ++i) EXPECT_NE(7.0, stock->GetDataPointValue(i, 0).value) << i;
    EXPECT_EQ(4, stock->GetChild(1)->GetDataPointCount());

    CQelPChartStockSeries* records = AddStock(chart, 1);
    records->AddStockData(CQelPChartStockData(1.0, 2.0, 0.5, 1.5, 1.0));
    records->SetDataPointArraySize(3);
    EXPECT_EQ(3, records->m_arStockData.GetSize());
    EXPECT_EQ(3, records->GetChild(0)->GetDataPointCount());
}

TEST(ChartErrorBarsPoints, TheFlagsChooseTheEndsThatGetScreenPoints) {
    struct Case {
        int flags;
        int count;
        bool lower, upper;
    } cases[] = {{2, 1, true, false}, {1, 2, false, true}, {-1, 2, true, true}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        PlacePlotAxes(chart);
        CQelPChartSeries parent(&chart, 1, 1);
        CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        parent.SetRelatedAxes(x, y, NULL);
        ASSERT_TRUE(parent.SetErrorBars(NULL, c.flags));
        CQelPChartErrorBarsSeries* bars = parent.GetErrorBarsSeries();
        x->m_bValuesBetweenTicks = FALSE;
        parent.AddDataPoint(50.0, 3.0);
        CQelPChartDataPoint* point = new CQelPChartDataPoint(40.0);
        point->values.SetAtGrow(3, NULL, FALSE, 60.0);
        bars->AddDataPoint(point);
        bars->OnCalcScreenPoints();
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(7, CQelPChartErrorBarsSeries(&chart).GetBarFlags());
        ASSERT_EQ(c.count, bars->GetDataPointScreenPointCount(0));
        // X 3 at 300; values 40 and 60 at 400 - 4 v.
        const CQelPPoint lower = c.lower ? CQelPPoint(300.0, 240.0) : CQelPPoint();
        EXPECT_EQ(lower, bars->GetDataPointScreenPoint(0, 0));
        if (c.upper) {
            EXPECT_EQ(CQelPPoint(300.0, 160.0), bars->GetDataPointScreenPoint(0, 1));
        }
    }
}

}  // namespace
