// One table of scenes drawn by both graphics managers: they agree at interior
// sample points (gradients near their ends) and, for text, in the box that
// holds the ink. Scenes that touch a Wine 8 limit of Direct2D are listed with
// the reason and not compared.
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "GraphicsTestColors.h"

namespace {

const CQelPColor kGreen(RGB(0, 160, 0));

struct Scene {
    const char* name;
    std::function<void(CQelPGraphicsManager&)> draw;
    std::vector<POINT> samples;
    bool text;             // compare ink boxes instead of samples
    const char* excluded;  // why the scene is not compared on Wine, or null
};

HBITMAP SolidBitmap(int cx, int cy, COLORREF c) {
    return OpaqueBitmap(cx, cy, [&](int, int) { return c; });
}

RECT InkBox(const DibCanvas& c) {
    RECT r = {c.width(), c.height(), -1, -1};
    for (int y = 0; y < c.height(); y++)
        for (int x = 0; x < c.width(); x++)
            if (c.Pixel(x, y) != RGB(255, 255, 255)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x);
                r.bottom = std::max<LONG>(r.bottom, y);
            }
    return r;
}

void Render(CQelPGraphicsManager& m, DibCanvas& canvas, const Scene& scene, bool d2d) {
    if (d2d) {
        m.BindDC(&canvas.cdc(), CRect(0, 0, canvas.width(), canvas.height()));
        ASSERT_TRUE(m.BeginDraw());
        m.Clear(CQelPColor(RGB(255, 255, 255)));
    }
    scene.draw(m);
    m.EndDraw();
    ::GdiFlush();
}

}  // namespace

