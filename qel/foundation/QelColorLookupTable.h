// Per-channel colour lookup: plane 0 maps blue, plane 1 green, plane 2 red.
#pragma once
#include <windows.h>

class QelColorLookupTable {
public:
    QelColorLookupTable();  // identity

    // Turns the table into a colouring of grey levels in the hue of `clr`
    // with its saturation scaled by nPercent (0 or less: unchanged).
    void Colorize(COLORREF clr, int nPercent);

    BYTE m_planes[3][256];
};
