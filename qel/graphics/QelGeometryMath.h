// Geometry math shared by the drawing code: angle normalisation, point-in-
// polygon and segment tests, clipping of a segment against a rectangle,
// intersections of convex figures, planes, a text-box rotation rule, decimal
// rounding and a square-cell size. All functions are pure: they touch only their
// arguments and out-parameters. Unless a function says otherwise only x and y
// take part in a test and z is carried along.
#pragma once
#include <afx.h>

#include "CQelPPointsArray.h"
#include "CQelPRect.h"
#include "CQelPSize.h"

// The float epsilon (2^-23), below which lengths and differences count as zero.
inline constexpr double QelFloatEpsilon = 1.0 / 8388608.0;

// The smaller and the larger of two values (on a tie the second), and a value
// brought into [lo, hi] (lo when it lies below lo).
inline double QelMin(double a, double b) { return a < b ? a : b; }
inline double QelMax(double a, double b) { return a > b ? a : b; }
inline double QelClamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The rectangle moved by (dx, dy).
inline CQelPRect QelShiftedRect(const CQelPRect& r, double dx, double dy) {
    return CQelPRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}
// The rectangle made smaller by dx on the left and right and dy at the top
// and bottom (by d on every side).
inline CQelPRect QelDeflatedRect(const CQelPRect& r, double dx, double dy) {
    return CQelPRect(r.left + dx, r.top + dy, r.right - dx, r.bottom - dy);
}
inline CQelPRect QelDeflatedRect(const CQelPRect& r, double d) { return QelDeflatedRect(r, d, d); }

// Degrees into [0, 360).
double NormalizeAngle360(double dblAngle);
// Radians into [0, 2 pi).
double NormalizeAngle2Pi(double dblAngle);
// Whether the arc from a to b (degrees) closes within the tolerance, in the
// given direction; a whole turn counts.
BOOL AnglesMeet(double a, double b, BOOL bClockwise, double dblTolerance);
// The size of the axis-aligned box around the w x h box rotated by the angle
// (degrees); nothing for angle 0.
void GetRotatedSize(double dblAngle, CQelPSize& size);

int FindPointInArray(const CQelPPointsArray& arPoints, const CQelPPoint& pt);
int FindPointInBuffer(const CQelPPoint* pPoints, const CQelPPoint& pt, int nCount);
BOOL AddPointUnique(CQelPPointsArray& arPoints, const CQelPPoint& pt);
BOOL AddPointUniqueToBuffer(CQelPPoint* pPoints, const CQelPPoint& pt, int& nCount);

// Even-odd test; a point on a left edge of a convex polygon is inside, on a
// right edge outside.
BOOL PointInPolygon(const CQelPPointsArray& arPolygon, const CQelPPoint& pt);
BOOL PointInTriangle(const CQelPPoint* pTriangle, const CQelPPoint& pt);
BOOL IntersectSegments(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& p3, const CQelPPoint& p4,
                       CQelPPoint& ptResult);
// The centre of the intersection of two convex polygons.
BOOL IntersectConvexPolygons(const CQelPPointsArray& arA, const CQelPPointsArray& arB, CQelPPoint& ptResult);
// The corners of the intersection of two triangles (up to 6 + 9 points).
BOOL IntersectTriangles(const CQelPPoint* pA, const CQelPPoint* pB, CQelPPoint* pResult, int& nCount);

// Cohen-Sutherland code: 1 left, 2 right, 4 above, 8 below.
int GetOutCode(const CQelPRect& rect, const CQelPPoint& pt);
// The visible part of the segment (ends exchanged as described in the .cpp);
// FALSE when none.
BOOL ClipSegmentToRect(const CQelPRect& rect, CQelPPoint& p1, CQelPPoint& p2);
// The parts outside the rectangle: 0 none, 1 in p1-p2, 2 also q1-q2.
int CutSegmentByRect(const CQelPRect& rect, CQelPPoint& p1, CQelPPoint& p2, CQelPPoint* pq1 = NULL,
                     CQelPPoint* pq2 = NULL);
BOOL GetSegmentExitPoint(const CQelPRect& rect, const CQelPPoint& p1, const CQelPPoint& p2, CQelPPoint& ptExit);
// 0 not near the line, 1 between the ends, 2 beyond p1, 3 beyond p2.
int HitTestSegment(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& pt, double dblTolerance);
// Angles in radians.
BOOL PtInEllipseSector(const CQelPRect& rect, double dblStart, double dblFinish, const CQelPPoint& pt,
                       double dblHoleRatio);

// The unit normal (a, b, c) through three points, d = 0; as a point (x = a ...).
CQelPPoint ComputePlaneFromPoints(const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& p3);
// a, b, c, d of the plane through three consecutive points (not normalised).
void ComputePlaneEquation(const CQelPPoint* pPoints, double* pPlane);
void ComputePlaneEquation(const CQelPPointsArray& arPoints, double* pPlane);

// The value rounded to the number of decimals (negative: unchanged), nudged by
// 2^-53 away from zero.
double RoundToDecimals(double dblValue, int nDigits);
// The side of the largest square cell of which n fit into the area.
double CalcSquareCellSize(const CQelPSize& sizeArea, int n);
