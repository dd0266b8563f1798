// The chart's series: the series factory by chart category, adding, finding,
// counting and removing series, their colour indexes, the change of chart
// category and type, the ranges of all series and the grouping of 3-D series.
#include <algorithm>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartAreaSeries.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartBubbleSeries.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartDoughnutSeries.h"
#include "CQelPChartFunnelSeries.h"
#include "CQelPChartHistogramSeries.h"
#include "CQelPChartHistoricalLineSeries.h"
#include "CQelPChartLineSeries.h"
#include "CQelPChartLongSeries.h"
#include "CQelPChartObject.h"
#include "CQelPChartPieSeries.h"
#include "CQelPChartPolarSeries.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartStockSeries.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartTernarySeries.h"
#include "CQelPChartVisualObject.h"

namespace {
const int kLongSeriesCapacity = 100000;
const int kLongSeriesWindow = 10000;
const int kHistoryWidthWithoutDesktop = 1000;
const int kCategoryTernary = 20;
const int kCategoryLongData = 14;
const int kCategoryStock = 12;
const int kCategorySurface = 25;
const int kDefaultDrawLine = 1;

// The history size of a new historical line series: one value per pixel of
// the desktop's width.
int HistoricalSeriesSize() {
    RECT rect;
    HWND hDesktop = ::GetDesktopWindow();
    if (hDesktop == NULL || !::GetWindowRect(hDesktop, &rect)) return kHistoryWidthWithoutDesktop;
    return rect.right - rect.left;
}

// The series class of the category (the factory table).
CQelPChartSeries* MakeSeriesOfCategory(CQelPChartVisualObject* pChart, int nCategory, int nType) {
    switch (nCategory) {
    case 1:
    case 23: return new CQelPChartLineSeries(pChart, nCategory, nType);
    case 2:
    case 3:
    case 19: return new CQelPChartPieSeries(pChart, nCategory);
    case 4:
    case 5: return new CQelPChartPyramidSeries(pChart, nCategory);
    case 6:
    case 7: return new CQelPChartFunnelSeries(pChart, nCategory);
    case 8:
    case 9:
    case 21:
    case 22: return new CQelPChartBarSeries(pChart, nCategory, nType);
    case 10: return new CQelPChartHistogramSeries(pChart, nType);
    case 11:
    case 24: return new CQelPChartAreaSeries(pChart, nCategory, nType);
    case 12: return new CQelPChartStockSeries(pChart, 1);
    case 13: return new CQelPChartBubbleSeries(pChart);
    case 14: return new CQelPChartLongSeries(pChart, kLongSeriesCapacity, kLongSeriesWindow);
    case 15: return new CQelPChartHistoricalLineSeries(pChart, HistoricalSeriesSize(), 0);
    case 16: return new CQelPChartPolarSeries(pChart);
    case 17:
    case 18:
    case 26: return new CQelPChartDoughnutSeries(pChart, nCategory);
    case 20: return new CQelPChartTernarySeries(pChart);
    case 25: return new CQelPChartSurfaceSeries(pChart);
    case 27: return new CQelPChartBoxPlotSeries(pChart);
    default: return new CQelPChartSeries(pChart, nCategory, nType);
    }
}
}  // namespace

CQelPChartSeries* CQelPChartVisualObject::SeriesAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arData.GetSize()) return NULL;
    return DYNAMIC_DOWNCAST(CQelPChartSeries, m_arData[nIndex]);
}

CQelPChartSeries* CQelPChartVisualObject::CreateSeries(int nCategory, int nType) {
    CQelPChartSeries* pSeries = MakeSeriesOfCategory(this, nCategory, nType);
    const QelPChartDataLabelOptions& labels = m_defaultDataLabelOptions;
    pSeries->SetDataLabelsVisible(labels.show);
    if (labels.show) {
        pSeries->SetDataLabelLeaderLine(labels.drawConnector);
        // The label box (the connector drawn to the box's border).
        pSeries->SetDataLabelThirdConnectorStyle(labels.labelBox);
        if (labels.angle != -1.0) pSeries->SetDataLabelAngle(labels.angle);
    }
    if (nCategory != kCategoryTernary) {
        QelPChartFormatMarker marker = pSeries->GetSeriesFormat().marker;
        marker.shape = m_defaultMarker.shape;
        marker.size = m_defaultMarker.size;
        pSeries->SetMarkerOptions(marker);
    }
    return pSeries;
}

