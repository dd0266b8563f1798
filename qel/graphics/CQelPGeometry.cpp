// Geometries: release, scaling, polygon and spline points, complex paths and
// the centre of an arc segment.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "QelGeometryMath.h"

IMPLEMENT_DYNAMIC(CQelPGeometry, CQelPGraphicsResource)
IMPLEMENT_DYNAMIC(CQelPRectangleGeometry, CQelPGeometry)
IMPLEMENT_DYNAMIC(CQelPRoundedRectangleGeometry, CQelPGeometry)
IMPLEMENT_DYNAMIC(CQelPEllipseGeometry, CQelPGeometry)
IMPLEMENT_DYNAMIC(CQelPPolygonGeometry, CQelPGeometry)
IMPLEMENT_DYNAMIC(CQelPSplineGeometry, CQelPGeometry)
IMPLEMENT_DYNAMIC(CQelPComplexGeometry, CQelPGeometry)
IMPLEMENT_DYNAMIC(CQelPLineSegment, CObject)
IMPLEMENT_DYNAMIC(CQelPBezierSegment, CObject)
IMPLEMENT_DYNAMIC(CQelPArcSegment, CObject)

namespace {

// A rectangle scaled about a centre: the left/top edge moves as a point, the
// size is multiplied.
void ScaleRect(CQelPRect& rect, double sx, double sy, const CQelPPoint& c) {
    const double w = rect.right - rect.left;
    const double h = rect.bottom - rect.top;
    rect.left = c.x + (rect.left - c.x) * sx;
    rect.right = rect.left + w * sx;
    rect.top = c.y + (rect.top - c.y) * sy;
    rect.bottom = rect.top + h * sy;
}

}  // namespace

// ---- base --------------------------------------------------------------------

void CQelPGeometry::Destroy(BOOL bDetach) {
    if (CQelPGraphicsManager* pManager = BeginDestroy(bDetach)) pManager->DestroyGeometry(*this);
}

CQelPRect CQelPGeometry::GetBoundingRect() {
    CQelPRect rect;
    if (manager != NULL && CQelPGraphicsManager::IsLiveManager(manager)) manager->GetGeometryBoundingRect(*this, rect);
    return rect;
}

// ---- simple kinds --------------------------------------------------------------

void CQelPRectangleGeometry::Scale(double sx, double sy, const CQelPPoint& ptCenter) {
    Destroy(TRUE);
    ScaleRect(m_rect, sx, sy, ptCenter);
}

void CQelPRoundedRectangleGeometry::Scale(double sx, double sy, const CQelPPoint& ptCenter) {
    Destroy(TRUE);
    ScaleRect(m_rect.rect, sx, sy, ptCenter);
    m_rect.radiusX *= sx;
    m_rect.radiusY *= sy;
}

void CQelPEllipseGeometry::Scale(double sx, double sy, const CQelPPoint& ptCenter) {
    Destroy(TRUE);
    m_ellipse.point.x = ptCenter.x + (m_ellipse.point.x - ptCenter.x) * sx;
    m_ellipse.point.y = ptCenter.y + (m_ellipse.point.y - ptCenter.y) * sy;
    m_ellipse.radiusX *= sx;
    m_ellipse.radiusY *= sy;
}

// ---- polygon -------------------------------------------------------------------

CQelPPolygonGeometry::CQelPPolygonGeometry(const CQelPPointsArray& points, BOOL bClosed, int nCurveType)
    : m_bClosed(TRUE), m_nCurveType(0) {
    SetPoints(points, bClosed, nCurveType);
}

void CQelPPolygonGeometry::Clear() {
    m_bClosed = TRUE;
    m_nCurveType = 0;
    m_arPoints.RemoveAll();
    ReleaseKeepManager();
}

void CQelPPolygonGeometry::SetPoints(const CQelPPointsArray& points, BOOL bClosed, int nCurveType) {
    Clear();
    m_arPoints.Copy(points);
    m_bClosed = bClosed;
    m_nCurveType = nCurveType;
}

void CQelPPolygonGeometry::Scale(double sx, double sy, const CQelPPoint& ptCenter) {
    Destroy(TRUE);
    m_arPoints.Scale(ptCenter, sx, sy, 1.0);
}

// ---- spline --------------------------------------------------------------------

