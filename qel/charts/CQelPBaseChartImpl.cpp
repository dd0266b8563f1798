#include <math.h>
#include <vector>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManager.h"

IMPLEMENT_DYNCREATE(CQelPBaseChartImpl, CObject)

namespace {
const int kChartImplSideBlockSize = 10;
// Depths closer than this (2^-22) do not order two sides.
const double kChartImplDepthTolerance = 2.384185791015625e-7;
}  // namespace

CQelPBaseChartImpl::CQelPBaseChartImpl() : CQelPBaseChartImpl(NULL) {}

CQelPBaseChartImpl::CQelPBaseChartImpl(CQelPChartVisualObject* pChart)
    : m_pChart(pChart), m_lstAllSides(kChartImplSideBlockSize), m_lstOrderedSides(kChartImplSideBlockSize) {}

CQelPBaseChartImpl::~CQelPBaseChartImpl() {
    // The sides belong to the data points' 3-D shapes.
    m_pChart = NULL;
    m_lstAllSides.RemoveAll();
    m_lstOrderedSides.RemoveAll();
}

CQelPSize CQelPBaseChartImpl::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) const {
    (void)pSeries, (void)nIndex;
    if (m_pChart == NULL) return CQelPSize(7.0, 8.0);
    const CQelPSize& ratio = m_pChart->GetScaleRatio();
    return CQelPSize(7.0 * ratio.width, 8.0 * ratio.height);
}

double CQelPBaseChartImpl::GetDepthOffset3D(double dblHalfDepth) const {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL) return 0.0;
    const double r = pDiagram->GetDepthScale();
    return r >= 1.0 ? dblHalfDepth / r : 2.0 * (1.0 - r);
}

void CQelPBaseChartImpl::CollectSides3D(CQelPChartSideList& lstAll, CQelPChartSideList& lstOrdered) {
    if (m_pChart == NULL) return;
    CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram != NULL && pDiagram->m_bWallsAsShapes) pDiagram->CollectWallSides(lstAll, lstOrdered);
    const int nCount = m_pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries == NULL || !pSeries->IsVisible() || pSeries->GetDataPointCount() == 0) continue;
        for (int j = 0; j < pSeries->GetDataPointCount(); ++j) {
            CQelPChartShape3D* pShape = pSeries->GetDataPointShape3D(j);
            if (pShape == NULL) continue;
            pShape->CollectSides(lstAll, FALSE);
            pShape->CollectSides(lstOrdered, TRUE);
        }
    }
}

void CQelPBaseChartImpl::SortSides3D(CQelPChartSideList& lstSides) {
    const CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL) return;
    const BOOL bReverse = pDiagram->m_dblYRotation < -90.0 || pDiagram->m_dblYRotation > 90.0;
    const CQelPRect& r = pDiagram->m_rectDiagram;
    const CQelPPoint ptCentre((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    std::vector<CQelPChartSide3D*> sides;
    sides.reserve(lstSides.GetCount());
    for (POSITION pos = lstSides.GetHeadPosition(); pos != NULL;) sides.push_back(lstSides.GetNext(pos));
    for (CQelPChartSide3D* pSide : sides)
        if (pSide->m_pShape != NULL && pSide->m_pShape->m_hitPolygons.GetSize() != pSide->m_pShape->m_sides.GetSize())
            pSide->m_pShape->BuildHitPolygons(2);
    for (size_t i = 0; i < sides.size(); ++i) {
        CQelPChartSide3D* a = sides[i];
        for (size_t j = i + 1; j < sides.size(); ++j) {
            CQelPChartSide3D* b = sides[j];
            // Screen bounds first: most pairs lie apart.
            if (a->m_rectBounds.right < b->m_rectBounds.left || b->m_rectBounds.right < a->m_rectBounds.left ||
                a->m_rectBounds.bottom < b->m_rectBounds.top || b->m_rectBounds.bottom < a->m_rectBounds.top)
                continue;
            CQelPPoint pt;
            if (!a->Intersect(*b, pt)) continue;
            // The sides' planes are in rotated model space: compare there.
            const CQelPPoint ptModel = pDiagram->ScreenToModel(pt, ptCentre);
            const double da = a->GetDepthAt(ptModel.x, ptModel.y);
            const double db = b->GetDepthAt(ptModel.x, ptModel.y);
            if (fabs(da - db) < kChartImplDepthTolerance) continue;
            const BOOL bANearer = bReverse ? da > db : da < db;
            if (bANearer)
                a->m_lstDrawBefore.AddTail(b);
            else
                b->m_lstDrawBefore.AddTail(a);
        }
    }
}

void CQelPBaseChartImpl::OnDraw3D(CQelPGraphicsManager* pGM) {
    CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    CQelPEngine3D* pEngine = pDiagram != NULL ? pDiagram->GetEngine() : NULL;
    if (pEngine == NULL) return;
    m_lstAllSides.RemoveAll();
    m_lstOrderedSides.RemoveAll();
    CollectSides3D(m_lstAllSides, m_lstOrderedSides);
    if (MergeAllSides3D()) m_lstOrderedSides.AddTail(&m_lstAllSides);
    for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;) m_lstOrderedSides.GetNext(pos)->ResetDrawn();
    // The fade of an animated chart (c below) is -1 while nothing animates.
    const double c = -1.0;
    if (pEngine->PaintsInOrder()) {
        SortSides3D(m_lstOrderedSides);
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;) {
            CQelPChartSide3D* pSide = m_lstOrderedSides.GetNext(pos);
            if (c >= 0.0) {
                pEngine->m_dblOpacity = pSide->m_bWallSide ? -1.0 : c;
                if (pGM != NULL) pGM->m_dblOpacity = pEngine->m_dblOpacity;
            }
            pSide->Draw(pEngine, TRUE, TRUE);
            if (c >= 0.0) {
                pEngine->m_dblOpacity = -1.0;
                if (pGM != NULL) pGM->m_dblOpacity = -1.0;
            }
        }
    } else {
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;)
            m_lstOrderedSides.GetNext(pos)->Draw(pEngine, TRUE, FALSE);
        for (POSITION pos = m_lstOrderedSides.GetHeadPosition(); pos != NULL;) {
            CQelPChartSide3D* pSide = m_lstOrderedSides.GetNext(pos);
            pSide->ResetDrawn(TRUE);
            pSide->Draw(pEngine, FALSE, TRUE);
            pSide->ResetDrawn(TRUE);
        }
    }
}
