// CQelPChartSurfaceSeries: the series of surface charts (category 25): a grid
// of points (X component 1, height component 0, Z component 2) fed row by
// row, split into two triangles per cell; each triangle is cut into the
// polygons of the value levels it crosses, projected through the chart's 3-D
// diagram, and every level has its fill and line brushes. Drawn by
// CQelPSurfaceChart3DImpl. With the diagram's lighting on, every triangle
// carries its shading values (CQelPChartDiagram3D::CalcShading).
#pragma once
#include <vector>

#include "CQelPChartSeries.h"
#include "CQelPChartSurfaceTriangle.h"

class CQelPChartDiagram3D;

class CQelPChartSurfaceSeries : public CQelPChartSeries {
    DECLARE_DYNCREATE(CQelPChartSurfaceSeries)

public:
    enum { DefaultLevelCount = 16 };

    CQelPChartSurfaceSeries();
    explicit CQelPChartSurfaceSeries(CQelPChartVisualObject* pChart);

    ~CQelPChartSurfaceSeries() override;

    BOOL CanAnimate() const override { return FALSE; }
    BOOL IsShadowVisible() const override { return FALSE; }
    // The base add; while the row length is unknown, a point whose X falls
    // below the largest X so far makes the points before it one row.
    int AddDataPoint(CQelPChartDataPoint* pPoint) override;
    using CQelPChartSeries::AddDataPoint;
    // Screen points (3-D model positions), level positions and triangles.
    void OnCalcScreenPoints() override;
    // The level brushes rebuilt from the custom or the theme's colours;
    // nothing without the series' colours (without a chart).
    void Update3DShapes() override;
    // The level entries when the chart lists levels, else 1.
    int GetLegendEntryCount() const override;
    // For a point (not -1): its own format's fill, second fill and line
    // brushes where set, else its level's fill, darker fill and line brushes,
    // over the theme's first colour set.
    QelPChartFormatSeries* PrepareColors(QelPSeriesColorsPtr& colors, int nIndex) override;

    // Below 1 becomes 1, above 256 becomes 256; the level colours follow.
    void SetLevelCount(int nCount);
    int GetLevelCount() const { return m_nLevelCount; }
    // The series' range of component 0, the Y scale (mode 1) or the custom
    // range (mode 2).
    void GetLevelRange(double& dblLow, double& dblHigh) const;
    // The level of a point's value; 0 on a flat range.
    int GetLevelIndex(int nIndex) const;
    // The level's lower bound (or both bounds) in the level label format; a
    // bound far below the step's magnitude near 0 shows as 0.
    virtual void GetLevelLabel(int nLevel, CString& strText) const;
    virtual void GetLevelLegendText(int nEntry, CString& strText) const;
    // Every band of every triangle gets the brushes of its level.
    virtual void AssignTriangleBrushes();
    CQelPBrush* GetLevelFillBrush(int nLevel) const { return BrushAt(m_arLevelFill, nLevel); }
    CQelPBrush* GetLevelLineBrush(int nLevel) const { return BrushAt(m_arLevelLine, nLevel); }
    CQelPBrush* GetLevelDarkFillBrush(int nLevel) const { return BrushAt(m_arLevelDarkFill, nLevel); }
    CQelPBrush* GetLevelDarkLineBrush(int nLevel) const { return BrushAt(m_arLevelDarkLine, nLevel); }
    // The four level brush lists emptied.
    void ClearLevelBrushes();
    void RemoveAllTriangles() { m_arTriangles.clear(); }
    // The level screen positions (level count + 1, ascending) from the Y
    // axis; without one, the range itself.
    void CalcLevelPositions();
    // Two triangles per grid cell, each cut into its level bands.
    void BuildTriangles(double dblStep, CQelPChartDiagram3D* pDiagram);
    // The band polygons of a triangle for the level positions, projected
    // through the diagram (none: unchanged), with bounds, depth range,
    // plane and edge lines.
    void CutTriangleIntoLevels(CQelPChartSurfaceTriangle& triangle, double dblStep, const CQelPChartDiagram3D* pDiagram,
                               double dblFloor) const;
    // The floor height: the base value within [-0.985, 1].
    double GetFloorPosition() const;
    int GetTriangleCount() const { return (int)m_arTriangles.size(); }
    CQelPChartSurfaceTriangle* GetTriangle(int nIndex) {
        return nIndex >= 0 && nIndex < GetTriangleCount() ? &m_arTriangles[nIndex] : NULL;
    }
    // The level legend entries the chart's legend lays out.
    void RemoveLevelLegendEntries();
    void AddLevelLegendEntry(int nLevel, const CString& strText);
    BOOL GetLevelLegendEntryRects(int nEntry, CQelPRect& rectKey, CQelPRect& rectText) const;
    BOOL SetLevelLegendEntryRects(int nEntry, const CQelPRect& rectKey, const CQelPRect& rectText);
    int GetLevelLegendEntryCount() const { return (int)m_arLegendLevels.GetSize(); }
    int GetLevelLegendEntryLevel(int nEntry) const {
        return nEntry >= 0 && nEntry < m_arLegendLevels.GetSize() ? m_arLegendLevels[nEntry] : -1;
    }

