#include "QelChartColors.h"
#include "QelPSeriesColors.h"

namespace {
// The gradient type the sets store for their plain fills; the series gives
// the brushes its own type when it takes them.
const int kSetFillGradient = -1;
}  // namespace

void QelPSeriesColors::SetColors(const CQelPColor& clrMain, const CQelPColor& clrSecond) {
    SetColorsEx(clrMain, CQelPColor(), CQelPColor(), CQelPColor());
    if (clrSecond.IsEmpty()) return;
    brushes[AlternateFill].SetColors(clrSecond, ChartColorLighter(clrSecond, 0.5), kSetFillGradient, 1.0);
    brushes[AlternateOutline].SetColor(ChartColorDarker(clrSecond, 0.1));
}

void QelPSeriesColors::SetColorsEx(const CQelPColor& clrMain, const CQelPColor& clrFillEnd, const CQelPColor& clrText,
                                   const CQelPColor& clrOutline) {
    CQelPColor fillEnd = clrFillEnd.IsEmpty() ? ChartColorLighter(clrMain, 0.3) : clrFillEnd;
    CQelPColor outline = clrOutline.IsEmpty() ? ChartColorDarker(clrMain, 0.1) : clrOutline;
    CQelPColor text = clrText.IsEmpty() ? ChartColorDarker(clrMain, 0.2) : clrText;

    brushes[SeriesFill].SetColors(clrMain, fillEnd, kSetFillGradient, 1.0);
    brushes[SeriesOutline].SetColor(outline);
    Derive3DFills();
    brushes[AlternateFill].CopyFrom(brushes[SeriesFill]);
    brushes[AlternateFill].MakeDarker(0.2);
    brushes[AlternateOutline].CopyFrom(brushes[SeriesOutline]);
    brushes[AlternateOutline].MakeDarker(0.2);
    brushes[MarkerFill].SetColors(clrMain, fillEnd, CQelPBrush::GradientDiagonalTopLeft, 1.0);
    brushes[MarkerFill].MakeLighter(0.15);
    brushes[MarkerOutline].SetColor(outline);
    brushes[DataLabelFill].SetColor(ChartColorWithLightness(clrMain, 0.97));
    brushes[DataLabelOutline].SetColor(outline);
    brushes[DataLabelText].SetColor(text);
}

void QelPSeriesColors::Derive3DFills() {
    brushes[TopFill].CopyFrom(brushes[SeriesFill]);
    brushes[TopFill].MakeLighter(0.25);
    brushes[SideFill].CopyFrom(brushes[SeriesFill]);
    brushes[SideFill].MakeDarker(0.15);
    brushes[DarkestFill].CopyFrom(brushes[SeriesFill]);
    brushes[DarkestFill].MakeDarker(0.25);
}

void QelPSeriesColors::CopyFrom(const QelPSeriesColors& src) {
    for (int i = 0; i < RoleCount; ++i) brushes[i].CopyFrom(src.brushes[i]);
}

void QelPSeriesColors::Reset() {
    for (CQelPBrush& brush : brushes) brush.Empty();
}

BOOL QelPSeriesColors::IsEmpty() const {
    for (const CQelPBrush& brush : brushes)
        if (!brush.IsEmpty()) return FALSE;
    return TRUE;
}
