// The GDI graphics manager drawing into a 32-bit DIB section: primitives,
// gradients and transparency, textures, clipping, regions, realisation, text
// and off-screen managers.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManagerGDI.h"
#include "DibCanvas.h"
#include "GraphicsTestColors.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"
#include "TestWindow.h"

namespace {

// A GDI manager bound (without double buffering) to a canvas, in a pass.
class GdiCanvas {
public:
    GdiCanvas(int cx, int cy) : canvas(cx, cy) { manager.reset(new CQelPGraphicsManagerGDI(&canvas.cdc(), FALSE)); }
    // Ends the pass so that every pixel is in the canvas.
    void Finish() {
        manager->EndDraw();
        ::GdiFlush();
    }
    COLORREF At(int x, int y) const { return canvas.Pixel(x, y); }

    DibCanvas canvas;
    std::unique_ptr<CQelPGraphicsManagerGDI> manager;
};

// Whether the colour is closer to red than to blue.
bool Reddish(COLORREF c) { return GetRValue(c) > GetBValue(c) + 40; }

bool Bluish(COLORREF c) { return GetBValue(c) > GetRValue(c) + 40; }

HBITMAP TwoHalvesGdiBitmap(int cx, int cy, COLORREF left, COLORREF right) {
    return OpaqueBitmap(cx, cy, [&](int x, int) { return x < cx / 2 ? left : right; });
}

TEST(GdiManager, HorizontalThinLineIsOnePenRow) {
    GdiCanvas c(50, 20);
    c.manager->DrawLine(5, 10, 45, 10, CQelPBrush(kRed), 1.0);
    c.Finish();
    for (int x = 5; x < 45; x++) EXPECT_EQ(RGB(255, 0, 0), c.At(x, 10)) << x;
    EXPECT_EQ(kWhite, c.At(20, 9));
    EXPECT_EQ(kWhite, c.At(20, 11));
    EXPECT_EQ(kWhite, c.At(45, 10));
}

TEST(GdiManager, SecondBeginDrawFailsAndPrimitivesOutsideAPassDoNothing) {
    GdiCanvas c(20, 20);
    EXPECT_FALSE(c.manager->BeginDraw());
    c.Finish();
    c.manager->FillRectangle(CQelPRect(0, 0, 20, 20), CQelPBrush(kRed));
    ::GdiFlush();
    EXPECT_EQ(kWhite, c.At(10, 10));
}

TEST(GdiManager, ClearWithTheEmptyColourPaintsTheWindowColour) {
    TestWindow window(0, true);
    ::SetWindowPos(window.Hwnd(), NULL, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    HDC hdc = ::GetDC(window.Hwnd());
    RECT rc = {0, 0, 40, 40};
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(hdc, &rc, red);
    ::DeleteObject(red);
    ASSERT_EQ(RGB(255, 0, 0), ::GetPixel(hdc, 5, 5));
    {
        CDC dc;
        dc.Attach(hdc);
        CQelPGraphicsManagerGDI manager(&dc, FALSE);
        manager.Clear();
        manager.EndDraw();
        dc.Detach();
    }
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), ::GetPixel(hdc, 5, 5));
    ::ReleaseDC(window.Hwnd(), hdc);
}

TEST(GdiManager, LinearAndRadialGradientsWithoutTransparency) {
    // Which side carries colour 1 (red) and colour 2 (blue).
    struct Case {
        int type;
        int x1, y1;  // a pixel expected reddish
        int x2, y2;  // a pixel expected bluish
    };
    const Case cases[] = {
        {1, 50, 97, 50, 2},   // colour 2 on top
        {2, 2, 50, 97, 50},   // colour 2 on the right
        {10, 97, 50, 2, 50},  // radial left: left-right with the colours swapped
        {11, 2, 50, 97, 50},  // radial right: left-right
        {9, 2, 2, 97, 97},    // radial bottom: diagonal, swapped
        {3, 97, 97, 2, 2},    // diagonal from the top-left corner
        {7, 97, 97, 2, 2},    // radial top: diagonal from the top-left
        {12, 97, 97, 2, 2},   // radial top-left: the same
        {15, 2, 2, 97, 97},   // radial bottom-right: diagonal, swapped
        // The draw manager's slanted bands take their skew from the cosine
        // alone, so 45 degrees slants like 315: the top-right diagonal starts
        // with colour 1 at the top-left corner.
        {4, 2, 2, 97, 97},    // diagonal at 45 degrees
        {13, 2, 2, 97, 97},   // radial top-right: the same
        {14, 97, 97, 2, 2},   // radial bottom-left: the same, swapped
        {5, 50, 50, 50, 2},   // colour 1 across the middle, colour 2 at the top and bottom
        {6, 50, 50, 97, 50},  // colour 1 down the middle, colour 2 at the sides
        {8, 50, 2, 50, 50},   // radial centre: centre top-bottom, swapped
    };
    for (const Case& k : cases) {
        GdiCanvas c(100, 100);
        c.manager->FillRectangle(CQelPRect(0, 0, 100, 100), CQelPBrush(kRed, kBlue, k.type, 1.0));
        c.Finish();
        EXPECT_TRUE(Reddish(c.At(k.x1, k.y1))) << "type " << k.type << " " << std::hex << c.At(k.x1, k.y1);
        EXPECT_TRUE(Bluish(c.At(k.x2, k.y2))) << "type " << k.type << " " << std::hex << c.At(k.x2, k.y2);
    }
}

