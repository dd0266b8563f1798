#include "CQelPChartAxisZ.h"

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
