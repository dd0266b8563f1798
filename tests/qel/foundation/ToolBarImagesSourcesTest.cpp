// Image strips and their sources: a failed replacing load, files named
// without a folder, Reload's grey and shadow colour, grey by luminance with
// its factor, greying translucent pixels of a pre-multiplied strip,
// resampling a column of images, and the faded variant.
#include <afxwin.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

const UINT kSourcesTwoImages = 30003;  // 24-bit: two 16 x 15 images, red | blue halves
const UINT kSourcesMissingId = 30999;  // no resource of this id

// A strip of one image: a row of raw pixel words (0xAARRGGBB; at 24 bits the
// alpha byte is dropped), at the given depth.
void SourcesLoadRow(CQelPToolBarImages& strip, const std::vector<uint32_t>& pixels, int bits) {
    void* pBits = nullptr;
    const int n = (int)pixels.size();
    HBITMAP hbm = TopDownDib(n, 1, bits, &pBits);
    ASSERT_NE((HBITMAP)NULL, hbm);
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
    strip.SetImageSize(CSize(n, 1));
    ASSERT_EQ(0, strip.AddImage(hbm, TRUE));
    ::DeleteObject(hbm);
    ASSERT_EQ(bits, strip.GetBitsPerPixel());
}

// Pixel x of the top line of a 32-bit DIB section, as a raw word.
uint32_t SourcesRaw32(HBITMAP hbm, int x) {
    DIBSECTION ds = {};
    if (::GetObjectW(hbm, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL || ds.dsBm.bmBitsPixel != 32)
        return 0xDEADBEEF;
    GdiFlush();
    const BYTE* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
    if (ds.dsBmih.biHeight > 0) bits += (size_t)ds.dsBm.bmWidthBytes * (ds.dsBm.bmHeight - 1);
    return reinterpret_cast<const uint32_t*>(bits)[x];
}

std::wstring SourcesProgramDirectory() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    std::wstring dir(path);
    return dir.substr(0, dir.find_last_of(L"\\/") + 1);
}

}  // namespace

// A load that replaces the strip and fails leaves the strip empty: no
// bitmap, no images, no variants of the old images.
TEST(StripSources, AFailedReplacingLoadLeavesTheStripEmpty) {
    for (int viaFile = 0; viaFile < 2; ++viaFile) {
        SCOPED_TRACE(viaFile ? "from a file" : "from a resource");
        CQelPToolBarImages strip;
        strip.SetImageSize(CSize(16, 15));
        strip.SetMapTo3DColors(FALSE);
        ASSERT_TRUE(strip.Load(kSourcesTwoImages));
        ASSERT_EQ(2, strip.GetCount());
        ASSERT_TRUE(strip.CreateStateBitmap(1));
        ASSERT_NE((HBITMAP)NULL, strip.GetImageWellShadow());

        if (viaFile)
            EXPECT_FALSE(strip.LoadFromFile(L"C:\\varnhold_no_such_folder\\no_such_strip.bmp"));
        else
            EXPECT_FALSE(strip.Load(kSourcesMissingId));
        EXPECT_EQ((HBITMAP)NULL, strip.GetImageWell());
        EXPECT_EQ(0, strip.GetCount());
        EXPECT_EQ((HBITMAP)NULL, strip.GetImageWellShadow());
    }
}

// A file named without "\", "/" or ":" is read from the program's folder and
// remembered with that folder; Reload reads it again and greys it again.
TEST(StripSources, AFileNamedWithoutAFolderIsTakenFromTheProgramsFolder) {
    const std::wstring name = L"varnhold_strip_sources_relative.bmp";
    const std::wstring full = SourcesProgramDirectory() + name;
    ::DeleteFileW(full.c_str());
    COLORREF first = CLR_INVALID, second = CLR_INVALID;
    {
        CQelPToolBarImages source;
        source.SetImageSize(CSize(16, 15));
        source.SetMapTo3DColors(FALSE);
        ASSERT_TRUE(source.Load(kSourcesTwoImages));
        first = BitmapPixel(source.GetImageWell(), 0, 0);
        second = BitmapPixel(source.GetImageWell(), 20, 0);
        ASSERT_NE(first, second);
        ASSERT_TRUE(source.SaveToFile(full.c_str()));
    }
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    EXPECT_TRUE(strip.LoadFromFile(name.c_str()));
    EXPECT_EQ(2, strip.GetCount());
    EXPECT_STREQ(full.c_str(), (LPCWSTR)strip.m_strFile);
    EXPECT_EQ(first, BitmapPixel(strip.GetImageWell(), 0, 0));
    EXPECT_EQ(second, BitmapPixel(strip.GetImageWell(), 20, 0));

    // A strip read from a file and turned grey by luminance is grey again
    // after Reload reads the file anew.
    strip.ConvertToGrayScale(1.0, TRUE);
    strip.Reload();
    EXPECT_EQ(2, strip.GetCount());
    const COLORREF grey = BitmapPixel(strip.GetImageWell(), 0, 0);
    EXPECT_NE(first, grey);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
    strip.Clear();
    ::DeleteFileW(full.c_str());
}

