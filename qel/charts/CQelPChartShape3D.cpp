#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManager.h"
#include "QelGeometryMath.h"
#include "QelPChartFormatLine.h"

IMPLEMENT_DYNAMIC(CQelPChartShape3D, CObject)
IMPLEMENT_DYNCREATE(CQelPChartShape3DCube, CQelPChartShape3D)
IMPLEMENT_DYNCREATE(CQelPChartShape3DWall, CQelPChartShape3DCube)

namespace {
// 2^-52: a plane whose c is smaller is seen edge-on.
const double kSideEdgeOnLimit = 2.220446049250313e-16;

// The topology every cube and wall shares.
struct CubeTopology {
    CArray<CQelPChartEdge3D, const CQelPChartEdge3D&> edges;
    CQelPMatrix sides;

    CubeTopology() {
        static const int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};
        for (const auto& e : kEdges) {
            CQelPChartEdge3D edge = {e[0], e[1], -1, -1, -1};
            edges.Add(edge);
        }
        static const int kSides[6][4] = {{4, 5, 6, 7}, {0, 4, 7, 3}, {1, 5, 4, 0},
                                         {3, 7, 6, 2}, {2, 6, 5, 1}, {1, 0, 3, 2}};
        sides.SetSize(6, 4);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 4; ++j) sides[i][j] = kSides[i][j];
    }
};

const CubeTopology& GetCubeTopology() {
    static const CubeTopology topology;
    return topology;
}

CQelPChartDiagram3D* DiagramOf(const CQelPChartShape3D* pShape) {
    return pShape != NULL && pShape->m_pChart != NULL ? pShape->m_pChart->GetDiagram3D() : NULL;
}
}  // namespace

// --- side ---------------------------------------------------------------------

CQelPChartSide3D::CQelPChartSide3D()
    : m_bHidden(FALSE),
      m_bFrontFacing(FALSE),
      m_dblMeanDepth(1.0),
      m_dblMinDepth(0.0),
      m_dblMaxDepth(0.0),
      m_plane{0.0, 0.0, 0.0, 0.0},
      m_normal{0.0, 0.0, 1.0, 0.0},
      m_bWallSide(FALSE),
      m_nAxisLine(-1),
      m_nGridAxes{-1, -1},
      m_nGridFlags{0, 0},
      m_lstDrawBefore(10),
      m_bDrawn(FALSE),
      m_nSideId(-1),
      m_pShape(NULL),
      m_pFill(NULL),
      m_pOutline(NULL),
      m_pOutlineFormat(NULL) {}

void CQelPChartSide3D::CopyFrom(const CQelPChartSide3D& src) {
    m_nSideId = src.m_nSideId;
    m_pShape = src.m_pShape;
    m_bFrontFacing = src.m_bFrontFacing;
    m_bHidden = src.m_bHidden;
    m_dblMeanDepth = src.m_dblMeanDepth;
    m_rectBounds = src.m_rectBounds;
    m_dblMinDepth = src.m_dblMinDepth;
    m_dblMaxDepth = src.m_dblMaxDepth;
    for (int i = 0; i < 4; ++i) {
        m_plane[i] = src.m_plane[i];
        m_normal[i] = src.m_normal[i];
    }
    m_nAxisLine = src.m_nAxisLine;
    for (int i = 0; i < 2; ++i) {
        m_nGridAxes[i] = src.m_nGridAxes[i];
        m_nGridFlags[i] = src.m_nGridFlags[i];
    }
    m_bWallSide = src.m_bWallSide;
    m_pFill = src.m_pFill;
    m_pOutline = src.m_pOutline;
    m_pOutlineFormat = src.m_pOutlineFormat;
    m_bDrawn = FALSE;
}

double CQelPChartSide3D::GetDepthAt(double x, double y) const {
    if (fabs(m_plane[2]) < kSideEdgeOnLimit) return m_dblMeanDepth;
    return -(m_plane[0] * x + m_plane[1] * y + m_plane[3]) / m_plane[2];
}

