#include <algorithm>

#include "DibCanvas.h"

DibCanvas::DibCanvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    Create();
    Fill(fill);
}

DibCanvas::DibCanvas(int width, int height, Argb fill) : width_(width), height_(height) {
    Create();
    FillRaw(fill.value);
}

void DibCanvas::Create() {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width_;
    bi.bmiHeader.biHeight = -height_;  // top-down: row 0 is the top line
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    old_ = SelectObject(dc_, bitmap_);
}

DibCanvas::~DibCanvas() {
    if (cdc_) cdc_->Detach();
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

CDC& DibCanvas::cdc() {
    if (!cdc_) {
        cdc_.reset(new CDC);
        cdc_->Attach(dc_);
    }
    return *cdc_;
}

uint32_t DibCanvas::Raw(int x, int y) const {
    GdiFlush();
    return bits_[y * width_ + x];
}

void DibCanvas::SetRaw(int x, int y, uint32_t v) {
    GdiFlush();
    bits_[y * width_ + x] = v;
}

COLORREF DibCanvas::Pixel(int x, int y) const {
    uint32_t v = Raw(x, y);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void DibCanvas::Fill(COLORREF color) {
    FillRaw(0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
}

void DibCanvas::FillRaw(uint32_t v) {
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = v;
}

bool DibCanvas::SameColors(const DibCanvas& other) const {
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i)
        if ((bits_[i] & 0xFFFFFF) != (other.bits_[i] & 0xFFFFFF)) return false;
    return true;
}

int DibCanvas::Count(COLORREF color) const { return Count(color, RECT{0, 0, width_, height_}); }

int DibCanvas::Count(COLORREF color, const RECT& rect) const {
    const int left = std::max(0, (int)rect.left), right = std::min(width_, (int)rect.right);
    const int top = std::max(0, (int)rect.top), bottom = std::min(height_, (int)rect.bottom);
    // Pixel() never answers a COLORREF with a high byte.
    if (color >> 24) return 0;
    const uint32_t raw = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    GdiFlush();
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += (bits_[y * width_ + x] & 0xFFFFFF) == raw;
    return n;
}

int DibCanvas::CountOther(COLORREF color) const { return width_ * height_ - Count(color); }

int DibCanvas::CountOther(COLORREF color, const RECT& rect) const {
    const int width = std::min(width_, (int)rect.right) - std::max(0, (int)rect.left);
    const int height = std::min(height_, (int)rect.bottom) - std::max(0, (int)rect.top);
    return width > 0 && height > 0 ? width * height - Count(color, rect) : 0;
}

int DibCanvas::CountOfChannel(int channel) const {
    int n = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const COLORREF c = Pixel(x, y);
            const int v[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
            if (v[channel] > 160 && v[(channel + 1) % 3] < 90 && v[(channel + 2) % 3] < 90) ++n;
        }
    return n;
}

bool DibCanvas::SaveBmp(const wchar_t* path) const {
    GdiFlush();
    const int stride = (width_ * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof(ih);
    ih.biWidth = width_;
    ih.biHeight = height_;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + stride * height_;
    HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD n;
    WriteFile(f, &fh, sizeof(fh), &n, nullptr);
    WriteFile(f, &ih, sizeof(ih), &n, nullptr);
    BYTE* row = new BYTE[stride]();
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            uint32_t v = bits_[y * width_ + x];
            row[x * 3] = v & 0xFF;
            row[x * 3 + 1] = (v >> 8) & 0xFF;
            row[x * 3 + 2] = (v >> 16) & 0xFF;
        }
        WriteFile(f, row, stride, &n, nullptr);
    }
    delete[] row;
    CloseHandle(f);
    return true;
}

void CopyWindowArea(HWND hwnd, DibCanvas& canvas) {
    RECT rect;
    ::GetWindowRect(hwnd, &rect);
    HDC hdc = ::GetWindowDC(hwnd);
    ::BitBlt(canvas.dc(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(hwnd, hdc);
}
