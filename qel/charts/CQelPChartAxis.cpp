#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "QelChartFonts.h"

IMPLEMENT_DYNCREATE(CQelPChartAxis, CObject)

namespace {
const float kAxisTitleFontSize = 20.0f;  // points
const double kAxisTitleVerticalAngle = 90.0;
const int kAxisIntervalWidth = 10;  // pixels, also the width the fixed mode falls back to
const int kAxisMinIntervalWidth = 2;
const int kAxisIntervalCount = 10;
const int kAxisColumnGapPercent = 150;
const double kAxisMaxZoomRatio = 1000.0;
const int kAxisListBlockSize = 10;

BOOL IsOppositeAxisPosition(int nPosition) {
    return nPosition == CQelPChartAxis::PositionRight || nPosition == CQelPChartAxis::PositionTop ||
           nPosition == CQelPChartAxis::PositionDepth2;
}
}  // namespace

CQelPChartAxis::CQelPChartAxis() : CQelPChartAxis(-1, PositionNone, NULL) {}

CQelPChartAxis::CQelPChartAxis(int nAxisId, int nPosition, CQelPChartVisualObject* pChart)
    : m_nAxisId(nAxisId),
      m_nAxisPosition(PositionNone),
      m_nCrossing(CrossAuto),
      m_bShowMajorGrid(FALSE),
      m_pIndexSeries(NULL),
      m_bIsVertical(FALSE),
      m_bIsOpposite(FALSE),
      m_pCrossAxis(NULL),
      m_pSplitNext(NULL),
      m_pSplitPrev(NULL),
      m_pChart(pChart),
      m_lstScaleBreaks(kAxisListBlockSize),
      m_lstScaleParts(kAxisListBlockSize) {
    SetAxisPosition(nPosition);
    CQelPChartAxis::ResetToDefaults();
}

CQelPChartAxis::~CQelPChartAxis() {}

void CQelPChartAxis::SetAxisPosition(int nPosition) {
    if (m_nAxisPosition != PositionNone || nPosition == PositionNone) return;
    m_nAxisPosition = nPosition;
    m_bIsOpposite = IsOppositeAxisPosition(nPosition);
    m_bShowMajorGrid = !m_bIsOpposite;
    if (m_bIsOpposite)
        m_nCrossing = CrossMaximum;
    else if (nPosition == PositionDepth)
        m_nCrossing = CrossMinimum;
    else
        m_nCrossing = CrossAuto;
}

void CQelPChartAxis::SetVerticalLabels(BOOL bVertical) {
    if (GetDimension() == 2) return;
    m_bIsVertical = bVertical;
    m_titleFormat.textFormat.SetDrawingAngle(bVertical ? kAxisTitleVerticalAngle : 0.0);
    // A 3-D chart lays its X axis along the front edge unless it is upright.
    if (GetDimension() == 1 && m_pChart != NULL && m_pChart->IsChart3D() && m_pChart->GetDiagram3D() != NULL)
        m_pChart->GetDiagram3D()->SetXHorizontal(!bVertical);
}

void CQelPChartAxis::ToggleOrientation() { SetVerticalLabels(!IsVertical()); }

