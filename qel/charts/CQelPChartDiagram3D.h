// CQelPChartDiagram3D: the plot box of a 3-D chart seen from an angle: its
// rotation, perspective, thickness and zoom, the wall format, the eight
// corners of the model box x, y in [-1, 1], z in [-thickness, thickness],
// its twelve edges with the axes they carry, the five walls, the matrices
// that take model points to the screen and the rendering engine every 3-D
// polygon and line is drawn through.
//
// The diagram carries its setters, the edge-to-axis assignment, the walls,
// the rotation and fitting matrices with the projection both ways, the
// box's layout in the diagram rectangle and the flat or shaped wall drawing.
// The margins for the axes' labels around the box grow with the axes' 3-D
// layout (at most kMaxLayoutPasses passes). Lighting (off by default) gives
// surface triangles their shading values (CalcShading); the engines draw
// with the brushes' colours and set no lighting of their own.
#pragma once
#include <afx.h>

#include "CQelPChartEdge3D.h"
#include "CQelPChartShape3D.h"
#include "CQelPMatrix4x4.h"
#include "CQelPPoint.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"
#include "QelPChartFormatArea.h"

class CQelPBrush;
class CQelPChartAxis;
class CQelPChartVisualObject;
class CQelPEngine3D;
class CQelPGraphicsManager;

class CQelPChartDiagram3D {
public:
    enum { CornerCount = 8, EdgeCount = 12, WallCount = 5 };
    // Bits of the visible parts.
    enum VisiblePart {
        ZWallFill = 0x01,
        ZWallOutline = 0x02,
        XYWallFill = 0x04,
        XYWallOutline = 0x08,
        FloorFill = 0x10,
        FloorOutline = 0x20,
        AllParts = 0x3F,
    };

    CQelPChartDiagram3D();
    virtual ~CQelPChartDiagram3D();

    virtual CQelPEngine3D* GetEngine() const { return m_pEngine; }
    // The engine begins, then the chart's OnAfterBegin3DDraw; nothing
    // without an engine.
    virtual void BeginDraw3D(CQelPGraphicsManager* pGM);
    // The chart's OnBeforeEnd3DDraw, then the engine ends.
    virtual void EndDraw3D(CQelPGraphicsManager* pGM);
    // With walls not drawn as shapes: the floor, then the walls.
    virtual void DrawWallsAndFloor(CQelPGraphicsManager* pGM, BOOL bFill, BOOL bOutline);
    virtual void DrawWalls(CQelPGraphicsManager* pGM, BOOL bFill, BOOL bOutline);
    virtual void DrawFloor(CQelPGraphicsManager* pGM, BOOL bFill, BOOL bOutline);
    // The diagram rectangle (the chart's less the margins, also the chart's
    // plot rectangle), the box rebuilt when asked, the engine's viewport,
    // the fit, the projected corners and the walls' projections.
    virtual void AdjustLayout(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram);
    // With walls as shapes: every visible wall, back sides first.
    virtual void DrawWallShapes(CQelPGraphicsManager* pGM);
    // The flat wall behind the axis of the key.
    virtual void DrawWall(CQelPGraphicsManager* pGM, int nAxisKey, const CQelPBrush& brFill, const CQelPBrush& brLine,
                          double dblWidth, BOOL bFill, BOOL bOutline);
    // The closed outline through the engine, leaving out edges that lie on
    // the X, Y or Z axis line.
    virtual void DrawPolygonEdges(const CQelPPointsArray& arPoints, const CQelPBrush& brLine, double dblWidth);
    // Deletes an owned engine; the diagram has none after.
    virtual void ReleaseEngine();

    void SetChart(CQelPChartVisualObject* pChart) { m_pChart = pChart; }
    CQelPChartVisualObject* GetChart() const { return m_pChart; }

