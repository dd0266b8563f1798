// The series' axes (binding, index mode, history mode and its axis), its
// chart implementation by category, and the change of category and type.
#include <algorithm>

#include "CQelPAreaChart3DImpl.h"
#include "CQelPAreaChartImpl.h"
#include "CQelPBarChart3DImpl.h"
#include "CQelPBarChartImpl.h"
#include "CQelPBoxPlotChartImpl.h"
#include "CQelPBubbleChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPDoughnutChartImpl.h"
#include "CQelPFunnelChartImpl.h"
#include "CQelPHistogramChartImpl.h"
#include "CQelPLineChart3DImpl.h"
#include "CQelPLineChartImpl.h"
#include "CQelPLongDataChartImpl.h"
#include "CQelPPieChartImpl.h"
#include "CQelPPolarChartImpl.h"
#include "CQelPPyramidChartImpl.h"
#include "CQelPSurfaceChart3DImpl.h"
#include "CQelPTorusChartImpl.h"

namespace {
// Chart categories the type switching names.
enum SeriesCategory {
    CatLine = 1,
    CatPie = 2,
    CatPie3D = 3,
    CatPyramid = 4,
    CatPyramid3D = 5,
    CatFunnel = 6,
    CatFunnel3D = 7,
    CatColumn = 8,
    CatBar = 9,
    CatHistogram = 10,
    CatArea = 11,
    CatStock = 12,
    CatLongData = 14,
    CatHistoricalLine = 15,
    CatPolar = 16,
    CatTernary = 20,
    CatColumn3D = 21,
    CatBar3D = 22,
    CatSurface = 25,
    CatBoxPlot = 27,
};

// The categories a series in optimized mode may take: its plain arrays are
// drawn by the line, bar, histogram and area kinds only.
BOOL TakesPlainArrays(int nCategory) {
    return nCategory == CatLine || (nCategory >= CatColumn && nCategory <= CatArea);
}

// Stock, ternary and box-plot series are made with their own structure, and
// long-data, polar and ternary series keep theirs: no change leads there or
// away from there.
BOOL IsFixedCategoryChange(int nOld, int nNew) {
    return nNew == CatStock || nNew == CatTernary || nNew == CatBoxPlot || nOld == CatLongData || nOld == CatPolar ||
           nOld == CatTernary;
}

BOOL IsHorizontalBarCategory(int nCategory) { return nCategory == CatBar || nCategory == CatBar3D; }

// Values sit between the ticks of the X axis except for these categories.
BOOL PlacesValuesBetweenTicks(int nCategory) {
    return nCategory != CatArea && nCategory != CatStock && nCategory != CatLongData && nCategory != CatHistoricalLine;
}

// The pie, pyramid and funnel pairs whose 2-D and 3-D forms share a class.
BOOL ArePercentSisters(int nOld, int nNew) {
    const int nPair =
        (std::min(nOld, nNew) == CatPie || std::min(nOld, nNew) == CatPyramid || std::min(nOld, nNew) == CatFunnel);
    return nPair && std::max(nOld, nNew) == std::min(nOld, nNew) + 1;
}

// Columns and bars, in 2-D or in 3-D.
BOOL AreBarSisters(int nOld, int nNew) {
    return (nOld == CatColumn && nNew == CatBar) || (nOld == CatBar && nNew == CatColumn) ||
           (nOld == CatColumn3D && nNew == CatBar3D) || (nOld == CatBar3D && nNew == CatColumn3D);
}

// A new implementation of the category for a chart, owned by the caller.
CQelPBaseChartImpl* MakeChartImpl(CQelPChartVisualObject* c, int nCategory) {
    switch (nCategory) {
    case 2: return new CQelPPieChartImpl(c, FALSE);
    case 3: return new CQelPPieChartImpl(c, TRUE);
    case 4: return new CQelPPyramidChartImpl(c, FALSE);
    case 5: return new CQelPPyramidChartImpl(c, TRUE);
    case 6: return new CQelPFunnelChartImpl(c, FALSE);
    case 7: return new CQelPFunnelChartImpl(c, TRUE);
    case 8:
    case 9: return new CQelPBarChartImpl(c);
    case 10: return new CQelPHistogramChartImpl(c);
    case 11: return new CQelPAreaChartImpl(c);
    case 13: return new CQelPBubbleChartImpl(c);
    case 14:
    case 15: return new CQelPLongDataChartImpl(c);
    case 16: return new CQelPPolarChartImpl(c);
    case 17: return new CQelPDoughnutChartImpl(c, FALSE, FALSE);
    case 18: return new CQelPDoughnutChartImpl(c, TRUE, FALSE);
    case 19: return new CQelPTorusChartImpl(c);
    case 21:
    case 22: return new CQelPBarChart3DImpl(c);
    case 23: return new CQelPLineChart3DImpl(c);
    case 24: return new CQelPAreaChart3DImpl(c);
    case 25: return new CQelPSurfaceChart3DImpl(c);
    case 26: return new CQelPDoughnutChartImpl(c, FALSE, TRUE);
    case 27: return new CQelPBoxPlotChartImpl(c);
    default: return new CQelPLineChartImpl(c);
    }
}
}  // namespace

