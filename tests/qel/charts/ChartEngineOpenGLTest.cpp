// The OpenGL 3-D engine under Wine: bitmap mode rendered through OSMesa into
// its DIB and handed to a GDI manager on a white canvas, where the pixels are
// read; window mode (a hidden window on Xvfb's GLX) for start-up and release
// only, since a hidden window resized while hidden reads back nothing; and
// the fallback without the library (a renamed copy of this program for which
// Wine loads no opengl32) or without one of its names (the library hooks).
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <memory>
#include <string>

#include "CQelPBaseChartImpl.h"
#include "CQelPBrush.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPEngine3DOpenGL.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManagerGDI.h"
#include "ChildProcess.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelPChartFormatSeries.h"
#include "RecordingGraphicsManager.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

CSize BitmapSize(HBITMAP hBitmap) {
    BITMAP bm = {};
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bm), &bm) != sizeof(bm)) return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

CQelPPointsArray Rect3D(double l, double t, double r, double b, double z) {
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(l, t, z));
    pts.Add(CQelPPoint(r, t, z));
    pts.Add(CQelPPoint(r, b, z));
    pts.Add(CQelPPoint(l, b, z));
    return pts;
}

CQelPBrush Brush(double r, double g, double b, double opacity = 1.0) {
    return CQelPBrush(CQelPColor(r, g, b), opacity);
}

bool Near(COLORREF c, int r, int g, int b, int d = 2) {
    return abs(GetRValue(c) - r) <= d && abs(GetGValue(c) - g) <= d && abs(GetBValue(c) - b) <= d;
}

// A bitmap-mode engine over a 64 x 40 viewport at (0, 0) with depths 0..10,
// a white background, no line smoothing, painting onto a GDI manager bound to
// a white canvas larger than the viewport.
class GLPass {
public:
    explicit GLPass(const CQelPRect& viewport = CQelPRect(0, 0, 64, 40))
        : canvas(100, 80, kWhite), gm(NULL, FALSE), viewport_(viewport) {
        gm.BindDC(&canvas.cdc(), FALSE);
        gm.BeginDraw();
        started = engine.Initialize(CQelPEngine3DOpenGL::ModeBitmap);
        engine.SetViewport(viewport, 0.0, 10.0);
        engine.SetClearColor(CQelPColor(1.0, 1.0, 1.0));
        engine.BeginDraw(&gm);
        engine.EnableAntialiasing(FALSE);
    }
    void Finish() {
        engine.EndDraw(viewport_, &gm);
        gm.EndDraw();
        ::GdiFlush();
    }
    COLORREF At(int x, int y) const { return canvas.Pixel(x, y); }

    DibCanvas canvas;
    CQelPGraphicsManagerGDI gm;
    CQelPEngine3DOpenGL engine;
    BOOL started = FALSE;

private:
    CQelPRect viewport_;
};

TEST(ChartEngineOpenGL, BitmapModeStartsWithATenByTenBitmapThatTheViewportReplaces) {
    CQelPEngine3DOpenGL engine;
    EXPECT_EQ(1, engine.GetWindowMode());  // constructed in window mode
    ASSERT_TRUE(engine.Initialize(0));
    EXPECT_TRUE(engine.IsInitialized());
    EXPECT_EQ(0, engine.GetWindowMode());
    EXPECT_EQ(1, engine.GetEngineKind());
    EXPECT_FALSE(engine.PaintsInOrder());
    EXPECT_EQ(nullptr, engine.GetWindow());
    EXPECT_NE(nullptr, engine.GetContext());
    ASSERT_NE(nullptr, engine.GetDeviceContext());
    EXPECT_EQ(OBJ_MEMDC, (int)::GetObjectType(engine.GetDeviceContext()));
    HBITMAP first = engine.GetBitmap();
    EXPECT_EQ(CSize(10, 10), BitmapSize(first));
    EXPECT_EQ((HGDIOBJ)first, ::GetCurrentObject(engine.GetDeviceContext(), OBJ_BITMAP));
    DIBSECTION ds = {};
    ASSERT_EQ(sizeof(ds), (size_t)::GetObject(first, sizeof(ds), &ds));
    EXPECT_EQ(32, ds.dsBm.bmBitsPixel);

    engine.SetViewport(CQelPRect(5, 7, 69, 47), 0.0, 1.0);
    EXPECT_EQ(CSize(64, 40), BitmapSize(engine.GetBitmap()));
    EXPECT_EQ((HGDIOBJ)engine.GetBitmap(), ::GetCurrentObject(engine.GetDeviceContext(), OBJ_BITMAP));
    // Initialising again keeps what is there.
    EXPECT_TRUE(engine.Initialize(0));
    EXPECT_EQ(CSize(64, 40), BitmapSize(engine.GetBitmap()));

    engine.Release();
    EXPECT_FALSE(engine.IsInitialized());
    EXPECT_EQ(nullptr, engine.GetContext());
    EXPECT_EQ(nullptr, engine.GetDeviceContext());
    EXPECT_EQ(nullptr, engine.GetBitmap());
}

