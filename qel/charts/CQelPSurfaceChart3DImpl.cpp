#include <algorithm>
#include <math.h>
#include <utility>
#include <vector>

#include "CQelPBrush.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManager.h"
#include "CQelPSurfaceChart3DImpl.h"
#include "QelGeometryMath.h"
#include "QelPChartFormatSeries.h"

IMPLEMENT_DYNCREATE(CQelPSurfaceChart3DImpl, CQelPBaseChartImpl)

namespace {
// The rotations before any drawing order was computed.
const double kSurfaceRotationUnset = -1000.0;
// Depths closer than this at a shared point count as equal.
const double kSurfaceEqualDepth = 2.384185791015625e-7;
// An edge lies on a cut line within this distance.
const double kSurfaceCutTolerance = 4.76837158203125e-7;
// The earlier series' triangle goes first between triangles of equal depth.
const BOOL kSurfaceSeriesOrderRule = TRUE;

// The visible surface series of the chart in chart order, with positions.
void VisibleSurfaces(CQelPChartVisualObject* pChart, std::vector<std::pair<CQelPChartSurfaceSeries*, int>>& series) {
    const int nCount = pChart->GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSurfaceSeries* pSurface = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pChart->GetSeries(i));
        if (pSurface != NULL && pSurface->IsVisible()) series.push_back({pSurface, i});
    }
}

BOOL BoundsOverlap(const CQelPRect& a, const CQelPRect& b) {
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}
}  // namespace

CQelPSurfaceChart3DImpl::CQelPSurfaceChart3DImpl(CQelPChartVisualObject* pChart)
    : CQelPBaseChartImpl(pChart),
      m_dblRotationA(kSurfaceRotationUnset),
      m_dblRotationB(kSurfaceRotationUnset),
      m_dblUnitSize(0.0) {}

CQelPSurfaceChart3DImpl::~CQelPSurfaceChart3DImpl() {
    for (INT_PTR i = 0; i < m_arOrder.GetSize(); ++i) delete m_arOrder[i];
}

CQelPChartSurfaceTriangle* CQelPSurfaceChart3DImpl::EntryTriangle(const OrderEntry* pEntry) {
    CQelPChartSurfaceSeries* pSeries = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pEntry->series);
    return pSeries != NULL ? pSeries->GetTriangle(pEntry->triangle) : NULL;
}

void CQelPSurfaceChart3DImpl::OnCalcScreenPositions(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                                    CQelPChartSeries* pSeries) {
    CQelPChartSurfaceSeries* pSurface = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pSeries);
    if (pSurface == NULL || m_pChart == NULL || m_pChart->GetDiagram3D() == NULL) return;
    CQelPChartAxis* pX = pSurface->GetRelatedAxis(0);
    if (pX == NULL) return;
    m_dblUnitSize = pX->GetScaleUnitSize();
    m_pChart->GetDiagram3D()->SetThickness(1.0);
    pSurface->OnCalcScreenPoints();
}

void CQelPSurfaceChart3DImpl::CollectSides3D(CQelPChartSideList& lstAll, CQelPChartSideList& lstOrdered) {
    CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram != NULL && pDiagram->m_bWallsAsShapes) pDiagram->CollectWallSides(lstAll, lstOrdered);
}

int CQelPSurfaceChart3DImpl::CompareSurfaceEntries(const OrderEntry* pA, const OrderEntry* pB) {
    const CQelPChartSurfaceSeries* sa = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pA->series);
    const CQelPChartSurfaceSeries* sb = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pB->series);
    const BOOL bOpaqueA = sa != NULL && sa->m_dblLevelOpacity == 1.0;
    const BOOL bOpaqueB = sb != NULL && sb->m_dblLevelOpacity == 1.0;
    if (bOpaqueA != bOpaqueB) return bOpaqueA ? 1 : -1;
    const CQelPChartSurfaceTriangle* ta = EntryTriangle(pA);
    const CQelPChartSurfaceTriangle* tb = EntryTriangle(pB);
    const BOOL bSkipA = ta == NULL || ta->m_bEmpty, bSkipB = tb == NULL || tb->m_bEmpty;
    if (bSkipA != bSkipB) return bSkipA ? 1 : -1;
    if (bSkipA) return 0;
    return ta->m_dblMinDepth < tb->m_dblMinDepth ? -1 : (ta->m_dblMinDepth > tb->m_dblMinDepth ? 1 : 0);
}