CQelPBaseChartImpl* CQelPChartSeries::CreateChartImpl(int nCategory) {
    if (m_pChart == NULL) return NULL;
    delete m_pChartImpl;
    m_pChartImpl = MakeChartImpl(m_pChart, nCategory);
    return m_pChartImpl;
}

// --- axes -------------------------------------------------------------------

CQelPChartAxis* CQelPChartSeries::GetRelatedAxis(int nIndex) const {
    switch (nIndex) {
    case AxisX: return m_pXAxis;
    case AxisY: return m_pYAxis;
    case AxisZ: return m_pZAxis;
    default: return NULL;
    }
}

BOOL CQelPChartSeries::IsRelatedAxis(const CQelPChartAxis* pAxis) const {
    return pAxis != NULL && (pAxis == m_pXAxis || pAxis == m_pYAxis || pAxis == m_pZAxis);
}

BOOL CQelPChartSeries::UsesAddedAxis() const {
    return (m_pXAxis != NULL && m_pXAxis->IsAddedAxis()) || (m_pYAxis != NULL && m_pYAxis->IsAddedAxis()) ||
           (m_pZAxis != NULL && m_pZAxis->IsAddedAxis());
}

int CQelPChartSeries::GetColumnDistancePercent() const {
    const int kNoAxisColumnDistance = 150;
    return m_pXAxis != NULL ? m_pXAxis->m_nColumnGapPercent : kNoAxisColumnDistance;
}

int CQelPChartSeries::GetColumnOverlapPercent() const {
    return m_pXAxis != NULL ? m_pXAxis->m_nColumnOverlapPercent : 0;
}

BOOL CQelPChartSeries::HasXValues() const {
    if (IsOptimizedMode()) return m_arPlainX.GetSize() > 0;
    return m_bHasXValues || m_arPlainX.GetSize() > 0;
}

BOOL CQelPChartSeries::HasComponent(int nComponent) const {
    return nComponent == CQelPChartValue::ComponentX ? HasXValues() : m_bHasZValues;
}

void CQelPChartSeries::SetDefaultAxes(BOOL bPrimary) {
    if (m_pChart == NULL) return;
    const BOOL b3D = m_pChart->IsChart3D();
    if (bPrimary || b3D) {
        SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryX),
                       m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryY), NULL);
    } else {
        SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisSecondaryX),
                       m_pChart->GetChartAxis(CQelPChartVisualObject::AxisSecondaryY), NULL);
    }
    if (b3D) SetRelatedAxis(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisDepth), AxisZ);
}

void CQelPChartSeries::SetRelatedAxes(CQelPChartAxis* pX, CQelPChartAxis* pY, CQelPChartAxis* pZ) {
    SetRelatedAxis(pX, AxisX);
    SetRelatedAxis(pY, AxisY);
    SetRelatedAxis(pZ, AxisZ);
}

void CQelPChartSeries::SetDisplayDataBetweenTicks() {
    CQelPChartAxis* pPrimaryX = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryX) : NULL;
    if (pPrimaryX != NULL) pPrimaryX->SetValuesBetweenTicks(PlacesValuesBetweenTicks(m_nCategory), TRUE);
}

void CQelPChartSeries::SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) {
    if (m_pErrorBars != NULL) m_pErrorBars->SetRelatedAxis(pAxis, nIndex);
    switch (nIndex) {
    case AxisX:
        m_pXAxis = pAxis;
        if (pAxis == NULL) break;
        OnXAxisChanged();
        SetDisplayDataBetweenTicks();
        if (m_bIndexMode && pAxis->GetIndexSeries() == NULL) pAxis->SetIndexSeries(this);
        if (IsOptimizedMode()) pAxis->SetFixedIntervalWidth(m_nIntervalWidth, m_nValuesPerInterval);
        break;
    case AxisY:
        m_pYAxis = pAxis;
        if (pAxis != NULL && IsOptimizedMode()) {
            pAxis->m_bEnableZoom = FALSE;
            pAxis->m_bEnableScroll = FALSE;
        }
        break;
    case AxisZ: m_pZAxis = pAxis; break;
    default: break;
    }
    // An axis with scale breaks rebuilds them with this series' values.
    if (pAxis != NULL && nIndex >= AxisX && nIndex <= AxisZ && pAxis->IsScaleBreakMode()) pAxis->UpdateScaleBreaks();
}

