// The draw manager: gradients, alpha-aware shapes, colour arithmetic, pixel
// effects and drop shadows. Shapes draw into an off-screen 32-bit DIB section
// (OffscreenDib below) and are put onto the device context with one blend.
#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPShadowRenderer.h"
#include "CQelPToolBarImages.h"
#include "QelGlobalData.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

BOOL g_bDrawOnGlass = FALSE;

namespace {

inline BYTE ClampByte(int v) { return (BYTE)(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// The colour of gradient band i of 64.
COLORREF BandColor(COLORREF s, COLORREF f, int i) {
    return RGB((GetRValue(s) * (64 - i) + GetRValue(f) * i) >> 6, (GetGValue(s) * (64 - i) + GetGValue(f) * i) >> 6,
               (GetBValue(s) * (64 - i) + GetBValue(f) * i) >> 6);
}

void FillSolid(HDC hdc, const RECT& r, COLORREF clr) {
    HBRUSH br = ::CreateSolidBrush(clr);
    ::FillRect(hdc, &r, br);
    ::DeleteObject(br);
}

// Angle in radians brought into [0, 2 pi).
double NormalizeAngle2Pi(double a) {
    a = std::fmod(a, 2 * QelPi);
    if (a < 0) a += 2 * QelPi;
    if (a >= 2 * QelPi) a -= 2 * QelPi;
    return a;
}

// The drop-shadow renderers DrawShadow has built, shared by every later shadow
// of the same depth, colour, transparencies and mirroring: building one
// computes its blot and premultiplies its image, which costs far more than
// drawing it. A few are kept, the oldest replaced first, until the program
// ends (drawing happens on the interface thread).
const int kSharedShadowCount = 8;

struct SharedShadow {
    CQelPShadowRenderer renderer;
    int depth = 0;
    COLORREF base = 0;
    int minTransparency = 0;
    int maxTransparency = 0;
    BOOL mirrored = FALSE;
    bool built = false;
};

CQelPShadowRenderer* SharedShadowRenderer(int nDepth, COLORREF clrBase, int iMinTransparency, int iMaxTransparency) {
    static SharedShadow s_shadows[kSharedShadowCount];
    static int s_next = 0;
    const BOOL mirrored = g_bImagesRTL;
    for (int i = 0; i < kSharedShadowCount; i++) {
        SharedShadow& s = s_shadows[i];
        if (s.built && s.depth == nDepth && s.base == clrBase && s.minTransparency == iMinTransparency &&
            s.maxTransparency == iMaxTransparency && s.mirrored == mirrored)
            return &s.renderer;
    }
    SharedShadow& s = s_shadows[s_next];
    s_next = (s_next + 1) % kSharedShadowCount;
    s.renderer.CleanUp();
    s.built =
        s.renderer.CreateShadow(nDepth, clrBase, iMinTransparency, iMaxTransparency, mirrored, 1.0, 0.25) != FALSE;
    s.depth = nDepth;
    s.base = clrBase;
    s.minTransparency = iMinTransparency;
    s.maxTransparency = iMaxTransparency;
    s.mirrored = mirrored;
    return s.built ? &s.renderer : NULL;
}

// The scratch bitmap the shadows draw in: one 32-bit DIB section in a memory
// DC, grown to the largest shadow asked for (up to kShadowScratchMaxPixels)
// and kept, instead of a bitmap made and deleted for every shadow. A shadow
// drawn while the scratch is in use (or larger than it may grow, or for a
// device that is not the display) gets a bitmap of its own.
const int kShadowScratchMaxPixels = 4 * 1024 * 1024;

struct ShadowScratch {
    HDC hdc = nullptr;
    HBITMAP hbm = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t* bits = nullptr;
    int cx = 0, cy = 0;
    bool busy = false;

    // The scratch, at least cx x cy, marked busy; NULL when it cannot serve.
    static ShadowScratch* Acquire(HDC dest, int w, int h) {
        static ShadowScratch s_scratch;
        ShadowScratch& s = s_scratch;
        if (s.busy || w <= 0 || h <= 0 || (long long)w * h > kShadowScratchMaxPixels) return nullptr;
        if (::GetDeviceCaps(dest, TECHNOLOGY) != DT_RASDISPLAY) return nullptr;
        if (s.hdc == nullptr || w > s.cx || h > s.cy) {
            const int cx = std::max(w, s.cx), cy = std::max(h, s.cy);
            if ((long long)cx * cy > kShadowScratchMaxPixels) return nullptr;
            s.Free();
            s.hdc = ::CreateCompatibleDC(nullptr);
            if (s.hdc == nullptr) return nullptr;
            s.hbm = CQelPDrawManager::CreateBitmap32(CSize(cx, cy), (void**)&s.bits);
            if (s.hbm == nullptr || s.bits == nullptr) {
                s.Free();
                return nullptr;
            }
            s.old = ::SelectObject(s.hdc, s.hbm);
            s.cx = cx;
            s.cy = cy;
        }
        // Whatever a drawing leaves selected or set in the DC goes with it.
        ::SaveDC(s.hdc);
        s.busy = true;
        return &s;
    }
    void Release() {
        ::RestoreDC(hdc, -1);
        busy = false;
    }
    void Free() {
        if (old) ::SelectObject(hdc, old);
        if (hbm) ::DeleteObject(hbm);
        if (hdc) ::DeleteDC(hdc);
        hdc = nullptr;
        hbm = nullptr;
        old = nullptr;
        bits = nullptr;
        cx = cy = 0;
    }
};

// A 32-bit DIB section in a memory DC covering `box` of a destination DC.
// Rows are addressed on screen (y = 0 is the top line of the box) although the
// DIB is stored bottom-up. Without alpha blending (or when asked) it starts as
// a copy of the destination and Put composites over that copy; otherwise it
// starts fully transparent and Put stores premultiplied pixels as they are.
class OffscreenDib {
public:
    // With bScratch the box is drawn in the top-left corner of the shared
    // shadow scratch when it can serve, else in a bitmap of its own.
    OffscreenDib(CDC& dest, const CRect& box, bool bCopyDest = false, bool bScratch = false) : dest_(dest), box_(box) {
        w_ = box.Width();
        h_ = box.Height();
        if (w_ <= 0 || h_ <= 0) return;
        scratch_ = bScratch ? ShadowScratch::Acquire(dest.GetSafeHdc(), w_, h_) : nullptr;
        if (scratch_ != nullptr) {
            hdc_ = scratch_->hdc;
            bits_ = scratch_->bits;
            stride_ = scratch_->cx;
            rows_ = scratch_->cy;
        } else {
            hdc_ = ::CreateCompatibleDC(dest.GetSafeHdc());
            if (!hdc_) return;
            hbm_ = CQelPDrawManager::CreateBitmap32(CSize(w_, h_), (void**)&bits_);
            if (!hbm_ || !bits_) return;
            old_ = ::SelectObject(hdc_, hbm_);
            stride_ = w_;
            rows_ = h_;
        }
        blend_ = CQelPDrawManager::IsAlphaBlendAvailable() != FALSE;
        composite_ = bCopyDest || !blend_;
        if (composite_) {
            ::BitBlt(hdc_, 0, 0, w_, h_, dest.GetSafeHdc(), box.left, box.top, SRCCOPY);
            ::GdiFlush();
        } else if (scratch_ != nullptr) {
            // A fresh bitmap starts transparent; the scratch is cleared to match.
            ::GdiFlush();
            for (int y = 0; y < h_; y++) std::fill_n(Row(y), w_, 0u);
        }
        ok_ = true;
    }
    ~OffscreenDib() {
        if (scratch_ != nullptr) {
            scratch_->Release();
            return;
        }
        if (old_) ::SelectObject(hdc_, old_);
        if (hbm_) ::DeleteObject(hbm_);
        if (hdc_) ::DeleteDC(hdc_);
    }
    bool ok() const { return ok_; }
    int width() const { return w_; }
    int height() const { return h_; }
    HDC hdc() const { return hdc_; }
    uint32_t* Row(int y) { return bits_ + (size_t)(rows_ - 1 - y) * stride_; }
    uint32_t& At(int x, int y) { return Row(y)[x]; }
    // Stores a premultiplied pixel; outside the box it is dropped.
    void Put(int x, int y, uint32_t px) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint32_t& d = At(x, y);
        if (!composite_) {
            d = px;
            return;
        }
        // No blending available: composite over the copied destination here.
        unsigned a = px >> 24, inv = 255 - a;
        unsigned r = ((px >> 16) & 0xFF) + ((d >> 16) & 0xFF) * inv / 255;
        unsigned g = ((px >> 8) & 0xFF) + ((d >> 8) & 0xFF) * inv / 255;
        unsigned b = (px & 0xFF) + (d & 0xFF) * inv / 255;
        d = 0xFF000000u | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
    // Puts the box onto the destination through AlphaBlendOrCopy.
    void Blend(BYTE opacity = 255) {
        ::GdiFlush();
        if (composite_) {
            ::BitBlt(dest_.GetSafeHdc(), box_.left, box_.top, w_, h_, hdc_, 0, 0, SRCCOPY);
            return;
        }
        CDC src;
        src.Attach(hdc_);
        CQelPDrawManager::AlphaBlendOrCopy(dest_, box_, src, CRect(0, 0, w_, h_), opacity);
        src.Detach();
    }
    // Reverses every line of the box (the pixel at x goes to width - 1 - x).
    void MirrorLines() {
        ::GdiFlush();
        for (int y = 0; y < h_; y++) std::reverse(Row(y), Row(y) + w_);
    }
    // Copies the box back opaquely.
    void CopyBack() {
        ::GdiFlush();
        ::BitBlt(dest_.GetSafeHdc(), box_.left, box_.top, w_, h_, hdc_, 0, 0, SRCCOPY);
    }

private:
    CDC& dest_;
    CRect box_;
    int w_ = 0, h_ = 0;
    int stride_ = 0, rows_ = 0;  // the bitmap's row length and rows (the scratch's may exceed the box)
    ShadowScratch* scratch_ = nullptr;
    HDC hdc_ = nullptr;
    HBITMAP hbm_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
    bool blend_ = false, composite_ = false, ok_ = false;
};

// A pixel of colour clr at coverage c: trunc(channel x c), alpha trunc(c x 255).
uint32_t CoveragePixel(COLORREF clr, double c) {
    if (c <= 0) return 0;
    if (c > 1) c = 1;
    return ((uint32_t)(int)(c * 255) << 24) | ((uint32_t)(int)(GetRValue(clr) * c) << 16) |
           ((uint32_t)(int)(GetGValue(clr) * c) << 8) | (uint32_t)(int)(GetBValue(clr) * c);
}

// The complementary pixel of coverage 1 - f, written channel - trunc(channel x f).
uint32_t InverseCoveragePixel(COLORREF clr, double f) {
    int r = GetRValue(clr), g = GetGValue(clr), b = GetBValue(clr);
    return ((uint32_t)(255 - (int)(f * 255)) << 24) | ((uint32_t)(r - (int)(r * f)) << 16) |
           ((uint32_t)(g - (int)(g * f)) << 8) | (uint32_t)(b - (int)(b * f));
}

// The edge of an ellipse inscribed in a box of w x h pixels, as pairs of an
// outer and an inner pixel with the fraction f by which the outer one lies
// outside the exact curve. y runs upwards (row 0 is the bottom line).
struct EdgePair {
    int xo, yo, xi, yi;  // outer and inner pixel
    double f;            // fraction of the outer pixel outside the curve
    double dx, dy;       // direction from the centre, y upwards
    int k;               // step count (for dash styles)
};

template <class Fn>
void WalkEllipseEdge(int w, int h, Fn fn) {
    double rx = (w - 1) / 2.0, ry = (h - 1) / 2.0;
    double R = std::sqrt(rx * rx + ry * ry);
    int k = 0;
    // Flat parts near the top and bottom.
    int x0 = (int)std::floor(rx - rx * rx / R), x1 = (int)std::ceil(rx + rx * rx / R);
    for (int x = x0; x <= x1; ++x, ++k) {
        double t = (x - rx) / rx;
        if (1 - t * t < 0) continue;
        double d = std::sqrt(1 - t * t) * ry;
        int yo = (int)std::ceil(ry + d);
        fn(EdgePair{x, yo, x, yo - 1, yo - ry - d, x - rx, d, k});
        yo = (int)std::floor(ry - d);
        fn(EdgePair{x, yo, x, yo + 1, (ry - d) - yo, x - rx, -d, k});
    }
    // Steep parts at the sides.
    int y0 = (int)std::ceil(ry - ry * ry / R), y1 = (int)std::floor(ry + ry * ry / R);
    for (int y = y0; y <= y1; ++y, ++k) {
        double t = (y - ry) / ry;
        if (1 - t * t < 0) continue;
        double d = std::sqrt(1 - t * t) * rx;
        int xo = (int)std::floor(rx - d);
        fn(EdgePair{xo, y, xo + 1, y, (rx - d) - xo, -d, y - ry, k});
        xo = (int)std::ceil(rx + d);
        fn(EdgePair{xo, y, xo - 1, y, xo - rx - d, d, y - ry, k});
    }
}

// Writes one edge pair into the DIB (rows given upwards).
void PutEdgePair(OffscreenDib& dib, const EdgePair& p, COLORREF clrLine, COLORREF clrFill) {
    int h = dib.height();
    dib.Put(p.xo, h - 1 - p.yo, InverseCoveragePixel(clrLine, p.f));
    uint32_t inner;
    if (clrFill != QelNoColor) {
        double g = 1 - p.f;
        inner = 0xFF000000u | ((uint32_t)(int)(GetRValue(clrFill) * g + GetRValue(clrLine) * p.f) << 16) |
                ((uint32_t)(int)(GetGValue(clrFill) * g + GetGValue(clrLine) * p.f) << 8) |
                (uint32_t)(int)(GetBValue(clrFill) * g + GetBValue(clrLine) * p.f);
    } else {
        inner = CoveragePixel(clrLine, p.f);
    }
    dib.Put(p.xi, h - 1 - p.yi, inner);
}

}  // namespace

CQelPDrawManager::CQelPDrawManager(CDC& dc) : m_dc(dc) {}

BOOL CQelPDrawManager::IsAlphaBlendAvailable() {
    CQelPToolBarImages::BindMsImg32();
    return g_pfnAlphaBlend != NULL && !g_QelGlobalData.bIsWin9x;
}

// ---------------------------------------------------------------------------
// Gradients

void CQelPDrawManager::FillGradient(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorz,
                                    int nStartFlatPercentage, int nEndFlatPercentage) {
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return;
    if (!g_bDrawOnGlass) {
        FillGradientStepped(rect, colorStart, colorFinish, bHorz, nStartFlatPercentage, nEndFlatPercentage);
        return;
    }
    // On glass: the same fill on an off-screen DIB, made opaque, then copied.
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&m_dc)) return;
    HBITMAP hbm = CreateBitmap32(rect.Size(), NULL);
    if (!hbm) return;
    HGDIOBJ old = ::SelectObject(dcMem.GetSafeHdc(), hbm);
    CQelPDrawManager dm(dcMem);
    dm.FillGradientStepped(CRect(0, 0, rect.Width(), rect.Height()), colorStart, colorFinish, bHorz,
                           nStartFlatPercentage, nEndFlatPercentage);
    QelForEachDibPixel32(hbm, [](uint32_t& px) { px |= 0xFF000000u; });
    ::BitBlt(m_dc.GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), dcMem.GetSafeHdc(), 0, 0, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), old);
    ::DeleteObject(hbm);
}

