// The series' construction, destruction, copy, formats and settings; the
// points are in CQelPChartSeriesPoints.cpp, the ranges in
// CQelPChartSeriesRanges.cpp, axes, history and type switching in
// CQelPChartSeriesAxes.cpp.
#include <algorithm>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartBaseFormula.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"

IMPLEMENT_DYNCREATE(CQelPChartSeries, CQelPVisualDataObject)

namespace {
const int kSeriesMapHashSize = 10;
const int kSeriesDefaultIntervalWidth = 32;
const double kPointSecondFillDarkening = 0.2;

// The gradient kind a quarter turn away, the kind itself where none is.
int QuarterTurnedGradient(int nType) {
    switch (nType) {
    case CQelPBrush::GradientTopBottom: return CQelPBrush::GradientLeftRight;
    case CQelPBrush::GradientLeftRight: return CQelPBrush::GradientTopBottom;
    case CQelPBrush::GradientCenterTopBottom: return CQelPBrush::GradientCenterLeftRight;
    case CQelPBrush::GradientCenterLeftRight: return CQelPBrush::GradientCenterTopBottom;
    case CQelPBrush::GradientBandLeftRight: return CQelPBrush::GradientBandTopBottom;
    case CQelPBrush::GradientBandTopBottom: return CQelPBrush::GradientBandLeftRight;
    default: return nType;
    }
}

void TurnSeriesFillGradient(QelPChartFormatSeries& format) {
    CQelPBrush& brush = format.seriesArea.brushes[0];
    const int nOld = brush.GetGradientType();
    const int nNew = QuarterTurnedGradient(nOld);
    if (nNew == nOld) return;
    const BOOL bBand = nOld == CQelPBrush::GradientBandLeftRight || nOld == CQelPBrush::GradientBandTopBottom;
    const CQelPColor clr1 = bBand ? brush.GetGradientColor() : brush.GetColor();
    const CQelPColor clr2 = bBand ? brush.GetColor() : brush.GetGradientColor();
    brush.SetColors(clr1, clr2, nNew, brush.GetOpacity());
}
}  // namespace

CQelPChartSeries::CQelPChartSeries() : CQelPChartSeries(NULL, 0, TypeDefault) {}

CQelPChartSeries::CQelPChartSeries(CQelPChartVisualObject* pChart, int nCategory, int nType)
    : m_pErrorBars(NULL),
      m_mapBounds(kSeriesMapHashSize),
      m_mapLabelRects(kSeriesMapHashSize),
      m_mapShapeRects(kSeriesMapHashSize),
      m_mapThirdPoints(kSeriesMapHashSize),
      m_nCategory(nCategory),
      m_nChartType(nType),
      m_pChartImpl(NULL),
      m_pChart(pChart),
      m_pFormula(NULL) {
    CommonInit();
    if (m_nChartType == TypeDefault && m_pChart != NULL) m_nChartType = m_pChart->m_nChartType;
}

void CQelPChartSeries::CommonInit() {
    m_bInLegend = TRUE;
    m_nReserved1 = 1;
    m_bLegendWhenHidden = FALSE;
    m_nReserved2 = 0;
    m_bLegendPerPoint = FALSE;
    m_nLegendKeyGap = 5;
    m_bVisible = TRUE;
    m_nFirstValidIndex = 0;
    m_dblEmptyValue = 0.0;
    m_bIgnoreEmpty = FALSE;
    m_nEmptyPointMode = 0;
    m_nStackGroup = 0;
    m_nBarPosition = 0;
    m_nReserved4 = -1;
    m_bLegendText = FALSE;
    m_bPointsInLegend = FALSE;
    m_nColorIndex = 0;
    m_nThemeGradientType = 0;
    m_bHasXValues = FALSE;
    m_bHasZValues = FALSE;
    m_dblSavedOffsetX = m_dblSavedOffsetY = 0.0;
    m_pXAxis = m_pYAxis = m_pZAxis = NULL;
    m_nVisibleFirst = m_nVisibleLast = 0;
    m_bHistoryMode = FALSE;
    m_nHistorySize = 0;
    m_nHistoryPosition = 0;
    m_bIndexMode = FALSE;
    m_nIntervalWidth = kSeriesDefaultIntervalWidth;
    m_nReserved5 = kSeriesDefaultIntervalWidth;
    m_nValuesPerInterval = 1;
    m_bReserved6 = TRUE;
    m_bUpdateHistoryAxis = TRUE;
    m_bInsertAtPosition = FALSE;
    m_nIndexOffset = 0;
    m_bIgnoreNegativeValues = TRUE;
    m_dblMinimalXStep = DBL_MAX;
    m_bRangesComputed = FALSE;
    m_bDrawFirst = FALSE;
    m_nAnimationStyle = 0;
    m_nAnimatedComponent = -1;
    m_bAnimationRedraw = FALSE;
    m_nReserved7 = 0;
    m_pParentSeries = NULL;
}

