// The records of a surface series' triangles: CQelPChartSurfaceTriangle (one
// half of a grid cell, with its projection, depth range, plane and edge
// lines), CQelPChartSurfaceLevel (the polygon of one level band inside a
// triangle, with the brushes of its level) and CQelPChartSurfaceTriangleID
// (a triangle found again by series and index). CompareAngles and
// SortPointsAroundCentroid put the points of a band polygon in order.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <vector>

#include "CQelPPoint.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"

class CQelPBrush;
class CQelPChartSeries;

class CQelPChartSurfaceLevel {
public:
    CQelPChartSurfaceLevel()
        : m_nLevel(0),
          m_pFill(NULL),
          m_pLine(NULL),
          m_pBackFill(NULL),
          m_pBackLine(NULL),
          m_dblScale(1.0),
          m_nReserved(0) {}

    CQelPPointsArray m_arPoints;  // 3-D points of the band, projected once cut
    CQelPPointsArray m_arNext;    // crossing points the next band starts from
    int m_nLevel;
    CQelPBrush* m_pFill;  // the level's brushes (front and back side), not owned
    CQelPBrush* m_pLine;
    CQelPBrush* m_pBackFill;
    CQelPBrush* m_pBackLine;
    double m_dblScale;
    int m_nReserved;
};

// An edge of a projected triangle: y = slope x + intercept, or, vertical,
// x = intercept.
struct QelSurfaceEdgeLine {
    double slope;
    double intercept;
    BOOL vertical;
    // Both ends within the tolerance of the line.
    BOOL Holds(const CQelPPoint& p1, const CQelPPoint& p2, double dblTolerance) const;
};

class CQelPChartSurfaceTriangle {
public:
    CQelPChartSurfaceTriangle();

    // The band polygons, their projection and bounds forgotten.
    void ResetGeometry();
    // The edges 0-1, 1-2 and 2-0 of the projected triangle; an empty
    // triangle keeps its old lines.
    void CalcEdgeLines();
    // The depth of the triangle's plane at a screen point; an edge-on
    // triangle answers its mean depth.
    double GetDepthAt(double x, double y) const;
    // The edge (p1, p2) lies on grid line k or k + 1 (k 1 for the first
    // triangle of a cell, else 0); FALSE for a skipped triangle.
    BOOL IsGridEdge(const CQelPPoint& p1, const CQelPPoint& p2) const;

    CQelPPoint m_vertices[3];                        // normalised 3-D positions (y the height)
    BOOL m_bEmpty;                                   // a corner is missing: skipped everywhere
    BOOL m_bFirstOfCell;                             // the first triangle (A, C, B) of its cell
    double m_dblReserved;                            // 1.0
    std::vector<CQelPChartSurfaceLevel> m_arLevels;  // ascending levels
    CQelPPoint m_projected[3];                       // the vertices rotated and projected
    CQelPRect m_rectBounds;                          // around the projected vertices
    double m_dblMinDepth;                            // of the projected vertices, DBL_MAX before any
    double m_dblMaxDepth;                            // -DBL_MAX before any
    double m_plane[4];                               // a x + b y + c z + d = 0 through the projected vertices
    CQelPPoint m_normal;                             // (a, b, c) normalised
    BOOL m_bBackFacing;                              // the normal's z below -2^-52
    BOOL m_bDrawn;                                   // drawn in the current pass
    int m_nCellIndex;                                // the cell's first point, -1
    int m_nTriangleIndex;                            // in the series' array, -1
    QelSurfaceEdgeLine m_edges[3];
    // With the diagram's lighting on: the unit normal of the rotated
    // triangle facing the viewer (its vertices taken in reverse order when
    // it faces away) and its diffuse term; all 0 otherwise.
    double m_shading[4];
};

// A triangle found again: its index, series and position.
class CQelPChartSurfaceTriangleID {
public:
    CQelPChartSurfaceTriangleID() : m_nTriangle(-1), m_pSeries(NULL), m_nSeriesIndex(-1) {}

    int m_nTriangle;
    CQelPChartSeries* m_pSeries;  // not owned
    int m_nSeriesIndex;
    CArray<int, int> m_arIndexes;
};

// The order of two points around the origin by their angle: 1 when b's
// angle is the larger (the sign of b.y a.x - a.y b.x for points less than
// half a turn apart), -1 when a's is, 0 for one direction.
int CompareAngles(const CQelPPoint& a, const CQelPPoint& b);
// The points put in order by angle around their centroid (x and y only),
// the largest angle first.
void SortPointsAroundCentroid(CQelPPointsArray& arPoints);
