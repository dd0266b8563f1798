// Diagram connectors: lines through an ordered list of anchor points whose
// ends are usually tied to item ports, so that the line follows the items.
//   CQelPDiagramConnector: straight segments (curve type 0) or a spline
//     (curve type 1) through the points; an arrow of nine kinds at each end.
//   CQelPDiagramElbowConnector: a right-angled line through a movable middle.
//   CQelPDiagramShelfConnector: leaves and enters its items horizontally over
//     a fixed offset.
// While selected in edit mode a connector works on an edit copy of its points
// (drawn, routed and dragged) that SetRect commits and deselection discards.
// Its own ports are its ends: 13 at the first point, 17 at the last.
#pragma once
#include "CQelPDiagramVisualObject.h"
#include "CQelPPointsArray.h"

// Hit codes of a connector's points (13 first, 17 last, 32 + i interior) and
// the elbow's middle handle.
#define QelP_HT_DIAGRAM_POINT_FIRST 13
#define QelP_HT_DIAGRAM_POINT_LAST  17
#define QelP_HT_DIAGRAM_POINT_BASE  32
#define QelP_HT_DIAGRAM_ELBOW_MID   23

class CQelPDiagramConnector : public CQelPDiagramVisualObject {
    DECLARE_DYNCREATE(CQelPDiagramConnector)
    // The container frees the anchors tied to an item it takes out.
    friend class CQelPDiagramVisualContainer;

public:
    // The arrow at one end. Types: 0 none, 1 open V, 2 notched (filled),
    // 3/4 triangle, 5/6 circle, 7/8 diamond (the even ones filled).
    struct Arrow {
        Arrow() : nType(0), dblLength(11.0), dblWidth(3.0) {}
        int nType;
        double dblLength;  // along the line from the tip
        double dblWidth;   // half extent across the line
        CQelPBrush brFill;
        CQelPBrush brOutline;
        CQelPPoint ptLineOffset;  // tip -> where the line ends; computed when drawn
    };

