// Short names for the colour arithmetic the looks' colour models are written
// in: each is the draw manager's operation with the arguments the looks use.
#pragma once

#include "CQelPDrawManager.h"

namespace QelLookColors {

// Lightened or darkened by a ratio, hue and saturation kept.
inline COLORREF Lighten(COLORREF clr, double dblRatio) { return CQelPDrawManager::LightenColor(clr, dblRatio, FALSE); }
inline COLORREF Darken(COLORREF clr, double dblRatio) { return CQelPDrawManager::DarkenColor(clr, dblRatio, FALSE); }
// Every channel scaled by a percentage.
inline COLORREF Pct(COLORREF clr, int nPercent) { return CQelPDrawManager::ScaleColorPercent(clr, nPercent); }
// Weighted mix of two colours, lightness then scaled.
inline COLORREF Mix(COLORREF c1, COLORREF c2, double dblLightness, int w1, int w2) {
    return CQelPDrawManager::MixColorsWeighted(c1, c2, dblLightness, w1, w2);
}

// White on a colour any channel of which is 128 or less, else black: the
// flat looks' text on their accent fills.
inline COLORREF TextOnFill(COLORREF clr) {
    return GetRValue(clr) <= 128 || GetGValue(clr) <= 128 || GetBValue(clr) <= 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace QelLookColors
