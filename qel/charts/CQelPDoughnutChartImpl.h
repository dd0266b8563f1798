// CQelPDoughnutChartImpl: the chart implementation of doughnut series
// (categories 17, 18 drawn in 3-D, and 26 nested, several rings on one
// centre). The pie's drawing with a hole: the series' hole percent (of a
// nested ring, the hole within that ring).
#pragma once
#include "CQelPPieChartImpl.h"

class CQelPDoughnutChartImpl : public CQelPPieChartImpl {
    DECLARE_DYNCREATE(CQelPDoughnutChartImpl)

public:
    CQelPDoughnutChartImpl() : CQelPDoughnutChartImpl(NULL, FALSE, FALSE) {}
    CQelPDoughnutChartImpl(CQelPChartVisualObject* pChart, BOOL b3D, BOOL bNested)
        : CQelPPieChartImpl(pChart, b3D), m_bNested(bNested) {}

    int GetHolePercent(CQelPChartSeries* pSeries) const override;
    // Several doughnut series share one centre.
    virtual BOOL IsNested() const { return m_bNested; }

    BOOL m_bNested;  // made for the nested category
};
