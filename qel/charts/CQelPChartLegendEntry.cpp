#include <windows.h>

#include <algorithm>

#include "CQelPChartLegendEntry.h"
#include "CQelPChartLegendVisualObject.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "CQelPPointsArray.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

IMPLEMENT_DYNCREATE(CQelPChartLegendCell, CObject)
IMPLEMENT_DYNCREATE(CQelPChartLegendEntry, CObject)

namespace {

// The copy of a brush the pointer names, an empty brush for none.
void CopyBrush(CQelPBrush& dest, const CQelPBrush* pSrc) {
    if (pSrc != NULL)
        dest.CopyFrom(*pSrc);
    else
        dest.Empty();
}

void CopyLine(QelPChartFormatLine& dest, const QelPChartFormatLine& src) {
    dest.width = src.width;
    dest.strokeStyle.CopyFrom(src.strokeStyle);
    dest.brush.CopyFrom(src.brush);
    dest.scaleRatio = src.scaleRatio;
}

}  // namespace

// ---------------------------------------------------------------------------
// CQelPChartLegendCell

CQelPChartLegendCell::CQelPChartLegendCell() { Reset(); }

CQelPChartLegendCell::CQelPChartLegendCell(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries,
                                           int nDataPointIndex, int nKind) {
    Reset();
    Init(pChart, pSeries, nDataPointIndex, nKind);
}

void CQelPChartLegendCell::Reset() {
    m_pChart = NULL;
    m_pSeries = NULL;
    m_pEntry = NULL;
    m_nDataPointIndex = -1;
    m_nKind = KindCustomText;
    m_nReserved = 0;
    m_format.padding = CQelPSize(6.0, 3.0);
}

void CQelPChartLegendCell::Init(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries, int nDataPointIndex,
                                int nKind) {
    m_pChart = pChart;
    m_pSeries = pSeries;
    m_nDataPointIndex = nDataPointIndex;
    m_nKind = nKind;
    UpdateFormat();
}

void CQelPChartLegendCell::SetScaleRatio(const CQelPSize& ratio) { m_format.SetScaleRatio(ratio); }

void CQelPChartLegendCell::UpdateFormat() {
    if (m_pSeries != NULL && m_nKind != KindChartTitle) {
        QelPSeriesColorsPtr colors;
        const QelPChartFormatSeries* pSeriesFormat = m_pSeries->PrepareColors(colors, m_nDataPointIndex);
        if (pSeriesFormat != NULL) {
            CopyBrush(m_format.seriesFill, colors.brushes[QelPSeriesColors::SeriesFill]);
            CopyLine(m_format.seriesLine, pSeriesFormat->seriesArea.line1);
            CopyBrush(m_format.seriesLine.brush, colors.brushes[QelPSeriesColors::SeriesOutline]);
            CopyLine(m_format.markerLine, pSeriesFormat->marker.line1);
            CopyBrush(m_format.markerLine.brush, colors.brushes[QelPSeriesColors::MarkerOutline]);
            CopyBrush(m_format.markerFill, colors.brushes[QelPSeriesColors::MarkerFill]);
            m_format.marker.shape = pSeriesFormat->marker.shape;
            m_format.marker.show = pSeriesFormat->marker.show;
            m_format.marker.size = pSeriesFormat->marker.size;
            const QelPChartFormatLabel& label = pSeriesFormat->label;
            if (!label.textBrush.IsEmpty())
                m_format.textBrush.CopyFrom(label.textBrush);
            else if (m_pSeries->GetChart() != NULL)
                m_format.textBrush.CopyFrom(m_pSeries->GetChart()->m_theme.brushes[12]);
            if (m_nKind == KindLabel && m_format.background.IsEmpty()) m_format.background.CopyFrom(label.brushes[0]);
            m_format.textFormat.CopyFrom(label.textFormat);
            if (m_nKind == KindLabel) {
                m_strText.Empty();
                if (m_nDataPointIndex != -1 && m_pSeries->m_bLegendPerPoint &&
                    m_pSeries->IsLegendEntryVisible(m_nDataPointIndex) &&
                    m_pSeries->GetDataPointAt(m_nDataPointIndex) != NULL)
                    m_pSeries->GetDataPointLegendLabel(m_nDataPointIndex, m_strText);
                if (m_strText.IsEmpty()) m_pSeries->GetName(m_strText);
            }
        }
    } else {
        CQelPChartVisualObject* pChart = m_pChart;
        if (pChart == NULL && m_pEntry != NULL && m_pEntry->GetLegend() != NULL)
            pChart = m_pEntry->GetLegend()->GetRelatedChart(0);
        if (pChart != NULL) {
            if (m_nKind == KindChartTitle) m_strText = pChart->GetTitle();
            if (m_format.textBrush.IsEmpty()) {
                const CQelPBrush& brText = pChart->m_titleFormat.textBrush;
                m_format.textBrush.CopyFrom(brText.IsEmpty() ? pChart->m_theme.brushes[4] : brText);
                const CQelPBrush& brFill = pChart->m_titleFormat.brushes[0];
                m_format.background.CopyFrom(brFill.IsEmpty() ? pChart->m_theme.brushes[5] : brFill);
            }
            if (m_pSeries != NULL) m_format.textFormat.CopyFrom(m_pSeries->GetSeriesFormat().label.textFormat);
        }
    }
    m_format.ReleaseResources();
}