TEST(D2dGdiEquivalence, ScenesAgreeAtInteriorPoints) {
    HBITMAP hbm = SolidBitmap(20, 20, RGB(0, 160, 0));
    CQelPPointsArray triangle;
    triangle.Add(CQelPPoint(10, 90));
    triangle.Add(CQelPPoint(50, 10));
    triangle.Add(CQelPPoint(90, 90));
    CQelPPointsArray bezier;
    bezier.Add(CQelPPoint(10, 50));
    bezier.Add(CQelPPoint(10, 10));
    bezier.Add(CQelPPoint(90, 10));
    bezier.Add(CQelPPoint(90, 50));
    const std::vector<Scene> scenes = {
        {"fill",
         [](CQelPGraphicsManager& m) { m.FillRectangle(CQelPRect(10, 10, 90, 90), CQelPBrush(kRed)); },
         {{50, 50}, {12, 12}, {88, 88}, {5, 5}, {95, 95}},
         false,
         nullptr},
        {"top-bottom gradient",
         [](CQelPGraphicsManager& m) {
             m.FillRectangle(CQelPRect(0, 0, 100, 100), CQelPBrush(kRed, kBlue, CQelPBrush::GradientTopBottom));
         },
         {{50, 1}, {50, 98}},
         false,
         nullptr},
        {"left-right gradient",
         [](CQelPGraphicsManager& m) {
             m.FillRectangle(CQelPRect(0, 0, 100, 100), CQelPBrush(kRed, kBlue, CQelPBrush::GradientLeftRight));
         },
         {{1, 50}, {98, 50}},
         false,
         nullptr},
        {"rounded rectangle",
         [](CQelPGraphicsManager& m) {
             m.FillRoundedRectangle(CQelPRoundedRect(CQelPRect(10, 10, 90, 90), 15, 15), CQelPBrush(kBlue));
         },
         {{50, 50}, {12, 50}, {50, 12}, {11, 11}, {5, 50}},
         false,
         nullptr},
        {"ellipse",
         [](CQelPGraphicsManager& m) { m.FillEllipse(CQelPEllipse(CQelPPoint(50, 50), 40, 30), CQelPBrush(kGreen)); },
         {{50, 50}, {15, 50}, {50, 25}, {12, 22}, {88, 78}},
         false,
         nullptr},
        {"polygon",
         [&](CQelPGraphicsManager& m) {
             CQelPPolygonGeometry g(triangle);
             m.FillGeometry(g, CQelPBrush(kRed));
         },
         {{50, 60}, {50, 85}, {15, 20}, {85, 20}},
         false,
         nullptr},
        {"Bezier path",
         [&](CQelPGraphicsManager& m) {
             CQelPPolygonGeometry g(bezier, TRUE, 1);
             m.FillGeometry(g, CQelPBrush(kBlue));
         },
         {{50, 35}, {50, 45}, {50, 60}, {5, 5}},
         false,
         nullptr},
        {"thick line",
         [](CQelPGraphicsManager& m) { m.DrawLine(CQelPPoint(10, 50), CQelPPoint(90, 50), CQelPBrush(kRed), 6.0); },
         {{50, 50}, {50, 48}, {50, 52}, {50, 40}, {50, 60}},
         false,
         nullptr},
        {"image",
         [&](CQelPGraphicsManager& m) {
             CQelPImage image(hbm, TRUE);
             m.DrawImage(image, CQelPPoint(30, 30));
             image.Destroy(TRUE);
         },
         {{40, 40}, {31, 31}, {48, 48}, {25, 25}, {55, 55}},
         false,
         nullptr},
        {"text",
         [](CQelPGraphicsManager& m) {
             CQelPTextFormat tf(_T("WenQuanYi Zen Hei"), 20);
             tf.SetTextAlignment(2);
             tf.SetTextVerticalAlignment(2);
             m.DrawText(L"\u4E2D\u6587", CQelPRect(0, 0, 100, 100), tf, CQelPBrush(CQelPColor(RGB(0, 0, 0))));
         },
         {},
         true,
         nullptr},
        {"arc",
         [](CQelPGraphicsManager& m) {
             m.DrawArc(CQelPEllipse(CQelPPoint(50, 50), 30, 30), 0, 90, FALSE, CQelPBrush(kRed), 3.0);
         },
         {{71, 29}},
         false,
         "Wine 8's ID2D1GeometrySink::AddArc is a stub: the arc vanishes"},
        {"dashed line",
         [](CQelPGraphicsManager& m) {
             CQelPStrokeStyle dashed;
             dashed.SetDashStyle(1);
             m.DrawLine(CQelPPoint(0, 50), CQelPPoint(100, 50), CQelPBrush(kRed), 3.0, &dashed);
         },
         {{0, 50}},
         false,
         "Wine 8 ignores stroke styles: dashes are drawn solid"},
        {"ellipse clip",
         [](CQelPGraphicsManager& m) {
             m.SetClipEllipse(CQelPEllipse(CQelPPoint(50, 50), 20, 20));
             m.FillRectangle(CQelPRect(0, 0, 100, 100), CQelPBrush(kRed));
         },
         {{5, 5}},
         false,
         "Wine 8's PushLayer is a stub and CombineWithGeometry returns E_NOTIMPL: no geometric clip"},
    };
    int compared = 0;
    for (const Scene& scene : scenes) {
        if (scene.excluded != nullptr) continue;
        DibCanvas gdiCanvas(100, 100), d2dCanvas(100, 100);
        {
            CQelPGraphicsManagerGDI gdi(&gdiCanvas.cdc(), FALSE);
            Render(gdi, gdiCanvas, scene, false);
        }
        {
            CQelPGraphicsManagerD2D d2d;
            Render(d2d, d2dCanvas, scene, true);
        }
        if (scene.text) {
            const RECT a = InkBox(gdiCanvas), b = InkBox(d2dCanvas);
            EXPECT_GE(a.right, a.left) << scene.name;
            EXPECT_GE(b.right, b.left) << scene.name;
            EXPECT_NEAR(a.left, b.left, 4) << scene.name;
            EXPECT_NEAR(a.right, b.right, 4) << scene.name;
            EXPECT_NEAR(a.top, b.top, 4) << scene.name;
            EXPECT_NEAR(a.bottom, b.bottom, 4) << scene.name;
        }
        for (const POINT& p : scene.samples) {
            const COLORREF g = gdiCanvas.Pixel(p.x, p.y), d = d2dCanvas.Pixel(p.x, p.y);
            EXPECT_TRUE(NearColor(g, d, 24))
                << scene.name << " at " << p.x << "," << p.y << ": GDI " << std::hex << g << " Direct2D " << d;
        }
        compared++;
    }
    EXPECT_EQ(compared, 10);
    ::DeleteObject(hbm);
}
