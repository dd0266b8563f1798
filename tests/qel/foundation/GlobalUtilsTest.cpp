// Global utilities: DPI scaling, work-area adjustment, borders, rectangle
// rotation, mouse-leave tracking, mouse-wheel routing, notifications,
// conversions and window snapshots.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPToolBarImages.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

namespace {

// Sets the display record's scale for one test.
class ScaleScope {
public:
    ScaleScope(double scale, BOOL scaling)
        : scale_(g_QelGlobalData.dblDpiScale), scaling_(g_QelGlobalData.bDpiScaling) {
        g_QelGlobalData.dblDpiScale = scale;
        g_QelGlobalData.bDpiScaling = scaling;
    }
    ~ScaleScope() {
        g_QelGlobalData.dblDpiScale = scale_;
        g_QelGlobalData.bDpiScaling = scaling_;
    }

private:
    double scale_;
    BOOL scaling_;
};

// A plain top-level window without a window object of the library.
HWND PlainWindow(int x, int y, int cx, int cy) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = GetModuleHandle(NULL);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"QelPlainTestWindow";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(WS_EX_TOPMOST, L"QelPlainTestWindow", L"", WS_POPUP | WS_VISIBLE, x, y, cx, cy, NULL,
                               NULL, wc.hInstance, NULL);
    FlushEvents(30, 300);
    return hwnd;
}

TEST(GlobalUtils, ScalesByTheDpiScaleRoundingTowardZero) {
    ScaleScope scope(1.25, TRUE);
    const struct { int in, out; } cases[] = {{16, 20}, {3, 4}, {-4, -4}, {0, 0}, {1, 1}, {-1, 0}, {100, 125}};
    for (const auto& c : cases) EXPECT_EQ(c.out, g_QelGlobalUtils.ScaleByDPI(c.in)) << c.in;
    EXPECT_EQ(CSize(20, 4), g_QelGlobalUtils.ScaleSizeByDPI(16, 3));
    EXPECT_EQ(CSize(20, 4), g_QelGlobalUtils.ScaleSizeByDPI(CSize(16, 3)));
    EXPECT_FLOAT_EQ(2.5f, g_QelGlobalUtils.ScaleFloatByDPI(2.0f));
    EXPECT_DOUBLE_EQ(-2.5, g_QelGlobalUtils.ScaleDoubleByDPI(-2.0));
}

TEST(GlobalUtils, ScalingIsIdentityAtOneOrWhenSwitchedOff) {
    for (const auto& s : {std::make_pair(1.0, TRUE), std::make_pair(1.5, FALSE)}) {
        ScaleScope scope(s.first, s.second);
        for (int v : {16, 3, -4, 0}) EXPECT_EQ(v, g_QelGlobalUtils.ScaleByDPI(v));
        EXPECT_EQ(CSize(7, -9), g_QelGlobalUtils.ScaleSizeByDPI(7, -9));
        EXPECT_FLOAT_EQ(1.7f, g_QelGlobalUtils.ScaleFloatByDPI(1.7f));
        EXPECT_DOUBLE_EQ(1.7, g_QelGlobalUtils.ScaleDoubleByDPI(1.7));
    }
}

TEST(GlobalUtils, RectanglesOutsideTheWorkAreaMoveBackToItsEdge) {
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &mi));
    const CRect w(mi.rcWork);
    CRect margins(10, 20, 30, 40);
    const struct {
        const char* what;
        CRect in, out;
    } cases[] = {
        {"left of it", CRect(w.left - 300, 100, w.left - 100, 200), CRect(w.left - 190, 100, w.left + 10, 200)},
        {"touching its left edge", CRect(w.left - 200, 100, w.left + 5, 200),
         CRect(w.left - 195, 100, w.left + 10, 200)},
        {"right of it", CRect(w.right + 50, 100, w.right + 150, 200), CRect(w.right - 30, 100, w.right + 70, 200)},
        {"below it", CRect(100, w.bottom + 5, 200, w.bottom + 50), CRect(100, w.bottom - 40, 200, w.bottom + 5)},
        {"above it", CRect(100, w.top - 90, 200, w.top - 50), CRect(100, w.top - 20, 200, w.top + 20)},
        {"overlapping", CRect(w.left + 50, w.top + 50, w.left + 150, w.top + 150),
         CRect(w.left + 50, w.top + 50, w.left + 150, w.top + 150)},
    };
    for (const auto& c : cases) {
        CRect rect = c.in;
        g_QelGlobalUtils.AdjustRectToWorkArea(rect, &margins);
        EXPECT_EQ(c.out, rect) << c.what;
    }
    // Without margins a rectangle left of the area ends at its left edge, no further.
    CRect rect(w.left - 300, 100, w.left - 100, 200);
    g_QelGlobalUtils.AdjustRectToWorkArea(rect);
    EXPECT_EQ(CRect(w.left - 200, 100, w.left, 200), rect);
}

