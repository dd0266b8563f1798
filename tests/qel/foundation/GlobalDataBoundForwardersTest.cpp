// The display record's forwarders to the desktop window manager and theme entry
// points while those are bound: which result counts as success and what the
// entry point receives. Recording stand-ins replace the bound pointers.
#include <afxwin.h>

#include <commctrl.h>
#include <dwmapi.h>
#include <gtest/gtest.h>
#include <string>
#include <uxtheme.h>

#include "QelGlobalData.h"

namespace {

struct ForwarderRecord {
    HRESULT answer = S_OK;
    int calls = 0;
    HWND hwnd = NULL;
    DWORD attribute = 0;
    DWORD value = 0;
    DWORD size = 0;
    HBITMAP bitmap = NULL;
    DWORD flags = 0;
    POINT point = {};
};
ForwarderRecord g_forwarderRecord;

HRESULT WINAPI ForwarderExtendFrame(HWND hwnd, const MARGINS*) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.hwnd = hwnd;
    return g_forwarderRecord.answer;
}
HRESULT WINAPI ForwarderSetAttribute(HWND hwnd, DWORD attribute, LPCVOID data, DWORD size) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.hwnd = hwnd;
    g_forwarderRecord.attribute = attribute;
    g_forwarderRecord.size = size;
    g_forwarderRecord.value = size == sizeof(DWORD) ? *static_cast<const DWORD*>(data) : 0;
    return g_forwarderRecord.answer;
}
HRESULT WINAPI ForwarderIconicThumbnail(HWND hwnd, HBITMAP bitmap, DWORD flags) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.hwnd = hwnd;
    g_forwarderRecord.bitmap = bitmap;
    g_forwarderRecord.flags = flags;
    return g_forwarderRecord.answer;
}
HRESULT WINAPI ForwarderLivePreview(HWND hwnd, HBITMAP bitmap, POINT* point, DWORD flags) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.hwnd = hwnd;
    g_forwarderRecord.bitmap = bitmap;
    g_forwarderRecord.flags = flags;
    if (point) g_forwarderRecord.point = *point;
    return g_forwarderRecord.answer;
}
HRESULT WINAPI ForwarderInvalidate(HWND hwnd) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.hwnd = hwnd;
    return g_forwarderRecord.answer;
}
HRESULT WINAPI ForwarderThemeBitmap(HTHEME, int, int, int, ULONG flags, HBITMAP* bitmap) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.flags = flags;
    *bitmap = reinterpret_cast<HBITMAP>(0x5150);
    return g_forwarderRecord.answer;
}
BOOL WINAPI ForwarderDefWindowProc(HWND hwnd, UINT, WPARAM, LPARAM, LRESULT* result) {
    ++g_forwarderRecord.calls;
    g_forwarderRecord.hwnd = hwnd;
    *result = 7;  // HTCAPTION written even when the call says it did not handle
    return FALSE;
}

// Swaps the bound entry points for the stand-ins and puts them back.
class ForwarderStandIns {
public:
    ForwarderStandIns() : saved_(g_QelGlobalData) {
        QelGlobalData& gd = g_QelGlobalData;
        gd.pfnDwmExtendFrameIntoClientArea = ForwarderExtendFrame;
        gd.pfnDwmSetWindowAttribute = ForwarderSetAttribute;
        gd.pfnDwmSetIconicThumbnail = ForwarderIconicThumbnail;
        gd.pfnDwmSetIconicLivePreviewBitmap = ForwarderLivePreview;
        gd.pfnDwmInvalidateIconicBitmaps = ForwarderInvalidate;
        gd.pfnGetThemeBitmap = ForwarderThemeBitmap;
        gd.pfnDwmDefWindowProc = ForwarderDefWindowProc;
        g_forwarderRecord = ForwarderRecord();
    }
    ~ForwarderStandIns() {
        QelGlobalData& gd = g_QelGlobalData;
        gd.pfnDwmExtendFrameIntoClientArea = saved_.extend;
        gd.pfnDwmSetWindowAttribute = saved_.setAttribute;
        gd.pfnDwmSetIconicThumbnail = saved_.thumbnail;
        gd.pfnDwmSetIconicLivePreviewBitmap = saved_.livePreview;
        gd.pfnDwmInvalidateIconicBitmaps = saved_.invalidate;
        gd.pfnGetThemeBitmap = saved_.themeBitmap;
        gd.pfnDwmDefWindowProc = saved_.defWindowProc;
    }

private:
    struct Saved {
        explicit Saved(QelGlobalData& gd)
            : extend(gd.pfnDwmExtendFrameIntoClientArea),
              setAttribute(gd.pfnDwmSetWindowAttribute),
              thumbnail(gd.pfnDwmSetIconicThumbnail),
              livePreview(gd.pfnDwmSetIconicLivePreviewBitmap),
              invalidate(gd.pfnDwmInvalidateIconicBitmaps),
              themeBitmap(gd.pfnGetThemeBitmap),
              defWindowProc(gd.pfnDwmDefWindowProc) {}
        decltype(QelGlobalData::pfnDwmExtendFrameIntoClientArea) extend;
        decltype(QelGlobalData::pfnDwmSetWindowAttribute) setAttribute;
        decltype(QelGlobalData::pfnDwmSetIconicThumbnail) thumbnail;
        decltype(QelGlobalData::pfnDwmSetIconicLivePreviewBitmap) livePreview;
        decltype(QelGlobalData::pfnDwmInvalidateIconicBitmaps) invalidate;
        decltype(QelGlobalData::pfnGetThemeBitmap) themeBitmap;
        decltype(QelGlobalData::pfnDwmDefWindowProc) defWindowProc;
    } saved_;
};