void CQelPChartLegendCell::CalcSize(CQelPSize& size, CQelPGraphicsManager* pGM) {
    m_sizeContent = CQelPSize();
    switch (m_nKind) {
    case KindKey:
        if (m_pChart != NULL) m_sizeContent = m_pChart->GetLegendCellKeySize(m_format, m_pSeries);
        break;
    case KindLabel:
    case KindChartTitle:
        if (m_pChart != NULL) m_sizeContent = m_pChart->GetLegendCellTextSize(pGM, m_strText, m_format);
        break;
    default: CalcCustomTextSize(m_sizeContent, pGM); break;
    }
    m_sizeCell = CQelPSize(m_sizeContent.width + 2.0 * m_format.padding.width * m_format.scaleRatio.width,
                           m_sizeContent.height + 2.0 * m_format.padding.height * m_format.scaleRatio.height);
    size = m_sizeCell;
}

void CQelPChartLegendCell::CalcCustomTextSize(CQelPSize& size, CQelPGraphicsManager* pGM) {
    size = pGM != NULL && !m_strText.IsEmpty() ? pGM->GetTextSize(m_strText, m_format.textFormat) : CQelPSize();
}

void CQelPChartLegendCell::Draw(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    m_rectDrawn = rect;
    if (pGM == NULL) return;
    DrawBackground(pGM, rect);
    const double dx = m_format.padding.width * m_format.scaleRatio.width;
    const double dy = m_format.padding.height * m_format.scaleRatio.height;
    const CQelPRect inner(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
    const double cx = (inner.left + inner.right) / 2.0, cy = (inner.top + inner.bottom) / 2.0;
    const CQelPRect box(cx - m_sizeContent.width / 2.0, cy - m_sizeContent.height / 2.0, cx + m_sizeContent.width / 2.0,
                        cy + m_sizeContent.height / 2.0);
    switch (m_nKind) {
    case KindKey:
        if (m_pChart != NULL) m_pChart->OnDrawLegendCellKey(pGM, box, this);
        break;
    case KindCustomText: DrawCustomText(pGM, box); break;
    default:
        if (m_pChart != NULL) m_pChart->OnDrawLegendCellText(pGM, m_strText, box, this);
        break;
    }
}

void CQelPChartLegendCell::DrawBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (pGM != NULL && !m_format.background.IsEmpty()) pGM->FillRectangle(rect, m_format.background);
}

void CQelPChartLegendCell::DrawCustomText(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (pGM != NULL && !m_strText.IsEmpty()) pGM->DrawText(m_strText, rect, m_format.textFormat, m_format.textBrush);
}

// ---------------------------------------------------------------------------
// CQelPChartLegendEntry

CQelPChartLegendEntry::CQelPChartLegendEntry(CQelPChartLegendVisualObject* pLegend)
    : m_nReserved(0), m_pLegend(pLegend) {}

CQelPChartLegendEntry::~CQelPChartLegendEntry() {
    while (!m_lstCells.IsEmpty()) delete m_lstCells.RemoveHead();
}