BOOL CQelPChartSide3D::Intersect(const CQelPChartSide3D& other, CQelPPoint& pt) const {
    if (m_pShape == NULL || other.m_pShape == NULL) return FALSE;
    if (m_pShape == other.m_pShape && m_bFrontFacing == other.m_bFrontFacing) return FALSE;
    if (m_bHidden || other.m_bHidden) return FALSE;
    if (m_nSideId < 0 || m_nSideId >= m_pShape->m_hitPolygons.GetSize() || other.m_nSideId < 0 ||
        other.m_nSideId >= other.m_pShape->m_hitPolygons.GetSize())
        return FALSE;
    CQelPPoint ptOverlap;
    if (!IntersectConvexPolygons(m_pShape->m_hitPolygons[m_nSideId], other.m_pShape->m_hitPolygons[other.m_nSideId],
                                 ptOverlap))
        return FALSE;
    pt = CQelPPoint(ptOverlap.x / 100.0, ptOverlap.y / 100.0, ptOverlap.z / 100.0);
    return TRUE;
}

void CQelPChartSide3D::ResetDrawn(BOOL bKeepList) {
    m_bDrawn = FALSE;
    if (!bKeepList) m_lstDrawBefore.RemoveAll();
}

void CQelPChartSide3D::Draw(CQelPEngine3D* pEngine, BOOL bFill, BOOL bOutline) {
    if (pEngine == NULL || m_pShape == NULL || m_bHidden || m_bDrawn) return;
    // Long chains of sides to draw first would overflow the call stack when
    // followed by recursion: an explicit stack keeps the same order.
    struct Frame {
        CQelPChartSide3D* side;
        POSITION next;
    };
    std::vector<Frame> stack;
    m_bDrawn = TRUE;
    stack.push_back({this, m_lstDrawBefore.GetHeadPosition()});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next != NULL) {
            CQelPChartSide3D* pBefore = top.side->m_lstDrawBefore.GetNext(top.next);
            if (pBefore != NULL && pBefore->m_pShape != NULL && !pBefore->m_bHidden && !pBefore->m_bDrawn) {
                pBefore->m_bDrawn = TRUE;
                stack.push_back({pBefore, pBefore->m_lstDrawBefore.GetHeadPosition()});
            }
            continue;
        }
        CQelPChartSide3D* pSide = top.side;
        stack.pop_back();
        pSide->m_lstDrawBefore.RemoveAll();
        pSide->Paint(pEngine, bFill, bOutline);
    }
}

void CQelPChartSide3D::Paint(CQelPEngine3D* pEngine, BOOL bFill, BOOL bOutline) {
    if (!m_bFrontFacing) bFill = FALSE;
    if (m_pFill == NULL || m_pOutline == NULL || m_pOutlineFormat == NULL)
        m_pShape->GetSideColors(m_nSideId, m_pFill, m_pOutline, m_pOutlineFormat);
    if (m_pFill == NULL || m_pOutline == NULL || m_pOutlineFormat == NULL) return;

    CQelPPointsArray arPoints;
    m_pShape->GetSidePoints(arPoints, m_nSideId, 2);
    CQelPChartDiagram3D* pDiagram = m_bWallSide ? DiagramOf(m_pShape) : NULL;
    int nWallKind = -1;
    if (pDiagram != NULL) {
        const CQelPChartShape3DWall* pWall = DYNAMIC_DOWNCAST(CQelPChartShape3DWall, m_pShape);
        nWallKind = pWall != NULL ? pWall->m_nWallKind : -1;
        const int nBits = pDiagram->m_nVisibleParts;
        int nFillBit = 0, nOutlineBit = 0;
        if (nWallKind == CQelPChartShape3DWall::KindFloor)
            nFillBit = CQelPChartDiagram3D::FloorFill, nOutlineBit = CQelPChartDiagram3D::FloorOutline;
        else if (nWallKind >= 0 && nWallKind == pDiagram->m_nSideWall1)
            nFillBit = CQelPChartDiagram3D::ZWallFill, nOutlineBit = CQelPChartDiagram3D::ZWallOutline;
        else if (nWallKind >= 0 && nWallKind == pDiagram->m_nSideWall2)
            nFillBit = CQelPChartDiagram3D::XYWallFill, nOutlineBit = CQelPChartDiagram3D::XYWallOutline;
        if (nFillBit != 0) {
            bFill = bFill && (nBits & nFillBit) != 0;
            bOutline = bOutline && (nBits & nOutlineBit) != 0;
        }
    }

    const CQelPBrush brEmpty;
    if (arPoints.GetSize() == 4) {
        pEngine->SetNormal(m_normal[0], m_normal[1], m_normal[2]);
        const double dblWidth = m_pOutlineFormat->GetDrawnWidth();
        if (m_bWallSide) {
            // Walls fill at full strength and outline their edges apart.
            CQelPGraphicsManager* pGM = pEngine->GetGraphicsManager();
            const double dblEngineOpacity = pEngine->m_dblOpacity;
            const double dblManagerOpacity = pGM != NULL ? pGM->m_dblOpacity : -1.0;
            const int nWallFlag = pEngine->m_nWallFlag;
            pEngine->m_dblOpacity = -1.0;
            if (pGM != NULL) pGM->m_dblOpacity = -1.0;
            pEngine->m_nWallFlag = nWallKind != CQelPChartShape3DWall::KindFloor;
            if (bFill)
                pEngine->DrawQuadrangle(arPoints[0], arPoints[1], arPoints[2], arPoints[3], *m_pFill, brEmpty,
                                        dblWidth);
            if (bOutline && pDiagram != NULL) pDiagram->DrawPolygonEdges(arPoints, *m_pOutline, dblWidth);
            PaintWallAxes(pEngine);
            pEngine->m_dblOpacity = dblEngineOpacity;
            if (pGM != NULL) pGM->m_dblOpacity = dblManagerOpacity;
            pEngine->m_nWallFlag = nWallFlag;
        } else if (bFill || bOutline) {
            pEngine->DrawQuadrangle(arPoints[0], arPoints[1], arPoints[2], arPoints[3], bFill ? *m_pFill : brEmpty,
                                    bOutline ? *m_pOutline : brEmpty, dblWidth);
        }
    }
}