// An engine whose start-up step `failing` fails (0: none).
class FailingStep : public CQelPEngine3DOpenGL {
public:
    enum Step { None, Window, PixelFormat, Context, Bitmap };
    explicit FailingStep(Step step) : failing(step) {}
    BOOL CreateDummyWindow() override {
        if (failing != Window) return CQelPEngine3DOpenGL::CreateDummyWindow();
        Release();
        return FALSE;
    }
    BOOL ChooseAndSetPixelFormat(HDC hDC, DWORD dwFlags) override {
        flags = dwFlags;
        return failing != PixelFormat && CQelPEngine3DOpenGL::ChooseAndSetPixelFormat(hDC, dwFlags);
    }
    BOOL CreateContext(HDC hDC) override { return failing != Context && CQelPEngine3DOpenGL::CreateContext(hDC); }
    BOOL CreateOffscreenBitmap(int nWidth, int nHeight) override {
        return failing != Bitmap && CQelPEngine3DOpenGL::CreateOffscreenBitmap(nWidth, nHeight);
    }
    Step failing;
    DWORD flags = 0;
};

TEST(ChartEngineOpenGL, AStartUpStepThatFailsLeavesNothingBehind) {
    const struct {
        int mode;
        FailingStep::Step step;
    } cases[] = {
        {0, FailingStep::PixelFormat}, {0, FailingStep::Context},     {0, FailingStep::Bitmap},
        {1, FailingStep::Window},      {1, FailingStep::PixelFormat}, {1, FailingStep::Context},
    };
    for (const auto& c : cases) {
        FailingStep engine(c.step);
        EXPECT_FALSE(engine.Initialize(c.mode)) << c.mode << " " << c.step;
        EXPECT_FALSE(engine.IsInitialized());
        EXPECT_EQ(nullptr, engine.GetWindow());
        EXPECT_EQ(nullptr, engine.GetContext());
        EXPECT_EQ(nullptr, engine.GetDeviceContext());
        EXPECT_EQ(nullptr, engine.GetBitmap());
    }
    // The pixel format flags of each mode.
    for (int mode : {0, 1}) {
        FailingStep engine(FailingStep::None);
        ASSERT_TRUE(engine.Initialize(mode));
        EXPECT_EQ(mode == 0 ? 0x38u : 0x25u, engine.flags);
        // Line smoothing starts on.
        EXPECT_TRUE(engine.EnableAntialiasing(FALSE));
        EXPECT_FALSE(engine.EnableAntialiasing(TRUE));
        EXPECT_TRUE(engine.EnableAntialiasing(TRUE));
    }
}

TEST(ChartEngineOpenGL, AViewportUnderOnePixelStillGetsAOnePixelBitmap) {
    const struct {
        CQelPRect rect;
        CSize size;
    } cases[] = {
        {CQelPRect(0, 0, 0.4, 20), CSize(1, 20)},
        {CQelPRect(3, 3, 33, 3.9), CSize(30, 1)},
        {CQelPRect(8, 8, 8, 8), CSize(1, 1)},
    };
    CQelPEngine3DOpenGL engine;
    ASSERT_TRUE(engine.Initialize(0));
    for (const auto& c : cases) {
        engine.SetViewport(c.rect, 0.0, 1.0);
        EXPECT_EQ(c.size, BitmapSize(engine.GetBitmap())) << c.rect.right << " x " << c.rect.bottom;
    }
}

