// Image strips: loading (PNG before bitmap), premultiplication, colour
// mapping, resampling, recolouring, variants, saving, borrowing and drawing.
#include <afxcmn.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "AfxBoxRecorder.h"
#include "CDibHelper.h"
#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "ClipboardHolder.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

const UINT kPngAndBitmap = 30001;    // PNG: opaque red, blue at alpha 128; bitmap (green) of the same id
const UINT kGreys = 30002;           // 24-bit: the standard greys, a red column per image
const UINT kTwoImages16x15 = 30003;  // 24-bit: red | blue halves; green cross on magenta

// The raw pixel word of a 32-bit strip, or the COLORREF of any other, at
// (x, y) from the top.
uint32_t StripRaw(HBITMAP hbm, int x, int y) {
    DIBSECTION ds = {};
    if (::GetObjectW(hbm, sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBitsPixel == 32) {
        CDibHelper d;
        d.AttachBitmap(hbm);
        ::GdiFlush();
        return ((uint32_t*)d.RowAt(y))[x];
    }
    return BitmapPixel(hbm, x, y);
}

std::wstring TempPath(const wchar_t* name) {
    wchar_t dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    return std::wstring(dir) + name;
}

TEST(ToolBarImages, PngResourceWinsAndIsPremultipliedOnce) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    EXPECT_EQ(strip.GetCount(), 2);
    EXPECT_EQ(strip.GetBitsPerPixel(), 32);
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 1, 1), 0xFFFF0000u);  // opaque red, not the bitmap's green
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 5, 2), 0x80000080u);  // blue 255 at alpha 128 -> 128
    // Reloading reads the PNG again without a second premultiplication.
    strip.Reload();
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 5, 2), 0x80000080u);
}

TEST(ToolBarImages, AddModeRecordsIdsOnceAndUpgradesDepth) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kGreys, NULL, TRUE));
    EXPECT_EQ(strip.GetBitsPerPixel(), 24);
    ASSERT_TRUE(strip.Load(kGreys, NULL, TRUE));  // already there: nothing loaded
    EXPECT_EQ(strip.GetCount(), 2);
    ASSERT_TRUE(strip.Load(kPngAndBitmap, NULL, TRUE));
    EXPECT_EQ(strip.GetCount(), 4);
    EXPECT_EQ(strip.GetBitsPerPixel(), 32);
    EXPECT_EQ(strip.GetResourceOffset(kGreys), 0);
    EXPECT_EQ(strip.GetResourceOffset(kPngAndBitmap), 2);
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 3, 0) >> 24, 255u);    // converted image: opaque
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 13, 0), 0x80000080u);  // added PNG kept premultiplied
    EXPECT_FALSE(strip.LoadStr(NULL));
}

TEST(ToolBarImages, StandardGreysMapToThe3dColours) {
    CQelPToolBarImages mapped, plain;
    mapped.SetImageSize(CSize(4, 4));
    plain.SetImageSize(CSize(4, 4));
    plain.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(mapped.Load(kGreys));
    ASSERT_TRUE(plain.Load(kGreys));
    EXPECT_EQ(StripRaw(plain.GetImageWell(), 0, 2) & 0xFFFFFF, 0xC0C0C0u);
    uint32_t face = CQelPDrawManager::PixelFromColor(g_QelGlobalData.GetSysColor(COLOR_BTNFACE)) & 0xFFFFFF;
    uint32_t shadow = CQelPDrawManager::PixelFromColor(g_QelGlobalData.GetSysColor(COLOR_BTNSHADOW)) & 0xFFFFFF;
    EXPECT_EQ(StripRaw(mapped.GetImageWell(), 0, 2) & 0xFFFFFF, face);
    EXPECT_EQ(StripRaw(mapped.GetImageWell(), 1, 1) & 0xFFFFFF, shadow);
    EXPECT_EQ(StripRaw(mapped.GetImageWell(), 3, 2), RGB(200, 30, 30));  // red untouched
    // Mapping one colour to another.
    ASSERT_TRUE(plain.MapTo3dColors(FALSE, RGB(200, 30, 30), RGB(1, 2, 3)));
    EXPECT_EQ(StripRaw(plain.GetImageWell(), 3, 0), RGB(1, 2, 3));
    EXPECT_FALSE(plain.MapTo3dColors(FALSE, RGB(1, 2, 3), QelNoColor));
}

