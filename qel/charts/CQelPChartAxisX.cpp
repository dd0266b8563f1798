#include "CQelPChartAxisX.h"

IMPLEMENT_DYNCREATE(CQelPChartAxisX, CQelPChartAxis)

CQelPChartAxisX::CQelPChartAxisX() : CQelPChartAxisX(-1, PositionNone, NULL) {}

CQelPChartAxisX::CQelPChartAxisX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxis(nAxisId, nPosition, pChart) {
    CQelPChartAxisX::ResetToDefaults();
}

void CQelPChartAxisX::ResetCategoryState() {
    m_nCategoryCount = 0;
    m_bIsNumeric = FALSE;
    m_bAllComputed = FALSE;
    m_bTooManyCategories = FALSE;
}

void CQelPChartAxisX::ResetToDefaults() {
    CQelPChartAxis::ResetToDefaults();
    m_nMinorCount = 2;
    m_nMaxIntervalHint = 1;
    m_bFixedRange = FALSE;
    m_bValuesBetweenTicks = TRUE;
    ResetCategoryState();
}

void CQelPChartAxisX::ClearScaleState() {
    CQelPChartAxis::ClearScaleState();
    ResetCategoryState();
    m_arCategories.RemoveAll();
}

BOOL CQelPChartAxisX::IsLogarithmic() const { return m_bLogScale && IsNumericScale() && !m_bDateTime; }