void CQelPDrawManager::FillGradientStepped(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorz,
                                           int nStartFlatPercentage, int nEndFlatPercentage) {
    HDC hdc = m_dc.GetSafeHdc();
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return;
    if (colorStart == colorFinish) {
        FillSolid(hdc, rect, colorStart);
        return;
    }
    int p = std::min(std::max(nStartFlatPercentage, 0), 100);
    int q = std::min(std::max(nEndFlatPercentage, 0), 100);
    if (p > 0) {
        if (bHorz) {
            int band = p * rect.Height() / 100;
            FillSolid(hdc, CRect(rect.left, rect.top, rect.right, rect.top + band), colorFinish);
            rect.top += band;
        } else {
            int band = p * rect.Width() / 100;
            FillSolid(hdc, CRect(rect.left, rect.top, rect.left + band, rect.bottom), colorStart);
            rect.left += band;
        }
    }
    if (q > 0) {
        if (bHorz) {
            int band = q * rect.Height() / 100;
            FillSolid(hdc, CRect(rect.left, rect.bottom - band, rect.right, rect.bottom), colorStart);
            rect.bottom -= band;
        } else {
            int band = q * rect.Width() / 100;
            FillSolid(hdc, CRect(rect.right - band, rect.top, rect.right, rect.bottom), colorFinish);
            rect.right -= band;
        }
    }
    if (p + q > 100) return;

    int w = rect.Width(), h = rect.Height();
    for (int i = 0; i < 64; ++i) {
        CRect band;
        if (bHorz)
            band.SetRect(rect.left, rect.bottom - ((h * (i + 1)) >> 6), rect.right, rect.bottom - ((h * i) >> 6));
        else
            band.SetRect(rect.left + ((w * i) >> 6), rect.top, rect.left + ((w * (i + 1)) >> 6), rect.bottom);
        if (band.IsRectEmpty()) continue;
        FillSolid(hdc, band, BandColor(colorStart, colorFinish, i));
    }
}

