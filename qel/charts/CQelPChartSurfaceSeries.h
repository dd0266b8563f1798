// CQelPChartSurfaceSeries: the series of surface charts (category 25): a grid
// of points split into triangles whose level bands take the level colours.
// This class carries its settings, constructors and defaults (16 levels); the
// triangles, level colours and drawing are completed with the surface series
// and the surface chart implementation.
#pragma once
#include "CQelPChartSeries.h"

class CQelPChartSurfaceSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartSurfaceSeries)

public:
    enum { DefaultLevelCount = 16 };

    CQelPChartSurfaceSeries();
    explicit CQelPChartSurfaceSeries(CQelPChartVisualObject* pChart);

    BOOL CanAnimate() const override { return FALSE; }

    CString m_strLevelLabelFormat;  // "%.2G"
    int m_nPointsPerRow;            // -1 until known
    int m_nLevelCount;
    int m_nColorMode;         // 0 shades, 1 spread, 2 spectrum, 3 custom spread
    BOOL m_bLevelRangeLabel;  // lower and upper bound in level labels
    int m_nSurfaceMode;       // 0 one level a cell, 1 triangles in bands
    int m_nSurfaceOption;     // 1
    CQelPBrush m_brSurfaceOption;
    int m_nSurfaceOption2;   // 0
    double m_dblBaseValue;   // floor, diagram units
    BOOL m_bFlatProjection;  // bands flattened onto the floor
    double m_dblLevelOpacity;
    BOOL m_bLineLevelOpacity;  // lines take the level opacity
    int m_nLevelRangeMode;     // 1 the Y scale, 2 custom, else the series' range
    double m_dblCustomRangeMin, m_dblCustomRangeMax;
    int m_nLegendOption;  // 1
};