CQelPChartSeries::~CQelPChartSeries() {
    RemoveAllDataPoints();
    delete m_pChartImpl;
    m_pChartImpl = NULL;
    delete m_pFormula;
    m_pFormula = NULL;
    // The axes must not ask a deleted series for its indexes.
    if (m_pXAxis != NULL && m_pXAxis->GetIndexSeries() == this) m_pXAxis->SetIndexSeries(NULL);
    if (m_pYAxis != NULL && m_pYAxis->GetIndexSeries() == this) m_pYAxis->SetIndexSeries(NULL);
    m_arDataPoints.RemoveAll();
    RemoveErrorBars();
    m_pChart = NULL;
}

void CQelPChartSeries::DeletePoints() {
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) delete m_arDataPoints[i];
    m_arDataPoints.RemoveAll();
}

void CQelPChartSeries::MarkChartDirty() {
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, FALSE);
}

void CQelPChartSeries::RemoveErrorBars() {
    delete m_pErrorBars;
    m_pErrorBars = NULL;
}

CQelPBaseChartImpl* CQelPChartSeries::GetChartImpl() {
    if (m_pChartImpl == NULL) CreateChartImpl(m_nCategory);
    return m_pChartImpl;
}

void CQelPChartSeries::SwapGradientDirection() {
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) {
        if (m_arDataPoints[i] != NULL && m_arDataPoints[i]->GetFormat() != NULL) {
            TurnSeriesFillGradient(*m_arDataPoints[i]->GetFormat());
        }
    }
    TurnSeriesFillGradient(m_format);
}

void CQelPChartSeries::SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw) {
    for (INT_PTR i = 0; i < m_arDataPoints.GetSize(); ++i) {
        if (m_arDataPoints[i] != NULL && m_arDataPoints[i]->GetFormat() != NULL) {
            m_arDataPoints[i]->GetFormat()->SetScaleRatio(ratio);
        }
    }
    m_format.SetScaleRatio(ratio);
    ResetSavedOffset();
}

QelPChartFormatSeries* CQelPChartSeries::GetPointFormat(int nIndex, BOOL bCreate) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return NULL;
    if (pPoint->GetFormat() == NULL && bCreate) pPoint->SetFormat(&m_format);
    return pPoint->GetFormat();
}

QelPChartFormatSeries* CQelPChartSeries::GetDataPointFormat(int nIndex) { return GetDataPointFormat(nIndex, FALSE); }

QelPChartFormatSeries* CQelPChartSeries::GetDataPointFormat(int nIndex, BOOL bCreate) {
    QelPChartFormatSeries* pFormat = GetPointFormat(nIndex, bCreate);
    return pFormat != NULL ? pFormat : &m_format;
}

