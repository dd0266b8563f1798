#include <algorithm>

#include "CQelPChartLongSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPLongDataChartImpl.h"
#include "QelPChartFormatLegendTable.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPLongDataChartImpl, CQelPBaseChartImpl)

namespace {
const double kLongKeyWidth = 28.0;
const double kLongKeyHeight = 9.0;
const double kLongCellLineLimit = 7.0;

// Clears the snapping of axis-parallel lines and gives it back.
class LongSnapOffScope {
public:
    LongSnapOffScope() : m_bOld(g_bSnapStraightLines) { g_bSnapStraightLines = FALSE; }
    ~LongSnapOffScope() { g_bSnapStraightLines = m_bOld; }

private:
    BOOL m_bOld;
};

double LongLineScale(const QelPChartFormatLine& line) {
    return std::max(line.scaleRatio.width, line.scaleRatio.height);
}
}  // namespace

CQelPSize CQelPLongDataChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    (void)pSeries, (void)nIndex;
    if (m_pChart == NULL) return CQelPSize(kLongKeyWidth, kLongKeyHeight);
    const CQelPSize& r = m_pChart->GetScaleRatio();
    return CQelPSize(kLongKeyWidth * r.width, kLongKeyHeight * r.height);
}

CQelPSize CQelPLongDataChartImpl::GetLegendCellKeySize(const CQelPSize& cellScaleRatio,
                                                       CQelPChartSeries* pSeries) const {
    (void)pSeries;
    return CQelPSize(kLongKeyWidth * cellScaleRatio.width, kLongKeyHeight * cellScaleRatio.height);
}

void CQelPLongDataChartImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                                   CQelPChartSeries* pSeries) {
    (void)pGM, (void)rectDiagram;
    if (pSeries != NULL && m_pChart != NULL) pSeries->OnCalcScreenPoints();
}

void CQelPLongDataChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                          CQelPChartSeries* pSeries) {
    (void)rectDiagram;
    CQelPChartLongSeries* pLong = DYNAMIC_DOWNCAST(CQelPChartLongSeries, pSeries);
    if (pGM == NULL || pLong == NULL) return;
    QelPSeriesColorsPtr colors;
    const QelPChartFormatSeries* pFormat = pLong->PrepareColors(colors, -1);
    if (pFormat == NULL) return;
    const CQelPPointsArray& arPoints = pLong->GetScreenPoints();
    if (pLong->m_bScatter) {
        const CQelPBrush* pFill = colors.brushes[QelPSeriesColors::SeriesFill];
        double dblSize = pLong->m_dblScatterSize;
        if (m_pChart != NULL) {
            const CQelPSize& r = m_pChart->GetScaleRatio();
            dblSize *= std::max(r.width, r.height);
        }
        pGM->DrawScatter(arPoints, pFill != NULL ? *pFill : pFormat->seriesArea.brushes[0], dblSize);
        return;
    }
    const QelPChartFormatLine& line = pFormat->seriesArea.line1;
    const CQelPBrush* pLine = colors.brushes[QelPSeriesColors::SeriesOutline];
    LongSnapOffScope snap;
    pGM->DrawLines(arPoints, pLine != NULL ? *pLine : line.brush, line.width * LongLineScale(line), &line.strokeStyle);
}

void CQelPLongDataChartImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                             const QelPChartFormatSeries& format, CQelPChartSeries* pSeries,
                                             int nIndex) {
    (void)nIndex;
    if (pGM == NULL || pSeries == NULL) return;
    QelPSeriesColorsPtr colors;
    pSeries->PrepareColors(colors, -1);
    const QelPChartFormatLine& line = format.seriesArea.line1;
    const double dblScale = LongLineScale(line);
    double dblWidth = line.width * dblScale;
    if (dblWidth >= rect.Height() && dblScale > 0.0) dblWidth = (rect.Height() / dblScale - 2.0) * dblScale;
    const double y = (rect.top + rect.bottom) / 2.0;
    const CQelPBrush* pLine = colors.brushes[QelPSeriesColors::SeriesOutline];
    CQelPStrokeStyle stroke(line.strokeStyle);
    pGM->DrawLine(CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), pLine != NULL ? *pLine : line.brush,
                  std::max(dblWidth, 0.0), &stroke);
}

namespace {
// The cell key's line across the middle of the key: width 1 for a thinner
// line, else at most 7 times the line's scale.
void DrawLongCellLine(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatLine& line) {
    const double dblWidth = line.width < 1.0 ? 1.0 : std::min(line.width, kLongCellLineLimit * LongLineScale(line));
    const double y = (rect.top + rect.bottom) / 2.0;
    CQelPStrokeStyle stroke(line.strokeStyle);
    pGM->DrawLine(CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), line.brush, dblWidth, &stroke);
}
}  // namespace

void CQelPLongDataChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                 const CQelPBrush& brFill, CQelPChartSeries* pSeries) {
    (void)brFill;
    if (pGM == NULL || pSeries == NULL) return;
    DrawLongCellLine(pGM, rect, pSeries->GetSeriesFormat().seriesArea.line1);
}

void CQelPLongDataChartImpl::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                 const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) {
    if (pGM == NULL || pSeries == NULL) return;
    DrawLongCellLine(pGM, rect, cell.seriesLine);
}