TEST(ChartEngineOpenGL, AnOpaqueQuadInFrontStaysInFrontThoughDrawnFirst) {
    GLPass pass;
    ASSERT_TRUE(pass.started);
    pass.engine.FillPolygon(Rect3D(10, 10, 40, 30, 1.0), Brush(0, 1, 0));  // in front
    pass.engine.FillPolygon(Rect3D(20, 5, 60, 35, 6.0), Brush(1, 0, 0));   // behind, drawn later
    pass.Finish();
    EXPECT_EQ(RGB(0, 255, 0), pass.At(25, 20));  // both cover it
    EXPECT_EQ(RGB(0, 255, 0), pass.At(12, 12));  // green alone
    EXPECT_EQ(RGB(255, 0, 0), pass.At(50, 20));  // red alone
    EXPECT_EQ(RGB(255, 0, 0), pass.At(30, 7));   // red above the green
    EXPECT_EQ(kWhite, pass.At(5, 5));            // the clear colour
    EXPECT_EQ(kWhite, pass.At(80, 20));          // beyond the viewport: the canvas
}

TEST(ChartEngineOpenGL, HalfGreenOverRedBlends) {
    GLPass pass;
    ASSERT_TRUE(pass.started);
    pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 6.0), Brush(1, 0, 0));
    pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 1.0), Brush(0, 1, 0, 0.5));
    pass.Finish();
    const COLORREF c = pass.At(30, 20);
    EXPECT_TRUE(Near(c, 127, 128, 0)) << std::hex << c;
}

TEST(ChartEngineOpenGL, TransparentPolygonsHideNothingUnlessTheSurfaceFlagIsSet) {
    // A half-transparent green in front drawn first, then an opaque red behind.
    for (BOOL surface : {FALSE, TRUE}) {
        GLPass pass;
        ASSERT_TRUE(pass.started);
        pass.engine.m_bSurface = surface;
        pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 1.0), Brush(0, 1, 0, 0.5));
        pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 6.0), Brush(1, 0, 0));
        pass.Finish();
        const COLORREF c = pass.At(30, 20);
        if (surface)
            EXPECT_TRUE(Near(c, 127, 255, 127)) << std::hex << c;  // the green over white; red hidden
        else
            EXPECT_EQ(RGB(255, 0, 0), c);
    }
    // The blend flag makes even an opaque polygon leave the depth alone; the
    // opaque flag drops the brush's opacity.
    {
        GLPass pass;
        ASSERT_TRUE(pass.started);
        pass.engine.m_bBlend = TRUE;
        pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 1.0), Brush(0, 1, 0));
        pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 6.0), Brush(1, 0, 0));
        pass.Finish();
        EXPECT_EQ(RGB(255, 0, 0), pass.At(30, 20));
    }
    {
        GLPass pass;
        ASSERT_TRUE(pass.started);
        pass.engine.m_bOpaque = TRUE;
        pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 6.0), Brush(1, 0, 0));
        pass.engine.FillPolygon(Rect3D(10, 10, 50, 30, 1.0), Brush(0, 0, 1, 0.5));
        pass.Finish();
        EXPECT_EQ(RGB(0, 0, 255), pass.At(30, 20));
    }
}

TEST(ChartEngineOpenGL, ThePictureLandsAtTheViewportWithYDownwards) {
    GLPass pass(CQelPRect(20, 10, 84, 50));
    ASSERT_TRUE(pass.started);
    // A blue square in the viewport's top-left corner, in chart coordinates.
    pass.engine.FillPolygon(Rect3D(20, 10, 30, 20, 2.0), Brush(0, 0, 1));
    pass.Finish();
    EXPECT_EQ(RGB(0, 0, 255), pass.At(22, 12));
    EXPECT_EQ(RGB(0, 0, 255), pass.At(28, 18));
    EXPECT_EQ(kWhite, pass.At(32, 22));
    EXPECT_EQ(kWhite, pass.At(22, 45));  // not mirrored to the bottom
    // The picture covers the viewport and nothing else.
    EXPECT_EQ(0, pass.canvas.CountOther(kWhite, RECT{0, 0, 100, 10}));
    EXPECT_EQ(0, pass.canvas.CountOther(kWhite, RECT{0, 0, 20, 80}));
    EXPECT_EQ(100, pass.canvas.Count(RGB(0, 0, 255)));
}

