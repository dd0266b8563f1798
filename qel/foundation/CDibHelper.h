// Walks the pixel rows of a DIB section from the picture's top: for a
// bottom-up DIB (positive height) the first visited row is the last one
// stored. GDI describes top-down DIB sections with a positive height as well,
// so rows are found correctly only where the sign is reported; the library
// therefore makes all its DIB sections bottom-up.
#pragma once
#include <afxwin.h>

class CDibHelper {
public:
    CDibHelper() {}

    // Describes the walk over `hBitmap` starting at `origin` (left, top).
    // FALSE unless the bitmap has bits in memory and 8 bits per pixel or more.
    BOOL AttachBitmap(HBITMAP hBitmap, POINT origin = POINT{0, 0});

    int Width() const { return m_nWidth; }
    int ImageHeight() const { return m_nImageHeight; }
    int BytesPerPixel() const { return m_nBytesPerPixel; }
    int Stride() const { return m_nStride; }
    int Rows() const { return m_nRows; }
    int RowBytes() const { return m_nRowBytes; }
    BOOL IsBottomUp() const { return m_nRowStep < 0; }

    // Row i of the visited region (0 = the region's top), at its left pixel.
    BYTE* RowAt(int i) const { return m_pFirstRow + (ptrdiff_t)i * m_nRowStep; }
    // Sequential walk: First, then Next until it answers NULL.
    BYTE* First() { return m_pCurrentRow = m_nRows > 0 ? m_pFirstRow : NULL; }
    BYTE* Next() {
        if (!m_pCurrentRow || m_pCurrentRow == m_pLastRow) return m_pCurrentRow = NULL;
        return m_pCurrentRow += m_nRowStep;
    }

private:
    BYTE* m_pCurrentRow = NULL;   // row being visited
    BYTE* m_pFirstRow = NULL;     // first visited row (the region's top)
    BYTE* m_pLastRow = NULL;      // last visited row
    int m_nStride = 0;            // bytes from one stored row to the next
    int m_nTop = 0, m_nLeft = 0;  // origin of the visited region, pixels
    int m_nRows = 0;              // number of visited rows
    int m_nRowBytes = 0;          // width x bytes per pixel
    int m_nRowStep = 0;           // +stride top-down, -stride bottom-up
    int m_nImageHeight = 0;       // total rows of the DIB
    int m_nBytesPerPixel = 0;     // 1 to 4
    int m_nWidth = 0;             // pixels per row
};
