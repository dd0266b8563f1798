// Colour arithmetic the chart themes and series colour sets build their
// brushes with: copies of a colour made lighter, darker or of another HLS
// lightness (CQelPColor's rules; the empty colour stays empty).
#pragma once
#include "CQelPColor.h"

inline CQelPColor ChartColorLighter(CQelPColor clr, double dblRatio) {
    clr.MakeLighter(dblRatio);
    return clr;
}

inline CQelPColor ChartColorDarker(CQelPColor clr, double dblRatio) {
    clr.MakeDarker(dblRatio);
    return clr;
}

inline CQelPColor ChartColorWithLightness(CQelPColor clr, double dblLightness) {
    clr.SetLightness(dblLightness);
    return clr;
}