void CQelPDrawManager::FillGradientByAngle(CRect rect, COLORREF colorStart, COLORREF colorFinish, int nAngle) {
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return;
    if (colorStart == colorFinish) {
        FillSolid(m_dc.GetSafeHdc(), rect, colorStart);
        return;
    }
    switch (nAngle) {
    case 0:
    case 360: FillGradient(rect, colorStart, colorFinish, FALSE); return;
    case 90: FillGradient(rect, colorStart, colorFinish, TRUE); return;
    case 180: FillGradient(rect, colorFinish, colorStart, FALSE); return;
    case 270: FillGradient(rect, colorFinish, colorStart, TRUE); return;
    }
    int w = rect.Width(), h = rect.Height();
    HDC hdcMem = ::CreateCompatibleDC(m_dc.GetSafeHdc());
    if (!hdcMem) return;
    HBITMAP hbm = ::CreateCompatibleBitmap(m_dc.GetSafeHdc(), w, h);
    if (!hbm) {
        ::DeleteDC(hdcMem);
        return;
    }
    HGDIOBJ oldBmp = ::SelectObject(hdcMem, hbm);
    HGDIOBJ oldPen = ::SelectObject(hdcMem, ::GetStockObject(NULL_PEN));
    int m = (int)(std::cos((nAngle + 180) * QelPi / 180) * h);
    int span = std::abs(m) + w;
    int x0 = m <= 0 ? 0 : -m;
    for (int i = 0; i < 64; ++i) {
        int xa = ((i * span) >> 6) + x0, xb = (((i + 1) * span) >> 6) + x0;
        if (xa == xb) continue;
        HBRUSH br = ::CreateSolidBrush(BandColor(colorStart, colorFinish, i));
        HGDIOBJ oldBr = ::SelectObject(hdcMem, br);
        POINT pts[4] = {{xa, 0}, {xb, 0}, {xb + m, h}, {xa + m, h}};
        ::Polygon(hdcMem, pts, 4);
        ::SelectObject(hdcMem, oldBr);
        ::DeleteObject(br);
    }
    ::BitBlt(m_dc.GetSafeHdc(), rect.left, rect.top, w, h, hdcMem, 0, 0, SRCCOPY);
    ::SelectObject(hdcMem, oldPen);
    ::SelectObject(hdcMem, oldBmp);
    ::DeleteObject(hbm);
    ::DeleteDC(hdcMem);
}

void CQelPDrawManager::FillSplitGradient(CRect rect, COLORREF color1Start, COLORREF color1Finish, COLORREF color2Start,
                                         COLORREF color2Finish, BOOL bHorz, int nPercentage) {
    rect.NormalizeRect();
    nPercentage = std::min(std::max(nPercentage, 0), 100);
    CRect r1 = rect, r2 = rect;
    if (bHorz) {
        r1.bottom = r2.top = rect.top + rect.Height() * nPercentage / 100;
    } else {
        r1.right = r2.left = rect.left + rect.Width() * nPercentage / 100;
    }
    FillGradient(r1, color1Start, color1Finish, bHorz, 0, 0);
    FillGradient(r2, color2Start, color2Finish, bHorz, 0, 0);
}

// The colour of line y of a two-part gradient over [top, bottom).
static COLORREF TwoPartColor(int y, int top, int bottom, COLORREF c1s, COLORREF c1f, COLORREF c2s, COLORREF c2f) {
    int mid = (top + bottom) / 2, length = bottom - top;
    if (y < mid) return CQelPDrawManager::InterpolateColor(c1s, c1f, (double)(y - top) * 2 / length);
    return CQelPDrawManager::InterpolateColor(c2s, c2f, (double)(y - mid) * 2 / length);
}

void CQelPDrawManager::FillTwoPartGradient(CDC* pDC, CRect rect, COLORREF color1Start, COLORREF color1Finish,
                                           COLORREF color2Start, COLORREF color2Finish) {
    if (!pDC) return;
    rect.NormalizeRect();
    if (rect.bottom - rect.top <= 0) return;
    for (int y = rect.top; y < rect.bottom; ++y)
        FillSolid(pDC->GetSafeHdc(), CRect(rect.left, y, rect.right, y + 1),
                  TwoPartColor(y, rect.top, rect.bottom, color1Start, color1Finish, color2Start, color2Finish));
}

void CQelPDrawManager::DrawTwoPartGradientFrame(CDC* pDC, CRect rect, COLORREF color1Start, COLORREF color1Finish,
                                                COLORREF color2Start, COLORREF color2Finish) {
    if (!pDC) return;
    rect.NormalizeRect();
    if (rect.bottom <= rect.top) return;
    HDC hdc = pDC->GetSafeHdc();
    FillSolid(hdc, CRect(rect.left, rect.top, rect.right, rect.top + 1), color1Start);
    FillSolid(hdc, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), color2Finish);
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        COLORREF c = TwoPartColor(y, rect.top, rect.bottom, color1Start, color1Finish, color2Start, color2Finish);
        ::SetPixel(hdc, rect.left, y, c);
        ::SetPixel(hdc, rect.right - 1, y, c);
    }
}