HWND ForwarderWindow() { return reinterpret_cast<HWND>(0x4321); }

struct ForwarderCase {
    const char* name;
    BOOL (*call)();
};

const ForwarderCase kForwarderCases[] = {
    {"DwmExtendFrameIntoClientArea",
     [] {
         MARGINS margins = {-1, -1, -1, -1};
         return g_QelGlobalData.DwmExtendFrameIntoClientArea(ForwarderWindow(), &margins);
     }},
    {"DwmSetWindowAttribute",
     [] {
         DWORD value = 1;
         return g_QelGlobalData.DwmSetWindowAttribute(ForwarderWindow(), DWMWA_FORCE_ICONIC_REPRESENTATION, &value,
                                                      sizeof(value));
     }},
    {"SetNcRenderingPolicy", [] { return g_QelGlobalData.SetNcRenderingPolicy(ForwarderWindow(), TRUE); }},
    {"DwmSetIconicThumbnail",
     [] { return g_QelGlobalData.DwmSetIconicThumbnail(ForwarderWindow(), reinterpret_cast<HBITMAP>(0x77), 1); }},
    {"DwmSetIconicLivePreviewBitmap",
     [] {
         POINT pt = {4, 6};
         return g_QelGlobalData.DwmSetIconicLivePreviewBitmap(ForwarderWindow(), reinterpret_cast<HBITMAP>(0x78), &pt,
                                                              1);
     }},
    {"DwmInvalidateIconicBitmaps", [] { return g_QelGlobalData.DwmInvalidateIconicBitmaps(ForwarderWindow()); }},
    {"GetThemeBitmap",
     [] { return BOOL(g_QelGlobalData.GetThemeBitmap(reinterpret_cast<HTHEME>(0x99), 1, 2, 3, 4) != NULL); }},
};

TEST(BoundForwarders, OnlyAnOkResultCountsAsSuccess) {
    const struct {
        HRESULT hr;
        BOOL expected;
    } answers[] = {{S_OK, TRUE}, {S_FALSE, FALSE}, {E_FAIL, FALSE}, {E_NOTIMPL, FALSE}};
    ForwarderStandIns standIns;
    for (const auto& answer : answers) {
        for (const ForwarderCase& c : kForwarderCases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(static_cast<long>(answer.hr));
            g_forwarderRecord = ForwarderRecord();
            g_forwarderRecord.answer = answer.hr;
            EXPECT_EQ(answer.expected, c.call());
            EXPECT_EQ(1, g_forwarderRecord.calls);
        }
    }
}

