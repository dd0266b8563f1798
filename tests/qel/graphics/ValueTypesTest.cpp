// Value types, locale tables and geometry math of the graphics layer.
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>

#include "CQelPColor.h"
#include "CQelPDrawManager.h"
#include "CQelPGeometry.h"
#include "CQelPMatrix4x4.h"
#include "CQelPPointsArray.h"
#include "QelColorNameMap.h"
#include "QelGeometryMath.h"
#include "QelLocaleTables.h"

namespace {

std::wstring W(const CString& s) { return std::wstring((LPCWSTR)s); }

TEST(GraphicsColor, FromColorrefUsesTheSinglePrecisionQuotientAndConvertsBackExactly) {
    const CQelPColor clr(RGB(128, 64, 32));
    EXPECT_EQ(0.501960813999176, std::round(clr.r * 1e15) / 1e15);
    EXPECT_EQ((double)(128.0f / 255.0f), clr.r);
    EXPECT_NE(128.0 / 255.0, clr.r);
    EXPECT_EQ(1.0, clr.a);
    EXPECT_EQ(RGB(128, 64, 32), (COLORREF)clr);

    const CQelPColor red(RGB(255, 0, 0));
    EXPECT_EQ(1.0, red.r);
    EXPECT_EQ(0.0, red.g);
    EXPECT_EQ(RGB(255, 0, 0), (COLORREF)red);
}

TEST(GraphicsColor, ComponentsRoundHalfUpAndClamp) {
    struct Case {
        double v;
        int byte;
    };
    const Case cases[] = {{0.5, 128}, {1.2, 255}, {-0.1, 0}, {0.0, 0}, {1.0, 255}, {0.25, 64}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.byte, GetRValue((COLORREF)CQelPColor(c.v, 0, 0, 1))) << c.v;
    }
    EXPECT_EQ(0u, (COLORREF)CQelPColor());
}

TEST(GraphicsColor, ToStringForms) {
    struct Case {
        CQelPColor clr;
        const wchar_t* text;
    };
    const Case cases[] = {
        {CQelPColor(1, 0, 0, 1), L"r:ff, g:00, b:00"},
        {CQelPColor(1, 0, 0, 0.5), L"r:ff, g:00, b:00 ,a: 50%"},
        {CQelPColor(0, 0, 0, 0), L""},
        {CQelPColor(1, 1, 1, 0), L"Empty"},
        {CQelPColor(0.999, 0.5, 0, 1), L"r:fe, g:7f, b:00"},  // truncation, not rounding
    };
    for (const Case& c : cases) EXPECT_EQ(std::wstring(c.text), W(c.clr.ToString()));
}

TEST(GraphicsColor, ToStringUsesARegisteredName) {
    QelColorNameMap.SetAt(RGB(0, 128, 0), _T("Green"));
    EXPECT_EQ(std::wstring(L"Green ,a: 25%"), W(CQelPColor(RGB(0, 128, 0), 0.25).ToString()));
    QelColorNameMap.RemoveKey(RGB(0, 128, 0));
    EXPECT_EQ(std::wstring(L"r:00, g:80, b:00"), W(CQelPColor(RGB(0, 128, 0)).ToString()));
}

TEST(GraphicsColor, LightnessOperations) {
    CQelPColor empty;
    empty.MakeDarker(0.3);
    empty.MakeLighter(0.3);
    empty.SetLightness(0.5);
    EXPECT_TRUE(empty.IsEmpty());

    CQelPColor a(RGB(100, 150, 200), 0.5), b(RGB(100, 150, 200), 0.5);
    a.MakeDarker(-0.2);
    b.MakeLighter(0.2);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(0.5, a.a);
    EXPECT_NE(RGB(100, 150, 200), (COLORREF)a);

    EXPECT_TRUE(CQelPColor(0, 0, 0, 1).IsDark());
    EXPECT_FALSE(CQelPColor().IsDark());
    EXPECT_FALSE(CQelPColor(0, 0, 0, 1).IsLight());
    EXPECT_TRUE(CQelPColor(1, 1, 1, 1).IsVeryLight());
}

