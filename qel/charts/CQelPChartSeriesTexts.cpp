// The texts a series gives about its points: data labels, legend entries,
// data table cells and tooltips, and which legend entries it has.
#include "CQelPChartAxis.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelChartValueFormat.h"
#include "QelGeometryMath.h"
#include "qel/QelLibraryStrings.h"

namespace {
const TCHAR kTextsDefaultValueFormat[] = _T("%.9G");
const TCHAR kTextsPercentFormat[] = _T("%.1f%%");
const TCHAR kTextsEmptyPercent[] = _T("0%");
const TCHAR kTextsUnnamedSeries[] = _T("Series");
const int kTextsBubbleCategory = 13;

// Appends one part of a point text; the separator goes first when the part
// before it left text.
void AppendTextPart(CString& strText, const CString& strPart, const CString& strSeparator, BOOL& bPrevious) {
    if (bPrevious) strText += strSeparator;
    strText += strPart;
    bPrevious = !strPart.IsEmpty();
}

CString FormatPointNumber(int nIndex) {
    CString strNumber;
    strNumber.Format(_T("%d"), nIndex + 1);
    return strNumber;
}

// The label text of an axis for a value; empty without the axis.
CString AxisLabelText(const CQelPChartAxis* pAxis, double dblValue) {
    CString strText;
    if (pAxis != NULL) pAxis->GetLabelText(dblValue, strText);
    return strText;
}

// The tooltip format of the string table; its "%Ts" are strings of the
// build's character size.
CString LoadChartTipFormat(UINT nID) {
    CString strFormat;
    if (!strFormat.LoadString(nID)) return CString();
    strFormat.Replace(_T("%Ts"), _T("%s"));
    return strFormat;
}
}  // namespace

BOOL CQelPChartSeries::FormatDataPointText(int nIndex, DWORD dwContent, CString& strText) {
    if (m_pXAxis == NULL) return FALSE;
    const QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
    const QelPChartDataLabelOptions& options = pFormat->dataLabel.options;
    const CString strNumberFormat =
        options.valueFormat.IsEmpty() ? CString(kTextsDefaultValueFormat) : options.valueFormat;
    const CString& strSeparator = options.separator;
    BOOL bPrevious = FALSE;
    if (dwContent & QelPChartDataLabelOptions::ContentPointNumber) {
        strText += FormatPointNumber(nIndex);
        if (dwContent != QelPChartDataLabelOptions::ContentPointNumber) strText += _T(": ");
    }
    if (dwContent & QelPChartDataLabelOptions::ContentSeriesName) {
        CString strName;
        GetName(strName);
        strText += strName;
        bPrevious = !strName.IsEmpty();
    }
    if (dwContent & QelPChartDataLabelOptions::ContentCategory) {
        CString strCategory = GetDataPointCategoryName(nIndex);
        if (strCategory.IsEmpty()) strCategory = AxisLabelText(m_pXAxis, nIndex + 1.0);
        // Nothing for a point without a category: the part before still
        // counts for the next separator.
        if (!strCategory.IsEmpty()) AppendTextPart(strText, strCategory, strSeparator, bPrevious);
    }
    if (dwContent & QelPChartDataLabelOptions::ContentXValue) {
        const CQelPChartValue x = GetDataPointValue(nIndex, CQelPChartValue::ComponentX);
        CString strX;
        if (m_pXAxis->m_bDateTime)
            strX = AxisLabelText(m_pXAxis, x.value);
        else if (x.empty)
            strX = FormatPointNumber(nIndex);
        else
            strX = QelFormatChartValue(strNumberFormat, x.value);
        AppendTextPart(strText, strX, strSeparator, bPrevious);
    }
    // No bit at all shows the Y value; bits this text does not know show
    // nothing.
    if ((dwContent & QelPChartDataLabelOptions::ContentYValue) || dwContent == 0) {
        const CQelPChartValue y = GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
        AppendTextPart(strText, QelFormatChartValue(strNumberFormat, y.value), strSeparator, bPrevious);
    }
    if (dwContent & QelPChartDataLabelOptions::ContentPercent) {
        const CQelPChartValue share = GetDataPointValue(nIndex, CQelPChartValue::ComponentX);
        const CString strShare =
            share.empty ? CString(kTextsEmptyPercent) : QelFormatChartValue(kTextsPercentFormat, share.value);
        AppendTextPart(strText, strShare, strSeparator, bPrevious);
    }
    if (dwContent & QelPChartDataLabelOptions::ContentSecondValue) {
        const CQelPChartValue second = GetDataPointValue(nIndex, CQelPChartValue::ComponentSecond);
        if (!second.empty) AppendTextPart(strText, AxisLabelText(m_pXAxis, second.value), strSeparator, bPrevious);
    }
    return TRUE;
}

