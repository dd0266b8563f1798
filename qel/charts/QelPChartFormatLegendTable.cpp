#include <windows.h>

#include "QelChartFonts.h"
#include "QelPChartFormatLegendTable.h"

namespace {

const float kLegendFontSize = 12.0f;

}  // namespace

QelPChartFormatLegendCell::QelPChartFormatLegendCell() { SetDefaults(); }

void QelPChartFormatLegendCell::SetDefaults() {
    background.Empty();
    seriesFill.Empty();
    seriesLine.Reset();
    markerFill.Empty();
    markerLine.Reset();
    marker = QelPChartFormatMarker();
    marker.size = 7;
    textBrush.Empty();
    QelCreateChartTextFormat(textFormat, QelChartScaledFontSize(kLegendFontSize));
    padding = CQelPSize(6.0, 3.0);
    scaleRatio = CQelPSize(1.0, 1.0);
    seriesLine.scaleRatio = markerLine.scaleRatio = scaleRatio;
}

void QelPChartFormatLegendCell::SetScaleRatio(const CQelPSize& ratio) {
    scaleRatio = ratio;
    seriesLine.scaleRatio = ratio;
    markerLine.scaleRatio = ratio;
    marker.SetScaleRatio(ratio);
    textFormat.Scale(static_cast<float>(ratio.height));
}

void QelPChartFormatLegendCell::CopyFrom(const QelPChartFormatLegendCell& src) {
    background.CopyFrom(src.background);
    seriesFill.CopyFrom(src.seriesFill);
    seriesLine = src.seriesLine;
    markerFill.CopyFrom(src.markerFill);
    markerLine = src.markerLine;
    marker.CopyFrom(src.marker);
    marker.shape = src.marker.shape;
    marker.show = src.marker.show;
    marker.size = src.marker.size;
    textBrush.CopyFrom(src.textBrush);
    textFormat.CopyFrom(src.textFormat);
    padding = src.padding;
    scaleRatio = src.scaleRatio;
}

void QelPChartFormatLegendCell::ReleaseResources() {
    background.Destroy();
    seriesFill.Destroy();
    seriesLine.brush.Destroy();
    markerFill.Destroy();
    markerLine.brush.Destroy();
    textBrush.Destroy();
    textFormat.Destroy();
}

QelPChartFormatLegendTable::QelPChartFormatLegendTable() { SetDefaults(); }

void QelPChartFormatLegendTable::SetDefaults() {
    backgroundFill.Empty();
    contentFill.Empty();
    gridLine.Reset();
    reserved1 = 0;
    furtherBrush.Empty();
    title.SetDefaults();
    showTitle = 0;
    drawOutline = 1;
    drawRowLines = 1;
    drawColumnLines = 1;
    drawTitleSeparator = 1;
    equalEntryHeights = 0;
    chartTitleCells = 0;
    titleMayExceed = 1;
    padding = CQelPSize(10.0, 10.0);
    scaleRatio = CQelPSize(1.0, 1.0);
}

void QelPChartFormatLegendTable::SetScaleRatio(const CQelPSize& ratio) {
    scaleRatio = ratio;
    gridLine.scaleRatio = ratio;
    title.SetScaleRatio(ratio);
}

void QelPChartFormatLegendTable::CopyFrom(const QelPChartFormatLegendTable& src) {
    backgroundFill.CopyFrom(src.backgroundFill);
    contentFill.CopyFrom(src.contentFill);
    gridLine = src.gridLine;
    reserved1 = src.reserved1;
    furtherBrush.CopyFrom(src.furtherBrush);
    title.CopyFrom(src.title);
    title.textFormat.CopyFrom(src.title.textFormat);
    title.textBrush.CopyFrom(src.title.textBrush);
    title.smallFont = src.title.smallFont;
    showTitle = src.showTitle;
    drawOutline = src.drawOutline;
    drawRowLines = src.drawRowLines;
    drawColumnLines = src.drawColumnLines;
    drawTitleSeparator = src.drawTitleSeparator;
    equalEntryHeights = src.equalEntryHeights;
    chartTitleCells = src.chartTitleCells;
    titleMayExceed = src.titleMayExceed;
    padding = src.padding;
    scaleRatio = src.scaleRatio;
}

void QelPChartFormatLegendTable::ReleaseResources() {
    backgroundFill.Destroy();
    contentFill.Destroy();
    gridLine.brush.Destroy();
    furtherBrush.Destroy();
    title.brushes[0].Destroy();
    title.textBrush.Destroy();
    title.textFormat.Destroy();
}