CQelPChartLegendCell* CQelPChartLegendEntry::GetCell(int nIndex) const {
    POSITION pos = nIndex >= 0 ? m_lstCells.FindIndex(nIndex) : NULL;
    return pos != NULL ? (CQelPChartLegendCell*)m_lstCells.GetAt(pos) : NULL;
}

void CQelPChartLegendEntry::AddCell(CQelPChartLegendCell* pCell) {
    if (pCell == NULL) return;
    pCell->m_pEntry = this;
    m_lstCells.AddTail(pCell);
    if (pCell->GetKind() == CQelPChartLegendCell::KindCustomText) pCell->UpdateFormat();
}

void CQelPChartLegendEntry::SetScaleRatio(const CQelPSize& ratio) {
    for (POSITION pos = m_lstCells.GetHeadPosition(); pos != NULL;)
        ((CQelPChartLegendCell*)m_lstCells.GetNext(pos))->SetScaleRatio(ratio);
}

void CQelPChartLegendEntry::CalcSize(CQelPSize& size, CQelPGraphicsManager* pGM) {
    m_size = CQelPSize();
    for (POSITION pos = m_lstCells.GetHeadPosition(); pos != NULL;) {
        CQelPSize sizeCell;
        ((CQelPChartLegendCell*)m_lstCells.GetNext(pos))->CalcSize(sizeCell, pGM);
        m_size.width += sizeCell.width;
        m_size.height = std::max(m_size.height, sizeCell.height);
    }
    size = m_size;
}

double CQelPChartLegendEntry::GetCellWidth(int nIndex) const {
    const CQelPChartLegendCell* pCell = GetCell(nIndex);
    return pCell != NULL ? pCell->m_sizeCell.width : 0.0;
}

void CQelPChartLegendEntry::LayoutCells() {
    const BOOL bVertical = m_pLegend == NULL || m_pLegend->IsVerticalLayout();
    const int nCount = GetCellCount();
    for (int i = 0; i < nCount; i++) {
        CQelPChartLegendCell* pCell = GetCell(i);
        pCell->m_sizeCell.height = m_size.height;
        if (!bVertical || m_pLegend == NULL) continue;
        double dblWidth = m_pLegend->GetColumnWidth(i);
        // The last cell spans every column left.
        if (i == nCount - 1)
            for (int j = i + 1; j < m_pLegend->GetColumnCount(); j++) dblWidth += m_pLegend->GetColumnWidth(j);
        pCell->m_sizeCell.width = dblWidth;
    }
}

void CQelPChartLegendEntry::Draw(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    const BOOL bVertical = m_pLegend == NULL || m_pLegend->IsVerticalLayout();
    double x = rect.left;
    int i = 0;
    for (POSITION pos = m_lstCells.GetHeadPosition(); pos != NULL; i++) {
        CQelPChartLegendCell* pCell = (CQelPChartLegendCell*)m_lstCells.GetNext(pos);
        const CQelPSize size = pCell->GetSize();
        pCell->Draw(pGM, CQelPRect(x, rect.top, x + size.width, rect.top + size.height));
        x += (bVertical && m_pLegend != NULL) ? m_pLegend->GetColumnWidth(i) : size.width;
    }
}

void CQelPChartLegendEntry::DrawGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (pGM == NULL || m_pLegend == NULL) return;
    const QelPChartFormatLegendTable& f = m_pLegend->GetFormat();
    const QelPChartFormatLine& line = f.gridLine;
    const double dblWidth = line.GetDrawnWidth();
    if (m_pLegend->IsVerticalLayout()) {
        if (f.drawColumnLines) {
            double x = rect.left;
            for (int i = 0; i < GetCellCount() - 1; i++) {
                const CQelPChartLegendCell* pCell = GetCell(i);
                x = pCell->GetDrawnRect().left + pCell->GetSize().width;
                pGM->DrawLine(x, rect.top, x, rect.top + pCell->GetSize().height, line.brush, dblWidth,
                              &line.strokeStyle);
            }
        }
        if (f.drawRowLines)
            pGM->DrawLine(rect.left, rect.bottom, rect.right, rect.bottom, line.brush, dblWidth, &line.strokeStyle);
    } else if (f.drawColumnLines) {
        pGM->DrawLine(rect.right, rect.top, rect.right, rect.bottom, line.brush, dblWidth, &line.strokeStyle);
    }
}