void CQelPChartSeries::ReplaceRelatedAxis(CQelPChartAxis* pOld, CQelPChartAxis* pNew) {
    if (pOld == NULL) return;
    if (pOld == m_pXAxis)
        SetRelatedAxis(pNew, AxisX);
    else if (pOld == m_pYAxis)
        SetRelatedAxis(pNew, AxisY);
    else if (pOld == m_pZAxis)
        SetRelatedAxis(pNew, AxisZ);
}

void CQelPChartSeries::OnXAxisChanged() {
    CQelPChartAxisX* pAxisX = DYNAMIC_DOWNCAST(CQelPChartAxisX, m_pXAxis);
    if (pAxisX == NULL || pAxisX->m_bDateTime || m_arDataPoints.GetSize() > MaxCategoryNamesToAxis) return;
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) {
        const CQelPChartDataPoint* pPoint = m_arDataPoints[i];
        if (pPoint != NULL && !pPoint->GetCategoryText().IsEmpty()) {
            pAxisX->m_arCategories.SetAtGrow(i, pPoint->GetCategoryText());
        }
    }
}

void CQelPChartSeries::SetIndexMode(BOOL bIndexMode) {
    m_bIndexMode = bIndexMode;
    if (m_pXAxis != NULL) {
        if (bIndexMode && m_pXAxis->GetIndexSeries() == NULL) m_pXAxis->SetIndexSeries(this);
        if (!bIndexMode && m_pXAxis->GetIndexSeries() == this) m_pXAxis->SetIndexSeries(NULL);
    }
    if (m_pErrorBars != NULL) m_pErrorBars->m_bIndexMode = bIndexMode;
}

void CQelPChartSeries::Update3DShapes() {
    if (m_pChart == NULL || !m_pChart->IsChart3D()) return;
    // Each shape looks its side brushes up again when it is next drawn, so
    // its colours follow the chart's present look and formats.
    const int nCount = GetDataPointCount();
    for (int i = 0; i < nCount; ++i) {
        CQelPChartDataPoint* pPoint = GetStoredPoint(i);
        if (pPoint != NULL && pPoint->GetShape3D() != NULL) pPoint->GetShape3D()->ClearSideBrushes();
    }
}

// --- history mode -----------------------------------------------------------

BOOL CQelPChartSeries::EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition, BOOL bFill,
                                         double dblFillValue) {
    if (IsOptimizedMode() || m_pXAxis == NULL || (m_bHistoryMode && bEnable) || nSize < 0) return FALSE;
    m_nHistorySize = nSize;
    m_bHistoryMode = bEnable;
    m_bIndexMode = bEnable;
    if (!bEnable) return TRUE;
    const int nOldCount = (int)m_arDataPoints.GetSize();
    m_bInsertAtPosition = bInsertAtPosition;
    m_nHistoryPosition = 0;
    SetDataPointArraySize(nSize);
    if (bFill) {
        for (int i = 0; i < nSize; ++i) {
            delete m_arDataPoints[i];
            m_arDataPoints[i] = new CQelPChartDataPoint(dblFillValue);
        }
    } else {
        m_nHistoryPosition = std::min(nOldCount, nSize);
    }
    m_bPointsInLegend = FALSE;
    m_pXAxis->m_nCrossing = CQelPChartAxis::CrossMinimumOrEnd;
    m_pXAxis->SetIndexSeries(this);
    RecalcMinMaxValues();
    m_pXAxis->m_bFixedRange = TRUE;
    m_pXAxis->m_bFixedMinimum = m_pXAxis->m_bFixedMaximum = TRUE;
    m_pXAxis->m_dblMinDisplayedValue = 0.0;
    m_pXAxis->m_dblMaxDisplayedValue = nSize - 1;
    return TRUE;
}

void CQelPChartSeries::UpdateHistoryAxis() {
    if (m_pXAxis != NULL) {
        m_pXAxis->SetFixedMajorUnit(GetHistoryAxisStep(), TRUE);
        // The buffer's last slot, or the slot last written when that lay
        // further (the history position never passes the size).
        m_pXAxis->SetFixedMaximum(std::max(m_nHistoryPosition, m_nHistorySize) - 1.0, FALSE);
        m_pXAxis->m_dblScrollMin = 0.0;
        m_pXAxis->m_dblScrollMax = m_nHistorySize - 1.0;
    }
    if (m_pYAxis != NULL) {
        const CQelPChartValue vMin = GetMinValue(CQelPChartValue::ComponentY);
        const CQelPChartValue vMax = GetMaxValue(CQelPChartValue::ComponentY);
        if (!vMin.empty && !vMax.empty) m_pYAxis->SetMinMaxValues(vMin.value, vMax.value, FALSE);
    }
}

// --- category and type ------------------------------------------------------

