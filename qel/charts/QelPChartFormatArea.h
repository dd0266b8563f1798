// QelPChartFormatArea: the look of a filled chart element: thirteen fill
// brushes (0 the main fill; series use 1 to 3 for the faces of 3-D shapes, the
// 3-D diagram's walls all thirteen), three line formats (line 1 the outline),
// a shadow, the inner margin around the content and the owner's scale ratio.
// Empty brushes take the colour theme's.
#pragma once
#include "CQelPBrush.h"
#include "CQelPSize.h"
#include "QelPChartFormatLine.h"
#include "QelPChartFormatShadow.h"

struct QelPChartFormatArea {
    enum { BrushCount = 13 };

    QelPChartFormatArea();
    virtual ~QelPChartFormatArea() {}

    // The owner's scale ratio: into line 1 and the area; lines 2 and 3 keep theirs.
    virtual void SetScaleRatio(const CQelPSize& ratio);

    // Ratio (1, 1), margin (3, 3), brushes empty, lines reset, shadow defaults.
    void SetDefaults();
    // The area part only: brushes, lines (brush, stroke, ratio, width), shadow,
    // margin and ratio; what a derived record adds is not copied.
    void CopyFrom(const QelPChartFormatArea& src);

    CQelPBrush brushes[BrushCount];  // 0 main fill; see above for the others
    QelPChartFormatLine line1;       // outline
    QelPChartFormatLine line2;       // a second edge kind (walls, data table grid)
    QelPChartFormatLine line3;       // a third edge kind
    QelPChartFormatShadow shadow;    // drop shadow
    CQelPSize innerMargin;           // outline to content, times the scale ratio
    CQelPSize scaleRatio;            // the owner's scale ratio
};

// The look of selected chart elements: an area with nothing added.
struct QelPChartFormatSelection : public QelPChartFormatArea {};