TEST(GdiManager, EqualGradientColoursPaintAPlainColour) {
    GdiCanvas c(40, 40);
    c.manager->FillRectangle(CQelPRect(0, 0, 40, 40), CQelPBrush(kRed, kRed, 3, 1.0));
    c.Finish();
    EXPECT_EQ(RGB(255, 0, 0), c.At(0, 0));
    EXPECT_EQ(RGB(255, 0, 0), c.At(39, 39));
}

TEST(GdiManager, TransparentRadialFillIsRadialAndHalfBlended) {
    const BOOL bOld = CQelPGraphicsManagerGDI::IsTransparencyEnabled();
    CQelPGraphicsManagerGDI::EnableTransparency(TRUE);
    {
        GdiCanvas c(101, 101);
        CQelPBrush brush(kRed, kBlue, CQelPBrush::GradientRadialCenter, 0.5);
        c.manager->FillRectangle(CQelPRect(0, 0, 101, 101), brush);
        EXPECT_GT(brush.GetImageList().GetCount(), 0);
        c.Finish();
        // Centre: colour 2 (blue) at half opacity over white.
        EXPECT_TRUE(NearColor(RGB(128, 128, 255), c.At(50, 50), 12)) << std::hex << c.At(50, 50);
        // Radial: the four edge middles look alike, and differ from the centre.
        const COLORREF top = c.At(50, 1), left = c.At(1, 50), bottom = c.At(50, 99), right = c.At(99, 50);
        EXPECT_TRUE(NearColor(top, left, 12) && NearColor(top, bottom, 12) && NearColor(top, right, 12))
            << std::hex << top << " " << left << " " << bottom << " " << right;
        EXPECT_GT(GetRValue(top), GetRValue(c.At(50, 50)) + 20);
        c.manager.reset();  // the cleanup clears the alpha image
        EXPECT_EQ(0, brush.GetImageList().GetCount());
    }
    CQelPGraphicsManagerGDI::EnableTransparency(bOld);
}

TEST(GdiManager, TextureTilesAreCutNotScaled) {
    HBITMAP hbmp = TwoHalvesGdiBitmap(100, 30, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        GdiCanvas c(260, 40);
        CQelPBrush brush;
        brush.SetTextureImage(CQelPImage(hbmp, FALSE), CQelPColor());
        c.manager->FillRectangle(CQelPRect(0, 0, 250, 30), brush);
        c.Finish();
        struct Case {
            int x;
            COLORREF clr;
        };
        const Case cases[] = {{10, RGB(255, 0, 0)},  {60, RGB(0, 0, 255)},  {110, RGB(255, 0, 0)},
                              {160, RGB(0, 0, 255)}, {210, RGB(255, 0, 0)}, {245, RGB(255, 0, 0)},
                              {252, kWhite}};
        for (const Case& k : cases) EXPECT_EQ(k.clr, c.At(k.x, 15)) << k.x;
    }
    ::DeleteObject(hbmp);
}

TEST(GdiManager, CopyClipHoldsAFillInside) {
    GdiCanvas c(40, 40);
    c.manager->SetClipRect(CQelPRect(10, 10, 20, 20), RGN_COPY);
    c.manager->FillRectangle(CQelPRect(0, 0, 40, 40), CQelPBrush(kRed));
    c.Finish();
    EXPECT_EQ(RGB(255, 0, 0), c.At(15, 15));
    EXPECT_EQ(kWhite, c.At(5, 5));
    EXPECT_EQ(kWhite, c.At(25, 25));
}

TEST(GdiManager, XorRingLeavesItsHoleUnpainted) {
    GdiCanvas c(100, 100);
    c.manager->DrawDoughnut(CQelPEllipse(CQelPPoint(50, 50), 40, 40), 0.5, 0, 360, CQelPBrush(kRed), CQelPBrush(), 0);
    c.Finish();
    EXPECT_EQ(kWhite, c.At(50, 50));
    EXPECT_EQ(RGB(255, 0, 0), c.At(50, 20));
    EXPECT_EQ(kWhite, c.At(2, 2));
}

TEST(GdiManager, ArcPathFillsItsFlattenedOutline) {
    GdiCanvas c(100, 100);
    CQelPComplexGeometry half(CQelPPoint(10, 50));
    half.AddArc(CQelPPoint(90, 50), CQelPSize(40, 40), FALSE, FALSE);
    c.manager->FillGeometry(half, CQelPBrush(kRed));
    c.Finish();
    EXPECT_EQ(RGB(255, 0, 0), c.At(50, 70));
    EXPECT_EQ(RGB(255, 0, 0), c.At(25, 60));
    EXPECT_EQ(kWhite, c.At(50, 30));
    EXPECT_EQ(kWhite, c.At(50, 95));
}