    CString m_strLevelLabelFormat;                           // "%.2G"
    CArray<CQelPColor, const CQelPColor&> m_arCustomColors;  // colour mode 3
    int m_nPointsPerRow;                                     // -1 until known
    int m_nLevelCount;
    int m_nColorMode;         // 0 shades, 1 spread, 2 spectrum, 3 custom spread
    BOOL m_bLevelRangeLabel;  // lower and upper bound in level labels
    int m_nSurfaceMode;       // 0 one level a cell, 1 triangles in bands
    std::vector<CQelPChartSurfaceTriangle> m_arTriangles;
    int m_nFrameMode;        // edges drawn: 0 none, 1 grid (default), 2 level, 3 all
    CQelPBrush m_brLine;     // edges; empty: the level line brushes
    BOOL m_bNoFill;          // only edges are drawn
    double m_dblBaseValue;   // floor, diagram units
    BOOL m_bFlatProjection;  // bands flattened onto the floor
    double m_dblLevelOpacity;
    BOOL m_bLineLevelOpacity;  // lines take the level opacity
    int m_nLevelRangeMode;     // 1 the Y scale, 2 custom, else the series' range
    double m_dblCustomRangeMin, m_dblCustomRangeMax;
    CArray<double, double> m_arLevelPositions;       // level count + 1
    CArray<CQelPBrush*, CQelPBrush*> m_arLevelFill;  // owned, level count + 1
    CArray<CQelPBrush*, CQelPBrush*> m_arLevelDarkFill;
    CArray<CQelPBrush*, CQelPBrush*> m_arLevelLine;
    CArray<CQelPBrush*, CQelPBrush*> m_arLevelDarkLine;
    CArray<CQelPRect, const CQelPRect&> m_arLegendKeyRects;
    CArray<CQelPRect, const CQelPRect&> m_arLegendTextRects;
    CArray<int, int> m_arLegendLevels;
    CStringArray m_arLegendTexts;
    BOOL m_bLegendNoOutline;  // level legend keys without outline (default)

private:
    double m_dblRowMaxX;  // the largest X while the row length is unknown
    static CQelPBrush* BrushAt(const CArray<CQelPBrush*, CQelPBrush*>& ar, int n) {
        return n >= 0 && n < ar.GetSize() ? ar[n] : NULL;
    }
    // n + 1 brushes of every level from the base colours.
    void BuildLevelBrushes(const CArray<CQelPColor, const CQelPColor&>& arColors, double dblOpacity, BOOL bLines,
                           CArray<CQelPBrush*, CQelPBrush*>& arBrushes, CArray<CQelPBrush*, CQelPBrush*>& arDark);
};
