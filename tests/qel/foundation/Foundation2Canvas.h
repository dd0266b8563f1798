// A 32-bit top-down DIB section in a memory DC wrapped by a CDC, for the
// drawing tests of the draw manager, image strips and renderers: pixels are
// read and written as raw 0xAARRGGBB words, y counted from the top.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <cstdlib>

class Foundation2Canvas {
public:
    Foundation2Canvas(int w, int h, uint32_t fill = 0xFFFFFFFF) : w_(w), h_(h) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        hdc_ = ::CreateCompatibleDC(NULL);
        hbm_ = ::CreateDIBSection(hdc_, &bi, DIB_RGB_COLORS, (void**)&bits_, NULL, 0);
        old_ = ::SelectObject(hdc_, hbm_);
        dc_.Attach(hdc_);
        SetAll(fill);
    }
    ~Foundation2Canvas() {
        dc_.Detach();
        ::SelectObject(hdc_, old_);
        ::DeleteObject(hbm_);
        ::DeleteDC(hdc_);
    }
    Foundation2Canvas(const Foundation2Canvas&) = delete;
    Foundation2Canvas& operator=(const Foundation2Canvas&) = delete;

    CDC& dc() { return dc_; }
    int width() const { return w_; }
    int height() const { return h_; }
    uint32_t Raw(int x, int y) const {
        ::GdiFlush();
        return bits_[y * w_ + x];
    }
    // The pixel as a COLORREF, alpha dropped.
    COLORREF Pixel(int x, int y) const {
        uint32_t v = Raw(x, y);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    void Set(int x, int y, uint32_t v) {
        ::GdiFlush();
        bits_[y * w_ + x] = v;
    }
    void SetAll(uint32_t v) {
        ::GdiFlush();
        for (int i = 0; i < w_ * h_; ++i) bits_[i] = v;
    }
    bool SameAs(const Foundation2Canvas& o) const {
        ::GdiFlush();
        for (int i = 0; i < w_ * h_; ++i)
            if ((bits_[i] & 0xFFFFFF) != (o.bits_[i] & 0xFFFFFF)) return false;
        return true;
    }

private:
    int w_, h_;
    HDC hdc_ = NULL;
    HBITMAP hbm_ = NULL;
    HGDIOBJ old_ = NULL;
    uint32_t* bits_ = NULL;
    CDC dc_;
};

// Colours equal within `tol` per channel (blending may round by 1).
inline bool Near(COLORREF a, COLORREF b, int tol = 1) {
    return std::abs((int)GetRValue(a) - (int)GetRValue(b)) <= tol &&
           std::abs((int)GetGValue(a) - (int)GetGValue(b)) <= tol &&
           std::abs((int)GetBValue(a) - (int)GetBValue(b)) <= tol;
}
