// The application's own chart content: CQelPChartObject, a shape or note
// the application places on a chart (drawn behind the series or over the
// whole chart, laid out with the chart and hit as kind 0x4000), and
// CQelPChartBaseEffect, an effect recalculated and drawn with the series.
// Both are interfaces: the application derives from them and hands the
// objects to the chart's lists (m_lstChartObjects, m_lstEffects), which own
// them and delete them with the chart. The library makes none of its own.
#pragma once
#include <afx.h>

#include "CQelPPoint.h"
#include "CQelPRect.h"
#include "CQelPSize.h"

class CQelPGraphicsManager;

class CQelPChartObject : public CObject {
public:
    CQelPChartObject();
    virtual ~CQelPChartObject() {}

    // The chart's scale ratio, handed on when the chart's changes.
    virtual void SetScaleRatio(const CQelPSize& ratio) { m_scaleRatio = ratio; }
    const CQelPSize& GetScaleRatio() const { return m_scaleRatio; }
    // Draws the object; the chart has clipped to its rectangle and passes
    // its diagram rectangle.
    virtual void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) = 0;
    // Places the object after the chart's layout (sets m_rectObject).
    virtual void OnCalcLayout(CQelPGraphicsManager* pGM) = 0;
    // TRUE when the point (chart coordinates) hits the object.
    virtual BOOL HitTest(const CQelPPoint& pt) const = 0;
    virtual BOOL IsVisible() const { return m_bVisible; }

    CQelPRect m_rectObject;  // chart coordinates; an empty one is not drawn
    int m_nObjectId;         // reported as index 1 of its hits
    BOOL m_bForeground;      // over the whole chart, else behind the series
    BOOL m_bVisible;
    CQelPSize m_scaleRatio;  // (1, 1) until the chart hands its own
};

class CQelPChartBaseEffect : public CObject {
public:
    virtual ~CQelPChartBaseEffect() {}

    // Works out the effect from the chart's present layout.
    virtual void OnCalcScreenPoints(CQelPGraphicsManager* pGM) = 0;
    virtual void OnDraw(CQelPGraphicsManager* pGM) = 0;
};
