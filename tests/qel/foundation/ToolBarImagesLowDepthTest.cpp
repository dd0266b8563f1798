// Image strips below 32 bits and strips built from icons: greying a 24- or
// 8-bit strip by lightness around its transparent colour, the 3-D colours of
// 8- and 24-bit bitmaps under the high-contrast schemes (resources loaded and
// reloaded, and files), icons drawn on the button face or on clear pixels,
// and strips made from image lists.
#include <afxcmn.h>
#include <afxwin.h>

#include <commctrl.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

const UINT kLowDepthEightBit = 30411;  // 8-bit, 8 x 1: black, 128, 192, white, red, magenta, 223, yellow
const UINT kLowDepthGreys24 = 30002;   // 24-bit, two 4 x 4 images: lines black, 128, 192, white; a red column

// The raw 0xAARRGGBB word at (x, y) from the top of a 32-bit DIB section.
uint32_t LowDepthRaw(HBITMAP hbm, int x, int y) {
    DIBSECTION ds = {};
    if (::GetObjectW(hbm, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL || ds.dsBm.bmBitsPixel != 32)
        return 0xDEADBEEF;
    GdiFlush();
    const BYTE* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
    const int row = ds.dsBmih.biHeight > 0 ? ds.dsBm.bmHeight - 1 - y : y;
    return reinterpret_cast<const uint32_t*>(bits + (size_t)ds.dsBm.bmWidthBytes * row)[x];
}

// A strip of one image: one line of colours in a 24-bit bitmap.
void LowDepthLoadLine24(CQelPToolBarImages& strip, const std::vector<COLORREF>& colors) {
    void* pBits = nullptr;
    const int n = (int)colors.size();
    HBITMAP hbm = TopDownDib(n, 1, 24, &pBits);
    ASSERT_NE((HBITMAP)NULL, hbm);
    BYTE* row = static_cast<BYTE*>(pBits);
    for (int i = 0; i < n; ++i) {
        row[i * 3] = GetBValue(colors[i]);
        row[i * 3 + 1] = GetGValue(colors[i]);
        row[i * 3 + 2] = GetRValue(colors[i]);
    }
    GdiFlush();
    strip.SetImageSize(CSize(n, 1));
    ASSERT_EQ(0, strip.AddImage(hbm, TRUE));
    ::DeleteObject(hbm);
    ASSERT_EQ(24, strip.GetBitsPerPixel());
}

// Plays a display whose four 3-D colours are ones no bitmap here contains,
// and puts the record's colours and flags back after.
class LowDepthThreeDColours {
public:
    LowDepthThreeDColours()
        : text_(g_QelGlobalData.clrBtnText),
          shadow_(g_QelGlobalData.clrBtnShadow),
          face_(g_QelGlobalData.clrBtnFace),
          hilite_(g_QelGlobalData.clrBtnHilite) {
        g_QelGlobalData.clrBtnText = kText;
        g_QelGlobalData.clrBtnShadow = kShadow;
        g_QelGlobalData.clrBtnFace = kFace;
        g_QelGlobalData.clrBtnHilite = kHilite;
    }
    ~LowDepthThreeDColours() {
        g_QelGlobalData.clrBtnText = text_;
        g_QelGlobalData.clrBtnShadow = shadow_;
        g_QelGlobalData.clrBtnFace = face_;
        g_QelGlobalData.clrBtnHilite = hilite_;
    }
    static const COLORREF kText = RGB(10, 20, 30);
    static const COLORREF kShadow = RGB(40, 50, 60);
    static const COLORREF kFace = RGB(70, 80, 90);
    static const COLORREF kHilite = RGB(100, 110, 120);

private:
    DisplayRecordScope display_;
    COLORREF text_, shadow_, face_, hilite_;
};

// An icon of w x h pixels from raw 0xAARRGGBB words with their alpha (an
// empty AND mask), or, with bMasked, from opaque colours and a mask that
// makes the pixels whose word is 0 transparent.
HICON LowDepthIcon(int w, int h, const std::vector<uint32_t>& words, bool bMasked) {
    void* pBits = nullptr;
    HBITMAP color = TopDownDib(w, h, 32, &pBits);
    if (!color) return NULL;
    uint32_t* px = static_cast<uint32_t*>(pBits);
    const int maskStride = ((w + 15) / 16) * 2;
    std::vector<BYTE> maskBits((size_t)maskStride * h, 0);
    for (int i = 0; i < w * h; ++i) {
        px[i] = bMasked ? (words[i] & 0xFFFFFF) : words[i];
        if (bMasked && words[i] == 0) maskBits[(i / w) * maskStride + (i % w) / 8] |= (BYTE)(0x80 >> (i % w % 8));
    }
    GdiFlush();
    HBITMAP mask = ::CreateBitmap(w, h, 1, 1, maskBits.data());
    ICONINFO ii = {};
    ii.fIcon = TRUE;
    ii.hbmColor = color;
    ii.hbmMask = mask;
    HICON icon = ::CreateIconIndirect(&ii);
    ::DeleteObject(color);
    ::DeleteObject(mask);
    return icon;
}

// Writes a bitmap resource of the test program as a BMP file in the
// temporary folder; answers its path, or an empty string.
std::wstring LowDepthWriteResourceBitmap(UINT id) {
    HMODULE module = ::GetModuleHandleW(NULL);
    HRSRC res = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_BITMAP);
    if (!res) return std::wstring();
    const DWORD size = ::SizeofResource(module, res);
    const BYTE* dib = static_cast<const BYTE*>(::LockResource(::LoadResource(module, res)));
    if (!dib || size < sizeof(BITMAPINFOHEADER)) return std::wstring();
    const BITMAPINFOHEADER* bih = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    const DWORD colours = bih->biClrUsed ? bih->biClrUsed : (bih->biBitCount <= 8 ? 1u << bih->biBitCount : 0);
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    bfh.bfSize = sizeof(bfh) + size;
    bfh.bfOffBits = sizeof(bfh) + bih->biSize + colours * sizeof(RGBQUAD);
    wchar_t dir[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, dir);
    std::wstring path = std::wstring(dir) + L"varnhold_low_depth_strip.bmp";
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) return std::wstring();
    DWORD written = 0, written2 = 0;
    const BOOL ok = ::WriteFile(h, &bfh, sizeof(bfh), &written, NULL) && ::WriteFile(h, dib, size, &written2, NULL);
    ::CloseHandle(h);
    return ok && written == sizeof(bfh) && written2 == size ? path : std::wstring();
}

