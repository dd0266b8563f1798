#include <algorithm>
#include <math.h>

#include "CQelPChartTernaryAxis.h"
#include "CQelPChartTernarySeries.h"
#include "CQelPChartVisualObject.h"
#include "QelChartValueFormat.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPChartTernarySeries, CQelPChartLineSeries)

namespace {
const int kTernaryCategory = 20;
const DWORD kTernaryDefaultContent = 778;
const TCHAR kTernaryValueFormat[] = _T("%.9G");
const TCHAR kTernaryShareFormat[] = _T("%.2f%%");
const int kTernaryComponents[] = {CQelPChartValue::ComponentY, CQelPChartValue::ComponentSecond,
                                  CQelPChartValue::ComponentThird};
}  // namespace

CQelPChartTernarySeries::CQelPChartTernarySeries() : CQelPChartTernarySeries(NULL) {}

CQelPChartTernarySeries::CQelPChartTernarySeries(CQelPChartVisualObject* pChart)
    : CQelPChartLineSeries(pChart, 1, TypeDefault), m_bValuesAsPercent(TRUE) {
    m_nCategory = kTernaryCategory;
    m_bPointsInLegend = TRUE;
    m_bLegendPerPoint = TRUE;
    m_bClosedLine = TRUE;
    m_bFillArea = FALSE;
    m_format.drawLine = 0;
    m_format.marker.show = TRUE;
    m_format.labelOption = 0;
}

void CQelPChartTernarySeries::SetDefaultAxes(BOOL bPrimary) {
    if (m_pChart == NULL) return;
    SetRelatedAxes(m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary1),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary2),
                   m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary3));
}

void CQelPChartTernarySeries::UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex) {
    if (isnan(value.value) || isinf(value.value)) return;
    if (GetChartImpl() == NULL) return;
    if (value.empty && m_bIgnoreEmpty) return;
    UpdateMinMaxSimple(value.empty ? 0.0 : value.value, nComponent, nPointIndex);
    if (nComponent != CQelPChartValue::ComponentThird || GetStoredPoint(nPointIndex) == NULL) return;
    const int arShares[] = {CQelPChartValue::ComponentY, CQelPChartValue::ComponentSecond,
                            CQelPChartValue::ComponentThird};
    for (int nShare : arShares) {
        const double dblShare = GetComponentPercent(nPointIndex, nShare);
        const CQelPChartValue vMin = m_arPercentMin.GetChartValue(nShare);
        const CQelPChartValue vMax = m_arPercentMax.GetChartValue(nShare);
        m_arPercentMin.SetAtGrow(nShare, NULL, FALSE, vMin.empty ? dblShare : std::min(vMin.value, dblShare));
        m_arPercentMax.SetAtGrow(nShare, NULL, FALSE, vMax.empty ? dblShare : std::max(vMax.value, dblShare));
    }
}

void CQelPChartTernarySeries::ResetMinMaxValues() {
    CQelPChartLineSeries::ResetMinMaxValues();
    m_arPercentMin.SetChartValuesEmpty(TRUE);
    m_arPercentMax.SetChartValuesEmpty(TRUE);
}

double CQelPChartTernarySeries::GetComponentPercent(int nIndex, int nComponent) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return 0.0;
    const auto magnitude = [pPoint](int nPart) {
        const CQelPChartValue v = pPoint->GetValue(nPart);
        return v.empty ? 0.0 : fabs(v.value);
    };
    const double dblSum = magnitude(CQelPChartValue::ComponentY) + magnitude(CQelPChartValue::ComponentSecond) +
                          magnitude(CQelPChartValue::ComponentThird);
    if (dblSum == 0.0) return 0.0;
    return magnitude(nComponent) / dblSum * 100.0;
}

CQelPPoint CQelPChartTernarySeries::ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex) const {
    (void)nIndex;
    const CQelPChartTernaryAxis* pAxis = DYNAMIC_DOWNCAST(CQelPChartTernaryAxis, m_pXAxis);
    return pAxis != NULL ? pAxis->ValueToPoint(values) : CQelPPoint();
}

