#include "CQelPChartTheme.h"
#include "CQelPVisualManager.h"
#include "QelChartColors.h"
#include "QelGlobalData.h"

namespace {
const double kThemeVariantStep = 0.15;

// A brush as a copy of another, lightened (positive) or darkened (negative).
void CopyThemeBrushShaded(CQelPBrush& dst, const CQelPBrush& src, double dblLighter) {
    dst.CopyFrom(src);
    if (dblLighter > 0.0)
        dst.MakeLighter(dblLighter);
    else if (dblLighter < 0.0)
        dst.MakeDarker(-dblLighter);
}

// The three faces of a wall from its main face: lighter, darker, darkest.
void SetThemeWallFaces(CQelPBrush* pFaces, const CQelPBrush& main) {
    CopyThemeBrushShaded(pFaces[0], main, 0.25);
    CopyThemeBrushShaded(pFaces[1], main, -0.15);
    CopyThemeBrushShaded(pFaces[2], main, -0.25);
}
}  // namespace

CQelPChartTheme::CQelPChartTheme(int nTheme)
    : variantStep(kThemeVariantStep), themeNumber(nTheme), opacity(1.0), flat(FALSE), visualManagerColors(FALSE) {
    Build(nTheme);
    opacity = 1.0;
}

void CQelPChartTheme::Build(int nTheme) {
    themeNumber = nTheme;
    for (QelPSeriesColors& set : sets) set.Reset();
    variantStep = kThemeVariantStep;
    flat = FALSE;
    BuildFromTable(nTheme);
    cache.Rebuild(sets, PredefinedSetCount, variantStep);
}

void CQelPChartTheme::CopyFrom(const CQelPChartTheme& src) {
    visualManagerColors = src.visualManagerColors;
    for (int i = 0; i < ElementBrushCount; ++i) brushes[i].CopyFrom(src.brushes[i]);
    for (int i = 0; i < PredefinedSetCount; ++i) sets[i].CopyFrom(src.sets[i]);
    variantStep = src.variantStep;
    cache.Rebuild(sets, PredefinedSetCount, variantStep);
    opacity = src.opacity;
    flat = src.flat;
    themeNumber = src.themeNumber;
}

void CQelPChartTheme::SetOpacity(double dblOpacity) {
    cache.SetOpacity(dblOpacity);
    opacity = dblOpacity;
}

int CQelPChartTheme::GetSeriesColors(QelPSeriesColorsPtr& colors, int nSeries, int nGradientType) {
    QelPSeriesColors* pSet = cache.GetSet(nSeries, nGradientType);
    if (pSet == NULL) return -1;
    for (int i = 0; i < QelPSeriesColors::RoleCount; ++i)
        if (colors.brushes[i] == NULL || colors.brushes[i]->IsEmpty()) colors.brushes[i] = &pSet->brushes[i];
    return nSeries;
}

void CQelPChartTheme::SetBackground(const CQelPColor& clrBackground, const CQelPColor& clrForeground,
                                    const CQelPColor& clrAccent, const CQelPColor& clrHighlight,
                                    const CQelPColor& clrPlotArea, double dblValue, BOOL bDark) {
    CQelPColor c1 = clrBackground, c2 = clrForeground, c3 = clrAccent, c4 = clrHighlight, c5 = clrPlotArea;
    CQelPColor x6, x7;
    if (visualManagerColors) {
        QelPChartThemeColors look;
        CQelPVisualManager::GetInstance()->GetChartThemeColors(look);
        c3 = look.accent;
        c1 = look.background;
        c2 = look.foreground;
        c5 = look.plotArea;
        c4 = look.highlight;
        x6 = look.gradient1;
        x7 = look.gradient2;
        dblValue = look.value;
        bDark = CQelPVisualManager::GetInstance()->IsDarkTheme() || g_QelGlobalData.bIsHighContrastBlack;
    }
    if (c3.IsEmpty()) c3 = c2;

    brushes[0].SetColor(c1);
    brushes[1].Empty();
    SetStripeBrushes(c1, c2, c5, dblValue, bDark);
    SetWallBrushes(bDark);

    const CQelPColor plotColor = brushes[2].GetColor();
    brushes[3].CopyFrom(brushes[16]);
    brushes[5].Empty();
    brushes[6].Empty();
    brushes[4].SetColor(c3);
    brushes[7].SetColor(c3);
    brushes[8].SetColor(plotColor, 0.75);
    brushes[9].Empty();
    brushes[10].SetColor(plotColor, 0.75);
    brushes[11].CopyFrom(brushes[16]);
    brushes[12].SetColor(c3);

    if (!c4.IsEmpty())
        brushes[13].SetColor(c4, 0.5);
    else
        brushes[13].SetColor(ChartColorWithLightness(c2, 0.8), 0.5);
    CopyThemeBrushShaded(brushes[14], brushes[13], -0.5);

    brushes[34].Empty();
    brushes[35].Empty();
    brushes[37].Empty();
    brushes[38].Empty();
    brushes[36].SetColor(c3);
    brushes[39].SetColor(c3);
    SetScrollThumbBrushes(x6, x7);
}

