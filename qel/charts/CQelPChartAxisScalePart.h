// CQelPChartAxisScalePart: one continuous piece of an axis scale between
// breaks: its value range and share of the axis length, the gap and style of
// the break after it, and the scale, units and screen span computed for it.
#pragma once
#include <float.h>

#include "QelPChartFormatArea.h"

struct CQelPChartAxisScalePart {
    CQelPChartAxisScalePart()
        : valid(0),
          minValue(0.0),
          maxValue(0.0),
          startPercent(0.0),
          endPercent(100.0),
          gap(8),
          style(2),
          scaleMin(DBL_MAX),
          scaleMax(DBL_MAX),
          majorUnit(0.0),
          minorUnit(0.0),
          screenStart(0.0),
          screenEnd(0.0),
          valueCount(1),
          labelWidth(16.0),
          labelHeight(16.0) {}

    // The scale minimum, the part's minimum value while unset (DBL_MAX).
    double GetScaleMinimum() const { return scaleMin == DBL_MAX ? minValue : scaleMin; }
    // The scale maximum, the part's maximum value while unset (DBL_MAX).
    double GetScaleMaximum() const { return scaleMax == DBL_MAX ? maxValue : scaleMax; }
    double GetSpan() const { return GetScaleMaximum() - GetScaleMinimum(); }

    int valid;                   // BOOL: the part is in use
    double minValue;             // lowest value of the part
    double maxValue;             // highest value of the part
    double startPercent;         // start along the axis length, percent
    double endPercent;           // end along the axis length, percent
    int gap;                     // pixels after the part
    int style;                   // style of the break after the part
    QelPChartFormatArea format;  // fill of the break after the part
    double scaleMin;             // DBL_MAX: minValue
    double scaleMax;             // DBL_MAX: maxValue
    double majorUnit;            // of the part's scale
    double minorUnit;            // of the part's scale
    double screenStart;          // screen coordinate of the start
    double screenEnd;            // screen coordinate of the end
    int valueCount;              // number of values in the part
    double labelWidth;           // measured label size
    double labelHeight;
};