TEST(ChartEngineOpenGL, LinesAreAClosedLoopAndQuadranglesAreFilledAndOutlined) {
    GLPass pass;
    ASSERT_TRUE(pass.started);
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(10, 10, 1));
    pts.Add(CQelPPoint(50, 10, 1));
    pts.Add(CQelPPoint(50, 34, 1));
    EXPECT_EQ(1, pass.engine.DrawLines(pts, Brush(0, 0, 0), 3.0));
    EXPECT_EQ(0, pass.engine.DrawLines(CQelPPointsArray(), Brush(0, 0, 0), 3.0));
    pass.Finish();
    EXPECT_EQ(RGB(0, 0, 0), pass.At(30, 10));
    EXPECT_EQ(RGB(0, 0, 0), pass.At(50, 22));
    // The closing edge from the last point back to the first.
    EXPECT_EQ(RGB(0, 0, 0), pass.At(30, 22));
    EXPECT_EQ(RGB(0, 0, 0), pass.At(20, 16));
    EXPECT_EQ(kWhite, pass.At(40, 12));  // inside the loop: not filled

    GLPass quad;
    ASSERT_TRUE(quad.started);
    quad.engine.DrawQuadrangle(CQelPPoint(10, 10, 1), CQelPPoint(50, 10, 1), CQelPPoint(50, 30, 1),
                               CQelPPoint(10, 30, 1), Brush(1, 0, 0), Brush(0, 0, 1), 3.0);
    EXPECT_EQ(1, quad.engine.DrawLine(CQelPPoint(0, 36, 0), CQelPPoint(64, 36, 0), Brush(0, 0, 0), 3.0));
    quad.Finish();
    EXPECT_EQ(RGB(255, 0, 0), quad.At(30, 20));
    EXPECT_EQ(RGB(0, 0, 255), quad.At(30, 10));
    EXPECT_EQ(RGB(0, 0, 255), quad.At(10, 20));
    EXPECT_EQ(RGB(0, 0, 0), quad.At(30, 36));
}

TEST(ChartEngineOpenGL, EndDrawHandsTheManagerOneImageOfTheViewport) {
    CQelPEngine3DOpenGL engine;
    ASSERT_TRUE(engine.Initialize(0));
    engine.SetViewport(CQelPRect(12, 8, 76, 48), 0.0, 5.0);
    RecordingGraphicsManager gm;
    engine.BeginDraw(&gm);
    EXPECT_EQ(&gm, engine.GetGraphicsManager());
    engine.FillPolygon(Rect3D(20, 20, 30, 30, 1.0), Brush(1, 0, 0));
    EXPECT_TRUE(gm.calls.empty());  // the primitives go to OpenGL
    engine.EndDraw(CQelPRect(12, 8, 76, 48), NULL);
    ASSERT_EQ(1u, gm.calls.size());
    ASSERT_EQ(1, gm.Count("DrawImage"));
    const RecordingGraphicsManager::Call* image = gm.Find("DrawImage");
    // At (12, 8), 64 x 40, opacity 1, the whole source.
    EXPECT_EQ((std::vector<double>{12, 8, 64, 40, 1.0, 0, 0, 0, 0}), image->args);
    EXPECT_EQ(nullptr, engine.GetGraphicsManager());
    // The DIB is back in the memory DC for the next pass.
    EXPECT_EQ((HGDIOBJ)engine.GetBitmap(), ::GetCurrentObject(engine.GetDeviceContext(), OBJ_BITMAP));
    // The chart's whole rectangle as the target: the picture still lies on
    // the viewport, pixel for pixel (stretched over the chart it would leave
    // every face off its axes).
    engine.BeginDraw(&gm);
    engine.EndDraw(CQelPRect(0, 0, 600, 400), &gm);
    ASSERT_EQ(2, gm.Count("DrawImage"));
    EXPECT_EQ((std::vector<double>{12, 8, 64, 40, 1.0, 0, 0, 0, 0}), gm.calls.back().args);
    // Without any manager nothing is drawn.
    engine.BeginDraw(NULL);
    engine.EndDraw(CQelPRect(), NULL);
    EXPECT_EQ(2u, gm.calls.size());
}

TEST(ChartEngineOpenGL, AReleasedEngineDrawsLikeTheSoftwareOne) {
    CQelPEngine3DOpenGL engine;
    ASSERT_TRUE(engine.Initialize(0));
    engine.Release();
    RecordingGraphicsManager gm;
    engine.BeginDraw(&gm);
    EXPECT_EQ(1, engine.DrawLine(CQelPPoint(1, 2), CQelPPoint(3, 4), Brush(0, 0, 0)));
    engine.FillPolygon(Rect3D(0, 0, 5, 5, 0), Brush(1, 0, 0));
    engine.EndDraw(CQelPRect(), &gm);
    EXPECT_EQ(1, gm.Count("DrawLine"));
    EXPECT_EQ(0, gm.Count("DrawImage"));
    EXPECT_GT(gm.Count("FillRectangle") + gm.Count("FillGeometry"), 0);
}

