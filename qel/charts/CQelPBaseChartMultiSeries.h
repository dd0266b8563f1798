// CQelPBaseChartMultiSeries: a series with child series, one per extra value
// of its points (the stock and box-plot series). It owns its children. This
// class carries its fields, constructors and the children; forwarding the
// series operations to the children is completed with the multi-value
// series.
#pragma once
#include "CQelPChartSeries.h"

class CQelPBaseChartMultiSeries : public CQelPChartSeries {
    DECLARE_DYNAMIC(CQelPBaseChartMultiSeries)

public:
    CQelPBaseChartMultiSeries(CQelPChartVisualObject* pChart, int nCategory, int nType);
    virtual ~CQelPBaseChartMultiSeries();

    // Takes the child and makes this series its parent; its index, -1 for none.
    int AddChildSeries(CQelPChartSeries* pChild);
    int GetChildCount() const { return (int)m_arChildren.GetSize(); }
    CQelPChartSeries* GetChild(int nIndex) const {
        return nIndex >= 0 && nIndex < m_arChildren.GetSize() ? m_arChildren[nIndex] : NULL;
    }

    BOOL m_bTypedRanges;  // values folded by the chart type, else as simple

protected:
    CArray<CQelPChartSeries*, CQelPChartSeries*> m_arChildren;  // owned
};
