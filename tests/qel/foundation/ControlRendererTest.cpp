// Nine-grid control renderers, shadow renderers and the draw manager's drop
// shadow.
#include <cstdint>
#include <gtest/gtest.h>

#include "CQelPControlRenderer.h"
#include "CQelPDrawManager.h"
#include "CQelPShadowRenderer.h"
#include "DibCanvas.h"

namespace {

// Colours of the nine cells of a 20 x 20 image with 3-pixel margins.
const uint32_t kTL = 0xFF100000, kT = 0xFF200000, kTR = 0xFF300000;
const uint32_t kL = 0xFF001000, kIn = 0xFF002000, kR = 0xFF003000;
const uint32_t kBL = 0xFF000010, kB = 0xFF000020, kBR = 0xFF000030;

// A 32-bit bitmap of `states` 20 x 20 images stacked vertically, each cut
// into the nine cells above (state s adds s to the red byte).
HBITMAP NineGridBitmap(int states) {
    uint32_t* bits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(20, 20 * states), (void**)&bits);
    for (int y = 0; y < 20 * states; ++y)
        for (int x = 0; x < 20; ++x) {
            int s = y / 20, yy = y % 20;
            int col = x < 3 ? 0 : x < 17 ? 1 : 2, row = yy < 3 ? 0 : yy < 17 ? 1 : 2;
            const uint32_t cells[3][3] = {{kTL, kT, kTR}, {kL, kIn, kR}, {kBL, kB, kBR}};
            // Stored bottom-up: row y from the top is row (h - 1 - y) in memory.
            bits[(20 * states - 1 - y) * 20 + x] = cells[row][col] + ((uint32_t)s << 16);
        }
    return hbm;
}

uint32_t Rgb(uint32_t px) { return px & 0xFFFFFF; }

TEST(ControlRenderer, NineGridWithEmptySidesAndInterior) {
    HBITMAP hbm = NineGridBitmap(1);
    CQelPControlRenderer r;
    ASSERT_TRUE(r.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3))));
    EXPECT_EQ(r.GetParams().m_rectSides, CRect(3, 3, 3, 3));
    EXPECT_EQ(r.GetParams().m_rectInter, CRect(3, 3, 17, 17));
    DibCanvas c(50, 40);
    r.Draw(&c.cdc(), CRect(5, 5, 45, 35));
    EXPECT_EQ(Rgb(c.Raw(5, 5)), Rgb(kTL));
    EXPECT_EQ(Rgb(c.Raw(44, 5)), Rgb(kTR));
    EXPECT_EQ(Rgb(c.Raw(5, 34)), Rgb(kBL));
    EXPECT_EQ(Rgb(c.Raw(44, 34)), Rgb(kBR));
    EXPECT_EQ(Rgb(c.Raw(25, 6)), Rgb(kT));  // top strip, 3 pixels high
    EXPECT_EQ(Rgb(c.Raw(25, 8)), Rgb(kIn));
    EXPECT_EQ(Rgb(c.Raw(7, 20)), Rgb(kL));  // left strip, 3 pixels wide
    EXPECT_EQ(Rgb(c.Raw(42, 20)), Rgb(kR));
    EXPECT_EQ(Rgb(c.Raw(25, 20)), Rgb(kIn));  // inside filled from the interior cell
    EXPECT_EQ(Rgb(c.Raw(4, 4)), 0xFFFFFFu);
    ::DeleteObject(hbm);
}

TEST(ControlRenderer, StatesStackedInOneImage) {
    HBITMAP hbm = NineGridBitmap(4);  // 20 x 80
    CQelPControlRenderer r;
    ASSERT_TRUE(r.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3))));
    DibCanvas c(30, 30);
    r.Draw(&c.cdc(), CRect(0, 0, 30, 30), 2);  // state 2: the cell at y = 40
    EXPECT_EQ(Rgb(c.Raw(0, 0)), Rgb(kTL + (2u << 16)));
    EXPECT_EQ(Rgb(c.Raw(15, 15)), Rgb(kIn + (2u << 16)));
    ::DeleteObject(hbm);
}