void CQelPChartSide3D::PaintWallAxes(CQelPEngine3D* pEngine) {
    CQelPChartVisualObject* pChart = m_pShape != NULL ? m_pShape->m_pChart : NULL;
    if (pChart == NULL) return;
    if (m_nAxisLine >= 0) {
        CQelPChartAxis* pAxis = pChart->GetChartAxis(m_nAxisLine);
        if (pAxis != NULL) pAxis->DrawAxisOnWall(pEngine, this);
    }
    CQelPChartAxis* pGrid[2] = {NULL, NULL};
    for (int i = 0; i < 2; ++i)
        if (m_nGridAxes[i] >= 0) pGrid[i] = pChart->GetChartAxis(m_nGridAxes[i]);
    for (int i = 0; i < 2; ++i)
        if (pGrid[i] != NULL) pGrid[i]->DrawInterlaceOnWall(pEngine, this, m_nGridFlags[i]);
    for (int i = 0; i < 2; ++i)
        if (pGrid[i] != NULL) pGrid[i]->DrawGridLinesOnWall(pEngine, this, m_nGridFlags[i]);
}

BOOL CQelPChartSide3D::HitTest(const CQelPPoint& pt, CQelPChartShape3D*& pShape) {
    // Depth first through the draw-before lists, as a recursion would ask
    // them (a side's whole chain before the next side of its list); each
    // side asked once, so that a cycle ends.
    std::vector<CQelPChartSide3D*> stack(1, this), asked;
    while (!stack.empty()) {
        CQelPChartSide3D* pSide = stack.back();
        stack.pop_back();
        if (std::find(asked.begin(), asked.end(), pSide) != asked.end()) continue;
        asked.push_back(pSide);
        if (pSide->m_pShape != NULL) {
            CQelPPointsArray arPoints;
            pSide->m_pShape->GetSidePoints(arPoints, pSide->m_nSideId, 2);
            if (arPoints.GetSize() > 0) {
                const CQelPRect r = arPoints.GetBoundsRect();
                if (pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom) {
                    pShape = pSide->m_pShape;
                    return TRUE;
                }
            }
        }
        // Pushed last to first, so that the list's first side comes off first.
        for (POSITION pos = pSide->m_lstDrawBefore.GetTailPosition(); pos != NULL;) {
            CQelPChartSide3D* pBefore = pSide->m_lstDrawBefore.GetPrev(pos);
            if (pBefore != NULL) stack.push_back(pBefore);
        }
    }
    return FALSE;
}

// --- shape --------------------------------------------------------------------

CQelPChartShape3D::CQelPChartShape3D()
    : m_pSeries(NULL),
      m_nDataPointIndex(-1),
      m_dblMinDepth(DBL_MAX),
      m_dblMaxDepth(-DBL_MAX),
      m_bVisible(TRUE),
      m_pChart(NULL) {}

