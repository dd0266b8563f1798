// The series animation: growing values, fading and revealing, and the scope
// the drawing of an animated series goes through.
#include <algorithm>

#include "CQelPChartDataPoint.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "ChartSeriesAnimationScope.h"

BOOL CQelPChartSeries::StartAnimation(double dblDuration, int nType, int nTransition, int nComponent) {
    m_bAnimationRedraw = FALSE;
    // The default component of the style as passed: a style 0 is replaced
    // by the series' default style only after.
    m_nAnimatedComponent = nComponent == -1 ? GetAnimatedComponent(nType) : nComponent;
    // The error bars grow with this series by the same component.
    if (m_pErrorBars != NULL) m_pErrorBars->m_nAnimatedComponent = m_nAnimatedComponent;
    if (nType == 0) nType = GetDefaultAnimationType();
    if (nType == 1 || (nType == 3 && !CQelPAnimationManager::IsAnimationSupported())) return FALSE;
    m_nAnimationStyle = nType;
    const BOOL bStarted = CQelPAnimationManager::StartAnimation(0.0, 1.0, dblDuration, nTransition);
    // A running animation of a series on a chart shows every value: the chart
    // re-lays out and redraws as the values arrive.
    m_bAnimationRedraw = bStarted && m_pChart != NULL;
    return bStarted;
}

void CQelPChartSeries::OnAnimationValue(double dblValue, BOOL bFinished) {
    const int nCount = GetDataPointCount();
    for (int i = 0; i < nCount; ++i) {
        CQelPChartDataPoint* pPoint = GetStoredPoint(i);
        if (pPoint == NULL) continue;
        if (bFinished) {
            pPoint->displayValues.SetChartValuesEmpty(TRUE);
            continue;
        }
        if (pPoint->values.AreChartValuesEmpty()) continue;
        pPoint->displayValues.CopyValues(pPoint->values);
        const int c = m_nAnimatedComponent;
        if (c >= 0 && c < pPoint->displayValues.GetSize() && !pPoint->displayValues[c].empty)
            pPoint->displayValues[c].value *= dblValue;
    }
    if (m_pErrorBars != NULL) m_pErrorBars->OnAnimationValue(dblValue, bFinished);
    if (m_pChart != NULL && m_bAnimationRedraw) m_pChart->SetDirty(TRUE, TRUE);
}

void CQelPChartSeries::OnAnimationValueChanged(double dblOldValue, double dblNewValue) {
    (void)dblOldValue;
    switch (m_nAnimationStyle) {
    case 2: OnAnimationValue(dblNewValue, FALSE); break;
    case 3:
        if (m_pChart != NULL) m_pChart->Redraw();
        break;
    case 4:
    case 5:
        if (m_pChart == NULL) break;
        if (m_pChart->IsChart3D())
            OnAnimationValue(dblNewValue, FALSE);
        else if (m_bAnimationRedraw)
            m_pChart->Redraw();
        break;
    default: break;
    }
}

void CQelPChartSeries::OnAnimationFinished() {
    switch (m_nAnimationStyle) {
    case 2: OnAnimationValue(0.0, TRUE); break;
    case 3:
        if (m_pChart != NULL) m_pChart->Redraw();
        break;
    case 4:
    case 5:
        if (m_pChart == NULL || !m_bAnimationRedraw) break;
        if (m_pChart->IsChart3D())
            OnAnimationValue(0.0, TRUE);
        else
            m_pChart->Redraw();
        break;
    default: break;
    }
    m_bAnimationRedraw = FALSE;
}

// --- the scope ------------------------------------------------------------------

ChartSeriesAnimationScope::ChartSeriesAnimationScope(CQelPGraphicsManager* pGM, const CQelPChartSeries* pSeries,
                                                     const CQelPRect& rectDiagram, const CQelPRect& rectClip)
    : m_pGM(NULL), m_bClip(FALSE), m_bOpacity(FALSE) {
    if (pGM == NULL || pSeries == NULL || pSeries->GetChart() == NULL || !pSeries->IsRunning()) return;
    m_pGM = pGM;
    const double v = pSeries->GetAnimationValue();
    const int nStyle = pSeries->m_nAnimationStyle;
    if (nStyle == 3) {
        pGM->m_dblOpacity = v;
        m_bOpacity = TRUE;
        return;
    }
    if ((nStyle != 4 && nStyle != 5) || rectDiagram.IsRectEmpty()) return;
    // An easing curve may carry the value a little past either end; the
    // revealed share stays within the diagram all the same.
    const double w = rectDiagram.Width() * std::max(0.0, std::min(1.0, v));
    CQelPRect clip = rectDiagram;
    if (nStyle == 4)
        clip.right = clip.left + w;
    else
        clip.left = clip.right - w;
    if (!rectClip.IsRectEmpty()) {
        CQelPRect both;
        both.IntersectRect(clip, rectClip);
        clip = both;
    }
    m_rectClip = clip;
    pGM->SetClipRect(clip);
    m_bClip = TRUE;
}

ChartSeriesAnimationScope::~ChartSeriesAnimationScope() {
    if (m_pGM == NULL) return;
    if (m_bClip) m_pGM->ReleaseClipArea();
    // The series was drawn with an opacity of its own: none afterwards.
    if (m_bOpacity) m_pGM->m_dblOpacity = -1.0;
}
