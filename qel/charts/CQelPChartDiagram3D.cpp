#include <algorithm>
#include <cmath>

#include "CQelPBrush.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManager.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"

namespace {
// The stored X rotation is the set one plus this.
const double kDiagramXRotationShift = 90.0;
const double kDiagramDefaultRotation = 15.0;
const double kDiagramZRotation = 270.0;
const double kDiagramDefaultThickness = 0.1;
const double kDiagramPi = 3.14159265358979323846;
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
      m_dblBoxZMax(0.0),
      m_bLighting(FALSE),
      m_ptLightDirection(0.0, 0.0, -1.0),
      m_pChart(NULL),
      m_pEngine(NULL),
      m_pWalls{NULL, NULL, NULL, NULL, NULL} {
    for (int i = 0; i < EdgeCount; ++i) {
        m_edges[i].corner1 = kDiagramEdges[i][0];
        m_edges[i].corner2 = kDiagramEdges[i][1];
        m_edges[i].axisKey = -1;
        m_edges[i].neighbour1 = kDiagramEdges[i][2];
        m_edges[i].neighbour2 = kDiagramEdges[i][3];
    }
    ResetCorners();
    SetEngine(CQelPEngine3D::KindSoftware, 1, FALSE);
    UpdateEdgeAxes(FALSE);
    SetThickness(kDiagramDefaultThickness);
}

CQelPChartDiagram3D::~CQelPChartDiagram3D() {
    ReleaseEngine();
    for (CQelPChartShape3DWall*& pWall : m_pWalls) {
        delete pWall;
        pWall = NULL;
    }
}

void CQelPChartDiagram3D::MarkChartDirty() {
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, FALSE);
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
    MarkChartDirty();
    UpdateEdgeAxes(FALSE);
}

double CQelPChartDiagram3D::GetXRotation() const { return m_dblXRotation - kDiagramXRotationShift; }

void CQelPChartDiagram3D::SetThickness(double dblThickness) {
    dblThickness = std::min(1.0, std::max(0.01, dblThickness));
    if (std::fabs(dblThickness - m_dblThickness) < kDiagramThicknessEpsilon) return;
    ResetCorners();
    m_dblThickness = dblThickness;
    for (CQelPPoint& corner : m_corners) corner.z *= dblThickness;
    m_bRecalc = TRUE;
    MarkChartDirty();
}

void CQelPChartDiagram3D::SetZoom(double dblZoom) {
    m_dblZoom = std::min(10.0, std::max(0.1, dblZoom));
    m_bRecalc = TRUE;
    Fit();
}

int CQelPChartDiagram3D::FindEdge(int nAxisKey) const {
    for (int i = 0; i < EdgeCount; ++i)
        if (m_edges[i].axisKey == nAxisKey) return i;
    return -1;
}

void CQelPChartDiagram3D::SetLighting(BOOL bLighting) {
    if (m_bLighting == bLighting) return;
    m_bLighting = bLighting;
    MarkChartDirty();
}

BOOL CQelPChartDiagram3D::SetLightDirection(const CQelPPoint& ptDirection) {
    const double dblLength =
        std::sqrt(ptDirection.x * ptDirection.x + ptDirection.y * ptDirection.y + ptDirection.z * ptDirection.z);
    if (!(dblLength > 0.0) || !std::isfinite(dblLength)) return FALSE;
    m_ptLightDirection = CQelPPoint(ptDirection.x / dblLength, ptDirection.y / dblLength, ptDirection.z / dblLength);
    if (m_bLighting) MarkChartDirty();
    return TRUE;
}

