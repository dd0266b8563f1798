// CQelPChartLongSeries: the series of long-data charts (category 14): plain
// arrays of Y and X values with a capacity, of which the first value count
// are in use. This class carries its fields, constructors and defaults; its
// storage operations, column averaging, scrolling and drawing are completed
// with the long-data series and the long-data chart implementation.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartLongSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartLongSeries)

public:
    CQelPChartLongSeries();
    CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nSize, int nGrowBy);

    int m_nValueCount;                 // values in use
    CArray<double, double> m_arLongX;  // capacity slots
    CArray<double, double> m_arLongY;  // capacity slots
    BOOL m_bAveragePerColumn;
    BOOL m_bDrawEveryPoint;
    int m_nReservedLong;  // kept (0)

protected:
    // The same storage under another category (the historical line).
    CQelPChartLongSeries(CQelPChartVisualObject* pChart, int nCategory, int nSize, int nGrowBy);
};
