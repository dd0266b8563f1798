// CQelPDoughnutChartImpl: the chart implementation of doughnut series
// (categories 17, 18 drawn in 3-D, and 26 nested, several rings on one
// centre). This class carries its flags and construction; its ring layout and
// drawing are completed with the chart implementations.
#pragma once
#include "CQelPPieChartImpl.h"

class CQelPDoughnutChartImpl : public CQelPPieChartImpl {
    DECLARE_DYNCREATE(CQelPDoughnutChartImpl)

public:
    CQelPDoughnutChartImpl() : CQelPDoughnutChartImpl(NULL, FALSE, FALSE) {}
    CQelPDoughnutChartImpl(CQelPChartVisualObject* pChart, BOOL b3D, BOOL bNested)
        : CQelPPieChartImpl(pChart, b3D), m_bNested(bNested) {}

    // Several doughnut series share one centre.
    BOOL IsNested() const { return m_bNested; }

    BOOL m_bNested;  // made for the nested category
};