TEST(BoundForwarders, TheEntryPointsReceiveTheCallersValues) {
    ForwarderStandIns standIns;
    QelGlobalData& gd = g_QelGlobalData;

    // The rendering policy is attribute 2 with the enabled (2) or disabled (1)
    // value in four bytes.
    const struct {
        BOOL enable;
        DWORD value;
    } policies[] = {{TRUE, 2}, {FALSE, 1}};
    for (const auto& policy : policies) {
        g_forwarderRecord = ForwarderRecord();
        EXPECT_TRUE(gd.SetNcRenderingPolicy(ForwarderWindow(), policy.enable));
        EXPECT_EQ(ForwarderWindow(), g_forwarderRecord.hwnd);
        EXPECT_EQ(2u, g_forwarderRecord.attribute);
        EXPECT_EQ(policy.value, g_forwarderRecord.value);
        EXPECT_EQ(4u, g_forwarderRecord.size);
    }

    g_forwarderRecord = ForwarderRecord();
    POINT pt = {11, 13};
    EXPECT_TRUE(gd.DwmSetIconicLivePreviewBitmap(ForwarderWindow(), reinterpret_cast<HBITMAP>(0x78), &pt, 2));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(0x78), g_forwarderRecord.bitmap);
    EXPECT_EQ(11, g_forwarderRecord.point.x);
    EXPECT_EQ(13, g_forwarderRecord.point.y);
    EXPECT_EQ(2u, g_forwarderRecord.flags);

    g_forwarderRecord = ForwarderRecord();
    EXPECT_TRUE(gd.DwmSetIconicThumbnail(ForwarderWindow(), reinterpret_cast<HBITMAP>(0x79), 1));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(0x79), g_forwarderRecord.bitmap);
    EXPECT_EQ(1u, g_forwarderRecord.flags);

    // The theme bitmap is the one the entry point wrote; a NULL theme is not asked.
    g_forwarderRecord = ForwarderRecord();
    EXPECT_EQ(reinterpret_cast<HBITMAP>(0x5150), gd.GetThemeBitmap(reinterpret_cast<HTHEME>(0x99), 1, 2, 3, 5));
    EXPECT_EQ(5u, g_forwarderRecord.flags);
    EXPECT_EQ(nullptr, gd.GetThemeBitmap(NULL, 1, 2, 3, 5));
    EXPECT_EQ(1, g_forwarderRecord.calls);

    // The window procedure's answer is the result it wrote, whatever it returned.
    g_forwarderRecord = ForwarderRecord();
    EXPECT_EQ(7, gd.DwmDefWindowProc(ForwarderWindow(), WM_NCHITTEST, 0, 0));
    EXPECT_EQ(1, g_forwarderRecord.calls);
}

// --- drawing on glass ------------------------------------------------------------

struct GlassRecord {
    int textCalls = 0;
    DTTOPTS options = {};
    int textLength = 0;
    std::wstring text;
    DWORD format = 0;
    int element = 0;
    int state = 0;
    int iconCalls = 0;
    int iconElement = -1;
    int iconState = -1;
    RECT iconRect = {};
    int imageIndex = -1;
    int imageCount = 0;
    int imageWidth = 0;
    int imageHeight = 0;
};
GlassRecord g_glassRecord;

HRESULT WINAPI GlassDrawThemeTextEx(HTHEME, HDC, int element, int state, LPCWSTR text, int length, DWORD format, LPRECT,
                                    const DTTOPTS* options) {
    ++g_glassRecord.textCalls;
    g_glassRecord.options = *options;
    g_glassRecord.textLength = length;
    g_glassRecord.text = text;
    g_glassRecord.format = format;
    g_glassRecord.element = element;
    g_glassRecord.state = state;
    return S_OK;
}
HRESULT WINAPI GlassDrawThemeIcon(HTHEME, HDC, int element, int state, LPCRECT rect, HIMAGELIST images, int index) {
    ++g_glassRecord.iconCalls;
    g_glassRecord.iconElement = element;
    g_glassRecord.iconState = state;
    g_glassRecord.iconRect = *rect;
    g_glassRecord.imageIndex = index;
    g_glassRecord.imageCount = ImageList_GetImageCount(images);
    ImageList_GetIconSize(images, &g_glassRecord.imageWidth, &g_glassRecord.imageHeight);
    return S_OK;
}
HRESULT WINAPI GlassCompositionOn(BOOL* enabled) {
    *enabled = TRUE;
    return S_OK;
}

