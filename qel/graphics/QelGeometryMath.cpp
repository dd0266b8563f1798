// Geometry math: angles, point and segment tests, clipping, convex
// intersections, planes, rounding and cell sizes.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "QelGeometryMath.h"

namespace {

const double kTwoPi = 6.283185307179586;
const double kDoubleEpsilon = 1.0 / 9007199254740992.0;  // 2^-53

BOOL SameXY(const CQelPPoint& a, const CQelPPoint& b) { return a.x == b.x && a.y == b.y; }

// Whether the edge a-b is crossed by the horizontal ray from pt to the left
// (the even-odd rule's edge test).
BOOL EdgeCounts(const CQelPPoint& a, const CQelPPoint& b, const CQelPPoint& pt) {
    if ((pt.y >= a.y) == (pt.y >= b.y)) return FALSE;
    return pt.x - a.x >= (b.x - a.x) * (pt.y - a.y) / (b.y - a.y);
}

// -1, 0 or 1: on which side of the line p-p2 the point q lies.
int SideOf(const CQelPPoint& p, const CQelPPoint& p2, const CQelPPoint& q) {
    const double v = (q.y - p.y) * (p2.x - p.x) - (q.x - p.x) * (p2.y - p.y);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

BOOL Between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }

}  // namespace

double NormalizeAngle360(double x) {
    // The quotient is taken in double: a 32-bit product overflows for angles
    // beyond about 7.7e11 degrees.
    if (std::fabs(x) >= 360.0) x -= 360.0 * std::trunc(x / 360.0);
    if (x < 0.0) x += 360.0;
    return x;
}

double NormalizeAngle2Pi(double x) {
    if (std::fabs(x) >= kTwoPi) x -= kTwoPi * std::trunc(x / kTwoPi);
    if (x < 0.0) x += kTwoPi;
    return x;
}

BOOL AnglesMeet(double a, double b, BOOL bClockwise, double dblTolerance) {
    double d = NormalizeAngle360(a);
    double e = NormalizeAngle360(b);
    if (std::fabs(d - e) < QelFloatEpsilon && std::fabs(a - b) > QelFloatEpsilon) return TRUE;
    if (!bClockwise) {
        if (d > e) e += 360.0;
    } else if (d < e) {
        d += 360.0;
    }
    return std::fabs(d - e) <= dblTolerance;
}

void GetRotatedSize(double dblAngle, CQelPSize& size) {
    if (dblAngle == 0.0) return;
    const double t = dblAngle * QelPi / 180.0;
    const double w = size.width, h = size.height;
    const double r = std::sqrt(w * w + h * h);
    const double d = std::atan2(-h, w);
    const double xs[4] = {0.0, w * std::cos(t), h * std::sin(t), r * std::cos(t + d)};
    const double ys[4] = {0.0, w * std::sin(t), -h * std::cos(t), r * std::sin(t + d)};
    size.width = std::fabs(*std::max_element(xs, xs + 4) - *std::min_element(xs, xs + 4));
    size.height = std::fabs(*std::max_element(ys, ys + 4) - *std::min_element(ys, ys + 4));
}

int FindPointInBuffer(const CQelPPoint* pPoints, const CQelPPoint& pt, int nCount) {
    for (int i = 0; pPoints != NULL && i < nCount; i++) {
        if (SameXY(pPoints[i], pt)) return i;
    }
    return -1;
}

int FindPointInArray(const CQelPPointsArray& arPoints, const CQelPPoint& pt) {
    return FindPointInBuffer(arPoints.GetData(), pt, (int)arPoints.GetSize());
}

BOOL AddPointUnique(CQelPPointsArray& arPoints, const CQelPPoint& pt) {
    if (FindPointInArray(arPoints, pt) >= 0) return FALSE;
    arPoints.Add(pt);
    return TRUE;
}

BOOL AddPointUniqueToBuffer(CQelPPoint* pPoints, const CQelPPoint& pt, int& nCount) {
    if (FindPointInBuffer(pPoints, pt, nCount) >= 0) return FALSE;
    pPoints[nCount++] = pt;
    return TRUE;
}

BOOL PointInPolygon(const CQelPPointsArray& arPolygon, const CQelPPoint& pt) {
    const int n = (int)arPolygon.GetSize();
    if (n < 3) return FALSE;
    int nCount = 0;
    for (int k = 0; k < n - 1; k++) nCount += EdgeCounts(arPolygon[k], arPolygon[k + 1], pt) ? 1 : 0;
    if (!(arPolygon[0] == arPolygon[n - 1])) nCount += EdgeCounts(arPolygon[n - 1], arPolygon[0], pt) ? 1 : 0;
    return nCount % 2 == 1;
}