void CQelPChartAxis::ResetToDefaults() {
    m_bScaleComputed = FALSE;
    m_axisLineFormat.Reset();
    m_axisLineFormat.scaleRatio = CQelPSize(1.0, 1.0);
    m_brInterlace1.Empty();
    m_brInterlace2.Empty();
    m_dblLabelGap = 2.0;
    m_dblTitleGap = 0.0;
    m_bShowTitle = FALSE;
    m_strTitle = _T("Axis Title");
    m_rectTitle = CQelPRect();
    QelCreateChartTextFormat(m_titleFormat.textFormat, QelChartScaledFontSize(kAxisTitleFontSize));
    m_strSampleLabel.Empty();
    m_szFixedLabelSize = CQelPSize();
    m_szMaxLabelSize = CQelPSize();
    m_rectLabels = CQelPRect();
    m_bCompactMode = FALSE;
    m_labelsFormat.smallFont = FALSE;
    m_labelsFormat.SetDefaults();
    SetLabelMargins();
    m_nMajorTickType = TickOutside;
    m_nMinorTickType = TickNone;
    m_nLabelPosition = LabelsNextToAxis;
    m_majorGridFormat.Reset();
    m_minorGridFormat.Reset();
    m_dblCrossValue = 0.0;
    m_strLabelFormat.Empty();
    m_bReverseOrder = FALSE;
    m_bVisible = TRUE;
    m_bAlwaysVisible = FALSE;
    m_nMaxIntervalHint = 1;
    m_bDateTime = FALSE;
    m_bDataRangeScale = FALSE;
    m_bLabelsAtLowEdge = FALSE;
    m_dblMaxDisplayedValue = 0.0;
    m_dblMinDisplayedValue = 0.0;
    m_nMajorIntervals = 1;
    m_nAlwaysShownLabels = 3;
    m_bShowMinorGrid = FALSE;
    m_nMinorCount = 5;
    m_bLogScale = FALSE;
    m_dblLogBase = 10.0;
    m_dblDisplayUnits = 0.0;
    m_nMajorTickLength = 6;
    m_nMinorTickLength = 3;
    m_ptAxisStart = m_ptAxisEnd = CQelPPoint();
    m_ptPrevAxisStart = m_ptPrevAxisEnd = CQelPPoint();
    m_bValuesBetweenTicks = FALSE;
    m_nColumnOverlapPercent = -1;
    m_nColumnGapPercent = kAxisColumnGapPercent;
    m_bMirrorsCounterpart = FALSE;
    m_pIndexSeries = NULL;
    m_bIsVertical = m_nAxisPosition == PositionLeft || m_nAxisPosition == PositionRight;
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = FALSE;
    m_bFixedIntervalMode = FALSE;
    m_nIntervalWidth = kAxisIntervalWidth;
    m_nValuesPerInterval = 1;
    m_bIntervalSpacing = TRUE;
    m_dblDataMin = m_dblDataMax = 0.0;
    m_bFixedMajorUnit = FALSE;
    m_dblMajorUnit = m_dblMinorUnit = 0.0;
    m_bFixedIntervalCount = FALSE;
    m_nIntervalCount = kAxisIntervalCount;
    m_dblMinimalMajorUnit = 0.0;
    m_nPixelStep = 0;
    ClearZoomState();
    m_bStockOption = m_bStockMouseOption = FALSE;
    m_bInterlaced = FALSE;
    m_nFirstInterlace = 0;
    m_nInterlaceStep = 2;
    m_bEnableZoom = TRUE;
    m_bEnableScroll = TRUE;
    m_dblScrollMin = -DBL_MAX;
    m_dblScrollMax = DBL_MAX;
    m_dblMaxZoomRatio = kAxisMaxZoomRatio;
    m_bShowScrollBar = FALSE;
    m_bAlwaysShowScrollBar = FALSE;
    m_rectScrollBar = CQelPRect();
    m_dblScrollBarSize = 8.0;
    m_dblMinThumbSize = 16.0;
    m_bResizableThumb = FALSE;
    m_bScrollBarFarSide = FALSE;
    m_rectThumb = m_rectThumbGrip1 = m_rectThumbGrip2 = CQelPRect();
    m_bAllowNegative = TRUE;
    m_bAlignLabelsToUnit = TRUE;
    m_bAutoLabelSkip = TRUE;
    m_pCrossAxis = NULL;
    m_bGridSpansCrossAxis = TRUE;
    m_pSplitNext = m_pSplitPrev = NULL;
    m_nSplitGap = 3;
    m_dblStartOffsetPercent = m_dblEndOffsetPercent = 0.0;
    m_nSplitSpacing = 10;
    m_arMajorGridHitRects.RemoveAll();
    m_arMinorGridHitRects.RemoveAll();
    m_dblMinPointDistance = DBL_MAX;
    m_bScaleBreaks = FALSE;
    m_lstScaleBreaks.RemoveAll();
    m_lstScaleParts.RemoveAll();
    m_bBreaksClipToZero = TRUE;
    m_bAutoBreaks = TRUE;
    m_nMaxAutoBreaks = 2;
    m_bMergeBreaksFromHigh = TRUE;
    m_nBreakGap = 8;
    m_dblBreakThresholdPercent = 25.0;
    m_dblFirstPartPercent = 70.0;
    m_nBreakStyle = 2;
    m_breakFormat.SetDefaults();
    m_dblAxisLength3D = 0.0;
    m_ptAxisStart3D = m_ptAxisEnd3D = CQelPPoint();
    m_bInterlaceOnWall1 = m_bInterlaceOnWall2 = TRUE;
    m_bGridOnWall1 = m_bGridOnWall2 = TRUE;
    m_bClampToFixedRange = FALSE;
}

