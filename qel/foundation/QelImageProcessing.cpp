#include <algorithm>
#include <cmath>
#include <functional>

#include "CDibHelper.h"
#include "CQelPDrawManager.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

namespace {

int BitsPerPixel(HBITMAP hbm) {
    BITMAP bm = {};
    if (!hbm || !::GetObjectW(hbm, sizeof(bm), &bm)) return 0;
    return bm.bmBitsPixel;
}

// Applies fn to every eligible pixel (blue, green, red bytes). fn answers the
// new colour as a COLORREF. 24-bit pixels (all pixels with bOpaque) are
// eligible when they differ from the transparent colour; 32-bit ones when
// their alpha is not 0, and they are clamped to their alpha afterwards.
// Bitmaps without bits in memory go through GetPixel/SetPixel.
void ForEachPixel(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, const std::function<COLORREF(COLORREF)>& fn) {
    if (QelForEachDibPixel(hbm, [&](BYTE* p, int bpp) {
            COLORREF c = RGB(p[2], p[1], p[0]);
            bool alpha = bpp == 4 && !bOpaque;
            if (alpha) {
                if (p[3] == 0) return;
            } else if (clrTransparent != QelNoColor && c == clrTransparent) {
                return;
            }
            COLORREF n = fn(c);
            p[0] = GetBValue(n), p[1] = GetGValue(n), p[2] = GetRValue(n);
            if (alpha) ClampColorToLimit(p, p[3]);
        }))
        return;
    QelForEachBitmapPixelGdi(hbm, [&](COLORREF c, COLORREF& out) {
        if (clrTransparent != QelNoColor && c == clrTransparent) return false;
        out = fn(c);
        return true;
    });
}

}  // namespace

void ClampColorToLimit(BYTE* pixel, BYTE limit) {
    if (limit == 255) return;
    BYTE mx = std::max(pixel[0], std::max(pixel[1], pixel[2]));
    if (mx <= limit) return;
    double f = (double)limit / mx;
    for (int i = 0; i < 3; ++i) pixel[i] = (BYTE)std::min<int>(limit, (int)(pixel[i] * f));
}

BOOL MakeOpaqueExceptKey(HBITMAP hbm, COLORREF clrKey) {
    uint32_t key = CQelPDrawManager::PixelFromColor(clrKey) & 0xFFFFFF;
    return QelForEachDibPixel32(hbm, [&](uint32_t& px) {
        uint32_t c = px & 0xFFFFFF;
        px = (clrKey != QelNoColor && c == key) ? 0 : (c | 0xFF000000u);
    });
}

BOOL MapBitmapColors(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, const QelColorLookupTable& table, BOOL bGray) {
    if (BitsPerPixel(hbm) <= 15) return FALSE;
    ForEachPixel(hbm, clrTransparent, bOpaque, [&](COLORREF c) {
        int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        if (bGray) r = g = b = (299 * r + 587 * g + 114 * b) / 1000;
        return RGB(table.m_planes[2][r], table.m_planes[1][g], table.m_planes[0][b]);
    });
    return TRUE;
}

BOOL ShadeBitmap(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, double dblAmount) {
    if (BitsPerPixel(hbm) < 16) return FALSE;
    if (dblAmount < 0) return TRUE;
    COLORREF target = RGB(0, 0, 0);
    double p = dblAmount;
    if (dblAmount > 1) {
        target = RGB(255, 255, 255);
        p = std::min(dblAmount, 2.0) - 1;
    }
    int percent = std::min(100, std::max(0, (int)std::floor(p * 100 + 0.5)));
    ForEachPixel(hbm, clrTransparent, bOpaque,
                 [&](COLORREF c) { return CQelPDrawManager::MixColors(target, c, percent); });
    return TRUE;
}

BOOL GrayBitmap(HBITMAP hbm, COLORREF clrTransparent, BOOL bOpaque, double dblFactor) {
    int bpp = BitsPerPixel(hbm);
    if (bpp < 4) return FALSE;
    double x = std::min(dblFactor, 2.0);
    double wr = 0.299 * x, wg = 0.587 * x, wb = 0.114 * x;
    if (dblFactor < 0) wr = wg = wb = 0;
    if (bpp > 8) {
        ForEachPixel(hbm, clrTransparent, bOpaque, [&](COLORREF c) {
            BYTE g = QelClampByte(wr * GetRValue(c) + wg * GetGValue(c) + wb * GetBValue(c));
            return RGB(g, g, g);
        });
        return TRUE;
    }
    ForEachPixel(hbm, clrTransparent, bOpaque, [&](COLORREF c) {
        double H, S, L;
        CQelPDrawManager::RgbToHls(c, &H, &S, &L);
        int v = QelClampByte(L * (dblFactor < 0 ? 0 : x) * 255);
        BYTE g = v < 64 ? 0 : v < 128 ? 128 : v < 255 ? 192 : 255;
        return RGB(g, g, g);
    });
    return TRUE;
}

BOOL ScaleBitmapBrightness(HBITMAP hbm, COLORREF clrTransparent, double dblFactor) {
    if (dblFactor == 1) return TRUE;
    CDibHelper dib;
    if (!dib.AttachBitmap(hbm) || dib.BytesPerPixel() < 3) return FALSE;
    ForEachPixel(hbm, clrTransparent, FALSE, [&](COLORREF c) {
        return dblFactor > 1 ? CQelPDrawManager::LightenColor(c, dblFactor - 1, TRUE)
                             : CQelPDrawManager::DarkenColor(c, dblFactor, TRUE);
    });
    return TRUE;
}