uint32_t LowDepthWord(COLORREF c) { return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

}  // namespace

// A 24-bit strip is greyed through a 32-bit copy: every pixel other than the
// transparent colour (none set: the button face) becomes the grey of its HLS
// lightness, trunc(L x 255), scaled per channel by the percentage (a zero
// channel above 100 % becomes trunc((f - 1) x 255 + 0.5)), and opaque; a
// percentage below 1 counts as 130.
TEST(StripLowDepthGrey, EveryPixelButTheTransparentOnesTurnsToItsScaledLightness) {
    const COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0), white = RGB(255, 255, 255), yellow = RGB(255, 255, 0),
                   magenta = RGB(255, 0, 255);
    const COLORREF face = g_QelGlobalData.clrBtnFace;
    ASSERT_NE(face, magenta);
    const struct {
        int percent;
        COLORREF transparent;
        // greys expected for red, black, white, yellow, magenta; -1: left alone
        int red, black, white, yellow, magenta;
    } cases[] = {
        // lightness 0.5 -> 127; black 0; white 255
        {100, magenta, 127, 0, 255, 127, -1},
        {0, magenta, 165, 77, 255, 165, -1},   // 130 %: 127 x 1.3 + 0.5 -> 165; black: 0.3 x 255 + 0.5 -> 77
        {50, QelNoColor, 64, 0, 128, 64, 64},  // the face is left alone, magenta is greyed
        {200, QelNoColor, 254, 255, 255, 254, 254},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "percent " << k.percent);
        CQelPToolBarImages strip;
        LowDepthLoadLine24(strip, {red, black, white, yellow, magenta, face});
        strip.SetTransparentColor(k.transparent);
        ASSERT_TRUE(strip.GrayImages(k.percent));
        EXPECT_TRUE(strip.m_bGrayed);
        EXPECT_EQ(k.percent, strip.m_nGrayPercent);
        HBITMAP hbm = strip.GetImageWell();
        const int expected[] = {k.red, k.black, k.white, k.yellow, k.magenta};
        const COLORREF before[] = {red, black, white, yellow, magenta};
        for (int x = 0; x < 5; ++x) {
            const uint32_t raw = LowDepthRaw(hbm, x, 0);
            if (expected[x] < 0) {
                EXPECT_EQ(LowDepthWord(before[x]) & 0xFFFFFF, raw & 0xFFFFFF) << "pixel " << x;
            } else {
                const uint32_t g = (uint32_t)expected[x];
                EXPECT_EQ(0xFF000000u | (g << 16) | (g << 8) | g, raw) << "pixel " << x << std::hex << " raw " << raw;
            }
        }
        if (k.transparent == QelNoColor) {
            EXPECT_EQ(LowDepthWord(face) & 0xFFFFFF, LowDepthRaw(hbm, 5, 0) & 0xFFFFFF) << "the face stays";
        }
        EXPECT_EQ(24, strip.GetBitsPerPixel());
    }
}