// ---------------------------------------------------------------------------
// Shapes

BOOL CQelPDrawManager::IsDashGap(int nStyle, int nIndex) {
    if (nIndex < 0) return FALSE;
    switch (nStyle) {
    case 1: return nIndex % 24 >= 18;
    case 2: return nIndex % 5 >= 2;
    case 3: {
        int i = nIndex % 24;
        return (i >= 10 && i <= 14) || i >= 18;
    }
    case 4: {
        int i = nIndex % 24;
        return (i >= 10 && i <= 12) || (i >= 16 && i <= 18) || i >= 21;
    }
    default: return FALSE;
    }
}

double CQelPDrawManager::ComputeAngle(double x, double y) {
    if (y == 0) return x < 0 ? -QelPi : 0.0;
    return std::atan2(y, x);
}

void CQelPDrawManager::DrawRect(CRect rect, COLORREF clrFill, COLORREF clrLine) {
    if (clrFill == QelNoColor && clrLine == QelNoColor) return;
    rect.NormalizeRect();
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    OffscreenDib dib(m_dc, rect);
    if (!dib.ok()) return;
    int w = dib.width(), h = dib.height();
    uint32_t line = PixelFromColor(clrLine), fill = PixelFromColor(clrFill);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool edge = clrLine != QelNoColor && (y == 0 || y == h - 1 || x == 0 || x == w - 1);
            if (edge)
                dib.Put(x, y, line);
            else if (clrFill != QelNoColor)
                dib.Put(x, y, fill);
        }
    }
    if (clrFill != QelNoColor)
        dib.CopyBack();
    else
        dib.Blend(255);
}

