// Charts in designer descriptions: a "Chart" element builds a chart of the
// stored category, type and colour theme, which paints like any chart and
// saves back into the same description; a chart at its defaults writes none
// of the three values, and damaged chart values load without a crash.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPChartSeries.h"
#include "CQelPChartTheme.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualContainer.h"
#include "DibCanvas.h"
#include "RecordTestSupport.h"
#include "ScratchFolder.h"

using namespace recordtest;

namespace {

// A text indicator and a bar chart (category 8, type 2) in the first flat
// theme (22).
const wchar_t kIndicatorAndChart[] =
    L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><RECT>0, 0, 600, 400</RECT><ELEMENTS>"
    L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><ID><VALUE>1</VALUE></ID>"
    L"<RECT>10, 10, 210, 40</RECT><DATA_VALUE>load</DATA_VALUE></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>Chart</ELEMENT_NAME><ID><NAME>traffic</NAME><VALUE>7</VALUE></ID>"
    L"<RECT>20, 50, 420, 350</RECT><CATEGORY>8</CATEGORY><TYPE>2</TYPE><THEME>22</THEME></ELEMENT>"
    L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";

std::string SavedBytes(CQelPVisualContainer& container, const wchar_t* name) {
    TempFile file(name);
    if (!container.SaveToFile(file.path().c_str())) return std::string();
    return file.Read();
}

CQelPChartVisualObject* ChartIn(CQelPVisualContainer& container) {
    for (int i = 0; i < container.GetCount(); i++)
        if (CQelPChartVisualObject* p = DYNAMIC_DOWNCAST(CQelPChartVisualObject, container.GetAt(i))) return p;
    return nullptr;
}

// Paints the chart alone into a canvas of the container's size.
void Paint(CQelPChartVisualObject& chart, DibCanvas& canvas) {
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, CQelPRect(0.0, 0.0, canvas.width(), canvas.height()), 1);
    gm.EndDraw();
}

}  // namespace

// The chart takes its stored category, type and theme, not only the base
// properties: otherwise every saved chart would reload as the default chart.
TEST(ChartElement, LoadsAsAChartOfTheStoredKindThemeAndRectangle) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kIndicatorAndChart));
    ASSERT_EQ(2, container.GetCount());
    EXPECT_EQ(0, container.GetKeptDescriptionCount());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, container.GetAt(0)));
    CQelPChartVisualObject* pChart = DYNAMIC_DOWNCAST(CQelPChartVisualObject, container.GetAt(1));
    ASSERT_NE(nullptr, pChart);
    EXPECT_EQ(8, pChart->GetChartCategory());
    EXPECT_EQ(2, pChart->GetChartType());
    EXPECT_EQ(22, pChart->GetColorTheme().themeNumber);
    EXPECT_TRUE(pChart->GetColorTheme().flat) << "themes 22 to 35 are the flat looks";
    EXPECT_EQ(CQelPRect(20.0, 50.0, 420.0, 350.0), pChart->GetRect());
    EXPECT_EQ(7, pChart->GetID());
}

// Theme 22 gives the first series the plain colour 5B9BD5; a bar shows it
// in its middle.
TEST(ChartElement, ALoadedChartWithASeriesPaintsInItsThemesColours) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kIndicatorAndChart));
    CQelPChartVisualObject* pChart = ChartIn(container);
    ASSERT_NE(nullptr, pChart);
    pChart->m_bAntialiasing = FALSE;
    CQelPChartSeries* pSeries = pChart->CreateSeries(pChart->GetChartCategory(), pChart->GetChartType());
    ASSERT_NE(-1, pChart->AddSeries(pSeries));
    pSeries->AddDataPoint(40.0);
    pSeries->AddDataPoint(80.0);
    pSeries->AddDataPoint(60.0);

    DibCanvas canvas(600, 400, RGB(0, 0, 0));
    Paint(*pChart, canvas);
    const CQelPRect d = pChart->m_rectDiagram;
    ASSERT_GT(d.Width(), 50.0);
    ASSERT_GT(d.Height(), 50.0);
    // Theme 22 fills the chart's background white.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel((int)pChart->GetRect().left + 2, (int)pChart->GetRect().top + 2));
    int nSeriesPixels = 0;
    for (int i = 0; i < 3; i++) {
        const CQelPPoint pt = pSeries->GetDataPointScreenPoint(i, 0);
        const int x = (int)(pt.x + 0.5);
        const int y = (int)((pt.y + d.bottom) / 2.0);
        if (canvas.Pixel(x, y) == RGB(0x5B, 0x9B, 0xD5)) nSeriesPixels++;
    }
    EXPECT_EQ(3, nSeriesPixels) << "each bar is filled with the theme's first series colour";
}