int CQelPChartVisualObject::AddSeries(CQelPChartSeries* pSeries, int nIndex) {
    if (pSeries == NULL) return -1;
    if (pSeries->GetRelatedAxis(CQelPChartSeries::AxisX) == NULL) pSeries->SetDefaultAxes(TRUE);
    if (nIndex < 0) {
        nIndex = (int)m_arData.GetSize();
        for (INT_PTR i = 0; i < m_arData.GetSize(); ++i) {
            if (m_arData[i] == NULL) {
                nIndex = (int)i;
                break;
            }
        }
    }
    // A series already in the slot is overwritten, not deleted: whoever
    // holds it keeps a live series (and owns it from now on).
    m_arData.SetAtGrow(nIndex, pSeries);
    if (pSeries->IsDataPointsInLegend()) {
        UpdateSeriesColorIndexes(FALSE);
    } else {
        pSeries->SetColorIndex(m_nNextColorIndex);
        m_nNextColorIndex = std::max(m_nNextColorIndex, 0) + 1;
    }
    if (pSeries->GetSeriesFormat().drawLine == -1) pSeries->SetIntProperty(kDefaultDrawLine);
    return nIndex;
}

CQelPChartSeries* CQelPChartVisualObject::GetSeries(int nIndex, BOOL bCreate) {
    if (nIndex < 0) return NULL;
    CQelPChartSeries* pSeries = SeriesAt(nIndex);
    if (pSeries != NULL) return pSeries;
    const BOOL bSlotEmpty = nIndex >= m_arData.GetSize() || m_arData[nIndex] == NULL;
    if (bSlotEmpty && (bCreate || (m_arData.GetSize() == 0 && nIndex == 0))) {
        pSeries = CreateSeries(m_nChartCategory, m_nChartType);
        AddSeries(pSeries, nIndex);
    }
    return pSeries;
}

int CQelPChartVisualObject::GetSeriesCount(BOOL bIncludeEmpty) const {
    if (bIncludeEmpty) return (int)m_arData.GetSize();
    int nCount = 0;
    for (INT_PTR i = 0; i < m_arData.GetSize(); ++i) {
        if (m_arData[i] != NULL) ++nCount;
    }
    return nCount;
}

int CQelPChartVisualObject::FindSeriesIndex(const CQelPChartSeries* pSeries) const {
    for (INT_PTR i = 0; i < m_arData.GetSize(); ++i) {
        if (pSeries != NULL && m_arData[i] == pSeries) return (int)i;
    }
    return -1;
}

int CQelPChartVisualObject::GetVisibleSeriesCount(CRuntimeClass* pImplClass) {
    int nCount = 0;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl == NULL) continue;
        if (pImplClass == NULL || pImpl->IsKindOf(pImplClass)) ++nCount;
    }
    return nCount;
}

BOOL CQelPChartVisualObject::AnySeriesUsesAxes() {
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl != NULL && pImpl->GetAxesKind() != CQelPBaseChartImpl::AxesNone) return TRUE;
    }
    return FALSE;
}

void CQelPChartVisualObject::DeleteAllSeries() {
    for (INT_PTR i = 0; i < m_arData.GetSize(); ++i) {
        delete m_arData[i];
        m_arData[i] = NULL;
    }
    m_arData.RemoveAll();
    m_nNextColorIndex = 0;
}

void CQelPChartVisualObject::RemoveSeries(int nIndex, BOOL bCompact) {
    if (nIndex == -1) {
        DeleteAllSeries();
    } else if (nIndex >= 0 && nIndex < m_arData.GetSize() && m_arData[nIndex] != NULL) {
        delete m_arData[nIndex];
        if (bCompact)
            m_arData.RemoveAt(nIndex);
        else
            m_arData[nIndex] = NULL;
    }
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        if (m_arAxes[i] != NULL) m_arAxes[i]->ClearScaleState();
    }
}

