// CQelPChartAxisX: the horizontal axis of a chart (ids 2 and 3): categories
// named by the points' category texts, or the series' own X values when it is
// numeric. A category axis with fewer than 2 pixels a category falls back to
// a numeric scale.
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
    BOOL CanPlaceBetweenTicks() const override { return !m_bIsNumeric && !m_bAllComputed; }
    BOOL IsNumeric() const override { return m_bIsNumeric; }
    // Numeric and not in index mode: categories and indexes place the
    // points by their index.
    BOOL IsValueAxis() const override { return m_bIsNumeric && !IsIndexMode(); }
    // Also while labels are forced to the low edge; off on a numeric axis,
    // with too many categories and in index mode.
    BOOL IsBetweenTicks() const override;
    // Categories 1 to the largest point count of the bound series, or the
    // series' values on a numeric axis.
    BOOL CalcDataRange() override;
    // The category count (one more between ticks), or the base count on a
    // numeric axis.
    int CalcIntervalCount(int nHint) override;
    // One unit a category; dates step by the smallest point distance.
    void CalcMajorUnit(CQelPGraphicsManager* pGM, int nHint = -1) override;
    // The largest category name, else the base.
    void CalcLabelSize(CQelPGraphicsManager* pGM) override;
    // The chart's hook, else the category name of the value rounded to a
    // whole category, else the base text.
    void GetLabelText(double dblValue, CString& strText) const override;
    // The numeric flag from the bound series: set by the first that has
    // values of its own in this dimension; all-computed while every one has
    // a formula.
    void UpdateNumericMode();

    CStringArray m_arCategories;  // name i labels category i + 1
    int m_nCategoryCount;         // largest point count of the bound series
    BOOL m_bIsNumeric;            // the series' own X values instead of category numbers
    BOOL m_bAllComputed;          // every bound series is computed by a formula
    BOOL m_bTooManyCategories;    // fewer than 2 pixels per category
    BOOL m_bCategoryFallback;     // too many categories switch to the base scale

protected:
    // The numeric mode, then the range of the bound series' own values from
    // categories 1 (values 0) on; a category range starts at 1 at the most.
    void CalcValueDataRange();
    // Category axes widen their range to a value the cross axis crosses at.
    void IncludeCrossValue(double& dblMin, double& dblMax) const;

private:
    void ResetCategoryState();
    // The X fields of a reset and of a cleared scale state.
    void ResetXDefaults();
};
