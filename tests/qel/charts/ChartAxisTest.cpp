// The axis data model: defaults, the position and orientation setters, the
// scale state reset and the fixed interval, major unit and added-axis rules.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartAxisZ.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTernaryAxis.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"

namespace {

class ChartAxisAt96Dpi : public ::testing::Test {
protected:
    void SetUp() override { g_QelGlobalData.bDpiScaling = FALSE; }
    DisplayRecordScope display_;
};

TEST_F(ChartAxisAt96Dpi, ANewAxisHasTheDefaultsOfTheDataModel) {
    CQelPChartAxis axis(2, CQelPChartAxis::PositionBottom, NULL);
    EXPECT_FALSE(axis.m_bScaleComputed);
    EXPECT_TRUE(axis.m_strLabelFormat.IsEmpty());
    EXPECT_EQ(CString(_T("Axis Title")), axis.m_strTitle);
    EXPECT_EQ(2.0, axis.m_dblLabelGap);
    EXPECT_EQ(2, axis.m_nMajorTickType);
    EXPECT_EQ(0, axis.m_nMinorTickType);
    EXPECT_EQ(6, axis.m_nMajorTickLength);
    EXPECT_EQ(3, axis.m_nMinorTickLength);
    EXPECT_EQ(5, axis.m_nMinorCount);
    EXPECT_EQ(10.0, axis.m_dblLogBase);
    EXPECT_EQ(1000.0, axis.m_dblMaxZoomRatio);
    EXPECT_EQ(8.0, axis.m_dblScrollBarSize);
    EXPECT_EQ(16.0, axis.m_dblMinThumbSize);
    EXPECT_EQ(3, axis.m_nSplitGap);
    EXPECT_EQ(10, axis.m_nSplitSpacing);
    EXPECT_EQ(10, axis.m_nIntervalWidth);
    EXPECT_EQ(150, axis.m_nColumnGapPercent);
    EXPECT_EQ(-1, axis.m_nColumnOverlapPercent);
    EXPECT_EQ(-DBL_MAX, axis.m_dblScrollMin);
    EXPECT_EQ(DBL_MAX, axis.m_dblScrollMax);
    EXPECT_EQ(DBL_MAX, axis.m_dblMinPointDistance);
    EXPECT_TRUE(axis.CanZoom());
    EXPECT_TRUE(axis.CanScroll());
    EXPECT_EQ(3, axis.m_nAlwaysShownLabels);
    EXPECT_EQ(20.0f, axis.m_titleFormat.textFormat.GetFontSize());
    EXPECT_EQ(400, axis.m_titleFormat.textFormat.GetFontWeight());
    EXPECT_EQ(12.0f, axis.m_labelsFormat.textFormat.GetFontSize());
    EXPECT_EQ(2.0, axis.m_labelsFormat.innerMargin.width);
    EXPECT_EQ(2.0, axis.m_labelsFormat.innerMargin.height);

    axis.ClearScaleState();
    EXPECT_EQ(0, axis.m_nColumnOverlapPercent);
    EXPECT_EQ(150, axis.m_nColumnGapPercent);
}

TEST(ChartAxis, TheTitleFontFollowsTheDisplaysDpi) {
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CQelPChartAxis axis(0, CQelPChartAxis::PositionLeft, NULL);
    EXPECT_EQ(30.0f, axis.m_titleFormat.textFormat.GetFontSize());
}

TEST(ChartAxis, ThePositionDecidesTheSideTheCrossingAndTheMajorGrid) {
    struct Case {
        int position;
        BOOL opposite;
        int crossing;
        BOOL majorGrid;
        BOOL vertical;
    };
    const Case cases[] = {
        {0, FALSE, 0, TRUE, TRUE},  {1, FALSE, 0, TRUE, FALSE}, {2, TRUE, 1, FALSE, TRUE},
        {3, TRUE, 1, FALSE, FALSE}, {4, FALSE, 2, TRUE, FALSE}, {5, TRUE, 1, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        CQelPChartAxis axis(0, c.position, NULL);
        EXPECT_EQ(c.position, axis.GetAxisPosition());
        EXPECT_EQ(c.opposite, axis.IsOppositeSide()) << c.position;
        EXPECT_EQ(c.crossing, axis.m_nCrossing) << c.position;
        EXPECT_EQ(c.majorGrid, axis.m_bShowMajorGrid) << c.position;
        EXPECT_EQ(c.vertical, axis.IsVertical()) << c.position;

        // The position is set once.
        axis.SetAxisPosition(c.position == 4 ? 2 : 4);
        EXPECT_EQ(c.position, axis.GetAxisPosition());
        EXPECT_EQ(c.crossing, axis.m_nCrossing) << c.position;
        EXPECT_EQ(c.majorGrid, axis.m_bShowMajorGrid) << c.position;
    }
}

TEST(ChartAxis, AnAxisMadeByClassHasNoIdChartOrPositionUntilOneIsSet) {
    CObject* pObject = RUNTIME_CLASS(CQelPChartAxis)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    CQelPChartAxis* axis = static_cast<CQelPChartAxis*>(pObject);
    EXPECT_EQ(-1, axis->GetAxisId());
    EXPECT_EQ(nullptr, axis->GetChart());
    EXPECT_EQ(-1, axis->GetAxisPosition());
    axis->SetAxisPosition(2);
    EXPECT_EQ(1, axis->m_nCrossing);
    delete axis;
}

TEST(ChartAxis, ClearingTheScaleStateResetsTheCrossingBySide) {
    for (int position : {0, 1, 2, 3}) {
        CQelPChartAxis axis(0, position, NULL);
        axis.m_nCrossing = CQelPChartAxis::CrossCustom;
        axis.m_bFixedMinimum = TRUE;
        axis.m_dblMajorUnit = 5.0;
        axis.m_nPixelStep = 20;
        axis.m_strLabelFormat = _T("%.2f");
        axis.m_bDateTime = TRUE;
        axis.m_dblMaxZoomRatio = 10.0;
        axis.SetFixedIntervalWidth(20, 4);
        axis.ClearScaleState();
        EXPECT_EQ(position >= 2 ? 1 : 0, axis.m_nCrossing) << position;
        EXPECT_FALSE(axis.IsFixedMinimum());
        EXPECT_EQ(0.0, axis.m_dblMajorUnit);
        EXPECT_EQ(0, axis.m_nPixelStep);
        EXPECT_TRUE(axis.m_strLabelFormat.IsEmpty());
        EXPECT_FALSE(axis.m_bDateTime);
        EXPECT_EQ(1000.0, axis.m_dblMaxZoomRatio);
        EXPECT_FALSE(axis.m_bFixedIntervalMode);
        EXPECT_EQ(10, axis.m_nIntervalWidth);
        EXPECT_EQ(1, axis.m_nValuesPerInterval);
    }
}

TEST(ChartAxis, FixedIntervalWidthKeepsWidthAndValueCountInRange) {
    struct Case {
        int width;
        int values;
        int storedWidth;
        int storedValues;
    };
    // The width is at least 2 and an interval holds no more values than
    // pixels, and at least one.
    const Case cases[] = {{1, 5, 2, 2}, {10, 3, 10, 3}, {4, 0, 4, 1}, {16, 0, 16, 1}, {3, 9, 3, 3}, {-5, 1, 2, 1}};
    for (const Case& c : cases) {
        CQelPChartAxis axis(2, 1, NULL);
        EXPECT_EQ(c.storedWidth, axis.SetFixedIntervalWidth(c.width, c.values)) << c.width << "/" << c.values;
        EXPECT_TRUE(axis.m_bFixedIntervalMode);
        EXPECT_EQ(c.storedWidth, axis.m_nIntervalWidth);
        EXPECT_EQ(c.storedValues, axis.m_nValuesPerInterval) << c.width << "/" << c.values;
    }
}

TEST(ChartAxis, ANegativeValueCountTurnsFixedIntervalsOffAndTheAutomaticUnitBackOn) {
    CQelPChartAxis axis(2, 1, NULL);
    axis.SetFixedIntervalWidth(12, 3);
    axis.SetFixedMajorUnit(4.0, TRUE);
    axis.SetFixedIntervalWidth(12, -1);
    EXPECT_FALSE(axis.m_bFixedIntervalMode);
    EXPECT_FALSE(axis.m_bFixedMajorUnit);
}

TEST(ChartAxis, AFixedMajorUnitIsIgnoredOnALogarithmicAxis) {
    CQelPChartAxis axis(0, 0, NULL);
    axis.SetFixedMajorUnit(10.0, TRUE);
    EXPECT_TRUE(axis.m_bFixedMajorUnit);
    EXPECT_EQ(10.0, axis.m_dblMajorUnit);
    EXPECT_EQ(2.0, axis.m_dblMinorUnit);  // 10 over 5 minor intervals

    axis.SetFixedMajorUnit(0.0, FALSE);  // off keeps the unit
    EXPECT_FALSE(axis.m_bFixedMajorUnit);
    EXPECT_EQ(10.0, axis.m_dblMajorUnit);

    CQelPChartAxis logAxis(0, 0, NULL);
    logAxis.m_bLogScale = TRUE;
    logAxis.SetFixedMajorUnit(5.0, TRUE);
    EXPECT_FALSE(logAxis.m_bFixedMajorUnit);
    EXPECT_EQ(0.0, logAxis.m_dblMajorUnit);
    EXPECT_FALSE(logAxis.CanZoom());
    EXPECT_FALSE(logAxis.CanScroll());
}

TEST(ChartAxis, AnAxisIsAddedPastIdTenOrWithASplitOffset) {
    struct Case {
        int id;
        double startOffset;
        double endOffset;
        BOOL added;
    };
    const Case cases[] = {
        {11, 0, 0, TRUE}, {10, 0, 0, FALSE}, {2, 0, 0, FALSE}, {2, 25.0, 0, TRUE}, {0, 0, 40.0, TRUE}};
    for (const Case& c : cases) {
        CQelPChartAxis axis(c.id, 1, NULL);
        axis.m_dblStartOffsetPercent = c.startOffset;
        axis.m_dblEndOffsetPercent = c.endOffset;
        EXPECT_EQ(c.added, axis.IsAddedAxis()) << c.id << " " << c.startOffset << " " << c.endOffset;
    }
}

// A depth axis of the test: dimension 2.
class DepthTestAxis : public CQelPChartAxis {
public:
    DepthTestAxis() : CQelPChartAxis(4, PositionDepth, NULL) {}
    int GetDimension() const override { return 2; }
};

TEST(ChartAxis, TheOrientationTurnsTheTitleButNotOnADepthAxis) {
    CQelPChartAxis axis(2, 1, NULL);
    EXPECT_FALSE(axis.IsVertical());
    axis.ToggleOrientation();
    EXPECT_TRUE(axis.IsVertical());
    EXPECT_EQ(90.0, axis.m_titleFormat.textFormat.GetDrawingAngle());
    axis.SetVerticalLabels(FALSE);
    EXPECT_EQ(0.0, axis.m_titleFormat.textFormat.GetDrawingAngle());

    DepthTestAxis depth;
    depth.SetVerticalLabels(TRUE);
    EXPECT_FALSE(depth.IsVertical());
    EXPECT_EQ(0.0, depth.m_titleFormat.textFormat.GetDrawingAngle());
}

TEST_F(ChartAxisAt96Dpi, CompactModeShrinksTheLabels) {
    CQelPChartAxis axis(0, 0, NULL);
    axis.SetCompactMode(TRUE);
    EXPECT_EQ(8.0f, axis.m_labelsFormat.textFormat.GetFontSize());
    EXPECT_EQ(2.0, axis.m_labelsFormat.innerMargin.width);
    EXPECT_EQ(0.0, axis.m_labelsFormat.innerMargin.height);
    axis.SetCompactMode(FALSE);
    EXPECT_EQ(12.0f, axis.m_labelsFormat.textFormat.GetFontSize());
    EXPECT_EQ(2.0, axis.m_labelsFormat.innerMargin.height);
}

TEST(ChartAxis, ScaleRatioReachesTheFormatsOfTheAxis) {
    CQelPChartAxis axis(0, 0, NULL);
    axis.SetScaleRatio(CQelPSize(2.0, 3.0));
    EXPECT_EQ(3.0, axis.m_axisLineFormat.scaleRatio.height);
    EXPECT_EQ(3.0, axis.m_majorGridFormat.scaleRatio.height);
    EXPECT_EQ(2.0, axis.m_minorGridFormat.scaleRatio.width);
    EXPECT_EQ(3.0, axis.m_titleFormat.scaleRatio.height);
    EXPECT_EQ(3.0, axis.m_labelsFormat.line1.scaleRatio.height);
}

TEST(ChartAxis, TheLabelAreaIsHitOnlyWhileLabelsShow) {
    CQelPChartAxis axis(2, 1, NULL);
    axis.m_rectLabels = CQelPRect(10, 100, 90, 120);
    EXPECT_TRUE(axis.HitTestLabelArea(CQelPPoint(50, 110)));
    EXPECT_FALSE(axis.HitTestLabelArea(CQelPPoint(50, 130)));
    axis.m_nLabelPosition = CQelPChartAxis::LabelsNone;
    EXPECT_FALSE(axis.HitTestLabelArea(CQelPPoint(50, 110)));
    // Labels forced to the low edge show without a label position.
    axis.m_bLabelsAtLowEdge = TRUE;
    EXPECT_TRUE(axis.HitTestLabelArea(CQelPPoint(50, 110)));
}

// A series that places its points by index as a test says.
class IndexedSeries : public CQelPChartSeries {
public:
    IndexedSeries(CQelPChartVisualObject* pChart, BOOL bIndexMode) : CQelPChartSeries(pChart, 1, 1) {
        m_bIndexMode = bIndexMode;
    }
};

TEST(ChartAxis, AnIndexSeriesFixesTheMajorUnitAtOne) {
    CQelPChartVisualObject chart;
    CQelPChartAxis axis(2, 1, &chart);
    IndexedSeries series(&chart, FALSE);
    axis.SetIndexSeries(&series);
    EXPECT_EQ(&series, axis.GetIndexSeries());
    EXPECT_TRUE(axis.m_bFixedMajorUnit);
    EXPECT_EQ(1.0, axis.m_dblMajorUnit);
    axis.SetIndexSeries(NULL);
    EXPECT_FALSE(axis.m_bFixedMajorUnit);
}

// An axis whose index series places its points by index allows no negative
// values, whatever its own flag; an index series that does not leaves the
// flag in charge.
TEST(ChartAxis, AnAxisInIndexModeAllowsNoNegativeValues) {
    CQelPChartVisualObject chart;
    CQelPChartAxis axis(2, 1, &chart);
    IndexedSeries byIndex(&chart, TRUE), byValue(&chart, FALSE);
    struct Case {
        CQelPChartSeries* series;
        BOOL flag, allowed;
    } const cases[] = {
        {NULL, TRUE, TRUE},
        {NULL, FALSE, FALSE},
        {&byValue, TRUE, TRUE},
        {&byIndex, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        axis.SetIndexSeries(c.series);
        axis.m_bAllowNegative = c.flag;
        EXPECT_EQ(c.series == &byIndex, axis.IsIndexMode()) << (c.series != NULL) << c.flag;
        EXPECT_EQ(c.allowed, axis.AllowsNegativeValues()) << (c.series != NULL) << c.flag;
    }
    axis.SetIndexSeries(NULL);
}

// The interval width of the fixed interval mode in the chart's scale along
// the axis: the vertical scale on a vertical axis, the horizontal one
// otherwise; unscaled without a chart.
TEST(ChartAxis, TheScaledSizeIsTheIntervalWidthAlongTheAxis) {
    CQelPChartVisualObject chart;
    chart.SetScaleRatio(CQelPSize(2.0, 3.0));
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    x->SetFixedIntervalWidth(12, 1);
    y->SetFixedIntervalWidth(12, 1);
    EXPECT_DOUBLE_EQ(24.0, x->GetScaledSize());
    EXPECT_DOUBLE_EQ(36.0, y->GetScaledSize());
    CQelPChartAxis free(2, 1, NULL);
    free.SetFixedIntervalWidth(12, 1);
    EXPECT_DOUBLE_EQ(12.0, free.GetScaledSize());
}

// Scrolled: scrolling allowed and the scroll range reaching below the
// scale's minimum or above its maximum, also when the scale sticks out of
// it on the other side.
TEST(ChartAxis, AnAxisIsScrolledWhileTheScrollRangeReachesPastEitherEnd) {
    CQelPChartAxis axis(2, 1, NULL);
    struct Case {
        double min, max;
        BOOL scrollable, scrolled;
    } const cases[] = {
        {0.0, 100.0, TRUE, FALSE},  // the whole scroll range
        {10.0, 50.0, TRUE, TRUE},   // inside
        {-10.0, 50.0, TRUE, TRUE},  // below the scroll range, room above
        {50.0, 120.0, TRUE, TRUE},  // above it, room below
        {-10.0, 120.0, TRUE, FALSE}, {10.0, 50.0, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        axis.SetMinMaxValues(0.0, 100.0, TRUE);
        axis.m_dblMinDisplayedValue = c.min;
        axis.m_dblMaxDisplayedValue = c.max;
        axis.m_bEnableScroll = c.scrollable;
        EXPECT_EQ(c.scrolled, axis.IsScrolled()) << c.min << " " << c.max << " " << c.scrollable;
    }
}

// Values between ticks: refused while a zoom state is saved, off on a kind
// that cannot place them; a change marks the chart dirty; the answer is the
// stored flag.
TEST(ChartAxis, ValuesBetweenTicksAreRefusedWhileZoomedAndWhereTheKindCannot) {
    CQelPChartVisualObject chart;
    CQelPChartAxis axis(2, 1, &chart);
    axis.m_bValuesBetweenTicks = FALSE;
    chart.SetDirty(FALSE, FALSE);
    EXPECT_TRUE(axis.SetValuesBetweenTicks(TRUE, FALSE));
    EXPECT_TRUE(axis.m_bValuesBetweenTicks);
    axis.SaveZoomState();
    EXPECT_FALSE(axis.SetValuesBetweenTicks(FALSE, FALSE));
    EXPECT_TRUE(axis.m_bValuesBetweenTicks);
    axis.RestoreZoomState();
    EXPECT_FALSE(axis.SetValuesBetweenTicks(FALSE, FALSE));
    EXPECT_FALSE(axis.m_bValuesBetweenTicks);
    // An X axis tells the chart when its answer changes.
    CQelPChartAxis* x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    const BOOL before = x->IsBetweenTicks();
    chart.SetDirty(FALSE, FALSE);
    x->SetValuesBetweenTicks(!before, FALSE);
    ASSERT_NE(before, x->IsBetweenTicks());
    EXPECT_TRUE(chart.IsDirty());
    CQelPChartAxis* y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
    EXPECT_FALSE(y->SetValuesBetweenTicks(TRUE, FALSE));
    EXPECT_FALSE(y->m_bValuesBetweenTicks);
}

// Only a series whose kind is drawn against axes makes its axes used.
TEST(ChartAxis, APieDoesNotMakeItsAxesUsed) {
    struct Case {
        int category;
        BOOL used;
    } const cases[] = {{1, TRUE}, {2, FALSE}, {8, TRUE}, {4, FALSE}};
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        CQelPChartSeries* series = chart.CreateSeries(c.category, 1);
        ASSERT_NE(nullptr, series);
        chart.AddSeries(series);
        series->AddDataPoint(5.0);
        series->SetRelatedAxes(chart.GetChartAxis(2), chart.GetChartAxis(0), NULL);
        EXPECT_EQ(c.used, chart.GetChartAxis(0)->IsUsedBySeries()) << c.category;
    }
}

TEST(ChartAxisKinds, RunTimeClassesAndTheirBases) {
    struct Case {
        CRuntimeClass* cls;
        CRuntimeClass* base;
        int dimension;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPChartAxisX), RUNTIME_CLASS(CQelPChartAxis), 1},
        {RUNTIME_CLASS(CQelPChartAxisY), RUNTIME_CLASS(CQelPChartAxis), 0},
        {RUNTIME_CLASS(CQelPChartAxisZ), RUNTIME_CLASS(CQelPChartAxis), 2},
        {RUNTIME_CLASS(CQelPChartAxisPolarX), RUNTIME_CLASS(CQelPChartAxisX), 1},
        {RUNTIME_CLASS(CQelPChartAxisPolarY), RUNTIME_CLASS(CQelPChartAxisY), 0},
        {RUNTIME_CLASS(CQelPChartTernaryAxis), RUNTIME_CLASS(CQelPChartAxis), 0},
    };
    for (const Case& c : cases) {
        CObject* pObject = c.cls->CreateObject();
        ASSERT_NE(nullptr, pObject) << c.cls->m_lpszClassName;
        EXPECT_TRUE(pObject->IsKindOf(c.base)) << c.cls->m_lpszClassName;
        EXPECT_EQ(c.dimension, static_cast<CQelPChartAxis*>(pObject)->GetDimension()) << c.cls->m_lpszClassName;
        delete pObject;
    }
    // The depth axis is no X axis to a run-time test.
    CQelPChartAxisZ z(4, CQelPChartAxis::PositionDepth, NULL);
    EXPECT_FALSE(z.IsKindOf(RUNTIME_CLASS(CQelPChartAxisX)));
}

TEST(ChartAxisKinds, DefaultsOfTheKinds) {
    CQelPChartAxisX x(2, CQelPChartAxis::PositionBottom, NULL);
    EXPECT_EQ(2, x.m_nMinorCount);
    EXPECT_EQ(1, x.GetMaxIntervalHint());
    EXPECT_TRUE(x.m_bValuesBetweenTicks);
    EXPECT_FALSE(x.IsNumeric());
    EXPECT_TRUE(x.CanPlaceBetweenTicks());

    CQelPChartAxisY y(0, CQelPChartAxis::PositionLeft, NULL);
    EXPECT_EQ(5, y.m_nMinorCount);
    EXPECT_EQ(9, y.GetMaxIntervalHint());
    EXPECT_FALSE(y.CanPlaceBetweenTicks());
    EXPECT_TRUE(y.IsVertical());

    CQelPChartAxisZ z(4, CQelPChartAxis::PositionDepth, NULL);
    EXPECT_EQ(4, z.m_nCrossing);
    EXPECT_TRUE(z.m_bSeriesNames);
    EXPECT_EQ(2, z.m_nMinorCount);  // the X defaults from construction
    z.m_nCrossing = 0;
    z.ClearScaleState();  // the depth axis keeps its state
    EXPECT_EQ(0, z.m_nCrossing);

    CQelPChartAxisPolarX angular(7, CQelPChartAxis::PositionBottom, NULL);
    EXPECT_EQ(15.0, angular.m_dblMajorUnit);
    EXPECT_EQ(3.0, angular.m_dblMinorUnit);
    EXPECT_EQ(5, angular.m_nMinorCount);
    EXPECT_EQ(0.0, angular.m_dblMinDisplayedValue);
    EXPECT_EQ(360.0, angular.m_dblMaxDisplayedValue);
    EXPECT_FALSE(angular.CanZoom());
    EXPECT_EQ(60.0, angular.GetLabelAngle(30.0));

    CQelPChartAxisPolarY radial(6, CQelPChartAxis::PositionLeft, NULL);
    EXPECT_TRUE(radial.m_bCircularGrid);
    EXPECT_FALSE(radial.m_bAlignLabelsToUnit);
    EXPECT_TRUE(radial.IsVertical());
}

TEST(ChartAxisKinds, TernarySidesAreNamedByPositionWithAFixedUnitOf25) {
    struct Case {
        int id;
        int position;
        const TCHAR* title;
    };
    const Case cases[] = {{8, 2, _T("A Component")}, {9, 0, _T("B Component")}, {10, 1, _T("C Component")}};
    for (const Case& c : cases) {
        CQelPChartTernaryAxis axis(c.id, c.position, NULL);
        EXPECT_EQ(CString(c.title), axis.m_strTitle);
        EXPECT_TRUE(axis.m_bShowTitle);
        EXPECT_TRUE(axis.m_bShowMajorGrid);
        EXPECT_EQ(2, axis.m_nMinorTickType);
        EXPECT_TRUE(axis.m_bFixedMajorUnit);
        EXPECT_EQ(25.0, axis.m_dblMajorUnit);
        EXPECT_EQ(5.0, axis.m_dblMinorUnit);
        EXPECT_EQ(100, axis.GetMaxIntervalHint());
        EXPECT_FALSE(axis.IsVertical());
        EXPECT_EQ(0.0, axis.m_titleFormat.textFormat.GetDrawingAngle());
    }
}

}  // namespace
