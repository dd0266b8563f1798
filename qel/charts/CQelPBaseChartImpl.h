// CQelPBaseChartImpl: the per-chart-kind object a series owns that turns the
// series' values into screen geometry and draws them; the series creates the
// kind for its chart category. This class carries the base members (the chart,
// the two 3-D side lists of a drawing pass and the clip rectangle of the
// series being drawn), construction, run-time classes and GetAxesKind
// (UsesAxes in the chart's own wording: whether series of this kind are drawn
// against axes), the legend key size and drawing, the position pass, the
// data labels (size, placement, connectors, drawing), markers, error bars
// and the 3-D drawing path (collecting the walls' and the data points'
// sides, ordering them by depth and drawing them through the diagram's
// engine); markers and error bars are drawn through the series'
// animation scope, and a fading first series fades the 3-D sides.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include "CQelPChartShape3D.h"
#include "CQelPRect.h"
#include "CQelPSize.h"

class CQelPBrush;
class CQelPChartDataPoint;
class CQelPChartSeries;
class CQelPChartVisualObject;
struct QelPChartDataLabelOptions;
struct QelPChartFormatLegendCell;
struct QelPChartFormatSeries;
class CQelPGraphicsManager;

class CQelPBaseChartImpl : public CObject {
    DECLARE_DYNCREATE(CQelPBaseChartImpl)

public:
    // What GetAxesKind answers.
    enum AxesKind {
        AxesNone = 0,         // pie, doughnut, torus, pyramid, funnel
        AxesRectangular = 1,  // the cartesian and 3-D kinds
        AxesPolar = 2,
    };

    CQelPBaseChartImpl();
    explicit CQelPBaseChartImpl(CQelPChartVisualObject* pChart);
    virtual ~CQelPBaseChartImpl();

    // Every kind answers its own; the base draws against no axes.
    virtual int GetAxesKind() const { return AxesNone; }
    // 7 x 8 times the chart's scale ratio (7 x 8 without a chart).
    virtual CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const;

    // 7 x 8 times the cell scale ratio.
    virtual CQelPSize GetLegendCellKeySize(const CQelPSize& cellScaleRatio, CQelPChartSeries* pSeries) const;
    // The key of a stand-alone legend's cell measured from the cell's own
    // parameters (fill, line, marker, scale ratio); the base answers the
    // scale-ratio form above, so kinds that only override that keep working.
    virtual CQelPSize GetLegendCellKeySize(const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries) const;
    // The series' own pre-layout step, then per visible point its bounds,
    // its label reset and placed, and (3-D) its shape rebuilt.
    virtual void OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                       CQelPChartSeries* pSeries);
    // The label rectangle beside the marker at the label's angle (0 up,
    // clockwise) and distance, or centred on it.
    virtual void OnCalcDataLabelRect(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint,
                                     const CQelPRect& rectDiagram, CQelPChartSeries* pSeries, int nIndex);
    // Key, text (wrapped when too wide for the format's aspect) and margins.
    virtual CQelPSize OnGetDataLabelSize(CQelPGraphicsManager* pGM, const CString& strText, CQelPChartDataPoint* pPoint,
                                         CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawDataLabel(CQelPGraphicsManager* pGM, const CString& strText, CQelPChartSeries* pSeries,
                                 int nIndex, CQelPChartDataPoint* pPoint, const QelPChartFormatSeries& format);
    virtual void OnDrawMarkers(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, const CQelPRect& rectDiagram);
    virtual void OnDrawMarker(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex,
                              CQelPChartDataPoint* pPoint, const QelPChartFormatSeries& format,
                              const CQelPRect& rectDiagram);
    // Fills the key with the marker fill of the series format.
    virtual void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                                 CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                                     CQelPChartSeries* pSeries);
    // The key of a stand-alone legend's cell drawn with the cell's own
    // parameters; the base draws the fill-brush form above with the cell's
    // series fill. The line, area, bar, histogram, bubble and stock kinds
    // draw their keys here.
    virtual void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                     const QelPChartFormatLegendCell& cell, CQelPChartSeries* pSeries);
    // Every kind draws its own series; the base draws nothing.
    virtual void OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries) {}
    virtual void OnDrawDataLabels(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries);
    // A zero-size rectangle at the point's screen point.
    virtual void OnCalcDataPointBounds(CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                                       CQelPChartSeries* pSeries, int nIndex);
    virtual CQelPPoint GetMarkerPoint(CQelPChartDataPoint* pPoint, CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawErrorBarsRange(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                      CQelPChartSeries* pSeries, int nFirst, int nLast);
    virtual void OnDrawErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram, CQelPChartSeries* pSeries);
    virtual CQelPPoint GetErrorBarOrigin(const CQelPPoint& pt, CQelPChartSeries* pSeries, int nIndex) {
        (void)pSeries, (void)nIndex;
        return pt;
    }

    // The point, format, marker point, bounds, text and size of a label to
    // place; FALSE when the point shows none.
    BOOL PrepareDataLabel(CQelPGraphicsManager* pGM, CQelPChartDataPoint* pPoint, const CQelPRect& rectDiagram,
                          CQelPChartSeries* pSeries, int nIndex, QelPChartFormatSeries*& pFormat, CQelPPoint& ptMarker,
                          CQelPRect& rectBounds, CString& strText, CQelPSize& size);
    // Stores the label kept inside the widened axes rectangle (2-D) and its
    // connector from the anchor.
    void SetDataLabelRect(CQelPChartSeries* pSeries, int nIndex, CQelPRect rect, const CQelPPoint& ptAnchor);
    // Shifts the rectangle into the bounds where they are at least as large
    // in that direction (or always, when forced).
    static void KeepRectInside(CQelPRect& rect, const CQelPRect& rectBounds, BOOL bForceHorizontal,
                               BOOL bForceVertical);
    // The connector's start and the underline's end for a label and its
    // anchor; FALSE when none is drawn.
    BOOL CalcConnector(const CQelPRect& rect, const CQelPPoint& ptAnchor, const QelPChartDataLabelOptions& options,
                       CQelPPoint& ptStart, CQelPPoint& ptEnd) const;
    // The label text of a point: its own, else formatted from the options.
    void GetDataLabelText(CQelPChartSeries* pSeries, int nIndex, const QelPChartFormatSeries& format, CString& strText);

    // The 3-D pass: sides collected, ordered by depth when the engine paints
    // in order, and drawn with fill and outline.
    virtual void OnDraw3D(CQelPGraphicsManager* pGM);
    // Back-facing sides of the walls and of every visible series' point
    // shapes into the first list, front-facing ones into the second.
    virtual void CollectSides3D(CQelPChartSideList& lstAll, CQelPChartSideList& lstOrdered);
    // Of two sides overlapping on screen, the nearer one gets the farther in
    // its draw-before list.
    virtual void SortSides3D(CQelPChartSideList& lstSides);
    // h / r for a depth ratio r of 1 or more, else 2 (1 - r).
    virtual double GetDepthOffset3D(double dblHalfDepth) const;
    // TRUE: the back-facing sides are drawn too (see-through kinds).
    virtual BOOL MergeAllSides3D() const { return FALSE; }

    CQelPChartVisualObject* GetChart() const { return m_pChart; }

    CQelPChartVisualObject* m_pChart;      // the owning chart, not owned
    CQelPChartSideList m_lstAllSides;      // sides of one 3-D pass, not owned
    CQelPChartSideList m_lstOrderedSides;  // the same in drawing order
    CQelPRect m_rectClip;                  // the clip of the series being drawn, zero otherwise
};