TEST(GdiManager, LineFillLineRealisePenBrushNewPen) {
    GdiCanvas c(40, 40);
    CQelPBrush brush(kRed);
    c.manager->DrawLine(0, 5, 40, 5, brush, 2.0);
    EXPECT_EQ(OBJ_PEN, (int)::GetObjectType((HGDIOBJ)brush.GetHandle()));
    EXPECT_EQ(2, brush.GetPenWidth());
    c.manager->FillRectangle(CQelPRect(0, 10, 40, 20), brush);
    EXPECT_EQ(OBJ_BRUSH, (int)::GetObjectType((HGDIOBJ)brush.GetHandle()));
    EXPECT_EQ(0, brush.GetPenWidth());
    c.manager->DrawLine(0, 30, 40, 30, brush, 2.0);
    EXPECT_EQ(OBJ_PEN, (int)::GetObjectType((HGDIOBJ)brush.GetHandle()));
    EXPECT_EQ(2, brush.GetPenWidth());
    EXPECT_TRUE(c.manager->GetResources().Find(&brush) != NULL);
}

// A hairline (width below 0.5) rounds to a pen of width 0, which GDI draws one
// pixel wide. Its cache must not read as the solid-brush form: a fill after a
// hairline paints the brush's colour, and a hairline after a fill draws in it.
TEST(GdiManager, HairlinePenAndSolidBrushStayApart) {
    GdiCanvas c(40, 40);
    CQelPBrush fillFirst(kRed);
    c.manager->FillRectangle(CQelPRect(0, 0, 40, 10), fillFirst);
    c.manager->DrawLine(0, 20, 40, 20, fillFirst, 0.4);
    EXPECT_EQ(OBJ_PEN, (int)::GetObjectType((HGDIOBJ)fillFirst.GetHandle()));
    CQelPBrush lineFirst(kBlue);
    c.manager->DrawLine(0, 25, 40, 25, lineFirst, 0.4);
    c.manager->FillRectangle(CQelPRect(0, 30, 40, 40), lineFirst);
    EXPECT_EQ(OBJ_BRUSH, (int)::GetObjectType((HGDIOBJ)lineFirst.GetHandle()));
    c.Finish();
    EXPECT_EQ(RGB(255, 0, 0), c.At(20, 5));
    EXPECT_EQ(RGB(255, 0, 0), c.At(20, 20));
    EXPECT_EQ(RGB(0, 0, 255), c.At(20, 25));
    EXPECT_EQ(RGB(0, 0, 255), c.At(20, 35));
}

TEST(GdiManager, PenStylesFollowTheDashStyle) {
    const int expected[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_SOLID};
    for (int i = 0; i < 6; i++) {
        CQelPStrokeStyle style(0, 0, 0, 0, 10.0f, i, 0.0f);
        EXPECT_EQ(expected[i], CQelPGraphicsManagerGDI::PenStyleOf(&style)) << i;
    }
    EXPECT_EQ(PS_SOLID, CQelPGraphicsManagerGDI::PenStyleOf(NULL));
    const double rounding[][2] = {{2.5, 3}, {2.4, 2}, {0.3, 0}, {-0.7, -1}, {1.5, 2}};
    for (const auto& r : rounding) EXPECT_EQ((int)r[1], CQelPGraphicsManagerGDI::RoundToInt(r[0])) << r[0];
}

TEST(GdiManager, ChineseFaceTextDrawsInk) {
    GdiCanvas c(200, 40);
    CQelPTextFormat tf(L"\u5B8B\u4F53", 16, 400, 0, _T("zh-CN"));
    c.manager->DrawText(L"\u4E2D\u6587ABC", CQelPRect(0, 0, 200, 40), tf, CQelPBrush(CQelPColor(RGB(0, 0, 0))));
    c.Finish();
    int ink = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 200; x++) ink += c.At(x, y) != kWhite ? 1 : 0;
    EXPECT_GT(ink, 20);
    LOGFONT lf;
    ASSERT_EQ((int)sizeof(lf), ::GetObject((HFONT)tf.GetHandle(), sizeof(lf), &lf));
    EXPECT_EQ(134, lf.lfCharSet);
    EXPECT_EQ(-16, lf.lfHeight);
}

TEST(GdiManager, TextSizes) {
    GdiCanvas c(100, 40);
    CQelPTextFormat wrap(_T("Arial"), 12);
    wrap.SetWordWrap(TRUE);
    const CQelPSize none = c.manager->GetTextSize(_T("some words"), wrap, 0.0);
    EXPECT_EQ(0.0, none.width);
    EXPECT_EQ(0.0, none.height);
    EXPECT_EQ(nullptr, wrap.GetHandle());  // the DC was not touched

    CQelPTextFormat plain(_T("Arial"), 12);
    const CQelPSize one = c.manager->GetTextSize(_T("Wide"), plain);
    const CQelPSize two = c.manager->GetTextSize(_T("Wide\nWide"), plain);
    EXPECT_GT(one.width, 0.0);
    EXPECT_EQ(one.width, two.width);
    EXPECT_GT(two.height, one.height * 1.5);

    // Size 0 and no family: the font is the UI's regular font itself.
    CQelPTextFormat ui;
    EXPECT_GT(c.manager->GetTextSize(_T("x"), ui).height, 0.0);
    ASSERT_NE(nullptr, ui.GetHandle());
    LOGFONT lfUi = {}, lfRegular = {};
    ASSERT_NE(0, ::GetObject((HFONT)ui.GetHandle(), sizeof(lfUi), &lfUi));
    ASSERT_TRUE(g_QelGlobalData.fontRegular.GetLogFont(&lfRegular));
    EXPECT_STREQ(lfRegular.lfFaceName, lfUi.lfFaceName);
    EXPECT_EQ(lfRegular.lfHeight, lfUi.lfHeight);
    EXPECT_EQ(lfRegular.lfWeight, lfUi.lfWeight);
}