TEST(ChartEngineOpenGL, WindowModeStartsInAHiddenWindowAndReleasesEveryHandle) {
    CQelPEngine3DOpenGL engine;
    ASSERT_TRUE(engine.Initialize(1));
    EXPECT_TRUE(engine.IsInitialized());
    EXPECT_EQ(1, engine.GetWindowMode());
    ASSERT_NE(nullptr, engine.GetWindow());
    HWND hwnd = engine.GetWindow()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hwnd));
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_EQ(0x86000000u, (DWORD)::GetWindowLongW(hwnd, GWL_STYLE) & 0xFFFF0000u);
    EXPECT_EQ(0, ::GetWindowLongW(hwnd, GWL_EXSTYLE) & ~WS_EX_LEFT);
    wchar_t title[64] = {};
    ::GetWindowTextW(hwnd, title, 64);
    EXPECT_STREQ(L"Qelmora OpenGL Dummy Window", title);
    EXPECT_EQ((ULONG_PTR)CS_OWNDC, ::GetClassLongPtrW(hwnd, GCL_STYLE) & CS_OWNDC);
    EXPECT_EQ((ULONG_PTR)(COLOR_BTNFACE + 1), ::GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND));
    EXPECT_EQ(nullptr, ::GetParent(hwnd));
    EXPECT_NE(nullptr, engine.GetContext());
    EXPECT_NE(nullptr, engine.GetDeviceContext());
    EXPECT_EQ(nullptr, engine.GetBitmap());
    EXPECT_NE(0, ::GetPixelFormat(engine.GetDeviceContext()));

    // The viewport sizes the window, at least 1 x 1; it stays hidden at the
    // screen's corner.
    engine.SetViewport(CQelPRect(30, 40, 130, 90), 0.0, 1.0);
    RECT rc = {};
    ASSERT_NE(nullptr, engine.GetWindow());
    ::GetWindowRect(engine.GetWindow()->GetSafeHwnd(), &rc);
    EXPECT_EQ(100, rc.right - rc.left);
    EXPECT_EQ(50, rc.bottom - rc.top);
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(0, rc.top);
    EXPECT_FALSE(::IsWindowVisible(engine.GetWindow()->GetSafeHwnd()));
    engine.SetViewport(CQelPRect(30, 40, 30.5, 40.5), 0.0, 1.0);
    ::GetWindowRect(engine.GetWindow()->GetSafeHwnd(), &rc);
    EXPECT_EQ(1, rc.right - rc.left);
    EXPECT_EQ(1, rc.bottom - rc.top);
    EXPECT_TRUE(engine.IsInitialized());
    hwnd = engine.GetWindow()->GetSafeHwnd();

    // A pass hands the manager one image of the viewport's size.
    engine.SetViewport(CQelPRect(0, 0, 20, 10), 0.0, 1.0);
    RecordingGraphicsManager gm;
    engine.BeginDraw(&gm);
    engine.FillPolygon(Rect3D(2, 2, 8, 8, 0.5), Brush(1, 0, 0));
    engine.EndDraw(CQelPRect(0, 0, 20, 10), &gm);
    ASSERT_EQ(1, gm.Count("DrawImage"));
    EXPECT_EQ(20.0, gm.Find("DrawImage")->args[2]);
    EXPECT_EQ(10.0, gm.Find("DrawImage")->args[3]);

    engine.Release();
    EXPECT_FALSE(engine.IsInitialized());
    EXPECT_EQ(nullptr, engine.GetWindow());
    EXPECT_EQ(nullptr, engine.GetContext());
    EXPECT_EQ(nullptr, engine.GetDeviceContext());
    EXPECT_EQ(nullptr, engine.GetBitmap());
    EXPECT_FALSE(::IsWindow(hwnd));
}

// Wine reads nothing back from a hidden window resized while hidden (the
// chart got a black picture); the engine's window has the viewport's size.
TEST(ChartEngineOpenGL, WindowModeReadsThePictureBackAfterTheViewportChanged) {
    DibCanvas canvas(100, 80, kWhite);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    gm.BeginDraw();
    CQelPEngine3DOpenGL engine;
    ASSERT_TRUE(engine.Initialize(1));
    engine.SetViewport(CQelPRect(20, 10, 84, 50), 0.0, 10.0);
    engine.SetClearColor(CQelPColor(1.0, 1.0, 1.0));
    engine.BeginDraw(&gm);
    engine.EnableAntialiasing(FALSE);
    engine.FillPolygon(Rect3D(30, 20, 60, 40, 1.0), Brush(0, 1, 0));  // in front
    engine.FillPolygon(Rect3D(40, 15, 80, 45, 6.0), Brush(1, 0, 0));  // behind, drawn later
    engine.EndDraw(CQelPRect(20, 10, 84, 50), &gm);
    gm.EndDraw();
    ::GdiFlush();
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(50, 30));
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(32, 38));  // rows not mirrored
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(70, 30));
    EXPECT_EQ(kWhite, canvas.Pixel(25, 15));
    EXPECT_EQ(0, canvas.CountOther(kWhite, RECT{0, 0, 100, 10}));
}

