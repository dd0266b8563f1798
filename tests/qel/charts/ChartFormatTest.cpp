// The chart format records: defaults, copying, scale ratios and the label text
// sizes, shadow transparency and opacity rules.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"
#include "QelChartFonts.h"
#include "QelPChartDataLabelOptions.h"
#include "QelPChartFormatDataTable.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

void ExpectStroke(const CQelPStrokeStyle& s, int startCap, int endCap, int dashCap, int join, float miter,
                  int dashStyle, float offset) {
    EXPECT_EQ(startCap, s.GetStartCap());
    EXPECT_EQ(endCap, s.GetEndCap());
    EXPECT_EQ(dashCap, s.GetDashCap());
    EXPECT_EQ(join, s.GetLineJoin());
    EXPECT_EQ(miter, s.GetMiterLimit());
    EXPECT_EQ(dashStyle, s.GetDashStyle());
    EXPECT_EQ(offset, s.GetDashOffset());
    EXPECT_EQ(0, s.GetDashes().GetSize());
}

void ExpectRatio(double cx, double cy, const CQelPSize& ratio, const char* what) {
    EXPECT_EQ(cx, ratio.width) << what;
    EXPECT_EQ(cy, ratio.height) << what;
}

// Chart font sizes at 96 DPI, whatever the display under test reports.
class ChartFormatAt96Dpi : public ::testing::Test {
protected:
    void SetUp() override { g_QelGlobalData.bDpiScaling = FALSE; }
    DisplayRecordScope display_;
};

TEST(ChartFormatLine, ResetGivesWidthOneAnEmptyBrushAndRoundStrokesKeepingTheScaleRatio) {
    QelPChartFormatLine line;
    ExpectStroke(line.strokeStyle, 0, 0, 0, 0, 10.0f, 0, 0.0f);

    line.width = 4.0;
    line.brush.SetColor(CQelPColor(RGB(255, 0, 0)));
    line.strokeStyle.SetDashStyle(1, 2.0f);
    line.scaleRatio = CQelPSize(2.0, 3.0);
    line.Reset();

    EXPECT_EQ(1.0, line.width);
    EXPECT_TRUE(line.brush.IsEmpty());
    ExpectStroke(line.strokeStyle, 2, 2, 2, 2, 10.0f, 0, 0.0f);
    ExpectRatio(2.0, 3.0, line.scaleRatio, "reset keeps the ratio");
    EXPECT_EQ(3.0, line.GetDrawnWidth());
}