// Binds the glass stand-ins and a composition that is on, and puts the bound
// entry points back afterwards.
class GlassStandIns {
public:
    GlassStandIns()
        : text_(g_QelGlobalData.pfnDrawThemeTextEx),
          icon_(g_QelGlobalData.pfnDrawThemeIcon),
          composition_(g_QelGlobalData.pfnDwmIsCompositionEnabled),
          off_(g_QelGlobalData.bCompositionOff) {
        g_QelGlobalData.pfnDrawThemeTextEx = GlassDrawThemeTextEx;
        g_QelGlobalData.pfnDrawThemeIcon = GlassDrawThemeIcon;
        g_QelGlobalData.pfnDwmIsCompositionEnabled = GlassCompositionOn;
        g_QelGlobalData.bCompositionOff = FALSE;
        g_glassRecord = GlassRecord();
    }
    ~GlassStandIns() {
        g_QelGlobalData.pfnDrawThemeTextEx = text_;
        g_QelGlobalData.pfnDrawThemeIcon = icon_;
        g_QelGlobalData.pfnDwmIsCompositionEnabled = composition_;
        g_QelGlobalData.bCompositionOff = off_;
    }

private:
    decltype(QelGlobalData::pfnDrawThemeTextEx) text_;
    decltype(QelGlobalData::pfnDrawThemeIcon) icon_;
    decltype(QelGlobalData::pfnDwmIsCompositionEnabled) composition_;
    BOOL off_;
};

TEST(GlassDrawing, ComposedTextAsksForTheGlowAndTheColourOnlyWhenGiven) {
    const struct {
        int glow;
        COLORREF colour;
        DWORD flags;
        int glowSize;
        COLORREF textColour;
    } cases[] = {
        {0, static_cast<COLORREF>(-1), 0x2000, 0, 0},
        {1, static_cast<COLORREF>(-1), 0x2000 | 0x800, 1, 0},
        {10, RGB(200, 10, 20), 0x2000 | 0x800 | 1, 10, RGB(200, 10, 20)},
        {-3, RGB(0, 0, 0), 0x2000 | 1, 0, RGB(0, 0, 0)},
    };
    GlassStandIns standIns;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glow);
        g_glassRecord = GlassRecord();
        EXPECT_TRUE(g_QelGlobalData.DrawTextOnGlass(reinterpret_cast<HTHEME>(0x31), &dc, 5, 6, _T("Glass"),
                                                    CRect(0, 0, 50, 20), DT_SINGLELINE, c.glow, c.colour));
        ASSERT_EQ(1, g_glassRecord.textCalls);
        // The structure's own size: 64 bytes in a 32-bit process, 72 in a 64-bit one.
        EXPECT_EQ(sizeof(void*) == 4 ? 64u : 72u, g_glassRecord.options.dwSize);
        EXPECT_EQ(c.flags, g_glassRecord.options.dwFlags);
        EXPECT_EQ(c.glowSize, g_glassRecord.options.iGlowSize);
        EXPECT_EQ(c.textColour, g_glassRecord.options.crText);
        EXPECT_EQ(-1, g_glassRecord.textLength);
        EXPECT_EQ(L"Glass", g_glassRecord.text);
        EXPECT_EQ(static_cast<DWORD>(DT_SINGLELINE), g_glassRecord.format);
        EXPECT_EQ(5, g_glassRecord.element);
        EXPECT_EQ(6, g_glassRecord.state);
    }

    // Without a theme, or with composition switched off, the DC draws the text.
    g_glassRecord = GlassRecord();
    EXPECT_FALSE(g_QelGlobalData.DrawTextOnGlass(NULL, &dc, 5, 6, _T("Glass"), CRect(0, 0, 50, 20), 0, 1, 0));
    g_QelGlobalData.bCompositionOff = TRUE;
    EXPECT_FALSE(g_QelGlobalData.DrawTextOnGlass(reinterpret_cast<HTHEME>(0x31), &dc, 5, 6, _T("Glass"),
                                                 CRect(0, 0, 50, 20), 0, 1, 0));
    EXPECT_EQ(0, g_glassRecord.textCalls);
}