TEST(ToolBarImages, ResampleToOneAndAHalfAndBack) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    ASSERT_TRUE(strip.ResampleImages(1.5));
    EXPECT_EQ(strip.GetImageSize(), CSize(24, 23));
    EXPECT_EQ(strip.GetImageSizeUnscaled(), CSize(16, 15));
    EXPECT_EQ(strip.GetCount(), 2);
    EXPECT_EQ(strip.GetBitsPerPixel(), 32);
    EXPECT_EQ(strip.GetTransparentColor(), QelNoColor);
    EXPECT_EQ(strip.m_clrTransparentSaved, RGB(255, 0, 255));
    EXPECT_DOUBLE_EQ(strip.GetScale(), 1.5);
    // Flat areas keep their colour; the magenta background became transparent.
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 2, 10), 0xFFDC1414u);
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 24 + 12, 2) >> 24, 0u);
    // Every pixel stays premultiplied.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 48; ++x) {
            uint32_t p = StripRaw(strip.GetImageWell(), x, y);
            ASSERT_LE((p >> 16) & 0xFF, p >> 24);
            ASSERT_LE(p & 0xFF, p >> 24);
        }
    strip.Reload();
    EXPECT_EQ(strip.GetImageSize(), CSize(16, 15));
    EXPECT_EQ(strip.GetTransparentColor(), RGB(255, 0, 255));
    EXPECT_EQ(strip.GetBitsPerPixel(), 24);
    EXPECT_FALSE(strip.IsScaled());

    CQelPToolBarImages low;
    low.SetImageSize(CSize(16, 15));
    low.Load(kTwoImages16x15);
    EXPECT_TRUE(low.ResampleImages(1.0));
    EXPECT_EQ(low.GetImageSize(), CSize(16, 15));
    low.m_nBitsPerPixel = 8;
    EXPECT_FALSE(low.ResampleImages(1.5));
    EXPECT_EQ(low.GetImageSize(), CSize(16, 15));
}

TEST(ToolBarImages, RecolourByHue) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    // Red (hue 0) becomes green; blue (hue 2/3) is too far away and stays.
    strip.RecolorImages(RGB(255, 0, 0), RGB(0, 255, 0), FALSE);
    COLORREF left = (COLORREF)StripRaw(strip.GetImageWell(), 2, 2);
    EXPECT_GT(GetGValue(left), GetRValue(left));
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 12, 2), RGB(20, 20, 220));
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 16 + 1, 0), RGB(255, 0, 255));  // transparent colour skipped
}

TEST(ToolBarImages, PremultiplyCheck) {
    uint32_t* bits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(2, 1), (void**)&bits);
    bits[0] = 0x80404040;  // already premultiplied
    bits[1] = 0x80202020;
    EXPECT_TRUE(CQelPToolBarImages::PreMultiplyAlpha(hbm, TRUE));
    EXPECT_EQ(bits[0], 0x80404040u);
    EXPECT_TRUE(CQelPToolBarImages::PreMultiplyAlpha(hbm, FALSE));
    EXPECT_EQ(bits[0], 0x80202020u);  // 64 * 128 / 255 = 32.1 -> 32
    EXPECT_TRUE(CQelPToolBarImages::UnPreMultiplyAlpha(hbm));
    EXPECT_EQ(bits[0], 0x80404040u);
    ::DeleteObject(hbm);
    HDC screen = ::GetDC(NULL);
    HBITMAP ddb = ::CreateCompatibleBitmap(screen, 2, 2);
    ::ReleaseDC(NULL, screen);
    EXPECT_FALSE(CQelPToolBarImages::PreMultiplyAlpha(ddb, FALSE));
    ::DeleteObject(ddb);
}

TEST(ToolBarImages, GreyScaleAndVariants) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    ASSERT_TRUE(strip.CreateStateBitmap(1));  // shadow: a silhouette of the shadow colour
    COLORREF shadow = CQelPDrawManager::ScaleColorPercent(g_QelGlobalData.clrThemeFace, 67);
    EXPECT_EQ(StripRaw(strip.GetImageWellShadow(), 3, 3) & 0xFFFFFF,
              CQelPDrawManager::PixelFromColor(shadow) & 0xFFFFFF);
    EXPECT_EQ(StripRaw(strip.GetImageWellShadow(), 17, 0) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_FALSE(strip.CreateStateBitmap(0));  // faded: only low-colour strips unless asked
    strip.SetAlwaysLight();
    EXPECT_TRUE(strip.CreateStateBitmap(0));
    EXPECT_NE(strip.GetImageWellLight(), (HBITMAP)NULL);
    strip.ConvertToGrayScale(1.0, TRUE);
    EXPECT_EQ(strip.GetImageWellShadow(), (HBITMAP)NULL);  // variants dropped
    COLORREF c = (COLORREF)StripRaw(strip.GetImageWell(), 2, 2);
    EXPECT_EQ(GetRValue(c), GetGValue(c));
    EXPECT_EQ(GetGValue(c), GetBValue(c));
    strip.Reload();  // the grey conversion is applied again
    c = (COLORREF)StripRaw(strip.GetImageWell(), 2, 2);
    EXPECT_EQ(GetRValue(c), GetBValue(c));
}

TEST(ToolBarImages, MirrorWithinEachImage) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    ASSERT_TRUE(strip.Mirror());
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 0, 0), RGB(20, 20, 220));  // blue half now on the left
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 15, 0), RGB(220, 20, 20));
    ASSERT_TRUE(strip.MirrorVert());
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 16 + 15, 14), RGB(40, 160, 40));
}