TEST(GraphicsColor, LightnessChangesTakeTheDrawManagersColourAndKeepTheAlpha) {
    const COLORREF base = RGB(40, 120, 200);
    struct Case {
        int op;  // 0 darker, 1 lighter, 2 lightness
        double value;
        COLORREF expected;
    };
    const Case cases[] = {
        {0, 0.3, CQelPDrawManager::DarkenColor(base, 0.3, FALSE)},
        {1, 0.4, CQelPDrawManager::LightenColor(base, 0.4, FALSE)},
        {1, -0.25, CQelPDrawManager::DarkenColor(base, 0.25, FALSE)},
        {2, 0.8, CQelPDrawManager::SetColorLightness(base, 0.8)},
        {2, 0.1, CQelPDrawManager::SetColorLightness(base, 0.1)},
    };
    for (const Case& c : cases) {
        CQelPColor clr(base, 0.4);
        if (c.op == 0) clr.MakeDarker(c.value);
        if (c.op == 1) clr.MakeLighter(c.value);
        if (c.op == 2) clr.SetLightness(c.value);
        ASSERT_NE(base, c.expected) << c.op << " " << c.value;
        // The components come back through the byte/255 rule, so they equal a colour built from the result.
        EXPECT_TRUE(clr == CQelPColor(c.expected, 0.4)) << c.op << " " << c.value;
    }
}

TEST(GraphicsColor, DarkLightAndVeryLightFollowTheLightnessThresholds) {
    struct Case {
        CQelPColor clr;
        BOOL dark, light, veryLight;
    };
    const Case cases[] = {
        {CQelPColor(0, 0, 0, 1), TRUE, FALSE, FALSE},
        {CQelPColor(), FALSE, FALSE, FALSE},
        {CQelPColor(1, 1, 1, 1), FALSE, TRUE, TRUE},
        {CQelPColor(RGB(184, 184, 184)), FALSE, TRUE, FALSE},  // lightness 0.72
        {CQelPColor(RGB(128, 128, 128)), FALSE, FALSE, FALSE},
        {CQelPColor(RGB(71, 71, 71)), TRUE, FALSE, FALSE},  // lightness 0.28
        {CQelPColor(0, 0, 0, 0.5), TRUE, FALSE, FALSE},     // transparent black is not the empty colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dark, c.clr.IsDark()) << (COLORREF)c.clr;
        EXPECT_EQ(c.light, c.clr.IsLight()) << (COLORREF)c.clr;
        EXPECT_EQ(c.veryLight, c.clr.IsVeryLight()) << (COLORREF)c.clr;
    }
}

TEST(GraphicsRect, EmptinessContainmentAndIntersection) {
    CQelPRect r;
    r.left = r.right = 5;
    r.top = 0;
    r.bottom = 10;
    EXPECT_TRUE(r.IsRectEmpty());
    CQelPRect s;
    s.left = 0, s.right = 10, s.top = 0, s.bottom = 10;
    EXPECT_FALSE(s.IsRectEmpty());
    CQelPRect backwards(10, 0, 0, 10);  // right < left
    EXPECT_FALSE(backwards.IsRectEmpty());
    EXPECT_TRUE(s.PtInRect(CQelPPoint(10, 10)));
    EXPECT_FALSE(s.PtInRect(CQelPPoint(10.01, 5)));

    CQelPRect i;
    EXPECT_TRUE(i.IntersectRect(s, CQelPRect(5, 5, 20, 20)));
    EXPECT_TRUE(i == CQelPRect(5, 5, 10, 10));
    EXPECT_FALSE(i.IntersectRect(s, CQelPRect(20, 20, 30, 30)));
    EXPECT_TRUE(i.IsRectNull());
    EXPECT_EQ(CRect(1, -2, 3, 4), (CRect)CQelPRect(1.9, -2.7, 3.2, 4.99));
    // Stored left, right, top, bottom.
    const CQelPRect m(1, 2, 3, 4);
    const double* p = &m.left;
    EXPECT_EQ(1, p[0]);
    EXPECT_EQ(3, p[1]);
    EXPECT_EQ(2, p[2]);
    EXPECT_EQ(4, p[3]);
}

