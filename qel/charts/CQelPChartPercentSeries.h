// CQelPChartPercentSeries: what the pie, doughnut, pyramid and funnel series
// share: each point is a share of the series total, and a chart holding
// several such series names each with a caption above or below its shape.
// This class carries its fields and constructors; the caption layout and the
// plot cells are completed with the percent series layouts.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartPercentSeries : public CQelPChartSeries {
    DECLARE_DYNAMIC(CQelPChartPercentSeries)

public:
    enum CaptionPosition { CaptionAbove = 1, CaptionBelow = 2 };

    CQelPChartPercentSeries(CQelPChartVisualObject* pChart, int nCategory);

    BOOL HasCaption() const override { return TRUE; }
    BOOL IsIgnoreNegativeValues() const override { return m_bIgnoreNegativeValues; }

    int m_nCaptionPosition;  // CaptionPosition, other values: no caption
    CQelPSize m_szCaption;   // measured caption, zero when none applies
};