TEST(ChartEngineOpenGL, SwitchingTheModeRebuildsTheEngine) {
    CQelPEngine3DOpenGL engine;
    ASSERT_TRUE(engine.Initialize(1));
    HWND hwnd = engine.GetWindow()->GetSafeHwnd();
    engine.SetWindowMode(1);  // the present mode: nothing happens
    EXPECT_EQ(hwnd, engine.GetWindow()->GetSafeHwnd());
    engine.SetWindowMode(0);
    EXPECT_TRUE(engine.IsInitialized());
    EXPECT_EQ(0, engine.GetWindowMode());
    EXPECT_EQ(nullptr, engine.GetWindow());
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(CSize(10, 10), BitmapSize(engine.GetBitmap()));
    // Uninitialised, the mode is only stored.
    engine.Release();
    engine.SetWindowMode(1);
    EXPECT_FALSE(engine.IsInitialized());
    EXPECT_EQ(1, engine.GetWindowMode());
}

TEST(ChartEngineOpenGL, TheFactoryGivesAStartedOpenGLEngineInEitherMode) {
    for (int mode : {0, 1}) {
        std::unique_ptr<CQelPEngine3D> engine(CreateEngine3D(1, mode));
        ASSERT_NE(nullptr, engine);
        EXPECT_TRUE(engine->IsKindOf(RUNTIME_CLASS(CQelPEngine3DOpenGL))) << mode;
        EXPECT_EQ(1, engine->GetEngineKind());
        EXPECT_FALSE(engine->IsSoftware());
        EXPECT_TRUE(engine->IsInitialized());
        EXPECT_EQ(mode, engine->GetWindowMode());
    }
    EXPECT_TRUE(CQelPEngine3DOpenGL::IsLibraryAvailable());
}

// Before Windows Vista the diagram starts its engine in mode 0 whatever mode
// it is asked for.
TEST(ChartEngineOpenGL, BeforeVistaTheDiagramsEngineStartsInModeZero) {
    const BOOL bVista = g_QelGlobalData.bIsVistaPlus;
    for (BOOL vista : {TRUE, FALSE}) {
        g_QelGlobalData.bIsVistaPlus = vista;
        CQelPChartDiagram3D diagram;
        diagram.SetEngine(1, 1);
        ASSERT_EQ(1, diagram.GetEngine()->GetEngineKind()) << vista;
        EXPECT_EQ(vista ? 1 : 0, diagram.GetEngine()->GetWindowMode()) << vista;
    }
    g_QelGlobalData.bIsVistaPlus = bVista;
}

// ---- a chart through either engine ---------------------------------------------------------

// A 3-D column chart of three solid-coloured columns, painted by the GDI
// manager into a 600 x 400 canvas through the engine of `kind`.
void PaintColumns3D(DibCanvas& canvas, int kind, CQelPChartVisualObject& chart) {
    chart.SetRect(CQelPRect(0.0, 0.0, 600.0, 400.0));
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CQelPChartVisualObject::LegendNone;
    chart.m_bAntialiasing = FALSE;
    chart.m_chartAreaFormat.brushes[0] = CQelPBrush(CQelPColor(RGB(255, 255, 255)));
    chart.m_plotAreaFormat.brushes[0] = CQelPBrush(CQelPColor(RGB(230, 240, 250)));
    chart.SetChartType(21, 1);
    CQelPChartSeries* series = chart.CreateSeries(21, 1);
    chart.AddSeries(series);
    for (double v : {30.0, 80.0, 55.0}) series->AddDataPoint(v);
    // Solid fills: the OpenGL engine paints a brush's first colour only.
    const COLORREF fills[] = {RGB(40, 120, 200), RGB(30, 90, 150), RGB(90, 160, 230), RGB(20, 60, 100)};
    for (int i = 0; i < 4; ++i) {
        series->GetSeriesFormat().seriesArea.brushes[i] = CQelPBrush(CQelPColor(fills[i]));
        for (int p = 0; p < 3; ++p)
            series->GetDataPointFormat(p, TRUE)->seriesArea.brushes[i] = CQelPBrush(CQelPColor(fills[i]));
    }
    // Every face of the wall slabs solid too (the theme's edge faces are
    // gradients).
    for (int i = 0; i < 13; ++i) {
        const int v = 214 - 6 * i;
        chart.GetDiagram3D()->m_wallFormat.brushes[i] = CQelPBrush(CQelPColor(RGB(v, v, v)));
    }
    chart.GetDiagram3D()->SetEngine(kind, 0);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    chart.OnDraw(&gm, CQelPRect(0.0, 0.0, 600.0, 400.0), 1);
    gm.EndDraw();
    ::GdiFlush();
}

