#include <algorithm>
#include <math.h>

#include "CQelPChartAxisZ.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisZ, CQelPChartAxis)

namespace {
// The interval hint of a numeric depth axis with few series.
const int kAxisZUnlimitedHint = 65534;
}  // namespace

CQelPChartAxisZ::CQelPChartAxisZ() : CQelPChartAxisZ(-1, PositionNone, NULL) {}

CQelPChartAxisZ::CQelPChartAxisZ(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisX(nAxisId, nPosition, pChart) {
    CQelPChartAxisZ::ResetToDefaults();
}

void CQelPChartAxisZ::ResetToDefaults() {
    m_nCrossing = CrossMinimumOrEnd;
    m_bSeriesNames = TRUE;
}

CQelPChartAxis* CQelPChartAxisZ::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionDepth2 ? CQelPChartVisualObject::AxisSecondaryY
                                                                    : CQelPChartVisualObject::AxisPrimaryY);
}

BOOL CQelPChartAxisZ::IsAxisVisible() const {
    return CQelPChartAxis::IsAxisVisible() && m_pChart->IsChart3D() && !m_pChart->IsGrouped3D();
}

void CQelPChartAxisZ::CalcLabelSize(CQelPGraphicsManager* pGM) {
    m_szMaxLabelSize = CQelPSize();
    if (m_pChart != NULL && !m_pChart->IsGrouped3D()) CQelPChartAxisX::CalcLabelSize(pGM);
}

BOOL CQelPChartAxisZ::CalcDataRange() {
    if (m_pChart == NULL) return FALSE;
    if (m_pChart->IsGrouped3D()) {
        if (!m_bFixedMinimum) m_dblDataMin = 0.0;
        if (!m_bFixedMaximum) m_dblDataMax = 1.0;
        m_nMaxIntervalHint = 1;
        return TRUE;
    }
    CalcValueDataRange();
    int nSeries = 0, nLargestGroup = -1;
    BOOL bStacked = FALSE;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i) {
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(i, FALSE);
        if (pSeries == NULL || !pSeries->IsRelatedAxis(this)) continue;
        ++nSeries;
        bStacked = bStacked || pSeries->IsStacked();
        nLargestGroup = std::max(nLargestGroup, pSeries->GetStackGroup());
    }
    int nCount = (bStacked && !m_bIsNumeric) ? nLargestGroup + 1 : nSeries;
    if (!m_bFixedRange && !m_bIsNumeric) {
        if (!m_bFixedMaximum) m_dblDataMax = std::max(m_dblDataMax, (double)nCount);
        m_nMaxIntervalHint = std::max(m_nMaxIntervalHint, nCount);
    }
    if (m_bIsNumeric && m_nMaxIntervalHint <= 2) m_nMaxIntervalHint = kAxisZUnlimitedHint;
    IncludeCrossValue(m_dblDataMin, m_dblDataMax);
    if (IsBetweenTicks()) {
        ++m_nMaxIntervalHint;
        ++nCount;
    } else if (m_bIsNumeric) {
        return TRUE;
    }
    if (!m_bFixedMaximum) m_dblDataMax = std::max(m_dblDataMax, (double)nCount);
    return TRUE;
}

void CQelPChartAxisZ::GetLabelText(double dblValue, CString& strText) const {
    strText.Empty();
    if (m_pChart != NULL && m_pChart->OnGetAxisLabelText(const_cast<CQelPChartAxisZ*>(this), dblValue, strText) != 0)
        return;
    if (m_bSeriesNames && !m_bIsNumeric && m_pChart != NULL) {
        const int nIndex = (int)trunc(dblValue - 1.0);
        if (nIndex < 0 || nIndex >= m_pChart->GetSeriesCount(TRUE)) return;
        const CQelPChartSeries* pSeries = m_pChart->GetSeries(nIndex, FALSE);
        if (pSeries != NULL && !m_bCompactMode) pSeries->GetName(strText);
        return;
    }
    CQelPChartAxisX::GetLabelText(dblValue, strText);
}
