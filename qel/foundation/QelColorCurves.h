// A palette built from three channel curves (red, green, blue) over the
// palette's indexes.
#pragma once
#include <windows.h>

#include <vector>

#include "CQelPTransferFunction.h"

class QelColorCurves {
public:
    explicit QelColorCurves(int nSize = 256);

    // (Re)builds the palette: entry i = the three curves sampled at i. FALSE
    // when the size is 0 or a curve has no points.
    BOOL BuildPalette();

    int Size() const { return m_nSize; }
    const RGBQUAD* Palette() const { return m_palette.empty() ? NULL : m_palette.data(); }

    CQelPTransferFunction m_curveRed;
    CQelPTransferFunction m_curveGreen;
    CQelPTransferFunction m_curveBlue;

private:
    int m_nSize;                     // palette entries, 0..256
    std::vector<RGBQUAD> m_palette;  // blue, green, red, 0 per entry
};