    CQelPDiagramConnector(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPDiagramConnector();

    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    void SetSelected(BOOL bSet = TRUE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    int HitTest(const CQelPPoint& pt) override;
    void DrawTracker(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline, const CQelPBrush& brFill) override;
    // FALSE: a connector is the one visual object that answers no.
    BOOL ReservedObjectQuery() override { return FALSE; }
    void SetTrackRect(const CQelPRect& rect) override;
    void RecalcConnectionPorts() override;
    UINT HitTestConnectionPort(const CQelPPoint& pt) override;
    void ConnectAnchors(CQelPDiagramVisualContainer* pContainer) override;
    void DisconnectAll(CQelPDiagramVisualContainer* pContainer) override;

    virtual int HitTestAnchor(const CQelPPoint& pt, int& nIndex);
    virtual void BeginAnchorDrag(const CQelPDiagramAnchorPoint& anchor);
    virtual void EndAnchorDrag(BOOL bCommit);
    virtual void OnDrawLine(CQelPGraphicsManager* pGM, const CQelPBrush& brLine);
    virtual void OnDrawStartArrow(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline, const CQelPBrush& brFill);
    virtual void OnDrawFinishArrow(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline, const CQelPBrush& brFill);
    virtual void RecalcPoints();
    virtual void CommitEditPoints(BOOL bCommit);

    int GetPointPositions(CQelPPointsArray& arPoints) const;
    CQelPRect GetPointsBounds() const;
    BOOL InsertPoint(int nIndex, const CQelPPoint& pt);
    // Appends an anchor as it is (tied or free) to the committed points.
    void AddAnchor(const CQelPDiagramAnchorPoint& anchor) {
        m_arPoints.Add(const_cast<CQelPDiagramAnchorPoint&>(anchor));
    }
    BOOL HasConnectedPoints() const;
    int FindPoint(const CQelPDiagramAnchorPoint& anchor) const;
    CQelPDiagramAnchorPoint GetDraggedPoint() const;
    BOOL MoveDraggedPoint(const CQelPDiagramAnchorPoint& anchor);
    int GetDraggedIndex() const { return m_nDraggedPoint; }
    const CQelPDiagramAnchorArray& GetPoints() const { return m_arPoints; }
    const CQelPDiagramAnchorArray& GetEditPoints() const { return m_arEditPoints; }
    int GetPointCount() const { return (int)m_arPoints.GetSize(); }

    void SetStartArrow(int nType, double dblLength = 11.0, double dblWidth = 3.0);
    void SetFinishArrow(int nType, double dblLength = 11.0, double dblWidth = 3.0);
    void SetStartArrowBrushes(const CQelPBrush& brFill, const CQelPBrush& brOutline);
    void SetFinishArrowBrushes(const CQelPBrush& brFill, const CQelPBrush& brOutline);
    const Arrow& GetStartArrow() const { return m_arrowStart; }
    const Arrow& GetFinishArrow() const { return m_arrowFinish; }
    void SetCurveType(int nType);
    int GetCurveType() const { return m_nCurveType; }

protected:
    // The anchor list in use: the edit copy while selected, else the points.
    const CQelPDiagramAnchorArray& ActivePoints() const { return m_bIsSelected ? m_arEditPoints : m_arPoints; }
    int ResolvePositions(const CQelPDiagramAnchorArray& ar, CQelPPointsArray& arPoints) const;
    static CQelPRect BoundsOf(const CQelPPointsArray& arPoints);
    // Scales the free points of the list in use from their bounds into the
    // rectangle in use.
    void ScaleFreePoints();
    void DrawArrow(CQelPGraphicsManager* pGM, Arrow& arrow, BOOL bStart, const CQelPBrush& brOutline,
                   const CQelPBrush& brFill);
    void ResetArrowOffsets();
    // Start (point 0) and end (point 3) positions for the routers.
    BOOL GetRouteEnds(CQelPPoint& ptStart, CQelPPoint& ptEnd) const;

    CQelPDiagramAnchorArray m_arPoints;
    int m_nDraggedPoint;
    CQelPDiagramAnchorArray m_arEditPoints;
    int m_nCurveType;
    Arrow m_arrowStart;
    Arrow m_arrowFinish;
};

class CQelPDiagramElbowConnector : public CQelPDiagramConnector {
    DECLARE_DYNCREATE(CQelPDiagramElbowConnector)
public:
    CQelPDiagramElbowConnector(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPDiagramElbowConnector();

    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override {
        CQelPDiagramConnector::SetRect(rect, bRedraw);
    }
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void SetTrackRect(const CQelPRect& rect) override;
    int HitTestAnchor(const CQelPPoint& pt, int& nIndex) override;
    void RecalcPoints() override;
    void CommitEditPoints(BOOL bCommit) override;

    // 0 automatic, 1 horizontal-vertical-horizontal, 2 vertical-horizontal-vertical.
    void SetOrientation(int n);
    int GetOrientation() const { return m_nOrientation; }
    void SetMiddlePoint(const CQelPPoint& pt);
    const CQelPPoint& GetMiddlePoint() const { return m_ptMiddle; }

protected:
    int m_nOrientation;
    CQelPPoint m_ptMiddle;
    CQelPPoint m_ptEditMiddle;
};

class CQelPDiagramShelfConnector : public CQelPDiagramConnector {
    DECLARE_DYNCREATE(CQelPDiagramShelfConnector)
public:
    CQelPDiagramShelfConnector(CQelPVisualContainer* pContainer = NULL, double dblOffset = 10.0);
    virtual ~CQelPDiagramShelfConnector();

    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void SetTrackRect(const CQelPRect& rect) override;
    int HitTestAnchor(const CQelPPoint& pt, int& nIndex) override;
    void RecalcPoints() override;

    void SetShelfOffset(double d);
    double GetShelfOffset() const { return m_dblOffset; }

protected:
    double m_dblOffset;
};