TEST(ToolBarImages, SaveAndLoadFiles) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    std::wstring png = TempPath(L"varnhold_strip_test.png"), bmp = TempPath(L"varnhold_strip_test.bmp");
    ::DeleteFileW(png.c_str());
    ::DeleteFileW(bmp.c_str());
    ASSERT_TRUE(strip.SaveToFile(png.c_str()));
    ASSERT_TRUE(strip.SaveToFile(bmp.c_str()));

    CQelPToolBarImages fromPng;
    fromPng.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(fromPng.LoadFromFile(png.c_str()));
    EXPECT_EQ(fromPng.GetCount(), 2);
    EXPECT_EQ(fromPng.GetBitsPerPixel(), 32);
    EXPECT_EQ(StripRaw(fromPng.GetImageWell(), 5, 2), 0x80000080u);  // alpha kept, premultiplied once
    // Saving an unchanged strip to its own file writes nothing and succeeds.
    ::SetFileAttributesW(png.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(fromPng.SaveToFile(NULL));

    CQelPToolBarImages fromBmp;
    fromBmp.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(fromBmp.LoadFromFile(bmp.c_str()));
    EXPECT_EQ(fromBmp.GetCount(), 2);
    EXPECT_EQ(StripRaw(fromBmp.GetImageWell(), 5, 2), 0x80000080u);  // premultiplied once

    // A read-only file refuses to be saved.
    ::SetFileAttributesW(bmp.c_str(), FILE_ATTRIBUTE_READONLY);
    CQelPToolBarImages readOnly;
    readOnly.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(readOnly.LoadFromFile(bmp.c_str()));
    EXPECT_TRUE(readOnly.IsReadOnly());
    EXPECT_FALSE(readOnly.SaveToFile(NULL));
    ::SetFileAttributesW(bmp.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(png.c_str());
    ::DeleteFileW(bmp.c_str());
    EXPECT_FALSE(CQelPToolBarImages().SaveToFile(bmp.c_str()));  // no strip
}

TEST(ToolBarImages, BorrowedStripNeverDangles) {
    CQelPToolBarImages* source = new CQelPToolBarImages;
    source->SetImageSize(CSize(4, 4));
    ASSERT_TRUE(source->Load(kPngAndBitmap));
    CQelPToolBarImages borrowed;
    source->CopyTemp(borrowed);
    EXPECT_TRUE(borrowed.IsBorrowed());
    EXPECT_EQ(borrowed.GetImageWell(), source->GetImageWell());
    EXPECT_EQ(borrowed.GetCount(), 2);
    EXPECT_FALSE(borrowed.Load(kGreys));
    EXPECT_EQ(borrowed.AddImage(source->GetImageWell()), -1);
    EXPECT_FALSE(borrowed.SaveToFile(TempPath(L"varnhold_never.bmp").c_str()));
    // The source replaces its strip: the borrower is left empty.
    ASSERT_TRUE(source->Load(kGreys));
    EXPECT_EQ(borrowed.GetImageWell(), (HBITMAP)NULL);
    EXPECT_EQ(borrowed.GetCount(), 0);
    source->CopyTemp(borrowed);
    EXPECT_EQ(borrowed.GetCount(), 2);
    delete source;  // the source goes first
    EXPECT_EQ(borrowed.GetImageWell(), (HBITMAP)NULL);
    DibCanvas c(8, 8);
    QelImagePassState ps;
    EXPECT_FALSE(borrowed.PrepareDrawImage(ps));
}

TEST(ToolBarImages, CopyToAndImageList) {
    CQelPToolBarImages strip, copy;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    ASSERT_TRUE(strip.CopyTo(copy));
    EXPECT_NE(copy.GetImageWell(), strip.GetImageWell());
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(StripRaw(copy.GetImageWell(), 5, 2), 0x80000080u);
    CImageList list;
    ASSERT_TRUE(strip.ExportToImageList(list));
    EXPECT_EQ(ImageList_GetImageCount(list.GetSafeHandle()), 2);
    HICON icon = strip.ExtractIcon(1);
    EXPECT_NE(icon, (HICON)NULL);
    ::DestroyIcon(icon);
    EXPECT_EQ(strip.ExtractIcon(2), (HICON)NULL);
    CQelPToolBarImages fromList;
    ASSERT_TRUE(fromList.CreateFromImageList(list));
    EXPECT_EQ(fromList.GetCount(), 2);
    EXPECT_EQ(fromList.GetImageSize(), CSize(4, 4));
}

// Before Vista the copy takes the strip's faded and shadow variants along,
// each a DIB section of its own with the same pixels; from Vista on only the
// strip is copied.
TEST(ToolBarImages, CopyToTakesTheVariantsAlongOnlyBeforeVista) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    ASSERT_EQ(24, strip.GetBitsPerPixel());
    strip.SetAlwaysLight(TRUE);
    ASSERT_TRUE(strip.CreateStateBitmap(0));
    ASSERT_TRUE(strip.CreateStateBitmap(1));
    ASSERT_NE(nullptr, strip.GetImageWellLight());
    ASSERT_NE(nullptr, strip.GetImageWellShadow());

    const BOOL bSavedVista = g_QelGlobalData.bIsVistaPlus;
    for (BOOL bVista : {FALSE, TRUE}) {
        SCOPED_TRACE(bVista ? "Vista and later" : "before Vista");
        g_QelGlobalData.bIsVistaPlus = bVista;
        CQelPToolBarImages copy;
        const BOOL bCopied = strip.CopyTo(copy);
        g_QelGlobalData.bIsVistaPlus = bSavedVista;
        ASSERT_TRUE(bCopied);
        ASSERT_NE(nullptr, copy.GetImageWell());
        EXPECT_NE(strip.GetImageWell(), copy.GetImageWell());
        EXPECT_EQ(2, copy.GetCount());
        EXPECT_EQ(StripRaw(strip.GetImageWell(), 3, 3), StripRaw(copy.GetImageWell(), 3, 3));
        if (bVista) {
            EXPECT_EQ(nullptr, copy.GetImageWellLight());
            EXPECT_EQ(nullptr, copy.GetImageWellShadow());
            continue;
        }
        for (HBITMAP (CQelPToolBarImages::*variant)() const :
             {&CQelPToolBarImages::GetImageWellLight, &CQelPToolBarImages::GetImageWellShadow}) {
            HBITMAP hSource = (strip.*variant)();
            HBITMAP hCopy = (copy.*variant)();
            ASSERT_NE(nullptr, hCopy);
            EXPECT_NE(hSource, hCopy) << "a bitmap of its own";
            DIBSECTION ds = {};
            EXPECT_EQ((int)sizeof(ds), ::GetObjectW(hCopy, sizeof(ds), &ds)) << "a DIB section";
            for (CPoint pt : {CPoint(3, 3), CPoint(20, 7)})
                EXPECT_EQ(BitmapPixel(hSource, pt.x, pt.y), BitmapPixel(hCopy, pt.x, pt.y));
        }
    }
}

