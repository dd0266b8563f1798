// Geometries: the shapes a graphics manager fills, outlines, clips to and
// combines. Each kind is a graphics resource that the manager realises as a GDI
// region or a Direct2D geometry and tells apart by its run-time class:
//   CQelPRectangleGeometry, CQelPRoundedRectangleGeometry, CQelPEllipseGeometry,
//   CQelPPolygonGeometry (points, closed flag, straight or Bezier-chain edges),
//   CQelPSplineGeometry (cubic Bezier control points built through points),
//   CQelPComplexGeometry (a start point and owned line, Bezier and arc
//   segments).
// The geometries are small and always used together, so they share this file.
//
// Clear, SetPoints and Scale release the realised geometry. The Add operations
// of the complex geometry only append: a caller that extends a geometry that
// has already been drawn releases it first (Destroy) or builds a new one.
#pragma once
#include <afxcoll.h>
#include <afxwin.h>

#include "CQelPEllipse.h"
#include "CQelPGraphicsResource.h"
#include "CQelPPointsArray.h"
#include "CQelPRoundedRect.h"

class CQelPGeometry : public CQelPGraphicsResource {
    DECLARE_DYNAMIC(CQelPGeometry)

public:
    CQelPGeometry() : winding(TRUE) {}
    CQelPGeometry(const CQelPGeometry& other) : CQelPGraphicsResource(other), winding(other.winding) {}
    virtual ~CQelPGeometry() {}

    void Destroy(BOOL bDetach = TRUE) override;
    // The bounds as the realising manager computes them; all zero without one.
    virtual CQelPRect GetBoundingRect();
    // Releases the realised geometry and scales about the centre (the complex
    // geometry is left unchanged).
    virtual void Scale(double sx, double sy, const CQelPPoint& ptCenter) { (void)sx, (void)sy, (void)ptCenter; }

    BOOL IsWinding() const { return winding; }
    void SetWinding(BOOL b) {
        if (winding != b) {
            Destroy(TRUE);
            winding = b;
        }
    }

protected:
    BOOL winding;  // non-zero winding fill rule (FALSE: alternate)
};

class CQelPRectangleGeometry : public CQelPGeometry {
    DECLARE_DYNAMIC(CQelPRectangleGeometry)

public:
    explicit CQelPRectangleGeometry(const CQelPRect& rect = CQelPRect()) : m_rect(rect) {}
    virtual ~CQelPRectangleGeometry() { Destroy(TRUE); }

    BOOL IsNull() const override { return m_rect.IsRectNull() && handle == NULL; }
    void Scale(double sx, double sy, const CQelPPoint& ptCenter) override;
    const CQelPRect& GetRectangle() const { return m_rect; }
    void SetRectangle(const CQelPRect& rect) {
        Destroy(TRUE);
        m_rect = rect;
    }

protected:
    CQelPRect m_rect;
};

class CQelPRoundedRectangleGeometry : public CQelPGeometry {
    DECLARE_DYNAMIC(CQelPRoundedRectangleGeometry)

public:
    explicit CQelPRoundedRectangleGeometry(const CQelPRoundedRect& rect = CQelPRoundedRect()) : m_rect(rect) {}
    virtual ~CQelPRoundedRectangleGeometry() { Destroy(TRUE); }

    BOOL IsNull() const override { return m_rect.rect.IsRectEmpty() || m_rect.radiusX == 0.0 || m_rect.radiusY == 0.0; }
    void Scale(double sx, double sy, const CQelPPoint& ptCenter) override;
    const CQelPRoundedRect& GetRoundedRect() const { return m_rect; }

protected:
    CQelPRoundedRect m_rect;
};

class CQelPEllipseGeometry : public CQelPGeometry {
    DECLARE_DYNAMIC(CQelPEllipseGeometry)

public:
    explicit CQelPEllipseGeometry(const CQelPEllipse& ellipse = CQelPEllipse()) : m_ellipse(ellipse) {}
    explicit CQelPEllipseGeometry(const CQelPRect& rect) : m_ellipse(rect) {}
    virtual ~CQelPEllipseGeometry() { Destroy(TRUE); }

    BOOL IsNull() const override { return (m_ellipse.radiusX <= 0.0 || m_ellipse.radiusY <= 0.0) && handle == NULL; }
    void Scale(double sx, double sy, const CQelPPoint& ptCenter) override;
    const CQelPEllipse& GetEllipse() const { return m_ellipse; }

protected:
    CQelPEllipse m_ellipse;
};

class CQelPPolygonGeometry : public CQelPGeometry {
    DECLARE_DYNAMIC(CQelPPolygonGeometry)

public:
    CQelPPolygonGeometry() : m_bClosed(TRUE), m_nCurveType(0) {}
    CQelPPolygonGeometry(const CQelPPointsArray& points, BOOL bClosed = TRUE, int nCurveType = 0);
    virtual ~CQelPPolygonGeometry() { Destroy(TRUE); }

    BOOL IsNull() const override { return m_arPoints.GetSize() == 0 && handle == NULL; }
    void Scale(double sx, double sy, const CQelPPoint& ptCenter) override;
    // Closed, straight edges, no points; releases the realised geometry.
    void Clear();
    void SetPoints(const CQelPPointsArray& points, BOOL bClosed = TRUE, int nCurveType = 0);

