// CQelPRect: a device-independent rectangle of four doubles, stored in the
// order left, right, top, bottom (not the RECT order). Byte copies of
// rectangles (arrays, archived maps) keep that order. The constructors take the
// edges in the Windows order left, top, right, bottom.
//
// A rectangle is empty when left equals right or top equals bottom (exact
// comparison); one with right < left is not empty.
#pragma once
#include <afxwin.h>

#include "CQelPPoint.h"
#include "CQelPSize.h"

class CQelPRect {
public:
    CQelPRect() : left(0.0), right(0.0), top(0.0), bottom(0.0) {}
    CQelPRect(double l, double t, double r, double b) : left(l), right(r), top(t), bottom(b) {}
    CQelPRect(const CQelPPoint& pt, const CQelPSize& size)
        : left(pt.x), right(pt.x + size.width), top(pt.y), bottom(pt.y + size.height) {}
    CQelPRect(const RECT& rect) : left(rect.left), right(rect.right), top(rect.top), bottom(rect.bottom) {}

    BOOL IsRectEmpty() const { return left == right || top == bottom; }
    BOOL IsRectNull() const { return left == 0.0 && right == 0.0 && top == 0.0 && bottom == 0.0; }
    // All four coordinates 0: the rectangle was never set (the name the
    // chart series use for IsRectNull).
    BOOL IsZero() const { return IsRectNull(); }
    // Edges included.
    BOOL PtInRect(const CQelPPoint& pt) const { return left <= pt.x && pt.x <= right && top <= pt.y && pt.y <= bottom; }
    // This becomes the intersection of the two (all zero when they do not
    // overlap); TRUE when the result is not empty.
    BOOL IntersectRect(const CQelPRect& r1, const CQelPRect& r2);
    // This becomes its intersection with the other (the rule above).
    BOOL Intersect(const CQelPRect& other) { return IntersectRect(*this, other); }
    // The smallest rectangle holding both; when one of them is not proper
    // (left >= right or top >= bottom) the other one unchanged.
    static CQelPRect UnionRect(const CQelPRect& a, const CQelPRect& b);
    void SetRectEmpty() { left = right = top = bottom = 0.0; }

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    CQelPSize Size() const { return CQelPSize(Width(), Height()); }
    CQelPPoint TopLeft() const { return CQelPPoint(left, top); }
    CQelPPoint CenterPoint() const { return CQelPPoint((left + right) / 2.0, (top + bottom) / 2.0); }

    // Each edge truncated toward zero.
    operator CRect() const { return CRect((int)left, (int)top, (int)right, (int)bottom); }

    bool operator==(const CQelPRect& o) const {
        return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
    }
    bool operator!=(const CQelPRect& o) const { return !(*this == o); }

    double left;
    double right;
    double top;
    double bottom;
};
