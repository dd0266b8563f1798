// Image processing: filter kernels, transfer functions, lookup tables and the
// bitmap effects on 8-, 24- and 32-bit bitmaps.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "CDibHelper.h"
#include "CMemoryDC.h"
#include "CQelPDrawManager.h"
#include "CQelPTransferFunction.h"
#include "CQelPZoomKernel.h"
#include "DibCanvas.h"
#include "QelColorCurves.h"
#include "QelColorLookupTable.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"

namespace {

// A DIB section of the given depth whose pixels a test sets and reads by
// (x, y) from the top, whatever the storage order.
class TestDib {
public:
    TestDib(int w, int h, int bpp, bool topDown = false) : w_(w), h_(h), bpp_(bpp) {
        struct {
            BITMAPINFOHEADER h;
            RGBQUAD colors[256];
        } bi = {};
        bi.h.biSize = sizeof(BITMAPINFOHEADER);
        bi.h.biWidth = w;
        bi.h.biHeight = topDown ? -h : h;
        bi.h.biPlanes = 1;
        bi.h.biBitCount = (WORD)bpp;
        bi.h.biCompression = BI_RGB;
        if (bpp == 8) {
            bi.h.biClrUsed = 256;
            for (int i = 0; i < 256; ++i) bi.colors[i] = RGBQUAD{(BYTE)i, (BYTE)i, (BYTE)(255 - i), 0};
            // The four greys of the grey conversion are in the palette.
            bi.colors[252] = RGBQUAD{0, 0, 0, 0};
            bi.colors[253] = RGBQUAD{128, 128, 128, 0};
            bi.colors[254] = RGBQUAD{192, 192, 192, 0};
            bi.colors[255] = RGBQUAD{255, 255, 255, 0};
        }
        hbm = ::CreateDIBSection(NULL, (BITMAPINFO*)&bi, DIB_RGB_COLORS, (void**)&bits_, NULL, 0);
    }
    ~TestDib() {
        if (hbm) ::DeleteObject(hbm);
    }
    BYTE* At(int x, int y) {
        ::GdiFlush();
        CDibHelper d;
        d.AttachBitmap(hbm);
        return d.RowAt(y) + x * (bpp_ / 8);
    }
    void Set(int x, int y, BYTE b, BYTE g, BYTE r, BYTE a = 255) {
        BYTE* p = At(x, y);
        p[0] = b, p[1] = g, p[2] = r;
        if (bpp_ == 32) p[3] = a;
    }
    void Fill(BYTE b, BYTE g, BYTE r, BYTE a = 255) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) Set(x, y, b, g, r, a);
    }
    HBITMAP hbm = NULL;

private:
    int w_, h_, bpp_;
    BYTE* bits_ = NULL;
};

TEST(ImageProcessing, FilterValues) {
    using K = CQelPZoomKernel;
    EXPECT_EQ(K::Filter(K::FilterBox, 0.5), 1.0);
    EXPECT_EQ(K::Filter(K::FilterBox, -0.5), 0.0);
    EXPECT_EQ(K::Filter(K::FilterTriangle, 0.25), 0.75);
    EXPECT_EQ(K::Filter(K::FilterHermite, 0.5), 0.5);
    EXPECT_EQ(K::Filter(K::FilterBell, 0.0), 0.75);
    EXPECT_EQ(K::Filter(K::FilterBell, 1.0), 0.125);
    EXPECT_NEAR(K::Filter(K::FilterBSpline, 0.0), 2.0 / 3.0, 1e-15);
    EXPECT_EQ(K::Filter(K::FilterLanczos3, 0.0), 1.0);
    EXPECT_EQ(K::Filter(K::FilterLanczos3, 3.0), 0.0);
    EXPECT_NEAR(K::Filter(K::FilterLanczos3, 1.0), 0.0, 1e-15);
    EXPECT_NEAR(K::Filter(K::FilterMitchell, 0.0), 8.0 / 9.0, 1e-15);
    EXPECT_NEAR(K::Filter(K::FilterMitchell, 1.0), 1.0 / 18.0, 1e-15);
    EXPECT_EQ(K::Filter(K::FilterMitchell, 2.0), 0.0);
    EXPECT_EQ(K::FilterRadius(K::FilterLanczos3), 3.0);
}