// An 8-bit strip takes the same path; a screen of 256 colours or a system
// before Windows 2000 records the request and leaves the pixels alone.
TEST(StripLowDepthGrey, AnEightBitStripIsGreyedOnlyOnARichScreen) {
    const struct {
        const char* name;
        int screenBits;
        BOOL win2000;
        bool greyed;
    } displays[] = {
        {"32-bit screen", 32, TRUE, true},
        {"256 colours", 8, TRUE, false},
        {"before Windows 2000", 32, FALSE, false},
    };
    for (const auto& d : displays) {
        SCOPED_TRACE(d.name);
        DisplayRecordScope display;
        const BOOL win2000 = g_QelGlobalData.bIsWin2000Plus;
        g_QelGlobalData.nBitsPerPixel = d.screenBits;
        g_QelGlobalData.bIsWin2000Plus = d.win2000;
        CQelPToolBarImages strip;
        strip.SetImageSize(CSize(8, 1));
        strip.SetMapTo3DColors(FALSE);
        ASSERT_TRUE(strip.Load(kLowDepthEightBit));
        ASSERT_EQ(8, strip.GetBitsPerPixel());
        strip.SetTransparentColor(RGB(255, 0, 255));
        const BOOL ok = strip.GrayImages(100);
        g_QelGlobalData.bIsWin2000Plus = win2000;
        ASSERT_TRUE(ok);
        EXPECT_TRUE(strip.m_bGrayed);
        EXPECT_EQ(100, strip.m_nGrayPercent);
        HBITMAP hbm = strip.GetImageWell();
        if (d.greyed) {
            EXPECT_EQ(0xFF000000u, LowDepthRaw(hbm, 0, 0));             // black
            EXPECT_EQ(0xFFFFFFFFu, LowDepthRaw(hbm, 3, 0));             // white
            EXPECT_EQ(0xFF7F7F7Fu, LowDepthRaw(hbm, 4, 0));             // red: lightness 0.5
            EXPECT_EQ(0x00FF00FFu, LowDepthRaw(hbm, 5, 0) & 0xFFFFFF);  // magenta: transparent
            EXPECT_EQ(0xFF7F7F7Fu, LowDepthRaw(hbm, 7, 0));             // yellow: lightness 0.5
        } else {
            EXPECT_EQ(RGB(255, 0, 0), BitmapPixel(hbm, 4, 0));
            EXPECT_EQ(RGB(255, 255, 0), BitmapPixel(hbm, 7, 0));
        }
    }
}