TEST(ChartFormatShadow, DefaultsOfTheTable) {
    QelPChartFormatShadow shadow;
    EXPECT_EQ(0, shadow.enabled);
    EXPECT_EQ(RGB(169, 169, 169), (COLORREF)shadow.colorLight);
    EXPECT_EQ(1.0, shadow.colorLight.a);
    EXPECT_EQ(RGB(50, 50, 50), (COLORREF)shadow.colorDark);
    EXPECT_EQ(35, shadow.transparency);
    EXPECT_EQ(-1, shadow.angle);
    EXPECT_EQ(3, shadow.distance);
    const int options[] = {shadow.optionA, shadow.optionB, shadow.optionC, shadow.optionD,
                           shadow.optionE, shadow.optionF, shadow.optionG};
    const int expected[] = {1, 0, 0, 0, 0, 100, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(expected[i], options[i]) << "option " << i;
}

TEST(ChartFormatShadow, DrawnTransparencyCombinesTheChartOpacityAndTruncates) {
    struct Case {
        int transparency;
        double opacity;
        int drawn;
    };
    // (1 - (100 - t) / 100 x opacity) x 100, truncated.
    const Case cases[] = {{35, 0.5, 67}, {35, 1.0, 35}, {0, 1.0, 0}, {100, 0.3, 100}, {35, 0.0, 100}, {20, 0.25, 80}};
    for (const Case& c : cases) {
        QelPChartFormatShadow shadow;
        shadow.transparency = c.transparency;
        EXPECT_EQ(c.drawn, shadow.GetDrawnTransparency(c.opacity)) << c.transparency << " at " << c.opacity;
    }
}

TEST(ChartFormatArea, DefaultsAndAScaleRatioThatReachesTheOutlineOnly) {
    QelPChartFormatArea area;
    for (const CQelPBrush& brush : area.brushes) EXPECT_TRUE(brush.IsEmpty());
    ExpectRatio(3.0, 3.0, area.innerMargin, "margin");
    ExpectRatio(1.0, 1.0, area.scaleRatio, "ratio");
    ExpectStroke(area.line2.strokeStyle, 2, 2, 2, 2, 10.0f, 0, 0.0f);

    area.SetScaleRatio(CQelPSize(2.0, 3.0));
    ExpectRatio(2.0, 3.0, area.scaleRatio, "area");
    ExpectRatio(2.0, 3.0, area.line1.scaleRatio, "line 1");
    ExpectRatio(1.0, 1.0, area.line2.scaleRatio, "line 2");
    ExpectRatio(1.0, 1.0, area.line3.scaleRatio, "line 3");
}

TEST(ChartFormatArea, CopyFromTakesBrushesLinesShadowAndMargins) {
    QelPChartFormatArea src;
    src.brushes[4].SetColor(CQelPColor(RGB(1, 2, 3)), 0.5);
    src.line2.width = 5.0;
    src.line2.strokeStyle.SetDashStyle(3);
    src.line2.brush.SetColor(CQelPColor(RGB(9, 9, 9)));
    src.shadow.enabled = 1;
    src.shadow.optionF = 7;
    src.innerMargin = CQelPSize(6.0, 7.0);
    src.SetScaleRatio(CQelPSize(1.5, 2.5));

    QelPChartFormatArea dst;
    dst.CopyFrom(src);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)dst.brushes[4].GetColor());
    EXPECT_EQ(0.5, dst.brushes[4].GetOpacity());
    EXPECT_EQ(5.0, dst.line2.width);
    EXPECT_EQ(3, dst.line2.strokeStyle.GetDashStyle());
    EXPECT_EQ(RGB(9, 9, 9), (COLORREF)dst.line2.brush.GetColor());
    EXPECT_EQ(1, dst.shadow.enabled);
    EXPECT_EQ(7, dst.shadow.optionF);
    ExpectRatio(6.0, 7.0, dst.innerMargin, "margin");
    ExpectRatio(1.5, 2.5, dst.scaleRatio, "ratio");
    ExpectRatio(1.5, 2.5, dst.line1.scaleRatio, "line 1");
}

TEST(ChartDataLabelOptions, DefaultsOfTheTable) {
    QelPChartDataLabelOptions o;
    EXPECT_EQ(0, o.show);
    EXPECT_EQ(0, o.position);
    EXPECT_EQ(45.0, o.angle);
    EXPECT_EQ(0, o.content);
    EXPECT_EQ(15.0, o.distance);
    EXPECT_EQ(0, o.showLegendKey);
    EXPECT_EQ(3, o.keyGap);
    EXPECT_EQ(1, o.drawConnector);
    EXPECT_EQ(0, o.bentConnector);
    EXPECT_EQ(1, o.labelBox);
    EXPECT_EQ(0, o.wordWrap);
    EXPECT_EQ(6.0, o.maxAspect);
    EXPECT_EQ(1.2, o.wrapDivisor);
    EXPECT_EQ(CString(_T(", ")), o.separator);
    EXPECT_TRUE(o.valueFormat.IsEmpty());
    EXPECT_EQ(0, o.optionH);
    ExpectRatio(1.0, 1.0, o.scaleRatio, "ratio");
}