TEST(GlobalUtils, SystemBordersByStyle) {
    const int dlgX = GetSystemMetrics(SM_CXDLGFRAME), dlgY = GetSystemMetrics(SM_CYDLGFRAME);
    const int frameX = GetSystemMetrics(SM_CXFRAME), frameY = GetSystemMetrics(SM_CYFRAME);
    const int borderX = GetSystemMetrics(SM_CXBORDER), borderY = GetSystemMetrics(SM_CYBORDER);
    const int padded = GetSystemMetrics(SM_CXPADDEDBORDER);
    const struct {
        DWORD style;
        CSize size;
    } cases[] = {
        {WS_CHILD | WS_THICKFRAME, CSize(dlgX, dlgY)},
        {WS_POPUP | WS_THICKFRAME | WS_MINIMIZE, CSize(dlgX, dlgY)},
        {WS_POPUP | WS_THICKFRAME | WS_CAPTION, CSize(frameX + padded, frameY + padded)},
        {WS_POPUP | WS_CAPTION, CSize(dlgX + padded + borderX, dlgY + padded + borderY)},
        {WS_POPUP | WS_BORDER, CSize(dlgX, dlgY)},
        {WS_POPUP | DS_MODALFRAME, CSize(dlgX, dlgY)},
        {WS_POPUP | WS_CAPTION | WS_MINIMIZE, CSize(dlgX, dlgY)},
        {WS_POPUP, CSize(0, 0)},
        {WS_CHILD, CSize(0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.size, g_QelGlobalUtils.GetSystemBorders(c.style)) << std::hex << c.style;

    CQelPGlobalUtils::bNoPaddedBorder = TRUE;
    EXPECT_EQ(CSize(dlgX, dlgY), g_QelGlobalUtils.GetSystemBorders(WS_POPUP | WS_CAPTION));
    CQelPGlobalUtils::bNoPaddedBorder = FALSE;
}

TEST(GlobalUtils, RotateRectSwapsEdgesByQuarterTurns) {
    const CRect in(1, 2, 3, 4);  // l, t, r, b
    const struct {
        int angle;
        CRect out;
    } cases[] = {{90, CRect(4, 1, 2, 3)},
                 {180, CRect(1, 4, 3, 2)},
                 {270, CRect(2, 3, 4, 1)},
                 {-90, CRect(2, 3, 4, 1)},
                 {45, in},
                 {0, in},
                 {360, in}};
    for (const auto& c : cases) {
        CRect rect = in;
        g_QelGlobalUtils.RotateRect(rect, c.angle);
        EXPECT_EQ(c.out, rect) << c.angle;
    }
}

TEST(GlobalUtils, MouseLeaveTimerPostsWhenTheCursorLeaves) {
    HWND hwnd = PlainWindow(100, 100, 100, 100);
    ASSERT_NE(nullptr, hwnd);
    MessageRecorder recorder(hwnd);

    TRACKMOUSEEVENT tme = {};
    tme.cbSize = 12;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = hwnd;
    EXPECT_FALSE(TrackMouseLeaveTimer(&tme));
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_HOVER;
    EXPECT_FALSE(TrackMouseLeaveTimer(&tme));

    // The cursor and the screen are shared with the other test programs of a
    // run, which may move the cursor or cover the window for a moment: such
    // an attempt is repeated. A timer that posts while the cursor stays
    // inside fails every attempt.
    tme.dwFlags = TME_LEAVE;
    bool quietInside = false;
    for (int attempt = 0; attempt < 5 && !quietInside; ++attempt) {
        recorder.Clear();
        SetCursorPos(150, 150);
        FlushEvents();
        POINT pt;
        GetCursorPos(&pt);
        if (WindowFromPoint(pt) != hwnd) continue;
        ASSERT_TRUE(TrackMouseLeaveTimer(&tme));
        FlushEvents(150, 400);
        quietInside = recorder.Count(WM_MOUSELEAVE) == 0;
    }
    ASSERT_TRUE(quietInside) << "no WM_MOUSELEAVE while the cursor stays over the window";

    SetCursorPos(400, 400);
    EXPECT_TRUE(PumpUntil([&] { return recorder.Count(WM_MOUSELEAVE) > 0; }, 3000));
    // The timer (id = the flags) was killed: no second message.
    FlushEvents(150, 400);
    EXPECT_EQ(1, recorder.Count(WM_MOUSELEAVE));
    DestroyWindow(hwnd);
}

TEST(GlobalUtils, MouseWheelOverAWindowOutsideTheLibraryIsNotRouted) {
    HWND hwnd = PlainWindow(300, 300, 100, 100);
    ASSERT_NE(nullptr, hwnd);
    SetCursorPos(350, 350);
    FlushEvents();
    EXPECT_FALSE(g_QelGlobalUtils.ProcessMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(350, 350)));
    DestroyWindow(hwnd);
}

// Records the WM_NOTIFY a parent receives.
NMHDR g_lastNotify;
int g_notifyCount;
LRESULT CALLBACK NotifyParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NOTIFY) {
        g_lastNotify = *reinterpret_cast<NMHDR*>(lp);
        ++g_notifyCount;
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

TEST(GlobalUtils, ReleasedCaptureIsNotifiedToTheParent) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = NotifyParentProc;
    wc.hInstance = GetModuleHandle(NULL);
    wc.lpszClassName = L"QelNotifyParent";
    RegisterClass(&wc);
    HWND parent = CreateWindow(L"QelNotifyParent", L"", WS_POPUP, 0, 0, 100, 100, NULL, NULL, wc.hInstance, NULL);
    HWND child =
        CreateWindow(L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent, reinterpret_cast<HMENU>(1234), wc.hInstance, NULL);
    ASSERT_NE(nullptr, child);
    CWnd wnd;
    wnd.Attach(child);
    g_notifyCount = 0;
    g_QelGlobalUtils.NotifyReleasedCapture(&wnd);
    wnd.Detach();
    EXPECT_EQ(1, g_notifyCount);
    EXPECT_EQ(static_cast<UINT>(NM_RELEASEDCAPTURE), g_lastNotify.code);
    EXPECT_EQ(1234u, g_lastNotify.idFrom);
    EXPECT_EQ(child, g_lastNotify.hwndFrom);
    DestroyWindow(parent);
}