// An 8-bit resource is mapped to the record's 3-D colours only under the
// black high-contrast scheme (then whether or not the strip maps its
// colours), a 24-bit one also whenever the strip maps its colours; the
// system's own mapping while loading (LR_LOADMAP3DCOLORS) is asked for when
// the strip maps its colours and the black scheme is off, and while
// reloading only when neither scheme is on. A file knows no scheme: the
// system's mapping when the strip maps its colours, and the record's colours
// only above 8 bits.
TEST(StripLowDepthContrast, BitmapsTakeTheThreeDColoursByTheSchemeAndTheSource) {
    enum Scheme { None, Black, White };
    enum Source { Resource8, Resource24, File8 };
    const COLORREF T = LowDepthThreeDColours::kText, S = LowDepthThreeDColours::kShadow,
                   F = LowDepthThreeDColours::kFace, H = LowDepthThreeDColours::kHilite;
    const COLORREF sysShadow = ::GetSysColor(COLOR_3DSHADOW), sysFace = ::GetSysColor(COLOR_3DFACE),
                   sysLight = ::GetSysColor(COLOR_3DLIGHT);
    const COLORREF k0 = RGB(0, 0, 0), g128 = RGB(128, 128, 128), g192 = RGB(192, 192, 192), g223 = RGB(223, 223, 223),
                   white = RGB(255, 255, 255), none = CLR_INVALID;
    const struct {
        const char* name;
        Source source;
        Scheme scheme;
        BOOL map3d;
        bool reload;           // loaded with no scheme on, then reloaded under the scheme
        COLORREF expected[5];  // black, 128, 192, white, 223 (none: not in the bitmap)
    } cases[] = {
        {"8 bits, no scheme, mapping", Resource8, None, TRUE, false, {k0, sysShadow, sysFace, white, sysLight}},
        {"8 bits, no scheme, no mapping", Resource8, None, FALSE, false, {k0, g128, g192, white, g223}},
        {"8 bits, black scheme, mapping", Resource8, Black, TRUE, false, {T, S, F, H, g223}},
        {"8 bits, black scheme, no mapping", Resource8, Black, FALSE, false, {T, S, F, H, g223}},
        {"8 bits, white scheme, mapping", Resource8, White, TRUE, false, {k0, sysShadow, sysFace, white, sysLight}},
        {"8 bits, reloaded, no scheme", Resource8, None, TRUE, true, {k0, sysShadow, sysFace, white, sysLight}},
        {"8 bits, reloaded, black scheme", Resource8, Black, TRUE, true, {T, S, F, H, g223}},
        {"8 bits, reloaded, white scheme", Resource8, White, TRUE, true, {k0, g128, g192, white, g223}},
        {"24 bits, no scheme, mapping", Resource24, None, TRUE, false, {T, S, F, H, none}},
        {"24 bits, no scheme, no mapping", Resource24, None, FALSE, false, {k0, g128, g192, white, none}},
        {"24 bits, black scheme, no mapping", Resource24, Black, FALSE, false, {T, S, F, H, none}},
        {"24 bits, reloaded, black scheme, no mapping", Resource24, Black, FALSE, true, {T, S, F, H, none}},
        {"24 bits, reloaded, white scheme, no mapping", Resource24, White, FALSE, true, {k0, g128, g192, white, none}},
        {"8-bit file, black scheme, mapping", File8, Black, TRUE, false, {k0, sysShadow, sysFace, white, sysLight}},
        {"8-bit file, black scheme, no mapping", File8, Black, FALSE, false, {k0, g128, g192, white, g223}},
        {"8-bit file, reloaded, black scheme", File8, Black, FALSE, true, {k0, g128, g192, white, g223}},
    };
    const std::wstring file = LowDepthWriteResourceBitmap(kLowDepthEightBit);
    ASSERT_FALSE(file.empty());
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        LowDepthThreeDColours colours;
        CQelPToolBarImages strip;
        strip.SetImageSize(k.source == Resource24 ? CSize(4, 4) : CSize(8, 1));
        strip.SetMapTo3DColors(k.map3d);
        auto setScheme = [](Scheme s) {
            g_QelGlobalData.bIsHighContrastBlack = s == Black;
            g_QelGlobalData.bIsHighContrastWhite = s == White;
        };
        setScheme(k.reload ? None : k.scheme);
        if (k.source == File8)
            ASSERT_TRUE(strip.LoadFromFile(file.c_str()));
        else
            ASSERT_TRUE(strip.Load(k.source == Resource8 ? kLowDepthEightBit : kLowDepthGreys24, NULL, TRUE));
        if (k.reload) {
            setScheme(k.scheme);
            strip.Reload();
        }
        ASSERT_EQ(k.source == Resource24 ? 2 : 1, strip.GetCount());
        HBITMAP hbm = strip.GetImageWell();
        // Where the five colours are: a line of the 8-bit bitmap, the first
        // column of the 24-bit one.
        const POINT at8[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}};
        const POINT at24[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 0}};
        for (int i = 0; i < 5; ++i) {
            if (k.expected[i] == none) continue;
            const POINT pt = k.source == Resource24 ? at24[i] : at8[i];
            const COLORREF got = BitmapPixel(hbm, pt.x, pt.y);
            EXPECT_EQ(k.expected[i], got) << "pixel " << pt.x << ", " << pt.y << std::hex << ": " << got;
        }
        if (k.source == Resource24) {
            EXPECT_EQ(RGB(200, 30, 30), BitmapPixel(hbm, 3, 0));
        } else {
            EXPECT_EQ(RGB(255, 0, 0), BitmapPixel(hbm, 4, 0));
            EXPECT_EQ(RGB(255, 0, 255), BitmapPixel(hbm, 5, 0));
        }
    }
    ::DeleteFileW(file.c_str());
}