    // X normalised to [0, 360) and stored plus 90, Y within [-90, 90],
    // perspective within [0, 1]; the box is rebuilt before the next layout,
    // the chart marked dirty and the edge axes assigned again.
    void SetRotation(double dblXRotation, double dblYRotation, double dblPerspective);
    // The X rotation as set (the stored one less 90).
    double GetXRotation() const;
    // Within [0.01, 1]; the corners are rebuilt with the new depth and the
    // chart is marked dirty; a change below 2^-51 is none.
    void SetThickness(double dblThickness);
    // Within [0.1, 10]; refits.
    void SetZoom(double dblZoom);
    // Swaps the X and value axes' edges (bar charts).
    void SetXHorizontal(BOOL bHorizontal);
    // How the chart's series share the depth: GroupingAuto lets the series
    // decide (else the default flag), GroupingShared puts them all in one
    // depth slot, GroupingSeparate gives each series a slot of its own.
    enum Grouping { GroupingAuto = 0, GroupingShared = 1, GroupingSeparate = 2 };
    void SetGrouping(int nGrouping, BOOL bDefaultGrouped = TRUE) {
        m_nGrouping = nGrouping;
        m_bDefaultGrouped = bDefaultGrouped;
        MarkChartDirty();
    }
    int GetGrouping() const { return m_nGrouping; }
    BOOL IsDefaultGrouped() const { return m_bDefaultGrouped; }
    void SetVisibleParts(int nParts, BOOL bRedraw = FALSE);
    // A new engine from CreateEngine3D unless the present one has that kind
    // and mode; before Windows Vista the mode is always 0. A new engine
    // rebuilds the box and marks the chart dirty, redrawing it when asked
    // (not from inside the chart's own paint).
    void SetEngine(int nKind, int nMode, BOOL bRedraw = TRUE);
    // The depth factor, or 2 for 3-D areas and 1 otherwise when automatic.
    double GetDepthScale() const;
    // z times the depth factor, y times the height factor, rotated; with
    // project, onto the screen around the centre ((-1, -1): the middle of
    // the diagram rectangle).
    CQelPPoint TransformPoint(const CQelPPoint& pt, const CQelPPoint& ptCentre = CQelPPoint(-1.0, -1.0),
                              BOOL bProject = TRUE) const;
    CQelPPoint TransformPointScaled(const CQelPPoint& pt, double dblDepthFactor, const CQelPPoint& ptCentre,
                                    BOOL bProject) const;
    CQelPPoint ProjectToScreen(const CQelPPoint& pt, const CQelPPoint& ptCentre) const;
    // ProjectToScreen reversed (back to rotated model space).
    CQelPPoint ScreenToModel(const CQelPPoint& pt, const CQelPPoint& ptCentre) const;
    // The shape's projected points, with flat its rotated ones, its sides.
    void TransformShape(CQelPChartShape3D* pShape, BOOL bFlat) const;
    // The edge keys by the X angle (when it changed, or forced).
    void UpdateEdgeAxes(BOOL bForce);
    // The two model points of the axis' line: from the walls when they are
    // shapes, else the corners of its edge; FALSE and zero points without
    // one.
    BOOL GetAxisLine(int nAxisKey, CQelPPoint& pt1, CQelPPoint& pt2) const;
    BOOL IsWallVisible(int nIndex) const;
    CQelPChartShape3DWall* GetWall(int nIndex) const;
    // Back-facing sides of the visible walls into the first list, front
    // facing ones into the second.
    void CollectWallSides(CQelPChartSideList& lstBack, CQelPChartSideList& lstFront);
    // M0 and its inverse from the rotation, perspective and depth factor.
    void RebuildRotation();
    // M1 and its inverse from the model box and the diagram rectangle.
    void Fit();
    // The first edge carrying the axis id, -1 when none.
    int FindEdge(int nAxisKey) const;
    // The model corner starting the axis' edge (0) or its first (1) or second
    // (2) neighbour; a zero point when there is none.
    CQelPPoint GetEdgeCorner(int nAxisKey, int nWhich) const;

    // Lighting: on or off (the chart marked dirty), and the direction
    // towards the light in rotated space (normalised; a zero vector is
    // refused). The default light shines from the viewer, (0, 0, -1):
    // rotated z grows away from the viewer.
    void SetLighting(BOOL bLighting);
    BOOL IsLighting() const { return m_bLighting; }
    // The options the 3-D pass reads: the back sides of a see-through chart
    // drawn too, and the wall mode that asks for every side sorted.
    BOOL MergesSeeThroughSides() const { return m_nOptions[0] != 0; }
    BOOL SortsSidesForWalls() const { return m_nOptions[1] != 0; }
    BOOL SetLightDirection(const CQelPPoint& ptDirection);
    const CQelPPoint& GetLightDirection() const { return m_ptLightDirection; }
    // The shading values of a model triangle, its corners in the order
    // given: the unit normal of the rotated triangle ((1 - 0) x (2 - 0),
    // shading[0..2]) and its diffuse term, the normal's cosine to the light
    // direction, at least 0 (shading[3]). FALSE, and every value 0, for a
    // triangle without area.
    BOOL CalcShading(const CQelPPoint& pt0, const CQelPPoint& pt1, const CQelPPoint& pt2, double shading[4]) const;

