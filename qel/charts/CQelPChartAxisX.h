// CQelPChartAxisX: the horizontal axis of a chart (ids 2 and 3): categories
// named by the points' category texts, or the series' own X values when it is
// numeric. This class carries its members, defaults, the queries that need
// no chart and its counterpart and cross axes; its own data range, interval
// and label rules (categories, numeric mode) are completed with the chart's
// axis kinds.
#pragma once
#include "CQelPChartAxis.h"

class CQelPChartAxisX : public CQelPChartAxis {
    DECLARE_DYNCREATE(CQelPChartAxisX)

public:
    CQelPChartAxisX();
    CQelPChartAxisX(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);

    void ResetToDefaults() override;
    void ClearScaleState() override;
    // Logarithmic only while numeric and not date-time.
    BOOL IsLogarithmic() const override;
    // Axis 3 for the bottom axis, else axis 2.
    CQelPChartAxis* GetCounterpartAxis() const override;
    // The explicit cross axis, else axis 1 for the top axis, else axis 0.
    CQelPChartAxis* GetCrossAxis() const override;
    void GetCrossAxes(CQelPChartAxis*& pFirst, CQelPChartAxis*& pSecond) const override;
    int GetDimension() const override { return 1; }
    BOOL IsBetweenTicks() const override { return m_bValuesBetweenTicks; }
    BOOL CanPlaceBetweenTicks() const override { return !m_bIsNumeric && !m_bAllComputed; }
    BOOL IsNumeric() const override { return m_bIsNumeric; }

    CStringArray m_arCategories;  // name i labels category i + 1
    int m_nCategoryCount;         // largest point count of the bound series
    BOOL m_bIsNumeric;            // the series' own X values instead of category numbers
    BOOL m_bAllComputed;          // every bound series is computed by a formula
    BOOL m_bTooManyCategories;    // fewer than 2 pixels per category

private:
    void ResetCategoryState();
};