HBITMAP RotateBitmap(HBITMAP hbm, BOOL bClockwise) {
    DIBSECTION ds = {};
    int n = hbm ? ::GetObjectW(hbm, sizeof(ds), &ds) : 0;
    if (n == 0) return NULL;
    int w = ds.dsBm.bmWidth, h = std::abs(ds.dsBm.bmHeight);
    int bpp = ds.dsBm.bmBitsPixel;
    if (n == sizeof(DIBSECTION) && ds.dsBm.bmBits && (bpp == 24 || bpp == 32)) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = h;
        bi.bmiHeader.biHeight = ds.dsBmih.biHeight < 0 ? -w : w;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = (WORD)bpp;
        bi.bmiHeader.biCompression = BI_RGB;
        BYTE* dst = NULL;
        HBITMAP res = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&dst, NULL, 0);
        if (!res) return NULL;
        ::GdiFlush();
        int bytes = bpp / 8;
        int srcStride = (w * bpp + 31) / 32 * 4, dstStride = (h * bpp + 31) / 32 * 4;
        const BYTE* src = (const BYTE*)ds.dsBm.bmBits;
        // Result row r, column c in stored rows, which run bottom-up: with the
        // flag the picture turns clockwise on screen.
        for (int r = 0; r < w; ++r)
            for (int c = 0; c < h; ++c) {
                int sr = bClockwise ? c : h - 1 - c;
                int sc = bClockwise ? w - 1 - r : r;
                memcpy(dst + (size_t)r * dstStride + c * bytes, src + (size_t)sr * srcStride + sc * bytes, bytes);
            }
        return res;
    }
    HDC src = ::CreateCompatibleDC(NULL), dst = ::CreateCompatibleDC(NULL);
    HBITMAP res = NULL;
    if (src && dst) {
        HGDIOBJ o1 = ::SelectObject(src, hbm);
        res = ::CreateCompatibleBitmap(src, h, w);
        if (res) {
            HGDIOBJ o2 = ::SelectObject(dst, res);
            // Screen rows here, so the stored-row rule above is read upside
            // down: the picture turns the same way as a DIB section's.
            for (int r = 0; r < w; ++r)
                for (int c = 0; c < h; ++c) {
                    int sr = bClockwise ? h - 1 - c : c;
                    int sc = bClockwise ? r : w - 1 - r;
                    ::SetPixel(dst, c, r, ::GetPixel(src, sc, sr));
                }
            ::SelectObject(dst, o2);
        }
        ::SelectObject(src, o1);
    }
    if (src) ::DeleteDC(src);
    if (dst) ::DeleteDC(dst);
    return res;
}

HBITMAP IconToBitmap32(HICON hIcon) {
    if (!hIcon) return NULL;
    ICONINFO ii = {};
    if (!::GetIconInfo(hIcon, &ii)) return NULL;
    BITMAP bm = {};
    int w = 0, h = 0;
    if (ii.hbmColor && ::GetObjectW(ii.hbmColor, sizeof(bm), &bm)) {
        w = bm.bmWidth, h = bm.bmHeight;
    } else if (ii.hbmMask && ::GetObjectW(ii.hbmMask, sizeof(bm), &bm)) {
        w = bm.bmWidth, h = bm.bmHeight / 2;
    }
    if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
    if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
    if (w <= 0 || h <= 0) return NULL;

    uint32_t* bits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(w, h), (void**)&bits);
    HDC hdc = ::CreateCompatibleDC(NULL);
    if (!hbm || !hdc) {
        if (hbm) ::DeleteObject(hbm);
        if (hdc) ::DeleteDC(hdc);
        return NULL;
    }
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    ::DrawIconEx(hdc, 0, 0, hIcon, w, h, 0, NULL, DI_NORMAL);
    bool hasAlpha = false;
    QelForEachDibPixel32(hbm, [&](uint32_t& px) { hasAlpha = hasAlpha || (px >> 24) != 0; });
    if (!hasAlpha) {
        uint32_t* mbits = NULL;
        HBITMAP hMask = CQelPDrawManager::CreateBitmap32(CSize(w, h), (void**)&mbits);
        HDC mdc = ::CreateCompatibleDC(NULL);
        if (hMask && mdc) {
            HGDIOBJ mold = ::SelectObject(mdc, hMask);
            ::DrawIconEx(mdc, 0, 0, hIcon, w, h, 0, NULL, DI_MASK);
            ::GdiFlush();
            for (int i = 0; i < w * h; ++i)
                bits[i] = (bits[i] & 0xFFFFFF) | ((uint32_t)(255 - ((mbits[i] >> 16) & 0xFF)) << 24);
            ::SelectObject(mdc, mold);
        }
        if (mdc) ::DeleteDC(mdc);
        if (hMask) ::DeleteObject(hMask);
    }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    HBITMAP res = CQelPDrawManager::CreateBitmap32FromBitmap(hbm, QelNoColor);
    ::DeleteObject(hbm);
    return res;
}