TEST(GlobalUtils, CurrencyAndDecimalConversions) {
    CURRENCY cy = {};
    cy.int64 = 99;
    ASSERT_TRUE(g_QelGlobalUtils.StringToCurrency(cy, _T("")));
    EXPECT_EQ(0, cy.int64);
    ASSERT_TRUE(g_QelGlobalUtils.StringToCurrency(cy, NULL));
    EXPECT_EQ(0, cy.int64);
    ASSERT_TRUE(g_QelGlobalUtils.StringToCurrency(cy, _T("12.5")));
    EXPECT_EQ(125000, cy.int64);
    EXPECT_FALSE(g_QelGlobalUtils.StringToCurrency(cy, _T("twelve")));
    CString text;
    ASSERT_TRUE(g_QelGlobalUtils.CurrencyToString(text, cy));
    EXPECT_STREQ(_T("12.5"), text);

    DECIMAL dec = {};
    ASSERT_TRUE(g_QelGlobalUtils.StringToDecimal(dec, _T("-3.25")));
    ASSERT_TRUE(g_QelGlobalUtils.DecimalToString(text, dec));
    EXPECT_STREQ(_T("-3.25"), text);
    ASSERT_TRUE(g_QelGlobalUtils.StringToDecimal(dec, _T("")));
    ASSERT_TRUE(g_QelGlobalUtils.DecimalToString(text, dec));
    EXPECT_STREQ(_T("0"), text);
}