void CQelPChartVisualObject::UpdateSeriesColorIndexes(BOOL bRedraw) {
    int nCounter = 0;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL) continue;
        pSeries->SetColorIndex(nCounter);
        if (pSeries->IsDataPointsInLegend()) {
            const int nPoints = pSeries->GetDataPointCount();
            for (int j = 0; j < nPoints; ++j) pSeries->SetDataPointColorIndex(j, nCounter + j);
            nCounter += std::max(nPoints, 1);
        } else {
            ++nCounter;
        }
        if (pSeries->HasCaption()) nCounter = 0;
    }
    m_nNextColorIndex = nCounter;
    if (bRedraw) Redraw();
}

void CQelPChartVisualObject::RecalcMinMaxValues() {
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL) continue;
        if (!pSeries->IsOptimizedMode() || m_bRecalcOptimizedSeries) pSeries->RecalcMinMaxValues();
    }
}

void CQelPChartVisualObject::ResetAxesRanges(BOOL bRecalc, BOOL bZoomedOnly) {
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        if (bZoomedOnly && !(pAxis->CanZoom() && pAxis->m_zoomState.valid)) continue;
        pAxis->ResetMinMaxValues();
    }
    SetDirty(TRUE, FALSE);
    if (!bRecalc) return;
    m_bRecalcOptimizedSeries = FALSE;
    RecalcMinMaxValues();
    m_bRecalcOptimizedSeries = TRUE;
    Redraw();
}

void CQelPChartVisualObject::SetChartType(int nCategory, int nType, BOOL bRedraw, BOOL bResetAxes) {
    if (nCategory == m_nChartCategory && nType == m_nChartType) return;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        const CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries != NULL && !pSeries->CanChangeCategory(nCategory)) return;
    }
    // A zoom of the old kind of chart means nothing to the new one.
    UnZoom(FALSE);
    m_nChartCategory = nCategory;
    m_nChartType = nType;
    m_nNextColorIndex = 0;
    if (bResetAxes) ResetAxesRanges(FALSE, FALSE);
    while (!m_lstEffects.IsEmpty()) delete m_lstEffects.RemoveHead();
    if (nCategory != kCategoryLongData) {
        // A series of another class replaces itself in its slot, so each slot
        // is read again after the change.
        for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
            CQelPChartSeries* pSeries = SeriesAt(i);
            if (pSeries != NULL) pSeries->SetChartType(nCategory, nType, FALSE, FALSE);
        }
    }
    UpdateSeriesColorIndexes(FALSE);
    if (nCategory != kCategoryStock) {
        m_bRecalcOptimizedSeries = FALSE;
        RecalcMinMaxValues();
        m_bRecalcOptimizedSeries = TRUE;
    }
    if (bRedraw) {
        SetDirty(TRUE, FALSE);
        Redraw();
    }
}

BOOL CQelPChartVisualObject::IsChart3DCategory(int nCategory) { return nCategory >= 21 && nCategory <= 25; }

BOOL CQelPChartVisualObject::IsGrouped3D() const {
    if (!IsChart3D()) return TRUE;
    if (m_pDiagram3D != NULL && m_pDiagram3D->GetGrouping() == CQelPChartDiagram3D::GroupingShared) return TRUE;
    if (m_pDiagram3D != NULL && m_pDiagram3D->GetGrouping() == CQelPChartDiagram3D::GroupingSeparate) return FALSE;
    // Otherwise the first visible series that decides, else the diagram's
    // default.
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        const CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        const int nCategory = pSeries->GetChartCategory();
        if ((nCategory == 23 || nCategory == 24) && !pSeries->IsStacked()) return FALSE;
        if (nCategory == kCategorySurface) return FALSE;
        if (pSeries->IsStacked()) return TRUE;
    }
    return m_pDiagram3D != NULL ? m_pDiagram3D->IsDefaultGrouped() : TRUE;
}

void CQelPChartVisualObject::SetThickness3D(double dblThickness) {
    if (m_pDiagram3D == NULL) return;
    if (!IsGrouped3D()) dblThickness *= GetVisibleSeriesCount();
    m_pDiagram3D->SetThickness(dblThickness);
}
