#include "CQelPChartAxisPolarY.h"
#include "CQelPChartPolarSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEllipse.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "CQelPPolarChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPPolarChartImpl, CQelPLineChartImpl)

void CQelPPolarChartImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                       CQelPChartSeries* pSeries) {
    CQelPChartPolarSeries* pPolar = DYNAMIC_DOWNCAST(CQelPChartPolarSeries, pSeries);
    if (pPolar == NULL || m_pChart == NULL || pGM == NULL) return;
    const int t = pPolar->GetIntProperty();
    const int s = pPolar->m_nPointsPerSector;
    const int n = pPolar->GetDataPointCount();
    const BOOL bSectors = t != 0 && t != 4 && t != 5 && s > 1 && s < n;
    if (!bSectors) {
        if (pPolar->m_bSectorOption) pGM->SetClipEllipse(CQelPEllipse(m_rectClip), RGN_COPY);
        CQelPLineChartImpl::OnDrawSeries(pGM, rectDiagram, pSeries);
        return;
    }
    const CQelPChartAxisPolarY* pRadial =
        DYNAMIC_DOWNCAST(CQelPChartAxisPolarY, m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPolarY));
    if (pRadial == NULL) return;
    const CQelPPoint ptCenter = pRadial->m_bReverseOrder ? pRadial->m_ptAxisEnd : pRadial->m_ptAxisStart;
    const BOOL bNoFill = !pPolar->IsFillArea();
    for (int nFirst = 0; nFirst < n; nFirst += s) {
        CQelPPointsArray points;
        points.Add(ptCenter);
        for (int i = nFirst; i < nFirst + s && i < n; ++i) {
            const CQelPChartDataPoint* pPoint = pPolar->GetDataPointAt(i);
            if (pPoint == NULL || pPolar->GetDataPointScreenPointCount(i) == 0) continue;
            if (pPolar->GetDataPointValue(i, CQelPChartValue::ComponentY).empty) continue;
            points.Add(pPolar->GetDataPointScreenPoint(i, 0));
        }
        if (points.GetSize() < 3 || (t != 2 && t != 3)) {
            const CQelPPolygonGeometry polygon(points, TRUE);
            m_pChart->OnDrawChartSeriesPath(pGM, polygon, pPolar, -1, CQelPChartVisualObject::SeriesElementArea,
                                            bNoFill, FALSE);
        } else {
            const CQelPSplineGeometry spline(points, t == 3 ? 1 : 0, TRUE);
            m_pChart->OnDrawChartSeriesPath(pGM, spline, pPolar, -1, CQelPChartVisualObject::SeriesElementArea, bNoFill,
                                            FALSE);
        }
    }
}