BOOL CQelPChartDiagram3D::CalcShading(const CQelPPoint& pt0, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                      double shading[4]) const {
    for (int i = 0; i < 4; ++i) shading[i] = 0.0;
    const CQelPPoint a = TransformPoint(pt0, CQelPPoint(-1.0, -1.0), FALSE);
    const CQelPPoint b = TransformPoint(pt1, CQelPPoint(-1.0, -1.0), FALSE);
    const CQelPPoint c = TransformPoint(pt2, CQelPPoint(-1.0, -1.0), FALSE);
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double dblLength = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(dblLength > 0.0) || !std::isfinite(dblLength)) return FALSE;
    shading[0] = nx / dblLength;
    shading[1] = ny / dblLength;
    shading[2] = nz / dblLength;
    const CQelPPoint& l = m_ptLightDirection;
    shading[3] = std::max(0.0, shading[0] * l.x + shading[1] * l.y + shading[2] * l.z);
    return TRUE;
}

CQelPPoint CQelPChartDiagram3D::GetEdgeCorner(int nAxisKey, int nWhich) const {
    int nEdge = FindEdge(nAxisKey);
    if (nEdge < 0) return CQelPPoint();
    if (nWhich == 1) nEdge = m_edges[nEdge].neighbour1;
    if (nWhich == 2) nEdge = m_edges[nEdge].neighbour2;
    if (nEdge < 0 || nEdge >= EdgeCount) return CQelPPoint();
    return m_corners[m_edges[nEdge].corner1];
}

CQelPChartShape3DWall* CQelPChartDiagram3D::GetWall(int nIndex) const {
    return nIndex >= 0 && nIndex < WallCount ? m_pWalls[nIndex] : NULL;
}

BOOL CQelPChartDiagram3D::IsWallVisible(int nIndex) const {
    const CQelPChartShape3DWall* pWall = GetWall(nIndex);
    return pWall != NULL && pWall->m_bVisible;
}

void CQelPChartDiagram3D::SetXHorizontal(BOOL bHorizontal) {
    if (!bHorizontal == !m_bXHorizontal) return;
    m_bXHorizontal = bHorizontal;
    UpdateEdgeAxes(TRUE);
    m_bRecalc = TRUE;
    MarkChartDirty();
}

void CQelPChartDiagram3D::SetVisibleParts(int nParts, BOOL bRedraw) {
    m_nVisibleParts = nParts;
    if (bRedraw && m_pChart != NULL) m_pChart->Redraw();
}

