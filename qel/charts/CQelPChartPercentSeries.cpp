#include "CQelPBaseChartImpl.h"
#include "CQelPChartPercentSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelGeometryMath.h"

IMPLEMENT_DYNAMIC(CQelPChartPercentSeries, CQelPChartSeries)

CQelPChartPercentSeries::CQelPChartPercentSeries(CQelPChartVisualObject* pChart, int nCategory)
    : CQelPChartSeries(pChart, nCategory, TypeDefault), m_nCaptionPosition(CaptionAbove), m_pMeasureGM(NULL) {}

void CQelPChartPercentSeries::OnCalcScreenPoints() { OnCalcPercentLayout(m_pMeasureGM); }

void CQelPChartPercentSeries::OnCalcCaptionSize(CQelPGraphicsManager* pGM) {
    m_szCaption = CQelPSize();
    if (m_pChart == NULL || m_strName.IsEmpty() || !HasCaption() || m_pChart->GetSeriesCount(TRUE) <= 1) return;
    const QelPChartFormatLabel& title = m_pChart->m_titleFormat;
    const CQelPSize size = m_pChart->CalcTextSize(pGM, m_strName, title.textFormat);
    m_szCaption = CQelPSize(size.width + 2.0 * title.innerMargin.width * title.scaleRatio.width,
                            size.height + 2.0 * title.innerMargin.height * title.scaleRatio.height);
}

void CQelPChartPercentSeries::PrepareForCopy() { CutComputedValues(); }

void CQelPChartPercentSeries::CutComputedValues() {
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) {
        CQelPChartDataPoint* pPoint = m_arDataPoints[i];
        if (pPoint == NULL) continue;
        if (pPoint->values.GetSize() > 1) pPoint->values.SetSize(1);
        if (pPoint->displayValues.GetSize() > 1) pPoint->displayValues.SetSize(1);
    }
}

CQelPRect CQelPChartPercentSeries::GetPlotAreaRect() const {
    CQelPRect rect = CQelPChartSeries::GetPlotAreaRect();
    if (rect.IsRectEmpty() || m_pChart == NULL || !HasCaption()) return rect;
    const int n = m_pChart->GetSeriesCount(TRUE);
    const int nIndex = m_pChart->FindSeriesIndex(this);
    if (n <= 1 || IsNestedSeries() || nIndex < 0) return rect;
    const double w = rect.Width(), h = rect.Height();
    const double s = CalcSquareCellSize(CQelPSize(w, h), n);
    if (s <= 0.0) return rect;
    int c = (int)(w / s), r = (int)(h / s);
    c = c < 1 ? 1 : (c > n ? n : c);
    r = r < 1 ? 1 : (r > n ? n : r);
    const double left = rect.left + std::max(0.0, (w - c * s) / 2.0) + (nIndex % c) * s;
    const double top = rect.top + std::max(0.0, (h - r * s) / 2.0) + (nIndex / c) * s;
    CQelPRect cell(left, top, left + s, top + s);
    if (m_szCaption.width != 0.0 && m_szCaption.height != 0.0) {
        if (m_nCaptionPosition == CaptionAbove)
            cell.top += m_szCaption.height;
        else if (m_nCaptionPosition == CaptionBelow)
            cell.bottom -= m_szCaption.height;
    }
    return cell;
}

CQelPRect CQelPChartPercentSeries::GetCaptionRect() const {
    if (m_szCaption.width == 0.0 || m_szCaption.height == 0.0 || IsNestedSeries()) return CQelPRect();
    const CQelPRect p = GetPlotAreaRect();
    if (m_nCaptionPosition == CaptionAbove) return CQelPRect(p.left, p.top - m_szCaption.height, p.right, p.top);
    if (m_nCaptionPosition == CaptionBelow) return CQelPRect(p.left, p.bottom, p.right, p.bottom + m_szCaption.height);
    return CQelPRect();
}

BOOL CQelPChartPercentSeries::HasAnyValue(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    if (pPoint == NULL) return FALSE;
    for (int i = 0; i < pPoint->values.GetSize(); ++i)
        if (!pPoint->values[i].empty) return TRUE;
    return FALSE;
}

double CQelPChartPercentSeries::GetChartScale() const {
    if (m_pChart == NULL) return 1.0;
    const CQelPSize& r = m_pChart->GetScaleRatio();
    return r.width == r.height ? r.width : (r.width + r.height) / 2.0;
}

BOOL CQelPChartPercentSeries::IsDataLabelOutside(int nIndex) {
    const QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
    if (pFormat == NULL || !pFormat->dataLabel.options.show) return FALSE;
    const int nPosition = pFormat->dataLabel.options.position;
    return nPosition == 4 || nPosition == 0;
}

BOOL CQelPChartPercentSeries::MeasureDataLabel(CQelPGraphicsManager* pGM, int nIndex, CQelPSize& size) {
    size = CQelPSize();
    CString strText;
    if (!GetDataPointDataLabelText(nIndex, strText) || strText.IsEmpty()) {
        strText.Empty();
        const QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
        if (pFormat != NULL) FormatDataPointText(nIndex, (DWORD)pFormat->dataLabel.options.content, strText);
    }
    if (strText.IsEmpty()) return FALSE;
    if (pGM == NULL || m_pChart == NULL) return TRUE;
    if (!m_pChart->OnCalcDataLabelSize(pGM, this, nIndex, strText, size)) {
        CQelPBaseChartImpl* pImpl = GetChartImpl();
        if (pImpl != NULL) size = pImpl->OnGetDataLabelSize(pGM, strText, GetDataPointAt(nIndex), this, nIndex);
    }
    return TRUE;
}
