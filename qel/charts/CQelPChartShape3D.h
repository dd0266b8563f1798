// CQelPChartShape3D: the base of the solids a 3-D chart draws (columns, bars,
// walls). This class carries what the data points rely on: the run-time class
// (not creatable by name) and the copy through which a point copies its
// shape into a new object of the same class. The corner point sets, sides,
// projection and drawing are completed by the chart's 3-D shapes.
#pragma once
#include <afx.h>

class CQelPChartShape3D : public CObject {
    DECLARE_DYNAMIC(CQelPChartShape3D)

public:
    CQelPChartShape3D() {}
    virtual ~CQelPChartShape3D() {}

    // Takes the other shape's state; the base holds none of its own yet.
    virtual void CopyFrom(const CQelPChartShape3D& src) {}
};