TEST(GdiManager, OffScreenManagerHoldsTheParentsPixels) {
    GdiCanvas c(100, 60);
    c.manager->FillRectangle(CQelPRect(10, 10, 35, 40), CQelPBrush(kRed));
    c.manager->FillRectangle(CQelPRect(35, 10, 60, 40), CQelPBrush(kBlue));
    CQelPImage image;
    {
        std::unique_ptr<CQelPGraphicsManager> child(
            c.manager->CreateOffScreenManager(CQelPRect(10, 10, 60, 40), &image));
        ASSERT_TRUE(child != nullptr);
        // An off-screen manager has no DC bound: it makes no off-screen manager
        // of its own, also in its pass.
        CQelPImage nested;
        std::unique_ptr<CQelPGraphicsManager> grandchild(
            child->CreateOffScreenManager(CQelPRect(0, 0, 10, 10), &nested));
        EXPECT_EQ(nullptr, grandchild.get());
        child->EndDraw();
    }
    const CQelPSize size = image.GetSize(c.manager.get());
    EXPECT_EQ(50.0, size.width);
    EXPECT_EQ(30.0, size.height);

    GdiCanvas out(60, 40);
    out.manager->DrawImage(image, CQelPPoint(0, 0));
    out.Finish();
    EXPECT_EQ(RGB(255, 0, 0), out.At(5, 5));
    EXPECT_EQ(RGB(0, 0, 255), out.At(45, 25));
    EXPECT_EQ(kWhite, out.At(55, 35));

    // Clearing an off-screen pass clears its whole bitmap, which starts at the
    // rectangle's corner, and nothing beyond it.
    CQelPImage cleared;
    {
        std::unique_ptr<CQelPGraphicsManager> child(
            c.manager->CreateOffScreenManager(CQelPRect(10, 10, 60, 40), &cleared));
        ASSERT_TRUE(child != nullptr);
        child->Clear(CQelPColor(RGB(0, 255, 0)));
        child->EndDraw();
    }
    GdiCanvas outCleared(60, 40);
    outCleared.manager->DrawImage(cleared, CQelPPoint(0, 0));
    outCleared.Finish();
    for (const POINT& pt : {POINT{0, 0}, POINT{5, 5}, POINT{49, 29}, POINT{20, 15}})
        EXPECT_EQ(RGB(0, 255, 0), outCleared.At(pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_EQ(kWhite, outCleared.At(55, 35));

    CQelPImage empty;
    std::unique_ptr<CQelPGraphicsManager> none(c.manager->CreateOffScreenManager(CQelPRect(10, 10, 10, 40), &empty));
    EXPECT_EQ(nullptr, none.get());

    // Under one pixel wide: the pass cannot begin and the image stays as it was.
    CQelPImage untouched;
    {
        std::unique_ptr<CQelPGraphicsManager> thin(
            c.manager->CreateOffScreenManager(CQelPRect(10, 10, 10.5, 40), &untouched));
        ASSERT_TRUE(thin != nullptr);
        thin->EndDraw();
    }
    EXPECT_EQ(nullptr, untouched.GetHandle());
}

TEST(GdiManager, ImageOpacityAboveOneIsOpaque) {
    HBITMAP hbmp = TwoHalvesGdiBitmap(20, 20, RGB(255, 0, 0), RGB(255, 0, 0));
    {
        GdiCanvas c(30, 30);
        CQelPImage image(hbmp, FALSE);
        c.manager->DrawImage(image, CQelPPoint(0, 0), CQelPSize(), 1.01);
        c.Finish();
        EXPECT_EQ(RGB(255, 0, 0), c.At(10, 10));
    }
    ::DeleteObject(hbmp);
}

TEST(GdiManager, ScatterCrossesAndFramedRectangles) {
    GdiCanvas c(60, 60);
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(20, 20));
    c.manager->DrawScatter(pts, CQelPBrush(kRed), 4);
    c.manager->DrawRectangle(CQelPRect(30, 30, 50, 50), CQelPBrush(kBlue), 1.0);
    c.Finish();
    EXPECT_EQ(RGB(255, 0, 0), c.At(16, 20));  // arms `size` long on each side
    EXPECT_EQ(RGB(255, 0, 0), c.At(20, 23));
    EXPECT_EQ(kWhite, c.At(14, 20));
    EXPECT_EQ(kWhite, c.At(17, 17));
    EXPECT_EQ(RGB(0, 0, 255), c.At(30, 40));  // frame only, interior untouched
    EXPECT_EQ(RGB(0, 0, 255), c.At(49, 40));
    EXPECT_EQ(kWhite, c.At(40, 40));
}

TEST(GdiManager, RegionsBoundsAndCombination) {
    GdiCanvas c(60, 60);
    CQelPRectangleGeometry a(CQelPRect(0, 0, 20, 20)), b(CQelPRect(10, 10, 30, 30)), apart(CQelPRect(40, 40, 50, 50));
    CQelPRect bounds;
    c.manager->GetGeometryBoundingRect(a, bounds);
    EXPECT_TRUE(bounds == CQelPRect(0, 0, 20, 20));
    CQelPComplexGeometry both, none;
    c.manager->CombineGeometry(both, a, b, RGN_AND);
    c.manager->GetGeometryBoundingRect(both, bounds);
    EXPECT_TRUE(bounds == CQelPRect(10, 10, 20, 20));
    c.manager->CombineGeometry(none, a, apart, RGN_AND);  // NULLREGION: nothing attached
    EXPECT_EQ(nullptr, none.GetHandle());

    CQelPPointsArray pts;
    pts.Add(CQelPPoint(0, 0));
    pts.Add(CQelPPoint(10, 0));
    pts.Add(CQelPPoint(10, 10));
    CQelPPolygonGeometry open(pts, FALSE);
    EXPECT_EQ(nullptr, c.manager->CreateGeometry(open));
    CQelPPolygonGeometry closed(pts, TRUE);
    EXPECT_NE(nullptr, c.manager->CreateGeometry(closed));
}

TEST(GdiManager, ImagesFromBitmapsCopiesAndResizing) {
    HBITMAP hbmp = TwoHalvesGdiBitmap(40, 20, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        GdiCanvas c(100, 60);
        CQelPImage image(hbmp, FALSE);
        const CQelPSize size = c.manager->GetImageSize(image);
        EXPECT_EQ(40.0, size.width);
        EXPECT_EQ(20.0, size.height);

        CQelPImage part;
        EXPECT_TRUE(c.manager->CopyImage(image, part, CQelPRect(20, 0, 40, 20)));
        EXPECT_EQ(20.0, c.manager->GetImageSize(part).width);
        EXPECT_FALSE(c.manager->CopyImage(image, part, CQelPRect(50, 0, 60, 20)));
        EXPECT_EQ(20.0, c.manager->GetImageSize(part).width);  // a failed copy changes nothing

        CQelPImage scaled(hbmp, FALSE);
        scaled.SetDestSize(CQelPSize(80, 10));
        EXPECT_EQ(80.0, c.manager->GetImageSize(scaled).width);
        EXPECT_EQ(10.0, c.manager->GetImageSize(scaled).height);

        c.manager->DrawImage(part, CQelPPoint(0, 30));
        c.Finish();
        EXPECT_EQ(RGB(0, 0, 255), c.At(5, 35));
        EXPECT_EQ(kWhite, c.At(25, 35));  // natural size: 20 wide
    }
    ::DeleteObject(hbmp);
}

// The box around the non-white pixels of a canvas.
CRect GdiInkBox(const GdiCanvas& c, int cx, int cy) {
    CRect box(cx, cy, -1, -1);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            if (c.At(x, y) != kWhite) {
                box.left = std::min(box.left, (LONG)x);
                box.top = std::min(box.top, (LONG)y);
                box.right = std::max(box.right, (LONG)x + 1);
                box.bottom = std::max(box.bottom, (LONG)y + 1);
            }
    return box;
}

TEST(GdiManager, TextAlignmentAndRotation) {
    const CQelPBrush black(CQelPColor(RGB(0, 0, 0)));
    {
        GdiCanvas c(200, 60);
        CQelPTextFormat tf(_T("Liberation Sans"), 14);
        tf.SetTextAlignment(1);  // trailing
        tf.SetTextVerticalAlignment(2);
        c.manager->DrawText(_T("Right"), CQelPRect(0, 0, 200, 60), tf, black);
        c.Finish();
        const CRect ink = GdiInkBox(c, 200, 60);
        EXPECT_GT(ink.left, 120);
        EXPECT_GT(ink.top, 15);
        EXPECT_LT(ink.bottom, 45);
    }
    {
        GdiCanvas c(100, 160);
        CQelPTextFormat tf(_T("Liberation Sans"), 14);
        tf.SetDrawingAngle(90);
        c.manager->DrawText(_T("Rotated text"), CQelPRect(0, 0, 100, 160), tf, black);
        c.Finish();
        const CRect ink = GdiInkBox(c, 100, 160);
        ASSERT_FALSE(ink.IsRectEmpty());
        EXPECT_GT(ink.Height(), 2 * ink.Width());
        const CQelPSize size = c.manager->GetTextSize(_T("Rotated text"), tf);
        EXPECT_GT(size.height, 2 * size.width);  // the box of the rotated text
    }
}

// A clipping format keeps an unrotated text inside its rectangle; a rotated
// single line is placed by its anchor point and is not clipped (nor trimmed).
TEST(GdiManager, RotatedTextIgnoresClippingAndEllipsis) {
    const CQelPBrush black(CQelPColor(RGB(0, 0, 0)));
    const CQelPRect rect(40, 70, 60, 90);
    struct Case {
        double angle;
        bool inside;
    } cases[] = {{0, true}, {90, false}};
    for (const Case& k : cases) {
        GdiCanvas c(100, 160);
        CQelPTextFormat tf(_T("Liberation Sans"), 14);
        tf.SetClipText(TRUE);
        tf.SetDrawEllipsis(TRUE);
        tf.SetTextAlignment(2);
        tf.SetTextVerticalAlignment(2);
        tf.SetDrawingAngle(k.angle);
        c.manager->DrawText(_T("A rather long line"), rect, tf, black);
        c.Finish();
        const CRect ink = GdiInkBox(c, 100, 160);
        ASSERT_FALSE(ink.IsRectEmpty()) << k.angle;
        const bool inside = ink.left >= 40 && ink.right <= 60 && ink.top >= 70 && ink.bottom <= 90;
        EXPECT_EQ(k.inside, inside) << k.angle;
    }
}

// Without a source rectangle an image keeps its own size at the corner of the
// destination, whatever size is asked; with one it is stretched over the size.
TEST(GdiManager, ImageIsStretchedOnlyWithASourceRectangle) {
    HBITMAP hbmp = TwoHalvesGdiBitmap(10, 10, RGB(255, 0, 0), RGB(255, 0, 0));
    struct Case {
        CQelPRect source;
        COLORREF at20;
    } cases[] = {{CQelPRect(), kWhite}, {CQelPRect(0, 0, 10, 10), RGB(255, 0, 0)}};
    for (const Case& k : cases) {
        GdiCanvas c(40, 40);
        CQelPImage image(hbmp, FALSE);
        c.manager->DrawImage(image, CQelPPoint(2, 2), CQelPSize(30, 30), 1.0, FALSE, k.source);
        c.Finish();
        EXPECT_EQ(RGB(255, 0, 0), c.At(6, 6));
        EXPECT_EQ(k.at20, c.At(20, 20)) << k.source.right;
        EXPECT_EQ(kWhite, c.At(35, 35));
    }
    ::DeleteObject(hbmp);
}

TEST(GdiManager, WindowPassIsDoubleBufferedAndCopiedAtTheEnd) {
    TestWindow window(0, true);
    ::SetWindowPos(window.Hwnd(), NULL, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    HDC hdc = ::GetDC(window.Hwnd());
    {
        CDC dc;
        dc.Attach(hdc);
        CQelPGraphicsManagerGDI manager(&dc, TRUE);
        EXPECT_NE(&dc, manager.GetDrawDC());  // the memory DC's buffer
        manager.Clear(CQelPColor(RGB(0, 128, 0)));
        manager.FillRectangle(CQelPRect(0, 0, 30, 30), CQelPBrush(kRed));
        manager.EndDraw();
        EXPECT_EQ(nullptr, manager.GetDrawDC());
        dc.Detach();
    }
    EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(hdc, 10, 10));
    EXPECT_EQ(RGB(0, 128, 0), ::GetPixel(hdc, 50, 50));
    ::ReleaseDC(window.Hwnd(), hdc);
}

TEST(GdiManager, BevelFillsAreLightAboveAndDarkBelow) {
    GdiCanvas c(160, 80);
    CQelPBrush bevel(CQelPColor(RGB(60, 110, 200)), CQelPBrush::GradientBevel, 1.0);
    c.manager->FillRectangle(CQelPRect(0, 0, 150, 60), bevel);
    c.manager->FillEllipse(CQelPEllipse(CQelPPoint(150, 70), 5, 5), CQelPBrush());
    c.Finish();
    const COLORREF top = c.At(75, 1), bottom = c.At(75, 58), face = c.At(75, 30);
    const auto lum = [](COLORREF x) { return GetRValue(x) + GetGValue(x) + GetBValue(x); };
    EXPECT_GT(lum(top), lum(face));
    EXPECT_LT(lum(bottom), lum(face));
    EXPECT_EQ(kWhite, c.At(155, 65));  // an empty brush paints nothing
}

// Arcs run counter-clockwise from the start angle (y up); both the pen form
// (wide) and the anti-aliased form (thin) draw the quarter 0..90 only.
TEST(GdiManager, ArcsDrawTheirQuarterOnly) {
    const double widths[] = {3.0, 1.0};
    for (double w : widths) {
        GdiCanvas c(100, 100);
        c.manager->DrawArc(CQelPEllipse(CQelPPoint(50, 50), 30, 30), 0, 90, FALSE, CQelPBrush(kRed), w);
        c.Finish();
        EXPECT_NE(kWhite, c.At(71, 29)) << w;  // 45 degrees: up and right
        EXPECT_EQ(kWhite, c.At(29, 71)) << w;  // 225 degrees
        EXPECT_EQ(kWhite, c.At(29, 29)) << w;  // 135 degrees
        EXPECT_EQ(kWhite, c.At(71, 71)) << w;  // 315 degrees
    }
    // The same quarter given by its end points: from (80, 50) to (50, 20).
    GdiCanvas c(100, 100);
    c.manager->DrawArc(CQelPPoint(80, 50), CQelPPoint(50, 20), CQelPSize(30, 30), FALSE, FALSE, CQelPBrush(kRed), 3.0);
    c.Finish();
    EXPECT_NE(kWhite, c.At(71, 29));
    EXPECT_EQ(kWhite, c.At(29, 71));
}

TEST(GdiManager, ImageEffectsTintAndShadeTheRealisedPicture) {
    HBITMAP hbmp = TwoHalvesGdiBitmap(20, 20, RGB(128, 128, 128), RGB(128, 128, 128));
    {
        GdiCanvas c(70, 30);
        CQelPImage plain(hbmp, FALSE), tinted(hbmp, FALSE), dark(hbmp, FALSE);
        tinted.SetColorTheme(CQelPColor(RGB(255, 0, 0)));
        dark.MakeDarker(0.5);
        c.manager->DrawImage(plain, CQelPPoint(0, 0));
        c.manager->DrawImage(tinted, CQelPPoint(25, 0));
        c.manager->DrawImage(dark, CQelPPoint(50, 0));
        c.Finish();
        EXPECT_TRUE(NearColor(RGB(128, 128, 128), c.At(10, 10), 2)) << std::hex << c.At(10, 10);
        EXPECT_TRUE(Reddish(c.At(35, 10))) << std::hex << c.At(35, 10);
        EXPECT_LT(GetRValue(c.At(60, 10)), 110) << std::hex << c.At(60, 10);
    }
    ::DeleteObject(hbmp);
}

}  // namespace

