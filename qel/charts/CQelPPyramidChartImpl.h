// CQelPPyramidChartImpl: the chart implementation of pyramid series (category
// 4, and 5 drawn in 3-D); drawn against no axes. This class carries its 3-D
// flag, construction and GetAxesKind; its bands and drawing are completed with
// the chart implementations.
#pragma once
#include "CQelPBaseChartImpl.h"

class CQelPPyramidChartImpl : public CQelPBaseChartImpl {
    DECLARE_DYNCREATE(CQelPPyramidChartImpl)

public:
    CQelPPyramidChartImpl() : CQelPPyramidChartImpl(NULL, FALSE) {}
    CQelPPyramidChartImpl(CQelPChartVisualObject* pChart, BOOL b3D) : CQelPBaseChartImpl(pChart), m_b3D(b3D) {}

    int GetAxesKind() const override { return AxesNone; }
    // Drawn in 3-D (the 3-D pyramid and funnel).
    virtual BOOL Is3D() const { return m_b3D; }

    BOOL m_b3D;  // drawn in 3-D
};
