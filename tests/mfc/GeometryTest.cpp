// CPoint, CSize, CRect: arithmetic and the rectangle helpers.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

TEST(CRect, SizeCentreAndCorners) {
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(20, r.Width());
    EXPECT_EQ(40, r.Height());
    EXPECT_EQ(CSize(20, 40), r.Size());
    EXPECT_EQ(CPoint(20, 40), r.CenterPoint());
    EXPECT_EQ(CPoint(10, 20), r.TopLeft());
    r.BottomRight() = CPoint(50, 70);
    EXPECT_EQ(CRect(10, 20, 50, 70), r);
    EXPECT_EQ(CPoint(-1, -1), CRect(-3, -3, 0, 0).CenterPoint());
}

TEST(CRect, InflateDeflateOffsetNormalize) {
    CRect r(10, 10, 20, 20);
    r.InflateRect(2, 3);
    EXPECT_EQ(CRect(8, 7, 22, 23), r);
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(CRect(9, 9, 19, 19), r);
    r.InflateRect(CRect(1, 1, 1, 1));
    EXPECT_EQ(CRect(8, 8, 20, 20), r);
    r.OffsetRect(CPoint(-8, 2));
    EXPECT_EQ(CRect(0, 10, 12, 22), r);
    CRect n(5, 9, 1, 2);
    n.NormalizeRect();
    EXPECT_EQ(CRect(1, 2, 5, 9), n);
    r.MoveToXY(100, 200);
    EXPECT_EQ(CRect(100, 200, 112, 212), r);
}

TEST(CRect, IntersectUnionAndHitTest) {
    CRect a(0, 0, 10, 10), b(5, 5, 15, 15), c(20, 20, 30, 30), out;
    EXPECT_TRUE(out.IntersectRect(a, b));
    EXPECT_EQ(CRect(5, 5, 10, 10), out);
    EXPECT_FALSE(out.IntersectRect(a, c));
    EXPECT_TRUE(out.IsRectEmpty());
    EXPECT_TRUE(out.UnionRect(a, c));
    EXPECT_EQ(CRect(0, 0, 30, 30), out);
    EXPECT_EQ(CRect(5, 5, 10, 10), a & b);
    EXPECT_EQ(CRect(0, 0, 15, 15), a | b);
    EXPECT_TRUE(a.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(a.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(a.PtInRect(CPoint(10, 5)));
    EXPECT_TRUE(CRect(3, 3, 3, 8).IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
}

TEST(CPointSize, Operators) {
    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_EQ(CPoint(4, 5), p);
    EXPECT_EQ(CSize(2, 3), CPoint(5, 7) - CPoint(3, 4));
    EXPECT_EQ(CPoint(-4, -5), -p);
    EXPECT_EQ(CSize(3, 5), CSize(1, 2) + CSize(2, 3));
    CPoint fromLParam(static_cast<LPARAM>(MAKELONG(-5, 9)));
    EXPECT_EQ(CPoint(-5, 9), fromLParam);
    EXPECT_EQ(CRect(11, 22, 13, 24), CRect(10, 20, 12, 22) + CPoint(1, 2));
    POINT raw = p;
    EXPECT_EQ(4, raw.x);
    RECT rr = CRect(1, 2, 3, 4);
    EXPECT_EQ(4, rr.bottom);
}

}  // namespace
