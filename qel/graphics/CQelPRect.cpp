// CQelPRect: intersection and union.
#include <windows.h>

#include <algorithm>

#include "CQelPRect.h"

BOOL CQelPRect::IntersectRect(const CQelPRect& r1, const CQelPRect& r2) {
    const double l = std::max(r1.left, r2.left);
    const double r = std::min(r1.right, r2.right);
    const double t = std::max(r1.top, r2.top);
    const double b = std::min(r1.bottom, r2.bottom);
    if (l >= r || t >= b) {
        SetRectEmpty();
        return FALSE;
    }
    left = l;
    right = r;
    top = t;
    bottom = b;
    return !IsRectEmpty();
}

CQelPRect CQelPRect::UnionRect(const CQelPRect& a, const CQelPRect& b) {
    const BOOL bProperA = a.left < a.right && a.top < a.bottom;
    const BOOL bProperB = b.left < b.right && b.top < b.bottom;
    if (!bProperA) return b;
    if (!bProperB) return a;
    return CQelPRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom));
}
