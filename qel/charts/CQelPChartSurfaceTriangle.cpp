#include <algorithm>
#include <float.h>
#include <math.h>

#include "CQelPChartSurfaceTriangle.h"

namespace {
// Edges and planes closer to vertical than this count as vertical.
const double kSurfaceVerticalEdge = 1.0 / 8388608.0;  // 2^-23
const double kSurfaceEdgeOn = 2.220446049250313e-16;  // 2^-52
// An edge lies on a grid line within this distance.
const double kSurfaceEdgeTolerance = 4.76837158203125e-7;
}  // namespace

BOOL QelSurfaceEdgeLine::Holds(const CQelPPoint& p1, const CQelPPoint& p2, double dblTolerance) const {
    if (vertical) return fabs(p1.x - intercept) <= dblTolerance && fabs(p2.x - intercept) <= dblTolerance;
    return fabs(p1.y - (slope * p1.x + intercept)) <= dblTolerance &&
           fabs(p2.y - (slope * p2.x + intercept)) <= dblTolerance;
}

CQelPChartSurfaceTriangle::CQelPChartSurfaceTriangle()
    : m_bEmpty(FALSE),
      m_bFirstOfCell(TRUE),
      m_dblReserved(1.0),
      m_dblMinDepth(DBL_MAX),
      m_dblMaxDepth(-DBL_MAX),
      m_bBackFacing(FALSE),
      m_bDrawn(FALSE),
      m_nCellIndex(-1),
      m_nTriangleIndex(-1) {
    for (double& v : m_plane) v = 0.0;
    for (double& v : m_shading) v = 0.0;
    for (QelSurfaceEdgeLine& e : m_edges) e = QelSurfaceEdgeLine{0.0, 0.0, FALSE};
}

void CQelPChartSurfaceTriangle::ResetGeometry() {
    m_arLevels.clear();
    m_rectBounds = CQelPRect();
    m_dblMinDepth = DBL_MAX;
    m_dblMaxDepth = -DBL_MAX;
    m_bBackFacing = FALSE;
    m_bDrawn = FALSE;
    for (double& v : m_shading) v = 0.0;
}

void CQelPChartSurfaceTriangle::CalcEdgeLines() {
    if (m_bEmpty) return;
    for (int i = 0; i < 3; ++i) {
        const CQelPPoint& a = m_projected[i];
        const CQelPPoint& b = m_projected[(i + 1) % 3];
        const double dx = b.x - a.x;
        if (fabs(dx) < kSurfaceVerticalEdge) {
            m_edges[i] = QelSurfaceEdgeLine{0.0, b.x, TRUE};
        } else {
            const double slope = (b.y - a.y) / dx;
            m_edges[i] = QelSurfaceEdgeLine{slope, b.y - slope * b.x, FALSE};
        }
    }
}

double CQelPChartSurfaceTriangle::GetDepthAt(double x, double y) const {
    const double a = m_plane[0], b = m_plane[1], c = m_plane[2], d = m_plane[3];
    // Seen edge-on the plane gives no depth at a point (it would divide by
    // zero): the triangle's mean depth stands for it.
    if (fabs(c) < kSurfaceEdgeOn) return (m_projected[0].z + m_projected[1].z + m_projected[2].z) / 3.0;
    return -(a * x + b * y + d) / c;
}

BOOL CQelPChartSurfaceTriangle::IsGridEdge(const CQelPPoint& p1, const CQelPPoint& p2) const {
    if (m_bEmpty) return FALSE;
    const int k = m_bFirstOfCell ? 1 : 0;
    return m_edges[k].Holds(p1, p2, kSurfaceEdgeTolerance) || m_edges[k + 1].Holds(p1, p2, kSurfaceEdgeTolerance);
}

int CompareAngles(const CQelPPoint& a, const CQelPPoint& b) {
    // The sign of b.y a.x - a.y b.x, the sine of b's angle less a's, taken
    // from the two angles themselves: as a sort callback the cross product's
    // sign orders no points all the way round their centre (of three points
    // a third of a turn apart each comes before the next), the angles do.
    // Larger angles come first, as that sign has it for points less than
    // half a turn apart.
    const double da = atan2(a.y, a.x), db = atan2(b.y, b.x);
    return db > da ? 1 : (db < da ? -1 : 0);
}

void SortPointsAroundCentroid(CQelPPointsArray& arPoints) {
    const INT_PTR n = arPoints.GetSize();
    if (n < 2) return;
    double cx = 0.0, cy = 0.0;
    for (INT_PTR i = 0; i < n; ++i) cx += arPoints[i].x, cy += arPoints[i].y;
    cx /= n, cy /= n;
    std::vector<CQelPPoint> points(arPoints.GetData(), arPoints.GetData() + n);
    for (CQelPPoint& p : points) p.x -= cx, p.y -= cy;
    std::stable_sort(points.begin(), points.end(),
                     [](const CQelPPoint& a, const CQelPPoint& b) { return CompareAngles(a, b) < 0; });
    for (INT_PTR i = 0; i < n; ++i) arPoints[i] = CQelPPoint(points[i].x + cx, points[i].y + cy, points[i].z);
}
