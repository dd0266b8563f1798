// The charts page: traffic as a line with its linear trend, blocked packets
// per protocol as clustered bars, the share of each rule as a pie, a price
// as a stock chart and the bars again in 3-D, drawn through the OpenGL engine.
// The line chart shows a tooltip for the data point under the mouse.
#include "CQelPBaseVisualCtrl.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPEngine3DOpenGL.h"
#include "GalleryPage.h"

namespace {

enum Chart { ChartLine, ChartBars, ChartPie, ChartStock, ChartBars3D, ChartCount };
const UINT kFirstChart = 0x4100;

class ChartsPage : public GalleryPageFrame {
public:
    BOOL Build() override;

protected:
    LRESULT Answer(int nQuestion, int nThing) override;
    void LayoutPage(const CRect& rect) override;

private:
    CQelPChartVisualObject* Make(int nChart, LPCTSTR lpszTitle, int nCategory, int nType);

    CQelPVisualContainerCtrl m_hosts[ChartCount];
    CQelPChartVisualObject* m_charts[ChartCount] = {};  // owned by their hosts' containers
};

CQelPChartVisualObject* ChartsPage::Make(int nChart, LPCTSTR lpszTitle, int nCategory, int nType) {
    CQelPVisualContainerCtrl& host = m_hosts[nChart];
    host.m_bToolTipsEnabled = TRUE;
    if (!host.Create(CRect(0, 0, 100, 100), this, kFirstChart + nChart)) return NULL;
    CQelPChartVisualObject* pChart = new CQelPChartVisualObject;
    pChart->SetRect(CQelPRect(0.0, 0.0, 100.0, 100.0));
    host.GetVisualContainer()->Add(pChart);
    pChart->SetChartType(nCategory, nType);
    pChart->SetTitle(lpszTitle);
    m_charts[nChart] = pChart;
    return pChart;
}

BOOL ChartsPage::Build() {
    // Connections per hour and their linear trend.
    CQelPChartVisualObject* pLine = Make(ChartLine, _T("Connections per hour"), 1, 1);
    if (pLine == NULL) return FALSE;
    static const double traffic[] = {120, 135, 128, 160, 172, 165, 190, 210, 205, 230, 226, 250};
    CQelPChartSeries* pTraffic = pLine->CreateSeries(1, 1);
    pLine->AddSeries(pTraffic);
    pTraffic->SetName(_T("Connections"));
    for (double v : traffic) pTraffic->AddDataPoint(v);
    QelPChartFormatMarker marker;
    marker.show = TRUE;
    marker.size = 7;
    pTraffic->SetMarkerOptions(marker);
    CQelPChartTrendFormula trend;
    trend.SetTrendType(CQelPChartTrendFormula::TrendLinear);
    trend.SetInputSeries(pTraffic);
    CQelPChartSeries* pTrend = pLine->CreateSeries(1, 1);
    pLine->AddSeries(pTrend);
    pTrend->SetName(_T("Trend"));
    pTrend->SetFormula(&trend);

    // Blocked packets per protocol, this week and last, side by side.
    CQelPChartVisualObject* pBars = Make(ChartBars, _T("Blocked packets"), 8, 1);
    if (pBars == NULL) return FALSE;
    static const LPCTSTR protocols[] = {_T("TCP"), _T("UDP"), _T("ICMP"), _T("Other")};
    static const double blocked[2][4] = {{820, 410, 95, 40}, {760, 480, 120, 35}};
    static const LPCTSTR weeks[] = {_T("This week"), _T("Last week")};
    for (int s = 0; s < 2; s++) {
        CQelPChartSeries* pSeries = pBars->CreateSeries(8, 1);
        pBars->AddSeries(pSeries);
        pSeries->SetName(weeks[s]);
        for (int i = 0; i < 4; i++) pSeries->AddDataPoint(protocols[i], blocked[s][i]);
    }

    // Which rule blocked them.
    CQelPChartVisualObject* pPie = Make(ChartPie, _T("Blocks by rule"), 2, 1);
    if (pPie == NULL) return FALSE;
    CQelPChartSeries* pShares = pPie->CreateSeries(2, 1);
    pPie->AddSeries(pShares);
    static const LPCTSTR rules[] = {_T("Ports"), _T("Black list"), _T("URL rules"), _T("Flood")};
    static const double shares[] = {45, 25, 18, 12};
    for (int i = 0; i < 4; i++) pShares->AddDataPoint(rules[i], shares[i]);

    // A licence price over ten days.
    CQelPChartVisualObject* pStock = Make(ChartStock, _T("Licence price"), 12, 1);
    if (pStock == NULL) return FALSE;
    CQelPChartStockSeries* pPrices = DYNAMIC_DOWNCAST(CQelPChartStockSeries, pStock->CreateSeries(12, 1));
    if (pPrices == NULL) return FALSE;
    pStock->AddSeries(pPrices);
    pPrices->SetName(_T("Licence"));
    // Falling days: hollow candles with a dark outline and wick.
    pPrices->m_secondArea.brushes[0] = CQelPBrush(CQelPColor(RGB(255, 255, 255)));
    pPrices->m_secondArea.line1.brush = CQelPBrush(CQelPColor(RGB(60, 60, 60)));
    static const double prices[10][4] = {{50, 54, 48, 53}, {53, 56, 51, 52}, {52, 53, 47, 48}, {48, 51, 46, 50},
                                         {50, 57, 50, 56}, {56, 59, 54, 55}, {55, 56, 50, 51}, {51, 55, 50, 54},
                                         {54, 60, 53, 59}, {59, 61, 56, 57}};
    for (int i = 0; i < 10; i++)
        pPrices->AddStockData(CQelPChartStockData(prices[i][0], prices[i][1], prices[i][2], prices[i][3], i + 1));

    // The blocked packets in 3-D, through OpenGL.
    CQelPChartVisualObject* p3D = Make(ChartBars3D, _T("Blocked packets in 3-D"), 21, 1);
    if (p3D == NULL) return FALSE;
    for (int s = 0; s < 2; s++) {
        CQelPChartSeries* pSeries = p3D->CreateSeries(21, 1);
        p3D->AddSeries(pSeries);
        pSeries->SetName(weeks[s]);
        for (int i = 0; i < 4; i++) pSeries->AddDataPoint(protocols[i], blocked[s][i]);
    }
    if (CQelPChartDiagram3D* pDiagram = p3D->GetDiagram3D())
        pDiagram->SetEngine(CQelPEngine3D::KindOpenGL, CQelPEngine3DOpenGL::ModeBitmap);
    return TRUE;
}

// The line chart spans two columns of the upper row; the bars take the
// third; the pie, the stock chart and the 3-D bars share the lower row.
void ChartsPage::LayoutPage(const CRect& rect) {
    if (m_hosts[ChartCount - 1].GetSafeHwnd() == NULL) return;
    const int w = rect.Width() / 3, h = rect.Height() / 2;
    const CRect places[ChartCount] = {
        CRect(0, 0, 2 * w, h),
        CRect(2 * w, 0, rect.Width(), h),
        CRect(0, h, w, rect.Height()),
        CRect(w, h, 2 * w, rect.Height()),
        CRect(2 * w, h, rect.Width(), rect.Height()),
    };
    for (int i = 0; i < ChartCount; i++) {
        CRect place = places[i];
        place.DeflateRect(3, 3);
        m_hosts[i].MoveWindow(place);
        m_charts[i]->SetRect(CQelPRect(0.0, 0.0, (double)place.Width(), (double)place.Height()));
        m_charts[i]->SetDirty(TRUE, FALSE);
        m_hosts[i].Invalidate();
    }
}

LRESULT ChartsPage::Answer(int nQuestion, int nThing) {
    if (nQuestion == GalleryAskPoint && nThing == GalleryChartLinePoint && m_charts[ChartLine] != NULL) {
        CQelPChartSeries* pSeries = m_charts[ChartLine]->GetSeries(0);
        if (pSeries == NULL || pSeries->GetDataPointScreenPointCount(3) == 0) return -1;
        const CQelPPoint pt = pSeries->GetDataPointScreenPoint(3, 0);
        return ScreenPoint(&m_hosts[ChartLine], CPoint((int)pt.x, (int)pt.y));
    }
    return -1;
}

}  // namespace

GalleryPageFrame* NewChartsPage() { return new ChartsPage; }