// AddIcon draws the icon into a new image of the cell size: with alpha, a
// 32-bit image whose clear pixels stay clear and whose colours are
// pre-multiplied once (the strip becomes 32-bit); without, an image filled
// with the button face first.
TEST(StripLowDepthIcons, AnIconIsDrawnOnClearPixelsOrOnTheButtonFace) {
    const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu, clear = 0, halfWhite = 0x80FFFFFFu;
    // 4 x 2: red, white at alpha 128, clear, blue on each line.
    HICON alpha = LowDepthIcon(4, 2, {red, halfWhite, clear, blue, red, halfWhite, clear, blue}, false);
    HICON masked = LowDepthIcon(4, 2, {red, clear, clear, blue, red, clear, clear, blue}, true);
    ASSERT_NE((HICON)NULL, alpha);
    ASSERT_NE((HICON)NULL, masked);

    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 2));
    EXPECT_EQ(0, strip.AddIcon(alpha, TRUE));
    EXPECT_EQ(32, strip.GetBitsPerPixel());
    HBITMAP hbm = strip.GetImageWell();
    EXPECT_EQ(red, LowDepthRaw(hbm, 0, 1));
    EXPECT_EQ(0x80808080u, LowDepthRaw(hbm, 1, 1)) << std::hex << LowDepthRaw(hbm, 1, 1);
    EXPECT_EQ(clear, LowDepthRaw(hbm, 2, 1));
    EXPECT_EQ(blue, LowDepthRaw(hbm, 3, 1));

    CQelPToolBarImages onFace;
    onFace.SetImageSize(CSize(4, 2));
    EXPECT_EQ(0, onFace.AddIcon(masked, FALSE));
    EXPECT_EQ(1, onFace.AddIcon(masked, FALSE));
    EXPECT_EQ(2, onFace.GetCount());
    hbm = onFace.GetImageWell();
    for (int image = 0; image < 2; ++image) {
        SCOPED_TRACE(image);
        EXPECT_EQ(RGB(255, 0, 0), BitmapPixel(hbm, image * 4, 1));
        EXPECT_EQ(g_QelGlobalData.clrBtnFace, BitmapPixel(hbm, image * 4 + 1, 1));
        EXPECT_EQ(g_QelGlobalData.clrBtnFace, BitmapPixel(hbm, image * 4 + 2, 0));
        EXPECT_EQ(RGB(0, 0, 255), BitmapPixel(hbm, image * 4 + 3, 0));
    }
    ::DestroyIcon(alpha);
    ::DestroyIcon(masked);
}

