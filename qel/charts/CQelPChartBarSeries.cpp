
#include "CQelPChartAxis.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelChartSideBySide.h"

IMPLEMENT_DYNCREATE(CQelPChartBarSeries, CQelPChartSeries)

namespace {
const int kBarLabelPositionSimple = 4;
const int kBarLabelPositionOther = 3;
const int kBarDefaultWidthPercent = 50;
}  // namespace

CQelPChartBarSeries::CQelPChartBarSeries() : CQelPChartBarSeries(NULL, 8, TypeDefault) {}

CQelPChartBarSeries::CQelPChartBarSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : CQelPChartSeries(pChart, nCategory, nType),
      m_bCustomWidth(FALSE),
      m_nWidthPercent(kBarDefaultWidthPercent),
      m_bCustomOffset(FALSE),
      m_nOffsetPercent(0),
      m_nBarsCount(0) {
    m_nThemeGradientType = CQelPChartBarSeries::GetDefaultGradientType();
    m_format.labelOption = CQelPChartBarSeries::GetDefaultLegendLabelContent();
    m_format.dataLabel.options.position = m_nChartType == TypeSimple ? kBarLabelPositionSimple : kBarLabelPositionOther;
}

int CQelPChartBarSeries::GetDefaultGradientType() const {
    switch (m_nCategory) {
    case 9: return CQelPBrush::GradientBandTopBottom;
    case 21: return CQelPBrush::GradientLeftRight;
    case 22: return CQelPBrush::GradientTopBottom;
    default: return CQelPBrush::GradientBandLeftRight;
    }
}

void CQelPChartBarSeries::SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex) {
    CQelPChartSeries::SetRelatedAxis(pAxis, nIndex);
    if (pAxis == NULL) return;
    if (nIndex == AxisX)
        pAxis->SetVerticalLabels(m_nCategory == 9 || m_nCategory == 22);
    else if (nIndex == AxisY)
        pAxis->SetVerticalLabels(m_nCategory == 8 || m_nCategory == 21);
}

void CQelPChartBarSeries::CopyFrom(const CQelPChartSeries& src) {
    CQelPChartSeries::CopyFrom(src);
    const CQelPChartBarSeries* pBar = DYNAMIC_DOWNCAST(CQelPChartBarSeries, const_cast<CQelPChartSeries*>(&src));
    if (pBar == NULL) return;
    m_bCustomWidth = pBar->m_bCustomWidth;
    m_nWidthPercent = pBar->m_nWidthPercent;
    m_bCustomOffset = pBar->m_bCustomOffset;
    m_nOffsetPercent = pBar->m_nOffsetPercent;
}

int CQelPChartBarSeries::GetDefaultShadowAngle() const {
    const CQelPChartAxis* pX = GetRelatedAxis(AxisX);
    return pX != NULL && pX->IsVertical() ? 280 : 350;
}

void CQelPChartBarSeries::UpdateBarsCount() {
    CQelPChartAxis* pX = GetRelatedAxis(AxisX);
    if (pX == NULL || m_pChart == NULL) return;
    m_nBarsCount = QelCountSideBySide(*this, RUNTIME_CLASS(CQelPChartBarSeries), pX);
}