void CQelPChartShape3D::CopyFrom(const CQelPChartShape3D& src) {
    if (&src == this) return;
    m_ptsModel.Copy(src.m_ptsModel);
    m_ptsRotated.Copy(src.m_ptsRotated);
    m_ptsProjected.Copy(src.m_ptsProjected);
    m_pSeries = src.m_pSeries;
    m_nDataPointIndex = src.m_nDataPointIndex;
    m_sides.SetSize(src.m_sides.GetSize());
    for (int i = 0; i < (int)src.m_sides.GetSize(); ++i) {
        m_sides[i].CopyFrom(src.m_sides[i]);
        m_sides[i].m_lstDrawBefore.RemoveAll();
        m_sides[i].m_pShape = this;
    }
    m_bVisible = src.m_bVisible;
    m_dblMinDepth = src.m_dblMinDepth;
    m_dblMaxDepth = src.m_dblMaxDepth;
    m_pChart = src.m_pChart;
}

void CQelPChartShape3D::GetSidePoints(CQelPPointsArray& arPoints, int nSide, int nSet) const {
    arPoints.RemoveAll();
    const CQelPMatrix* pTable = GetSideTable();
    if (pTable == NULL || !pTable->HasRows() || nSide < 0 || nSide >= pTable->GetRows()) return;
    const CQelPPointsArray& arSet = nSet == 0 ? m_ptsModel : (nSet == 1 ? m_ptsRotated : m_ptsProjected);
    for (int j = 0; j < pTable->GetColumns(); ++j) {
        const int nCorner = (int)(*pTable)[nSide][j];
        arPoints.Add(nCorner >= 0 && nCorner < arSet.GetSize() ? arSet[nCorner] : CQelPPoint());
    }
}

void CQelPChartShape3D::RecalcSides(const CQelPChartDiagram3D* pDiagram) {
    m_dblMinDepth = DBL_MAX;
    m_dblMaxDepth = -DBL_MAX;
    const BOOL bUpright = pDiagram == NULL || (pDiagram->m_dblYRotation >= -90.0 && pDiagram->m_dblYRotation <= 90.0);
    for (int i = 0; i < (int)m_sides.GetSize(); ++i) {
        CQelPChartSide3D& side = m_sides[i];
        CQelPPointsArray arRotated, arProjected;
        GetSidePoints(arRotated, side.m_nSideId, 1);
        GetSidePoints(arProjected, side.m_nSideId, 2);
        if (arRotated.GetSize() >= 3) ComputePlaneEquation(arRotated, side.m_plane);
        if (arProjected.GetSize() >= 3) {
            const CQelPPoint n = ComputePlaneFromPoints(arProjected[0], arProjected[1], arProjected[2]);
            side.m_normal[0] = n.x, side.m_normal[1] = n.y, side.m_normal[2] = n.z, side.m_normal[3] = 0.0;
        }
        if (arRotated.GetSize() > 0) {
            double dblSum = 0.0, dblMin = DBL_MAX, dblMax = -DBL_MAX;
            for (int j = 0; j < (int)arRotated.GetSize(); ++j) {
                dblSum += arRotated[j].z;
                dblMin = std::min(dblMin, arRotated[j].z);
                dblMax = std::max(dblMax, arRotated[j].z);
            }
            side.m_dblMeanDepth = dblSum / (double)arRotated.GetSize();
            side.m_dblMinDepth = dblMin;
            side.m_dblMaxDepth = dblMax;
        }
        side.m_rectBounds = arProjected.GetBoundsRect();
        side.m_bFrontFacing = bUpright ? side.m_plane[2] > 0.0 : side.m_plane[2] < 0.0;
        m_dblMinDepth = std::min(m_dblMinDepth, side.m_dblMinDepth);
        m_dblMaxDepth = std::max(m_dblMaxDepth, side.m_dblMaxDepth);
    }
}

void CQelPChartShape3D::ClearSideBrushes() {
    for (int i = 0; i < (int)m_sides.GetSize(); ++i) {
        m_sides[i].m_pFill = NULL;
        m_sides[i].m_pOutline = NULL;
        m_sides[i].m_pOutlineFormat = NULL;
    }
}

void CQelPChartShape3D::ResetSideAxes() {
    for (int i = 0; i < (int)m_sides.GetSize(); ++i) {
        CQelPChartSide3D& side = m_sides[i];
        side.m_nAxisLine = side.m_nGridAxes[0] = side.m_nGridAxes[1] = -1;
        side.m_nGridFlags[0] = side.m_nGridFlags[1] = 0;
    }
}

