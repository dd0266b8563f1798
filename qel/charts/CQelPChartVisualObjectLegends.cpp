// The chart's side of stand-alone legends: the pairing of a chart with the
// legends that show it, and the hooks through which a legend measures and
// draws the keys and texts of its cells.
#include <windows.h>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartLegendVisualObject.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "QelPChartFormatLegendTable.h"

CQelPSize CQelPChartVisualObject::GetLegendCellKeySize(const QelPChartFormatLegendCell& format,
                                                       CQelPChartSeries* pSeries) {
    CQelPBaseChartImpl* pImpl = pSeries != NULL ? pSeries->GetChartImpl() : NULL;
    if (pImpl == NULL) return CQelPSize();
    return pImpl->GetLegendCellKeySize(format, pSeries);
}

CQelPSize CQelPChartVisualObject::GetLegendCellTextSize(CQelPGraphicsManager* pGM, const CString& strText,
                                                        const QelPChartFormatLegendCell& format) {
    return CalcTextSize(pGM, strText, format.textFormat);
}

void CQelPChartVisualObject::OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                 CQelPChartLegendCell* pCell) {
    if (pGM == NULL || pCell == NULL || pCell->GetSeries() == NULL) return;
    CQelPBaseChartImpl* pImpl = pCell->GetSeries()->GetChartImpl();
    if (pImpl != NULL) pImpl->OnDrawLegendCellKey(pGM, rect, pCell->GetFormat(), pCell->GetSeries());
}

void CQelPChartVisualObject::OnDrawLegendCellText(CQelPGraphicsManager* pGM, const CString& strText,
                                                  const CQelPRect& rect, CQelPChartLegendCell* pCell) {
    if (pGM == NULL || pCell == NULL || strText.IsEmpty()) return;
    const QelPChartFormatLegendCell& format = pCell->GetFormat();
    pGM->DrawText(strText, rect, format.textFormat, format.textBrush);
}

BOOL CQelPChartVisualObject::AddRelatedLegend(CQelPChartLegendVisualObject* pLegend, BOOL bRedraw) {
    if (pLegend == NULL || m_lstRelatedLegends.Find(pLegend) != NULL) return FALSE;
    m_lstRelatedLegends.AddTail(pLegend);
    if (pLegend->m_lstRelatedCharts.Find(this) == NULL) pLegend->m_lstRelatedCharts.AddTail(this);
    pLegend->InvalidateContent(bRedraw);
    return TRUE;
}

BOOL CQelPChartVisualObject::RemoveRelatedLegend(CQelPChartLegendVisualObject* pLegend, BOOL bRedraw) {
    POSITION pos = pLegend != NULL ? m_lstRelatedLegends.Find(pLegend) : NULL;
    if (pos == NULL) return FALSE;
    m_lstRelatedLegends.RemoveAt(pos);
    pLegend->RemoveRelatedChart(this, FALSE);
    SetDirty(TRUE, bRedraw);
    return TRUE;
}

void CQelPChartVisualObject::UpdateRelatedLegends() {
    for (POSITION pos = m_lstRelatedLegends.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendVisualObject* pLegend = (CQelPChartLegendVisualObject*)m_lstRelatedLegends.GetNext(pos);
        pLegend->InvalidateContent(FALSE);
        if (pLegend->GetRelatedChart(0) == this) {
            pLegend->UpdateDefaultColors(TRUE, this);
            pLegend->InvalidateContent(TRUE);
        }
    }
}
