#include <algorithm>

#include "CQelPDrawManager.h"
#include "QelColorLookupTable.h"

QelColorLookupTable::QelColorLookupTable() {
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 256; ++i) m_planes[p][i] = (BYTE)i;
}

void QelColorLookupTable::Colorize(COLORREF clr, int nPercent) {
    if (nPercent <= 0) return;
    double H, S, L;
    CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
    double sat = std::min(nPercent, 100) / 100.0 * S;
    double d = (0.299 * GetRValue(clr) + 0.587 * GetGValue(clr) + 0.114 * GetBValue(clr)) / 255;
    for (int i = 0; i < 256; ++i) {
        double e = (0.299 * m_planes[2][i] + 0.587 * m_planes[1][i] + 0.114 * m_planes[0][i]) / 127.5;
        double l = e <= 1 ? e * d : (e - 1) * (1 - d) + d;
        COLORREF c = CQelPDrawManager::HlsToRgb(H, l, sat);
        m_planes[0][i] = GetBValue(c);
        m_planes[1][i] = GetGValue(c);
        m_planes[2][i] = GetRValue(c);
    }
}
