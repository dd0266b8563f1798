// QelPSeriesColors: the twelve brushes one series takes from its colour theme
// wherever its format leaves a brush empty, built from a main colour:
//   0 series fill     (C, fill end) ; fill end = C lightened by 0.3
//   1 series outline  outline colour ; C darkened by 0.1
//   2 top fill        fill lightened by 0.25
//   3 side fill       fill darkened by 0.15
//   4 darkest fill    fill darkened by 0.25
//   5 alternate fill  (S, S lightened by 0.5), else the fill darkened by 0.2
//   6 alternate line  S darkened by 0.1, else the outline darkened by 0.2
//   7 marker fill     (C, fill end) diagonal, lightened by 0.15
//   8 marker outline  the outline colour
//   9 data label fill C at lightness 0.97
//  10 data label line the outline colour
//  11 data label text text colour ; C darkened by 0.2
// (S the optional second colour.) QelPSeriesColorsPtr points at the brushes a
// series draws with, in the same order.
#pragma once
#include "CQelPBrush.h"

struct QelPSeriesColors {
    enum Role {
        SeriesFill,
        SeriesOutline,
        TopFill,
        SideFill,
        DarkestFill,
        AlternateFill,
        AlternateOutline,
        MarkerFill,
        MarkerOutline,
        DataLabelFill,
        DataLabelOutline,
        DataLabelText,
        RoleCount
    };

    QelPSeriesColors() {}
    QelPSeriesColors(const QelPSeriesColors& src) { CopyFrom(src); }
    QelPSeriesColors& operator=(const QelPSeriesColors& src) {
        CopyFrom(src);
        return *this;
    }

    // The set of a main colour and an optional second colour (empty: none).
    void SetColors(const CQelPColor& clrMain, const CQelPColor& clrSecond = CQelPColor());
    // The set with a given fill end, text and outline colour (each empty:
    // its default).
    void SetColorsEx(const CQelPColor& clrMain, const CQelPColor& clrFillEnd, const CQelPColor& clrText,
                     const CQelPColor& clrOutline);
    // Brushes 2, 3 and 4 from the fill: lightened by 0.25, darkened by 0.15
    // and by 0.25.
    void Derive3DFills();
    void CopyFrom(const QelPSeriesColors& src);
    // Every brush empty.
    void Reset();
    BOOL IsEmpty() const;

    CQelPBrush brushes[RoleCount];  // by Role
};

// The brushes a series draws with, one pointer per role (NULL: none yet),
// and the opacity of the set: the series' or point's own (0 to 1), else the
// chart's; -1 until the series prepares the set.
struct QelPSeriesColorsPtr {
    QelPSeriesColorsPtr() : opacity(-1.0) {
        for (CQelPBrush*& p : brushes) p = NULL;
    }
    CQelPBrush* brushes[QelPSeriesColors::RoleCount];  // by QelPSeriesColors::Role
    double opacity;
};
