// CQelPChartPercentSeries: what the pie, doughnut, pyramid and funnel series
// share: each point is a share of the series total, and a chart holding
// several such series names each with a caption above or below its shape.
// This class carries its fields, the caption measure, the square plot cell of
// each series with its caption band, and the measuring of data labels the
// layouts make room for.
#pragma once
#include "CQelPChartSeries.h"

class CQelPGraphicsManager;

class CQelPChartPercentSeries : public CQelPChartSeries {
    DECLARE_DYNAMIC(CQelPChartPercentSeries)

public:
    enum CaptionPosition { CaptionAbove = 1, CaptionBelow = 2 };

    CQelPChartPercentSeries(CQelPChartVisualObject* pChart, int nCategory);

    BOOL HasCaption() const override { return TRUE; }
    BOOL IsIgnoreNegativeValues() const override { return m_bIgnoreNegativeValues; }
    // The caption band above or below the series' cell; empty without a
    // caption or for a nested ring.
    CQelPRect GetCaptionRect() const override;
    // Every point's values and display values cut back to their first entry:
    // the shares and sums the layout computed do not go with the copy.
    void PrepareForCopy() override;
    // The layout, measuring labels with the position pass' manager.
    void OnCalcScreenPoints() override;

    // The series name measured in the chart title's text format plus twice
    // its scaled inner margin; zero unless the chart holds several series.
    void OnCalcCaptionSize(CQelPGraphicsManager* pGM) override;
    // The part of the plot area the series' axes span (empty without both
    // axes), or with several series this series' square cell of it less its
    // caption band.
    CQelPRect GetPlotAreaRect() const override;
    // The kind's layout: computed shares and screen points; labels are
    // measured when a graphics manager is given.
    virtual void OnCalcPercentLayout(CQelPGraphicsManager* pGM) { (void)pGM; }

    int m_nCaptionPosition;  // CaptionPosition, other values: no caption
    CQelPSize m_szCaption;   // measured caption, zero when none applies
    // The manager labels are measured with during the implementation's
    // position pass; NULL otherwise (not owned).
    CQelPGraphicsManager* m_pMeasureGM;

protected:
    // The point's data label size (zero without a graphics manager); FALSE
    // when the point has no label text.
    BOOL MeasureDataLabel(CQelPGraphicsManager* pGM, int nIndex, CQelPSize& size);
    // Whether the point shows its data label outside the shape (positions 4
    // and 0).
    BOOL IsDataLabelOutside(int nIndex);
    // The chart's scale ratio as one number (the average of X and Y).
    double GetChartScale() const;
    // Every point's values and display values back to their first entry.
    void CutComputedValues();
    // Whether the point has at least one non-empty value.
    BOOL HasAnyValue(int nIndex) const;
};