TEST(ChartDataLabelOptions, SetDefaultsKeepsTheValueFormatAndTheScaleRatio) {
    QelPChartDataLabelOptions o;
    o.valueFormat = _T("%.2f");
    o.scaleRatio = CQelPSize(2.0, 2.0);
    o.separator = _T("; ");
    o.distance = 40.0;
    o.SetDefaults();
    EXPECT_EQ(CString(_T("%.2f")), o.valueFormat);
    ExpectRatio(2.0, 2.0, o.scaleRatio, "ratio");
    EXPECT_EQ(CString(_T(", ")), o.separator);
    EXPECT_EQ(15.0, o.distance);
}

TEST(ChartDataLabelOptions, CopyFromKeepsTheTargetsAngleAndContentWhereTheSourceLeavesThemUnset) {
    struct Case {
        double srcAngle;
        int srcContent;
        double angle;
        int content;
    };
    // The target holds angle 30 and content 0x4.
    const Case cases[] = {{-1.0, 0, 30.0, 0x4}, {60.0, 0, 60.0, 0x4}, {-1.0, 0x11, 30.0, 0x11}, {90.0, 0x8, 90.0, 0x8}};
    for (const Case& c : cases) {
        QelPChartDataLabelOptions src, dst;
        dst.angle = 30.0;
        dst.content = 0x4;
        src.angle = c.srcAngle;
        src.content = c.srcContent;
        src.distance = 22.0;
        src.separator = _T(" | ");
        dst.CopyFrom(src);
        EXPECT_EQ(c.angle, dst.angle) << c.srcAngle;
        EXPECT_EQ(c.content, dst.content) << c.srcContent;
        EXPECT_EQ(22.0, dst.distance);
        EXPECT_EQ(CString(_T(" | ")), dst.separator);
    }
}

TEST_F(ChartFormatAt96Dpi, SeriesFormatDefaults) {
    QelPChartFormatSeries f;
    EXPECT_EQ(0, f.marker.shape);
    EXPECT_EQ(0, f.marker.show);
    EXPECT_EQ(7, f.marker.size);
    EXPECT_EQ(1, f.labelOption);
    EXPECT_EQ(-1, f.drawLine);
    EXPECT_EQ(1.0, f.line3DWidth);
    EXPECT_EQ(-1.0, f.opacity);
    EXPECT_EQ(0, f.tooltipOptions.content);
    EXPECT_EQ(CString(_T(", ")), f.tooltipOptions.separator);
    ExpectRatio(3.0, 1.0, f.dataLabel.innerMargin, "data label margin");
    EXPECT_EQ(1.0, f.dataLabel.line1.width);
    ExpectRatio(3.0, 3.0, f.label.innerMargin, "name label margin");
    EXPECT_EQ(35, f.seriesShadow.transparency);
    for (const QelPChartFormatLabel* label :
         {(const QelPChartFormatLabel*)&f.label, (const QelPChartFormatLabel*)&f.dataLabel}) {
        EXPECT_EQ(CString(_T("Calibri")), label->textFormat.GetFontFamily());
        EXPECT_EQ(12.0f, label->textFormat.GetFontSize());
        EXPECT_EQ(400, label->textFormat.GetFontWeight());
        EXPECT_EQ(2, label->textFormat.GetTextAlignment());
        EXPECT_EQ(2, label->textFormat.GetTextVerticalAlignment());
        EXPECT_TRUE(label->textBrush.IsEmpty());
    }
}

