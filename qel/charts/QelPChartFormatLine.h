// QelPChartFormatLine: the line or outline format of a chart element: width in
// unscaled units, stroke style, brush (empty: the colour theme's) and the
// owner's scale ratio. The drawn width is width x max(cx, cy) of the ratio.
#pragma once
#include "CQelPBrush.h"
#include "CQelPSize.h"
#include "CQelPStrokeStyle.h"

struct QelPChartFormatLine {
    QelPChartFormatLine() : width(1.0), scaleRatio(1.0, 1.0) {}

    // Width 1, empty brush, round caps and join (2, 2, 2, 2, miter 10, solid,
    // offset 0); the scale ratio is left as it is.
    void Reset();
    // The width a drawing uses: width x the larger of the two ratios.
    double GetDrawnWidth() const;

    double width;                  // unscaled line width
    CQelPStrokeStyle strokeStyle;  // caps, join, dashes
    CQelPBrush brush;              // empty: the theme's colour
    CQelPSize scaleRatio;          // set through the owner's SetScaleRatio
};