// ---- drawing ------------------------------------------------------------

TEST(ToolBarImagesDraw, IndexOutOfRangeDrawsNothing) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    DibCanvas c(10, 10), blank(10, 10);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    EXPECT_FALSE(strip.Draw(&c.cdc(), 0, 0, 2));
    EXPECT_FALSE(strip.Draw(&c.cdc(), 0, 0, -1));
    EXPECT_TRUE(strip.Draw(&c.cdc(), 2, 3, 0));
    EXPECT_EQ(strip.GetLastImageRect(), CRect(2, 3, 6, 7));
    strip.EndDrawImage(ps);
    EXPECT_EQ(c.Pixel(2, 3), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(6, 3), RGB(255, 255, 255));
}

TEST(ToolBarImagesDraw, AlphaAndDisabledOpacity) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    DibCanvas c(12, 4);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    strip.Draw(&c.cdc(), 0, 0, 1);               // blue at alpha 128 over white
    strip.Draw(&c.cdc(), 4, 0, 0, FALSE, TRUE);  // disabled: red at opacity 127
    strip.EndDrawImage(ps);
    EXPECT_TRUE(NearColor(c.Pixel(1, 1), RGB(127, 127, 255))) << std::hex << c.Raw(1, 1);
    EXPECT_TRUE(NearColor(c.Pixel(5, 1), RGB(255, 128, 128))) << std::hex << c.Raw(5, 1);
}

TEST(ToolBarImagesDraw, TransparentColourOfA24BitStrip) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    DibCanvas c(20, 20);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    EXPECT_TRUE(strip.Draw(&c.cdc(), 2, 2, 1));
    strip.EndDrawImage(ps);
    EXPECT_EQ(c.Pixel(2, 2), RGB(40, 160, 40));    // the cross
    EXPECT_EQ(c.Pixel(3, 2), RGB(255, 255, 255));  // magenta not drawn
    // Stretched to 32 x 30.
    DibCanvas s(40, 40);
    ASSERT_TRUE(strip.PrepareDrawImage(ps, CSize(32, 30)));
    EXPECT_TRUE(strip.Draw(&s.cdc(), 0, 0, 0));
    strip.EndDrawImage(ps);
    EXPECT_EQ(s.Pixel(2, 25), RGB(220, 20, 20));
    EXPECT_EQ(s.Pixel(30, 25), RGB(20, 20, 220));
    EXPECT_EQ(s.Pixel(33, 5), RGB(255, 255, 255));
}