// The same resource images through GDI: a bitmap and a PNG by id.
TEST(GdiManager, ResourceImagesOfBothKindsRealiseAndDraw) {
    struct Case {
        UINT id;
        double cx, cy;
        int x, y;
        COLORREF clr;
    } cases[] = {{30401, 20, 10, 15, 15, RGB(255, 0, 0)},
                 {30401, 20, 10, 25, 15, RGB(0, 0, 255)},
                 {30402, 12, 8, 15, 15, RGB(0, 255, 0)}};
    for (const Case& k : cases) {
        GdiCanvas c(60, 40);
        CQelPImage image(k.id);
        const CQelPSize size = c.manager->GetImageSize(image);
        EXPECT_EQ(k.cx, size.width) << k.id;
        EXPECT_EQ(k.cy, size.height) << k.id;
        c.manager->DrawImage(image, CQelPPoint(10, 10));
        c.Finish();
        EXPECT_EQ(k.clr, c.At(k.x, k.y)) << k.id;
        EXPECT_EQ(kWhite, c.At(10 + (int)k.cx + 2, 12)) << k.id;
    }
}

namespace {
// A GDI manager whose transparent-gradient image can be asked for directly.
class RampManager : public CQelPGraphicsManagerGDI {
public:
    RampManager() : CQelPGraphicsManagerGDI(NULL, FALSE) {}
    using CQelPGraphicsManagerGDI::PrepareTransparentBrushImage;
};
}  // namespace

