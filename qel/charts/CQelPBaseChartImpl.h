// CQelPBaseChartImpl: the per-chart-kind object a series owns that turns the
// series' values into screen geometry and draws them; the series creates the
// kind for its chart category. This class carries the base members (the chart,
// the two 3-D side lists of a drawing pass and the clip rectangle of the
// series being drawn), construction, run-time classes and GetAxesKind
// (UsesAxes in the chart's own wording: whether series of this kind are drawn
// against axes). The position pass, labels, markers, error bars, legend keys
// and the 3-D drawing path are completed with the chart implementations.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include "CQelPRect.h"

class CQelPChartSide3D;
class CQelPChartVisualObject;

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

    CQelPChartVisualObject* GetChart() const { return m_pChart; }

    CQelPChartVisualObject* m_pChart;                              // the owning chart, not owned
    CTypedPtrList<CPtrList, CQelPChartSide3D*> m_lstAllSides;      // sides of one 3-D pass, not owned
    CTypedPtrList<CPtrList, CQelPChartSide3D*> m_lstOrderedSides;  // the same in drawing order
    CQelPRect m_rectClip;                                          // the clip of the series being drawn, zero otherwise
};
