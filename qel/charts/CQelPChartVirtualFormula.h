// CQelPChartVirtualFormula: the formula of a series in virtual mode: the
// series keeps no data points; values are computed on demand at an X, by the
// parent series' OnCalculateVirtualValue or else by an application callback,
// and the drawn points are generated from them as a trend's are.
#pragma once
#include "CQelPChartTrendFormula.h"

class CQelPChartVirtualFormula : public CQelPChartTrendFormula {
    DECLARE_DYNCREATE(CQelPChartVirtualFormula)

public:
    // The value at x for the parent series, with the formula's user data.
    typedef CQelPChartValue (*ValueCallback)(double dblX, CQelPChartSeries* pSeries, LPARAM lUserData);

    CQelPChartVirtualFormula() : m_pfnCallback(NULL) {}

    // A virtual source adds its callback.
    void CopyFrom(const CQelPChartBaseFormula& src) override;
    // Empty without a parent; the parent's answer, else the callback's,
    // else empty.
    CQelPChartValue GetValue(double dblX) const override;

    ValueCallback GetCallback() const { return m_pfnCallback; }
    void SetCallback(ValueCallback pfnCallback) { m_pfnCallback = pfnCallback; }

protected:
    ValueCallback m_pfnCallback;
};