TEST(GlobalUtils, WindowSnapshotIsATopDown32BitImageWithOpaqueAlpha) {
    HWND hwnd = PlainWindow(50, 50, 120, 80);
    ASSERT_NE(nullptr, hwnd);
    CWnd wnd;
    wnd.Attach(hwnd);
    CBitmap bmp;
    bmp.CreateBitmap(1, 1, 1, 1, NULL);  // replaced by the snapshot
    ASSERT_TRUE(g_QelGlobalUtils.CreateWindowSnapshot(bmp, &wnd));
    wnd.Detach();
    DIBSECTION ds = {};
    ASSERT_EQ(static_cast<int>(sizeof(ds)), GetObject(bmp.GetSafeHandle(), sizeof(ds), &ds));
    EXPECT_EQ(120, ds.dsBm.bmWidth);
    EXPECT_EQ(80, ds.dsBm.bmHeight);
    EXPECT_EQ(32, ds.dsBm.bmBitsPixel);
    const DWORD* pixels = static_cast<const DWORD*>(ds.dsBm.bmBits);
    // Top-down: the first word of the bits is the top-left pixel.
    const DWORD first = pixels[0];
    {
        HDC hdc = CreateCompatibleDC(NULL);
        HGDIOBJ old = SelectObject(hdc, bmp.GetSafeHandle());
        SetPixel(hdc, 0, 0, RGB(1, 2, 3));
        GdiFlush();
        EXPECT_EQ(0x010203u, pixels[0] & 0xFFFFFF);
        SelectObject(hdc, old);
        DeleteDC(hdc);
    }
    const_cast<DWORD*>(pixels)[0] = first;
    int transparent = 0;
    for (int i = 0; i < 120 * 80; ++i)
        if ((pixels[i] >> 24) != 0xFF) ++transparent;
    EXPECT_EQ(0, transparent);
    DestroyWindow(hwnd);

    CBitmap none;
    CWnd noWindow;
    EXPECT_FALSE(g_QelGlobalUtils.CreateWindowSnapshot(none, &noWindow));
}

TEST(GlobalUtils, IconSizeAndRuntimeClassLookup) {
    HICON hIcon = LoadIcon(NULL, IDI_APPLICATION);
    CSize size = g_QelGlobalUtils.GetIconSize(hIcon);
    EXPECT_EQ(CSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)), size);
    EXPECT_EQ(CSize(0, 0), g_QelGlobalUtils.GetIconSize(NULL));
    EXPECT_EQ(nullptr, g_QelGlobalUtils.RuntimeClassFromName(_T("NoSuchClass")));
}

}  // namespace

namespace {

// A window object over a plain window, for helpers that take CWnd*.
class AttachedWnd : public CWnd {
public:
    explicit AttachedWnd(HWND hwnd) { Attach(hwnd); }
    ~AttachedWnd() override { Detach(); }
};

HICON SolidIcon(int size, COLORREF color) {
    HDC screen = GetDC(NULL);
    HBITMAP colorBmp = CreateCompatibleBitmap(screen, size, size);
    HBITMAP maskBmp = CreateBitmap(size, size, 1, 1, NULL);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, colorBmp);
    RECT rc = {0, 0, size, size};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    SelectObject(dc, maskBmp);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    ICONINFO info = {TRUE, 0, 0, maskBmp, colorBmp};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colorBmp);
    DeleteObject(maskBmp);
    return icon;
}

