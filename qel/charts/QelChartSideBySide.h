// The number of series of one kind standing side by side on an X axis: the
// visible series of that kind bound to it without a custom width or offset;
// of a stacked chart each stack group once. Bars and box plots count alike
// (pKind: the run-time class of TSeries).
#pragma once
#include <afxwin.h>

#include <set>

#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

template <class TSeries>
int QelCountSideBySide(const TSeries& self, CRuntimeClass* pKind, CQelPChartAxis* pX) {
    CQelPChartVisualObject* pChart = self.GetChart();
    const BOOL bStackedChart = self.IsStacked();
    std::set<int> groups;
    int nCount = 0;
    const int nSeries = pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nSeries; ++i) {
        CQelPChartSeries* pSeries = pChart->GetSeries(i);
        if (pSeries == NULL || !pSeries->IsKindOf(pKind)) continue;
        const TSeries* pOther = static_cast<const TSeries*>(pSeries);
        if (!pOther->IsVisible() || !pOther->IsRelatedAxis(pX)) continue;
        if (pOther->m_bCustomWidth || pOther->m_bCustomOffset) continue;
        if (bStackedChart) {
            if (pOther->IsStacked()) groups.insert(pOther->GetStackGroup());
        } else if (!pOther->IsStacked()) {
            ++nCount;
        }
    }
    return bStackedChart ? (int)groups.size() : nCount;
}
