// Helpers shared by the sources of CQelPToolBarImages (object and process-wide
// state, loading, conversion, saving, drawing) and by no other class: bitmap
// facts, strip bitmaps of a given depth, and the 3-D colour mapping used both
// when a strip is loaded and when it is converted. Defined in
// CQelPToolBarImages.cpp unless said otherwise.
#pragma once
#include <afxwin.h>

#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace QelStrip {

int BitmapDepth(HBITMAP hbm);
CSize BitmapSize(HBITMAP hbm);
// A 32-bit DIB section with bits in memory, described.
bool Dib32(HBITMAP hbm, DIBSECTION& ds);

// The transparent colour of a strip, the button face where it has none.
inline COLORREF OrFace(COLORREF clr) { return clr == QelNoColor ? g_QelGlobalData.clrBtnFace : clr; }
// The screen can show the faded, shadow and grey variants.
inline BOOL ScreenAllowsEffects() { return g_QelGlobalData.nBitsPerPixel > 8 && g_QelGlobalData.bIsWin2000Plus; }

// A DIB section of the given depth (24 or 32 here) and size, bottom-up.
HBITMAP CreateDibOfDepth(int bpp, int w, int h, void** ppBits = NULL);
// A bitmap to hold bpp-deep images: a DIB section for 24 and 32 bits (so that
// alpha and direct pixel access survive), else a bitmap compatible with the
// screen.
HBITMAP CreateStripBitmap(int bpp, int w, int h);
// Copies `src` (whole) into `dst` at (x, y).
void BlitBitmap(HBITMAP dst, int x, int y, HBITMAP src, CSize size);

// The directory of the program, with a trailing separator.
CString ProgramDirectory();
bool EndsWithNoCase(const CString& s, LPCWSTR suffix);

// Maps the standard greys of a bitmap to the current 3-D colours (or clrSrc
// to clrDest when clrSrc is given); may replace a bitmap that is not a DIB
// section by an edited copy. Defined in CQelPToolBarImagesConvert.cpp.
BOOL MapBitmapTo3dColors(HBITMAP& hbm, BOOL bRgbQuad, COLORREF clrSrc, COLORREF clrDest);

}  // namespace QelStrip