void CQelPChartAxis::ClearZoomState() {
    m_zoomState.valid = FALSE;
    m_zoomState.fixedRange = m_zoomState.fixedMinimum = m_zoomState.fixedMaximum = FALSE;
    m_zoomState.dataMin = m_zoomState.dataMax = 0.0;
    m_zoomState.scaleMin = m_zoomState.scaleMax = 0.0;
    m_zoomState.intervalWidth = kAxisIntervalWidth;
    m_zoomState.valuesPerInterval = 1;
}

void CQelPChartAxis::ClearScaleState() {
    m_bScaleComputed = FALSE;
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = FALSE;
    m_dblDataMin = m_dblDataMax = 0.0;
    m_dblMinDisplayedValue = m_dblMaxDisplayedValue = 0.0;
    m_bFixedMajorUnit = FALSE;
    m_dblMajorUnit = m_dblMinorUnit = 0.0;
    m_nMajorIntervals = 0;
    m_dblMinimalMajorUnit = 0.0;
    m_nPixelStep = 0;
    m_strLabelFormat.Empty();
    m_bValuesBetweenTicks = FALSE;
    m_bDateTime = FALSE;
    m_bMirrorsCounterpart = FALSE;
    m_pIndexSeries = NULL;
    ClearZoomState();
    m_bStockOption = m_bStockMouseOption = FALSE;
    m_bFixedIntervalMode = FALSE;
    m_nIntervalWidth = kAxisIntervalWidth;
    m_nValuesPerInterval = 1;
    m_bFixedIntervalCount = FALSE;
    m_nIntervalCount = kAxisIntervalCount;
    m_nColumnOverlapPercent = 0;
    m_nColumnGapPercent = kAxisColumnGapPercent;
    m_dblScrollMin = -DBL_MAX;
    m_dblScrollMax = DBL_MAX;
    m_dblMinPointDistance = DBL_MAX;
    m_bAlignLabelsToUnit = TRUE;
    m_bAutoLabelSkip = TRUE;
    m_bAlwaysShowScrollBar = FALSE;
    m_bInterlaced = FALSE;
    m_nFirstInterlace = 0;
    m_nInterlaceStep = 2;
    m_dblMaxZoomRatio = kAxisMaxZoomRatio;
    m_nCrossing = m_bIsOpposite ? CrossMaximum : CrossAuto;
}

BOOL CQelPChartAxis::HitTestLabelArea(const CQelPPoint& pt) const {
    if (m_nLabelPosition == LabelsNone && !m_bLabelsAtLowEdge) return FALSE;
    double l = std::min(m_rectLabels.left, m_rectLabels.right), r = std::max(m_rectLabels.left, m_rectLabels.right);
    double t = std::min(m_rectLabels.top, m_rectLabels.bottom), b = std::max(m_rectLabels.top, m_rectLabels.bottom);
    return pt.x >= l && pt.x <= r && pt.y >= t && pt.y <= b;
}

void CQelPChartAxis::SetScaleRatio(const CQelPSize& ratio) {
    m_titleFormat.SetScaleRatio(ratio);
    m_labelsFormat.SetScaleRatio(ratio);
    m_axisLineFormat.scaleRatio = ratio;
    m_majorGridFormat.scaleRatio = ratio;
    m_minorGridFormat.scaleRatio = ratio;
}

BOOL CQelPChartAxis::IsScrolled() const {
    // Room is left to scroll to on either side.
    if (!CanScroll()) return FALSE;
    return m_dblMinDisplayedValue > m_dblScrollMin || m_dblScrollMax > m_dblMaxDisplayedValue;
}

int CQelPChartAxis::SetFixedIntervalWidth(int nWidth, int nValuesPerInterval) {
    if (nValuesPerInterval < 0) {
        m_bFixedIntervalMode = FALSE;
        SetFixedMajorUnit(1.0, FALSE);
        return m_nIntervalWidth;
    }
    m_bFixedIntervalMode = TRUE;
    m_nIntervalWidth = std::max(nWidth, kAxisMinIntervalWidth);
    m_nValuesPerInterval = std::min(m_nIntervalWidth, std::max(nValuesPerInterval, 1));
    return m_nIntervalWidth;
}