void CQelPSurfaceChart3DImpl::BuildTriangleOrder(CQelPEngine3D* pEngine, BOOL bTransparent, int nTotal) {
    CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    if (pDiagram == NULL || pEngine == NULL) return;
    std::vector<std::pair<CQelPChartSurfaceSeries*, int>> surfaces;
    VisibleSurfaces(m_pChart, surfaces);
    // What the triangles look like now: a changed grid or view changes it.
    std::vector<double> key;
    key.reserve((size_t)nTotal * 6 + 1);
    key.push_back(nTotal);
    for (const auto& s : surfaces)
        for (int j = 0; j < s.first->GetTriangleCount(); ++j) {
            const CQelPChartSurfaceTriangle* t = s.first->GetTriangle(j);
            if (t->m_bEmpty) {
                key.push_back(-1.0);
                continue;
            }
            const double values[] = {t->m_dblMinDepth,    t->m_dblMaxDepth,      t->m_rectBounds.left,
                                     t->m_rectBounds.top, t->m_rectBounds.right, t->m_rectBounds.bottom};
            key.insert(key.end(), values, values + 6);
        }
    const double a = pDiagram->m_dblYRotation - 90.0, b = pDiagram->m_dblXRotation;
    // A new engine (the diagram flags it when it makes one) may need the
    // other kind of order: dependencies, or a sort by depth.
    if (a == m_dblRotationA && b == m_dblRotationB && m_arOrder.GetSize() > 0 && m_arOrder.GetSize() == nTotal &&
        key == m_arOrderKey && !pDiagram->m_bEngineCreated) {
        for (INT_PTR i = 0; i < m_arOrder.GetSize(); ++i)
            if (CQelPChartSurfaceTriangle* t = EntryTriangle(m_arOrder[i])) t->m_bDrawn = FALSE;
        return;
    }
    pDiagram->m_bEngineCreated = FALSE;
    m_arOrderKey.swap(key);
    for (INT_PTR i = 0; i < m_arOrder.GetSize(); ++i) delete m_arOrder[i];
    m_arOrder.RemoveAll();
    m_arOrder.SetSize(0, nTotal);
    for (const auto& s : surfaces)
        for (int j = 0; j < s.first->GetTriangleCount(); ++j) {
            OrderEntry* pEntry = new OrderEntry;
            pEntry->triangle = j;
            pEntry->series = s.first;
            pEntry->seriesPosition = s.second;
            m_arOrder.Add(pEntry);
            s.first->GetTriangle(j)->m_bDrawn = FALSE;
        }
    const int n = (int)m_arOrder.GetSize();
    if (pEngine->PaintsInOrder()) {
        m_dblRotationA = a;
        m_dblRotationB = b;
        std::vector<CQelPChartSurfaceTriangle*> tris(n);
        CQelPRect all;
        BOOL bAny = FALSE;
        for (int i = 0; i < n; ++i) {
            tris[i] = EntryTriangle(m_arOrder[i]);
            if (tris[i] == NULL || tris[i]->m_bEmpty) {
                tris[i] = NULL;
                continue;
            }
            const CQelPRect& r = tris[i]->m_rectBounds;
            all = bAny ? CQelPRect(std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
                                   std::max(all.bottom, r.bottom))
                       : r;
            bAny = TRUE;
        }
        // The pairs that overlap on screen, found through a grid of screen
        // cells; each entry's partners after it, ascending, as a pass over
        // every pair would meet them.
        const int G = std::max(1, std::min(512, (int)sqrt((double)n)));
        const double cw = std::max(all.Width() / G, 1e-9), ch = std::max(all.Height() / G, 1e-9);
        const auto cellRange = [&](const CQelPRect& r, int& x0, int& x1, int& y0, int& y1) {
            x0 = std::max(0, std::min(G - 1, (int)((r.left - all.left) / cw)));
            x1 = std::max(0, std::min(G - 1, (int)((r.right - all.left) / cw)));
            y0 = std::max(0, std::min(G - 1, (int)((r.top - all.top) / ch)));
            y1 = std::max(0, std::min(G - 1, (int)((r.bottom - all.top) / ch)));
        };
        std::vector<std::vector<int>> cells((size_t)G * G);
        for (int i = 0; i < n; ++i) {
            if (tris[i] == NULL) continue;
            int x0, x1, y0, y1;
            cellRange(tris[i]->m_rectBounds, x0, x1, y0, y1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) cells[(size_t)y * G + x].push_back(i);
        }
        std::vector<int> partners;
        for (int g = 0; g < n; ++g) {
            const CQelPChartSurfaceTriangle* tg = tris[g];
            if (tg == NULL) continue;
            partners.clear();
            int x0, x1, y0, y1;
            cellRange(tg->m_rectBounds, x0, x1, y0, y1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    for (int w : cells[(size_t)y * G + x])
                        if (w > g && BoundsOverlap(tg->m_rectBounds, tris[w]->m_rectBounds)) partners.push_back(w);
            std::sort(partners.begin(), partners.end());
            partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
            for (int w : partners) {
                const CQelPChartSurfaceTriangle* tw = tris[w];
                if (tw->m_dblMinDepth > tg->m_dblMaxDepth) {
                    m_arOrder[g]->drawFirst.Add(w);
                    continue;
                }
                if (tg->m_dblMinDepth > tw->m_dblMaxDepth) {
                    m_arOrder[w]->drawFirst.Add(g);
                    continue;
                }
                CQelPPoint arCommon[16];
                int nCommon = 0;
                IntersectTriangles(tg->m_projected, tw->m_projected, arCommon, nCommon);
                if (nCommon < 3) continue;
                double mx = 0.0, my = 0.0;
                for (int k = 0; k < nCommon; ++k) mx += arCommon[k].x, my += arCommon[k].y;
                mx /= nCommon, my /= nCommon;
                const double dg = tg->GetDepthAt(mx, my), dw = tw->GetDepthAt(mx, my);
                if (fabs(dg - dw) < kSurfaceEqualDepth) {
                    if (tg->m_bBackFacing == tw->m_bBackFacing) {
                        const int pg = m_arOrder[g]->seriesPosition, pw = m_arOrder[w]->seriesPosition;
                        if (!kSurfaceSeriesOrderRule || pg == pw) continue;
                        if (pg < pw)
                            m_arOrder[w]->drawFirst.Add(g);
                        else
                            m_arOrder[g]->drawFirst.Add(w);
                    } else if (tg->m_bBackFacing) {
                        m_arOrder[w]->drawFirst.Add(g);
                    } else {
                        m_arOrder[g]->drawFirst.Add(w);
                    }
                } else if (dg > dw) {
                    m_arOrder[w]->drawFirst.Add(g);
                } else {
                    m_arOrder[g]->drawFirst.Add(w);
                }
            }
        }
        return;
    }
    if (!bTransparent) return;
    OrderEntry** first = m_arOrder.GetData();
    std::stable_sort(first, first + n,
                     [](const OrderEntry* x, const OrderEntry* y) { return CompareSurfaceEntries(x, y) < 0; });
}

void CQelPSurfaceChart3DImpl::DrawTriangleNow(CQelPEngine3D* pEngine, const OrderEntry* pEntry, BOOL bFillPass) {
    CQelPChartSurfaceSeries* pSeries = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pEntry->series);
    CQelPChartSurfaceTriangle* t = EntryTriangle(pEntry);
    if (pSeries == NULL || t == NULL || t->m_bEmpty) return;
    pEngine->SetNormal(t->m_normal.x, t->m_normal.y, t->m_normal.z);
    const BOOL bSoftware = pEngine->IsSoftware();
    const BOOL bBack = t->m_bBackFacing;
    if (!pSeries->m_bNoFill && (bFillPass || bSoftware))
        for (const CQelPChartSurfaceLevel& level : t->m_arLevels) {
            const CQelPBrush* pFill = bBack ? level.m_pBackFill : level.m_pFill;
            if (pFill != NULL) pEngine->FillPolygon(level.m_arPoints, *pFill);
        }
    if (bFillPass && !bSoftware) return;
    const int nMode = pSeries->m_nFrameMode;
    if (nMode == 0) return;
    const BOOL bOwnLine = !pSeries->m_brLine.IsEmpty();
    const int k = t->m_bFirstOfCell ? 1 : 0;
    for (const CQelPChartSurfaceLevel& level : t->m_arLevels) {
        const CQelPBrush* pLine = bOwnLine ? &pSeries->m_brLine : (bBack ? level.m_pBackLine : level.m_pLine);
        if (pLine == NULL) continue;
        const INT_PTR nPoints = level.m_arPoints.GetSize();
        for (INT_PTR i = 0; i < nPoints; ++i) {
            const CQelPPoint& p1 = level.m_arPoints[i];
            const CQelPPoint& p2 = level.m_arPoints[(i + 1) % nPoints];
            // The cell's diagonal is no edge of the grid.
            if (t->m_edges[t->m_bFirstOfCell ? 0 : 2].Holds(p1, p2, kSurfaceCutTolerance)) continue;
            if (nMode != 3) {
                const BOOL bGrid = t->m_edges[k].Holds(p1, p2, kSurfaceCutTolerance) ||
                                   t->m_edges[k + 1].Holds(p1, p2, kSurfaceCutTolerance);
                if ((nMode == 1) != (bGrid != FALSE)) continue;
            }
            pEngine->DrawLine(p1, p2, *pLine, 1.0, NULL);
        }
    }
}

