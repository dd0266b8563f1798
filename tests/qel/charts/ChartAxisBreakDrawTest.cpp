// An axis with scale breaks draws part by part: each part's ticks, minor
// ticks, grid lines and labels in the part's own unit, a part after a drawn
// break starting one unit into its scale.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <vector>

#include "CQelPChartAxis.h"
#include "CQelPChartVisualObject.h"
#include "RecordingGraphicsManager.h"

namespace {

class BreakHookChart : public CQelPChartVisualObject {
public:
    void OnDrawTickMark(CQelPGraphicsManager*, const CQelPPoint& p1, const CQelPPoint& p2, const QelPChartFormatLine&,
                        double dblValue, BOOL bMajor) override {
        (bMajor ? majorTicks : minorTicks).push_back(dblValue);
        if (bMajor) tickY.push_back(p2.y);
    }
    void OnDrawGridLine(CQelPGraphicsManager*, const CQelPPoint&, const CQelPPoint&, CQelPChartAxis*, double dblValue,
                        const QelPChartFormatLine&, BOOL bMajor) override {
        if (bMajor) grid.push_back(dblValue);
    }
    void OnDrawAxisLabel(CQelPGraphicsManager*, double dblValue, const CString&, CQelPChartAxis*, const CQelPRect&,
                         const CQelPRect&, DWORD) override {
        labels.push_back(dblValue);
    }
    CQelPSize GetAxisLabelSize(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis, const CString& strText,
                               const CQelPTextFormat& format) override {
        if (labelHeight > 0.0) return CQelPSize(20.0, labelHeight);
        return CQelPChartVisualObject::GetAxisLabelSize(pGM, pAxis, strText, format);
    }
    void OnDrawScaleBreak(CQelPGraphicsManager*, const CQelPRect&, int, const CQelPBrush&, const CQelPBrush&,
                          double dblWidth, const CQelPStrokeStyle& strokeStyle, double, double, CQelPChartAxis*,
                          const CQelPRect&) override {
        breakWidths.push_back(dblWidth);
        breakDashes.push_back(strokeStyle.GetDashStyle());
    }
    std::vector<double> majorTicks, minorTicks, tickY, grid, labels, breakWidths;
    std::vector<int> breakDashes;
    double labelHeight = 0.0;
};

// Y from (0, 400) up to (0, 0) over 0-100 broken in two parts: 0-10 in
// steps of 5 on the lower half (400 to 200), 90-100 in steps of 2 on the
// upper half (200 to 0).
class ChartAxisBreakDraw : public ::testing::Test {
protected:
    void SetUp() override {
        x = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
        y = chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryY);
        x->m_ptAxisStart = CQelPPoint(0.0, 400.0);
        x->m_ptAxisEnd = CQelPPoint(600.0, 400.0);
        y->m_bAlwaysVisible = TRUE;
        y->m_bScaleBreaks = TRUE;
        y->m_bEnableScroll = FALSE;
        y->m_ptAxisStart = CQelPPoint(0.0, 400.0);
        y->m_ptAxisEnd = CQelPPoint(0.0, 0.0);
        y->m_dblMinDisplayedValue = 0.0;
        y->m_dblMaxDisplayedValue = 100.0;
        y->m_dblMajorUnit = 10.0;
        y->m_nMinorCount = 5;
        y->m_dblMinorUnit = 2.0;
        y->m_nMajorIntervals = 10;
        y->m_rectLabels = CQelPRect(-40.0, 0.0, -8.0, 400.0);
        AddPart(0.0, 10.0, 5.0, 400.0, 200.0, 2);
        AddPart(90.0, 100.0, 2.0, 200.0, 0.0, 0);
        chart.m_rectPlotArea = CQelPRect(0.0, 0.0, 600.0, 400.0);
    }
    void AddPart(double dblMin, double dblMax, double dblUnit, double dblStart, double dblEnd, int nStyle) {
        CQelPChartAxisScalePart part;
        part.valid = TRUE;
        part.minValue = part.scaleMin = dblMin;
        part.maxValue = part.scaleMax = dblMax;
        part.majorUnit = dblUnit;
        part.minorUnit = dblUnit / 5.0;
        part.screenStart = dblStart;
        part.screenEnd = dblEnd;
        part.style = nStyle;
        y->m_lstScaleParts.AddTail(part);
    }
    BreakHookChart chart;
    RecordingGraphicsManager gm;
    CQelPChartAxis* x = NULL;
    CQelPChartAxis* y = NULL;
};

TEST_F(ChartAxisBreakDraw, TicksGridAndLabelsRunPartByPartInEachPartsUnit) {
    ASSERT_TRUE(y->AreScaleBreaksActive());
    y->DrawTickMarks(&gm, chart.m_rectPlotArea);
    y->DrawMajorGridLines(&gm, chart.m_rectPlotArea);
    y->m_bAutoLabelSkip = FALSE;
    y->DrawLabels(&gm, chart.m_rectPlotArea);
    // The first part from its minimum; the second, after a drawn break
    // (style 2), one unit into its scale.
    const std::vector<double> expected = {0.0, 5.0, 10.0, 92.0, 94.0, 96.0, 98.0, 100.0};
    EXPECT_EQ(expected, chart.majorTicks);
    // No grid line at the end of the first part (within one of its minor
    // units below it): it would stand against the break.
    EXPECT_EQ((std::vector<double>{0.0, 5.0, 92.0, 94.0, 96.0, 98.0, 100.0}), chart.grid);
    EXPECT_EQ(expected, chart.labels);
    // Each value at its place in its part: 5 halfway up the lower half, 96
    // at 60 % of the upper half.
    const std::vector<double> ys = {400.0, 300.0, 200.0, 160.0, 120.0, 80.0, 40.0, 0.0};
    ASSERT_EQ(ys.size(), chart.tickY.size());
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], chart.tickY[i], 1e-9) << i;
}

