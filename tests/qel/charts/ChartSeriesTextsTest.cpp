// The texts of a series' points: data labels by content bits, legend
// entries, data table cells and tooltips; legend entries per point and the
// category names the X axis takes over.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"

namespace {

// A chart whose axes can be told to label nothing.
class BlankLabelChart : public CQelPChartVisualObject {
public:
    int OnGetAxisLabelText(CQelPChartAxis* pAxis, double dblValue, CString& strText) override {
        if (!blank) return 0;
        strText.Empty();
        return 1;
    }
    BOOL blank = FALSE;
};

// A line series "S" of the points (2.5), (1234567.5, category "Q") and (7).
class ChartSeriesTexts : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        series = chart.CreateSeries(1, 1);
        chart.AddSeries(series);
        series->SetName(_T("S"));
        series->AddDataPoint(2.5);
        series->AddDataPoint(_T("Q"), 1234567.5);
        series->AddDataPoint(7.0);
    }
    CString Text(int index, DWORD content) {
        CString text;
        EXPECT_TRUE(series->FormatDataPointText(index, content, text));
        return text;
    }
    DisplayRecordScope display_;
    BlankLabelChart chart;
    CQelPChartSeries* series = NULL;
};

TEST_F(ChartSeriesTexts, ContentBitsBuildTheDataLabelText) {
    struct Case {
        int index;
        DWORD content;
        const TCHAR* text;
    };
    const Case cases[] = {
        {0, 0x400, _T("1")},         {0, 0x404, _T("1: 2.5")},  {0, 0x1 | 0x4, _T("S, 2.5")},
        {0, 0, _T("2.5")},           {1, 0x4, _T("1234567.5")}, {1, 0x2 | 0x4, _T("Q, 1234567.5")},
        {0, 0x10, _T("1")},  // no X: the point number
        {2, 0x10 | 0x4, _T("3, 7")}, {0, 0x8, _T("0%")},        {0, 0x20, _T("")},
        {0, 0x40, _T("")},  // a bit of no part here: no Y value either
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.text), Text(c.index, c.content)) << c.index << " " << c.content;

    series->SetName(_T("A"));
    EXPECT_EQ(CString(_T("1: A")), Text(0, 0x401));
    // Without a name nothing is there to separate.
    series->SetName(_T(""));
    EXPECT_EQ(CString(_T("2.5")), Text(0, 0x1 | 0x4));
}

TEST_F(ChartSeriesTexts, PercentAndSecondValuesAndTheValueFormat) {
    series->SetDataPointValue(0, 12.34, CQelPChartValue::ComponentX);
    EXPECT_EQ(CString(_T("12.3%")), Text(0, 0x8));
    QelPChartDataLabelOptions& options = series->GetSeriesFormat().dataLabel.options;
    options.valueFormat = _T("%s");  // not a floating conversion: "%.9G"
    EXPECT_EQ(CString(_T("7")), Text(2, 0x4));
    options.valueFormat = _T("%.2f");
    EXPECT_EQ(CString(_T("7.00")), Text(2, 0x4));
    options.separator = _T(" | ");
    EXPECT_EQ(CString(_T("S | 7.00")), Text(2, 0x5));
}

TEST_F(ChartSeriesTexts, ACategoryWithoutNameOrAxisLabelAddsNothing) {
    chart.blank = TRUE;
    EXPECT_EQ(CString(_T("S")), Text(0, 0x1 | 0x2)) << "no separator for the empty category";
    series->SetRelatedAxes(NULL, chart.GetChartAxis(0), NULL);
    CString text;
    EXPECT_FALSE(series->FormatDataPointText(0, 0x4, text));
}

TEST_F(ChartSeriesTexts, LegendLabelsUseThePointTextOrTheLabelOption) {
    CString text;
    series->GetDataPointLegendLabel(-1, text);
    EXPECT_EQ(CString(_T("S")), text);
    series->GetDataPointLegendLabel(1, text);
    EXPECT_EQ(CString(_T("S")), text);          // label option 1: the name
    series->GetSeriesFormat().labelOption = 0;  // the default of a line series: X
    series->GetDataPointLegendLabel(2, text);
    EXPECT_EQ(CString(_T("3")), text);
    series->GetDataPointAt(2)->legendText = _T("Own");
    series->GetDataPointLegendLabel(2, text);
    EXPECT_EQ(CString(_T("Own")), text);
}

TEST_F(ChartSeriesTexts, DataTableCellsRoundToTheDecimals) {
    struct Case {
        int content, decimals;
        const TCHAR* text;
    };
    const Case cases[] = {
        {0, 2, _T("1234567.5")}, {0, 0, _T("1234568")},    {0, -1, _T("1234567.5")},
        {2, 0, _T("2")},         {3, 0, _T("2: 1234568")},
    };
    for (const Case& c : cases) {
        series->GetSeriesFormat().tooltipOptions.content = c.content;
        CString text;
        EXPECT_TRUE(series->GetDataTableText(1, text, c.decimals));
        EXPECT_EQ(CString(c.text), text) << c.content << " " << c.decimals;
    }
}

TEST_F(ChartSeriesTexts, TooltipsNameTheSeriesAndShowBothValues) {
    chart.GetChartAxis(0)->m_bScaleComputed = TRUE;
    chart.GetChartAxis(0)->m_dblMajorUnit = 0.5;
    CString title, text;
    EXPECT_TRUE(series->OnGetDataPointTooltip(0, title, text));
    EXPECT_EQ(CString(_T("S")), title);
    EXPECT_EQ(CString(_T("X: 1\nY: 2.5")), text);
    series->SetName(_T(""));
    title.Empty();
    series->OnGetDataPointTooltip(0, title, text);
    EXPECT_EQ(CString(_T("Series")), title);
    // A point without a Y value has no tooltip.
    series->AddEmptyDataPoint();
    title.Empty();
    text.Empty();
    EXPECT_TRUE(series->OnGetDataPointTooltip(3, title, text));
    EXPECT_TRUE(title.IsEmpty());
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ChartSeriesTexts, LegendEntriesPerPointAndCategoryNamesOnTheAxis) {
    EXPECT_EQ(1, series->GetLegendEntryCount());
    series->SetDataPointsInLegend(TRUE);
    EXPECT_EQ(3, series->GetLegendEntryCount());
    EXPECT_TRUE(series->IsLegendEntryVisible(1));
    EXPECT_FALSE(series->IsLegendEntryVisible(5));

    CQelPChartAxisX* x = static_cast<CQelPChartAxisX*>(chart.GetChartAxis(CQelPChartVisualObject::AxisPrimaryX));
    x->m_arCategories.RemoveAll();
    series->OnXAxisChanged();
    ASSERT_EQ(2, x->m_arCategories.GetSize());
    EXPECT_EQ(CString(_T("Q")), x->m_arCategories[1]);
    x->m_arCategories.RemoveAll();
    x->m_bDateTime = TRUE;
    series->OnXAxisChanged();
    EXPECT_EQ(0, x->m_arCategories.GetSize());
    x->m_bDateTime = FALSE;
    for (int i = 0; i < 498; ++i) series->AddDataPoint(1.0);
    x->m_arCategories.RemoveAll();
    series->OnXAxisChanged();  // 501 points
    EXPECT_EQ(0, x->m_arCategories.GetSize());
}

}  // namespace
