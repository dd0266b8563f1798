#include "CDibHelper.h"

BOOL CDibHelper::AttachBitmap(HBITMAP hBitmap, POINT origin) {
    *this = CDibHelper();
    if (!hBitmap) return FALSE;
    DIBSECTION ds = {};
    int n = ::GetObjectW(hBitmap, sizeof(ds), &ds);
    BITMAP& bm = ds.dsBm;
    bool bottomUp;
    if (n == sizeof(DIBSECTION) && bm.bmBits && bm.bmBitsPixel >= 8) {
        bottomUp = ds.dsBmih.biHeight > 0;
    } else {
        if (n < (int)sizeof(BITMAP) || !bm.bmBits || bm.bmBitsPixel < 8) return FALSE;
        bottomUp = false;
    }
    m_nWidth = bm.bmWidth;
    m_nImageHeight = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    m_nBytesPerPixel = bm.bmBitsPixel / 8;
    m_nStride = (m_nWidth * bm.bmBitsPixel + 31) / 32 * 4;
    m_nLeft = origin.x < 0 ? 0 : origin.x;
    m_nTop = origin.y < 0 ? 0 : origin.y;
    if (m_nLeft > m_nWidth || m_nTop > m_nImageHeight) return FALSE;
    m_nRows = m_nImageHeight - m_nTop;
    m_nRowBytes = m_nWidth * m_nBytesPerPixel;
    BYTE* bits = (BYTE*)bm.bmBits;
    if (bottomUp) {
        m_nRowStep = -m_nStride;
        m_pFirstRow = bits + (ptrdiff_t)(m_nImageHeight - 1 - m_nTop) * m_nStride;
    } else {
        m_nRowStep = m_nStride;
        m_pFirstRow = bits + (ptrdiff_t)m_nTop * m_nStride;
    }
    m_pFirstRow += m_nLeft * m_nBytesPerPixel;
    m_pLastRow = m_nRows > 0 ? m_pFirstRow + (ptrdiff_t)(m_nRows - 1) * m_nRowStep : m_pFirstRow;
    return TRUE;
}