TEST(GlassDrawing, ComposedIconsGoThroughAOneImageListOfTheRectanglesSize) {
    GlassStandIns standIns;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    HICON icon = ::LoadIcon(NULL, IDI_APPLICATION);
    EXPECT_TRUE(g_QelGlobalData.DrawIconOnGlass(reinterpret_cast<HTHEME>(0x31), &dc, icon, CRect(4, 6, 28, 22)));
    ASSERT_EQ(1, g_glassRecord.iconCalls);
    EXPECT_EQ(0, g_glassRecord.iconElement);
    EXPECT_EQ(0, g_glassRecord.iconState);
    EXPECT_EQ(0, g_glassRecord.imageIndex);
    EXPECT_EQ(1, g_glassRecord.imageCount);
    EXPECT_EQ(24, g_glassRecord.imageWidth);
    EXPECT_EQ(16, g_glassRecord.imageHeight);
    RECT expected = {4, 6, 28, 22};
    EXPECT_TRUE(EqualRect(&expected, &g_glassRecord.iconRect));

    g_QelGlobalData.bCompositionOff = TRUE;
    EXPECT_FALSE(g_QelGlobalData.DrawIconOnGlass(reinterpret_cast<HTHEME>(0x31), &dc, icon, CRect(4, 6, 28, 22)));
    EXPECT_EQ(1, g_glassRecord.iconCalls);
}

// --- the parent's background ---------------------------------------------------

struct ParentBackgroundRecord {
    HRESULT answer = S_OK;
    int themeCalls = 0;
    HWND themeChild = NULL;
    bool clipGiven = false;
    RECT clipBox = {};  // the DC's clip box while the theme paints
    int erases = 0;
};
ParentBackgroundRecord g_parentBackground;

HRESULT WINAPI ParentBackgroundTheme(HWND child, HDC dc, const RECT* clip) {
    ++g_parentBackground.themeCalls;
    g_parentBackground.themeChild = child;
    g_parentBackground.clipGiven = clip != NULL;
    ::GetClipBox(dc, &g_parentBackground.clipBox);
    return g_parentBackground.answer;
}

LRESULT CALLBACK ParentBackgroundProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ERASEBKGND) {
        ++g_parentBackground.erases;
        return 1;
    }
    return ::DefWindowProc(hwnd, msg, wp, lp);
}

TEST(ParentBackgroundThemed, TheThemeAnswersFirstAndAFailureFallsBackToTheParentsErase) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = ParentBackgroundProc;
    wc.hInstance = ::GetModuleHandle(NULL);
    wc.lpszClassName = L"QelParentBackgroundThemedHost";
    ::RegisterClass(&wc);
    HWND parent = ::CreateWindow(wc.lpszClassName, L"", WS_POPUP, 0, 0, 200, 200, NULL, NULL, wc.hInstance, NULL);
    HWND child =
        ::CreateWindow(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 10, 50, 30, parent, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, child);
    auto saved = g_QelGlobalData.pfnDrawThemeParentBackground;
    g_QelGlobalData.pfnDrawThemeParentBackground = ParentBackgroundTheme;

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(50, 30, 1, 32, NULL));
    CBitmap* old = dc.SelectObject(&bitmap);
    CWnd wnd;
    wnd.Attach(child);

    // The theme paints: no erase goes to the parent.
    g_parentBackground = ParentBackgroundRecord();
    EXPECT_TRUE(g_QelGlobalData.PaintParentBackground(&wnd, &dc));
    EXPECT_EQ(1, g_parentBackground.themeCalls);
    EXPECT_EQ(child, g_parentBackground.themeChild);
    EXPECT_FALSE(g_parentBackground.clipGiven);
    EXPECT_EQ(0, g_parentBackground.erases);

    // With a clip rectangle the theme paints inside it, and the clip is gone afterwards.
    g_parentBackground = ParentBackgroundRecord();
    CRect clip(5, 6, 25, 16);
    EXPECT_TRUE(g_QelGlobalData.PaintParentBackground(&wnd, &dc, &clip));
    EXPECT_TRUE(g_parentBackground.clipGiven);
    EXPECT_TRUE(::EqualRect(&clip, &g_parentBackground.clipBox));
    HRGN probe = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(dc.GetSafeHdc(), probe));
    ::DeleteObject(probe);

    // A theme that fails leaves it to the parent's erase, whose answer is the result.
    g_parentBackground = ParentBackgroundRecord();
    g_parentBackground.answer = E_FAIL;
    EXPECT_TRUE(g_QelGlobalData.PaintParentBackground(&wnd, &dc));
    EXPECT_EQ(1, g_parentBackground.themeCalls);
    EXPECT_EQ(1, g_parentBackground.erases);

    wnd.Detach();
    dc.SelectObject(old);
    g_QelGlobalData.pfnDrawThemeParentBackground = saved;
    ::DestroyWindow(parent);
}

}  // namespace