void CQelPChartTernarySeries::OnCalcScreenPoints() {
    const int nCount = GetDataPointCount();
    for (int i = 0; i < nCount; ++i) {
        CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == NULL) continue;
        ClearDataPointScreenPoints(i);
        const auto anySet = [](const CQelPChartValueArray& values) {
            for (int nComponent : kTernaryComponents)
                if (!values.GetChartValue(nComponent).empty) return TRUE;
            return FALSE;
        };
        if (!anySet(pPoint->values) && m_bIgnoreEmpty) {
            pPoint->visible = FALSE;
            continue;
        }
        const CQelPChartValueArray& values = anySet(pPoint->displayValues) ? pPoint->displayValues : pPoint->values;
        SetDataPointScreenPoint(i, 0, ScreenPointFromChartData(values, i));
    }
}

BOOL CQelPChartTernarySeries::FormatDataPointText(int nIndex, DWORD dwContent, CString& strText) {
    if (dwContent == 0) dwContent = kTernaryDefaultContent;
    const QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
    if (pFormat == NULL) return FALSE;
    const QelPChartDataLabelOptions& options = pFormat->dataLabel.options;
    const CString strValueFormat = options.valueFormat.IsEmpty() ? CString(kTernaryValueFormat) : options.valueFormat;
    BOOL bPrevious = FALSE;
    const auto append = [&](const CString& strPart) {
        if (bPrevious) strText += options.separator;
        strText += strPart;
        bPrevious = !strPart.IsEmpty();
    };
    if (dwContent & QelPChartDataLabelOptions::ContentSeriesName) {
        CString strName;
        GetName(strName);
        append(strName);
    }
    if (dwContent & QelPChartDataLabelOptions::ContentCategory) append(GetDataPointCategoryName(nIndex));
    // Each component's value, then its share.
    const struct {
        int component;
        DWORD value, share;
    } parts[] = {{CQelPChartValue::ComponentY, 0x4, 0x8},
                 {CQelPChartValue::ComponentSecond, 0x40, 0x100},
                 {CQelPChartValue::ComponentThird, 0x80, 0x200}};
    for (const auto& part : parts) {
        if (dwContent & part.value) {
            const CQelPChartValue v = GetDataPointValue(nIndex, part.component);
            append(QelFormatChartValue(strValueFormat, v.empty ? 0.0 : v.value));
        }
        if (dwContent & part.share)
            append(QelFormatChartValue(kTernaryShareFormat, GetComponentPercent(nIndex, part.component)));
    }
    return TRUE;
}

BOOL CQelPChartTernarySeries::OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) {
    // Without the three ternary axes there is nothing to show (and nothing
    // failed).
    if (m_pChart == NULL) return TRUE;
    const CQelPChartAxis* axes[3] = {m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary1),
                                     m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary2),
                                     m_pChart->GetChartAxis(CQelPChartVisualObject::AxisTernary3)};
    for (const CQelPChartAxis* pAxis : axes)
        if (pAxis == NULL) return TRUE;
    GetName(strTitle);
    if (strTitle.IsEmpty()) strTitle = _T("Series");
    const QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
    const CString strValueFormat = pFormat == NULL || pFormat->dataLabel.options.valueFormat.IsEmpty()
                                       ? CString(kTernaryValueFormat)
                                       : pFormat->dataLabel.options.valueFormat;
    CString strNumbers[3];
    for (int k = 0; k < 3; ++k) {
        if (m_bValuesAsPercent) {
            strNumbers[k] =
                QelFormatChartValue(kTernaryShareFormat, GetComponentPercent(nIndex, kTernaryComponents[k]));
        } else {
            const CQelPChartValue v = GetDataPointValue(nIndex, kTernaryComponents[k]);
            strNumbers[k] = QelFormatChartValue(strValueFormat, v.empty ? 0.0 : v.value);
        }
    }
    CString strFormat;
    if (!strFormat.LoadString(IDS_QELP_CHART_TERNARY_TIP)) return TRUE;
    strFormat.Replace(_T("%Ts"), _T("%s"));
    strText.Format(strFormat, (LPCTSTR)axes[0]->m_strTitle, (LPCTSTR)strNumbers[0], (LPCTSTR)axes[1]->m_strTitle,
                   (LPCTSTR)strNumbers[1], (LPCTSTR)axes[2]->m_strTitle, (LPCTSTR)strNumbers[2]);
    return TRUE;
}