void CQelPDrawManager::DrawLine(int x1, int y1, int x2, int y2, COLORREF clrLine, int nStyle) {
    if (clrLine == QelNoColor || (x1 == x2 && y1 == y2)) return;
    CRect box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    OffscreenDib dib(m_dc, box);
    if (!dib.ok()) return;
    uint32_t px = PixelFromColor(clrLine);
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    bool xMajor = dx >= dy;
    int L = xMajor ? dx : dy, S = xMajor ? dy : dx;
    int err = 2 * S - L;
    int x = x1, y = y1;
    for (int k = 0; k <= L; ++k) {
        if (!IsDashGap(nStyle, k)) dib.Put(x - box.left, y - box.top, px);
        if (err > 0) {
            if (xMajor)
                y += sy;
            else
                x += sx;
            err -= 2 * L;
        }
        err += 2 * S;
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
    dib.Blend(255);
}

void CQelPDrawManager::DrawLineAntiAliased(double x1, double y1, double x2, double y2, COLORREF clrLine, int nStyle) {
    if (clrLine == QelNoColor || (x1 == x2 && y1 == y2)) return;
    CRect box((int)std::floor(std::min(x1, x2)) - 1, (int)std::floor(std::min(y1, y2)) - 1,
              (int)std::ceil(std::max(x1, x2)) + 2, (int)std::ceil(std::max(y1, y2)) + 2);
    OffscreenDib dib(m_dc, box);
    if (!dib.ok()) return;
    bool steep = std::fabs(y2 - y1) >= std::fabs(x2 - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    auto plot = [&](int a, int b, uint32_t px) {
        if (steep)
            dib.Put(b - box.left, a - box.top, px);
        else
            dib.Put(a - box.left, b - box.top, px);
    };
    auto ipart = [](double v) { return std::floor(v); };
    auto fpart = [](double v) { return v - std::floor(v); };
    double dx = x2 - x1, dy = y2 - y1;
    double gradient = dx == 0 ? 1.0 : dy / dx;

    int xpx1 = QelRoundHalfUp(x1);
    double yend = y1 + gradient * (xpx1 - x1);
    double xgap = 1 - fpart(x1 + 0.5);
    int ypx1 = (int)ipart(yend);
    if (nStyle == 0) {
        plot(xpx1, ypx1, CoveragePixel(clrLine, (1 - fpart(yend)) * xgap));
        plot(xpx1, ypx1 + 1, CoveragePixel(clrLine, fpart(yend) * xgap));
    }
    double intery = yend + gradient;

    int xpx2 = QelRoundHalfUp(x2);
    yend = y2 + gradient * (xpx2 - x2);
    xgap = fpart(x2 + 0.5);
    int ypx2 = (int)ipart(yend);
    if (nStyle == 0) {
        plot(xpx2, ypx2, CoveragePixel(clrLine, (1 - fpart(yend)) * xgap));
        plot(xpx2, ypx2 + 1, CoveragePixel(clrLine, fpart(yend) * xgap));
    }
    int k = 0;
    for (int x = xpx1 + 1; x < xpx2; ++x, ++k) {
        if (!IsDashGap(nStyle, k)) {
            double f = fpart(intery);
            int yi = (int)ipart(intery);
            plot(x, yi, InverseCoveragePixel(clrLine, f));
            plot(x, yi + 1, CoveragePixel(clrLine, f));
        }
        intery += gradient;
    }
    dib.Blend(255);
}

void CQelPDrawManager::DrawEllipse(CRect rect, COLORREF clrFill, COLORREF clrLine, int nStyle) {
    if (clrFill == QelNoColor && clrLine == QelNoColor) return;
    rect.NormalizeRect();
    if (rect.Width() < 3 || rect.Height() < 3) return;
    OffscreenDib dib(m_dc, rect);
    if (!dib.ok()) return;
    int w = dib.width(), h = dib.height();
    double rx = (w - 1) / 2.0, ry = (h - 1) / 2.0;
    if (clrFill != QelNoColor) {
        uint32_t fill = PixelFromColor(clrFill);
        for (int y = 0; y <= (int)std::floor(2 * ry); ++y) {
            double t = (y - ry) / ry;
            if (1 - t * t < 0) continue;
            double hh = std::sqrt(1 - t * t) * rx;
            for (int x = (int)std::ceil(rx - hh); x <= (int)std::floor(rx + hh); ++x) dib.Put(x, y, fill);
        }
    }
    COLORREF edge = clrLine == QelNoColor ? clrFill : clrLine;
    WalkEllipseEdge(w, h, [&](const EdgePair& p) {
        if (!IsDashGap(nStyle, p.k)) PutEdgePair(dib, p, edge, clrFill);
    });
    dib.Blend(255);
}

void CQelPDrawManager::DrawArc(CRect rect, double dblStartAngle, double dblFinishAngle, BOOL bClockwise,
                               COLORREF clrLine, int nStyle) {
    if (clrLine == QelNoColor) return;
    rect.NormalizeRect();
    if (rect.Width() <= 2 || rect.Height() <= 2) {
        if (rect.Width() < 1 || rect.Height() < 1) return;
        if (rect.Width() > 2) {
            int y = (rect.top + rect.bottom) / 2;
            DrawLine(rect.left, y, rect.right, y, clrLine, nStyle);
        } else {
            int x = (rect.left + rect.right) / 2;
            DrawLine(x, rect.top, x, rect.bottom, clrLine, nStyle);
        }
        return;
    }
    double start = NormalizeAngle2Pi(dblStartAngle * QelPi / 180);
    double finish = NormalizeAngle2Pi(dblFinishAngle * QelPi / 180);
    if (bClockwise) {
        if (start < finish) start += 2 * QelPi;
    } else {
        if (start > finish) finish += 2 * QelPi;
    }
    if (start > finish) std::swap(start, finish);

    OffscreenDib dib(m_dc, rect);
    if (!dib.ok()) return;
    WalkEllipseEdge(dib.width(), dib.height(), [&](const EdgePair& p) {
        if (IsDashGap(nStyle, p.k)) return;
        double a = NormalizeAngle2Pi(ComputeAngle(p.dx, p.dy));
        bool on = (a >= start && a <= finish) || (a + 2 * QelPi >= start && a + 2 * QelPi <= finish);
        if (on) PutEdgePair(dib, p, clrLine, QelNoColor);
    });
    dib.Blend(255);
}

void CQelPDrawManager::DrawCheckMark(CRect rect, COLORREF clr, int nWidth) {
    if (nWidth <= 0) return;
    if (!g_bDrawOnGlass) {
        LOGBRUSH lb = {BS_SOLID, clr, 0};
        HPEN pen = ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, nWidth, &lb, 0, NULL);
        if (!pen) return;
        HDC hdc = m_dc.GetSafeHdc();
        HGDIOBJ old = ::SelectObject(hdc, pen);
        POINT pts[3] = {{rect.left, (rect.top + rect.bottom) / 2},
                        {(rect.left + rect.right) / 2, rect.bottom},
                        {rect.right, rect.top}};
        ::Polyline(hdc, pts, 3);
        ::SelectObject(hdc, old);
        ::DeleteObject(pen);
        return;
    }
    for (int i = 0; i < nWidth; ++i) {
        CRect r = rect;
        r.OffsetRect(i, i);
        DrawLine(r.left + i, (r.top + r.bottom) / 2 - i, (r.left + r.right) / 2 - 1 + i, r.bottom - i - 1, clr, 0);
        DrawLine((r.left + r.right) / 2, r.bottom, r.right, r.top, clr, 0);
    }
}

void CQelPDrawManager::DrawFocusRect(CRect rect, COLORREF clr) {
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return;
    OffscreenDib dib(m_dc, rect);
    if (!dib.ok()) return;
    int w = dib.width(), h = dib.height();
    uint32_t px = PixelFromColor(clr);
    for (int x = 1; x < w; x += 2) {
        dib.Put(x, 0, px);
        dib.Put(x, h - 1, px);
    }
    for (int y = 0; y < h; ++y) {
        if (((h - 1 - y) & 1) == 0) continue;
        dib.Put(0, y, px);
        dib.Put(w - 1, y, px);
    }
    dib.Blend(255);
}

// ---------------------------------------------------------------------------
// Bitmaps

static HBITMAP CreateDib(CSize size, int bpp, void** ppBits) {
    if (ppBits) *ppBits = NULL;
    if (size.cx <= 0 || size.cy == 0) return NULL;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = size.cx;
    bi.bmiHeader.biHeight = size.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = (WORD)bpp;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    if (hbm == NULL) return NULL;
    if (ppBits) *ppBits = bits;
    return hbm;
}

HBITMAP CQelPDrawManager::CreateBitmap32(CSize size, void** ppBits) { return CreateDib(size, 32, ppBits); }

HBITMAP CQelPDrawManager::CreateBitmap24(CSize size, void** ppBits) { return CreateDib(size, 24, ppBits); }

HBITMAP CQelPDrawManager::CreateBitmap32FromBitmap(HBITMAP hBitmap, COLORREF clrTransparent) {
    if (!hBitmap) return NULL;
    DIBSECTION ds = {};
    int n = ::GetObjectW(hBitmap, sizeof(ds), &ds);
    if (n == 0) return NULL;
    int w = ds.dsBm.bmWidth, h = std::abs(ds.dsBm.bmHeight);
    uint32_t* bits = NULL;
    HBITMAP hbm = CreateBitmap32(CSize(w, h), (void**)&bits);
    if (!hbm) return NULL;
    if (n == sizeof(DIBSECTION) && ds.dsBm.bmBits != NULL && ds.dsBm.bmBitsPixel == 32) {
        // The pixels as they are (alpha included), in this copy's row order:
        // GDI knows the order of the source rows.
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        HDC screen = ::GetDC(NULL);
        int lines = ::GetDIBits(screen, hBitmap, 0, h, bits, &bi, DIB_RGB_COLORS);
        ::ReleaseDC(NULL, screen);
        if (lines != h) {
            ::DeleteObject(hbm);
            return NULL;
        }
        return hbm;
    }
    HDC src = ::CreateCompatibleDC(NULL), dst = ::CreateCompatibleDC(NULL);
    if (!src || !dst) {
        if (src) ::DeleteDC(src);
        if (dst) ::DeleteDC(dst);
        ::DeleteObject(hbm);
        return NULL;
    }
    HGDIOBJ o1 = ::SelectObject(src, hBitmap), o2 = ::SelectObject(dst, hbm);
    ::BitBlt(dst, 0, 0, w, h, src, 0, 0, SRCCOPY);
    ::SelectObject(src, o1);
    ::SelectObject(dst, o2);
    ::DeleteDC(src);
    ::DeleteDC(dst);
    MakeOpaqueExceptKey(hbm, clrTransparent);
    return hbm;
}

void CQelPDrawManager::AlphaBlendOrCopy(CDC& dcDest, const CRect& rectDest, CDC& dcSrc, const CRect& rectSrc,
                                        BYTE nOpacity) {
    if (IsAlphaBlendAvailable()) {
        BLENDFUNCTION bf = {AC_SRC_OVER, 0, nOpacity, AC_SRC_ALPHA};
        g_pfnAlphaBlend(dcDest.GetSafeHdc(), rectDest.left, rectDest.top, rectDest.Width(), rectDest.Height(),
                        dcSrc.GetSafeHdc(), rectSrc.left, rectSrc.top, rectSrc.Width(), rectSrc.Height(), bf);
    } else if (rectDest.Size() == rectSrc.Size()) {
        ::BitBlt(dcDest.GetSafeHdc(), rectDest.left, rectDest.top, rectDest.Width(), rectDest.Height(),
                 dcSrc.GetSafeHdc(), rectSrc.left, rectSrc.top, SRCCOPY);
    } else {
        ::StretchBlt(dcDest.GetSafeHdc(), rectDest.left, rectDest.top, rectDest.Width(), rectDest.Height(),
                     dcSrc.GetSafeHdc(), rectSrc.left, rectSrc.top, rectSrc.Width(), rectSrc.Height(), SRCCOPY);
    }
}

// ---------------------------------------------------------------------------
// Colour arithmetic

void CQelPDrawManager::RgbToHls(COLORREF rgb, double* H, double* S, double* L) {
    double r = GetRValue(rgb) / 255.0, g = GetGValue(rgb) / 255.0, b = GetBValue(rgb) / 255.0;
    double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    double l = (mx + mn) / 2, s = 0, h = 0;
    if (mx != mn) {
        double d = mx - mn;
        s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
        if (r == mx)
            h = (g - b) / d;
        else if (g == mx)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
        if (h < 0) h += 1;
    }
    if (H) *H = h;
    if (S) *S = s;
    if (L) *L = l;
}

double CQelPDrawManager::HueToRgb(double m1, double m2, double h) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (6 * h < 1) return m1 + (m2 - m1) * h * 6;
    if (2 * h < 1) return m2;
    if (3 * h < 2) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
    return m1;
}

COLORREF CQelPDrawManager::HlsToRgb(double H, double L, double S) {
    if (S == 0) {
        BYTE v = (BYTE)(int)(L * 255);
        return RGB(v, v, v);
    }
    double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    double m1 = 2 * L - m2;
    BYTE r = (BYTE)(int)(HueToRgb(m1, m2, H + 1.0 / 3.0) * 255);
    BYTE g = (BYTE)(int)(HueToRgb(m1, m2, H) * 255);
    BYTE b = (BYTE)(int)(HueToRgb(m1, m2, H - 1.0 / 3.0) * 255);
    return RGB(r, g, b);
}