void CQelPChartSeries::ResetDataPointColors(int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL || pPoint->GetFormat() == NULL) return;
    QelPChartFormatSeries& dst = *pPoint->GetFormat();
    dst.seriesArea.brushes[0].CopyFrom(m_format.seriesArea.brushes[0]);
    dst.seriesArea.line1.brush.CopyFrom(m_format.seriesArea.line1.brush);
    dst.marker.brushes[0].CopyFrom(m_format.marker.brushes[0]);
    dst.marker.line1.brush.CopyFrom(m_format.marker.line1.brush);
    dst.dataLabel.brushes[0].CopyFrom(m_format.dataLabel.brushes[0]);
    dst.dataLabel.line1.brush.CopyFrom(m_format.dataLabel.line1.brush);
    dst.seriesArea.brushes[1].CopyFrom(dst.seriesArea.brushes[0]);
    dst.seriesArea.brushes[1].MakeDarker(kPointSecondFillDarkening);
}

void CQelPChartSeries::ApplyFormatChange(int nIndex, BOOL bRedraw) {
    (void)nIndex;
    if (m_pChart != NULL) m_pChart->SetDirty(TRUE, bRedraw);
}

void CQelPChartSeries::SetDataLabelsVisible(BOOL bVisible, int nIndex) {
    GetDataPointFormat(nIndex, nIndex >= 0)->dataLabel.options.show = bVisible;
    ApplyFormatChange(nIndex, FALSE);
}

void CQelPChartSeries::SetDataLabelAngle(double dblAngle, int nIndex) {
    GetDataPointFormat(nIndex, nIndex >= 0)->dataLabel.options.angle = dblAngle;
    ApplyFormatChange(nIndex, FALSE);
}

void CQelPChartSeries::SetDataLabelLeaderLine(BOOL bSet, int nIndex) {
    GetDataPointFormat(nIndex, nIndex >= 0)->dataLabel.options.drawConnector = bSet;
}

void CQelPChartSeries::SetDataLabelThirdConnectorStyle(BOOL bSet, int nIndex) {
    GetDataPointFormat(nIndex, nIndex >= 0)->dataLabel.options.labelBox = bSet;
}

void CQelPChartSeries::SetMarkerOptions(const QelPChartFormatMarker& marker, int nIndex) {
    QelPChartFormatMarker& dst = GetDataPointFormat(nIndex, nIndex >= 0)->marker;
    dst.shape = marker.shape;
    dst.show = marker.show;
    dst.size = marker.size;
    ApplyFormatChange(nIndex, FALSE);
}

int CQelPChartSeries::GetShadowAngle() const {
    return m_format.seriesShadow.angle >= 0 ? m_format.seriesShadow.angle : GetDefaultShadowAngle();
}

int CQelPChartSeries::GetShadowTransparency() const {
    const double dblOpacity = m_pChart != NULL ? m_pChart->m_theme.opacity : m_format.opacity;
    return m_format.seriesShadow.GetDrawnTransparency(dblOpacity);
}

int CQelPChartSeries::GetThemeGradientType() const {
    return (m_pChart != NULL && m_pChart->m_theme.flat) ? 0 : m_nThemeGradientType;
}

BOOL CQelPChartSeries::IsShownInLegend() const {
    if (HasCaption() && m_pChart != NULL && m_pChart->FindSeriesIndex(this) > 0) return FALSE;
    return (m_bVisible || m_bLegendWhenHidden) && m_bInLegend;
}

int CQelPChartSeries::GetAnimatedComponent(int nStyle) const {
    const BOOL b3D = m_pChart != NULL && m_pChart->IsChart3D();
    return (b3D && (nStyle == 4 || nStyle == 5)) ? 2 : 0;
}

void CQelPChartSeries::SetDataPointsInLegend(BOOL bSet, BOOL bRedraw) {
    m_bPointsInLegend = bSet;
    m_bLegendPerPoint = bSet;
    m_format.labelOption = GetDefaultLegendLabelContent();
    if (m_pChart != NULL) m_pChart->UpdateSeriesColorIndexes(bRedraw);
}