CQelPSplineGeometry::CQelPSplineGeometry(const CQelPPointsArray& points, int nType, BOOL bClosed, double dblTension,
                                         double dblBias, double dblContinuity)
    : m_bClosed(TRUE), m_nReserved(0) {
    SetPoints(points, nType, bClosed, dblTension, dblBias, dblContinuity);
}

void CQelPSplineGeometry::Clear() {
    m_bClosed = TRUE;
    m_arPoints.RemoveAll();
    ReleaseKeepManager();
}

void CQelPSplineGeometry::Scale(double sx, double sy, const CQelPPoint& ptCenter) {
    Destroy(TRUE);
    m_arPoints.Scale(ptCenter, sx, sy, 1.0);
}

namespace {

double Length2D(const CQelPPoint& a, const CQelPPoint& b) {
    const double len = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    return len <= QelFloatEpsilon ? 1.0 : len;
}

CQelPPoint Combine(const CQelPPoint& base, double k, const CQelPPoint& d) {
    return CQelPPoint(base.x + k * d.x, base.y + k * d.y, base.z + k * d.z);
}

CQelPPoint Diff(const CQelPPoint& a, const CQelPPoint& b) { return CQelPPoint(a.x - b.x, a.y - b.y, a.z - b.z); }

CQelPPoint Sum(const CQelPPoint& a, double ka, const CQelPPoint& b, double kb) {
    return CQelPPoint(a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb);
}

double Clamp1(double v) { return std::max(-1.0, std::min(1.0, v)); }

}  // namespace

void CQelPSplineGeometry::SetPoints(const CQelPPointsArray& points, int nType, BOOL bClosed, double dblTension,
                                    double dblBias, double dblContinuity) {
    Clear();
    m_bClosed = bClosed;
    const int n = (int)points.GetSize();
    if (n < 3) return;

    const double t = Clamp1(dblTension), b = Clamp1(dblBias), c = Clamp1(dblContinuity);
    const double w = 1.0 - t;

    m_arPoints.SetSize(0, 3 * n);
    m_arPoints.Add(points[0]);
    for (int i = 0; i <= n - 2; i++) {
        const int p = i > 0 ? i - 1 : (bClosed ? n - 2 : 0);
        const int q = i + 2 < n ? i + 2 : (bClosed ? 1 : n - 1);
        const CQelPPoint& Pi = points[i];
        const CQelPPoint& Pn = points[i + 1];
        const CQelPPoint& Pp = points[p];
        const CQelPPoint& Pq = points[q];
        const CQelPPoint dNext = Diff(Pn, Pi);   // P(i+1) - Pi
        const CQelPPoint dPrev = Diff(Pi, Pp);   // Pi - Pp
        const CQelPPoint dAfter = Diff(Pq, Pn);  // Pq - P(i+1)

        CQelPPoint c1, c2;
        if (nType != 0) {
            const double L = Length2D(Pn, Pi);
            const double Lp = Length2D(Pi, Pp);
            const double Lq = Length2D(Pn, Pq);
            c1 = Combine(Pi, 1.0 / 6.0, Sum(dPrev, L / Lp, dNext, 1.0));
            c2 = Combine(Pn, -1.0 / 6.0, Sum(dAfter, L / Lq, dNext, 1.0));
        } else {
            c1 = Combine(Pi, w / 6.0, Sum(dNext, (1 - c) * (1 - b), dPrev, (1 + c) * (1 + b)));
            c2 = Combine(Pn, -w / 6.0, Sum(dAfter, (1 + c) * (1 - b), dNext, (1 - c) * (1 + b)));
        }
        m_arPoints.Add(c1);
        m_arPoints.Add(c2);
        m_arPoints.Add(Pn);
    }
}

// ---- complex geometry ------------------------------------------------------------

CQelPArcSegment::CQelPArcSegment(const CQelPPoint& pt, const CQelPSize& radius, BOOL bClockwise, BOOL bLargeArc,
                                 double dblRotation)
    : m_Point(pt),
      m_Radius(std::max(0.0, radius.width), std::max(0.0, radius.height)),
      m_bIsClockwise(bClockwise),
      m_bIsLargeArc(bLargeArc),
      m_dblRotation(dblRotation) {}