TEST(ImageProcessing, ShrinkingKernelWidensAndNormalises) {
    CQelPZoomKernel k;
    k.Create(10, 5, 0, 10, CQelPZoomKernel::FilterTriangle);
    ASSERT_EQ(k.Count(), 5u);
    for (unsigned i = 0; i < k.Count(); ++i) {
        double sum = 0;
        int lo = 100, hi = -100;
        for (const auto& c : k[i].contributions) {
            sum += c.dblWeight;
            lo = std::min(lo, c.nIndex), hi = std::max(hi, c.nIndex);
            EXPECT_GE(c.nIndex, 0);
            EXPECT_LT(c.nIndex, 10);
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << i;
        EXPECT_LE(hi - lo, 4) << i;  // support radius 2 around the centre
    }
    // Destination pixel 2 is centred on source 4.5: sources 3..6 contribute.
    EXPECT_EQ(k[2].contributions.size(), 4u);
    k.Create(0, 5, 0, 10, 1);
    EXPECT_EQ(k.Count(), 0u);
}

TEST(ImageProcessing, EdgeIndexesAreReflected) {
    CQelPZoomKernel k;
    k.Create(4, 8, 0, 4, CQelPZoomKernel::FilterMitchell);
    for (unsigned i = 0; i < k.Count(); ++i) {
        double sum = 0;
        for (size_t a = 0; a < k[i].contributions.size(); ++a) {
            sum += k[i].contributions[a].dblWeight;
            ASSERT_GE(k[i].contributions[a].nIndex, 0);
            ASSERT_LT(k[i].contributions[a].nIndex, 4);
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
}

TEST(ImageProcessing, TransferFunctionSampling) {
    CQelPTransferFunction f;
    std::vector<double> out;
    f.Calculate(out);
    EXPECT_TRUE(out.empty());  // no points
    f.AddPoint(0, 0);
    f.AddPoint(255, 255);
    f.Calculate(out);
    ASSERT_EQ(out.size(), 256u);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(out[i], i);

    CQelPTransferFunction g;
    g.AddPoint(100, 50);
    g.Calculate(out);
    ASSERT_EQ(out.size(), 256u);
    for (double v : out) ASSERT_EQ(v, 50);

    // Points kept sorted, an existing input replaced, outputs clamped.
    CQelPTransferFunction h;
    h.AddPoint(200, 400);
    h.AddPoint(0, 10);
    h.AddPoint(200, 300);
    ASSERT_EQ(h.Points().size(), 2u);
    EXPECT_EQ(h.Points()[0].x, 0);
    EXPECT_EQ(h.Points()[1].y, 300);
    h.Calculate(out);
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(out[255], 255);  // beyond the last point: its output, held within the output range
    EXPECT_EQ(out[200], 255);

    // Neighbouring points one step apart keep their values.
    CQelPTransferFunction n;
    n.SetInput(0, 4, 1);
    n.AddPoint(0, 0);
    n.AddPoint(1, 100);
    n.AddPoint(4, 40);
    n.Calculate(out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 100);
    EXPECT_EQ(out[4], 40);
}

TEST(ImageProcessing, ColorCurvesPalette) {
    QelColorCurves curves(300);
    EXPECT_EQ(curves.Size(), 256);
    EXPECT_FALSE(curves.BuildPalette());  // curves without points
    curves.m_curveRed.AddPoint(0, 255);
    curves.m_curveRed.AddPoint(255, 0);
    curves.m_curveGreen.AddPoint(0, 7);
    curves.m_curveBlue.AddPoint(0, 0);
    curves.m_curveBlue.AddPoint(255, 255);
    ASSERT_TRUE(curves.BuildPalette());
    EXPECT_EQ(curves.Palette()[10].rgbRed, 245);
    EXPECT_EQ(curves.Palette()[10].rgbGreen, 7);
    EXPECT_EQ(curves.Palette()[10].rgbBlue, 10);
    EXPECT_EQ(curves.Palette()[10].rgbReserved, 0);
    QelColorCurves none(0);
    EXPECT_FALSE(none.BuildPalette());
}

TEST(ImageProcessing, LookupTableColorize) {
    QelColorLookupTable t;
    EXPECT_EQ(t.m_planes[1][77], 77);
    QelColorLookupTable u;
    u.Colorize(RGB(255, 0, 0), 0);
    EXPECT_EQ(u.m_planes[2][77], 77);  // percent 0: unchanged
    u.Colorize(RGB(255, 0, 0), 100);
    // Black stays black, white becomes white, mid grey takes the hue.
    EXPECT_EQ(u.m_planes[2][0], 0);
    EXPECT_EQ(u.m_planes[0][255], 255);
    EXPECT_GT(u.m_planes[2][128], u.m_planes[0][128]);
    EXPECT_EQ(u.m_planes[1][128], u.m_planes[0][128]);
}

TEST(ImageProcessing, ClampColorToLimit) {
    BYTE px[3] = {200, 100, 50};
    ClampColorToLimit(px, 100);
    EXPECT_EQ(px[0], 100);
    EXPECT_EQ(px[1], 50);
    EXPECT_EQ(px[2], 25);
    BYTE same[3] = {200, 100, 50};
    ClampColorToLimit(same, 255);
    EXPECT_EQ(same[0], 200);
}

TEST(ImageProcessing, ShadeBitmap) {
    TestDib d(4, 2, 24);
    d.Fill(100, 50, 0);
    d.Set(0, 0, 255, 0, 255);  // the transparent colour: magenta
    ASSERT_TRUE(ShadeBitmap(d.hbm, RGB(255, 0, 255), FALSE, 1.5));
    BYTE* p = d.At(1, 0);
    EXPECT_EQ(p[0], 177);  // halfway to white: (255 * 50 + 100 * 50) / 100
    EXPECT_EQ(p[1], 152);
    EXPECT_EQ(p[2], 127);
    EXPECT_EQ(d.At(0, 0)[1], 0);  // transparent colour left alone
    ASSERT_TRUE(ShadeBitmap(d.hbm, QelNoColor, FALSE, -1));
    EXPECT_EQ(d.At(1, 0)[0], 177);  // a negative amount changes nothing
    ASSERT_TRUE(ShadeBitmap(d.hbm, QelNoColor, FALSE, 0.5));
    EXPECT_EQ(d.At(1, 0)[0], 88);  // halfway to black
}

TEST(ImageProcessing, AlphaPixelsStayPremultiplied) {
    TestDib d(2, 1, 32);
    d.Set(0, 0, 0, 0, 0, 0);                                  // fully transparent: skipped
    d.Set(1, 0, 50, 50, 50, 100);                             // premultiplied grey at alpha 100
    ASSERT_TRUE(ShadeBitmap(d.hbm, QelNoColor, FALSE, 2.0));  // towards white
    EXPECT_EQ(d.At(0, 0)[0], 0);
    EXPECT_EQ(d.At(1, 0)[0], 100);  // white clamped to the alpha
    EXPECT_EQ(d.At(1, 0)[3], 100);
}

TEST(ImageProcessing, GrayBitmap) {
    TestDib d(2, 1, 24);
    d.Set(0, 0, 0, 0, 255);  // red
    d.Set(1, 0, 255, 0, 0);  // blue
    ASSERT_TRUE(GrayBitmap(d.hbm, QelNoColor, FALSE, 1.0));
    EXPECT_EQ(d.At(0, 0)[0], 76);  // 0.299 * 255
    EXPECT_EQ(d.At(0, 0)[2], 76);
    EXPECT_EQ(d.At(1, 0)[1], 29);  // 0.114 * 255

    // An 8-bit bitmap ends up with four greys only.
    TestDib e(16, 16, 8);
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, e.hbm);
    for (int i = 0; i < 256; ++i) ::SetPixel(hdc, i % 16, i / 16, RGB(i, (i * 7) & 255, 255 - i));
    ::SelectObject(hdc, old);
    ASSERT_TRUE(GrayBitmap(e.hbm, QelNoColor, FALSE, 1.0));
    old = ::SelectObject(hdc, e.hbm);
    for (int i = 0; i < 256; ++i) {
        COLORREF c = ::GetPixel(hdc, i % 16, i / 16);
        ASSERT_TRUE(c == RGB(0, 0, 0) || c == RGB(128, 128, 128) || c == RGB(192, 192, 192) || c == RGB(255, 255, 255))
            << std::hex << c;
    }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
}

TEST(ImageProcessing, MapBitmapColors) {
    QelColorLookupTable t;
    for (int i = 0; i < 256; ++i) t.m_planes[2][i] = (BYTE)(255 - i);  // invert red
    TestDib d(2, 1, 24);
    d.Set(0, 0, 10, 20, 30);
    d.Set(1, 0, 255, 0, 255);
    ASSERT_TRUE(MapBitmapColors(d.hbm, RGB(255, 0, 255), FALSE, t, FALSE));
    EXPECT_EQ(d.At(0, 0)[2], 225);
    EXPECT_EQ(d.At(0, 0)[1], 20);
    EXPECT_EQ(d.At(1, 0)[2], 255);  // transparent
    TestDib small(2, 2, 8);
    EXPECT_FALSE(MapBitmapColors(small.hbm, QelNoColor, FALSE, t, FALSE));
    EXPECT_FALSE(MapBitmapColors(NULL, QelNoColor, FALSE, t, FALSE));
}

TEST(ImageProcessing, ScaleBrightness) {
    TestDib d(1, 1, 24);
    d.Set(0, 0, 154, 87, 43);  // the accent (43, 87, 154)
    ASSERT_TRUE(ScaleBitmapBrightness(d.hbm, QelNoColor, 0.5));
    COLORREF expected = CQelPDrawManager::DarkenColor(RGB(43, 87, 154), 0.5, TRUE);
    EXPECT_EQ(RGB(d.At(0, 0)[2], d.At(0, 0)[1], d.At(0, 0)[0]), expected);
    TestDib e(1, 1, 8);
    EXPECT_TRUE(ScaleBitmapBrightness(e.hbm, QelNoColor, 1.0));
    EXPECT_FALSE(ScaleBitmapBrightness(e.hbm, QelNoColor, 1.5));
}

TEST(ImageProcessing, RotateBitmap) {
    TestDib d(16, 8, 32);
    d.Fill(0, 0, 0);
    d.Set(3, 1, 1, 2, 3, 255);
    for (BOOL cw : {TRUE, FALSE}) {
        HBITMAP r = RotateBitmap(d.hbm, cw);
        ASSERT_NE(r, (HBITMAP)NULL);
        BITMAP bm;
        ::GetObjectW(r, sizeof(bm), &bm);
        EXPECT_EQ(bm.bmWidth, 8);
        EXPECT_EQ(std::abs(bm.bmHeight), 16);
        // A quarter turn one way then the other gives the original back.
        HBITMAP back = RotateBitmap(r, !cw);
        DIBSECTION a, b;
        ::GetObjectW(d.hbm, sizeof(a), &a);
        ::GetObjectW(back, sizeof(b), &b);
        EXPECT_EQ(memcmp(a.dsBm.bmBits, b.dsBm.bmBits, 16 * 8 * 4), 0);
        ::DeleteObject(back);
        ::DeleteObject(r);
    }
    // A device-dependent bitmap goes through GDI.
    HDC screen = ::GetDC(NULL);
    HBITMAP ddb = ::CreateCompatibleBitmap(screen, 16, 8);
    ::ReleaseDC(NULL, screen);
    HBITMAP r = RotateBitmap(ddb, TRUE);
    BITMAP bm;
    ::GetObjectW(r, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 16);
    ::DeleteObject(r);
    ::DeleteObject(ddb);
    EXPECT_EQ(RotateBitmap(NULL, TRUE), (HBITMAP)NULL);
}

TEST(ImageProcessing, IconToBitmap32UsesTheMask) {
    BYTE andBits[16 * 2] = {}, xorBits[16 * 2] = {};
    for (int y = 0; y < 16; ++y) andBits[y * 2] = 0xFF;  // left 8 columns transparent
    HICON icon = ::CreateIcon(::GetModuleHandleW(NULL), 16, 16, 1, 1, andBits, xorBits);
    ASSERT_NE(icon, (HICON)NULL);
    HBITMAP hbm = IconToBitmap32(icon);
    ASSERT_NE(hbm, (HBITMAP)NULL);
    CDibHelper d;
    ASSERT_TRUE(d.AttachBitmap(hbm));
    EXPECT_EQ(d.RowAt(5)[2 * 4 + 3], 0);     // masked out
    EXPECT_EQ(d.RowAt(5)[12 * 4 + 3], 255);  // opaque
    ::DeleteObject(hbm);
    ::DestroyIcon(icon);
    EXPECT_EQ(IconToBitmap32(NULL), (HBITMAP)NULL);
}

TEST(ImageProcessing, DibHelperWalksFromTheTop) {
    TestDib up(3, 4, 24), down(3, 4, 24, true);
    CDibHelper a, b;
    ASSERT_TRUE(a.AttachBitmap(up.hbm, POINT{1, 2}));
    ASSERT_TRUE(b.AttachBitmap(down.hbm));
    EXPECT_TRUE(a.IsBottomUp());
    EXPECT_EQ(a.Rows(), 2);
    EXPECT_EQ(a.Stride(), 12);
    int n = 0;
    for (BYTE* row = b.First(); row; row = b.Next()) ++n;
    EXPECT_EQ(n, 4);
    up.Set(1, 2, 9, 8, 7);
    EXPECT_EQ(a.RowAt(0)[0], 9);
}

// The pixel walker visits rows from the picture's top, and within a
// rectangle only the pixels inside it (clipped to the bitmap).
TEST(ImageProcessing, PixelWalkerVisitsFromTheTopAndStaysInsideTheRectangle) {
    TestDib column(1, 3, 32);
    for (int y = 0; y < 3; ++y) column.Set(0, y, (BYTE)(10 + y), 0, 0);
    std::vector<int> order;
    EXPECT_TRUE(QelForEachDibPixel32(column.hbm, [&](uint32_t& px) { order.push_back(px & 0xFF); }));
    EXPECT_EQ((std::vector<int>{10, 11, 12}), order);

    TestDib dib(4, 3, 32);
    dib.Fill(0, 0, 0, 0);
    RECT rect = {1, 1, 3, 9};  // reaches below the bitmap
    int visited = 0;
    EXPECT_TRUE(QelForEachDibPixel32(
        dib.hbm, [&](uint32_t& px) { px = 0xFF00FF00u, ++visited; }, &rect));
    EXPECT_EQ(4, visited);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            bool inside = x >= 1 && x < 3 && y >= 1;
            EXPECT_EQ(inside ? 0xFF00FF00u : 0u, *reinterpret_cast<uint32_t*>(dib.At(x, y))) << x << "," << y;
        }
}

TEST(ImageProcessing, PixelWalkerTakesOnlyDibSectionsOfItsDepth) {
    TestDib dib24(3, 2, 24), dib8(3, 2, 8);
    int visited = 0, bytes = 0;
    EXPECT_TRUE(QelForEachDibPixel(dib24.hbm, [&](BYTE*, int bpp) { ++visited, bytes = bpp; }));
    EXPECT_EQ(6, visited);
    EXPECT_EQ(3, bytes);
    visited = 0;
    EXPECT_FALSE(QelForEachDibPixel32(dib24.hbm, [&](uint32_t&) { ++visited; }));
    EXPECT_FALSE(QelForEachDibPixel(dib8.hbm, [&](BYTE*, int) { ++visited; }));
    HDC screen = ::GetDC(NULL);
    HBITMAP ddb = ::CreateCompatibleBitmap(screen, 3, 2);
    ::ReleaseDC(NULL, screen);
    EXPECT_FALSE(QelForEachDibPixel(ddb, [&](BYTE*, int) { ++visited; }));
    EXPECT_FALSE(QelForEachDibPixel32(ddb, [&](uint32_t&) { ++visited; }));
    ::DeleteObject(ddb);
    EXPECT_EQ(0, visited);
}

TEST(ImageProcessing, MakeOpaqueExceptKeyClearsOnlyTheKeyColour) {
    TestDib dib(2, 1, 32);
    dib.Set(0, 0, 255, 0, 255, 0);  // magenta, the key
    dib.Set(1, 0, 3, 2, 1, 0);
    EXPECT_TRUE(MakeOpaqueExceptKey(dib.hbm, RGB(255, 0, 255)));
    EXPECT_EQ(0u, *reinterpret_cast<uint32_t*>(dib.At(0, 0)));
    EXPECT_EQ(0xFF010203u, *reinterpret_cast<uint32_t*>(dib.At(1, 0)));
    // Without a key every pixel is made opaque.
    dib.Set(0, 0, 255, 0, 255, 0);
    EXPECT_TRUE(MakeOpaqueExceptKey(dib.hbm, QelNoColor));
    EXPECT_EQ(0xFFFF00FFu, *reinterpret_cast<uint32_t*>(dib.At(0, 0)));
    TestDib dib24(2, 1, 24);
    EXPECT_FALSE(MakeOpaqueExceptKey(dib24.hbm, QelNoColor));
}

TEST(ImageProcessing, MemoryDCKeepsOneBitmapOfTheSize) {
    CMemoryDC m;
    m.SetSize(CSize(10, 5));
    HBITMAP first = m.GetBitmap();
    ASSERT_NE(first, (HBITMAP)NULL);
    m.SetSize(CSize(10, 5));
    EXPECT_EQ(m.GetBitmap(), first);
    m.SetSize(CSize(4, 4));
    BITMAP bm;
    ::GetObjectW(m.GetBitmap(), sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 4);
    EXPECT_EQ(bm.bmBitsPixel, 32);
}

}  // namespace

