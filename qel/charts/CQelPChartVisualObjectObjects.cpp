// The application's chart objects and effects on a chart: their layout after
// the chart's, their drawing in the chart's layers and their hit test.
#include "CQelPChartObject.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"

void CQelPChartVisualObject::RecalcEffects(CQelPGraphicsManager* pGM) {
    if (!IsDirty()) return;
    for (POSITION pos = m_lstEffects.GetHeadPosition(); pos != NULL;) {
        CQelPChartBaseEffect* pEffect = m_lstEffects.GetNext(pos);
        if (pEffect != NULL) pEffect->OnCalcScreenPoints(pGM);
    }
}

void CQelPChartVisualObject::OnDrawEffects(CQelPGraphicsManager* pGM) {
    for (POSITION pos = m_lstEffects.GetHeadPosition(); pos != NULL;) {
        CQelPChartBaseEffect* pEffect = m_lstEffects.GetNext(pos);
        if (pEffect == NULL) continue;
        pEffect->OnCalcScreenPoints(pGM);
        pEffect->OnDraw(pGM);
    }
}

void CQelPChartVisualObject::LayOutChartObjects(CQelPGraphicsManager* pGM) {
    for (POSITION pos = m_lstChartObjects.GetHeadPosition(); pos != NULL;) {
        CQelPChartObject* pObject = m_lstChartObjects.GetNext(pos);
        if (pObject != NULL) pObject->OnCalcLayout(pGM);
    }
}

void CQelPChartVisualObject::OnDrawChartObjects(CQelPGraphicsManager* pGM, BOOL bForeground) {
    if (pGM == NULL || (bForeground && IsAnySeriesAnimating())) return;
    for (POSITION pos = m_lstChartObjects.GetHeadPosition(); pos != NULL;) {
        CQelPChartObject* pObject = m_lstChartObjects.GetNext(pos);
        if (pObject == NULL || !pObject->m_bForeground != !bForeground || !pObject->IsVisible() ||
            pObject->m_rectObject.IsRectEmpty())
            continue;
        pGM->SetClipRect(pObject->m_rectObject);
        pObject->OnDraw(pGM, m_rectDiagram);
        pGM->ReleaseClipArea();
    }
}

BOOL CQelPChartVisualObject::HitTestChartObjects(const CQelPPoint& pt, ChartHitInfo& hit) {
    for (int nPass = 0; nPass < 2; ++nPass) {
        const BOOL bForeground = nPass == 0;
        for (POSITION pos = m_lstChartObjects.GetHeadPosition(); pos != NULL;) {
            CQelPChartObject* pObject = m_lstChartObjects.GetNext(pos);
            if (pObject == NULL || !pObject->m_bForeground != !bForeground || !pObject->IsVisible() ||
                !pObject->HitTest(pt))
                continue;
            hit.hitKind = HitChartObject;
            hit.index1 = pObject->m_nObjectId;
            hit.chartObject = pObject;
            return TRUE;
        }
    }
    return FALSE;
}
