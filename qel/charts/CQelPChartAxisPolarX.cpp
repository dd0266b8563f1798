#include "CQelPChartAxisPolarX.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisPolarX, CQelPChartAxisX)

CQelPChartAxisPolarX::CQelPChartAxisPolarX() : CQelPChartAxisPolarX(-1, PositionNone, NULL) {}

CQelPChartAxisPolarX::CQelPChartAxisPolarX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisX(nAxisId, nPosition, pChart) {
    CQelPChartAxisPolarX::ResetToDefaults();
}

void CQelPChartAxisPolarX::ResetToDefaults() {
    CQelPChartAxisX::ResetToDefaults();
    m_dblMajorUnit = 15.0;
    m_dblMinorUnit = 3.0;
    m_nMinorCount = 5;
    m_dblMinDisplayedValue = 0.0;
    m_dblMaxDisplayedValue = 360.0;
    m_bLabelAngles = FALSE;
    m_bGridFormat = FALSE;
}