BOOL CQelPChartSeries::CanChangeCategory(int nCategory) const {
    if (nCategory == m_nCategory) return TRUE;
    if (IsOptimizedMode() && !TakesPlainArrays(nCategory)) return FALSE;
    return !IsFixedCategoryChange(m_nCategory, nCategory);
}

CQelPChartSeries* CQelPChartSeries::SetChartType(int nCategory, int nType, BOOL bDirty, BOOL bRedraw) {
    if (m_pChart == NULL) return NULL;
    const int nOldCategory = m_nCategory;
    const int nOldType = m_nChartType;
    if (nCategory != nOldCategory) {
        if (HasPlainValueArrays() && !TakesPlainArrays(nCategory)) return NULL;
        if (IsFixedCategoryChange(nOldCategory, nCategory)) return this;
    }
    if (nCategory == CatSurface) nType = TypeSimple;

    if (ArePercentSisters(nOldCategory, nCategory)) {
        m_nCategory = nCategory;
        CreateChartImpl(nCategory);
        if (m_pChart->GetDiagram3D() != NULL) m_pChart->GetDiagram3D()->m_bRecalc = TRUE;
        m_pChart->SetDirty(TRUE, bRedraw);
        return this;
    }
    if (AreBarSisters(nOldCategory, nCategory)) {
        if (nOldType == TypeStacked100 && nType != TypeStacked100 && m_pYAxis != NULL) m_pYAxis->ResetMinMaxValues();
        m_nCategory = nCategory;
        m_nChartType = nType;
        CreateChartImpl(nCategory);
        if (m_pXAxis != NULL && m_pXAxis->IsVertical() != IsHorizontalBarCategory(nCategory)) {
            m_pChart->SwapAxesDirection(FALSE);
        }
        m_pChart->SetDirty(bDirty, bRedraw);
        m_nThemeGradientType = GetDefaultGradientType();
        return this;
    }

    if ((IsHorizontalBarCategory(nCategory) || IsHorizontalBarCategory(nOldCategory)) && m_pXAxis != NULL) {
        const BOOL bVerticalX = IsHorizontalBarCategory(nCategory);
        static const int kXAxes[] = {CQelPChartVisualObject::AxisPrimaryX, CQelPChartVisualObject::AxisSecondaryX};
        static const int kYAxes[] = {CQelPChartVisualObject::AxisPrimaryY, CQelPChartVisualObject::AxisSecondaryY};
        for (int nId : kXAxes) {
            if (m_pChart->GetChartAxis(nId) != NULL) m_pChart->GetChartAxis(nId)->SetVerticalLabels(bVerticalX);
        }
        for (int nId : kYAxes) {
            if (m_pChart->GetChartAxis(nId) != NULL) m_pChart->GetChartAxis(nId)->SetVerticalLabels(!bVerticalX);
        }
    }
    GetChartImpl();
    if (nOldType == TypeStacked100 && nType != TypeStacked100 && m_pYAxis != NULL) m_pYAxis->ResetMinMaxValues();
    CQelPChartAxis* pPrimaryX = m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryX);
    if (pPrimaryX != NULL) pPrimaryX->SetValuesBetweenTicks(PlacesValuesBetweenTicks(nCategory), FALSE);
    m_nChartType = nType;
    if (nCategory == nOldCategory) {
        m_pChart->SetDirty(TRUE, bRedraw);
        return this;
    }

    // Another series class: the chart's factory makes the replacement. The
    // category is stored only once there is one, so a refusal leaves this
    // series as it was.
    const int nIndex = m_pChart->FindSeriesIndex(this);
    CQelPChartSeries* pNew = m_pChart->CreateSeries(nCategory, nType);
    if (pNew == NULL) return this;
    m_nCategory = nCategory;
    PrepareForCopy();
    pNew->CopyFrom(*this);
    pNew->m_pZAxis = m_pChart->IsChart3D() ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisDepth) : NULL;
    pNew->CreateChartImpl(nCategory);
    pNew->m_nChartType = nType;
    if (!pNew->HasPlainValueArrays()) pNew->RecalcMinMaxValues();
    if (nIndex >= 0) {
        // Out of its slot first, so that the chart does not delete it when the
        // replacement takes the slot; it is deleted once, below.
        m_pChart->m_arData[nIndex] = NULL;
        m_pChart->AddSeries(pNew, nIndex);
    }
    CQelPChartAxis* arIndexAxes[] = {m_pYAxis, m_pXAxis};
    for (CQelPChartAxis* pAxis : arIndexAxes) {
        if (pAxis != NULL && pAxis->GetIndexSeries() == this) {
            pAxis->SetIndexSeries(pNew);
            pNew->SetIndexMode(TRUE);
        }
    }
    delete this;
    return pNew;
}