void CQelPChartShape3D::GetSideColors(int nSide, CQelPBrush*& pFill, CQelPBrush*& pOutline,
                                      QelPChartFormatLine*& pOutlineFormat) {
    (void)nSide;
    if (m_pSeries == NULL) return;
    QelPSeriesColorsPtr colors;
    QelPChartFormatSeries* pFormat = m_pSeries->PrepareColors(colors, m_nDataPointIndex);
    if (pFormat == NULL) return;
    pFill = colors.brushes[QelPSeriesColors::SeriesFill];
    pOutline = colors.brushes[QelPSeriesColors::SeriesOutline];
    pOutlineFormat = &pFormat->seriesArea.line1;
}

void CQelPChartShape3D::CollectSides(CQelPChartSideList& list, BOOL bFrontFacing) {
    if (!m_bVisible) return;
    for (int i = 0; i < (int)m_sides.GetSize(); ++i)
        if (m_sides[i].m_bFrontFacing == bFrontFacing) list.AddTail(&m_sides[i]);
}

void CQelPChartShape3D::BuildHitPolygons(int nSet) {
    if (m_hitPolygons.GetSize() != m_sides.GetSize()) m_hitPolygons.SetSize(m_sides.GetSize());
    for (int i = 0; i < (int)m_sides.GetSize(); ++i) {
        CQelPPointsArray arPoints;
        GetSidePoints(arPoints, m_sides[i].m_nSideId, nSet);
        for (int j = 0; j < (int)arPoints.GetSize(); ++j)
            arPoints[j] = CQelPPoint((float)(arPoints[j].x * 100.0), (float)(arPoints[j].y * 100.0), 0.0);
        m_hitPolygons[i].Copy(arPoints);
    }
}

void CQelPChartShape3D::SetSideHidden(int nSide, BOOL bHidden) {
    if (nSide >= 0 && nSide < m_sides.GetSize()) m_sides[nSide].m_bHidden = bHidden;
}

void CQelPChartShape3D::ScaleDepth(double dblFactor) {
    for (int i = 0; i < (int)m_ptsModel.GetSize(); ++i) m_ptsModel[i].z *= dblFactor;
}

// --- cube ---------------------------------------------------------------------

CQelPChartShape3DCube::CQelPChartShape3DCube() : m_bSide2Top(FALSE), m_bSide2Dark(FALSE) { BuildSides(); }

CQelPChartShape3DCube::CQelPChartShape3DCube(const CQelPPoint& p0, const CQelPPoint& p1, const CQelPPoint& p2,
                                             const CQelPPoint& p3, double dblDepthCentre, double dblDepth)
    : m_bSide2Top(FALSE), m_bSide2Dark(FALSE) {
    BuildSides();
    if (dblDepth < 0.0) dblDepth = p1.x - p0.x;
    const CQelPPoint corners[4] = {p0, p2, p3, p1};
    SetCorners(corners, dblDepthCentre, dblDepth);
}

CQelPChartShape3DCube::CQelPChartShape3DCube(const CQelPPoint& a, const CQelPPoint& b, double dblWidth,
                                             double dblDepthCentre, double dblDepth)
    : m_bSide2Top(FALSE), m_bSide2Dark(FALSE) {
    BuildSides();
    if (dblDepth < 0.0) dblDepth = b.x - a.x;
    const double h = dblWidth / 2.0;
    const CQelPPoint corners[4] = {CQelPPoint(a.x, a.y + h), CQelPPoint(a.x, a.y - h), CQelPPoint(b.x, b.y - h),
                                   CQelPPoint(b.x, b.y + h)};
    SetCorners(corners, dblDepthCentre, dblDepth);
}

CQelPChartShape3DCube::CQelPChartShape3DCube(const CQelPRect& rect, double dblDepthCentre, double dblDepth)
    : m_bSide2Top(FALSE), m_bSide2Dark(FALSE) {
    BuildSides();
    if (dblDepth < 0.0) dblDepth = rect.right - rect.left;
    const CQelPPoint corners[4] = {CQelPPoint(rect.left, rect.top), CQelPPoint(rect.left, rect.bottom),
                                   CQelPPoint(rect.right, rect.bottom), CQelPPoint(rect.right, rect.top)};
    SetCorners(corners, dblDepthCentre, dblDepth);
}