TEST(ControlRenderer, FlipAndRotateParameters) {
    HBITMAP hbm = NineGridBitmap(1);
    CQelPControlRenderer r;
    CQelPControlRendererInfo info(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(1, 2, 3, 4), CRect(0, 0, 0, 0),
                                  CRect(2, 5, 18, 15));
    ASSERT_TRUE(r.Create(info, TRUE));
    EXPECT_EQ(r.GetParams().m_rectCorners, CRect(1, 4, 3, 2));
    EXPECT_EQ(r.GetParams().m_rectSides, CRect(1, 4, 3, 2));
    EXPECT_EQ(r.GetParams().m_rectInter, CRect(2, 5, 18, 15));  // 20 - 15, 20 - 5
    // The flipped image: the bottom-left cell is now at the top.
    DibCanvas c(20, 20);
    r.Draw(&c.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(Rgb(c.Raw(0, 0)), Rgb(kBL));

    CQelPControlRendererInfo rot(hbm, 0xFF000000, CRect(0, 0, 20, 10), CRect(1, 2, 3, 4));
    rot.Rotate(TRUE);
    EXPECT_EQ(rot.m_rectCorners, CRect(4, 1, 2, 3));
    EXPECT_EQ(rot.m_rectImage, CRect(0, 0, 10, 20));
    CQelPControlRendererInfo back = rot;
    back.Rotate(FALSE);
    EXPECT_EQ(back.m_rectCorners, CRect(1, 2, 3, 4));

    CQelPControlRenderer turned;
    ASSERT_TRUE(turned.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3))));
    turned.Rotate(TRUE);
    EXPECT_TRUE(turned.IsValid());
    EXPECT_EQ(turned.GetImages().GetImageSize(), CSize(20, 20));
    ::DeleteObject(hbm);
}

TEST(ControlRenderer, SmoothResizeScalesImageAndInterior) {
    uint32_t* bits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(10, 10), (void**)&bits);
    for (int i = 0; i < 100; ++i) bits[i] = 0xFF808080;
    CQelPControlRenderer r;
    ASSERT_TRUE(r.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 10, 10), CRect(2, 2, 2, 2))));
    EXPECT_FALSE(r.SmoothResize(1.0));
    ASSERT_TRUE(r.SmoothResize(1.5));
    EXPECT_EQ(r.GetParams().m_rectImage, CRect(0, 0, 15, 15));
    EXPECT_EQ(r.GetParams().m_rectInter, CRect(3, 3, 12, 12));
    EXPECT_EQ(r.GetParams().m_rectCorners, CRect(2, 2, 2, 2));
    EXPECT_TRUE(r.IsScaled());
    EXPECT_EQ(r.GetImages().GetImageSize(), CSize(15, 15));
    ::DeleteObject(hbm);
}

TEST(ControlRenderer, MirrorAndCopy) {
    HBITMAP hbm = NineGridBitmap(1);
    CQelPControlRenderer r, copy;
    ASSERT_TRUE(r.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3))));
    ASSERT_TRUE(r.Mirror());
    EXPECT_TRUE(r.IsMirror());
    // Mirrored: the left corner shows the cell mirrored back from the right edge.
    DibCanvas c(20, 20);
    r.Draw(&c.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(Rgb(c.Raw(0, 0)), Rgb(kTL));
    ASSERT_TRUE(r.CopyFrom(copy));
    EXPECT_TRUE(copy.IsMirror());
    EXPECT_EQ(copy.GetParams().m_rectCorners, CRect(3, 3, 3, 3));
    EXPECT_FALSE(r.CopyFrom(r));
    CQelPControlRenderer empty;
    EXPECT_TRUE(empty.Create(CQelPControlRendererInfo()));  // nothing to load: draws nothing
    EXPECT_FALSE(empty.IsValid());
    ::DeleteObject(hbm);
}

TEST(ShadowRenderer, CreateShadowByDepth) {
    CQelPShadowRenderer s;
    ASSERT_TRUE(s.CreateShadow(4, RGB(0, 0, 0), 0, 100));
    EXPECT_EQ(s.GetParams().m_rectImage, CRect(0, 0, 9, 9));
    EXPECT_EQ(s.GetParams().m_rectCorners, CRect(4, 4, 4, 4));
    EXPECT_EQ(s.GetParams().m_rectInter, CRect(4, 4, 5, 5));
    HBITMAP before = s.GetImages().GetImageWell();
    EXPECT_TRUE(s.CreateShadow(4, RGB(0, 0, 0), 0, 100));  // same values: nothing done
    EXPECT_EQ(s.GetImages().GetImageWell(), before);
    EXPECT_FALSE(s.CreateShadow(4, RGB(0, 0, 0), 0, 0));
    EXPECT_FALSE(s.IsValid());
    EXPECT_FALSE(s.Create(CQelPControlRendererInfo()));
    CQelPShadowRenderer small;
    ASSERT_TRUE(small.CreateShadow(1, RGB(0, 0, 0), 0, 100));
    EXPECT_EQ(small.GetParams().m_rectImage, CRect(0, 0, 7, 7));  // follows the 7 x 7 blot
}

