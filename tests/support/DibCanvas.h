// A 32-bit top-down DIB section selected into a memory DC: tests draw into it
// with GDI (or through a control's paint code) and read pixels back.
#pragma once
#include <windows.h>
#include <cstdint>

class DibCanvas {
public:
    DibCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The raw 0xAARRGGBB value at (x, y), y counted from the top.
    uint32_t Raw(int x, int y) const { return bits_[y * width_ + x]; }
    // The pixel as a COLORREF (alpha dropped).
    COLORREF Pixel(int x, int y) const;
    void Fill(COLORREF color);
    // Writes the canvas as a 24-bit BMP, for looking at a failure.
    bool SaveBmp(const wchar_t* path) const;

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
};
