// QelPChartFormatShadow: the drop shadow of a chart element. Options A to G
// are kept and copied for the designer data; nothing in the charts reads them.
#pragma once
#include "CQelPColor.h"

struct QelPChartFormatShadow {
    QelPChartFormatShadow() { SetDefaults(); }

    // Off, grey (169) on light and dark grey (50) on dark backgrounds, 35 %
    // transparent, the series kind's angle, distance 3, options 1, 0, 0, 0, 0, 100, 0.
    void SetDefaults();
    // The transparency percent handed to the graphics manager when the shadow
    // is drawn at the opacity: (1 - (100 - transparency) / 100 x opacity) x 100,
    // truncated.
    int GetDrawnTransparency(double dblOpacity) const;

    int enabled;            // BOOL: the element is drawn a second time as its shadow
    CQelPColor colorLight;  // shadow colour on a background that is not dark
    CQelPColor colorDark;   // shadow colour on a dark background
    int transparency;       // percent, 0 opaque .. 100 invisible
    int angle;              // degrees; negative: the series kind's default
    int distance;           // offset length, times the chart's mean scale ratio
    int optionA;            // kept and copied
    int optionB;            // kept and copied
    int optionC;            // kept and copied
    int optionD;            // kept and copied
    int optionE;            // kept and copied
    int optionF;            // kept and copied
    int optionG;            // kept and copied
};
