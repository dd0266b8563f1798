// CQelPChartValue: one value component of a chart data point: the value, its
// empty flag and the axis the chart's stacking code ties it to (NULL for plain
// data). The default record is the empty value (NULL, TRUE, 0.0); an empty
// value reads as 0 where a number is needed.
//
// Value components: 0 Y, 1 X, 2 Z, 3 the second value (range end, bubble
// size, slice offset, lower error), 4 the third ternary component; percent
// series compute 6 (share in percent), 8 (sum of grouped small slices) and 9
// (that sum in percent).
#pragma once
#include <afx.h>

class CQelPChartAxis;

struct CQelPChartValue {
    enum Component {
        ComponentY = 0,
        ComponentX = 1,
        ComponentZ = 2,
        ComponentSecond = 3,
        ComponentThird = 4,
        ComponentPercent = 6,
        ComponentGroupSum = 8,
        ComponentGroupPercent = 9,
    };

    CQelPChartValue() : axis(NULL), empty(TRUE), value(0.0) {}
    CQelPChartValue(CQelPChartAxis* pAxis, BOOL bEmpty, double dblValue)
        : axis(pAxis), empty(bEmpty), value(dblValue) {}
    // A present value tied to no axis.
    explicit CQelPChartValue(double dblValue) : axis(NULL), empty(FALSE), value(dblValue) {}

    bool operator==(const CQelPChartValue& o) const { return axis == o.axis && empty == o.empty && value == o.value; }
    bool operator!=(const CQelPChartValue& o) const { return !(*this == o); }

    CQelPChartAxis* axis;  // the axis of a stacking record, NULL for data
    BOOL empty;            // TRUE: no value
    double value;          // the value
};
