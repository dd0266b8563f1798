// QelPChartThemeColors: the colours a look offers a chart colour theme that
// takes its colours from the visual manager, in the order the looks fill them.
// An empty colour is one the look leaves to the theme.
#pragma once
#include "CQelPColor.h"

struct QelPChartThemeColors {
    QelPChartThemeColors() : value(0.0) {}

    CQelPColor accent;      // axis labels and titles
    CQelPColor background;  // chart area
    CQelPColor foreground;  // axis lines, grid lines
    CQelPColor plotArea;    // plot area fill
    CQelPColor highlight;   // selection
    CQelPColor gradient1;   // scroll bar thumbs, first colour
    CQelPColor gradient2;   // scroll bar thumbs, second colour
    double value;           // lightness step of the interlaced stripes
};