void CQelPChartSeries::CopyFrom(const CQelPChartSeries& src) {
    if (&src == this) return;
    m_nCategory = src.m_nCategory;
    m_nChartType = src.m_nChartType;
    RemoveAllDataPoints();
    if (src.IsOptimizedMode()) {
        m_arPlainY.Copy(src.m_arPlainY);
        m_arPlainY2.Copy(src.m_arPlainY2);
        m_arPlainX.Copy(src.m_arPlainX);
        m_nFirstValidIndex = src.m_nFirstValidIndex;
    } else {
        src.CopyDataPointsTo(m_arDataPoints);
    }
    m_nIntervalWidth = src.m_nIntervalWidth;
    m_nReserved5 = src.m_nReserved5;
    m_nValuesPerInterval = src.m_nValuesPerInterval;
    m_bReserved6 = src.m_bReserved6;
    m_format.CopyFrom(src.m_format);
    m_strName = src.m_strName;
    m_pParentSeries = src.m_pParentSeries;
    m_nLegendKeyGap = src.m_nLegendKeyGap;
    m_nReserved4 = src.m_nReserved4;
    m_nReserved7 = src.m_nReserved7;
    m_bInLegend = src.m_bInLegend;
    m_bLegendWhenHidden = src.m_bLegendWhenHidden;
    m_bLegendPerPoint = src.m_bLegendPerPoint;
    m_rectLegendKey = src.m_rectLegendKey;
    m_rectLegendText = src.m_rectLegendText;
    m_bVisible = src.m_bVisible;
    m_nStackGroup = src.m_nStackGroup;
    m_bDrawFirst = src.m_bDrawFirst;
    m_bUpdateHistoryAxis = src.m_bUpdateHistoryAxis;
    m_bPointsInLegend = src.IsDataPointsInLegend();
    m_nColorIndex = src.m_nColorIndex;
    m_bIgnoreNegativeValues = src.IsIgnoreNegativeValues();
    delete m_pChartImpl;
    m_pChartImpl = NULL;
    if (src.m_pChartImpl != NULL) {
        m_pChartImpl = static_cast<CQelPBaseChartImpl*>(src.m_pChartImpl->GetRuntimeClass()->CreateObject());
        if (m_pChartImpl != NULL) m_pChartImpl->m_pChart = src.m_pChart;
    }
    m_pChart = src.m_pChart;
    SetRelatedAxes(src.m_pXAxis, src.m_pYAxis, src.m_pZAxis);
    m_bIgnoreEmpty = src.m_bIgnoreEmpty;
    m_nEmptyPointMode = src.m_nEmptyPointMode;
    m_dblEmptyValue = src.m_dblEmptyValue;
    m_nFirstValidIndex = src.m_nFirstValidIndex;
}

QelPChartFormatSeries* CQelPChartSeries::PrepareColors(QelPSeriesColorsPtr& colors, int nIndex) {
    if (m_pChart == NULL) return NULL;
    QelPChartFormatSeries* pFormat = nIndex == -1 ? &m_format : GetDataPointFormat(nIndex, FALSE);
    int nColorIndex = m_nColorIndex;
    if (nIndex != -1 && IsDataPointsInLegend() && GetDataPointColorIndex(nIndex) != -1) {
        nColorIndex = GetDataPointColorIndex(nIndex);
    }
    // The format's brushes first, so that the theme fills only the empty ones.
    colors = QelPSeriesColorsPtr();
    colors.brushes[QelPSeriesColors::SeriesFill] = &pFormat->seriesArea.brushes[0];
    colors.brushes[QelPSeriesColors::SeriesOutline] = &pFormat->seriesArea.line1.brush;
    colors.brushes[QelPSeriesColors::TopFill] = &pFormat->seriesArea.brushes[2];
    colors.brushes[QelPSeriesColors::SideFill] = &pFormat->seriesArea.brushes[1];
    colors.brushes[QelPSeriesColors::DarkestFill] = &pFormat->seriesArea.brushes[3];
    colors.brushes[QelPSeriesColors::MarkerFill] = &pFormat->marker.brushes[0];
    colors.brushes[QelPSeriesColors::MarkerOutline] = &pFormat->marker.line1.brush;
    colors.brushes[QelPSeriesColors::DataLabelFill] = &pFormat->dataLabel.brushes[0];
    colors.brushes[QelPSeriesColors::DataLabelOutline] = &pFormat->dataLabel.line1.brush;
    colors.brushes[QelPSeriesColors::DataLabelText] = &pFormat->dataLabel.textBrush;
    m_pChart->m_theme.GetSeriesColors(colors, nColorIndex, GetThemeGradientType());
    const double dblChartOpacity = m_pChart->m_theme.opacity;
    colors.opacity = pFormat->GetDrawnOpacity(dblChartOpacity);
    if (colors.opacity != dblChartOpacity) ApplyOwnOpacity(colors, nColorIndex, colors.opacity);
    return pFormat;
}