TEST(ToolBarImagesDraw, DrawExAlignment) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    DibCanvas c(16, 16);
    // Centre in a 9-wide rectangle: the odd pixel goes to the right of the image.
    ASSERT_TRUE(strip.DrawEx(&c.cdc(), CRect(0, 0, 9, 4), 0, 1, 0));
    EXPECT_EQ(c.Pixel(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(c.Pixel(2, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(5, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(6, 0), RGB(255, 255, 255));
    // Mode 3 stretches across the rectangle's width; right/bottom alignment.
    ASSERT_TRUE(strip.DrawEx(&c.cdc(), CRect(0, 6, 16, 8), 0, 3, 0));
    EXPECT_EQ(c.Pixel(15, 7), RGB(255, 0, 0));
    ASSERT_TRUE(strip.DrawEx(&c.cdc(), CRect(8, 10, 16, 16), 0, 2, 2));
    EXPECT_EQ(c.Pixel(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(11, 11), RGB(255, 255, 255));
    EXPECT_FALSE(strip.DrawEx(&c.cdc(), CRect(0, 0, 0, 0), 0, 0, 0));
}

TEST(ToolBarImagesDraw, DrawExOpacityOnA24BitStrip) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    DibCanvas c(16, 15, DibCanvas::Argb(0xFF000000));
    ASSERT_TRUE(strip.DrawEx(&c.cdc(), CRect(0, 0, 16, 15), 0, 0, 0, CRect(0, 0, 0, 0), 128));
    EXPECT_TRUE(NearColor(c.Pixel(2, 2), RGB(110, 10, 10))) << std::hex << c.Raw(2, 2);
}

int g_transparentBltCalls = 0;
BOOL WINAPI SpyTransparentBlt(HDC, int, int, int, int, HDC, int, int, int, int, UINT) {
    ++g_transparentBltCalls;
    return FALSE;
}

TEST(ToolBarImagesDraw, BlitTransparentInRightToLeftMode) {
    CQelPToolBarImages::BindMsImg32();
    QEL_TRANSPARENTBLT saved = g_pfnTransparentBlt;
    g_pfnTransparentBlt = SpyTransparentBlt;
    DibCanvas src(4, 1), dst(4, 1);
    // Pixels as GDI writes them into a device bitmap: alpha 0.
    src.SetRaw(0, 0, 0x00FF00FF);
    src.SetRaw(1, 0, 0x0000FF00);
    dst.FillRaw(0xFF000080);
    CQelPToolBarImages::EnableRTL(TRUE);
    CQelPToolBarImages::BlitTransparent(dst.cdc().GetSafeHdc(), 0, 0, 2, 1, &src.cdc(), 0, 0, RGB(255, 0, 255));
    CQelPToolBarImages::EnableRTL(FALSE);
    g_pfnTransparentBlt = saved;
    EXPECT_EQ(g_transparentBltCalls, 0);
    EXPECT_EQ(dst.Pixel(0, 0), RGB(0, 0, 128));  // the transparent colour kept the destination
    EXPECT_EQ(dst.Pixel(1, 0), RGB(0, 255, 0));
}

}  // namespace

namespace {

TEST(ToolBarImagesDraw, PassLeavesTheSharedDCsAsItFoundThem) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    HGDIOBJ imageBefore = ::GetCurrentObject(g_hdcImages, OBJ_BITMAP);
    HGDIOBJ maskBefore = ::GetCurrentObject(g_hdcImagesMask, OBJ_BITMAP);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps, CSize(8, 8)));
    EXPECT_EQ(::GetCurrentObject(g_hdcImages, OBJ_BITMAP), (HGDIOBJ)strip.GetImageWell());
    EXPECT_EQ(strip.GetImageSize(TRUE), CSize(8, 8));
    strip.EndDrawImage(ps);
    EXPECT_EQ(::GetCurrentObject(g_hdcImages, OBJ_BITMAP), imageBefore);
    EXPECT_EQ(::GetCurrentObject(g_hdcImagesMask, OBJ_BITMAP), maskBefore);
    EXPECT_EQ(strip.GetImageSize(TRUE), CSize(0, 0));
}

TEST(ToolBarImagesDraw, ShadowAndInactiveOpacityOfA32BitStrip) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    DibCanvas c(8, 4);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps, CSize(0, 0), TRUE));       // fading asked: no faded variant at 32 bits
    strip.Draw(&c.cdc(), 0, 0, 0, FALSE, FALSE, FALSE, TRUE);         // shadow: the image at opacity 80
    strip.Draw(&c.cdc(), 4, 0, 0, FALSE, FALSE, FALSE, FALSE, TRUE);  // inactive: opacity unchanged
    strip.EndDrawImage(ps);
    EXPECT_TRUE(NearColor(c.Pixel(1, 1), RGB(255, 175, 175))) << std::hex << c.Raw(1, 1);
    EXPECT_EQ(c.Pixel(5, 1), RGB(255, 0, 0));
}

TEST(ToolBarImages, GreyAndWhiteSilhouette) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    ASSERT_TRUE(strip.GrayImages(0));  // below 1: 130 %
    EXPECT_EQ(strip.m_nGrayPercent, 0);
    uint32_t red = StripRaw(strip.GetImageWell(), 1, 1);
    EXPECT_EQ(red, 0xFFA5A5A5u);  // lightness 0.5 -> grey 127, scaled by 1.3 -> 165
    CQelPToolBarImages white;
    white.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(white.Load(kPngAndBitmap));
    ASSERT_TRUE(white.MakeWhiteSilhouette());
    EXPECT_EQ(StripRaw(white.GetImageWell(), 1, 1), 0xFFFFFFFFu);  // white at its own alpha
    EXPECT_EQ(StripRaw(white.GetImageWell(), 5, 1), 0x80808080u);
}

TEST(ToolBarImages, TopDownBitmapsAreMadeOnRequest) {
    void* bits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(3, -2), &bits);
    ASSERT_NE(hbm, (HBITMAP)NULL);
    ((uint32_t*)bits)[0] = 0xFF0000FF;  // first stored row is the top line
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    EXPECT_EQ(::GetPixel(hdc, 0, 0), RGB(0, 0, 255));
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    ::DeleteObject(hbm);
}

}  // namespace

namespace {

TEST(ToolBarImages, ImageToClipboard) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    ASSERT_TRUE(strip.CopyImageToClipboard(0));
    ASSERT_TRUE(::OpenClipboard(NULL));
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_BITMAP));
    HBITMAP hbm = (HBITMAP)::GetClipboardData(CF_BITMAP);
    BITMAP bm = {};
    ::GetObjectW(hbm, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 4);
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(strip.CopyImageToClipboard(5));
}

}  // namespace

