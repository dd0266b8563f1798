#include "QelPChartFormatSeries.h"

QelPChartFormatSeries::QelPChartFormatSeries() { SetDefaults(); }

void QelPChartFormatSeries::SetScaleRatio(const CQelPSize& ratio) {
    marker.SetScaleRatio(ratio);
    seriesArea.SetScaleRatio(ratio);
    label.SetScaleRatio(ratio);
    dataLabel.SetScaleRatio(ratio);
    tooltipOptions.scaleRatio = ratio;
}

void QelPChartFormatSeries::SetDefaults() {
    marker.QelPChartFormatArea::SetDefaults();
    marker.brushes[0].Empty();
    marker.line1.Reset();
    seriesArea.SetDefaults();
    dataLabel.SetDataLabelDefaults();
    tooltipOptions.content = 0;
    tooltipOptions.separator = _T(", ");
    label.SetDefaults();
    drawLine = -1;
    labelOption = 1;
    line3DWidth = 1.0;
    opacity = -1.0;
}

namespace {
// The label part of a label record: area, text format, text brush, flag.
void CopySeriesLabelPart(QelPChartFormatLabel& dst, const QelPChartFormatLabel& src) {
    dst.QelPChartFormatArea::CopyFrom(src);
    dst.textFormat.CopyFrom(src.textFormat);
    dst.textBrush.CopyFrom(src.textBrush);
    dst.smallFont = src.smallFont;
}
}  // namespace

void QelPChartFormatSeries::CopyFrom(const QelPChartFormatSeries& src) {
    marker.QelPChartFormatArea::CopyFrom(src.marker);
    marker.shape = src.marker.shape;
    marker.show = src.marker.show;
    marker.size = src.marker.size;
    seriesArea.CopyFrom(src.seriesArea);
    CopySeriesLabelPart(dataLabel, src.dataLabel);
    dataLabel.options.CopyFrom(src.dataLabel.options);
    if (src.tooltipOptions.content != 0) tooltipOptions.content = src.tooltipOptions.content;
    tooltipOptions.separator = src.tooltipOptions.separator;
    tooltipOptions.valueFormat = src.tooltipOptions.valueFormat;
    tooltipOptions.scaleRatio = src.tooltipOptions.scaleRatio;
    seriesShadow = src.seriesShadow;
    CopySeriesLabelPart(label, src.label);
    drawLine = src.drawLine;
    labelOption = src.labelOption;
    line3DWidth = src.line3DWidth;
    opacity = src.opacity;
}

double QelPChartFormatSeries::GetDrawnOpacity(double dblChartOpacity) const {
    return (opacity >= 0.0 && opacity <= 1.0) ? opacity : dblChartOpacity;
}