// The corner gradients' ramps: t[k] = (int)clamp(2 floor(k / 2) 255 / 509)
// for type 3, row y from the top holding t[y] .. t[y + 254]; type 4 truncates
// 255 - clamp(...) and counts its rows from the bottom. With the alpha running
// 0 .. 255 along the gradient, each pixel's alpha is its ramp value.
TEST(GdiManager, CornerGradientRampsHoldThePartsTables) {
    for (int nType : {3, 4}) {
        SCOPED_TRACE(nType);
        RampManager m;
        CQelPBrush brush(CQelPColor(1.0, 1.0, 1.0, 1.0), CQelPColor(1.0, 1.0, 1.0, 0.0), nType, 1.0);
        ASSERT_TRUE(m.PrepareTransparentBrushImage(brush));
        HBITMAP hbmp = brush.GetImageList().GetImageWell();
        ASSERT_NE(nullptr, hbmp);
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = 255;
        bmi.bmiHeader.biHeight = -255;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        std::vector<DWORD> px(255 * 255);
        HDC hdc = ::GetDC(NULL);
        ASSERT_EQ(255, ::GetDIBits(hdc, hbmp, 0, 255, px.data(), &bmi, DIB_RGB_COLORS));
        ::ReleaseDC(NULL, hdc);
        const auto t = [nType](int k) {
            const double v = std::min(255.0, std::max(0.0, 2.0 * std::floor(k / 2.0) * 255.0 / 509.0));
            return nType == 3 ? (int)v : (int)(255.0 - v);
        };
        const int points[][2] = {{0, 0}, {1, 0}, {2, 254}, {3, 254}, {100, 50}, {101, 50}, {254, 0}, {254, 254}};
        for (const auto& p : points) {
            const int x = p[0], y = p[1];
            const int k = (nType == 3 ? y : 254 - y) + x;
            EXPECT_EQ(t(k), (int)(px[y * 255 + x] >> 24)) << "pixel " << x << ", " << y;
        }
    }
}