#include "CQelPMenuImages.h"
#include "QelImageLook.h"
#include "QelNoColor.h"
#include "qel/QelGlyphResources.h"
#include "qel/QelLibraryStrings.h"

namespace {

COLORREF BrushColor(HBRUSH br) {
    LOGBRUSH lb = {};
    ::GetObjectW(br, sizeof(lb), &lb);
    return lb.lbColor;
}

// Whether pixel (x, y) of image i of a glyph strip is ink (not the magenta background).
bool GlyphInk(CQelPToolBarImages& strip, int i, int x, int y) {
    CSize cell = strip.GetImageSize();
    if (x < 0 || y < 0 || x >= cell.cx || y >= cell.cy) return false;
    return (StripRaw(strip.GetImageWell(), i * cell.cx + x, y) & 0xFFFFFF) != RGB(255, 0, 255);
}

TEST(ToolBarImagesDraw, DisabledLowColourImageIsEmbossedThroughItsMask) {
    // The 4-bit glyph strip: black glyphs on magenta.
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(9, 9));
    ASSERT_TRUE(strip.Load(IDB_QELP_MENU_IMAGES_LOW));
    ASSERT_EQ(strip.GetBitsPerPixel(), 4);
    strip.SetTransparentColor(RGB(255, 0, 255));
    const COLORREF back = RGB(50, 100, 150);
    DibCanvas c(14, 14, DibCanvas::Argb(CQelPDrawManager::PixelFromColor(back)));
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    ASSERT_TRUE(strip.Draw(&c.cdc(), 2, 3, CQelPMenuImages::IdClose, FALSE, TRUE));
    strip.EndDrawImage(ps);
    // The glyph becomes a silhouette in the 3-D shadow colour; with embossing
    // the highlight shows one pixel right and down where the glyph is not.
    const COLORREF shadow = BrushColor(g_QelGlobalData.hbrBtnShadow);
    const COLORREF hilite = BrushColor(g_QelGlobalData.hbrBtnHilite);
    const BOOL emboss = QelImageLook::EmbossDisabledImages();
    int ink = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            COLORREF expected = back;
            if (GlyphInk(strip, CQelPMenuImages::IdClose, x, y))
                expected = shadow, ++ink;
            else if (emboss && GlyphInk(strip, CQelPMenuImages::IdClose, x - 1, y - 1))
                expected = hilite;
            EXPECT_EQ(c.Pixel(2 + x, 3 + y), expected) << x << "," << y;
        }
    EXPECT_GT(ink, 8);
    EXPECT_EQ(c.Pixel(1, 3), back);
    EXPECT_EQ(c.Pixel(2, 2), back);
}

TEST(ToolBarImagesDraw, HighlightFillsTheSurroundingsWithTheLightBrush) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    LOGBRUSH lb = {};
    ::GetObjectW((HBRUSH)g_QelGlobalData.brLight.GetSafeHandle(), sizeof(lb), &lb);
    ASSERT_EQ(lb.lbStyle, (UINT)BS_SOLID);  // a true-colour screen: the face/highlight mix
    DibCanvas c(20, 20);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    ASSERT_TRUE(strip.Draw(&c.cdc(), 2, 2, 1, TRUE));
    strip.EndDrawImage(ps);
    EXPECT_EQ(c.Pixel(2, 2), RGB(40, 160, 40));  // the cross itself
    EXPECT_EQ(c.Pixel(3, 2), lb.lbColor);        // its magenta surroundings
    EXPECT_EQ(c.Pixel(17, 16), lb.lbColor);
    EXPECT_EQ(c.Pixel(18, 2), RGB(255, 255, 255));  // outside the cell
}

TEST(ToolBarImagesDraw, AnIndeterminateImageIsAShadowSilhouetteInTheLightPattern) {
    // The 4-bit glyph strip: black glyphs on magenta. A highlighted
    // indeterminate image: the glyph in the 3-D shadow colour, its
    // surroundings filled with the light brush.
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(9, 9));
    ASSERT_TRUE(strip.Load(IDB_QELP_MENU_IMAGES_LOW));
    strip.SetTransparentColor(RGB(255, 0, 255));
    LOGBRUSH lb = {};
    ::GetObjectW((HBRUSH)g_QelGlobalData.brLight.GetSafeHandle(), sizeof(lb), &lb);
    ASSERT_EQ(lb.lbStyle, (UINT)BS_SOLID);
    const COLORREF back = RGB(50, 100, 150);
    DibCanvas c(14, 14, DibCanvas::Argb(CQelPDrawManager::PixelFromColor(back)));
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    ASSERT_TRUE(strip.Draw(&c.cdc(), 2, 3, CQelPMenuImages::IdClose, TRUE, FALSE, TRUE));
    strip.EndDrawImage(ps);
    const COLORREF shadow = BrushColor(g_QelGlobalData.hbrBtnShadow);
    int ink = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool glyph = GlyphInk(strip, CQelPMenuImages::IdClose, x, y);
            ink += glyph;
            EXPECT_EQ(c.Pixel(2 + x, 3 + y), glyph ? shadow : lb.lbColor) << x << "," << y;
        }
    EXPECT_GT(ink, 8);
    EXPECT_EQ(c.Pixel(1, 3), back) << "nothing outside the cell";
    EXPECT_EQ(c.Pixel(11, 12), back);
}

