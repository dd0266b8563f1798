// The series' own hit test: which of its drawn points lies under a point.
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

namespace {

CQelPRect SeriesHitNormalizedRect(const CQelPRect& r) {
    return CQelPRect(r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
                     r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top);
}

}  // namespace

BOOL CQelPChartSeries::HitTest(const CQelPPoint& pt, ChartHitInfo& hit) {
    if (m_pChart == NULL) return FALSE;
    if (!SeriesHitNormalizedRect(m_pChart->m_rectPlotArea).PtInRect(pt)) return FALSE;
    const CQelPSize margin = m_pChart->GetHitMargin(TRUE);
    for (int i = GetMaxDataPointIndex(); i >= GetMinDataPointIndex() && i >= 0; --i) {
        if (!IsValidIndex(i)) continue;
        if (GetDataPointValues(i).AreChartValuesEmpty()) continue;
        const QelPChartFormatSeries* pFormat = GetDataPointFormat(i);
        if (pFormat == NULL) continue;
        CQelPRect r = GetDataPointBounds(i);
        double dx = margin.width, dy = margin.height;
        if (pFormat->marker.show) {
            dx = pFormat->marker.size * pFormat->marker.scaleRatio.width;
            dy = pFormat->marker.size * pFormat->marker.scaleRatio.height;
        }
        r = SeriesHitNormalizedRect(r);
        r = CQelPRect(r.left - dx, r.top - dy, r.right + dx, r.bottom + dy);
        if (r.PtInRect(pt)) {
            hit.hitKind = CQelPChartVisualObject::HitDataPoint;
            hit.index2 = i;
            return TRUE;
        }
    }
    return FALSE;
}