    QelPChartFormatArea m_wallFormat;  // walls and floor; empty brushes: the theme's
    double m_dblXRotation;             // degrees, normalised, plus 90
    double m_dblYRotation;             // degrees, [-90, 90]
    double m_dblZRotation;             // degrees, fixed 270
    double m_dblPerspective;           // 0 parallel .. 1 strongest
    double m_dblLastEdgeAngle;         // X angle of the last edge assignment
    BOOL m_bXHorizontal;               // the X axis along the front edge
    int m_nGrouping = GroupingAuto;    // Grouping
    BOOL m_bDefaultGrouped = TRUE;     // GroupingAuto when no series decides
    double m_dblHeightFactor;          // multiplies model y
    double m_dblDepthFactor;           // 0: automatic (2 for 3-D areas, else 1)
    double m_dblThickness;             // half depth of the box
    double m_dblReserved1;             // kept, not read
    double m_dblZoom;                  // scale of the fitted projection
    CQelPPoint m_ptScreenOffset;       // added to every projected point
    double m_dblReserved2;             // kept, not read
    BOOL m_bUniformFit;                // one scale for x and y
    BOOL m_bFixedAngleMode;            // edge assignment at the angle 10 (OpenGL, flat walls)
    int m_nVisibleParts;               // VisiblePart bits
    BOOL m_bWallsAsShapes;             // walls drawn with the series shapes
    // Read by the chart implementations' 3-D pass, not by the diagram:
    // [0] (1) a see-through chart draws its shapes' back sides too; [1] (0)
    // the wall mode that has an engine which does not order its drawing
    // sort every side and draw it whole; [2] (0) kept.
    int m_nOptions[3];
    BOOL m_bRecalc;                       // rotation and box to rebuild
    BOOL m_bEngineCreated;                // a new engine: set by SetEngine, cleared by the surface order
    BOOL m_bFloorPlaneMode;               // walls tell the engine their plane
    CQelPMatrix4x4 m_matRotation;         // M0: rotation and perspective
    CQelPMatrix4x4 m_matFit;              // M1: into the diagram rectangle
    CQelPMatrix4x4 m_matRotationInv;      // M2
    CQelPMatrix4x4 m_matFitInv;           // M3
    CQelPRect m_rectDiagram;              // the chart's diagram rectangle less the margins
    CQelPPoint m_ptMargins;               // x and y room for axis labels
    CQelPPoint m_corners[CornerCount];    // model corners
    CQelPChartEdge3D m_edges[EdgeCount];  // box edges
    int m_nSideWall1;                     // index of a visible side wall, -1
    int m_nSideWall2;
    CQelPPointsArray m_ptsProjected;  // screen points of the corners
    BOOL m_bOwnsEngine;               // the engine is deleted with the diagram
    double m_dblWallThickness;        // the largest axis extent in model units
    double m_dblBoxXMin, m_dblBoxXMax, m_dblBoxYMin, m_dblBoxYMax, m_dblBoxZMin, m_dblBoxZMax;
    CQelPPoint m_ptBoxCentre;       // middle of the rotated box, z 0
    BOOL m_bLighting;               // surface triangles get shading values
    CQelPPoint m_ptLightDirection;  // towards the light, rotated space, unit length

    CQelPChartVisualObject* m_pChart;            // not owned
    CQelPEngine3D* m_pEngine;                    // owned when m_bOwnsEngine
    CQelPChartShape3DWall* m_pWalls[WallCount];  // floor, left, z > 1, right, z < -1; NULL until built

    // Layout passes of AdjustLayout while the margins grow.
    enum { kMaxLayoutPasses = 10 };

private:
    // Steps of AdjustLayout: the box in the rectangle less the margins; one
    // axis on its edge with its scale and labels.
    void LayOutBox(const CQelPRect& rectDiagram);
    void LayOutAxis(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis);
    // The unit box's corners, z times the thickness.
    void ResetCorners();
    // Five walls with their visibility, sides and boxes for the X angle.
    void RebuildWalls();
    void MarkChartDirty();
    CQelPPoint GetDiagramCentre() const;
};