TEST(ToolBarImagesDraw, DisabledTrueColourImageIsGreyedTowardsTheDisabledColour) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    const COLORREF back = RGB(10, 20, 30);
    DibCanvas c(40, 20, DibCanvas::Argb(CQelPDrawManager::PixelFromColor(back)));
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    ASSERT_TRUE(strip.Draw(&c.cdc(), 0, 0, 0, FALSE, TRUE));
    ASSERT_TRUE(strip.Draw(&c.cdc(), 20, 0, 1, FALSE, TRUE));
    strip.EndDrawImage(ps);
    // The grey of each pixel's lightness, moved halfway to the disabled colour.
    COLORREF disabled = QelImageLook::DisabledImageColor();
    if (disabled == QelNoColor) disabled = g_QelGlobalData.clrBtnHilite;
    auto greyed = [&](COLORREF clr) {
        double H, S, L;
        CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
        int g = GetRValue(CQelPDrawManager::HlsToRgb(H, L, 0));
        return RGB(g + (GetRValue(disabled) - g) / 2, g + (GetGValue(disabled) - g) / 2,
                   g + (GetBValue(disabled) - g) / 2);
    };
    EXPECT_EQ(c.Pixel(2, 5), greyed(RGB(220, 20, 20)));
    EXPECT_EQ(c.Pixel(12, 5), greyed(RGB(20, 20, 220)));
    EXPECT_EQ(c.Pixel(20, 0), greyed(RGB(40, 160, 40)));  // the cross of image 1
    EXPECT_EQ(c.Pixel(21, 0), back);                      // magenta stays transparent
}

TEST(ToolBarImagesDraw, FadedPassDrawsInactiveImagesFromTheFadedVariant) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    strip.SetAlwaysLight();
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    // The faded variant: 130 % by channel (a zero channel would grow), magenta kept.
    ASSERT_NE(strip.GetImageWellLight(), (HBITMAP)NULL);
    EXPECT_EQ(StripRaw(strip.GetImageWellLight(), 2, 2), 0xFFFF1A1Au);  // 32-bit: 220 -> 255, 20 -> 26
    EXPECT_EQ(StripRaw(strip.GetImageWellLight(), 17, 0) & 0xFFFFFF, 0xFF00FFu);
    DibCanvas c(40, 16);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps, CSize(0, 0), TRUE));
    ASSERT_TRUE(strip.Draw(&c.cdc(), 0, 0, 0, FALSE, FALSE, FALSE, FALSE, TRUE));  // inactive: faded
    ASSERT_TRUE(strip.Draw(&c.cdc(), 20, 0, 0));                                   // active: plain
    strip.EndDrawImage(ps);
    EXPECT_EQ(c.Pixel(2, 2), RGB(255, 26, 26));
    EXPECT_EQ(c.Pixel(22, 2), RGB(220, 20, 20));
    EXPECT_EQ(c.Pixel(10, 2), RGB(26, 26, 255));
}

TEST(ToolBarImagesDraw, GreyVariantOnRequest) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    DibCanvas c(20, 20);
    QelImagePassState ps;
    ps.bUseGrayed = TRUE;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    ASSERT_NE(strip.GetImageWellGray(), (HBITMAP)NULL);
    ASSERT_TRUE(strip.Draw(&c.cdc(), 2, 2, 0));
    strip.EndDrawImage(ps);
    // Luminance grey of (220, 20, 20) times the look's disabled-image luminance.
    double f = std::min(QelImageLook::DisabledImageLuminance(), 2.0);
    int g = std::min(255, std::max(0, (int)(0.299 * f * 220 + 0.587 * f * 20 + 0.114 * f * 20)));
    EXPECT_TRUE(NearColor(c.Pixel(4, 4), RGB(g, g, g))) << std::hex << c.Raw(4, 4) << " " << g;
    EXPECT_EQ(StripRaw(strip.GetImageWellGray(), 17, 0), RGB(255, 0, 255));
}

TEST(ToolBarImages, RightToLeftModeMirrorsImagesWhenLoaded) {
    CQelPToolBarImages::EnableRTL(TRUE);
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    BOOL ok = strip.Load(kTwoImages16x15, NULL, TRUE);
    CQelPToolBarImages::EnableRTL(FALSE);
    ASSERT_TRUE(ok);
    // Each image is mirrored within its own cell: the red | blue halves swap.
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 0, 5), RGB(20, 20, 220));
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 15, 5), RGB(220, 20, 20));
    EXPECT_EQ(StripRaw(strip.GetImageWell(), 16, 0), RGB(40, 160, 40));  // the symmetric cross stays in its cell
    EXPECT_EQ(strip.GetCount(), 2);
}