TEST(ShadowRenderer, DrawsOnlyTheDropShadowParts) {
    CQelPShadowRenderer s;
    ASSERT_TRUE(s.CreateShadow(4, RGB(0, 0, 0), 0, 100));
    DibCanvas c(40, 40);
    s.DrawFrame(&c.cdc(), CRect(0, 0, 40, 40));
    EXPECT_EQ(c.Pixel(1, 20), RGB(255, 255, 255));   // left side: not a shadow part
    EXPECT_EQ(c.Pixel(20, 1), RGB(255, 255, 255));   // top side
    EXPECT_NE(c.Pixel(38, 20), RGB(255, 255, 255));  // right side
    EXPECT_NE(c.Pixel(20, 38), RGB(255, 255, 255));  // bottom side
    EXPECT_EQ(c.Pixel(20, 20), RGB(255, 255, 255));  // inside
    // Darker towards the shadowed rectangle.
    EXPECT_LT(GetRValue(c.Pixel(36, 20)), GetRValue(c.Pixel(39, 20)));
    CQelPShadowRenderer copy;
    ASSERT_TRUE(s.CopyFrom(copy));
    EXPECT_EQ(copy.GetDepth(), 4);
}

TEST(ShadowBitmap, BlotIsPremultipliedAndRound) {
    HBITMAP blot = CQelPDrawManager::CreateShadowBitmap(4, RGB(100, 100, 100), 0, 100, 1.0, 1.0);
    ASSERT_NE(blot, (HBITMAP)NULL);
    DIBSECTION ds;
    ::GetObjectW(blot, sizeof(ds), &ds);
    EXPECT_EQ(ds.dsBm.bmWidth, 9);
    const uint32_t* px = (const uint32_t*)ds.dsBm.bmBits;
    EXPECT_EQ(px[4 * 9 + 4] >> 24, 255u);  // the centre: maximum
    EXPECT_EQ(px[4 * 9 + 4] & 0xFF, 100u);
    EXPECT_EQ(px[0], 0u);  // a corner outside the circle
    for (int i = 0; i < 81; ++i) EXPECT_LE(px[i] & 0xFF, px[i] >> 24);
    ::DeleteObject(blot);
    EXPECT_EQ(CQelPDrawManager::CreateShadowBitmap(0, 0, 0, 100), (HBITMAP)NULL);
}

TEST(DrawManagerShadow, SavedBandsAreOnlyRedrawn) {
    DibCanvas first(60, 60), second(60, 60);
    CBitmap bottom, right;
    CQelPDrawManager dm(first.cdc());
    ASSERT_TRUE(dm.DrawShadow(CRect(10, 10, 40, 40), 5, 100, 50, &bottom, &right));
    EXPECT_NE(bottom.GetSafeHandle(), (HGDIOBJ)NULL);
    EXPECT_NE(right.GetSafeHandle(), (HGDIOBJ)NULL);
    EXPECT_NE(first.Pixel(42, 30), RGB(255, 255, 255));  // right band
    EXPECT_NE(first.Pixel(30, 42), RGB(255, 255, 255));  // bottom band
    EXPECT_EQ(first.Pixel(30, 30), RGB(255, 255, 255));  // the rectangle itself
    EXPECT_EQ(first.Pixel(8, 30), RGB(255, 255, 255));   // nothing on the left
    // The second call only puts the saved bands back.
    CQelPDrawManager dm2(second.cdc());
    ASSERT_TRUE(dm2.DrawShadow(CRect(10, 10, 40, 40), 5, 100, 50, &bottom, &right));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(second.Pixel(x, y), first.Pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(dm2.DrawShadow(CRect(10, 10, 40, 40), 0));  // no depth: nothing
}

}  // namespace

