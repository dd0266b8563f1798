// Image strips pixel by pixel: the rounding of alpha pre-multiplication and
// its undoing, recolouring of pre-multiplied and 24-bit pixels with the
// lightness rule, the white silhouette's lightness limit, and images added to
// a resampled strip.
#include <afxwin.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

// A top-down DIB section of the given depth holding one row of the given raw
// pixel words (0xAARRGGBB; at 24 bits the alpha byte is dropped).
HBITMAP RowBitmap(const std::vector<uint32_t>& pixels, int bits = 32) {
    void* pBits = nullptr;
    const int n = (int)pixels.size();
    HBITMAP hbm = TopDownDib(n, 1, bits, &pBits);
    BYTE* row = static_cast<BYTE*>(pBits);
    for (int i = 0; i < n; ++i) {
        if (bits == 32) {
            reinterpret_cast<uint32_t*>(row)[i] = pixels[i];
        } else {
            row[i * 3] = (BYTE)pixels[i];
            row[i * 3 + 1] = (BYTE)(pixels[i] >> 8);
            row[i * 3 + 2] = (BYTE)(pixels[i] >> 16);
        }
    }
    GdiFlush();
    return hbm;
}

// Pixel x of row 0 of a strip as a raw word (alpha 0 at 24 bits).
uint32_t RawAt(HBITMAP hbm, int x) {
    DIBSECTION ds = {};
    if (::GetObjectW(hbm, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL) return 0xDEADBEEF;
    GdiFlush();
    const BYTE* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
    // Row 0 is the top line: the last stored row of a bottom-up section.
    if (ds.dsBmih.biHeight > 0) bits += (size_t)ds.dsBm.bmWidthBytes * (ds.dsBm.bmHeight - 1);
    if (ds.dsBm.bmBitsPixel == 32) return reinterpret_cast<const uint32_t*>(bits)[x];
    const BYTE* p = bits + x * 3;
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16;
}

uint32_t Rgb(COLORREF c) { return (uint32_t)GetRValue(c) << 16 | (uint32_t)GetGValue(c) << 8 | GetBValue(c); }

// A strip of one image holding the row of pixels, at the row's depth.
void LoadRow(CQelPToolBarImages& strip, const std::vector<uint32_t>& pixels, int bits) {
    strip.SetImageSize(CSize((int)pixels.size(), 1));
    HBITMAP hbm = RowBitmap(pixels, bits);
    ASSERT_EQ(0, strip.AddImage(hbm, TRUE));
    DeleteObject(hbm);
    ASSERT_EQ(bits, strip.GetBitsPerPixel());
}

}  // namespace

// Each channel becomes channel x alpha / 255 to the nearest integer, never
// above the alpha; with the check, a bitmap with any channel above its alpha
// is multiplied whole.
TEST(ToolBarImagesFormulas, PreMultiplicationRoundsToTheNearest) {
    const struct {
        uint32_t in, out;
    } rows[] = {
        {0x64820000, 0x64330000},  // 130 x 100 / 255 = 50.98 -> 51
        {0x80000001, 0x80000001},  // 1 x 128 / 255 = 0.502 -> 1
        {0x80FF0000, 0x80800000},  // 255 x 128 / 255 = 128, within the alpha
        {0x00C8C8C8, 0x00000000},  // alpha 0 clears the colour
        {0xFF123456, 0xFF123456},  // opaque pixels keep theirs
        {0xC8000064, 0xC800004E},  // 100 x 200 / 255 = 78.4 -> 78
    };
    std::vector<uint32_t> pixels;
    for (const auto& r : rows) pixels.push_back(r.in);
    HBITMAP hbm = RowBitmap(pixels);
    // The first pixel has a channel above its alpha: the whole bitmap counts
    // as not multiplied yet.
    ASSERT_TRUE(CQelPToolBarImages::PreMultiplyAlpha(hbm, TRUE));
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(rows[i].out, RawAt(hbm, (int)i)) << std::hex << rows[i].in;
    DeleteObject(hbm);
}

// Undoing it: channel x 255 / alpha to the nearest integer, halves up, at
// most 255; pixels of alpha 0 or 255 stay.
TEST(ToolBarImagesFormulas, UndoingThePreMultiplicationRoundsHalvesUp) {
    const struct {
        uint32_t in, out;
    } rows[] = {
        {0x64320000, 0x64800000},  // 50 x 255 / 100 = 127.5 -> 128
        {0x64330000, 0x64820000},  // 51 x 255 / 100 = 130.05 -> 130
        {0x50005A00, 0x5000FF00},  // 90 x 255 / 80 = 286.9 -> 255
        {0x00070707, 0x00070707},  // alpha 0: left alone
        {0xFF102030, 0xFF102030},  // alpha 255: left alone
        {0x03000001, 0x03000055},  // 1 x 255 / 3 = 85
    };
    std::vector<uint32_t> pixels;
    for (const auto& r : rows) pixels.push_back(r.in);
    HBITMAP hbm = RowBitmap(pixels);
    ASSERT_TRUE(CQelPToolBarImages::UnPreMultiplyAlpha(hbm));
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(rows[i].out, RawAt(hbm, (int)i)) << std::hex << rows[i].in;
    DeleteObject(hbm);
}