// An arc is flattened into the points start + k step (k = 1 .. n - 2, rounded,
// each only when new); its end goes in truncated, and only when its rounded
// position differs from the last point. Here the last point rounds to the
// end, so the truncated end, one pixel off, is left out.
TEST(GdiManager, AnArcsEndJoinsOnlyWhenItsRoundedPointIsNew) {
    const CQelPPoint from(10.0, 30.0);
    CQelPComplexGeometry g(from);
    g.AddArc(CQelPPoint(30.6, 10.6), CQelPSize(20.6, 20.6), FALSE, FALSE);
    g.SetClosed(TRUE);
    const CQelPArcSegment* pArc = DYNAMIC_DOWNCAST(CQelPArcSegment, g.GetSegments()[0]);
    ASSERT_NE(nullptr, pArc);

    std::vector<POINT> pts = {{10, 30}};
    const auto add = [&pts](POINT pt) {
        if (pts.back().x != pt.x || pts.back().y != pt.y) pts.push_back(pt);
    };
    double rx = 20.6, ry = 20.6;
    BOOL bLarge = FALSE;
    const CQelPPoint c = pArc->GetArcCenter(from, bLarge, rx, ry);
    double a0 = NormalizeAngle2Pi(CQelPDrawManager::ComputeAngle(from.x - c.x, c.y - from.y));
    double a1 = NormalizeAngle2Pi(CQelPDrawManager::ComputeAngle(30.6 - c.x, c.y - 10.6));
    if (a1 < a0) a1 += 2 * QelPi;  // counter-clockwise
    const int n = (int)((rx + ry) * QelPi);
    const double step = (a1 - a0) / n;
    for (int k = 1; k <= n - 2; k++) {
        const double t = a0 + k * step;
        const double r =
            rx * ry / std::sqrt((ry * std::cos(t)) * (ry * std::cos(t)) + (rx * std::sin(t)) * (rx * std::sin(t)));
        add({CQelPGraphicsManagerGDI::RoundToInt(c.x + r * std::cos(t)),
             CQelPGraphicsManagerGDI::RoundToInt(c.y - r * std::sin(t))});
    }
    // The case this test is about: the last point is the rounded end.
    ASSERT_EQ(31, pts.back().x);
    ASSERT_EQ(11, pts.back().y);

    CQelPGraphicsManagerGDI m(NULL, FALSE);
    HRGN hrgn = (HRGN)m.CreateGeometry(g);
    ASSERT_NE(nullptr, hrgn);
    HRGN expected = ::CreatePolygonRgn(pts.data(), (int)pts.size(), g.IsWinding() ? WINDING : ALTERNATE);
    EXPECT_TRUE(::EqualRgn(hrgn, expected));
    pts.push_back({30, 10});
    HRGN withEnd = ::CreatePolygonRgn(pts.data(), (int)pts.size(), g.IsWinding() ? WINDING : ALTERNATE);
    EXPECT_FALSE(::EqualRgn(expected, withEnd)) << "the case must tell the two rules apart";
    ::DeleteObject(withEnd);
    ::DeleteObject(expected);
}