namespace {

TEST(ImageProcessing, RotationTurnsTheSameWayWhateverTheDepth) {
    // A 16 x 8 picture with one marked pixel at (3, 1) on screen. A clockwise
    // quarter turn takes it to (8 - 1 - 1, 3) = (6, 3); a counter-clockwise
    // one to (1, 16 - 1 - 3) = (1, 12).
    const COLORREF mark = RGB(155, 100, 100);  // entry 100 of the 8-bit test palette
    HDC screen = ::GetDC(NULL);
    HBITMAP ddb = ::CreateCompatibleBitmap(screen, 16, 8);
    ::ReleaseDC(NULL, screen);
    TestDib up(16, 8, 32), up24(16, 8, 24), up8(16, 8, 8);
    HBITMAP sources[] = {up.hbm, up24.hbm, up8.hbm, ddb};
    const char* names[] = {"32-bit DIB", "24-bit DIB", "8-bit DIB", "device bitmap"};
    for (int k = 0; k < 4; ++k) {
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(hdc, sources[k]);
        RECT all = {0, 0, 16, 8};
        ::FillRect(hdc, &all, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        ::SetPixel(hdc, 3, 1, mark);
        ASSERT_EQ(::GetPixel(hdc, 3, 1), mark) << names[k];
        ::SelectObject(hdc, old);
        ::DeleteDC(hdc);
        HBITMAP cw = RotateBitmap(sources[k], TRUE), ccw = RotateBitmap(sources[k], FALSE);
        ASSERT_NE(cw, (HBITMAP)NULL) << names[k];
        ASSERT_NE(ccw, (HBITMAP)NULL) << names[k];
        EXPECT_EQ(BitmapPixel(cw, 6, 3), mark) << names[k];
        EXPECT_EQ(BitmapPixel(cw, 1, 12), RGB(0, 0, 0)) << names[k];
        EXPECT_EQ(BitmapPixel(cw, 0, 0), RGB(0, 0, 0)) << names[k];
        EXPECT_EQ(BitmapPixel(ccw, 1, 12), mark) << names[k];
        EXPECT_EQ(BitmapPixel(ccw, 6, 3), RGB(0, 0, 0)) << names[k];
        ::DeleteObject(cw);
        ::DeleteObject(ccw);
    }
    ::DeleteObject(ddb);
}

}  // namespace