void CQelPChartSeries::GetDataPointLegendLabel(int nIndex, CString& strText) {
    GetName(strText);
    if (!IsValidIndex(nIndex)) return;
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    if (pPoint == NULL) return;
    strText = pPoint->legendText;
    if (!strText.IsEmpty()) return;
    const int nContent = m_format.labelOption != 0 ? m_format.labelOption : GetDefaultLegendLabelContent();
    const BOOL bWasLegendText = m_bLegendText;
    m_bLegendText = TRUE;
    FormatDataPointText(nIndex, (DWORD)nContent, strText);
    m_bLegendText = bWasLegendText;
}

BOOL CQelPChartSeries::GetDataTableText(int nIndex, CString& strText, int nDecimals) {
    const QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
    if (pFormat == NULL) return FALSE;
    const QelPChartTooltipOptions& options = pFormat->tooltipOptions;
    const CString strNumberFormat =
        options.valueFormat.IsEmpty() ? CString(kTextsDefaultValueFormat) : options.valueFormat;
    if (options.content & QelPChartTooltipOptions::ContentPointNumber) {
        strText += FormatPointNumber(nIndex);
        if (options.content != QelPChartTooltipOptions::ContentPointNumber) strText += _T(": ");
    }
    if ((options.content & QelPChartTooltipOptions::ContentYValue) || options.content == 0) {
        const CQelPChartValue y = GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
        if (!(y.empty && m_bIgnoreEmpty)) {
            const double dblValue = nDecimals >= 0 ? RoundToDecimals(y.value, nDecimals) : y.value;
            strText += QelFormatChartValue(strNumberFormat, dblValue);
        }
    }
    return TRUE;
}

BOOL CQelPChartSeries::OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText) {
    if (m_pXAxis == NULL || m_pYAxis == NULL) return TRUE;
    const CQelPChartValue y = GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
    if (y.empty) return TRUE;
    const CQelPChartValue x = GetDataPointValue(nIndex, CQelPChartValue::ComponentX);
    double dblX = x.value;
    if (m_pXAxis->IsIndexMode())
        dblX = nIndex;
    else if (x.empty)
        dblX = nIndex + 1.0;

    if (m_pChart == NULL || m_pChart->OnGetDataPointTooltipTitle(strTitle, this, nIndex) == 0) {
        GetName(strTitle);
        if (strTitle.IsEmpty()) strTitle = kTextsUnnamedSeries;
    }
    const CString strY = AxisLabelText(m_pYAxis, y.value);
    const CString strX = AxisLabelText(m_pXAxis, dblX);
    if (m_pChart != NULL &&
        m_pChart->OnGetDataPointTooltipText(strText, this, nIndex, m_pXAxis, m_pYAxis, strX, strY) != 0) {
        return TRUE;
    }
    if (m_nChartType == TypeRange || m_nCategory == kTextsBubbleCategory) {
        const CQelPChartValue second = GetDataPointValue(nIndex, CQelPChartValue::ComponentSecond);
        const CString strFormat = LoadChartTipFormat(IDS_QELP_CHART_RANGE_POINT_TIP);
        if (!second.empty)
            strText.Format(strFormat, (LPCTSTR)strX, (LPCTSTR)strY, (LPCTSTR)AxisLabelText(m_pYAxis, second.value));
        else
            strText.Format(strFormat, (LPCTSTR)strX, (LPCTSTR)AxisLabelText(m_pYAxis, x.value), (LPCTSTR)strY);
        return TRUE;
    }
    strText.Format(LoadChartTipFormat(IDS_QELP_CHART_POINT_TIP), (LPCTSTR)strX, (LPCTSTR)strY);
    return TRUE;
}

int CQelPChartSeries::GetLegendEntryCount() const {
    if (IsVirtualMode() || !m_bLegendPerPoint) return 1;
    return GetDataPointCount();
}
