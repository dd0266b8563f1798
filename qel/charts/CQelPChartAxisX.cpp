#include "CQelPChartAxisX.h"
#include "CQelPChartVisualObject.h"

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

CQelPChartAxis* CQelPChartAxisX::GetCounterpartAxis() const {
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionBottom ? CQelPChartVisualObject::AxisSecondaryX
                                                                    : CQelPChartVisualObject::AxisPrimaryX);
}

CQelPChartAxis* CQelPChartAxisX::GetCrossAxis() const {
    if (m_pCrossAxis != NULL) return m_pCrossAxis;
    if (m_pChart == NULL) return NULL;
    return m_pChart->GetChartAxis(m_nAxisPosition == PositionTop ? CQelPChartVisualObject::AxisSecondaryY
                                                                 : CQelPChartVisualObject::AxisPrimaryY);
}

void CQelPChartAxisX::GetCrossAxes(CQelPChartAxis*& pFirst, CQelPChartAxis*& pSecond) const {
    pFirst = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisPrimaryY) : NULL;
    pSecond = m_pChart != NULL ? m_pChart->GetChartAxis(CQelPChartVisualObject::AxisSecondaryY) : NULL;
}