void CQelPChartShape3DCube::BuildSides() {
    GetCubeTopology();
    m_sides.SetSize(SideCountCube);
    for (int i = 0; i < SideCountCube; ++i) {
        m_sides[i].m_nSideId = i;
        m_sides[i].m_pShape = this;
    }
}

void CQelPChartShape3DCube::SetCorners(const CQelPPoint* pCorners, double dblDepthCentre, double dblDepth) {
    m_ptsModel.RemoveAll();
    for (int k = 0; k < 2; ++k) {
        const double z = dblDepthCentre + (k == 0 ? -dblDepth : dblDepth) / 2.0;
        for (int i = 0; i < 4; ++i) m_ptsModel.Add(CQelPPoint(pCorners[i].x, pCorners[i].y, z));
    }
}

void CQelPChartShape3DCube::CopyFrom(const CQelPChartShape3D& src) {
    CQelPChartShape3D::CopyFrom(src);
    const CQelPChartShape3DCube* pCube = DYNAMIC_DOWNCAST(CQelPChartShape3DCube, const_cast<CQelPChartShape3D*>(&src));
    if (pCube != NULL) {
        m_bSide2Top = pCube->m_bSide2Top;
        m_bSide2Dark = pCube->m_bSide2Dark;
    }
}

const CArray<CQelPChartEdge3D, const CQelPChartEdge3D&>* CQelPChartShape3DCube::GetEdges() const {
    return &GetCubeTopology().edges;
}

const CQelPMatrix* CQelPChartShape3DCube::GetSideTable() const { return &GetCubeTopology().sides; }

void CQelPChartShape3DCube::DrawSides(CQelPEngine3D* pEngine) {
    if (!m_bVisible) return;
    for (int nPass = 0; nPass < 2; ++nPass)
        for (int i = 0; i < (int)m_sides.GetSize(); ++i)
            if (m_sides[i].m_bFrontFacing == (nPass == 1)) m_sides[i].Draw(pEngine, TRUE, TRUE);
}

void CQelPChartShape3DCube::GetSideColors(int nSide, CQelPBrush*& pFill, CQelPBrush*& pOutline,
                                          QelPChartFormatLine*& pOutlineFormat) {
    CQelPChartShape3D::GetSideColors(nSide, pFill, pOutline, pOutlineFormat);
    if (m_pSeries == NULL) return;
    QelPSeriesColorsPtr colors;
    if (m_pSeries->PrepareColors(colors, m_nDataPointIndex) == NULL) return;
    int nRole = QelPSeriesColors::SeriesFill;
    switch (nSide) {
    case 1: nRole = QelPSeriesColors::DarkestFill; break;
    case 2:
        nRole = m_bSide2Top ? QelPSeriesColors::TopFill
                            : (m_bSide2Dark ? QelPSeriesColors::DarkestFill : QelPSeriesColors::SideFill);
        break;
    case 3: nRole = QelPSeriesColors::SideFill; break;
    case 4: nRole = QelPSeriesColors::TopFill; break;
    default: break;
    }
    pFill = colors.brushes[nRole];
}

// --- wall ---------------------------------------------------------------------

void CQelPChartShape3DWall::Build(int nKind, double t) {
    const CQelPChartDiagram3D* pDiagram = DiagramOf(this);
    const double s = 1.0 + t, n = -1.0 - t;
    CQelPPoint p[4];
    double zc = 0.0, d = 2.0;
    switch (nKind) {
    case KindFloor:
        p[0] = CQelPPoint(-1, -1), p[1] = CQelPPoint(1, -1), p[2] = CQelPPoint(-1, n), p[3] = CQelPPoint(1, n);
        break;
    case KindLeft:
        p[0] = CQelPPoint(n, 1), p[1] = CQelPPoint(-1, 1), p[2] = CQelPPoint(n, n), p[3] = CQelPPoint(-1, n);
        break;
    case KindRight:
        p[0] = CQelPPoint(1, 1), p[1] = CQelPPoint(s, 1), p[2] = CQelPPoint(1, n), p[3] = CQelPPoint(s, n);
        break;
    case KindBackZ:
    case KindFrontZ: {
        const BOOL bLeft = pDiagram != NULL && pDiagram->IsWallVisible(KindLeft);
        const BOOL bRight = pDiagram != NULL && pDiagram->IsWallVisible(KindRight);
        const double l = bLeft ? n : -1.0, r = bRight ? s : 1.0;
        p[0] = CQelPPoint(l, 1), p[1] = CQelPPoint(r, 1), p[2] = CQelPPoint(l, n), p[3] = CQelPPoint(r, n);
        zc = nKind == KindBackZ ? 1.0 + t / 2.0 : -1.0 - t / 2.0;
        d = t;
        break;
    }
    default: break;
    }
    const CQelPPoint corners[4] = {p[0], p[2], p[3], p[1]};
    SetCorners(corners, zc, d);
    for (int i = 0; i < (int)m_sides.GetSize(); ++i) m_sides[i].m_bWallSide = TRUE;
    for (int i = 0; i + 1 < (int)m_ptsModel.GetSize(); i += 2) {
        const CQelPPoint pt = m_ptsModel[i];
        m_ptsModel[i] = m_ptsModel[i + 1];
        m_ptsModel[i + 1] = pt;
    }
    m_nWallKind = nKind;
    if (pDiagram != NULL) ScaleDepth(pDiagram->m_dblThickness);
}

