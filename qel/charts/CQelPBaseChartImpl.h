// CQelPBaseChartImpl: the per-chart-kind object a series owns that turns the
// series' values into screen geometry and draws them; the series creates the
// kind for its chart category. This class carries the base members (the chart,
// the two 3-D side lists of a drawing pass and the clip rectangle of the
// series being drawn), construction, run-time classes and GetAxesKind
// (UsesAxes in the chart's own wording: whether series of this kind are drawn
// against axes), the legend key size and the 3-D drawing path (collecting
// the walls' and the data points' sides, ordering them by depth and drawing
// them through the diagram's engine). The position pass, labels, markers,
// error bars and legend key drawing are completed with the chart
// implementations; the fade of an animated 3-D chart belongs to the series
// animation, which is not built (the fade value stays -1).
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include "CQelPChartShape3D.h"
#include "CQelPRect.h"
#include "CQelPSize.h"

class CQelPChartSeries;
class CQelPChartVisualObject;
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
