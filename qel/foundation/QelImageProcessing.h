// Pixel-level services on GDI bitmaps owned by the caller: colour mapping,
// shading, grey conversion, brightness, quarter turns and icon conversion.
// 24- and 32-bit DIB sections are processed in place through their bits; other
// bitmaps pixel by pixel through GDI. In a 32-bit bitmap with alpha the colour
// is premultiplied: no channel may exceed the alpha, and effects keep it so.
// Pixels of the transparent colour (a COLORREF, -1 for none) are left alone;
// the opaque flag makes 32-bit pixels count as 24-bit ones (alpha ignored).
//
// QelForEachDibPixel and QelForEachDibPixel32 are the library's one walk over
// the pixels of a DIB section: the image strips, the draw manager and the
// effects here all loop over pixels through them.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CDibHelper.h"
#include "QelColorLookupTable.h"

namespace QelPixelWalk {
// fn(px) for the cx x cy pixels from the walk's origin (rows clipped to the
// bitmap; the caller clips the width), rows from the picture's top, after
// GDI's pending drawing is flushed so that the bits are current.
template <class Fn>
void Walk(const CDibHelper& dib, int cx, int cy, Fn&& fn) {
    ::GdiFlush();
    const int bpp = dib.BytesPerPixel();
    for (int y = 0; y < cy && y < dib.Rows(); ++y) {
        BYTE* p = dib.RowAt(y);
        for (int x = 0; x < cx; ++x, p += bpp) fn(p);
    }
}
}  // namespace QelPixelWalk

// fn(BYTE* px, int nBytesPerPixel) for every pixel of a 24- or 32-bit DIB
// section (px: blue, green, red and, at 32 bits, alpha). FALSE, visiting
// nothing, for any other bitmap.
template <class Fn>
BOOL QelForEachDibPixel(HBITMAP hbm, Fn fn) {
    CDibHelper dib;
    if (!dib.AttachBitmap(hbm) || dib.BytesPerPixel() < 3) return FALSE;
    const int bpp = dib.BytesPerPixel();
    QelPixelWalk::Walk(dib, dib.Width(), dib.Rows(), [&](BYTE* p) { fn(p, bpp); });
    return TRUE;
}

// fn(uint32_t& px) for every pixel of a 32-bit DIB section (px: 0xAARRGGBB),
// or only for those inside *pRect (clipped to the bitmap) when it is given.
// FALSE, visiting nothing, for any other bitmap or a rectangle starting
// outside it.
template <class Fn>
BOOL QelForEachDibPixel32(HBITMAP hbm, Fn fn, const RECT* pRect = NULL) {
    CDibHelper dib;
    POINT origin = {pRect ? pRect->left : 0, pRect ? pRect->top : 0};
    if (!dib.AttachBitmap(hbm, origin) || dib.BytesPerPixel() != 4) return FALSE;
    int cx = dib.Width() - origin.x, cy = dib.Rows();
    if (pRect) {
        if (pRect->right - pRect->left < cx) cx = pRect->right - pRect->left;
        if (pRect->bottom - pRect->top < cy) cy = pRect->bottom - pRect->top;
    }
    QelPixelWalk::Walk(dib, cx, cy, [&](BYTE* p) { fn(*reinterpret_cast<uint32_t*>(p)); });
    return TRUE;
}

// The same walk, pixel by pixel through GDI, for bitmaps whose bits are not in
// memory or are fewer than 24 a pixel: fn(COLORREF c, COLORREF& out) answers
// whether the pixel takes the colour out. FALSE when the bitmap cannot be
// described or no memory DC can be made.
template <class Fn>
BOOL QelForEachBitmapPixelGdi(HBITMAP hbm, Fn fn) {
    BITMAP bm = {};
    if (!hbm || !::GetObjectW(hbm, sizeof(bm), &bm)) return FALSE;
    HDC hdc = ::CreateCompatibleDC(NULL);
    if (!hdc) return FALSE;
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    const int cy = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < bm.bmWidth; ++x) {
            COLORREF out;
            if (fn(::GetPixel(hdc, x, y), out)) ::SetPixel(hdc, x, y, out);
        }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return TRUE;
}

// Makes every pixel of a 32-bit DIB section opaque, but those of colour
// clrKey (unless it is QelNoColor), which become fully transparent (all
// zero): a bitmap drawn without alpha, made ready for blending.
BOOL MakeOpaqueExceptKey(HBITMAP hbm, COLORREF clrKey);

BOOL MapBitmapColors(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, const QelColorLookupTable& table, BOOL bGray);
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
