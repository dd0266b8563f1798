// The series elements the chart implementations draw through the chart:
// lines, paths, rectangles and markers of a data point, in its format's
// brushes with the theme colours where the format leaves them empty.
#include <algorithm>

#include "CQelPBrush.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEllipse.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

namespace {
// The fill, the outline and its width and stroke of a series element.
struct ElementBrushes {
    CQelPBrush fill;
    CQelPBrush line;
    double width = 1.0;
    const CQelPStrokeStyle* stroke = NULL;
};

BOOL GetElementBrushes(CQelPChartVisualObject& chart, CQelPChartSeries* pSeries, int nIndex, int nElement,
                       ElementBrushes& b) {
    if (pSeries == NULL) return FALSE;
    QelPSeriesColorsPtr colors;
    // A point's own colours: its own format, or its own theme colour when
    // every point of the series has one.
    const BOOL bPoint = nIndex >= 0 && pSeries->GetDataPointAt(nIndex) != NULL &&
                        (pSeries->GetDataPointFormat(nIndex, FALSE) != NULL || pSeries->IsDataPointsInLegend());
    const QelPChartFormatSeries* pFormat = pSeries->PrepareColors(colors, bPoint ? nIndex : -1);
    if (pFormat == NULL) return FALSE;
    const QelPChartFormatLine& line = pFormat->seriesArea.line1;
    b.line = line.brush;
    if (b.line.IsEmpty() && colors.brushes[QelPSeriesColors::SeriesOutline] != NULL)
        b.line = *colors.brushes[QelPSeriesColors::SeriesOutline];
    b.stroke = &line.strokeStyle;
    if (nElement == CQelPChartVisualObject::SeriesElementLine) {
        b.fill = b.line;
        double w = line.width * std::max(line.scaleRatio.width, line.scaleRatio.height);
        const CQelPSize& r = chart.GetScaleRatio();
        b.width = chart.IsChart3D() ? pFormat->line3DWidth
                                    : (w >= 1.0 ? std::min(w, 7.0 * std::max(r.width, r.height)) : 1.0);
        return TRUE;
    }
    b.fill = pFormat->seriesArea.brushes[0];
    if (b.fill.IsEmpty() && colors.brushes[QelPSeriesColors::SeriesFill] != NULL) {
        b.fill = *colors.brushes[QelPSeriesColors::SeriesFill];
        // The theme's fill carries the chart's opacity; an opacity of the
        // series' or point's own (0 to 1) takes its place.
        if (pFormat->opacity >= 0.0 && pFormat->opacity <= 1.0)
            b.fill.SetOpacity(pFormat->GetDrawnOpacity(chart.m_theme.opacity));
    }
    b.width = line.GetDrawnWidth();
    return TRUE;
}
}  // namespace

void CQelPChartVisualObject::OnDrawChartSeriesLine(CQelPGraphicsManager* pGM, const CQelPPoint& pt1,
                                                   const CQelPPoint& pt2, CQelPChartSeries* pSeries, int nIndex) {
    OnDrawDataPointLine(pGM, pt1, pt2, pSeries, nIndex);
}

void CQelPChartVisualObject::OnDrawChartSeriesPath(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                                   CQelPChartSeries* pSeries, int nIndex, int nElement, BOOL bNoFill,
                                                   BOOL bNoOutline) {
    ElementBrushes b;
    if (pGM == NULL || !GetElementBrushes(*this, pSeries, nIndex, nElement, b)) return;
    DrawGeometry(pGM, geometry, b.fill, b.line, b.width, b.stroke, bNoFill || b.fill.IsEmpty(), bNoOutline);
}

void CQelPChartVisualObject::OnDrawChartSeriesRect(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                   CQelPChartSeries* pSeries, int nIndex, int nElement, BOOL bNoFill,
                                                   BOOL bNoOutline) {
    ElementBrushes b;
    if (pGM == NULL || !GetElementBrushes(*this, pSeries, nIndex, nElement, b)) return;
    DrawRect(pGM, rect, b.fill, b.line, b.width, b.stroke, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::OnDrawChartSeriesEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                                      CQelPChartSeries* pSeries, int nIndex, int nElement, BOOL bNoFill,
                                                      BOOL bNoOutline) {
    ElementBrushes b;
    if (pGM == NULL || !GetElementBrushes(*this, pSeries, nIndex, nElement, b)) return;
    DrawEllipse(pGM, ellipse, b.fill, b.line, b.width, b.stroke, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::OnDrawChartSeriesMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt,
                                                     const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries,
                                                     int nIndex, BOOL bBubble) {
    if (pGM == NULL) return;
    if (!bBubble) {
        OnDrawMarker(pGM, pt, marker, pSeries, nIndex, FALSE);
        return;
    }
    ElementBrushes b;
    if (!GetElementBrushes(*this, pSeries, nIndex, SeriesElementArea, b)) return;
    const double r = marker.size * std::max(marker.scaleRatio.width, marker.scaleRatio.height) / 2.0;
    if (r <= 0.0) return;
    DrawEllipse(pGM, CQelPEllipse(pt, r, r), b.fill, b.line, b.width, b.stroke);
}