TEST_F(ChartFormatAt96Dpi, SeriesScaleRatioReachesEveryPartButLinesTwoAndThree) {
    QelPChartFormatSeries f;
    f.SetScaleRatio(CQelPSize(2.0, 3.0));

    const QelPChartFormatArea* areas[] = {&f.marker, &f.seriesArea, &f.label, &f.dataLabel};
    const char* names[] = {"marker", "series area", "label", "data label"};
    for (int i = 0; i < 4; ++i) {
        ExpectRatio(2.0, 3.0, areas[i]->scaleRatio, names[i]);
        ExpectRatio(2.0, 3.0, areas[i]->line1.scaleRatio, names[i]);
        ExpectRatio(1.0, 1.0, areas[i]->line2.scaleRatio, names[i]);
        ExpectRatio(1.0, 1.0, areas[i]->line3.scaleRatio, names[i]);
    }
    ExpectRatio(2.0, 3.0, f.tooltipOptions.scaleRatio, "tooltip options");
    ExpectRatio(2.0, 3.0, f.dataLabel.options.scaleRatio, "data label options");
    // Texts at their unscaled size times the vertical ratio.
    EXPECT_EQ(36.0f, f.label.textFormat.GetFontSize());
    EXPECT_EQ(36.0f, f.dataLabel.textFormat.GetFontSize());
    EXPECT_EQ(12.0f, f.dataLabel.textFormat.GetOriginalFontSize());
}

TEST(ChartFormatLabel, TextSizeFollowsTheSmallFontFlagAndTheDisplaysDpi) {
    struct Case {
        double dpiScale;
        BOOL dpiScaling;
        BOOL chartFontScaling;
        int smallFont;
        float size;
    };
    const Case cases[] = {
        {1.0, FALSE, TRUE, 0, 12.0f},                                // 96 DPI
        {1.5, TRUE, TRUE, 0, 18.0f},                                 // 144 DPI
        {1.5, TRUE, TRUE, 1, 8.0f},                                  // small font: never scaled
        {1.0, FALSE, TRUE, 1, 8.0f},  {1.5, TRUE, FALSE, 0, 12.0f},  // chart font scaling off
    };
    for (const Case& c : cases) {
        DisplayRecordScope display;
        g_QelGlobalData.dblDpiScale = c.dpiScale;
        g_QelGlobalData.bDpiScaling = c.dpiScaling;
        QelChartFontScaling = c.chartFontScaling;
        QelPChartFormatLabel label;
        label.smallFont = c.smallFont;
        label.SetDefaults();
        QelChartFontScaling = TRUE;
        EXPECT_EQ(c.size, label.textFormat.GetFontSize()) << c.dpiScale << " small " << c.smallFont;
        EXPECT_EQ(CString(_T("Calibri")), label.textFormat.GetFontFamily());
    }
}

TEST_F(ChartFormatAt96Dpi, SeriesCopyFromKeepsUnsetDataLabelAndTooltipChoices) {
    QelPChartFormatSeries src, dst;
    dst.dataLabel.options.angle = 30.0;
    dst.dataLabel.options.content = 0x4;
    dst.tooltipOptions.content = 0x2;
    src.dataLabel.options.angle = -1.0;
    src.dataLabel.options.content = 0;
    src.tooltipOptions.content = 0;
    src.tooltipOptions.valueFormat = _T("%.1f");
    src.marker.shape = 3;
    src.marker.size = 11;
    src.marker.brushes[0].SetColor(CQelPColor(RGB(0, 128, 0)));
    src.seriesShadow.enabled = 1;
    src.opacity = 0.25;
    src.labelOption = 2;
    src.drawLine = 0;

    dst.CopyFrom(src);
    EXPECT_EQ(30.0, dst.dataLabel.options.angle);
    EXPECT_EQ(0x4, dst.dataLabel.options.content);
    EXPECT_EQ(0x2, dst.tooltipOptions.content);
    EXPECT_EQ(CString(_T("%.1f")), dst.tooltipOptions.valueFormat);
    EXPECT_EQ(3, dst.marker.shape);
    EXPECT_EQ(11, dst.marker.size);
    EXPECT_EQ(RGB(0, 128, 0), (COLORREF)dst.marker.brushes[0].GetColor());
    EXPECT_EQ(1, dst.seriesShadow.enabled);
    EXPECT_EQ(0.25, dst.opacity);
    EXPECT_EQ(2, dst.labelOption);
    EXPECT_EQ(0, dst.drawLine);
}

