#include <algorithm>
#include <cmath>

#include "CQelPChartDiagram3D.h"

namespace {
// The stored X rotation is the set one plus this.
const double kDiagramXRotationShift = 90.0;
const double kDiagramDefaultRotation = 15.0;
const double kDiagramZRotation = 270.0;
const double kDiagramDefaultThickness = 0.1;
// Thickness changes below 2^-51 are no change.
const double kDiagramThicknessEpsilon = 4.4408920985006262e-16;

// Corners of the unit box (before the thickness).
const double kDiagramUnitCorners[CQelPChartDiagram3D::CornerCount][3] = {
    {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {1, 1, -1},
};
// Edges: first and second corner, first and second neighbour edge.
const int kDiagramEdges[CQelPChartDiagram3D::EdgeCount][4] = {
    {1, 0, -1, -1}, {1, 2, 7, 9}, {2, 3, 5, 10}, {3, 0, -1, -1}, {4, 3, -1, -1}, {5, 4, 2, 0},
    {5, 2, 8, 11},  {5, 6, 1, 3}, {6, 1, 6, 4},  {4, 7, -1, -1}, {6, 7, -1, -1}, {0, 7, -1, -1},
};
}  // namespace

CQelPChartDiagram3D::CQelPChartDiagram3D()
    : m_dblXRotation(kDiagramDefaultRotation + kDiagramXRotationShift),
      m_dblYRotation(kDiagramDefaultRotation),
      m_dblZRotation(kDiagramZRotation),
      m_dblPerspective(0.5),
      m_dblLastEdgeAngle(0.0),
      m_bXHorizontal(TRUE),
      m_dblHeightFactor(1.0),
      m_dblDepthFactor(0.0),
      m_dblThickness(1.0),
      m_dblReserved1(0.5),
      m_dblZoom(1.0),
      m_dblReserved2(0.0),
      m_bUniformFit(FALSE),
      m_bFixedAngleMode(FALSE),
      m_nVisibleParts(AllParts),
      m_bWallsAsShapes(TRUE),
      m_nOptions{1, 0, 0},
      m_bRecalc(TRUE),
      m_bEngineCreated(FALSE),
      m_bFloorPlaneMode(FALSE),
      m_nSideWall1(-1),
      m_nSideWall2(-1),
      m_bOwnsEngine(TRUE),
      m_dblWallThickness(0.0),
      m_dblBoxXMin(0.0),
      m_dblBoxXMax(0.0),
      m_dblBoxYMin(0.0),
      m_dblBoxYMax(0.0),
      m_dblBoxZMin(0.0),
      m_dblBoxZMax(0.0) {
    for (int i = 0; i < EdgeCount; ++i) {
        m_edges[i].corner1 = kDiagramEdges[i][0];
        m_edges[i].corner2 = kDiagramEdges[i][1];
        m_edges[i].axisKey = -1;
        m_edges[i].neighbour1 = kDiagramEdges[i][2];
        m_edges[i].neighbour2 = kDiagramEdges[i][3];
    }
    ResetCorners();
    SetThickness(kDiagramDefaultThickness);
}

void CQelPChartDiagram3D::ResetCorners() {
    for (int i = 0; i < CornerCount; ++i)
        m_corners[i] = CQelPPoint(kDiagramUnitCorners[i][0], kDiagramUnitCorners[i][1], kDiagramUnitCorners[i][2]);
}

void CQelPChartDiagram3D::SetRotation(double dblXRotation, double dblYRotation, double dblPerspective) {
    double dblX = std::fmod(dblXRotation, 360.0);
    if (dblX < 0.0) dblX += 360.0;
    m_dblXRotation = dblX + kDiagramXRotationShift;
    m_dblYRotation = std::min(90.0, std::max(-90.0, dblYRotation));
    m_dblPerspective = std::min(1.0, std::max(0.0, dblPerspective));
    m_bRecalc = TRUE;
}

double CQelPChartDiagram3D::GetXRotation() const { return m_dblXRotation - kDiagramXRotationShift; }

void CQelPChartDiagram3D::SetThickness(double dblThickness) {
    dblThickness = std::min(1.0, std::max(0.01, dblThickness));
    if (std::fabs(dblThickness - m_dblThickness) < kDiagramThicknessEpsilon) return;
    ResetCorners();
    m_dblThickness = dblThickness;
    for (CQelPPoint& corner : m_corners) corner.z *= dblThickness;
    m_bRecalc = TRUE;
}

void CQelPChartDiagram3D::SetZoom(double dblZoom) {
    m_dblZoom = std::min(10.0, std::max(0.1, dblZoom));
    m_bRecalc = TRUE;
}

int CQelPChartDiagram3D::FindEdge(int nAxisKey) const {
    for (int i = 0; i < EdgeCount; ++i)
        if (m_edges[i].axisKey == nAxisKey) return i;
    return -1;
}

CQelPPoint CQelPChartDiagram3D::GetEdgeCorner(int nAxisKey, int nWhich) const {
    int nEdge = FindEdge(nAxisKey);
    if (nEdge < 0) return CQelPPoint();
    if (nWhich == 1) nEdge = m_edges[nEdge].neighbour1;
    if (nWhich == 2) nEdge = m_edges[nEdge].neighbour2;
    if (nEdge < 0 || nEdge >= EdgeCount) return CQelPPoint();
    return m_corners[m_edges[nEdge].corner1];
}