// While the strip is scaled the icon is drawn at the unscaled cell size, so
// that adding it resamples it to the scaled cell like any unscaled image.
TEST(StripLowDepthIcons, AnIconAddedToAScaledStripIsDrawnAtTheUnscaledSize) {
    std::vector<uint32_t> words;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) words.push_back(x < 2 ? 0xFFFF0000u : 0xFF0000FFu);
    HICON icon = LowDepthIcon(4, 4, words, false);
    ASSERT_NE((HICON)NULL, icon);
    CQelPToolBarImages strip;
    strip.SetImageSize(CSize(4, 4));
    ASSERT_EQ(0, strip.AddIcon(icon, TRUE));
    ASSERT_TRUE(strip.ResampleImages(2.0));
    ASSERT_EQ(CSize(8, 8), strip.GetImageSize());
    EXPECT_EQ(1, strip.AddIcon(icon, TRUE));
    EXPECT_EQ(2, strip.GetCount());
    HBITMAP hbm = strip.GetImageWell();
    // The second image: red on the left half, blue on the right, all 8 high.
    const uint32_t left = LowDepthRaw(hbm, 8 + 1, 6), right = LowDepthRaw(hbm, 8 + 6, 6);
    EXPECT_GE(left >> 24, 250u) << std::hex << left;
    EXPECT_GE((left >> 16) & 0xFF, 250u) << std::hex << left;
    EXPECT_LE(left & 0xFF, 5u) << std::hex << left;
    EXPECT_GE(right >> 24, 250u) << std::hex << right;
    EXPECT_GE(right & 0xFF, 250u) << std::hex << right;
    EXPECT_LE((right >> 16) & 0xFF, 5u) << std::hex << right;
    ::DestroyIcon(icon);
}