TEST(ToolBarImages, SavedBitmapFileHasItsHeader) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kGreys));
    std::wstring path = TempPath(L"varnhold_strip_header.bmp");
    ::DeleteFileW(path.c_str());
    ASSERT_TRUE(strip.SaveToFile(path.c_str()));
    EXPECT_FALSE(strip.IsModified());
    HANDLE f = ::CreateFileW(path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    BYTE head[54] = {};
    DWORD got = 0;
    ::ReadFile(f, head, sizeof head, &got, NULL);
    DWORD fileSize = ::GetFileSize(f, NULL);
    ::CloseHandle(f);
    ::DeleteFileW(path.c_str());
    ASSERT_EQ(got, 54u);
    EXPECT_EQ(*(WORD*)head, 19778);              // "BM"
    EXPECT_EQ(*(DWORD*)(head + 2), fileSize);    // packed DIB + 14
    EXPECT_EQ(*(DWORD*)(head + 6), 0u);          // reserved
    EXPECT_EQ(*(DWORD*)(head + 10), 14u + 40u);  // 24 bits: no colour table
    EXPECT_EQ(*(DWORD*)(head + 14), 40u);        // BITMAPINFOHEADER
    EXPECT_EQ(*(LONG*)(head + 18), 8);           // two 4 x 4 images
    EXPECT_EQ(*(WORD*)(head + 28), 24);
    EXPECT_EQ(fileSize, 54u + 4u * 3u * 8u);  // 8 x 3 bytes a line, already aligned
}

TEST(ToolBarImages, ClipboardFailureIsReportedWithTheLibraryMessage) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(strip.Load(kPngAndBitmap));
    // Another thread holds the clipboard open: opening it fails.
    BOOL ok;
    CString text;
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.holding());
        AfxBoxRecorder boxes;
        ok = strip.CopyImageToClipboard(0);
        EXPECT_EQ(boxes.count(), 1);
        text = boxes.last();
    }
    EXPECT_FALSE(ok);
    CString expected;
    ASSERT_TRUE(expected.LoadString(IDS_QELP_CANT_COPY_BITMAP));  // the library's string table holds it
    EXPECT_EQ(expected, text);
    EXPECT_EQ(L"\u65e0\u6cd5\u5c06\u4f4d\u56fe\u56fe\u50cf\u590d\u5236\u5230\u526a\u8d34\u677f!", text);
    // With the clipboard free again it succeeds without a message.
    AfxBoxRecorder boxes;
    EXPECT_TRUE(strip.CopyImageToClipboard(0));
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace

namespace {

TEST(ToolBarImagesDraw, OnGlassALowerDepthImageIsBlendedWithItsTransparentColourClear) {
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    DibCanvas c(20, 20, DibCanvas::Argb(0x00000000));  // glass: black and fully transparent
    g_bDrawOnGlass = TRUE;
    QelImagePassState ps;
    BOOL prepared = strip.PrepareDrawImage(ps);
    BOOL drawn = prepared && strip.Draw(&c.cdc(), 2, 2, 1);
    if (prepared) strip.EndDrawImage(ps);
    g_bDrawOnGlass = FALSE;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(c.Raw(2, 2), 0xFF28A028u);  // the cross, opaque
    EXPECT_EQ(c.Raw(3, 2), 0x00000000u);  // magenta left out: the glass stays clear
    // The dithered fill on glass is opaque as well.
    DibCanvas d(4, 4, DibCanvas::Argb(0x00000000));
    g_bDrawOnGlass = TRUE;
    CQelPToolBarImages::FillDitheredRect(&d.cdc(), CRect(0, 0, 4, 4));
    g_bDrawOnGlass = FALSE;
    LOGBRUSH lb = {};
    ::GetObjectW((HBRUSH)g_QelGlobalData.brLight.GetSafeHandle(), sizeof(lb), &lb);
    EXPECT_EQ(d.Raw(1, 1), CQelPDrawManager::PixelFromColor(lb.lbColor));
}

}  // namespace

namespace {

TEST(ToolBarImages, ExportedImageListKeepsTransparency) {
    // Below 32 bits the transparent colour becomes the list's mask.
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(16, 15));
    strip.SetMapTo3DColors(FALSE);
    ASSERT_TRUE(strip.Load(kTwoImages16x15));
    strip.SetTransparentColor(RGB(255, 0, 255));
    CImageList list;
    ASSERT_TRUE(strip.ExportToImageList(list));
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list.GetSafeHandle(), &cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(16, 15));
    DibCanvas c(16, 15);
    ASSERT_TRUE(ImageList_Draw(list.GetSafeHandle(), 1, c.cdc().GetSafeHdc(), 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(c.Pixel(0, 0), RGB(40, 160, 40));
    EXPECT_EQ(c.Pixel(1, 0), RGB(255, 255, 255));
    // A 32-bit strip goes in with straight alpha: drawn over white, blue at
    // alpha 128 looks the same as the strip drawn itself.
    CQelPToolBarImages alpha;
    alpha.SetImageSize(CSize(4, 4));
    ASSERT_TRUE(alpha.Load(kPngAndBitmap));
    CImageList list32;
    ASSERT_TRUE(alpha.ExportToImageList(list32));
    DibCanvas d(4, 4);
    ASSERT_TRUE(ImageList_Draw(list32.GetSafeHandle(), 1, d.cdc().GetSafeHdc(), 0, 0, ILD_NORMAL));
    EXPECT_TRUE(NearColor(d.Pixel(1, 1), RGB(127, 127, 255), 2)) << std::hex << d.Raw(1, 1);
}

}  // namespace
