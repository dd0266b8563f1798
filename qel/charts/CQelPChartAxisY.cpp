#include "CQelPChartAxisY.h"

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