BOOL PointInTriangle(const CQelPPoint* p, const CQelPPoint& pt) {
    int nCount = (EdgeCounts(p[0], p[1], pt) ? 1 : 0) + (EdgeCounts(p[1], p[2], pt) ? 1 : 0);
    if (!SameXY(p[0], p[2])) nCount += EdgeCounts(p[2], p[0], pt) ? 1 : 0;
    return nCount % 2 == 1;
}

BOOL IntersectSegments(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& p3, const CQelPPoint& p4,
                       CQelPPoint& ptResult) {
    const double D = (p3.x - p4.x) * (p2.y - p1.y) - (p2.x - p1.x) * (p3.y - p4.y);
    if (D == 0.0) return FALSE;
    const double t = ((p3.y - p1.y) * (p3.x - p4.x) - (p3.x - p1.x) * (p3.y - p4.y)) / D;
    const double u = ((p3.x - p1.x) * (p2.y - p1.y) - (p3.y - p1.y) * (p2.x - p1.x)) / D;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return FALSE;
    ptResult.x = p1.x + t * (p2.x - p1.x);
    ptResult.y = p1.y + t * (p2.y - p1.y);
    return TRUE;
}

namespace {

// Adds the crossings of every edge of A with every edge of B whose ends lie on
// different sides of A's edge line.
template <typename AddFn>
void AddEdgeCrossings(const CQelPPoint* a, int na, const CQelPPoint* b, int nb, AddFn add) {
    for (int i = 0; i < na; i++) {
        const CQelPPoint& p = a[i];
        const CQelPPoint& p2 = a[(i + 1) % na];
        for (int j = 0; j < nb; j++) {
            const CQelPPoint& q = b[j];
            const CQelPPoint& q2 = b[(j + 1) % nb];
            if (SideOf(p, p2, q) == SideOf(p, p2, q2)) continue;
            CQelPPoint pt;
            if (IntersectSegments(p, p2, q, q2, pt)) add(pt);
        }
    }
}

}  // namespace

BOOL IntersectConvexPolygons(const CQelPPointsArray& arA, const CQelPPointsArray& arB, CQelPPoint& ptResult) {
    const int na = (int)arA.GetSize(), nb = (int)arB.GetSize();
    if (na == 0 || nb == 0) return FALSE;
    CQelPPointsArray work;
    int nFromA = 0;
    for (int i = 0; i < na; i++) {
        if (PointInPolygon(arB, arA[i]) && AddPointUnique(work, arA[i])) nFromA++;
    }
    if (nFromA < na) {
        int nFromB = 0;
        for (int j = 0; j < nb; j++) {
            if (PointInPolygon(arA, arB[j]) && AddPointUnique(work, arB[j])) nFromB++;
        }
        if (!(nFromA == 0 && nFromB == nb))
            AddEdgeCrossings(arA.GetData(), na, arB.GetData(), nb,
                             [&](const CQelPPoint& pt) { AddPointUnique(work, pt); });
    }
    const int n = (int)work.GetSize();
    if (n < 2) return FALSE;
    CQelPPoint sum;
    for (int i = 0; i < n; i++) {
        sum.x += work[i].x;
        sum.y += work[i].y;
        sum.z += work[i].z;
    }
    ptResult = CQelPPoint(sum.x / n, sum.y / n, sum.z / n);
    return TRUE;
}

BOOL IntersectTriangles(const CQelPPoint* pA, const CQelPPoint* pB, CQelPPoint* pResult, int& nCount) {
    nCount = 0;
    int nFromA = 0;
    for (int i = 0; i < 3; i++) {
        if (PointInTriangle(pB, pA[i]) && AddPointUniqueToBuffer(pResult, pA[i], nCount)) nFromA++;
    }
    if (nFromA == 3) return TRUE;
    int nFromB = 0;
    for (int i = 0; i < 3; i++) {
        if (PointInTriangle(pA, pB[i]) && AddPointUniqueToBuffer(pResult, pB[i], nCount)) nFromB++;
    }
    if (nFromA == 0 && nFromB == 3) return TRUE;
    AddEdgeCrossings(pA, 3, pB, 3, [&](const CQelPPoint& pt) { AddPointUniqueToBuffer(pResult, pt, nCount); });
    if (nCount < 3) {
        nCount = 0;
        return FALSE;
    }
    return TRUE;
}

