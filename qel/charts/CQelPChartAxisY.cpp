#include "CQelPChartAxisY.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisY, CQelPChartAxis)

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
