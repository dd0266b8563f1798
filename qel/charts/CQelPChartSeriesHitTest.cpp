// The series' own hit test: which of its drawn points lies under a point. A
// point without bounds (the kinds that keep none) counts at the screen point
// of its values.
#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

namespace {

CQelPRect SeriesHitNormalizedRect(const CQelPRect& r) {
    return CQelPRect(r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
                     r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top);
}

}  // namespace

CQelPRect CQelPChartSeries::GetPlotAreaRect() const {
    const CQelPChartAxis* pX = GetRelatedAxis(AxisX);
    const CQelPChartAxis* pY = GetRelatedAxis(AxisY);
    if (pX == NULL || pY == NULL) return CQelPRect();
    return (pY->GetAxisId() > CQelPChartAxis::LastBuiltInAxisId ? pY : pX)->GetPlotBounds();
}

BOOL CQelPChartSeries::HitTest(const CQelPPoint& pt, ChartHitInfo& hit) {
    if (m_pChart == NULL) return FALSE;
    // A series on an added axis is drawn in that axis' part of the plot area
    // only: a point elsewhere is not one of its points.
    if (!SeriesHitNormalizedRect(GetPlotAreaRect()).PtInRect(pt)) return FALSE;
    const CQelPSize margin = m_pChart->GetHitMargin(TRUE);
    for (int i = GetMaxDataPointIndex(); i >= GetMinDataPointIndex() && i >= 0; --i) {
        if (!IsValidIndex(i)) continue;
        if (GetDataPointValue(i, CQelPChartValue::ComponentY).empty && GetDataPointValues(i).AreChartValuesEmpty())
            continue;
        const QelPChartFormatSeries* pFormat = GetDataPointFormat(i);
        if (pFormat == NULL) continue;
        CQelPRect r = GetDataPointBounds(i);
        if (r.IsZero()) {
            // Kinds that keep no bounds for their points (lines, optimized
            // series, which keep no screen point per value either): the
            // point's values mapped through the series' axes.
            BOOL bEmpty = FALSE;
            const CQelPPoint ptScreen = m_pChart->ScreenPointFromChartData(GetDataPointValues(i), i, bEmpty, this);
            if (bEmpty) continue;
            r = CQelPRect(ptScreen.x, ptScreen.y, ptScreen.x, ptScreen.y);
        }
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