TEST(ChartEngineOpenGL, AColumnChartShowsTheSameFaceColoursThroughEitherEngine) {
    DibCanvas soft(600, 400), gl(600, 400);
    CQelPChartVisualObject softChart, glChart;
    PaintColumns3D(soft, 0, softChart);
    PaintColumns3D(gl, 1, glChart);
    ASSERT_EQ(0, softChart.GetDiagram3D()->GetEngine()->GetEngineKind());
    ASSERT_EQ(1, glChart.GetDiagram3D()->GetEngine()->GetEngineKind());

    CQelPBaseChartImpl impl(&softChart);
    CQelPChartSideList all, visible;
    impl.CollectSides3D(all, visible);
    int faces = 0, columnFaces = 0;
    for (POSITION pos = visible.GetHeadPosition(); pos != NULL;) {
        const CQelPChartSide3D* side = visible.GetNext(pos);
        if (side->m_bHidden || !side->m_bFrontFacing) continue;
        // The face's middle, where it is at least 8 pixels across; a face
        // seen edge-on (the slabs' ends at some angles) has no interior.
        CQelPPointsArray points;
        side->m_pShape->GetSidePoints(points, side->m_nSideId, 2);
        ASSERT_EQ(4, points.GetSize());
        double area = 0.0, longest = 0.0, cx = 0.0, cy = 0.0;
        for (int k = 0; k < 4; ++k) {
            const CQelPPoint &p = points[k], &q = points[(k + 1) % 4];
            area += p.x * q.y - q.x * p.y;
            longest = std::max(longest, hypot(q.x - p.x, q.y - p.y));
            cx += p.x / 4.0, cy += p.y / 4.0;
        }
        if (fabs(area) / 2.0 / std::max(longest, 1.0) < 8.0) continue;
        const int x = (int)cx, y = (int)cy;
        const COLORREF a = soft.Pixel(x, y), c = gl.Pixel(x, y);
        EXPECT_TRUE(Near(c, GetRValue(a), GetGValue(a), GetBValue(a), 3))
            << "face " << side->m_nSideId << (side->m_bWallSide ? " of a wall" : "") << " at " << x << ", " << y << ": "
            << std::hex << a << " / " << c;
        ++faces;
        if (!side->m_bWallSide) ++columnFaces;
    }
    // The fronts and tops of three columns at least, and the walls.
    EXPECT_GE(columnFaces, 3);
    EXPECT_GE(faces - columnFaces, 2);
}

// ---- without the library or one of its names --------------------------------------------------

int g_loads = 0;
HMODULE WINAPI CountingLoad(LPCWSTR lpszName) {
    ++g_loads;
    return ::LoadLibraryW(lpszName);
}

// Runs in a renamed copy of this program for which Wine loads no opengl32.
TEST(ChartEngineOpenGL, DISABLED_WithoutTheLibraryChild) {
    if (!IsTestChild()) GTEST_SKIP();
    CQelPEngine3DOpenGL::SetLibraryHooks(CountingLoad, NULL);
    CQelPEngine3DOpenGL engine;
    EXPECT_FALSE(engine.Initialize(0));
    EXPECT_EQ(1, g_loads);
    EXPECT_FALSE(engine.IsInitialized());
    EXPECT_EQ(nullptr, engine.GetDeviceContext());
    EXPECT_EQ(nullptr, engine.GetBitmap());
    EXPECT_FALSE(CQelPEngine3DOpenGL::IsLibraryAvailable());
    // Neither a second engine nor the factory tries to load again.
    CQelPEngine3DOpenGL second;
    EXPECT_FALSE(second.Initialize(1));
    EXPECT_EQ(nullptr, second.GetWindow());
    std::unique_ptr<CQelPEngine3D> fallback(CreateEngine3D(1, 0));
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ(0, fallback->GetEngineKind());
    EXPECT_FALSE(fallback->IsKindOf(RUNTIME_CLASS(CQelPEngine3DOpenGL)));
    EXPECT_TRUE(fallback->IsInitialized());
    EXPECT_EQ(1, g_loads);
    CQelPEngine3DOpenGL::SetLibraryHooks(NULL, NULL);
}

