// CQelPChartBaseFormula: what every chart formula shares: the series whose
// values it computes (its parent, which owns it), the input series it reads
// and a user value handed to its hooks. Trend and virtual formulas derive
// from it.
#pragma once
#include <afx.h>
#include <afxtempl.h>

// The input series list is an array the formula may serialize, which needs
// the whole series class.
#include "CQelPChartSeries.h"

class CQelPChartBaseFormula : public CObject {
    DECLARE_DYNAMIC(CQelPChartBaseFormula)

public:
    CQelPChartBaseFormula();
    virtual ~CQelPChartBaseFormula() {}

    // The points the parent draws; every kind that keeps points makes them.
    virtual void Generate() {}
    // Whether the formula keeps a point array of its own that the parent
    // draws instead of its data points.
    virtual BOOL HasPointsArray() const { return FALSE; }
    virtual int GetInputSeriesCount() const { return (int)m_arInputSeries.GetSize(); }
    // NULL outside [0, count).
    virtual CQelPChartSeries* GetInputSeries(int nIndex) const;
    // -1 when absent.
    virtual int FindInputSeries(const CQelPChartSeries* pSeries) const;
    // Parent and user data; the source's input series are appended.
    virtual void CopyFrom(const CQelPChartBaseFormula& src);

    // Empties the input series, then adds the given one unless NULL.
    void SetInputSeries(CQelPChartSeries* pSeries);
    CQelPChartSeries* GetParentSeries() const { return m_pParentSeries; }
    void SetParentSeries(CQelPChartSeries* pSeries) { m_pParentSeries = pSeries; }
    LPARAM GetUserData() const { return m_lUserData; }
    void SetUserData(LPARAM lUserData) { m_lUserData = lUserData; }

protected:
    CQelPChartSeries* m_pParentSeries;                             // not owned
    CArray<CQelPChartSeries*, CQelPChartSeries*> m_arInputSeries;  // not owned
    LPARAM m_lUserData;
};