BOOL CQelPChartShape3DWall::GetAxisLine(int nAxisId, CQelPPoint& pt1, CQelPPoint& pt2) const {
    if (m_pChart == NULL) return FALSE;
    for (int i = 0; i < (int)m_sides.GetSize(); ++i) {
        const CQelPChartSide3D& side = m_sides[i];
        if (side.m_nAxisLine != nAxisId || m_pChart->GetChartAxis(nAxisId) == NULL) continue;
        CQelPPointsArray c;
        GetSidePoints(c, side.m_nSideId, 0);
        if (c.GetSize() < 4) return FALSE;
        int a = 1, b = 0;
        const int nSide = side.m_nSideId;
        switch (m_nWallKind) {
        case KindFloor:
            if (nSide == 5)
                a = 1, b = 2;
            else if (nSide == 3)
                a = 0, b = 1;
            else if (nSide == 0)
                a = 0, b = 3;
            else if (nSide == 2)
                a = 3, b = 2;
            break;
        case KindLeft:
            if (nSide == 0) a = 0, b = 1;
            break;
        case KindBackZ:
            if (nSide == 2) a = 2, b = 1;
            break;
        case KindRight:
            if (nSide == 5) a = 2, b = 3;
            break;
        case KindFrontZ:
            if (nSide == 2) a = 3, b = 0;
            break;
        default: break;
        }
        pt1 = c[a];
        pt2 = c[b];
        if (m_pChart->GetChartAxis(nAxisId)->IsVertical() && pt1.y < -1.0) pt1.y = -1.0;
        return TRUE;
    }
    return FALSE;
}

void CQelPChartShape3DWall::GetSideColors(int nSide, CQelPBrush*& pFill, CQelPBrush*& pOutline,
                                          QelPChartFormatLine*& pOutlineFormat) {
    CQelPChartDiagram3D* pDiagram = DiagramOf(this);
    if (pDiagram == NULL) return;
    CQelPChartTheme& theme = m_pChart->GetColorTheme();
    QelPChartFormatArea& format = pDiagram->m_wallFormat;
    const int nColumn = m_nWallKind == KindFloor ? 0 : (m_nWallKind == KindLeft || m_nWallKind == KindRight ? 1 : 2);
    QelPChartFormatLine& line = nColumn == 0 ? format.line2 : (nColumn == 1 ? format.line3 : format.line1);
    pOutlineFormat = &line;
    pOutline = line.brush.IsEmpty() ? &theme.brushes[16] : &line.brush;
    // Format brush / theme brush by side row and wall column.
    static const int kBrushes[4][3][2] = {
        {{3, 22}, {1, 23}, {0, 24}},   // sides 0 and 5
        {{4, 25}, {7, 28}, {10, 31}},  // side 4
        {{5, 26}, {8, 29}, {11, 32}},  // sides 2 and 3
        {{6, 27}, {9, 30}, {12, 33}},  // side 1
    };
    const int nRow = (nSide == 0 || nSide == 5) ? 0 : (nSide == 4 ? 1 : ((nSide == 2 || nSide == 3) ? 2 : 3));
    CQelPBrush& brush = format.brushes[kBrushes[nRow][nColumn][0]];
    pFill = brush.IsEmpty() ? &theme.brushes[kBrushes[nRow][nColumn][1]] : &brush;
}