int GetOutCode(const CQelPRect& rect, const CQelPPoint& pt) {
    int code = 0;
    if (pt.x < rect.left)
        code |= 1;
    else if (pt.x > rect.right)
        code |= 2;
    if (pt.y < rect.top)
        code |= 4;
    else if (pt.y > rect.bottom)
        code |= 8;
    return code;
}

// Cohen-Sutherland with the current point moved to the edge of its lowest
// out-code bit. The visible part comes back with its ends exchanged: after an
// odd number of role swaps p1 receives the moving point, otherwise p2 does.
BOOL ClipSegmentToRect(const CQelPRect& rect, CQelPPoint& p1, CQelPPoint& p2) {
    if (rect.left == rect.right || rect.top == rect.bottom) return TRUE;
    if (p1 == p2) return rect.PtInRect(p1);
    int cCur = GetOutCode(rect, p1), cOther = GetOutCode(rect, p2);
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    if (dx == 0.0 && dy == 0.0) return cCur == 0 && cOther == 0;
    const double dydx = dx != 0.0 ? dy / dx : 0.0;
    const double dxdy = dy != 0.0 ? dx / dy : 0.0;

    CQelPPoint cur = p1, other = p2;
    int nSwaps = 0;
    for (int nMoves = 0;; nMoves++) {
        if (cCur & cOther) return FALSE;
        if (cCur == 0 && cOther == 0) break;
        if (nMoves == 4) return FALSE;
        if (cCur == 0) {
            std::swap(cur, other);
            std::swap(cCur, cOther);
            nSwaps++;
        }
        if (cCur & 1) {
            cur.y += (rect.left - cur.x) * dydx;
            cur.x = rect.left;
        } else if (cCur & 2) {
            cur.y += (rect.right - cur.x) * dydx;
            cur.x = rect.right;
        } else if (cCur & 4) {
            cur.x += (rect.top - cur.y) * dxdy;
            cur.y = rect.top;
        } else {
            cur.x += (rect.bottom - cur.y) * dxdy;
            cur.y = rect.bottom;
        }
        cCur = GetOutCode(rect, cur);
    }
    if (nSwaps % 2 == 1) {
        p1 = cur;
        p2 = other;
    } else {
        p1 = other;
        p2 = cur;
    }
    return TRUE;
}

int CutSegmentByRect(const CQelPRect& rect, CQelPPoint& p1, CQelPPoint& p2, CQelPPoint* pq1, CQelPPoint* pq2) {
    if (rect.left == rect.right || rect.top == rect.bottom) return 1;
    const BOOL bIn1 = rect.PtInRect(p1), bIn2 = rect.PtInRect(p2);
    if (bIn1 && bIn2) return 0;
    if (p1 == p2) return bIn1 ? 0 : 1;
    CQelPPoint c1 = p1, c2 = p2;
    if (!ClipSegmentToRect(rect, c1, c2)) return 1;
    if (bIn1) {
        p1 = c1;
        return 1;
    }
    int nResult = 1;
    if (!bIn2 && pq1 != NULL && pq2 != NULL) {
        *pq1 = c1;
        *pq2 = p2;
        nResult = 2;
    }
    p2 = c2;
    return nResult;
}

BOOL GetSegmentExitPoint(const CQelPRect& rect, const CQelPPoint& p1, const CQelPPoint& p2, CQelPPoint& ptExit) {
    CQelPPoint a = p1, b = p2;
    if (CutSegmentByRect(rect, a, b) != 1) return FALSE;
    ptExit = b;
    return TRUE;
}

int HitTestSegment(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& pt, double t) {
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x = pt.x, y = pt.y;
    if (x1 == x2 && y1 == y2) return (y1 - y) * (y1 - y) + (x1 - x) * (x1 - x) <= t * t ? 1 : 0;

    const BOOL bNear = (2 * t >= std::fabs(x2 - x1) && t >= std::fabs(x - x1) && Between(y, y1, y2)) ||
                       (2 * t >= std::fabs(y2 - y1) && t >= std::fabs(y - y1) && Between(x, x1, x2)) ||
                       (x2 != x1 && std::fabs((x - x1) * (y2 - y1) / (x2 - x1) - (y - y1)) <= t);
    if (!bNear) return 0;
    if ((x2 < x1 && x1 < x) || (y2 < y1 && y1 < y) || (x < x1 && x1 < x2) || (y < y1 && y1 < y2)) return 2;
    if ((x1 < x2 && x2 < x) || (y1 < y2 && y2 < y) || (x < x2 && x2 < x1) || (y < y2 && y2 < y1)) return 3;
    return 1;
}

