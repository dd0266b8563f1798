// Pixel-level services on GDI bitmaps owned by the caller: colour mapping,
// shading, grey conversion, brightness, quarter turns and icon conversion.
// 24- and 32-bit DIB sections are processed in place through their bits; other
// bitmaps pixel by pixel through GDI. In a 32-bit bitmap with alpha the colour
// is premultiplied: no channel may exceed the alpha, and effects keep it so.
// Pixels of the transparent colour (a COLORREF, -1 for none) are left alone;
// the opaque flag makes 32-bit pixels count as 24-bit ones (alpha ignored).
#pragma once
#include <windows.h>

#include "QelColorLookupTable.h"

BOOL MapBitmapColors(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, const QelColorLookupTable& table,
                     BOOL bGray);
BOOL ShadeBitmap(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, double dblAmount);
BOOL GrayBitmap(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, double dblFactor);
BOOL ScaleBitmapBrightness(HBITMAP hbm, COLORREF clrTransparent, double dblFactor);
// pixel: blue, green, red bytes. Scales the channels down so that none
// exceeds the limit.
void ClampColorToLimit(BYTE* pixel, BYTE limit);
// A new bitmap turned by a quarter, clockwise on screen with the flag and
// counter-clockwise without it, whether its pixels are turned in memory (24-
// and 32-bit DIB sections) or through GDI (the control renderer turns its
// nine-grid margins to match); the caller deletes it. NULL on failure.
HBITMAP RotateBitmap(HBITMAP hbm, BOOL bClockwise);
// A new 32-bit bitmap with alpha drawn from the icon; the caller deletes it.
HBITMAP IconToBitmap32(HICON hIcon);