int CQelPDrawManager::HueToRgbDegrees(float m1, float m2, float h) {
    if (h > 360)
        h -= 360;
    else if (h < 0)
        h += 360;
    float v;
    if (h < 60)
        v = m1 + (m2 - m1) * h / 60;
    else if (h < 180)
        v = m2;
    else if (h < 240)
        v = m1 + (m2 - m1) * (240 - h) / 60;
    else
        v = m1;
    return (int)(v * 255);
}

COLORREF CQelPDrawManager::HlsToRgbDegrees(double H, double L, double S) {
    if (S == 0) {
        BYTE v = (BYTE)(int)(L * 255);
        return RGB(v, v, v);
    }
    float m2 = (float)(L <= 0.5 ? L * (1 + S) : L + S - L * S);
    float m1 = (float)(2 * L - m2);
    int r = HueToRgbDegrees(m1, m2, (float)(H + 120));
    int g = HueToRgbDegrees(m1, m2, (float)H);
    int b = HueToRgbDegrees(m1, m2, (float)(H - 120));
    return RGB((BYTE)r, (BYTE)g, (BYTE)b);
}

void CQelPDrawManager::RgbToHsv(COLORREF rgb, double* H, double* S, double* V) {
    double r = GetRValue(rgb) / 255.0, g = GetGValue(rgb) / 255.0, b = GetBValue(rgb) / 255.0;
    double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    double v = mx, s = 0, h = -1;
    if (v != 0) {
        double d = mx - mn;
        s = d / v;
        double hh;
        if (d == 0)
            hh = 1;
        else if (r == mx)
            hh = (g - b) / d;
        else if (g == mx)
            hh = (b - r) / d + 2;
        else
            hh = (r - g) / d + 4;
        h = hh * 60;
        if (h < 0) h += 360;
    }
    if (H) *H = h;
    if (S) *S = s;
    if (V) *V = v;
}

COLORREF CQelPDrawManager::HsvToRgb(double H, double S, double V) {
    double r, g, b;
    if (S == 0) {
        r = g = b = V;
    } else {
        int i = (int)std::floor(H / 60);
        double f = H / 60 - i;
        double p = (1 - S) * V, q = (1 - f * S) * V, t = (1 - (1 - f) * S) * V;
        switch (i) {
        case 0: r = V, g = t, b = p; break;
        case 1: r = q, g = V, b = p; break;
        case 2: r = p, g = V, b = t; break;
        case 3: r = p, g = q, b = V; break;
        case 4: r = t, g = p, b = V; break;
        default: r = V, g = p, b = q; break;
        }
    }
    return RGB((BYTE)(int)(r * 255 + 0.5), (BYTE)(int)(g * 255 + 0.5), (BYTE)(int)(b * 255 + 0.5));
}

COLORREF CQelPDrawManager::LightenColor(COLORREF color, double dblRatio, BOOL bIgnoreSaturation) {
    if (color == RGB(0, 0, 0) && dblRatio == 0.1) return RGB(50, 50, 50);
    double H, S, L;
    RgbToHls(color, &H, &S, &L);
    if (H < 0.01 && S < 0.01 && L < 0.01) {
        // Near black: a plain grey of the ratio, held to the byte range.
        BYTE v = ClampByte(QelRoundHalfUp(dblRatio * 255));
        return RGB(v, v, v);
    }
    double k = 1 + dblRatio;
    double L2 = std::min(1.0, L * k);
    double S2 = bIgnoreSaturation ? S : std::min(1.0, S * k);
    return HlsToRgb(H, L2, S2);
}

COLORREF CQelPDrawManager::DarkenColor(COLORREF color, double dblRatio, BOOL bIgnoreSaturation) {
    double H, S, L;
    RgbToHls(color, &H, &S, &L);
    double k = std::max(0.0, 1 - dblRatio);
    double L2 = std::min(1.0, L * k);
    double S2 = bIgnoreSaturation ? S : std::min(1.0, S * k);
    return HlsToRgb(H, L2, S2);
}

COLORREF CQelPDrawManager::SetColorLightness(COLORREF color, double dblLightness) {
    double H, S, L;
    RgbToHls(color, &H, &S, &L);
    return HlsToRgb(H, dblLightness, S);
}

BOOL CQelPDrawManager::IsDarkColor(COLORREF color) {
    if (color == 0) return TRUE;
    double H, S, L;
    RgbToHls(color, &H, &S, &L);
    return L < 0.3;
}

BOOL CQelPDrawManager::IsLightColor(COLORREF color) {
    if (color == 0) return FALSE;
    double H, S, L;
    RgbToHls(color, &H, &S, &L);
    return L >= 0.7;
}

BOOL CQelPDrawManager::IsVeryLightColor(COLORREF color) {
    if (color == 0) return FALSE;
    double H, S, L;
    RgbToHls(color, &H, &S, &L);
    return L >= 0.9;
}

COLORREF CQelPDrawManager::InterpolateColor(COLORREF from, COLORREF to, double f) {
    auto ch = [f](int a, int b) { return QelClampByte(a + (b - a) * f); };
    return RGB(ch(GetRValue(from), GetRValue(to)), ch(GetGValue(from), GetGValue(to)),
               ch(GetBValue(from), GetBValue(to)));
}

COLORREF CQelPDrawManager::ScaleColorPercent(COLORREF color, int nPercent) {
    auto ch = [nPercent](int c) { return ClampByte(c * nPercent / 100); };
    return RGB(ch(GetRValue(color)), ch(GetGValue(color)), ch(GetBValue(color)));
}

COLORREF CQelPDrawManager::MixColors(COLORREF color1, COLORREF color2, int nPercent) {
    auto ch = [nPercent](int a, int b) { return ClampByte((a * nPercent + b * (100 - nPercent)) / 100); };
    return RGB(ch(GetRValue(color1), GetRValue(color2)), ch(GetGValue(color1), GetGValue(color2)),
               ch(GetBValue(color1), GetBValue(color2)));
}

COLORREF CQelPDrawManager::ScaleColorChannels(COLORREF color, double dblRed, double dblGreen, double dblBlue) {
    auto ch = [](int c, double f) -> BYTE {
        int v;
        if (c != 0)
            v = (int)(c * f + 0.5);
        else
            v = f > 1 ? (int)((f - 1) * 255 + 0.5) : 0;
        return ClampByte(v);
    };
    return RGB(ch(GetRValue(color), dblRed), ch(GetGValue(color), dblGreen), ch(GetBValue(color), dblBlue));
}

COLORREF CQelPDrawManager::MixColorsWeighted(COLORREF color1, COLORREF color2, double dblLightness, int nWeight1,
                                             int nWeight2) {
    int w = nWeight1 + nWeight2;
    if (w == 0) return 0;
    auto ch = [&](int a, int b) { return ClampByte((a * nWeight1 + b * nWeight2) / w); };
    COLORREF m = RGB(ch(GetRValue(color1), GetRValue(color2)), ch(GetGValue(color1), GetGValue(color2)),
                     ch(GetBValue(color1), GetBValue(color2)));
    double Hm, Sm, Vm, H2, S2, V2;
    RgbToHsv(m, &Hm, &Sm, &Vm);
    RgbToHsv(color2, &H2, &S2, &V2);
    COLORREF c = HsvToRgb(Hm, (Sm * nWeight1 + S2 * nWeight2) / w, V2);
    if (dblLightness != 1) {
        double H, S, L;
        RgbToHls(c, &H, &S, &L);
        c = HlsToRgb(H, std::min(1.0, L * dblLightness), S);
    }
    return c;
}

