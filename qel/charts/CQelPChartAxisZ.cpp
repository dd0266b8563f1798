#include "CQelPChartAxisZ.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisZ, CQelPChartAxis)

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
