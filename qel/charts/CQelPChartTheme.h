// CQelPChartTheme: the colours a chart takes wherever its format records leave
// a brush empty: 42 element brushes (built by SetBackground), five predefined
// series colour sets and the cache of sets by series index. Themes 0 to 35 are
// the built-in looks of the theme table (CQelPChartThemeTable.cpp); any other
// number builds an empty theme whose colours the owner sets itself.
//
// Element brushes by number:
//   0 chart background     1 chart outline (empty)   2 plot area
//   3 plot area outline    4, 7, 12 accent           5, 6, 9 empty
//   8, 10 plot colour at 0.75   11 major grid copy   13 selection, 14 its outline
//  15 axis line and ticks  16 major grid   17 minor grid
//  18-21 interlaced stripes (two pairs)   22-33 walls and floor of the 3-D diagram
//  34, 35, 37, 38 empty    36 axis label text   39 axis title text
//  40, 41 scroll bar thumbs
#pragma once
#include "CQelPBrush.h"
#include "QelPSeriesColors.h"
#include "QelPSeriesColorsCache.h"

class CQelPChartTheme {
public:
    enum { ElementBrushCount = 42, PredefinedSetCount = 5 };

    explicit CQelPChartTheme(int nTheme = 0);
    CQelPChartTheme(const CQelPChartTheme&) = delete;
    CQelPChartTheme& operator=(const CQelPChartTheme&) = delete;

    // The built-in theme of the number (0 to 35), else an empty one.
    void Build(int nTheme);
    // Brushes, sets, step, opacity, flat flag and number; the cache rebuilt
    // from the copied sets.
    void CopyFrom(const CQelPChartTheme& src);
    // Every cached set's fills take the opacity.
    void SetOpacity(double dblOpacity);
    // The element brushes from the background (c1), foreground (c2), accent
    // (c3), highlight (c4) and plot area (c5) colours, the stripe value and
    // the dark flag; with the visual-manager flag the look supplies them.
    void SetBackground(const CQelPColor& clrBackground, const CQelPColor& clrForeground, const CQelPColor& clrAccent,
                       const CQelPColor& clrHighlight, const CQelPColor& clrPlotArea, double dblValue, BOOL bDark);
    // Points every NULL or empty-brush pointer of the record at the theme's
    // brush of the series; the cached set's index, or -1 when the theme has
    // no predefined set (the pointers are left alone).
    int GetSeriesColors(QelPSeriesColorsPtr& colors, int nSeries, int nGradientType);

    CQelPBrush brushes[ElementBrushCount];      // element brushes, numbered above
    double variantStep;                         // darkening per round of series colours
    QelPSeriesColors sets[PredefinedSetCount];  // predefined series colour sets
    int themeNumber;                            // the number built
    QelPSeriesColorsCache cache;                // sets by series index
    double opacity;                             // of the cached fills
    BOOL flat;                                  // the flat looks 22-35: plain series fills
    BOOL visualManagerColors;                   // the background follows the look

private:
    // The stripes, walls and the remaining element brushes of SetBackground.
    void SetStripeBrushes(const CQelPColor& clrBackground, const CQelPColor& clrForeground,
                          const CQelPColor& clrPlotArea, double dblValue, BOOL bDark);
    void SetWallBrushes(BOOL bDark);
    void SetScrollThumbBrushes(CQelPColor clrGradient1, CQelPColor clrGradient2);
    // Builds row nTheme of the theme table; FALSE past the table.
    BOOL BuildFromTable(int nTheme);
};