void CQelPChartDiagram3D::SetEngine(int nKind, int nMode, BOOL bRedraw) {
    if (!g_QelGlobalData.bIsVistaPlus) nMode = 0;
    if (m_pEngine != NULL && m_pEngine->GetEngineKind() == nKind && m_pEngine->GetWindowMode() == nMode) return;
    ReleaseEngine();
    m_pEngine = CreateEngine3D(nKind, nMode);
    m_bOwnsEngine = TRUE;
    m_bEngineCreated = TRUE;
    UpdateEdgeAxes(TRUE);
    m_bRecalc = TRUE;
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartDiagram3D::ReleaseEngine() {
    if (m_pEngine != NULL && m_bOwnsEngine) delete m_pEngine;
    m_pEngine = NULL;
}

double CQelPChartDiagram3D::GetDepthScale() const {
    if (m_dblDepthFactor != 0.0) return m_dblDepthFactor;
    return m_pChart != NULL && m_pChart->GetChartCategory() == 24 ? 2.0 : 1.0;
}

// --- edges and walls -------------------------------------------------------------

void CQelPChartDiagram3D::UpdateEdgeAxes(BOOL bForce) {
    const double dblAngle = m_bFixedAngleMode ? 10.0 : m_dblXRotation - kDiagramXRotationShift;
    if (!bForce && dblAngle == m_dblLastEdgeAngle) return;
    m_dblLastEdgeAngle = dblAngle;
    for (int i = 0; i < EdgeCount; ++i) {
        m_edges[i].axisKey = -1;
        m_edges[i].neighbour1 = kDiagramEdges[i][2];
        m_edges[i].corner1 = kDiagramEdges[i][0];
        m_edges[i].corner2 = kDiagramEdges[i][1];
    }
    const int A = m_bXHorizontal ? 0 : 2;
    const int B = m_bXHorizontal ? 2 : 0;
    if (dblAngle < 90.0) {
        m_edges[5].axisKey = A, m_edges[5].neighbour1 = 2;
        m_edges[7].axisKey = B;
        m_edges[8].axisKey = 4;
    } else if (dblAngle < 180.0) {
        m_edges[2].axisKey = A, m_edges[2].neighbour1 = 5;
        m_edges[1].axisKey = B, m_edges[1].corner1 = 2, m_edges[1].corner2 = 1;
        m_edges[8].axisKey = 4;
    } else if (dblAngle < 270.0) {
        m_edges[5].axisKey = A, m_edges[5].neighbour1 = 10;
        m_edges[1].axisKey = B, m_edges[1].corner1 = 2, m_edges[1].corner2 = 1;
        m_edges[6].axisKey = 4;
    } else {
        m_edges[2].axisKey = A, m_edges[2].neighbour1 = 0;
        m_edges[7].axisKey = B;
        m_edges[6].axisKey = 4;
    }
}

void CQelPChartDiagram3D::RebuildWalls() {
    for (int i = 0; i < WallCount; ++i)
        if (m_pWalls[i] == NULL) m_pWalls[i] = new CQelPChartShape3DWall;
    const double dblExtent = m_pChart != NULL ? m_pChart->GetMaxAxisExtent() : 6.0;
    CQelPPoint ptExtent;
    m_matFitInv.TransformPoint(CQelPPoint(dblExtent, 0.0, 0.0), ptExtent);
    m_dblWallThickness = std::fabs(ptExtent.x);

    const double dblAngle = m_dblXRotation - kDiagramXRotationShift;
    const int d = m_bXHorizontal ? 2 : 0, e = m_bXHorizontal ? 0 : 2;
    for (CQelPChartShape3DWall* pWall : m_pWalls) {
        pWall->m_bVisible = TRUE;
        pWall->ResetSideAxes();
    }
    auto axis = [this](int nWall, int nSide, int nAxis) { m_pWalls[nWall]->m_sides[nSide].m_nAxisLine = nAxis; };
    auto grid = [this](int nWall, int nSide, int a1, int f1, int a2, int f2) {
        CQelPChartSide3D& side = m_pWalls[nWall]->m_sides[nSide];
        side.m_nGridAxes[0] = a1, side.m_nGridFlags[0] = f1, side.m_nGridAxes[1] = a2, side.m_nGridFlags[1] = f2;
    };
    int nHidden1, nHidden2;
    if (dblAngle < 90.0) {
        nHidden1 = 3, nHidden2 = 4, m_nSideWall1 = 1, m_nSideWall2 = 2;
    } else if (dblAngle < 180.0) {
        nHidden1 = 2, nHidden2 = 3, m_nSideWall1 = 4, m_nSideWall2 = 1;
    } else if (dblAngle < 270.0) {
        nHidden1 = 2, nHidden2 = 1, m_nSideWall1 = 3, m_nSideWall2 = 4;
    } else {
        nHidden1 = 1, nHidden2 = 4, m_nSideWall1 = 2, m_nSideWall2 = 3;
    }
    m_pWalls[nHidden1]->m_bVisible = FALSE;
    m_pWalls[nHidden2]->m_bVisible = FALSE;
    for (int i = 0; i < WallCount; ++i) {
        m_pWalls[i]->m_pChart = m_pChart;
        m_pWalls[i]->Build(i, m_dblWallThickness);
    }
    grid(0, 4, d, 1, 4, 1);
    if (dblAngle < 90.0) {
        axis(0, 5, d), axis(0, 3, 4);
        axis(1, 5, e), grid(1, 3, e, 1, 4, 0), grid(2, 5, e, 0, d, 0);
    } else if (dblAngle < 180.0) {
        axis(0, 0, d), axis(0, 3, 4);
        axis(1, 0, e), grid(1, 3, e, 1, 4, 0), grid(4, 0, e, 0, d, 0);
    } else if (dblAngle < 270.0) {
        axis(0, 0, d), axis(0, 2, 4);
        axis(4, 2, e), grid(4, 0, e, 1, d, 0), grid(3, 2, e, 0, 4, 0);
    } else {
        axis(0, 5, d), axis(0, 2, 4);
        axis(2, 2, e), grid(2, 5, e, 1, d, 0), grid(3, 2, e, 0, 4, 0);
    }
}

void CQelPChartDiagram3D::CollectWallSides(CQelPChartSideList& lstBack, CQelPChartSideList& lstFront) {
    for (CQelPChartShape3DWall* pWall : m_pWalls) {
        if (pWall == NULL || !pWall->m_bVisible) continue;
        pWall->CollectSides(lstBack, FALSE);
        pWall->CollectSides(lstFront, TRUE);
    }
}

BOOL CQelPChartDiagram3D::GetAxisLine(int nAxisKey, CQelPPoint& pt1, CQelPPoint& pt2) const {
    pt1 = pt2 = CQelPPoint();
    if (m_bWallsAsShapes) {
        for (const CQelPChartShape3DWall* pWall : m_pWalls)
            if (pWall != NULL && pWall->GetAxisLine(nAxisKey, pt1, pt2)) return TRUE;
        return FALSE;
    }
    // The model corners of the edge: the axis projects its line itself.
    const int nEdge = FindEdge(nAxisKey);
    if (nEdge < 0) return FALSE;
    pt1 = m_corners[m_edges[nEdge].corner1];
    pt2 = m_corners[m_edges[nEdge].corner2];
    return TRUE;
}

// --- matrices and projection ----------------------------------------------------------

void CQelPChartDiagram3D::RebuildRotation() {
    const double rad = kDiagramPi / 180.0;
    auto rotY = [](double a) {
        CQelPMatrix4x4 m;
        m.At(0, 0) = cos(a), m.At(0, 2) = -sin(a), m.At(2, 0) = sin(a), m.At(2, 2) = cos(a);
        return m;
    };
    CQelPMatrix4x4 rotZ;
    const double y = m_dblYRotation * rad;
    rotZ.At(0, 0) = cos(y), rotZ.At(0, 1) = sin(y), rotZ.At(1, 0) = -sin(y), rotZ.At(1, 1) = cos(y);
    CQelPMatrix4x4 tmp;
    CQelPMatrix4x4::Multiply(tmp, rotY(m_dblXRotation * rad), rotZ);
    CQelPMatrix4x4::Multiply(m_matRotation, tmp, rotY(m_dblZRotation * rad));
    const double p = m_dblPerspective / 3.6;
    const double f = GetDepthScale();
    m_matRotation.At(0, 3) = cos(m_dblXRotation * rad) * p;
    m_matRotation.At(1, 3) = -sin(y) * p;
    m_matRotation.At(2, 3) = cos((m_dblXRotation - 90.0) * rad) * p * cos(y) / (f > 1.0 ? f : 1.0);
    m_matRotationInv = m_matRotation;
    m_matRotationInv.Invert();
}

void CQelPChartDiagram3D::Fit() {
    m_matFit = CQelPMatrix4x4();
    const double dz = m_dblBoxZMax - m_dblBoxZMin;
    const double dx = m_dblBoxXMax - m_dblBoxXMin;
    const double dy = m_dblBoxYMax - m_dblBoxYMin;
    const double w = m_rectDiagram.right - m_rectDiagram.left;
    const double h = m_rectDiagram.bottom - m_rectDiagram.top;
    if (dz > 0.0) m_matFit.At(2, 2) = 2.0 / dz * m_dblZoom;
    double sx = dx > 0.0 ? w / dx : 0.0;
    const double sy = dy > 0.0 ? h / dy : 0.0;
    const double s = std::min(sx, sy);
    if (m_bUniformFit || h > w)
        sx = s;
    else if (h > 0.0)
        sx = std::min(sx, w * s / h);
    m_matFit.At(0, 0) = sx * m_dblZoom;
    m_matFit.At(1, 1) = m_dblZoom * s;
    m_matFitInv = m_matFit;
    m_matFitInv.Invert();
}

CQelPPoint CQelPChartDiagram3D::GetDiagramCentre() const {
    return CQelPPoint((m_rectDiagram.left + m_rectDiagram.right) / 2.0,
                      (m_rectDiagram.top + m_rectDiagram.bottom) / 2.0);
}

CQelPPoint CQelPChartDiagram3D::TransformPoint(const CQelPPoint& pt, const CQelPPoint& ptCentre, BOOL bProject) const {
    const CQelPPoint c = ptCentre.x == -1.0 && ptCentre.y == -1.0 ? GetDiagramCentre() : ptCentre;
    return TransformPointScaled(pt, GetDepthScale(), c, bProject);
}

CQelPPoint CQelPChartDiagram3D::TransformPointScaled(const CQelPPoint& pt, double dblDepthFactor,
                                                     const CQelPPoint& ptCentre, BOOL bProject) const {
    CQelPPoint ptRotated;
    m_matRotation.TransformPoint(CQelPPoint(pt.x, pt.y * m_dblHeightFactor, pt.z * dblDepthFactor), ptRotated);
    return bProject ? ProjectToScreen(ptRotated, ptCentre) : ptRotated;
}

CQelPPoint CQelPChartDiagram3D::ProjectToScreen(const CQelPPoint& pt, const CQelPPoint& ptCentre) const {
    CQelPPoint ptFit;
    m_matFit.TransformPoint(CQelPPoint(pt.x - m_ptBoxCentre.x, pt.y - m_ptBoxCentre.y, pt.z - m_ptBoxCentre.z), ptFit);
    return CQelPPoint(m_ptScreenOffset.x + ptCentre.x + ptFit.x, m_ptScreenOffset.y + ptCentre.y - ptFit.y, ptFit.z);
}

CQelPPoint CQelPChartDiagram3D::ScreenToModel(const CQelPPoint& pt, const CQelPPoint& ptCentre) const {
    const CQelPPoint ptFit(pt.x - (m_ptScreenOffset.x + ptCentre.x), m_ptScreenOffset.y + ptCentre.y - pt.y, pt.z);
    CQelPPoint ptModel;
    m_matFitInv.TransformPoint(ptFit, ptModel);
    return CQelPPoint(ptModel.x + m_ptBoxCentre.x, ptModel.y + m_ptBoxCentre.y, ptModel.z + m_ptBoxCentre.z);
}

void CQelPChartDiagram3D::TransformShape(CQelPChartShape3D* pShape, BOOL bFlat) const {
    if (pShape == NULL) return;
    const CQelPPoint c = GetDiagramCentre();
    CQelPPointsArray arProjected, arRotated;
    for (int i = 0; i < (int)pShape->m_ptsModel.GetSize(); ++i) {
        const CQelPPoint ptRotated = TransformPoint(pShape->m_ptsModel[i], c, FALSE);
        arProjected.Add(ProjectToScreen(ptRotated, c));
        if (bFlat) arRotated.Add(ptRotated);
    }
    pShape->SetProjectedPoints(arProjected);
    if (bFlat) pShape->SetRotatedPoints(arRotated);
    pShape->RecalcSides(this);
}

// --- layout ---------------------------------------------------------------------------

void CQelPChartDiagram3D::AdjustLayout(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) {
    // The margins grow with the axes' labels; a margin that keeps growing
    // (labels that grow as the box shrinks) stops after a bounded number of
    // passes.
    for (int nPass = 0; nPass < kMaxLayoutPasses; ++nPass) {
        LayOutBox(rectDiagram);
        if (m_pChart == NULL) return;
        CQelPPoint ptMargins = m_ptMargins;
        for (const CQelPChartEdge3D& edge : m_edges) {
            CQelPChartAxis* pAxis = edge.axisKey >= 0 ? m_pChart->GetChartAxis(edge.axisKey) : NULL;
            if (pAxis == NULL) continue;
            LayOutAxis(pGM, pAxis);
            const double dblOffset = pAxis->GetScaledOffset(TRUE) + pAxis->m_dblTitleGap;
            ptMargins.x = std::max(ptMargins.x, dblOffset + pAxis->m_szMaxLabelSize.width);
            ptMargins.y = std::max(ptMargins.y, dblOffset + pAxis->m_szMaxLabelSize.height);
        }
        if (ptMargins.x <= m_ptMargins.x && ptMargins.y <= m_ptMargins.y) break;
        m_ptMargins = ptMargins;
        m_bRecalc = TRUE;
    }
    if (m_pChart == NULL) return;
    for (const CQelPChartEdge3D& edge : m_edges) {
        CQelPChartAxis* pAxis = edge.axisKey >= 0 ? m_pChart->GetChartAxis(edge.axisKey) : NULL;
        if (pAxis != NULL) LayOutAxis(pGM, pAxis);
    }
}

void CQelPChartDiagram3D::LayOutAxis(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis) {
    // The line along the box edge first: the crossing pass keeps the stored
    // ends and only moves them across the axis.
    pAxis->Calc3DAxisLine(m_rectDiagram, FALSE);
    pAxis->Calc3DAxisLine(m_rectDiagram, TRUE);
    pAxis->CalcMajorUnit(pGM);
    pAxis->CalcLabelSize(pGM);
}

void CQelPChartDiagram3D::LayOutBox(const CQelPRect& rectDiagram) {
    m_rectDiagram = CQelPRect(rectDiagram.left + m_ptMargins.x, rectDiagram.top + m_ptMargins.y,
                              rectDiagram.right - m_ptMargins.x, rectDiagram.bottom - m_ptMargins.y);
    if (m_pChart != NULL) m_pChart->m_rectPlotArea = m_rectDiagram;
    const BOOL bRebuilt = m_bRecalc;
    if (m_bRecalc) {
        RebuildRotation();
        m_dblBoxXMin = m_dblBoxYMin = m_dblBoxZMin = DBL_MAX;
        m_dblBoxXMax = m_dblBoxYMax = m_dblBoxZMax = -DBL_MAX;
        for (const CQelPPoint& corner : m_corners) {
            const CQelPPoint p = TransformPointScaled(corner, GetDepthScale(), CQelPPoint(), FALSE);
            m_dblBoxXMin = std::min(m_dblBoxXMin, p.x), m_dblBoxXMax = std::max(m_dblBoxXMax, p.x);
            m_dblBoxYMin = std::min(m_dblBoxYMin, p.y), m_dblBoxYMax = std::max(m_dblBoxYMax, p.y);
            m_dblBoxZMin = std::min(m_dblBoxZMin, p.z), m_dblBoxZMax = std::max(m_dblBoxZMax, p.z);
        }
        m_bRecalc = FALSE;
        m_ptBoxCentre = CQelPPoint((m_dblBoxXMin + m_dblBoxXMax) / 2.0, (m_dblBoxYMin + m_dblBoxYMax) / 2.0, 0.0);
    }
    if (m_pEngine != NULL) {
        CQelPRect rectPlot;
        if (m_pChart != NULL) m_pChart->OnGetPlotAreaRect(rectPlot);
        m_pEngine->SetViewport(QelDeflatedRect(rectPlot, -1.0), m_dblBoxZMin, m_dblBoxZMax);
    }
    Fit();
    if (bRebuilt || m_pWalls[0] == NULL) RebuildWalls();
    const CQelPPoint c = GetDiagramCentre();
    m_ptsProjected.RemoveAll();
    for (const CQelPPoint& corner : m_corners) m_ptsProjected.Add(TransformPoint(corner, c, TRUE));
    for (CQelPChartShape3DWall* pWall : m_pWalls) {
        TransformShape(pWall, TRUE);
        pWall->BuildHitPolygons(2);
    }
}

// --- drawing --------------------------------------------------------------------------

void CQelPChartDiagram3D::BeginDraw3D(CQelPGraphicsManager* pGM) {
    if (m_pEngine == NULL) return;
    m_pEngine->BeginDraw(pGM);
    if (m_pChart != NULL) m_pChart->OnAfterBegin3DDraw(0);
}

void CQelPChartDiagram3D::EndDraw3D(CQelPGraphicsManager* pGM) {
    if (m_pEngine == NULL) return;
    if (m_pChart != NULL) m_pChart->OnBeforeEnd3DDraw(0);
    // The plot rectangle less a pixel: the part of the chart the pass drew.
    CQelPRect rectPlot;
    if (m_pChart != NULL) {
        const CQelPRect& r = m_pChart->m_rectPlotArea;
        rectPlot = CQelPRect(std::min(r.left, r.right) + 1.0, std::min(r.top, r.bottom) + 1.0,
                             std::max(r.left, r.right) - 1.0, std::max(r.top, r.bottom) - 1.0);
    }
    m_pEngine->EndDraw(rectPlot, pGM);
}

void CQelPChartDiagram3D::DrawWallsAndFloor(CQelPGraphicsManager* pGM, BOOL bFill, BOOL bOutline) {
    if (m_bWallsAsShapes) return;
    DrawFloor(pGM, bFill, bOutline);
    DrawWalls(pGM, bFill, bOutline);
}

void CQelPChartDiagram3D::DrawWalls(CQelPGraphicsManager* pGM, BOOL bFill, BOOL bOutline) {
    if (m_pChart == NULL || (m_nVisibleParts & 0x0F) == 0) return;
    CQelPChartTheme& theme = m_pChart->GetColorTheme();
    const double dblWidth = m_wallFormat.line1.width;
    const int nKeyB = m_bXHorizontal ? 2 : 0;
    const CQelPBrush& brFill0 = m_wallFormat.brushes[0].IsEmpty() ? theme.brushes[24] : m_wallFormat.brushes[0];
    const CQelPBrush& brLine1 = m_wallFormat.line1.brush.IsEmpty() ? theme.brushes[16] : m_wallFormat.line1.brush;
    DrawWall(pGM, nKeyB, brFill0, brLine1, dblWidth, bFill, bOutline);
    const CQelPBrush& brFill1 = m_wallFormat.brushes[1].IsEmpty() ? theme.brushes[29] : m_wallFormat.brushes[1];
    const CQelPBrush& brLine3 = m_wallFormat.line3.brush.IsEmpty() ? theme.brushes[16] : m_wallFormat.line3.brush;
    DrawWall(pGM, 4, brFill1, brLine3, dblWidth, bFill, bOutline);
}

void CQelPChartDiagram3D::DrawWall(CQelPGraphicsManager* pGM, int nAxisKey, const CQelPBrush& brFill,
                                   const CQelPBrush& brLine, double dblWidth, BOOL bFill, BOOL bOutline) {
    (void)pGM;
    const int nEdge = FindEdge(nAxisKey);
    if (nEdge < 0 || m_pEngine == NULL || m_ptsProjected.GetSize() < CornerCount) return;
    const int n1 = m_edges[nEdge].neighbour1, n2 = m_edges[nEdge].neighbour2;
    if (n1 < 0 || n2 < 0) return;
    CQelPPoint p[4] = {m_ptsProjected[m_edges[n1].corner1], m_ptsProjected[m_edges[n1].corner2],
                       m_ptsProjected[m_edges[n2].corner1], m_ptsProjected[m_edges[n2].corner2]};
    // The joining sides must not cross, so that the corners go round.
    CQelPPoint ptCross;
    if (IntersectSegments(p[1], p[2], p[3], p[0], ptCross)) std::swap(p[2], p[3]);
    const int nFillBit = nAxisKey == 4 ? ZWallFill : XYWallFill;
    const int nOutlineBit = nAxisKey == 4 ? ZWallOutline : XYWallOutline;
    if (m_bFloorPlaneMode) {
        const CQelPPoint n = ComputePlaneFromPoints(p[0], p[1], p[2]);
        m_pEngine->SetNormal(n.x, n.y, n.z);
    }
    if (bFill && (m_nVisibleParts & nFillBit) != 0)
        m_pEngine->DrawQuadrangle(p[0], p[1], p[2], p[3], brFill, CQelPBrush());
    if (bOutline && (m_nVisibleParts & nOutlineBit) != 0) {
        CQelPPointsArray arPoints;
        for (const CQelPPoint& pt : p) arPoints.Add(pt);
        DrawPolygonEdges(arPoints, brLine, dblWidth);
    }
}

void CQelPChartDiagram3D::DrawFloor(CQelPGraphicsManager* pGM, BOOL bFill, BOOL bOutline) {
    (void)pGM;
    if (m_pChart == NULL || m_pEngine == NULL || (m_nVisibleParts & (FloorFill | FloorOutline)) == 0 ||
        m_ptsProjected.GetSize() < CornerCount)
        return;
    CQelPChartTheme& theme = m_pChart->GetColorTheme();
    const CQelPBrush& brFill = m_wallFormat.brushes[3].IsEmpty() ? theme.brushes[22] : m_wallFormat.brushes[3];
    const CQelPBrush& brLine = m_wallFormat.line2.brush.IsEmpty() ? theme.brushes[16] : m_wallFormat.line2.brush;
    const double dblWidth = m_wallFormat.line1.width;
    const CQelPPoint p[4] = {m_ptsProjected[1], m_ptsProjected[2], m_ptsProjected[5], m_ptsProjected[6]};
    if (bFill && (m_nVisibleParts & FloorFill) != 0 &&
        (m_dblYRotation > 0.0 || m_pEngine->GetEngineKind() == CQelPEngine3D::KindOpenGL))
        m_pEngine->DrawQuadrangle(p[0], p[1], p[2], p[3], brFill, CQelPBrush());
    if (bOutline && (m_nVisibleParts & FloorOutline) != 0) {
        CQelPPointsArray arPoints;
        for (const CQelPPoint& pt : p) arPoints.Add(pt);
        DrawPolygonEdges(arPoints, brLine, dblWidth);
    }
}

void CQelPChartDiagram3D::DrawPolygonEdges(const CQelPPointsArray& arPoints, const CQelPBrush& brLine,
                                           double dblWidth) {
    if (m_pEngine == NULL) return;
    const int nCount = (int)arPoints.GetSize();
    // Distance of a point from a segment.
    auto distance = [](const CQelPPoint& a, const CQelPPoint& b, const CQelPPoint& p) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
        t = std::min(1.0, std::max(0.0, t));
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
    };
    for (int i = 0; i < nCount; ++i) {
        const CQelPPoint& p1 = arPoints[i];
        const CQelPPoint& p2 = arPoints[(i + 1) % nCount];
        BOOL bOnAxis = FALSE;
        if (m_pChart != NULL) {
            static const int kAxes[3] = {2, 0, 4};
            for (int nAxis : kAxes) {
                const CQelPChartAxis* pAxis = m_pChart->GetChartAxis(nAxis);
                if (pAxis == NULL) continue;
                if (distance(pAxis->m_ptAxisStart, pAxis->m_ptAxisEnd, p1) <= 0.5 &&
                    distance(pAxis->m_ptAxisStart, pAxis->m_ptAxisEnd, p2) <= 0.5)
                    bOnAxis = TRUE;
            }
        }
        if (!bOnAxis) m_pEngine->DrawLine(p1, p2, brLine, dblWidth);
    }
}

void CQelPChartDiagram3D::DrawWallShapes(CQelPGraphicsManager* pGM) {
    (void)pGM;
    if (!m_bWallsAsShapes || m_pEngine == NULL) return;
    for (CQelPChartShape3DWall* pWall : m_pWalls)
        if (pWall != NULL && pWall->m_bVisible) pWall->DrawSides(m_pEngine);
}