// Intersect takes the other rectangle into this one; a union with a
// rectangle that is not proper (an edge not below its opposite) is the other
// rectangle unchanged, whatever lies between them.
TEST(GraphicsRect, IntersectWithAnotherAndTheUnionOfTwo) {
    CQelPRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Intersect(CQelPRect(5, -5, 20, 5)));
    EXPECT_EQ(CQelPRect(5, 0, 10, 5), r);
    EXPECT_FALSE(r.Intersect(CQelPRect(30, 30, 40, 40)));
    EXPECT_TRUE(r.IsRectNull());

    const CQelPRect a(10, 10, 20, 20);
    struct Case {
        CQelPRect other, expected;
    } const cases[] = {
        {CQelPRect(30, 0, 40, 5), CQelPRect(10, 0, 40, 20)},  // both proper: the smallest holding both
        {CQelPRect(), a},                                     // all zero
        {CQelPRect(40, 40, 30, 50), a},                       // right below left
        {CQelPRect(30, 30, 40, 30), a},                       // no height
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, CQelPRect::UnionRect(a, c.other)) << c.other.left << " " << c.other.right;
        EXPECT_EQ(c.expected, CQelPRect::UnionRect(c.other, a)) << c.other.left << " " << c.other.right;
    }
}

TEST(GraphicsPoints, BoundsAndScale) {
    CQelPPointsArray pts;
    EXPECT_TRUE(pts.GetBoundsRect().IsRectNull());
    pts.Add(CQelPPoint(1, 5));
    pts.Add(CQelPPoint(3, -2));
    pts.Add(CQelPPoint(-4, 0));
    EXPECT_TRUE(pts.GetBoundsRect() == CQelPRect(-4, -2, 3, 5));
    pts.rectBounds = CQelPRect(0, 0, 1, 1);
    EXPECT_TRUE(pts.GetBoundsRect() == CQelPRect(0, 0, 1, 1));
    pts.Scale(CQelPPoint(1, 1, 0), 2, 3, 1);
    EXPECT_EQ(1, pts[0].x);
    EXPECT_EQ(13, pts[0].y);
}

TEST(GraphicsPoints, ScaleMovesEveryAxisAndLeavesTheStoredBounds) {
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(3, -1, 4));
    pts.Add(CQelPPoint(-2, 5, -1));
    pts.rectBounds = CQelPRect(-10, -10, 10, 10);
    pts.Scale(CQelPPoint(1, 2, 1), 2, 0.5, 3);
    EXPECT_TRUE(pts[0] == CQelPPoint(5, 0.5, 10));
    EXPECT_TRUE(pts[1] == CQelPPoint(-5, 3.5, -5));
    EXPECT_TRUE(pts.rectBounds == CQelPRect(-10, -10, 10, 10));

    // z takes no part in the bounds.
    pts.rectBounds.SetRectEmpty();
    EXPECT_TRUE(pts.GetBoundsRect() == CQelPRect(-5, 0.5, 5, 3.5));
}

