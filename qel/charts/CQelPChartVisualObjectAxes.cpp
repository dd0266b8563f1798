// The chart's axes management: the primary and secondary axes by
// orientation, adding axes past the built-in ones, the operations on every
// axis at once, and the screen point of a series value through its axes.
#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelRegisteredMessages.h"

namespace {
// The slots of the built-in axes; added axes take the ids above.
const int kFirstAddedAxisId = CQelPChartAxis::LastBuiltInAxisId + 1;

// The axis of the pair whose orientation is the one asked for: the
// horizontal one first, the vertical one when the horizontal is upright.
CQelPChartAxis* PickAxisByOrientation(CQelPChartAxis* pHorizontal, CQelPChartAxis* pVertical, BOOL bHorizontal) {
    if (pHorizontal != NULL && (pHorizontal->IsVertical() ? !bHorizontal : bHorizontal)) return pHorizontal;
    return pVertical;
}
}  // namespace

CQelPChartAxis* CQelPChartVisualObject::GetPrimaryAxis(BOOL bHorizontal) const {
    return PickAxisByOrientation(GetChartAxis(AxisPrimaryX), GetChartAxis(AxisPrimaryY), bHorizontal);
}

CQelPChartAxis* CQelPChartVisualObject::GetSecondaryAxis(BOOL bHorizontal) const {
    return PickAxisByOrientation(GetChartAxis(AxisSecondaryX), GetChartAxis(AxisSecondaryY), bHorizontal);
}

int CQelPChartVisualObject::GetFreeAxisId() const {
    int nLargest = -1;
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        const CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) {
            if (i >= kFirstAddedAxisId) return (int)i;
            continue;
        }
        nLargest = std::max(nLargest, pAxis->GetAxisId());
    }
    return nLargest < kFirstAddedAxisId ? kFirstAddedAxisId : nLargest + 1;
}

int CQelPChartVisualObject::AddAxis(CQelPChartAxis* pAxis) {
    if (pAxis == NULL) return -1;
    if (pAxis->m_nAxisId < 0) pAxis->m_nAxisId = GetFreeAxisId();
    const int nId = pAxis->m_nAxisId;
    CQelPChartAxis* pOld = GetChartAxis(nId);
    m_arAxes.SetAtGrow(nId, pAxis);
    if (pOld == NULL || pOld == pAxis) return nId;
    // The old axis leaves the chart but is not deleted: whoever holds it
    // keeps it. The chart's series and axes turn to the new one.
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        if (SeriesAt(i) != NULL) SeriesAt(i)->ReplaceRelatedAxis(pOld, pAxis);
    }
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pOther = m_arAxes[i];
        if (pOther == NULL) continue;
        if (pOther->m_pCrossAxis == pOld) pOther->m_pCrossAxis = pAxis;
        if (pOther->m_pSplitNext == pOld) pOther->m_pSplitNext = pAxis;
        if (pOther->m_pSplitPrev == pOld) pOther->m_pSplitPrev = pAxis;
    }
    if (m_pThumbDragAxis == pOld) m_pThumbDragAxis = NULL;
    if (m_pScrollBarDragAxis == pOld) m_pScrollBarDragAxis = NULL;
    return nId;
}

void CQelPChartVisualObject::CalcAxisDataRange(CQelPChartAxis* pAxis) {
    if (pAxis != NULL) pAxis->CalcDataRange();
}

void CQelPChartVisualObject::NormalizeAxisRanges() {
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL || !(pAxis->m_dblDataMax < pAxis->m_dblDataMin)) continue;
        std::swap(pAxis->m_dblDataMin, pAxis->m_dblDataMax);
        pAxis->m_dblMinDisplayedValue = pAxis->m_dblDataMin;
        pAxis->m_dblMaxDisplayedValue = pAxis->m_dblDataMax;
    }
}

void CQelPChartVisualObject::ClearAxesScaleState() {
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        if (m_arAxes[i] != NULL) m_arAxes[i]->ClearScaleState();
    }
}

void CQelPChartVisualObject::ClampToFixedAxisRange(const CQelPChartAxis* pAxis, CQelPChartValue& value) const {
    if (pAxis == NULL || !IsChart3D() || !pAxis->m_bClampToFixedRange) return;
    if (pAxis->IsFixedMinimum() && value.value < pAxis->m_dblMinDisplayedValue) {
        value.value = pAxis->m_dblMinDisplayedValue;
        value.empty = FALSE;
    }
    if (pAxis->IsFixedMaximum() && value.value > pAxis->m_dblMaxDisplayedValue) {
        value.value = pAxis->m_dblMaxDisplayedValue;
        value.empty = FALSE;
    }
}