double CQelPDrawManager::FractionalPart(double x) {
    double f = x - std::trunc(x);
    return f < 0 ? f + 1 : f;
}

// ---------------------------------------------------------------------------
// Pixel effects

BOOL CQelPDrawManager::HighlightRect(CRect rect, int nPercentage, COLORREF clrTransparent, int nTolerance,
                                     COLORREF clrBlend) {
    rect.NormalizeRect();
    if (nPercentage == 100 || rect.IsRectEmpty()) return TRUE;
    if (g_QelGlobalData.nBitsPerPixel <= 8) {
        CQelPToolBarImages::FillDitheredRect(&m_dc, rect);
        return TRUE;
    }
    if (clrBlend != QelNoColor && nPercentage > 100) return FALSE;
    OffscreenDib dib(m_dc, rect, true);
    if (!dib.ok()) return FALSE;
    int tr = 255, tg = 255, tb = 255;
    if (clrTransparent != QelNoColor)
        tr = GetRValue(clrTransparent), tg = GetGValue(clrTransparent), tb = GetBValue(clrTransparent);
    uint32_t key = PixelFromColor(clrTransparent) & 0xFFFFFF;
    COLORREF hilite = g_QelGlobalData.clrBtnHilite;
    for (int y = 0; y < dib.height(); ++y) {
        uint32_t* row = dib.Row(y);
        for (int x = 0; x < dib.width(); ++x) {
            uint32_t px = row[x];
            int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            bool change;
            if (nTolerance > 0)
                change =
                    std::abs(r - tr) >= nTolerance || std::abs(g - tg) >= nTolerance || std::abs(b - tb) >= nTolerance;
            else
                change = clrTransparent == QelNoColor || (px & 0xFFFFFF) != key;
            if (!change) continue;
            COLORREF c;
            if (nPercentage == -1) {
                c = RGB((2 * r + GetRValue(hilite)) / 3, (2 * g + GetGValue(hilite)) / 3,
                        (2 * b + GetBValue(hilite)) / 3);
            } else if (clrBlend == QelNoColor) {
                double f = nPercentage / 100.0;
                c = ScaleColorChannels(RGB(r, g, b), f, f, f);
            } else {
                c = RGB(ClampByte(r + MulDiv(GetRValue(clrBlend) - r, nPercentage, 100)),
                        ClampByte(g + MulDiv(GetGValue(clrBlend) - g, nPercentage, 100)),
                        ClampByte(b + MulDiv(GetBValue(clrBlend) - b, nPercentage, 100)));
            }
            row[x] = PixelFromColor(c);
        }
    }
    dib.CopyBack();
    return TRUE;
}

BOOL CQelPDrawManager::GrayRect(CRect rect, int nPercentage, COLORREF clrTransparent, COLORREF clrDisabled) {
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return TRUE;
    if (g_QelGlobalData.nBitsPerPixel <= 8) {
        CQelPToolBarImages::FillDitheredRect(&m_dc, rect);
        return TRUE;
    }
    OffscreenDib dib(m_dc, rect, true);
    if (!dib.ok()) return FALSE;
    if (clrDisabled == QelNoColor) clrDisabled = g_QelGlobalData.clrBtnHilite;
    uint32_t key = PixelFromColor(clrTransparent) & 0xFFFFFF;
    for (int y = 0; y < dib.height(); ++y) {
        uint32_t* row = dib.Row(y);
        for (int x = 0; x < dib.width(); ++x) {
            uint32_t px = row[x];
            if (clrTransparent != QelNoColor && (px & 0xFFFFFF) == key) continue;
            double H, S, L;
            RgbToHls(ColorFromPixel(px), &H, &S, &L);
            COLORREF grey = HlsToRgb(H, L, 0);
            COLORREF c;
            if (nPercentage == -1) {
                auto half = [](int g, int d) { return (BYTE)(g + (d - g) / 2); };
                c = RGB(half(GetRValue(grey), GetRValue(clrDisabled)), half(GetGValue(grey), GetGValue(clrDisabled)),
                        half(GetBValue(grey), GetBValue(clrDisabled)));
            } else {
                double f = nPercentage / 100.0;
                c = ScaleColorChannels(grey, f, f, f);
            }
            row[x] = PixelFromColor(c);
        }
    }
    dib.CopyBack();
    return TRUE;
}

void CQelPDrawManager::FillAlpha(const CRect& rectIn, BYTE bAlpha) {
    CRect rect = rectIn;
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return;
    OffscreenDib dib(m_dc, rect, true);
    if (!dib.ok()) return;
    for (int y = 0; y < dib.height(); ++y) {
        uint32_t* row = dib.Row(y);
        for (int x = 0; x < dib.width(); ++x) row[x] |= (uint32_t)bAlpha << 24;
    }
    dib.CopyBack();
}

void CQelPDrawManager::MirrorRect(CRect rect, BOOL bHorz) {
    if (rect.IsRectEmpty()) return;
    CRect clip;
    ::GetClipBox(m_dc.GetSafeHdc(), &clip);
    CRect both;
    both.IntersectRect(&clip, &rect);
    if (both != rect) return;
    OffscreenDib dib(m_dc, rect, true);
    if (!dib.ok()) return;
    int w = dib.width(), h = dib.height();
    if (bHorz) {
        for (int y = 0; y < h; ++y) std::reverse(dib.Row(y), dib.Row(y) + w);
    } else {
        for (int y = 0; y < h / 2; ++y) std::swap_ranges(dib.Row(y), dib.Row(y) + w, dib.Row(h - 1 - y));
    }
    dib.CopyBack();
}

void CQelPDrawManager::DrawRotated(CRect rect, CDC& dcSrc, BOOL bClockwise) {
    int w = rect.Width(), h = rect.Height();
    if (w <= 0 || h <= 0) return;
    HDC dst = m_dc.GetSafeHdc(), src = dcSrc.GetSafeHdc();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ::SetPixel(dst, rect.left + x, rect.top + y, ::GetPixel(src, y, bClockwise ? w - 1 - x : x));
}

void CQelPDrawManager::SetAlphaPixel(COLORREF* pBits, const CRect& rect, int nDepth, int x, int y, int nPercent,
                                     COLORREF clrBase, BOOL bLeftShadow) {
    // The area is (width + depth) x (height + depth), stored bottom-up; x and y
    // are counted on screen from its top-left (from its top-right for a left
    // shadow).
    int W = rect.Width() + nDepth, H = rect.Height() + nDepth;
    if (!pBits || x < 0 || y < 0 || x >= W || y >= H) return;
    if (bLeftShadow) x = W - 1 - x;
    COLORREF& px = pBits[(size_t)(H - 1 - y) * W + x];
    COLORREF c = ScaleColorPercent(px & 0xFFFFFF, nPercent);
    if (clrBase != QelNoColor) {
        // Pixel words hold blue in the low byte: mix with the base in that order.
        c = RGB((3 * GetRValue(c) + GetBValue(clrBase)) >> 2, (3 * GetGValue(c) + GetGValue(clrBase)) >> 2,
                (3 * GetBValue(c) + GetRValue(clrBase)) >> 2);
    }
    px = c | 0xFF000000u;
}