void CQelPSurfaceChart3DImpl::OnDrawSurfaceTriangle(CQelPEngine3D* pEngine, int nEntry, BOOL bGdiManager,
                                                    BOOL bFillPass) {
    (void)bGdiManager;
    if (pEngine == NULL || nEntry < 0 || nEntry >= m_arOrder.GetSize()) return;
    const auto skipped = [this](int i) {
        const CQelPChartSurfaceTriangle* t = EntryTriangle(m_arOrder[i]);
        return t == NULL || t->m_bEmpty;
    };
    if (skipped(nEntry)) return;
    if (!pEngine->IsSoftware()) {
        DrawTriangleNow(pEngine, m_arOrder[nEntry], bFillPass);
        return;
    }
    // Each triangle after the ones listed before it, depth first with a
    // stack of its own (a large surface nests too deep for calls).
    if (EntryTriangle(m_arOrder[nEntry])->m_bDrawn) return;
    EntryTriangle(m_arOrder[nEntry])->m_bDrawn = TRUE;
    std::vector<std::pair<int, INT_PTR>> stack;
    stack.push_back({nEntry, 0});
    while (!stack.empty()) {
        auto& top = stack.back();
        const OrderEntry* pEntry = m_arOrder[top.first];
        if (top.second < pEntry->drawFirst.GetSize()) {
            const int nNext = pEntry->drawFirst[top.second++];
            if (nNext < 0 || nNext >= m_arOrder.GetSize() || skipped(nNext)) continue;
            CQelPChartSurfaceTriangle* t = EntryTriangle(m_arOrder[nNext]);
            if (t->m_bDrawn) continue;
            t->m_bDrawn = TRUE;
            stack.push_back({nNext, 0});
            continue;
        }
        DrawTriangleNow(pEngine, pEntry, bFillPass);
        stack.pop_back();
    }
}