void CQelPChartSeries::ApplyOwnOpacity(QelPSeriesColorsPtr& colors, int nColorIndex, double dblOpacity) {
    // The fills to which the theme's cache gives the chart's opacity: the
    // series, top, side, darkest and alternate fills.
    static const int kOpacityRoles[] = {QelPSeriesColors::SeriesFill, QelPSeriesColors::TopFill,
                                        QelPSeriesColors::SideFill, QelPSeriesColors::DarkestFill,
                                        QelPSeriesColors::AlternateFill};
    const int nGradientType = GetThemeGradientType();
    const QelPSeriesColors* pSet = m_pChart->m_theme.cache.GetSet(nColorIndex, nGradientType);
    if (pSet == NULL) return;
    OwnOpacityColors* pOwn = NULL;
    for (const std::unique_ptr<OwnOpacityColors>& p : m_ownOpacityColors)
        if (p->colorIndex == nColorIndex && p->gradientType == nGradientType && p->opacity == dblOpacity)
            pOwn = p.get();
    if (pOwn == NULL) {
        m_ownOpacityColors.push_back(std::unique_ptr<OwnOpacityColors>(new OwnOpacityColors));
        pOwn = m_ownOpacityColors.back().get();
        pOwn->colorIndex = nColorIndex;
        pOwn->gradientType = nGradientType;
        pOwn->opacity = dblOpacity;
    }
    for (int nRole : kOpacityRoles) {
        // Only the theme's own brushes: the format's keep the opacity they have.
        if (colors.brushes[nRole] != &pSet->brushes[nRole]) continue;
        // The theme's colours as they are now; a copy equal to the one kept
        // leaves the kept brush, and what it realised, alone.
        CQelPBrush brush(pSet->brushes[nRole]);
        brush.SetOpacity(dblOpacity);
        pOwn->colors.brushes[nRole].CopyFrom(brush);
        colors.brushes[nRole] = &pOwn->colors.brushes[nRole];
    }
}

BOOL CQelPChartSeries::IsLegendEntryVisible(int nIndex) const {
    // A virtual series has one entry of its own points.
    if (IsVirtualMode()) return nIndex == 0;
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    if (pPoint == NULL || pPoint->values.GetSize() == 0) return FALSE;
    if (m_bIgnoreEmpty && pPoint->GetValue(CQelPChartValue::ComponentY).empty) return FALSE;
    return m_bLegendPerPoint && pPoint->visible;
}

BOOL CQelPChartSeries::IsDataPointEmpty(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetDataPointAt(nIndex);
    if (pPoint == NULL || pPoint->values.AreChartValuesEmpty()) return TRUE;
    return m_bIgnoreEmpty && pPoint->GetValue(CQelPChartValue::ComponentY).empty;
}

BOOL CQelPChartSeries::SetDataLabelWrapped(BOOL bWrapped, int nIndex) {
    CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    if (pPoint == NULL) return FALSE;
    pPoint->dataLabelWrapped = bWrapped;
    return TRUE;
}

BOOL CQelPChartSeries::IsDataLabelWrapped(int nIndex) const {
    const CQelPChartDataPoint* pPoint = GetStoredPoint(nIndex);
    return pPoint != NULL && pPoint->dataLabelWrapped;
}
