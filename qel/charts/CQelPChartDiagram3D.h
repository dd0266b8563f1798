// CQelPChartDiagram3D: the plot box of a 3-D chart seen from an angle: its
// rotation, perspective, thickness and zoom, the wall format, the eight
// corners of the model box x, y in [-1, 1], z in [-thickness, thickness]
// and its twelve edges, and the matrices that take model points to the
// screen.
//
// This class carries the diagram's members with their defaults, the box's
// corners and edges, and the rotation, thickness and zoom setters with their
// limits. The chart it belongs to, the rendering engine, the wall shapes, the
// projection and fitting, the edge-to-axis assignment and the drawing are
// completed with the chart object, the 3-D engine and the 3-D shapes.
#pragma once
#include <afx.h>

#include "CQelPChartEdge3D.h"
#include "CQelPMatrix4x4.h"
#include "CQelPPoint.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"
#include "QelPChartFormatArea.h"

class CQelPChartDiagram3D {
public:
    enum { CornerCount = 8, EdgeCount = 12 };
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
    virtual ~CQelPChartDiagram3D() {}

    // X normalised to [0, 360) and stored plus 90, Y within [-90, 90],
    // perspective within [0, 1]; the box is rebuilt before the next layout.
    void SetRotation(double dblXRotation, double dblYRotation, double dblPerspective);
    // The X rotation as set (the stored one less 90).
    double GetXRotation() const;
    // Within [0.01, 1]; the corners are rebuilt with the new depth.
    void SetThickness(double dblThickness);
    // Within [0.1, 10].
    void SetZoom(double dblZoom);
    // The first edge carrying the axis id, -1 when none.
    int FindEdge(int nAxisKey) const;
    // The model corner starting the axis' edge (0) or its first (1) or second
    // (2) neighbour; a zero point when there is none.
    CQelPPoint GetEdgeCorner(int nAxisKey, int nWhich) const;

    QelPChartFormatArea m_wallFormat;  // walls and floor; empty brushes: the theme's
    double m_dblXRotation;             // degrees, normalised, plus 90
    double m_dblYRotation;             // degrees, [-90, 90]
    double m_dblZRotation;             // degrees, fixed 270
    double m_dblPerspective;           // 0 parallel .. 1 strongest
    double m_dblLastEdgeAngle;         // X angle of the last edge assignment
    BOOL m_bXHorizontal;               // the X axis along the front edge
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
    int m_nOptions[3];                 // kept, not read
    BOOL m_bRecalc;                    // rotation and box to rebuild
    BOOL m_bEngineCreated;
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
    CQelPPoint m_ptBoxCentre;  // middle of the rotated box, z 0

private:
    // The unit box's corners, z times the thickness.
    void ResetCorners();
};
