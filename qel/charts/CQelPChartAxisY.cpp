#include <math.h>

#include "CQelPChartAxisY.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisY, CQelPChartAxis)

namespace {
const double kAxisYPercentTop = 100.0;
const double kAxisYPercentNearTop = 80.0;  // a 100 % scale reaching beyond this ends at 100
}  // namespace

CQelPChartAxisY::CQelPChartAxisY() : CQelPChartAxisY(-1, PositionNone, NULL) {}

CQelPChartAxisY::CQelPChartAxisY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxis(nAxisId, nPosition, pChart) {
    CQelPChartAxisY::ResetToDefaults();
}

void CQelPChartAxisY::ResetToDefaults() {
    CQelPChartAxis::ResetToDefaults();
    m_nMinorCount = 5;
    m_nMaxIntervalHint = 9;
}

CQelPChartAxis* CQelPChartAxisY::GetCounterpartAxis() const {
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionLeft ? CQelPChartVisualObject::AxisSecondaryY
                                                                  : CQelPChartVisualObject::AxisPrimaryY);
}

CQelPChartAxis* CQelPChartAxisY::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionRight ? CQelPChartVisualObject::AxisSecondaryX
                                                                   : CQelPChartVisualObject::AxisPrimaryX);
}

void CQelPChartAxisY::GetCrossAxes(CQelPChartAxis*& pFirst, CQelPChartAxis*& pSecond) const {
    pFirst = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryX) : NULL;
    pSecond = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisSecondaryX) : NULL;
}

BOOL CQelPChartAxisY::CalcDataRange() {
    BOOL bPercent = FALSE;
    const int nCount = m_pChart != NULL ? m_pChart->GetSeriesCount(TRUE) : 0;
    for (int i = 0; i < nCount && !bPercent; ++i) {
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        bPercent =
            pSeries != NULL && pSeries->IsVisible() && pSeries->GetChartType() == CQelPChartSeries::TypeStacked100;
    }
    if (bPercent) ResetMinMaxValues();
    const BOOL bFound = CQelPChartAxis::CalcDataRange();
    if (!bPercent) return bFound;
    if (m_dblDataMax > kAxisYPercentNearTop && m_dblDataMax <= kAxisYPercentTop)
        SetFixedMaximum(kAxisYPercentTop, FALSE);
    if (m_dblDataMin >= -kAxisYPercentTop && m_dblDataMin < -kAxisYPercentNearTop)
        SetFixedMinimum(-kAxisYPercentTop, FALSE);
    if (m_dblDataMin == 0.0) SetFixedMinimum(0.0, FALSE);
    return bFound;
}

int CQelPChartAxisY::CalcIntervalCount(int nHint) {
    if (m_bFixedMajorUnit && m_dblMajorUnit != 0.0)
        return (int)(fabs(m_dblDataMax - m_dblDataMin) / m_dblMajorUnit) + 2;
    return CQelPChartAxis::CalcIntervalCount(nHint);
}

void CQelPChartAxisY::GetLabelText(double dblValue, CString& strText) const {
    strText.Empty();
    if (m_pChart != NULL && m_pChart->OnGetAxisLabelText(const_cast<CQelPChartAxisY*>(this), dblValue, strText) != 0)
        return;
    CQelPChartAxis::GetLabelText(dblValue, strText);
}

int CQelPChartAxisY::GetMaxIntervalHint() {
    if (m_nPixelStep != 0) {
        const double dblStep = GetScaledAlong(m_nPixelStep);
        return dblStep > 0.0 ? (int)(fabs(GetAxisLength()) / dblStep) + 2 : m_nMaxIntervalHint;
    }
    if (m_dblMinimalMajorUnit != 0.0) return (int)((m_dblDataMax - m_dblDataMin) / m_dblMinimalMajorUnit) + 2;
    return m_nMaxIntervalHint;
}
