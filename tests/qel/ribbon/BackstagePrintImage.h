// The library's Print button image, which the backstage tests load and
// recolour (tools/glyphs/make_backstage.py): 32 x 32; on row 15 the
// printer's body (150, 150, 150) holds an accent bar (43, 87, 154) from x 5
// to 8.
#pragma once
#include <afxwin.h>

#include "CQelPToolBarImages.h"
#include "DibCanvas.h"

const UINT kPrintImage = 17149;
const COLORREF kPrintImageBody = RGB(150, 150, 150);
const COLORREF kPrintImageAccent = RGB(43, 87, 154);
// How far a pixel of the image may stray from these colours, per channel
// (the strip's alpha blending): NearColor's tolerance.
const int kPrintImageTolerance = 2;

// The strip's image drawn at the origin of a white 32 x 32 canvas.
inline COLORREF StripImagePixel(CQelPToolBarImages& images, int x, int y) {
    DibCanvas canvas(32, 32);
    images.DrawEx(&canvas.cdc(), CRect(0, 0, 32, 32), 0);
    return canvas.Pixel(x, y);
}