// The names bound through a resolver that lacks glPolygonOffset.
FARPROC WINAPI ResolverWithoutOneName(HMODULE hModule, LPCSTR lpszName) {
    if (lstrcmpA(lpszName, "glPolygonOffset") == 0) return NULL;
    return ::GetProcAddress(hModule, lpszName);
}

TEST(ChartEngineOpenGL, DISABLED_WithoutOneNameChild) {
    if (!IsTestChild()) GTEST_SKIP();
    CQelPEngine3DOpenGL::SetLibraryHooks(CountingLoad, ResolverWithoutOneName);
    CQelPEngine3DOpenGL engine;
    EXPECT_FALSE(engine.Initialize(0));
    EXPECT_FALSE(engine.IsInitialized());
    EXPECT_EQ(nullptr, engine.GetContext());
    EXPECT_EQ(nullptr, engine.GetDeviceContext());
    EXPECT_EQ(nullptr, engine.GetBitmap());
    EXPECT_FALSE(CQelPEngine3DOpenGL::IsLibraryAvailable());
    // The software engine takes over; the library is not tried again.
    std::unique_ptr<CQelPEngine3D> fallback(CreateEngine3D(1, 1));
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ(0, fallback->GetEngineKind());
    EXPECT_TRUE(fallback->IsInitialized());
    EXPECT_EQ(1, g_loads);
    // Drawing through the engine that did not start reaches the manager.
    RecordingGraphicsManager gm;
    engine.BeginDraw(&gm);
    engine.FillPolygon(Rect3D(0, 0, 5, 5, 0), Brush(1, 0, 0));
    engine.EndDraw(CQelPRect(0, 0, 5, 5), &gm);
    EXPECT_EQ(0, gm.Count("DrawImage"));
    EXPECT_GT(gm.Count("FillRectangle") + gm.Count("FillGeometry"), 0);
    CQelPEngine3DOpenGL::SetLibraryHooks(NULL, NULL);
}

// Runs one child test in a copy of this program named `name` (or in this
// program when empty), with opengl32 switched off for that name when asked.
DWORD RunChild(const std::wstring& test, const std::wstring& name, bool noOpenGL) {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    std::wstring exe(path);
    std::wstring program = exe;
    std::wstring key;
    if (!name.empty()) {
        program = exe.substr(0, exe.find_last_of(L"\\/") + 1) + name;
        if (!::CopyFileW(exe.c_str(), program.c_str(), FALSE)) return 0xFFFE;
    }
    if (noOpenGL) {
        key = L"Software\\Wine\\AppDefaults\\" + name + L"\\DllOverrides";
        HKEY hKey = NULL;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL) ==
            ERROR_SUCCESS) {
            ::RegSetValueExW(hKey, L"opengl32", 0, REG_SZ, (const BYTE*)L"", sizeof(wchar_t));
            ::RegCloseKey(hKey);
        }
    }
    ::SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", L"1");
    DWORD code = 0xFFFF;
    {
        ChildProcess child(L"\"" + program + L"\" --gtest_also_run_disabled_tests --gtest_filter=" + test,
                           std::wstring());
        ::SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", nullptr);
        if (child.started() && ::WaitForSingleObject(child.handle(), 120000) == WAIT_OBJECT_0)
            ::GetExitCodeProcess(child.handle(), &code);
    }
    ::SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", nullptr);
    if (!key.empty()) {
        ::RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, (L"Software\\Wine\\AppDefaults\\" + name).c_str());
    }
    if (!name.empty())
        for (int i = 0; i < 50 && !::DeleteFileW(program.c_str()); i++) ::Sleep(100);
    return code;
}

TEST(ChartEngineOpenGL, WithoutTheLibraryTheFactoryFallsBackAndLoadsOnce) {
    EXPECT_EQ(0u, RunChild(L"ChartEngineOpenGL.DISABLED_WithoutTheLibraryChild", L"noopengl_charts_test.exe", true));
}

TEST(ChartEngineOpenGL, WithoutOneNameInitializeFails) {
    EXPECT_EQ(0u, RunChild(L"ChartEngineOpenGL.DISABLED_WithoutOneNameChild", std::wstring(), false));
}

}  // namespace
