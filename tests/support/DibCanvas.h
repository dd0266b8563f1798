// A 32-bit top-down DIB section selected into a memory DC: tests draw into it
// with GDI, through a CDC (the library's drawing code) or through a control's
// paint code, and read the pixels back, y counted from the top.
//
// Pixels are read as COLORREFs (Pixel) or as the raw 0xAARRGGBB words of the
// section (Raw); code that blends with alpha needs the raw words, and a canvas
// for it is filled with one (DibCanvas c(16, 16, DibCanvas::Argb(0));).
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

class DibCanvas {
public:
    // A raw 0xAARRGGBB word, alpha included.
    struct Argb {
        explicit Argb(uint32_t v) : value(v) {}
        uint32_t value;
    };

    // Filled with `fill`, fully opaque.
    DibCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    // Filled with the raw word `fill`.
    DibCanvas(int width, int height, Argb fill);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    // The memory DC as a class-library device context.
    CDC& cdc();
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The raw 0xAARRGGBB value at (x, y).
    uint32_t Raw(int x, int y) const;
    void SetRaw(int x, int y, uint32_t v);
    // The pixel as a COLORREF (alpha dropped).
    COLORREF Pixel(int x, int y) const;
    void Fill(COLORREF color);
    void FillRaw(uint32_t v);
    // Every pixel has the colour of the same pixel of `other` (a canvas of
    // the same size); alpha is not compared.
    bool SameColors(const DibCanvas& other) const;
    // The pixels of the colour (CountOther: of any other colour) in the
    // rectangle, clipped to the canvas, or in the whole canvas.
    int Count(COLORREF color) const;
    int Count(COLORREF color, const RECT& rect) const;
    int CountOther(COLORREF color) const;
    int CountOther(COLORREF color, const RECT& rect) const;
    // The pixels of one colour's family: strong (above 160) in the channel
    // (0 red, 1 green, 2 blue) and weak (below 90) in the other two.
    int CountOfChannel(int channel) const;
    // Writes the canvas as a 24-bit BMP, for looking at a failure.
    bool SaveBmp(const wchar_t* path) const;

private:
    void Create();
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
    std::unique_ptr<CDC> cdc_;  // attached to dc_ on first use
};

// A top-down DIB section of cx x cy pixels and the given depth; its bits in
// *ppBits. NULL when it cannot be made.
inline HBITMAP TopDownDib(int cx, int cy, int bits, void** ppBits) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = (WORD)bits;
    return ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, ppBits, NULL, 0);
}

// A 32-bit top-down DIB section of cx x cy pixels, each opaque in the colour
// colorAt(x, y) answers, for code that takes a bitmap; the caller deletes it.
template <class ColorAt>
HBITMAP OpaqueBitmap(int cx, int cy, ColorAt colorAt) {
    void* pBits = nullptr;
    HBITMAP hbm = TopDownDib(cx, cy, 32, &pBits);
    if (hbm == NULL) return NULL;
    uint32_t* px = static_cast<uint32_t*>(pBits);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            const COLORREF c = colorAt(x, y);
            px[y * cx + x] = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    return hbm;
}

// A 24-bit top-down DIB section of cx x cy pixels of one colour, without the
// alpha byte that Wine's flood fill and transparent copy compare along with
// the colour in a 32-bit one; the caller deletes it.
inline HBITMAP SolidBitmap24(int cx, int cy, COLORREF color) {
    void* pBits = nullptr;
    HBITMAP hbm = TopDownDib(cx, cy, 24, &pBits);
    if (hbm == NULL) return NULL;
    const int stride = (cx * 3 + 3) & ~3;
    BYTE* row = static_cast<BYTE*>(pBits);
    for (int y = 0; y < cy; y++, row += stride)
        for (int x = 0; x < cx; x++) {
            row[x * 3] = GetBValue(color);
            row[x * 3 + 1] = GetGValue(color);
            row[x * 3 + 2] = GetRValue(color);
        }
    return hbm;
}

// The pixel at (x, y) from the top of any bitmap, read through GDI (the
// bitmap must not be selected into another DC).
inline COLORREF BitmapPixel(HBITMAP hbm, int x, int y) {
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    COLORREF c = ::GetPixel(hdc, x, y);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return c;
}

// Copies the window's whole area (non-client included), as its window DC
// shows it, to the canvas's origin.
void CopyWindowArea(HWND hwnd, DibCanvas& canvas);

// Colours equal within `tol` per channel (blending may round by 1).
inline bool NearColor(COLORREF a, COLORREF b, int tol = 1) {
    return std::abs((int)GetRValue(a) - (int)GetRValue(b)) <= tol &&
           std::abs((int)GetGValue(a) - (int)GetGValue(b)) <= tol &&
           std::abs((int)GetBValue(a) - (int)GetBValue(b)) <= tol;
}