TEST(GlobalUtils, WindowIconPrefersSmallThenScaledBigThenClassIcons) {
    HWND hwnd = PlainWindow(10, 10, 50, 50);
    AttachedWnd wnd(hwnd);
    BOOL destroy = TRUE;
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetWndIcon(&wnd, &destroy));
    EXPECT_FALSE(destroy);
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GetWndIcon(NULL, &destroy));

    HICON big = SolidIcon(32, RGB(255, 0, 0));
    SendMessage(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    HICON scaled = g_QelGlobalUtils.GetWndIcon(&wnd, &destroy);
    ASSERT_NE(nullptr, scaled);
    EXPECT_TRUE(destroy);
    EXPECT_NE(big, scaled);
    EXPECT_EQ(CSize(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)),
              g_QelGlobalUtils.GetIconSize(scaled));
    DestroyIcon(scaled);

    HICON small = SolidIcon(16, RGB(0, 0, 255));
    SendMessage(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    EXPECT_EQ(small, g_QelGlobalUtils.GetWndIcon(&wnd, &destroy));
    EXPECT_FALSE(destroy);
    DestroyWindow(hwnd);
    DestroyIcon(small);
    DestroyIcon(big);
}

TEST(GlobalUtils, FrameLookupsWithoutFramesAndWithTheOverride) {
    HWND hwnd = PlainWindow(10, 10, 50, 50);
    HWND child = CreateWindow(L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, hwnd, NULL, GetModuleHandle(NULL), NULL);
    {
        AttachedWnd wnd(child);
        EXPECT_EQ(nullptr, FindParentFrame(&wnd));
        EXPECT_EQ(nullptr, FindParentFrame(NULL));
        AttachedWnd top(hwnd);
        EXPECT_EQ(nullptr, GetTopLevelFrameOrOverride(NULL));
        SetTopLevelFrameOverride(&top);
        EXPECT_EQ(&top, GetTopLevelFrameOrOverride(&wnd));
        EXPECT_EQ(&top, GetTopLevelFrameOrOverride(NULL));
        SetTopLevelFrameOverride(NULL);
    }
    DestroyWindow(hwnd);
}

}  // namespace

namespace {

// The colour of the icon's pixel (x, y), drawn on white.
COLORREF IconPixel(HICON icon, int x, int y) {
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 32, 32);
    ReleaseDC(NULL, screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    RECT rc = {0, 0, 32, 32};
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, icon, 0, 0, 0, NULL, DI_NORMAL);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return c;
}

TEST(GlobalUtils, GrayIconIsAGreyCopyOfTheSameSize) {
    EXPECT_EQ(nullptr, g_QelGlobalUtils.GrayIcon(NULL));
    HICON red = SolidIcon(16, RGB(200, 30, 30));
    HICON grey = g_QelGlobalUtils.GrayIcon(red);
    ASSERT_NE(nullptr, grey);
    EXPECT_NE(red, grey);
    EXPECT_EQ(CSize(16, 16), g_QelGlobalUtils.GetIconSize(grey));
    COLORREF c = IconPixel(grey, 8, 8);
    EXPECT_EQ(GetRValue(c), GetGValue(c));
    EXPECT_EQ(GetGValue(c), GetBValue(c));
    EXPECT_NE(RGB(255, 255, 255), c);
    DestroyIcon(grey);
    DestroyIcon(red);
}

TEST(GlobalUtils, ImageStripsAreScaledOnceByTheDpiScale) {
    CQelPToolBarImages images;
    images.SetImageSize(CSize(16, 16));
    HICON icon = SolidIcon(16, RGB(0, 0, 255));
    ASSERT_GE(images.AddIcon(icon, TRUE), 0);
    DestroyIcon(icon);
    {
        ScaleScope scope(1.0, TRUE);
        EXPECT_EQ(CSize(16, 16), g_QelGlobalUtils.ScaleImagesByDPI(images));
        EXPECT_FALSE(images.IsScaled());
    }
    ScaleScope scope(1.5, TRUE);
    EXPECT_EQ(CSize(24, 24), g_QelGlobalUtils.ScaleImagesByDPI(images));
    EXPECT_TRUE(images.IsScaled());
    // A strip already scaled is left as it is.
    EXPECT_EQ(CSize(24, 24), g_QelGlobalUtils.ScaleImagesByDPI(images));
}

}  // namespace
