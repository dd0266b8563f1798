// CQelPBarChart3DImpl: the chart implementation of 3-D column and bar series (categories 21 and 22). This class
// carries its members, construction and GetAxesKind; its positions and drawing
// are completed with the chart implementations.
#pragma once
#include "CQelPBarChartImpl.h"

class CQelPBarChart3DImpl : public CQelPBarChartImpl {
    DECLARE_DYNCREATE(CQelPBarChart3DImpl)

public:
    CQelPBarChart3DImpl() : CQelPBarChart3DImpl(NULL) {}
    explicit CQelPBarChart3DImpl(CQelPChartVisualObject* pChart) : CQelPBarChartImpl(pChart) {}

    int GetAxesKind() const override { return AxesRectangular; }
};