CQelPPoint CQelPArcSegment::GetArcCenter(const CQelPPoint& ptFrom, BOOL& bIsLargeArc, double& rX, double& rY) const {
    const double x1 = ptFrom.x, y1 = ptFrom.y, x2 = m_Point.x;
    double y2 = m_Point.y;
    if (std::fabs(y2 - y1) < QelFloatEpsilon) y2 = y1;
    if (rX <= 0.0 || rY <= 0.0) {
        rX = rY = 0.0;
        return CQelPPoint();
    }
    bIsLargeArc = m_bIsLargeArc;

    const double g = y1 == y2 ? 0.01 : y1 - y2;
    const double rx2 = rX * rX, ry2 = rY * rY;
    const double k = ry2 / rx2;
    const double h = (k * (x1 * x1 - x2 * x2) + y1 * y1 - y2 * y2) / (2.0 * g);
    const double l = k * (x2 - x1) / g;
    const double m = 2.0 * ((h - y1) * l * rx2 - ry2 * x1);
    const double o = l * l * rx2 + ry2;
    const double D = m * m - 4.0 * o * (((h - 2.0 * y1) * h + y1 * y1) * rx2 + ry2 * x1 * x1 - ry2 * rx2);

    if (D >= 0.0) {
        double r = 0.0;
        if (D > 0.0) {
            r = std::sqrt(D);
            if (y1 >= y2) r = -r;
            if ((m_bIsClockwise != FALSE) != (m_bIsLargeArc != FALSE)) r = -r;
        }
        const double cx = (r - m) / (2.0 * o);
        return CQelPPoint(cx, cx * l + h);
    }

    // The radii cannot span the chord: centre on its middle, same aspect ratio,
    // just large enough to pass through the start point.
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double a = rY / rX;
    rX = std::sqrt((x1 - cx) * (x1 - cx) + ((y1 - cy) / a) * ((y1 - cy) / a));
    rY = a * rX;
    bIsLargeArc = FALSE;
    return CQelPPoint(cx, cy);
}

CQelPComplexGeometry::CQelPComplexGeometry(const CQelPPoint& ptStart, BOOL bClosed)
    : m_ptStart(ptStart), m_bIsClosed(bClosed) {}

CQelPComplexGeometry::~CQelPComplexGeometry() {
    Destroy(TRUE);
    for (INT_PTR i = 0; i < m_arSegments.GetSize(); i++) delete m_arSegments[i];
    m_arSegments.RemoveAll();
}

void CQelPComplexGeometry::Append(CObject* pSegment) { m_arSegments.Add(pSegment); }

void CQelPComplexGeometry::AddLine(const CQelPPoint& pt) {
    if (HasStart()) Append(new CQelPLineSegment(pt));
}

void CQelPComplexGeometry::AddBezier(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3) {
    if (HasStart()) Append(new CQelPBezierSegment(pt1, pt2, pt3));
}

void CQelPComplexGeometry::AddArc(const CQelPPoint& pt, const CQelPSize& radius, BOOL bClockwise, BOOL bLargeArc,
                                  double dblRotation) {
    if (HasStart()) Append(new CQelPArcSegment(pt, radius, bClockwise, bLargeArc, dblRotation));
}

void CQelPComplexGeometry::AddPoints(const CQelPPointsArray& points, BOOL bBezier) {
    const int n = (int)points.GetSize();
    if (n == 0) return;
    BOOL bFirstUsed = FALSE;
    if (!HasStart()) {
        m_ptStart = points[0];
        bFirstUsed = TRUE;
    }
    if (!bBezier) {
        for (int i = bFirstUsed ? 1 : 0; i < n; i++) AddLine(points[i]);
        return;
    }
    if (!bFirstUsed) AddLine(points[0]);
    if (n == 2) {
        AddLine(points[1]);
        return;
    }
    // Missing points at the end repeat the last one.
    int i = 1;
    while (i < n) {
        const CQelPPoint p1 = points[i];
        if (i < n - 1) i++;
        const CQelPPoint p2 = points[i];
        if (i < n - 1) i++;
        const CQelPPoint p3 = points[i];
        AddBezier(p1, p2, p3);
        i++;
    }
}

void CQelPComplexGeometry::Clear() {
    m_ptStart = CQelPPoint(-1.0, -1.0, 0.0);
    m_bIsClosed = TRUE;
    for (INT_PTR i = 0; i < m_arSegments.GetSize(); i++) delete m_arSegments[i];
    m_arSegments.RemoveAll();
    ReleaseKeepManager();
}