    const CQelPPointsArray& GetPoints() const { return m_arPoints; }
    BOOL IsClosed() const { return m_bClosed; }
    int GetCurveType() const { return m_nCurveType; }

protected:
    CQelPPointsArray m_arPoints;
    BOOL m_bClosed;
    int m_nCurveType;  // 0 straight edges, 1 the points form a chain of cubic Beziers
};

class CQelPSplineGeometry : public CQelPGeometry {
    DECLARE_DYNAMIC(CQelPSplineGeometry)

public:
    CQelPSplineGeometry() : m_bClosed(TRUE), m_nReserved(0) {}
    CQelPSplineGeometry(const CQelPPointsArray& points, int nType, BOOL bClosed, double dblTension = 0.0,
                        double dblBias = 0.0, double dblContinuity = 0.0);
    virtual ~CQelPSplineGeometry() { Destroy(TRUE); }

    BOOL IsNull() const override { return m_arPoints.GetSize() == 0 && handle == NULL; }
    void Scale(double sx, double sy, const CQelPPoint& ptCenter) override;
    void Clear();
    // Builds the Bezier control points through the points: type 0 the
    // tension/bias/continuity rule, any other type the distance-weighted rule.
    // Fewer than 3 points leave the spline empty.
    void SetPoints(const CQelPPointsArray& points, int nType, BOOL bClosed, double dblTension = 0.0,
                   double dblBias = 0.0, double dblContinuity = 0.0);

    const CQelPPointsArray& GetPoints() const { return m_arPoints; }
    BOOL IsClosed() const { return m_bClosed; }

protected:
    CQelPPointsArray m_arPoints;  // C0 = P0, then two control points and the end of each span
    BOOL m_bClosed;
    int m_nReserved;  // kept for layout; the spline never sets or reads it
};

// Segments of a complex geometry.
class CQelPLineSegment : public CObject {
    DECLARE_DYNAMIC(CQelPLineSegment)

public:
    explicit CQelPLineSegment(const CQelPPoint& pt) : m_Point(pt) {}
    CQelPPoint m_Point;  // end of a straight line from the previous end
};

class CQelPBezierSegment : public CObject {
    DECLARE_DYNAMIC(CQelPBezierSegment)

public:
    CQelPBezierSegment(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3)
        : m_Point1(pt1), m_Point2(pt2), m_Point3(pt3) {}
    CQelPPoint m_Point1;  // control points
    CQelPPoint m_Point2;
    CQelPPoint m_Point3;  // end
};

class CQelPArcSegment : public CObject {
    DECLARE_DYNAMIC(CQelPArcSegment)

public:
    CQelPArcSegment(const CQelPPoint& pt, const CQelPSize& radius, BOOL bClockwise, BOOL bLargeArc, double dblRotation);
    // The centre of the ellipse on which the arc runs from ptFrom to m_Point;
    // radii too small for the chord are enlarged (then bIsLargeArc is FALSE).
    CQelPPoint GetArcCenter(const CQelPPoint& ptFrom, BOOL& bIsLargeArc, double& rX, double& rY) const;

    CQelPPoint m_Point;  // end
    CQelPSize m_Radius;  // radii, each 0 or more
    BOOL m_bIsClockwise;
    BOOL m_bIsLargeArc;
    double m_dblRotation;  // degrees; GDI ignores it
};

class CQelPComplexGeometry : public CQelPGeometry {
    DECLARE_DYNAMIC(CQelPComplexGeometry)

public:
    explicit CQelPComplexGeometry(const CQelPPoint& ptStart = CQelPPoint(-1.0, -1.0), BOOL bClosed = TRUE);
    virtual ~CQelPComplexGeometry();

    BOOL IsNull() const override { return m_arSegments.GetSize() == 0 && handle == NULL; }
    virtual BOOL IsEmpty() const { return m_arSegments.GetSize() == 0; }

    void SetStart(const CQelPPoint& pt) { m_ptStart = pt; }
    void SetClosed(BOOL bClosed = TRUE) { m_bIsClosed = bClosed; }
    // Each does nothing while no start point is set (-1, -1, 0).
    void AddLine(const CQelPPoint& pt);
    void AddBezier(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3);
    void AddArc(const CQelPPoint& pt, const CQelPSize& radius, BOOL bClockwise = TRUE, BOOL bLargeArc = FALSE,
                double dblRotation = 0.0);
    // Lines to the points, or Beziers through them; the first point becomes the
    // start when none is set.
    void AddPoints(const CQelPPointsArray& points, BOOL bBezier = FALSE);
    void Clear();

    const CQelPPoint& GetStart() const { return m_ptStart; }
    BOOL IsClosed() const { return m_bIsClosed; }
    const CObArray& GetSegments() const { return m_arSegments; }

protected:
    BOOL HasStart() const { return !(m_ptStart == CQelPPoint(-1.0, -1.0, 0.0)); }
    void Append(CObject* pSegment);

    CQelPPoint m_ptStart;   // (-1, -1, 0): no start point
    CObArray m_arSegments;  // owned segments
    BOOL m_bIsClosed;
};
