// The solids a 3-D chart draws (columns, bars, walls, the floor): shapes of
// planar sides. CQelPChartShape3D keeps its corners as model, rotated and
// projected point sets, its sides (CQelPChartSide3D) with their planes, depth
// ranges and screen bounds, and a 2-D polygon per side for hit tests.
// CQelPChartShape3DCube is the eight-corner box of 3-D columns and bars,
// CQelPChartShape3DWall the box of a wall or the floor of the 3-D diagram.
//
// Sides are drawn far to near: each side holds the sides that must be drawn
// before it (its draw-before list, filled by the chart's depth ordering), and
// drawing a side first draws those, once each per pass, through an explicit
// stack. A wall side draws its fill and edges by the diagram's visible-parts
// bits; the axis lines, grid lines and stripes the axes draw on wall sides
// come with the axes' side drawing.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <float.h>

#include "CQelPChartEdge3D.h"
#include "CQelPMatrix.h"
#include "CQelPPoint.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"

class CQelPBrush;
class CQelPChartDiagram3D;
class CQelPChartSeries;
class CQelPChartShape3D;
class CQelPChartVisualObject;
class CQelPEngine3D;
struct QelPChartFormatLine;

class CQelPChartSide3D;
// Sides of one drawing pass; the list owns none of them.
typedef CTypedPtrList<CPtrList, CQelPChartSide3D*> CQelPChartSideList;

class CQelPChartSide3D {
public:
    CQelPChartSide3D();
    CQelPChartSide3D(const CQelPChartSide3D& src) { CopyFrom(src); }
    CQelPChartSide3D& operator=(const CQelPChartSide3D& src) {
        CopyFrom(src);
        return *this;
    }
    virtual ~CQelPChartSide3D() {}

    // Draws the draw-before sides, then this one (filled only when front
    // facing); each side once until ResetDrawn.
    virtual void Draw(CQelPEngine3D* pEngine, BOOL bFill, BOOL bOutline);
    // The shape of the first side, this one or one drawn before it, whose
    // projected bounds hold the point.
    virtual BOOL HitTest(const CQelPPoint& pt, CQelPChartShape3D*& pShape);

    // Everything but the draw-before list and the drawn flag.
    void CopyFrom(const CQelPChartSide3D& src);
    // z of the plane at (x, y); the mean depth for a plane seen edge-on.
    double GetDepthAt(double x, double y) const;
    // The overlap of the two sides' hit polygons, divided by 100; FALSE for
    // sides without shape, hidden ones, sides of one shape facing alike and
    // polygons that do not overlap.
    BOOL Intersect(const CQelPChartSide3D& other, CQelPPoint& pt) const;
    // Clears the drawn flag; the draw-before list too unless kept.
    void ResetDrawn(BOOL bKeepList = FALSE);

    BOOL m_bHidden;
    BOOL m_bFrontFacing;
    double m_dblMeanDepth;
    double m_dblMinDepth;
    double m_dblMaxDepth;
    double m_plane[4];   // a x + b y + c z + d = 0 through the rotated corners
    double m_normal[4];  // unit normal through the projected corners
    CQelPRect m_rectBounds;
    BOOL m_bWallSide;
    int m_nAxisLine;     // axis id of the line on this side, -1
    int m_nGridAxes[2];  // axis ids of the grid on this side, -1
    int m_nGridFlags[2];
    CQelPChartSideList m_lstDrawBefore;
    BOOL m_bDrawn;
    int m_nSideId;
    CQelPChartShape3D* m_pShape;  // not owned
    CQelPBrush* m_pFill;          // looked up on first drawing
    CQelPBrush* m_pOutline;
    QelPChartFormatLine* m_pOutlineFormat;

private:
    // One side without its draw-before list.
    void Paint(CQelPEngine3D* pEngine, BOOL bFill, BOOL bOutline);
    // A wall side's axes: the axis whose line lies on the side draws its line
    // and ticks, then the two grid axes their stripes and their grid lines,
    // each on the near wall as its grid flag says.
    void PaintWallAxes(CQelPEngine3D* pEngine);
};

class CQelPChartShape3D : public CObject {
    DECLARE_DYNAMIC(CQelPChartShape3D)

public:
    CQelPChartShape3D();
    virtual ~CQelPChartShape3D() {}
    void Serialize(CArchive& ar) override { (void)ar; }

