// Drawing helpers shared by the smart-docking markers, the central group and
// the place marker: whether layered windows are available, the 32-bit
// top-down images handed to UpdateLayeredWindow and their alpha.
#pragma once
#include <afxwin.h>

namespace QelSmartDockingDraw {

// The system offers layered windows (both entry points bound).
BOOL LayeredWindowsAvailable();

// A 32-bit top-down image of cx x cy filled with a colour; ppBits receives
// its pixels (0xAARRGGBB words, row by row from the top).
HBITMAP CreateImage(int cx, int cy, COLORREF clrFill, DWORD** ppBits);

// Pixels of clrTransparent become fully transparent, every other pixel
// opaque (the GDI drawing into the image left its alpha at 0).
void KeyToAlpha(DWORD* pBits, int cx, int cy, COLORREF clrTransparent);

// The pixels of a rectangle of the image take a constant alpha
// (premultiplied: the colour channels are scaled with it).
void ScaleAlpha(DWORD* pBits, int cx, int cy, const CRect& rect, BYTE alpha);

// Hands the image to a layered window at its current place: ULW_ALPHA,
// AC_SRC_OVER, per-pixel alpha with the constant alpha.
BOOL PushLayered(CWnd* pWnd, HBITMAP hImage, int cx, int cy, BYTE constantAlpha);

// The smart-docking colours of the look: fill and border.
void LookColors(COLORREF& clrFill, COLORREF& clrBorder);

}  // namespace QelSmartDockingDraw