void CQelPSurfaceChart3DImpl::OnDrawSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram,
                                           CQelPChartSeries* pSeries) {
    CQelPChartDiagram3D* pDiagram = m_pChart != NULL ? m_pChart->GetDiagram3D() : NULL;
    CQelPEngine3D* pEngine = pDiagram != NULL ? pDiagram->GetEngine() : NULL;
    if (pEngine == NULL) return;
    std::vector<std::pair<CQelPChartSurfaceSeries*, int>> surfaces;
    VisibleSurfaces(m_pChart, surfaces);
    BOOL bTransparent = FALSE;
    int nTotal = 0;
    for (const auto& s : surfaces) {
        if (s.first->m_dblLevelOpacity < 1.0) bTransparent = TRUE;
        nTotal += s.first->GetTriangleCount();
    }
    BuildTriangleOrder(pEngine, bTransparent, nTotal);
    const BOOL bGdi = pGM != NULL && pGM->GetType() == 1;
    const BOOL bAntialias = pGM != NULL && pGM->IsAntialiasingEnabled();
    if (pGM != NULL && bAntialias && (bGdi || !m_pChart->m_bAntialiasing)) pGM->EnableAntialiasing(FALSE);
    if (pDiagram->m_bWallsAsShapes) {
        // Seen from below, the engine that paints in order draws the walls
        // without the floor's fill.
        const int nVisibleParts = pDiagram->m_nVisibleParts;
        if (pEngine->IsSoftware() && pDiagram->m_dblYRotation < 0.0)
            pDiagram->m_nVisibleParts &= ~CQelPChartDiagram3D::FloorFill;
        OnDraw3D(pGM);
        pDiagram->m_nVisibleParts = nVisibleParts;
    }
    pEngine->m_bSurface = TRUE;
    for (INT_PTR i = m_arOrder.GetSize() - 1; i >= 0; --i) OnDrawSurfaceTriangle(pEngine, (int)i, bGdi, TRUE);
    if (!pEngine->PaintsInOrder())
        for (INT_PTR i = m_arOrder.GetSize() - 1; i >= 0; --i) OnDrawSurfaceTriangle(pEngine, (int)i, bGdi, FALSE);
    pEngine->m_bSurface = FALSE;
    if (pGM != NULL && bAntialias && m_pChart->m_bAntialiasing) pGM->EnableAntialiasing(TRUE);
}

void CQelPSurfaceChart3DImpl::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                              const QelPChartFormatSeries& format, CQelPChartSeries* pSeries,
                                              int nIndex) {
    CQelPChartSurfaceSeries* pSurface = DYNAMIC_DOWNCAST(CQelPChartSurfaceSeries, pSeries);
    if (pSurface == NULL || pGM == NULL) return;
    const int nLevel = nIndex == -1 ? 0 : nIndex;
    const CQelPBrush* pFill = pSurface->GetLevelFillBrush(nLevel);
    const CQelPBrush* pLine = pSurface->GetLevelLineBrush(nLevel);
    if (pFill == NULL || pLine == NULL) return;
    const CQelPRect key(rect.left, rect.top - 1.0, rect.right, rect.bottom + 1.0);
    pGM->FillRectangle(key, *pFill);
    if (pSurface->m_bLegendNoOutline) return;
    const QelPChartFormatArea& area = format.seriesArea;
    pGM->DrawRectangle(key, *pLine, std::max(area.line1.GetDrawnWidth(), area.line2.GetDrawnWidth()),
                       &area.line1.strokeStyle);
}