TEST_F(ChartAxisBreakDraw, MinorTicksTakeTheirPartsUnitAndStayInsideIt) {
    y->m_nMinorTickType = 2;
    y->DrawTickMarks(&gm, chart.m_rectPlotArea);
    // Five minor steps to a major one: 1 in the first part, 0.4 in the
    // second; none past a part's maximum.
    for (double m : chart.minorTicks) {
        const bool first = m >= 0.0 && m <= 10.0 + 1e-9;
        const bool second = m >= 92.0 - 1e-9 && m <= 100.0 + 1e-9;
        EXPECT_TRUE(first || second) << m;
        const double step = first ? 1.0 : 0.4;
        const double k = (first ? m : m - 92.0) / step;
        EXPECT_NEAR(k, floor(k + 0.5), 1e-6) << m;
    }
    auto has = [&](double v) {
        for (double m : chart.minorTicks)
            if (fabs(m - v) < 1e-9) return true;
        return false;
    };
    EXPECT_TRUE(has(3.0));
    EXPECT_TRUE(has(92.4));
    EXPECT_FALSE(has(11.0));
}

TEST_F(ChartAxisBreakDraw, APartAfterAnUndrawnBreakStartsAtItsScaleMinimum) {
    y->m_lstScaleParts.GetHead().style = 0;
    y->DrawTickMarks(&gm, chart.m_rectPlotArea);
    const std::vector<double> expected = {0.0, 5.0, 10.0, 90.0, 92.0, 94.0, 96.0, 98.0, 100.0};
    EXPECT_EQ(expected, chart.majorTicks);
}

TEST_F(ChartAxisBreakDraw, TheWalkStopsAtAnInvalidPart) {
    CQelPChartAxisScalePart part;
    POSITION pos = y->m_lstScaleParts.GetHeadPosition();
    double u = 0.0, first = 0.0, last = 0.0;
    ASSERT_TRUE(y->GetNextPart(part, pos, u, first, last));
    EXPECT_EQ(5.0, u);
    EXPECT_EQ(0.0, first);
    EXPECT_NEAR(10.0, last, 1e-12);
    y->m_lstScaleParts.GetTail().valid = FALSE;
    EXPECT_FALSE(y->GetNextPart(part, pos, u, first, last));
    pos = NULL;
    EXPECT_FALSE(y->GetNextPart(part, pos, u, first, last));
}

// Labels of a broken scale are first left out where they meet the label
// drawn before them, whatever the skipping: 150-pixel labels 100 pixels
// apart leave every other one, across the break too.
TEST_F(ChartAxisBreakDraw, LabelsOfABrokenScaleLeaveOutThoseOverThePreviousOne) {
    y->m_bAutoLabelSkip = FALSE;
    chart.labelHeight = 150.0;
    y->DrawLabels(&gm, chart.m_rectPlotArea);
    EXPECT_EQ((std::vector<double>{0.0, 10.0, 98.0}), chart.labels);
}

// A break line takes the part's own width whenever it is not negative and
// the part's stroke style, with or without a brush of the part's own.
TEST_F(ChartAxisBreakDraw, ABreakLineTakesThePartsWidthAndStrokeStyle) {
    y->DrawScaleBreaks(&gm, chart.m_rectPlotArea);
    ASSERT_EQ(1u, chart.breakWidths.size());
    EXPECT_EQ(y->m_breakFormat.line1.GetDrawnWidth(), chart.breakWidths[0]);
    CQelPChartAxisScalePart& first = y->m_lstScaleParts.GetHead();
    first.format.line1.width = 3.0;
    first.format.line1.strokeStyle.SetDashStyle(1);
    ASSERT_TRUE(first.format.line1.brush.IsEmpty());
    y->DrawScaleBreaks(&gm, chart.m_rectPlotArea);
    ASSERT_EQ(2u, chart.breakWidths.size());
    EXPECT_EQ(3.0, chart.breakWidths[1]);
    EXPECT_EQ(1, chart.breakDashes[1]);
}

// A sample label text gives the label size of a broken scale too; the parts'
// labels are measured only without one.
TEST_F(ChartAxisBreakDraw, ASampleLabelSizesABrokenScale) {
    y->CalcLabelSize(&gm);
    const CQelPSize parts = y->m_szMaxLabelSize;
    y->m_strSampleLabel = _T("12345");
    y->CalcLabelSize(&gm);
    // Five characters of 8 pixels, 12 high, with the margins of 2.
    EXPECT_EQ(44.0, y->m_szMaxLabelSize.width);
    EXPECT_EQ(16.0, y->m_szMaxLabelSize.height);
    EXPECT_NE(parts.width, y->m_szMaxLabelSize.width);
}

}  // namespace
