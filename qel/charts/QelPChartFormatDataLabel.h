// QelPChartFormatDataLabel: the look of a series' data labels: a label format
// (inner margin (3, 1), outline width 1) with its placement and content options.
#pragma once
#include "QelPChartDataLabelOptions.h"
#include "QelPChartFormatLabel.h"

struct QelPChartFormatDataLabel : public QelPChartFormatLabel {
    QelPChartFormatDataLabel();

    // As the label's, then into the options.
    void SetScaleRatio(const CQelPSize& ratio) override;

    // The label defaults, the options' defaults and the data label's own
    // margin (3, 1), empty fill and outline of width 1.
    void SetDataLabelDefaults();

    QelPChartDataLabelOptions options;  // placement and content
};