// Axis lines and grids (15-17), the stripes (18-21) and the plot area (2).
void CQelPChartTheme::SetStripeBrushes(const CQelPColor& c1, const CQelPColor& c2, const CQelPColor& c5,
                                       double dblValue, BOOL bDark) {
    brushes[15].SetColor(c2);
    brushes[16].SetColor(c2);
    brushes[17].SetColor(c2);
    if (bDark) {
        brushes[15].MakeDarker(0.2);
        brushes[16].MakeDarker(0.2);
        brushes[17].MakeDarker(0.2);
        brushes[18].SetColor(ChartColorLighter(c5.IsEmpty() ? c1 : c5, dblValue));
    } else {
        brushes[15].MakeLighter(0.2);
        brushes[16].SetLightness(0.85);
        brushes[17].SetLightness(0.9);
        brushes[18].SetColor(c2, dblValue);
    }

    if (!c5.IsEmpty()) {
        brushes[2].SetColor(c5);
        brushes[20].SetColor(ChartColorLighter(c5, 0.1));
    } else {
        brushes[2].CopyFrom(brushes[18]);
        brushes[2].SetLightness(0.99);
        brushes[20].SetColor(ChartColorWithLightness(c2, 0.97));
    }

    double dblStripe = bDark ? dblValue * 0.5 : -0.04;
    CopyThemeBrushShaded(brushes[19], brushes[18], dblStripe);
    CopyThemeBrushShaded(brushes[21], brushes[20], dblStripe);
}

// The walls and floor of the 3-D diagram (22-33) from the plot area brush.
void CQelPChartTheme::SetWallBrushes(BOOL bDark) {
    const CQelPBrush& plot = brushes[2];
    const BOOL bImage = !plot.GetImage().IsEmpty();
    const CQelPColor wallDark = ChartColorDarker(plot.GetColor(), 0.1);
    const CQelPColor wallLight = ChartColorLighter(plot.GetColor(), 0.1);
    const CQelPColor wallDarkEnd = bDark ? ChartColorLighter(wallDark, 0.12) : ChartColorDarker(wallDark, 0.12);

    if (!bImage) {
        brushes[23].SetColors(wallDark, wallLight, CQelPBrush::GradientRadialTopRight, 1.0);
        brushes[24].SetColors(wallDark, wallLight, CQelPBrush::GradientRadialTopRight, 1.0);
    } else {
        CopyThemeBrushShaded(brushes[23], plot, -0.1);
        CopyThemeBrushShaded(brushes[24], plot, 0.1);
    }
    if (bDark)
        brushes[23].MakeLighter(0.015);
    else
        brushes[23].MakeDarker(0.015);
    if (!bImage)
        brushes[22].SetColors(wallDarkEnd, wallLight, CQelPBrush::GradientRadialBottomLeft, 1.0);
    else
        brushes[22].CopyFrom(plot);

    SetThemeWallFaces(&brushes[28], brushes[23]);
    SetThemeWallFaces(&brushes[31], brushes[24]);
    SetThemeWallFaces(&brushes[25], brushes[22]);
    if (!bImage) {
        brushes[28].SetColor(wallDarkEnd);
        brushes[31].SetColor(wallLight);
    } else {
        brushes[28].CopyFrom(plot);
        brushes[31].CopyFrom(plot);
    }
    brushes[28].MakeLighter(0.1);
    brushes[31].MakeLighter(0.1);
    brushes[25].MakeDarker(0.07);
}

// The scroll bar thumbs (40, 41): the look's gradient colours, or the
// selection colour and a pale version of it.
void CQelPChartTheme::SetScrollThumbBrushes(CQelPColor clrGradient1, CQelPColor clrGradient2) {
    if (clrGradient1.IsEmpty() || clrGradient2.IsEmpty()) {
        clrGradient1 = brushes[13].GetColor();
        clrGradient2 = ChartColorWithLightness(brushes[13].GetColor(), 0.97);
    }
    brushes[40].SetColors(clrGradient2, clrGradient1, CQelPBrush::GradientLeftRight, 1.0);
    brushes[41].SetColors(clrGradient1, clrGradient2, CQelPBrush::GradientTopBottom, 1.0);
}