BOOL PtInEllipseSector(const CQelPRect& rect, double a, double b, const CQelPPoint& pt, double dblHoleRatio) {
    if (!rect.PtInRect(pt)) return FALSE;
    const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
    const double hw = rect.Width() / 2.0, hh = rect.Height() / 2.0;
    double x = pt.x, y = pt.y;
    if (hw > hh && hw != 0.0)
        x = cx + (x - cx) * hh / hw;
    else if (hw < hh && hh != 0.0)
        y = cy + (y - cy) * hw / hh;
    const double v = NormalizeAngle2Pi(CQelPDrawManager::ComputeAngle(x - cx, y - cy));
    a = NormalizeAngle2Pi(a);
    b = NormalizeAngle2Pi(b);
    if (!AnglesMeet(a * 180.0 / QelPi, b * 180.0 / QelPi, TRUE, 0.10000000149011612)) {
        const BOOL bIn = a > b ? (v >= a || v <= b) : (a <= v && v <= b);
        if (!bIn) return FALSE;
    }
    const double ex = hw * std::cos(v), ey = hh * std::sin(v);
    const double R = std::sqrt(ex * ex + ey * ey);
    const double L = std::sqrt((pt.x - cx) * (pt.x - cx) + (pt.y - cy) * (pt.y - cy));
    return R >= L && L > R * dblHoleRatio;
}

CQelPPoint ComputePlaneFromPoints(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& p3) {
    const double a = (p2.z - p3.z) * (p1.y - p2.y) - (p2.y - p3.y) * (p1.z - p2.z);
    const double b = (p2.x - p3.x) * (p1.z - p2.z) - (p1.x - p2.x) * (p2.z - p3.z);
    const double c = (p1.x - p2.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p2.y);
    double len = std::sqrt(a * a + b * b + c * c);
    if (len == 0.0) len = 1.0;
    return CQelPPoint(a / len, b / len, c / len);
}

void ComputePlaneEquation(const CQelPPoint* p, double* plane) {
    const double x1 = p[0].x, y1 = p[0].y, z1 = p[0].z;
    const double x2 = p[1].x, y2 = p[1].y, z2 = p[1].z;
    const double x3 = p[2].x, y3 = p[2].y, z3 = p[2].z;
    plane[0] = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
    plane[1] = z1 * (x2 - x3) + z2 * (x3 - x1) + z3 * (x1 - x2);
    plane[2] = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    plane[3] = -(x1 * (y2 * z3 - y3 * z2) + x2 * (y3 * z1 - y1 * z3) + x3 * (y1 * z2 - y2 * z1));
}

void ComputePlaneEquation(const CQelPPointsArray& arPoints, double* plane) {
    if (arPoints.GetData() == NULL || arPoints.GetSize() < 3) return;
    ComputePlaneEquation(arPoints.GetData(), plane);
}

double RoundToDecimals(double dblValue, int nDigits) {
    if (nDigits < 0) return dblValue;
    if (dblValue == 0.0) return 0.0;
    double dblInt = 0.0;
    const double dblFrac = std::modf(dblValue, &dblInt);
    if (std::fabs(dblFrac) <= kDoubleEpsilon) return dblInt;
    const double s = std::pow(10.0, std::min(nDigits, 15));
    // Halves up, in double: a 32-bit integer overflows for more than nine digits.
    const double dblRounded = std::floor(dblFrac * s + 0.5);
    return dblInt + dblRounded / s + (dblFrac > 0 ? kDoubleEpsilon : -kDoubleEpsilon);
}

double CalcSquareCellSize(const CQelPSize& sizeArea, int n) {
    const double w = sizeArea.width, h = sizeArea.height;
    if (n <= 0 || n > w * h) return 0.0;
    if (n == 1) return std::min(w, h);
    const double e = std::sqrt(n / (h / w));
    const double s1 = std::floor(w / std::max(1.0, std::floor(e)));
    const double s2 = std::floor(h / std::max(1.0, std::floor(e * h / w)));
    const double s = std::min(s1, s2);
    const double cols = std::floor(w / s), rows = std::floor(h / s);
    if (n <= cols * rows) return s;
    if (n > (cols + 1) * rows && n > (rows + 1) * cols)
        return std::min(std::floor(w / (cols + 1)), std::floor(h / (rows + 1)));
    return std::max(std::min(std::floor(w / std::ceil(n / rows)), std::floor(h / rows)),
                    std::min(std::floor(w / cols), std::floor(h / std::ceil(n / cols))));
}