double CQelPChartVisualObject::GetMaxAxisExtent() const {
    double dblExtent = 0.0;
    const int arIds[] = {AxisPrimaryY, AxisPrimaryX, AxisDepth};
    for (int nId : arIds) {
        const CQelPChartAxis* pAxis = GetChartAxis(nId);
        if (pAxis != NULL) dblExtent = std::max(dblExtent, pAxis->GetScaledOffset(TRUE));
    }
    return dblExtent;
}

CQelPPoint CQelPChartVisualObject::ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex,
                                                            BOOL& bEmpty, const CQelPChartSeries* pSeries) {
    CQelPPoint pt;
    if (pSeries == NULL) return pt;
    CQelPChartAxis* pAxisX = pSeries->GetRelatedAxis(CQelPChartSeries::AxisX);
    CQelPChartAxis* pAxisY = pSeries->GetRelatedAxis(CQelPChartSeries::AxisY);
    if (pAxisX == NULL || pAxisY == NULL) return pt;
    bEmpty = FALSE;
    CQelPChartValue y = values.GetSize() > 0 ? values[0] : CQelPChartValue(NULL, TRUE, 0.0);
    if (y.empty && pSeries->IsIgnoreEmptyPoints()) {
        bEmpty = TRUE;
        return pt;
    }
    double dblX = nIndex + 1.0;
    BOOL bFromIndex = TRUE;
    if (values.GetSize() >= 2 && !values[1].empty) dblX = values[1].value, bFromIndex = FALSE;
    if (pAxisX->IsIndexMode()) dblX = nIndex, bFromIndex = TRUE;
    // A 3-D series being revealed walks its points in from the axis' start.
    if (bFromIndex && IsChart3D() && pSeries->IsRunning() &&
        (pSeries->m_nAnimationStyle == 4 || pSeries->m_nAnimationStyle == 5))
        dblX = std::max(pAxisX->m_dblMinDisplayedValue, dblX * pSeries->GetAnimationValue());
    ClampToFixedAxisRange(pAxisY, y);
    if (pAxisX->IsVertical()) {
        pt.y = pAxisX->ValueToPosition(dblX);
        pt.x = pAxisY->ValueToPosition(y.value);
    } else {
        pt.y = pAxisY->ValueToPosition(y.value);
        pt.x = pAxisX->ValueToPosition(dblX);
    }
    CQelPChartAxis* pAxisZ = pSeries->GetRelatedAxis(CQelPChartSeries::AxisZ);
    if (IsChart3D() && pAxisZ != NULL) {
        double dblZ;
        if (values.GetSize() < 3 || values[2].empty) {
            const int nDepth =
                (IsGrouped3D() || !pSeries->IsStacked()) ? FindSeriesIndex(pSeries) : pSeries->GetStackGroup();
            dblZ = nDepth + 1.0;
        } else {
            dblZ = values[2].value;
        }
        pt.z = pAxisZ->ValueToPosition(dblZ);
    }
    return pt;
}

void CQelPChartVisualObject::OnAxisScrolled(CQelPChartAxis* pAxis) {
    NotifyParent(QelM_ON_CHART_AXIS_SCROLLED, (LPARAM)pAxis);
}

void CQelPChartVisualObject::OnAxisZoomed(CQelPChartAxis* pAxis) {
    NotifyParent(QelM_ON_CHART_AXIS_ZOOMED, (LPARAM)pAxis);
}

CQelPSize CQelPChartVisualObject::CalcAxisTitleSize(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis) {
    if (pAxis == NULL || !pAxis->m_bShowTitle) return CQelPSize();
    if (!pAxis->IsVertical() && !m_rectDataTable.IsRectEmpty()) return CQelPSize();
    CQelPSize size = CalcTextSize(pGM, pAxis->m_strTitle, pAxis->m_titleFormat.textFormat);
    const QelPChartFormatLabel& format = pAxis->m_titleFormat;
    size.width += 2.0 * format.innerMargin.width * format.scaleRatio.width;
    size.height += 2.0 * format.innerMargin.height * format.scaleRatio.height;
    return size;
}