    virtual void CopyFrom(const CQelPChartShape3D& src);
    virtual void SetProjectedPoints(const CQelPPointsArray& arPoints) { m_ptsProjected.Copy(arPoints); }
    virtual void SetRotatedPoints(const CQelPPointsArray& arPoints) { m_ptsRotated.Copy(arPoints); }
    // The corners of a side from set 0 model, 1 rotated, 2 projected; a zero
    // point for a corner outside the set.
    virtual void GetSidePoints(CQelPPointsArray& arPoints, int nSide, int nSet) const;
    // Every kind of shape has its own topology and drawing order.
    virtual const CArray<CQelPChartEdge3D, const CQelPChartEdge3D&>* GetEdges() const = 0;
    virtual const CQelPMatrix* GetSideTable() const = 0;
    virtual int GetSideCount() const = 0;
    virtual void DrawSides(CQelPEngine3D* pEngine) = 0;
    // Planes, normals, depth ranges, bounds and facing of every side.
    virtual void RecalcSides(const CQelPChartDiagram3D* pDiagram);
    virtual void ClearSideBrushes();
    virtual void ResetSideAxes();
    virtual void GetSideColors(int nSide, CQelPBrush*& pFill, CQelPBrush*& pOutline,
                               QelPChartFormatLine*& pOutlineFormat);
    // Appends the sides facing as asked; nothing for an invisible shape.
    virtual void CollectSides(CQelPChartSideList& list, BOOL bFrontFacing);
    // One polygon a side: x and y times 100 at float precision, z 0.
    virtual void BuildHitPolygons(int nSet);

    void SetSideHidden(int nSide, BOOL bHidden);
    void ScaleDepth(double dblFactor);

    CQelPChartSeries* m_pSeries;  // colours the shape; not owned
    int m_nDataPointIndex;
    double m_dblMinDepth;
    double m_dblMaxDepth;
    BOOL m_bVisible;
    CQelPPointsArray m_ptsModel;
    CQelPPointsArray m_ptsRotated;
    CQelPPointsArray m_ptsProjected;
    CArray<CQelPChartSide3D, const CQelPChartSide3D&> m_sides;
    CArray<CQelPPointsArray, const CQelPPointsArray&> m_hitPolygons;
    CQelPChartVisualObject* m_pChart;  // walls; not owned
};

class CQelPChartShape3DCube : public CQelPChartShape3D {
    DECLARE_DYNCREATE(CQelPChartShape3DCube)

public:
    enum { SideCountCube = 6 };

    // No corners.
    CQelPChartShape3DCube();
    // Corners 0..3 = p0, p2, p3, p1 at zc - d/2, 4..7 at zc + d/2; a
    // negative depth is p1.x - p0.x.
    CQelPChartShape3DCube(const CQelPPoint& p0, const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& p3,
                          double dblDepthCentre, double dblDepth);
    // A bar from a to b, w wide across; a negative depth is b.x - a.x.
    CQelPChartShape3DCube(const CQelPPoint& a, const CQelPPoint& b, double dblWidth, double dblDepthCentre,
                          double dblDepth);
    // Corners (left, top), (left, bottom), (right, bottom), (right, top); a
    // negative depth is right - left.
    CQelPChartShape3DCube(const CQelPRect& rect, double dblDepthCentre, double dblDepth);

    void CopyFrom(const CQelPChartShape3D& src) override;
    const CArray<CQelPChartEdge3D, const CQelPChartEdge3D&>* GetEdges() const override;
    const CQelPMatrix* GetSideTable() const override;
    int GetSideCount() const override { return SideCountCube; }
    // Back-facing sides first, then front-facing ones.
    void DrawSides(CQelPEngine3D* pEngine) override;
    void GetSideColors(int nSide, CQelPBrush*& pFill, CQelPBrush*& pOutline,
                       QelPChartFormatLine*& pOutlineFormat) override;

    BOOL m_bSide2Top;
    BOOL m_bSide2Dark;

protected:
    void BuildSides();
    void SetCorners(const CQelPPoint* pCorners, double dblDepthCentre, double dblDepth);
};

class CQelPChartShape3DWall : public CQelPChartShape3DCube {
    DECLARE_DYNCREATE(CQelPChartShape3DWall)

public:
    enum Kind { KindNone = -1, KindFloor = 0, KindLeft = 1, KindBackZ = 2, KindRight = 3, KindFrontZ = 4 };

    CQelPChartShape3DWall() : m_nWallKind(KindNone) {}

    // The box of a wall kind, t thick, outward wound, z times the diagram's
    // thickness.
    void Build(int nKind, double dblThickness);
    // The model points of the line of an axis on this wall; FALSE without a
    // chart or without a side carrying the axis.
    BOOL GetAxisLine(int nAxisId, CQelPPoint& pt1, CQelPPoint& pt2) const;
    void GetSideColors(int nSide, CQelPBrush*& pFill, CQelPBrush*& pOutline,
                       QelPChartFormatLine*& pOutlineFormat) override;

    int m_nWallKind;
};