namespace {

TEST(DrawManagerShadow, SavedBandSizes) {
    DibCanvas c(60, 60);
    CBitmap bottom, right;
    ASSERT_TRUE(CQelPDrawManager(c.cdc()).DrawShadow(CRect(10, 10, 40, 30), 4, 100, 50, &bottom, &right));
    BITMAP b, r;
    bottom.GetBitmap(&b);
    right.GetBitmap(&r);
    EXPECT_EQ(CSize(r.bmWidth, r.bmHeight), CSize(5, 24));  // (d + 1) x (height + d)
    EXPECT_EQ(CSize(b.bmWidth, b.bmHeight), CSize(34, 5));  // (width + d) x (d + 1)
}

}  // namespace

#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

TEST(DrawManagerShadow, PixelFallbackWithoutTheRenderer) {
    DibCanvas c(60, 60);
    BOOL saved = g_QelGlobalData.bIsWin98Plus;
    g_QelGlobalData.bIsWin98Plus = FALSE;  // the shadow renderer is not used
    BOOL ok = CQelPDrawManager(c.cdc()).DrawShadow(CRect(10, 10, 40, 40), 4, 100, 40, NULL, NULL, QelNoColor);
    g_QelGlobalData.bIsWin98Plus = saved;
    ASSERT_TRUE(ok);
    // Darkest next to the rectangle, lighter outwards, nothing inside or to the left.
    COLORREF inner = c.Pixel(40, 30), outer = c.Pixel(43, 30);
    EXPECT_LT(GetRValue(inner), GetRValue(outer));
    EXPECT_LT(GetRValue(outer), 255);
    EXPECT_LT(GetGValue(c.Pixel(30, 40)), 255);
    EXPECT_EQ(c.Pixel(30, 30), RGB(255, 255, 255));
    EXPECT_EQ(c.Pixel(5, 30), RGB(255, 255, 255));
    EXPECT_EQ(c.Pixel(45, 30), RGB(255, 255, 255));
}

}  // namespace

namespace {

TEST(ControlRenderer, RotatedClockwiseTheCornersFollowTheImage) {
    // Turned clockwise the old bottom-left cell is the top-left one, and the
    // margins turn with it.
    HBITMAP hbm = NineGridBitmap(1);
    CQelPControlRenderer r;
    ASSERT_TRUE(r.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3))));
    r.Rotate(TRUE);
    DibCanvas c(30, 30);
    r.Draw(&c.cdc(), CRect(0, 0, 30, 30));
    EXPECT_EQ(Rgb(c.Raw(0, 0)), Rgb(kBL));
    EXPECT_EQ(Rgb(c.Raw(29, 0)), Rgb(kTL));
    EXPECT_EQ(Rgb(c.Raw(29, 29)), Rgb(kTR));
    EXPECT_EQ(Rgb(c.Raw(0, 29)), Rgb(kBR));
    EXPECT_EQ(Rgb(c.Raw(15, 1)), Rgb(kL));  // the left strip became the top one
    EXPECT_EQ(Rgb(c.Raw(15, 15)), Rgb(kIn));
    CQelPControlRenderer back;
    ASSERT_TRUE(back.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3))));
    back.Rotate(FALSE);
    DibCanvas d(30, 30);
    back.Draw(&d.cdc(), CRect(0, 0, 30, 30));
    EXPECT_EQ(Rgb(d.Raw(0, 0)), Rgb(kTR));
    EXPECT_EQ(Rgb(d.Raw(0, 29)), Rgb(kTL));
    ::DeleteObject(hbm);
}

}  // namespace

namespace {

TEST(ControlRenderer, RightToLeftMirrorsTheStripAndTakesCellsFromTheOtherSide) {
    // In right-to-left mode the strip mirrors the image as it is added, and
    // the renderer mirrors the strip once more (back to the image as drawn)
    // and takes every cell from the other side: drawn left to right, each
    // corner shows the cell of the opposite corner, which a mirrored device
    // context puts back in its place.
    HBITMAP hbm = NineGridBitmap(1);
    CQelPToolBarImages::EnableRTL(TRUE);
    CQelPControlRenderer r;
    BOOL ok = r.Create(CQelPControlRendererInfo(hbm, 0xFF000000, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3)));
    CQelPToolBarImages::EnableRTL(FALSE);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(r.IsMirror());
    DibCanvas c(30, 30);
    r.Draw(&c.cdc(), CRect(0, 0, 30, 30));
    EXPECT_EQ(Rgb(c.Raw(0, 0)), Rgb(kTR));
    EXPECT_EQ(Rgb(c.Raw(29, 0)), Rgb(kTL));
    EXPECT_EQ(Rgb(c.Raw(1, 15)), Rgb(kR));
    EXPECT_EQ(Rgb(c.Raw(28, 15)), Rgb(kL));
    EXPECT_EQ(Rgb(c.Raw(29, 29)), Rgb(kBL));
    EXPECT_EQ(Rgb(c.Raw(15, 15)), Rgb(kIn));
    ::DeleteObject(hbm);
}

}  // namespace

