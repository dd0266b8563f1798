// CQelPPieChartImpl: the chart implementation of pie series (category 2, and 3
// drawn in 3-D); drawn against no axes. This class carries its 3-D flag,
// construction and GetAxesKind; its slice layout and drawing are completed
// with the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPPieChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPPieChartImpl)

public:
    CQelPPieChartImpl() : CQelPPieChartImpl(NULL, FALSE) {}
    CQelPPieChartImpl(CQelPChartVisualObject* pChart, BOOL b3D) : CQelPBaseChartImpl(pChart), m_b3D(b3D) {}

    int GetAxesKind() const override { return AxesNone; }
    // Drawn in 3-D (the 3-D pie, the 3-D doughnut, the torus).
    virtual BOOL Is3D() const { return m_b3D; }

    BOOL m_b3D;  // drawn in 3-D
};