TEST(GraphicsLocale, CharsetFromLocale) {
    struct Case {
        const wchar_t* locale;
        int charset;
    };
    const Case cases[] = {
        {L"zh-CN", 134},
        {L"zh-TW", 136},
        {L"sr-Latn-CS", 238},
        {L"az-Cyrl-AZ", 204},
        {L"ja-JP", 128},
        {L"de-DE", 0},
        {L"ru-RU", 204},
        {L"zh-Hans-CN", 1},
        {L"", 1},
        {L"x", 1},
        {L"qq-QQ", 1},
        {L"  ZH-HK ", 136},
        {L"uz-Latn-UZ", 162},
        {L"sah-RU", 204},
        {L"fil-PH", 0},
        {L"ar-SA", 178},
        {L"mn-Cyrl-MN", 204},
        {L"pl-PL", 238},
        {L"lt-LT", 186},
        {L"el-GR", 161},
        {L"iu-Latn-CA", 0},
        {L"tmz-Latn-DZ", 0},
        {L"tg-Cyrl-TJ", 204},
        {L"mn-Mong-CN", 1},
        {L"bs-Cyrl-BA", 204},
        {L"bs-Latn-BA", 238},
        {L"az-Latn-AZ", 162},
        {L"uz-Arab-AF", 1},
        {L"zh-SG", 134},
        {L"zh-MO", 136},
        {L"gbz-AF", 178},
        {L"dsb-DE", 0},
        {L"he-IL", 177},
        {L"th-TH", 222},
        {L"tr-TR", 162},
        {L"ko-KR", 129},
        {L"fa-IR", 178},
        {L"uk-UA", 204},
        {L"hr-HR", 238},
        {L"lv-LV", 186},
        {L"zu", 0},
        {L"vi-VN", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.charset, GetCharsetFromLocale(c.locale)) << c.locale;
}

TEST(GraphicsLocale, EveryCharsetHasItsLocale) {
    struct Case {
        BYTE charset;
        const wchar_t* locale;
    };
    const Case cases[] = {
        {0, L"en-US"},   {128, L"ja-JP"}, {129, L"ko-KR"}, {134, L"zh-CN"}, {136, L"zh-TW"}, {161, L"el-GR"},
        {162, L"tr-TR"}, {163, L"vi-VN"}, {177, L"he-IL"}, {178, L"ar-SA"}, {186, L"lt-LT"}, {204, L"ru-RU"},
        {222, L"th-TH"}, {238, L"cs-CZ"}, {2, L""},        {130, L""},      {255, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(std::wstring(c.locale), W(GetLocaleFromCharset(c.charset))) << c.charset;
}

TEST(GraphicsLocale, LocaleFromCharset) {
    EXPECT_EQ(std::wstring(L""), W(GetLocaleFromCharset(1)));
    EXPECT_EQ(std::wstring(L"ru-RU"), W(GetLocaleFromCharset(204)));
    EXPECT_EQ(std::wstring(L"zh-CN"), W(GetLocaleFromCharset(134)));
    EXPECT_EQ(std::wstring(L"en-US"), W(GetLocaleFromCharset(0)));
}

TEST(GraphicsMath, NormalizeAndAnglesMeet) {
    const double cases[][2] = {{-30, 330}, {720, 0}, {-360, 0}, {359.5, 359.5}, {1e12 + 30, std::fmod(1e12 + 30, 360)}};
    for (const auto& c : cases) EXPECT_NEAR(c[1], NormalizeAngle360(c[0]), 1e-3) << c[0];
    EXPECT_TRUE(AnglesMeet(0, 360, FALSE, 0.1));
    EXPECT_TRUE(AnglesMeet(0, 360, TRUE, 0.1));
    EXPECT_FALSE(AnglesMeet(90, 80, TRUE, 0.1));
    EXPECT_TRUE(AnglesMeet(0, 359.95, TRUE, 0.1));
    EXPECT_TRUE(AnglesMeet(45, 45, FALSE, 0.1));
}

TEST(GraphicsMath, HitTestSegment) {
    struct Case {
        double x, y;
        int result;
    };
    const Case cases[] = {{5, 5.5, 1}, {20, 20, 3}, {-3, -3, 2}, {5, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.result, HitTestSegment(CQelPPoint(0, 0), CQelPPoint(10, 10), CQelPPoint(c.x, c.y), 1.0))
            << c.x << "," << c.y;
}

TEST(GraphicsMath, SegmentsAndClipping) {
    CQelPPoint pt;
    ASSERT_TRUE(IntersectSegments(CQelPPoint(0, 0), CQelPPoint(10, 10), CQelPPoint(0, 10), CQelPPoint(10, 0), pt));
    EXPECT_DOUBLE_EQ(5, pt.x);
    EXPECT_DOUBLE_EQ(5, pt.y);
    EXPECT_FALSE(IntersectSegments(CQelPPoint(0, 0), CQelPPoint(10, 0), CQelPPoint(0, 1), CQelPPoint(10, 1), pt));

    const CQelPRect rect(10, 10, 20, 20);
    CQelPPoint p1(0, 15), p2(30, 15), q1, q2;
    EXPECT_EQ(2, CutSegmentByRect(rect, p1, p2, &q1, &q2));
    EXPECT_EQ(0, p1.x);
    EXPECT_EQ(10, p2.x);
    EXPECT_EQ(20, q1.x);
    EXPECT_EQ(30, q2.x);

    CQelPPoint exitPt;
    ASSERT_TRUE(GetSegmentExitPoint(rect, CQelPPoint(0, 15), CQelPPoint(15, 15), exitPt));
    EXPECT_EQ(10, exitPt.x);

    CQelPPointsArray two;
    two.Add(CQelPPoint(0, 0));
    two.Add(CQelPPoint(1, 1));
    EXPECT_FALSE(PointInPolygon(two, CQelPPoint(0.5, 0.5)));
}

// The even-odd rule over a square: a point on the left edge is inside, one on
// the right edge outside; a list that repeats its first point at the end gives
// the same answers as the open list (the closing edge is not counted twice).
TEST(GraphicsMath, PointInPolygonCountsLeftEdgesAndIgnoresARepeatedFirstPoint) {
    CQelPPointsArray open, closed;
    const CQelPPoint corners[] = {CQelPPoint(0, 0), CQelPPoint(10, 0), CQelPPoint(10, 10), CQelPPoint(0, 10)};
    for (const CQelPPoint& p : corners) open.Add(p);
    closed.Copy(open);
    closed.Add(corners[0]);
    const struct {
        double x, y;
        BOOL inside;
    } cases[] = {{5, 5, TRUE}, {0, 5, TRUE}, {10, 5, FALSE}, {15, 5, FALSE}, {-1, 5, FALSE}, {5, 11, FALSE}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, PointInPolygon(open, CQelPPoint(c.x, c.y))) << c.x << "," << c.y;
        EXPECT_EQ(c.inside, PointInPolygon(closed, CQelPPoint(c.x, c.y))) << c.x << "," << c.y << " closed";
    }
}

// Clipping returns the visible part with its ends exchanged: a segment
// crossing from left to right comes back from right to left; one starting
// inside keeps its start last. Out codes: 1 left, 2 right, 4 above, 8 below.
TEST(GraphicsMath, ClipSegmentToRectAndOutCodes) {
    const CQelPRect rect(0, 0, 10, 10);
    EXPECT_EQ(1 | 4, GetOutCode(rect, CQelPPoint(-1, -1)));
    EXPECT_EQ(2 | 8, GetOutCode(rect, CQelPPoint(11, 11)));
    EXPECT_EQ(0, GetOutCode(rect, CQelPPoint(10, 0)));  // edges are inside

    CQelPPoint p1(-5, 5), p2(15, 5);
    ASSERT_TRUE(ClipSegmentToRect(rect, p1, p2));
    EXPECT_EQ(10, p1.x);
    EXPECT_EQ(0, p2.x);
    CQelPPoint in(5, 5), out(15, 5);
    ASSERT_TRUE(ClipSegmentToRect(rect, in, out));
    EXPECT_EQ(10, in.x);
    EXPECT_EQ(5, out.x);
    CQelPPoint left1(-5, 0), left2(-1, 20);  // wholly left of the rectangle
    EXPECT_FALSE(ClipSegmentToRect(rect, left1, left2));
    CQelPPoint same1(3, 3), same2(3, 3), far1(30, 3), far2(30, 3);
    EXPECT_TRUE(ClipSegmentToRect(rect, same1, same2));
    EXPECT_FALSE(ClipSegmentToRect(rect, far1, far2));
    CQelPPoint flat1(-5, 5), flat2(15, 5);
    EXPECT_TRUE(ClipSegmentToRect(CQelPRect(0, 0, 0, 10), flat1, flat2));  // a flat rectangle clips nothing
    EXPECT_EQ(-5, flat1.x);
}

// Triangles and convex polygons: the even-odd rule counts a left edge as
// inside; two overlapping squares meet around the middle of their overlap.
TEST(GraphicsMath, TrianglesAndConvexPolygonsIntersect) {
    const CQelPPoint tri[3] = {CQelPPoint(0, 0), CQelPPoint(10, 0), CQelPPoint(0, 10)};
    EXPECT_TRUE(PointInTriangle(tri, CQelPPoint(2, 2)));
    EXPECT_FALSE(PointInTriangle(tri, CQelPPoint(8, 8)));
    EXPECT_TRUE(PointInTriangle(tri, CQelPPoint(0, 5)));

    const CQelPPoint big[3] = {CQelPPoint(-10, -10), CQelPPoint(30, -10), CQelPPoint(-10, 30)};
    CQelPPoint corners[15];
    int nCount = -1;
    ASSERT_TRUE(IntersectTriangles(tri, big, corners, nCount));
    EXPECT_EQ(3, nCount);  // the small triangle lies wholly inside
    const CQelPPoint away[3] = {CQelPPoint(50, 50), CQelPPoint(60, 50), CQelPPoint(50, 60)};
    EXPECT_FALSE(IntersectTriangles(tri, away, corners, nCount));
    EXPECT_EQ(0, nCount);

    CQelPPointsArray a, b, c;
    for (const CQelPPoint& pt : {CQelPPoint(0, 0), CQelPPoint(10, 0), CQelPPoint(10, 10), CQelPPoint(0, 10)}) a.Add(pt);
    for (const CQelPPoint& pt : {CQelPPoint(5, 5), CQelPPoint(15, 5), CQelPPoint(15, 15), CQelPPoint(5, 15)}) b.Add(pt);
    for (const CQelPPoint& pt : {CQelPPoint(50, 50), CQelPPoint(60, 50), CQelPPoint(60, 60)}) c.Add(pt);
    CQelPPoint centre;
    ASSERT_TRUE(IntersectConvexPolygons(a, b, centre));
    EXPECT_DOUBLE_EQ(7.5, centre.x);
    EXPECT_DOUBLE_EQ(7.5, centre.y);
    EXPECT_FALSE(IntersectConvexPolygons(a, c, centre));
    EXPECT_FALSE(IntersectConvexPolygons(a, CQelPPointsArray(), centre));

    CQelPPoint buffer[4];
    int n = 0;
    EXPECT_TRUE(AddPointUniqueToBuffer(buffer, CQelPPoint(1, 2, 3), n));
    EXPECT_FALSE(AddPointUniqueToBuffer(buffer, CQelPPoint(1, 2, 9), n));  // x and y alone decide
    EXPECT_EQ(1, n);
}

// A point of a 200 x 100 ellipse's sector (angles in radians, measured with y
// downwards): inside the outline, outside the hole, inside the angles.
TEST(GraphicsMath, PointInEllipseSector) {
    const CQelPRect rect(0, 0, 200, 100);
    const double quarter = QelPi / 2.0;
    EXPECT_TRUE(PtInEllipseSector(rect, 0.0, quarter, CQelPPoint(150, 60), 0.0));
    EXPECT_FALSE(PtInEllipseSector(rect, 0.0, quarter, CQelPPoint(150, 60), 0.6));           // in the hole
    EXPECT_FALSE(PtInEllipseSector(rect, 0.0, quarter, CQelPPoint(150, 40), 0.0));           // above: another angle
    EXPECT_TRUE(PtInEllipseSector(rect, 3.0 * quarter, quarter, CQelPPoint(150, 40), 0.0));  // across 0
    EXPECT_TRUE(PtInEllipseSector(rect, 0.0, 4.0 * quarter, CQelPPoint(50, 40), 0.0));       // a whole turn
    EXPECT_FALSE(PtInEllipseSector(rect, 0.0, 4.0 * quarter, CQelPPoint(5, 5), 0.0));        // corner, off the ellipse
    EXPECT_FALSE(PtInEllipseSector(rect, 0.0, 4.0 * quarter, CQelPPoint(250, 50), 0.0));
}

// Planes through three points, and the largest square cells that fit.
TEST(GraphicsMath, PlanesAndSquareCells) {
    const CQelPPoint normal = ComputePlaneFromPoints(CQelPPoint(0, 0, 0), CQelPPoint(2, 0, 0), CQelPPoint(0, 2, 0));
    EXPECT_DOUBLE_EQ(0.0, normal.x);
    EXPECT_DOUBLE_EQ(0.0, normal.y);
    EXPECT_DOUBLE_EQ(1.0, normal.z);  // normalised
    const CQelPPoint pts[3] = {CQelPPoint(0, 0, 5), CQelPPoint(1, 0, 5), CQelPPoint(0, 1, 5)};
    double plane[4] = {};
    ComputePlaneEquation(pts, plane);
    EXPECT_DOUBLE_EQ(0.0, plane[0]);
    EXPECT_DOUBLE_EQ(0.0, plane[1]);
    EXPECT_DOUBLE_EQ(1.0, plane[2]);
    EXPECT_DOUBLE_EQ(-5.0, plane[3]);  // z - 5 = 0

    struct Case {
        double w, h;
        int n;
        double side;
    } cases[] = {
        {100, 100, 1, 100}, {100, 100, 4, 50}, {100, 100, 5, 33}, {300, 100, 3, 100}, {100, 100, 0, 0}, {2, 2, 5, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.side, CalcSquareCellSize(CQelPSize(k.w, k.h), k.n)) << k.w << "x" << k.h << " n " << k.n;
}

TEST(GraphicsMath, RotatedSizeAndRounding) {
    CQelPSize size(10, 10);
    GetRotatedSize(45, size);
    EXPECT_NEAR(14.142, size.width, 1e-3);
    EXPECT_NEAR(14.142, size.height, 1e-3);
    CQelPSize wide(100, 20);
    GetRotatedSize(90, wide);
    EXPECT_NEAR(20, wide.width, 1e-9);
    EXPECT_NEAR(100, wide.height, 1e-9);

    EXPECT_NEAR(2.35, RoundToDecimals(2.345, 2), 1e-12);
    EXPECT_EQ(-1.0, RoundToDecimals(-1.5, 0));
    EXPECT_EQ(7.25, RoundToDecimals(7.25, -1));
    // Twelve digits: no 32-bit overflow of the scaled fraction.
    EXPECT_NEAR(0.123456789012, RoundToDecimals(0.123456789012345, 12), 1e-13);
}

TEST(GraphicsMath, ArcCenter) {
    struct Case {
        BOOL clockwise;
        double cx, cy;
    };
    const Case cases[] = {{FALSE, 8.660254, 5}, {TRUE, -8.660254, 5}};
    for (const Case& c : cases) {
        CQelPArcSegment arc(CQelPPoint(0, 10), CQelPSize(10, 10), c.clockwise, FALSE, 0);
        BOOL bLarge = TRUE;
        double rx = 10, ry = 10;
        const CQelPPoint centre = arc.GetArcCenter(CQelPPoint(0, 0), bLarge, rx, ry);
        EXPECT_NEAR(c.cx, centre.x, 1e-6);
        EXPECT_NEAR(c.cy, centre.y, 1e-6);
        EXPECT_FALSE(bLarge);
    }
    CQelPArcSegment flat(CQelPPoint(10, 0), CQelPSize(5, 5), FALSE, FALSE, 0);
    BOOL bLarge = FALSE;
    double rx = 5, ry = 5;
    const CQelPPoint c = flat.GetArcCenter(CQelPPoint(0, 0), bLarge, rx, ry);
    // The chord's height g = 0.01 stands in for 0 and moves the centre just
    // off the chord.
    EXPECT_NEAR(5, c.x, 1e-4);
    EXPECT_NEAR(-0.01, c.y, 1e-4);
}

TEST(GraphicsMatrix, PivotedInverseAndSingularMatrices) {
    // Regular, with zeros on the diagonal: needs row exchanges.
    const double v[16] = {0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 4, 0};
    const CQelPMatrix4x4 a(v);
    EXPECT_DOUBLE_EQ(24.0, std::fabs(a.Determinant(4)));
    CQelPMatrix4x4 inv(v);
    inv.Invert();
    CQelPMatrix4x4 product;
    CQelPMatrix4x4::Multiply(product, a, inv);
    for (int i = 0; i < 16; i++) EXPECT_NEAR(i % 5 == 0 ? 1.0 : 0.0, product[i], 1e-12) << i;

    const double s[16] = {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 1, 1, 1};
    CQelPMatrix4x4 singular(s);
    EXPECT_EQ(0.0, singular.Determinant(4));
    singular.Invert();
    for (int i = 0; i < 16; i++) EXPECT_EQ(s[i], singular[i]);
    EXPECT_EQ(0.0, a.Determinant(5));
    EXPECT_DOUBLE_EQ(-2.0, a.Determinant(2));
}

}  // namespace
