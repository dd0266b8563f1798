#include "CQelPChartAxisPolarY.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisPolarY, CQelPChartAxisY)

CQelPChartAxisPolarY::CQelPChartAxisPolarY() : CQelPChartAxisPolarY(-1, PositionNone, NULL) {}

CQelPChartAxisPolarY::CQelPChartAxisPolarY(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxisY(nAxisId, nPosition, pChart) {
    CQelPChartAxisPolarY::ResetToDefaults();
}

void CQelPChartAxisPolarY::ResetToDefaults() {
    CQelPChartAxisY::ResetToDefaults();
    m_bCircularGrid = TRUE;
    m_bAlignLabelsToUnit = FALSE;
}
