// The chart's built-in legend for surface charts that list levels: one
// entry per level of the first surface series in the legend, its key the
// level's colour and its label the level text.
#include <algorithm>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "QelPChartFormatSeries.h"

namespace {
const int kSurfaceLegendCategory = 25;
}

CQelPChartSurfaceSeries* CQelPChartVisualObject::GetSurfaceLegendSeries() const {
    if (m_nChartCategory != kSurfaceLegendCategory || !m_bLegendShowsSurfaceLevels) return NULL;
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSurfaceSeries* pSurface = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, SeriesAt(i));
        if (pSurface != NULL && pSurface->IsShownInLegend()) return pSurface;
    }
    return NULL;
}

CQelPSize CQelPChartVisualObject::CalcSurfaceLegendSize(CQelPGraphicsManager* pGM, CQelPChartSurfaceSeries* pSeries) {
    if (pGM == NULL || pSeries == NULL) return CQelPSize();
    if (pSeries->GetLevelFillBrush(0) == NULL) pSeries->Update3DShapes();
    // n level bounds: n - 1 levels, one entry each.
    const int nLevels = pSeries->GetLevelCount();
    pSeries->RemoveLevelLegendEntries();
    for (int i = 0; i < nLevels; ++i) {
        CString strText;
        pSeries->GetLevelLabel(i, strText);
        pSeries->AddLevelLegendEntry(i, strText);
    }
    const CQelPSize gaps = GetLegendGaps(TRUE);
    const BOOL bHorizontal = IsLegendHorizontal();
    const CQelPSize key = GetLegendKeySize(pSeries, 0);
    const double g = pSeries->m_nLegendKeyGap * GetScaleRatio().width;
    double x = 0.0, y = 0.0, dblWidth = 0.0, dblHeight = 0.0;
    for (int i = 0; i < nLevels; ++i) {
        CString strText;
        pSeries->GetLevelLegendText(i, strText);
        const CQelPSize label = pGM->GetTextSize(strText, pSeries->GetSeriesFormat().label.textFormat);
        const double h = std::max(label.height, key.height);
        CQelPRect rectKey(x, y + (h - key.height) / 2.0, x + key.width, y + (h + key.height) / 2.0);
        CQelPRect rectText(x + key.width + g, y + (h - label.height) / 2.0, x + key.width + g + label.width,
                           y + (h + label.height) / 2.0);
        pSeries->SetLevelLegendEntryRects(i, rectKey, rectText);
        if (bHorizontal) {
            x += key.width + g + label.width + gaps.width;
            dblWidth = x - gaps.width;
            dblHeight = std::max(dblHeight, h);
        } else {
            y += h + gaps.height;
            dblHeight = y - gaps.height;
            dblWidth = std::max(dblWidth, key.width + g + label.width);
        }
    }
    const CQelPSize pad(m_legendFormat.innerMargin.width * m_legendFormat.scaleRatio.width,
                        m_legendFormat.innerMargin.height * m_legendFormat.scaleRatio.height);
    return CQelPSize(dblWidth + 2.0 * pad.width, dblHeight + 2.0 * pad.height);
}

void CQelPChartVisualObject::DrawSurfaceLegend(CQelPGraphicsManager* pGM, const CQelPPoint& ptOffset,
                                               CQelPChartSurfaceSeries* pSeries) {
    if (pGM == NULL || pSeries == NULL) return;
    for (int i = 0; i < pSeries->GetLevelLegendEntryCount(); ++i) {
        CQelPRect rectKey, rectText;
        if (!pSeries->GetLevelLegendEntryRects(i, rectKey, rectText)) continue;
        rectKey = CQelPRect(rectKey.left + ptOffset.x, rectKey.top + ptOffset.y, rectKey.right + ptOffset.x,
                            rectKey.bottom + ptOffset.y);
        rectText = CQelPRect(rectText.left + ptOffset.x, rectText.top + ptOffset.y, rectText.right + ptOffset.x,
                             rectText.bottom + ptOffset.y);
        CString strText;
        pSeries->GetLevelLegendText(i, strText);
        const QelPChartFormatSeries& format = pSeries->GetSeriesFormat();
        OnDrawLegendKey(pGM, rectKey, format, pSeries, pSeries->GetLevelLegendEntryLevel(i));
        OnDrawLegendLabel(pGM, strText, rectText, format.label, pSeries, i);
    }
}