CQelPChartLegendCell* CQelPChartLegendEntry::HitTestCell(const CQelPPoint& pt) const {
    for (POSITION pos = m_lstCells.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendCell* pCell = (CQelPChartLegendCell*)m_lstCells.GetNext(pos);
        if (!pCell->GetDrawnRect().IsRectEmpty() && pCell->GetDrawnRect().PtInRect(pt)) return pCell;
    }
    return NULL;
}

// ---------------------------------------------------------------------------
// CQelPLegendScrollButton

void CQelPLegendScrollButton::CalcRect(CQelPGraphicsManager* pGM, const CQelPChartLegendVisualObject& legend) {
    (void)pGM;
    m_rect = CQelPRect();
    const CQelPRect& rc = legend.GetContentRect();
    const CQelPSize& sizeContent = legend.GetMeasuredContentSize();
    const double w = ButtonSize, h = ButtonSize;
    if (legend.IsVerticalLayout()) {
        if (sizeContent.height <= rc.Height()) return;
        if (m_bFirst) {
            const QelPChartFormatLegendTable& f = const_cast<CQelPChartLegendVisualObject&>(legend).GetFormat();
            const double dblTitle = legend.GetTitleSize().height;
            double y = rc.top + dblTitle;
            if ((dblTitle > 0.0 && f.drawTitleSeparator) || (dblTitle <= 0.0 && f.drawOutline))
                y += f.gridLine.GetDrawnWidth() / 2.0;
            m_rect = CQelPRect(rc.right - w, y, rc.right, y + h);
        } else {
            m_rect = CQelPRect(rc.right - w, rc.bottom - h, rc.right, rc.bottom);
        }
    } else {
        if (sizeContent.width <= rc.Width()) return;
        m_rect = m_bFirst ? CQelPRect(rc.left, rc.bottom - h, rc.left + w, rc.bottom)
                          : CQelPRect(rc.right - w, rc.bottom - h, rc.right, rc.bottom);
    }
}

void CQelPLegendScrollButton::Draw(CQelPGraphicsManager* pGM, const CQelPChartLegendVisualObject& legend) {
    if (pGM == NULL || pGM->m_pPrintInfo != NULL || m_rect.IsRectEmpty()) return;
    const QelPChartFormatLegendTable& f = const_cast<CQelPChartLegendVisualObject&>(legend).GetFormat();
    CQelPBrush brFace(f.title.textBrush);
    if (!brFace.GetColor().IsEmpty() && brFace.GetColor().IsDark()) brFace.MakeLighter(0.4);
    pGM->FillRectangle(m_rect, brFace);
    CQelPBrush brOutline(brFace);
    brOutline.SetOpacity(0.15);
    pGM->DrawRectangle(m_rect, brOutline, 1.0);

    CQelPPointsArray arPoints;
    CQelPRect r = m_rect;
    if (legend.IsVerticalLayout()) {
        r.left += 3.0;
        const double xMid = (r.left + r.right - 3.0) / 2.0;
        if (m_bFirst) {
            arPoints.Add(CQelPPoint(xMid, r.top + 5.0));
            arPoints.Add(CQelPPoint(r.right - 3.0, r.bottom - 5.0));
            arPoints.Add(CQelPPoint(r.left, r.bottom - 5.0));
        } else {
            arPoints.Add(CQelPPoint(xMid, r.bottom - 5.0));
            arPoints.Add(CQelPPoint(r.left, r.top + 5.0));
            arPoints.Add(CQelPPoint(r.right - 3.0, r.top + 5.0));
        }
    } else {
        r.top += 3.0;
        r.bottom -= 3.0;
        const double yMid = (r.top + r.bottom) / 2.0;
        if (m_bFirst) {
            arPoints.Add(CQelPPoint(r.left + 5.0, yMid));
            arPoints.Add(CQelPPoint(r.right - 5.0, r.top));
            arPoints.Add(CQelPPoint(r.right - 5.0, r.bottom));
        } else {
            arPoints.Add(CQelPPoint(r.right - 5.0, yMid));
            arPoints.Add(CQelPPoint(r.left + 5.0, r.bottom));
            arPoints.Add(CQelPPoint(r.left + 5.0, r.top));
        }
    }
    pGM->DrawPolygon(arPoints, f.contentFill, CQelPBrush());
}