TEST(ChartElement, ASavedDescriptionGivesItsOwnBytesBack) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kIndicatorAndChart));
    const std::string first = SavedBytes(container, L"chart1");
    ASSERT_FALSE(first.empty());
    const CString text = FromUtf8(first);
    EXPECT_NE(-1, text.Find(L"<CATEGORY>8</CATEGORY>"));
    EXPECT_NE(-1, text.Find(L"<TYPE>2</TYPE>"));
    EXPECT_NE(-1, text.Find(L"<THEME>22</THEME>"));
    ExpectKeepsTheDescription(kIndicatorAndChart, text);

    CQelPVisualContainer again;
    ASSERT_TRUE(again.LoadFromBuffer(text));
    EXPECT_EQ(first, SavedBytes(again, L"chart2"));
}

TEST(ChartElement, ACodeBuiltChartAtItsDefaultsWritesNoneOfTheThreeValues) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0.0, 0.0, 300.0, 200.0));
    CQelPChartVisualObject* pChart = new CQelPChartVisualObject;
    pChart->SetRect(CQelPRect(0.0, 0.0, 300.0, 200.0));
    container.Add(pChart, TRUE);
    const CString text = FromUtf8(SavedBytes(container, L"chart3"));
    EXPECT_NE(-1, text.Find(L"<ELEMENT_NAME>Chart</ELEMENT_NAME>"));
    EXPECT_EQ(-1, text.Find(L"<CATEGORY>"));
    EXPECT_EQ(-1, text.Find(L"<TYPE>"));
    EXPECT_EQ(-1, text.Find(L"<THEME>"));

    // Another kind and theme are written and read back.
    pChart->SetChartType(13, 1);
    CQelPChartTheme theme(5);
    pChart->m_theme.CopyFrom(theme);
    const CString changed = FromUtf8(SavedBytes(container, L"chart4"));
    EXPECT_NE(-1, changed.Find(L"<CATEGORY>13</CATEGORY>"));
    EXPECT_EQ(-1, changed.Find(L"<TYPE>"));
    EXPECT_NE(-1, changed.Find(L"<THEME>5</THEME>"));
}

// Out-of-range numbers in each of the three values, and the description cut
// inside the chart's tags: each loads to a chart or to none, and a chart that
// loads takes a series and paints.
TEST(ChartElement, DamagedChartValuesLoadToAChartOrNoneWithoutACrash) {
    const wchar_t* tags[] = {L"CATEGORY", L"TYPE", L"THEME"};
    const wchar_t* values[] = {L"0", L"28", L"-1", L"2147483647"};
    std::vector<std::wstring> texts;
    for (const wchar_t* tag : tags)
        for (const wchar_t* value : values) {
            std::wstring text = kIndicatorAndChart;
            const std::wstring open = std::wstring(L"<") + tag + L">";
            const size_t at = text.find(open) + open.size();
            text.replace(at, text.find(L"</", at) - at, value);
            texts.push_back(text);
        }
    const std::wstring base = kIndicatorAndChart;
    const size_t chartAt = base.find(L"<ELEMENT_NAME>Chart");
    for (size_t cut = chartAt; cut < base.size(); cut += 7) texts.push_back(base.substr(0, cut));
    // A tag left open inside the chart.
    std::wstring unclosed = base;
    unclosed.erase(unclosed.find(L"</TYPE>"), 7);
    texts.push_back(unclosed);

    int nCharts = 0;
    for (const std::wstring& text : texts) {
        CQelPVisualContainer container;
        container.LoadFromBuffer(text.c_str());
        CQelPChartVisualObject* pChart = ChartIn(container);
        if (pChart == nullptr) continue;
        nCharts++;
        CQelPChartSeries* pSeries = pChart->CreateSeries(pChart->GetChartCategory(), pChart->GetChartType());
        pChart->AddSeries(pSeries);
        pSeries->AddDataPoint(10.0);
        pSeries->AddDataPoint(20.0);
        DibCanvas canvas(600, 400);
        Paint(*pChart, canvas);
        EXPECT_FALSE(SavedBytes(container, L"chart5").empty()) << std::string(text.begin(), text.end());
    }
    EXPECT_GE(nCharts, 12) << "every whole description holds its chart";
}