// A DC with an attribute DC of its own (as a print preview has): text is
// measured there, and clips go to both DCs.
TEST(GdiManager, TextIsMeasuredOnTheAttributeDCAndClipsReachBoth) {
    DibCanvas out(100, 40);
    HDC hAttrib = ::CreateCompatibleDC(NULL);
    ASSERT_NE(nullptr, hAttrib);
    ::SetTextCharacterExtra(hAttrib, 10);  // measured text is 10 wider per character
    CQelPTextFormat tf(_T("Arial"), 12);
    double plainWidth = 0.0;
    {
        CQelPGraphicsManagerGDI m(&out.cdc(), FALSE);
        plainWidth = m.GetTextSize(_T("Wide"), tf).width;
    }
    ASSERT_GT(plainWidth, 0.0);
    out.cdc().SetAttribDC(hAttrib);
    {
        CQelPGraphicsManagerGDI m(&out.cdc(), FALSE);
        EXPECT_DOUBLE_EQ(plainWidth + 40.0, m.GetTextSize(_T("Wide"), tf).width);
        m.SetClipRect(CQelPRect(5, 5, 20, 20));
        HRGN hrgn = ::CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(1, ::GetClipRgn(hAttrib, hrgn));
        EXPECT_EQ(1, ::GetClipRgn(out.cdc().GetSafeHdc(), hrgn));
        m.ReleaseClipArea();
        EXPECT_EQ(0, ::GetClipRgn(hAttrib, hrgn));
        ::DeleteObject(hrgn);
        m.EndDraw();
    }
    out.cdc().SetAttribDC(out.cdc().GetSafeHdc());
    ::DeleteDC(hAttrib);
}

// A partial torus closes each end of its tube with an elliptic arc that
// bulges past the cut; the ends were straight chords, so a sliced torus
// chart showed flat, paper-thin ends.
TEST(GdiManager, PartialTorusEndsBulgePastTheCut) {
    GdiCanvas c(400, 300);
    const CQelPPoint centre(200, 150);
    const double rx = 150, ry = 100, tube = 40;
    c.manager->Draw3DTorus(CQelPEllipse(centre, rx, ry), tube, 200, 340, CQelPBrush(kRed), CQelPBrush(kBlue),
                           CQelPBrush(kBlack), 0, 0x2);
    c.Finish();
    // The ring's centre line: radii rx - (rx - tx) / 3 and ry - (ry - t) / 2,
    // with t the tube size (within its limits) and tx = t rx / ry.
    const double t = std::min(tube, std::min(0.5 * rx, 0.75 * ry));
    const double tx = t * rx / ry;
    const double u = rx - (rx - tx) / 3.0, v = ry - (ry - t) / 2.0;
    struct End {
        double angle, dir;  // dir: away from the section
    } ends[] = {{340, 1}, {200, -1}};
    for (const End& e : ends) {
        const double q = e.angle * QelPi / 180.0;
        const double px = centre.x + u * std::cos(q), py = centre.y - v * std::sin(q);
        // The centre line's tangent, pointing away from the section.
        double dx = -u * std::sin(q) * e.dir, dy = -v * std::cos(q) * e.dir;
        const double len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        const COLORREF inside = c.At((int)std::lround(px - 6 * dx), (int)std::lround(py - 6 * dy));
        const COLORREF past = c.At((int)std::lround(px + 6 * dx), (int)std::lround(py + 6 * dy));
        const COLORREF beyond = c.At((int)std::lround(px + 30 * dx), (int)std::lround(py + 30 * dy));
        EXPECT_NE(kWhite, inside) << e.angle;
        EXPECT_NE(kWhite, past) << e.angle << ": the end bulges past the cut";
        EXPECT_EQ(kWhite, beyond) << e.angle;
    }
}