// A pre-multiplied pixel is recoloured in straight colour (channel x 255 /
// alpha, truncated) and multiplied again (truncated); clear pixels and pixels
// of another hue stay.
TEST(ToolBarImagesFormulas, RecolouringAPreMultipliedStripWorksInStraightColour) {
    CQelPToolBarImages strip;
    strip.SetMapTo3DColors(FALSE);
    LoadRow(strip,
            {
                0x80800000,  // red at alpha 128
                0x00FF0000,  // clear: skipped whatever its colour
                0xFF0000FF,  // blue: hue 2/3 away from red
                0xC8640000,  // 100 at alpha 200: 127.5 -> 127 straight
            },
            32);
    strip.RecolorImages(RGB(255, 0, 0), RGB(0, 255, 0), FALSE);
    EXPECT_EQ(0x80008000u, RawAt(strip.GetImageWell(), 0)) << "green 255 at alpha 128 -> 128";
    EXPECT_EQ(0x00FF0000u, RawAt(strip.GetImageWell(), 1));
    EXPECT_EQ(0xFF0000FFu, RawAt(strip.GetImageWell(), 2));
    EXPECT_EQ(0xC8006300u, RawAt(strip.GetImageWell(), 3)) << "green 127 at alpha 200 -> 99.6 -> 99";
}

// The pixel's lightness is kept only when asked and the target's hue is above
// one half; the transparent colour (the button face when none is set) stays.
TEST(ToolBarImagesFormulas, RecolouredLightnessFollowsTheTargetUnlessKeptForHuesAboveOneHalf) {
    const COLORREF face = g_QelGlobalData.clrBtnFace;
    const struct {
        COLORREF to;
        BOOL keep;
        uint32_t red;
    } rows[] = {
        {RGB(0, 128, 0), TRUE, 0x008000},   // hue 1/3: the lightness moves anyway
        {RGB(0, 128, 0), FALSE, 0x008000},  //
        {RGB(0, 0, 128), TRUE, 0x0000FF},   // hue 2/3: lightness kept
        {RGB(0, 0, 128), FALSE, 0x000080},  // not kept: it moves
    };
    for (const auto& row : rows) {
        CQelPToolBarImages strip;
        strip.SetMapTo3DColors(FALSE);
        LoadRow(strip, {0xFF0000, Rgb(face)}, 24);
        strip.RecolorImages(RGB(255, 0, 0), row.to, row.keep);
        EXPECT_EQ(row.red, RawAt(strip.GetImageWell(), 0)) << std::hex << row.to << " keep " << row.keep;
        EXPECT_EQ(Rgb(face), RawAt(strip.GetImageWell(), 1)) << "the button face is the transparent colour";
    }
}

// Pixels of lightness 0.87 or more vanish; every other pixel becomes white at
// its own alpha.
TEST(ToolBarImagesFormulas, TheWhiteSilhouetteDropsPixelsFromLightness087) {
    CQelPToolBarImages strip;
    LoadRow(strip,
            {
                0xFFDEDEDE,  // 222: lightness 0.8706
                0xFFDDDDDD,  // 221: lightness 0.8667
                0xFF000000,  // black
                0x40101010,  // dark, partly clear
                0x00000000,  // clear
            },
            32);
    ASSERT_TRUE(strip.MakeWhiteSilhouette());
    EXPECT_EQ(0x00000000u, RawAt(strip.GetImageWell(), 0));
    EXPECT_EQ(0xFFFFFFFFu, RawAt(strip.GetImageWell(), 1));
    EXPECT_EQ(0xFFFFFFFFu, RawAt(strip.GetImageWell(), 2));
    EXPECT_EQ(0x40404040u, RawAt(strip.GetImageWell(), 3));
    EXPECT_EQ(0x00000000u, RawAt(strip.GetImageWell(), 4));
}

// An image of the unscaled height added to a resampled strip is resampled by
// the strip's scale first; one of the scaled height is added as it is.
TEST(ToolBarImagesFormulas, AnUnscaledImageAddedToAResampledStripIsResampledFirst) {
    CQelPToolBarImages strip;
    strip.SetMapTo3DColors(FALSE);
    strip.SetImageSize(CSize(4, 4));
    HBITMAP first = OpaqueBitmap(4, 4, [](int, int) { return RGB(200, 0, 0); });
    ASSERT_EQ(0, strip.AddImage(first, TRUE));
    ASSERT_TRUE(strip.ResampleImages(2.0));
    ASSERT_EQ(CSize(8, 8), strip.GetImageSize());

    HBITMAP second = OpaqueBitmap(4, 4, [](int, int) { return RGB(0, 0, 200); });
    EXPECT_EQ(1, strip.AddImage(second, FALSE));
    BITMAP bm = {};
    GetObjectW(strip.GetImageWell(), sizeof(bm), &bm);
    EXPECT_EQ(16, bm.bmWidth);
    EXPECT_EQ(8, bm.bmHeight);
    EXPECT_EQ(0xFF0000C8u, RawAt(strip.GetImageWell(), 15)) << "the added image fills its whole cell";
    BITMAP caller = {};
    EXPECT_EQ((int)sizeof(caller), GetObjectW(second, sizeof(caller), &caller)) << "the caller's bitmap is its own";

    HBITMAP third = OpaqueBitmap(8, 8, [](int, int) { return RGB(0, 200, 0); });
    EXPECT_EQ(2, strip.AddImage(third, FALSE));
    GetObjectW(strip.GetImageWell(), sizeof(bm), &bm);
    EXPECT_EQ(24, bm.bmWidth);
    EXPECT_EQ(0xFF00C800u, RawAt(strip.GetImageWell(), 16));
    DeleteObject(first);
    DeleteObject(second);
    DeleteObject(third);
}