namespace {

// The shadow a fresh renderer puts on a white canvas, drawn by hand.
void DrawFreshShadow(DibCanvas& canvas, const CRect& rect, int depth, COLORREF base) {
    CQelPShadowRenderer shadow;
    ASSERT_TRUE(shadow.CreateShadow(depth, base, 0, 50, FALSE, 1.0, 0.25));
    DibCanvas band(rect.Width() + depth, rect.Height() + depth);
    ::BitBlt(band.dc(), 0, 0, band.width(), band.height(), canvas.dc(), rect.left, rect.top, SRCCOPY);
    shadow.DrawFrame(&band.cdc(), CRect(depth, depth, band.width(), band.height()), 0, 255);
    ::BitBlt(canvas.dc(), rect.left, rect.top, band.width(), band.height(), band.dc(), 0, 0, SRCCOPY);
}

// Shadows of one kind share what their renderer builds: whatever was drawn
// between, each comes out as a renderer made for it alone draws it.
TEST(DrawManagerShadow, SharedRenderersDrawEachShadowAsAFreshOneWould) {
    struct Case {
        CRect rect;
        int depth;
        COLORREF base;
    } cases[] = {
        {CRect(10, 10, 40, 40), 4, RGB(192, 192, 192)}, {CRect(5, 8, 50, 30), 6, RGB(0, 0, 128)},
        {CRect(10, 10, 40, 40), 4, RGB(192, 192, 192)}, {CRect(12, 4, 30, 50), 3, RGB(192, 192, 192)},
        {CRect(5, 8, 50, 30), 6, RGB(0, 0, 128)},
    };
    for (const Case& c : cases) {
        DibCanvas drawn(64, 64), fresh(64, 64);
        ASSERT_TRUE(CQelPDrawManager(drawn.cdc()).DrawShadow(c.rect, c.depth, 100, 50, NULL, NULL, c.base));
        DrawFreshShadow(fresh, c.rect, c.depth, c.base);
        EXPECT_TRUE(drawn.SameColors(fresh)) << c.depth;
        EXPECT_GT(drawn.CountOther(RGB(255, 255, 255)), 0);
    }
}

// The shadows draw in one scratch bitmap kept between them: one drawn after a
// much larger one (the scratch then exceeds its box), or over a canvas of
// other colours, still comes out as a renderer drawing in a bitmap of its
// own box draws it.
TEST(DrawManagerShadow, AShadowAfterALargerOneComesOutAsInABitmapOfItsOwn) {
    {
        DibCanvas large(400, 300);
        ASSERT_TRUE(CQelPDrawManager(large.cdc())
                        .DrawShadow(CRect(20, 20, 380, 280), 6, 100, 50, NULL, NULL, RGB(192, 192, 192)));
        DibCanvas fresh(400, 300);
        DrawFreshShadow(fresh, CRect(20, 20, 380, 280), 6, RGB(192, 192, 192));
        EXPECT_TRUE(large.SameColors(fresh));
    }
    const COLORREF grounds[] = {RGB(255, 255, 255), RGB(40, 90, 200)};
    for (COLORREF ground : grounds) {
        DibCanvas drawn(64, 64), fresh(64, 64);
        drawn.Fill(ground);
        fresh.Fill(ground);
        ASSERT_TRUE(
            CQelPDrawManager(drawn.cdc()).DrawShadow(CRect(7, 9, 31, 22), 5, 100, 50, NULL, NULL, RGB(192, 192, 192)));
        DrawFreshShadow(fresh, CRect(7, 9, 31, 22), 5, RGB(192, 192, 192));
        EXPECT_TRUE(drawn.SameColors(fresh)) << std::hex << ground;
        EXPECT_GT(drawn.CountOther(ground), 0);
    }
}

}  // namespace
