#include <cmath>

#include "CQelPChartTernaryAxis.h"

IMPLEMENT_DYNCREATE(CQelPChartTernaryAxis, CQelPChartAxis)

namespace {
const double kTernaryPi = 3.14159265358979323846;

struct TernarySide {
    int position;
    const TCHAR* title;
    double direction;  // radians clockwise from screen-up
};
const TernarySide kTernarySides[] = {
    {CQelPChartAxis::PositionLeft, _T("B Component"), -kTernaryPi / 3.0},
    {CQelPChartAxis::PositionBottom, _T("C Component"), kTernaryPi},
    {CQelPChartAxis::PositionRight, _T("A Component"), kTernaryPi / 3.0},
};
const int kTernaryIntervalHint = 100;
const double kTernaryMajorUnit = 25.0;
}  // namespace

CQelPChartTernaryAxis::CQelPChartTernaryAxis() : CQelPChartTernaryAxis(-1, PositionNone, NULL) {}

CQelPChartTernaryAxis::CQelPChartTernaryAxis(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : CQelPChartAxis(nAxisId, nPosition, pChart), m_dblDirection(0.0) {
    CQelPChartTernaryAxis::ResetToDefaults();
}

void CQelPChartTernaryAxis::ResetToDefaults() {
    CQelPChartAxis::ResetToDefaults();
    m_nMaxIntervalHint = kTernaryIntervalHint;
    m_bGridSpansCrossAxis = FALSE;
    for (const TernarySide& side : kTernarySides) {
        if (side.position != m_nAxisPosition) continue;
        m_strTitle = side.title;
        m_dblDirection = side.direction;
    }
    if (m_titleFormat.textFormat.GetDrawingAngle() != 0.0) {
        m_titleFormat.textFormat.SetDrawingAngle(0.0);
        m_titleFormat.textFormat.SetRecreate();
    }
    m_bShowTitle = TRUE;
    m_bShowMajorGrid = TRUE;
    m_nMinorTickType = TickOutside;
    m_nMinorCount = 5;
    SetFixedMajorUnit(kTernaryMajorUnit, TRUE);
    m_nLabelMode = 0;
    m_dblSlope = 0.0;
    m_dblIntercept = 0.0;
}

BOOL CQelPChartTernaryAxis::HitTestAxisLine(const CQelPPoint& pt) const {
    return std::fabs(pt.y - (m_dblSlope * pt.x + m_dblIntercept)) < m_nMajorTickLength;
}