// A strip made from an image list first drops what it held, takes the cell
// size of the list's first image and adds every image as an icon: with
// alpha when the list is 32-bit, else on the button face.
TEST(StripLowDepthIcons, AStripFromAnImageListTakesEveryImageAsAnIcon) {
    // Two 4 x 2 images: red | clear | blue | red, then blue | red | clear | blue.
    const uint32_t r = 0xFFFF0000u, b = 0xFF0000FFu, c = 0;
    const uint32_t line[8] = {r, c, b, r, b, r, c, b};
    for (int depth : {32, 24}) {
        SCOPED_TRACE(testing::Message() << depth << "-bit list");
        void* pBits = nullptr;
        HBITMAP images = TopDownDib(8, 2, 32, &pBits);
        ASSERT_NE((HBITMAP)NULL, images);
        uint32_t* px = static_cast<uint32_t*>(pBits);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x)
                px[y * 8 + x] = depth == 32 ? line[x] : (line[x] == c ? 0x00FF00FFu : line[x] & 0xFFFFFF);
        GdiFlush();
        CImageList list;
        ASSERT_TRUE(list.Create(4, 2, depth == 32 ? ILC_COLOR32 : (ILC_COLOR24 | ILC_MASK), 0, 2));
        if (depth == 32)
            ASSERT_EQ(0, ImageList_Add(list.GetSafeHandle(), images, NULL));
        else
            ASSERT_EQ(0, ImageList_AddMasked(list.GetSafeHandle(), images, RGB(255, 0, 255)));
        ::DeleteObject(images);
        ASSERT_EQ(2, ImageList_GetImageCount(list.GetSafeHandle()));

        CQelPToolBarImages strip;
        strip.SetImageSize(CSize(16, 15));
        // Three green images of 1 x 1 before.
        LowDepthLoadLine24(strip, std::vector<COLORREF>(3, RGB(0, 128, 0)));
        strip.SetImageSize(CSize(1, 1));
        ASSERT_EQ(3, strip.UpdateCount());
        ASSERT_TRUE(strip.CreateFromImageList(list));
        EXPECT_EQ(2, strip.GetCount());
        EXPECT_EQ(CSize(4, 2), strip.GetImageSize());
        HBITMAP hbm = strip.GetImageWell();
        BITMAP bm = {};
        ASSERT_TRUE(::GetObjectW(hbm, sizeof(bm), &bm));
        EXPECT_EQ(8, bm.bmWidth);
        EXPECT_EQ(2, bm.bmHeight);
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << "x " << x);
            if (depth == 32) {
                EXPECT_EQ(32, strip.GetBitsPerPixel());
                EXPECT_EQ(line[x], LowDepthRaw(hbm, x, 1)) << std::hex << LowDepthRaw(hbm, x, 1);
            } else {
                const COLORREF expected = line[x] == c
                                              ? g_QelGlobalData.clrBtnFace
                                              : RGB((line[x] >> 16) & 0xFF, (line[x] >> 8) & 0xFF, line[x] & 0xFF);
                EXPECT_EQ(expected, BitmapPixel(hbm, x, 1)) << std::hex << BitmapPixel(hbm, x, 1);
            }
        }
    }
}

// The strip takes its depth from the list's bitmap, so that a strip made from
// a 24-bit list is exported again as a 24-bit list: colours outside the 16 of
// a 4-bit list survive the round trip, and the face behind the icon is masked
// out again.
TEST(StripLowDepthIcons, AStripFromATwentyFourBitListIsExportedAtTwentyFourBits) {
    const COLORREF brick = RGB(200, 30, 30), magenta = RGB(255, 0, 255), canvas = RGB(0, 100, 0);
    void* pBits = nullptr;
    HBITMAP image = TopDownDib(4, 2, 32, &pBits);
    ASSERT_NE((HBITMAP)NULL, image);
    uint32_t* px = static_cast<uint32_t*>(pBits);
    for (int i = 0; i < 8; ++i) px[i] = i % 4 < 2 ? 0x00C81E1Eu : 0x00FF00FFu;  // brick | magenta
    GdiFlush();
    CImageList list;
    ASSERT_TRUE(list.Create(4, 2, ILC_COLOR24 | ILC_MASK, 0, 1));
    ASSERT_EQ(0, ImageList_AddMasked(list.GetSafeHandle(), image, magenta));
    ::DeleteObject(image);

    CQelPToolBarImages strip;
    ASSERT_TRUE(strip.CreateFromImageList(list));
    EXPECT_EQ(24, strip.GetBitsPerPixel());
    CImageList again;
    ASSERT_TRUE(strip.ExportToImageList(again));
    ASSERT_EQ(1, ImageList_GetImageCount(again.GetSafeHandle()));
    DibCanvas c(4, 2, canvas);
    ASSERT_TRUE(ImageList_Draw(again.GetSafeHandle(), 0, c.dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(brick, c.Pixel(0, 0)) << std::hex << c.Pixel(0, 0);
    EXPECT_EQ(brick, c.Pixel(1, 1)) << std::hex << c.Pixel(1, 1);
    EXPECT_EQ(canvas, c.Pixel(2, 0)) << std::hex << c.Pixel(2, 0);
    EXPECT_EQ(canvas, c.Pixel(3, 1)) << std::hex << c.Pixel(3, 1);
}