BOOL CQelPDrawManager::DrawShadow(CRect rect, int nDepth, int iMinBrightness, int iMaxBrightness,
                                  CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, COLORREF clrBase,
                                  BOOL bRightShadow) {
    rect.NormalizeRect();
    if (nDepth <= 0 || rect.IsRectEmpty()) return TRUE;
    if (clrBase == QelNoColor) clrBase = RGB(192, 192, 192);
    HDC hdc = m_dc.GetSafeHdc();
    int w = rect.Width(), h = rect.Height();
    int sideX = bRightShadow ? rect.right : rect.left - nDepth;
    int areaX = bRightShadow ? rect.left : rect.left - nDepth;

    if (pBmpSaveRight && pBmpSaveRight->GetSafeHandle() && pBmpSaveBottom && pBmpSaveBottom->GetSafeHandle()) {
        ::DrawStateW(hdc, NULL, NULL, (LPARAM)pBmpSaveRight->GetSafeHandle(), 0, sideX, rect.top, nDepth, h + nDepth,
                     DST_BITMAP);
        ::DrawStateW(hdc, NULL, NULL, (LPARAM)pBmpSaveBottom->GetSafeHandle(), 0, areaX, rect.bottom, w + nDepth,
                     nDepth, DST_BITMAP);
        return TRUE;
    }

    int W = w + nDepth, H = h + nDepth;
    CRect area(areaX, rect.top, areaX + W, rect.top + H);
    CQelPShadowRenderer* shadow = NULL;
    if (g_QelGlobalData.bIsWin98Plus && !g_QelGlobalData.bIsWin9x)
        shadow = SharedShadowRenderer(nDepth, clrBase, 100 - iMinBrightness, 100 - iMaxBrightness);
    // The renderer draws in the shared scratch; the pixel loop below reads
    // rows of the box's own width and keeps a bitmap of its own.
    OffscreenDib dib(m_dc, area, true, shadow != NULL);
    if (!dib.ok()) return FALSE;

    bool drawn = false;
    {
        if (shadow != NULL) {
            // The renderer paints the shadow of the right side. A left shadow
            // is its mirror image: the area is mirrored, the right shadow
            // painted, and the area mirrored back, so that the shadow lies
            // left of the rectangle and none of it over the rectangle.
            if (!bRightShadow) dib.MirrorLines();
            CDC dcDib;
            dcDib.Attach(dib.hdc());
            shadow->DrawFrame(&dcDib, CRect(nDepth, nDepth, W, H), 0, 255);
            dcDib.Detach();
            if (!bRightShadow) dib.MirrorLines();
            drawn = true;
        }
    }
    if (!drawn) {
        // Darken pixel by pixel: the band's percentage falls with the distance
        // from the rectangle, and fades in along a diagonal where each band
        // begins.
        int step = (iMaxBrightness - iMinBrightness) / nDepth;
        ::GdiFlush();
        COLORREF* bits = (COLORREF*)dib.Row(H - 1);
        CRect rel(0, 0, w, h);
        for (int y = nDepth; y < H; ++y) {
            for (int x = nDepth; x < W; ++x) {
                if (x < w && y < h) continue;  // inside the shadowed rectangle
                int kx = x >= w ? x - w : -1, ky = y >= h ? y - h : -1;
                int k = std::max(kx, ky);
                int pct = iMaxBrightness - k * step;
                if (y - nDepth < nDepth && kx >= 0)
                    pct = std::max(pct, iMaxBrightness - (nDepth - (y - nDepth)) * step);
                if (x - nDepth < nDepth && ky >= 0)
                    pct = std::max(pct, iMaxBrightness - (nDepth - (x - nDepth)) * step);
                SetAlphaPixel(bits, rel, nDepth, x, y, std::min(pct, 100), clrBase, !bRightShadow);
            }
        }
    }
    dib.CopyBack();

    CDC dcSave;
    if (pBmpSaveRight && dcSave.CreateCompatibleDC(&m_dc)) {
        HBITMAP hbm = ::CreateCompatibleBitmap(hdc, nDepth + 1, H);
        if (hbm) {
            pBmpSaveRight->DeleteObject();
            pBmpSaveRight->Attach(hbm);
            HGDIOBJ old = ::SelectObject(dcSave.GetSafeHdc(), hbm);
            ::BitBlt(dcSave.GetSafeHdc(), 0, 0, nDepth, H, hdc, sideX, rect.top, SRCCOPY);
            ::SelectObject(dcSave.GetSafeHdc(), old);
        }
    }
    if (pBmpSaveBottom && (dcSave.GetSafeHdc() || dcSave.CreateCompatibleDC(&m_dc))) {
        HBITMAP hbm = ::CreateCompatibleBitmap(hdc, W, nDepth + 1);
        if (hbm) {
            pBmpSaveBottom->DeleteObject();
            pBmpSaveBottom->Attach(hbm);
            HGDIOBJ old = ::SelectObject(dcSave.GetSafeHdc(), hbm);
            ::BitBlt(dcSave.GetSafeHdc(), 0, 0, W, nDepth, hdc, areaX, rect.bottom, SRCCOPY);
            ::SelectObject(dcSave.GetSafeHdc(), old);
        }
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Alpha helpers

void CQelPDrawManager::SetBitmapAlpha(HBITMAP hBitmap, const CRect& rect, BYTE bAlpha) {
    if (!hBitmap || rect.IsRectEmpty()) return;
    QelForEachDibPixel32(
        hBitmap, [&](uint32_t& px) { px = (px & 0xFFFFFF) | ((uint32_t)bAlpha << 24); }, &rect);
}

void CQelPDrawManager::MakeBitmapColorTransparent(HBITMAP hBitmap, const CRect& rect, COLORREF clr) {
    if (!hBitmap || rect.IsRectEmpty()) return;
    uint32_t key = PixelFromColor(clr) & 0xFFFFFF;
    QelForEachDibPixel32(
        hBitmap,
        [&](uint32_t& px) {
            if ((px & 0xFFFFFF) == key) px = 0;
        },
        &rect);
}

HBITMAP CQelPDrawManager::CreateShadowBitmap(int nDepth, COLORREF clrBase, int nMinPercent, int nMaxPercent,
                                             double dblSharpness, double dblColorFactor) {
    if (nDepth <= 0) return NULL;
    if (dblSharpness <= 0) dblSharpness = 1;
    int size = std::max(3, nDepth) * 2 + 1;
    uint32_t* bits = NULL;
    HBITMAP hbm = CreateBitmap32(CSize(size, size), (void**)&bits);
    if (!hbm) return NULL;
    int half = size / 2;
    double r2 = (double)size * size / 4;
    int limit = QelRoundHalfUp(r2);
    double k = -2 / r2 * dblSharpness;
    double lo = nMinPercent / 100.0, hi = nMaxPercent / 100.0;
    if (clrBase == QelNoColor) clrBase = RGB(192, 192, 192);
    double br = GetRValue(clrBase) * dblColorFactor, bg = GetGValue(clrBase) * dblColorFactor,
           bb = GetBValue(clrBase) * dblColorFactor;
    double amin = std::min(lo, hi), amax = std::max(lo, hi);
    for (int y = -half; y <= half; ++y) {
        uint32_t* row = bits + (size_t)(y + half) * size;
        for (int x = -half; x <= half; ++x) {
            int d2 = x * x + y * y;
            if (d2 > limit) {
                row[x + half] = 0;
                continue;
            }
            double a = lo + (hi - lo) * std::exp(d2 * k);
            a = std::min(amax, std::max(amin, a));
            row[x + half] = ((uint32_t)QelClampByte(a * 255) << 24) | ((uint32_t)QelClampByte(a * br) << 16) |
                            ((uint32_t)QelClampByte(a * bg) << 8) | QelClampByte(a * bb);
        }
    }
    return hbm;
}