void CQelPChartAxis::SetFixedMajorUnit(double dblMajorUnit, BOOL bFixed) {
    if (bFixed && IsLogarithmic()) return;
    if (dblMajorUnit > 0.0 && bFixed) {
        m_dblMajorUnit = dblMajorUnit;
        m_dblMinorUnit = m_nMinorCount > 0 ? dblMajorUnit / m_nMinorCount : dblMajorUnit;
    }
    m_bFixedMajorUnit = bFixed;
}

void CQelPChartAxis::SetIndexSeries(CQelPChartSeries* pSeries) {
    m_pIndexSeries = pSeries;
    SetFixedMajorUnit(1.0, pSeries != NULL);
}

BOOL CQelPChartAxis::IsAddedAxis() const {
    return m_nAxisId > LastBuiltInAxisId || m_dblStartOffsetPercent != 0.0 || m_dblEndOffsetPercent != 0.0;
}

void CQelPChartAxis::SetCompactMode(BOOL bCompact) {
    m_bCompactMode = bCompact;
    m_labelsFormat.smallFont = bCompact;
    m_labelsFormat.SetDefaults();
    SetLabelMargins();
}

// The labels' inner margin: (2, 0) in compact mode, else (2, 2).
void CQelPChartAxis::SetLabelMargins() { m_labelsFormat.innerMargin = CQelPSize(2.0, m_bCompactMode ? 0.0 : 2.0); }

BOOL CQelPChartAxis::IsIndexMode() const { return m_pIndexSeries != NULL && m_pIndexSeries->IsIndexMode(); }

double CQelPChartAxis::GetValueOffset() const {
    if (IsBetweenTicks()) return GetValueStep() / 2.0;
    if (IsIndexMode() && !m_pIndexSeries->IsHistoryMode() && m_pIndexSeries->m_nIndexOffset > 0) return 0.5;
    return 0.0;
}

BOOL CQelPChartAxis::SetValuesBetweenTicks(BOOL bOn, BOOL bRedraw) {
    if (m_zoomState.valid) return FALSE;
    const BOOL bWasBetween = IsBetweenTicks();
    m_bValuesBetweenTicks = (CanPlaceBetweenTicks() && bOn) ? TRUE : FALSE;
    if (IsBetweenTicks() != bWasBetween && m_pChart != NULL) {
        if (!m_bFixedIntervalMode) m_pChart->RecalcMinMaxValues();
        m_pChart->SetDirty(TRUE, bRedraw);
    }
    return m_bValuesBetweenTicks;
}

void CQelPChartAxis::RestoreZoomState() {
    if (!m_zoomState.valid) return;
    m_bFixedRange = m_zoomState.fixedRange;
    m_bFixedMinimum = m_zoomState.fixedMinimum;
    m_bFixedMaximum = m_zoomState.fixedMaximum;
    m_dblDataMin = m_zoomState.dataMin;
    m_dblDataMax = m_zoomState.dataMax;
    m_dblMinDisplayedValue = m_zoomState.scaleMin;
    m_dblMaxDisplayedValue = m_zoomState.scaleMax;
    m_nIntervalWidth = m_zoomState.intervalWidth;
    m_nValuesPerInterval = m_zoomState.valuesPerInterval;
    m_zoomState.valid = FALSE;
}

void CQelPChartAxis::ResetMinMaxValues() {
    m_bFixedRange = m_bFixedMinimum = m_bFixedMaximum = FALSE;
    m_dblScrollMin = -DBL_MAX;
    m_dblScrollMax = DBL_MAX;
    RestoreZoomState();
}

void CQelPChartAxis::SetMinMaxValues(double a, double b, BOOL bReplace) {
    if (bReplace) {
        m_dblScrollMin = std::min(a, b);
        m_dblScrollMax = std::max(a, b);
        return;
    }
    if (m_zoomState.valid) return;
    if (m_dblScrollMin == -DBL_MAX || m_dblScrollMin > a) m_dblScrollMin = a;
    if (m_dblScrollMax == DBL_MAX || m_dblScrollMax < b) m_dblScrollMax = b;
}