// Reload greys the images again with the remembered percentage and takes
// the shadow colour afresh from the display record.
TEST(StripSources, ReloadGreysAgainAndTakesTheShadowColour) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kSourcesTwoImages));
    ASSERT_TRUE(strip.GrayImages(100));
    strip.m_clrShadow = RGB(1, 2, 3);
    strip.Reload();
    EXPECT_TRUE(strip.m_bGrayed);
    EXPECT_EQ(100, strip.m_nGrayPercent);
    const COLORREF c = BitmapPixel(strip.GetImageWell(), 0, 0);
    EXPECT_NE(GetRValue(c), 220) << "the red half is grey again";
    EXPECT_EQ(GetRValue(c), GetGValue(c));
    EXPECT_EQ(GetGValue(c), GetBValue(c));
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, strip.m_clrShadow);
}

// Grey by luminance: 0.299 R + 0.587 G + 0.114 B times the factor (at most
// 2, negative: black), truncated; the button face stands for "no
// transparent colour" and is left alone.
TEST(StripSources, GreyByLuminanceTimesTheFactorLeavesTheFaceAlone) {
    struct Case {
        double factor;
        int grey;  // of RGB(40, 60, 80): 11.96 + 35.22 + 9.12 = 56.3 at factor 1
    };
    const Case cases[] = {{1.0, 56}, {0.5, 28}, {3.0, 112}, {-1.0, 0}};
    const COLORREF face = g_QelGlobalData.clrBtnFace;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.factor);
        CQelPToolBarImages strip;
        SourcesLoadRow(
            strip, {0x00283C50u, (uint32_t)GetRValue(face) << 16 | (uint32_t)GetGValue(face) << 8 | GetBValue(face)},
            24);
        strip.ConvertToGrayScale(k.factor, TRUE);
        EXPECT_EQ(RGB(k.grey, k.grey, k.grey), BitmapPixel(strip.GetImageWell(), 0, 0));
        EXPECT_EQ(face, BitmapPixel(strip.GetImageWell(), 1, 0));
        EXPECT_TRUE(strip.m_bGrayScale);
        EXPECT_EQ(k.factor, strip.m_dblGrayScaleFactor);
    }
}

// Greying a pre-multiplied strip takes the lightness of each pixel's own
// colour and multiplies the grey by the alpha once: a translucent white
// stays white at its alpha.
TEST(StripSources, GreyingATranslucentPixelTakesTheLightnessOfItsOwnColour) {
    ASSERT_NE(nullptr, (void*)g_pfnAlphaBlend);
    CQelPToolBarImages strip;
    SourcesLoadRow(strip,
                   {
                       0xFFFF0000u,  // opaque red: lightness 0.5, grey 127
                       0x80808080u,  // white at alpha 128: grey 255 -> 128
                       0x80800000u,  // red at alpha 128: grey 127 -> 63
                       0x00000000u,  // clear
                   },
                   32);
    ASSERT_TRUE(strip.GrayImages(100));
    EXPECT_EQ(0xFF7F7F7Fu, SourcesRaw32(strip.GetImageWell(), 0));
    EXPECT_EQ(0x80808080u, SourcesRaw32(strip.GetImageWell(), 1));
    EXPECT_EQ(0x803F3F3Fu, SourcesRaw32(strip.GetImageWell(), 2));
    EXPECT_EQ(0x00000000u, SourcesRaw32(strip.GetImageWell(), 3));
}

// A single image in a bitmap taller than its cell is a column of images,
// resampled one by one: each keeps its own colour up to the boundary.
TEST(StripSources, AColumnOfImagesIsResampledImageByImage) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    HBITMAP column = OpaqueBitmap(4, 8, [](int, int y) { return y < 4 ? RGB(200, 0, 0) : RGB(0, 0, 200); });
    ASSERT_EQ(0, strip.AddImage(column, TRUE));
    ::DeleteObject(column);
    ASSERT_EQ(1, strip.GetCount());
    ASSERT_TRUE(strip.ResampleImages(2.0));
    EXPECT_EQ(CSize(8, 8), strip.GetImageSize());
    BITMAP bm = {};
    ASSERT_EQ((int)sizeof(bm), ::GetObjectW(strip.GetImageWell(), sizeof(bm), &bm));
    EXPECT_EQ(8, bm.bmWidth);
    EXPECT_EQ(16, bm.bmHeight);
    for (int y = 0; y < 16; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(y < 8 ? RGB(200, 0, 0) : RGB(0, 0, 200), BitmapPixel(strip.GetImageWell(), 3, y));
    }
}

// The faded variant scales every channel but the transparent colour's by the
// fade percentage (130): a non-zero channel to trunc(c x 1.3 + 0.5), capped at
// 255, a zero channel to trunc(0.3 x 255 + 0.5) = 77.
TEST(StripSources, TheFadedVariantLightensEveryPixelButTheTransparentOnes) {
    CQelPToolBarImages strip;
    SourcesLoadRow(strip, {0x00640032u, 0x00C896FFu, 0x00FF00FFu}, 24);
    strip.SetAlwaysLight();
    strip.SetTransparentColor(RGB(255, 0, 255));
    ASSERT_EQ(130, strip.m_nFadePercent);
    ASSERT_TRUE(strip.CreateStateBitmap(0));
    HBITMAP faded = strip.GetImageWellLight();
    ASSERT_NE((HBITMAP)NULL, faded);
    EXPECT_EQ(RGB(130, 77, 65), BitmapPixel(faded, 0, 0));
    EXPECT_EQ(RGB(255, 195, 255), BitmapPixel(faded, 1, 0));
    EXPECT_EQ(RGB(255, 0, 255), BitmapPixel(faded, 2, 0));
    EXPECT_EQ(RGB(100, 0, 50), BitmapPixel(strip.GetImageWell(), 0, 0)) << "the strip itself is unchanged";
}
