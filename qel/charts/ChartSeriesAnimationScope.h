// ChartSeriesAnimationScope: while a series fades or is revealed, the drawing
// of its markers, bars and error bars goes through this scope: a fading
// series (animation type 3) draws with the animation value as the manager's
// opacity, a series revealed from the left (4) or the right (5) is clipped
// to the revealed share of the diagram rectangle (within the clip given when
// there is one). The scope's end leaves the
// manager without opacity (-1) when it set one and releases the clip it set.
// A series without a chart draws unchanged.
#pragma once
#include "CQelPRect.h"

class CQelPChartSeries;
class CQelPGraphicsManager;

class ChartSeriesAnimationScope {
public:
    ChartSeriesAnimationScope(CQelPGraphicsManager* pGM, const CQelPChartSeries* pSeries, const CQelPRect& rectDiagram,
                              const CQelPRect& rectClip);
    ~ChartSeriesAnimationScope();
    ChartSeriesAnimationScope(const ChartSeriesAnimationScope&) = delete;
    ChartSeriesAnimationScope& operator=(const ChartSeriesAnimationScope&) = delete;

    BOOL IsClipSet() const { return m_bClip; }
    BOOL IsOpacitySet() const { return m_bOpacity; }
    // The clip set, zero when none.
    const CQelPRect& GetClipRect() const { return m_rectClip; }

private:
    CQelPGraphicsManager* m_pGM;
    BOOL m_bClip;
    BOOL m_bOpacity;
    CQelPRect m_rectClip;
};
