#include <algorithm>

#include "QelColorCurves.h"

QelColorCurves::QelColorCurves(int nSize) : m_nSize(std::min(std::max(nSize, 0), 256)) {
    double last = m_nSize > 0 ? m_nSize - 1 : 0;
    m_curveRed.SetInput(0, last, 1.0);
    m_curveGreen.SetInput(0, last, 1.0);
    m_curveBlue.SetInput(0, last, 1.0);
}

BOOL QelColorCurves::BuildPalette() {
    if (m_nSize == 0) return FALSE;
    m_palette.clear();
    std::vector<double> r, g, b;
    m_curveRed.Calculate(r);
    m_curveGreen.Calculate(g);
    m_curveBlue.Calculate(b);
    if ((int)r.size() < m_nSize || (int)g.size() < m_nSize || (int)b.size() < m_nSize) return FALSE;
    m_palette.resize(m_nSize);
    for (int i = 0; i < m_nSize; ++i) {
        m_palette[i].rgbBlue = (BYTE)(int)b[i];
        m_palette[i].rgbGreen = (BYTE)(int)g[i];
        m_palette[i].rgbRed = (BYTE)(int)r[i];
        m_palette[i].rgbReserved = 0;
    }
    return TRUE;
}