TEST(ChartFormatSeries, OwnOpacityReplacesTheChartsOnlyWithinZeroToOne) {
    struct Case {
        double own;
        double drawn;
    };
    const Case cases[] = {{0.5, 0.5}, {0.0, 0.0}, {1.0, 1.0}, {-1.0, 0.8}, {1.5, 0.8}};
    for (const Case& c : cases) {
        QelPChartFormatSeries f;
        f.opacity = c.own;
        EXPECT_EQ(c.drawn, f.GetDrawnOpacity(0.8)) << c.own;
    }
}

TEST_F(ChartFormatAt96Dpi, DataTableDefaultsAndScaleRatio) {
    QelPChartFormatDataTable t;
    EXPECT_TRUE(t.fill.IsEmpty());
    EXPECT_EQ(0, t.secondFillEnabled);
    EXPECT_EQ(1, t.showHorizontalLines);
    EXPECT_EQ(1, t.showVerticalLines);
    EXPECT_EQ(1, t.showOutline);
    EXPECT_EQ(0, t.showLegendKeys);
    EXPECT_EQ(0, t.keepSecondFill);
    EXPECT_EQ(1, t.fitByPrecision);
    ExpectRatio(3.0, 2.0, t.cellMargin, "cell margin");
    EXPECT_EQ(12.0f, t.text.textFormat.GetFontSize());

    t.SetScaleRatio(CQelPSize(2.0, 3.0));
    ExpectRatio(2.0, 3.0, t.outline.scaleRatio, "outline");
    ExpectRatio(2.0, 3.0, t.verticalLine.scaleRatio, "vertical");
    ExpectRatio(2.0, 3.0, t.horizontalLine.scaleRatio, "horizontal");
    ExpectRatio(2.0, 3.0, t.text.scaleRatio, "text");
    ExpectRatio(2.0, 3.0, t.scaleRatio, "table");
    EXPECT_EQ(36.0f, t.text.textFormat.GetFontSize());
}

TEST(ChartFonts, TheChartFontFamilyIsCalibriFromStartUp) {
    EXPECT_EQ(CString(_T("Calibri")), ChartFontFamily);
    EXPECT_TRUE(QelChartFontScaling);
}

}  // namespace

namespace {

// Columns filled from the theme: a point's or series' own opacity from 0 to
// 1 replaces the chart's; other values leave the chart's.
TEST(ChartFormatSeries, AnOwnOpacityReachesTheThemesFillWhenDrawn) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(8, 1);
    chart.AddSeries(series);
    for (int i = 0; i < 3; ++i) series->AddDataPoint(1.0 + i);
    series->GetDataPointFormat(1, TRUE)->opacity = 0.5;
    series->GetDataPointFormat(2, TRUE)->opacity = 1.5;
    RecordingGraphicsManager gm;
    const CQelPRect rect(10.0, 10.0, 30.0, 50.0);
    const auto fillOpacity = [&](int index) {
        gm.calls.clear();
        chart.OnDrawChartSeriesRect(&gm, rect, series, index, CQelPChartVisualObject::SeriesElementArea);
        const RecordingGraphicsManager::Call* fill = gm.Find("FillRectangle");
        return fill != nullptr && !fill->opacities.empty() ? fill->opacities[0] : -100.0;
    };
    const double chartOpacity = fillOpacity(0);
    EXPECT_EQ(1.0, chartOpacity);
    EXPECT_EQ(0.5, fillOpacity(1));
    EXPECT_EQ(chartOpacity, fillOpacity(2));
    series->GetSeriesFormat().opacity = 0.25;
    EXPECT_EQ(0.25, fillOpacity(0));
    EXPECT_EQ(0.5, fillOpacity(1));  // the point's own format comes first
    // A fill of the format's own keeps its opacity.
    series->GetSeriesFormat().seriesArea.brushes[0].SetColor(CQelPColor(RGB(0, 128, 0)), 0.75);
    EXPECT_EQ(0.75, fillOpacity(0));
}

}  // namespace
